#pragma once

#include "platform/db/Connection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

class QLineEdit;

namespace qv {

// A reference to a register row (depot, shipping line, ship, port, carrier, container type, ...) is
// entered as a pair: a short code box and a name combo. Typing a code and leaving the box looks the
// code up and shows the row's name; opening the combo's list fills it from the table, narrowed by what
// is typed in the combo; choosing a name writes its code into the box. Each combo item carries the
// row's id (item data, Qt::UserRole) and its code (kPapelCodigo), so the n-th item always knows its
// own code.
//
// Table and field names are the program's own text and must be plain identifiers (checked; a DbError
// otherwise). Conditions are program text too ("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null"); any value
// in them goes as a "?" with its value in `parametros`, never as text. Only the typed code and the
// typed combo text come from the user, and they are bound values.

inline constexpr int kPapelCodigo = Qt::UserRole + 1;

// The name combo of a pair: typed text, no completion, and a list that is refilled from the table each
// time it is opened (abrindoLista is emitted just before the list shows). Typing over the chosen name
// leaves no item chosen.
class ComboNome : public QComboBox {
    Q_OBJECT
public:
    explicit ComboNome(QWidget* pai = nullptr);
    void showPopup() override;
    // Read-only: the combo stays enabled and a tab stop, but neither keys, the wheel nor the list
    // change its entry.
    void defineSoLeitura(bool sim = true) { soLeitura_ = sim; }
    bool soLeitura() const { return soLeitura_; }
    // A list whose entry its code box chooses, on a screen that says so: while an entry is chosen, a
    // key (or a paste) whose text would leave the list showing a text that begins none of its entries
    // is refused, so keys meant for another box (a greyed one a click could not focus) never replace
    // the chosen name beside its code. Emptying the list, or typing with no entry chosen (the text the
    // list is narrowed by when it opens), is as in any name list.
    void recusaTextoSemEntrada(bool sim = true) { recusaSemEntrada_ = sim; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool textoRecusado(const QKeyEvent* e) const;

    bool soLeitura_ = false;
    bool recusaSemEntrada_ = false;

signals:
    void abrindoLista();
};

// Code lookup (the code box's focus loss). Nothing happens for an empty box. Apostrophes are removed
// from the box and the trimmed text is sought: with an id field, in `primeiroCampo`, and the item data
// is the id; without one, in `campoCodigo`, and the item data is `primeiroCampo` when that column is
// numeric. Screens call it either way with the same result: (code, name, code, id) or (id, name, code).
// Found: the combo holds that one row, its name trimmed and in capitals, selected, and the box the code
// as stored. Not found: "Código não cadastrado !" (warning, "Importante !"), and box and combo are
// emptied (with `avisa` false, without the message). Returns true when a row was found.
bool BuscaCodigoCombo(db::Connection& c, QLineEdit* caixa, QComboBox* combo, const QString& tabela,
                      const QString& primeiroCampo, const QString& campoNome, const QString& campoCodigo,
                      const QString& condicao = {}, const QString& campoId = {},
                      const QVariantList& parametros = {}, bool avisa = true);

// List fill (the combo's drop-down): the rows whose `campoFiltro` contains the combo's typed text
// (apostrophes removed, letter case ignored), or every row when nothing is typed, in the order of
// `campoOrdem` (default `campoExibe`), restricted by `condicao`. Rows with a null display field are left
// out; names keep their stored case. Item data is `campoItemData`; the item's code is `campoTag`, or
// the item data when no tag field is given. The typed text stays in the combo, nothing is selected.
void CarregaCombo(QComboBox* combo, db::Connection& c, const QString& tabela, const QString& campoExibe,
                  const QString& campoFiltro, const QString& campoItemData = {}, const QString& campoTag = {},
                  const QString& condicao = {}, const QString& campoOrdem = {},
                  const QVariantList& parametros = {});

// Code from the list (the combo's click): writes the selected item's code into the box; nothing when no
// item is selected.
void MostraCodigoCombo(QComboBox* combo, QLineEdit* caixa);

// What a pair reads: the table, its code, name and id columns, and the condition that hides retired
// rows (used by both the lookup and the list).
struct DefinicaoPar {
    QString tabela;          // "DEPOSITOS"
    QString campoCodigo;     // "DEPOT_CODE"
    QString campoNome;       // "DEPOT_NOME"
    QString campoId;         // "DEPOT_ID": the item data of the chosen row
    QString condicao;        // e.g. "DEPOT_ATIVO=1 and DEPOT_COMPLETED is null"; empty for none
    QVariantList parametros; // values of the "?" in condicao
    QString campoFiltro;     // field the typed combo text narrows; default campoNome
    QString campoOrdem;      // list order; default campoNome
    bool soComTexto = false; // opening the list with nothing typed in the combo loads nothing
    // With soComTexto: a combo text of blanks only counts as typed (the list is searched for the
    // blanks); by default such a text is nothing typed.
    bool brancosContamComoTexto = false;
    QString campoNomeDaBusca; // the name a typed code shows, when not campoNome (the list keeps campoNome)
    // The code box's own condition, when a typed code is looked up under a wider rule than the list
    // offers (a deactivated row the list hides but the code still names); its "?" take
    // parametrosDoCodigo. Unset: the box uses condicao and parametros.
    std::optional<QString> condicaoDoCodigo;
    QVariantList parametrosDoCodigo;
    // When set and answering false, leaving the code box looks nothing up and opening the list fills
    // nothing (the form's own checks say what is missing); mostraCodigo still looks up.
    std::function<bool()> podeBuscar;
    // Unset: leaving the code box looks nothing up, because the screen runs its own checks first and
    // looks the code up itself (mostraCodigo) only when they pass.
    bool buscaAoSair = true;
};

// Wires a code box and a name combo as one pair, on the program's connection (qv::banco()):
// the box's focus loss runs BuscaCodigoCombo, opening the combo runs CarregaCombo, choosing an item
// (click or arrow keys) runs MostraCodigoCombo. The pair belongs to the combo (deleted with it).
class ParCodigoNome : public QObject {
    Q_OBJECT
public:
    ParCodigoNome(QLineEdit* caixa, ComboNome* combo, DefinicaoPar definicao);

    // The chosen row's id (item data of the selected item); an invalid QVariant when none is chosen.
    QVariant id() const;
    bool temEscolha() const;
    // The chosen row's code; empty when none.
    QString codigo() const;
    // Puts a code into the box and looks it up, as a form's load does. Returns true when found.
    bool mostraCodigo(const QString& codigo);
    // Shows the row with that id (its code looked up as mostraCodigo does). Empties the pair when no row
    // has the id. Returns true when found.
    bool mostraId(const QVariant& id);
    // Shows the row with that id when the pair's list holds it (its condition met), without a message;
    // otherwise empties the pair, silently. Returns true when shown.
    bool mostraIdSeListado(const QVariant& id);
    // Empties box and combo.
    void limpa();
    // Screens whose list depends on another field change the condition as that field changes.
    void defineCondicao(const QString& condicao, const QVariantList& parametros = {});
    // The code box's own condition (DefinicaoPar::condicaoDoCodigo).
    void defineCondicaoDoCodigo(const QString& condicao, const QVariantList& parametros = {});
    // A screen whose pair shares another screen's definition but searches a combo text of blanks
    // (DefinicaoPar::brancosContamComoTexto).
    void brancosContamComoTexto(bool sim = true) { def_.brancosContamComoTexto = sim; }

    QLineEdit* caixa() const { return caixa_; }
    ComboNome* combo() const { return combo_; }
    const DefinicaoPar& definicao() const { return def_; }

signals:
    // A row became the chosen one (found by its code or picked from the list); the box holds its code.
    void escolhido();
    // The code box was left and its look-up ran (found, not found, or nothing typed).
    void caixaDeixada();

private:
    bool busca(bool avisa = true);
    QPointer<QLineEdit> caixa_;
    QPointer<ComboNome> combo_;
    DefinicaoPar def_;
};

}  // namespace qv
