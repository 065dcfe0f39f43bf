#pragma once

// Reads the estimate screen and the pre-gate pre-estimate screen share: the grid's lines, the revision
// list and the photos, each from its own tables.

#include "repair/dados/EstimativaTela.h"

namespace qv::dados {

// The lines of the revision `esmtId` kept in `tabela` (ITENS_ESTIMATIVA or PRE_ITENS_ESTIMATIVA) for the
// unit whose key column `campoUnidade` holds `unidadeId`, with service, damage and location, in `ordem`
// (columns of I). `comValidado` reads the lines' validation mark, which only the estimate keeps.
QList<LinhaDaGrade> linhasDaGrade(db::Connection& c, const QString& tabela, const QString& campoUnidade, qint64 esmtId, qint64 unidadeId,
                                  const QString& ordem, bool comValidado);

// The revision rows read (ESMT_ID, ESMT_REVISAO), in the order read.
QList<ItemRevisao> itensDeRevisao(db::Leitor& l);

// The photo rows read (FOTO_NOME_ARQUIVO, FOTO_CAMINHO), each name/path pair once, in the order read.
QList<arquivos::ArquivoArmazenado> fotosDistintas(db::Leitor& l);

}  // namespace qv::dados
