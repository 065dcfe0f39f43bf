#pragma once

// What every correction of a recorded visit (gate-in or gate-out) shares with the database: the visit
// read again inside the correction's transaction, and the EDI time stamps set again.
//
// A correction never opens or closes a visit, never changes its unit and never draws an interchange
// number: it rewrites the columns of the visit it loaded. Another workstation may delete or renumber
// that visit while the form is open, so the save first takes the row (a write that holds it to the
// commit, so two corrections of one visit run one after the other, each whole) and refuses when it is
// gone or no longer carries the number loaded.

#include "platform/db/Connection.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qv::dados {

inline const QString kVisitaCorrigidaNaoExiste =
    QStringLiteral("Esta visita não existe mais ou mudou de container em outra estação. Consulte o container novamente !");

// The visit as the correction's transaction finds it.
struct VisitaEmCorrecao {
    QString numero;              // CRUN_NUMERO
    bool aberta = false;         // CRUN_COMPLETED 'F'
    int atividadeEntrada = 0;    // ACTVY_ID_IN (0 when empty)
    std::optional<int> atividadeSaida;   // ACTVY_ID_OUT
};

// Takes the visit's row for the rest of the caller's transaction and answers it; Recusa
// kVisitaCorrigidaNaoExiste when the row is gone or its number is no longer `numeroCarregado`.
VisitaEmCorrecao tomaVisitaEmCorrecao(db::Connection& c, qint64 crunId, const QString& numeroCarregado);

// Whether the visit is still there with the number loaded (a read, for the checks before a save).
bool visitaAindaExiste(db::Connection& c, qint64 crunId, const QString& numeroCarregado);

// One EDI time stamp of the visit to set again: the column gets the server's clock plus `minutos`.
struct CarimboEdi {
    QString coluna;      // one of the visit's EDI stamp columns (DATA_IN_ATUA, DATA_REP_FIM, ...)
    int minutos = 0;
};
// The visit's EDI stamps set to the server's clock whatever they held, in one UPDATE inside the
// caller's transaction (alone, a transaction of its own). False when no visit has that id (nothing
// written). A column outside the stamps of the visit is a programming fault (std::invalid_argument).
bool carimbaEdi(db::Connection& c, qint64 crunId, const QList<CarimboEdi>& carimbos);

// The look-ups both corrections' boxes make (no message of their own).
// One activity's name (upper case, trimmed); nullopt when ATIVIDADES has no such id.
std::optional<QString> nomeDaAtividade(db::Connection& c, int atividade);
// The active driver with that CPF: (MOTO_ID, MOTO_NOME trimmed, none when null); nullopt when none.
std::optional<QPair<qint64, std::optional<QString>>> motoristaAtivoDaCorrecao(db::Connection& c, const QString& cpf);

}  // namespace qv::dados
