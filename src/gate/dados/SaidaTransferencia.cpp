/*
 * Reads the document and completed instruction of a road transfer, and writes the unit's release.
 * The lookups return an empty optional when nothing matches, which leaves the refusal and its
 * wording to the caller. The save is one transaction: driver and pre-registration first, since
 * their ids go into the visit's columns, then the visit, the appointment, the document's balance
 * and the closing steps. Its result feeds the numbering step, which draws on the interchange
 * number reported for the visit.
 */
#include "gate/dados/SaidaTransferencia.h"

#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

const QString kPrograma = QStringLiteral("Lib.Trans.Rod");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

std::optional<DocumentoDeTransferencia> documentoDeTransferencia(db::Connection& c, const QString& numero)
{
    if (numero.isEmpty())
        return std::nullopt;
    // Of several bookings with this number the lowest id is taken, among those whose line has an
    // ARMADOR row; the others drop out in the join.
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.ARM_ID, A.ARM_NOME FROM BOOKING B INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                                       "WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    return DocumentoDeTransferencia{l.inteiro(QStringLiteral("BKG_ID")), l.inteiro(QStringLiteral("ARM_ID")),
                                    apara(l, QStringLiteral("ARM_NOME"))};
}

// Two kinds of empty must be kept apart: no result means the booking has no line for the type,
// while a result holding an empty balance means the line exists with a null quantity. Testing just
// one of them would mix up the two cases.
std::optional<LinhaDoDocumento> linhaDoDocumento(db::Connection& c, qint64 bkgId, qint64 typeId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? ORDER BY BKGCNTR_ID LIMIT 1"),
                        {bkgId, typeId});
    if (!l.proxima())
        return std::nullopt;
    return LinhaDoDocumento{inteiroOpcional(l, QStringLiteral("BKGCNTR_QTDSALDO"))};
}

std::optional<qint64> instrucaoConcluidaDaVisita(db::Connection& c, qint64 crunId)
{
    // Instructions not marked 'T' are passed over, a null mark included; of several completed ones
    // the lowest id is returned.
    const QVariant v = c.scalar(QStringLiteral("SELECT INST_ID FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T' "
                                               "ORDER BY INST_ID LIMIT 1"),
                                {crunId});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

TransferenciaLiberada gravaLiberacaoTransferencia(db::Connection& c, const LiberacaoTransferencia& l)
{
    return c.transaction([&] {
        TransferenciaLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        QString cpf = l.cpf;
        QString nome = l.motorista;
        // The id is used below for MOTO_ID_OUT, while MOTOR_OUT takes the name from the screen, so
        // the visit keeps a name even when this gives 0.
        const qint64 motoId = GravaMotorista(c, cpf, nome);

        const QString placa = limpo(l.placa);
        // Both ids are read back from the result, since a new release may take the plate's own
        // pre-registration instead of what the screen held.
        const PreCadastroDaSaida p = preCadastroComAgendamento(c, g.nova, l.precadId, l.agId, placa, kPreCadTransferenciaSaida,
                                                               RecusadosDaPlaca::Contam);
        g.precadId = p.precadId;
        g.agId = p.agId;

        const QString documento = limpo(l.documento);
        SaidaVisita s;
        s.atividade = kSaidaTransferencia;
        s.dataSaida = l.saida;
        // States how the visit must stand for the update to go through: still open for a first
        // release, already released for a correction. Of two screens releasing the same visit as
        // new, the second is therefore refused.
        s.esperada = l.correcao ? SaidaVisita::Esperada::Liberada : SaidaVisita::Esperada::Aberta;
        // A road transfer has no handling value, so the first release stores null; a correction
        // does not send the column.
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), QVariant()});
        s.colunas += QList<Valor>{
            {QStringLiteral("TERM_ID_OUT"), l.termId},
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PORT_ID_DESC_OUT"), l.portId},
            {QStringLiteral("PLACA_OUT"), placa},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
            {QStringLiteral("LACRE_VENT"), textoOuNulo(limpo(l.lacreVent))},
            {QStringLiteral("OBS_OUT"), limpo(l.observacao)},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("ARM_ID_OUT"), l.armId},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("CRUN_DOC_OUT"), textoOuNulo(documento)},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
        };
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        // Both conditions matter: a correction leaves the visit's booking alone even when the
        // screen sends one, and a first release without a booking does not write a 0.
        if (g.nova && l.bkgId > 0)
            s.colunas.append({QStringLiteral("BKG_ID"), l.bkgId});
        if (g.precadId > 0)
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
        s.marcaSaidaAtua = true;
        if (!g.nova)
            conservaBaixaDaVisita(c, l.crunId);
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;
        // Kept apart from the main update so that an appointment already on the visit wins: with
        // 12 stored and 15 found here, 12 stays; with null stored, 15 is written.
        if (g.agId > 0)
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET AG_ID_OUT = ? WHERE CRUN_ID = ? AND AG_ID_OUT IS NULL"), {g.agId, l.crunId});

        // The unit leaves the document's line once, at its first release.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.crunId, l.bkgId, l.typeId, aparaEspacos(l.documento));

        // Comes after the AG_ID_OUT update because it replaces g.agId with the appointment the
        // closing reports, which can be 0; run earlier, it could leave the visit without its
        // appointment.
        if (g.precadId > 0)
            g.agId = fechaPreCadastroComAgendamento(c, g.precadId, g.agId);

        concluiLiberacao(c, l, g.nova, QStringLiteral("STR"), QStringLiteral("Lib.Trans.Rod - Talvik"), kPrograma);
        return g;
    });
}

int numeraLiberacaoTransferencia(db::Connection& c, const TransferenciaLiberada& g)
{
    // Takes the number as gravaLiberacaoTransferencia found it, so it belongs after that call in
    // the same transaction.
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

TransferenciaLiberada salvaLiberacaoTransferencia(db::Connection& c, const LiberacaoTransferencia& l)
{
    // Write and numbering are passed as functions, so salvaLiberacao runs this release in the same
    // way as the other kinds.
    return salvaLiberacao(c, l, gravaLiberacaoTransferencia, numeraLiberacaoTransferencia);
}

}  // namespace qv::dados
