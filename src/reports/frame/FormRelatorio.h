#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <utility>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

namespace report {
class ControleRelatorio;
}

class ComboNome;
class ParCodigoNome;

// The shape every report form shares: the period, the depot pair, the list of shipping lines and
// lessors, "Sel.Todos", "&Limpar", "&Sair", "&Visualizar" and "Gerar relatório para Excel". A report form
// derives from it, puts its own filters in areaFiltros(), says which report it runs and adds its
// clauses to the selection formula; the frame loads, clears, runs the report runner or exports.
//
// The selection formula is fixed text that names parameter fields; the values of the controls go to
// the runner typed (defineParametro), never into the text. The frame's own clauses:
//   clausulaLinhas()          " {CNTR_RUN.ARM_ID} in {?Linhas} "   Linhas: QVariantList of line ids
//   period                    " AND <campoPeriodo()> >= {?DataInicial} AND <campoPeriodo()> <= {?DataFinal}"
//                             (QDate: a day on a date-and-time field stands for the whole day)
//   depot, when one is chosen " AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}"   IdDeposito: the depot's id
// and the formulas {@Empresa}, {@DtInicial}, {@DtFinal} ("dd/MM/yyyy") and {@Deposito} (the name).
class FormRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit FormRelatorio(QWidget* pai = nullptr);
    ~FormRelatorio() override;

    // The shipping-line ids selected, in list order, joined by "," ("3,17,25").
    QString linhasSelecionadas() const;
    // The same ids as numbers, for the {?Linhas} parameter.
    QVariantList idsLinhasSelecionadas() const;

public slots:
    virtual void visualizar();   // "&Visualizar"
    void selecionaTodos();  // "Sel.Todos"
    virtual void limpa();   // "&Limpar": dates today, own filters cleared, lines deselected, Excel unticked

protected:
    // Runs the load (call at the end of the derived form's constructor, once its own filters exist).
    void carrega();

    // What each form says.
    virtual QString nomeRelatorio() const = 0;    // the report file's name, "RelHandlingIN"
    virtual QString tituloJanela() const = 0;
    virtual QString mensagemSemLinha() const { return QStringLiteral("Por favor informe o cliente !"); }
    // The checks before a run, in the form's order, each with its message; the frame's: a line chosen.
    virtual bool confere();
    // The line clause (it names {?Linhas}), the field of the period clauses, the clauses before and
    // after the depot's. A clause that needs a value of the form names a parameter field ({?Tamanho})
    // and sets its value on the runner: r.defineParametro("Tamanho", 40).
    virtual QString clausulaLinhas() const;
    // An empty field: no period clause (and no period parameters).
    virtual QString campoPeriodo() const { return QStringLiteral("{CNTR_RUN.DATA_IN}"); }
    virtual QString campoDeposito() const { return QStringLiteral("{CNTR_RUN.DEPOT_ID}"); }
    virtual QString clausulasAntesDoDeposito(report::ControleRelatorio& r) const;
    virtual QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const;
    // Load step 3: the form's own defaults.
    virtual void padroes() {}
    // Placement: the top sits this far above the centre of the main window's client area (0.85 as most
    // report forms; 1 centres exactly).
    virtual double fatorAltura() const { return 0.85; }

    // The workbook's formula values when "Gerar relatório para Excel" is ticked; none: the preview's.
    virtual std::optional<QList<std::pair<QString, QVariant>>> valoresExcel(const QString& empresa) const
    {
        Q_UNUSED(empresa);
        return std::nullopt;
    }
    // Whether a chosen depot's name goes to the report as the formula "Deposito".
    virtual bool formulaDeposito() const { return true; }

    // Options of the frame's shape, for the forms that want them (call in the constructor): the Excel
    // box on its own between the "Dados do Relatório" frame and the buttons; the line list's caption.
    void excelForaDoQuadro();
    void tituloArmadores(const QString& titulo);

    // Where a form puts its own filters (inside the "Dados do Relatório" frame).
    QGridLayout* areaFiltros() const { return filtros_; }
    // A label that is the buddy of its control, for the form's own filters.
    QLabel* rotulo(const QString& texto, QWidget* controle);

    ParCodigoNome* parDeposito() const { return deposito_; }
    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QListWidget* lstProcessos = nullptr;
    QCheckBox* chkExcel = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;
    QPushButton* cmdVisualizar = nullptr;

private:
    void CarregaArmadores();
    void DesmarcaArmadores();

    ParCodigoNome* deposito_ = nullptr;
    QGroupBox* fraDados_ = nullptr;
    QGroupBox* fraArmadores_ = nullptr;
    QGridLayout* filtros_ = nullptr;
};

}  // namespace qv
