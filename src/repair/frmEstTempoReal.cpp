/*
 * Shows two lists for a chosen period, depot and armador, the estimates and the workshop repairs,
 * and loads both afresh on request or by a timer. Atualizar turns the filter boxes into one
 * filter, runs the two queries with it and rebuilds both grids and their counts. The estimate rows
 * are also kept in linhasEstimados_, which the export reads back through an index stored in each
 * cell. The count labels double as state: an empty one stops a double click from opening a unit,
 * and the estimates' label stops the export too. The timer runs from the end of construction and
 * pauses while an export is under way.
 */
#include "repair/frmEstTempoReal.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/NovaPlanilha.h"
#include "repair/FormatosEstimativa.h"
#include "repair/frmEntSaiOfic.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QStyle>
#include <QVBoxLayout>

#include <stdexcept>

namespace qv {

namespace {

// Kept apart from the display text because text sorts by character: "10" would come before "9",
// while the numbers behind them sort as 9, 10.
constexpr int kPapelOrdem = Qt::UserRole + 1;   // the value a heading click sorts by
// A heading click moves the grid's rows but not the list, so after a sort a row's position no
// longer says which list entry it shows; this index still does.
constexpr int kPapelLinha = Qt::UserRole + 2;   // the row's index in the list read

QDateTimeEdit* seletor(QWidget* pai, const QString& nome)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    d->setCalendarPopup(true);
    return d;
}

// The item is made without a parent; appendRow hands it to the model, which deletes it when its
// row is removed.
QStandardItem* celula(const QString& texto, const QVariant& ordem, int linha)
{
    auto* i = new QStandardItem(texto);
    i->setData(ordem, kPapelOrdem);
    i->setData(linha, kPapelLinha);
    i->setEditable(false);
    return i;
}

QTableView* grade(QWidget* pai, const QString& nome, QStandardItemModel* modelo)
{
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    g->setModel(modelo);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionsClickable(true);
    modelo->setSortRole(kPapelOrdem);
    // A second click on the same heading does not reverse the order. The sort is done once, on the
    // rows present: a reload appends them in list order again, and the heading has to be clicked
    // anew.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionClicked, g, [modelo](int coluna) {
        if (modelo->rowCount() > 0)
            modelo->sort(coluna, Qt::AscendingOrder);
    });
    return g;
}

// An entry or exit that has no valid moment yields an empty cell.
QString dataHora(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString(); }

}  // namespace

// monta() has to run first, since it creates the boxes, the depot pair and the timer used below.
// The timer starts last, once the filter holds today's 00:00 to 23:59 and the session's depot, so
// a tick finds the filter filled in.
frmEstTempoReal::frmEstTempoReal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstTempoReal"));
    setWindowTitle(QStringLiteral("Estimados/Reparados - Tempo/Real"));
    monta();
    const QDate hoje = QDate::currentDate();
    dtpDtInicial->setDateTime(QDateTime(hoje, QTime(0, 0)));
    dtpDtFinal->setDateTime(QDateTime(hoje, QTime(23, 59)));
    if (sessao().DepotId > 0)
        parDepot_->mostraIdSeListado(sessao().DepotId);   // a depot the list leaves out: none chosen, no message
    tmrPreLib->start();
}

// Builds the widgets and wires the signals, but loads nothing and leaves the timer stopped. Each
// code and name box must exist before the pair object that joins them.
void frmEstTempoReal::monta()
{
    auto* fraFiltro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto* g = new QGridLayout(fraFiltro);
    txtDepot = novaCaixa(fraFiltro, QStringLiteral("txtDepot"), 10);
    poeCampo(g, 0, 0, QStringLiteral("Deposito"), txtDepot);
    cboDepot = new ComboNome(fraFiltro);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    g->addWidget(cboDepot, 0, 2);
    parDepot_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID"),
                                   QStringLiteral("DEPOT_ATIVO = 1 and DEPOT_COMPLETED is null")});
    txtCodArm = novaCaixa(fraFiltro, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = new ComboNome(fraFiltro);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    g->addWidget(cboArm, 1, 2);
    // The active flag is 'T' in this table but 1 in DEPOSITOS, so the two conditions are not
    // interchangeable.
    DefinicaoPar defArm{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO = 'T' and ARM_COMPLETED is null")};
    defArm.soComTexto = true;
    parArm_ = new ParCodigoNome(txtCodArm, cboArm, defArm);
    dtpDtInicial = seletor(fraFiltro, QStringLiteral("dtpDtInicial"));
    poeCampo(g, 2, 0, QStringLiteral("Data Inicial"), dtpDtInicial);
    dtpDtFinal = seletor(fraFiltro, QStringLiteral("dtpDtFinal"));
    poeCampo(g, 2, 2, QStringLiteral("Data Final"), dtpDtFinal);
    cmdData = novoBotao(fraFiltro, QStringLiteral("cmdData"), QStringLiteral("&Data Corrente"));
    g->addWidget(cmdData, 2, 4);
    cmdFiltro = novoBotao(fraFiltro, QStringLiteral("cmdFiltro"), QStringLiteral("&Filtrar"));
    g->addWidget(cmdFiltro, 2, 5);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The column order is a contract with Atualizar, which appends the cells in this sequence, and
    // with abreUnidade, which takes the unit number from column 0 of either grid.
    estimados_ = new QStandardItemModel(0, 9, this);
    estimados_->setHorizontalHeaderLabels({QStringLiteral("Numero"), QStringLiteral("Tipo"), QStringLiteral("Armador"), QStringLiteral("Status (E)"),
                                           QStringLiteral("Dt.Vistoria"), QStringLiteral("Qtd.Hrs"), QStringLiteral("Tot.Material"),
                                           QStringLiteral("Tot.Horas"), QStringLiteral("Tot.Damage")});
    reparados_ = new QStandardItemModel(0, 5, this);
    reparados_->setHorizontalHeaderLabels({QStringLiteral("Numero"), QStringLiteral("Tipo"), QStringLiteral("Armador"),
                                           QStringLiteral("Dt.Inicial Reparo"), QStringLiteral("Dt. Final Reparo")});
    auto* aba0 = new QWidget(SSTab1);
    auto* v0 = new QVBoxLayout(aba0);
    grdEstimativas = grade(aba0, QStringLiteral("grdEstimativas"), estimados_);
    v0->addWidget(grdEstimativas);
    lblIdCntr = new QLabel(aba0);
    lblIdCntr->setObjectName(QStringLiteral("lblIdCntr"));
    auto* h0 = new QHBoxLayout;
    h0->addWidget(new QLabel(QStringLiteral("Qtd.Conteneres"), aba0));
    h0->addWidget(lblIdCntr);
    h0->addStretch();
    v0->addLayout(h0);
    SSTab1->addTab(aba0, QStringLiteral("Estimativa Estrutura"));
    auto* aba1 = new QWidget(SSTab1);
    auto* v1 = new QVBoxLayout(aba1);
    grdReparados = grade(aba1, QStringLiteral("grdReparados"), reparados_);
    v1->addWidget(grdReparados);
    lblIdCntrRep = new QLabel(aba1);
    lblIdCntrRep->setObjectName(QStringLiteral("lblIdCntrRep"));
    auto* h1 = new QHBoxLayout;
    h1->addWidget(new QLabel(QStringLiteral("Qtd.Conteneres"), aba1));
    h1->addWidget(lblIdCntrRep);
    h1->addStretch();
    v1->addLayout(h1);
    SSTab1->addTab(aba1, QStringLiteral("Reparados (Oficina)"));

    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    cmdExport = novoBotao(fraBotoes, QStringLiteral("cmdExport"), QString());
    cmdExport->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdExport->setToolTip(QStringLiteral("Excel"));
    cmdExport->setAccessibleName(QStringLiteral("Excel"));
    hb->addWidget(cmdExport);
    hb->addStretch();
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdAtualiza = novoBotao(fraBotoes, QStringLiteral("cmdAtualiza"), QStringLiteral("&Atualizar"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdLimpar, cmdAtualiza, cmdSair})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fraFiltro);
    v->addWidget(SSTab1);
    v->addWidget(fraBotoes);

    tmrPreLib = new QTimer(this);
    tmrPreLib->setObjectName(QStringLiteral("tmrPreLib"));
    // In milliseconds: one tick a minute.
    tmrPreLib->setInterval(60000);
    connect(tmrPreLib, &QTimer::timeout, this, [this] { tique(); });
    // Both ends get the same minute, read from one clock value: at 14:37:52 each box is set to
    // 14:37:00. The lists stay as they are until the next Atualizar.
    connect(cmdData, &QPushButton::clicked, this, [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        const QDateTime minuto(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
        dtpDtInicial->setDateTime(minuto);
        dtpDtFinal->setDateTime(minuto);
    });
    connect(cmdFiltro, &QPushButton::clicked, this, [this] { Atualizar(); });
    connect(cmdAtualiza, &QPushButton::clicked, this, [this] { Atualizar(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { exporta(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The clicked index is ignored here, because abreUnidade asks the grid for its current row.
    connect(grdEstimativas, &QTableView::doubleClicked, this, [this] { abreUnidade(grdEstimativas, QStringLiteral("frmEstimativas")); });
    connect(grdReparados, &QTableView::doubleClicked, this, [this] { abreUnidade(grdReparados, QStringLiteral("frmEntSaiOfic")); });
}

// With tiques_ at 0 and the timer started at second 0, the tick at 60 s only counts, the one at
// 120 s loads, and so does each later one.
void frmEstTempoReal::tique()
{
    // The first tick only arms the refresh: the first automatic load comes a minute later.
    if (tiques_ < 1) {
        ++tiques_;
        return;
    }
    // Holds the counter at 1, so it stays past the arming step however long the screen is open.
    tiques_ = 1;
    Atualizar();
}

// Each grid is emptied only after its query has returned, so a failed query leaves the old rows on
// view. Their count label was cleared beforehand, though, and that keeps those rows from being
// opened. If the second query fails, the estimates are already complete with their count, and only
// the repaired tab is affected.
void frmEstTempoReal::Atualizar()
{
    Ampulheta ampulheta;
    lblIdCntr->clear();
    try {
        dados::FiltroTempoReal f;
        f.de = dtpDtInicial->dateTime();
        f.ate = dtpDtFinal->dateTime();
        // A pair with no choice made goes into the filter as id 0.
        f.armId = parArm_->temEscolha() ? parArm_->id().toLongLong() : 0;
        f.depotId = parDepot_->temEscolha() ? parDepot_->id().toLongLong() : 0;
        db::Connection& c = banco();
        // List and grid are replaced together, since the indices put in the cells below are valid
        // only for this very list.
        linhasEstimados_ = dados::estimadosTempoReal(c, f);
        estimados_->removeRows(0, estimados_->rowCount());
        for (int i = 0; i < linhasEstimados_.size(); ++i) {
            const dados::LinhaEstimadoTempoReal& l = linhasEstimados_.at(i);
            estimados_->appendRow({celula(l.numero, l.numero, i), celula(l.typeCode, l.typeCode, i), celula(l.armCode, l.armCode, i),
                                   celula(l.status, l.status, i), celula(l.vistoria.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), l.vistoria, i),
                                   celula(est::valor(l.qtdHoras), l.qtdHoras, i), celula(est::valor(l.totMaterial), l.totMaterial, i),
                                   celula(est::valor(l.totHoras), l.totHoras, i), celula(est::valor(l.damage), l.damage, i)});
        }
        lblIdCntr->setText(QString::number(linhasEstimados_.size()));
        lblIdCntrRep->clear();
        // Unlike the estimates, this list is local: after the load only the grid cells and the
        // count remain of it.
        const QList<dados::LinhaReparadoTempoReal> rs = dados::reparadosTempoReal(c, f);
        reparados_->removeRows(0, reparados_->rowCount());
        for (int i = 0; i < rs.size(); ++i) {
            const dados::LinhaReparadoTempoReal& l = rs.at(i);
            reparados_->appendRow({celula(l.numero, l.numero, i), celula(l.typeCode, l.typeCode, i), celula(l.armCode, l.armCode, i),
                                   celula(dataHora(l.entrada), l.entrada, i), celula(dataHora(l.saida), l.saida, i)});
        }
        lblIdCntrRep->setText(QString::number(rs.size()));
    } catch (const std::exception& e) {
        // Restored before the message, not at the end of the scope, so the wait state does not
        // last while the message is open.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Puts back the day's period and empties the armador, both grids and their counts; the chosen
// depot stays. The timer is not stopped, so a later tick fills the lists again.
void frmEstTempoReal::limpa()
{
    const QDate hoje = QDate::currentDate();
    dtpDtInicial->setDateTime(QDateTime(hoje, QTime(0, 0)));
    dtpDtFinal->setDateTime(QDateTime(hoje, QTime(23, 59)));
    parArm_->limpa();
    cboArm->clear();
    estimados_->removeRows(0, estimados_->rowCount());
    reparados_->removeRows(0, reparados_->rowCount());
    // Must go with the grid rows, whose stored indices point into this list.
    linhasEstimados_.clear();
    lblIdCntr->clear();
    lblIdCntrRep->clear();
    SSTab1->setCurrentIndex(0);
    // Drops the number left by the last double click, so that a screen opened later does not find
    // it there.
    repasse().ContainerEstimativa.clear();
}

void frmEstTempoReal::abreUnidade(QTableView* g, const QString& formulario)
{
    // An empty label converts to 0, so a grid that was cleared or whose load failed opens nothing.
    const QLabel* conta = g == grdEstimativas ? lblIdCntr : lblIdCntrRep;
    if (conta->text().toInt() <= 0 || !g->currentIndex().isValid())
        return;
    // Read through the model at the current row, so the number is right after a sort as well.
    const QString numero = g->model()->index(g->currentIndex().row(), 0).data().toString();
    // Set before the form is opened, so that the number is already there when the form is built.
    repasse().ContainerEstimativa = numero;
    QWidget* w = abreFormulario(formulario);
    // The workshop screen has no hand-over of its own: it gets the number typed in and looked up.
    if (auto* oficina = qobject_cast<frmEntSaiOfic*>(w); oficina && oficina->txtCntr->text().isEmpty()) {
        oficina->txtCntr->setText(numero);
        oficina->txtCntr->setFocus(Qt::OtherFocusReason);
        // Deferred to the next turn of the event loop, so the number box holds the focus first and
        // then loses it as if Tab had been pressed. With the screen as context, the call is
        // dropped if the screen is destroyed before then.
        QTimer::singleShot(0, oficina, [oficina] {
            if (QWidget* proximo = oficina->txtCntr->nextInFocusChain())
                proximo->setFocus(Qt::TabFocusReason);
        });
    }
}

// Writes the estimates whichever tab is showing; the repaired list is not exported.
void frmEstTempoReal::exporta()
{
    // The file dialog and the messages run an event loop in which a tick could reload the list
    // under the export. Whoever adds an early return must restart the timer, as the cancelled
    // dialog does; the caught failures reach the start at the end. Starting again gives a full
    // minute before the next tick.
    tmrPreLib->stop();
    const QString arquivo = report::ganchos().escolheArquivo(this, QStringLiteral("Exportar"), QStringLiteral("Excel ( *.xlsx)"), QString());
    if (arquivo.isEmpty()) {
        tmrPreLib->start();
        return;
    }
    Ampulheta ampulheta;
    try {
        // A list never loaded, cleared, or loaded empty has nothing to write: no file is made.
        if (lblIdCntr->text().isEmpty() || linhasEstimados_.isEmpty())
            throw std::runtime_error("Não há lista de containers para exportar.");
        // Rows go out one by one in the grid's order, so memory stays flat whatever the list's length.
        planilha::Pasta pasta(arquivo, {.memoriaConstante = true});
        const planilha::Estilo negrito = pasta.estilo({.negrito = true});
        planilha::Folha& folha = pasta.novaFolha(QStringLiteral("Plan1"));
        const QStringList titulos{QStringLiteral("Número"), QStringLiteral("Tipo"), QStringLiteral("Armador"), QStringLiteral("Status"),
                                  QStringLiteral("Dt.Vistoria"), QStringLiteral("Qtd.Hrs"), QStringLiteral("Tot.Material"), QStringLiteral("Tot.Hors"),
                                  QStringLiteral("Tot.Damage")};
        for (int i = 0; i < titulos.size(); ++i)
            folha.escreve(1, i + 1, titulos.at(i), negrito);
        // Follows the grid's order but takes the values from the list, so numbers and dates are
        // not written as display text. If a sort brought list entry 7 to the top, r = 0 reads
        // entry 7 and writes it to sheet row 2, below the headings in row 1.
        for (int r = 0; r < estimados_->rowCount(); ++r) {
            const dados::LinhaEstimadoTempoReal& l = linhasEstimados_.at(estimados_->item(r, 0)->data(kPapelLinha).toInt());
            const QVariantList valores{l.numero, l.typeCode, l.armCode, l.status, l.dataVist, l.qtdHoras, l.totMaterial, l.totHoras, l.damage};
            for (int col = 0; col < valores.size(); ++col)
                folha.escreve(r + 2, col + 1, valores.at(col));
        }
        // Closed before the success message, which therefore appears only once the closing has
        // returned.
        pasta.fecha();
        ampulheta.restaura();
        aviso(QStringLiteral("Arquivo gerado com sucesso !"));
    } catch (const planilha::ErroPlanilha& e) {
        ampulheta.restaura();
        erro(e.mensagem());
    } catch (const std::exception& e) {
        ampulheta.restaura();
        erro(descricaoDaFalha(e));
    }
    tmrPreLib->start();
}

}  // namespace qv
