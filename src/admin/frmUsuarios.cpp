/*
 * Keeps the register of users: a browse grid with search boxes, and an edit form for one user at a
 * time. frmUsuarios opens frmZIRUsuarios with the id of the current row, or 0 for a new user, and
 * is disabled until that form closes. Save and removal each run as a Gravacao chain of checks and
 * questions, writes, and an update of the screen; the helpers at the top turn a failure of the
 * writes into the form's sentence. After a save the edit form hands the values back through
 * mostraGravado() and edicaoFechou(), without the list being read again.
 */
#include "admin/frmUsuarios.h"

#include "admin/frmAcessos.h"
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
#include "common/dados/Usuarios.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Login.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace qv {

namespace {

constexpr int kTopoTwips = 200;

QList<reg::ColunaGrade> colunasDosUsuarios()
{
    using reg::TipoColuna;
    // The positions are used as bare numbers elsewhere: procura() is called with 0, 1 and 2, and
    // excluir() reads the name from 2. The campo texts are also the keys mostraGravado() writes
    // by, so a renamed or moved column has to be followed there.
    return {{.titulo = QStringLiteral("Id"), .expressao = QStringLiteral("USUA_ID"), .campo = QStringLiteral("USUA_ID"),
             .larguraTwips = 800, .tipo = TipoColuna::numero, .alinhamento = Qt::AlignRight | Qt::AlignVCenter},
            {.titulo = QStringLiteral("Login"), .expressao = QStringLiteral("USUA_LOGIN"), .campo = QStringLiteral("USUA_LOGIN"),
             .larguraTwips = 2000},
            {.titulo = QStringLiteral("Nome do Usuário"), .expressao = QStringLiteral("USUA_NOME"), .campo = QStringLiteral("USUA_NOME"),
             .larguraTwips = 4500}};
}

const QString kRotina = QStringLiteral("Usuarios - Talvik");
const QString kPrograma = QStringLiteral("Usuarios");
// Each sentence is used twice in its operation, for a failure during the writes and for one at the
// commit, so the clerk reads the same words for both.
const QString kNaoGravou = QStringLiteral("Não foi possível gravar o usuário.");
const QString kNaoExcluiu = QStringLiteral("Não foi possível excluir o usuário.");

// A failed save or removal of a user: the form's sentence, a line break, then the error's number and
// description (a database refusal in the program's own words, never the engine's).
QString falhaDoUsuario(const QString& frase, const std::exception& e)
{
    QString detalhe = textoDaFalha(e);
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) {
        const QString padrao = mensagemPadrao(*d);
        // A connection loss, or an error with no standard text, keeps the general description.
        // Otherwise the number is put directly before the text: an error numbered 1234 on a save
        // gives the form's sentence, a new line, and 1234 followed by the standard message.
        if (!padrao.isEmpty() && d->tipo() != db::TipoErro::Conexao)
            detalhe = QString::number(d->numero()) + padrao;
    }
    return frase + QLatin1Char('\n') + detalhe;
}

// Runs the writes of a save or removal and turns their failure into the form's message (error icon),
// rolling the transaction back. A login taken meanwhile keeps its own message, a lost connection the
// program's, and a conflict with another workstation is first tried again by the save (`vez` counts
// the runs).
void escreveUsuario(const QString& frase, int& vez, const std::function<void()>& escreve)
{
    // Counted before the attempt, so the first run is 1. If kTentativas were 3, a repeatable
    // conflict would be passed on in runs 1 and 2 and become the form's message in run 3.
    ++vez;
    try {
        escreve();
    } catch (const Recusa&) {
        // Already worded for the clerk, so it goes through as it is; the handlers below would wrap
        // it in a second sentence.
        throw;
    } catch (const db::DbError& e) {
        // These errors leave here in their own type, because the Gravacao chain needs the type to
        // choose a translation or to run the writes again. Turned into a Recusa, they could no
        // longer be told apart.
        if (e.tipo() == db::TipoErro::Unicidade || e.tipo() == db::TipoErro::Conexao || (e.repetivel() && vez < Gravacao::kTentativas))
            throw;
        throw Recusa(falhaDoUsuario(frase, e), nullptr, Icone::Erro);
    } catch (const std::exception& e) {
        throw Recusa(falhaDoUsuario(frase, e), nullptr, Icone::Erro);
    }
}

// What fails at the commit, after the writes, is told with the same sentence.
std::function<std::optional<QString>(const db::DbError&)> traducaoDoUsuario(const QString& frase)
{
    return [frase](const db::DbError& e) -> std::optional<QString> {
        // No answer for a taken login leaves the case to the translation that gravar() registers
        // for that error type.
        if (e.tipo() == db::TipoErro::Unicidade)
            return std::nullopt;
        return falhaDoUsuario(frase, e);
    };
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Browse form

frmUsuarios::frmUsuarios(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUsuarios"));
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    setProperty("qvTopo", reg::pixels(kTopoTwips));
    setProperty("qvEsquerdaPelaTela", true);
    setProperty("qvSemMaximizar", true);
    // Esc does not close this form.
    semEscFecha(this);

    modelo_ = new reg::ModeloNavegacao(&banco(), QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"),
                                       QStringLiteral("(USUA_ATIVO = 1 OR USUA_ATIVO IS NULL)"), colunasDosUsuarios(), -1, this);
    // The list as read: sorting, searching and a save's values work on it; only Excluir reads it again.
    modelo_->defineRetrato(true);
    connect(modelo_, &reg::ModeloNavegacao::falhaLeitura, this, [this](const QString& texto) {
        QTimer::singleShot(0, this, [texto] { erro(texto); });
    });

    auto* fraProcura = new QGroupBox(QStringLiteral("Procura"), this);
    fraProcura->setObjectName(QStringLiteral("fraProcura"));
    txtID = novaCaixa(fraProcura, QStringLiteral("txtID"));
    txtID->setMaximumWidth(reg::pixels(800));
    txtLogin = novaCaixa(fraProcura, QStringLiteral("txtLogin"));
    txtLogin->setMaximumWidth(reg::pixels(2000));
    txtNome = novaCaixa(fraProcura, QStringLiteral("txtNome"));
    auto* lp = new QHBoxLayout(fraProcura);
    for (QLineEdit* c : {txtID, txtLogin, txtNome})
        lp->addWidget(c);
    txtID->setAccessibleName(QStringLiteral("Procura Id"));
    txtLogin->setAccessibleName(QStringLiteral("Procura Login"));
    txtNome->setAccessibleName(QStringLiteral("Procura Nome do Usuário"));

    grdUsuarios = new QTableView(this);
    grdUsuarios->setObjectName(QStringLiteral("grdUsuarios"));
    grdUsuarios->setAccessibleName(windowTitle());
    grdUsuarios->setModel(modelo_);
    reg::ligaRolagem(grdUsuarios, modelo_);
    grdUsuarios->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUsuarios->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUsuarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsuarios->verticalHeader()->hide();
    grdUsuarios->horizontalHeader()->setHighlightSections(false);
    int largura = 0;
    const auto colunas = modelo_->colunas();
    for (int i = 0; i < colunas.size(); ++i) {
        grdUsuarios->setColumnWidth(i, reg::pixels(colunas.at(i).larguraTwips));
        largura += grdUsuarios->columnWidth(i);
    }
    // The layout below fixes the form at its preferred size, so the grid has to ask here for the
    // room its columns need, plus 30 pixels.
    grdUsuarios->setMinimumSize(largura + 30, 300);
    connect(grdUsuarios->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        try {
            // A click on the column already in order does not sort again. In both cases, and after
            // a failed sort as well, the first row becomes current.
            if (coluna != modelo_->colunaOrdem())
                modelo_->ordenaPor(coluna);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        grdUsuarios->setCurrentIndex(modelo_->index(0, 0));
    });
    connect(grdUsuarios, &QTableView::doubleClicked, this, [this] { alterar(); });

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    cmdNovo = novoBotao(fraBotoes, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"));
    cmdAlterar = novoBotao(fraBotoes, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(fraBotoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdFechar = novoBotao(fraBotoes, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* lb = new QHBoxLayout(fraBotoes);
    lb->addWidget(cmdNovo);
    lb->addWidget(cmdAlterar);
    lb->addWidget(cmdExcluir);
    lb->addStretch();
    lb->addWidget(cmdFechar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmUsuarios::novo);
    connect(cmdAlterar, &QPushButton::clicked, this, &frmUsuarios::alterar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmUsuarios::excluir);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraProcura);
    l->addWidget(grdUsuarios, 1);
    l->addWidget(fraBotoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* anterior = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{txtID, txtLogin, txtNome, grdUsuarios, cmdNovo, cmdAlterar, cmdExcluir, cmdFechar}) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }

    aoPerderFoco(txtID, [this](QWidget* novo) { procura(txtID, 0, novo); });
    aoPerderFoco(txtLogin, [this](QWidget* novo) { procura(txtLogin, 1, novo); });
    aoPerderFoco(txtNome, [this](QWidget* novo) { procura(txtNome, 2, novo); });

    recarrega();
}

frmUsuarios::~frmUsuarios() = default;

qint64 frmUsuarios::idAtual() const
{
    const QModelIndex i = grdUsuarios->currentIndex();
    // Zero stands for no current user; alterar() and excluir() refuse it with a notice, so ids are
    // taken to be positive.
    return i.isValid() && !modelo_->vazio() ? modelo_->id(i.row()) : 0;
}

void frmUsuarios::recarrega(qint64 id)
{
    Ampulheta a;
    int linha = 0;
    try {
        modelo_->recarrega();
        // With no id the list goes to its first row. max() does the same for an id that is not in
        // the list, by raising a negative position to 0.
        if (id > 0)
            linha = std::max(0, modelo_->posicaoDoId(id));
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
        return;
    }
    poeNaLinha(linha);
}

void frmUsuarios::mostraGravado(qint64 id, const QString& login, const QString& nome)
{
    // Writes the three cells by column name without a query. For a new user this runs while the
    // model is still detached, because gravar() calls it before the edit form closes and
    // edicaoFechou() attaches the model again.
    modelo_->poeLinha(id, {{QStringLiteral("USUA_ID"), id}, {QStringLiteral("USUA_LOGIN"), login}, {QStringLiteral("USUA_NOME"), nome}});
}

void frmUsuarios::edicaoFechou()
{
    // The edit form reports its end from both closeEvent() and its destructor, so this can run
    // twice. The model is detached by novo() and attached again by the first call, so the second
    // one changes nothing.
    if (!modelo_->desligado())
        return;
    modelo_->religa();
    // Checked only after religa(), when rowCount() counts the listed rows again. A remembered -1,
    // or a row beyond the end, leaves the position alone.
    if (linhaAntesDoNovo_ >= 0 && linhaAntesDoNovo_ < modelo_->rowCount())
        poeNaLinha(linhaAntesDoNovo_);
    linhaAntesDoNovo_ = -1;
}

void frmUsuarios::poeNaLinha(int linha)
{
    // An empty list gets an invalid index, which leaves the grid with no current row and makes
    // idAtual() return 0.
    if (modelo_->vazio()) {
        grdUsuarios->setCurrentIndex({});
        return;
    }
    const QModelIndex i = modelo_->index(linha, 0);
    grdUsuarios->setCurrentIndex(i);
    grdUsuarios->scrollTo(i);
}

void frmUsuarios::procura(QLineEdit* caixa, int coluna, QWidget* novoFoco)
{
    // Leaving a box for Fechar or Novo is that button's action, whatever moved the focus there.
    if (novoFoco == cmdFechar) {
        fechaFormulario(this);
        return;
    }
    if (novoFoco == cmdNovo) {
        novo();
        return;
    }
    // Example: " o'neil " is searched as ONEIL. A box left empty searches nothing and gives no
    // notice.
    const QString texto = semApostrofos(caixa->text()).trimmed().toUpper();
    if (texto.isEmpty())
        return;
    int linha = -1;
    try {
        linha = modelo_->procura(coluna, texto);
    } catch (const std::exception&) {
        linha = -1;
    }
    caixa->clear();
    if (linha < 0) {
        aviso(QStringLiteral("Não Localizado !"));
        return;
    }
    const QModelIndex i = modelo_->index(linha, coluna);
    grdUsuarios->setCurrentIndex(i);
    grdUsuarios->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void frmUsuarios::novo()
{
    // With an edit form open there is nothing to start: abreEdicao() just brings it forward. The
    // model must not be detached a second time, or the remembered row would be overwritten.
    if (edicao_) {
        abreEdicao(0);
        return;
    }
    // The grid shows nothing while the new user is entered.
    const QModelIndex atual = grdUsuarios->currentIndex();
    // The row number is kept before desliga() empties the grid; edicaoFechou() uses it to return
    // there. -1 means there was no current row.
    linhaAntesDoNovo_ = atual.isValid() ? atual.row() : -1;
    modelo_->desliga();
    abreEdicao(0);
}

void frmUsuarios::alterar()
{
    const qint64 id = idAtual();
    if (id <= 0) {
        aviso(QStringLiteral("Não há registro para ser alterado !!!"), QString());
        return;
    }
    abreEdicao(id);
}

void frmUsuarios::abreEdicao(qint64 id)
{
    if (edicao_) {
        // One user at a time: the open edit form comes forward as it is.
        edicao_->raise();
        edicao_->activateWindow();
        return;
    }
    auto* e = new frmZIRUsuarios(this, id);
    edicao_ = e;
    reg::mostraFormularioFilho(e, this, kTopoTwips, true);
}

void frmUsuarios::excluir()
{
    const qint64 id = idAtual();
    if (id <= 0) {
        aviso(QStringLiteral("Não há registro para ser excluido !"));
        return;
    }
    // Row and name are read before the chain starts, because recarrega() replaces the rows
    // afterwards. Column 2 is the user's name.
    const int linha = grdUsuarios->currentIndex().row();
    const QString nome = modelo_->valor(linha, 2).toString();
    // The lambdas refer to locals of this method, which requires executa() to finish the chain
    // before the method returns. A No to the question stops it before any write. vez starts at 0
    // and lives in the lambda, so it keeps counting when the writes are tried again.
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma Exclusão de ") + nome + QStringLiteral(" ?")); })
        .grava([&, vez = 0](db::Connection& c) mutable {
            escreveUsuario(kNaoExcluiu, vez, [&] {
                // A removal writes nothing to the system log.
                dados::excluiUsuario(c, id);
            });
        })
        .traduz(traducaoDoUsuario(kNaoExcluiu))
        .depois([&] { recarrega(); })
        .executa();
}

// ---------------------------------------------------------------------------------------------------
// Edit form

frmZIRUsuarios::frmZIRUsuarios(frmUsuarios* navegacao, qint64 id, QWidget* parent)
    : QWidget(parent), navegacao_(navegacao), id_(id)
{
    setObjectName(QStringLiteral("frmZIRUsuarios"));
    preenchimento_ = new Preenchimento(this);
    setWindowTitle(QStringLiteral("Cadastro de Usuarios"));
    setProperty("qvSemMaximizar", true);

    auto* quadro = new QGroupBox(QStringLiteral("Usuários"), this);
    quadro->setObjectName(QStringLiteral("fraUsuarios"));
    auto* g = new QGridLayout(quadro);
    lblID = new QLabel(quadro);
    lblID->setObjectName(QStringLiteral("lblID"));
    lblID->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblID->setMinimumWidth(80);
    txtLogin = novaCaixa(quadro, QStringLiteral("txtLogin"), 20);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 40);
    auto* acesso = new ComboNome(quadro);
    cboAcesso = acesso;
    cboAcesso->setObjectName(QStringLiteral("cboAcesso"));
    txtDepot = novaCaixa(quadro, QStringLiteral("txtDepot"));
    txtDepot->setMaximumWidth(110);
    cboDepot = new ComboNome(quadro);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setAccessibleName(QStringLiteral("Nome do depósito"));
    cboDepot->setMinimumWidth(260);
    txtCodOfic = novaCaixa(quadro, QStringLiteral("txtCodOfic"));
    txtCodOfic->setMaximumWidth(110);
    cboOfic = new ComboNome(quadro);
    cboOfic->setObjectName(QStringLiteral("cboOfic"));
    cboOfic->setAccessibleName(QStringLiteral("Nome da oficina"));
    chkSuperUsuario = new QCheckBox(QStringLiteral("Super Usuário"), quadro);
    chkSuperUsuario->setObjectName(QStringLiteral("chkSuperUsuario"));
    chkSenha = new QCheckBox(QStringLiteral("Zerar a senha"), quadro);
    chkSenha->setObjectName(QStringLiteral("chkSenha"));
    // Reads the opposite way from its name: ticked asks for the user to be deactivated, unticked
    // for it to be active again.
    chkAtivo = new QCheckBox(QStringLiteral("Desativado"), quadro);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    chkValorEstimativa = new QCheckBox(QStringLiteral("Visualiza Valor Estimativa"), quadro);
    chkValorEstimativa->setObjectName(QStringLiteral("chkValorEstimativa"));

    poeCampo(g, 0, 0, QStringLiteral("ID"), lblID);
    poeCampo(g, 1, 0, QStringLiteral("Login"), txtLogin);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 2);
    poeCampo(g, 3, 0, QStringLiteral("Acesso"), cboAcesso, 2);
    poeCampo(g, 4, 0, QStringLiteral("Deposito"), txtDepot);
    g->addWidget(cboDepot, 4, 2);
    poeCampo(g, 5, 0, QStringLiteral("Oficina"), txtCodOfic);
    g->addWidget(cboOfic, 5, 2);
    g->addWidget(chkSuperUsuario, 6, 1, 1, 2);
    g->addWidget(chkSenha, 7, 1, 1, 2);
    g->addWidget(chkAtivo, 8, 1, 1, 2);
    g->addWidget(chkValorEstimativa, 9, 1, 1, 2);
    g->setColumnStretch(2, 1);

    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdFechar = novoBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdFechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(quadro);
    tudo->addLayout(botoes);
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* anterior = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{txtLogin, txtNome, cboAcesso, txtDepot, cboDepot, txtCodOfic, cboOfic,
                                                      chkSuperUsuario, chkSenha, chkAtivo, chkValorEstimativa, cmdGravar, cmdFechar}) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }

    // Every depot of the table is offered, active or not; only the workshops in use.
    depot_ = new ParCodigoNome(txtDepot, cboDepot,
                               {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                                .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID")});
    oficina_ = new ParCodigoNome(txtCodOfic, cboOfic,
                                 {.tabela = QStringLiteral("OFICINAS"), .campoCodigo = QStringLiteral("OFIC_CODE"),
                                  .campoNome = QStringLiteral("OFIC_NOME"), .campoId = QStringLiteral("OFIC_ID"),
                                  .condicao = QStringLiteral("OFIC_COMPLETED is null")});
    // Checked on leaving the box, so the clerk learns of a taken login before filling in the rest.
    // gravar() checks again, since another workstation can take it in the meantime.
    aoPerderFoco(txtLogin, [this](QWidget*) { verificaLogin(); });
    connect(acesso, &ComboNome::abrindoLista, this, &frmZIRUsuarios::listaPerfis);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRUsuarios::gravar);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // The list is disabled while this form is open, so that its current row is not changed or
    // removed by the clerk during the edit. closeEvent() and the destructor enable it again;
    // without them the list would stay locked.
    if (navegacao_)
        navegacao_->setEnabled(false);
    carrega();
    txtLogin->setFocus(Qt::OtherFocusReason);
}

frmZIRUsuarios::~frmZIRUsuarios()
{
    // Covers a form deleted without a close event. After a normal close the same two calls run a
    // second time, which edicaoFechou() allows for.
    if (navegacao_) {
        navegacao_->setEnabled(true);
        navegacao_->edicaoFechou();
    }
}

void frmZIRUsuarios::closeEvent(QCloseEvent* e)
{
    if (navegacao_) {
        // The list is given back here and not only in the destructor, because a closed form may be
        // deleted later than it closes.
        navegacao_->setEnabled(true);
        navegacao_->edicaoFechou();
    }
    QWidget::closeEvent(e);
}

void frmZIRUsuarios::carrega()
{
    Ampulheta a;
    try {
        db::Connection& c = banco();
        // Every profile of this system, once each; the user's own is the chosen one.
        for (const dados::PerfilAcesso& p : dados::perfisDoSistema(c, kSistema))
            cboAcesso->addItem(p.descricao, p.id);
        // Adding the entries made the first one current; without this a new user would start with
        // a profile nobody chose.
        cboAcesso->setCurrentIndex(-1);
        if (id_ <= 0)
            return;
        // Taken before the values are read. If another workstation writes between the two steps,
        // the snapshot is the older one and the save can notice the difference; in the other order
        // the change would be missed.
        tiraRetrato(c);
        const std::optional<dados::UsuarioCadastro> u = dados::usuarioDoCadastro(c, id_);
        lblID->setText(QString::number(id_));
        if (!u)
            return;
        // Shown as stored: an existing user's login is written back as the box shows it.
        using Modo = Preenchimento::Modo;
        preenchimento_->preenche(txtLogin, u->login, Modo::Correcao);
        preenchimento_->preenche(txtNome, u->nome, Modo::Correcao);
        preenchimento_->preenche(chkSuperUsuario, u->master, Modo::Correcao);
        preenchimento_->preenche(chkAtivo, !u->ativo.isNull(), Modo::Correcao);
        preenchimento_->preenche(chkValorEstimativa, u->valorEstimativa, Modo::Correcao);
        if (!u->depotCode.isEmpty())
            preenchimento_->preenche(depot_, u->depotCode, Modo::Correcao);
        if (!u->oficinaCode.isEmpty())
            preenchimento_->preenche(oficina_, u->oficinaCode, Modo::Correcao);
        // findData() gives -1 when the user's profile is not among the listed ones, and the combo
        // then shows no choice.
        if (const std::optional<int> perfil = dados::perfilDoUsuarioNoSistema(c, id_, kSistema))
            preenchimento_->preencheProprio(cboAcesso, *perfil, [this, perfil] { cboAcesso->setCurrentIndex(cboAcesso->findData(*perfil)); });
    } catch (const std::exception& e) {
        a.restaura();
        // Alterar's failure shows with an empty title.
        mostraFalha(e, id_ > 0 ? QString() : kTituloPadrao);
    }
}

void frmZIRUsuarios::tiraRetrato(db::Connection& c)
{
    // The columns are those behind the fields of this form. A field added to the form needs its
    // column here too, or a change made to it elsewhere would not be seen by the check before a
    // save.
    retrato_ = dados::RetratoLinha(QStringLiteral("USUARIOS"), QStringLiteral("USUA_ID"),
                                   {QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_MASTER"),
                                    QStringLiteral("USUA_ATIVO"), QStringLiteral("ACES_ID"), QStringLiteral("DEPOT_ID"),
                                    QStringLiteral("OFIC_ID"), QStringLiteral("USUA_APP_VLR")});
    retrato_.tira(c, id_);
}

void frmZIRUsuarios::listaPerfis()
{
    // Opening the list offers every profile of this system afresh: the entry chosen before is gone,
    // and a save without a new pick has no profile.
    listaPerfisDoSistema(cboAcesso);
}

void frmZIRUsuarios::verificaLogin()
{
    // A new user's login: no other user, deleted and deactivated ones included, may hold it.
    if (id_ > 0 || txtLogin->text().isEmpty())
        return;
    txtLogin->setText(normaliza(txtLogin->text()));
    if (txtLogin->text().isEmpty())
        return;
    try {
        if (dados::loginEmUso(banco(), txtLogin->text())) {
            aviso(QStringLiteral("Codigo já Cadastrado !"));
            txtLogin->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRUsuarios::gravar()
{
    // Filled by the checks, then read by the writes and by the update of the screen, so it is
    // declared outside the chain.
    dados::GravacaoUsuario g;
    qint64 salvo = 0;
    bool paraNaSenha = false;
    // Fixed before the chain starts, since id_ takes the new user's id once the save is done. It
    // decides whether the login is normalised and which word goes into the log.
    const bool inclusao = id_ <= 0;
    // A false from the check step ends the save before any write; a true lets it go on, even when
    // the clerk said No to the password reset.
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            // A new login is stored as the login check gives it; an existing user's as the box shows it.
            if (inclusao)
                txtLogin->setText(normaliza(txtLogin->text()));
            if (aparaEspacos(txtLogin->text()).isEmpty()) {
                aviso(QStringLiteral("Por favor digite o Login."));
                txtLogin->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (aparaEspacos(txtNome->text()).isEmpty()) {
                aviso(QStringLiteral("Por favor digite o Nome."));
                txtNome->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // The id goes along so that the user being changed does not collide with its own
            // login; a new user passes 0 or less.
            if (dados::loginEmUso(banco(), txtLogin->text(), id_)) {
                aviso(QStringLiteral("Codigo já Cadastrado !"));
                txtLogin->setFocus(Qt::OtherFocusReason);
                return false;
            }
            g.id = std::max<qint64>(id_, 0);
            g.login = preenchimento_->texto(txtLogin, txtLogin->text()).toString();
            // The name is stored as typed; only the required check trims it.
            g.nome = preenchimento_->texto(txtNome, txtNome->text()).toString();
            g.master = chkSuperUsuario->isChecked();
            if (cboAcesso->currentIndex() >= 0)
                g.perfil = cboAcesso->currentData().toInt();
            if (depot_->temEscolha())
                g.depot = depot_->id().toInt();
            if (oficina_->temEscolha())
                g.oficina = oficina_->id().toInt();
            g.valorEstimativa = chkValorEstimativa->isChecked();
            // The questions come before the writes, so that the transaction holds nothing while the
            // clerk answers. No to the reset still saves the rest, but neither the reset nor the
            // active flag, and leaves the form open.
            if (chkSenha->isChecked()) {
                if (!pergunta(QStringLiteral(" Confirma Zerar a Senha "))) {
                    paraNaSenha = true;
                    g.ativo = dados::GravacaoUsuario::Ativo::Mantem;
                    return true;
                }
                g.zeraSenha = true;
            }
            // Three outcomes: ticked with Yes deactivates, ticked with No keeps the flag as
            // stored, and unticked reactivates without a question.
            if (chkAtivo->isChecked())
                g.ativo = pergunta(QStringLiteral(" Confirma Desativação do Usuário ")) ? dados::GravacaoUsuario::Ativo::Desativa
                                                                                         : dados::GravacaoUsuario::Ativo::Mantem;
            else
                g.ativo = dados::GravacaoUsuario::Ativo::Reativa;
            return true;
        })
        .grava([&, vez = 0](db::Connection& c) mutable {
            escreveUsuario(kNaoGravou, vez, [&] {
                // The id that comes back is the new user's on an inclusion; the last step needs it
                // for id_ and for the list.
                salvo = dados::gravaUsuario(c, g, kSistema);
                // Inside the same wrapper as the write, so an error thrown by the log is told with
                // the form's sentence too.
                GravaLog(g.login, kRotina, inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                         kPrograma);
            });
        })
        .traduz(traducaoDoUsuario(kNaoGravou))
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Codigo já Cadastrado !"), txtLogin)
        .depois([&] {
            // From here on the form edits an existing user: another save from the open form is a
            // change, not a second inclusion.
            id_ = salvo;
            lblID->setText(QString::number(salvo));
            // The list shows the saved values without being read again, and stays where it was (not
            // moved to the saved user).
            if (navegacao_)
                navegacao_->mostraGravado(salvo, g.login, g.nome);
            if (!paraNaSenha) {
                fechaFormulario(this);
                return;
            }
            // The form stays open in the change mode; a new user's row is now the one its next save
            // must find as this save left it.
            if (!retrato_.tirado()) {
                try {
                    tiraRetrato(banco());
                } catch (const std::exception& e) {
                    // The save is already done at this point, so a failed snapshot is only
                    // reported and undoes nothing.
                    mostraFalha(e);
                }
            }
        })
        .executa();
}

}  // namespace qv
