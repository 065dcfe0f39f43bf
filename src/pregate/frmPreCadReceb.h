#pragma once

#include "pregate/ListaPreCadastros.h"
#include "pregate/dados/PreCadastrosRecebimento.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace qv {

class ComboNome;
class ModeloQuadro;
class ParCodigoNome;

// "Pre-Importação / Cadastro de Devolução": the pre-gate desk's list of the trucks expected back with a
// container (every open receipt pre-registration with its carrier, container type and shipping line),
// coloured by refusal, receipt authorisation, origin and client, with how long each has waited by the
// server's clock, and under it the totals per container type, per line and type, and in all. It
// refreshes itself every minute (the first tick only arms the timer), also while the edit window
// frmZIRPreCadReceb is open, opens that window to include or alter a pre-registration, and cancels the
// one on the current row.
//
// Every refresh decides the automatic receipt authorisation (AutorizacaoAutomaticaPreCad) of the listed
// rows that are not refused and whose survey status is set and is none of "WS", "WE" and "OK", all of
// them together (AutorizacoesAutomaticasPreCad: one read, and one transaction only when a decision
// changes a row, so a refresh with every decision in place waits on no other workstation's write); the
// row is coloured by what was read before the decision, so what it wrote shows from the next refresh on.
//
// The fill reads its rows first and draws them without handing the event loop a turn; a refresh never
// starts while another runs (a tick or a button arriving meanwhile, while a failure message is up for
// instance, passes without effect).
class frmPreCadReceb : public QWidget {
    Q_OBJECT
public:
    explicit frmPreCadReceb(QWidget* pai = nullptr);
    ~frmPreCadReceb() override;

    // The row colours, as the legend shows them.
    static const QColor kCorRecusa, kCorNovoViaApp, kCorClienteVip, kCorBloqueado, kCorAutorizado, kCorDestaque;
    // "Novo via Gate": the system colour of highlighted text.
    static QColor corNovoViaGate();

    // The moment the elapsed times and the automatic authorisations run at: the server's now unless a
    // moment is given (tests fix it).
    void defineAgora(std::optional<QDateTime> agora) { agora_ = std::move(agora); }

    // The full refresh of the load, Consultar, Atualizar, the timer and the cancel (Mostra_Caminhao,
    // Lista_Caminhao, Grid_Totais, PreCadastro_TotalGeral). False, and nothing done, while a refresh runs.
    // With `reabreTotais` false (the edit window's refresh after a change) the two totals grids are read
    // again under the filter they were last opened with; the list and the grand total take the screen's.
    bool atualiza(bool reabreTotais = true);
    // Whether a step of the last full refresh failed (each failure told as it came).
    bool atualizacaoFalhou() const { return falhou_; }
    // Whether a refresh or one of its steps is running.
    bool ocupado() const { return ocupado_; }

    // The current row's pre-registration (what Alterar and Excluir act on); 0 for the empty row or none.
    qint64 idAtual() const;
    QTableWidget* grade() const { return msfStatus; }
    // The filter on the screen, as the list and the totals read it.
    dados::FiltroPreCadReceb filtro() const;

public slots:
    // Clears the grid: the headings and one empty row.
    void Mostra_Caminhao();
    // Fills the grid from the database with the filters on the screen (after Mostra_Caminhao), deciding
    // each row's colour and the automatic authorisations.
    void Lista_Caminhao();
    // The totals per container type and per line and type, with the filters on the screen.
    void Grid_Totais();
    // The totals per container type only (grdTotCntr), read again under the filter they were last
    // opened with.
    void Grid_TotaisPorTipo();
    // "Total Geral a Receber = " and the count, with the filters on the screen.
    void PreCadastro_TotalGeral();

private:
    void mostra();
    // The fill; `limpa` when it follows the clearing (mostra) of a full refresh, which it then does
    // itself, only where it must. With `lidos`, the totals of the list's read are left there when the
    // fill completes and the read gave them.
    void lista(bool limpa, std::optional<dados::AbertosComTotais>* lidos = nullptr);
    // The totals steps: from `lidos` when given (the list's read under the same filter), else each
    // from its own statement.
    void totais(const dados::FiltroPreCadReceb& f, const dados::AbertosComTotais* lidos = nullptr);
    void totalGeral(const dados::AbertosComTotais* lidos = nullptr);
    void consultar();
    void atualizaPeloBotao();
    void abreEdicao(bool alteracao);
    void excluir();
    void tick();
    void destaca(int linha);
    void habilitaLista(bool sim);
    void habilitaTotais(bool sim);
    // The row's colour from the values read and the automatic authorisation's answer for it.
    QColor corDaLinha(const dados::PreCadRecebAberto& p, bool cobrado);

    QLineEdit* txtPlaca = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QCheckBox* chkColetor = nullptr;
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    pregate::BotoesLista botoes_{};   // fraBotoes with cmdIncluir, cmdAlterar, cmdExcluir, cmdAtualiza, cmdSair
    QTimer* tmrPreReceb = nullptr;
    QTableWidget* msfStatus = nullptr;
    QTableView* grdTotCntr = nullptr;
    QTableView* grdTotCntrCliente = nullptr;
    QLabel* lblTotal = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ModeloQuadro* totCntr_ = nullptr;
    ModeloQuadro* totCntrCliente_ = nullptr;

    int ticks_ = 0;          // the timer's counter: below 1 the next tick only arms it
    int marcada_ = -1;       // the row whose plate cell a click last marked; -1 none (kept across refreshes)
    bool ocupado_ = false;
    bool falhou_ = false;
    std::optional<QDateTime> agora_;
    dados::FiltroPreCadReceb filtroDosTotais_{};   // the filter the totals grids were last opened with
};

}  // namespace qv
