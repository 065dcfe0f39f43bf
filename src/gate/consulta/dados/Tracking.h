#pragma once

// The reads of the tracking screens: the visits of a unit, seal, interchange number, booking, leasing
// document, plate or estimate number (frmTrackCntr), and what the gate-out detail shows of one visit
// (frmTrackOUT); the gate-in detail reads its visit through the inquiry's leVisitaConsulta.
//
//     if (dados::existeNoTracking(banco(), TipoTracking::Placa_Entrada, chave))
//         for (const auto& v : dados::visitasDoTracking(banco(), TipoTracking::Placa_Entrada, chave)) ...

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qv::dados {

// The kinds of search, in the order of the search box's list.
enum class TipoTracking {
    Container = 0,
    LacrePorta,
    LacreExportacao,
    LacreMaquinario,
    IntercambioEntrada,
    BookingExportacao,
    IntercambioSaida,
    OnHire,
    OffHire,
    PlacaEntrada,
    PlacaSaida,
    LacreVentilacao,
    Estimativa,
};

// Whether the key finds anything of its kind (a seal must begin with the key; the lists then take
// every seal that contains it). The interchange kinds take the key as a whole number.
bool existeNoTracking(db::Connection& c, TipoTracking tipo, const QString& chave);

// One row of the tracking list: a visit with its unit, type and line (all three required).
struct VisitaTracking {
    qint64 crunId = 0;
    QString armCode, numero, tipoCodigo, completed, entrada, saida;   // entrada / saida: activity names
    int atividadeEntrada = 0, atividadeSaida = 0;                      // 0: none
    QDateTime dataEntrada, dataSaida;
};
// The visits of the key, newest gate-in first (the gate-out plate: newest gate-out first).
QList<VisitaTracking> visitasDoTracking(db::Connection& c, TipoTracking tipo, const QString& chave);
// The same list a block at a time: at most `quantos` visits from position `inicio` of the list (0: the
// first). A plate's middle part or a short seal matches hundreds of visits of the history; the screen
// reads the block it shows and the next ones as it is scrolled, so a search costs one block of rows.
QList<VisitaTracking> blocoDoTracking(db::Connection& c, TipoTracking tipo, const QString& chave, int inicio, int quantos);
// Visits per block of the tracking list (its grid shows about fifteen at a time).
inline constexpr int kVisitasTrackingPorBloco = 50;

// What Consultar reads: whether the key finds anything of its kind, and when it does the list's first
// block. Where the list's filter is the existence check's own (every kind but the container number and
// the three seals found by their beginning), a first block with rows answers the check, which then is
// not run: a "contains" search is read and planned once, not twice. (The screen checks the unit and
// the three seals with existeNoTracking and reads their list apart, so that a list that fails to read
// still ends the search.)
struct ConsultaTracking {
    bool existe = false;
    QList<VisitaTracking> primeiroBloco;
};
ConsultaTracking consultaTracking(db::Connection& c, TipoTracking tipo, const QString& chave);

// The gate-out of a visit as its detail shows it. Texts trimmed; nullopt when the visit, its unit,
// type, line or cargo is missing.
struct VisitaSaidaTrack {
    qint64 crunId = 0;
    QString numero, tipoCodigo, tipoDescricao, tipoTipo, tara, handling, bookingNumero, armador, receptor, onhireDoc,
        onhireBooking, docOut, navio, viagem, probe, portoDescarga, portoFinal, payload, intercambio, cliente,
        lacreLona, transportadora, motorista, placa, lacreMaquina, terminal, lacrePorta, lacreExport, carga, umidade,
        temperatura, ventilacao, lacreVent, agendamento, solicServico, numeroTransf, obs;
    bool temTransportadora = false;
    QDateTime saida;
    qint64 crunIdGenset = 0;   // 0: no coupled unit
};
std::optional<VisitaSaidaTrack> leVisitaSaidaTrack(db::Connection& c, qint64 crunId);

// The coupled unit's visit: number, type code, oil level and hour meter (0 when empty).
struct AcopladoTrack {
    QString numero, tipoCodigo;
    double oleo = 0, horimetro = 0;
};
std::optional<AcopladoTrack> acopladoDaSaida(db::Connection& c, qint64 crunIdGenset);

// The first gate-out EDI file sent for the visit; empty when none.
QString arquivoGateOutEdi(db::Connection& c, qint64 crunId);

// The checklist items recorded for the visit.
QSet<qint64> checklistDaVisita(db::Connection& c, qint64 crunId);

// The gate-in detail's extras beside the inquiry's visit row.
struct EntradaTrack {
    QString completed, documento, grade, contrato;
    bool offhireComSeguro = false;   // OFFHIRE_DPP 'T'
    QDateTime desativacao, terminoReparo;
};
std::optional<EntradaTrack> leEntradaTrack(db::Connection& c, qint64 crunId);

// The newest revision's number and whether it is an upgrade.
struct RevisaoTrack {
    qint64 esmtId = 0;
    int revisao = 0;
    bool upgrade = false;
};
std::optional<RevisaoTrack> revisaoDoTracking(db::Connection& c, qint64 crunId);

// The documents of the visit and of its receipt pre-registration, each document once; the id is the
// document's PDF_ID.
struct DocumentoTrack {
    qint64 id = 0;
    QString nome, caminho;
};
QList<DocumentoTrack> documentosDoTracking(db::Connection& c, qint64 precadId, qint64 crunId);

}  // namespace qv::dados
