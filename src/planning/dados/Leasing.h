#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The lessors' documents: on-hire / sale reservations (ONHIRE, its quantities per type ONHIRE_CNTR_TYPE
// and its attached visits ONHIRE_CNTR) and off-hire authorisations (OFFHIRE and its expected units
// OFFHIRE_CNTR). Every writer joins the caller's transaction; the saves repeat inside it the checks
// another workstation can break between the screen's check and the save, throwing Recusa with the
// screen's words.
namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// What a reservation and an authorisation have alike

// The header of a lessor's document as its screen loads it.
struct CabecalhoLeasing {
    qint64 id = 0;
    QString numero;           // ONHIRE_DOC / OFFHIRE_DOC, trimmed
    QDate data;
    QDate expira;             // invalid when null
    QString armadorCodigo;    // the line's ARM_CODE (empty when the line row is missing)
    QString leasingCodigo;    // the lessor's ARM_CODE
    QString contrato;         // trimmed
    QString obs;              // trimmed, upper case
};

// The header of a lessor's document as its screen hands it to the save.
struct CabecalhoLeasingAGravar {
    qint64 id = 0;            // the document the screen holds (0: new, or found again by number)
    QString numero;
    QDate data;               // invalid: null
    QDate expira;             // invalid: null
    qint64 armId = 0;
    qint64 leasId = 0;
    QString contrato;
    QString obs;
    QDateTime alteracao;
    QString usuario;
};

// ---------------------------------------------------------------------------------------------------
// Reservations

// How an attached unit's year of manufacture compares with the reservation's (ONHIRE_SITUACAO).
enum SituacaoAno { AnoMaiorOuIgual = 0, AnoMenorOuIgual = 1, AnoIgual = 2 };

struct ReservaOnHire : CabecalhoLeasing {
    QString gradeCodigo;      // empty when none
    QString segrega;          // ONHIRE_SEG as stored ("T", "F" or empty for null)
    std::optional<int> ano;   // year of ONHIRE_ANO
    std::optional<int> situacao;
};

// The reservation of a number (trimmed, upper case, without apostrophes), found only with both its
// line and its lessor registered.
// The reservation of that number (trimmed, upper case; without apostrophes unless `tiraApostrofos` is
// false: the on-hire release looks the number up as typed, and a stored number never holds one).
std::optional<ReservaOnHire> reservaOnHire(db::Connection& c, const QString& numero, bool tiraApostrofos = true);

// A lessor's reservation or off-hire days by its code or id: nullopt when the row does not exist, an
// invalid QVariant inside when the column is null.
std::optional<QVariant> diasDoLeasing(db::Connection& c, const QString& codigo, bool offHire);
std::optional<QVariant> diasDoLeasing(db::Connection& c, qint64 armId, bool offHire);

struct ReservaOnHireAGravar : CabecalhoLeasingAGravar {
    bool segrega = false;
    int ano = 0;
    int situacao = 0;
    QVariant graId;           // invalid: the stored grade stays
    QList<qint64> visitas;    // the visits listed on the screen; those not stored yet are attached
};

struct ReservaOnHireGravada {
    qint64 id = 0;
    bool incluida = false;
    int linhasDeTipo = 0;     // read inside the transaction; 0: no log row was written
};

// The reservation's save: header, the listed visits not attached yet (each refused when another
// reservation holds it: "Container já Relacionado na Reserva ( <n> ) !") and, when the reservation has
// type lines, the log row. A reservation stored under the number meanwhile is updated, never doubled.
ReservaOnHireGravada gravaReservaOnHire(db::Connection& c, const ReservaOnHireAGravar& r);

// Deletes the reservation row (its type lines stay); refused while units are attached.
void excluiReservaOnHire(db::Connection& c, qint64 onhireId);

// Quantities per type.
struct LinhaTipoOnHire {
    qint64 id = 0;            // ONHIRE_CT_ID
    qint64 tipoId = 0;
    QString codigo;
    QString nome;             // TYPE_NOME
    QVariant qtd, saidos, saldo;
};
QList<LinhaTipoOnHire> linhasTipoOnHire(db::Connection& c, qint64 onhireId);
std::optional<LinhaTipoOnHire> linhaTipoOnHire(db::Connection& c, qint64 onhireId, qint64 linhaId);

struct LinhaTipoAGravar {
    qint64 onhireId = 0;
    qint64 linhaId = 0;       // 0: a new line
    qint64 tipoId = 0;
    int qtd = 0;
    int saidos = 0;           // balance = qtd - saidos (may be negative)
    // The balance as loaded, when the line is saved with none of its counts changed.
    std::optional<int> saldoComoLido;
    QString documento;        // the log row's document (the type code)
    QString usuario;
};
struct LinhaTipoGravada {
    qint64 id = 0;
    bool incluida = false;
};
// Writes the line (an altered line keeps its id and takes the type chosen; a line deleted meanwhile is
// written again) and its log row. Refused when the reservation no longer exists.
LinhaTipoGravada gravaLinhaTipoOnHire(db::Connection& c, const LinhaTipoAGravar& l);
void excluiLinhaTipoOnHire(db::Connection& c, qint64 linhaId);

// Attached units, by unit number.
struct UnidadeOnHire {
    qint64 crunId = 0;
    qint64 onhireId = 0;
    QString numero;
    QString tipoCodigo;
    QString tipoDescricao;
    QString tamanho;          // TYPE_TAM trimmed
    QDate saida;              // invalid while the unit is in the depot
};
QList<UnidadeOnHire> unidadesOnHire(db::Connection& c, qint64 onhireId);
void excluiUnidadeOnHire(db::Connection& c, qint64 onhireId, qint64 crunId);

// The open visit a unit number offers for attachment.
struct VisitaParaOnHire {
    qint64 crunId = 0;
    QString tipoCodigo;
    QString tipoDescricao;
    qint64 armId = 0;
    QString status;           // CRUN_STATUS trimmed
    std::optional<int> anoFabricacao;
    QString gradeCodigo;      // the visit's grade, trimmed; empty when none
};
std::optional<VisitaParaOnHire> visitaAbertaParaOnHire(db::Connection& c, const QString& numero);
// The attachment of an altering dialog (by reservation and visit).
std::optional<VisitaParaOnHire> anexoOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, QString* numero);

// The reservation a visit is attached to (any reservation).
struct ReservaDaVisitaOnHire {
    qint64 onhireId = 0;
    QString numero;           // ONHIRE_DOC trimmed
};
std::optional<ReservaDaVisitaOnHire> reservaOnHireDaVisita(db::Connection& c, qint64 crunId);
// Whether the visit is attached to that reservation: what the on-hire and sale releases require
// ("Container não Relacionado na Reserva !").
bool visitaNaReservaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId);

// The year rule of a reservation, for a unit's year: the refusal's text, or empty when the unit passes.
QString recusaDoAno(int anoUnidade, int anoReserva, int situacao);

// Attaches a visit to a reservation at once (the unit dialog altering an attachment) with its log row:
// refused when another reservation holds the visit; a visit already attached here writes only the log.
// True when a row was inserted.
bool anexaVisitaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, const QString& documento, const QString& usuario);

// ---------------------------------------------------------------------------------------------------
// Off-hire authorisations

struct AutorizacaoOffHire : CabecalhoLeasing {
    bool dpp = false;
    bool apelido = false;
    QString numeroReal;
};
// Found only with its lessor registered; with `comAsDuasEmpresas` (the off-hire gate-in) only with its
// line registered as well.
std::optional<AutorizacaoOffHire> autorizacaoOffHire(db::Connection& c, const QString& numero, bool comAsDuasEmpresas = false);

struct LinhaOffHire {
    qint64 offhireId = 0;
    qint64 cntrId = 0;
    qint64 linhaId = 0;       // OFFCNTR_ID
    QString numero;
    QString tipoCodigo;
    QString tipoDescricao;
    QString tara;             // as the list shows it
    QDate onHire;             // invalid when null
    QString criterio;
    QDate entrada;            // the gate-in day of the line's visit; invalid while expected
};
QList<LinhaOffHire> linhasOffHire(db::Connection& c, qint64 offhireId);

struct LinhaOffHireAGravar {
    qint64 cntrId = 0;
    QDate onHire;             // invalid: null
    QString criterio;
};
struct AutorizacaoAGravar : CabecalhoLeasingAGravar {
    bool dpp = false;
    bool apelido = false;
    QString numeroReal;
    QList<LinhaOffHireAGravar> linhas;
};
struct AutorizacaoGravada {
    qint64 id = 0;
    bool incluida = false;
};
// Header, every listed line (on-hire date and criterion; the visit of a received line is never touched)
// and the log row. A unit expected on another authorisation is refused ("Container esta na Autorização
// Nº(<n>) !").
AutorizacaoGravada gravaAutorizacaoOffHire(db::Connection& c, const AutorizacaoAGravar& a);
// Deletes the authorisation with its lines; refused while a unit of it has entered.
void excluiAutorizacaoOffHire(db::Connection& c, qint64 offhireId);
// Deletes one expected line (not one whose unit has entered).
void excluiLinhaOffHire(db::Connection& c, qint64 offhireId, qint64 cntrId);

// The register row a unit number has, for the expected-unit dialog.
struct ContainerParaOffHire {
    qint64 cntrId = 0;
    QString tara;
    QString tipoCodigo;
};
std::optional<ContainerParaOffHire> containerParaOffHire(db::Connection& c, const QString& numero);
// A stored line as the dialog alters it: its unit's type code (trimmed) and its criterion (null kept).
struct LinhaOffHireParaAlterar {
    QString tipoCodigo;
    QVariant criterio;
};
std::optional<LinhaOffHireParaAlterar> linhaOffHireParaAlterar(db::Connection& c, qint64 offhireId, qint64 cntrId);
bool unidadeNoDeposito(db::Connection& c, const QString& numero);

// A unit's open expected line (CRUN_ID null) on any authorisation, or its line on one authorisation
// whatever its state: what the off-hire gate-in reads.
struct LinhaEsperada {
    qint64 linhaId = 0;       // OFFCNTR_ID
    qint64 offhireId = 0;
    QString numero;           // OFFHIRE_DOC trimmed
    QDate expira;
    QString criterio;
    std::optional<qint64> crunId;
};
std::optional<LinhaEsperada> linhaAbertaDaUnidade(db::Connection& c, qint64 cntrId);
std::optional<LinhaEsperada> linhaDaAutorizacao(db::Connection& c, qint64 offhireId, qint64 cntrId);
// The off-hire gate-in's receipt of a unit: its line on the authorisation takes the visit, whatever it
// held before. True when the authorisation lists the unit.
bool marcaLinhaRecebida(db::Connection& c, qint64 offhireId, qint64 cntrId, qint64 crunId);

// The expected-unit dialog's Relacionar: the unit's register row (written when the number is new; type
// and tare rewritten otherwise) and its log row, and, altering, the stored line's on-hire date and
// criterion with their log row; a line deleted meanwhile refuses the whole (kLinhaOffHireExcluida).
struct UnidadeOffHireAGravar {
    QString numero;
    qint64 tipoId = 0;
    QVariant tara;            // a number, or null
    bool alteracao = false;
    qint64 linhaId = 0;       // OFFCNTR_ID of the line altered
    QDate onHire;
    QString criterio;
    QString usuario;
};
struct UnidadeOffHireGravada {
    qint64 cntrId = 0;
    bool incluida = false;    // the register row was written here
    bool linhaAlterada = false;
};
UnidadeOffHireGravada gravaUnidadeOffHire(db::Connection& c, const UnidadeOffHireAGravar& u);

inline const QString kLinhaOffHireExcluida = QStringLiteral("Container não Relacionado na Autorização de Off-Hire !");
inline const QString kReservaOnHireExcluida = QStringLiteral("Reserva não Cadastrada !");
// "Container esta na Autorização Nº(" & doc & ") !"
QString recusaUnidadeEsperada(const QString& numeroAutorizacao);
// "Container já Relacionado na Reserva ( " & doc & " ) !"
QString recusaVisitaRelacionada(const QString& numeroReserva);

}  // namespace qv::dados
