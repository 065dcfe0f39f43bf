#pragma once

#include "platform/db/Connection.h"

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

// The program's one database connection (cntQUORVEL). Throws when none is open.
db::Connection& banco();
bool temBanco();
// Hands the connection to the program (start-up, tests); the previous one is closed.
void defineBanco(std::unique_ptr<db::Connection> c);
// Points the program at a connection owned elsewhere (tests); nullptr for none.
void usaBanco(db::Connection* c);

// The version text of the program: window titles and the check against the database.
inline const QString kVersaoSistema = QStringLiteral("Quorvel V1.0 - R04");
inline const QString kNomeBanco = QStringLiteral("ZORIDAVIZ");

}  // namespace qv
