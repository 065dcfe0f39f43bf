#pragma once

// The sound-unit survey of a receipt pre-registration (frmEstimativasPreOk): its finder, the
// pre-registration it loads, the newest pre-estimate and the save.

#include "platform/db/Connection.h"
#include "repair/dados/EstimativaTela.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// The open receipt pre-registrations with an entry time whose unit number begins with the prefix (".",
// "-" and blanks removed by the caller), of every depot, newest first. `crunId` carries the PRECAD_ID.
QList<VisitaDaEstimativa> preCadastrosDaVistoriaOk(db::Connection& c, const QString& prefixo);

// The pre-registration with its unit, type, line, depot, activity and status name (any of them missing:
// nullopt); material and cargo optional.
struct PreCadastroVistoriaOk {
    qint64 precadId = 0;
    QString numero;              // PRECAD_CONTAINER, trimmed
    qint64 cntrId = 0;
    QDateTime dataIn;
    bool completado = false;     // PRECAD_COMPLETED 'T'
    QString status, statusNome;
    QString atividadeNome;
    QString cargCode;
    QDate fabricacao;
    QString csc;
    std::optional<double> payload, tara;
    QString typeCode;
    QString materCode;
    qint64 armId = 0;
    QString armCode, armNome;
    QString depotCode;
};
std::optional<PreCadastroVistoriaOk> preCadastroVistoriaOk(db::Connection& c, qint64 precadId);

// The number of pre-estimate lines of the pre-registration.
int qtdItensPreCadastro(db::Connection& c, qint64 precadId);

// The newest pre-estimate of the pre-registration (highest revision), with its surveyor's login.
struct PreEstimativaMaisNova {
    qint64 esmtId = 0;
    int revisao = 0;
    QDateTime dtRevisao;
    std::optional<QString> status;
    QString login;
    bool deAvarias() const { return status.value_or(QString()).trimmed() != QLatin1String("N"); }
};
std::optional<PreEstimativaMaisNova> preEstimativaMaisNova(db::Connection& c, qint64 precadId);

inline const QString kPreNaoAguardaVistoria = QStringLiteral("Somente para Container com o Status Aguardando Vistoria !");
inline const QString kPrePossuiAvarias = QStringLiteral(" Este container possui uma estimativa de avarias. Verifique !");
inline const QString kPreNaoConsta = QStringLiteral("Container não consta no Terminal !");

struct GravacaoPreOk {
    qint64 precadId = 0;
    QString referencia;          // the number as the screen shows it
    QDateTime vistoria;          // survey date and hour, to the minute
    qint64 usuaId = 0;
    qint64 armId = 0;
    qint64 cargId = 0;
    QString csc;
    QDate fabricacao;            // day 01 of the month
    double mgw = 0, tara = 0;
    qint64 materId = 0;
};
struct ResultadoPreOk {
    qint64 esmtId = 0;
    bool inclusao = false;
    QString codigo;              // ESMT_CODIGO
};
// Inside the caller's transaction: holds the pre-registration and checks it again (gone or closed:
// Recusa kPreNaoConsta; status neither "WS" nor "OK", or a line: kPreNaoAguardaVistoria; a damage
// pre-estimate: kPrePossuiAvarias); then changes its newest pre-estimate (keeping its number) or adds
// revision 0 numbered from the line's counter; the pre-registration "OK" with the cargo; the unit's
// register data. Holding the pre-registration first makes a second workstation's survey of it wait and
// then change the row this one wrote.
ResultadoPreOk gravaPreEstimativaOk(db::Connection& c, const GravacaoPreOk& g);

}  // namespace qv::dados
