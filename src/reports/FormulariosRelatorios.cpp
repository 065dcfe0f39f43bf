/*
 * Ties the name of each report form to a function that creates it, so that the shell can open a
 * form by name without knowing its class. registraFormulariosRelatorios makes all the entries in
 * one pass and then has the report procedures registered too. It has to run before the first of
 * these names is looked up. The form headers are included in full because new needs the complete
 * class; a forward declaration would not compile here.
 */
#include "reports/FormulariosRelatorios.h"

#include "reports/dados/Procedimentos.h"
#include "reports/movement/frmRelCliente.h"
#include "reports/movement/frmRelEmbDesc.h"
#include "reports/movement/frmRelEntradaSaidaGeral.h"
#include "reports/movement/frmRelHandling.h"
#include "reports/release/frmRelStatus.h"
#include "reports/release/frmRelArmazenagem.h"
#include "reports/release/frmRelPosicao.h"
#include "reports/release/frmRelLibExp.h"
#include "reports/release/frmRelTraLibExport.h"
#include "reports/release/frmRelLibExportGenSet.h"
#include "reports/release/frmRelTotBooking.h"
#include "reports/release/frmRelSegre.h"
#include "reports/release/frmRelLibExpPrecad.h"
#include "reports/release/frmRelTabela.h"
#include "reports/release/frmRelInstrucao.h"
#include "reports/repair/frmRelReparados.h"
#include "reports/repair/frmRelVistoria.h"
#include "reports/stock/frmRelEstoque.h"
#include "reports/stock/frmRelInvent_Sigla.h"
#include "reports/stock/frmRelInvent_Testado.h"
#include "reports/stock/frmRelInventario.h"
#include "reports/stock/frmStatus.h"
#include "reports/stock/frmStatusTipo.h"
#include "reports/movement/frmRelNavioVg.h"
#include "reports/movement/frmRelTelex.h"
#include "reports/movement/frmRelTpEntGeral.h"
#include "reports/movement/frmRelTpEntGeralLocacao.h"
#include "reports/movement/frmRelTpEntrada.h"
#include "reports/movement/frmRelTranRod.h"
#include "reports/movement/frmRelTransportadora.h"
#include "reports/planilhas/frmEstimativaExcel.h"
#include "reports/planilhas/frmPlaMovDiaria.h"
#include "reports/planilhas/frmPlanContReparos.h"
#include "reports/stock2/frmQuadro.h"
#include "reports/stock2/frmRelAnaProd.h"
#include "reports/stock2/frmRelEstoqueDias.h"
#include "reports/stock2/frmRelTercPessoal.h"
#include "reports/stock2/frmRelmr3.h"
#include "shell/Formularios.h"

namespace qv {

// Registering builds no form: each lambda runs only when its form is asked for, and every call
// gives a new object. The lambdas capture nothing, so they depend on no state from this moment and
// can be kept as long as the program runs. A new report form needs its header above and one entry
// here, under a name not yet in the list.
void registraFormulariosRelatorios()
{
    // The string is the key and the compiler does not check it, while a wrong class name would
    // fail to build. Each key here is spelled exactly like its class, so a class that is renamed
    // needs its string changed by hand, together with whatever looks it up. The form is created
    // without a parent, so whoever calls the function has to take charge of it.
    registraFormulario(QStringLiteral("frmRelHandlingIN"), [] { return new frmRelHandlingIN; });
    registraFormulario(QStringLiteral("frmRelHandlingOUT"), [] { return new frmRelHandlingOUT; });
    // frmStatus and frmRelStatus, further down, are different forms from different headers; the
    // keys differ only by "Rel".
    registraFormulario(QStringLiteral("frmStatus"), [] { return new frmStatus; });
    registraFormulario(QStringLiteral("frmStatusTipo"), [] { return new frmStatusTipo; });
    registraFormulario(QStringLiteral("frmRelInventario"), [] { return new frmRelInventario; });
    registraFormulario(QStringLiteral("frmRelInvent_Sigla"), [] { return new frmRelInvent_Sigla; });
    registraFormulario(QStringLiteral("frmRelInvent_Testado"), [] { return new frmRelInvent_Testado; });
    registraFormulario(QStringLiteral("frmRelEstoque"), [] { return new frmRelEstoque; });
    registraFormulario(QStringLiteral("frmRelEntradaSaidaGeral"), [] { return new frmRelEntradaSaidaGeral; });
    registraFormulario(QStringLiteral("frmRelNavioVg"), [] { return new frmRelNavioVg; });
    registraFormulario(QStringLiteral("frmRelTpEntrada"), [] { return new frmRelTpEntrada; });
    registraFormulario(QStringLiteral("frmRelTranRod"), [] { return new frmRelTranRod; });
    registraFormulario(QStringLiteral("frmRelEmbDesc"), [] { return new frmRelEmbDesc; });
    // Three keys begin alike, frmRelTpEntrada, frmRelTpEntGeral and frmRelTpEntGeralLocacao, and
    // each opens its own class, so the whole name has to match.
    registraFormulario(QStringLiteral("frmRelTpEntGeral"), [] { return new frmRelTpEntGeral; });
    registraFormulario(QStringLiteral("frmRelCliente"), [] { return new frmRelCliente; });
    registraFormulario(QStringLiteral("frmRelTransportadora"), [] { return new frmRelTransportadora; });
    registraFormulario(QStringLiteral("frmRelTelex"), [] { return new frmRelTelex; });
    registraFormulario(QStringLiteral("frmRelTpEntGeralLocacao"), [] { return new frmRelTpEntGeralLocacao; });
    registraFormulario(QStringLiteral("frmQuadro"), [] { return new frmQuadro; });
    registraFormulario(QStringLiteral("frmRelAnaProd"), [] { return new frmRelAnaProd; });
    registraFormulario(QStringLiteral("frmRelTercPessoal"), [] { return new frmRelTercPessoal; });
    registraFormulario(QStringLiteral("frmRelmr3"), [] { return new frmRelmr3; });
    // Neither this form nor frmRelEst has an include named after it, so look for the class and not
    // for a file name.
    registraFormulario(QStringLiteral("frmRelLibEst"), [] { return new frmRelLibEst; });
    registraFormulario(QStringLiteral("frmRelEst"), [] { return new frmRelEst; });
    registraFormulario(QStringLiteral("frmPlaMovDiaria"), [] { return new frmPlaMovDiaria; });
    registraFormulario(QStringLiteral("frmEstimativaExcel"), [] { return new frmEstimativaExcel; });
    registraFormulario(QStringLiteral("frmPlanContReparos"), [] { return new frmPlanContReparos; });
    registraFormulario(QStringLiteral("frmRelStatus"), [] { return new frmRelStatus; });
    registraFormulario(QStringLiteral("frmRelArmazenagem"), [] { return new frmRelArmazenagem; });
    registraFormulario(QStringLiteral("frmRelPosicao"), [] { return new frmRelPosicao; });
    registraFormulario(QStringLiteral("frmRelLibExp"), [] { return new frmRelLibExp; });
    registraFormulario(QStringLiteral("frmRelTraLibExport"), [] { return new frmRelTraLibExport; });
    registraFormulario(QStringLiteral("frmRelLibExportGenSet"), [] { return new frmRelLibExportGenSet; });
    registraFormulario(QStringLiteral("frmRelTotBooking"), [] { return new frmRelTotBooking; });
    registraFormulario(QStringLiteral("frmRelSegre"), [] { return new frmRelSegre; });
    registraFormulario(QStringLiteral("frmRelLibExpPrecad"), [] { return new frmRelLibExpPrecad; });
    registraFormulario(QStringLiteral("frmRelTabela"), [] { return new frmRelTabela; });
    registraFormulario(QStringLiteral("frmRelInstrucao"), [] { return new frmRelInstrucao; });
    // From here to frmRelAbast no form has a header of its own name in the list above. Removing an
    // include that seems unused, because its name appears in no entry, can therefore break these
    // lines.
    registraFormulario(QStringLiteral("frmRelAvariados"), [] { return new frmRelAvariados; });
    registraFormulario(QStringLiteral("frmRelContRep"), [] { return new frmRelContRep; });
    registraFormulario(QStringLiteral("frmRelVist"), [] { return new frmRelVist; });
    registraFormulario(QStringLiteral("frmRelNaioViagemDescRepar"), [] { return new frmRelNaioViagemDescRepar; });
    registraFormulario(QStringLiteral("frmRelLavador"), [] { return new frmRelLavador; });
    registraFormulario(QStringLiteral("frmRelOficinas"), [] { return new frmRelOficinas; });
    registraFormulario(QStringLiteral("frmRelContRepAna"), [] { return new frmRelContRepAna; });
    registraFormulario(QStringLiteral("frmRelPTI"), [] { return new frmRelPTI; });
    registraFormulario(QStringLiteral("frmRelAbast"), [] { return new frmRelAbast; });
    // The procedures have their own registration function, called here so that one call covers
    // both forms and procedures.
    registraProcedimentosRelatorios();
}

}  // namespace qv
