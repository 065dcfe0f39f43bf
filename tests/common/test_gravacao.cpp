#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "support/BancoDeTeste.h"
#include "support/Queda.h"
#include "support/Tela.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

class Gravacoes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        db().execRaw(QStringLiteral("CREATE TABLE QV_G (G_ID INTEGER PRIMARY KEY, G_COD VARCHAR(5) NOT NULL UNIQUE, G_V INTEGER)"));
        executa(QStringLiteral("INSERT INTO QV_G (G_ID, G_COD, G_V) VALUES (1, 'A', 0), (2, 'B', 0)"));
    }
    int v(int id) { return conta(QStringLiteral("SELECT G_V FROM QV_G WHERE G_ID = ?"), {id}); }

    // A workstation whose statements wait at most `ms` for a held row.
    std::unique_ptr<db::Connection> estacaoQueEspera(int ms)
    {
        db::ConnectionSettings s = banco().parametros();
        s.esperaBloqueioMs = ms;
        return db::Connection::open(s);
    }
    // Another workstation holding row 1 (its transaction left open).
    std::unique_ptr<db::Connection> seguraLinhaUm()
    {
        auto outra = banco().outraConexao();
        outra->begin();
        outra->exec(QStringLiteral("UPDATE QV_G SET G_V = 5 WHERE G_ID = 1"));
        return outra;
    }
};

TEST_P(Gravacoes, ChecksThenOneTransactionThenTheStepsAfterTheCommit)
{
    QStringList passos;
    bool transacaoNoDepois = true;
    prompts.responde({false});
    const bool ok = Gravacao(nullptr)
                        .verifica([&] {
                            passos << QStringLiteral("verifica");
                            return pergunta(QStringLiteral("Confirma ?"));
                        })
                        .grava([&](db::Connection& c) {
                            passos << QStringLiteral("grava");
                            c.exec(QStringLiteral("UPDATE QV_G SET G_V = 1 WHERE G_ID = 1"));
                        })
                        .aoFim([&](db::Connection& c) {
                            passos << QStringLiteral("aoFim");
                            c.exec(QStringLiteral("UPDATE QV_G SET G_V = 2 WHERE G_ID = 2"));
                        })
                        .depois([&] {
                            passos << QStringLiteral("depois");
                            transacaoNoDepois = db::Connection::transacoesAbertas() > 0;
                            informacao(QStringLiteral("Gravado !"));
                        })
                        .executa();
    // Answered "Não": the save stops at its question.
    EXPECT_FALSE(ok);
    EXPECT_EQ(passos, QStringList{QStringLiteral("verifica")});
    EXPECT_EQ(v(1), 0);

    passos.clear();
    prompts.limpa();
    prompts.responde({true});
    EXPECT_TRUE(Gravacao(nullptr)
                    .verifica([&] { return pergunta(QStringLiteral("Confirma ?")); })
                    .grava([&](db::Connection& c) {
                        passos << QStringLiteral("grava");
                        c.exec(QStringLiteral("UPDATE QV_G SET G_V = 1 WHERE G_ID = 1"));
                    })
                    .aoFim([&](db::Connection& c) {
                        passos << QStringLiteral("aoFim");
                        c.exec(QStringLiteral("UPDATE QV_G SET G_V = 2 WHERE G_ID = 2"));
                    })
                    .depois([&] {
                        passos << QStringLiteral("depois");
                        transacaoNoDepois = db::Connection::transacoesAbertas() > 0;
                    })
                    .executa());
    EXPECT_EQ(passos, (QStringList{QStringLiteral("grava"), QStringLiteral("aoFim"), QStringLiteral("depois")}));
    EXPECT_FALSE(transacaoNoDepois);
    EXPECT_EQ(v(1), 1);
    EXPECT_EQ(v(2), 2);
}

TEST_P(Gravacoes, ARefusalInsideTheTransactionUndoesEveryWriteAndIsToldAfterTheRollback)
{
    QWidget form;
    auto* caixa = new QLineEdit(&form);
    mostra(&form);
    EXPECT_FALSE(Gravacao(&form)
                     .grava([&](db::Connection& c) {
                         c.exec(QStringLiteral("UPDATE QV_G SET G_V = 9 WHERE G_ID = 1"));
                         throw Recusa(QStringLiteral("Container já possui entrada em aberto !"), caixa);
                     })
                     .depois([] { ADD_FAILURE() << "nada depois de uma recusa"; })
                     .executa());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já possui entrada em aberto !")});
    EXPECT_EQ(v(1), 0);
    processa();
    EXPECT_TRUE(caixa->hasFocus());
}

// The database's refusals get the form's words, or plain Portuguese when the form has none; never the
// engine's text.
TEST_P(Gravacoes, DatabaseRefusalsAreToldInTheFormsOwnWords)
{
    const auto duplica = [](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_COD = 'A' WHERE G_ID = 2")); };
    EXPECT_FALSE(Gravacao(nullptr).grava(duplica).traduz(db::TipoErro::Unicidade, QStringLiteral("Código já Cadastrado !")).executa());
    EXPECT_FALSE(Gravacao(nullptr).grava(duplica).executa());
    EXPECT_FALSE(Gravacao(nullptr)
                     .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_COD = NULL WHERE G_ID = 2")); })
                     .executa());
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Código já Cadastrado !"), QStringLiteral("Registro já cadastrado !"),
                                             QStringLiteral("Por favor preencha todos os campos obrigatórios !")}));
    for (const Mensagem& m : prompts.mensagens())
        EXPECT_EQ(m.icone, Icone::Aviso);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT G_COD FROM QV_G WHERE G_ID = 2")).toString(), QStringLiteral("B"));
}

// A deadlock or serialisation failure runs the whole transaction again from its start; only when it
// keeps failing is the user told.
TEST_P(Gravacoes, ARetryableFailureRunsTheWholeTransactionAgain)
{
    int vezes = 0;
    EXPECT_TRUE(Gravacao(nullptr)
                    .grava([&](db::Connection& c) {
                        c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 1 WHERE G_ID = 1"));
                        if (++vezes < 3)
                            throw db::DbError(-1, QStringLiteral("deadlock"), {}, QStringLiteral("40P01"), db::TipoErro::Serializacao);
                    })
                    .executa());
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(v(1), 1);  // the failed runs left nothing
    EXPECT_TRUE(prompts.textos().isEmpty());

    vezes = 0;
    EXPECT_FALSE(Gravacao(nullptr)
                     .grava([&](db::Connection&) {
                         ++vezes;
                         throw db::DbError(-1, QStringLiteral("deadlock"), {}, QStringLiteral("40P01"), db::TipoErro::Serializacao);
                     })
                     .executa());
    EXPECT_EQ(vezes, Gravacao::kTentativas);
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("O banco de dados está ocupado com a gravação de outra estação. Tente novamente !")});
}

// Two workstations that lock two rows in opposite orders: the server picks one to fail; the save is
// run again and both end written.
TEST_P(Gravacoes, ARealDeadlockBetweenTwoWorkstationsEndsWithBothWritten)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite takes the write lock at the start of a transaction: no deadlock there";
    std::atomic<int> fase{0};
    std::atomic<bool> outraFalhou{false};
    const db::ConnectionSettings s = banco().parametros();
    std::thread outra([&] {
        try {
            auto c = db::Connection::open(s);
            c->transaction([&] {
                c->exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 10 WHERE G_ID = 2"));
                fase = 1;
                while (fase < 2)
                    QThread::msleep(5);
                QThread::msleep(300);  // the save is waiting for row 2 by now
                c->exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 10 WHERE G_ID = 1"));
            });
        } catch (...) {
            outraFalhou = true;
        }
    });
    while (fase < 1)
        QThread::msleep(5);
    int vezes = 0;
    // The save waits for row 2 first, so its deadlock check runs first and the server stops it.
    const bool ok = Gravacao(nullptr)
                        .grava([&](db::Connection& c) {
                            ++vezes;
                            c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 1 WHERE G_ID = 1"));
                            fase = 2;
                            c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 1 WHERE G_ID = 2"));
                        })
                        .executa();
    outra.join();
    EXPECT_TRUE(ok);
    EXPECT_FALSE(outraFalhou);
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(v(1), 11);
    EXPECT_EQ(v(2), 11);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

// A row another workstation holds: the save waits only for the connection's lock wait, then the user is
// told to try again; nothing hangs.
TEST_P(Gravacoes, ARowHeldByAnotherWorkstationIsToldInsteadOfHanging)
{
    auto estacao = estacaoQueEspera(200);
    auto outra = seguraLinhaUm();
    EXPECT_FALSE(Gravacao(nullptr)
                     .conexao(*estacao)
                     .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_V = 7 WHERE G_ID = 1")); })
                     .executa());
    outra->commit();
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("Os dados estão sendo alterados em outra estação. Aguarde um instante e tente novamente !")});
    EXPECT_EQ(v(1), 5);
}

// A row another workstation holds for a while: the window keeps painting while the save waits, and the
// save goes through once the row is let go within the connection's wait.
TEST_P(Gravacoes, WhileWaitingForAHeldRowTheWindowPaintsAndTheSaveGoesThroughWhenItIsLetGo)
{
    auto estacao = estacaoQueEspera(4000);
    auto outra = seguraLinhaUm();

    struct Pintura : QWidget {
        int vezes = 0;
        void paintEvent(QPaintEvent*) override { ++vezes; }
    } janela;
    janela.resize(200, 100);
    mostra(&janela);
    processa();
    const int antes = janela.vezes;
    // A repaint is due as the save starts (a window moved off it); the other workstation commits a
    // little later.
    janela.update();
    QTimer::singleShot(700, &janela, [&] { outra->commit(); });
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_TRUE(Gravacao(&janela)
                    .conexao(*estacao)
                    .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 2 WHERE G_ID = 1")); })
                    .executa());
    EXPECT_LT(relogio.elapsed(), 3500);
    EXPECT_GT(janela.vezes, antes);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(v(1), 7);
    // The connection's own wait is back for the statements that follow.
    EXPECT_EQ(estacao->settings().esperaBloqueioMs, 4000);
}

// A row held for longer than the whole wait: the save waits all of it (its last slice cut to what is
// left), then tells the user.
TEST_P(Gravacoes, ASaveWaitsTheWholeTimeSetForAHeldRow)
{
    auto estacao = estacaoQueEspera(2000);
    auto outra = seguraLinhaUm();
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(Gravacao(nullptr)
                     .conexao(*estacao)
                     .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_V = 7 WHERE G_ID = 1")); })
                     .executa());
    const qint64 esperou = relogio.elapsed();
    outra->commit();
    EXPECT_GE(esperou, 1950);
    EXPECT_LT(esperou, 2000 + Gravacao::kFatiaEsperaMs);
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("Os dados estão sendo alterados em outra estação. Aguarde um instante e tente novamente !")});
    EXPECT_EQ(estacao->settings().esperaBloqueioMs, 2000);
}

// Clicks and keys made while a save waits for a held row are dropped, not run once the save is through
// (where they would act on the form as the save left it).
TEST_P(Gravacoes, InputMadeWhileASaveWaitsIsDropped)
{
    auto estacao = estacaoQueEspera(4000);
    auto outra = seguraLinhaUm();

    QWidget janela;
    auto* caixa = new QLineEdit(&janela);
    caixa->setObjectName(QStringLiteral("txtCntr"));
    auto* botao = new QPushButton(QStringLiteral("&Gravar"), &janela);
    botao->setObjectName(QStringLiteral("cmdGravar"));
    botao->move(0, 40);
    mostra(&janela);
    caixa->setFocus();
    processa();
    int cliques = 0;
    QObject::connect(botao, &QPushButton::clicked, [&] { ++cliques; });
    // During the wait: a click and typing as they come from the window system, and a key already
    // queued for the box.
    QTimer::singleShot(300, &janela, [&] {
        QTest::mouseClick(botao, Qt::LeftButton);
        QTest::keyClicks(caixa, QStringLiteral("MSCU"));
        QCoreApplication::postEvent(caixa, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("X")));
    });
    QTimer::singleShot(1600, &janela, [&] { outra->commit(); });
    EXPECT_TRUE(Gravacao(&janela)
                    .conexao(*estacao)
                    .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 2 WHERE G_ID = 1")); })
                    .executa());
    processa();
    EXPECT_EQ(v(1), 7);
    EXPECT_EQ(cliques, 0);
    EXPECT_EQ(caixa->text(), QString());
    // Once the save is through, the form takes input again.
    QTest::keyClicks(caixa, QStringLiteral("AB"));
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(caixa->text(), QStringLiteral("AB"));
    EXPECT_EQ(cliques, 1);
}

// The save's transaction waits a slice at a time; before it, after it and after a refused save the
// connection waits its own time again, in its transactions and outside them.
TEST_P(Gravacoes, TheSaveWaitsASliceAtATimeAndTheConnectionItsOwnWaitBeforeAndAfter)
{
    auto estacao = estacaoQueEspera(4000);
    const auto espera = [&] {
        // What the engine says: "4s" / "1200ms" on PostgreSQL, the milliseconds on SQLite.
        const QString t = estacao->scalar(GetParam() == db::Engine::SQLite ? QStringLiteral("PRAGMA busy_timeout")
                                                                           : QStringLiteral("SELECT current_setting('lock_timeout')"))
                              .toString();
        return t == QLatin1String("4s") ? QStringLiteral("4000") : t == QLatin1String("1200ms") ? QStringLiteral("1200") : t;
    };
    const QString propria = QStringLiteral("4000"), fatia = QString::number(Gravacao::kFatiaEsperaMs);
    ASSERT_EQ(espera(), propria);
    for (const bool recusada : {false, true}) {
        SCOPED_TRACE(recusada ? "recusada" : "gravada");
        QString naGravacao;
        EXPECT_EQ(Gravacao(nullptr)
                      .conexao(*estacao)
                      .grava([&](db::Connection& c) {
                          c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 1 WHERE G_ID = 1"));
                          naGravacao = espera();
                          if (recusada)
                              throw Recusa(QStringLiteral("Recusada !"));
                      })
                      .executa(),
                  !recusada);
        EXPECT_EQ(naGravacao, fatia);
        EXPECT_EQ(espera(), propria);
        EXPECT_EQ(estacao->transaction([&] { return espera(); }), propria);
    }
    EXPECT_EQ(v(1), 1);
}

// A workstation whose session the server ends in the middle of a save (a restart at the wrong moment):
// nothing of the save is written, the user is told in plain words that nothing was saved, and the next
// save, on the same connection, writes.
TEST_P(Gravacoes, ASaveWhoseSessionEndsHalfWayWritesNothingAndTheNextOneWrites)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "um arquivo SQLite não tem sessão que o servidor encerre";
    auto estacao = banco().outraConexao();
    bool encerra = true;
    const auto grava = [&] {
        return Gravacao(nullptr)
            .conexao(*estacao)
            .grava([&](db::Connection& c) {
                c.exec(QStringLiteral("UPDATE QV_G SET G_V = 1 WHERE G_ID = 1"));
                if (encerra)
                    encerraSessao(c, db());
                c.exec(QStringLiteral("UPDATE QV_G SET G_V = 1 WHERE G_ID = 2"));
            })
            .traduz([](const db::DbError&) -> std::optional<QString> { return QStringLiteral("mensagem do formulário"); })
            .executa();
    };
    EXPECT_FALSE(grava());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Sem conexão com o banco de dados. Nada foi gravado; tente novamente !")});
    EXPECT_EQ(v(1), 0);
    EXPECT_EQ(v(2), 0);
    EXPECT_FALSE(estacao->inTransaction());
    EXPECT_EQ(db::Connection::transacoesAbertas(), 0);

    encerra = false;
    prompts.limpa();
    EXPECT_TRUE(grava());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(v(1), 1);
    EXPECT_EQ(v(2), 1);
}

// The server cannot be reached (the network is down: a relay the test cuts). A save cut half-way writes
// nothing; while the server stays away every action, a read and a save, is refused at once with the
// connection message and the program goes on; once the server is back the next action works on the
// same connection.
TEST_P(Gravacoes, WhileTheServerCannotBeReachedEveryActionIsRefusedAndTheNextOneWorks)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Intermediario rede(s.servidor, s.porta);
    auto estacao = rede.conecta(s);

    // What a form does: a read whose failure is shown, and a save.
    const auto le = [&] {
        try {
            return estacao->scalar(QStringLiteral("SELECT G_V FROM QV_G WHERE G_ID = ?"), {1}).toInt();
        } catch (const std::exception& e) {
            mostraFalha(e);
            return -1;
        }
    };
    const auto grava = [&](int valor, bool cortaNoMeio = false) {
        return Gravacao(nullptr)
            .conexao(*estacao)
            .grava([&, valor, cortaNoMeio](db::Connection& c) {
                c.exec(QStringLiteral("UPDATE QV_G SET G_V = ? WHERE G_ID = 1"), {valor});
                if (cortaNoMeio)
                    rede.fecha();
                c.exec(QStringLiteral("UPDATE QV_G SET G_V = ? WHERE G_ID = 2"), {valor});
            })
            .executa();
    };
    EXPECT_EQ(le(), 0);

    EXPECT_FALSE(grava(7, true));
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(le(), -1);
    EXPECT_FALSE(grava(8));
    EXPECT_EQ(le(), -1);
    EXPECT_LT(relogio.elapsed(), 3000);
    const QString naoGravou = QStringLiteral("Sem conexão com o banco de dados. Nada foi gravado; tente novamente !");
    const QString semConexao = QStringLiteral("Sem conexão com o banco de dados. Tente novamente !");
    EXPECT_EQ(prompts.textos(), (QStringList{naoGravou, semConexao, naoGravou, semConexao}));
    EXPECT_EQ(v(1), 0);
    EXPECT_EQ(v(2), 0);
    EXPECT_FALSE(estacao->inTransaction());
    EXPECT_EQ(db::Connection::transacoesAbertas(), 0);

    rede.abre();
    prompts.limpa();
    EXPECT_TRUE(grava(9));
    EXPECT_EQ(le(), 9);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(v(2), 9);

    // The link lost when only the commit was left: the workstation cannot know whether the server
    // committed, so it does not say that nothing was saved.
    EXPECT_FALSE(Gravacao(nullptr)
                     .conexao(*estacao)
                     .grava([](db::Connection& c) { c.exec(QStringLiteral("UPDATE QV_G SET G_V = 10 WHERE G_ID = 1")); })
                     .aoFim([&](db::Connection&) { rede.fecha(); })
                     .executa());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("A conexão com o banco de dados caiu ao concluir a "
                                                           "gravação. Confira se os dados foram gravados antes de "
                                                           "gravar de novo !")});
    EXPECT_FALSE(estacao->inTransaction());
    EXPECT_EQ(db::Connection::transacoesAbertas(), 0);
    rede.abre();

    // Gravar again: the form's re-check inside the transaction refuses as if another workstation had
    // changed the rows, but the rows may be this workstation's own lost-answer save; the clerk is asked
    // to check. The save after that speaks the form's own words again.
    const QString daTela = QStringLiteral("A visita deste container não está mais aberta (saiu ou foi excluída em outra estação) !");
    const auto recusada = [&] {
        return Gravacao(nullptr).conexao(*estacao).grava([&](db::Connection& c) {
            c.exec(QStringLiteral("UPDATE QV_G SET G_V = 11 WHERE G_ID = 1"));
            throw Recusa(daTela);
        }).executa();
    };
    prompts.limpa();
    EXPECT_FALSE(recusada());
    EXPECT_FALSE(recusada());
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("A gravação anterior desta estação pode já estar no banco de dados (a "
                                                            "conexão caiu ao concluí-la). Confira se os dados já foram gravados "
                                                            "antes de gravar de novo !"),
                                             daTela}));
}

// A save whose commit lost its answer, on a form that says how to find its row (a table with no unique
// key, where saving again would write the row twice): the form finds out whether the server stored it,
// at once when the server can be reached again, else before its next save writes anything, and tells
// the clerk.
TEST_P(Gravacoes, AfterACommitLosesItsAnswerTheFormFindsOutWhetherItsSaveIsStored)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    db().execRaw(QStringLiteral("CREATE TABLE QV_SEM_CHAVE (S_ID SERIAL PRIMARY KEY, S_T VARCHAR(10))"));
    Intermediario rede(s.servidor, s.porta);
    auto estacao = rede.conecta(s);

    enum class Queda { Nenhuma, RespostaPerdidaServidorVolta, RespostaPerdidaServidorFora, AntesDoCommit };
    QWidget tela;
    int escritas = 0, depois = 0;
    const auto grava = [&](Queda queda) {
        auto id = std::make_shared<qint64>(0);
        const bool ok = Gravacao(&tela)
                            .conexao(*estacao)
                            .grava([&, id](db::Connection& c) {
                                ++escritas;
                                *id = c.scalar(QStringLiteral("INSERT INTO QV_SEM_CHAVE (S_T) VALUES ('X') RETURNING S_ID")).toLongLong();
                            })
                            .aoFim([&, queda](db::Connection&) {
                                if (queda == Queda::AntesDoCommit) {
                                    rede.fecha();
                                    rede.abre();
                                } else if (queda != Queda::Nenhuma) {
                                    // The commit reaches the server; its answer is lost, and the link
                                    // is cut once the server has stored it.
                                    rede.perdeRespostaDoCommit(queda == Queda::RespostaPerdidaServidorVolta);
                                }
                            })
                            .procuraGravada([id](db::Connection& c) -> std::optional<bool> {
                                return c.scalar(QStringLiteral("SELECT S_ID FROM QV_SEM_CHAVE WHERE S_ID = ?"), {*id}).isValid();
                            })
                            .depois([&] { ++depois; })
                            .executa();
        if (queda == Queda::RespostaPerdidaServidorFora)
            rede.fecha();
        return ok;
    };
    const auto linhas = [&] { return conta(QStringLiteral("SELECT COUNT(*) FROM QV_SEM_CHAVE")); };
    const QString semConexao = QStringLiteral("Sem conexão com o banco de dados. Nada foi gravado; tente novamente !");

    const struct {
        const char* caso;
        Queda queda;
        bool gravou;
        QString mensagem;
        int linhas, escritas, depois;
        bool devolveServidor;   // the server comes back after this step
    } passos[] = {
        // Stored, and the server answers again at once: the save is done, its after-steps run.
        {"guardada, servidor de volta", Queda::RespostaPerdidaServidorVolta, true, kGravadaAposQueda, 1, 1, 1, false},
        // Not stored (the link went before the commit): the clerk saves again.
        {"não guardada", Queda::AntesDoCommit, false, kNaoGravadaAposQueda, 1, 2, 1, false},
        // Stored while the server stays away: the form says it will find out first.
        {"guardada, servidor fora", Queda::RespostaPerdidaServidorFora, false, kConfereAntesDeGravar, 2, 3, 1, false},
        // Gravar while it is still away: nothing written, nothing found out.
        {"ainda fora", Queda::Nenhuma, false, semConexao, 2, 3, 1, true},
        // The server back: the earlier save is found, nothing is written again, and its steps after the
        // commit run now (the form leaves its new row).
        {"achada na volta", Queda::Nenhuma, true, kAnteriorJaGravada, 2, 3, 2, false},
        // Then the form saves as usual.
        {"de novo normal", Queda::Nenhuma, true, QString(), 3, 4, 3, false},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        prompts.limpa();
        EXPECT_EQ(grava(p.queda), p.gravou);
        EXPECT_EQ(prompts.textos(), p.mensagem.isEmpty() ? QStringList() : QStringList{p.mensagem});
        EXPECT_EQ(linhas(), p.linhas);
        EXPECT_EQ(escritas, p.escritas);
        EXPECT_EQ(depois, p.depois);
        EXPECT_FALSE(estacao->inTransaction());
        if (p.devolveServidor)
            rede.abre();
    }
}

// The link drops on the workstation's side only, before the commit is through: the server goes on
// running the lost session, its transaction open and its rows held, until it notices (hours, on its own
// keepalive). The commit sent on it could still come to pass, so rows not found yet do not mean the save
// is not stored, and no save waits its whole lock wait for rows no wait of ours sees let go.
TEST_P(Gravacoes, WhileTheServerStillRunsTheLostSessionItsSaveIsNotWrittenAgainNorItsRowsWaitedFor)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    ASSERT_GT(s.esperaBloqueioMs, Gravacao::kFatiaEsperaMs);
    db().execRaw(QStringLiteral("CREATE TABLE QV_SEM_CHAVE (S_ID SERIAL PRIMARY KEY, S_T VARCHAR(10))"));
    Intermediario rede(s.servidor, s.porta);
    rede.mantemLadoDoServidor();
    auto estacao = rede.conecta(s);

    QWidget tela;
    int escritas = 0;
    const auto grava = [&](bool cortaAntesDoCommit) {
        auto id = std::make_shared<qint64>(0);
        return Gravacao(&tela)
            .conexao(*estacao)
            .grava([&, id](db::Connection& c) {
                ++escritas;
                c.exec(QStringLiteral("UPDATE QV_G SET G_V = G_V + 1 WHERE G_ID = 1"));
                *id = c.scalar(QStringLiteral("INSERT INTO QV_SEM_CHAVE (S_T) VALUES ('X') RETURNING S_ID")).toLongLong();
            })
            .aoFim([&, cortaAntesDoCommit](db::Connection&) {
                if (cortaAntesDoCommit) {
                    rede.fecha();
                    rede.abre();
                }
            })
            .procuraGravada([id](db::Connection& c) -> std::optional<bool> {
                return c.scalar(QStringLiteral("SELECT S_ID FROM QV_SEM_CHAVE WHERE S_ID = ?"), {*id}).isValid();
            })
            .executa();
    };
    const auto linhas = [&] { return conta(QStringLiteral("SELECT COUNT(*) FROM QV_SEM_CHAVE")); };

    // Not found, but undecided while the lost session lives: the form will find out before it writes.
    EXPECT_FALSE(grava(true));
    EXPECT_EQ(prompts.textos(), QStringList{kConfereAntesDeGravar});
    prompts.limpa();
    EXPECT_FALSE(grava(false));
    EXPECT_EQ(prompts.textos(), QStringList{kConfereAntesDeGravar});
    EXPECT_EQ(escritas, 1);
    EXPECT_EQ(linhas(), 0);

    // Another save meets a row the lost session holds: told after its first slice, not run again
    // until its whole wait is spent.
    prompts.limpa();
    int tentativas = 0;
    EXPECT_FALSE(Gravacao(nullptr)
                     .conexao(*estacao)
                     .grava([&](db::Connection& c) {
                         ++tentativas;
                         c.exec(QStringLiteral("UPDATE QV_G SET G_V = 9 WHERE G_ID = 1"));
                     })
                     .executa());
    EXPECT_EQ(tentativas, 1);
    EXPECT_EQ(prompts.textos(), QStringList{mensagemPadrao(db::DbError(-1, {}, {}, {}, db::TipoErro::Bloqueio))});

    // Once the server ends that session (its transaction undone), the form's next save finds its
    // earlier one not stored and writes it, once.
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = current_database() "
                                   "AND pid <> pg_backend_pid() AND state LIKE 'idle in transaction%'")),
              0);
    prompts.limpa();
    for (int i = 0; i < 500 && estacao->sessaoPerdidaEmTransacao(); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(grava(false));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(escritas, 2);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(v(1), 1);
}

// The program's own message boxes refuse to appear while a transaction is open (the rows it locked
// would stay locked, on every workstation, until the user answered).
TEST_P(Gravacoes, TheRealPromptRefusesAMessageWhileATransactionIsOpen)
{
    Prompt* gravador = definePrompt(nullptr);
    db().begin();
    EXPECT_THROW(aviso(QStringLiteral("Gravado !")), std::logic_error);
    EXPECT_THROW(pergunta(QStringLiteral("Confirma ?")), std::logic_error);
    db().rollback();
    definePrompt(gravador);
}

QV_NOS_DOIS_BANCOS(Gravacoes);

}  // namespace
