/*
 * Checks the LEN/booking document of a sub-leasing release and writes that release. The document
 * functions serve the save as well, which runs them again inside its transaction because the
 * booking may have changed since the screen looked. The save then goes from the driver and the
 * pre-registration to the visit, the booking balance, the appointment and the log, and a refusal
 * at any point refuses it whole. Corrections carry no booking, so they neither change the visit's
 * booking nor take from a balance.
 */
#include "gate/dados/SaidaSubLeasing.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

// The sub-leasing release writes the same log labels as the road-transfer release.
const QString kRotina = QStringLiteral("Lib.Trans.Rod - Talvik");
const QString kPrograma = QStringLiteral("Lib.Trans.Rod");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

// The ids are fixed in code, so another such line needs a change here. ARM_LIB_BOOKING is not
// looked at; that condition is left to the caller.
bool linhaComPrefixoDeBooking(qint64 armId)
{
    return armId == 1 || armId == 2 || armId == 4 || armId == 81 || armId == 82;
}

qint64 bookingDoDocumento(db::Connection& c, const QString& numero)
{
    if (numero.isEmpty())
        return 0;
    // The save passes the document after limpo, so a caller should look up the same cleaned text,
    // or the two could land on different bookings. A missing row and a null both give 0.
    const QVariant v = c.scalar(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ? ORDER BY BKG_ID LIMIT 1"), {numero});
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

std::optional<QString> recusaDoDocumento(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    // When a type has several lines, the one with the lowest id decides alone: a first line at 0
    // is refused even if a second still has 5.
    db::Leitor l = c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? ORDER BY BKGCNTR_ID LIMIT 1"),
                        {bkgId, typeId});
    if (!l.proxima())
        return kTipoNaoConfereDocumento;
    // Only a balance of exactly 0 is refused; a negative or null one passes (the save's take refuses it).
    if (inteiroOpcional(l, QStringLiteral("BKGCNTR_QTDSALDO")) == 0)
        return kDocumentoZerado;
    return std::nullopt;
}

SubLeasingLiberada gravaLiberacaoSubLeasing(db::Connection& c, const LiberacaoSubLeasing& l)
{
    return c.transaction([&] {
        SubLeasingLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        // The result is kept because its armId becomes ARM_ID_OUT below.
        const VisitaConferida visita = confereVisitaDaTela(c, l.crunId, l.numero);
        const QString documento = limpo(l.documento);
        // A correction never carries a booking; a new release's document must still be the booking the
        // check accepted, with its line for the unit's type. A balance used up since is the take's to
        // refuse ("Por favor checar Saldo do Booking ...").
        const qint64 bkgId = g.nova ? l.bkgId : 0;
        // Without an accepted booking the document is not tested, but its text still goes into
        // CRUN_DOC_OUT.
        if (bkgId > 0) {
            // Compares ids, not mere existence: if the screen accepted booking 57 and the number
            // now leads to 40, the save is refused.
            if (bookingDoDocumento(c, documento) != bkgId)
                throw Recusa(kDocLenNaoCadastrado);
            // An empty answer never equals the message, so a document that passes goes on, and so
            // does one refused for a zero balance.
            if (const auto r = recusaDoDocumento(c, bkgId, l.typeId); r == kTipoNaoConfereDocumento)
                throw Recusa(*r);
        }

        QString cpf = l.cpf;
        QString nome = l.motorista;
        const qint64 motoId = GravaMotorista(c, cpf, nome);

        const QString placa = limpo(l.placa);
        // The appointment has to be taken from this result: when the plate's pre-registration is
        // used, it brings its own in place of the screen's.
        const PreCadastroDaSaida p = preCadastroComAgendamento(c, g.nova, l.precadId, l.agId, placa, kPreCadSubLeasing,
                                                               RecusadosDaPlaca::Contam);
        g.precadId = p.precadId;
        g.agId = p.agId;

        SaidaVisita s;
        s.atividade = kSaidaSubLeasing;
        s.dataSaida = l.saida;
        s.esperada = g.nova ? SaidaVisita::Esperada::Aberta : SaidaVisita::Esperada::Liberada;
        // Priced by l.armId, which may be the line the document's prefix stands for, while the
        // visit leaves under visita.armId. Swapping them would change the price or the line of
        // departure.
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"),
                              valorHandlingPortaria(c, l.armId, l.saida, aparaEspacos(l.tamanho).toInt())});
        s.colunas += QList<Valor>{
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), placa},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
            {QStringLiteral("OBS_OUT"), semAcentosGuardado(limpo(l.observacao))},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("ARM_ID_OUT"), visita.armId},
            {QStringLiteral("LEAS_ID_OUT"), l.leasId},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("CRUN_DOC_OUT"), textoOuNulo(documento)},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
        };
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        // In a correction bkgId is 0, so the booking stored at the first release is not
        // overwritten.
        if (bkgId > 0)
            s.colunas.append({QStringLiteral("BKG_ID"), bkgId});
        if (g.agId > 0)
            s.colunas.append({QStringLiteral("AG_ID_OUT"), g.agId});
        if (g.precadId > 0)
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
        s.marcaSaidaAtua = true;
        if (!g.nova)
            conservaBaixaDaVisita(c, l.crunId);
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;

        // Taken on the first release alone; doing it in a correction would count the same unit
        // twice.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.crunId, bkgId, l.typeId, aparaEspacos(l.documento));

        // Replaces the appointment with the one reported by the closing, which is 0 when none was
        // counted. Without a pre-registration the earlier value stays.
        if (g.precadId > 0)
            g.agId = fechaPreCadastroComAgendamento(c, g.precadId, g.agId);

        // The integration code is this release's own, although both log labels are shared with the
        // road transfer.
        concluiLiberacao(c, l, g.nova, QStringLiteral("SLE"), kRotina, kPrograma);
        return g;
    });
}

int numeraLiberacaoSubLeasing(db::Connection& c, const SubLeasingLiberada& g)
{
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

SubLeasingLiberada salvaLiberacaoSubLeasing(db::Connection& c, const LiberacaoSubLeasing& l)
{
    return salvaLiberacao(c, l, gravaLiberacaoSubLeasing, numeraLiberacaoSubLeasing);
}

}  // namespace qv::dados
