/*
 * Looks up a driver's CPF and, when an occurrence blocks him, puts the details in a small
 * fixed-size window. MotoristaBloqueado queries first and builds or changes no window for a free
 * driver. For a blocked one it takes the window held in g_aviso, or creates it, has
 * mostraMotorista query again and fill it, and then shows it. g_aviso is shared by the calls and
 * has no lock, so they belong on the GUI thread.
 */
#include "registers/frmBloqueioPlaca.h"

#include "common/Teclado.h"
#include "registers/dados/Motoristas.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "shell/Formularios.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <optional>

namespace qv::reg {

namespace {

// The notice on screen, if any: a later blocked CPF fills it again instead of piling up notices.
QPointer<frmBloqueioPlaca> g_aviso;

// Cuts trailing spaces only; leading spaces and tabs stay. "ANA  " goes from n = 5 to 3 and gives
// "ANA"; an all-blank text stops at n = 0, before at() could be given -1.
QString semBrancosNoFim(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
        --n;
    return t.left(n);
}

}  // namespace

frmBloqueioPlaca::frmBloqueioPlaca(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmBloqueioPlaca"));
    // The notice has no key handling.
    semConvencoes(this);
    setWindowTitle(QStringLiteral("Acesso Bloqueado - Ocorrência"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);

    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    auto* urgente = new QLabel(QStringLiteral("URGENTE !"), quadro);
    urgente->setObjectName(QStringLiteral("lblUrgente"));
    QFont forte = urgente->font();
    forte.setBold(true);
    forte.setPointSize(forte.pointSize() + 4);
    urgente->setFont(forte);
    urgente->setStyleSheet(QStringLiteral("color: #c00000;"));
    g->addWidget(urgente, 0, 0, 1, 4, Qt::AlignCenter);
    auto* aviso = new QLabel(QStringLiteral("ACESSO BLOQUEADO ! Fvr entrar em contato com o controle."), quadro);
    aviso->setObjectName(QStringLiteral("lblAviso"));
    QFont negrito = aviso->font();
    negrito.setBold(true);
    aviso->setFont(negrito);
    g->addWidget(aviso, 1, 0, 1, 4, Qt::AlignCenter);

    // The labels are children of the group box, which deletes them; their text can be selected
    // with the mouse for copying.
    const auto rotulo = [quadro](const QString& nome) {
        auto* l = new QLabel(quadro);
        l->setObjectName(nome);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setMinimumWidth(120);
        return l;
    };
    lblNome = rotulo(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(320);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), lblNome, 3);
    lblRg = rotulo(QStringLiteral("lblRg"));
    poeCampo(g, 3, 0, QStringLiteral("CPF"), lblRg);
    lblData = rotulo(QStringLiteral("lblData"));
    poeCampo(g, 3, 2, QStringLiteral("Data"), lblData);
    lblTransp = rotulo(QStringLiteral("lblTransp"));
    poeCampo(g, 4, 0, QStringLiteral("Transportadora"), lblTransp, 3);
    rtbObs = new QPlainTextEdit(quadro);
    rtbObs->setObjectName(QStringLiteral("rtbObs"));
    rtbObs->setAccessibleName(QStringLiteral("Ocorrência"));
    rtbObs->setReadOnly(true);
    rtbObs->setMinimumHeight(90);
    g->addWidget(rtbObs, 5, 0, 1, 4);

    auto* lb = new QHBoxLayout;
    poeBotaoSair(this, lb);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addLayout(lb);
    // Ties the window to its layout's size hint: the user cannot resize it, and it adjusts when a
    // refill brings a longer name.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void frmBloqueioPlaca::mostraMotorista(const QString& cpf)
{
    cpf_ = cpf;
    // An empty result blanks each field below, so a reused window keeps nothing of the previous
    // driver; cpf_ still holds the CPF asked for.
    const std::optional<dados::BloqueioMotorista> b = dados::bloqueioDoMotorista(banco(), cpf);
    lblRg->setText(b ? cpf : QString());
    lblNome->setText(b ? semBrancosNoFim(b->nome) : QString());
    lblTransp->setText(b ? semBrancosNoFim(b->transportadora) : QString());
    lblData->setText(b ? b->ocorrencia.data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString());
    rtbObs->setPlainText(b ? b->ocorrencia.texto : QString());
}

bool MotoristaBloqueado(const QString& cpf)
{
    if (!dados::bloqueioDoMotorista(banco(), cpf))
        return false;
    // QPointer turns null when its widget is destroyed, so a destroyed notice leads to a new one
    // here, not to a dangling pointer.
    frmBloqueioPlaca* f = g_aviso;
    if (!f) {
        f = new frmBloqueioPlaca;
        g_aviso = f;
    }
    f->mostraMotorista(cpf);
    mostraAvulso(f);
    return true;
}

}  // namespace qv::reg
