/*
 * Lists, adds and removes the PDF table rows tied to a pre-registration, and reads that
 * pre-registration's date. The functions handle only database rows; the file behind a stored path
 * is never opened or deleted here.
 */
#include "pregate/dados/TermosPdf.h"

namespace qv::dados {

QList<DocumentoTermo> documentosTermo(db::Connection& c, qint64 precadId)
{
    QList<DocumentoTermo> out;
    // Returns before any query, so 0 can stand for a pre-registration not yet chosen.
    if (precadId == 0)
        return out;
    db::Leitor l = c.le(QStringLiteral("SELECT PDF_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO FROM PDF WHERE PRECAD_ID = ? ORDER BY PDF_ID"),
                        {precadId});
    while (l.proxima())
        out << DocumentoTermo{l.inteiro(QStringLiteral("PDF_ID")), l.texto(QStringLiteral("PDF_NOME_ARQUIVO")).trimmed(),
                              l.texto(QStringLiteral("PDF_CAMINHO")).trimmed()};
    return out;
}

std::optional<QDateTime> dataDoPreCadastro(db::Connection& c, qint64 precadId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId});
    if (!l.proxima() || l.nulo(QStringLiteral("PRECAD_DATA")))
        return std::nullopt;
    return l.dataHora(QStringLiteral("PRECAD_DATA"));
}

qint64 insereDocumentoTermo(db::Connection& c, qint64 precadId, const QString& caminho, const QString& nome)
{
    // RETURNING hands back the new key in the same statement. Path comes before name, the reverse
    // of DocumentoTermo; both are strings, so a swap would still compile.
    return c.scalar(QStringLiteral("INSERT INTO PDF (PDF_CAMINHO, PDF_NOME_ARQUIVO, PRECAD_ID, CRUN_ID) VALUES (?, ?, ?, 0) RETURNING PDF_ID"),
                    {caminho, nome, precadId})
        .toLongLong();
}

void excluiDocumentoTermo(db::Connection& c, qint64 pdfId)
{
    c.exec(QStringLiteral("DELETE FROM PDF WHERE PDF_ID = ?"), {pdfId});
}

}  // namespace qv::dados
