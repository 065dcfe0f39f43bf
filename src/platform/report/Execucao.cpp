/*
 * Turns a report definition and the request of one run into SQL, then streams the rows of that
 * query to an output. `prepara` settles what does not depend on the rows (formula values, header
 * lines, visible columns, groups, sort order) and builds three statements over the same FROM and
 * WHERE: rows, row count and measures. `percorre` runs them on a connection of its own, taking the
 * measures first when the output asks for them, and drives the output from `inicio` through group
 * lines, rows and footers to `fim`. The two halves meet in the SELECT positions: columns, groups
 * and `tipos_` find a value by that index.
 */
#include "platform/report/Execucao.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QThread>

#include <cmath>

namespace qv::report {

namespace {

// Built on the first call, so a registration made while other statics are still being initialised
// finds it ready. Keys are upper case.
QHash<QString, Procedimento>& procedimentos()
{
    static QHash<QString, Procedimento> p;
    return p;
}

// Fixed to Brazilian separators whatever the machine's locale: 1234.5 with two decimals is
// "1.234,50".
const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// Whole values become integers, so a sum kept as a double is written without decimals: 12.0 gives
// 12, 12.5 stays a double. The limit lies below 2^53, up to which a double holds integers exactly;
// infinities and NaN stay doubles.
QVariant comoNumero(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
        return qlonglong(d);
    return d;
}

// Goes by the stored type, not by the content: a string of digits is no number here, so `formata`
// returns it as it stands and `Acumulador` leaves it out of the sum.
bool ehNumero(const QVariant& v)
{
    const int id = v.typeId();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::Double || id == QMetaType::ULongLong ||
           id == QMetaType::UInt || id == QMetaType::Float;
}

// A run reads its rows on a connection of its own, so that they stream while the program's connection
// goes on with other statements. Opening one costs more than a short report does: SQLite reads the
// whole schema on a new connection, PostgreSQL authenticates and sets the session up. So the connection
// of the last run is kept for the next run of the same thread on the same database; a run that starts
// while another one holds it opens one of its own. An idle connection holds no lock and no transaction,
// sees every commit, and a PostgreSQL session that was lost meanwhile is opened again by its first
// statement.
struct ConexaoGuardada {
    // Guards the other three fields; hold it only to take or put the pointer, not while opening or
    // closing a connection.
    QMutex trava;
    // The thread that left the connection here. Qt allows a database connection to be used only by
    // the thread that created it, so no other thread may take it.
    QThread* dona = nullptr;
    db::Connection* conexao = nullptr;
    // Set once `soltaGuardada` is registered, so that it is not registered again after each run.
    bool soltaNoFim = false;
};

ConexaoGuardada& guardada()
{
    // Never destroyed: a connection left at the end of a process without an application goes with it.
    static auto* g = new ConexaoGuardada;
    return *g;
}

// Runs when the application object is destroyed, while Qt's SQL drivers can still close a
// connection. The pointer is taken out under the lock and deleted after it is released.
void soltaGuardada()
{
    ConexaoGuardada& g = guardada();
    db::Connection* c = nullptr;
    {
        QMutexLocker l(&g.trava);
        c = g.conexao;
        g.conexao = nullptr;
        g.dona = nullptr;
    }
    delete c;
}

// Compares the lock wait and the schema as well as the address and the user: a connection opened
// with other values for these would behave differently in the next run.
bool mesmoBanco(const db::ConnectionSettings& a, const db::ConnectionSettings& b)
{
    return a.engine == b.engine && a.arquivo == b.arquivo && a.servidor == b.servidor && a.porta == b.porta && a.banco == b.banco &&
           a.usuario == b.usuario && a.senha == b.senha && a.esquema == b.esquema && a.esperaBloqueioMs == b.esperaBloqueioMs;
}

// Owns the connection of one run. The constructor takes the kept one out of the shared slot,
// leaving it empty, so a second run started meanwhile finds nothing there and opens its own; the
// destructor puts the connection back.
class ConexaoDaLeitura {
public:
    explicit ConexaoDaLeitura(const db::ConnectionSettings& s)
    {
        ConexaoGuardada& g = guardada();
        {
            QMutexLocker l(&g.trava);
            if (g.conexao && g.dona == QThread::currentThread() && mesmoBanco(g.conexao->settings(), s)) {
                c_.reset(g.conexao);
                g.conexao = nullptr;
            }
        }
        if (!c_)
            c_ = db::Connection::open(s);
    }
    ~ConexaoDaLeitura()
    {
        // A connection with a transaction still open is not kept: it would carry its locks and its
        // old view of the data into the next run. `c_` closes it on return.
        if (c_->inTransaction())
            return;
        ConexaoGuardada& g = guardada();
        db::Connection* velha = nullptr;
        {
            QMutexLocker l(&g.trava);
            if (g.conexao && g.dona != QThread::currentThread())
                return;   // another thread's connection stays; ours closes here
            // Not null when a nested run on this thread gave its connection back first. The newer
            // one takes the slot and the older one is deleted below, outside the lock, as closing
            // may take time.
            velha = g.conexao;
            g.conexao = c_.release();
            g.dona = QThread::currentThread();
            // Without an application object there is nothing to hang the routine on; the flag
            // stays false and the next run tries again.
            if (!g.soltaNoFim && QCoreApplication::instance()) {
                qAddPostRoutine(soltaGuardada);
                g.soltaNoFim = true;
            }
        }
        delete velha;
    }
    ConexaoDaLeitura(const ConexaoDaLeitura&) = delete;
    ConexaoDaLeitura& operator=(const ConexaoDaLeitura&) = delete;
    db::Connection& operator*() const { return *c_; }
    db::Connection* operator->() const { return c_.get(); }

private:
    std::unique_ptr<db::Connection> c_;
};

[[noreturn]] void erro(int numero, const QString& texto)
{
    throw ErroRelatorio(numero, texto);
}

QString semEspacosFinais(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

}  // namespace

// Names are matched without regard to case. Registering a name again replaces its procedure, and
// an empty function removes it. The registry has no lock, so a change must not overlap with a
// `prepara` on another thread.
void registraProcedimento(const QString& nome, Procedimento p)
{
    if (p)
        procedimentos().insert(nome.toUpper(), std::move(p));
    else
        procedimentos().remove(nome.toUpper());
}

// The number a text begins with, and 0 when it begins with none: " 12.5kg" gives 12.5, "-3x" gives
// -3, "abc" gives 0. The decimal mark is the point, so "1,5" gives 1.
double numeroInicial(const QString& texto)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype inicioDigitos = i;
    while (i < t.size() && t.at(i).isDigit())
        ++i;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t.at(i).isDigit())
            ++i;
    }
    const QString parte = t.left(i);
    // Nothing was read after the optional sign. A lone "." passes this test but fails to convert,
    // and gives 0 as well.
    if (i == inicioDigitos)
        return 0;
    bool ok = false;
    const double d = parte.toDouble(&ok);
    return ok ? d : 0;
}

namespace {

// "dd/MM/yyyy" and "dd/MM/yyyy HH:mm" written digit by digit: a report formats a date per row, and the
// general formatter reads the format each time.
void escreveDigitos(QChar*& p, int v, int n)
{
    // Filled from the last digit to the first, which keeps leading zeros: 7 in two places gives
    // "07". The caller's pointer then moves past the digits, ready for the separator.
    for (int i = n - 1; i >= 0; --i, v /= 10)
        p[i] = QChar(u'0' + v % 10);
    p += n;
}

QString textoDeData(const QDate& d, const QTime* t)
{
    // The quick path has room for exactly four digits of year; other years and invalid dates go
    // through Qt's formatter.
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999)
        return t ? QDateTime(d, *t).toString(QStringLiteral("dd/MM/yyyy HH:mm")) : d.toString(QStringLiteral("dd/MM/yyyy"));
    // 10 characters for the date, 16 with " HH:mm". The string starts uninitialised, so the writes
    // below must fill each position.
    QString s(t ? 16 : 10, Qt::Uninitialized);
    QChar* p = s.data();
    escreveDigitos(p, d.day(), 2);
    *p++ = u'/';
    escreveDigitos(p, d.month(), 2);
    *p++ = u'/';
    escreveDigitos(p, d.year(), 4);
    if (t) {
        *p++ = u' ';
        escreveDigitos(p, t->hour(), 2);
        *p++ = u':';
        escreveDigitos(p, t->minute(), 2);
    }
    return s;
}

}  // namespace

// The text of a value in a cell, header line or sample. Null gives an empty text. The measures and
// the printed cells must both come through here, or the column widths would be worked out from
// other texts than those drawn.
QString formata(const QVariant& v, const QString& formato)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        if (formato.isEmpty() || formato == QLatin1String("dd/MM/yyyy"))
            return textoDeData(v.toDate(), nullptr);
        return v.toDate().toString(formato);
    case QMetaType::QDateTime: {
        const QDateTime dh = v.toDateTime();
        if (formato.isEmpty() || formato == QLatin1String("dd/MM/yyyy HH:mm")) {
            const QTime t = dh.time();
            return textoDeData(dh.date(), &t);
        }
        if (formato == QLatin1String("dd/MM/yyyy"))
            return textoDeData(dh.date(), nullptr);
        return dh.toString(formato);
    }
    default:
        break;
    }
    if (ehNumero(v)) {
        const double d = v.toDouble();
        // Without a format, whole numbers have neither decimals nor grouping, and others get two
        // decimals: 1234 gives "1234", 1234.5 gives "1.234,50".
        if (formato.isEmpty()) {
            if (v.typeId() != QMetaType::Double || d == std::floor(d))
                return QString::number(qlonglong(d));
            return brasil().toString(d, 'f', 2);
        }
        // "#,##0.00": decimals after the point, grouping when there is a comma.
        const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
        int decimais = 0;
        // Counts the 0s and #s right after the point: "#,##0.00" gives 2, "#,##0" gives 0. Other
        // characters end the count.
        if (ponto >= 0)
            for (qsizetype i = ponto + 1; i < formato.size() && (formato.at(i) == QLatin1Char('0') || formato.at(i) == QLatin1Char('#')); ++i)
                ++decimais;
        QString s = brasil().toString(d, 'f', decimais);
        // The locale groups thousands by itself, so a format without a comma has the separators
        // taken out: "0.00" turns 1234.5 into "1234,50".
        if (!formato.contains(QLatin1Char(',')))
            s.remove(brasil().groupSeparator());
        return s;
    }
    return v.toString();
}

std::shared_ptr<Execucao> Execucao::prepara(const Pedido& pedido, db::Connection& conexao)
{
    return prepara(carregaDefinicao(pedido.arquivo), pedido, conexao);
}

// Does all the checking and translation before any row is read, so a wrong formula, field or
// parameter fails here and not in the middle of an output. The steps are ordered: formula values
// first, since visibility conditions and expressions are translated with them.
std::shared_ptr<Execucao> Execucao::prepara(const Definicao& definicao, const Pedido& pedido, db::Connection& conexao)
{
    auto e = std::make_shared<Execucao>();
    // The run keeps its own copy of the definition, and `def` refers to that copy; the caller's
    // may go away before the rows are read.
    e->def_ = definicao;
    const Definicao& def = e->def_;
    // Only the settings are kept: `percorre` may run later and gets a connection from them, not
    // this one.
    e->conexao_ = conexao.settings();
    e->tituloJanela_ = pedido.tituloJanela;
    QStringList todas;   // the tables whose every column the definition declares
    for (const Definicao::Declaracao& d : def.declaracoes)
        if (d.todos && !d.tabela.isEmpty())
            todas.append(d.tabela);
    const Catalogo catalogo = catalogoDaConexao(conexao, todas);
    // CurrentDate and CurrentDateTime read the server's clock, once per run and only when used.
    auto momento = std::make_shared<QDateTime>();
    // Shared by both translators, so both see the same moment even if the run crosses midnight. It
    // refers to `conexao` and must not be used after this method returns.
    const auto relogio = [momento, &conexao] {
        if (!momento->isValid())
            *momento = conexao.agoraServidor();
        return *momento;
    };

    // Formula values: numbered "Name = value" texts, then the values given by name.
    QHash<QString, QVariant> valores;
    {
        // A translator without formula values, as its work is to evaluate the texts that provide
        // them. The one that translates the report is built afterwards with the result.
        Tradutor constantes(def, conexao.dialect(), catalogo);
        constantes.defineParametros(pedido.parametrosFormula);
        constantes.defineRelogio(relogio);
        for (int i = 0; i < pedido.formulas.size(); ++i) {
            const QString& texto = pedido.formulas[i];
            if (texto.trimmed().isEmpty())
                continue;
            Atribuicao a;
            try {
                a = analisaAtribuicao(texto);
            } catch (const ErroRelatorio& x) {
                erro(x.numero(), QStringLiteral("Fórmula %1 do relatório %2: %3").arg(i).arg(def.nome, x.descricao()));
            }
            // A name the definition does not declare is an error rather than ignored, so a
            // misspelt formula in a form does not go unnoticed.
            if (!def.parametro(a.nome))
                erro(kErroCampo, QStringLiteral("A fórmula %1 não existe no relatório %2").arg(a.nome, def.nome));
            valores.insert(a.nome.toUpper(), constantes.constante(*a.valor, QStringLiteral("Fórmula %1 (%2)").arg(i).arg(a.nome)));
        }
    }
    // These come second, so a value given by name replaces one set by a numbered text for the same
    // formula.
    for (auto it = pedido.valores.begin(); it != pedido.valores.end(); ++it) {
        if (!def.parametro(it.key()))
            erro(kErroCampo, QStringLiteral("A fórmula %1 não existe no relatório %2").arg(it.key(), def.nome));
        valores.insert(it.key().toUpper(), it.value());
    }
    e->titulo_ = !def.titulo.isEmpty() ? def.titulo : pedido.tituloJanela;
    // Lets expressions name the title even when the definition does not declare it. A declared
    // parameter of that name keeps its own value or default.
    if (!def.parametro(QStringLiteral("TituloRelatorio")))
        valores.insert(QStringLiteral("TITULORELATORIO"), e->titulo_);

    Tradutor t(def, conexao.dialect(), catalogo, valores);
    t.defineParametros(pedido.parametrosFormula);
    t.defineRelogio(relogio);
    for (const Definicao::Parametro& p : def.parametros)
        t.valorParametro(p);   // a value that does not convert fails here, before any row is read

    // Decided once per run from constants, never per row. An empty condition means visible; one
    // that yields anything but a logical value is refused instead of being converted.
    auto visivel = [&](const QString& cond, const QString& onde) {
        if (cond.trimmed().isEmpty())
            return true;
        if (t.tipoDaConstante(cond, onde) != Tipo::Logico)
            erro(kErroFormula, QStringLiteral("%1 do relatório %2: a condição de visibilidade deve ser uma condição").arg(onde, def.nome));
        return t.constante(cond, onde).toBool();
    };

    // Header lines are evaluated to finished text here, so each page repeats the same words.
    for (const Definicao::LinhaCabecalho& lc : def.cabecalho) {
        if (!visivel(lc.visivelSe, QStringLiteral("Cabeçalho")))
            continue;
        e->cabecalho_.append({formata(t.constante(lc.texto, QStringLiteral("Cabeçalho"))), lc.estilo});
    }

    // SELECT list
    Sql lista;
    // Kept besides `lista` because the measures aggregate the same expressions one by one, each
    // with its bound values.
    QList<Sql> expressoes;      // of the SELECT list, by position
    // Adds an expression to the SELECT list and returns its position from 0. `expressoes` and
    // `tipos_` grow together with the list, so one index serves all three; adding to one alone
    // would shift the values read later. Logical values are selected as numbers, hence the type
    // recorded for them.
    auto adiciona = [&](const Tradutor::Expressao& x) {
        if (!lista.texto.isEmpty())
            lista += QStringLiteral(", ");
        expressoes.append(t.emValor(x));
        lista += expressoes.last();
        lista += QStringLiteral(" AS C%1").arg(e->tipos_.size());
        e->tipos_.append(x.tipo == Tipo::Logico ? Tipo::Numero : x.tipo);
        return int(e->tipos_.size() - 1);
    };
    for (const Definicao::Coluna& c : def.colunas) {
        const QString onde = QStringLiteral("Coluna %1").arg(c.id);
        if (!visivel(c.visivelSe, onde))
            continue;
        const Tradutor::Expressao x = t.valor(c.valor, onde);
        Coluna col;
        col.id = c.id;
        col.titulo = c.titulo;
        col.tipo = x.tipo;
        col.largura = c.largura;
        col.formato = c.formato;
        col.alinhamento = c.alinhamento;
        // Automatic alignment is settled here: numbers to the right, the rest to the left.
        if (col.alinhamento == Definicao::Alinhamento::Automatico)
            col.alinhamento = x.tipo == Tipo::Numero ? Definicao::Alinhamento::Direita : Definicao::Alinhamento::Esquerda;
        col.posicao = adiciona(x);
        e->colunas_.append(col);
    }
    if (e->colunas_.isEmpty())
        erro(kErroDefinicao, QStringLiteral("O relatório %1 não tem nenhuma coluna visível").arg(def.nome));
    for (const Definicao::Total& tot : def.totais) {
        int indice = -1;
        for (int i = 0; i < e->colunas_.size(); ++i)
            if (e->colunas_[i].id.compare(tot.coluna, Qt::CaseInsensitive) == 0)
                indice = i;
        // `indice` counts visible columns, not the definition's, so hiding a column drops its
        // total without an error. Of two totals for one column the first wins.
        if (indice < 0 || e->colunas_[indice].total >= 0)
            continue;   // the column is hidden in this run, or already has a total
        const Tipo tipo = e->colunas_[indice].tipo;
        // An unknown type is let through: its values are examined row by row, and those that are
        // not numbers add nothing to the sum.
        if ((tot.funcao == Definicao::Funcao::Soma || tot.funcao == Definicao::Funcao::Media) && tipo != Tipo::Numero &&
            tipo != Tipo::Desconhecido)
            erro(kErroDefinicao, QStringLiteral("Relatório %1: a coluna %2 não é numérica e não pode ser somada").arg(def.nome, tot.coluna));
        e->colunas_[indice].total = int(e->totais_.size());
        e->totais_.append({indice, tot.funcao});
    }
    e->mostraTotais_ = visivel(def.totaisVisivelSe, QStringLiteral("Totais"));

    // The sign carries the direction; the shift by one gives position 0 a descending form too.
    // Position 2 is 2 ascending and -3 descending.
    QList<int> ordem;           // SELECT positions, negative (-1 - p) for descending
    for (const Definicao::Grupo& g : def.grupos) {
        if (!visivel(g.visivelSe, QStringLiteral("Grupo")))
            continue;
        Grupo gr;
        gr.rodape = g.rodape;
        const Tradutor::Expressao v = t.valor(g.valor, QStringLiteral("Grupo"));
        gr.posicaoValor = adiciona(v);
        // Without a title the group's value serves as one, and no second expression enters the
        // SELECT list.
        if (g.titulo.trimmed().isEmpty()) {
            gr.posicaoTitulo = gr.posicaoValor;
        } else {
            const Tradutor::Expressao tt = t.valor(g.titulo, QStringLiteral("Título do grupo"));
            gr.posicaoTitulo = adiciona(tt);
        }
        e->grupos_.append(gr);
        // Groups go first into the order, ahead of the request's and the definition's sort fields.
        // `percorre` detects a group by its value changing between neighbouring rows, so rows of
        // one group must arrive together.
        ordem.append(gr.posicaoValor);
    }
    for (int i = 0; i < pedido.ordenacao.size(); ++i) {
        if (pedido.ordenacao[i].trimmed().isEmpty())
            continue;
        CampoOrdenacao c;
        try {
            c = analisaCampoOrdenacao(pedido.ordenacao[i]);
        } catch (const ErroRelatorio& x) {
            erro(x.numero(), QStringLiteral("Campo de ordenação %1 do relatório %2: %3").arg(i).arg(def.nome, x.descricao()));
        }
        const int p = adiciona(t.valor(*c.campo, QStringLiteral("Campo de ordenação %1").arg(i)));
        ordem.append(c.descendente ? -1 - p : p);
    }
    for (const QString& o : def.ordem) {
        // A leading "-" or "+" is read as the direction and cut off: "-DATA" sorts by DATA,
        // descending.
        const bool desc = o.startsWith(QLatin1Char('-'));
        const QString expr = (desc || o.startsWith(QLatin1Char('+'))) ? o.mid(1) : o;
        const int p = adiciona(t.valor(expr, QStringLiteral("Ordem")));
        ordem.append(desc ? -1 - p : p);
    }

    // FROM
    Sql de;
    const Definicao::Fonte& f = def.fonte;
    int usados = 0;
    // Counts up to the last parameter that is not null, so trailing nulls do no harm: ("a", null,
    // "b", null) uses 3. An empty but not null text counts.
    for (int i = 0; i < pedido.parametros.size(); ++i)
        if (!pedido.parametros[i].isNull())
            usados = i + 1;
    if (usados > f.parametros.size())
        erro(kErroCampo, QStringLiteral("O relatório %1 recebe %2 parâmetro(s), e não %3").arg(def.nome).arg(f.parametros.size()).arg(usados));
    if (!f.procedimento.isEmpty()) {
        const auto it = procedimentos().constFind(f.procedimento.toUpper());
        if (it == procedimentos().constEnd())
            erro(kErroCampo, QStringLiteral("O procedimento %1 do relatório %2 não existe no programa").arg(f.procedimento, def.nome));
        QVariantList params;
        for (int i = 0; i < f.parametros.size(); ++i) {
            // A position past the end of the list gives a null text, so missing parameters reach
            // the procedure as null values.
            const QString texto = pedido.parametros.value(i);
            params.append(texto.isNull() ? QVariant()
                                         : Tradutor::converte(texto, f.parametros[i].tipo,
                                                              QStringLiteral("Parâmetro %1 (%2) do relatório %3").arg(i).arg(f.parametros[i].nome, def.nome)));
        }
        // The procedure returns a query with its bound values, used as a derived table under the
        // source's alias. Its values are set before the joins add theirs, following the order of
        // the text.
        const ConsultaProcedimento cp = (*it)(conexao, params);
        de.texto = QStringLiteral(" FROM (") + cp.sql + QStringLiteral(") ") + f.alias;
        de.valores = cp.valores;
    } else {
        de.texto = QStringLiteral(" FROM ") + f.tabela + QLatin1Char(' ') + f.alias;
    }
    for (const Definicao::Juncao& j : f.juncoes) {
        de += (j.esquerda ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" INNER JOIN ")) + j.tabela + QLatin1Char(' ') + j.alias +
              QStringLiteral(" ON ");
        de += t.condicao(j.condicao, QStringLiteral("Junção %1").arg(j.alias));
    }

    // WHERE
    Sql onde;
    const Sql sel = t.condicao(pedido.selecao, QStringLiteral("Fórmula de seleção"));
    const Sql fil = t.condicao(def.filtro, QStringLiteral("Filtro"));
    // The selection and the filter are optional: the first one present opens the WHERE, the other
    // is added with AND.
    for (const Sql* s : {&sel, &fil}) {
        if (s->vazio())
            continue;
        onde += onde.vazio() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        onde += *s;
    }

    // Sorts by SELECT position, counted from 1: 2 becomes "3 ASC" and -3 becomes "3 DESC". Nulls
    // are placed explicitly because PostgreSQL and SQLite put them at opposite ends by default.
    QStringList ordens;
    for (int p : ordem) {
        if (p >= 0)
            ordens.append(QStringLiteral("%1 ASC NULLS FIRST").arg(p + 1));
        else
            ordens.append(QStringLiteral("%1 DESC NULLS LAST").arg(-p));
    }

    e->consulta_.texto = QStringLiteral("SELECT ");
    e->consulta_ += lista;
    e->consulta_ += de;
    e->consulta_ += onde;
    if (!ordens.isEmpty())
        e->consulta_ += QStringLiteral(" ORDER BY ") + ordens.join(QStringLiteral(", "));
    // Shares FROM and WHERE with the rows' query, so the count matches the rows. It needs neither
    // the SELECT list nor the order.
    e->contagem_.texto = QStringLiteral("SELECT COUNT(*)");
    e->contagem_ += de;
    e->contagem_ += onde;
    // The measures of a printed layout: texts by their length, other values by both ends (a sum also by
    // the sum of its magnitudes, which bounds every total of the column).
    e->medidas_.texto = QStringLiteral("SELECT COUNT(*)");
    for (const Coluna& c : e->colunas_) {
        const Sql& x = expressoes[c.posicao];
        auto agrega = [&](const QString& antes, const QString& depois) {
            e->medidas_ += QStringLiteral(", ") + antes;
            e->medidas_ += x;
            e->medidas_ += depois;
        };
        // RTRIM matches `leValor`, which drops trailing blanks; otherwise fixed-length fields
        // would ask for room they do not use.
        if (c.tipo == Tipo::Texto || c.tipo == Tipo::Desconhecido) {
            const Sql texto = c.tipo == Tipo::Texto ? x : Sql{conexao.dialect().comoTexto(x.texto), x.valores};
            e->medidas_ += QStringLiteral(", MAX(LENGTH(RTRIM(");
            e->medidas_ += texto;
            e->medidas_ += QStringLiteral(")))");
            continue;
        }
        agrega(QStringLiteral("MAX("), QStringLiteral(")"));
        agrega(QStringLiteral("MIN("), QStringLiteral(")"));
        if (c.tipo == Tipo::Numero || c.tipo == Tipo::Logico)
            agrega(QStringLiteral("SUM(ABS("), QStringLiteral("))"));
    }
    e->medidas_ += de;
    e->medidas_ += onde;
    // The engines take a limited number of bound values per statement (SQLite 32,766).
    constexpr qsizetype kValoresMaximos = 30000;
    if (e->consulta_.valores.size() > kValoresMaximos)
        erro(kErroFormula, QStringLiteral("O relatório %1 recebeu valores demais para uma consulta (%2; o limite é %3): escolha menos itens")
                               .arg(def.nome)
                               .arg(e->consulta_.valores.size())
                               .arg(kValoresMaximos));
    return e;
}

namespace {

// Reads n digits from index `de`, or gives -1 at the first character that is not a digit. The
// caller must have checked that the text is long enough.
int digitos(const QString& s, int de, int n)
{
    int r = 0;
    for (int i = de; i < de + n; ++i) {
        const QChar c = s.at(i);
        if (!c.isDigit())
            return -1;
        r = r * 10 + c.digitValue();
    }
    return r;
}

// Dates and times of the rows, read without the time-zone look-ups of local times (a report reads
// them by the million): wall-clock values, kept as UTC so that no conversion ever shifts them.
QDate dataRapida(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Takes the date part of a longer text too: "2024-03-05 10:20:00" gives 5 March 2024.
        // Texts of another shape go to the connection's own reader.
        if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
            const QDate d(digitos(s, 0, 4), digitos(s, 5, 2), digitos(s, 8, 2));
            if (d.isValid())
                return d;
        }
    }
    return db::Connection::data(v);
}

QDateTime dataHoraRapida(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Exactly "yyyy-MM-dd HH:mm:ss", or with a T. Texts with fractions of a second or a zone
        // have another length and take the slower way below.
        if (s.size() == 19 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-') &&
            (s.at(10) == QLatin1Char(' ') || s.at(10) == QLatin1Char('T')) && s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char(':')) {
            const QDate d(digitos(s, 0, 4), digitos(s, 5, 2), digitos(s, 8, 2));
            const QTime t(digitos(s, 11, 2), digitos(s, 14, 2), digitos(s, 17, 2));
            if (d.isValid() && t.isValid())
                return QDateTime(d, t, Qt::UTC);
        }
    }
    // Date and time are carried over unchanged and only labelled UTC, so both ways give comparable
    // values.
    const QDateTime d = db::Connection::dataHora(v);
    return d.isValid() ? QDateTime(d.date(), d.time(), Qt::UTC) : QDateTime();
}

// Brings a driver's value to the type of its expression. Null, and a number or date that cannot be
// read, give an invalid value: an empty cell that totals skip.
QVariant leValor(const QVariant& v, Tipo tipo)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (tipo) {
    case Tipo::Texto:
        return semEspacosFinais(v.toString());
    case Tipo::Numero:
        // Some results arrive as text: "12.00" becomes the integer 12 and "12.5" a double.
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = v.toString().toDouble(&ok);
            return ok ? comoNumero(d) : QVariant();
        }
        if (v.typeId() == QMetaType::Double)
            return v.toDouble();
        return v.toLongLong();
    case Tipo::Data: {
        const QDate d = dataRapida(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Tipo::DataHora: {
        const QDateTime d = dataHoraRapida(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        if (v.typeId() == QMetaType::QString)
            return semEspacosFinais(v.toString());
        return v;
    }
}

// Two nulls are the same group value, so neighbouring rows without a value share one group; a null
// and a value differ.
bool mesmoValor(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb)
        return na == nb;
    return a == b;
}

// The running figures of one total at one level. All of them are kept whatever the function, and
// `resultado` picks the one wanted at the footer, so no rows need to be stored.
struct Acumulador {
    qint64 contagem = 0;
    double soma = 0;
    QVariant minimo, maximo;

    void soma_(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return;
        ++contagem;
        if (ehNumero(v))
            soma += v.toDouble();
        const bool numeros = ehNumero(v);
        // Numbers are compared as doubles because a column may mix integers and doubles; dates and
        // texts use their own order.
        auto menor = [&](const QVariant& x, const QVariant& y) {
            if (numeros)
                return x.toDouble() < y.toDouble();
            return QVariant::compare(x, y) == QPartialOrdering::Less;
        };
        if (!minimo.isValid() || menor(v, minimo))
            minimo = v;
        if (!maximo.isValid() || menor(maximo, v))
            maximo = v;
    }

    QVariant resultado(Definicao::Funcao f) const
    {
        switch (f) {
        case Definicao::Funcao::Contagem: return qlonglong(contagem);
        // Without values the sum is 0, while the mean is null and prints as an empty cell, which
        // also avoids dividing by zero.
        case Definicao::Funcao::Soma: return comoNumero(soma);
        case Definicao::Funcao::Media: return contagem ? QVariant(soma / double(contagem)) : QVariant();
        case Definicao::Funcao::Minimo: return minimo;
        case Definicao::Funcao::Maximo: return maximo;
        }
        return {};
    }
};

}  // namespace

// Runs the measures' query and formats its extremes as the rows would be, giving the layout sample
// texts before a row is read. Both lists get one entry per visible column, in order, even when it
// has no samples.
Medidas Execucao::mede(db::Connection& conexao) const
{
    Medidas m;
    QSqlQuery q = conexao.execPorValor(medidas_.texto, medidas_.valores);
    if (!q.next())
        return m;
    m.linhas = q.value(0).toLongLong();
    // Position 0 is the row count. `i` must move past each aggregate that `prepara` added, used or
    // not, or the following columns would read their neighbours' values.
    int i = 1;
    for (const Coluna& c : colunas_) {
        QStringList amostras;
        int caracteres = 0;
        const auto formatado = [&](const QVariant& v) {
            if (v.isValid() && !v.isNull())
                amostras.append(formata(v, c.formato));
        };
        if (c.tipo == Tipo::Texto || c.tipo == Tipo::Desconhecido) {
            caracteres = q.value(i++).toInt();
        } else {
            const Tipo tipo = c.tipo == Tipo::Logico ? Tipo::Numero : c.tipo;
            const QVariant maximo = leValor(q.value(i++), tipo);
            const QVariant minimo = leValor(q.value(i++), tipo);
            formatado(maximo);
            formatado(minimo);
            if (tipo == Tipo::Numero) {
                const double soma = q.value(i++).toDouble();
                // A minus sign needs room as well. With -300 and 500 the magnitudes add up to 800
                // and the sample is "-800", at least as far from zero as any group's sum.
                const bool negativo = minimo.isValid() && minimo.toDouble() < 0;
                const Definicao::Funcao f = c.total >= 0 ? totais_[c.total].funcao : Definicao::Funcao::Contagem;
                if (c.total >= 0 && f == Definicao::Funcao::Soma)
                    formatado(comoNumero(negativo ? -soma : soma));
                // The mean of whole numbers may have decimals. Adding 0.5 brings them into the
                // sample: a maximum of 12 is measured as "12,50", not "12".
                if (c.total >= 0 && f == Definicao::Funcao::Media && maximo.isValid())
                    formatado((negativo ? minimo.toDouble() : maximo.toDouble()) + 0.5);
            }
        }
        // A count shows how many values there are, whatever the column holds.
        if (c.total >= 0 && totais_[c.total].funcao == Definicao::Funcao::Contagem)
            amostras.append(formata(qlonglong(m.linhas), c.formato));
        m.caracteres.append(caracteres);
        m.amostras.append(amostras);
    }
    return m;
}

// Reads the rows once, in order, keeping only the open groups' keys and running totals, so memory
// does not grow with the report. Returns the number of rows read, including those a totals-only
// report does not print.
qint64 percorre(const Execucao& e, Saida& saida, Progresso* progresso)
{
    // Declared before the queries, so it is destroyed after them: their results are released
    // before the connection is kept for another run.
    const ConexaoDaLeitura conexao(e.conexao());
    if (saida.usaMedidas()) {
        const Medidas m = e.mede(*conexao);
        // Must come before `inicio`, where an output that uses the measures lays out its columns.
        saida.medidas(m);
        if (progresso)
            progresso->inicia(m.linhas);
    } else if (progresso) {
        QSqlQuery c = conexao->execPorValor(e.contagem().texto, e.contagem().valores);
        progresso->inicia(c.next() ? c.value(0).toLongLong() : 0);
    }
    // Planned for this run's values, as on a session of its own: the kept connection must not settle on
    // a plan made for another line's or period's rows.
    QSqlQuery q = conexao->execPorValor(e.consulta().texto, e.consulta().valores);

    const auto& colunas = e.colunas();
    const auto& grupos = e.grupos();
    const auto& totais = e.totais();
    const auto& tipos = e.tipos();
    const int niveis = int(grupos.size());
    QList<QList<Acumulador>> acumuladores(niveis + 1, QList<Acumulador>(totais.size()));   // last: grand total
    QVariantList chaves(niveis);
    QStringList titulos(niveis);
    bool abertos = false;
    const bool soTotais = e.definicao().soTotais;

    // One value per column, as the output expects, invalid where a column has no total. Level -1
    // stands for the grand total, held in the last list.
    auto totaisDe = [&](int nivel) {
        QVariantList r(colunas.size());
        const QList<Acumulador>& a = acumuladores[nivel < 0 ? niveis : nivel];
        for (int i = 0; i < totais.size(); ++i)
            r[totais[i].coluna] = a[i].resultado(totais[i].funcao);
        return r;
    };
    // The lists are reset even when no footer is printed, otherwise the next group would start
    // from the old figures.
    auto fecha = [&](int ate) {   // closes groups from the innermost down to level `ate`
        for (int n = niveis - 1; n >= ate; --n) {
            if (grupos[n].rodape && e.mostraTotais())
                saida.rodape(n, QStringLiteral("Total ") + titulos[n], totaisDe(n));
            acumuladores[n] = QList<Acumulador>(totais.size());
        }
    };

    saida.inicio(e);
    qint64 linhas = 0;
    QVariantList valores(colunas.size());
    while (q.next()) {
        if (niveis > 0) {
            // The outermost level whose value changed; `niveis` means none did. The first row
            // finds nothing open and gives 0.
            int muda = niveis;
            for (int n = 0; n < niveis; ++n) {
                const QVariant k = leValor(q.value(grupos[n].posicaoValor), tipos[grupos[n].posicaoValor]);
                if (!abertos || !mesmoValor(k, chaves[n])) {
                    muda = n;
                    break;
                }
            }
            if (muda < niveis) {
                // Footers use the old titles and totals, so they come before the new keys are
                // stored. With three levels and a change at 1, levels 2 and 1 close, then 1 and 2
                // open; level 0 goes on. Inner groups restart even if their own value is the same.
                if (abertos)
                    fecha(muda);
                for (int n = muda; n < niveis; ++n) {
                    chaves[n] = leValor(q.value(grupos[n].posicaoValor), tipos[grupos[n].posicaoValor]);
                    titulos[n] = formata(leValor(q.value(grupos[n].posicaoTitulo), tipos[grupos[n].posicaoTitulo]));
                    saida.grupo(n, titulos[n]);
                }
                abertos = true;
            }
        }
        for (int i = 0; i < colunas.size(); ++i)
            valores[i] = leValor(q.value(colunas[i].posicao), colunas[i].tipo);
        // A totals-only report counts every row into its totals and prints none of them.
        if (!soTotais)
            saida.linha(valores);
        // Runs after the group change, so a row counts for the groups it opens. It is added to all
        // levels and to the grand total at once.
        for (int i = 0; i < totais.size(); ++i) {
            const QVariant& v = valores[totais[i].coluna];
            for (int n = 0; n <= niveis; ++n)
                acumuladores[n][i].soma_(v);
        }
        ++linhas;
        // Asked once per 1024 rows, to keep the cost of updating the window low. A cancelled run
        // leaves by exception, without `fim` or `termina`.
        if (progresso && (linhas & 1023) == 0 && !progresso->avanca(linhas))
            throw Cancelado();
    }
    if (abertos)
        fecha(0);
    // Printed for a report without rows as well, where no group was opened and none is closed.
    if (e.mostraTotais())
        saida.rodape(-1, e.definicao().rotuloTotalGeral, totaisDe(-1));
    saida.fim();
    if (progresso)
        progresso->termina();
    return linhas;
}

}  // namespace qv::report
