#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace qv {

// The movements of the rental business (rental returns and rentals) of the chosen lines in a period
// given to the minute, in an operational and a financial layout.
class frmRelTpEntGeralLocacao : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTpEntGeralLocacao(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboTipoRel = nullptr;
    QComboBox* cbomov = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    QComboBox* cboCliente = nullptr;
    QComboBox* cboTamanho = nullptr;
    QDateTimeEdit* dtpEnt01 = nullptr;
    QDateTimeEdit* dtpEnt02 = nullptr;
    ListaArmadores* lstProcessos = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CarregaClientes();
    void procuraPorNome();
    void procuraPorCodigo();
    void escolheCliente(int indice);

    ParRelatorio deposito_, tipo_;
};

}  // namespace qv
