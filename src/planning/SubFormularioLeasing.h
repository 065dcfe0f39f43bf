#pragma once

#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "planning/dados/Bookings.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv::plan {

// A dialog a screen opens over itself (a type line, a unit, a reservation): the screen stays disabled
// while the dialog is open and is given back when the dialog closes or is destroyed, once. By default
// giving back enables the screen, makes it the active window again and returns the focus it had when
// the dialog opened; a screen that keeps its own account of its dialog passes its own way instead.
class SubFormulario : public QWidget {
    Q_OBJECT
public:
    ~SubFormulario() override;

protected:
    explicit SubFormulario(QWidget* abridor, std::function<void(QWidget*)> devolve = {});

    void closeEvent(QCloseEvent* e) override;
    // Disables the opener; false when it is gone.
    bool prendeAbridor();
    // Lays the dialog out at a fixed size: its field frame over the buttons Gravar (captioned
    // `textoGravar`) and Sair.
    void montaJanela(QWidget* quadro, const QString& textoGravar = QStringLiteral("&Relacionar"));

    QPointer<QWidget> abridor_;
    QPointer<QWidget> focoAntes_;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void libera();
    std::function<void(QWidget*)> devolve_;
};

// Gives a screen back when its dialog closes: the control it had the focus on (when it has one) takes
// it again, and the screen's window is made the active one.
void devolveFormulario(QWidget* formulario, QWidget* foco);

// A dialog a leasing document's screen opens over itself (a type line, a unit). The dialog takes what
// it needs of the screen when it opens.
class SubFormularioLeasing : public SubFormulario {
    Q_OBJECT
public:
    explicit SubFormularioLeasing(QWidget* abridor);

    // Shows the dialog over its screen, which it disables (`Presa`) or leaves usable (`Livre`: the
    // reservation's type dialog).
    enum class Tela { Presa, Livre };
    void abre(Tela tela = Tela::Presa);
};

// The container type of a type line's dialog (booking or leasing), typed as a code in `caixa` and shown
// by name in `combo`. Looks the typed code up and shows the type; an unknown code is refused with a
// warning under `titulo` and both boxes are emptied. The type's id, or nothing (also for an empty box).
// `quais` says whether retired types are known (the leasing reservation's dialog) or not (the booking's).
std::optional<qint64> buscaTipoDoEditor(QLineEdit* caixa, ComboNome* combo, const QString& titulo = kTituloPadrao,
                                        dados::TiposDoEditor quais = dados::TiposDoEditor::SoAtivos);
// Fills the drop-down with the types whose name starts with what is typed in it, keeping the text.
void listaTiposDoEditor(ComboNome* combo, dados::TiposDoEditor quais = dados::TiposDoEditor::SoAtivos);

// Pieces the leasing screens and the planning dialogs are built from.
namespace pecas {

// A read-only value shown in a sunken panel at least `largura` wide.
QLabel* rotuloValor(QWidget* pai, const QString& nome, int largura = 90);
// A drop-down of names with its control name and the accessible name that stands for its missing label.
ComboNome* novoCombo(QWidget* pai, const QString& nome, const QString& nomeAcessivel);
// A date box with a calendar, showing today.
QDateEdit* novaData(QWidget* pai, const QString& nome);
// A read-only grid, one row selected at a time, without row headers.
QTableWidget* novaTabela(QWidget* pai, const QString& nome);
// A grid's buttons, stacked from the top at the right of the row.
void poeColunaDeBotoes(QHBoxLayout* linha, std::initializer_list<QPushButton*> botoes);
// The code/name pair of a register of ARMADOR of one type ("L" lessors, "A" shipping lines).
DefinicaoPar parArmador(const QString& tipo);

// A stored quantity as shown: "0" for a null column.
QString quantidadeOuZero(const QVariant& v);

// Shows in `tempo` the reservation days (or the off-hire days) of the lessor typed in `caixa`, as
// "(n) DIAS"; an empty box or an unknown code leaves it as it is.
void mostraDiasDoLeasing(const QLineEdit* caixa, QLabel* tempo, bool offHire);

}  // namespace pecas

}  // namespace qv::plan
