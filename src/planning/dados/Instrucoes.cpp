/*
 * Reads and writes the instructions put on container units, over a connection whose transaction
 * belongs to the caller. The screens look up types, units and visits here, then save through
 * gravaInstrucao for one unit or gravaInstrucaoMultipla for a list. Both saves work in the same
 * order: the unit's register row first, because the instruction needs its id, then the search for
 * an open instruction, then the UPDATE or INSERT. They differ when an open instruction already
 * exists: the single save refuses it, the multiple one adds its text to it. The block reads of the
 * multiple save must pick the same rows as the one-unit queries.
 */
#include "planning/dados/Instrucoes.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Containers.h"
#include "common/dados/Logs.h"

#include <QHash>
#include <QSet>

namespace qv::dados {

namespace {

// Codes and names as the screens show them (CHAR columns come padded).
QString apara(const QString& t)
{
    return aparaEspacos(t);
}

// "begins with", whatever the letter case: the prefix's own wildcards are taken literally.
QString padraoDoPrefixo(const QString& prefixo)
{
    // The stored name is compared through UPPER(), so the prefix goes to upper case too.
    QString p = prefixo.toUpper();
    // The backslash is doubled before the other two replacements, or the escapes they add would be
    // doubled as well. For example, a_1% becomes A\_1\%% : the underscore and the first percent
    // sign are literal, and the last one matches the rest of the name.
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    p.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    p.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return p + QLatin1Char('%');
}

// Drains a reader of type rows into a list, keeping the query's order. The column names are
// parameters because container types and instruction types name theirs differently.
QList<TipoDaLista> tipos(db::Leitor l, const QString& id, const QString& codigo, const QString& nome)
{
    QList<TipoDaLista> r;
    while (l.proxima()) {
        // A type without a name is left out of the lists, though a lookup by its code can still
        // find it.
        if (l.nulo(nome))
            continue;
        r.append({l.inteiro(id), apara(l.texto(codigo)), apara(l.texto(nome))});
    }
    return r;
}

// Starts with AND, so it can only follow a WHERE that already has a condition.
const QString kEmUso = QStringLiteral(" AND TYPE_INS_ATIVO IS NULL AND TYPE_COMPLETED IS NULL");

// A null that still carries a numeric type, bound for CRUN_ID when the unit has no open visit.
QVariant nuloNumero()
{
    return QVariant(QMetaType::fromType<double>());
}

// Units a block of the multiple-instruction run holds (each statement of a block binds at most about
// 1,200 values).
constexpr qsizetype kUnidadesPorBloco = 200;

// The placeholders of an IN list: 3 gives "?, ?, ?". Zero gives an empty text and so an invalid IN
// (), which the block loop avoids because its blocks hold at least one unit.
QString marcasDe(qsizetype n)
{
    QStringList m;
    m.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

}  // namespace

// Tries two queries in turn and returns the first row found; the second one runs only when the
// first finds nothing. When several types share the code, the lowest TYPE_ID wins.
std::optional<TipoDaLista> tipoContainerPorCodigo(db::Connection& c, const QString& codigo)
{
    const QString cod = semApostrofos(codigo).trimmed();
    // A blank code matches nothing and costs no query.
    if (cod.isEmpty())
        return std::nullopt;
    for (const char* sql : {"SELECT TYPE_ID, TYPE_CODE, TYPE_NOME FROM CNTR_TYPE WHERE TYPE_CODE = ? ORDER BY TYPE_ID LIMIT 1",
                            "SELECT TYPE_ID, TYPE_CODE, TYPE_NOME FROM CNTR_TYPE WHERE UPPER(TYPE_CODE) = ? ORDER BY TYPE_ID LIMIT 1"}) {
        // Both queries bind the upper-case code: 22g1 is first sought as 22G1 in the column as
        // stored, then against UPPER(TYPE_CODE), which also finds a type stored as 22g1.
        db::Leitor l = c.le(QString::fromLatin1(sql), {cod.toUpper()});
        if (l.proxima())
            return TipoDaLista{l.inteiro(QStringLiteral("TYPE_ID")), apara(l.texto(QStringLiteral("TYPE_CODE"))),
                               apara(l.texto(QStringLiteral("TYPE_NOME")))};
    }
    return std::nullopt;
}

QList<TipoDaLista> tiposContainerPorNome(db::Connection& c, const QString& prefixo)
{
    const QString p = semApostrofos(prefixo);
    // An empty prefix takes a query without LIKE, so there is nothing to bind.
    if (p.isEmpty())
        return tipos(c.le(QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_NOME FROM CNTR_TYPE ORDER BY TYPE_NOME, TYPE_ID")),
                     QStringLiteral("TYPE_ID"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"));
    return tipos(c.le(QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_NOME FROM CNTR_TYPE WHERE UPPER(TYPE_NOME) LIKE ? ESCAPE '\\' "
                                     "ORDER BY TYPE_NOME, TYPE_ID"),
                      {padraoDoPrefixo(p)}),
                 QStringLiteral("TYPE_ID"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"));
}

// Works like tipoContainerPorCodigo: the column as stored first, then its upper-case form, with
// the lowest id winning. Only fixed SQL pieces are put in through arg(); the code itself is bound.
std::optional<TipoDaLista> tipoInstrucaoPorCodigo(db::Connection& c, const QString& codigo, bool soEmUso)
{
    const QString cod = semApostrofos(codigo).trimmed();
    if (cod.isEmpty())
        return std::nullopt;
    const QString filtro = soEmUso ? QStringLiteral(" AND TYPE_COMPLETED IS NULL") : QString();
    for (const char* campo : {"TYPE_INS_CODE", "UPPER(TYPE_INS_CODE)"}) {
        db::Leitor l = c.le(QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME FROM TYPE_INSTRUCAO WHERE %1 = ?%2 "
                                           "ORDER BY TYPE_INS_ID LIMIT 1")
                                .arg(QLatin1String(campo), filtro),
                            {cod.toUpper()});
        if (l.proxima())
            return TipoDaLista{l.inteiro(QStringLiteral("TYPE_INS_ID")), apara(l.texto(QStringLiteral("TYPE_INS_CODE"))),
                               apara(l.texto(QStringLiteral("TYPE_INS_NOME")))};
    }
    return std::nullopt;
}

QList<TipoDaLista> tiposInstrucaoPorNome(db::Connection& c, const QString& prefixo, bool soEmUso)
{
    const QString p = semApostrofos(prefixo);
    // The always-true condition lets each optional filter below be added with a leading AND, in
    // whatever combination.
    QString sql = QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME FROM TYPE_INSTRUCAO WHERE 1 = 1");
    QVariantList params;
    if (soEmUso)
        sql += kEmUso;
    if (!p.isEmpty()) {
        // The placeholder and its value are added together, so the number of parameters matches
        // the text with or without a prefix.
        sql += QStringLiteral(" AND UPPER(TYPE_INS_NOME) LIKE ? ESCAPE '\\'");
        params << padraoDoPrefixo(p);
    }
    sql += QStringLiteral(" ORDER BY TYPE_INS_NOME, TYPE_INS_ID");
    return tipos(c.le(sql, params), QStringLiteral("TYPE_INS_ID"), QStringLiteral("TYPE_INS_CODE"), QStringLiteral("TYPE_INS_NOME"));
}

// The number is compared as given, so the caller passes it already normalised. The left join keeps
// a unit that has no type.
std::optional<UnidadeDaInstrucao> unidadeRegistrada(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_TARA, T.TYPE_CODE FROM CONTAINER C "
                                       "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE C.CNTR_NUMERO = ?"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return UnidadeDaInstrucao{l.inteiro(QStringLiteral("CNTR_ID")), apara(l.texto(QStringLiteral("TYPE_CODE"))),
                             l.valor(QStringLiteral("CNTR_TARA"))};
}

// Null is tested apart because in SQL a null INST_COMPLETED is not equal to 'F'. `exceto` lets an
// instruction being edited pass over itself; a new one passes 0. If there are several, the lowest
// INST_ID is returned.
std::optional<qint64> instrucaoAbertaDoContainer(db::Connection& c, qint64 cntrId, qint64 exceto)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT INST_ID FROM INSTRUCAO WHERE CNTR_ID = ? AND INST_ID <> ? "
                                               "AND (INST_COMPLETED IS NULL OR INST_COMPLETED = 'F') ORDER BY INST_ID LIMIT 1"),
                                {cntrId, exceto});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// The newest open visit wins (highest CRUN_ID). Unlike an instruction, a visit with a null
// CRUN_COMPLETED does not count as open here.
std::optional<qint64> visitaAbertaDoNumero(db::Connection& c, const QString& numero)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' "
                                               "ORDER BY CRUN_ID DESC LIMIT 1"),
                                {numero});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// The instruction type comes by a left join so that an instruction without one can still be opened
// and given a type.
std::optional<InstrucaoEditada> instrucaoParaEdicao(db::Connection& c, qint64 id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT I.INST_ID, I.INST_ATIVO, C.CNTR_NUMERO, C.CNTR_TARA, I.INST_DATA, I.INST_TEXTO, "
                                       "T.TYPE_CODE, TI.TYPE_INS_CODE FROM INSTRUCAO I "
                                       "JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "LEFT JOIN TYPE_INSTRUCAO TI ON TI.TYPE_INS_ID = I.TYPE_INS_ID "
                                       "WHERE I.INST_ID = ?"),
                        {id});
    if (!l.proxima())
        return std::nullopt;
    InstrucaoEditada e;
    e.id = l.inteiro(QStringLiteral("INST_ID"));
    e.numero = l.texto(QStringLiteral("CNTR_NUMERO")).trimmed();
    // Kept as a variant, so that a unit without a tare is told apart from one with tare 0.
    e.tara = l.valor(QStringLiteral("CNTR_TARA"));
    // The day alone, while dataGuardada below keeps what a save must put back: a stored 14:30
    // survives there and is lost here.
    e.data = l.data(QStringLiteral("INST_DATA"));
    // Kept as a day when it has no time, as the screen writes it; a moment with a time whole.
    if (l.nulo(QStringLiteral("INST_DATA")))
        e.dataGuardada = QVariant(QMetaType::fromType<QDate>());
    else if (const QDateTime m = l.dataHora(QStringLiteral("INST_DATA")); m.time() == QTime(0, 0))
        e.dataGuardada = m.date();
    else
        e.dataGuardada = m;
    e.texto = l.texto(QStringLiteral("INST_TEXTO"));
    e.codigoTipoContainer = apara(l.texto(QStringLiteral("TYPE_CODE")));
    e.codigoTipoInstrucao = apara(l.texto(QStringLiteral("TYPE_INS_CODE")));
    // Only 'T' means active; null or another letter reads as inactive.
    e.ativa = apara(l.texto(QStringLiteral("INST_ATIVO"))) == QLatin1String("T");
    return e;
}

// Stricter than instrucaoParaEdicao: an instruction without a type can be edited but gives nullopt
// here, because its type is inner joined.
std::optional<InstrucaoMostrada> instrucaoParaMostrar(db::Connection& c, qint64 id)
{
    db::Leitor l = c.le(QStringLiteral("SELECT I.INST_ID, C.CNTR_NUMERO, C.CNTR_TARA, I.INST_DATA, I.INST_TEXTO, T.TYPE_NOME, "
                                       "TI.TYPE_INS_NOME FROM INSTRUCAO I "
                                       "JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "JOIN TYPE_INSTRUCAO TI ON TI.TYPE_INS_ID = I.TYPE_INS_ID "
                                       "WHERE I.INST_ID = ?"),
                        {id});
    if (!l.proxima())
        return std::nullopt;
    InstrucaoMostrada m;
    m.id = l.inteiro(QStringLiteral("INST_ID"));
    m.numero = l.texto(QStringLiteral("CNTR_NUMERO"));
    m.tara = l.valor(QStringLiteral("CNTR_TARA"));
    m.data = l.data(QStringLiteral("INST_DATA"));
    m.texto = l.texto(QStringLiteral("INST_TEXTO"));
    m.nomeTipoContainer = l.texto(QStringLiteral("TYPE_NOME"));
    m.nomeTipoInstrucao = l.texto(QStringLiteral("TYPE_INS_NOME"));
    return m;
}

// Both the single save and the booking's save pass their text through here, so the two tables hold
// the same form. For example, "  não abrir " is stored as "NAO ABRIR".
QString textoDeInstrucao(const QString& texto)
{
    return TiraAcentos(semApostrofos(aparaEspacos(texto).toUpper()));
}

// Registers the unit, refuses a second open instruction, finds the visit, then updates or inserts.
// The refusal is thrown after the unit has been written, so the caller must roll back for the
// register to stay as it was.
InstrucaoGravada gravaInstrucao(db::Connection& c, const InstrucaoAGravar& i)
{
    InstrucaoGravada g;
    // Comes first because the open-instruction test and both statements below need the unit's id,
    // which a unit not yet registered gets only here.
    const UnidadeGravada u = registraContainerDesconhecido(
        c, {.numero = i.numero, .tipoId = i.tipoContainerId, .tara = i.tara, .especiePeloTipo = true});
    g.cntrId = u.id;
    g.containerIncluido = u.incluida;
    // One open instruction per unit: another workstation may have put one on it since the number was
    // typed (the schema refuses it as well; this tells it in the screen's words).
    if (instrucaoAbertaDoContainer(c, u.id, i.id))
        throw Recusa(kInstrucaoJaCadastrada);

    const std::optional<qint64> visita = visitaAbertaDoNumero(c, i.numero);
    const QVariant crun = visita ? QVariant(*visita) : nuloNumero();
    const QString texto = textoDeInstrucao(i.texto);
    // Shared by the UPDATE and the INSERT, with the text before it and, in the UPDATE, the id
    // after it. The order is CNTR_ID, INST_DATA, TYPE_INS_ID, INST_ATIVO, CRUN_ID; changing it
    // means changing both statements.
    const QVariantList valores{u.id, i.data, i.tipoInstrucaoId, i.ativa ? QStringLiteral("T") : QStringLiteral("F"), crun};
    if (i.id != 0) {
        // COALESCE keeps the stored visit when the unit has no open one: with 55 stored, an open
        // visit 70 replaces it and a null leaves 55. Setting INST_COMPLETED to 'F' also reopens an
        // instruction that was completed.
        const QVariant alterada =
            c.scalar(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ?, CNTR_ID = ?, INST_DATA = ?, TYPE_INS_ID = ?, INST_ATIVO = ?, "
                                    "INST_COMPLETED = 'F', CRUN_ID = COALESCE(?, CRUN_ID) WHERE INST_ID = ? RETURNING INST_ID"),
                     QVariantList{texto} + valores + QVariantList{i.id});
        // RETURNING gives a value only when a row matched; otherwise control falls through to the
        // INSERT.
        if (alterada.isValid()) {
            g.id = i.id;
            return g;
        }
    }
    // A new instruction, or one deleted meanwhile on another workstation: written again.
    g.id = c.scalar(QStringLiteral("INSERT INTO INSTRUCAO (INST_TEXTO, CNTR_ID, INST_DATA, TYPE_INS_ID, INST_ATIVO, CRUN_ID, "
                                   "INST_COMPLETED) VALUES (?, ?, ?, ?, ?, ?, 'F') RETURNING INST_ID"),
                    QVariantList{texto} + valores)
               .toLongLong();
    // Also set when an edited instruction had vanished: g.id then differs from i.id, and the
    // caller must go on with g.id.
    g.incluida = true;
    return g;
}

// The returned id proves that a row was deleted, so no separate existence test is needed.
bool excluiInstrucao(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("DELETE FROM INSTRUCAO WHERE INST_ID = ? RETURNING INST_ID"), {id}).isValid();
}

// Each block goes through the same stages: read what is known of its units, register them, read
// their open instructions, update those, insert the new ones together, write the logs, report
// progress. The lists of a block run in parallel, so position i means the same unit in all of
// them.
ResumoMultipla gravaInstrucaoMultipla(db::Connection& c, const InstrucaoMultipla& instrucao, const QList<UnidadeDaLista>& unidades,
                                      const std::function<void(qint64, qint64)>& andamento)
{
    // A number listed twice is one unit: its instruction is written once.
    QList<const UnidadeDaLista*> lista;
    // Holds pointers into `unidades`, which must therefore stay unchanged until the run ends,
    // `andamento` included.
    lista.reserve(unidades.size());
    {
        QSet<QString> vistos;
        vistos.reserve(unidades.size());
        // Order is kept and the first entry wins: for A, B, A the second A is dropped, with its
        // type and tare.
        for (const UnidadeDaLista& u : unidades)
            if (!vistos.contains(u.numero)) {
                vistos.insert(u.numero);
                lista.append(&u);
            }
    }

    const QString rotina = QStringLiteral("Mult.Instrucao - Talvik");
    const QString inclusao = QStringLiteral("Inclusao");
    const QString alteracao = QStringLiteral("Alteracao");
    const QString t = semApostrofos(aparaEspacos(instrucao.texto).toUpper());
    // The form for a new instruction or an open one with no text; `acrescimo` is the form that
    // follows existing text, with its own line break in front.
    const QString novoTexto = TiraAcentos(t);
    const QString acrescimo = QStringLiteral("\r\n") + t;
    const QString ativa = instrucao.ativa ? QStringLiteral("T") : QStringLiteral("F");

    // The list's few type codes, looked up once.
    QHash<QString, QVariant> tipos;
    ResumoMultipla r;
    // Counts distinct numbers, so the last progress call has done equal to total even when the
    // list had repeats.
    const qint64 total = lista.size();
    // The units go a block at a time: what a block needs to know (registered units, open visits, open
    // instructions) is read in one statement each, so that a long list does not cost a round trip per
    // unit and per question.
    for (qsizetype inicio = 0; inicio < lista.size(); inicio += kUnidadesPorBloco) {
        // mid() cuts the last block short: 450 units give blocks of 200, 200 and 50.
        const QList<const UnidadeDaLista*> bloco = lista.mid(inicio, kUnidadesPorBloco);
        QVariantList numeros;
        numeros.reserve(bloco.size());
        for (const UnidadeDaLista* u : bloco)
            numeros << u->numero;
        // Serves the three IN lists of the block, since the numbers and the unit ids both have one
        // entry per unit.
        const QString marcas = marcasDe(bloco.size());

        QHash<QString, qint64> registrados;
        {
            db::Leitor l = c.le(QStringLiteral("SELECT CNTR_ID, CNTR_NUMERO FROM CONTAINER WHERE CNTR_NUMERO IN (%1)").arg(marcas), numeros);
            while (l.proxima())
                registrados.insert(l.texto(QStringLiteral("CNTR_NUMERO")), l.inteiro(QStringLiteral("CNTR_ID")));
        }
        // The rows come in ascending CRUN_ID and insert() replaces an earlier entry, so the
        // highest id stays, the same visit visitaAbertaDoNumero picks.
        QHash<QString, qint64> visitas;
        {
            db::Leitor l = c.le(QStringLiteral("SELECT CRUN_ID, CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_NUMERO IN (%1) AND CRUN_COMPLETED = 'F' "
                                               "ORDER BY CRUN_ID")
                                    .arg(marcas),
                                numeros);
            while (l.proxima())
                visitas.insert(l.texto(QStringLiteral("CRUN_NUMERO")), l.inteiro(QStringLiteral("CRUN_ID")));
        }

        QList<qint64> cntrIds;
        cntrIds.reserve(bloco.size());
        QList<LinhaLog> logs;
        logs.reserve(bloco.size() * 2);
        for (const UnidadeDaLista* u : bloco) {
            auto tipo = tipos.constFind(u->codigoTipo);
            // An unknown code is cached too, as an invalid variant, so it is not looked up again
            // for each unit that has it.
            if (tipo == tipos.constEnd()) {
                const std::optional<TipoDaLista> achado = tipoContainerPorCodigo(c, u->codigoTipo);
                tipo = tipos.insert(u->codigoTipo, achado ? QVariant(achado->id) : QVariant());
            }
            // An id of 0 tells that the number was not among the registered ones read above.
            const UnidadeGravada cntr = registraContainerDesconhecido(c, {.numero = u->numero,
                                                                          .id = registrados.value(u->numero, 0),
                                                                          .tipoId = *tipo,
                                                                          .tara = u->tara,
                                                                          .taraSoSeVazia = true,
                                                                          .armadorId = instrucao.armadorId,
                                                                          .cargaZeroSeVazia = true});
            cntrIds << cntr.id;
            if (cntr.incluida)
                ++r.containersIncluidos;
            // Two rows per unit, the unit's first and the instruction's second, so unit i's
            // instruction row is at 2 * i + 1 (unit 3: rows 6 and 7). Its activity stays empty
            // until the second pass knows whether the instruction is new.
            logs.append({u->numero, rotina, cntr.incluida ? inclusao : alteracao, instrucao.usuario, QStringLiteral("Container")});
            logs.append({u->numero, rotina, QString(), instrucao.usuario, QStringLiteral("Instrucao")});
        }

        // Each unit's open instruction ('F', or null as older rows have it: the schema counts both).
        QHash<qint64, qint64> abertas;   // CNTR_ID -> INST_ID
        {
            // Read only now because units registered in the loop above had no id before it.
            QVariantList ids;
            for (const qint64 id : std::as_const(cntrIds))
                ids << id;
            // Descending order with insert() replacing leaves the lowest INST_ID for each unit,
            // the one instrucaoAbertaDoContainer would return.
            db::Leitor l = c.le(QStringLiteral("SELECT INST_ID, CNTR_ID FROM INSTRUCAO WHERE CNTR_ID IN (%1) "
                                               "AND (INST_COMPLETED IS NULL OR INST_COMPLETED = 'F') ORDER BY INST_ID DESC")
                                    .arg(marcas),
                                ids);
            while (l.proxima())
                abertas.insert(l.inteiro(QStringLiteral("CNTR_ID")), l.inteiro(QStringLiteral("INST_ID")));
        }
        QStringList novas;
        QVariantList valoresNovas;
        for (qsizetype i = 0; i < bloco.size(); ++i) {
            const UnidadeDaLista* u = bloco.at(i);
            const qint64 cntr = cntrIds.at(i);
            const QVariant visita = visitas.contains(u->numero) ? QVariant(visitas.value(u->numero)) : nuloNumero();
            const auto aberta = abertas.constFind(cntr);
            // Each open instruction gets its own UPDATE, while new ones are gathered for a single
            // INSERT. Adding PINTAR to a stored LAVAR gives LAVAR, a line break and PINTAR.
            if (aberta != abertas.constEnd()) {
                // The text goes on a new line of the open instruction's; an empty one takes it whole.
                c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = CASE WHEN INST_TEXTO IS NULL OR INST_TEXTO = '' THEN ? "
                                      "ELSE INST_TEXTO || ? END, TYPE_INS_ID = ?, INST_DATA = ?, INST_ATIVO = ?, INST_COMPLETED = 'F', "
                                      "CRUN_ID = COALESCE(?, CRUN_ID) WHERE INST_ID = ?"),
                       {novoTexto, acrescimo, instrucao.tipoInstrucaoId, instrucao.data, ativa, visita, *aberta});
                logs[2 * i + 1].atividade = alteracao;
            } else {
                // Six bound values a row, so a full block of 200 new instructions binds 1,200.
                novas << QStringLiteral("(?, ?, ?, ?, 'F', ?, ?)");
                // Must follow the column order of the INSERT below, where the literal 'F' stands
                // between INST_ATIVO and CNTR_ID.
                valoresNovas << novoTexto << instrucao.tipoInstrucaoId << instrucao.data << ativa << cntr << visita;
                logs[2 * i + 1].atividade = inclusao;
                ++r.instrucoesIncluidas;
            }
        }
        // When every unit of the block had an open instruction there are no rows, and VALUES with
        // nothing after it would be a syntax error.
        if (!novas.isEmpty())
            c.exec(QStringLiteral("INSERT INTO INSTRUCAO (INST_TEXTO, TYPE_INS_ID, INST_DATA, INST_ATIVO, INST_COMPLETED, CNTR_ID, CRUN_ID) "
                                  "VALUES ") +
                       novas.join(QStringLiteral(", ")),
                   valoresNovas);
        // Waits for the second pass, which fills in the activity of the instruction rows.
        insereLogs(c, logs);

        // The units of the block are written: told one by one, so the caller can stop between them.
        for (qsizetype i = 0; i < bloco.size(); ++i) {
            // Raised before the call, so the first report says 1 and not 0.
            ++r.unidades;
            // The callback is optional, and calling an empty std::function would throw.
            if (andamento)
                andamento(r.unidades, total);
        }
    }
    return r;
}

// A FROM text whose aliases I, C and T the caller's columns and conditions must use. The inner
// joins leave out an instruction whose unit has no type.
QString fonteDaListaDeInstrucoes()
{
    return QStringLiteral("INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID");
}

// Has an OR at its top level: put it in parentheses when joining it to other conditions with AND,
// which binds tighter.
QString condicaoDasInstrucoesAbertas()
{
    return QStringLiteral("I.INST_COMPLETED IS NULL OR I.INST_COMPLETED = 'F'");
}

}  // namespace qv::dados
