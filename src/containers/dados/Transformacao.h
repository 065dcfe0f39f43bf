#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// The renumbering of a unit in the depot: its open visit is closed under the old number (gate-out
// activity 20) and a visit of the new number opened with the same gate-in data (gate-in activity 8),
// each carrying the other number; the new number's register row takes the old unit's data.

// The open visit of the old number as the screen shows it.
struct VisitaParaTransformar {
    qint64 crunId = 0;
    QString armCode, armNome;
    QString depotCode, depotNome;
    QString typeCode, typeNome;
};
std::optional<VisitaParaTransformar> visitaAbertaParaTransformar(db::Connection& c, const QString& numero);
// Whether the number has an open visit.
bool temVisitaAberta(db::Connection& c, const QString& numero);
// The exit activity's name of the number's newest visit, as stored, when that visit is closed; nullopt
// when the number has no closed newest visit.
std::optional<QString> saidaDaUltimaVisita(db::Connection& c, const QString& numero);

struct Transformacao {
    qint64 crunIdVelha = 0;   // the open visit the screen found for the old number
    QString numeroVelho;
    QString numeroNovo;
    qint64 typeId = 0;
    QDateTime quando;         // date and time of the change, to the minute
    QString obs;              // upper case, trimmed, without apostrophes
};

struct TransformacaoGravada {
    qint64 cntrId = 0;        // the new number's register row
    bool unidadeIncluida = false;
    qint64 crunIdNova = 0;
};

// Writes a renumbering inside the caller's transaction, checking again there what the screen checked:
// the old visit must still be the old number's open visit (else Recusa "ERRO na Transformação:
// Container a ser Transformado não encontrado !"), the new number must differ and have no open visit
// (else Recusa "Transformação interrompida: esse Conteiner ja esta no Terminal !"). The values carried
// to the new number are read from the old visit and unit here. A gate-in without a carrier or a driver
// gives the new visit none either (no made-up id). The new visit gets its gate-in stamp and its dated
// status rows ("WS", and "SP" for a reefer type).
TransformacaoGravada gravaTransformacao(db::Connection& c, const Transformacao& t);

}  // namespace qv::dados
