#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

// The daily position of one line's units in the depot, or its rented units (status "LOCADO"), each in
// a simplified or a complete layout.
class frmRelPosicao : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelPosicao(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QComboBox* cboTpRelatorio = nullptr;
    QComboBox* cboTamanho = nullptr;
    QLineEdit* txtSolic = nullptr;
    ComboNome* cboSolic = nullptr;
    QCheckBox* chkServ = nullptr;
    QComboBox* cboStatus = nullptr;
    QLineEdit* txtEstadia = nullptr;
    QCheckBox* chkAvaPesada = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QComboBox* cboTestado = nullptr;
    QComboBox* cboOrderBy = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    void buscaSolicitacao();
    void carregaSolicitacoes();

    ParRelatorio cliente_, tipo_, cli_, deposito_, filial_;
};

}  // namespace qv
