#include "shell/Configuracao.h"

#include "platform/arquivos/ArquivosFotos.h"
#include "platform/db/Migrations.h"
#include "platform/seguranca/Credenciais.h"
#include "platform/pdf/GeradorPdfImagens.h"
#include "platform/printing/PortaImpressora.h"
#include "platform/seguranca/Protecao.h"
#include "shell/Sessao.h"
#include "common/Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <initializer_list>
#include <optional>

namespace qv {

namespace {
constexpr int kErroArquivoNaoEncontrado = 53;
constexpr int kErroAcessoNegado = 75;
constexpr int kErroFormatoArquivo = 54;

// The workstations' code page for a file without a byte-order mark that is not UTF-8: Windows-1252,
// which is Latin-1 but for the bytes 0x80 to 0x9F ("€", "–", curly quotes...). The five bytes that
// code page leaves undefined keep their own code.
QString deWindows1252(const QByteArray& bytes)
{
    static const char16_t k80a9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString t;
    t.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        t.append(b >= 0x80 && b <= 0x9F ? QChar(k80a9F[b - 0x80]) : QChar(b));
    }
    return t;
}

bool comeca(const QByteArray& b, std::initializer_list<unsigned char> marca)
{
    if (b.size() < qsizetype(marca.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : marca)
        if (static_cast<unsigned char>(b.at(i++)) != c)
            return false;
    return true;
}

// Decodes with the given encoding; nullopt when the bytes are not valid in it.
std::optional<QString> decodifica(QStringConverter::Encoding codificacao, QByteArrayView bytes)
{
    QStringDecoder d(codificacao, QStringConverter::Flag::Stateless);
    QString texto = d.decode(bytes);
    if (d.hasError() || !texto.isValidUtf16())
        return std::nullopt;
    return texto;
}

// The port of "SERV ROZ" or "PORTA": a whole number from 1 to 65535.
int portaValida(const QString& texto)
{
    bool ok = false;
    const int p = texto.toInt(&ok);
    if (!ok || p <= 0 || p > 65535)
        throw FalhaInicio(-1, QStringLiteral("Porta inválida em %1: %2").arg(kArquivoConfiguracao, texto));
    return p;
}
}  // namespace

QString textoDaConfiguracao(const QByteArray& bytes, const QString& caminho)
{
    const auto falha = [&](const QString& motivo) {
        return FalhaInicio(kErroFormatoArquivo, QStringLiteral("O arquivo de configuração %1 não pode ser lido: %2")
                                                    .arg(QDir::toNativeSeparators(caminho), motivo));
    };
    const QString salveComoUtf8 = QStringLiteral("Salve-o como texto UTF-8.");
    std::optional<QString> texto;
    // UTF-32 marks first: the UTF-16 little-endian mark is the start of the UTF-32 one.
    if (comeca(bytes, {0xFF, 0xFE, 0x00, 0x00}) || comeca(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        throw falha(QStringLiteral("está em UTF-32, codificação não aceita. ") + salveComoUtf8);
    if (comeca(bytes, {0xEF, 0xBB, 0xBF})) {
        texto = decodifica(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
        if (!texto)
            throw falha(QStringLiteral("começa com a marca de UTF-8, mas o conteúdo não é UTF-8 válido. ") + salveComoUtf8);
    } else if (comeca(bytes, {0xFF, 0xFE}) || comeca(bytes, {0xFE, 0xFF})) {
        const bool le = static_cast<unsigned char>(bytes.at(0)) == 0xFF;
        if (bytes.size() % 2 == 0)
            texto = decodifica(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
        if (!texto)
            throw falha(QStringLiteral("começa com a marca de UTF-16, mas o conteúdo não é UTF-16 válido. ") + salveComoUtf8);
    } else {
        // Without a mark: UTF-8 when the bytes are valid UTF-8, otherwise the workstations' Windows-1252
        // (the older files).
        // A zero byte is never text: UTF-16 or UTF-32 without a mark, or not a text file at all.
        if (bytes.contains('\0'))
            throw falha(QStringLiteral("contém bytes nulos: não é um arquivo de texto simples (talvez UTF-16 sem a "
                                       "marca de ordem dos bytes). ") + salveComoUtf8);
        texto = decodifica(QStringConverter::Utf8, bytes);
        if (!texto)
            texto = deWindows1252(bytes);
    }
    if (texto->contains(QChar(u'\0')))
        throw falha(QStringLiteral("contém caracteres nulos. ") + salveComoUtf8);
    return *texto;
}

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
        else if (chave == QLatin1String("CHAVE CREDENCIAIS"))
            cfg.chaveCredenciais = inteiro;
        else if (chave == QLatin1String("LPT1"))
            cfg.portaLpt1 = inteiro;
        else if (chave == QLatin1String("PASTA PDF"))
            cfg.pastaPdf = inteiro;
        else if (chave == QLatin1String("MAPA PASTAS"))
            cfg.mapaPastas = inteiro;
        else if (chave == QLatin1String("ESPERA BLOQUEIO"))
            cfg.esperaBloqueio = inteiro;
    }
    return cfg;
}

ArquivoConfiguracao leConfiguracao(const QString& caminho)
{
    QFile f(caminho);
    if (!f.exists())
        throw FalhaInicio(kErroArquivoNaoEncontrado,
                          QStringLiteral("Arquivo de configuração não encontrado: %1").arg(QDir::toNativeSeparators(caminho)));
    // Read as bytes: text mode would drop every carriage return, and with it the line ends of a file
    // written with CR alone, and would break UTF-16.
    if (!f.open(QIODevice::ReadOnly))
        throw FalhaInicio(kErroAcessoNegado,
                          QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2")
                              .arg(QDir::toNativeSeparators(caminho), f.errorString()));
    // Read whole, whatever its length: the file is read line by line after its encoding is known.
    const QByteArray bytes = f.readAll();
    return interpretaConfiguracao(textoDaConfiguracao(bytes, caminho));
}

QByteArray chaveCredenciaisDaConfiguracao(const ArquivoConfiguracao& cfg)
{
    QString texto = cfg.chaveCredenciais;
    if (texto.isEmpty())
        return {};
    if (seguranca::protegido(texto)) {
        const auto claro = seguranca::desprotege(texto);
        if (!claro)
            throw FalhaInicio(-1, QStringLiteral("A chave das credenciais (CHAVE CREDENCIAIS) em %1 foi protegida em outra "
                                                 "máquina ou está danificada. Gere-a de novo nesta máquina.")
                                      .arg(kArquivoConfiguracao));
        texto = *claro;
    }
    const auto chave = seguranca::chaveDoTexto(texto);
    if (!chave)
        throw FalhaInicio(-1, QStringLiteral("A chave das credenciais (CHAVE CREDENCIAIS) em %1 não é uma chave válida. "
                                             "Copie-a de novo da instalação (quorvel-setup chave).")
                                  .arg(kArquivoConfiguracao));
    return *chave;
}

db::ConnectionSettings parametrosConexao(const ArquivoConfiguracao& cfg, const QString& senhaClara,
                                         const QString& pastaPrograma)
{
    db::ConnectionSettings s;
    s.usuario = cfg.usuario;
    s.senha = senhaClara;
    if (!cfg.esperaBloqueio.isEmpty()) {
        bool ok = false;
        const int segundos = cfg.esperaBloqueio.toInt(&ok);
        if (!ok || segundos < 1 || segundos > 600)
            throw FalhaInicio(-1, QStringLiteral("Espera de bloqueio inválida em %1: %2 (ESPERA BLOQUEIO: de 1 a 600 segundos).")
                                      .arg(kArquivoConfiguracao, cfg.esperaBloqueio));
        s.esperaBloqueioMs = segundos * 1000;
    }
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
    // "SERV ROZ" may carry the port: "host:port", or "[address]:port" for an IPv6 address. A name with
    // more than one ":" and no brackets is an IPv6 address without a port. "PORTA" wins when both
    // are given; both are held to the same range.
    const QString& serv = cfg.servidor;
    if (serv.startsWith(QLatin1Char('['))) {
        const int fecha = serv.indexOf(QLatin1Char(']'));
        if (fecha > 0) {
            s.servidor = serv.mid(1, fecha - 1);
            const QString resto = serv.mid(fecha + 1);
            if (resto.startsWith(QLatin1Char(':')))
                s.porta = portaValida(resto.mid(1));
            else if (!resto.isEmpty())
                throw FalhaInicio(-1, QStringLiteral("Servidor inválido em %1: %2").arg(kArquivoConfiguracao, serv));
        }
    } else if (serv.count(QLatin1Char(':')) == 1) {
        const int doisPontos = serv.indexOf(QLatin1Char(':'));
        s.servidor = serv.left(doisPontos);
        s.porta = portaValida(serv.mid(doisPontos + 1));
    }
    if (!cfg.porta.isEmpty())
        s.porta = portaValida(cfg.porta);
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
    seguranca::defineChaveCredenciais(chaveCredenciaisDaConfiguracao(cfg));
    S.ServidorBD = cfg.servidor;
    S.UsuarioBD = cfg.usuario;
    S.SenhaBD = senha;
    S.NomeBanco = kNomeBanco;
    impressao::definePorta(QStringLiteral("Lpt1"), impressao::interpretaDestinoPorta(cfg.portaLpt1, pastaPrograma));
    pdf::definePastaPdf(cfg.pastaPdf, pastaPrograma);
    arquivos::defineMapaPastas(arquivos::interpretaMapaPastas(cfg.mapaPastas));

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
