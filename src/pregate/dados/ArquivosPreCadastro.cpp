/*
 * Reads what is recorded under one pre-registration id and returns it as plain lists, using only
 * SELECTs on the caller's connection. The grouped photo and document lists share one helper, which
 * reads their different tables through common column aliases. The photo list with ids and the
 * estimate lines fill their own structs row by row. No state is kept between calls.
 */
#include "pregate/dados/ArquivosPreCadastro.h"

namespace qv::dados {

namespace {

// The sql must hold a single placeholder, for the id, and name its result columns NOME and
// CAMINHO, since the rows are read by those names.
QList<arquivos::ArquivoArmazenado> arquivosDe(db::Connection& c, const QString& sql, qint64 precadId)
{
    QList<arquivos::ArquivoArmazenado> out;
    if (precadId == 0)
        return out;
    db::Leitor l = c.le(sql, {precadId});
    while (l.proxima())
        out << arquivos::ArquivoArmazenado{l.texto(QStringLiteral("NOME")).trimmed(), l.texto(QStringLiteral("CAMINHO")).trimmed()};
    return out;
}

}  // namespace

QList<arquivos::ArquivoArmazenado> fotosDoPreCadastro(db::Connection& c, qint64 precadId)
{
    // Grouping folds repeated pairs into one, and MIN(FOTO_ID) places each at its first
    // appearance: ids 5 (a), 6 (b), 9 (a) give a, b.
    return arquivosDe(c,
                      QStringLiteral("SELECT FOTO_NOME_ARQUIVO AS NOME, FOTO_CAMINHO AS CAMINHO, MIN(FOTO_ID) AS PRIMEIRO "
                                     "FROM FOTOS WHERE PRECAD_ID = ? "
                                     "GROUP BY FOTO_NOME_ARQUIVO, FOTO_CAMINHO ORDER BY PRIMEIRO"),
                      precadId);
}

QList<FotoPreCadastro> fotosComIdDoPreCadastro(db::Connection& c, qint64 precadId)
{
    QList<FotoPreCadastro> out;
    if (precadId == 0)
        return out;
    // No grouping here, because each entry carries its own FOTO_ID.
    db::Leitor l = c.le(QStringLiteral("SELECT FOTO_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO FROM FOTOS WHERE PRECAD_ID = ? ORDER BY FOTO_ID"), {precadId});
    while (l.proxima())
        out << FotoPreCadastro{l.inteiro(QStringLiteral("FOTO_ID")), l.texto(QStringLiteral("FOTO_NOME_ARQUIVO")).trimmed(),
                               l.texto(QStringLiteral("FOTO_CAMINHO")).trimmed()};
    return out;
}

QList<arquivos::ArquivoArmazenado> documentosDoPreCadastro(db::Connection& c, qint64 precadId)
{
    return arquivosDe(c,
                      QStringLiteral("SELECT PDF_NOME_ARQUIVO AS NOME, PDF_CAMINHO AS CAMINHO, MIN(PDF_ID) AS PRIMEIRO "
                                     "FROM PDF WHERE PRECAD_ID = ? "
                                     "GROUP BY PDF_NOME_ARQUIVO, PDF_CAMINHO ORDER BY PRIMEIRO"),
                      precadId);
}

QList<LinhaPreEstimativaEmail> linhasPreEstimativaEmail(db::Connection& c, qint64 precadId)
{
    QList<LinhaPreEstimativaEmail> out;
    // SERVICOS supplies no column; its join only filters. ITES_ID settles the order of lines
    // sharing an ITES_ITEM.
    db::Leitor l = c.le(QStringLiteral("SELECT L.LOCAL_CODE, R.REPARM_DESCRICAO, I.ITES_QUANT, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HH_CB "
                                       "FROM PRE_ITENS_ESTIMATIVA I "
                                       "INNER JOIN REPARO_ARMADOR R ON R.REPARM_ID = I.REPARM_ID "
                                       "INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                       "INNER JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID "
                                       "WHERE I.PRECAD_ID = ? ORDER BY I.ITES_ITEM, I.ITES_ID"),
                        {precadId});
    while (l.proxima()) {
        LinhaPreEstimativaEmail x;
        x.local = l.texto(QStringLiteral("LOCAL_CODE")).trimmed();
        x.servico = l.texto(QStringLiteral("REPARM_DESCRICAO")).trimmed();
        x.quantidade = l.numero(QStringLiteral("ITES_QUANT"));
        // The quantity is not multiplied in: quantity 3 with amounts 80 and 45 gives 125.
        x.valor = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")) + l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
        out << x;
    }
    return out;
}

}  // namespace qv::dados
