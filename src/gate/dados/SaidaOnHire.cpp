/*
 * Tests whether a lessor's on-hire reservation may take a unit, and writes the release of that
 * unit to a shipping line. The screen's check and the save share recusaDaReservaOnHire, so both
 * refuse with the same words. The save runs as one transaction that repeats the checks, prices a
 * new release, picks the truck's pre-registration, rewrites the visit and then closes and logs. No
 * booking balance moves here: the receiving line's booking number is stored as plain text.
 */
#include "gate/dados/SaidaOnHire.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "gate/dados/Procedimentos.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Leasing.h"

namespace qv::dados {

namespace {

const QString kPrograma = QStringLiteral("Lib.On Hire");

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

std::optional<LeasingDaReserva> leasingDaReservaOnHire(db::Connection& c, qint64 onhireId)
{
    // The lessor comes through the reservation's LEAS_ID, so a reservation whose lessor has no
    // ARMADOR row reads as none, the same as an unknown id.
    db::Leitor l = c.le(QStringLiteral("SELECT O.ONHIRE_EXPIRE, L.ARM_ID, L.ARM_NOME, L.ARM_ONHIRE_DIAS FROM ONHIRE O "
                                       "INNER JOIN ARMADOR L ON L.ARM_ID = O.LEAS_ID WHERE O.ONHIRE_ID = ?"),
                        {onhireId});
    if (!l.proxima())
        return std::nullopt;
    LeasingDaReserva r;
    r.leasId = l.inteiro(QStringLiteral("ARM_ID"));
    r.nome = apara(l, QStringLiteral("ARM_NOME"));
    // Kept optional because null and 0 differ later: null days refuse the reservation, while 0
    // days still allow it up to the expiry date itself.
    r.dias = inteiroOpcional(l, QStringLiteral("ARM_ONHIRE_DIAS"));
    r.expira = l.dataHora(QStringLiteral("ONHIRE_EXPIRE")).date();
    return r;
}

// The first test that fails gives the message, so a reservation of another lessor is reported as
// such even when it has also run out.
QString recusaDaReservaOnHire(db::Connection& c, qint64 onhireId, qint64 crunId, qint64 armIdDono, const QDate& hoje)
{
    const std::optional<LeasingDaReserva> r = leasingDaReservaOnHire(c, onhireId);
    if (!r)
        return QStringLiteral("Reserva não Cadastrada !");
    if (r->leasId != armIdDono)
        return QStringLiteral("Reserva Pertence a Leasing (") + r->nome + QStringLiteral(" !");
    // Days gone by since the expiry date: expiry on 10 March and release on 15 March give 5, which
    // passes with 5 days allowed and is refused with 4. A date still ahead gives a negative age,
    // and a missing one counts as 0.
    const qint64 idade = r->expira.isValid() ? r->expira.daysTo(hoje) : 0;
    if (!r->dias)
        return QStringLiteral("Reserva sem numero de Dias !");
    if (idade > *r->dias)
        return QStringLiteral("Tempo da Reserva Esgotado (") + QString::number(idade) + QStringLiteral(") Dias");
    if (!visitaNaReservaOnHire(c, onhireId, crunId))
        return QStringLiteral("Container não Relacionado na Reserva !");
    return {};
}

OnHireLiberada gravaLiberacaoOnHire(db::Connection& c, const LiberacaoOnHire& l)
{
    return c.transaction([&] {
        OnHireLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        confereVisitaDaTela(c, l.crunId, l.numero);
        if (g.nova) {
            // The age is measured on the release date from the screen, not on the clock. A
            // correction skips this block, so it can still be saved after the reservation has run
            // out.
            if (const QString r = recusaDaReservaOnHire(c, l.onhireId, l.crunId, l.armIdDono, l.saida.date()); !r.isEmpty())
                throw Recusa(r);
            // Priced by the owner's bands, not the receiving line's. A size text that is not a
            // number converts to 0.
            g.valorHandling = valorHandlingPortaria(c, l.armIdDono, l.saida, l.tamanho.toInt());
        }

        // A new release looks the plate's open "ONH" pre-registration up again and takes it in place of
        // the one the plate check left; with none open, that one stays. A correction looks nothing up.
        const QString placa = limpo(l.placa);
        g.precadId = l.precadId;
        if (g.nova)
            if (const qint64 daPlaca = preCadastroAbertoDaPlaca(c, placa, kPreCadOnHire, RecusadosDaPlaca::Contam); daPlaca > 0)
                g.precadId = daPlaca;

        SaidaVisita s;
        s.atividade = kSaidaOnHire;
        s.dataSaida = l.saida;
        s.esperada = l.correcao ? SaidaVisita::Esperada::Liberada : SaidaVisita::Esperada::Aberta;
        // A correction must not send this column: its g.valorHandling is still 0 and would wipe
        // the price of the first release.
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), g.valorHandling});
        // ONHIRE_ID is part of the fixed list, so a correction from a screen without a reservation
        // overwrites the stored id with 0. The driver id below is left out in the same case.
        s.colunas += QList<Valor>{
            {QStringLiteral("TERM_ID_OUT"), l.termId},
            {QStringLiteral("ARM_ID_OUT"), l.armId},
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), placa},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
            {QStringLiteral("OBS_OUT"), semAcentosGuardado(limpo(l.observacao))},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("ONHIRE_ID"), l.onhireId > 0 ? l.onhireId : qint64(0)},   // 0: the screen holds no reservation
            {QStringLiteral("ONHIRE_BOOKING"), limpo(l.bookingLinha)},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
        };
        if (l.motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), l.motoId});
        s.marcaSaidaAtua = true;
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;
        // The columns above hold no PRECAD_ID_OUT; here the id serves to close the
        // pre-registration and is returned to the caller.
        if (g.precadId > 0)
            fechaPreCadastroLiberacao(c, g.precadId);

        concluiLiberacao(c, l, g.nova, QStringLiteral("SON"), QStringLiteral("Lib.On Hire - Talvik"), kPrograma);
        return g;
    });
}

int numeraLiberacaoOnHire(db::Connection& c, const OnHireLiberada& g)
{
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

OnHireLiberada salvaLiberacaoOnHire(db::Connection& c, const LiberacaoOnHire& l)
{
    // Hands both steps to salvaLiberacao; numbering depends on the result of the write.
    return salvaLiberacao(c, l, gravaLiberacaoOnHire, numeraLiberacaoOnHire);
}

}  // namespace qv::dados
