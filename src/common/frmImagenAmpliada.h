#pragma once

#include "common/VistaDocumento.h"

namespace qv {

// The document viewer "Visualizador de Imagens e Fotos", one for the whole program: made at its first
// use, reused by every opener while it is open (it then shows the new file).
//
//     frmImagenAmpliada::instancia()->navega(arquivos::caminhoLocal(row.caminho));
class frmImagenAmpliada : public JanelaDocumento {
    Q_OBJECT
public:
    static frmImagenAmpliada* instancia();
    // The viewer when it is open; nullptr otherwise.
    static frmImagenAmpliada* aberto();

private:
    frmImagenAmpliada();
};

}  // namespace qv
