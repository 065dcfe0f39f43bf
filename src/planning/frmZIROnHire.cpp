/*
 * Shows one on-hire reservation with its segregation rules, its units and its quantities per
 * container type, and stores, changes or deletes it. Units added by the dialog wait as grid rows
 * until gravar collects them, whereas type lines belong to a reservation already stored. A first
 * save without type lines therefore keeps the form open on the types tab with the new id. regras
 * turns the segregation boxes into one checked value that both gravar and the unit dialog use.
 * dblOnHireId and the text of lblId both tell whether a stored reservation is shown, and must
 * agree.
 */
#include "planning/frmZIROnHire.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Colunas.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/GradesBooking.h"
#include "planning/SubFormularioLeasing.h"
#include "planning/dados/Leasing.h"
#include "planning/frmBkgTpCntrOnHire.h"
#include "planning/frmOnHireTpCntr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

// What the masked year box yields when nothing was typed. It must match the four places of the
// mask given to rozDtFab, as verificaAno and regras compare with it.
const QString kAnoVazio = QStringLiteral("____");
// Background of the units that have a departure date.
const QColor kSaiu(128, 255, 128);

using pecas::novaTabela;
using pecas::novoCombo;
using pecas::poeColunaDeBotoes;
using pecas::rotuloValor;

}  // namespace

// The expiry rule is handed to the base form as a pointer to a static function, so it can depend
// on nothing but its arguments. The rest of the constructor places the base's shared boxes among
// this form's own, then prepares both grids.
frmZIROnHire::frmZIROnHire(QWidget* pai)
    : FormDocumentoLeasing(pai, {.nome = QStringLiteral("frmZIROnHire"),
                                 .titulo = QStringLiteral("Cadastro da Reserva de ON-Hire / Venda"),
                                 .quadro = QStringLiteral("On-Hire"),
                                 .rotuloNumero = QStringLiteral("Nº Reserva"),
                                 .nomeId = QStringLiteral("lblID"),
                                 .rotuloId = QStringLiteral("ID Reserva"),
                                 .nomeApagar = QStringLiteral("cmdExclu"),
                                 .limiteObs = 4000,
                                 .larguraSituacao = 220,
                                 .offHire = false,
                                 .situacao = &frmZIROnHire::situacaoDaExpiracao})
{
    poeArmador(2);
    poeContrato(3);
    poeCampo(grade_, 4, 0, QStringLiteral("Data DOC."), dtpDoc);
    poeCampo(grade_, 4, 2, QStringLiteral("Data Expira"), dtpExp);
    poeCampo(grade_, 5, 0, QStringLiteral("Situação"), lblSitDatExp, 3);
    poeCampo(grade_, 5, 4, QStringLiteral("Tempo da Reserva"), lblTempo);

    auto* seg = new QGroupBox(QStringLiteral("Segregar as unidades pelo ano de fabricação"), quadro_);
    seg->setObjectName(QStringLiteral("fraSegrega"));
    auto* ls = new QGridLayout(seg);
    optSegSim = new QRadioButton(QStringLiteral("Sim"), seg);
    optSegSim->setObjectName(QStringLiteral("optSegSim"));
    optSegNao = new QRadioButton(QStringLiteral("Não"), seg);
    optSegNao->setObjectName(QStringLiteral("optSegNao"));
    // The group governs the exclusivity of the two buttons. limpaDocumento has to lift it for a
    // moment, as that is how both can be left unticked.
    segregacao_ = new QButtonGroup(this);
    segregacao_->addButton(optSegSim);
    segregacao_->addButton(optSegNao);
    for (QRadioButton* o : {optSegSim, optSegNao})
        o->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ls->addWidget(optSegSim, 0, 0);
    ls->addWidget(optSegNao, 0, 1);
    rozDtFab = novaCaixa(seg, QStringLiteral("rozDtFab"));
    defineMascara(rozDtFab, QStringLiteral("####"));
    poeCampo(ls, 1, 0, QStringLiteral("Ano de Fabriação"), rozDtFab);
    cboSituacao = new QComboBox(seg);
    cboSituacao->setObjectName(QStringLiteral("cboSituacao"));
    // The position in this list is the value stored: ">=" is 0, "<=" is 1 and "=" is 2. Reordering
    // the items would change the meaning of reservations already saved; a new comparison belongs
    // at the end.
    cboSituacao->addItems({QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("=")});
    // Starts with nothing chosen, so regras can tell an unanswered comparison from ">=" at
    // position 0.
    cboSituacao->setCurrentIndex(-1);
    poeCampo(ls, 1, 2, QStringLiteral("Situação"), cboSituacao);
    grade_->addWidget(seg, 6, 0, 1, 6);

    txtCodGrade = novaCaixa(quadro_, QStringLiteral("txtCodGrade"), 10);
    poeCampo(grade_, 7, 0, QStringLiteral("Clas.Grade"), txtCodGrade);
    cboGrade = novoCombo(quadro_, QStringLiteral("cboGrade"), QStringLiteral("Nome da Grade"));
    grade_->addWidget(cboGrade, 7, 2, 1, 4);
    poeObservacao(8);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Position 0 holds the units and position 1 the types. carrega, limpaDocumento and gravar
    // switch tabs by these positions.
    SSTab1->addTab(montaLista(SSTab1, false), QStringLiteral("Relação dos Containers"));
    auto* aba1 = new QWidget(SSTab1);
    auto* l1 = new QHBoxLayout(aba1);
    msfStatus_Tipo = novaTabela(aba1, QStringLiteral("msfStatus_Tipo"));
    l1->addWidget(msfStatus_Tipo);
    cmdIncTipoCntr = novoBotao(aba1, QStringLiteral("cmdIncTipoCntr"), QStringLiteral("&Incluir"));
    cmdAltTipoCntr = novoBotao(aba1, QStringLiteral("cmdAltTipoCntr"), QStringLiteral("&Alterar"));
    cmdExcTipoCntr = novoBotao(aba1, QStringLiteral("cmdExcTipoCntr"), QStringLiteral("&Excluir"));
    poeColunaDeBotoes(l1, {cmdIncTipoCntr, cmdAltTipoCntr, cmdExcTipoCntr});
    SSTab1->addTab(aba1, QStringLiteral("&Tipo dos Containers"));

    auto* totais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* lt = new QGridLayout(totais);
    lbl20in = rotuloValor(totais, QStringLiteral("lbl20in"), 50);
    poeCampo(lt, 0, 0, QStringLiteral("20 Pes a sair"), lbl20in);
    lbl40in = rotuloValor(totais, QStringLiteral("lbl40in"), 50);
    poeCampo(lt, 0, 2, QStringLiteral("40 Pes a sair"), lbl40in);
    lbl20out = rotuloValor(totais, QStringLiteral("lbl20out"), 50);
    poeCampo(lt, 1, 0, QStringLiteral("20 Pes que sairam"), lbl20out);
    lbl40out = rotuloValor(totais, QStringLiteral("lbl40out"), 50);
    poeCampo(lt, 1, 2, QStringLiteral("40 Pes que sairam"), lbl40out);

    auto* botoes = new QWidget(this);
    auto* lb = new QHBoxLayout(botoes);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addStretch();
    for (QPushButton* b : {cmdApagar, cmdSair, cmdGravar, cmdLimpar})
        lb->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro_);
    l->addWidget(SSTab1);
    l->addWidget(totais);
    l->addWidget(botoes);

    ordem({txtNContrato, txtLeasing, cboLeasing, txtCodArm, cboArm, txtContrato, dtpDoc, dtpExp, optSegSim, optSegNao, rozDtFab, cboSituacao,
           txtCodGrade, cboGrade, txtObs});

    // Ties the code box to the name list over one table. temEscolha tells whether a grade is
    // really chosen; text standing in the code box is not enough for regras or gravar.
    parGrade_ = new ParCodigoNome(txtCodGrade, cboGrade,
                                  {.tabela = QStringLiteral("GRADE"), .campoCodigo = QStringLiteral("GRA_CODE"), .campoNome = QStringLiteral("GRA_NOME"),
                                   .campoId = QStringLiteral("GRA_ID")});
    aoPerderFoco(rozDtFab, [this](QWidget*) { verificaAno(); });
    // Without this, eventFilter below would not see the box's focus events.
    txtNContrato->installEventFilter(this);
    // clicked answers the user alone, not setChecked. carrega therefore has to call segregacao
    // itself after ticking a button.
    connect(optSegSim, &QRadioButton::clicked, this, [this] { segregacao(true); });
    connect(optSegNao, &QRadioButton::clicked, this, [this] { segregacao(false); });
    connect(cmdIncTipoCntr, &QPushButton::clicked, this, [this] { incluirTipo(false); });
    connect(cmdAltTipoCntr, &QPushButton::clicked, this, [this] { incluirTipo(true); });
    connect(cmdExcTipoCntr, &QPushButton::clicked, this, &frmZIROnHire::excluirTipo);

    // Both grids get their columns here, before anything can be listed in them.
    Mostra_Tipos();
    Mostra_Tipos_Qtd();
    SSTab1->setCurrentIndex(0);
}

bool frmZIROnHire::eventFilter(QObject* o, QEvent* e)
{
    // Entering the number box starts over: both grids are emptied.
    if (o == txtNContrato && e->type() == QEvent::FocusIn) {
        Mostra_Tipos();
        Mostra_Tipos_Qtd();
    }
    // The event is passed on rather than consumed, so the box still takes the focus.
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------------
// Grids

void frmZIROnHire::Mostra_Tipos()
{
    // The two columns without heading hold the visit's id and the reservation's id. They have no
    // width but are read back: gravar collects the first, and an empty second one marks a unit not
    // stored yet.
    preparaGradeDeTipos(msfStatus, {QString(), QString(), QStringLiteral("Numero"), QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                    QStringLiteral("Data Saida")},
                        {0, 0, 1300, 1200, 3400, 1500});
    // Leaves no row selected, so altering or deleting can't hit a row the user didn't pick.
    msfStatus->setCurrentCell(-1, -1);
    esqueceMarca();
}

// Appends the stored units to the grid and counts them for the four totals. Units put in by
// adicionaUnidade are not counted until the list is read again. After a failure the labels show
// whatever had been counted up to then.
void frmZIROnHire::Lista_Cntr()
{
    int totais[4] = {0, 0, 0, 0};
    try {
        const Ampulheta a;
        for (const dados::UnidadeOnHire& u : dados::unidadesOnHire(banco(), dblOnHireId)) {
            const bool saiu = u.saida.isValid();
            // Departed units add 2 to the index and sizes other than "20" add 1, giving the order
            // 20 to leave, 40 to leave, 20 left, 40 left. A 40 that has left goes to 2 + 1 = 3,
            // and a size of "45" is counted with the 40s.
            ++totais[(saiu ? 2 : 0) + (u.tamanho == QLatin1String("20") ? 0 : 1)];
            const int l = poeLinha(msfStatus, {QString::number(u.crunId), QString::number(u.onhireId), u.numero, u.tipoCodigo, u.tipoDescricao,
                                               saiu ? u.saida.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
            if (saiu)
                pinta(msfStatus, l, {UnCrunId, UnOnHireId, UnCodigo, UnNome, UnSaida}, kSaiu);
            // After the loop the last unit listed is the current one.
            msfStatus->setCurrentCell(l, UnNumero);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // The columns keep their widths, and widen where a container number or a type's name would show cut.
    colunasAoConteudo(msfStatus, true);
    // The labels stand in the order of the index computed above; moving one here would show its
    // count under another heading.
    QLabel* rotulos[4] = {lbl20in, lbl40in, lbl20out, lbl40out};
    // A count of zero is shown as an empty label.
    for (int i = 0; i < 4; ++i)
        rotulos[i]->setText(totais[i] ? QString::number(totais[i]) : QString());
}

void frmZIROnHire::Mostra_Tipos_Qtd()
{
    // The first column holds the type line's id and the last one the container type's id. They are
    // not interchangeable: excluirTipo deletes by the line, while the list of types given to the
    // dialog uses the type.
    preparaGradeDeTipos(msfStatus_Tipo, {QString(), QString(), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd-Booking"),
                                         QStringLiteral("Qtd-Saido"), QStringLiteral("Qtd-Saldo"), QString()},
                        {0, 0, 1000, 3400, 1200, 1200, 1200, 0});
    msfStatus_Tipo->setCurrentCell(-1, -1);
}

// Like Lista_Cntr, it only appends. A caller refreshing the list has to run Mostra_Tipos_Qtd
// first, or the lines would appear twice.
void frmZIROnHire::Lista_Tipos_Qtd()
{
    try {
        const Ampulheta a;
        for (const dados::LinhaTipoOnHire& t : dados::linhasTipoOnHire(banco(), dblOnHireId)) {
            const int l = poeLinha(msfStatus_Tipo, {QString::number(t.id), QString(), t.codigo, t.nome, pecas::quantidadeOuZero(t.qtd),
                                                    pecas::quantidadeOuZero(t.saidos), pecas::quantidadeOuZero(t.saldo), QString::number(t.tipoId)});
            msfStatus_Tipo->setCurrentCell(l, TpCodigo);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    colunasAoConteudo(msfStatus_Tipo, true);
}

// Lists a unit the dialog accepted without touching the database. The reservation's id is left
// empty on purpose: abreUnidade won't alter such a row, while gravar picks it up by its visit id.
// The departure date is empty too, so it counts as still in the terminal.
void frmZIROnHire::adicionaUnidade(qint64 crunId, const QString& numero, const QString& codigo, const QString& nome)
{
    poeLinha(msfStatus, {QString::number(crunId), QString(), numero.trimmed(), codigo.trimmed(), nome.trimmed(), QString()});
    colunasAoConteudo(msfStatus, true);
}

// ---------------------------------------------------------------------------------------------------
// Header

QPair<QString, QString> frmZIROnHire::situacaoDaExpiracao(const QVariant& dias, const QDate& expira, const QDate& hoje)
{
    // dias matters only by being present or null; its value plays no part in the result, which
    // rests on the two dates.
    if (!dias.isValid() || dias.isNull())
        return {QString(), QStringLiteral("SEM / TEMPO DA RESERVA")};
    // From the first moment of its expiry day the reservation is used up.
    if (hoje >= expira) {
        // On the expiry day itself this is 0, giving "(0) DIAS" and the used-up text. An off-hire
        // authorisation, in contrast, is not yet treated as expired on that day.
        const qint64 n = expira.daysTo(hoje);
        return {QStringLiteral("(%1) DIAS").arg(n), QStringLiteral("TEMPO DA RESERVA ESGOTADO ! ")};
    }
    // At least 1 here, since the same day was handled above. Today the 10th and expiry on the 15th
    // give 5 in both labels.
    const qint64 n = hoje.daysTo(expira);
    return {QStringLiteral("(%1) DIAS").arg(n), QStringLiteral("TEMPO DA RESERVA (%1) DIAS").arg(n)};
}

// Switches the two boxes on or off but leaves their contents. A year left behind under "Não" does
// no harm, as regras then returns 0 for both values.
void frmZIROnHire::segregacao(bool sim)
{
    rozDtFab->setEnabled(sim);
    cboSituacao->setEnabled(sim);
}

void frmZIROnHire::verificaAno()
{
    // Checked whichever control takes the focus, Sair and Limpar too: the box is never left without a
    // valid year while it is enabled.
    if (!rozDtFab->isEnabled())
        return;
    const QString ano = textoMascarado(rozDtFab);
    // A half-typed "19__" fails twice: it converts to 0, which is no valid year, and it still
    // holds underscores. "0000" is refused for the first reason, while "2005" passes.
    if (ano == kAnoVazio || !QDate(ano.toInt(), 1, 1).isValid() || ano.contains(QLatin1Char('_'))) {
        aviso(QStringLiteral("Ano Invalido !"));
        rozDtFab->clear();
        // The focus returns to the emptied box, so the user has to type a year or choose "Não"
        // with the box disabled.
        rozDtFab->setFocus(Qt::OtherFocusReason);
    }
}

// Fills the form from the reservation stored under this number. When there is none, it stops after
// naoEncontrado and neither grid is read.
void frmZIROnHire::carrega(const QString& numero)
{
    SSTab1->setCurrentIndex(0);
    // Taken before the reservation is read, so a change made in between is refused at the save
    // rather than overwritten. gravar hands the snapshot to confereLinha, which can notice changes
    // just in the columns named here.
    tiraRetrato(QStringLiteral("ONHIRE"), QStringLiteral("ONHIRE_ID"), QStringLiteral("ONHIRE_DOC"), numero,
                {QStringLiteral("ONHIRE_DATA"), QStringLiteral("ONHIRE_EXPIRE"), QStringLiteral("ARM_ID"), QStringLiteral("LEAS_ID"),
                 QStringLiteral("ONHIRE_OBS"), QStringLiteral("ONHIRE_CONTRATO"), QStringLiteral("ONHIRE_SEG"), QStringLiteral("ONHIRE_ANO"),
                 QStringLiteral("ONHIRE_SITUACAO"), QStringLiteral("GRA_ID")});
    const std::optional<dados::ReservaOnHire> r = dados::reservaOnHire(banco(), numero);
    if (!r) {
        naoEncontrado();
        return;
    }
    mostraCabecalho(*r);
    using M = Preenchimento::Modo;
    Preenchimento& p = *preenchimento_;
    // A reservation without a grade fills the pair with a null value instead of an empty code.
    p.preenche(parGrade_, r->gradeCodigo.isEmpty() ? QVariant() : QVariant(r->gradeCodigo), M::Correcao);
    // An empty flag means the question was never answered: both buttons stay as they are, and
    // regras will ask for an answer before a save. "T" is yes and any other text is no.
    if (!r->segrega.isEmpty()) {
        const bool sim = r->segrega == QLatin1String("T");
        (sim ? optSegSim : optSegNao)->setChecked(true);
        // Called directly because setChecked doesn't fire clicked. It comes before the boxes are
        // filled, so they are already in the right state.
        segregacao(sim);
        // A missing year, or a comparison code outside the list, is passed as a null value; a
        // stored code of 1 becomes the text "<=".
        p.preenche(rozDtFab, r->ano ? QVariant(*r->ano) : QVariant(), M::Correcao);
        // The list holds the comparisons in the order of their codes.
        p.preenche(cboSituacao, r->situacao && *r->situacao >= 0 && *r->situacao < cboSituacao->count() ? QVariant(cboSituacao->itemText(*r->situacao)) : QVariant(),
                   M::Correcao);
    }
    // The number stays fixed while its reservation is shown, so it can't drift away from the id
    // that the other methods use.
    txtNContrato->setEnabled(false);
    Lista_Cntr();
    Lista_Tipos_Qtd();
}

// Gives the segregation rules together with the lessor and grade, or nothing when an answer is
// missing. The checks go in the order the user fills the boxes and stop at the first gap, so one
// message appears at a time. With avisa false the refusal is silent, and the caller must look at
// the result.
std::optional<RegrasDaReserva> frmZIROnHire::regras(bool avisa, const QString& titulo)
{
    const auto recusa = [&](const QString& m) -> std::optional<RegrasDaReserva> {
        if (avisa)
            aviso(m, titulo);
        return std::nullopt;
    };
    // Neither button ticked is a normal state, the one limpaDocumento leaves behind.
    if (!optSegSim->isChecked() && !optSegNao->isChecked())
        return recusa(QStringLiteral("Por favor informar se existe segregação pelo ano de fabricação do container !"));
    const QString ano = textoMascarado(rozDtFab);
    // Only the empty mask is caught here. A half-typed or impossible year is turned back by
    // verificaAno when the box loses the focus.
    if (optSegSim->isChecked() && ano == kAnoVazio)
        return recusa(QStringLiteral("Por favor informe o Ano de fabricação !"));
    if (optSegSim->isChecked() && cboSituacao->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor informe a situação !"));
    RegrasDaReserva r;
    r.onhireId = dblOnHireId;
    r.segrega = optSegSim->isChecked();
    // With "Sim", 2005 and ">=", the result is ano 2005 and situacao 0. With "Não" both are 0
    // whatever the boxes still hold. As 0 is also the code of ">=", segrega has to be read before
    // situacao means anything.
    r.ano = r.segrega ? ano.toInt() : 0;
    r.situacao = r.segrega ? cboSituacao->currentIndex() : 0;
    // 0 stands for no lessor chosen.
    r.leasId = leasing_->temEscolha() ? leasing_->id().toLongLong() : 0;
    r.leasNome = cboLeasing->currentText().trimmed();
    r.gradeCodigo = parGrade_->temEscolha() ? txtCodGrade->text().trimmed() : QString();
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Excluir, Limpar

void frmZIROnHire::gravar()
{
    dados::ReservaOnHireAGravar r;
    // Set inside the write and read by the step after it, which is why it lives outside the chain.
    // The lambdas refer to both locals, so they must run before gravar returns.
    dados::ReservaOnHireGravada gravada;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            if (!confereCabecalho())
                return false;
            // Run after the header's own checks and with warnings on; a missing answer stops the
            // save before anything is written.
            const std::optional<RegrasDaReserva> regra = regras(true, kTituloGravar);
            if (!regra)
                return false;
            preencheCabecalho(r);
            // As the box shows it: the log row names it so, the save stores it normalised.
            r.numero = txtNContrato->text();
            r.segrega = regra->segrega;
            r.ano = regra->ano;
            r.situacao = regra->situacao;
            // Without a chosen grade the id goes in as null, not as 0.
            r.graId = parGrade_->temEscolha() ? parGrade_->id() : QVariant();
            // Sends the whole list of visits, those already stored as well as those just added,
            // since the grid makes no other record of the additions.
            for (int l = 0; l < linhas(msfStatus); ++l)
                if (const QString crun = celula(l, UnCrunId); !crun.isEmpty())
                    r.visitas << crun.toLongLong();
            return true;
        })
        .grava([&](db::Connection& c) { gravada = dados::gravaReservaOnHire(c, r); })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation attached one of the units to its reservation at the same moment.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            // The error alone doesn't name the other reservation. Each visit is looked up again,
            // and the first one found under a different number is reported with that number.
            for (const qint64 crun : std::as_const(r.visitas))
                if (const auto outra = dados::reservaOnHireDaVisita(banco(), crun); outra && outra->numero != normaliza(r.numero))
                    return dados::recusaVisitaRelacionada(outra->numero);
            // Without such a visit the error is left without a specific message.
            return std::nullopt;
        })
        .depois([&] {
            // The reservation has been stored at this point, but without any type line the form
            // isn't cleared. It moves to the types tab so the user can add them.
            if (gravada.linhasDeTipo == 0) {
                // The type lines need the stored reservation: the screen keeps what it shows, and a
                // later save updates this row (under its first number).
                dblOnHireId = gravada.id;
                // Needed besides dblOnHireId: apagar and excluirTipo test this label, and
                // excluirUnidade reads the reservation's id from it.
                lblId->setText(QString::number(gravada.id));
                SSTab1->setCurrentIndex(1);
                aviso(QStringLiteral("Por favor informe o Tipo de Container !"), kTituloGravar);
                return;
            }
            limpar();
        })
        .executa();
}

void frmZIROnHire::apagar()
{
    if (lblId->text().trimmed().isEmpty())
        return;
    // Rows are counted as listed, so a unit added and not yet stored blocks the deletion as much
    // as a stored one.
    if (linhas(msfStatus) > 0) {
        aviso(QStringLiteral("Operação invalida ! Reserva com containers relacionados !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão da Reserva Nº( ") + txtNContrato->text().trimmed() + QStringLiteral(" ) ? ")))
        return;
    // The deletion gets its own copy of the id, independent of what happens to the form's state
    // afterwards.
    const qint64 id = dblOnHireId;
    excluiDocumento([id](db::Connection& c) { dados::excluiReservaOnHire(c, id); });
}

void frmZIROnHire::limpaDocumento()
{
    for (QLabel* l : {lbl20in, lbl40in, lbl20out, lbl40out})
        l->clear();
    parGrade_->limpa();
    // An exclusive group refuses to untick its checked button, so the rule is lifted, both are
    // cleared and it is put back. Without this the last reservation's answer would stay and pass
    // for the next one's.
    segregacao_->setExclusive(false);
    optSegSim->setChecked(false);
    optSegNao->setChecked(false);
    segregacao_->setExclusive(true);
    rozDtFab->clear();
    cboSituacao->setCurrentIndex(-1);
    SSTab1->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------------
// Type lines and units

void frmZIROnHire::incluirTipo(bool alteracao)
{
    // A type line needs the id of a stored reservation, so there is nothing to open before the
    // first save.
    if (dblOnHireId == 0)
        return;
    const int l = msfStatus_Tipo->currentRow();
    // When altering with no usable row selected, the dialog is still opened, with linhaId 0. When
    // adding, the selected row is ignored and linhaId is 0 as well.
    const bool temLinha = l >= 0 && l < linhas(msfStatus_Tipo);
    AberturaTipo a{.onhireId = dblOnHireId, .linhaId = alteracao && temLinha ? celula(msfStatus_Tipo, l, TpLinhaId).toLongLong() : 0,
                   .alteracao = alteracao};
    // The grid is read when the duplicate check runs, with the lines the reservation then lists.
    a.tiposListados = [grade = QPointer<QTableWidget>(msfStatus_Tipo)] {
        QList<qint64> tipos;
        // The dialog may outlive the grid, as it doesn't block this form. The QPointer then turns
        // null and the list comes back empty instead of reading a destroyed table.
        for (int i = 0; grade && i < linhas(grade); ++i)
            tipos << celula(grade, i, TpTipoId).toLongLong();
        return tipos;
    };
    // The reservation stays usable while its type dialog is open.
    auto* f = new frmOnHireTpCntr(this, a);
    f->abre(SubFormularioLeasing::Tela::Livre);
}

void frmZIROnHire::excluirTipo()
{
    if (lblId->text().trimmed().isEmpty())
        return;
    const int l = msfStatus_Tipo->currentRow();
    // Also covers a selected row that carries no type code.
    if (l < 0 || celula(msfStatus_Tipo, l, TpCodigo).isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o tipo do Container !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão, do tipo do container( ") + celula(msfStatus_Tipo, l, TpCodigo) + QStringLiteral(" - ") +
                      celula(msfStatus_Tipo, l, TpNome) + QStringLiteral(" ) ? "),
                  QString()))
        return;
    // Read before the write, so the deletion doesn't go back to the grid.
    const qint64 linha = celula(msfStatus_Tipo, l, TpLinhaId).toLongLong();
    // The grid is rebuilt only after a successful deletion: first emptied, then read again. On
    // failure it stays as it was.
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiLinhaTipoOnHire(c, linha); })) {
        Mostra_Tipos_Qtd();
        Lista_Tipos_Qtd();
    }
}

void frmZIROnHire::abreUnidade(bool alteracao)
{
    if (dblOnHireId == 0)
        return;
    // Opening the unit dialog tells the segregation rules under "Importante !" (Gravar, under its own title).
    const std::optional<RegrasDaReserva> regra = regras(true, QStringLiteral("Importante !"));
    // Without complete rules neither adding nor altering goes on, because both hand them to the
    // dialog. regras has already told the user what is missing.
    if (!regra)
        return;
    AberturaUnidade a{.regras = *regra, .alteracao = alteracao};
    if (alteracao) {
        const int l = msfStatus->currentRow();
        // A row with no reservation id was added here and not stored yet; there is no stored line
        // to alter, so it returns without a message.
        if (l < 0 || celula(l, UnOnHireId).isEmpty())
            return;
        if (!celula(l, UnSaida).isEmpty()) {
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            return;
        }
        a.crunId = celula(l, UnCrunId).toLongLong();
        a.onhireIdDaLinha = celula(l, UnOnHireId).toLongLong();
    } else {
        // Passed when adding only. Units waiting for Gravar are included, which the database could
        // not report.
        for (int l = 0; l < linhas(msfStatus); ++l)
            a.numerosListados << celula(l, UnNumero);
    }
    auto* f = new frmBkgTpCntrOnHire(this, a);
    f->abre();
}

void frmZIROnHire::excluirUnidade()
{
    if (dblOnHireId == 0)
        return;
    const int l = msfStatus->currentRow();
    // The tested cell is in the current column, but never left of the number: with no current
    // column (-1) or one of the zero-width id columns, the number's cell is used.
    if (l < 0 || l >= linhas(msfStatus) || celula(l, std::max(msfStatus->currentColumn(), int(UnNumero))).isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o Container !"));
        return;
    }
    const QString numero = celula(l, UnNumero);
    if (!celula(l, UnSaida).isEmpty()) {
        aviso(QStringLiteral("Container já saiu do Terminal !"));
        return;
    }
    // Taken from the label, which gravar also fills after a first save without type lines. Both
    // ids are copied into the lambda, so a later change of selection can't redirect the deletion.
    const qint64 onhire = lblId->text().trimmed().toLongLong();
    const qint64 crun = celula(l, UnCrunId).toLongLong();
    excluiUnidadeDaLista(numero, [onhire, crun](db::Connection& c) { dados::excluiUnidadeOnHire(c, onhire, crun); });
}

}  // namespace qv::plan
