/*
 * Shows the notice a shipping line has for a port in a small read-only window.
 * MostraRestricaoPortos is the way in: it asks the database whether a notice exists, finds or
 * creates the shared window, fills it through mostraRestricao and then brings it up. One global
 * pointer remembers the window between calls.
 */
#include "registers/frmMostraRestricaoPortos.h"

#include "common/Ampulheta.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "registers/dados/VinculosArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "shell/Formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

// The notice on screen, if any: the next line and port fill it again instead of piling up notices.
QPointer<frmMostraRestricaoPortos> g_aviso;

}  // namespace

frmMostraRestricaoPortos::frmMostraRestricaoPortos(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmMostraRestricaoPortos"));
    // The notice has no key handling of its own.
    semConvencoes(this);
    setWindowTitle(QStringLiteral("Instrução de Restrição Armador/Portos"));
    // These are dynamic properties, found by name at run time: a misspelt name still compiles but
    // sets a different property.
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    // Makes a value label whose text can be selected with the mouse, so the user can copy it
    // although nothing here is editable.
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
    auto* lb = new QHBoxLayout;
    poeBotaoSair(this, lb);
    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(texto);
    l->addLayout(lb);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

// Replaces the whole content, since the window may still show another line and port. When no
// notice is found, the labels and the text are emptied instead of keeping the former ones.
void frmMostraRestricaoPortos::mostraRestricao(qint64 armId, qint64 portId)
{
    armId_ = armId;
    portId_ = portId;
    // A failure is shown here: the notice stays with what it has and the screen that asked goes on.
    Ampulheta ampulheta;
    try {
        const auto a = dados::avisoRestricao(banco(), armId, portId);
        lblCliente->setText(a ? a->armCodigo + QStringLiteral(" - ") + a->armNome : QString());
        lblPortDesc->setText(a ? a->portCodigo + QStringLiteral(" - ") + a->portNome : QString());
        // Two cases end in an empty box: no notice at all, and a notice whose text is null in the
        // database.
        rtbTexto->setPlainText(a && !a->texto.isNull() ? a->texto.toString() : QString());
        // An invalid date leaves the label blank; otherwise the day comes first.
        lblData->setText(a && a->data.isValid() ? a->data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

bool MostraRestricaoPortos(qint64 armId, qint64 portId)
{
    // Tested before the window is touched: when the answer is false, none is created and a notice
    // already open keeps its content.
    if (!dados::RestricaoPortoArmador(banco(), armId, portId))
        return false;
    // QPointer becomes null by itself when the widget is destroyed, so this yields either a live
    // window or null, and null leads to a new one below.
    frmMostraRestricaoPortos* f = g_aviso;
    if (!f) {
        f = new frmMostraRestricaoPortos;
        g_aviso = f;
    }
    // Filled before it is brought up, so the user does not see the previous line and port first.
    f->mostraRestricao(armId, portId);
    // Raised, leaving the focus with the screen that asked.
    mostraAvulso(f, false);
    return true;
}

}  // namespace qv::reg
