#pragma once

// The shipment schedules' fixture: a ship, a terminal, a port, the lines ONE and MSC, 20- and 40-foot
// types, an empty-shipment booking of ONE with a line of each type, units in stock, and the steps a
// clerk takes on the chain of forms (browse, schedule, unit).

#include "TelaPlanejamento.h"

#include "planning/dados/Schedules.h"
#include "planning/frmScheduleExp.h"
#include "planning/frmZIRScheduleExp.h"
#include "planning/frmZIRScheduleExpCntr.h"
#include "support/PromptRecorder.h"

#include <QDateTime>
#include <QLabel>
#include <QTableWidget>

namespace qv::test {

class TesteScheduleExp : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        if (IsSkipped())
            return;
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME) VALUES (1, 'SSZ', 'DEPOT SANTOS')"));
        sessao().DepotId = 1;
        navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('ANNA', 'D''ANNA STAR') RETURNING NAV_ID"));
        terminal = insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('BTP', 'BRASIL TERMINAL') RETURNING TERM_ID"));
        porto = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('RTM', 'ROTTERDAM') RETURNING PORT_ID"));
        one = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES ('ONE', 'OCEAN NETWORK', 'T', 'A') RETURNING ARM_ID"));
        msc = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES ('MSC', 'MSC LINE', 'T', 'A') RETURNING ARM_ID"));
        dry20 = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM) VALUES ('22G1', 'DRY 20', 'DRY 20', 20) RETURNING TYPE_ID"));
        dry40 = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM) VALUES ('42G1', 'DRY 40', 'DRY 40', 40) RETURNING TYPE_ID"));
        reefer = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM) VALUES ('45R1', 'REEFER 40', 'REEFER 40', 40) RETURNING TYPE_ID"));
        bkg = booking(QStringLiteral("BKG1"), 2);
    }

    // A booking of the ship, voyage "V1", line ONE, with a 20-foot and a 40-foot line (balance 10 each).
    qint64 booking(const QString& numero, int tipo, qint64 arm = 0)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, NAV_ID, VIAGEM, ARM_ID, TERM_ID, PORT_ID_DEST_OUT, "
                                                "PORT_ID_DESC_OUT) VALUES (?, ?, ?, 'V1', ?, ?, ?, ?) RETURNING BKG_ID"),
                                 {numero, tipo, navio, arm ? arm : one, terminal, porto, porto});
        for (qint64 t : {dry20, dry40})
            executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSALDO) VALUES (?, ?, 10, 10)"), {id, t});
        return id;
    }

    // A unit in stock in the depot: its register row and open visit of the line.
    qint64 emEstoque(const QString& numero, qint64 tipo, qint64 arm, const QVariant& depot = 1)
    {
        const qint64 cntr = container(numero, tipo, 2200.0);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID) VALUES (?, ?, 'F', ?, ?) "
                                     "RETURNING CRUN_ID"),
                      {numero, cntr, arm, depot});
    }

    // A saved schedule of the ship and voyage for the line and booking.
    qint64 scheduleExp(const QString& viagem = QStringLiteral("V1"), qint64 arm = 0, qint64 booking = -1)
    {
        dados::ScheduleEmbarque s;
        s.navId = navio;
        s.viagem = viagem;
        s.termId = terminal;
        s.armId = arm ? arm : one;
        s.portId = porto;
        s.bkgId = booking < 0 ? bkg : booking;
        s.solicitacao = QStringLiteral("SS1");
        s.depotId = 1;
        s.navioNome = QStringLiteral("D'ANNA STAR");
        qint64 id = 0;
        db().transaction([&] { id = dados::gravaScheduleEmbarque(db(), s, QStringLiteral("ANNA"), QStringLiteral("TESTE")).id; });
        return id;
    }

    // A unit put on a schedule through the data module, as its form saves it.
    dados::CntrEmbarque unidade(qint64 scheId, const QString& numero, qint64 crunId, qint64 booking = -1)
    {
        dados::CntrEmbarque u;
        u.scheId = scheId;
        u.crunId = crunId;
        u.numero = numero;
        u.bkgId = booking < 0 ? bkg : booking;
        u.armId = valor(QStringLiteral("SELECT ARM_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toLongLong();
        u.portId = porto;
        u.depotId = 1;
        u.armadorSchedule = QStringLiteral("OCEAN NETWORK");
        u.bloqueio = dados::textoBloqueio({QStringLiteral("D'ANNA STAR"), QStringLiteral("V1"), QStringLiteral("ROTTERDAM"),
                                           QStringLiteral("TESTE"), QDateTime(QDate(2025, 3, 1), QTime(8, 0))});
        return u;
    }
    qint64 poeNoSchedule(qint64 scheId, const QString& numero, qint64 crunId, qint64 booking = -1)
    {
        const dados::CntrEmbarque u = unidade(scheId, numero, crunId, booking);
        qint64 id = 0;
        db().transaction([&] { id = dados::gravaCntrEmbarque(db(), u, QStringLiteral("TESTE")).id; });
        return id;
    }

    plan::frmScheduleExp* abreLista()
    {
        lista = guarda(new plan::frmScheduleExp);
        mostra(lista);
        return lista.data();
    }

    plan::frmZIRScheduleExp* abreSchedule(const QString& botao)
    {
        clica(lista, botao);
        processa();
        auto* e = qobject_cast<plan::frmZIRScheduleExp*>(lista->edicao());
        if (e)
            mostra(e);
        return e;
    }

    plan::frmZIRScheduleExpCntr* abreCntr(plan::frmZIRScheduleExp* e, const QString& botao)
    {
        clica(e, botao);
        processa();
        auto* u = e->formularioCntr();
        if (u)
            mostra(u);
        return u;
    }

    // Types a unit's number and leaves the box as a clerk does (the unit check runs).
    void digitaCntr(plan::frmZIRScheduleExpCntr* u, const QString& numero)
    {
        digita(u, QStringLiteral("txtCntr"), numero);
        foca(u, QStringLiteral("txtLacreTerm"));
        processa();
    }

    // What the schedule wrote for a visit: unit rows, reservations carrying a unit row, open blocking lines.
    int linhasDe(qint64 crunId) { return conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP WHERE CRUN_ID = ?"), {crunId}); }
    int reservasDe(qint64 crunId) { return conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG WHERE CRUN_ID = ?"), {crunId}); }
    QString instrucaoDe(qint64 cntrId)
    {
        return valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO WHERE CNTR_ID = ? AND (INST_COMPLETED = 'F' OR INST_COMPLETED IS NULL)"),
                     {cntrId})
            .toString();
    }
    qint64 cntrDe(qint64 crunId) { return valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toLongLong(); }

    QString rotulo(QWidget* raiz, const QString& nome) { return acha<QLabel>(raiz, nome)->text(); }

    qint64 navio = 0, terminal = 0, porto = 0, one = 0, msc = 0, dry20 = 0, dry40 = 0, reefer = 0, bkg = 0;
    QPointer<plan::frmScheduleExp> lista;
};

}  // namespace qv::test
