/*
 * Collects containers in a list and sends one estimate report per row straight to the printer.
 * Leaving the container box runs procura(), which keeps the visit, estimate and depot ids and the
 * type in members; relaciona() turns them into a row and zeroes the ids. imprime() works from the
 * rows, whose hidden columns carry the ids, plus the responsible party chosen at that moment. A
 * crunId_ of zero means that no unit is ready to be listed.
 */
#include "repair/frmImpEstimaLote.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "platform/report/ControleRelatorio.h"
#include "repair/TelaOficina.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "repair/dados/Consultas.h"
#include "repair/frmImpEstima.h"
#include "shell/Relatorio.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

namespace {
// Column positions in LvwImg. They must keep the order of the header labels set in the
// constructor, since the rows are written and read back by these numbers.
enum Coluna { kId, kNumero, kTipo, kArmador, kNumeroEstimativa, kIdEstimativa, kIdDeposito };
}

frmImpEstimaLote::frmImpEstimaLote(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmImpEstimaLote"));
    setWindowTitle(QStringLiteral("Impressão de Etimativa Individual - Lote"));
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"), 11);
    alvoF4(txtCntr);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(g, 0, 2, QStringLiteral("Tipo "), lblTpCntr);
    lblArmador = rotulo(fra, QStringLiteral("lblArmador"));
    poeCampo(g, 1, 0, QStringLiteral("Armador"), lblArmador);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(g, 1, 2, QStringLiteral("Entrada"), lblTpEntrada);
    txtCodResp = novaCaixa(fra, QStringLiteral("txtCodResp"), 5);
    poeCampo(g, 2, 0, QStringLiteral("Responsável"), txtCodResp);
    cboResponsavel = new ComboNome(fra);
    cboResponsavel->setObjectName(QStringLiteral("cboResponsavel"));
    g->addWidget(cboResponsavel, 2, 2);
    parResp_ = new ParCodigoNome(txtCodResp, cboResponsavel,
                                 {QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_CODE"), QStringLiteral("RESPO_NOME"), QStringLiteral("RESPO_ID")});
    auto* fraLista = new QGroupBox(QStringLiteral("Relação"), this);
    auto* vl = new QVBoxLayout(fraLista);
    LvwImg = new QTreeWidget(fraLista);
    LvwImg->setObjectName(QStringLiteral("LvwImg"));
    LvwImg->setRootIsDecorated(false);
    LvwImg->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("NUMERO"), QStringLiteral("TIPO"), QStringLiteral("ARMADOR"),
                             QStringLiteral("N.ESTIMATIVA"), QStringLiteral("ID_EST"), QStringLiteral("ID_DEP")});
    // The ids travel with the row as text, and imprime() reads the estimate and depot ids back
    // from it; the columns are therefore hidden and not left out.
    for (int c : {kId, kIdEstimativa, kIdDeposito})
        LvwImg->setColumnHidden(c, true);
    LvwImg->setColumnWidth(kNumero, 87);
    LvwImg->setColumnWidth(kTipo, 53);
    LvwImg->setColumnWidth(kArmador, 153);
    LvwImg->setColumnWidth(kNumeroEstimativa, 147);
    vl->addWidget(LvwImg);
    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdRelacionar = novoBotao(fraBotoes, QStringLiteral("cmdRelacionar"), QStringLiteral("&Relacionar"));
    // Disabled until the first accepted look-up. Nothing disables it again after that, which is
    // why relaciona() tests crunId_ for itself.
    cmdRelacionar->setEnabled(false);
    cmdVisualizar = novoBotao(fraBotoes, QStringLiteral("cmdVisualizar"), QStringLiteral("&Impressão"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFechar = novoBotao(fraBotoes, QStringLiteral("cmdFechar"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdRelacionar, cmdVisualizar, cmdLimpar, cmdFechar})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(fraLista);
    v->addWidget(fraBotoes);
    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdRelacionar, &QPushButton::clicked, this, [this] { relaciona(); });
    connect(cmdVisualizar, &QPushButton::clicked, this, [this] { imprime(); });
    // This is the one place that empties the list. limpaUnidade() also runs between containers and
    // must leave the rows alone.
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LvwImg->clear();
        crunId_ = 0;
        limpaUnidade();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// Clears what is shown of the unit and its type code, but no ids. Each caller sets crunId_ to zero
// beforehand; otherwise relaciona() would still accept a unit that is no longer on the screen.
void frmImpEstimaLote::limpaUnidade()
{
    txtCntr->clear();
    for (QLabel* l : {lblTpCntr, lblArmador, lblTpEntrada})
        l->clear();
    tipo_.clear();
}

void frmImpEstimaLote::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = txtCntr->text().remove(QLatin1Char('\'')).trimmed();
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // The check digit is compared only for a full 11 characters. For ABCD123456 the number test
    // gets 123456 and no digit is compared.
    const QString falha = !ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)) ? QStringLiteral("Número errado !")
                          : numero.size() == 11 && numero.right(1) != QString::number(DigitoCntr(numero)) ? QStringLiteral("Digito errado !")
                                                                                                           : QString();
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const std::optional<dados::VisitaImpressao> v = dados::visitaParaImpressao(c, numero);
        if (!v) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem Autorizacao de Reparo de Estrutura !"));
            // With the ids at zero, relaciona() cannot list the unit of an earlier look-up under
            // this number.
            crunId_ = esmtId_ = 0;
            limpaUnidade();
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
        cmdRelacionar->setEnabled(true);
        crunId_ = v->crunId;
        depotId_ = v->depotId;
        lblTpEntrada->setText(v->dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblArmador->setText(v->armCode + QStringLiteral(" - ") + v->armNome);
        lblTpCntr->setText(v->typeCode + QStringLiteral(" - ") + v->typeDesc);
        tipo_ = v->typeCode;
        const QList<dados::RevisaoImpressao> rs = dados::revisoesImpressao(c, v->crunId);
        // A visit without revisions gets estimate id 0 and an empty code. Whether the unit may be
        // listed is decided by the item count below, not by this id.
        esmtId_ = rs.isEmpty() ? 0 : rs.first().esmtId;
        codigoEstimativa_ = rs.isEmpty() ? QString() : rs.first().codigo;
        // The labels are filled and the button is enabled by now, so a unit without damage lines
        // has to be taken back: crunId_ at zero is what makes relaciona() refuse it.
        if (dados::QtdItensEstimativa(c, v->crunId) == 0) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container sem Itens de Avarias !"));
            crunId_ = esmtId_ = 0;
            limpaUnidade();
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmImpEstimaLote::relaciona()
{
    if (crunId_ == 0) {
        aviso(QStringLiteral("Por favor informar o Numero do Container !"));
        return;
    }
    // Duplicates are found by the number as text, not by the visit id. The row already listed
    // stays as it was and the new look-up is dropped.
    for (int i = 0; i < LvwImg->topLevelItemCount(); ++i) {
        if (LvwImg->topLevelItem(i)->text(kNumero) == txtCntr->text()) {
            aviso(QStringLiteral("Numero do Container ja Relacionado "));
            crunId_ = 0;
            limpaUnidade();
            return;
        }
    }
    // Building the item with the tree as its parent appends it and gives the tree ownership, so
    // LvwImg->clear() deletes it.
    auto* item = new QTreeWidgetItem(LvwImg);
    item->setText(kId, QString::number(crunId_));
    item->setText(kNumero, txtCntr->text());
    item->setText(kTipo, tipo_);
    item->setText(kArmador, lblArmador->text());
    item->setText(kNumeroEstimativa, codigoEstimativa_);
    item->setText(kIdEstimativa, QString::number(esmtId_));
    item->setText(kIdDeposito, QString::number(depotId_));
    // The row now holds the ids. Zeroing them makes a second click ask for a container number,
    // with no second row added.
    crunId_ = esmtId_ = depotId_ = 0;
    limpaUnidade();
}

// Rows are printed in list order and stay in the list afterwards. The try surrounds the whole
// loop, so a failure ends the run: the rows before it have gone through executa() and those after
// it are not printed.
void frmImpEstimaLote::imprime()
{
    Ampulheta ampulheta;
    try {
        // Read once, so one payer applies to the whole run. Without a choice the rows are neither
        // filtered nor skipped.
        std::optional<qint64> pagador;
        if (parResp_->temEscolha())
            pagador = parResp_->id().toLongLong();
        for (int i = 0; i < LvwImg->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = LvwImg->topLevelItem(i);
            const qint64 esmtId = item->text(kIdEstimativa).toLongLong();
            // An estimate without a line of the chosen party has nothing to print for it.
            if (pagador && !dados::estimativaTemLinhaDoPagador(banco(), esmtId, item->text(kNumero), *pagador))
                continue;
            report::ControleRelatorio& r = report::CSTRELATORIO();
            // The reset belongs inside the loop. preparaRelatorioEstimativa() returns early when a
            // depot has no row, and the previous container's header would otherwise stay on this
            // report.
            r.reinicia();
            r.defineDestino(report::ControleRelatorio::Destino::Impressora);
            // No window title and no third-party flags are given, so the report has no estimate
            // heading or bank block, and it takes the lines of all responsible parties unless a
            // payer was chosen.
            preparaRelatorioEstimativa(r, {.esmtId = esmtId, .depotId = item->text(kIdDeposito).toLongLong(), .pagador = pagador});
            r.executa(window());
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e, QStringLiteral("Titulo !"));
    }
}

}  // namespace qv
