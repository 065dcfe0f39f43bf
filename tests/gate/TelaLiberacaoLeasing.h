#pragma once

// Fixture of the leasing release tests (off-hire, on-hire, sub-leasing, sale): the gate registers of
// TestePortaria plus a lessor and a buyer, units standing in the depot (open visits) of a line or of
// the lessor, bookings with a line per type, on-hire / sale reservations with their attached units,
// release pre-registrations of each kind, printing captured to PDFs, and the screens driven by their
// controls' names.

#include "TelaPortaria.h"

#include "gate/frmRelTruckLibTransf.h"

#include "gate/FormLiberacaoLeasing.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteLiberacaoLeasing : public TestePortaria {
protected:
    // TEXTAINER is a lessor (ARM_TYPE 'L'); CLI a buyer.
    static constexpr int kLeasing = 40, kCliente = 50;
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    inline static const QString kNumeroLeasing = numeroComDigito(QStringLiteral("TGHU123456"));
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        sessao().ModoImpressao = QStringLiteral("M");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'TEX', 'TEXTAINER', 'L', 'T')"),
                {kLeasing});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'CLI', 'COMPRADOR LTDA')"),
                {kCliente});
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
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::plan::frmMostraInstruBooking") ||
                w->inherits("qv::reg::frmBloqueioPlaca") || w->inherits("qv::frmRelTruckLibTransf"))
                delete w;
        processa();
    }
    void volta()
    {
        fechaAvulsas();
        mostra(tela);
    }
    // The truck picker the plate check left open (nullptr when none).
    frmRelTruckLibTransf* seletorDeCaminhao()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmRelTruckLibTransf*>(w))
                return p;
        return nullptr;
    }

    // A unit standing in the depot: its open visit (gate-in line `armId`, status `status`, in yesterday).
    qint64 noDeposito(const QString& numero = kNumero, qint64 armId = kLinha, const QString& status = QStringLiteral("OK"),
                      qint64 typeId = kTipoDry)
    {
        const qint64 cntr = unidade(numero, typeId);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, CRUN_STATUS) VALUES (?, ?, 'F', 1, ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntr, armId, kDeposito, agoraServidor().addDays(-1), status});
    }
    // A booking of the line of kind `tipo` with a line for the type (ordered, balance).
    qint64 booking(const QString& numero, qint64 armId = kLinha, int tipo = 4, qint64 typeId = kTipoDry, const QVariant& qtd = 5,
                   const QVariant& saldo = 5, const QVariant& cliente = QVariant())
    {
        const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CLIENTE_ID) VALUES (?, ?, ?, ?) "
                                                 "RETURNING BKG_ID"),
                                  {numero, tipo, armId, cliente});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {bkg, typeId, kDeposito, qtd, qtd.isNull() || saldo.isNull() ? QVariant() : QVariant(qtd.toInt() - saldo.toInt()), saldo});
        return bkg;
    }
    // An on-hire (or sale) reservation of the lessor for the receiving line, valid from `inicio` to
    // `fim` (days from today), with the visits attached.
    qint64 reserva(const QString& doc, const QList<qint64>& visitas = {}, int inicio = -5, int fim = 30, qint64 leasId = kLeasing,
                   qint64 armId = kLinha)
    {
        const QDate hoje = agoraServidor().date();
        const qint64 id = insere(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ONHIRE_CONTRATO, ARM_ID, LEAS_ID) "
                                                "VALUES (?, ?, ?, 'CTR-9', ?, ?) RETURNING ONHIRE_ID"),
                                 {doc, hoje.addDays(inicio), hoje.addDays(fim), armId, leasId});
        executa(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) "
                               "VALUES (?, ?, 5, 0, 5)"),
                {id, kTipoDry});
        for (qint64 v : visitas)
            executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {id, v});
        return id;
    }
    // An open release pre-registration of the kind for the plate, made an hour ago.
    struct NovoPreCadastro {
        QString tipo = QStringLiteral("OFF");
        QVariant bkgId;
        QVariant onhireId;
        QVariant typeId = kTipoDry;
        QVariant agId;
        QVariant recusa;
        QString placa = kPlaca;
    };
    qint64 preCadastroLib(const NovoPreCadastro& p)
    {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, AG_ID, TYPE_ID, "
                                     "TRANSP_ID, DEPOT_ID, TERM_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, PRECAD_RECUSA) "
                                     "VALUES (?, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'jose da silva', ?, ?) RETURNING PRECAD_ID"),
                      {p.tipo, agoraServidor().addSecs(-3600), p.bkgId, p.onhireId, p.agId, p.typeId, kTransp, kDeposito, kTerminal,
                       p.placa, kCpf, p.recusa});
    }

    FormLiberacaoLeasing* form() { return static_cast<FormLiberacaoLeasing*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }

    void digitaNumero(const QString& numero = kNumero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("rozDTPSaida")); }
    void digitaPlaca(const QString& placa = kPlaca) { preenche(QStringLiteral("txtPlaca"), placa, QStringLiteral("txtCodTransp")); }
    // Carrier and driver typed by hand.
    void digitaMotorista()
    {
        preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtRg"));
        preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    }
    // The release moment typed into the date and time boxes.
    void poeSaida(const QDateTime& m)
    {
        acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(m.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(m.toString(QStringLiteral("HH:mm")));
    }
    // The release a minute ago; returns it.
    QDateTime umMinutoAtras()
    {
        const QDateTime m = agoraServidor().addSecs(-60);
        poeSaida(m);
        return m;
    }
    int integracoes(const QString& codigo) { return conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = ?"), {codigo}); }

    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
