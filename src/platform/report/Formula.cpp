/*
 * Turns formula text into a tree of No nodes. Lexico cuts the text into tokens one at a time, and
 * Sintatico, a recursive descent parser holding one token of lookahead, calls down one method for
 * each level of precedence and builds nodes on the way back up. The three analisa functions at the
 * end each create a parser for one text, read an expression and then demand the end of the text.
 * Errors leave through falha as an exception carrying a 1-based position, so a caller gets a whole
 * tree or none. Parsing checks form only: whether a field or function exists is not looked at
 * here.
 */
#include "platform/report/Formula.h"

#include <algorithm>

namespace qv::report {

// Display names for messages. They do not read back through tipoDoNome: "data e hora" and
// "condição" would give Desconhecido there.
QString nomeDoTipo(Tipo t)
{
    // The switch has no default, so a compiler can warn when a new Tipo is added without a name.
    switch (t) {
    case Tipo::Texto: return QStringLiteral("texto");
    case Tipo::Numero: return QStringLiteral("número");
    case Tipo::Data: return QStringLiteral("data");
    case Tipo::DataHora: return QStringLiteral("data e hora");
    case Tipo::Logico: return QStringLiteral("condição");
    case Tipo::Desconhecido: break;
    }
    return QStringLiteral("desconhecido");
}

Tipo tipoDoNome(const QString& nome)
{
    // Blanks around the name and letter case are ignored, so " DataHora " gives Tipo::DataHora.
    const QString n = nome.trimmed().toLower();
    if (n == QLatin1String("texto"))
        return Tipo::Texto;
    // The accented spelling needs QStringLiteral: QLatin1String would read its UTF-8 bytes as
    // separate Latin-1 characters and never match.
    if (n == QLatin1String("numero") || n == QStringLiteral("número"))
        return Tipo::Numero;
    if (n == QLatin1String("data"))
        return Tipo::Data;
    if (n == QLatin1String("datahora"))
        return Tipo::DataHora;
    return Tipo::Desconhecido;
}

// Writes what Lexico::texto reads back: D'Ávila becomes 'D''Ávila'. The inner apostrophes are
// doubled before the outer ones are added; in the other order the delimiters would be doubled too.
QString textoFormula(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {

// Words such as AND, IN or True have no kind of their own; they arrive as Ident and are told apart
// by palavra.
enum class Tk { Fim, Numero, Texto, Campo, Formula, Parametro, Ident, Simbolo };

// Which members are filled depends on tipo: Campo uses alias and coluna, Texto only valor, Numero
// both texto and valor, the others texto. A default token is Fim.
struct Token {
    Tk tipo = Tk::Fim;
    QString texto;   // symbol, identifier, literal text, formula name
    QString alias, coluna;
    QVariant valor;
    int posicao = 0;
};

// The noreturn mark matters to callers: proximo ends on this call without a return, and cases in
// primario rely on it not to fall into the next one. The cause is inserted last, so a percent sign
// in quoted formula text is not taken for a place marker.
[[noreturn]] void falha(int posicao, const QString& causa)
{
    throw ErroRelatorio(kErroFormula, QStringLiteral("Fórmula inválida na posição %1: %2").arg(posicao).arg(causa));
}

// Accented letters count. Inside braces a name may also start with a digit, while a bare
// identifier may not, because proximo sends a leading digit to numero.
bool letraDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Keeps only a reference to the text, so the string must outlive the lexer and stay unchanged.
// Each call to proximo leaves i_ just after the token it returned.
class Lexico {
public:
    explicit Lexico(const QString& t) : t_(t) {}

    Token proximo()
    {
        while (i_ < t_.size() && t_.at(i_).isSpace())
            ++i_;
        Token k;
        k.posicao = int(i_) + 1;
        // At the end the token stays Fim however often it is asked for, with a position one past
        // the last character.
        if (i_ >= t_.size())
            return k;
        const QChar c = t_.at(i_);
        if (c == QLatin1Char('{'))
            return chave(k);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return texto(k, c);
        // A point starts a number only when a digit follows, so .5 is a number and a lone point is
        // an unexpected character.
        if (c.isDigit() || (c == QLatin1Char('.') && i_ + 1 < t_.size() && t_.at(i_ + 1).isDigit()))
            return numero(k);
        if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype ini = i_;
            while (i_ < t_.size() && letraDeNome(t_.at(i_)))
                ++i_;
            k.tipo = Tk::Ident;
            k.texto = t_.mid(ini, i_ - ini);
            return k;
        }
        // Two-character operators are tried first; otherwise <= would come out as < and then =.
        // With a blank between them they do stay two symbols, which the parser rejects.
        static const QString duplos[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        for (const QString& d : duplos) {
            if (t_.mid(i_, 2) == d) {
                i_ += 2;
                k.tipo = Tk::Simbolo;
                k.texto = d;
                return k;
            }
        }
        if (QStringLiteral("=<>+-*/()[],").contains(c)) {
            ++i_;
            k.tipo = Tk::Simbolo;
            k.texto = c;
            return k;
        }
        falha(k.posicao, QStringLiteral("caractere inesperado '%1'").arg(c));
    }

private:
    // Reads up to the first closing brace and decides by the first character inside: @ for a
    // formula, ? for a parameter, anything else for a field. Blanks around each name are dropped,
    // so { Pedido . Total } equals {Pedido.Total}.
    Token chave(Token k)
    {
        const qsizetype fim = t_.indexOf(QLatin1Char('}'), i_);
        if (fim < 0)
            falha(k.posicao, QStringLiteral("falta a chave final '}'"));
        const QString dentro = t_.mid(i_ + 1, fim - i_ - 1).trimmed();
        i_ = fim + 1;
        if (dentro.startsWith(QLatin1Char('@')) || dentro.startsWith(QLatin1Char('?'))) {
            const bool parametro = dentro.startsWith(QLatin1Char('?'));
            const QString nome = dentro.mid(1).trimmed();
            if (nome.isEmpty() || !std::all_of(nome.begin(), nome.end(), letraDeNome))
                falha(k.posicao, parametro ? QStringLiteral("nome de parâmetro inválido {%1}").arg(dentro)
                                           : QStringLiteral("nome de fórmula inválido {%1}").arg(dentro));
            k.tipo = parametro ? Tk::Parametro : Tk::Formula;
            k.texto = nome;
            return k;
        }
        const QStringList partes = dentro.split(QLatin1Char('.'));
        auto valido = [](const QString& p) {
            return !p.isEmpty() && std::all_of(p.begin(), p.end(), letraDeNome);
        };
        // Exactly two parts are needed: {Total} and {A.B.C} both fail, as does a name with a blank
        // inside.
        if (partes.size() != 2 || !valido(partes[0].trimmed()) || !valido(partes[1].trimmed()))
            falha(k.posicao, QStringLiteral("campo inválido {%1}: escreva {Tabela.Coluna}").arg(dentro));
        k.tipo = Tk::Campo;
        k.alias = partes[0].trimmed();
        k.coluna = partes[1].trimmed();
        return k;
    }

    // The closing quote must be the same kind as the opening one; the other kind is ordinary text.
    // Two in a row stand for one: 'D''Água' gives D'Água, while '' alone is an empty text.
    Token texto(Token k, QChar aspas)
    {
        QString v;
        ++i_;
        for (;;) {
            if (i_ >= t_.size())
                falha(k.posicao, QStringLiteral("texto sem a aspa final"));
            const QChar c = t_.at(i_);
            if (c == aspas) {
                if (i_ + 1 < t_.size() && t_.at(i_ + 1) == aspas) {
                    v += c;
                    i_ += 2;
                    continue;
                }
                ++i_;
                break;
            }
            v += c;
            ++i_;
        }
        k.tipo = Tk::Texto;
        k.valor = v;
        return k;
    }

    // Takes no sign: -5 is a Unario node over the number 5, built by the parser.
    Token numero(Token k)
    {
        const qsizetype ini = i_;
        while (i_ < t_.size() && t_.at(i_).isDigit())
            ++i_;
        bool decimal = false;
        if (i_ < t_.size() && t_.at(i_) == QLatin1Char('.')) {
            decimal = true;
            ++i_;
            while (i_ < t_.size() && t_.at(i_).isDigit())
                ++i_;
        }
        k.tipo = Tk::Numero;
        k.texto = t_.mid(ini, i_ - ini);
        bool ok = false;
        if (!decimal) {
            // Whole numbers go through qlonglong first because a double would round long ids.
            // Leading zeros are harmless, base 10 being fixed: 05 gives 5.
            const qlonglong n = k.texto.toLongLong(&ok);
            if (ok)
                k.valor = n;
        }
        if (!ok) {
            const double d = k.texto.toDouble(&ok);
            if (!ok)
                falha(k.posicao, QStringLiteral("número inválido '%1'").arg(k.texto));
            // 5.00 is the whole number 5: ids written with decimals compare as ids.
            if (d == double(qlonglong(d)) && qAbs(d) < 9e15)
                k.valor = qlonglong(d);
            else
                k.valor = d;
        }
        return k;
    }

    const QString& t_;
    qsizetype i_ = 0;
};

// Only Ident tokens match, so a field or a quoted text that happens to read "and" is never taken
// for the operator.
bool palavra(const Token& k, const char* p)
{
    return k.tipo == Tk::Ident && k.texto.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
}

bool simbolo(const Token& k, const char* s)
{
    return k.tipo == Tk::Simbolo && k.texto == QLatin1String(s);
}

// Names a token for error messages in the form the user typed it. Texto is read from valor, since
// its texto stays empty.
QString descreve(const Token& k)
{
    switch (k.tipo) {
    case Tk::Fim: return QStringLiteral("o fim da fórmula");
    case Tk::Numero: return QStringLiteral("o número %1").arg(k.texto);
    case Tk::Texto: return QStringLiteral("o texto '%1'").arg(k.valor.toString());
    case Tk::Campo: return QStringLiteral("o campo {%1.%2}").arg(k.alias, k.coluna);
    case Tk::Formula: return QStringLiteral("a fórmula {@%1}").arg(k.texto);
    case Tk::Parametro: return QStringLiteral("o parâmetro {?%1}").arg(k.texto);
    case Tk::Ident:
    case Tk::Simbolo: return QStringLiteral("'%1'").arg(k.texto);
    }
    return {};
}

// From loosest to tightest the levels are OR, AND, NOT, comparison, + and -, * and /, sign,
// primary. Each method expects atual_ to be the first token of its part and leaves it on the first
// token after. After an exception the object is not meant to go on parsing.
class Sintatico {
public:
    // The first token is read here, so even construction can throw, for instance on an unclosed
    // quote.
    explicit Sintatico(const QString& t) : lex_(t) { avanca(); }

    PNo expressao() { return ou(); }

    // expressao stops quietly at the first token it cannot use. For "1 2" it returns the node 1,
    // and this check reports the leftover 2.
    void exigeFim()
    {
        if (atual_.tipo != Tk::Fim)
            falha(atual_.posicao, QStringLiteral("%1 inesperado; falta um operador?").arg(descreve(atual_)));
    }

    const Token& atual() const { return atual_; }
    void avanca() { atual_ = lex_.proximo(); }

    void exige(const char* s)
    {
        if (!simbolo(atual_, s))
            falha(atual_.posicao, QStringLiteral("esperado '%1' e encontrado %2").arg(QLatin1String(s), descreve(atual_)));
        avanca();
    }

private:
    // The node starts with height 1, right for a leaf. A node that gets children must pass through
    // completo, or its height and the limit check are missed.
    static PNo novo(No::Tipo t, int pos)
    {
        auto n = std::make_unique<No>();
        n->tipo = t;
        n->posicao = pos;
        return n;
    }

    // A node whose children are all in place: its height, checked against the limit.
    static PNo completo(PNo n)
    {
        // Each child already carries its own height, so one look at the direct children is enough
        // and no walk down the tree is needed.
        int altura = 0;
        for (const PNo& f : n->filhos)
            altura = std::max(altura, f->altura);
        n->altura = altura + 1;
        if (n->altura > kAlturaMaxima)
            falha(n->posicao, QStringLiteral("a fórmula é longa ou aninhada demais (mais de %1 níveis)").arg(kAlturaMaxima));
        return n;
    }

    static PNo binario(const QString& op, PNo a, PNo b, int pos)
    {
        PNo n = novo(No::Tipo::Binario, pos);
        n->op = op;
        n->filhos.push_back(std::move(a));
        n->filhos.push_back(std::move(b));
        return completo(std::move(n));
    }

    // One more level of parentheses, NOT, sign, function call or list while it lives.
    class Nivel {
    public:
        Nivel(Sintatico& s, int posicao) : s_(s)
        {
            // The 64th level is accepted and the 65th fails. The guard is taken before the
            // recursive call, so the depth is stopped on the way down, whereas completo only sees
            // nodes once they are built.
            if (++s_.aninhamento_ > kAninhamentoMaximo)
                falha(posicao, QStringLiteral("a fórmula é aninhada demais (mais de %1 níveis de parênteses, NOT ou funções)")
                                   .arg(kAninhamentoMaximo));
        }
        ~Nivel() { --s_.aninhamento_; }
        Nivel(const Nivel&) = delete;
        Nivel& operator=(const Nivel&) = delete;

    private:
        Sintatico& s_;
    };

    // "a OR b OR c" (and the same for AND) is one node with every operand as a child, so a long chain
    // neither deepens the tree nor the SQL.
    template <class Operando>
    PNo cadeia(const char* palavraOp, const QString& op, Operando operando)
    {
        PNo a = operando();
        // A single operand is returned as it is, so the levels a formula does not use add no node
        // and no height.
        if (!palavra(atual_, palavraOp))
            return a;
        PNo n = novo(No::Tipo::Binario, atual_.posicao);
        n->op = op;
        n->filhos.push_back(std::move(a));
        // Each round skips the operator and reads one more operand. Three leaves joined by OR give
        // one node of height 2.
        while (palavra(atual_, palavraOp)) {
            avanca();
            n->filhos.push_back(operando());
        }
        return completo(std::move(n));
    }

    PNo ou()
    {
        return cadeia("or", QStringLiteral("OR"), [this] { return e(); });
    }

    PNo e()
    {
        return cadeia("and", QStringLiteral("AND"), [this] { return nao(); });
    }

    // NOT sits above comparison, so NOT a = b means NOT (a = b). The right side of a comparison
    // cannot start with NOT; it needs parentheses.
    PNo nao()
    {
        if (palavra(atual_, "not")) {
            const int pos = atual_.posicao;
            Nivel nivel(*this, pos);
            avanca();
            PNo n = novo(No::Tipo::Unario, pos);
            n->op = QStringLiteral("NOT");
            n->filhos.push_back(nao());
            return completo(std::move(n));
        }
        return comparacao();
    }

    // Takes at most one comparison. In a = b = c the second = is left over and is reported by
    // whoever expected the end or a closing bracket.
    PNo comparacao()
    {
        PNo a = soma();
        static const char* ops[] = {"=", "<>", "<=", ">=", "<", ">"};
        for (const char* op : ops) {
            if (simbolo(atual_, op)) {
                const int pos = atual_.posicao;
                avanca();
                return binario(QString::fromLatin1(op), std::move(a), soma(), pos);
            }
        }
        if (palavra(atual_, "in")) {
            const int pos = atual_.posicao;
            avanca();
            if (!simbolo(atual_, "[") && atual_.tipo != Tk::Parametro)
                falha(atual_.posicao, QStringLiteral("esperada a lista '[' ou um parâmetro {?Nome} depois de IN"));
            // primario reads just the list or the parameter, so a following AND is left for the
            // level above.
            return binario(QStringLiteral("IN"), std::move(a), primario(), pos);
        }
        return a;
    }

    // The loop makes the tree lean left: 10 - 4 - 3 becomes (10 - 4) - 3. Each operator adds a
    // level, so a chain of simple operands may hold 255 of them before the height passes 256.
    PNo soma()
    {
        PNo a = produto();
        while (simbolo(atual_, "+") || simbolo(atual_, "-")) {
            // The operator and its position are copied because avanca overwrites atual_.
            const QString op = atual_.texto;
            const int pos = atual_.posicao;
            avanca();
            a = binario(op, std::move(a), produto(), pos);
        }
        return a;
    }

    PNo produto()
    {
        PNo a = unario();
        while (simbolo(atual_, "*") || simbolo(atual_, "/")) {
            const QString op = atual_.texto;
            const int pos = atual_.posicao;
            avanca();
            a = binario(op, std::move(a), unario(), pos);
        }
        return a;
    }

    // A sign binds tighter than * and /, so -2 * 3 is (-2) * 3. Minus makes a node; plus is
    // checked for nesting and then dropped.
    PNo unario()
    {
        if (simbolo(atual_, "-")) {
            const int pos = atual_.posicao;
            Nivel nivel(*this, pos);
            avanca();
            PNo n = novo(No::Tipo::Unario, pos);
            n->op = QStringLiteral("-");
            n->filhos.push_back(unario());
            return completo(std::move(n));
        }
        if (simbolo(atual_, "+")) {
            Nivel nivel(*this, atual_.posicao);
            avanca();
            return unario();
        }
        return primario();
    }

    PNo primario()
    {
        // A copy, not a reference: the cases below still read k after avanca has replaced atual_.
        const Token k = atual_;
        switch (k.tipo) {
        case Tk::Fim:
            falha(k.posicao, QStringLiteral("a fórmula termina antes do fim da expressão"));
        case Tk::Numero: {
            avanca();
            PNo n = novo(No::Tipo::Numero, k.posicao);
            n->texto = k.texto;
            n->valor = k.valor;
            return n;
        }
        case Tk::Texto: {
            avanca();
            PNo n = novo(No::Tipo::Texto, k.posicao);
            n->valor = k.valor;
            return n;
        }
        case Tk::Campo: {
            avanca();
            PNo n = novo(No::Tipo::Campo, k.posicao);
            n->alias = k.alias;
            n->coluna = k.coluna;
            return n;
        }
        case Tk::Formula:
        case Tk::Parametro: {
            avanca();
            PNo n = novo(k.tipo == Tk::Formula ? No::Tipo::Formula : No::Tipo::Parametro, k.posicao);
            n->nome = k.texto;
            return n;
        }
        case Tk::Simbolo:
            if (k.texto == QLatin1String("(")) {
                // Parentheses leave no node, they only decide the grouping. (a OR b) OR c
                // therefore keeps an inner OR node under the outer one.
                Nivel nivel(*this, k.posicao);
                avanca();
                PNo n = expressao();
                exige(")");
                return n;
            }
            if (k.texto == QLatin1String("[")) {
                Nivel nivel(*this, k.posicao);
                avanca();
                PNo n = novo(No::Tipo::Lista, k.posicao);
                // An empty list is accepted. A trailing comma is not: after it expressao meets the
                // closing bracket and fails.
                if (!simbolo(atual_, "]")) {
                    for (;;) {
                        n->filhos.push_back(expressao());
                        if (simbolo(atual_, ","))
                            avanca();
                        else
                            break;
                    }
                }
                exige("]");
                return completo(std::move(n));
            }
            falha(k.posicao, QStringLiteral("%1 inesperado").arg(descreve(k)));
        case Tk::Ident:
            break;
        }
        // Identifier: a constant, a function without arguments, or a function call.
        avanca();
        if (palavra(k, "true") || palavra(k, "false")) {
            PNo n = novo(No::Tipo::Logico, k.posicao);
            n->valor = palavra(k, "true");
            return n;
        }
        // Reached when an operator word stands where a value should be, as in "a = not b". Without
        // this check the word would become a function name.
        static const char* reservadas[] = {"and", "or", "not", "in"};
        for (const char* r : reservadas)
            if (palavra(k, r))
                falha(k.posicao, QStringLiteral("%1 fora de lugar").arg(k.texto.toUpper()));
        PNo n = novo(No::Tipo::Funcao, k.posicao);
        // Upper case gives later stages one spelling to compare. CurrentDate and CurrentDate()
        // produce the same node, with no children.
        n->nome = k.texto.toUpper();
        if (simbolo(atual_, "(")) {
            Nivel nivel(*this, atual_.posicao);
            avanca();
            if (!simbolo(atual_, ")")) {
                for (;;) {
                    n->filhos.push_back(expressao());
                    if (simbolo(atual_, ","))
                        avanca();
                    else
                        break;
                }
            }
            exige(")");
        }
        return completo(std::move(n));
    }

    Lexico lex_;
    Token atual_;
    int aninhamento_ = 0;
};

}  // namespace

// A blank text has to be caught before the parser, which treats a missing expression as an error.
// Past that check the result is never null.
PNo analisaFormula(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return nullptr;
    Sintatico s(texto);
    PNo n = s.expressao();
    s.exigeFim();
    return n;
}

Atribuicao analisaAtribuicao(const QString& texto)
{
    Sintatico s(texto);
    // Copied before avanca moves on. For "NDIAS=0" the token is NDIAS, then = is required, and the
    // rest is parsed as the value 0. The name keeps the letter case it was typed in.
    const Token nome = s.atual();
    if (nome.tipo != Tk::Ident)
        falha(nome.posicao, QStringLiteral("esperado o nome da fórmula antes de '='"));
    s.avanca();
    s.exige("=");
    Atribuicao a;
    a.nome = nome.texto;
    a.valor = s.expressao();
    s.exigeFim();
    return a;
}

CampoOrdenacao analisaCampoOrdenacao(const QString& texto)
{
    QString t = texto.trimmed();
    CampoOrdenacao c;
    // The sign is the sort direction and must come off first; left in, -{A.B} would parse as a
    // Unario node and be refused below.
    if (t.startsWith(QLatin1Char('-'))) {
        c.descendente = true;
        t = t.mid(1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t = t.mid(1);
    }
    // The parser refers to t, so t must not change from here on.
    Sintatico s(t);
    c.campo = s.expressao();
    s.exigeFim();
    // The whole expression has to be one field or formula; {A.B} + 1 parses but is refused here.
    if (c.campo->tipo != No::Tipo::Campo && c.campo->tipo != No::Tipo::Formula)
        falha(1, QStringLiteral("o campo de ordenação deve ser um campo {Tabela.Coluna} ou {@Fórmula}"));
    return c;
}

}  // namespace qv::report
