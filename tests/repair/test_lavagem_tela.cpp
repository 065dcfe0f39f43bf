// The washing register (frmLavadorUnit) driven offscreen: a washing that ends the repair, one that only
// records the washing, a number without a visit after one looked up, Excluir; and on PostgreSQL two
// workstations washing one visit that has no order yet.

#include "OficinaDeTeste.h"

#include "common/ParCodigoNome.h"
#include "repair/dados/Oficina.h"
#include "repair/frmLavadorUnit.h"
#include "support/OutraEstacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the washing screen. Its helpers work the form as a user does, by typing, moving the
// focus and clicking, and the tests then read the tables, the log and the prompts.
class TelaLavagem : public MundoOficina {
protected:
    // The tests check the result for null with an ASSERT before they touch a field, since a failed
    // opening would otherwise crash the run.
    frmLavadorUnit* abreTela() { return abre<frmLavadorUnit>("mnuLav", "frmLavadorUnit"); }
    // The look-up is set off by leaving the number field, so the focus has to move on after the
    // typing, and the pending events must run before anything is read.
    void procura(frmLavadorUnit* f, const QString& num)
    {
        digita(f, QStringLiteral("txtCntr"), num);
        foca(f, QStringLiteral("txtCodOfic"));
        processa();
    }
    // Date and hour are typed as bare digits because the fields carry their own separators. The
    // focus goes to the button before the click so that the last field typed is left, and its
    // handling done, before the save starts.
    void lava(frmLavadorUnit* f, const QDateTime& quando)
    {
        digita(f, QStringLiteral("txtCodOfic"), QStringLiteral("LV1"));
        digita(f, QStringLiteral("rozDTPLavacao"), quando.toString(QStringLiteral("ddMMyyyy")));
        digita(f, QStringLiteral("rozHora"), quando.toString(QStringLiteral("HHmm")));
        foca(f, QStringLiteral("cmdGravar"));
        processa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
    }
    // An "AR" visit whose latest revision holds `lavagens` washing lines and a repair line, with the
    // pending order the line editor leaves.
    qint64 visitaComLavagem(const QString& num, int lavagens)
    {
        // Revision 0 has no washing line and revision 1 has them all, so a look-up that read the
        // older revision would find none.
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
        revisao(crun, 0, entrada.addSecs(3600), 0);
        const qint64 e = revisao(crun, 1, entrada.addSecs(2 * 3600));
        item(e, crun, 1, {});
        for (int i = 0; i < lavagens; ++i)
            item(e, crun, 2 + i, {.servId = servLav});
        executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (?, 3, 50, 'N')"), {crun});
        return crun;
    }
    // Keeps the second and third fields of each log line, joined by their '|', as in "Lavacao -
    // Talvik|Alteracao"; the rest of the line is left out of the comparison.
    QStringList rotinas() const
    {
        QStringList r;
        for (const QString& l : linhasDoLog())
            r.append(l.section(QLatin1Char('|'), 1, 2));
        return r;
    }
    // 14:30 on the day after `entrada` is later than both revisions, made one and two hours after
    // it. This initializer runs when the fixture is constructed, so `entrada` must have its value
    // by then and not only in SetUp.
    const QDateTime lavagem = QDateTime(entrada.date().addDays(1), QTime(14, 30));
};

// Both visits go through the same open screen, one after the other. The number of washing lines in
// the latest revision decides whether the save also closes the visit or only marks its order as
// washed.
TEST_P(TelaLavagem, OneWashingLineEndsTheRepairTwoOnlyRecordTheWashing)
{
    const QString um = numero(QStringLiteral("LAVU123456"));
    const qint64 crunUm = visitaComLavagem(um, 1);
    const QString dois = numero(QStringLiteral("LAVU654321"));
    const qint64 crunDois = visitaComLavagem(dois, 2);
    frmLavadorUnit* f = abreTela();
    ASSERT_NE(f, nullptr);

    procura(f, um);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->lblDescricaoItem->text(), QStringLiteral("MCOWW - MCOWW"));
    EXPECT_EQ(f->lblStatMaq->text(), QStringLiteral("-"));
    lava(f, lavagem);
    EXPECT_EQ(prompts.textos(), QStringList());
    db::Leitor l = db().le(QStringLiteral("SELECT LAV_STATUS, OFIC_ID, LAV_DATA, LAV_ID, LAV_VALOR, ACTVY_ID_IN FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crunUm});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.texto(QStringLiteral("LAV_STATUS")), QStringLiteral("S"));
    EXPECT_EQ(l.inteiro(QStringLiteral("OFIC_ID")), lavador);
    EXPECT_EQ(l.dataHora(QStringLiteral("LAV_DATA")), lavagem);
    // The order was inserted with kind 3.
    EXPECT_EQ(l.inteiro(QStringLiteral("LAV_ID")), 3);   // kind and price stay the line editor's
    EXPECT_EQ(l.inteiro(QStringLiteral("ACTVY_ID_IN")), 1);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crunUm).toString(), QStringLiteral("OK"));
    EXPECT_EQ(coluna(QStringLiteral("OFIC_ID"), crunUm).toLongLong(), lavador);
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_IN"), crunUm), lavagem);
    // The workshop stay is given a length of 300 seconds: in at 14:30, out at 14:35.
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"), crunUm), lavagem.addSecs(300));
    for (const char* col : {"DATA_REP_ATUA", "DATA_REP_INIC", "DATA_REP_FIM"})
        EXPECT_FALSE(coluna(QString::fromLatin1(col), crunUm).isNull()) << col;
    // Ending the repair writes two log lines, one for the washing and one for the visit's workshop
    // data.
    EXPECT_EQ(rotinas(), (QStringList{QStringLiteral("Lavacao - Talvik|Alteracao"), QStringLiteral("Lav.Oficina - Talvik|Alteracao")}));
    // A save empties the screen, which lets the next number be looked up from a clean start.
    EXPECT_TRUE(f->txtCntr->text().isEmpty());

    procura(f, dois);
    // The prompts were empty up to here and are not cleared, so this notice is the only one so
    // far. It does not block the save that follows.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container com mais de um Item de Lavação !")});
    lava(f, lavagem);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ? AND LAV_STATUS = 'S'"), {crunDois}), 1);
    // The visit keeps its status and gets no workshop or repair dates, although its order is now
    // 'S'.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crunDois).toString(), QStringLiteral("AR"));
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crunDois).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("DATA_REP_INIC"), crunDois).isNull());
    // Two lines came from the first visit, so the second added just one: the washing, with no line
    // for the workshop.
    EXPECT_EQ(rotinas().size(), 3);
}

// The screen keeps the id of the visit it found. If a failed look-up left the old id in place, the
// save would wash the previous unit under the new number.
TEST_P(TelaLavagem, ANumberWithoutVisitAfterOneLookedUpIsNotWashed)
{
    const QString um = numero(QStringLiteral("LAVU123456"));
    const qint64 crun = visitaComLavagem(um, 1);
    frmLavadorUnit* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, um);
    EXPECT_EQ(f->visitaGuardada(), crun);
    // No visit is created for this number, so the stored id must drop back to 0.
    procura(f, numero(QStringLiteral("NADU123456")));
    EXPECT_EQ(f->visitaGuardada(), 0);
    lava(f, lavagem);
    // One message covers the look-up and the attempted save together. The count below has no visit
    // in its filter, so it would catch a washing written to any visit.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Localizado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE LAV_STATUS = 'S'")), 0);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AR"));
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

TEST_P(TelaLavagem, ExcluirRemovesTheOrderOnly)
{
    const QString um = numero(QStringLiteral("LAVU123456"));
    const qint64 crun = visitaComLavagem(um, 1);
    frmLavadorUnit* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, um);
    lava(f, lavagem);
    // The save emptied the screen, so the unit has to be looked up again before Excluir can be
    // used on it.
    procura(f, um);
    EXPECT_TRUE(f->cmdExc->isEnabled());
    EXPECT_EQ(f->txtCodOfic->text(), QStringLiteral("LV1"));
    EXPECT_EQ(f->lblTpCntr->text(), QStringLiteral("22G0 22G0"));   // the type's code and name
    const QString pergunta = QStringLiteral(" Confirma a exclusão da lavação do container ( ") + um + QStringLiteral(" ) ? ");
    // A deletion that fails deletes nothing and leaves the screen as it was.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK RENAME TO LOGS_TALVIK_FORA"));
    // The answer is queued before the click because the question comes up while the click is being
    // handled.
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    processa();
    // The table gets its name back before the checks, since the second deletion needs it to write
    // its log line.
    db().execRaw(QStringLiteral("ALTER TABLE LOGS_TALVIK_FORA RENAME TO LOGS_TALVIK"));
    // The question and then the failure message. This is an ASSERT because first() on an empty
    // list is not allowed.
    ASSERT_EQ(prompts.textos().size(), 2);
    EXPECT_EQ(prompts.textos().first(), pergunta);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun}), 1);
    EXPECT_EQ(f->txtCntr->text(), um);
    EXPECT_EQ(f->txtCodOfic->text(), QStringLiteral("LV1"));
    EXPECT_TRUE(f->cmdExc->isEnabled());
    // Clears the two texts of the failed attempt, so the next comparison sees only the second one.
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    EXPECT_TRUE(f->txtCntr->text().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun}), 0);
    // Deleting the order does not reopen the visit: it stays "OK" and keeps the workshop date the
    // washing gave it.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("OK"));
    EXPECT_FALSE(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crun).isNull());
    EXPECT_EQ(rotinas().last(), QStringLiteral("Lavacao - Talvik|Exclusao"));
}

// The washer recorded on the visit shows even when the look-up stops at the estimate or its washing line.
TEST_P(TelaLavagem, TheRecordedWasherShowsWhenTheEstimateIsMissing)
{
    struct Caso {
        const char* nome;
        bool revisao;
        QString mensagem;
    };
    // Without any revision the look-up stops at the estimate; with a revision that holds only a
    // repair line it stops one step later, at the washing line.
    const Caso casos[] = {
        {"sem estimativa", false, QStringLiteral("Container sem estimativa de lavagem !")},
        {"sem item de lavagem", true, QStringLiteral("Container sem item de lavagem na estimativa !")},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The counter gives each case its own number, from LAVU700000 and LAVU700001, so the
        // second look-up cannot meet the first visit.
        const QString num = numero(QStringLiteral("LAVU%1").arg(700000 + n++));
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AR"));
        if (k.revisao)
            item(revisao(crun, 0, entrada.addSecs(3600)), crun, 1, {});
        // The order is still 'N' but already names a washer, and that name is what the screen must
        // show despite the message.
        executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS, OFIC_ID) VALUES (?, 3, 50, 'N', ?)"),
                {crun, lavador});
        frmLavadorUnit* f = abreTela();
        ASSERT_NE(f, nullptr);
        prompts.limpa();
        procura(f, num);
        EXPECT_EQ(prompts.textos(), QStringList{k.mensagem});
        EXPECT_EQ(f->txtCodOfic->text(), QStringLiteral("LV1"));
        // A combo box without a selection has index -1, so 0 or more means that the washer was
        // found in the list too.
        EXPECT_GE(f->cboOfic->currentIndex(), 0);
    }
}

// A unit washed already, then a unit whose order is still pending: the second shows no washing date,
// hour or washer, and Excluir stays off, so nothing of the first is saved on it.
TEST_P(TelaLavagem, APendingUnitAfterAWashedOneShowsNothingOfIt)
{
    const QString lavada = numero(QStringLiteral("LAVU123456"));
    const QString pendente = numero(QStringLiteral("LAVU654321"));
    visitaComLavagem(lavada, 1);
    const qint64 crun = visitaComLavagem(pendente, 1);
    frmLavadorUnit* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, lavada);
    lava(f, lavagem);
    procura(f, lavada);
    // These two are ASSERTs because the test means nothing unless the washed unit really filled
    // the fields and enabled Excluir first.
    ASSERT_EQ(f->txtCodOfic->text(), QStringLiteral("LV1"));
    ASSERT_TRUE(f->cmdExc->isEnabled());
    prompts.limpa();
    procura(f, pendente);
    EXPECT_EQ(f->txtCodOfic->text(), QString());
    // An empty masked field still returns its separators and blanks, so they are stripped before
    // the check. text() returns a copy, and the field itself is not changed.
    EXPECT_TRUE(f->rozDTPLavacao->text().remove(QLatin1Char('/')).trimmed().isEmpty()) << f->rozDTPLavacao->text().toStdString();
    EXPECT_TRUE(f->rozHora->text().remove(QLatin1Char(':')).trimmed().isEmpty()) << f->rozHora->text().toStdString();
    EXPECT_FALSE(f->cmdExc->isEnabled());
    // Saving at once, with nothing typed, must stop at the missing date. Had the first unit's
    // date, hour and washer stayed, the save would have gone through with them.
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe a Data da Lavação !")});
    EXPECT_TRUE(coluna(QStringLiteral("OFIC_ID"), crun).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT LAV_DATA FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun}).isNull());
}

// Two workstations wash a visit that has no order yet: one row, the later save's.
TEST_P(TelaLavagem, TwoWorkstationsWashingAVisitWithoutOrderLeaveOneRow)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations: PostgreSQL";
    const qint64 crun = visitaNoStatus(numero(QStringLiteral("DUAU123456")), QStringLiteral("AR"));
    // The two saves differ in washer and are 600 seconds apart, so the row that remains tells
    // which of them wrote last.
    dados::GravacaoLavagem a{crun, 1, lavagem, oficina, false, QStringLiteral("A"), QStringLiteral("EVA")};
    dados::GravacaoLavagem b{crun, 1, lavagem.addSecs(600), lavador, false, QStringLiteral("B"), QStringLiteral("EVA")};
    // There is no row yet that the second save could find, so two plain inserts would leave two.
    // `a` is held by reference and must live until termina() returns.
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::gravaLavagem(c, a); });
    dados::gravaLavagem(db(), b);
    EXPECT_EQ(outra.termina(), std::string());
    db::Leitor l = db().le(QStringLiteral("SELECT OFIC_ID, LAV_DATA FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {crun});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.inteiro(QStringLiteral("OFIC_ID")), lavador);
    EXPECT_EQ(l.dataHora(QStringLiteral("LAV_DATA")), lavagem.addSecs(600));
    // A second row would make proxima() true again; this is the check that only one was left.
    EXPECT_FALSE(l.proxima());
}

}  // namespace

// Instantiates the suite for its engines; the test with two workstations skips itself on those
// other than PostgreSQL.
QV_NOS_DOIS_BANCOS(TelaLavagem);
