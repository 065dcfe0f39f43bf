#pragma once

// The photos and documents of a receipt pre-registration (FOTOS, PDF, written by other programs) and
// the pre-estimate lines its photo mail carries. Read only.

#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>

namespace qv::dados {

// The distinct (name, path) pairs of the pre-registration's photos (FOTO_NOME_ARQUIVO, FOTO_CAMINHO),
// trimmed, in the order they were recorded. None for precadId 0.
QList<arquivos::ArquivoArmazenado> fotosDoPreCadastro(db::Connection& c, qint64 precadId);
// One photo row of a pre-registration.
struct FotoPreCadastro {
    qint64 id = 0;       // FOTO_ID
    QString nome;        // FOTO_NOME_ARQUIVO, trimmed
    QString caminho;     // FOTO_CAMINHO, trimmed
};
// Every photo row of the pre-registration, one per FOTOS row (two rows naming one file both come), in
// the order they were recorded. None for precadId 0.
QList<FotoPreCadastro> fotosComIdDoPreCadastro(db::Connection& c, qint64 precadId);
// The same pairs as fotosDoPreCadastro for its documents (PDF_NOME_ARQUIVO, PDF_CAMINHO).
QList<arquivos::ArquivoArmazenado> documentosDoPreCadastro(db::Connection& c, qint64 precadId);

// One pre-estimate line as the photo mail lists it.
struct LinhaPreEstimativaEmail {
    QString local;       // LOCAL_CODE, trimmed
    QString servico;     // REPARM_DESCRICAO of the line's price-table item, trimmed
    double quantidade = 0;   // ITES_QUANT (null: 0)
    double valor = 0;        // ITES_VLR_TOT_MAT_CB + ITES_VLR_TOT_HH_CB (a null counts 0)
};

// The pre-estimate lines of the pre-registration that have their price-table item, service and
// location rows (a line missing any of them is left out), by line number.
QList<LinhaPreEstimativaEmail> linhasPreEstimativaEmail(db::Connection& c, qint64 precadId);

}  // namespace qv::dados
