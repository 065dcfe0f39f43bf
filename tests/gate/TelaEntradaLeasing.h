#pragma once

// Fixture of the leasing gate-in tests: the gate-in registers plus a lessor, a client, and helpers to
// seed off-hire authorisations, rental contracts and visits that left the depot.

#include "TelaPortaria.h"

#include "gate/dados/EntradaLeasing.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteEntradaLeasing : public TestePortaria {
protected:
    static constexpr int kLessor = 4, kCliente = 5;

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'TEX', 'TEXTAINER', 'L', 'T')"),
                {kLessor});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'CLI', 'LOCADORA CLIENTE')"), {kCliente});
        sessao().ModoImpressao = QStringLiteral("M");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca"))
                    delete w;
            processa();
            captura.reset();
        }
        TestePortaria::TearDown();
    }

    QDate hoje() { return db().agoraServidor().date(); }

    // An off-hire authorisation of line kLinha to lessor kLessor, expiring on `expira`, listing `unidades`.
    qint64 autorizacao(const QString& doc, const QDate& expira, const QList<qint64>& unidades)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, ARM_ID, LEAS_ID, OFFHIRE_EXPIRE) VALUES (?, ?, ?, ?) "
                                                "RETURNING OFFHIRE_ID"),
                                 {doc, kLinha, kLessor, expira});
        for (const qint64 cntrId : unidades)
            executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, OFFCNTR_CRITERIO) VALUES (?, ?, 'SEGURO A')"), {id, cntrId});
        return id;
    }
    // The truck's open off-hire pre-registration (kind 2) of the unit, with its authorisation number.
    qint64 preCadastroOffHire(const QString& numero, const QString& doc)
    {
        const qint64 id = preCadastro(numero, QStringLiteral("AR"), 2, 6);
        executa(QStringLiteral("UPDATE PRECADRECEB SET TYPE_ID = ?, ARM_ID = ?, PRECAD_BL = ? WHERE PRECAD_ID = ?"),
                {kTipoDry, kLessor, doc, id});
        return id;
    }
    // A rental contract of line kLinha listing `unidades` (items still running).
    qint64 contrato(const QString& numero, const QList<qint64>& unidades)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CLIENTE_ID, ARM_ID) VALUES (?, ?, ?) RETURNING CTT_ID"),
                                 {numero, kCliente, kLinha});
        for (const qint64 cntrId : unidades)
            executa(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) VALUES (?, ?)"), {id, cntrId});
        return id;
    }
    // A visit that has left the depot; `locado` is CRUN_COMPLETED_LOCADO ('F' when it left on rental).
    qint64 visitaFechada(const QString& numero, qint64 cntrId, const QVariant& locado)
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, DATA_OUT, CRUN_COMPLETED_LOCADO) VALUES (?, ?, 'T', 1, 19, ?, ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntrId, kLinha, kDeposito, QDateTime(QDate(2025, 1, 10), QTime(8, 0)), QDateTime(QDate(2025, 2, 1), QTime(9, 0)),
                       locado});
    }

    // The record a save takes from the screen, as the clerk would fill it.
    template <class D>
    D entrada(const QString& numero) const
    {
        D d;
        d.numero = numero;
        d.entrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
        d.depotId = kDeposito;
        d.typeId = kTipoDry;
        d.transpId = kTransp;
        d.tara = 2200;
        d.cpf = kCpf;
        d.motorista = QStringLiteral("JOSE DA SILVA");
        d.placa = QStringLiteral("ABC1D23");
        d.usuario = QStringLiteral("CLERK");
        return d;
    }
    dados::OnHire onHire(const QString& numero) const
    {
        auto d = entrada<dados::OnHire>(numero);
        d.armId = kLinha;
        d.leasId = kLessor;
        d.termId = kTerminal;
        return d;
    }
    dados::OffHire offHire(const QString& numero, qint64 offhireId) const
    {
        auto d = entrada<dados::OffHire>(numero);
        d.armId = kLessor;
        d.linhaId = kLinha;
        d.offhireId = offhireId;
        return d;
    }
    dados::DevolucaoLocacao devolucao(const QString& numero, qint64 cttId) const
    {
        auto d = entrada<dados::DevolucaoLocacao>(numero);
        d.armId = kLinha;
        d.cttId = cttId;
        d.contrato = QStringLiteral("C1");
        return d;
    }

    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    QCheckBox* caixaDeMarcar(const QString& nome) { return acha<QCheckBox>(tela, nome); }

    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
