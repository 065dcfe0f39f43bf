#pragma once

// Fixture of the export-return gate-in tests: the gate-in registers plus an exporter, an export booking
// with a line of the dry type, the unit's closed export release, and the truck's export-return
// pre-registration (kind 1), with the record the save takes.

#include "TelaPortaria.h"

#include "gate/dados/DevolucaoExportacao.h"
#include "gate/dados/Visitas.h"

#include <QSqlRecord>

namespace qv::test {

class TesteDevolucaoExportacao : public TestePortaria {
protected:
    static constexpr int kCliente = 40;
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP01', 'EXPORTADORA LTDA')"),
                {kCliente});
    }

    // An export booking with a line of the dry type: 5 ordered, `saidos` gone out.
    qint64 booking(const QString& numero, int saidos = 2)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 0, ?) RETURNING BKG_ID"),
                                 {numero, kLinha});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                               "VALUES (?, ?, ?, 5, ?, ?)"),
                {id, kTipoDry, kDeposito, saidos, 5 - saidos});
        return id;
    }
    // The unit's closed visit, released by `atividade` on the booking (0: none).
    qint64 saida(const QString& numero, qint64 cntrId, qint64 bkgId, const QVariant& atividade = 11,
                 const QVariant& obs = QStringLiteral("LIBERADO PARA EXPORTACAO"))
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, "
                                     "DEPOT_ID, DATA_IN, DATA_OUT, BKG_ID, CLIENTE_ID_OUT, TRANSP_ID_OUT, NAV_ID_OUT, VIAGEM_OUT, OBS_OUT) "
                                     "VALUES (?, ?, 'T', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'v12', ?) RETURNING CRUN_ID"),
                      {numero, cntrId, atividade, kLinha, kDeposito, QDateTime(QDate(2025, 2, 1), QTime(8, 0)),
                       QDateTime(QDate(2025, 2, 20), QTime(10, 0)), bkgId > 0 ? QVariant(bkgId) : QVariant(QMetaType::fromType<qlonglong>()),
                       kCliente, kTransp, kNavio, obs});
    }
    // The truck's open export-return pre-registration of the unit.
    qint64 preCadastroExportacao(const QString& numero, const QVariant& autor = QStringLiteral("T"),
                                 const QString& status = QStringLiteral("AR"), const QString& recusa = QStringLiteral("F"),
                                 const QDateTime& data = QDateTime(QDate(2025, 3, 1), QTime(9, 0)))
    {
        return insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, "
                                     "NAV_ID, CLIENTE_ID, TYPE_ID, ARM_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_RG, PRECAD_MOTOR, VIAGEM, "
                                     "PRE_STATUS, PRECAD_RECUSA, PRECAD_AUTOR, PRECAD_DATA) "
                                     "VALUES (1, 2, 'F', ?, ?, ?, ?, ?, ?, ?, 'ABC1D23', ?, 'JOSE DA SILVA', 'V77', ?, ?, ?, ?) "
                                     "RETURNING PRECAD_ID"),
                      {numero, kTransp, kNavio, kCliente, kTipoDry, kLinha, kDeposito, kCpf, status, recusa, autor, data});
    }
    // A unit released for export on the booking, with the truck's pre-registration of its return.
    struct Retorno {
        qint64 cntrId, saidaId, precadId;
    };
    Retorno retorno(const QString& numero, qint64 bkgId, int atividade = 11)
    {
        Retorno r;
        r.cntrId = unidade(numero);
        r.saidaId = saida(numero, r.cntrId, bkgId, atividade);
        r.precadId = preCadastroExportacao(numero);
        return r;
    }

    // What the screen hands the save for a unit the container check found released (saidaId).
    dados::DevolucaoExportacao registro(const QString& numero, qint64 saidaId) const
    {
        dados::DevolucaoExportacao d;
        d.numero = numero;
        d.ultimaSaidaTela = saidaId;
        d.entrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
        d.depotId = kDeposito;
        d.typeId = kTipoDry;
        d.navId = kNavio;
        d.clienteId = kCliente;
        d.transpId = kTransp;
        d.armId = kLinha;
        d.viagem = QStringLiteral("V77");
        d.tara = 2200;
        d.mgw = 30480;
        d.fabricacao = QDate(2016, 7, 1);
        d.cpf = kCpf;
        d.motorista = QStringLiteral("JOSE DA SILVA");
        d.placa = kPlaca;
        d.observacao = QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=BKG-1");
        d.usuario = QStringLiteral("CLERK");
        return d;
    }

    // Everything the export return writes, as text, to compare before and after a refused save.
    QString retrato()
    {
        QStringList linhas;
        for (const char* sql : {"SELECT CRUN_ID, CRUN_COMPLETED, BKG_STATUS, OBS_OUT FROM CNTR_RUN ORDER BY CRUN_ID",
                                "SELECT BKG_ID, TYPE_ID, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR ORDER BY BKG_ID, TYPE_ID",
                                "SELECT PRECAD_ID, PRECAD_COMPLETED FROM PRECADRECEB ORDER BY PRECAD_ID",
                                "SELECT COUNT(*) FROM INTEGRACAO", "SELECT COUNT(*) FROM LOGS_TALVIK", "SELECT COUNT(*) FROM CONTAINER",
                                "SELECT CONF_INTERCAMBIO FROM CONFIGURACAO", "SELECT COUNT(*) FROM CNTR_AUTOR_REC WHERE CRUN_ID IS NOT NULL"}) {
            auto q = db().exec(QString::fromLatin1(sql));
            while (q.next()) {
                QStringList l;
                for (int i = 0; i < q.record().count(); ++i)
                    l << q.value(i).toString();
                linhas << l.join('|');
            }
        }
        return linhas.join('\n');
    }
};

}  // namespace qv::test
