#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// A shipping line's gate-in/gate-out handling price bands (HANDLING_IN_OUT): for one weekday, one
// container size and one time range, the handling value of a gate movement. A band covers its start
// and its end (whole seconds, "HH:MM:SS"). Bands may overlap or repeat; a movement covered by several
// takes the one that starts first (then the first stored).

struct FaixaHandling {
    qint64 id = 0;           // HAND_ID; 0 for a new band
    qint64 armId = 0;        // ARM_ID
    int diaSemana = 0;       // HAND_DIA_SEMANA: 1 Sunday ... 7 Saturday
    int tamanho = 0;         // HAND_TAMANHO: 20 or 40
    QTime inicio;            // HAND_HR_INICIAL
    QTime fim;               // HAND_HR_FINAL
    double valor = 0;        // HAND_VALOR, two decimals
};

// The weekday names of the bands, 1 "Domingo" ... 7 "Sabado"; empty for any other number.
QString nomeDiaSemana(int dia);
// The weekday number of a date as the bands count it (Sunday 1 ... Saturday 7).
int diaSemanaHandling(const QDate& data);
// A band's time as stored and shown ("HH:MM:SS").
QString textoHora(const QTime& hora);

// The line's bands for its list, by weekday then start: HAND_ID, DIA_SEMANA (the weekday's name),
// HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR.
QList<QVariantMap> faixasDoArmador(db::Connection& c, qint64 armId);

// Writes a band inside the caller's transaction: changes the row with its id (keeping its line), or
// adds it for the band's line (id 0, or a band deleted meanwhile), holding the line's row first. Bands
// may overlap, repeat or end before they start; only an invalid time is refused (Recusa).
// Returns the band's id; `incluida` tells whether it was added.
qint64 gravaFaixa(db::Connection& c, const FaixaHandling& f, bool* incluida = nullptr);
bool excluiFaixa(db::Connection& c, qint64 id);
// Whether the band of that id is stored (a save whose commit lost its answer looks for the band it
// added).
bool faixaGravada(db::Connection& c, qint64 id);

// The database procedure the gate saves call for the handling value of a movement: the value of the
// line's band for that weekday (Sunday 1 ... Saturday 7), container size and time of day, read inside
// the caller's transaction (it sees the caller's own uncommitted writes) with every value bound.
// nullopt when no band covers the movement (the gate then stores 0); a band without a value stops the
// caller's save (Recusa kFaixaHandlingSemValor). A time with seconds is taken as it is; the gate passes
// its "HH:MM" followed by ":00".
inline const QString kFaixaHandlingSemValor =
    QStringLiteral("A faixa de handling do armador que cobre este movimento está sem valor (Armador - Handling In/Out). Nada foi gravado !");
std::optional<double> SP_CalculaValorHandlingInOut(db::Connection& c, qint64 armId, int diaSemana, int tamanho, const QTime& hora);
// The same band's value as a scalar subquery (null when no band covers it), for a read that takes it
// together with other things in one statement: `tamanho` is the SQL expression of the size; the line,
// weekday and time are appended to `params` in the order of their placeholders.
QString subconsultaValorHandling(const QString& tamanho, qint64 armId, int diaSemana, const QTime& hora, QVariantList& params);
// Beside it: 1 when the band that covers the movement has no value (the save then stops), else 0.
QString subconsultaFaixaSemValor(const QString& tamanho, qint64 armId, int diaSemana, const QTime& hora, QVariantList& params);
// The same for a movement's date and time; 0 when no band covers it.
double valorHandlingDoMovimento(db::Connection& c, qint64 armId, const QDateTime& movimento, int tamanho);

}  // namespace qv::dados
