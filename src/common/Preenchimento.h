#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace qv {

class ParCodigoNome;

// The one place a form fills its boxes from a stored row (a row shown to be corrected or edited, or a
// register row, pre-registration, booking, discharge-list row... that pre-fills a new one). It remembers
// which boxes the current look-up filled, with the value stored and what the box showed, so that:
// - a new look-up (another unit, plate, booking or document; a look-up that finds nothing; a clear)
//   first empties what the previous one filled and the clerk has not typed into since (novaConsulta),
//   and nothing of one row reaches the save of another;
// - a stored value comes back whole: a fill is never cut by the box's typing limit (the limit stays for
//   typing), and while a box still shows what the fill put there the save reads the stored value itself
//   (a moment's seconds, a time of 00:00, a number's decimals, a null against an empty text), through
//   valor().
// The clerk's typing is known from user input only (textEdited, keys, a click on a list or a tick box),
// never from the program's own setText. One place per form, or per block of boxes a form fills apart.
class Preenchimento : public QObject {
    Q_OBJECT
public:
    enum class Modo {
        // A stored row shown to be corrected or edited: every box is filled, a null or a blank empties it.
        Correcao,
        // A pre-fill of a new row: a blank is written (the box emptied), a null leaves the box as it is
        // (after novaConsulta it can only hold what the clerk typed for this look-up).
        NovaLinha,
    };

    // The form the place belongs to (its objectName goes into formularios()).
    explicit Preenchimento(QWidget* formulario);

    // A new look-up begins: every box the previous look-up filled and the clerk has not typed into since
    // is emptied, but for the boxes kept on purpose (mantem). Nothing is remembered of the previous fill.
    void novaConsulta();
    // A box the screen keeps from one look-up to the next on purpose ("Fixar os dados"): while `quando`
    // answers true (always, without one) novaConsulta leaves it.
    void mantem(QWidget* caixa, std::function<bool()> quando = {});
    // What emptying the box shows, where the form lays it out with something other than empty (a tick
    // box laid out ticked): novaConsulta, a correction's null or blank and a pre-fill's blank put the box
    // back to it, as the value the fills take (a tick box's true, a text, a moment, a list's data).
    void defineVazio(QWidget* caixa, const QVariant& vazio);

    // The fills. `valor` is the stored value; a text box shows `mostrado` when given, otherwise the value
    // as text (a number without trailing zeros, a date "dd/MM/yyyy", a moment "dd/MM/yyyy HH:mm", a time
    // "HH:mm"). A masked box shows what its mask makes of that text.
    void preenche(QLineEdit* caixa, const QVariant& valor, Modo modo, const std::optional<QString>& mostrado = {});
    void preenche(QPlainTextEdit* caixa, const QVariant& valor, Modo modo);
    // A display label: the same rules; nobody types into it.
    void preenche(QLabel* rotulo, const QVariant& valor, Modo modo, const std::optional<QString>& mostrado = {});
    // A list: the item whose data (else whose text) is the value; an editable list with no such item shows
    // the value as its text; otherwise no item is chosen.
    void preenche(QComboBox* lista, const QVariant& valor, Modo modo);
    // A code/name pair by the stored code (looked up as a load does) or by the stored id. A code or id
    // that finds no row leaves the pair empty.
    void preenche(ParCodigoNome* par, const QVariant& codigo, Modo modo);
    void preencheId(ParCodigoNome* par, const QVariant& id, Modo modo);
    // The pair's code box takes the stored code as its text alone: the pair's look-up does not run (the
    // box's own check runs when the clerk leaves it, as after typing). A new look-up empties the pair.
    void preencheCodigo(ParCodigoNome* par, const QVariant& codigo, Modo modo);
    // A date, moment or time box (QDateEdit, QDateTimeEdit, QTimeEdit). Emptying it shows its minimum
    // when it has a special value text (its "empty"), else the value it showed before its first fill.
    void preenche(QDateTimeEdit* caixa, const QVariant& valor, Modo modo);
    // A tick box: ticked for true, 1, "T", "S", "Y" or "TRUE" (any case); emptied, unticked (or as
    // defineVazio says).
    void preenche(QCheckBox* caixa, const QVariant& valor, Modo modo);
    // A box the screen fills with a conversion of its own (a stored code that picks a list position, a
    // text formatted for a mask): `mostra` shows the stored value as the screen's rule says (a null
    // included), and the place records it as this look-up's fill of the box, with the stored value, as
    // it does its own fills. A fill through the place inside `mostra` stays as that fill recorded it.
    // Any line edit, multi-line box, list, date/time box or tick box; another widget is only shown.
    void preencheProprio(QWidget* caixa, const QVariant& valor, const std::function<void()>& mostra);

    // The save's read of a box: while the box still shows what the fill put there, the stored value,
    // unchanged; otherwise (typed over, emptied, a box not filled by this look-up) `lidoDoTexto`, the
    // value as the screen reads it from the box.
    QVariant valor(const QWidget* caixa, const QVariant& lidoDoTexto) const;
    QVariant valor(const ParCodigoNome* par, const QVariant& lido) const;
    // The same for a text: the stored text when still shown (null stays null), else `lido`.
    QVariant texto(const QWidget* caixa, const QString& lido) const;

    // Whether the current look-up filled the box and it still shows that fill.
    bool intocada(const QWidget* caixa) const;
    // Whether the clerk typed into the box since the place last filled or emptied it.
    bool digitada(const QWidget* caixa) const;
    // Forgets the box's fill (the screen itself now decides what it shows).
    void esquece(QWidget* caixa);

    // The place of the form a control belongs to (the nearest ancestor, the control itself included, that
    // holds one as a direct child); null when none. Shared blocks of boxes fill through it.
    static Preenchimento* doFormulario(const QWidget* controle);

    // Every form that has used a fill place in this process (objectNames, sorted).
    static QStringList formularios();

    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    struct Registro {
        QVariant guardado;
        QVariant mostrado;  // the box's state right after the fill
    };
    enum class Tipo { Linha, Texto, Rotulo, Lista, Par, Momento, Marca };

    void liga(QWidget* caixa, Tipo tipo, ParCodigoNome* par = nullptr);
    void marcaDigitada(QWidget* caixa);
    void preenchePar(ParCodigoNome* par, const QVariant& valor, Modo modo, bool porId);
    bool mantida(const QWidget* caixa) const;
    void anota(QWidget* caixa, const QVariant& guardado);
    void esvazia(QWidget* caixa);
    void mostraVazio(QWidget* caixa, const QVariant& vazio);
    // What decides a fill: true when the box must be emptied (null or blank in a correction, a blank in a
    // pre-fill), false when it takes the value; nullopt when a pre-fill leaves the box.
    std::optional<bool> decide(QWidget* caixa, const QVariant& valor, Modo modo);
    QVariant estado(const QWidget* caixa) const;
    void registraFormulario();

    QPointer<QWidget> formulario_;
    QHash<const QWidget*, Tipo> tipos_;
    QHash<const QWidget*, QPointer<ParCodigoNome>> pares_;  // a pair's code box -> the pair
    QHash<const QWidget*, Registro> preenchidas_;
    QSet<const QWidget*> digitadas_;
    QSet<const QWidget*> tocadas_;  // a key or click reached the box since its last fill
    QHash<const QWidget*, std::function<bool()>> mantidas_;
    QHash<const QWidget*, QVariant> vazios_;  // a date box's value before its first fill
    QHash<const QWidget*, QVariant> vaziosDefinidos_;  // defineVazio
    int preenchendo_ = 0;
};

}  // namespace qv
