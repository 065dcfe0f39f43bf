/*
 * Builds the alert window and ties the enabled state of its opener to its own lifetime. The
 * constructor disables the opener, and both the close event and the destructor enable it again
 * through one shared step. The opening function creates the window, shows it and then moves the
 * focus to the number.
 */
#include "pregate/frmMsgAgenda.h"

#include "common/Campos.h"
#include "common/Janela.h"
#include "shell/Formularios.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The label belongs to `pai`, which deletes it; word wrap lets the long instruction fit the narrow
// window.
QLabel* aviso(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    return l;
}

}  // namespace

frmMsgAgenda::frmMsgAgenda(QWidget* chamador, const QString& numero, QWidget* pai) : QWidget(pai), chamador_(chamador)
{
    setObjectName(QStringLiteral("frmMsgAgenda"));
    setWindowTitle(QStringLiteral("Alerta - Container com  Agendamento !"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    // Closing also destroys the window, so a pointer kept by the caller is valid only until then.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* tudo = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(this);
    auto* q = new QVBoxLayout(quadro);
    txtNumAgendamento = novaCaixa(quadro, QStringLiteral("txtNumAgendamento"));
    // Read-only still lets the text be selected and copied.
    txtNumAgendamento->setReadOnly(true);
    txtNumAgendamento->setAccessibleName(QStringLiteral("Número do Agendamento"));
    txtNumAgendamento->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(0, 0, 192);"));
    txtNumAgendamento->setText(numero);
    q->addWidget(txtNumAgendamento);
    q->addWidget(aviso(quadro, QStringLiteral("Atenção !!!")));
    q->addWidget(aviso(quadro, QStringLiteral("Marque com o mouse o texto acima para copiar o Número do Agendamento. "
                                              "Em seguida efetue o colar no Número da Requisição")));
    tudo->addWidget(quadro);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    linha->addWidget(cmdSair);
    tudo->addLayout(linha);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    resize(441, 223);

    if (chamador_)
        chamador_->setEnabled(false);
}

// Covers destruction without a close event, such as when the parent is deleted.
frmMsgAgenda::~frmMsgAgenda()
{
    liberaChamador();
}

QString frmMsgAgenda::numero() const
{
    return txtNumAgendamento->text();
}

// Deletion on close is deferred, so the opener is released here rather than waiting for the
// destructor.
void frmMsgAgenda::closeEvent(QCloseEvent* e)
{
    liberaChamador();
    QWidget::closeEvent(e);
}

// Runs twice on a normal close, harmlessly; the QPointer reads null if the opener was destroyed
// first.
void frmMsgAgenda::liberaChamador()
{
    if (chamador_)
        chamador_->setEnabled(true);
}

frmMsgAgenda* MostraMsgAgenda(QWidget* chamador, const QString& numero)
{
    auto* f = new frmMsgAgenda(chamador, numero);
    mostraAvulso(f);
    f->txtNumAgendamento->setFocus(Qt::OtherFocusReason);
    return f;
}

}  // namespace qv
