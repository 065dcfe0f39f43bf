/*
 * Drives the login window the way a user does, against a database prepared with a port, a depot, a
 * profile and the user ANA. An attempt usually goes through entra and is then judged by the
 * recorded prompts, by the encerrar signal, which carries the exit code, and by the main window
 * and the session, which are filled in on success. Login and password are checked first, with
 * failures counted per window, and the program version after them. Some tests swap the window for
 * a new one; a signal spy is tied to its window and has to be renewed with it.
 */
#include "support/Acessos.h"

#include "shell/Login.h"
#include "shell/Senha.h"
#include "shell/frmLogin.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

const QString kNaoCadastrado = QStringLiteral("Usuário não cadastrado !");
const QString kSenhaNaoConfere = QStringLiteral("Senha não confere !");
const QString kEsgotadas = QStringLiteral("Número de tentativas esgotadas !");

class Login : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        // Ids flow downwards: the depot needs the port, the user the profile and the depot.
        portoSantos = porto(QStringLiteral("BRSSZ"));
        depot = deposito(QStringLiteral("SSZ01"), QStringLiteral("Depot Santos"), portoSantos);
        operacao = perfil(QStringLiteral("OPERACAO"));
        // After the stored password come the master flag, the deactivation value, the profile and
        // the depot. ANA is an ordinary user, and her null in the deactivation value counts as
        // active.
        ana = usuario(QStringLiteral("ANA"), QStringLiteral("Ana Souza"), GeraSenhaArmazenada(QStringLiteral("senha1")), 0,
                      QVariant(), operacao, depot);
        // An ordinary user also needs a USUA_ACES row for the profile of the record; without it
        // the login is not found.
        perfilDoUsuario(ana, operacao);
        form = new frmLogin;
        encerrou = std::make_unique<QSignalSpy>(form.data(), &frmLogin::encerrar);
        mostra(form);
    }

    void TearDown() override
    {
        // The window may already be gone after a login, or never made after a skip; deleting the
        // null pointer then does nothing.
        delete form.data();
        TesteAcesso::TearDown();
    }

    // Types the login and the password as the user would (the boxes upper-case what is typed) and
    // presses Entrar.
    void entra(const QString& login, const QString& senha)
    {
        digita(form, QStringLiteral("txtUsuario"), login);
        digita(form, QStringLiteral("txtSenha"), senha);
        clica(form, QStringLiteral("cmdLogin"));
    }

    QString texto(const QString& caixa) { return acha<QLineEdit>(form, caixa)->text(); }

    int portoSantos = 0;
    int depot = 0;
    int operacao = 0;
    int ana = 0;
    QPointer<frmLogin> form;
    std::unique_ptr<QSignalSpy> encerrou;
};

TEST_P(Login, RightPasswordOpensTheMainWindowWithTheLoginState)
{
    // Lower case and blanks around both texts (pasted, so the boxes' upper-casing does not help).
    acha<QLineEdit>(form, QStringLiteral("txtUsuario"))->setText(QStringLiteral("  ana "));
    // The stored password was made from senha1 with no blanks, so the window has to trim both
    // texts itself.
    acha<QLineEdit>(form, QStringLiteral("txtSenha"))->setText(QStringLiteral(" senha1  "));
    clica(form, QStringLiteral("cmdLogin"));

    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(encerrou->count(), 0);
    ASSERT_NE(principal(), nullptr);
    EXPECT_TRUE(principal()->isVisible());
    EXPECT_EQ(principal()->windowTitle(), QStringLiteral("Quorvel V1.0 - R04"));
    // The window's deferred delete waits for the event loop; this call carries it out so that the
    // pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "a janela de login deveria ter sido descarregada";

    const Sessao& S = sessao();
    EXPECT_EQ(S.UsuarioLogin, QStringLiteral("ANA"));
    EXPECT_EQ(S.UsuarioLoginBD, QStringLiteral("ANA"));
    EXPECT_EQ(S.UsuarioId, ana);
    EXPECT_EQ(S.UsuarioNome, QStringLiteral("Ana Souza"));
    EXPECT_FALSE(S.UsuarioMaster);
    EXPECT_EQ(S.AcessoId, operacao);
    EXPECT_EQ(S.AcessoDescricao, QStringLiteral("OPERACAO"));
    EXPECT_EQ(S.DepotId, depot);
    EXPECT_EQ(S.DepotCode, QStringLiteral("SSZ01"));
    EXPECT_EQ(S.DepotNome, QStringLiteral("Depot Santos"));
    EXPECT_EQ(S.PortoDepot, QStringLiteral("BRSSZ"));
}

TEST_P(Login, ThreeWrongPasswordsEndTheProgram)
{
    for (int i = 1; i <= 2; ++i) {
        entra(QStringLiteral("ana"), QStringLiteral(" errada "));
        EXPECT_EQ(encerrou->count(), 0) << i;
        // Two failures stay below the limit of three; the focus returns to the password, as the
        // login was found.
        EXPECT_EQ(focado(), QStringLiteral("txtSenha"));
    }
    // After a counted failure the boxes keep their normalised texts.
    EXPECT_EQ(texto(QStringLiteral("txtUsuario")), QStringLiteral("ANA"));
    // Typed as errada with a blank on either side: trimmed and in upper case when read back.
    EXPECT_EQ(texto(QStringLiteral("txtSenha")), QStringLiteral("ERRADA"));
    EXPECT_EQ(acha<QLineEdit>(form, QStringLiteral("txtSenha"))->displayText(), QStringLiteral("******"));
    entra(QStringLiteral("ana"), QStringLiteral("errada"));
    // The third failure still shows its own message before the one that ends the attempts.
    EXPECT_EQ(prompts.textos(), (QStringList{kSenhaNaoConfere, kSenhaNaoConfere, kSenhaNaoConfere, kEsgotadas}));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Informacao);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens()[3].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[3].titulo, QStringLiteral("Importante !"));
    ASSERT_EQ(encerrou->count(), 1);
    EXPECT_NE(encerrou->at(0).at(0).toInt(), 0);
    EXPECT_EQ(principal(), nullptr);
    EXPECT_EQ(sessao().UsuarioId, 0);
}

TEST_P(Login, ThreeUnknownLoginsEndTheProgram)
{
    entra(QStringLiteral("ninguem"), QStringLiteral("x"));
    entra(QStringLiteral("ana2"), QStringLiteral("senha1"));
    EXPECT_EQ(encerrou->count(), 0);
    // After an unknown login the focus goes to the user box, not to the password box.
    EXPECT_EQ(focado(), QStringLiteral("txtUsuario"));
    entra(QStringLiteral("outro"), QStringLiteral(""));
    EXPECT_EQ(prompts.textos(), (QStringList{kNaoCadastrado, kNaoCadastrado, kNaoCadastrado, kEsgotadas}));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Informacao);
    EXPECT_EQ(encerrou->count(), 1);
    EXPECT_EQ(principal(), nullptr);
}

TEST_P(Login, FailuresOfEachKindAreCountedApart)
{
    entra(QStringLiteral("ninguem"), QStringLiteral("x"));
    entra(QStringLiteral("ninguem"), QStringLiteral("x"));
    entra(QStringLiteral("ana"), QStringLiteral("x"));
    entra(QStringLiteral("ana"), QStringLiteral("x"));
    // Four failures in all, two of each kind, and neither count has reached three.
    EXPECT_EQ(encerrou->count(), 0);
    EXPECT_EQ(prompts.textos(), (QStringList{kNaoCadastrado, kNaoCadastrado, kSenhaNaoConfere, kSenhaNaoConfere}));
    entra(QStringLiteral("ana"), QStringLiteral("x"));
    // The fifth failure is the third wrong password and ends the program.
    EXPECT_EQ(prompts.textos().mid(4), (QStringList{kSenhaNaoConfere, kEsgotadas}));
    EXPECT_EQ(encerrou->count(), 1);
}

// All five users give the right password, so the refusal comes from their records, and the message
// is the one for an unknown login.
TEST_P(Login, UsersThatCannotLogInAreNotFound)
{
    const int outroPerfil = perfil(QStringLiteral("OUTRO"));
    const QString senha = GeraSenhaArmazenada(QStringLiteral("x1"));
    struct Caso {
        const char* login;
        // Null for an active user; the values 1 and 2 both keep the user out.
        QVariant ativo;
        QVariant depot;
        QVariant perfilDaLinha;  // ACES_ID of the user's USUA_ACES row; invalid: no row
    } casos[] = {
        {"DESATIVADO", 1, depot, operacao},
        {"EXCLUIDO", 2, depot, operacao},
        {"SEMDEPOT", QVariant(), QVariant(), operacao},
        {"SEMPERFIL", QVariant(), depot, QVariant()},
        // The user's profile rows must include the profile of the user's record.
        {"OUTROPERFIL", QVariant(), depot, outroPerfil},
    };
    for (const Caso& c : casos) {
        const int id = usuario(QString::fromLatin1(c.login), QStringLiteral("X"), senha, QVariant(), c.ativo, operacao, c.depot);
        if (c.perfilDaLinha.isValid())
            perfilDoUsuario(id, c.perfilDaLinha.toInt());
        // A fresh window per case: each one counts its own failures.
        delete form.data();
        form = new frmLogin;
        mostra(form);
        prompts.limpa();
        entra(QString::fromLatin1(c.login), QStringLiteral("x1"));
        EXPECT_EQ(prompts.textos(), QStringList{kNaoCadastrado}) << c.login;
        EXPECT_EQ(principal(), nullptr) << c.login;
    }
}

TEST_P(Login, MasterUserNeedsNoProfileRow)
{
    // No USUA_ACES row is made for CHEFE; an ordinary user would be refused as not registered.
    const int id = usuario(QStringLiteral("CHEFE"), QStringLiteral("Chefe"), GeraSenhaArmazenada(QStringLiteral("chefe1")), 1,
                           QVariant(), 1, depot);
    entra(QStringLiteral("chefe"), QStringLiteral("chefe1"));
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(principal(), nullptr);
    EXPECT_EQ(sessao().UsuarioId, id);
    EXPECT_TRUE(sessao().UsuarioMaster);
    // The record holds profile 1, yet the session gets -1 and no description: a master user works
    // without a profile.
    EXPECT_EQ(sessao().AcessoId, -1);
    EXPECT_EQ(sessao().AcessoDescricao, QString());
}

TEST_P(Login, NullMasterFlagMakesAnOrdinaryUser)
{
    const int id = usuario(QStringLiteral("BETO"), QStringLiteral("Beto"), GeraSenhaArmazenada(QStringLiteral("b1")), QVariant(),
                           QVariant(), operacao, depot);
    entra(QStringLiteral("beto"), QStringLiteral("b1"));
    EXPECT_EQ(prompts.textos(), QStringList{kNaoCadastrado});  // ordinary: the profile row is required
    // The row is the one thing that changes between the two attempts, and the same window accepts
    // the second.
    perfilDoUsuario(id, operacao);
    prompts.limpa();
    entra(QStringLiteral("beto"), QStringLiteral("b1"));
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    ASSERT_NE(principal(), nullptr);
    EXPECT_FALSE(sessao().UsuarioMaster);
    EXPECT_EQ(sessao().AcessoId, operacao);
}

TEST_P(Login, OlderStoredFormIsAcceptedUntilTheNextChange)
{
    // ABC in the older form is BDF, stored followed by blanks.
    executa(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = ? WHERE USUA_ID = ?"), {QStringLiteral("BDF   "), ana});
    entra(QStringLiteral("ana"), QStringLiteral("abd"));
    EXPECT_EQ(prompts.textos(), QStringList{kSenhaNaoConfere});
    prompts.limpa();
    entra(QStringLiteral("ana"), QStringLiteral("abc"));
    // Trailing blanks of the stored text do not count in the comparison.
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(principal(), nullptr);
    EXPECT_EQ(sessao().UsuarioId, ana);
}

TEST_P(Login, UserWithoutPasswordGetsInAndIsAskedToChooseOne)
{
    // Registers a bare widget under the form's name, so the test can see it opened without the
    // real form.
    registraFormulario(QStringLiteral("frmAlterarSenha"), [] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmAlterarSenha"));
        return w;
    });
    executa(QStringLiteral("UPDATE USUARIOS SET USUA_SENHA = NULL WHERE USUA_ID = ?"), {ana});
    // An empty password matches the NULL in the column; the message that follows is a request, not
    // a refusal.
    entra(QStringLiteral("ana"), QString());
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Por favor altere sua senha !"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Informacao);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    ASSERT_NE(principal(), nullptr);
    QWidget* senha = principal()->formularioAberto(QStringLiteral("frmAlterarSenha"));
    ASSERT_NE(senha, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(senha->parentWidget()));
    // The registration outlives the test; an empty factory undoes it.
    registraFormulario(QStringLiteral("frmAlterarSenha"), {});
}

// The version in the row must equal the program's after trimming, letter case included. Blanks
// around R04 pass, lower case is refused, and a wrong version is shown trimmed in the message.
TEST_P(Login, VersionCheck)
{
    const QString mensagemVersao = QStringLiteral("Atenção: versão não atualizada ! \nA versão atual é a %1.\nEntre com contato com a TI.");
    struct Caso {
        // A null QString still makes a valid variant, so that case inserts a row with NULL and
        // gets the mismatch message with an empty version; the invalid one leaves the table empty.
        QVariant versao;       // invalid: no row at all
        QString mensagem;      // empty: the login goes through
    } casos[] = {
        {QStringLiteral("  Quorvel V1.0 - R04  "), QString()},
        {QStringLiteral("quorvel v1.0 - r04"), mensagemVersao.arg(QStringLiteral("quorvel v1.0 - r04"))},
        {QStringLiteral(" Quorvel V1.0 - R05 "), mensagemVersao.arg(QStringLiteral("Quorvel V1.0 - R05"))},
        {QVariant(QMetaType::fromType<QString>()), mensagemVersao.arg(QString())},
        {QVariant(), QStringLiteral("Atenção: Sistema não cadastrado! Entre em contato com a TI.")},
    };
    for (const Caso& c : casos) {
        executa(QStringLiteral("DELETE FROM sistema"));
        if (c.versao.isValid())
            executa(QStringLiteral("INSERT INTO sistema (SIST_ID, SIST_DESCRICAO, SIST_VERSAO) VALUES (2, 'TALVIK', ?)"), {c.versao});
        // What an accepted login left behind has to go, or the checks below for no main window and
        // user id 0 would see the case before.
        delete principal();
        sessao() = Sessao{};
        delete form.data();
        form = new frmLogin;
        encerrou = std::make_unique<QSignalSpy>(form.data(), &frmLogin::encerrar);
        mostra(form);
        prompts.limpa();
        entra(QStringLiteral("ana"), QStringLiteral("senha1"));
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(prompts.mensagens().isEmpty());
            EXPECT_NE(principal(), nullptr);
            EXPECT_EQ(encerrou->count(), 0);
            continue;
        }
        ASSERT_EQ(prompts.mensagens().size(), 1) << c.versao.toString().toStdString();
        EXPECT_EQ(prompts.mensagens()[0].texto, c.mensagem);
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante"));
        EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Informacao);
        // One mismatch ends the program at once; a version failure is not counted up to three.
        EXPECT_EQ(encerrou->count(), 1);
        EXPECT_EQ(principal(), nullptr);
        EXPECT_EQ(sessao().UsuarioId, 0);
    }
}

TEST_P(Login, WrongLoginOrPasswordNeverReachesTheVersionCheck)
{
    // With the table empty a right login would get the message about an unregistered system;
    // neither attempt gets that far, so login and password are checked first.
    executa(QStringLiteral("DELETE FROM sistema"));
    entra(QStringLiteral("ana"), QStringLiteral("nao"));
    entra(QStringLiteral("zeca"), QStringLiteral("senha1"));
    EXPECT_EQ(prompts.textos(), (QStringList{kSenhaNaoConfere, kNaoCadastrado}));
    EXPECT_EQ(encerrou->count(), 0);
}

TEST_P(Login, DatabaseFailureEndsTheProgramWithItsMessage)
{
    // Without this table the profile look-up of the login fails in the database itself.
    db().execRaw(QStringLiteral("DROP TABLE USUA_ACES"));
    entra(QStringLiteral("ana"), QStringLiteral("senha1"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_FALSE(prompts.mensagens()[0].texto.isEmpty());
    EXPECT_EQ(encerrou->count(), 1);
    EXPECT_EQ(principal(), nullptr);
}

// A start-up that cannot go on shows the failure's number before its text only when the failure has
// one (a file the system cannot find or read); a check of the program's own shows its text alone.
TEST_P(Login, AStartUpFailureShowsANumberOnlyWhenItHasOne)
{
    const struct {
        const char* ini;   // nullptr: no Quorvel.ini
        // Compared as the beginning of the message: a number put before a text that has none would
        // make the check fail, and whatever follows the last text is left out.
        QString texto;
    } casos[] = {
        {"BANCO=SQLITE\nESPERA BLOQUEIO=-1",
         QStringLiteral("Espera de bloqueio inválida em Quorvel.ini: -1 (ESPERA BLOQUEIO: de 1 a 600 segundos).")},
        {"SERV ROZ=db01\nPORTA=0", QStringLiteral("Porta inválida em Quorvel.ini: 0")},
        {nullptr, QStringLiteral("53Arquivo de configuração não encontrado: ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ini ? c.ini : "sem arquivo");
        QTemporaryDir pasta;
        if (c.ini) {
            QFile f(pasta.filePath(QStringLiteral("Quorvel.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A wait of -1 lies outside 1 to 600 and a port of 0 is refused. The file is closed as
            // f leaves the block, before carrega reads it.
            f.write(c.ini);
        }
        prompts.limpa();
        EXPECT_FALSE(form->carrega(pasta.path()));
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
        EXPECT_TRUE(prompts.mensagens()[0].texto.startsWith(c.texto)) << prompts.mensagens()[0].texto.toStdString();
    }
}

TEST_P(Login, SairAndEscEndTheProgramAtOnce)
{
    clica(form, QStringLiteral("cmdSair"));
    ASSERT_EQ(encerrou->count(), 1);
    EXPECT_EQ(encerrou->at(0).at(0).toInt(), 0);
    delete form.data();
    form = new frmLogin;
    // encerrou is still tied to the first window, which is gone; Esc is counted by a spy of its
    // own.
    QSignalSpy esc(form.data(), &frmLogin::encerrar);
    mostra(form);
    tecla(form, QStringLiteral("txtUsuario"), Qt::Key_Escape);
    EXPECT_EQ(esc.count(), 1);
    EXPECT_TRUE(prompts.mensagens().isEmpty());
}

TEST_P(Login, PortOfTheDepotAndRentalGroup)
{
    EXPECT_EQ(CodigoPortoDepot(depot), QStringLiteral("BRSSZ"));
    // A depot without a port and an id that matches no depot both give an empty code, with no
    // failure.
    const int semPorto = deposito(QStringLiteral("X1"), QStringLiteral("Sem porto"));
    EXPECT_EQ(CodigoPortoDepot(semPorto), QString());
    EXPECT_EQ(CodigoPortoDepot(9999), QString());

    // Group by group: LOCACAO with blanks around it, the same name in another system, the same in
    // other letter case, and an unrelated name.
    executa(QStringLiteral("INSERT INTO sisgrupo (GRP_ID, GRP_NOME, SIS_ID) VALUES (1, ' LOCACAO ', 2), (2, 'LOCACAO', 3), "
                           "(3, 'Locacao', 2), (4, 'OUTRO', 2)"));
    const int beto = usuario(QStringLiteral("BETO"), QStringLiteral("Beto"), QVariant(), 0, 2, operacao, depot);
    const int caio = usuario(QStringLiteral("CAIO"), QStringLiteral("Caio"), QVariant(), 0, QVariant(), operacao, depot);
    const int davi = usuario(QStringLiteral("DAVI"), QStringLiteral("Davi"), QVariant(), 0, QVariant(), operacao, depot);
    // BETO is in groups 4 and 1, CAIO in 2, DAVI in 3 and 4.
    executa(QStringLiteral("INSERT INTO sisgrupousuario (USU_ID, GRP_ID) VALUES (?, 4), (?, 1), (?, 2), (?, 3), (?, 4)"),
            {beto, beto, caio, davi, davi});
    // Group 1 counts in spite of its blanks, and being in OUTRO as well does no harm.
    EXPECT_TRUE(UsuarioGrupoLocacao(QStringLiteral("BETO"), 2));   // deactivated users too
    EXPECT_FALSE(UsuarioGrupoLocacao(QStringLiteral("CAIO"), 2));  // the group of another system
    EXPECT_TRUE(UsuarioGrupoLocacao(QStringLiteral("CAIO"), 3));
    EXPECT_FALSE(UsuarioGrupoLocacao(QStringLiteral("DAVI"), 2));  // "Locacao": letter case differs
    EXPECT_FALSE(UsuarioGrupoLocacao(QStringLiteral("ANA"), 2));
}

QV_NOS_DOIS_BANCOS(Login);

}  // namespace
