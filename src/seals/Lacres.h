#pragma once

#include "platform/printing/DocumentoTexto.h"

#include <QString>

namespace qv {

// Registers the seal control forms (frmArmadorLacres, frmControleLacres) and the procedures that feed
// the seal reports.
void registraFormulariosLacres();

// What the loose-withdrawal receipt prints, as the withdrawal tab shows it.
struct DadosComprovanteLacres {
    QString empresa;
    QString depositoCodigo;
    QString depositoNome;
    QString data;        // "DD/MM/YYYY" as typed
    QString hora;        // "HH:NN" as typed
    QString armadorCodigo;
    QString armadorNome;
    QString referencia;
    QString letras;
    double inicial = 0;  // the numbers as typed, printed whole
    double final_ = 0;
    QString nome;
    QString empresaRetirador;
    QString observacao;
    QString usuario;     // the logged-in user's name, on the second signature
};

// One copy of the receipt: 31 lines of 48 columns in Courier New 8 pt.
impressao::DocumentoTexto comprovanteRetiradaLacres(const DadosComprovanteLacres& d);

}  // namespace qv
