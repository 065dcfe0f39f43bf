// The gate-in interchange receipt: its layout, printed through the printing layer to PDF and read back,
// its QR code decoded from the page, the print modes and copies, the printer it goes to, and what a
// failed print leaves of the save.

#include "TesteRecibos.h"

#include "common/Gravacao.h"
#include "common/dados/Configuracao.h"
#include "gate/recibos/Composicao.h"
#include "gate/recibos/Recibos.h"
#include "support/Relatorios.h"

#include <QWidget>

using namespace qv;
using namespace qv::test;

namespace {

class ReciboEntrada : public TesteRecibos {
protected:
    // A discharge of MSCU1234565 at depot 1, by a carrier with its own company number.
    int descarga(int id = 100, QVariantMap extra = {})
    {
        QVariantMap v{{"CRUN_NUMERO", "MSCU1234565"}, {"CNTR_ID", 1}, {"DEPOT_ID", kDeposito}, {"ARM_ID", kLinha},
                      {"ACTVY_ID_IN", 1}, {"CRUN_INTER_IN", 42}, {"DATA_IN", agora}, {"VIAGEM_IN", " 123N "},
                      {"NAV_ID_IN", 30}, {"PORT_ID_IN", 31}, {"TERM_ID_IN", 33}, {"TRANSP_ID_IN", kTranspCnpj},
                      {"MOTO_ID_IN", kMotorista}, {"MOTOR_IN", "JOSE DA SILVA"}, {"PLACA_IN", "ABC1D23"}, {"OBS_IN", "OK"}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        return visita(id, v);
    }

    QStringList documento(int crunId)
    {
        const auto d = recibos::reciboEntrada(db(), crunId, sessao().UsuarioNome);
        return d ? d->linhas() : QStringList{QStringLiteral("<não encontrada>")};
    }
};

// The whole discharge receipt, its two configured copies on the configured roll printer, every line read
// back from the printed PDF and the QR code decoded from the page.
TEST_P(ReciboEntrada, DescargaEmDuasViasNaImpressoraDaConfiguracao)
{
    descarga();
    const QString regra(48, QLatin1Char('_'));
    QStringList esperado{
        regra,
        "        QUORVEL SANTOS",
        "                RUA DO PORTO 100",
        "            SANTOS - SP - 11010-000",
        "                  (13)3222-1111",
        regra,
        "       RECIBO DE INTERCAMBIO DE CONTAINER",
        "E.I.R. No(0000042) ",
        "DATA = " + agora.toString("dd/MM/yyyy") + " - HORA = " + agora.toString("HH:mm"),
        "EMISSOR    = ANA SOUZA",
        regra,
        "MOVIMENTO  = DESCARGA DE VAZIOS",
        "CONTAINER  = MSCU 123456-5",
        "TIPO       = 22G1",
        "           = DRY VAN 20 PES",
        "TARA       = 2200",
        "MGW        = 30480",
        "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
        "NAVIO      = MSC ANNA",
        "VIAGEM     = 123N",
        "PORTO      = SANTOS",
        "TERMINAL   = BRASIL TERMINAL PORTUARIO",
        "",
        "TRANSPORT. = TRANSPORTES RAPIDO LTDA",
        "MOTORISTA  = JOSE DA SILVA",
        "CPF        = 12345678909",
        "PLACA      = ABC1D23",
        "",
        "OBSERVACAO = ",
        "", "", "",
        regra,
        "              ASS./QUORVEL SANTOS",
        "", "", "",
        regra,
        "              ASSINATURA/MOTORISTA",
        "", "", "", "",
    };
    for (int i = 0; i < 21; ++i)
        esperado.append(QString());
    EXPECT_EQ(documento(100), esperado);

    EXPECT_EQ(ImprimeIntercambio(100, Intercambio::Entrada), 2);
    ASSERT_EQ(captura->trabalhos.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(captura->trabalhos[i].impressora, QStringLiteral("BOBINA"));   // CONF_PRINT " bobina "
        EXPECT_EQ(captura->linhas(i), simplificadas(esperado));
        // Address, then "98765432000110/MSCU 123456-5/12345678000190" with each character's code plus 7.
        EXPECT_EQ(captura->qr(i), QStringList{kEnderecoIn + "64636261605958575555555656555484907492395657585960615260545657585960616263555555566455"});
    }
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('|').toStdString();
    // The configured printer is the program's from now on; the system's default is untouched.
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("BOBINA"));
    EXPECT_EQ(impressao::impressoraPadrao(), QStringLiteral("Laser"));
}

// An export return prints the washing and structure-damage lines of the estimate's last revision; the
// carrier without a company number of its own is found through its web registration.
TEST_P(ReciboEntrada, DevolucaoDeExportacaoComLavacaoEAvariasDaEstimativa)
{
    descarga(101, {{"ACTVY_ID_IN", 2}, {"CLIENTE_ID_IN", 34}, {"TRANSP_ID_IN", kTranspWeb}, {"OBS_IN", QString(100, 'X')}});
    executa("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV) VALUES (1, 101, 0, 0)");
    executa("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV) VALUES (2, 101, 1, 1)");
    const struct {
        int id;
        const char* codigo;
        const char* tipo;
        const char* descricao;
    } servicos[] = {{61, "MCOWW", "L", "LAVACAO QUIMICA COMPLETA INTERIOR E EXTERIOR"},
                    {62, "MCOWS", "L", "LAVACAO SIMPLES"},
                    {63, "DENT", "E", "AMASSADO NO PAINEL LATERAL ESQUERDO"},
                    {64, "MCOXX", "E", "SERVICO QUE NAO SAI NO RECIBO"},
                    {65, "PATCH", "E", "REMENDO"},
                    {66, "WELD", "E", "SOLDA NA TRAVESSA INFERIOR DIANTEIRA"}};
    for (const auto& s : servicos) {
        executa("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_TIPO) VALUES (?, ?, ?)", {s.id, s.codigo, s.tipo});
        executa("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (?, ?, ?, ?)",
                {s.id, kLinha, s.id, s.descricao});
    }
    // item, estimate, service, paying party (1 O, 2 U, 4 T), length, width
    const QVariantList itens[] = {{1, 2, 61, 1, 2, 3},         {2, 2, 62, 1, QVariant(), QVariant()},
                                  {3, 2, 63, 1, 2, 3},         {4, 2, 64, 1, 1, 1},
                                  {5, 2, 65, 2, QVariant(), QVariant()}, {6, 2, 66, 4, 0, QVariant()},
                                  {1, 1, 63, 1, 9, 9}};
    for (const QVariantList& i : itens)
        executa("INSERT INTO ITENS_ESTIMATIVA (ITES_ITEM, ESMT_ID, CRUN_ID, REPARM_ID, RESPO_ID, ITES_COMPRIMENTO, ITES_LARGURA) "
                "VALUES (?, ?, 101, ?, ?, ?, ?)",
                i);

    const QString regra(48, QLatin1Char('_'));
    const QStringList linhas = documento(101);
    EXPECT_EQ(trecho(linhas, "MOVIMENTO", "TRANSPORT."),
              (QStringList{"MOVIMENTO  = CANCELAMENTO DE EXPORTACAO", "CONTAINER  = MSCU 123456-5", "TIPO       = 22G1",
                           "           = DRY VAN 20 PES", "TARA       = 2200", "MGW        = 30480",
                           "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "EXPORTADOR = EXPORTADORA DE CAFE DO BRASIL ",
                           "             S A", "NAVIO      = MSC ANNA", "VIAGEM     = 123N",
                           regra, "                    LAVACAO", regra,
                           "MCOWW - LAVACAO QUIMICA COMPLETA INTER", "IOR E EXTE", "RESP.: O TAMANHO : 2 X 3",
                           "MCOWS - LAVACAO SIMPLES", "",
                           regra, "              AVARIAS DE ESTRUTURA", regra,
                           "DENT - AMASSADO NO PAINEL LATERAL ESQ", "UERDO", "RESP.: O - TAMANHO : 2 X 3",
                           "PATCH - REMENDO", "RESP.: U",
                           "WELD - SOLDA NA TRAVESSA INFERIOR DIA", "NTEIRA", "RESP.: T", "", ""}));
    // An observation of 100 characters: lines of 48, 48 and 4, an empty line, a blank line; then the statement.
    EXPECT_EQ(trecho(linhas, "OBSERVACAO", "___"),
              (QStringList{"OBSERVACAO = ", QString(48, 'X'), QString(48, 'X'), "XXXX", "", "", "", "",
                           " CONTAINER RECEBIDO PELO TERMINAL.", " INFORMACOES SOBRE POSSIVEIS AVARIAS NA",
                           " UNIDADE NO ATO DO SEU RECEBIMENTO ESTAO", " MENCIONADOS NO RELATORIO DE VISTORIA", "", "", ""}));

    ASSERT_TRUE(ImprimeEIREntrada(101));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->linhas(0), simplificadas(linhas));
    // "11222333000144/MSCU 123456-5/12345678000190"
    EXPECT_EQ(captura->qr(0), QStringList{kEnderecoIn + "56565757575858585555555659595484907492395657585960615260545657585960616263555555566455"});
}

// The party and activity lines of every gate-in kind.
TEST_P(ReciboEntrada, LinhasDeCadaAtividade)
{
    executa("INSERT INTO OFFHIRE (OFFHIRE_ID, OFFHIRE_DOC) VALUES (50, ' AUT-77 ')");
    executa("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TEMP, BKG_UMID, BKG_VENT) VALUES (51, 'BKG900', '-18', ' ', '25')");
    const struct {
        int atividade;
        QVariantMap extra;
        QStringList linhas;   // from MOVIMENTO to the blank line before the carrier
    } casos[] = {
        {3, {{"CLIENTE_ID_IN", 34}, {"PORT_ID_IN", 32}, {"CRUN_BL", "   "}},
         {"MOVIMENTO  = DEVOLUCAO DE IMPORTACAO", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "IMPORTADOR = EXPORTADORA DE CAFE DO BRASIL ", "             S A", "NAVIO      = MSC ANNA", "VIAGEM     = 123N"}},
        {3, {{"CLIENTE_ID_IN", 34}, {"CRUN_BL", " MEDU123 "}},
         {"MOVIMENTO  = DEVOLUCAO DE IMPORTACAO", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "IMPORTADOR = EXPORTADORA DE CAFE DO BRASIL ", "             S A", "NAVIO      = MSC ANNA", "VIAGEM     = 123N",
          "PORTO      = SANTOS", "B/L        = MEDU123"}},
        {4, {}, {"MOVIMENTO  = TRANSFERENCIA RODOVIARIA", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
                 "TERMINAL   = BRASIL TERMINAL PORTUARIO"}},
        {5, {{"LEAS_ID_IN", kLessor}},
         {"MOVIMENTO  = RECEBIMENTO DE ON HIRE", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED", "TERMINAL   = BRASIL TERMINAL PORTUARIO"}},
        {6, {{"ARM_ID", kLessor}, {"LEAS_ID_IN", kLinha}, {"OFFHIRE_ID", 50}},
         {"MOVIMENTO  = DEVOLUCAO DE OF HIRE", "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED",
          "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "N.AUTO.    = AUT-77"}},
        {6, {{"ARM_ID", kLessor}, {"LEAS_ID_IN", kLinha}},
         {"MOVIMENTO  = DEVOLUCAO DE OF HIRE", "LEASING    = TEXTAINER EQUIPMENT MANAGEMENT", "              LIMITED",
          "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY"}},
        {7, {{"CLIENTE_ID_IN", 34}, {"BKG_ID", 51}, {"LACRE_EXPORT", " L123 "}},
         {"MOVIMENTO  = RECEBIMENTO DE PULMAO VAZIO", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY",
          "EXPORTADOR = EXPORTADORA DE CAFE DO BRASIL ", "             S A", "N.BOOKIG   = BKG900", "LACRE EXP  = L123",
          "TEMP.      = -18", "VENT.      = 25"}},
        {7, {}, {"MOVIMENTO  = RECEBIMENTO DE PULMAO VAZIO", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY", "EXPORTADOR = "}},
        {8, {}, {"MOVIMENTO  = ", "ARMADOR    = MEDITERRANEAN SHIPPING COMPANY"}},
    };
    int id = 200;
    for (const auto& c : casos) {
        QVariantMap extra = c.extra;
        extra.insert("ACTVY_ID_IN", c.atividade);
        extra.insert("CRUN_COMPLETED", "T");   // several visits of one unit
        extra.insert("CRUN_INTER_IN", id + 1);  // each with its own interchange number
        descarga(++id, extra);
        QStringList linhas = trecho(documento(id), "MOVIMENTO", "TRANSPORT.");
        linhas.removeLast();   // the blank line before the carrier
        for (const char* unidade : {"CONTAINER  = ", "TIPO       = ", "           = ", "TARA       = ", "MGW        = "})
            linhas.removeIf([&](const QString& l) { return l.startsWith(QLatin1String(unidade)); });
        EXPECT_EQ(linhas, c.linhas) << "atividade " << c.atividade;
        const bool declaracao = documento(id).contains(" CONTAINER RECEBIDO PELO TERMINAL.");
        EXPECT_TRUE(declaracao) << "atividade " << c.atividade;
    }
}

// A depot without an EIR web address prints its receipt without a QR code; a depot without a nickname
// heads it with the company's default name.
TEST_P(ReciboEntrada, DepositoSemEnderecoQrImprimeSemQrCode)
{
    descarga(102, {{"DEPOT_ID", kDepositoSemQr}});
    const auto d = recibos::reciboEntrada(db(), 102, sessao().UsuarioNome);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->codigosQr().isEmpty());
    EXPECT_EQ(d->linhas().mid(1, 4), (QStringList{"                MARVESSA", "", "", ""}));
    EXPECT_TRUE(d->linhas().contains("                  ASS./MARVESSA"));

    ASSERT_TRUE(ImprimeEIREntrada(102));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).contains("CONTAINER = MSCU 123456-5"));
    EXPECT_TRUE(captura->qr(0).isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// A header line too long to be centred (an address of 50 characters) no longer stops the receipt: it
// is printed whole over two lines.
TEST_P(ReciboEntrada, EnderecoLongoDoDepositoNaoImpedeORecibo)
{
    const QString endereco = "AVENIDA GOVERNADOR MARIO COVAS JUNIOR 1500 ARMAZEM";
    ASSERT_EQ(endereco.size(), 50);
    executa("UPDATE DEPOSITOS SET DEPOT_END = ? WHERE DEPOT_ID = ?", {endereco, kDeposito});
    descarga();
    const QStringList linhas = documento(100);
    EXPECT_EQ(linhas.mid(2, 2), (QStringList{endereco.left(48), endereco.mid(48)}));
    ASSERT_TRUE(ImprimeEIREntrada(100));
    EXPECT_TRUE(captura->linhas(0).contains(endereco.left(48)));
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// What each print mode prints after a gate-in, and the copy counts.
TEST_P(ReciboEntrada, ModosDeImpressaoECopias)
{
    descarga();
    const struct {
        const char* modo;
        Intercambio tipo;
        QVariant copias;   // CONF_COPIA_INTER_IN
        int trabalhos;
    } casos[] = {
        {"U", Intercambio::Entrada, 3, 3},          {"U", Intercambio::Entrada, QVariant(), 1},
        {"U", Intercambio::Entrada, 0, 0},          {"u", Intercambio::EntradaLocacao, 2, 2},
        {"U", Intercambio::EntradaLeasing, 3, 1},   {"M", Intercambio::Entrada, 3, 0},
        {"M", Intercambio::EntradaLocacao, 3, 1},   {"M", Intercambio::EntradaLeasing, 3, 1},
        {"L", Intercambio::EntradaLeasing, 3, 1},   {"", Intercambio::EntradaLocacao, 3, 0},
        {"X", Intercambio::EntradaLocacao, 3, 0},
    };
    for (const auto& c : casos) {
        sessao().ModoImpressao = QString::fromLatin1(c.modo);
        executa("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_IN = ?", {c.copias});
        captura->trabalhos.clear();
        EXPECT_EQ(ImprimeIntercambio(100, c.tipo), c.trabalhos) << c.modo << " " << int(c.tipo) << " " << c.copias.toString().toStdString();
        EXPECT_EQ(captura->trabalhos.size(), c.trabalhos);
    }
    EXPECT_TRUE(relatorios.isEmpty());

    // No configuration row: no copy.
    executa("DELETE FROM CONFIGURACAO");
    sessao().ModoImpressao = "U";
    captura->trabalhos.clear();
    EXPECT_EQ(ImprimeIntercambio(100, Intercambio::Entrada), 0);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty());
}

TEST_P(ReciboEntrada, QuantidadeDeCopiasPorTipoDeDocumento)
{
    executa("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_IN = 2, CONF_COPIA_INTER_OUT = NULL, CONF_COPIA_RECUSA = 0, "
            "CONF_COPIA_INTER_PRE_IMP = 4, CONF_COPIA_INTER_PRE_EXP_DRY = 5, CONF_COPIA_INTER_PRE_EXP_REF = 6");
    const std::pair<const char*, int> casos[] = {{"REC", 2},         {"LIB", 1},         {"RES", 0},   {"PRE-IMP", 4},
                                                 {"PRE-EXP-DRY", 5}, {"PRE-EXP-REF", 6}, {"rec", 0},   {" REC", 0},
                                                 {"XYZ", 0}};
    for (const auto& [tipo, copias] : casos)
        EXPECT_EQ(dados::QtdCopiasIntercambio(db(), QString::fromLatin1(tipo)), copias) << tipo;
    executa("DELETE FROM CONFIGURACAO");
    EXPECT_EQ(dados::QtdCopiasIntercambio(db(), "REC"), 0);
}

// Print mode L: the report engine's receipt (RelGateIn) of the visit, straight to the printer.
TEST_P(ReciboEntrada, ModoLImprimeORelatorioDoRecibo)
{
    descarga();
    descarga(103, {{"CRUN_NUMERO", "MSCU7654321"}, {"CNTR_ID", 2}, {"CRUN_INTER_IN", 43}});
    sessao().ModoImpressao = "L";
    EXPECT_EQ(ImprimeIntercambio(103, Intercambio::Entrada), 1);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    ASSERT_EQ(relatorios.size(), 1);
    const QStringList linhas = linhasDoPdf(relatorios[0]);
    const QString texto = linhas.join('\n');
    EXPECT_TRUE(texto.startsWith("QUORVEL")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("RECIBO DE INTERCAMBIO DE CONTAINER - ENTRADA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("MSCU7654321")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("45R1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(agora.toString("dd/MM/yyyy HH:mm"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains("MSCU1234565")) << "só a visita pedida";
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('|').toStdString();
}

TEST_P(ReciboEntrada, VisitaNaoEncontradaEhAvisadaENadaSaiNaImpressora)
{
    // A visit whose unit is not registered is not found either.
    visita(104, {{"CRUN_NUMERO", "ZZZU0000000"}, {"ARM_ID", kLinha}, {"TRANSP_ID_IN", kTranspCnpj}, {"ACTVY_ID_IN", 1}});
    for (int id : {999, 104}) {
        prompts.limpa();
        EXPECT_FALSE(ImprimeEIREntrada(id));
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Visita não encontrada para o recibo de intercâmbio !"));
    }
    EXPECT_TRUE(captura->trabalhos.isEmpty());
}

// The configured printer, the print dialog of a reprint (for that print only; Cancelar prints on the
// current printer), and a configured printer that is not installed.
TEST_P(ReciboEntrada, ImpressoraDaConfiguracaoEDoDialogo)
{
    descarga();
    executa("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_IN = 1");
    ASSERT_EQ(ImprimeIntercambio(100, Intercambio::Entrada), 1);
    captura->respostaDialogo = QStringLiteral("Etiquetas");
    ASSERT_TRUE(ImprimeEIREntrada(100, {.escolheImpressora = true}));
    EXPECT_EQ(captura->dialogos, QStringList{"BOBINA"});   // opened on the program's current printer
    ASSERT_EQ(ImprimeIntercambio(100, Intercambio::Entrada), 1);
    captura->respostaDialogo.reset();
    ASSERT_TRUE(ImprimeEIREntrada(100, {.escolheImpressora = true}));
    QStringList impressoras;
    for (const auto& t : captura->trabalhos)
        impressoras << t.impressora;
    EXPECT_EQ(impressoras, (QStringList{"BOBINA", "Etiquetas", "BOBINA", "BOBINA"}));
    EXPECT_EQ(impressao::impressoraPadrao(), QStringLiteral("Laser"));
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("BOBINA"));

    // A configured printer that is not installed leaves the current printer (here the system's default).
    impressao::defineImpressoraAtual({});
    executa("UPDATE CONFIGURACAO SET CONF_PRINT = 'OUTRA'");
    captura->trabalhos.clear();
    ASSERT_EQ(ImprimeIntercambio(100, Intercambio::Entrada), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("Laser"));
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// A print that fails after the save's commit is told, and leaves the save as it was: committed once, not
// repeated; the receipt is then printed again with a plain call.
TEST_P(ReciboEntrada, FalhaNaImpressaoNaoDesfazNemRepeteAGravacao)
{
    executa("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_IN = 1");
    captura->falha = QStringLiteral("A impressora BOBINA não está disponível.");
    QWidget tela;
    int gravacoes = 0;
    const bool gravou = Gravacao(&tela)
                            .grava([&](db::Connection&) {
                                ++gravacoes;
                                descarga();
                            })
                            .depois([&] { ImprimeIntercambio(100, Intercambio::Entrada, {.pai = &tela}); })
                            .executa();
    EXPECT_TRUE(gravou);
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_ID = 100"), 1);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Não foi possível imprimir o recibo de intercâmbio (E.I.R.): A impressora "
                                                           "BOBINA não está disponível.\nA gravação foi concluída: os dados estão "
                                                           "gravados no banco de dados."));
    EXPECT_TRUE(captura->trabalhos.isEmpty());

    captura->falha.reset();
    EXPECT_TRUE(ImprimeEIREntrada(100));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).contains("E.I.R. No(0000042)"));
}

QV_NOS_DOIS_BANCOS(ReciboEntrada);

}  // namespace
