#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Relatório do Quadro de Estoque do Dia": the units of one line that entered a depot on or before the
// reference date and are still in it, optionally of one size, by type; previewed or exported to a
// workbook with the same rows.
class frmRelEstoque : public QWidget {
    Q_OBJECT
public:
    explicit frmRelEstoque(QWidget* pai = nullptr);

    void visualizar();   // "&Visualizar"
    void limpa();        // "&Limpar"

private:
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QComboBox* cboTamanho = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QCheckBox* chkExcel = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParCodigoNome* armador_ = nullptr;
};

}  // namespace qv
