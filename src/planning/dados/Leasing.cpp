/*
 * Reads and writes the two documents of container leasing: on-hire reservations (ONHIRE, with type
 * lines and attached visits) and off-hire authorisations (OFFHIRE, with the units expected back).
 * Saves take the number through one normalising step, decide between UPDATE and INSERT, write the
 * child rows and then leave log lines. Business refusals are thrown as Recusa, sometimes after
 * rows have been written, and no function here opens or ends a transaction, so a caller that wants
 * all or nothing must supply one. A visit belongs to at most one reservation, and a unit may be
 * awaited on one authorisation at a time; both rules are checked here before inserting.
 */
#include "planning/dados/Leasing.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"

namespace qv::dados {

namespace {

// The form in which numbers and codes are compared and stored here. Searches and saves must both
// go through it: a document saved under "AB1" is found when the user types " ab1 ", because both
// end as "AB1". Trimming comes after the apostrophe step, so blanks which that step leaves at the
// ends go as well.
QString chave(const QString& numero)
{
    return semApostrofos(numero).trimmed().toUpper();
}

// An invalid QDate becomes a null QVariant that still carries the QDate type, so the parameter is
// bound as a null date and the column ends up NULL instead of holding a meaningless value.
QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// Only the year of a date column matters to the callers. A null column and an unreadable date both
// give nullopt, so "no year known" is never confused with year 0; a stored 2015-06-20 gives 2015.
std::optional<int> anoDe(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    const QDate d = l.data(coluna);
    return d.isValid() ? std::optional<int>(d.year()) : std::nullopt;
}

// One log row per operation. The flag chooses the word stored, "Inclusao" or "Alteracao", so
// callers pass whether their save inserted or not.
void linhaDeLog(db::Connection& c, const QString& documento, const QString& rotina, bool inclusao, const QString& usuario, const QString& tela)
{
    insereLog(c, {documento, rotina, inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), usuario, tela});
}

// The header columns of a document's row, named after its table (`prefixo`: "ONHIRE_", "OFFHIRE_"), with
// the codes of its line (ARMADOR) and of its lessor (LEASING).
void leCabecalho(const db::Leitor& l, const QString& prefixo, CabecalhoLeasing& d)
{
    // Column names are built from the prefix, "OFFHIRE_" + "DOC" giving OFFHIRE_DOC, so both
    // tables must keep the same suffixes, and each query using this helper must select all of ID,
    // DOC, DATA, EXPIRE, CONTRATO and OBS.
    d.id = l.inteiro(prefixo + QStringLiteral("ID"));
    d.numero = apara(l, prefixo + QStringLiteral("DOC"));
    d.data = l.data(prefixo + QStringLiteral("DATA"));
    if (!l.nulo(prefixo + QStringLiteral("EXPIRE")))
        d.expira = l.data(prefixo + QStringLiteral("EXPIRE"));
    d.contrato = apara(l, prefixo + QStringLiteral("CONTRATO"));
    d.obs = apara(l, prefixo + QStringLiteral("OBS")).toUpper();
    // ARMADOR and LEASING are aliases, not columns: the ARMADOR table is joined twice, once for
    // the line and once for the lessor, and both codes come from ARM_CODE. A query without these
    // aliases cannot be read here.
    d.armadorCodigo = apara(l, QStringLiteral("ARMADOR"));
    d.leasingCodigo = apara(l, QStringLiteral("LEASING"));
}

// The row a document's save writes (`tabela`: "ONHIRE", "OFFHIRE"): the one the screen holds while it
// exists, else the one stored under the number meanwhile (never a second row of one number); 0 for a new
// row.
qint64 idAGravar(db::Connection& c, const QString& tabela, qint64 id, const QString& numero)
{
    // The table name is concatenated into the SQL and therefore has to be a constant of the code;
    // the id and the number are bound as parameters.
    const QString colunaId = tabela + QStringLiteral("_ID");
    if (id > 0 && c.le(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + colunaId + QStringLiteral(" = ?"), {id}).proxima())
        return id;
    // Reached for a new document (id 0) and for one whose row was deleted while it was on screen.
    // If the number is stored under id 57, the save updates row 57; if nothing is found the scalar
    // is null, 0 is returned and the caller inserts.
    const QVariant porNumero =
        c.scalar(QStringLiteral("SELECT ") + colunaId + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + tabela + QStringLiteral("_DOC = ?"),
                 {numero});
    return porNumero.isNull() ? 0 : porNumero.toLongLong();
}

}  // namespace

// Text of the refusal for a unit already awaited on an authorisation; gravaAutorizacaoOffHire
// throws it with the number of the other document, for instance "A12" between the parentheses.
QString recusaUnidadeEsperada(const QString& numeroAutorizacao)
{
    return QStringLiteral("Container esta na Autorização Nº(") + aparaEspacos(numeroAutorizacao) + QStringLiteral(") !");
}

// Counterpart for on-hire: anexa throws it with the number of the reservation that already holds
// the visit.
QString recusaVisitaRelacionada(const QString& numeroReserva)
{
    return QStringLiteral("Container já Relacionado na Reserva ( ") + aparaEspacos(numeroReserva) + QStringLiteral(" ) !");
}

// ---------------------------------------------------------------------------------------------------
// Reservations

std::optional<ReservaOnHire> reservaOnHire(db::Connection& c, const QString& numero, bool tiraApostrofos)
{
    // Line and lessor are inner joins, so a reservation lacking either is reported as not found,
    // while the grade is optional and leaves gradeCodigo empty. With tiraApostrofos false the
    // number is only trimmed and upper-cased, so an apostrophe in it takes part in the comparison;
    // as a bound parameter it cannot break the statement.
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_ID, O.ONHIRE_DOC, O.ONHIRE_DATA, O.ONHIRE_EXPIRE, O.ONHIRE_CONTRATO, O.ONHIRE_OBS, "
                                       "O.ONHIRE_SEG, O.ONHIRE_ANO, O.ONHIRE_SITUACAO, A.ARM_CODE AS ARMADOR, L.ARM_CODE AS LEASING, G.GRA_CODE "
                                       "FROM ONHIRE O JOIN ARMADOR A ON A.ARM_ID = O.ARM_ID JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID "
                                       "LEFT JOIN GRADE G ON G.GRA_ID = O.GRA_ID WHERE O.ONHIRE_DOC = ?"),
                        {tiraApostrofos ? chave(numero) : numero.trimmed().toUpper()});
    if (!l.proxima())
        return std::nullopt;
    ReservaOnHire r;
    leCabecalho(l, QStringLiteral("ONHIRE_"), r);
    r.segrega = apara(l, QStringLiteral("ONHIRE_SEG"));
    r.ano = anoDe(l, QStringLiteral("ONHIRE_ANO"));
    r.situacao = inteiroOpcional(l, QStringLiteral("ONHIRE_SITUACAO"));
    r.gradeCodigo = apara(l, QStringLiteral("GRA_CODE"));
    return r;
}

namespace {

// The lessor's days of the ARMADOR row whose `chaveDaBusca` column holds `valor`.
std::optional<QVariant> dias(db::Connection& c, const QString& chaveDaBusca, const QVariant& valor, bool offHire)
{
    // The result has two levels: nullopt means that no ARMADOR row matches, while a null QVariant
    // inside the optional means that the row exists but has no days filled in. Callers have to
    // test both before using the number.
    const QString coluna = offHire ? QStringLiteral("ARM_OFFHIRE_DIAS") : QStringLiteral("ARM_ONHIRE_DIAS");
    db::Leitor l = c.le(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ARMADOR WHERE ") + chaveDaBusca + QStringLiteral(" = ?"), {valor});
    if (!l.proxima())
        return std::nullopt;
    return l.nulo(coluna) ? QVariant() : QVariant(l.inteiro(coluna));
}

}  // namespace

// Lookup by the code as typed, normalised first; the overload below takes the row id and needs no
// normalising.
std::optional<QVariant> diasDoLeasing(db::Connection& c, const QString& codigo, bool offHire)
{
    return dias(c, QStringLiteral("ARM_CODE"), chave(codigo), offHire);
}

std::optional<QVariant> diasDoLeasing(db::Connection& c, qint64 armId, bool offHire)
{
    return dias(c, QStringLiteral("ARM_ID"), armId, offHire);
}

// Tells which reservation holds a visit, whatever the reservation. It reads one row, which is
// enough because anexa refuses to attach a visit that another reservation already has.
std::optional<ReservaDaVisitaOnHire> reservaOnHireDaVisita(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_ID, O.ONHIRE_DOC FROM ONHIRE_CNTR R JOIN ONHIRE O ON O.ONHIRE_ID = R.ONHIRE_ID "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    return ReservaDaVisitaOnHire{l.inteiro(QStringLiteral("ONHIRE_ID")), apara(l, QStringLiteral("ONHIRE_DOC"))};
}

// Narrower than reservaOnHireDaVisita: true only for this exact pair, so a visit held by another
// reservation gives false here.
bool visitaNaReservaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId)
{
    return c.le(QStringLiteral("SELECT 1 FROM ONHIRE_CNTR WHERE ONHIRE_ID = ? AND CRUN_ID = ?"), {onhireId, crunId}).proxima();
}

namespace {

// Attaches the visit unless it already is attached here; another reservation's visit is refused.
bool anexa(db::Connection& c, qint64 onhireId, qint64 crunId)
{
    // The lookup must precede the INSERT. The same reservation makes the call a harmless repeat
    // that returns false, which lets a save pass its whole list of visits again; a different one
    // stops the operation.
    if (const std::optional<ReservaDaVisitaOnHire> r = reservaOnHireDaVisita(c, crunId)) {
        if (r->onhireId == onhireId)
            return false;
        throw Recusa(recusaVisitaRelacionada(r->numero));
    }
    c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {onhireId, crunId});
    return true;
}

}  // namespace

// Saves header and visits together. The stored number is written on INSERT only; an UPDATE leaves
// ONHIRE_DOC as it is. Visits missing from r.visitas stay attached, since detaching is the work of
// excluiUnidadeOnHire.
ReservaOnHireGravada gravaReservaOnHire(db::Connection& c, const ReservaOnHireAGravar& r)
{
    ReservaOnHireGravada g;
    const QString numero = chave(r.numero);
    g.id = idAGravar(c, QStringLiteral("ONHIRE"), r.id, numero);
    // Year and its comparison rule have meaning only for a segregated reservation; otherwise both
    // go in as null, clearing what an earlier save stored. The column is a date, so year 2018 is
    // stored as 2018-01-01, and anoDe takes 2018 back out of it.
    const QVariant ano = r.segrega ? QVariant(QDate(r.ano, 1, 1)) : QVariant(QMetaType::fromType<QDate>());
    const QVariant situacao = r.segrega ? QVariant(r.situacao) : QVariant(QMetaType::fromType<int>());
    // The order of this list is shared by the INSERT and the UPDATE below, whose placeholders are
    // positional. A value added or moved here needs the same change in both statements, or the
    // values land in the wrong columns.
    const QVariantList valores{dataOuNula(r.data), dataOuNula(r.expira), r.armId, r.leasId, r.alteracao, r.obs.trimmed().toUpper(), r.contrato.trimmed(),
                               r.segrega ? QStringLiteral("T") : QStringLiteral("F"), ano, situacao};
    if (g.id == 0) {
        g.incluida = true;
        QVariantList p{numero};
        // The grade stays outside the shared list because the two statements treat it differently:
        // the INSERT stores null when none was given, while the UPDATE uses COALESCE, so a missing
        // grade keeps the stored one. A grade can thus be replaced by a save but not cleared.
        p << valores << (r.graId.isValid() ? r.graId : inteiroNulo());
        g.id = c.scalar(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ARM_ID, LEAS_ID, ONHIRE_DT_ALT, ONHIRE_OBS, "
                                       "ONHIRE_CONTRATO, ONHIRE_SEG, ONHIRE_ANO, ONHIRE_SITUACAO, GRA_ID) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ONHIRE_ID"),
                        p)
                   .toLongLong();
    } else {
        QVariantList p = valores;
        p << (r.graId.isValid() ? r.graId : inteiroNulo()) << g.id;
        c.exec(QStringLiteral("UPDATE ONHIRE SET ONHIRE_DATA = ?, ONHIRE_EXPIRE = ?, ARM_ID = ?, LEAS_ID = ?, ONHIRE_DT_ALT = ?, ONHIRE_OBS = ?, "
                              "ONHIRE_CONTRATO = ?, ONHIRE_SEG = ?, ONHIRE_ANO = ?, ONHIRE_SITUACAO = ?, "
                              "GRA_ID = COALESCE(?, GRA_ID) WHERE ONHIRE_ID = ?"),
               p);
    }
    // Runs after the header because a new reservation has its id only from RETURNING. A visit held
    // by another reservation throws here, when the header and perhaps earlier visits are already
    // written.
    for (const qint64 crun : r.visitas)
        anexa(c, g.id, crun);
    // The save is logged only once the reservation has at least one type line. A new reservation
    // normally has none yet, so the count is also returned for the caller to act on.
    g.linhasDeTipo = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {g.id}).toInt();
    if (g.linhasDeTipo > 0)
        linhaDeLog(c, r.numero, QStringLiteral("OnHire - Talvik"), g.incluida, r.usuario, QStringLiteral("OnHire"));
    return g;
}

// Attached visits block the deletion, even those that have already left, since the check looks at
// ONHIRE_CNTR alone. Units must first be detached one by one with excluiUnidadeOnHire.
void excluiReservaOnHire(db::Connection& c, qint64 onhireId)
{
    if (c.le(QStringLiteral("SELECT 1 FROM ONHIRE_CNTR WHERE ONHIRE_ID = ?"), {onhireId}).proxima())
        throw Recusa(QStringLiteral("Operação invalida ! Reserva com containers relacionados !"));
    c.exec(QStringLiteral("DELETE FROM ONHIRE WHERE ONHIRE_ID = ?"), {onhireId});
}

// Lines come in order of their ids. The three quantities are passed on as QVariant, so a null
// quantity stays distinguishable from zero.
QList<LinhaTipoOnHire> linhasTipoOnHire(db::Connection& c, qint64 onhireId)
{
    QList<LinhaTipoOnHire> r;
    db::Leitor l = c.le(QStringLiteral("SELECT L.ONHIRE_CT_ID, L.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, L.ONHIRE_CT_QTD, L.ONHIRE_CT_QTDSAIDO, "
                                       "L.ONHIRE_CT_QTDSALDO FROM ONHIRE_CNTR_TYPE L JOIN CNTR_TYPE T ON T.TYPE_ID = L.TYPE_ID "
                                       "WHERE L.ONHIRE_ID = ? ORDER BY L.ONHIRE_CT_ID"),
                        {onhireId});
    while (l.proxima())
        r.append({l.inteiro(QStringLiteral("ONHIRE_CT_ID")), l.inteiro(QStringLiteral("TYPE_ID")), apara(l, QStringLiteral("TYPE_CODE")),
                  apara(l, QStringLiteral("TYPE_NOME")), l.valor(QStringLiteral("ONHIRE_CT_QTD")), l.valor(QStringLiteral("ONHIRE_CT_QTDSAIDO")),
                  l.valor(QStringLiteral("ONHIRE_CT_QTDSALDO"))});
    return r;
}

// Searches within the reservation's own lines, so a line id that belongs to another reservation,
// or whose type row is missing, gives nullopt.
std::optional<LinhaTipoOnHire> linhaTipoOnHire(db::Connection& c, qint64 onhireId, qint64 linhaId)
{
    for (const LinhaTipoOnHire& l : linhasTipoOnHire(c, onhireId))
        if (l.id == linhaId)
            return l;
    return std::nullopt;
}

// The reservation is checked again at the moment of writing, because it may have been deleted
// while its lines were being edited; a line is never added to a reservation that no longer exists.
LinhaTipoGravada gravaLinhaTipoOnHire(db::Connection& c, const LinhaTipoAGravar& l)
{
    if (l.onhireId <= 0 || !c.le(QStringLiteral("SELECT 1 FROM ONHIRE WHERE ONHIRE_ID = ?"), {l.onhireId}).proxima())
        throw Recusa(kReservaOnHireExcluida);
    LinhaTipoGravada g;
    // A balance supplied by the caller is stored untouched; otherwise it is derived, for instance
    // 10 ordered and 3 gone out give 7. Nothing limits it at zero: 2 ordered and 3 gone out give
    // -1.
    const int saldo = l.saldoComoLido ? *l.saldoComoLido : l.qtd - l.saidos;
    // The line altered is rewritten only while it keeps its type: another type chosen for it adds a
    // line of that type, and the altered line keeps its type and quantities.
    if (l.linhaId > 0) {
        // RETURNING tells whether a row matched. With id, reservation and type all in the WHERE,
        // an altered type or a line deleted meanwhile yields no row, g.id stays 0 and the INSERT
        // below takes over.
        db::Leitor u = c.le(QStringLiteral("UPDATE ONHIRE_CNTR_TYPE SET ONHIRE_CT_QTD = ?, ONHIRE_CT_QTDSAIDO = ?, ONHIRE_CT_QTDSALDO = ? "
                                           "WHERE ONHIRE_CT_ID = ? AND ONHIRE_ID = ? AND TYPE_ID = ? RETURNING ONHIRE_CT_ID"),
                            {l.qtd, l.saidos, saldo, l.linhaId, l.onhireId, l.tipoId});
        if (u.proxima())
            g.id = u.inteiro(QStringLiteral("ONHIRE_CT_ID"));
    }
    if (g.id == 0) {
        g.incluida = true;
        g.id = c.scalar(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) "
                                       "VALUES (?, ?, ?, ?, ?) RETURNING ONHIRE_CT_ID"),
                        {l.onhireId, l.tipoId, l.qtd, l.saidos, saldo})
                   .toLongLong();
    }
    linhaDeLog(c, l.documento, QStringLiteral("Tipo do Container - Talvik"), g.incluida, l.usuario, QStringLiteral("OnHire"));
    return g;
}

void excluiLinhaTipoOnHire(db::Connection& c, qint64 linhaId)
{
    c.exec(QStringLiteral("DELETE FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_CT_ID = ?"), {linhaId});
}

// Inner joins run from the attachment through the visit and the container to the type, so a unit
// missing one of these rows is not listed. The type shown is the container's current one, not one
// kept with the reservation.
QList<UnidadeOnHire> unidadesOnHire(db::Connection& c, qint64 onhireId)
{
    QList<UnidadeOnHire> r;
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.DATA_OUT, T.TYPE_CODE, T.TYPE_DESC, T.TYPE_TAM "
                                       "FROM ONHIRE_CNTR O JOIN CNTR_RUN R ON R.CRUN_ID = O.CRUN_ID JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID WHERE O.ONHIRE_ID = ? ORDER BY R.CRUN_NUMERO"),
                        {onhireId});
    while (l.proxima()) {
        UnidadeOnHire u;
        u.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        u.onhireId = onhireId;
        u.numero = apara(l, QStringLiteral("CRUN_NUMERO"));
        u.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
        // The description is cut to 30 characters and trimmed again, since the cut may fall just
        // after a word and leave a blank at the end.
        u.tipoDescricao = apara(l, QStringLiteral("TYPE_DESC")).left(30).trimmed();
        u.tamanho = apara(l, QStringLiteral("TYPE_TAM"));
        // saida is left unset while the visit has no gate-out time, which is how a unit still in
        // the depot can be told from one that left. The time of day is dropped.
        if (!l.nulo(QStringLiteral("DATA_OUT")))
            u.saida = l.dataHora(QStringLiteral("DATA_OUT")).date();
        r.append(u);
    }
    return r;
}

// Removes the attachment alone; the visit in CNTR_RUN is untouched and becomes free for another
// reservation.
void excluiUnidadeOnHire(db::Connection& c, qint64 onhireId, qint64 crunId)
{
    c.exec(QStringLiteral("DELETE FROM ONHIRE_CNTR WHERE ONHIRE_ID = ? AND CRUN_ID = ?"), {onhireId, crunId});
}

namespace {

// Common reading for the two queries built on kColunasVisita. CRUN_NUMERO and TYPE_NOME are also
// in that select, but are left for anexoOnHire to read.
VisitaParaOnHire visitaDe(const db::Leitor& l)
{
    VisitaParaOnHire v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    v.tipoDescricao = apara(l, QStringLiteral("TYPE_DESC"));
    v.armId = l.inteiro(QStringLiteral("ARM_ID"));
    v.status = apara(l, QStringLiteral("CRUN_STATUS"));
    v.anoFabricacao = anoDe(l, QStringLiteral("CNTR_MFR_DATE"));
    v.gradeCodigo = apara(l, QStringLiteral("GRA_CODE"));
    return v;
}

// Ends right after the joins and with a blank, so that callers can append either a WHERE or a
// further JOIN. The grade is a LEFT JOIN: an ungraded visit is still found, with an empty
// gradeCodigo.
const QString kColunasVisita = QStringLiteral(
    "SELECT R.CRUN_ID, R.CRUN_NUMERO, R.ARM_ID, R.CRUN_STATUS, C.CNTR_MFR_DATE, T.TYPE_CODE, T.TYPE_DESC, T.TYPE_NOME, G.GRA_CODE "
    "FROM CNTR_RUN R JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
    "LEFT JOIN GRADE G ON G.GRA_ID = R.GRA_ID ");

}  // namespace

// Looks only at visits not completed (CRUN_COMPLETED = 'F'), so a unit known from past visits but
// not in the depot now gives nullopt. Whether the visit fits the reservation is left to the
// caller, which gets line, status, year and grade for that.
std::optional<VisitaParaOnHire> visitaAbertaParaOnHire(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(kColunasVisita + QStringLiteral("WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F'"), {chave(numero)});
    if (!l.proxima())
        return std::nullopt;
    return visitaDe(l);
}

// Reads a visit already attached to this reservation, open or completed. `numero` is an optional
// output, written only when the attachment is found, so a caller must not rely on it after
// nullopt.
std::optional<VisitaParaOnHire> anexoOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, QString* numero)
{
    db::Leitor l = c.le(kColunasVisita + QStringLiteral("JOIN ONHIRE_CNTR O ON O.CRUN_ID = R.CRUN_ID WHERE O.ONHIRE_ID = ? AND O.CRUN_ID = ?"),
                        {onhireId, crunId});
    if (!l.proxima())
        return std::nullopt;
    if (numero)
        *numero = apara(l, QStringLiteral("CRUN_NUMERO"));
    VisitaParaOnHire v = visitaDe(l);
    // Replaces the TYPE_DESC put there by visitaDe with TYPE_NOME, so the same field carries a
    // different text here than in visitaAbertaParaOnHire.
    v.tipoDescricao = apara(l, QStringLiteral("TYPE_NOME"));
    return v;
}

// An empty text means accepted. For a reservation of 2015, AnoMaiorOuIgual refuses a unit of 2012
// and accepts 2015 and 2018; AnoMenorOuIgual accepts 2012 and 2015 and refuses 2018. Any other
// value of `situacao` demands exactly 2015.
QString recusaDoAno(int anoUnidade, int anoReserva, int situacao)
{
    switch (situacao) {
    case AnoMaiorOuIgual:
        return anoUnidade < anoReserva ? QStringLiteral("Ano do container e menor !") : QString();
    case AnoMenorOuIgual:
        return anoUnidade > anoReserva ? QStringLiteral("Ano do container e maior !") : QString();
    default:
        return anoUnidade != anoReserva ? QStringLiteral("Ano do container e diferente !") : QString();
    }
}

// Attaches a single visit outside the reservation's save, hence the separate check that the
// reservation still exists. Attaching it again is not an error: it returns false and is logged as
// an alteration. A refusal throws before the log line is written.
bool anexaVisitaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, const QString& documento, const QString& usuario)
{
    if (!c.le(QStringLiteral("SELECT 1 FROM ONHIRE WHERE ONHIRE_ID = ?"), {onhireId}).proxima())
        throw Recusa(kReservaOnHireExcluida);
    const bool incluida = anexa(c, onhireId, crunId);
    linhaDeLog(c, documento, QStringLiteral("Container - Talvik"), incluida, usuario, QStringLiteral("On Hire"));
    return incluida;
}

// ---------------------------------------------------------------------------------------------------
// Off-hire authorisations

std::optional<AutorizacaoOffHire> autorizacaoOffHire(db::Connection& c, const QString& numero, bool comAsDuasEmpresas)
{
    // The flag changes only the join to the line: when false, an authorisation without a line is
    // found with an empty armadorCodigo. The lessor is required either way.
    db::Leitor l = c.le(QStringLiteral("SELECT O.OFFHIRE_ID, O.OFFHIRE_DOC, O.OFFHIRE_DATA, O.OFFHIRE_EXPIRE, O.OFFHIRE_CONTRATO, O.OFFHIRE_OBS, "
                                       "O.OFFHIRE_DPP, O.OFFHIRE_REAL, O.OFFHIRE_DOC_REAL, A.ARM_CODE AS ARMADOR, L.ARM_CODE AS LEASING "
                                       "FROM OFFHIRE O ") +
                            (comAsDuasEmpresas ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN")) +
                            QStringLiteral(" ARMADOR A ON A.ARM_ID = O.ARM_ID JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID WHERE O.OFFHIRE_DOC = ?"),
                        {chave(numero)});
    if (!l.proxima())
        return std::nullopt;
    AutorizacaoOffHire a;
    leCabecalho(l, QStringLiteral("OFFHIRE_"), a);
    a.dpp = apara(l, QStringLiteral("OFFHIRE_DPP")) == QLatin1String("T");
    // OFFHIRE_REAL counts as set only for the value 1; null and other numbers read as false. The
    // save writes 1 or null, and keeps the real number only along with the 1.
    a.apelido = !l.nulo(QStringLiteral("OFFHIRE_REAL")) && l.inteiro(QStringLiteral("OFFHIRE_REAL")) == 1;
    a.numeroReal = apara(l, QStringLiteral("OFFHIRE_DOC_REAL"));
    return a;
}

// Units of the authorisation in the order in which they were added. The visit is a LEFT JOIN
// because a unit still awaited has no CRUN_ID; its entrada then stays unset, and is filled from
// DATA_IN once the unit is tied to a visit.
QList<LinhaOffHire> linhasOffHire(db::Connection& c, qint64 offhireId)
{
    QList<LinhaOffHire> r;
    db::Leitor l = c.le(QStringLiteral("SELECT O.OFFHIRE_ID, O.CNTR_ID, O.OFFCNTR_ID, O.OFFCNTR_DTONHIRE, O.OFFCNTR_CRITERIO, C.CNTR_NUMERO, "
                                       "C.CNTR_TARA, T.TYPE_CODE, T.TYPE_DESC, R.DATA_IN "
                                       "FROM OFFHIRE_CNTR O JOIN CONTAINER C ON C.CNTR_ID = O.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "LEFT JOIN CNTR_RUN R ON R.CRUN_ID = O.CRUN_ID WHERE O.OFFHIRE_ID = ? ORDER BY O.OFFCNTR_ID"),
                        {offhireId});
    while (l.proxima()) {
        LinhaOffHire x;
        x.offhireId = l.inteiro(QStringLiteral("OFFHIRE_ID"));
        x.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
        x.linhaId = l.inteiro(QStringLiteral("OFFCNTR_ID"));
        x.numero = apara(l, QStringLiteral("CNTR_NUMERO"));
        x.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
        x.tipoDescricao = apara(l, QStringLiteral("TYPE_DESC")).left(30).trimmed();
        if (!l.nulo(QStringLiteral("CNTR_TARA")))
            x.tara = QString::number(l.numero(QStringLiteral("CNTR_TARA")));
        if (!l.nulo(QStringLiteral("OFFCNTR_DTONHIRE")))
            x.onHire = l.data(QStringLiteral("OFFCNTR_DTONHIRE"));
        x.criterio = apara(l, QStringLiteral("OFFCNTR_CRITERIO"));
        if (!l.nulo(QStringLiteral("DATA_IN")))
            x.entrada = l.dataHora(QStringLiteral("DATA_IN")).date();
        r.append(x);
    }
    return r;
}

namespace {

// Advances the reader itself, so it must receive one freshly opened and not yet moved. It reads
// the first row and gives nullopt on an empty result.
std::optional<LinhaEsperada> linhaEsperada(db::Leitor& l)
{
    if (!l.proxima())
        return std::nullopt;
    LinhaEsperada e;
    e.linhaId = l.inteiro(QStringLiteral("OFFCNTR_ID"));
    e.offhireId = l.inteiro(QStringLiteral("OFFHIRE_ID"));
    e.numero = apara(l, QStringLiteral("OFFHIRE_DOC"));
    if (!l.nulo(QStringLiteral("OFFHIRE_EXPIRE")))
        e.expira = l.data(QStringLiteral("OFFHIRE_EXPIRE"));
    e.criterio = apara(l, QStringLiteral("OFFCNTR_CRITERIO"));
    e.crunId = l.id(QStringLiteral("CRUN_ID"));
    return e;
}

// The columns linhaEsperada needs, from the line and its authorisation. It ends with a blank so
// that a WHERE can follow.
const QString kColunasLinha = QStringLiteral("SELECT L.OFFCNTR_ID, L.OFFHIRE_ID, L.OFFCNTR_CRITERIO, L.CRUN_ID, O.OFFHIRE_DOC, O.OFFHIRE_EXPIRE "
                                             "FROM OFFHIRE_CNTR L JOIN OFFHIRE O ON O.OFFHIRE_ID = L.OFFHIRE_ID ");

}  // namespace

// A line is open while its CRUN_ID is null, meaning that the unit is still awaited. Once
// marcaLinhaRecebida fills it in, the line disappears from this search and the unit may be placed
// on another authorisation.
std::optional<LinhaEsperada> linhaAbertaDaUnidade(db::Connection& c, qint64 cntrId)
{
    db::Leitor l = c.le(kColunasLinha + QStringLiteral("WHERE L.CNTR_ID = ? AND L.CRUN_ID IS NULL"), {cntrId});
    return linhaEsperada(l);
}

// Finds the line whether open or already received; the caller tells them apart by the crunId of
// the result.
std::optional<LinhaEsperada> linhaDaAutorizacao(db::Connection& c, qint64 offhireId, qint64 cntrId)
{
    db::Leitor l = c.le(kColunasLinha + QStringLiteral("WHERE L.OFFHIRE_ID = ? AND L.CNTR_ID = ?"), {offhireId, cntrId});
    return linhaEsperada(l);
}

// Ties the awaited line to the visit in which the unit came in. False means that the authorisation
// has no line for this unit, and nothing was changed. An earlier CRUN_ID would be overwritten, as
// the WHERE does not ask for it to be null.
bool marcaLinhaRecebida(db::Connection& c, qint64 offhireId, qint64 cntrId, qint64 crunId)
{
    return c.le(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = ? WHERE OFFHIRE_ID = ? AND CNTR_ID = ? RETURNING OFFCNTR_ID"),
                {crunId, offhireId, cntrId})
        .proxima();
}

AutorizacaoGravada gravaAutorizacaoOffHire(db::Connection& c, const AutorizacaoAGravar& a)
{
    AutorizacaoGravada g;
    const QString numero = chave(a.numero);
    g.id = idAGravar(c, QStringLiteral("OFFHIRE"), a.id, numero);
    // Positional values shared by both statements below, in the order of their columns; the number
    // comes before them in the INSERT and the id after them in the UPDATE.
    const QVariantList valores{a.armId,
                               a.leasId,
                               a.alteracao,
                               dataOuNula(a.data),
                               dataOuNula(a.expira),
                               chave(a.obs),
                               chave(a.contrato),
                               a.dpp ? QVariant(QStringLiteral("T")) : nuloTexto(),
                               a.apelido ? QVariant(1) : QVariant(QMetaType::fromType<int>()),
                               a.apelido ? QVariant(a.numeroReal.trimmed()) : nuloTexto()};
    if (g.id == 0) {
        g.incluida = true;
        QVariantList p{numero};
        p << valores;
        g.id = c.scalar(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, ARM_ID, LEAS_ID, OFFHIRE_DT_ALT, OFFHIRE_DATA, OFFHIRE_EXPIRE, OFFHIRE_OBS, "
                                       "OFFHIRE_CONTRATO, OFFHIRE_DPP, OFFHIRE_REAL, OFFHIRE_DOC_REAL) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING OFFHIRE_ID"),
                        p)
                   .toLongLong();
    } else {
        QVariantList p = valores;
        p << g.id;
        c.exec(QStringLiteral("UPDATE OFFHIRE SET ARM_ID = ?, LEAS_ID = ?, OFFHIRE_DT_ALT = ?, OFFHIRE_DATA = ?, OFFHIRE_EXPIRE = ?, OFFHIRE_OBS = ?, "
                              "OFFHIRE_CONTRATO = ?, OFFHIRE_DPP = ?, OFFHIRE_REAL = ?, OFFHIRE_DOC_REAL = ? WHERE OFFHIRE_ID = ?"),
               p);
    }
    // Goes through the lines handed in and updates or inserts each; stored lines that are not in
    // the list are kept, and removing one takes excluiLinhaOffHire.
    for (const LinhaOffHireAGravar& l : a.linhas) {
        const QVariantList campos{dataOuNula(l.onHire), semApostrofos(l.criterio).trimmed().left(20)};
        db::Leitor u = c.le(QStringLiteral("UPDATE OFFHIRE_CNTR SET OFFCNTR_DTONHIRE = ?, OFFCNTR_CRITERIO = ? WHERE OFFHIRE_ID = ? AND CNTR_ID = ? "
                                           "RETURNING OFFCNTR_ID"),
                            {campos.at(0), campos.at(1), g.id, l.cntrId});
        // A unit already on this authorisation is finished here. Without this the next check would
        // find its own open line and refuse the save, naming this very authorisation.
        if (u.proxima())
            continue;
        // A unit expected on another authorisation cannot be expected here too.
        if (const std::optional<LinhaEsperada> outra = linhaAbertaDaUnidade(c, l.cntrId))
            throw Recusa(recusaUnidadeEsperada(outra->numero));
        c.exec(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, OFFCNTR_DTONHIRE, OFFCNTR_CRITERIO) VALUES (?, ?, ?, ?)"),
               {g.id, l.cntrId, campos.at(0), campos.at(1)});
    }
    linhaDeLog(c, a.numero, QStringLiteral("OffHire - Talvik"), g.incluida, a.usuario, QStringLiteral("OffHire"));
    return g;
}

// Refused as soon as one line is tied to an existing visit. Otherwise the lines are deleted before
// the header, so that no line is ever left pointing at a deleted authorisation.
void excluiAutorizacaoOffHire(db::Connection& c, qint64 offhireId)
{
    if (c.le(QStringLiteral("SELECT 1 FROM OFFHIRE_CNTR L JOIN CNTR_RUN R ON R.CRUN_ID = L.CRUN_ID WHERE L.OFFHIRE_ID = ?"), {offhireId}).proxima())
        throw Recusa(QStringLiteral("Autorização com Containers dentro do Terminal \nExclusão não Executada !"));
    c.exec(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {offhireId});
    c.exec(QStringLiteral("DELETE FROM OFFHIRE WHERE OFFHIRE_ID = ?"), {offhireId});
}

// The condition on CRUN_ID protects units already received: for those nothing is deleted and no
// error is raised, and the caller gets no sign of it.
void excluiLinhaOffHire(db::Connection& c, qint64 offhireId, qint64 cntrId)
{
    c.exec(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ? AND CNTR_ID = ? AND CRUN_ID IS NULL"), {offhireId, cntrId});
}

// Searches the container register, not the visits, since a unit to be returned is often not in the
// depot. Nullopt means that the unit is not registered yet; gravaUnidadeOffHire can then create
// it.
std::optional<ContainerParaOffHire> containerParaOffHire(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_TARA, T.TYPE_CODE FROM CONTAINER C JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE C.CNTR_NUMERO = ?"),
                        {chave(numero)});
    if (!l.proxima())
        return std::nullopt;
    ContainerParaOffHire r;
    r.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    if (!l.nulo(QStringLiteral("CNTR_TARA")))
        r.tara = QString::number(l.numero(QStringLiteral("CNTR_TARA")));
    r.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    return r;
}

// Values for editing one line. The criterion is taken as stored, without the trimming that
// linhasOffHire applies, and stays unset when null.
std::optional<LinhaOffHireParaAlterar> linhaOffHireParaAlterar(db::Connection& c, qint64 offhireId, qint64 cntrId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_CODE, O.OFFCNTR_CRITERIO FROM OFFHIRE_CNTR O "
                                       "JOIN CONTAINER C ON C.CNTR_ID = O.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE O.OFFHIRE_ID = ? AND O.CNTR_ID = ?"),
                        {offhireId, cntrId});
    if (!l.proxima())
        return std::nullopt;
    LinhaOffHireParaAlterar r;
    r.tipoCodigo = apara(l, QStringLiteral("TYPE_CODE"));
    if (!l.nulo(QStringLiteral("OFFCNTR_CRITERIO")))
        r.criterio = l.texto(QStringLiteral("OFFCNTR_CRITERIO"));
    return r;
}

// True while the unit has a visit that is not completed.
bool unidadeNoDeposito(db::Connection& c, const QString& numero)
{
    return c.le(QStringLiteral("SELECT 1 FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {chave(numero)}).proxima();
}

// Saves the unit's register and, for an alteration, also its line on the authorisation. A new unit
// gets no OFFHIRE_CNTR row here; that row is inserted by gravaAutorizacaoOffHire, which needs the
// cntrId returned by this function.
UnidadeOffHireGravada gravaUnidadeOffHire(db::Connection& c, const UnidadeOffHireAGravar& u)
{
    UnidadeOffHireGravada g;
    const QString numero = chave(u.numero);
    if (numero.isEmpty())
        throw Recusa(QStringLiteral("Container já Relacionado !"));
    // Without a tare a null double is bound, and since the UPDATE sets the column unconditionally,
    // saving with no tare erases the stored one.
    const QVariant tara = u.tara.isValid() && !u.tara.isNull() ? u.tara : QVariant(QMetaType::fromType<double>());
    // Update first, insert if no row came back: the container number decides, so a registered unit
    // keeps its CNTR_ID, and everything that refers to it, while its type and tare are replaced.
    db::Leitor l = c.le(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = ?, CNTR_TARA = ? WHERE CNTR_NUMERO = ? RETURNING CNTR_ID"),
                        {u.tipoId, tara, numero});
    if (l.proxima()) {
        g.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    } else {
        g.incluida = true;
        g.cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, ?) RETURNING CNTR_ID"),
                            {numero, u.tipoId, tara})
                       .toLongLong();
    }
    linhaDeLog(c, u.numero, QStringLiteral("Container - Talvik"), g.incluida, u.usuario, QStringLiteral("OffHire"));
    // For an inclusion only the log line about the on-hire date is written, and linhaAlterada
    // keeps its default.
    if (!u.alteracao) {
        linhaDeLog(c, u.numero, QStringLiteral("Dt.OnHire - Talvik"), true, u.usuario, QStringLiteral("OffHire"));
        return g;
    }
    db::Leitor a = c.le(QStringLiteral("UPDATE OFFHIRE_CNTR SET OFFCNTR_DTONHIRE = ?, OFFCNTR_CRITERIO = ? WHERE OFFCNTR_ID = ? RETURNING OFFCNTR_ID"),
                        {dataOuNula(u.onHire), semApostrofos(u.criterio).left(20), u.linhaId});
    // The line may have been deleted while it was being edited. By now the container has been
    // written and logged, so those changes are undone only if the caller rolls back on the
    // refusal.
    if (!a.proxima())
        throw Recusa(kLinhaOffHireExcluida);
    g.linhaAlterada = true;
    linhaDeLog(c, u.numero, QStringLiteral("Dt.OnHire - Talvik"), false, u.usuario, QStringLiteral("OffHire"));
    return g;
}

}  // namespace qv::dados
