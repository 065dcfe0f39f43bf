/*
 * Answers gate-out questions with single-value lookups on the caller's connection and counts
 * trucks off an export appointment. The functions share no state and don't call one another; only
 * the balance update writes.
 */
#include "containers/regras/Agendamentos.h"

#include "common/Ampulheta.h"
#include "common/Datas.h"
#include "common/Texto.h"

namespace qv {

QString NumeroAgendamentoExp(db::Connection& c, qint64 agId)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT AG_NUMERO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId});
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

QString CpfMotoristaScheduleExp(db::Connection& c, qint64 navId, const QString& viagem, const QString& placa)
{
    Ampulheta ampulheta;
    // When a plate has several driver rows, the one with the lowest SCHE_EXP_MOTO_ID wins.
    const QVariant v = c.scalar(QStringLiteral("SELECT M.MOTO_CPF FROM SCHEDULE_EXP_MOTO M "
                                               "INNER JOIN SCHEDULE_EXP S ON S.SCHE_EXP_ID = M.SCHE_EXP_ID "
                                               "WHERE S.NAV_ID = ? AND S.SCHE_EXP_VIAGEM = ? AND M.PLACA = ? "
                                               "ORDER BY M.SCHE_EXP_MOTO_ID LIMIT 1"),
                                {navId, viagem, placa});
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

bool ValidaDataPreCadastro(db::Connection& c, qint64 precadId, const QDateTime& liberacao)
{
    const QDateTime preCadastro = c.dataHora(c.scalar(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precadId}));
    // An invalid release moment fails here too, before the comparison.
    if (!preCadastro.isValid() || !liberacao.isValid())
        return false;
    return aoMinuto(liberacao) >= aoMinuto(preCadastro);
}

void AtualizaSaldoAgendamentoExp(db::Connection& c, qint64 agId)
{
    c.transaction([&] {
        // Status is assigned before the balance, so its CASE tests the old balance even where
        // assignments apply left to right. Balance 3 becomes 2 with its status kept; 1 becomes 0
        // and CONCLUIDO; NULL counts as 0.
        c.exec(QStringLiteral("UPDATE AGENDAMENTO_EXP SET "
                              "AG_STATUS = CASE WHEN COALESCE(AG_SALDO, 0) <= 1 THEN 'CONCLUIDO' ELSE AG_STATUS END, "
                              "AG_SALDO = CASE WHEN COALESCE(AG_SALDO, 0) > 0 THEN AG_SALDO - 1 ELSE 0 END "
                              "WHERE AG_ID = ?"),
               {agId});
    });
}

}  // namespace qv
