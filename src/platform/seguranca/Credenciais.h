#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv::seguranca {

// Credentials the program keeps in the database to call outside services in a user's place (a
// shipping line's web-service password and token): stored encrypted with a key that every workstation
// of the installation holds in its configuration file and the database never sees. The stored form is
// the marker, then base64 of a random nonce and the text encrypted with libsodium's secretbox.
inline constexpr const char* kMarcadorCredencial = "QVC1:";

// Size of a key in bytes (crypto_secretbox_KEYBYTES).
int tamanhoChave();
// A new random key, as its configuration text (base64).
QString novaChave();
// The key of a configuration text (base64 of exactly tamanhoChave() bytes); nullopt for anything else.
std::optional<QByteArray> chaveDoTexto(const QString& texto);

// Whether a stored value is in the encrypted form.
bool cifrada(const QString& valor);
// The stored form of a secret. Throws std::runtime_error when the key is not a key.
QString cifraCredencial(const QString& texto, const QByteArray& chave);
// The secret of a stored value: nullopt when it was encrypted with another key or is damaged. A value
// without the marker (written before the credentials were encrypted) is the secret itself.
std::optional<QString> decifraCredencial(const QString& valor, const QByteArray& chave);

// The key of this installation, read from the configuration file at start-up; empty when the file has
// none (a secret can then not be stored).
const QByteArray& chaveCredenciais();
void defineChaveCredenciais(const QByteArray& chave);

}  // namespace qv::seguranca
