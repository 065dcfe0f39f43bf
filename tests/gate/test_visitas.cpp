// The visit module (gate/dados/Visitas.h) on both engines: one open visit per unit, held inside the
// save's transaction and by the database; interchange numbers from the one counter, never twice.
#include "TelaPortaria.h"

#include "common/Gravacao.h"
#include "gate/dados/Visitas.h"

using namespace qv;
using namespace qv::test;

namespace {

class Visitas : public TestePortaria {
protected:
    dados::EntradaVisita entrada(const QString& numero, qint64 cntrId, int atividade = dados::kEntradaDescarga)
    {
        dados::EntradaVisita e;
        e.atividade = atividade;
        e.numero = numero;
        e.cntrId = cntrId;
        e.depotId = kDeposito;
        e.armId = kLinha;
        e.dataEntrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
        e.valorHandling = 120.5;
        e.colunas = {{QStringLiteral("PLACA_IN"), QStringLiteral("ABC1D23")}};
        return e;
    }

    // A gate-in in one transaction, as a screen's save runs it.
    dados::VisitaGravada entra(const dados::EntradaVisita& e, qint64 daTela, int* numero = nullptr)
    {
        return db().transaction([&] {
            const dados::VisitaGravada v = dados::gravaEntrada(db(), e, daTela);
            const int n = dados::numeraEntrada(db(), v.crunId);
            if (numero)
                *numero = n;
            return v;
        });
    }

    std::string recusaDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Recusa& r) {
            return r.mensagem().toStdString();
        }
        return "(nenhuma recusa)";
    }
};

TEST_P(Visitas, AGateInOpensOneVisitAndACorrectionKeepsItsNumber)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU123456"));
    const qint64 u = unidade(numero);
    int n1 = 0;
    const auto v = entra(entrada(numero, u), 0, &n1);
    EXPECT_TRUE(v.incluida);
    EXPECT_EQ(n1, 42);
    auto q = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_IN, CRUN_STATUS, CRUN_STATUS_MAQ, CARG_ID, CRUN_HDAMAGE, CRUN_VL_IN, "
                                      "ARM_ID, ARM_ID_OUT, ACTVY_ID_OUT, DATA_IN, CRUN_INTER_IN, PLACA_IN FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {v.crunId});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("WS"));
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toInt(), 1);
    EXPECT_EQ(q.value(5).toInt(), 0);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 120.5);
    EXPECT_EQ(q.value(7).toInt(), kLinha);
    EXPECT_EQ(q.value(8).toInt(), kLinha);
    EXPECT_TRUE(q.value(9).isNull());
    EXPECT_EQ(db::Connection::dataHora(q.value(10)), QDateTime(QDate(2025, 3, 10), QTime(8, 30)));
    EXPECT_EQ(q.value(11).toInt(), 42);
    EXPECT_EQ(q.value(12).toString(), QStringLiteral("ABC1D23"));
    q.finish();

    // The correction of the loaded visit rewrites its gate-in columns and keeps the rest.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AR' WHERE CRUN_ID = ?"), {v.crunId});
    auto e = entrada(numero, u);
    e.valorHandling = 999;
    e.reefer = true;
    e.colunas = {{QStringLiteral("PLACA_IN"), QStringLiteral("XYZ9A88")}};
    int n2 = 0;
    const auto c = entra(e, v.crunId, &n2);
    EXPECT_FALSE(c.incluida);
    EXPECT_EQ(c.crunId, v.crunId);
    EXPECT_EQ(n2, 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT PLACA_IN FROM CNTR_RUN")).toString(), QStringLiteral("XYZ9A88"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN")).toString(), QStringLiteral("AR"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN")).toDouble(), 120.5);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_STATUS_MAQ FROM CNTR_RUN")).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);

    // The unit current and open; after its gate-out, a new gate-in opens a newer visit.
    auto atual = dados::visitaAtual(db(), numero);
    ASSERT_TRUE(atual);
    EXPECT_TRUE(atual->aberta);
    db().transaction([&] {
        EXPECT_TRUE(dados::fechaVisita(db(), v.crunId, {dados::kSaidaEmbarqueVazios, QDateTime(QDate(2025, 3, 12), QTime(17, 5)), {}}));
        EXPECT_EQ(dados::numeraSaida(db(), v.crunId), 43);
    });
    EXPECT_FALSE(dados::visitaAberta(db(), numero));
    int n3 = 0;
    const auto nova = entra(entrada(numero, u), 0, &n3);
    EXPECT_GT(nova.crunId, v.crunId);
    EXPECT_EQ(n3, 44);
    atual = dados::visitaAtual(db(), numero);
    EXPECT_EQ(atual->crunId, nova.crunId);
    EXPECT_TRUE(atual->aberta);
    const auto velha = dados::leVisita(db(), v.crunId, {QStringLiteral("CRUN_COMPLETED"), QStringLiteral("ACTVY_ID_OUT"),
                                                        QStringLiteral("CRUN_INTER_OUT")});
    ASSERT_TRUE(velha);
    EXPECT_EQ(velha->value(QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
    EXPECT_EQ(velha->value(QStringLiteral("ACTVY_ID_OUT")).toInt(), 12);
    EXPECT_EQ(velha->value(QStringLiteral("CRUN_INTER_OUT")).toInt(), 43);
}

// What the save finds inside its own transaction decides, not what the screen saw when the number was typed.
TEST_P(Visitas, TheOpenVisitIsCheckedAgainInsideTheSave)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU222222"));
    const qint64 u = unidade(numero);
    const auto v = entra(entrada(numero, u), 0);

    // Another workstation received the unit after this screen looked (it holds no visit).
    EXPECT_EQ(recusaDe([&] { entra(entrada(numero, u), 0); }), dados::kVisitaMudouEmOutraEstacao.toStdString());
    // A gate-in of another movement.
    EXPECT_EQ(recusaDe([&] { entra(entrada(numero, u, dados::kEntradaTransferencia), 0); }),
              "Conteiner entrou pôr (DESCARGA DE VAZIOS)!");
    // The visit this screen loaded has left meanwhile.
    db().transaction([&] { dados::fechaVisita(db(), v.crunId, {dados::kSaidaEmbarqueVazios, QDateTime::currentDateTime(), {}}); });
    EXPECT_EQ(recusaDe([&] { entra(entrada(numero, u), v.crunId); }), dados::kVisitaNaoEstaMaisAberta.toStdString());
    // A release of another movement is not rewritten by this one, nor is it released twice.
    EXPECT_EQ(recusaDe([&] {
                  db().transaction([&] { dados::fechaVisita(db(), v.crunId, {dados::kSaidaVenda, QDateTime::currentDateTime(), {}}); });
              }),
              dados::kVisitaNaoEstaMaisAberta.toStdString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
}

// The database holds the rule for what the checks cannot see (another workstation's uncommitted save),
// and the refusal is told in words.
TEST_P(Visitas, TheDatabaseRefusesASecondOpenVisitAndTheClerkIsTold)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU333333"));
    const qint64 u = unidade(numero);
    visitaAberta(numero, u, dados::kEntradaDescarga);
    try {
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN) VALUES (?, ?, 'F', 1)"), {numero, u});
        FAIL() << "segunda visita aberta aceita";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.tipo(), db::TipoErro::Unicidade);
        EXPECT_EQ(dados::recusaVisitaAberta(db(), e, numero, dados::kEntradaDescarga), dados::kVisitaMudouEmOutraEstacao);
        EXPECT_EQ(dados::recusaVisitaAberta(db(), e, numero, dados::kEntradaTransferencia),
                  QStringLiteral("Conteiner entrou pôr (DESCARGA DE VAZIOS)!"));
        EXPECT_EQ(dados::recusaVisitaAberta(db(), e, QStringLiteral("OUTRO"), dados::kEntradaDescarga), std::nullopt);
    }
    // A closed visit of the same number is no obstacle.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN) VALUES (?, ?, 'T', 1)"), {numero, u});
}

TEST_P(Visitas, InterchangeNumbersAreNeverGivenTwiceAndARollbackGivesItsNumberBack)
{
    const QString a = numeroComDigito(QStringLiteral("MSCU444444"));
    const QString b = numeroComDigito(QStringLiteral("MSCU555555"));
    const qint64 ua = unidade(a), ub = unidade(b);
    // A save that fails after drawing its number commits nothing, the counter included.
    try {
        db().transaction([&] {
            const auto v = dados::gravaEntrada(db(), entrada(a, ua), 0);
            EXPECT_EQ(dados::numeraEntrada(db(), v.crunId), 42);
            throw Recusa(QStringLiteral("falha"));
        });
    } catch (const Recusa&) {
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
    int na = 0, nb = 0;
    entra(entrada(a, ua), 0, &na);
    entra(entrada(b, ub), 0, &nb);
    EXPECT_EQ(na, 42);
    EXPECT_EQ(nb, 43);

    // The database refuses a repeated number on gate-ins and on gate-outs.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_OUT) VALUES ('X0', 'T', 2, 7)"));
    for (const char* sql : {"INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_IN) VALUES ('X1', 'T', 2, 42)",
                            "INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_OUT) VALUES ('X2', 'T', 2, 7)"}) {
        try {
            executa(QString::fromLatin1(sql));
            ADD_FAILURE() << "número repetido aceito: " << sql;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.tipo(), db::TipoErro::Unicidade) << sql;
        }
    }
    // The renumbering copies the old visit's number onto the new visit (activity 8), and writes 0 where
    // there was none: both are allowed.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_IN) VALUES ('Y1', 'T', 8, 42)"));
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_IN) VALUES ('Y2', 'T', 8, 0)"));
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_INTER_IN) VALUES ('Y3', 'T', 2, 0)"));
}

TEST_P(Visitas, WritesRefuseToRunOutsideATransaction)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU666666"));
    EXPECT_THROW(dados::gravaEntrada(db(), entrada(numero, unidade(numero)), 0), std::logic_error);
    EXPECT_THROW(dados::fechaVisita(db(), 1, {}), std::logic_error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Visitas);
