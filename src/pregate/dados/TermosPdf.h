#pragma once

// The documents attached to a receipt pre-registration (table PDF): the rows of the authorisation
// form's "Termo / PDF" tab, written when the clerk attaches a file and removed when the clerk deletes it.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

struct DocumentoTermo {
    qint64 id = 0;       // PDF_ID
    QString nome;        // PDF_NOME_ARQUIVO, trimmed
    QString caminho;     // PDF_CAMINHO, trimmed
};

// The pre-registration's documents, in the order they were attached. None for precadId 0.
QList<DocumentoTermo> documentosTermo(db::Connection& c, qint64 precadId);
// PRECAD_DATA of the pre-registration; nullopt when the row is gone or has no date.
std::optional<QDateTime> dataDoPreCadastro(db::Connection& c, qint64 precadId);
// Records one attached document (CRUN_ID 0) and gives its PDF_ID. Inside the caller's transaction.
qint64 insereDocumentoTermo(db::Connection& c, qint64 precadId, const QString& caminho, const QString& nome);
// Removes the row; a row already gone is no failure. Inside the caller's transaction.
void excluiDocumentoTermo(db::Connection& c, qint64 pdfId);

}  // namespace qv::dados
