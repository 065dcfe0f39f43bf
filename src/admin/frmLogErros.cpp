/*
 * Lists the errors returned for estimates in a grid, filtered by period, line and depot, with the
 * chosen row spelled out below it. The constructor builds the widgets, fills both combos and wires
 * the signals; filtrar() turns the boxes into one query and refills the model. Making a row
 * current then triggers mostraDetalhe(), which copies the row's cells into the detail fields, and
 * a double click goes to abreEstimativa(), which leaves the container in repasse() and opens the
 * estimate form. The column positions of the model are shared by these methods and have to change
 * together.
 */
#include "admin/frmLogErros.h"

#include "admin/dados/ErrosEstimativa.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace qv {

namespace {

// The format stops at the minute, but the value behind it can still carry seconds, as when it is
// set from the clock. minuto() removes them before filtrar() builds its bounds.
QDateTimeEdit* seletor(QWidget* pai, const QString& nome)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    d->setCalendarPopup(true);
    return d;
}

QLabel* detalhe(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The first instant of the minute a picker shows.
QDateTime minuto(const QDateTime& v)
{
    // A QTime built from hour and minute alone has zero seconds and milliseconds: 14:37:25.300
    // becomes 14:37:00.000.
    return QDateTime(v.date(), QTime(v.time().hour(), v.time().minute()));
}

// Used for both date columns of the grid. An invalid QDateTime formats to an empty text, so a
// missing date shows as a blank cell.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy HH:mm:ss");
const QString kEstimativas = QStringLiteral("frmEstimativas");

}  // namespace

frmLogErros::frmLogErros(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogErros"));
    setWindowTitle(QStringLiteral("Log de Erros retornados pelo sistema do armador"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);

    auto* fraFiltro = new QGroupBox(QStringLiteral("Filtro"), this);
    fraFiltro->setObjectName(QStringLiteral("fraFiltro"));
    auto* gf = new QGridLayout(fraFiltro);
    dtpDtInicial = seletor(fraFiltro, QStringLiteral("dtpDtInicial"));
    dtpDtFinal = seletor(fraFiltro, QStringLiteral("dtpDtFinal"));
    txtCodArm = novaCaixa(fraFiltro, QStringLiteral("txtCodArm"));
    txtCodArm->setMaximumWidth(110);
    cboArm = new ComboNome(fraFiltro);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    cboArm->setAccessibleName(QStringLiteral("Nome do armador"));
    cboArm->setMinimumWidth(240);
    txtDepot = novaCaixa(fraFiltro, QStringLiteral("txtDepot"));
    txtDepot->setMaximumWidth(110);
    cboDepot = new ComboNome(fraFiltro);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setAccessibleName(QStringLiteral("Nome do depósito"));
    cboDepot->setMinimumWidth(240);
    cmdFiltro = novoBotao(fraFiltro, QStringLiteral("cmdFiltro"), QStringLiteral("&Filtrar"));
    cmdData = novoBotao(fraFiltro, QStringLiteral("cmdData"), QStringLiteral("&Data Corrente"));
    poeCampo(gf, 0, 0, QStringLiteral("Data Inicial"), dtpDtInicial);
    poeCampo(gf, 0, 2, QStringLiteral("Data Final"), dtpDtFinal);
    gf->addWidget(cmdData, 0, 4);
    poeCampo(gf, 1, 0, QStringLiteral("Armador"), txtCodArm);
    gf->addWidget(cboArm, 1, 2, 1, 2);
    poeCampo(gf, 2, 0, QStringLiteral("Deposito"), txtDepot);
    gf->addWidget(cboDepot, 2, 2, 1, 2);
    gf->addWidget(cmdFiltro, 2, 4);

    // The order of the eight columns is a contract: filtrar() fills them by position,
    // mostraDetalhe() reads 2 to 7 and abreEstimativa() reads 2. Moving a heading means moving the
    // matching entry in each of them.
    modelo_ = new QStandardItemModel(0, 8, this);
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Crun_Id"), QStringLiteral("Esmt_id"), QStringLiteral("Container"),
                                        QStringLiteral("Data Registro"), QStringLiteral("Data Retorno"), QStringLiteral("Mensagem "),
                                        QStringLiteral("Armador"), QStringLiteral("Deposito")});
    grdLog = new QTableView(this);
    grdLog->setObjectName(QStringLiteral("grdLog"));
    grdLog->setAccessibleName(windowTitle());
    grdLog->setModel(modelo_);
    grdLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLog->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLog->verticalHeader()->hide();
    grdLog->setColumnWidth(5, 260);
    grdLog->setMinimumSize(860, 260);
    connect(grdLog, &QTableView::doubleClicked, this, &frmLogErros::abreEstimativa);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    // The slot takes no arguments and asks the grid for its current row instead.
    connect(grdLog->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmLogErros::mostraDetalhe);

    auto* fraDetalhes = new QGroupBox(QStringLiteral("Detalhes"), this);
    fraDetalhes->setObjectName(QStringLiteral("fraDetalhes"));
    auto* gd = new QGridLayout(fraDetalhes);
    lblContainer = detalhe(fraDetalhes, QStringLiteral("lblContainer"));
    lblDtRegistro = detalhe(fraDetalhes, QStringLiteral("lblDtRegistro"));
    lblDtRetorno = detalhe(fraDetalhes, QStringLiteral("lblDtRetorno"));
    lblArmador = detalhe(fraDetalhes, QStringLiteral("lblArmador"));
    lblDeposito = detalhe(fraDetalhes, QStringLiteral("lblDeposito"));
    txtLog = new QPlainTextEdit(fraDetalhes);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setAccessibleName(QStringLiteral("Mensagem de retorno"));
    txtLog->setReadOnly(true);
    poeCampo(gd, 0, 0, QStringLiteral("Container"), lblContainer);
    poeCampo(gd, 0, 2, QStringLiteral("Dt Restrito"), lblDtRegistro);
    poeCampo(gd, 0, 4, QStringLiteral("Dt Retorno"), lblDtRetorno);
    poeCampo(gd, 1, 0, QStringLiteral("Armador"), lblArmador);
    poeCampo(gd, 1, 2, QStringLiteral("Deposito"), lblDeposito);
    gd->addWidget(txtLog, 2, 0, 1, 6);

    cmdLimpar = novoBotao(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdLimpar);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraFiltro);
    tudo->addWidget(grdLog, 1);
    tudo->addWidget(fraDetalhes);
    tudo->addLayout(botoes);

    armador_ = new ParCodigoNome(txtCodArm, cboArm,
                                 {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"),
                                  .campoNome = QStringLiteral("Arm_Nome"), .campoId = QStringLiteral("ARM_ID"),
                                  .condicao = QStringLiteral("ARM_ATIVO='T'"), .soComTexto = true});
    // Only a truly empty text keeps the list as it is: blanks are a text the names are searched for.
    armador_->brancosContamComoTexto();
    depot_ = new ParCodigoNome(txtDepot, cboDepot,
                               {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                                .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                                .condicao = QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null")});
    connect(cmdFiltro, &QPushButton::clicked, this, &frmLogErros::filtrar);
    connect(cmdData, &QPushButton::clicked, this, [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        dtpDtInicial->setDateTime(agora);
        dtpDtFinal->setDateTime(agora);
    });
    connect(cmdLimpar, &QPushButton::clicked, this, &frmLogErros::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // One clock reading serves both pickers, so a period left untouched is a single minute: a form
    // opened at 14:37:25 filters from 14:37:01 to 14:37:59.
    const QDateTime agora = QDateTime::currentDateTime();
    dtpDtInicial->setDateTime(agora);
    dtpDtFinal->setDateTime(agora);
    // Both lists are filled once at load: every active line, and every active depot (a completed one
    // too, until the list is dropped down); the line list is refilled later only for a typed text.
    try {
        CarregaCombo(cboArm, banco(), QStringLiteral("ARMADOR"), QStringLiteral("Arm_Nome"), QStringLiteral("Arm_Nome"),
                     QStringLiteral("ARM_ID"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_ATIVO='T'"), QStringLiteral("Arm_Nome"));
        CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_ATIVO = 1"), QStringLiteral("DEPOT_NOME"));
    } catch (const std::exception& e) {
        // One try covers both loads: when the first fails, the second is not attempted. The
        // constructor still finishes, so the form opens after the message with whatever was
        // loaded.
        mostraFalha(e);
    }
}

void frmLogErros::filtrar()
{
    // From second 01 of the start minute through second 59 of the end minute: a return recorded at
    // second 00 of the start minute is not listed, as this log has always been read.
    const QDateTime de = minuto(dtpDtInicial->dateTime()).addSecs(1);
    // With both pickers on 10:15 the period is 10:15:01 to 10:15:59. Cutting to the minute first
    // matters, since 59 seconds added to a value of 10:15:40 would run into the next minute.
    const QDateTime ate = minuto(dtpDtFinal->dateTime()).addSecs(59);
    std::optional<int> armador, deposito;
    if (armador_->temEscolha())
        armador = armador_->id().toInt();
    if (depot_->temEscolha())
        deposito = depot_->id().toInt();
    Ampulheta a;
    QList<dados::ErroEstimativa> erros;
    try {
        erros = dados::errosDeEstimativa(banco(), de, ate, armador, deposito);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
        return;
    }
    // The old rows go only after the query has succeeded; a failed one returns above and leaves
    // the earlier list on screen.
    modelo_->removeRows(0, modelo_->rowCount());
    for (const dados::ErroEstimativa& e : erros) {
        QList<QStandardItem*> linha;
        for (const QString& t : {e.crunId.toString(), e.esmtId.toString(), e.container, e.gravacao.toString(kFormatoData),
                                 e.retorno.toString(kFormatoData), e.mensagem, e.armador, e.deposito})
            linha << new QStandardItem(t);
        modelo_->appendRow(linha);
    }
    // Removing the rows left the grid without a current index, so choosing row 0 is a change even
    // if row 0 was current before. That fires currentRowChanged, and mostraDetalhe() fills the
    // details without being called here.
    if (modelo_->rowCount() > 0)
        grdLog->setCurrentIndex(modelo_->index(0, 2));
}

void frmLogErros::mostraDetalhe()
{
    const QModelIndex i = grdLog->currentIndex();
    if (!i.isValid() || modelo_->rowCount() == 0)
        return;
    const auto celula = [&](int coluna) { return modelo_->index(i.row(), coluna).data().toString(); };
    lblContainer->setText(celula(2));
    lblDtRegistro->setText(celula(3));
    lblDtRetorno->setText(celula(4));
    txtLog->setPlainText(celula(5));
    lblArmador->setText(celula(6));
    lblDeposito->setText(celula(7));
}

void frmLogErros::abreEstimativa()
{
    const QModelIndex i = grdLog->currentIndex();
    // Three things must hold: a container in the details, a current row in the grid, and an
    // estimate form registered under that name. If one is missing, the double click does nothing
    // and gives no message.
    if (aparaEspacos(lblContainer->text()).isEmpty() || !i.isValid() || !formularioRegistrado(kEstimativas))
        return;
    // The container of the grid's current row, as the grid shows it.
    repasse().ContainerEstimativa = modelo_->index(i.row(), 2).data().toString();
    // The container must be in repasse() before this call, since nothing passed here tells the
    // form being opened which one was chosen.
    abreFormulario(kEstimativas);
}

void frmLogErros::limpar()
{
    // The date is read once, so both pickers get the same day even if midnight passes in between.
    // The cleared period is the whole day, unlike the single minute at opening: filtrar() turns it
    // into 00:00:01 to 23:59:59.
    const QDate hoje = QDate::currentDate();
    dtpDtInicial->setDateTime(QDateTime(hoje, QTime(0, 0)));
    dtpDtFinal->setDateTime(QDateTime(hoje, QTime(23, 59)));
    armador_->limpa();
    depot_->limpa();
    // These fields are cleared by hand, because removing the rows below only makes the current
    // index invalid, and mostraDetalhe() returns on that without touching them.
    for (QLabel* l : {lblContainer, lblDtRegistro, lblDtRetorno, lblArmador, lblDeposito})
        l->clear();
    txtLog->clear();
    modelo_->removeRows(0, modelo_->rowCount());
    // Also drops the container left by an earlier abreEstimativa(), so that it does not outlive
    // the list it came from.
    repasse().ContainerEstimativa.clear();
}

}  // namespace qv
