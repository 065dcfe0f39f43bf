/*
 * Keeps a grid of the pre-registrations waiting for authorisation and opens the authorisation form
 * for the current row. The constructor, the button and the timer all refill it through atualiza,
 * which clears the grid and then writes one row per record. The last row is kept blank as the
 * place for the next record. The id travels in a hidden column, from which idAtual reads it back,
 * so the column table, the cell texts and the column constants have to stay in the same order.
 */
#include "pregate/autorizacao/frmAutPrecadRec.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "pregate/ListaPreCadastros.h"
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"
#include "pregate/dados/AutorizacaoRecebimento.h"
#include "shell/Formularios.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

const QColor frmAutPrecadRec::kCorLinha(255, 224, 192);
const QColor frmAutPrecadRec::kCorMarca(255, 255, 192);

namespace {

using pregate::ColunaLista;
using pregate::pixels;

// Sizes both the column table and the array of cell texts. kColId and kColPlaca are positions in
// that same order and must move with it.
constexpr int kColunas = 10;
constexpr int kColId = 0;
constexpr int kColPlaca = 4;

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignBottom;

// Columns 0 (the key handed to the authorisation form) and 1 are hidden.
const ColunaLista kColunasFila[kColunas] = {
    {"", 0, kCentro},
    {"", 0, kCentro},
    {"Data/Hora", 1500, kCentro},
    {"Tempo", 950, kCentro},
    {"Placa", 930, kCentro},
    {"Transportadoras", 2900, kEsquerda},
    {"Clientes", 2900, kEsquerda},
    {"Container", 1280, kEsquerda},
    {"Tipo", 700, kEsquerda},
    {"Arm", 700, kCentro},
};

}  // namespace

frmAutPrecadRec::frmAutPrecadRec(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAutPrecadRec"));
    setWindowTitle(QStringLiteral("Relação dos Containers Aguardando Autorização / Termo"));
    setProperty("qvSemMaximizar", true);

    msfStatus = pregate::gradeLista(this, kColunasFila, kColunas, QAbstractItemView::SelectItems);
    // A width of 0 in the table means a hidden column; it adds nothing to the sum, so the minimum
    // width covers the visible columns plus 30 pixels.
    int largura = 0;
    for (int i = 0; i < kColunas; ++i) {
        const int w = pixels(kColunasFila[i].larguraTwips);
        if (w == 0)
            msfStatus->setColumnHidden(i, true);
        else
            msfStatus->setColumnWidth(i, w);
        largura += w;
    }
    msfStatus->setMinimumSize(largura + 30, 320);
    // The mark follows mouse clicks only, while authorising uses the current row; moving with the
    // keyboard changes the second and not the first.
    connect(msfStatus, &QTableWidget::cellClicked, this, [this](int linha, int) { marca(linha); });

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdAlterar = novoBotao(fraBotoes, QStringLiteral("cmdAlterar"), QStringLiteral("&Autorizar"));
    cmdAtualiza = novoBotao(fraBotoes, QStringLiteral("cmdAtualiza"), QStringLiteral("&Atualizar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(cmdAlterar);
    lb->addWidget(cmdAtualiza);
    lb->addStretch();
    lb->addWidget(cmdSair);
    tmrPreReceb = pregate::relogioLista(this);

    connect(cmdAlterar, &QPushButton::clicked, this, &frmAutPrecadRec::autorizar);
    connect(cmdAtualiza, &QPushButton::clicked, this, &frmAutPrecadRec::atualiza);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(tmrPreReceb, &QTimer::timeout, this, &frmAutPrecadRec::tick);

    auto* l = new QVBoxLayout(this);
    l->addWidget(msfStatus, 1);
    l->addWidget(fraBotoes);
    setTabOrder(msfStatus, cmdAlterar);
    setTabOrder(cmdAlterar, cmdAtualiza);
    setTabOrder(cmdAtualiza, cmdSair);

    // The grid is filled once directly, because the first tick only arms the timer and the queue
    // would otherwise stay empty until a later one.
    ticks_ = 0;
    atualiza();
    tmrPreReceb->start();
}

frmAutPrecadRec::~frmAutPrecadRec()
{
    tmrPreReceb->stop();
}

// Clearing has to come first, since Lista_Caminhao adds below whatever the grid already holds.
void frmAutPrecadRec::atualiza()
{
    Ampulheta ampulheta;
    Mostra_Caminhao();
    Lista_Caminhao();
}

void frmAutPrecadRec::Mostra_Caminhao()
{
    pregate::limpaLista(msfStatus);
}

// Each record goes into the last row, which must be blank on entry, and then a new blank row is
// added. Starting from one blank row, three records leave four rows.
void frmAutPrecadRec::Lista_Caminhao()
{
    Ampulheta ampulheta;
    try {
        const QList<dados::PreCadAguardandoAutorizacao> linhas = dados::preCadastrosAguardandoAutorizacao(banco(), agora_);
        for (const dados::PreCadAguardandoAutorizacao& p : linhas) {
            const int r = msfStatus->rowCount() - 1;
            // Same order as kColunasFila. The second, hidden column stays empty, and an invalid
            // date gives an empty cell.
            const QString textos[kColunas] = {
                QString::number(p.id),
                QString(),
                p.data.isValid() ? p.data.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString(),
                p.tempo,
                p.placa,
                p.transportadora,
                p.cliente,
                p.container,
                p.typeCode,
                p.armCode,
            };
            for (int col = 0; col < kColunas; ++col) {
                auto* item = new QTableWidgetItem(textos[col]);
                item->setTextAlignment(kColunasFila[col].alinhamento);
                if (col >= 2)
                    item->setBackground(kCorLinha);
                msfStatus->setItem(r, col, item);
            }
            // The current cell moves along with the filling, so after a refresh the current row is
            // the last record and not the blank row below it.
            msfStatus->setCurrentCell(r, kColId);
            msfStatus->setRowCount(msfStatus->rowCount() + 1);
        }
    } catch (const std::exception& e) {
        // The rows written so far stay.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

qint64 frmAutPrecadRec::idAtual() const
{
    const int r = msfStatus->currentRow();
    if (r < 0)
        return 0;
    // The plate tells a record from the blank last row: without one the row gives 0, and autorizar
    // then does nothing.
    const QTableWidgetItem* placa = msfStatus->item(r, kColPlaca);
    const QString textoPlaca = placa ? aparaEspacos(placa->text()) : QString();
    if (textoPlaca.isEmpty())
        return 0;
    const QTableWidgetItem* i = msfStatus->item(r, kColId);
    // The leading "0" changes no number, "057" reads as 57, and lets an empty cell read as 0.
    return i ? (QStringLiteral("0") + aparaEspacos(i->text())).toLongLong() : 0;
}

void frmAutPrecadRec::autorizar()
{
    const qint64 id = idAtual();
    if (id <= 0)
        return;
    msfStatus->setCurrentCell(msfStatus->currentRow(), kColId);
    // The form gets the pre-registration itself: what the queue shows later does not change it.
    mostraAvulso(new frmZIRPreCadRecebAut(id, this));
}

// ticks_ carries the count from one tick to the next; tickAtualiza decides from it whether this
// one refreshes.
void frmAutPrecadRec::tick()
{
    if (pregate::tickAtualiza(ticks_, false))
        atualiza();
}

void frmAutPrecadRec::marca(int linha)
{
    if (linha < 0 || linha >= msfStatus->rowCount())
        return;
    // marcada_ outlives a refresh, so it may point beyond a grid that has become shorter.
    if (marcada_ >= 0 && marcada_ < msfStatus->rowCount())
        if (QTableWidgetItem* antes = msfStatus->item(marcada_, kColPlaca))
            antes->setBackground(QColor(255, 255, 255));
    QTableWidgetItem* placa = msfStatus->item(linha, kColPlaca);
    // The blank last row has no items, so one is made to carry the colour. Its text stays empty,
    // and idAtual still gives 0 for that row.
    if (!placa) {
        placa = new QTableWidgetItem;
        msfStatus->setItem(linha, kColPlaca, placa);
    }
    placa->setBackground(kCorMarca);
    marcada_ = linha;
}

}  // namespace qv
