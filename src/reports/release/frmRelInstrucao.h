/*
 * Form with a hand-wired pair for the instruction type, which two private methods keep filled,
 * beside the filters supplied by its base class.
 */
#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qv {

// The active or inactive instructions on one line's units still in one depot.
class frmRelInstrucao : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelInstrucao(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QLineEdit* txtTpInst = nullptr;
    // Each item carries the type's id as item data and its code under kPapelCodigo; refill it
    // through preencheComCodigo to keep both.
    ComboNome* cboTpInst = nullptr;
    QRadioButton* optativSim = nullptr;
    QRadioButton* optativNao = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    void buscaTipo();
    void carregaTipos();

    ParRelatorio cliente_, deposito_, tipo_;
};

}  // namespace qv
