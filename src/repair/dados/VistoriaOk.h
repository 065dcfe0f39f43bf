#pragma once

// What the sound-unit survey (frmEstimativasOk) reads: its visit picker, the visit it loads and the
// newest estimate of that visit. The save is dados::gravaEstimativaOk (Estimativas.h).

#include "platform/db/Connection.h"
#include "repair/dados/EstimativaTela.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// Every visit with a gate-in time whose number begins with the prefix (".", "-" and blanks removed by the
// caller), open and closed, of every depot and status: newest first (CRUN_ID descending).
QList<VisitaDaEstimativa> visitasDaVistoriaOk(db::Connection& c, const QString& prefixo);
// The same list a block at a time: at most `limite` visits older than `depois` (null: from the newest).
// A prefix with few visits (under `faixaMaxima`) is read from the number's index and sorted; a larger
// one (a line's prefix) walks the visits newest first and keeps the prefix's, which finds a block
// after reading about limite x (all visits / the prefix's visits) rows instead of all the prefix's.
QList<VisitaDaEstimativa> blocoVisitasDaVistoriaOk(db::Connection& c, const QString& prefixo, const VisitaDaEstimativa* depois, int limite,
                                                   int faixaMaxima = 4096);

// The visit joined with its unit, type, line, depot, gate-in activity and structure status (any of
// them missing: not found); material, lessor (off-hire gate-in only), cargo and machinery status
// optional.
struct VisitaVistoriaOk {
    qint64 crunId = 0;
    QString numero;
    qint64 cntrId = 0;
    QDateTime dataIn;
    int atividadeIn = 0;
    QString atividadeNome;
    QString statusCntr, statusNome, statusMaqNome;
    bool completado = false;     // CRUN_COMPLETED 'T'
    QString cargCode;
    QDate fabricacao;
    QString csc;
    std::optional<double> payload, tara;
    bool ca = false;             // CNTR_CA 'T'
    QString typeCode, typeTipo;
    QString materCode;
    qint64 armId = 0;
    QString armCode, armNome;
    bool boxPtiOk = false;       // ARM_BOX_PTI_OK 'T'
    QString depotCode;
    qint64 lessId = 0;           // only for an off-hire gate-in (activity 6)
    QString lessNome;
};
std::optional<VisitaVistoriaOk> visitaVistoriaOk(db::Connection& c, qint64 crunId);

// The newest revision of the visit's estimate, with its surveyor's login (empty when none).
struct EstimativaMaisNova {
    qint64 esmtId = 0;
    int revisao = 0;
    QDateTime dtRevisao;
    std::optional<QString> status;   // ESMT_STATUS; nullopt when null
    QString login;
    // A damage estimate: a status that is set and is not the sound-unit "N".
    bool deAvarias() const;
};
std::optional<EstimativaMaisNova> estimativaMaisNova(db::Connection& c, qint64 crunId);

}  // namespace qv::dados
