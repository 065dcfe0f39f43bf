#include "pregate/frmPreCadastro.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "gate/dados/PreCadastros.h"
#include "planning/dados/Bookings.h"
#include "common/GradeQuadro.h"
#include "pregate/ListaPreCadastros.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

using pregate::ColunaLista;
using pregate::legenda;
using pregate::linhasDosTotais;
using pregate::pixels;

constexpr int kColId = 0;
constexpr int kColPlaca = 4;
constexpr int kColunas = 12;

// The list's columns: 0 the hidden id, then what each row shows.
const ColunaLista kColunasLista[kColunas] = {
    {"", 0, Qt::AlignHCenter},
    {"Tipo", 560, Qt::AlignHCenter},
    {"Data / Hora", 1710, Qt::AlignHCenter},
    {"Tempo", 820, Qt::AlignHCenter},
    {"Placa", 920, Qt::AlignHCenter},
    {"Transportadoras", 1500, Qt::AlignLeft},
    {"Armador", 760, Qt::AlignHCenter},
    {"No.Booking", 1700, Qt::AlignHCenter},
    {"Tipo", 620, Qt::AlignHCenter},
    {"Clientes", 1300, Qt::AlignLeft},
    {"Tipo de Cargas", 1560, Qt::AlignLeft},
    {"No.Agendamento", 1600, Qt::AlignLeft},
};

// The colours of the states the outside application records on a row, as the legend shows them.
const QColor kCorRecusa(255, 128, 128);
const QColor kCorNovoViaApp(255, 255, 128);
const QColor kCorNoPatio(192, 192, 255);
const QColor kCorManual(255, 255, 255);
const QColor kCorCarregado(192, 255, 192);
const QColor kCorDestaque(255, 255, 192);

// A row's colour, the first rule that applies: refused; loaded; a row of the clerk's own (no state);
// new through the application. A state no rule names is shown as a row without state.
QColor corDaLinha(const dados::PreCadastroAberto& p)
{
    if (p.recusado)
        return kCorRecusa;
    if (p.coletor == QLatin1String("T"))
        return kCorCarregado;
    if (!p.condicao)
        return kCorManual;
    if (*p.condicao == QLatin1String("T"))
        return kCorNovoViaApp;
    // Only a row the collector never marked: a blank mark is a mark.
    if (*p.condicao == QLatin1String("G") && p.coletorNulo)
        return kCorNovoViaApp;
    return kCorManual;
}

// A total: a grey box with blue text.
QLabel* total(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(QStringLiteral("0"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    return l;
}

// The totals grids' height.
constexpr int kAlturaTotais = 110;

// The second tab's grids group by the cargo without showing it: it goes in each row's tip.
constexpr QString dados::TotalPreCadastros::*kCargaNaDica = &dados::TotalPreCadastros::cargNome;

// The plate the list and its totals are narrowed to: the box loses its apostrophes where the user sees
// it, and the rows must hold its text; only blanks after it are not compared (the shared server ignores
// them), blanks before it are. Empty when the box holds blanks only.
QString placaDoFiltroDaLista(QLineEdit* txtPlaca)
{
    if (aparaEspacos(txtPlaca->text()).isEmpty())
        return {};
    txtPlaca->setText(semApostrofos(txtPlaca->text()));
    QString placa = txtPlaca->text();
    while (placa.endsWith(QLatin1Char(' ')))
        placa.chop(1);
    return placa;
}

QWidget* abaTotais(QWidget* pai, const QString& moldura, QTableView* porTipo, QTableView* porCarga, QLabel* tot, QLabel* geral)
{
    auto* aba = new QWidget(pai);
    auto* la = new QVBoxLayout(aba);
    auto* fra = new QGroupBox(moldura, aba);
    auto* g = new QGridLayout(fra);
    g->addWidget(porTipo, 0, 0, 2, 1);
    g->addWidget(porCarga, 0, 1, 1, 4);
    auto* rTot = new QLabel(QStringLiteral("Total "), fra);
    rTot->setBuddy(tot);
    auto* rGeral = new QLabel(QStringLiteral("Total Geral"), fra);
    rGeral->setBuddy(geral);
    g->addWidget(rTot, 1, 1, Qt::AlignRight);
    g->addWidget(tot, 1, 2);
    g->addWidget(rGeral, 1, 3, Qt::AlignRight);
    g->addWidget(geral, 1, 4);
    la->addWidget(fra);
    return aba;
}


}  // namespace

struct frmPreCadastro::TotaisDaLista {
    std::optional<qint64> depotId;
    QString placa;
    dados::TotaisPreCadastros totais;
};

frmPreCadastro::frmPreCadastro(QWidget* pai) : QWidget(pai)
{
    // Frame "Procurar": the filters and the colour legend.
    QGroupBox* fraProcurar = pregate::molduraProcurar(this, QStringLiteral("frmPreCadastro"), QStringLiteral("Pre-Cadastro de Liberação "));
    auto* gp = static_cast<QGridLayout*>(fraProcurar->layout());
    txtDepot = novaCaixa(fraProcurar, QStringLiteral("txtDepot"), 10);
    cboDepot = pregate::comboFiltro(fraProcurar, "cboDepot", 200, QStringLiteral("Depósito"));
    txtPlaca = novaCaixa(fraProcurar, QStringLiteral("txtPlaca"), 10);
    txtNBooking = novaCaixa(fraProcurar, QStringLiteral("txtNBooking"), 20);
    txtCodTransp = novaCaixa(fraProcurar, QStringLiteral("txtCodTransp"), 15);
    cboTransp = pregate::comboFiltro(fraProcurar, "cboTransp", 200, QStringLiteral("Transportadora"));
    cmdConsultar = novoBotao(fraProcurar, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    poeCampo(gp, 0, 0, QStringLiteral("Depósito"), txtDepot);
    gp->addWidget(cboDepot, 0, 2);
    poeCampo(gp, 0, 3, QStringLiteral("Placa"), txtPlaca);
    poeCampo(gp, 0, 5, QStringLiteral("Nº Booking"), txtNBooking);
    poeCampo(gp, 1, 0, QStringLiteral("Transportadora"), txtCodTransp);
    gp->addWidget(cboTransp, 1, 2);
    gp->addWidget(cmdConsultar, 1, 6);
    auto* lleg = new QHBoxLayout;
    lleg->addWidget(legenda(fraProcurar, "lblRecusa", QStringLiteral("Recusa"), kCorRecusa));
    lleg->addWidget(legenda(fraProcurar, "lblNovoApp", QStringLiteral("Novo via App"), kCorNovoViaApp));
    lleg->addWidget(legenda(fraProcurar, "lblNoPatio", QStringLiteral("No Pátio"), kCorNoPatio));
    lleg->addWidget(legenda(fraProcurar, "lblAgManual", QStringLiteral("Ag.Manual"), kCorManual));
    lleg->addWidget(legenda(fraProcurar, "lblCarregado", QStringLiteral("Carregado"), kCorCarregado));
    lleg->addStretch();
    gp->addLayout(lleg, 2, 0, 1, 7);

    deposito_ = pregate::parDeposito(txtDepot, cboDepot);
    transportadora_ = new ParCodigoNome(txtCodTransp, cboTransp,
                                        {.tabela = QStringLiteral("TRANSPORT"), .campoCodigo = QStringLiteral("TRANSP_CODE"),
                                         .campoNome = QStringLiteral("TRANSP_NOME"), .campoId = QStringLiteral("TRANSP_ID"),
                                         .condicao = QStringLiteral("TRANSP_ATIVO is null"), .soComTexto = true,
                                         .brancosContamComoTexto = true});
    aoPerderFoco(txtNBooking, [this](QWidget*) { verificaBooking(); });
    connect(cmdConsultar, &QPushButton::clicked, this, &frmPreCadastro::consultar);

    // The list.
    msfStatus = pregate::gradeLista(this, kColunasLista, kColunas, QAbstractItemView::SelectRows);
    int largura = 0;
    for (int i = 0; i < kColunas; ++i) {
        msfStatus->setColumnWidth(i, larguraColuna(i));
        largura += larguraColuna(i);
    }
    msfStatus->setColumnHidden(kColId, true);
    msfStatus->setMinimumSize(largura + 30, 260);
    connect(msfStatus, &QTableWidget::cellClicked, this, [this](int linha, int) { destaca(linha); });

    // The buttons and the timer.
    botoes_ = pregate::botoesLista(
        this, {.edita = [this](bool alteracao) { abreEdicao(alteracao); }, .exclui = [this] { excluir(); }, .atualiza = [this] { atualiza(); }});

    tmrPreReceb = pregate::relogioLista(this);
    connect(tmrPreReceb, &QTimer::timeout, this, &frmPreCadastro::tick);

    // The totals: export on the first tab, every other kind on the second.
    totCntr_ = new ModeloQuadro({{QStringLiteral("Term."), QStringLiteral("DEPOT_CODE"), Qt::AlignHCenter, 50},
                                            {QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), Qt::AlignHCenter, 60},
                                            {QStringLiteral("Tipo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 50},
                                            {QStringLiteral("Nome"), QStringLiteral("TYPE_NOME"), Qt::AlignLeft, 140},
                                            {QStringLiteral("Tipo de Carga"), QStringLiteral("CARG_NOME"), Qt::AlignLeft, 130},
                                            {QStringLiteral("Qtd."), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                           this);
    totCargas_ = new ModeloQuadro({{QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), Qt::AlignHCenter, 60},
                                              {QStringLiteral("Tipo de Carga"), QStringLiteral("CARG_NOME"), Qt::AlignLeft, 130},
                                              {QStringLiteral("Qtd."), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                             this);
    // The second tab's grids are grouped by cargo too without showing it: the cargo goes in each row's tip.
    totCntrTransf_ = new ModeloQuadro({{QStringLiteral("Term."), QStringLiteral("DEPOT_CODE"), Qt::AlignHCenter, 50},
                                                  {QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), Qt::AlignHCenter, 60},
                                                  {QStringLiteral("Tipo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 50},
                                                  {QStringLiteral("Nome"), QStringLiteral("TYPE_NOME"), Qt::AlignLeft, 140},
                                                  {QStringLiteral("Qtd."), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                                 this);
    totCargasTransf_ = new ModeloQuadro({{QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), Qt::AlignHCenter, 60},
                                                    {QStringLiteral("Qtd."), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                                   this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    grdTotCntr = pregate::gradeTotais(SSTab1, "grdTotCntr", totCntr_, true, kAlturaTotais);
    grdCargas = pregate::gradeTotais(SSTab1, "grdCargas", totCargas_, false, kAlturaTotais);
    grdTotCntrTransf = pregate::gradeTotais(SSTab1, "grdTotCntrTransf", totCntrTransf_, false, kAlturaTotais);
    grdCargasTransf = pregate::gradeTotais(SSTab1, "grdCargasTransf", totCargasTransf_, false, kAlturaTotais);
    grdTotCntr->setAccessibleName(QStringLiteral("Exportação: totais por tipo de container"));
    grdCargas->setAccessibleName(QStringLiteral("Exportação: totais por tipo de carga"));
    grdTotCntrTransf->setAccessibleName(QStringLiteral("Outras liberações: totais por tipo de container"));
    grdCargasTransf->setAccessibleName(QStringLiteral("Outras liberações: totais por armador"));
    lblTotQtd = total(SSTab1, "lblTotQtd");
    lblTotGeral1 = total(SSTab1, "lblTotGeral1");
    lblTotQtdTransp = total(SSTab1, "lblTotQtdTransp");
    lblTotGeral2 = total(SSTab1, "lblTotGeral2");
    SSTab1->addTab(abaTotais(SSTab1, QStringLiteral("Totais por Tipos de Containers / Tipos de Cargas"), grdTotCntr, grdCargas,
                             lblTotQtd, lblTotGeral1),
                   QStringLiteral("Exportação"));
    SSTab1->addTab(abaTotais(SSTab1, QStringLiteral("Totais por Tipos de Containers "), grdTotCntrTransf, grdCargasTransf,
                             lblTotQtdTransp, lblTotGeral2),
                   QStringLiteral("Transferências / Emb. Vazios / Vendas / OffHire / OnHire"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraProcurar);
    l->addWidget(msfStatus, 1);
    l->addWidget(botoes_.fraBotoes);
    l->addWidget(SSTab1);

    QWidget* ordem[] = {txtDepot,   cboDepot,   txtPlaca,   txtNBooking, txtCodTransp, cboTransp,  cmdConsultar, msfStatus,
                        botoes_.cmdIncluir, botoes_.cmdAlterar, botoes_.cmdExcluir, botoes_.cmdAtualiza, botoes_.cmdSair,      grdTotCntr, grdCargas,    grdTotCntrTransf,
                        grdCargasTransf};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The load: every depot, nothing filtered; the timer runs from here to the form's end.
    ticks_ = 0;
    atualiza();
    tmrPreReceb->start();
}

frmPreCadastro::~frmPreCadastro() = default;

// The column's width of the list's table, from twips at the screen's resolution.
int frmPreCadastro::larguraColuna(int coluna) const
{
    return kColunasLista[coluna].larguraTwips * msfStatus->logicalDpiX() / 1440;
}

void frmPreCadastro::habilitaBotoes(bool sim)
{
    for (QPushButton* b : {botoes_.cmdAtualiza, botoes_.cmdIncluir, botoes_.cmdAlterar, botoes_.cmdExcluir, botoes_.cmdSair})
        b->setEnabled(sim);
}

void frmPreCadastro::Mostra_Caminhao()
{
    pregate::limpaLista(msfStatus);
}

void frmPreCadastro::Lista_Caminhao()
{
    preencheLista(nullptr);
}

void frmPreCadastro::preencheLista(std::optional<TotaisDaLista>* lidosComTotais)
{
    Ampulheta ampulheta;
    habilitaBotoes(false);
    dados::FiltroPreCadastros filtro;
    // The text boxes lose their apostrophes where the user sees it.
    if (deposito_->temEscolha())
        filtro.depotId = deposito_->id().toLongLong();
    filtro.placa = placaDoFiltroDaLista(txtPlaca);
    filtro.booking = aparaEspacos(semApostrofos(txtNBooking->text()));
    if (!aparaEspacos(txtCodTransp->text()).isEmpty()) {
        // A code typed without its lookup having run yet is looked up now; an unknown one is refused by
        // the lookup (and emptied), and then does not filter.
        if (!transportadora_->temEscolha())
            transportadora_->mostraCodigo(aparaEspacos(txtCodTransp->text()));
        if (transportadora_->temEscolha())
            filtro.transpId = transportadora_->id().toLongLong();
    }

    // The list's rows and, where its filter picks the same open rows as the totals' (no booking, no
    // carrier), the totals with them, for the refresh's Grid_Totais.
    QList<dados::PreCadastroAberto> linhas;
    try {
        dados::ListaComTotaisPreCadastros lidos = dados::preCadastrosAbertosComTotais(banco(), filtro, agora_);
        linhas = std::move(lidos.lista);
        if (lidosComTotais && lidos.totais)
            lidosComTotais->emplace(TotaisDaLista{filtro.depotId, filtro.placa, std::move(*lidos.totais)});
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
        return;
    }

    // Rows go in one at a time and the user interface works between them (the grid can be clicked while
    // a long list fills); nothing else may refresh the list meanwhile.
    // The form stays while it fills: a close asked meanwhile (Esc, Sair, the program) waits for the end.
    QPointer<frmPreCadastro> eu(this);
    FormularioOcupado ocupado(this);
    preenchendo_ = true;
    msfStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const dados::PreCadastroAberto& p : linhas) {
        const int r = msfStatus->rowCount() - 1;   // the empty row under the last filled one
        const QColor cor = corDaLinha(p);
        const QString textos[kColunas] = {
            QString::number(p.id),
            p.tipo,
            p.data.isValid() ? p.data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString(),
            p.tempo,
            p.placa,
            p.transportadora,
            p.armador,
            p.documento,
            p.tipoCntr,
            p.cliente,
            p.carga,
            p.agendamento,
        };
        for (int col = 0; col < kColunas; ++col) {
            auto* item = new QTableWidgetItem(textos[col]);
            item->setTextAlignment(kColunasLista[col].alinhamento | Qt::AlignVCenter);
            if (col > kColId)
                item->setBackground(cor);
            msfStatus->setItem(r, col, item);
        }
        msfStatus->setCurrentCell(r, kColPlaca);
        msfStatus->setRowCount(msfStatus->rowCount() + 1);
        if (isVisible()) {
            QApplication::processEvents();
            if (!eu)
                return;
        }
    }
    preenchendo_ = false;
    // Filled, the grid selects single cells again.
    msfStatus->setSelectionBehavior(QAbstractItemView::SelectItems);
    habilitaBotoes(true);
}

void frmPreCadastro::Grid_Totais(const TotaisDaLista* daLista)
{
    Ampulheta ampulheta;
    habilitaBotoes(false);
    dados::FiltroTotaisPreCadastros filtro;
    if (deposito_->temEscolha())
        filtro.depotId = deposito_->id().toLongLong();
    filtro.placa = placaDoFiltroDaLista(txtPlaca);
    // The totals read with the list when they are of the same depot and plate, else read now.
    try {
        if (daLista && daLista->depotId == filtro.depotId && daLista->placa == filtro.placa)
            mostraTotais(daLista->totais);
        else
            mostraTotais(dados::totaisPreCadastros(banco(), filtro));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
        return;
    }
    habilitaBotoes(true);
}

void frmPreCadastro::mostraTotais(const dados::TotaisPreCadastros& t)
{
    totCargas_->defineLinhas(linhasDosTotais(*totCargas_, t.exportacaoPorCarga));
    lblTotQtd->setText(QString::number(t.totalExportacao()));
    totCargasTransf_->defineLinhas(linhasDosTotais(*totCargasTransf_, t.outrosPorCarga, kCargaNaDica));
    lblTotQtdTransp->setText(QString::number(t.totalOutros()));
    totCntr_->defineLinhas(linhasDosTotais(*totCntr_, t.exportacaoPorTipo));
    totCntrTransf_->defineLinhas(linhasDosTotais(*totCntrTransf_, t.outrosPorTipo, kCargaNaDica));
    const QString geral = QString::number(t.totalExportacao() + t.totalOutros());
    lblTotGeral1->setText(geral);
    lblTotGeral2->setText(geral);
}

void frmPreCadastro::mostraTotaisDaGravacao()
{
    std::optional<qint64> depot;
    if (deposito_->temEscolha())
        depot = deposito_->id().toLongLong();
    mostraTotais(dados::totaisDaGravacaoPreCadastro(banco(), depot));
}

bool frmPreCadastro::atualiza()
{
    if (preenchendo_)
        return false;
    Mostra_Caminhao();
    // The fill lets the interface work between rows: the window may be closed and gone when it ends.
    const QPointer<frmPreCadastro> eu(this);
    std::optional<TotaisDaLista> lidos;
    preencheLista(&lidos);
    if (!eu)
        return true;
    Grid_Totais(lidos ? &*lidos : nullptr);
    return true;
}

void frmPreCadastro::consultar()
{
    if (preenchendo_)
        return;
    QString placa = aparaEspacos(txtPlaca->text());
    placa.remove(QLatin1Char('\'')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    txtPlaca->setText(placa);
    atualiza();
}

void frmPreCadastro::tick()
{
    // The first tick after the load only arms the refresh, which then comes every minute.
    if (pregate::tickAtualiza(ticks_, preenchendo_))
        atualiza();
}

qint64 frmPreCadastro::idAtual() const
{
    return pregate::idDaLinhaAtual(msfStatus, kColId);
}

void frmPreCadastro::destaca(int linha)
{
    if (linha < 0 || linha >= msfStatus->rowCount())
        return;
    msfStatus->setCurrentCell(linha, kColPlaca);
    pregate::destacaPlaca(msfStatus, linha, kColPlaca, destacada_, kCorDestaque);
}

void frmPreCadastro::verificaBooking()
{
    const QString numero = aparaEspacos(semApostrofos(txtNBooking->text()));
    if (numero.isEmpty())
        return;
    qint64 id = 0;
    try {
        id = dados::idDoBooking(banco(), numero);
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    if (id == 0) {
        aviso(QStringLiteral("Booking não cadastrado !"), QStringLiteral("Importante"));
        txtNBooking->clear();
    }
}

void frmPreCadastro::abreEdicao(bool alteracao)
{
    pregate::abreEdicao(QStringLiteral("frmZIRPreCadastro"), alteracao, alteracao ? idAtual() : 0, repasse().PreCadastroAlteracao,
                        repasse().PreCadastroId);
}

void frmPreCadastro::excluir()
{
    // One transaction: the row closed only while still open, its appointment and the log rows with it.
    // A row closed meanwhile elsewhere is left as it is; either way the list shows the database again.
    if (pregate::cancelaLinhaAtual(this, msfStatus, kColId, kColPlaca, QStringLiteral(" Confirma exclusão da Placa ( "),
                                   [](db::Connection& c, qint64 id, const QString& placa) {
                                       dados::cancelaPreCadastroLiberacao(c, id, placa, sessao().UsuarioLogin);
                                   }))
        atualiza();
}

}  // namespace qv
