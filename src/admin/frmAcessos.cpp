#include "admin/frmAcessos.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/dados/Usuarios.h"
#include "shell/Login.h"
#include "shell/Menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kPapelNome = Qt::UserRole;
constexpr int kPapelFlags = Qt::UserRole + 1;
constexpr int kPapelOrdem = Qt::UserRole + 2;
const QString kSemDireitos = QStringLiteral("00000");

// The access tree's type-ahead. The typed text grows while it still begins an item's text, however
// long the clerk pauses between keys (an accented letter typed with a dead key takes a while), and
// starts anew only when a key typed after a pause begins no such text; the tree then moves to the item
// whose whole text is the typed text, else to the first item, in tree order, whose text begins with it.
// (The view's own search started anew at every pause and kept the item a shorter text had reached:
// "Relatório Movimentações (Geral)" typed with a pause stayed on the item above, whose text only
// shares its beginning.)
class ArvoreComProcura final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    void keyboardSearch(const QString& digitado) override
    {
        if (digitado.isEmpty()) {
            digitado_.clear();
            return;
        }
        const bool emSeguida = relogio_.isValid() && relogio_.elapsed() <= QApplication::keyboardInputInterval();
        relogio_.start();
        QString texto = digitado_ + digitado;
        QTreeWidgetItem* alvo = itemDoTexto(texto);
        if (!alvo && !emSeguida) {
            texto = digitado;
            alvo = itemDoTexto(texto);
        }
        digitado_ = texto;
        if (alvo) {
            setCurrentItem(alvo);
            scrollToItem(alvo);
        }
    }

private:
    QTreeWidgetItem* itemDoTexto(const QString& texto)
    {
        QTreeWidgetItem* comeco = nullptr;
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            const QString t = (*it)->text(0);
            if (t.compare(texto, Qt::CaseInsensitive) == 0)
                return *it;
            if (!comeco && t.startsWith(texto, Qt::CaseInsensitive))
                comeco = *it;
        }
        return comeco;
    }

    QString digitado_;
    QElapsedTimer relogio_;
};

QCheckBox* caixa(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

// Every item node of the tree (the root's descendants), in tree order.
QList<QTreeWidgetItem*> nosDosItens(QTreeWidgetItem* raiz)
{
    QList<QTreeWidgetItem*> nos;
    QList<QTreeWidgetItem*> pilha;
    for (int i = raiz->childCount() - 1; i >= 0; --i)
        pilha << raiz->child(i);
    while (!pilha.isEmpty()) {
        QTreeWidgetItem* n = pilha.takeLast();
        nos << n;
        for (int i = n->childCount() - 1; i >= 0; --i)
            pilha << n->child(i);
    }
    return nos;
}

}  // namespace

frmAcessos::frmAcessos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAcessos"));
    setWindowTitle(QStringLiteral("Controle de Tipos de Acessos"));
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);
    setProperty("qvSemMaximizar", true);

    auto* topo = new QGridLayout;
    cboDescricao = new ComboNome(this);
    cboDescricao->setObjectName(QStringLiteral("cboDescricao"));
    cboDescricao->setMinimumWidth(260);
    lblIdAcesso = new QLabel(this);
    lblIdAcesso->setObjectName(QStringLiteral("lblIdAcesso"));
    lblIdAcesso->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblIdAcesso->setMinimumWidth(60);
    auto* rotuloDescricao = new QLabel(QStringLiteral("Descrição"), this);
    rotuloDescricao->setBuddy(cboDescricao);
    auto* rotuloId = new QLabel(QStringLiteral("Id Acesso"), this);
    rotuloId->setBuddy(lblIdAcesso);
    topo->addWidget(rotuloDescricao, 0, 0);
    topo->addWidget(cboDescricao, 0, 1);
    topo->addWidget(rotuloId, 0, 2);
    topo->addWidget(lblIdAcesso, 0, 3);
    topo->setColumnStretch(1, 1);

    tvwAcessos = new ArvoreComProcura(this);
    tvwAcessos->setObjectName(QStringLiteral("tvwAcessos"));
    tvwAcessos->setAccessibleName(QStringLiteral("Itens do menu"));
    tvwAcessos->setHeaderHidden(true);
    tvwAcessos->setRootIsDecorated(true);
    tvwAcessos->setSortingEnabled(false);
    tvwAcessos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tvwAcessos->setMinimumSize(420, 420);

    auto* fraPropriedades = new QGroupBox(QStringLiteral("Propriedades"), this);
    fraPropriedades->setObjectName(QStringLiteral("fraPropriedades"));
    chkVisivel = caixa(fraPropriedades, QStringLiteral("chkVisivel"), QStringLiteral("Visivel"));
    chkHabilitado = caixa(fraPropriedades, QStringLiteral("chkHabilitado"), QStringLiteral("Hablitado"));
    chkInclusao = caixa(fraPropriedades, QStringLiteral("chkInclusao"), QStringLiteral("Inclusão"));
    chkAlteracao = caixa(fraPropriedades, QStringLiteral("chkAlteracao"), QStringLiteral("Alteração"));
    chkExclusao = caixa(fraPropriedades, QStringLiteral("chkExclusao"), QStringLiteral("Exclusão"));
    Label3 = new QLabel(QStringLiteral("Não disponível para este item"), fraPropriedades);
    Label3->setObjectName(QStringLiteral("Label3"));
    auto* lp = new QVBoxLayout(fraPropriedades);
    for (QWidget* w : std::initializer_list<QWidget*>{chkVisivel, chkHabilitado, chkInclusao, chkAlteracao, chkExclusao, Label3})
        lp->addWidget(w);
    lp->addStretch();
    // Only "Visivel" and "Hablitado" are edited here; the other three rights are kept as stored.
    chkInclusao->hide();
    chkAlteracao->hide();
    chkExclusao->hide();
    Label3->hide();

    cmdNovo = novoBotao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"));
    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdExcluir = novoBotao(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdFechar = novoBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdNovo);
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdExcluir);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);

    auto* meio = new QHBoxLayout;
    meio->addWidget(tvwAcessos, 1);
    meio->addWidget(fraPropriedades);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addLayout(meio, 1);
    tudo->addLayout(botoes);
    setTabOrder(cboDescricao, tvwAcessos);
    setTabOrder(tvwAcessos, chkVisivel);
    setTabOrder(chkVisivel, chkHabilitado);
    setTabOrder(chkHabilitado, cmdNovo);
    setTabOrder(cmdNovo, cmdGravar);
    setTabOrder(cmdGravar, cmdExcluir);
    setTabOrder(cmdExcluir, cmdFechar);

    const QList<QCheckBox*> ordem{chkVisivel, chkHabilitado, chkInclusao, chkAlteracao, chkExclusao};
    for (int i = 0; i < ordem.size(); ++i)
        connect(ordem[i], &QCheckBox::toggled, this, [this, i](bool marcado) { mudaFlag(i, marcado); });
    connect(tvwAcessos, &QTreeWidget::currentItemChanged, this, [this] { escolheItem(); });
    connect(cboDescricao, &ComboNome::abrindoLista, this, &frmAcessos::listaPerfis);
    connect(cboDescricao, &QComboBox::activated, this, &frmAcessos::carregaPerfil);
    connect(cmdNovo, &QPushButton::clicked, this, &frmAcessos::novo);
    connect(cmdGravar, &QPushButton::clicked, this, &frmAcessos::gravar);
    connect(cmdExcluir, &QPushButton::clicked, this, &frmAcessos::excluir);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    montaArvore();
}

void frmAcessos::montaArvore()
{
    tvwAcessos->clear();
    // "closed" when not chosen; chosen, "open" for a top menu and "leaf" for any other item.
    const auto imagem = [this](QStyle::StandardPixmap escolhido) {
        QIcon i;
        i.addPixmap(style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
        i.addPixmap(style()->standardPixmap(escolhido), QIcon::Selected);
        return i;
    };
    const QIcon menu = imagem(QStyle::SP_DirOpenIcon), folha = imagem(QStyle::SP_FileIcon);
    raiz_ = new QTreeWidgetItem(tvwAcessos, QStringList{QStringLiteral("MENU DO SISTEMA")});
    raiz_->setIcon(0, menu);
    raiz_->setData(0, kPapelFlags, QStringLiteral("Serviços"));
    // The menu items named "mn", in the main window's order; the first (the first top menu) stays
    // first and the rest go by help number. A number below 10 is a top menu, under the root; any other
    // item hangs flat under the top menu of its number's first digit: the node at that digit's position
    // plus one, the root being position one.
    const QList<ItemMenu> lista = itensDaArvoreDeAcessos();
    QList<QTreeWidgetItem*> posicoes{raiz_};
    for (qsizetype k = 0; k < lista.size(); ++k) {
        const ItemMenu& item = lista[k];
        QTreeWidgetItem* pai = raiz_;
        if (item.helpContextId >= 10) {
            const int digito = QString::number(item.helpContextId).at(0).digitValue();
            pai = posicoes.value(digito, raiz_);
        }
        auto* n = new QTreeWidgetItem(pai, QStringList{tituloSemAtalho(item.titulo)});
        n->setData(0, kPapelNome, item.nome);
        n->setData(0, kPapelFlags, kSemDireitos);
        // The first entry never receives an order value.
        n->setData(0, kPapelOrdem, k == 0 ? QVariant() : QVariant(item.helpContextId));
        n->setFlags(n->flags() | Qt::ItemIsEditable);
        n->setIcon(0, item.helpContextId >= 10 ? folha : menu);
        posicoes << n;
    }
    tvwAcessos->expandAll();
}

QTreeWidgetItem* frmAcessos::no(const QString& nome) const
{
    for (QTreeWidgetItem* n : nosDosItens(raiz_))
        if (n->data(0, kPapelNome).toString() == nome)
            return n;
    return nullptr;
}

QString frmAcessos::flags(const QTreeWidgetItem* no)
{
    return no ? no->data(0, kPapelFlags).toString() : QString();
}

void frmAcessos::escolheItem()
{
    QTreeWidgetItem* atual = tvwAcessos->currentItem();
    const bool ehRaiz = !atual || atual == raiz_;
    chkVisivel->setVisible(!ehRaiz);
    chkHabilitado->setVisible(!ehRaiz);
    Label3->setVisible(ehRaiz);
    if (ehRaiz)
        return;
    const QString f = flags(atual);
    if (f.size() != 5)
        return;
    const QList<QCheckBox*> ordem{chkVisivel, chkHabilitado, chkInclusao, chkAlteracao, chkExclusao};
    for (int i = 0; i < 5; ++i)
        ordem[i]->setChecked(f.at(i) == QLatin1Char('1'));
}

void frmAcessos::mudaFlag(int posicao, bool marcado)
{
    QTreeWidgetItem* atual = tvwAcessos->currentItem();
    if (!atual || atual == raiz_)
        return;
    QString f = flags(atual);
    if (f.size() != 5)
        return;
    f[posicao] = marcado ? QLatin1Char('1') : QLatin1Char('0');
    atual->setData(0, kPapelFlags, f);
}

void listaPerfisDoSistema(QComboBox* lista)
{
    Ampulheta a;
    try {
        const QList<dados::PerfilAcesso> perfis = dados::perfisDoSistema(banco(), kSistema);
        lista->clear();
        for (const dados::PerfilAcesso& p : perfis)
            lista->addItem(p.descricao, p.id);
        lista->setCurrentIndex(-1);
        lista->setEditText(QString());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmAcessos::listaPerfis()
{
    listaPerfisDoSistema(cboDescricao);
}

void frmAcessos::defineFlags(const QHash<QString, QString>& porNome)
{
    for (QTreeWidgetItem* n : nosDosItens(raiz_))
        n->setData(0, kPapelFlags, porNome.value(n->data(0, kPapelNome).toString(), kSemDireitos));
}

void frmAcessos::carregaPerfil(int indice)
{
    if (indice < 0)
        return;
    const int id = cboDescricao->itemData(indice).toInt();
    Ampulheta a;
    try {
        retrato_ = dados::RetratoLinha(QStringLiteral("ACESSOS"), QStringLiteral("ACES_ID"), {QStringLiteral("ACES_DESCRICAO")});
        retrato_.tira(banco(), id);
        const QHash<QString, QString> porNome = dados::flagsDoPerfil(banco(), id);
        direitosMostrados_ = porNome;
        lblIdAcesso->setText(QString::number(id));
        defineFlags(porNome);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmAcessos::novo()
{
    retrato_.esquece();
    direitosMostrados_.reset();
    lblIdAcesso->clear();
    cboDescricao->clear();
    cboDescricao->setEditText(QString());
    defineFlags({});
    cboDescricao->setFocus(Qt::OtherFocusReason);
    for (QCheckBox* c : {chkVisivel, chkHabilitado, chkInclusao, chkAlteracao, chkExclusao}) {
        const QSignalBlocker b(c);
        c->setChecked(false);
    }
}

void frmAcessos::gravar()
{
    QString descricao;
    int id = 0;
    QList<dados::DireitoDoItem> itens;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            descricao = cboDescricao->currentText();
            if (descricao.isEmpty()) {
                aviso(QStringLiteral("Por favor informe a descrição do Tipo de Acesso !"), QString());
                cboDescricao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            id = lblIdAcesso->text().toInt();
            for (QTreeWidgetItem* n : nosDosItens(raiz_))
                itens.append({n->data(0, kPapelNome).toString(), flags(n), n->text(0), n->data(0, kPapelOrdem)});
            return true;
        })
        .grava([&](db::Connection& c) {
            // The rights shown are still the stored ones (the profile's row is held by now, so another
            // save of this profile waits for this one).
            if (id > 0 && direitosMostrados_ && dados::flagsDoPerfil(c, id) != *direitosMostrados_)
                throw Recusa(dados::kLinhaAlteradaEmOutraEstacao, cboDescricao);
            // The profile and every one of its rights rows, whole or not at all.
            const int perfil = dados::gravaPerfil(c, id, descricao, kSistema);
            dados::gravaDireitosDoPerfil(c, perfil, itens);
        })
        .depois([&] { novo(); })
        .executa();
}

void frmAcessos::excluir()
{
    const int id = lblIdAcesso->text().toInt();
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma Exclusão ? "), QString()); })
        .grava([&](db::Connection& c) {
            if (id <= 0)
                return;
            // A profile that users still hold would leave them unable to log in: refused.
            const int usuarios = dados::usuariosDoPerfil(c, id);
            if (usuarios > 0)
                throw Recusa(QStringLiteral("Exclusão cancelada, Tipo de Acesso em uso por %1 usuário(s) !").arg(usuarios), cboDescricao);
            dados::excluiPerfil(c, id, kSistema);
        })
        .depois([&] { novo(); })
        .executa();
}

}  // namespace qv
