#pragma once

// The reads of the estimate workbook (frmEstimativaExcel) and of the repair-confirmation sheet
// (frmPlanContReparos): typed filters in, rows out, every value bound.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qv::dados {

// --- Estimate workbook ---

// The visit a container number stands for on the estimate workbook: the oldest one that has a gate-out
// line (with its container and type rows).
struct VisitaPlanilhaEstimativa {
    qint64 crunId = 0;
    QString tipoCodigo;
    QString tipoNome;
    QString armadorCodigo;
};
std::optional<VisitaPlanilhaEstimativa> visitaPlanilhaEstimativa(db::Connection& c, const QString& numero);

struct FiltroPlanilhaEstimativa {
    qint64 armId = 0;
    // Period mode: sent estimates revised from the first day's midnight to the end of the last day.
    std::optional<QDate> inicio;
    std::optional<QDate> fim;
    // Container mode (when above 0): the last revision of this visit, sent or not, of any date.
    qint64 crunId = 0;
    std::optional<qint64> respoId;   // estimates with at least one line charged to this party
    std::optional<qint64> depotId;
    std::optional<qint64> typeId;
};

struct EstimativaPlanilha {
    qint64 esmtId = 0;
    QString numero;          // CRUN_NUMERO, trimmed
    QVariant dataRevisao;    // ESMT_DT_REVISAO (QDateTime) or null
    QVariant dataFabricacao; // CNTR_MFR_DATE (QDate) or null
    QString tipoCodigo;
    QVariant navio;          // NAV_NOME or null
    QString carga;           // CARG_CODE
    QString cidadeDeposito;  // DEPOT_CID, trimmed
};
// The last revisions that match, one row per estimate, by container number.
QList<EstimativaPlanilha> estimativasPlanilhaEstimativa(db::Connection& c, const FiltroPlanilhaEstimativa& f);

struct LinhaPlanilhaEstimativa {
    QString servico;   // REPARM_DESCRICAO of the line's price-table row
    QVariant dano, local, comprimento, largura, quantidade, horas, maoDeObra, material, tipoServico;
};
// Every line of the estimate, cancelled ones too, whatever party pays them.
QList<LinhaPlanilhaEstimativa> linhasPlanilhaEstimativa(db::Connection& c, qint64 esmtId);

// --- Repair-confirmation sheet ---

struct FiltroConfirmacaoReparos {
    enum class Periodo { Nenhum, Reparados, Vistoriados };
    qint64 armId = 0;
    QChar tipoReparo = QLatin1Char('A');   // 'E' structure, 'L' washing, 'A' both
    Periodo periodo = Periodo::Nenhum;     // read for 'E' and 'A'; washing always goes by the survey date
    QDate inicio, fim;                     // whole days, midnight to midnight
    std::optional<qint64> oficId;          // narrows 'E' and 'A' by the visit's workshop
    std::optional<qint64> typeId, cargId, depotId;
    QString tipoCont;                      // "REEFER", "DRY", "GENSET"; anything else adds nothing
    std::optional<int> tamanho;            // 20 or 40
};

struct VisitaConfirmacaoReparos {
    qint64 crunId = 0;
    QString numero;
    QVariant atividadeEntrada;   // ACTVY_ID_IN
    QVariant saidaOficina;       // CRUN_OFIC_EST_OUT (QDateTime) or null
    QString iso;                 // TYPE_CODE, blanks removed on the left
    QString tipo;                // TYPE_TAM followed by TYPE_COD_ARM, first five characters (empty when either is null)
    QString classificacao;       // CARG_CODE
};
// The visits of the line whose last estimate revision exists, by container number.
QList<VisitaConfirmacaoReparos> visitasConfirmacaoReparos(db::Connection& c, const FiltroConfirmacaoReparos& f);

// One estimate total view's row for the visit's last revision; no value when the view has no row.
struct TotalItens {
    QVariant qtdHoras, totMaterial, damage;
};
struct TotaisConfirmacaoReparos {
    std::optional<TotalItens> normal, upgrade, terceiro;
    std::optional<QVariant> lavacaoSimples, lavacaoQuimica, lavacaoSimplesTerceiro, lavacaoQuimicaTerceiro;
};
// Reads the views the repair kind uses ('E': the item views; 'L': the washing views; 'A': all seven).
TotaisConfirmacaoReparos totaisConfirmacaoReparos(db::Connection& c, qint64 crunId, QChar tipoReparo);

// The workshop exit time of the unit's newest visit (null when it has none, or no visit).
QVariant saidaOficinaVisitaMaisNova(db::Connection& c, const QString& numero);

}  // namespace qv::dados
