/*
 * Ties the names of the gate screens to small functions that create them, so that a screen can be
 * opened from its name alone. One call hands over the whole table in a single pass: receiving and
 * release forms first, then the inquiry and tracking screens, then maintenance. The lambdas
 * capture nothing, so they hold no state and need no connection or visit at registration. Most
 * entries construct the form directly, while the tracking details and maintenance corrections go
 * through a factory that may decline.
 */
#include "gate/FormulariosPortaria.h"

#include "gate/frmLibVenda.h"
#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmLibVzSubLeasing.h"
#include "gate/frmLibVzOnHireLocacao.h"
#include "gate/frmLibVzTransf.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/consulta/frmConsCntr.h"
#include "gate/consulta/frmSolicEnvioFotos.h"
#include "gate/consulta/frmTrackCntr.h"
#include "gate/consulta/frmTrackIN.h"
#include "gate/consulta/frmTrackOUT.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecDescVaziosLocacao.h"
#include "gate/frmRecTransVz.h"
#include "gate/frmRecVzExp.h"
#include "gate/frmRecVzOffHire.h"
#include "gate/frmRecVzOnHire.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "gate/manutencao/frmManutSaida.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosPortaria()
{
    // The text is the lookup key and the compiler does not check it against the class beside it.
    // Renaming a class therefore leaves the key working, while changing the key cuts off any menu
    // item or caller that still uses the old text.
    registraFormulario(QStringLiteral("frmRecDescVazios"), [] { return new frmRecDescVazios; });
    registraFormulario(QStringLiteral("frmRecTransVz"), [] { return new frmRecTransVz; });
    registraFormulario(QStringLiteral("frmRecVzExp"), [] { return new frmRecVzExp; });
    registraFormulario(QStringLiteral("frmLibVzEmb"), [] { return new frmLibVzEmb; });
    registraFormulario(QStringLiteral("frmLibVzEmbExpress"), [] { return new frmLibVzEmbExpress; });
    registraFormulario(QStringLiteral("frmLibVzTransf"), [] { return new frmLibVzTransf; });
    registraFormulario(QStringLiteral("frmRecDescImpNew"), [] { return new frmRecDescImpNew; });
    registraFormulario(QStringLiteral("frmLibVzExp"), [] { return new frmLibVzExp; });
    registraFormulario(QStringLiteral("frmLibVzExpInt"), [] { return new frmLibVzExpInt; });
    registraFormulario(QStringLiteral("frmRecVzOnHire"), [] { return new frmRecVzOnHire; });
    registraFormulario(QStringLiteral("frmRecVzOffHire"), [] { return new frmRecVzOffHire; });
    registraFormulario(QStringLiteral("frmRecDescVaziosLocacao"), [] { return new frmRecDescVaziosLocacao; });
    registraFormulario(QStringLiteral("frmLibVzOffHire"), [] { return new frmLibVzOffHire; });
    registraFormulario(QStringLiteral("frmLibVzOnHire"), [] { return new frmLibVzOnHire; });
    registraFormulario(QStringLiteral("frmLibVzSubLeasing"), [] { return new frmLibVzSubLeasing; });
    registraFormulario(QStringLiteral("frmLibVenda"), [] { return new frmLibVenda; });
    registraFormulario(QStringLiteral("frmLibVzOnHireLocacao"), [] { return new frmLibVzOnHireLocacao; });
    registraFormulario(QStringLiteral("frmConsCntr"), [] { return new frmConsCntr; });
    registraFormulario(QStringLiteral("frmSolicEnvioFotos"), [] { return new frmSolicEnvioFotos; });
    registraFormulario(QStringLiteral("frmTrackCntr"), [] { return new frmTrackCntr; });
    // A detail opens only on a visit read whole (the factory gives no form otherwise).
    registraFormulario(QStringLiteral("frmTrackIN"), [] { return frmTrackIN::cria(); });
    // Goes through cria() like the gate-in detail; replacing it with new would bypass whatever the
    // factory decides before giving a form.
    registraFormulario(QStringLiteral("frmTrackOUT"), [] { return frmTrackOUT::cria(); });
    // The key leaves out the manutencao namespace, so form names have to be unique across
    // namespaces. This form is constructed directly, unlike the two corrections after it.
    registraFormulario(QStringLiteral("frmManut"), [] { return new manutencao::frmManut; });
    // A correction opens only on a visit read whole (the factory gives no form otherwise).
    registraFormulario(QStringLiteral("frmManutEntrada"), [] { return manutencao::frmManutEntrada::cria(); });
    // Same arrangement as frmManutEntrada: the lambda passes on the factory's result unchanged.
    registraFormulario(QStringLiteral("frmManutSaida"), [] { return manutencao::frmManutSaida::cria(); });
}

}  // namespace qv
