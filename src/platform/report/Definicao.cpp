/*
 * Turns a report's JSON definition into a checked Definicao and finds the JSON from the report
 * path a caller gives. carregaDefinicao reduces that path to a name, looks for the name first in
 * the Relatorios folder and then among the embedded resources, and hands the bytes to leDefinicao,
 * which reads the sections one after another. The order of sections matters, because later ones
 * are checked against earlier ones (totals against columns, field lists against the tables of the
 * source). Problems found on the way are thrown as ErroRelatorio with kErroDefinicao, so a caller
 * gets a whole definition or an exception. The folder functions share one setting, the program
 * folder, and work their paths out again at each call.
 */
#include "platform/report/Definicao.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace qv::report {

namespace {

// Empty means no folder was set, and pastaPrograma then uses the folder of the executable. Plain
// shared state without a lock, so set it before other threads read definitions.
QString g_pasta;

// The readers below test a value, call this and then go on as if the value were good. That is
// right only because this never returns; if it did, leDefinicao would carry on with a half-read
// definition.
[[noreturn]] void invalida(const QString& nome, const QString& causa)
{
    // Both texts go into one arg() call, which replaces %1 and %2 in a single pass. With chained
    // calls, a "%2" inside the report name would be taken for a place to fill.
    throw ErroRelatorio(kErroDefinicao, QStringLiteral("Definição do relatório %1 inválida: %2").arg(nome, causa));
}

bool identificador(const QString& s)
{
    // Static, so the pattern is compiled at the first call and reused for each later name.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// A formula's name may begin with a digit, as the estimate's third-party mark "3RD" does.
bool nomeDeFormula(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re.match(s).hasMatch();
}

// Typed access to the JSON values of one report. It keeps the report's name so that each failure
// can say which definition is wrong; the `onde` passed to its methods is only wording for that
// message and does not change what is accepted.
class Leitor {
public:
    explicit Leitor(const QString& nome) : nome_(nome) {}

    // A missing key and a JSON null count as the same thing: empty text, or a failure when
    // obrigatorio is set. obrigatorio asks for the key and not for content, so "" passes. A value
    // of another type fails even when the key is optional, so 12 is not read as "12".
    QString texto(const QJsonObject& o, const char* chave, const QString& onde, bool obrigatorio = false) const
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined() || v.isNull()) {
            if (obrigatorio)
                invalida(nome_, QStringLiteral("falta \"%1\" em %2").arg(QLatin1String(chave), onde));
            return {};
        }
        if (!v.isString())
            invalida(nome_, QStringLiteral("\"%1\" em %2 deve ser um texto").arg(QLatin1String(chave), onde));
        return v.toString();
    }

    // The text is trimmed before the test, so " CLIENTE " gives "CLIENTE". Empty text is let
    // through: leDefinicao uses it to fill in a default alias and to tell a table source from a
    // procedure source.
    QString nomeSql(const QJsonObject& o, const char* chave, const QString& onde, bool obrigatorio = true) const
    {
        const QString s = texto(o, chave, onde, obrigatorio).trimmed();
        if (!s.isEmpty() && !identificador(s))
            invalida(nome_, QStringLiteral("\"%1\" em %2 não é um nome válido: %3").arg(QLatin1String(chave), onde, s));
        return s;
    }

    // tipoDoNome answers Tipo::Desconhecido for a word it does not know. Turning that into a
    // failure here keeps the unknown kind out of the declared columns, formulas and procedure
    // parameters.
    Tipo tipo(const QString& t, const QString& onde) const
    {
        const Tipo r = tipoDoNome(t);
        if (r == Tipo::Desconhecido)
            invalida(nome_, QStringLiteral("tipo \"%1\" em %2: use texto, numero, data ou datahora").arg(t, onde));
        return r;
    }

    // Parses the expression only to see whether it parses; the result is dropped. The parser gets
    // the text alone, so a field or formula name that the definition does not declare goes
    // unnoticed here. Optional texts such as "filtro" arrive empty when they are missing, so
    // analisaFormula must go on accepting empty text.
    void confereFormula(const QString& expr, const QString& onde) const
    {
        try {
            analisaFormula(expr);
        } catch (const ErroRelatorio& e) {
            // The parser's message knows nothing of the report, so it is thrown again with the
            // report's name and the place, as in "coluna Total: ...".
            invalida(nome_, QStringLiteral("%1: %2").arg(onde, e.descricao()));
        }
    }

    // A missing or null list gives an empty array, so the loops of leDefinicao simply do not run
    // for an optional section.
    QJsonArray lista(const QJsonObject& o, const char* chave) const
    {
        const QJsonValue v = o.value(QLatin1String(chave));
        if (v.isUndefined() || v.isNull())
            return {};
        if (!v.isArray())
            invalida(nome_, QStringLiteral("\"%1\" deve ser uma lista").arg(QLatin1String(chave)));
        return v.toArray();
    }

    // A missing value is not an object either, so this is also what refuses a definition without
    // "fonte".
    QJsonObject objeto(const QJsonValue& v, const QString& onde) const
    {
        if (!v.isObject())
            invalida(nome_, QStringLiteral("%1 deve ser um objeto").arg(onde));
        return v.toObject();
    }

    const QString& nome() const { return nome_; }

private:
    QString nome_;
};

}  // namespace

// Letter case is ignored, as for the other lookups below. The pointer leads into the `declaracoes`
// list and holds only while that list is not changed; nullptr when the alias has no entry under
// "campos".
const Definicao::Declaracao* Definicao::declaracao(const QString& alias) const
{
    for (const Declaracao& d : declaracoes)
        if (d.alias.compare(alias, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// Besides serving callers, leDefinicao uses this on the definition it is still filling, to choose
// the default header lines and to refuse a calculated formula that repeats a declared one. It sees
// only what has been appended so far.
const Definicao::Parametro* Definicao::parametro(const QString& n) const
{
    for (const Parametro& p : parametros)
        if (p.nome.compare(n, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Definicao::Calculado* Definicao::calculado(const QString& n) const
{
    for (const Calculado& c : calculados)
        if (c.nome.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Position in `colunas`, or -1. The index follows the order of the file, since leDefinicao only
// appends.
int Definicao::indiceColuna(const QString& id) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// `nome` is used for messages and for d.nome; d.arquivo is left for the caller to fill, as
// carregaDefinicao does. Keep the order of the sections when adding to it: the source gives the
// aliases that "campos" needs, "formulas" comes before "calculados" and the default header, and
// "colunas" before "totais".
Definicao leDefinicao(const QByteArray& json, const QString& nome)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError)
        invalida(nome, QStringLiteral("JSON inválido na posição %1: %2").arg(pe.offset).arg(pe.errorString()));
    if (!doc.isObject())
        invalida(nome, QStringLiteral("o arquivo deve conter um objeto JSON"));
    const QJsonObject raiz = doc.object();
    Leitor l(nome);
    Definicao d;
    d.nome = nome;
    d.titulo = l.texto(raiz, "titulo", QStringLiteral("o relatório"));
    // Case and outer blanks do not matter, so " Paisagem" is accepted. Without the key the report
    // is portrait.
    const QString orientacao = l.texto(raiz, "orientacao", QStringLiteral("o relatório")).trimmed().toLower();
    if (!orientacao.isEmpty() && orientacao != QLatin1String("retrato") && orientacao != QLatin1String("paisagem"))
        invalida(nome, QStringLiteral("\"orientacao\" deve ser retrato ou paisagem"));
    d.paisagem = orientacao == QLatin1String("paisagem");

    // Source
    const QJsonObject fonte = l.objeto(raiz.value(QLatin1String("fonte")), QStringLiteral("\"fonte\""));
    d.fonte.procedimento = l.nomeSql(fonte, "procedimento", QStringLiteral("a fonte"), false);
    d.fonte.tabela = l.nomeSql(fonte, "tabela", QStringLiteral("a fonte"), false);
    // The two tests are equal when both names are empty or both are filled, and either case is an
    // error. Exactly one name gives true == false, which passes.
    if (d.fonte.procedimento.isEmpty() == d.fonte.tabela.isEmpty())
        invalida(nome, QStringLiteral("a fonte deve ter \"tabela\" ou \"procedimento\" (um dos dois)"));
    d.fonte.alias = l.nomeSql(fonte, "alias", QStringLiteral("a fonte"), false);
    // Without an alias the source answers to its own name: table CLIENTE is then used as CLIENTE
    // in "campos".
    if (d.fonte.alias.isEmpty())
        d.fonte.alias = d.fonte.tabela.isEmpty() ? d.fonte.procedimento : d.fonte.tabela;
    for (const QJsonValue& v : l.lista(fonte, "parametros")) {
        const QJsonObject p = l.objeto(v, QStringLiteral("um parâmetro do procedimento"));
        Definicao::ParametroProcedimento pp;
        pp.nome = l.texto(p, "nome", QStringLiteral("um parâmetro do procedimento"), true);
        pp.tipo = l.tipo(l.texto(p, "tipo", QStringLiteral("o parâmetro ") + pp.nome, true), QStringLiteral("o parâmetro ") + pp.nome);
        d.fonte.parametros.append(pp);
    }
    if (!d.fonte.parametros.isEmpty() && d.fonte.procedimento.isEmpty())
        invalida(nome, QStringLiteral("só um procedimento recebe parâmetros"));
    // Upper-case copies of the names, so that aliases differing only in case count as one. For a
    // procedure the table stored in the map is empty, and that emptiness is how the "campos"
    // section recognises a source whose columns it cannot take from a table.
    QStringList aliases{d.fonte.alias.toUpper()};
    QHash<QString, QString> tabelaDoAlias{{d.fonte.alias.toUpper(), d.fonte.tabela}};
    for (const QJsonValue& v : l.lista(fonte, "juncoes")) {
        const QJsonObject j = l.objeto(v, QStringLiteral("uma junção"));
        Definicao::Juncao ju;
        ju.tabela = l.nomeSql(j, "tabela", QStringLiteral("uma junção"));
        ju.alias = l.nomeSql(j, "alias", QStringLiteral("a junção de ") + ju.tabela, false);
        if (ju.alias.isEmpty())
            ju.alias = ju.tabela;
        const QString tipo = l.texto(j, "tipo", QStringLiteral("a junção ") + ju.alias).trimmed().toLower();
        if (!tipo.isEmpty() && tipo != QLatin1String("interna") && tipo != QLatin1String("esquerda"))
            invalida(nome, QStringLiteral("\"tipo\" da junção %1 deve ser interna ou esquerda").arg(ju.alias));
        // A join without "tipo" is an inner join.
        ju.esquerda = tipo == QLatin1String("esquerda");
        ju.condicao = l.texto(j, "em", QStringLiteral("a junção ") + ju.alias, true);
        l.confereFormula(ju.condicao, QStringLiteral("junção ") + ju.alias);
        // Joining the table CLIENTE twice without aliases gives the name CLIENTE both times and
        // fails here; the second join needs an "alias" of its own. The source's alias is already
        // in the list, so a join cannot repeat that one either.
        if (aliases.contains(ju.alias.toUpper()))
            invalida(nome, QStringLiteral("o nome %1 aparece duas vezes na fonte").arg(ju.alias));
        aliases.append(ju.alias.toUpper());
        tabelaDoAlias.insert(ju.alias.toUpper(), ju.tabela);
        d.fonte.juncoes.append(ju);
    }

    // Fields
    const QJsonValue campos = raiz.value(QLatin1String("campos"));
    // The key must be there, but an empty object is accepted, and a table of the source may be
    // left out of it.
    if (!campos.isObject())
        invalida(nome, QStringLiteral("falta \"campos\": os campos que as fórmulas podem usar, por tabela"));
    const QJsonObject co = campos.toObject();
    for (auto it = co.begin(); it != co.end(); ++it) {
        const QString alias = it.key();
        if (!aliases.contains(alias.toUpper()))
            invalida(nome, QStringLiteral("\"campos\" nomeia %1, que não está na fonte").arg(alias));
        Definicao::Declaracao dec;
        dec.alias = alias;
        // The alias was just found in `aliases`, which is filled together with this map, so the
        // key exists. An empty result therefore means the procedure.
        dec.tabela = tabelaDoAlias.value(alias.toUpper());
        if (it.value().isString()) {
            if (it.value().toString() != QLatin1String("*"))
                invalida(nome, QStringLiteral("campos de %1: use \"*\" ou um objeto coluna: tipo").arg(alias));
            if (dec.tabela.isEmpty())
                invalida(nome, QStringLiteral("campos de %1: um procedimento declara cada coluna").arg(alias));
            dec.todos = true;
        } else if (it.value().isObject()) {
            const QJsonObject cs = it.value().toObject();
            for (auto c = cs.begin(); c != cs.end(); ++c) {
                // "*" may stand beside named columns: {"*": "", "VALOR": "numero"} takes all the
                // table's columns and also gives VALOR a kind. The value written next to "*" is
                // not looked at.
                if (c.key() == QLatin1String("*")) {
                    if (dec.tabela.isEmpty())
                        invalida(nome, QStringLiteral("campos de %1: um procedimento declara cada coluna").arg(alias));
                    dec.todos = true;
                    continue;
                }
                if (!identificador(c.key()))
                    invalida(nome, QStringLiteral("coluna inválida em campos de %1: %2").arg(alias, c.key()));
                if (!c.value().isString())
                    invalida(nome, QStringLiteral("o tipo de %1.%2 deve ser um texto").arg(alias, c.key()));
                // The key is upper case so that lookups can ignore case, while the value keeps the
                // column's spelling from the file.
                dec.campos.insert(c.key().toUpper(), {c.key(), l.tipo(c.value().toString(), alias + QLatin1Char('.') + c.key())});
            }
        } else {
            invalida(nome, QStringLiteral("campos de %1: use \"*\" ou um objeto coluna: tipo").arg(alias));
        }
        d.declaracoes.append(dec);
    }

    // Formulas
    const QJsonValue fs = raiz.value(QLatin1String("formulas"));
    // A formula comes in two forms: "Empresa": "texto", or an object {"tipo": ..., "padrao": ...}
    // when it has a default.
    if (fs.isObject()) {
        const QJsonObject fo = fs.toObject();
        for (auto it = fo.begin(); it != fo.end(); ++it) {
            if (!nomeDeFormula(it.key()))
                invalida(nome, QStringLiteral("nome de fórmula inválido: %1").arg(it.key()));
            Definicao::Parametro p;
            p.nome = it.key();
            if (it.value().isString()) {
                p.tipo = l.tipo(it.value().toString(), QStringLiteral("a fórmula ") + p.nome);
            } else {
                const QJsonObject o = l.objeto(it.value(), QStringLiteral("a fórmula ") + p.nome);
                p.tipo = l.tipo(l.texto(o, "tipo", QStringLiteral("a fórmula ") + p.nome, true), QStringLiteral("a fórmula ") + p.nome);
                // The default keeps its JSON type and is not converted to `tipo` here. JSON has no
                // dates, so the default of a "data" formula is still text at this point.
                if (o.contains(QLatin1String("padrao")))
                    p.padrao = o.value(QLatin1String("padrao")).toVariant();
            }
            d.parametros.append(p);
        }
    } else if (!fs.isUndefined() && !fs.isNull()) {
        invalida(nome, QStringLiteral("\"formulas\" deve ser um objeto nome: tipo"));
    }
    const QJsonValue cs = raiz.value(QLatin1String("calculados"));
    if (cs.isObject()) {
        const QJsonObject o = cs.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!nomeDeFormula(it.key()))
                invalida(nome, QStringLiteral("nome de fórmula inválido: %1").arg(it.key()));
            // Works only because "formulas" has been read already. Case is ignored, so "Total" in
            // one section and "TOTAL" in the other collide.
            if (d.parametro(it.key()))
                invalida(nome, QStringLiteral("a fórmula %1 está em \"formulas\" e em \"calculados\"").arg(it.key()));
            if (!it.value().isString())
                invalida(nome, QStringLiteral("o cálculo de %1 deve ser um texto").arg(it.key()));
            l.confereFormula(it.value().toString(), QStringLiteral("cálculo ") + it.key());
            d.calculados.append({it.key(), it.value().toString()});
        }
    } else if (!cs.isUndefined() && !cs.isNull()) {
        invalida(nome, QStringLiteral("\"calculados\" deve ser um objeto nome: expressão"));
    }

    d.filtro = l.texto(raiz, "filtro", QStringLiteral("o relatório"));
    l.confereFormula(d.filtro, QStringLiteral("filtro"));

    // Page header
    if (raiz.contains(QLatin1String("cabecalho"))) {
        // A "cabecalho" that is present but empty ([]) gives a report with no header lines; only
        // leaving the key out brings the default header below.
        for (const QJsonValue& v : l.lista(raiz, "cabecalho")) {
            Definicao::LinhaCabecalho lc;
            if (v.isString()) {
                lc.texto = v.toString();
            } else {
                const QJsonObject o = l.objeto(v, QStringLiteral("uma linha do cabeçalho"));
                lc.texto = l.texto(o, "texto", QStringLiteral("uma linha do cabeçalho"), true);
                const QString estilo = l.texto(o, "estilo", QStringLiteral("uma linha do cabeçalho")).trimmed().toLower();
                if (estilo == QLatin1String("empresa"))
                    lc.estilo = Definicao::Estilo::Empresa;
                else if (estilo == QLatin1String("titulo"))
                    lc.estilo = Definicao::Estilo::Titulo;
                else if (estilo.isEmpty() || estilo == QLatin1String("normal"))
                    lc.estilo = Definicao::Estilo::Normal;
                else
                    invalida(nome, QStringLiteral("estilo \"%1\" do cabeçalho: use empresa, titulo ou normal").arg(estilo));
                lc.visivelSe = l.texto(o, "visivelSe", QStringLiteral("uma linha do cabeçalho"));
            }
            // A header line is a formula even when written as a bare string, so fixed text needs
            // its own quotes inside the JSON string: "'Clientes'".
            l.confereFormula(lc.texto, QStringLiteral("cabeçalho"));
            l.confereFormula(lc.visivelSe, QStringLiteral("cabeçalho"));
            d.cabecalho.append(lc);
        }
    } else {
        // The header every report has: company, title, depot and period, from the formulas the report
        // declares under their usual names.
        if (d.parametro(QStringLiteral("Empresa")))
            d.cabecalho.append({QStringLiteral("{@Empresa}"), Definicao::Estilo::Empresa, {}});
        // Added without a test, unlike its neighbours, which go in only when the report declares
        // the formulas they use.
        d.cabecalho.append({QStringLiteral("{@TituloRelatorio}"), Definicao::Estilo::Titulo, {}});
        // The condition hides the line when the depot is blank, so that the label does not stand
        // alone.
        if (d.parametro(QStringLiteral("Deposito")))
            d.cabecalho.append({QStringLiteral("'Depósito: ' + {@Deposito}"), Definicao::Estilo::Normal,
                                QStringLiteral("Trim({@Deposito}) <> ''")});
        // The text names both dates, so both must be declared before the line is added.
        if (d.parametro(QStringLiteral("DtInicial")) && d.parametro(QStringLiteral("DtFinal")))
            d.cabecalho.append({QStringLiteral("'Período: ' + ToText({@DtInicial}) + ' a ' + ToText({@DtFinal})"),
                                Definicao::Estilo::Normal, QStringLiteral("Trim(ToText({@DtInicial})) <> ''")});
    }

    // Columns
    for (const QJsonValue& v : l.lista(raiz, "colunas")) {
        const QJsonObject o = l.objeto(v, QStringLiteral("uma coluna"));
        Definicao::Coluna c;
        c.titulo = l.texto(o, "titulo", QStringLiteral("uma coluna"));
        c.valor = l.texto(o, "valor", QStringLiteral("a coluna ") + c.titulo, true);
        l.confereFormula(c.valor, QStringLiteral("coluna ") + c.titulo);
        c.id = l.texto(o, "id", QStringLiteral("a coluna ") + c.titulo);
        // Totals refer to columns by id, so a column with no id is known by its title. A column
        // with neither has an empty id, and a second one like it fails as a duplicate.
        if (c.id.isEmpty())
            c.id = c.titulo;
        // Must come before the append, or the column would find itself and each one would be a
        // duplicate.
        if (d.indiceColuna(c.id) >= 0)
            invalida(nome, QStringLiteral("duas colunas com o nome %1 (dê um \"id\" a cada uma)").arg(c.id));
        // Without the key the width set by Definicao::Coluna stays. Zero, a negative number and a
        // number written as text are refused.
        if (o.contains(QLatin1String("largura"))) {
            if (!o.value(QLatin1String("largura")).isDouble() || o.value(QLatin1String("largura")).toDouble() <= 0)
                invalida(nome, QStringLiteral("largura da coluna %1 deve ser um número positivo").arg(c.id));
            c.largura = o.value(QLatin1String("largura")).toDouble();
        }
        // An empty value matches no branch and leaves the alignment that Definicao::Coluna starts
        // with.
        const QString al = l.texto(o, "alinhamento", QStringLiteral("a coluna ") + c.id).trimmed().toLower();
        if (al == QLatin1String("esquerda"))
            c.alinhamento = Definicao::Alinhamento::Esquerda;
        else if (al == QLatin1String("centro"))
            c.alinhamento = Definicao::Alinhamento::Centro;
        else if (al == QLatin1String("direita"))
            c.alinhamento = Definicao::Alinhamento::Direita;
        else if (!al.isEmpty())
            invalida(nome, QStringLiteral("alinhamento da coluna %1: use esquerda, centro ou direita").arg(c.id));
        c.formato = l.texto(o, "formato", QStringLiteral("a coluna ") + c.id);
        c.visivelSe = l.texto(o, "visivelSe", QStringLiteral("a coluna ") + c.id);
        l.confereFormula(c.visivelSe, QStringLiteral("coluna ") + c.id);
        d.colunas.append(c);
    }
    // Catches a missing "colunas" and an empty list alike, as lista() gives the same result for
    // both.
    if (d.colunas.isEmpty())
        invalida(nome, QStringLiteral("o relatório não tem \"colunas\""));

    for (const QJsonValue& v : l.lista(raiz, "grupos")) {
        const QJsonObject o = l.objeto(v, QStringLiteral("um grupo"));
        Definicao::Grupo g;
        g.valor = l.texto(o, "valor", QStringLiteral("um grupo"), true);
        g.titulo = l.texto(o, "titulo", QStringLiteral("um grupo"));
        g.visivelSe = l.texto(o, "visivelSe", QStringLiteral("um grupo"));
        if (o.contains(QLatin1String("rodape")))
            g.rodape = o.value(QLatin1String("rodape")).toBool();
        l.confereFormula(g.valor, QStringLiteral("grupo"));
        l.confereFormula(g.titulo, QStringLiteral("grupo"));
        l.confereFormula(g.visivelSe, QStringLiteral("grupo"));
        d.grupos.append(g);
    }

    for (const QJsonValue& v : l.lista(raiz, "totais")) {
        const QJsonObject o = l.objeto(v, QStringLiteral("um total"));
        Definicao::Total t;
        t.coluna = l.texto(o, "coluna", QStringLiteral("um total"), true);
        // Needs the complete column list, so "totais" cannot be read before "colunas". t.coluna
        // keeps the text as written, which may differ in case from the column's id.
        if (d.indiceColuna(t.coluna) < 0)
            invalida(nome, QStringLiteral("o total nomeia a coluna %1, que não existe").arg(t.coluna));
        const QString f = l.texto(o, "funcao", QStringLiteral("o total de ") + t.coluna, true).trimmed().toLower();
        if (f == QLatin1String("contagem"))
            t.funcao = Definicao::Funcao::Contagem;
        else if (f == QLatin1String("soma"))
            t.funcao = Definicao::Funcao::Soma;
        else if (f == QLatin1String("media"))
            t.funcao = Definicao::Funcao::Media;
        else if (f == QLatin1String("minimo"))
            t.funcao = Definicao::Funcao::Minimo;
        else if (f == QLatin1String("maximo"))
            t.funcao = Definicao::Funcao::Maximo;
        else
            invalida(nome, QStringLiteral("função \"%1\" do total: use contagem, soma, media, minimo ou maximo").arg(f));
        d.totais.append(t);
    }
    // The test keeps the label set by Definicao when the key is missing; without it, the empty
    // text from texto() would replace that label.
    if (raiz.contains(QLatin1String("rotuloTotalGeral")))
        d.rotuloTotalGeral = l.texto(raiz, "rotuloTotalGeral", QStringLiteral("o relatório"));
    if (raiz.contains(QLatin1String("soTotais"))) {
        if (!raiz.value(QLatin1String("soTotais")).isBool())
            invalida(nome, QStringLiteral("\"soTotais\" deve ser true ou false"));
        d.soTotais = raiz.value(QLatin1String("soTotais")).toBool();
    }
    d.totaisVisivelSe = l.texto(raiz, "totaisVisivelSe", QStringLiteral("o relatório"));
    l.confereFormula(d.totaisVisivelSe, QStringLiteral("totaisVisivelSe"));

    for (const QJsonValue& v : l.lista(raiz, "ordem")) {
        if (!v.isString())
            invalida(nome, QStringLiteral("cada item de \"ordem\" deve ser um texto"));
        QString e = v.toString().trimmed();
        // A leading + or - belongs to the sort entry and not to the expression, so it is cut off
        // for the parser only. "-{C.NOME}" is checked as "{C.NOME}" but stored whole, and whoever
        // reads d.ordem must split the sign off again.
        l.confereFormula(e.startsWith(QLatin1Char('-')) || e.startsWith(QLatin1Char('+')) ? e.mid(1) : e,
                         QStringLiteral("ordem"));
        d.ordem.append(e);
    }

    // A new top-level key must be added here as well as read above, or definitions that use it are
    // refused. "descricao" is accepted but not read: it is a place for a note in the JSON.
    static const QStringList conhecidas = {
        QStringLiteral("titulo"), QStringLiteral("orientacao"), QStringLiteral("fonte"), QStringLiteral("campos"),
        QStringLiteral("formulas"), QStringLiteral("calculados"), QStringLiteral("filtro"), QStringLiteral("cabecalho"),
        QStringLiteral("colunas"), QStringLiteral("grupos"), QStringLiteral("totais"), QStringLiteral("rotuloTotalGeral"),
        QStringLiteral("totaisVisivelSe"), QStringLiteral("ordem"), QStringLiteral("descricao"), QStringLiteral("soTotais")};
    // Without this a misspelt optional key, such as "filtros", would be ignored and the report
    // would run without its filter. Letter case counts, and only the top level is tested, not the
    // keys inside columns, groups or totals.
    for (auto it = raiz.begin(); it != raiz.end(); ++it)
        if (!conhecidas.contains(it.key()))
            invalida(nome, QStringLiteral("chave desconhecida \"%1\"").arg(it.key()));
    return d;
}

// applicationDirPath() needs a living QCoreApplication, so call this after it is created unless a
// folder has been set.
QString pastaPrograma()
{
    return g_pasta.isEmpty() ? QCoreApplication::applicationDirPath() : g_pasta;
}

// Moves the report and workbook folders together from the next call on. An empty text goes back to
// the folder of the executable.
void definePastaPrograma(const QString& pasta)
{
    g_pasta = pasta;
}

QString pastaRelatorios()
{
    return QDir(pastaPrograma()).filePath(QStringLiteral("Relatorios"));
}

QString pastaPlanilhas()
{
    return QDir(pastaPrograma()).filePath(QStringLiteral("Planilhas"));
}

// Gives the name that carregaDefinicao searches for. "C:\App\Relatorios\Portugues\ESTIMATIVA.rpt"
// becomes "Portugues/ESTIMATIVA", while "D:\Temp\ESTIMATIVA.rpt", with no Relatorios folder in it,
// becomes "ESTIMATIVA". Blank text, or text made only of separators, gives an empty name.
QString nomeDoRelatorio(const QString& arquivoRelatorio)
{
    QString p = arquivoRelatorio.trimmed();
    // Report paths may be written with Windows separators; with one kind left, a single split
    // serves both.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList partes = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (partes.isEmpty())
        return {};
    // Below the report folder the sub-folders count ("Portugues/ESTIMATIVA"); elsewhere only the file.
    qsizetype pasta = -1;
    // Starts one before the last part, so a file that is itself called Relatorios is not taken for
    // the folder; with a single part the loop does not run. Going backwards picks the deepest
    // match: "Relatorios/Antigos/Relatorios/A.rpt" gives "A".
    for (qsizetype i = partes.size() - 2; i >= 0; --i) {
        if (partes[i].compare(QLatin1String("Relatorios"), Qt::CaseInsensitive) == 0) {
            pasta = i;
            break;
        }
    }
    partes = pasta >= 0 ? partes.mid(pasta + 1) : QStringList{partes.last()};
    QString ultimo = partes.takeLast();
    const qsizetype ponto = ultimo.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "VENDAS.2.rpt" gives "VENDAS.2". A dot in first place is kept,
    // since cutting there would leave an empty name.
    if (ponto > 0)
        ultimo = ultimo.left(ponto);
    partes.append(ultimo);
    return partes.join(QLatin1Char('/'));
}

// Builds the path without looking whether anything is there. nomeDoRelatorio undoes it:
// "Portugues/ESTIMATIVA" gets the folder and ".rpt" here and loses them again there.
QString caminhoRelatorio(const QString& nome)
{
    return QDir(pastaRelatorios()).filePath(nome + QStringLiteral(".rpt"));
}

namespace {

// A file below `raiz` whose relative path matches `relativo` + ".json" without regard to letter case.
QString achaSemCaixa(const QString& raiz, const QString& relativo)
{
    const QString alvo = relativo + QStringLiteral(".json");
    const QString direto = QDir(raiz).filePath(alvo);
    // The exact spelling is tried first, which spares walking the whole tree in the usual case.
    if (QFileInfo::exists(direto))
        return direto;
    // Needed where file names are case-sensitive, as in Qt resources. If two files differ only in
    // case, the first one the iterator meets is taken, and its order is not fixed.
    QDirIterator it(raiz, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Compares the path below `raiz` and not just the file name, so ESTIMATIVA inside a
        // language sub-folder does not answer a request for a plain "ESTIMATIVA".
        if (QDir(raiz).relativeFilePath(f).compare(alvo, Qt::CaseInsensitive) == 0)
            return f;
    }
    return {};
}

}  // namespace

// The argument may be a full path, a path below the report folder or a bare name, with or without
// an extension. Each call searches and parses again; nothing is cached.
Definicao carregaDefinicao(const QString& arquivoRelatorio)
{
    const QString nome = nomeDoRelatorio(arquivoRelatorio);
    // The name is about to be joined to the report folder, and a ".." part would lead out of it.
    // The test looks at the plain text, so a name like "A..B" is refused too.
    if (nome.isEmpty() || nome.contains(QLatin1String("..")))
        throw ErroRelatorio(kErroDefinicao, QStringLiteral("Nome de relatório inválido: %1").arg(arquivoRelatorio));
    // The folder comes before the embedded copy, so a JSON file placed in Relatorios replaces the
    // built-in definition of the same name.
    QString caminho = achaSemCaixa(pastaRelatorios(), nome);
    if (caminho.isEmpty())
        caminho = achaSemCaixa(QStringLiteral(":/relatorios"), nome);
    if (caminho.isEmpty())
        throw ErroRelatorio(kErroDefinicao,
                            QStringLiteral("Relatório não encontrado: %1 (procurado %2.json na pasta Relatorios)").arg(arquivoRelatorio, nome));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroRelatorio(kErroDefinicao, QStringLiteral("Não foi possível ler %1: %2").arg(caminho, f.errorString()));
    // Only the file's base name is passed on: for "Portugues/ESTIMATIVA.json" d.nome is
    // "ESTIMATIVA". The sub-folder can be seen in d.arquivo alone, which is a ":/relatorios" path
    // when the embedded copy was used.
    Definicao d = leDefinicao(f.readAll(), QFileInfo(caminho).completeBaseName());
    d.arquivo = caminho;
    return d;
}

}  // namespace qv::report
