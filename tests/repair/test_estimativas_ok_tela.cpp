// The sound-unit survey (frmEstimativasOk) driven offscreen by a master user: picked by part of its
// number, saved and saved again; the save's refusals; the load's refusals; the date and hour checks;
// F4; and the EIR pop-up (frmConsERI) over a stand-in service.

#include "EstimativaDeTeste.h"

#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "common/Validadores.h"
#include "platform/webservice/ConsultaEIRArmador.h"
#include "repair/Reparo.h"
#include "repair/frmConsERI.h"
#include "repair/frmEstimativasOk.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture that drives the real form inside the main window. abre() opens it through its menu
// entry, procura() loads a visit by typing in the box and leaving it, and completa() fills what a
// load does not bring. Messages land in prompts instead of blocking, and the tests then compare
// the prompts, the widgets and the tables.
class TelaEstimativasOk : public MundoEstimativa {
protected:
    void SetUp() override
    {
        MundoEstimativa::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before a window is built on a world that was not set up.
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        // The session is filled before the main window is created, so the window and the forms it
        // opens start with this user and depot. EVA and 50 come back later in the log lines and in
        // USUA_ID.
        s.DepotId = depot;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        // Ties the cargo kCarga to the line. completa() types its code AL, and the save test
        // expects kCarga on the visit.
        executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, ?)"), {arm, kCarga});
        // The load is expected to show this code, ST, in txtMater, and the save to write this
        // row's id to the unit.
        materialSt = insere(QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('ST', 'STEEL') RETURNING MATER_ID"));
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped SetUp, when there is no window or session
        // to undo.
        if (!IsSkipped()) {
            // The EIR fixture installs a handler that captures its own this. Clearing it here
            // keeps it from outliving the fixture.
            webservice::defineServicoEIR({});
            // The window and its forms go first, while the session and the database still exist,
            // and pending events are run before the session is emptied.
            principal.reset();
            processa();
            sessao() = Sessao{};
        }
        MundoEstimativa::TearDown();
    }

    frmEstimativasOk* abre()
    {
        // Going through the menu entry also tests the form's registration. The result is null if
        // the form did not open or has another type, so callers assert on it before use.
        principal->escolhe(QStringLiteral("mnuEstimaUniOk"));
        processa();
        return qobject_cast<frmEstimativasOk*>(principal->formularioAberto(QStringLiteral("frmEstimativasOk")));
    }
    // A unit and its visit waiting for the survey ("WS").
    qint64 visitaWs(const QString& numero, qint64 tipo = 0, qint64 armId = 0)
    {
        // Type 0 stands for a dry unit; the line id is handed on as it is.
        const qint64 crun = visitaDe(numero, tipo ? tipo : tipoDry, entrada, armId);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WS' WHERE CRUN_ID = ?"), {crun});
        return crun;
    }
    void procura(frmEstimativasOk* f, const QString& texto)
    {
        // The look-up runs when the box loses focus, not while typing, so the move to txtCSC is
        // what starts it. With one match the visit is loaded; with several the list opens and
        // nothing is loaded.
        digita(f, QStringLiteral("cboContainer"), texto);
        foca(f, QStringLiteral("txtCSC"));
        processa();
    }
    // What a save needs besides the load: surveyor, cargo and manufacture month.
    void completa(frmEstimativasOk* f)
    {
        digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("VIST"));
        // Each typed code is followed by a change of focus and a run of the event loop, so that
        // its look-up is finished before the next field is touched.
        foca(f, QStringLiteral("txtCodCarga"));
        processa();
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("AL"));
        foca(f, QStringLiteral("txtCSC"));
        processa();
        // Typed as bare digits; the field shows them as 05/2020 and the save stores 1 May 2020.
        digita(f, QStringLiteral("rozDTManuf"), QStringLiteral("052020"));
        foca(f, QStringLiteral("txtCSC"));
        processa();
    }
    int estimativas(qint64 crun) const { return conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}); }

    // Owns the main window and, through it, the forms that abre() returns, so those pointers are
    // valid only until TearDown resets it.
    std::unique_ptr<frmPrincipal> principal;
    // Two days back at a fixed hour: in the past whatever the time of the run, and with a known
    // minute for the tests that try 09:29 and 09:30.
    const QDateTime entrada = QDateTime(QDate::currentDate().addDays(-2), QTime(9, 30));
    qint64 materialSt = 0;
};

TEST_P(TelaEstimativasOk, PartOfANumberSavedThenSavedAgainKeepsCodeAndCounter)
{
    const qint64 crun = visitaWs(QStringLiteral("ABCU1234567"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vistoria da Unidade Ok"));
    // The EIR button stays hidden for this dry unit; the EIR tests below see it on a reefer of a
    // line set up for the service.
    EXPECT_FALSE(f->cmdeEIR->isVisible());

    // Lower case, a dot and only part of the number: the finder must still reach ABCU1234567. It
    // is the only match, so the visit loads at once.
    procura(f, QStringLiteral("abcu.12"));
    ASSERT_TRUE(f->visita().has_value());
    EXPECT_EQ(f->cboContainer->currentText(), QStringLiteral("ABCU 123456-7"));
    // The box is locked while a visit is loaded, so the number shown cannot drift away from the
    // visit that will be saved.
    EXPECT_FALSE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->lblDtEntrada->text(), entrada.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(f->lblStatusCntr->text(), QStringLiteral("WS"));
    EXPECT_EQ(f->txtCSC->text(), QStringLiteral("ACEP"));
    EXPECT_EQ(f->txtTara->text(), QStringLiteral("2200"));
    EXPECT_EQ(f->txtMater->text(), QStringLiteral("ST"));
    EXPECT_FALSE(f->chkCA->isVisible());
    completa(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // A good save is silent. Comparing with an empty list also prints any unexpected message when
    // the check fails.
    EXPECT_EQ(prompts.textos(), QStringList());

    db::Leitor e = db().le(QStringLiteral("SELECT ESMT_REVISAO, ESMT_STATUS, CONDIT_ID, ESMT_CODIGO, ESMT_REFERENCIA, USUA_ID, ESMT_OBSERVACAO "
                                          "FROM ESTIMATIVAS WHERE CRUN_ID = ?"),
                           {crun});
    ASSERT_TRUE(e.proxima());
    EXPECT_EQ(e.inteiro(QStringLiteral("ESMT_REVISAO")), 0);
    EXPECT_EQ(e.texto(QStringLiteral("ESMT_STATUS")), QStringLiteral("N"));
    EXPECT_EQ(e.inteiro(QStringLiteral("CONDIT_ID")), 17);
    // The first save of a visit draws a number: the counter goes from 10 to 11 and the code
    // becomes XY100011. The second save below must leave both as they are.
    EXPECT_EQ(e.texto(QStringLiteral("ESMT_CODIGO")), QStringLiteral("XY100011"));
    EXPECT_EQ(e.texto(QStringLiteral("ESMT_REFERENCIA")), QStringLiteral("ABCU 123456-7"));
    EXPECT_EQ(e.inteiro(QStringLiteral("USUA_ID")), 50);
    // No second row: the save made exactly one estimate for the visit.
    EXPECT_FALSE(e.proxima());
    EXPECT_EQ(contador(arm), 11);

    db::Leitor v = db().le(QStringLiteral("SELECT CRUN_STATUS, CRUN_DT_VISTORIA, CRUN_DATAOK, CARG_ID, DATA_VIST_OK_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"),
                           {crun});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_STATUS")), QStringLiteral("OK"));
    EXPECT_TRUE(v.dataHora(QStringLiteral("CRUN_DT_VISTORIA")).isValid());
    // One survey time goes to both columns, cut to the minute.
    EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_DT_VISTORIA")), v.dataHora(QStringLiteral("CRUN_DATAOK")));
    EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_DT_VISTORIA")).time().second(), 0);
    EXPECT_EQ(v.inteiro(QStringLiteral("CARG_ID")), kCarga);
    EXPECT_FALSE(v.nulo(QStringLiteral("DATA_VIST_OK_ATUA")));

    db::Leitor u = db().le(QStringLiteral("SELECT C.CNTR_CSC, C.CNTR_MFR_DATE, C.CNTR_PAYLOAD, C.MATER_ID, C.CNTR_TARA, C.CNTR_CA FROM CONTAINER C "
                                          "JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?"),
                           {crun});
    ASSERT_TRUE(u.proxima());
    EXPECT_EQ(u.texto(QStringLiteral("CNTR_CSC")), QStringLiteral("ACEP"));
    EXPECT_EQ(u.data(QStringLiteral("CNTR_MFR_DATE")), QDate(2020, 5, 1));
    EXPECT_DOUBLE_EQ(u.numero(QStringLiteral("CNTR_PAYLOAD")), 30000);
    EXPECT_EQ(u.inteiro(QStringLiteral("MATER_ID")), materialSt);
    EXPECT_DOUBLE_EQ(u.numero(QStringLiteral("CNTR_TARA")), 2200);
    // The CA box is hidden for a dry unit, and the column is left null instead of getting a "no"
    // value.
    EXPECT_TRUE(u.nulo(QStringLiteral("CNTR_CA")));
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("ABCU 123456-7|Estimativa Ok - Talvik|Inclusao|EVA|Estimativa")});

    // Cleared after the save; the same visit ("OK" now) loads its survey back and saves as a change.
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->cboContainer->currentText(), QString());
    // The visit's status is OK by now and no longer WS. The load takes it because its newest
    // estimate is a sound-unit one, not a damage one.
    procura(f, QStringLiteral("ABCU1234567"));
    ASSERT_TRUE(f->visita().has_value());
    EXPECT_EQ(f->txtVistoriado->text(), QStringLiteral("VIST"));
    EXPECT_EQ(f->txtCodCarga->text(), QStringLiteral("AL"));
    EXPECT_EQ(f->rozDTManuf->text(), QStringLiteral("05/2020"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    // Saving again edits the same row: still one estimate, the same code, and the counter still at
    // 11.
    EXPECT_EQ(estimativas(crun), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("XY100011"));
    EXPECT_EQ(contador(arm), 11);
    // value(1) gives an empty string when there is no second log line, so a missing entry shows as
    // a failed comparison and not as an index out of range.
    EXPECT_EQ(linhasDoLog().value(1), QStringLiteral("ABCU 123456-7|Estimativa Ok - Talvik|Alteracao|EVA|Estimativa"));
}

// Only an empty CSC box is refused: blanks are saved as an empty CSC, and apostrophes never reach the
// unit's row.
TEST_P(TelaEstimativasOk, TheCscIsRefusedOnlyWhenEmptyAndStoredWithoutApostrophes)
{
    const struct {
        const char* numero;
        const char* digitado;
        const char* guardado;
    } casos[] = {{"ABCU1234567", "   ", ""}, {"ABCU1299990", " BR'12 ", "BR12"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.digitado);
        visitaWs(QString::fromLatin1(k.numero));
        frmEstimativasOk* f = abre();
        ASSERT_NE(f, nullptr);
        procura(f, QString::fromLatin1(k.numero));
        ASSERT_TRUE(f->visita().has_value());
        completa(f);
        // Set after the load and after completa(), because the load itself fills this box with the
        // unit's CSC and would replace an earlier text.
        f->txtCSC->setText(QString::fromLatin1(k.digitado));
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_CSC FROM CONTAINER WHERE CNTR_NUMERO = ?"), {QString::fromLatin1(k.numero)}).toString(),
                  QString::fromLatin1(k.guardado));
    }
}

// Each case starts from a form that would save, spoils one thing and presses Gravar. One message,
// the right icon and the focus on the field to correct are expected, with the database untouched.
TEST_P(TelaEstimativasOk, EverySaveRefusalShowsItsMessageAndWritesNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(frmEstimativasOk*)> estraga;
        QString mensagem;
        Icone icone;
        QString foco;   // empty: not checked
    };
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString antes = entrada.date().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    // A lambda may spoil just one field. If two were wrong, the case would depend on the order of
    // the checks in the save, as it stops at the first one that fails.
    const QList<Caso> casos{
        {"no visit chosen", [](frmEstimativasOk* f) { f->cboContainer->setEditText(QString()); }, QStringLiteral("Por favor informe o numero do Container !"),
         Icone::Aviso, {}},
        {"no date", [](frmEstimativasOk* f) { f->rozDtEst->clear(); }, QStringLiteral("Por favor digite a Data !"), Icone::Aviso, QStringLiteral("rozDtEst")},
        {"no surveyor", [](frmEstimativasOk* f) { f->parVistoriado->limpa(); }, QStringLiteral("Por favor informe o Vistoriador !"), Icone::Informacao,
         QStringLiteral("txtVistoriado")},
        {"survey before gate-in", [&](frmEstimativasOk* f) { f->rozDtEst->setText(antes); },
         QStringLiteral("Data da Vistoria é menor que a Data da Entrada !"), Icone::Aviso, QStringLiteral("rozDtEst")},
        {"cargo OU", [](frmEstimativasOk* f) { f->txtCodCarga->setText(QStringLiteral("OU")); }, QStringLiteral("Por favor informe o Tipo de Carga !"),
         Icone::Informacao, QStringLiteral("txtCodCarga")},
        {"no cargo", [](frmEstimativasOk* f) { f->parCarga->limpa(); }, QStringLiteral("Por favor informe o Tipo de Carga !"), Icone::Informacao,
         QStringLiteral("txtCodCarga")},
        {"no tare", [](frmEstimativasOk* f) { f->txtTara->clear(); }, QStringLiteral("Por favor informe a Tara !"), Icone::Informacao,
         QStringLiteral("txtTara")},
        // The tare goes in as a number: a text that is none is asked for again.
        {"tare 2,,5", [](frmEstimativasOk* f) { f->txtTara->setText(QStringLiteral("2,,5")); }, QStringLiteral("Por favor informe a Tara !"),
         Icone::Informacao, QStringLiteral("txtTara")},
        {"tare 1.2.3", [](frmEstimativasOk* f) { f->txtTara->setText(QStringLiteral("1.2.3")); }, QStringLiteral("Por favor informe a Tara !"),
         Icone::Informacao, QStringLiteral("txtTara")},
        {"tare 5-", [](frmEstimativasOk* f) { f->txtTara->setText(QStringLiteral("5-")); }, QStringLiteral("Por favor informe a Tara !"),
         Icone::Informacao, QStringLiteral("txtTara")},
        {"no CSC", [](frmEstimativasOk* f) { f->txtCSC->clear(); }, QStringLiteral("Por favor informe o CSC !"), Icone::Informacao,
         QStringLiteral("txtCSC")},
        {"MGW zero", [](frmEstimativasOk* f) { f->txtMGW->setText(QStringLiteral("0")); }, QStringLiteral("Por favor informe o MGW !"),
         Icone::Informacao, QStringLiteral("txtMGW")},
        {"bad manufacture month", [](frmEstimativasOk* f) { f->rozDTManuf->setText(QStringLiteral("13/2020")); },
         QStringLiteral("Por favor informe uma data de fabricação válida !"), Icone::Informacao, QStringLiteral("rozDTManuf")},
        {"no material", [](frmEstimativasOk* f) { f->parMaterial->limpa(); }, QStringLiteral("Por favor informe o material do container !"),
         Icone::Informacao, QStringLiteral("cboMaterial")},
        {"survey in the future", [&](frmEstimativasOk* f) { f->rozDtEst->setText(amanha); },
         QStringLiteral("Data/Hora da Vistoria e maior que a Data/Hora corrente !"), Icone::Aviso, QStringLiteral("rozDtEst")},
    };
    // One visit serves all the cases. That works because a refused save leaves it in WS with no
    // estimate, so it can be loaded again.
    const qint64 crun = visitaWs(QStringLiteral("ABCU1234567"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The box is locked while a visit is loaded, so the form has to be emptied before the
        // number can be typed again.
        clica(f, QStringLiteral("cmdNovo"));
        procura(f, QStringLiteral("ABCU1234567"));
        ASSERT_TRUE(f->visita().has_value());
        completa(f);
        // Cleared after loading and filling, so what is counted below comes from the spoiled field
        // and from Gravar.
        prompts.limpa();
        c.estraga(f);
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        // Exactly one message. It is an ASSERT because the next lines index the list; a failure
        // here ends the whole test, not just this case.
        ASSERT_EQ(prompts.mensagens().size(), 1);
        EXPECT_EQ(prompts.mensagens()[0].texto, c.mensagem);
        EXPECT_EQ(prompts.mensagens()[0].icone, c.icone);
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
        if (!c.foco.isEmpty())
            EXPECT_EQ(focado(), c.foco);
        EXPECT_EQ(estimativas(crun), 0);
        // Still WS: the visit must not be moved on when its estimate is refused.
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("WS"));
    }
    // Checked once after the loop: none of the refusals may have drawn a number from the line or
    // written a log line.
    EXPECT_EQ(contador(arm), 10);
    EXPECT_EQ(linhasDoLog(), QStringList());
}

// The save writes the unit's register row back: another workstation's change to what the screen shows
// of it, after the load, refuses the save with nothing written; a change to another column does not.
TEST_P(TelaEstimativasOk, AnotherWorkstationsChangeToTheUnitIsNotWrittenOver)
{
    // The first three cases change a column that the screen loads and writes back, and must be
    // refused. The last changes CNTR_REF, which it does not write, and must not stand in the way.
    const struct {
        const char* nome;
        QString dez;       // the unit's number without its check digit
        QString mudanca;   // run on another connection after the load
        bool recusa;
    } casos[] = {
        {"tare", QStringLiteral("ABCU123450"), QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2350 WHERE CNTR_NUMERO = ?"), true},
        {"CSC", QStringLiteral("ABCU123451"), QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'OUTRO' WHERE CNTR_NUMERO = ?"), true},
        {"payload", QStringLiteral("ABCU123452"), QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 28000 WHERE CNTR_NUMERO = ?"), true},
        {"a column the screen leaves", QStringLiteral("ABCU123453"), QStringLiteral("UPDATE CONTAINER SET CNTR_REF = 'X' WHERE CNTR_NUMERO = ?"),
         false},
    };
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Completes the ten characters with a computed check digit, so each case has a well-formed
        // number of eleven characters and a unit of its own.
        const QString numero = c.dez + QString::number(DigitoCntr(c.dez));
        const qint64 crun = visitaWs(numero);
        clica(f, QStringLiteral("cmdNovo"));
        procura(f, numero);
        ASSERT_TRUE(f->visita().has_value());
        completa(f);
        // Runs between the load and the save, on a connection of its own, so the form still holds
        // the old values when Gravar is pressed.
        banco().outraConexao()->exec(c.mudanca, {numero});
        const auto unidade = [&] {
            auto q = db().exec(QStringLiteral("SELECT CNTR_TARA, CNTR_CSC, CNTR_PAYLOAD, CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero});
            return q.next() ? QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)} : QVariantList{};
        };
        // Read after the other connection's change, so it already holds the new value. In the tare
        // case that is 2350, and a save writing back the loaded 2200 would break the comparison
        // below.
        const QVariantList antes = unidade();
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        if (c.recusa) {
            EXPECT_EQ(prompts.textos(), QStringList{dados::kLinhaAlteradaEmOutraEstacao});
            EXPECT_EQ(unidade(), antes);
            EXPECT_EQ(estimativas(crun), 0);
            // The refusal has to take back the whole save, not only the unit's row: no estimate is
            // left and the visit still waits.
            EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("WS"));
        } else {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(estimativas(crun), 1);
            // The save went through and the other connection's X is still there, so the update
            // names its columns and does not rewrite the full row.
            EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_REF FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}).toString(), QStringLiteral("X"));
        }
    }
}

TEST_P(TelaEstimativasOk, NumberTypedWithoutChoosingAVisitIsRefusedNotACrash)
{
    visitaWs(QStringLiteral("ABCU1234567"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    // Gravar runs before the box's look-up (the click comes ahead of the focus-loss check).
    f->cboContainer->setEditText(QStringLiteral("ABCU1234567"));
    // The click comes straight after the text, with no events run in between. The box shows a full
    // number but visita() is still empty, so the save has to go by the loaded visit and not by the
    // text.
    f->cmdGravar->click();
    ASSERT_FALSE(prompts.textos().isEmpty());
    EXPECT_EQ(prompts.textos().first(), QStringLiteral("Por favor informe o numero do Container !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 0);
}

TEST_P(TelaEstimativasOk, TheCargoCodeIsLookedUpOnlyOnALoadedVisit)
{
    visitaWs(QStringLiteral("ABCU1234567"));
    visitaWs(QStringLiteral("ABCU7654321"));
    struct Caso {
        const char* nome;
        QString container;      // a whole number loads its visit; a part of two numbers lists both and loads neither
        QString codigo;
        QStringList mensagens;
        QString codigoDepois;
    };
    // With nothing in the box, leaving the cargo field asks for the container and wipes the code.
    // With a number typed but not loaded, the code stays as typed with no look-up and no message.
    // With a visit loaded, AL is accepted, and QQ is reported as not registered and wiped.
    const Caso casos[] = {
        {"sem visita, caixa vazia", {}, QStringLiteral("AL"), {QStringLiteral("Por favor informe o numero do Container !")}, {}},
        {"sem visita, numero digitado", QStringLiteral("ABCU"), QStringLiteral("AL"), {}, QStringLiteral("AL")},
        {"visita carregada", QStringLiteral("ABCU1234567"), QStringLiteral("AL"), {}, QStringLiteral("AL")},
        {"visita carregada, codigo desconhecido", QStringLiteral("ABCU1234567"), QStringLiteral("QQ"),
         {QStringLiteral("Código não cadastrado !")}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmEstimativasOk* f = abre();
        ASSERT_NE(f, nullptr);
        f->cmdNovo->click();
        processa();
        // Eleven characters make a whole number, which loads its visit. The only other text used
        // is ABCU, which fits both visits and therefore opens the list.
        if (k.container.size() == 11) {
            procura(f, k.container);
        } else if (!k.container.isEmpty()) {
            // Typed over the box's list, not yet looked up: no visit is loaded.
            procura(f, k.container);
            // The list is closed and the text put back by hand, so the box holds characters while
            // no visit is loaded.
            f->cboContainer->hidePopup();
            f->cboContainer->setEditText(k.container);
        }
        prompts.limpa();
        digita(f, QStringLiteral("txtCodCarga"), k.codigo);
        foca(f, QStringLiteral("txtCSC"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        // nome is a const char*; the std::string makes this a comparison of text and not of
        // addresses.
        if (k.nome == std::string("sem visita, caixa vazia")) {
            ASSERT_EQ(prompts.mensagens().size(), 1);
            EXPECT_EQ(prompts.mensagens().first().icone, Icone::Informacao);
        }
        EXPECT_EQ(f->txtCodCarga->text(), k.codigoDepois);
    }
}

TEST_P(TelaEstimativasOk, LoadRefusesDamageEstimatesAndOtherStatuses)
{
    struct Caso {
        const char* nome;
        QString status;
        // A null string is still a valid QVariant, which lets the table tell "an estimate whose
        // status is NULL" from "no estimate at all".
        QVariant estimativa;   // the newest estimate's ESMT_STATUS; invalid: none
        QString mensagem;      // empty: none
        bool gravar;
        bool carregada;
    };
    // The two refusals differ in what they leave behind. A damage estimate is loaded and shown,
    // but Gravar is switched off. A visit in AR is not loaded at all, and Gravar stays enabled. An
    // estimate without a status counts as neither and can be saved.
    const QList<Caso> casos{
        {"damage estimate", QStringLiteral("OK"), QStringLiteral("D"), QStringLiteral(" Este container possui uma estimativa de avarias. Verifique !!!"),
         false, true},
        {"estimate without status", QStringLiteral("WS"), QVariant(QMetaType::fromType<QString>()), QString(), true, true},
        {"status AR", QStringLiteral("AR"), QVariant(), QStringLiteral("Somente para Container com o Status Aguardando Vistoria !"), true, false},
    };
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString numero = QStringLiteral("ABCU12345%1").arg(n++, 2, 10, QLatin1Char('0'));
        const qint64 crun = visitaWs(numero);
        // visitaWs() leaves the visit in WS, so the case's own status has to be written after it.
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ? WHERE CRUN_ID = ?"), {c.status, crun});
        if (c.estimativa.isValid())
            executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_STATUS, ESMT_DT_REVISAO) VALUES (?, ?, 0, ?, ?)"),
                    {crun, arm, c.estimativa, entrada.addSecs(3600)});
        clica(f, QStringLiteral("cmdNovo"));
        prompts.limpa();
        procura(f, numero);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(f->cmdGravar->isEnabled(), c.gravar);
        EXPECT_EQ(f->visita().has_value(), c.carregada);
        // The box is locked exactly when a visit was loaded, even if that visit may not be saved.
        EXPECT_EQ(f->cboContainer->isEnabled(), !c.carregada);
        // The hour shown comes from the estimate and not from the gate-in: 09:30 plus 3600 seconds
        // gives 10:30.
        if (c.estimativa.isValid())
            EXPECT_EQ(f->rozHora->text(), entrada.addSecs(3600).toString(QStringLiteral("HH:mm")));
    }
}

TEST_P(TelaEstimativasOk, DateAndHourChecksEnableAndDisableGravar)
{
    struct Caso {
        const char* nome;
        QString campo, texto;
        QString mensagem;
        bool gravar;
    };
    // The gate-in day itself, so that the hour alone decides: 09:29 is one minute too early, and
    // 09:30, equal to the gate-in, is accepted.
    const QString dia = entrada.toString(QStringLiteral("ddMMyyyy"));
    // An hour that is empty, impossible or too early switches Gravar off, and the empty one does
    // so without a message. A wrong date is reported but leaves Gravar enabled; a date before the
    // gate-in is caught again by the save's own check.
    const QList<Caso> casos{
        {"empty hour", QStringLiteral("rozHora"), QString(), QString(), false},
        {"hour that is no time", QStringLiteral("rozHora"), QStringLiteral("2561"), QStringLiteral("Hora Invalida !"), false},
        {"hour before the gate-in", QStringLiteral("rozHora"), QStringLiteral("0929"), QStringLiteral("Data da Vistoria e menor qua a Data de Entrada !"),
         false},
        {"hour at the gate-in", QStringLiteral("rozHora"), QStringLiteral("0930"), QString(), true},
        {"date that is no date", QStringLiteral("rozDtEst"), QStringLiteral("31022026"), QStringLiteral("Data Invalida !"), true},
        {"date before the gate-in", QStringLiteral("rozDtEst"), entrada.date().addDays(-1).toString(QStringLiteral("ddMMyyyy")),
         QStringLiteral("Data da Vistoria é menor que a Data da Entrada !"), true},
    };
    visitaWs(QStringLiteral("ABCU1234567"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        clica(f, QStringLiteral("cmdNovo"));
        procura(f, QStringLiteral("ABCU1234567"));
        ASSERT_TRUE(f->visita().has_value());
        // Puts the survey on the gate-in day before the field under test is touched. On a later
        // day 09:29 would come after the gate-in and raise nothing.
        digita(f, QStringLiteral("rozDtEst"), dia);
        foca(f, QStringLiteral("txtTara"));
        processa();
        // Moving the date back may itself bring up a message, depending on the hour that was
        // loaded; it is dropped so that only the case's own input counts.
        prompts.limpa();
        digita(f, c.campo, c.texto);
        foca(f, QStringLiteral("txtTara"));
        processa();
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(f->cmdGravar->isEnabled(), c.gravar);
        // After a message the focus has to return to the field that caused it, although the test
        // had moved on to txtTara.
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(focado(), c.campo);
    }
}

// The finder copies the typed text and drops its list only for several visits: with none it stays
// closed and empty.
TEST_P(TelaEstimativasOk, TheFinderCopiesTheTextAndOpensOnlyForSeveral)
{
    visitaWs(QStringLiteral("ABCU1234567"));
    visitaWs(QStringLiteral("ABCU1299990"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* digitado;
        int listadas;
        bool aberta;
    };
    // zzzu fits no visit, so the list stays empty and closed; abcu12 fits both, so it opens with
    // two entries. A single match is left out here because it loads the visit instead.
    for (const Caso& k : {Caso{"zzzu", 0, false}, Caso{"abcu12", 2, true}}) {
        SCOPED_TRACE(k.digitado);
        clica(f, QStringLiteral("cmdNovo"));
        processa();
        // A known old value, so the check below can pass only if this search wrote to the
        // clipboard.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        procura(f, QString::fromLatin1(k.digitado));
        // The copy is in upper case: zzzu arrives as ZZZU.
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(k.digitado).toUpper());
        EXPECT_EQ(f->cboContainer->count(), k.listadas);
        EXPECT_EQ(f->cboContainer->view()->isVisible(), k.aberta);
        // Closed before the next pass, or an open list would carry over into it.
        f->cboContainer->hidePopup();
    }
}

TEST_P(TelaEstimativasOk, F4PastesTheNumberAndLoadsIt)
{
    const qint64 crun = visitaWs(QStringLiteral("ABCU1234567"));
    // A second visit with another number, so that loading just any waiting visit would fail the
    // crunId check.
    visitaWs(QStringLiteral("ZZZU7654321"));
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    // F4 takes its text from the clipboard, so the number is put there first; nothing is typed
    // into the box.
    QApplication::clipboard()->setText(QStringLiteral("ABCU1234567"));
    tecla(f, QStringLiteral("cboContainer"), Qt::Key_F4);
    processa();
    ASSERT_TRUE(f->visita().has_value());
    EXPECT_EQ(f->visita()->crunId, crun);
    EXPECT_EQ(f->lblPatio->text(), QStringLiteral("SSZ"));
}

TEST_P(TelaEstimativasOk, PickerListsEveryVisitOfTheNumberNewestFirst)
{
    // An older stay of the same unit, completed and already gated out. The picker must still list
    // it, below the current one.
    const qint64 antiga = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ARM_ID, DATA_IN, DATA_OUT) "
                                                "VALUES ('ABCU1234567', 'T', ?, ?, ?) RETURNING CRUN_ID"),
                                 {arm, entrada.addDays(-30), entrada.addDays(-20)});
    const qint64 nova = visitaWs(QStringLiteral("ABCU1234567"));
    // This number also begins with ABCU12, so the count of 2 below shows that a visit without a
    // gate-in is left out.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ARM_ID) VALUES ('ABCU1299990', 'F', ?)"), {arm});   // no gate-in
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ABCU12"));
    f->cboContainer->hidePopup();
    ASSERT_EQ(f->cboContainer->count(), 2);
    // Each entry carries its CRUN_ID as item data. That is what tells the two stays apart, since
    // their number is the same.
    EXPECT_EQ(f->cboContainer->itemData(0).toLongLong(), nova);
    EXPECT_EQ(f->cboContainer->itemData(1).toLongLong(), antiga);
    // With two entries the finder must not choose for the user, so no visit is loaded yet.
    EXPECT_FALSE(f->visita().has_value());
    EXPECT_EQ(prompts.textos(), QStringList());
}

// ---- EIR ---------------------------------------------------------------------------------------

webservice::ResultadoEIR resultadoCompleto()
{
    // An answer with each text field filled, partly in lower case and with stray blanks (" lt",
    // "reef "), so the tests can see what the pop-up trims, upper-cases or leaves alone. Cases
    // change a copy of it.
    webservice::ResultadoEIR r;
    r.tipo1 = QStringLiteral("45");
    r.tipo2 = QStringLiteral("reef ");
    r.tipo3 = QStringLiteral("R1");
    r.fabricacao1 = QStringLiteral("05");
    r.fabricacao2 = QStringLiteral("2020");
    r.propriedade = QStringLiteral(" lt");
    r.lessor = QStringLiteral("textainer");
    r.contrato = QStringLiteral("c-99");
    r.grade = QStringLiteral("a");
    r.fabricante = QStringLiteral("carrier");
    r.modelo = QStringLiteral("69nt40");
    r.versaoSoftware = QStringLiteral("5.1");
    r.idControlador = QStringLiteral("77");
    r.tipoPti = QStringLiteral("full");
    r.statusPti = QStringLiteral("pass");
    return r;
}

class EirEstimativasOk : public TelaEstimativasOk {
protected:
    void SetUp() override
    {
        TelaEstimativasOk::SetUp();
        if (IsSkipped())
            return;
        roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"), QStringLiteral("ARM_USUA_API_EIR = 'usuario', ARM_END_API_EIR = 'https://eir.exemplo/api'"));
        // The handler captures this, so it may not be called once the fixture is gone; the
        // parent's TearDown removes it.
        webservice::defineServicoEIR([this](const webservice::ConfiguracaoEIR& cfg, const QString& container) {
            ++consultas;
            usuario = cfg.usuario;
            consultado = container;
            return resposta;
        });
    }
    // Searched among the main window's children by object name; null means that no pop-up is open.
    frmConsERI* popup() const { return principal->findChild<frmConsERI*>(QStringLiteral("frmConsERI")); }

    qint64 roz = 0;
    int consultas = 0;
    QString usuario, consultado;
    webservice::ResultadoEIR resposta = resultadoCompleto();
};

TEST_P(EirEstimativasOk, RozReeferFillsEveryLabelAndHoldsTheSurveyUntilSair)
{
    visitaWs(QStringLiteral("ROZU1234567"), tipoReefer, roz);
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ROZU1234567"));
    ASSERT_TRUE(f->cmdeEIR->isVisible());
    EXPECT_TRUE(f->chkCA->isVisible());
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(consultado, QStringLiteral("ROZU1234567"));
    EXPECT_EQ(usuario, QStringLiteral("usuario"));
    // A QPointer turns null by itself when the form is deleted, which is how the test later sees
    // that Sair destroyed it and did not just hide it.
    QPointer<frmConsERI> d = popup();
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Informações do EIR"));
    // The type parts are shown as they came: "reef " keeps its case and its blank, hence the two
    // blanks before the second dash. The other texts are upper-cased, and " lt" is trimmed and
    // recognised as leasing, which brings in lessor and contract.
    const QList<std::pair<QLabel*, QString>> esperado{
        {d->lblCntr, QStringLiteral("ROZU1234567")},   {d->lblTpCntr, QStringLiteral("45 - reef  - R1")},
        {d->lblDtManuf, QStringLiteral("05/2020")},    {d->lblInfGeral, QStringLiteral("LEASING - TEXTAINER - Contrato - C-99")},
        {d->lblGrade, QStringLiteral("A")},            {d->lblFab, QStringLiteral("CARRIER")},
        {d->lblModelo, QStringLiteral("69NT40")},      {d->lblVersion, QStringLiteral("5.1")},
        {d->lblIdMicro, QStringLiteral("77")},         {d->lblTypePTI, QStringLiteral("FULL")},
        {d->lblStatus, QStringLiteral("PASS")}};
    for (const auto& [rotulo, texto] : esperado)
        EXPECT_EQ(rotulo->text(), texto) << rotulo->objectName().toStdString();
    // The survey form is disabled while the pop-up is open and comes back when it closes, so
    // nothing can be saved behind it.
    EXPECT_FALSE(f->isEnabled());
    clica(d, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(f->isEnabled());
}

TEST_P(EirEstimativasOk, ErrorsAndLinesWithoutUserOpenNothing)
{
    visitaWs(QStringLiteral("ROZU1234567"), tipoReefer, roz);
    frmEstimativasOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("ROZU1234567"));
    resposta = {};
    // The service's own text is not passed on to the user: the prompt says just "Erro !" and
    // carries no icon.
    resposta.erro = QStringLiteral("token expirado");
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Erro !")});
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Nenhum);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(f->isEnabled());

    // The line loses its user after the visit was loaded. The next click must notice, so the
    // setting has to be read at the click and not kept from the load.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_USUA_API_EIR = NULL WHERE ARM_ID = ?"), {roz});
    prompts.limpa();
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    // Still the one call from the failed query: without a user the service is not asked, and
    // nothing is shown either.
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(popup(), nullptr);
}

TEST_P(EirEstimativasOk, MissingValuesAndDryUnitsLeaveTheirLabelsEmpty)
{
    struct Caso {
        const char* nome;
        std::function<void(webservice::ResultadoEIR&)> muda;
        QString tipo, fabricacao, infGeral, fabricante;
    };
    // A dry unit empties the maker and the PTI status but keeps its type text. A first type part
    // of NULL empties the whole type. " null " as the month leaves just the year, 2020. The
    // leasing line needs both a leased unit and a lessor; a contract number alone does not bring
    // it up.
    const QList<Caso> casos{
        {"dry unit", [](auto& r) { r.tipo2 = QStringLiteral("DRY"); }, QStringLiteral("45 - DRY - R1"), QStringLiteral("05/2020"),
         QStringLiteral("LEASING - TEXTAINER - Contrato - C-99"), QString()},
        {"type part 1 missing", [](auto& r) { r.tipo1 = QStringLiteral("NULL"); }, QString(), QStringLiteral("05/2020"),
         QStringLiteral("LEASING - TEXTAINER - Contrato - C-99"), QStringLiteral("CARRIER")},
        {"first date part null", [](auto& r) { r.fabricacao1 = QStringLiteral(" null "); }, QStringLiteral("45 - reef  - R1"), QStringLiteral("2020"),
         QStringLiteral("LEASING - TEXTAINER - Contrato - C-99"), QStringLiteral("CARRIER")},
        {"contract without lessor", [](auto& r) { r.lessor.clear(); }, QStringLiteral("45 - reef  - R1"), QStringLiteral("05/2020"), QString(),
         QStringLiteral("CARRIER")},
        {"not leased", [](auto& r) { r.propriedade = QStringLiteral("OW"); }, QStringLiteral("45 - reef  - R1"), QStringLiteral("05/2020"), QString(),
         QStringLiteral("CARRIER")},
    };
    // One form is filled again and again without being shown. A label that must be empty was often
    // filled by the case before, so preenche() has to clear old texts and not only write new ones.
    frmConsERI d;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        webservice::ResultadoEIR r = resultadoCompleto();
        c.muda(r);
        d.preenche(QStringLiteral("ROZU1234567"), r);
        EXPECT_EQ(d.lblTpCntr->text(), c.tipo);
        EXPECT_EQ(d.lblDtManuf->text(), c.fabricacao);
        EXPECT_EQ(d.lblInfGeral->text(), c.infGeral);
        EXPECT_EQ(d.lblFab->text(), c.fabricante);
        // The PTI status goes together with the maker: both are empty for the dry unit and filled
        // in the other cases.
        EXPECT_EQ(d.lblStatus->text(), c.fabricante.isEmpty() ? QString() : QStringLiteral("PASS"));
    }
}

// The type's three parts: chained on the sound-unit surveys, each on its own test for the
// pre-registration estimate (a part after a missing one still shows there).
TEST_P(EirEstimativasOk, TypePartsChainedOrEachOnItsOwn)
{
    struct Caso {
        QString tipo1, tipo2, tipo3, encadeadas, independentes;
    };
    // Chained, the text ends at the first missing part: 45, empty, R1 gives 45, and a missing
    // first part gives nothing. On their own tests the same values give "45 - R1" and " - REEF -
    // R1", with the dash kept in front. Only the upper-case NULL counts as missing here; "null" is
    // shown as text.
    const Caso casos[] = {
        {QStringLiteral("45"), QStringLiteral("REEF"), QStringLiteral("R1"), QStringLiteral("45 - REEF - R1"), QStringLiteral("45 - REEF - R1")},
        {QStringLiteral("45"), QString(), QStringLiteral("R1"), QStringLiteral("45"), QStringLiteral("45 - R1")},
        {QStringLiteral("NULL"), QStringLiteral("REEF"), QStringLiteral("R1"), QString(), QStringLiteral(" - REEF - R1")},
        {QStringLiteral("null"), QStringLiteral("NULL"), QStringLiteral("x"), QStringLiteral("null"), QStringLiteral("null - x")},
    };
    frmConsERI d;
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tipo1 + QLatin1Char('|') + c.tipo2 + QLatin1Char('|') + c.tipo3).toStdString());
        webservice::ResultadoEIR r = resultadoCompleto();
        r.tipo1 = c.tipo1;
        r.tipo2 = c.tipo2;
        r.tipo3 = c.tipo3;
        // Both modes are run on the same form and the same answer, so the second call also has to
        // replace the text left by the first.
        d.preenche(QStringLiteral("ROZU1234567"), r, PartesDoTipo::Encadeadas);
        EXPECT_EQ(d.lblTpCntr->text(), c.encadeadas);
        d.preenche(QStringLiteral("ROZU1234567"), r, PartesDoTipo::Independentes);
        EXPECT_EQ(d.lblTpCntr->text(), c.independentes);
    }
}

TEST_P(EirEstimativasOk, ASecondOpenerTakesThePopUpAndTheFirstIsEnabledAtOnce)
{
    QWidget primeiro, segundo;
    QPointer<frmConsERI> d = MostraConsultaEIR(&primeiro, QStringLiteral("ROZU1234567"), resultadoCompleto());
    EXPECT_FALSE(primeiro.isEnabled());
    // The same pointer comes back: there is a single pop-up, which is filled again for the new
    // opener. The first opener has to be released at that moment, because closing the pop-up later
    // enables the second one.
    EXPECT_EQ(MostraConsultaEIR(&segundo, QStringLiteral("ROZU7654321"), resultadoCompleto()), d.data());
    EXPECT_TRUE(primeiro.isEnabled());
    EXPECT_FALSE(segundo.isEnabled());
    EXPECT_EQ(d->lblCntr->text(), QStringLiteral("ROZU7654321"));
    clica(d, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(segundo.isEnabled());
}

}  // namespace

QV_NOS_DOIS_BANCOS(TelaEstimativasOk);
// The suite is instantiated by its own name; deriving from TelaEstimativasOk does not bring its
// tests in with the line above.
QV_NOS_DOIS_BANCOS(EirEstimativasOk);
