/*
 * Turns query rows into the values the screens show: one function builds and runs its own SELECT
 * for the grid, the other two walk a reader the caller has already opened. Columns are fetched by
 * name, so a caller's query must return them under the exact names read here. Rows keep the order
 * in which the database delivers them, and a query without rows gives an empty list.
 */
#include "repair/dados/LeiturasGrade.h"

#include "common/Texto.h"

#include <QSet>

namespace qv::dados {

// Table and column names cannot be bound as values, so `tabela`, `campoUnidade` and `ordem` become
// part of the SQL text, while both ids go through placeholders. The joins are inner: a line whose
// service, damage or location row is missing does not appear in the result.
QList<LinhaDaGrade> linhasDaGrade(db::Connection& c, const QString& tabela, const QString& campoUnidade, qint64 esmtId, qint64 unidadeId,
                                  const QString& ordem, bool comValidado)
{
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_ID, I.ITES_ITEM, I.ITES_STATUS, S.SERV_CODE, S.SERV_TP_SERV, D.DAMAG_CODE, L.LOCAL_CODE, "
                                       "I.ITES_RESPONSAVEL, I.ITES_ADICIONAL, %1I.ITES_OBSERVACAO, I.SERV_ID, I.ITES_QUANT, "
                                       "I.ITES_COMPRIMENTO, I.ITES_LARGURA, I.ITES_QTD_HORAS, I.ITES_VLR_TOT_HORAS, I.ITES_VLR_TOT_MATERIAL, "
                                       "I.ITES_VLR_TOT_HH_CB, I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_GERAL FROM %2 I "
                                       "INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                       "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                       "INNER JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID "
                                       "WHERE I.ESMT_ID = ? AND I.%3 = ? ORDER BY %4")
                            .arg(comValidado ? QStringLiteral("I.ITES_VALIDADO, ") : QString(), tabela, campoUnidade, ordem),
                        {esmtId, unidadeId});
    QList<LinhaDaGrade> r;
    while (l.proxima()) {
        auto t = [&](const char* col) { return aparaEspacos(l.texto(QLatin1String(col))); };
        auto n = [&](const char* col) { return l.numero(QLatin1String(col)); };
        LinhaDaGrade x;
        x.itesId = l.inteiro(QStringLiteral("ITES_ID"));
        x.item = int(l.inteiro(QStringLiteral("ITES_ITEM")));
        x.status = t("ITES_STATUS");
        x.servCode = t("SERV_CODE");
        x.servTpServ = t("SERV_TP_SERV");
        x.damagCode = t("DAMAG_CODE");
        x.localCode = t("LOCAL_CODE");
        x.responsavel = t("ITES_RESPONSAVEL");
        x.adicional = t("ITES_ADICIONAL");
        // The column is in the SELECT only under this same flag, so both tests must change
        // together.
        if (comValidado)
            x.validado = t("ITES_VALIDADO");
        // Kept as stored, unlike the other texts, which are trimmed.
        x.observacao = l.texto(QStringLiteral("ITES_OBSERVACAO"));
        x.servId = l.inteiro(QStringLiteral("SERV_ID"));
        x.quant = n("ITES_QUANT");
        x.comprimento = n("ITES_COMPRIMENTO");
        x.largura = n("ITES_LARGURA");
        x.horas = n("ITES_QTD_HORAS");
        x.vlrHoras = n("ITES_VLR_TOT_HORAS");
        x.vlrMaterial = n("ITES_VLR_TOT_MATERIAL");
        x.vlrHhCb = n("ITES_VLR_TOT_HH_CB");
        x.vlrMatCb = n("ITES_VLR_TOT_MAT_CB");
        x.vlrGeral = n("ITES_VLR_TOT_GERAL");
        // Lets the caller tell an empty column from a stored zero.
        x.nulo = {.quant = l.nulo(QStringLiteral("ITES_QUANT")), .comprimento = l.nulo(QStringLiteral("ITES_COMPRIMENTO")),
                  .largura = l.nulo(QStringLiteral("ITES_LARGURA")), .horas = l.nulo(QStringLiteral("ITES_QTD_HORAS")),
                  .vlrHoras = l.nulo(QStringLiteral("ITES_VLR_TOT_HORAS")), .geral = l.nulo(QStringLiteral("ITES_VLR_TOT_GERAL"))};
        r.append(x);
    }
    return r;
}

// Reads the reader to its end, so the caller cannot walk the same rows again.
QList<ItemRevisao> itensDeRevisao(db::Leitor& l)
{
    QList<ItemRevisao> r;
    while (l.proxima())
        r.append({int(l.inteiro(QStringLiteral("ESMT_REVISAO"))), l.inteiro(QStringLiteral("ESMT_ID"))});
    return r;
}

QList<arquivos::ArquivoArmazenado> fotosDistintas(db::Leitor& l)
{
    QList<arquivos::ArquivoArmazenado> r;
    QSet<QString> vistos;
    while (l.proxima()) {
        const arquivos::ArquivoArmazenado a{aparaEspacos(l.texto(QStringLiteral("FOTO_NOME_ARQUIVO"))),
                                            aparaEspacos(l.texto(QStringLiteral("FOTO_CAMINHO")))};
        // The separator keeps pairs apart that would otherwise join to the same text: "ab" with
        // "c" and "a" with "bc". Both parts are already trimmed, so rows differing only in outer
        // spaces count as one photo.
        const QString chave = a.nome + QChar(0) + a.caminho;
        if (!vistos.contains(chave)) {
            vistos.insert(chave);
            r.append(a);
        }
    }
    return r;
}

}  // namespace qv::dados
