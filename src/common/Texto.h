#pragma once

#include <QString>

class QWidget;

namespace qv {

// Spaces removed at both ends, other blanks (tabs, line breaks) kept, as the records trim their texts.
QString aparaEspacos(const QString& texto);
// The text without its apostrophes, nothing else changed (what the records strip from typed text).
QString semApostrofos(QString texto);
// Names and remarks lose their accents and a few typographic signs before they are stored.
QString TiraAcentos(const QString& texto);
// Number of "." in a text (a typed file name must have exactly one).
int ContaPontos(const QString& texto);
// The text centred in a fixed-pitch field: n blanks, n = (width - length) / 2 rounded half to even,
// then the text, cut to its last `largura` characters. Throws std::invalid_argument when the text is
// two or more characters longer than the field (n would be negative).
QString CentralizaTexto(const QString& texto, int largura);
// The text cut into lines of `largura` characters, each ended by CR LF; the last (possibly empty)
// line too. An empty text gives an empty result.
QString QuebraLinhas(const QString& texto, int largura);
// Texts compared by code point (<0, 0, >0), as SQLite's BINARY and PostgreSQL's C collations compare
// them: UTF-16 units order so too but for the surrogates, which come after every unit from U+E000 up.
int comparaPorCodigo(const QString& a, const QString& b);
// Empties the clipboard and puts the text of a line edit or combo box on it.
void CopiaClipboard(QWidget* controle);
// The clipboard's plain text.
QString textoDoClipboard();

}  // namespace qv
