/*
 * Searches the system log and shows the matches in a grid that reads them in blocks of
 * kLinhasPorBloco rows. frmLogSistema turns its boxes into a FiltroLog and passes it to
 * ModeloLog::consulta(), which reads the first block and keeps the filter and the connection. As
 * the grid nears the end of the rows it asks canFetchMore() and fetchMore(), which go on from the
 * id of the last row held. The model does not own the connection, which has to stay usable while a
 * search is on screen.
 */
#include "admin/frmLogSistema.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {

QDateTimeEdit* seletor(QWidget* pai, const QString& nome)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    d->setCalendarPopup(true);
    return d;
}

// A picker's value to the second: the period runs from the start's second to the end's second, both
// included, so the end bound is the start of the second after it (a row stamped within that second,
// whatever its fraction, is in).
QDateTime segundo(const QDateTime& v, bool fim)
{
    // The milliseconds are dropped: 10:15:30.400 gives 10:15:30 as a start and 10:15:31 as an end.
    // An end of 23:59:59 moves on to midnight of the next day.
    const QDateTime s(v.date(), QTime(v.time().hour(), v.time().minute(), v.time().second()));
    return fim ? s.addSecs(1) : s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Model

ModeloLog::ModeloLog(QObject* pai) : QAbstractTableModel(pai) {}

bool ModeloLog::consulta(db::Connection* c, const dados::FiltroLog& filtro)
{
    // Read into a local list before the reset begins. If the query throws, the model has not
    // changed and the grid keeps the earlier search.
    QList<dados::LinhaDoLog> linhas = dados::blocoDoLog(*c, filtro, std::nullopt, kLinhasPorBloco);
    beginResetModel();
    c_ = c;
    filtro_ = filtro;
    // A block shorter than 128 rows is the last one. With exactly 128 matches the end is not known
    // yet, and the next fetchMore() finds it by reading an empty block.
    fim_ = linhas.size() < kLinhasPorBloco;
    linhas_ = std::move(linhas);
    endResetModel();
    return !linhas_.isEmpty();
}

void ModeloLog::limpa()
{
    beginResetModel();
    linhas_.clear();
    // Either this flag or the null connection is enough for canFetchMore() to say no, so the view
    // does not go on reading a search that was cleared.
    fim_ = true;
    c_ = nullptr;
    endResetModel();
}

int ModeloLog::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(linhas_.size());
}

int ModeloLog::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : 6;
}

QVariant ModeloLog::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= linhas_.size() || papel != Qt::DisplayRole)
        return {};
    const dados::LinhaDoLog& l = linhas_.at(i.row());
    // The positions must match titulos in headerData() and the widths set in the form. Note that
    // rotina is shown under the heading Historico.
    switch (i.column()) {
    case 0: return l.documento;
    case 1: return l.data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case 2: return l.rotina;
    case 3: return l.atividade;
    case 4: return l.usuario;
    case 5: return l.programa;
    }
    return {};
}

QVariant ModeloLog::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    static const QStringList titulos{QStringLiteral("Documento"), QStringLiteral("Data"),    QStringLiteral("Historico"),
                                     QStringLiteral("Atividade"), QStringLiteral("Usuario"), QStringLiteral("Programa")};
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
        return titulos.value(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

bool ModeloLog::canFetchMore(const QModelIndex& pai) const
{
    return !pai.isValid() && !fim_ && c_;
}

void ModeloLog::fetchMore(const QModelIndex& pai)
{
    // last() below needs at least one row, so an empty list is turned away along with a finished
    // or cleared search.
    if (!canFetchMore(pai) || linhas_.isEmpty())
        return;
    QList<dados::LinhaDoLog> mais;
    try {
        mais = dados::blocoDoLog(*c_, filtro_, linhas_.last().id, kLinhasPorBloco);
    } catch (const std::exception& e) {
        // The view asks again whenever it scrolls or lays itself out, so a failed read ends the
        // search here; otherwise the same error could come back over and over. The rows already
        // read stay, and a new consulta() sets the flag afresh.
        fim_ = true;
        emit falhaLeitura(textoDaFalha(e));
        return;
    }
    // Set before the early return, so that an empty block also marks the end.
    fim_ = mais.size() < kLinhasPorBloco;
    if (mais.isEmpty())
        return;
    // Both ends of the range are inclusive, hence the minus one: 128 rows held and 40 read
    // announce rows 128 to 167. The list may change only after this call.
    beginInsertRows({}, int(linhas_.size()), int(linhas_.size() + mais.size() - 1));
    linhas_ += mais;
    endInsertRows();
}

// ---------------------------------------------------------------------------------------------------
// Form

frmLogSistema::frmLogSistema(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogSistema"));
    setWindowTitle(QStringLiteral("Log do Sistema"));

    auto* fraProcurar = new QGroupBox(QStringLiteral("Procurar"), this);
    fraProcurar->setObjectName(QStringLiteral("fraProcurar"));
    auto* g = new QGridLayout(fraProcurar);
    txtDoc = novaCaixa(fraProcurar, QStringLiteral("txtDoc"), 100);
    cboProg = new ComboNome(fraProcurar);
    cboProg->setObjectName(QStringLiteral("cboProg"));
    cboProg->setMinimumWidth(220);
    txtUsuario = novaCaixa(fraProcurar, QStringLiteral("txtUsuario"), 20);
    txtUsuario->setMaximumWidth(140);
    cboUsuario = new ComboNome(fraProcurar);
    cboUsuario->setObjectName(QStringLiteral("cboUsuario"));
    cboUsuario->setAccessibleName(QStringLiteral("Nome do usuário"));
    cboUsuario->setMinimumWidth(220);
    chkData = new QCheckBox(QStringLiteral("Por período -  Data Inicial"), fraProcurar);
    chkData->setObjectName(QStringLiteral("chkData"));
    dtpEnt01 = seletor(fraProcurar, QStringLiteral("dtpEnt01"));
    dtpEnt01->setAccessibleName(QStringLiteral("Data Inicial"));
    dtpEnt02 = seletor(fraProcurar, QStringLiteral("dtpEnt02"));
    cmdConsulta = novoBotao(fraProcurar, QStringLiteral("cmdConsulta"), QStringLiteral("&Filtrar"));
    poeCampo(g, 0, 0, QStringLiteral("Documento"), txtDoc);
    poeCampo(g, 0, 2, QStringLiteral("Rotina"), cboProg);
    poeCampo(g, 1, 0, QStringLiteral("Usuário"), txtUsuario);
    g->addWidget(cboUsuario, 1, 2, 1, 2);
    g->addWidget(chkData, 2, 0);
    g->addWidget(dtpEnt01, 2, 1);
    poeCampo(g, 2, 2, QStringLiteral("Data Final"), dtpEnt02);
    g->addWidget(cmdConsulta, 2, 4);

    modelo_ = new ModeloLog(this);
    connect(modelo_, &ModeloLog::falhaLeitura, this, [this](const QString& texto) {
        // fetchMore() is called by the view in the middle of its own work, and a message box there
        // would run an event loop inside it. The zero timer shows the box once that call has
        // returned, and the text is copied into the lambda because the reference may not last
        // until then.
        QTimer::singleShot(0, this, [texto] { erro(texto); });
    });
    grdLogs = new QTableView(this);
    grdLogs->setObjectName(QStringLiteral("grdLogs"));
    grdLogs->setAccessibleName(windowTitle());
    grdLogs->setModel(modelo_);
    grdLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLogs->verticalHeader()->hide();
    grdLogs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdLogs->verticalHeader()->setDefaultSectionSize(grdLogs->fontMetrics().height() + 6);
    for (auto [coluna, largura] : {std::pair{0, 130}, {1, 140}, {2, 200}, {3, 100}, {4, 100}, {5, 140}})
        grdLogs->setColumnWidth(coluna, largura);
    grdLogs->setMinimumSize(840, 320);

    cmdLimpar = novoBotao(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdLimpar);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraProcurar);
    tudo->addWidget(grdLogs, 1);
    tudo->addLayout(botoes);
    QWidget* anterior = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{txtDoc, cboProg, txtUsuario, cboUsuario, chkData, dtpEnt01, dtpEnt02, cmdConsulta,
                                                      grdLogs, cmdLimpar, cmdSair}) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }

    // Inactive and deleted users are listed too: the log keeps their rows.
    usuario_ = new ParCodigoNome(txtUsuario, cboUsuario,
                                 {.tabela = QStringLiteral("USUARIOS"), .campoCodigo = QStringLiteral("USUA_LOGIN"),
                                  .campoNome = QStringLiteral("USUA_NOME"), .campoId = QStringLiteral("USUA_ID")});
    alvoF4(txtDoc);
    aoPerderFoco(txtDoc, [this](QWidget*) {
        if (!aparaEspacos(txtDoc->text()).isEmpty())
            CopiaClipboard(txtDoc);
    });
    connect(cboProg, &ComboNome::abrindoLista, this, &frmLogSistema::listaProgramas);
    connect(chkData, &QCheckBox::toggled, this, [this](bool marcado) {
        dtpEnt01->setEnabled(marcado);
        dtpEnt02->setEnabled(marcado);
    });
    connect(cmdConsulta, &QPushButton::clicked, this, &frmLogSistema::filtrar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmLogSistema::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    chkData->setChecked(false);
    // The box is already unchecked, so setChecked(false) changes nothing and toggled is not
    // emitted; the pickers have to be disabled by hand.
    dtpEnt01->setEnabled(false);
    dtpEnt02->setEnabled(false);
}

void frmLogSistema::listaProgramas()
{
    Ampulheta a;
    try {
        // The text typed so far goes into the query, so it is read before clear() removes it. A
        // failed query leaves the list as it was.
        const QStringList programas = dados::programasDoLog(banco(), semApostrofos(cboProg->currentText()));
        cboProg->clear();
        cboProg->addItems(programas);
        // Adding entries to an emptied combo makes the first one current, which filtrar() would
        // take as a chosen screen. Both the index and the text are reset.
        cboProg->setCurrentIndex(-1);
        cboProg->setEditText(QString());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmLogSistema::filtrar()
{
    dados::FiltroLog f;
    // Blank is tested on the typed text; the apostrophes go afterwards (a text of apostrophes is a
    // search).
    if (aparaEspacos(txtDoc->text()).isEmpty() && aparaEspacos(cboProg->currentText()).isEmpty()) {
        // A document or a screen is enough to go on; a user or a period alone is not, and no query
        // runs.
        aviso(QStringLiteral("Por favor informe algum parametro para filtrar !"));
        return;
    }
    // Example: " ab'12 " is searched as AB12. The screen name below is treated the same, except
    // that its case is kept.
    f.documento = semApostrofos(aparaEspacos(txtDoc->text())).toUpper();
    f.programa = semApostrofos(aparaEspacos(cboProg->currentText()));
    if (chkData->isChecked()) {
        // To the second, both bounds included.
        f.de = segundo(dtpEnt01->dateTime(), false);
        f.ate = segundo(dtpEnt02->dateTime(), true);
    }
    // A user chosen filters on the login box's text, even when it was emptied since.
    if (usuario_->temEscolha()) {
        f.usuario = aparaEspacos(txtUsuario->text()).toUpper();
        f.comUsuario = true;
    }
    Ampulheta a;
    bool achou = false;
    try {
        achou = modelo_->consulta(&banco(), f);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
        return;
    }
    a.restaura();
    // consulta() has already reset the model, so the grid is empty by the time this notice shows.
    if (!achou) {
        aviso(QStringLiteral("Não Localizado !"));
        txtDoc->setFocus(Qt::OtherFocusReason);
        return;
    }
    grdLogs->scrollToTop();
}

void frmLogSistema::limpar()
{
    txtDoc->clear();
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    // The list comes back when it is next opened, through listaProgramas().
    cboProg->clear();
    cboProg->setEditText(QString());
    usuario_->limpa();
    modelo_->limpa();
    txtDoc->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
