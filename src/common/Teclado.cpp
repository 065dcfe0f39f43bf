#include "common/Teclado.h"

#include "common/Campos.h"

#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Texto.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <type_traits>

namespace qv {

namespace {

const char* const kSemMaiusculas = "qvSemMaiusculas";
const char* const kSemEsc = "qvSemEscFecha";
const char* const kEnterFica = "qvEnterFica";
const char* const kEnterQuebraEAvanca = "qvEnterQuebraEAvanca";
const char* const kEnterAvanca = "qvEnterAvanca";
const char* const kF4PressionaBotao = "qvF4PressionaBotao";
const char* const kF4ComModificadores = "qvF4ComModificadores";
const char* const kAlvoF4 = "qvAlvoF4";

void enviaTab(QWidget* w)
{
    if (!w)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(w, &tab);
}

bool recebeTexto(QWidget* w)
{
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return !le->isReadOnly();
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->isEditable();
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        return !pe->isReadOnly();
    if (auto* te = qobject_cast<QTextEdit*>(w))
        return !te->isReadOnly();
    return qobject_cast<QAbstractSpinBox*>(w) != nullptr;
}

bool multilinha(QWidget* w)
{
    return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// A remark box and a grid take Enter and Tab for themselves (a line break, the next cell).
bool tomaTeclas(QWidget* w)
{
    return multilinha(w) || qobject_cast<QAbstractItemView*>(w);
}

// A tick box or an option: Enter leaves it as it is and moves on, as from a box.
bool marcavel(QWidget* w)
{
    return qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

// Moves the focus to the next control of the form, as Tab does. A control that keeps Tab for itself
// is left through its form, which hands the focus on from the control that has it.
void avancaFoco(QWidget* w)
{
    if (tomaTeclas(w)) {
        QWidget* form = formularioDe(w);
        enviaTab(form ? form : w->window());
        return;
    }
    enviaTab(w);
}

bool opcao(QWidget* w, const char* nome)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(nome);
        if (v.isValid())
            return v.toBool();
        if (p->isWindow())
            break;
    }
    return false;
}

QWidget* alvoF4Do(QWidget* form)
{
    if (!form)
        return nullptr;
    const auto filhos = form->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        // A locked number box (the number of a row being altered) takes no pasted number.
        const auto* caixa = qobject_cast<QLineEdit*>(w);
        if (w->property(kAlvoF4).toBool() && w->isEnabled() && !(caixa && caixa->isReadOnly()))
            return w;
    }
    return nullptr;
}

// The control of the form whose access key ("&Gravar") is this Alt+key: a button, or a label's buddy.
QWidget* controleDaTecla(QWidget* form, const QKeyEvent* k)
{
    if (!form || (k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || k->key() == Qt::Key_Alt)
        return nullptr;
    const QKeySequence tecla(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
    const auto botoes = form->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : botoes)
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == tecla)
            return b;
    const auto rotulos = form->findChildren<QLabel*>();
    for (QLabel* l : rotulos)
        if (l->buddy() && l->isVisible() && l->buddy()->isEnabled() && QKeySequence::mnemonic(l->text()) == tecla)
            return l->buddy();
    return nullptr;
}

// The conventions belong to the program's own forms. The dialogs of Qt and of the system (choosing a
// file, printing, message boxes, input boxes...) keep their own keyboard: a file name is kept as it is
// typed, Enter accepts, Esc cancels.
bool emDialogoDoSistema(const QWidget* w)
{
    static const char* const classes[] = {"QFileDialog",     "QAbstractPrintDialog", "QPrintPreviewDialog", "QPageSetupDialog",
                                          "QMessageBox",     "QInputDialog",         "QColorDialog",        "QFontDialog",
                                          "QProgressDialog", "QErrorMessage",        "QWizard"};
    for (const QWidget* p = w; p; p = p->parentWidget())
        for (const char* c : classes)
            if (p->inherits(c))
                return true;
    return false;
}

// How many digits a section of a date or time box holds when it is complete.
int digitosDaSecao(const QDateTimeEdit* dt, QDateTimeEdit::Section secao)
{
    switch (secao) {
    case QDateTimeEdit::YearSection:
        return dt->displayFormat().contains(QLatin1String("yyyy")) ? 4 : 2;
    case QDateTimeEdit::MSecSection:
        return 3;
    default:
        return 2;
    }
}

// A digit typed where the cursor sits in a complete section of a date or time box, nothing selected
// (the box was clicked into): the box would take it as a digit too many and drop it. The section is
// selected first, so the digit starts it anew and the next ones follow it, as when the section was
// reached with Tab.
void preparaSecaoParaDigito(QDateTimeEdit* dt)
{
    auto* texto = dt->findChild<QLineEdit*>();
    if (!texto || texto->hasSelectedText() || dt->isReadOnly())
        return;
    const QDateTimeEdit::Section secao = dt->currentSection();
    if (secao == QDateTimeEdit::NoSection || secao == QDateTimeEdit::AmPmSection)
        return;
    if (dt->sectionText(secao).trimmed().size() >= digitosDaSecao(dt, secao))
        dt->setSelectedSection(secao);
}

// What the clerk typed in a date or time box. The box does not keep a date that does not exist: a day
// past the month's end is cut to its last day as the month is typed ("31/02/2026" shows 28/02/2026),
// an impossible hour or minute is dropped, and once the focus leaves it the box puts its last valid
// value back over any text that is no date. A save that read the value would store a date nobody
// typed. So the digits typed into each section since the box took the focus are kept, and as the
// focus leaves they make the moment typed (the sections not typed taken from the box's value): a real
// one the box cut is put back in the box as typed; a day, month or hour that does not exist, or a text
// the box itself does not take, is a date "not as typed". The answer holds until the box's value
// changes (a fill, a pick from the calendar) or the focus leaves it again.
class DigitosDaData final : public QObject {
public:
    using QObject::QObject;

    static DigitosDaData* de(QDateTimeEdit* dt)
    {
        auto* d = static_cast<DigitosDaData*>(dt->findChild<QObject*>(nome(), Qt::FindDirectChildrenOnly));
        if (!d) {
            d = new DigitosDaData(dt);
            d->setObjectName(nome());
            QObject::connect(dt, &QDateTimeEdit::dateTimeChanged, d, [d] {
                // The box's own mending as the focus leaves is not a new value; a value that does not
                // come from the keys (a pick from the calendar, the wheel, the program) is what the
                // box holds, whatever was typed before.
                if (d->saindo_)
                    return;
                d->invalida_ = false;
                if (!d->digitando_)
                    d->digitos_.clear();
            });
        }
        return d;
    }
    static const DigitosDaData* de(const QDateTimeEdit* dt)
    {
        return static_cast<const DigitosDaData*>(dt->findChild<QObject*>(nome(), Qt::FindDirectChildrenOnly));
    }
    static QString nome() { return QStringLiteral("qvDigitosDaData"); }

    void comeca() { digitos_.clear(); }
    // A digit about to go into the current section (selected: it starts the section anew).
    void digito(const QDateTimeEdit* dt, QChar c, bool comecaSecao)
    {
        const QDateTimeEdit::Section secao = dt->currentSection();
        if (secao == QDateTimeEdit::NoSection)
            return;
        QString& d = digitos_[secao];
        if (comecaSecao || d.size() >= digitosDaSecao(dt, secao))
            d.clear();
        d.append(c);
        tecla();
    }
    // A section changed otherwise (erased, stepped): the box's value is what it holds.
    void esquece(const QDateTimeEdit* dt)
    {
        digitos_.remove(dt->currentSection());
        tecla();
    }

    // The focus leaves: a date typed whole that the box cut (a 29th of February typed before its leap
    // year) is put back as typed; one that does not exist is "not as typed".
    void deixa(QDateTimeEdit* dt)
    {
        saindo_ = true;
        const std::optional<QDateTime> digitada = comoDigitada(dt);
        if (digitada && *digitada != dt->dateTime() && *digitada >= dt->minimumDateTime() && *digitada <= dt->maximumDateTime())
            dt->setDateTime(*digitada);
        invalida_ = !digitada || *digitada != dt->dateTime();
        digitos_.clear();
        QPointer<DigitosDaData> eu = this;
        QTimer::singleShot(0, this, [eu] {
            if (eu)
                eu->saindo_ = false;
        });
    }

    bool invalida(const QDateTimeEdit* dt) const
    {
        if (!dt->hasFocus())
            return invalida_;
        const std::optional<QDateTime> digitada = comoDigitada(dt);
        return !digitada || *digitada != dt->dateTime();
    }

private:
    // A key is being handled: the value it changes keeps what was typed.
    void tecla()
    {
        digitando_ = true;
        QPointer<DigitosDaData> eu = this;
        QTimer::singleShot(0, this, [eu] {
            if (eu)
                eu->digitando_ = false;
        });
    }

    // The moment typed: each section typed whole as typed, the others as the box holds them; nullopt
    // when that is no date or time, or the box itself does not take its text.
    std::optional<QDateTime> comoDigitada(const QDateTimeEdit* dt) const
    {
        if (const auto* linha = dt->findChild<QLineEdit*>()) {
            QString texto = linha->text();
            int pos = linha->cursorPosition();
            // The box's own judgement of its text (public on the spin box; the date box's rules run).
            const QAbstractSpinBox* caixa = dt;
            if (caixa->validate(texto, pos) != QValidator::Acceptable)
                return std::nullopt;
        }
        const QDateTime valor = dt->dateTime();
        const auto parte = [&](QDateTimeEdit::Section secao, int doValor) {
            const QString d = digitos_.value(secao);
            return d.size() >= digitosDaSecao(dt, secao) ? d.toInt() : doValor;
        };
        int ano = parte(QDateTimeEdit::YearSection, valor.date().year());
        if (digitosDaSecao(dt, QDateTimeEdit::YearSection) == 2 && digitos_.value(QDateTimeEdit::YearSection).size() >= 2)
            ano += valor.date().year() / 100 * 100;
        const QDate data(ano, parte(QDateTimeEdit::MonthSection, valor.date().month()), parte(QDateTimeEdit::DaySection, valor.date().day()));
        const QTime hora(parte(QDateTimeEdit::HourSection, valor.time().hour()), parte(QDateTimeEdit::MinuteSection, valor.time().minute()),
                         parte(QDateTimeEdit::SecondSection, valor.time().second()), valor.time().msec());
        if (!data.isValid() || !hora.isValid())
            return std::nullopt;
        return QDateTime(data, hora, valor.timeZone());
    }

    QHash<int, QString> digitos_;
    bool invalida_ = false;
    bool saindo_ = false;
    bool digitando_ = false;
};

// Enter and capitals, Esc and F4 for every form.
class Convencoes final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            if (auto* dt = qobject_cast<QDateTimeEdit*>(o)) {
                if (e->type() == QEvent::FocusIn)
                    DigitosDaData::de(dt)->comeca();
                else
                    DigitosDaData::de(dt)->deixa(dt);
            }
            return false;
        }
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease && e->type() != QEvent::ShortcutOverride)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w != QApplication::focusWidget() || emDialogoDoSistema(w))
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // An access key of the form the focus is in is the form's, not the main menu's (whose top menus
        // use the same letters), and it moves the focus as a click would, so the focus-loss checks of
        // the field being left run before the button acts.
        if (QWidget* alvo = controleDaTecla(formularioDe(w), k)) {
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept();
                return true;
            }
            if (e->type() == QEvent::KeyPress)
                usaTeclaDeAcesso(alvo);
            return true;
        }
        if (e->type() == QEvent::ShortcutOverride)
            return false;
        if (e->type() == QEvent::KeyRelease) {
            if (k->key() == Qt::Key_F4 && !k->isAutoRepeat() &&
                (k->modifiers() == Qt::NoModifier || opcao(formularioDe(w), kF4PressionaBotao) ||
                 opcao(formularioDe(w), kF4ComModificadores)))
                return colaF4(w);
            return false;
        }
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (mods == Qt::NoModifier)) {
            if (tomaTeclas(w) && !w->property(kEnterAvanca).toBool()) {
                // The box takes the line break first; the focus moves on once it has.
                if (multilinha(w) && w->property(kEnterQuebraEAvanca).toBool()) {
                    QPointer<QWidget> caixa = w;
                    QTimer::singleShot(0, w, [caixa] {
                        if (caixa && caixa->hasFocus())
                            avancaFoco(caixa);
                    });
                }
                return false;
            }
            // Enter presses a push button; it never flips a tick box or picks an option, where a clerk
            // walking the form with Enter would change a value unseen.
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !marcavel(b)) {
                b->animateClick();
                return true;
            }
            if (opcao(w, kEnterFica) || opcao(formularioDe(w), kEnterFica))
                return false;
            if (tomaTeclas(w))
                avancaFoco(w);  // a multi-line box that moves on: left through its form
            else
                enviaTab(w);
            return true;
        }
        if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            QWidget* form = formularioDe(w);
            // With the focus on the menu bar or the empty client area the "form" is the main window,
            // which lives until Sair or its close box: Esc there only leaves the menu bar.
            if (!form || qobject_cast<QMainWindow*>(form) || opcao(form, kSemEsc) || opcao(w, kSemEsc))
                return false;
            fechaFormulario(form);
            return true;
        }
        // On a form with an F4 box, F4 is handled on key-up; elsewhere it keeps its own meaning (a
        // combo box opens its list).
        if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier)
            return alvoF4Do(formularioDe(w)) != nullptr;
        const QString texto = k->text();
        if (auto* dt = qobject_cast<QDateTimeEdit*>(w); dt && !dt->isReadOnly() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
            if (texto.size() == 1 && texto.at(0).isDigit()) {
                preparaSecaoParaDigito(dt);
                const auto* linha = dt->findChild<QLineEdit*>();
                DigitosDaData::de(dt)->digito(dt, texto.at(0), linha && linha->hasSelectedText());
            } else if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Up ||
                       k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) {
                DigitosDaData::de(dt)->esquece(dt);
            }
        }
        if (!texto.isEmpty() && texto != texto.toUpper() && recebeTexto(w) && !opcao(w, kSemMaiusculas)) {
            QKeyEvent maiuscula(QEvent::KeyPress, k->key(), k->modifiers(), texto.toUpper(), k->isAutoRepeat(),
                                ushort(k->count()));
            QApplication::sendEvent(w, &maiuscula);
            return true;
        }
        return false;
    }

private:
    static void usaTeclaDeAcesso(QWidget* alvo)
    {
        alvo->setFocus(Qt::ShortcutFocusReason);
        auto* b = qobject_cast<QAbstractButton*>(alvo);
        if (!b)
            return;
        // After the checks the focus move started; a check that put up its message stops the click, as
        // the message stops a mouse click (a button of the message itself still answers its key).
        QTimer::singleShot(0, b, [b] {
            QWidget* modal = QApplication::activeModalWidget();
            if ((!modal || modal == b->window()) && b->isVisible() && b->isEnabled())
                b->click();
        });
    }

    bool colaF4(QWidget* w)
    {
        QWidget* alvo = alvoF4Do(formularioDe(w));
        if (!alvo)
            return false;
        const QString texto = textoDoClipboard();
        if (auto* le = qobject_cast<QLineEdit*>(alvo))
            le->setText(texto);
        else if (auto* cb = qobject_cast<QComboBox*>(alvo))
            cb->setEditText(texto);
        // The Enter that follows the paste moves on from the control that has the focus, also where Enter
        // stays in its control. From the F4 box itself its checks run on the pasted value; from any other
        // control the value waits in the box until the box is left, and only that control's checks run.
        // A button that has the focus is not pressed, except on a form that asks for it.
        if (opcao(formularioDe(w), kF4PressionaBotao)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !marcavel(b))
                b->click();
            return true;
        }
        avancaFoco(w);
        return true;
    }
};

// A text that reaches a box by another road than typing or the paste key (the box's own menu, a drop,
// the selection pasted by the middle button) meets the box's filters as the paste key does. True when
// the event was taken here: the text refused, or the box's own menu opened.
bool trataInsercao(QObject* o, QEvent* e);

// Per-box key filters.
class FiltroCaixa final : public QObject {
public:
    enum Tipo { Numerico, SoNumerico, Alfanumerico, Seleciona };
    FiltroCaixa(QObject* pai, Tipo tipo, QString titulo, QString aviso = {})
        : QObject(pai), tipo_(tipo), titulo_(std::move(titulo)), aviso_(std::move(aviso))
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (tipo_ == Seleciona) {
            if (e->type() == QEvent::FocusIn) {
                QPointer<QWidget> w = qobject_cast<QWidget*>(o);
                // After the focus-in has finished, or the click that gave the focus clears the selection.
                QTimer::singleShot(0, o, [w] {
                    if (w && w->hasFocus())
                        SelecionaTexto();
                });
            }
            return false;
        }
        if (trataInsercao(o, e))
            return true;
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // The editing shortcuts work as the platform gives them; a pasted text is checked character by
        // character as if it were typed, and refused whole at its first refused character.
        if (k->matches(QKeySequence::Paste))
            return !aceitaColagem(QApplication::clipboard()->text(), w);
        for (const QKeySequence::StandardKey atalho : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                       QKeySequence::Undo, QKeySequence::Redo})
            if (k->matches(atalho))
                return false;
        const QString texto = k->text();
        // Only typed characters are filtered. Delete carries the text U+007F on X11 and Wayland, but it
        // edits the box like the arrows and Home/End do, so it passes like them.
        if (texto.isEmpty() || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
            k->key() == Qt::Key_Delete)
            return false;
        return recusa(texto.at(0).unicode(), w);
    }

    bool filtraTeclas() const { return tipo_ != Seleciona; }

    // A pasted text, checked as the same characters typed: true when the box takes it whole.
    bool aceitaColagem(const QString& colado, QWidget* w) const
    {
        for (const QChar c : colado)
            if (recusa(c.unicode(), w))
                return false;
        return true;
    }

private:
    // A character the box does not take: its messages are shown, the box keeps the focus, and true.
    bool recusa(int tecla, QWidget* w) const
    {
        if (tipo_ == Numerico || tipo_ == SoNumerico) {
            if (SoNumeros(tecla)) {
                if (tipo_ == Numerico)
                    aviso(aviso_.isEmpty() ? QStringLiteral("Somente numero !") : aviso_, titulo_);
                if (w)
                    w->setFocus();
                return true;
            }
            return false;
        }
        if (!SoAlfanumericos(tecla)) {
            aviso(QStringLiteral("Somente numero e letra e (/ \\) !"), titulo_);
            if (w)
                w->setFocus();
            return true;
        }
        return false;
    }

    Tipo tipo_;
    QString titulo_;
    QString aviso_;   // the numeric box's own warning, when it is not "Somente numero !"
};

// One key filter per box: the new one replaces the box's earlier key filter (selecting on focus and
// the focus checks stay).
void poeFiltroTeclas(QWidget* caixa, FiltroCaixa::Tipo tipo, const QString& titulo, const QString& aviso = {})
{
    const QObjectList filhos = caixa->children();
    for (QObject* o : filhos)
        if (auto* f = dynamic_cast<FiltroCaixa*>(o); f && f->filtraTeclas())
            delete f;
    caixa->installEventFilter(new FiltroCaixa(caixa, tipo, titulo, aviso));
}

// The most characters typing puts into a box, while a text set by the program is shown whole (a
// line edit's own limit would cut it). A multi-line box counts a line break typed as one character.
template <class Caixa>
class LimiteDigitacao final : public QObject {
public:
    LimiteDigitacao(Caixa* caixa, int limite) : QObject(caixa), caixa_(caixa), limite_(limite) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (trataInsercao(o, e))
            return true;
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste))
            return excede(QApplication::clipboard()->text().size(), true);
        if constexpr (std::is_same_v<Caixa, QPlainTextEdit>)
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return excede(1, true);
        const QString texto = k->text();
        if (texto.isEmpty() || !texto.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        return excede(texto.size(), true);
    }

    // Whether inserting that many characters (over the selection, or beside it) passes the limit.
    bool excede(qsizetype inseridos, bool sobreASelecao) const
    {
        qsizetype restante = 0;
        if constexpr (std::is_same_v<Caixa, QPlainTextEdit>)
            restante = caixa_->toPlainText().size() - (sobreASelecao ? caixa_->textCursor().selectedText().size() : 0);
        else
            restante = caixa_->text().size() - (sobreASelecao ? caixa_->selectedText().size() : 0);
        return restante + inseridos > limite_;
    }

private:

    Caixa* caixa_;
    int limite_;
};

// Whether the box takes a text inserted whole: within its typing limit (a text that does not fit is
// refused without a word, as the paste key refuses it) and through its key filter, which tells a
// refused character with its messages.
bool caixaAceitaInserido(QLineEdit* caixa, const QString& texto, bool sobreASelecao)
{
    const QObjectList filhos = caixa->children();
    for (QObject* o : filhos)
        if (auto* l = dynamic_cast<LimiteDigitacao<QLineEdit>*>(o); l && l->excede(texto.size(), sobreASelecao))
            return false;
    for (QObject* o : filhos)
        if (auto* f = dynamic_cast<FiltroCaixa*>(o); f && f->filtraTeclas() && !f->aceitaColagem(texto, caixa))
            return false;
    return true;
}

// The menu's "Paste": named so where the library names its actions, otherwise known by the paste key
// its text shows after the tab.
bool acaoDeColar(const QAction* a)
{
    if (a->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString atalho = a->text().section(QLatin1Char('\t'), 1);
    if (atalho.isEmpty())
        return false;
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Paste))
        if (k.toString(QKeySequence::NativeText) == atalho || k.toString(QKeySequence::PortableText) == atalho)
            return true;
    return false;
}

// The box's own menu, whose "Paste" checks the text as the paste key does.
bool menuVerificado(QLineEdit* caixa, const QPoint& onde)
{
    QMenu* menu = caixa->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* a : menu->actions()) {
        if (!acaoDeColar(a))
            continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QPointer<QLineEdit> alvo(caixa);
        QObject::connect(a, &QAction::triggered, caixa, [alvo] {
            if (alvo && caixaAceitaInserido(alvo, QApplication::clipboard()->text(), true))
                alvo->paste();
        });
    }
    menu->popup(onde);
    return true;
}

bool trataInsercao(QObject* o, QEvent* e)
{
    auto* caixa = qobject_cast<QLineEdit*>(o);
    if (!caixa)
        return false;
    switch (e->type()) {
    case QEvent::ContextMenu:
        return menuVerificado(caixa, static_cast<QContextMenuEvent*>(e)->globalPos());
    case QEvent::Drop: {
        // A text moved inside the box changes nothing of its length; any other is put beside the selection.
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasText() || d->source() == caixa || caixaAceitaInserido(caixa, d->mimeData()->text(), false))
            return false;
        d->ignore();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QClipboard* area = QGuiApplication::clipboard();
        return m->button() == Qt::MiddleButton && area->supportsSelection() && !caixa->isReadOnly() &&
               !caixaAceitaInserido(caixa, area->text(QClipboard::Selection), false);
    }
    default:
        return false;
    }
}

// Whether the form of the control is still open: its child window (or its own window) is shown.
bool formularioSegueAberto(QWidget* controle)
{
    QWidget* form = formularioDe(controle);
    if (!form)
        return false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub->isVisible();
    return form->window()->isVisible();
}

// Focus-loss checks running now (on any form). A check that puts the focus back on its own field
// takes it from the control the user moved to: that is not the user leaving that control, so its own
// check does not run (two neighbouring checks would otherwise send the focus back and forth forever).
int g_verificando = 0;

class FiltroFoco final : public QObject {
public:
    FiltroFoco(QObject* pai, std::function<void(QWidget*)> f) : QObject(pai), f_(std::move(f)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusOut || rodando_ || g_verificando > 0)
            return false;
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        QPointer<QWidget> campo = qobject_cast<QWidget*>(o);
        QTimer::singleShot(0, this, [this, campo] {
            if (!campo || rodando_)
                return;
            // The form was closed meanwhile (Esc, Sair, its window's close box, the program): its fields
            // are not checked any more, nothing of it is touched.
            if (!formularioSegueAberto(campo))
                return;
            QWidget* novo = QApplication::focusWidget();
            // The focus went to another window (a message, another form): not a move inside the form.
            if (novo && formularioDe(novo) != formularioDe(campo))
                return;
            // The form stays while its check runs: a close asked meanwhile waits for the check's end.
            FormularioOcupado ocupado(campo);
            rodando_ = true;
            ++g_verificando;
            // A check that fails (the database, a rule) is told to the user like any handler's failure;
            // nothing escapes into the event loop, which would end the program.
            try {
                f_(novo);
            } catch (const std::exception& e) {
                rodando_ = false;
                --g_verificando;
                mostraFalha(e);
                return;
            } catch (...) {
                rodando_ = false;
                --g_verificando;
                erro(QStringLiteral("Falha desconhecida na verificação do campo."));
                return;
            }
            rodando_ = false;
            --g_verificando;
        });
        return false;
    }

private:
    std::function<void(QWidget*)> f_;
    bool rodando_ = false;
};

}  // namespace

void TeclaEnter(int& tecla)
{
    if (tecla == 13) {
        enviaTab(QApplication::focusWidget());
        return;
    }
    const QChar c{char16_t(tecla)};
    tecla = c.toUpper().unicode();
}

bool SoNumeros(int& tecla)
{
    switch (tecla) {
    case 13: case 8: case 44: case 45: case 46:
        return false;
    default:
        if (tecla >= 48 && tecla <= 57)
            return false;
    }
    erro(QStringLiteral("Campo numérico."), QStringLiteral("Importante"));
    tecla = 27;
    return true;
}

bool SoAlfanumericos(int& tecla)
{
    if (tecla == 13 || tecla == 8 || tecla == 92 || tecla == 47 || tecla == 45 || (tecla >= 48 && tecla <= 57) ||
        (tecla >= 65 && tecla <= 90) || (tecla >= 97 && tecla <= 122))
        return true;
    tecla = 27;
    return false;
}

void SelecionaTexto()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* le = qobject_cast<QLineEdit*>(w))
        le->selectAll();
    else if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit())
        cb->lineEdit()->selectAll();
    else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w))
        sb->selectAll();
}

void instalaConvencoesTeclado()
{
    static Convencoes* filtro = nullptr;
    if (filtro)
        return;
    filtro = new Convencoes(qApp);
    qApp->installEventFilter(filtro);
}

QWidget* formularioDe(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            return p;
        if (p->isWindow())
            return qobject_cast<QMdiSubWindow*>(p) ? nullptr : p;
    }
    return nullptr;
}

void semMaiusculas(QWidget* controle) { controle->setProperty(kSemMaiusculas, true); }
void semEscFecha(QWidget* formulario) { formulario->setProperty(kSemEsc, true); }
void enterFica(QWidget* formulario) { formulario->setProperty(kEnterFica, true); }
void enterQuebraEAvanca(QWidget* caixa) { caixa->setProperty(kEnterQuebraEAvanca, true); }
void alvoF4(QWidget* controle) { controle->setProperty(kAlvoF4, true); }
void enterAvanca(QWidget* controle) { controle->setProperty(kEnterAvanca, true); }
void f4PressionaBotao(QWidget* formulario) { formulario->setProperty(kF4PressionaBotao, true); }
void f4ComModificadores(QWidget* formulario) { formulario->setProperty(kF4ComModificadores, true); }

void semConvencoes(QWidget* formulario)
{
    enterFica(formulario);
    semEscFecha(formulario);
    semMaiusculas(formulario);
}

void filtroNumerico(QWidget* caixa, const QString& titulo, const QString& aviso)
{
    poeFiltroTeclas(caixa, FiltroCaixa::Numerico, titulo, aviso);
}

void filtroSoNumeros(QWidget* caixa) { poeFiltroTeclas(caixa, FiltroCaixa::SoNumerico, {}); }

void filtroAlfanumerico(QWidget* caixa, const QString& titulo) { poeFiltroTeclas(caixa, FiltroCaixa::Alfanumerico, titulo); }

namespace {

// A box has one typing limit: a new one (a seal size typed in another box) replaces the earlier.
template <class Caixa>
void trocaLimiteDigitacao(Caixa* caixa, int limite)
{
    for (QObject* o : caixa->children())
        if (auto* l = dynamic_cast<LimiteDigitacao<Caixa>*>(o)) {
            caixa->removeEventFilter(l);
            delete l;
        }
    caixa->installEventFilter(new LimiteDigitacao<Caixa>(caixa, limite));
}

}  // namespace

void limiteAoDigitar(QLineEdit* caixa, int limite)
{
    caixa->setMaxLength(32767);
    trocaLimiteDigitacao(caixa, limite);
}

void limiteAoDigitar(QPlainTextEdit* caixa, int limite)
{
    // The cut limitaTexto connected would also cut what the program shows.
    QObject::disconnect(caixa, &QPlainTextEdit::textChanged, caixa, nullptr);
    caixa->setProperty(kPropriedadeLimiteTexto, QVariant());
    trocaLimiteDigitacao(caixa, limite);
}

void limitesAoDigitar(QWidget* formulario)
{
    const int semLimite = QLineEdit().maxLength();
    for (QLineEdit* c : formulario->findChildren<QLineEdit*>())
        if (c->maxLength() < semLimite && c->inputMask().isEmpty())
            limiteAoDigitar(c, c->maxLength());
    for (QPlainTextEdit* c : formulario->findChildren<QPlainTextEdit*>())
        if (const QVariant limite = c->property(kPropriedadeLimiteTexto); limite.isValid())
            limiteAoDigitar(c, limite.toInt());
}

void selecionaAoFocar(QWidget* caixa)
{
    caixa->installEventFilter(new FiltroCaixa(caixa, FiltroCaixa::Seleciona, {}));
}

bool dataDigitadaInvalida(const QDateTimeEdit* caixa)
{
    const DigitosDaData* d = DigitosDaData::de(caixa);
    return d && d->invalida(caixa);
}

void aoPerderFoco(QWidget* campo, std::function<void(QWidget*)> verificacao)
{
    campo->installEventFilter(new FiltroFoco(campo, std::move(verificacao)));
}

namespace {

class FiltroEntradaNoCampo : public QObject {
public:
    FiltroEntradaNoCampo(QObject* pai, std::function<void()> f) : QObject(pai), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

// Keeps the control that had the focus last: the application tells the move after the focus-in
// events, so at a focus-in it still names the control the focus comes from (none when the focus
// comes from no window, or from a window already gone).
class FiltroEntradaPeloFormulario : public QObject {
public:
    FiltroEntradaPeloFormulario(QWidget* campo, std::function<void()> f) : QObject(campo), f_(std::move(f))
    {
        anterior_ = QApplication::focusWidget();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) { anterior_ = agora; });
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn)
            return false;
        auto* campo = static_cast<QWidget*>(o);
        QWidget* de = anterior_;
        if (de && de != campo && formularioDe(de) == formularioDe(campo))
            f_();
        return false;
    }

private:
    std::function<void()> f_;
    QPointer<QWidget> anterior_;
};

}  // namespace

void aoReceberFoco(QWidget* campo, std::function<void()> f)
{
    campo->installEventFilter(new FiltroEntradaNoCampo(campo, std::move(f)));
}

void aoEntrarPeloFormulario(QWidget* campo, std::function<void()> f)
{
    campo->installEventFilter(new FiltroEntradaPeloFormulario(campo, std::move(f)));
}

}  // namespace qv
