/*
 * Loads and saves the correction of a container visit's gate-out. The load reads the visit with
 * one wide joined query, refuses it when something its activity needs is missing, and for exports
 * also looks for a truck pre-registration to propose. The small look-ups serve single fields of
 * the form. The save takes the visit again, settles the pre-registration and the booking, gathers
 * the columns the chosen activity touches into one UPDATE, then writes the export seal, the log
 * row and the integration rows. It opens no transaction itself, so the caller's must cover the
 * whole save, or a refusal halfway would leave earlier writes behind.
 */
#include "gate/manutencao/dados/ManutencaoSaida.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "containers/regras/BaixaDoBooking.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/Lacres.h"
#include "gate/dados/Visitas.h"
#include "gate/manutencao/dados/Correcao.h"
#include "planning/dados/Bookings.h"

#include <tuple>

namespace qv::dados {

namespace {

// The null keeps the type of the column it is bound to; a missing value becomes NULL in the
// database, never 0.
QVariant opcional(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>()); }
QVariant opcional(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>()); }
// An empty text becomes NULL. Used only where an empty field must clear the column; elsewhere the
// text is bound as it comes, or skipped to keep the stored one.
QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s); }
// The two export activities share most rules. They differ where the truck matters: the internal
// one has no plate, driver name or haulier to check or write.
bool exportacao(int a) { return a == kSaidaExportacao || a == kSaidaExportacaoInterna; }

}  // namespace

// Works in three steps on a single row: decide whether there is a gate-out to show, check what the
// stored activity requires, then copy the columns. All checks come before the first form field is
// copied, so a refusal leaves nothing half filled.
SaidaParaCorrecao leSaidaParaCorrecao(db::Connection& c, qint64 crunId)
{
    // Every register is a LEFT JOIN, so a missing port or client cannot hide the visit itself.
    // ARMADOR is joined three times (line, lessor, lessee) and PORTOS twice, hence the aliases.
    // ATIV_ACHADA and PRECAD_ACHADO repeat an id from the register's side: null there, with the
    // visit's own id filled, means the register row is gone.
    db::Leitor l = c.le(
        QStringLiteral(
            "SELECT R.CRUN_NUMERO, R.CNTR_ID, R.ACTVY_ID_OUT, A.ACTVY_ID AS ATIV_ACHADA, R.DATA_OUT, R.OBS_OUT, R.CRUN_VL_OUT, "
            "R.CRUN_HANDLING_OUT, R.SOLIC_SERV_OUT, R.PLACA_OUT, R.MOTOR_OUT, M.MOTO_CPF, R.ARM_ID, L.ARM_CODE, "
            "R.TRANSP_ID_OUT, TR.TRANSP_CODE, R.DEPOT_ID, D.DEPOT_CODE, R.TERM_ID_OUT, TE.TERM_CODE, R.LEAS_ID_OUT, "
            "LE.ARM_CODE AS LEAS_CODE, R.ARM_ID_OUT, LO.ARM_CODE AS ARM_OUT_CODE, R.NAV_ID_OUT, N.NAV_CODE, R.VIAGEM_OUT, "
            "R.PORT_ID_DEST_OUT, PD.PORT_CODE AS DEST_CODE, R.PORT_ID_DESC_OUT, PF.PORT_CODE AS DESC_CODE, R.CLIENTE_ID_OUT, "
            "CL.CLIENTE_CODE, CL.CLIENTE_LACRE, R.CARG_ID, CG.CARG_CODE, R.BKG_ID, B.BKG_NUMERO, R.ONHIRE_BOOKING, R.ONHIRE_ID, "
            "O.ONHIRE_DOC, R.LACRE_PORTA, R.LACRE_EXPORT, R.LACRE_MAQUINA, R.LACRE_VENT, R.LACRE_LONA, R.LACRE_LONE_TERM, "
            "R.TEMPERATURA, R.UMIDIDADE, R.VENTILACAO, R.CRUN_OLEO, R.CRUN_HORIMETRO, R.CRUN_TQ01LAC01, R.CRUN_TQ01LAC02, "
            "R.CRUN_TQ02LAC01, R.CRUN_TQ02LAC02, R.PRECAD_ID_OUT, P.PRECAD_ID AS PRECAD_ACHADO, P.PRECAD_DATA, "
            "T.TYPE_ID, T.TYPE_CODE, T.TYPE_NOME, T.TYPE_LACRE "
            "FROM CNTR_RUN R LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_OUT LEFT JOIN ARMADOR L ON L.ARM_ID = R.ARM_ID "
            "LEFT JOIN MOTORISTAS M ON M.MOTO_ID = R.MOTO_ID_OUT LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = R.TRANSP_ID_OUT "
            "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID LEFT JOIN TERMINAIS TE ON TE.TERM_ID = R.TERM_ID_OUT "
            "LEFT JOIN ARMADOR LE ON LE.ARM_ID = R.LEAS_ID_OUT LEFT JOIN ARMADOR LO ON LO.ARM_ID = R.ARM_ID_OUT "
            "LEFT JOIN NAVIOS N ON N.NAV_ID = R.NAV_ID_OUT LEFT JOIN PORTOS PD ON PD.PORT_ID = R.PORT_ID_DEST_OUT "
            "LEFT JOIN PORTOS PF ON PF.PORT_ID = R.PORT_ID_DESC_OUT LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = R.CLIENTE_ID_OUT "
            "LEFT JOIN CARGAS CG ON CG.CARG_ID = R.CARG_ID LEFT JOIN BOOKING B ON B.BKG_ID = R.BKG_ID "
            "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = R.ONHIRE_ID LEFT JOIN PRECADASTRO P ON P.PRECAD_ID = R.PRECAD_ID_OUT "
            "LEFT JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = K.TYPE_ID "
            "WHERE R.CRUN_ID = ?"),
        {crunId});
    // A visit gone, or one without a gate-out activity, opens the screen empty, bound to no visit.
    if (!l.proxima() || l.nulo(QStringLiteral("ACTVY_ID_OUT")) || l.nulo(QStringLiteral("ATIV_ACHADA"))) {
        // Also reached when ACTVY_ID_OUT is filled but names no row of ATIVIDADES. The row must be
        // fetched first; the null tests only run when there is one.
        SaidaParaCorrecao vazia;
        vazia.vazia = true;
        return vazia;
    }
    // An activity without its date is refused, not opened empty: the visit does have a gate-out,
    // but an incomplete one.
    if (l.nulo(QStringLiteral("DATA_OUT")))
        throw Recusa(kVisitaSemSaida);
    SaidaParaCorrecao s;
    s.crunId = crunId;
    s.atividade = int(l.inteiro(QStringLiteral("ACTVY_ID_OUT")));
    const int a = s.atividade;
    // One message names what the gate-out points to and is missing: the form is never shown half filled.
    auto falta = [](const char* o) {
        // Only builds the refusal; each caller throws it. The first missing item wins, so a visit
        // lacking both line and client reports the line.
        return Recusa(QStringLiteral("Esta visita não pode ser corrigida: falta ") + QString::fromUtf8(o) + QStringLiteral(" da saída !"));
    };
    // A required id that is null stops the load; an id whose register row is gone only leaves its pair
    // empty (the save then asks for it). The depot's row is required too.
    auto semId = [&](const char* coluna) { return l.nulo(QString::fromLatin1(coluna)); };
    if (l.nulo(QStringLiteral("CNTR_ID")))
        throw falta("o container");
    if (semId("ARM_ID"))
        throw falta("o armador");
    if (l.nulo(QStringLiteral("DEPOT_ID")) || l.nulo(QStringLiteral("DEPOT_CODE")))
        throw falta("o depósito");
    // The requirements follow the stored activity, not the one the user may choose later. A sale,
    // for instance, needs container, line, depot, plate, haulier and client, and passes with a
    // null ship or port.
    if (a != kSaidaExportacaoInterna && (l.nulo(QStringLiteral("PLACA_OUT")) || semId("TRANSP_ID_OUT")))
        throw falta("a placa ou a transportadora");
    if ((a == kSaidaEmbarqueVazios || a == kSaidaOffHire || a == kSaidaOnHire) && semId("TERM_ID_OUT"))
        throw falta("o terminal");
    if (a == kSaidaOffHire && semId("LEAS_ID_OUT"))
        throw falta("a leasing");
    // For these two activities the other party is in ARM_ID_OUT, while an off-hire keeps it in
    // LEAS_ID_OUT. The message is the same, and the code shown as leasCode is chosen by the same
    // split.
    if ((a == kSaidaOnHire || a == kSaidaSubLeasing) && semId("ARM_ID_OUT"))
        throw falta("a leasing");
    if ((exportacao(a) || a == kSaidaEmbarqueVazios) && (semId("NAV_ID_OUT") || l.nulo(QStringLiteral("VIAGEM_OUT"))))
        throw falta("o navio ou a viagem");
    if (exportacao(a) && (semId("PORT_ID_DEST_OUT") || semId("PORT_ID_DESC_OUT")))
        throw falta("o porto");
    // An empty shipment needs this one port only; the exports need both.
    if (a == kSaidaEmbarqueVazios && semId("PORT_ID_DESC_OUT"))
        throw falta("o porto");
    if ((exportacao(a) || a == kSaidaVenda) && semId("CLIENTE_ID_OUT"))
        throw falta("o cliente");
    if (exportacao(a) && semId("CARG_ID"))
        throw falta("a carga");

    // Trims the text columns. ONHIRE_BOOKING and LACRE_LONA are read without it, because they go
    // to the form exactly as stored.
    auto t = [&](const char* coluna) { return l.texto(QString::fromLatin1(coluna)).trimmed(); };
    s.numero = t("CRUN_NUMERO");
    s.dataSaida = l.dataHora(QStringLiteral("DATA_OUT"));
    s.obs = t("OBS_OUT");
    s.valorHandling = l.valor(QStringLiteral("CRUN_VL_OUT"));
    // Only "T" means free; the save writes "T" or NULL, so a null comes back as not free.
    s.handlingFree = t("CRUN_HANDLING_OUT") == QLatin1String("T");
    s.doc = t("SOLIC_SERV_OUT");
    s.placa = t("PLACA_OUT");
    s.motorista = t("MOTOR_OUT");
    s.motoCpf = t("MOTO_CPF");
    s.armId = l.inteiro(QStringLiteral("ARM_ID"));
    s.armCode = t("ARM_CODE");
    s.transpCode = t("TRANSP_CODE");
    s.depotCode = t("DEPOT_CODE");
    s.termCode = t("TERM_CODE");
    s.leasCode = a == kSaidaOffHire ? t("LEAS_CODE") : t("ARM_OUT_CODE");
    s.navCode = t("NAV_CODE");
    s.viagem = t("VIAGEM_OUT");
    s.portDestCode = t("DEST_CODE");
    s.portDescCode = t("DESC_CODE");
    s.clienteCode = t("CLIENTE_CODE");
    // Only an explicit "F" marks the client as working without seal; a client with any other
    // value, or none, counts as needing one.
    s.clienteSemLacre = t("CLIENTE_LACRE") == QLatin1String("F");
    s.cargCode = t("CARG_CODE");
    // Kept apart from bkgId because a null booking and a stored 0 both give bkgId 0.
    s.temBooking = !l.nulo(QStringLiteral("BKG_ID"));
    s.bkgId = s.temBooking ? l.inteiro(QStringLiteral("BKG_ID")) : 0;
    s.bkgNumero = t("BKG_NUMERO");
    s.onhireBooking = l.texto(QStringLiteral("ONHIRE_BOOKING"));
    s.onhireId = l.valor(QStringLiteral("ONHIRE_ID"));
    s.onhireDoc = t("ONHIRE_DOC");
    s.lacrePorta = t("LACRE_PORTA");
    s.lacreExport = t("LACRE_EXPORT");
    s.lacreMaquina = t("LACRE_MAQUINA");
    s.lacreVent = t("LACRE_VENT");
    s.lacreLona = l.texto(QStringLiteral("LACRE_LONA"));
    s.lacreLonaTerm = t("LACRE_LONE_TERM");
    s.temperatura = t("TEMPERATURA");
    s.umidade = t("UMIDIDADE");
    s.ventilacao = t("VENTILACAO");
    // As stored, in the workstation's number format (decimal comma, no grouping).
    QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    brasil.setNumberOptions(QLocale::OmitGroupSeparator);
    // Null gives an empty text, so a reading never taken is not shown as zero. The shortest form
    // prints no padding digits: 1234.5 becomes "1234,5". Inside the lambda, c is the column name
    // and hides the connection.
    const auto numero = [&](const char* coluna) {
        const QString c = QLatin1String(coluna);
        return l.nulo(c) ? QString() : brasil.toString(l.numero(c), 'f', QLocale::FloatingPointShortest);
    };
    s.oleo = numero("CRUN_OLEO");
    s.horimetro = numero("CRUN_HORIMETRO");
    s.tq01Lac01 = t("CRUN_TQ01LAC01");
    s.tq01Lac02 = t("CRUN_TQ01LAC02");
    s.tq02Lac01 = t("CRUN_TQ02LAC01");
    s.tq02Lac02 = t("CRUN_TQ02LAC02");
    // A stored id whose PRECADASTRO row is gone still fills precadIdOut, with precadExiste false,
    // so the form can tell a broken link from no link.
    if (!l.nulo(QStringLiteral("PRECAD_ID_OUT"))) {
        s.precadIdOut = l.inteiro(QStringLiteral("PRECAD_ID_OUT"));
        s.precadExiste = !l.nulo(QStringLiteral("PRECAD_ACHADO"));
        s.precadData = l.dataHora(QStringLiteral("PRECAD_DATA"));
    }
    // TYPE_ID comes from CNTR_TYPE, so it is null when either the container row or its type row is
    // missing; the type fields then keep their defaults.
    if (!l.nulo(QStringLiteral("TYPE_ID"))) {
        s.tipoId = l.inteiro(QStringLiteral("TYPE_ID"));
        s.tipoCodigo = t("TYPE_CODE");
        s.tipoNome = t("TYPE_NOME");
        s.tipoLacre = t("TYPE_LACRE");
    }
    // Reads past the last row so that this result is finished before the next query uses the same
    // connection.
    while (l.proxima()) {
    }
    // Only a proposal: nothing is linked or completed while loading, and the save checks the id
    // again before using it.
    if (exportacao(a) && s.temBooking && s.precadIdOut == 0) {
        // The truck's oldest release for this plate and booking that no other visit names, completed
        // or not (the export release completes the one it used). The internal export shows no plate,
        // so only a pre-registration without one can match.
        const QString placa = a == kSaidaExportacaoInterna ? QString(QLatin1String("")) : s.placa;
        // The lowest id counts as the oldest. The visit's own id is left out of the NOT EXISTS, so
        // only other visits block a candidate: with 40 and 52 matching and 40 named by another
        // visit, 52 is proposed.
        const QVariant p = c.scalar(QStringLiteral("SELECT P.PRECAD_ID FROM PRECADASTRO P WHERE P.PRECAD_PLACA = ? AND P.BKG_ID = ? "
                                                   "AND NOT EXISTS (SELECT 1 FROM CNTR_RUN R "
                                                   "WHERE R.PRECAD_ID_OUT = P.PRECAD_ID AND R.CRUN_ID <> ?) ORDER BY P.PRECAD_ID LIMIT 1"),
                                    {placa, s.bkgId, crunId});
        if (p.isValid() && !p.isNull())
            s.precadDaPlaca = p.toLongLong();
    }
    return s;
}

// Lists the gate-out activities by comparing the first characters of the name instead of using
// LIKE, so a "%" or "_" typed by the user matches only itself. An empty prefix lists the whole
// range, and a null name is treated as empty text.
QList<QPair<int, QString>> atividadesDaCorrecaoSaida(db::Connection& c, const QString& inicio)
{
    QList<QPair<int, QString>> r;
    db::Leitor l = c.le(QStringLiteral("SELECT ACTVY_ID, ACTVY_NOME FROM ATIVIDADES WHERE ACTVY_ID >= 11 AND ACTVY_ID <= 18 "
                                       "AND SUBSTR(COALESCE(ACTVY_NOME, ''), 1, ?) = ? ORDER BY ACTVY_ID"),
                        {int(inicio.size()), inicio});
    while (l.proxima())
        r << qMakePair(int(l.inteiro(QStringLiteral("ACTVY_ID"))), l.texto(QStringLiteral("ACTVY_NOME")));
    return r;
}

// The INNER JOINs make a booking count only when its client, ship and both ports exist; otherwise
// the result is nullopt even though the number is registered. Among several complete bookings with
// the same number, the lowest id wins. PORT_CODE is the port of PORT_ID_DEST_OUT and
// PORT_CODE_DESC that of PORT_ID_DESC_OUT.
std::optional<BookingDaCorrecao> bookingDaCorrecaoSaida(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BK.BKG_ID, PT.PORT_CODE AS PORT_CODE_DESC, CL.CLIENTE_CODE, NV.NAV_CODE, PO.PORT_CODE, "
                                       "BK.VIAGEM, CL.CLIENTE_LACRE FROM BOOKING BK "
                                       "INNER JOIN CLIENTES CL ON BK.CLIENTE_ID = CL.CLIENTE_ID INNER JOIN NAVIOS NV ON BK.NAV_ID = NV.NAV_ID "
                                       "INNER JOIN PORTOS PO ON BK.PORT_ID_DEST_OUT = PO.PORT_ID "
                                       "INNER JOIN PORTOS PT ON BK.PORT_ID_DESC_OUT = PT.PORT_ID "
                                       "WHERE BK.BKG_NUMERO = ? ORDER BY BK.BKG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    BookingDaCorrecao b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.portDestCode = l.texto(QStringLiteral("PORT_CODE")).trimmed();
    b.portDescCode = l.texto(QStringLiteral("PORT_CODE_DESC")).trimmed();
    b.navCode = l.texto(QStringLiteral("NAV_CODE")).trimmed();
    b.clienteCode = l.texto(QStringLiteral("CLIENTE_CODE")).trimmed();
    b.viagem = l.texto(QStringLiteral("VIAGEM")).trimmed();
    b.clienteSemLacre = l.texto(QStringLiteral("CLIENTE_LACRE")).trimmed() == QLatin1String("F");
    return b;
}

// Tells whether the booking has a line for this container type. It tests presence alone; the
// quantity left on the line is not looked at.
bool bookingTemTipo(db::Connection& c, qint64 bkgId, qint64 tipoId)
{
    return c.le(QStringLiteral("SELECT BKG_ID FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? LIMIT 1"), {bkgId, tipoId}).proxima();
}

// Returns 0 when no row has the document, and the lowest id when several do.
qint64 reservaDaCorrecaoPorDocumento(db::Connection& c, const QString& documento)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT ONHIRE_ID FROM ONHIRE WHERE ONHIRE_DOC = ? ORDER BY ONHIRE_ID LIMIT 1"), {documento});
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// Builds the codes in the order they are recorded: the extra ones of three lines first, then the
// activity's own. An export of line "ZEV " with a pre-registration gives CVE, SVE, SEX; another
// line gives SEX alone. An internal export gives SVI for those three lines and nothing for others,
// and a sub-leasing gives an empty list.
QStringList codigosIntegracaoSaida(int atividade, const QString& codigoLinha, bool comPreCadastro)
{
    QStringList r;
    static const QStringList linhas{QStringLiteral("ROZ"), QStringLiteral("ZEV"), QStringLiteral("ZIV")};
    if (linhas.contains(codigoLinha.trimmed())) {
        if (atividade == kSaidaExportacao) {
            if (comPreCadastro)
                r << QStringLiteral("CVE");
            r << QStringLiteral("SVE");
        } else if (atividade == kSaidaExportacaoInterna) {
            r << QStringLiteral("SVI");
        }
    }
    switch (atividade) {
    case kSaidaExportacao: r << QStringLiteral("SEX"); break;
    case kSaidaEmbarqueVazios: r << QStringLiteral("SEB"); break;
    case kSaidaOffHire: r << QStringLiteral("SOF"); break;
    case kSaidaTransferencia: r << QStringLiteral("STR"); break;
    case kSaidaOnHire: r << QStringLiteral("SON"); break;
    case kSaidaVenda: r << QStringLiteral("SVD"); break;
    default: break;
    }
    return r;
}

// Returns the id of the pre-registration the visit ends up with, 0 when none. Nothing is written
// before the visit is taken and found to still have its gate-out.
qint64 gravaCorrecaoSaida(db::Connection& c, const CorrecaoSaida& k)
{
    const VisitaEmCorrecao v = tomaVisitaEmCorrecao(c, k.crunId, k.numero);
    // The gate-out may have been undone since the form was loaded; correcting it then would bring
    // back an exit that no longer exists.
    if (!v.atividadeSaida || v.aberta)
        throw Recusa(kSaidaCorrigidaDesfeita);
    // Read before the UPDATE replaces them: the stored booking decides whether units move between
    // bookings, and the stored pre-registration decides whether a new one may be linked.
    db::Leitor l = c.le(QStringLiteral("SELECT R.BKG_ID, R.PRECAD_ID_OUT, K.TYPE_ID FROM CNTR_RUN R "
                                       "LEFT JOIN CONTAINER K ON K.CNTR_ID = R.CNTR_ID WHERE R.CRUN_ID = ?"),
                        {k.crunId});
    l.proxima();
    const qint64 bkgGuardado = l.nulo(QStringLiteral("BKG_ID")) ? 0 : l.inteiro(QStringLiteral("BKG_ID"));
    const bool temPrecadGuardado = !l.nulo(QStringLiteral("PRECAD_ID_OUT"));
    const qint64 tipoId = l.nulo(QStringLiteral("TYPE_ID")) ? 0 : l.inteiro(QStringLiteral("TYPE_ID"));
    while (l.proxima()) {
    }
    const int a = k.atividade;

    // The release pre-registration: a stored one stays. One the form found (an export's, by plate and
    // booking, which its release completed or not) is linked as it stands, completed or not, while no
    // other visit names it. Without one, the truck's oldest open one of this plate and booking that no
    // other visit names is completed (a conditional UPDATE) and linked.
    qint64 precadId = k.precadId;
    // A stored link skips this block, and precadId stays what the caller passed.
    if (!temPrecadGuardado) {
        const QString outraVisita = QStringLiteral("AND NOT EXISTS (SELECT 1 FROM CNTR_RUN R WHERE R.PRECAD_ID_OUT = P.PRECAD_ID AND R.CRUN_ID <> ?)");
        QVariant achado;
        // The form's proposal may have been deleted or taken by another visit since the load. If
        // so the query finds nothing and the visit stays unlinked; no other candidate is searched.
        if (precadId > 0) {
            achado = c.scalar(QStringLiteral("SELECT P.PRECAD_ID FROM PRECADASTRO P WHERE P.PRECAD_ID = ? ") + outraVisita
                                  + QStringLiteral(" ") + c.dialect().seguraLinhas(),
                              {precadId, k.crunId});
        } else if (k.bkgId > 0 && (a == kSaidaExportacao || a == kSaidaOffHire || a == kSaidaTransferencia || a == kSaidaVenda)) {
            // The 'F' test is repeated outside the sub-select so that, of two saves picking the
            // same row, only the first changes it; the second gets no row back and links nothing.
            // RETURNING hands over the id without another read. The three values follow the order
            // of the marks: plate, booking, visit.
            achado = c.scalar(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = (SELECT P.PRECAD_ID "
                                             "FROM PRECADASTRO P WHERE P.PRECAD_PLACA = ? AND P.BKG_ID = ? AND P.PRECAD_COMPLETED = 'F' ")
                                  + outraVisita + QStringLiteral(" ORDER BY P.PRECAD_ID LIMIT 1) AND PRECAD_COMPLETED = 'F' RETURNING PRECAD_ID"),
                              {k.placa, k.bkgId, k.crunId});
        }
        // From here on 0 means no link, which also switches off the date update and the CVE code.
        precadId = achado.isValid() && !achado.isNull() ? achado.toLongLong() : 0;
    }

    // Column names and values grow in step, so the n-th mark always gets the n-th value. A column
    // not added keeps what is stored, which is how "unchanged" is expressed below; writing NULL
    // has to be asked for. The branches add each column at most once.
    QStringList sets;
    QVariantList p;
    auto poe = [&](const QString& coluna, const QVariant& valor) {
        sets << coluna + QStringLiteral(" = ?");
        p << valor;
    };
    poe(QStringLiteral("DATA_OUT"), k.dataSaida);
    poe(QStringLiteral("OBS_OUT"), k.obs);
    poe(QStringLiteral("ACTVY_ID_OUT"), a);
    poe(QStringLiteral("CRUN_COMPLETED"), QStringLiteral("T"));
    poe(QStringLiteral("CRUN_VL_OUT"), k.valorHandling);
    poe(QStringLiteral("DEPOT_ID"), k.depotId);
    // A link already stored is not rewritten, whatever id the caller sent.
    if (precadId > 0 && !temPrecadGuardado)
        poe(QStringLiteral("PRECAD_ID_OUT"), precadId);
    poe(QStringLiteral("CRUN_HANDLING_OUT"), k.handlingFree ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()));
    poe(QStringLiteral("SOLIC_SERV_OUT"), k.doc);
    // For an internal export these columns are left as they are, not emptied, so changing the
    // activity to it keeps an earlier plate in the row.
    if (a != kSaidaExportacaoInterna) {
        poe(QStringLiteral("TRANSP_ID_OUT"), opcional(k.transpId));
        poe(QStringLiteral("PLACA_OUT"), k.placa);
        poe(QStringLiteral("MOTOR_OUT"), k.motorista);
    }
    // Without a driver id the stored one stays, even when the driver's name above changes.
    if (k.motoId > 0)
        poe(QStringLiteral("MOTO_ID_OUT"), k.motoId);

    const bool exp = exportacao(a);
    const QVariant nulo(QMetaType::fromType<qint64>());
    // ARM_ID_OUT: the lessee for on-hire and sub-leasing, the line otherwise; an on-hire also
    // changes the visit's lessor.
    if (a >= kSaidaExportacao && a <= kSaidaSubLeasing)
        poe(QStringLiteral("ARM_ID_OUT"), (a == kSaidaOnHire || a == kSaidaSubLeasing) ? opcional(k.leasId) : opcional(k.armId));
    // Here armId goes to ARM_ID and leasId to ARM_ID_OUT; for other activities ARM_ID is not
    // touched by this save.
    if (a == kSaidaOnHire)
        poe(QStringLiteral("ARM_ID"), opcional(k.armId));
    if (exp)
        poe(QStringLiteral("CARG_ID"), opcional(k.cargId));
    // Field and column names cross here. For exports portFinalId goes to PORT_ID_DESC_OUT and
    // portDescId to PORT_ID_DEST_OUT, while an empty shipment puts portDescId in PORT_ID_DESC_OUT.
    // Activities in no branch, such as a sale, keep the stored port.
    if (exp || a == kSaidaTransferencia)
        poe(QStringLiteral("PORT_ID_DESC_OUT"), opcional(k.portFinalId));
    else if (a == kSaidaEmbarqueVazios)
        poe(QStringLiteral("PORT_ID_DESC_OUT"), opcional(k.portDescId));
    else if (a == kSaidaOffHire)
        poe(QStringLiteral("PORT_ID_DESC_OUT"), nulo);
    // This and the other range tests rely on the numeric order of the kSaida constants; a new
    // activity numbered inside a range takes on its rules without any change here.
    if (exp)
        poe(QStringLiteral("PORT_ID_DEST_OUT"), opcional(k.portDescId));
    else if (a >= kSaidaEmbarqueVazios && a <= kSaidaTransferencia)
        poe(QStringLiteral("PORT_ID_DEST_OUT"), nulo);
    // Off-hire and transfer clear the ship and voyage left by an earlier activity; on-hire, sale
    // and sub-leasing leave them alone.
    if (exp || a == kSaidaEmbarqueVazios) {
        poe(QStringLiteral("NAV_ID_OUT"), opcional(k.navId));
        poe(QStringLiteral("VIAGEM_OUT"), k.viagem);
    } else if (a == kSaidaOffHire || a == kSaidaTransferencia) {
        poe(QStringLiteral("NAV_ID_OUT"), nulo);
        poe(QStringLiteral("VIAGEM_OUT"), QVariant(QMetaType::fromType<QString>()));
    }
    if (exp || a == kSaidaVenda)
        poe(QStringLiteral("CLIENTE_ID_OUT"), opcional(k.clienteId));
    else if (a >= kSaidaEmbarqueVazios && a <= kSaidaTransferencia)
        poe(QStringLiteral("CLIENTE_ID_OUT"), nulo);

    // The booking: a changed one gives back what the visit's release took (the line its record
    // names, whatever the activity was) and takes the unit from the new one; an unchanged booking
    // keeps what the visit holds, whatever the new activity.
    qint64 bkgNovo = bkgGuardado;
    // Only a transfer can take the booking away. With 70 stored and none sent, an export keeps 70
    // and a transfer ends with 0. A sale, on-hire or sub-leasing keeps 70 even when 81 is sent.
    if (exp || a == kSaidaEmbarqueVazios || a == kSaidaOffHire)
        bkgNovo = k.bkgId > 0 ? k.bkgId : bkgGuardado;
    else if (a == kSaidaTransferencia)
        bkgNovo = k.bkgId > 0 ? k.bkgId : 0;
    // The column and the units taken from the bookings must change together, or the balances stop
    // matching the visits. Either helper runs before the UPDATE below, while the visit's row has
    // not yet received its new values.
    if (bkgNovo != bkgGuardado) {
        poe(QStringLiteral("BKG_ID"), bkgNovo > 0 ? QVariant(bkgNovo) : nulo);
        trocaBookingDaVisita(c, k.crunId, bkgNovo, tipoId, k.bkgNumero, true, SemLinhaDoTipo::Recusa);
    } else {
        conservaBaixaDaVisita(c, k.crunId);
    }
    if (a >= kSaidaEmbarqueVazios && a <= kSaidaOnHire)
        poe(QStringLiteral("TERM_ID_OUT"), opcional(k.termId));
    // Off-hire is the only activity that fills this column. The leasId of an on-hire or
    // sub-leasing has already gone to ARM_ID_OUT.
    if (a == kSaidaOffHire)
        poe(QStringLiteral("LEAS_ID_OUT"), opcional(k.leasId));
    else if (a == kSaidaEmbarqueVazios || a == kSaidaTransferencia)
        poe(QStringLiteral("LEAS_ID_OUT"), nulo);
    if (a == kSaidaOnHire) {
        poe(QStringLiteral("ONHIRE_ID"), k.onhireId);
        poe(QStringLiteral("ONHIRE_BOOKING"), k.onhireBooking);
    }
    // Seals and readings.
    const QVariant textoNulo(QMetaType::fromType<QString>());
    // Empty seals are handled in three ways from here on: a transfer turns them into NULL, a
    // sub-leasing keeps the stored seal, and the remaining branches write the text as it came,
    // empty included.
    if (a == kSaidaTransferencia)
        poe(QStringLiteral("LACRE_PORTA"), textoOuNulo(k.lacrePorta));
    else if (a == kSaidaSubLeasing) {
        if (!k.lacrePorta.isEmpty())
            poe(QStringLiteral("LACRE_PORTA"), k.lacrePorta);
    } else if (a >= kSaidaExportacao && a <= kSaidaExportacaoInterna)
        poe(QStringLiteral("LACRE_PORTA"), k.lacrePorta);
    // An export with an empty field keeps the stored export seal. Empty shipment, off-hire and
    // sale clear it even if the form sent one.
    if (exp) {
        if (!k.lacreExport.isEmpty())
            poe(QStringLiteral("LACRE_EXPORT"), k.lacreExport);
    } else if (a == kSaidaTransferencia)
        poe(QStringLiteral("LACRE_EXPORT"), textoOuNulo(k.lacreExport));
    else if (a == kSaidaEmbarqueVazios || a == kSaidaOffHire || a == kSaidaVenda)
        poe(QStringLiteral("LACRE_EXPORT"), textoNulo);
    if (a == kSaidaTransferencia)
        poe(QStringLiteral("LACRE_MAQUINA"), textoOuNulo(k.lacreMaquina));
    else if (a == kSaidaSubLeasing) {
        if (!k.lacreMaquina.isEmpty())
            poe(QStringLiteral("LACRE_MAQUINA"), k.lacreMaquina);
    } else if (exp || (a >= kSaidaEmbarqueVazios && a <= kSaidaOnHire))
        poe(QStringLiteral("LACRE_MAQUINA"), k.lacreMaquina);
    if (exp || a == kSaidaTransferencia)
        poe(QStringLiteral("LACRE_VENT"), textoOuNulo(k.lacreVent));
    if (exp)
        poe(QStringLiteral("LACRE_LONA"), k.lacreLona);
    // Readings belong to a loaded unit's exit: exports and transfers write them, the range from
    // empty shipment to off-hire clears them, and other activities leave them.
    if (exp || a == kSaidaTransferencia) {
        poe(QStringLiteral("UMIDIDADE"), k.umidade);
        poe(QStringLiteral("VENTILACAO"), k.ventilacao);
        poe(QStringLiteral("TEMPERATURA"), k.temperatura);
    } else if (a >= kSaidaEmbarqueVazios && a <= kSaidaOffHire) {
        poe(QStringLiteral("UMIDIDADE"), textoNulo);
        poe(QStringLiteral("VENTILACAO"), textoNulo);
        poe(QStringLiteral("TEMPERATURA"), textoNulo);
    }
    if (exp) {
        // The test is for presence, not for zero: a reading of 0 is written, and only a missing
        // one keeps the stored value.
        if (k.oleo)
            poe(QStringLiteral("CRUN_OLEO"), opcional(k.oleo));
        if (k.horimetro)
            poe(QStringLiteral("CRUN_HORIMETRO"), opcional(k.horimetro));
        // Pairs each column with the address of its field, so one loop applies the same rule to
        // the four tank seals: an empty one keeps what is stored.
        for (const auto& [coluna, valor] : {std::pair{"CRUN_TQ01LAC01", &k.tq01Lac01}, std::pair{"CRUN_TQ01LAC02", &k.tq01Lac02},
                                            std::pair{"CRUN_TQ02LAC01", &k.tq02Lac01}, std::pair{"CRUN_TQ02LAC02", &k.tq02Lac02}})
            if (!valor->isEmpty())
                poe(QString::fromLatin1(coluna), *valor);
    }
    // Must be added last, since the WHERE mark comes after all the SET marks.
    p << k.crunId;
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CRUN_ID = ?"), p);

    // Applies to a link stored earlier as well as to one made above.
    if (precadId > 0 && k.precadData.isValid())
        c.exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"),
               {k.precadData, precadId});   // the screen's moment: typed, to the minute; untouched, as stored
    // Depends on the seal and the container type, not on the activity, which is only passed along.
    // It uses the form's seal, so an empty field marks nothing even when the visit keeps a stored
    // one.
    if (!k.lacreExport.isEmpty() && k.tipoLacre == QLatin1String("S"))
        RemarcaLacreExportacao(c, k.armadorId, k.lacreExport, k.crunId, k.carimboCarregado, k.dataSaida, k.numero, a);
    // Written on each save that gets this far, whether or not any value differs from before.
    insereLog(c, {aparaEspacos(k.numero), QStringLiteral("Manut.Saida - Talvik"), QStringLiteral("Alteracao"), k.usuario,
                  QStringLiteral("Manut.Saida")});
    // CVE is recorded under the pre-registration's id and the other codes under the visit's. For
    // visit 900 with pre-registration 45, an export of line ROZ records CVE for 45, then SVE and
    // SEX for 900.
    for (const QString& codigo : codigosIntegracaoSaida(a, k.codigoLinha, precadId > 0))
        GravaIntegracao(c, codigo == QLatin1String("CVE") ? precadId : k.crunId, codigo);
    return precadId;
}

}  // namespace qv::dados
