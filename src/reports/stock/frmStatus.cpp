/*
 * Shows how many units a depot holds, in grouped rows with a grand total. The constructor builds
 * the controls, hands the code boxes and combos to criaPares and keeps the three pairs it returns,
 * from which the filter ids are read. Data moves one way: atualiza() checks the deposit, queries
 * the database and passes the result to the total label and to modelo_, which feeds the grid. What
 * is shown therefore belongs to the last refresh that succeeded, even after a filter is changed,
 * until limpa() empties it.
 */
#include "reports/stock/frmStatus.h"

#include "reports/stock/ControlesQuadro.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "reports/frame/Filtros.h"
#include "common/GradeQuadro.h"
#include "reports/stock/ParDependente.h"
#include "reports/stock/dados/Estoque.h"
#include "shell/Formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using namespace quadro;

frmStatus::frmStatus(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("Status do Terminal pôr Tipo de Container"));
    // 200 twips below the top of the main window's client area, centred across it.
    setProperty("qvTopo", 13);
    setProperty("qvEsquerdaPelaTela", true);

    auto* principal = new QVBoxLayout(this);
    auto* fraTipos = new QGroupBox(QStringLiteral("Tipos NORMAL"), this);
    fraTipos->setObjectName(QStringLiteral("fraTipos"));
    auto* g = new QGridLayout(fraTipos);

    txtCodArm = caixa(this, "txtCodArm");
    cboArm = combo<ComboNome>(this, "cboArm", QStringLiteral("Armador"));
    txtCarga = caixa(this, "txtCarga");
    cboCarga = combo<ComboComRequisito>(this, "cboCarga", QStringLiteral("Carga"));
    txtDepot = caixa(this, "txtDepot");
    cboDepot = combo<ComboNome>(this, "cboDepot", QStringLiteral("Deposito"));
    g->addWidget(rotulo(this, QStringLiteral("Armador"), txtCodArm), 0, 0);
    g->addWidget(txtCodArm, 0, 1);
    g->addWidget(cboArm, 0, 2);
    g->addWidget(rotulo(this, QStringLiteral("Carga"), txtCarga), 0, 3);
    g->addWidget(txtCarga, 0, 4);
    g->addWidget(cboCarga, 0, 5);
    g->addWidget(rotulo(this, QStringLiteral("Deposito"), txtDepot), 1, 0);
    g->addWidget(txtDepot, 1, 1);
    g->addWidget(cboDepot, 1, 2);

    // The order of these columns is a contract with atualiza(), which appends the values of each
    // row by position: line, type, description, count, cargo. A column added or moved here needs
    // the same change there.
    modelo_ = new ModeloQuadro({{QStringLiteral("Armador"), QStringLiteral("arm_Code"), Qt::AlignHCenter, 66},
                                {QStringLiteral("Tipo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 67},
                                {QStringLiteral("Descrição"), QStringLiteral("TYPE_DESC"), Qt::AlignLeft, 259},
                                {QStringLiteral("QTD(s)"), QStringLiteral("QTD"), Qt::AlignHCenter, 80},
                                {QStringLiteral("Tipo de Carga"), QStringLiteral("carg_nome"), Qt::AlignLeft, 240}},
                               this);
    grdStatus = criaGradeQuadro(this, QStringLiteral("grdStatus"), modelo_);
    grdStatus->setMinimumSize(740, 300);
    g->addWidget(grdStatus, 2, 0, 1, 6);
    principal->addWidget(fraTipos);

    auto* fraTotal = new QGroupBox(QStringLiteral("Total Geral"), this);
    fraTotal->setObjectName(QStringLiteral("fraTotal"));
    auto* lt = new QHBoxLayout(fraTotal);
    lblTot = new QLabel(fraTotal);
    lblTot->setObjectName(QStringLiteral("lblTot"));
    lblTot->setAccessibleName(QStringLiteral("Total Geral"));
    QFont f = lblTot->font();
    f.setBold(true);
    lblTot->setFont(f);
    lt->addWidget(lblTot);
    principal->addWidget(fraTotal);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdSair = botao(this, "cmdSair", QStringLiteral("&Sair"));
    cmdAtualiza = botao(this, "cmdAtualiza", QStringLiteral("&Atualizar"));
    cmdLimpar = botao(this, "cmdLimpar", QStringLiteral("&Limpar"));
    for (QPushButton* b : {cmdSair, cmdAtualiza, cmdLimpar})
        lb->addWidget(b);
    principal->addWidget(fraBotoes);

    // Each call starts from the widget the previous one ended with; a broken link in this chain
    // would leave the following controls in another place in the tab order.
    setTabOrder(txtCodArm, cboArm);
    setTabOrder(cboArm, txtCarga);
    setTabOrder(txtCarga, cboCarga);
    setTabOrder(cboCarga, txtDepot);
    setTabOrder(txtDepot, cboDepot);
    setTabOrder(cboDepot, grdStatus);
    setTabOrder(grdStatus, cmdSair);
    setTabOrder(cmdSair, cmdAtualiza);
    setTabOrder(cmdAtualiza, cmdLimpar);

    // The deposit and line arguments have the same types, so swapping them would still compile and
    // would send each id to the other's filter.
    const ParesDoQuadro pares = criaPares(txtDepot, cboDepot, txtCodArm, cboArm, txtCarga, cboCarga);
    deposito_ = pares.deposito;
    armador_ = pares.armador;
    carga_ = pares.carga;

    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdAtualiza, &QPushButton::clicked, this, &frmStatus::atualiza);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmStatus::limpa);

    // Fills the deposit list as soon as the form is built, because atualiza() does nothing without
    // a deposit.
    carregaDepositos(cboDepot);
}

void frmStatus::atualiza()
{
    // The deposit is the one filter that must be chosen. Line and cargo are passed on as they
    // stand, chosen or not.
    if (!deposito_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        txtDepot->setFocus();
        return;
    }
    // The refresh keeps the pointer as it is.
    try {
        dados::FiltroEstoque filtro;
        filtro.deposito = idDe(deposito_->id());
        filtro.armador = idDe(armador_->id());
        filtro.carga = idDe(carga_->id());
        // The query runs before any control is touched, so if it throws, the total and rows of the
        // previous refresh stay on screen beneath the failure message.
        const dados::QuadroPorTipo quadro = dados::quadroPorTipo(banco(), filtro);
        QList<QVariantList> linhas;
        linhas.reserve(quadro.linhas.size());
        for (const dados::LinhaQuadroTipo& l : quadro.linhas)
            linhas.append({l.armador, l.tipo, l.descricao, l.quantidade, l.carga});
        // The total is taken from the query's result, not added up from the rows here.
        lblTot->setText(QString::number(quadro.total));
        // A refresh of the same board repaints only the counts that moved.
        modelo_->renovaLinhas(std::move(linhas), grdStatus->selectionModel());
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Leaves the deposit chosen, so a new refresh can follow at once; the line, the cargo, the rows
// and the total are emptied.
void frmStatus::limpa()
{
    Ampulheta ampulheta;
    lblTot->clear();
    armador_->limpa();
    carga_->limpa();
    modelo_->limpa();
}

}  // namespace qv
