#pragma once

// What the workshop, washing, workshop-cancel and status screens (and the reefer and estimate
// administration screens after them) read about a unit: its newest visit with the names a screen shows,
// the revision of the estimate they show, its lines, and the totals by paying party.

#include "platform/db/Connection.h"
#include "repair/dados/EstimativaTela.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qv::dados {

// ---- the newest visit of a number ---------------------------------------------------------------

// The visit and the names around it. Text columns are trimmed; a null reads as empty.
struct VisitaComNomes {
    qint64 crunId = 0;
    QString numero;
    bool encerrada = false;          // CRUN_COMPLETED 'T'
    qint64 cntrId = 0, armId = 0, cargId = 0, oficId = 0;   // 0: none
    int atividadeIn = 0;
    QString atividadeNome;
    QDateTime dataIn, dataOut;
    QString status, statusNome;      // structure status and its name
    QString statusMaq, statusMaqNome;   // empty when the visit has no machinery status
    QDateTime oficIn, oficOut;       // workshop entry and exit (invalid: null)
    QDateTime autRep, dataOk, dataPti;
    QString workorder;
    QString tara;                    // CNTR_TARA as text, trimmed
    QString cntrCa;
    QString typeCode, typeDesc, typeNome, typeTipo;
    QString cargCode, cargNome;
    QString armNome, armType, armCode, armTp, armLavImpReparo, armBoxPtiOk;
    QString oficCode;                // the visit's workshop (empty when none)
};

// Which of the number's visits are looked at.
enum class SituacaoVisita { Aberta, Encerrada, Qualquer };

// The tables a screen's look-up requires: a visit without a row in one of them is passed over (the
// unit, its type, the line and the structure status are always required).
struct ExigenciasVisita {
    bool carga = true;        // CARGAS on CARG_ID
    bool atividade = false;   // ATIVIDADES on ACTVY_ID_IN
};

// The number's visit with the highest CRUN_ID among those of that situation, the number compared as
// given (the caller normalises it).
std::optional<VisitaComNomes> visitaMaisNova(db::Connection& c, const QString& numero, SituacaoVisita situacao,
                                             ExigenciasVisita exige = {});

// ---- the estimate shown -------------------------------------------------------------------------

struct RevisaoMostrada {
    qint64 esmtId = 0;
    int revisao = 0;
    QDateTime dtRevisao, dtOriginal;
    QString codigo;   // trimmed, empty when null
};
// The visit's revision with the highest ESMT_REVISAO.
std::optional<RevisaoMostrada> revisaoMostrada(db::Connection& c, qint64 crunId);
// The visit's revision marked the latest (ESMT_ULT_REV 1); the first one found.
std::optional<RevisaoMostrada> revisaoMarcadaUltima(db::Connection& c, qint64 crunId);

// A line of a revision with the codes the workshop grids show.
struct LinhaReparo {
    int item = 0;
    QString status, servCode, localCode, damagCode;
    QString responsavel;   // ITES_RESPONSAVEL, the paying party
    QString respoCode;     // REPARO_RESPONSE.RESPO_CODE (trimmed); empty when not joined
    bool upgrade = false;  // ITES_ADICIONAL not null
    QString adicional;     // ITES_ADICIONAL trimmed ("T" an upgrade line)
    // ITES_QUANT, ITES_QTD_HORAS, ITES_COMPRIMENTO, ITES_LARGURA, ITES_VLR_TOT_GERAL: nullopt for null
    // (the grids show it empty, the totals count it 0).
    std::optional<double> quant, horas, comprimento, largura, vlrGeral;
    double hhCb = 0, matCb = 0;
    std::optional<double> vlrHoras;   // ITES_VLR_TOT_HORAS, the labour cost; nullopt for null (shown empty)
};
struct FiltroLinhasReparo {
    bool soContainer = false;       // only services with SERV_TP_EQUIP "CON"
    bool exigeResponsavel = false;  // only lines with a known REPARO_RESPONSE row (respoCode read)
    qint64 crunId = 0;              // only lines filed under this visit (0: whatever visit they carry)
};
// The revision's lines whose service, damage and location are known, by item.
QList<LinhaReparo> linhasDaRevisaoReparo(db::Connection& c, qint64 esmtId, FiltroLinhasReparo filtro);

// ---- totals by paying party ---------------------------------------------------------------------

enum class GrupoPagador { Nenhum, Dono, Lessor, Upgrade };
// Which group a line counts in: each screen says its own rule.
using RegraPagador = std::function<GrupoPagador(const LinhaReparo&)>;

struct TotaisPorPagador {
    TotalGrupo dono, lessor, upgrade;
    TotalGrupo geral() const
    {
        return {dono.horas + lessor.horas + upgrade.horas, dono.maoDeObra + lessor.maoDeObra + upgrade.maoDeObra,
                dono.material + lessor.material + upgrade.material};
    }
};
// Hours (ITES_QTD_HORAS), labour and material charged of each line, summed by the group the rule gives.
TotaisPorPagador totaisPorPagador(const QList<LinhaReparo>& linhas, const RegraPagador& regra);

// The workshop passage screen: upgrade lines apart whatever their status and party; other lines not
// cancelled by party: "O", "I", "S" (and "T" on an open visit) the owner, "U" the lessor.
RegraPagador regraPassagemOficina(bool visitaEncerrada);
// The cancellation screen: lines not cancelled by party, "O", "I", "S" the owner, "U" the lessor; no
// upgrade group.
RegraPagador regraCancelamentoOficina();

}  // namespace qv::dados
