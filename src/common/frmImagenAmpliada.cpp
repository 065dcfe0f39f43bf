/*
 * Keeps one viewer window behind a QPointer, which turns null when the window is destroyed, so the
 * next instancia() builds a new one instead of returning a dangling pointer.
 */
#include "common/frmImagenAmpliada.h"

#include <QPointer>

namespace qv {

namespace {
QPointer<frmImagenAmpliada>& unico()
{
    static QPointer<frmImagenAmpliada> p;
    return p;
}
}  // namespace

frmImagenAmpliada::frmImagenAmpliada()
    : JanelaDocumento(QStringLiteral("frmImagenAmpliada"), QStringLiteral("WebBrowser"))
{
}

frmImagenAmpliada* frmImagenAmpliada::instancia()
{
    if (!unico())
        unico() = new frmImagenAmpliada;
    return unico();
}

frmImagenAmpliada* frmImagenAmpliada::aberto()
{
    return unico();
}

}  // namespace qv
