#pragma once

// One line of a pre-estimate (PRE_ITENS_ESTIMATIVA) as its editor (frmItemEstPre) loads it; the save is
// dados::gravaLinhaPreEstimativa (PreEstimativas.h).

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace qv::dados {

// A stored line with the codes the editor shows.
struct LinhaPreGravada {
    qint64 itesId = 0;
    qint64 esmtId = 0;
    int item = 0;
    QString damagCode, localCode, responsavel, status, adicional, observacao;
    bool observacaoNula = false;   // no remark stored (null, not an empty text)
    double largura = 0, comprimento = 0, quantidade = 0, horas = 0, vlrHoras = 0, vlrMaterial = 0, vlrHhCb = 0, vlrMatCb = 0;
    qint64 servId = 0, reparmId = 0;
};
std::optional<LinhaPreGravada> leLinhaPreEstimativa(db::Connection& c, qint64 itesId);

// The number a new line of the pre-estimate would get now: the highest plus one (1 for the first). The
// save numbers the line again while it holds the pre-estimate.
int proximaLinhaPre(db::Connection& c, qint64 esmtId);

}  // namespace qv::dados
