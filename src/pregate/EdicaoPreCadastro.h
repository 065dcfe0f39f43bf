#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;

// What the two pre-registration edit windows (release and receipt) build and check the same way.
namespace pregate {

// A value the window shows and the user does not type: a sunken panel.
QLabel* rotulo(QWidget* pai, const char* nome);
// The name list of a code/name pair.
ComboNome* combo(QWidget* pai, const char* nome, const QString& acessivel);
// Enables or disables both halves of a code/name pair.
void habilitaPar(ParCodigoNome* par, bool sim);

// Tells the refusal and puts the focus on `foco` (when given); false, so a check can return it.
bool recusa(const QString& mensagem, QWidget* foco = nullptr);

// The server's date and time (minutes) into the date and hour boxes.
void mostraDataHora(QLineEdit* data, QLineEdit* hora);
// A masked date box left empty or with an impossible date: "Data Invalida !" and the focus back on it.
void confereData(QLineEdit* data);
// A plate box: upper case, no apostrophes; a plate that is not valid is emptied and refused
// ("Placa Invalida !"). The plate as the box now shows it; nothing when refused.
std::optional<QString> conferePlaca(QLineEdit* placa);

// The open list an edit window belongs to waits, disabled, while the window is open; whatever closes
// the window (or its end) gives it back at once, without a refresh.
class ListaEmEspera {
public:
    ListaEmEspera() = default;
    ~ListaEmEspera() { devolve(); }
    ListaEmEspera(const ListaEmEspera&) = delete;
    ListaEmEspera& operator=(const ListaEmEspera&) = delete;

    // Finds the list form `nome` open in the main window and disables it; with `eAtualizar` its
    // Atualizar button too.
    void suspende(const QString& nome, bool eAtualizar);
    // Enables the list again (and its Atualizar button, when it was disabled here).
    void devolve();
    // The list, while it is open.
    QWidget* lista() const { return lista_.data(); }

private:
    QPointer<QWidget> lista_;
    bool atualizar_ = false;
};

}  // namespace pregate
}  // namespace qv
