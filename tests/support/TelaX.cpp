#include "support/TelaX.h"

#include "common/Teclado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#ifdef QV_COM_XTEST
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef None
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef Bool
#undef Status
#undef Unsorted
#undef CursorShape
#endif

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test::x {

namespace {

pid_t g_servidor = 0;

void encerraServidor()
{
    if (g_servidor > 0) {
        kill(g_servidor, SIGTERM);
        waitpid(g_servidor, nullptr, 0);
        g_servidor = 0;
    }
}

}  // namespace

void iniciaServidorSePedido()
{
    if (qgetenv("QV_TELA_X") != "1")
        return;
    // Each test program has a server of its own: the server's one keyboard focus is never shared
    // between tests running at once.
    int canal[2];
    if (pipe(canal) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(canal[0]);
        const std::string fd = std::to_string(canal[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1440x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        std::perror("Xvfb");
        _exit(127);
    }
    close(canal[1]);
    std::string numero;
    char c = 0;
    while (read(canal[0], &c, 1) == 1 && c != '\n')
        numero += c;
    close(canal[0]);
    if (pid < 0 || numero.empty()) {
        std::fprintf(stderr, "o servidor X de teste não iniciou\n");
        std::exit(2);
    }
    g_servidor = pid;
    std::atexit(encerraServidor);
    qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(numero));
    qputenv("QT_QPA_PLATFORM", "xcb");
}

#ifdef QV_COM_XTEST

namespace {

// Counts the input events the server hands to the program's windows, so that a key or a click is
// waited for until it has arrived (and been handled), not for a guessed time.
class Contador : public QObject {
public:
    int teclas = 0;
    int botoes = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->isWindowType()) {
            switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                ++teclas;
                break;
            case QEvent::MouseButtonRelease:
                ++botoes;
                break;
            default:
                break;
            }
        }
        return false;
    }
};

Contador* contador()
{
    static Contador* c = [] {
        auto* n = new Contador;
        qApp->installEventFilter(n);
        return n;
    }();
    return c;
}

Display* tela()
{
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

// Runs the event loop until `chegou` holds; false when it did not within two seconds.
template <class F>
bool espera(F chegou)
{
    XSync(tela(), 0);
    QElapsedTimer t;
    t.start();
    while (!chegou()) {
        if (t.elapsed() > 2000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The key code that gives `simbolo`, and whether Shift is needed for it. A symbol the keyboard map
// lacks (an accented letter on the server's US map) is put on a free key code.
KeyCode codigo(KeySym simbolo, bool& comShift)
{
    Display* d = tela();
    KeyCode k = XKeysymToKeycode(d, simbolo);
    if (k == 0) {
        int menor = 0, maior = 0;
        XDisplayKeycodes(d, &menor, &maior);
        int porCodigo = 0;
        KeySym* mapa = XGetKeyboardMapping(d, KeyCode(menor), maior - menor + 1, &porCodigo);
        for (int c = maior; c >= menor && k == 0; --c) {
            bool livre = true;
            for (int i = 0; i < porCodigo; ++i)
                livre = livre && mapa[(c - menor) * porCodigo + i] == NoSymbol;
            if (livre)
                k = KeyCode(c);
        }
        XFree(mapa);
        if (k == 0)
            return 0;
        KeySym par[2] = {simbolo, simbolo};
        XChangeKeyboardMapping(d, k, 2, par, 1);
        XSync(d, 0);
        // The program reads the new map before the key comes.
        espera([] { return true; });
    }
    comShift = XkbKeycodeToKeysym(d, k, 0, 0) != simbolo && XkbKeycodeToKeysym(d, k, 0, 1) == simbolo;
    return k;
}

// Presses and releases one symbol with its modifiers and waits until the program has it.
void aperta(KeySym simbolo, Qt::KeyboardModifiers m)
{
    Display* d = tela();
    bool comShift = false;
    const KeyCode k = codigo(simbolo, comShift);
    if (k == 0) {
        ADD_FAILURE() << "sem tecla para o símbolo " << simbolo;
        return;
    }
    QList<KeyCode> modificadores;
    if (comShift || m.testFlag(Qt::ShiftModifier))
        modificadores << XKeysymToKeycode(d, XK_Shift_L);
    if (m.testFlag(Qt::ControlModifier))
        modificadores << XKeysymToKeycode(d, XK_Control_L);
    if (m.testFlag(Qt::AltModifier))
        modificadores << XKeysymToKeycode(d, XK_Alt_L);
    const int antes = contador()->teclas;
    for (KeyCode c : modificadores)
        XTestFakeKeyEvent(d, c, 1, 0);
    XTestFakeKeyEvent(d, k, 1, 0);
    XTestFakeKeyEvent(d, k, 0, 0);
    for (auto i = modificadores.rbegin(); i != modificadores.rend(); ++i)
        XTestFakeKeyEvent(d, *i, 0, 0);
    const int esperadas = 2 + 2 * int(modificadores.size());
    if (!espera([&] { return contador()->teclas >= antes + esperadas; }))
        ADD_FAILURE() << "a tecla não chegou a nenhuma janela do programa (janela ativa: "
                      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : std::string("nenhuma"))
                      << ")";
}

KeySym simboloDe(Qt::Key k)
{
    switch (k) {
    case Qt::Key_Tab: case Qt::Key_Backtab: return XK_Tab;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_PageUp: return XK_Page_Up;
    case Qt::Key_PageDown: return XK_Page_Down;
    default:
        break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return XK_F1 + (k - Qt::Key_F1);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return XK_a + (k - Qt::Key_A);
    if (k >= 0x20 && k <= 0xff)
        return KeySym(k);
    return NoSymbol;
}

}  // namespace

bool ativa()
{
    static const bool sim = QGuiApplication::platformName() == QLatin1String("xcb") && tela() != nullptr;
    return sim;
}

void digita(const QString& texto)
{
    for (const QChar c : texto) {
        const char32_t u = c.unicode();
        // Latin-1 symbols are their own code; the rest the Unicode range of the symbols.
        aperta(u <= 0xff ? KeySym(u) : KeySym(0x01000000 | u), Qt::NoModifier);
    }
}

void tecla(Qt::Key k, Qt::KeyboardModifiers m)
{
    const KeySym s = simboloDe(k);
    if (s == NoSymbol) {
        ADD_FAILURE() << "tecla sem símbolo: " << k;
        return;
    }
    aperta(s, k == Qt::Key_Backtab ? (m | Qt::ShiftModifier) : m);
}

void clica(QWidget* w, QPoint ponto, bool duplo)
{
    const QPoint global = w->mapToGlobal(ponto);
    QWidget* sob = QApplication::widgetAt(global);
    if (!sob || (sob != w && !w->isAncestorOf(sob))) {
        // The window over the point: the form that holds the covering control.
        QWidget* janela = sob ? formularioDe(sob) : nullptr;
        ADD_FAILURE() << w->objectName().toStdString() << " está coberto por "
                      << (janela ? janela->objectName().toStdString() : std::string("nada do programa"));
        return;
    }
    Display* d = tela();
    const int antes = contador()->botoes;
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), 0);
    for (int i = 0; i < (duplo ? 2 : 1); ++i) {
        XTestFakeButtonEvent(d, 1, 1, 0);
        XTestFakeButtonEvent(d, 1, 0, 0);
    }
    const int esperados = duplo ? 2 : 1;
    if (!espera([&] { return contador()->botoes >= antes + esperados; }))
        ADD_FAILURE() << "o clique em " << w->objectName().toStdString() << " não chegou ao programa";
}

void clica(QWidget* w)
{
    clica(w, w->rect().center());
}

#else

bool ativa() { return false; }
void digita(const QString&) {}
void tecla(Qt::Key, Qt::KeyboardModifiers) {}
void clica(QWidget*, QPoint, bool) {}
void clica(QWidget*) {}

#endif

}  // namespace qv::test::x
