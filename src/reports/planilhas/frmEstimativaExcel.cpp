/*
 * Screen that gathers the filter for the estimate workbook and starts its run. There are two
 * modes: by container, where leaving the number box validates the number and looks up its visit,
 * type and line, and by period, where the user picks the line and two dates. The lookup leaves its
 * result in visita_, the type label and the line pair; gera checks that the chosen mode has what
 * it needs, and geraPlanilha turns the controls into a filter, runs the export and opens the file.
 * Failures of the database or the export are shown as messages and leave the screen open.
 */
#include "reports/planilhas/frmEstimativaExcel.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "platform/report/ControleRelatorio.h"
#include "reports/dados/PlanilhasEstimativa.h"
#include "reports/frame/Filtros.h"
#include "reports/planilhas/PlanilhaEstimativa.h"
#include "reports/stock/ControlesQuadro.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

using namespace quadro;

frmEstimativaExcel::frmEstimativaExcel(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmEstimativaExcel"));
    setWindowTitle(QStringLiteral("Relatorio de Estimativa Excel"));

    auto* principal = new QVBoxLayout(this);
    auto* fraRelatorio = new QGroupBox(QStringLiteral("Relatório"), this);
    auto* g = new QGridLayout(fraRelatorio);
    optCntr = new QRadioButton(QStringLiteral("Por container"), this);
    optCntr->setObjectName(QStringLiteral("optCntr"));
    optPeriodo = new QRadioButton(QStringLiteral("Por periodo"), this);
    optPeriodo->setObjectName(QStringLiteral("optPeriodo"));
    // Neither mode is chosen when the screen opens, and Limpar unchooses both: the pair is kept by hand.
    optCntr->setAutoExclusive(false);
    optPeriodo->setAutoExclusive(false);
    // As wide as their captions: a button stretched by its column would answer a click only on the
    // caption's part of it.
    for (QRadioButton* o : {optCntr, optPeriodo})
        o->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    txtCntr = caixa(this, "txtCntr", 120);
    lblTpCntr = new QLabel(this);
    lblTpCntr->setObjectName(QStringLiteral("lblTpCntr"));
    txtCodCliente = caixa(this, "txtCodCliente");
    cboCliente = combo<ComboNome>(this, "cboCliente", QStringLiteral("Armador"), 260);
    dtpEnt01 = campoData(this, "dtpEnt01");
    dtpEnt02 = campoData(this, "dtpEnt02");
    txtTpCntr = caixa(this, "txtTpCntr");
    cboTpCntr = combo<ComboNome>(this, "cboTpCntr", QStringLiteral("Tipo "), 260);
    txtDepot = caixa(this, "txtDepot");
    cboDepot = combo<ComboNome>(this, "cboDepot", QStringLiteral("Deposito"), 260);
    txtCodResp = caixa(this, "txtCodResp");
    cboResponsavel = combo<ComboNome>(this, "cboResponsavel", QStringLiteral("Responsável"), 260);

    // Current grid row; the last widget of a row carries the l++, so reordering the widgets within
    // a row means moving the increment too.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Tipo do Filtro"), this), l, 0);
    g->addWidget(optCntr, l, 1);
    g->addWidget(optPeriodo, l++, 2);
    g->addWidget(rotulo(this, QStringLiteral("Container Nº"), txtCntr), l, 0);
    g->addWidget(txtCntr, l, 1);
    {
        // The container's type, shown with its caption beside it.
        auto* tipo = new QHBoxLayout;
        auto* legenda = new QLabel(QStringLiteral("Tipo"), this);
        legenda->setObjectName(QStringLiteral("lblTipo"));
        legenda->setBuddy(lblTpCntr);
        lblTpCntr->setAccessibleDescription(QStringLiteral("Tipo"));
        tipo->addWidget(legenda);
        tipo->addWidget(lblTpCntr, 1);
        g->addLayout(tipo, l++, 2);
    }
    g->addWidget(rotulo(this, QStringLiteral("Armador"), txtCodCliente), l, 0);
    g->addWidget(txtCodCliente, l, 1);
    g->addWidget(cboCliente, l++, 2);
    g->addWidget(rotulo(this, QStringLiteral("Data Inicial"), dtpEnt01), l, 0);
    g->addWidget(dtpEnt01, l++, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data Final"), dtpEnt02), l, 0);
    g->addWidget(dtpEnt02, l++, 1);
    g->addWidget(rotulo(this, QStringLiteral("Tipo "), txtTpCntr), l, 0);
    g->addWidget(txtTpCntr, l, 1);
    g->addWidget(cboTpCntr, l++, 2);
    g->addWidget(rotulo(this, QStringLiteral("Deposito"), txtDepot), l, 0);
    g->addWidget(txtDepot, l, 1);
    g->addWidget(cboDepot, l++, 2);
    g->addWidget(rotulo(this, QStringLiteral("Responsável"), txtCodResp), l, 0);
    g->addWidget(txtCodResp, l, 1);
    g->addWidget(cboResponsavel, l++, 2);
    principal->addWidget(fraRelatorio);

    auto* fraBotoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdGerar = botao(this, "cmdGerar", QStringLiteral("&Gerar"));
    cmdLimpar = botao(this, "cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao(this, "cmdSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdGerar, cmdLimpar, cmdSair})
        lb->addWidget(b);
    principal->addWidget(fraBotoes);

    // Tab order, linked pair by pair: each control is placed after the one before it in this
    // array, so a new control must be inserted at its place here.
    QWidget* ordem[] = {optCntr, optPeriodo, txtCntr, txtCodCliente, cboCliente, dtpEnt01, dtpEnt02, txtTpCntr, cboTpCntr,
                        txtDepot, cboDepot, txtCodResp, cboResponsavel, cmdGerar, cmdLimpar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Each pair ties a code box to a name list over one table; the strings give the table, then
    // its code, name and id columns.
    armador_ = new ParCodigoNome(txtCodCliente, cboCliente,
                                 {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID")});
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID")});
    responsavel_ = new ParCodigoNome(txtCodResp, cboResponsavel,
                                     {QStringLiteral("REPARO_RESPONSE"), QStringLiteral("RESPO_CODE"), QStringLiteral("RESPO_NOME"),
                                      QStringLiteral("RESPO_ID")});
    // Until the first drop-down the party list offers the owner and the lessor, both id 0 and without a
    // code; nothing is chosen.
    cboResponsavel->addItem(QStringLiteral("PROPRIETARIO"), 0);
    cboResponsavel->addItem(QStringLiteral("LESSOR"), 0);
    // Adding the first item to an empty combo box can make it current, so the selection is taken
    // back after both are in.
    cboResponsavel->setCurrentIndex(-1);
    txtCodResp->clear();

    // Uses clicked, which only a user action emits, so the setChecked calls here and in limpa do
    // not start a mode change. Without auto-exclusion a click on the button already chosen would
    // uncheck it; setting it to true again keeps the mode. The container box is emptied and
    // locked, and the line is cleared for the user to choose.
    connect(optPeriodo, &QRadioButton::clicked, this, [this] {
        optCntr->setChecked(false);
        optPeriodo->setChecked(true);
        dtpEnt01->setEnabled(true);
        dtpEnt02->setEnabled(true);
        txtCntr->clear();
        txtCntr->setEnabled(false);
        lblTpCntr->clear();
        armador_->limpa();
        cboCliente->clear();
    });
    // The mirror of the period mode: the dates are locked, the number box opens empty, and the
    // line is cleared because the container lookup will fill it.
    connect(optCntr, &QRadioButton::clicked, this, [this] {
        optPeriodo->setChecked(false);
        optCntr->setChecked(true);
        dtpEnt01->setEnabled(false);
        dtpEnt02->setEnabled(false);
        txtCntr->setEnabled(true);
        txtCntr->clear();
        armador_->limpa();
        cboCliente->clear();
    });
    // The lookup hangs on the box losing focus, and receives the widget that takes the focus next.
    aoPerderFoco(txtCntr, [this](QWidget* novo) { procuraContainer(novo); });
    connect(cmdGerar, &QPushButton::clicked, this, &frmEstimativaExcel::gera);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmEstimativaExcel::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // Keys go through the screen's conventions (Enter moves on, capitals) but Esc does not close it.
    semEscFecha(this);
    acimaDoCentro(this);

    const QDateTime agora = QDateTime::currentDateTime();
    // Opens on the range from yesterday to today, whereas limpa sets both dates to today.
    dtpEnt01->setDate(agora.date().addDays(-1));
    dtpEnt02->setDate(agora.date());
    // A database failure while loading the depots is shown and the screen still opens, with the
    // other controls already in place.
    try {
        CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), {}, QStringLiteral("DEPOT_NOME"));
        escolheDepositoDaSessao(cboDepot);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmEstimativaExcel::procuraContainer(QWidget* novoFoco)
{
    // An empty box is not an error, and someone heading for the exit button must not be held back
    // by an incomplete number.
    if (txtCntr->text().isEmpty() || novoFoco == cmdSair)
        return;
    txtCntr->setText(txtCntr->text().toUpper());
    const QString n = txtCntr->text();
    Ampulheta ampulheta;
    // Common way out of a failed check: the wait cursor is restored before the message box
    // appears, then the focus returns to the number so that it can be corrected.
    const auto recusa = [&](const QString& msg) {
        ampulheta.restaura();
        aviso(msg);
        txtCntr->setFocus();
    };
    // The first four characters are checked as the prefix and the next seven as the number. These
    // slices ignore anything from the twelfth character on, which is why the length is tested
    // separately afterwards.
    if (!ValidaPrefixoCntr(n.left(4)) || !ValidaNumeroCntr(n.mid(4, 7)))
        return recusa(QStringLiteral("Número errado !"));
    if (n.size() != 11)
        return recusa(QStringLiteral("Numero errado !"));
    // Prefix HLCU takes its check digit from a different routine than the other prefixes. Either
    // result is compared as text with the eleventh character.
    const QString digito = n.left(4) == QStringLiteral("HLCU") ? DigitoCntrTabela(n) : QString::number(DigitoCntr(n));
    if (n.mid(10, 1) != digito)
        return recusa(QStringLiteral("Digito errado !"));
    try {
        const auto v = dados::visitaPlanilhaEstimativa(banco(), n);
        if (!v) {
            // Forgets the visit of an earlier lookup, so gera cannot run with it after this number
            // was not found.
            visita_ = 0;
            return recusa(QStringLiteral("Container não Localizado !"));
        }
        // What container mode needs later: the visit for the filter, the label text that gera
        // tests, and the line, which is chosen here from the visit rather than by the user.
        visita_ = v->crunId;
        lblTpCntr->setText(v->tipoCodigo + QStringLiteral(" - ") + v->tipoNome);
        armador_->mostraCodigo(v->armadorCodigo);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Checks the choices in order, and a check that fails returns before the buttons are touched.
void frmEstimativaExcel::gera()
{
    if (!optCntr->isChecked() && !optPeriodo->isChecked()) {
        aviso(QStringLiteral("Por favor selecionar o Tipo de Filtro !"));
        return;
    }
    // Only period mode asks for the line, since in container mode the lookup has chosen it.
    if (optPeriodo->isChecked() && !armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecionar o Cliente !"));
        txtCodCliente->setFocus();
        return;
    }
    if (optCntr->isChecked()) {
        // The label is filled by a successful lookup, so an empty one means that no container has
        // been found yet.
        if (lblTpCntr->text().isEmpty()) {
            aviso(QStringLiteral("Por favor informar o Numero do Container !"));
            txtCntr->setFocus();
            return;
        }
        // visita_ goes back to 0 after a run, so another run in container mode needs a new lookup
        // first.
        if (visita_ <= 0)
            return;
    }
    // Generate and exit stay disabled during the run. geraPlanilha turns a std::exception into a
    // message instead of passing it on, so they are enabled again after a failed run too.
    cmdGerar->setEnabled(false);
    cmdSair->setEnabled(false);
    geraPlanilha();
    visita_ = 0;
    cmdGerar->setEnabled(true);
    cmdSair->setEnabled(true);
}

void frmEstimativaExcel::geraPlanilha()
{
    Ampulheta ampulheta;
    try {
        dados::FiltroPlanilhaEstimativa f;
        f.armId = armador_->id().toLongLong();
        // The filter carries either the visit or the period, never both; the fields of the other
        // mode keep their defaults.
        if (optCntr->isChecked()) {
            f.crunId = visita_;
        } else {
            f.inicio = dtpEnt01->date();
            f.fim = dtpEnt02->date();
        }
        // Party, depot and type narrow the result in both modes, and gera does not require them.
        f.respoId = idDe(responsavel_->id());
        f.depotId = idDe(deposito_->id());
        f.typeId = idDe(tipo_->id());
        // The name shown in the line's list goes into the workbook as its addressee, so it is the
        // displayed text, not the id, that appears there.
        const auto r = geraPlanilhaEstimativa(banco(), f, cboCliente->currentText(), QDateTime::currentDateTime());
        ampulheta.restaura();
        // An empty file name means that no estimate matched; this is a normal result, told apart
        // from a failure, which arrives as an exception.
        if (r.arquivo.isEmpty()) {
            informacao(QStringLiteral("Não existem estimativas cadastradas para este Cliente neste período !!"));
            return;
        }
        // Only a whole, saved workbook reaches the spreadsheet program.
        if (report::ganchos().abreArquivo)
            report::ganchos().abreArquivo(r.arquivo);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativaExcel::limpa()
{
    // Setting the buttons from code does not emit clicked, so neither mode's handler runs and the
    // enabled state of the number and date boxes stays as it was.
    optCntr->setChecked(false);
    optPeriodo->setChecked(false);
    txtCntr->clear();
    lblTpCntr->clear();
    armador_->limpa();
    cboCliente->clear();
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDate(agora.date());
    dtpEnt02->setDate(agora.date());
    deposito_->limpa();
    cboDepot->clear();
}

}  // namespace qv
