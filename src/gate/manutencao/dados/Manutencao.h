#pragma once

// Visit maintenance: the list of a container's visits in every depot, and the gate-in correction (its
// load, its save, and the unlinking and removals of its buttons). Every writer runs inside the caller's
// transaction and re-reads the visit there (tomaVisitaEmCorrecao).

#include "gate/manutencao/dados/Correcao.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// The list of visits (frmManut)

struct VisitaManutencao {
    qint64 crunId = 0;
    QString deposito;        // DEPOT_CODE
    QString numero;          // CRUN_NUMERO, trimmed
    QString tipo;            // TYPE_CODE, trimmed
    QString completed;       // CRUN_COMPLETED, trimmed
    QString entrada;         // ACTVY_NOME of ACTVY_ID_IN (empty when not found)
    QDateTime dataEntrada;   // DATA_IN
    QString saida;           // ACTVY_NOME of ACTVY_ID_OUT, trimmed (empty when none)
    QDateTime dataSaida;     // DATA_OUT (invalid when null)
};
// A block of the visits whose number begins with `prefixo` (every visit for an empty one), newest
// gate-in first (then highest id), in one statement with both activity names; `depois` is the last
// row of the block before (nullptr for the first). Visits without register row, type or depot are not
// listed.
QList<VisitaManutencao> visitasManutencao(db::Connection& c, const QString& prefixo, const VisitaManutencao* depois,
                                          int limite);
// Whether a registered container number begins with `prefixo`.
bool containerComPrefixo(db::Connection& c, const QString& prefixo);

// ---------------------------------------------------------------------------------------------------
// The gate-in correction: load

// Everything the correction form shows of a visit, read whole before the form fills anything.
struct EntradaParaCorrecao {
    qint64 crunId = 0;
    QString numero;
    bool aberta = false;
    int atividade = 0;
    QString tipoCodigo, tipoNome, tipoTipo;
    QDateTime dataEntrada;
    QString placa, motorista, obs;
    QString placaOut;                    // Placa_Out (empty when null)
    qint64 precadId = 0;
    bool precadExiste = false;
    QDateTime precadData;                // invalid when null
    QVariant armHH, armHHReef;           // the line's rates as stored
    QDateTime oficinaEntrada, oficinaSaida, vistoria;   // invalid when null
    QString local, doc, bl;
    QDateTime pti;   // invalid: null
    QString motoRg;                      // the driver's number (empty when none)
    QString armCode, transpCode, depotCode;
    QString portCode, navCode, viagem, termCode, clienteCode, leasCode;
    QString offhireDoc;
    qint64 offhireId = 0;
    QString bkgNumero;
    std::optional<qint64> bkgId;   // BKG_ID_CANCEL; none when null (0 is a value)
    // The current estimate and its revisions.
    qint64 estimativaId = 0;
    int ultimaRevisao = 9999;
    bool temRevisaoAtual = false;
    QVariant esmtHH, esmtHHRef;
    QList<QPair<int, qint64>> revisoes;  // (ESMT_REVISAO, ESMT_ID), highest revision first
};
// Reads the visit for the correction form. A visit the form cannot show whole is refused with one
// message (Recusa): gone, a gate-in activity this form does not correct ("Atividade não Relacionado
// para Entrada !"), or a row the gate-in names missing.
EntradaParaCorrecao leEntradaParaCorrecao(db::Connection& c, qint64 crunId);

// The look-ups of the correction's fields (no message of their own).
// Gate-in activities 1 to 5 whose name begins with `inicio` (matched literally), by id: (id, name).
QList<QPair<int, QString>> atividadesDeEntrada(db::Connection& c, const QString& inicio);
// BKG_ID of the first booking with that number, 0 when none.
qint64 bookingCanceladoPorNumero(db::Connection& c, const QString& numero);
// OFFHIRE_ID of the authorisation with that document, 0 when none.
qint64 offHireDaCorrecaoPorDocumento(db::Connection& c, const QString& documento);

// ---------------------------------------------------------------------------------------------------
// The gate-in correction: save

struct CorrecaoEntrada {
    qint64 crunId = 0;
    QString numero;              // as loaded: the visit must still carry it
    int atividade = 0;           // 1 to 6
    QDateTime dataEntrada;
    QString placa, motorista, obs, local, viagem, bl, bkgNumero;
    QVariant doc = QVariant(QMetaType::fromType<QString>());   // SOLIC_SERV_IN (null: null)
    qint64 transpId = 0, depotId = 0, armId = 0;
    qint64 motoId = 0;           // 0: MOTO_ID_IN kept
    QDateTime pti;               // invalid: null
    std::optional<qint64> portId, navId, clienteId, termId, leasId;
    qint64 bkgId = 0;
    qint64 offhireId = 0;
    QDateTime oficinaEntrada, oficinaSaida, vistoria;   // invalid: kept
    // The estimate (estimativaId 0: none).
    qint64 estimativaId = 0;
    int ultimaRevisao = 9999;
    double hh = 0, hhMaq = 0;
    QDate aprovacao;             // invalid: the approval columns kept
    QVariant valorAprovado;
    QString docAprovacao, aprovadoPor;
    // The receipt pre-registration (0: none) and its corrected moment (invalid: kept).
    qint64 precadId = 0;
    QDateTime precadData;
    QString usuario;
};
// The integration code of a gate-in activity; empty for none.
QString codigoIntegracaoEntrada(int atividade);
// Writes the correction in the caller's transaction: the visit (refused when gone, renumbered, or of
// an activity outside 1 to 6), the current estimate (refused when gone) and the older revisions'
// flags, the pre-registration's date and completion with its estimate copied (once per visit), the log
// row and the integration row.
void gravaCorrecaoEntrada(db::Connection& c, const CorrecaoEntrada& k);

// ---------------------------------------------------------------------------------------------------
// Unlinking and removals (each in the caller's transaction, the visit taken first)

void desvinculaPlacaCarregamento(db::Connection& c, qint64 crunId, const QString& numero);
// The repair authorisation: the visit back to "AR", the estimate's approvals emptied ("G"), the log row.
// With estimativaId 0 nothing is written.
void excluiAutorizacaoReparo(db::Connection& c, qint64 crunId, const QString& numero, qint64 estimativaId,
                             const QString& usuario);
// The workshop passage: status "AE" (approved) or "AR", workshop dates and work order emptied, the
// repair stamps emptied (start and end only when asked), the log row.
void excluiPassagemOficina(db::Connection& c, qint64 crunId, const QString& numero, bool aprovada, bool limpaInicio,
                           bool limpaFim, const QString& usuario);

}  // namespace qv::dados
