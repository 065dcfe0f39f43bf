#include "pregate/frmPreCadReceb.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Colunas.h"
#include "common/GradeQuadro.h"
#include "pregate/ListaPreCadastros.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "containers/regras/AutorizacaoPreCad.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace qv {

const QColor frmPreCadReceb::kCorRecusa(255, 128, 128);
const QColor frmPreCadReceb::kCorNovoViaApp(255, 255, 128);
const QColor frmPreCadReceb::kCorClienteVip(192, 255, 255);
const QColor frmPreCadReceb::kCorBloqueado(255, 224, 192);
const QColor frmPreCadReceb::kCorAutorizado(192, 255, 192);
const QColor frmPreCadReceb::kCorDestaque(255, 255, 192);

QColor frmPreCadReceb::corNovoViaGate()
{
    return QApplication::palette().color(QPalette::HighlightedText);
}

namespace {

using pregate::ColunaLista;
using pregate::legenda;
using pregate::linhasDosTotais;
using pregate::pixels;

constexpr int kColunas = 15;
constexpr int kColId = 0;
constexpr int kColPlaca = 4;
constexpr int kColContainer = 8;
constexpr int kColAutor = 10;

// The list's columns; 0 (the id), 1, 10 (the authorisation) and 14 are hidden.
const ColunaLista kColunasLista[kColunas] = {
    {"", 0, Qt::AlignHCenter | Qt::AlignVCenter},
    {"", 0, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Data/Hora", 1500, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Tempo", 950, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Placa", 930, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Transportadoras", 2900, Qt::AlignLeft | Qt::AlignBottom},
    {"Clientes", 2900, Qt::AlignLeft | Qt::AlignBottom},
    {"Arm", 760, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Container", 1300, Qt::AlignLeft | Qt::AlignBottom},
    {"Tipo", 760, Qt::AlignHCenter | Qt::AlignVCenter},
    {"", 0, Qt::AlignLeft | Qt::AlignVCenter},
    {"Car", 500, Qt::AlignHCenter | Qt::AlignVCenter},
    {"Stat", 500, Qt::AlignHCenter | Qt::AlignVCenter},
    {"MGW", 700, Qt::AlignHCenter | Qt::AlignVCenter},
    {"", 0, Qt::AlignLeft | Qt::AlignVCenter},
};

// "dd/MM/yyyy HH:mm", written digit by digit for the years of four digits (every row of every refresh
// shows one), by QDateTime otherwise.
QString textoDataHoraLista(const QDateTime& d)
{
    if (!d.isValid())
        return {};
    const QDate dia = d.date();
    const QTime hora = d.time();
    if (dia.year() < 1000 || dia.year() > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    const int numeros[] = {dia.day(), dia.month(), dia.year() / 100, dia.year() % 100, hora.hour(), hora.minute()};
    const char separadores[] = {'/', '/', 0, ' ', ':', 0};
    QString r;
    r.reserve(16);
    for (int i = 0; i < 6; ++i) {
        r += QLatin1Char(char('0' + numeros[i] / 10));
        r += QLatin1Char(char('0' + numeros[i] % 10));
        if (separadores[i])
            r += QLatin1Char(separadores[i]);
    }
    return r;
}

bool colunaColorida(int col)
{
    return col != 0 && col != 1 && col != kColAutor && col != 14;
}

// The totals grids' height.
constexpr int kAlturaTotais = 120;

// The colour a stored authorisation gives a row: refused, authorised, authorised with the line as
// payer, or the row's origin while nothing is decided.
QColor corDaAutorizacao(const std::optional<QString>& autor, bool viaApp)
{
    if (autor == QLatin1String("F"))
        return frmPreCadReceb::kCorBloqueado;
    if (autor == QLatin1String("L"))
        return frmPreCadReceb::kCorAutorizado;
    if (autor == QLatin1String("E"))
        return frmPreCadReceb::kCorClienteVip;
    return viaApp ? frmPreCadReceb::kCorNovoViaApp : frmPreCadReceb::corNovoViaGate();
}

// Marks the end of a refresh or of one of its steps, also when it ends by an exception.
class Ocupado {
public:
    explicit Ocupado(bool& b) : b_(b) { b_ = true; }
    ~Ocupado() { b_ = false; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& b_;
};

}  // namespace

frmPreCadReceb::frmPreCadReceb(QWidget* pai) : QWidget(pai)
{
    // Frame "Procurar": the container box and the colour legend with the origin filter.
    QGroupBox* fraProcurar =
        pregate::molduraProcurar(this, QStringLiteral("frmPreCadReceb"), QStringLiteral("Pre-Importação / Cadastro de Devolução"));
    auto* gp = static_cast<QGridLayout*>(fraProcurar->layout());
    txtPlaca = novaCaixa(fraProcurar, QStringLiteral("txtPlaca"), 11);
    cmdConsultar = novoBotao(fraProcurar, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    poeCampo(gp, 0, 0, QStringLiteral("Container Nº"), txtPlaca);
    gp->addWidget(cmdConsultar, 0, 2);
    chkColetor = new QCheckBox(fraProcurar);
    chkColetor->setObjectName(QStringLiteral("chkColetor"));
    auto* lleg = new QHBoxLayout;
    lleg->addWidget(legenda(fraProcurar, "lblRecusa", QStringLiteral("Recusa"), kCorRecusa));
    lleg->addWidget(legenda(fraProcurar, "lblNovoGate", QStringLiteral("Novo via Gate"), QColor(255, 255, 255)));
    QLabel* lblNovoApp = legenda(fraProcurar, "lblNovoApp", QStringLiteral("Novo via App"), kCorNovoViaApp);
    lleg->addWidget(lblNovoApp);
    lleg->addWidget(chkColetor);
    chkColetor->setAccessibleName(lblNovoApp->text());
    lleg->addWidget(legenda(fraProcurar, "lblClienteVip", QStringLiteral("Cliente VIP"), kCorClienteVip));
    lleg->addWidget(legenda(fraProcurar, "lblBloqueado", QStringLiteral("Bloqueado"), kCorBloqueado));
    lleg->addWidget(legenda(fraProcurar, "lblAutorizado", QStringLiteral("Autorizado"), kCorAutorizado));
    lleg->addStretch();
    gp->addLayout(lleg, 1, 0, 1, 4);
    alvoF4(txtPlaca);
    // A container number left in the box goes to the clipboard, for the gate screens' F4.
    aoPerderFoco(txtPlaca, [this](QWidget*) {
        if (!aparaEspacos(txtPlaca->text()).isEmpty())
            CopiaClipboard(txtPlaca);
    });
    connect(cmdConsultar, &QPushButton::clicked, this, &frmPreCadReceb::consultar);

    // The list.
    msfStatus = pregate::gradeLista(this, kColunasLista, kColunas, QAbstractItemView::SelectItems);
    int largura = 0;
    for (int i = 0; i < kColunas; ++i) {
        const int w = pixels(kColunasLista[i].larguraTwips);
        if (w == 0)
            msfStatus->setColumnHidden(i, true);
        else
            msfStatus->setColumnWidth(i, w);
        largura += w;
    }
    msfStatus->setMinimumSize(largura + 30, 260);
    connect(msfStatus, &QTableWidget::cellClicked, this, [this](int linha, int) { destaca(linha); });

    // The buttons and the timer.
    botoes_ = pregate::botoesLista(this, {.edita = [this](bool alteracao) { abreEdicao(alteracao); },
                                          .exclui = [this] { excluir(); },
                                          .atualiza = [this] { atualizaPeloBotao(); }});

    tmrPreReceb = pregate::relogioLista(this);
    connect(tmrPreReceb, &QTimer::timeout, this, &frmPreCadReceb::tick);

    // Frame "Totais por Tipo de Container": the line and depot filters, the status legend and the totals.
    auto* fraTotais = new QGroupBox(QStringLiteral("Totais por Tipo de Container"), this);
    fraTotais->setObjectName(QStringLiteral("fraTotais"));
    auto* gt = new QGridLayout(fraTotais);
    txtCodArm = novaCaixa(fraTotais, QStringLiteral("txtCodArm"), 10);
    cboArm = pregate::comboFiltro(fraTotais, "cboArm", 220, QStringLiteral("Armador"));
    txtDepot = novaCaixa(fraTotais, QStringLiteral("txtDepot"), 10);
    cboDepot = pregate::comboFiltro(fraTotais, "cboDepot", 220, QStringLiteral("Depósito"));
    poeCampo(gt, 0, 0, QStringLiteral("Armador"), txtCodArm);
    gt->addWidget(cboArm, 0, 2);
    poeCampo(gt, 1, 0, QStringLiteral("Depósito"), txtDepot);
    gt->addWidget(cboDepot, 1, 2);
    armador_ = new ParCodigoNome(txtCodArm, cboArm,
                                 {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"),
                                  .campoNome = QStringLiteral("ARM_NOME"), .campoId = QStringLiteral("ARM_ID"),
                                  .condicao = QStringLiteral("ARM_ATIVO = 'T' AND ARM_COMPLETED IS NULL")});
    deposito_ = pregate::parDeposito(txtDepot, cboDepot);
    auto* fraLegenda = new QGroupBox(QStringLiteral("Legenda/Status"), fraTotais);
    fraLegenda->setObjectName(QStringLiteral("fraLegenda"));
    auto* ll = new QVBoxLayout(fraLegenda);
    for (const char* t : {"WS - Aguardando Vistoria", "WE - Aguardando Estimativa", "AR - Aguardando Aut.Rep.Estrutura",
                          "AE - Aguardando Ent.Rep.Estrutura", "OK - Disponivel"})
        ll->addWidget(new QLabel(QString::fromUtf8(t), fraLegenda));
    gt->addWidget(fraLegenda, 2, 0, 2, 3);

    totCntr_ = new ModeloQuadro({{QStringLiteral("Tipo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 60},
                                 {QStringLiteral("Nome"), QStringLiteral("TYPE_NOME"), Qt::AlignLeft, 160},
                                 {QStringLiteral("Qtd"), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                this);
    totCntrCliente_ = new ModeloQuadro({{QStringLiteral("Cliente"), QStringLiteral("ARM_CODE"), Qt::AlignHCenter, 70},
                                        {QStringLiteral("Tipo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 60},
                                        {QStringLiteral("Nome"), QStringLiteral("TYPE_NOME"), Qt::AlignLeft, 160},
                                        {QStringLiteral("Qtd"), QStringLiteral("QTD"), Qt::AlignRight, 45}},
                                       this);
    grdTotCntr = pregate::gradeTotais(fraTotais, "grdTotCntr", totCntr_, false, kAlturaTotais);
    grdTotCntr->setAccessibleName(QStringLiteral("Totais por tipo de container"));
    grdTotCntrCliente = pregate::gradeTotais(fraTotais, "grdTotCntrCliente", totCntrCliente_, false, kAlturaTotais);
    grdTotCntrCliente->setAccessibleName(QStringLiteral("Totais por armador e tipo de container"));
    lblTotal = new QLabel(QStringLiteral("Total Geral a Receber = "), fraTotais);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAutoFillBackground(true);
    {
        QPalette p = lblTotal->palette();
        p.setColor(QPalette::Window, Qt::white);
        lblTotal->setPalette(p);
    }
    lblTotal->setFrameShape(QFrame::Panel);
    lblTotal->setFrameShadow(QFrame::Sunken);
    gt->addWidget(grdTotCntr, 0, 3, 4, 1);
    gt->addWidget(grdTotCntrCliente, 0, 4, 4, 1);
    gt->addWidget(lblTotal, 4, 3, 1, 2);

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraProcurar);
    l->addWidget(msfStatus, 1);
    l->addWidget(botoes_.fraBotoes);
    l->addWidget(fraTotais);

    QWidget* ordem[] = {txtPlaca,  cmdConsultar, chkColetor, msfStatus,   botoes_.cmdIncluir, botoes_.cmdAlterar,         botoes_.cmdExcluir,
                        botoes_.cmdAtualiza, botoes_.cmdSair,    txtCodArm,  cboArm,      txtDepot,   cboDepot,           grdTotCntr,
                        grdTotCntrCliente};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The load: nothing filtered; the timer runs from here to the window's end.
    ticks_ = 0;
    atualiza();
    tmrPreReceb->start();
}

frmPreCadReceb::~frmPreCadReceb()
{
    tmrPreReceb->stop();
}

dados::FiltroPreCadReceb frmPreCadReceb::filtro() const
{
    dados::FiltroPreCadReceb f;
    f.soColetor = chkColetor->isChecked();
    if (deposito_->temEscolha())
        f.depotId = deposito_->id().toLongLong();
    if (armador_->temEscolha())
        f.armId = armador_->id().toLongLong();
    f.container = aparaEspacos(txtPlaca->text());
    return f;
}

void frmPreCadReceb::habilitaLista(bool sim)
{
    for (QPushButton* b : {botoes_.cmdIncluir, botoes_.cmdAlterar, botoes_.cmdAtualiza, botoes_.cmdExcluir, botoes_.cmdSair})
        b->setEnabled(sim);
}

void frmPreCadReceb::habilitaTotais(bool sim)
{
    for (QPushButton* b : {botoes_.cmdAlterar, botoes_.cmdAtualiza, botoes_.cmdExcluir, botoes_.cmdSair})
        b->setEnabled(sim);
}

// ---------------------------------------------------------------------------------------------------
// The public steps (the edit window calls them too): each passes without effect while a refresh runs.

void frmPreCadReceb::Mostra_Caminhao()
{
    if (ocupado_)
        return;
    mostra();
}

void frmPreCadReceb::Lista_Caminhao()
{
    if (ocupado_)
        return;
    Ocupado o(ocupado_);
    lista(false);
}

void frmPreCadReceb::Grid_Totais()
{
    if (ocupado_)
        return;
    Ocupado o(ocupado_);
    Ampulheta ampulheta;
    try {
        filtroDosTotais_ = filtro();
        totais(filtroDosTotais_);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmPreCadReceb::Grid_TotaisPorTipo()
{
    if (ocupado_)
        return;
    Ocupado o(ocupado_);
    Ampulheta ampulheta;
    try {
        totCntr_->defineLinhas(linhasDosTotais(*totCntr_, dados::totaisRecebimentoPorTipo(banco(), filtroDosTotais_)));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmPreCadReceb::PreCadastro_TotalGeral()
{
    if (ocupado_)
        return;
    Ocupado o(ocupado_);
    totalGeral();
}

bool frmPreCadReceb::atualiza(bool reabreTotais)
{
    if (ocupado_)
        return false;
    Ocupado o(ocupado_);
    Ampulheta ampulheta;
    falhou_ = false;
    // The grid is cleared and filled again (Mostra_Caminhao, Lista_Caminhao), its cells rewritten in
    // place where the rows read back fit them.
    // A failed fill tells its own failure and the totals still run, each from its own statement;
    // failed totals end the refresh. A fill that completed leaves its read's totals (the same filter's:
    // the totals' steps read the same boxes), which the totals take when the filter is still the same.
    std::optional<dados::AbertosComTotais> lidos;
    lista(true, &lidos);
    const auto daLista = [&](const dados::FiltroPreCadReceb& f) -> const dados::AbertosComTotais* {
        return lidos && lidos->comTotais && lidos->filtro == f ? &*lidos : nullptr;
    };
    if (reabreTotais)
        filtroDosTotais_ = filtro();
    try {
        totais(filtroDosTotais_, daLista(filtroDosTotais_));
    } catch (const std::exception& e) {
        falhou_ = true;
        ampulheta.restaura();
        mostraFalha(e);
        return true;
    }
    totalGeral(daLista(filtro()));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The steps

void frmPreCadReceb::mostra()
{
    pregate::limpaLista(msfStatus);
}

QColor frmPreCadReceb::corDaLinha(const dados::PreCadRecebAberto& p, bool cobrado)
{
    if (p.recusado())
        return kCorRecusa;
    QColor cor = corDaAutorizacao(p.autor, p.viaApp());
    const std::optional<QString>& autor = p.autor;
    const bool armadorPaga = autor == QLatin1String("E");
    const bool decide = p.decideAutorizacao();
    // With damage charged to the user or the carrier the row shows what was decided before this run,
    // and blocked while nothing was.
    const auto corComCobranca = [&] { return autor ? corDaAutorizacao(autor, p.viaApp()) : kCorBloqueado; };
    if (p.clienteVip || armadorPaga) {
        if (p.clienteVip == QLatin1String("S") || armadorPaga)
            cor = kCorClienteVip;
        if (p.status) {
            if (decide) {
                if (cobrado)
                    cor = corComCobranca();
            } else if (*p.status == QLatin1String("OK") && !autor) {
                cor = kCorAutorizado;
            }
        }
    } else if (p.status) {
        if (decide) {
            if (cobrado)
                cor = corComCobranca();
            else if ((*p.status == QLatin1String("AR") || *p.status == QLatin1String("AE")) &&
                     (!autor || *autor == QLatin1String("T")))
                cor = kCorAutorizado;
        } else if (*p.status == QLatin1String("OK") && !autor) {
            cor = kCorAutorizado;
        }
    }
    return cor;
}

void frmPreCadReceb::lista(bool limpa, std::optional<dados::AbertosComTotais>* lidos)
{
    Ampulheta ampulheta;
    habilitaLista(false);
    const dados::FiltroPreCadReceb f = filtro();
    // With a container in the box every row goes into the same grid row, and the last one stays.
    const bool umaLinha = !txtPlaca->text().isEmpty();
    // A clearing refresh of the whole list keeps the grid's cells until its rows are read. When as many
    // rows come back as the grid holds (the list's usual minute: the same trucks, new waiting times), it
    // rewrites in place only what differs from what the cleared grid filled anew would hold (texts,
    // alignments, colours), without destroying and making again every cell of every row; otherwise it
    // clears the grid then and fills it anew, so that a grid that grows or shrinks scrolls as it did
    // (the view's range, left as it was by the clearing, bounds where the new current row is scrolled
    // to). A container search fills its one row as the cleared grid.
    if (limpa && umaLinha)
        mostra();
    bool noLugar = false;
    dados::AbertosComTotais lido;
    try {
        QList<dados::PreCadRecebAberto> linhas;
        AutorizacoesAutomaticas decididas;
        try {
            if (lidos) {
                lido = dados::preCadastrosRecebimentoAbertosComTotais(banco(), f, agora_);
                linhas = std::move(lido.linhas);
            } else {
                linhas = dados::preCadastrosRecebimentoAbertos(banco(), f, agora_);
            }
            // The automatic authorisations of the rows that call for one, decided together before the
            // rows are drawn: one read and only the writes that change something, in one transaction.
            QList<qint64> aDecidir;
            for (const dados::PreCadRecebAberto& p : linhas)
                if (p.decideAutorizacao())
                    aDecidir << p.id;
            decididas = AutorizacoesAutomaticasPreCad(banco(), aDecidir, agora_ ? *agora_ : banco().agoraServidor());
        } catch (...) {
            // Nothing read: the grid shows what the clearing left, the headings and one empty row.
            if (limpa && !umaLinha)
                mostra();
            throw;
        }
        // A line whose settings stopped the decisions: the rows before it are drawn, then the failure told.
        qsizetype desenhadas = linhas.size();
        for (qsizetype i = 0; i < linhas.size(); ++i)
            if (decididas.falhaEm && linhas[i].id == decididas.falhaEm && linhas[i].decideAutorizacao()) {
                desenhadas = i;
                break;
            }
        // The grid takes its rows at once (each drawn row, then the empty one under them); the current
        // cell is the last drawn row's plate, as when each row was made current in turn.
        if (limpa && !umaLinha) {
            noLugar = msfStatus->rowCount() == int(desenhadas) + 1;
            if (noLugar) {
                // The empty row under the drawn ones holds no cell (a click may have made its plate's).
                for (int col = 0; col < kColunas; ++col)
                    delete msfStatus->takeItem(int(desenhadas), col);
            } else {
                mostra();
            }
        }
        if (!umaLinha)
            msfStatus->setRowCount(int(desenhadas) + 1);
        // Each column's cells are copies of one made with its alignment (and its colour's place), so a
        // cell is made with its values in place instead of growing them one by one.
        QTableWidgetItem modelos[kColunas];
        for (int col = 0; col < kColunas; ++col) {
            modelos[col].setText(QString());
            modelos[col].setTextAlignment(kColunasLista[col].alinhamento);
            if (colunaColorida(col))
                modelos[col].setBackground(QBrush());
        }
        for (qsizetype i = 0; i < desenhadas; ++i) {
            const dados::PreCadRecebAberto& p = linhas[i];
            const int r = umaLinha ? 0 : int(i);
            const QBrush fundo(corDaLinha(p, decididas.cobrado.value(p.id, false)));
            const QString textos[kColunas] = {
                QString::number(p.id),
                QString(),
                textoDataHoraLista(p.data),
                p.tempo,
                p.placa,
                p.transportadora,
                p.textoCliente(),
                p.armCode,
                p.container,
                p.typeCode,
                p.autor.value_or(QString()),
                p.cargCode,
                p.status ? *p.status : QStringLiteral("S/D"),
                p.payload.isEmpty() ? QStringLiteral("S/D") : p.payload,
                QString(),
            };
            for (int col = 0; col < kColunas; ++col) {
                if (noLugar) {
                    if (QTableWidgetItem* antes = msfStatus->item(r, col)) {
                        // Each role the fill sets, written only where it differs (an unchanged cell
                        // is not repainted); the fill sets no other role, and nothing else does
                        // but the plate's mark, a colour.
                        const auto poe = [&](int papel, const QVariant& valor) {
                            if (antes->data(papel) != valor)
                                antes->setData(papel, valor);
                        };
                        poe(Qt::DisplayRole, textos[col]);
                        poe(Qt::TextAlignmentRole, modelos[col].data(Qt::TextAlignmentRole));
                        if (colunaColorida(col))
                            poe(Qt::BackgroundRole, fundo);
                        continue;
                    }
                }
                QTableWidgetItem* item = modelos[col].clone();
                item->setText(textos[col]);
                if (colunaColorida(col))
                    item->setBackground(fundo);
                msfStatus->setItem(r, col, item);
            }
        }
        if (desenhadas > 0) {
            const int atual = umaLinha ? 0 : int(desenhadas) - 1;
            // The cleared grid had no current cell, so making this one current brought it into view;
            // kept current, it is brought into view as then.
            const bool mesma = noLugar && msfStatus->currentRow() == atual && msfStatus->currentColumn() == kColPlaca;
            msfStatus->setCurrentCell(atual, kColPlaca);
            if (mesma && msfStatus->isVisible() && msfStatus->hasAutoScroll())
                msfStatus->scrollTo(msfStatus->currentIndex());
        } else if (noLugar) {
            msfStatus->setCurrentCell(-1, -1);
        }
        if (desenhadas < linhas.size())
            throw std::runtime_error(decididas.falha);
    } catch (const std::exception& e) {
        // The rows written so far stay; the buttons stay off until a fill completes.
        falhou_ = true;
        ampulheta.restaura();
        mostraFalha(e);
        return;
    }
    // The columns keep their widths, and widen where a date and time, a plate or a container number
    // would show cut in the screen's font.
    colunasAoConteudo(msfStatus, true);
    habilitaLista(true);
    if (lidos)
        *lidos = std::move(lido);
}

void frmPreCadReceb::totais(const dados::FiltroPreCadReceb& f, const dados::AbertosComTotais* lidos)
{
    habilitaTotais(false);
    const QList<dados::TotalPreCadReceb> porTipo = lidos ? lidos->porTipo : dados::totaisRecebimentoPorTipo(banco(), f);
    const QList<dados::TotalPreCadReceb> porArmador = lidos ? lidos->porArmador : dados::totaisRecebimentoPorArmador(banco(), f);
    totCntr_->defineLinhas(linhasDosTotais(*totCntr_, porTipo));
    totCntrCliente_->defineLinhas(linhasDosTotais(*totCntrCliente_, porArmador));
    habilitaTotais(true);
}

void frmPreCadReceb::totalGeral(const dados::AbertosComTotais* lidos)
{
    Ampulheta ampulheta;
    try {
        const qint64 n = lidos ? lidos->totalGeral : dados::totalGeralRecebimento(banco(), filtro());
        lblTotal->setText(QStringLiteral("Total Geral a Receber = ") + QString::number(n));
    } catch (const std::exception& e) {
        falhou_ = true;
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// Handlers

void frmPreCadReceb::consultar()
{
    atualiza();
}

void frmPreCadReceb::tick()
{
    // The first tick after the load only arms the refresh, which then comes every minute.
    if (pregate::tickAtualiza(ticks_, ocupado_))
        atualiza();
}

qint64 frmPreCadReceb::idAtual() const
{
    return pregate::idDaLinhaAtual(msfStatus, kColId);
}

void frmPreCadReceb::destaca(int linha)
{
    if (linha < 0 || linha >= msfStatus->rowCount())
        return;
    // The row marked before is the row of that number now, whatever it lists.
    pregate::destacaPlaca(msfStatus, linha, kColPlaca, marcada_, kCorDestaque);
}

void frmPreCadReceb::abreEdicao(bool alteracao)
{
    if (ocupado_)
        return;
    pregate::abreEdicao(QStringLiteral("frmZIRPreCadReceb"), alteracao, alteracao ? idAtual() : 0, repasse().PreCadRecebAlteracao,
                        repasse().PreCadRecebId);
}

void frmPreCadReceb::excluir()
{
    if (ocupado_)
        return;
    // The heading and one row: the empty row, or the one row a container search shows.
    if (msfStatus->rowCount() == 1)
        return;
    // One transaction: the row closed only while still open, its damage and washing rows and the log
    // row with it; a failure leaves everything as it was.
    if (pregate::cancelaLinhaAtual(this, msfStatus, kColId, kColContainer, QStringLiteral("Confirma exclusão do Container ( "),
                                   [](db::Connection& c, qint64 id, const QString& container) {
                                       dados::cancelaPreCadastroRecebimento(c, id, container, sessao().UsuarioLogin);
                                   }))
        atualizaPeloBotao();
}

void frmPreCadReceb::atualizaPeloBotao()
{
    if (ocupado_)
        return;
    // Off while it runs; back on only when the refresh completed (a failed step leaves the buttons off
    // until a later refresh completes).
    botoes_.cmdAtualiza->setEnabled(false);
    atualiza();
    botoes_.cmdAtualiza->setEnabled(botoes_.cmdSair->isEnabled());
}

}  // namespace qv
