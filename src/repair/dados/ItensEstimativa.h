#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qv::dados {

// The lines of an estimate revision (ITENS_ESTIMATIVA) that the library writes itself (machinery,
// genset fuel, photos, the line's services); the line editor keeps its own. Line numbers (ITES_ITEM)
// are unique in a revision: take them with proximoItem while the revision is held (travaRevisao).

struct LinhaEstimativa {
    qint64 esmtId = 0;
    qint64 crunId = 0;
    int item = 0;                       // ITES_ITEM
    qint64 servId = 0;
    std::optional<qint64> reparmId;     // REPARM_ID; nullopt leaves it empty
    std::optional<qint64> respoId;
    std::optional<qint64> localId;
    std::optional<qint64> damagId;
    QString responsavel;                // ITES_RESPONSAVEL
    QString status;                     // ITES_STATUS
    std::optional<QString> validado;    // ITES_VALIDADO
    double quantidade = 0;
    double comprimento = 0;
    double largura = 0;
    double horas = 0;                   // ITES_QTD_HORAS
    double vlrHoras = 0;                // ITES_VLR_TOT_HORAS
    double vlrMaterial = 0;             // ITES_VLR_TOT_MATERIAL
    double vlrHorasCobrado = 0;         // ITES_VLR_TOT_HH_CB
    double vlrMaterialCobrado = 0;      // ITES_VLR_TOT_MAT_CB
    double vlrGeral = 0;                // ITES_VLR_TOT_GERAL
    std::optional<QString> observacao;
};

// The next line number of the revision: the highest plus one, 1 for a revision without lines.
int proximoItem(db::Connection& c, qint64 esmtId);
// Inserts the line; its ITES_ID.
qint64 insereLinha(db::Connection& c, const LinhaEstimativa& l);

// ---- the line editor (frmItemEst) ---------------------------------------------------------------

// A stored line as the editor loads it.
struct ItemGravado {
    qint64 itesId = 0;
    qint64 esmtId = 0;
    int item = 0;
    QString validado, damagCode, responsavel, localCode, observacao, status, adicional;
    bool observacaoNula = false;         // no remark stored (null, not an empty text)
    double largura = 0, comprimento = 0, quantidade = 0, horas = 0, vlrHoras = 0, vlrMaterial = 0, vlrHhCb = 0, vlrMatCb = 0;
    qint64 servId = 0, reparmId = 0;
};
std::optional<ItemGravado> leItemEstimativa(db::Connection& c, qint64 itesId);

// The caption of a price-table item's calculation kind (REPARM_TP_CALC): "VALOR UNITARIO", "MEDIDA
// CUBICA", "METRO LINEAR", "MEDIDA QUADRADA", "PERIMETRO", "SEM DEFINIÇÃO" for one blank; nullopt for
// any other value or null.
std::optional<QString> textoTipoCalculo(const QVariant& tpCalc);
inline const QString kSemDefinicao = QStringLiteral("SEM DEFINIÇÃO");

// One entry of the editor's service list: a price-table item of a tariff and its service.
struct ServicoDaTarifa {
    qint64 servId = 0;
    qint64 reparmId = 0;
    QString codigo;                      // trimmed
    QString nome;                        // trimmed
    QString tpCalc;                      // REPARM_TP_CALC as stored (trimmed)
    std::optional<QString> tipoCalculo;  // its caption
};
// The item `reparmId` of the tariff `armTarifa` for the service: from the view of the tariffs, or from
// the table itself (`daTabela`); the code is the line's own REPARM_CODE when `codigoProprio`, else the
// service's SERV_CODE.
std::optional<ServicoDaTarifa> servicoDoItem(db::Connection& c, qint64 armTarifa, qint64 servId, qint64 reparmId,
                                             bool codigoProprio, bool daTabela);
// The tariff's items of a typed service code that apply to the unit's equipment kind at the location
// (the first two characters of its code). With the line's own codes the name is the service's and the
// code the item's; otherwise the name is the item's description and the code the service's.
QList<ServicoDaTarifa> servicosPorCodigo(db::Connection& c, qint64 armTarifa, const QString& codigo, qint64 cntrId,
                                         const QString& local, bool codigoProprio);
// The service list's drop-down: the tariff's items whose description contains `texto`, by description;
// only structure services unless `todos` (a reefer unit). The code is the item's own.
QList<ServicoDaTarifa> servicosDaTarifa(db::Connection& c, qint64 armTarifa, const QString& texto, bool todos);

// What choosing a service shows: unit of measure, material and Portuguese name of the price item of the
// service that applies to the unit's equipment kind at the location (the entry's own item `reparmId`
// when it applies, else the first that does); nullopt when none applies.
struct DetalheDoServico {
    QString measuCode, measuNome, materCode, materNome, nomePort;
    std::optional<QString> tipoCalculo;
    qint64 reparmId = 0;   // the price item that applies
};
std::optional<DetalheDoServico> detalheDoServico(db::Connection& c, qint64 servId, qint64 reparmId, const QString& local,
                                                 qint64 armTarifa, qint64 cntrId);

// The pricing's reads: whether the item's first price step of that line has a quantity (nullopt: no
// step or a null quantity), and the item's calculation kind and the unit's equipment kind among those
// the item applies to (nullopt: the item does not apply).
std::optional<double> quantidadePrimeiroPasso(db::Connection& c, qint64 reparmId, qint64 armId);
struct TipoDoItem {
    QString tpCalc;    // trimmed, upper case
    QString tpEquip;   // "CON", "REF", "MAQ", ...
};
std::optional<TipoDoItem> tipoDoItem(db::Connection& c, qint64 servId, qint64 armId, qint64 cntrId, qint64 reparmId);

// The estimate line's values the editor reads at opening.
struct ArmadorDoItem {
    QString code, ccustoVlReparo, nome;
    bool tp = false;                     // ARM_TP 'T': the line charges third parties its own rate
    std::optional<double> percenTp, hhTp;
};
std::optional<ArmadorDoItem> armadorDoItem(db::Connection& c, qint64 armId);

// The washing services and their LAVAGEM kind for a unit size ("20", "40"): 0 when the service's size is
// not the unit's; -1 when the service is no washing.
int tipoLavagem(const QString& servico, const QString& tamanho);
// CNTR_TAM of the visit's unit, trimmed; empty when none.
QString tamanhoDaVisita(db::Connection& c, qint64 crunId);

// The save of one line, with every step that goes with it, inside the caller's transaction.
struct GravacaoItem {
    qint64 itesId = 0;            // 0: a new line
    int item = 0;                 // the number proposed for a new line
    qint64 esmtId = 0, crunId = 0, armId = 0;
    QString armCode;              // ARM_CODE of the estimate's line: its recalculation and lump-sum photo line
    qint64 servId = 0, reparmId = 0, damagId = 0, localId = 0, respoId = 0;
    QString servico;              // the service's name as listed (the washing services)
    QString tamanho;              // the unit's size
    QString damagCode;
    QString responsavel;          // as typed
    double seguro = 0;            // the estimate's insurance value
    double quantidadeCalculo = 0, medidaCalculo = 0;
    double quantidade = 0, comprimento = 0, largura = 0, horas = 0, vlrHoras = 0, vlrMaterial = 0, vlrHhCb = 0, vlrMatCb = 0;
    QString observacao;
    bool observacaoNula = false;  // an empty remark of a line whose stored remark was null stays null
    std::optional<QString> roz;   // "F", "S"; nullopt keeps what is stored
    double rozValor = 0;
    bool adicional = false;
    QString usuario;              // the photo line's log row
};
struct ResultadoItem {
    qint64 itesId = 0;
    int item = 0;
    bool inclusao = false;
    QString responsavel;          // as stored, after the insurance rule
    QStringList avisos;           // the check's messages for the user ("ROZ")
};
// Holds the revision, decides the paying party by the insurance rule ("I", "U", "S" become "I" while the
// revision's other "I" lines plus this one stay within the insurance value), numbers a new line (highest
// + 1), writes the line ("C" and "OK" on insert; a changed line keeps its status), then the line's
// recalculation ("ROZ" with its check, "LOG"/"MSC"), the visit's washing row (its one row updated, or
// added pending "N") and the lump-sum photo line ("ZEV", "HSUD"). A Recusa when the revision or the
// changed line is gone.
ResultadoItem gravaItemEstimativa(db::Connection& c, const GravacaoItem& g);
// A line of the photo mail's text: location, the line's repair-price description, quantity and the
// charged material plus labour (nulls as 0). Lines without their repair-price, service or location row
// are left out; cancelled lines are kept.
struct LinhaEmailEstimativa {
    QString local, servico;
    double quantidade = 0, valor = 0;
};
QList<LinhaEmailEstimativa> linhasEmailEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId);

}  // namespace qv::dados
