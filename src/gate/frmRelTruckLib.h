#pragma once

#include "gate/frmRelTruckComum.h"

namespace qv {

// The export truck picker ("Relação de Caminhões - Liberaração Exportação "): lists the open export
// pre-registrations ("EXP") of the export screen's plate, of every depot, and hands the one
// double-clicked back to that screen (frmRelTruckComum.h). A pick also sets ModoRelTruck to "S".
class frmRelTruckLib : public portaria::CaminhoesDaPlaca {
    Q_OBJECT
public:
    frmRelTruckLib(QWidget* abridor, const QString& placa, RecebeCaminhao aoEscolher);

    // Builds the picker for the export screen and shows it (see mostraSeletor).
    static frmRelTruckLib* abre(QWidget* abridor, const QString& placa, RecebeCaminhao aoEscolher);

protected:
    void antesDeEntregar() override;
};

}  // namespace qv
