/*
 * Records when a unit enters and leaves the workshop, with its work order and the workshop that
 * repairs it. procura() loads the newest open visit, or failing that the newest closed one, into
 * the boxes and into estado_. The verifica methods test each date or hour as the focus leaves it
 * and switch cmdGravar on or off. grava() tests everything again on whole moments before writing,
 * and needs the visit that a completed look-up left in visita_ and the row picture in retrato_.
 */
#include "repair/frmEntSaiOfic.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Instrucoes.h"
#include "planning/frmMostraInstru.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Oficina.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using oficina::dataDe;
using oficina::esvazia;
using oficina::horaDe;
using oficina::momento;
using oficina::rotulo;
using oficina::vazia;

namespace {
const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kDataHora = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kDataHoraSeg = QStringLiteral("dd/MM/yyyy HH:mm:ss");
}  // namespace

frmEntSaiOfic::frmEntSaiOfic(QWidget* parent)
    : FormOficina(parent, QStringLiteral("frmEntSaiOfic"), QStringLiteral("Entrada e Saida do Container da Oficina (Estrutura)"))
{
    // The widgets come first, as VisitaGuardada is given txtCntr. The handlers monta() connects
    // use fill_ and visita_, so the focus is set only after both exist.
    monta();
    fill_ = new Preenchimento(this);
    visita_ = new VisitaGuardada(txtCntr);
    cmdPrint->setEnabled(false);
    lblDtSaida->hide();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

qint64 frmEntSaiOfic::visitaGuardada() const { return visita_->crunId(); }

void frmEntSaiOfic::monta()
{
    auto* fraOfic = new QGroupBox(QStringLiteral("Oficina"), this);
    auto* g = new QGridLayout(fraOfic);
    poeUnidade(fraOfic, g, 11);
    txtWorder = novaCaixa(fraOfic, QStringLiteral("txtWorder"), 14);
    Label21 = poeCampo(g, 2, 0, QStringLiteral("Work order"), txtWorder);
    Label21->setObjectName(QStringLiteral("Label21"));
    lblDtSaida = rotulo(fraOfic, QStringLiteral("lblDtSaida"));
    // Shares the work order's row: procura() shows either this label or txtWorder, never both.
    g->addWidget(lblDtSaida, 2, 1);
    cmdPrint = novoBotao(fraOfic, QStringLiteral("cmdPrint"), QStringLiteral("Imprimir Estimativa"));
    g->addWidget(cmdPrint, 2, 4, 1, 2);

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    rozEntrada = oficina::mascarada(aba, QStringLiteral("rozEntrada"), QStringLiteral("##/##/####"));
    poeCampo(ga, 0, 0, QStringLiteral("Data da Entrada"), rozEntrada);
    rozEntHora = oficina::mascarada(aba, QStringLiteral("rozEntHora"), QStringLiteral("##:##"));
    poeCampo(ga, 0, 2, QStringLiteral("Hora"), rozEntHora);
    rozSaida = oficina::mascarada(aba, QStringLiteral("rozSaida"), QStringLiteral("##/##/####"));
    poeCampo(ga, 1, 0, QStringLiteral("Data da Saida"), rozSaida);
    selecionaAoFocar(rozSaida);
    rozSaiHora = oficina::mascarada(aba, QStringLiteral("rozSaiHora"), QStringLiteral("##:##"));
    poeCampo(ga, 1, 2, QStringLiteral("Hora"), rozSaiHora);
    txtCodOfic = novaCaixa(aba, QStringLiteral("txtCodOfic"), 4);
    poeCampo(ga, 2, 0, QStringLiteral("Oficina"), txtCodOfic);
    cboOfic = new ComboNome(aba);
    cboOfic->setObjectName(QStringLiteral("cboOfic"));
    ga->addWidget(cboOfic, 2, 2, 1, 3);
    lblVistoria = rotulo(aba, QStringLiteral("lblVistoria"));
    poeCampo(ga, 3, 0, QStringLiteral("Vistoria"), lblVistoria);
    lblNumero = rotulo(aba, QStringLiteral("lblNumero"));
    poeCampo(ga, 3, 2, QStringLiteral("Nº"), lblNumero);
    lblRevisao = rotulo(aba, QStringLiteral("lblRevisao"));
    poeCampo(ga, 4, 0, QStringLiteral("Revisão"), lblRevisao);
    lblDtOriginal = rotulo(aba, QStringLiteral("lblDtOriginal"));
    poeCampo(ga, 4, 2, QStringLiteral("Dt. Original"), lblDtOriginal);
    // The frame is handed the addresses of the four total lines; procura() later writes through
    // them and limpaCampos() empties them.
    auto* fraTot = oficina::quadroTotais(aba, {{QStringLiteral("Valores do Proprietário"), QStringLiteral("(0)"), &totDono},
                                                {QStringLiteral("Valores do Lessor"), QStringLiteral("(1)"), &totLessor},
                                                {QStringLiteral("Valores do Upgrade"), QStringLiteral("Upg"), &totUpgrade},
                                                {QString(), QStringLiteral("Tot"), &totGeral}});
    ga->addWidget(fraTot, 5, 0, 1, 5);
    SSTab1->addTab(aba, QStringLiteral("Entrada / Saida da Oficina"));
    linhas_ = new oficina::ModeloLinhasReparo(this);
    poeAbaReparos(SSTab1, linhas_);

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdGravar = novoBotao(fraBotoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    hb->addWidget(cmdGravar);
    hb->addWidget(cmdLimpar);
    hb->addWidget(cmdSair);

    auto* v = new QVBoxLayout(this);
    v->addWidget(fraOfic);
    v->addWidget(SSTab1);
    v->addWidget(fraBotoes);

    // Each call starts from the widget that ended the one before, as setTabOrder() needs for a
    // chain. The order also serves the checks: the entry's date comes before its hour, and the
    // entry before the exit, so each check finds the boxes it compares with already passed.
    setTabOrder(txtCntr, txtWorder);
    setTabOrder(txtWorder, rozEntrada);
    setTabOrder(rozEntrada, rozEntHora);
    setTabOrder(rozEntHora, rozSaida);
    setTabOrder(rozSaida, rozSaiHora);
    setTabOrder(rozSaiHora, txtCodOfic);
    setTabOrder(txtCodOfic, cboOfic);
    setTabOrder(cboOfic, cmdGravar);
    setTabOrder(cmdGravar, cmdLimpar);
    setTabOrder(cmdLimpar, cmdSair);

    // The condition limits the pair to workshops whose OFIC_COMPLETED is null.
    parOfic_ = new ParCodigoNome(txtCodOfic, cboOfic,
                                 {QStringLiteral("OFICINAS"), QStringLiteral("OFIC_CODE"), QStringLiteral("OFIC_NOME"), QStringLiteral("OFIC_ID"),
                                  QStringLiteral("OFIC_COMPLETED is null")});

    aoSairDoNumero(cmdSair, [this] { procura(); });
    // `novo` is the widget the focus goes to. The four checks return at once when it is cmdSair,
    // so a wrong value does not hold up a user who wants to leave.
    aoPerderFoco(rozEntrada, [this](QWidget* novo) { verificaEntrada(novo); });
    aoPerderFoco(rozEntHora, [this](QWidget* novo) { verificaEntHora(novo); });
    aoPerderFoco(rozSaida, [this](QWidget* novo) { verificaSaida(novo); });
    aoPerderFoco(rozSaiHora, [this](QWidget* novo) { verificaSaiHora(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { imprime(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// The focus moves after the message, so the user lands in the box to correct. A null `foco` gives
// the message alone.
void frmEntSaiOfic::avisa(const QString& texto, QWidget* foco)
{
    aviso(texto);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
}

// What a look-up fills, emptied so the screen shows only the visit found.
void frmEntSaiOfic::limpaCampos()
{
    fill_->novaConsulta();
    limpaUnidade();
    for (QLabel* l : {lblVistoria, lblRevisao, lblDtOriginal, lblNumero, lblDtSaida})
        l->clear();
    for (const oficina::LinhaTotais* t : {&totDono, &totLessor, &totUpgrade, &totGeral})
        t->limpa();
    txtWorder->clear();
    for (QLineEdit* c : {rozEntrada, rozEntHora, rozSaida, rozSaiHora})
        esvazia(c);
    parOfic_->limpa();
    linhas_->define({});
    // The picture of the stored row goes as well; procura() takes a new one only once it has a
    // visit to keep.
    retrato_.esquece();
}

// Goes further than limpaCampos(), which procura() calls while it still needs the number in
// txtCntr: here the number and estado_ are emptied too.
void frmEntSaiOfic::LimpaTela()
{
    txtCntr->clear();
    limpaCampos();
    estado_ = Estado{};
    cmdPrint->setEnabled(false);
}

// Looks for an open visit first and a closed one second, then loads the passage, the workshop and
// the revision's repair lines. Each refusal before visita_->guarda() leaves no visit kept, so
// grava() refuses as well.
void frmEntSaiOfic::procura()
{
    // Only an empty box is passed over; a box of blanks is looked up (and found nowhere).
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    // The box takes the normalised number because grava() later passes the box's text on as the
    // document.
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Dropped before the first test that can return; otherwise a refused number would leave the
    // earlier unit's visit ready to be saved.
    visita_->esquece();
    // Only a number of full length gets the complete test. One of 10 characters goes straight to
    // the search and is reported as not found if no visit has it.
    if (numero.size() == 11) {
        const QString falha = FalhaNumeroCntr(numero, TesteCntr::Completo);
        if (!falha.isEmpty()) {
            avisa(falha, txtCntr);
            return;
        }
    }
    Ampulheta ampulheta;
    try {
        CopiaClipboard(txtCntr);
        // Has to start fresh: qtdItensRespOutros is counted up below and dataSaidaTerminal is set
        // only for a closed visit, so values of an earlier unit would carry over into the checks
        // and the save.
        estado_ = Estado{};
        limpaCampos();
        db::Connection& c = banco();
        std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, numero, dados::SituacaoVisita::Aberta);
        // Bears the name of the base form's method and calls it by its qualified name, then adds
        // to estado_ what the checks and the save need from the visit.
        auto mostraUnidade = [&](const dados::VisitaComNomes& x, bool nomeInteiro) {
            FormOficina::mostraUnidade(x, nomeInteiro);
            // Kept to the minute, the precision of the date and hour boxes: 10:30:45 is held as
            // 10:30.
            estado_.dataAutorizacaoReparo = aoMinuto(x.autRep);
            estado_.armadorReparoTP = x.armTp == QLatin1String("T") ? QStringLiteral("T") : QString();
            estado_.tipoEquipamento = x.typeTipo;
            estado_.armadorLavImpReparo = x.armLavImpReparo;
            estado_.armadorBoxPtiOk = x.armBoxPtiOk == QLatin1String("T") ? QStringLiteral("T") : QString();
        };
        auto mostraPassagem = [&](const dados::VisitaComNomes& x) {
            // The stored times are kept whole, while the boxes below show only hours and minutes.
            // grava() needs the whole ones to give an unchanged passage its seconds back.
            estado_.entradaGuardada = x.oficIn;
            estado_.saidaGuardada = x.oficOut;
            if (x.oficIn.isValid()) {
                rozEntrada->setText(x.oficIn.toString(kData));
                rozEntHora->setText(x.oficIn.toString(QStringLiteral("HH:mm")));
            }
            if (x.oficOut.isValid()) {
                rozSaida->setText(x.oficOut.toString(kData));
                rozSaiHora->setText(x.oficOut.toString(QStringLiteral("HH:mm")));
            }
        };
        auto mostraOrdem = [&](const QString& workorder) {
            txtWorder->show();
            txtWorder->setEnabled(true);
            Label21->setText(QStringLiteral("Work order"));
            lblDtSaida->hide();
            // Filled through fill_ because grava() reads it back through fill_ too; the box itself
            // takes only 14 characters.
            fill_->preenche(txtWorder, workorder, Preenchimento::Modo::Correcao);
        };
        if (v) {
            mostraUnidade(*v, false);
            estado_.visitaEncerrada = false;
            mostraOrdem(v->workorder);
            mostraPassagem(*v);
            // Only a notice: the look-up goes on, so the times of a passage already closed can
            // still be corrected.
            if (v->oficOut.isValid()) {
                ampulheta.restaura();
                aviso(QStringLiteral("Container já reparado !"));
            }
            const bool ok = v->status == QLatin1String("OK");
            // "AE" and "RE" go on, and so does "OK" when an exit is stored. "OK" without an exit
            // is refused as surveyed sound, and another status is refused with its name in the
            // message.
            if ((ok && !v->oficOut.isValid()) || (!ok && v->status != QLatin1String("AE") && v->status != QLatin1String("RE"))) {
                cmdPrint->setEnabled(false);
                cmdGravar->setEnabled(false);
                ampulheta.restaura();
                avisa(ok ? QStringLiteral("Container Vistoriado OK !") : QStringLiteral("Container no Status (") + v->statusNome + QStringLiteral(") !"),
                      txtCntr);
                return;
            }
            cmdPrint->setEnabled(true);
            cmdGravar->setEnabled(true);
        } else {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já Saiu do Terminal !"));
            // The second search, among the closed visits. Finding none here ends the look-up with
            // both buttons disabled.
            v = dados::visitaMaisNova(c, numero, dados::SituacaoVisita::Encerrada);
            if (!v) {
                aviso(dados::kContainerNaoLocalizado);
                cmdPrint->setEnabled(false);
                cmdGravar->setEnabled(false);
                return;
            }
            mostraUnidade(*v, true);
            estado_.visitaEncerrada = true;
            // Set for closed visits only, so the tests of dataSaidaTerminal.isValid() in the
            // checks are passed over for an open visit.
            estado_.dataSaidaTerminal = v->dataOut;
            if (v->armType == QLatin1String("L") && v->armCode == QLatin1String("TRI")) {
                mostraOrdem(v->workorder);
            } else if (v->armType != QLatin1String("L")) {
                // Only a closed visit whose armType is not "L" gives the work order's place to the
                // gate-out time; both other branches show the work order.
                txtWorder->clear();
                txtWorder->hide();
                // Hiding does not change isEnabled(), which grava() reads to decide whether the
                // stored work order is kept, so the box is disabled as well.
                txtWorder->setEnabled(false);
                Label21->setText(QStringLiteral("Dt.Saida"));
                lblDtSaida->show();
                lblDtSaida->setText(v->dataOut.toString(kDataHoraSeg));
            } else {
                // Another lessor's work order is shown as an open visit's is.
                mostraOrdem(v->workorder);
            }
            mostraPassagem(*v);
        }
        // The visit counts as loaded from here on. The row picture is taken for the same visit, as
        // confereLinha() receives it at the save.
        visita_->guarda(v->crunId);
        retrato_.tira(c, v->crunId);
        if (!v->oficCode.isEmpty())
            parOfic_->mostraCodigo(v->oficCode);
        const std::optional<dados::RevisaoMostrada> r = dados::revisaoMostrada(c, v->crunId);
        if (!r) {
            // Nothing to print or save without a revision. A closed visit ends here with a
            // message; an open one goes on to the test for a pending instruction.
            cmdPrint->setEnabled(false);
            cmdGravar->setEnabled(false);
            if (estado_.visitaEncerrada) {
                ampulheta.restaura();
                aviso(QStringLiteral("Container sem Vistoria !"));
                return;
            }
        } else {
            estado_.esmtId = r->esmtId;
            // Cut to the minute because the boxes hold no seconds: with a survey at 10:30:45, an
            // entry typed as 10:30 would otherwise count as earlier than the survey.
            estado_.vistoria = aoMinuto(r->dtRevisao);
            lblVistoria->setText(r->dtRevisao.toString(kDataHora));
            lblRevisao->setText(QString::number(r->revisao));
            lblDtOriginal->setText(r->dtOriginal.toString(estado_.visitaEncerrada ? kData : kDataHora));
            lblNumero->setText(r->codigo);
            cmdPrint->setEnabled(true);
            QList<dados::LinhaReparo> ls =
                dados::linhasDaRevisaoReparo(c, r->esmtId, {.soContainer = estado_.visitaEncerrada, .exigeResponsavel = true});
            // The flags become "F" only when a revision exists; without one they keep the value a
            // fresh Estado gives them.
            estado_.temItemRespTerceiro = QStringLiteral("F");
            estado_.temItemRespOutros = QStringLiteral("F");
            // Lines with the codes "T", "O" and "O" set both flags to "T" and leave
            // qtdItensRespOutros at 2: lines of code "T" are not counted.
            for (const dados::LinhaReparo& l : ls) {
                if (l.respoCode == QLatin1String("T")) {
                    estado_.temItemRespTerceiro = QStringLiteral("T");
                } else {
                    ++estado_.qtdItensRespOutros;
                    estado_.temItemRespOutros = QStringLiteral("T");
                }
            }
            const dados::TotaisPorPagador t = dados::totaisPorPagador(ls, dados::regraPassagemOficina(estado_.visitaEncerrada));
            totDono.mostra(t.dono);
            totLessor.mostra(t.lessor);
            totUpgrade.mostra(t.upgrade);
            totGeral.mostra(t.geral());
            // The list is moved away here, so the flags, the count and the totals have to be
            // worked out before.
            linhas_->define(std::move(ls));
            cmdGravar->setEnabled(true);
        }
        // Comes last so that the instruction opens over a screen already filled; the look-ups that
        // returned above do not get here.
        if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero)) {
            ampulheta.restaura();
            plan::MostraInstrucao(*inst);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// ---- box checks ---------------------------------------------------------------------------------

void frmEntSaiOfic::verificaEntrada(QWidget* novo)
{
    if (novo == cmdSair)
        return;
    const bool temVistoria = !lblVistoria->text().isEmpty();
    const QDate hoje = banco().hojeServidor();
    // Compares whole days, as the hour may not have been typed yet. With a survey on the 10th at
    // 15:00, an entry on the 10th passes here, and verificaEntHora() settles the hour.
    if (temVistoria && !vazia(rozEntrada)) {
        const QDate d = dataDe(rozEntrada);
        QString falha;
        if (!d.isValid())
            falha = QStringLiteral("Data Invalida !");
        else if (estado_.vistoria.date() > d)
            falha = QStringLiteral("Data da Entrada na Oficina e menor qua a Data de Vistoria !");
        else if (d > hoje)
            falha = QStringLiteral("Data da Entrada na Oficina e maior qua a Data Corrente !");
        if (!falha.isEmpty()) {
            cmdGravar->setEnabled(false);
            avisa(falha, rozEntrada);
            return;
        }
        cmdGravar->setEnabled(true);
    } else if (temVistoria) {
        cmdGravar->setEnabled(false);
    }
    const QDate d = dataDe(rozEntrada);
    if (estado_.dataSaidaTerminal.isValid()) {
        // An entry on the very day of the gate-out passes; only a later day is refused here.
        if (d.isValid() && estado_.dataSaidaTerminal.date() < d) {
            cmdGravar->setEnabled(false);
            avisa(QStringLiteral("Data da Entrada na Oficina e maior qua a Data da Saida do Terminal !"), rozEntrada);
            return;
        }
        cmdGravar->setEnabled(true);
    }
    // Tested last because the steps above may have enabled cmdGravar, and a date before the
    // authorisation has to disable it again.
    if (estado_.dataAutorizacaoReparo.isValid() && d.isValid() && estado_.dataAutorizacaoReparo.date() > d) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Data da Entrada na Oficina e menor que a data da Aprovação !"), rozEntrada);
    }
}

void frmEntSaiOfic::verificaEntHora(QWidget* novo)
{
    // Without a survey on the screen there is nothing to compare the hour with, so the check is
    // passed over.
    if (novo == cmdSair || lblVistoria->text().isEmpty())
        return;
    if (vazia(rozEntHora)) {
        cmdGravar->setEnabled(false);
        return;
    }
    if (!horaDe(rozEntHora).isValid()) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Hora Invalida !"), rozEntHora);
        return;
    }
    // Date and hour are joined, so the tests from here on compare moments and not hours of the
    // day.
    const QDateTime entrada = momento(rozEntrada, rozEntHora);
    if (!entrada.isValid()) {
        aviso(QStringLiteral("Data da Entrada Invalida !"));
        return;
    }
    if (estado_.vistoria > entrada) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Hora da Entrada na Oficina e menor qua a Data/Hora da Vistoria !"), rozEntrada);
        return;
    }
    // The present comes from the database server and not from the workstation's clock.
    if (entrada > aoMinuto(banco().agoraServidor())) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Data/Hora da Entrada na Oficina e maior qua a Data Corrente !"), rozEntrada);
        return;
    }
    // Enabled before the last two tests, each of which can disable it again; after them it would
    // undo their refusal.
    cmdGravar->setEnabled(true);
    if (estado_.dataSaidaTerminal.isValid() && estado_.dataSaidaTerminal < entrada) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data da Entrada na Oficina e maior qua a Data da Saida do Terminal !"));
        // The hour is emptied, so it has to be typed again: an empty hour keeps the save disabled
        // at the next check, and grava() refuses it too.
        esvazia(rozEntHora);
    } else if (estado_.dataAutorizacaoReparo.isValid() && estado_.dataAutorizacaoReparo > entrada) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data da Entrada na Oficina e menor que a data da Aprovação !"));
        esvazia(rozEntHora);
    }
}

void frmEntSaiOfic::verificaSaida(QWidget* novo)
{
    if (novo == cmdSair)
        return;
    // Read before the chain below, which may empty the box; the gate-out test at the end uses the
    // same value.
    const QDate d = dataDe(rozSaida);
    if (!lblVistoria->text().isEmpty() && !vazia(rozSaida)) {
        QWidget* foco = rozSaida;
        QString falha;
        // The entry is tested first, since an exit has no meaning without one. The focus then goes
        // to the entry's box and not to the exit's.
        if (vazia(rozEntrada)) {
            falha = QStringLiteral("Data Invalida !");
            foco = rozEntrada;
        } else if (!d.isValid()) {
            falha = QStringLiteral("Data Invalida !");
            esvazia(rozSaida);
        } else if (dataDe(rozEntrada) > d) {
            falha = QStringLiteral("Data da Saida na Oficina e menor qua a Data da Entrada !");
        } else if (d > banco().hojeServidor()) {
            falha = QStringLiteral("Data da Saida da Oficina e maior qua a Data Corrente !");
        }
        if (!falha.isEmpty()) {
            cmdGravar->setEnabled(false);
            avisa(falha, foco);
            return;
        }
        cmdGravar->setEnabled(true);
    }
    // Compares days only: an exit on the day of the gate-out is left to the hour's check.
    if (estado_.dataSaidaTerminal.isValid() && d.isValid() && estado_.dataSaidaTerminal.date() < d) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Data da Saida na Oficina e maior qua a Data da Saida do Terminal !"), rozSaida);
    }
}

void frmEntSaiOfic::verificaSaiHora(QWidget* novo)
{
    if (novo == cmdSair || lblVistoria->text().isEmpty())
        return;
    if (vazia(rozEntrada)) {
        aviso(QStringLiteral("Data da Entrada Invalida !"));
        return;
    }
    if (vazia(rozEntHora)) {
        aviso(QStringLiteral("Hora da Entrada Invalida !"));
        return;
    }
    // The exit is optional, so a unit still in the workshop leaves these boxes empty and gets no
    // message.
    if (vazia(rozSaida) || vazia(rozSaiHora))
        return;
    const QDateTime entrada = momento(rozEntrada, rozEntHora);
    const QDateTime saida = momento(rozSaida, rozSaiHora);
    // Exit and entry compared as moments: the same hour on a later day is a valid exit.
    if (!horaDe(rozSaiHora).isValid() || !saida.isValid() || (entrada.isValid() && saida <= entrada)) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Hora Invalida !"), rozSaiHora);
        return;
    }
    // Order matters here too: the two tests that follow may disable the button again.
    cmdGravar->setEnabled(true);
    if (saida > aoMinuto(banco().agoraServidor())) {
        cmdGravar->setEnabled(false);
        avisa(QStringLiteral("Data/Hora da Saida da Oficina e maior qua a Data Corrente !"), rozSaida);
        return;
    }
    // Applies to a closed visit only. The hour is emptied after the message, so the refused exit
    // does not stay in the box.
    if (estado_.dataSaidaTerminal.isValid() && estado_.dataSaidaTerminal < saida) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Hora da Saida da Oficina e maior qua a Hora da Saida do Terminal !"));
        esvazia(rozSaiHora);
    }
}

// ---- save ---------------------------------------------------------------------------------------

void frmEntSaiOfic::grava()
{
    // Filled by the verification step and read by the write step. Both lambdas hold it by
    // reference, so it is declared outside the chain and outlives it.
    dados::PassagemOficina p;
    Gravacao(this)
        .verifica([&] {
            if (!parOfic_->temEscolha()) {
                aviso(QStringLiteral("Por favor informe a oficina reparadora !"));
                return false;
            }
            if (txtCntr->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Por favor informe o numero do Container !"));
                return false;
            }
            // The number alone does not do: the visit id to write to comes from a look-up that
            // reached guarda().
            if (!visita_->temVisita()) {
                aviso(dados::kContainerNaoLocalizado);
                return false;
            }
            if (vazia(rozEntrada)) {
                aviso(QStringLiteral("Por favor informe a Data da Entrada !"));
                return false;
            }
            if (vazia(rozEntHora)) {
                aviso(QStringLiteral("Por favor informe a Hora da Entrada !"));
                return false;
            }
            const QDateTime entrada = momento(rozEntrada, rozEntHora);
            if (!entrada.isValid()) {
                avisa(QStringLiteral("Data Invalida !"), rozEntrada);
                return false;
            }
            // One reading of the server's clock serves both the entry and the exit.
            const QDateTime agora = aoMinuto(banco().agoraServidor());
            if (entrada > agora) {
                avisa(QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !"), rozEntrada);
                return false;
            }
            // An entry in the same minute as the survey is accepted, as both are cut to the
            // minute.
            if (estado_.vistoria.isValid() && estado_.vistoria > entrada) {
                avisa(QStringLiteral("Data/Hora da Entrada e menor que a Data da Vistoria !"), rozEntrada);
                return false;
            }
            // Stricter than the survey's test, as equality is refused: with an authorisation at
            // 10:30, an entry at 10:30 is turned down and one at 10:31 goes through.
            if (estado_.dataAutorizacaoReparo.isValid() && entrada <= estado_.dataAutorizacaoReparo) {
                avisa(QStringLiteral("Data/Hora da Entrada e menor que a Data da Autorização !"), rozEntrada);
                return false;
            }
            // Stays without a value when no exit date is typed, and p.saida then carries none: the
            // entry can be saved while the unit is still in the workshop.
            std::optional<QDateTime> saida;
            if (!vazia(rozSaida)) {
                if (vazia(rozSaiHora)) {
                    aviso(QStringLiteral("Por favor informe a hora da saida !"));
                    return false;
                }
                saida = momento(rozSaida, rozSaiHora);
                if (!saida->isValid()) {
                    avisa(QStringLiteral("Data Invalida !"), rozSaida);
                    return false;
                }
                if (*saida > agora) {
                    avisa(QStringLiteral("Data/Hora da Saida e maior que a Data/Hora corrente !"), rozSaida);
                    return false;
                }
                // Moments are compared, so an exit in the same minute as the entry is refused, and
                // one at the same hour of the next day is accepted.
                if (*saida <= entrada) {
                    avisa(QStringLiteral("Data/Hora da Entrada e menor que a Data da Saida !"), rozEntrada);
                    return false;
                }
            }
            // With a gate-out at 14:00:30, held here as 14:00, an exit at 14:00 is refused and one
            // at 13:59 is accepted.
            const QDateTime saidaTerminal = aoMinuto(estado_.dataSaidaTerminal);
            if (saidaTerminal.isValid() && saidaTerminal <= entrada) {
                cmdGravar->setEnabled(false);
                avisa(QStringLiteral("Data da Entrada na Oficina e maior qua a Data da Saida do Terminal !"), rozEntrada);
                return false;
            }
            if (saidaTerminal.isValid() && saida && saidaTerminal <= *saida) {
                cmdGravar->setEnabled(false);
                avisa(QStringLiteral("Data da Saida na Oficina e maior qua a Data da Saida do Terminal !"), rozSaida);
                return false;
            }
            p.crunId = visita_->crunId();
            p.visitaEncerrada = estado_.visitaEncerrada;
            // A passage shown and left as it was keeps its stored seconds.
            p.entrada = estado_.entradaGuardada.isValid() && aoMinuto(estado_.entradaGuardada) == entrada ? estado_.entradaGuardada : entrada;
            p.saida = saida;
            // The exit follows the entry's rule: a stored 14:00:37 shown as 14:00 is saved as
            // 14:00:37, but typed over as 14:05 it is saved as 14:05:00.
            if (saida && estado_.saidaGuardada.isValid() && aoMinuto(estado_.saidaGuardada) == *saida)
                p.saida = estado_.saidaGuardada;
            p.oficId = parOfic_->id().toLongLong();
            // A stored work order wider than the box comes back whole.
            const QString workorder = fill_->texto(txtWorder, txtWorder->text()).toString();
            if (!workorder.isEmpty())
                p.workorder = workorder.trimmed().toUpper();
            // Where the box gives way to the gate-out time the clerk has no work order to change: the
            // stored one is not wiped by a correction of the times.
            p.mantemWorkorder = !txtWorder->isEnabled();
            p.armadorReparoTP = estado_.armadorReparoTP;
            p.temItemRespTerceiro = estado_.temItemRespTerceiro;
            p.temItemRespOutros = estado_.temItemRespOutros;
            // Here text of whatever kind counts as yes, while boxPtiOk below needs exactly "T".
            p.lavImpReparo = !estado_.armadorLavImpReparo.isEmpty();
            p.qtdItensRespOutros = estado_.qtdItensRespOutros;
            p.tipoEquipamento = estado_.tipoEquipamento;
            p.boxPtiOk = estado_.armadorBoxPtiOk == QLatin1String("T");
            p.documento = txtCntr->text();
            p.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaPassagemOficina(c, p); })
        .depois([&] {
            LimpaTela();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

// ---- print --------------------------------------------------------------------------------------

void frmEntSaiOfic::imprime()
{
    // The report is selected by the estimate's id, so it needs a look-up that found a revision.
    if (lblRevisao->text().isEmpty() || estado_.esmtId <= 0)
        return;
    Ampulheta ampulheta;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The report control is obtained by reference and not created here, so it is reset before
        // this report's settings are given.
        r.reinicia();
        r.defineDestino(report::ControleRelatorio::Destino::Janela);
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa")));
        // The parameter's name has to match {?Estimativa} in the selection below, which limits the
        // report to this one estimate.
        r.defineParametro(QStringLiteral("Estimativa"), estado_.esmtId);
        r.defineSelecao(QStringLiteral("{ESTIMATIVAS.ESMT_ID} = {?Estimativa}"));
        r.defineValorFormula(QStringLiteral("EMPRESA"), NomeEmpresa());
        r.defineTituloJanela(QStringLiteral("Unidade - ") + txtCntr->text());
        r.executa(window());
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

}  // namespace qv
