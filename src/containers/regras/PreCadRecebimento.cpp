/*
 * Checks a container, truck or entry time against the pre-registrations and the container's
 * earlier visits, and closes import appointments. Apart from ConcluiAgendamentoImp, the functions
 * only read. Refusals come back as a text or a false, and the caller decides what to do with them.
 * "Newest" means the highest id throughout, not the latest date.
 */
#include "containers/regras/PreCadRecebimento.h"

#include "common/Datas.h"

#include <stdexcept>

namespace qv {

namespace {

QDateTime dataDoPreCadastro(db::Connection& c, qint64 precadId, bool* existe)
{
    // `existe` tells a missing pre-registration from one whose date is empty; the returned date
    // alone could not.
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId});
    *existe = l.proxima();
    return *existe ? l.dataHora(QStringLiteral("PRECAD_DATA")) : QDateTime();
}

}  // namespace

QString VerificaPreCadReceb(db::Connection& c, const QString& numero, int atividade)
{
    // Only the newest open pre-registration counts: when it does not fit, an older open one that
    // would fit is not considered.
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_RECUSA, ACTVY_ID FROM PRECADRECEB "
                                       "WHERE PRECAD_CONTAINER = ? AND PRECAD_COMPLETED = 'F' ORDER BY PRECAD_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima())
        return atividade == 1 || atividade == 4 || atividade == 7 ? QString() : QStringLiteral("Container não Cadastrado !");
    // Tested before the comparison so that an empty activity gets its own message instead of being
    // reported as a different one.
    if (l.nulo(QStringLiteral("ACTVY_ID")))
        return QStringLiteral("Container sem Atividade Cadastrada !");
    if (l.inteiro(QStringLiteral("ACTVY_ID")) != atividade)
        return QStringLiteral("Container com Atividade Diferente !");
    // Comes last, so a refused container whose activity also differs is reported for the activity,
    // not for the refusal.
    if (l.texto(QStringLiteral("PRECAD_RECUSA")) == QLatin1String("T"))
        return QStringLiteral("Container com Recusa !");
    return {};
}

bool ValidaDataPreCadReceb(db::Connection& c, const QDateTime& entrada, qint64 precadId)
{
    if (precadId <= 0)
        return true;
    bool existe = false;
    const QDateTime preCadastro = dataDoPreCadastro(c, precadId, &existe);
    if (!existe || !preCadastro.isValid())
        return true;
    // The pre-registration is cut to the minute so its seconds cannot refuse an entry in the same
    // minute: with 10:15:40 registered, an entry at 10:15:05 passes because it is compared with
    // 10:15:00.
    return entrada >= aoMinuto(preCadastro);
}

bool ValidaDataPreCadRecebEstrita(db::Connection& c, qint64 precadId, const QDateTime& entrada)
{
    bool existe = false;
    const QDateTime preCadastro = dataDoPreCadastro(c, precadId, &existe);
    // Whatever cannot be compared is refused here, including an invalid entry time. Ids of 0 or
    // less need no test of their own unless such a row exists, as they simply find nothing.
    if (!existe || !preCadastro.isValid() || !entrada.isValid())
        return false;
    return aoMinuto(entrada) >= aoMinuto(preCadastro);
}

bool PlacaEmAberto(db::Connection& c, const QString& placa, const QString& tipo)
{
    // The table name cannot be bound, so it comes from two literals and never from `tipo` itself.
    QString tabela;
    if (tipo == QLatin1String("I"))
        tabela = QStringLiteral("PRECADRECEB");
    else if (tipo == QLatin1String("E"))
        tabela = QStringLiteral("PRECADASTRO");
    else
        throw std::invalid_argument("tipo de pré-cadastro desconhecido: " + tipo.toStdString());
    return c.scalar(QStringLiteral("SELECT PRECAD_ID FROM %1 WHERE PRECAD_PLACA = ? AND PRECAD_COMPLETED = 'F' LIMIT 1").arg(tabela),
                    {placa})
        .isValid();
}

int QtdItensPreEstimativa(db::Connection& c, qint64 precadId)
{
    // COUNT gives a row even for an unknown id, so the answer is then 0.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precadId}).toInt();
}

void ConcluiAgendamentoImp(db::Connection& c, qint64 agimpId)
{
    // Repeating the call leaves the same 'T', and an id without a row changes nothing.
    c.transaction([&] { c.exec(QStringLiteral("UPDATE AGENDAMENTO_IMP SET AGIMP_COMPLETED = 'T' WHERE AGIMP_ID = ?"), {agimpId}); });
}

bool UltimaMovimentacaoCntr(db::Connection& c, const QString& numero, QDate& dia)
{
    db::Leitor l = c.le(QStringLiteral("SELECT DATA_IN, DATA_OUT, CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_NUMERO = ? "
                                       "ORDER BY CRUN_ID DESC LIMIT 1"),
                        {numero});
    // Cleared before the row is tested, so a caller that reuses its variable does not keep the day
    // of another container.
    dia = QDate();
    if (!l.proxima())
        return false;
    // Anything other than 'F' counts as closed and reads DATA_OUT.
    dia = l.texto(QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F") ? l.data(QStringLiteral("DATA_IN"))
                                                                          : l.data(QStringLiteral("DATA_OUT"));
    return true;
}

qint64 DepotUltimaEntrada(db::Connection& c, const QString& numero)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC LIMIT 1"), {numero});
    // A visit stored without a depot also gives 0, so 0 does not prove that the container was
    // never here.
    return v.isNull() || !v.isValid() ? 0 : v.toLongLong();
}

}  // namespace qv
