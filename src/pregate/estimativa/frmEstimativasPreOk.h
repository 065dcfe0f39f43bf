#pragma once

// "Pre-Cadastro Estimativa da Unidade Ok": the survey, at the pre-gate, of a unit that a receipt
// pre-registration announces and that was found sound. The save writes the pre-registration's
// sound-unit pre-estimate (revision 0, "N", numbered from the line's counter on its first save), the
// survey status "OK" with the cargo, the unit's register data and the log row, in one transaction. A
// pre-registration with damage lines or a damage pre-estimate belongs to the damage pre-estimate screen.
// For a "ROZ" unit the line's EIR data can be looked at beside it (cmdeEIR).

#include "pregate/dados/VistoriaPreOk.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;
class ProcuraVisitaEstimativa;

class frmEstimativasPreOk : public QWidget {
    Q_OBJECT
public:
    explicit frmEstimativasPreOk(QWidget* parent = nullptr);

    // The pre-registration the load accepted; nullopt while none is loaded.
    const std::optional<dados::PreCadastroVistoriaOk>& preCadastro() const { return pre_; }

    // Controls, by their control names.
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblPatio = nullptr, *lblAtividade = nullptr, *lblClientePrinc = nullptr,
           *lblStatusCntr = nullptr, *lblStatusNome = nullptr;
    QLineEdit *rozDtEst = nullptr, *rozHora = nullptr, *txtVistoriado = nullptr, *txtCodCarga = nullptr, *txtTara = nullptr,
              *txtCSC = nullptr, *txtMGW = nullptr, *rozDTManuf = nullptr, *txtMater = nullptr;
    ComboNome *cboVistoriado = nullptr, *cboCarga = nullptr, *cboMaterial = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdSair = nullptr, *cmdeEIR = nullptr;
    ProcuraVisitaEstimativa* procura = nullptr;
    ParCodigoNome *parVistoriado = nullptr, *parCarga = nullptr, *parMaterial = nullptr;

private:
    void carrega();
    void novo();
    void gravar();
    void conferirData(QWidget* novoFoco);
    void conferirHora(QWidget* novoFoco);
    void conferirFabricacao();
    void consultaEIR();
    QDate dataVistoria() const;
    std::optional<QTime> horaVistoria() const;

    std::optional<dados::PreCadastroVistoriaOk> pre_;
};

}  // namespace qv
