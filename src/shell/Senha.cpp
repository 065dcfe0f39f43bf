/*
 * Turns typed passwords into stored values and checks typed ones against them. Both paths first
 * pass the text through normalizaSenha, so a change there would stop existing stored values from
 * matching. Hashing and verifying go through libsodium, while the older form is recomputed from
 * the typed text and compared, using the Windows-1252 helpers. The prefix of the stored value
 * decides which check runs.
 */
#include "shell/Senha.h"

#include "common/Texto.h"
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace qv {

namespace {

constexpr unsigned long long kPassagens = 2;
constexpr size_t kMemoria = size_t(64) * 1024 * 1024;
const QLatin1String kPrefixoHash("$argon2id$");

void iniciaSodium()
{
    // A repeated call returns 1, not an error, so calling this before every hash is fine.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium não pôde ser iniciada");
}

// Windows-1252 bytes 0x80-0x9F; the five bytes the page leaves undefined map to the control
// characters of the same code, as Windows itself converts them.
constexpr std::array<char16_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<int> codigoCp1252(QChar c)
{
    const char16_t u = c.unicode();
    // In these ranges the Windows-1252 code equals the Unicode value; the rest needs the table, so
    // the euro sign (0x20AC) gives 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return int(u);
    for (int i = 0; i < int(kCp1252Alto.size()); ++i)
        if (kCp1252Alto[size_t(i)] == u)
            return 0x80 + i;
    return std::nullopt;
}

QChar caractereCp1252(int codigo)
{
    if (codigo >= 0x80 && codigo <= 0x9F)
        return QChar(kCp1252Alto[size_t(codigo - 0x80)]);
    return QChar(char16_t(codigo));
}

}  // namespace

QString normalizaSenha(const QString& digitada)
{
    return aparaEspacos(digitada).toUpper();
}

bool senhaNaFormaHash(const QString& armazenada)
{
    return aparaEspacos(armazenada).startsWith(kPrefixoHash);
}

QString GeraSenhaArmazenada(const QString& senha)
{
    const QString texto = normalizaSenha(senha);
    if (texto.isEmpty())
        throw std::invalid_argument("senha vazia");
    iniciaSodium();
    QByteArray claro = texto.toUtf8();
    char saida[crypto_pwhash_STRBYTES];
    const int r = crypto_pwhash_str_alg(saida, claro.constData(), size_t(claro.size()), kPassagens, kMemoria,
                                        crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is tested, so the UTF-8 copy is also cleared when hashing fails.
    sodium_memzero(claro.data(), size_t(claro.size()));
    if (r != 0)
        throw std::runtime_error("não foi possível calcular a senha (memória insuficiente)");
    return QString::fromLatin1(saida);
}

std::optional<QString> SenhaFormaAntiga(const QString& texto)
{
    QString out;
    out.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const auto codigo = codigoCp1252(texto.at(i));
        if (!codigo)
            return std::nullopt;
        // The position counts from 1: "AB" gives 65 + 1 and 66 + 2, hence "BD".
        const int novo = *codigo + int(i) + 1;
        if (novo > 255)
            return std::nullopt;
        // A sum within 0x80-0x9F goes back through the table: "~" (126) in second place gives 128,
        // the euro sign.
        out += caractereCp1252(novo);
    }
    return out;
}

bool ConfereSenha(const QString& digitada, const QString& armazenada)
{
    const QString texto = normalizaSenha(digitada);
    if (texto.isEmpty())
        return false;
    const QString guardada = aparaEspacos(armazenada);
    if (guardada.startsWith(kPrefixoHash)) {
        iniciaSodium();
        QByteArray claro = texto.toUtf8();
        const QByteArray hash = guardada.toLatin1();
        const bool ok = crypto_pwhash_str_verify(hash.constData(), claro.constData(), size_t(claro.size())) == 0;
        sodium_memzero(claro.data(), size_t(claro.size()));
        return ok;
    }
    const auto antiga = SenhaFormaAntiga(texto);
    // A text with no older form yields no value and so counts as a mismatch.
    return antiga && *antiga == guardada;
}

}  // namespace qv
