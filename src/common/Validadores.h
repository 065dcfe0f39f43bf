#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// ---------------------------------------------------------------------------------------------------
// Container numbers (owner prefix 1-4, serial 5-10, check digit 11)
// ---------------------------------------------------------------------------------------------------

// True when none of the first four characters of the prefix is a digit (letters, blanks and signs pass;
// a shorter or empty prefix passes), or when `numeroCompleto` is a unit registered with the container
// type "TRAFO". The database is read only when `numeroCompleto` is not empty.
bool ValidaPrefixoCntr(const QString& prefixo, const QString& numeroCompleto = {});
// True when every present character among the first seven of the serial part is a digit (an empty or
// shorter all-digit part passes), or when `numeroCompleto` is a "TRAFO" unit.
bool ValidaNumeroCntr(const QString& serie, const QString& numeroCompleto = {});
// ISO 6346 check digit (0 to 9) of the first ten characters; 0 for an empty text; a weighted remainder
// of 10 gives 0. Throws std::invalid_argument for a non-empty text shorter than four characters.
int DigitoCntr(const QString& numero);
// Check digit with the fixed letter values of one owner ("C" 2, "H" 4, "L" 0, "U" 9, any other
// character 0), as text. Throws std::invalid_argument for a text shorter than four characters or a
// character above "Z" among the first four.
QString DigitoCntrTabela(const QString& numero);

// How a screen tests an 11-character container number.
enum class TesteCntr {
    Completo,          // prefix, serial and check digit; owner "HLCU" uses the table digit
    CompletoIso,       // prefix, serial and check digit; ISO 6346 for every owner
    SemSerie,          // prefix and check digit (table digit for "HLCU")
    SoForma,           // prefix and serial
    SoDigito,          // check digit only (table digit for "HLCU")
    SoDigitoIso,       // check digit only, ISO 6346 for every owner
};

// What a container box's normalisation does with apostrophes: most screens remove them; a few search
// boxes keep the text as typed, only trimmed and upper-cased (the instruction browse).
enum class ApostrofosCntr { Tira, Mantem };

// The container box's text as the screens hold it: upper case, trimmed, without apostrophes (or with
// them, `ApostrofosCntr::Mantem`).
QString NormalizaCntr(const QString& texto, ApostrofosCntr apostrofos = ApostrofosCntr::Tira);
// The warning a screen shows for an 11-character number, or an empty text when it passes:
// "Número errado !" for the form, "Digito errado !" for the check digit. `numeroCompleto` is handed to
// the form tests (only the renumbering screen passes it, so that "TRAFO" units pass them).
QString FalhaNumeroCntr(const QString& numero, TesteCntr teste = TesteCntr::Completo,
                        const QString& numeroCompleto = {});
// Every test the number fails, each with its message, in the order they run (prefix, serial, check
// digit): for the screens that tell each failure and go on. Empty when it passes.
QStringList FalhasNumeroCntr(const QString& numero, TesteCntr teste = TesteCntr::Completo, const QString& numeroCompleto = {});

// ---------------------------------------------------------------------------------------------------
// Documents, plates and dates
// ---------------------------------------------------------------------------------------------------

// Company tax number: true when the trimmed text has 14 characters and both check digits match. A
// character that is not a digit counts 0, so an untouched masked box (fourteen "_") passes, as do
// fourteen zeros.
bool ValidaCNPJ(const QString& cnpj);
// The display form "99.999.999/9999-99"; the text is not tested and is written back in its new form.
QString FormataCNPJ(QString& cnpj);
// Personal tax number: 11 characters (not trimmed), not one digit repeated, both check digits right.
// A text with anything but digits is not a CPF.
bool ValidaCPF(const QString& cpf);
// Truck plate: "AAA9999" or the Mercosul "AAA9A99"; an eighth character is allowed and not examined.
bool ValidaPlaca(const QString& placa);
// A real calendar date "DD/MM/YYYY" (a masked date box). On refusal shows "Data invalida !" (stop
// icon, "Importante !") itself and returns false. The time of the movement is not examined.
bool ValidaData(const QString& data, const QString& hora = {});

}  // namespace qv
