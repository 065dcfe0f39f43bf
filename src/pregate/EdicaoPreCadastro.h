#pragma once

#include "common/ParCodigoNome.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <optional>

class QGridLayout;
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
// A value panel `nome` with its title at (linha, coluna) of the grid (the grid's widget holds it).
QLabel* painel(QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome, int vao = 1);
// Value panels in rows of `porLinha` from `linha` on, each with its title (columns 0, 2, 4...).
struct Painel {
    QLabel*& alvo;
    const char* nome;
    const char* titulo;   // UTF-8
};
void poePaineis(QGridLayout* g, int linha, int porLinha, std::initializer_list<Painel> paineis);
// A text box `nome` (at most `maximo` characters) with its title at (linha, coluna) of the grid.
QLineEdit* caixa(QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome, int maximo = 0,
                 int vao = 1);
// The name list of a code/name pair.
ComboNome* combo(QWidget* pai, const char* nome, const QString& acessivel);

// A code box with its title and, two columns right of the box's title, the pair's name list.
struct CaixaComLista {
    const char* caixa;   // the code box's control name
    int maximo;          // its maximum length
    const char* lista;   // the name list's control name
    QString acessivel;   // the name list's accessible name
    int vao;             // the columns the name list spans
};
void poePar(QGridLayout* g, int linha, int coluna, const QString& titulo, const CaixaComLista& definicao,
            QLineEdit*& caixa, ComboNome*& lista);

// The registers both windows pick from: active carriers, open terminals and every port, each list
// loaded only with text typed in it; active clients (`soComTexto` as for the others); depots: active
// and not completed (`soAbertos`), or every depot whose active mark is set at all, 0 included.
DefinicaoPar parTransportadora();
DefinicaoPar parTerminal();
DefinicaoPar parPorto();
DefinicaoPar parCliente(bool soComTexto);
DefinicaoPar parDeposito(bool soAbertos);

// Enables or disables both halves of a code/name pair.
void habilitaPar(ParCodigoNome* par, bool sim);
// The id of the pair's chosen row; nothing when none is chosen.
std::optional<qint64> idEscolhido(const ParCodigoNome* par);

// A value a row or a look-up may lack, shown only when there is one: a code looked up in its pair, a
// text into its box or panel.
void mostraSeHouver(ParCodigoNome* par, const std::optional<QString>& codigo);
void mostraSeHouver(QLineEdit* caixa, const std::optional<QString>& texto);
void mostraSeHouver(QLabel* painel, const std::optional<QString>& texto);

// Tells the refusal and puts the focus on `foco` (when given); false, so a check can return it.
bool recusa(const QString& mensagem, QWidget* foco = nullptr);

// The server's date and time (minutes) into the date and hour boxes.
void mostraDataHora(QLineEdit* data, QLineEdit* hora);
// A moment shown as date ("dd/MM/yyyy") and hour ("HH:mm") in two boxes or panels.
void mostraMomento(const QDateTime& momento, QLineEdit* data, QLineEdit* hora);
void mostraMomento(const QDateTime& momento, QLabel* data, QLabel* hora);
// The moment the date and hour boxes show (invalid when they show none).
QDateTime momento(const QLineEdit* data, const QLineEdit* hora);
// A masked date box left empty or with an impossible date: "Data Invalida !" and the focus back on it.
void confereData(QLineEdit* data);
// The moment a save writes from the date and hour boxes; a date or hour that is none (an impossible
// date, "99:99", an empty mask) is refused ("Data Invalida !" / "Hora Invalida !", the focus on its
// box) instead of being stored as null or midnight.
std::optional<QDateTime> momentoParaGravar(QLineEdit* data, QLineEdit* hora);
// A number box as a save reads it: the text with "0" in front, in the workstation's format or the
// Brazilian one ("2,25", "2.25", "1.000,5"); a blank box gives nothing (`valor` empty). Text that is no
// such number ("-5", letters) is refused ("Por favor informe um número válido em <rotulo> !", the focus
// on the box): false, never a silent 0.
bool numeroDaCaixa(QLineEdit* caixa, const QString& rotulo, std::optional<double>& valor);
// The appointment's time band into its panel ("-" for a band without a name) and the panel and its title shown.
void mostraFaixa(QLabel* titulo, QLabel* faixa, const QString& texto);

// A plate box: upper case, no apostrophes; a plate that is not valid is emptied and refused
// ("Placa Invalida !"). The plate as the box now shows it; nothing when refused.
std::optional<QString> conferePlaca(QLineEdit* placa);
// A box's text as the save writes it: trimmed, upper case, without apostrophes; a plate also without
// its dash.
QString maiusculas(const QLineEdit* caixa);
QString placaParaGravar(const QLineEdit* placa);

// A CPF as an appointment or a stored row gives it, without its punctuation (". - / , " and blanks).
QString cpfSemPontuacao(QString cpf);
// A CPF box whose number ValidaCPF refuses: `mensagem`, then whether to go on with the number as typed;
// No empties the box and gives it the focus back, and answers false.
bool aceitaCpf(QLineEdit* cpf, const QString& mensagem);
// The driver check's end, on the CPF in the box and under the hourglass. A blocked driver disables
// `gravar`, opens the blocked-driver notice and empties the box; the receipt window stops there
// (`procuraSeBloqueado` false), the release window still looks the emptied box up. A free driver enables
// `gravar`. Then the active driver of that CPF: its name, when it has one, into `nome`, its id back; no
// such driver: "CPF Não Cadastrado !" and the box emptied.
std::optional<qint64> procuraMotorista(QLineEdit* cpf, QLineEdit* nome, QWidget* gravar, bool procuraSeBloqueado);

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
