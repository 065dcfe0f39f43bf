#pragma once

// The line editor's small world: the estimate screen's world plus a unit of a known size and equipment
// kind, a tariff item with its equipment kind, location and price steps, and the paying parties the
// seed leaves out ("N", "X").

#include "EstimativaDeTeste.h"

#include "repair/dados/ItensEstimativa.h"

namespace qv::test {

class MundoItem : public MundoEstimativa {
protected:
    void SetUp() override
    {
        MundoEstimativa::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO REPARO_RESPONSE (RESPO_ID, RESPO_CODE, RESPO_NOME) VALUES (6, 'N', 'NINGUEM'), (7, 'X', 'CANCELADO'), "
                               "(8, 'I', 'SEGURO')"));
    }

    // The visit's unit: its size and equipment kind.
    void unidade(qint64 crunId, const QString& tamanho, const QString& equip = QStringLiteral("CON")) const
    {
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TAM = ?, CNTR_TYPE = ? WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"),
                {tamanho, equip, crunId});
    }

    struct Tarifa {
        QString tpCalc = QStringLiteral("Q");
        QStringList equip{QStringLiteral("CON")};
        QString local = QStringLiteral("EX");
        QString descricao = QStringLiteral("SOLDA");
        QString codigo = QStringLiteral("SLD");
        QVariant multiplicaHH, multiplicaMat;
    };
    // A tariff item of the line for the service, usable on the location and equipment kinds given.
    qint64 itemTarifa(qint64 armId, qint64 servId) const { return itemTarifa(armId, servId, Tarifa{}); }
    qint64 itemTarifa(qint64 armId, qint64 servId, const Tarifa& t) const
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_TP_CALC, "
                                                "SERV_ATIVO, REPARM_MULTIPLICA_HH_SN, REPARM_MULTIPLICA_MAT_SN) VALUES (?, ?, ?, ?, ?, 'S', ?, ?) "
                                                "RETURNING REPARM_ID"),
                                 {armId, servId, t.codigo, t.descricao, t.tpCalc,
                                  t.multiplicaHH.isValid() ? t.multiplicaHH : QVariant(QMetaType::fromType<QString>()),
                                  t.multiplicaMat.isValid() ? t.multiplicaMat : QVariant(QMetaType::fromType<QString>())});
        for (const QString& e : t.equip)
            executa(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, ?)"), {id, e});
        executa(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, ?, ?)"),
                {armId, servId, t.local, id});
        return id;
    }

    // A saved line of the editor for the data module.
    dados::GravacaoItem gravacao(qint64 esmtId, qint64 crunId, qint64 servId, qint64 reparmId, const QString& resp, double hh,
                                 double mat) const
    {
        dados::GravacaoItem g;
        g.esmtId = esmtId;
        g.crunId = crunId;
        g.armId = arm;
        g.armCode = QStringLiteral("LIN");
        g.servId = servId;
        g.reparmId = reparmId;
        g.damagId = kAvariaZz;
        g.localId = kLocalExxx;
        g.respoId = kDono;
        g.responsavel = resp;
        g.servico = QStringLiteral("SOLDA");
        g.tamanho = QStringLiteral("20");
        g.damagCode = QStringLiteral("ZZ");
        g.quantidadeCalculo = 1;
        g.medidaCalculo = 1;
        g.quantidade = 1;
        g.horas = 1;
        g.vlrHhCb = hh;
        g.vlrMatCb = mat;
        g.usuario = QStringLiteral("EVA");
        return g;
    }
};

}  // namespace qv::test
