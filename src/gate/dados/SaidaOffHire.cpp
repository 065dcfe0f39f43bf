/*
 * Reads a booking with its line for the off-hire screen and writes the release of a unit that goes
 * back to its lessor. The save runs as one transaction: the visit and booking are checked again on
 * current rows, then the driver, the visit, the booking balance, the pre-registration and the log
 * are written, and a Recusa on the way refuses the lot. The result carries the visit's interchange
 * number from the save to the numbering step, which has to run after it.
 */
#include "gate/dados/SaidaOffHire.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/regras/MotoristasPortaria.h"
#include "gate/dados/Visitas.h"

namespace qv::dados {

namespace {

const QString kPrograma = QStringLiteral("Lib.Off Hire");

// Trims after the apostrophe step, so blanks at the ends of its result go too: " abc1d23 " is
// stored as "ABC1D23", and a text of blanks becomes empty.
QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

std::optional<BookingDoOffHire> bookingDoOffHire(db::Connection& c, const QString& numero)
{
    if (numero.isEmpty())
        return std::nullopt;
    // Numbers can repeat, so the lowest id wins: of bookings 40 and 57 with one number, 40 is
    // returned. The join drops a booking whose line has no ARMADOR row, and then 57 would answer.
    db::Leitor l = c.le(QStringLiteral("SELECT B.BKG_ID, B.ARM_ID, A.ARM_LIB_BOOKING, A.ARM_CODE, A.ARM_NOME FROM BOOKING B "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID WHERE B.BKG_NUMERO = ? ORDER BY B.BKG_ID LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    BookingDoOffHire b;
    b.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
    b.armId = l.inteiro(QStringLiteral("ARM_ID"));
    b.armLibBooking = l.id(QStringLiteral("ARM_LIB_BOOKING"));
    b.armCode = apara(l, QStringLiteral("ARM_CODE"));
    b.armNome = apara(l, QStringLiteral("ARM_NOME"));
    return b;
}

OffHireLiberada gravaLiberacaoOffHire(db::Connection& c, const LiberacaoOffHire& l)
{
    return c.transaction([&] {
        OffHireLiberada g;
        g.crunId = l.crunId;
        g.nova = !l.correcao;

        // Comes before the first write, so a stale screen is refused before the driver row is
        // touched.
        confereVisitaDaTela(c, l.crunId, l.numero);
        db::Leitor u = c.le(QStringLiteral("SELECT R.ARM_ID, A.ARM_TYPE FROM CNTR_RUN R INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                           "WHERE R.CRUN_ID = ?"),
                            {l.crunId});
        if (!u.proxima())
            throw Recusa(kVisitaNaoEstaMaisAberta);
        // The line stored on the visit now, not the one the screen sent; the booking is compared
        // with this one.
        const qint64 armIdVisita = u.inteiro(QStringLiteral("ARM_ID"));
        // A correction skips this test. A refusal here reuses the message for a visit that is no
        // longer open.
        if (g.nova && apara(u, QStringLiteral("ARM_TYPE")) == QLatin1String("L"))
            throw Recusa(kVisitaNaoEstaMaisAberta);
        // A release without a booking (id 0) skips both booking tests.
        if (l.bkgId > 0) {
            // The booking must still be there, and still the unit's line's.
            const QVariant arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM BOOKING WHERE BKG_ID = ?"), {l.bkgId});
            if (!arm.isValid() || arm.isNull())
                throw Recusa(QStringLiteral("Booking não Cadastrado !"));
            if (arm.toLongLong() != armIdVisita)
                throw Recusa(QStringLiteral("Booking pertence ao armador: ") + l.bkgNumero.trimmed(), nullptr, Icone::Erro);
        }

        // The call works on copies; MOTOR_OUT below is built from the screen's own text, so it
        // does not depend on what happens to them.
        QString cpf = l.cpf;
        QString nome = l.motorista;
        const qint64 motoId = GravaMotorista(c, cpf, nome);

        const QString placa = limpo(l.placa);
        // Settled before the columns are built, because the id found here, perhaps not the
        // screen's, goes into PRECAD_ID_OUT.
        g.precadId = preCadastroDaSaida(c, g.nova, l.precadId, placa, kPreCadOffHire);

        SaidaVisita s;
        s.atividade = kSaidaOffHire;
        s.dataSaida = l.saida;
        s.esperada = l.correcao ? SaidaVisita::Esperada::Liberada : SaidaVisita::Esperada::Aberta;
        // A first release writes a null handling value; a correction leaves the column out of its
        // update.
        if (g.nova)
            s.colunas.append({QStringLiteral("CRUN_VL_OUT"), QVariant()});
        // These columns go into both kinds of save, so a box emptied in a correction replaces the
        // stored text. The ids appended after the list are left out when 0 instead.
        s.colunas += QList<Valor>{
            {QStringLiteral("TERM_ID_OUT"), l.termId},
            {QStringLiteral("LEAS_ID_OUT"), l.leasId},
            {QStringLiteral("TRANSP_ID_OUT"), l.transpId},
            {QStringLiteral("PLACA_OUT"), placa},
            {QStringLiteral("MOTOR_OUT"), limpo(l.motorista)},
            {QStringLiteral("OBS_OUT"), limpo(l.observacao)},
            {QStringLiteral("LACRE_PORTA"), limpo(l.lacrePorta)},
            {QStringLiteral("LACRE_MAQUINA"), limpo(l.lacreMaquina)},
            {QStringLiteral("ARM_ID_OUT"), l.armId},
            {QStringLiteral("CRUN_HANDLING_OUT"), l.handlingLivre ? QVariant(QStringLiteral("T")) : nuloTexto()},
            {QStringLiteral("SOLIC_SERV_OUT"), textoOuNulo(limpo(l.solicitacao))},
        };
        if (motoId > 0)
            s.colunas.append({QStringLiteral("MOTO_ID_OUT"), motoId});
        if (g.precadId > 0)
            s.colunas.append({QStringLiteral("PRECAD_ID_OUT"), g.precadId});
        if (l.bkgId > 0)
            s.colunas.append({QStringLiteral("BKG_ID"), l.bkgId});
        s.marcaSaidaAtua = true;
        // A correction that names another booking moves the unit to it (an empty box keeps the stored
        // one), before the visit is rewritten.
        if (!g.nova && l.bkgId > 0)
            trocaBookingDaVisita(c, l.crunId, l.bkgId, l.typeId, l.bkgNumero, true);
        else if (!g.nova)
            conservaBaixaDaVisita(c, l.crunId);
        // Has to follow the booking step above, which works on the visit before it is rewritten.
        // The number returned is kept for numeraLiberacaoOffHire.
        g.intercambioDaVisita = liberaVisita(c, l.crunId, s).intercambio;

        // The unit leaves the booking's line at its first release.
        if (g.nova)
            g.saldo = tiraDoBooking(c, l.crunId, l.bkgId, l.typeId, l.bkgNumero);
        if (g.precadId > 0)
            fechaPreCadastroLiberacao(c, g.precadId);

        concluiLiberacao(c, l, g.nova, QStringLiteral("SOF"), QStringLiteral("Lib.Off Hire - Talvik"), kPrograma);
        return g;
    });
}

int numeraLiberacaoOffHire(db::Connection& c, const OffHireLiberada& g)
{
    // Needs the result of gravaLiberacaoOffHire from the same transaction, since it tells whether
    // the visit already has a number to keep.
    return numeraSaida(c, g.crunId, g.intercambioDaVisita);
}

OffHireLiberada salvaLiberacaoOffHire(db::Connection& c, const LiberacaoOffHire& l)
{
    return salvaLiberacao(c, l, gravaLiberacaoOffHire, numeraLiberacaoOffHire);
}

}  // namespace qv::dados
