// The name list of a code/name pair finds the names that contain the typed text. On PostgreSQL the
// registers that grow with the operator have a trigram index for it (when the server has pg_trgm):
// the list is answered from the index, with the same names as the plain search.
#include "common/dados/Listas.h"
#include "support/Planos.h"

using namespace qv;
using namespace qv::test;

namespace {

class BuscaPorNome : public TesteDePlanos {};

TEST_P(BuscaPorNome, TheNameListOfALargeRegisterReadsTheTrigramIndex)
{
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) "
                           "SELECT I, 'C' || CAST(I AS VARCHAR(10)), "
                           "CASE WHEN I % 1000 = 7 THEN 'Atlântico Sul ' ELSE 'Comercial ' END || CAST(I AS VARCHAR(10)) FROM N"));
    // PostgreSQL: as autovacuum leaves the index (the rows' trigrams moved from its pending list).
    db().execRaw(GetParam() == db::Engine::PostgreSQL ? QStringLiteral("VACUUM ANALYZE CLIENTES") : QStringLiteral("ANALYZE CLIENTES"));

    // The screen's own search: the same names on both engines, case-blind, in name order.
    const auto itens = dados::itensDaLista(db(), QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                                           QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("ICO SUL 1"), {},
                                           QStringLiteral("CLIENTE_NOME"), {});
    QStringList nomes;
    for (const auto& i : itens)
        nomes << i.exibe.toString().trimmed();
    QStringList esperados;
    for (int i = 1007; i <= 20000; i += 1000)
        if (QString::number(i).startsWith(QLatin1Char('1')))
            esperados << QStringLiteral("Atlântico Sul %1").arg(i);
    esperados.sort();   // code point order, as both engines sort these names
    EXPECT_EQ(nomes, esperados)
        << nomes.join(QLatin1Char('|')).toStdString();

    if (GetParam() != db::Engine::PostgreSQL)
        return;
    if (conta(QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'pg_trgm'")) == 0)
        GTEST_SKIP() << "o servidor de teste não tem pg_trgm";
    const QString p = plano(comLiterais(QStringLiteral("SELECT CLIENTE_NOME FROM CLIENTES WHERE ") +
                                            db().dialect().likeSemCaixa(QStringLiteral("CLIENTE_NOME"), QStringLiteral("?")) +
                                            QStringLiteral(" ORDER BY CLIENTE_NOME"),
                                        {QStringLiteral("'%ICO SUL 1%'")}));
    EXPECT_TRUE(p.contains(QLatin1String("ix_clientes_nome_trgm"))) << p.toStdString();
}

QV_NOS_DOIS_BANCOS(BuscaPorNome);

}  // namespace
