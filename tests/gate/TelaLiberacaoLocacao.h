/*
 * Builds the database state for a rental release step by step, then reads back what a release left
 * in it. The seeding helpers return the id of the row they insert, and that id feeds the next
 * helper: a contract id goes to item(), a visit id to instrucaoAberta(), an appointment id to
 * preCadastroLoc(). One booking made in SetUp ties the two sides together, since contracts carry
 * its number and pre-registrations its id. The unit has to exist before it is put on a contract,
 * so noDeposito() comes before item(). The screen itself lives in the base fixture's tela pointer,
 * which the control helpers at the end search by name.
 */
#pragma once

// Fixture of the rental release tests: the gate registers of TestePortaria plus a genset type ("GEN"),
// a branch, a renter, a rental contract with its booking and items (contracts come from outside, so the
// tests make them), 'LOC' pre-registrations with their appointments, the rental group, printing
// captured to PDFs, and the screen frmLibVzOnHireLocacao driven by its controls' names.

#include "TelaPortaria.h"

#include "gate/frmLibVzOnHireLocacao.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

#include <memory>

namespace qv::test {

class TesteLiberacaoLocacao : public TestePortaria {
protected:
    // The type id continues after the base fixture's 501 to 503, so both sets of types fit in the
    // same table.
    static constexpr int kTipoGen = 504, kFilial = 7, kOutraFilial = 8, kCliente = 60;
    inline static const QString kContrato = QStringLiteral("CTR-100");
    inline static const QString kBooking = QStringLiteral("BKG-LOC1");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");
    inline static const QString kReferencia = QStringLiteral("G-0077");
    // numeroComDigito() appends the computed check digit, so only the first ten characters are
    // written here.
    inline static const QString kGenset = numeroComDigito(QStringLiteral("GENU123456"));
    inline static const QString kDry = numeroComDigito(QStringLiteral("MSCU123456"));
    inline static const QString kAcoplado = numeroComDigito(QStringLiteral("MSCU765432"));

    void SetUp() override
    {
        TestePortaria::SetUp();
        // The base may have skipped the test during its own SetUp, and the inserts below need the
        // database it prepares.
        if (IsSkipped())
            return;
        // This must follow the base SetUp, which replaces the whole session with a fresh one and
        // would wipe the print mode.
        sessao().ModoImpressao = QStringLiteral("M");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(?, 'GEN', 'GERADOR', 'GENSET DIESEL', 20, 'G')"),
                {kTipoGen});
        executa(QStringLiteral("INSERT INTO FILIAIS (FIL_ID, FIL_FANTASIA) VALUES (?, 'SANTOS'), (?, 'RIO')"), {kFilial, kOutraFilial});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'FRIO', 'FRIGORIFICO SUL')"),
                {kCliente});
        // The login equals the UsuarioLogin the base puts in the session, so this row is the
        // logged-in clerk. Its id 900 is used again by noGrupoLocacao().
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, DEPOT_ID) VALUES (900, 'CLERK', 'Ana Souza', ?)"),
                {kDeposito});
        bkgId = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 1, ?) RETURNING BKG_ID"),
                       {kBooking, kLinha});
    }

    void TearDown() override
    {
        // A skipped test never created the capture or any pop-up. Otherwise both go before the
        // base TearDown, which deletes the screen and restores the previous session.
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TestePortaria::TearDown();
    }

    void fechaAvulsas()
    {
        // topLevelWidgets() returns a list of its own, so deleting a window does not disturb the
        // loop. Matching by class name avoids including the pop-ups' headers.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca"))
                delete w;
        processa();
    }

    // The clerk in the rental group "LOCACAO" of this system.
    void noGrupoLocacao()
    {
        // SetUp does not call this, so a test starts with the clerk outside the group and opts in.
        executa(QStringLiteral("INSERT INTO sisgrupo (GRP_ID, GRP_NOME, SIS_ID) VALUES (50, 'LOCACAO', 2)"));
        executa(QStringLiteral("INSERT INTO sisgrupousuario (USU_ID, GRP_ID) VALUES (900, 50)"));
    }

    // A unit with its reference and its visit, open (in yesterday) unless `saida` names the activity
    // that released it.
    qint64 cntrDe(const QString& numero) { return valor(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}).toLongLong(); }
    qint64 noDeposito(const QString& numero, qint64 typeId = kTipoDry, const QString& referencia = QString(), const QVariant& saida = {})
    {
        // A number not yet registered gives 0, because a null result converts to 0. A second call
        // for the same number therefore adds another visit to the existing unit, and its typeId
        // and referencia are then ignored.
        qint64 cntr = cntrDe(numero);
        if (cntr <= 0)
            cntr = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_REF) VALUES (?, ?, 2200, ?) RETURNING CNTR_ID"),
                          {numero, typeId, referencia.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(referencia)});
        // The test is isValid(), not isNull(): a typed null still counts as a release, so leave
        // the argument out for an open visit.
        const bool fora = saida.isValid();
        // A released visit gets completed 'T', an exit two hours ago and interchange number 700;
        // an open one gets 'F' and nulls in those columns. Entry is a full day back, so the exit
        // always falls after it.
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, DATA_OUT, CRUN_STATUS, CRUN_INTER_OUT) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, 'OK', ?) RETURNING CRUN_ID"),
                      {numero, cntr, fora ? QStringLiteral("T") : QStringLiteral("F"), fora ? saida : QVariant(QMetaType::fromType<int>()),
                       kLinha, kDeposito, agoraServidor().addDays(-1),
                       fora ? QVariant(agoraServidor().addSecs(-7200)) : QVariant(QMetaType::fromType<QDateTime>()),
                       fora ? QVariant(700) : QVariant(QMetaType::fromType<int>())});
    }
    // A rental contract of the renter in a branch, with its dates and booking number.
    qint64 contrato(const QString& numero = kContrato, int filial = kFilial, const QVariant& fim = QVariant(), const QVariant& inicio = QVariant(),
                    const QVariant& booking = kBooking)
    {
        const QDate hoje = agoraServidor().date();
        // Omitted dates give a contract running from two months ago to six months ahead. A typed
        // null is valid, so it passes through and stores NULL, which is how to make a contract
        // without an end date.
        return insere(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CTT_DT_INICIO, CTT_DT_FIM, CLIENTE_ID, ARM_ID, FIL_ID, BKG_NUMERO) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING CTT_ID"),
                      {numero, inicio.isValid() ? inicio : QVariant(hoje.addMonths(-2)), fim.isValid() ? fim : QVariant(hoje.addMonths(6)),
                       kCliente, kLinha, filial, booking});
    }
    // The unit on the contract (its rental open unless it ended), marked returned.
    qint64 item(qint64 cttId, const QString& numero, const QVariant& fimLocacao = QVariant(QMetaType::fromType<QDateTime>()))
    {
        // The unit is looked up by number, so it must already be registered; otherwise the id
        // stored would be 0.
        return insere(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID, CTI_DT_FIM_LOCACAO, CTI_DEVOLVIDO) VALUES (?, ?, ?, 'S') "
                                     "RETURNING CTI_ID"),
                      {cttId, cntrDe(numero), fimLocacao});
    }
    qint64 agendamento(const QVariant& saldo)
    {
        // The quantity is fixed at 3 and only the balance varies; being a QVariant, it can also be
        // null.
        return insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_STATUS, AG_QTD, AG_SALDO) VALUES ('AG-9', 'NORMAL', 3, ?) "
                                     "RETURNING AG_ID"),
                      {saldo});
    }
    // An open 'LOC' pre-registration of the plate for the contract's booking, with the registered driver.
    qint64 preCadastroLoc(const QVariant& agId = QVariant(QMetaType::fromType<qint64>()), const QString& placa = kPlaca)
    {
        // MOTO_ID 20 is the driver the base seeds, and kCpf is that same driver's document, so the
        // two agree. The booking is always the one from SetUp.
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, AG_ID, TRANSP_ID, MOTO_ID, "
                                     "DEPOT_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG) VALUES ('LOC', 'F', ?, ?, ?, ?, 20, ?, ?, "
                                     "'JOSE DA SILVA', ?) RETURNING PRECAD_ID"),
                      {agoraServidor().addSecs(-3600), bkgId, agId, kTransp, kDeposito, placa, kCpf});
    }

    // An open, active instruction of the unit, linked to its visit.
    qint64 instrucaoAberta(qint64 crunId)
    {
        // The unit is copied from the visit row, so the two ids cannot disagree. An unknown visit
        // selects nothing, inserts nothing and yields 0.
        return insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                     "SELECT CNTR_ID, CRUN_ID, 'LAVAR', 'T', 'F' FROM CNTR_RUN WHERE CRUN_ID = ? RETURNING INST_ID"),
                      {crunId});
    }

    int filas(const QString& numero = kContrato)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM CONTRATOPENDENTES WHERE CTP_CONTRATO = ?"), {numero});
    }
    QString agendamentoEm(qint64 agId)
    {
        // Balance and status come back as one string to compare, such as "2|NORMAL". A null
        // balance gives "|NORMAL" and a missing row an empty string; trimming drops any padding of
        // the status column.
        auto q = db().exec(QStringLiteral("SELECT AG_SALDO, AG_STATUS FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString().trimmed() : QString();
    }
    QVariant daVisita(const QString& coluna, qint64 crunId)
    {
        // A column name cannot be a bound parameter, so it is joined into the SQL and must be a
        // real CNTR_RUN column; the visit id is still bound.
        return valor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId});
    }

    // --- the screen
    frmLibVzOnHireLocacao* form() { return static_cast<frmLibVzOnHireLocacao*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    QString rotulo(const QString& nome) { return acha<QLabel>(tela, nome)->text(); }
    // A masked box as the clerk sees it ("__/__/____" when empty).
    QString mascara(const QString& nome) { return acha<QLineEdit>(tela, nome)->displayText(); }
    void poeSaida(const QDateTime& m)
    {
        // setText() fills the boxes without moving the focus, unlike preenche(). Seconds are lost:
        // 14:05:59 is entered as 14:05.
        acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(m.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(m.toString(QStringLiteral("HH:mm")));
    }

    // Stays 0 until SetUp inserts the booking, so preCadastroLoc() depends on SetUp having run in
    // full.
    qint64 bkgId = 0;
    std::unique_ptr<CapturaImpressao> captura;
};

}  // namespace qv::test
