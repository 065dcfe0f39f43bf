#pragma once

#include <QString>

#include <optional>

namespace qv {

// Stored passwords of the users (USUARIOS.USUA_SENHA).
//
// A password text is what the user typed without the blanks at both ends and with its letters in
// upper case, so that letter case and surrounding blanks never matter. A stored value is either the
// Argon2id hash in the PHC string form ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"), which is the
// only form written, or the older form found in values stored before the hash existed, accepted until
// the user's next password change.

// The password text of what was typed: blanks at both ends removed, letters in upper case.
QString normalizaSenha(const QString& digitada);

// The hashed form of a password: Argon2id with a fresh 16-byte salt from the system's random source,
// 32-byte hash, 2 passes, 64 MiB, one lane, as a PHC string. Two calls with the same password give
// different texts, both accepted by ConfereSenha. Throws std::invalid_argument for an empty password
// text and std::runtime_error when the hash cannot be computed (out of memory).
QString GeraSenhaArmazenada(const QString& senha);

// True when the typed password matches the stored value (not NULL: the caller handles a user without
// a password). The hashed form is verified with the salt and cost it records; the older form matches
// when SenhaFormaAntiga of the typed password text equals it exactly. An empty typed password never
// matches a stored value.
bool ConfereSenha(const QString& digitada, const QString& armazenada);

// The older stored form: the k-th character (from 1) of the result has the code of the k-th character
// of the text plus k, codes taken in the Windows-1252 code page the values were written in. No value
// when a character has no code in that page or its code plus its position exceeds 255.
std::optional<QString> SenhaFormaAntiga(const QString& texto);

// True when a stored value is in the hashed form.
bool senhaNaFormaHash(const QString& armazenada);

}  // namespace qv
