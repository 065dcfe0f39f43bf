#pragma once

#include "platform/db/Connection.h"
#include "support/PromptRecorder.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv::db {
inline void PrintTo(Engine e, std::ostream* os) { *os << (e == Engine::SQLite ? "SQLite" : "PostgreSQL"); }
}  // namespace qv::db

namespace qv::test {

// Connection text of the PostgreSQL server the tests may use (QUORVEL_TEST_PG, libpq form:
// "host=... port=... dbname=... user=... password=..."); empty when none.
QString servidorDeTeste();

// A fresh database with the whole schema (and the fixed rows), of its own: a temporary SQLite file, or
// a database of its own on the test PostgreSQL server, dropped at the end.
class BancoDeTeste {
public:
    // nullptr when the engine is not available here (PostgreSQL without QUORVEL_TEST_PG).
    static std::unique_ptr<BancoDeTeste> cria(db::Engine engine, bool comEsquema = true);
    ~BancoDeTeste();

    // Another connection to the same database (a second workstation).
    std::unique_ptr<db::Connection> outraConexao() const;
    const db::ConnectionSettings& parametros() const { return parametros_; }

    // This database's own connection.
    db::Connection& conexao() const { return *conexao_; }

private:
    BancoDeTeste() = default;
    db::ConnectionSettings parametros_;
    std::unique_ptr<QTemporaryDir> pasta_;
    db::ConnectionSettings servidor_;  // PostgreSQL: the server's maintenance connection
    QString banco_;                    // PostgreSQL: this test's own database
    std::unique_ptr<db::Connection> conexao_;
};

// Fixture of every database test: a fresh database per test, handed to the program as its connection
// (qv::banco()),
// and a prompt recorder. Parameterised by engine: instantiate with QV_NOS_DOIS_BANCOS(Suite).
class TesteBanco : public ::testing::TestWithParam<db::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    db::Connection& db() const { return banco_->conexao(); }
    BancoDeTeste& banco() const { return *banco_; }
    // Values for quick seeding: runs one statement with bound values.
    void executa(const QString& sql, const QVariantList& params = {}) const { db().exec(sql, params); }
    // Number of rows a query returns in its first column (COUNT(*) etc.).
    int conta(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params).toInt(); }
    // The system log, oldest first, one "document|routine|activity|user|program" text a row.
    QStringList linhasDoLog() const;

    PromptRecorder prompts;
    // Set to false by fixtures that want an empty database.
    bool comEsquema = true;
    // A new database holds no configuration row (the administrator makes the first one); most cases
    // stand for a depot already set up and get one row, of no depot, counter at 0. Set to false by the
    // cases of the configuration itself.
    bool comConfiguracao = true;

private:
    std::unique_ptr<BancoDeTeste> banco_;
};

std::string nomeDoMotor(const ::testing::TestParamInfo<db::Engine>& info);

}  // namespace qv::test

#define QV_NOS_DOIS_BANCOS(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Bancos, Suite,                                                                  \
                             ::testing::Values(qv::db::Engine::SQLite, qv::db::Engine::PostgreSQL),          \
                             qv::test::nomeDoMotor)
