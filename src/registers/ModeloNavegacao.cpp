/*
 * Feeds a grid with a table's rows in blocks, located by the order key and the id instead of by
 * offset. linhas_ holds one unbroken segment of the ordered list; noInicio_ and noFim_ tell
 * whether it touches either end, and fetchMore() and carregaAntes() extend it. A search finds one
 * row in the database, then carregaEm() builds a new segment around it. With retrato_ set,
 * recarrega() reads the whole list, which is then sorted and searched in memory. The event filter
 * at the end adds backward scrolling and the jumps to both ends.
 */
#include "registers/ModeloNavegacao.h"

#include "common/Ampulheta.h"
#include "common/Prompt.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::reg {

namespace {

const QString kId = QStringLiteral("QV_ID");
const QString kChave = QStringLiteral("QV_CHAVE");

// le() finds the cells by these aliases, so a column may be any SQL expression, even one used
// twice in the list.
QString aliasDaColuna(int i)
{
    return QStringLiteral("QV_C") + QString::number(i);
}

bool chaveDeTexto(TipoColuna t)
{
    return t == TipoColuna::texto;
}

}  // namespace

// Gives the upper bound of the range of texts that begin with the prefix, by raising its last code
// point: "AB" gives "AC", so "AB" <= x < "AC" takes in "ABZ" but not "AC". The result is null when
// no bound exists, as for an empty prefix.
QString limiteDoPrefixo(const QString& prefixo)
{
    QList<uint> cp = prefixo.toUcs4();
    while (!cp.isEmpty()) {
        uint ultimo = cp.takeLast() + 1;
        // The values from 0xD800 to 0xDFFF are surrogates, not characters, so the one after 0xD7FF
        // is 0xE000.
        if (ultimo >= 0xD800 && ultimo <= 0xDFFF)
            ultimo = 0xE000;
        if (ultimo <= 0x10FFFF) {
            cp.append(ultimo);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(cp.constData()), cp.size());
        }
        // The highest code point cannot move on: the bound is the shorter prefix moved on.
    }
    return {};
}

QVariant numeroDigitado(const QString& texto)
{
    // A comma or a point is the decimal mark and thousands separators are not accepted: "1.234" is
    // a little over one, and "1.234,5" is refused. The result's type matters to the callers, which
    // take a LongLong as a whole number and a double as anything else.
    static const QRegularExpression numero(QStringLiteral("^([+-]?[0-9]+)(?:[.,]([0-9]+))?$"));
    const QRegularExpressionMatch m = numero.match(texto.trimmed());
    if (!m.hasMatch())
        return {};
    const QString inteiro = m.captured(1);
    const QString fracao = m.captured(2);
    // "12,0" is the integer 12: it then compares with an integer column without a conversion.
    if (fracao.count(QLatin1Char('0')) == fracao.size()) {
        bool ok = false;
        const qlonglong n = inteiro.toLongLong(&ok);
        // An integer beyond 64 bits fails here and goes on as a double, with the loss of precision
        // that brings.
        if (ok)
            return n;
    }
    bool ok = false;
    const double d = (inteiro + QLatin1Char('.') + (fracao.isEmpty() ? QStringLiteral("0") : fracao)).toDouble(&ok);
    return ok && std::isfinite(d) ? QVariant(d) : QVariant();
}

QDate dataDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    // The second format takes days and months without a leading zero, such as 5/3/2024. A day that
    // does not exist, such as 31/02/2024, fails in both and gives a null date.
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

ModeloNavegacao::ModeloNavegacao(db::Connection* conexao, QString tabela, QString campoId, QString filtro,
                                 QList<ColunaGrade> colunas, int colunaOrdem, QObject* pai)
    : QAbstractTableModel(pai),
      c_(conexao),
      tabela_(std::move(tabela)),
      campoId_(std::move(campoId)),
      filtro_(std::move(filtro)),
      colunas_(std::move(colunas)),
      colunaOrdem_(colunaOrdem)
{
}

// ---------------------------------------------------------------------------------------------------
// Statements

QString ModeloNavegacao::chave(int coluna) const
{
    // Gives the SQL expression by which a column is ordered and searched. chaveOrdem() and
    // sqlProcura() compare these expressions as strings, so one column must always produce the
    // same text. The index must be valid.
    const ColunaGrade& col = colunas_.at(coluna);
    // The id column orders and searches as the id itself (the primary key).
    if (col.expressao.compare(campoId_, Qt::CaseInsensitive) == 0)
        return campoId_;
    const db::Dialect& d = c_->dialect();
    switch (col.tipo) {
    case TipoColuna::numero:
        return d.chaveNumero(col.expressao);
    case TipoColuna::data:
    case TipoColuna::dataHora:
        return d.chaveData(col.expressao);
    case TipoColuna::texto:
        break;
    }
    return d.chaveTexto(col.expressao);
}

QString ModeloNavegacao::chaveOrdem() const
{
    // An empty result means that the id alone orders the list, because no order column is set or
    // because it is the id itself. The statements then have no key column, and their callers must
    // bind no key value.
    if (colunaOrdem_ < 0)
        return {};
    const QString k = chave(colunaOrdem_);
    return k == campoId_ ? QString() : k;
}

QString ModeloNavegacao::onde(const QString& condicao) const
{
    // The parentheses keep an OR inside the filter from joining with the condition: "A OR B" has
    // to become "(A OR B) AND (C)".
    QStringList partes;
    if (!filtro_.isEmpty())
        partes << QStringLiteral("(%1)").arg(filtro_);
    if (!condicao.isEmpty())
        partes << QStringLiteral("(%1)").arg(condicao);
    return partes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
}

QString ModeloNavegacao::selecao() const
{
    QStringList campos{campoId_ + QStringLiteral(" AS ") + kId};
    const QString ko = chaveOrdem();
    if (!ko.isEmpty()) {
        // The key is read to be bound again; numbers and dates travel as the engine needs for that.
        const bool texto = chaveDeTexto(colunas_.at(colunaOrdem_).tipo);
        campos << (texto ? ko : c_->dialect().chaveExata(ko)) + QStringLiteral(" AS ") + kChave;
    }
    for (int i = 0; i < colunas_.size(); ++i)
        campos << colunas_.at(i).expressao + QStringLiteral(" AS ") + aliasDaColuna(i);
    return campos.join(QStringLiteral(", "));
}

QString ModeloNavegacao::sqlBloco(Leitura leitura, bool mesmaChave) const
{
    // Builds the statement for one block. After the filter's values it expects the id and the
    // limit when the id orders the list; key, id and limit with mesmaChave; key and limit
    // otherwise. Backward readings sort descending so that LIMIT keeps the rows nearest to the
    // starting point.
    const QString ko = chaveOrdem();
    const bool desc = leitura == Leitura::fim || leitura == Leitura::antes;
    const QString sentido = desc ? QStringLiteral(" DESC") : QString();
    // Within one key the id alone is the order (SQLite sorts again when told the constant key too).
    const bool porChave = leitura == Leitura::depois || leitura == Leitura::aPartir || leitura == Leitura::antes;
    const QString ordem = ko.isEmpty() || (mesmaChave && porChave) ? campoId_ + sentido : ko + sentido + QStringLiteral(", ") + campoId_ + sentido;
    QString condicao;
    // For a start at key 'B' and id 7, reading forward takes "key = 'B' AND id > 7" with
    // mesmaChave and "key > 'B'" without it. The row itself is wanted just by aPartir, and the
    // same-key statement brings it, so the other one stays strict.
    if (porChave) {
        const QString op = leitura == Leitura::depois ? QStringLiteral(" > ?")
                           : leitura == Leitura::aPartir ? QStringLiteral(" >= ?")
                                                         : QStringLiteral(" < ?");
        if (ko.isEmpty())
            condicao = campoId_ + op;
        else if (mesmaChave)
            condicao = ko + QStringLiteral(" = ? AND ") + campoId_ + op;
        else
            condicao = ko + (desc ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
    }
    return QStringLiteral("SELECT ") + selecao() + QStringLiteral(" FROM ") + tabela_ + onde(condicao) +
           QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(" LIMIT ?");
}

QString ModeloNavegacao::sqlChaveDoId() const
{
    // Fetches what carregaEm() needs to start from a known id. The filter applies here too, so a
    // row outside the list is not found even though it exists in the table.
    QString campos = campoId_ + QStringLiteral(" AS ") + kId;
    const QString ko = chaveOrdem();
    if (!ko.isEmpty()) {
        const bool texto = chaveDeTexto(colunas_.at(colunaOrdem_).tipo);
        campos += QStringLiteral(", ") + (texto ? ko : c_->dialect().chaveExata(ko)) + QStringLiteral(" AS ") + kChave;
    }
    return QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela_ + onde(campoId_ + QStringLiteral(" = ?"));
}

QString ModeloNavegacao::sqlProcura(int coluna) const
{
    // Whichever form is chosen, the answer is the match that comes first in the list's order, with
    // its id and, when a key orders the list, that key ready to be bound again.
    const QString k = chave(coluna);
    const QString ko = chaveOrdem();
    // A number is one value; a text prefix and a day are ranges of the key.
    const QString faixa = colunas_.at(coluna).tipo == TipoColuna::numero
                              ? onde(k + QStringLiteral(" = ?"))
                              : onde(QStringLiteral("%1 >= ? AND %1 < ?").arg(k));
    // Searching the column the list is ordered by: the index gives the matches in order, the first
    // is the answer.
    if (!ko.isEmpty() && ko == k) {
        const QString lida = chaveDeTexto(colunas_.at(colunaOrdem_).tipo) ? ko : c_->dialect().chaveExata(ko);
        return QStringLiteral("SELECT ") + campoId_ + QStringLiteral(" AS ") + kId + QStringLiteral(", ") + lida +
               QStringLiteral(" AS ") + kChave + QStringLiteral(" FROM ") + tabela_ + faixa + QStringLiteral(" ORDER BY ") + ko +
               QStringLiteral(", ") + campoId_ + QStringLiteral(" LIMIT 1");
    }
    // Another column: the matches come from that column's index and the first of them in the list's
    // order is picked among them (never a pass over the list hoping to meet a match).
    if (ko.isEmpty())
        return QStringLiteral("WITH ACHADOS AS MATERIALIZED (SELECT %1 AS I FROM %2%3) SELECT MIN(I) AS %4 FROM ACHADOS")
            .arg(campoId_, tabela_, faixa, kId);
    // The sort uses K itself; chaveExata() is applied just to the value handed back.
    const QString lida = chaveDeTexto(colunas_.at(colunaOrdem_).tipo) ? QStringLiteral("K")
                                                                      : c_->dialect().chaveExata(QStringLiteral("K"));
    return QStringLiteral("WITH ACHADOS AS MATERIALIZED (SELECT %1 AS K, %2 AS I FROM %3%4) "
                          "SELECT I AS %5, %6 AS %7 FROM ACHADOS ORDER BY K, I LIMIT 1")
        .arg(ko, campoId_, tabela_, faixa, kId, lida, kChave);
}

// ---------------------------------------------------------------------------------------------------
// Reading

void ModeloNavegacao::defineFiltro(const QString& filtro, const QVariantList& parametros)
{
    // Nothing is read here, so the rows on show still belong to the former filter. Call
    // recarrega() next: a block fetched before that would join rows of two different lists. The
    // parameters must match the filter's placeholders in number and order.
    filtro_ = filtro;
    parametrosFiltro_ = parametros;
}

QList<ModeloNavegacao::Linha> ModeloNavegacao::le(const QString& sql, const QVariantList& valores) const
{
    // The list's condition comes first in every statement (onde()), so do its values.
    QSqlQuery q = c_->exec(sql, parametrosFiltro_ + valores);
    const QSqlRecord r = q.record();
    // The positions are looked up once, before the loop. iChave is -1 when the id orders the list,
    // and the rows then carry an invalid key that no statement uses.
    const int iId = r.indexOf(kId);
    const int iChave = r.indexOf(kChave);
    QVector<int> iColunas(colunas_.size());
    for (int i = 0; i < colunas_.size(); ++i)
        iColunas[i] = r.indexOf(aliasDaColuna(i));
    QList<Linha> linhas;
    while (q.next()) {
        Linha l;
        l.id = q.value(iId).toLongLong();
        if (iChave >= 0)
            l.chave = q.value(iChave);
        l.valores.resize(colunas_.size());
        for (int i = 0; i < colunas_.size(); ++i) {
            QVariant v = q.value(iColunas.at(i));
            // Dates come as text from SQLite and as QDateTime from PostgreSQL: one form for both.
            if (!v.isNull()) {
                if (colunas_.at(i).tipo == TipoColuna::dataHora) {
                    // A value that cannot be read as a date stays as it came, so the cell still
                    // shows something.
                    const QDateTime d = db::Connection::dataHora(v);
                    if (d.isValid())
                        v = d;
                } else if (colunas_.at(i).tipo == TipoColuna::data) {
                    const QDate d = db::Connection::data(v);
                    if (d.isValid())
                        v = d;
                } else if (colunas_.at(i).semBrancosNoFim) {
                    // Just the space character is cut; tabs and line ends at the end of the text
                    // stay.
                    QString t = v.toString();
                    qsizetype n = t.size();
                    while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
                        --n;
                    t.truncate(n);
                    v = t;
                }
            }
            l.valores[i] = std::move(v);
        }
        linhas.append(std::move(l));
    }
    return linhas;
}

QList<ModeloNavegacao::Linha> ModeloNavegacao::le(Leitura leitura, const QVariant& chave, qint64 id) const
{
    // Reads up to one block and hands it back in the list's order, whatever the direction. The key
    // and the id are the starting point; inicio and fim ignore them.
    QList<Linha> r;
    if (leitura == Leitura::inicio || leitura == Leitura::fim) {
        r = le(sqlBloco(leitura), {kLinhasPorBloco});
    } else if (chaveOrdem().isEmpty()) {
        r = le(sqlBloco(leitura), {id, kLinhasPorBloco});
    } else {
        // The rows that share the row's key first, then those past it: two seeks, so a run of equal
        // keys (a yes/no column) is never walked from its start.
        r = le(sqlBloco(leitura, true), {chave, id, kLinhasPorBloco});
        // The second statement fills up what the first left over: with 30 rows of the same key, it
        // asks for a block less 30.
        if (r.size() < kLinhasPorBloco)
            r += le(sqlBloco(leitura, false), {chave, kLinhasPorBloco - int(r.size())});
    }
    // Reading backwards, the rows of the same key come first and the lower keys after them, both
    // descending. Joined they form one descending run, so a single reversal puts the whole in
    // order.
    if (leitura == Leitura::fim || leitura == Leitura::antes)
        std::reverse(r.begin(), r.end());
    return r;
}

void ModeloNavegacao::troca(QList<Linha> linhas, bool noInicio, bool noFim)
{
    // The rows and the end marks change within one reset, because the view may ask canFetchMore()
    // as soon as the reset ends and must get an answer that fits the new rows. Clearing falhou_
    // lets scrolling read again after a failure.
    beginResetModel();
    linhas_ = std::move(linhas);
    noInicio_ = noInicio;
    noFim_ = noFim;
    falhou_ = false;
    endResetModel();
}

void ModeloNavegacao::falhouLendo(const std::exception& e)
{
    // Scrolling cannot show a message: the form does, once.
    falhou_ = true;
    // While falhou_ is set, canFetchMore() and temAntes() answer false, so a lost connection is
    // not tried and reported again at each step of the scroll.
    emit falhaLeitura(textoDaFalha(e));
}

void ModeloNavegacao::recarrega()
{
    QList<Linha> r;
    try {
        // A snapshot is the whole list, read by one statement.
        r = retrato_ ? le(sqlBloco(Leitura::inicio), {std::numeric_limits<int>::max()}) : le(Leitura::inicio);
    } catch (...) {
        // The old rows go as well, since they may belong to an order or a filter no longer in
        // force. Marking both ends as reached stops further fetching, and the exception goes on to
        // the caller.
        troca({}, true, true);
        aberta_ = false;
        throw;
    }
    // A short block means that the list has ended. A list of exactly one block leaves this false;
    // the next fetchMore() then finds nothing and sets the mark.
    const bool fim = retrato_ || r.size() < kLinhasPorBloco;
    troca(std::move(r), true, fim);
    aberta_ = true;
}

namespace {

// Compares two cells as the list's keys order them: text by code point with null as empty, numbers
// and dates by value with null first.
int comparaCelulas(TipoColuna tipo, const QVariant& a, const QVariant& b)
{
    if (tipo == TipoColuna::texto) {
        const QString ta = a.isNull() ? QString() : a.toString(), tb = b.isNull() ? QString() : b.toString();
        return ta < tb ? -1 : tb < ta ? 1 : 0;
    }
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
    if (tipo == TipoColuna::numero) {
        const double da = a.toDouble(), dbl = b.toDouble();
        return da < dbl ? -1 : dbl < da ? 1 : 0;
    }
    // A plain date counts as its midnight, so it can be compared with a date and time.
    const QDateTime ha = a.typeId() == QMetaType::QDate ? a.toDate().startOfDay() : a.toDateTime();
    const QDateTime hb = b.typeId() == QMetaType::QDate ? b.toDate().startOfDay() : b.toDateTime();
    return ha < hb ? -1 : hb < ha ? 1 : 0;
}

}  // namespace

void ModeloNavegacao::ordenaRetrato()
{
    // Sorts the rows already in memory, without a statement. The tie-break by id gives the same
    // total order as "ORDER BY key, id" does in the blocks.
    const int col = colunaOrdem_;
    const bool porId = col < 0 || chave(col) == campoId_;
    const TipoColuna tipo = porId ? TipoColuna::numero : colunas_.at(col).tipo;
    beginResetModel();
    std::stable_sort(linhas_.begin(), linhas_.end(), [&](const Linha& a, const Linha& b) {
        if (!porId)
            if (const int c = comparaCelulas(tipo, a.valores.at(col), b.valores.at(col)))
                return c < 0;
        return a.id < b.id;
    });
    endResetModel();
}

int ModeloNavegacao::procuraNoRetrato(int coluna, const QString& texto) const
{
    const ColunaGrade& col = colunas_.at(coluna);
    // Returns the first match from the top of the present order. A text that does not suit the
    // column's type gives -1 before any row is looked at.
    const bool ehId = chave(coluna) == campoId_;
    QVariant numero;
    QDate dia;
    if (col.tipo == TipoColuna::numero) {
        numero = numeroDigitado(texto);
        if (!numero.isValid() || (ehId && numero.typeId() != QMetaType::LongLong))
            return -1;
    } else if (col.tipo != TipoColuna::texto) {
        dia = dataDigitada(texto);
        if (!dia.isValid())
            return -1;
    } else if (texto.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < linhas_.size(); ++i) {
        const QVariant v = ehId ? QVariant(linhas_.at(i).id) : linhas_.at(i).valores.at(coluna);
        switch (col.tipo) {
        case TipoColuna::texto:
            // The comparison is case sensitive, and a null cell counts as an empty text, which no
            // prefix matches here because an empty one was refused above.
            if ((v.isNull() ? QString() : v.toString()).startsWith(texto))
                return i;
            break;
        case TipoColuna::numero:
            if (!v.isNull() && v.toDouble() == numero.toDouble())
                return i;
            break;
        case TipoColuna::data:
        case TipoColuna::dataHora:
            // The time of day is dropped, so typing a day finds a moment anywhere within it.
            if (!v.isNull() && (v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date()) == dia)
                return i;
            break;
        }
    }
    return -1;
}

void ModeloNavegacao::ordenaPor(int coluna)
{
    if (coluna < 0 || coluna >= colunas_.size())
        return;
    // Set before reading, because the statements are built from it. If recarrega() throws, the new
    // order stays in force with an empty list.
    colunaOrdem_ = coluna;
    if (retrato_ && !falhou_) {
        ordenaRetrato();
        return;
    }
    recarrega();
}

void ModeloNavegacao::vaiAoInicio()
{
    // A segment that already begins at the top is kept, along with the blocks that scrolling has
    // added to it.
    if ((noInicio_ || retrato_) && !falhou_)
        return;
    recarrega();
}

int ModeloNavegacao::vaiAoFim()
{
    if (retrato_ && !falhou_)
        return int(linhas_.size()) - 1;
    // Jumps by reading the last block backwards and replacing the segment, so the rows in between
    // are not read. An empty list gives -1, its size less one.
    if (!noFim_ || falhou_) {
        QList<Linha> r = le(Leitura::fim);
        const bool inicio = r.size() < kLinhasPorBloco;
        troca(std::move(r), inicio, true);
    }
    return int(linhas_.size()) - 1;
}

int ModeloNavegacao::carregaEm(const QVariant& chave, qint64 id)
{
    // Puts a row in the middle of a new segment: up to a block before it and up to a block from
    // the row itself onwards. Its position is therefore the number of rows before it, so 20 rows
    // before put it at 20. When the row is gone, -1 is returned and the present segment stays
    // untouched.
    QList<Linha> antes = le(Leitura::antes, chave, id);
    QList<Linha> aPartir = le(Leitura::aPartir, chave, id);
    // Deleted by another workstation between the statements: as if not found.
    if (aPartir.isEmpty() || aPartir.first().id != id)
        return -1;
    const int linha = int(antes.size());
    const bool inicio = antes.size() < kLinhasPorBloco;
    const bool fim = aPartir.size() < kLinhasPorBloco;
    troca(antes + aPartir, inicio, fim);
    return linha;
}

int ModeloNavegacao::procura(int coluna, const QString& texto)
{
    if (coluna < 0 || coluna >= colunas_.size())
        return -1;
    // A snapshot is searched in memory only, also when its read failed (then it has no rows).
    if (retrato_)
        return procuraNoRetrato(coluna, texto);
    const ColunaGrade& col = colunas_.at(coluna);
    QVariantList valores;
    switch (col.tipo) {
    case TipoColuna::texto:
        if (texto.isEmpty())
            return -1;
        // The two bounds of the prefix range: "AB" searches from "AB" up to, but not including,
        // "AC".
        valores = {texto, limiteDoPrefixo(texto)};
        break;
    case TipoColuna::numero: {
        const QVariant n = numeroDigitado(texto);
        if (!n.isValid())
            return -1;
        // The id is an integer: a fraction would be rounded into it by the server.
        if (chave(coluna) == campoId_ && n.typeId() != QMetaType::LongLong)
            return -1;
        // The value nulls sort as is no number the user looks for.
        if (n.typeId() != QMetaType::LongLong && n.toDouble() == db::Dialect::kNumeroNulo)
            return -1;
        valores = {n};
        break;
    }
    case TipoColuna::data:
    case TipoColuna::dataHora: {
        const QDate d = dataDigitada(texto);
        if (!d.isValid() || d == db::Dialect::kDataNula)
            return -1;
        // The day runs from its start up to, but not including, the next day, so every time of day
        // within it matches.
        valores = {d, d.addDays(1)};
        break;
    }
    }
    QVariant chaveAchada, idAchado;
    {
        // The query has its own block so that it is released before carregaEm() runs further
        // statements.
        QSqlQuery q = c_->exec(sqlProcura(coluna), parametrosFiltro_ + valores);
        if (!q.next())
            return -1;
        const QSqlRecord r = q.record();
        idAchado = q.value(r.indexOf(kId));
        if (r.indexOf(kChave) >= 0)
            chaveAchada = q.value(r.indexOf(kChave));
    }
    if (idAchado.isNull())
        return -1;  // MIN over no match
    // chaveAchada is still invalid when the id orders the list; le() does not bind it in that
    // case.
    return carregaEm(chaveAchada, idAchado.toLongLong());
}

int ModeloNavegacao::posicaoDoId(qint64 id)
{
    // A snapshot is searched in memory. Otherwise the row's key is read from the database and the
    // segment rebuilt around it, even if the row was already loaded, so row numbers held from
    // before the call no longer apply.
    if (retrato_ && !falhou_) {
        for (int i = 0; i < linhas_.size(); ++i)
            if (linhas_.at(i).id == id)
                return i;
        return -1;
    }
    QVariant chaveAchada;
    {
        QSqlQuery q = c_->exec(sqlChaveDoId(), parametrosFiltro_ + QVariantList{id});
        if (!q.next())
            return -1;
        const int i = q.record().indexOf(kChave);
        if (i >= 0)
            chaveAchada = q.value(i);
    }
    return carregaEm(chaveAchada, id);
}

bool ModeloNavegacao::temAntes() const
{
    // An empty segment has no first row to read back from.
    return !noInicio_ && !falhou_ && !linhas_.isEmpty();
}

int ModeloNavegacao::carregaAntes()
{
    if (!temAntes())
        return 0;
    QList<Linha> r;
    try {
        // The condition is strictly less than the first row's key and id, so that row is not read
        // twice.
        r = le(Leitura::antes, linhas_.first().chave, linhas_.first().id);
    } catch (const std::exception& e) {
        falhouLendo(e);
        return 0;
    }
    if (r.size() < kLinhasPorBloco)
        noInicio_ = true;
    const int n = int(r.size());
    if (n == 0)
        return 0;
    // Rows put in at the top push the present ones down by n. The count is returned so that the
    // caller can move the scroll bar by the same amount.
    beginInsertRows({}, 0, n - 1);
    linhas_ = std::move(r) + linhas_;
    endInsertRows();
    return n;
}

bool ModeloNavegacao::canFetchMore(const QModelIndex& pai) const
{
    // While desligado_ is set the view is told of no rows, so it must not be offered more either.
    return !pai.isValid() && !desligado_ && !noFim_ && !falhou_ && !linhas_.isEmpty();
}

void ModeloNavegacao::fetchMore(const QModelIndex& pai)
{
    if (!canFetchMore(pai))
        return;
    QList<Linha> r;
    try {
        // The view calls this method on its own while scrolling, so a failure is turned into a
        // signal instead of an exception passing through Qt's code.
        r = le(Leitura::depois, linhas_.last().chave, linhas_.last().id);
    } catch (const std::exception& e) {
        falhouLendo(e);
        return;
    }
    if (r.size() < kLinhasPorBloco)
        noFim_ = true;
    // beginInsertRows() needs at least one row. An empty read is normal when the list's length is
    // an exact multiple of the block.
    if (r.isEmpty())
        return;
    const int primeira = int(linhas_.size());
    beginInsertRows({}, primeira, primeira + int(r.size()) - 1);
    linhas_ += std::move(r);
    endInsertRows();
}

// ---------------------------------------------------------------------------------------------------
// Cells

QVariant ModeloNavegacao::valor(int l, int coluna) const
{
    // Reads linhas_ directly, so it also answers while desligado_ hides the rows from the view.
    if (l < 0 || l >= linhas_.size() || coluna < 0 || coluna >= colunas_.size())
        return {};
    return linhas_.at(l).valores.at(coluna);
}

int ModeloNavegacao::poeLinha(qint64 id, const QVariantMap& valores)
{
    // Copies just the fields present in the map, so the other cells of a loaded row keep their
    // values. The map's keys must match campo exactly, capitals included, unlike in coluna().
    const auto preenche = [&](Linha& l) {
        for (int i = 0; i < colunas_.size(); ++i) {
            const auto it = valores.constFind(colunas_.at(i).campo);
            if (it != valores.constEnd())
                l.valores[i] = *it;
        }
    };
    for (int i = 0; i < linhas_.size(); ++i) {
        if (linhas_.at(i).id != id)
            continue;
        preenche(linhas_[i]);
        if (!desligado_)
            emit dataChanged(index(i, 0), index(i, int(colunas_.size()) - 1));
        return i;
    }
    // A new row goes after the last one, which is possible only when the segment reaches the end
    // of the list; otherwise it would stand next to rows it does not follow. The caller gets -1
    // and has to read instead.
    if (!noFim_ || falhou_)
        return -1;
    Linha l;
    l.id = id;
    l.valores.resize(colunas_.size());
    preenche(l);
    if (colunaOrdem_ >= 0 && colunaOrdem_ < colunas_.size())
        l.chave = l.valores.at(colunaOrdem_);
    const int n = int(linhas_.size());
    if (!desligado_)
        beginInsertRows({}, n, n);
    linhas_.append(std::move(l));
    // A row put into an empty list is its first as well as its last.
    noInicio_ = noInicio_ || n == 0;
    if (!desligado_)
        endInsertRows();
    return n;
}

void ModeloNavegacao::desliga()
{
    if (desligado_)
        return;
    // The rows stay in linhas_ while rowCount() reports none. Until religa(), poeLinha() can
    // change many rows without signalling the view, which then takes in the result with a single
    // reset.
    beginResetModel();
    desligado_ = true;
    endResetModel();
}

void ModeloNavegacao::religa()
{
    if (!desligado_)
        return;
    beginResetModel();
    desligado_ = false;
    endResetModel();
}

qint64 ModeloNavegacao::id(int l) const
{
    // Out of range gives 0, which callers have to read as no row.
    return l < 0 || l >= linhas_.size() ? 0 : linhas_.at(l).id;
}

int ModeloNavegacao::coluna(const QString& campo) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_.at(i).campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloNavegacao::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() || desligado_ ? 0 : int(linhas_.size());
}

int ModeloNavegacao::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloNavegacao::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(colunas_.at(indice.column()).alinhamento);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole && papel != Qt::AccessibleTextRole)
        return {};
    const QVariant v = valor(indice.row(), indice.column());
    // For editing, a null stays distinct from an empty text and values keep their type; for
    // display, both look empty and dates are written out.
    if (v.isNull())
        return papel == Qt::EditRole ? QVariant() : QVariant(QString());
    if (papel == Qt::EditRole)
        return v;
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

QVariant ModeloNavegacao::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= colunas_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return colunas_.at(secao).titulo;
    // The field's name travels with the header, so code that has just the view can tell which
    // column it is on.
    if (papel == Qt::UserRole)
        return colunas_.at(secao).campo;
    return {};
}

// ---------------------------------------------------------------------------------------------------
// The grid's side

namespace {

// Qt's fetchMore() extends a list downwards only; this filter adds reading upwards and the jumps
// to both ends. It belongs to the grid and goes with it, and the QPointer turns null should the
// model be destroyed first.
class RolagemPorChave : public QObject {
public:
    RolagemPorChave(QTableView* grade, ModeloNavegacao* modelo) : QObject(grade), grade_(grade), modelo_(modelo)
    {
        grade->installEventFilter(this);
        // At the top of the segment: read on backwards once the scroll has settled (a reset also
        // brings the bar to the top, and the form then moves it to the row it wants).
        connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
            if (modelo_ && valor == grade_->verticalScrollBar()->minimum() && modelo_->temAntes())
                QTimer::singleShot(0, this, [this] {
                    if (grade_->verticalScrollBar()->value() == grade_->verticalScrollBar()->minimum())
                        carregaAcima();
                });
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Returning false lets the grid handle the key as usual; true keeps it from the grid,
        // whose own Ctrl+End would stop at the last row loaded.
        if (!modelo_ || objeto != grade_ || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride))
            return false;
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const bool fim = ctrl && k->key() == Qt::Key_End, inicio = ctrl && k->key() == Qt::Key_Home;
        // Accepting the override makes Qt deliver the combination as an ordinary key press, which
        // then comes back through this filter.
        if (evento->type() == QEvent::ShortcutOverride) {
            // The grid's keys, not a menu's.
            if (fim || inicio)
                evento->accept();
            return false;
        }
        if (fim) {
            vaiAoFim();
            return true;
        }
        if (inicio) {
            vaiAoInicio();
            return true;
        }
        // Up on the segment's first row, PageUp with it in view: the rows before come first, and the
        // key then moves onto them.
        if ((k->key() == Qt::Key_Up && grade_->currentIndex().row() == 0) ||
            (k->key() == Qt::Key_PageUp && grade_->verticalScrollBar()->value() == grade_->verticalScrollBar()->minimum()))
            carregaAcima();
        return false;
    }

private:
    int colunaAtual() const
    {
        // A jump keeps the column the user was in; with no current cell it takes the first visible
        // one.
        if (grade_->currentIndex().isValid())
            return grade_->currentIndex().column();
        int c = 0;
        while (c < modelo_->columnCount() - 1 && grade_->isColumnHidden(c))
            ++c;
        return c;
    }

    void carregaAcima()
    {
        if (!modelo_)
            return;
        QScrollBar* barra = grade_->verticalScrollBar();
        // Taken before the rows go in, because the insertion and the new layout may move the bar.
        const int valor = barra->value();
        const int n = modelo_->carregaAntes();
        if (n <= 0)
            return;
        // The rows in view stay where they were: the bar moves down by what was put above them.
        grade_->doItemsLayout();
        // Scrolling by item, the bar counts rows and moves by n; scrolling by pixel, it moves by
        // the height of the new rows, so 50 rows of 20 pixels make 1000. The layout has to be
        // redone first, or the bar's range would still be that of the shorter list.
        const int deslocamento =
            grade_->verticalScrollMode() == QAbstractItemView::ScrollPerItem ? n : grade_->verticalHeader()->sectionPosition(n);
        barra->setValue(valor + deslocamento);
    }

    void vaiAoFim()
    {
        // Read before the model moves, since a reset clears the current cell.
        const int coluna = colunaAtual();
        int linha = -1;
        try {
            linha = modelo_->vaiAoFim();
        } catch (const std::exception& e) {
            emit modelo_->falhaLeitura(textoDaFalha(e));
            return;
        }
        if (linha < 0)
            return;
        const QModelIndex i = modelo_->index(linha, coluna);
        grade_->setCurrentIndex(i);
        // The last row goes to the bottom edge, so the view is filled with the rows before it.
        grade_->scrollTo(i, QAbstractItemView::PositionAtBottom);
    }

    void vaiAoInicio()
    {
        const int coluna = colunaAtual();
        try {
            modelo_->vaiAoInicio();
        } catch (const std::exception& e) {
            emit modelo_->falhaLeitura(textoDaFalha(e));
            return;
        }
        // The read may succeed and still bring no rows, and then there is no cell to make current.
        if (modelo_->vazio())
            return;
        const QModelIndex i = modelo_->index(0, coluna);
        grade_->setCurrentIndex(i);
        grade_->scrollTo(i, QAbstractItemView::PositionAtTop);
    }

    QTableView* grade_;
    QPointer<ModeloNavegacao> modelo_;
};

}  // namespace

void ligaRolagem(QTableView* grade, ModeloNavegacao* modelo)
{
    // The grid owns the object as its parent, so no pointer is kept. Call this once for a grid: a
    // second call would add a second filter handling the same keys.
    new RolagemPorChave(grade, modelo);
}

bool recarregaOuMostraFalha(ModeloNavegacao& modelo, bool ampulheta)
{
    // Turns an exception from recarrega() into a shown message and a false result. By then the
    // model has been emptied, so the caller must not count on the former rows.
    Ampulheta a(ampulheta);
    try {
        modelo.recarrega();
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
        return false;
    }
    return true;
}

}  // namespace qv::reg
