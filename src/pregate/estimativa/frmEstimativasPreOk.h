#pragma once

// "Pre-Cadastro Estimativa da Unidade Ok": the survey, at the pre-gate, of a unit that a receipt
// pre-registration announces and that was found sound. The save writes the pre-registration's
// sound-unit pre-estimate (revision 0, "N", numbered from the line's counter on its first save), the
// survey status "OK" with the cargo, the unit's register data and the log row, in one transaction. A
// pre-registration with damage lines or a damage pre-estimate belongs to the damage pre-estimate screen.
// For a "ROZ" unit the line's EIR data can be looked at beside it (cmdeEIR).

#include "common/dados/RetratoLinha.h"
#include "pregate/dados/VistoriaPreOk.h"
#include "repair/FormVistoriaOk.h"

#include <optional>

namespace qv {

class frmEstimativasPreOk : public FormVistoriaOk {
    Q_OBJECT
public:
    explicit frmEstimativasPreOk(QWidget* parent = nullptr);

    // The pre-registration the load accepted; nullopt while none is loaded.
    const std::optional<dados::PreCadastroVistoriaOk>& preCadastro() const { return pre_; }

    ProcuraVisitaEstimativa* procura = nullptr;

private:
    bool carregada() const override { return pre_.has_value(); }
    QDateTime entrada() const override { return pre_ ? pre_->dataIn : QDateTime(); }
    void carrega() override;
    void novo() override;
    void gravar() override;

    std::optional<dados::PreCadastroVistoriaOk> pre_;
    // The unit's register row as the load showed it: the save writes its CSC, manufacture, payload,
    // material and tare back, so another workstation's change since refuses it.
    dados::RetratoLinha retratoUnidade_{QStringLiteral("CONTAINER"), QStringLiteral("CNTR_ID"),
                                        {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"),
                                         QStringLiteral("MATER_ID"), QStringLiteral("CNTR_TARA")}};
    // The pre-registration as the load showed it: the save writes the cargo it shows back (its status
    // the save checks itself).
    dados::RetratoLinha retratoPre_{QStringLiteral("PRECADRECEB"), QStringLiteral("PRECAD_ID"), {QStringLiteral("CARG_ID")}};
};

}  // namespace qv
