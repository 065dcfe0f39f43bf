#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv::seguranca {

// Protected form of a secret kept in a text file: the marker, then base64 of nonce and ciphertext,
// encrypted with a key derived from this machine's identity, so that the file opens only here.
inline constexpr const char* kMarcador = "QVP1:";

bool protegido(const QString& valor);

// The machine's identity (/etc/machine-id, or D-Bus's copy); empty when the machine has none.
QByteArray identidadeDaMaquina();

// Encrypts with a key bound to the given machine identity. Throws std::runtime_error on failure.
QString protege(const QString& texto, const QByteArray& identidade = identidadeDaMaquina());
// Decrypts a protected value; nullopt when it was protected on another machine or is damaged.
std::optional<QString> desprotege(const QString& valor, const QByteArray& identidade = identidadeDaMaquina());

}  // namespace qv::seguranca
