#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

class ComboComRequisito;
class ParDependente;

// The units in stock now at one depot for the chosen lines, narrowed by structure and machinery
// status, type, size, kind, cargo type and heavy damage.
class frmRelStatus : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelStatus(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    ListaArmadores* lstProcessos = nullptr;
    ComboNome* cboStatus = nullptr;
    ComboNome* cboStatusMaq = nullptr;
    QComboBox* cboTamanho = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QLineEdit* txtCodCarga = nullptr;
    ComboComRequisito* cboTipoCarga = nullptr;
    QCheckBox* chkAvaPesada = nullptr;
    QPushButton* cmdSelec = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void carregaStatus(ComboNome* combo, QChar tipo);
    QString codigoDoStatus(const ComboNome* combo, QChar tipo);

    ParRelatorio deposito_, tipo_;
    ParDependente* carga_ = nullptr;
};

}  // namespace qv
