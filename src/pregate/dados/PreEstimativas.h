#pragma once

// The damage estimate made at the pre-gate against a receipt pre-registration: its revisions
// (PRE_ESTIMATIVAS, one row per revision number of a pre-registration, UX_PRE_ESTIMATIVAS_PRECAD_ID_
// ESMT_REVISAO), its lines (PRE_ITENS_ESTIMATIVA) and the washing order a washing line keeps under the
// pre-registration (CNTR_LAVAG.PRECAD_ID, never the visit column). The estimate screen, the line editor,
// the sound-unit survey and the authorisation screens read and write through here.

#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Connection.h"
#include "repair/dados/EstimativaTela.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace qv::dados {

// ---- finder and unit ---------------------------------------------------------------------------

struct PreCadastroDaPreEstimativa {
    qint64 precadId = 0;
    QString numero;   // PRECAD_CONTAINER trimmed
};
// The open receipt pre-registrations whose unit number begins with the prefix (the caller removes ".",
// "-" and blanks), by number; kind, depot and survey state do not filter.
QList<PreCadastroDaPreEstimativa> preCadastrosParaPreEstimativa(db::Connection& c, const QString& prefixo);

// The open pre-registration joined with its unit (by number), type, line, depot and cargo; material
// optional. nullopt when it is closed or one of the joined rows is missing.
struct UnidadeDaPreEstimativa {
    qint64 precadId = 0;
    QString numero;
    QDateTime data;
    QString preStatus, marca;
    qint64 cntrId = 0;
    QString csc, tam;
    QDate fabricacao;
    std::optional<double> payload, tara;
    qint64 materId = 0;   // 0: none
    QString materCode;
    QString typeCode, typeTipo;
    qint64 armId = 0;
    QString armNome, armCode, armType, armDepotTerm, armUnd;
    bool temUnd = false;
    double armHh = 0, armHhReef = 0, armFranquia = 0;
    int codProprio = 0;
    QString cargCode;
};
std::optional<UnidadeDaPreEstimativa> unidadeDaPreEstimativa(db::Connection& c, qint64 precadId);

// The pre-registration's photos, distinct name/path pairs.
QList<arquivos::ArquivoArmazenado> fotosDaPreEstimativa(db::Connection& c, qint64 precadId);

// ---- revisions ---------------------------------------------------------------------------------

// The pre-registration's revisions, highest first.
QList<ItemRevisao> revisoesDaPreEstimativa(db::Connection& c, qint64 precadId);

struct RevisaoPreEstimativa {
    qint64 esmtId = 0;
    int revisao = 0;
    QString codigo, codigoReef, referencia, status;
    QDateTime dtOriginal, dtRevisao;
    qint64 usuaId = 0;   // 0: no user, or the user is gone
    QString usuaNome, usuaLogin;
    qint64 armId = 0;
    double vlrHora = 0, franquia = 0;
};
// The revision with that id of the pre-registration (its line must exist).
std::optional<RevisaoPreEstimativa> leRevisaoPreEstimativa(db::Connection& c, qint64 precadId, qint64 esmtId);

// ---- lines and totals --------------------------------------------------------------------------

// The revision's lines that have their service, damage and location, by line id (creation order).
QList<LinhaDaGrade> linhasDaPreEstimativa(db::Connection& c, qint64 esmtId, qint64 precadId);

struct TotaisPreEstimativa {
    TotalGrupo dono, importador, upgrade;
    TotalGrupo geral() const
    {
        return {dono.horas + importador.horas + upgrade.horas, dono.maoDeObra + importador.maoDeObra + upgrade.maoDeObra,
                dono.material + importador.material + upgrade.material};
    }
};
// Owner "O"/"I", importer "U"/"S"/"T" (normal lines); upgrade lines apart whatever their party; any other
// normal line nowhere.
TotaisPreEstimativa totaisDaPreEstimativa(const QList<LinhaDaGrade>& linhas);

// The panel beside a line grid: the line's codes with their names, measures and hours. The service
// comes from the line's price-table item (`doItemTarifa`, the authorisation screen) or from the line's
// own service.
struct DetalheLinhaPre {
    std::optional<double> quant, comprimento, largura, horas;   // nullopt: null
    QString localCode, localNome, damagCode, damagNome, servCode, servNome, respoCode, respoNome;
};
std::optional<DetalheLinhaPre> detalheLinhaPre(db::Connection& c, qint64 itesId, bool doItemTarifa);

// ---- header save -------------------------------------------------------------------------------

struct GravacaoPreEstimativa {
    qint64 precadId = 0;
    qint64 cntrId = 0;
    qint64 esmtId = 0;           // 0: revision 0 not saved yet
    int revisao = 0;
    QString codigo;              // the number shown (kept when the row is edited)
    QString referencia;
    QDateTime dtOriginal, dtRevisao;
    qint64 usuaId = 0;
    qint64 armId = 0;
    double vlrHora = 0, franquia = 0;
    QString status;              // condition code
    qint64 conditId = 0;
    double totalDono = 0, horasDono = 0;
    bool reefer = false;
    std::optional<qint64> cargId;
    // The unit's register data.
    QString csc;
    QDate fabricacao;
    double mgw = 0;
    qint64 materId = 0;
    std::optional<double> tara;
    QString documento, usuario;  // the log row
};
struct ResultadoPreEstimativa {
    qint64 esmtId = 0;
    bool inclusao = false;
    QString codigo, codigoReef;
};
inline const QString kPreEstimativaDuplicada =
    QStringLiteral("Este pré-cadastro já tem estimativa gravada por outra estação ! Escolha o container novamente.");
// Every write but the numbers, inside the caller's transaction: the revision row (a second revision of
// the same number is a Recusa), the pre-registration's survey status and cargo, the unit, the latest-
// revision marks, the send time and the log row.
ResultadoPreEstimativa gravaPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g);
// The numbers that are due, last in the transaction (the line's counter row is held only for the
// commit): the estimate number of a new row, then a reefer's machinery number while it has none.
void numeraPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g, ResultadoPreEstimativa& r);
// Both in one transaction (tests and benchmarks).
ResultadoPreEstimativa salvaPreEstimativa(db::Connection& c, const GravacaoPreEstimativa& g);

// ---- lines -------------------------------------------------------------------------------------

struct GravacaoLinhaPre {
    qint64 itesId = 0;           // 0: a new line
    qint64 esmtId = 0, precadId = 0;
    qint64 servId = 0, reparmId = 0, damagId = 0, localId = 0, respoId = 0;
    QString responsavel;
    double quantidade = 0, comprimento = 0, largura = 0, horas = 0;
    double vlrHoras = 0, vlrMaterial = 0, vlrHhCb = 0, vlrMatCb = 0;
    QString observacao;
    bool observacaoNula = false; // an empty remark of a line whose stored remark was null stays null
    bool adicional = false;
    QString servNome;            // the service's name: tells a washing line (tipoLavagem)
    QString tamanho;             // the unit's size
    QString documento, usuario, servCode;   // the log row
};
struct ResultadoLinhaPre {
    qint64 itesId = 0;
    int item = 0;
    bool inclusao = false;
};
// One transaction: the revision's row held, a new line numbered highest + 1 (whole, never cut), the
// line, the pre-registration's washing order for a washing line, the log row.
ResultadoLinhaPre gravaLinhaPreEstimativa(db::Connection& c, const GravacaoLinhaPre& g);

struct ExclusaoLinhaPre {
    bool linhaExcluida = false;
    bool lavagemExcluida = false;
};
// One transaction: the line and, when it is a washing line, the pre-registration's washing order
// (never a visit's).
ExclusaoLinhaPre excluiLinhaPreEstimativa(db::Connection& c, qint64 itesId, qint64 precadId);

// The pre-registration's washing order (CNTR_LAVAG by PRECAD_ID).
struct LavagemPreCadastro {
    qint64 lavagId = 0;
    int lavId = 0;
    double valor = 0;
    QString status;
};
std::optional<LavagemPreCadastro> lavagemDoPreCadastro(db::Connection& c, qint64 precadId);

}  // namespace qv::dados
