#pragma once

// The supervisors' work on estimates that exist: deleting a visit's estimate, taking an approval back,
// handing an estimate to the EDI process again (with a new number if asked), authorising repair for a
// list of numbers, the real-time lists of surveyed and repaired units, and what the estimate prints
// read. Every write is one transaction with its log row (each joins the caller's transaction, or opens
// its own when called alone).

#include "platform/db/Connection.h"
#include "repair/dados/VisitaReparo.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// ---- deleting a visit's estimate ----------------------------------------------------------------

// Every revision, line and EST_EDI row of the visit deleted; the visit back to "WS" with cargo 1 and its
// survey, OK, workshop, work-order and EDI estimate stamp emptied (machinery status and authorisation
// times kept); the log row. A visit gone still loses its estimate rows.
void excluiEstimativaDaVisita(db::Connection& c, qint64 crunId, const QString& documento, const QString& usuario);

// The screen's three totals rows: lines not cancelled, "O", "I", "S" the owner, "U" the lessor.
RegraPagador regraExclusaoEstimativa();
// The reprocessing screen: ordinary lines (ITES_ADICIONAL null) by party as above, upgrade lines
// (ITES_ADICIONAL "T") apart whatever their party; cancelled lines nowhere.
RegraPagador regraReprocessamento();

// ---- cancelling an approval ---------------------------------------------------------------------

// The units in the yard whose number begins with the prefix and that have a validated revision
// (ESMT_ULT_REV 1), by number.
QList<VisitaDaEstimativa> unidadesComRevisaoValidada(db::Connection& c, const QString& prefixo);

struct AprovacaoMostrada {
    qint64 esmtId = 0;
    int revisao = 0;
    QDateTime dataIn;
    QString armType;
    QString usuaNome;
    QString codigo, referencia;
    QDateTime dtOriginal, dtEnviado, dtAprovado, dtAprovLessee;
    QString aprovPor, docAprov, aprovPorLessee, docAprovLessee;
    double vlrAprov = 0, vlrAprovLessee = 0;
};
// The visit's validated revision with its preparer (a preparer missing from USUARIOS: nullopt).
std::optional<AprovacaoMostrada> aprovacaoDaVisita(db::Connection& c, qint64 crunId);

// Both approvals of the estimate emptied, "D", condition 5; the visit: "AE" back to "AR" with its
// workshop times emptied, authorisation times emptied in every status, machinery "EM" back to "AM";
// the log row. False when the estimate is gone (nothing written). A visit gone: Recusa, nothing written.
bool cancelaAprovacaoEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId, const QString& documento, const QString& usuario);

// ---- EDI reprocessing ---------------------------------------------------------------------------

struct RevisaoReprocesso {
    qint64 esmtId = 0;
    int revisao = 0;
    QDateTime dtRevisao, dtOriginal, dtAprovado;
    QString codigo, aprovPor;
};
// The visit's revisions, highest revision number first.
QList<RevisaoReprocesso> revisoesReprocesso(db::Connection& c, qint64 crunId);

struct ExtraReprocesso {
    QDateTime dataEstAtua;   // invalid: null
    bool fotos = false;      // the line's ARM_FOTOS 'T'
};
ExtraReprocesso extraReprocesso(db::Connection& c, qint64 crunId);

// The EDI file box: for an open visit the revision's newest row as "DD/MM/YYYY HH:NN - file - R-rev";
// for a closed one its first row by Data_Atual as "DD/MM/YYYY HH:NN - file - rev" (no file part when
// null). Empty when there is no row.
QString arquivoEdiDaRevisao(db::Connection& c, qint64 crunId, int revisao, bool encerrada);

struct Reprocesso {
    qint64 crunId = 0;
    qint64 esmtId = 0;
    int revisao = 0;
    qint64 armId = 0;
    bool novoNumero = false;
    bool fotos = false;
    QString documento, usuario;
};
// One transaction: the new number when asked (the line's counter by UPDATE ... RETURNING) on that
// revision only, the revision's EST_EDI rows deleted, DATA_EST_ATUA of the visit and of the revision
// from the server's clock, the photos queued again when the line takes photos, the log row. nullopt
// when the line is gone (nothing written); otherwise the new number (empty without one).
std::optional<QString> reprocessaEstimativaEdi(db::Connection& c, const Reprocesso& r);

// ---- batch repair authorisation -----------------------------------------------------------------

struct AutorizacaoLote {
    QString numero;        // cleaned: 11 characters
    qint64 armId = 0;
    QString armNome;       // the chosen line's name, for the result
    QString armCode;       // the code box's text, for the approval document
    QString usuario;
};
// Checks the number and, when its newest visit is the line's and awaits authorisation, approves the
// visit's newest estimate with the sum of that estimate's lines and moves the visit to "AE", with the
// log row, in one transaction; the approval document is "AUT <code> DD/MM" of the server's day.
// Returns the text after the number in the result line, or empty when the number gets no result line
// (a status without a STATUS_TYPE row).
QString autorizaReparoDoNumero(db::Connection& c, const AutorizacaoLote& a);
// The list as the run sees it: "-", ".", blanks and apostrophes removed, split at each line break.
QStringList linhasDaRelacao(const QString& texto);

// ---- real-time lists ----------------------------------------------------------------------------

struct FiltroTempoReal {
    QDateTime de, ate;    // to the minute; the window runs from second 01 of de to second 59 of ate
    qint64 armId = 0;     // 0: every line
    qint64 depotId = 0;   // 0: every depot
};
struct LinhaEstimadoTempoReal {
    QString numero, typeCode, armCode, status;
    QDateTime vistoria, dataVist;
    double qtdHoras = 0, totMaterial = 0, totHoras = 0, damage = 0;
};
QList<LinhaEstimadoTempoReal> estimadosTempoReal(db::Connection& c, const FiltroTempoReal& f);
struct LinhaReparadoTempoReal {
    QString numero, typeCode, armCode;
    QDateTime entrada, saida;
};
QList<LinhaReparadoTempoReal> reparadosTempoReal(db::Connection& c, const FiltroTempoReal& f);

// ---- estimate prints ----------------------------------------------------------------------------

struct VisitaImpressao {
    qint64 crunId = 0, depotId = 0;
    int atividadeIn = 0;
    QDateTime dataIn;
    QString armCode, armNome, typeCode, typeDesc, atividadeNome;   // trimmed
};
// The number's newest visit, open or closed, with its unit, type, line and gate-in activity.
std::optional<VisitaImpressao> visitaParaImpressao(db::Connection& c, const QString& numero);
struct RevisaoImpressao {
    qint64 esmtId = 0;
    int revisao = 0;
    QString codigo;
};
// The visit's revisions, highest first.
QList<RevisaoImpressao> revisoesImpressao(db::Connection& c, qint64 crunId);

struct DepositoEstimativa {
    QString empresa, endereco1, endereco2, telefone;   // header (trimmed; "_" out of the telephone)
    QString identificador, banco, agencia, conta, favorecido, cnpj;   // bank block, as stored
};
std::optional<DepositoEstimativa> depositoDaEstimativa(db::Connection& c, qint64 depotId);
// Whether the revision holds a line of that paying party whose visit bears the number (as listed; the
// number is compared upper-cased, as the look-up that listed it read it).
bool estimativaTemLinhaDoPagador(db::Connection& c, qint64 esmtId, const QString& numero, qint64 respoId);

}  // namespace qv::dados
