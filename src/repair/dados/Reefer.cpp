/*
 * Turns rows of the visit, container, owner and fuelling tables into plain structs for the
 * screens, and writes the screens' entries back. The functions keep no state between calls: each
 * works on the connection it is given, and a single-row read answers nullopt when its query finds
 * nothing. The writes run inside a transaction lambda, where a check that fails throws Recusa and
 * so skips the statements after it. The small helpers at the top decide how null, blank and zero
 * are told apart, and the reads and writes below depend on that choice. The status change is the
 * most involved path: it locks the visit, checks seal and unit kind, stores the code, then updates
 * the estimate and the PTI stamps.
 */
#include "repair/dados/Reefer.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "repair/dados/Carimbos.h"

#include <cmath>

namespace qv::dados {

namespace {

// Blank text becomes a null that still carries the string type, so the bound parameter keeps its
// type. The status change stores seals this way, while the check list stores a blank box as empty
// text through caixa.
QVariant textoOuNulo(const QString& t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}
// Only a missing value becomes null; 0 is a real number and is stored as 0.
QVariant numeroOuNulo(std::optional<double> v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
}
// A number column as a label shows it ("100", "12.5"); `nulo` when null.
QString numeroTexto(const db::Leitor& l, const QString& coluna, const QString& nulo = {})
{
    // Fifteen significant digits are what a double holds reliably, and the 'g' format drops
    // trailing zeros, so 12.50 reads "12.5". From 1e15 upwards it would switch to exponent
    // notation.
    return l.nulo(coluna) ? nulo : QString::number(l.numero(coluna), 'g', 15);
}
// The substitute stands in for null only. A column holding just blanks comes back as empty text,
// so a caller passing "-" shows the dash for null and nothing for blanks.
QString textoOu(const db::Leitor& l, const QString& coluna, const QString& nulo = {})
{
    return l.nulo(coluna) ? nulo : aparaEspacos(l.texto(coluna));
}
// Keeps null apart from a stored 0, which a plain number could not do.
std::optional<double> numeroOpcional(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? std::nullopt : std::optional<double>(l.numero(coluna));
}
// Rounds half away from zero on the binary value: 12.346 becomes 1234.6, then 1235, then 12.35. A
// decimal half may sit just below the half in binary, so 1.005 gives 1.00.
double centavos(double v) { return std::round(v * 100.0) / 100.0; }
// A seal as stored: upper case, trimmed, without apostrophes.
QString selo(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }
// What a text box held: an empty box is stored empty, not as no value.
QString caixa(const QString& t) { return t.isNull() ? QStringLiteral("") : semApostrofos(t); }

}  // namespace

std::optional<ReeferDaVisita> reeferDaVisita(db::Connection& c, qint64 crunId)
{
    // Both joins are inner, so a visit whose container or owner row cannot be matched gives
    // nullopt, just like an unknown id.
    db::Leitor l = c.le(QStringLiteral("SELECT CT.TYPE_ID, R.LACRE_VENT, R.LACRE_MAQUINA, R.CRUN_PTI_RMK, R.CRUN_GRADE, R.TEMPERATURA, "
                                       "R.CRUN_POSICAO, R.CRUN_REMOCAO, R.CRUN_DATA_PTI, R.CRUN_DT_CHECK_LIST, R.CRUN_VLR_REEFER, "
                                       "A.ARM_ENERGIA, A.ARM_PTI, A.ARM_PTI_SHORT FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER CT ON CT.CNTR_ID = R.CNTR_ID INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    ReeferDaVisita r;
    r.typeId = l.inteiro(QStringLiteral("TYPE_ID"));
    r.lacreVent = textoOu(l, QStringLiteral("LACRE_VENT"));
    r.lacreMaquina = textoOu(l, QStringLiteral("LACRE_MAQUINA"));
    r.ptiRmk = textoOu(l, QStringLiteral("CRUN_PTI_RMK"));
    r.grade = textoOu(l, QStringLiteral("CRUN_GRADE"));
    r.temperatura = textoOu(l, QStringLiteral("TEMPERATURA"));
    // Position and removal stay nullopt when null, so a caller can tell a null from blank text;
    // the text fields above merge the two into empty.
    if (!l.nulo(QStringLiteral("CRUN_POSICAO")))
        r.posicao = textoOu(l, QStringLiteral("CRUN_POSICAO"));
    if (!l.nulo(QStringLiteral("CRUN_REMOCAO")))
        r.remocao = textoOu(l, QStringLiteral("CRUN_REMOCAO"));
    // A null date leaves the default QDateTime, which is invalid; test it with isValid before
    // formatting.
    if (!l.nulo(QStringLiteral("CRUN_DATA_PTI")))
        r.dataPti = l.dataHora(QStringLiteral("CRUN_DATA_PTI"));
    if (!l.nulo(QStringLiteral("CRUN_DT_CHECK_LIST")))
        r.dtCheckList = l.dataHora(QStringLiteral("CRUN_DT_CHECK_LIST"));
    r.vlrReefer = numeroOpcional(l, QStringLiteral("CRUN_VLR_REEFER"));
    // The text is trimmed before the comparison so that padding around the flag does not hide a
    // 'T'. Any other content counts as no.
    r.armEnergia = aparaEspacos(l.texto(QStringLiteral("ARM_ENERGIA"))) == QLatin1String("T");
    r.armPti = centavos(l.numero(QStringLiteral("ARM_PTI")));
    r.armPtiShort = centavos(l.numero(QStringLiteral("ARM_PTI_SHORT")));
    return r;
}

std::optional<QString> tipoDoTipoCntr(db::Connection& c, qint64 typeId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT TYPE_TIPO FROM CNTR_TYPE WHERE TYPE_ID = ?"), {typeId});
    if (!l.proxima())
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("TYPE_TIPO")));
}

// ---- machinery status ---------------------------------------------------------------------------

const QStringList& itensStatusMaquinario()
{
    // The order is a contract with codigoStatusMaquinario, which maps the same index to a code:
    // index 3, "P.T.I. OK", is "PO". Insert, remove or move an entry in both places at once. The
    // last three texts begin with a space, which counts when texts are compared. The list is built
    // on the first call and lives until the program ends, so the returned reference stays valid.
    static const QStringList itens{QStringLiteral("Aguardando Ent. Rep. Maquinario"),
                                   QStringLiteral("Em Reparo de Maquinario"),
                                   QStringLiteral("Sem P.T.I"),
                                   QStringLiteral("P.T.I. OK"),
                                   QStringLiteral("Aguardando Aut. Rep. Maquinario"),
                                   QStringLiteral("Venda"),
                                   QStringLiteral("Guardando Garantia"),
                                   QStringLiteral("Aguardando Peça"),
                                   QStringLiteral("Selo Azul ReeferService"),
                                   QStringLiteral(" E-P.T.I"),
                                   QStringLiteral(" Short P.T.I"),
                                   QStringLiteral(" Total Loass Maq")};
    return itens;
}

// Looks the code up by the index of the chosen text: 9 gives "PE" and 10 gives "PS", while -1 (no
// choice) and 12 give a null string.
QString codigoStatusMaquinario(int posicao)
{
    static const char* const codigos[] = {"EM", "RM", "SP", "PO", "AM", "VM", "GA", "AP", "SZ", "PE", "PS", "TS"};
    // The limit 12 is written by hand and must follow the length of the table; too large a limit
    // would read past its end.
    return posicao >= 0 && posicao < 12 ? QString::fromLatin1(codigos[posicao]) : QString();
}

// gravaTrocaStatusMaquinario uses this to choose between the two PTI stamps. It is wider than the
// test for a priced result there, which leaves "PE" out.
bool ehResultadoPti(const QString& codigo)
{
    return codigo == QLatin1String("PO") || codigo == QLatin1String("PE") || codigo == QLatin1String("PS");
}

bool visitaTevePtiOk(db::Connection& c, qint64 crunId)
{
    // Existence test: the selected value itself does not matter, only whether a row came back. It
    // looks at the whole status history of the visit, not at its current status.
    return c.scalar(QStringLiteral("SELECT CRUN_ID FROM STATUS WHERE CRUN_ID = ? AND STAT_STATUS = 'PO' LIMIT 1"), {crunId}).isValid();
}

bool temLinhaPowerSupply(db::Connection& c, qint64 crunId)
{
    // The line of the visit's first estimate, as the estimate screen adds it.
    return c.scalar(QStringLiteral("SELECT I.ITES_ID FROM ITENS_ESTIMATIVA I INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                                   "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                                   "WHERE I.CRUN_ID = ? AND S.SERV_CODE = 'MCOPU' AND I.ESMT_ID = "
                                   "(SELECT MIN(E.ESMT_ID) FROM ESTIMATIVAS E WHERE E.CRUN_ID = ?) LIMIT 1"),
                    {crunId, crunId})
        .isValid();
}

// Expects a non-empty seal, since an empty one would match visits stored with empty text; the
// status change tests for that before calling. Visits of the same unit are left out by number, so
// a unit may return with the seal it had before.
std::optional<QString> outroContainerDoLacreVent(db::Connection& c, const QString& numeroCntr, const QString& lacre)
{
    // Seal and number go through the same clean-up, so " ab'12 " is looked up as "AB12". RTRIM
    // removes column padding that would make the unit differ from itself. When several visits
    // match, the one with the lowest id is named.
    const QVariant outro = c.scalar(QStringLiteral("SELECT RTRIM(CRUN_NUMERO) FROM CNTR_RUN WHERE LACRE_VENT = ? AND RTRIM(CRUN_NUMERO) <> ? "
                                                   "ORDER BY CRUN_ID LIMIT 1"),
                                    {selo(lacre), selo(numeroCntr)});
    if (!outro.isValid())
        return std::nullopt;
    return outro.toString();
}

// Expects posicao to be an index into itensStatusMaquinario. The result is filled inside the
// lambda through a reference and handed out only once the transaction call has returned.
ResultadoTrocaMaquinario gravaTrocaStatusMaquinario(db::Connection& c, const TrocaStatusMaquinario& t)
{
    ResultadoTrocaMaquinario r;
    r.codigo = codigoStatusMaquinario(t.posicao);
    c.transaction([&] {
        // Setting the column to itself changes no data but takes the write lock on the visit, so
        // another session cannot change the row between the checks and the writes below. RETURNING
        // supplies the container and owner ids from that same locked row.
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = CRUN_STATUS_MAQ WHERE CRUN_ID = ? "
                                           "RETURNING CNTR_ID, ARM_ID"),
                            {t.crunId});
        // No row means the visit id does not exist; the refusal comes before anything has been
        // written.
        if (!l.proxima())
            throw Recusa(QStringLiteral("Container não Localizado !"));
        const qint64 cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
        const qint64 armId = l.inteiro(QStringLiteral("ARM_ID"));
        const QString vent = selo(t.lacreVent);
        // A blank seal skips the test, because any number of units may be without one.
        if (!vent.isEmpty())
            if (const std::optional<QString> outro = outroContainerDoLacreVent(c, t.numero, vent))
                throw Recusa(QStringLiteral("Lacre em uso no container ") + *outro + QStringLiteral(" ! "), nullptr, Icone::Erro);
        // The kind is read now rather than taken from the screen, which may have been filled
        // before the unit's type was changed.
        const QVariant tipo = c.scalar(QStringLiteral("SELECT Y.TYPE_TIPO FROM CONTAINER C INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID "
                                                      "WHERE C.CNTR_ID = ?"),
                                       {cntrId});
        // Only kind 'S' is refused. If no type row is found the value is invalid and the change
        // goes on.
        if (tipo.isValid() && aparaEspacos(tipo.toString()) == QLatin1String("S"))
            throw Recusa(kTipoNaoConfereReefer);
        // Prepared once so that both branches below store the seals alike, with a blank one as
        // null.
        const QVariant lacres[] = {textoOuNulo(vent), textoOuNulo(selo(t.lacreMaquina))};
        const QString rmk = semApostrofos(t.rmk).toUpper();
        // These two results carry a price, taken from the owner's current rates and copied to the
        // visit, so a later change of the rate does not alter it.
        if (r.codigo == QLatin1String("PO") || r.codigo == QLatin1String("PS")) {
            // A column name cannot be bound as a parameter, so it is put into the SQL text; it
            // comes from these two literals and never from user input.
            const QString coluna = r.codigo == QLatin1String("PO") ? QStringLiteral("ARM_PTI") : QStringLiteral("ARM_PTI_SHORT");
            const double preco = centavos(c.scalar(QStringLiteral("SELECT COALESCE(%1, 0) FROM ARMADOR WHERE ARM_ID = ?").arg(coluna), {armId}).toDouble());
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = ?, CRUN_DATA_PTI = ?, CRUN_VLR_PTI = ?, LACRE_VENT = ?, "
                                  "LACRE_MAQUINA = ?, CRUN_PTI_RMK = ? WHERE CRUN_ID = ?"),
                   {r.codigo, t.momento, preco, lacres[0], lacres[1], rmk, t.crunId});
        } else {
            // CRUN_VLR_PTI is not in this statement, so whatever price the visit holds stays. "PE"
            // records the date without a price; the other codes that come here clear the date to
            // null.
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = ?, CRUN_DATA_PTI = ?, LACRE_VENT = ?, LACRE_MAQUINA = ?, "
                                  "CRUN_PTI_RMK = ? WHERE CRUN_ID = ?"),
                   {r.codigo, r.codigo == QLatin1String("PE") ? QVariant(t.momento) : QVariant(QMetaType::fromType<QDateTime>()), lacres[0],
                    lacres[1], rmk, t.crunId});
        }
        // An unticked mark is stored as null, not as 'F', so queries on CNTR_CA must look for 'T'
        // or null.
        if (cntrId > 0)
            c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = ? WHERE CNTR_ID = ?"),
                   {t.comCA ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()), cntrId});
        insereLog(c, {aparaEspacos(t.documento), QStringLiteral("Crun - Talvik"), QStringLiteral("Alteracao"), t.usuario,
                      QStringLiteral("Status Reefer - ") + r.codigo});
        r.energia = {};
        // When the power-supply line was not asked for, energia keeps its default value; the
        // caller should read it only if it set incluiEnergia.
        if (t.incluiEnergia)
            r.energia = GeraEstimativaMaquinario(c, armId, t.crunId, t.momento, t.usuaId);
        // "PO", "PE" and "PS" get the OK stamp and every other code the Dm stamp, so each status
        // change sets exactly one of the two.
        if (ehResultadoPti(r.codigo)) {
            // Finishing the repair along with the PTI is a setting of the owner: it happens only
            // for 'T', and a missing owner row counts as no.
            const QVariant boxPti = c.scalar(QStringLiteral("SELECT ARM_BOX_PTI_OK FROM ARMADOR WHERE ARM_ID = ?"), {armId});
            if (boxPti.isValid() && aparaEspacos(boxPti.toString()) == QLatin1String("T"))
                FinalizaReparoReefer(c, t.crunId);
            MarcaDataPtiOk(c, t.crunId);
        } else {
            MarcaDataPtiDm(c, t.crunId);
        }
    });
    return r;
}

// ---- check list ---------------------------------------------------------------------------------

QList<qint64> itensMarcadosDaVisita(db::Connection& c, qint64 crunId)
{
    QList<qint64> ids;
    // The query has no ORDER BY, so callers must not rely on the order of the ids.
    db::Leitor l = c.le(QStringLiteral("SELECT VISUAL_CHECK FROM VISUAL_CHECK_CRUN WHERE CRUN_ID = ?"), {crunId});
    while (l.proxima())
        ids << l.inteiro(QStringLiteral("VISUAL_CHECK"));
    return ids;
}

void gravaCheckList(db::Connection& c, const CheckListVisita& v)
{
    c.transaction([&] {
        // The boxes are stored as typed apart from apostrophes: caixa neither trims nor changes
        // case, unlike selo in the status change. The date here keeps the full time, seconds
        // included.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = ?, LACRE_MAQUINA = ?, TEMPERATURA = ?, CRUN_DT_CHECK_LIST = ? WHERE CRUN_ID = ?"),
               {caixa(v.lacreVent), caixa(v.lacreMaquina), caixa(v.temperatura), v.momento, v.crunId});
        // Drops the seconds for the item rows: 14:37:52 is recorded as 14:37:00.
        const QDateTime cadastro(v.momento.date(), QTime(v.momento.time().hour(), v.momento.time().minute()));
        for (const auto& [item, marcado] : v.itens) {
            // Items that are not in the list are left as they are, so the caller must pass an
            // unticked item explicitly to have it removed. Deleting one that was never recorded
            // does nothing. The insert needs the unique key on visit and item that its conflict
            // clause names.
            if (marcado)
                // The first recording of an item keeps its date.
                c.exec(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK, DATA_CADASTRO) VALUES (?, ?, ?) "
                                      "ON CONFLICT (CRUN_ID, VISUAL_CHECK) DO NOTHING"),
                       {v.crunId, item, cadastro});
            else
                c.exec(QStringLiteral("DELETE FROM VISUAL_CHECK_CRUN WHERE VISUAL_CHECK = ? AND CRUN_ID = ?"), {item, v.crunId});
        }
        insereLog(c, {aparaEspacos(v.documento), QStringLiteral("Crun - Talvik"), QStringLiteral("Alteracao"), v.usuario, QStringLiteral("CheckList")});
    });
}

// ---- reefer damage value and yard location ------------------------------------------------------

std::optional<double> valorBrasileiro(const QString& texto)
{
    // Dots are taken as thousands marks and removed wherever they stand, then the comma becomes
    // the decimal point: "1.000,00" turns into "1000,00", then "1000.00", and gives 1000. By the
    // same rule "12.5" gives 125.
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = (QStringLiteral("0") + t).toDouble(&ok);
    // Signed texts are refused, so a result is never negative. A second comma, as in "1,2,3",
    // leaves two decimal points and fails the conversion.
    if (!ok || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return v;
}

void gravaValorReefer(db::Connection& c, qint64 crunId, std::optional<double> valor, const QString& documento, const QString& usuario)
{
    c.transaction([&] {
        // nullopt clears the value to null, while 0 is stored as a value of zero.
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_VLR_REEFER = ? WHERE CRUN_ID = ?"), {numeroOuNulo(valor), crunId});
        insereLog(c, {aparaEspacos(documento), QStringLiteral("Crun - Talvik"), QStringLiteral("Alteracao"), usuario,
                      QStringLiteral("Valor Av.Reefer - ")});
    });
}

void gravaLocalizacao(db::Connection& c, qint64 crunId, const QString& remocao, const QString& posicao, const QString& documento,
                      const QString& usuario)
{
    c.transaction([&] {
        // The unit may have left since the look-up: a closed visit keeps its last location.
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_REMOCAO = ?, CRUN_POSICAO = ? WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F' "
                                           "RETURNING CRUN_ID"),
                            {remocao, semApostrofos(posicao).trimmed().toUpper(), crunId});
        // The open-visit condition sits in the UPDATE itself, so test and write cannot be
        // separated by another session. No returned row means a closed visit or an unknown id, and
        // both get the same refusal.
        if (!l.proxima())
            throw Recusa(kContainerNaoEstaNoTerminal);
        insereLog(c, {aparaEspacos(documento), QStringLiteral("Crun - Talvik"), QStringLiteral("Alteracao"), usuario,
                      QStringLiteral("Solic. de Serviço")});
    });
}

// ---- genset fuelling ----------------------------------------------------------------------------

bool existeGenset(db::Connection& c, const QString& numero)
{
    // The number is compared exactly as given, without trimming or changing case, so the caller
    // must pass it in its stored form. visitasDoGenset uses the same condition, so a number
    // accepted here has visits to list there.
    return c.scalar(QStringLiteral("SELECT R.CRUN_ID FROM CNTR_RUN R INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                   "INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID WHERE R.CRUN_NUMERO = ? "
                                   "AND (Y.TYPE_CODE = 'GENS' OR Y.TYPE_CODE = 'GEN') LIMIT 1"),
                    {numero})
        .isValid();
}

QList<VisitaGenset> visitasDoGenset(db::Connection& c, const QString& numero)
{
    QList<VisitaGenset> vs;
    // The left joins keep a visit that has no fuelling, no gate-out activity or no coupled
    // container; inner joins would drop it from the list. CC is the coupled container's own visit,
    // reached through CRUN_ID_GENSET, and its number is renamed CONTAINER because both visits have
    // a CRUN_NUMERO. Fuelling is unique per visit, as the save's conflict key requires, so that
    // join does not repeat a visit.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.DATA_IN, R.DATA_OUT, AB.ABAST_OLEO, A.ACTVY_NOME, "
                                       "CC.CRUN_NUMERO AS CONTAINER, YC.TYPE_CODE AS TIPO_CNTR FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID "
                                       "LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_OUT "
                                       "LEFT JOIN ABASTECIMENTO AB ON AB.CRUN_ID = R.CRUN_ID "
                                       "LEFT JOIN CNTR_RUN CC ON CC.CRUN_ID = R.CRUN_ID_GENSET "
                                       "LEFT JOIN CONTAINER C2 ON C2.CNTR_ID = CC.CNTR_ID LEFT JOIN CNTR_TYPE YC ON YC.TYPE_ID = C2.TYPE_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND (Y.TYPE_CODE = 'GENS' OR Y.TYPE_CODE = 'GEN') ORDER BY R.CRUN_ID DESC"),
                        {numero});
    while (l.proxima()) {
        VisitaGenset v;
        v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
        v.numero = textoOu(l, QStringLiteral("CRUN_NUMERO"));
        v.dataIn = l.nulo(QStringLiteral("DATA_IN")) ? QDateTime() : l.dataHora(QStringLiteral("DATA_IN"));
        v.dataOut = l.nulo(QStringLiteral("DATA_OUT")) ? QDateTime() : l.dataHora(QStringLiteral("DATA_OUT"));
        // nullopt covers both a visit without a fuelling row and a row with null litres.
        v.litros = numeroOpcional(l, QStringLiteral("ABAST_OLEO"));
        v.movSaida = textoOu(l, QStringLiteral("ACTVY_NOME"));
        v.container = textoOu(l, QStringLiteral("CONTAINER"));
        v.tipoContainer = textoOu(l, QStringLiteral("TIPO_CNTR"));
        vs << v;
    }
    return vs;
}

std::optional<GensetDoAbastecimento> gensetDoAbastecimento(db::Connection& c, qint64 crunId)
{
    // The type is joined but not tested, so any visit id is answered; whether it is a genset has
    // to be settled before the call.
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, R.CRUN_NUMERO, R.DATA_IN, R.ARM_ID, R.CRUN_ID_GENSET, R.CRUN_OLEO, R.CRUN_HORIMETRO, "
                                       "R.CRUN_TQ01LAC01, R.CRUN_TQ01LAC02, R.CRUN_TQ02LAC01, R.CRUN_TQ02LAC02 FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID "
                                       "WHERE R.CRUN_ID = ?"),
                        {crunId});
    if (!l.proxima())
        return std::nullopt;
    GensetDoAbastecimento g;
    g.crunId = crunId;
    g.armId = l.inteiro(QStringLiteral("ARM_ID"));
    // This is the id to pass to saidaDoContainerAcoplado, which treats 0 or less as nothing
    // coupled.
    g.crunIdCntr = l.inteiro(QStringLiteral("CRUN_ID_GENSET"));
    g.numero = textoOu(l, QStringLiteral("CRUN_NUMERO"));
    g.dataIn = l.nulo(QStringLiteral("DATA_IN")) ? QDate() : l.data(QStringLiteral("DATA_IN"));
    const QString traco = QStringLiteral("-");
    g.oleo = numeroTexto(l, QStringLiteral("CRUN_OLEO"), traco);
    g.horimetro = numeroTexto(l, QStringLiteral("CRUN_HORIMETRO"), traco);
    // The four fields run through tank 01 with its two seals, then tank 02 with its two.
    g.tk01 = textoOu(l, QStringLiteral("CRUN_TQ01LAC01"), traco);
    g.tk02 = textoOu(l, QStringLiteral("CRUN_TQ01LAC02"), traco);
    g.tk03 = textoOu(l, QStringLiteral("CRUN_TQ02LAC01"), traco);
    g.tk04 = textoOu(l, QStringLiteral("CRUN_TQ02LAC02"), traco);
    return g;
}

std::optional<SaidaDoContainer> saidaDoContainerAcoplado(db::Connection& c, qint64 crunIdCntr)
{
    // Without a coupled container there is nothing to look up, so the query is spared.
    if (crunIdCntr <= 0)
        return std::nullopt;
    // R is the container visit, G the genset visit coupled to it (which carries the voyage's data).
    db::Leitor l = c.le(
        QStringLiteral("SELECT R.CRUN_NUMERO, Y.TYPE_CODE, Y.TYPE_NOME, C.CNTR_TARA, R.PLACA_OUT, R.MOTOR_OUT, R.DATA_OUT, A.ARM_NOME, "
                       "R.VIAGEM_OUT, R.CRUN_INTER_OUT, R.CRUN_PROBE, R.CRUN_PAYLOAD, T.TRANSP_NOME, B.BKG_NUMERO, N.NAV_NOME, "
                       "P1.PORT_NOME AS P1, P2.PORT_NOME AS P2, CL.CLIENTE_NOME, CG.CARG_NOME FROM CNTR_RUN R "
                       "INNER JOIN CNTR_RUN G ON R.CRUN_ID_GENSET = G.CRUN_ID INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = C.TYPE_ID "
                       "LEFT JOIN TRANSPORT T ON T.TRANSP_ID = G.TRANSP_ID_OUT LEFT JOIN NAVIOS N ON N.NAV_ID = G.NAV_ID_OUT "
                       "LEFT JOIN PORTOS P1 ON P1.PORT_ID = G.PORT_ID_DEST_OUT LEFT JOIN PORTOS P2 ON P2.PORT_ID = G.PORT_ID_DESC_OUT "
                       "LEFT JOIN BOOKING B ON B.BKG_ID = G.BKG_ID LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = G.CLIENTE_ID_OUT "
                       "LEFT JOIN CARGAS CG ON CG.CARG_ID = G.CARG_ID WHERE R.CRUN_ID = ?"),
        {crunIdCntr});
    // The inner join on the genset visit means a container visit that does not point back to a
    // genset visit also gives nullopt, even though the visit itself exists.
    if (!l.proxima())
        return std::nullopt;
    SaidaDoContainer s;
    const QString traco = QStringLiteral("-");
    s.numero = textoOu(l, QStringLiteral("CRUN_NUMERO"));
    // The space is added even when one part is empty, so an empty name leaves a trailing blank.
    s.tipo = textoOu(l, QStringLiteral("TYPE_CODE")) + QLatin1Char(' ') + textoOu(l, QStringLiteral("TYPE_NOME"));
    s.tara = numeroTexto(l, QStringLiteral("CNTR_TARA"), traco);
    s.placa = textoOu(l, QStringLiteral("PLACA_OUT"));
    s.motorista = textoOu(l, QStringLiteral("MOTOR_OUT"));
    s.dataOut = l.nulo(QStringLiteral("DATA_OUT")) ? QDateTime() : l.dataHora(QStringLiteral("DATA_OUT"));
    s.armador = textoOu(l, QStringLiteral("ARM_NOME"));
    s.viagem = textoOu(l, QStringLiteral("VIAGEM_OUT"));
    // No substitute is passed here, so a null shows as empty, unlike the tare above, which shows a
    // dash.
    s.intercambio = numeroTexto(l, QStringLiteral("CRUN_INTER_OUT"));
    s.probe = textoOu(l, QStringLiteral("CRUN_PROBE"), traco);
    s.payload = textoOu(l, QStringLiteral("CRUN_PAYLOAD"), traco);
    s.transp = textoOu(l, QStringLiteral("TRANSP_NOME"));
    s.booking = textoOu(l, QStringLiteral("BKG_NUMERO"));
    s.navio = textoOu(l, QStringLiteral("NAV_NOME"));
    s.portoDesc = textoOu(l, QStringLiteral("P1"));
    s.portoFinal = textoOu(l, QStringLiteral("P2"));
    s.cliente = textoOu(l, QStringLiteral("CLIENTE_NOME"));
    s.carga = textoOu(l, QStringLiteral("CARG_NOME"));
    return s;
}

std::optional<AbastecimentoGenset> abastecimentoDoGenset(db::Connection& c, qint64 crunId)
{
    // CRUN_ID is the key on which gravaAbastecimento rewrites, so there is at most one row to
    // read.
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_ID, ABAST_DATA, ABAST_OS, ABAST_HORIMETRO, ABAST_OLEO, ABAST_OLEO_SOBRA, "
                                       "ABAST_OLEO_DIF, ABAST_VL_DIESEL FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {crunId});
    if (!l.proxima())
        return std::nullopt;
    AbastecimentoGenset a;
    a.crunId = crunId;
    a.armId = l.inteiro(QStringLiteral("ARM_ID"));
    a.data = l.nulo(QStringLiteral("ABAST_DATA")) ? QDate() : l.data(QStringLiteral("ABAST_DATA"));
    // Null columns stay nullopt, but gravaAbastecimento writes 0 for a missing number, so a field
    // saved without a value reads back as 0.
    a.os = numeroOpcional(l, QStringLiteral("ABAST_OS"));
    a.horimetro = numeroOpcional(l, QStringLiteral("ABAST_HORIMETRO"));
    a.oleo = numeroOpcional(l, QStringLiteral("ABAST_OLEO"));
    a.sobra = numeroOpcional(l, QStringLiteral("ABAST_OLEO_SOBRA"));
    a.dif = numeroOpcional(l, QStringLiteral("ABAST_OLEO_DIF"));
    a.vlDiesel = numeroOpcional(l, QStringLiteral("ABAST_VL_DIESEL"));
    return a;
}

void gravaAbastecimento(db::Connection& c, const AbastecimentoGenset& a, const QString& documento, const QString& usuario, int usuaId)
{
    c.transaction([&] {
        // The values are bound by position and must stay in the order of the column list in the
        // INSERT. An owner id of 0 is stored as null, the order number is rounded to a whole one
        // (12.6 becomes 13), and other missing numbers become 0.
        const QVariantList valores{a.crunId,
                                   a.armId > 0 ? QVariant(a.armId) : QVariant(QMetaType::fromType<qint64>()),
                                   a.data,
                                   QVariant(qint64(std::llround(a.os.value_or(0)))),
                                   a.horimetro.value_or(0),
                                   a.oleo.value_or(0),
                                   a.sobra.value_or(0),
                                   a.dif.value_or(0),
                                   a.vlDiesel.value_or(0)};
        // One row per genset visit (the screen refuses a save over a row another workstation changed).
        c.exec(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ARM_ID, ABAST_DATA, ABAST_OS, ABAST_HORIMETRO, ABAST_OLEO, ABAST_OLEO_SOBRA, "
                              "ABAST_OLEO_DIF, ABAST_VL_DIESEL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (CRUN_ID) DO UPDATE SET "
                              "ARM_ID = EXCLUDED.ARM_ID, ABAST_DATA = EXCLUDED.ABAST_DATA, ABAST_OS = EXCLUDED.ABAST_OS, "
                              "ABAST_HORIMETRO = EXCLUDED.ABAST_HORIMETRO, ABAST_OLEO = EXCLUDED.ABAST_OLEO, "
                              "ABAST_OLEO_SOBRA = EXCLUDED.ABAST_OLEO_SOBRA, ABAST_OLEO_DIF = EXCLUDED.ABAST_OLEO_DIF, "
                              "ABAST_VL_DIESEL = EXCLUDED.ABAST_VL_DIESEL"),
               valores);
        insereLog(c, {aparaEspacos(documento), QStringLiteral("GenSet Abastecimento - Talvik"), QStringLiteral("Alteracao"), usuario,
                      QStringLiteral("GenSet")});
        // Runs after the row is stored and inside the same transaction. It gets the same zero
        // defaults as the row, so the charge is worked out from the litres and diesel value just
        // saved.
        GeraEstimativaAbastecimento(c, a.crunId, a.armId, a.data, a.oleo.value_or(0), a.vlDiesel.value_or(0), a.horimetro.value_or(0), usuaId);
    });
}

void excluiAbastecimento(db::Connection& c, qint64 crunId)
{
    // Only the fuelling row is removed; this function does not touch the visit's estimate. A visit
    // without such a row is left unchanged.
    c.transaction([&] { c.exec(QStringLiteral("DELETE FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {crunId}); });
}

}  // namespace qv::dados
