/*
 * Opens the shared one-plate picker for kind "EXP" and records that a truck has been picked.
 */
#include "gate/frmRelTruckLib.h"

namespace qv {

frmRelTruckLib::frmRelTruckLib(QWidget* abridor, const QString& placa, RecebeCaminhao aoEscolher)
    : CaminhoesDaPlaca(abridor, placa, QStringLiteral("EXP"), std::move(aoEscolher), QStringLiteral("frmRelTruckLib"),
                       QStringLiteral("Relação de Caminhões - Liberaração Exportação "))
{
}

frmRelTruckLib* frmRelTruckLib::abre(QWidget* abridor, const QString& placa, RecebeCaminhao aoEscolher)
{
    auto* f = new frmRelTruckLib(abridor, placa, std::move(aoEscolher));
    portaria::mostraSeletor(f);
    return f;
}

void frmRelTruckLib::antesDeEntregar()
{
    // Set before the callback runs, so an frmRelTruck built from then on serves its opener.
    ModoRelTruck() = QStringLiteral("S");
}

}  // namespace qv
