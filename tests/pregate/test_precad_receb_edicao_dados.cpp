// The receipt pre-registration's save and survey re-enabling without the window: one transaction that
// writes driver, unit, row, both log rows, the appointment used and the off-hire instruction; an
// alteration that writes only a row still open; the rules checked again inside the transaction; a
// failure before the commit that leaves nothing; and two workstations racing for one unit or one
// appointment.

#include "pregate/dados/PreCadRecebEdicao.h"
#include "common/Gravacao.h"
#include "support/OutraEstacao.h"

#include "EdicaoPreCadRecebDeTeste.h"

using namespace qv;
using namespace qv::test;
using namespace qv::test::edicao;

namespace {

class SalvaPreCadReceb : public MundoPreCadReceb {
protected:
    // An import return of kCntrA (not yet registered) as the window hands it over.
    dados::PreCadRecebDaTela importacao(const QString& numero = kCntrA) const
    {
        dados::PreCadRecebDaTela p;
        p.tipo = 0;
        p.container = numero;
        p.tara = 2200;
        p.payload = 30480;
        p.fabricacao = QDate(2019, 5, 17);
        p.typeId = kRecDry;
        p.armId = kRecMsc;
        p.transpId = kRecTrm;
        p.depotId = kRecSantos;
        p.navId = kRecNavio;
        p.clienteId = kRecCliente;
        p.portId = kRecManaus;
        p.placa = QStringLiteral("ABC1D23");
        p.motorista = QStringLiteral("JOSE DA SILVA SANTOS");
        p.cpf = kRecCpf;
        p.viagem = QStringLiteral("012E");
        p.bl = QStringLiteral("BL123");
        p.marca = QStringLiteral("PA");
        p.overData = QDateTime(QDate(2026, 3, 1), QTime(14, 20));
        p.usuario = QStringLiteral("EVA");
        return p;
    }

    // Runs the save and gives the refusal's message ("" when it was saved).
    QString recusa(const dados::PreCadRecebDaTela& p, db::Connection* c = nullptr)
    {
        try {
            dados::salvaPreCadastroRecebimento(c ? *c : db(), p);
            return {};
        } catch (const Recusa& r) {
            return r.mensagem();
        }
    }
};

// A new import return: the row awaiting survey and open, its activity, the cargo class "OU" created, the
// unit registered with kind and material, the driver's name brought up to date, both log rows, the
// appointment marked used and the off-hire instruction, all in one transaction.
TEST_P(SalvaPreCadReceb, NovaDevolucaoDeImportacaoGravaTudo)
{
    const qint64 ag = agendamento(QStringLiteral("1234567890123456"));
    dados::PreCadRecebDaTela p = importacao();
    p.agimpId = ag;
    p.offHire = true;
    const auto g = dados::salvaPreCadastroRecebimento(db(), p);
    EXPECT_TRUE(g.inclusao);
    EXPECT_EQ(g.motoId, kRecMotorista);

    EXPECT_EQ(valores(QStringLiteral("SELECT P.PRE_STATUS, P.PRECAD_COMPLETED, P.ACTVY_ID, P.PRECAD_TIPO, C.CARG_CODE, C.CARG_NOME, "
                                     "P.PRECAD_OFF_HIRE, P.PRECAD_MARCA, P.PRECAD_BL, P.VIAGEM, P.NAV_ID, P.AGIMP_ID, P.MOTO_ID, "
                                     "P.PRECAD_RG, P.PRECAD_AUTOR, P.CNTR_ID = K.CNTR_ID "
                                     "FROM PRECADRECEB P JOIN CARGAS C ON C.CARG_ID = P.CARG_ID "
                                     "JOIN CONTAINER K ON K.CNTR_NUMERO = P.PRECAD_CONTAINER WHERE P.PRECAD_ID = ?"),
                      {g.id}),
              QStringLiteral("WS|F|3|0|OU|OUTROS|T|PA|BL123|012E|80|%1|700|52998224725||%2")
                  .arg(ag)
                  .arg(GetParam() == db::Engine::SQLite ? QStringLiteral("1") : QStringLiteral("true")));
    EXPECT_EQ(db().dataHora(db().scalar(QStringLiteral("SELECT OVER_DATA FROM PRECADRECEB"))), p.overData);
    const QDateTime agora = db().agoraServidor();
    const QDateTime data = db().dataHora(db().scalar(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB")));
    EXPECT_EQ(data.time().second(), 0);
    EXPECT_LE(qAbs(data.secsTo(agora)), 120);
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT PRE_DATA_IN FROM PRECADRECEB")).isNull());
    EXPECT_EQ(valores(QStringLiteral("SELECT CNTR_TARA, CNTR_PAYLOAD, CNTR_TYPE, MATER_ID, TYPE_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"),
                      {kCntrA})
                  .replace(QStringLiteral(".00"), QString()),
              QStringLiteral("2200|30480|CON|13|501"));
    EXPECT_EQ(db().data(db().scalar(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER"))), QDate(2019, 5, 1));
    EXPECT_EQ(valores(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = 700")), QStringLiteral("JOSE DA SILVA SANTOS"));
    EXPECT_EQ(linhasDoLog(), (QStringList{kCntrA + QStringLiteral("|Pre-Import - Talvik|Inclusao|EVA|Container"),
                                          QStringLiteral("ABC1D23|Pre-Import - Talvik|Inclusao|EVA|Pre-Import")}));
    EXPECT_EQ(valores(QStringLiteral("SELECT AGIMP_COMPLETED FROM AGENDAMENTO_IMP WHERE AGIMP_ID = ?"), {ag}), QStringLiteral("T"));
    EXPECT_EQ(valores(QStringLiteral("SELECT INST_TEXTO, INST_ATIVO, TYPE_INS_ID FROM INSTRUCAO")),
              QStringLiteral("OFF-HIRE = UNIDADE SEPARADA PARA DEVOLUÇÃO|T|3"));
}

// The same save of an off-hire return whose box is hidden but ticked still writes the off-hire
// instruction; kind 2 writes its document's authorisation and no ship or voyage.
TEST_P(SalvaPreCadReceb, DevolucaoOffHireGravaDocumentoEInstrucao)
{
    executa(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_ID, OFFHIRE_DOC, LEAS_ID, ARM_ID) VALUES (60, 'OFF-1', 40, 3)"));
    dados::PreCadRecebDaTela p = importacao();
    p.tipo = 2;
    p.armId = kRecTex;
    p.offhireId = 60;
    p.navId.reset();
    p.clienteId.reset();
    p.portId.reset();
    p.bl = QStringLiteral("OFF-1");
    p.offHire = true;
    const auto g = dados::salvaPreCadastroRecebimento(db(), p);
    EXPECT_EQ(valores(QStringLiteral("SELECT ACTVY_ID, OFFHIRE_ID, PRECAD_OFF_HIRE, NAV_ID, VIAGEM FROM PRECADRECEB WHERE PRECAD_ID = ?"),
                      {g.id}),
              QStringLiteral("6|60|||"));
    EXPECT_EQ(linhas(QStringLiteral("INSTRUCAO")), 1);
}

// An alteration rewrites the registration columns only: survey, authorisation, cargo and insertion time
// stay; an off-hire return keeps its stored off-hire mark, ship and voyage.
TEST_P(SalvaPreCadReceb, AlteracaoReescreveSoORegistro)
{
    const qint64 id = preCadastro({{"PRECAD_TIPO", 2}, {"ACTVY_ID", 6}, {"PRE_STATUS", "AR"}, {"PRECAD_AUTOR", "L"},
                                   {"CARG_ID", QVariant()}, {"PRECAD_OFF_HIRE", "T"}, {"PRE_DATA_IN", QDateTime(QDate(2026, 3, 9), QTime(8, 31))}});
    dados::PreCadRecebDaTela p = importacao();
    p.precadId = id;
    p.tipo = 2;
    p.navId.reset();
    p.viagem = QStringLiteral("999X");
    p.placa = QStringLiteral("XYZ9A88");
    p.data = QDateTime(QDate(2026, 3, 9), QTime(10, 45));
    const auto g = dados::salvaPreCadastroRecebimento(db(), p);
    EXPECT_FALSE(g.inclusao);
    EXPECT_EQ(g.id, id);
    EXPECT_EQ(valores(QStringLiteral("SELECT PRE_STATUS, PRECAD_AUTOR, CARG_ID, PRECAD_OFF_HIRE, NAV_ID, VIAGEM, PRECAD_PLACA, ACTVY_ID "
                                     "FROM PRECADRECEB WHERE PRECAD_ID = ?"),
                      {id}),
              QStringLiteral("AR|L||T|80|012E|XYZ9A88|6"));
    EXPECT_EQ(db().dataHora(db().scalar(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB"))), p.data);
    EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 1);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("XYZ9A88|Pre-Import - Talvik|Alteracao|EVA|Pre-Import"));
}

// What the save checks again inside its transaction: each refusal leaves nothing written, not even the
// driver's name.
TEST_P(SalvaPreCadReceb, RecusasDentroDaTransacaoNaoGravamNada)
{
    const qint64 usado = agendamento(QStringLiteral("1111111111111111"));
    const qint64 outro = agendamento(QStringLiteral("2222222222222222"), {{"AGIMP_CONTAINER", kCntrB}});
    preCadastro({{"PRECAD_CONTAINER", QStringLiteral("TGHU0000000")}, {"AGIMP_ID", usado}, {"PRECAD_COMPLETED", "T"}});
    preCadastro({{"PRECAD_CONTAINER", kCntrB}, {"AGIMP_ID", QVariant()}, {"PRECAD_COMPLETED", "F"}});
    const qint64 fechado = preCadastro({{"PRECAD_CONTAINER", QStringLiteral("TGHU0000001")}, {"PRECAD_COMPLETED", "T"}});
    const int antes = linhas(QStringLiteral("PRECADRECEB"));

    struct Caso {
        const char* nome;
        std::function<void(dados::PreCadRecebDaTela&)> ajusta;
        QString mensagem;
    };
    const QList<Caso> casos{
        {"agendamento já usado por um pré-cadastro fechado", [&](auto& p) { p.agimpId = usado; }, dados::kAgendamentoImpJaCadastrado},
        {"unidade com pré-cadastro aberto", [&](auto& p) { p.container = kCntrB; p.agimpId = outro; }, dados::kContainerJaNoPreCadastro},
        {"alteração de um pré-cadastro fechado", [&](auto& p) { p.precadId = fechado; }, dados::kPreCadRecebEncerrado},
        {"alteração de um pré-cadastro excluído", [&](auto& p) { p.precadId = 999999; }, dados::kPreCadRecebEncerrado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dados::PreCadRecebDaTela p = importacao();
        c.ajusta(p);
        EXPECT_EQ(recusa(p), c.mensagem);
        EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), antes);
        EXPECT_EQ(linhas(QStringLiteral("CONTAINER")), 0);
        EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 0);
        EXPECT_EQ(valores(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = 700")), QStringLiteral("JOSE DA SILVA"));
    }

    // With its own appointment attached the unit that holds one is saved.
    dados::PreCadRecebDaTela p = importacao();
    p.agimpId = usado;
    executa("DELETE FROM PRECADRECEB WHERE AGIMP_ID = ?", {usado});
    EXPECT_EQ(recusa(p), QString());
}

// The unit's equipment-return appointment is the container check's alert, not a refusal of the save:
// a unit typed under another kind and then switched to an import return is saved without one.
TEST_P(SalvaPreCadReceb, AUnitWithAnAppointmentIsSavedWithoutIt)
{
    agendamento(QStringLiteral("1111111111111111"));
    for (int tipo : {0, 2}) {
        SCOPED_TRACE(tipo);
        executa("DELETE FROM PRECADRECEB");
        dados::PreCadRecebDaTela p = importacao();
        p.tipo = tipo;
        p.container = kCntrA;
        EXPECT_EQ(recusa(p), QString());
        EXPECT_EQ(valores(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB")), kCntrA);
    }
}

// A failure before the commit (the last log row refused) leaves nothing: no driver, unit, row,
// appointment mark or instruction.
TEST_P(SalvaPreCadReceb, FalhaAntesDoCommitNaoDeixaNada)
{
    const qint64 ag = agendamento(QStringLiteral("1234567890123456"));
    logRecusa(QStringLiteral("Pre-Import"));
    dados::PreCadRecebDaTela p = importacao();
    p.agimpId = ag;
    p.offHire = true;
    p.cpf = QStringLiteral("39053344705");   // a driver not yet registered
    EXPECT_THROW(dados::salvaPreCadastroRecebimento(db(), p), db::DbError);
    for (const char* t : {"PRECADRECEB", "CONTAINER", "LOGS_TALVIK", "INSTRUCAO"})
        EXPECT_EQ(linhas(QString::fromLatin1(t)), 0) << t;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE IN ('OU', 'OUT')")), 0);
    EXPECT_EQ(linhas(QStringLiteral("MOTORISTAS")), 2);
    EXPECT_EQ(valores(QStringLiteral("SELECT AGIMP_COMPLETED FROM AGENDAMENTO_IMP")), QString());
}

// "Habilitar a Vistoria": back to 'WS', the ten survey and payer columns emptied, the pre-estimate gone,
// one log row; all or nothing; a row a gate-in closed meanwhile is left alone.
TEST_P(SalvaPreCadReceb, HabilitaVistoria)
{
    const qint64 id = preCadastro({{"PRE_STATUS", "AR"}, {"DATA_VIST", QDateTime(QDate(2026, 3, 9), QTime(9, 0))}, {"PRECAD_AUTOR", "L"},
                                   {"PRECAD_CLIENTE_TIPO", "I"}, {"PRECAD_TP_PAGADOR", "1"}, {"PRECAD_PAGADOR_ID", kRecCliente},
                                   {"PRECAD_DT_INCLUSAO", QDateTime(QDate(2026, 3, 9), QTime(9, 1))},
                                   {"PRECAD_DT_AUTORIZACAO", QDateTime(QDate(2026, 3, 9), QTime(9, 2))}, {"PRECAD_AUT_CONTATO", "ANA"},
                                   {"PRECAD_DT_CONFIG_PAG", QDate(2026, 3, 9)}, {"PRECAD_VL_AVARIA", 150.5}, {"TIPO_AVAR", "LEVE"}});
    preEstimativa(id);
    const QString estado = QStringLiteral("SELECT PRE_STATUS, DATA_VIST, PRECAD_AUTOR, PRECAD_CLIENTE_TIPO, PRECAD_TP_PAGADOR, "
                                          "PRECAD_PAGADOR_ID, PRECAD_DT_INCLUSAO, PRECAD_DT_AUTORIZACAO, PRECAD_AUT_CONTATO, "
                                          "PRECAD_DT_CONFIG_PAG, PRECAD_VL_AVARIA, TIPO_AVAR FROM PRECADRECEB WHERE PRECAD_ID = ?");
    const QString antes = valores(estado, {id});

    logRecusa(QStringLiteral("Pre-Import"));
    EXPECT_THROW(dados::habilitaVistoria(db(), id, kCntrA, QStringLiteral("EVA")), db::DbError);
    EXPECT_EQ(valores(estado, {id}), antes);
    EXPECT_EQ(linhas(QStringLiteral("PRE_ITENS_ESTIMATIVA")), 2);
    db().execRaw(QStringLiteral("DROP TRIGGER QV_FALHA_LOG") + (GetParam() == db::Engine::PostgreSQL ? QStringLiteral(" ON LOGS_TALVIK") : QString()));

    EXPECT_TRUE(dados::habilitaVistoria(db(), id, kCntrA, QStringLiteral("EVA")));
    EXPECT_EQ(valores(estado, {id}), QStringLiteral("WS|||||||||||LEVE"));
    EXPECT_EQ(linhas(QStringLiteral("PRE_ITENS_ESTIMATIVA")), 0);
    EXPECT_EQ(linhas(QStringLiteral("PRE_ESTIMATIVAS")), 0);
    EXPECT_EQ(linhasDoLog(), QStringList{kCntrA + QStringLiteral("|Hab.Vistoria - Talvik|Alteracao|EVA|Pre-Import")});

    const qint64 fechado = preCadastro({{"PRECAD_CONTAINER", kCntrB}, {"PRECAD_COMPLETED", "T"}, {"PRE_STATUS", "OK"}});
    EXPECT_FALSE(dados::habilitaVistoria(db(), fechado, kCntrB, QStringLiteral("EVA")));
    EXPECT_EQ(valores(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {fechado}), QStringLiteral("OK"));
    EXPECT_EQ(linhas(QStringLiteral("LOGS_TALVIK")), 1);
}

QV_NOS_DOIS_BANCOS(SalvaPreCadReceb);

// Two workstations on PostgreSQL: one pre-registers the unit (or uses the appointment) and holds its
// transaction open; the other's save waits for it and is refused once it commits, with the window's
// words. An alteration of a row a gate-in closes meanwhile is refused too.
class ConcorrenciaPreCadReceb : public SalvaPreCadReceb {
protected:
    void SetUp() override
    {
        SalvaPreCadReceb::SetUp();
        if (!IsSkipped() && GetParam() != db::Engine::PostgreSQL)
            GTEST_SKIP() << "duas estações só no PostgreSQL";
    }
};

TEST_P(ConcorrenciaPreCadReceb, DuasEstacoesNaMesmaUnidade)
{
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::gravaPreCadastroRecebimento(c, importacao()); });
    dados::PreCadRecebDaTela p = importacao();
    p.placa = QStringLiteral("XYZ9A88");
    EXPECT_EQ(recusa(p), dados::kContainerJaNoPreCadastro);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 1);
    EXPECT_EQ(valores(QStringLiteral("SELECT PRECAD_PLACA FROM PRECADRECEB")), QStringLiteral("ABC1D23"));
}

TEST_P(ConcorrenciaPreCadReceb, DuasEstacoesNoMesmoAgendamento)
{
    const qint64 ag = agendamento(QStringLiteral("1234567890123456"), {{"AGIMP_CONTAINER", QVariant()}});
    OutraEstacao outra(banco(), [&](db::Connection& c) {
        dados::PreCadRecebDaTela p = importacao(kCntrA);
        p.agimpId = ag;
        dados::gravaPreCadastroRecebimento(c, p);
    });
    dados::PreCadRecebDaTela p = importacao(kCntrB);
    p.agimpId = ag;
    QString mensagem;
    try {
        dados::salvaPreCadastroRecebimento(db(), p);
    } catch (const Recusa& r) {
        mensagem = r.mensagem();
    } catch (const db::DbError& e) {
        // The unique index refuses what the in-transaction test could not see yet.
        EXPECT_EQ(e.tipo(), db::TipoErro::Unicidade);
        mensagem = dados::kAgendamentoImpJaCadastrado;
    }
    EXPECT_EQ(mensagem, dados::kAgendamentoImpJaCadastrado);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(valores(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB")), kCntrA);
    EXPECT_EQ(linhas(QStringLiteral("PRECADRECEB")), 1);
}

TEST_P(ConcorrenciaPreCadReceb, AlteracaoDeUmPreCadastroQueAEntradaFechou)
{
    const qint64 id = preCadastro();
    OutraEstacao portaria(banco(), [&](db::Connection& c) {
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F'"), {id});
    });
    dados::PreCadRecebDaTela p = importacao();
    p.precadId = id;
    p.data = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    EXPECT_EQ(recusa(p), dados::kPreCadRecebEncerrado);
    EXPECT_EQ(portaria.termina(), "");
    EXPECT_EQ(valores(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB")), QStringLiteral("T"));
}

QV_NOS_DOIS_BANCOS(ConcorrenciaPreCadReceb);

}  // namespace
