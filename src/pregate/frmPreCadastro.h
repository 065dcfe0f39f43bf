#pragma once

#include "pregate/ListaPreCadastros.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

namespace qv::dados {
struct TotaisPreCadastros;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;

namespace qv {

class ComboNome;
class ModeloQuadro;
class ParCodigoNome;

// "Pre-Cadastro de Liberação ": the trucks pre-registered to take empties out that have not gone
// through the gate-out yet (every open release pre-registration, oldest first), with how long each has
// waited, a colour for the state the outside application records on the row, and under the list the
// totals per depot, line, container type and cargo, for export and for the other kinds. It refreshes
// itself every minute (the first tick only arms the timer), opens the edit form frmZIRPreCadastro to
// include or alter a pre-registration, and cancels the one on the current row.
//
// A refresh never starts while another is filling the list (the fill lets the user interface work
// between rows): a timer tick or a Consultar meanwhile is skipped.
class frmPreCadastro : public QWidget {
    Q_OBJECT
public:
    explicit frmPreCadastro(QWidget* pai = nullptr);
    ~frmPreCadastro() override;

    // Empties the list: the headings and one empty row, no current row.
    void Mostra_Caminhao();
    // Fills the list from the database with the filters on the screen (after Mostra_Caminhao).
    void Lista_Caminhao();
    // The full refresh (Mostra_Caminhao, Lista_Caminhao, the totals) that the load, Consultar, Atualizar,
    // the timer, the cancel and the edit form's save run. False, and nothing done, while a fill is
    // under way.
    bool atualiza();
    // What the edit form's save does after its refresh: the four totals and their labels by the save's
    // own rules (the list's depot, not its plate; dados::totaisDaGravacaoPreCadastro). They stand until
    // the list's next refresh.
    void mostraTotaisDaGravacao();
    // Whether the list is being filled.
    bool preenchendo() const { return preenchendo_; }

    // The moment the waiting times run to: the server's now unless a moment is given (tests fix it).
    void defineAgora(std::optional<QDateTime> agora) { agora_ = std::move(agora); }

    // The current row's pre-registration (what Alterar and Excluir act on); 0 when no listed row is
    // current.
    qint64 idAtual() const;
    QTableWidget* grade() const { return msfStatus; }

private:
    // The totals read with the list, with the depot and plate they were read for.
    struct TotaisDaLista;
    // Lista_Caminhao; with `lidos`, the totals its read gave too, when it gave them.
    void preencheLista(std::optional<TotaisDaLista>* lidos);
    // The totals of the depot and plate on the screen: `daLista`'s when they are still those, else read.
    void Grid_Totais(const TotaisDaLista* daLista = nullptr);
    void mostraTotais(const dados::TotaisPreCadastros& t);
    void consultar();
    void abreEdicao(bool alteracao);
    void excluir();
    void tick();
    void destaca(int linha);
    void verificaBooking();
    void habilitaBotoes(bool sim);
    int larguraColuna(int coluna) const;

    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLineEdit* txtPlaca = nullptr;
    QLineEdit* txtNBooking = nullptr;
    QLineEdit* txtCodTransp = nullptr;
    ComboNome* cboTransp = nullptr;
    QPushButton* cmdConsultar = nullptr;
    pregate::BotoesLista botoes_{};   // fraBotoes with cmdIncluir, cmdAlterar, cmdExcluir, cmdAtualiza, cmdSair
    QTimer* tmrPreReceb = nullptr;
    QTableWidget* msfStatus = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTableView* grdTotCntr = nullptr;
    QTableView* grdCargas = nullptr;
    QTableView* grdTotCntrTransf = nullptr;
    QTableView* grdCargasTransf = nullptr;
    QLabel* lblTotQtd = nullptr;
    QLabel* lblTotGeral1 = nullptr;
    QLabel* lblTotQtdTransp = nullptr;
    QLabel* lblTotGeral2 = nullptr;

    ParCodigoNome* deposito_ = nullptr;
    ParCodigoNome* transportadora_ = nullptr;
    ModeloQuadro* totCntr_ = nullptr;
    ModeloQuadro* totCargas_ = nullptr;
    ModeloQuadro* totCntrTransf_ = nullptr;
    ModeloQuadro* totCargasTransf_ = nullptr;

    int ticks_ = 0;          // the timer's counter: below 1 the next tick only arms it
    int destacada_ = -1;     // the row whose plate cell a click last highlighted; -1 none
    bool preenchendo_ = false;
    std::optional<QDateTime> agora_;
};

}  // namespace qv
