/*
 * Shows the approval data of a unit's validated estimate and takes that approval back once the
 * user confirms. A unit picked in cboContainer leads to mostra(), which fills the labels and the
 * two approval frames and keeps the estimate's id in esmtId_. cancela() works from that id and
 * from the visit id behind the combo's current item, so the look-up has to come first. limpa()
 * puts esmtId_ back to 0, after which cancela() refuses until another estimate is shown.
 */
#include "repair/frmCancAprovacao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/FormatosEstimativa.h"
#include "repair/TelaOficina.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "repair/dados/EstimativaTela.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmCancAprovacao::frmCancAprovacao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCancAprovacao"));
    setWindowTitle(QStringLiteral("Cancelar Aprovação de Estimativa"));
    // The widget pointers have no value until monta() assigns them, so it has to run before the
    // focus is set.
    monta();
    cboContainer->setFocus(Qt::OtherFocusReason);
}

void frmCancAprovacao::monta()
{
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    cboContainer = new QComboBox(fra);
    cboContainer->setObjectName(QStringLiteral("cboContainer"));
    cboContainer->setEditable(true);
    // Typed text must not become an item: such an item would carry no visit id for mostra() and
    // cancela() to read through currentData().
    cboContainer->setInsertPolicy(QComboBox::NoInsert);
    // An editable QComboBox makes its own completer. Without one, the text stays exactly as typed
    // and is not completed to a listed unit.
    cboContainer->setCompleter(nullptr);
    alvoF4(cboContainer);
    poeCampo(g, 0, 0, QStringLiteral("Container"), cboContainer);
    lblDtEntrada = rotulo(fra, QStringLiteral("lblDtEntrada"));
    poeCampo(g, 0, 2, QStringLiteral("Dt. Entrada"), lblDtEntrada);
    lblCodEstimativa = rotulo(fra, QStringLiteral("lblCodEstimativa"));
    poeCampo(g, 1, 0, QStringLiteral("Cod. Estimat."), lblCodEstimativa);
    lblRevisao = rotulo(fra, QStringLiteral("lblRevisao"));
    poeCampo(g, 1, 2, QStringLiteral("Revisão"), lblRevisao);
    lblDtOriginal = rotulo(fra, QStringLiteral("lblDtOriginal"));
    poeCampo(g, 2, 0, QStringLiteral("Dt. Estimativa"), lblDtOriginal);
    lblReferencia = rotulo(fra, QStringLiteral("lblReferencia"));
    poeCampo(g, 2, 2, QStringLiteral("Referência"), lblReferencia);
    lblPreparado = rotulo(fra, QStringLiteral("lblPreparado"));
    poeCampo(g, 3, 0, QStringLiteral("Preparada por"), lblPreparado);
    lblDtEnviado = rotulo(fra, QStringLiteral("lblDtEnviado"));
    poeCampo(g, 3, 2, QStringLiteral("Dt. Validada"), lblDtEnviado);

    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    const QString titulos[2] = {QStringLiteral("Autorização Proprietário"), QStringLiteral("Autorização Lessee (Cliente Sec.)")};
    for (int i = 0; i < 2; ++i) {
        // The index goes into the object names, as in "txtDocAprov(0)" and "txtDocAprov(1)". Index
        // 0 is the owner's side and 1 the lessee's, the same order mostra() and limpa() use.
        const QString s = QStringLiteral("(%1)").arg(i);
        fraAprov[i] = new QGroupBox(titulos[i], this);
        fraAprov[i]->setObjectName(QStringLiteral("fraAprov") + s);
        auto* ga = new QGridLayout(fraAprov[i]);
        rozDtAprovacao[i] = oficina::mascarada(fraAprov[i], QStringLiteral("rozDtAprovacao") + s, QStringLiteral("##/##/####"));
        poeCampo(ga, 0, 0, QStringLiteral("Dt. Aprov."), rozDtAprovacao[i]);
        txtDocAprov[i] = novaCaixa(fraAprov[i], QStringLiteral("txtDocAprov") + s);
        poeCampo(ga, 0, 2, QStringLiteral("Doc. Aprov."), txtDocAprov[i]);
        txtAprovPor[i] = novaCaixa(fraAprov[i], QStringLiteral("txtAprovPor") + s);
        poeCampo(ga, 1, 0, QStringLiteral("Aprov. por"), txtAprovPor[i]);
        txtVlrAprov[i] = novaCaixa(fraAprov[i], QStringLiteral("txtVlrAprov") + s);
        poeCampo(ga, 1, 2, QStringLiteral("Vlr. Aprov."), txtVlrAprov[i]);
        v->addWidget(fraAprov[i]);
    }
    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdCancelar = novoBotao(fraBotoes, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdLimpar, cmdCancelar, cmdSair})
        hb->addWidget(b);
    v->addWidget(fraBotoes);

    // Leaving the box lists the yard's units with a validated estimate; one found is shown at once.
    auto* procura = new ProcuraVisitaEstimativa(cboContainer, dados::unidadesComRevisaoValidada);
    procura->defineOpcoes({.abre = OpcoesProcuraVisita::Lista::SoVarias, .copiaTexto = true, .copiaSoComTexto = true, .tiraApostrofos = true});
    connect(procura, &ProcuraVisitaEstimativa::escolhida, this, [this] { mostra(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cancela(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// Reads the approval by the visit id stored in the current item, not by the text in the box. The
// labels, the frames' titles and the state of cmdCancelar are all set from that one reading.
void frmCancAprovacao::mostra()
{
    // Index -1 means that no listed unit is selected; currentData() would then convert to visit id
    // 0.
    if (cboContainer->currentIndex() < 0)
        return;
    Ampulheta ampulheta;
    try {
        const std::optional<dados::AprovacaoMostrada> a =
            dados::aprovacaoDaVisita(banco(), cboContainer->currentData().toLongLong());
        if (a) {
            const QString dh = QStringLiteral("dd/MM/yyyy HH:mm");
            lblRevisao->setText(QString::number(a->revisao));
            lblDtEntrada->setText(a->dataIn.toString(dh));
            lblCodEstimativa->setText(a->codigo);
            // From here on cancela() has an estimate to work on; with 0 it only shows its message.
            esmtId_ = a->esmtId;
            lblReferencia->setText(a->referencia);
            lblDtOriginal->setText(a->dtOriginal.toString(dh));
            lblPreparado->setText(a->usuaNome);
            lblDtEnviado->setText(a->dtEnviado.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            txtAprovPor[0]->setText(a->aprovPor);
            // There is something to take back only when an approval date is stored. This first
            // answer holds for units that are not a leasing company's.
            cmdCancelar->setEnabled(a->dtAprovado.isValid());
            if (a->dtAprovado.isValid())
                rozDtAprovacao[0]->setText(a->dtAprovado.toString(QStringLiteral("dd/MM/yyyy")));
            const bool leasing = a->armType == QLatin1String("L");
            // For a leasing company's unit the lessee's approval alone decides.
            if (leasing) {
                // Replaces the answer given above, so it has to stay after it. With dtAprovado set
                // and dtAprovLessee null, the button is first enabled and then disabled here.
                cmdCancelar->setEnabled(a->dtAprovLessee.isValid());
                if (a->dtAprovLessee.isValid())
                    rozDtAprovacao[1]->setText(a->dtAprovLessee.toString(QStringLiteral("dd/MM/yyyy")));
            }
            txtDocAprov[0]->setText(a->docAprov);
            txtAprovPor[1]->setText(a->aprovPorLessee);
            txtDocAprov[1]->setText(a->docAprovLessee);
            txtVlrAprov[0]->setText(est::valor(a->vlrAprov));
            txtVlrAprov[1]->setText(est::valor(a->vlrAprovLessee));
            fraAprov[0]->setTitle(leasing ? QStringLiteral("Autorização da Leasing") : QStringLiteral("Autorização do Armador"));
            fraAprov[1]->setTitle(leasing ? QStringLiteral("Autorização do Leesse") : QStringLiteral(" "));
            // The lessee's frame has a meaning only for a leasing company's unit. The values are
            // written into its boxes all the same, hidden or not.
            fraAprov[1]->setVisible(leasing);
        }
        // One opening of the screen handles one unit.
        cboContainer->setEnabled(false);
    } catch (const std::exception& e) {
        // ampulheta is still in scope here, so the cursor is restored by hand before the message
        // waits for the user.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Serves both the clear button and the end of a cancellation.
void frmCancAprovacao::limpa()
{
    cboContainer->clear();
    cboContainer->clearEditText();
    for (QLabel* l : {lblDtEntrada, lblCodEstimativa, lblRevisao, lblDtOriginal, lblReferencia, lblPreparado, lblDtEnviado})
        l->clear();
    for (int i = 0; i < 2; ++i) {
        oficina::esvazia(rozDtAprovacao[i]);
        txtDocAprov[i]->clear();
        txtAprovPor[i]->clear();
        txtVlrAprov[i]->clear();
    }
    // mostra() hides this frame for a unit that is not a leasing company's, so it is shown again
    // to give back the layout monta() built.
    fraAprov[1]->setVisible(true);
    esmtId_ = 0;
}

void frmCancAprovacao::cancela()
{
    if (esmtId_ <= 0) {
        aviso(QStringLiteral("Por favor o numero do Container !"));
        return;
    }
    if (!pergunta(QStringLiteral("Confirma cancelamento da aprovação da estimativa ? ")))
        return;
    // Both ids are copied before the chain starts, because its closing step, limpa(), empties the
    // combo and zeroes esmtId_. The lambdas hold these locals by reference, so they have to live
    // until executa() returns.
    const qint64 esmtId = esmtId_;
    const qint64 crunId = cboContainer->currentData().toLongLong();
    // Works on a copy, so the text in the box stays as it is: "ABCD 123456-7" is passed on as
    // "ABCD1234567".
    QString documento = cboContainer->currentText();
    documento.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    Gravacao(this)
        .falhaSoDescricao(QStringLiteral("Quorvel"))
        .grava([&](db::Connection& c) { dados::cancelaAprovacaoEstimativa(c, esmtId, crunId, documento, sessao().UsuarioLogin); })
        .depois([&] { limpa(); })
        .executa();
}

}  // namespace qv
