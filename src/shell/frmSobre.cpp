/*
 * Builds a fixed about box: the constructor creates the widgets, fills them with constant texts
 * and the version string, and stacks them in one column. Nothing is read from the database or the
 * session, so the content is the same for every user. Closing runs through one path, from the
 * button's click to fechaFormulario. The vertical position is left on the widget as a dynamic
 * property instead of being applied here.
 */
#include "shell/frmSobre.h"

#include "common/Teclado.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Texts of the deployment: the company that operates the depot, the credit line and the contacts.
const QString kEmpresa = QStringLiteral("Quorvel Terminais de Contêineres Vazios\n"
                                        "Avenida Portuária, 1000 - Cais Sul\n"
                                        "Santos - SP - CEP 11000-000");
const QString kCredito = QStringLiteral("Sistema de controle de depósito de contêineres vazios");
const QString kTelefones = QStringLiteral("Telefone: (13) 3000-0000");
const QString kEmail = QStringLiteral("E-mail: suporte@quorvel.com.br");

// 1600 twips down the client area.
constexpr int kTopo = 1600 / 15;

}  // namespace

frmSobre::frmSobre(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSobre"));
    // No key handling: the box closes only by its button.
    semConvencoes(this);
    setWindowTitle(kVersaoSistema);
    // The integer division drops the fraction: 1600 / 15 gives 106, not 106.67.
    setProperty("qvTopo", kTopo);
    setProperty("qvEsquerdaPelaTela", true);

    txtEmp = new QPlainTextEdit(kEmpresa, this);
    txtEmp->setObjectName(QStringLiteral("txtEmp"));
    txtEmp->setReadOnly(true);
    // Four text lines plus 8 pixels: kEmpresa has three lines, so one spare line remains. With a
    // line spacing of 16 the box is 72 pixels high. A longer address needs a larger factor, or the
    // text scrolls.
    txtEmp->setFixedHeight(txtEmp->fontMetrics().lineSpacing() * 4 + 8);

    Label2 = new QLabel(kVersaoSistema + QLatin1Char('\n') + kCredito, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // font() yields a copy, so the bold reaches the label only through setFont. Version and credit
    // share this one label and both turn bold.
    QFont titulo = Label2->font();
    titulo.setBold(true);
    Label2->setFont(titulo);

    Label4 = new QLabel(QStringLiteral("Contatos "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(kTelefones, this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(kEmail, this);
    Label6->setObjectName(QStringLiteral("Label6"));

    // These labels only describe the keys; no shortcut is bound here, so a changed key must also
    // be edited in these texts.
    Frame1 = new QGroupBox(QStringLiteral("Teclas de Atalho"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3 = new QLabel(QStringLiteral("F2 - Pré Cadastro Caminhão (Liberação)"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label7 = new QLabel(QStringLiteral("F3 - Consulta do Container no Terminal"), Frame1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(QStringLiteral("F4 - Colar"), Frame1);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label9 = new QLabel(QStringLiteral("F7 - Consulta de Booking"), Frame1);
    Label9->setObjectName(QStringLiteral("Label9"));
    auto* teclas = new QVBoxLayout(Frame1);
    teclas->addWidget(Label3);
    teclas->addWidget(Label7);
    teclas->addWidget(Label8);
    teclas->addWidget(Label9);

    cmdSair = new QPushButton(QStringLiteral("&Sair"), this);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // This grid starts without a parent and gets its owner when addLayout puts it into the form's
    // layout. Row 1 leaves column 0 empty, so the e-mail lines up under the telephone.
    auto* contatos = new QGridLayout;
    contatos->addWidget(Label4, 0, 0);
    contatos->addWidget(Label5, 0, 1);
    contatos->addWidget(Label6, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdSair);
    // The order of these calls is the order on screen: the title goes above the company text
    // although it was created after it.
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(Label2);
    tudo->addWidget(txtEmp);
    tudo->addLayout(contatos);
    tudo->addWidget(Frame1);
    tudo->addLayout(botoes);
    setMinimumWidth(420);
}

}  // namespace qv
