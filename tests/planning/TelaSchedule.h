#pragma once

// The discharge schedules' fixture: a ship, a terminal, a port, two lines, 20- and 40-foot types, and
// the steps a clerk takes on the chain of forms (browse, schedule, expected unit).

#include "TelaPlanejamento.h"

#include "planning/dados/Schedules.h"
#include "planning/frmSchedule.h"
#include "planning/frmSheCntrDesc.h"
#include "planning/frmZIRSchedule.h"
#include "support/PromptRecorder.h"

#include <QLabel>
#include <QTableWidget>

namespace qv::test {

class TesteSchedule : public TestePlanejamento {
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
        navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('ANNA', 'MSC ANNA') RETURNING NAV_ID"));
        terminal = insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('BTP', 'BRASIL TERMINAL') RETURNING TERM_ID"));
        porto = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING PORT_ID"));
        msc = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES ('MSC', 'MSC LINE', 'T', 'A') RETURNING ARM_ID"));
        cma = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES ('CMA', 'CMA CGM', 'T', 'A') RETURNING ARM_ID"));
        dry20 = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM) VALUES ('22G1', 'DRY 20', 'DRY 20', 20) RETURNING TYPE_ID"));
        dry40 = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM) VALUES ('42G1', 'DRY 40', 'DRY 40', 40) RETURNING TYPE_ID"));
    }

    // A saved schedule of the ship and line, voyage "V1".
    qint64 schedule(const QString& viagem = QStringLiteral("V1"))
    {
        dados::ScheduleDescarga s;
        s.navId = navio;
        s.viagem = viagem;
        s.armId = msc;
        s.portId = porto;
        s.termId = terminal;
        s.deadline = s.atracacao = QDate(2025, 3, 1);
        s.operacao = QDateTime(QDate(2025, 3, 2), QTime(8, 0));
        qint64 id = 0;
        db().transaction([&] { id = dados::gravaScheduleDescarga(db(), s, QStringLiteral("ANNA"), QStringLiteral("TESTE")).id; });
        executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
        return id;
    }

    // The browse form, opened on its own (a screen test of the menu opens it through the main window).
    plan::frmSchedule* abreLista()
    {
        lista = guarda(new plan::frmSchedule);
        mostra(lista);
        return lista.data();
    }

    // The schedule form from the browse form's button, on the browse list's first row for Alterar.
    plan::frmZIRSchedule* abreSchedule(const QString& botao)
    {
        clica(lista, botao);
        processa();
        auto* e = qobject_cast<plan::frmZIRSchedule*>(lista->edicao());
        if (e)
            mostra(e);
        return e;
    }

    // The unit form from the schedule form's list buttons.
    plan::frmSheCntrDesc* abreCntr(plan::frmZIRSchedule* e, const QString& botao)
    {
        clica(e, botao);
        processa();
        auto* u = e->formularioCntr();
        if (u)
            mostra(u);
        return u;
    }

    // Types a unit into the unit form, leaving each box as a clerk does (the checks run), and saves.
    void digitaCntr(plan::frmSheCntrDesc* u, const QString& numero, const QString& tipo, const QString& arm, const QString& tara = {})
    {
        digita(u, QStringLiteral("txtCntr"), numero);
        foca(u, QStringLiteral("txtTpCntr"));
        processa();
        if (!tipo.isEmpty())
            digita(u, QStringLiteral("txtTpCntr"), tipo);
        digita(u, QStringLiteral("txtCodArm"), arm);
        digita(u, QStringLiteral("txtTara"), tara);
        digita(u, QStringLiteral("txtPortoOrig"), QStringLiteral("SSZ"));
        foca(u, QStringLiteral("txtSolicServ"));
        processa();
    }

    QString rotulo(QWidget* raiz, const QString& nome) { return acha<QLabel>(raiz, nome)->text(); }

    qint64 navio = 0, terminal = 0, porto = 0, msc = 0, cma = 0, dry20 = 0, dry40 = 0;
    QPointer<plan::frmSchedule> lista;
};

}  // namespace qv::test
