// The booking form (frmZIRBooking) and its type-line editor (frmBkgTpCntr), on the real forms and both
// engines: look-up, kinds, save, and the counts the gate-outs move.
#include "TelaBooking.h"

#include "common/ParCodigoNome.h"
#include "planning/PainelBooking.h"
#include "planning/dados/Bookings.h"
#include "planning/frmMostraInstruBooking.h"
#include "registers/frmMostraRestricaoPortos.h"

#include <QDateEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

class Bookings : public TesteBooking {};

TEST_P(Bookings, ANewExportBookingIsSavedWholeAndLoadsAgain)
{
    abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Booking Cadastro"));
    procura(QStringLiteral("bk'100 "));
    EXPECT_EQ(prompts.textos(), QStringList());
    // A new number: "Novo", the number kept for Gravar.
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QStringLiteral("BK100"));
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboStatus"))->currentText(), QStringLiteral("Novo"));
    EXPECT_EQ(f->bookingId(), 0);

    cabecalhoExportacao();
    preenche(QStringLiteral("txtGwt"), QStringLiteral("21000"));
    preenche(QStringLiteral("txtTemp"), QStringLiteral("-18"));
    digita(f, QStringLiteral("rozDTPValidade"), QStringLiteral("30062024"));
    digita(f, QStringLiteral("rozDTPInspecao"), QStringLiteral("05032024"));
    digita(f, QStringLiteral("rozHora"), QStringLiteral("0930"));
    preenche(QStringLiteral("txtNomeExportador"), QStringLiteral("EXPORTADORA S/A LTDA"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboArm"))->currentText(), QStringLiteral("MSC LINE"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboCarga"))->currentText(), QStringLiteral("ALIMENTOS"));

    // Two type lines, kept in the grid only until Gravar.
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22g1"), QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(texto(editor(), QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    // Locked on the user's depot, yet both depot controls stay in the tab order.
    EXPECT_TRUE(acha<QLineEdit>(editor(), QStringLiteral("txtDepot"))->isEnabled());
    EXPECT_TRUE(acha<QLineEdit>(editor(), QStringLiteral("txtDepot"))->isReadOnly());
    EXPECT_TRUE(acha<ComboNome>(editor(), QStringLiteral("cboDepot"))->isEnabled());
    EXPECT_TRUE(acha<ComboNome>(editor(), QStringLiteral("cboDepot"))->soLeitura());
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("45R1"), QStringLiteral("3"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    ASSERT_EQ(linhasTipos(), 3);
    EXPECT_EQ(linhaTipos(0), (QStringList{QStringLiteral("22G1"), QStringLiteral("DRY 20"), QStringLiteral("5"), QStringLiteral("0"),
                                          QStringLiteral("5"), QString()}));
    EXPECT_EQ(f->tipos()->item(1, frmZIRBooking::ColLinhaId)->text(), QStringLiteral("0"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 0);

    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 id = valor(QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = 'BK100'")).toLongLong();
    ASSERT_NE(id, 0);
    {
        auto q = db().exec(QStringLiteral("SELECT BKG_TIPO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, CARG_ID, "
                                          "BKG_TESTADO, BKG_SITUACAO, BKG_GWT, BKG_TEMP, BKG_UMID, BKG_VALIDADE, BKG_DT_INSPECAO, BKG_CANCEL, "
                                          "BKG_DT_INC, TERM_ID FROM BOOKING WHERE BKG_ID = ?"),
                           {id});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        EXPECT_EQ(q.value(1).toLongLong(), msc);
        EXPECT_EQ(q.value(2).toLongLong(), cliente);
        EXPECT_EQ(q.value(3).toLongLong(), navio);
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("024E"));
        EXPECT_EQ(q.value(5).toLongLong(), roterda);
        EXPECT_EQ(q.value(6).toLongLong(), santos);
        EXPECT_EQ(q.value(7).toLongLong(), 1);
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("T"));
        EXPECT_EQ(q.value(9).toString(), QStringLiteral("N"));
        EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 21000);
        EXPECT_EQ(q.value(11).toString(), QStringLiteral("-18"));
        EXPECT_EQ(q.value(12).toString(), QString());
        EXPECT_FALSE(q.value(12).isNull());
        EXPECT_EQ(db::Connection::data(q.value(13)), QDate(2024, 6, 30));
        EXPECT_EQ(db::Connection::dataHora(q.value(14)), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        EXPECT_TRUE(q.value(15).isNull());
        EXPECT_EQ(db::Connection::data(q.value(16)), QDate::currentDate());
        EXPECT_TRUE(q.value(17).isNull());
    }
    EXPECT_EQ(contagens(id, seco), (QList<int>{5, 0, 5}));
    EXPECT_EQ(contagens(id, reefer), (QList<int>{3, 1, 2}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE DEPOT_ID = 1")), 2);
    // The exporter's text is learnt with the client chosen for it.
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_SYS FROM CLIENTES_C WHERE EXPORTADOR = 'EXPORTADORA S/A LTDA'")).toString(), QStringLiteral("EXP"));
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {QStringLiteral("22G1"), QStringLiteral("Tp.Cntr - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {QStringLiteral("45R1"), QStringLiteral("Tp.Cntr - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                          {QStringLiteral("BK100"), QStringLiteral("Booking - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Booking")},
                      }));
    // The form is empty again, ready for the next booking.
    EXPECT_EQ(f->bookingId(), 0);
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QString());
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
    EXPECT_EQ(linhasTipos(), 1);

    // Typing the number again loads it with its grids and its pop-ups.
    executa(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'LAVAR ANTES')"), {id});
    executa(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID, RESTRI_TEXTO) VALUES (?, ?, 'PORTO FECHADO')"), {msc, santos});
    const QString saiu = numeroCntr(QStringLiteral("MSCU"), 7);
    const qint64 v = visita(saiu, container(saiu, seco), QStringLiteral("T"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DATA_OUT = ? WHERE CRUN_ID = ?"), {id, QDateTime(QDate(2024, 3, 6), QTime(10, 0)), v});
    procura(QStringLiteral("BK100"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->bookingId(), id);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblId"))->text(), QString::number(id));
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->isEnabled());
    EXPECT_EQ(texto(f, QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodCliente")), QStringLiteral("EXP"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodNav")), QStringLiteral("NV1"));
    EXPECT_EQ(texto(f, QStringLiteral("txtPortoFinal")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCarga")), QStringLiteral("AL"));
    EXPECT_EQ(texto(f, QStringLiteral("rozDTPValidade")), QStringLiteral("30/06/2024"));
    EXPECT_EQ(texto(f, QStringLiteral("rozHora")), QStringLiteral("09:30"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTestado"))->currentText(), QStringLiteral("Testado"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboStatus"))->currentText(), QStringLiteral("Novo"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblDeadLine"))->text(), QStringLiteral("Sem data"));
    ASSERT_EQ(linhasTipos(), 3);
    EXPECT_EQ(linhaTipos(1), (QStringList{QStringLiteral("45R1"), QStringLiteral("REEFER 40"), QStringLiteral("3"), QStringLiteral("1"),
                                          QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_EQ(acha<QTableView>(f, QStringLiteral("dtgBkgCntr"))->model()->rowCount(), 1);
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdImprimir"))->isEnabled());
    // MSC's notice is the final destination's.
    EXPECT_EQ(avisos, (QList<QPair<qint64, qint64>>{{msc, santos}}));
    auto* instrucao = janelaAberta<frmMostraInstruBooking>();
    ASSERT_TRUE(instrucao);
    EXPECT_EQ(acha<QPlainTextEdit>(instrucao, QStringLiteral("rtbTexto"))->toPlainText(), QStringLiteral("LAVAR ANTES"));
    guarda(instrucao);

    // A gate-out on another workstation moves a line after the look-up: a later save keeps it.
    auto outra = banco().outraConexao();
    outra->transaction([&] { saidaNaLinha(*outra, id, seco); });
    preenche(QStringLiteral("txtUmid"), QStringLiteral("80%"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(contagens(id, seco), (QList<int>{5, 1, 4}));
    EXPECT_EQ(contagens(id, reefer), (QList<int>{3, 1, 2}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_UMID FROM BOOKING")).toString(), QStringLiteral("80%"));
    EXPECT_EQ(logs().last().value(2), QStringLiteral("Alteracao"));
}

TEST_P(Bookings, TheSaveIsOneTransaction)
{
    abre();
    procura(QStringLiteral("BK200"));
    cabecalhoExportacao();
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("2"));
    clica(editor(), QStringLiteral("cmdGravar"));
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("45R1"), QStringLiteral("2"));
    clica(editor(), QStringLiteral("cmdGravar"));
    // The second line's type is removed meanwhile: its row cannot be written, and nothing is.
    executa(QStringLiteral("DELETE FROM CNTR_TYPE WHERE TYPE_ID = ?"), {reefer});
    const int logsAntes = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
    // The database's refusal of the line whose type is gone.
    EXPECT_TRUE(prompts.textos().at(0).contains(QStringLiteral("não existe mais"))) << prompts.textos().at(0).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_C")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logsAntes);
    // The form keeps what was typed.
    EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QStringLiteral("BK200"));
    EXPECT_EQ(linhasTipos(), 3);
}

TEST_P(Bookings, TheSaveChecksEachFieldInTurn)
{
    abre();
    procura(QStringLiteral("BK300"));
    const auto grava = [&] {
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        return prompts.textos();
    };
    EXPECT_EQ(grava(), QStringList{QStringLiteral("Classificação do Booking !")});
    EXPECT_EQ(focado(), QStringLiteral("cboTestado"));
    escolheIndice(QStringLiteral("cboTestado"), 0);
    EXPECT_EQ(grava(), QStringList{QStringLiteral("Por favor informar o tipo cadastro do booking/reserva !")});
    escolheIndice(QStringLiteral("cboTipo"), 0);
    // The voyage is only a reminder; the ship stops the save.
    EXPECT_EQ(grava(), (QStringList{QStringLiteral("Numero da Viagem !"), QStringLiteral("Por favor selecione o Navio !")}));
    EXPECT_EQ(prompts.mensagens().at(0).titulo, QStringLiteral("Importante"));
    EXPECT_EQ(focado(), QStringLiteral("txtCodNav"));
    preenche(QStringLiteral("txtCodNav"), QStringLiteral("NV1"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Porto de Destino !"));
    preenche(QStringLiteral("txtPortoDesc"), QStringLiteral("NLRTM"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Porto de Destino Final !"));
    preenche(QStringLiteral("txtPortoFinal"), QStringLiteral("BRSSZ"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Cliente !"));
    // The placeholder client "OUT" is no client.
    preenche(QStringLiteral("txtCodCliente"), QStringLiteral("OUT"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Cliente !"));
    EXPECT_EQ(focado(), QStringLiteral("txtCodCliente"));
    preenche(QStringLiteral("txtCodCliente"), QStringLiteral("EXP"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Armador !"));
    // The cargo classes are the line's: without a line the cargo box sends the user to it.
    prompts.limpa();
    preenche(QStringLiteral("txtCarga"), QStringLiteral("AL"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Armador !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCodArm"));
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Tipo de Carga !"));
    preenche(QStringLiteral("txtCarga"), QStringLiteral("OU"));
    EXPECT_EQ(grava().last(), QStringLiteral("Tipo de Carga Inválida !"));
    escolheIndice(QStringLiteral("cboTipo"), 3);
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor selecione o Tipo de Carga !"));
    escolheIndice(QStringLiteral("cboTipo"), 5);
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor Cadastrar o Tipo do Container no Booking !"));
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    digita(f, QStringLiteral("rozDTPInspecao"), QStringLiteral("05032024"));
    foca(f, QStringLiteral("txtCheck"));
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor informar a hora da inspeção !"));
    acha<QLineEdit>(f, QStringLiteral("rozDTPInspecao"))->clear();
    preenche(QStringLiteral("txtCarga"), QStringLiteral("AL"));
    escolheIndice(QStringLiteral("cboTipo"), 1);
    EXPECT_EQ(grava().last(), QStringLiteral("Por favor informe o Terminal !"));
    preenche(QStringLiteral("txtCarga"), QStringLiteral("OU"));
    escolheIndice(QStringLiteral("cboTipo"), 5);

    // A rental booking is stored without ship, voyage and ports even though the screen shows them.
    EXPECT_EQ(grava(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT BKG_TIPO, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, CARG_ID, BKG_SITUACAO, BKG_TESTADO "
                                      "FROM BOOKING WHERE BKG_NUMERO = 'BK300'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(q.value(c).isNull()) << c;
    EXPECT_EQ(q.value(5).toLongLong(), outros);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("N"));
}

TEST_P(Bookings, ABookingIsFoundByItsNumberAloneAndKeepsOneRow)
{
    // Received from a line's system: a placeholder client, the ship only as text, no line row.
    const qint64 id = booking(QStringLiteral("BK400"));
    executa(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = NULL, NAV_ID = NULL, BKG_NAVIO = 'AURORA', BKG_EXPORTADOR = 'EXP LTDA', "
                           "BKG_SITUACAO = NULL, BKG_TIPO = NULL WHERE BKG_ID = ?"),
            {id});
    executa(QStringLiteral("INSERT INTO CLIENTES_C (IMPORTADOR, CLIENTE_SYS) VALUES ('EXP LTDA', 'EXP')"));
    executa(QStringLiteral("INSERT INTO NAVIOS_C (NAVIO, NAVIO_SYS) VALUES ('AURORA', 'NV1')"));
    executa(QStringLiteral("INSERT INTO DEADLINE (NAV_ID, VIAGEM, DEADLINE_DATA, DEADLINE_AUT) VALUES (?, '024E', ?, 'S')"),
            {navio, QDate(2024, 4, 2)});
    linha(id, seco, 5, 7);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSALDO = -2"));
    sessao().AcessoId = 3;
    abre();
    procura(QStringLiteral("BK400"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->bookingId(), id);
    EXPECT_EQ(texto(f, QStringLiteral("txtCodCliente")), QStringLiteral("EXP"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCodNav")), QStringLiteral("NV1"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboStatus"))->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTipo"))->currentText(), QStringLiteral("Exportação"));
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdExc"))->isEnabled());
    // The grid shows a negative balance without its sign.
    EXPECT_EQ(linhaTipos(0).mid(2, 3), (QStringList{QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("2")}));
    // Not joined to the ship yet (a deadline needs the booking's ship).
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblDeadLine"))->text(), QStringLiteral("Sem data"));

    // Saved, it stays the one row of its number.
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_NUMERO = 'BK400'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_ID FROM BOOKING")).toLongLong(), cliente);
    EXPECT_EQ(valor(QStringLiteral("SELECT NAV_ID FROM BOOKING")).toLongLong(), navio);
    // The stored counts stay as the gate-outs left them; the balance follows the rule.
    EXPECT_EQ(contagens(id, seco), (QList<int>{5, 7, -2}));
    procura(QStringLiteral("BK400"));
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblDeadLine"))->text(), QStringLiteral("Não Liberar !"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboStatus"))->currentText(), QStringLiteral("Normal"));
}

// The exporter text of a booking without a client of its own is converted only as the lines' systems
// send it (as importer); a pairing the saves learnt as exporter leaves the client empty.
TEST_P(Bookings, APlaceholderClientIsConvertedOnlyFromTheImporterPairing)
{
    const qint64 id = booking(QStringLiteral("BK410"));
    executa(QStringLiteral("UPDATE BOOKING SET CLIENTE_ID = NULL, BKG_EXPORTADOR = 'SO EXPORT' WHERE BKG_ID = ?"), {id});
    executa(QStringLiteral("INSERT INTO CLIENTES_C (EXPORTADOR, CLIENTE_SYS) VALUES ('SO EXPORT', 'EXP')"));
    abre();
    procura(QStringLiteral("BK410"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->bookingId(), id);
    EXPECT_EQ(texto(f, QStringLiteral("txtCodCliente")), QString());
}

// A stored booking whose ship text, observation, check, EDI file and voyage are null leaves those
// fields as they were before the look-up, and the save writes what they show; stored values replace them.
TEST_P(Bookings, TheLookUpLeavesAFieldAloneWhenItsColumnIsNull)
{
    const qint64 id = booking(QStringLiteral("BK410"));
    executa(QStringLiteral("UPDATE BOOKING SET VIAGEM = NULL WHERE BKG_ID = ?"), {id});
    const qint64 outro = booking(QStringLiteral("BK411"));
    executa(QStringLiteral("UPDATE BOOKING SET BKG_NAVIO = ' AURORA ', BKG_OBS = 'OBS GRAVADA', BKG_CHECK = 'CK1 ', BKG_ARQUIVO = 'EDI.TXT', "
                           "VIAGEM = '030W' WHERE BKG_ID = ?"),
            {outro});
    const struct {
        const char* caso;
        QString numero;
        QStringList esperado;   // txtNomeNavio, txtObs, txtCheck, txtArqEdi, txtViagem
    } casos[] = {
        {"colunas nulas", QStringLiteral("BK410"),
         {QStringLiteral("NAVIO DIGITADO"), QStringLiteral("OBS DIGITADA"), QStringLiteral("CK9"), QStringLiteral("ARQ.TXT"), QStringLiteral("077E")}},
        {"colunas gravadas", QStringLiteral("BK411"),
         {QStringLiteral("AURORA"), QStringLiteral("OBS GRAVADA"), QStringLiteral("CK1 "), QStringLiteral("EDI.TXT"), QStringLiteral("030W")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre();
        acha<QLineEdit>(f, QStringLiteral("txtNomeNavio"))->setText(QStringLiteral("NAVIO DIGITADO"));
        acha<QPlainTextEdit>(f, QStringLiteral("txtObs"))->setPlainText(QStringLiteral("OBS DIGITADA"));
        acha<QLineEdit>(f, QStringLiteral("txtCheck"))->setText(QStringLiteral("CK9"));
        acha<QLineEdit>(f, QStringLiteral("txtArqEdi"))->setText(QStringLiteral("ARQ.TXT"));
        acha<QLineEdit>(f, QStringLiteral("txtViagem"))->setText(QStringLiteral("077E"));
        procura(c.numero);
        EXPECT_EQ((QStringList{texto(f, QStringLiteral("txtNomeNavio")), acha<QPlainTextEdit>(f, QStringLiteral("txtObs"))->toPlainText(),
                               texto(f, QStringLiteral("txtCheck")), texto(f, QStringLiteral("txtArqEdi")), texto(f, QStringLiteral("txtViagem"))}),
                  c.esperado);
        f->hide();
    }

    abre();
    acha<QLineEdit>(f, QStringLiteral("txtViagem"))->setText(QStringLiteral("077E"));
    procura(QStringLiteral("BK410"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT VIAGEM FROM BOOKING WHERE BKG_ID = ?"), {id}).toString(), QStringLiteral("077E"));
}

TEST_P(Bookings, ASaveNeverStoresASecondRowUnderANumber)
{
    const qint64 id = booking(QStringLiteral("BK500"));
    linha(id, seco, 2, 0);
    abre();
    procura(QStringLiteral("BK500"));
    escolheIndice(QStringLiteral("cboTestado"), 0);
    // Deleted on another workstation while on screen: refused, nothing stored again.
    executa(QStringLiteral("DELETE FROM BKGCNTR"));
    executa(QStringLiteral("DELETE FROM BOOKING"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kBookingExcluido(QStringLiteral("BK500"))});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 0);

    // A number stored by another workstation after this one found it new.
    prompts.limpa();
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK600"));
    cabecalhoExportacao();
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    booking(QStringLiteral("BK600"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kBookingJaCadastrado(QStringLiteral("BK600"))});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_NUMERO = 'BK600'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 0);
}

TEST_P(Bookings, KindsEnableTheirFieldsAndPortRestrictionsFollowTheLine)
{
    abre();
    const auto ativo = [&](const char* nome) { return acha<QWidget>(f, QString::fromLatin1(nome))->isEnabled(); };
    escolheIndice(QStringLiteral("cboTipo"), 1);
    for (const char* n : {"txtCodNav", "cboNavio", "txtViagem", "txtPortoDesc", "cboPortoDesc", "txtPortoFinal", "cboPortoFinal"})
        EXPECT_FALSE(ativo(n)) << n;
    EXPECT_TRUE(ativo("txtTerminal"));
    escolheIndice(QStringLiteral("cboTipo"), 0);
    EXPECT_TRUE(ativo("txtCodNav"));
    EXPECT_FALSE(ativo("txtTerminal"));
    escolheIndice(QStringLiteral("cboTipo"), 2);
    for (const char* n : {"cmdResInc", "cmdResAlt", "cmdResExc", "cmdPrint"})
        EXPECT_FALSE(ativo(n)) << n;
    EXPECT_TRUE(ativo("txtTerminal"));
    // Limpar keeps the kind and what it disabled.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTipo"))->currentIndex(), 2);
    EXPECT_FALSE(ativo("cmdResInc"));

    // Restrictions: for MSC the final destination, for other lines the port of discharge; other kinds none.
    executa(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID) VALUES (?, ?), (?, ?)"), {msc, roterda, maersk, roterda});
    const qint64 a = booking(QStringLiteral("BKA"));
    const qint64 b = booking(QStringLiteral("BKB"));
    executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = ? WHERE BKG_ID = ?"), {maersk, b});
    booking(QStringLiteral("BKC"), QVariant(), 3);
    for (const char* n : {"BKA", "BKB", "BKC"}) {
        clica(f, QStringLiteral("cmdLimpar"));
        procura(QString::fromLatin1(n));
    }
    EXPECT_EQ(avisos, (QList<QPair<qint64, qint64>>{{maersk, roterda}}));
    EXPECT_NE(a, 0);
    // The register's notice, beside the form.
    frmZIRBooking::defineAvisoRestricao({});
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BKB"));
    auto* aviso = janelaAberta<reg::frmMostraRestricaoPortos>();
    ASSERT_TRUE(aviso);
    guarda(aviso);
    EXPECT_EQ(aviso->armId(), maersk);
    EXPECT_EQ(aviso->portId(), roterda);
    EXPECT_TRUE(f->isEnabled());
}

TEST_P(Bookings, TheTypeLineEditorRefusesAndCorrects)
{
    const qint64 id = booking(QStringLiteral("BK700"));
    const qint64 l1 = linha(id, seco, 5, 2);
    linha(id, reefer, 4, 0, QVariant());
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_ATIVO = 0 WHERE DEPOT_ID = 2"));
    abre();
    procura(QStringLiteral("BK700"));

    // Including: the same type is refused whatever the depot; an unknown code; more out than ordered.
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tipo do Container já Relacionado !")});
    prompts.limpa();
    digita(editor(), QStringLiteral("txtTpCntr"), QStringLiteral("XX99"));
    foca(editor(), QStringLiteral("txtQtdBkg"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tipo de Conteiner não Cadastrado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtTpCntr"));
    prompts.limpa();
    digita(editor(), QStringLiteral("txtQtdBkgSaido"), QStringLiteral("3"));
    foca(editor(), QStringLiteral("cboTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Valor Invalido !")});
    EXPECT_FALSE(acha<QPushButton>(editor(), QStringLiteral("cmdGravar"))->isEnabled());
    clica(editor(), QStringLiteral("cmdSair"));
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(linhasTipos(), 3);
    prompts.limpa();

    // Altering a line writes it at once; its gone-out count as stored, the balance following.
    f->tipos()->setCurrentCell(0, frmZIRBooking::ColCodigo);
    outraMudaSaidos(l1, 3);
    editaTipo(QStringLiteral("cmdAlterar"), {}, QStringLiteral("6"));
    EXPECT_EQ(texto(editor(), QStringLiteral("txtQtdBkgSaido")), QStringLiteral("3"));
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(contagens(id, seco), (QList<int>{6, 3, 3}));
    EXPECT_EQ(logs().last(), (QStringList{QStringLiteral("22G1"), QStringLiteral("Tp.Cntr - Talvik"), QStringLiteral("Alteracao"),
                                          QStringLiteral("TESTE"), QStringLiteral("Booking")}));
    EXPECT_EQ(linhaTipos(0).mid(2, 3), (QStringList{QStringLiteral("6"), QStringLiteral("3"), QStringLiteral("3")}));

    // A gate-out between opening the editor and Relacionar is kept too.
    f->tipos()->setCurrentCell(0, frmZIRBooking::ColCodigo);
    editaTipo(QStringLiteral("cmdAlterar"), {}, QStringLiteral("7"));
    outraMudaSaidos(l1, 4);
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(contagens(id, seco), (QList<int>{7, 4, 3}));

    // A correction typed over a count that moved meanwhile is refused; one over the stored count stands.
    f->tipos()->setCurrentCell(0, frmZIRBooking::ColCodigo);
    editaTipo(QStringLiteral("cmdAlterar"), {}, QStringLiteral("7"), QStringLiteral("2"));
    outraMudaSaidos(l1, 5);
    clica(editor(), QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().at(0).contains(QStringLiteral("( 5 )"))) << prompts.textos().at(0).toStdString();
    EXPECT_EQ(contagens(id, seco), (QList<int>{7, 5, 2}));
    prompts.limpa();
    digita(editor(), QStringLiteral("txtQtdBkgSaido"), QStringLiteral("5"));
    foca(editor(), QStringLiteral("cboTpCntr"));
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(contagens(id, seco), (QList<int>{7, 5, 2}));

    // Ordered below what went out: a plain refusal, nothing written.
    f->tipos()->setCurrentCell(0, frmZIRBooking::ColCodigo);
    editaTipo(QStringLiteral("cmdAlterar"), {}, QStringLiteral("4"));
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Valor Invalido !")});
    prompts.limpa();
    outraMudaSaidos(l1, 6);
    digita(editor(), QStringLiteral("txtQtdBkg"), QStringLiteral("5"));
    digita(editor(), QStringLiteral("txtQtdBkgSaido"), QStringLiteral("5"));
    foca(editor(), QStringLiteral("cboTpCntr"));
    clica(editor(), QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(contagens(id, seco), (QList<int>{7, 6, 1}));
    clica(editor(), QStringLiteral("cmdSair"));
    prompts.limpa();

    // A line without a depot opens with none; the type of another line is refused.
    f->tipos()->setCurrentCell(1, frmZIRBooking::ColCodigo);
    editaTipo(QStringLiteral("cmdAlterar"), QStringLiteral("22G1"), QStringLiteral("4"));
    EXPECT_EQ(texto(editor(), QStringLiteral("txtDepot")), QString());
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
    prompts.limpa();
    digita(editor(), QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    foca(editor(), QStringLiteral("txtQtdBkg"));
    clica(editor(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tipo do Container já Relacionado !")});
    EXPECT_EQ(contagens(id, reefer), (QList<int>{4, 0, 4}));
}

// The keyboard alone: a gone-out count above the ordered one closes Relacionar, and correcting it opens
// Relacionar again; Tab goes on through the locked depot controls, the focus is not moved for it.
TEST_P(Bookings, AGoneOutCountCorrectedAtTheKeyboardOpensRelacionarAgain)
{
    const qint64 id = booking(QStringLiteral("BK750"));
    linha(id, seco, 2, 0);
    abre();
    procura(QStringLiteral("BK750"));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdIncluir"));
    frmBkgTpCntr* e = editor();
    ASSERT_TRUE(e);
    auto* relacionar = acha<QPushButton>(e, QStringLiteral("cmdGravar"));
    // A key on whatever control has the focus, as the user presses it.
    const auto aperta = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        processa();
    };

    digita(e, QStringLiteral("txtTpCntr"), QStringLiteral("45R1"));
    digita(e, QStringLiteral("txtQtdBkg"), QStringLiteral("5"));
    aperta(Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("txtQtdBkgSaido"));
    digita(e, QStringLiteral("txtQtdBkgSaido"), QStringLiteral("7"));
    aperta(Qt::Key_Tab);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Valor Invalido !")});
    EXPECT_FALSE(relacionar->isEnabled());
    EXPECT_EQ(focado(), QStringLiteral("txtDepot"));
    prompts.limpa();

    aperta(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focado(), QStringLiteral("txtQtdBkgSaido"));
    digita(e, QStringLiteral("txtQtdBkgSaido"), QStringLiteral("3"));
    aperta(Qt::Key_Tab);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblSaldo"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(relacionar->isEnabled());
    ASSERT_EQ(focado(), QStringLiteral("txtDepot"));
    EXPECT_EQ(texto(e, QStringLiteral("txtDepot")), QStringLiteral("SSZ"));
    aperta(Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("cboDepot"));
    aperta(Qt::Key_Tab);
    ASSERT_EQ(focado(), QStringLiteral("cmdGravar"));
    aperta(Qt::Key_Space);
    EXPECT_EQ(editor(), nullptr);
    ASSERT_EQ(linhasTipos(), 3);
    EXPECT_EQ(linhaTipos(1).mid(0, 5), (QStringList{QStringLiteral("45R1"), QStringLiteral("REEFER 40"), QStringLiteral("5"),
                                                    QStringLiteral("3"), QStringLiteral("2")}));
}

// More gone out than ordered is told on the way to Sair too, and Relacionar stays closed.
TEST_P(Bookings, AGoneOutCountAboveTheOrderedOneIsToldOnTheWayToSair)
{
    const qint64 id = booking(QStringLiteral("BK760"));
    linha(id, seco, 2, 0);
    abre();
    procura(QStringLiteral("BK760"));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdIncluir"));
    frmBkgTpCntr* e = editor();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtTpCntr"), QStringLiteral("45R1"));
    digita(e, QStringLiteral("txtQtdBkg"), QStringLiteral("2"));
    digita(e, QStringLiteral("txtQtdBkgSaido"), QStringLiteral("5"));
    prompts.limpa();
    foca(e, QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Valor Invalido !")});
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante"));
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Aviso);
    EXPECT_FALSE(acha<QPushButton>(e, QStringLiteral("cmdGravar"))->isEnabled());
}

// Gravar pressed while the number box still has the focus (its access key, the focus not moved yet):
// the look-up runs, then the save goes on with its checks on what the screen then shows.
TEST_P(Bookings, GravarFromTheNumberBoxLooksUpAndGoesOnWithTheSave)
{
    const qint64 id = booking(QStringLiteral("BK770"));
    linha(id, seco, 2, 0);
    abre();
    auto* gravar = acha<QPushButton>(f, QStringLiteral("cmdGravar"));
    digita(f, QStringLiteral("txtNBooking"), QStringLiteral("bk770"));
    ASSERT_EQ(focado(), QStringLiteral("txtNBooking"));
    prompts.limpa();
    gravar->click();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_FALSE(logs().isEmpty());
    EXPECT_EQ(logs().last().value(0), QStringLiteral("BK770"));
    EXPECT_EQ(logs().last().value(2), QStringLiteral("Alteracao"));

    // A new number: the look-up finds none and the save's checks speak for the empty header.
    clica(f, QStringLiteral("cmdLimpar"));
    digita(f, QStringLiteral("txtNBooking"), QStringLiteral("BK771"));
    prompts.limpa();
    gravar->click();
    processa();
    EXPECT_FALSE(prompts.textos().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_NUMERO = 'BK771'")), 0);
}

TEST_P(Bookings, TheTypeGridMarksTheClickedLineAndAlterNeedsAStoredOne)
{
    const qint64 id = booking(QStringLiteral("BK800"));
    linha(id, seco, 2, 0);
    abre();
    procura(QStringLiteral("BK800"));
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("45R1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    auto* t = f->tipos();
    ASSERT_EQ(t->rowCount(), 3);
    // Refilling lists each stored line once.
    f->Lista_Booking();
    f->Lista_Booking();
    EXPECT_EQ(t->rowCount(), 2);
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("45R1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    ASSERT_EQ(t->rowCount(), 3);
    // The blank row: the user is asked to choose; a line not yet saved: nothing.
    t->setCurrentCell(2, frmZIRBooking::ColCodigo);
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione o tipo do Container !")});
    prompts.limpa();
    t->setCurrentCell(1, frmZIRBooking::ColCodigo);
    clica(f, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(prompts.textos(), QStringList());

    const auto cor = [&](int l) { return t->item(l, frmZIRBooking::ColCodigo)->background().color(); };
    emit t->cellClicked(0, frmZIRBooking::ColNome);
    EXPECT_EQ(cor(0), QColor(0xFF, 0xFF, 0xC0));
    emit t->cellClicked(1, frmZIRBooking::ColQtd);
    EXPECT_EQ(cor(1), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(cor(0), QColor(0xFF, 0xFF, 0xFF));
    emit t->cellClicked(0, frmZIRBooking::ColSaldo);
    EXPECT_EQ(cor(0), QColor(0xFF, 0xFF, 0xFF));

    // Coming back to the number drops the lines not saved.
    acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->setEnabled(true);
    foca(f, QStringLiteral("txtNBooking"));
    EXPECT_EQ(t->rowCount(), 1);
}

// Leaving a box runs its check whatever takes the focus (Limpar and Sair too); a list's text of blanks
// is a text its list is searched for; the type grid is emptied whenever the number box is entered from
// another control of the form, also when a refusal of Gravar moves the focus there.
TEST_P(Bookings, ChecksRunOnEveryFocusLossAndBlanksAreSearched)
{
    booking(QStringLiteral("BK910"));
    abre();
    for (const char* destino : {"cmdLimpar", "cmdSair"}) {
        SCOPED_TRACE(destino);
        clica(f, QStringLiteral("cmdLimpar"));
        digita(f, QStringLiteral("txtNBooking"), QStringLiteral("bk910 "));
        foca(f, QString::fromLatin1(destino));
        EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QStringLiteral("BK910"));
        EXPECT_EQ(texto(f, QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    }
    struct Caso {
        const char* caixa;
        QString digitado;
        QString mensagem;
    };
    const QList<Caso> datas{{"rozDTPValidade", QStringLiteral("31022025"), QStringLiteral("Data Invalida !")},
                            {"rozDTPInspecao", QStringLiteral("45012025"), QStringLiteral("Data Invalida !")},
                            {"rozHora", QStringLiteral("2561"), QStringLiteral("Hora Invalida !")}};
    for (const Caso& c : datas) {
        SCOPED_TRACE(c.caixa);
        prompts.limpa();
        digita(f, QString::fromLatin1(c.caixa), c.digitado);
        foca(f, QStringLiteral("cmdSair"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(focado(), QString::fromLatin1(c.caixa));
        acha<QLineEdit>(f, QString::fromLatin1(c.caixa))->clear();
    }

    const QList<QPair<const char*, QStringList>> listas{
        {"cboArm", {QStringLiteral("MSC LINE")}},
        {"cboCliente", {QStringLiteral("EXPORTADORA SA")}},
        {"cboNavio", {QStringLiteral("MSC AURORA")}},
        {"cboPortoDesc", {}},
        {"cboPortoFinal", {}},
        {"cboTerminal", {QStringLiteral("TERMINAL DE CONTEINERES"), QStringLiteral("TRANSFERENCIA RODOVIARIA")}},
    };
    escolheIndice(QStringLiteral("cboTipo"), 0);
    for (const auto& [lista, esperado] : listas) {
        SCOPED_TRACE(lista);
        if (QString::fromLatin1(lista) == QLatin1String("cboTerminal"))
            escolheIndice(QStringLiteral("cboTipo"), 1);
        acha<QComboBox>(f, QString::fromLatin1(lista))->clear();
        EXPECT_EQ(itens(f, QString::fromLatin1(lista), QString()), QStringList());   // an empty text loads nothing
        EXPECT_EQ(itens(f, QString::fromLatin1(lista), QStringLiteral(" ")), esperado);
    }
    escolheIndice(QStringLiteral("cboTipo"), 0);

    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK911"));   // a new number
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    ASSERT_EQ(linhasTipos(), 2);
    acha<QLineEdit>(f, QStringLiteral("txtNBooking"))->setText(QString());
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Selecione o Numero do Booking !")});
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
    EXPECT_EQ(linhasTipos(), 1);
}

// A line related to a new booking stays until the clerk enters the number box from another control of
// the form, however the focus comes back to the box otherwise: the type window closing (its child
// window in the main window's area gives the focus back to the form's first box), or the form's window
// taking the focus again.
TEST_P(Bookings, ALineOfANewBookingIsDroppedOnlyWhenTheClerkEntersTheNumberBox)
{
    auto* area = guarda(new QMdiArea);
    area->resize(1400, 1000);
    f = new frmZIRBooking;
    area->addSubWindow(f)->show();
    mostra(area);
    auto* outra = guarda(new QWidget);
    struct Caso {
        const char* volta;
        std::function<void()> faz;
        int linhasDepois;
    };
    const QList<Caso> casos{
        {"a janela de tipo fechada", [] {}, 2},
        // The number box is the form's focus while another window is active; the form's window
        // activated again gives it the focus.
        {"a janela do formulário ativada de novo", [&] {
             mostra(outra);
             acha(f, QStringLiteral("txtNBooking"))->setFocus(Qt::OtherFocusReason);
             outra->hide();
             mostra(area);
             EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
         }, 2},
        {"o clique na caixa do número", [&] {
             foca(f, QStringLiteral("txtNBooking"));
         }, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.volta);
        clica(f, QStringLiteral("cmdLimpar"));
        procura(QStringLiteral("BK920"));
        clica(f, QStringLiteral("cmdIncluir"));
        QPointer<QWidget> e = area->findChild<frmBkgTpCntr*>();
        ASSERT_TRUE(e);
        digita(e, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
        digita(e, QStringLiteral("txtQtdBkg"), QStringLiteral("2"));
        foca(e, QStringLiteral("cboTpCntr"));
        QStringList focos;
        const auto segue = QObject::connect(qApp, &QApplication::focusChanged, f, [&focos](QWidget*, QWidget* agora) {
            if (agora)
                focos << agora->objectName();
        });
        clica(e, QStringLiteral("cmdGravar"));
        QObject::disconnect(segue);
        ASSERT_FALSE(e);
        ASSERT_EQ(linhasTipos(), 2);
        // Closing the type window changes nothing else on the form: the focus goes straight back to
        // Incluir (not through the number box, whose look-up would run again).
        EXPECT_FALSE(focos.contains(QStringLiteral("txtNBooking"))) << focos.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(focado(), QStringLiteral("cmdIncluir"));
        c.faz();
        foca(f, QStringLiteral("chkProprio"));
        EXPECT_EQ(linhasTipos(), c.linhasDepois);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

QV_NOS_DOIS_BANCOS(Bookings);

}  // namespace

namespace {
// An export booking without a voyage is only reminded of it, and is stored with an empty voyage; the
// blank texts of the header are empty texts, never nulls.
TEST_P(Bookings, AnExportBookingWithoutVoyageIsStoredWithEmptyTexts)
{
    abre();
    procura(QStringLiteral("BK900"));
    cabecalhoExportacao();
    acha<QLineEdit>(f, QStringLiteral("txtViagem"))->clear();
    editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("22G1"), QStringLiteral("1"));
    clica(editor(), QStringLiteral("cmdGravar"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numero da Viagem !")});
    auto q = db().exec(QStringLiteral("SELECT VIAGEM, BKG_OBS, BKG_VENT, BKG_TEMP, BKG_CHECK, BKG_SITUACAO FROM BOOKING WHERE BKG_NUMERO = 'BK900'"));
    ASSERT_TRUE(q.next());
    for (int c = 0; c < 5; ++c) {
        EXPECT_FALSE(q.value(c).isNull()) << c;
        EXPECT_EQ(q.value(c).toString(), QString()) << c;
    }
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("N"));
}
}  // namespace
