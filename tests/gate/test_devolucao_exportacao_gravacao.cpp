// The export-return save without the screen, on both engines: two workstations returning one unit at
// once give one visit, one refusal in words and the booking line moved once; eight workstations
// returning different units never share an interchange number; a release the screen loaded that is no
// longer the unit's newest visit, and a pre-registration that became unfit, are refused inside the
// transaction with nothing written.
#include "TelaDevolucaoExportacao.h"

#include "common/Gravacao.h"

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class DevolucaoExportacaoGravacao : public TesteDevolucaoExportacao {};

TEST_P(DevolucaoExportacaoGravacao, TwoWorkstationsReturningOneUnitGiveOneVisitAndMoveTheLineOnce)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU800001"));
    const Retorno r = retorno(numero, bkg);
    const dados::DevolucaoExportacao d = registro(numero, r.saidaId);
    std::atomic<int> fase{0};
    std::string falhaDaPrimeira;
    const db::ConnectionSettings s = banco().parametros();
    std::thread primeira([&] {
        try {
            auto c = db::Connection::open(s);
            c->transaction([&] {
                const auto g = dados::gravaDevolucaoExportacao(*c, d);
                dados::numeraDevolucaoExportacao(*c, g);
                fase = 1;
                // The second workstation's save runs into this one's uncommitted rows meanwhile.
                QThread::msleep(400);
            });
        } catch (const std::exception& e) {
            falhaDaPrimeira = e.what();
        }
        fase = 2;
    });
    while (fase < 1)
        QThread::msleep(5);
    auto segunda = banco().outraConexao();
    prompts.limpa();
    const bool gravou = Gravacao(nullptr)
                            .conexao(*segunda)
                            .grava([&](db::Connection& c) {
                                const auto g = dados::gravaDevolucaoExportacao(c, d);
                                dados::numeraDevolucaoExportacao(c, g);
                            })
                            .traduz([&](const db::DbError& e) { return dados::recusaVisitaAberta(*segunda, e, numero, 2); })
                            .executa();
    primeira.join();
    EXPECT_EQ(falhaDaPrimeira, "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaMudouEmOutraEstacao});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {numero}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OBS_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(),
              QStringLiteral("LIBERADO PARA EXPORTACAO\r\nCANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'EEX'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
}

TEST_P(DevolucaoExportacaoGravacao, EightWorkstationsNeverShareAnInterchangeNumber)
{
    constexpr int estacoes = 8, porEstacao = 4;
    const qint64 bkg = booking(QStringLiteral("BKG-1"), 0);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = ?, BKGCNTR_QTDSAIDO = ?, BKGCNTR_QTDSALDO = 0"),
            {estacoes * porEstacao, estacoes * porEstacao});
    QList<dados::DevolucaoExportacao> registros[estacoes];
    for (int n = 0; n < estacoes; ++n)
        for (int i = 0; i < porEstacao; ++i) {
            const QString numero = numeroComDigito(QStringLiteral("TEST%1").arg(n * 1000 + i, 6, 10, QLatin1Char('0')));
            registros[n] << registro(numero, retorno(numero, bkg).saidaId);
        }
    std::atomic<int> prontas{0};
    QList<int> numeros[estacoes];
    std::string falhas[estacoes];
    const db::ConnectionSettings s = banco().parametros();
    auto estacao = [&](int n) {
        try {
            auto c = db::Connection::open(s);
            ++prontas;
            while (prontas.load() < estacoes)
                std::this_thread::yield();
            for (const dados::DevolucaoExportacao& d : std::as_const(registros[n]))
                numeros[n] << dados::salvaDevolucaoExportacao(*c, d).intercambio;
        } catch (const std::exception& e) {
            falhas[n] = e.what();
        }
    };
    std::vector<std::thread> threads;
    for (int n = 0; n < estacoes; ++n)
        threads.emplace_back(estacao, n);
    for (auto& t : threads)
        t.join();

    QSet<int> todos;
    for (int n = 0; n < estacoes; ++n) {
        EXPECT_EQ(falhas[n], "") << "estação " << n;
        for (const int numero : std::as_const(numeros[n])) {
            EXPECT_FALSE(todos.contains(numero)) << "número repetido: " << numero;
            todos.insert(numero);
        }
    }
    constexpr int total = estacoes * porEstacao;
    EXPECT_EQ(todos.size(), total);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41 + total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE ACTVY_ID_IN = 2")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE BKG_STATUS = 'Cancelado'")), total);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), total);
}

// What the save reads again inside its transaction: a refusal there writes nothing. A line with
// nothing gone out is not moved below 0.
TEST_P(DevolucaoExportacaoGravacao, TheSaveChecksTheReleaseAndThePreRegistrationAgain)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"), 0);
    struct Caso {
        const char* sql;   // what changed after the screen's checks (on the unit's pre-registration or release)
        QString mensagem;
    };
    int n = 0;
    for (const Caso& caso :
         {Caso{"UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F' WHERE PRECAD_ID = ?", QStringLiteral("Container sem Autorização de Recebimento !")},
          Caso{"UPDATE PRECADRECEB SET PRECAD_RECUSA = 'T' WHERE PRECAD_ID = ?", QStringLiteral("Container com Recusa !")},
          Caso{"UPDATE PRECADRECEB SET PRE_STATUS = 'WS' WHERE PRECAD_ID = ?", QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !")},
          Caso{"UPDATE PRECADRECEB SET PRECAD_DATA = ? WHERE PRECAD_ID = ?", dados::kEntradaAntesDoPreCadastro},
          Caso{"UPDATE CNTR_RUN SET ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?", dados::kSaidaMudouEmOutraEstacao}}) {
        SCOPED_TRACE(caso.sql);
        const QString numero = numeroComDigito(QStringLiteral("MSCU90000%1").arg(++n));
        const Retorno r = retorno(numero, bkg);
        const QString sql = QString::fromLatin1(caso.sql);
        QVariantList params{sql.startsWith(QLatin1String("UPDATE CNTR_RUN")) ? r.saidaId : r.precadId};
        if (sql.count(QLatin1Char('?')) == 2)   // a pre-registration dated a minute after the entry
            params.prepend(QDateTime(QDate(2025, 3, 10), QTime(8, 31)));
        executa(sql, params);
        const QString antes = retrato();
        try {
            dados::salvaDevolucaoExportacao(db(), registro(numero, r.saidaId));
            ADD_FAILURE() << "aceita";
        } catch (const Recusa& e) {
            EXPECT_EQ(e.mensagem(), caso.mensagem);
        }
        EXPECT_EQ(retrato(), antes);
    }

    // Nothing had gone out on the line: the return goes through and the line stays at 0 gone out.
    const QString numero = numeroComDigito(QStringLiteral("MSCU900009"));
    const Retorno r = retorno(numero, bkg);
    const dados::DevolucaoExportacaoGravada g = dados::salvaDevolucaoExportacao(db(), registro(numero, r.saidaId));
    EXPECT_EQ(g.bkgId, bkg);
    EXPECT_FALSE(g.linhaDevolvida);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 5);
}

// A corrected export return is an open gate-in again: whatever gate-out its row held is emptied.
TEST_P(DevolucaoExportacaoGravacao, ACorrectionEmptiesTheGateOutOfTheVisit)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU800011"));
    const qint64 cntrId = unidade(numero);
    const qint64 aberta = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, "
                                                "ARM_ID, DEPOT_ID, DATA_IN, DATA_OUT, CRUN_INTER_IN) "
                                                "VALUES (?, ?, 'F', 2, 11, ?, ?, ?, ?, 77) RETURNING CRUN_ID"),
                                 {numero, cntrId, kLinha, kDeposito, QDateTime(QDate(2025, 3, 9), QTime(8, 0)),
                                  QDateTime(QDate(2025, 3, 9), QTime(9, 0))});
    dados::DevolucaoExportacao d = registro(numero, 0);
    d.crunIdTela = aberta;
    const dados::DevolucaoExportacaoGravada g = dados::salvaDevolucaoExportacao(db(), d);
    EXPECT_EQ(g.crunId, aberta);
    EXPECT_FALSE(g.incluida);
    EXPECT_TRUE(valor(QStringLiteral("SELECT ACTVY_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {aberta}).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {aberta}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {aberta}).toInt(), 77);
}

// The save finds the truck's pre-registration by its own row: one whose ship or carrier is not set is
// still attached to the visit and closed.
TEST_P(DevolucaoExportacaoGravacao, ThePreRegistrationIsFoundByItsOwnRow)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    int n = 0;
    for (const char* coluna : {"NAV_ID", "TRANSP_ID", "CLIENTE_ID"}) {
        SCOPED_TRACE(coluna);
        const QString numero = numeroComDigito(QStringLiteral("MSCU80002%1").arg(++n));
        const Retorno r = retorno(numero, bkg);
        executa(QStringLiteral("UPDATE PRECADRECEB SET %1 = NULL WHERE PRECAD_ID = ?").arg(QLatin1String(coluna)), {r.precadId});
        const dados::DevolucaoExportacaoGravada g = dados::salvaDevolucaoExportacao(db(), registro(numero, r.saidaId));
        EXPECT_EQ(g.precadId, r.precadId);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), r.precadId);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {r.precadId}).toString(),
                  QStringLiteral("T"));
    }
}

// The pre-registration the plate check accepted and another workstation closed before Gravar: the
// visit still names it and takes its authorisation, and it stays closed.
TEST_P(DevolucaoExportacaoGravacao, AClosedPreRegistrationTheCheckAcceptedStaysWithTheVisit)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU800031"));
    const Retorno r = retorno(numero, bkg);
    executa(QStringLiteral("INSERT INTO CNTR_AUTOR_REC (PRECAD_ID) VALUES (?)"), {r.precadId});
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {r.precadId});
    dados::DevolucaoExportacao d = registro(numero, r.saidaId);
    d.precadIdTela = r.precadId;
    const dados::DevolucaoExportacaoGravada g = dados::salvaDevolucaoExportacao(db(), d);
    EXPECT_EQ(g.precadId, r.precadId);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), r.precadId);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {r.precadId}).toLongLong(), g.crunId);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {r.precadId}).toString(), QStringLiteral("T"));
}

}  // namespace

QV_NOS_DOIS_BANCOS(DevolucaoExportacaoGravacao);
