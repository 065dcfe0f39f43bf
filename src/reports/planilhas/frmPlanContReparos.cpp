/*
 * Builds the screen that gathers the filters for the repair-confirmation sheet and produces it.
 * The constructor joins code boxes and name lists into pairs and sets up three groups of radio
 * buttons whose exclusivity is handled by hand. On Gerar, the required choices are checked first,
 * then filtro turns the controls into one selection structure, the visits are read with it, and
 * the sheet is written from them. The repair-date checkbox changes that path: the period fields
 * are locked and the visit query is skipped. Limpar puts fields back for another run.
 */
#include "reports/planilhas/frmPlanContReparos.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "platform/report/ControleRelatorio.h"
#include "reports/frame/Filtros.h"
#include "reports/planilhas/ConfirmacaoReparos.h"
#include "reports/stock/ControlesQuadro.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

using namespace quadro;

namespace {

// Makes a named radio button that can stand unchecked. The caller must also pass it to exclusivos,
// because with the automatic exclusivity off nothing else clears its neighbours.
QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* o = new QRadioButton(texto, pai);
    o->setObjectName(QLatin1String(nome));
    o->setAutoExclusive(false);   // each group starts with no choice and Limpar unchooses some of it
    // As wide as its caption: a button stretched by its row would answer a click only on the caption's
    // part of it.
    o->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return o;
}

// Keeps one choice per group by hand (the buttons are not auto-exclusive).
void exclusivos(std::initializer_list<QRadioButton*> grupo)
{
    // The list is copied because the handlers outlive this call, while the array behind an
    // initializer_list does not. Capturing grupo itself would leave them reading dead memory at
    // the first click.
    const QList<QRadioButton*> lista(grupo);
    for (QRadioButton* o : lista)
        QObject::connect(o, &QRadioButton::clicked, o, [o, lista] {
            // The clicked button is set as well as the others cleared. Without auto-exclusivity, a
            // click on a checked button unchecks it, so a second click on "Ambos" turns it off and
            // this loop turns it on again. setChecked emits no clicked signal, so the handlers do
            // not call one another.
            for (QRadioButton* outro : lista)
                outro->setChecked(outro == o);
        });
}

}  // namespace

// The order matters: the controls must exist before they are laid out, grouped and handed to the
// pairs, which take the pointers as they are at that moment.
frmPlanContReparos::frmPlanContReparos(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmPlanContReparos"));
    setWindowTitle(QStringLiteral("Planilha - Controle de Estrutura (Reparados ou Vistoriados)"));

    auto* principal = new QVBoxLayout(this);
    auto* fraDados = new QGroupBox(QStringLiteral("Dados do Relatório"), this);
    auto* g = new QGridLayout(fraDados);
    txtCodCliente = caixa(this, "txtCodCliente");
    cboCliente = combo<ComboNome>(this, "cboCliente", QStringLiteral("Armador"), 260);
    txtCodOfic = caixa(this, "txtCodOfic");
    cboOfic = combo<ComboNome>(this, "cboOfic", QStringLiteral("Oficina"), 260);
    txtTpCntr = caixa(this, "txtTpCntr");
    cboTpCntr = combo<ComboNome>(this, "cboTpCntr", QStringLiteral("Tipo de Container"), 260);
    txtCodCarga = caixa(this, "txtCodCarga");
    cboTipoCarga = combo<ComboNome>(this, "cboTipoCarga", QStringLiteral("Tipo Carga"), 260);
    txtDepot = caixa(this, "txtDepot");
    cboDepot = combo<ComboNome>(this, "cboDepot", QStringLiteral("Deposito"), 260);
    cboTamanho = new QComboBox(this);
    cboTamanho->setObjectName(QStringLiteral("cboTamanho"));
    cboTamanho->addItems({QString(), QStringLiteral("20"), QStringLiteral("40")});
    // Adding items to an empty combo box selects the first one, so the index is set back to -1 to
    // start with nothing chosen. The blank first item lets the user return to no size after
    // picking 20 or 40.
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont = new QComboBox(this);
    cboTipoCont->setObjectName(QStringLiteral("cboTipoCont"));
    cboTipoCont->addItems({QStringLiteral("TODOS"), QStringLiteral("REEFER"), QStringLiteral("DRY"), QStringLiteral("GENSET")});
    cboTipoCont->setCurrentIndex(-1);
    dtpDtInicial = campoData(this, "dtpDtInicial");
    dtpDtFinal = campoData(this, "dtpDtFinal");
    chkSoOficina = new QCheckBox(QStringLiteral("Somente Dt.Reparo"), this);
    chkSoOficina->setObjectName(QStringLiteral("chkSoOficina"));

    // Counts the grid rows. It moves on with the last widget of a row, so the five code and name
    // pairs take rows 0 to 4, and the size and container kind take 5 and 6.
    int l = 0;
    const auto par = [&](const QString& texto, QLineEdit* cx, QWidget* cb) {
        g->addWidget(rotulo(this, texto, cx), l, 0);
        g->addWidget(cx, l, 1);
        g->addWidget(cb, l++, 2);
    };
    par(QStringLiteral("Armador"), txtCodCliente, cboCliente);
    par(QStringLiteral("Oficina"), txtCodOfic, cboOfic);
    par(QStringLiteral("Tipo de Container"), txtTpCntr, cboTpCntr);
    par(QStringLiteral("Tipo Carga"), txtCodCarga, cboTipoCarga);
    par(QStringLiteral("Deposito"), txtDepot, cboDepot);
    g->addWidget(rotulo(this, QStringLiteral("Tamanho"), cboTamanho), l, 0);
    g->addWidget(cboTamanho, l++, 1);
    g->addWidget(rotulo(this, QStringLiteral("Tipo Cont."), cboTipoCont), l, 0);
    g->addWidget(cboTipoCont, l++, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data Inicial"), dtpDtInicial), l, 0);
    g->addWidget(dtpDtInicial, l++, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data Final"), dtpDtFinal), l, 0);
    // The counter stays put here so that the checkbox goes on the same row, 8, in the third
    // column. The next line moves on to row 9, which the two option boxes share.
    g->addWidget(dtpDtFinal, l, 1);
    g->addWidget(chkSoOficina, l++, 2);

    auto* fraTipo = new QGroupBox(QStringLiteral("Tipo"), this);
    auto* lt = new QHBoxLayout(fraTipo);
    optVist = opcao(this, "optVist", QStringLiteral("Vistoriados"));
    optRep = opcao(this, "optRep", QStringLiteral("Reparado"));
    lt->addWidget(optVist);
    lt->addWidget(optRep);
    lt->addStretch();
    auto* fraReparo = new QGroupBox(QStringLiteral("Tipo de Reparo"), this);
    auto* lr = new QHBoxLayout(fraReparo);
    optAmbos = opcao(this, "optAmbos", QStringLiteral("Ambos"));
    optLavacao = opcao(this, "optLavacao", QStringLiteral("Lavação"));
    optEstrutura = opcao(this, "optEstrutura", QStringLiteral("Estrutura"));
    for (QRadioButton* o : {optAmbos, optLavacao, optEstrutura})
        lr->addWidget(o);
    lr->addStretch();
    auto* fraForma = new QGroupBox(this);
    auto* lf = new QHBoxLayout(fraForma);
    optNormal = opcao(this, "optNormal", QStringLiteral("Normal"));
    optISO = opcao(this, "optISO", QStringLiteral("ISO Code"));
    lf->addWidget(optNormal);
    lf->addWidget(optISO);
    lf->addStretch();
    // One call per group keeps the groups independent: choosing "Estrutura" clears "Ambos" and
    // "Lavação" but leaves "Vistoriados" and "ISO Code" alone.
    exclusivos({optVist, optRep});
    exclusivos({optAmbos, optLavacao, optEstrutura});
    exclusivos({optNormal, optISO});
    g->addWidget(fraTipo, l, 0, 1, 2);
    g->addWidget(fraReparo, l++, 2);
    g->addWidget(fraForma, l++, 0, 1, 3);
    principal->addWidget(fraDados);

    auto* fraBotoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdGerar = botao(this, "cmdGerar", QStringLiteral("&Gerar"));
    cmdLimpar = botao(this, "cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao(this, "cmdFechar", QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdGerar, cmdLimpar, cmdFechar})
        lb->addWidget(b);
    principal->addWidget(fraBotoes);

    // Table, code column, name column, id column and row condition, in that order. The last one is
    // an SQL fragment, so its quoting and column names must fit the table named first.
    armador_ = new ParCodigoNome(txtCodCliente, cboCliente,
                                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                  QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")});
    oficina_ = new ParCodigoNome(txtCodOfic, cboOfic,
                                 {QStringLiteral("OFICINAS"), QStringLiteral("OFIC_CODE"), QStringLiteral("OFIC_NOME"), QStringLiteral("OFIC_ID"),
                                  QStringLiteral("OFIC_COMPLETED is null")});
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"),
                               QStringLiteral("TYPE_COMPLETED is null")});
    carga_ = new ParCodigoNome(txtCodCarga, cboTipoCarga,
                               {QStringLiteral("CARGAS"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"),
                                QStringLiteral("CARG_ATIVO='T' and CARG_COMPLETED is null")});
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                   QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null")});

    // Uses toggled, which also fires when code changes the box, so the date fields follow its
    // state however it was set. They are locked because gera does not use the period in this mode.
    connect(chkSoOficina, &QCheckBox::toggled, this, [this](bool marcado) {
        dtpDtInicial->setEnabled(!marcado);
        dtpDtFinal->setEnabled(!marcado);
    });
    connect(cmdGerar, &QPushButton::clicked, this, &frmPlanContReparos::gera);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmPlanContReparos::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    carregaDepositos(cboDepot);
    acimaDoCentro(this);
}

// Reads the controls as they stand and changes nothing. It does not check for missing choices;
// gera does that before calling it.
dados::FiltroConfirmacaoReparos frmPlanContReparos::filtro() const
{
    using P = dados::FiltroConfirmacaoReparos::Periodo;
    dados::FiltroConfirmacaoReparos f;
    f.armId = armador_->id().toLongLong();
    // "Estrutura" gives E and "Lavação" gives L; what is left gives A. That covers "Ambos" but
    // also a group with no choice, which is why gera refuses an empty group first.
    f.tipoReparo = optEstrutura->isChecked() ? QLatin1Char('E') : optLavacao->isChecked() ? QLatin1Char('L') : QLatin1Char('A');
    // The period kind is optional: with neither button chosen the result is Nenhum, although both
    // dates are still filled in below.
    f.periodo = optRep->isChecked() ? P::Reparados : optVist->isChecked() ? P::Vistoriados : P::Nenhum;
    f.inicio = dtpDtInicial->date();
    f.fim = dtpDtFinal->date();
    // The workshop, type, cargo and depot may be left out and go through idDe, unlike the line
    // above, which gera requires and which is converted directly.
    f.oficId = idDe(oficina_->id());
    f.typeId = idDe(tipo_->id());
    f.cargId = idDe(carga_->id());
    f.depotId = idDe(deposito_->id());
    f.tipoCont = cboTipoCont->currentText();
    // The size is set for the two known texts and otherwise keeps the structure's default: "40"
    // becomes the number 40, while a blank or unselected list assigns nothing.
    if (cboTamanho->currentText() == QStringLiteral("20") || cboTamanho->currentText() == QStringLiteral("40"))
        f.tamanho = cboTamanho->currentText().toInt();
    return f;
}

// Checks come first and return before the hourglass or the database is touched. The line, the
// repair type and the container code form are required; the other filters are not asked for.
void frmPlanContReparos::gera()
{
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        txtCodCliente->setFocus();
        return;
    }
    if (!optAmbos->isChecked() && !optLavacao->isChecked() && !optEstrutura->isChecked()) {
        aviso(QStringLiteral("Por favor informe o Tipo de Reparo !"));
        return;
    }
    if (!optNormal->isChecked() && !optISO->isChecked()) {
        aviso(QStringLiteral("Por favor informe o Tipo do Container !"));
        return;
    }
    // Declared outside the try block so that the catch branch can still restore the cursor before
    // it shows the failure.
    Ampulheta ampulheta;
    try {
        // Read once and used for both the query and the options, so the repair type that selects
        // the visits is also the one given to the sheet.
        const dados::FiltroConfirmacaoReparos f = filtro();
        OpcoesConfirmacaoReparos o;
        o.codigoArmador = txtCodCliente->text();
        o.tipoIso = optISO->isChecked();
        o.tipoReparo = f.tipoReparo;
        o.soDataReparo = chkSoOficina->isChecked();
        o.codigoDeposito = txtDepot->text();
        // The repair-date mode works on the template's own list: no selection is read for it.
        const QList<dados::VisitaConfirmacaoReparos> selecao =
            o.soDataReparo ? QList<dados::VisitaConfirmacaoReparos>{} : dados::visitasConfirmacaoReparos(banco(), f);
        const auto r = PlanilhaConfirmacaoReparos(banco(), selecao, o, QDateTime::currentDateTime());
        // Restored before the file is opened and the closing message appears, since that message
        // waits for the user.
        ampulheta.restaura();
        // Only a whole, saved workbook reaches the spreadsheet program.
        if (!r.arquivo.isEmpty() && report::ganchos().abreArquivo)
            report::ganchos().abreArquivo(r.arquivo);
        aviso(QStringLiteral("Processo Finalizado !"));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// The pairs are reset before their name lists are cleared, and the dates return to the current
// day.
void frmPlanContReparos::limpa()
{
    dtpDtInicial->setDate(QDate::currentDate());
    dtpDtFinal->setDate(QDate::currentDate());
    for (ParCodigoNome* p : {armador_, tipo_, carga_, deposito_, oficina_})
        p->limpa();
    for (ComboNome* c : {cboCliente, cboTpCntr, cboTipoCarga, cboDepot, cboOfic})
        c->clear();
    // Index -1 makes the current text empty again, so the next filtro call sets no size.
    cboTipoCont->setCurrentIndex(-1);
    cboTamanho->setCurrentIndex(-1);
    // Unchecking works because the buttons are not auto-exclusive; Qt would otherwise keep the
    // checked one of a group on. With "Normal" and "ISO Code" both off, gera asks for that choice
    // again before the next run.
    for (QRadioButton* o : {optISO, optNormal, optEstrutura, optAmbos})
        o->setChecked(false);
}

}  // namespace qv
