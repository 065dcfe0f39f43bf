// The survey authorisation ticket of a receipt pre-registration: printed whenever the pre-registration
// save asks for it, on the configured printer, read back from its PDF.

#include "TesteRecibos.h"

#include "gate/recibos/Composicao.h"
#include "gate/recibos/Recibos.h"

using namespace qv;
using namespace qv::test;

namespace {

// Checks the ticket in two ways: documento() composes it straight from the database and gives the
// exact lines, while ImprimeAutorizacaoVistoria() goes on to the printer, where captura records
// the job and prompts any message. Each test first inserts the pre-registration it needs with
// preCadastro().
class AutorizacaoVistoria : public TesteRecibos {
protected:
    // Supplies a registered unit, type, line, depot and carrier, but neither PRECAD_TIPO nor
    // CLIENTE_ID. A test that expects a ticket must pass a client in extra, because without one no
    // ticket is composed.
    int preCadastro(int id, QVariantMap extra)
    {
        QVariantMap v{{"PRECAD_ID", id},           {"PRECAD_COMPLETED", "F"}, {"PRECAD_CONTAINER", "MSCU1234565"},
                      {"PRECAD_DATA", agora},       {"TYPE_ID", kTipoDry},     {"ARM_ID", kLinha},
                      {"DEPOT_ID", kDeposito},      {"TRANSP_ID", kTranspCnpj}};
        // Inserting under an existing key replaces its value, so extra wins over the defaults:
        // PRECAD_CONTAINER "ABCU000001" takes the place of "MSCU1234565".
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        QStringList nomes, marcas;
        QVariantList valores;
        // One pass fills all three lists, so the nth value is bound to the nth column.
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            nomes << it.key();
            marcas << "?";
            valores << it.value();
        }
        executa(QStringLiteral("INSERT INTO PRECADRECEB (%1) VALUES (%2)").arg(nomes.join(','), marcas.join(',')), valores);
        return id;
    }

    QStringList documento(int precadId)
    {
        const auto d = recibos::autorizacaoVistoria(db(), precadId);
        // The marker line keeps a ticket that was not found distinct from one that was composed
        // with no lines.
        return d ? d->linhas() : QStringList{QStringLiteral("<não encontrado>")};
    }
};

// An import return with appointment, bill of lading, mark and port: the whole ticket, printed on the
// configured printer.
TEST_P(AutorizacaoVistoria, DevolucaoDeImportacaoCompleta)
{
    // The ticket shows month and year, so this day comes out as 05/2019.
    executa("UPDATE CONTAINER SET CNTR_MFR_DATE = ? WHERE CNTR_ID = 1", {QDate(2019, 5, 1)});
    // The blanks around the number are dropped on the AGENDAMENTO line.
    executa("INSERT INTO AGENDAMENTO_IMP (AGIMP_ID, AGIMP_NUMERO) VALUES (70, ' AGI-5 ')");
    preCadastro(600, {{"PRECAD_TIPO", 0}, {"VIAGEM", "123N"}, {"PRECAD_BL", "MEDU99"}, {"PRECAD_MARCA", "AB"},
                      {"PRECAD_MOTOR", "JOSE DA SILVA"}, {"PRECAD_PLACA", "ABC1D23"}, {"NAV_ID", 30}, {"CLIENTE_ID", 34},
                      {"PORT_ID", 31}, {"AGIMP_ID", 70}});
    // The heading is framed by rules of 48 characters, while the notice and the survey area use
    // 44.
    const QString regra(48, '_'), regra44(44, '_');
    QStringList esperado{
        regra,
        "                  QUORVEL",
        "    AUTORIZACAO DE VISTORIA DE IMPORTACAO",
        regra,
        "DATA       = " + agora.toString("dd/MM/yyyy") + " - HORA = " + agora.toString("HH:mm"),
        "MOVIMENTO  = DEVOLUCAO DE IMPORTACAO",
        "AGENDAMENTO= AGI-5",
        "CONTAINER  = MSCU 123456-5",
        "TIPO       = 22G1 DRY VAN 20 PES",
        "TARA       = 2200",
        "M.G.W      = 30480",
        "Data Manuf.= 05/2019",
        "ARMADOR    = MSC MEDITERRANEAN SHIPPING COMPANY",
        "NAVIO      = MSC ANNA",
        "VIAGEM     = 123N",
        "IMPORTADOR = EXPORTADORA DE CAFE DO BRASIL ",
        "             S A",
        "B/L        = MEDU99",
        "MARCA      = AB",
        "PORTO      = SANTOS",
        "DEPOSITO   = DEPOT SANTOS",
        "",
        "TRANSPORT. = TRANSPORTES RAPIDO LTDA",
        "MOTORISTA  = JOSE DA SILVA",
        "PLACA      = ABC1D23",
        "", "",
        regra44,
        "Documento nao e um EIR. Nao e válido com ",
        "comprovante de entrega.",
        regra44,
        "", "",
        "Observacao / Vistoria",
    };
    // Fourteen blank rules follow the survey heading.
    for (int i = 0; i < 14; ++i)
        esperado.append(regra44);
    // The closing empty lines belong to the document and are compared too, although they vanish
    // from the text read back from the PDF.
    esperado << "" << "" << "CONFERENTE = _______________________________";
    for (int i = 0; i < 10; ++i)
        esperado.append(QString());
    // This comparison is exact, so it is the one that holds centring, column alignment and
    // trailing blanks in place.
    EXPECT_EQ(documento(600), esperado);

    EXPECT_TRUE(ImprimeAutorizacaoVistoria(600));
    // Stops the test here if there is no job, since the next lines index the first one.
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_EQ(captura->trabalhos[0].impressora, QStringLiteral("BOBINA"));
    EXPECT_EQ(captura->linhas(0), simplificadas(esperado));
    // Unlike the gate-in receipt, the ticket carries no QR code, even though depot 1 has both
    // addresses.
    EXPECT_TRUE(captura->qr(0).isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// A pre-registration whose unit is not registered, or that has no client, has no ticket: nothing is
// printed and nothing is said.
TEST_P(AutorizacaoVistoria, SemUnidadeCadastradaOuSemClienteNadaImprime)
{
    // Has a client but a number missing from CONTAINER; 602 keeps the registered default unit and
    // lacks the client. Each therefore fails for a single reason.
    preCadastro(601, {{"PRECAD_TIPO", 4}, {"PRECAD_CONTAINER", "ABCU000001"}, {"PRECAD_OFF_HIRE", "T"}, {"CLIENTE_ID", 34}});
    preCadastro(602, {{"PRECAD_TIPO", 4}});
    for (const int id : {601, 602}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(documento(id), QStringList{QStringLiteral("<não encontrado>")});
        EXPECT_FALSE(ImprimeAutorizacaoVistoria(id));
    }
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_TRUE(captura->trabalhos.isEmpty());
}

// The heading is the configured nickname as it is, an empty one included; without a configuration
// row, the company's default name.
TEST_P(AutorizacaoVistoria, CabecalhoEhOApelidoDaConfiguracao)
{
    preCadastro(603, {{"PRECAD_TIPO", 4}, {"CLIENTE_ID", 34}});
    const struct {
        QVariant apelido;
        QString cabecalho;
    } casos[] = {
        {QStringLiteral(""), QString()},
        {QStringLiteral("  DEPOT  "), QStringLiteral("DEPOT")},
    };
    for (const auto& c : casos) {
        // The same pre-registration is composed again after each update, so the nickname has to be
        // read anew on every call.
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = ?"), {c.apelido});
        EXPECT_EQ(documento(603).value(1).trimmed(), c.cabecalho) << c.apelido.toString().toStdString();
    }
    // Comes last because the updates above need a row to change.
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    EXPECT_EQ(documento(603).value(1).trimmed(), QStringLiteral("MARVESSA"));
}

// A configuration row without a nickname has no heading: the ticket fails with an error box before
// anything is printed.
TEST_P(AutorizacaoVistoria, ApelidoNuloNaoImprime)
{
    preCadastro(604, {{"PRECAD_TIPO", 4}, {"CLIENTE_ID", 34}});
    // Null differs from the empty nickname of the previous test: empty gives a blank heading, null
    // stops the ticket.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = NULL"));
    EXPECT_FALSE(ImprimeAutorizacaoVistoria(604));
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().front().contains(QStringLiteral("apelido da empresa"))) << prompts.textos().front().toStdString();
}

// The title and movement of every kind of return.
TEST_P(AutorizacaoVistoria, TituloPorTipoDeDevolucao)
{
    // A null type gives the same title and movement as type 0 in the full import ticket.
    const struct {
        QVariant tipo;
        QString titulo, movimento;
    } casos[] = {
        {QVariant(), "    AUTORIZACAO DE VISTORIA DE IMPORTACAO", "MOVIMENTO  = DEVOLUCAO DE IMPORTACAO"},
        {1, "    AUTORIZACAO DE VISTORIA DE EXPORTACAO", "MOVIMENTO  = DEVOLUCAO DE EXPORTACAO"},
        {2, "     AUTORIZACAO DE VISTORIA DE OFFHIRE", "MOVIMENTO  = DEVOLUCAO DE OFFHIRE"},
        {3, "    AUTORIZACAO DE VISTORIA DE DESCARGA", "MOVIMENTO  = DESCARGA DE VAZIO"},
        {5, "AUTORIZACAO DE VISTORIA DE DEVOLUÇÃO LOCAÇÃO", "MOVIMENTO  = DEVOLUÇÃO DE LOCAÇÃO"},
    };
    int id = 610;
    for (const auto& c : casos) {
        // The increment comes first, so the five cases use ids 611 to 615.
        preCadastro(++id, {{"PRECAD_TIPO", c.tipo}, {"CLIENTE_ID", 34}});
        const QStringList linhas = documento(id);
        // Counting from 0, the lines are rule, heading, title, rule, date and movement, hence
        // indexes 2 and 5.
        EXPECT_EQ(linhas.value(2), c.titulo) << c.tipo.toString().toStdString();
        EXPECT_EQ(linhas.value(5), c.movimento) << c.tipo.toString().toStdString();
        // The client's label follows the type: IMPORTADOR for the null type, EXPORTADOR for 1, and
        // neither for 2, 3 and 5, although each case has the same client.
        EXPECT_EQ(linhas.contains("IMPORTADOR = EXPORTADORA DE CAFE DO BRASIL "), c.tipo.isNull());
        EXPECT_EQ(linhas.contains("EXPORTADOR = EXPORTADORA DE CAFE DO BRASIL "), c.tipo == 1);
    }
}

// A pre-registration that is not found prints nothing, silently; a printer failure is told as every
// gate document's (which paper, the failure's description, the save stored), with no title.
TEST_P(AutorizacaoVistoria, NaoEncontradoOuFalhaNaImpressora)
{
    EXPECT_FALSE(ImprimeAutorizacaoVistoria(999));
    // Checked before the printer failure, so the single message counted further down can come from
    // that failure alone.
    EXPECT_TRUE(prompts.textos().isEmpty());
    preCadastro(620, {{"PRECAD_TIPO", 3}, {"CLIENTE_ID", 34}});
    // From here on the capture refuses to print and gives this text, which must reappear inside
    // the message.
    captura->falha = QStringLiteral("A impressora BOBINA não está disponível.");
    EXPECT_FALSE(ImprimeAutorizacaoVistoria(620));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QString());
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Não foi possível imprimir a autorização de vistoria: A impressora BOBINA não "
                                                           "está disponível.\nA gravação foi concluída: os dados estão gravados no "
                                                           "banco de dados."));
    // A failed print leaves no job behind.
    EXPECT_TRUE(captura->trabalhos.isEmpty());
}

// TEST_P bodies run for an instantiated suite, so the tests above depend on this line.
QV_NOS_DOIS_BANCOS(AutorizacaoVistoria);

}  // namespace
