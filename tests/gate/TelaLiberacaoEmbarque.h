#pragma once

// Fixture of the shipment release tests: the gate registers of TestePortaria plus what a shipment
// release reads (a status text, a cargo, a shipment-of-empties booking of the line with its line for
// the dry type), a unit received by the discharge gate-in, the ship's shipment schedule listing it with
// its truck, and the truck's open "EMB" pre-registration. Receipts print to PDF (print mode "U").

#include "gate/dados/SaidaEmbarque.h"
#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmRelTruckLibTransf.h"
#include "registers/GradeLista.h"
#include "support/ImpressaoDeTeste.h"
#include "TelaPortaria.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteLiberacaoEmbarque : public TestePortaria {
protected:
    static constexpr int kCarga = 1, kLinhaOutra = 4;
    inline static const QString kBooking = QStringLiteral("MSCBK001");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    inline static const QString kViagem = QStringLiteral("045W");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 1"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'MAE', 'MAERSK LINE', 'A', 'T')"),
                {kLinhaOutra});
        bkgId = booking(kBooking, kLinha);
        bkgcntrId = insere(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                          "VALUES (?, ?, 5, 1, 4) RETURNING BKGCNTR_ID"),
                           {bkgId, kTipoDry});
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TestePortaria::TearDown();
    }

    void fechaAvulsas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != tela && (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca") ||
                              w->inherits("qv::plan::frmMostraInstruBooking") || w->inherits("qv::reg::frmMostraRestricaoPortos") ||
                              w->inherits("qv::frmRelTruckLibTransf")))
                delete w;
        processa();
    }
    QWidget* avulsa(const char* classe)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(classe) && w->isVisible())
                return w;
        return nullptr;
    }

    qint64 booking(const QString& numero, qint64 armId, int tipo = 2)
    {
        return insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, NAV_ID, VIAGEM, PORT_ID_DESC_OUT) "
                                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING BKG_ID"),
                      {numero, tipo, armId, kNavio, kViagem, kPorto});
    }

    // A unit the discharge gate-in received: its open visit (status "OK", activity 1, line kLinha).
    qint64 recebida(const QString& numero = kNumero, qint64 typeId = kTipoDry)
    {
        cntrId = unidade(numero, typeId);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, "
                                     "DEPOT_ID, DATA_IN, CRUN_STATUS, CARG_ID, CRUN_INTER_IN) "
                                     "VALUES (?, ?, 'F', 1, ?, ?, ?, ?, 'OK', ?, ?) RETURNING CRUN_ID"),
                      {numero, cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), kCarga, intercambioEntrada++});
    }
    // The visit on the ship's shipment schedule (ship kNavio, voyage kViagem, terminal kTerminal) with
    // the booking and a terminal seal, and the truck kPlaca with driver kCpf expected on it.
    void naEscala(qint64 crunId)
    {
        if (escala == 0) {
            escala = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, SCHE_SOL_SERV) "
                                           "VALUES (?, ?, ?, ?, ?, 'SS-9') RETURNING SCHE_EXP_ID"),
                            {kNavio, kViagem, kTerminal, kLinha, kPorto});
            const qint64 nv = insere(QStringLiteral("INSERT INTO SCHEDULE_NAVIO_VIAGEM (NAV_ID, SCHE_VIAGEM) VALUES (?, ?) RETURNING NAVIO_VIAGEM_ID"),
                                     {kNavio, kViagem});
            executa(QStringLiteral("INSERT INTO SCHEDULE_EXP_MOTO (NAVIO_VIAGEM_ID, SCHE_EXP_ID, MOTO_CPF, PLACA, TRANSP_CNPJ) "
                                   "VALUES (?, ?, ?, ?, '98.765.432/0001-10')"),
                    {nv, escala, kCpf, kPlaca});
        }
        executa(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, BKG_ID, PORT_ID, SCHE_EXP_LACRE_PORTA) VALUES (?, ?, ?, ?, 'LT-100')"),
                {escala, crunId, bkgId, kPorto});
    }
    // An open "EMB" pre-registration of the truck for the booking.
    qint64 preCadastroEmb(const QString& placa = kPlaca, const QVariant& typeId = kTipoDry, const QString& recusa = QStringLiteral("F"))
    {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, TYPE_ID, TRANSP_ID, "
                                     "PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, DEPOT_ID, TERM_ID, PORT_ID, PRECAD_RECUSA) "
                                     "VALUES ('EMB', 'F', ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {QDateTime(QDate(2025, 3, 11), QTime(7, 0)), bkgId, typeId, kTransp, placa, kCpf, kDeposito, kTerminal, kPorto,
                       recusa});
    }
    // An open instruction of the unit, linked to its visit at the gate-in.
    qint64 instrucao(qint64 crunId)
    {
        return insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED, INST_TEXTO) "
                                     "VALUES (?, ?, 'T', 'F', 'LAVAR') RETURNING INST_ID"),
                      {cntrId, crunId});
    }

    // The main road's scene: the unit on the schedule with its instruction, the truck's pre-registration.
    struct Cena {
        qint64 crunId = 0, precadId = 0, instId = 0;
    };
    Cena cena()
    {
        Cena c;
        c.crunId = recebida();
        naEscala(c.crunId);
        c.precadId = preCadastroEmb();
        c.instId = instrucao(c.crunId);
        return c;
    }

    // Types the number and leaves the box, then the plate: the screen ready for Gravar.
    void digitaNumero(const QString& numero = kNumero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("rozDTPSaida")); }
    void digitaPlaca(const QString& placa = kPlaca) { preenche(QStringLiteral("txtPlaca"), placa, QStringLiteral("txtNBooking")); }
    void pronta()
    {
        digitaNumero();
        digitaPlaca();
        processa();
    }

    // A count of the rows a release writes, to see that a refused save wrote nothing.
    QString retrato()
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")))
            .arg(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {bkgcntrId}).toInt())
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR_EXP")))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F'")))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE INST_COMPLETED = 'T'")))
            .arg(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt());
    }

    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }

    qint64 bkgId = 0, bkgcntrId = 0, cntrId = 0;
    int intercambioEntrada = 30;
    qint64 escala = 0;
    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
