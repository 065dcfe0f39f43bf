#include "planning/frmMostraInstru.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/dados/Instrucoes.h"
#include "shell/Formularios.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

QPointer<frmMostraInstru> g_popup;

// Values in blue on the tool-tip background, as the pop-ups show what they read.
const QString kEstiloValor = QStringLiteral("color: #0000c0; background-color: palette(tooltip-base);");

}  // namespace

frmMostraInstru::frmMostraInstru(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmMostraInstru"));
    // The pop-up has no key handling of its own: Esc does not close it and Enter does not walk it.
    semEscFecha(this);
    enterFica(this);
    setWindowTitle(QStringLiteral("Instrução"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);

    auto* quadro = new QGroupBox(QStringLiteral("Instrução"), this);
    quadro->setObjectName(QStringLiteral("fraInstrucao"));
    auto* g = new QGridLayout(quadro);
    const auto valor = [quadro](const QString& nome, int largura) {
        auto* l = new QLabel(quadro);
        l->setObjectName(nome);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setStyleSheet(kEstiloValor);
        l->setMinimumWidth(largura);
        return l;
    };
    lblCntr = valor(QStringLiteral("lblCntr"), 140);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), lblCntr);
    lblId = valor(QStringLiteral("lblId"), 80);
    poeCampo(g, 0, 2, QStringLiteral("ID"), lblId);
    lblTpCntr = valor(QStringLiteral("lblTpCntr"), 260);
    poeCampo(g, 1, 0, QStringLiteral("Tipo "), lblTpCntr, 3);
    lblTara = valor(QStringLiteral("lblTara"), 80);
    poeCampo(g, 2, 0, QStringLiteral("Tara"), lblTara);
    lblData = valor(QStringLiteral("lblData"), 80);
    poeCampo(g, 2, 2, QStringLiteral("Data "), lblData);
    lblTipoInstrucao = valor(QStringLiteral("lblTipoInstrucao"), 260);
    poeCampo(g, 3, 0, QStringLiteral("Tipo Instrução"), lblTipoInstrucao, 3);

    auto* fraTexto = new QGroupBox(QStringLiteral("Texto"), this);
    fraTexto->setObjectName(QStringLiteral("fraTexto"));
    fraTexto->setStyleSheet(QStringLiteral("QGroupBox { color: #0000c0; font-weight: bold; }"));
    auto* lt = new QVBoxLayout(fraTexto);
    txtTexto = new QPlainTextEdit(fraTexto);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setAccessibleName(QStringLiteral("Texto"));
    txtTexto->setReadOnly(true);
    txtTexto->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #0000c0; background-color: palette(tooltip-base); }"));
    txtTexto->setMinimumSize(420, 120);
    lt->addWidget(txtTexto);

    auto* lb = new QHBoxLayout;
    poeBotaoSair(this, lb);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(fraTexto);
    l->addLayout(lb);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMostraInstru::mostraInstrucao(qint64 instId)
{
    for (QLabel* l : {lblCntr, lblTpCntr, lblTara, lblData, lblId, lblTipoInstrucao})
        l->clear();
    txtTexto->clear();
    const std::optional<dados::InstrucaoMostrada> i = dados::instrucaoParaMostrar(banco(), instId);
    if (!i)
        return;
    lblCntr->setText(aparaEspacos(i->numero).toUpper());
    lblTpCntr->setText(aparaEspacos(i->nomeTipoContainer).toUpper());
    lblTara->setText(i->tara.isNull() ? QString() : QString::number(i->tara.toDouble(), 'g', 12));
    lblData->setText(i->data.toString(QStringLiteral("dd/MM/yyyy")));
    lblId->setText(QString::number(instId));
    lblTipoInstrucao->setText(aparaEspacos(i->nomeTipoInstrucao).toUpper());
    txtTexto->setPlainText(aparaEspacos(i->texto).toUpper());
}

frmMostraInstru* MostraInstrucao(qint64 instId)
{
    frmMostraInstru* f = g_popup;
    if (!f) {
        f = new frmMostraInstru;
        g_popup = f;
    }
    try {
        f->mostraInstrucao(instId);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    mostraAvulso(f);
    return f;
}

}  // namespace qv::plan
