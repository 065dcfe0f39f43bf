// Booking instructions (frmZIRInstBooking) and their pop-up (frmMostraInstruBooking), on the real forms
// and both engines.
#include "TelaPlanejamento.h"

#include "planning/PainelBooking.h"
#include "planning/frmMostraInstruBooking.h"
#include "planning/frmZIRInstBooking.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "support/Relatorios.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

// Drives the booking-instruction form and its pop-up as a user would: the fixture fills the
// database, a test opens the window, types a booking number, moves the focus or clicks, then reads
// labels, grids, captured messages, table rows and log rows. Controls are found by object name, so
// renaming one in the form breaks the tests here. Two bookings share the work: bk1 has nearly all
// its columns filled and three units, bk2 leaves most of them null. The form must be opened before
// a lookup, since the helpers use the stored pointer, and answers to a question are queued before
// the click that asks it.
class InstrucoesBooking : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this test the
        // inserts below would run on a fixture that was not prepared.
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME) VALUES (1, 'SSZ', 'SANTOS'), (2, 'RIO', 'RIO')"));
        // The form's two unit grids are limited to the session's depot. With depot 1 here, the
        // unit released from depot 2 must be missing from the form but present in the pop-up and
        // in the report.
        sessao().DepotId = 1;
        seco = tipoCntr(QStringLiteral("22G1"), QStringLiteral("dry 20"));
        reefer = tipoCntr(QStringLiteral("45R1"), QStringLiteral("reefer 40"), QStringLiteral("R"));
        // The name has 33 characters, so a cut at 30 drops "GEN" and keeps the blank before it.
        // The expected text in the lookup test ends in that blank.
        executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_DESC = ? WHERE TYPE_ID = ?"),
                {QStringLiteral("REEFER HIGH CUBE QUARENTA PES GEN"), reefer});
        // The blanks around the name are deliberate input: the form must show "MEDITERRANEAN"
        // without them.
        arm = armador(QStringLiteral("MSC"), QStringLiteral("  MEDITERRANEAN  "));
        cliente = insere(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('EXP', 'EXPORTADORA SA') RETURNING CLIENTE_ID"));
        navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('NV1', 'MSC AURORA') RETURNING NAV_ID"));
        const qint64 santos = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
        const qint64 roterda = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('NLRTM', 'ROTTERDAM') RETURNING PORT_ID"));
        // The deadline is found by ship and voyage together. This row, with DEADLINE_AUT 'N',
        // makes bk1 show its date; a row with 'S' is tried later and gives a warning in place of
        // the date.
        executa(QStringLiteral("INSERT INTO DEADLINE (NAV_ID, VIAGEM, DEADLINE_DATA, DEADLINE_AUT) VALUES (?, '024E', ?, 'N')"),
                {navio, QDate(2024, 4, 2)});
        // The values are chosen so that a mix-up shows: Rotterdam goes to PORT_ID_DEST_OUT and
        // Santos to PORT_ID_DESC_OUT, the situation 'C' must read "Cancelado" and the 'T' in
        // BKG_TESTADO must read "TESTADO".
        bk1 = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, "
                                    "CARG_ID, BKG_DT_INC, BKG_SITUACAO, BKG_TESTADO, BKG_EXPORTADOR, BKG_OBS, BKG_CARGA, BKG_TEMP, BKG_GWT, "
                                    "BKG_ARQUIVO) VALUES ('BK1', ?, ?, ?, '024E', ?, ?, 1, ?, 'C', 'T', 'EXP LTDA', 'fragil', 'CAFE', '-18', "
                                    "21000.5, 'bk1.edi') RETURNING BKG_ID"),
                     {arm, cliente, navio, roterda, santos, QDate(2024, 3, 1)});
        // Ship, voyage, ports, tested mark and notes are left out, so the lookup of this booking
        // exercises the empty labels. Its situation 'B' is shown as an empty label too.
        bk2 = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID, BKG_SITUACAO) VALUES ('BK2', ?, ?, 1, 'B') "
                                    "RETURNING BKG_ID"),
                     {arm, cliente});
        // Seven units gone out of five booked leave a balance of -2, which the grid must show as
        // 2.
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 5, 7, -2)"),
                {bk1, seco});
        // The three quantities are omitted on purpose, to check that the grid prints 0 for them.
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID) VALUES (?, ?)"), {bk1, reefer});

        const qint64 transp = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TR', 'TRANSPORTES') RETURNING TRANSP_ID"));
        const qint64 precad = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_DATA) VALUES (?) RETURNING PRECAD_ID"),
                                     {QDateTime(QDate(2024, 3, 4), QTime(8, 15))});
        saiuAqui = numeroCntr(QStringLiteral("MSCU"), 1);
        saiuLa = numeroCntr(QStringLiteral("MSCU"), 2);
        aindaAqui = numeroCntr(QStringLiteral("MSCU"), 3);
        // The two releases differ in number and depot: the first gets depot 1, the second depot 2.
        // The third unit gets no exit date, so it may appear among the reserved units but not
        // among those gone out.
        const qint64 v1 = saida(saiuAqui, 1, transp, precad);
        const qint64 v2 = saida(saiuLa, 2, transp, precad);
        const qint64 v3 = visita(aindaAqui, container(aindaAqui, reefer));
        executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DEPOT_ID = 1 WHERE CRUN_ID = ?"), {bk1, v3});
        // All three units are reserved for bk1, whatever their depot or state. That gives two
        // reserved rows on the form (depot 1) and three in the pop-up.
        for (const qint64 v : {v1, v2, v3})
            executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID, CRBKG_VISTOR, CRBKG_DATA) VALUES (?, ?, 'JOAO', ?)"),
                    {v, bk1, QDate(2024, 3, 5)});
    }

    // Registers a unit of the dry type, opens its visit and fills in the exit columns, returning
    // the visit's id. It reads seco and bk1 from the fixture, so both must be inserted before the
    // call.
    qint64 saida(const QString& numero, int depot, qint64 transp, qint64 precad)
    {
        const qint64 v = visita(numero, container(numero, seco, 2200), QStringLiteral("T"));
        // Each release has its own interchange number (77 for the unit that left depot 1).
        executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DEPOT_ID = ?, DATA_OUT = ?, CRUN_INTER_OUT = ?, PLACA_OUT = 'ABC1234', "
                               "LACRE_EXPORT = 'L1', TRANSP_ID_OUT = ?, PRECAD_ID_OUT = ?, BKG_STATUS = 'Cancelado' WHERE CRUN_ID = ?"),
                {bk1, depot, QDateTime(QDate(2024, 3, 6), QTime(10, 30)), 76 + depot, transp, precad, v});
        return v;
    }

    // Stores the form in f, which procura and the tests use from then on; call it before any of
    // them.
    frmZIRInstBooking* abre()
    {
        f = guarda(new frmZIRInstBooking);
        mostra(f);
        return f;
    }

    // The lookup is started by the focus leaving the number box, not by a button. Moving to
    // cmdGravar does not click it, so nothing is saved here. While a booking is on screen the box
    // is disabled, so a second lookup needs Limpar, a save or a confirmed deletion first.
    void procura(const QString& numero)
    {
        digita(f, QStringLiteral("txtNBooking"), numero);
        foca(f, QStringLiteral("cmdGravar"));
    }

    static QString rotulo(QWidget* w, const char* nome) { return acha<QLabel>(w, QString::fromLatin1(nome))->text(); }

    // Reads one row through the model, so positions are model columns whether the view shows them
    // or not. Check the row count first, as the tests do: a missing row would read as empty texts,
    // not as an error.
    static QStringList linha(QTableView* g, int l)
    {
        QStringList r;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            r << g->model()->index(l, c).data().toString();
        return r;
    }

    // A cell that has no item reads as an empty text, which lets the blank last row be compared
    // with a list of seven empty strings.
    static QStringList linhaTipos(QTableWidget* t, int l)
    {
        QStringList r;
        for (int c = 0; c < t->columnCount(); ++c)
            r << (t->item(l, c) ? t->item(l, c)->text() : QString());
        return r;
    }

    // The form and the pop-up both name their editor rtbTexto, so one helper serves the two
    // windows.
    QString textoInstrucao(QWidget* w) { return acha<QPlainTextEdit>(w, QStringLiteral("rtbTexto"))->toPlainText(); }

    // Null until abre runs; the ids below stay 0 until SetUp has inserted their rows.
    frmZIRInstBooking* f = nullptr;
    qint64 seco = 0, reefer = 0, arm = 0, cliente = 0, navio = 0, bk1 = 0, bk2 = 0;
    QString saiuAqui, saiuLa, aindaAqui;
};

// Checks one full lookup, label by label and grid by grid, and then that Limpar undoes it. The
// expected values all trace back to the rows written for bk1 in SetUp, so a change there must be
// matched here.
TEST_P(InstrucoesBooking, TheLookUpShowsTheBookingOfThisDepot)
{
    executa(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'NAO EMBARCAR SEM LAUDO')"), {bk1});
    abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Instrução de Booking"));
    procura(QStringLiteral("b'k1"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Typed letters become capitals; apostrophes leave the number.
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QStringLiteral("BK1"));
    // The number is locked while its booking is shown; Limpar must unlock it again, as checked at
    // the end of this test.
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(f->bookingId(), bk1);
    EXPECT_EQ(rotulo(f, "lblSituacao"), QStringLiteral("Consulta"));
    EXPECT_EQ(rotulo(f, "lblId"), QString::number(bk1));
    EXPECT_EQ(rotulo(f, "lblDtInc"), QStringLiteral("01/03/2024"));
    // Three labels are easy to confuse: lblCliente shows the name from ARM_ID, lblExp the name
    // from CLIENTE_ID, and lblExport the free text stored in BKG_EXPORTADOR.
    EXPECT_EQ(rotulo(f, "lblCliente"), QStringLiteral("MEDITERRANEAN"));
    EXPECT_EQ(rotulo(f, "lblExport"), QStringLiteral("EXP LTDA"));
    EXPECT_EQ(rotulo(f, "lblSit"), QStringLiteral("Cancelado"));
    EXPECT_EQ(rotulo(f, "lblExp"), QStringLiteral("EXPORTADORA SA"));
    EXPECT_EQ(rotulo(f, "lblDeadLine"), QStringLiteral("02/04/2024"));
    EXPECT_EQ(rotulo(f, "lblNavio"), QStringLiteral("MSC AURORA"));
    EXPECT_EQ(rotulo(f, "lblViagem"), QStringLiteral("024E"));
    EXPECT_EQ(rotulo(f, "lblPortDesc"), QStringLiteral("SANTOS"));
    EXPECT_EQ(rotulo(f, "lblPortFinal"), QStringLiteral("ROTTERDAM"));
    // Stored as 'fragil': the notes are shown in capitals although the row holds small letters.
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("rtbObs"))->toPlainText(), QStringLiteral("FRAGIL"));
    EXPECT_EQ(rotulo(f, "lblCargaTexto"), QStringLiteral("CAFE"));
    // This name comes from the row that CARG_ID 1 points to, which this fixture does not insert
    // itself.
    EXPECT_EQ(rotulo(f, "lblCarga"), QStringLiteral("ALIMENTOS"));
    EXPECT_EQ(rotulo(f, "lblTestado"), QStringLiteral("TESTADO"));
    EXPECT_EQ(rotulo(f, "lblTemp"), QStringLiteral("-18"));
    EXPECT_EQ(rotulo(f, "lblGwt"), QStringLiteral("21000.5"));
    EXPECT_EQ(rotulo(f, "lblArquivo"), QStringLiteral("bk1.edi"));
    EXPECT_EQ(textoInstrucao(f), QStringLiteral("NAO EMBARCAR SEM LAUDO"));
    EXPECT_NE(f->instrucaoId(), 0);

    // Quantities per type: a negative balance without its sign, nulls as 0, long names cut at 30, and
    // an empty row at the end.
    auto* tipos = acha<QTableWidget>(f, QStringLiteral("msfStatus"));
    // Two types on the booking plus the blank last row. An ASSERT is used because the lines below
    // read those rows.
    ASSERT_EQ(tipos->rowCount(), 3);
    // The first two columns are hidden, as tested below, so the comparison starts at the third.
    EXPECT_EQ(linhaTipos(tipos, 0).mid(2), (QStringList{QStringLiteral("22G1"), QStringLiteral("dry 20"), QStringLiteral("5"),
                                                        QStringLiteral("7"), QStringLiteral("2")}));
    EXPECT_EQ(linhaTipos(tipos, 1).mid(2), (QStringList{QStringLiteral("45R1"), QStringLiteral("REEFER HIGH CUBE QUARENTA PES "),
                                                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(linhaTipos(tipos, 2), QStringList(7));
    EXPECT_TRUE(tipos->isColumnHidden(0) && tipos->isColumnHidden(1));

    // Only this depot's units: gone out (closed visits) and reserved (left or not).
    auto* liberados = acha<QTableView>(f, QStringLiteral("dtgBkgCntr"));
    // Of the three units one is still in and one left from depot 2, which leaves a single row.
    ASSERT_EQ(liberados->model()->rowCount(), 1);
    EXPECT_EQ(linha(liberados, 0),
              (QStringList{QStringLiteral("Cancelado"), QStringLiteral("77"), saiuAqui, QStringLiteral("22G1"), QStringLiteral("dry 20"),
                           QStringLiteral("2200"), QStringLiteral("04/03/2024 08:15"), QStringLiteral("06/03/2024 10:30"),
                           QStringLiteral("ABC1234"), QStringLiteral("L1"), QStringLiteral("TRANSPORTES")}));
    auto* reservados = acha<QTableView>(f, QStringLiteral("dtgCntrRes"));
    ASSERT_EQ(reservados->model()->rowCount(), 2);
    EXPECT_EQ(linha(reservados, 0).mid(1), (QStringList{saiuAqui, QStringLiteral("22G1"), QStringLiteral("dry 20"), QStringLiteral("JOAO"),
                                                        QStringLiteral("05/03 2024"), QStringLiteral("06/03/2024")}));
    // The unit still in the depot is listed as reserved with its exit date, the last value
    // compared above, left empty.
    EXPECT_EQ(linha(reservados, 1).value(1), aindaAqui);
    EXPECT_EQ(linha(reservados, 1).value(6), QString());

    // Limpar empties everything but the captions and gives the box back.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(f->bookingId(), 0);
    EXPECT_EQ(rotulo(f, "lblCliente"), QString());
    EXPECT_EQ(textoInstrucao(f), QString());
    EXPECT_EQ(liberados->model()->rowCount(), 0);
    EXPECT_EQ(reservados->model()->rowCount(), 0);
    // The blank last row survives the clearing, so an empty type grid has one row, not none.
    EXPECT_EQ(tipos->rowCount(), 1);
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
}

TEST_P(InstrucoesBooking, ABookingWithoutShipOrDeadlineAndOneNotFound)
{
    // Same ship as bk1's deadline but another voyage, and DEADLINE_AUT 'S'. bk2 must show the
    // warning that belongs to 025W and not the date of 024E.
    executa(QStringLiteral("INSERT INTO DEADLINE (NAV_ID, VIAGEM, DEADLINE_DATA, DEADLINE_AUT) VALUES (?, '025W', ?, 'S')"), {navio, QDate(2024, 5, 1)});
    executa(QStringLiteral("UPDATE BOOKING SET NAV_ID = ?, VIAGEM = '025W' WHERE BKG_ID = ?"), {navio, bk2});
    abre();
    procura(QStringLiteral("NAOEXISTE"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->isEnabled());
    // A failed lookup keeps the typed number and returns the focus, so the user can correct it
    // without typing it all again.
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QStringLiteral("NAOEXISTE"));
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
    EXPECT_EQ(f->bookingId(), 0);
    // Captured messages add up until they are cleared; without this the next comparison would
    // still see the "não Cadastrado" one.
    prompts.limpa();
    procura(QStringLiteral("bk2"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(rotulo(f, "lblDeadLine"), QStringLiteral("Não Liberar !"));
    EXPECT_EQ(rotulo(f, "lblSit"), QString());
    EXPECT_EQ(rotulo(f, "lblTestado"), QString());
    EXPECT_EQ(rotulo(f, "lblPortDesc"), QString());
    EXPECT_EQ(textoInstrucao(f), QString());
    EXPECT_EQ(f->instrucaoId(), 0);
    // The voyage stays 025W and its deadline row still exists. Taking away the ship alone must be
    // enough to lose the deadline and show "Sem data".
    executa(QStringLiteral("UPDATE BOOKING SET NAV_ID = NULL WHERE BKG_ID = ?"), {bk2});
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK2"));
    EXPECT_EQ(rotulo(f, "lblDeadLine"), QStringLiteral("Sem data"));
    EXPECT_EQ(rotulo(f, "lblNavio"), QString());
}

// Follows three saves in a row: a first text for BK1, one for BK2 whose row appeared after the
// lookup, and a rewrite of BK1. Two rows and three log entries must remain.
TEST_P(InstrucoesBooking, SavingWritesOneRowPerBookingAndLogsIt)
{
    abre();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione o Numero do Booking !")});
    prompts.limpa();

    procura(QStringLiteral("bk1"));
    // Ten digits are left once the blanks at both ends go. The save answers as if no text had been
    // given, so a box that is not empty is not enough to pass.
    escreve(f, QStringLiteral("rtbTexto"), QStringLiteral("  0123456789  "));
    clica(f, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().at(0).texto, QStringLiteral("Por favor informar o texto da instrução do Booking !"));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante"));
    EXPECT_EQ(focado(), QStringLiteral("rtbTexto"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 0);
    prompts.limpa();

    // Follows the text through the save: the outer blanks go, the apostrophe in "d'água" is
    // dropped, accents are removed and letters become capitals, which gives "ATENCAO: DAGUA 1".
    escreve(f, QStringLiteral("rtbTexto"), QStringLiteral(" atenção: d'água 1 "));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO_BOOKING WHERE BKG_ID = ?"), {bk1}).toString(),
              QStringLiteral("ATENCAO: DAGUA 1"));
    // The screen is empty again, ready for another booking.
    EXPECT_EQ(f->bookingId(), 0);
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QString());
    EXPECT_EQ(acha<QTableView>(f, QStringLiteral("dtgBkgCntr"))->model()->rowCount(), 0);

    // Another workstation writes the booking's instruction after this one looked it up: the save
    // rewrites that row instead of adding a second one.
    procura(QStringLiteral("BK2"));
    // The order matters: the row is written through a second connection after the form has found
    // no instruction for BK2. A save that trusted what the lookup saw would insert a duplicate.
    auto outra = banco().outraConexao();
    outra->exec(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'DA OUTRA ESTACAO')"), {bk2});
    escreve(f, QStringLiteral("rtbTexto"), QStringLiteral("texto desta estacao"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING WHERE BKG_ID = ?"), {bk2}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO_BOOKING WHERE BKG_ID = ?"), {bk2}).toString(),
              QStringLiteral("TEXTO DESTA ESTACAO"));

    procura(QStringLiteral("bk1"));
    EXPECT_EQ(textoInstrucao(f), QStringLiteral("ATENCAO: DAGUA 1"));
    escreve(f, QStringLiteral("rtbTexto"), QStringLiteral("segunda versao"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 2);
    // The BK2 entry reads "Alteracao" although the form had found no instruction for it: the log
    // tells what the save did to the table, not what the lookup saw.
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {QStringLiteral("BK1"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {QStringLiteral("BK2"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Alteracao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {QStringLiteral("BK1"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Alteracao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                      }));
}

// Covers four cases of the delete button: no number, an unknown number, a refusal followed by a
// confirmation, and a booking that has no instruction.
TEST_P(InstrucoesBooking, DeletingAsksFirstAndLogsEvenWhenThereWasNothing)
{
    executa(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'INSTRUCAO ANTIGA')"), {bk1});
    abre();
    clica(f, QStringLiteral("cmdExc"));
    const QString semBooking = QStringLiteral("Por favor Selecione o Numero do Booking !");
    EXPECT_EQ(prompts.textos(), QStringList{semBooking});
    // A number that found no booking is asked for, deletes nothing and is still logged.
    procura(QStringLiteral("NAOEXISTE"));
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    processa();
    // The messages were not cleared after the first click, so a count of 1 proves that the second
    // click did not complain of a missing number.
    EXPECT_EQ(prompts.textos().count(semBooking), 1);
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral(" Confirma exclusão da Instrução do Booking Nº ( NAOEXISTE ) ? ")));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Booking não Cadastrado !")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 1);
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {QStringLiteral("NAOEXISTE"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")}}));
    // Empties the log so that the final comparison holds just the entries of the two deletions
    // that follow.
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK1"));
    // The first click is answered no and the second yes. After the refusal both the row and the
    // booking on screen must be untouched, which is why the second click needs no new lookup.
    prompts.responde({false, true});
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 1);
    EXPECT_EQ(f->bookingId(), bk1);
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão da Instrução do Booking Nº ( BK1 ) ? "),
                                             QStringLiteral(" Confirma exclusão da Instrução do Booking Nº ( BK1 ) ? ")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 0);
    EXPECT_EQ(f->bookingId(), 0);
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
    procura(QStringLiteral("BK2"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    // Three clicks on the button since the log was emptied, but two entries: the refused one
    // leaves no trace, while BK2 is logged though it had no instruction to remove.
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {QStringLiteral("BK1"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {QStringLiteral("BK2"), QStringLiteral("Booking - Instrucao"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                      }));
}

// Leaving the booking box looks the number up whatever control takes the focus, Limpar and Sair too.
TEST_P(InstrucoesBooking, LeavingTheBoxForLimparOrSairLooksTheNumberUp)
{
    abre();
    for (const char* botao : {"cmdLimpar", "cmdSair"}) {
        SCOPED_TRACE(botao);
        prompts.limpa();
        digita(f, QStringLiteral("txtNBooking"), QStringLiteral("NAOEXISTE"));
        // This moves the focus without pressing the button, so cmdSair does not close the form and
        // the message can come from the lookup alone.
        foca(f, QString::fromLatin1(botao));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
    }
}

// Enter in the instruction's text breaks the line there and then moves on to the next field.
TEST_P(InstrucoesBooking, EnterInTheTextBreaksTheLineAndMovesOn)
{
    abre();
    procura(QStringLiteral("BK1"));
    auto* t = acha<QPlainTextEdit>(f, QStringLiteral("rtbTexto"));
    t->setFocus();
    t->setPlainText(QStringLiteral("PRIMEIRA"));
    // setPlainText leaves the cursor at the start, where Enter would give "\nPRIMEIRA"; it has to
    // be at the end for the expected text.
    t->moveCursor(QTextCursor::End);
    tecla(f, QStringLiteral("rtbTexto"), Qt::Key_Return);
    processa();
    EXPECT_EQ(t->toPlainText(), QStringLiteral("PRIMEIRA\n"));
    EXPECT_EQ(focado(), QStringLiteral("cmdGravar"));
}

// The form's own keys: letters become upper case as they are typed, in the booking box and in the
// instruction; Esc closes nothing (only Sair does).
TEST_P(InstrucoesBooking, TypedLettersBecomeUpperCaseAndEscKeepsTheFormOpen)
{
    abre();
    procura(QStringLiteral("bk1"));
    EXPECT_EQ(rotulo(f, "lblId"), QString::number(bk1));
    digita(f, QStringLiteral("rtbTexto"), QStringLiteral("nao liberar"));
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("rtbTexto"))->toPlainText(), QStringLiteral("NAO LIBERAR"));
    // Esc is sent to an editor and to a button, since a key press first reaches the control that
    // has the focus.
    for (const char* caixa : {"rtbTexto", "cmdGravar"}) {
        SCOPED_TRACE(caixa);
        tecla(f, QString::fromLatin1(caixa), Qt::Key_Escape);
        processa();
        EXPECT_TRUE(f->isVisible());
    }
    // The number box is disabled while BK1 is shown, so it has to be cleared before Esc can be
    // tried there.
    clica(f, QStringLiteral("cmdLimpar"));
    tecla(f, QStringLiteral("txtNBooking"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(f->isVisible());
}

// Replaces the report hooks so that the preview window is collected in a list instead of being
// presented, then checks its selection, parameter, title and printed text.
TEST_P(InstrucoesBooking, ThePreviewListsTheBookingsUnitsOfEveryDepot)
{
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    report::CSTRELATORIO();
    auto& g = report::ganchos();
    // The hooks are shared by the whole program and g is a reference to them, so a copy is kept to
    // put back at the end. The new hook also captures the local list of windows, which is gone
    // when the test returns.
    const report::GanchosRelatorio antes = g;
    QList<QWidget*> janelas;
    g.apresenta = [&](QWidget* w) { janelas.append(w); };
    g.progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    // The two names are joined and put in capitals, which gives the "DEPOT SANTOS" expected in the
    // formula and on the page.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'Santos'"));

    abre();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    // With no booking looked up the button must open nothing. It must not complain either: the
    // empty message list checked further down covers this click as well.
    clica(f, QStringLiteral("cmdImprimir"));
    EXPECT_TRUE(janelas.isEmpty());
    procura(QStringLiteral("BK1"));
    clica(f, QStringLiteral("cmdImprimir"));
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    report::ControleRelatorio& r = report::CSTRELATORIO();
    // The selection filters by booking alone, with no depot in it. That is why the unit released
    // from depot 2 must appear in the text even though the session is at depot 1.
    EXPECT_EQ(r.selecao(), QStringLiteral("{CNTR_RUN.BKG_ID} = {?Booking}"));
    EXPECT_EQ(r.parametro(QStringLiteral("Booking")), QVariant(bk1));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Empresa")), QVariant(QStringLiteral("DEPOT SANTOS")));
    EXPECT_EQ(janelas.at(0)->windowTitle(), QStringLiteral("Relação do Containers no Booking"));
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.at(0));
    ASSERT_TRUE(j);
    const QString pdf = textoDaPrevia(*j);
    EXPECT_TRUE(pdf.contains(saiuAqui)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(saiuLa)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("DEPOT SANTOS"))) << pdf.toStdString();
    // The hook handed the windows to this test, so they are deleted here.
    qDeleteAll(janelas);
    g = antes;
    // Clears the program folder before the temporary directory it pointed to is removed at the end
    // of the scope.
    report::definePastaPrograma({});
}

TEST_P(InstrucoesBooking, ThePopUpShowsEveryDepotAndStaysEmptyForAGoneInstruction)
{
    const qint64 id1 = insere(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'PRIMEIRA') RETURNING INST_BKG_ID"), {bk1});
    const qint64 id2 = insere(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'SEGUNDA') RETURNING INST_BKG_ID"), {bk2});
    // Stands in for the screen the pop-up is opened from; finding it still enabled afterwards
    // shows that the pop-up did not block the other windows.
    auto* abridor = guarda(new QLineEdit);
    mostra(abridor);
    frmMostraInstruBooking* p = guarda(MostraInstrucaoBooking(id1));
    processa();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Instrução - Booking"));
    EXPECT_TRUE(abridor->isEnabled());
    EXPECT_EQ(rotulo(p, "lblNBooking"), QStringLiteral("BK1"));
    EXPECT_EQ(rotulo(p, "lblSituacao"), QStringLiteral("Consulta"));
    EXPECT_EQ(textoInstrucao(p), QStringLiteral("PRIMEIRA"));
    EXPECT_TRUE(acha<QPlainTextEdit>(p, QStringLiteral("rtbTexto"))->isReadOnly());
    // Both releases of bk1 are counted here, against one on the form, because the pop-up does not
    // filter by depot. The reserved units below go from two to three for the same reason.
    EXPECT_EQ(acha<QTableView>(p, QStringLiteral("dtgBkgCntr"))->model()->rowCount(), 2);
    auto* reservados = acha<QTableView>(p, QStringLiteral("dtgCntrRes"));
    ASSERT_EQ(reservados->model()->rowCount(), 3);
    // The pop-up writes this date without leading zeros, unlike the form's own grid, so the two
    // expected texts cannot be shared.
    EXPECT_EQ(linha(reservados, 0).value(5), QStringLiteral("5/3/2024"));
    EXPECT_EQ(acha<QTableWidget>(p, QStringLiteral("msfStatus"))->rowCount(), 3);

    // The next request fills the same window; a gone instruction leaves it empty without a message.
    EXPECT_EQ(MostraInstrucaoBooking(id2), p);
    EXPECT_EQ(rotulo(p, "lblNBooking"), QStringLiteral("BK2"));
    EXPECT_EQ(textoInstrucao(p), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(acha<QTableView>(p, QStringLiteral("dtgBkgCntr"))->model()->rowCount(), 0);
    executa(QStringLiteral("DELETE FROM INSTRUCAO_BOOKING WHERE INST_BKG_ID = ?"), {id2});
    EXPECT_EQ(MostraInstrucaoBooking(id2), p);
    EXPECT_EQ(rotulo(p, "lblNBooking"), QString());
    EXPECT_EQ(textoInstrucao(p), QString());
    EXPECT_EQ(prompts.textos(), QStringList());
    // A booking the header cannot show (its client row gone) is told; its instruction stays on screen.
    executa(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = NULL WHERE BKG_ID = ?"), {bk1});
    // The instruction row still exists, so its text is loaded, but the header lookup fails. The
    // window ends up with the text, no booking number and one message.
    MostraInstrucaoBooking(id1);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
    EXPECT_EQ(textoInstrucao(p), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(rotulo(p, "lblNBooking"), QString());
    // It has no key handling of its own: Esc does not close it.
    acha<QPlainTextEdit>(p, QStringLiteral("rtbTexto"))->setFocus();
    tecla(p, QStringLiteral("rtbTexto"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(p->isVisible());
}

// No heading of the type grid is cut ("Qtd-Booking" is wider than its column's design width), on the form
// and on its pop-up: each shown column is at least as wide as its header needs to show the heading whole.
TEST_P(InstrucoesBooking, TheTypeGridsShowEveryHeadingWhole)
{
    // The pop-up is opened by the instruction's id and not the booking's, so a row must exist
    // before it can be filled.
    const qint64 inst = insere(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'PRIMEIRA') RETURNING INST_BKG_ID"), {bk1});
    abre();
    procura(QStringLiteral("BK1"));
    frmMostraInstruBooking* p = guarda(MostraInstrucaoBooking(inst));
    processa();
    const struct {
        const char* forma;
        QWidget* janela;
    } casos[] = {{"frmZIRInstBooking", f}, {"frmMostraInstruBooking", p}};
    for (const auto& c : casos) {
        auto* t = acha<QTableWidget>(c.janela, QStringLiteral("msfStatus"));
        ASSERT_TRUE(t) << c.forma;
        QStringList vistos;
        for (int i = 0; i < t->columnCount(); ++i) {
            if (t->isColumnHidden(i))
                continue;
            const QString titulo = t->horizontalHeaderItem(i)->text();
            vistos << titulo;
            // sectionSizeHint is the width the header asks for to draw its heading, so the check
            // follows the font in use and needs no fixed number of pixels.
            EXPECT_GE(t->columnWidth(i), t->horizontalHeader()->sectionSizeHint(i)) << c.forma << ": " << titulo.toStdString();
        }
        // Guards the loop above: if the columns were all hidden, the width check would pass
        // without having compared anything.
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd-Booking"), QStringLiteral("Qtd-Saido"),
                                       QStringLiteral("Qtd-Saldo")}))
            << c.forma;
    }
}

// A TEST_P suite runs nothing until it is instantiated; this line supplies the parameters, and the
// tests above run once for each engine.
QV_NOS_DOIS_BANCOS(InstrucoesBooking);

}  // namespace
