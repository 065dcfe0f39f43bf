#include "shell/Configuracao.h"

#include "platform/db/Migrations.h"
#include "platform/seguranca/Protecao.h"
#include "shell/Sessao.h"
#include "common/Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

namespace {
constexpr int kErroArquivoNaoEncontrado = 53;
constexpr int kErroAcessoNegado = 75;
}  // namespace

ArquivoConfiguracao interpretaConfiguracao(const QString& texto)
{
    ArquivoConfiguracao cfg;
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linhas = t.split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;  // no key on this line
        // Only spaces are trimmed: a tab stays part of the key or the value, as the file format has it.
        const QString chave = aparaEspacos(linha.left(igual));
        const QString resto = linha.mid(igual + 1);
        // The program's own five keys keep at most 40 characters after the "=", as every existing
        // file was written for; a protected password and the database keys are read whole.
        const QString curto = aparaEspacos(resto.left(40));
        const QString inteiro = aparaEspacos(resto);
        if (chave == QLatin1String("USER ROZ"))
            cfg.usuario = curto;
        else if (chave == QLatin1String("PASS ROZ"))
            cfg.senha = seguranca::protegido(inteiro) ? inteiro : curto;
        else if (chave == QLatin1String("SERV ROZ"))
            cfg.servidor = curto;
        else if (chave == QLatin1String("PRN"))
            cfg.modoImpressao = curto;
        else if (chave == QLatin1String("ESTIMATIVA"))
            cfg.modoEstimativa = curto;
        else if (chave == QLatin1String("BANCO"))
            cfg.banco = inteiro.toUpper();
        else if (chave == QLatin1String("ARQUIVO"))
            cfg.arquivo = inteiro;
        else if (chave == QLatin1String("PORTA"))
            cfg.porta = inteiro;
        else if (chave == QLatin1String("BASE"))
            cfg.base = inteiro;
    }
    return cfg;
}

ArquivoConfiguracao leConfiguracao(const QString& caminho)
{
    QFile f(caminho);
    if (!f.exists())
        throw FalhaInicio(kErroArquivoNaoEncontrado,
                          QStringLiteral("Arquivo de configuração não encontrado: %1").arg(QDir::toNativeSeparators(caminho)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw FalhaInicio(kErroAcessoNegado,
                          QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2")
                              .arg(QDir::toNativeSeparators(caminho), f.errorString()));
    return interpretaConfiguracao(QString::fromUtf8(f.readAll()));
}

db::ConnectionSettings parametrosConexao(const ArquivoConfiguracao& cfg, const QString& senhaClara,
                                         const QString& pastaPrograma)
{
    db::ConnectionSettings s;
    s.usuario = cfg.usuario;
    s.senha = senhaClara;
    if (cfg.banco == QLatin1String("SQLITE")) {
        s.engine = db::Engine::SQLite;
        const QString arq = cfg.arquivo.isEmpty() ? kNomeBanco + QStringLiteral(".db") : cfg.arquivo;
        s.arquivo = QFileInfo(arq).isAbsolute() ? arq : QDir(pastaPrograma).filePath(arq);
        return s;
    }
    if (!cfg.banco.isEmpty() && cfg.banco != QLatin1String("POSTGRESQL"))
        throw FalhaInicio(-1, QStringLiteral("Tipo de banco desconhecido em %1: %2").arg(kArquivoConfiguracao, cfg.banco));
    s.engine = db::Engine::PostgreSQL;
    s.servidor = cfg.servidor;
    // "SERV ROZ" may carry the port ("host:port"); "PORTA" wins when both are given.
    const int doisPontos = cfg.servidor.lastIndexOf(QLatin1Char(':'));
    if (doisPontos > 0 && !cfg.servidor.contains(QLatin1Char(']'))) {
        bool ok = false;
        const int p = cfg.servidor.mid(doisPontos + 1).toInt(&ok);
        if (ok) {
            s.servidor = cfg.servidor.left(doisPontos);
            s.porta = p;
        }
    }
    if (!cfg.porta.isEmpty()) {
        bool ok = false;
        const int p = cfg.porta.toInt(&ok);
        if (!ok || p <= 0 || p > 65535)
            throw FalhaInicio(-1, QStringLiteral("Porta inválida em %1: %2").arg(kArquivoConfiguracao, cfg.porta));
        s.porta = p;
    }
    // PostgreSQL folds unquoted names to lower case: the database is created as "zoridaviz".
    s.banco = cfg.base.isEmpty() ? kNomeBanco.toLower() : cfg.base;
    return s;
}

void iniciaSistema(const QString& pastaPrograma)
{
    Sessao& S = sessao();
    S.ModoImpressao = QStringLiteral("M");
    S.ModoEstimativa = QStringLiteral("N");

    const ArquivoConfiguracao cfg = leConfiguracao(QDir(pastaPrograma).filePath(kArquivoConfiguracao));
    S.ModoImpressao = cfg.modoImpressao;
    S.ModoEstimativa = cfg.modoEstimativa;

    QString senha = cfg.senha;
    if (seguranca::protegido(senha)) {
        const auto claro = seguranca::desprotege(senha);
        if (!claro)
            throw FalhaInicio(-1, QStringLiteral("A senha do banco em %1 foi protegida em outra máquina ou está "
                                                 "danificada. Gere-a de novo nesta máquina.")
                                      .arg(kArquivoConfiguracao));
        senha = *claro;
    }
    S.ServidorBD = cfg.servidor;
    S.UsuarioBD = cfg.usuario;
    S.SenhaBD = senha;
    S.NomeBanco = kNomeBanco;

    const db::ConnectionSettings p = parametrosConexao(cfg, senha, pastaPrograma);
    if (p.engine == db::Engine::PostgreSQL && p.servidor.isEmpty())
        throw FalhaInicio(-1, QStringLiteral("Servidor do banco de dados não informado (SERV ROZ em %1).")
                                  .arg(kArquivoConfiguracao));
    auto c = db::Connection::open(p);

    const auto migracoes = db::migracoesEmbutidas();
    const int versao = db::versaoDoBanco(*c);
    if (db::migracoesPendentes(*c, migracoes) > 0) {
        // The embedded database sets itself up; a shared server is set up by its administrator.
        if (p.engine == db::Engine::SQLite)
            db::aplicaMigracoes(*c, migracoes);
        else
            throw FalhaInicio(-1, QStringLiteral("O banco de dados %1 não está preparado para esta versão do sistema "
                                                 "(estrutura %2, esperada %3). Execute quorvel-setup atualizar.")
                                      .arg(p.banco)
                                      .arg(versao)
                                      .arg(db::ultimaVersao(migracoes)));
    }
    defineBanco(std::move(c));
}

}  // namespace qv
