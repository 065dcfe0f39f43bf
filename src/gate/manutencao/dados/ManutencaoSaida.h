#pragma once

// The gate-out correction: its load (the visit read whole), the look-ups of its fields, and its save in
// the caller's transaction. The save takes the visit first (tomaVisitaEmCorrecao) and refuses a visit
// whose gate-out was undone meanwhile or that is open again: a correction never closes a visit the depot
// reopened, never draws an interchange number, and keeps the booking counts, the seal stock and the
// release pre-registration in step with what it writes.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

inline const QString kSaidaCorrigidaDesfeita =
    QStringLiteral("A saída desta visita foi desfeita em outra estação. Consulte o container novamente !");
inline const QString kVisitaSemSaida = QStringLiteral("Esta visita não tem Movimento de Saida !");

// Everything the gate-out correction shows of a visit, read before the form fills anything.
struct SaidaParaCorrecao {
    qint64 crunId = 0;
    bool vazia = false;                  // gone, or without a gate-out activity: the screen opens empty (crunId 0)
    QString numero;
    int atividade = 0;
    QDateTime dataSaida;                 // DATA_OUT as stored (the seal's use stamp)
    QString obs, doc, placa, motorista, motoCpf;
    QVariant valorHandling;              // CRUN_VL_OUT as stored (null kept)
    bool handlingFree = false;
    qint64 armId = 0;
    QString armCode, transpCode, depotCode, termCode, leasCode;
    QString navCode, viagem, portDestCode, portDescCode, clienteCode, cargCode;
    bool clienteSemLacre = false;        // the client's CLIENTE_LACRE 'F'
    qint64 bkgId = 0;                    // 0: none
    bool temBooking = false;             // BKG_ID not null (a stored 0 included)
    QString bkgNumero;
    QString onhireBooking;
    QVariant onhireId;                   // null: none
    QString onhireDoc;
    QString lacrePorta, lacreExport, lacreMaquina, lacreVent, lacreLona, lacreLonaTerm;
    QString temperatura, umidade, ventilacao;
    QString oleo, horimetro;
    QString tq01Lac01, tq01Lac02, tq02Lac01, tq02Lac02;
    qint64 precadIdOut = 0;
    bool precadExiste = false;
    QDateTime precadData;
    qint64 tipoId = 0;
    QString tipoCodigo, tipoNome, tipoLacre;
    // An export with a booking and without a release pre-registration: the truck's oldest one for its
    // plate and booking, completed or not, that no other visit names.
    qint64 precadDaPlaca = 0;
};
// The visit for the correction form. A visit gone, or without a gate-out activity (none, or one
// ATIVIDADES lacks), comes back `vazia`. Refused with one message (Recusa): a gate-out without its
// moment (kVisitaSemSaida), without an id its gate-out requires, or without its depot's row. An id whose
// register row is gone leaves that code empty.
SaidaParaCorrecao leSaidaParaCorrecao(db::Connection& c, qint64 crunId);

// Gate-out activities 11 to 18 whose name begins with `inicio` (matched literally), by id: (id, name).
QList<QPair<int, QString>> atividadesDaCorrecaoSaida(db::Connection& c, const QString& inicio);

// A booking as the correction's booking box finds it (client, ship and both ports required).
struct BookingDaCorrecao {
    qint64 bkgId = 0;
    QString portDestCode, portDescCode, navCode, clienteCode, viagem;
    bool clienteSemLacre = false;
};
std::optional<BookingDaCorrecao> bookingDaCorrecaoSaida(db::Connection& c, const QString& numero);
// Whether the booking has a line for the container type.
bool bookingTemTipo(db::Connection& c, qint64 bkgId, qint64 tipoId);
// ONHIRE_ID of the reservation with that document, 0 when none.
qint64 reservaDaCorrecaoPorDocumento(db::Connection& c, const QString& documento);

// What the save writes. Optional ids are null when the pair holds no row.
struct CorrecaoSaida {
    qint64 crunId = 0;
    QString numero;                      // as loaded: the visit must still carry it
    int atividade = 0;
    QDateTime dataSaida;
    QDateTime carimboCarregado;          // DATA_OUT as loaded: the export seal's use stamp
    QString obs;
    QVariant valorHandling;              // CRUN_VL_OUT (null: null)
    qint64 depotId = 0;
    qint64 precadId = 0;                 // the release pre-registration the form holds (0: none)
    bool handlingFree = false;
    QVariant doc;                        // null: SOLIC_SERV_OUT null
    std::optional<qint64> transpId;
    QString placa, motorista;
    qint64 motoId = 0;
    std::optional<qint64> armId, leasId, cargId, portFinalId, portDescId, navId, clienteId, termId;
    QString viagem;
    qint64 bkgId = 0;                    // the booking box's id (0: none)
    QString bkgNumero;
    qint64 onhireId = 0;
    QString onhireBooking;
    QString lacrePorta, lacreExport, lacreMaquina, lacreVent, lacreLona;
    QString temperatura, umidade, ventilacao;
    std::optional<double> oleo, horimetro;
    QString tq01Lac01, tq01Lac02, tq02Lac01, tq02Lac02;
    QDateTime precadData;                // invalid: PRECAD_DATA kept
    qint64 armadorId = 0;                // the visit's line as loaded (the seal stock's line)
    QString tipoLacre;
    QString codigoLinha;                 // the line code box: which lines take the extra hand-off rows
    QString usuario;
};
// The integration codes a save queues, in order ("CVE" keyed by the pre-registration).
QStringList codigosIntegracaoSaida(int atividade, const QString& codigoLinha, bool comPreCadastro);
// Writes the correction in the caller's transaction and answers the release pre-registration it holds
// (the stored one; the form's, linked as it stands; or an open one of the plate and booking it linked
// and completed). Refusals (Recusa): the
// visit gone or renumbered, its gate-out undone or the visit open again, a new booking line without
// balance (kSaldoBooking).
qint64 gravaCorrecaoSaida(db::Connection& c, const CorrecaoSaida& k);

}  // namespace qv::dados
