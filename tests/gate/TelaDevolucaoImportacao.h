#pragma once

// Fixture of the import-return gate-in tests: the gate-in registers plus an importer and a handling
// band for every weekday, the truck's import-return pre-registration (kind 0) with its receipt
// authorisation row, and the save's record as the screen would hand it.

#include "TelaPortaria.h"

#include "gate/dados/DevolucaoImportacao.h"
#include "gate/frmRecDescImpNew.h"

namespace qv::test {

// What an import-return pre-registration carries beyond its unit and plate.
struct PreCadImportacao {
    QVariant autor = QStringLiteral("T");
    QString status = QStringLiteral("AR");
    QString recusa = QStringLiteral("F");
    QString offHire = QStringLiteral("F");
    QString marca = QStringLiteral("PO");
    QDateTime data = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    QVariant overData = QDateTime(QDate(2025, 4, 2), QTime(18, 0));
    QString motorista = QStringLiteral("JOSE DA SILVA");
};

class TesteDevolucaoImportacao : public TestePortaria {
protected:
    static constexpr int kCliente = 40;
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'IMP', 'IMPORTADORA SANTOS')"),
                {kCliente});
        for (int dia = 1; dia <= 7; ++dia)
            executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                   "HAND_VALOR) VALUES (?, ?, 20, '00:00:00', '23:59:59', 175.5)"),
                    {kLinha, dia});
    }

    // The truck's open import-return pre-registration of the unit, with a receipt authorisation row.
    qint64 preCadastroImportacao(const QString& numero, const PreCadImportacao& p = {}, const QString& placa = kPlaca)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, "
                                                "TYPE_ID, ARM_ID, NAV_ID, PORT_ID, CLIENTE_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_RG, PRECAD_MOTOR, "
                                                "PRECAD_BL, VIAGEM, PRE_STATUS, PRECAD_RECUSA, PRECAD_AUTOR, PRECAD_OFF_HIRE, PRECAD_MARCA, "
                                                "PRECAD_DATA, OVER_DATA, DATA_VIST) "
                                                "VALUES (0, 3, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'BL-778', '045S', ?, ?, ?, ?, ?, ?, ?, ?) "
                                                "RETURNING PRECAD_ID"),
                                 {numero, kTransp, kTipoDry, kLinha, kNavio, kPorto, kCliente, kDeposito, placa, kCpf, p.motorista, p.status,
                                  p.recusa, p.autor, p.offHire, p.marca, p.data, p.overData, QDateTime(QDate(2025, 3, 1), QTime(9, 30))});
        executa(QStringLiteral("INSERT INTO CNTR_AUTOR_REC (PRECAD_ID) VALUES (?)"), {id});
        return id;
    }

    // The save's record for a new unit as the screen hands it.
    dados::DevolucaoImportacao devolucao(const QString& numero, const QString& placa = kPlaca) const
    {
        dados::DevolucaoImportacao d;
        d.numero = numero;
        d.entrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
        d.depotId = kDeposito;
        d.typeId = kTipoDry;
        d.navId = kNavio;
        d.portId = kPorto;
        d.clienteId = kCliente;
        d.transpId = kTransp;
        d.armId = kLinha;
        d.viagem = QStringLiteral("045S");
        d.bl = QStringLiteral("BL-778");
        d.marca = QStringLiteral("PO");
        d.tara = 2200;
        d.mgw = 30480;
        d.fabricacao = QDate(2016, 7, 1);
        d.cpf = kCpf;
        d.motorista = QStringLiteral("JOSE DA SILVA");
        d.placa = placa;
        d.usuario = QStringLiteral("CLERK");
        return d;
    }
};

}  // namespace qv::test
