// The gate-out interchange receipts: the first layout with its activity blocks (export with reefer,
// seals and genset), the second layout of the road-transfer and off-hire releases with the printer
// picked in the dialog each time, both printed to PDF, read back and their QR codes decoded.

#include "TesteRecibos.h"

#include "gate/recibos/Composicao.h"
#include "gate/recibos/Recibos.h"
#include "support/Relatorios.h"

using namespace qv;
using namespace qv::test;

namespace {

// Both layouts use this 48-character rule around the depot's header and above each signature, so
// the expected lists share one constant.
const QString kRegra(48, QLatin1Char('_'));

// Fixture that adds to the base fixture's rows a booking (52), an appointment (53) and an on-hire
// contract (54), which the tests name by these ids. saida() stores a visit. documento() and
// modelo2() compose its receipt as text lines without printing, so a test can check the text first
// and then what reached the printer.
class ReciboSaida : public TesteRecibos {
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp returns from that function only. Without the IsSkipped()
        // check the inserts below would still run in a test that has already been given up.
        TesteRecibos::SetUp();
        if (IsSkipped())
            return;
        // The number is stored with blanks around it and the receipts must show plain BKG777. The
        // booking's line is kLinhaBooking while the visits' ARM_ID is kLinha, which is why the
        // export receipt has the extra ARMADOR/BKG lines.
        executa("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID) VALUES (52, ' BKG777 ', ?)", {kLinhaBooking});
        executa("INSERT INTO AGENDAMENTO_EXP (AG_ID, AG_NUMERO) VALUES (53, 'AG-1')");
        executa("INSERT INTO ONHIRE (ONHIRE_ID, ONHIRE_DOC) VALUES (54, 'CT-9')");
    }

    // A release of MSCU1234565 from depot 1 (visit closed), with these columns on top.
    int saida(int id, QVariantMap extra)
    {
        // ARM_ID and ARM_ID_OUT differ on purpose, so a receipt shows which column it read:
        // MEDITERRANEAN SHIPPING COMPANY comes from the first and HAPAG LLOYD from the second.
        QVariantMap v{{"CRUN_NUMERO", "MSCU1234565"}, {"CNTR_ID", 1}, {"DEPOT_ID", kDeposito}, {"ARM_ID", kLinha},
                      {"ARM_ID_OUT", kLinhaBooking}, {"CRUN_COMPLETED", "T"}, {"CRUN_INTER_OUT", 45}, {"DATA_OUT", agora},
                      {"TRANSP_ID_OUT", kTranspCnpj}, {"MOTO_ID_OUT", kMotorista}, {"MOTOR_OUT", "JOSE DA SILVA"},
                      {"PLACA_OUT", "ABC1D23"}};
        // QMap::insert replaces the value of a key already present, so a caller's column wins over
        // the default above: visit 401 changes DEPOT_ID this way and visit 331 changes
        // CRUN_INTER_OUT.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        return visita(id, v);
    }

    // First layout as lines. The user's name is passed in because this layout has an EMISSOR line;
    // the second layout has none and takes no user.
    QStringList documento(int crunId)
    {
        // An empty result becomes a marker line, so a visit that is not found fails the comparison
        // with a readable difference instead of dereferencing an empty result.
        const auto d = recibos::reciboSaida(db(), crunId, sessao().UsuarioNome);
        return d ? d->linhas() : QStringList{QStringLiteral("<não encontrada>")};
    }
    QStringList modelo2(int crunId)
    {
        const auto d = recibos::reciboSaidaModelo2(db(), crunId);
        return d ? d->linhas() : QStringList{QStringLiteral("<não encontrada>")};
    }
};

// A reefer export with seals, booking of another line, appointment, genset and the configuration's
// text: the whole receipt, printed on the configured printer and read back, with its QR code.
TEST_P(ReciboSaida, ExportacaoReeferComLacresEGerador)
{
    // The text is stored with a CR LF inside, and the receipt must turn it into two separate lines
    // near its end, with no stray character left on either.
    executa("UPDATE CONFIGURACAO SET CONF_TXT_INTERCAMBIO = ?", {QStringLiteral("LINHA UM\r\nLINHA DOIS")});
    // The genset has a visit of its own, which visit 300 names in CRUN_ID_GENSET. The oil level
    // and tank seals come from here: " T1 " is trimmed, the blank CRUN_TQ01LAC02 and the seals not
    // set give no line, so only T01 LACRE 1 and T02 LACRE 2 remain.
    visita(301, {{"CRUN_NUMERO", "GEN123456"}, {"CNTR_ID", 3}, {"CRUN_COMPLETED", "T"}, {"CRUN_OLEO", 75},
                 {"CRUN_TQ01LAC01", " T1 "}, {"CRUN_TQ01LAC02", "  "}, {"CRUN_TQ02LAC02", "T4"}});
    // Stored with visita() directly, so none of saida()'s defaults apply. The interchange number
    // has nine digits and the receipt shows the last seven: 123456789 becomes 3456789.
    visita(300, {{"CRUN_NUMERO", "MSCU7654321"}, {"CNTR_ID", 2}, {"DEPOT_ID", kDeposito}, {"ARM_ID", kLinha},
                 {"ACTVY_ID_OUT", 11}, {"CRUN_INTER_OUT", 123456789}, {"DATA_OUT", agora}, {"CLIENTE_ID_OUT", 34},
                 {"NAV_ID_OUT", 30}, {"VIAGEM_OUT", " 045S "}, {"PORT_ID_DESC_OUT", 31}, {"BKG_ID", 52},
                 {"SOLIC_SERV_OUT", "OS55"}, {"AG_ID_OUT", 53}, {"LACRE_EXPORT", "EXP1"}, {"LACRE_PORTA", " P "},
                 {"LACRE_LONA", "  "}, {"TEMPERATURA", "-18"}, {"LACRE_VENT", "V9"}, {"UMIDIDADE", "85"},
                 {"VENTILACAO", "30"}, {"CRUN_ID_GENSET", 301}, {"CRUN_STATUS", "OK"}, {"TRANSP_ID_OUT", kTranspSemCnpj},
                 {"MOTO_ID_OUT", kMotorista}, {"MOTOR_OUT", "FRANCISCO DE ASSIS PEREIRA DOS SANTOS JR"},
                 {"PLACA_OUT", "XYZ9A87"}, {"OBS_OUT", "CARGA FRIGORIFICADA"}});
    // Long values are cut at 30 characters wherever that falls, even inside a word, and go on
    // under the value column: "...40 PES MAQUIN" / "A CARRIER". The driver's name has 40
    // characters, of which the two lines hold 39 (30 and 9). LACRE MAQ. keeps its label although
    // the visit has no such seal.
    QStringList esperado{
        kRegra,
        "         QUORVEL SANTOS",
        "                RUA DO PORTO 100",
        "            SANTOS - SP - 11010-000",
        "                  (13)3222-1111",
        kRegra,
        "       RECIBO DE INTERCAMBIO DE CONTAINER",
        "E.I.R. No(3456789)",
        "DATA = " + agora.toString("dd/MM/yyyy") + " - HORA = " + agora.toString("HH:mm"),
        "EMISSOR    = ANA SOUZA",
        kRegra,
        "MOVIMENTO  = LIBERACAO EXPORTACAO",
        "CONTAINER  = MSCU 765432-1",
        "TIPO       = 45R1",
        "             REEFER HIGH CUBE 40 PES MAQUIN",
        "             A CARRIER",
        "TARA       = 4800,5",
        "STATUS     = Disponivel",
        "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
        "EXPORTADOR = EXPORTADORA DE CAFE DO BRASIL ",
        "             S A",
        "NAVIO      = MSC ANNA",
        "VIAGEM     = 045S",
        "PORTO DESC.= SANTOS",
        "BOOKING    = BKG777",
        "ARMADOR/BKG= HLC",
        "             HAPAG LLOYD",
        "OS TRANSP. = OS55",
        "AGENDAMENTO= AG-1",
        "LACRE EXP. = EXP1",
        "LACRE MAQ. = ",
        "TEMP.      = -18",
        "LACRE VENT.= V9",
        "HUMIDADE   = 85     VENTILACAO = 30",
        "GENSET No. = GEN123456",
        "NIVEL OLEO = 75",
        "T01 LACRE 1= T1",
        "T02 LACRE 2= T4",
        "TRANSPORT. = SEM CNPJ",
        "MOTORISTA  = FRANCISCO DE ASSIS PEREIRA DOS",
        "           =  SANTOS J",
        "CPF        = 12345678909",
        "PLACA      = XYZ9A87",
        "",
        "",
        "OBSERVACAO = ",
        "CARGA FRIGORIFICADA",
        "",
        "",
        "Este  container  foi vistoriado  pelo  ",
        "motorista e/ou  representante da  ",
        "Transportadora nao sendo constatada  ",
        "nenhuma  irregularidade com o  mesmo.",
        "A QUORVEL SANTOS",
        "nao se responsabiliza por  nenhum ",
        "tipo  de problema  com a referida ",
        "unidade apos sua saida do ",
        "terminal",
        "", "", "",
        "LINHA UM",
        "LINHA DOIS",
        "", "",
        "",
        kRegra,
        "              ASS./QUORVEL SANTOS",
        "", "", "",
        kRegra,
        "              ASSINATURA/MOTORISTA",
        "", "", "",
    };
    // With the three at the end of the list, the document closes with 24 empty lines. They are
    // part of the comparison, so a change in the paper feed fails the test too.
    for (int i = 0; i < 21; ++i)
        esperado.append(QString());
    EXPECT_EQ(documento(300), esperado);

    EXPECT_EQ(ImprimeIntercambio(300, Intercambio::Saida), 1);   // CONF_COPIA_INTER_OUT 1
    // ASSERT and not EXPECT, because the lines below index the first job and must not run when
    // there is none.
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("BOBINA"));
    // Text read back from the PDF does not keep the column padding, so the expected lines go
    // through simplificadas() before they are compared.
    EXPECT_EQ(captura->linhas(0), simplificadas(esperado));
    // A carrier without a company number: "12345678000190/MSCU 765432-1/12345678000190".
    EXPECT_EQ(captura->qr(0), QStringList{kEnderecoOut.trimmed() +
                                          "56575859606162635555555664555484907492396261605958575256545657585960616263555555566455"});
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('|').toStdString();
}

// The internal export looks no carrier up: no carrier lines, no driver's signature, and a QR key that
// begins and ends with the depot's number.
TEST_P(ReciboSaida, ExportacaoInternaSemTransportadora)
{
    // saida() gives this visit a carrier and a driver as well, so their absence below comes from
    // activity 17 and not from missing data. Port 32 yields no PORTO DESC. line, where port 31 did
    // in the external export.
    saida(310, {{"ACTVY_ID_OUT", 17}, {"PORT_ID_DESC_OUT", 32}});
    const QStringList linhas = documento(310);
    // The block runs up to OBSERVACAO because this receipt has no TRANSPORT. line to stop at; a
    // carrier line printed by mistake would fall inside it and fail the comparison.
    EXPECT_EQ(trecho(linhas, "ARMADOR    =", "OBSERVACAO"),
              (QStringList{"ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "EXPORTADOR = ", "NAVIO      = ", "VIAGEM     = ",
                           "BOOKING    = "}));
    EXPECT_FALSE(linhas.contains("              ASSINATURA/MOTORISTA"));
    // The last line of the inspection statement: only the driver's signature is dropped, not the
    // statement.
    EXPECT_TRUE(linhas.contains("terminal"));
    ASSERT_TRUE(ImprimeEIRSaida(310));
    EXPECT_EQ(captura->qr(0), QStringList{kEnderecoOut.trimmed() +
                                          "56575859606162635555555664555484907492395657585960615260545657585960616263555555566455"});
}

// The lines of every other kind of release, its declaration and its signatures.
TEST_P(ReciboSaida, LinhasDeCadaAtividade)
{
    // Each row lays its columns over saida()'s defaults. The sparse rows show which labels stay
    // with an empty value and which lines vanish: an off-hire without data keeps LEASING and
    // TERMINAL but loses N.AUTOR., and an empty shipment without a booking loses BOOKING but keeps
    // NAVIO and VIAGEM.
    const struct {
        int atividade;
        QVariantMap extra;
        QStringList linhas;   // from MOVIMENTO to the carrier, without the unit's lines
        // Whether the inspection statement is printed; false for the two rows of activity 12 only.
        bool declaracao;
    } casos[] = {
        {12, {{"TERM_ID_OUT", 33}, {"NAV_ID_OUT", 30}, {"VIAGEM_OUT", "V1"}, {"PORT_ID_DESC_OUT", 32}, {"BKG_ID", 52}, {"LACRE_PORTA", "PX"}},
         {"MOVIMENTO  = EMBARQUE VAZIOS", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "TERMINAL   = BRASIL TERMINAL PORTUARIO",
          "NAVIO      = MSC ANNA", "VIAGEM     = V1", "BOOKING    = BKG777", "LACRE      = PX"},
         false},
        {12, {{"PORT_ID_DESC_OUT", 31}},
         {"MOVIMENTO  = EMBARQUE VAZIOS", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "TERMINAL   = ", "NAVIO      = ",
          "VIAGEM     = ", "PORTO      = SANTOS"},
         false},
        {13, {{"LEAS_ID_OUT", kLessor}, {"TERM_ID_OUT", 33}, {"BKG_ID", 52}, {"LACRE_PORTA", "P"}},
         {"MOVIMENTO  = LIBERACAO OFF-HIRE", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED", "TERMINAL   = BRASIL TERMINAL PORTUARIO",
          "N.AUTOR.   = BKG777"},
         true},
        {13, {}, {"MOVIMENTO  = LIBERACAO OFF-HIRE", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "LEASING    ", "TERMINAL   = "}, true},
        {14, {{"TERM_ID_OUT", 33}, {"LACRE_PORTA", " L5 "}},
         {"MOVIMENTO  = TRANSFERENCIA RODOVIARIA", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "",
          "TERMINAL   = BRASIL TERMINAL PORTUARIO", "LACRE      = L5"},
         true},
        {15, {{"LEAS_ID_OUT", kLessor}, {"ONHIRE_ID", 54}},
         {"MOVIMENTO  = LIBERACAO ON HIRE", "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED",
          "CONTRATO N.= CT-9", "ARMADOR    = HAPAG LLOYD"},
         true},
        {16, {{"CLIENTE_ID_OUT", 34}, {"LACRE_PORTA", "AB"}},
         {"MOVIMENTO  = LIBERACAO VENDA", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "COMPRADOR  = EXPORTADORA DE CAFE DO BRASIL ", "             S A", "LACRE      = AB"},
         true},
        {18, {{"LEAS_ID_OUT", kLessor}, {"BKG_ID", 52}, {"SOLIC_SERV_OUT", " S1 "}, {"LACRE_PORTA", "PP"}, {"LACRE_MAQUINA", "MM"}},
         {"MOVIMENTO  = LIBERACAO SUB-LEASING", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "LOCATARIO  = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED", "RESERVA    = BKG777", "S.SERVICO  = S1",
          "LACRE      = PP", "LACRE MAQ. = MM"},
         true},
        {19, {}, {"MOVIMENTO  = ", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY"}, true},
    };
    int id = 320;
    for (const auto& c : casos) {
        QVariantMap extra = c.extra;
        extra.insert("ACTVY_ID_OUT", c.atividade);
        extra.insert("CRUN_INTER_OUT", id + 1);   // each release with its own interchange number
        // The id goes up here, after the number above was taken from id + 1, so visit and
        // interchange number agree: 321 and 321 for the first row, 329 and 329 for the ninth.
        // Moving the increment up would break that pairing.
        saida(++id, extra);
        const QStringList linhas = documento(id);
        QStringList bloco = trecho(linhas, "MOVIMENTO", "TRANSPORT.");
        // Lines of the unit are the same for every activity and are dropped by prefix. The DRY VAN
        // prefix includes its 13 leading blanks, so it takes the type's description but leaves
        // wrapped names such as "             S A" in the block.
        for (const char* unidade : {"CONTAINER  = ", "TIPO       = ", "             DRY VAN", "TARA       = ", "MGW        = "})
            bloco.removeIf([&](const QString& l) { return l.startsWith(QLatin1String(unidade)); });
        EXPECT_EQ(bloco, c.linhas) << "atividade " << c.atividade;
        EXPECT_EQ(linhas.contains("Este  container  foi vistoriado  pelo  "), c.declaracao) << "atividade " << c.atividade;
        // Expected for every row, also for activity 12, which has no statement: the signature does
        // not depend on the declaration.
        EXPECT_TRUE(linhas.contains("              ASSINATURA/MOTORISTA")) << "atividade " << c.atividade;
    }
}

// Print mode M prints the sale and rental receipts once and nothing for the other releases; L prints the
// report engine's receipt of the release.
TEST_P(ReciboSaida, ModosDeImpressao)
{
    // One sale visit serves the whole test. What changes is the kind passed to ImprimeIntercambio
    // and the session's mode, so the different results cannot come from the visit's activity.
    saida(330, {{"ACTVY_ID_OUT", 16}, {"CLIENTE_ID_OUT", 34}});
    sessao().ModoImpressao = "M";
    EXPECT_EQ(ImprimeIntercambio(330, Intercambio::Saida), 0);
    EXPECT_EQ(ImprimeIntercambio(330, Intercambio::SaidaVendaLocacao), 1);
    // Jobs add up over the test: one in total means that the Saida call before printed nothing.
    EXPECT_EQ(captura->trabalhos.size(), 1);
    // A mode that is none of "M", "U" and "L" prints nothing.
    for (const char* modo : {"", "X"}) {
        sessao().ModoImpressao = QString::fromLatin1(modo);
        EXPECT_EQ(ImprimeIntercambio(330, Intercambio::SaidaVendaLocacao), 0) << modo;
    }
    // Still the one job from mode M, so neither of the unknown modes reached the printer.
    EXPECT_EQ(captura->trabalhos.size(), 1);
    sessao().ModoImpressao = "L";
    EXPECT_EQ(ImprimeIntercambio(330, Intercambio::SaidaVendaLocacao), 1);
    ASSERT_EQ(relatorios.size(), 1);
    // The report's lines are joined into one text because only the presence of the title, the unit
    // and the movement matters here, not their place on the page.
    const QString texto = linhasDoPdf(relatorios[0]).join('\n');
    EXPECT_TRUE(texto.contains("RECIBO DE INTERCAMBIO DE CONTAINER - SAIDA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MSCU1234565")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("LIBERACAO VENDA")) << texto.toStdString();
    // The report goes to relatorios and not to the captured text jobs, so this count stays as it
    // was.
    EXPECT_EQ(captura->trabalhos.size(), 1);
}

// The rental release compares its print mode exactly: "M" prints one text receipt, a mode it does not
// know (a lower-case or padded "M" among them) nothing. The sale in mode "U" opens the printer dialog
// first, also when no copy is configured, and then prints the configured copies.
TEST_P(ReciboSaida, TheRentalModeIsComparedExactlyAndTheSaleAsksThePrinterFirst)
{
    saida(331, {{"ACTVY_ID_OUT", 19}, {"CRUN_INTER_OUT", 46}});
    const struct {
        const char* modo;
        int impressos;
    } modos[] = {{"M", 1}, {"m", 0}, {" M", 0}, {"X", 0}};
    for (const auto& m : modos) {
        SCOPED_TRACE(m.modo);
        // Cleared for each mode, so that the job count below belongs to this mode alone and can be
        // compared with the returned number.
        captura->trabalhos.clear();
        sessao().ModoImpressao = QString::fromLatin1(m.modo);
        EXPECT_EQ(ImprimeIntercambio(331, Intercambio::SaidaLocacao), m.impressos);
        EXPECT_EQ(captura->trabalhos.size(), m.impressos);
    }
    EXPECT_TRUE(relatorios.isEmpty());

    saida(332, {{"ACTVY_ID_OUT", 16}, {"CLIENTE_ID_OUT", 34}, {"CRUN_INTER_OUT", 47}});
    sessao().ModoImpressao = QStringLiteral("U");
    captura->trabalhos.clear();
    captura->dialogos.clear();
    captura->respostaDialogo = QStringLiteral("Etiquetas");
    // Zero copies separates the two steps: the dialog must be counted once while nothing is
    // printed, which holds only if the dialog opens before the number of copies ends the work.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 0"));
    EXPECT_EQ(ImprimeIntercambio(332, Intercambio::SaidaVendaLocacao), 0);
    EXPECT_EQ(captura->dialogos.size(), 1);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 2"));
    EXPECT_EQ(ImprimeIntercambio(332, Intercambio::SaidaVendaLocacao), 2);
    // dialogos was not cleared after the first print, so two means one dialog per call: the second
    // call asked once for both of its copies.
    EXPECT_EQ(captura->dialogos.size(), 2);
    ASSERT_EQ(captura->trabalhos.size(), 2);   // a job a copy
    EXPECT_EQ(captura->trabalhos[1].impressora, QStringLiteral("Etiquetas"));
}

// The second layout of a road transfer: the whole document, printed in any print mode on the printer
// picked in the dialog (shown on every print, for that print only), with its QR code and the caption.
TEST_P(ReciboSaida, SegundoModeloDaTransferenciaRodoviaria)
{
    // The order number and the remark carry outer blanks that must go. Trimmed, the remark has 86
    // characters and is cut into lines of 40, 40 and 6, through the words CONFORME and SUPERVISOR.
    saida(400, {{"ACTVY_ID_OUT", 14}, {"PORT_ID_DESC_OUT", 31}, {"TERM_ID_OUT", 33}, {"LACRE_PORTA", "L5"},
                {"SOLIC_SERV_OUT", " OS-1 "},
                {"OBS_OUT", " TRANSBORDO AUTORIZADO PELO ARMADOR CONFORME EMAIL DE ONTEM A TARDE COM O SUPERVISOR XY "}});
    // Unlike the first layout, a short interchange number is filled with zeros to seven digits (45
    // becomes 0000045), the type's description stands on the TIPO line itself, and CLIENTE shows
    // the line in ARM_ID_OUT.
    QStringList esperado{
        kRegra,
        "        QUORVEL SANTOS",
        "                RUA DO PORTO 100",
        "            SANTOS - SP - 11010-000",
        "                  (13)3222-1111",
        kRegra,
        "       RECIBO DE INTERCAMBIO DE CONTAINER ",
        "    E.I.R. No(0000045)",
        "    Data = " + agora.toString("dd/MM/yyyy") + " - Hora = " + agora.toString("HH:mm"),
        kRegra,
        "DEPOSITO   = DEPOT SANTOS",
        "MOVIMENTO  = LIB.TRANSF.RODOVIARIA",
        "CONTAINER  = MSCU 123456-5",
        "TIPO       = DRY VAN 20 PES",
        "TARA       = 2200",
        "CLIENTE    = HAPAG LLOYD",
        "PORTO      = SANTOS",
        "TERMINAL   = BRASIL TERMINAL PORTUARIO",
        "LACRE      = L5",
        "",
        "N.OS       = OS-1",
        "",
        "TRANSPORT. = TRANSPORTES RAPIDO LTDA",
        "MOTORISTA  = JOSE DA SILVA",
        "CPF        = 12345678909",
        "PLACA      = ABC1D23",
        "",
        "",
        "OBSERVACAO = ",
        "TRANSBORDO AUTORIZADO PELO ARMADOR CONFO",
        "RME EMAIL DE ONTEM A TARDE COM O SUPERVI",
        "SOR XY",
        "",
        "",
        "", "", "", "",
        kRegra,
        "              ASSINATURA/MARVESSA",
        "", "", "", "", "",
        kRegra,
        "              ASSINATURA/MOTORISTA",
        "", "", "", "",
    };
    // With the four at the end of the list, 16 empty lines separate the driver's signature from
    // the caption about the QR code; ten more follow it.
    for (int i = 0; i < 12; ++i)
        esperado.append(QString());
    esperado << "           Saiba mais sobre QRCODE em"
             << "           https://eir.quorvel.com.br";
    for (int i = 0; i < 10; ++i)
        esperado.append(QString());
    EXPECT_EQ(modelo2(400), esperado);

    // In this mode the first layout's Saida prints nothing, so the job below shows that the second
    // layout does not look at the mode.
    sessao().ModoImpressao = "M";
    captura->respostaDialogo = QStringLiteral("Etiquetas");
    EXPECT_EQ(ImprimeIntercambio(400, Intercambio::SaidaModelo2), 1);
    captura->respostaDialogo.reset();   // Cancelar: the program's current printer
    EXPECT_TRUE(ImprimeEIRSaidaModelo2(400));
    // The recorded entry is Laser both times although the first print went to Etiquetas: the
    // earlier choice must not become the starting printer of the next dialog.
    EXPECT_EQ(captura->dialogos, (QStringList{"Laser", "Laser"}));
    ASSERT_EQ(captura->trabalhos.size(), 2);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("Etiquetas"));
    EXPECT_EQ(captura->trabalhos[1].impressora, QStringLiteral("Laser"));
    // The program's current printer is unchanged after a print on another one, so later receipts
    // do not follow the choice made here.
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("Laser"));
    EXPECT_EQ(captura->linhas(0), simplificadas(esperado));
    // "12345678000190/MSCU 123456-5/12345678000190"
    EXPECT_EQ(captura->qr(0), QStringList{kEnderecoOut.trimmed() +
                                          "56575859606162635555555664555484907492395657585960615260545657585960616263555555566455"});
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// The second layout of an off-hire release at a depot without nickname or QR address; a visit that is
// not found prints nothing and shows no dialog.
TEST_P(ReciboSaida, SegundoModeloDoOffHireSemQrCode)
{
    saida(401, {{"ACTVY_ID_OUT", 13}, {"DEPOT_ID", kDepositoSemQr}, {"LEAS_ID_OUT", kLessor}, {"TERM_ID_OUT", 33},
                {"LACRE_PORTA", "L"}});
    const QStringList linhas = modelo2(401);
    // Index 0 is the rule; the next four are the depot's name and three address lines. The address
    // lines stay in place when empty, so the rest of the document does not move up.
    EXPECT_EQ(linhas.mid(1, 4), (QStringList{"                    CORVELIO", "", "", ""}));
    // The off-hire labels the line in ARM_ID_OUT as ARMADOR, where the road transfer says CLIENTE,
    // and adds the lessor, whose long name wraps.
    EXPECT_EQ(trecho(linhas, "MOVIMENTO", "TRANSPORT."),
              (QStringList{"MOVIMENTO  = LIB.OFF HIRE", "CONTAINER  = MSCU 123456-5", "TIPO       = DRY VAN 20 PES",
                           "TARA       = 2200", "ARMADOR    = HAPAG LLOYD", "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT",
                           "              LIMITED", "TERMINAL   = BRASIL TERMINAL PORTUARIO"}));
    // The caption goes together with the QR code: without an address for the code, the receipt
    // must not point to it.
    EXPECT_FALSE(linhas.contains("           Saiba mais sobre QRCODE em"));
    EXPECT_FALSE(linhas.contains("ESTE CONTAINER FOI VISTORIADO PELO"));

    captura->respostaDialogo = QStringLiteral("BOBINA");
    EXPECT_EQ(ImprimeIntercambio(401, Intercambio::SaidaModelo2), 1);
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("BOBINA"));
    // Single blanks around the equals sign, since this line was read back from the PDF and not
    // taken from the composed document.
    EXPECT_TRUE(captura->linhas(0).contains("LEASING = TEXTAINER EQUIPMENT MANAGEMENT"));
    EXPECT_TRUE(captura->qr(0).isEmpty());

    EXPECT_FALSE(ImprimeEIRSaidaModelo2(999));
    // Still the one dialog of visit 401: the visit is looked up before the printer is asked for,
    // so an unknown id returns false without disturbing the user.
    EXPECT_EQ(captura->dialogos.size(), 1);
    EXPECT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// TEST_P bodies run only for the parameters an instantiation supplies, so without this line none
// of the tests above would run.
QV_NOS_DOIS_BANCOS(ReciboSaida);

}  // namespace
