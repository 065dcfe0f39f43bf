/*
 * Encrypts and decrypts stored credentials with libsodium's secretbox and holds the installation's
 * key for the life of the process. The held key starts empty and is set through
 * defineChaveCredenciais; encryption and decryption take theirs as an argument and do not read it.
 * The two share one layout (marker, then base64 of nonce, tag and ciphertext), so they must change
 * together.
 */
#include "platform/seguranca/Credenciais.h"

#include "platform/seguranca/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace qv::seguranca {

namespace {

QByteArray& chaveInstalacao()
{
    static QByteArray k;
    return k;
}

}  // namespace

int tamanhoChave()
{
    return int(crypto_secretbox_KEYBYTES);
}

QString novaChave()
{
    iniciaSodium();
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(k.data()));
    const QString texto = QString::fromLatin1(k.toBase64());
    // Wipes the raw key once its text exists; a plain memset could be optimised away here.
    sodium_memzero(k.data(), k.size());
    return texto;
}

std::optional<QByteArray> chaveDoTexto(const QString& texto)
{
    const auto r = QByteArray::fromBase64Encoding(texto.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // 32 key bytes are 44 base64 characters. The exact size matters because secretbox reads
    // KEYBYTES from a bare pointer.
    if (!r || r.decoded.size() != qsizetype(crypto_secretbox_KEYBYTES))
        return std::nullopt;
    return r.decoded;
}

bool cifrada(const QString& valor)
{
    return valor.startsWith(QLatin1String(kMarcadorCredencial));
}

QString cifraCredencial(const QString& texto, const QByteArray& chave)
{
    iniciaSodium();
    if (chave.size() != qsizetype(crypto_secretbox_KEYBYTES))
        throw std::runtime_error("chave das credenciais inválida");
    const QByteArray claro = texto.toUtf8();
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    // A new nonce per call makes the same text encrypt differently each time; repeating one under
    // the same key would break secretbox's secrecy. It travels in front because decryption needs
    // it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(claro.constData()),
                          claro.size(), nonce, reinterpret_cast<const unsigned char*>(chave.constData()));
    return QString::fromLatin1(kMarcadorCredencial) + QString::fromLatin1(saida.toBase64());
}

std::optional<QString> decifraCredencial(const QString& valor, const QByteArray& chave)
{
    // An unmarked value goes back before the key is looked at, so it is readable even with an
    // empty key.
    if (!cifrada(valor))
        return valor;
    iniciaSodium();
    if (chave.size() != qsizetype(crypto_secretbox_KEYBYTES))
        return std::nullopt;
    const auto r = QByteArray::fromBase64Encoding(valor.mid(int(qstrlen(kMarcadorCredencial))).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype cab = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Nonce and tag take 24 + 16 = 40 bytes, the size of an encrypted empty text; anything shorter
    // would give claro a negative size.
    if (!r || r.decoded.size() < cab)
        return std::nullopt;
    const QByteArray& bruto = r.decoded;
    QByteArray claro(bruto.size() - cab, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(bruto.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   bruto.size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(chave.constData())) != 0)
        return std::nullopt;
    const QString texto = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), claro.size());
    return texto;
}

// Returns a reference to the held key, so a caller that keeps it sees the next
// defineChaveCredenciais.
const QByteArray& chaveCredenciais()
{
    return chaveInstalacao();
}

void defineChaveCredenciais(const QByteArray& chave)
{
    QByteArray& k = chaveInstalacao();
    if (!k.isEmpty())
        sodium_memzero(k.data(), k.size());
    k = chave;
}

}  // namespace qv::seguranca
