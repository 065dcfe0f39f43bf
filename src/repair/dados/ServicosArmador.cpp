/*
 * Puts the service a line has for a cargo class into an estimate revision and has it priced for
 * two line codes. All the work runs inside one transaction callback: it reads the line's code,
 * calls travaRevisao, collects the revision's lines that match the line's services, then looks up
 * the cargo's service. That service becomes a new line when none was collected, or is set on each
 * collected line. The id of the inserted or last updated line is what the pricing call receives.
 */
#include "repair/dados/ServicosArmador.h"

#include "repair/dados/Estimativas.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/dados/Precificacao.h"

#include <QList>

#include <optional>

namespace qv::dados {

namespace {

// Only the service id is a plain number; the other four ids may be absent and go to insereLinha in
// that same optional form.
struct ServicoCarga {
    qint64 servId = 0;
    std::optional<qint64> reparmId;
    std::optional<qint64> respoId;
    std::optional<qint64> localId;
    std::optional<qint64> damagId;
};

// The cargo's service: the line's first row for the cargo class.
std::optional<ServicoCarga> servicoDaCarga(db::Connection& c, qint64 armId, qint64 cargId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT SERV_ID, REPARM_ID, RESPO_ID, LOCAL_ID, DAMAG_ID FROM ARMADOR_SERVICOS "
                                       "WHERE ARM_ID = ? AND CARG_ID = ? ORDER BY AS_ID LIMIT 1"),
                        {armId, cargId});
    // Without a row the caller ends before it writes any estimate line.
    if (!l.proxima())
        return std::nullopt;
    return ServicoCarga{.servId = l.inteiro(QStringLiteral("SERV_ID")),
                        .reparmId = l.id(QStringLiteral("REPARM_ID")),
                        .respoId = l.id(QStringLiteral("RESPO_ID")),
                        .localId = l.id(QStringLiteral("LOCAL_ID")),
                        .damagId = l.id(QStringLiteral("DAMAG_ID"))};
}

}  // namespace

void AplicaServicosArmador(db::Connection& c, qint64 armId, qint64 cargId, qint64 crunId, qint64 esmtId)
{
    c.transaction([&] {
        // Trimmed because the code is compared exactly with "ROZ" and "MSC" at the end; with
        // another code the lines are still written, but no pricing call follows.
        const QString codigo = c.scalar(QStringLiteral("SELECT ARM_CODE FROM ARMADOR WHERE ARM_ID = ?"), {armId}).toString().trimmed();
        travaRevisao(c, esmtId);
        // The revision's service lines: those whose item is any of the line's services, whatever the cargo.
        QList<qint64> linhas;
        {
            // EXISTS lists each estimate line once, even when several of the line's services share
            // its REPARM_ID: two services with REPARM_ID 7 still give one hit for an item with 7.
            // A null REPARM_ID on either side matches nothing.
            db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_ID FROM ITENS_ESTIMATIVA I WHERE I.CRUN_ID = ? AND I.ESMT_ID = ? "
                                               "AND EXISTS (SELECT 1 FROM ARMADOR_SERVICOS A WHERE A.ARM_ID = ? "
                                               "AND A.REPARM_ID = I.REPARM_ID) ORDER BY I.ITES_ITEM, I.ITES_ID"),
                                {crunId, esmtId, armId});
            while (l.proxima())
                linhas << l.inteiro(QStringLiteral("ITES_ID"));
        }
        const auto servico = servicoDaCarga(c, armId, cargId);
        // This leaves the callback, not just the branch, so the pricing is skipped too.
        if (!servico)
            return;
        qint64 recalcular = 0;
        if (linhas.isEmpty()) {
            recalcular = insereLinha(c, {.esmtId = esmtId,
                                         .crunId = crunId,
                                         .item = proximoItem(c, esmtId),
                                         .servId = servico->servId,
                                         .reparmId = servico->reparmId,
                                         .respoId = servico->respoId,
                                         .localId = servico->localId,
                                         .damagId = servico->damagId,
                                         .responsavel = CodigoResponsavel::Dono,
                                         .status = SituacaoItemEstimativa::Cadastrado,
                                         .validado = SituacaoItemEstimativa::Validado});
        } else {
            // REPARM_ID keeps its value here, so the same lines are found again on a second run
            // and updated instead of gaining a new one.
            for (const qint64 itesId : std::as_const(linhas)) {
                c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_STATUS = 'C', ITES_VALIDADO = 'OK', SERV_ID = ? WHERE ITES_ID = ?"),
                       {servico->servId, itesId});
                // Ends as the last id in ITES_ITEM order: for ids 11, 15, 12 it is 12.
                recalcular = itesId;
            }
        }
        // The recalculation prices one unit of the service on the line just touched.
        if (codigo == QLatin1String("ROZ"))
            spc_Calculo_Servico_Vistoria_Coletor_log_novo(c, servico->servId, armId, 1, 0, 0, crunId, esmtId, QStringLiteral("DY"),
                                                          recalcular);
        else if (codigo == QLatin1String("MSC"))
            Spc_Calculo_Servico_Vistoria_Coletor_Log_MSC(c, servico->servId, armId, 1, 0, 0, crunId, esmtId, QStringLiteral("DY"),
                                                         recalcular);
    });
}

}  // namespace qv::dados
