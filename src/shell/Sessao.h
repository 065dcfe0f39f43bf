#pragma once

#include "common/Banco.h"

#include <QString>

namespace qv {

// Values set at start-up and at login and read by every screen, named as the records name them.
struct Sessao {
    // Start-up (configuration file)
    QString ServidorBD;
    QString UsuarioBD;
    QString SenhaBD;
    QString NomeBanco;
    QString ModoImpressao = QStringLiteral("M");
    QString ModoEstimativa = QStringLiteral("N");
    // "T": the text interchange receipts let the clerk pick the printer (or a PDF file) first. Set by the
    // tracking screens' reprint from their "Impressão Intercambio PDF" box and kept for the gate saves'
    // receipts after it, until a reprint with the box clear or the sale release sets it back to "F".
    QString EscolheImpressora;

    // Login state
    QString UsuarioLogin;
    QString UsuarioLoginBD;
    int UsuarioId = 0;
    QString UsuarioNome;
    bool UsuarioMaster = false;
    int AcessoId = 0;
    QString AcessoDescricao;
    int DepotId = 0;
    QString DepotCode;
    QString DepotNome;
    QString PortoDepot;
};

// The one login state of the program.
Sessao& sessao();


// The version text of the program: window titles and the check against the database.
inline const QString kVersaoSistema = QStringLiteral("Quorvel V1.0 - R04");
inline const QString kNomeBanco = QStringLiteral("ZORIDAVIZ");

}  // namespace qv
