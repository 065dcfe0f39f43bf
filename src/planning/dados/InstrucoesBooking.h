#pragma once

// Booking instructions (INSTRUCAO_BOOKING: one text per booking, the schema keeps one row per booking)
// and what the booking-instruction screens show of the booking: its header, its quantities per
// container type, the units gone out against it and the units reserved for it.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The header of a booking: found only with its line, client and cargo type; ship, ports and cargo
// deadline are optional. Texts trimmed; a null column is an empty text (or a null QVariant).
struct CabecalhoBooking {
    qint64 id = 0;
    QString numero;
    QDate inclusao;
    QString armador;           // ARM_NOME
    QString exportadorTexto;   // BKG_EXPORTADOR
    QString situacao;          // BKG_SITUACAO code
    QString cliente;           // CLIENTE_NOME
    QVariant deadlineData;     // DEADLINE_DATA (QDate, or null / invalid when none)
    QVariant deadlineAut;      // DEADLINE_AUT (null / invalid when none)
    QString navio;
    QString viagem;
    QString portoDescarga;
    QString observacao;
    QString portoFinal;
    QString cargaTexto;        // BKG_CARGA
    QString carga;             // CARG_NOME
    QVariant testado;          // BKG_TESTADO as stored (null when none)
    QString temperatura, umidade, ventilacao;
    QVariant gwt;              // BKG_GWT
    QString arquivo;           // BKG_ARQUIVO
    QVariant validade;         // BKG_VALIDADE (QDate, or null)
    QVariant pickup;           // BKG_DT_PICKUP (QDate, or null)
    QVariant inspecao;         // BKG_DT_INSPECAO (QDateTime, or null)
    qint64 armId = 0;
    QString clienteCodigo;     // CLIENTES.CLIENTE_CODE
    QString clienteCnpj;       // BOOKING.CLIENTE_CNPJ (as received in the EDI file)
    qint64 portoDescargaId = 0;   // PORT_ID_DESC_OUT when it names a port, else 0
};
std::optional<CabecalhoBooking> bookingPorNumero(db::Connection& c, const QString& numero);
std::optional<CabecalhoBooking> bookingPorId(db::Connection& c, qint64 id);

// The booking's instruction (the first row when another program left several).
struct InstrucaoDoBooking {
    qint64 id = 0;      // INST_BKG_ID
    qint64 bkgId = 0;
    QString texto;
};
std::optional<InstrucaoDoBooking> instrucaoDoBooking(db::Connection& c, qint64 bkgId);
// The id of the booking's stored instruction (nullopt without one).
std::optional<qint64> idDaInstrucaoDoBooking(db::Connection& c, qint64 bkgId);
// An instruction by its id, joined to its booking (nullopt when either is gone).
std::optional<InstrucaoDoBooking> instrucaoBookingPorId(db::Connection& c, qint64 instBkgId);

// A line of the booking's quantities per container type.
struct TipoDoBooking {
    qint64 tipoId = 0;
    qint64 linhaId = 0;       // BKGCNTR_ID
    QString codigo;           // TYPE_CODE
    QString descricao;        // TYPE_DESC
    QVariant quantidade;      // BKGCNTR_QTD
    QVariant saidos;          // BKGCNTR_QTDSAIDO
    QVariant saldo;           // BKGCNTR_QTDSALDO
};
QList<TipoDoBooking> tiposDoBooking(db::Connection& c, qint64 bkgId);

// A unit gone out against the booking (closed visits), by number then gate-out time.
struct ContainerLiberado {
    QString status;           // BKG_STATUS of the visit
    QVariant eir;             // CRUN_INTER_OUT
    QString numero;
    QString codigoTipo;
    QString nomeTipo;
    QVariant tara;
    QDateTime chegada;        // PRECAD_DATA of the release pre-registration
    QDateTime saida;          // DATA_OUT
    QString placa;
    QString lacreExportacao;
    QString transportadora;
    QString deposito;         // DEPOT_CODE of the visit; empty when none
};
// `depot`: only the visits of that depot; nullopt: every depot. `soComDeposito`: a visit whose depot
// row is missing is left out (the enquiry's lists); otherwise it is listed without a depot code.
QList<ContainerLiberado> containersLiberados(db::Connection& c, qint64 bkgId, std::optional<int> depot, bool soComDeposito = false);

// A unit reserved for the booking (left or not), by number.
struct ContainerReservado {
    qint64 id = 0;            // CRBKG_ID
    QString numero;
    QString codigoTipo;
    QString nomeTipo;
    QString vistoriador;
    QDate vistoria;
    QDateTime saida;
    QString deposito;         // DEPOT_CODE of the visit; empty when none
};
QList<ContainerReservado> containersReservados(db::Connection& c, qint64 bkgId, std::optional<int> depot, bool soComDeposito = false);

// Writes the booking's instruction, inside the caller's transaction: into the booking's row when it has
// one (whichever workstation wrote it), otherwise a new row. `texto` as typed; stored trimmed, upper
// case, without apostrophes and accents. Returns the row's id and whether it was inserted.
struct InstrucaoBookingGravada {
    qint64 id = 0;
    bool incluida = false;
};
InstrucaoBookingGravada gravaInstrucaoBooking(db::Connection& c, qint64 bkgId, const QString& texto);
// Deletes every instruction row of the booking; the number of rows deleted.
int excluiInstrucoesDoBooking(db::Connection& c, qint64 bkgId);

}  // namespace qv::dados
