#pragma once

#include "gate/frmRelTruckComum.h"

namespace qv {

// The truck picker of the gate-outs other than export ("Relação de Caminhões - Liberaração
// Transferencia Rodoviaria"): lists the open pre-registrations of the opener's plate and release kind
// ("TRA" road transfer, "VEN" sale, "OFF" off-hire, "EMB" empty shipment and its express variant,
// "ONH" on-hire, "SUL" sub-leasing, ...), of every depot, and hands the one double-clicked back to the
// screen that opened it (frmRelTruckComum.h). The kind names the caption only: whatever the kind, the
// picker serves its own opener.
class frmRelTruckLibTransf : public portaria::CaminhoesDaPlaca {
    Q_OBJECT
public:
    frmRelTruckLibTransf(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher);

    // Builds the picker for the opener and shows it (see mostraSeletor).
    static frmRelTruckLibTransf* abre(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher);

    // The caption the picker takes for a kind; the form's own caption for a kind without one.
    static QString tituloDoTipo(const QString& tipo);
};

}  // namespace qv
