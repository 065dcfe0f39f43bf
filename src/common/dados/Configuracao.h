#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// The depots' configuration rows (CONFIGURACAO). Most readers take "the first row": the oldest, by
// CONF_ID, whatever the user's depot; only the photo and term folders are read for the user's depot.

// Company nickname and its complement of the first row.
struct NomeDaEmpresa {
    QString apelido;
    QString complemento;
};
std::optional<NomeDaEmpresa> nomeDaEmpresa(db::Connection& c);
// CONF_TAB_REP_OFF of the first row; nullopt when there is no row or the column is null.
std::optional<QString> tabelaReparoOffHire(db::Connection& c);

// The next interchange number of the gate documents: the first row's CONF_INTERCAMBIO moved on by one
// and returned, inside the caller's open transaction (the gate save that writes the visit), so that the
// row stays locked until that save commits or rolls back and two workstations never get the same
// number; a rolled-back save gives its number back. Throws std::logic_error when no transaction is
// open, and Recusa when the table has no row (nothing to number from).
int proximoIntercambio(db::Connection& c);
// The same, with writes of the save that answer nothing sent before it in the same round trip
// (Connection::execJuntos: tables of their own, not CONFIGURACAO nor CNTR_RUN).
int proximoIntercambio(db::Connection& c, const QList<db::Comando>& antes);

// Copies of a printed document, by copy kind: "REC" gate-in receipt, "LIB" gate-out receipt, "PRE-IMP"
// receipt pre-registration, "RES" refusal, "PRE-EXP-DRY" / "PRE-EXP-REF" loading-request tickets. A
// null column gives 1; an empty table or an unknown kind gives 0.
int QtdCopiasIntercambio(db::Connection& c, const QString& tipo);
// CONF_PRINT of the first row, trimmed and upper case: the device name of the roll printer the text
// documents go to; empty when none is set (the current printer stays).
QString impressoraBobina(db::Connection& c);
// CONF_TXT_INTERCAMBIO of the first row (printed on the external export gate-out receipt when not
// blank); empty when there is no row or it is null.
QString textoIntercambio(db::Connection& c);
// CONF_APELIDO of the first row, trimmed: the heading of the survey authorisation; nullopt when the
// table has no row.
std::optional<QString> apelidoEmpresa(db::Connection& c);
// CONF_APELIDO of the first row, trimmed, as a heading takes it: nullopt when the table has no row or
// the nickname is null; an empty nickname is an empty text.
std::optional<QString> apelidoGravado(db::Connection& c);
// The address lines of the prints (first row); empty texts when there is no row.
struct EnderecoEmpresa {
    QString endereco;   // CONF_ENDERECO
    QString telefones;  // CONF_TELEFONES
    QString cep;        // CONF_CEP (postcode, town and state)
    QString firma;      // CONF_FIRMA
    QString codigo;     // CONF_CODIGO
};
EnderecoEmpresa enderecoEmpresa(db::Connection& c);
// CONF_VL_DIESEL of the first row with two decimals; 0 when there is no row or it is null.
double valorDiesel(db::Connection& c);
// CONF_PATH / CONF_TERMO_LOCAL of the first row of the depot, trimmed; empty when the depot has no row
// or the column is null (other depots' rows never stand in).
QString PastaFotos(db::Connection& c, int depotId);
QString PastaTermos(db::Connection& c, int depotId);

}  // namespace qv::dados
