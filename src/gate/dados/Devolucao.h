#pragma once

// What the two return gate-ins (the import's, activity 3, and the export's, activity 2) read and write
// alike: the truck's open receipt pre-registration of their kind for the plate and the unit, as the
// truck check finds it with its codes and as the save reads it again in its one statement; the save's
// refusals of it, the driver and the unit's register row, the visit's columns both fill from the screen,
// and the receipt authorisation linked to the visit. What each return does of its own (the export's
// release and booking, the import's bill of lading, port and off-hire) stays in its module.

#include "common/dados/Logs.h"
#include "gate/dados/Entradas.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <optional>
#include <QList>
#include <QString>
#include <QVariant>

namespace qv::dados {

// What both return screens take from their fields besides every gate-in's.
struct DevolucaoDaTela : EntradaDaTela {
    qint64 navId = 0, clienteId = 0;
    QString viagem;
    qint64 precadIdTela = 0;       // the pre-registration the checks accepted for this unit; 0 none
};

// The codes a return's truck check shows of the pre-registration it found.
struct CodigosDoPreCadastro {
    QString armCode, transpCode, navCode, clienteCode, depotCode;
};

// The statement that finds the truck's open pre-registration of kind `tipo` for the plate and the unit
// (the newest), joined as P with its carrier (T), ship (N), client (L), type (Y), line (A) and depot (D):
// one whose row is missing in any of them, or in `juncoes` (the kind's own INNER JOINs), is not found.
// `colunas` are the columns selected; the values are appended to `params`.
QString consultaPreCadastroDoCaminhao(const QString& colunas, const QString& juncoes, const QString& placa, const QString& numero, int tipo,
                                      QVariantList& params);
// Takes TRANSP_CODE, NAV_CODE and CLIENTE_CODE trimmed, and ARM_CODE and DEPOT_CODE trimmed or as stored.
void leCodigosDoPreCadastro(const db::Leitor& l, CodigosDoPreCadastro& p, bool aparaLinhaEDeposito);

// The truck's pre-registration as a return save reads it again inside its transaction.
struct PreCadastroNaGravacao {
    qint64 precadId = 0;           // 0: the truck has none
    SituacaoPreCadastro situacao;  // with its damage-line count
    bool offHire = false;          // PRECAD_OFF_HIRE 'T'
    QDateTime data;                // PRECAD_DATA, invalid when null
    QVariant dataVistoria;         // DATA_VIST of the pre-gate survey, as the engine gave it
    int revisoes = 0;              // its pre-gate estimate revisions
};
// What a return save reads in its one statement before it writes: every gate-in's (LidoDaEntrada) and
// the truck's pre-registration.
struct LidoDaDevolucao : LidoDaEntrada {
    PreCadastroNaGravacao preCadastro;
};
// That statement over the chosen type (T), the driver by CPF (M), the open visit (V) and the truck's
// open pre-registration of kind `tipo` for the plate and the unit (P; with `soComCadastros`, only one
// whose carrier, ship, client, type, line and depot rows are there), selecting `colunas` (the
// movement's own, each followed by ", ") first. The movement's own joins may follow; every value is
// appended to `params`, in the statement's order.
QString consultaAntesDaDevolucao(const DevolucaoDaTela& d, const QString& placa, int tipo, bool soComCadastros, const QString& colunas,
                                 QVariantList& params);
// Takes that statement's row (an empty record when there is none); false when there is none.
bool leAntesDaDevolucao(db::Leitor& l, LidoDaDevolucao& r);

// Refuses (Recusa) a pre-registration the unit may not come in on, for the truck check's reasons, or
// one dated after the entry.
void recusaPreCadastroNaGravacao(const PreCadastroNaGravacao& p, const QDateTime& entrada);

// The driver the screen brought and the unit's register row, written with what the statement read; the
// unit's log row ("Container - Talvik") goes to `logs`.
struct CadastrosDaDevolucao {
    qint64 motoId = 0;             // 0: no driver
    UnidadeDaEntradaGravada unidade;
};
CadastrosDaDevolucao gravaCadastrosDaDevolucao(db::Connection& c, const DevolucaoDaTela& d, const LidoDaEntrada& lido, const QString& tela,
                                               QList<LinhaLog>& logs);

// The visit's columns both returns fill alike from the screen (ship, voyage as given, carrier, plate
// without "-", driver, note, client, free handling; the driver and the pre-registration when there are),
// added to `e.colunas`.
void colunasDaDevolucao(EntradaVisita& e, const DevolucaoDaTela& d, const QString& viagem, qint64 motoId, qint64 precadId);
// A new visit on an open pre-registration takes its pre-gate survey as it is inserted: the survey's
// date (when there is one) and `status` in place of "WS".
void vistoriaNaInclusao(EntradaVisita& e, const QVariant& dataVistoria, const QString& status);

// The pre-registration the checks accepted, as the save takes it when it finds none open for the truck
// and the unit any more (another workstation closed or changed it meanwhile): still linked to the visit,
// its survey copied and the row closed only while it is open. None when the row is gone.
struct PreCadastroAceito {
    qint64 precadId = 0;
    bool aberto = false;           // PRECAD_COMPLETED 'F'
    bool offHire = false;          // PRECAD_OFF_HIRE 'T'
};
std::optional<PreCadastroAceito> lePreCadastroAceito(db::Connection& c, qint64 precadId);

// The pre-registration's receipt authorisation linked to the visit (CNTR_AUTOR_REC).
void vinculaAutorizacaoDoPreCadastro(db::Connection& c, qint64 precadId, qint64 crunId);

}  // namespace qv::dados
