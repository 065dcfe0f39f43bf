/*
 * Records an empty unit arriving by road from another terminal, and answers the screen's earlier
 * questions about its document and truck. gravaTransferencia repeats the lookups it depends on
 * inside its transaction: the pre-registration first, then the unit's row, whose id the off-hire
 * test needs, then the document. The ids found go into the visit's columns, and the visit's own id
 * then feeds the integration, off-hire, estimate and instruction steps. A refused document stops
 * the save before the visit is written. salvaTransferencia adds the interchange number.
 */
#include "gate/dados/Transferencia.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Valores.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Entradas.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

const QString kTela = QStringLiteral("Receb.Transf.Rod");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

void log(db::Connection& c, const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario)
{
    insereLog(c, {documento, rotina, atividade, usuario, kTela});
}

// The unit's first open road-transfer pre-registration; 0 when none.
qint64 preCadastroDaUnidade(db::Connection& c, const QString& numero)
{
    // The highest id wins: with rows 12 and 15 open for the unit, 15 is taken. The plate plays no
    // part here, unlike in preCadastroTransferencia.
    const QVariant v = c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F' "
                                               "AND PRECAD_TIPO = ? ORDER BY PRECAD_ID DESC LIMIT 1"),
                                {numero, kPreCadTransferencia});
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// Whether a pre-registration is still open, of kind 4 and names the unit.
bool preCadastroAindaServe(db::Connection& c, qint64 precadId, const QString& numero)
{
    if (precadId <= 0)
        return false;
    // A row closed or given to another unit since the truck check no longer matches, and the
    // correction then goes on without a pre-registration.
    return c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_ID = ? AND PRECAD_CONTAINER = ? "
                                   "AND PRECAD_COMPLETED = 'F' AND PRECAD_TIPO = ?"),
                    {precadId, numero, kPreCadTransferencia})
        .isValid();
}

}  // namespace

std::optional<DocumentoTransferencia> documentoTransferencia(db::Connection& c, const QString& documento)
{
    if (documento.isEmpty())
        return std::nullopt;
    // A number that is both a booking and an off-hire document is the booking.
    const QVariant bkg = c.scalar(QStringLiteral("SELECT B.BKG_ID FROM BOOKING B INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                                 "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                                  {documento});
    // The inner join drops a booking whose line is not registered, so the same number may still be
    // found as an off-hire document below. Whichever is returned, the other id is 0.
    if (bkg.isValid() && !bkg.isNull())
        return DocumentoTransferencia{bkg.toLongLong(), 0};
    const QVariant off = c.scalar(QStringLiteral("SELECT OFFHIRE_ID FROM OFFHIRE WHERE OFFHIRE_DOC = ? ORDER BY OFFHIRE_ID LIMIT 1"),
                                  {documento});
    if (off.isValid() && !off.isNull())
        return DocumentoTransferencia{0, off.toLongLong()};
    return std::nullopt;
}

bool offHireListaUnidade(db::Connection& c, qint64 offHireId, qint64 cntrId)
{
    if (offHireId <= 0 || cntrId <= 0)
        return false;
    return c.scalar(QStringLiteral("SELECT OFFCNTR_ID FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ? AND CNTR_ID = ? LIMIT 1"), {offHireId, cntrId})
        .isValid();
}

std::optional<PreCadastroTransferencia> preCadastroTransferencia(db::Connection& c, const QString& placa, const QString& numero)
{
    // The joins are all inner: a row lacking its transport, type, line, depot or terminal is not
    // found here, though preCadastroDaUnidade, which reads PRECADRECEB alone, would still return
    // it. CNTR_TYPE and TERMINAIS supply no column and serve just as that test.
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_AUTOR, P.PRECAD_RECUSA, P.PRE_STATUS, P.PRECAD_MOTOR, P.PRECAD_RG, "
                                       "P.PRECAD_DATA, A.ARM_CODE, T.TRANSP_CODE, D.DEPOT_CODE FROM PRECADRECEB P "
                                       "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                       "INNER JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                       "INNER JOIN TERMINAIS E ON E.TERM_ID = P.TERM_ID "
                                       "WHERE P.PRECAD_PLACA = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_CONTAINER = ? "
                                       "AND P.PRECAD_TIPO = ? ORDER BY P.PRECAD_ID DESC LIMIT 1"),
                        {placa, numero, kPreCadTransferencia});
    if (!l.proxima())
        return std::nullopt;
    PreCadastroTransferencia p;
    lePreCadastroDeRecebimento(l, p);
    p.armCode = apara(l, QStringLiteral("ARM_CODE"));
    p.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    p.depotCode = apara(l, QStringLiteral("DEPOT_CODE"));
    return p;
}

std::optional<QString> placaPreCadastroTransferencia(db::Connection& c, const QString& numero)
{
    // Only the open row with the highest id is looked at; if its plate is null, an older row with
    // a plate is not tried.
    const QVariant v = c.scalar(QStringLiteral("SELECT PRECAD_PLACA FROM PRECADRECEB WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F' "
                                               "AND PRECAD_TIPO = ? ORDER BY PRECAD_ID DESC LIMIT 1"),
                                {numero, kPreCadTransferencia});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return aparaEspacos(v.toString());
}

TransferenciaGravada gravaTransferencia(db::Connection& c, const Transferencia& t)
{
    return c.transaction([&] {
        TransferenciaGravada g;
        QString cpf = t.cpf;
        QString nome = t.motorista;
        const qint64 motoId = GravaMotorista(c, cpf, nome);

        // A new entry or the correction of the open one, decided on what the database holds now; so is
        // the pre-registration: the unit's open one for a new entry, the truck check's for a correction
        // while it still serves this unit.
        const bool nova = !visitaAberta(c, t.numero);
        g.precadId = nova ? preCadastroDaUnidade(c, t.numero) : (preCadastroAindaServe(c, t.precadIdTela, t.numero) ? t.precadIdTela : 0);

        // Saved before the document is judged, because offHireListaUnidade looks the unit up by
        // cntrId. A refusal further down is thrown out of the transaction, so this row does not
        // stay behind on its own.
        const UnidadeDaEntradaGravada u = gravaUnidadeDaEntrada(c, {t.numero, t.typeId, t.tara, t.mgw, t.fabricacao});
        g.cntrId = u.cntrId;
        log(c, t.numero, QStringLiteral("Container - Talvik"), u.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
            t.usuario);

        // The document, resolved again for the unit just saved.
        const QString documento = limpo(t.documento);
        if (!documento.isEmpty()) {
            const std::optional<DocumentoTransferencia> d = documentoTransferencia(c, documento);
            if (!d)
                throw Recusa(kDocumentoNaoCadastrado);
            // A booking is not tested against the unit; only an off-hire document must list it.
            if (d->offHireId > 0 && !offHireListaUnidade(c, d->offHireId, g.cntrId))
                throw Recusa(kContainerForaDaReserva);
            g.bkgId = d->bkgId;
            g.offHireId = d->offHireId;
        }

        const QString tamanho = aparaEspacos(u.typeTam.toString());
        EntradaVisita e = visitaDaEntrada(t, kEntradaTransferencia, g.cntrId, u.typeTipo);
        // Priced for a new entry only, so correcting a visit does not price it again.
        if (nova)
            e.valorHandling = valorHandlingPortaria(c, t.armId, t.entrada, tamanho.toInt());
        // The assignment replaces the whole list, so the optional ids have to be appended after
        // it. A plate typed "abc-1234" is stored as "ABC1234".
        e.colunas = {
            {QStringLiteral("SOLIC_SERV_IN"), textoOuNulo(limpo(t.solicitacao))},
            {QStringLiteral("CRUN_DOC_IN"), textoOuNulo(documento)},
            {QStringLiteral("TRANSP_ID_IN"), t.transpId},
            {QStringLiteral("PLACA_IN"), limpo(t.placa).remove(QLatin1Char('-'))},
            {QStringLiteral("MOTOR_IN"), limpo(t.motorista)},
            {QStringLiteral("OBS_IN"), TiraAcentos(limpo(t.observacao))},
            {QStringLiteral("TERM_ID_IN"), kTerminalTransferencia},
            {QStringLiteral("CRUN_HANDLING_IN"), t.handlingLivre ? QVariant(QStringLiteral("T")) : textoOuNulo({})},
        };
        // Ids of 0 are left out of the list, so a correction without a document does not send 0
        // over a stored booking or authorisation.
        if (motoId > 0)
            e.colunas.append({QStringLiteral("MOTO_ID_IN"), motoId});
        if (g.offHireId > 0)
            e.colunas.append({QStringLiteral("OFFHIRE_ID"), g.offHireId});
        if (g.bkgId > 0)
            e.colunas.append({QStringLiteral("BKG_ID"), g.bkgId});
        if (g.precadId > 0)
            e.colunas.append({QStringLiteral("PRECAD_ID_IN"), g.precadId});
        // From here on the log texts follow what gravaEntrada reports in v.incluida, not the
        // earlier nova.
        const VisitaGravada v = gravaEntrada(c, e, t.crunIdTela);
        g.crunId = v.crunId;
        g.incluida = v.incluida;
        const QString atividade = v.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao");

        if (!v.incluida)
            MarcaDataEntradaAtua(c, g.crunId);
        GravaIntegracao(c, g.crunId, QStringLiteral("ETR"));
        log(c, t.numero, QStringLiteral("Receb.Transf.Rod - Talvik"), atividade, t.usuario);

        if (g.offHireId > 0) {
            // The row was found by offHireListaUnidade earlier in this transaction. Both keys are
            // needed, since an authorisation can list other units. The log row is filed under the
            // document, not the unit.
            c.exec(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = ? WHERE OFFHIRE_ID = ? AND CNTR_ID = ?"), {g.crunId, g.offHireId, g.cntrId});
            log(c, documento, QStringLiteral("Aut.OffHire - Talvik"), QStringLiteral("Baixa"), t.usuario);
        }

        if (g.precadId > 0) {
            // The estimate is copied while the pre-registration is still open. Once closed, the
            // row no longer matches the lookups above, which ask for PRECAD_COMPLETED 'F'.
            prCopiaEstimativa(c, g.precadId, g.crunId);
            fechaPreCadastroReceb(c, g.precadId, t.numero);
        }

        // Logged only when an instruction was in fact linked.
        if (vinculaInstrucaoAVisita(c, t.numero, g.crunId))
            log(c, t.numero, QStringLiteral("Instrucao - Talvik"), atividade, t.usuario);
        return g;
    });
}

TransferenciaGravada salvaTransferencia(db::Connection& c, const Transferencia& t)
{
    // The outer transaction spans both steps, so a failure while numbering undoes the entry too.
    // Called alone, gravaTransferencia leaves intercambio at 0, and its caller runs numeraEntrada
    // afterwards.
    return c.transaction([&] {
        TransferenciaGravada g = gravaTransferencia(c, t);
        g.intercambio = numeraEntrada(c, g.crunId);
        return g;
    });
}

}  // namespace qv::dados
