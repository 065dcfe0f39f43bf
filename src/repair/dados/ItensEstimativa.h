#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>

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

// A line of the photo mail's text: location, the line's repair-price description, quantity and the
// charged material plus labour (nulls as 0). Lines without their repair-price, service or location row
// are left out; cancelled lines are kept.
struct LinhaEmailEstimativa {
    QString local, servico;
    double quantidade = 0, valor = 0;
};
QList<LinhaEmailEstimativa> linhasEmailEstimativa(db::Connection& c, qint64 esmtId, qint64 crunId);

}  // namespace qv::dados
