#pragma once

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// Shipping lines and lessors (ARMADOR) as their register keeps them: the row itself is written by the
// register's edit form through the common register shape; this module holds what the register needs
// besides, and what other areas read of a line.

// True when any row of ARMADOR, removed lines included, carries the code (compared as stored, in
// capitals). The code is not unique: the register only warns.
bool codigoArmadorExiste(db::Connection& c, const QString& codigo);
// The code of the line with that id; empty when there is none.
QString codigoDoArmador(db::Connection& c, qint64 armId);

// The active lines the report forms list, by id; only those marked for the internet when `soInternet`.
struct ArmadorDaLista {
    qint64 id = 0;
    QString codigo;
    QString nome;
};
QList<ArmadorDaLista> armadoresAtivos(db::Connection& c, bool soInternet);

// Holds the line's row until the caller's transaction ends, so that saves of the line's own tables
// that check the line's other rows first (overlapping bands, a service already priced) run one after
// the other on every engine. False when the line is not there.
bool travaArmador(db::Connection& c, qint64 armId);

// The line's credentials for its EIR query service, in the clear, for the program that calls it.
// The password and the token are kept encrypted (see platform/seguranca/Credenciais.h); one that does
// not open with the installation's key comes back empty and `ilegivel` says so.
struct CredenciaisEIR {
    QString endereco;   // ARM_END_API_EIR
    QString usuario;    // ARM_USUA_API_EIR
    QString senha;      // ARM_SENHA_API_EIR, decrypted
    QString token;      // ARM_TOKEN_API_EIR, decrypted
    QString url;        // ARM_URL_API_EIR
    bool ilegivel = false;
};
std::optional<CredenciaisEIR> credenciaisApiEIR(db::Connection& c, qint64 armId, const QByteArray& chave);
// The same for the line's general web service (ARM_END_API, ARM_USUA_API, ARM_SENHA_API): endereco,
// usuario and senha are filled.
std::optional<CredenciaisEIR> credenciaisApi(db::Connection& c, qint64 armId, const QByteArray& chave);

}  // namespace qv::dados
