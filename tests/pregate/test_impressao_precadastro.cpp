// The print step of the release pre-registration (its save and its "&Imprimir" button) by print mode,
// roll or printed form and unit kind, and the loading-request texts on the printer port, byte for byte;
// a text that fails leaves the port untouched and the next one prints.

#include "TestePapeis.h"

#include "pregate/PapeisPreCadastro.h"
#include "support/Relatorios.h"

using namespace qv;
using namespace qv::test;

namespace {

using Momento = ImpressaoPreCadastro::Momento;

class ImpressaoDoPreCadastro : public TestePapeis {
protected:
    qint64 dry() { return pre({}, {{"PRECAD_PAYLOAD", 27500}}); }
    qint64 reefer(const QVariant& genset)
    {
        return pre({.typeId = kReefer}, {{"PRECAD_PAYLOAD", 27500}, {"PRECAD_GENSET", genset}, {"PRECAD_PROBE", "S"}});
    }
};

const QString kTitulo = QString(14, ' ') + QStringLiteral("         SOLICITACAO DE CARREGAMENTO          ");

// Mode "U" after a new pre-registration is stored, on the roll: the configured copies of the ticket,
// each a job of its own ("PRE-EXP-DRY" 3, "PRE-EXP-REF" 2); a changed one, a lower-case mode and "M"
// print nothing.
TEST_P(ImpressaoDoPreCadastro, GravacaoNaBobinaImprimeAsCopias)
{
    const qint64 d = dry(), r = reefer(QVariant());
    struct Caso {
        const char* nome;
        ImpressaoPreCadastro pedido;
        int trabalhos;
    };
    const Caso casos[] = {
        {"dry, new", {.precadId = d, .modo = "U", .tipo = "S", .impresso = false, .momento = Momento::Inclusao}, 3},
        {"reefer, new", {.precadId = r, .modo = "U", .tipo = "R", .impresso = false, .momento = Momento::Inclusao}, 2},
        {"changed", {.precadId = d, .modo = "U", .tipo = "S", .impresso = false, .momento = Momento::Alteracao}, 0},
        {"lower-case mode", {.precadId = d, .modo = "u", .tipo = "S", .impresso = false, .momento = Momento::Inclusao}, 0},
        {"mode M", {.precadId = d, .modo = "M", .tipo = "S", .impresso = false, .momento = Momento::Inclusao}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        captura->trabalhos.clear();
        EXPECT_TRUE(ImprimePreCadastro(c.pedido));
        ASSERT_EQ(captura->trabalhos.size(), c.trabalhos);
        for (const auto& t : captura->trabalhos)
            EXPECT_EQ(t.impressora, QStringLiteral("Bobina"));
        if (c.trabalhos > 0) {
            EXPECT_EQ(captura->linhas(0), captura->linhas(c.trabalhos - 1));
            EXPECT_TRUE(captura->linhas(0).contains(QStringLiteral("SOLICITACAO DE CARREGAMENTO")));
        }
    }
    EXPECT_TRUE(porta().isEmpty());
    EXPECT_TRUE(relatorios.isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();

    // A null copy count prints one; no configuration row prints none.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_PRE_EXP_DRY = NULL"));
    captura->trabalhos.clear();
    EXPECT_TRUE(ImprimePreCadastro({.precadId = d, .modo = "U", .momento = Momento::Inclusao}));
    EXPECT_EQ(captura->trabalhos.size(), 1);
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    captura->trabalhos.clear();
    EXPECT_TRUE(ImprimePreCadastro({.precadId = d, .modo = "U", .momento = Momento::Inclusao}));
    EXPECT_EQ(captura->trabalhos.size(), 0);
}

// Mode "U" with "Impresso": the dry text on the printer port, its 40 lines byte for byte, once.
TEST_P(ImpressaoDoPreCadastro, GravacaoImpressaEscreveOTextoDryNaPorta)
{
    const qint64 id = dry();
    ASSERT_TRUE(ImprimePreCadastro({.precadId = id, .modo = "U", .tipo = "S", .impresso = true, .momento = Momento::Inclusao}));
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    const QString b = QStringLiteral(" ");
    QStringList esperado{
        kTitulo,
        " DATA      = 03/02/2026 HORA = 14:05",
        " CLIENTE   = ALFA EXPORTADORA           TIPO = DRY 20",
        " CONTAINER = ______________________     RESERVA = BKG001",
        " PAYLOAD   = 27500",
        " CONTAINER / LACRE No = ______________",
        " CARGA = CAFE EM GRAOS",
        b,
        " NAVIO = MSC ANNA    VIAGEM = 123N",
    };
    for (int i = 0; i < 13; ++i)
        esperado << b;
    esperado << " OBS. Declaro que recebi a unidade com o lacre devidamente colado " << b << b
             << " VEICULO = ABC1234   MOTORISTA / NOME = JOSE DA SILVA" << QString(21, ' ') + "MOTORISTA / RG   = 52998224725" << b
             << QString(16, ' ') + " CONTROLISTA - ______________________ / "
             << QString(16, ' ') + " OPERADOR    - ______________________ / MAQUINA - ___________ ";
    for (int i = 0; i < 10; ++i)
        esperado << b;
    ASSERT_EQ(esperado.size(), 40);
    EXPECT_EQ(esperado[2].indexOf(QStringLiteral("  TIPO = ")), 38) << "\"  TIPO = \" in column 39";
    EXPECT_EQ(porta(), (esperado.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// Mode "L": the report of the unit's kind, of that pre-registration only, on the printer, new or changed.
TEST_P(ImpressaoDoPreCadastro, ModoLImprimeORelatorioDoTipo)
{
    const qint64 outro = pre({.placa = QStringLiteral("OUT9999")});
    const qint64 d = dry(), r = reefer(QStringLiteral("S"));
    ASSERT_TRUE(ImprimePreCadastro({.precadId = d, .modo = "L", .tipo = "S", .momento = Momento::Inclusao}));
    EXPECT_TRUE(report::CSTRELATORIO().arquivo().endsWith(QStringLiteral("PreCadLiberDry.rpt"), Qt::CaseInsensitive));
    ASSERT_TRUE(ImprimePreCadastro({.precadId = r, .modo = "L", .tipo = "R", .momento = Momento::Alteracao}));
    ASSERT_EQ(relatorios.size(), 2);
    EXPECT_TRUE(captura->trabalhos.isEmpty());
    const QString seco = textoDoPdf(relatorios[0]);
    EXPECT_TRUE(seco.contains(QStringLiteral("SOLICITACAO DE CARREGAMENTO"))) << seco.toStdString();
    EXPECT_TRUE(seco.contains(QStringLiteral("BKG001")));
    EXPECT_TRUE(seco.contains(QStringLiteral("ABC1234")));
    EXPECT_FALSE(seco.contains(QStringLiteral("OUT9999")));
    EXPECT_FALSE(seco.contains(QStringLiteral("REEFER")));
    const QString frio = textoDoPdf(relatorios[1]);
    EXPECT_TRUE(frio.contains(QStringLiteral("SOLICITACAO DE CARREGAMENTO - REEFER"))) << frio.toStdString();
    EXPECT_TRUE(report::CSTRELATORIO().arquivo().endsWith(QStringLiteral("PreCadLiberReefer.rpt"), Qt::CaseInsensitive));
    EXPECT_EQ(report::CSTRELATORIO().parametro(QStringLiteral("PreCadastro")).toLongLong(), r);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
    Q_UNUSED(outro);

    // A kind code other than "R" and "S" has no report: nothing prints, and the failure is told.
    for (const char* tipo : {"", "X"}) {
        SCOPED_TRACE(tipo);
        prompts.limpa();
        EXPECT_FALSE(ImprimePreCadastro({.precadId = d, .modo = "L", .tipo = tipo, .momento = Momento::Inclusao}));
        EXPECT_EQ(relatorios.size(), 2);
        EXPECT_EQ(prompts.textos().size(), 1);
    }
}

// "&Imprimir": one ticket for a stored pre-registration in mode "U", also for a reefer with "Impresso"
// and three copies configured; nothing and no message for one not saved yet; nothing in mode "M".
TEST_P(ImpressaoDoPreCadastro, BotaoImprimir)
{
    const qint64 r = reefer(QStringLiteral("S"));
    EXPECT_TRUE(ImprimePreCadastro({.precadId = r, .modo = "U", .tipo = "R", .impresso = true, .momento = Momento::Botao}));
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).contains(QStringLiteral("TIPO = 45R1")));
    EXPECT_TRUE(porta().isEmpty());

    EXPECT_FALSE(ImprimePreCadastro({.precadId = 0, .modo = "U", .momento = Momento::Botao}));
    EXPECT_TRUE(ImprimePreCadastro({.precadId = r, .modo = "M", .momento = Momento::Botao}));
    EXPECT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();

    // A ticket that cannot print keeps the screen open (false) and is told.
    EXPECT_FALSE(ImprimePreCadastro({.precadId = 999999, .modo = "U", .momento = Momento::Botao}));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Pré-cadastro não encontrado para a solicitação de carregamento !")});
}

// The reefer text on the port: the genset checklist after the probe line for "S", twelve blank lines
// in its place for "N", neither for null; the type_printer argument does not matter.
TEST_P(ImpressaoDoPreCadastro, TextoReeferPorGenset)
{
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TEMP = '-18', BKG_VENT = '25', BKG_UMID = '85' WHERE BKG_ID = 101"));
    struct Caso {
        QVariant genset;
        int linhas;
    };
    for (const Caso& c : {Caso{QStringLiteral("S"), 33}, Caso{QStringLiteral("N"), 33}, Caso{QVariant(), 21}}) {
        SCOPED_TRACE(c.genset.toString().toStdString());
        esvaziaPorta();
        ASSERT_TRUE(imp_reefer(QStringLiteral("L"), reefer(c.genset)));
        const QStringList l = linhasDaPorta();
        ASSERT_EQ(l.size(), c.linhas) << l.join('\n').toStdString();
        EXPECT_EQ(l[0], kTitulo);
        EXPECT_EQ(l[2], QStringLiteral(" CLIENTE   = ALFA EXPORTADORA           TIPO = REEFER 40"));
        EXPECT_EQ(l[5], QStringLiteral(" MAQUINARIO / LACRE No = ______________ CONTAINER / LACRE No = ______________"));
        EXPECT_EQ(l[7], QStringLiteral(" TEMPERATURA = -18    VENTILACAO = 25    HMC = 85"));
        EXPECT_EQ(l[9], QStringLiteral(" PROBE = SIM(X) NAO( )"));
        const int obs = c.linhas == 33 ? 22 : 10;
        EXPECT_EQ(l[obs], QStringLiteral(" OBS. Declaro que recebi a unidade com o sticker devidamente colado e suas "));
        if (c.genset == QStringLiteral("S")) {
            EXPECT_EQ(l[10], QStringLiteral(" GENSET = ____________ NIVEL DO OLEO = ___________ HORIMETRO = ____________"));
            EXPECT_EQ(l[16], QStringLiteral(" MANOMETRO 01    - LACRE 01 = _______________   LACRE 02  = _______________"));
            EXPECT_EQ(l[21], QStringLiteral(" maquinario e limpeza em condicoes de carregamento"));
        } else if (c.linhas == 33) {
            EXPECT_EQ(l.mid(10, 12), QStringList(12, QStringLiteral(" ")));
        }
        EXPECT_EQ(l[obs + 6], QString(16, ' ') + " CONTROLISTA    - _______________________ / ");
        EXPECT_EQ(l.last(), QStringLiteral(" "));
    }
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
}

// A text that fails is told, writes nothing to the port and leaves it free: the next ticket prints.
// The port texts need the booking (a sale without one has no text); the reefer ticket's port form fails
// after its row was read when its reserved units cannot be read.
TEST_P(ImpressaoDoPreCadastro, FalhaNaoEscreveNaPortaEOProximoImprime)
{
    const qint64 venda = pre({.tipo = QStringLiteral("VEN"), .bkgId = QVariant()});
    EXPECT_FALSE(imp_reefer(QStringLiteral("M"), venda));
    EXPECT_FALSE(imp_dry(QStringLiteral("M"), venda));
    EXPECT_TRUE(porta().isEmpty());
    EXPECT_EQ(prompts.textos(), QStringList(2, QStringLiteral("Pré-cadastro não encontrado para a solicitação de carregamento !")));

    sessao().ModoImpressao = QStringLiteral("M");
    const qint64 r = reefer(QStringLiteral("N"));
    db().execRaw(QStringLiteral("ALTER TABLE CNTR_RESBKG RENAME TO CNTR_RESBKG_FORA"));
    prompts.limpa();
    EXPECT_FALSE(imp_reefer_tick(r));
    EXPECT_TRUE(porta().isEmpty());
    EXPECT_EQ(prompts.mensagens().size(), 1);
    db().execRaw(QStringLiteral("ALTER TABLE CNTR_RESBKG_FORA RENAME TO CNTR_RESBKG"));

    EXPECT_TRUE(imp_reefer_tick(r));
    EXPECT_TRUE(porta().startsWith("\x14" + QByteArray(48, '-') + "\r\n"));
    const qsizetype fim = porta().size();
    EXPECT_TRUE(imp_dry(QStringLiteral("M"), dry()));
    EXPECT_TRUE(porta().mid(fim).startsWith(kTitulo.toLatin1() + "\r\n")) << "appended after the ticket before";

    // A port that cannot be opened is told too, and nothing is left behind.
    impressao::definePorta(QStringLiteral("LPT1"), {impressao::DestinoPorta::Tipo::Dispositivo, pasta.filePath(QStringLiteral("sem/lp0"))});
    prompts.limpa();
    EXPECT_FALSE(imp_dry(QStringLiteral("M"), dry()));
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos()[0].startsWith(QStringLiteral("Não foi possível imprimir o ticket do pré-cadastro: Não foi possível abrir a "
                                                              "porta de impressão Lpt1")))
        << prompts.textos()[0].toStdString();
}

// imp_dry "L": the report INTERCAMBIO of the pre-registration on the printer, the truck as typed going in
// as report values (an apostrophe included); any other type_printer prints nothing and says nothing.
TEST_P(ImpressaoDoPreCadastro, ImpDryRelatorioComValoresDigitados)
{
    const qint64 id = dry();
    ASSERT_TRUE(imp_dry(QStringLiteral("L"), id, {QStringLiteral(" ABC1234 "), QStringLiteral("JOSE D'AVILA"), QStringLiteral("52998224725")}));
    ASSERT_EQ(relatorios.size(), 1);
    const QString t = textoDoPdf(relatorios[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Veículo: ABC1234 Motorista: JOSE D'AVILA RG: 52998224725"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("BKG001")));
    EXPECT_EQ(report::CSTRELATORIO().valorFormula(QStringLiteral("NOME")).toString(), QStringLiteral("JOSE D'AVILA"));
    EXPECT_TRUE(report::CSTRELATORIO().conexaoTexto().isEmpty());

    EXPECT_FALSE(imp_dry(QStringLiteral("U"), id));
    EXPECT_FALSE(imp_dry(QString(), id));
    EXPECT_EQ(relatorios.size(), 1);
    EXPECT_TRUE(porta().isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
}

QV_NOS_DOIS_BANCOS(ImpressaoDoPreCadastro);

}  // namespace
