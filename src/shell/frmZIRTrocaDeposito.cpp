/*
 * Lets the logged-in user choose a depot by code or name, stores the choice in the database and
 * carries it into the running session. The constructor binds the two depot widgets to one table
 * through ParCodigoNome and shows the depot stored for the user. Saving is a chain of three steps,
 * check, write and follow-up, which pass values through local variables of gravar. The session
 * fields change only in the follow-up, after the port of the new depot has been looked up.
 */
#include "shell/frmZIRTrocaDeposito.h"

#include "common/Gravacao.h"
#include "common/dados/Usuarios.h"
#include "shell/Formularios.h"
#include "common/Log.h"
#include "shell/Login.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "shell/frmPrincipal.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// 300 twips down the client area.
constexpr int kTopo = 300 / 15;


}  // namespace

frmZIRTrocaDeposito::frmZIRTrocaDeposito(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmZIRTrocaDeposito"));
    setWindowTitle(QStringLiteral("Troca de Deposito"));
    setProperty("qvTopo", kTopo);
    setProperty("qvEsquerdaPelaTela", true);

    Label1 = new QLabel(QStringLiteral("Login"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lbllogin = new QLabel(this);
    lbllogin->setObjectName(QStringLiteral("lbllogin"));
    lbllogin->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setBuddy(lbllogin);
    Label2 = new QLabel(QStringLiteral("Nome"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setBuddy(lblNome);
    Label3 = new QLabel(QStringLiteral("Deposito"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtDepot = new QLineEdit(this);
    txtDepot->setObjectName(QStringLiteral("txtDepot"));
    txtDepot->setMaximumWidth(110);
    Label3->setBuddy(txtDepot);
    cboDepot = new ComboNome(this);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setMinimumWidth(260);
    // Label3 is tied to the code field, so the combo has no label of its own and needs this name
    // for screen readers.
    cboDepot->setAccessibleName(QStringLiteral("Nome do depósito"));
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* grade = new QGridLayout;
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(lbllogin, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(lblNome, 1, 1, 1, 2);
    grade->addWidget(Label3, 2, 0);
    grade->addWidget(txtDepot, 2, 1);
    grade->addWidget(cboDepot, 2, 2);
    // Spare width goes to the name combo; the code field stays within its 110 pixels.
    grade->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdFechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(grade);
    tudo->addLayout(botoes);
    // Each call continues from the widget the previous one ended on, giving code, name, save,
    // close. Reordering the calls can break that chain.
    setTabOrder(txtDepot, cboDepot);
    setTabOrder(cboDepot, cmdGravar);
    setTabOrder(cmdGravar, cmdFechar);

    // Every depot of the table is offered, whatever its active or removed state.
    DefinicaoPar deposito;
    deposito.tabela = QStringLiteral("DEPOSITOS");
    deposito.campoCodigo = QStringLiteral("DEPOT_CODE");
    deposito.campoNome = QStringLiteral("DEPOT_NOME");
    deposito.campoId = QStringLiteral("DEPOT_ID");
    // Both widgets must exist by now, since the pair works on them. From here on the choice is
    // read through depot_, except for the name, which gravar takes from the combo.
    depot_ = new ParCodigoNome(txtDepot, cboDepot, deposito);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRTrocaDeposito::gravar);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // The load: who is switching, and the depot stored for the user now (another workstation may have
    // switched it during this run).
    const Sessao& S = sessao();
    // gravar passes this label's text to the log, so changing what is displayed here also changes
    // what is logged.
    lbllogin->setText(S.UsuarioLoginBD);
    lblNome->setText(S.UsuarioNome);
    try {
        // A user without a stored depot leaves the pair with no preselection. A failed read is
        // reported and caught here, because an exception leaving the constructor would mean no
        // form at all.
        if (const auto codigo = dados::codigoDepositoDoUsuario(banco(), S.UsuarioId))
            depot_->mostraCodigo(*codigo);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// The lambdas hold references to the locals declared here, so the whole chain has to finish before
// this method returns.
void frmZIRTrocaDeposito::gravar()
{
    Sessao& S = sessao();
    int depotId = 0;
    QString depotCode, depotNome, porto;
    Gravacao(this)
        .verifica([&] {
            // The check comes before the id is read: toInt() turns a value that is not a number
            // into 0, which would otherwise pass on as a depot id.
            if (!depot_->temEscolha()) {
                aviso(QStringLiteral("Por favor informe o Depósito !"));
                return false;
            }
            // Id, code and name are copied once, so the later steps use the choice that was
            // checked and do not read the widgets again.
            depotId = depot_->id().toInt();
            depotCode = depot_->codigo().trimmed();
            depotNome = cboDepot->itemText(cboDepot->currentIndex());
            return true;
        })
        .grava([&](db::Connection& c) {
            dados::mudaDepositoDoUsuario(c, S.UsuarioId, depotId);
            GravaLog(lbllogin->text(), QStringLiteral("Troca Deposito"), QStringLiteral("Alteracao"), S.UsuarioLogin,
                     QStringLiteral("Troca Deposito"));
            // The port is looked up in this step so that a failing lookup throws before any
            // session field has changed; the follow-up then only assigns.
            porto = CodigoPortoDepot(depotId);
        })
        .depois([&] {
            // The rest of the run works in the new depot.
            S.DepotId = depotId;
            // Id, code, name and port describe one depot and must change together, or later work
            // would mix two depots. All four are set before the message appears.
            S.DepotCode = depotCode;
            S.DepotNome = depotNome;
            S.PortoDepot = porto;
            aviso(QStringLiteral("Troca efetuada !"));
            if (frmPrincipal* p = principal())
                MostraStatusBar(p->StatusBar1(), S.UsuarioNome);
            // Closing stays last, as nothing in this step may use the form once it has been asked
            // to close.
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv
