#pragma once

#include "escala/CargaEmMassa.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

namespace qv::escala {

// How large an operator the generator makes. The defaults are a real depot operator's ten years;
// `escalado` keeps the proportions at a fraction of it (CI runs a thousandth).
struct Tamanho {
    int depositos = 20;
    int armadores = 300;          // shipping lines and (one in five) lessors
    int containers = 200000;
    int visitas = 2000000;
    int abertas = 30000;          // visits still in a depot at the end
    int motoristas = 100000;
    int logs = 5000000;           // system-log rows
    int clientes = 30000;
    int transportadoras = 3000;
    int navios = 1500;
    int portos = 300;
    int despachantes = 500;
    int usuarios = 600;
    int anos = 10;
    int preCadastrosAbertos = 400;   // release pre-registrations still open (trucks announced, not yet out)
    int reservasOnHire = 600;        // on-hire and sale reservations of the lessors
    int preCadRecebAbertos = 300;    // receipt pre-registrations still open (trucks expected back with a unit)
    int schedulesDescarga = 5000;    // discharge schedules, each with its expected units and drivers
    int schedulesEmbarque = 1500;    // shipment schedules, each with units in stock reserved and blocked for the ship

    // Every count times `fator`, each kept at the least a working operator needs.
    static Tamanho escalado(double fator);
};

struct Opcoes {
    std::uint64_t semente = 1;
    Tamanho tamanho;
    // The moment the history ends (the generator's "now"): fixed, so that a seed always gives the same
    // database.
    Instante fim = instanteDe(2026, 12, 1);
    // The password of every generated user (one hash, computed once).
    QString senha = QStringLiteral("ESCALA123");
};

// Progress: the stage's name, what is done and the stage's total (rows, indexes).
using Andamento = std::function<void(const QString& etapa, std::int64_t feitos, std::int64_t total)>;

struct Resumo {
    QList<QPair<QString, std::int64_t>> linhas;   // rows written per table, in writing order
    QString loginMaster;                          // a master user
    QString loginComum;                           // an ordinary user (profile "PORTARIA") of the first depot
    std::int64_t ultimoIntercambio = 0;
};

// Fills a database that has the whole schema and no operation yet (no container, no visit) with one
// consistent operator: depots, ports, ships, terminals, cargo types, container types, shipping lines and
// lessors with their handling bands and repair tariffs, clients, carriers, customs brokers, workshops,
// drivers with occurrences, the container fleet (valid check digits), ten years of visits (each unit's
// visits one after the other, the open ones recent, receipt numbers in time order from the one
// interchange counter), the bookings the gate-outs went out on (their lines' counts matching the
// visits) with reservations, the release pre-registrations (a closed one for most gate-outs, linked
// from the visit, and a few hundred open of every kind) with their export appointments and the
// lessors' on-hire and sale reservations, the receipt pre-registrations (a closed one behind every
// import-return, export-return and discharge gate-in, linked from the visit, and a few hundred open of
// every kind, those under survey with pre-estimate lines), the system log, access profiles with rights
// and users. Everything is one
// transaction: a failure leaves the database as it was. Throws DbError (or std::runtime_error when the
// database holds operation already).
Resumo geraOperador(db::Connection& c, const Opcoes& opcoes, const Andamento& andamento = {});

// After the generation's commit: the planner's statistics (and, on PostgreSQL, the visibility map).
void atualizaEstatisticas(db::Connection& c);

// The rows whose foreign keys point at nothing ("TABELA rowid N -> PAI"), at most `limite`. SQLite
// looks at the whole database; on PostgreSQL the generation has checked every key while adding the
// constraints back, so only a constraint left unchecked is listed.
QStringList chavesQuebradas(db::Connection& c, int limite);

// The check digit of a container number's first ten characters (ISO 6346), as the generator writes it.
int digitoIso(const char* dez);
// A valid CPF / CNPJ (digits only, 11 / 14) that differs for every `n` below 10^8.
std::string cpfDoNumero(std::uint64_t n);
std::string cnpjDoNumero(std::uint64_t n);

}  // namespace qv::escala
