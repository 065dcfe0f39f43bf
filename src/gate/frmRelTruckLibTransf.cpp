/*
 * Opens the shared one-plate picker for a kind the caller names; the kind goes to the base class
 * for the queries and here only selects the window title.
 */
#include "gate/frmRelTruckLibTransf.h"

namespace qv {

// Called while the base class's arguments are still being built, so it must depend on nothing but
// its parameter.
QString frmRelTruckLibTransf::tituloDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("TRA"))
        return QStringLiteral("Relação de Caminhões - Liberação Transferencia Rodoviaria ");
    if (tipo == QLatin1String("VEN"))
        return QStringLiteral("Relação de Caminhões - Liberação Venda ");
    if (tipo == QLatin1String("OFF"))
        return QStringLiteral("Relação de Caminhões - Liberação OffHire ");
    if (tipo == QLatin1String("EMB"))
        return QStringLiteral("Relação de Caminhões - Liberação Embarque de Vazios ");
    // Any other kind still opens a picker, under this title and with the kind passed on unchanged.
    return QStringLiteral("Relação de Caminhões - Liberaração Transferencia Rodoviaria");
}

frmRelTruckLibTransf::frmRelTruckLibTransf(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher)
    : CaminhoesDaPlaca(abridor, placa, tipo, std::move(aoEscolher), QStringLiteral("frmRelTruckLibTransf"), tituloDoTipo(tipo))
{
}

frmRelTruckLibTransf* frmRelTruckLibTransf::abre(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher)
{
    auto* f = new frmRelTruckLibTransf(abridor, placa, tipo, std::move(aoEscolher));
    portaria::mostraSeletor(f);
    return f;
}

}  // namespace qv
