// Set-up command of the system's database and configuration file:
//   quorvel-setup criar     [--ini ARQ]   creates the database (if missing) with the whole schema
//   quorvel-setup atualizar [--ini ARQ]   applies the migrations a database still lacks
//   quorvel-setup demo      [--ini ARQ]   creates/updates the database and loads the demo data
//   quorvel-setup proteger                reads a password (twice, without echo, from a terminal; one line
//                                         of standard input otherwise) and prints the protected
//                                         "PASS ROZ=" line for this machine's Quorvel.ini
//   quorvel-setup chave                   prints a new "CHAVE CREDENCIAIS=" line: the key that encrypts the
//                                         credentials kept in the database; every workstation gets the same
//   quorvel-setup proteger-chave          reads that key on standard input and prints its line protected
//                                         for this machine
//   quorvel-setup inicial   [--ini ARQ] --deposito COD --nome-deposito NOME --usuario LOGIN [--nome NOME]
//                                         creates the first depot and its master user in a new database;
//                                         the password is read without echo from a terminal (twice), or
//                                         as one line of standard input, and is never printed
#include "platform/db/Migrations.h"
#include "platform/seguranca/Credenciais.h"
#include "platform/seguranca/Protecao.h"
#include "shell/Configuracao.h"
#include "demo/DadosDemo.h"
#include "demo/PrimeiroAcesso.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

bool entradaETerminal()
{
    termios t{};
    return isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &t) == 0;
}

std::string lePalavraSecreta(const char* pergunta = "Senha: ")
{
    termios antigo{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &antigo) == 0;
    if (terminal) {
        std::cerr << pergunta << std::flush;
        termios novo = antigo;
        novo.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &novo);
    }
    std::string linha;
    std::getline(std::cin, linha);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &antigo);
        std::cerr << "\n";
    }
    return linha;
}

// A secret typed at a terminal is asked twice, so a typing slip is caught before it is used; read
// from a pipe (scripted use) it is one line. Empty when the two do not match (the reason told).
std::optional<std::string> leSecretaConferida(const char* pergunta)
{
    const bool terminal = entradaETerminal();
    std::string primeira = lePalavraSecreta(pergunta);
    if (terminal && lePalavraSecreta("Repita a senha: ") != primeira) {
        std::cerr << "As senhas não conferem; nada foi gravado.\n";
        return std::nullopt;
    }
    return primeira;
}

std::unique_ptr<qv::db::Connection> conecta(const QString& ini, bool criarBanco)
{
    const qv::ArquivoConfiguracao cfg = qv::leConfiguracao(ini);
    QString senha = cfg.senha;
    if (qv::seguranca::protegido(senha)) {
        const auto claro = qv::seguranca::desprotege(senha);
        if (!claro)
            throw qv::FalhaInicio(-1, QStringLiteral("A senha protegida não pode ser lida nesta máquina."));
        senha = *claro;
    }
    const auto p = qv::parametrosConexao(cfg, senha, QFileInfo(ini).absolutePath());
    if (p.engine == qv::db::Engine::PostgreSQL && criarBanco) {
        auto manut = p;
        manut.banco = QStringLiteral("postgres");
        auto m = qv::db::Connection::open(manut);
        if (m->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {p.banco}).toInt() == 0) {
            static const QRegularExpression ident(QStringLiteral("^[a-z_][a-z0-9_]*$"));
            if (!ident.match(p.banco).hasMatch())
                throw qv::FalhaInicio(-1, QStringLiteral("Nome de banco inválido: %1").arg(p.banco));
            m->execRaw(QStringLiteral("CREATE DATABASE %1").arg(p.banco));
            out() << "Banco " << p.banco << " criado.\n";
        }
    }
    if (p.engine == qv::db::Engine::SQLite)
        QDir().mkpath(QFileInfo(p.arquivo).absolutePath());
    return qv::db::Connection::open(p);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Preparação do banco de dados do Quorvel"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("comando"),
                                 QStringLiteral("criar | atualizar | inicial | demo | proteger | chave | proteger-chave"));
    QCommandLineOption iniOpt(QStringLiteral("ini"), QStringLiteral("Arquivo de configuração"), QStringLiteral("arquivo"),
                              QDir(QCoreApplication::applicationDirPath()).filePath(qv::kArquivoConfiguracao));
    parser.addOption(iniOpt);
    QCommandLineOption depositoOpt(QStringLiteral("deposito"), QStringLiteral("inicial: código do primeiro depósito"), QStringLiteral("codigo"));
    QCommandLineOption nomeDepositoOpt(QStringLiteral("nome-deposito"), QStringLiteral("inicial: nome do primeiro depósito"),
                                       QStringLiteral("nome"));
    QCommandLineOption usuarioOpt(QStringLiteral("usuario"), QStringLiteral("inicial: login do usuário master"), QStringLiteral("login"));
    QCommandLineOption nomeOpt(QStringLiteral("nome"), QStringLiteral("inicial: nome do usuário master"), QStringLiteral("nome"));
    parser.addOptions({depositoOpt, nomeDepositoOpt, usuarioOpt, nomeOpt});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) {
        parser.showHelp(2);
    }
    const QString cmd = args.first();
    try {
        if (cmd == QLatin1String("proteger")) {
            const std::optional<std::string> senha = leSecretaConferida("Senha: ");
            if (!senha)
                return 2;
            // An empty password protected would only put an empty login password into Quorvel.ini.
            if (QString::fromStdString(*senha).trimmed().isEmpty()) {
                err() << "A senha do banco de dados não pode ser vazia; nada foi gerado.\n";
                return 2;
            }
            out() << "PASS ROZ=" << qv::seguranca::protege(QString::fromStdString(*senha)) << "\n";
            return 0;
        }
        if (cmd == QLatin1String("chave")) {
            // Made once per installation and copied into every workstation's Quorvel.ini: a new key
            // would leave the credentials already stored unreadable.
            out() << "CHAVE CREDENCIAIS=" << qv::seguranca::novaChave() << "\n";
            return 0;
        }
        if (cmd == QLatin1String("proteger-chave")) {
            const QString chave = QString::fromStdString(lePalavraSecreta()).trimmed();
            if (!qv::seguranca::chaveDoTexto(chave)) {
                err() << "A chave informada não é uma chave válida (quorvel-setup chave).\n";
                return 2;
            }
            out() << "CHAVE CREDENCIAIS=" << qv::seguranca::protege(chave) << "\n";
            return 0;
        }
        if (cmd == QLatin1String("inicial")) {
            qv::PrimeiroAcesso p{parser.value(depositoOpt), parser.value(nomeDepositoOpt), parser.value(usuarioOpt),
                                 parser.value(nomeOpt), {}};
            if (p.depotCode.trimmed().isEmpty() || p.depotNome.trimmed().isEmpty() || p.login.trimmed().isEmpty()) {
                err() << "Informe --deposito, --nome-deposito e --usuario.\n";
                return 2;
            }
            // Asked before connecting, so a typing slip costs nothing on the server.
            const std::optional<std::string> senha = leSecretaConferida("Senha do usuário master: ");
            if (!senha)
                return 2;
            p.senha = QString::fromStdString(*senha);
            auto c = conecta(parser.value(iniOpt), false);
            if (qv::db::versaoDoBanco(*c) == 0) {
                err() << "O banco ainda não tem a estrutura: rode antes quorvel-setup criar.\n";
                return 2;
            }
            try {
                qv::criaPrimeiroAcesso(*c, p);
            } catch (const std::invalid_argument& e) {
                err() << QString::fromStdString(e.what()) << "\n";
                return 2;
            }
            out() << "Depósito " << p.depotCode.trimmed().toUpper() << " e usuário master " << p.login.trimmed().toUpper()
                  << " criados. Entre no Quorvel com esse login e a senha informada.\n";
            return 0;
        }
        if (cmd != QLatin1String("criar") && cmd != QLatin1String("atualizar") && cmd != QLatin1String("demo")) {
            err() << "Comando desconhecido: " << cmd << "\n";
            return 2;
        }
        auto c = conecta(parser.value(iniOpt), cmd != QLatin1String("atualizar"));
        // The demo users have known passwords: they never go onto a shared server.
        if (cmd == QLatin1String("demo") && c->engine() != qv::db::Engine::SQLite) {
            err() << "O comando demo só prepara o banco embutido (BANCO=SQLITE).\n";
            return 2;
        }
        const auto ms = qv::db::migracoesEmbutidas();
        const int antes = qv::db::versaoDoBanco(*c);
        const int n = qv::db::aplicaMigracoes(*c, ms);
        out() << "Estrutura do banco: versão " << antes << " -> " << qv::db::versaoDoBanco(*c) << " (" << n
              << " migrações aplicadas).\n";
        if (cmd == QLatin1String("demo")) {
            const auto acesso = qv::carregaDadosDemo(*c);
            out() << acesso << "\n";
        }
        return 0;
    } catch (const qv::db::DbError& e) {
        err() << "Erro " << e.numero() << ": " << e.descricao() << "\n";
    } catch (const qv::FalhaInicio& e) {
        err() << "Erro " << e.numero << ": " << e.descricao << "\n";
    } catch (const std::exception& e) {
        err() << "Erro: " << e.what() << "\n";
    }
    return 1;
}
