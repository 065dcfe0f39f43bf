#include "shell/frmPrincipal.h"

#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "shell/Direitos.h"

#include "shell/Formularios.h"
#include "shell/Login.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace qv {

namespace {

QPointer<frmPrincipal> g_principal;

const char* const kPainel = "qvPainel";

// Design widths of the eight status-bar panels (twips); they set the panels' shares of the bar.
constexpr int kLarguraPaineis[] = {3951, 9243, 5715, 2540, 9243, 2011, 1658, 1482};

// The product logo, 360 x 145 pixels, on white.
QPixmap logoProduto()
{
    QPixmap p(360, 145);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0x1f, 0x3d, 0x6b);
    const QColor laranja(0xe0, 0x7a, 0x1f);
    // A container seen from its side: a box with corrugations.
    const QRectF caixa(8, 30, 120, 85);
    g.setPen(QPen(azul, 3));
    g.setBrush(laranja);
    g.drawRoundedRect(caixa, 4, 4);
    g.setPen(QPen(azul.lighter(140), 2));
    for (int x = 20; x < 124; x += 12)
        g.drawLine(QPointF(x, caixa.top() + 8), QPointF(x, caixa.bottom() - 8));
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(54);
    // The name fills the space beside the box, whatever font the system gives.
    while (f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(QStringLiteral("Quorvel")) > 216)
        f.setPixelSize(f.pixelSize() - 2);
    g.setFont(f);
    g.setPen(azul);
    g.drawText(QRectF(136, 20, 224, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvel"));
    QFont f2(QStringLiteral("Sans Serif"));
    f2.setPixelSize(15);
    g.setFont(f2);
    g.setPen(azul.lighter(130));
    g.drawText(QRectF(138, 92, 222, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Depósito de vazios"));
    return p;
}

QList<QLabel*> paineisDe(QStatusBar* barra)
{
    QList<QLabel*> ps;
    const auto filhos = barra->findChildren<QLabel*>();
    for (QLabel* l : filhos)
        if (l->property(kPainel).isValid())
            ps.append(l);
    std::sort(ps.begin(), ps.end(),
              [](QLabel* a, QLabel* b) { return a->property(kPainel).toInt() < b->property(kPainel).toInt(); });
    return ps;
}

QLabel* novoPainel(QStatusBar* barra, int numero, int largura)
{
    auto* l = new QLabel(barra);
    l->setObjectName(QStringLiteral("Panel%1").arg(numero));
    l->setProperty(kPainel, numero);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(40);
    barra->addWidget(l, std::max(1, largura / 100));
    return l;
}

}  // namespace

frmPrincipal* principal()
{
    return g_principal;
}

void MostraStatusBar(QStatusBar* barra, const QString& nomeUsuario)
{
    if (!barra)
        return;
    QList<QLabel*> ps = paineisDe(barra);
    while (ps.size() < 5) {
        const int n = ps.size() + 1;
        novoPainel(barra, n, kLarguraPaineis[n - 1]);
        ps = paineisDe(barra);
    }
    const Sessao& S = sessao();
    ps[0]->setText(S.UsuarioLoginBD);
    ps[1]->setText(nomeUsuario);
    ps[2]->setText(S.AcessoDescricao);
    ps[3]->setText(S.DepotCode);
    ps[4]->setText(S.DepotNome);
}

frmPrincipal::frmPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_principal = this;

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("areaMdi"));
    mdi_->setBackground(Qt::white);
    mdi_->viewport()->installEventFilter(this);
    // Closing a child window hands the keyboard to the one worked in before it, never to the one that
    // happens to have been opened next.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmPrincipal::ativada);
    setCentralWidget(mdi_);

    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setSizeGripEnabled(false);
    setStatusBar(statusBar1_);
    for (int n = 1; n <= 8; ++n)
        paineis_.append(novoPainel(statusBar1_, n, kLarguraPaineis[n - 1]));
    paineis_[7]->setText(QStringLiteral("INS"));
    // Date, time and INS keep room for their whole text.
    const QFontMetrics fm = paineis_[5]->fontMetrics();
    paineis_[5]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 12);
    paineis_[6]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00:00")) + 12);
    paineis_[7]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("INS")) + 12);
    paineis_[7]->setEnabled(insercao_);
    atualizaRelogio();
    auto* relogio = new QTimer(this);
    connect(relogio, &QTimer::timeout, this, &frmPrincipal::atualizaRelogio);
    relogio->start(1000);
    qApp->installEventFilter(this);

    setWindowIcon(QIcon(logoProduto().copy(0, 20, 140, 105)));
    montaMenu();

    // The load: rights, caption, status bar, logo. A failure in one step leaves the others running.
    aplicaDireitos();
    setWindowTitle(kVersaoSistema);
    MostraStatusBar(statusBar1_, sessao().UsuarioNome);
    MostraLogo();
}

frmPrincipal::~frmPrincipal()
{
    // The children go after this body: no event of theirs may reach the filter any more.
    qApp->removeEventFilter(this);
    mdi_->viewport()->removeEventFilter(this);
    if (g_principal == this)
        g_principal = nullptr;
}

void frmPrincipal::montaMenu()
{
    QHash<QString, QMenu*> menus;
    for (const ItemMenu& item : itensMenu()) {
        QAction* a = nullptr;
        QMenu* pai = menus.value(item.pai);
        switch (item.tipo) {
        case TipoItemMenu::Menu:
        case TipoItemMenu::Submenu: {
            QMenu* m = item.tipo == TipoItemMenu::Menu ? menuBar()->addMenu(item.titulo) : pai->addMenu(item.titulo);
            m->setObjectName(item.nome);
            menus.insert(item.nome, m);
            a = m->menuAction();
            break;
        }
        case TipoItemMenu::Separador:
            a = pai->addSeparator();
            a->setText(item.titulo);
            break;
        default:
            a = pai->addAction(item.titulo);
            if (!item.atalho.isEmpty())
                a->setShortcut(QKeySequence(item.atalho));
            connect(a, &QAction::triggered, this, [this, nome = item.nome] { escolhe(nome); });
            break;
        }
        a->setObjectName(item.nome);
        a->setProperty("HelpContextID", item.helpContextId);
        acoes_.insert(item.nome, a);
        ordem_.append(a);
    }
}

void frmPrincipal::aplicaDireitos()
{
    const Sessao& S = sessao();
    try {
        direitos().carrega(banco(), S.AcessoId == -1, S.AcessoId);
    } catch (const std::exception&) {
        // Rights that cannot be read leave every item hidden and disabled, without a message.
        direitos().limpa();
    }
    for (QAction* a : std::as_const(ordem_)) {
        const dados::DireitoMenu d = direitos().item(a->objectName());
        a->setVisible(d.visivel);
        a->setEnabled(d.habilitado);
    }
    // An item whose form this program does not have yet stays in the tree, disabled.
    for (QAction* a : std::as_const(ordem_)) {
        const ItemMenu* item = itemMenu(a->objectName());
        if (item && item->tipo == TipoItemMenu::Formulario && !formularioRegistrado(item->formulario))
            a->setEnabled(false);
    }
}

QAction* frmPrincipal::acaoMenu(const QString& nome) const
{
    return acoes_.value(nome);
}

bool frmPrincipal::alcancavel(const QString& nome) const
{
    for (const ItemMenu* item = itemMenu(nome); item; item = itemMenu(item->pai)) {
        QAction* a = acoes_.value(item->nome);
        if (!a || !a->isVisible() || !a->isEnabled())
            return false;
        if (item->pai.isEmpty())
            break;
    }
    return true;
}

void frmPrincipal::escolhe(const QString& nome)
{
    const ItemMenu* item = itemMenu(nome);
    if (!item || !alcancavel(nome))
        return;
    switch (item->tipo) {
    case TipoItemMenu::Formulario:
        abreFormulario(item->formulario, Abertura::PeloMenu);
        break;
    case TipoItemMenu::Sair:
        close();
        break;
    default:
        break;
    }
}

QSize frmPrincipal::areaCliente() const
{
    return mdi_->viewport()->size();
}

QWidget* frmPrincipal::formularioAberto(const QString& nome) const
{
    const auto janelas = mdi_->subWindowList();
    for (QMdiSubWindow* sub : janelas)
        if (sub->widget() && sub->widget()->property("qvFormulario").toString() == nome)
            return sub->widget();
    return nullptr;
}

QWidget* frmPrincipal::abreFormulario(const QString& nome, Abertura abertura)
{
    // Whatever road opens a form (the menu, another form, a shortcut), the user's rights decide.
    if (abertura != Abertura::PeloSistema && !direitos().podeAbrir(nome)) {
        aviso(kSemDireito);
        return nullptr;
    }
    if (QWidget* aberto = formularioAberto(nome)) {
        auto* sub = qobject_cast<QMdiSubWindow*>(aberto->parentWidget());
        // A form that waits disabled on a window it opened (a list on its edit window) stays behind it:
        // the waiting window comes to the front instead, so that what is typed reaches a form that takes it.
        if (!aberto->isEnabled())
            if (QMdiSubWindow* esperada = janelaEsperada(sub))
                sub = esperada;
        if (sub->isMinimized())
            sub->showNormal();
        mdi_->setActiveSubWindow(sub);
        sub->raise();
        return aberto;
    }
    // A form opened from another form (not from the menu) goes back to it when it closes.
    QPointer<QMdiSubWindow> abridor;
    if (abertura == Abertura::PeloUsuario)
        abridor = mdi_->currentSubWindow();
    QWidget* w = criaFormulario(nome);
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(nome);
    w->setProperty("qvFormulario", nome);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = mdi_->addSubWindow(w, botoesDaJanela(w));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    const QVariant topo = w->property("qvTopo");
    posicionaFormulario(w, topo.isValid() ? topo.toInt() : -1);
    conhecidas_.insert(sub);
    if (abridor && abridor != sub)
        abridores_.insert(sub, abridor);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    return w;
}

void frmPrincipal::ativada(QMdiSubWindow* sub)
{
    // Losing the main window's activation reports no window: the order stays.
    if (!sub)
        return;
    conhecidas_.insert(sub);
    ativa_ = sub;
    historico_.removeIf([sub](const QPointer<QMdiSubWindow>& h) { return h.isNull() || h == sub; });
    historico_.append(sub);
    if (aguarda_ && aguarda_ != sub)
        aguarda_.clear();
    // Whatever brought a waiting form forward (a click on it, Ctrl+Tab), the window it waits on goes
    // back over it once this activation is through.
    if (sub->widget() && !sub->widget()->isEnabled())
        if (QPointer<QMdiSubWindow> esperada = janelaEsperada(sub))
            QTimer::singleShot(0, this, [this, esperada, origem = QPointer<QMdiSubWindow>(sub)] {
                if (esperada && origem && mdi_->activeSubWindow() == origem && origem->widget() && !origem->widget()->isEnabled() &&
                    esperada->isVisible())
                    mdi_->setActiveSubWindow(esperada);
            });
}

QMdiSubWindow* frmPrincipal::janelaEsperada(const QMdiSubWindow* sub) const
{
    // The window last worked in among those the form opened (or that these opened), still shown and
    // taking input.
    for (auto it = historico_.crbegin(); it != historico_.crend(); ++it) {
        QMdiSubWindow* h = it->data();
        if (!h || h == sub || !h->isVisible() || !h->widget() || !h->widget()->isEnabled())
            continue;
        int passos = 0;
        for (QPointer<QMdiSubWindow> a = abridores_.value(h); a && passos < 16; a = abridores_.value(a.data()), ++passos)
            if (a.data() == sub)
                return h;
    }
    return nullptr;
}

void frmPrincipal::saiu(const QObject* sub)
{
    if (!conhecidas_.remove(sub))
        return;
    // A window destroyed while active has already cleared the pointer to it.
    const bool eraAtiva = ativa_.isNull() || ativa_.data() == sub;
    const QPointer<QMdiSubWindow> abridor = abridores_.take(sub);
    historico_.removeIf([sub](const QPointer<QMdiSubWindow>& h) { return h.isNull() || h.data() == sub; });
    if (aguarda_.data() == sub)
        aguarda_.clear();
    if (!eraAtiva)
        return;
    ativa_.clear();
    const auto disponivel = [](const QPointer<QMdiSubWindow>& j) { return j && j->isVisible() && !j->isMinimized(); };
    QPointer<QMdiSubWindow> alvo;
    if (disponivel(abridor)) {
        alvo = abridor;
    } else {
        for (auto it = historico_.crbegin(); it != historico_.crend() && !alvo; ++it)
            if (disponivel(*it))
                alvo = *it;
    }
    // After the area's own choice, which comes once this event is through.
    if (alvo)
        QTimer::singleShot(0, this, [this, alvo] { ativaDepoisDeFechar(alvo); });
}

void frmPrincipal::ativaDepoisDeFechar(const QPointer<QMdiSubWindow>& alvo)
{
    if (!alvo || alvo->mdiArea() != mdi_ || !alvo->isVisible())
        return;
    mdi_->setActiveSubWindow(alvo);
    if (alvo->widget() && !alvo->widget()->isEnabled()) {
        // An opener waits disabled until the form it opened is gone: the keyboard goes to it then.
        aguarda_ = alvo;
        return;
    }
    devolveFoco(alvo);
}

void frmPrincipal::devolveFoco(QMdiSubWindow* sub)
{
    QWidget* form = sub ? sub->widget() : nullptr;
    if (!form || !form->isEnabled() || mdi_->currentSubWindow() != sub)
        return;
    const QWidget* atual = QApplication::focusWidget();
    if (atual && form->isAncestorOf(atual))
        return;
    const auto aceita = [form](QWidget* w) {
        return w && w != form && form->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* alvo = form->focusWidget();
    if (!aceita(alvo)) {
        alvo = nullptr;
        for (QWidget* w = form->nextInFocusChain(); w && w != form && !alvo; w = w->nextInFocusChain())
            if (aceita(w))
                alvo = w;
    }
    if (alvo)
        alvo->setFocus(Qt::ActiveWindowFocusReason);
    else
        form->setFocus(Qt::ActiveWindowFocusReason);
}

bool frmPrincipal::adiaFechamento(QMdiSubWindow* sub)
{
    QWidget* form = sub->widget();
    if (form && FormularioOcupado::ocupado(form)) {
        FormularioOcupado::fechaAoTerminar(form);
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != sub && !sub->isAncestorOf(modal);
}

void frmPrincipal::MostraLogo()
{
    const QSize area = mdi_->viewport()->size();
    if (area.isEmpty())
        return;
    QPixmap fundo(area);
    fundo.fill(Qt::white);
    const QPixmap logo = logoProduto();
    QPainter g(&fundo);
    g.drawPixmap((area.width() - logo.width()) / 2, (area.height() - logo.height()) / 2, logo);
    g.end();
    mdi_->setBackground(QBrush(fundo));
}

void frmPrincipal::atualizaRelogio()
{
    const QDateTime agora = QDateTime::currentDateTime();
    paineis_[5]->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    paineis_[6]->setText(agora.toString(QStringLiteral("HH:mm")));
}

bool frmPrincipal::eventFilter(QObject* o, QEvent* e)
{
    if (o == mdi_->viewport() && e->type() == QEvent::Resize)
        MostraLogo();
    else if (o == mdi_->viewport() && e->type() == QEvent::ChildRemoved)
        saiu(static_cast<QChildEvent*>(e)->child());
    else if (e->type() == QEvent::Close && o->isWidgetType()) {
        // A child window, or the form inside it, asked to close by any road (Sair, Esc, the title bar,
        // desktop automation, the program).
        auto* w = static_cast<QWidget*>(o);
        auto* sub = qobject_cast<QMdiSubWindow*>(w);
        if (!sub)
            sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (sub && sub->mdiArea() == mdi_ && adiaFechamento(sub)) {
            e->ignore();
            return true;
        }
    } else if (e->type() == QEvent::EnabledChange && aguarda_ && o == aguarda_->widget() && aguarda_->widget()->isEnabled()) {
        const QPointer<QMdiSubWindow> alvo = aguarda_;
        aguarda_.clear();
        QTimer::singleShot(0, this, [this, alvo] { devolveFoco(alvo); });
    }
    else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Insert &&
             o == QApplication::focusWidget() && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
        insercao_ = !insercao_;
        paineis_[7]->setEnabled(insercao_);
    }
    return QMainWindow::eventFilter(o, e);
}

void frmPrincipal::closeEvent(QCloseEvent* e)
{
    // Never under a dialog: whatever opened it is still running.
    if (QApplication::activeModalWidget()) {
        e->ignore();
        return;
    }
    // Every child window closes first (each runs its own close); one that stays open keeps the program.
    const auto janelas = mdi_->subWindowList();
    for (QMdiSubWindow* sub : janelas) {
        if (!sub->close()) {
            e->ignore();
            return;
        }
    }
    e->accept();
    emit encerrar(0);
}

}  // namespace qv
