// The off-hire authorisation screen with its expected-unit dialog, on the real database.

#include "TelaLeasing.h"

#include "planning/Planejamento.h"
#include "planning/dados/Leasing.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <thread>

namespace qv::test {

namespace {

// Drives the off-hire authorisation screen and its unit dialog by typing, moving focus and
// clicking, then compares the grid, labels, messages and tables with what should have happened.
// Control runs through `off`, the screen the inherited helpers act on: an authorisation number is
// typed, units are added in the dialog, and Gravar stores header and lines together. Other
// workstations are played by direct SQL or by a second connection on its own thread. A line with
// no CRUN_ID is still open, and much of what is checked turns on that. Messages pile up in
// `prompts`, so cases clear it before a step whose messages they compare.
class OffHire : public TesteLeasing {
protected:
    // Counts a single authorisation's lines, open or received, so a refused deletion or save can
    // be seen to have left them alone.
    int linhasDe(qint64 offhire) { return conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {offhire}); }
    // Callers take a result above 0 as proof that the number is registered.
    qint64 cntrDe(const QString& numero) { return valor(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}).toLongLong(); }
};

// Follows one authorisation from its first typing to its deletion. The unit is registered by the
// dialog before any header exists, the lines are stored by Gravar, and the deletion is then tried
// with and without a gate-in on the line.
TEST_P(OffHire, ANewAuthorisationStoresItsNewUnitAndItsOpenLineAndIsDeletedWhole)
{
    const QString novo = numeroCntr(QStringLiteral("OFFU"), 1);
    abreAutorizacao();
    // Typed in lower case on purpose: the header is later looked up as 'A1', so the number must
    // reach the table in capitals.
    procuraAutorizacao(QStringLiteral("a1"));
    EXPECT_EQ(rotulo(off, QStringLiteral("lblSituacao")), QStringLiteral("Inclusão"));
    preenche(off, QStringLiteral("txtLeasing"), QStringLiteral("L"));
    preenche(off, QStringLiteral("txtCodArm"), QStringLiteral("A"));

    // The dialog registers the new number at once and lists the unit.
    frmTpCntrOffHire* d = esperaUnidade(novo, QStringLiteral("2200"), QStringLiteral("20DC"), QStringLiteral("01022024"), QStringLiteral("SEGURO X"));
    ASSERT_TRUE(d);
    EXPECT_FALSE(off->isEnabled());
    clica(d, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(off->isEnabled());
    const qint64 cntr = cntrDe(novo);
    ASSERT_GT(cntr, 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toLongLong(), t20);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toDouble(), 2200.0);
    // The unit is already in CONTAINER while OFFHIRE is empty, so leaving the authorisation
    // unsaved would not take the registration back.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE")), 0);
    // The date typed as 01022024 is read day first: the grid shows 01/02/2024 and the table must
    // hold 1 February 2024.
    EXPECT_EQ(linhaDe(off->unidades(), 0, frmZIROffHire::ColNumero, frmZIROffHire::ColOnHire),
              (QStringList{novo, QStringLiteral("20DC"), QStringLiteral("DRY 20"), QStringLiteral("2200"), QStringLiteral("01/02/2024")}));

    clica(off, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 a1 = valor(QStringLiteral("SELECT OFFHIRE_ID FROM OFFHIRE WHERE OFFHIRE_DOC = 'A1'")).toLongLong();
    ASSERT_GT(a1, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ? AND CNTR_ID = ? AND CRUN_ID IS NULL "
                                   "AND OFFCNTR_CRITERIO = 'SEGURO X' AND OFFCNTR_DTONHIRE = ?"),
                    {a1, cntr, QDate(2024, 2, 1)}),
              1);
    QList<QStringList> rotinas;
    // Takes the routine and the operation of each log row, leaving out the document before them
    // and the user after them. The comparison covers order as well as content.
    for (const QStringList& l : logs())
        rotinas << l.mid(1, 2);
    EXPECT_EQ(rotinas, (QList<QStringList>{{QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao")},
                                           {QStringLiteral("Dt.OnHire - Talvik"), QStringLiteral("Inclusao")},
                                           {QStringLiteral("OffHire - Talvik"), QStringLiteral("Inclusao")}}));
    // The save empties the screen, which is why the number is typed again before the deletion is
    // tried.
    EXPECT_EQ(acha<QLineEdit>(off, QStringLiteral("txtNContrato"))->text(), QString());

    // While a line shows a gate-in date the authorisation stays, after the question.
    const qint64 v = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, DATA_IN) VALUES (?, ?, 'F', ?) RETURNING CRUN_ID"),
                            {novo, cntr, QDateTime(QDate(2025, 3, 2), QTime(8, 0))});
    // Attaching the visit makes the line a received one. The number is typed only afterwards, so
    // the grid picks up the visit's DATA_IN and shows 02/03/2025.
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = ? WHERE OFFHIRE_ID = ?"), {v, a1});
    procuraAutorizacao(QStringLiteral("A1"));
    EXPECT_EQ(linhaDe(off->unidades(), 0, frmZIROffHire::ColEntrada, frmZIROffHire::ColEntrada), QStringList{QStringLiteral("02/03/2025")});
    // The answer to the confirmation has to be queued before the click. The question itself is
    // recorded too, so the refusal is read as the last message.
    prompts.responde({true});
    clica(off, QStringLiteral("cmdApagar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Autorização com Containers dentro do Terminal \nExclusão não Executada !"));
    EXPECT_EQ(linhasDe(a1), 1);
    prompts.limpa();

    // A gate-in recorded by another workstation after the list was read is found by the deletion too.
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = NULL WHERE OFFHIRE_ID = ?"), {a1});
    clica(off, QStringLiteral("cmdLimpar"));
    procuraAutorizacao(QStringLiteral("A1"));
    // Attached after the reload, so the grid on the screen still shows no entry date. A deletion
    // that trusted the grid would go through here; the refusal has to come from the table.
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = ? WHERE OFFHIRE_ID = ?"), {v, a1});
    prompts.responde({true});
    clica(off, QStringLiteral("cmdApagar"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Autorização com Containers dentro do Terminal \nExclusão não Executada !"));
    EXPECT_EQ(linhasDe(a1), 1);
    prompts.limpa();

    // Without it, header and lines go together.
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = NULL WHERE OFFHIRE_ID = ?"), {a1});
    // The screen still holds A1 after the refusal, so the deletion can be asked for again without
    // typing the number.
    prompts.responde({true});
    clica(off, QStringLiteral("cmdApagar"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR")), 0);
}

TEST_P(OffHire, TheValidityLabelsNeverShowAnExpiredAuthorisationAsValid)
{
    struct Caso {
        const char* nome;
        // The lessor's term in days, stored in ARM_OFFHIRE_DIAS; an invalid QVariant stands for a
        // lessor without one.
        QVariant dias;
        // Days from today to the expiry date, negative when it has passed.
        int expiraEm;
        QString tempo;
        QString situacao;
    };
    // The first label shows the distance without its sign, so -10 gives (10). The second calls the
    // authorisation normal from 0 days up to a distance within the term: with a term of 30, 0 and
    // 20 are normal, while -10 and 40 are exhausted. With no term the first label has empty
    // brackets, whatever the expiry date.
    const QList<Caso> casos{
        {"expira hoje", 30, 0, QStringLiteral("(0) DIAS"), QStringLiteral("RESERVA NORMAL (0) DIAS VALIDOS")},
        {"10 dias atrás", 30, -10, QStringLiteral("(10) DIAS"), QStringLiteral("TEMPO DA RESERVA ESGOTADO !")},
        {"40 dias adiante", 30, 40, QStringLiteral("(40) DIAS"), QStringLiteral("TEMPO DA RESERVA ESGOTADO !")},
        {"20 dias adiante", 30, 20, QStringLiteral("(20) DIAS"), QStringLiteral("RESERVA NORMAL (20) DIAS VALIDOS")},
        {"leasing sem dias", QVariant(), 5, QStringLiteral("() DIAS"), QStringLiteral("SEM / TEMPO DA RESERVA")},
    };
    const qint64 a1 = autorizacao(QStringLiteral("A1"));
    abreAutorizacao();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A missing term is bound as a null that still carries the int type, so the column
        // receives NULL and not 0, which would be a term of no days.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_OFFHIRE_DIAS = ? WHERE ARM_ID = ?"),
                {c.dias.isValid() ? c.dias : QVariant(QMetaType::fromType<int>()), leasing});
        executa(QStringLiteral("UPDATE OFFHIRE SET OFFHIRE_EXPIRE = ? WHERE OFFHIRE_ID = ?"), {QDate::currentDate().addDays(c.expiraEm), a1});
        // Both rows were changed behind the screen, so it is cleared and the number typed again to
        // have the labels worked out from the new values.
        clica(off, QStringLiteral("cmdLimpar"));
        procuraAutorizacao(QStringLiteral("A1"));
        EXPECT_EQ(rotulo(off, QStringLiteral("lblTempo")), c.tempo);
        EXPECT_EQ(rotulo(off, QStringLiteral("lblSitDatExp")), c.situacao);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// A unit is expected on one authorisation at a time: the dialog refuses it, and the save tests it again
// inside its transaction, where the index decides a race between two workstations.
TEST_P(OffHire, AUnitIsExpectedOnOneAuthorisationWhateverTheOrderOfTheSaves)
{
    const qint64 a1 = autorizacao(QStringLiteral("A1"));
    const QString numero = numeroCntr(QStringLiteral("DUPU"), 1);
    const qint64 cntr = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2100) RETURNING CNTR_ID"),
                               {numero, t20});
    // CRUN_ID is left null, which makes this an open line on A1 and the reason for the refusal
    // below.
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID) VALUES (?, ?)"), {a1, cntr});
    abreAutorizacao();
    procuraAutorizacao(QStringLiteral("A2"));
    preenche(off, QStringLiteral("txtLeasing"), QStringLiteral("L"));
    preenche(off, QStringLiteral("txtCodArm"), QStringLiteral("A"));
    clica(off, QStringLiteral("cmdIncluir"));
    frmTpCntrOffHire* d = janelaAberta<frmTpCntrOffHire>();
    ASSERT_TRUE(d);
    digita(d, QStringLiteral("txtCntr"), numero);
    // Leaving the number box is what sets off the check; typing alone does not bring the message.
    // After the refusal Gravar is disabled, so the unit cannot be related anyway.
    foca(d, QStringLiteral("txtTara"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container esta na Autorização Nº(A1) !")});
    EXPECT_FALSE(acha<QPushButton>(d, QStringLiteral("cmdGravar"))->isEnabled());
    clica(d, QStringLiteral("cmdSair"));
    prompts.limpa();

    // Received, the unit may be expected again.
    const qint64 v = unidade(numeroCntr(QStringLiteral("XXXU"), 9), leasing);
    // The visit belongs to a unit with another number, which does not matter here: having a
    // CRUN_ID at all closes the line and frees the unit.
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET CRUN_ID = ? WHERE OFFHIRE_ID = ?"), {v, a1});
    d = esperaUnidade(numero, QString(), QString());
    EXPECT_EQ(prompts.textos(), QStringList());
    // Tare and type were passed empty to the helper, so the 2100 comes from the unit's register
    // row.
    EXPECT_EQ(acha<QLineEdit>(d, QStringLiteral("txtTara"))->text(), QStringLiteral("2100"));
    clica(d, QStringLiteral("cmdGravar"));
    // The unit is now on A2's list but not in the table. Both rounds below press Gravar on this
    // same pending line, since a refused save leaves the screen as it was.
    ASSERT_EQ(frmZIROffHire::linhas(off->unidades()), 1);

    // In the first round the other save has committed before Gravar is pressed; in the second it
    // is still open. SQLite admits one writer at a time, so the overlapping round is skipped
    // there.
    for (const bool simultaneas : {false, true}) {
        if (simultaneas && sqlite())
            continue;
        SCOPED_TRACE(simultaneas ? "simultâneas" : "em sequência");
        const QString doc = simultaneas ? QStringLiteral("A4") : QStringLiteral("A3");
        const qint64 outra = autorizacao(doc);
        // Calls the data layer directly with an existing header and one line for the same unit,
        // with no on-hire date and no criterion, as another workstation's save would.
        dados::AutorizacaoAGravar a;
        a.id = outra;
        a.numero = doc;
        a.leasId = leasing;
        a.armId = linha;
        a.data = a.expira = QDate::currentDate();
        a.linhas = {{cntr, QDate(), QString()}};
        a.usuario = QStringLiteral("OUTRA");
        a.alteracao = QDateTime::currentDateTime();
        const db::ConnectionSettings s = banco().parametros();
        // 0 while the other save has not written yet, 1 when it has written but not committed, 2
        // when it has ended, well or badly. Atomic because both threads use it.
        std::atomic<int> fase{0};
        // Written by the thread and read only after join(), so it needs no lock.
        std::string falha;
        // The lambda takes everything by reference, so the thread must be joined before this
        // round's locals go. No fatal assertion may stand between here and join(): returning early
        // would destroy a running std::thread and end the program.
        std::thread estacao([&] {
            try {
                // A connection of its own gives the thread a separate transaction; on the screen's
                // connection the two saves could not compete.
                auto c = db::Connection::open(s);
                c->transaction([&] {
                    dados::gravaAutorizacaoOffHire(*c, a);
                    fase = 1;
                    // Holds the transaction open for 400 ms with the line written but uncommitted.
                    // The screen's save runs into it, and the unique index settles the matter when
                    // this one commits.
                    if (simultaneas)
                        QThread::msleep(400);
                });
            } catch (const std::exception& e) {
                falha = e.what();
            }
            // Set outside the try block, so the waiting loop also ends when the connection or the
            // save fails; the reason then shows in `falha`.
            fase = 2;
        });
        while (fase < (simultaneas ? 1 : 2))
            QThread::msleep(5);
        clica(off, QStringLiteral("cmdGravar"));
        estacao.join();
        EXPECT_EQ(falha, "");
        // The message must name the holder, A3 or A4, in both rounds, whether the save's own test
        // or the index found the conflict.
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container esta na Autorização Nº(") + doc + QStringLiteral(") !")});
        // A2's header belongs to the refused transaction, so it must be missing too, not just its
        // line.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE WHERE OFFHIRE_DOC = 'A2'")), 0);
        // A1's line for this unit has a visit and is not counted; the single open line is the
        // other workstation's.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR WHERE CNTR_ID = ? AND CRUN_ID IS NULL"), {cntr}), 1);
        prompts.limpa();
        // The other workstation's line is given up again for the next round.
        executa(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {outra});
    }
}

// An alteration touches two tables, the unit's tare and type in CONTAINER and the criterion in
// OFFHIRE_CNTR. Both must change, or neither when the line has gone.
TEST_P(OffHire, AlteringALineRewritesItOrNothing)
{
    const qint64 a1 = autorizacao(QStringLiteral("A1"));
    const QString numero = numeroCntr(QStringLiteral("ALTU"), 1);
    const qint64 cntr = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2100) RETURNING CNTR_ID"),
                               {numero, t20});
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, OFFCNTR_CRITERIO) VALUES (?, ?, 'VELHO')"), {a1, cntr});
    abreAutorizacao();
    // Reloads A1, opens the dialog on its line and fills it with tare 2300, type 40HC and the
    // given criterion. It returns before Gravar is clicked, so a caller can change the database
    // while the dialog is open.
    const auto altera = [&](const QString& criterio) {
        clica(off, QStringLiteral("cmdLimpar"));
        procuraAutorizacao(QStringLiteral("A1"));
        clica(off, QStringLiteral("cmdAlterar"));
        auto* d = janelaAberta<frmTpCntrOffHire>();
        // The number is locked during an alteration: the line keeps its unit, and only the unit's
        // data and the criterion can change.
        EXPECT_FALSE(acha<QLineEdit>(d, QStringLiteral("txtCntr"))->isEnabled());
        digita(d, QStringLiteral("txtTara"), QStringLiteral("2300"));
        digita(d, QStringLiteral("txtTpCntr"), QStringLiteral("40HC"));
        digita(d, QStringLiteral("txtCriterio"), criterio);
        foca(d, QStringLiteral("cmdGravar"));
        return d;
    };

    // The dialog opens with the line as stored now (changed since the list was read), and stores
    // the criterion as typed, blanks included.
    procuraAutorizacao(QStringLiteral("A1"));
    executa(QStringLiteral("UPDATE OFFHIRE_CNTR SET OFFCNTR_CRITERIO = 'MUDOU' WHERE OFFHIRE_ID = ?"), {a1});
    executa(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = ? WHERE CNTR_ID = ?"), {t40, cntr});
    // The grid was read before the two updates, so only a fresh read can give the dialog MUDOU and
    // 40HC.
    clica(off, QStringLiteral("cmdAlterar"));
    {
        auto* d = janelaAberta<frmTpCntrOffHire>();
        EXPECT_EQ(acha<QLineEdit>(d, QStringLiteral("txtCriterio"))->text(), QStringLiteral("MUDOU"));
        EXPECT_EQ(acha<QLineEdit>(d, QStringLiteral("txtTpCntr"))->text(), QStringLiteral("40HC"));
        digita(d, QStringLiteral("txtCriterio"), QStringLiteral("  A B  "));
        foca(d, QStringLiteral("cmdGravar"));
        clica(d, QStringLiteral("cmdGravar"));
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT OFFCNTR_CRITERIO FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {a1}).toString(), QStringLiteral("  A B  "));
    // Puts the type back to 20DC; otherwise the next alteration to 40HC would prove nothing, the
    // row holding that type already.
    executa(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = ? WHERE CNTR_ID = ?"), {t20, cntr});

    clica(altera(QStringLiteral("NOVO")), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT OFFCNTR_CRITERIO FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {a1}).toString(), QStringLiteral("NOVO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toLongLong(), t40);
    EXPECT_EQ(linhaDe(off->unidades(), 0, frmZIROffHire::ColCriterio, frmZIROffHire::ColCriterio), QStringList{QStringLiteral("NOVO")});

    // The line deleted by another workstation meanwhile: the unit's row and the log stay as they were.
    frmTpCntrOffHire* d = altera(QStringLiteral("OUTRO"));
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2100, TYPE_ID = ? WHERE CNTR_ID = ?"), {t20, cntr});
    executa(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ?"), {a1});
    // Counted after the successful alterations have logged theirs, so any difference comes from
    // the refused save.
    const int logsAntes = int(logs().size());
    clica(d, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kLinhaOffHireExcluida});
    // The dialog holds 40HC, so a CONTAINER update that survived the missing line would show here
    // as t40.
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?"), {cntr}).toLongLong(), t20);
    EXPECT_EQ(logs().size(), logsAntes);
    clica(d, QStringLiteral("cmdSair"));
}

TEST_P(OffHire, AFailureInsideTheSaveOrTheDeletionWritesNothing)
{
    const qint64 a1 = autorizacao(QStringLiteral("A1"));
    const QString numero = numeroCntr(QStringLiteral("FALU"), 1);
    const qint64 cntr = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES (?, ?) RETURNING CNTR_ID"), {numero, t20});
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID) VALUES (?, ?)"), {a1, cntr});
    abreAutorizacao();
    procuraAutorizacao(QStringLiteral("A1"));
    // A1 now has one stored line and one that exists only on the screen, so a half-done save would
    // show as two lines.
    clica(esperaUnidade(numeroCntr(QStringLiteral("FALU"), 2), QStringLiteral("2000"), QStringLiteral("20DC")), QStringLiteral("cmdGravar"));
    ASSERT_EQ(frmZIROffHire::linhas(off->unidades()), 2);
    prompts.limpa();

    // The refusal is set after the unit has been related, so that it is Gravar that meets it.
    recusaEm(QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"));
    acha<QLineEdit>(off, QStringLiteral("txtContrato"))->setText(QStringLiteral("NOVO"));
    clica(off, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    // The new line and the changed contract must both be gone: one line as before, and a contract
    // still empty, read through COALESCE because it was stored as NULL.
    EXPECT_EQ(linhasDe(a1), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(OFFHIRE_CONTRATO, '') FROM OFFHIRE WHERE OFFHIRE_ID = ?"), {a1}).toString(), QString());
    semRecusa();
    prompts.limpa();

    // Refuses the header's deletion, so lines removed in the same transaction have to come back
    // with it.
    recusaEm(QStringLiteral("OFFHIRE"), QStringLiteral("DELETE"));
    prompts.responde({true});
    clica(off, QStringLiteral("cmdApagar"));
    // Two messages: the confirmation question and the failure.
    EXPECT_EQ(prompts.textos().size(), 2);
    EXPECT_EQ(linhasDe(a1), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE")), 1);
}

// A new authorisation opened from the main window, as the clerk works: each unit related keeps its line
// when the dialog gives the screen back, and the first Gravar stores them all.
TEST_P(OffHire, UnitsRelatedToANewAuthorisationAreStoredByItsFirstSave)
{
    registraFormulariosPlanejamento();
    Sessao& S = sessao();
    S.AcessoId = -1;
    S.UsuarioMaster = true;
    auto* p = guarda(new frmPrincipal);
    p->resize(1400, 1000);
    mostra(p);
    // The screen comes from the main window this time, and `off` is pointed at it because the
    // helpers that follow act on that member.
    off = qobject_cast<frmZIROffHire*>(p->abreFormulario(QStringLiteral("frmZIROffHire")));
    ASSERT_TRUE(off);
    // The screen must really sit in an MDI child window, as must the dialog below; the case is
    // about handing the screen back in that setting.
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(off->parentWidget()));
    procuraAutorizacao(QStringLiteral("N1"));
    preenche(off, QStringLiteral("txtLeasing"), QStringLiteral("L"));
    preenche(off, QStringLiteral("txtCodArm"), QStringLiteral("A"));
    const QStringList numeros{numeroCntr(QStringLiteral("NOVU"), 1), numeroCntr(QStringLiteral("NOVU"), 2)};
    for (const QString& n : numeros) {
        SCOPED_TRACE(n.toStdString());
        clica(off, QStringLiteral("cmdIncluir"));
        processa();
        auto* d = p->findChild<frmTpCntrOffHire*>();
        ASSERT_TRUE(d);
        ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(d->parentWidget()));
        digita(d, QStringLiteral("txtCntr"), n);
        foca(d, QStringLiteral("txtTara"));
        digita(d, QStringLiteral("txtTara"), QStringLiteral("2200"));
        digita(d, QStringLiteral("txtTpCntr"), QStringLiteral("20DC"));
        foca(d, QStringLiteral("cmdGravar"));
        clica(d, QStringLiteral("cmdGravar"));
        // Lets the dialog finish closing before the next round, which looks for it by type alone.
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
    }
    ASSERT_EQ(frmZIROffHire::linhas(off->unidades()), 2);
    // The second unit must be in the second row, so adding it neither replaced nor moved the
    // first.
    EXPECT_EQ(linhaDe(off->unidades(), 1, frmZIROffHire::ColNumero, frmZIROffHire::ColNumero), QStringList{numeros[1]});
    clica(off, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 n1 = valor(QStringLiteral("SELECT OFFHIRE_ID FROM OFFHIRE WHERE OFFHIRE_DOC = 'N1'")).toLongLong();
    ASSERT_GT(n1, 0);
    for (const QString& n : numeros)
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFFHIRE_CNTR WHERE OFFHIRE_ID = ? AND CNTR_ID = ? AND CRUN_ID IS NULL"),
                        {n1, cntrDe(n)}),
                  1)
            << n.toStdString();
}

// Relacionar with an empty number box registers no unit: the number check refuses it as a number the
// list already holds (its blank last row), and nothing is written.
TEST_P(OffHire, RelatingAnEmptyNumberWritesNothing)
{
    abreAutorizacao();
    procuraAutorizacao(QStringLiteral("N2"));
    frmTpCntrOffHire* d = esperaUnidade(QString(), QStringLiteral("2200"), QStringLiteral("20DC"));
    ASSERT_TRUE(d);
    prompts.limpa();
    // Focus goes back to the empty box so that the click on Gravar has to leave it, which sets off
    // the number check.
    foca(d, QStringLiteral("txtCntr"));
    clica(d, QStringLiteral("cmdGravar"));
    // Each time the empty box is left the check says so (clicking Relacionar leaves it too).
    ASSERT_FALSE(prompts.textos().isEmpty());
    for (const QString& m : prompts.textos())
        EXPECT_EQ(m, QStringLiteral("Container já Relacionado !"));
    // The check returns the focus to the number box.
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = '' OR CNTR_NUMERO IS NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    // linhas() leaves out the blank last row, which is why it gives 0 although the number check
    // matched that row.
    EXPECT_EQ(frmZIROffHire::linhas(off->unidades()), 0);
    clica(d, QStringLiteral("cmdSair"));
}

// A registered unit fills the tare and the type from its register row; a number typed over it for an
// unregistered unit empties them, so that the new unit is created with what the clerk gives it and never
// with the other unit's tare and type. What the clerk typed himself stays.
TEST_P(OffHire, AnotherNumberEmptiesTheTareAndTypeThePreviousUnitFilled)
{
    const QString registrado = numeroCntr(QStringLiteral("REGU"), 1);
    insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2100) RETURNING CNTR_ID"), {registrado, t40});
    const QString novo = numeroCntr(QStringLiteral("NOVU"), 1);
    abreAutorizacao();
    procuraAutorizacao(QStringLiteral("N3"));
    // With tare and type passed empty, what the boxes show next can only come from the register
    // row.
    frmTpCntrOffHire* d = esperaUnidade(registrado, QString(), QString());
    ASSERT_TRUE(d);
    EXPECT_EQ(texto(d, QStringLiteral("txtTara")), QStringLiteral("2100"));
    EXPECT_EQ(texto(d, QStringLiteral("txtTpCntr")), QStringLiteral("40HC"));

    digita(d, QStringLiteral("txtCntr"), novo);
    foca(d, QStringLiteral("txtTara"));
    EXPECT_EQ(texto(d, QStringLiteral("txtTara")), QString());
    EXPECT_EQ(texto(d, QStringLiteral("txtTpCntr")), QString());
    prompts.limpa();
    // With the type emptied, Gravar stops at asking for one and the new number stays unregistered.
    // Had 40HC remained, the unit would have been created with the other one's type.
    clica(d, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Tipo do Container !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {novo}), 0);

    // Typed by the clerk, the tare stays when the number changes again.
    digita(d, QStringLiteral("txtTara"), QStringLiteral("2300"));
    // Another unregistered number follows, but the 2300 was typed and not filled in from a
    // register row, so it must survive the change.
    digita(d, QStringLiteral("txtCntr"), numeroCntr(QStringLiteral("NOVU"), 2));
    foca(d, QStringLiteral("txtTara"));
    EXPECT_EQ(texto(d, QStringLiteral("txtTara")), QStringLiteral("2300"));
    clica(d, QStringLiteral("cmdSair"));
}

}  // namespace

// Google Test runs TEST_P cases only for a suite that has been instantiated, so without this line
// none of the cases above would run. sqlite() tells a case which database it is on.
QV_NOS_DOIS_BANCOS(OffHire);

}  // namespace qv::test
