/*
 * Holds its own single window, separate from the other viewer's: instancia() creates it when the
 * QPointer is null, while aberto() only reports it and never creates one.
 */
#include "common/frmImagenAmpliadaPDF.h"

#include <QPointer>

namespace qv {

namespace {
QPointer<frmImagenAmpliadaPDF>& unico()
{
    static QPointer<frmImagenAmpliadaPDF> p;
    return p;
}
}  // namespace

frmImagenAmpliadaPDF::frmImagenAmpliadaPDF()
    : JanelaDocumento(QStringLiteral("frmImagenAmpliadaPDF"), QStringLiteral("WebBrowser1"))
{
}

frmImagenAmpliadaPDF* frmImagenAmpliadaPDF::instancia()
{
    if (!unico())
        unico() = new frmImagenAmpliadaPDF;
    return unico();
}

frmImagenAmpliadaPDF* frmImagenAmpliadaPDF::aberto()
{
    return unico();
}

}  // namespace qv
