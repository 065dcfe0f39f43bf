// The leasing gate-in saves without their screens, on both engines: what each save re-reads in its
// transaction before it writes (the authorisation, the contract, the open visit), that a refusal or a
// failure before the commit leaves nothing behind, and several workstations saving at once.
#include "TelaEntradaLeasing.h"

#include "common/Gravacao.h"
#include "gate/dados/Visitas.h"

#include <QSet>
#include <QThread>

#include <atomic>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNumero = QStringLiteral("MSCU1234566");

class EntradaLeasingGravacao : public TesteEntradaLeasing {
protected:
    // The refusal a save throws, or "" when it saved.
    template <class F>
    QString recusaDe(F salva)
    {
        try {
            salva();
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return QString();
    }
    // Nothing of the entry was written: no visit, unit row, driver, log, integration or counter change.
    void nadaGravado(const QString& numero)
    {
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {numero}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
    }
};

// The off-hire save re-reads the authorisation in its transaction: it must exist, must not have expired
// (its expiry day still counts) and must list the unit; otherwise nothing is written, driver included.
TEST_P(EntradaLeasingGravacao, OffHireSaveChecksTheAuthorisationAgainBeforeWriting)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 outro = unidade(numeroComDigito(QStringLiteral("MSCU765432")));
    const qint64 vencida = autorizacao(QStringLiteral("A0"), hoje().addDays(-1), {cntrId});
    const qint64 deOutro = autorizacao(QStringLiteral("A2"), hoje().addDays(3), {outro});
    const struct {
        const char* caso;
        qint64 offhireId;
        QString mensagem;
    } casos[] = {
        {"vencida ontem", vencida, dados::kAutorizacaoEsgotada},
        {"não lista a unidade", deOutro, dados::kForaDaAutorizacao},
        {"inexistente", 9999, dados::kAutorizacaoNaoLocalizada},
        {"nenhuma", 0, dados::kAutorizacaoNaoLocalizada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dados::OffHire d = offHire(kNumero, c.offhireId);
        d.cpf = kCpfNovo;
        EXPECT_EQ(recusaDe([&] { dados::salvaOffHire(db(), d); }), c.mensagem);
        nadaGravado(kNumero);
    }
    // On its expiry day it is still good.
    const QString terceiro = numeroComDigito(QStringLiteral("MSCU333333"));
    const qint64 hojeVale = autorizacao(QStringLiteral("A1"), hoje(), {unidade(terceiro)});
    const auto g = dados::salvaOffHire(db(), offHire(terceiro, hojeVale));
    EXPECT_TRUE(g.baixa);
    EXPECT_EQ(g.intercambio, 42);
}

// "Baixa" is logged whenever the entry carries an authorisation; a correction without one neither
// marks nor logs it, and stores the authorisation as 0.
TEST_P(EntradaLeasingGravacao, OffHireCorrectionWithoutAuthorisationLogsNoBaixa)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 crunId = visitaAberta(kNumero, cntrId, dados::kEntradaOffHire);
    dados::OffHire d = offHire(kNumero, 0);
    d.crunIdTela = crunId;
    const auto g = dados::salvaOffHire(db(), d);
    EXPECT_FALSE(g.incluida);
    EXPECT_FALSE(g.baixa);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_FALSE(logs().join(QLatin1Char('\n')).contains(QStringLiteral("Baixa")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'EOF'")), 1);
    const QVariant autorizacao = valor(QStringLiteral("SELECT OFFHIRE_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    EXPECT_FALSE(autorizacao.isNull());
    EXPECT_EQ(autorizacao.toLongLong(), 0);
}

// The off-hire visit names the pre-registration the truck check took for it; the save closes the truck's
// open pre-registration for the plate and unit whether or not the check saw it, and the check's one when
// nothing is open any more.
TEST_P(EntradaLeasingGravacao, OffHireVisitNamesThePreRegistrationTheTruckCheckTook)
{
    const struct {
        const char* caso;
        bool daTela;
        bool fechadoAntes;
    } casos[] = {
        {"aceito pela placa", true, false},
        {"não visto pela tela", false, false},
        {"fechado em outra estação", true, true},
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU66666%1").arg(n++));
        const QString doc = QStringLiteral("P%1").arg(n);
        const qint64 aut = autorizacao(doc, hoje().addDays(3), {unidade(numero)});
        const qint64 precad = preCadastroOffHire(numero, doc);
        if (k.fechadoAntes)
            executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {precad});
        dados::OffHire d = offHire(numero, aut);
        d.precadId = k.daTela ? precad : 0;
        const auto g = dados::salvaOffHire(db(), d);
        const QVariant in = valor(QStringLiteral("SELECT PRECAD_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId});
        EXPECT_EQ(in.isNull(), !k.daTela);
        if (k.daTela)
            EXPECT_EQ(in.toLongLong(), precad);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    }
}

// A correction of an on-hire or off-hire visit without a cargo gives it cargo 1, as a new visit gets;
// a cargo already there stays, and the rental return's correction leaves the cargo alone.
TEST_P(EntradaLeasingGravacao, TheLeasingCorrectionsGiveCargoOneWhereThereIsNone)
{
    const QVariant nulo(QMetaType::fromType<int>());
    const struct {
        const char* caso;
        int atividade;
        QVariant antes, depois;
    } casos[] = {
        {"on-hire, sem carga", dados::kEntradaOnHire, nulo, 1},
        {"on-hire, carga 3", dados::kEntradaOnHire, 3, 3},
        {"off-hire, sem carga", dados::kEntradaOffHire, nulo, 1},
        {"off-hire, carga 3", dados::kEntradaOffHire, 3, 3},
        {"devolução de locação, sem carga", dados::kEntradaLocacao, nulo, nulo},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU44444%1").arg(n++));
        const qint64 cntrId = unidade(numero);
        const qint64 crunId = visitaAberta(numero, cntrId, c.atividade);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = ? WHERE CRUN_ID = ?"), {c.antes, crunId});
        if (c.atividade == dados::kEntradaOnHire) {
            dados::OnHire d = onHire(numero);
            d.crunIdTela = crunId;
            EXPECT_FALSE(dados::salvaOnHire(db(), d).incluida);
        } else if (c.atividade == dados::kEntradaOffHire) {
            dados::OffHire d = offHire(numero, 0);
            d.crunIdTela = crunId;
            EXPECT_FALSE(dados::salvaOffHire(db(), d).incluida);
        } else {
            dados::DevolucaoLocacao d = devolucao(numero, contrato(QStringLiteral("C%1").arg(n), {cntrId}));
            d.crunIdTela = crunId;
            EXPECT_FALSE(dados::salvaDevolucaoLocacao(db(), d).incluida);
        }
        EXPECT_EQ(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).isNull(), c.depois.isNull());
        if (!c.depois.isNull())
            EXPECT_EQ(valor(QStringLiteral("SELECT CARG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toInt(), c.depois.toInt());
    }
}

// The rental return marks the unit's last closed visit, whatever it left with, refuses an
// unregistered unit (on no contract), corrects the open visit of another activity it loaded, and
// receives a registered unit under the contract taken even when it does not list the unit.
TEST_P(EntradaLeasingGravacao, RentalReturnMarksTheLastDepartureAndCorrectsWhatItLoaded)
{
    const struct {
        const char* caso;
        QVariant locado;
        QVariant esperado;
    } saidas[] = {
        {"saiu locada", QStringLiteral("F"), QStringLiteral("T")},
        {"saiu por embarque", QVariant(QMetaType::fromType<QString>()), QStringLiteral("T")},
    };
    int n = 0;
    for (const auto& s : saidas) {
        SCOPED_TRACE(s.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU55555%1").arg(n++));
        const qint64 cntrId = unidade(numero);
        const qint64 cttId = contrato(QStringLiteral("C%1").arg(n), {cntrId});
        const qint64 anterior = visitaFechada(numero, cntrId, s.locado);
        const auto g = dados::salvaDevolucaoLocacao(db(), devolucao(numero, cttId));
        EXPECT_TRUE(g.incluida);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED_LOCADO FROM CNTR_RUN WHERE CRUN_ID = ?"), {anterior}), s.esperado);
        EXPECT_EQ(valor(QStringLiteral("SELECT CTT_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), cttId);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    const int contador = valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt();

    const qint64 cntrId = unidade(kNumero);
    const qint64 outroId = unidade(numeroComDigito(QStringLiteral("MSCU765432")));
    const qint64 cttId = contrato(QStringLiteral("C9"), {outroId});
    const QString semRegistro = numeroComDigito(QStringLiteral("MSCU999999"));
    dados::DevolucaoLocacao semUnidade = devolucao(semRegistro, cttId);
    semUnidade.cpf = kCpfNovo;
    EXPECT_EQ(recusaDe([&] { dados::salvaDevolucaoLocacao(db(), semUnidade); }), dados::foraDoContrato(QStringLiteral("C1")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfNovo}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), contador);

    // An open discharge the check loaded is corrected into a rental return; one the screen did not load
    // (a new entry typed over it) is refused with the activity it came in by.
    const qint64 cttProprio = contrato(QStringLiteral("C10"), {cntrId});
    const qint64 descarga = visitaAberta(kNumero, cntrId, dados::kEntradaDescarga);
    dados::DevolucaoLocacao d = devolucao(kNumero, cttProprio);
    EXPECT_TRUE(recusaDe([&] { dados::salvaDevolucaoLocacao(db(), d); }).startsWith(QStringLiteral("Conteiner entrou pôr (")));
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {descarga}).toInt(), dados::kEntradaDescarga);
    d.crunIdTela = descarga;
    const auto corrigida = dados::salvaDevolucaoLocacao(db(), d);
    EXPECT_FALSE(corrigida.incluida);
    EXPECT_EQ(corrigida.crunId, descarga);
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {descarga}).toInt(), dados::kEntradaLocacao);
    EXPECT_EQ(valor(QStringLiteral("SELECT CTT_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {descarga}).toLongLong(), cttProprio);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {kNumero}), 1);

    // A registered unit its contract does not list is received under that contract (the check told it).
    const QString naoListada = numeroComDigito(QStringLiteral("MSCU777777"));
    unidade(naoListada);
    const auto g = dados::salvaDevolucaoLocacao(db(), devolucao(naoListada, cttId));
    EXPECT_TRUE(g.incluida);
    EXPECT_EQ(valor(QStringLiteral("SELECT CTT_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {g.crunId}).toLongLong(), cttId);
}

// A failure forced at the end of each save, before its commit, leaves nothing: driver row included.
TEST_P(EntradaLeasingGravacao, AFailureBeforeTheCommitWritesNothing)
{
    const qint64 cntrId = unidade(kNumero);
    const qint64 offhireId = autorizacao(QStringLiteral("A1"), hoje(), {cntrId});
    const qint64 cttId = contrato(QStringLiteral("C1"), {cntrId});
    preCadastroOffHire(kNumero, QStringLiteral("A1"));
    for (int movimento : {5, 6, 7}) {
        SCOPED_TRACE(movimento);
        const QString falha = recusaDe([&] {
            db().transaction([&] {
                if (movimento == 5) {
                    auto d = onHire(kNumero);
                    d.cpf = kCpfNovo;
                    dados::salvaOnHire(db(), d);
                } else if (movimento == 6) {
                    auto d = offHire(kNumero, offhireId);
                    d.cpf = kCpfNovo;
                    dados::salvaOffHire(db(), d);
                } else {
                    auto d = devolucao(kNumero, cttId);
                    d.cpf = kCpfNovo;
                    dados::salvaDevolucaoLocacao(db(), d);
                }
                throw Recusa(QStringLiteral("falha forçada"));
            });
        });
        EXPECT_EQ(falha, QStringLiteral("falha forçada"));
        nadaGravado(kNumero);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR WHERE CRUN_ID IS NOT NULL")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'T'")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTRATO_ITEM WHERE CTI_DT_FIM_LOCACAO IS NOT NULL")), 0);
    }
}

// Two workstations receiving one unit on hire at once: one visit, and the other clerk gets a clear
// refusal (not the engine's text).
TEST_P(EntradaLeasingGravacao, TwoClerksReceivingOneUnitGiveOneVisitAndOneClearRefusal)
{
    std::atomic<int> fase{0};
    std::string falhaDaPrimeira;
    const db::ConnectionSettings s = banco().parametros();
    std::thread primeira([&] {
        try {
            auto c = db::Connection::open(s);
            c->transaction([&] {
                auto g = dados::gravaOnHire(*c, onHire(kNumero));
                dados::numeraEntradaLeasing(*c, g);
                fase = 1;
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
    const dados::OnHire d = onHire(kNumero);
    prompts.limpa();
    const bool gravou = Gravacao(nullptr)
                            .conexao(*segunda)
                            .grava([&](db::Connection& c) {
                                auto g = dados::gravaOnHire(c, d);
                                dados::numeraEntradaLeasing(c, g);
                            })
                            .traduz([&](const db::DbError& e) { return dados::recusaVisitaAberta(*segunda, e, kNumero, dados::kEntradaOnHire); })
                            .executa();
    primeira.join();
    EXPECT_EQ(falhaDaPrimeira, "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaMudouEmOutraEstacao});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {kNumero}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {kNumero}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 1);
}

// Eight workstations receiving different units at once, the three movements mixed: no interchange
// number is given twice and the counter ends where the numbers end.
TEST_P(EntradaLeasingGravacao, EightWorkstationsNeverShareAnInterchangeNumber)
{
    constexpr int estacoes = 8, porEstacao = 3;
    QList<qint64> offhires, contratos;
    QStringList numeros;
    for (int n = 0; n < estacoes * porEstacao; ++n) {
        const QString numero = numeroComDigito(QStringLiteral("TEST%1").arg(n, 6, 10, QLatin1Char('0')));
        const qint64 cntrId = unidade(numero);
        numeros << numero;
        offhires << autorizacao(QStringLiteral("A%1").arg(n), hoje(), {cntrId});
        contratos << contrato(QStringLiteral("C%1").arg(n), {cntrId});
    }
    std::atomic<int> prontas{0};
    QList<int> dados[estacoes];
    std::string falhas[estacoes];
    const db::ConnectionSettings s = banco().parametros();
    auto estacao = [&](int e) {
        try {
            auto c = db::Connection::open(s);
            ++prontas;
            while (prontas.load() < estacoes)
                std::this_thread::yield();
            for (int i = 0; i < porEstacao; ++i) {
                const int n = e * porEstacao + i;
                const QString& numero = numeros[n];
                if (n % 3 == 0)
                    dados[e] << qv::dados::salvaOnHire(*c, onHire(numero)).intercambio;
                else if (n % 3 == 1)
                    dados[e] << qv::dados::salvaOffHire(*c, offHire(numero, offhires[n])).intercambio;
                else
                    dados[e] << qv::dados::salvaDevolucaoLocacao(*c, devolucao(numero, contratos[n])).intercambio;
            }
        } catch (const std::exception& ex) {
            falhas[e] = ex.what();
        }
    };
    std::vector<std::thread> threads;
    for (int e = 0; e < estacoes; ++e)
        threads.emplace_back(estacao, e);
    for (auto& t : threads)
        t.join();
    QSet<int> todos;
    for (int e = 0; e < estacoes; ++e) {
        EXPECT_EQ(falhas[e], "") << "estação " << e;
        for (const int numero : std::as_const(dados[e])) {
            EXPECT_FALSE(todos.contains(numero)) << "número repetido: " << numero;
            todos.insert(numero);
        }
    }
    EXPECT_EQ(todos.size(), estacoes * porEstacao);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41 + estacoes * porEstacao);
}

QV_NOS_DOIS_BANCOS(EntradaLeasingGravacao);

}  // namespace
