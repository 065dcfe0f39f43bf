#include "shell/frmZIRTrocaDeposito.h"

#include "shell/Formularios.h"
#include "shell/Log.h"
#include "shell/Login.h"
#include "shell/Prompt.h"
#include "shell/Sessao.h"
#include "shell/Teclado.h"
#include "shell/frmPrincipal.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

namespace {

// 300 twips down the client area.
constexpr int kTopo = 300 / 15;

class Ampulheta {
public:
    Ampulheta() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { restaura(); }
    void restaura()
    {
        if (ativa_) {
            QGuiApplication::restoreOverrideCursor();
            ativa_ = false;
        }
    }

private:
    bool ativa_ = true;
};

QString semApostrofos(QString s)
{
    return s.remove(QLatin1Char('\''));
}

}  // namespace

void ComboDeposito::showPopup()
{
    emit antesDeAbrir();
    QComboBox::showPopup();
}

frmZIRTrocaDeposito::frmZIRTrocaDeposito(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmZIRTrocaDeposito"));
    setWindowTitle(QStringLiteral("Troca de Deposito"));
    setProperty("qvTopo", kTopo);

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
    cboDepot = new ComboDeposito(this);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setEditable(true);
    cboDepot->setInsertPolicy(QComboBox::NoInsert);
    cboDepot->setCompleter(nullptr);
    cboDepot->setMinimumWidth(260);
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
    grade->setColumnStretch(2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdFechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(grade);
    tudo->addLayout(botoes);
    setTabOrder(txtDepot, cboDepot);
    setTabOrder(cboDepot, cmdGravar);
    setTabOrder(cmdGravar, cmdFechar);

    aoPerderFoco(txtDepot, [this](QWidget*) { buscaCodigo(); });
    connect(cboDepot, &ComboDeposito::antesDeAbrir, this, &frmZIRTrocaDeposito::carregaLista);
    connect(cboDepot, qOverload<int>(&QComboBox::activated), this, [this] { mostraCodigo(); });
    // Typing in the name box drops the chosen entry, so that Gravar never takes an entry whose name
    // is no longer the one shown.
    connect(cboDepot->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (cboDepot->currentIndex() < 0)
            return;
        const QSignalBlocker b(cboDepot);
        cboDepot->setCurrentIndex(-1);
        cboDepot->setEditText(texto);
    });
    connect(cmdGravar, &QPushButton::clicked, this, [this] {
        try {
            gravar();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // The load: who is switching, and the depot stored for the user now (another workstation may have
    // switched it during this run).
    const Sessao& S = sessao();
    lbllogin->setText(S.UsuarioLoginBD);
    lblNome->setText(S.UsuarioNome);
    try {
        auto q = banco().exec(QStringLiteral("SELECT D.DEPOT_CODE FROM DEPOSITOS D INNER JOIN USUARIOS U ON U.DEPOT_ID = D.DEPOT_ID "
                                             "WHERE U.USUA_ID = ?"),
                              {S.UsuarioId});
        if (q.next()) {
            txtDepot->setText(q.value(0).toString());
            buscaCodigo();
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// The code box's check: the typed code selects its depot in the name box.
void frmZIRTrocaDeposito::buscaCodigo()
{
    if (txtDepot->text().isEmpty())
        return;
    txtDepot->setText(semApostrofos(txtDepot->text()));
    const QString codigo = txtDepot->text().trimmed();
    auto q = banco().exec(QStringLiteral("SELECT DEPOT_CODE, DEPOT_NOME, DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = ?"), {codigo});
    codigos_.clear();
    if (!q.next()) {
        cboDepot->clear();
        txtDepot->clear();
        aviso(QStringLiteral("Código não cadastrado !"));
        return;
    }
    cboDepot->clear();
    cboDepot->addItem(q.value(1).toString().trimmed().toUpper(), q.value(2));
    codigos_.append(q.value(0).toString());
    cboDepot->setCurrentIndex(0);
    mostraCodigo();
}

// Opening the name box's list: the depots whose name contains the typed text, by name.
void frmZIRTrocaDeposito::carregaLista()
{
    Ampulheta ampulheta;
    const QString digitado = semApostrofos(cboDepot->currentText());
    QString sql = QStringLiteral("SELECT DEPOT_NOME, DEPOT_ID, DEPOT_CODE FROM DEPOSITOS");
    QVariantList params;
    if (!digitado.isEmpty()) {
        sql += QStringLiteral(" WHERE UPPER(DEPOT_NOME) LIKE ?");
        params << QStringLiteral("%") + digitado.toUpper() + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY DEPOT_NOME");
    auto q = banco().exec(sql, params);
    const QSignalBlocker b(cboDepot);
    cboDepot->clear();
    codigos_.clear();
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        cboDepot->addItem(q.value(0).toString().trimmed(), q.value(1));
        codigos_.append(q.value(2).toString());
    }
    cboDepot->setCurrentIndex(-1);
    if (!digitado.trimmed().isEmpty())
        cboDepot->setEditText(digitado);
}

// The chosen entry's code goes into the code box.
void frmZIRTrocaDeposito::mostraCodigo()
{
    const int i = cboDepot->currentIndex();
    if (i < 0 || i >= codigos_.size())
        return;
    txtDepot->setText(codigos_.at(i).trimmed());
}

void frmZIRTrocaDeposito::gravar()
{
    const int i = cboDepot->currentIndex();
    if (i < 0 || i >= codigos_.size()) {
        aviso(QStringLiteral("Por favor informe o Depósito !"));
        return;
    }
    Sessao& S = sessao();
    const int depotId = cboDepot->itemData(i).toInt();
    const QString depotCode = codigos_.at(i).trimmed();
    const QString depotNome = cboDepot->itemText(i);
    QString porto;
    {
        Ampulheta ampulheta;
        db::Connection& c = banco();
        c.transaction([&] {
            c.exec(QStringLiteral("UPDATE USUARIOS SET DEPOT_ID = ? WHERE USUA_ID = ?"), {depotId, S.UsuarioId});
            GravaLog(lbllogin->text(), QStringLiteral("Troca Deposito"), QStringLiteral("Alteracao"), S.UsuarioLogin,
                     QStringLiteral("Troca Deposito"));
            porto = CodigoPortoDepot(depotId);
        });
    }
    // The rest of the run works in the new depot.
    S.DepotId = depotId;
    S.DepotCode = depotCode;
    S.DepotNome = depotNome;
    S.PortoDepot = porto;
    aviso(QStringLiteral("Troca efetuada !"));
    if (frmPrincipal* p = principal())
        MostraStatusBar(p->StatusBar1(), S.UsuarioNome);
    fechaFormulario(this);
}

}  // namespace qv
