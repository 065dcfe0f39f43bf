#pragma once

// The round trip of a stored row through the screen that saves over it: what the clerk did not change,
// the save does not change. One table per area lists its screens (`TelaIdaEVolta`); each row runs four
// checks on both engines, in a database of its own:
//   a) the stored row A shown and saved untouched comes back as it was (but for what the screen's own
//      rules rewrite);
//   b) the same after another row B (other values in every box) was shown first on the same screen:
//      nothing of B stays in a box A leaves empty;
//   c) every number, date and hour box the save reads takes the typed text as the screen reads it, or
//      refuses it with a message and writes nothing: never a silent 0, null or midnight;
//   d) a change (or removal) another workstation made to A after the screen showed it is not written
//      over: the save is refused with a message and nothing is written.
//
//     const TelaIdaEVolta kTelas[] = {{.nome = "Portos", .tabela = "PORTOS", ...}, ...};
//     INSTANTIATE_TEST_SUITE_P(Cadastros, IdaEVolta, combinaIdaEVolta(kTelas), nomeIdaEVolta);
//
// comTextosLargos repeats chosen rows with row A's texts as wide as their columns (a box's typing
// limit must not cut what a look-up shows).
//
// (IdaEVolta is the fixture below: each test program that includes this header gets the four tests.)

#include "common/Banco.h"
#include "common/Preenchimento.h"
#include "common/dados/RetratoLinha.h"
#include "platform/db/Connection.h"
#include "platform/db/Leitor.h"
#include "shell/Formularios.h"
#include "support/BancoDeTeste.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QVariantMap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace qv::test {

struct ContextoIdaEVolta {
    db::Connection& c;
    PromptRecorder& prompts;
    const BancoDeTeste& banco;
};

// The two stored rows of a case: A with values at the edges (null and '' apart, outer blanks,
// apostrophes, accents, lower case, negative and decimal numbers with thousands, a value at the box's
// length, several lines, midnight and seconds, a charged value set by hand), B with other values in
// every box A's load fills.
struct LinhasIdaEVolta {
    qint64 a = 0;
    qint64 b = 0;
};

// A box whose typed text the save reads as a number or a moment.
struct CaixaDigitada {
    enum class Tipo { Numero, Data, Hora };
    QString caixa;    // objectName, in the widget `mostra` returned
    QString coluna;   // where the save stores it
    Tipo tipo = Tipo::Numero;
    // What a typed text must store (a number, a QDate or a QDateTime), or a null QVariant where the save
    // must refuse it (a message, nothing written). Asked for every text of the kind's list.
    std::function<QVariant(const QString& digitado)> esperado;
    // Types the text into the box (default: focus, empty, type key by key, then Tab on).
    std::function<void(QWidget* editor, const QString& texto)> digita = {};
    // The texts tried (default: the kind's list below).
    QStringList textos = {};
    // Where the value is stored when not in the screen's row: the table of one of `outrasLinhas`.
    QString tabela = {};
    // Reads what the save stored for the box, where it is not a column of row A itself (a value the
    // save writes on a row of another table); default: `coluna` of row A.
    std::function<QVariant(db::Connection& c, qint64 a)> leGuardado = {};
    // Compares the stored value with `esperado` where the kind's own comparison does not fit (an hour
    // kept as text); default: by the kind.
    std::function<bool(const QVariant& guardado, const QVariant& esperado)> compara = {};
};

// Another stored row the same save writes back (a unit's register row beside its pre-registration):
// compared like the screen's row in a), b) and on a refusal in c), and put back between c)'s texts.
struct OutraLinhaIdaEVolta {
    QString tabela, campoId;
    QStringList colunas;   // the columns the save writes there, but those its rules rewrite
    std::function<qint64(db::Connection&, qint64 a)> id;   // that row's id for the screen's row (A's or B's)
    // For the rows built from the catalogue, a row the screen's look-up reads too (a genset's visit beside
    // the unit's): the K rows mark it as they mark the screen's row, in `colunas` and `lidas` but for
    // `semMarcador`; `exigidas` keep their seeded value in K2/K2b. `iguais` names, by its column, the
    // screen's row's column whose value the save copies there: row K1 gives it that column's marker.
    bool marcada = false;
    QStringList lidas = {};
    QStringList semMarcador = {};
    QStringList exigidas = {};
    QMap<QString, QString> iguais = {};
    // A row the look-up only reads to pre-fill a new one (a discharge list's row, a schedule), which the
    // save may remove: the K rows mark it, check a) reads it, and no check compares it.
    bool fonte = false;
    // The reverse of `iguais`, for a row a new row is pre-filled from: by this row's column, the screen's
    // row's column the save copies its value into; row K1 gives the screen's row this row's marker there,
    // so that a) and b) see it arrive whole. Rows copying into one column are given one marker.
    QMap<QString, QString> copiadas = {};
};

// The texts every number box is tried with, and every date and hour box.
inline const QStringList kNumerosDigitados{QStringLiteral("2.25"), QStringLiteral("2,25"), QStringLiteral("1.000,5"),
                                           QStringLiteral("-5"),   QStringLiteral("abc"),  QStringLiteral("   ")};
inline const QStringList kDatasDigitadas{QStringLiteral("31/02/2026"), QStringLiteral("15/03/2026"), QString()};
inline const QStringList kHorasDigitadas{QStringLiteral("99:99"), QStringLiteral("08:15"), QString()};

// A list of column names written as plain literals.
inline QStringList nomes(std::initializer_list<const char*> lista)
{
    QStringList r;
    for (const char* n : lista)
        r << QString::fromLatin1(n);
    return r;
}

// The value a number box read as "0" put in front of its text gives, in either decimal format: a sign
// or letters make no number (the save must refuse), blanks read 0.
inline QVariant lidoComZeroNaFrente(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1000.5;
    if (t.trimmed().isEmpty())
        return 0.0;
    return {};
}

struct TelaIdaEVolta {
    std::string nome;          // the row's test name: letters, digits and _
    QString tabela, campoId;   // the stored row
    QStringList colunas;       // every column the save writes
    QStringList reescritas;    // of those, the ones the screen's own rules rewrite (a stamp, the user):
                               // not compared
    // What the screen's own normalisation makes of a stored value of a compared column (upper case,
    // trimmed, the moment to the minute), when it writes it so; the default keeps every value as stored.
    // Row A then comes back as this gives, not unchanged.
    std::function<QVariant(const QString& coluna, const QVariant& guardado)> normaliza = {};
    // Seeds what the screen needs and the two rows.
    std::function<LinhasIdaEVolta(ContextoIdaEVolta&)> semeia;
    // Opens the screen (it stays open through the check; `fecha` ends it).
    std::function<QWidget*(ContextoIdaEVolta&)> abre;
    // Shows stored row `id` on the open screen as a clerk does (a number typed, a row picked and
    // Alterar) and returns the widget whose Gravar saves it; `anterior` is what the previous call
    // returned on this screen (nullptr the first time), to be closed first where the screen needs it.
    std::function<QWidget*(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior)> mostra;
    // Presses Gravar and answers what it asks (default: a click on cmdGravar).
    std::function<void(ContextoIdaEVolta&, QWidget* editor)> grava = {};
    // Whether the save went through (default: a new row in LOGS_TALVIK).
    std::function<bool(ContextoIdaEVolta&)> gravou = {};
    // Closes what `abre` and `mostra` opened (default: deletes the screen and the last editor).
    std::function<void(QWidget* tela, QWidget* editor)> fecha = {};
    QList<CaixaDigitada> caixas;
    QList<OutraLinhaIdaEVolta> outrasLinhas = {};
    // Another workstation's change to row A, on its own connection (committed before Gravar).
    std::function<void(db::Connection& outra, qint64 a)> outraEstacao;
    // Another workstation's removal of row A (optional: a screen whose row others cannot remove).
    std::function<void(db::Connection& outra, qint64 a)> outraExclui = {};
    // The messages the save gives for those (default: the shared snapshot's).
    QString mensagemAlterada = dados::kLinhaAlteradaEmOutraEstacao;
    QString mensagemExcluida = dados::kLinhaExcluidaEmOutraEstacao;
    // For the rows built from the catalogue (QV_IDA_E_VOLTA_CATALOGO): the columns the screen's look-up
    // reads beside those its save writes, and the columns that keep the seeded value because the screen
    // holds them to what another row or a list allows (a key, a reference, a tick box, a list's code).
    QStringList lidas = {};
    QStringList semMarcador = {};
    // The columns whose box the save requires filled: rows K2/K2b leave them as seeded.
    QStringList exigidas = {};
    // Columns the save writes with another column's value: row K1 gives them that column's marker.
    QMap<QString, QString> iguais = {};
    // Faults the rows built from the catalogue find and that are not mended yet, by column (a column of
    // a row of `outrasLinhas` as "TABELA.COLUNA"): the column keeps its seeded value, every other is checked, and the check then ends as skipped naming the
    // fault (never as a pass).
    QMap<QString, QString> falhasConhecidas = {};
    // The columns of the save's log row (LOGS_TALVIK) that the screen's rule fills from a stored value
    // of the row shown rather than from a box, each with why: check a) does not read them there.
    QMap<QString, QString> logDeGuardado = {};
    // The forms (objectNames) whose boxes this row's screen fills through a fill place and whose save
    // the row checks (QV_IDA_E_VOLTA_FORMULARIOS).
    QStringList formularios = {};
    // The screen empties itself after a save and stays open: for a second Gravar the clerk shows the
    // row again.
    bool limpaAoGravar = false;
};

// The forms known to fill boxes through a fill place that have no round-trip row yet, each with what
// is missing: the check of QV_IDA_E_VOLTA_FORMULARIOS ends as skipped naming them, never as a pass.
inline const QMap<QString, QString> kFormulariosSemIdaEVolta = {};

using ParamIdaEVolta = std::tuple<db::Engine, TelaIdaEVolta>;

template <size_t N>
auto combinaIdaEVolta(const TelaIdaEVolta (&telas)[N])
{
    return ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                              ::testing::ValuesIn(std::vector<TelaIdaEVolta>(telas, telas + N)));
}

// The width of a text column as the database declares it.
inline int larguraDaColuna(db::Connection& c, const QString& tabela, const QString& coluna)
{
    if (c.engine() == db::Engine::PostgreSQL)
        return c.scalar(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns "
                                       "WHERE table_name = LOWER(?) AND column_name = LOWER(?)"),
                        {tabela, coluna})
            .toInt();
    db::Leitor l = c.le(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE UPPER(name) = UPPER(?)"), {tabela, coluna});
    const QString tipo = l.proxima() ? l.texto(QStringLiteral("type")) : QString();
    return tipo.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt();
}

// A text that fills its column: the column's name without the underscores, then digits; upper case and
// without blanks, so only a cut (never a screen's cleaning) changes it.
inline QString textoDaLargura(const QString& coluna, int largura)
{
    QString t = QString(coluna).remove(QLatin1Char('_'));
    while (t.size() < largura)
        t += QString::number(t.size() % 10);
    return t.left(largura);
}

// A column as the database's own catalogue declares it.
struct ColunaDoCatalogo {
    enum class Tipo { Texto, Inteiro, Decimal, Momento, Data, Outro };
    QString nome;
    Tipo tipo = Tipo::Outro;
    int largura = 0;   // a text's width (0: no limit); a decimal's precision
    int casas = 0;     // a decimal's digits after the point
    bool nula = true;
    bool referencia = false;   // a foreign key
};

inline ColunaDoCatalogo::Tipo tipoDoCatalogo(const QString& declarado, int casas)
{
    using T = ColunaDoCatalogo::Tipo;
    const QString t = declarado.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")))
        return T::Texto;
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return T::Momento;
    if (t.contains(QLatin1String("DATE")))
        return T::Data;
    if (t.contains(QLatin1String("INT")))
        return T::Inteiro;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return casas > 0 ? T::Decimal : T::Inteiro;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUBLE")) || t.contains(QLatin1String("FLOAT")))
        return T::Decimal;
    return T::Outro;
}

// The columns `colunas` of `tabela` (all of them when empty), from SQLite's table_info or
// PostgreSQL's information_schema.columns, in the table's order.
inline QList<ColunaDoCatalogo> colunasDoCatalogo(db::Connection& c, const QString& tabela, const QStringList& colunas = {})
{
    QList<ColunaDoCatalogo> r;
    const auto pedida = [&](const QString& nome) { return colunas.isEmpty() || colunas.contains(nome, Qt::CaseInsensitive); };
    QStringList referencias;
    {
        db::Leitor l = c.le(c.engine() == db::Engine::PostgreSQL
                                ? QStringLiteral("SELECT k.column_name AS COLUNA FROM information_schema.table_constraints t "
                                                 "JOIN information_schema.key_column_usage k ON k.constraint_name = t.constraint_name "
                                                 "AND k.table_schema = t.table_schema WHERE t.constraint_type = 'FOREIGN KEY' "
                                                 "AND t.table_schema = current_schema() AND t.table_name = LOWER(?)")
                                : QStringLiteral("SELECT \"from\" AS COLUNA FROM pragma_foreign_key_list(?)"),
                            {tabela});
        while (l.proxima())
            referencias << l.texto(QStringLiteral("COLUNA")).toUpper();
    }
    const auto comReferencia = [&](QList<ColunaDoCatalogo> lista) {
        for (ColunaDoCatalogo& k : lista)
            k.referencia = referencias.contains(k.nome);
        return lista;
    };
    if (c.engine() == db::Engine::PostgreSQL) {
        db::Leitor l = c.le(QStringLiteral("SELECT column_name AS NOME, data_type AS TIPO, character_maximum_length AS LARGURA, "
                                           "numeric_precision AS PRECISAO, numeric_scale AS CASAS, is_nullable AS NULA "
                                           "FROM information_schema.columns WHERE table_schema = current_schema() "
                                           "AND table_name = LOWER(?) ORDER BY ordinal_position"),
                            {tabela});
        while (l.proxima()) {
            ColunaDoCatalogo k;
            k.nome = l.texto(QStringLiteral("NOME")).toUpper();
            if (!pedida(k.nome))
                continue;
            k.casas = l.valor(QStringLiteral("CASAS")).toInt();
            k.tipo = tipoDoCatalogo(l.texto(QStringLiteral("TIPO")), k.casas);
            k.largura = k.tipo == ColunaDoCatalogo::Tipo::Texto ? l.valor(QStringLiteral("LARGURA")).toInt()
                                                                : l.valor(QStringLiteral("PRECISAO")).toInt();
            k.nula = l.texto(QStringLiteral("NULA")) == QLatin1String("YES");
            r << k;
        }
        return comReferencia(r);
    }
    db::Leitor l = c.le(QStringLiteral("SELECT name, type, \"notnull\" AS nn FROM pragma_table_info(?) ORDER BY cid"), {tabela});
    while (l.proxima()) {
        ColunaDoCatalogo k;
        k.nome = l.texto(QStringLiteral("name")).toUpper();
        if (!pedida(k.nome))
            continue;
        const QString tipo = l.texto(QStringLiteral("type"));
        const QStringList medidas = tipo.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).split(QLatin1Char(','));
        k.largura = medidas.value(0).trimmed().toInt();
        k.casas = medidas.value(1).trimmed().toInt();
        k.tipo = tipoDoCatalogo(tipo, k.casas);
        k.nula = l.valor(QStringLiteral("nn")).toInt() == 0;
        r << k;
    }
    return comReferencia(r);
}

// Row K1's marker for the `i`-th marked column: a text filling the column's whole width, a number with
// decimals (negative first: `negativo`), a moment with seconds, a day; each one of its own.
inline QVariant marcadorK1(const ColunaDoCatalogo& k, int i, bool negativo)
{
    using T = ColunaDoCatalogo::Tipo;
    const double sinal = negativo ? -1.0 : 1.0;
    switch (k.tipo) {
    case T::Texto: {
        const int largura = k.largura > 0 ? k.largura : 120;
        // The column's place in front, so two columns cut to a short width still differ.
        QString t = QString(QLatin1Char(QLatin1Char('A' + i % 26))) + textoDaLargura(k.nome, largura);
        return t.left(largura);
    }
    case T::Inteiro:
        return qint64(sinal * (11 + i));
    case T::Decimal: {
        const double fracao = k.casas == 1 ? 0.5 : 0.25;
        double v = 1 + i + fracao;
        if (k.largura > 0 && k.largura - k.casas < 3)
            v = (i % 9) + fracao;
        return sinal * v;
    }
    case T::Momento:
        return QDateTime(QDate(2025, 1 + i % 12, 1 + i % 27), QTime(14, 37, 7 + i % 50));
    case T::Data:
        return QDate(2025, 1 + i % 12, 1 + i % 27);
    case T::Outro:
        break;
    }
    return {};
}

// The rows of `telas` named in `largas` again (their name + "_TextosLargos"), with row A's text
// columns listed there as wide as the database declares them, as another screen may store them (and so
// the rows of `outrasLinhas` the same save writes those texts onto): shown and saved untouched they
// come back whole, and none is left in a save of another row. Their typed boxes were tried already.
template <size_t N>
std::vector<TelaIdaEVolta> comTextosLargos(const TelaIdaEVolta (&telas)[N], const QList<QPair<std::string, QStringList>>& largas)
{
    std::vector<TelaIdaEVolta> r;
    for (const TelaIdaEVolta& t : telas)
        for (const auto& [nome, colunas] : largas) {
            if (t.nome != nome)
                continue;
            TelaIdaEVolta l = t;
            l.nome += "_TextosLargos";
            l.semeia = [semeia = t.semeia, tabela = t.tabela, campoId = t.campoId, outras = t.outrasLinhas,
                        colunas](ContextoIdaEVolta& x) {
                const LinhasIdaEVolta linhas = semeia(x);
                for (const QString& coluna : colunas) {
                    const QString largo = textoDaLargura(coluna, larguraDaColuna(x.c, tabela, coluna));
                    x.c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabela, coluna, campoId), {largo, linhas.a});
                    for (const OutraLinhaIdaEVolta& o : outras)
                        if (o.tabela == tabela && o.colunas.contains(coluna))
                            x.c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(o.tabela, coluna, o.campoId),
                                     {largo, o.id(x.c, linhas.a)});
                }
                return linhas;
            };
            l.caixas = {};
            r.push_back(std::move(l));
        }
    return r;
}

inline auto combinaIdaEVolta(const std::vector<TelaIdaEVolta>& telas)
{
    return ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), ::testing::ValuesIn(telas));
}

inline std::string nomeIdaEVolta(const ::testing::TestParamInfo<ParamIdaEVolta>& info)
{
    return std::get<1>(info.param).nome + (std::get<0>(info.param) == db::Engine::SQLite ? "_SQLite" : "_PostgreSQL");
}

class IdaEVolta : public ::testing::TestWithParam<ParamIdaEVolta> {
protected:
    void SetUp() override
    {
        banco_ = BancoDeTeste::cria(std::get<0>(GetParam()));
        if (!banco_)
            GTEST_SKIP() << "sem servidor PostgreSQL de teste (QUORVEL_TEST_PG)";
        banco_->conexao().exec(QStringLiteral("INSERT INTO CONFIGURACAO (CONF_INTERCAMBIO) VALUES (0)"));
        usaBanco(&banco_->conexao());
        ctx_ = std::make_unique<ContextoIdaEVolta>(ContextoIdaEVolta{banco_->conexao(), prompts, *banco_});
        preparaTela();
        linhas_ = caso().semeia(*ctx_);
    }
    void TearDown() override
    {
        fechaTela();
        ctx_.reset();
        usaBanco(nullptr);
        banco_.reset();
    }
    // What the area's screens need before any of them opens (keyboard conventions, a logged-in user).
    virtual void preparaTela() {}

    const TelaIdaEVolta& caso() const { return std::get<1>(GetParam()); }
    db::Connection& c() const { return banco_->conexao(); }
    // The test's database (another workstation's connection: banco().outraConexao()).
    const BancoDeTeste& banco() const { return *banco_; }

    QStringList comparadas() const
    {
        QStringList r;
        for (const QString& col : caso().colunas)
            if (!caso().reescritas.contains(col, Qt::CaseInsensitive))
                r << col.toUpper();
        return r;
    }
    // The compared columns of a row; an empty map when the row is not there.
    QVariantMap le(qint64 id) const { return leDe(caso().tabela, caso().campoId, comparadas(), id); }
    // The same of the other rows the save writes, keyed "TABELA.COLUNA".
    QVariantMap leOutras(qint64 a) const
    {
        QVariantMap m;
        for (const OutraLinhaIdaEVolta& o : caso().outrasLinhas) {
            if (o.fonte)
                continue;
            const QVariantMap v = leDe(o.tabela, o.campoId, o.colunas, o.id(c(), a));
            for (auto it = v.constBegin(); it != v.constEnd(); ++it)
                m.insert(o.tabela.toUpper() + QLatin1Char('.') + it.key(), it.value());
        }
        return m;
    }
    QVariantMap leDe(const QString& tabela, const QString& campoId, const QStringList& colunas, qint64 id) const
    {
        QVariantMap m;
        QStringList cols;
        for (const QString& col : colunas)
            cols << col.toUpper();
        db::Leitor l = c().le(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols.join(QStringLiteral(", ")), tabela, campoId), {id});
        if (l.proxima())
            for (const QString& col : cols)
                m.insert(col, l.valor(col));
        while (l.proxima()) {
        }
        return m;
    }
    // Puts the compared columns of row `id` back as they were.
    void repoe(qint64 id, const QVariantMap& antes) const { repoeEm(caso().tabela, caso().campoId, id, antes); }
    void repoeOutras(qint64 a, const QVariantMap& antes) const
    {
        for (const OutraLinhaIdaEVolta& o : caso().outrasLinhas) {
            QVariantMap v;
            const QString prefixo = o.tabela.toUpper() + QLatin1Char('.');
            for (auto it = antes.constBegin(); it != antes.constEnd(); ++it)
                if (it.key().startsWith(prefixo))
                    v.insert(it.key().mid(prefixo.size()), it.value());
            if (!v.isEmpty())
                repoeEm(o.tabela, o.campoId, o.id(c(), a), v);
        }
    }
    void repoeEm(const QString& tabela, const QString& campoId, qint64 id, const QVariantMap& antes) const
    {
        QStringList sets;
        QVariantList ps;
        for (auto it = antes.constBegin(); it != antes.constEnd(); ++it) {
            sets << it.key() + QStringLiteral(" = ?");
            ps << it.value();
        }
        ps << id;
        c().exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tabela, sets.join(QStringLiteral(", ")), campoId), ps);
    }
    int logs() const { return c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toInt(); }

    QWidget* abre()
    {
        fechaTela();
        tela_ = caso().abre(*ctx_);
        editor_ = nullptr;
        return tela_;
    }
    QWidget* mostra(qint64 id)
    {
        editor_ = caso().mostra(*ctx_, tela_, id, editor_);
        processa();
        return editor_;
    }
    // Presses Gravar; true when the save went through.
    bool grava()
    {
        const int antes = logs();
        if (caso().grava)
            caso().grava(*ctx_, editor_);
        else
            clica(editor_, QStringLiteral("cmdGravar"));
        processa();
        return caso().gravou ? caso().gravou(*ctx_) : logs() > antes;
    }
    void fechaTela()
    {
        if (!tela_ && !editor_)
            return;
        if (caso().fecha) {
            caso().fecha(tela_, editor_);
        } else {
            if (editor_ && editor_ != tela_)
                delete editor_.data();
            delete tela_.data();
        }
        tela_ = nullptr;
        editor_ = nullptr;
        processa();
    }

    static bool mesmoValor(const QVariant& guardado, const QVariant& esperado, CaixaDigitada::Tipo tipo)
    {
        if (!esperado.isValid() || esperado.isNull())
            return guardado.isNull();
        if (guardado.isNull())
            return false;
        switch (tipo) {
        case CaixaDigitada::Tipo::Numero:
            return std::abs(guardado.toDouble() - esperado.toDouble()) < 1e-9;
        case CaixaDigitada::Tipo::Data:
            if (esperado.metaType().id() == QMetaType::QDate)
                return db::Connection::dataHora(guardado).date() == esperado.toDate();
            return db::Connection::dataHora(guardado) == esperado.toDateTime();
        case CaixaDigitada::Tipo::Hora:
            return db::Connection::dataHora(guardado) == esperado.toDateTime();
        }
        return false;
    }

    // a) and b).
    void confereSemMudar(bool outraAntes)
    {
        const QVariantMap antes = le(linhas_.a);
        const QVariantMap antesOutras = leOutras(linhas_.a);
        ASSERT_FALSE(antes.isEmpty()) << "a linha A não foi semeada";
        abre();
        if (outraAntes)
            mostra(linhas_.b);
        mostra(linhas_.a);
        ASSERT_TRUE(editor_) << "a tela não mostrou a linha A";
        const bool foi = grava();
        EXPECT_TRUE(foi) << "a gravação não foi feita: " << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        const QVariantMap depois = le(linhas_.a);
        for (auto it = antes.constBegin(); it != antes.constEnd(); ++it) {
            const QVariant esperado = caso().normaliza ? caso().normaliza(it.key(), it.value()) : it.value();
            EXPECT_EQ(depois.value(it.key()), esperado) << it.key().toStdString() << " mudou sem ser digitado";
        }
        const QVariantMap depoisOutras = leOutras(linhas_.a);
        for (auto it = antesOutras.constBegin(); it != antesOutras.constEnd(); ++it)
            EXPECT_EQ(depoisOutras.value(it.key()), it.value()) << it.key().toStdString() << " mudou sem ser digitado";
    }

    // c)
    void confereDigitados()
    {
        const QVariantMap antes = le(linhas_.a);
        const QVariantMap antesOutras = leOutras(linhas_.a);
        for (const CaixaDigitada& cx : caso().caixas) {
            const QStringList textos = !cx.textos.isEmpty()             ? cx.textos
                                       : cx.tipo == CaixaDigitada::Tipo::Numero ? kNumerosDigitados
                                       : cx.tipo == CaixaDigitada::Tipo::Data   ? kDatasDigitadas
                                                                                : kHorasDigitadas;
            for (const QString& t : textos) {
                SCOPED_TRACE((cx.caixa + QStringLiteral(" = \"") + t + QStringLiteral("\"")).toStdString());
                repoe(linhas_.a, antes);
                repoeOutras(linhas_.a, antesOutras);
                prompts.limpa();
                abre();
                QWidget* ed = mostra(linhas_.a);
                ASSERT_TRUE(ed);
                if (cx.digita)
                    cx.digita(ed, t);
                else {
                    digita(ed, cx.caixa, t);
                    tecla(ed, cx.caixa, Qt::Key_Tab);
                }
                processa();
                const QVariant esperado = cx.esperado(t);
                const QVariant guardadoAntes = cx.leGuardado ? cx.leGuardado(c(), linhas_.a) : QVariant();
                const bool foi = grava();
                const QVariantMap depois = le(linhas_.a);
                const QVariantMap depoisOutras = leOutras(linhas_.a);
                const QVariant guardado = cx.leGuardado       ? cx.leGuardado(c(), linhas_.a)
                                          : cx.tabela.isEmpty() ? depois.value(cx.coluna.toUpper())
                                                                : depoisOutras.value(cx.tabela.toUpper() + QLatin1Char('.') + cx.coluna.toUpper());
                if (esperado.isNull()) {
                    EXPECT_FALSE(foi) << "gravou um texto que devia recusar";
                    EXPECT_FALSE(prompts.mensagens().isEmpty()) << "recusou sem mensagem";
                    EXPECT_EQ(depois, antes) << "gravou algo ao recusar";
                    EXPECT_EQ(depoisOutras, antesOutras) << "gravou algo ao recusar";
                    if (cx.leGuardado)
                        EXPECT_EQ(guardado, guardadoAntes) << "gravou a caixa ao recusar";
                } else {
                    EXPECT_TRUE(foi) << "não gravou: " << prompts.textos().join(QStringLiteral(" | ")).toStdString();
                    EXPECT_TRUE(cx.compara ? cx.compara(guardado, esperado) : mesmoValor(guardado, esperado, cx.tipo))
                        << "guardou " << guardado.toString().toStdString() << ", esperado " << esperado.toString().toStdString();
                }
            }
        }
        repoe(linhas_.a, antes);
        repoeOutras(linhas_.a, antesOutras);
    }

    // Another workstation changes (or removes) row A while the screen shows it; Gravar is refused with
    // the screen's message, nothing written and nothing logged.
    void recusaMudancaDaOutraEstacao(const std::function<void(db::Connection&, qint64)>& muda, bool exclusao)
    {
        {
            auto outra = banco_->outraConexao();
            outra->transaction([&] { muda(*outra, linhas_.a); });
        }
        const QVariantMap daOutra = le(linhas_.a);
        const int antes = logs();
        prompts.limpa();
        grava();
        EXPECT_EQ(le(linhas_.a), daOutra) << "gravou por cima da mudança da outra estação";
        EXPECT_EQ(logs(), antes) << "registrou no log uma gravação recusada";
        EXPECT_TRUE(prompts.textos().contains(exclusao ? caso().mensagemExcluida : caso().mensagemAlterada))
            << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    }

    // d)
    void confereOutraEstacao(bool exclusao)
    {
        const auto& muda = exclusao ? caso().outraExclui : caso().outraEstacao;
        if (!muda)
            GTEST_SKIP() << "a tela não tem essa mudança de outra estação";
        abre();
        mostra(linhas_.a);
        ASSERT_TRUE(editor_);
        recusaMudancaDaOutraEstacao(muda, exclusao);
    }

    // The rows built from the catalogue. K1: a marker in every marked column; K2: null in every nullable
    // one; K2b: blanks in the nullable texts, null in the other nullable columns. The columns the
    // database requires keep the seeded value (the seeds make valid rows).
    enum class LinhaK { K1, K2, K2b };
    QList<ColunaDoCatalogo> marcadas() const
    {
        QStringList fora = caso().semMarcador;
        fora << caso().iguais.keys() << caso().falhasConhecidas.keys();
        return marcadasDe(caso().tabela, caso().campoId, caso().colunas + caso().lidas, fora);
    }
    // The columns `nomes` of a table's row that the K rows mark: all but `fora` and the row's id.
    QList<ColunaDoCatalogo> marcadasDe(const QString& tabela, const QString& campoId, const QStringList& nomes, QStringList fora) const
    {
        fora << campoId;
        QList<ColunaDoCatalogo> r;
        // A reference and a one-letter flag hold only what another row or a tick box allows.
        for (const ColunaDoCatalogo& k : colunasDoCatalogo(c(), tabela, nomes))
            if (!fora.contains(k.nome, Qt::CaseInsensitive) && k.tipo != ColunaDoCatalogo::Tipo::Outro && !k.referencia &&
                !(k.tipo == ColunaDoCatalogo::Tipo::Texto && k.largura == 1))
                r << k;
        return r;
    }
    // Writes row K over the stored row `id` of `tabela` in the columns `cols` (their markers numbered from
    // `primeiro`, so that no two rows share one); returns what it wrote, by column.
    QVariantMap escreveKEm(const QString& tabela, const QString& campoId, const QList<ColunaDoCatalogo>& cols, const QStringList& exigidas,
                           qint64 id, LinhaK linha, int primeiro) const
    {
        QVariantMap escritos;
        for (int i = 0; i < cols.size(); ++i) {
            const ColunaDoCatalogo& k = cols[i];
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabela, k.nome, campoId);
            QVariant v;
            if (linha == LinhaK::K1) {
                v = marcadorK1(k, primeiro + i, true);
                try {
                    c().exec(sql, {v, id});
                } catch (const db::DbError&) {
                    // The column refuses a negative number: the positive one.
                    v = marcadorK1(k, primeiro + i, false);
                    c().exec(sql, {v, id});
                }
            } else {
                if (!k.nula || exigidas.contains(k.nome, Qt::CaseInsensitive))
                    continue;
                if (linha == LinhaK::K2b && k.tipo == ColunaDoCatalogo::Tipo::Texto)
                    v = QStringLiteral("  ").left(k.largura > 0 ? k.largura : 2);
                c().exec(sql, {v, id});
            }
            escritos.insert(k.nome, v);
        }
        return escritos;
    }
    // Writes row K over stored row `id` and over the rows of `outrasLinhas` that are marked with it;
    // returns what it wrote, by column (the other rows' keyed "TABELA.COLUNA").
    QVariantMap escreveK(qint64 id, LinhaK linha) const
    {
        const QList<ColunaDoCatalogo> cols = marcadas();
        QVariantMap escritos = escreveKEm(caso().tabela, caso().campoId, cols, caso().exigidas, id, linha, 0);
        if (linha == LinhaK::K1)
            for (auto it = caso().iguais.constBegin(); it != caso().iguais.constEnd(); ++it)
                c().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(caso().tabela, it.key(), caso().campoId),
                         {escritos.value(it.value().toUpper()), id});
        int primeiro = int(cols.size());
        for (const OutraLinhaIdaEVolta& o : caso().outrasLinhas) {
            if (!o.marcada)
                continue;
            QStringList fora = o.semMarcador;
            fora << o.iguais.keys();
            // A known fault named "TABELA.COLUNA" leaves that column of the other row as seeded too.
            const QString prefixo = o.tabela.toUpper() + QLatin1Char('.');
            for (const QString& f : caso().falhasConhecidas.keys())
                if (f.startsWith(prefixo, Qt::CaseInsensitive))
                    fora << f.mid(prefixo.size());
            const QList<ColunaDoCatalogo> dela = marcadasDe(o.tabela, o.campoId, o.colunas + o.lidas, fora);
            const qint64 outra = o.id(c(), id);
            const QVariantMap escritosNela = escreveKEm(o.tabela, o.campoId, dela, o.exigidas, outra, linha, primeiro);
            primeiro += int(dela.size());
            if (linha == LinhaK::K1)
                for (auto it = o.iguais.constBegin(); it != o.iguais.constEnd(); ++it)
                    c().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(o.tabela, it.key(), o.campoId),
                             {escritos.value(it.value().toUpper()), outra});
            for (auto it = escritosNela.constBegin(); it != escritosNela.constEnd(); ++it)
                escritos.insert(o.tabela.toUpper() + QLatin1Char('.') + it.key(), it.value());
        }
        if (linha == LinhaK::K1)
            escreveCopiadas(id, escritos);
        return escritos;
    }
    // Row K1's `copiadas`: every row copying into one column of the screen's row holds one marker (the
    // first row's, cut to the narrowest of those columns, as rows that agree do), and so does that column.
    void escreveCopiadas(qint64 id, QVariantMap& escritos) const
    {
        struct Fonte {
            QString tabela, campoId, coluna;
            qint64 id;
        };
        QMap<QString, QList<Fonte>> porDestino;
        for (const OutraLinhaIdaEVolta& o : caso().outrasLinhas)
            if (o.marcada)
                for (auto it = o.copiadas.constBegin(); it != o.copiadas.constEnd(); ++it)
                    porDestino[it.value().toUpper()] << Fonte{o.tabela, o.campoId, it.key().toUpper(), o.id(c(), id)};
        for (auto d = porDestino.constBegin(); d != porDestino.constEnd(); ++d) {
            const Fonte& primeira = d.value().first();
            QVariant v = escritos.value(primeira.tabela.toUpper() + QLatin1Char('.') + primeira.coluna);
            if (v.metaType().id() == QMetaType::QString) {
                int largura = larguraDaColuna(c(), caso().tabela, d.key());
                for (const Fonte& f : d.value()) {
                    const int l = larguraDaColuna(c(), f.tabela, f.coluna);
                    if (l > 0 && (largura <= 0 || l < largura))
                        largura = l;
                }
                if (largura > 0)
                    v = v.toString().left(largura);
            }
            for (const Fonte& f : d.value()) {
                c().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(f.tabela, f.coluna, f.campoId), {v, f.id});
                escritos.insert(f.tabela.toUpper() + QLatin1Char('.') + f.coluna, v);
            }
            c().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(caso().tabela, d.key(), caso().campoId), {v, id});
            escritos.insert(d.key(), v);
        }
    }
    // Ends a check that passed all else as skipped while a known fault is left out of it.
    void pulaFalhasConhecidas()
    {
        QStringList t;
        for (auto it = caso().falhasConhecidas.constBegin(); it != caso().falhasConhecidas.constEnd(); ++it)
            t << it.key() + QStringLiteral(": ") + it.value();
        if (!t.isEmpty())
            GTEST_SKIP() << "falha conhecida, " << t.join(QStringLiteral("; ")).toStdString();
    }
    static bool eMarcador(const QVariant& guardado, const QVariantMap& marcadores)
    {
        if (guardado.isNull())
            return false;
        for (const QVariant& m : marcadores) {
            const int tipo = m.metaType().id();
            if (tipo == QMetaType::QString) {
                if (guardado.toString() == m.toString())
                    return true;
            } else if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate) {
                const QDateTime g = db::Connection::dataHora(guardado);
                if (tipo == QMetaType::QDateTime ? g == m.toDateTime() : (g.date() == m.toDate() && g.time() == QTime(0, 0)))
                    return true;
            } else {
                bool ok = false;
                const double g = guardado.toDouble(&ok);
                if (ok && std::abs(g - m.toDouble()) < 1e-9)
                    return true;
            }
        }
        return false;
    }

    // A K1 marker inside a log row's text: a text marker anywhere in it (whole where it is shorter
    // than four characters, which other words may hold), a day as the screens write it, a decimal as
    // the whole text. A whole number is not looked for: the log's documents are ids and numbers of
    // their own that may equal one.
    static bool temMarcadorNoLog(const QString& texto, const QVariantMap& marcadores)
    {
        if (texto.isEmpty())
            return false;
        for (const QVariant& m : marcadores) {
            const int tipo = m.metaType().id();
            if (tipo == QMetaType::QString) {
                const QString t = m.toString();
                if (t.size() >= 4 ? texto.contains(t) : texto.trimmed() == t)
                    return true;
            } else if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate) {
                const QDate d = tipo == QMetaType::QDate ? m.toDate() : m.toDateTime().date();
                if (texto.contains(d.toString(QStringLiteral("dd/MM/yyyy"))))
                    return true;
            } else if (tipo == QMetaType::Double) {
                bool ok = false;
                const double v = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                if (ok && std::abs(v - m.toDouble()) < 1e-9)
                    return true;
            }
        }
        return false;
    }
    // The log rows written after log id `depoisDe`, each column keyed "LOGS_TALVIK.COLUNA#n".
    QVariantMap logsDepoisDe(qint64 depoisDe) const
    {
        QVariantMap m;
        const QStringList cols{QStringLiteral("LOGS_DOC"), QStringLiteral("LOGS_ROTINA"), QStringLiteral("LOGS_ATIVIDADE"),
                               QStringLiteral("LOGS_USER"), QStringLiteral("LOGS_PROG")};
        db::Leitor l = c().le(QStringLiteral("SELECT LOGS_ID, %1 FROM LOGS_TALVIK WHERE LOGS_ID > ? ORDER BY LOGS_ID").arg(cols.join(QStringLiteral(", "))),
                              {depoisDe});
        while (l.proxima())
            for (const QString& col : cols)
                if (!caso().logDeGuardado.contains(col))
                    m.insert(QStringLiteral("LOGS_TALVIK.%1#%2").arg(col).arg(l.inteiro(QStringLiteral("LOGS_ID"))), l.valor(col));
        return m;
    }

    // a) K1 shown, then K2 (or K2b), Gravar: no column of a row the save wrote, its log rows included,
    // holds a K1 marker.
    void confereMarcadores(LinhaK vazia)
    {
        const QVariantMap k1 = escreveK(linhas_.b, LinhaK::K1);
        ASSERT_FALSE(k1.isEmpty()) << "nenhuma coluna marcada em " << caso().tabela.toStdString();
        escreveK(linhas_.a, vazia);
        abre();
        mostra(linhas_.b);
        mostra(linhas_.a);
        ASSERT_TRUE(editor_) << "a tela não mostrou a linha A";
        const qint64 ultimoLog = c().scalar(QStringLiteral("SELECT COALESCE(MAX(LOGS_ID), 0) FROM LOGS_TALVIK")).toLongLong();
        EXPECT_TRUE(grava()) << "a gravação não foi feita: " << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        const QVariantMap logs = logsDepoisDe(ultimoLog);
        for (auto it = logs.constBegin(); it != logs.constEnd(); ++it)
            EXPECT_FALSE(temMarcadorNoLog(it.value().toString(), k1))
                << it.key().toStdString() << " registrou " << it.value().toString().toStdString() << ", da linha mostrada antes";
        QStringList todas;
        for (const ColunaDoCatalogo& k : colunasDoCatalogo(c(), caso().tabela))
            if (k.tipo != ColunaDoCatalogo::Tipo::Outro && k.nome.compare(caso().campoId, Qt::CaseInsensitive) != 0)
                todas << k.nome;
        QVariantMap depois = leDe(caso().tabela, caso().campoId, todas, linhas_.a);
        const QVariantMap outras = leOutras(linhas_.a);
        for (auto it = outras.constBegin(); it != outras.constEnd(); ++it)
            depois.insert(it.key(), it.value());
        // A marked row of another table, whole: what the save wrote there from the row shown before too.
        for (const OutraLinhaIdaEVolta& o : caso().outrasLinhas) {
            if (!o.marcada)
                continue;
            QStringList dela;
            for (const ColunaDoCatalogo& k : colunasDoCatalogo(c(), o.tabela))
                if (k.tipo != ColunaDoCatalogo::Tipo::Outro && k.nome.compare(o.campoId, Qt::CaseInsensitive) != 0)
                    dela << k.nome;
            const QVariantMap v = leDe(o.tabela, o.campoId, dela, o.id(c(), linhas_.a));
            for (auto it = v.constBegin(); it != v.constEnd(); ++it)
                depois.insert(o.tabela.toUpper() + QLatin1Char('.') + it.key(), it.value());
        }
        for (auto it = depois.constBegin(); it != depois.constEnd(); ++it)
            EXPECT_FALSE(eMarcador(it.value(), k1))
                << it.key().toStdString() << " guardou " << it.value().toString().toStdString() << ", da linha mostrada antes";
    }

    // b) K1 shown and saved untouched comes back as stored.
    void confereMarcadoresVoltam()
    {
        escreveK(linhas_.a, LinhaK::K1);
        confereSemMudar(false);
    }

    // d) after the screen's own save (and, where the screen closes the row on saving, opening it again):
    // another workstation's change or removal is still refused.
    void confereOutraEstacaoAposGravar(bool exclusao)
    {
        const auto& muda = exclusao ? caso().outraExclui : caso().outraEstacao;
        if (!muda)
            GTEST_SKIP() << "a tela não tem essa mudança de outra estação";
        escreveK(linhas_.a, LinhaK::K1);
        abre();
        mostra(linhas_.a);
        ASSERT_TRUE(editor_);
        ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        if (!editor_ || !editor_->isVisible() || caso().limpaAoGravar)
            mostra(linhas_.a);   // the screen closes the row on saving: the clerk opens it again
        ASSERT_TRUE(editor_);
        recusaMudancaDaOutraEstacao(muda, exclusao);
    }

    // e) no false refusal: K1 saved twice in a row (opened again where the screen closes it on saving).
    void confereGravarDuasVezes()
    {
        escreveK(linhas_.a, LinhaK::K1);
        abre();
        mostra(linhas_.a);
        ASSERT_TRUE(editor_);
        ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        if (!editor_ || !editor_->isVisible() || caso().limpaAoGravar)
            mostra(linhas_.a);   // the screen closes the row on saving: the clerk opens it again
        ASSERT_TRUE(editor_);
        prompts.limpa();
        EXPECT_TRUE(grava()) << "a segunda gravação foi recusada: " << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(prompts.textos().contains(caso().mensagemAlterada)) << "recusou a própria gravação";
    }

    PromptRecorder prompts;
    LinhasIdaEVolta linhas_;

private:
    std::unique_ptr<BancoDeTeste> banco_;
    std::unique_ptr<ContextoIdaEVolta> ctx_;
    QPointer<QWidget> tela_;
    QPointer<QWidget> editor_;
};

// The four checks, for every row of the area's table.
#define QV_IDA_E_VOLTA(Fixture)                                                                                     \
    TEST_P(Fixture, GravarSemMudarNadaDevolveALinhaComoEstava) { confereSemMudar(false); }                          \
    TEST_P(Fixture, OutraLinhaMostradaAntesNaoDeixaNadaNaGravacao) { confereSemMudar(true); }                        \
    TEST_P(Fixture, NumerosEMomentosDigitadosSaoGuardadosComoLidosOuRecusados) { confereDigitados(); }              \
    TEST_P(Fixture, MudancaDeOutraEstacaoNaoEGravadaPorCima) { confereOutraEstacao(false); }                       \
    TEST_P(Fixture, ExclusaoDeOutraEstacaoNaoEGravadaPorCima) { confereOutraEstacao(true); }

// The checks of the rows built from the database's catalogue (K1 markers, K2 nulls and blanks) and of
// a second save, for every row of the area's table.
#define QV_IDA_E_VOLTA_CATALOGO(Fixture)                                                                            \
    TEST_P(Fixture, MarcadoresMostradosAntesNaoFicamNaGravacaoDeNulos) { confereMarcadores(LinhaK::K2); pulaFalhasConhecidas(); }           \
    TEST_P(Fixture, MarcadoresMostradosAntesNaoFicamNaGravacaoDeBrancos) { confereMarcadores(LinhaK::K2b); pulaFalhasConhecidas(); }        \
    TEST_P(Fixture, MarcadoresGravadosSemMudarVoltamComoGuardados) { confereMarcadoresVoltam(); pulaFalhasConhecidas(); }                   \
    TEST_P(Fixture, MudancaDeOutraEstacaoDepoisDaPropriaGravacaoERecusada) { confereOutraEstacaoAposGravar(false); pulaFalhasConhecidas(); } \
    TEST_P(Fixture, ExclusaoDeOutraEstacaoDepoisDaPropriaGravacaoERecusada) { confereOutraEstacaoAposGravar(true); pulaFalhasConhecidas(); } \
    TEST_P(Fixture, GravarDuasVezesNaoERecusado) { confereGravarDuasVezes(); pulaFalhasConhecidas(); }

// Every form that filled a box through a fill place while a row's screen showed row B and then row A,
// and every form of the area that makes its place as it opens (`registraArea` registers the area's
// forms by name; each is opened and closed once), has a row of its own in the table `telas` (a
// function giving the area's rows): a form without one is a failure; one of kFormulariosSemIdaEVolta
// ends the check as skipped, naming it.
#define QV_IDA_E_VOLTA_FORMULARIOS(Fixture, telas, registraArea)                                                    \
    TEST_P(Fixture, CadaFormularioQuePreencheTemLinhaNaTabela)                                                      \
    {                                                                                                               \
        QStringList comLinha;                                                                                       \
        for (const TelaIdaEVolta& t : telas())                                                                      \
            comLinha << t.formularios;                                                                              \
        abre();                                                                                                     \
        mostra(linhas_.b);                                                                                          \
        ASSERT_TRUE(mostra(linhas_.a)) << "a tela não mostrou a linha A";                                           \
        fechaTela();                                                                                                \
        const QStringList antes = formulariosRegistrados();                                                         \
        registraArea();                                                                                             \
        for (const QString& nome : formulariosRegistrados())                                                        \
            if (!antes.contains(nome)) {                                                                            \
                delete criaFormulario(nome);                                                                        \
                processa();                                                                                         \
            }                                                                                                       \
        QStringList semLinha, pendentes;                                                                            \
        for (const QString& f : Preenchimento::formularios()) {                                                     \
            if (comLinha.contains(f))                                                                               \
                continue;                                                                                           \
            if (kFormulariosSemIdaEVolta.contains(f))                                                               \
                pendentes << f + QStringLiteral(": ") + kFormulariosSemIdaEVolta.value(f);                          \
            else                                                                                                    \
                semLinha << f;                                                                                      \
        }                                                                                                           \
        EXPECT_TRUE(semLinha.isEmpty()) << "preenchem pelo lugar e não têm linha na tabela: "                     \
                                        << semLinha.join(QStringLiteral(", ")).toStdString();                      \
        if (semLinha.isEmpty() && !pendentes.isEmpty())                                                             \
            GTEST_SKIP() << "sem linha ainda: " << pendentes.join(QStringLiteral("; ")).toStdString();             \
    }

}  // namespace qv::test
