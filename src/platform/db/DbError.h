#pragma once

#include <QString>
#include <stdexcept>

namespace qv::db {

// What kind of refusal a database failure is, whatever the engine said it in.
enum class TipoErro {
    Outro,
    Unicidade,          // a unique key or index refused a repeated value
    ChaveEstrangeira,   // a row names another that does not exist, or a deleted row is still named
    NaoNulo,            // a required column left empty
    Verificacao,        // a CHECK constraint
    Serializacao,       // deadlock or serialisation failure: the whole transaction may be tried again
    Bloqueio,           // waited too long for a row or table another workstation holds
    Conexao,            // the connection to the server failed or was lost
};

// A failure of the database or of a step that works on it. Carries a number and a description, the
// two things the failure messages show ("<number><description>"), the engine's own code (PostgreSQL's
// SQLSTATE such as "23505", SQLite's extended result code such as "2067") and the kind of refusal.
class DbError : public std::runtime_error {
public:
    DbError(int numero, const QString& descricao, const QString& sql = {}, const QString& estado = {},
            TipoErro tipo = TipoErro::Outro, bool noCommit = false)
        : std::runtime_error(descricao.toStdString()),
          numero_(numero),
          descricao_(descricao),
          sql_(sql),
          estado_(estado),
          tipo_(tipo),
          noCommit_(noCommit)
    {
    }

    int numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }
    // The statement that failed, for the developer; never shown to the user.
    const QString& sql() const { return sql_; }
    // The engine's code: SQLSTATE on PostgreSQL, the extended result code on SQLite; empty when the
    // failure did not come from the engine.
    const QString& estado() const { return estado_; }
    TipoErro tipo() const { return tipo_; }
    // A failure that the same transaction, run again from its start, may not meet.
    bool repetivel() const { return tipo_ == TipoErro::Serializacao; }
    // The link was lost while the commit itself was on its way: the server may have committed or not,
    // and the workstation cannot know which.
    bool perdidaNoCommit() const { return noCommit_; }

private:
    int numero_;
    QString descricao_;
    QString sql_;
    QString estado_;
    TipoErro tipo_;
    bool noCommit_;
};

// The kind of a failure from the engine's code (SQLSTATE or SQLite extended code).
TipoErro tipoDoEstado(const QString& estado);

}  // namespace qv::db
