// The container purchase (frmCompraContainer) on the real form, on both engines.
#include "TelaContainers.h"

#include "common/ParCodigoNome.h"
#include "containers/frmCompraContainer.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the purchase form through its own boxes and buttons, then reads the tables back to check
// what a save wrote. SetUp inserts the types, lines and depot whose codes are typed later, and
// then opens the form. A test enters the container number first, since that lookup decides whether
// the form remembers an existing unit and visit, then fills the rest and clicks cmdGravar.
// Messages gather in prompts until limpa is called, so an empty list after a save means that
// nothing was refused.
class CompraContainer : public TesteContainers {
protected:
    void SetUp() override
    {
        TesteContainers::SetUp();
        // A skip raised in the base SetUp only returns from that function; without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        seco = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
        reefer = tipo(QStringLiteral("40RH"), QStringLiteral("R"), 40);
        tanque = tipo(QStringLiteral("20TK"), QStringLiteral("T"));
        msc = armador(QStringLiteral("MSC"));
        // Entered with kind L, which keeps it out of the line list but leaves it reachable by its
        // code; the first test relies on both.
        lessor = armador(QStringLiteral("TEX"), QStringLiteral("L"));
        depot = deposito(QStringLiteral("D1"));
        form = abre<frmCompraContainer>();
    }

    // Entering the number is enough to start the lookup: tests read unidadeLembrada,
    // visitaLembrada and the loaded boxes right after this call, with no click between.
    void procura(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }

    // Everything a purchase needs, dated at `quando`.
    void preencheCompra(const QString& tipoCodigo, const QDateTime& quando, const QString& armCodigo = QStringLiteral("MSC"))
    {
        preenche(QStringLiteral("txtTpCntr"), tipoCodigo, QStringLiteral("txtCodArm"));
        preenche(QStringLiteral("txtCodArm"), armCodigo, QStringLiteral("txtTara"));
        digita(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
        preenche(QStringLiteral("txtDepot"), QStringLiteral("D1"), QStringLiteral("txtPayLoad"));
        digita(tela, QStringLiteral("txtPayLoad"), QStringLiteral("30480"));
        // The moment goes in as text with no seconds, so a purchase is exact to the minute: 4
        // March 2025 09:15 becomes "04/03/2025" and "09:15".
        acha<QLineEdit>(tela, QStringLiteral("rozDTPaquisicao"))->setText(quando.toString(QStringLiteral("dd/MM/yyyy")));
        acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(quando.toString(QStringLiteral("HH:mm")));
        // There is no box for the day. Month 7 and year 2016 are stored as 1 July 2016.
        preenche(QStringLiteral("txtMfrMes"), QStringLiteral("7"), QStringLiteral("txtMfrAno"));
        preenche(QStringLiteral("txtMfrAno"), QStringLiteral("2016"), QStringLiteral("txtValorAquisicao"));
        // The value has a decimal comma and the rate a decimal point. Both must be understood:
        // they are stored as 1500.5 and 2.5.
        digita(tela, QStringLiteral("txtValorAquisicao"), QStringLiteral("1500,50"));
        digita(tela, QStringLiteral("txtTaxaAquisicao"), QStringLiteral("2.5"));
        acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->setPlainText(QStringLiteral("COMPRA DO LOTE 3"));
    }

    QDateTime agoraServidor()
    {
        // One reading supplies both date and time; two readings around midnight could join the old
        // day to the new hour. Seconds are dropped because the form takes none, so 14:07:42
        // becomes 14:07:00.
        const QDateTime a = db().agoraServidor();
        return QDateTime(a.date(), QTime(a.time().hour(), a.time().minute()));
    }

    qint64 seco = 0, reefer = 0, tanque = 0, msc = 0, lessor = 0, depot = 0;
    // A raw pointer that is not cleared when the form is destroyed, so a test that closes the form
    // has to watch it through a QPointer.
    frmCompraContainer* form = nullptr;
};

// Covers both halves of a save on the same form: the first inserts a container and a visit, the
// second finds them by number and must update them instead of inserting again.
TEST_P(CompraContainer, ANewUnitIsRegisteredAndGetsAPurchaseVisit)
{
    const QString numero = comDigito(QStringLiteral("MSCU123456"));
    const QDateTime quando(QDate(2025, 3, 4), QTime(9, 15));
    procura(numero);
    // Zero means that no registered unit was found, so the save has to create one.
    EXPECT_EQ(form->unidadeLembrada(), 0);
    preencheCompra(QStringLiteral("40RH"), quando);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    auto u = db().exec(QStringLiteral("SELECT CNTR_ID, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, CNTR_TAM, CNTR_TYPE, MATER_ID, CNTR_PAYLOAD, "
                                      "CNTR_DT_AQUISICAO, CNTR_VALOR_AQUISICAO, CNTR_TAXA_AQUISICAO, CNTR_OBS_AQUISICAO FROM CONTAINER"));
    ASSERT_TRUE(u.next());
    const qint64 cntr = u.value(0).toLongLong();
    EXPECT_EQ(u.value(1).toDouble(), 2200);
    EXPECT_EQ(u.value(2).toLongLong(), reefer);
    EXPECT_EQ(db::Connection::data(u.value(3)), QDate(2016, 7, 1));
    // Size, kind and material were never typed: they follow from choosing type 40RH.
    EXPECT_EQ(u.value(4).toString(), QStringLiteral("40"));
    EXPECT_EQ(u.value(5).toString(), QStringLiteral("REF"));
    EXPECT_EQ(u.value(6).toInt(), 2);
    EXPECT_EQ(u.value(7).toDouble(), 30480);
    EXPECT_EQ(db::Connection::dataHora(u.value(8)), quando);
    EXPECT_DOUBLE_EQ(u.value(9).toDouble(), 1500.5);
    EXPECT_DOUBLE_EQ(u.value(10).toDouble(), 2.5);
    EXPECT_EQ(u.value(11).toString(), QStringLiteral("COMPRA DO LOTE 3"));
    // Closes the result before the form is driven again, so no half-read query stays open while
    // the next save writes.
    u.finish();

    auto v = db().exec(QStringLiteral("SELECT CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, CRUN_STATUS, CRUN_STATUS_MAQ, CARG_ID, "
                                      "CRUN_HDAMAGE, CRUN_VL_IN, DEPOT_ID, ARM_ID, DATA_IN, MOTOR_IN, DATA_IN_ATUA FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toString(), numero);
    EXPECT_EQ(v.value(1).toLongLong(), cntr);
    EXPECT_EQ(v.value(2).toString(), QStringLiteral("F"));
    // Activity 9 marks a visit opened by a purchase; a later test counts purchases by it.
    EXPECT_EQ(v.value(3).toInt(), 9);
    EXPECT_EQ(v.value(4).toString(), QStringLiteral("WS"));
    EXPECT_EQ(v.value(5).toString(), QStringLiteral("SP"));
    EXPECT_EQ(v.value(6).toInt(), 1);
    EXPECT_EQ(v.value(7).toInt(), 0);
    EXPECT_TRUE(v.value(8).isNull());
    EXPECT_EQ(v.value(9).toLongLong(), depot);
    EXPECT_EQ(v.value(10).toLongLong(), msc);
    EXPECT_EQ(db::Connection::dataHora(v.value(11)), quando);
    EXPECT_EQ(v.value(12).toString(), QString());
    // Only its presence is checked, since the test supplies no value for it.
    EXPECT_FALSE(v.value(13).isNull());
    EXPECT_FALSE(v.next());
    v.finish();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    EXPECT_EQ(ultimoLog(), (QStringList{numero, QStringLiteral("Compra de Container - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Compra de Container")}));
    // Cleared, the date and time from the server again.
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(QStringLiteral("rozDTPaquisicao")), db().agoraServidor().toString(QStringLiteral("dd/MM/yyyy")));

    // Loaded again by its number, corrected: both rows change, one visit still.
    procura(numero);
    EXPECT_EQ(form->unidadeLembrada(), cntr);
    EXPECT_GT(form->visitaLembrada(), 0);
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("40RH"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(QStringLiteral("txtDepot")), QStringLiteral("D1"));
    EXPECT_EQ(texto(QStringLiteral("rozDTPaquisicao")), QStringLiteral("04/03/2025"));
    EXPECT_EQ(texto(QStringLiteral("rozHora")), QStringLiteral("09:15"));
    // Typed as 1500,50, the value comes back with a point and without the final zero.
    EXPECT_EQ(texto(QStringLiteral("txtValorAquisicao")), QStringLiteral("1500.5"));
    EXPECT_EQ(texto(QStringLiteral("txtMfrMes")), QStringLiteral("7"));
    EXPECT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), QStringLiteral("COMPRA DO LOTE 3"));
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("2300"));
    // The line list offers shipping lines only; the code box finds a lessor too.
    auto* lista = acha<ComboNome>(tela, QStringLiteral("cboArm"));
    // Text left over from the loaded visit is emptied before the list opens, and processa lets
    // pending events run before the items are read.
    lista->setEditText(QString());
    lista->showPopup();
    processa();
    QStringList nomes;
    for (int i = 0; i < lista->count(); ++i)
        nomes << lista->itemText(i);
    lista->hidePopup();
    EXPECT_EQ(nomes, QStringList{QStringLiteral("ARMADOR MSC")});
    // TEX was missing from the list just read, yet its code is accepted and its id ends up in
    // ARM_ID of the visit.
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("TEX"), QStringLiteral("txtTara"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARM_ID FROM CNTR_RUN")).toLongLong(), lessor);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER")).toDouble(), 2300);
    // Position 2 of the log row names the operation: Inclusao for the first save, Alteracao for
    // this one.
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
}

// A purchase never rewrites the gate-in of a visit made by another movement, nor opens a second visit.
TEST_P(CompraContainer, TheRemarksBoxKeepsTheFormsKeys)
{
    // Enter moves on without a line break; Esc closes the form.
    auto* obs = acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"));
    foca(tela, QStringLiteral("txtObs"));
    tecla(tela, QStringLiteral("txtObs"), Qt::Key_Return);
    EXPECT_NE(focado(), QStringLiteral("txtObs"));
    EXPECT_EQ(obs->toPlainText(), QString());
    // A QPointer turns null by itself when the form is deleted, so the checks below never touch
    // freed memory.
    QPointer<QWidget> aberto = form;
    foca(tela, QStringLiteral("txtObs"));
    tecla(tela, QStringLiteral("txtObs"), Qt::Key_Escape);
    processa();
    // Closing may destroy the form or just hide it, and either counts as closed. If it was
    // destroyed, the fixture's pointer is cleared so that nothing uses it afterwards.
    if (aberto.isNull())
        tela = nullptr;
    EXPECT_TRUE(aberto.isNull() || !aberto->isVisible());
}

// A container row alone does not fill the boxes: this one has tare 2300, a manufacture date in
// June 2015 and value 900, and none of them may appear.
TEST_P(CompraContainer, ARegisteredUnitWithoutAVisitFillsNothing)
{
    const QString numero = comDigito(QStringLiteral("MSCU333333"));
    insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_MFR_DATE, CNTR_VALOR_AQUISICAO) "
                          "VALUES (?, ?, 2300, '2015-06-01', 900) RETURNING CNTR_ID"),
           {numero, seco});
    procura(numero);
    for (const char* caixa : {"txtTpCntr", "txtTara", "txtMfrMes", "txtMfrAno", "txtValorAquisicao"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
}

// The refusal has to come twice, at the lookup and again at the save, because the first message
// does not stop the user from filling in the form and clicking.
TEST_P(CompraContainer, AUnitInTheDepotByAnotherMovementIsNotBought)
{
    const QString numero = comDigito(QStringLiteral("MSCU222222"));
    const qint64 u = unidade(numero, seco, 13);
    const qint64 v = visita(numero, u, QStringLiteral("F"), 1, QVariant(QMetaType::fromType<int>()), msc, depot);
    procura(numero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner já esta no Terminal (DESCARGA DE VAZIOS) !")});
    // The foreign visit must not be remembered, or a save could take it for the purchase to
    // correct.
    EXPECT_EQ(form->visitaLembrada(), 0);
    prompts.limpa();
    preencheCompra(QStringLiteral("20DC"), QDateTime(QDate(2025, 3, 4), QTime(9, 15)));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Conteiner já esta no Terminal (DESCARGA DE VAZIOS) !")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    // The row count alone would miss an overwritten visit, so the entry activity, the purchase
    // date and the log are checked as well.
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {v}).toInt(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_DT_AQUISICAO FROM CONTAINER")).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    // A unit that left the depot, and one registered without any visit, are bought onto their own row.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12 WHERE CRUN_ID = ?"), {v});
    const QString registrada = comDigito(QStringLiteral("MSCU333333"));
    const qint64 semVisita = unidade(registrada, seco, 1);
    for (const QString& n : {numero, registrada}) {
        prompts.limpa();
        procura(n);
        preencheCompra(QStringLiteral("20TK"), QDateTime(QDate(2025, 3, 4), QTime(9, 15)));
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList()) << n.toStdString();
    }
    // Still two containers, so both purchases reused the existing row, while each gained an open
    // visit of its own.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE ACTVY_ID_IN = 9 AND CRUN_COMPLETED = 'F'")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND ACTVY_ID_IN = 9"), {registrada}).toLongLong(),
              semVisita);
    // A type of another kind keeps the unit's kind and material.
    EXPECT_EQ(valor(QStringLiteral("SELECT MATER_ID FROM CONTAINER WHERE CNTR_ID = ?"), {semVisita}).toInt(), 1);
    // A new unit takes its kind from the type, as 40RH gave REF in the first test. This unit was
    // registered without one, and buying it as 20TK leaves that null.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER WHERE CNTR_ID = ?"), {semVisita}).isNull());
}

TEST_P(CompraContainer, TheSaveRefusesAMomentAfterTheServersClockAndMissingValues)
{
    const QString numero = comDigito(QStringLiteral("MSCU444444"));
    procura(numero);
    // With the server at 14:07:42 this gives 14:09:00, over a minute ahead. Adding only 60 seconds
    // would give 14:08:00, which a slow run could reach before the click.
    preencheCompra(QStringLiteral("20DC"), agoraServidor().addSecs(120));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data/Hora é maior que a Data/Hora corrente !")});
    EXPECT_EQ(focado(), QStringLiteral("rozDTPaquisicao"));

    struct Caso {
        QString caixa, valor, mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral("txtValorAquisicao"), QString(), QStringLiteral("Valor da Aquisição Inválido !")},
        {QStringLiteral("txtTaxaAquisicao"), QString(), QStringLiteral("Taxa inválida !")},
        {QStringLiteral("txtPayLoad"), QString(), QStringLiteral("Por favor informe o MGW !")},
        {QStringLiteral("txtTara"), QString(), QStringLiteral("Por favor informe a Tara !")},
    };
    for (const Caso& c : casos) {
        // Everything is filled in again each round because the previous case left its box empty,
        // and that box could answer first. A moment one hour back keeps the clock check out of the
        // way.
        preencheCompra(QStringLiteral("20DC"), agoraServidor().addSecs(-3600));
        digita(tela, c.caixa, c.valor);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.caixa.toStdString();
    }
    auto* data = acha<QLineEdit>(tela, QStringLiteral("rozDTPaquisicao"));
    preencheCompra(QStringLiteral("20DC"), agoraServidor());
    // Set after preencheCompra, which writes this box too. The text has the right shape but names
    // a day that does not exist.
    data->setText(QStringLiteral("31/02/2025"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data invalida !")});
    EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Erro);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);

    // The server's current minute passes.
    preencheCompra(QStringLiteral("20DC"), agoraServidor());
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    // A typed 14:07:00 is not later than a server clock at 14:07:42, so the current minute is
    // accepted.
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated; this line supplies the
// engines.
QV_NOS_DOIS_BANCOS(CompraContainer);

}  // namespace
