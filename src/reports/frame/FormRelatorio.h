#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// The shape every report form shares: the period, the depot pair, the list of shipping lines and
// lessors, "Sel.Todos", "&Limpar", "&Sair", "&Visualizar" and "Gerar relatório para Excel". A report form
// derives from it, puts its own filters in areaFiltros(), says which report it runs and adds its
// clauses to the selection formula; the frame loads, clears, runs the report runner or exports.
class FormRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit FormRelatorio(QWidget* pai = nullptr);
    ~FormRelatorio() override;

    // The shipping-line ids selected, in list order, joined by "," ("3,17,25").
    QString linhasSelecionadas() const;

public slots:
    void visualizar();   // "&Visualizar"
    void selecionaTodos();  // "Sel.Todos"
    virtual void limpa();   // "&Limpar": dates today, own filters cleared, lines deselected, Excel unticked

protected:
    // Runs the load (call at the end of the derived form's constructor, once its own filters exist).
    void carrega();

    // What each form says.
    virtual QString nomeRelatorio() const = 0;    // the report file's name, "RelHandlingIN"
    virtual QString tituloJanela() const = 0;
    virtual QString mensagemSemLinha() const { return QStringLiteral("Por favor informe o cliente !"); }
    // The line clause, the field of the period clauses, the clauses before and after the depot's.
    virtual QString clausulaLinhas(const QString& ids) const;
    virtual QString campoPeriodo() const { return QStringLiteral("{CNTR_RUN.DATA_IN}"); }
    virtual QString clausulasAntesDoDeposito() const { return {}; }
    virtual QString clausulasDepoisDoDeposito() const { return {}; }
    // Load step 3: the form's own defaults.
    virtual void padroes() {}
    // Placement: the top sits this far above the centre of the main window's client area (0.85 as most
    // report forms; 1 centres exactly).
    virtual double fatorAltura() const { return 0.85; }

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
    QString clausulaData(const QString& operador, const QDate& d) const;

    ParCodigoNome* deposito_ = nullptr;
    QGroupBox* fraDados_ = nullptr;
    QGridLayout* filtros_ = nullptr;
};

}  // namespace qv
