#pragma once

// The pieces every ship schedule's chain of forms shares: the browse form opens the edit form, whose
// list of units opens the form of one unit. The unit form is modeless; its opener stays disabled while
// it is open and is refreshed by it after a save.

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}

namespace qv::plan {

// What a schedule's edit form offers the form of one of its units.
class EdicaoDeSchedule {
public:
    virtual ~EdicaoDeSchedule() = default;
    // The saved schedule's id (0 for one not saved yet).
    virtual qint64 scheduleId() const = 0;
    // The schedule's line (id and name) and its ship's name and voyage, as the edit form shows them.
    virtual QVariant armadorId() const = 0;
    virtual QString armadorNome() const = 0;
    virtual QString navioNome() const = 0;
    virtual QString viagem() const = 0;
    // The unit form alters the selected unit (the list's Alterar was the last button pressed).
    virtual bool alterandoUnidade() const = 0;
    // A cell of the list's selected unit, by column position; invalid when none is selected.
    virtual QVariant celulaUnidade(int coluna) const = 0;
    // A unit was saved: lists, counts and total read again, the list standing on the first unit whose
    // number begins with `numero` (empty: on its first row).
    virtual void unidadeGravada(const QString& numero) = 0;
};

// A window a schedule form opens over itself: the opener is disabled from the opening and given back,
// once, when this window closes or is destroyed.
class FormularioDaCadeia : public QWidget {
    Q_OBJECT
public:
    explicit FormularioDaCadeia(QWidget* abridor);
    ~FormularioDaCadeia() override;

    QWidget* abridor() const { return abridor_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void libera();
    QPointer<QWidget> abridor_;
};

// The name list of a code and name pair on a schedule form.
ComboNome* comboDaCadeia(QWidget* pai, const QString& nome, const QString& acessivel);
// A read-only panel of a schedule form (a value shown, not typed), at least `largura` wide.
QLabel* painelDaCadeia(QWidget* pai, const QString& nome, int largura);
// On a row of a schedule form's grid (its widget the controls' parent): a box, a panel, or a code box
// with its name list beside it, each with its label.
QLineEdit* poeCaixaNaCadeia(QGridLayout* grade, int linha, int coluna, const QString& rotulo, const QString& nome, int maximo);
QLabel* poePainelNaCadeia(QGridLayout* grade, int linha, int coluna, const QString& rotulo, const QString& nome, int largura);
void poeParNaCadeia(QGridLayout* grade, int linha, const QString& rotulo, QLineEdit*& caixa, const QString& nomeCaixa, int maximo,
                    ComboNome*& lista, const QString& nomeLista, const QString& acessivel);
// The port pair of a schedule form (the list loads nothing with nothing typed in it; `brancosContam`:
// a text of blanks counts as typed, where otherwise it is nothing typed).
ParCodigoNome* parDoPorto(QLineEdit* caixa, ComboNome* lista, bool brancosContam);
// A read-only list of a schedule form: whole rows, one at a time; a heading click sorts by that column.
QTableWidget* gradeDaCadeia(QWidget* pai, const QString& nome, const QStringList& titulos);
// Appends a row of texts to such a list.
void poeLinhaNaGrade(QTableWidget* t, const QStringList& celulas);

// Opens a form of the chain over its opener: a child window of the main window when the opener is one.
void abreNaCadeia(QWidget* formulario, QWidget* abridor, int topoTwips = 200);

}  // namespace qv::plan
