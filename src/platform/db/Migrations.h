#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

namespace qv::db {

struct Migration {
    int versao = 0;
    QString nome;   // file name, e.g. "0001_administracao_cadastros.sql"
    QString sql;    // text with the engine tokens still in it
};

// The migrations built into the program (schema/NNNN_name.sql), in version order.
QList<Migration> migracoesEmbutidas();
// Reads NNNN_*.sql files from a folder, in version order (tools and tests).
QList<Migration> migracoesDaPasta(const QString& pasta);

// Highest version recorded in the database (0 for a database without the schema).
int versaoDoBanco(Connection& c);
// How many migrations of the list the database has not recorded.
int migracoesPendentes(Connection& c, const QList<Migration>& ms);
// Highest version of a list.
int ultimaVersao(const QList<Migration>& ms);

// Applies, in order, every migration the database has not recorded, each in its own transaction
// together with the row that records it. Returns how many were applied. Throws DbError, before applying
// any, when a migration not yet recorded is numbered below the database's current version.
int aplicaMigracoes(Connection& c, const QList<Migration>& ms);

// Splits a migration text into statements at ";" outside quotes and comments.
QStringList divideComandos(const QString& sql);

// PostgreSQL: moves every identity sequence past the highest key in its table (after rows inserted
// with explicit keys). Nothing to do on SQLite.
void sincronizaIdentidades(Connection& c);

}  // namespace qv::db
