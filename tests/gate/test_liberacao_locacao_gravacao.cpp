// The rental release's save and billing month without the screen, on both engines: one transaction
// that writes everything or nothing (the billing-queue row, the booking link and the driver included),
// the contract and the coupled unit read again inside it, one queue row per contract, month and branch
// (also when two workstations release units of the contract at once), and a correction only of a
// release made here.
#include "TelaLiberacaoLocacao.h"

#include "common/Gravacao.h"
#include "gate/dados/SaidaLocacao.h"
#include "gate/dados/Visitas.h"
#include "support/OutraEstacao.h"

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoLiberacaoLocacao : public TesteLiberacaoLocacao {
protected:
    dados::LiberacaoLocacao liberacao(const QString& numero, qint64 crunId, bool genset = false)
    {
        dados::LiberacaoLocacao l;
        l.numero = numero;
        l.crunId = crunId;
        l.saida = agoraServidor().addSecs(-60);
        l.tamanho = QStringLiteral("20");
        l.armId = kLinha;
        l.transpId = kTransp;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("jose da silva");
        l.lacrePorta = QStringLiteral("LT-1000");
        l.contrato = kContrato;
        l.bkgNumero = kBooking;
        l.usuario = QStringLiteral("CLERK");
        l.genset = genset;
        return l;
    }
    int contador() { return valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(); }
};

// A genset with fuel, hour meter, tank seal and a coupled container that has left, on a truck with its
// 'LOC' pre-registration: everything in one save. A second unit of the contract in the month queues no
// second row; the correction keeps the number and the handling value and logs "Alteracao".
TEST_P(GravacaoLiberacaoLocacao, AGensetReleaseWritesEverythingAndTheMonthIsQueuedOnce)
{
    for (int dia = 1; dia <= 7; ++dia)
        executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                               "VALUES (?, ?, 20, '00:00:00', '23:59:59', 85.5)"),
                {kLinha, dia});
    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    const qint64 dry = noDeposito(kDry);
    const qint64 acoplado = noDeposito(kAcoplado, kTipoDry, QString(), dados::kSaidaExportacao);
    const qint64 ctt = contrato();
    item(ctt, kGenset);
    item(ctt, kDry);
    const qint64 ag = agendamento(3);
    const qint64 precad = preCadastroLoc(ag);
    instrucaoAberta(gen);

    dados::LiberacaoLocacao l = liberacao(kGenset, gen, true);
    l.precadId = precad;
    l.oleo = 12.5;
    l.horimetro = 1500.25;
    l.lacreTanque = QStringLiteral(" tq-1 ");
    l.acoplado = kAcoplado.toLower();
    l.acopladoCrunId = acoplado;   // what the coupled-unit check accepted
    l.solicitacao = QStringLiteral("ss-9");
    const dados::LocacaoLiberada g = dados::salvaLiberacaoLocacao(db(), l);
    EXPECT_TRUE(g.nova);
    EXPECT_TRUE(g.filaNova);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_EQ(g.agId, ag);

    auto q = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, CRUN_COMPLETED_LOCADO, ACTVY_ID_OUT, CTT_ID_OUT, CLIENTE_ID_OUT, BKG_ID, ONHIRE_BOOKING, "
                                      "CRUN_VL_OUT, CRUN_INTER_OUT, TRANSP_ID_OUT, PLACA_OUT, MOTOR_OUT, MOTO_ID_OUT, SOLIC_SERV_OUT, "
                                      "CRUN_HANDLING_OUT, DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"),
                      {gen});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("T"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(2).toInt(), dados::kSaidaLocacao);
    EXPECT_EQ(q.value(3).toLongLong(), ctt);
    EXPECT_EQ(q.value(4).toInt(), kCliente);
    EXPECT_EQ(q.value(5).toLongLong(), bkgId);
    EXPECT_EQ(q.value(6).toString(), kBooking);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 85.5);
    EXPECT_EQ(q.value(8).toInt(), 42);
    EXPECT_EQ(q.value(9).toInt(), kTransp);
    EXPECT_EQ(q.value(10).toString(), kPlaca);
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(q.value(12).toInt(), 20);
    EXPECT_EQ(q.value(13).toString(), QStringLiteral("SS-9"));
    EXPECT_TRUE(q.value(14).isNull());
    EXPECT_FALSE(q.value(15).isNull());

    EXPECT_EQ(filas(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CTI_DEVOLVIDO FROM CONTRATO_ITEM WHERE CNTR_ID = ?"), {cntrDe(kGenset)}).isNull());
    auto a = db().exec(QStringLiteral("SELECT ABAST_OLEO, ABAST_HORIMETRO, ABAST_LACRE_TANQUE, CRUN_NUMERO, ARM_ID FROM ABASTECIMENTO WHERE CRUN_ID = ?"),
                       {gen});
    ASSERT_TRUE(a.next());
    EXPECT_DOUBLE_EQ(a.value(0).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(a.value(1).toDouble(), 1500.25);
    EXPECT_EQ(a.value(2).toString(), QStringLiteral(" tq-1 "));   // both as typed
    EXPECT_EQ(a.value(3).toString(), kAcoplado.toLower());
    EXPECT_EQ(a.value(4).toInt(), kLinha);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_ID_GENSET"), acoplado).toLongLong(), gen);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    EXPECT_EQ(agendamentoEm(ag), QStringLiteral("2|NORMAL"));
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO WHERE CRUN_ID = ?"), {gen}).toString(), QStringLiteral("T"));
    EXPECT_EQ(logs(), QStringList{kGenset + QStringLiteral("|Lib.On Hire - Talvik|Liberacao|CLERK|Lib.On Hire")});

    // Another unit of the contract in the same month: no second queue row.
    const dados::LocacaoLiberada g2 = dados::salvaLiberacaoLocacao(db(), liberacao(kDry, dry));
    EXPECT_FALSE(g2.filaNova);
    EXPECT_EQ(g2.intercambio, 43);
    EXPECT_EQ(filas(), 1);

    // The correction: number and handling value kept, the fuel rewritten, the row's date and line kept.
    executa(QStringLiteral("UPDATE HANDLING_IN_OUT SET HAND_VALOR = 99"));
    l.correcao = true;
    l.oleo = 20;
    l.precadId = 0;
    const dados::LocacaoLiberada c = dados::salvaLiberacaoLocacao(db(), l);
    EXPECT_FALSE(c.nova);
    EXPECT_EQ(c.intercambio, 42);
    EXPECT_DOUBLE_EQ(daVisita(QStringLiteral("CRUN_VL_OUT"), gen).toDouble(), 85.5);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABAST_OLEO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {gen}).toDouble(), 20.0);
    EXPECT_EQ(contador(), 43);
    EXPECT_EQ(logs().last(), kGenset + QStringLiteral("|Lib.On Hire - Talvik|Alteracao|CLERK|Lib.On Hire"));
    EXPECT_EQ(filas(), 1);
}

// A failure after every write and before the commit leaves nothing: no queue row, no booking link, no
// new driver, no fuelling row, no closed pre-registration, no number.
TEST_P(GravacaoLiberacaoLocacao, AFailureBeforeTheCommitWritesNothing)
{
    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    noDeposito(kAcoplado, kTipoDry, QString(), dados::kSaidaExportacao);
    item(contrato(), kGenset);
    const qint64 precad = preCadastroLoc();
    dados::LiberacaoLocacao l = liberacao(kGenset, gen, true);
    l.cpf = kCpfNovo;
    l.precadId = precad;
    l.oleo = 3;
    l.acoplado = kAcoplado;
    EXPECT_THROW(db().transaction([&] {
        dados::LocacaoLiberada g = dados::gravaLiberacaoLocacao(db(), l);
        dados::numeraLiberacaoLocacao(db(), g);
        throw std::runtime_error("falha forçada antes do commit");
    }),
                 std::runtime_error);
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(daVisita(QStringLiteral("BKG_ID"), gen).isNull());
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), gen).toString(), QStringLiteral("F"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ABASTECIMENTO")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID_GENSET IS NOT NULL")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("F"));
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(logs(), QStringList());
}

// What changed between the screen's checks and the save is refused inside the transaction with the
// checks' words, and nothing is written.
TEST_P(GravacaoLiberacaoLocacao, TheSaveReadsTheContractAgainAndLinksOnlyACheckedCoupledUnit)
{
    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    const QDate hoje = agoraServidor().date();
    const qint64 ctt = contrato();
    const qint64 itemId = item(ctt, kGenset);
    contrato(QStringLiteral("CTR-VENCIDO"), kFilial, hoje.addDays(-3));
    item(valor(QStringLiteral("SELECT CTT_ID FROM CONTRATO WHERE CTT_CONTRATO = 'CTR-VENCIDO'")).toLongLong(), kGenset);
    noDeposito(kAcoplado);   // still in the depot
    const qint64 liberada = noDeposito(kDry, kTipoDry, QString(), dados::kSaidaEmbarqueVazios);

    struct Caso {
        const char* nome;
        std::function<void(dados::LiberacaoLocacao&)> ajusta;
        std::function<void()> antes;
        QString mensagem;
    };
    const Caso casos[] = {
        {"item encerrado depois da consulta", [](dados::LiberacaoLocacao&) {},
         [&] { executa(QStringLiteral("UPDATE CONTRATO_ITEM SET CTI_DT_FIM_LOCACAO = ? WHERE CTI_ID = ?"), {agoraServidor(), itemId}); },
         QStringLiteral("Container não relacionado no Contrato CTR-100 !")},
        {"contrato vencido fora do grupo", [](dados::LiberacaoLocacao& l) { l.contrato = QStringLiteral("ctr-vencido"); }, [] {},
         QStringLiteral("Tempo da Reserva Esgotado (-3) Dias")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.antes();
        dados::LiberacaoLocacao l = liberacao(kGenset, gen, true);
        l.cpf = kCpfNovo;
        caso.ajusta(l);
        try {
            dados::salvaLiberacaoLocacao(db(), l);
            ADD_FAILURE() << "gravou";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), caso.mensagem);
        }
    }
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), gen).toString(), QStringLiteral("F"));
    EXPECT_EQ(filas() + filas(QStringLiteral("CTR-VENCIDO")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
    EXPECT_EQ(logs(), QStringList());

    // A member of the rental group releases under the expired contract.
    noGrupoLocacao();
    dados::LiberacaoLocacao membro = liberacao(kGenset, gen, true);
    membro.contrato = QStringLiteral("CTR-VENCIDO");
    membro.grupoLocacao = true;
    // A coupled number the coupled-unit check did not accept (still in the depot) is stored, not linked,
    // and refuses nothing.
    membro.acoplado = kAcoplado;
    EXPECT_TRUE(dados::salvaLiberacaoLocacao(db(), membro).nova);
    EXPECT_EQ(filas(QStringLiteral("CTR-VENCIDO")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_NUMERO FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {gen}).toString(), kAcoplado);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID_GENSET IS NOT NULL")), 0);

    // A unit that left by a shipment is corrected as a rental release: the rental screen corrects any
    // release, keeping its interchange number.
    dados::LiberacaoLocacao l = liberacao(kDry, liberada);
    l.correcao = true;
    item(ctt, kDry);
    EXPECT_FALSE(dados::salvaLiberacaoLocacao(db(), l).nova);
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), liberada).toInt(), dados::kSaidaLocacao);
    EXPECT_EQ(daVisita(QStringLiteral("CTT_ID_OUT"), liberada).toLongLong(), ctt);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), liberada).toInt(), 700);
}

// The billing month: the release's month as the key (two-digit month), one row per contract, month and
// branch, the contract's dates and client, the last day of the server's current month; a contract not
// in the branch queues nothing.
TEST_P(GravacaoLiberacaoLocacao, TheBillingMonthIsOneRowPerContractMonthAndBranch)
{
    contrato(kContrato, kFilial, QDate(2026, 12, 31), QDate(2025, 1, 15));
    contrato(kContrato, kOutraFilial, QDate(2026, 12, 31), QDate(2025, 1, 15));
    contrato(QStringLiteral("CTR-SEM-FIM"), kFilial, QVariant(QMetaType::fromType<QDate>()), QDate(2025, 1, 1));
    const QDate hoje = agoraServidor().date();
    const QDate ultimo = QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1);

    const struct {
        const char* caso;
        QString contrato;
        int filial;
        QDate liberacao;
        bool insere;
    } casos[] = {
        {"maio", kContrato, kFilial, QDate(2025, 5, 31), true},
        {"maio de novo", kContrato, kFilial, QDate(2025, 5, 2), false},
        {"outubro", kContrato, kFilial, QDate(2025, 10, 1), true},
        {"maio na outra filial", kContrato, kOutraFilial, QDate(2025, 5, 20), true},
        {"contrato só em outra filial", QStringLiteral("CTR-SEM-FIM"), kOutraFilial, QDate(2025, 5, 20), false},
        {"sem data de fim", QStringLiteral("CTR-SEM-FIM"), kFilial, QDate(2025, 5, 20), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(dados::GravaContratoPendente(db(), c.contrato, c.filial, c.liberacao), c.insere);
    }
    auto q = db().exec(QStringLiteral("SELECT CTP_CONTRATO, FIL_ID, CTP_DT_INICIO_FAT, CTP_DT_FIM_FAT, CTP_DT_INICIO, CTP_DT_FIM, CLIENTE_ID, NUM_FATURA "
                                      "FROM CONTRATOPENDENTES ORDER BY CTP_ID"));
    QStringList linhas;
    while (q.next()) {
        linhas << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toDate().toString(Qt::ISODate),
                              q.value(3).toDate().toString(Qt::ISODate), q.value(4).toDate().toString(Qt::ISODate),
                              q.value(5).toDate().toString(Qt::ISODate), q.value(6).toString(), q.value(7).isNull() ? "-" : "?"}
                      .join(QLatin1Char('|'));
    }
    const QString fim = ultimo.toString(Qt::ISODate);
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("CTR-100|7|2025-05-01|") + fim + QStringLiteral("|2025-01-15|2026-12-31|60|-"),
                          QStringLiteral("CTR-100|7|2025-10-01|") + fim + QStringLiteral("|2025-01-15|2026-12-31|60|-"),
                          QStringLiteral("CTR-100|8|2025-05-01|") + fim + QStringLiteral("|2025-01-15|2026-12-31|60|-"),
                          QStringLiteral("CTR-SEM-FIM|7|2025-05-01|") + fim + QStringLiteral("|2025-01-01||60|-"),
                      }));
}

// Fuel and hour meter as typed: either decimal separator, nothing that is not a number.
TEST_P(GravacaoLiberacaoLocacao, GensetNumbersTakeEitherDecimalSeparator)
{
    const struct {
        QString texto;
        std::optional<double> numero;
    } casos[] = {{QStringLiteral("12,5"), 12.5},   {QStringLiteral("12.5"), 12.5}, {QStringLiteral(" 7 "), 7.0},
                 {QStringLiteral("ABC"), std::nullopt}, {QStringLiteral("1.234,5"), std::nullopt}, {QStringLiteral("12,5L"), std::nullopt},
                 {QString(), std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(dados::numeroDoGenset(c.texto), c.numero) << c.texto.toStdString();
}

// Two workstations release two units of the contract at the same moment: both are saved and the month
// is queued once.
TEST_P(GravacaoLiberacaoLocacao, TwoWorkstationsReleasingUnitsOfOneContractQueueOneRow)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections writing at once: PostgreSQL";
    const qint64 gen = noDeposito(kGenset, kTipoGen, kReferencia);
    const qint64 dry = noDeposito(kDry);
    const qint64 ctt = contrato();
    item(ctt, kGenset);
    item(ctt, kDry);
    const dados::LiberacaoLocacao primeira = liberacao(kGenset, gen, true);
    const dados::LiberacaoLocacao segunda = liberacao(kDry, dry);

    OutraEstacao outra(banco(), [&](db::Connection& c) {
        dados::LocacaoLiberada g = dados::gravaLiberacaoLocacao(c, primeira);
        dados::numeraLiberacaoLocacao(c, g);
    });
    auto conexao = banco().outraConexao();
    const dados::LocacaoLiberada g = dados::salvaLiberacaoLocacao(*conexao, segunda);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_FALSE(g.filaNova);
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE ACTVY_ID_OUT = ? AND CRUN_COMPLETED = 'T'"), {dados::kSaidaLocacao}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT CRUN_INTER_OUT) FROM CNTR_RUN WHERE ACTVY_ID_OUT = ?"), {dados::kSaidaLocacao}), 2);
}

QV_NOS_DOIS_BANCOS(GravacaoLiberacaoLocacao);

}  // namespace
