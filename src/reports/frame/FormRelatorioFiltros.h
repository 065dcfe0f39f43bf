#pragma once

#include "common/ParCodigoNome.h"
#include "reports/frame/Filtros.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

namespace qv {

namespace report {
class ControleRelatorio;
}

// A code box and its name combo, wired as one pair (ParCodigoNome).
struct ParRelatorio {
    QLineEdit* caixa = nullptr;
    ComboNome* combo = nullptr;
    ParCodigoNome* par = nullptr;

    bool escolhido() const { return combo && combo->currentIndex() >= 0; }
    // The chosen row's id as a number (0 when none is chosen).
    qlonglong id() const { return escolhido() ? combo->currentData().toLongLong() : 0; }
    QString texto() const { return combo ? combo->currentText() : QString(); }
    void limpa() const
    {
        if (par)
            par->limpa();
    }
};

// The report forms that do not have the frame's fixed shape (period, depot, line list): a filter frame
// whose rows each form builds from pieces (code/name pairs, fixed lists, date or date-and-time pickers,
// check boxes, the line list), a frame of buttons, the Excel check box, and one run that resets the
// report runner, lets the form set it up, and previews or exports, with the failure box.
class FormRelatorioFiltros : public QWidget {
    Q_OBJECT
public:
    // Where a form opens in the main window's client area.
    enum class Posicao {
        Centro,          // centred both ways
        AcimaDoCentro,   // the frame's place: the top at 0.85 of the middle
        Topo,            // centred across, near the top
        TopoNaTela,      // centred across the display, near the top of the client area
    };

    FormRelatorioFiltros(const QString& nome, const QString& titulo, const QString& quadro, QWidget* pai = nullptr);

public slots:
    virtual void visualizar() = 0;
    virtual void limpa() = 0;

protected:
    // Pieces, each on the next row of the filter frame (the label is the buddy of its control).
    ParRelatorio par(const char* caixa, const char* combo, const QString& rotulo, DefinicaoPar definicao);
    // The depot pair (txtDepot / cboDepot) over DEPOSITOS; condicao empty for every depot.
    ParRelatorio parDeposito(const QString& condicao = QStringLiteral("DEPOT_ATIVO=1"));
    QComboBox* lista(const char* nome, const QString& rotulo, const QStringList& itens, bool editavel = false);
    QDateEdit* data(const char* nome, const QString& rotulo);
    QDateTimeEdit* dataHora(const char* nome, const QString& rotulo);
    QLineEdit* caixaTexto(const char* nome, const QString& rotulo);
    QCheckBox* marca(const char* nome, const QString& texto);
    // The line list in a frame of its own with that caption (the form fills it: ListaArmadores::carrega).
    ListaArmadores* armadores(const QString& quadro);
    // "Gerar relatório para Excel" (chkExcel): on the next row of the filter frame, or, with
    // `foraDoQuadro`, on its own between the filter frame and the buttons frame.
    QCheckBox* excel(bool foraDoQuadro = false);
    // A button of the buttons frame.
    QPushButton* botao(const char* nome, const QString& texto);
    // A row of its own: a label and one or two controls; or any widget across the frame.
    void linha(const QString& rotulo, QWidget* a, QWidget* b = nullptr);
    void linhaInteira(QWidget* w);
    QLabel* rotulo(const QString& texto, QWidget* controle);

    // Load: places the form in the main window's client area.
    void posiciona(Posicao p);
    // Fills the depot combo with its table's rows and chooses the user's depot (its code in the box);
    // no depot is chosen when the user's is not among them. A failure to read them is shown, and the
    // form stays open without a depot.
    void selecionaDepositoDoUsuario(const ParRelatorio& deposito);

    // The run. `monta` sets the report up on the reset runner (file, parameters, formulas, selection,
    // title) and may set tituloFalha and exportacao; then, with chkExcel ticked, the report goes to a
    // workbook (with the formula values of `exportacao` when set, else those of the preview), otherwise
    // to the preview window. The hourglass is shown throughout; a failure restores it and shows the
    // failure box titled tituloFalha.
    void roda(const std::function<void(report::ControleRelatorio&)>& monta);

    QString tituloFalha;
    std::optional<QList<std::pair<QString, QVariant>>> exportacao;
    QCheckBox* chkExcel = nullptr;

private:
    QVBoxLayout* principal_ = nullptr;
    QGridLayout* grade_ = nullptr;
    QHBoxLayout* botoes_ = nullptr;
    int linha_ = 0;
};

}  // namespace qv
