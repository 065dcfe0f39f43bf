// The pre-gate estimate's data without the screen: the header save as one transaction (row, number,
// survey status, unit, revision marks, log), the lines numbered under the held revision, the washing
// order kept in the pre-registration's own column, the totals by paying party, and two workstations
// at once on PostgreSQL.

#include "common/Gravacao.h"
#include "support/OutraEstacao.h"

#include "PreEstimativaDeTeste.h"

#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class PreEstimativaDados : public MundoPreEstimativa {
protected:
    QString recusa(const std::function<void()>& f)
    {
        try {
            f();
            return {};
        } catch (const Recusa& r) {
            return r.mensagem();
        } catch (const db::DbError& e) {
            return QStringLiteral("DbError");
        }
    }
    QVariant valor(const QString& sql, const QVariantList& p = {}) const { return db().scalar(sql, p); }
};

// A first save: revision 0 numbered from the line's counter (twice for a reefer, the structure's
// number first), the survey status the condition gives, the cargo, the unit's register data, the
// revision marked sent and latest, one log row. A second save of the row edits it and draws nothing.
TEST_P(PreEstimativaDados, PrimeiraGravacaoNumeraUmaVezEAlteracaoNaoNumera)
{
    struct Caso {
        bool reefer;
        const char* numero;
        const char* codigo;
        const char* codigoReef;
        qint64 contador;
    };
    for (const Caso& k : {Caso{false, "MSCU1234565", "SPA00042", "", 42}, Caso{true, "MSCU7654321", "SPA00043", "SPA00044", 44}}) {
        SCOPED_TRACE(k.numero);
        const qint64 precad = devolucao(QString::fromLatin1(k.numero), k.reefer);
        dados::GravacaoPreEstimativa g = primeiraGravacao(precad, k.reefer);
        g.documento = QString::fromLatin1(k.numero);
        const dados::ResultadoPreEstimativa r = dados::salvaPreEstimativa(db(), g);
        EXPECT_TRUE(r.inclusao);
        EXPECT_EQ(r.codigo, QLatin1String(k.codigo));
        EXPECT_EQ(r.codigoReef, QLatin1String(k.codigoReef));
        EXPECT_EQ(contador(), k.contador);
        db::Leitor e = db().le(QStringLiteral("SELECT ESMT_REVISAO, ESMT_CODIGO, ESMT_ULT_REV, ESMT_DT_ENVIADO, ESMT_STATUS, FUNC_ID "
                                              "FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
                               {precad});
        ASSERT_TRUE(e.proxima());
        EXPECT_EQ(e.inteiro(QStringLiteral("ESMT_REVISAO")), 0);
        EXPECT_EQ(e.texto(QStringLiteral("ESMT_CODIGO")), QLatin1String(k.codigo));
        EXPECT_EQ(e.inteiro(QStringLiteral("ESMT_ULT_REV")), 1);
        EXPECT_FALSE(e.nulo(QStringLiteral("ESMT_DT_ENVIADO")));
        EXPECT_EQ(e.inteiro(QStringLiteral("FUNC_ID")), kPreVistoriador);
        EXPECT_FALSE(e.proxima());
        EXPECT_EQ(valor(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), "AR");
        db::Leitor u = db().le(QStringLiteral("SELECT CNTR_CSC, CNTR_MFR_DATE, CNTR_PAYLOAD, MATER_ID, CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"),
                               {g.cntrId});
        ASSERT_TRUE(u.proxima());
        EXPECT_EQ(u.texto(QStringLiteral("CNTR_CSC")), "CSC-9");
        EXPECT_EQ(u.data(QStringLiteral("CNTR_MFR_DATE")), QDate(2020, 2, 1));
        EXPECT_EQ(u.numero(QStringLiteral("CNTR_PAYLOAD")), 30480);
        EXPECT_EQ(u.inteiro(QStringLiteral("MATER_ID")), 13);
        EXPECT_EQ(u.numero(QStringLiteral("CNTR_TARA")), 2250);

        g.esmtId = r.esmtId;
        g.codigo = r.codigo;
        g.referencia = QStringLiteral("REF 2");
        const dados::ResultadoPreEstimativa a = dados::salvaPreEstimativa(db(), g);
        EXPECT_FALSE(a.inclusao);
        EXPECT_EQ(a.codigo, QLatin1String(k.codigo));
        EXPECT_EQ(contador(), k.contador);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad}), 1);
        EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_REFERENCIA FROM PRE_ESTIMATIVAS WHERE ESMT_ID = ?"), {r.esmtId}).toString(), "REF 2");
    }
    EXPECT_EQ(linhasDoLog(), (QStringList{"MSCU1234565|Est-Av - Talvik|Inclusao|EVA|Estimativa",
                                          "MSCU1234565|Est-Av - Talvik|Alteracao|EVA|Estimativa",
                                          "MSCU7654321|Est-Av - Talvik|Inclusao|EVA|Estimativa",
                                          "MSCU7654321|Est-Av - Talvik|Alteracao|EVA|Estimativa"}));
}

// A counter at 99999 gives the five digits "00000".
TEST_P(PreEstimativaDados, ContadorNoLimiteDaCincoZeros)
{
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_SEQ_EST = 99999 WHERE ARM_ID = 3"));
    EXPECT_EQ(dados::salvaPreEstimativa(db(), primeiraGravacao(devolucao())).codigo, "SPA00000");
}

// Saving revision 2 marks 0 and 1 as older and itself as the latest.
TEST_P(PreEstimativaDados, RevisaoMaisAltaDesmarcaAsAnteriores)
{
    const qint64 precad = devolucao();
    QList<qint64> ids;
    for (int rev = 0; rev < 3; ++rev)
        ids << valor(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ARM_ID, ESMT_ULT_REV) "
                                    "VALUES (?, ?, 'SPA00007', 3, 1) RETURNING ESMT_ID"),
                     {precad, rev})
                   .toLongLong();
    dados::GravacaoPreEstimativa g = primeiraGravacao(precad);
    g.esmtId = ids[2];
    g.revisao = 2;
    g.codigo = QStringLiteral("SPA00007");
    dados::salvaPreEstimativa(db(), g);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ? AND ESMT_ULT_REV = 0 AND ESMT_REVISAO < 2"), {precad}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_ULT_REV FROM PRE_ESTIMATIVAS WHERE ESMT_ID = ?"), {ids[2]}).toInt(), 1);
    EXPECT_EQ(contador(), 41);
}

// A second first save of one pre-registration (a screen that loaded it before the other saved) is
// refused with nothing written and nothing drawn; a failure before the commit writes nothing either.
TEST_P(PreEstimativaDados, SegundaPrimeiraGravacaoEFalhaNaoEscrevemNada)
{
    const qint64 precad = devolucao();
    dados::salvaPreEstimativa(db(), primeiraGravacao(precad));
    EXPECT_EQ(recusa([&] { dados::salvaPreEstimativa(db(), primeiraGravacao(precad)); }), dados::kPreEstimativaDuplicada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad}), 1);
    EXPECT_EQ(contador(), 42);

    const qint64 outro = devolucao(QStringLiteral("MSCU7654321"));
    logRecusa(QStringLiteral("Estimativa"));
    EXPECT_EQ(recusa([&] { dados::salvaPreEstimativa(db(), primeiraGravacao(outro)); }), "DbError");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {outro}), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {outro}).toString(), "WS");
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CSC FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU7654321'")).toString(), "");
    EXPECT_EQ(contador(), 42);
}

// Lines are numbered highest + 1 under the revision, a number past 9999 whole; a washing line keeps one
// order of the pre-registration in its own column at the LAVAGEM price by size; deleting it removes that
// order and never a visit's whose id is the same number; deleting another line leaves the order.
TEST_P(PreEstimativaDados, LinhasELavagemDoPreCadastro)
{
    const qint64 precad = devolucao();
    const qint64 esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
    const dados::ResultadoLinhaPre a = dados::gravaLinhaPreEstimativa(db(), linha(esmt, precad));
    EXPECT_EQ(a.item, 1);
    EXPECT_TRUE(a.inclusao);
    executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_ITEM = 10000 WHERE ITES_ID = ?"), {a.itesId});
    const dados::ResultadoLinhaPre w = dados::gravaLinhaPreEstimativa(db(), linha(esmt, precad, kPreServLavagem));
    EXPECT_EQ(w.item, 10001);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_STATUS FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {w.itesId}).toString(), "C");
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {w.itesId}).toDouble(), 42.5);

    // A visit's order under the same number as the pre-registration.
    executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (?, 4, 9, 'N')"), {precad});
    const auto ordem = dados::lavagemDoPreCadastro(db(), precad);
    ASSERT_TRUE(ordem);
    EXPECT_EQ(ordem->lavId, 3);
    EXPECT_DOUBLE_EQ(ordem->valor, 55.56);
    EXPECT_EQ(ordem->status, "N");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE PRECAD_ID = ? AND CRUN_ID IS NULL"), {precad}), 1);

    // Saving the washing line again keeps one order.
    dados::GravacaoLinhaPre de = linha(esmt, precad, kPreServLavagem);
    de.itesId = w.itesId;
    EXPECT_FALSE(dados::gravaLinhaPreEstimativa(db(), de).inclusao);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE PRECAD_ID = ?"), {precad}), 1);

    EXPECT_EQ(dados::excluiLinhaPreEstimativa(db(), a.itesId, precad).lavagemExcluida, false);
    EXPECT_TRUE(dados::lavagemDoPreCadastro(db(), precad));
    const dados::ExclusaoLinhaPre x = dados::excluiLinhaPreEstimativa(db(), w.itesId, precad);
    EXPECT_TRUE(x.linhaExcluida);
    EXPECT_TRUE(x.lavagemExcluida);
    EXPECT_FALSE(dados::lavagemDoPreCadastro(db(), precad));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {precad}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precad}), 0);
    EXPECT_EQ(linhasDoLog().mid(1), (QStringList{"MSCU1234565|Item RP1 - Talvik|Inclusao|EVA|Item Estimativa_Pre",
                                                 "MSCU1234565|Item WSH - Talvik|Inclusao|EVA|Item Estimativa_Pre",
                                                 "MSCU1234565|Item WSH - Talvik|Alteracao|EVA|Item Estimativa_Pre"}));
}

// Changing a stored line rewrites what the editor shows and nothing else: its status and number stay,
// an upgrade kind and value the editor never shows stay, an unticked upgrade box clears the flag, the
// paying party is stored as typed, and the total is the two charged values added.
TEST_P(PreEstimativaDados, AlteracaoDaLinhaGuardaStatusNumeroEUpgrade)
{
    const qint64 precad = devolucao();
    const qint64 esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
    dados::GravacaoLinhaPre nova = linha(esmt, precad);
    nova.adicional = true;
    const dados::ResultadoLinhaPre a = dados::gravaLinhaPreEstimativa(db(), nova);
    EXPECT_TRUE(valor(QStringLiteral("SELECT ITES_ROZ FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {a.itesId}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_ADICIONAL FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {a.itesId}).toString(), "T");
    executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_STATUS = 'E', ITES_ROZ = 'F', ITES_ROZ_VALOR = 12.5 WHERE ITES_ID = ?"),
            {a.itesId});

    dados::GravacaoLinhaPre de = linha(esmt, precad);
    de.itesId = a.itesId;
    de.adicional = false;
    de.responsavel = QStringLiteral("I");
    de.vlrHhCb = 7.25;
    de.vlrMatCb = 3.5;
    const dados::ResultadoLinhaPre b = dados::gravaLinhaPreEstimativa(db(), de);
    EXPECT_FALSE(b.inclusao);
    EXPECT_EQ(b.itesId, a.itesId);
    db::Leitor l = db().le(QStringLiteral("SELECT ITES_STATUS, ITES_ITEM, ITES_ROZ, ITES_ROZ_VALOR, ITES_ADICIONAL, ITES_RESPONSAVEL, "
                                          "ITES_VLR_TOT_GERAL FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"),
                           {a.itesId});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.texto(QStringLiteral("ITES_STATUS")).trimmed(), "E");
    EXPECT_EQ(l.inteiro(QStringLiteral("ITES_ITEM")), a.item);
    EXPECT_EQ(l.texto(QStringLiteral("ITES_ROZ")).trimmed(), "F");
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_ROZ_VALOR")), 12.5);
    EXPECT_TRUE(l.nulo(QStringLiteral("ITES_ADICIONAL")));
    EXPECT_EQ(l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed(), "I");
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")), 10.75);
}

// The line detail: codes with their names, the service from the line's own service or from its
// price-table item; a line whose item is not in the table is not found that way.
TEST_P(PreEstimativaDados, DetalheDaLinha)
{
    const qint64 precad = devolucao();
    const qint64 esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
    executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (91, 3, 81, 'PAINEL LATERAL')"));
    dados::GravacaoLinhaPre l = linha(esmt, precad);
    l.reparmId = 91;
    const qint64 comItem = dados::gravaLinhaPreEstimativa(db(), l).itesId;
    const qint64 semItem = dados::gravaLinhaPreEstimativa(db(), linha(esmt, precad)).itesId;
    struct Caso {
        qint64 itesId;
        bool doItemTarifa;
        const char* servico;   // "" : not found
    };
    for (const Caso& k : {Caso{comItem, true, "RP1 - PAINEL LATERAL"}, Caso{comItem, false, "RP1 - REPAIR PANEL"},
                          Caso{semItem, true, ""}, Caso{semItem, false, "RP1 - REPAIR PANEL"}}) {
        const auto d = dados::detalheLinhaPre(db(), k.itesId, k.doItemTarifa);
        ASSERT_EQ(bool(d), *k.servico != 0);
        if (!d)
            continue;
        EXPECT_EQ(d->servCode + QStringLiteral(" - ") + d->servNome, QLatin1String(k.servico));
        EXPECT_EQ(d->localCode + QStringLiteral(" - ") + d->localNome, "DX1N - DOOR LEFT");
        EXPECT_EQ(d->damagCode + QStringLiteral(" - ") + d->damagNome, "DT - DENTED");
        EXPECT_EQ(d->respoCode + QStringLiteral(" - ") + d->respoNome, "O - OWNER - LESSOR");
        EXPECT_DOUBLE_EQ(d->horas.value_or(0), 1.5);
    }
}

// The totals: owner "O"/"I", importer "U"/"S"/"T", upgrade lines whatever their party, anything else
// nowhere; a null value counts 0.
TEST_P(PreEstimativaDados, TotaisPorResponsavel)
{
    struct Linha {
        const char* resp;
        const char* adic;
        double hh, mat, horas;
    };
    const QList<Linha> linhas{{"O", "", 10, 1, 1},  {"I", "", 20, 2, 2},   {"U", "", 30, 3, 3},   {"S", "", 40, 4, 4},
                              {"T", "", 50, 5, 5},  {"X", "T", 60, 6, 6},  {"X", "", 700, 7, 7}, {"L", "", 800, 8, 8}};
    QList<dados::LinhaDaGrade> grade;
    for (const Linha& l : linhas) {
        dados::LinhaDaGrade g;
        g.responsavel = QLatin1String(l.resp);
        g.adicional = QLatin1String(l.adic);
        g.vlrHhCb = l.hh;
        g.vlrMatCb = l.mat;
        g.horas = l.horas;
        grade << g;
    }
    const dados::TotaisPreEstimativa t = dados::totaisDaPreEstimativa(grade);
    EXPECT_DOUBLE_EQ(t.dono.geral(), 33);
    EXPECT_DOUBLE_EQ(t.dono.horas, 3);
    EXPECT_DOUBLE_EQ(t.importador.geral(), 132);
    EXPECT_DOUBLE_EQ(t.importador.horas, 12);
    EXPECT_DOUBLE_EQ(t.upgrade.geral(), 66);
    EXPECT_DOUBLE_EQ(t.geral().geral(), 231);
    EXPECT_DOUBLE_EQ(t.geral().horas, 21);
}

QV_NOS_DOIS_BANCOS(PreEstimativaDados);

// Two workstations at once (PostgreSQL, where rows are held one by one).
class ConcorrenciaPreEstimativa : public PreEstimativaDados {
protected:
    void SetUp() override
    {
        PreEstimativaDados::SetUp();
        if (!IsSkipped() && GetParam() != db::Engine::PostgreSQL)
            GTEST_SKIP() << "duas estações: PostgreSQL";
    }
};

// First saves of two pre-registrations of one line: two numbers, the counter moved twice.
TEST_P(ConcorrenciaPreEstimativa, DuasPrimeirasGravacoesDaMesmaLinhaNumeramDiferente)
{
    const qint64 a = devolucao(), b = devolucao(QStringLiteral("MSCU7654321"));
    // Read on this connection before the other workstation's thread starts.
    const dados::GravacaoPreEstimativa ga = primeiraGravacao(a), gb = primeiraGravacao(b);
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::salvaPreEstimativa(c, ga); });
    const QString codigo = dados::salvaPreEstimativa(db(), gb).codigo;
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(contador(), 43);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ESMT_CODIGO) FROM PRE_ESTIMATIVAS")).toInt(), 2);
    EXPECT_EQ(codigo, "SPA00043");
}

// Two first saves of one pre-registration: one row, the second told.
TEST_P(ConcorrenciaPreEstimativa, DuasPrimeirasGravacoesDoMesmoPreCadastroDeixamUmaLinha)
{
    const qint64 a = devolucao();
    const dados::GravacaoPreEstimativa ga = primeiraGravacao(a);
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::salvaPreEstimativa(c, ga); });
    EXPECT_EQ(recusa([&] { dados::salvaPreEstimativa(db(), primeiraGravacao(a)); }), dados::kPreEstimativaDuplicada);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {a}), 1);
    EXPECT_EQ(contador(), 42);
}

// Two editors adding a line to one revision: two line numbers.
TEST_P(ConcorrenciaPreEstimativa, DoisEditoresNaMesmaRevisaoNumeramDuasLinhas)
{
    const qint64 a = devolucao();
    const qint64 esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(a)).esmtId;
    const dados::GravacaoLinhaPre la = linha(esmt, a);
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::gravaLinhaPreEstimativa(c, la); });
    EXPECT_EQ(dados::gravaLinhaPreEstimativa(db(), linha(esmt, a)).item, 2);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ITES_ITEM) FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}).toInt(), 2);
}

QV_NOS_DOIS_BANCOS(ConcorrenciaPreEstimativa);

}  // namespace
