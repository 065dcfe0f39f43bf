#pragma once

// What the damage estimate screen reads and writes: the visit finder, the visit's header for the
// estimate, the revisions and their lines, the save, the send (Validar), the approval, the deletions
// and the survey's EDI stamps. The finder and the header are shared with the sound-unit survey and the
// pre-registration estimates.

#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Connection.h"
#include "repair/dados/EstimativasAutomaticas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qv::dados {

// ---- finder and header -------------------------------------------------------------------------

struct VisitaDaEstimativa {
    qint64 crunId = 0;
    QString numero;   // trimmed
    QString chave;    // the number as stored (the list's key, to read on from); empty when not read
};
// The visits whose number begins with the prefix (".", "-" and blanks removed by the caller) and that
// have a gate-in time; of each number only the visit(s) with the number's latest gate-in, closed visits
// included; in number order (then CRUN_ID). A range of the number's index.
QList<VisitaDaEstimativa> visitasParaEstimativa(db::Connection& c, const QString& prefixo);
// The same list a block at a time: at most `limite` visits after `depois` (a visit of an earlier block,
// its `chave` and `crunId`; null: from the first). Each block reads its rows only, whatever the size of
// the prefix.
QList<VisitaDaEstimativa> blocoVisitasParaEstimativa(db::Connection& c, const QString& prefixo, const VisitaDaEstimativa* depois,
                                                     int limite);
// A finder's whole list read block after block with its block reader.
using LeitorDeBlocos = std::function<QList<VisitaDaEstimativa>(db::Connection&, const QString& prefixo,
                                                               const VisitaDaEstimativa* depois, int limite)>;
QList<VisitaDaEstimativa> todosOsBlocos(db::Connection& c, const QString& prefixo, const LeitorDeBlocos& bloco);

// "ABCU 123456-7" for an 11-character number; any other text unchanged.
QString FormataNumeroCntr(const QString& numero);
// The number as the finder takes it: without ".", "-" and blanks.
QString numeroSemFormato(const QString& texto);

// The visit joined with its unit, type, owner line, depot, gate-in activity and structure status
// (missing any of them: no header); material, lessee, cargo, machinery status and grade optional.
struct CabecalhoEstimativa {
    qint64 crunId = 0;
    QString numero;
    qint64 cntrId = 0;
    QDateTime dataIn;
    QDateTime dataOut;
    int atividadeIn = 0;
    QString atividadeNome;
    QString depotCode;
    QString statusCntr, statusNome;
    QString statusMaq, statusMaqNome;
    QString grade;            // CRUN_GRADE, trimmed; empty when null
    bool temGrade = false;    // CRUN_GRADE not null
    QString graCode;
    int ppo = 0;
    qint64 precadId = 0;
    bool ediEnviado = false;  // DATA_EST_ATUA set
    QString typeCode, typeTipo, typeCodArm;
    QString materCode;
    qint64 materId = 0;       // 0: none
    QDate fabricacao;
    QString csc;
    std::optional<double> payload, tara;
    qint64 armId = 0;
    QString armNome, armCode, armType, armDepotTerm, armUnd;
    double armHh = 0, armHhReef = 0, armFranquia = 0;
    int codProprio = 0;
    QString fotos, energia, vistTempoReal, cargasServicos;   // "T"/"F" ("" for cargasServicos when null)
    qint64 lessId = 0;        // only for an off-hire return (activity 6)
    QString lessNome;
    QString cargCode;
};
std::optional<CabecalhoEstimativa> cabecalhoEstimativa(db::Connection& c, qint64 crunId);

// ARAS_VLR_SEGURO of the pair; nullopt when the pair has no row.
std::optional<double> seguroDoPar(db::Connection& c, qint64 armPrinc, qint64 armSecund);
// The last 46 characters of the visit's first EST_EDI file name, trimmed.
QString arquivoEdiDaVisita(db::Connection& c, qint64 crunId);
// The visit's off-hire contract (trimmed); empty when none.
QString contratoOffHire(db::Connection& c, qint64 crunId);
struct OffHireDaVisita {
    std::optional<QString> criterio;
    QDate dataOnHire;   // the last on-hire release of the number, else the authorisation's date
};
OffHireDaVisita offHireDaVisita(db::Connection& c, qint64 crunId, const QString& numero);
// The photos of the visit and of its receipt pre-registration, distinct name/path pairs.
QList<arquivos::ArquivoArmazenado> fotosDaEstimativa(db::Connection& c, qint64 crunId, qint64 precadId);

// ---- revisions ---------------------------------------------------------------------------------

struct ItemRevisao {
    int revisao = 0;
    qint64 esmtId = 0;
};
// Newest first.
QList<ItemRevisao> revisoesDaVisita(db::Connection& c, qint64 crunId);

struct RevisaoDaTela {
    qint64 esmtId = 0;
    int revisao = 0;
    QString codigo, referencia, adicional, codAdic, observacao, status, posRep;
    QDateTime dtOriginal, dtRevisao, dtEnviado, dtAprovado, dtAprovLessee;
    QDate dtOnHire, dtVistProp, dtVisTerc;
    qint64 usuaId = 0;
    QString usuaNome, usuaLogin;
    qint64 armId = 0;
    double vlrHora = 0, franquia = 0, seguro = 0;
    QString aprovPor, docAprov, aprovPorLessee, docAprovLessee;
    double vlrAprov = 0, vlrAprovLessee = 0;
    QString vistoriadorProp, docVisTerc, aprvVisTerc;
    std::optional<double> vlVisTerc;   // null: the box stays empty and the save keeps it null
    std::optional<int> agAuditor;
};
// The revision of the visit with that id (a row whose line is missing is not found).
std::optional<RevisaoDaTela> leRevisao(db::Connection& c, qint64 crunId, qint64 esmtId);
std::optional<RevisaoDaTela> leRevisaoPorNumero(db::Connection& c, qint64 crunId, int revisao);
// The earliest ESMT_DT_REVISAO of the visit's revisions.
QDateTime primeiraRevisao(db::Connection& c, qint64 crunId);

// ---- lines and totals --------------------------------------------------------------------------

struct LinhaDaGrade {
    qint64 itesId = 0;
    int item = 0;
    QString status, servCode, servTpServ, damagCode, localCode, responsavel, adicional, validado, observacao;
    qint64 servId = 0;
    double quant = 0, comprimento = 0, largura = 0, horas = 0, vlrHoras = 0, vlrMaterial = 0, vlrHhCb = 0, vlrMatCb = 0,
           vlrGeral = 0;
    // Which of the grid's number columns are null (read as 0 above): a grid shows them empty.
    struct {
        bool quant = false, comprimento = false, largura = false, horas = false, vlrHoras = false, geral = false;
    } nulo;
};
// The revision's lines of the visit (every status), with service, damage and location, by item.
QList<LinhaDaGrade> linhasDaRevisao(db::Connection& c, qint64 esmtId, qint64 crunId);

struct TotalGrupo {
    double horas = 0, maoDeObra = 0, material = 0;
    double geral() const { return maoDeObra + material; }
};
struct TotaisEstimativa {
    TotalGrupo dono, locatario, ambos, upgrade;
    bool maquinario = false;   // a machinery line ("M") is listed
};
// Owner "O"/"I", lessee "U"/"S", upgrade lines apart whatever their party; "C" or no party: nowhere.
TotaisEstimativa totaisDasLinhas(const QList<LinhaDaGrade>& linhas);
// Stores on the revision the totals of its lines as the grid counts them (owner, lessee, their hours,
// upgrade), inside the caller's transaction.
TotaisEstimativa gravaTotaisDaRevisao(db::Connection& c, qint64 esmtId, qint64 crunId);
// The washing lines ("MCOWW", "MCOCC") not charged to "T".
double valorLavacao(const QList<LinhaDaGrade>& linhas);

// Marks the line cancelled ("X" status and party).
void cancelaLinha(db::Connection& c, qint64 itesId);
// Deletes the line while it is still "C"; a Recusa otherwise.
void excluiLinha(db::Connection& c, qint64 itesId);
// Deletes the revision and its lines in one transaction while the revision is not sent; a Recusa
// otherwise.
void excluiRevisao(db::Connection& c, qint64 esmtId);

// ---- save --------------------------------------------------------------------------------------

struct GravacaoEstimativa {
    qint64 crunId = 0;
    qint64 cntrId = 0;
    qint64 esmtId = 0;           // 0: a revision not saved yet
    int revisao = 0;
    bool novaRevisao = false;    // a revision started on screen after saved ones
    QString codigo;              // the code shown (the line's prefix before the first save)
    QString referencia;
    QDate dtOriginal, dtRevisao;
    // The stored moments, written in place of those dates when the screen left the dates as stored.
    QDateTime momentoOriginal, momentoRevisao;
    qint64 usuaId = 0;
    qint64 armId = 0, armIdSec = 0;
    double vlrHora = 0, franquia = 0, seguro = 0;
    QString observacao;
    QString status;              // the condition's code
    qint64 conditId = 0;
    bool posReparo = false;
    std::optional<QDate> dtOnHire, dtVistProp, dtVisTerc;
    QString vistoriadorProp, docVisTerc, aprvVisTerc;
    std::optional<double> vlVisTerc;
    bool adicional = false;
    bool reefer = false;
    // The visit's survey data, written when the revision is validated.
    bool validada = false;
    bool dataSaida = false;
    bool locadora = false;          // owner ARM_TYPE "L"
    bool aprovDono = false, aprovLessee = false;   // approval dates typed
    QString grade;
    std::optional<qint64> graId;
    std::optional<qint64> cargId;
    bool ppo = false;
    // The unit's register data.
    QString csc;
    QDate fabricacao;
    double mgw = 0;
    qint64 materId = 0;
    std::optional<double> tara;
    // Steps that go with the save.
    bool aplicaServicos = false;    // the line's services by cargo (needs cargId)
    bool reenviaFotos = false;
    QString documento, usuario;     // the log row; no row when usuario is empty
};
struct ResultadoGravacao {
    qint64 esmtId = 0;
    bool inclusao = false;
    QString codigo, codAdic;
    QDate dtOriginal;
    // The line's services by cargo failed (their description): the save went on without them.
    QString falhaServicos;
};
// Every write of the save but the codes, inside the caller's transaction.
ResultadoGravacao gravaEstimativa(db::Connection& c, const GravacaoEstimativa& g);
// The codes that are due (additional, estimate, reefer: in that order), last in the transaction.
void numeraEstimativa(db::Connection& c, const GravacaoEstimativa& g, ResultadoGravacao& r);
// Both in one transaction (tests and benchmarks).
ResultadoGravacao salvaEstimativa(db::Connection& c, const GravacaoEstimativa& g);

// The power-supply line of a reefer (GeraEstimativaMaquinario) and the stored totals of the revision
// that takes it, in one transaction.
ResultadoMaquinario gravaLinhaEnergia(db::Connection& c, qint64 armId, qint64 crunId, const QDateTime& data, int usuaId);
// The revision already has a power-supply line ("MCOPU").
bool temLinhaEnergia(db::Connection& c, qint64 crunId, qint64 esmtId);
// CRUN_GRADE of the visit, trimmed (empty when null).
QString gradeDaVisita(db::Connection& c, qint64 crunId);

// What the survey's EDI step stamps after a save.
enum class CarimboVistoria { SoAvaria, EstimativaEAvaria, TempoRealEAvaria };
// In one transaction; the visit's DATA_EST_ATUA afterwards.
QDateTime carimbaVistoria(db::Connection& c, qint64 crunId, int revisao, qint64 esmtId, CarimboVistoria modo);

// ---- send (Validar) ----------------------------------------------------------------------------

struct CondicaoDaEstimativa {
    qint64 conditId = 0;
    QString codigo, statusEst, statusMaq;
    bool estNulo = false;              // CONDIT_ST_CNTR_EST is null (not merely blank)
};
std::optional<CondicaoDaEstimativa> condicaoPorId(db::Connection& c, qint64 conditId);
std::optional<CondicaoDaEstimativa> condicaoPorCodigo(db::Connection& c, const QString& codigo);
// ESMT_DT_ENVIADO of the revision (invalid while not sent); nullopt when the revision is not there.
std::optional<QDateTime> dataEnvio(db::Connection& c, qint64 esmtId);

struct EnvioEstimativa {
    qint64 esmtId = 0, crunId = 0;
    bool enviar = false;               // the user confirmed the send
    std::optional<int> agAuditor;      // ESMT_AG_AUDITOR to write; nullopt: untouched
    QString statusEst, statusMaq;      // the condition's statuses
    bool estNulo = false;              // the condition has no structure status at all: nothing is sent
    bool reefer = false, maquinario = false, dataSaida = false;
    bool principalArmador = false;     // owner ARM_TYPE "A"
    bool dataDono = false;             // owner approval date typed
    QDate dtOriginal;
    QString grade;
};
struct ResultadoStatus {
    bool moveu = false;                // the status rule applied (no workshop entry, not gone)
    QString statusCntr, statusNome;    // the structure status shown afterwards
    bool nomeAchado = true;            // STATUS_TYPE has a row for that structure status
    QString statusMaq, statusMaqNome;
    QDate hoje;                        // the server's date at the commit
    bool semEstimativa = false;        // the approval found no revision row: nothing written
};
// One transaction: the send mark (date only while empty, the newest sent revision of the visit the
// marked one), the lines "E", the auditor mark, the visit's statuses, survey date and grade.
ResultadoStatus enviaEstimativa(db::Connection& c, const EnvioEstimativa& e);

// ---- approval ----------------------------------------------------------------------------------

struct AprovacaoEstimativa {
    qint64 esmtId = 0, crunId = 0;
    std::optional<QDate> dtDono;       // owner's date, when valid
    bool donoPreenchido = false;       // owner's box not empty
    QString aprovPor, docAprov;
    double vlrAprov = 0;
    std::optional<QDate> dtLessee;
    QString aprovPorLessee, docAprovLessee;
    double vlrAprovLessee = 0;
    QString status;                    // condition code written
    qint64 conditId = 0;
    QString statusEst;                 // CONDIT_ST_CNTR_EST of that condition
    bool reefer = false, maquinario = false, dataSaida = false, principalArmador = false;
    QDate dtOriginal;
    QString documento, usuario;        // the log row
};
// One transaction: the estimate's approval columns, the visit's statuses and authorisation dates, the
// log row. A Recusa when the revision is gone.
ResultadoStatus aprovaEstimativa(db::Connection& c, const AprovacaoEstimativa& a);

}  // namespace qv::dados
