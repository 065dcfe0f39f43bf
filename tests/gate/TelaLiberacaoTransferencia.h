#pragma once

// Fixture of the road-transfer release tests: the gate registers of TestePortaria plus a partner line,
// units standing in the depot (open visits), transfer documents (bookings with a line per type),
// "TRA" release pre-registrations with their export appointments, printing captured to PDFs, and the
// screen frmLibVzTransf driven by its controls' names.

#include "TelaPortaria.h"

#include "gate/frmLibVzTransf.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteLiberacaoTransferencia : public TestePortaria {
protected:
    // HL is a partner of MSC (ARMADOR_PARCEIRO names MSC as the line); CMA names MSC as its partner,
    // the reverse pair only.
    static constexpr int kParceira = 25, kReversa = 26;
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        sessao().ModoImpressao = QStringLiteral("M");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'HL', 'HAPAG LLOYD', 'A', 'T'), (?, 'CMA', 'CMA CGM', 'A', 'T')"),
                {kParceira, kReversa});
        executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?), (?, ?)"),
                {kLinha, kParceira, kReversa, kLinha});
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TestePortaria::TearDown();
    }

    // The pop-ups a check leaves open (instruction, blocked driver, truck picker).
    void fechaAvulsas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca") ||
                w->inherits("qv::frmRelTruckLibTransf"))
                delete w;
        processa();
    }
    void volta()
    {
        fechaAvulsas();
        mostra(tela);
    }

    // A unit standing in the depot: its open visit (gate-in line MSC and no gate-out line, no cargo,
    // status "OK", in yesterday).
    qint64 noDeposito(const QString& numero = kNumero, qint64 typeId = kTipoDry, const QString& status = QStringLiteral("OK"))
    {
        const qint64 cntr = unidade(numero, typeId);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, CRUN_STATUS) VALUES (?, ?, 'F', 1, ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntr, kLinha, kDeposito, agoraServidor().addDays(-1), status});
    }
    // A transfer document: a booking of the line with a line for the type (ordered, balance).
    qint64 documento(const QString& numero, qint64 armId = kLinha, qint64 typeId = kTipoDry, const QVariant& qtd = 5,
                     const QVariant& saldo = 5)
    {
        const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 1, ?) RETURNING BKG_ID"),
                                  {numero, armId});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, ?, ?, ?)"),
                {bkg, typeId, qtd, qtd.isNull() || saldo.isNull() ? QVariant() : QVariant(qtd.toInt() - saldo.toInt()), saldo});
        return bkg;
    }
    qint64 agendamento(const QVariant& saldo)
    {
        return insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_STATUS, AG_QTD, AG_SALDO) VALUES ('AG-1', 'NORMAL', 3, ?) "
                                     "RETURNING AG_ID"),
                      {saldo});
    }
    // An open "TRA" release pre-registration of the plate, made an hour ago.
    struct NovoPreCadastro {
        qint64 bkgId = 0;
        QVariant typeId = kTipoDry;
        QVariant agId;
        QVariant recusa;
        QString placa = kPlaca;
        QDateTime data;
    };
    qint64 preCadastroTra(const NovoPreCadastro& p)
    {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, AG_ID, TYPE_ID, TRANSP_ID, "
                                     "DEPOT_ID, PORT_ID, TERM_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, PRECAD_RECUSA) "
                                     "VALUES ('TRA', 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'jose da silva', ?, ?) RETURNING PRECAD_ID"),
                      {p.data.isValid() ? p.data : agoraServidor().addSecs(-3600), p.bkgId, p.agId, p.typeId, kTransp, kDeposito, kPorto,
                       kTerminal, p.placa, kCpf, p.recusa});
    }

    frmLibVzTransf* form() { return static_cast<frmLibVzTransf*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }

    void digitaNumero(const QString& numero = kNumero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("rozDTPSaida")); }
    void digitaDocumento(const QString& doc) { preenche(QStringLiteral("txtDoc"), doc, QStringLiteral("txtTerminal")); }
    void digitaPlaca(const QString& placa = kPlaca) { preenche(QStringLiteral("txtPlaca"), placa, QStringLiteral("txtCodTransp")); }
    // The truck, the driver, the destination and the terminal typed by hand.
    void preencheCaminhao(const QString& placa = kPlaca)
    {
        digitaPlaca(placa);
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
        preenche(QStringLiteral("txtPortoDesc"), QStringLiteral("BRSSZ"), QStringLiteral("txtDoc"));
        preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("txtSolicServ"));
    }
    // The release moment typed into the date and time boxes.
    void poeSaida(const QDateTime& m)
    {
        acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(m.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(m.toString(QStringLiteral("HH:mm")));
    }
    // The release a minute ago (the look-up proposes the server's current minute); returns it.
    QDateTime umMinutoAtras()
    {
        const QDateTime m = agoraServidor().addSecs(-60);
        poeSaida(m);
        return m;
    }
    QString statusOk() const { return QStringLiteral("Container no Status ( Disponivel ) !"); }

    // What every save writes beyond the visit, counted.
    int integracoes() { return conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'STR'")); }

    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
