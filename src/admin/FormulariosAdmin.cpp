/*
 * Pairs the name of each administration form with a captureless factory, so that code holding only
 * the name need not include the form's header.
 */
#include "admin/FormulariosAdmin.h"

#include "admin/frmAcessos.h"
#include "admin/frmAlterarSenha.h"
#include "admin/frmConf.h"
#include "admin/frmLogErros.h"
#include "admin/frmLogSistema.h"
#include "admin/frmUsuarios.h"
#include "shell/Formularios.h"

namespace qv {

void registraFormulariosAdmin()
{
    // Each call of a factory makes a new form and passes it no parent, handing back a raw pointer.
    registraFormulario(QStringLiteral("frmAlterarSenha"), [] { return new frmAlterarSenha; });
    registraFormulario(QStringLiteral("frmAcessos"), [] { return new frmAcessos; });
    registraFormulario(QStringLiteral("frmConf"), [] { return new frmConf; });
    registraFormulario(QStringLiteral("frmLogErros"), [] { return new frmLogErros; });
    registraFormulario(QStringLiteral("frmLogSistema"), [] { return new frmLogSistema; });
    registraFormulario(QStringLiteral("frmUsuarios"), [] { return new frmUsuarios; });
}

}  // namespace qv
