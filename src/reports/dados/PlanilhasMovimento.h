#pragma once

// The reads of the daily movement and stock workbooks (frmPlaMovDiaria): one line's units and moves
// as each shipping line's workbook counts them. Nothing is written; every value is bound; the day is the
// half-open range from its midnight to the next, so no moment of the day's last second is lost.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qv::dados {

// DEPOT_CID of the depot, trimmed; empty when the depot or the value is missing.
QString cidDoDeposito(db::Connection& c, qint64 depotId);

// The type text of the workbooks: the size followed by the line's type code, both trimmed ("40HC");
// empty when either is missing (such a type fills no type row).
QString textoTipo(const QVariant& tamanho, const QVariant& codigoArmador);

// One open visit of the inventory workbook (every depot): the unit, its type, cargo, statuses and dates,
// and the damage total of its latest estimate (V_TOTAL_ITENS_ESTIMATIVA_INVENTARIO; null without one).
// Only visits whose unit, type, cargo and structure status rows exist are listed.
struct UnidadeInventario {
    QString numero;           // CRUN_NUMERO
    QString tipo;             // textoTipo
    QVariant tara, payload;   // CNTR_TARA, CNTR_PAYLOAD (null when missing)
    QDate fabricacao;         // CNTR_MFR_DATE
    QString carga;            // CARG_CODE
    QString status;           // CRUN_STATUS
    QString nomeStatus;       // STAT_NOME of the structure status
    QString nomeStatusMaquina;   // STAT_NOME of the machinery status (empty without one)
    QDateTime entrada, vistoria, autorizacaoReparo, oficinaEntrada, oficinaSaida, disponivel;
    QVariant avaria;          // Damage
};
QList<UnidadeInventario> inventarioDoArmador(db::Connection& c, qint64 armId);

// A count of the stock and movement summary: `quantidade` visits (appointments) of one size, type code
// and kind that go to sheet column `coluna`: 3 to 7 and 9 to 13 count visits (kind = TYPE_TIPO), 14 and
// 15 open export appointments of the day (kind = AG_TIPO). Groups without a row do not come.
struct ContagemResumo {
    QVariant tamanho;         // TYPE_TAM
    QVariant codigoArmador;   // TYPE_COD_ARM
    QString especie;          // "S" dry, "R" reefer
    int coluna = 0;
    qint64 quantidade = 0;
};
QList<ContagemResumo> contagensResumo(db::Connection& c, qint64 armId, const QDate& dia);

// One group of open visits of the stock grids: units of one size, type code, cargo, payload, structure
// and machinery status.
struct GrupoEstoque {
    QVariant tamanho;         // TYPE_TAM
    QVariant codigoArmador;   // TYPE_COD_ARM as stored
    QString carga;            // CARG_CODE
    QVariant payload;         // CNTR_PAYLOAD (null when missing)
    QString status;           // CRUN_STATUS
    QVariant statusMaquina;   // CRUN_STATUS_MAQ (null when missing)
    qint64 quantidade = 0;
};
// The line's open visits in one depot that no booking has reserved (no CNTR_RESBKG row), of sizes 20
// and 40.
// Only the visits whose structure status is one of `estrutura` or whose machinery status is one of
// `maquinario` (the statuses the sheet counts).
QList<GrupoEstoque> estoqueLivreNoDeposito(db::Connection& c, qint64 armId, qint64 depotId, const QStringList& estrutura,
                                           const QStringList& maquinario);
// The line's open visits in every depot, gensets (type code "GEN") left out.
QList<GrupoEstoque> estoqueDoArmador(db::Connection& c, qint64 armId);

// The line's gate-ins and gate-outs of the day, in every depot, whatever their status or reservation.
struct MovimentosDoDia {
    qint64 entradas = 0;
    qint64 saidas = 0;
};
MovimentosDoDia movimentosDoDia(db::Connection& c, qint64 armId, const QDate& dia);

}  // namespace qv::dados
