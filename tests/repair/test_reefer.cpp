// The reefer and genset saves: the machinery status with its PTI, seals, CA mark, log, power-supply
// line and stamps in one transaction; the check list; the reefer value in the Brazilian format; the
// yard location of an open visit; the genset's fuelling row and its diesel charge.
#include "EstimativaDeTeste.h"

#include "common/Gravacao.h"
#include "repair/dados/Reefer.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the reefer and genset saves. The tests build visits through the inherited helpers,
// save through the dados functions and read the columns back with plain SQL, so a save is not
// checked by its own reading code.
class Reefer : public MundoEstimativa {
protected:
    const QDateTime entrada = QDateTime(QDate(2025, 3, 1), QTime(8, 0));
    bool sqlite() const { return GetParam() == db::Engine::SQLite; }
    // The column name is spliced into the SQL because a name cannot be bound as a parameter, so
    // pass only literals here; the visit id is bound.
    QVariant coluna(const QString& col, qint64 crun) const { return valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(col), {crun}); }
    // A complete request that a test then alters. The seals and the remark carry apostrophes,
    // lower case and a trailing blank, so the stored values show the cleaning: "ve'nt1 " must end
    // up as VENT1. Position 3 saves the status PO and position 0 the status EM.
    dados::TrocaStatusMaquinario troca(qint64 crun, int posicao) const
    {
        dados::TrocaStatusMaquinario t;
        t.crunId = crun;
        t.posicao = posicao;
        t.momento = QDateTime(QDate(2025, 3, 2), QTime(9, 30));
        t.lacreVent = QStringLiteral("ve'nt1 ");
        t.lacreMaquina = QStringLiteral("maq9");
        t.rmk = QStringLiteral("ok'ay");
        t.comCA = true;
        t.numero = QStringLiteral("RFRU1234560");
        t.documento = QStringLiteral("RFRU1234560");
        t.usuario = QStringLiteral("EVA");
        t.usuaId = 50;
        return t;
    }
    // The line's power-supply service "MCOPU", priced, as its machinery default.
    void powerSupply()
    {
        const qint64 serv = servico(QStringLiteral("MCOPU"), QStringLiteral("M"));
        const qint64 it = item(arm, serv);
        passo(arm, it, {.qtd = 1, .valor = 40});
        servicoDaLinha(arm, kCarga, serv, it);
        // Three decimals make the rounding visible: 123.456 must be stored on the visit as 123.46.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_PTI = 123.456, ARM_ENERGIA = 'T' WHERE ARM_ID = ?"), {arm});
    }
    // Makes the database refuse the PTI OK stamp. The trigger fires only for an UPDATE that sets
    // DATA_PTI_OK_ATUA, so the writes before the stamp go through and have to be rolled back.
    void recusaCarimbo()
    {
        if (sqlite()) {
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE UPDATE OF DATA_PTI_OK_ATUA ON CNTR_RUN BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        } else {
            // PostgreSQL triggers call a function, which must exist before the trigger is created;
            // SQLite takes the body inside the trigger itself.
            db().execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION F_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ "
                                        "LANGUAGE plpgsql"));
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE UPDATE OF DATA_PTI_OK_ATUA ON CNTR_RUN FOR EACH ROW EXECUTE FUNCTION F_RECUSA()"));
        }
    }
    qint64 cntrDe(qint64 crun) const { return coluna(QStringLiteral("CNTR_ID"), crun).toLongLong(); }
};

TEST_P(Reefer, PtiOkWritesVisitCaLogPowerSupplyAndStampTogether)
{
    powerSupply();
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234560"), tipoReefer, entrada);
    dados::TrocaStatusMaquinario t = troca(crun, 3);
    // The power-supply line is asked for separately from the status; with the line's service and
    // price set up by powerSupply(), the result must report both the service found and the line
    // created.
    t.incluiEnergia = true;
    const dados::ResultadoTrocaMaquinario r = dados::gravaTrocaStatusMaquinario(db(), t);
    EXPECT_EQ(r.codigo, QStringLiteral("PO"));
    EXPECT_TRUE(r.energia.temServico);
    EXPECT_TRUE(r.energia.criada);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).toString(), QStringLiteral("PO"));
    EXPECT_EQ(db().dataHora(coluna(QStringLiteral("CRUN_DATA_PTI"), crun)), t.momento);
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CRUN_VLR_PTI"), crun).toDouble(), 123.46);
    EXPECT_EQ(coluna(QStringLiteral("LACRE_VENT"), crun).toString(), QStringLiteral("VENT1"));
    EXPECT_EQ(coluna(QStringLiteral("LACRE_MAQUINA"), crun).toString(), QStringLiteral("MAQ9"));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_PTI_RMK"), crun).toString(), QStringLiteral("OKAY"));
    EXPECT_FALSE(coluna(QStringLiteral("DATA_PTI_OK_ATUA"), crun).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CA FROM CONTAINER WHERE CNTR_ID = ?"), {cntrDe(crun)}).toString(), QStringLiteral("T"));
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("RFRU1234560|Crun - Talvik|Alteracao|EVA|Status Reefer - PO"));
    EXPECT_TRUE(dados::temLinhaPowerSupply(db(), crun));

    // "EM" empties the PTI date, keeps the price and stamps the other moment.
    dados::gravaTrocaStatusMaquinario(db(), troca(crun, 0));
    // An emptied PTI date does not undo the price saved by the first call, and the EM save has its
    // own stamp column, DATA_PTI_DM_ATUA.
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_DATA_PTI"), crun).isNull());
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CRUN_VLR_PTI"), crun).toDouble(), 123.46);
    EXPECT_FALSE(coluna(QStringLiteral("DATA_PTI_DM_ATUA"), crun).isNull());
}

// Two kinds of stop are told apart: a broken rule throws Recusa with the message for the user, and
// a database error throws DbError. Neither may leave a trace of the save.
TEST_P(Reefer, MachinerySaveRefusedOrFailedWritesNothing)
{
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234560"), tipoReefer, entrada);
    const qint64 outro = visitaDe(QStringLiteral("OTRU7654321"), tipoReefer, entrada);
    // The other visit holds the seal in its cleaned form, so the clash is found only if the typed
    // "ve'nt1 " is cleaned before it is compared.
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'VENT1' WHERE CRUN_ID = ?"), {outro});
    const qint64 padrao = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('22G0', '22G0', 'S') RETURNING TYPE_ID"));
    const qint64 dry = visitaDe(QStringLiteral("STDU1111111"), padrao, entrada);
    struct Caso {
        const char* nome;
        qint64 crun;
        QString recusa;
    };
    for (const Caso& c : {Caso{"lacre de outro", crun, QStringLiteral("Lacre em uso no container OTRU7654321 ! ")},
                          Caso{"tipo standard", dry, dados::kTipoNaoConfereReefer}}) {
        SCOPED_TRACE(c.nome);
        dados::TrocaStatusMaquinario t = troca(c.crun, 3);
        // Without a seal the standard container cannot be refused for the seal clash, which leaves
        // its type as the reason under test.
        if (c.crun == dry)
            t.lacreVent.clear();
        try {
            dados::gravaTrocaStatusMaquinario(db(), t);
            ADD_FAILURE() << "gravou";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), c.recusa);
        }
        EXPECT_TRUE(coluna(QStringLiteral("CRUN_STATUS_MAQ"), c.crun).isNull());
    }
    // A failure at the last step leaves the visit, the mark and the log as they were.
    recusaCarimbo();
    dados::TrocaStatusMaquinario t = troca(crun, 3);
    // The seal would be refused before any write, and the trigger on the last step would never be
    // reached.
    t.lacreVent.clear();
    EXPECT_THROW(dados::gravaTrocaStatusMaquinario(db(), t), db::DbError);
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_STATUS_MAQ"), crun).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_CA FROM CONTAINER WHERE CNTR_ID = ?"), {cntrDe(crun)}).isNull());
    // Covers the two refused saves above as well, since the log is read for the whole test.
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

TEST_P(Reefer, CheckListKeepsFirstDatesAndRemovesUnticked)
{
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234560"), tipoReefer, entrada);
    QList<qint64> itens;
    for (const char* t : {"PORTAS", "DRENOS", "CABO"})
        itens << insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES (?, 0) RETURNING ID"), {QString::fromLatin1(t)});
    const QDateTime antes(QDate(2025, 1, 1), QTime(7, 0));
    // Items 0 and 1 start out ticked with an old date. The save keeps item 0, unticks item 1 and
    // adds item 2, so one call has to keep, delete and insert.
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK, DATA_CADASTRO) VALUES (?, ?, ?), (?, ?, ?)"),
            {crun, itens[0], antes, crun, itens[1], antes});
    dados::CheckListVisita v{crun, QStringLiteral("v'1"), QString(), QStringLiteral("-18,5"), QDateTime(QDate(2025, 12, 15), QTime(9, 30)),
                             {{itens[0], true}, {itens[1], false}, {itens[2], true}}, QStringLiteral("RFRU1234560"), QStringLiteral("EVA")};
    dados::gravaCheckList(db(), v);
    EXPECT_EQ(dados::itensMarcadosDaVisita(db(), crun).size(), 2);
    auto data = [&](qint64 item) {
        return db().dataHora(valor(QStringLiteral("SELECT DATA_CADASTRO FROM VISUAL_CHECK_CRUN WHERE CRUN_ID = ? AND VISUAL_CHECK = ?"), {crun, item}));
    };
    // An item already ticked keeps its first date; only the newly ticked one takes the moment of
    // the save. Deleting and reinserting all the rows would lose the old date.
    EXPECT_EQ(data(itens[0]), antes);
    EXPECT_EQ(data(itens[2]), QDateTime(QDate(2025, 12, 15), QTime(9, 30)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VISUAL_CHECK_CRUN WHERE VISUAL_CHECK = ?"), {itens[1]}), 0);
    // The check list removes the apostrophe but keeps the case, unlike the machinery save, which
    // turns its seals into capitals.
    EXPECT_EQ(coluna(QStringLiteral("LACRE_VENT"), crun).toString(), QStringLiteral("v1"));
    EXPECT_EQ(coluna(QStringLiteral("LACRE_MAQUINA"), crun).toString(), QString());
    // A null variant also reads as an empty string, so this line is what proves that an empty seal
    // is stored as empty text and not as NULL.
    EXPECT_FALSE(coluna(QStringLiteral("LACRE_MAQUINA"), crun).isNull());
    EXPECT_EQ(coluna(QStringLiteral("TEMPERATURA"), crun).toString(), QStringLiteral("-18,5"));
    EXPECT_EQ(db().dataHora(coluna(QStringLiteral("CRUN_DT_CHECK_LIST"), crun)), v.momento);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("RFRU1234560|Crun - Talvik|Alteracao|EVA|CheckList"));
}

TEST_P(Reefer, CheckListAndFuellingThatFailInsideTheSaveWriteNothing)
{
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234560"), tipoReefer, entrada);
    QList<qint64> itens;
    for (const char* t : {"PORTAS", "DRENOS"})
        itens << insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES (?, 0) RETURNING ID"), {QString::fromLatin1(t)});
    // The saved list unticks this item and ticks the other one, so a rollback has both a deletion
    // and an insertion to undo.
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK, DATA_CADASTRO) VALUES (?, ?, ?)"), {crun, itens[1], entrada});
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'V0', TEMPERATURA = '5' WHERE CRUN_ID = ?"), {crun});
    const dados::CheckListVisita lista{crun, QStringLiteral("V1"), QStringLiteral("M1"), QStringLiteral("-18"), QDateTime(QDate(2025, 3, 2), QTime(9, 30)),
                                       {{itens[0], true}, {itens[1], false}}, QStringLiteral("RFRU1234560"), QStringLiteral("EVA")};

    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    const qint64 g = visitaDe(QStringLiteral("GENU1234565"), gen, entrada);
    // The genset visit gets an estimate with one line of another service, giving the diesel charge
    // an estimate to join and the snapshot existing rows to compare.
    const qint64 esmt = estimativa(g, arm, 0);
    linhaDaEstimativa(esmt, g, 1, servSold);
    const dados::AbastecimentoGenset abastecimento{g, arm, QDate(2025, 3, 2), 7, 1200, 30, 20, 50, 5.5};

    // Reads whole rows of the six tables these saves could touch, so a change in a column nobody
    // thought to check still shows up in the comparison.
    auto retrato = [&] {
        return QList<QList<QVariantMap>>{
            linhas(QStringLiteral("SELECT * FROM CNTR_RUN WHERE CRUN_ID IN (?, ?) ORDER BY CRUN_ID"), {crun, g}),
            linhas(QStringLiteral("SELECT * FROM VISUAL_CHECK_CRUN ORDER BY VISUAL_CHECK")),
            linhas(QStringLiteral("SELECT * FROM ABASTECIMENTO")),
            linhas(QStringLiteral("SELECT * FROM ESTIMATIVAS ORDER BY ESMT_ID")),
            linhas(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA ORDER BY ITES_ID")),
            linhas(QStringLiteral("SELECT * FROM LOGS_TALVIK ORDER BY LOGS_ID")),
        };
    };
    struct Caso {
        const char* nome;
        QString tabela;   // the write that fails
        // The lambdas capture by reference, so the lists and records they save must outlive the
        // loop below.
        std::function<void()> grava;
    };
    const QList<Caso> casos{
        {"check list, its log row", QStringLiteral("LOGS_TALVIK"), [&] { dados::gravaCheckList(db(), lista); }},
        {"fuelling, its log row", QStringLiteral("LOGS_TALVIK"),
         [&] { dados::gravaAbastecimento(db(), abastecimento, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50); }},
        {"fuelling, its diesel charge line", QStringLiteral("ITENS_ESTIMATIVA"),
         [&] { dados::gravaAbastecimento(db(), abastecimento, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50); }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Order matters: the snapshot comes before the failure is armed, and the failure is lifted
        // before the second snapshot so that it cannot reach the next case or the final saves.
        const auto antes = retrato();
        falhaAoGravar(k.tabela);
        EXPECT_ANY_THROW(k.grava());
        semFalha(k.tabela);
        EXPECT_EQ(retrato(), antes);
    }
    // Without the failure the same saves write (so the failure was all that stopped them).
    dados::gravaCheckList(db(), lista);
    dados::gravaAbastecimento(db(), abastecimento, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50);
    EXPECT_EQ(dados::itensMarcadosDaVisita(db(), crun), QList<qint64>{itens[0]});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {g}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                   "WHERE I.CRUN_ID = ? AND S.SERV_CODE = 'JODCH'"),
                    {g}),
              1);
    // One row for each of the two successful saves; the three failed attempts added none.
    EXPECT_EQ(linhasDoLog().size(), 2);
}

TEST_P(Reefer, ValueAndLocation)
{
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    };
    // Dots group thousands and the comma starts the decimals, so "1.000,00" is 1000 and ",50" is
    // 0.5. A letter or a second comma gives no value instead of a partly read number.
    for (const Caso& c : {Caso{"1.000,00", 1000.0}, Caso{",50", 0.5}, Caso{"1234,5", 1234.5}, Caso{"12A", std::nullopt}, Caso{"1,2,3", std::nullopt}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(dados::valorBrasileiro(QString::fromLatin1(c.texto)), c.valor);
    }
    const qint64 crun = visitaDe(QStringLiteral("RFRU1234560"), tipoReefer, entrada);
    dados::gravaValorReefer(db(), crun, 1000.0, QStringLiteral("RFRU1234560"), QStringLiteral("EVA"));
    EXPECT_DOUBLE_EQ(coluna(QStringLiteral("CRUN_VLR_REEFER"), crun).toDouble(), 1000);
    // No value empties the column, which keeps "not priced" apart from a price of 0.
    dados::gravaValorReefer(db(), crun, std::nullopt, QStringLiteral("RFRU1234560"), QStringLiteral("EVA"));
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_VLR_REEFER"), crun).isNull());

    dados::gravaLocalizacao(db(), crun, QStringLiteral("5"), QStringLiteral(" a-12 'x' "), QStringLiteral("RFRU1234560"), QStringLiteral("EVA"));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_POSICAO"), crun).toString(), QStringLiteral("A-12 X"));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_REMOCAO"), crun).toString(), QStringLiteral("5"));
    // Once the visit is closed the location is refused, and the position saved earlier must
    // survive the attempt.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crun});
    EXPECT_THROW(dados::gravaLocalizacao(db(), crun, QStringLiteral("6"), QStringLiteral("B"), QString(), QString()), Recusa);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_POSICAO"), crun).toString(), QStringLiteral("A-12 X"));
}

TEST_P(Reefer, GensetFuellingOneRowOneLineAndTheListShowsIt)
{
    const qint64 gen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"));
    QList<qint64> visitas;
    for (int i = 0; i < 3; ++i)
        visitas << visitaDe(QStringLiteral("GENU1234565"), gen, entrada.addDays(i), 0, i < 2 ? QStringLiteral("T") : QStringLiteral("F"));
    // The middle visit is fuelled, although closed, so the list must match the litres to the visit
    // and not simply to the newest one.
    const qint64 g = visitas[1];
    const qint64 esmt = estimativa(g, arm, 0);
    linhaDaEstimativa(esmt, g, 1, servSold);
    dados::AbastecimentoGenset a{g, arm, QDate(2025, 3, 2), 7, 1200, 30, 20, 50, 5.5};
    dados::gravaAbastecimento(db(), a, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50);
    a.oleo = 40;
    // The second save for the same visit replaces the first: still one row and one diesel line,
    // now at 40 x 5.5 = 220.
    dados::gravaAbastecimento(db(), a, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {g}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ? AND SERV_ID = ?"), {g, servSold}), 1);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT I.ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                          "WHERE I.CRUN_ID = ? AND S.SERV_CODE = 'JODCH'"),
                           {g})
                         .toDouble(),
                     220);
    // Newest visit first, so index 0 is the open visit without fuelling and index 1 the fuelled
    // one.
    const QList<dados::VisitaGenset> lista = dados::visitasDoGenset(db(), QStringLiteral("GENU1234565"));
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].crunId, visitas[2]);
    EXPECT_FALSE(lista[0].litros.has_value());
    EXPECT_EQ(lista[1].litros, 40.0);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("GENU1234565|GenSet Abastecimento - Talvik|Alteracao|EVA|GenSet"));

    if (sqlite())
        return;
    // Two workstations saving the same genset visit at once leave one row, the later save's values.
    dados::excluiAbastecimento(db(), g);
    // Hand-over between the threads: 1 means the first save is written but not committed, 2 that
    // the first thread has finished.
    std::atomic<int> fase{0};
    // An exception leaving the thread function would end the whole program, so its text is kept
    // here and read only after the join.
    std::string falhaDaPrimeira;
    const db::ConnectionSettings parametros = banco().parametros();
    std::thread primeira([&] {
        try {
            auto c = db::Connection::open(parametros);
            // This transaction stays open through the sleep, keeping the new row uncommitted while
            // the other connection saves.
            c->transaction([&] {
                // The copy is made before fase reaches 1, and the main thread changes its own
                // record only after that, so the two never touch it at once.
                dados::AbastecimentoGenset b = a;
                b.oleo = 11;
                dados::gravaAbastecimento(*c, b, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50);
                fase = 1;
                // The second workstation's save runs into this uncommitted row meanwhile.
                QThread::msleep(400);
            });
        } catch (const std::exception& e) {
            falhaDaPrimeira = e.what();
        }
        // Set outside the try so that the waiting loop also ends when the first save fails.
        fase = 2;
    });
    while (fase < 1)
        QThread::msleep(5);
    // A connection of its own, because a save on the same connection would not meet the other's
    // uncommitted row.
    auto segunda = banco().outraConexao();
    a.oleo = 12;
    dados::gravaAbastecimento(*segunda, a, QStringLiteral("GENU1234565"), QStringLiteral("EVA"), 50);
    primeira.join();
    EXPECT_EQ(falhaDaPrimeira, "");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {g}), 1);
    // The later save must win: 12, not the 11 of the first thread.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {g}).toDouble(), 12);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                   "WHERE I.CRUN_ID = ? AND S.SERV_CODE = 'JODCH'"),
                    {g}),
              1);
}

}  // namespace

// Parameterised tests run only when instantiated, so the TEST_P cases above depend on this line
// for the engine that GetParam returns.
QV_NOS_DOIS_BANCOS(Reefer);
