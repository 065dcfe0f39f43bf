/*
 * Fills a form's widgets from stored values and remembers, per widget, the value given and the
 * state shown right after. A fill passes through liga, which hooks up the widget's user-input
 * signals on first use, then decide, which picks between emptying, writing and leaving, and ends
 * in anota, which records the result. Later valor compares the widget's present state with that
 * record to choose between the stored value and the screen's reading. The counter preenchendo_
 * keeps the program's own changes from passing for typing. novaConsulta belongs before a new
 * look-up's fills, so that boxes the new row does not fill lose the old row's values.
 */
#include "common/Preenchimento.h"

#include "common/ParCodigoNome.h"
#include "common/Teclado.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPlainTextEdit>

#include <algorithm>

namespace qv {

namespace {

// Shared by the whole process and built on first use. Hold travaDoRegistro() for as long as the
// reference is in use, since QSet does no locking of its own.
QSet<QString>& formulariosDoPreenchimento()
{
    static QSet<QString> nomes;
    return nomes;
}

QMutex& travaDoRegistro()
{
    static QMutex m;
    return m;
}

// Covers both a variant with no type and a typed null, such as a null date.
bool ehNulo(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Blank applies to text alone: "   " is blank, while a number 0 or a false is a real value and
// gets written.
bool ehBranco(const QVariant& v)
{
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

// A stored value as a text box shows it.
QString textoDoValor(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm"));
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary noise: 12.50 gives "12.5" and 0.1 gives "0.1".
        // From 1e15 upwards the 'g' format turns to exponent notation.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

// Text is trimmed and upper-cased first, so " s " ticks the box, while "N", "0" or other words do
// not.
bool marcado(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toUpper();
        return t == QLatin1String("T") || t == QLatin1String("S") || t == QLatin1String("Y") || t == QLatin1String("TRUE")
               || t == QLatin1String("1");
    }
    // Numbers tick the box when not zero. What does not convert to a number falls back on
    // QVariant's own bool conversion.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d != 0 : v.toBool();
}

}  // namespace

// The form becomes the QObject parent, which ends this object's life with the form and lets
// doFormulario find it as a direct child.
Preenchimento::Preenchimento(QWidget* formulario) : QObject(formulario), formulario_(formulario)
{
    registraFormulario();
}

// Called from the constructor and again from liga, because a form may get its objectName after
// this object is built. The set makes repeated calls harmless.
void Preenchimento::registraFormulario()
{
    if (!formulario_ || formulario_->objectName().isEmpty())
        return;
    QMutexLocker l(&travaDoRegistro());
    formulariosDoPreenchimento().insert(formulario_->objectName());
}

Preenchimento* Preenchimento::doFormulario(const QWidget* controle)
{
    // Searching direct children alone matters: a recursive search at an ancestor could return the
    // place of some other block nested below it.
    for (const QWidget* w = controle; w; w = w->parentWidget())
        if (auto* p = w->findChild<Preenchimento*>(QString(), Qt::FindDirectChildrenOnly))
            return p;
    return nullptr;
}

QStringList Preenchimento::formularios()
{
    QMutexLocker l(&travaDoRegistro());
    // The names are copied while the lock is held, so the caller's list is independent of later
    // registrations. They are sorted because a QSet has no stable order.
    QStringList r(formulariosDoPreenchimento().cbegin(), formulariosDoPreenchimento().cend());
    std::sort(r.begin(), r.end());
    return r;
}

// Runs at the start of every fill, before the box is changed. The box pointer is the key to the
// state kept here; for a pair it is the code box.
void Preenchimento::liga(QWidget* caixa, Tipo tipo, ParCodigoNome* par)
{
    registraFormulario();
    // Later calls stop here, so the signals are connected once. The type given first stays in
    // force for the box's life.
    if (tipos_.contains(caixa))
        return;
    tipos_.insert(caixa, tipo);
    // A new widget may get the address of a destroyed one, and an entry left behind would then be
    // taken for its own. The pointer serves just as a key here and is not dereferenced.
    connect(caixa, &QObject::destroyed, this, [this, caixa] {
        tipos_.remove(caixa);
        pares_.remove(caixa);
        preenchidas_.remove(caixa);
        digitadas_.remove(caixa);
        tocadas_.remove(caixa);
        mantidas_.remove(caixa);
        vazios_.remove(caixa);
        vaziosDefinidos_.remove(caixa);
    });
    switch (tipo) {
    case Tipo::Linha: {
        auto* l = static_cast<QLineEdit*>(caixa);
        connect(l, &QLineEdit::textEdited, this, [this, caixa] { marcaDigitada(caixa); });
        // The box's length limit becomes a typing limit, so that a fill shows a longer stored text whole.
        if (l->inputMask().isEmpty() && l->maxLength() < 32767)
            limiteAoDigitar(l, l->maxLength());
        break;
    }
    case Tipo::Texto: {
        // textChanged also fires when the program sets the text, so a change counts as typing only
        // after the event filter saw input reach the box. The viewport needs the filter too, since
        // mouse and drop events go there.
        auto* t = static_cast<QPlainTextEdit*>(caixa);
        t->installEventFilter(this);
        t->viewport()->installEventFilter(this);
        connect(t, &QPlainTextEdit::textChanged, this, [this, caixa] {
            if (tocadas_.contains(caixa))
                marcaDigitada(caixa);
        });
        break;
    }
    case Tipo::Rotulo:
        break;
    case Tipo::Lista: {
        auto* c = static_cast<QComboBox*>(caixa);
        connect(c, &QComboBox::activated, this, [this, caixa] { marcaDigitada(caixa); });
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, caixa] { marcaDigitada(caixa); });
        break;
    }
    case Tipo::Par: {
        // An edit in either half, code or name, marks the pair as typed under the one key.
        pares_.insert(caixa, par);
        connect(par->caixa(), &QLineEdit::textEdited, this, [this, caixa] { marcaDigitada(caixa); });
        connect(par->combo(), &QComboBox::activated, this, [this, caixa] { marcaDigitada(caixa); });
        if (par->combo()->lineEdit())
            connect(par->combo()->lineEdit(), &QLineEdit::textEdited, this, [this, caixa] { marcaDigitada(caixa); });
        break;
    }
    case Tipo::Momento: {
        auto* d = static_cast<QDateTimeEdit*>(caixa);
        // Has to be read here, before the first fill changes the box; esvazia goes back to this
        // value when there is no special value text.
        vazios_.insert(caixa, d->dateTime());
        d->installEventFilter(this);
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this, caixa] {
            if (tocadas_.contains(caixa))
                marcaDigitada(caixa);
        });
        // A click in the pop-up calendar is marked directly, because the filter is installed on
        // the date box itself and not on the calendar.
        if (d->calendarPopup() && d->calendarWidget())
            connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this, caixa] { marcaDigitada(caixa); });
        break;
    }
    case Tipo::Marca:
        connect(static_cast<QCheckBox*>(caixa), &QCheckBox::clicked, this, [this, caixa] { marcaDigitada(caixa); });
        break;
    }
}

// Takes note of input and returns false, so the event still reaches the widget. A click or an
// arrow key marks the box as touched, not as typed; that takes a change of content afterwards.
bool Preenchimento::eventFilter(QObject* alvo, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress: {
        auto* w = qobject_cast<QWidget*>(alvo);
        while (w && !tipos_.contains(w))
            w = w->parentWidget();  // a multi-line box's viewport
        if (w)
            tocadas_.insert(w);
        break;
    }
    default:
        break;
    }
    return false;
}

// preenchendo_ is a counter and not a flag because fills nest: preenche of a list calls esvazia,
// which raises it from 1 to 2 and back, and the outer fill is still covered.
void Preenchimento::marcaDigitada(QWidget* caixa)
{
    if (preenchendo_ == 0)
        digitadas_.insert(caixa);
}

// The snapshot that anota stores and intocada compares. The box must have been registered by liga:
// for an unknown key the hash gives the first enumerator, Linha, and the cast would be wrong.
QVariant Preenchimento::estado(const QWidget* caixa) const
{
    switch (tipos_.value(caixa)) {
    case Tipo::Linha:
        return static_cast<const QLineEdit*>(caixa)->text();
    case Tipo::Texto:
        return static_cast<const QPlainTextEdit*>(caixa)->toPlainText();
    case Tipo::Rotulo:
        return static_cast<const QLabel*>(caixa)->text();
    case Tipo::Lista: {
        const auto* c = static_cast<const QComboBox*>(caixa);
        // Both parts are needed: two items can share a text, and an editable list can change its
        // text without changing the index.
        return QVariantList{c->currentIndex(), c->currentText()};
    }
    case Tipo::Par: {
        const ParCodigoNome* p = pares_.value(caixa);
        if (!p)
            return {};
        return QVariantList{p->caixa()->text(), p->combo()->currentText(), p->id()};
    }
    case Tipo::Momento:
        return static_cast<const QDateTimeEdit*>(caixa)->dateTime();
    case Tipo::Marca:
        return static_cast<int>(static_cast<const QCheckBox*>(caixa)->checkState());
    }
    return {};
}

// Call it after the box has been changed, because estado must see what the widget made of the
// value, mask included. Dropping the typed and touched marks starts the watch for typing afresh.
void Preenchimento::anota(QWidget* caixa, const QVariant& guardado)
{
    preenchidas_.insert(caixa, Registro{guardado, estado(caixa)});
    digitadas_.remove(caixa);
    tocadas_.remove(caixa);
}

void Preenchimento::mostraVazio(QWidget* caixa, const QVariant& vazio)
{
    switch (tipos_.value(caixa)) {
    case Tipo::Linha:
        static_cast<QLineEdit*>(caixa)->setText(textoDoValor(vazio));
        break;
    case Tipo::Texto:
        static_cast<QPlainTextEdit*>(caixa)->setPlainText(textoDoValor(vazio));
        break;
    case Tipo::Rotulo:
        static_cast<QLabel*>(caixa)->setText(textoDoValor(vazio));
        break;
    case Tipo::Lista: {
        auto* c = static_cast<QComboBox*>(caixa);
        // Data is tried before text. With neither found the index is -1, which leaves no item
        // chosen.
        int i = c->findData(vazio);
        if (i < 0)
            i = c->findText(textoDoValor(vazio));
        c->setCurrentIndex(i);
        break;
    }
    case Tipo::Par:
        if (ParCodigoNome* p = pares_.value(caixa))
            p->mostraCodigo(vazio.toString());
        break;
    case Tipo::Momento: {
        auto* d = static_cast<QDateTimeEdit*>(caixa);
        // A plain date or time sets its own part and leaves the other part of the box as it was.
        if (vazio.typeId() == QMetaType::QDate)
            d->setDate(vazio.toDate());
        else if (vazio.typeId() == QMetaType::QTime)
            d->setTime(vazio.toTime());
        else
            d->setDateTime(vazio.toDateTime());
        break;
    }
    case Tipo::Marca:
        static_cast<QCheckBox*>(caixa)->setChecked(marcado(vazio));
        break;
    }
}

// Just stores the value; the box changes the next time esvazia runs on it, and a second call
// replaces the first.
void Preenchimento::defineVazio(QWidget* caixa, const QVariant& vazio)
{
    vaziosDefinidos_.insert(caixa, vazio);
}

// Empties the box and its typed and touched marks but leaves the record in preenchidas_, which the
// callers remove or replace themselves.
void Preenchimento::esvazia(QWidget* caixa)
{
    ++preenchendo_;
    if (const auto v = vaziosDefinidos_.constFind(caixa); v != vaziosDefinidos_.cend() && tipos_.contains(caixa)) {
        mostraVazio(caixa, *v);
        // This early way out must lower the counter too; left raised, it would make marcaDigitada
        // ignore the clerk's typing from then on.
        --preenchendo_;
        digitadas_.remove(caixa);
        tocadas_.remove(caixa);
        return;
    }
    switch (tipos_.value(caixa)) {
    case Tipo::Linha:
        static_cast<QLineEdit*>(caixa)->clear();
        break;
    case Tipo::Texto:
        static_cast<QPlainTextEdit*>(caixa)->clear();
        break;
    case Tipo::Rotulo:
        static_cast<QLabel*>(caixa)->clear();
        break;
    case Tipo::Lista: {
        auto* c = static_cast<QComboBox*>(caixa);
        c->setCurrentIndex(-1);
        // An editable list can hold free text that belongs to no item, so the text is emptied as
        // well as the index.
        if (c->isEditable())
            c->setEditText(QString());
        break;
    }
    case Tipo::Par:
        if (ParCodigoNome* p = pares_.value(caixa))
            p->limpa();
        break;
    case Tipo::Momento: {
        auto* d = static_cast<QDateTimeEdit*>(caixa);
        // Qt shows the special value text when the box stands at its minimum, so going to the
        // minimum is what makes it look empty.
        if (!d->specialValueText().isEmpty())
            d->setDateTime(d->minimumDateTime());
        else if (vazios_.contains(caixa))
            d->setDateTime(vazios_.value(caixa).toDateTime());
        break;
    }
    case Tipo::Marca:
        static_cast<QCheckBox*>(caixa)->setChecked(false);
        break;
    }
    --preenchendo_;
    digitadas_.remove(caixa);
    tocadas_.remove(caixa);
}

// More than a test: for a null pre-fill it may itself empty the box and drop its record. A stored
// 0 gives false and is written, "  " gives true.
std::optional<bool> Preenchimento::decide(QWidget* caixa, const QVariant& valor, Modo modo)
{
    // A correction does not look at mantida, so a kept box is overwritten or emptied as well.
    if (modo == Modo::Correcao)
        return ehNulo(valor) || ehBranco(valor);
    if (ehNulo(valor)) {
        // What an earlier look-up left in the box, untouched, goes; what the clerk typed stays.
        if (mantida(caixa))
            return std::nullopt;
        if (preenchidas_.contains(caixa) && !digitadas_.contains(caixa))
            esvazia(caixa);
        // With the record gone, valor() returns what the screen reads from the box, not the
        // earlier row's value.
        preenchidas_.remove(caixa);
        return std::nullopt;
    }
    return ehBranco(valor);
}

void Preenchimento::preenche(QLineEdit* caixa, const QVariant& valor, Modo modo, const std::optional<QString>& mostrado)
{
    liga(caixa, Tipo::Linha);
    const auto vazia = decide(caixa, valor, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia)
        caixa->clear();
    else
        caixa->setText(mostrado.value_or(textoDoValor(valor)));
    --preenchendo_;
    anota(caixa, valor);
}

void Preenchimento::preenche(QPlainTextEdit* caixa, const QVariant& valor, Modo modo)
{
    liga(caixa, Tipo::Texto);
    const auto vazia = decide(caixa, valor, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    // The box's length limit (limitaTexto) lets the program's own text through whole.
    caixa->setProperty("textoDoPrograma", true);
    if (*vazia)
        caixa->clear();
    else
        caixa->setPlainText(textoDoValor(valor));
    caixa->setProperty("textoDoPrograma", false);
    --preenchendo_;
    anota(caixa, valor);
}

void Preenchimento::preenche(QLabel* rotulo, const QVariant& valor, Modo modo, const std::optional<QString>& mostrado)
{
    liga(rotulo, Tipo::Rotulo);
    const auto vazia = decide(rotulo, valor, modo);
    if (!vazia)
        return;
    // No counter is raised here, since liga connects no typing signal for a label.
    if (*vazia)
        rotulo->clear();
    else
        rotulo->setText(mostrado.value_or(textoDoValor(valor)));
    anota(rotulo, valor);
}

void Preenchimento::preenche(QComboBox* lista, const QVariant& valor, Modo modo)
{
    liga(lista, Tipo::Lista);
    const auto vazia = decide(lista, valor, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia) {
        // Runs inside the raised counter; anota below then replaces the record of the previous
        // fill.
        esvazia(lista);
    } else {
        int i = lista->findData(valor);
        if (i < 0)
            i = lista->findText(textoDoValor(valor));
        lista->setCurrentIndex(i);
        if (i < 0 && lista->isEditable())
            lista->setEditText(textoDoValor(valor));
    }
    --preenchendo_;
    anota(lista, valor);
}

void Preenchimento::preenche(ParCodigoNome* par, const QVariant& codigo, Modo modo)
{
    preenchePar(par, codigo, modo, false);
}

void Preenchimento::preencheCodigo(ParCodigoNome* par, const QVariant& codigo, Modo modo)
{
    QWidget* chave = par->caixa();
    liga(chave, Tipo::Par, par);
    const auto vazia = decide(chave, codigo, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia)
        par->limpa();
    else
        par->caixa()->setText(textoDoValor(codigo));
    --preenchendo_;
    anota(chave, codigo);
}

void Preenchimento::preencheId(ParCodigoNome* par, const QVariant& id, Modo modo)
{
    preenchePar(par, id, modo, true);
}

// Shared by the fills by code and by id. The record holds whichever was passed, so valor() for the
// pair gives back an id after preencheId and a code after preenche.
void Preenchimento::preenchePar(ParCodigoNome* par, const QVariant& valor, Modo modo, bool porId)
{
    QWidget* chave = par->caixa();
    liga(chave, Tipo::Par, par);
    const auto vazia = decide(chave, valor, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia)
        par->limpa();
    else if (porId)
        par->mostraId(valor);
    else
        par->mostraCodigo(valor.toString());
    --preenchendo_;
    anota(chave, valor);
}

void Preenchimento::preenche(QDateTimeEdit* caixa, const QVariant& valor, Modo modo)
{
    liga(caixa, Tipo::Momento);
    // Validity is tested in the value's own type; other types, text included, must convert to a
    // date and time.
    bool valido = false;
    switch (valor.typeId()) {
    case QMetaType::QDate:
        valido = valor.toDate().isValid();
        break;
    case QMetaType::QTime:
        valido = valor.toTime().isValid();
        break;
    default:
        valido = valor.toDateTime().isValid();
        break;
    }
    // A value that is no moment at all is shown as none.
    const auto vazia = decide(caixa, valido || ehNulo(valor) ? valor : QVariant(), modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia)
        esvazia(caixa);
    else if (valor.typeId() == QMetaType::QDate)
        caixa->setDate(valor.toDate());
    else if (valor.typeId() == QMetaType::QTime)
        caixa->setTime(valor.toTime());
    else
        caixa->setDateTime(valor.toDateTime());
    --preenchendo_;
    // Records the value as it came, even one judged to be no moment. After a correction emptied
    // the box for it, valor() still returns that stored value while the box stays untouched.
    anota(caixa, valor);
}

void Preenchimento::preenche(QCheckBox* caixa, const QVariant& valor, Modo modo)
{
    liga(caixa, Tipo::Marca);
    const auto vazia = decide(caixa, valor, modo);
    if (!vazia)
        return;
    ++preenchendo_;
    if (*vazia)
        esvazia(caixa);
    else
        caixa->setChecked(marcado(valor));
    --preenchendo_;
    anota(caixa, valor);
}

void Preenchimento::preencheProprio(QWidget* caixa, const QVariant& valor, const std::function<void()>& mostra)
{
    std::optional<Tipo> tipo;
    if (qobject_cast<QLineEdit*>(caixa))
        tipo = Tipo::Linha;
    else if (qobject_cast<QPlainTextEdit*>(caixa))
        tipo = Tipo::Texto;
    else if (qobject_cast<QComboBox*>(caixa))
        tipo = Tipo::Lista;
    else if (qobject_cast<QDateTimeEdit*>(caixa))
        tipo = Tipo::Momento;
    else if (qobject_cast<QCheckBox*>(caixa))
        tipo = Tipo::Marca;
    // Other widgets, labels among them, are shown without being registered or recorded, so
    // novaConsulta does not empty them on this account.
    if (!tipo) {
        mostra();
        return;
    }
    liga(caixa, *tipo);
    // Clearing the record first makes the test after mostra() meaningful: a record found then was
    // made by a fill inside it, and is kept.
    preenchidas_.remove(caixa);
    ++preenchendo_;
    // A multi-line box with a length limit lets the program's own text through whole.
    if (*tipo == Tipo::Texto)
        caixa->setProperty("textoDoPrograma", true);
    mostra();
    if (*tipo == Tipo::Texto)
        caixa->setProperty("textoDoPrograma", false);
    --preenchendo_;
    if (!preenchidas_.contains(caixa))
        anota(caixa, valor);
}

void Preenchimento::novaConsulta()
{
    // The keys are copied because the loop removes entries from the same hash.
    const QList<const QWidget*> caixas = preenchidas_.keys();
    for (const QWidget* c : caixas) {
        if (mantida(c))
            continue;
        // A typed box keeps its text and its typed mark but loses its record, so a null pre-fill
        // that follows leaves it alone.
        if (!digitadas_.contains(c))
            esvazia(const_cast<QWidget*>(c));
        preenchidas_.remove(c);
    }
}

// No entry means not kept, and an entry with an empty function means kept. Otherwise the function
// is asked at each call, so its answer can change between look-ups.
bool Preenchimento::mantida(const QWidget* caixa) const
{
    const auto fixa = mantidas_.constFind(caixa);
    return fixa != mantidas_.cend() && (!*fixa || (*fixa)());
}

void Preenchimento::mantem(QWidget* caixa, std::function<bool()> quando)
{
    mantidas_.insert(caixa, std::move(quando));
}

// A stored 08:30:45 shown as "08:30" comes back with its 45 seconds as long as the box's state is
// unchanged.
QVariant Preenchimento::valor(const QWidget* caixa, const QVariant& lidoDoTexto) const
{
    return intocada(caixa) ? preenchidas_.value(caixa).guardado : lidoDoTexto;
}

QVariant Preenchimento::valor(const ParCodigoNome* par, const QVariant& lido) const
{
    return valor(par->caixa(), lido);
}

QVariant Preenchimento::texto(const QWidget* caixa, const QString& lido) const
{
    return valor(caixa, QVariant(lido));
}

// Compares states and ignores the typed mark: if the clerk changes "12.5" to "13" and back to
// "12.5", the box counts as untouched again and the stored value is saved.
bool Preenchimento::intocada(const QWidget* caixa) const
{
    const auto r = preenchidas_.constFind(caixa);
    return r != preenchidas_.cend() && estado(caixa) == r->mostrado;
}

bool Preenchimento::digitada(const QWidget* caixa) const
{
    return digitadas_.contains(caixa);
}

// Content and typed mark stay. Without a record, novaConsulta passes the box over and valor()
// returns the screen's own reading.
void Preenchimento::esquece(QWidget* caixa)
{
    preenchidas_.remove(caixa);
}

}  // namespace qv
