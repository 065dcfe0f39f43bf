#include "registers/frmMostraRestricaoPortos.h"

#include "registers/dados/VinculosArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

// The notice on screen, if any: the next line and port fill it again instead of piling up notices.
QPointer<frmMostraRestricaoPortos> g_aviso;

}  // namespace

frmMostraRestricaoPortos::frmMostraRestricaoPortos(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmMostraRestricaoPortos"));
    setWindowTitle(QStringLiteral("Instrução de Restrição Armador/Portos"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    const auto rotulo = [quadro](const QString& nome) {
        auto* l = new QLabel(quadro);
        l->setObjectName(nome);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setMinimumWidth(300);
        return l;
    };
    lblCliente = rotulo(QStringLiteral("lblCliente"));
    poeCampo(g, 0, 0, QStringLiteral("Cliente"), lblCliente);
    lblPortDesc = rotulo(QStringLiteral("lblPortDesc"));
    poeCampo(g, 1, 0, QStringLiteral("Porto Descarga"), lblPortDesc);
    lblData = rotulo(QStringLiteral("lblData"));
    poeCampo(g, 2, 0, QStringLiteral("Data"), lblData);
    auto* texto = new QGroupBox(QStringLiteral("Instrução (Texto)"), this);
    auto* lt = new QVBoxLayout(texto);
    rtbTexto = new QPlainTextEdit(texto);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setAccessibleName(QStringLiteral("Instrução (Texto)"));
    rtbTexto->setReadOnly(true);
    rtbTexto->setMinimumSize(420, 140);
    lt->addWidget(rtbTexto);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("cmdSair"));
    sair->setAutoDefault(false);
    connect(sair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(sair);
    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(texto);
    l->addLayout(lb);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMostraRestricaoPortos::mostraRestricao(qint64 armId, qint64 portId)
{
    armId_ = armId;
    portId_ = portId;
    const auto a = dados::avisoRestricao(banco(), armId, portId);
    lblCliente->setText(a ? a->armCodigo + QStringLiteral(" - ") + a->armNome : QString());
    lblPortDesc->setText(a ? a->portCodigo + QStringLiteral(" - ") + a->portNome : QString());
    rtbTexto->setPlainText(a && !a->texto.isNull() ? a->texto.toString() : QString());
    lblData->setText(a && a->data.isValid() ? a->data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

bool MostraRestricaoPortos(qint64 armId, qint64 portId)
{
    if (!dados::RestricaoPortoArmador(banco(), armId, portId))
        return false;
    frmMostraRestricaoPortos* f = g_aviso;
    if (!f) {
        f = new frmMostraRestricaoPortos;
        f->setAttribute(Qt::WA_DeleteOnClose);
        g_aviso = f;
    }
    f->mostraRestricao(armId, portId);
    QMdiArea* area = principal() ? principal()->areaMdi() : nullptr;
    if (!area) {
        f->show();
        f->raise();
        return true;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (!sub) {
        sub = area->addSubWindow(f, botoesDaJanela(f));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->adjustSize();
        posicionaFormulario(f, -1);
    }
    sub->show();
    sub->raise();
    return true;
}

}  // namespace qv::reg
