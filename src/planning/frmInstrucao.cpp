#include "planning/frmInstrucao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "planning/ParTipo.h"
#include "planning/dados/Instrucoes.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Sessao.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qv::plan {

namespace {

using reg::ColunaGrade;
using reg::TipoColuna;

constexpr int kColId = 0;
constexpr int kColContainer = 1;
constexpr int kColData = 4;

QList<ColunaGrade> colunasDaLista()
{
    return {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("I.INST_ID"), .campo = QStringLiteral("INST_ID"), .larguraTwips = 800,
         .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Container"), .expressao = QStringLiteral("I.INST_CNTR_NUMERO"), .campo = QStringLiteral("CNTR_NUMERO"),
         .larguraTwips = 1800},
        {.titulo = QStringLiteral("Tamanho"), .expressao = QStringLiteral("T.TYPE_CODE"), .campo = QStringLiteral("TYPE_CODE"),
         .larguraTwips = 1000},
        {.titulo = QStringLiteral("Tipo"), .expressao = QStringLiteral("T.TYPE_NOME"), .campo = QStringLiteral("TYPE_NOME"),
         .larguraTwips = 3000},
        {.titulo = QStringLiteral("Data"), .expressao = QStringLiteral("I.INST_DATA"), .campo = QStringLiteral("INST_DATA"),
         .larguraTwips = 1300, .tipo = TipoColuna::data},
    };
}

// The list of open instructions, dated as the list shows them (d/M/yyyy), in the order of the unit's
// number. The number is kept on the instruction by the database (INST_CNTR_NUMERO), so the partial
// index of the open instructions (IX_INSTRUCAO_ABERTA_NUMERO) gives each block in order: a block costs
// its own rows, whatever the register's size or the number of open instructions.
class ModeloInstrucoes : public reg::ModeloNavegacao {
public:
    explicit ModeloInstrucoes(QObject* pai)
        : reg::ModeloNavegacao(&banco(),
                               dados::fonteDaListaDeInstrucoes(), QStringLiteral("I.INST_ID"),
                               dados::condicaoDasInstrucoesAbertas(),
                               colunasDaLista(), kColContainer, pai)
    {
    }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (papel == Qt::DisplayRole && i.column() == kColData) {
            const QVariant v = valor(i.row(), kColData);
            return v.isNull() ? QVariant(QString()) : QVariant(v.toDate().toString(QStringLiteral("d/M/yyyy")));
        }
        return reg::ModeloNavegacao::data(i, papel);
    }
};

}  // namespace

// The instruction text box takes what is typed or pasted up to its limit: what goes past it is cut
// from what was just put in, never from the text that was there. A stored text longer than the limit
// (an instruction added to by the multiple instruction) is shown whole and may be edited within its own
// length.
class LimiteDoTexto : public QObject {
public:
    LimiteDoTexto(QPlainTextEdit* caixa, int limite) : QObject(caixa), caixa_(caixa), base_(limite), limite_(limite)
    {
        connect(caixa, &QPlainTextEdit::textChanged, this, &LimiteDoTexto::aoMudar);
    }

    // Shows a text loaded from the database: the limit grows to it, so nothing of it is cut (then to
    // what the box holds of it: a stored CR LF is one line break there).
    void mostra(const QString& texto)
    {
        limite_ = std::max<qsizetype>(base_, texto.size());
        caixa_->setPlainText(texto);
        limite_ = std::max<qsizetype>(base_, caixa_->toPlainText().size());
    }

private:
    void aoMudar()
    {
        QString t = caixa_->toPlainText();
        const qsizetype teto = std::max(limite_, anterior_.size());
        if (t.size() > teto) {
            // What this change put in: the text between what is unchanged at each end.
            const qsizetype comum = std::min(t.size(), anterior_.size());
            qsizetype inicio = 0;
            while (inicio < comum && t.at(inicio) == anterior_.at(inicio))
                ++inicio;
            qsizetype fimIgual = 0;
            while (fimIgual < comum - inicio && t.at(t.size() - 1 - fimIgual) == anterior_.at(anterior_.size() - 1 - fimIgual))
                ++fimIgual;
            const qsizetype fim = t.size() - fimIgual;
            const qsizetype corte = std::min(t.size() - teto, fim - inicio);
            QTextCursor c(caixa_->document());
            c.setPosition(int(fim - corte));
            c.setPosition(int(fim), QTextCursor::KeepAnchor);
            c.removeSelectedText();   // changes the text again: this runs once more and keeps it
            QTextCursor visivel = caixa_->textCursor();
            visivel.setPosition(int(fim - corte));
            caixa_->setTextCursor(visivel);
            return;
        }
        anterior_ = t;
    }

    QPlainTextEdit* caixa_;
    const qsizetype base_;
    qsizetype limite_;
    QString anterior_;
};

// ---------------------------------------------------------------------------------------------------
// frmInstrucao

frmInstrucao::frmInstrucao(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmInstrucao"));
    setWindowTitle(QStringLiteral("Instrução do Container"));
    setProperty("qvSemMaximizar", true);

    modelo_ = new ModeloInstrucoes(this);
    connect(modelo_, &reg::ModeloNavegacao::falhaLeitura, this, [this](const QString& texto) {
        QTimer::singleShot(0, this, [texto] { erro(texto); });
    });

    auto* procura = new QGroupBox(QStringLiteral("Procura"), this);
    procura->setObjectName(QStringLiteral("fraProcura"));
    auto* lp = new QHBoxLayout(procura);
    txtCodigo = novaCaixa(procura, QStringLiteral("txtCodigo"), 11);
    txtCodigo->setAccessibleName(QStringLiteral("Procura Container"));
    cmdConsulta = novoBotao(procura, QStringLiteral("cmdConsulta"), QStringLiteral("&Consultar"));
    lp->addWidget(txtCodigo);
    lp->addWidget(cmdConsulta);
    lp->addStretch();
    alvoF4(txtCodigo);
    aoPerderFoco(txtCodigo, [this](QWidget*) { procuraAoSair(); });
    connect(cmdConsulta, &QPushButton::clicked, this, &frmInstrucao::consultar);

    grdInstru = new QTableView(this);
    grdInstru->setObjectName(QStringLiteral("grdInstru"));
    grdInstru->setAccessibleName(windowTitle());
    grdInstru->setModel(modelo_);
    reg::ligaRolagem(grdInstru, modelo_);
    grdInstru->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInstru->setSelectionMode(QAbstractItemView::SingleSelection);
    grdInstru->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdInstru->setAlternatingRowColors(true);
    grdInstru->verticalHeader()->hide();
    grdInstru->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdInstru->verticalHeader()->setDefaultSectionSize(grdInstru->fontMetrics().height() + 6);
    grdInstru->horizontalHeader()->setHighlightSections(false);
    int largura = 0;
    const QList<ColunaGrade> cs = modelo_->colunas();
    for (int i = 0; i < cs.size(); ++i) {
        grdInstru->setColumnWidth(i, reg::pixels(cs.at(i).larguraTwips));
        largura += grdInstru->columnWidth(i);
    }
    grdInstru->setMinimumSize(largura + 30, 320);
    connect(grdInstru->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmInstrucao::cabecalho);

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    auto* incluir = novoBotao(botoes, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    auto* alterar = novoBotao(botoes, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    auto* excluir = novoBotao(botoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    auto* sair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(incluir);
    lb->addWidget(alterar);
    lb->addWidget(excluir);
    lb->addStretch();
    lb->addWidget(sair);
    connect(incluir, &QPushButton::clicked, this, [this] { abreEdicao(QStringLiteral("cmdIncluir")); });
    connect(alterar, &QPushButton::clicked, this, [this] {
        // With an empty list (or no current row) there is nothing to alter.
        if (modelo_->vazio() || linhaAtual() < 0)
            return;
        abreEdicao(QStringLiteral("cmdAlterar"));
    });
    connect(excluir, &QPushButton::clicked, this, &frmInstrucao::excluir);
    connect(sair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(procura);
    l->addWidget(grdInstru, 1);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* ordem[] = {txtCodigo, cmdConsulta, grdInstru, incluir, alterar, excluir, sair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    carrega();
}

frmInstrucao::~frmInstrucao() = default;

void frmInstrucao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        txtCodigo->setFocus(Qt::OtherFocusReason);
    }
}

void frmInstrucao::carrega()
{
    if (!reg::recarregaOuMostraFalha(*modelo_))
        return;
    vaiPara(0);
}

int frmInstrucao::linhaAtual() const
{
    const QModelIndex i = grdInstru->currentIndex();
    return i.isValid() ? i.row() : -1;
}

qint64 frmInstrucao::idAtual() const
{
    const int l = linhaAtual();
    return l < 0 ? 0 : modelo_->valor(l, kColId).toLongLong();
}

QString frmInstrucao::numeroAtual() const
{
    const int l = linhaAtual();
    return l < 0 ? QString() : modelo_->valor(l, kColContainer).toString();
}

void frmInstrucao::vaiPara(int linha)
{
    if (modelo_->rowCount() == 0) {
        grdInstru->setCurrentIndex({});
        return;
    }
    if (linha < 0 || linha >= modelo_->rowCount())
        linha = 0;
    const QModelIndex i = modelo_->index(linha, kColContainer);
    grdInstru->setCurrentIndex(i);
    // Before the first show the grid has no size yet: scrolling to the container column would move
    // its horizontal bar to the end, which the view takes as a call for more rows (a second block read
    // for nothing at every opening). Shown, the first block starts at the top anyway.
    if (mostrado_)
        grdInstru->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void frmInstrucao::reposiciona(qint64 id)
{
    modelo_->recarrega();
    vaiPara(modelo_->posicaoDoId(id));
}

void frmInstrucao::procuraAoSair()
{
    if (txtCodigo->text().isEmpty())
        return;
    // The search box is trimmed and upper-cased only: an apostrophe stays, and the number tests see it.
    const QString texto = NormalizaCntr(txtCodigo->text(), ApostrofosCntr::Mantem);
    txtCodigo->setText(texto);
    // The beginning of a number may be searched: the characters it has are tested, and the check digit
    // only on a whole number.
    QString falha;
    if (!ValidaPrefixoCntr(texto.left(4)) || !ValidaNumeroCntr(texto.mid(4, 7)))
        falha = QStringLiteral("Número errado !");
    else if (texto.size() == 11)
        falha = FalhaNumeroCntr(texto, TesteCntr::Completo);
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCodigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    CopiaClipboard(txtCodigo);
    if (modelo_->vazio())
        return;
    const int linha = primeiraQueComeca(texto);
    if (linha >= 0) {
        vaiPara(linha);
        return;
    }
    aviso(QStringLiteral("Container não encontrado !"));
    txtCodigo->clear();
    try {
        modelo_->vaiAoInicio();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    vaiPara(0);
    txtCodigo->setFocus(Qt::OtherFocusReason);
}

// The row of the first instruction whose number begins with the text, -1 when none. Every number begins
// with an empty text (a box of blanks): the list's first row.
int frmInstrucao::primeiraQueComeca(const QString& texto)
{
    try {
        if (texto.isEmpty()) {
            modelo_->vaiAoInicio();
            return modelo_->vazio() ? -1 : 0;
        }
        return modelo_->procura(kColContainer, texto);
    } catch (const std::exception&) {
        return -1;  // what a search cannot evaluate is not found
    }
}

void frmInstrucao::consultar()
{
    // The typed beginning of a number, without the number tests; blanks are a text too.
    if (txtCodigo->text().isEmpty() || modelo_->vazio())
        return;
    const int linha = primeiraQueComeca(NormalizaCntr(txtCodigo->text(), ApostrofosCntr::Mantem));
    if (linha >= 0) {
        vaiPara(linha);
    } else {
        aviso(QStringLiteral("Container não encontrado !"));
        try {
            modelo_->vaiAoInicio();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        vaiPara(0);
    }
    txtCodigo->clear();
    txtCodigo->setFocus(Qt::OtherFocusReason);
}

void frmInstrucao::cabecalho(int coluna)
{
    if (coluna == modelo_->colunaOrdem())
        return;
    try {
        modelo_->ordenaPor(coluna);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    grdInstru->horizontalHeader()->setSortIndicatorShown(true);
    grdInstru->horizontalHeader()->setSortIndicator(coluna, Qt::AscendingOrder);
    vaiPara(0);
}

void frmInstrucao::abreEdicao(const QString& botao)
{
    if (edicao_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(edicao_->parentWidget()); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        else
            edicao_->activateWindow();
        return;
    }
    botao_ = botao;
    auto* e = new frmZIRInstrucao(this);
    edicao_ = e;
    e->setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width
    reg::mostraFormularioFilho(e, this, 200);
}

void frmInstrucao::excluir()
{
    if (modelo_->vazio() || linhaAtual() < 0)
        return;
    const qint64 id = idAtual();
    if (id == 0)
        return;
    const QString numero = numeroAtual().trimmed();
    Gravacao(this)
        .verifica([&] {
            return pergunta(QStringLiteral("Confirma exclusão, da Instrução do Container ( ") + numero + QStringLiteral(" ) ? "));
        })
        .grava([&](db::Connection& c) {
            // The clerk confirmed the delete: it is logged also when another workstation deleted the row first.
            dados::excluiInstrucao(c, id);
            GravaLog(numero, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Exclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Exclusao"));
        })
        .depois([&] {
            modelo_->recarrega();
            vaiPara(0);
        })
        .executa();
}

// ---------------------------------------------------------------------------------------------------
// frmZIRInstrucao

frmZIRInstrucao::frmZIRInstrucao(frmInstrucao* navegacao) : QWidget(nullptr), navegacao_(navegacao)
{
    setObjectName(QStringLiteral("frmZIRInstrucao"));
    setWindowTitle(QStringLiteral("Cadastro da Instrução do Container"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    // No key handling of its own: Enter stays in the field (a new line in the text), Esc does not
    // close the form, letters stay as typed (the look-ups and the save upper-case them).
    semEscFecha(this);
    enterFica(this);

    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"), 11);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    txtTpCntr = novaCaixa(quadro, QStringLiteral("txtTpCntr"), 10);
    txtTpCntr->setMaximumWidth(80);
    poeCampo(g, 1, 0, QStringLiteral("Tipo "), txtTpCntr);
    cboTpCntr = new ComboNome(quadro);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    cboTpCntr->setAccessibleName(QStringLiteral("Nome do Tipo"));
    cboTpCntr->setMinimumWidth(260);
    g->addWidget(cboTpCntr, 1, 2, 1, 2);
    txtTara = novaCaixa(quadro, QStringLiteral("txtTara"), 4);
    // Four characters typed at most; a stored tare ("2200.5") shows whole, so an untouched save keeps it.
    limiteAoDigitar(txtTara, 4);
    txtTara->setMaximumWidth(80);
    poeCampo(g, 2, 0, QStringLiteral("Tara"), txtTara);
    DTPEntrada = new QDateEdit(quadro);
    DTPEntrada->setObjectName(QStringLiteral("DTPEntrada"));
    DTPEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPEntrada->setCalendarPopup(true);
    poeCampo(g, 3, 0, QStringLiteral("Data "), DTPEntrada);

    auto* ativa = new QGroupBox(QStringLiteral("Instrução ativa "), quadro);
    ativa->setObjectName(QStringLiteral("fraAtiva"));
    auto* la = new QHBoxLayout(ativa);
    optativSim = new QRadioButton(QStringLiteral("Sim"), ativa);
    optativSim->setObjectName(QStringLiteral("optativSim"));
    optativNao = new QRadioButton(QStringLiteral("Não"), ativa);
    optativNao->setObjectName(QStringLiteral("optativNao"));
    la->addWidget(optativSim);
    la->addWidget(optativNao);
    g->addWidget(ativa, 3, 2, 1, 2);

    cboTpInst = new ComboNome(quadro);
    cboTpInst->setObjectName(QStringLiteral("cboTpInst"));
    cboTpInst->setMinimumWidth(260);
    poeCampo(g, 4, 0, QStringLiteral("Tipo de Instrução"), cboTpInst, 3);

    auto* fraTexto = new QGroupBox(QStringLiteral("Texto"), this);
    fraTexto->setObjectName(QStringLiteral("fraTexto"));
    auto* lt = new QVBoxLayout(fraTexto);
    txtTexto = new QPlainTextEdit(fraTexto);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setAccessibleName(QStringLiteral("Texto"));
    txtTexto->setTabChangesFocus(true);
    txtTexto->setMinimumSize(420, 120);
    limiteTexto_ = new LimiteDoTexto(txtTexto, 400);
    lt->addWidget(txtTexto);

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    txtTpInst = novaCaixa(botoes, QStringLiteral("txtTpInst"), 3);
    txtTpInst->setAccessibleName(QStringLiteral("Código do Tipo de Instrução"));
    txtTpInst->setEnabled(false);
    txtTpInst->setFocusPolicy(Qt::NoFocus);
    txtTpInst->setMaximumWidth(60);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(txtTpInst);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(fraTexto);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* c : {txtCntr, txtTpCntr, txtTara})
        semMaiusculas(c);
    semMaiusculas(cboTpCntr);
    semMaiusculas(cboTpInst);
    semMaiusculas(txtTexto);

    QWidget* ordem[] = {txtCntr, txtTpCntr, cboTpCntr, txtTara, DTPEntrada, optativSim, optativNao, cboTpInst, txtTexto, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    preenchimento_ = new Preenchimento(this);
    tipoCntr_ = new ParTipo(txtTpCntr, cboTpCntr,
                            {.porCodigo = [](db::Connection& c, const QString& cod) { return dados::tipoContainerPorCodigo(c, cod); },
                             .porNome = [](db::Connection& c, const QString& p) { return dados::tiposContainerPorNome(c, p); },
                             .naoCadastrado = QStringLiteral("Tipo de Conteiner não Cadastrado !")});
    // The instruction types in use only; the code box is shown, never typed in.
    tipoInst_ = new ParTipo(txtTpInst, cboTpInst,
                            {.porCodigo = [](db::Connection& c, const QString& cod) { return dados::tipoInstrucaoPorCodigo(c, cod, true); },
                             .porNome = [](db::Connection& c, const QString& p) { return dados::tiposInstrucaoPorNome(c, p, true); },
                             .naoCadastrado = QStringLiteral("Instrução não Cadastrado !")});

    aoPerderFoco(txtCntr, [this](QWidget*) { verificaNumero(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRInstrucao::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    inicia();
}

frmZIRInstrucao::~frmZIRInstrucao()
{
    liberaNavegacao();
}

void frmZIRInstrucao::inicia()
{
    if (navegacao_)
        navegacao_->setEnabled(false);
    alteracao_ = navegacao_ && navegacao_->modoAlteracao();
    optativSim->setChecked(true);
    DTPEntrada->setDate(QDate::currentDate());
    dataGuardada_ = QVariant();
    dataMostrada_ = QDate();
    if (!alteracao_) {
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta a;
    try {
        id_ = navegacao_->idAtual();
        retrato_ = dados::RetratoLinha(QStringLiteral("INSTRUCAO"), QStringLiteral("INST_ID"),
                                       {QStringLiteral("INST_TEXTO"), QStringLiteral("CNTR_ID"), QStringLiteral("INST_DATA"),
                                        QStringLiteral("TYPE_INS_ID"), QStringLiteral("INST_ATIVO")});
        retrato_.defineMensagens(QString(), dados::kInstrucaoNaoExisteMais);
        retrato_.tira(banco(), id_);
        const std::optional<dados::InstrucaoEditada> e = dados::instrucaoParaEdicao(banco(), id_);
        if (!e) {
            // Deleted meanwhile on another workstation: the clerk is told; the form keeps only the number.
            txtCntr->setText(navegacao_->numeroAtual().trimmed());
            a.restaura();
            erro(dados::kInstrucaoNaoExisteMais);
            return;
        }
        txtCntr->setText(e->numero);
        if (const auto u = dados::unidadeRegistrada(banco(), NormalizaCntr(e->numero)))
            cntrId_ = u->id;
        a.restaura();
        // The unit's type and tare go through the fill place, so another unit typed afterwards never
        // keeps this unit's.
        tipoCntr_->preencheNovaLinha(*preenchimento_, e->codigoTipoContainer);
        preenchimento_->preenche(txtTara, e->tara, Preenchimento::Modo::NovaLinha,
                                 e->tara.isNull() ? std::nullopt
                                                  : std::optional(aparaEspacos(QString::number(e->tara.toDouble(), 'g', 12))));
        limiteTexto_->mostra(aparaEspacos(e->texto).toUpper());
        textoGravado_ = e->texto;
        textoCarregado_ = txtTexto->toPlainText();
        if (e->data.isValid())
            DTPEntrada->setDate(e->data);
        // An untouched picker gives the stored value back: a null stays null, not today's date.
        dataGuardada_ = e->dataGuardada;
        dataMostrada_ = DTPEntrada->date();
        (e->ativa ? optativSim : optativNao)->setChecked(true);
        if (!e->codigoTipoInstrucao.isEmpty())
            tipoInst_->mostraCodigo(e->codigoTipoInstrucao);
    } catch (const std::exception& ex) {
        a.restaura();
        mostraFalha(ex);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

QString frmZIRInstrucao::falhaDoNumero(const QString& numero)
{
    return numero.size() == 11 ? FalhaNumeroCntr(numero, TesteCntr::Completo) : QString();
}

bool frmZIRInstrucao::verificaNumero()
{
    if (txtCntr->text().isEmpty())
        return true;
    const QString numero = NormalizaCntr(txtCntr->text());
    txtCntr->setText(numero);
    if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Another unit's look-up: what the previous unit's register row put in the boxes goes first, so a
    // unit without a tare or a type never takes the other's.
    tipoCntr_->novaConsulta(*preenchimento_);
    const std::optional<dados::UnidadeDaInstrucao> u = dados::unidadeRegistrada(banco(), numero);
    cntrId_ = u ? u->id : 0;
    if (u) {
        preenchimento_->preenche(txtTara, u->tara, Preenchimento::Modo::NovaLinha,
                                 u->tara.isNull() ? std::nullopt
                                                  : std::optional(aparaEspacos(QString::number(u->tara.toDouble(), 'g', 12))));
        tipoCntr_->preencheNovaLinha(*preenchimento_, u->codigoTipo);
    }
    if (!alteracao_ && cntrId_ != 0 && dados::instrucaoAbertaDoContainer(banco(), cntrId_)) {
        tipoCntr_->novaConsulta(*preenchimento_);
        aviso(dados::kInstrucaoJaCadastrada);
        txtCntr->clear();
        tipoCntr_->limpa();
        txtTara->clear();
        cntrId_ = 0;
        txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmZIRInstrucao::gravar()
{
    dados::InstrucaoAGravar i;
    dados::InstrucaoGravada gravada;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            const auto recusa = [](const QString& m, QWidget* foco) {
                aviso(m);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // The required boxes are tested as typed: blanks are refused further on (tare, type).
            if (txtTara->text().isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Tara do Conteiner !"), txtTara);
            if (txtTpCntr->text().isEmpty())
                return recusa(QStringLiteral("Por favor digite o Código do Tipo do Container !"), txtTpCntr);
            if (!tipoInst_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo de Instrução !"), cboTpInst);
            if (!tipoCntr_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cboTpCntr);
            i.numero = NormalizaCntr(txtCntr->text());
            if (i.numero.isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
            // The number is tested again here: the save registers an unknown unit under it.
            txtCntr->setText(i.numero);
            if (const QString falha = falhaDoNumero(i.numero); !falha.isEmpty())
                return recusa(falha, txtCntr);
            const std::optional<double> tara = leNumero(aparaEspacos(txtTara->text()));
            if (!tara)
                return recusa(QStringLiteral("Tara inválida !"), txtTara);
            if (dataDigitadaInvalida(DTPEntrada))
                return recusa(QStringLiteral("Data Invalida !"), DTPEntrada);
            i.id = id_;
            i.tara = *tara;
            i.tipoContainerId = tipoCntr_->id();
            i.tipoInstrucaoId = tipoInst_->id();
            i.data = dataMostrada_.isValid() && DTPEntrada->date() == dataMostrada_ ? dataGuardada_ : QVariant(DTPEntrada->date());
            i.ativa = optativSim->isChecked();
            // A text left as it was loaded is the stored one, whole: nothing of it is cut.
            const bool textoInalterado = textoGravado_ && txtTexto->toPlainText() == textoCarregado_;
            i.texto = textoInalterado ? *textoGravado_ : txtTexto->toPlainText();
            return true;
        })
        .grava([&](db::Connection& c) {
            try {
                gravada = dados::gravaInstrucao(c, i);
            } catch (const Recusa& r) {
                throw Recusa(r.mensagem(), txtCntr);
            }
            const QString usuario = sessao().UsuarioLogin;
            GravaLog(i.numero, QStringLiteral("Container - Talvik"),
                     gravada.containerIncluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), usuario, QStringLiteral("Instrucao"));
            GravaLog(i.numero, QStringLiteral("Instrucao - Talvik"), gravada.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     usuario, QStringLiteral("Instrucao"));
        })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation put an open instruction on the unit at the same moment: the schema
            // keeps one per unit.
            if (e.tipo() == db::TipoErro::Unicidade && e.descricao().contains(QStringLiteral("INSTRUCAO"), Qt::CaseInsensitive)) {
                txtCntr->setFocus(Qt::OtherFocusReason);
                return dados::kInstrucaoJaCadastrada;
            }
            return std::nullopt;
        })
        .depois([&] {
            id_ = gravada.id;
            if (navegacao_)
                navegacao_->reposiciona(id_);
            fechaFormulario(this);
        })
        .executa();
}

void frmZIRInstrucao::liberaNavegacao()
{
    if (!navegacao_)
        return;
    frmInstrucao* n = navegacao_;
    navegacao_ = nullptr;
    n->setEnabled(true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(n->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else if (n->isVisible())
        n->activateWindow();
}

void frmZIRInstrucao::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        liberaNavegacao();
}

}  // namespace qv::plan
