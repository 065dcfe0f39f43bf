// The papers of a release pre-registration on the Windows printer: the loading-request ticket of every
// kind, the reefer ticket with its reserved units (also in its port form), and the refusal receipt,
// printed through the real printing layer and read back from their PDFs.

#include "TestePapeis.h"

#include "pregate/PapeisPreCadastro.h"

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// The ruled line of the Windows papers: 48 underscores, compared whole. The port form is checked
// against 48 dashes instead, so this constant does not serve there.
const QString kRegra(48, QLatin1Char('_'));
// Sixty characters, so a wrap at 40 gives two lines: the first ends inside a word ("PARA ES") and
// the second holds the other 20 ("TE DESTINO SEM LAUDO"). The cut falls between two letters, so no
// blank sits at the edge of either half to be lost when the PDF is read back.
const QString kRestricao = QStringLiteral("PROIBIDO CARREGAR CARGA PERIGOSA PARA ESTE DESTINO SEM LAUDO");
// The 26 letters plus "0123" make exactly 30 characters, the longest name expected on one line.
// The cases append to it: "4" gives 31 characters, "456789ABC" gives 39. Changing its length
// shifts every wrap expectation built on it.
const QString kNome30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");

// A null that still carries the string type, for columns that must be stored as NULL rather than
// as an empty text.
QVariant nulo()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Adds seed rows to the shared fixture. The helpers only write to the database, and the papers are
// built from what is stored there, so they must run before the print call whose output they are
// meant to change.
class TicketsPreCadastro : public TestePapeis {
protected:
    void restricaoMscSantos()
    {
        executa(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID, RESTRI_TEXTO) VALUES (3, 31, ?)"), {kRestricao});
    }

    // A reefer export with genset and probe, its booking with reefer settings and three reserved units,
    // one of which has already left.
    qint64 reeferComReservas()
    {
        // The three booking values come back on the ticket as "SET POINT = -18", "VENTILACAO = 25"
        // and the OBSERVACAO block.
        executa(QStringLiteral("UPDATE BOOKING SET BKG_TEMP = '-18', BKG_VENT = '25', BKG_OBS = 'MANTER PORTAS FECHADAS' WHERE BKG_ID = 101"));
        // The higher number, MSCU7654321, goes in first, so a list in insertion order would differ
        // from the number order that the tests expect. Type 502 prints as 45R1 and type 501 as
        // 22G1.
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID) VALUES (1, 'MSCU7654321', 502), "
                               "(2, 'MSCU1234565', 501), (3, 'MSCU0000001', 502)"));
        // Run 12 is the completed one. It is reserved like the other two, so its absence from the
        // printed list can only come from this flag.
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED) VALUES "
                               "(10, 'MSCU7654321', 1, 'F'), (11, 'MSCU1234565', 2, 'F'), (12, 'MSCU0000001', 3, 'T')"));
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (10, 101), (11, 101), (12, 101)"));
        const qint64 ag = agendamento(QStringLiteral("AG-77"), 1);
        // The oil amount belongs to the appointment, not to the pre-registration, and is printed
        // as "OLEO SOLIC.= 150 Lts".
        executa(QStringLiteral("UPDATE AGENDAMENTO_EXP SET AG_OLEO = 150 WHERE AG_ID = ?"), {ag});
        // The trailer plate keeps its full stop on the reefer ticket, in both the Windows and the
        // port form, whereas the dry ticket prints its plate without punctuation.
        return pre({.agId = ag, .typeId = kReefer},
                   {{"PRECAD_GENSET", "S"}, {"PRECAD_PROBE", "S"}, {"PRECAD_PAYLOAD", 29000}, {"PRECAD_CARRETA", "XYZ.9876"}});
    }
};

// An export of an open-top unit whose booking is tested and whose line has a restriction for the port of
// discharge: the whole ticket, on the configured roll printer.
TEST_P(TicketsPreCadastro, ExportacaoCompletaNaImpressoraConfigurada)
{
    restricaoMscSantos();
    // This flag is what adds " - TESTADO" after the weight; the null-kind case below, with the
    // same payload and no flag, expects plain "MGW = 27500".
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TESTADO = 'T' WHERE BKG_ID = 101"));
    // The plate mixes a full stop and a comma to show that the dry ticket drops both: "XYZ.98,76"
    // prints as "XYZ9876".
    const qint64 id = pre({.typeId = kOpenTop}, {{"PRECAD_PAYLOAD", 27500}, {"PRECAD_CARRETA", "XYZ.98,76"}});

    ASSERT_TRUE(imp_dry_tick(id));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("Bobina"));
    // Lines read back from a PDF have their runs of blanks reduced to one and no empty lines, so
    // "ARMADOR    = MSC" in the document is "ARMADOR = MSC" here. Column positions are checked on
    // the document itself in a later test.
    const QStringList esperado{
        kRegra,
        "QUORVEL SANTOS",
        "SOLICITACAO DE CARREGAMENTO",
        "DE EXPORTACAO",
        kRegra,
        "DATA = 03/02/2026 HORA = 14:05",
        "ARMADOR = MSC",
        "MEDITERRANEAN SHIPPING",
        "CLIENTE = ALFA EXPORTADORA",
        "TIPO = 22UT",
        "OPEN TOP 20",
        "Tp.CARGA = CAFE",
        "CONTAINER = _______________________________",
        "M.G.W. = __________",
        "RESERVA = BKG001",
        "NAVIO = MSC ANNA",
        "VIAGEM = 123N",
        "MGW = 27500 - TESTADO",
        "CARGA = CAFE",
        "LACRE/EXPORTACAO = ____________________",
        "LACRE/LONA/EXPORTADOR = ____________________",
        "LACRE/LONA/TERMINAL = _____________________",
        kRegra,
        "A T E N C A O - CARREGAMENTO COM RESTRICAO",
        kRegra,
        kRestricao.left(40),
        kRestricao.mid(40),
        "LACRE/TERMINAL = _____________________",
        "CONFERENTE = _______________________________",
        "TRANSPORT. = TRANSPORTES MAR",
        "VEICULO = ABC1234",
        "CARRETA = XYZ9876",
        "MOTORISTA = JOSE DA SILVA",
        "CPF = 52998224725",
    };
    EXPECT_EQ(captura->linhas(0), esperado);
}

// The ticket by kind and by value, read back from its PDF from the heading up to the terminal seal.
TEST_P(TicketsPreCadastro, BlocosPorTipoDeLiberacao)
{
    restricaoMscSantos();
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_NOME = ? WHERE ARM_ID = 25"), {kNome30});
    // The preparation is a function, not a ready id, because some cases change database rows. It
    // runs inside the loop, just before its own ticket is printed, so that one case's rows are not
    // overwritten by another's before use.
    struct Caso {
        const char* nome;
        std::function<qint64()> prepara;
        QStringList esperado;
    };
    const QStringList titulo{"SOLICITACAO DE CARREGAMENTO"};
    const QString data = QStringLiteral("DATA = 03/02/2026 HORA = 14:05");
    const QString container = QStringLiteral("CONTAINER = _______________________________");
    // A road transfer on the booking of the line HL, to the terminal: the party and the place lines.
    const auto transferencia = [&](const QVariantMap& colunas) {
        return pre({.tipo = QStringLiteral("TRA"), .bkgId = kBkg2}, colunas);
    };
    const QStringList inicioTransferencia{"QUORVEL SANTOS", "SOLICITACAO DE CARREGAMENTO", "DE TRANSFERENCIA", kRegra, data, "ARMADOR = HL"};
    const QStringList fimTransferencia{"TIPO = 22G1", "DRY 20", container, "RESERVA = BKG002"};
    // The two place lines are independent: LOCAL is printed for a transfer even without a
    // terminal, while TERMINAL needs TERM_ID. The cases that leave it out expect LOCAL alone.
    const QStringList lugar{"LOCAL = SANTOS", "TERMINAL = BRASIL TERMINAL PORTUARIO"};
    const Caso casos[] = {
        {"on-hire: lessor, line and reservation; no client, booking, voyage or seal",
         [&] { return pre({.tipo = QStringLiteral("ONH"), .bkgId = QVariant(), .onhireId = kReserva}); },
         QStringList{"QUORVEL SANTOS"} + titulo +
             QStringList{"DE ONHIRE", kRegra, data, "LEASING = TEXTAINER", "ARMADOR = MEDITERRANEAN SHIPPING", "RESERVA = CTT-001",
                         "TIPO = 22G1", "DRY 20", container}},
        {"sale without a booking: the labels alone",
         [&] { return pre({.tipo = QStringLiteral("VEN"), .bkgId = QVariant()}); },
         QStringList{"QUORVEL SANTOS"} + titulo +
             QStringList{"DE VENDA", kRegra, data, "ARMADOR =", "CLIENTE =", "TIPO = 22G1", "DRY 20", container, "RESERVA ="}},
        {"no kind: as an export without client, cargo type, M.G.W., booking or restriction; the whole cargo name",
         [&] { return pre({}, {{"PRECAD_TIPO", nulo()}, {"PRECAD_PAYLOAD", 27500}}); },
         QStringList{"QUORVEL SANTOS"} + titulo +
             QStringList{"DE EXPORTACAO", kRegra, data, "ARMADOR = MSC", "MEDITERRANEAN SHIPPING", "TIPO = 22G1", "DRY 20", container,
                         "NAVIO = MSC ANNA", "VIAGEM = 123N", "MGW = 27500", "CARGA = CAFE",
                         "LACRE/EXPORTACAO = ____________________"}},
        {"a kind outside the list: no kind line, no client, voyage, seal or restriction",
         [&] { return pre({.tipo = QStringLiteral("SUL")}); },
         QStringList{"QUORVEL SANTOS"} + titulo +
             QStringList{kRegra, data, "ARMADOR = MSC", "MEDITERRANEAN SHIPPING", "TIPO = 22G1", "DRY 20", container, "RESERVA = BKG001"}},
        {"a name of 30 characters on one line",
         [&] { return transferencia({{"TERM_ID", kTerminal}}); },
         inicioTransferencia + QStringList{kNome30} + fimTransferencia + lugar},
        {"a name of 31 characters: its 31st on a second line",
         [&] {
             // Runs after the loop has put back the 30-character name, so this longer one is what
             // the ticket reads.
             executa(QStringLiteral("UPDATE ARMADOR SET ARM_NOME = ? WHERE ARM_ID = 25"), {kNome30 + "4"});
             return transferencia({{"TERM_ID", kTerminal}});
         },
         inicioTransferencia + QStringList{kNome30, "4"} + fimTransferencia + lugar},
        {"a name of 39 characters, the longest a line's name holds: 31 to 39 on the second line",
         [&] {
             executa(QStringLiteral("UPDATE ARMADOR SET ARM_NOME = ? WHERE ARM_ID = 25"), {kNome30 + "456789ABC"});
             return transferencia({});
         },
         inicioTransferencia + QStringList{kNome30, "456789ABC"} + fimTransferencia + QStringList{"LOCAL = SANTOS"}},
        {"observations of 40 and 41 characters in lines of 40",
         [&] {
             // The observation stays on booking 102 for the rest of the test, since the loop
             // resets only the line's name. A transfer case added after this one would print the
             // OBSERVACAO block too.
             executa(QStringLiteral("UPDATE BOOKING SET BKG_OBS = ? WHERE BKG_ID = 102"), {QString(40, 'A')});
             // Exactly 40 characters fill one line without leaving an empty one behind in the PDF;
             // the 41st, "C", opens a second line.
             return transferencia({{"PRECAD_OBS", QString(40, 'B') + "C"}});
         },
         inicioTransferencia + QStringList{kNome30} + fimTransferencia +
             QStringList{kRegra, "OBSERVACAO", QString(40, 'A'), kRegra, kRegra, "OBSERVACAO CARREGAMENTO", QString(40, 'B'), "C", kRegra,
                         "LOCAL = SANTOS"}},
        {"a depot without nickname",
         [&] { return pre({.tipo = QStringLiteral("SUL"), .depotId = kRio}); },
         QStringList{"KOSTRAL TERMINAL"} + titulo +
             QStringList{kRegra, data, "ARMADOR = MSC", "MEDITERRANEAN SHIPPING", "TIPO = 22G1", "DRY 20", container, "RESERVA = BKG001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Must come before the preparation, which may replace the name; the other way round, the
        // 31 and 39 character cases would print 30.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_NOME = ? WHERE ARM_ID = 25"), {kNome30});
        // Jobs pile up across the cases, so the count before printing is also the index of the new
        // job.
        const int antes = int(captura->trabalhos.size());
        ASSERT_TRUE(imp_dry_tick(c.prepara()));
        ASSERT_EQ(captura->trabalhos.size(), antes + 1);
        const QStringList linhas = captura->linhas(antes);
        const qsizetype fim = linhas.indexOf(QStringLiteral("LACRE/TERMINAL = _____________________"));
        // Also stops the case when the seal line is missing, as indexOf then gives -1 and the
        // slice below would have no meaning.
        ASSERT_GT(fim, 1) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas.mid(1, fim - 1), c.esperado);
    }
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
}

// What a PDF cannot show: the heading's size, the columns of the continuation lines (a driver's name of
// 45 characters loses its 40th to 45th) and the empty lines after a free text.
TEST_P(TicketsPreCadastro, ColunasELinhasVaziasDoDocumento)
{
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_NOME = ? WHERE ARM_ID = 3"), {kNome30 + "456789ABC"});
    executa(QStringLiteral("UPDATE BOOKING SET BKG_OBS = ? WHERE BKG_ID = 101"), {QString(40, 'A')});
    // The driver's name is 30 lower-case characters plus 15, and is expected in capitals:
    // characters 1 to 30 on the first line, 31 to 39 ("456789ABC") on the second, and "defghi"
    // nowhere.
    const qint64 id = pre({.tipo = QStringLiteral("SUL")},
                          {{"PRECAD_OBS", QString(40, 'B') + "C"}, {"PRECAD_MOTOR", kNome30.toLower() + "456789abcdefghi"}});
    // Builds the document without printing it, so blanks, empty lines and font sizes can still be
    // inspected.
    const auto d = papeis::ticketDry(db(), id);
    ASSERT_TRUE(d);
    const QStringList l = d->linhas();
    EXPECT_EQ(l[1], QString(8, ' ') + QStringLiteral("QUORVEL SANTOS"));
    // The depot heading alone is checked at 12 points; the title after it is back at 8.
    EXPECT_EQ(d->itens()[1].fonte.pontos, 12);
    EXPECT_EQ(d->itens()[2].fonte.pontos, 8);
    const qsizetype armador = l.indexOf(QStringLiteral("ARMADOR    = MSC"));
    ASSERT_GE(armador, 0);
    // Thirteen blanks equal the width of "ARMADOR    = ", which puts the continuation lines under
    // the value.
    EXPECT_EQ(l.mid(armador + 1, 2), (QStringList{QString(13, ' ') + kNome30, QString(13, ' ') + "456789ABC"}));
    const qsizetype a = l.indexOf(QString(40, 'A'));
    ASSERT_GE(a, 0);
    // The free text takes three lines before the rule in both blocks: 40 characters give one line
    // of text and two empty ones, 41 give two lines and one empty.
    EXPECT_EQ(l.mid(a, 4), (QStringList{QString(40, 'A'), "", "", kRegra}));
    const qsizetype b = l.indexOf(QString(40, 'B'));
    ASSERT_GE(b, 0);
    EXPECT_EQ(l.mid(b, 4), (QStringList{QString(40, 'B'), "C", "", kRegra}));
    const qsizetype motorista = l.indexOf(QStringLiteral("MOTORISTA  = ") + kNome30);
    ASSERT_GE(motorista, 0);
    EXPECT_EQ(l[motorista + 1], QString(13, ' ') + "456789ABC");
    // Coming straight after the second name line, this also proves that the cut characters did not
    // open a third.
    EXPECT_EQ(l[motorista + 2], QStringLiteral("CPF       = 52998224725"));
    // The document ends in a line holding one blank, not in an empty string.
    EXPECT_EQ(l.last(), QStringLiteral(" "));
}

// A pre-registration without its container type, and an id that matches none: nothing printed, told.
TEST_P(TicketsPreCadastro, SemLinhaDoTicketNadaImprimeEAvisa)
{
    const qint64 semTipo = pre({.typeId = QVariant()});
    EXPECT_FALSE(imp_dry_tick(semTipo));
    EXPECT_FALSE(imp_dry_tick(999999));
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    // One message for each refused call, with the same wording whether the type is missing or the
    // id is unknown.
    EXPECT_EQ(prompts.textos(), QStringList(2, QStringLiteral("Pré-cadastro não encontrado para a solicitação de carregamento !")));
}

// The reefer ticket on the Windows printer: reefer settings, genset with the oil requested, the units
// still reserved for the booking in number order, and the release checklist.
TEST_P(TicketsPreCadastro, ReeferNaImpressoraComReservasEChecklist)
{
    const qint64 id = reeferComReservas();
    ASSERT_TRUE(imp_reefer_tick(id));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList l = captura->linhas(0);
    // As the expected lists show, the excerpt includes the line of the first marker and stops
    // before that of the second.
    EXPECT_EQ(trecho(l, "RESERVA =", "NAVIO"),
              (QStringList{"RESERVA = BKG001", kRegra, "OBSERVACAO", "MANTER PORTAS FECHADAS", kRegra, "AGENDAMENTO= AG-77"}));
    EXPECT_EQ(trecho(l, "SET POINT", "O GEN SET"),
              (QStringList{"SET POINT = -18", "VENTILACAO = 25", "PROBE = (SIM)", "GENSET = _______________________________",
                           "OLEO SOLIC.= 150 Lts", "OLEO ABAST.= _______________________________",
                           "HORIMETRO = _______________________________"}));
    // MSCU1234565 comes first though it was inserted second, and the completed MSCU0000001 is
    // missing.
    EXPECT_EQ(trecho(l, "CONTAINERS =", "CONFERENTE"),
              (QStringList{"CONTAINERS = RESERVADOS", "MSCU1234565 - 22G1", "MSCU7654321 - 45R1"}));
    EXPECT_EQ(trecho(l, "CARRETA", "CPF"), (QStringList{"CARRETA = XYZ.9876", "MOTORISTA = JOSE DA SILVA"}));
    EXPECT_EQ(l.mid(l.indexOf(QStringLiteral("CPF = 52998224725")) + 1, 4),
              (QStringList{kRegra, "CheckList de Liberação de Unidades", kRegra, "Setpoint :___________________________"}));
    EXPECT_EQ(l.last(), QStringLiteral("Tecnico Responsavel :___________________________"));

    // A booking marked not to print its pre-registrations lists no reserved unit.
    executa(QStringLiteral("UPDATE BOOKING SET BKG_PRN_PRECAD = 'T' WHERE BKG_ID = 101"));
    // Prints the same pre-registration again, so the changed booking flag is the only difference
    // between the two jobs.
    ASSERT_TRUE(imp_reefer_tick(id));
    ASSERT_EQ(captura->trabalhos.size(), 2);
    EXPECT_FALSE(captura->linhas(1).contains(QStringLiteral("CONTAINERS = RESERVADOS")));
    EXPECT_FALSE(captura->linhas(1).contains(QStringLiteral("MSCU1234565 - 22G1")));
}

// In print mode "M" the reefer ticket goes to the printer port, byte for byte: control characters, the
// depot heading, dashes for rules, empty blank lines, the receipt statement and the feed.
TEST_P(TicketsPreCadastro, ReeferNaPortaComReservas)
{
    // The mode is read from the session when printing, so it has to be set before the call.
    sessao().ModoImpressao = QStringLiteral("M");
    const qint64 id = reeferComReservas();
    ASSERT_TRUE(imp_reefer_tick(id));
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    const QByteArray bytes = porta();
    const QByteArray tracos(48, '-');
    // Compared as raw bytes because the control characters are part of the contract. In these
    // literals a hex escape swallows any hex digits that follow it, so each one here must stay
    // followed by a blank or by the end of its literal.
    EXPECT_TRUE(bytes.startsWith("\x14" + tracos + "\r\n\x0e      QUORVEL SANTOS\r\n\x14          SOLICITACAO DE CARREGAMENTO\r\n"
                                 "\x14               DE EXPORTACAO      \r\n" + tracos + "\r\nDATA       = 03/02/2026 HORA = 14:05\r\n"))
        << bytes.left(300).toStdString();
    const QStringList l = linhasDaPorta();
    // The port form keeps its padding and empty lines. The marker is therefore "RESERVA " without
    // the equals sign, which here stands four blanks after the label.
    EXPECT_EQ(trecho(l, "RESERVA ", "NAVIO"),
              (QStringList{"RESERVA    = BKG001", "", QString(48, '-'), "               OBSERVACAO   ", "MANTER PORTAS FECHADAS", "",
                           QString(48, '-'), "AGENDAMENTO= AG-77"}));
    EXPECT_EQ(trecho(l, "CONTAINERS =", "CONFERENTE"),
              (QStringList{"CONTAINERS = RESERVADOS", "MSCU1234565 - 22G1", "MSCU7654321 - 45R1", "", ""}));
    const qsizetype conferente = l.indexOf(QStringLiteral("CONFERENTE = _______________________________"));
    ASSERT_GE(conferente, 0);
    EXPECT_EQ(l.mid(conferente, 12),
              (QStringList{"CONFERENTE = _______________________________", "", "", "OBS. Declaro que recebi a unidade com o lacre ",
                           "devidamente colocado ", "", "", "TRANSPORT. = TRANSPORTES MAR", "VEICULO    = ABC1234",
                           "CARRETA    = XYZ.9876", "MOTORISTA  = JOSE DA SILVA", "CPF        = 52998224725"}));
    // Twelve lines from CONFERENTE to CPF, then 11 more from the feed. With CONFERENTE at index
    // 40, the total must be 63.
    EXPECT_EQ(l.size(), conferente + 12 + 11);
    EXPECT_FALSE(bytes.contains("CheckList"));
}

// The refusal receipt of id 12, second copy: depot heading, receipt number, the export movement with
// exporter and ship, no port line for "TBN", the reason, the toll note, signatures and copy.
TEST_P(TicketsPreCadastro, RecusaDeExportacao)
{
    executa(QStringLiteral("UPDATE BOOKING SET PORT_ID_DESC_OUT = 32 WHERE BKG_ID = 101"));
    const qint64 id = pre({}, {{"PRECAD_RECUSA", "T"}, {"PRECAD_RECUSA_MOTIVO", "CAMINHAO SEM LONA"}});
    // Renumbers the row so that the receipt number is known beforehand: 12 is padded to seven
    // digits, "0000012". From here on the returned id no longer matches a row, and the calls below
    // use 12.
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_ID = 12 WHERE PRECAD_ID = ?"), {id});

    ASSERT_TRUE(Recusa_Pre_Exportacao(12, 2));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("Bobina"));
    const QStringList esperado{
        kRegra,
        "QUORVEL SANTOS",
        "RUA DO PORTO 100",
        "SANTOS - SP - 11010-000",
        "(13)3222-1111",
        kRegra,
        "COMPROVANTE DE RECUSA",
        "E.I.R. No(0000012)",
        "DATA = 03/02/2026 - HORA = 14:05",
        "EMISSOR = ANA SOUZA",
        kRegra,
        "MOVIMENTO = RECUSA LIBERACAO EXPORTACAO",
        "ARMADOR = MEDITERRANEAN SHIPPING",
        "BOOKING = BKG001",
        "EXPORTADOR = ALFA EXPORTADORA",
        "TIPO = 22G1",
        "= DRY 20",
        "NAVIO = MSC ANNA",
        "VIAGEM = 123N",
        "Motivo =",
        "CAMINHAO SEM LONA",
        "TRANSPORT. = TRANSPORTES MAR",
        "MOTORISTA = JOSE DA SILVA",
        "CPF = 52998224725",
        "PLACA = ABC1234",
        "PEDAGIO COB= 1 CREDITO",
        kRegra,
        "ASSINATURA/KOSTRAL TERMINAIS",
        kRegra,
        "ASSINATURA/MOTORISTA",
        "2o. VIA",
    };
    EXPECT_EQ(captura->linhas(0), esperado);
    // Rebuilt without printing, because the PDF reading loses the leading blanks that centre the
    // copy line: (40 - 7) / 2 gives 16 for "2o. VIA".
    const auto d = papeis::recusa(db(), 12, 2, QStringLiteral("Ana"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->linhas().contains(QString(16, QLatin1Char(' ')) + "2o. VIA")) << "centred on 40 columns";
}

// A road transfer prints its terminal and no booking, ship or port; a partner carrier no toll note; a
// pre-registration without booking has no receipt: nothing printed, told.
TEST_P(TicketsPreCadastro, RecusaDeTransferenciaESemLinha)
{
    // Marks carrier 9 as a partner, which is what removes the toll line expected in the export
    // receipt.
    executa(QStringLiteral("UPDATE TRANSPORT SET TRANSP_PARC = 'S' WHERE TRANSP_ID = 9"));
    // The refusal flag is not set here and the receipt is still expected, so printing does not
    // depend on it.
    const qint64 id = pre({.tipo = QStringLiteral("TRA")}, {{"TERM_ID", kTerminal}, {"PRECAD_RECUSA_MOTIVO", "OK"}});
    ASSERT_TRUE(Recusa_Pre_Exportacao(id, 1));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    const QStringList l = captura->linhas(0);
    EXPECT_EQ(trecho(l, "MOVIMENTO", "TRANSPORT."),
              (QStringList{"MOVIMENTO = RECUSA LIBERACAO TRANSFERENCIA", "ARMADOR = MEDITERRANEAN SHIPPING", "TIPO = 22G1", "= DRY 20",
                           "TERMINAL = BRASIL TERMINAL PORTUARIO"}));
    EXPECT_FALSE(l.contains(QStringLiteral("PEDAGIO COB= 1 CREDITO")));
    EXPECT_EQ(l.last(), QStringLiteral("1o. VIA"));

    const qint64 venda = pre({.tipo = QStringLiteral("VEN"), .bkgId = QVariant()});
    // Selects a different printer first, to show that a call that prints nothing leaves the
    // current choice as it was.
    impressao::defineImpressoraAtual(QStringLiteral("Laser"));
    EXPECT_FALSE(Recusa_Pre_Exportacao(venda, 1));
    // Still the single job of the transfer receipt, so the failed call sent nothing.
    EXPECT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("Laser"));
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// Parameterized tests do not run until their suite is instantiated, so this line must name the
// same fixture as the TEST_P blocks above.
QV_NOS_DOIS_BANCOS(TicketsPreCadastro);

}  // namespace
