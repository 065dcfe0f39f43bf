/*
 * Builds a fixed set of master rows before each test and keeps their ids in members, which the
 * helpers use as defaults. A test usually makes a visit with `visitaDe`, a revision with the
 * inherited `estimativa`, and then lines with `linhaEditor`, passing each id on to the next call.
 * The members stay 0 until `SetUp` has run to its end.
 */
#pragma once

// The small world of the estimate screen's tests: a depot, a dry and a reefer type, a shipping line
// with its estimate counter, a surveyor, units and their visits, and lines written as the line editor
// writes them.

#include "BaseReparo.h"

#include <QDateTime>

namespace qv::test {

class MundoEstimativa : public BaseReparo {
protected:
    void SetUp() override
    {
        BaseReparo::SetUp();
        // A skip in the base only leaves the base's `SetUp`, so it has to be checked again here
        // before touching the database. Derived fixtures need the same check.
        if (IsSkipped())
            return;
        depot = insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING DEPOT_ID"));
        tipoDry = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                        "VALUES ('22G1', '22G1', 'D', 'DC', 'T') RETURNING TYPE_ID"));
        tipoReefer = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                           "VALUES ('45R1', '45R1', 'R', 'RE', 'T') RETURNING TYPE_ID"));
        // Shares TYPE_TIPO 'D' with 22G1 and differs from it in the line's type code, HC against
        // DC.
        tipoHc = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                       "VALUES ('45G1', '45G1', 'D', 'HC', 'T') RETURNING TYPE_ID"));
        arm = armador(QStringLiteral("LIN"), QStringLiteral("A"));
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, ACES_ID) VALUES (50, 'VIST', 'VISTORIADOR', -1), "
                               "(51, 'INATIVO', 'INATIVO', 9)"));
        // Only user 51 gets USUA_ATIVO written, with the value 1; user 50 keeps the column's
        // default.
        executa(QStringLiteral("UPDATE USUARIOS SET USUA_ATIVO = 1 WHERE USUA_ID = 51"));
        servLav = servico(QStringLiteral("MCOWW"));
        servSold = servico(QStringLiteral("SOLD"));
        // The only service of type "M"; the two above take the default "E".
        servMaq = servico(QStringLiteral("MAQ1"), QStringLiteral("M"));
    }

    // Lines start with the counter at 10 and the rates 20 and 30, so expected values in tests
    // depend on these numbers.
    qint64 armador(const QString& codigo, const QString& tipo, const QString& extras = {}) const
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_DEPOT_TERM, ARM_SEQ_EST, ARM_HH, ARM_HH_REEF, "
                                                "ARM_FRANQUIA, ARM_UND) VALUES (?, ?, ?, 'XY1', 10, 20, 30, 100, 'CM') RETURNING ARM_ID"),
                                 {codigo, QStringLiteral("LINHA ") + codigo, tipo});
        // `extras` is pasted into the SET clause as raw SQL, for example `ARM_HH = 25,
        // ARM_FRANQUIA = 0`, so text values need their own quotes. It runs after the insert and
        // therefore overrides the defaults above.
        if (!extras.isEmpty())
            executa(QStringLiteral("UPDATE ARMADOR SET %1 WHERE ARM_ID = ?").arg(extras), {id});
        return id;
    }

    // A unit (no material; made at its first visit) and its visit of gate-in `entrada`, status "WE".
    qint64 visitaDe(const QString& numero, qint64 tipo, const QDateTime& entrada, qint64 armId = 0, const QString& completa = QStringLiteral("F"))
    {
        // A number already known keeps its unit, so a second visit shares the CNTR_ID and `tipo`
        // is ignored.
        const QVariant existente = valor(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero});
        const qint64 cntr = existente.isValid() && !existente.isNull() ? existente.toLongLong() : insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TARA) VALUES (?, ?, 30000, 2200) "
                                                  "RETURNING CNTR_ID"),
                                   {numero, tipo});
        // Each call adds a new visit, even for the same unit and date. An `armId` of 0 means the
        // default line `arm`.
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, CRUN_STATUS) "
                                     "VALUES (?, ?, ?, ?, ?, 1, ?, 'WE') RETURNING CRUN_ID"),
                      {numero, completa, cntr, armId ? armId : arm, depot, entrada});
    }

    // `MundoOficina::item` fills this struct by position. Reordering `horas`, `hh` and `material`,
    // which are all doubles, would still compile but mix up the amounts.
    struct Linha {
        int item = 1;
        qint64 servId = 0;
        QString responsavel = QStringLiteral("O");
        QVariant adicional;
        double horas = 1, hh = 10, material = 5;
        QString status = QStringLiteral("C");
    };
    // A line as the line editor writes it (location 2, damage 2).
    qint64 linhaEditor(qint64 esmtId, qint64 crunId, const Linha& l) const
    {
        // The total is `hh` plus `material`; `horas` is stored but does not multiply anything: 2
        // hours with 10 and 5 still total 15. A `servId` of 0 falls back to `servSold`. RESPO_ID
        // is not written here, so a test that needs it must update the row afterwards.
        return insere(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, LOCAL_ID, DAMAG_ID, ITES_STATUS, "
                                     "ITES_RESPONSAVEL, ITES_ADICIONAL, ITES_QTD_HORAS, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL) "
                                     "VALUES (?, ?, ?, ?, 0, 2, 2, ?, ?, ?, ?, ?, ?, ?) RETURNING ITES_ID"),
                      {esmtId, crunId, l.item, l.servId ? l.servId : servSold, l.status, l.responsavel,
                       l.adicional.isValid() ? l.adicional : QVariant(QMetaType::fromType<QString>()), l.horas, l.hh, l.material,
                       l.hh + l.material});
    }

    // `arm` doubles as the fallback line of `visitaDe`, so changing it in a test redirects later
    // visits.
    qint64 depot = 0, tipoDry = 0, tipoReefer = 0, tipoHc = 0, arm = 0;
    qint64 servLav = 0, servSold = 0, servMaq = 0;
};

}  // namespace qv::test
