#pragma once

// "Vistoria da Unidade Ok": the survey of a unit found without damage. The surveyor picks the visit,
// checks the unit's register data, names the surveyor and the survey moment and saves: a sound-unit
// estimate on the visit, the unit available ("OK"), the register data, the log row and the sound-survey
// stamp, in one transaction. A visit whose newest estimate is a damage estimate belongs to the estimate
// screen. For a "ROZ" unit the line's EIR data can be looked at beside it (cmdeEIR).

#include "repair/dados/VistoriaOk.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class BlocoUnidadeEstimativa;
class ComboNome;
class ParCodigoNome;
class ProcuraVisitaEstimativa;

class frmEstimativasOk : public QWidget {
    Q_OBJECT
public:
    explicit frmEstimativasOk(QWidget* parent = nullptr);

    // The visit the load accepted; nullopt while none is loaded.
    const std::optional<dados::VisitaVistoriaOk>& visita() const { return visita_; }

    // Controls, by their control names.
    QComboBox* cboContainer = nullptr;
    QLabel *lblISO = nullptr, *lblDtEntrada = nullptr, *lblStatusCntr = nullptr, *lblStatusNome = nullptr, *lblStatusReefer = nullptr,
           *rotStatusReefer = nullptr, *lblClientePrinc = nullptr, *lblClienteSecund = nullptr, *lblAtividade = nullptr,
           *lblPatio = nullptr;
    QLineEdit *txtCodCarga = nullptr, *rozDtEst = nullptr, *rozHora = nullptr, *txtVistoriado = nullptr, *rozDTManuf = nullptr,
              *txtMater = nullptr, *txtCSC = nullptr, *txtMGW = nullptr, *txtTara = nullptr;
    ComboNome *cboCarga = nullptr, *cboVistoriado = nullptr, *cboMaterial = nullptr;
    QCheckBox* chkCA = nullptr;
    QPushButton *cmdGravar = nullptr, *cmdNovo = nullptr, *cmdSair = nullptr, *cmdeEIR = nullptr;
    ProcuraVisitaEstimativa* procuraVisita = nullptr;
    ParCodigoNome *parCarga = nullptr, *parVistoriado = nullptr, *parMaterial = nullptr;

private:
    void carregaVisita();
    void novo();
    void gravar();
    void conferirData(QWidget* novoFoco);
    void conferirHora(QWidget* novoFoco);
    void consultaEIR();
    void defineDataHoraDoServidor();
    QDate dataVistoria() const;
    std::optional<QTime> horaVistoria() const;

    std::optional<dados::VisitaVistoriaOk> visita_;
};

}  // namespace qv
