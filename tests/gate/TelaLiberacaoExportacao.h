/*
 * Seeds one booking, its stock of seals and its order lines before each test, then gives the test
 * body small builders that add a received unit, a requisition, a truck and an instruction. The
 * builders pass ids to one another through members: `recebida` leaves the unit in `cntrId` for
 * `instrucao`, and `requisicao` leaves `agId` for `preCadastroExp` and `interna`, so the order of
 * calls decides what gets linked. `interna` and `externa` only fill the record for a save and
 * touch no table. The readers at the end turn what a save changed into text or numbers that a test
 * can compare.
 */
#pragma once

// Fixture of the export release tests: the gate registers of TestePortaria plus what an export release
// reads (line "ROZ" with seal stock and a PTI validity, cargo classes, an exporter, a
// second port), an export booking of the line with its lines for the dry, reefer and genset types,
// its requisition (appointment) with the trucks pre-registered on it, and units received by a gate-in:
// their open visits. Receipts print to PDF (print mode "U").

#include "gate/dados/SaidaExportacao.h"
#include "gate/dados/Visitas.h"
#include "support/ImpressaoDeTeste.h"
#include "TelaPortaria.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteLiberacaoExportacao : public TestePortaria {
protected:
    static constexpr int kRoz = 7, kHsud = 8, kCarga = 1, kCargaGeral = 2, kCliente = 40, kPortoFinal = 32;
    inline static const QString kBooking = QStringLiteral("ROZBK001");
    inline static const QString kRequisicao = QStringLiteral("7001");
    // The last digit is the ISO 6346 check digit: the weighted sum of MSCU123456 is 5528, and 5528
    // mod 11 = 6. Changing any other character means working it out again.
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    // Must stay equal to the first seal SetUp puts in stock, built there as "ROZ" plus 1001.
    inline static const QString kLacre = QStringLiteral("ROZ1001");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this test
        // the inserts below would still run.
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 1"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_TEMPO_PTI) VALUES "
                               "(?, 'ROZ', 'ROZ LINES', 'A', 'T', 10)"),
                {kRoz});
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(?, 'HSUD', 'HAMBURG SUD', 'A', 'T')"),
                {kHsud});
        // A second cargo class beside kCarga, which both the booking and the units of `recebida`
        // carry, so a test can make the two differ.
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (?, 'GER', 'GERAL')"), {kCargaGeral});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP1', 'EXPORTADORA UM')"), {kCliente});
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'CNSHA', 'SHANGHAI')"), {kPortoFinal});
        // The genset type is left out, so its TYPE_LACRE keeps whatever value it had; the dry
        // type's 'S' goes with TipoLacre = true in `interna`.
        executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_LACRE = 'S' WHERE TYPE_ID IN (?, ?)"), {kTipoDry, kTipoReefer});
        const qint64 caixa = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, ?, 'CX1') RETURNING ALC_ID"),
                                    {kRoz, kDeposito});
        // Each seal is stored both as text and as a number, ROZ1001 with 1001 and ROZ1002 with
        // 1002. One stays in stock after a release takes kLacre.
        for (int n : {1001, 1002})
            executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, ?)"),
                    {caixa, QStringLiteral("ROZ%1").arg(n), n, kDeposito});
        // Has to come before the three `linha` calls, which read bkgId for their foreign key.
        // Voyage and weight (28000) are repeated by hand in `interna`, and a change here must be
        // made there too.
        bkgId = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CARG_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, "
                                      "PORT_ID_DESC_OUT, BKG_TESTADO, BKG_GWT, BKG_TEMP, BKG_UMID, BKG_VENT, BKG_EXPORTADOR) "
                                      "VALUES (?, 0, ?, ?, ?, ?, '045W', ?, ?, 'F', 28000, '-18', '60', '25', 'EXPORTADORA UM SA') "
                                      "RETURNING BKG_ID"),
                       {kBooking, kRoz, kCarga, kCliente, kNavio, kPorto, kPortoFinal});
        // Ordered, gone out, balance: 10 - 9 = 1 leaves a single dry unit to release, while the
        // other two types still have all 5.
        linhaDry = linha(kTipoDry, 10, 9, 1);
        linhaReefer = linha(kTipoReefer, 5, 0, 5);
        linhaGens = linha(kTipoGens, 5, 0, 5);
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        // After a skip in the base SetUp, captura is still null and no screen was opened by a
        // test, but the base TearDown below runs in either case.
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TestePortaria::TearDown();
    }

    void fechaAvulsas()
    {
        // topLevelWidgets returns a list by value, so deleting a window does not disturb the loop.
        // The classes are matched by their full meta-object name, namespace included; a renamed
        // class would silently stop matching.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != tela && (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::plan::frmMostraInstruBooking") ||
                              w->inherits("qv::reg::frmMostraRestricaoPortos")))
                delete w;
        processa();
    }

    qint64 linha(qint64 typeId, int qtd, int saido, int saldo, qint64 depot = kDeposito)
    {
        // The three quantities are stored as given, so the caller keeps qtd = saido + saldo.
        return insere(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING BKGCNTR_ID"),
                      {bkgId, typeId, depot, qtd, saido, saldo});
    }
    QString contagem(qint64 linhaId)
    {
        // Gives ordered/gone out/balance; linhaDry reads "10/9/1" straight after SetUp.
        return QStringLiteral("%1/%2/%3")
            .arg(valor(QStringLiteral("SELECT BKGCNTR_QTD FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaId}).toInt())
            .arg(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaId}).toInt())
            .arg(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaId}).toInt());
    }

    // A unit received by a gate-in: its open visit of line ROZ (status "OK", cargo 1).
    qint64 recebida(const QString& numero = kNumero, qint64 typeId = kTipoDry, const QString& status = QStringLiteral("OK"),
                    const QVariant& statusMaq = QVariant(QMetaType::fromType<QString>()))
    {
        // Overwrites the previous unit: after two calls, cntrId belongs to the second one.
        cntrId = unidade(numero, typeId);
        // The interchange number goes up with each call, 30 for the first visit and 31 for the
        // next, so no two visits of a test share one.
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, "
                                     "DATA_IN, CRUN_STATUS, CRUN_STATUS_MAQ, CARG_ID, CRUN_INTER_IN, TERM_ID_IN) "
                                     "VALUES (?, ?, 'F', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntrId, kRoz, kRoz, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), status, statusMaq, kCarga,
                       intercambioEntrada++, kTerminal});
    }
    // The booking's requisition and the open "EXP" pre-registrations of trucks on it.
    qint64 requisicao(const QString& status = QStringLiteral("NORMAL"), int saldo = 2)
    {
        // Call it before `preCadastroExp` or `interna`, which read agId at the moment they run.
        agId = insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, BKG_ID, AG_STATUS, AG_SALDO) VALUES (?, ?, ?, ?) RETURNING AG_ID"),
                      {kRequisicao, bkgId, status, saldo});
        return agId;
    }
    qint64 preCadastroExp(const QString& placa = kPlaca, const QVariant& payload = 28000)
    {
        // With no requisition yet, AG_ID goes in as a typed NULL and not as 0. The date falls
        // between the gate-in of 10 March and the release of 12 March.
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, AG_ID, TRANSP_ID, PRECAD_PLACA, "
                                     "PRECAD_MOTOR, PRECAD_RG, DEPOT_ID, PRECAD_PAYLOAD) "
                                     "VALUES ('EXP', 'F', ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?, ?) RETURNING PRECAD_ID"),
                      {QDateTime(QDate(2025, 3, 11), QTime(7, 0)), bkgId, agId > 0 ? QVariant(agId) : QVariant(QMetaType::fromType<qlonglong>()),
                       kTransp, placa, kCpf, kDeposito, payload});
    }
    qint64 instrucao(qint64 crunId, const QString& completa = QStringLiteral("F"))
    {
        // Pairs the given visit with the unit in cntrId, so create the instruction before
        // receiving another unit.
        return insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED, INST_TEXTO) "
                                     "VALUES (?, ?, 'T', ?, 'LAVAR') RETURNING INST_ID"),
                      {cntrId, crunId, completa});
    }

    // An internal release of an open dry unit against the booking by requisition, as the screen hands
    // it over.
    dados::LiberacaoExportacao interna(const QString& numero, qint64 crunId) const
    {
        dados::LiberacaoExportacao l;
        l.atividade = dados::kSaidaExportacaoInterna;
        l.numero = numero;
        l.CrunIdCntr = crunId;
        l.saida = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
        // Type, size and ISO code describe a dry 20-foot unit whatever `numero` is; for a unit of
        // another type the caller replaces all three.
        l.TipoCntrId = kTipoDry;
        l.TamanhoTipoCntr = QStringLiteral("20");
        l.CodigoTipoCntr = QStringLiteral("22G1");
        // All three line ids match the visit made by `recebida` and the owner of the seal box.
        l.ArmIdCntr = kRoz;
        l.ArmIdLacre = kRoz;
        l.ArmIdSaida = kRoz;
        l.codigoArmador = QStringLiteral("ROZ");
        l.TipoLacre = true;
        l.BkgId = bkgId;
        l.bkgNumero = kBooking;
        l.navId = kNavio;
        l.viagem = QStringLiteral("045W");
        l.portIdDescarga = kPorto;
        l.portIdFinal = kPortoFinal;
        l.cargId = kCarga;
        l.clienteId = kCliente;
        l.payload = 28000;
        // Every record starts with the same seal; a test that builds two can give the second
        // ROZ1002.
        l.lacreExportacao = kLacre;
        // Stays 0 when `requisicao` has not run.
        l.AgendamentoId = agId;
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
    // An external release of the same, with the truck and its driver.
    dados::LiberacaoExportacao externa(const QString& numero, qint64 crunId) const
    {
        dados::LiberacaoExportacao l = interna(numero, crunId);
        l.atividade = dados::kSaidaExportacao;
        // Drops the payload and requisition inherited from `interna`, even when agId is set. The
        // carrier, plate and driver that follow are those `preCadastroExp` stores by default.
        l.payload = QVariant();
        l.AgendamentoId = 0;
        l.transpId = kTransp;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("JOSE DA SILVA");
        l.probe = QStringLiteral("N");
        return l;
    }

    QStringList integracao(qint64 crunId)
    {
        QStringList r;
        // Ordered by ID, so the list follows the sequence of the rows; it is empty when the visit
        // has none.
        db::Leitor l = db().le(QStringLiteral("SELECT STATUS FROM INTEGRACAO WHERE CHAVE_ID = ? ORDER BY ID"), {crunId});
        while (l.proxima())
            r << l.texto(QStringLiteral("STATUS")).trimmed();
        return r;
    }
    QVariant daVisita(qint64 crunId, const QString& coluna)
    {
        // A column name cannot be a bound parameter, so it is placed in the SQL text, while the
        // visit id is bound.
        return valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(coluna), {crunId});
    }
    int contador() { return valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(); }

    // The rows a release writes, to see that a refused one wrote nothing.
    QString retrato()
    {
        // Take it before and after the save and compare the two strings. Balances enter as a sum,
        // to which SetUp's lines add 1 + 5 + 5 = 11; `contagem` shows one line alone. COALESCE
        // turns the NULL of a SUM over no requisitions into 0.
        QStringList r;
        for (const char* sql : {"SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'", "SELECT COUNT(*) FROM INTEGRACAO",
                                "SELECT COUNT(*) FROM LOGS_TALVIK", "SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F'",
                                "SELECT COUNT(*) FROM INSTRUCAO WHERE INST_COMPLETED = 'T'", "SELECT COUNT(*) FROM MOTORISTAS",
                                "SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID IS NOT NULL",
                                "SELECT SUM(BKGCNTR_QTDSALDO) FROM BKGCNTR", "SELECT CONF_INTERCAMBIO FROM CONFIGURACAO",
                                "SELECT COALESCE(SUM(AG_SALDO), 0) FROM AGENDAMENTO_EXP"})
            r << QString::number(valor(QString::fromUtf8(sql)).toLongLong());
        return r.join(QLatin1Char('|'));
    }

    // Zero means not created yet. GoogleTest builds a new fixture object for each test, so these
    // ids and the interchange counter start afresh.
    qint64 bkgId = 0, linhaDry = 0, linhaReefer = 0, linhaGens = 0, cntrId = 0, agId = 0;
    int intercambioEntrada = 30;
    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
