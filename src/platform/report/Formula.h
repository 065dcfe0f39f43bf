#pragma once

#include "platform/db/DbError.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace qv::report {

// A failure of the report engine: a formula that does not parse, a field or formula the report does not
// declare, a missing or broken definition file. Carries a number like every failure the program shows.
class ErroRelatorio : public db::DbError {
public:
    ErroRelatorio(int numero, const QString& descricao) : db::DbError(numero, descricao) {}
};

// Numbers of the engine's failures.
inline constexpr int kErroFormula = 20515;       // a formula text that is not valid
inline constexpr int kErroCampo = 20516;         // a field, formula or procedure the report does not declare
inline constexpr int kErroDefinicao = 20504;     // a definition file missing or not valid
inline constexpr int kErroSaida = 20520;         // a file or printer that cannot be written

// The user stopped a long run.
class Cancelado : public std::exception {
public:
    const char* what() const noexcept override { return "cancelado"; }
};

// Kinds of value that fields, formulas and expressions have.
enum class Tipo { Desconhecido, Texto, Numero, Data, DataHora, Logico };

QString nomeDoTipo(Tipo t);
// "texto", "numero", "data", "datahora" (as the definition files write them); Desconhecido otherwise.
Tipo tipoDoNome(const QString& nome);

// One node of a parsed formula.
struct No {
    enum class Tipo {
        Numero,    // texto: the literal as written; valor: qlonglong or double
        Texto,     // valor: the text
        Logico,    // valor: bool (True / False)
        Campo,     // alias, coluna: {Alias.Column}
        Formula,   // nome: {@Name}
        Parametro, // nome: {?Name}, a parameter field whose typed value the run gives
        Funcao,    // nome (upper case), filhos: arguments
        Lista,     // filhos: the items of [ ... ]
        Binario,   // op: = <> < <= > >= IN + - * /, filhos: left and right;
                   // op OR / AND: a whole chain "a OR b OR c", filhos: its two or more operands
        Unario,    // op: NOT or -, filhos: the operand
    };
    Tipo tipo;
    QString texto;
    QVariant valor;
    QString alias, coluna, nome, op;
    std::vector<std::unique_ptr<No>> filhos;
    int posicao = 0;  // 1-based character position in the formula text, for messages
    int altura = 1;   // levels of the tree below and including this node
};

// Limits of a formula, so that no formula text (a definition file is outside input) can exhaust the
// program's stack: parentheses, NOT, signs, function calls and lists inside one another, and levels
// of the parsed tree (a chain of + or * deepens it; an AND/OR chain does not).
inline constexpr int kAninhamentoMaximo = 64;
inline constexpr int kAlturaMaxima = 256;

using PNo = std::unique_ptr<No>;

// Parses a formula written in the report formula language: fields {Alias.Column}, formula fields
// {@Name}, parameter fields {?Name}, texts in apostrophes or quotes (the quote doubled inside), numbers,
// = <> < <= > >=, + - * /, AND OR NOT (any letter case), IN [ ... ] and IN {?Name} (a parameter whose
// value is a list), functions with arguments in parentheses, CurrentDate and
// CurrentDateTime, True and False. Blanks between tokens may be missing or doubled. Throws ErroRelatorio
// (kErroFormula) with the position and the cause, also for a formula nested or deep beyond the limits
// above. An empty or blank text gives nullptr.
PNo analisaFormula(const QString& texto);

// "Name = expression", as the report forms set numbered formulas ("Empresa = 'X'", "NDIAS=0",
// "DTINICIAL=Date(2025,05,07)"). Throws ErroRelatorio.
struct Atribuicao {
    QString nome;
    PNo valor;
};
Atribuicao analisaAtribuicao(const QString& texto);

// A sort field as the forms give it: "+{Alias.Column}" ascending, "-{Alias.Column}" descending (a field
// without a sign ascends); {@Name} also. Throws ErroRelatorio.
struct CampoOrdenacao {
    PNo campo;
    bool descendente = false;
};
CampoOrdenacao analisaCampoOrdenacao(const QString& texto);

// A text written as a formula text literal: between apostrophes, every apostrophe inside doubled, so
// that no text (a company name, a depot name typed by someone) can end the literal or change the formula.
QString textoFormula(const QString& texto);

}  // namespace qv::report
