#pragma once

#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace qv {

class ComboNome;
class ParCodigoNome;

// The errors the shipping lines' systems returned for the estimates sent to them, by recording period
// (whole minutes), line and depot, newest return first; the chosen entry's details, and its estimate
// opened through the form registry.
class frmLogErros : public QWidget {
    Q_OBJECT
public:
    explicit frmLogErros(QWidget* parent = nullptr);

    QTableView* grade() const { return grdLog; }
    // Opens the estimate screen on the chosen entry's container (when the program has that screen).
    void abreEstimativa();

private:
    void filtrar();
    void limpar();
    void mostraDetalhe();

    QDateTimeEdit* dtpDtInicial;
    QDateTimeEdit* dtpDtFinal;
    QLineEdit* txtCodArm;
    ComboNome* cboArm;
    QLineEdit* txtDepot;
    ComboNome* cboDepot;
    QPushButton* cmdFiltro;
    QPushButton* cmdData;
    QTableView* grdLog;
    QStandardItemModel* modelo_;
    QLabel* lblContainer;
    QLabel* lblDtRegistro;
    QLabel* lblDtRetorno;
    QPlainTextEdit* txtLog;
    QLabel* lblArmador;
    QLabel* lblDeposito;
    QPushButton* cmdLimpar;
    QPushButton* cmdSair;
    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* depot_ = nullptr;
};

}  // namespace qv
