#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct sqlite3;
struct sqlite3_stmt;

namespace qv::escala {

// Seconds since 2000-01-01 00:00:00, without time zone: the generator's clock.
using Instante = std::int64_t;
// Days since 2000-01-01.
using Dia = std::int64_t;

// "yyyy-MM-dd HH:mm:ss" / "yyyy-MM-dd", the form the connection binds dates in on every engine.
std::string textoInstante(Instante t);
std::string textoDia(Dia d);
Instante instanteDe(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0);
// 1 = Sunday ... 7 = Saturday (the handling bands' day numbers).
int diaDaSemana(Instante t);

// Rows written in bulk into one table, on the connection's open transaction: COPY ... FROM STDIN on
// PostgreSQL (through the connection's own libpq session), one prepared statement stepped per row on
// SQLite. Values go in column order; every row ends with fimDaLinha(). Nothing is bound as SQL text.
// A PostgreSQL session runs one COPY at a time: when several loads are open together, the first one
// made streams and the others keep their rows in memory until it ends (a load ended while another
// streams is sent when its turn comes, so it must outlive the streaming one; its errors then surface
// at the earlier load's termina()).
class CargaEmMassa {
public:
    CargaEmMassa(db::Connection& c, const QString& tabela, const QStringList& colunas);
    ~CargaEmMassa();
    CargaEmMassa(const CargaEmMassa&) = delete;
    CargaEmMassa& operator=(const CargaEmMassa&) = delete;

    CargaEmMassa& nulo();
    CargaEmMassa& inteiro(std::int64_t v);
    // Whole cents (12345 -> 123.45).
    CargaEmMassa& centavos(std::int64_t v);
    CargaEmMassa& texto(std::string_view v);
    CargaEmMassa& instante(Instante t) { return texto(textoInstante(t)); }
    CargaEmMassa& dia(Dia d) { return texto(textoDia(d)); }
    // A number or a null: 0 writes null (ids that a row may lack).
    CargaEmMassa& idOuNulo(std::int64_t v) { return v > 0 ? inteiro(v) : nulo(); }
    CargaEmMassa& textoOuNulo(std::string_view v) { return v.empty() ? nulo() : texto(v); }
    void fimDaLinha();
    // Sends what is left and closes the load; returns the rows written. Throws DbError.
    std::int64_t termina();

    std::int64_t linhas() const { return linhas_; }

private:
    void proximaColuna();
    void abreCopy();
    void enviaPg(bool fim);
    void passaAVez();
    [[noreturn]] void falhaSqlite(const char* onde);

    db::Connection& c_;
    QString tabela_;
    int colunas_ = 0;
    int coluna_ = 0;
    std::int64_t linhas_ = 0;
    bool aberta_ = false;
    // PostgreSQL
    pg_conn* pg_ = nullptr;
    QByteArray sqlCopy_;
    std::string buffer_;
    bool copiando_ = false;    // this load's COPY is open
    bool encerrada_ = false;   // termina() was called while another load streamed
    // SQLite
    sqlite3* lite_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// Loading a table whole is far quicker without its secondary indexes and foreign keys, which are then
// built once over the loaded rows (a sort per index instead of a tree insertion per row and index; one
// join per foreign key instead of a look-up per row). suspende() drops them and keeps their
// definitions; restaura() builds them again, in the same transaction, so that a failed generation
// leaves the database as it found it and a finished one under every constraint of the schema (a
// foreign key that the rows break fails the generation). Primary keys stay.
class IndicesSuspensos {
public:
    explicit IndicesSuspensos(db::Connection& c) : c_(c) {}
    void suspende(const QStringList& tabelas);
    // Builds every dropped index and constraint again; `andamento` is called after each one.
    template <class F>
    void restaura(F andamento)
    {
        for (int i = 0; i < comandos_.size(); ++i) {
            c_.execRaw(comandos_[i]);
            andamento(i + 1, int(comandos_.size()));
        }
        comandos_.clear();
    }
    int quantos() const { return int(comandos_.size()); }

private:
    db::Connection& c_;
    // PostgreSQL: the tables kept by triggers first; then indexes, foreign keys (SQLite: triggers),
    // full-text tables
    QStringList comandos_;
};

}  // namespace qv::escala
