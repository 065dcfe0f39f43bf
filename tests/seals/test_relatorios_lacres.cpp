// The loose-withdrawal receipt printed from the screen, and the four seal reports opened from the menu.

#include "TesteLacres.h"

#include "support/ImpressaoDeTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace qv::test {
namespace {

// Both tests drive real screens over seeded tables. The receipt test creates its own box and does
// not call semeiaLacres, while the reports test depends on the exact rows seeded there.
class RelatoriosLacres : public TesteLacres {
protected:
    // Box CX1 of MSC at SSZ with AB0001 used by visit 7's gate-out on day D, AB0002 withdrawn loose on
    // D (and its cancellation row), AB0003 to AB0005 available; a box MK of MAERSK with MK0001 available.
    void semeiaLacres()
    {
        cx = caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB"));
        lacres(cx, kSsz, QStringLiteral("AB"), 1, 5, 4);
        const qint64 mk = caixa(kMaersk, kSsz, QStringLiteral("MK"), QStringLiteral("MK"));
        lacres(mk, kSsz, QStringLiteral("MK"), 1, 1, 4);
        // Matched on the seal number alone, without the box id, so a number has to exist in just
        // one box. The different letters AB and MK keep it that way.
        executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = 7, CRUN_NUMERO = 'MSCU1000007', ACTVY_ID = 11, ITE_DATA = ? "
                               "WHERE ITE_NUM_LACRE = 'AB0001'"),
                {emD(0, 14, 0)});
        executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ACTVY_ID = -1, ITE_DATA = ? WHERE ITE_NUM_LACRE = 'AB0002'"), {emD(0, 10, 0)});
        // The visit carries the seal too, so the seal row and the visit tell the same story.
        executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = 'AB0001' WHERE CRUN_ID = 7"));
        // The withdrawal table holds plain integers: 2 and 3 stand for AB0002 and AB0003, with the
        // letters coming from the box.
        executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_RETIRADA (ALC_ID, ALR_DT_RETIRADA, ALR_LACRE_INI, ALR_LACRE_FIN, ALR_NOME, "
                               "ALR_EMPRESA, ALR_OBS) VALUES (?, ?, 2, 3, 'JOSE RETIRA', 'ACME', 'OBS')"),
                {cx, emD(0, 10, 0)});
        // Takes 3 back out of the 2 to 3 range above. The net withdrawal is 2, which is why AB0002
        // is the one seal row changed to withdrawn and AB0003 stays available.
        executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_RETIRADA (ALC_ID, ALR_DT_RETIRADA, ALR_LACRE_INI, ALR_LACRE_FIN, ALR_NOME, "
                               "ALR_EMPRESA, ALR_CANCELADO) VALUES (?, ?, 3, 3, 'ANA CANCELA', 'ACME', 'S')"),
                {cx, emD(0, 11, 0)});
    }
    // Start and end are the same day. The seeded rows carry a time within that day, so they appear
    // only if the report's period includes the whole of its final date.
    void periodo(QWidget* f)
    {
        acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(kDiaD);
        acha<QDateEdit>(f, QStringLiteral("dtpDtFinal"))->setDate(kDiaD);
    }
    // Id of box CX1, needed as ALC_ID by the withdrawal rows; it stays 0 until semeiaLacres runs.
    qint64 cx = 0;
};

// Saves a loose withdrawal, prints its receipt twice, then prints once more with altered numbers.
// The later print works on what the fields hold, without another save.
TEST_P(RelatoriosLacres, TwoCopiesOfTheReceiptOnTheConfiguredPrinter)
{
    // Lower case on purpose against the printer listed as BOBINA: the jobs must still reach it, so
    // the name is matched without regard to case. A job sent to the other listed printer would
    // fail the check below.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'bobina'"));
    CapturaImpressao captura({QStringLiteral("Padrao"), QStringLiteral("BOBINA")});
    const qint64 caixaCx = caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB"));
    lacres(caixaCx, kSsz, QStringLiteral("AB"), 1, 10, 4);
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    // Printing is closed until a withdrawal has been saved; the same button is checked again after
    // the save and after the print.
    EXPECT_FALSE(f->cmdImprimeRetiradaAvulsa->isEnabled());
    f->tabLacres->setCurrentIndex(3);
    processa();
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    digita(f, QStringLiteral("txtRefCaixa"), QStringLiteral("CX1"));
    digita(f, QStringLiteral("txtLetraLacreRetirada"), QStringLiteral("AB"));
    // Typed with leading zeros, but the receipt is expected to show 5 and 7.
    digita(f, QStringLiteral("txtLacreAvulsoInicial"), QStringLiteral("0005"));
    digita(f, QStringLiteral("txtLacreAvulsoFinal"), QStringLiteral("0007"));
    digita(f, QStringLiteral("rozDtRetAvulsa"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    digita(f, QStringLiteral("rozHoraRetAvulsa"), QStringLiteral("1030"));
    digita(f, QStringLiteral("txtNomeRetirador"), QStringLiteral("JOSE"));
    digita(f, QStringLiteral("txtEmpresaRetirador"), QStringLiteral("ACME"));
    digita(f, QStringLiteral("txtObsRetirador"), QStringLiteral("urgente"));
    // Answers are queued before the click that raises the questions, since the click consumes
    // them.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarRetiradaAvulsa"));
    processa();
    ASSERT_TRUE(f->cmdImprimeRetiradaAvulsa->isEnabled()) << prompts.textos().join(QLatin1Char('|')).toStdString();

    // The number of yes answers sets the number of copies: yes, yes, no gives two jobs here, and
    // yes, no gives one further down.
    prompts.responde({true, true, false});
    clica(f, QStringLiteral("cmdImprimeRetiradaAvulsa"));
    processa();
    ASSERT_EQ(captura.trabalhos.size(), 2) << prompts.textos().join(QLatin1Char('|')).toStdString();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The typed "urgente" comes out in capitals, and the time typed as 1030 as 10:30. The second
    // signature is a name this test does not type into the form.
    QStringList esperadas{QString(48, QLatin1Char('-')),
                          QStringLiteral("Depot Firma Ltda"),
                          QString(48, QLatin1Char('-')),
                          QStringLiteral("COMPROVANTE DE RETIRADA DE LACRES AVULSOS"),
                          QString(48, QLatin1Char('-')),
                          QStringLiteral("DEPOSITO = SSZ-SANTOS"),
                          QString(48, QLatin1Char('-')),
                          QStringLiteral("DATA = ") + hoje + QStringLiteral(" - HORA = 10:30"),
                          QStringLiteral("ARMADOR = MSC-MEDITERRANEAN"),
                          QStringLiteral("REF.CAIXA = CX1"),
                          QStringLiteral("LETRA = AB"),
                          QStringLiteral("NUM. INICIAL = 5"),
                          QStringLiteral("NUM. FINAL = 7"),
                          QStringLiteral("NOME = JOSE"),
                          QStringLiteral("EMPRESA = ACME"),
                          QStringLiteral("OBSERVACAO = URGENTE"),
                          QString(40, QLatin1Char('-')),
                          QStringLiteral("ASSINATURA: JOSE"),
                          QString(40, QLatin1Char('-')),
                          QStringLiteral("ASSINATURA: EVA MARIA DA SILVA")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(captura.trabalhos[i].impressora, QStringLiteral("BOBINA"));
        QStringList linhas;
        for (const QString& l : captura.linhas(i))
            linhas << l.trimmed();
        // Whole lists are compared, so a missing, extra or reordered line fails. Just the spaces
        // at the ends of a line are ignored, having been trimmed above.
        EXPECT_EQ(linhas, esperadas) << i;
    }
    // Printing disables the button again, which is why the next step enables it by hand instead of
    // saving a second withdrawal.
    EXPECT_FALSE(f->cmdImprimeRetiradaAvulsa->isEnabled());

    // Any number is printed as typed, whole.
    f->cmdImprimeRetiradaAvulsa->setEnabled(true);
    // -5 and 12345678901 are no valid seal range. The second is also above 2147483647, so a trip
    // through a 32-bit integer would change it.
    digita(f, QStringLiteral("txtLacreAvulsoInicial"), QStringLiteral("-5"));
    digita(f, QStringLiteral("txtLacreAvulsoFinal"), QStringLiteral("12345678901"));
    prompts.limpa();
    prompts.responde({true, false});
    clica(f, QStringLiteral("cmdImprimeRetiradaAvulsa"));
    processa();
    // The capture keeps the two earlier jobs, so this one is the third, at index 2.
    ASSERT_EQ(captura.trabalhos.size(), 3) << prompts.textos().join(QLatin1Char('|')).toStdString();
    QStringList linhas;
    for (const QString& l : captura.linhas(2))
        linhas << l.trimmed();
    EXPECT_TRUE(linhas.contains(QStringLiteral("NUM. INICIAL = -5"))) << linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("NUM. FINAL = 12345678901"))) << linhas.join(QLatin1Char('|')).toStdString();
}

TEST_P(RelatoriosLacres, TheFourReportsPreviewAndExport)
{
    semeiaLacres();

    QWidget* f = abre("mnuRelLacres", "frmRelLacres");
    ASSERT_NE(f, nullptr);
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpDtInicial");
    periodo(f);
    // With no activity chosen, three visits are listed. The seeding above touches just the first
    // of them, the one that holds AB0001.
    const QString usados = confere(f, "cmdVisualizar", {"MSCU1000007", "MSCU1000008", "MSCU1000010"});
    EXPECT_TRUE(usados.contains(QStringLiteral("AB0001")));
    // Only the external export releases.
    combo(f, "cboAtividade")->setCurrentIndex(1);
    confere(f, "cmdVisualizar", {"MSCU1000007"});
    // Clearing the form drops the customer, so the report must ask for one. The recorder is
    // emptied first so that the list holds this message alone.
    clica(f, QStringLiteral("cmdLimpar"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdVisualizar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Cliente !")});

    QWidget* saida = abre("mnuRelLacresSaida", "frmRelLacresSaida");
    ASSERT_NE(saida, nullptr);
    periodo(saida);
    // No customer is given here, and the report still opens, unlike the previous one.
    confere(saida, "cmdVisualizar", {"MSCU1000007"});
    // The line's references, from every depot; a reference picked narrows the report.
    codigo(saida, "txtCodCliente", QStringLiteral("MAERSKLINE"), "cboRef");
    EXPECT_EQ(combo(saida, "cboRef")->count(), 1);
    escolhe(saida, "cboRef", 0);
    confere(saida, "cmdVisualizar", {});

    QWidget* retirados = abre("mnuRelLacresRetirados", "frmRelLacresRetirados");
    ASSERT_NE(retirados, nullptr);
    periodo(retirados);
    // A withdrawal and its cancellation are both listed; the cancelled row does not erase the
    // first one.
    const QString texto = confere(retirados, "cmdVisualizar", {});
    EXPECT_TRUE(texto.contains(QStringLiteral("JOSE RETIRA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ANA CANCELA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CANCELAMENTO")));

    QWidget* estoque = abre("mnuRelLacresEstoque", "frmRelLacresEstoque");
    ASSERT_NE(estoque, nullptr);
    codigo(estoque, "txtCodCliente", QStringLiteral("MSC"), "cboRef");
    // No period is set for this form. AB0003 counts as available because its withdrawal was
    // cancelled.
    const QString disponiveis = confere(estoque, "cmdVisualizar", {});
    for (const char* s : {"AB0003", "AB0004", "AB0005"})
        EXPECT_TRUE(disponiveis.contains(QString::fromLatin1(s))) << s;
    // AB0001 was used and AB0002 withdrawn. MK0001 is available but belongs to the other line's
    // box, so it tests the customer filter rather than the seal's state.
    for (const char* s : {"AB0001", "AB0002", "MK0001"})
        EXPECT_FALSE(disponiveis.contains(QString::fromLatin1(s))) << s;
    // These are the parameters of the latest report request, so they must be read before another
    // report is opened.
    EXPECT_EQ(report::CSTRELATORIO().pedido().parametros.value(0), QStringLiteral("3"));
    EXPECT_EQ(report::CSTRELATORIO().pedido().parametros.value(1), QStringLiteral(" "));
}

// GoogleTest runs the TEST_P bodies above only once the suite is instantiated.
QV_NOS_DOIS_BANCOS(RelatoriosLacres);

}  // namespace
}  // namespace qv::test
