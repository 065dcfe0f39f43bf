/*
 * Pairs each repair screen's form name with a factory that builds it. Registering builds no
 * screen: a constructor runs only when its factory is called, and each call makes a new object.
 * The factories capture nothing, so whatever a screen needs from its opener has to be in place
 * before the call; the fuelling screen shows this, as its visit is read from the shared hand-over
 * at the moment it is opened.
 */
#include "repair/Reparo.h"

#include "repair/frmCancAprovacao.h"
#include "repair/frmCancelOficina.h"
#include "repair/frmEntSaiOfic.h"
#include "repair/frmEstTempoReal.h"
#include "repair/frmEstimativas.h"
#include "repair/frmExcEstima.h"
#include "repair/frmImpEstima.h"
#include "repair/frmImpEstimaLote.h"
#include "repair/frmItemEst.h"
#include "repair/frmLavadorUnit.h"
#include "repair/frmRegCheckList.h"
#include "repair/frmRegDieselGenSet.h"
#include "repair/frmZIRRegOleo.h"
#include "shell/Repasse.h"
#include "repair/frmSolicServico.h"
#include "repair/frmRelAutorLote.h"
#include "repair/frmReproEstimativa.h"
#include "repair/frmTrocaStatus.h"
#include "repair/frmTrocaStatusReefer.h"
#include "repair/frmVlrReefer.h"
#include "repair/frmEstimativasOk.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosReparo()
{
    // The string is the key and is independent of the class name: renaming the class does not
    // rename the key, and code that opens the screen by name needs the same spelling.
    registraFormulario(QStringLiteral("frmEstimativas"), [] { return new frmEstimativas; });
    registraFormulario(QStringLiteral("frmItemEst"), [] { return new frmItemEst; });
    registraFormulario(QStringLiteral("frmEntSaiOfic"), [] { return new frmEntSaiOfic; });
    registraFormulario(QStringLiteral("frmLavadorUnit"), [] { return new frmLavadorUnit; });
    registraFormulario(QStringLiteral("frmCancelOficina"), [] { return new frmCancelOficina; });
    registraFormulario(QStringLiteral("frmTrocaStatus"), [] { return new frmTrocaStatus; });
    registraFormulario(QStringLiteral("frmTrocaStatusReefer"), [] { return new frmTrocaStatusReefer; });
    registraFormulario(QStringLiteral("frmRegCheckList"), [] { return new frmRegCheckList; });
    registraFormulario(QStringLiteral("frmVlrReefer"), [] { return new frmVlrReefer; });
    registraFormulario(QStringLiteral("frmSolicServico"), [] { return new frmSolicServico; });
    registraFormulario(QStringLiteral("frmRegDieselGenSet"), [] { return new frmRegDieselGenSet; });
    // Opened from the fuelling list on the visit it hands over.
    registraFormulario(QStringLiteral("frmZIRRegOleo"), [] { return new frmZIRRegOleo(repasse().CrunSelecionado); });
    // These factories, like those above except the fuelling one, pass no argument, so the screen
    // starts from its constructor's defaults. The raw pointer is handed to the caller of the
    // factory; nothing here keeps or deletes it.
    registraFormulario(QStringLiteral("frmEstimativasOk"), [] { return new frmEstimativasOk; });
    registraFormulario(QStringLiteral("frmExcEstima"), [] { return new frmExcEstima; });
    registraFormulario(QStringLiteral("frmCancAprovacao"), [] { return new frmCancAprovacao; });
    registraFormulario(QStringLiteral("frmReproEstimativa"), [] { return new frmReproEstimativa; });
    registraFormulario(QStringLiteral("frmRelAutorLote"), [] { return new frmRelAutorLote; });
    registraFormulario(QStringLiteral("frmEstTempoReal"), [] { return new frmEstTempoReal; });
    registraFormulario(QStringLiteral("frmImpEstima"), [] { return new frmImpEstima; });
    registraFormulario(QStringLiteral("frmImpEstimaLote"), [] { return new frmImpEstimaLote; });
}

}  // namespace qv
