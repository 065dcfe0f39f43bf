#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::dados {

// The repair estimate of a visit (ESTIMATIVAS): one row per revision (0, 1, 2...), every revision with
// the estimate's code, at most one revision marked as the last validated one (ESMT_ULT_REV 1). The
// database holds both rules (one revision number per visit, one marked revision per visit), so two
// workstations creating the same visit's estimate leave one revision 0.

// Code lists the estimate screens, the approval and the library share.
namespace CondicaoEstimativa {
inline const QString Avariado = QStringLiteral("D");
inline const QString Autorizado = QStringLiteral("G");
inline const QString SemAvaria = QStringLiteral("N");
}  // namespace CondicaoEstimativa
namespace CodigoResponsavel {
inline const QString Dono = QStringLiteral("O");
inline const QString DonoSeguro = QStringLiteral("I");
inline const QString Usuario = QStringLiteral("U");
inline const QString Locatario = QStringLiteral("S");
inline const QString Terceiro = QStringLiteral("T");
inline const QString Outro = QStringLiteral("L");
inline const QString Cancelado = QStringLiteral("X");
}  // namespace CodigoResponsavel
namespace SituacaoItemEstimativa {
inline const QString Cadastrado = QStringLiteral("C");
inline const QString Enviado = QStringLiteral("E");
inline const QString Cancelado = QStringLiteral("X");
inline const QString Validado = QStringLiteral("OK");   // ITES_VALIDADO: matches the line's services
}  // namespace SituacaoItemEstimativa
namespace StatusEstrutura {
inline const QString AguardandoVistoria = QStringLiteral("WS");
inline const QString AguardandoEstimativa = QStringLiteral("WE");
inline const QString AguardandoAutorizacao = QStringLiteral("AR");
inline const QString AguardandoEntradaReparo = QStringLiteral("AE");
inline const QString EmReparo = QStringLiteral("RE");
inline const QString Disponivel = QStringLiteral("OK");
}  // namespace StatusEstrutura
namespace StatusMaquinario {
inline const QString SemPti = QStringLiteral("SP");
inline const QString PtiOk = QStringLiteral("PO");
inline const QString AguardandoAutorizacao = QStringLiteral("AM");
inline const QString Disponivel = QStringLiteral("OK");
}  // namespace StatusMaquinario

// The estimate code of a line's counter value: the depot term trimmed, then the number's last five
// digits, zero-padded ("XY1" and 124 give "XY100124"; 100000 gives "00000").
QString formataCodigoEstimativa(const QString& termo, qint64 numero);

// Draws the next estimate code of a line: ARM_SEQ_EST moves by one in a single UPDATE ... RETURNING,
// inside the caller's transaction (or one of its own), so two workstations never get one number and a
// rolled-back save gives its number back. The row stays held until the caller commits: draw as late in
// the save as possible. Draws of one save are consecutive. Empty text, nothing drawn, when the line is
// not there.
QString ProximoCodigoEstimativa(db::Connection& c, qint64 armId);

// A revision as the library needs it.
struct RevisaoEstimativa {
    qint64 esmtId = 0;
    int revisao = 0;
    QString codigo;
};

// The visit's newest revision (highest ESMT_REVISAO); nullopt when the visit has no estimate.
std::optional<RevisaoEstimativa> revisaoMaisNova(db::Connection& c, qint64 crunId);

// What a creator writes on a new revision 0 besides the visit (the code is drawn by criaRevisaoZero).
struct NovaEstimativa {
    qint64 crunId = 0;
    qint64 armId = 0;           // the line whose counter gives the code
    QDateTime data;             // ESMT_DT_ORIGINAL and ESMT_DT_REVISAO
    int usuaId = 0;
    std::optional<qint64> armIdSec;
    std::optional<int> funcId;
    double vlrHora = 0;
    std::optional<double> vlrHoraRef;
    double franquia = 0;
    QString observacao;
    QString status;             // ESMT_STATUS
    qint64 conditId = 0;
    double totalProprietario = 0;
    double totalLocatario = 0;
    double horas = 0;
    std::optional<int> ultimaRevisao;   // ESMT_ULT_REV
};

// Creates the visit's revision 0 inside the caller's transaction and draws its code after the row is
// in: the ESMT_ID, or nullopt when another workstation's revision 0 was there first (nothing written,
// nothing drawn; the caller goes on with that one).
std::optional<qint64> criaRevisaoZero(db::Connection& c, const NovaEstimativa& e);

// Holds the revision's row until the caller's transaction ends, so that line numbers taken from it
// (highest + 1) are not taken twice. False when the revision is not there.
bool travaRevisao(db::Connection& c, qint64 esmtId);

// ---- the sound-unit survey ---------------------------------------------------------------------

// The condition a sound-unit estimate carries.
inline constexpr qint64 kCondicaoSemAvaria = 17;

// What the sound-unit survey saves: the visit's estimate, the visit made available, the unit's
// register data and the sound-survey stamp.
struct GravacaoEstimativaOk {
    qint64 crunId = 0;
    QString referencia;          // the number as the screen shows it
    QDateTime vistoria;          // survey date and hour (to the minute)
    qint64 usuaId = 0;
    qint64 armId = 0;
    qint64 armIdSec = 0;         // the lessor of an off-hire gate-in, else 0
    qint64 cargId = 0;
    QString csc;
    QDate fabricacao;            // the first day of the manufacture month
    double mgw = 0;
    double tara = 0;
    qint64 materId = 0;
    bool ca = false;
    bool reefer = false;         // TYPE_TIPO "R"
    bool boxPtiOk = false;       // the line's ARM_BOX_PTI_OK 'T'
};
struct ResultadoEstimativaOk {
    qint64 esmtId = 0;
    bool inclusao = false;       // a new estimate row ("Inclusao"), else "Alteracao"
};
// The refusals the save repeats inside its transaction (the screen's load says the same).
inline const QString kStatusNaoAguardaVistoria = QStringLiteral("Somente para Container com o Status Aguardando Vistoria !");
inline const QString kPossuiEstimativaAvarias = QStringLiteral(" Este container possui uma estimativa de avarias. Verifique !!!");
// Inside the caller's transaction: holds the visit and reads its status again (neither "WS" nor "OK":
// Recusa kStatusNaoAguardaVistoria), reads its newest estimate again (a damage estimate: Recusa
// kPossuiEstimativaAvarias), then edits that newest revision keeping its number and code, or creates
// revision 0 with the line's next code; the visit "OK" with the survey time and cargo; the unit's data;
// the sound-survey EDI stamp (a reefer of a line that reports sound reefers with their PTI only: the PTI
// rule). A visit that is gone: Recusa "Container não consta no Terminal !".
ResultadoEstimativaOk gravaEstimativaOk(db::Connection& c, const GravacaoEstimativaOk& g);

}  // namespace qv::dados
