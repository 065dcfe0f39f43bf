#pragma once

#include "common/dados/Tabela.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

class ParCodigoNome;
class Preenchimento;

// What a text field does to the typed text before it is checked and stored, in this order: capitals,
// trimming, apostrophes, and accents last (a sign TiraAcentos drops leaves the blank beside it).
enum Normalizacao : unsigned {
    SemNormalizar = 0,
    Maiusculas = 1,       // capitals
    AparaEspacos = 2,     // spaces removed at both ends (other blanks kept)
    SemApostrofos = 4,    // apostrophes removed
    SemAcentos = 8,       // accents and typographic signs removed (TiraAcentos)
    // What the registers store of most boxes.
    NormalizacaoPadrao = Maiusculas | AparaEspacos | SemApostrofos,
};

// One field of a form: its widget, its column, how its value converts between the widget and the
// database, and its checks. Declared once (Vinculador::texto, ::inteiro, ...), it drives the load, the
// save, the clearing and the "já cadastrado" checks of its form.
class Campo {
public:
    virtual ~Campo() = default;

    // --- declaration (each returns the field, so a declaration reads as one line)
    // An empty field stops the save with this message (the focus goes to the field).
    Campo& obrigatorio(QString mensagem);
    // A check of the field's value (as it will be stored): the message that stops the save, or empty.
    Campo& confere(std::function<QString(const QVariant& valor)> teste);
    // No other row of the table may hold the value: tested when the field loses the focus on a new row,
    // again at the save (whatever the mode), and told with this message when the database refuses a
    // repeated value.
    Campo& unico(QString mensagem);
    // On the focus-loss test of a unique field on a new row, the box shows its text normalised this way
    // first. A changed row's box is not tested: when this normalisation drops apostrophes it loses
    // them, and otherwise keeps its text as typed.
    Campo& reescreveAoSair(unsigned normalizacao);
    // The focus-loss test of a unique field compares the box's text normalised this way (default: the
    // value the save stores).
    Campo& unicoComo(unsigned normalizacao);
    // The focus-loss test of a unique field is not run when the focus goes to this control (Sair).
    Campo& unicoNaoPara(QWidget* destino);
    // The required test takes the text as typed: a text of blanks passes it.
    Campo& brancosPassam();
    // The required test takes the typed text trimmed: a box of apostrophes (or of characters the
    // normalisation drops) is not empty; they are dropped only from what is stored.
    Campo& vazioSoAparado();
    // A failing check of this field leaves the focus where it is.
    Campo& focoFica();
    // The save writes the normalised text back into the box: before its checks (so a refused code
    // shows as it was tested), or once every check has passed (a box of blanks is checked as typed,
    // and the box shows what is stored when the save stops later: a duplicate, a database failure).
    enum class Reescrita { antesDeConferir, depoisDeConferir };
    Campo& reescreveAoGravar(Reescrita quando = Reescrita::antesDeConferir);
    Campo& normaliza(unsigned normalizacao);
    // An empty field is stored as null (default for every kind but plain text, which stores "").
    Campo& vazioNulo(bool nulo = true);
    // Loaded and shown, never written.
    Campo& soLeitura();
    // Written on a new row only (a code that an alteration does not change).
    Campo& soInclusao();
    // Left blank on a changed row (its text trimmed is empty), the field is not written: the stored
    // value stays (a remark, a secret). A box of apostrophes is not blank: it stores the empty text.
    Campo& mantemSeVazio();
    // A text of blanks only is stored as the normalisation leaves it (blanks kept when it does not
    // trim), not as an empty text.
    Campo& guardaBrancos();
    // Loaded text is shown as stored (default: spaces at both ends removed).
    Campo& semAparar();
    // Loaded text is shown normalised this way (default: AparaEspacos).
    Campo& aoCarregar(unsigned normalizacao);
    // A masked box stores its text as it shows it, placeholders included, even when nothing is typed.
    Campo& guardaComoMostra();
    // A masked box gets its mask only when a stored row is shown: on a new row it has none and takes
    // (and stores) what is typed.
    Campo& mascaraSoAoCarregar();
    // A check box shows marked whenever a value is stored, whatever it is.
    Campo& marcadoSeHouverValor();
    // The label the messages name this field by (default: the buddy label's text).
    Campo& rotulo(QString texto);
    // A number box read as "0" put in front of its text: a signed text is no number there (refused).
    Campo& zeroNaFrente();
    // Loaded just before that other field, where a form's load runs in another order than its checks
    // (each pair's look-up tells its own missing code, in the load's order).
    Campo& carregaAntesDe(const Campo& outro);

    // --- use
    QWidget* widget() const { return widget_; }
    const QString& coluna() const { return coluna_; }
    bool ehUnico() const { return !mensagemUnico_.isEmpty(); }
    const QString& mensagemUnico() const { return mensagemUnico_; }
    bool escreve(bool inclusao) const;
    bool vazio() const;
    // No text but blanks, taken as typed (before any normalisation).
    bool semTexto() const;
    // The value the save writes (normalised). Throws Recusa for text that is not a valid value of the
    // field's kind (a number box holding letters).
    virtual QVariant valor() const;
    // The message of the first check that fails, or empty.
    QString falha() const;
    // Shows a value read from the database.
    virtual void mostra(const QVariant& doBanco) = 0;
    // Shows the text a browse list gives for the field: the value itself, except for a code/name pair,
    // whose list shows its code: the code goes into the box and is looked up as leaving the box does.
    virtual void mostraDaLista(const QString& texto) { mostra(texto); }
    virtual void limpa() = 0;
    // Writes the normalised text back into the widget (what the save does before it writes).
    virtual void aplicaNormalizacao() {}
    // A declaration changed what the widget shows before anything is loaded.
    virtual void declaracaoMudou() {}
    QString nome() const;

protected:
    Campo(QWidget* w, QString coluna) : widget_(w), coluna_(std::move(coluna)) {}
    // The fill place of the field's form (Preenchimento.h): the form's own, or one made for it on the
    // first fill. Number and masked boxes fill through it, so that a stored value the box cannot show
    // as it is (a negative amount in a box read with "0" in front, a text that does not fit the mask)
    // is written back whole while the clerk has not typed into the box.
    Preenchimento* lugar() const;
    // The widget's value before normalisation (text for text kinds); a null QVariant for empty.
    virtual QVariant bruto() const = 0;
    // The widget's value converted for the database; throws Recusa when it does not convert.
    virtual QVariant converte(const QVariant& bruto) const { return bruto; }
    QString normalizado(const QString& texto) const;
    QString aparaAoCarregar(const QString& texto) const;

    QPointer<QWidget> widget_;
    QString coluna_;
    unsigned normalizacao_ = SemNormalizar;
    bool vazioNulo_ = true;
    bool soLeitura_ = false;
    bool soInclusao_ = false;
    bool mantemSeVazio_ = false;
    unsigned carga_ = AparaEspacos;
    bool comoMostra_ = false;
    bool qualquerValor_ = false;
    bool guardaBrancos_ = false;
    bool mascaraSoAoCarregar_ = false;
    bool brancosPassam_ = false;
    bool vazioSoAparado_ = false;
    bool focoFica_ = false;
    bool reescreveAoGravar_ = false;
    Reescrita quandoReescreve_ = Reescrita::antesDeConferir;
    bool zeroNaFrente_ = false;
    const Campo* carregaAntesDe_ = nullptr;
    std::optional<unsigned> unicoComo_;
    QList<QPointer<QWidget>> unicoNaoPara_;
    QString obrigatorio_;
    QList<std::function<QString(const QVariant&)>> testes_;
    QString mensagemUnico_;
    unsigned reescreve_ = SemNormalizar;
    QString rotulo_;
    mutable QPointer<Preenchimento> lugar_;

    friend class Vinculador;
};

// The fields of one form (or of one table a form writes). The form declares each field once, in its
// constructor, in the order its checks run:
//
//     campos.texto(txtCode, "PORT_CODE").obrigatorio("Codigo do Porto !").unico("Porto já Cadastrado !");
//     campos.texto(txtNome, "PORT_NOME");
//     campos.inteiro(txtMeta20, "DEPOT_META_OCUP_20");
//     campos.par(porto, "PORT_ID").obrigatorio("Por favor informe o Local !");
//
// and then loads (carrega), checks (confere), writes (valores) and clears (limpa) them all at once.
class Vinculador {
public:
    Vinculador() = default;
    Vinculador(const Vinculador&) = delete;
    Vinculador& operator=(const Vinculador&) = delete;

    // Text boxes: stored normalised (NormalizacaoPadrao unless told otherwise); an empty box stores ""
    // unless vazioNulo() is asked for.
    Campo& texto(QLineEdit* caixa, const QString& coluna);
    Campo& texto(QPlainTextEdit* caixa, const QString& coluna);
    // A masked box ("#####-###", records' notation): stored as shown, capitals, trimmed; null while it
    // shows only its placeholders.
    Campo& mascara(QLineEdit* caixa, const QString& coluna, const QString& mascara);
    // Number boxes: whole numbers, or decimals read in the workstation's number format (then
    // Brazilian, then plain); an empty box is null, or 0 with vazioNulo(false). Text that is not a
    // number stops the save with a clear message. No key filter is installed: a box that refuses keys
    // as they are typed gets its filter from the form (filtroNumerico, filtroSoNumeros).
    Campo& inteiro(QLineEdit* caixa, const QString& coluna);
    Campo& decimal(QLineEdit* caixa, const QString& coluna);
    // A date box; stored as a date.
    Campo& data(QDateEdit* caixa, const QString& coluna);
    // A check box and the two values it stores (marked, unmarked); it shows marked when the stored value
    // is the marked one.
    Campo& marca(QCheckBox* caixa, const QString& coluna, QVariant marcado, QVariant desmarcado);
    // A list of fixed items: stores the item's text (porTexto) or its item data. An editable list shows a
    // stored text that is not among its items as typed text, and stores what it shows.
    Campo& lista(QComboBox* combo, const QString& coluna, bool porTexto = true);
    // A code/name pair: stores the chosen row's id; loads by id.
    Campo& par(ParCodigoNome* par, const QString& coluna);
    // A label that shows a column (never written).
    Campo& rotulo(QLabel* rotulo, const QString& coluna);
    // A field whose conversions are the form's own: `mostra` shows a stored value, `valor` gives what
    // the save writes (nullopt: the column is not written), `limpa` empties it.
    Campo& proprio(QWidget* w, const QString& coluna, std::function<void(const QVariant&)> mostra,
                   std::function<std::optional<QVariant>()> valor, std::function<void()> limpa = {});

    const QList<Campo*> campos() const;
    Campo* campo(const QString& coluna) const;
    // The columns the load reads.
    QStringList colunas() const;
    // The columns a save over a stored row may write (a field kept when left empty included): what a
    // snapshot of the row compares.
    QStringList colunasEscritas() const;

    // Fills every field from a row (keys: upper-case column names; a column missing from the row leaves
    // its field as it is).
    void carrega(const QVariantMap& linha);
    void limpa();
    // Runs every field's checks in declaration order; the first failure shows its message (a warning
    // titled `titulo`), puts the focus on its field and returns false.
    bool confere(const QString& titulo) const;
    // The columns a save writes, normalising the boxes first. `inclusao`: a new row.
    QList<dados::Valor> valores(bool inclusao) const;
    // The first unique field whose value another row of the table holds (the row itself excluded), or
    // nullptr.
    const Campo* duplicado(db::Connection& c, const dados::Tabela& tabela, qint64 id) const;
    // Wires the focus-loss test of the unique fields ("já cadastrado"): it runs while `ativo` answers
    // true (a new row), on the program's connection.
    void verificaUnicos(const dados::Tabela& tabela, std::function<bool()> ativo, const QString& titulo);

private:
    Campo& adiciona(std::unique_ptr<Campo> c);
    std::vector<std::unique_ptr<Campo>> campos_;
};

// A number typed in a box: the workstation's number format first, then the Brazilian one, then the
// plain one ("12,5", "12.5" and "1.234,5" all read); nullopt when the text is not a number.
std::optional<double> leNumero(const QString& texto);
// The same for a box whose number is read with "0" put in front of its text: a sign before the digits
// makes it unreadable (nullopt), so a negative amount is never taken.
std::optional<double> leNumeroSemSinal(const QString& texto);

}  // namespace qv
