/*
 * Registers the driver of a gate movement and answers lookups on drivers and discharge schedules.
 * Both GravaMotorista forms clean the CPF and the name first, since the cleaned CPF is the key
 * under which a driver is found and stored. The short form reads the driver and passes the result
 * to the long one, which does all the writing. The lookups compare their arguments as given, so a
 * CPF has to be cleaned before it is passed to them.
 */
#include "containers/regras/MotoristasPortaria.h"

#include "common/Ampulheta.h"
#include "common/Texto.h"

namespace qv {

namespace {

// The schedule listing of a registered unit: the unit found by its number, the listing by number and
// unit.
db::Leitor listagemDaUnidade(db::Connection& c, const QString& numero)
{
    // The number has to match twice, in the container register and on the listing itself. The
    // lowest SCNTR_ID wins when several schedules list the unit.
    return c.le(QStringLiteral("SELECT N.NAV_NOME, S.SCHE_VIAGEM FROM SCHE_CNTR E "
                               "INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID "
                               "INNER JOIN SCHEDULE S ON S.SCHE_ID = E.SCHE_ID "
                               "INNER JOIN NAVIOS N ON N.NAV_ID = S.NAV_ID "
                               "WHERE C.CNTR_NUMERO = ? AND E.SCHE_NUMERO = ? ORDER BY E.SCNTR_ID LIMIT 1"),
                {numero, numero});
}

}  // namespace

QString CpfDoMotorista(const QString& cpf)
{
    // "111.222.333-44 " becomes "11122233344". Length and check digits are not tested, and spaces
    // inside the text stay.
    return semApostrofos(cpf).trimmed().toUpper().remove(QLatin1Char('.')).remove(QLatin1Char('-'));
}

QString NomeDoMotorista(const QString& nome)
{
    return semApostrofos(nome).trimmed().toUpper();
}

qint64 GravaMotorista(db::Connection& c, QString& cpf, QString& nome)
{
    // The caller's variables are overwritten before the empty test, so they come back cleaned even
    // when the result is 0.
    cpf = CpfDoMotorista(cpf);
    nome = NomeDoMotorista(nome);
    if (cpf.isEmpty())
        return 0;
    // The read and the write share one transaction, so the long form works on what was read within
    // it.
    return c.transaction([&] {
        std::optional<MotoristaRegistrado> lido;
        db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ?"), {cpf});
        if (l.proxima())
            lido = MotoristaRegistrado{l.inteiro(QStringLiteral("MOTO_ID")), l.texto(QStringLiteral("MOTO_NOME"))};
        return GravaMotorista(c, cpf, nome, lido);
    });
}

qint64 GravaMotorista(db::Connection& c, QString& cpf, QString& nome, const std::optional<MotoristaRegistrado>& lido)
{
    // Cleaning again changes nothing for a call from the short form, but this form can also be
    // called directly.
    cpf = CpfDoMotorista(cpf);
    nome = NomeDoMotorista(nome);
    if (cpf.isEmpty())
        return 0;
    // The cut comes before the comparison with the stored name: a 45-character name is stored with
    // 40 and compared with 40, so saving it again causes no UPDATE.
    const QString nome40 = nome.left(40);
    return c.transaction([&] {
        std::optional<MotoristaRegistrado> registrado = lido;
        if (!registrado) {
            // A new driver; another workstation may register the same CPF meanwhile: then his row is the
            // one (the CPF is unique), read once it is committed.
            const QVariant novo = c.scalar(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, ?, ?) "
                                                          "ON CONFLICT (MOTO_CPF) DO NOTHING RETURNING MOTO_ID"),
                                           {cpf, cpf, nome40});
            // RETURNING gives a row only when the INSERT really added one; after a conflict the
            // result is invalid and the existing driver is read instead.
            if (novo.isValid())
                return novo.toLongLong();
            db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ?"), {cpf});
            l.proxima();
            registrado = MotoristaRegistrado{l.inteiro(QStringLiteral("MOTO_ID")), l.texto(QStringLiteral("MOTO_NOME"))};
        }
        // A driver found after a conflict passes here too, so the name typed at this gate also
        // replaces the one the other workstation stored.
        if (!nome40.isEmpty() && registrado->nome != nome40)
            c.exec(QStringLiteral("UPDATE MOTORISTAS SET MOTO_NOME = ? WHERE MOTO_ID = ?"), {nome40, registrado->id});
        return registrado->id;
    });
}

QString NomeMotoristaAtivo(db::Connection& c, const QString& cpf)
{
    // NULL in MOTO_ATIVO is what marks a driver as active here; any stored value leaves him out.
    const QVariant v = c.scalar(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? AND MOTO_ATIVO IS NULL "
                                               "AND MOTO_COMPLETED IS NULL ORDER BY MOTO_ID LIMIT 1"),
                                {cpf});
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

QString CpfMotoristaScheduleImp(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa)
{
    Ampulheta ampulheta;
    const QVariant v = c.scalar(QStringLiteral("SELECT M.MOTO_CPF FROM SCHEDULE S INNER JOIN SCHEDULE_MOTO M ON M.SCHE_ID = S.SCHE_ID "
                                               "WHERE S.NAV_ID = ? AND S.SCHE_VIAGEM = ? AND M.PLACA = ? "
                                               "ORDER BY M.SCHE_MOTO_ID LIMIT 1"),
                                {navId, viagem, placa});
    // No listing for the plate and a listing without a CPF both give an empty text.
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

bool ExisteScheduleCntr(db::Connection& c, const QString& numero)
{
    // Uses the same two number conditions as listagemDaUnidade but does not join the schedule or
    // the ship, so it tells only that a listing exists.
    return c.scalar(QStringLiteral("SELECT E.SCNTR_ID FROM SCHE_CNTR E INNER JOIN CONTAINER C ON C.CNTR_ID = E.CNTR_ID "
                                   "WHERE C.CNTR_NUMERO = ? AND E.SCHE_NUMERO = ? LIMIT 1"),
                    {numero, numero})
        .isValid();
}

QString NavioViagemSchedule(db::Connection& c, const QString& numero)
{
    db::Leitor l = listagemDaUnidade(c, numero);
    if (!l.proxima())
        return {};
    // Both parts are trimmed before joining, so padded columns leave no gap around the dash, as in
    // "SHIP - 012".
    return aparaEspacos(l.texto(QStringLiteral("NAV_NOME"))) + QStringLiteral(" - ") + aparaEspacos(l.texto(QStringLiteral("SCHE_VIAGEM")));
}

}  // namespace qv
