// The save of one estimate line: the insurance rule, the line number and a second save of the same line,
// the recalculation of the lines that ask for it with its check, the visit's washing row, and two
// workstations saving lines of one revision at once.
#include "ItemDeTeste.h"

#include "common/Gravacao.h"
#include "repair/dados/Precificacao.h"
#include "support/OutraEstacao.h"

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the line tests. A test starts from one dry visit, `crun`, whose unit has size 20,
// and creates its own estimate revisions on it; the washing test changes the size afterwards.
class ItensEstimativa : public MundoItem {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp leaves only that function, so this one has to test
        // IsSkipped() itself before it writes anything.
        MundoItem::SetUp();
        if (IsSkipped())
            return;
        crun = visitaDe(QStringLiteral("ABCU1234567"), tipoDry, QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        unidade(crun, QStringLiteral("20"));
    }
    // Reads the row anew, so the checks see what was stored and not what the save returned. A row
    // that does not exist gives an empty map, whose values read as null, 0 or an empty string; a
    // null check therefore proves something only beside a check on a filled column of the same
    // row.
    QVariantMap linhaDe(qint64 itesId) const
    {
        db::Leitor l = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {itesId});
        return l.proxima() ? l.linha() : QVariantMap{};
    }
    qint64 crun = 0;
};

TEST_P(ItensEstimativa, InsuranceRuleCoversLinesWithinTheInsuranceValue)
{
    // One save on a revision of its own: the insured totals already there, the party typed, the
    // charged hours and material, and the party that must be stored.
    struct Caso {
        const char* nome;
        QList<double> seguradas;   // the revision's "I" lines
        QString digitado;
        double hh, mat;
        QString gravado;
        bool alteraASegurada = false;   // the line saved is the revision's first "I" line, changed
    };
    // The insurance value is 500 in each case and the limit is inclusive: 200 + 100 + (150 + 50) =
    // 500 turns "S" into "I", while one more of material gives 501 and "S" stays. Only "S" and "U"
    // are turned, and only where the revision has an insured line. In the last case the stored 200
    // must give way to the new 200: 300 + 200 = 500 fits, but counting both would give 700.
    const Caso casos[] = {
        {"sem linha segurada", {}, QStringLiteral("U"), 1, 1, QStringLiteral("U")},
        {"cabe no seguro", {200, 100}, QStringLiteral("S"), 150, 50, QStringLiteral("I")},
        {"passa do seguro", {200, 100}, QStringLiteral("S"), 150, 51, QStringLiteral("S")},
        {"locatario que cabe", {300}, QStringLiteral("U"), 10, 0, QStringLiteral("I")},
        {"dono fica dono", {300}, QStringLiteral("O"), 1, 1, QStringLiteral("O")},
        {"terceiro fica terceiro", {300}, QStringLiteral("T"), 1, 1, QStringLiteral("T")},
        {"a unica segurada alterada", {200}, QStringLiteral("U"), 200, 0, QStringLiteral("I"), true},
        {"a segurada alterada nao conta duas vezes", {200, 300}, QStringLiteral("U"), 200, 0, QStringLiteral("I"), true},
    };
    int revisao = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A new revision number per case keeps the insured lines of one case out of the sum of the
        // next.
        const qint64 esmt = estimativa(crun, arm, revisao++);
        int n = 1;
        qint64 primeira = 0;
        for (const double v : k.seguradas) {
            const qint64 id = linhaEditor(esmt, crun, {n++, servSold, QStringLiteral("I"), {}, 1, v, 0});
            // The total is set outright, so ITES_VLR_TOT_GERAL holds exactly the amount in the
            // table whatever linhaEditor stored there.
            executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_GERAL = ? WHERE ITES_ID = ?"), {v, id});
            if (!primeira)
                primeira = id;
        }
        dados::GravacaoItem g = gravacao(esmt, crun, servSold, 0, k.digitado, k.hh, k.mat);
        g.seguro = 500;
        // An ITES_ID in the request makes the save change that line; without one it adds a line,
        // as the other cases do.
        if (k.alteraASegurada)
            g.itesId = primeira;
        const dados::ResultadoItem r = dados::gravaItemEstimativa(db(), g);
        // The party is checked in the result and in the row, because the caller is told of the
        // change and both must agree. The row's text is trimmed so that padding in the column does
        // not matter.
        EXPECT_EQ(r.responsavel, k.gravado);
        const QVariantMap l = linhaDe(r.itesId);
        EXPECT_EQ(l.value("ITES_RESPONSAVEL").toString().trimmed(), k.gravado);
        // The paying party chosen stays what it was.
        EXPECT_EQ(l.value("RESPO_ID").toLongLong(), kDono);
        // The total is the charged hours plus the charged material, for example 150 + 51 = 201 in
        // the case that goes over.
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_GERAL").toDouble(), k.hh + k.mat);
    }
}

TEST_P(ItensEstimativa, ANewLineTakesTheNextNumberAndSavingItAgainChangesIt)
{
    const qint64 esmt = estimativa(crun, arm, 0);
    dados::GravacaoItem g = gravacao(esmt, crun, servSold, 0, QStringLiteral("O"), 10, 5);
    // `g` is not given the new id here, so the next save with the same request adds another line.
    const dados::ResultadoItem primeira = dados::gravaItemEstimativa(db(), g);
    EXPECT_TRUE(primeira.inclusao);
    EXPECT_EQ(primeira.item, 1);
    QVariantMap l = linhaDe(primeira.itesId);
    EXPECT_EQ(l.value("ITES_STATUS").toString(), QStringLiteral("C"));
    EXPECT_EQ(l.value("ITES_VALIDADO").toString(), QStringLiteral("OK"));
    // A line that is not additional and has no upgrade stores NULL in these columns, not a "no"
    // value.
    EXPECT_TRUE(l.value("ITES_ADICIONAL").isNull());
    EXPECT_TRUE(l.value("ITES_ROZ").isNull());

    // Lines 2 and 3, line 2 deleted: the next is 4.
    linhaEditor(esmt, crun, {3});
    EXPECT_EQ(dados::gravaItemEstimativa(db(), g).item, 4);

    // The saved line again, sent meanwhile: changed in place, keeps number and status.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'E', ITES_VALIDADO = NULL WHERE ITES_ID = ?"), {primeira.itesId});
    g.itesId = primeira.itesId;
    // Only the material changes, so the total must go from 10 + 5 = 15 to 10 + 7 = 17.
    g.vlrMatCb = 7;
    g.adicional = true;
    g.roz = QStringLiteral("F");
    g.rozValor = 12.5;
    const dados::ResultadoItem segunda = dados::gravaItemEstimativa(db(), g);
    EXPECT_FALSE(segunda.inclusao);
    EXPECT_EQ(segunda.itesId, primeira.itesId);
    EXPECT_EQ(segunda.item, 1);
    l = linhaDe(primeira.itesId);
    EXPECT_EQ(l.value("ITES_STATUS").toString(), QStringLiteral("E"));
    EXPECT_EQ(l.value("ITES_VALIDADO").toString(), QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_GERAL").toDouble(), 17);
    EXPECT_EQ(l.value("ITES_ADICIONAL").toString(), QStringLiteral("T"));
    EXPECT_EQ(l.value("ITES_ROZ").toString(), QStringLiteral("F"));
    // The lines are 1, 3 and 4; a save that inserted instead of changing would make them four.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 3);

    // Without an upgrade chosen, what is stored stays; a line deleted meanwhile is refused.
    g.roz.reset();
    dados::gravaItemEstimativa(db(), g);
    EXPECT_EQ(linhaDe(primeira.itesId).value("ITES_ROZ").toString(), QStringLiteral("F"));
    executa(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {primeira.itesId});
    EXPECT_THROW(dados::gravaItemEstimativa(db(), g), Recusa);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 2);
}

// Two sets of values live on a line: those calculated from the tariff and those the surveyor
// charged. The request starts with 99 and 88 as charged, far from any calculated figure, so a
// mix-up of the two sets would show.
TEST_P(ItensEstimativa, TheLinesOwnRecalculationRewritesTheCalculatedValuesAndChecksTheCharged)
{
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"));
    const qint64 log = armador(QStringLiteral("LOG"), QStringLiteral("A"));
    struct Caso {
        const char* nome;
        qint64 arm;
        // A null flag multiplies by the quantity as the default does; "N" counts the hours or the
        // material once.
        QVariant multHH, multMat;
        double horasCobradas, quantidade;
        double vlrHoras, vlrMaterial;   // calculated, rate 20
        QStringList avisos;
    };
    const QString hh = QStringLiteral("Total de horas diferente da tabela de reparo (3.00) !");
    // The step gives 1.5 hours and 40 of material, and the quantity is 2. Multiplied, that is 3
    // hours at 20 = 60 and 2 x 40 = 80; with "N" the hours give 1.5 x 20 = 30 or the material
    // stays 40. Charging 4 hours against 3.00 brings the warning, while for LOG even 9 hours bring
    // none.
    const Caso casos[] = {
        {"multiplica tudo", roz, {}, {}, 3, 2, 60, 80, {}},
        {"horas uma vez", roz, QStringLiteral("N"), {}, 1.5, 2, 30, 80, {}},
        {"material uma vez, horas cobradas a mais", roz, {}, QStringLiteral("N"), 4, 2, 60, 40, {hh}},
        {"acima do uso maximo", roz, {}, {}, 3, 2, 60, 80, {}},
        {"LOG sem verificacao", log, {}, {}, 9, 2, 60, 80, {}},
    };
    int revisao = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 esmt = estimativa(crun, k.arm, revisao++);
        const qint64 reparm = itemTarifa(k.arm, servSold, {.multiplicaHH = k.multHH, .multiplicaMat = k.multMat});
        // A maximum use of 0 sets no limit: the other cases pass a quantity of 2 without a
        // warning. With 1, the same 2 is over it, and the line is still saved with its full
        // values.
        passo(k.arm, reparm, {.ordem = 1, .qtd = 10, .valor = 40, .horas = 1.5, .maxUso = QString(k.nome) == "acima do uso maximo" ? 1 : 0});
        dados::GravacaoItem g = gravacao(esmt, crun, servSold, reparm, QStringLiteral("O"), 99, 88);
        g.armId = k.arm;
        g.armCode = k.arm == roz ? QStringLiteral("ROZ") : QStringLiteral("LOG");
        g.quantidade = k.quantidade;
        g.quantidadeCalculo = k.quantidade;
        g.medidaCalculo = 2.5;
        g.horas = k.horasCobradas;
        const dados::ResultadoItem r = dados::gravaItemEstimativa(db(), g);
        const QVariantMap l = linhaDe(r.itesId);
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_HORAS").toDouble(), k.vlrHoras);
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_MATERIAL").toDouble(), k.vlrMaterial);
        // What was charged is the surveyor's.
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_HH_CB").toDouble(), 99);
        // The total comes from the charged values, 99 + 88 = 187, not from the calculated ones.
        EXPECT_DOUBLE_EQ(l.value("ITES_VLR_TOT_GERAL").toDouble(), 187);
        QStringList esperados = k.avisos;
        if (QString(k.nome) == "acima do uso maximo")
            esperados << QStringLiteral("Quantidade acima do uso máximo da tabela de reparo (1.00) !");
        // The whole list is compared, so a warning too many fails as well as a missing one.
        EXPECT_EQ(r.avisos, esperados);
    }
}

TEST_P(ItensEstimativa, TheWashingOfTheVisitIsOneRowOfTheUnitsSize)
{
    // A price with three decimals shows that the visit's washing row takes it rounded to two:
    // 85.555 becomes 85.56.
    executa(QStringLiteral("UPDATE LAVAGEM SET LAV_VALOR = 85.555 WHERE LAV_ID = 2"));
    unidade(crun, QStringLiteral("40"));
    const qint64 esmt = estimativa(crun, arm, 0);
    dados::GravacaoItem g = gravacao(esmt, crun, servLav, 0, QStringLiteral("O"), 0, 0);
    g.servico = QStringLiteral("WASHING CHEMICAL 40 UNIT");
    g.tamanho = QStringLiteral("40");
    const dados::ResultadoItem r = dados::gravaItemEstimativa(db(), g);
    // Lists every washing row of the visit as kind|price|status, so a second row would lengthen
    // the list and fail the comparison.
    auto lavagens = [&] {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT LAV_ID, LAV_VALOR, LAV_STATUS FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun});
        while (l.proxima())
            r << QStringLiteral("%1|%2|%3").arg(l.inteiro(QStringLiteral("LAV_ID"))).arg(l.numero(QStringLiteral("LAV_VALOR"))).arg(
                     l.texto(QStringLiteral("LAV_STATUS")));
        return r;
    };
    EXPECT_EQ(lavagens(), QStringList{QStringLiteral("2|85.56|N")});
    // Saved again after the washing: still one row, its status kept.
    executa(QStringLiteral("UPDATE CNTR_LAVAG SET LAV_STATUS = 'S'"));
    g.itesId = r.itesId;
    dados::gravaItemEstimativa(db(), g);
    EXPECT_EQ(lavagens(), QStringList{QStringLiteral("2|85.56|S")});

    // A washing of the other size writes nothing at all.
    g.itesId = 0;
    g.servico = QStringLiteral("WASHING 20 UNIT");
    EXPECT_EQ(dados::tipoLavagem(g.servico, g.tamanho), 0);
    EXPECT_THROW(dados::gravaItemEstimativa(db(), g), Recusa);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 1);
    EXPECT_EQ(lavagens(), QStringList{QStringLiteral("2|85.56|S")});
}

// Two workstations save a lessee line each on one revision whose insured lines leave room for one of
// them: the revision's row orders them, so one line is insured and the other is not, and each gets its
// own number.
TEST_P(ItensEstimativa, TwoWorkstationsSavingLinesOfOneRevision)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações gravando ao mesmo tempo: só no servidor compartilhado";
    const qint64 esmt = estimativa(crun, arm, 0);
    // 300 is insured already and each new line is worth 150 + 50 = 200: the first reaches 500 and
    // fits, the second would reach 700 and stays "S".
    const qint64 segurada = linhaEditor(esmt, crun, {1, servSold, QStringLiteral("I"), {}, 1, 300, 0});
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_GERAL = 300 WHERE ITES_ID = ?"), {segurada});
    dados::GravacaoItem g = gravacao(esmt, crun, servSold, 0, QStringLiteral("S"), 150, 50);
    g.seguro = 500;
    // The lambda holds `g` by reference and both saves read it, so it must not change until
    // termina() has returned.
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::gravaItemEstimativa(c, g); });
    const dados::ResultadoItem minha = dados::gravaItemEstimativa(db(), g);
    EXPECT_EQ(outra.termina(), "");
    // The checks expect the other station to go first: it takes number 2 and the room left in the
    // insurance, and this one gets number 3.
    EXPECT_EQ(minha.responsavel, QStringLiteral("S"));
    QStringList linhas;
    db::Leitor l = db().le(QStringLiteral("SELECT ITES_ITEM, ITES_RESPONSAVEL FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? ORDER BY ITES_ITEM"), {esmt});
    while (l.proxima())
        linhas << QStringLiteral("%1%2").arg(l.inteiro(QStringLiteral("ITES_ITEM"))).arg(l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed());
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1I"), QStringLiteral("2I"), QStringLiteral("3S")}));
}

}  // namespace

// TEST_P bodies run only once the suite is instantiated; this supplies the engines that GetParam()
// returns.
QV_NOS_DOIS_BANCOS(ItensEstimativa);
