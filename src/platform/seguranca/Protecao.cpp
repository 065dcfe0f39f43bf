/*
 * Encrypts a secret with a key computed from the machine's identity; the key is not stored, and
 * both directions derive it again through chave. The output is the marker, then base64 of nonce,
 * tag and ciphertext. A change to the derivation or to the machine's identity leaves values
 * written earlier unreadable.
 */
#include "platform/seguranca/Protecao.h"

#include "platform/seguranca/Sodium.h"

#include <QFile>

#include <sodium.h>

#include <stdexcept>

namespace qv::seguranca {

namespace {

// Derives the key with BLAKE2b: the identity is the message and the context string the hash key,
// which separates this use from other hashes of the same identity. The - 1 leaves out the
// terminating NUL; the 19 bytes left lie within the 16 to 64 that crypto_generichash accepts.
QByteArray chave(const QByteArray& identidade)
{
    static const char kContexto[] = "Quorvel/PASS ROZ/v1";
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(k.data()), k.size(),
                       reinterpret_cast<const unsigned char*>(identidade.constData()), identidade.size(),
                       reinterpret_cast<const unsigned char*>(kContexto), sizeof kContexto - 1);
    return k;
}

}  // namespace

bool protegido(const QString& valor)
{
    return valor.startsWith(QLatin1String(kMarcador));
}

QByteArray identidadeDaMaquina()
{
    for (const char* caminho : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(caminho));
        if (f.open(QIODevice::ReadOnly)) {
            // The trim drops a final newline, which would otherwise count as identity and change
            // the key. An empty file falls through to the next path.
            const QByteArray id = f.readAll().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QString protege(const QString& texto, const QByteArray& identidade)
{
    iniciaSodium();
    if (identidade.isEmpty())
        throw std::runtime_error("esta máquina não tem identidade (/etc/machine-id)");
    const QByteArray k = chave(identidade);
    const QByteArray claro = texto.toUtf8();
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(claro.constData()), claro.size(), nonce,
                          reinterpret_cast<const unsigned char*>(k.constData()));
    return QString::fromLatin1(kMarcador) + QString::fromLatin1(saida.toBase64());
}

std::optional<QString> desprotege(const QString& valor, const QByteArray& identidade)
{
    iniciaSodium();
    // Unlike decifraCredencial, a value without the marker gives nullopt, not the value itself;
    // protegido tells plain text from a damaged value.
    if (!protegido(valor) || identidade.isEmpty())
        return std::nullopt;
    const QByteArray bruto = QByteArray::fromBase64(valor.mid(int(qstrlen(kMarcador))).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype cab = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // fromBase64 gives an empty array on malformed input, so this check catches that as well as a
    // short value.
    if (bruto.size() < cab)
        return std::nullopt;
    const QByteArray k = chave(identidade);
    QByteArray claro(bruto.size() - cab, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(bruto.constData());
    // The tag is verified before anything is decrypted, so a wrong key ends in nullopt, not in
    // garbled text.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, bruto.size() - crypto_secretbox_NONCEBYTES,
                                   nonce, reinterpret_cast<const unsigned char*>(k.constData())) != 0)
        return std::nullopt;
    const QString texto = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), claro.size());
    return texto;
}

}  // namespace qv::seguranca
