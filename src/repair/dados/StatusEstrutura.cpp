/*
 * Changes a visit's structure status by hand, starting from a position in a fixed list of nine
 * entries. The position gives the code to write, decides whether the current status can block the
 * change, and selects the columns updated along with it. The save first takes the visit's row,
 * runs the blocking test on the status that row returns, and only then writes the visit, the
 * unit's mark and the log. The two lookups before it only read.
 */
#include "repair/dados/StatusEstrutura.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"

namespace qv::dados {

// Texts and codes are paired by position alone. Adding or moving an entry here means changing the
// array in codigoStatusEstrutura, the positions tested in recusaStatusEstrutura and the switch in
// gravaTrocaStatusEstrutura as well. The list is built on the first call, and the reference stays
// valid afterwards.
const QStringList& itensStatusEstrutura()
{
    static const QStringList itens{QStringLiteral("Venda"),
                                   QStringLiteral("Off-Hire"),
                                   QStringLiteral("Aguardando Seguradora"),
                                   QStringLiteral("Sucata"),
                                   QStringLiteral("Aguardando Autorização Reparo"),
                                   QStringLiteral("TL- Total Loss"),
                                   QStringLiteral("WE - Aguardando Estimativa         "),
                                   QStringLiteral("AE - Aguardando Ent.Reparo"),
                                   QStringLiteral("OK - Disponivel")};
    return itens;
}

// Position 3 gives "SC"; -1 and 9 give an empty string. The bound 9 is the array's length written
// by hand, so it must grow with the array.
QString codigoStatusEstrutura(int posicao)
{
    static const char* const codigos[] = {"VD", "OF", "AS", "SC", "AR", "TL", "WE", "AE", "OK"};
    return posicao >= 0 && posicao < 9 ? QString::fromLatin1(codigos[posicao]) : QString();
}

// Positions 0, 1, 3 and 5 pass whatever the current status is. The comparisons are exact, so
// statusAtual must come trimmed. With the visit in "WE", position 8 is refused with the last
// message, while position 0 is accepted.
QString recusaStatusEstrutura(int posicao, const QString& statusAtual)
{
    if (posicao != 2 && posicao != 4 && posicao != 6 && posicao != 7 && posicao != 8)
        return {};
    if (statusAtual == QLatin1String("AR"))
        return QStringLiteral("Container sem Autorizacao de Reparo de Estrutura !");
    if (statusAtual == QLatin1String("AE"))
        return QStringLiteral("Container Aguardando Entrada para Reparo de Estrutura !");
    // "WS" has no position in the list, so it is only met here as a visit's current status.
    if (statusAtual == QLatin1String("WS"))
        return QStringLiteral("Container Aguardando Vistoria de Estrutura !");
    if (statusAtual == QLatin1String("WE"))
        return QStringLiteral("Container Aguardando Finalizar a Vistoria de Estrutura !");
    return {};
}

std::optional<QDate> dataDoStatus(db::Connection& c, qint64 crunId, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT S.STAT_DATA FROM STATUS S INNER JOIN STATUS_TYPE T ON T.STAT_CODE = S.STAT_STATUS "
                                       "WHERE S.CRUN_ID = ? AND S.STAT_STATUS = ? LIMIT 1"),
                        {crunId, codigo});
    // A row with a null date gives the same answer as no row at all.
    if (!l.proxima() || l.nulo(QStringLiteral("STAT_DATA")))
        return std::nullopt;
    return l.data(QStringLiteral("STAT_DATA"));
}

std::optional<QString> statusEstruturaAtual(db::Connection& c, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    // nullopt is kept for a missing visit, so a caller can tell it from a visit whose status text
    // is blank.
    if (!l.proxima())
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("CRUN_STATUS")));
}

QString gravaTrocaStatusEstrutura(db::Connection& c, const TrocaStatusEstrutura& t)
{
    // Worked out before the transaction because the updates, the log text and the return value all
    // use it.
    const QString codigo = codigoStatusEstrutura(t.posicao);
    c.transaction([&] {
        // Takes the row first, so the road test and the writes see the status no other workstation can
        // change before the commit.
        db::Leitor l = c.le(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = CRUN_STATUS WHERE CRUN_ID = ? "
                                           "RETURNING CRUN_STATUS, CNTR_ID, CRUN_DATAOK, CRUN_OFIC_EST_OUT"),
                            {t.crunId});
        // The UPDATE returns no row when the visit does not exist. Both refusals leave by
        // exception before any statement that changes a value.
        if (!l.proxima())
            throw Recusa(kContainerNaoEstaNoTerminal);
        const QString recusa = recusaStatusEstrutura(t.posicao, aparaEspacos(l.texto(QStringLiteral("CRUN_STATUS"))));
        if (!recusa.isEmpty())
            throw Recusa(recusa);
        const qint64 cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
        // True when the visit already has CRUN_DATAOK and no workshop exit. Only position 8 uses
        // it: CRUN_DATAOK then moves to the chosen moment together with the inspection date. With
        // the exit filled in, or no earlier CRUN_DATAOK, that column is left alone.
        const bool dataOk = !l.nulo(QStringLiteral("CRUN_DATAOK")) && l.nulo(QStringLiteral("CRUN_OFIC_EST_OUT"));
        // CRUN_ATUALIZA keeps the text "DD/MM/YYYY HH:NN"; the other columns are date-times.
        const QString atualiza = t.momento.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        switch (t.posicao) {
        case 0:
        case 1:
        case 3:
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CARG_ID = ?, CRUN_ATUALIZA = ? WHERE CRUN_ID = ?"),
                   {codigo, t.cargId, atualiza, t.crunId});
            break;
        // Same as the group above, but the workshop entry and exit are also emptied, so dates from
        // an earlier passage do not stay on a visit that waits for authorisation.
        case 4:
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CARG_ID = ?, CRUN_ATUALIZA = ?, CRUN_OFIC_EST_OUT = NULL, "
                                  "CRUN_OFIC_EST_IN = NULL WHERE CRUN_ID = ?"),
                   {codigo, t.cargId, atualiza, t.crunId});
            break;
        case 8:
            if (dataOk)
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CARG_ID = ?, CRUN_DT_VISTORIA = ?, CRUN_DATAOK = ? WHERE CRUN_ID = ?"),
                       {codigo, t.cargId, t.momento, t.momento, t.crunId});
            else
                c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CARG_ID = ?, CRUN_DT_VISTORIA = ? WHERE CRUN_ID = ?"),
                       {codigo, t.cargId, t.momento, t.crunId});
            break;
        // Positions 2, 5, 6 and 7 change the status and cargo and leave the date columns as they
        // are.
        default:
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CARG_ID = ? WHERE CRUN_ID = ?"), {codigo, t.cargId, t.crunId});
            break;
        }
        // A visit without a positive unit id skips only this mark. A false comCA binds a typed
        // null, which clears the mark instead of writing another letter.
        if (cntrId > 0)
            c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = ? WHERE CNTR_ID = ?"),
                   {t.comCA ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()), cntrId});
        // The log carries the code, not the list text: position 8 ends in "Status Estrutura - OK".
        insereLog(c, {aparaEspacos(t.documento), QStringLiteral("Crun - Talvik"), QStringLiteral("Alteracao"), t.usuario,
                      QStringLiteral("Status Estrutura - ") + codigo});
    });
    return codigo;
}

}  // namespace qv::dados
