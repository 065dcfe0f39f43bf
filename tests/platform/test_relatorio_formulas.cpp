// Selection formulas of the report engine: what they select, what they refuse, and that every formula
// the report forms build translates into SQL that runs on both engines.

#include "platform/report/Execucao.h"
#include "support/BancoDeTeste.h"
#include "support/Relatorios.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <limits>

using namespace qv;
using namespace qv::test;
using report::Definicao;
using report::ErroRelatorio;
using report::Execucao;
using report::Pedido;

namespace {

// Every column of TV is open to the formulas, with the kinds of QUANDO, DIA and QTD stated
// outright. Ciclo refers to itself on purpose: the definition still loads, and the error comes
// only when a selection uses {@Ciclo}. The order by {TV.ID} is what lets the tests compare whole
// lists of ids in ascending order.
const char* kDefinicaoTV = R"j({
  "titulo": "Teste",
  "fonte": {"tabela": "TV"},
  "campos": {"TV": {"*": true, "QUANDO": "datahora", "DIA": "data", "QTD": "numero"}},
  "formulas": {"Minimo": "numero", "Deposito": "texto"},
  "calculados": {"Calc": "{TV.QTD} + 1", "Ciclo": "{@Ciclo} + 1"},
  "colunas": [{"titulo": "Id", "valor": "{TV.ID}"}],
  "ordem": ["{TV.ID}"]
})j";

// Fixture of the TEST_P cases below, each run once per database engine. SetUp fills the small
// table TV and reads its definition; the ids helpers then take a selection through the whole path,
// from text to SQL to rows, and hand back what it picked. Errors pass through them untouched,
// which the refusal tests depend on.
class FormulasRelatorio : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip in the base class only leaves the base SetUp, so it has to be looked at again
        // here; without this return the lines below would go on to use the database of a skipped
        // test.
        if (IsSkipped())
            return;
        // TAM is a text column holding digits, QTD a number with decimals, QUANDO a moment and DIA
        // a plain day, so that comparisons between unlike kinds can be tried on real columns.
        db().execRaw(QStringLiteral("CREATE TABLE TV (ID INTEGER, NOME VARCHAR(20), QTD NUMERIC(10,2), TAM VARCHAR(5), "
                               "QUANDO TIMESTAMP, DIA DATE, TIPO CHAR(1))"));
        // The expected ids all follow from these rows. Rows 1 and 2 share a day in QUANDO, at its
        // first and its last second, to test both ends of a whole-day comparison; row 3 is at
        // midday and row 4 at midnight. Nulls are spread out: QTD in row 2, TAM, DIA and TIPO in
        // row 4, QUANDO in row 5. Changing a value here changes lists in many tests.
        const QVariantList linhas[] = {
            {1, QStringLiteral("ANA"), 10, QStringLiteral("20"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QDate(2024, 3, 5), QStringLiteral("R")},
            {2, QStringLiteral("BIA"), QVariant(), QStringLiteral("40"), QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)), QDate(2024, 3, 6), QStringLiteral("S")},
            {3, QStringLiteral("D'AVILA"), 30, QStringLiteral("20"), QDateTime(QDate(2024, 3, 6), QTime(12, 30)), QDate(2024, 3, 7), QStringLiteral("R")},
            {4, QStringLiteral("EVA"), 40, QVariant(), QDateTime(QDate(2024, 3, 7), QTime(0, 0)), QVariant(), QVariant()},
            {5, QStringLiteral("ivo"), 50, QStringLiteral("40"), QVariant(), QDate(2024, 2, 29), QStringLiteral("S")},
        };
        for (const QVariantList& l : linhas)
            executa(QStringLiteral("INSERT INTO TV (ID, NOME, QTD, TAM, QUANDO, DIA, TIPO) VALUES (?, ?, ?, ?, ?, ?, ?)"), l);
        def = report::leDefinicao(kDefinicaoTV, QStringLiteral("TesteTV"));
    }

    // Ids selected by a formula.
    QList<int> ids(const QString& selecao, const QStringList& formulas = {})
    {
        // The list holds numbered formula texts such as "Minimo = 30", which give values to the
        // {@...} names the definition declares. Leaving it empty leaves them unset.
        Pedido p;
        p.selecao = selecao;
        p.formulas = formulas;
        return ids(p);
    }

    // Prepares the request, walks the report into a collector and reads the first column of each
    // line, which the definition makes {TV.ID}. The ids come in the order of the report, so a
    // comparison checks order as well as membership.
    QList<int> ids(const Pedido& p)
    {
        auto e = Execucao::prepara(def, p, db());
        ColetaRelatorio c;
        report::percorre(*e, c);
        QList<int> r;
        for (const QVariantList& l : c.linhas)
            r.append(l.at(0).toInt());
        return r;
    }

    // Read anew by SetUp for each test, since the test framework builds a fresh fixture object
    // every time; a test may therefore replace it without touching the next one.
    Definicao def;
};

// One selection formula and the ids it must pick, listed in the ascending order in which the
// report returns them.
struct Caso {
    const char* formula;
    QList<int> esperado;
};

// Runs each formula against the rows of TV. A comparison with a null column is not true, so a row
// with a null drops out even of a "different from" test: {TV.QUANDO} <> Date(2024,3,6) gives 1, 2
// and 4, without row 5, which has no date.
TEST_P(FormulasRelatorio, SelectsTheRowsTheFormulaDescribes)
{
    // For a bare day, <= reaches to the end of that day and > starts after it. So "<=
    // Date(2024,3,6)" keeps row 3 at 12:30, and "> Date(2024,3,5)" leaves out row 2 at 23:59:59.
    // Precedence shows in "R OR S AND id > 4": rows 1 and 3 enter by R alone, row 5 by S and its
    // id, while row 2 is S but not above 4. In the arithmetic case row 1 passes by 10 * 2 - 10 =
    // 10 and row 4 by 40 / 4 = 10.
    const Caso casos[] = {
        {"", {1, 2, 3, 4, 5}},
        {"   ", {1, 2, 3, 4, 5}},
        {"1=1", {1, 2, 3, 4, 5}},
        {"True", {1, 2, 3, 4, 5}},
        {"False", {}},
        // A day given for a date-and-time column stands for the whole day.
        {"{TV.QUANDO} >= Date(2024,3,5) AND {TV.QUANDO} <= Date(2024,3,5)", {1, 2}},
        {"{TV.QUANDO} <= Date(2024,3,6)", {1, 2, 3}},
        {"{TV.QUANDO} < Date(2024,3,6)", {1, 2}},
        {"{TV.QUANDO} > Date(2024,3,5)", {3, 4}},
        {"{TV.QUANDO} = Date(2024,3,6)", {3}},
        {"{TV.QUANDO} <> Date(2024,3,6)", {1, 2, 4}},
        {"Date(2024,3,6) >= {TV.QUANDO}", {1, 2, 3}},
        {"{tv.quando} in [Date(2024,3,5), Date(2024,3,7)]", {1, 2, 4}},
        {"{TV.QUANDO}>= DateTime(2024,3,5, 12, 0, 0) and {TV.QUANDO}<= DateTime(2024,3,6, 12, 30, 0)", {2, 3}},
        {"{TV.DIA} <= Date(2024,3,6)", {1, 2, 5}},
        {"{TV.ID} in [1,3,5]", {1, 3, 5}},
        {"{TV.ID} in []", {}},
        {"{TV.NOME} in ['ANA','EVA']", {1, 4}},
        {"{TV.NOME} = 'D''AVILA'", {3}},
        {"{TV.NOME} = \"D'AVILA\"", {3}},
        {"IsNull({TV.QTD})", {2}},
        {"not IsNull ({TV.QTD}) ", {1, 3, 4, 5}},
        {"NOT isnull({TV.TAM})", {1, 2, 3, 5}},
        {"ISNULL ({TV.TIPO}) ", {4}},
        // A number against a text column, a numeric text against a number column.
        {"{TV.TAM} = 20", {1, 3}},
        {"{TV.ID}='3'", {3}},
        {"{TV.ID}=3.00", {3}},
        // AND before OR, NOT before AND, parentheses.
        {"{TV.TIPO}='R' OR {TV.TIPO}='S' AND {TV.ID}>4", {1, 3, 5}},
        {"({TV.TIPO}='R' OR {TV.TIPO}='S') AND {TV.ID}>4", {5}},
        {"not {TV.ID} = 1 and {TV.ID} < 3", {2}},
        {"{tv.id}=1 oR {Tv.Id}=2", {1, 2}},
        {"{TV.ID}=1and {TV.TIPO}='R'", {1}},
        {"  {TV.ID}  >=   4  ", {4, 5}},
        {"(({TV.ID}=1))or({TV.ID}=2)", {1, 2}},
        {"CurrentDate - date( year({TV.QUANDO}),month({TV.QUANDO}),day({TV.QUANDO}) ) >=0", {1, 2, 3, 4}},
        {"{TV.DIA} - Date({TV.QUANDO}) = 1", {2, 3}},
        {"Year({TV.DIA}) = 2024 and Month({TV.DIA}) = 2 and Day({TV.DIA}) = 29", {5}},
        {"Date(Year({TV.DIA}), Month({TV.DIA}), 1) = Date(2024,3,1)", {1, 2, 3}},
        {"{TV.QUANDO} >= Date(2024,3,5) + 1", {3, 4}},
        {"{@Calc} > 35", {4, 5}},
        {"{TV.QTD} * 2 - 10 = 10 OR {TV.QTD} / 4 = 10", {1, 4}},
        {"UpperCase({TV.NOME}) = 'IVO'", {5}},
        {"Trim(' ANA ') = {TV.NOME}", {1}},
        {"IIF({TV.TIPO} = 'R', 1, 0) = 1", {1, 3}},
        {"{TV.NOME} + '/' + ToText({TV.ID}) = 'ANA/1'", {1}},
    };
    for (const Caso& c : casos) {
        // Names the formula in any failure below, as the loop shares one assertion among all
        // cases.
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(ids(QString::fromUtf8(c.formula)), c.esperado);
    }
}

// Checks how a numbered text becomes a value: it is converted to the kind the definition declares
// for that name, not kept in the kind it was written in.
TEST_P(FormulasRelatorio, FormulaValuesAreBoundAndTypedAsDeclared)
{
    // Minimo becomes 30, so QTD values 30, 40 and 50 pass, the limit included. Row 2 has no
    // quantity and fails the comparison.
    EXPECT_EQ(ids(QStringLiteral("{@Minimo} <= {TV.QTD}"), {QStringLiteral("Minimo = 30")}), (QList<int>{3, 4, 5}));
    // The text '40' is accepted because Minimo is declared as a number and the text reads as one.
    // The name matches in any letter case, and the empty entry before it, a number left unused in
    // the list, is passed over.
    EXPECT_EQ(ids(QStringLiteral("{TV.QTD} >= {@Minimo}"), {QString(), QStringLiteral("MINIMO='40'")}), (QList<int>{4, 5}));
    // A formula the form does not set reads as zero / an empty text.
    EXPECT_EQ(ids(QStringLiteral("{TV.QTD} > {@Minimo} and {@Deposito} = ''")), (QList<int>{1, 3, 4, 5}));
    // The text of a depot name with an apostrophe, written as a formula text, stays a text.
    const QString nome = QStringLiteral("A'; DELETE FROM TV; --");
    // textoFormula doubles the apostrophe, so the name stays one quoted text on both routes: as a
    // literal in the selection and as the value of Deposito. The two sides are then equal for
    // every row, which is why all five ids come back.
    EXPECT_EQ(ids(QStringLiteral("{@Deposito} = ") + report::textoFormula(nome), {QString(), QStringLiteral("Deposito=") + report::textoFormula(nome)}),
              (QList<int>{1, 2, 3, 4, 5}));
    // The table still holds its five rows, so the DELETE inside the name stayed plain data.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TV")), 5);
}

// Parameter fields {?Name} take their values as QVariant from the request instead of from formula
// text. Names match in any letter case, a list goes with "in", and a boolean stands as a condition
// by itself.
TEST_P(FormulasRelatorio, ParameterFieldsTakeTypedValues)
{
    struct CasoParametro {
        const char* formula;
        QHash<QString, QVariant> parametros;
        QList<int> esperado;
    };
    const QString injecao = QStringLiteral("x') OR 1=1 --");
    // Whole numbers and doubles may be mixed in one list, so 5.0 matches id 5. A null inside a
    // list adds nothing: {1, 3, null} with "<> 3" leaves just 1. An empty list selects no row. A
    // limit of 30.5 leaves out row 3, whose quantity is 30.
    const CasoParametro casos[] = {
        {"{TV.ID} in {?Ids}", {{QStringLiteral("Ids"), QVariantList{1, qlonglong(3), 5.0}}}, {1, 3, 5}},
        {"{TV.ID} IN {?ids} and {TV.ID} <> 3", {{QStringLiteral("IDS"), QVariantList{1, 3, QVariant()}}}, {1}},
        {"{TV.ID} in {?Ids}", {{QStringLiteral("Ids"), QVariantList{}}}, {}},
        {"{TV.NOME} in {?Nomes}", {{QStringLiteral("Nomes"), QStringList{QStringLiteral("ANA"), QStringLiteral("D'AVILA")}}}, {1, 3}},
        // A day on a date-and-time column stands for the whole day, as a Date(...) does.
        {"{TV.QUANDO} >= {?De} and {TV.QUANDO} <= {?Ate}", {{QStringLiteral("De"), QDate(2024, 3, 5)}, {QStringLiteral("Ate"), QDate(2024, 3, 5)}}, {1, 2}},
        {"{TV.QUANDO} in {?Dias}", {{QStringLiteral("Dias"), QVariantList{QDate(2024, 3, 6), QDate(2024, 3, 7)}}}, {3, 4}},
        {"{TV.QUANDO} >= {?Momento}", {{QStringLiteral("Momento"), QDateTime(QDate(2024, 3, 6), QTime(12, 30))}}, {3, 4}},
        {"{TV.DIA} = {?Dia}", {{QStringLiteral("Dia"), QDate(2024, 3, 6)}}, {2}},
        {"{TV.QTD} >= {?Minimo}", {{QStringLiteral("Minimo"), 30.5}}, {4, 5}},
        {"{TV.NOME} = {?Nome}", {{QStringLiteral("Nome"), QStringLiteral("D'AVILA")}}, {3}},
        {"{TV.NOME} = {?Nome}", {{QStringLiteral("Nome"), injecao}}, {}},
        {"{?Todos} or {TV.ID} = 1", {{QStringLiteral("Todos"), false}}, {1}},
        {"{?Todos} or {TV.ID} = 1", {{QStringLiteral("Todos"), true}}, {1, 2, 3, 4, 5}},
        // A missing value matches nothing, as a null field.
        {"{TV.ID} = {?Id}", {{QStringLiteral("Id"), QVariant()}}, {}},
        {"{TV.DIA} = {?Dia}", {{QStringLiteral("Dia"), QDate()}}, {}},
    };
    for (const CasoParametro& c : casos) {
        SCOPED_TRACE(c.formula);
        Pedido p;
        p.selecao = QString::fromUtf8(c.formula);
        p.parametrosFormula = c.parametros;
        // The rows are checked first; the same request is then prepared a second time below,
        // without being run, only to look at the SQL text it produces.
        EXPECT_EQ(ids(p), c.esperado);
        // Values are bound: none of them is written into the query.
        const auto e = Execucao::prepara(def, p, db());
        EXPECT_FALSE(e->consulta().texto.contains(QStringLiteral("AVILA")));
        EXPECT_FALSE(e->consulta().texto.contains(QStringLiteral("OR 1=1")));
    }

    // Formula values set typed, beside the numbered texts.
    Pedido p;
    // Minimo is given twice, as the text 10 and as the typed value 40. The typed one wins: with 10
    // the selection would also return rows 1 and 3. Both sources name the formula in different
    // letter case and still mean the same one.
    p.selecao = QStringLiteral("{TV.QTD} >= {@Minimo} and {@Deposito} = 'D''AVILA'");
    p.formulas = {QStringLiteral("Minimo = 10")};
    p.valores = {{QStringLiteral("minimo"), 40}, {QStringLiteral("Deposito"), QStringLiteral("D'AVILA")}};
    EXPECT_EQ(ids(p), (QList<int>{4, 5}));
}

// The counterpart of the test above. A parameter that was never supplied is an error, unlike one
// supplied as null, which merely matches nothing.
TEST_P(FormulasRelatorio, ParameterFieldsRefuseWhatTheyCannotTake)
{
    struct ErroParametro {
        const char* formula;
        QHash<QString, QVariant> parametros;
        int numero;
        const char* trecho;
    };
    // The error number tells two situations apart: kErroCampo when the request has no value under
    // that name, kErroFormula when the value or the name cannot be used. Typed values are held to
    // a stricter rule than literals: the formula {TV.ID}='3' is accepted, but a parameter holding
    // the text "3" is refused for the same column.
    const ErroParametro erros[] = {
        {"{TV.ID} = {?Id}", {}, report::kErroCampo, "{?Id} não foi informado"},
        {"{TV.ID} in {?Ids}", {{QStringLiteral("Outro"), QVariantList{1}}}, report::kErroCampo, "{?Ids} não foi informado"},
        // The kind of a typed value is checked against the field, never converted.
        {"{TV.ID} = {?Id}", {{QStringLiteral("Id"), QStringLiteral("3")}}, report::kErroFormula, "{?Id} é texto e não pode ser comparado com número"},
        {"{TV.NOME} = {?Nome}", {{QStringLiteral("Nome"), 20}}, report::kErroFormula, "{?Nome} é número"},
        {"{TV.QUANDO} >= {?De}", {{QStringLiteral("De"), QStringLiteral("05/03/2024")}}, report::kErroFormula, "{?De} é texto"},
        {"{TV.DIA} = {?Dia}", {{QStringLiteral("Dia"), 20240306}}, report::kErroFormula, "{?Dia} é número"},
        {"{TV.ID} in {?Ids}", {{QStringLiteral("Ids"), QVariantList{1, QStringLiteral("2")}}}, report::kErroFormula, "{?Ids} é texto"},
        {"{TV.ID} in {?Ids}", {{QStringLiteral("Ids"), 1}}, report::kErroFormula, "precisa de uma lista"},
        {"{TV.ID} = {?Ids}", {{QStringLiteral("Ids"), QVariantList{1}}}, report::kErroFormula, "é uma lista"},
        {"{TV.ID} = {?Id}", {{QStringLiteral("Id"), QByteArray("1")}}, report::kErroFormula, "não aceita"},
        {"{TV.QTD} > {?Minimo}", {{QStringLiteral("Minimo"), std::numeric_limits<double>::infinity()}}, report::kErroFormula, "não é um número válido"},
        {"{?Id} = 'A'", {{QStringLiteral("Id"), 1}}, report::kErroFormula, "{?Id} é número"},
        {"{?} = 1", {}, report::kErroFormula, "nome de parâmetro inválido"},
    };
    for (const ErroParametro& e : erros) {
        SCOPED_TRACE(e.formula);
        Pedido p;
        p.selecao = QString::fromUtf8(e.formula);
        p.parametrosFormula = e.parametros;
        // A failure is recorded without leaving the loop, so one accepted formula does not hide
        // the remaining cases. An exception of another class is not caught here and fails the
        // test.
        try {
            ids(p);
            ADD_FAILURE() << "a fórmula foi aceita";
        } catch (const ErroRelatorio& x) {
            EXPECT_EQ(x.numero(), e.numero);
            EXPECT_TRUE(x.descricao().contains(QString::fromUtf8(e.trecho))) << x.descricao().toStdString();
        }
    }
}

// A refused formula with the error number and a piece of the message it must give. Only a piece is
// compared, so the rest of the wording may change freely.
struct Erro {
    const char* formula;
    int numero;
    const char* trecho;
};

TEST_P(FormulasRelatorio, MalformedFormulasAndUnknownFieldsFailClearly)
{
    // The cases go through syntax, names and kinds in turn. An undeclared table is refused even
    // when the database has it, since only what the definition declares can be named. A text
    // against a number column is judged by its content: '3' passes elsewhere, 'abc' fails here.
    const Erro erros[] = {
        {"{TV.ID} = ", report::kErroFormula, "termina antes"},
        {"{TV.ID = 1", report::kErroFormula, "falta a chave final"},
        {"{TV.ID} = 'abc", report::kErroFormula, "texto sem a aspa final"},
        {"{TV.ID} in [1,2", report::kErroFormula, "esperado ']'"},
        {"({TV.ID} = 1", report::kErroFormula, "esperado ')'"},
        {"{TV.ID} = 1 AND", report::kErroFormula, "termina antes"},
        {"{TV.ID} == 1", report::kErroFormula, "inesperado"},
        {"{TV.ID} = 1 {TV.ID} = 2", report::kErroFormula, "falta um operador"},
        {"{TV.ID} = 1; DELETE FROM TV", report::kErroFormula, "caractere inesperado ';'"},
        {"{TV.ID} = 1) OR (1=1", report::kErroFormula, "')' inesperado"},
        {"{TV.NOME} = 'ANA' --", report::kErroFormula, "posição"},
        {"{TV.ID;DELETE FROM TV} = 1", report::kErroFormula, "campo inválido"},
        {"{TV} = 1", report::kErroFormula, "campo inválido"},
        {"{TV.NAOEXISTE} = 1", report::kErroCampo, "{TV.NAOEXISTE} não existe"},
        {"{sqlite_master.name} = 'TV'", report::kErroCampo, "não está declarada"},
        {"{@Nada} = 1", report::kErroCampo, "{@Nada} não existe"},
        {"{@Ciclo} = 1", report::kErroFormula, "depende de si mesma"},
        {"{TV.ID}", report::kErroFormula, "deve ser uma condição"},
        {"{TV.NOME} > Date(2024,1,1)", report::kErroFormula, "não é possível comparar"},
        {"{TV.QUANDO} >= '2024-01-01'", report::kErroFormula, "não é possível comparar"},
        {"{TV.DIA} = Date(2024,2,30)", report::kErroFormula, "não é uma data válida"},
        {"Foo({TV.ID}) = 1", report::kErroFormula, "função desconhecida FOO"},
        {"{TV.ID} = 'abc'", report::kErroFormula, "não é um número"},
        {"{TV.ID} in [{TV.QTD}]", report::kErroFormula, "devem ser valores"},
        {"{TV.ID} AND {TV.ID}", report::kErroFormula, "liga duas condições"},
        {"{TV.ID} in 3", report::kErroFormula, "lista"},
        {"Date(2024,3) = {TV.DIA}", report::kErroFormula, "argumento"},
    };
    for (const Erro& e : erros) {
        SCOPED_TRACE(e.formula);
        try {
            ids(QString::fromUtf8(e.formula));
            ADD_FAILURE() << "a fórmula foi aceita";
        } catch (const ErroRelatorio& x) {
            EXPECT_EQ(x.numero(), e.numero);
            EXPECT_TRUE(x.descricao().contains(QString::fromUtf8(e.trecho))) << x.descricao().toStdString();
            // The message must also carry the name passed to leDefinicao, so that whoever reads
            // the error knows which report it came from.
            EXPECT_TRUE(x.descricao().contains(QStringLiteral("TesteTV"))) << x.descricao().toStdString();
        }
    }
    // The selection is empty in these three requests, so the numbered formulas are checked even
    // when nothing uses them. Refused are a name the definition does not declare, a text that is
    // no number for a numeric formula, and a value that refers to a field.
    EXPECT_THROW(ids(QString(), {QStringLiteral("Inexistente = 1")}), ErroRelatorio);
    EXPECT_THROW(ids(QString(), {QStringLiteral("Minimo = 'abc'")}), ErroRelatorio);
    EXPECT_THROW(ids(QString(), {QStringLiteral("Minimo = {TV.ID}")}), ErroRelatorio);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TV")), 5);
}

// Separates length from depth. Long AND/OR chains must run, while deep nesting must end in a
// report error instead of exhausting the stack or reaching the database.
TEST_P(FormulasRelatorio, LongChainsRunAndDeepNestingIsRefusedClearly)
{
    // Joins n copies of the text, with %1 replaced by 0 to n - 1. For example, two copies of
    // "{TV.ID} = %1" with " OR " give "{TV.ID} = 0 OR {TV.ID} = 1".
    auto repete = [](const QString& texto, int n, const QString& separador = {}) {
        QStringList partes;
        for (int i = 0; i < n; ++i)
            partes.append(texto.arg(i));
        return partes.join(separador);
    };
    // AND/OR chains of a thousand clauses and more run on both engines.
    EXPECT_EQ(ids(repete(QStringLiteral("{TV.ID} = %1"), 1000, QStringLiteral(" OR "))), (QList<int>{1, 2, 3, 4, 5}));
    // The AND chain rules out ids 0 to 999 and so every row; the last OR brings back row 3 alone.
    // The result also depends on AND binding before OR across the whole chain.
    EXPECT_EQ(ids(repete(QStringLiteral("{TV.ID} <> %1"), 1000, QStringLiteral(" and ")) + QStringLiteral(" or {TV.ID} = 3")), (QList<int>{3}));
    // The first group is true just for id 2, because no name has the form X followed by a number.
    // The second group is true for every row: its tightest clause is the first, id < 0 + 6. A
    // mixed formula of four thousand clauses therefore yields one row.
    EXPECT_EQ(ids(QStringLiteral("({TV.ID} = 2 or ") + repete(QStringLiteral("{TV.NOME} = 'X%1'"), 3000, QStringLiteral(" or ")) +
                  QStringLiteral(") and ") + repete(QStringLiteral("{TV.ID} < %1 + 6"), 1000, QStringLiteral(" AND "))),
              QList<int>{2});
    // Nesting the engines parse runs; nesting beyond what they parse, or beyond the parser's limits,
    // is refused with the report's own error, before the database sees it.
    EXPECT_EQ(ids(QStringLiteral("NOT ").repeated(30) + QStringLiteral("{TV.ID} = 1")), (QList<int>{1}));
    // The conditions test ids 0 to 13 from the outside in, and each returns 1 when it matches. Ids
    // 1 to 5 are all met on the way down, so no row reaches the innermost 0.
    EXPECT_EQ(ids(repete(QStringLiteral("IIF({TV.ID} = %1, 1, "), 14) + QStringLiteral("0") + QStringLiteral(")").repeated(14) +
                  QStringLiteral(" = 1")),
              (QList<int>{1, 2, 3, 4, 5}));
    // Sixty pairs of parentheses are accepted although forty NOTs are refused below, so the depth
    // allowed depends on the construct and not on one common count.
    EXPECT_EQ(ids(QStringLiteral("(").repeated(60) + QStringLiteral("{TV.ID} = 4") + QStringLiteral(")").repeated(60)), QList<int>{4});
    // The refusals come from different limits. Thousands of levels stop at the parser, and a
    // hundred thousand additions make the formula too long; forty NOTs, twenty-five IIFs or thirty
    // joined texts are parsed but are too deep for the database. The accepted cases above, thirty
    // NOTs and fourteen IIFs, mark the other side of that last limit, so changing it means
    // checking both groups.
    const std::pair<QString, const char*> fundas[] = {
        {QStringLiteral("(").repeated(5000) + QStringLiteral("{TV.ID} = 1") + QStringLiteral(")").repeated(5000), "aninhada demais"},
        {QStringLiteral("not ").repeated(5000) + QStringLiteral("{TV.ID} = 1"), "aninhada demais"},
        {QStringLiteral("-").repeated(5000) + QStringLiteral("1 = {TV.ID}"), "aninhada demais"},
        {QStringLiteral("Trim(").repeated(5000) + QStringLiteral("'A'") + QStringLiteral(")").repeated(5000) + QStringLiteral(" = 'A'"), "aninhada demais"},
        {QStringLiteral("{TV.ID} in [").repeated(5000), "aninhada demais"},
        {QStringLiteral("{TV.ID}") + QStringLiteral(" + 1").repeated(100000) + QStringLiteral(" > 0"), "longa ou aninhada demais"},
        {QStringLiteral("NOT ").repeated(40) + QStringLiteral("{TV.ID} = 1"), "aninhada demais para o banco de dados"},
        {repete(QStringLiteral("IIF({TV.ID} = %1, 1, "), 25) + QStringLiteral("0") + QStringLiteral(")").repeated(25) + QStringLiteral(" = 1"),
         "aninhada demais para o banco de dados"},
        {QStringLiteral("{TV.NOME}") + QStringLiteral(" + {TV.NOME}").repeated(30) + QStringLiteral(" = 'A'"), "aninhada demais para o banco de dados"},
    };
    for (const auto& [formula, trecho] : fundas) {
        // The trace is cut to 60 characters because the longest formula here has about 400,000.
        SCOPED_TRACE(formula.left(60).toStdString());
        try {
            ids(formula);
            ADD_FAILURE() << "a fórmula foi aceita";
        } catch (const ErroRelatorio& x) {
            EXPECT_EQ(x.numero(), report::kErroFormula);
            EXPECT_TRUE(x.descricao().contains(QString::fromUtf8(trecho))) << x.descricao().toStdString();
        }
    }
    // Computed formulas that expand into one another without end.
    QStringList calculados;
    // Each C refers to the next, C0 to C1 and so on up to C2999, which refers to C3000, a plain
    // field. The chain has an end and no circle, so the refusal has to come from the depth of the
    // expansion and not from the check for self-reference.
    for (int i = 0; i < 3000; ++i)
        calculados.append(QStringLiteral("\"C%1\": \"{@C%2} + 1\"").arg(i).arg(i + 1));
    calculados.append(QStringLiteral("\"C3000\": \"{TV.ID}\""));
    def = report::leDefinicao(QStringLiteral(R"({"fonte": {"tabela": "TV"}, "campos": {"TV": "*"}, "calculados": {%1},
                                               "colunas": [{"titulo": "Id", "valor": "{TV.ID}"}]})")
                                  .arg(calculados.join(QStringLiteral(", ")))
                                  .toUtf8(),
                              QStringLiteral("Calculados"));
    try {
        ids(QStringLiteral("{@C0} > 0"));
        ADD_FAILURE() << "a fórmula foi aceita";
    } catch (const ErroRelatorio& x) {
        EXPECT_TRUE(x.descricao().contains(QStringLiteral("aninhada demais"))) << x.descricao().toStdString();
    }
}

// TV.ID is a 32-bit INTEGER, whose largest value is 2147483647. A number beyond that must still
// compare by its value, neither failing in the database nor wrapping round.
TEST_P(FormulasRelatorio, NumbersBeyondAColumnsRangeCompareByTheirValue)
{
    // The values pass the 32-bit range (99999999999) and the 64-bit range (twenty nines), and a
    // fraction is kept as it is: 2.5 equals no id but still separates 2 from 3. In the sum, row 4
    // gives 5000000004, just over the limit, and row 3 gives exactly 5000000003, which is not
    // greater.
    const Caso casos[] = {
        {"{TV.ID} = 99999999999", {}},
        {"{TV.ID} <> 99999999999", {1, 2, 3, 4, 5}},
        {"{TV.ID} < 99999999999", {1, 2, 3, 4, 5}},
        {"{TV.ID} > -99999999999", {1, 2, 3, 4, 5}},
        {"99999999999 > {TV.ID}", {1, 2, 3, 4, 5}},
        {"{TV.ID} >= 99999999999999999999", {}},
        {"{TV.ID} in [99999999999, 2, 2.5]", {2}},
        {"{TV.ID} = 2.5", {}},
        {"{TV.ID} < 2.5", {1, 2}},
        {"{TV.ID} + 5000000000 > 5000000003", {4, 5}},
        {"{TV.QTD} < 99999999999999999999", {1, 3, 4, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(ids(QString::fromUtf8(c.formula)), c.esperado);
    }
    Pedido p;
    p.selecao = QStringLiteral("{TV.ID} in {?Ids} or {TV.ID} = {?Grande}");
    // The same rule for typed values: 2 to the power 40 inside a list and 1e30 as a single value
    // are both accepted and match no row, which leaves the id 3 of the list.
    p.parametrosFormula = {{QStringLiteral("Ids"), QVariantList{qlonglong(1) << 40, 3}}, {QStringLiteral("Grande"), 1e30}};
    EXPECT_EQ(ids(p), QList<int>{3});
    // A result beyond any number is refused, not sent.
    const QString enorme = QStringLiteral("1") + QStringLiteral("0").repeated(300);
    // Each factor is 1 followed by 300 zeros, which a double still holds; their product is beyond
    // its largest value, about 1.8e308. The next check does the same with a single literal of 400
    // zeros.
    EXPECT_THROW(ids(QStringLiteral("{TV.QTD} < ") + enorme + QStringLiteral(" * ") + enorme), ErroRelatorio);
    EXPECT_THROW(ids(QStringLiteral("{TV.QTD} < 1") + QStringLiteral("0").repeated(400)), ErroRelatorio);
}

TEST_P(FormulasRelatorio, CurrentDateIsTheServersDate)
{
    // On PostgreSQL the server's date is made to differ from the workstation's.
    const QDate estacao = QDate::currentDate();
    if (GetParam() == db::Engine::PostgreSQL) {
        // The sign in these zone names is reversed: Etc/GMT-14 is 14 hours ahead of UTC and
        // Etc/GMT+12 is 12 hours behind. They lie 26 hours apart and so never share a calendar
        // date; if the first matches the workstation's date, the second cannot.
        db().execRaw(QStringLiteral("SET TIME ZONE 'Etc/GMT-14'"));
        if (db().hojeServidor() == estacao)
            db().execRaw(QStringLiteral("SET TIME ZONE 'Etc/GMT+12'"));
        ASSERT_NE(db().hojeServidor(), estacao);
    }
    const QDate servidor = db().hojeServidor();
    // Row 1 receives the server's date and row 2 the workstation's. When the dates differ, getting
    // row 2 back would show that CurrentDate was taken from the wrong clock; when they are equal,
    // both rows are right.
    executa(QStringLiteral("UPDATE TV SET DIA = ? WHERE ID = 1"), {servidor});
    executa(QStringLiteral("UPDATE TV SET DIA = ? WHERE ID = 2"), {estacao});
    const QList<int> hoje = servidor == estacao ? QList<int>{1, 2} : QList<int>{1};
    EXPECT_EQ(ids(QStringLiteral("{TV.DIA} = CurrentDate")), hoje);
    // CurrentDateTime reduced to a day must agree with CurrentDate, so both have to come from the
    // same clock.
    EXPECT_EQ(ids(QStringLiteral("{TV.DIA} = Date(CurrentDateTime)")), hoje);
}

// Looks at the prepared SQL itself and not just at the rows: quotes and operators inside a literal
// must not show up in the query text.
TEST_P(FormulasRelatorio, NoTextOfAFormulaReachesTheSql)
{
    const QString tentativas[] = {
        QStringLiteral("{TV.NOME} = 'x'' OR ''1''=''1'"),
        QStringLiteral("{TV.NOME} = 'x\" OR 1=1 OR \"'"),
        QStringLiteral("{TV.NOME} in ['ANA'')) OR 1=1 --', 'EVA']"),
    };
    for (const QString& f : tentativas) {
        SCOPED_TRACE(f.toStdString());
        Pedido p;
        p.selecao = f;
        auto e = Execucao::prepara(def, p, db());
        EXPECT_FALSE(e->consulta().texto.contains(QStringLiteral("OR 1=1")));
        EXPECT_FALSE(e->consulta().texto.contains(QStringLiteral("x")));
    }
    // The first literal is one long text that equals no name. In the third, the odd text is a
    // single element of the list and matches nothing, so only the second element counts and gives
    // row 4.
    EXPECT_EQ(ids(tentativas[0]), QList<int>{});
    EXPECT_EQ(ids(tentativas[2]), QList<int>{4});
}

TEST_P(FormulasRelatorio, SortFieldsOrderTheRows)
{
    Pedido p;
    // A leading + sorts ascending and - descending. By default PostgreSQL puts nulls last in an
    // ascending sort and SQLite puts them first, so the same expected list on both engines also
    // fixes where a null goes.
    p.ordenacao = {QStringLiteral("+{TV.TIPO}"), QStringLiteral("-{TV.ID}")};
    auto e = Execucao::prepara(def, p, db());
    ColetaRelatorio c;
    report::percorre(*e, c);
    QList<int> r;
    for (const auto& l : c.linhas)
        r.append(l.at(0).toInt());
    EXPECT_EQ(r, (QList<int>{4, 3, 1, 5, 2}));   // no kind first, then R and S, each by id descending
    // A sort entry has to be a field; an expression is refused while the request is being
    // prepared, before any row is read.
    p.ordenacao = {QStringLiteral("{TV.ID} + 1")};
    EXPECT_THROW(Execucao::prepara(def, p, db()), ErroRelatorio);
}

// A report can take its rows from a registered procedure, a function that receives the parameters
// and returns a query with its bound values. The selection formula is then applied to that query
// just as it is to a table.
TEST_P(FormulasRelatorio, ProcedureSourceReceivesTypedParametersByPosition)
{
    QVariantList recebidos;
    // Keeps a copy of what it receives for the checks below. The query uses the first and third
    // parameters; the second, the day, is there to check its conversion.
    report::registraProcedimento(QStringLiteral("spTesteTV"), [&](db::Connection&, const QVariantList& p) {
        recebidos = p;
        return report::ConsultaProcedimento{QStringLiteral("SELECT ID, NOME, QUANDO FROM TV WHERE ID >= ? AND NOME <> ?"), {p.at(0), p.at(2)}};
    });
    const Definicao proc = report::leDefinicao(R"j({
      "fonte": {"procedimento": "spTesteTV", "parametros": [
        {"nome": "Minimo", "tipo": "numero"}, {"nome": "Dia", "tipo": "data"}, {"nome": "Usuario", "tipo": "texto"}]},
      "campos": {"spTesteTV": {"ID": "numero", "NOME": "texto", "QUANDO": "datahora"}},
      "colunas": [{"titulo": "Id", "valor": "{spTesteTV.ID}"}],
      "ordem": ["-{spTesteTV.ID}"]
    })j", QStringLiteral("Procedimento"));
    Pedido p;
    // The parameters arrive as texts and are matched to the declared ones by position. Each is
    // converted to its declared kind before the procedure sees it: "2" becomes a whole number and
    // "05/03/2024", read day first, becomes 5 March.
    p.parametros = {QStringLiteral("2"), QStringLiteral("05/03/2024"), QStringLiteral("EVA")};
    p.selecao = QStringLiteral("{spTesteTV.ID} <> 3 and {spTesteTV.QUANDO} <= Date(2024,3,7)");
    auto e = Execucao::prepara(proc, p, db());
    ColetaRelatorio c;
    report::percorre(*e, c);
    QList<int> r;
    for (const auto& l : c.linhas)
        r.append(l.at(0).toInt());
    EXPECT_EQ(r, (QList<int>{2}));   // 4 is EVA, 5 has no date, 3 excluded by the formula, 1 below the minimum
    ASSERT_EQ(recebidos.size(), 3);
    EXPECT_EQ(recebidos[0], QVariant(qlonglong(2)));
    EXPECT_EQ(recebidos[1], QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(recebidos[2], QVariant(QStringLiteral("EVA")));

    // A fourth value has no declared parameter to go with it, so the request is refused instead of
    // the extra value being dropped.
    p.parametros = {QStringLiteral("2"), QStringLiteral("05/03/2024"), QStringLiteral("EVA"), QStringLiteral("demais")};
    EXPECT_THROW(Execucao::prepara(proc, p, db()), ErroRelatorio);
    p.parametros = {QStringLiteral("dois")};
    EXPECT_THROW(Execucao::prepara(proc, p, db()), ErroRelatorio);
    // The registered function refers to the local variable recebidos, so it is replaced by an
    // empty one before that variable goes out of scope.
    report::registraProcedimento(QStringLiteral("spTesteTV"), {});
}

// ---------------------------------------------------------------------------------------------------
// Every selection formula the report forms build, against a definition that declares each field they
// name, on tables made for the purpose: each one must translate and run.

struct Tabela {
    // Held in upper case, as are the column names, so fields written in different letter case fall
    // into one table and one column.
    QString alias;
    QMap<QString, report::Tipo> colunas;
};

// Chooses a kind from the column name alone, since the formulas do not state one. Listed dates
// come first, then listed numbers and names with an _ID part, and the rest are text. ARM_ID, for
// example, ends in _ID and becomes a number.
report::Tipo tipoDaColuna(const QString& coluna)
{
    static const QSet<QString> datas = {
        QStringLiteral("DATA_IN"), QStringLiteral("DATA_OUT"), QStringLiteral("CRUN_DT_VISTORIA"), QStringLiteral("CRUN_OFIC_EST_OUT"),
        QStringLiteral("DT_MOVIMENTACAO"), QStringLiteral("DT_REF"), QStringLiteral("CRUN_DATAOK"), QStringLiteral("LAV_DATA"),
        QStringLiteral("CRUN_DATA_PTI"), QStringLiteral("ABAST_DATA")};
    static const QSet<QString> numeros = {QStringLiteral("TYPE_TAM"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CRUN_HDAMAGE"),
                                          QStringLiteral("ESMT_ULT_REV"), QStringLiteral("BKGCNTR_QTDSALDO")};
    const QString c = coluna.toUpper();
    if (datas.contains(c))
        return report::Tipo::DataHora;
    if (numeros.contains(c) || (c.endsWith(QLatin1String("_ID")) || c.contains(QLatin1String("_ID_"))))
        return report::Tipo::Numero;
    return report::Tipo::Texto;   // CNTR_TAM among them: a text column compared with a number
}

// Walks the formula tree and notes each field under its table. A field met again just overwrites
// its own entry with the same kind, so repeated calls over many formulas build up one combined set
// of tables.
void camposDe(const report::No& n, QMap<QString, Tabela>& tabelas)
{
    if (n.tipo == report::No::Tipo::Campo) {
        Tabela& t = tabelas[n.alias.toUpper()];
        if (t.alias.isEmpty())
            t.alias = n.alias.toUpper();
        t.colunas.insert(n.coluna.toUpper(), tipoDaColuna(n.coluna));
    }
    for (const auto& f : n.filhos)
        camposDe(*f, tabelas);
}

// Reads pairs of report name and formula, one per line, separated by a tab. Lines starting with #
// and lines without a tab, blank ones included, are skipped. If the file cannot be opened the list
// is empty, which the caller's minimum size turns into a failure.
QList<QPair<QString, QString>> formulasDosRelatorios()
{
    QFile f(QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/dados/formulas_relatorios.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> r;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1Char('#')) || !linha.contains(QLatin1Char('\t')))
            continue;
        // Only the first tab separates; later ones stay part of the formula.
        const qsizetype tab = linha.indexOf(QLatin1Char('\t'));
        r.append({linha.left(tab), linha.mid(tab + 1)});
    }
    return r;
}

// Works in two passes. The first parses every formula to learn which tables and columns they name;
// those tables are then created and declared in one definition, against which the second pass
// prepares and runs each formula. It checks that they translate and run, not which rows they
// select.
TEST_P(FormulasRelatorio, EveryFormulaOfTheReportFormsTranslatesAndRuns)
{
    const auto formulas = formulasDosRelatorios();
    // Without this minimum, an empty or unread list would pass the test with nothing checked.
    ASSERT_GT(formulas.size(), 100);
    QMap<QString, Tabela> tabelas;
    for (const auto& [relatorio, formula] : formulas) {
        SCOPED_TRACE(formula.toStdString());
        report::PNo n;
        ASSERT_NO_THROW(n = report::analisaFormula(formula));
        // Parsing can succeed and give no tree, in which case there are no fields to collect.
        if (n)
            camposDe(*n, tabelas);
    }
    // {@DIAS} of the stock report: the stay in days.
    tabelas[QStringLiteral("CNTR_RUN")].colunas.insert(QStringLiteral("DATA_IN"), report::Tipo::DataHora);

    // One table per alias, all joined to the first; a definition that declares every column seen.
    QString json = QStringLiteral(R"({"fonte": {"tabela": "TF_CNTR_RUN", "alias": "CNTR_RUN", "juncoes": [)");
    QStringList juncoes, campos;
    for (const Tabela& t : tabelas) {
        QStringList colunasSql, colunasJson;
        for (auto it = t.colunas.begin(); it != t.colunas.end(); ++it) {
            // The same kind decides both the SQL type here and the name written into the
            // definition below; the two must agree, or the engine would compare a column by a kind
            // it does not have.
            const char* tipoSql = it.value() == report::Tipo::DataHora ? "TIMESTAMP" : it.value() == report::Tipo::Numero ? "NUMERIC(12,2)" : "VARCHAR(30)";
            colunasSql.append(it.key() + QLatin1Char(' ') + QLatin1String(tipoSql));
            colunasJson.append(QStringLiteral("\"%1\": \"%2\"").arg(it.key(), it.value() == report::Tipo::DataHora ? QStringLiteral("datahora")
                                                                          : it.value() == report::Tipo::Numero ? QStringLiteral("numero")
                                                                                                                : QStringLiteral("texto")));
        }
        db().execRaw(QStringLiteral("CREATE TABLE TF_%1 (%2)").arg(t.alias, colunasSql.join(QStringLiteral(", "))));
        campos.append(QStringLiteral("\"%1\": {%2}").arg(t.alias, colunasJson.join(QStringLiteral(", "))));
        // CNTR_RUN is the main table and every other one is joined to it. The other tables stay
        // empty, so the join has to be a left one: an inner join to an empty table would remove
        // the single row before any formula was tried.
        if (t.alias != QLatin1String("CNTR_RUN"))
            juncoes.append(QStringLiteral(R"({"tabela": "TF_%1", "alias": "%1", "tipo": "esquerda", "em": "1=1"})").arg(t.alias));
    }
    json += juncoes.join(QStringLiteral(", ")) + QStringLiteral(R"(]}, "campos": {)") + campos.join(QStringLiteral(", ")) +
            QString::fromUtf8(R"j(}, "calculados": {"DIAS": "CurrentDate - Date({CNTR_RUN.DATA_IN})"},
              "colunas": [{"titulo": "Id", "valor": "{CNTR_RUN.CRUN_ID}"}]})j");
    const Definicao permissiva = report::leDefinicao(json.toUtf8(), QStringLiteral("Permissivo"));
    // DATA_IN exists because it was added by hand above; CRUN_ID and ARM_ID exist only because
    // formulas in the list name them.
    executa(QStringLiteral("INSERT INTO TF_CNTR_RUN (CRUN_ID, DATA_IN, ARM_ID) VALUES (1, ?, 7)"),
            {QDateTime(QDate(2024, 3, 5), QTime(10, 0))});

    int traduzidas = 0;
    for (const auto& [relatorio, formula] : formulas) {
        SCOPED_TRACE((relatorio + QLatin1Char(' ') + formula).toStdString());
        Pedido p;
        p.selecao = formula;
        try {
            auto e = Execucao::prepara(permissiva, p, db());
            // Every value is bound: no digit of a formula's values is left in the SQL text.
            QString sql = e->consulta().texto;
            // Constant conditions such as the joins' own 1=1 are legitimate SQL and are taken out
            // first. After that, a digit or quote following a comparison sign means a value was
            // written into the text: "ARM_ID = 7" would be caught, "ARM_ID = ?" would not.
            sql.remove(QStringLiteral("1=1")).remove(QStringLiteral("1=0"));
            EXPECT_FALSE(sql.contains(QRegularExpression(QStringLiteral("[=<>] *[0-9']")))) << sql.toStdString();
            ColetaRelatorio c;
            report::percorre(*e, c);
            // Counted only after the rows have been read, so a formula that translates but fails
            // in the database is not included.
            ++traduzidas;
        } catch (const std::exception& x) {
            ADD_FAILURE() << x.what();
        }
    }
    EXPECT_EQ(traduzidas, formulas.size());
}

// The PostgreSQL catalogue reads the system tables: every table and view of the schema gets the columns
// and the kinds the information schema gives them, a domain by its base type and an array as none,
// whether its table is read with the others or on its own.
TEST_P(FormulasRelatorio, TheCatalogueKnowsEveryColumnOfTheSchemaAsTheInformationSchemaDoes)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite describes its tables with PRAGMA table_info";
    db().execRaw(QStringLiteral("CREATE DOMAIN QV_CODIGO AS VARCHAR(10)"));
    // One column for each special case: a domain, two arrays, a time stamp with time zone and a
    // boolean.
    db().execRaw(QStringLiteral("CREATE TABLE TD (A QV_CODIGO, B INTEGER[], C CHARACTER VARYING(3)[], D TIMESTAMP WITH TIME ZONE, E BOOLEAN)"));
    // Turns the type names of the information schema into report kinds. Arrays appear there as
    // ARRAY and so fall to Desconhecido together with booleans, while a domain is given by its
    // base type and needs no case of its own.
    const auto tipo = [](const QString& t) {
        if (t.startsWith(QLatin1String("timestamp")))
            return report::Tipo::DataHora;
        if (t == QLatin1String("date"))
            return report::Tipo::Data;
        if (QStringList{QStringLiteral("integer"), QStringLiteral("smallint"), QStringLiteral("bigint"), QStringLiteral("numeric"),
                        QStringLiteral("real"), QStringLiteral("double precision")}
                .contains(t))
            return report::Tipo::Numero;
        if (t.startsWith(QLatin1String("character")) || t == QLatin1String("text"))
            return report::Tipo::Texto;
        return report::Tipo::Desconhecido;
    };
    QHash<QString, report::Colunas> esperado;
    auto q = db().exec(QStringLiteral("SELECT table_name, column_name, data_type FROM information_schema.columns WHERE table_schema = current_schema()"));
    while (q.next())
        esperado[q.value(0).toString().toUpper()].insert(q.value(1).toString().toUpper(), {q.value(1).toString().toUpper(), tipo(q.value(2).toString())});
    // These checks make sure the expected side is filled, with a view among its entries, and that
    // the helper above classifies the domain and the array correctly, before it is used to judge
    // the catalogue.
    ASSERT_GT(esperado.size(), 100);
    ASSERT_TRUE(esperado.contains(QStringLiteral("V_TOTAL_ITENS_ESTIMATIVA")));
    EXPECT_EQ(esperado.value(QStringLiteral("TD")).value(QStringLiteral("A")).second, report::Tipo::Texto);
    EXPECT_EQ(esperado.value(QStringLiteral("TD")).value(QStringLiteral("C")).second, report::Tipo::Desconhecido);

    const QStringList tabelas = esperado.keys();
    // The first catalogue is given all the table names at the start, the second none. Both must
    // return the same columns for each table.
    const report::Catalogo juntas = report::catalogoDaConexao(db(), tabelas);
    const report::Catalogo sos = report::catalogoDaConexao(db());
    for (const QString& t : tabelas) {
        SCOPED_TRACE(t.toStdString());
        // Asked in lower case here and in upper case on the next line, so the lookup must not
        // depend on how the name is written.
        EXPECT_EQ(juntas(t.toLower()), esperado.value(t));
        EXPECT_EQ(sos(t), esperado.value(t));
    }
    // An unknown table gives an empty set of columns, not an error.
    EXPECT_TRUE(juntas(QStringLiteral("NAO_EXISTE")).isEmpty());
}

// Supplies the engines that GetParam returns; the TEST_P cases above run only because the suite is
// instantiated.
QV_NOS_DOIS_BANCOS(FormulasRelatorio);

// Numbered formulas as the forms write them: "Name = value" with texts, numbers and dates.
TEST(AtribuicoesDeFormula, ParseAsTheFormsWriteThem)
{
    // An assignment text with the name and value expected from it.
    struct A {
        const char* texto;
        const char* nome;
        QVariant valor;
    };
    // Only the first = separates name from value, so the one inside the quoted TEXTO value stays
    // in the text. A lone space is kept, and an empty text still counts as a value.
    const A casos[] = {
        {"Empresa = 'DEPOT SANTOS'", "Empresa", QStringLiteral("DEPOT SANTOS")},
        {"Deposito='D''AVILA'", "Deposito", QStringLiteral("D'AVILA")},
        {"Testado = ' '", "Testado", QStringLiteral(" ")},
        {"Condicao=''", "Condicao", QString()},
        {"NDIAS=0", "NDIAS", qlonglong(0)},
        {"NDIAS=30", "NDIAS", qlonglong(30)},
        {"TEXTO='RELATORIO DE ENTRADA TRANSPORTADORA = X'", "TEXTO", QStringLiteral("RELATORIO DE ENTRADA TRANSPORTADORA = X")},
    };
    for (const A& c : casos) {
        SCOPED_TRACE(c.texto);
        const report::Atribuicao a = report::analisaAtribuicao(QString::fromUtf8(c.texto));
        EXPECT_EQ(a.nome, QString::fromUtf8(c.nome));
        // The next line goes through this pointer, so the test stops here if there is no value.
        ASSERT_TRUE(a.valor);
        // Values are compared as texts, so the number 30 is checked as "30".
        EXPECT_EQ(a.valor->valor.toString(), c.valor.toString());
    }
    const report::Atribuicao d = report::analisaAtribuicao(QStringLiteral("DTINICIAL=Date(2025,05,07)"));
    // The parser leaves the date as a call with three arguments instead of working it out;
    // likewise -1 below stays a sign applied to a number.
    EXPECT_EQ(d.valor->tipo, report::No::Tipo::Funcao);
    EXPECT_EQ(d.valor->filhos.size(), 3u);
    EXPECT_EQ(report::analisaAtribuicao(QStringLiteral("TIPO_VISTORIA=-1")).valor->tipo, report::No::Tipo::Unario);
    // Refused in turn: no name, no equals sign, a text without its closing quote, two values, and
    // a number where the name should be.
    for (const char* ruim : {"= 'x'", "Empresa 'x'", "Empresa = 'x", "Empresa = 'x' 'y'", "1 = 2"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(report::analisaAtribuicao(QString::fromUtf8(ruim)), ErroRelatorio);
    }
    EXPECT_EQ(report::textoFormula(QStringLiteral("D'AVILA")), QStringLiteral("'D''AVILA'"));
}

// Reading stops at the first character that cannot belong to the number, and leading spaces are
// skipped. A comma is not a decimal sign, so "3,5" gives 3; a text with no number at its start, or
// an empty one, gives 0.
TEST(NumeroInicial, ReadsTheLeadingNumber)
{
    EXPECT_EQ(report::numeroInicial(QStringLiteral("12")), 12);
    EXPECT_EQ(report::numeroInicial(QStringLiteral(" 12abc")), 12);
    EXPECT_EQ(report::numeroInicial(QStringLiteral("-3.5x")), -3.5);
    EXPECT_EQ(report::numeroInicial(QStringLiteral("3,5")), 3);
    EXPECT_EQ(report::numeroInicial(QStringLiteral("abc")), 0);
    EXPECT_EQ(report::numeroInicial(QString()), 0);
}

}  // namespace
