#include "gate/consulta/dados/Tracking.h"

#include "gate/consulta/dados/ConsultaCntr.h"

#include "common/dados/Listas.h"
#include "platform/db/Leitor.h"

#include <QLocale>

#include <algorithm>

namespace qv::dados {

namespace {

QString apara(const db::Leitor& l, const QString& coluna)
{
    return l.texto(coluna).trimmed();
}

// A LIKE pattern that finds the key as typed: its own wildcards are escaped.
QString padrao(const QString& chave, bool inicio)
{
    QString k = chave;
    k.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return (inicio ? QString() : QStringLiteral("%")) + k + QStringLiteral("%");
}

// The interchange number of the key; nullopt when the key is no whole number.
std::optional<qint64> numeroDaChave(const QString& chave)
{
    bool ok = false;
    const qint64 n = chave.toLongLong(&ok);
    if (!ok || n < 0 || n > 2147483647)
        return std::nullopt;
    return n;
}

QString colunaDoLacre(TipoTracking tipo)
{
    switch (tipo) {
    case TipoTracking::LacrePorta: return QStringLiteral("LACRE_PORTA");
    case TipoTracking::LacreExportacao: return QStringLiteral("LACRE_EXPORT");
    case TipoTracking::LacreMaquinario: return QStringLiteral("LACRE_MAQUINA");
    case TipoTracking::LacreVentilacao: return QStringLiteral("LACRE_VENT");
    case TipoTracking::PlacaEntrada: return QStringLiteral("PLACA_IN");
    case TipoTracking::PlacaSaida: return QStringLiteral("PLACA_OUT");
    default: return {};
    }
}

// The kinds that find the key anywhere inside a text.
bool contem(TipoTracking tipo)
{
    switch (tipo) {
    case TipoTracking::LacrePorta: case TipoTracking::LacreExportacao: case TipoTracking::LacreMaquinario:
    case TipoTracking::LacreVentilacao: case TipoTracking::PlacaEntrada: case TipoTracking::PlacaSaida: case TipoTracking::Estimativa:
        return true;
    default:
        return false;
    }
}

constexpr qsizetype kFinal = 6;

// The key's last kFinal characters (code points), or the whole key when it is no longer.
QString finalDaChave(const QString& chave)
{
    const QList<uint> pontos = chave.toUcs4();
    if (pontos.size() <= kFinal)
        return chave;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()) + pontos.size() - kFinal, kFinal);
}

// What the trigram table is asked for a "contains" key, within one of its columns; empty when the key
// is too short for a trigram (or the table is missing): the LIKE alone then reads every row.
// Seals, plates and estimate numbers share their beginnings (a line's letters, a run of zeros: "LC0"
// and "000" are in every seal) and differ at their end, so only the trigrams of the key's last six
// characters are asked for: every row holding the key holds them, and their short lists narrow as
// well as the whole key's while reading none of the lists every row is in.
QString buscaNaColuna(db::Connection& c, const QString& tabela, const QString& coluna, const QString& chave)
{
    if (c.engine() != db::Engine::SQLite)
        return {};
    QString termos = buscaDeTrigramas(finalDaChave(chave));
    if (termos.isEmpty())
        termos = buscaDeTrigramas(chave);
    if (termos.isEmpty() || !c.temTabela(tabela))
        return {};
    return coluna.isEmpty() ? termos : QStringLiteral("{%1} : (%2)").arg(coluna, termos);
}

// The FROM tail and WHERE of a kind over CNTR_RUN R, with its bound values (the lists' form: seals
// contain the key).
struct Filtro {
    QString juncao, condicao;
    QVariantList valores;
    bool valido = true;
};

// The "contains" condition on an expression, with its values. On PostgreSQL a key longer than its end
// is looked up in the trigram index by its end only (see buscaNaColuna: the trigrams every row holds
// would make the index read nearly all of itself), and the whole key decides each row through an
// expression no index holds; the rows are the same.
void condicaoContem(db::Connection& c, Filtro& f, const QString& expressao, const QString& chave)
{
    const QString final = finalDaChave(chave);
    if (c.engine() == db::Engine::PostgreSQL && final.size() < chave.size()) {
        f.condicao = QStringLiteral("(%1 || '') LIKE ? ESCAPE '\\' AND %1 LIKE ? ESCAPE '\\'").arg(expressao);
        f.valores = {padrao(chave, false), padrao(final, false)};
        return;
    }
    f.condicao = QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(expressao);
    f.valores = {padrao(chave, false)};
}

Filtro filtroDaLista(db::Connection& c, TipoTracking tipo, const QString& chave)
{
    Filtro f;
    switch (tipo) {
    case TipoTracking::Container:
        f.condicao = QStringLiteral("R.CRUN_NUMERO = ?");
        f.valores = {chave};
        break;
    case TipoTracking::LacrePorta:
    case TipoTracking::LacreExportacao:
    case TipoTracking::LacreMaquinario:
    case TipoTracking::LacreVentilacao:
    case TipoTracking::PlacaEntrada:
    case TipoTracking::PlacaSaida:
        // The column is a fixed name of this list, never text from the user.
        condicaoContem(c, f, QStringLiteral("UPPER(TRIM(R.%1))").arg(colunaDoLacre(tipo)), chave);
        // SQLite: the visit's trigram table narrows the rows, the LIKE still decides each one.
        if (const QString busca = buscaNaColuna(c, QStringLiteral("CNTR_RUN_BUSCA_TRGM"), colunaDoLacre(tipo), chave); !busca.isEmpty()) {
            f.condicao += QStringLiteral(" AND R.CRUN_ID IN (SELECT rowid FROM CNTR_RUN_BUSCA_TRGM WHERE CNTR_RUN_BUSCA_TRGM MATCH ?)");
            f.valores << busca;
        }
        break;
    case TipoTracking::IntercambioEntrada:
    case TipoTracking::IntercambioSaida: {
        const auto n = numeroDaChave(chave);
        f.valido = n.has_value();
        f.condicao = tipo == TipoTracking::IntercambioEntrada ? QStringLiteral("R.CRUN_INTER_IN = ?") : QStringLiteral("R.CRUN_INTER_OUT = ?");
        f.valores = {n.value_or(0)};
        break;
    }
    case TipoTracking::BookingExportacao:
        f.juncao = QStringLiteral(" JOIN BOOKING B ON B.BKG_ID = R.BKG_ID");
        f.condicao = QStringLiteral("B.BKG_NUMERO = ?");
        f.valores = {chave};
        break;
    case TipoTracking::OnHire:
        f.juncao = QStringLiteral(" JOIN ONHIRE_CNTR OC ON OC.CRUN_ID = R.CRUN_ID JOIN ONHIRE O ON O.ONHIRE_ID = OC.ONHIRE_ID");
        f.condicao = QStringLiteral("O.ONHIRE_DOC = ?");
        f.valores = {chave};
        break;
    case TipoTracking::OffHire:
        f.juncao = QStringLiteral(" JOIN OFFHIRE_CNTR FC ON FC.CRUN_ID = R.CRUN_ID JOIN OFFHIRE F ON F.OFFHIRE_ID = FC.OFFHIRE_ID");
        f.condicao = QStringLiteral("F.OFFHIRE_DOC = ?");
        f.valores = {chave};
        break;
    case TipoTracking::Estimativa:
        f.juncao = QStringLiteral(" JOIN ESTIMATIVAS E ON E.CRUN_ID = R.CRUN_ID");
        condicaoContem(c, f, QStringLiteral("UPPER(E.ESMT_CODIGO)"), chave);
        f.condicao = QStringLiteral("E.ESMT_ULT_REV = 1 AND ") + f.condicao;
        if (const QString busca = buscaNaColuna(c, QStringLiteral("ESTIMATIVAS_ESMT_CODIGO_TRGM"), {}, chave); !busca.isEmpty()) {
            f.condicao += QStringLiteral(" AND E.ESMT_ID IN (SELECT rowid FROM ESTIMATIVAS_ESMT_CODIGO_TRGM WHERE ESTIMATIVAS_ESMT_CODIGO_TRGM MATCH ?)");
            f.valores << busca;
        }
        break;
    }
    return f;
}

// The list's columns over `origem` (the visits as R), joined to the visit's unit, type, line and
// activities: only the visits that have all three.
QString selecaoDaLista(const QString& origem)
{
    return QStringLiteral("SELECT A.ARM_CODE, R.CRUN_ID, R.CRUN_NUMERO, R.CRUN_COMPLETED, T.TYPE_CODE, R.ACTVY_ID_IN, "
                          "R.ACTVY_ID_OUT, R.DATA_IN, R.DATA_OUT, AI.ACTVY_NOME AS NOME_IN, AO.ACTVY_NOME AS NOME_OUT FROM ")
           + origem
           + QStringLiteral(" JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                            "LEFT JOIN ATIVIDADES AI ON AI.ACTVY_ID = R.ACTVY_ID_IN "
                            "LEFT JOIN ATIVIDADES AO ON AO.ACTVY_ID = R.ACTVY_ID_OUT");
}

// The same columns for every visit of `origem`, each code read by its key (one row at most, every key
// is its table's primary key): a visit the list's joins would drop comes with no TYPE_CODE or no
// ARM_CODE, columns never empty where they are joined. Fewer joins to plan: PostgreSQL plans a
// "contains" search for each key, and the order of the list's six-way join took most of that time.
QString selecaoPorChaves(const QString& origem)
{
    return QStringLiteral("SELECT (SELECT A.ARM_CODE FROM ARMADOR A WHERE A.ARM_ID = R.ARM_ID) AS ARM_CODE, R.CRUN_ID, R.CRUN_NUMERO, "
                          "R.CRUN_COMPLETED, (SELECT T.TYPE_CODE FROM CONTAINER C JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                          "WHERE C.CNTR_ID = R.CNTR_ID) AS TYPE_CODE, R.ACTVY_ID_IN, R.ACTVY_ID_OUT, R.DATA_IN, R.DATA_OUT, "
                          "(SELECT AI.ACTVY_NOME FROM ATIVIDADES AI WHERE AI.ACTVY_ID = R.ACTVY_ID_IN) AS NOME_IN, "
                          "(SELECT AO.ACTVY_NOME FROM ATIVIDADES AO WHERE AO.ACTVY_ID = R.ACTVY_ID_OUT) AS NOME_OUT FROM ")
           + origem;
}

// The list's order. It ends with the visit's key (a visit has one last revision), so every row has
// one place and the blocks neither repeat nor skip a visit.
QString ordemDaLista(TipoTracking tipo)
{
    return tipo == TipoTracking::PlacaSaida ? QStringLiteral("R.DATA_OUT DESC, R.CRUN_ID DESC") : QStringLiteral("R.DATA_IN DESC, R.CRUN_ID DESC");
}

// The rows of the list's statement. `lidas`, when given, counts every row read, also those of a
// visit without its unit, type or line (selecaoPorChaves), which are left out.
QList<VisitaTracking> leVisitasDaLista(db::Leitor& l, qsizetype* lidas = nullptr)
{
    QList<VisitaTracking> r;
    while (l.proxima()) {
        if (lidas) {
            ++*lidas;
            if (l.nulo(QStringLiteral("TYPE_CODE")) || l.nulo(QStringLiteral("ARM_CODE")))
                continue;
        }
        VisitaTracking v;
        v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        v.armCode = apara(l, QStringLiteral("ARM_CODE"));
        v.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
        v.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
        v.completed = apara(l, QStringLiteral("CRUN_COMPLETED"));
        v.atividadeEntrada = int(l.inteiro(QStringLiteral("ACTVY_ID_IN")));
        v.atividadeSaida = int(l.inteiro(QStringLiteral("ACTVY_ID_OUT")));
        v.entrada = apara(l, QStringLiteral("NOME_IN"));
        v.saida = apara(l, QStringLiteral("NOME_OUT"));
        v.dataEntrada = l.dataHora(QStringLiteral("DATA_IN"));
        v.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
        r.append(v);
    }
    return r;
}

// How far into its list a block is chosen before its joins (see blocoDoTracking); a block further
// down is read by the list's own statement.
constexpr int kAlcanceDoBloco = 1000;

// The trigram table of the seals and the gate-in plate whose rowid follows the list's order (schema
// 0089): the gate-in day's value times kPassoDaOrdem plus the visit's key, kDiaIncerto for a gate-in
// that is no 'AAAA-MM-DD' text.
constexpr qint64 kPassoDaOrdem = qint64(1) << 33;
constexpr qint64 kDiaIncerto = 268435456;

// SQLite: a block of a kind listed by gate-in (the seals, the gate-in plate) with a key of one
// trigram, read through that table. It gives the matches from the newest gate-in day down; the block's
// visits lie within the days that hold the block's end, so only the matches of those days are read
// from CNTR_RUN, tested with the LIKE and put in the list's exact order. A day is taken whole (a cut
// inside it could leave out a visit of that day that comes first). The visits of an uncertain day,
// which the table gives first, are ordered with the rest wherever they belong, and the walk ends
// only when the visits of the days it is sure of reach the block's end. nullopt where the table
// cannot answer (another kind, a key of no trigram or of several, no table) or the block lies
// beyond kAlcanceDoBloco.
// PostgreSQL: a block of the gate-in plate's list with a key of a trigram or more, through schema
// 0090's table of each visit's plate trigrams, whose index gives a trigram's visits in the list's
// order with the whole plate beside them. Every visit holding the key holds each of its trigrams, so
// one trigram's visits filtered by the whole key are the list's matches in the list's order, chosen
// from the index alone; only the chosen visits are then read. The key's last trigram is walked: plates
// (like seals) share their beginnings and differ at their end. A visit the list leaves out (no unit,
// type or line) among those chosen takes more of them, up to twice the block's reach; beyond it,
// nullopt and the list's own statements.
std::optional<QList<VisitaTracking>> blocoPelosTrigramasDaPlaca(db::Connection& c, const QString& chave, int inicio, int quantos)
{
    const QList<uint> pontos = chave.toUcs4();
    if (pontos.size() < 3)
        return std::nullopt;
    const QString trigrama = QString::fromUcs4(reinterpret_cast<const char32_t*>(pontos.constData()) + pontos.size() - 3, 3);
    const QString sql = selecaoPorChaves(QStringLiteral("(SELECT T.CRUN_ID AS ID FROM CNTR_RUN_PLACA_IN_TRIGRAMAS T "
                                                        "WHERE T.TRIGRAMA = ? AND T.PLACA LIKE ? ESCAPE '\\' "
                                                        "ORDER BY T.DATA_IN DESC, T.CRUN_ID DESC LIMIT ?) K JOIN CNTR_RUN R ON R.CRUN_ID = K.ID"))
                        + QStringLiteral(" ORDER BY ") + ordemDaLista(TipoTracking::PlacaEntrada);
    const int ate = inicio + quantos;
    for (int alcance = ate; alcance <= 2 * kAlcanceDoBloco; alcance *= 2) {
        db::Leitor l = c.le(sql, {trigrama, padrao(chave, false), alcance});
        qsizetype lidas = 0;
        const QList<VisitaTracking> visitas = leVisitasDaLista(l, &lidas);
        if (visitas.size() >= ate || lidas < alcance)
            return visitas.mid(inicio, quantos);
    }
    return std::nullopt;
}

std::optional<QList<VisitaTracking>> blocoPelaOrdem(db::Connection& c, TipoTracking tipo, const QString& chave, int inicio, int quantos)
{
    if (c.engine() == db::Engine::PostgreSQL && tipo == TipoTracking::PlacaEntrada)
        return blocoPelosTrigramasDaPlaca(c, chave, inicio, quantos);
    if (c.engine() != db::Engine::SQLite || tipo == TipoTracking::PlacaSaida)
        return std::nullopt;
    const QString coluna = colunaDoLacre(tipo);
    if (coluna.isEmpty())
        return std::nullopt;
    // Only a key of one trigram (three characters: a plate's middle part) is walked: it matches
    // hundreds of visits, and the trigram's list is short to walk backwards. A longer key's trigrams
    // narrow its matches to about a block, and walking their lists backwards cost more (an export
    // seal) than reading those matches forwards.
    const QString busca = buscaNaColuna(c, QStringLiteral("CNTR_RUN_ENTRADA_TRGM"), coluna, chave);
    if (busca.isEmpty() || busca.contains(QLatin1String(" AND ")))
        return std::nullopt;
    const int ate = inicio + quantos;
    for (int alcance = ate + ate / 4 + 8; alcance <= 2 * kAlcanceDoBloco; alcance *= 2) {
        QList<qint64> chaves;
        db::Leitor a = c.le(QStringLiteral("SELECT rowid AS CHAVE FROM CNTR_RUN_ENTRADA_TRGM WHERE CNTR_RUN_ENTRADA_TRGM MATCH ? "
                                           "ORDER BY rowid DESC LIMIT ?"),
                            {busca, alcance + 1});
        while (a.proxima())
            chaves << a.inteiro(QStringLiteral("CHAVE"));
        const bool todas = chaves.size() <= alcance;
        if (!todas) {
            // The day of the first match left out may go on among those taken: it is left out whole.
            const qint64 corte = chaves[alcance] / kPassoDaOrdem;
            chaves.resize(alcance);
            while (!chaves.isEmpty() && chaves.last() / kPassoDaOrdem == corte)
                chaves.removeLast();
            if (chaves.isEmpty())
                continue;
        }
        QSet<qint64> incertas;
        QVariantList valores;
        for (const qint64 k : chaves) {
            valores << k % kPassoDaOrdem;
            if (k / kPassoDaOrdem == kDiaIncerto)
                incertas.insert(k % kPassoDaOrdem);
        }
        QString lista = QStringLiteral("?,").repeated(chaves.size());
        lista.chop(1);
        valores << padrao(chave, false);
        // The column is a fixed name of this list, never text from the user.
        db::Leitor l = c.le(selecaoPorChaves(QStringLiteral("CNTR_RUN R")) + QStringLiteral(" WHERE R.CRUN_ID IN (%1) AND UPPER(TRIM(R.%2)) LIKE ? ESCAPE '\\' ORDER BY ")
                                                                                    .arg(lista, coluna)
                                + ordemDaLista(tipo),
                            valores);
        qsizetype lidas = 0;
        const QList<VisitaTracking> visitas = leVisitasDaLista(l, &lidas);
        const auto certas = std::count_if(visitas.cbegin(), visitas.cend(), [&](const VisitaTracking& v) { return !incertas.contains(v.crunId); });
        if (todas || certas >= ate)
            return visitas.mid(inicio, quantos);
    }
    return std::nullopt;
}

}  // namespace

bool existeNoTracking(db::Connection& c, TipoTracking tipo, const QString& chave)
{
    if (tipo == TipoTracking::Container)
        return c.le(QStringLiteral("SELECT 1 FROM CONTAINER WHERE CNTR_NUMERO = ? LIMIT 1"), {chave}).proxima();
    // Three seals are found only from their beginning; their lists then take any seal containing the key.
    // The beginning is a range of the column's index on the same expression (every text beginning with
    // the key lies between the key and the key with its last character moved one on); the LIKE still
    // decides each row.
    if (tipo == TipoTracking::LacrePorta || tipo == TipoTracking::LacreExportacao || tipo == TipoTracking::LacreMaquinario) {
        const QString expressao = QStringLiteral("UPPER(TRIM(R.%1))").arg(colunaDoLacre(tipo))
                                  + (c.engine() == db::Engine::PostgreSQL ? QStringLiteral(" COLLATE \"C\"") : QString());
        QString condicao = QStringLiteral("UPPER(TRIM(R.%1)) LIKE ? ESCAPE '\\'").arg(colunaDoLacre(tipo));
        QVariantList valores{padrao(chave, true)};
        if (!chave.isEmpty()) {
            // SQLite's LIKE ignores the case of ASCII letters only; its UPPER() folds those only.
            QString inicio = chave;
            if (c.engine() == db::Engine::SQLite)
                for (QChar& ch : inicio)
                    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                        ch = QChar(ch.unicode() - 32);
            condicao += QStringLiteral(" AND %1 >= ?").arg(expressao);
            valores << inicio;
            QList<uint> fim = inicio.toUcs4();
            uint& ultimo = fim.last();
            if (ultimo < 0x10FFFF) {
                ultimo = ultimo == 0xD7FF ? 0xE000 : ultimo + 1;
                condicao += QStringLiteral(" AND %1 < ?").arg(expressao);
                valores << QString::fromUcs4(reinterpret_cast<const char32_t*>(fim.constData()), fim.size());
            }
        }
        return c.le(QStringLiteral("SELECT 1 FROM CNTR_RUN R WHERE ") + condicao + QStringLiteral(" LIMIT 1"), valores).proxima();
    }
    const Filtro f = filtroDaLista(c, tipo, chave);
    if (!f.valido)
        return false;
    const QString achadas = QStringLiteral("SELECT 1 AS X FROM CNTR_RUN R") + f.juncao + QStringLiteral(" WHERE ") + f.condicao;
    if (c.engine() == db::Engine::PostgreSQL && contem(tipo) && chave.size() >= 3) {
        // A "contains" key of a trigram or more: the matches as the trigram index gives them, then the
        // first. Asked for one row at once, the planner would walk another index hoping to meet a
        // match early, which for a rare key means the whole table.
        return c.lePorValor(QStringLiteral("WITH ACHADAS AS MATERIALIZED (") + achadas + QStringLiteral(") SELECT 1 FROM ACHADAS LIMIT 1"),
                            f.valores)
            .proxima();
    }
    const QString sql = achadas + QStringLiteral(" LIMIT 1");
    return (contem(tipo) ? c.lePorValor(sql, f.valores) : c.le(sql, f.valores)).proxima();
}

QList<VisitaTracking> visitasDoTracking(db::Connection& c, TipoTracking tipo, const QString& chave)
{
    return blocoDoTracking(c, tipo, chave, 0, 0);
}

QList<VisitaTracking> blocoDoTracking(db::Connection& c, TipoTracking tipo, const QString& chave, int inicio, int quantos)
{
    Filtro f = filtroDaLista(c, tipo, chave);
    if (!f.valido)
        return {};
    inicio = std::max(inicio, 0);
    const QString ordem = ordemDaLista(tipo);
    // A "contains" list is planned for its key: a short one reads the table, a longer one the index.
    const auto le = [&](const QString& sql, const QVariantList& valores) { return contem(tipo) ? c.lePorValor(sql, valores) : c.le(sql, valores); };
    if (quantos > 0 && inicio + qint64(quantos) <= kAlcanceDoBloco)
        if (auto bloco = blocoPelaOrdem(c, tipo, chave, inicio, quantos))
            return *bloco;
    if (contem(tipo) && quantos > 0 && inicio + qint64(quantos) <= kAlcanceDoBloco) {
        // A plate's middle part or a short seal matches hundreds of visits: the block's visits are
        // chosen among the matches as CNTR_RUN (and the kind's own join) alone gives them, and only
        // those are read with their unit's type, line and activities, instead of every match joined
        // and then sorted. A visit without its unit, type or line has a place among the matches and
        // none in the list: when one is among those chosen while more matches were left, the block
        // may lie further on, and the list's own statement below reads it. The kinds found by an
        // index keep the one statement: for a unit's few visits or one interchange number this one
        // took longer on SQLite than the joins it saves.
        const int ate = inicio + quantos;
        const QString escolhidas = QStringLiteral("(SELECT R.CRUN_ID AS ID FROM CNTR_RUN R") + f.juncao + QStringLiteral(" WHERE ") + f.condicao
                                   + QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(" LIMIT ?) K JOIN CNTR_RUN R ON R.CRUN_ID = K.ID");
        QVariantList valores = f.valores;
        valores << ate;
        db::Leitor l = le(selecaoPorChaves(escolhidas) + QStringLiteral(" ORDER BY ") + ordem, valores);
        qsizetype lidas = 0;
        const QList<VisitaTracking> visitas = leVisitasDaLista(l, &lidas);
        if (visitas.size() == lidas || lidas < ate)
            return visitas.mid(inicio, quantos);
    }
    QString sql = selecaoDaLista(QStringLiteral("CNTR_RUN R") + f.juncao) + QStringLiteral(" WHERE ") + f.condicao + QStringLiteral(" ORDER BY ") + ordem;
    if (quantos > 0) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        f.valores << quantos << inicio;
    }
    db::Leitor l = le(sql, f.valores);
    return leVisitasDaLista(l);
}

ConsultaTracking consultaTracking(db::Connection& c, TipoTracking tipo, const QString& chave)
{
    ConsultaTracking r;
    const bool propria = tipo == TipoTracking::Container || tipo == TipoTracking::LacrePorta || tipo == TipoTracking::LacreExportacao
                         || tipo == TipoTracking::LacreMaquinario;
    if (propria) {
        r.existe = existeNoTracking(c, tipo, chave);
        if (r.existe)
            r.primeiroBloco = blocoDoTracking(c, tipo, chave, 0, kVisitasTrackingPorBloco);
        return r;
    }
    // The list joins the visit's unit, type and line: a visit lacking one is found but not listed.
    r.primeiroBloco = blocoDoTracking(c, tipo, chave, 0, kVisitasTrackingPorBloco);
    r.existe = !r.primeiroBloco.isEmpty() || existeNoTracking(c, tipo, chave);
    return r;
}

std::optional<VisitaSaidaTrack> leVisitaSaidaTrack(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT R.CRUN_ID, R.CRUN_NUMERO, T.TYPE_CODE, T.TYPE_DESC, T.TYPE_TIPO, C.CNTR_TARA, R.CRUN_HANDLING_OUT, "
                            "B.BKG_NUMERO, A.ARM_NOME, AO.ARM_NOME AS RECEPTOR, O.ONHIRE_DOC, R.ONHIRE_BOOKING, R.CRUN_DOC_OUT, "
                            "N.NAV_NOME, R.VIAGEM_OUT, R.CRUN_PROBE, PD.PORT_NOME AS PORTO_DESCARGA, PF.PORT_NOME AS PORTO_FINAL, "
                            "R.CRUN_PAYLOAD, R.CRUN_INTER_OUT, CL.CLIENTE_NOME, R.LACRE_LONA, R.TRANSP_ID_OUT, TR.TRANSP_NOME, "
                            "R.MOTOR_OUT, R.PLACA_OUT, R.LACRE_MAQUINA, TE.TERM_NOME, R.LACRE_PORTA, R.LACRE_EXPORT, G.CARG_NOME, "
                            "R.UMIDIDADE, R.TEMPERATURA, R.VENTILACAO, R.LACRE_VENT, AG.AG_NUMERO, R.SOLIC_SERV_OUT, "
                            "R.CRUN_NUMERO_TRANSF, R.OBS_OUT, R.DATA_OUT, R.CRUN_ID_GENSET "
                            "FROM CNTR_RUN R "
                            "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                            "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                            "JOIN CARGAS G ON G.CARG_ID = R.CARG_ID "
                            "LEFT JOIN ARMADOR AO ON AO.ARM_ID = R.ARM_ID_OUT "
                            "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
                            "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = R.AG_ID_OUT "
                            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT "
                            "LEFT JOIN PORTOS PF ON PF.PORT_ID = R.PORT_ID_DEST_OUT "
                            "LEFT JOIN PORTOS PD ON PD.PORT_ID = R.PORT_ID_DESC_OUT "
                            "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT "
                            "LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
                            "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_OUT "
                            "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = R.ONHIRE_ID "
                            "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    VisitaSaidaTrack v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    const auto t = [&](const char* coluna) { return apara(l, QString::fromLatin1(coluna)); };
    v.numero = t("CRUN_NUMERO");
    v.tipoCodigo = t("TYPE_CODE");
    v.tipoDescricao = t("TYPE_DESC");
    v.tipoTipo = t("TYPE_TIPO");
    v.tara = numeroDaEstacao(l, QStringLiteral("CNTR_TARA"));
    v.handling = t("CRUN_HANDLING_OUT");
    v.bookingNumero = t("BKG_NUMERO");
    v.armador = t("ARM_NOME");
    v.receptor = t("RECEPTOR");
    v.onhireDoc = t("ONHIRE_DOC");
    v.onhireBooking = t("ONHIRE_BOOKING");
    v.docOut = l.texto(QStringLiteral("CRUN_DOC_OUT"));
    v.navio = t("NAV_NOME");
    v.viagem = t("VIAGEM_OUT");
    v.probe = t("CRUN_PROBE");
    v.portoDescarga = t("PORTO_DESCARGA");
    v.portoFinal = t("PORTO_FINAL");
    v.payload = t("CRUN_PAYLOAD");
    v.intercambio = t("CRUN_INTER_OUT");
    v.cliente = t("CLIENTE_NOME");
    v.lacreLona = t("LACRE_LONA");
    v.temTransportadora = !l.nulo(QStringLiteral("TRANSP_ID_OUT"));
    v.transportadora = t("TRANSP_NOME");
    v.motorista = t("MOTOR_OUT");
    v.placa = t("PLACA_OUT");
    v.lacreMaquina = t("LACRE_MAQUINA");
    v.terminal = t("TERM_NOME");
    v.lacrePorta = t("LACRE_PORTA");
    v.lacreExport = t("LACRE_EXPORT");
    v.carga = t("CARG_NOME");
    v.umidade = t("UMIDIDADE");
    v.temperatura = t("TEMPERATURA");
    v.ventilacao = t("VENTILACAO");
    v.lacreVent = t("LACRE_VENT");
    v.agendamento = t("AG_NUMERO");
    v.solicServico = l.texto(QStringLiteral("SOLIC_SERV_OUT"));
    v.numeroTransf = t("CRUN_NUMERO_TRANSF");
    v.obs = t("OBS_OUT");
    v.saida = l.dataHora(QStringLiteral("DATA_OUT"));
    v.crunIdGenset = l.inteiro(QStringLiteral("CRUN_ID_GENSET"));
    return v;
}

std::optional<AcopladoTrack> acopladoDaSaida(db::Connection& c, qint64 crunIdGenset)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_OLEO, R.CRUN_HORIMETRO, R.CRUN_NUMERO, T.TYPE_CODE FROM CNTR_RUN R "
                                       "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunIdGenset});
    if (!l.proxima())
        return std::nullopt;
    return AcopladoTrack{apara(l, QStringLiteral("CRUN_NUMERO")), apara(l, QStringLiteral("TYPE_CODE")), l.numero(QStringLiteral("CRUN_OLEO")),
                         l.numero(QStringLiteral("CRUN_HORIMETRO"))};
}

QString arquivoGateOutEdi(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ARQUIVO FROM GATE_OUT_EDI WHERE CRUN_ID = ? ORDER BY ID LIMIT 1"), {crunId});
    return l.proxima() ? apara(l, QStringLiteral("ARQUIVO")) : QString();
}

QSet<qint64> checklistDaVisita(db::Connection& c, qint64 crunId)
{
    QSet<qint64> r;
    db::Leitor l = c.le(QStringLiteral("SELECT VISUAL_CHECK FROM VISUAL_CHECK_CRUN WHERE CRUN_ID = ?"), {crunId});
    while (l.proxima())
        r.insert(l.inteiro(QStringLiteral("VISUAL_CHECK")));
    return r;
}

std::optional<EntradaTrack> leEntradaTrack(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_COMPLETED, R.CRUN_DOC_IN, R.CRUN_GRADE, R.CRUN_DTDESAT, R.CRUN_OFIC_TER_REP, "
                                       "GR.GRA_CODE, CT.CTT_CONTRATO, O.OFFHIRE_DPP FROM CNTR_RUN R "
                                       "LEFT JOIN GRADE GR ON GR.GRA_ID = R.GRA_ID "
                                       "LEFT JOIN CONTRATO CT ON CT.CTT_ID = R.CTT_ID_IN "
                                       "LEFT JOIN OFFHIRE O ON O.OFFHIRE_ID = R.OFFHIRE_ID WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    EntradaTrack e;
    e.completed = apara(l, QStringLiteral("CRUN_COMPLETED"));
    e.documento = apara(l, QStringLiteral("CRUN_DOC_IN"));
    e.grade = l.nulo(QStringLiteral("GRA_CODE")) ? apara(l, QStringLiteral("CRUN_GRADE")) : apara(l, QStringLiteral("GRA_CODE"));
    e.contrato = apara(l, QStringLiteral("CTT_CONTRATO"));
    e.offhireComSeguro = apara(l, QStringLiteral("OFFHIRE_DPP")) == QLatin1String("T");
    e.desativacao = l.dataHora(QStringLiteral("CRUN_DTDESAT"));
    e.terminoReparo = l.dataHora(QStringLiteral("CRUN_OFIC_TER_REP"));
    return e;
}

std::optional<RevisaoTrack> revisaoDoTracking(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT ESMT_ID, ESMT_REVISAO, ESMT_ADICIONAL FROM ESTIMATIVAS WHERE CRUN_ID = ? "
                                       "ORDER BY ESMT_REVISAO DESC LIMIT 1"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return RevisaoTrack{l.inteiro(QStringLiteral("ESMT_ID")), int(l.inteiro(QStringLiteral("ESMT_REVISAO"))),
                        apara(l, QStringLiteral("ESMT_ADICIONAL")) == QLatin1String("T")};
}

QList<DocumentoTrack> documentosDoTracking(db::Connection& c, qint64 precadId, qint64 crunId)
{
    // UNION: a document reached through both the pre-registration and the visit is listed once.
    const QString visita = QStringLiteral("SELECT PDF_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO FROM PDF WHERE CRUN_ID = ?");
    db::Leitor l = precadId > 0 ? c.le(QStringLiteral("SELECT PDF_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO FROM PDF WHERE PRECAD_ID = ? UNION ") + visita
                                           + QStringLiteral(" ORDER BY 1"),
                                       {precadId, crunId})
                                : c.le(visita + QStringLiteral(" ORDER BY 1"), {crunId});
    QList<DocumentoTrack> r;
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("PDF_ID")), apara(l, QStringLiteral("PDF_NOME_ARQUIVO")), apara(l, QStringLiteral("PDF_CAMINHO"))});
    return r;
}

}  // namespace qv::dados
