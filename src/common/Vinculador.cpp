/*
 * Ties the widgets of a form to database columns: each field shows a stored value, checks what was
 * typed and turns it back into the value to save. The binder's factory methods create and own the
 * fields, and chained setters adjust the rules each one follows. On load, a row is handed out by
 * column name; on save, the check runs first and stops at the first refusal, then the column and
 * value pairs are collected. A field's value comes from its raw content, through the empty-box
 * rule, to a conversion that may refuse by throwing, and the check turns that refusal into a
 * message. Masked and numeric fields can instead return the stored value while the box is
 * untouched.
 */
#include "common/Vinculador.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace qv {

// ---------------------------------------------------------------------------------------------------
// Campo

Campo& Campo::obrigatorio(QString mensagem)
{
    // The message is also the switch: with an empty message the field stays optional, because
    // falha() looks at nothing else to decide.
    obrigatorio_ = std::move(mensagem);
    return *this;
}

Campo& Campo::confere(std::function<QString(const QVariant&)> teste)
{
    // Tests run in the order they were added, on the converted value rather than the typed text,
    // and the first non-empty message ends the check.
    testes_.append(std::move(teste));
    return *this;
}

Campo& Campo::unico(QString mensagem)
{
    mensagemUnico_ = std::move(mensagem);
    return *this;
}

Campo& Campo::reescreveAoSair(unsigned normalizacao)
{
    // Takes effect in the focus handler that verificaUnicos installs, so the field must also be a
    // unique one. On a changed row, the apostrophe flag is the one part of it that counts.
    reescreve_ = normalizacao;
    return *this;
}

Campo& Campo::normaliza(unsigned normalizacao)
{
    // Replaces the flags the field's kind set in its constructor; it does not add to them, so
    // flags that should remain must be passed again.
    normalizacao_ = normalizacao;
    return *this;
}

Campo& Campo::vazioNulo(bool nulo)
{
    // Decides what an empty box stores: true gives nulo(), false gives what the kind converts an
    // empty text into, which is 0 for a number and an empty text for a text box.
    vazioNulo_ = nulo;
    return *this;
}

Campo& Campo::soLeitura()
{
    soLeitura_ = true;
    return *this;
}

Campo& Campo::soInclusao()
{
    // The value is written with a new row and left out of later changes; colunasEscritas() leaves
    // the column out as well.
    soInclusao_ = true;
    return *this;
}

Campo& Campo::mantemSeVazio()
{
    // Applies to changes of an existing row: a blank box then leaves the column out of the save. A
    // new row still writes the blank.
    mantemSeVazio_ = true;
    return *this;
}

Campo& Campo::unicoComo(unsigned normalizacao)
{
    // These flags shape the text looked up when the focus leaves the box; duplicado() keeps using
    // valor().
    unicoComo_ = normalizacao;
    return *this;
}

Campo& Campo::unicoNaoPara(QWidget* destino)
{
    // Moving the focus to this widget skips the whole handler, the rewrite of the box as well as
    // the duplicate test.
    unicoNaoPara_ << destino;
    return *this;
}

Campo& Campo::brancosPassam()
{
    // For a required field, a box holding just blanks counts as filled. This wins over
    // vazioSoAparado() when both are set.
    brancosPassam_ = true;
    return *this;
}

Campo& Campo::vazioSoAparado()
{
    vazioSoAparado_ = true;
    return *this;
}

Campo& Campo::reescreveAoGravar(Reescrita quando)
{
    // Acts inside confere(). With depoisDeConferir the box is rewritten once all fields have
    // passed, so a refusal leaves the typed text in place; with antesDeConferir it changes even if
    // the check then refuses.
    reescreveAoGravar_ = true;
    quandoReescreve_ = quando;
    return *this;
}

Campo& Campo::focoFica()
{
    focoFica_ = true;
    return *this;
}

Campo& Campo::guardaBrancos()
{
    guardaBrancos_ = true;
    return *this;
}

Campo& Campo::semAparar()
{
    // Changes what is shown on load, not what is saved: the saving flags are kept apart in
    // normalizacao_.
    carga_ = SemNormalizar;
    return *this;
}

Campo& Campo::aoCarregar(unsigned normalizacao)
{
    carga_ = normalizacao;
    return *this;
}

Campo& Campo::marcadoSeHouverValor()
{
    // Any stored value that is not null ticks the box, "0" and blank text included, instead of
    // just the one equal to the marked value.
    qualquerValor_ = true;
    return *this;
}

Campo& Campo::guardaComoMostra()
{
    // Placeholders and blanks of the mask become part of the value, so an untouched box is no
    // longer turned into null.
    comoMostra_ = true;
    vazioNulo_ = false;
    return *this;
}

Campo& Campo::mascaraSoAoCarregar()
{
    // The constructor has already put the mask on, so the field is told at once and takes it off
    // until the next mostra().
    mascaraSoAoCarregar_ = true;
    declaracaoMudou();
    return *this;
}

Campo& Campo::rotulo(QString texto)
{
    rotulo_ = std::move(texto);
    return *this;
}

Campo& Campo::zeroNaFrente()
{
    // The number is then read by leNumeroSemSinal(), which refuses a leading sign: "-5" becomes a
    // refusal, not a negative value.
    zeroNaFrente_ = true;
    return *this;
}

Campo& Campo::carregaAntesDe(const Campo& outro)
{
    // Kept as an address and compared by identity in carrega(), so `outro` must belong to the same
    // binder and must not itself wait for another field; otherwise this field is not shown on
    // load.
    carregaAntesDe_ = &outro;
    return *this;
}

QString Campo::nome() const
{
    // The name goes into messages to the user, so it falls back from the given label to the
    // accessible name, then the buddy label, then the column name.
    if (!rotulo_.isEmpty())
        return rotulo_;
    if (widget_ && !widget_->accessibleName().isEmpty())
        return widget_->accessibleName();
    // The label whose buddy the widget is names it on the form.
    if (widget_ && widget_->parentWidget()) {
        // Searches the whole window, since the label need not share the widget's parent. The "&"
        // that marks the shortcut key is dropped: "&Peso" gives "Peso".
        const auto rotulos = widget_->window()->findChildren<QLabel*>();
        for (QLabel* l : rotulos)
            if (l->buddy() == widget_)
                return l->text().remove(QLatin1Char('&')).trimmed();
    }
    return coluna_;
}

Preenchimento* Campo::lugar() const
{
    // Looked up on first use and kept. A form that has no fill place yet gets one owned by its
    // window, so it lives as long as the form; once the widget is gone and none was found, the
    // result is null.
    if (lugar_ || !widget_)
        return lugar_;
    lugar_ = Preenchimento::doFormulario(widget_);
    if (!lugar_)
        lugar_ = new Preenchimento(widget_->window());
    return lugar_;
}

QString Campo::normalizado(const QString& texto) const
{
    QString t = texto;
    if (normalizacao_ & Maiusculas)
        t = t.toUpper();
    if (normalizacao_ & AparaEspacos)
        t = aparaEspacos(t);
    if (normalizacao_ & SemApostrofos)
        t = semApostrofos(t);
    // Last, on the trimmed text: a sign it drops leaves the blank beside it ("NAVIO ’" keeps "NAVIO ").
    if (normalizacao_ & SemAcentos)
        t = TiraAcentos(t);
    return t;
}

QString Campo::aparaAoCarregar(const QString& texto) const
{
    // The order differs from normalizado(): accents go before the trim, so a blank left beside a
    // dropped sign is trimmed away too.
    QString t = texto;
    if (carga_ & Maiusculas)
        t = t.toUpper();
    if (carga_ & SemAcentos)
        t = TiraAcentos(t);
    if (carga_ & AparaEspacos)
        t = aparaEspacos(t);
    if (carga_ & SemApostrofos)
        t = semApostrofos(t);
    return t;
}

bool Campo::escreve(bool inclusao) const
{
    if (soLeitura_)
        return false;
    if (soInclusao_ && !inclusao)
        return false;
    // Blank is the typed text trimmed: a box of apostrophes is not blank and stores the empty text.
    if (mantemSeVazio_ && !inclusao && semTexto())
        return false;
    return true;
}

bool Campo::semTexto() const
{
    const QVariant b = bruto();
    return b.isNull() || b.toString().trimmed().isEmpty();
}

bool Campo::vazio() const
{
    // What normalisation leaves of the typed text: a box of apostrophes is an empty box.
    const QVariant b = bruto();
    return b.isNull() || normalizado(b.toString()).trimmed().isEmpty();
}

QVariant Campo::valor() const
{
    // An empty text and a null take the same path. Text made of blanks joins them unless
    // guardaBrancos() was set, and then it goes through the conversion like any other text.
    const QVariant b = bruto();
    if (b.isNull() || (b.typeId() == QMetaType::QString && b.toString().isEmpty()))
        return vazioNulo_ ? nulo() : converte(QVariant(QString()));
    if (b.typeId() == QMetaType::QString && b.toString().trimmed().isEmpty() && !guardaBrancos_)
        return vazioNulo_ ? nulo() : converte(QVariant(QString()));
    return converte(b);
}

QString Campo::falha() const
{
    // Three readings of "empty": brancosPassam refuses a box without any character, vazioSoAparado
    // one that trims to nothing, and the default one that normalises to nothing. With the
    // apostrophe flag set, a lone "'" fails the default reading and passes the other two; "  "
    // passes just the first.
    if (!obrigatorio_.isEmpty()) {
        const QVariant b = bruto();
        const bool semTexto = b.isNull() || (b.typeId() == QMetaType::QString && b.toString().isEmpty());
        const bool aparadoVazio = b.isNull() || (b.typeId() == QMetaType::QString && b.toString().trimmed().isEmpty());
        if (brancosPassam_ ? semTexto : vazioSoAparado_ ? aparadoVazio : vazio())
            return obrigatorio_;
    }
    QVariant v;
    try {
        // Converting comes before the tests, because a text that is not a number has no value to
        // test; the refusal's own message is returned instead.
        v = valor();
    } catch (const Recusa& r) {
        return r.mensagem();
    }
    for (const auto& teste : testes_) {
        const QString m = teste(v);
        if (!m.isEmpty())
            return m;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Kinds of field

namespace {

// A text that binds as an empty text, never as null.
QString naoNulo(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

// Single-line text. vazioNulo_ is off, so an empty box goes through converte() and is stored as an
// empty text unless the form asks for null.
class CampoTexto final : public Campo {
public:
    CampoTexto(QLineEdit* c, const QString& coluna) : Campo(c, coluna), caixa_(c)
    {
        normalizacao_ = NormalizacaoPadrao;
        vazioNulo_ = false;
    }
    void mostra(const QVariant& v) override { caixa_->setText(v.isNull() ? QString() : aparaAoCarregar(v.toString())); }
    void limpa() override { caixa_->clear(); }
    void aplicaNormalizacao() override
    {
        if (!soLeitura_)
            caixa_->setText(normalizado(caixa_->text()));
    }

protected:
    QVariant bruto() const override { return caixa_->text(); }
    // An empty box stores an empty text, not null.
    QVariant converte(const QVariant& b) const override { return naoNulo(normalizado(b.toString())); }

private:
    QPointer<QLineEdit> caixa_;
};

// Multi-line text. The sole default flag removes apostrophes, so case, line breaks and surrounding
// blanks are saved as typed.
class CampoTextoLongo final : public Campo {
public:
    CampoTextoLongo(QPlainTextEdit* c, const QString& coluna) : Campo(c, coluna), caixa_(c)
    {
        normalizacao_ = SemApostrofos;
        vazioNulo_ = false;
    }
    void mostra(const QVariant& v) override
    {
        caixa_->setPlainText(v.isNull() ? QString() : aparaAoCarregar(v.toString()));
    }
    void limpa() override { caixa_->clear(); }

protected:
    QVariant bruto() const override { return caixa_->toPlainText(); }
    QVariant converte(const QVariant& b) const override { return naoNulo(normalizado(b.toString())); }

private:
    QPointer<QPlainTextEdit> caixa_;
};

// Masked text. It must tell apart an untouched mask, a typed text and a stored text the mask could
// not show whole, so that saving an unchanged form does not cut the stored value.
class CampoMascara final : public Campo {
public:
    CampoMascara(QLineEdit* c, const QString& coluna, QString mascara) : Campo(c, coluna), caixa_(c), mascara_(std::move(mascara))
    {
        normalizacao_ = Maiusculas | AparaEspacos;
        carga_ = Maiusculas | AparaEspacos;
        defineMascara(caixa_, mascara_);
        // Remembers how the bare mask looks, for bruto() to recognise an unfilled box. The box
        // must be empty when the field is registered, or its content would be taken for the empty
        // look.
        vazia_ = caixa_->displayText();
    }
    void mostra(const QVariant& v) override
    {
        // The mask places the stored text as it places a typed one; while the box still shows it, the
        // save writes the stored text itself (one that does not fit the mask included).
        defineMascara(caixa_, mascara_);
        lugar()->preenche(caixa_, v, Preenchimento::Modo::Correcao, v.isNull() ? QString() : aparaAoCarregar(v.toString()));
    }
    void limpa() override
    {
        // The remembered fill has to go as well, or valor() could still answer with the previous
        // row's text.
        if (lugar_)
            lugar_->esquece(caixa_);
        caixa_->setInputMask(QString());
        caixa_->clear();
        if (!mascaraSoAoCarregar_)
            defineMascara(caixa_, mascara_);
    }
    void declaracaoMudou() override
    {
        if (mascaraSoAoCarregar_)
            caixa_->setInputMask(QString());
    }
    // A stored text the mask cannot hold whole (letters in a digit place, more characters than the
    // mask has places) is written back as stored while the box still shows it; one the mask holds is
    // written as the box gives it, as any other.
    QVariant valor() const override
    {
        // Example: stored "AB12" in a box that can show just "12" compares as "AB12" against "12",
        // so the stored text is returned. Stored "12345678" shown as "12.345-678" compares equal,
        // and the box's own text is saved.
        if (lugar_ && lugar_->intocada(caixa_)) {
            const QVariant guardado = lugar_->valor(caixa_, QVariant());
            if (!guardado.isNull() && !cabeNaMascara(guardado.toString()))
                return guardado;
        }
        return Campo::valor();
    }

protected:
    QVariant bruto() const override
    {
        if (comoMostra_)
            return textoMascarado(caixa_);
        const QString t = textoMascarado(caixa_).trimmed();
        // A bare mask counts as no value, which lets the required test and the null rule treat it
        // like an empty box.
        return t.isEmpty() || t == vazia_ ? QVariant() : QVariant(t);
    }
    QVariant converte(const QVariant& b) const override { return naoNulo(normalizado(b.toString())); }

private:
    bool cabeNaMascara(const QString& guardado) const
    {
        // What a text holds but the mask's literals, its placeholders and blanks.
        const auto essencia = [](const QString& t) {
            QString r;
            for (const QChar c : t)
                if (c.isLetterOrNumber())
                    r += c.toUpper();
            return r;
        };
        return essencia(guardado) == essencia(textoMascarado(caixa_));
    }

    QPointer<QLineEdit> caixa_;
    QString mascara_;
    QString vazia_;
};

// Whole or decimal number. An untouched box gives back the stored number, so rounding or
// formatting for display does not alter it on save.
class CampoNumero final : public Campo {
public:
    // The keys the box takes are the form's to say (a key filter of Teclado.h, or none).
    CampoNumero(QLineEdit* c, const QString& coluna, bool inteiro) : Campo(c, coluna), caixa_(c), inteiro_(inteiro) {}
    void mostra(const QVariant& v) override
    {
        const bool nulo = v.isNull() || !v.isValid();
        // Fifteen significant digits hide the binary noise of a double, and the default locale is
        // the first one leNumero() tries when reading the text back.
        lugar()->preenche(caixa_, nulo ? QVariant() : v, Preenchimento::Modo::Correcao,
                          nulo ? QString() : inteiro_ ? QString::number(v.toLongLong()) : QLocale().toString(v.toDouble(), 'g', 15));
    }
    void limpa() override
    {
        if (lugar_)
            lugar_->esquece(caixa_);
        caixa_->clear();
    }
    // While the box shows the stored number, the save writes it as stored (a negative amount in a box
    // read with "0" in front, decimals the box does not show), whether this field or its form's own
    // code filled it through the form's place. A stored null shows an empty box, and an empty box is
    // saved as the field's own rule for it says (0 or null).
    QVariant valor() const override
    {
        // Uses an existing fill place without creating one: the form's code may have filled the
        // box through it before this field ever asked for it.
        const Preenchimento* p = lugar_ ? lugar_.data() : Preenchimento::doFormulario(caixa_);
        if (p && p->intocada(caixa_)) {
            const QVariant guardado = p->valor(caixa_, QVariant());
            if (!guardado.isNull())
                return guardado;
        }
        return Campo::valor();
    }

protected:
    QVariant bruto() const override
    {
        const QString t = caixa_->text().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    QVariant converte(const QVariant& b) const override
    {
        // Reached with an empty text when the field does not store null, hence the 0.
        const QString t = b.toString().trimmed();
        if (t.isEmpty())
            return 0;
        const std::optional<double> n = zeroNaFrente_ ? leNumeroSemSinal(t) : leNumero(t);
        // The round trip through qint64 finds a fraction: 12.5 becomes 12 and is refused in a
        // whole-number field, while 12.0 passes. The refusal carries the widget along with the
        // message.
        if (!n || (inteiro_ && *n != double(qint64(*n))))
            throw Recusa(QStringLiteral("Por favor informe um número válido em %1 !").arg(nome()), widget_);
        if (inteiro_)
            return qint64(*n);
        return *n;
    }

private:
    QPointer<QLineEdit> caixa_;
    bool inteiro_;
};

// A date box has no empty state, so a null or invalid stored date, like limpa(), leaves the shown
// date unchanged. The raw value is a QDate, and the blank-text rules of valor() do not touch it.
class CampoData final : public Campo {
public:
    CampoData(QDateEdit* c, const QString& coluna) : Campo(c, coluna), caixa_(c) {}
    void mostra(const QVariant& v) override
    {
        const QDate d = db::Connection::data(v);
        if (d.isValid())
            caixa_->setDate(d);
    }
    void limpa() override {}

protected:
    QVariant bruto() const override { return caixa_->date(); }

private:
    QPointer<QDateEdit> caixa_;
};

class CampoMarca final : public Campo {
public:
    CampoMarca(QCheckBox* c, const QString& coluna, QVariant sim, QVariant nao)
        : Campo(c, coluna), caixa_(c), sim_(std::move(sim)), nao_(std::move(nao))
    {
        vazioNulo_ = false;
    }
    void mostra(const QVariant& v) override
    {
        // The stored text is trimmed before comparing, so a padded column such as "S  " still
        // matches a marked value of "S".
        caixa_->setChecked(!v.isNull() && (qualquerValor_ || v.toString().trimmed() == sim_.toString()));
    }
    void limpa() override { caixa_->setChecked(false); }

protected:
    // A stand-alone "1" or "0" keeps the field from counting as empty; the value really saved is
    // chosen in converte().
    QVariant bruto() const override { return caixa_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
    QVariant converte(const QVariant&) const override { return caixa_->isChecked() ? sim_ : nao_; }

private:
    QPointer<QCheckBox> caixa_;
    QVariant sim_, nao_;
};

// Combo box tied either to the item's text or to its data. An editable text combo also accepts and
// keeps a text that is not in the list; the others read the selected item.
class CampoLista final : public Campo {
public:
    CampoLista(QComboBox* c, const QString& coluna, bool porTexto) : Campo(c, coluna), combo_(c), porTexto_(porTexto) {}
    void mostra(const QVariant& v) override
    {
        if (v.isNull()) {
            limpa();
            return;
        }
        const QString texto = aparaAoCarregar(v.toString());
        const int i = porTexto_ ? combo_->findText(texto) : combo_->findData(v);
        combo_->setCurrentIndex(i);
        // A stored text missing from the list still shows in an editable combo. In a fixed one the
        // selection stays empty.
        if (i < 0 && porTexto_ && combo_->isEditable())
            combo_->setEditText(texto);
    }
    void limpa() override
    {
        combo_->setCurrentIndex(-1);
        if (combo_->isEditable())
            combo_->setEditText(QString());
    }

protected:
    QVariant bruto() const override
    {
        if (porTexto_ && combo_->isEditable()) {
            const QString t = combo_->currentText().trimmed();
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        if (combo_->currentIndex() < 0)
            return {};
        return porTexto_ ? QVariant(combo_->currentText()) : combo_->currentData();
    }
    // Left empty where the column takes no null: an empty text.
    QVariant converte(const QVariant& b) const override
    {
        return b.typeId() == QMetaType::QString ? QVariant(naoNulo(b.toString())) : b;
    }

private:
    QPointer<QComboBox> combo_;
    bool porTexto_;
};

// Code and name pair: the saved value is the id of the chosen entry, null while nothing is chosen.
// The base class gets the pair's code box, so a refusal puts the focus there.
class CampoPar final : public Campo {
public:
    CampoPar(ParCodigoNome* p, const QString& coluna) : Campo(p->caixa(), coluna), par_(p) {}
    void mostra(const QVariant& v) override
    {
        if (v.isNull() || !v.isValid())
            par_->limpa();
        else
            par_->mostraId(v);
    }
    // Takes the code as picked from a list, where mostra() takes the stored id.
    void mostraDaLista(const QString& codigo) override
    {
        if (codigo.isEmpty())
            par_->limpa();
        else
            par_->mostraCodigo(codigo);
    }
    void limpa() override { par_->limpa(); }

protected:
    QVariant bruto() const override { return par_->temEscolha() ? par_->id() : QVariant(); }

private:
    QPointer<ParCodigoNome> par_;
};

// Display only: soLeitura_ set here makes the check skip the label and the save leave it out.
class CampoRotulo final : public Campo {
public:
    CampoRotulo(QLabel* r, const QString& coluna) : Campo(r, coluna), rotulo_(r) { soLeitura_ = true; }
    void mostra(const QVariant& v) override { rotulo_->setText(v.isNull() ? QString() : aparaAoCarregar(v.toString())); }
    void limpa() override { rotulo_->clear(); }

protected:
    QVariant bruto() const override { return rotulo_->text(); }

private:
    QPointer<QLabel> rotulo_;
};

// Field with the form's own functions. `mostra` and `valor` are called without a test and must be
// set, while `limpa` may be left empty. When `valor` returns no value the column is left out of
// the save; a null QVariant inside the optional writes null.
class CampoProprio final : public Campo {
public:
    CampoProprio(QWidget* w, const QString& coluna, std::function<void(const QVariant&)> mostra,
                 std::function<std::optional<QVariant>()> valor, std::function<void()> limpa)
        : Campo(w, coluna), mostra_(std::move(mostra)), valor_(std::move(valor)), limpa_(std::move(limpa))
    {
        vazioNulo_ = false;
    }
    // The form's own conversion shows the stored value, through the form's fill place: the place
    // records the fill as this row's (the stored value, what the box showed), so the form's save can
    // ask it (intocada, valor) and a text longer than the box's typing limit shows whole. What the save
    // writes stays the form's own conversion.
    void mostra(const QVariant& v) override
    {
        Preenchimento* p = lugar();
        if (!p) {
            mostra_(v);
            return;
        }
        anotado_ = false;
        bool porDentro = false;
        p->preencheProprio(widget_, v, [&] {
            mostra_(v);
            // Asked while the form's function has just run: if the box is already on record here,
            // that function used the place itself, and limpa() must not erase its record.
            porDentro = p->intocada(widget_);
        });
        // A fill the form's function made through the place itself is the form's to forget.
        anotado_ = !porDentro && p->intocada(widget_);
    }
    void limpa() override
    {
        if (anotado_ && lugar_)
            lugar_->esquece(widget_);
        anotado_ = false;
        if (limpa_)
            limpa_();
    }
    bool escrito() const { return valor_().has_value(); }
    // A text box of the form's own kind is rewritten with the field's normalisation, when it has one.
    void aplicaNormalizacao() override
    {
        auto* caixa = qobject_cast<QLineEdit*>(widget_.data());
        if (caixa && !soLeitura_ && normalizacao_ != SemNormalizar)
            caixa->setText(normalizado(caixa->text()));
    }
    // Bypasses the base rules for empty and blank text; the form's function has the last word.
    QVariant valor() const override
    {
        const std::optional<QVariant> v = valor_();
        return v ? *v : QVariant();
    }

protected:
    QVariant bruto() const override
    {
        const std::optional<QVariant> v = valor_();
        return v ? *v : QVariant();
    }
    QVariant converte(const QVariant& b) const override { return b; }

private:
    bool anotado_ = false;
    std::function<void(const QVariant&)> mostra_;
    std::function<std::optional<QVariant>()> valor_;
    std::function<void()> limpa_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Vinculador

Campo& Vinculador::adiciona(std::unique_ptr<Campo> c)
{
    // Each field sits in its own heap object, so the returned reference and the addresses kept by
    // carregaAntesDe() and the focus handlers stay valid as more fields are added.
    campos_.push_back(std::move(c));
    return *campos_.back();
}

Campo& Vinculador::texto(QLineEdit* caixa, const QString& coluna)
{
    return adiciona(std::make_unique<CampoTexto>(caixa, coluna));
}

Campo& Vinculador::texto(QPlainTextEdit* caixa, const QString& coluna)
{
    return adiciona(std::make_unique<CampoTextoLongo>(caixa, coluna));
}

Campo& Vinculador::mascara(QLineEdit* caixa, const QString& coluna, const QString& m)
{
    return adiciona(std::make_unique<CampoMascara>(caixa, coluna, m));
}

Campo& Vinculador::inteiro(QLineEdit* caixa, const QString& coluna)
{
    return adiciona(std::make_unique<CampoNumero>(caixa, coluna, true));
}

Campo& Vinculador::decimal(QLineEdit* caixa, const QString& coluna)
{
    return adiciona(std::make_unique<CampoNumero>(caixa, coluna, false));
}

Campo& Vinculador::data(QDateEdit* caixa, const QString& coluna)
{
    return adiciona(std::make_unique<CampoData>(caixa, coluna));
}

Campo& Vinculador::marca(QCheckBox* caixa, const QString& coluna, QVariant marcado, QVariant desmarcado)
{
    return adiciona(std::make_unique<CampoMarca>(caixa, coluna, std::move(marcado), std::move(desmarcado)));
}

Campo& Vinculador::lista(QComboBox* combo, const QString& coluna, bool porTexto)
{
    return adiciona(std::make_unique<CampoLista>(combo, coluna, porTexto));
}

Campo& Vinculador::par(ParCodigoNome* p, const QString& coluna)
{
    return adiciona(std::make_unique<CampoPar>(p, coluna));
}

Campo& Vinculador::rotulo(QLabel* r, const QString& coluna)
{
    return adiciona(std::make_unique<CampoRotulo>(r, coluna));
}

Campo& Vinculador::proprio(QWidget* w, const QString& coluna, std::function<void(const QVariant&)> mostra,
                           std::function<std::optional<QVariant>()> valor, std::function<void()> limpa)
{
    return adiciona(std::make_unique<CampoProprio>(w, coluna, std::move(mostra), std::move(valor), std::move(limpa)));
}

const QList<Campo*> Vinculador::campos() const
{
    QList<Campo*> l;
    for (const auto& c : campos_)
        l.append(c.get());
    return l;
}

Campo* Vinculador::campo(const QString& coluna) const
{
    // Column names compare without regard to case; when two fields share a column, the first one
    // registered is returned.
    for (const auto& c : campos_)
        if (c->coluna().compare(coluna, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

QStringList Vinculador::colunas() const
{
    QStringList l;
    for (const auto& c : campos_)
        if (!l.contains(c->coluna(), Qt::CaseInsensitive))
            l << c->coluna();
    return l;
}

QStringList Vinculador::colunasEscritas() const
{
    QStringList l;
    // Leaves out fields without a column as well as those not written on every save, and lists a
    // column shared by several fields once.
    for (const auto& c : campos_)
        if (!c->soLeitura_ && !c->soInclusao_ && !c->coluna().isEmpty() && !l.contains(c->coluna(), Qt::CaseInsensitive))
            l << c->coluna();
    return l;
}

void Vinculador::carrega(const QVariantMap& linha)
{
    // The row's keys must be in upper case. A column missing from the row leaves its field as it
    // was, whereas one present with null is handed to mostra().
    const auto mostra = [&](Campo& c) {
        const auto it = linha.constFind(c.coluna().toUpper());
        if (it != linha.constEnd())
            c.mostra(*it);
    };
    for (const auto& c : campos_) {
        // Skipped here because the field it precedes shows it: with B declared to load before A,
        // reaching A shows B and then A, wherever B was registered.
        if (c->carregaAntesDe_)
            continue;
        for (const auto& antes : campos_)
            if (antes->carregaAntesDe_ == c.get())
                mostra(*antes);
        mostra(*c);
    }
}

void Vinculador::limpa()
{
    for (const auto& c : campos_)
        c->limpa();
}

bool Vinculador::confere(const QString& titulo) const
{
    // Run twice, before and after the tests, each time picking the fields that asked for that
    // moment.
    const auto reescreve = [this](Campo::Reescrita quando) {
        for (const auto& c : campos_)
            if (c->reescreveAoGravar_ && c->quandoReescreve_ == quando && !c->soLeitura_)
                c->aplicaNormalizacao();
    };
    reescreve(Campo::Reescrita::antesDeConferir);
    for (const auto& c : campos_) {
        if (c->soLeitura_)
            continue;
        // Stops at the first refusal, so the user gets one warning at a time, in registration
        // order.
        const QString m = c->falha();
        if (m.isEmpty())
            continue;
        aviso(m, titulo);
        if (c->widget() && !c->focoFica_)
            c->widget()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    reescreve(Campo::Reescrita::depoisDeConferir);
    return true;
}

// Run confere() first: a text that is not a number makes valor() throw Recusa here, and nothing in
// this method catches it.
QList<dados::Valor> Vinculador::valores(bool inclusao) const
{
    QList<dados::Valor> vs;
    for (const auto& c : campos_) {
        if (!c->escreve(inclusao))
            continue;
        // Tells "do not write this column" apart from "write null", which valor() alone would
        // return alike.
        if (const auto* p = dynamic_cast<const CampoProprio*>(c.get()); p && !p->escrito())
            continue;
        // The value stored is the normalised text; the box keeps what was typed (a refused or failed
        // save leaves the form as it was).
        vs.append({c->coluna(), c->valor()});
    }
    return vs;
}

const Campo* Vinculador::duplicado(db::Connection& con, const dados::Tabela& tabela, qint64 id) const
{
    for (const auto& c : campos_) {
        // Empty values do not count as duplicates, so several rows may leave a unique column
        // blank.
        if (!c->ehUnico() || c->vazio())
            continue;
        QVariant v;
        try {
            v = c->valor();
        } catch (const Recusa&) {
            // A text that cannot be converted has no value to look up; falha() is what reports it.
            continue;
        }
        if (v.isNull() || v.toString().isEmpty())
            continue;
        if (tabela.valorEmOutraLinha(con, c->coluna(), v, id))
            return c.get();
    }
    return nullptr;
}

// The handlers keep the address of each field, so the binder must outlive the widgets' focus
// events. `ativo` is asked again at each loss of focus, because the same form can move from a new
// row to an existing one.
void Vinculador::verificaUnicos(const dados::Tabela& tabela, std::function<bool()> ativo, const QString& titulo)
{
    for (const auto& c : campos_) {
        if (!c->ehUnico() || !c->widget())
            continue;
        Campo* campo = c.get();
        aoPerderFoco(campo->widget(), [campo, tabela, ativo, titulo](QWidget* novo) {
            if (novo && campo->unicoNaoPara_.contains(QPointer<QWidget>(novo)))
                return;
            auto* caixa = qobject_cast<QLineEdit*>(campo->widget());
            // Only a new row's code is tested and rewritten whole; a changed row's box only loses the
            // apostrophes its rewrite drops, and keeps its case and blanks.
            if (!ativo()) {
                if (caixa && (campo->reescreve_ & SemApostrofos)) {
                    const QString t = semApostrofos(caixa->text());
                    // Setting the text just when it differs keeps the cursor and the undo history
                    // of an unchanged box.
                    if (t != caixa->text())
                        caixa->setText(t);
                }
                return;
            }
            const auto normalizadoCom = [campo](unsigned n, const QString& t) {
                // normalizado() reads its flags from the field, so they are swapped for this one
                // call and put back before returning.
                const unsigned guardada = campo->normalizacao_;
                campo->normalizacao_ = n;
                const QString r = campo->normalizado(t);
                campo->normalizacao_ = guardada;
                return r;
            };
            if (caixa && campo->reescreve_ != SemNormalizar)
                caixa->setText(normalizadoCom(campo->reescreve_, caixa->text()));
            if (campo->vazio())
                return;
            // unicoComo_ is an optional, so asking for the text with no normalisation at all
            // differs from not asking, which uses the value as it would be saved.
            const QVariant v = caixa && campo->unicoComo_ ? QVariant(normalizadoCom(*campo->unicoComo_, caixa->text())) : campo->valor();
            if (tabela.valorEmOutraLinha(banco(), campo->coluna(), v, 0)) {
                aviso(campo->mensagemUnico(), titulo);
                campo->widget()->setFocus(Qt::OtherFocusReason);
            }
        });
    }
}

// ---------------------------------------------------------------------------------------------------

std::optional<double> leNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The first locale that accepts the text wins, so the order settles ambiguous texts: with a
    // Brazilian default, "1.234" is 1234 and the C reading of 1.234 is not tried.
    for (const QLocale& l : {QLocale(), QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        const double v = l.toDouble(t, &ok);
        if (ok)
            return v;
    }
    // No value, rather than 0, lets callers tell an unreadable text from a typed zero.
    return std::nullopt;
}

std::optional<double> leNumeroSemSinal(const QString& texto)
{
    const QString t = texto.trimmed();
    // The sign is tested after trimming, so " -5" is refused just like "-5"; everything else is
    // read by leNumero().
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return leNumero(t);
}

}  // namespace qv
