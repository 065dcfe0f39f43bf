/*
 * Looks up a container, shows its estimate with lines and totals, and reprocesses the EDI of the
 * chosen revision, optionally under a new estimate number. Leaving the number box starts procura,
 * which finds the visit, fills the labels and the revision list, and remembers crunId_, armId_,
 * fotos_ and encerrada_. escolheRevisao refreshes the EDI details when the user picks a revision.
 * processa builds its request from the remembered values and the combo, so it depends on a
 * completed look-up: crunId_ at 0 or an empty combo stops it.
 */
#include "repair/frmReproEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "shell/Sessao.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

// The lines grid of this screen: the workshop grid's columns plus the upgrade mark and the labour cost.
class ModeloLinhasReprocesso : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The swap sits between the reset calls, so an attached view drops its old indexes and reads
    // the row count again. The list is taken by value and moved, so a caller that moves its own
    // list in avoids a copy.
    void define(QList<dados::LinhaReparo> linhas)
    {
        beginResetModel();
        linhas_ = std::move(linhas);
        endResetModel();
    }
    // A valid parent means a cell, and cells have no children in a table model, hence 0 here and
    // in columnCount.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(linhas_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 12; }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        // Only the display text is supplied; for other roles the view gets an empty value and uses
        // its defaults.
        if (!i.isValid() || i.row() >= linhas_.size() || papel != Qt::DisplayRole)
            return {};
        const dados::LinhaReparo& l = linhas_.at(i.row());
        switch (i.column()) {
        // Padded to five digits: item 7 reads 00007.
        case 0: return QStringLiteral("%1").arg(l.item, 5, 10, QLatin1Char('0'));
        case 1: return l.status;
        case 2: return l.servCode;
        case 3: return l.adicional;
        case 4: return l.localCode;
        case 5: return l.damagCode;
        case 6: return est::valor(l.quant);
        case 7: return est::valor(l.horas);
        case 8: return est::valor(l.comprimento);
        case 9: return est::valor(l.largura);
        case 10: return est::valor(l.vlrHoras);
        case 11: return est::valor(l.vlrGeral);
        default: return {};
        }
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        // The order must match the cases in data, and the count must match columnCount: a new
        // column means changing all three. The texts are UTF-8 bytes, so they are converted with
        // fromUtf8 to keep the accents.
        static const char* const t[12] = {"Item", "Status", "Serviço", "Upg.", "Local Avr", "Avrs", "Qts", "Hrs.", "Comp.", "Larg.", "Lab.Cost.", "Total"};
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < 12)
            return QString::fromUtf8(t[secao]);
        return QAbstractTableModel::headerData(secao, o, papel);
    }

private:
    QList<dados::LinhaReparo> linhas_;
};

frmReproEstimativa::frmReproEstimativa(QWidget* parent)
    : FormOficina(parent, QStringLiteral("frmReproEstimativa"), QStringLiteral("Reprocessar Estimativa - EDI"))
{
    setProperty("qvTopo", 13);
    monta();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// poeUnidade comes from the base form and places the unit fields in the same grid, above the tabs
// built here.
void frmReproEstimativa::monta()
{
    auto* fra = new QGroupBox(QStringLiteral("Oficina"), this);
    auto* g = new QGridLayout(fra);
    poeUnidade(fra, g, 0);

    SSTab1 = new QTabWidget(fra);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba = new QWidget(SSTab1);
    auto* ga = new QGridLayout(aba);
    lblVistoria = rotulo(aba, QStringLiteral("lblVistoria"));
    poeCampo(ga, 0, 0, QStringLiteral("Vistoria"), lblVistoria);
    lblNumero = rotulo(aba, QStringLiteral("lblNumero"));
    poeCampo(ga, 0, 2, QStringLiteral("Nº"), lblNumero);
    cboRevisao = new QComboBox(aba);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    poeCampo(ga, 1, 0, QStringLiteral("Revisão"), cboRevisao);
    lblRevisao = rotulo(aba, QStringLiteral("lblRevisao"));
    ga->addWidget(lblRevisao, 1, 2);
    lblDtOriginal = rotulo(aba, QStringLiteral("lblDtOriginal"));
    poeCampo(ga, 2, 0, QStringLiteral("Dt. Original"), lblDtOriginal);
    lblDtAprov = rotulo(aba, QStringLiteral("lblDtAprov"));
    poeCampo(ga, 2, 2, QStringLiteral("Dt. Aprov."), lblDtAprov);
    lblAprovPor = rotulo(aba, QStringLiteral("lblAprovPor"));
    poeCampo(ga, 3, 0, QStringLiteral("Aprov. por"), lblAprovPor);
    // The frame receives the addresses of the four total rows and fills them in. mostraLinhas and
    // limpaTela use those rows afterwards, so this must run before either.
    auto* fraTot = oficina::quadroTotais(aba, {{QStringLiteral("Valores do Proprietário"), QStringLiteral("(0)"), &totDono},
                                                {QStringLiteral("Valores do Lessor"), QStringLiteral("(1)"), &totLessor},
                                                {QString(), QStringLiteral("(2)"), &totGeral},
                                                {QStringLiteral("Valores do Upgrade"), QStringLiteral("(3)"), &totUpgrade}});
    ga->addWidget(fraTot, 4, 0, 1, 4);
    lblEdiProcessado = rotulo(aba, QStringLiteral("lblEdiProcessado"), QStringLiteral("EDI Processado - "));
    ga->addWidget(lblEdiProcessado, 5, 0, 1, 2);
    txtEdiProcessadoEst = novaCaixa(aba, QStringLiteral("txtEdiProcessadoEst"));
    txtEdiProcessadoEst->setReadOnly(true);
    ga->addWidget(txtEdiProcessadoEst, 5, 2, 1, 2);
    chkNumero = new QCheckBox(QStringLiteral("Gerar um novo numero de Estimativa "), aba);
    chkNumero->setObjectName(QStringLiteral("chkNumero"));
    ga->addWidget(chkNumero, 6, 0, 1, 4);
    SSTab1->addTab(aba, QStringLiteral("Entrada / Saida da Oficina"));
    // The form is the model's Qt parent and deletes it. The same pointer stays in linhas_, so
    // later look-ups replace the contents and not the model.
    linhas_ = new ModeloLinhasReprocesso(this);
    poeAbaReparos(SSTab1, linhas_);
    g->addWidget(SSTab1, 2, 0, 1, 6);

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdProcessar = novoBotao(fraBotoes, QStringLiteral("cmdProcessar"), QStringLiteral("&Processar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    for (QPushButton* b : {cmdProcessar, cmdSair, cmdLimpar})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraBotoes);

    // The look-up hangs on the focus leaving the box and receives the widget that takes it, which
    // lets procura tell a click on Sair or Limpar from a real search.
    aoPerderFoco(txtCntr, [this](QWidget* novo) { procura(novo); });
    // activated fires only when the user picks an entry, not when code sets the index, so filling
    // the combo does not start this.
    connect(cboRevisao, qOverload<int>(&QComboBox::activated), this, [this](int) { escolheRevisao(); });
    connect(cmdProcessar, &QPushButton::clicked, this, [this] { processa(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The tick for a new number is removed here and not in limpaTela, so a look-up, which also
    // calls limpaTela, keeps a tick the user has already set.
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        txtCntr->clear();
        limpaTela();
        SSTab1->setCurrentIndex(0);
        txtCntr->setFocus(Qt::OtherFocusReason);
        chkNumero->setChecked(false);
    });
}

// Clears what a look-up shows but leaves the number box to the caller, since procura calls this
// with the number still in use. The emptied cboRevisao also makes processa stop at its revision
// check until a look-up fills it again.
void frmReproEstimativa::limpaTela()
{
    cboRevisao->clear();
    limpaUnidade();
    for (QLabel* l : {lblVistoria, lblRevisao, lblDtOriginal, lblNumero, lblDtAprov, lblAprovPor})
        l->clear();
    linhas_->define({});
    for (const oficina::LinhaTotais* t : {&totDono, &totLessor, &totGeral, &totUpgrade})
        t->limpa();
    lblEdiProcessado->setText(QStringLiteral("EDI Processado - "));
    txtEdiProcessadoEst->clear();
}

// Needs crunId_ already set, as the query limits the lines to that visit. The totals are taken
// from the list before it is moved into the model; after the move ls must not be read.
void frmReproEstimativa::mostraLinhas(qint64 esmtId, bool soContainer)
{
    // The reprocessing lists the revision's lines that the looked-up visit carries.
    QList<dados::LinhaReparo> ls =
        dados::linhasDaRevisaoReparo(banco(), esmtId, {.soContainer = soContainer, .exigeResponsavel = false, .crunId = crunId_});
    const dados::TotaisPorPagador t = dados::totaisPorPagador(ls, dados::regraReprocessamento());
    totDono.mostra(t.dono);
    totLessor.mostra(t.lessor);
    // The general total is owner plus lessor, with the upgrade kept apart: 2.0 and 1.5 hours give
    // 3.5, whatever the upgrade row shows.
    const dados::TotalGrupo soma{t.dono.horas + t.lessor.horas, t.dono.maoDeObra + t.lessor.maoDeObra, t.dono.material + t.lessor.material};
    totGeral.mostra(soma);
    totUpgrade.mostra(t.upgrade);
    linhas_->define(std::move(ls));
}

// Runs each time the number box loses the focus. The visit id is zeroed first, so each early
// return or failure before a visit is found leaves processa with nothing to work on.
void frmReproEstimativa::procura(QWidget* novo)
{
    crunId_ = 0;
    // Going to Sair closes the form at once, without checking a half-typed number; otherwise the
    // warning would pull the focus back and hold the user here.
    if (novo == cmdSair) {
        fechaFormulario(this);
        return;
    }
    if (novo == cmdLimpar || txtCntr->text().isEmpty())
        return;
    const QString numero = txtCntr->text().toUpper();
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Four characters of prefix and up to seven after them are checked, and a failure sends the
    // focus back to the box.
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7))) {
        aviso(QStringLiteral("Número errado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A wrong check digit only warns and the search goes on, unlike the test above. A number
    // without its digit has fewer than 11 characters and skips this.
    if (numero.size() == 11 && !FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
        aviso(QStringLiteral("Digito errado !"));
    Ampulheta ampulheta;
    try {
        CopiaClipboard(txtCntr);
        // Cleared before the query, so a number that is not found does not stay beside the data of
        // the previous unit.
        limpaTela();
        db::Connection& c = banco();
        const QString chave = NormalizaCntr(numero).remove(QLatin1Char('\''));
        // The open visit is tried first and the newest closed one only if there is none.
        // encerrada_ records which was used and steers the messages, the approval fields and the
        // queries below.
        std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, chave, dados::SituacaoVisita::Aberta);
        encerrada_ = !v;
        if (!v) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já Saiu do Terminal !"));
            v = dados::visitaMaisNova(c, chave, dados::SituacaoVisita::Encerrada);
            if (!v) {
                aviso(QStringLiteral("Container não Localizado !"));
                return;
            }
        }
        mostraUnidade(*v, encerrada_, true);
        // Kept for processa, which sends these values with the request without reading the visit
        // again.
        armId_ = v->armId;
        crunId_ = v->crunId;
        const dados::ExtraReprocesso x = dados::extraReprocesso(c, v->crunId);
        fotos_ = x.fotos;
        lblEdiProcessado->setText(QStringLiteral("EDI Processado - ") +
                                  (x.dataEstAtua.isValid() ? x.dataEstAtua.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("-")));
        const QString dh = QStringLiteral("dd/MM/yyyy HH:mm");
        // An open visit under either of these two codes skips the status messages and the
        // revisions. The combo then stays empty, so processa does not go past its revision check.
        const bool semEstimativa = !encerrada_ && (v->armCode == QLatin1String("XHSUD") || v->armCode == QLatin1String("XHSD"));
        if (!encerrada_) {
            // Only a warning: the estimate is still shown and can be reprocessed.
            if (v->oficOut.isValid()) {
                ampulheta.restaura();
                aviso(QStringLiteral("Container já reparado !"));
            }
        }
        if (!semEstimativa) {
            if (!encerrada_) {
                ampulheta.restaura();
                // Status OK with a repair end date is left out here because the message above has
                // already covered it. AE and RE pass without a message; any other status is named
                // to the user.
                if (v->status == QLatin1String("OK") && !v->oficOut.isValid())
                    aviso(QStringLiteral("Container Vistoriado OK !"));
                else if (v->status != QLatin1String("OK") && v->status != QLatin1String("AE") && v->status != QLatin1String("RE"))
                    aviso(QStringLiteral("Container no Status (") + v->statusNome + QStringLiteral(") !"));
            }
            const QList<dados::RevisaoReprocesso> rs = dados::revisoesReprocesso(c, v->crunId);
            if (rs.isEmpty()) {
                ampulheta.restaura();
                aviso(encerrada_ ? QStringLiteral("Container sem Vistoria !") : QStringLiteral("Container sem Estimativa !"));
                return;
            }
            // The first revision returned supplies the labels, the selected combo entry and the
            // lines, so the order of the query decides which one is shown.
            const dados::RevisaoReprocesso& r = rs.first();
            lblVistoria->setText(r.dtRevisao.toString(dh));
            lblRevisao->setText(QString::number(r.revisao));
            lblDtOriginal->setText(r.dtOriginal.toString(dh));
            lblNumero->setText(r.codigo);
            // The approval date and name are filled in for an open visit only; for a closed one
            // the labels stay empty.
            if (!encerrada_) {
                if (r.dtAprovado.isValid())
                    lblDtAprov->setText(r.dtAprovado.toString(dh));
                if (!r.aprovPor.isEmpty())
                    lblAprovPor->setText(r.aprovPor);
            }
            // Each entry shows the revision number and carries the estimate id as its data;
            // processa reads both from the chosen entry.
            for (const dados::RevisaoReprocesso& x : rs)
                cboRevisao->addItem(QString::number(x.revisao), x.esmtId);
            cboRevisao->setCurrentIndex(0);
            // Setting the index in code does not emit activated, so the handler is called by hand.
            // It needs crunId_, which was set above.
            escolheRevisao();
            mostraLinhas(r.esmtId, encerrada_);
        }
        // Read again with the encerrada_ flag, whereas escolheRevisao passes false. An empty
        // answer leaves the box as that call set it.
        if (cboRevisao->currentIndex() >= 0) {
            const QString edi = dados::arquivoEdiDaRevisao(c, crunId_, cboRevisao->currentText().toInt(), encerrada_);
            if (!edi.isEmpty())
                txtEdiProcessadoEst->setText(edi);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        erro(descricaoDaFalha(e));
    }
}

// Refreshes the EDI date and file name for the chosen revision. The lines, totals and date labels
// remain those that procura loaded.
void frmReproEstimativa::escolheRevisao()
{
    // A combo entry can be picked only after a look-up, but a later one that failed may have
    // zeroed the id, and then there is no visit to query.
    if (crunId_ <= 0)
        return;
    try {
        db::Connection& c = banco();
        const dados::ExtraReprocesso x = dados::extraReprocesso(c, crunId_);
        lblEdiProcessado->setText(QStringLiteral("EDI Processado - ") +
                                  (x.dataEstAtua.isValid() ? x.dataEstAtua.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("-")));
        const QString edi = dados::arquivoEdiDaRevisao(c, crunId_, cboRevisao->currentText().toInt(), false);
        if (!edi.isEmpty())
            txtEdiProcessadoEst->setText(edi);
    } catch (const std::exception& e) {
        erro(descricaoDaFalha(e));
    }
}

// Asks for confirmation before the write. A new number changes the stored estimate, so it gets an
// extra warning and its own question.
void frmReproEstimativa::processa()
{
    if (crunId_ <= 0) {
        aviso(QStringLiteral("Por favor informar o Numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool novo = chkNumero->isChecked();
    if (novo) {
        aviso(QStringLiteral("Numero da estimativa do Container será modificado !"));
        if (!pergunta(QStringLiteral(" Deseja continuar ? ")))
            return;
    } else if (!pergunta(QStringLiteral(" Deseja reprocessar o EDI da Estimativa ? "))) {
        return;
    }
    // Checked before currentData and currentText are read: with no entry selected they would give
    // an id and a revision of 0.
    if (cboRevisao->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor informar a Revisão !"));
        return;
    }
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field has to be put in its place.
    dados::Reprocesso r{.crunId = crunId_,
                        .esmtId = cboRevisao->currentData().toLongLong(),
                        .revisao = cboRevisao->currentText().toInt(),
                        .armId = armId_,
                        .novoNumero = novo,
                        .fotos = fotos_,
                        .documento = txtCntr->text(),
                        .usuario = sessao().UsuarioLogin};
    // Set by the write and read by the step after it. Both lambdas hold it by reference, so it
    // must outlive executa, which is called in this same statement.
    std::optional<QString> numero;
    Gravacao(this)
        .falhaSoDescricao()
        .grava([&](db::Connection& c) { numero = dados::reprocessaEstimativaEdi(c, r); })
        .depois([&] {
            if (!numero)
                return;   // the line is gone: nothing was changed
            // The number is shown only when a new one was asked for; a plain reprocessing just
            // confirms.
            aviso(novo ? QStringLiteral("Reprocessado, numero novo da estimativa ( ") + *numero + QStringLiteral(" ) ")
                       : QStringLiteral("Reprocessado ! "));
            // Reached only when the write returned a number; otherwise the screen keeps the unit
            // as it was.
            txtCntr->clear();
            limpaTela();
        })
        .executa();
}

}  // namespace qv
