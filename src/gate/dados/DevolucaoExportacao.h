#pragma once

// The export-return gate-in (activity 2: the empty of an export shipment cancelled after the unit had
// gone out): what its container and truck checks read (the unit's newest visit in any depot, the
// release's booking, the unit's open receipt pre-registrations, the truck's export-return
// pre-registration, kind 1), and its save, one transaction from the driver to the instruction link.
//
// The save never trusts an id the screen found earlier: the release being cancelled, its booking, the
// unit's registered type and the truck's pre-registration are read again inside the transaction, and
// the pre-registration's refusals are repeated there. A failure anywhere writes nothing, so the
// release's note, the "EEX" row and the booking line never move twice.

#include "gate/dados/Devolucao.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The kind of receipt pre-registration of an export return (PRECAD_TIPO).
inline constexpr int kPreCadExportacao = 1;

// The observation of a unit that left through another terminal (no visit here, booking typed).
inline const QString kObsSaidaOutroTerminal =
    QStringLiteral("CANCELAMENTO DE EXPORTACAO / CNTR NAO SAIU DA TERMINAL PARA EXPORTACAO");
// The booking of the cancelled release has no line for the unit's registered type.
inline const QString kTipoForaDoBooking = QStringLiteral("Tipo do Container não Localizado no Booking !");
// The release the screen loaded is no longer the unit's newest visit.
inline const QString kSaidaMudouEmOutraEstacao =
    QStringLiteral("A última saída deste container mudou em outra estação. Consulte o container novamente !");

// The unit's newest visit (highest CRUN_ID, any depot, open or closed) with what the container check
// shows; a visit whose unit, type, line or depot row is missing is not seen.
struct UltimaVisitaExportacao {
    qint64 crunId = 0;
    bool completa = false;                  // CRUN_COMPLETED 'T'
    std::optional<int> atividadeEntrada;    // ACTVY_ID_IN
    std::optional<int> atividadeSaida;      // ACTVY_ID_OUT
    qint64 bkgId = 0;                       // BKG_ID of the release (0 when empty)
    QString bkgNumero;                      // that booking's BKG_NUMERO, trimmed; empty when the row is gone
    bool bookingExiste = false;
    qint64 bkgIdCancel = 0;                 // BKG_ID_CANCEL (0 when empty)
    QString bkgNumeroCancel;                // BOOKING.BKG_NUMERO of BKG_ID_CANCEL, trimmed
    bool bookingCancelExiste = false;
    QString bkgNumCancel;                   // BKG_NUM_CANCEL as typed, trimmed
    std::optional<qint64> precadIdIn;       // PRECAD_ID_IN
    QString solicitacao, viagemOut, viagemIn, observacao, motorista, placa;
    QVariant handling;                      // CRUN_HANDLING_IN as stored
    std::optional<int> intercambio;         // CRUN_INTER_IN
    QDateTime dataEntrada;                  // DATA_IN
    qint64 cntrId = 0;
    QVariant tara, payload;
    QDate fabricacao;
    QString typeCode;
    qint64 typeId = 0;
    QString armCode, depotCode;
    QString clienteOut, transpOut, navOut;  // the gate-out's codes
    QString clienteIn, transpIn, navIn;     // the gate-in's codes
    std::optional<qint64> motoId;
    QString motoCpf, motoNome;
};
std::optional<UltimaVisitaExportacao> ultimaVisitaExportacao(db::Connection& c, const QString& numero);

// The unit's open receipt pre-registration (newest first), of the given kind or of any kind.
struct PreCadastroDaUnidade {
    qint64 precadId = 0;
    QString placa;        // PRECAD_PLACA trimmed, without "-"; empty when null
    bool placaNula = true;
    std::optional<int> tipo;
};
std::optional<PreCadastroDaUnidade> preCadastroAbertoDaUnidade(db::Connection& c, const QString& numero, std::optional<int> tipo);

// The truck's open export-return pre-registration (kind 1) for the plate and the unit, with what the
// truck check shows and tests; one whose carrier, ship, client, type, line or depot row is missing is
// not found.
struct PreCadastroExportacao : PreCadastroDeRecebimento, CodigosDoPreCadastro {
    std::optional<QString> viagem;  // VIAGEM trimmed (nullopt when null); the line's and the depot's codes as stored
};
std::optional<PreCadastroExportacao> preCadastroExportacao(db::Connection& c, const QString& placa, const QString& numero);
// Why a pre-registration keeps the unit out ("" when it may come in): authorisation 'F', refused
// return, survey or estimate unfinished. The entry moment is not compared here.
QString recusaDoPreCadastroExportacao(db::Connection& c, const PreCadastroExportacao& p);

// Everything the export-return save writes, taken from the screen before the transaction.
struct DevolucaoExportacao : DevolucaoDaTela {
    qint64 ultimaSaidaTela = 0;   // the closed release the container check loaded for this unit; 0 none
    QString booking;              // the booking box, trimmed, no apostrophes
};

struct DevolucaoExportacaoGravada {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    qint64 precadId = 0;          // the pre-registration linked to the visit; 0 none
    qint64 ultimaSaidaId = 0;     // the release marked "Cancelado"; 0 none
    qint64 bkgId = 0;             // its booking, given the unit back; 0 none
    bool linhaDevolvida = false;  // the booking line moved (false: nothing had gone out on it)
    bool incluida = false;        // a new visit (else the open one was corrected)
    int intercambio = 0;          // set by numeraDevolucaoExportacao / salvaDevolucaoExportacao
};

// The writes of an export-return save, inside the caller's transaction: the driver; the open visit,
// the release being cancelled (the unit's newest visit, closed by activity 11 or 17; it must be the one
// the screen loaded), its booking and the unit's registered type, and the truck's pre-registration,
// all read again (its refusals repeated, and a booking without a line for the type refused before
// anything is written); the unit's register row; the release marked "Cancelado" with the observation
// added to its OBS_OUT; the visit (new, or the open one of activity 2 corrected; see gravaEntrada);
// its stamp and "EEX" row; the receipt authorisation linked, the estimate copied while the
// pre-registration is open, the pre-registration closed; the booking line given back (never below 0
// gone out); the log rows and the unit's open instruction linked.
DevolucaoExportacaoGravada gravaDevolucaoExportacao(db::Connection& c, const DevolucaoExportacao& d);
// The gate-in interchange number of the visit just written (last, Gravacao::aoFim).
int numeraDevolucaoExportacao(db::Connection& c, const DevolucaoExportacaoGravada& g);
// The whole save in one transaction of its own (tests, benchmarks).
DevolucaoExportacaoGravada salvaDevolucaoExportacao(db::Connection& c, const DevolucaoExportacao& d);

}  // namespace qv::dados
