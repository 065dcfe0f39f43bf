// The seal control screen driven as a user does, on both engines.

#include "TesteLacres.h"

#include "common/Gravacao.h"
#include "containers/regras/Lacres.h"
#include "registers/GradeLista.h"
#include "seals/dados/Lacres.h"

#include <QPushButton>
#include <QTest>

namespace qv::test {
namespace {

// Plays the screen's fields and buttons against seeded boxes, then reads back the messages, the
// stored rows and the log, so a wrong write shows even when the screen looks right. A seal's state
// is compared as text=activity: "AB0003=-" is free, "=-1" is withdrawn loose and "=11" went out
// with a container. Answers to a confirmation are queued with prompts.responde before the click
// that raises it, and prompts.limpa drops the messages collected so far so that the next check
// sees only its own. Two tests skip the screen and call the dados functions directly.
class ControleLacres : public TesteLacres {
protected:
    // Fills the loose-withdrawal tab (depot SSZ, today 10:30, letters AB).
    void preencheRetirada(frmControleLacres* f, const QString& ini, const QString& fin, const QString& nome = QStringLiteral("JOSE"))
    {
        // The page is brought up and the pending events run before any typing, because a field on
        // a hidden page cannot hold the focus.
        f->tabLacres->setCurrentIndex(3);
        processa();
        digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
        digita(f, QStringLiteral("txtRefCaixa"), QStringLiteral("CX1"));
        digita(f, QStringLiteral("txtLetraLacreRetirada"), QStringLiteral("AB"));
        // The ends go in as plain numbers: 5 with the letters AB finds the seal AB0005, since a
        // withdrawal matches on the number and not on the padded text.
        digita(f, QStringLiteral("txtLacreAvulsoInicial"), ini);
        digita(f, QStringLiteral("txtLacreAvulsoFinal"), fin);
        // The date is typed as eight digits without separators, 17122026 for 17 December 2026, and
        // the hour as four.
        digita(f, QStringLiteral("rozDtRetAvulsa"), QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
        digita(f, QStringLiteral("rozHoraRetAvulsa"), QStringLiteral("1030"));
        digita(f, QStringLiteral("txtNomeRetirador"), nome);
        digita(f, QStringLiteral("txtEmpresaRetirador"), QStringLiteral("ACME"));
        // Moving on to the notes leaves the company field, so whatever runs on leaving a field is
        // done before the caller clicks a button. The notes themselves stay empty, and the stored
        // row is checked for that.
        foca(f, QStringLiteral("txtObsRetirador"));
        processa();
    }
};

// One box goes through its whole life here, and each step starts from the state the one before
// left: box, range 1 to 10, gate-out of 3, withdrawal of 5 to 7, cancellation of 6 to 7, unlinking
// of 3. Moving or dropping a step changes the states that the later ones expect.
TEST_P(ControleLacres, BoxRangeGateOutWithdrawalCancellationAndUnlinking)
{
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ArmadorSelecionadoId, kMsc);
    EXPECT_EQ(f->ArmadorSelecionadoCodigo, QStringLiteral("MSC"));

    // The box.
    digita(f, QStringLiteral("txtRef"), QStringLiteral("cx1"));
    digita(f, QStringLiteral("txtContato"), QStringLiteral("joao"));
    clica(f, QStringLiteral("cmdIncluirLacre"));
    processa();
    // The reference was typed as cx1 and is looked up as CX1, because the screen stores it in
    // upper case. An empty result converts to 0, so the check for an id above 0 also catches a box
    // that was not stored.
    const qint64 cx = db().scalar(QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ALC_REF = 'CX1' AND ARM_ID = 3 AND DEPOT_ID = 1")).toLongLong();
    ASSERT_GT(cx, 0) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->CaixaSelecionadaId, cx);
    // A newly included box becomes the open one, and the screen moves on to the range page with
    // its reference filled in. The range typed next therefore goes to this box without naming it
    // again.
    EXPECT_EQ(f->tabLacres->currentIndex(), 1);
    EXPECT_EQ(f->txtRefLacres->text(), QStringLiteral("CX1"));

    // The range 0001 to 0010 with initial letters AB.
    digita(f, QStringLiteral("txtLetraLacre"), QStringLiteral("AB"));
    // The leading zeros count: they set the width of four that makes the first seal AB0001 and not
    // AB1.
    digita(f, QStringLiteral("txtLacreNumInicial"), QStringLiteral("0001"));
    digita(f, QStringLiteral("txtLacreNumFinal"), QStringLiteral("0010"));
    digita(f, QStringLiteral("txtIncremento"), QStringLiteral("1"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarLacreNumeracao"));
    processa();
    // The expected list pads each number to four digits, so n = 7 gives "AB0007=-", a free seal.
    QStringList disponiveis;
    for (int n = 1; n <= 10; ++n)
        disponiveis << QStringLiteral("AB%1=-").arg(n, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(estados(cx), disponiveis) << prompts.textos().join(QLatin1Char('|')).toStdString();
    // The right text is not enough: the number is kept in a column of its own, which the
    // withdrawal further down depends on, and each row carries the login of the user who
    // registered it.
    EXPECT_EQ(itens(QStringLiteral("ALC_ID = ? AND ITE_NUMERO_LACRE BETWEEN 1 AND 10 AND USUA_LOGIN = 'EVA'"), {cx}), 10);
    // The box takes over the letters of the range registered in it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ALC_LACRE_LETRA FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {cx}).toString(), QStringLiteral("AB"));
    EXPECT_EQ(f->grdLacres->rowCount(), 10);
    // With the first number emptied after the save, a second click has no range to register again.
    EXPECT_EQ(f->txtLacreNumInicial->text(), QString());

    // A gate-out takes AB0003; the box's list shows it.
    const QString cntr = numeroValido(QStringLiteral("MSCU765432"));
    // The visit carries the seal's text too, because the unlinking at the end has to empty
    // LACRE_EXPORT here besides freeing the seal's own row.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, DEPOT_ID, ARM_ID, CRUN_COMPLETED, ACTVY_ID_OUT, LACRE_EXPORT) "
                           "VALUES (100, ?, 1, 3, 'T', 11, 'AB0003')"),
            {cntr});
    // The mark goes straight to the database while the screen is open, so the list shows it only
    // once the box is opened again. The fixed moment lets the cell be compared as text.
    ASSERT_TRUE(MarcaLacreUsado(db(), kMsc, QStringLiteral("AB0003"), 100, QDateTime(QDate(2026, 12, 1), QTime(9, 15)), cntr, 11));
    f->tabLacres->setCurrentIndex(0);
    processa();
    ASSERT_EQ(f->grdLacresDados->quantidade(), 1);
    duploClique(f->grdLacresDados, 0, 1);
    processa();
    ASSERT_EQ(f->grdLacres->rowCount(), 10);
    // Seals are listed in number order and rows count from 0, so AB0003 is row 2. The last column
    // shows the activity by its name and not as the stored 11.
    EXPECT_EQ(celula(f->grdLacres, 2, 0), QStringLiteral("MSC"));
    EXPECT_EQ(celula(f->grdLacres, 2, 1), QStringLiteral("01/12/2026 09:15"));
    EXPECT_EQ(celula(f->grdLacres, 2, 2), QStringLiteral("AB0003"));
    EXPECT_EQ(celula(f->grdLacres, 2, 3), cntr);
    EXPECT_EQ(celula(f->grdLacres, 2, 4), QStringLiteral("LIBERACAO EXPORTACAO"));
    EXPECT_EQ(f->txtLetraLacre->text(), QStringLiteral("AB"));
    // Reopening a box that already has letters fills this field and locks it, so a further range
    // typed for the box starts from the same letters.
    EXPECT_FALSE(f->txtLetraLacre->isEnabled());

    // Typing on the list changes only what its "Lacre" cell shows; nothing is stored, and the other
    // columns take nothing.
    f->tabLacres->setCurrentIndex(1);
    f->grdLacres->setFocus();
    f->grdLacres->setCurrentCell(2, 2);
    // The backspace takes the 3 off AB0003, then x9 is added at the end in upper case, which
    // leaves AB000X9.
    QTest::keyClick(f->grdLacres, Qt::Key_Backspace);
    QTest::keyClicks(f->grdLacres, QStringLiteral("x9"));
    EXPECT_EQ(celula(f->grdLacres, 2, 2), QStringLiteral("AB000X9"));
    f->grdLacres->setCurrentCell(2, 3);
    QTest::keyClicks(f->grdLacres, QStringLiteral("m"));
    QTest::keyClick(f->grdLacres, Qt::Key_Backspace);
    EXPECT_EQ(celula(f->grdLacres, 2, 3), cntr);
    // Qt's item views can jump to a row when a letter is typed, so the cursor's row is checked as
    // well as the cell's text.
    EXPECT_EQ(f->grdLacres->currentRow(), 2);
    EXPECT_EQ(estados(cx).value(2), QStringLiteral("AB0003=11"));

    // Withdrawal of 5 to 7.
    const int logAntes = int(linhasDoLog().size());
    preencheRetirada(f, QStringLiteral("5"), QStringLiteral("7"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarRetiradaAvulsa"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Retirada feita com sucesso !"))) << prompts.textos().join(QLatin1Char('|')).toStdString();
    // The slice starts at index 2 and covers AB0003 to AB0008. The free neighbours 4 and 8 show
    // that both ends of the range were taken and nothing beyond them, and AB0003 keeps its
    // gate-out mark.
    EXPECT_EQ(estados(cx).mid(2, 6), (QStringList{"AB0003=11", "AB0004=-", "AB0005=-1", "AB0006=-1", "AB0007=-1", "AB0008=-"}));
    EXPECT_EQ(retiradas(), 1);
    // The whole range makes one withdrawal row, not one per seal. Untouched notes are stored here
    // as an empty text, while a cancellation row has null there, and ALR_CANCELADO is null because
    // this row is not a cancellation.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA WHERE ALC_ID = ? AND ALR_LACRE_INI = 5 AND ALR_LACRE_FIN = 7 "
                                   "AND ALR_NOME = 'JOSE' AND ALR_EMPRESA = 'ACME' AND ALR_OBS = '' AND ALR_CANCELADO IS NULL"),
                    {cx}),
              1);
    // Counting from the size taken before the click shows that exactly one line was added. Its
    // range is built from the numbers as typed, so it reads AB5 and not AB0005.
    EXPECT_EQ(linhasDoLog().mid(logAntes), QStringList{QStringLiteral("AB5-AB7|Retirada Avulsa Lacres|Inclusao|EVA|Armador-Lacres")});
    // A stored withdrawal enables the receipt button; in the test with the refused name it stays
    // disabled.
    EXPECT_TRUE(f->cmdImprimeRetiradaAvulsa->isEnabled());
    EXPECT_EQ(celula(f->grdLacres, 4, 4), QStringLiteral("Retirada Avulsa"));

    // Cancelling 6 to 7 frees two and adds a row marked 'S'.
    digita(f, QStringLiteral("txtLacreAvulsoInicial"), QStringLiteral("6"));
    // Only the two numbers are typed again, since the depot and the letters still stand from the
    // withdrawal.
    digita(f, QStringLiteral("txtLacreAvulsoFinal"), QStringLiteral("7"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdApagarRetiradaAvulsa"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Retirada cancelada com sucesso !")));
    // A withdrawal can be undone in part: 5 stays withdrawn while 6 and 7 become free.
    EXPECT_EQ(estados(cx).mid(4, 3), (QStringList{"AB0005=-1", "AB0006=-", "AB0007=-"}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA WHERE ALR_CANCELADO = 'S' AND ALR_LACRE_INI = 6 "
                                   "AND ALR_OBS IS NULL")),
              1);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("AB6-AB7|Canc. Ret. Avulsa Lacres|Inclusao|EVA|Armador-Lacres"));
    EXPECT_EQ(f->txtNomeRetirador->text(), QString());

    // Unlinking AB0003 frees it and empties the visit's export seal.
    f->tabLacres->setCurrentIndex(2);
    processa();
    digita(f, QStringLiteral("txtCntr"), cntr);
    // A seal typed with an apostrophe is searched without it.
    digita(f, QStringLiteral("txtLacrePesq"), QStringLiteral("AB'0003 "));
    prompts.limpa();
    clica(f, QStringLiteral("cmdPesquisaContainer"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->grdLacresConsulta->rowCount(), 1);
    digita(f, QStringLiteral("txtLacrePesq"), QStringLiteral("AB0003"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdDesvincula"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Lacre AB0003 desvinculado com sucesso !")))
        << prompts.textos().join(QLatin1Char('|')).toStdString();
    // The visit, the container number, the activity and the date have to go together. A seal with
    // just some of them emptied would look free to one query and taken to another.
    EXPECT_EQ(itens(QStringLiteral("ITE_NUM_LACRE = 'AB0003' AND CRUN_ID IS NULL AND CRUN_NUMERO IS NULL AND ACTVY_ID IS NULL AND ITE_DATA IS NULL")), 1);
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = 100")).isNull());
    // This log line starts with the container number, unlike those of withdrawals and
    // cancellations, which start with the seal range.
    EXPECT_EQ(linhasDoLog().last(), cntr + QStringLiteral("|Desvincula Lacre|Inclusao|EVA|Armador-Lacres"));
}

// The withdrawal and its cancellation take any whole number in their range fields: a range with a
// number no seal carries (below 0, beyond the largest) is answered as seals not there; a number that is
// not whole is refused as invalid (the row keeps whole numbers), never cut to one nobody typed.
TEST_P(ControleLacres, AnyNumberInTheWithdrawalRangeIsAnsweredByItsSeals)
{
    // Seal 1 stands in the box: a grouped "1.000" read as 1 would withdraw it.
    lacres(caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB")), kSsz, QStringLiteral("AB"), 1, 1, 1);
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    const QString naoCadastrada = QStringLiteral("Numeração de Lacres não cadastrada !");
    const QString naoRetiradas = QStringLiteral("Numeração de Lacres não retiradas !");
    const QString inicialInvalida = QStringLiteral("Numeração Inicial dos Lacres inválida !");
    const QString finalInvalida = QStringLiteral("Numeração Final dos Lacres inválida !");
    // Grouped digits are read in the workstation's format: "1.000" is a thousand, not seal 1.
    struct Caso {
        const char* ini;
        const char* fin;
        // One range can have two answers, because withdrawing looks for seals that are registered
        // and cancelling looks for seals that are withdrawn. A number that is not whole gets the
        // same refusal from both buttons.
        QString retirada, cancelamento;
    };
    // The range -5 to 3 contains seal 1, yet its other numbers are missing, so nothing is
    // withdrawn. With the dot grouping digits and the comma marking decimals, 1.000 to 1.010 means
    // 1000 to 1010, while 1,5 and 1.000,5 carry a fraction. In the last case the first number
    // passes, so the complaint moves to the final one.
    const Caso casos[] = {{"-5", "3", naoCadastrada, naoRetiradas},
                          {"12345678901", "12345678902", naoCadastrada, naoRetiradas},
                          {"1.000", "1.010", naoCadastrada, naoRetiradas},
                          {"1,5", "3", inicialInvalida, inicialInvalida},
                          {"1.000,5", "1.010", inicialInvalida, inicialInvalida},
                          {"1", "1,5", finalInvalida, finalInvalida}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.ini) + ".." + k.fin);
        for (const auto& [botao, mensagem] : {std::pair{"cmdGravarRetiradaAvulsa", k.retirada}, std::pair{"cmdApagarRetiradaAvulsa", k.cancelamento}}) {
            // The form is filled afresh for each button, so the second does not depend on what the
            // first left in the fields.
            preencheRetirada(f, QString::fromLatin1(k.ini), QString::fromLatin1(k.fin));
            prompts.limpa();
            clica(f, QString::fromLatin1(botao));
            processa();
            // The whole list is compared, so a second message beside the expected one would fail
            // as well.
            EXPECT_EQ(prompts.textos(), QStringList{mensagem}) << botao;
        }
    }
    // Twelve clicks, six ranges on two buttons, leave no withdrawal row behind.
    EXPECT_EQ(retiradas(), 0);

    // A cancellation over a range that starts below every seal frees seal 1 and keeps the typed start.
    preencheRetirada(f, QStringLiteral("1"), QStringLiteral("1"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarRetiradaAvulsa"));
    processa();
    // Cancelling asks for less than withdrawing. The numbers from -5 to 0 have no seal and are
    // passed over, because the range holds one withdrawn seal, while the withdrawal of -5 to 3 was
    // refused over such gaps.
    preencheRetirada(f, QStringLiteral("-5"), QStringLiteral("1"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdApagarRetiradaAvulsa"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Retirada cancelada com sucesso !"))) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA WHERE ALR_CANCELADO = 'S' AND ALR_LACRE_INI = -5 AND ALR_LACRE_FIN = 1")), 1);
    EXPECT_EQ(itens(QStringLiteral("ACTVY_ID IS NULL")), 1);
}

// A database failure of the unlinking's search and of the withdrawal is told under the program's
// failure title, "Importante !".
TEST_P(ControleLacres, AFailureOfTheUnlinkingOrTheWithdrawalIsToldUnderTheFailureTitle)
{
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    // Both pages are filled while the seal table is still in place, so the failure comes from the
    // button clicked and not from an earlier step.
    preencheRetirada(f, QStringLiteral("5"), QStringLiteral("7"));
    f->tabLacres->setCurrentIndex(2);
    processa();
    digita(f, QStringLiteral("txtCntr"), numeroValido(QStringLiteral("MSCU765432")));
    digita(f, QStringLiteral("txtLacrePesq"), QStringLiteral("AB0003"));
    // After the rename, a statement that names the seal table fails in the database, while the
    // open screen and its typed fields stay as they were.
    db().execRaw(QStringLiteral("ALTER TABLE ARMADOR_LACRE_ITEM RENAME TO ARMADOR_LACRE_ITEM_FORA"));
    // Page 2 holds the unlinking and page 3 the withdrawal, and the page is switched first so that
    // its button is showing when clicked.
    for (const auto& [aba, botao] : {std::pair{2, "cmdDesvincula"}, std::pair{3, "cmdGravarRetiradaAvulsa"}}) {
        SCOPED_TRACE(botao);
        f->tabLacres->setCurrentIndex(aba);
        processa();
        prompts.limpa();
        clica(f, QString::fromLatin1(botao));
        processa();
        // The count is asserted before first() is called, because an empty list has no first
        // entry. It also shows that the failure is told once and not once per layer.
        ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante !"));
    }
}

TEST_P(ControleLacres, RangeAndBoxLogsAndTheBoxActedOn)
{
    const qint64 velha = caixa(kMsc, kSsz, QStringLiteral("VELHA"));
    // The seals are what puts VELHA in the box list, where the double click further down has to
    // find it.
    lacres(velha, kSsz, QString(), 1, 2, 1);
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    // Alterar before any box is open rewrites nothing and logs nothing.
    f->txtRef->setText(QStringLiteral("NOVA"));
    f->txtContato->setText(QStringLiteral("ANA"));
    clica(f, QStringLiteral("cmdAlterarLacre"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Referência não cadastrada !")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE WHERE ALC_REF = 'VELHA'")), 1);
    EXPECT_TRUE(linhasDoLog().isEmpty());

    // Open VELHA, include NOVA: the change acts on the new box, not on the one opened before.
    duploClique(f->grdLacresDados, 0, 1);
    processa();
    EXPECT_EQ(f->CaixaSelecionadaId, velha);
    f->tabLacres->setCurrentIndex(0);
    f->txtRef->setText(QStringLiteral("NOVA"));
    f->txtContato->setText(QStringLiteral("ANA"));
    // If the selected id stayed on VELHA after this click, the change below would write NOVA and
    // BETO over VELHA's row.
    clica(f, QStringLiteral("cmdIncluirLacre"));
    processa();
    f->tabLacres->setCurrentIndex(0);
    f->txtContato->setText(QStringLiteral("BETO"));
    clica(f, QStringLiteral("cmdAlterarLacre"));
    processa();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ALC_CONTATO FROM ARMADOR_LACRE WHERE ALC_REF = 'NOVA'")).toString(), QStringLiteral("BETO"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ALC_REF FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {velha}).toString(), QStringLiteral("VELHA"));
    // A change to a reference the line already has at the depot is refused.
    f->txtRef->setText(QStringLiteral("VELHA"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdAlterarLacre"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Referência já cadastrada !")));
    // The refused change would have renamed this row, so finding NOVA still there shows that
    // nothing was written.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE WHERE ALC_REF = 'NOVA'")), 1);
    // Three clicks on Alterar left a single change in the log: the one with no box open and the
    // one refused over VELHA add no line.
    EXPECT_EQ(linhasDoLog(), (QStringList{QStringLiteral("Ref: NOVA|Cx Lacre|Inclusao|EVA|Armador-Lacres"),
                                          QStringLiteral("Ref: NOVA|Cx Lacre|Alteracao|EVA|Armador-Lacres")}));

    // Range 7 to 9 with final letters XY, then its delete.
    f->tabLacres->setCurrentIndex(1);
    f->txtRefLacres->setText(QStringLiteral("NOVA"));
    // The letters go into the final field this time and therefore follow the number. No zeros are
    // typed, so the width is one and 7 gives 7XY.
    f->txtLetraLacreFinal->setText(QStringLiteral("XY"));
    f->txtLacreNumInicial->setText(QStringLiteral("7"));
    f->txtLacreNumFinal->setText(QStringLiteral("9"));
    f->txtIncremento->setText(QStringLiteral("1"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarLacreNumeracao"));
    processa();
    const qint64 nova = db().scalar(QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ALC_REF = 'NOVA'")).toLongLong();
    EXPECT_EQ(estados(nova), (QStringList{"7XY=-", "8XY=-", "9XY=-"}));
    // The box keeps its letters in the same column whether they stand before or after the number.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ALC_LACRE_LETRA FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {nova}).toString(), QStringLiteral("XY"));
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("Ref: NOVA|Numeracao: 7XY-9XY|Inclusao|EVA|Armador-Lacres"));
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ACTVY_ID = 11 WHERE ITE_NUM_LACRE = '8XY'"));
    // The numbers are set again because registering a range clears the first one. The letters XY
    // are still in their field, as the log line of the deletion shows.
    f->txtLacreNumInicial->setText(QStringLiteral("7"));
    f->txtLacreNumFinal->setText(QStringLiteral("9"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdApagarLacreNumeracao"));
    processa();
    // Deleting a range removes its free seals and leaves the used ones: of 7, 8 and 9 only 8XY
    // remains. The log still names the whole range as typed.
    EXPECT_EQ(estados(nova), QStringList{"8XY=11"});
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("Ref: NOVA|Numeracao: 7XY-9XY|Exclusao|EVA|Armador-Lacres"));

    // A box with a used seal is not deleted.
    f->tabLacres->setCurrentIndex(0);
    f->txtRef->setText(QStringLiteral("NOVA"));
    prompts.limpa();
    // A yes is queued, so it is the used seal 8XY that stops the deletion and not a declined
    // confirmation.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluirLacre"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Exclusão da Referência não permitida ! Lacres já utilizados.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {nova}), 1);
}

TEST_P(ControleLacres, RangeRefusalsWriteNothing)
{
    // Three boxes share the letters AB: CX1 of MSC at SSZ with 1 to 3, MK of Maersk at SSZ with
    // 20, and a second CX1 of MSC at RIO with 4 to 6. Only line, depot and number tell their seals
    // apart.
    const qint64 cx = caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB"));
    lacres(cx, kSsz, QStringLiteral("AB"), 1, 3, 4);
    const qint64 outra = caixa(kMaersk, kSsz, QStringLiteral("MK"), QStringLiteral("AB"));
    lacres(outra, kSsz, QStringLiteral("AB"), 20, 20, 4);
    const qint64 rio = caixa(kMsc, kRio, QStringLiteral("CX1"), QStringLiteral("AB"));
    lacres(rio, kRio, QStringLiteral("AB"), 4, 6, 4);   // another depot does not block a range
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    f->tabLacres->setCurrentIndex(1);
    // Each case breaks one rule. 0002 to 0005 meets seals 2 and 3 of the same line, and 0018 to
    // 0022 by 2 gives 18, 20 and 22 and meets Maersk's 20. ZZZ names no box, 99999999999 is beyond
    // the largest number accepted, and a step of 0,2 rounds to 0.
    const struct {
        const char *ref, *ini, *fin, *base;
        QString mensagem;
    } casos[] = {
        {"CX1", "0002", "0005", "1", QStringLiteral("Numeração de Lacres já cadastrada !")},
        {"CX1", "0018", "0022", "2", QStringLiteral("Numeração de Lacres já cadastrada para outro Armador !")},
        {"ZZZ", "0100", "0105", "1", QStringLiteral("Referência não cadastrada !")},
        {"CX1", "0100", "99999999999", "1", QStringLiteral("Numeração Final dos Lacres inválida !")},
        {"CX1", "", "0105", "1", QStringLiteral("Numeração Inicial dos Lacres inválida !")},
        {"CX1", "0100", "0105", "0,2", QStringLiteral("Base inválida !")},
    };
    // The condition that holds for any row counts the seals of all three boxes: 3 + 1 + 3 = 7.
    const int antes = itens(QStringLiteral("1 = 1"));
    for (const auto& c : casos) {
        // Every field is set again in each round, so nothing carries over from the case before.
        f->txtRefLacres->setText(QString::fromLatin1(c.ref));
        f->txtLetraLacre->setText(QStringLiteral("AB"));
        f->txtLacreNumInicial->setText(QString::fromLatin1(c.ini));
        f->txtLacreNumFinal->setText(QString::fromLatin1(c.fin));
        f->txtIncremento->setText(QString::fromLatin1(c.base));
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravarLacreNumeracao"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.ref << " " << c.ini << "-" << c.fin;
    }
    EXPECT_EQ(itens(QStringLiteral("1 = 1")), antes);
    EXPECT_TRUE(linhasDoLog().isEmpty());
    // The same texts at another depot do not block the range.
    f->txtRefLacres->setText(QStringLiteral("CX1"));
    f->txtLacreNumInicial->setText(QStringLiteral("0004"));
    f->txtLacreNumFinal->setText(QStringLiteral("0006"));
    f->txtIncremento->setText(QStringLiteral("1"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarLacreNumeracao"));
    processa();
    // Three seeded seals plus the new 4, 5 and 6 make six. The letters AB are still in their field
    // from the last refused case.
    EXPECT_EQ(itens(QStringLiteral("ALC_ID = ?"), {cx}), 6);
}

TEST_P(ControleLacres, AWithdrawalThatFailsLeavesEverySealAvailable)
{
    const qint64 cx = caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB"));
    lacres(cx, kSsz, QStringLiteral("AB"), 1, 10, 4);
    // The withdrawal row refuses the name FALHA.
    db().execRaw(QStringLiteral("DROP TABLE ARMADOR_LACRE_RETIRADA"));
    // The CHECK makes the database itself refuse the withdrawal row, while marking the seals would
    // pass. A seal left at -1 afterwards would mean that the marks and the row are not undone
    // together.
    db().execRaw(QStringLiteral("CREATE TABLE ARMADOR_LACRE_RETIRADA (ALR_ID INTEGER, ALC_ID INTEGER, ALR_DT_RETIRADA TIMESTAMP, "
                           "ALR_LACRE_INI BIGINT, ALR_LACRE_FIN BIGINT, ALR_NOME VARCHAR(100), ALR_EMPRESA VARCHAR(100), "
                           "ALR_OBS VARCHAR(150), ALR_CANCELADO CHAR(1), CHECK (ALR_NOME <> 'FALHA'))"));
    frmControleLacres* f = abreControle(QStringLiteral("MSC"));
    ASSERT_NE(f, nullptr);
    preencheRetirada(f, QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("FALHA"));
    // The confirmation is answered with yes, so the attempt gets as far as the database.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravarRetiradaAvulsa"));
    processa();
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Retirada feita com sucesso !")));
    EXPECT_EQ(itens(QStringLiteral("ACTVY_ID IS NOT NULL")), 0);
    EXPECT_EQ(retiradas(), 0);
    EXPECT_TRUE(linhasDoLog().isEmpty());
    EXPECT_FALSE(f->cmdImprimeRetiradaAvulsa->isEnabled());

    // A range with a used seal is refused only after every number was looked at; a missing number first.
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ACTVY_ID = 11 WHERE ITE_NUMERO_LACRE = 6"));
    // Seal 6 is used in both rounds. The range 5 to 7 has every number, so the used seal is told;
    // 5 to 11 runs past the last seal, 10, and the missing 11 is told although 6 comes before it.
    for (const auto& [fim, mensagem] : {std::pair{"7", "Numeração de Lacres já retirada ou usada !"},
                                        std::pair{"11", "Numeração de Lacres não cadastrada !"}}) {
        preencheRetirada(f, QStringLiteral("5"), QString::fromLatin1(fim));
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravarRetiradaAvulsa"));
        processa();
        // These messages are plain char literals with accents, so they are decoded as UTF-8; read
        // as Latin-1, each accented letter would come out as two characters.
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(mensagem)});
    }
    // The count asks for -1 and not for any activity, since seal 6 now carries 11.
    EXPECT_EQ(itens(QStringLiteral("ACTVY_ID = -1")), 0);
}

TEST_P(ControleLacres, AReservedSealWithdrawnAndCancelledIsFreeForAGateOut)
{
    const qint64 cx = caixa(kMsc, kSsz, QStringLiteral("CX1"), QStringLiteral("AB"));
    lacres(cx, kSsz, QStringLiteral("AB"), 1, 3, 4);
    const QString reservado = numeroValido(QStringLiteral("MSCU111111"));
    const QString outro = numeroValido(QStringLiteral("MSCU222222"));
    // Activity 0 with a container is a reservation. A withdrawal may still take such a seal,
    // whereas one at 11 is refused as already used.
    ASSERT_TRUE(MarcaLacreUsado(db(), kMsc, QStringLiteral("AB0002"), 1, QDateTime::currentDateTime(), reservado, 0));
    dados::Retirada r;
    r.armId = kMsc;
    r.depotId = kSsz;
    r.letras = QStringLiteral("AB");
    r.inicial = 2;
    r.final_ = 2;
    r.nome = QStringLiteral("JOSE");
    r.empresa = QStringLiteral("ACME");
    r.faixa = QStringLiteral("AB2-AB2");
    r.usuario = QStringLiteral("EVA");
    r.quando = QDateTime::currentDateTime();
    // The request names the line, the depot and the letters but no box; the box's id comes back as
    // the result.
    EXPECT_EQ(dados::gravaRetirada(db(), r), std::optional<qint64>(cx));
    // The withdrawal also drops the visit and the container of the reservation. If they stayed,
    // the cancellation would give back a seal still tied to the first container.
    EXPECT_EQ(itens(QStringLiteral("ITE_NUMERO_LACRE = 2 AND ACTVY_ID = -1 AND CRUN_ID IS NULL AND CRUN_NUMERO IS NULL")), 1);
    EXPECT_EQ(dados::cancelaRetirada(db(), r), std::optional<qint64>(cx));
    // Free again: another container's gate-out may take it.
    EXPECT_TRUE(MarcaLacreUsado(db(), kMsc, QStringLiteral("AB0002"), 2, QDateTime::currentDateTime(), outro, 11));
    // A second cancellation finds nothing withdrawn and writes nothing.
    EXPECT_THROW(dados::cancelaRetirada(db(), r), Recusa);
    // One row is the withdrawal and one its cancellation; the refused second cancellation adds
    // none.
    EXPECT_EQ(retiradas(), 2);
}

// A range longer than a block of rows per statement, with a step and letters at the end: every number
// of the range once, in order, with its text, the box's letters and one log row.
TEST_P(ControleLacres, ALongRangeWithAStepRegistersEveryNumberOnce)
{
    const qint64 cx = caixa(kMsc, kSsz, QStringLiteral("CX9"));
    dados::FaixaValida f;
    f.inicial = 7;
    // The last number is 7 + 900 = 907, and (907 - 7) / 2 + 1 gives the count.
    f.final_ = 7 + 2 * 450;   // 451 numbers: many blocks and a remainder
    f.passo = 2;
    // Six digits with the letters behind turn 7 into 000007ZQ.
    f.largura = 6;
    f.letras = QStringLiteral("ZQ");
    f.letrasNoInicio = false;
    // The reference is given in lower case with a blank at the end and still finds the box CX9,
    // whose id is the result.
    EXPECT_EQ(dados::incluiFaixa(db(), kMsc, kSsz, QStringLiteral("cx9 "), f, QStringLiteral("Numeracao: 000007ZQ-000907ZQ"), QStringLiteral("EVA")),
              cx);
    EXPECT_EQ(itens(QStringLiteral("ALC_ID = ?"), {cx}), 451);
    // An odd start and an even step keep every number odd, so a number from outside the sequence
    // would lower this count.
    EXPECT_EQ(itens(QStringLiteral("ALC_ID = ? AND ITE_NUMERO_LACRE % 2 = 1 AND ITE_NUMERO_LACRE BETWEEN 7 AND 907 AND DEPOT_ID = ? "
                                   "AND USUA_LOGIN = 'EVA' AND CRUN_ID IS NULL AND ITE_DATA IS NULL"),
                    {cx, kSsz}),
              451);
    // As many distinct numbers as rows means that no number was written twice where one block ends
    // and the next begins.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT ITE_NUMERO_LACRE) FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ?"), {cx}), 451);
    const QStringList e = estados(cx);
    ASSERT_EQ(e.size(), 451);
    EXPECT_EQ(e.first(), QStringLiteral("000007ZQ=-"));
    // Position 200 is 7 + 200 * 2 = 407, which shows that the order holds in the middle and not
    // only at the ends.
    EXPECT_EQ(e.at(200), QStringLiteral("000407ZQ=-"));
    EXPECT_EQ(e.last(), QStringLiteral("000907ZQ=-"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ALC_LACRE_LETRA FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {cx}).toString(), QStringLiteral("ZQ"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Numeracao: 000007ZQ-000907ZQ'")), 1);
}

// A TEST_P body runs only for the parameters its suite is given, and this line supplies them;
// without it none of the tests above would run.
QV_NOS_DOIS_BANCOS(ControleLacres);

}  // namespace
}  // namespace qv::test
