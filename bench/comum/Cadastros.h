#pragma once

// The registers the gate and pre-gate save benchmarks seed before they measure, and their ids. Each
// function writes its rows with the ids given here, in the caller's transaction.

#include "platform/db/Connection.h"

#include <QString>

namespace qv::bench::cadastros {

// What every truck at the gate refers to: the depot SSZ with its configuration row (whose counter
// numbers the interchanges: a new database has none, and a gate save is refused without it), the
// carrier RAP, the driver JOSE DA SILVA (his CPF) and the ship MSC ANNA; and the truck's plate.
constexpr int kDeposito = 1, kTransp = 10, kNavio = 30;
inline const QString kCpf = QStringLiteral("12345678909");
inline const QString kPlaca = QStringLiteral("ABC1D23");

inline void semeiaPortaria(db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, 'SSZ', 'DEPOT SANTOS', 1)"),
           {kDeposito});
    c.exec(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_INTERCAMBIO) VALUES (?, 0)"), {kDeposito});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'RAP', 'RAPIDO')"), {kTransp});
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, ?, 'JOSE DA SILVA')"), {kCpf, kCpf});
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'MSCA', 'MSC ANNA')"), {kNavio});
}

// A unit of the line MSC at the gate: the line, its 20-foot dry type 22G1, the port of Santos and the
// terminal BTP, the line's handling rates.
namespace msc {

constexpr int kLinha = 3, kTipo = 501, kPorto = 31, kTerminal = 33;

inline void semeiaLinha(db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'MSC', 'MSC', 'A', 'T')"),
           {kLinha});
}

inline void semeiaTipoDry20(db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
           {kTipo});
}

inline void semeiaPortoETerminal(db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS')"), {kPorto});
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'BTP', 'BTP')"), {kTerminal});
}

// The line's handling rate of a 20-foot unit on a day of the week (1 Sunday .. 7 Saturday), all day.
inline void semeiaHandling20(db::Connection& c, int diaDaSemana, int valor)
{
    c.exec(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                          "VALUES (?, %1, 20, '00:00:00', '23:59:59', %2)")
               .arg(diaDaSemana)
               .arg(valor),
           {kLinha});
}

// What a gate-in of the line's unit refers to: the truck's registers (semeiaPortaria) and all of the
// above, with handling rates on Monday (150) and Wednesday (180).
inline void semeiaEntrada(db::Connection& c)
{
    semeiaPortaria(c);
    semeiaLinha(c);
    semeiaTipoDry20(c);
    semeiaPortoETerminal(c);
    semeiaHandling20(c, 2, 150);
    semeiaHandling20(c, 4, 180);
}

}  // namespace msc

}  // namespace qv::bench::cadastros
