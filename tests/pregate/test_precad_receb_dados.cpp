// The receipt pre-registration record: its code lists, the row read by id, the open listing and its
// totals (each with its own joins), and the cancel as one transaction.

#include "pregate/PreCadRecebDeTeste.h"
#include "pregate/dados/PreCadastrosRecebimento.h"
#include "support/OutraEstacao.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

TEST(CodigosPreCadReceb, KindsGiveTheirGateInActivityAndNullIsKindZero)
{
    const std::pair<int, int> atividades[] = {{0, 3}, {1, 2}, {2, 6}, {3, 1}, {4, 4}, {5, 7}, {6, 0}, {-1, 0}};
    for (const auto& [tipo, atividade] : atividades)
        EXPECT_EQ(dados::atividadeDoTipoRecebimento(tipo), atividade) << tipo;
    EXPECT_EQ(dados::tipoMostrado(std::nullopt), 0);
    EXPECT_EQ(dados::tipoMostrado(4), 4);
    QStringList doCadastro;
    for (const dados::TipoRecebimento& t : dados::TipoPreCadastroRecebimento())
        if (t.doCadastro)
            doCadastro << t.legenda;
    EXPECT_EQ(doCadastro, (QStringList{"Devolução de Importação", "Devolução de Exportação", "Devolução de OffHire",
                                       "Descarga de Vazio", "Tansferencia Rodoviária"}));

    // The payer's two codes name the same party; to be defined has no register.
    const auto definir = dados::pagadorPorClienteTipo(QStringLiteral(" d "));
    ASSERT_TRUE(definir);
    EXPECT_EQ(definir->tpPagador, QStringLiteral("5"));
    EXPECT_EQ(definir->cadastro, dados::CadastroPagador::Nenhum);
    EXPECT_EQ(dados::pagadorPorTpPagador(QStringLiteral("3"))->clienteTipo, QStringLiteral("E"));
    EXPECT_FALSE(dados::pagadorPorTpPagador(QStringLiteral("9")));
    EXPECT_FALSE(dados::recebimentoAutorizado(QStringLiteral("F")));
    EXPECT_TRUE(dados::recebimentoAutorizado(std::nullopt));
}

TEST(CodigosPreCadReceb, ElapsedTimeShowsDaysOnlyFromAWholeDay)
{
    EXPECT_EQ(dados::textoTempoDecorrido(30), QStringLiteral("00:30"));
    EXPECT_EQ(dados::textoTempoDecorrido(1439), QStringLiteral("23:59"));
    EXPECT_EQ(dados::textoTempoDecorrido(1440), QStringLiteral("1D 00:00"));
    EXPECT_EQ(dados::textoTempoDecorrido(10 * 1440 + 120), QStringLiteral("10D 02:00"));
}

class PreCadRecebDados : public MundoPreCadReceb {};

// The row by id, with what this system and the outside application write; nothing for an unknown id.
TEST_P(PreCadRecebDados, ReadsTheRowById)
{
    const qint64 id = preCadastro({.tipo = QVariant(), .status = QStringLiteral("AR"), .autor = QStringLiteral("L"),
                                   .coletor = QStringLiteral("T"), .recusa = QStringLiteral("X")});
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_CLIENTE_TIPO = 'E', PRECAD_TP_PAGADOR = '3', PRECAD_PAGADOR_ID = 3, "
                           "PRECAD_VL_AVARIA = 150.5, PRECAD_BL = 'BL1', AGIMP_ID = 77 WHERE PRECAD_ID = ?"),
            {id});
    const auto p = dados::lePreCadastroRecebimento(db(), id);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->aberto());
    EXPECT_FALSE(p->tipo);
    EXPECT_EQ(p->tipoExibido(), 0);
    EXPECT_EQ(p->container, QStringLiteral("MSCU1234565"));
    EXPECT_EQ(p->armId, kRecMsc);
    EXPECT_EQ(p->data, kRecAgora.addSecs(-3600));
    EXPECT_EQ(p->status, QStringLiteral("AR"));
    EXPECT_EQ(p->autor, QStringLiteral("L"));
    EXPECT_EQ(p->pagadorId, 3);
    EXPECT_DOUBLE_EQ(p->valorAvaria.value_or(0), 150.5);
    EXPECT_EQ(p->bl, QStringLiteral("BL1"));
    EXPECT_EQ(p->agimpId, 77);
    EXPECT_TRUE(p->viaApp());
    EXPECT_TRUE(p->recusado());
    EXPECT_FALSE(dados::lePreCadastroRecebimento(db(), id + 1000));
}

// The listing: open rows with carrier, type and line only, by date and then authorisation (nulls
// first), the elapsed time by whole days, the kind's text for the kinds without a client.
TEST_P(PreCadRecebDados, ListsOpenRowsWithCarrierTypeAndLine)
{
    const qint64 dezDias = preCadastro({.data = kRecAgora.addSecs(-(10 * 86400 + 7200)), .container = QStringLiteral("AAAU0000001")});
    const qint64 meiaHora = preCadastro({.tipo = 3, .data = kRecAgora.addSecs(-1800), .container = QStringLiteral("AAAU0000002"),
                                         .autor = QStringLiteral("L"), .payload = QVariant()});
    const qint64 mesmaHoraNulo = preCadastro({.tipo = 2, .data = kRecAgora.addSecs(-1800), .container = QStringLiteral("AAAU0000003")});
    const qint64 semData = preCadastro({.data = QVariant(), .container = QStringLiteral("AAAU0000004"), .clienteId = QVariant()});
    preCadastro({.container = QStringLiteral("BBBU0000001"), .transpId = QVariant()});
    preCadastro({.container = QStringLiteral("BBBU0000002"), .typeId = QVariant()});
    preCadastro({.container = QStringLiteral("BBBU0000003"), .armId = QVariant()});
    preCadastro({.container = QStringLiteral("BBBU0000004"), .situacao = QStringLiteral("T")});

    const QList<dados::PreCadRecebAberto> l = dados::preCadastrosRecebimentoAbertos(db(), {}, kRecAgora);
    QList<qint64> ids;
    for (const auto& p : l)
        ids << p.id;
    EXPECT_EQ(ids, (QList<qint64>{semData, dezDias, mesmaHoraNulo, meiaHora}));
    EXPECT_EQ(l.at(0).tempo, QString());
    EXPECT_EQ(l.at(0).textoCliente(), QString());
    EXPECT_EQ(l.at(1).tempo, QStringLiteral("10D 02:00"));
    EXPECT_EQ(l.at(1).textoCliente(), QStringLiteral("ALFA IMPORTADORA"));
    EXPECT_EQ(l.at(1).payload, QStringLiteral("28000"));
    EXPECT_EQ(l.at(1).cargCode, QStringLiteral("CAF"));
    EXPECT_EQ(l.at(2).textoCliente(), QStringLiteral("DEVOLUÇÃO OFFHIRE"));
    EXPECT_EQ(l.at(3).tempo, QStringLiteral("00:30"));
    EXPECT_EQ(l.at(3).textoCliente(), QStringLiteral("DESCARGA VAZIO"));
    EXPECT_EQ(l.at(3).payload, QString());

    // By the server's own clock too: a row of a moment ago is under a minute.
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_DATA = ") + db().dialect().agora() + QStringLiteral(" WHERE PRECAD_ID = ?"),
            {dezDias});
    for (const auto& p : dados::preCadastrosRecebimentoAbertos(db(), {})) {
        if (p.id == dezDias) {
            EXPECT_EQ(p.tempo, QStringLiteral("00:00"));
        }
    }
}

// The totals' joins differ from the list's: a row without a line counts per type and in the grand
// total only; one without a carrier counts everywhere; one without a type nowhere. Every filter
// narrows all three.
TEST_P(PreCadRecebDados, TotalsCountByTypeAndByLineUnderTheFilters)
{
    preCadastro({.container = QStringLiteral("AAAU0000001"), .coletor = QStringLiteral("T")});
    preCadastro({.container = QStringLiteral("AAAU0000002"), .depotId = kRecRio});
    preCadastro({.container = QStringLiteral("AAAU0000003"), .typeId = kRecReefer, .armId = kRecHl});
    preCadastro({.container = QStringLiteral("AAAU0000004"), .armId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000005"), .typeId = kRecReefer, .armId = kRecHl, .transpId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000006"), .typeId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000007"), .situacao = QStringLiteral("T")});

    const auto textos = [](const QList<dados::TotalPreCadReceb>& t) {
        QStringList r;
        for (const auto& x : t)
            r << QStringLiteral("%1|%2|%3|%4").arg(x.armCode, x.typeCode, x.typeNome).arg(x.qtd);
        return r;
    };
    struct Caso {
        const char* nome;
        dados::FiltroPreCadReceb filtro;
        QStringList porTipo, porArmador;
        qint64 total;
    };
    const Caso casos[] = {
        {"sem filtro", {}, {"|22G1|DRY 20|3", "|45R1|REEFER 40|2"}, {"HL|45R1|REEFER 40|2", "MSC|22G1|DRY 20|2"}, 5},
        {"coletor", {.soColetor = true}, {"|22G1|DRY 20|1"}, {"MSC|22G1|DRY 20|1"}, 1},
        {"deposito", {.depotId = kRecRio}, {"|22G1|DRY 20|1"}, {"MSC|22G1|DRY 20|1"}, 1},
        {"armador", {.armId = kRecHl}, {"|45R1|REEFER 40|2"}, {"HL|45R1|REEFER 40|2"}, 2},
        {"container", {.container = QStringLiteral("AAAU0000004")}, {"|22G1|DRY 20|1"}, {}, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(textos(dados::totaisRecebimentoPorTipo(db(), c.filtro)), c.porTipo) << c.nome;
        EXPECT_EQ(textos(dados::totaisRecebimentoPorArmador(db(), c.filtro)), c.porArmador) << c.nome;
        EXPECT_EQ(dados::totalGeralRecebimento(db(), c.filtro), c.total) << c.nome;
    }
    EXPECT_EQ(dados::preCadastrosRecebimentoAbertos(db(), {}).size(), 3);
    EXPECT_EQ(dados::preCadastrosRecebimentoAbertos(db(), {.armId = kRecHl}).size(), 1);
}

// The list's read with its totals gives, row by row and in the same order, what the three totals'
// statements give under every filter: groups on the values as stored (a null name apart from an empty
// one, a code with a trailing blank apart), codes in the engine's order (by code point, a character
// beyond U+FFFF after U+FFFD), rows without a carrier or a line counted where the statements count
// them and left out of the list.
TEST_P(PreCadRecebDados, TotalsFromTheListsReadAreTheStatementsTotals)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                           "(503, '22G1', 'DRY 20 HC', 20, 'S'), (504, '22G1', NULL, 20, 'S'), (505, '22G1', '', 20, 'S'), "
                           "(506, '22G1 ', 'DRY 20', 20, 'S'), (507, 'a1', 'MINUSCULO', 20, 'S'), (508, 'B1', 'MAIUSCULO', 20, 'S'), "
                           "(509, 'É1', 'ACENTO', 20, 'S'), (510, ?, 'ALEM', 20, 'S'), (511, ?, 'SUBSTITUTO', 20, 'S'), "
                           "(512, '', 'SEM CODIGO', 20, 'S')"),
            {QString::fromUcs4(U"\U0001D538"), QString::fromUcs4(U"\uFFFD")});
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                           "(26, 'MSC', 'OUTRA MSC', 'A', 'T'), (27, '', 'SEM CODIGO', 'A', 'T'), (28, 'cma', 'CMA', 'A', 'T')"));
    struct Linha {
        qint64 typeId;
        QVariant armId, transpId = kRecTransp;
        qint64 depotId = kRecSantos;
        QVariant coletor = QVariant();
    };
    const Linha linhas[] = {
        {kRecDry, kRecMsc},   {kRecDry, kRecMsc, QVariant()},   {kRecDry, QVariant()},           {kRecDry, kRecHl, kRecTransp, kRecRio},
        {503, kRecMsc},       {504, kRecMsc},                   {505, 26},                       {506, 26, kRecTransp, kRecRio},
        {507, 27},            {508, 28, QVariant(), kRecRio},   {509, QVariant(), QVariant()},  {510, kRecHl, kRecTransp, kRecSantos, QStringLiteral("T")},
        {511, kRecHl},        {512, kRecMsc, kRecTransp, kRecSantos, QStringLiteral("T")}, {kRecReefer, 28},      {kRecReefer, kRecHl},
    };
    int n = 0;
    for (const Linha& x : linhas)
        preCadastro({.data = kRecAgora.addSecs(-60 * ++n), .container = QStringLiteral("AAAU%1").arg(n, 7, 10, QLatin1Char('0')),
                     .typeId = x.typeId, .armId = x.armId, .transpId = x.transpId, .depotId = x.depotId, .coletor = x.coletor});
    preCadastro({.container = QStringLiteral("AAAU0000001"), .typeId = QVariant()});
    preCadastro({.container = QStringLiteral("AAAU0000001"), .situacao = QStringLiteral("T")});

    const auto textos = [](const QList<dados::TotalPreCadReceb>& t) {
        QStringList r;
        for (const auto& x : t)
            r << QStringLiteral("%1|%2|%3|%4").arg(x.armCode, x.typeCode, x.typeNome).arg(x.qtd);
        return r;
    };
    // The statements order by the codes only: groups of one code under two names come in the engine's
    // order, so those compare as a set and the codes' sequence compares exactly.
    const auto codigos = [](const QList<dados::TotalPreCadReceb>& t) {
        QStringList r;
        for (const auto& x : t)
            r << x.armCode + QLatin1Char('|') + x.typeCode;
        return r;
    };
    const auto ordenados = [&](const QList<dados::TotalPreCadReceb>& t) {
        QStringList r = textos(t);
        r.sort();
        return r;
    };
    const std::pair<const char*, dados::FiltroPreCadReceb> filtros[] = {
        {"sem filtro", {}},
        {"coletor", {.soColetor = true}},
        {"deposito", {.depotId = kRecRio}},
        {"armador", {.armId = kRecHl}},
        {"armador sem codigo", {.armId = 27}},
        {"container", {.container = QStringLiteral("AAAU0000001")}},
        {"container e deposito", {.depotId = kRecRio, .container = QStringLiteral("AAAU0000004")}},
        {"nada", {.container = QStringLiteral("ZZZU0000000")}},
    };
    for (const auto& [nome, filtro] : filtros) {
        const dados::AbertosComTotais r = dados::preCadastrosRecebimentoAbertosComTotais(db(), filtro, kRecAgora);
        ASSERT_TRUE(r.comTotais) << nome;
        EXPECT_EQ(r.filtro, filtro) << nome;
        const auto porTipo = dados::totaisRecebimentoPorTipo(db(), filtro);
        const auto porArmador = dados::totaisRecebimentoPorArmador(db(), filtro);
        EXPECT_EQ(codigos(r.porTipo), codigos(porTipo)) << nome;
        EXPECT_EQ(ordenados(r.porTipo), ordenados(porTipo)) << nome;
        EXPECT_EQ(codigos(r.porArmador), codigos(porArmador)) << nome;
        EXPECT_EQ(ordenados(r.porArmador), ordenados(porArmador)) << nome;
        EXPECT_EQ(r.totalGeral, dados::totalGeralRecebimento(db(), filtro)) << nome;

        const auto lista = dados::preCadastrosRecebimentoAbertos(db(), filtro, kRecAgora);
        QStringList esperado, lido;
        for (const auto& p : lista)
            esperado << QStringLiteral("%1|%2|%3|%4|%5").arg(p.id).arg(p.typeCode, p.armCode, p.transportadora, p.tempo);
        for (const auto& p : r.linhas)
            lido << QStringLiteral("%1|%2|%3|%4|%5").arg(p.id).arg(p.typeCode, p.armCode, p.transportadora, p.tempo);
        EXPECT_EQ(lido, esperado) << nome;
    }

    // The codes' order pinned on the whole set: by code point, nulls of the names where the engine
    // puts them, one code under several names by name.
    const QString alem = QString::fromUcs4(U"\U0001D538"), substituto = QString::fromUcs4(U"\uFFFD");
    const bool sqlite = GetParam() == db::Engine::SQLite;
    const QStringList nomes22G1 = sqlite ? QStringList{"|22G1||1", "|22G1||1", "|22G1|DRY 20|4", "|22G1|DRY 20 HC|1", "|22G1|DRY 20|1"}
                                         : QStringList{"|22G1||1", "|22G1|DRY 20|4", "|22G1|DRY 20 HC|1", "|22G1||1", "|22G1|DRY 20|1"};
    const dados::AbertosComTotais todos = dados::preCadastrosRecebimentoAbertosComTotais(db(), {}, kRecAgora);
    const QStringList porTipo = QStringList{"||SEM CODIGO|1"} + nomes22G1 +
                                QStringList{"|45R1|REEFER 40|2", "|B1|MAIUSCULO|1", "|a1|MINUSCULO|1", "|É1|ACENTO|1",
                                            "|" + substituto + "|SUBSTITUTO|1", "|" + alem + "|ALEM|1"};
    EXPECT_EQ(textos(todos.porTipo), porTipo);
    EXPECT_EQ(todos.totalGeral, 16);
}

// The cancel closes the row, deletes its damage and washing rows and logs, all at once; the
// pre-estimate stays. A row closed meanwhile (its gate-in) is left with everything, and unlogged.
TEST_P(PreCadRecebDados, CancelClosesAnOpenRowOnly)
{
    const qint64 a = preCadastro({.container = QStringLiteral("AAAU0000001")});
    const qint64 b = preCadastro({.container = QStringLiteral("AAAU0000002")});
    for (qint64 id : {a, b}) {
        avariasELavagens(id);
        itemCobrado(id, QStringLiteral("A"));
    }
    EXPECT_EQ(dados::cancelaPreCadastroRecebimento(db(), a, QStringLiteral(" AAAU0000001 "), QStringLiteral("EVA")),
              dados::CancelamentoRecebimento::Cancelado);
    EXPECT_EQ(situacao(a), QStringLiteral("T"));
    EXPECT_EQ(pendurados(a), QStringLiteral("0|0|1"));
    EXPECT_EQ(pendurados(b), QStringLiteral("2|1|1"));
    EXPECT_EQ(linhasDoLog(), (QStringList{"AAAU0000001|Pre-Import - Talvik|Exclusao|EVA|Pre-Import"}));

    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {b});
    EXPECT_EQ(dados::cancelaPreCadastroRecebimento(db(), b, QStringLiteral("AAAU0000002"), QStringLiteral("EVA")),
              dados::CancelamentoRecebimento::JaFechado);
    EXPECT_EQ(pendurados(b), QStringLiteral("2|1|1"));
    EXPECT_EQ(dados::cancelaPreCadastroRecebimento(db(), b + 1000, QString(), QStringLiteral("EVA")),
              dados::CancelamentoRecebimento::NaoEncontrado);
    EXPECT_EQ(linhasDoLog().size(), 1);
}

// Two workstations: the gate-in closes the row on the other one while the cancel waits for it; the
// cancel then finds the row closed and leaves its damage and washing rows, unlogged.
TEST_P(PreCadRecebDados, CancelWaitingForAGateInFindsTheRowClosed)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações: PostgreSQL";
    const qint64 id = preCadastro({});
    avariasELavagens(id);
    OutraEstacao portaria(banco(), [id](db::Connection& c) {
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F'"), {id});
    });
    EXPECT_EQ(dados::cancelaPreCadastroRecebimento(db(), id, QStringLiteral("MSCU1234565"), QStringLiteral("EVA")),
              dados::CancelamentoRecebimento::JaFechado);
    EXPECT_EQ(portaria.termina(), std::string());
    EXPECT_EQ(situacao(id), QStringLiteral("T"));
    EXPECT_EQ(pendurados(id), QStringLiteral("2|1|0"));
    EXPECT_EQ(linhasDoLog(), QStringList());
}

QV_NOS_DOIS_BANCOS(PreCadRecebDados);

}  // namespace
