// The movement deletion screen (frmExcCntr) and its cascade, on the real form and both engines.
#include "TelaContainers.h"

#include "common/Gravacao.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "containers/frmExcCntr.h"
#include "shell/Repasse.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the deletion screen from the search box to a double-click in the grid, then reads the
// tables back to see what was removed, given back or left alone. A double-click on the entry
// column deletes the visit with its dependent rows; one on the exit column undoes the gate-out and
// reopens the visit. The grid shows the tables as they stood when last read, so tests insert rows
// before consulta, and some change a row after it to reach the checks made inside the deletion.
// Answers to the confirmation are queued with prompts.responde before the click. Some tests call
// the dados functions directly, inside a transaction.
const QVariant kNuloInt = QVariant(QMetaType::fromType<int>());

// Holds the form twice over, typed for direct calls and through its grid. The grid is found inside
// the form, so it can be fetched only once the form is open.
class ExclusaoMovimento : public TesteContainers {
protected:
    void SetUp() override
    {
        TesteContainers::SetUp();
        // The base may have skipped the test, and a skip there does not end this function.
        if (IsSkipped())
            return;
        seco = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
        msc = armador(QStringLiteral("MSC"));
        depot = deposito(QStringLiteral("D1"));
        form = abre<frmExcCntr>();
        grade = acha<QTableWidget>(tela, QStringLiteral("msfTrack"));
    }

    // Reads the list anew. Apart from this, the form itself lists again after a deletion or a
    // refusal; rows changed in the database in between stay unseen by the grid.
    void consulta(const QString& texto)
    {
        digita(tela, QStringLiteral("txtDado"), texto);
        clica(tela, QStringLiteral("cmdConsultar"));
    }
    QString celula(int linha, int coluna)
    {
        // A cell that was never given an item returns null and reads as empty text, so an empty
        // result covers both a blank cell and a missing one.
        const QTableWidgetItem* i = grade->item(linha, coluna);
        return i ? i->text() : QString();
    }
    void duploClique(int linha, int coluna)
    {
        // visualRect works in viewport coordinates, so the cell is scrolled into view first;
        // otherwise the click could land outside the visible area and reach nothing.
        grade->scrollToItem(grade->item(linha, coluna));
        const QRect r = grade->visualRect(grade->model()->index(linha, coluna));
        // A double-click is a press and release followed by the double-click on the same cell.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        processa();
    }
    // Rows a visit has in every table the gate-in deletion empties.
    QList<int> contagens(qint64 v, qint64 precad)
    {
        // The 19 counts are appended in a fixed order, so two lists taken at different moments can
        // be compared whole, as the failure test does.
        QList<int> n;
        // Table names cannot be bound as parameters, so they are put into the text from this fixed
        // list, while the id is bound.
        for (const char* t : {"ITENS_ESTIMATIVA", "EST_EDI", "ESTIMATIVAS", "CNTR_LAVAG", "CNTR_AVAIMP", "INSTRUCAO", "GATE_IN_EDI",
                              "UPDATE_OK_EDI", "VIST_OK_EDI", "AVARIADOS_EDI", "REPARADO_EDI", "STATUS", "CNTR_RESBKG", "SCHE_CNTR_EXP",
                              "CNTR_RUN"})
            n << conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CRUN_ID = ?").arg(QLatin1String(t)), {v});
        // A seal is released, not deleted: its row stays without a visit, so this count falls to 0
        // although the table keeps the row.
        n << conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID = ?"), {v});
        // These three hang on the pre-registration, not on the visit, and are counted by its id.
        for (const char* t : {"PRE_ITENS_ESTIMATIVA", "PRE_ESTIMATIVAS", "PRECADRECEB"})
            n << conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRECAD_ID = ?").arg(QLatin1String(t)), {precad});
        return n;
    }

    // An open visit with something in every table that hangs on it; returns (visit, pre-registration).
    std::pair<qint64, qint64> visitaCompleta(const QString& numero)
    {
        // Parents are inserted before children, because each RETURNING id feeds the next insert:
        // the pre-registration before its estimate, the ship before its schedule, the seal box
        // before its seal.
        const qint64 u = unidade(numero, seco, 13);
        const qint64 precad = insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_CONTAINER, PRECAD_COMPLETED) VALUES (?, 'T') "
                                                    "RETURNING PRECAD_ID"),
                                     {numero});
        const qint64 preEst = insere(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {precad});
        executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM) VALUES (?, ?, 1)"), {preEst, precad});
        // The null for the exit activity carries the integer type, and the F marks the visit as
        // open.
        const qint64 v = visita(numero, u, QStringLiteral("F"), 1, kNuloInt, msc, depot);
        // Ties the visit to its pre-registration. The PRE_ rows carry PRECAD_ID and no visit id,
        // so this column is what leads from the visit to them.
        executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_IN = ? WHERE CRUN_ID = ?"), {precad, v});
        const qint64 est = insere(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ESMT_REVISAO) VALUES (?, 0) RETURNING ESMT_ID"), {v});
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM) VALUES (?, ?, 1)"), {est, v});
        for (const char* t : {"EST_EDI", "CNTR_LAVAG", "CNTR_AVAIMP", "GATE_IN_EDI", "UPDATE_OK_EDI", "VIST_OK_EDI", "AVARIADOS_EDI",
                              "REPARADO_EDI"})
            executa(QStringLiteral("INSERT INTO %1 (CRUN_ID) VALUES (?)").arg(QLatin1String(t)), {v});
        // Belongs to both the container and the visit, and is not completed; the deletion test
        // adds one that belongs to the container alone and must survive.
        executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) VALUES (?, ?, 'T', 'F')"), {u, v});
        executa(QStringLiteral("INSERT INTO STATUS (CRUN_ID, STAT_STATUS) VALUES (?, 'WS')"), {v});
        const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO) VALUES (?) RETURNING BKG_ID"), {numero});
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {v, bkg});
        // The first ten characters leave out the check digit, so MSCU200000 plus its digit gives
        // the ship code MSCU200000.
        const qint64 navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES (?, 'N') RETURNING NAV_ID"), {numero.left(10)});
        const qint64 sched = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID) VALUES (?) RETURNING SCHE_EXP_ID"), {navio});
        executa(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID) VALUES (?, ?)"), {sched, v});
        const qint64 caixa = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, ?, ?) RETURNING ALC_ID"),
                                    {msc, depot, numero});
        executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID, CRUN_ID, CRUN_NUMERO) "
                               "VALUES (?, ?, 1, ?, ?, ?)"),
                {caixa, numero + QStringLiteral("L1"), depot, v, numero});
        // Keyed by the visit id but left out of contagens, because the deletion does not empty
        // this queue.
        executa(QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS) VALUES (?, 'DES')"), {v});
        return {v, precad};
    }

    qint64 seco = 0, msc = 0, depot = 0;
    frmExcCntr* form = nullptr;
    QTableWidget* grade = nullptr;
};

// Three outcomes besides a refused text are checked in turn: visits found, number not registered,
// and number registered without visits.
TEST_P(ExclusaoMovimento, TheSearchRefusesBadTextAndListsEveryVisitOfTheNumbersItBeginsWith)
{
    const QString a = comDigito(QStringLiteral("MSCU100000"));
    const QString b = comDigito(QStringLiteral("MSCU100001"));
    const qint64 ua = unidade(a, seco);
    const qint64 ub = unidade(b, seco);
    const qint64 outroDeposito = deposito(QStringLiteral("D2"));
    visita(a, ua, QStringLiteral("T"), 1, 12, msc, depot);
    // Inserted by hand to control its date and depot: visita dates its gate-in 10 March 2025
    // 08:30, so 1 April puts this one first in the list.
    insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, DEPOT_ID, DATA_IN, ACTVY_ID_OUT, DATA_OUT) "
                          "VALUES (?, ?, 'F', 4, ?, '2025-04-01 07:00:00', 14, '2025-04-02 08:00:00') RETURNING CRUN_ID"),
           {b, ub, outroDeposito});
    const QString semVisita = comDigito(QStringLiteral("TRLU999999"));
    unidade(semVisita, seco);

    struct Caso {
        QString texto, mensagem;
    };
    // The first two refusals of form cover too few letters before the digits and a letter among
    // the digits. The last text has the right shape but the wrong check digit. By ISO 6346,
    // MSCU100000 sums to 24 + 60 + 52 + 256 + 16 = 408, and 408 modulo 11 is 1, so a final 0 is
    // refused.
    const Caso casos[] = {
        {QString(), QStringLiteral("Digite o numero do Container !")},
        {QStringLiteral("MSC1"), QStringLiteral("Número errado !")},
        {QStringLiteral("MSCU10A"), QStringLiteral("Número errado !")},
        {QStringLiteral("MSCU1000000"), QStringLiteral("Digito errado !")},
    };
    for (const Caso& c : casos) {
        prompts.limpa();
        consulta(c.texto);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.texto.toStdString();
        EXPECT_EQ(focado(), QStringLiteral("txtDado"));
    }

    prompts.limpa();
    // Lower case is accepted, and a beginning of six characters is enough. The check digit can
    // only be judged on a full number, so no message comes here.
    consulta(QStringLiteral("mscu10"));
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(grade->rowCount(), 2);
    // The newest gate-in first, every depot.
    EXPECT_EQ(celula(0, frmExcCntr::ColConteiner), b);
    // The situation follows CRUN_COMPLETED, not the exit: this visit has an exit activity and
    // date, yet F still makes it NO TERMINAL.
    EXPECT_EQ(celula(0, frmExcCntr::ColSituacao), QStringLiteral("NO TERMINAL"));
    EXPECT_EQ(grade->item(0, frmExcCntr::ColSituacao)->background().color(), QColor(128, 255, 128));
    EXPECT_EQ(celula(0, frmExcCntr::ColSaida), QStringLiteral("TRANSFERENCIA RODOVIARIA"));
    EXPECT_EQ(celula(0, frmExcCntr::ColDataSaida), QStringLiteral("02/04/2025 08:00"));
    EXPECT_EQ(celula(1, frmExcCntr::ColConteiner), a);
    EXPECT_EQ(celula(1, frmExcCntr::ColTam), QStringLiteral("20DC"));
    EXPECT_EQ(celula(1, frmExcCntr::ColSituacao), QStringLiteral("SAIU TERMINAL"));
    EXPECT_EQ(celula(1, frmExcCntr::ColEntrada), QStringLiteral("DESCARGA DE VAZIOS"));
    EXPECT_EQ(celula(1, frmExcCntr::ColDataEntrada), QStringLiteral("10/03/2025 08:30"));
    EXPECT_EQ(celula(1, frmExcCntr::ColSaida), QStringLiteral("EMBARQUE VAZIOS"));
    EXPECT_TRUE(grade->isColumnHidden(frmExcCntr::ColCrunId));

    // Not registered: told, and the list stays as it was.
    consulta(QStringLiteral("ZZZU"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numero do Container não Encontrado !")});
    EXPECT_EQ(grade->rowCount(), 2);

    // Registered without visits: headings and one empty row, where a double-click does nothing.
    prompts.limpa();
    consulta(semVisita);
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(celula(0, frmExcCntr::ColConteiner), QString());
    form->ExcluiMovimento(0, QStringLiteral("ES"), QString(), QString());  // the refusal lists again
    prompts.limpa();
    // The signal is raised directly because duploClique needs the cell's item to scroll to, and an
    // empty row may have none.
    grade->cellDoubleClicked(0, frmExcCntr::ColEntrada);
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Checks both sides of the cascade: what has to go with the visit, and the container, loose
// instruction, seal and queue entry that have to stay.
TEST_P(ExclusaoMovimento, DeletingAGateInRemovesTheVisitWithEverythingThatHangsOnIt)
{
    const QString numero = comDigito(QStringLiteral("MSCU200000"));
    const auto [v, precad] = visitaCompleta(numero);
    // Read before the deletion, since the visit row that holds the link to the container will be
    // gone afterwards.
    const qint64 cntr = valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {v}).toLongLong();
    // A completed instruction of the container that no visit holds stays.
    const qint64 solta = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_COMPLETED) VALUES (?, 'T') RETURNING INST_ID"), {cntr});
    consulta(numero);
    ASSERT_EQ(grade->rowCount(), 1);

    // No changes nothing.
    prompts.responde({false});
    duploClique(0, frmExcCntr::ColEntrada);
    // The movement named in the question is the text of the entry cell that was clicked, followed
    // by the container number.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma Exclusão DESCARGA DE VAZIOS Conteiner (") + numero + QLatin1Char(')')});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Pergunta);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);

    prompts.limpa();
    prompts.responde({true});
    duploClique(0, frmExcCntr::ColEntrada);
    // Includes CNTR_RUN itself and the pre-registration with its estimate, so the visit is gone
    // along with all that visitaCompleta hung on it, apart from the freed seal and the queue.
    for (int n : contagens(v, precad))
        EXPECT_EQ(n, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE INST_ID = ?"), {solta}), 1);
    // Both visit columns must be emptied; a number left behind would still tie the seal to the
    // deleted visit.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID IS NULL AND CRUN_NUMERO IS NULL")), 1);
    // The queue keeps what the outside process may have taken already.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ?"), {v}), 1);
    EXPECT_EQ(ultimoLog(), (QStringList{numero, QStringLiteral("Container(In) - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        QStringLiteral("Exclusao")}));
    // The form lists again by itself. The container is still registered, so it gets the single
    // empty row instead of the not-found message.
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(celula(0, frmExcCntr::ColConteiner), QString());
}

// A failure half-way through the cascade leaves the visit and everything that hangs on it as it was.
TEST_P(ExclusaoMovimento, AFailureHalfWayThroughTheCascadeChangesNothing)
{
    const QString numero = comDigito(QStringLiteral("MSCU300000"));
    const auto [v, precad] = visitaCompleta(numero);
    const QList<int> antes = contagens(v, precad);
    // Forces the delete of the CNTR_RUN row to fail, each engine in its own way: SQLite takes the
    // body inside the trigger, while PostgreSQL needs a separate trigger function. Rows that the
    // cascade deleted before reaching that one have to come back with the rollback.
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA BEFORE DELETE ON CNTR_RUN BEGIN SELECT RAISE(ABORT, 'falha forcada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION QV_FALHA() RETURNS TRIGGER AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; END $$ "
                                    "LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA BEFORE DELETE ON CNTR_RUN FOR EACH ROW EXECUTE FUNCTION QV_FALHA()"));
    }
    consulta(numero);
    prompts.responde({true});
    duploClique(0, frmExcCntr::ColEntrada);
    // The first message is the confirmation and the second the error. ASSERT stops the test here,
    // because the next line reads index 1.
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[1].icone, Icone::Erro);
    EXPECT_EQ(contagens(v, precad), antes);
    // The log row belongs to the same unit of work, so a failed deletion leaves no trace of having
    // been done.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    EXPECT_EQ(celula(0, frmExcCntr::ColConteiner), numero);
}

// A closed visit whose exit the list cannot name is a gate-in to delete; one whose gate-out was
// recorded after the list was read is refused.
TEST_P(ExclusaoMovimento, AClosedVisitWithAnEmptyExitCellIsDeletedAsAGateIn)
{
    const QString numero = comDigito(QStringLiteral("MSCU410000"));
    const qint64 u = unidade(numero, seco);
    // Closed with T but without an exit activity, so the list has no name to put in the exit cell.
    const qint64 fechada = visita(numero, u, QStringLiteral("T"), 1, kNuloInt, msc, depot);
    consulta(numero);
    // The rest of the test depends on this cell being empty, so the test ends here if it is not.
    ASSERT_EQ(celula(0, frmExcCntr::ColSaida), QString());
    prompts.responde({true});
    duploClique(0, frmExcCntr::ColEntrada);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ?"), {fechada}), 0);
    EXPECT_EQ(ultimoLog().value(1), QStringLiteral("Container(In) - Talvik"));

    const qint64 aberta = visita(numero, u, QStringLiteral("F"), 1, kNuloInt, msc, depot);
    consulta(numero);
    // Runs after the list was read, so the grid still shows an empty exit. The form therefore asks
    // for confirmation, and the refusal has to come from the deletion reading the row again.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 14, DATA_OUT = '2025-03-12 10:00:00' WHERE CRUN_ID = ?"),
            {aberta});
    prompts.limpa();
    prompts.responde({true});
    duploClique(0, frmExcCntr::ColEntrada);
    // The confirmation question comes earlier in the list, so only the last message is compared.
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Excluir primeiro o Movimento de Saida !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = ?"), {aberta}), 1);
}

TEST_P(ExclusaoMovimento, TheSearchBoxTakesAnyLength)
{
    // The limit is compared with that of a fresh QLineEdit, which has Qt's default, so no number
    // is written here.
    EXPECT_EQ(acha<QLineEdit>(tela, QStringLiteral("txtDado"))->maxLength(), QLineEdit().maxLength());
}

TEST_P(ExclusaoMovimento, AGateInWithAGateOutIsNotDeleted)
{
    const QString numero = comDigito(QStringLiteral("MSCU400000"));
    const qint64 u = unidade(numero, seco);
    visita(numero, u, QStringLiteral("T"), 1, 12, msc, depot);
    consulta(numero);
    // No answer is queued: the exit is already visible in the list, so the refusal comes before
    // any question.
    duploClique(0, frmExcCntr::ColEntrada);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Excluir primeiro o Movimento de Saida !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    // A failure while the list is read again after the refusal is shown, not thrown out of the slot.
    db().execRaw(QStringLiteral("ALTER TABLE CNTR_RUN RENAME TO CNTR_RUN_FORA"));
    prompts.limpa();
    duploClique(0, frmExcCntr::ColEntrada);
    // The refusal is decided from the listed exit and needs no query, so it still comes first; the
    // reading that follows finds no table and gives the second message.
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Excluir primeiro o Movimento de Saida !"));
    EXPECT_EQ(prompts.mensagens()[1].icone, Icone::Erro);
    // The name is restored at once, because the inserts and counts below use the table.
    db().execRaw(QStringLiteral("ALTER TABLE CNTR_RUN_FORA RENAME TO CNTR_RUN"));
    // Refused inside the deletion too, when the gate-out came after the list was shown.
    const qint64 aberta = visita(comDigito(QStringLiteral("MSCU400001")), u, QStringLiteral("F"), 1);
    // The visit stays F and gains only an exit, so the refusal must look at the exit and not at
    // the completed flag alone.
    executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = 14, DATA_OUT = '2025-03-12 10:00:00' WHERE CRUN_ID = ?"), {aberta});
    // The exception passes through transaction to the caller, and the count below shows that both
    // visits remain.
    EXPECT_THROW(db().transaction([&] { dados::excluiEntrada(db(), aberta); }), Recusa);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 2);
}

// The fixture rows give every column and table that the undo touches a value beforehand, so that a
// null or a zero afterwards proves a change.
TEST_P(ExclusaoMovimento, UndoingAGateOutReopensTheVisitAndGivesBackWhatItTook)
{
    const QString numero = comDigito(QStringLiteral("MSCU500000"));
    const qint64 u = unidade(numero, seco);
    const qint64 v = visita(numero, u, QStringLiteral("T"), 1, 12, msc, depot);
    const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO) VALUES ('BK1') RETURNING BKG_ID"));
    // Ten units booked, four out and six left. Undoing one exit must move both counters, to 3 and
    // 7, so that they still add up to ten.
    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 10, 4, 6)"),
            {bkg, seco});
    const qint64 pre = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_COMPLETED) VALUES ('T') RETURNING PRECAD_ID"));
    const qint64 transp = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('T1', 'T1') RETURNING TRANSP_ID"));
    // ARM_ID_OUT is emptied so that the check below can see the undo copy the visit's line into
    // it. LACRE_VENT and CRUN_STATUS are filled to show that they are left alone.
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, PRECAD_ID_OUT = ?, ARM_ID_OUT = NULL, CRUN_INTER_OUT = 77, PLACA_OUT = 'ABC1234', "
                           "MOTOR_OUT = 'JOSE', TRANSP_ID_OUT = ?, LACRE_PORTA = 'P1', LACRE_EXPORT = 'E1', LACRE_VENT = 'V1', OBS_OUT = 'X', "
                           "DATA_OUT_ATUA = '2025-03-12 17:06:00', CRUN_STATUS = 'OK' WHERE CRUN_ID = ?"),
            {bkg, pre, transp, v});
    const qint64 caixa1 = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, ?, 'C1') RETURNING ALC_ID"),
                                 {msc, depot});
    const qint64 caixa2 = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, ?, 'C2') RETURNING ALC_ID"),
                                 {msc, depot});
    // A1 and B1 belong to this visit but lie in different boxes. A2 has the same container number
    // and the same box as A1 but belongs to visit 5, so seals must be released by visit id, not by
    // number or box.
    executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID, CRUN_ID, CRUN_NUMERO, ACTVY_ID) "
                           "VALUES (?, 'A1', 1, ?, ?, ?, 12), (?, 'B1', 1, ?, ?, ?, 12), (?, 'A2', 2, ?, 5, ?, 12)"),
            {caixa1, depot, v, numero, caixa2, depot, v, numero, caixa1, depot, numero});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {v, bkg});
    executa(QStringLiteral("INSERT INTO GATE_OUT_EDI (CRUN_ID, ARQUIVO) VALUES (?, 'X.EDI')"), {v});

    consulta(numero);
    prompts.responde({true});
    // Zeroed first, so that finding the visit id there afterwards proves that the double-click set
    // it.
    repasse().CrunSelecionado = 0;
    duploClique(0, frmExcCntr::ColSaida);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma Exclusão EMBARQUE VAZIOS Conteiner (") + numero + QLatin1Char(')')});
    // The chosen visit is handed over through the shared value.
    EXPECT_EQ(repasse().CrunSelecionado, v);

    // The column order matters to the checks: 1 to 12 must come back null, 13 must equal 14, and
    // 15 and 16 must be unchanged.
    auto q = db().exec(QStringLiteral("SELECT CRUN_COMPLETED, ACTVY_ID_OUT, DATA_OUT, CRUN_INTER_OUT, BKG_ID, PRECAD_ID_OUT, PLACA_OUT, "
                                      "MOTOR_OUT, TRANSP_ID_OUT, LACRE_PORTA, LACRE_EXPORT, OBS_OUT, DATA_OUT_ATUA, ARM_ID_OUT, ARM_ID, "
                                      "LACRE_VENT, CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {v});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("F"));
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(q.value(i).isNull()) << i;
    EXPECT_EQ(q.value(13).toLongLong(), q.value(14).toLongLong());
    EXPECT_EQ(q.value(15).toString(), QStringLiteral("V1"));   // the columns it does not name keep their values
    EXPECT_EQ(q.value(16).toString(), QStringLiteral("OK"));
    q.finish();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID = ?"), {v}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID = 5")), 1);  // an earlier visit's seal
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR")).toInt(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR")).toInt(), 7);
    // The release pre-registration the gate-out closed stays closed.
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {pre}).toString(), QStringLiteral("T"));
    // After exit activity 12 the reservation goes too; the next test shows exits whose undo keeps
    // it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GATE_OUT_EDI")), 0);
    EXPECT_EQ(ultimoLog(), (QStringList{numero, QStringLiteral("Container(Out) - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        QStringLiteral("Exclusao")}));
    EXPECT_EQ(celula(0, frmExcCntr::ColSituacao), QStringLiteral("NO TERMINAL"));
    EXPECT_EQ(celula(0, frmExcCntr::ColSaida), QString());

    // Undone a second time (another workstation's list): nothing is given back twice.
    db().transaction([&] { dados::desfazSaida(db(), v); });
    // The first undo emptied the exit and the booking, so a second finds nothing to return.
    // Without that, the counter would drop from 3 to 2.
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR")).toInt(), 3);
}

TEST_P(ExclusaoMovimento, WhatAGateOutUndoLeavesAlone)
{
    const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO) VALUES ('BK1') RETURNING BKG_ID"));
    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 10, 4, 6)"),
            {bkg, seco});
    // The two last fields are the expected results: units still counted as out on the booking, and
    // reservation rows left for the visit.
    struct Caso {
        const char* nome;
        int atividade;
        QString bkgStatus;
        int saidoDepois;
        int reservasDepois;
    };
    // A cancelled booking keeps its 4 units out, although the visit still points to it. A transfer
    // gives one back, 4 - 1 = 3. Without a booking there is nothing to give back. The reservation
    // row stays in all three, unlike after activity 12.
    const Caso casos[] = {
        {"exportacao cancelada por retorno", 11, QStringLiteral("Cancelado"), 4, 1},
        {"transferencia", 14, QString(), 3, 1},
        {"locacao sem booking", 19, QString(), 4, 1},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // Adds the case name to any failure inside the loop, since the cases share the same lines.
        SCOPED_TRACE(c.nome);
        const QString numero = comDigito(QStringLiteral("MSCU60000%1").arg(++n));
        const qint64 u = unidade(numero, seco);
        const qint64 v = visita(numero, u, QStringLiteral("T"), 1, c.atividade, msc, depot);
        // Activity 19 is the case without a booking, so its visit gets a null there, and an empty
        // status is stored as null instead of an empty text.
        executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, BKG_STATUS = ? WHERE CRUN_ID = ?"),
                {c.atividade == 19 ? kNuloInt : QVariant(bkg),
                 c.bkgStatus.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(c.bkgStatus), v});
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {v, bkg});
        db().transaction([&] { dados::desfazSaida(db(), v); });
        EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR")).toInt(), c.saidoDepois);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG WHERE CRUN_ID = ?"), {v}), c.reservasDepois);
        // The cases share one booking line, so its counters return to 4 and 6; otherwise the 3
        // left by the transfer would spoil the next case.
        executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 4, BKGCNTR_QTDSALDO = 6"));
    }
    // A visit without a line gets line out 0.
    const QString semLinha = comDigito(QStringLiteral("MSCU610000"));
    const qint64 vSemLinha = visita(semLinha, unidade(semLinha, seco), QStringLiteral("T"), 1, 14, kNuloInt, depot);
    db().transaction([&] { dados::desfazSaida(db(), vSemLinha); });
    const QVariant armOut = valor(QStringLiteral("SELECT ARM_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {vSemLinha});
    // The null check has to come first: a null QVariant also converts to 0, so the comparison
    // below could not tell them apart.
    EXPECT_FALSE(armOut.isNull());
    EXPECT_EQ(armOut.toInt(), 0);
    // A unit back in the depot by another visit cannot have its old visit reopened.
    const QString numero = comDigito(QStringLiteral("MSCU700000"));
    const qint64 u = unidade(numero, seco);
    const qint64 velha = visita(numero, u, QStringLiteral("T"), 1, 12, msc, depot);
    // The same unit with an open visit. Reopening the old one would leave it in the depot twice.
    visita(numero, u, QStringLiteral("F"), 1, kNuloInt, msc, depot);
    consulta(numero);
    prompts.responde({true});
    // Row 1 is the old visit, the one with an exit to undo.
    duploClique(1, frmExcCntr::ColSaida);
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Conteiner já esta no Terminal !")));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {velha}).toString(), QStringLiteral("T"));
    // A visit deleted meanwhile: nothing to reopen, its gate-out EDI records go, the log row is written.
    executa(QStringLiteral("INSERT INTO GATE_OUT_EDI (CRUN_ID) VALUES (9999)"));
    prompts.limpa();
    prompts.responde({true});
    // Called directly, because a deleted visit has no row in the grid to click.
    form->ExcluiMovimento(9999, QStringLiteral("S"), QStringLiteral("XXXU0000000"), QStringLiteral("EMBARQUE VAZIOS"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM GATE_OUT_EDI WHERE CRUN_ID = 9999")), 0);
    // With no visit row to read, the number in the log is the one passed to the call.
    EXPECT_EQ(ultimoLog().value(0), QStringLiteral("XXXU0000000"));
}

// Without this line GoogleTest would have no parameter to run these tests with; GetParam in the
// failure test returns the engine given here.
QV_NOS_DOIS_BANCOS(ExclusaoMovimento);

}  // namespace
