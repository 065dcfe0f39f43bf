#pragma once

// "Vistoria da Unidade Ok": the survey of a unit found without damage. The surveyor picks the visit,
// checks the unit's register data, names the surveyor and the survey moment and saves: a sound-unit
// estimate on the visit, the unit available ("OK"), the register data, the log row and the sound-survey
// stamp, in one transaction. A visit whose newest estimate is a damage estimate belongs to the estimate
// screen. For a "ROZ" unit the line's EIR data can be looked at beside it (cmdeEIR).

#include "common/dados/RetratoLinha.h"
#include "repair/FormVistoriaOk.h"
#include "repair/dados/VistoriaOk.h"

#include <optional>

class QCheckBox;

namespace qv {

class frmEstimativasOk : public FormVistoriaOk {
    Q_OBJECT
public:
    explicit frmEstimativasOk(QWidget* parent = nullptr);

    // The visit the load accepted; nullopt while none is loaded.
    const std::optional<dados::VisitaVistoriaOk>& visita() const { return visita_; }

    // Controls of this screen only, by their control names.
    QLabel *lblStatusReefer = nullptr, *rotStatusReefer = nullptr, *lblClienteSecund = nullptr;
    QCheckBox* chkCA = nullptr;
    ProcuraVisitaEstimativa* procuraVisita = nullptr;

private:
    bool carregada() const override { return visita_.has_value(); }
    QDateTime entrada() const override { return visita_ ? visita_->dataIn : QDateTime(); }
    void carrega() override;
    void novo() override;
    void gravar() override;

    std::optional<dados::VisitaVistoriaOk> visita_;
    // The unit's register row as the load showed it: the save writes its CSC, manufacture, payload,
    // material, tare and CA back, so another workstation's change since refuses it.
    dados::RetratoLinha retratoUnidade_{QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"),
                                        {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"),
                                         QStringLiteral("MATER_ID"), QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_CA")}};
};

}  // namespace qv
