// Reservations of units for a booking (frmZIRBkgResCntr), the booking form's deletions and prints, and
// the booking enquiry (frmConBooking), on the real forms and both engines.
#include "common/dados/RetratoLinha.h"
#include "TelaBooking.h"

#include "common/Janela.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/InstrucoesBooking.h"
#include "planning/frmConBooking.h"
#include "planning/frmMostraInstruBooking.h"
#include "planning/frmZIRBkgResCntr.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "support/Relatorios.h"

#include <QDateEdit>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

// Fixture for the tests below. SetUp stores booking BKR with two lines, 2 dry units and 1 reefer,
// none gone out, plus three free seals. The helpers then drive the real forms: unidade() creates a
// unit and its visit, abreBkr() loads the booking, and reserva(numero, lacre) takes one unit
// through the reservation form. Results are read back by SQL and from the booking form's grids.
// The small quantities matter, because several tests reach the limit of 2 or of 1 with them.
class Reservas : public TesteBooking {
protected:
    void SetUp() override
    {
        TesteBooking::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one would go
        // on and run its SQL without this check.
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_LACRE = 'S' WHERE TYPE_ID = ?"), {seco});
        // The tank type gets no line on BKR, which is what makes a tank unit the type mismatch in
        // the container box test. The print count test gives it a line on a booking of its own.
        tanque = tipoCntr(QStringLiteral("22T6"), QStringLiteral("TANK 20"));
        bkr = booking(QStringLiteral("BKR"));
        linha(bkr, seco, 2, 0);
        linha(bkr, reefer, 1, 0);
        const qint64 caixa = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA) VALUES (?, 1, 'CX1', 'ML') "
                                                   "RETURNING ALC_ID"),
                                    {msc});
        // Gives ML001, ML002 and ML003 with the numbers 1 to 3. They start with no visit or
        // container, so a test that needs a taken seal has to mark it itself.
        for (int i = 1; i <= 3; ++i)
            executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, 1)"),
                    {caixa, QStringLiteral("ML00%1").arg(i), i});
    }

    // A unit in the depot (or gone, completo 'T') of a line: its number, and its visit in `crun`.
    QString unidade(int serie, qint64 tipo, qint64 arm, const QString& completo = QStringLiteral("F"), qint64* crun = nullptr)
    {
        // The prefix is MSCU whichever line the unit belongs to. A unit made for maersk therefore
        // also reads MSCU, and a refusal for the wrong line can come from the ARM_ID set on the
        // visit but not from the number.
        const QString n = numeroCntr(QStringLiteral("MSCU"), serie);
        const qint64 v = visita(n, container(n, tipo, 2200), completo);
        // The visit is placed in depot 1 whatever `completo` says. Tests that need another depot,
        // or none, change the row afterwards, and the enquiry's lists depend on that column being
        // filled.
        executa(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ?, CARG_ID = 1, DEPOT_ID = 1 WHERE CRUN_ID = ?"), {arm, v});
        if (crun)
            *crun = v;
        return n;
    }

    qint64 visitaDe(const QString& numero)
    {
        // A container number can have more than one visit, so the highest CRUN_ID, the latest one,
        // is taken.
        return valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC LIMIT 1"), {numero}).toLongLong();
    }

    // Looks BKR up on the booking form and shows its reservation tab.
    void abreBkr()
    {
        abre();
        procura(QStringLiteral("BKR"));
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    }

    // Finds the open reservation form anew at each call and returns null when there is none. That
    // lets a test use it both to reach the widgets and to prove that a save closed the form; a
    // pointer kept from an earlier step could outlive its window.
    frmZIRBkgResCntr* reserva()
    {
        frmZIRBkgResCntr* r = janelaAberta<frmZIRBkgResCntr>();
        if (r)
            mostra(r);
        return r;
    }

    // Types a container number on the reservation form and leaves the box for the surveyor.
    void digitaContainer(const QString& numero)
    {
        digita(reserva(), QStringLiteral("txtCntr"), numero);
        // The form checks the number when the box loses focus, so this move is what starts the
        // check. A refusal can send the focus back to txtCntr, which is why callers look at
        // focado() afterwards.
        foca(reserva(), QStringLiteral("txtVistor"));
    }

    // The whole reservation of a unit: number, surveyor, company, seal, Gravar.
    void reserva(const QString& numero, const QString& lacre = {})
    {
        clica(f, QStringLiteral("cmdResInc"));
        // A fatal assertion in a helper returns from the helper alone. The calling test carries
        // on, so its own checks after the call must still fail if no reservation was made.
        ASSERT_TRUE(reserva());
        digitaContainer(numero);
        digita(reserva(), QStringLiteral("txtVistor"), QStringLiteral("joao"));
        digita(reserva(), QStringLiteral("txtEmpresa"), QStringLiteral("vistorias sa"));
        digita(reserva(), QStringLiteral("txtLacreExp"), lacre);
        // Leaves the seal box before Gravar, so the seal goes through its own check first, as it
        // would for a clerk moving through the form.
        foca(reserva(), QStringLiteral("txtVistor"));
        clica(reserva(), QStringLiteral("cmdGravar"));
    }

    QStringList linhaReservas(int l) { return linhaGrade(acha<QTableView>(f, QStringLiteral("dtgCntrRes")), l); }

    // The seal item's use: visit, container, activity.
    QVariantList usoDoLacre(const QString& lacre)
    {
        // An unknown seal gives an empty list instead of three values. Callers check the size
        // before using at(), or use value(), which copes with a missing element.
        auto q = db().exec(QStringLiteral("SELECT CRUN_ID, CRUN_NUMERO, ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_NUM_LACRE = ?"), {lacre});
        if (!q.next())
            return {};
        return {q.value(0), q.value(1), q.value(2)};
    }

    // Previews captured instead of shown.
    struct Previas {
        Previas()
        {
            report::definePastaPrograma(pasta.path());
            report::CSTRELATORIO();
            // The hooks are copied before the two assignments below replace them; the destructor
            // needs the earlier ones to leave later tests unaffected.
            antes = report::ganchos();
            report::ganchos().apresenta = [this](QWidget* w) { janelas.append(w); };
            // Returns an empty pointer, so there is no progress window during a test print.
            report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
        }
        ~Previas()
        {
            // The captured windows belong to this object, so they are deleted here. Members are
            // destroyed after this body, which means the program folder is reset before the
            // temporary directory behind it is removed.
            qDeleteAll(janelas);
            report::ganchos() = antes;
            report::definePastaPrograma({});
        }
        QString texto(int i) const
        {
            // An index past the end gives a null pointer through value(), and the cast passes null
            // on. The result is then an empty text, so a missing preview fails a contains() check
            // instead of crashing the test.
            auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.value(i));
            return j ? textoDaPrevia(*j) : QString();
        }
        QTemporaryDir pasta;
        report::GanchosRelatorio antes;
        QList<QWidget*> janelas;
    };

    qint64 tanque = 0, bkr = 0;
};

// Walks the dry line of BKR, ordered 2, up to its limit. The first unit is reserved with a seal,
// the second tries the same seal and is saved without one, and the third is turned away, which
// leaves two rows in CNTR_RESBKG.
TEST_P(Reservas, AUnitOfTheBookingsLineAndTypeIsReservedWithItsSealWithinTheQuantityOrdered)
{
    const QString u1 = unidade(1, seco, msc);
    const QString u2 = unidade(2, seco, msc);
    const QString u3 = unidade(3, seco, msc);
    abreBkr();
    // The seal, surveyor and company are typed in lower case; the checks below expect ML001, JOAO
    // and VISTORIAS SA, so the form puts them in upper case before they are stored.
    reserva(u1, QStringLiteral("ml001"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // A null result means the reservation form closed itself after the save. The booking form must
    // be enabled again as well, or the clerk could not go on.
    EXPECT_EQ(reserva(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    const qint64 v1 = visitaDe(u1);
    auto q = db().exec(QStringLiteral("SELECT BKG_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA, LACRE_EXPORT, DATA_ATUA FROM CNTR_RESBKG WHERE CRUN_ID = ?"),
                       {v1});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), bkr);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("JOAO"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("VISTORIAS SA"));
    // The helper types no survey date, so the date stored is the one the form offers for a new
    // reservation: today.
    EXPECT_EQ(db::Connection::data(q.value(3)), QDate::currentDate());
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("ML001"));
    EXPECT_FALSE(q.value(5).isNull());
    // Ends the open SELECT before more statements run on this connection. On SQLite a statement
    // still stepping through its rows holds a read lock.
    q.finish();
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {v1}).toString(), QStringLiteral("ML001"));
    // The seal of the line's stock is the unit's now (a reservation records no activity).
    const QVariantList uso = usoDoLacre(QStringLiteral("ML001"));
    // Fatal, because the at() calls below would go out of range on the empty list that an unknown
    // seal gives.
    ASSERT_EQ(uso.size(), 3);
    EXPECT_EQ(uso.at(0).toLongLong(), v1);
    EXPECT_EQ(uso.at(1).toString(), u1);
    EXPECT_TRUE(uso.at(2).isNull());
    EXPECT_EQ(logs().last(), (QStringList{u1, QStringLiteral("R.Cntr - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"),
                                          QStringLiteral("Booking")}));
    // The booking form shows it: the reserved list and the type's reserved count.
    ASSERT_EQ(f->reservas(), 1);
    EXPECT_EQ(linhaReservas(0).mid(1, 4), (QStringList{u1, QStringLiteral("22G1"), QStringLiteral("DRY 20"), QStringLiteral("JOAO")}));
    // The last column of a type row is its reserved count, now 1 of the 2 ordered.
    EXPECT_EQ(linhaTipos(0).last(), QStringLiteral("1"));

    // A seal another unit holds is refused when the box is left, and the box is emptied.
    clica(f, QStringLiteral("cmdResInc"));
    digitaContainer(u2);
    digita(reserva(), QStringLiteral("txtLacreExp"), QStringLiteral("ML001"));
    foca(reserva(), QStringLiteral("txtVistor"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Lacre já usado pelo container ") + u1});
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtLacreExp")), QString());
    // The test moved the focus to the surveyor, and the refusal brought it back to the seal box.
    EXPECT_EQ(focado(), QStringLiteral("txtLacreExp"));
    prompts.limpa();
    digita(reserva(), QStringLiteral("txtVistor"), QStringLiteral("ANA"));
    digita(reserva(), QStringLiteral("txtEmpresa"), QStringLiteral("VIST"));
    // With the seal box emptied by the refusal, the same reservation goes through. The seal is
    // optional for the save, and the count reaches 2.
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->reservas(), 2);

    // Two ordered, two reserved: one unit more of the type is refused.
    clica(f, QStringLiteral("cmdResInc"));
    // The limit is checked as soon as the number is entered, not at the save: 2 reserved plus this
    // one makes 3 against 2 ordered. Gravar is switched off, so the only way on here is to leave
    // by Sair.
    digitaContainer(u3);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Limete ultrapassado de containeres reservados  !")});
    EXPECT_FALSE(acha<QPushButton>(reserva(), QStringLiteral("cmdGravar"))->isEnabled());
    clica(reserva(), QStringLiteral("cmdSair"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 2);
}

// Runs the container box through its refusals: malformed number, wrong check digit, no open visit,
// wrong line, wrong type, already reserved. It then shows that a partner line opens the way for a
// unit of another line.
TEST_P(Reservas, TheContainerBoxRefusesWhatCannotBeReserved)
{
    const QString proprio = unidade(1, reefer, msc);
    const QString alheio = unidade(2, reefer, maersk);
    const QString tanqueMsc = unidade(3, tanque, msc);
    const QString outroBooking = unidade(4, seco, msc);
    const QString saiu = unidade(5, seco, msc, QStringLiteral("T"));
    const qint64 bkx = booking(QStringLiteral("BKX"));
    // One unit is reserved for BKX and one for BKR itself, written directly in the table, because
    // the form words the two cases differently.
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {visitaDe(outroBooking), bkx});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {visitaDe(proprio), bkr});
    // Only the other direction: the booking's line is MAERSK's partner, not the reverse.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {maersk, msc});
    abreBkr();
    clica(f, QStringLiteral("cmdResInc"));
    const auto tenta = [&](const QString& numero) {
        // Clearing first makes the returned texts those of this attempt alone.
        prompts.limpa();
        digitaContainer(numero);
        return prompts.textos();
    };
    // Spoils just the check digit: the first ten characters stay and the last digit moves up by
    // one, modulo 10. A 4 becomes 5 and a 9 becomes 0, so the digit differs in every case and the
    // length stays 11.
    const QString errado = outroBooking.left(10) + QString::number((outroBooking.right(1).toInt() + 1) % 10);
    // The order of the cases follows the checks, from the form of the number to the unit behind
    // it. The expected focus differs: most refusals hold the clerk in txtCntr, while a unit not
    // found and a type mismatch let the focus go on to the surveyor. The unit in `saiu` has a
    // completed visit, so it counts as not found.
    const struct {
        QString numero, mensagem, foco;
    } casos[] = {
        {QStringLiteral("MS1U0000011"), QStringLiteral("Número errado !"), QStringLiteral("txtCntr")},
        {QStringLiteral("MSCU00000A1"), QStringLiteral("Número errado !"), QStringLiteral("txtCntr")},
        {QStringLiteral("MSCU123"), QStringLiteral("Numero errado !"), QStringLiteral("txtCntr")},
        {QString(), QStringLiteral("Numero errado !"), QStringLiteral("txtCntr")},
        {errado, QStringLiteral("Digito errado !"), QStringLiteral("txtCntr")},
        {saiu, QStringLiteral("Container não Localizado !"), QStringLiteral("txtVistor")},
        {alheio, QStringLiteral("Container não pertence ao cliente MSC LINE !"), QStringLiteral("txtCntr")},
        {tanqueMsc, QStringLiteral("Tipo do Containe não Confere com Tipo do Booking !"), QStringLiteral("txtVistor")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        EXPECT_EQ(tenta(c.numero), QStringList{c.mensagem});
        EXPECT_EQ(focado(), c.foco);
        // A type mismatch is the one case in the table that leaves a visit accepted in the form;
        // the others give 0. What stops the save after a mismatch is the disabled Gravar checked
        // below the loop, where the tank unit was the last one tried.
        EXPECT_EQ(reserva()->visitaAceita() != 0, c.mensagem.startsWith(QStringLiteral("Tipo")));
    }
    EXPECT_FALSE(acha<QPushButton>(reserva(), QStringLiteral("cmdGravar"))->isEnabled());
    // Reserved already, here or for another booking: told, and the form is emptied.
    EXPECT_EQ(tenta(proprio), QStringList{QStringLiteral("Container ja esta relacionado !")});
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(acha<QLabel>(reserva(), QStringLiteral("lblBooking"))->text(), QString());
    // Emptying the form also gives Gravar back, which the tank unit had switched off. The next
    // number starts from a fresh state.
    EXPECT_TRUE(acha<QPushButton>(reserva(), QStringLiteral("cmdGravar"))->isEnabled());
    EXPECT_EQ(tenta(outroBooking), QStringList{QStringLiteral("Container ja esta relacionado no Booking Nº BKX !")});
    EXPECT_EQ(reserva()->visitaAceita(), 0);
    // A partner line registered for the booking's line is accepted.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {msc, maersk});
    // The reefer line orders 1 and the unit in `proprio` holds that place. Without this delete the
    // partner's unit, also a reefer, would be over the limit, 1 + 1 against 1, and the test would
    // not show the partner rule.
    executa(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE BKG_ID = ?"), {bkr});
    EXPECT_EQ(tenta(alheio), QStringList());
    EXPECT_EQ(reserva()->visitaAceita(), visitaDe(alheio));
}

// The checks made on leaving a box can be out of date by the time Gravar is clicked. Three such
// cases follow, a changed number, a unit reserved elsewhere and a seal taken elsewhere, and after
// each one nadaGravado() must find the database as it was.
TEST_P(Reservas, TheSaveLooksTheUnitUpAgainAndWritesEverythingOrNothing)
{
    const QString u1 = unidade(1, seco, msc);
    const QString u2 = unidade(2, seco, msc);
    const QString alheio = unidade(3, seco, maersk);
    const qint64 bkx = booking(QStringLiteral("BKX"));
    abreBkr();
    const int logsAntes = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    // Counts the reservations of BKR alone, since one of the cases has another workstation insert
    // a row for BKX. The form must also still be open, so that the clerk can correct the entry.
    const auto nadaGravado = [&] {
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG WHERE BKG_ID = ?"), {bkr}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logsAntes);
        EXPECT_TRUE(reserva());
    };

    // The number changed in the box after a unit was accepted, without the box being left: the save
    // takes the unit of the number shown, after the same checks.
    clica(f, QStringLiteral("cmdResInc"));
    digitaContainer(u1);
    digita(reserva(), QStringLiteral("txtVistor"), QStringLiteral("JOAO"));
    digita(reserva(), QStringLiteral("txtEmpresa"), QStringLiteral("VIST"));
    // Sets the text without moving the focus, so the check on leaving the box does not run and u1
    // is still the accepted visit. A save that relied on it would reserve u1 while the box shows a
    // unit of another line.
    acha<QLineEdit>(reserva(), QStringLiteral("txtCntr"))->setText(alheio);
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não pertence ao cliente MSC LINE !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    nadaGravado();
    prompts.limpa();

    // Another workstation reserves the unit for another booking after the box was left.
    digitaContainer(u1);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto outra = banco().outraConexao();
    // Goes through a second connection, outside the forms, after the box had already let the unit
    // through. The message that follows can therefore come only from the save's own look-up.
    outra->exec(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {visitaDe(u1), bkx});
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container ja esta relacionado no Booking Nº BKX !")});
    nadaGravado();
    prompts.limpa();

    // A seal another unit took meanwhile: the reservation, the visit's seal and the log are not written.
    digitaContainer(u2);
    digita(reserva(), QStringLiteral("txtLacreExp"), QStringLiteral("ML003"));
    foca(reserva(), QStringLiteral("txtVistor"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The seal was free when its box was left and is taken now. The visit number 999 need not
    // exist; the container number stored beside it is what the message shows.
    outra->exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = 999, CRUN_NUMERO = 'ABCU1234565' WHERE ITE_NUM_LACRE = 'ML003'"));
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Lacre já usado pelo container ABCU1234565")});
    EXPECT_EQ(focado(), QStringLiteral("txtLacreExp"));
    nadaGravado();
    // The seal on the visit is part of the same save as the reservation. NULL here shows that the
    // refusal of the stock seal left no half of it behind.
    EXPECT_TRUE(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u2)}).isNull());
}

// Opens a stored reservation for alteration, changes the surveyor and drops the seal. The unit
// cannot be exchanged, because its box is read-only, and the row must be updated in place instead
// of a second one being added.
TEST_P(Reservas, AlteringAReservationKeepsItsUnitAndItsStamp)
{
    const QString u1 = unidade(1, seco, msc);
    abreBkr();
    reserva(u1, QStringLiteral("ML001"));
    // Taken before the alteration to be compared at the end: DATA_ATUA belongs to the creation of
    // the reservation, and an alteration leaves it alone.
    const QVariant carimbo = valor(QStringLiteral("SELECT DATA_ATUA FROM CNTR_RESBKG"));
    clica(f, QStringLiteral("cmdResAlt"));
    ASSERT_TRUE(reserva());
    EXPECT_TRUE(reserva()->alteracao());
    EXPECT_TRUE(acha<QLineEdit>(reserva(), QStringLiteral("txtCntr"))->isReadOnly());
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtCntr")), u1);
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtVistor")), QStringLiteral("JOAO"));
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtLacreExp")), QStringLiteral("ML001"));
    EXPECT_EQ(acha<QLabel>(reserva(), QStringLiteral("lblTpCntr"))->text(), QStringLiteral("22G1 DRY 20"));
    digita(reserva(), QStringLiteral("txtVistor"), QStringLiteral("MARIA"));
    acha<QLineEdit>(reserva(), QStringLiteral("txtLacreExp"))->clear();
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRBKG_VISTOR FROM CNTR_RESBKG")).toString(), QStringLiteral("MARIA"));
    // An emptied seal box: no seal on the reservation nor on the open visit.
    EXPECT_TRUE(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RESBKG")).isNull());
    // Dropping the seal reaches both tables, because the open visit carries its own copy in
    // LACRE_EXPORT. Here it becomes NULL, whereas removing the reservation leaves an empty text
    // that is not NULL.
    EXPECT_TRUE(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u1)}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_ATUA FROM CNTR_RESBKG")), carimbo);
    EXPECT_EQ(logs().last().value(2), QStringLiteral("Alteracao"));
}

// Another workstation's surveyor, given after the reservation was opened for alteration, is not
// written over: the save is refused and writes nothing.
TEST_P(Reservas, AnotherWorkstationsSurveyorIsNotWrittenOver)
{
    const QString u1 = unidade(1, seco, msc);
    abreBkr();
    reserva(u1, QStringLiteral("ML001"));
    clica(f, QStringLiteral("cmdResAlt"));
    ASSERT_TRUE(reserva());
    {
        auto outra = banco().outraConexao();
        // Needs no WHERE, as there is a single reservation. The form on this screen still holds
        // JOAO, the surveyor it loaded.
        outra->exec(QStringLiteral("UPDATE CNTR_RESBKG SET CRBKG_VISTOR = 'PEDRO'"));
    }
    const int antes = int(logs().size());
    prompts.limpa();
    // The clerk touches the company and the other workstation touched the surveyor. The save is
    // refused although the two edits do not overlap, because writing the form back would also put
    // JOAO over PEDRO.
    digita(reserva(), QStringLiteral("txtEmpresa"), QStringLiteral("OUTRA"));
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kLinhaAlteradaEmOutraEstacao});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRBKG_VISTOR FROM CNTR_RESBKG")).toString(), QStringLiteral("PEDRO"));
    EXPECT_NE(valor(QStringLiteral("SELECT CRBKG_EMPRESA FROM CNTR_RESBKG")).toString(), QStringLiteral("OUTRA"));
    EXPECT_EQ(int(logs().size()), antes);
}

// The survey date as typed, digit by digit: one that is no date is refused with nothing written (the
// picker would show the month's last day, or put its last valid date back once left), a real one is
// stored.
TEST_P(Reservas, TheSurveyDateIsStoredAsTypedOrRefused)
{
    const QString u1 = unidade(1, seco, msc);
    abreBkr();
    reserva(u1, QStringLiteral("ML001"));
    // Dates are typed as day, month and year without separators. 29 February is refused for 2027
    // and stored for 2028, a leap year; 31 is refused for April and February and stored for March.
    const struct {
        QString digitado;
        QDate guardada;  // invalid: refused
    } casos[] = {
        {QStringLiteral("31022026"), {}},
        {QStringLiteral("29022027"), {}},
        {QStringLiteral("31042026"), {}},
        {QStringLiteral("29022028"), QDate(2028, 2, 29)},
        {QStringLiteral("31032026"), QDate(2026, 3, 31)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        // Puts a known date back before each round, so that a refused one can be told from the
        // date the round before it stored.
        db().exec(QStringLiteral("UPDATE CNTR_RESBKG SET CRBKG_DATA = ?"), {QDate(2026, 1, 15)});
        clica(f, QStringLiteral("cmdResAlt"));
        ASSERT_TRUE(reserva());
        // A QPointer turns null when its form is deleted. That separates a save that closed the
        // form from a refusal that left this same form open.
        QPointer<frmZIRBkgResCntr> aberta(reserva());
        prompts.limpa();
        const int antes = int(logs().size());
        const QString vistor = valor(QStringLiteral("SELECT CRBKG_VISTOR FROM CNTR_RESBKG")).toString();
        digita(reserva(), QStringLiteral("dtpVist"), c.digitado);
        // Leaves the date box before saving. At this moment a picker can replace an impossible
        // entry with a valid date, and the save must still judge what was typed.
        foca(reserva(), QStringLiteral("txtVistor"));
        // The surveyor typed has to differ from the stored one, or an unwanted write would go
        // unnoticed. The first round finds JOAO and types MARIA, the second finds MARIA and types
        // ANA, and so on in turn.
        digita(reserva(), QStringLiteral("txtVistor"), vistor == QLatin1String("MARIA") ? QStringLiteral("ANA") : QStringLiteral("MARIA"));
        clica(reserva(), QStringLiteral("cmdGravar"));
        const QDate guardada = db::Connection::data(valor(QStringLiteral("SELECT CRBKG_DATA FROM CNTR_RESBKG")));
        if (c.guardada.isValid()) {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(guardada, c.guardada);
            EXPECT_TRUE(aberta.isNull());
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data Invalida !")});
            EXPECT_EQ(guardada, QDate(2026, 1, 15));
            EXPECT_EQ(valor(QStringLiteral("SELECT CRBKG_VISTOR FROM CNTR_RESBKG")).toString(), vistor);
            EXPECT_EQ(int(logs().size()), antes);
            // Fatal, since the steps after it type into the form that should still be open.
            ASSERT_FALSE(aberta.isNull());
            EXPECT_EQ(focado(), QStringLiteral("dtpVist"));
            // The clerk mends the date: the save goes through.
            digita(reserva(), QStringLiteral("dtpVist"), QStringLiteral("28022026"));
            foca(reserva(), QStringLiteral("txtVistor"));
            prompts.limpa();
            clica(reserva(), QStringLiteral("cmdGravar"));
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_EQ(db::Connection::data(valor(QStringLiteral("SELECT CRBKG_DATA FROM CNTR_RESBKG"))), QDate(2026, 2, 28));
            EXPECT_TRUE(aberta.isNull());
        }
    }
}

// The rest of the reservation form: the seal is checked on the way to Sair too, a surveyor and a
// company of blanks are names given (stored trimmed), and a reservation removed meanwhile opens empty.
TEST_P(Reservas, TheSealSurveyorAndCompanyBoxesAndAGoneReservation)
{
    const QString u1 = unidade(1, seco, msc);
    const QString u2 = unidade(2, seco, msc);
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = 999, CRUN_NUMERO = 'ABCU1234565' WHERE ITE_NUM_LACRE = 'ML003'"));
    abreBkr();
    clica(f, QStringLiteral("cmdResInc"));
    digitaContainer(u1);
    digita(reserva(), QStringLiteral("txtLacreExp"), QStringLiteral("ML003"));
    prompts.limpa();
    // The focus moves onto Sair without a click. Leaving the seal box towards the exit button gets
    // no exemption from the check.
    foca(reserva(), QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Lacre já usado pelo container ABCU1234565")});
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtLacreExp")), QString());
    prompts.limpa();

    digita(reserva(), QStringLiteral("txtVistor"), QStringLiteral("   "));
    digita(reserva(), QStringLiteral("txtEmpresa"), QStringLiteral("  "));
    clica(reserva(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG WHERE CRUN_ID = ? AND CRBKG_VISTOR = '' AND CRBKG_EMPRESA = ''"),
                    {visitaDe(u1)}),
              1);

    reserva(u2);
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 2);
    // Both reservations vanish behind the screen, whose list still shows them. cmdResAlt therefore
    // opens the form for a row that no longer exists, and the form has to come up without data
    // instead of failing.
    executa(QStringLiteral("DELETE FROM CNTR_RESBKG"));
    clica(f, QStringLiteral("cmdResAlt"));
    ASSERT_TRUE(reserva());
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(reserva(), QStringLiteral("txtVistor")), QString());
}

// The reservation form opens 300 twips down the client area, the type-line editor 200.
TEST_P(Reservas, TheReservationFormOpensBelowWhereTheTypeLineEditorOpens)
{
    // Builds the booking form inside an MDI area rather than with abre(), because the position
    // under test is that of the sub-windows. The area takes over the form along with its
    // sub-window, so guarding the area covers both.
    auto* area = guarda(new QMdiArea);
    area->resize(1200, 800);
    f = new frmZIRBooking;
    area->addSubWindow(f);
    mostra(area);
    f->show();
    procura(QStringLiteral("BKR"));
    // Gives -1 for a widget that is not inside an MDI sub-window. A form opened as a separate
    // window then fails the comparison without a null pointer being used.
    const auto topoDe = [&](QWidget* sub) {
        auto* janela = sub ? qobject_cast<QMdiSubWindow*>(sub->parentWidget()) : nullptr;
        return janela ? janela->y() : -1;
    };
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdResInc"));
    auto* r = area->findChild<frmZIRBkgResCntr*>();
    ASSERT_TRUE(r);
    EXPECT_EQ(topoDe(r), reg::pixels(300));
    clica(r, QStringLiteral("cmdSair"));
    processa();
    // A window closed through a deferred delete stays a child of the area until that event is
    // delivered. Sending it here clears the reservation form away before the type-line editor is
    // opened and measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdIncluir"));
    auto* e = area->findChild<frmBkgTpCntr*>();
    ASSERT_TRUE(e);
    EXPECT_EQ(topoDe(e), reg::pixels(200));
}

// Removing a reservation does two things, emptying the seal on the visit and deleting the row. The
// test first makes the delete fail to show that the first step is undone with it, then removes
// both reservations for good.
TEST_P(Reservas, RemovingAReservationEmptiesTheVisitsSealInTheSameTransaction)
{
    const QString u1 = unidade(1, seco, msc);
    qint64 vSaiu = 0;
    const QString saiu = unidade(2, reefer, msc, QStringLiteral("T"), &vSaiu);
    abreBkr();
    reserva(u1, QStringLiteral("ML001"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = 'L9' WHERE CRUN_ID = ?"), {vSaiu});
    // Written directly, because the form does not find a unit whose visit is completed and would
    // not let it be reserved. The clear and look-up that follow bring the row onto the screen.
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {vSaiu, bkr});
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BKR"));
    ASSERT_EQ(f->reservas(), 2);
    auto* grade = acha<QTableView>(f, QStringLiteral("dtgCntrRes"));

    // The removal fails after the seal was emptied: both stay as they were.
    if (GetParam() == db::Engine::SQLite) {
        // SQLite raises the error inside the trigger body. PostgreSQL, in the other branch, needs
        // a function that raises it and a trigger that calls the function. Both stop the delete
        // and leave the statement before it to be rolled back.
        db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE DELETE ON CNTR_RESBKG BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION F_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE DELETE ON CNTR_RESBKG FOR EACH ROW EXECUTE FUNCTION F_RECUSA()"));
    }
    grade->setCurrentIndex(grade->model()->index(0, 0));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdResExc"));
    // Two texts: the question and then the failure. The second comes from the database engine, so
    // its wording is not compared.
    ASSERT_EQ(prompts.textos().size(), 2);
    EXPECT_EQ(prompts.textos().at(0), QStringLiteral(" Confirma exclusão, do container( ") + u1 + QStringLiteral(" ) ? "));
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u1)}).toString(), QStringLiteral("ML001"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 2);
    // PostgreSQL wants the table named in DROP TRIGGER, and SQLite does not accept that part. The
    // trigger has to go before the real removals below.
    db().execRaw(QStringLiteral("DROP TRIGGER T_RECUSA") + (GetParam() == db::Engine::SQLite ? QString() : QStringLiteral(" ON CNTR_RESBKG")));
    prompts.limpa();

    // Removed: the unit in the depot loses its seal, the one that left keeps it; the seal stock keeps
    // its record.
    for (int i = 0; i < 2; ++i) {
        // Row 0 both times: the list is loaded again after a removal, so the second unit has moved
        // up. The unit of the last log row, the one that had left, confirms the order.
        grade->setCurrentIndex(grade->model()->index(0, 0));
        prompts.responde({true});
        clica(f, QStringLiteral("cmdResExc"));
    }
    EXPECT_EQ(prompts.textos().size(), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u1)}).toString(), QString());
    // toString() gives the same result for NULL and for an empty text, so this second check is
    // needed to pin down that the column holds an empty text.
    EXPECT_FALSE(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u1)}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {vSaiu}).toString(), QStringLiteral("L9"));
    EXPECT_EQ(usoDoLacre(QStringLiteral("ML001")).value(1).toString(), u1);
    EXPECT_EQ(f->reservas(), 0);
    EXPECT_EQ(logs().last(), (QStringList{saiu, QStringLiteral("R.Cntr - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                          QStringLiteral("Booking")}));
}

// Covers the ways a deletion can end: stopped by a count that moved meanwhile, answered No,
// carried out, stopped without a message by a visit linked to the booking, stopped by the count on
// the screen, and not offered to a user without the right.
TEST_P(Reservas, DeletingABookingTakesItsLinesAndReservationsWithIt)
{
    const QString u1 = unidade(1, seco, msc);
    executa(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'FICA')"), {bkr});
    abreBkr();
    reserva(u1, QStringLiteral("ML001"));
    // The instruction stored above makes the look-up open a window with it. Handing the window to
    // the guard keeps it from staying open past the test.
    guarda(janelaAberta<frmMostraInstruBooking>());
    prompts.limpa();

    // A count moved by a gate-out after the look-up refuses it inside the deletion.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 0 WHERE TYPE_ID = ?"), {reefer});
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão do Booking Nº ( BKR ) ? "), dados::kBookingComSaidas}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 1);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 0, BKGCNTR_QTDSALDO = 1 WHERE TYPE_ID = ?"), {reefer});
    prompts.limpa();

    // No: nothing. Yes: the booking, its lines and its reservations go together.
    prompts.responde({false});
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_ID = ?"), {bkr}), 1);
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_ID = ?"), {bkr}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 0);
    // The instruction and the seal on the reserved visit stay.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO_BOOKING")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"), {visitaDe(u1)}).toString(), QStringLiteral("ML001"));
    EXPECT_EQ(logs().last(), (QStringList{QStringLiteral("BKR"), QStringLiteral("Booking - Talvik"), QStringLiteral("Exclusao"),
                                          QStringLiteral("TESTE"), QStringLiteral("Booking")}));
    EXPECT_EQ(f->bookingId(), 0);
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));

    // A booking a unit went out against stays, without a word; one whose grid shows units gone out is
    // refused; a user who is not a master cannot delete.
    const qint64 b2 = booking(QStringLiteral("BK2"));
    linha(b2, seco, 3, 0);
    qint64 v = 0;
    unidade(9, seco, msc, QStringLiteral("T"), &v);
    // The line itself still says 0 gone out; just the visit points at the booking. The counts do
    // not give this case away, and the single text below is the question, with no refusal after
    // it.
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ? WHERE CRUN_ID = ?"), {b2, v});
    procura(QStringLiteral("BK2"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKG_ID = ?"), {b2}), 1);
    EXPECT_EQ(f->bookingId(), b2);
    const qint64 b3 = booking(QStringLiteral("BK3"));
    linha(b3, seco, 3, 2);
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK3"));
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExc"));
    // value(1) gives an empty text when there is no second message, so the comparison fails
    // cleanly instead of reading past the end.
    EXPECT_EQ(prompts.textos().value(1), dados::kBookingComSaidas);
    sessao().AcessoId = 5;
    clica(f, QStringLiteral("cmdLimpar"));
    // The button is judged after a new look-up, made once the access level has changed.
    procura(QStringLiteral("BK3"));
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdExc"))->isEnabled());
}

// Excluir on a number that is not stored, or on a booking another workstation deleted meanwhile: the
// question, the log row and the clearing all the same (the deletes find nothing).
TEST_P(Reservas, DeletingABookingThatIsNotStoredAsksLogsAndClears)
{
    const struct {
        const char* caso;
        QString numero;
        bool apagadaNoMeioTempo;
    } casos[] = {{"numero novo", QStringLiteral("BKNOVO"), false}, {"apagado em outra estacao", QStringLiteral("BKR"), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abre();
        procura(c.numero);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstruBooking"))
                guarda(w);
        if (c.apagadaNoMeioTempo) {
            ASSERT_EQ(f->bookingId(), bkr);
            // The lines go before the booking they refer to. The form keeps the id it loaded, so
            // Excluir then works on a booking that is gone.
            executa(QStringLiteral("DELETE FROM BKGCNTR"));
            executa(QStringLiteral("DELETE FROM BOOKING WHERE BKG_ID = ?"), {bkr});
        }
        prompts.limpa();
        prompts.responde({true});
        clica(f, QStringLiteral("cmdExc"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Booking Nº ( ") + c.numero + QStringLiteral(" ) ? ")});
        EXPECT_EQ(logs().last(), (QStringList{c.numero, QStringLiteral("Booking - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                              QStringLiteral("Booking")}));
        EXPECT_EQ(texto(f, QStringLiteral("txtNBooking")), QString());
        EXPECT_EQ(f->bookingId(), 0);
        // Puts this round's form out of the way, since the next round opens another one.
        f->hide();
    }
}

// There are two lines of defence. The count in the grid refuses at once, before a question is
// asked, and the stored count is read again after Yes for units that went out meanwhile.
TEST_P(Reservas, DeletingATypeLineIsRefusedOnceUnitsOfItWentOut)
{
    const qint64 b = booking(QStringLiteral("BKD"));
    const qint64 l1 = linha(b, seco, 5, 3);
    linha(b, reefer, 10, 0);
    abre();
    procura(QStringLiteral("BKD"));
    auto* t = f->tipos();
    t->setCurrentCell(0, frmZIRBooking::ColCodigo);
    clica(f, QStringLiteral("cmdExcluir"));
    // The number in the message is the count of units gone out, 3, and not the balance of the
    // line, which would be 5 - 3 = 2. No question comes before it.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não foi possível excluir tipo do Container, tipo com saldo ( 3 ) !")});
    prompts.limpa();
    // A line with a balance and nothing gone out goes after Yes; its log names the booking.
    t->setCurrentCell(1, frmZIRBooking::ColCodigo);
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão, do tipo ( 45R1 - REEFER 40 ) ? ")});
    // An empty list from contagens() means that the line no longer exists.
    EXPECT_EQ(contagens(b, reefer), QList<int>());
    EXPECT_EQ(logs().last(), (QStringList{QStringLiteral("45R1"), QStringLiteral("Tp.Cntr - BKD"), QStringLiteral("Exclusao"),
                                          QStringLiteral("TESTE"), QStringLiteral("Booking")}));
    // The grid has one row more than there are lines: one line is left, so it shows 2.
    EXPECT_EQ(t->rowCount(), 2);
    // Gone out meanwhile on another workstation: refused with the stored count.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 0 WHERE BKGCNTR_ID = ?"), {l1});
    f->Lista_Booking();
    // The reload above showed the grid 0 gone out, and the row is changed to 4 straight after it.
    // The grid's check lets the deletion pass, so the 4 in the message must come from the second
    // reading.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 4 WHERE BKGCNTR_ID = ?"), {l1});
    prompts.limpa();
    t->setCurrentCell(0, frmZIRBooking::ColCodigo);
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Não foi possível excluir tipo do Container, tipo com saldo ( 4 ) !"));
    EXPECT_EQ(contagens(b, seco).value(0), 5);
}

// Prints the two unit lists of the booking form, the reserved units with cmdPrint and those gone
// out with cmdImprimir. It checks both what is handed to the report, as selection, parameter and
// formulas, and the text of the preview.
TEST_P(Reservas, TheBookingFormPrintsItsUnitsWithTypedValues)
{
    Previas p;
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'DEPOT SANTOS', CONF_ENDERECO = 'RUA A, 1', CONF_TELEFONES = '1234', "
                           "CONF_CEP = '11000-000 SANTOS SP'"));
    // The doubled quote is SQL escaping; the stored name is D'ARTAGNAN. It shows that a quote in a
    // value goes through to the printed page whole.
    executa(QStringLiteral("UPDATE NAVIOS SET NAV_NOME = 'D''ARTAGNAN' WHERE NAV_ID = ?"), {navio});
    const QString u1 = unidade(1, seco, msc);
    qint64 v = 0;
    const QString saiu = unidade(2, reefer, msc, QStringLiteral("T"), &v);
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DATA_OUT = ? WHERE CRUN_ID = ?"), {bkr, QDateTime(QDate(2024, 3, 6), QTime(10, 0)), v});
    abre();
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdImprimir"))->isEnabled());
    procura(QStringLiteral("BKR"));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    // Nothing reserved: Imprimir prints nothing.
    clica(f, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(p.janelas.isEmpty());
    reserva(u1);
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BKR"));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdPrint"));
    ASSERT_EQ(p.janelas.size(), 1);
    // One shared report object serves both prints, so what is read from `r` belongs to the report
    // run last. The checks on the first print have to come before the second one.
    report::ControleRelatorio& r = report::CSTRELATORIO();
    EXPECT_EQ(r.selecao(), QStringLiteral("{BOOKING.BKG_ID} = {?Booking}"));
    EXPECT_EQ(r.parametro(QStringLiteral("Booking")), QVariant(bkr));
    // Counts the units ordered over the lines, 2 dry plus 1 reefer, and not the single unit
    // reserved.
    EXPECT_EQ(r.valorFormula(QStringLiteral("QTD_CNTR")).toLongLong(), 3);
    EXPECT_EQ(r.valorFormula(QStringLiteral("Navio")).toString(), QStringLiteral("D'ARTAGNAN"));
    EXPECT_EQ(r.valorFormula(QStringLiteral("Endereco")).toString(), QStringLiteral("RUA A, 1 1234"));
    EXPECT_EQ(p.janelas.at(0)->windowTitle(), QStringLiteral("Relação do Containers no Booking"));
    const QString reservados = p.texto(0);
    EXPECT_TRUE(reservados.contains(u1)) << reservados.toStdString();
    EXPECT_TRUE(reservados.contains(QStringLiteral("D'ARTAGNAN"))) << reservados.toStdString();
    EXPECT_TRUE(reservados.contains(QStringLiteral("DEPOT SANTOS"))) << reservados.toStdString();

    clica(f, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(p.janelas.size(), 2);
    EXPECT_EQ(r.selecao(), QStringLiteral("{CNTR_RUN.BKG_ID} = {?Booking} AND {CNTR_RUN.CRUN_COMPLETED} = 'T'"));
    const QString liberados = p.texto(1);
    EXPECT_TRUE(liberados.contains(saiu)) << liberados.toStdString();
    EXPECT_FALSE(liberados.contains(u1)) << liberados.toStdString();
    EXPECT_EQ(prompts.textos(), QStringList());

    // A configuration row without its nickname stops the reservation print with the failure box.
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = NULL"));
    clica(f, QStringLiteral("cmdPrint"));
    // Still the two earlier previews: the print stopped before a window was made, and the message
    // names the column that lacked a value.
    EXPECT_EQ(p.janelas.size(), 2);
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().at(0).contains(QStringLiteral("CONF_APELIDO"))) << prompts.textos().at(0).toStdString();

    // Visualizar, once enabled, stays so for the next booking shown, one without units gone out too,
    // and runs its report for that booking.
    prompts.limpa();
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'DEPOT SANTOS'"));
    const qint64 semSaidas = booking(QStringLiteral("BKZ"));
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BKZ"));
    EXPECT_EQ(acha<QTableView>(f, QStringLiteral("dtgBkgCntr"))->model()->rowCount(), 0);
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdImprimir"))->isEnabled());
    clica(f, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(p.janelas.size(), 3);
    EXPECT_EQ(r.parametro(QStringLiteral("Booking")), QVariant(semSaidas));
}

// Follows one booking through the enquiry form: look-up with its warnings, labels, grids, both
// reports, and the update of the client when the form closes. The rows changed first each feed one
// of those checks, such as the expired validity, the line without a depot and the port
// restriction.
TEST_P(Reservas, TheEnquiryShowsEveryDepotRunsItsReportsAndTeachesTheClientOnClosing)
{
    Previas p;
    executa(QStringLiteral("UPDATE BOOKING SET BKG_VALIDADE = ?, BKG_EXPORTADOR = 'EXPORTADORA DO BOOKING', CLIENTE_CNPJ = '12345678000199', "
                           "BKG_SITUACAO = 'P', BKG_TESTADO = 'T', BKG_DT_INSPECAO = ? WHERE BKG_ID = ?"),
            {QDate(2020, 1, 31), QDateTime(QDate(2024, 3, 5), QTime(9, 30)), bkr});
    executa(QStringLiteral("UPDATE BKGCNTR SET DEPOT_ID = NULL WHERE TYPE_ID = ?"), {reefer});
    executa(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'CONFERIR LACRE')"), {bkr});
    executa(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID) VALUES (?, ?)"), {msc, santos});
    qint64 v = 0;
    const QString saiu = unidade(2, seco, msc, QStringLiteral("T"), &v);
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DEPOT_ID = 2, DATA_OUT = ? WHERE CRUN_ID = ?"), {bkr, QDateTime(QDate(2024, 3, 6), QTime(10, 0)), v});
    // The reserved unit is the one that already left, in depot 2. It must appear both in the list
    // of units gone out and in the reservations.
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID, CRBKG_VISTOR) VALUES (?, ?, 'JOAO')"), {v, bkr});

    auto* c = guarda(new frmConBooking);
    mostra(c);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Booking Consulta"));
    EXPECT_FALSE(acha<QPushButton>(c, QStringLiteral("cmdImp"))->isEnabled());
    digita(c, QStringLiteral("txtNBooking"), QStringLiteral("naoexiste"));
    foca(c, QStringLiteral("rtbObs"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking não Cadastrado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtNBooking"));
    prompts.limpa();
    digita(c, QStringLiteral("txtNBooking"), QStringLiteral("bkr"));
    foca(c, QStringLiteral("rtbObs"));
    // An expired booking brings a warning but is not turned away: the id below shows that it was
    // loaded all the same.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Booking com Validade Vencida - 31/01/2020 !")});
    EXPECT_EQ(c->bookingId(), bkr);
    const auto rotulo = [&](const char* n) { return acha<QLabel>(c, QString::fromLatin1(n))->text(); };
    EXPECT_EQ(rotulo("lblSituacao"), QStringLiteral("Consulta"));
    EXPECT_EQ(rotulo("lblSit"), QStringLiteral("Prioridade"));
    EXPECT_EQ(rotulo("lblCliente"), QStringLiteral("MSC LINE"));
    // This is not the BKG_EXPORTADOR stored on the booking above. That other name appears at the
    // end of the test, when closing the form writes it to the client.
    EXPECT_EQ(rotulo("lblExp"), QStringLiteral("EXPORTADORA SA"));
    // The ports crosswise to the booking form: the final destination stored is shown as discharge.
    EXPECT_EQ(rotulo("lblPortDesc"), QStringLiteral("SANTOS"));
    EXPECT_EQ(rotulo("lblPortFinal"), QStringLiteral("ROTTERDAM"));
    EXPECT_EQ(rotulo("lblTestado"), QStringLiteral("TESTADO"));
    EXPECT_EQ(rotulo("lblDataInspecao"), QStringLiteral("05/03/2024"));
    EXPECT_EQ(rotulo("lblHora"), QStringLiteral("09:30"));
    EXPECT_FALSE(acha<QLineEdit>(c, QStringLiteral("txtNBooking"))->isEnabled());
    auto* tipos = acha<QTableWidget>(c, QStringLiteral("msfStatus"));
    ASSERT_EQ(tipos->rowCount(), 3);
    EXPECT_EQ(tipos->item(0, 2)->text(), QStringLiteral("SSZ"));
    // The reefer line lost its depot in the set-up, and S/D is what the grid shows for it. The
    // same text is looked for in the printed report further down.
    EXPECT_EQ(tipos->item(1, 2)->text(), QStringLiteral("S/D"));
    auto* liberados = acha<QTableView>(c, QStringLiteral("dtgBkgCntr"));
    ASSERT_EQ(liberados->model()->rowCount(), 1);
    EXPECT_EQ(linhaGrade(liberados, 0).mid(0, 4), (QStringList{QStringLiteral("RIO"), QString(), QString(), saiu}));
    EXPECT_EQ(acha<QTableView>(c, QStringLiteral("dtgCntrRes"))->model()->rowCount(), 1);
    EXPECT_EQ(avisos, (QList<QPair<qint64, qint64>>{{msc, santos}}));
    auto* instrucao = janelaAberta<frmMostraInstruBooking>();
    ASSERT_TRUE(instrucao);
    guarda(instrucao);

    // Its two reports, to PDF.
    clica(c, QStringLiteral("cmdImp"));
    ASSERT_EQ(p.janelas.size(), 1);
    const QString dadosPdf = p.texto(0);
    EXPECT_TRUE(dadosPdf.contains(QStringLiteral("BKR"))) << dadosPdf.toStdString();
    EXPECT_TRUE(dadosPdf.contains(QStringLiteral("22G1"))) << dadosPdf.toStdString();
    EXPECT_TRUE(dadosPdf.contains(QStringLiteral("S/D"))) << dadosPdf.toStdString();
    acha<QTabWidget>(c, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    clica(c, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(p.janelas.size(), 2);
    EXPECT_TRUE(p.texto(1).contains(saiu)) << p.texto(1).toStdString();

    // Closing teaches the client the booking's name and company number; a value already there stays.
    executa(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = '999' WHERE CLIENTE_ID = ?"), {cliente});
    fechaFormulario(c);
    processa();
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_NOME_BKG FROM CLIENTES WHERE CLIENTE_ID = ?"), {cliente}).toString(),
              QStringLiteral("EXPORTADORA DO BOOKING"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_CNPJ FROM CLIENTES WHERE CLIENTE_ID = ?"), {cliente}).toString(), QStringLiteral("999"));
    // The expiry warning is still the one message since the last clearing, so neither the reports
    // nor the closing added another.
    EXPECT_EQ(prompts.textos().size(), 1);
}

// The enquiry lists only the visits whose depot it can name: a gone-out or reserved unit without a depot
// stays off its two lists, while the booking form's lists still show it.
TEST_P(Reservas, TheEnquiryLeavesOutTheVisitsWithoutADepot)
{
    qint64 comDeposito = 0, semDeposito = 0;
    const QString aqui = unidade(2, seco, msc, QStringLiteral("T"), &comDeposito);
    unidade(3, seco, msc, QStringLiteral("T"), &semDeposito);
    executa(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = ?, DATA_OUT = ? WHERE CRUN_ID IN (?, ?)"),
            {bkr, QDateTime(QDate(2024, 3, 6), QTime(10, 0)), comDeposito, semDeposito});
    // The two visits differ in the depot alone, so that column explains why one of them is missing
    // from the lists.
    executa(QStringLiteral("UPDATE CNTR_RUN SET DEPOT_ID = NULL WHERE CRUN_ID = ?"), {semDeposito});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID, CRBKG_VISTOR) VALUES (?, ?, 'JOAO'), (?, ?, 'JOAO')"),
            {comDeposito, bkr, semDeposito, bkr});

    auto* c = guarda(new frmConBooking);
    mostra(c);
    digita(c, QStringLiteral("txtNBooking"), QStringLiteral("bkr"));
    foca(c, QStringLiteral("rtbObs"));
    ASSERT_EQ(c->bookingId(), bkr);
    auto* liberados = acha<QTableView>(c, QStringLiteral("dtgBkgCntr"));
    ASSERT_EQ(liberados->model()->rowCount(), 1);
    EXPECT_EQ(linhaGrade(liberados, 0).at(3), aqui);
    auto* reservados = acha<QTableView>(c, QStringLiteral("dtgCntrRes"));
    ASSERT_EQ(reservados->model()->rowCount(), 1);
    // The container number is the third column in this grid and the fourth in the list of units
    // gone out.
    EXPECT_EQ(linhaGrade(reservados, 0).at(2), aqui);

    // Read through these functions with no depot given, both visits are there. It is the enquiry
    // that leaves one out, not the data.
    EXPECT_EQ(dados::containersLiberados(db(), bkr, std::nullopt).size(), 2);
    EXPECT_EQ(dados::containersReservados(db(), bkr, std::nullopt).size(), 2);
}

// What the enquiry teaches a client on closing: only what the record still lacks; an empty name counts as
// a name given.
TEST_P(Reservas, TheClientTakesOnlyTheBookingNameAndCnpjItLacks)
{
    // A null value that still has the string type, so it binds as SQL NULL. The table depends on
    // it to tell a name not given from one that is.
    const QVariant nulo(QMetaType::fromType<QString>());
    const struct {
        const char* caso;
        QVariant nomeAntes, cnpjAntes;
        QString nome, cnpj;
        QVariant nomeDepois, cnpjDepois;
    } casos[] = {
        {"nada ainda", nulo, nulo, QStringLiteral("EXP BKG"), QStringLiteral("123"), QStringLiteral("EXP BKG"), QStringLiteral("123")},
        {"booking sem CNPJ", nulo, nulo, QStringLiteral("EXP BKG"), QString(), QStringLiteral("EXP BKG"), nulo},
        {"booking sem nome", nulo, nulo, QString(), QString(), QStringLiteral(""), nulo},
        {"nome já dado", QStringLiteral("NOME ANTIGO"), nulo, QStringLiteral("EXP BKG"), QStringLiteral("123"), QStringLiteral("NOME ANTIGO"),
         QStringLiteral("123")},
        {"CNPJ já dado", nulo, QStringLiteral("999"), QStringLiteral("EXP BKG"), QStringLiteral("123"), QStringLiteral("EXP BKG"),
         QStringLiteral("999")},
    };
    for (const auto& c : casos) {
        // Resets both columns before each case, so that no case sees what the one before it taught
        // the client.
        executa(QStringLiteral("UPDATE CLIENTES SET CLIENTE_NOME_BKG = ?, CLIENTE_CNPJ = ? WHERE CLIENTE_CODE = 'EXP'"), {c.nomeAntes, c.cnpjAntes});
        EXPECT_EQ(dados::clienteTemNomeBooking(db(), QStringLiteral("EXP")), !c.nomeAntes.isNull()) << c.caso;
        // The caller opens the transaction around the write. The function is called the same way
        // whichever of the two columns it ends up filling.
        db().transaction([&] { dados::gravaNomeBookingDoCliente(db(), QStringLiteral("EXP"), c.nome, c.cnpj); });
        auto q = db().exec(QStringLiteral("SELECT CLIENTE_NOME_BKG, CLIENTE_CNPJ FROM CLIENTES WHERE CLIENTE_ID = ?"), {cliente});
        ASSERT_TRUE(q.next());
        // Null and text are compared apart, because toString() gives equal results for a null
        // value and an empty one.
        EXPECT_EQ(q.value(0).isNull(), c.nomeDepois.isNull()) << c.caso;
        EXPECT_EQ(q.value(0).toString(), c.nomeDepois.toString()) << c.caso;
        EXPECT_EQ(q.value(1).isNull(), c.cnpjDepois.isNull()) << c.caso;
        EXPECT_EQ(q.value(1).toString(), c.cnpjDepois.toString()) << c.caso;
        EXPECT_EQ(dados::clienteTemNomeBooking(db(), QStringLiteral("EXP")), !c.nomeDepois.isNull()) << c.caso;
    }
    // A client code that is not stored answers false, the same as a client without a name, and
    // raises no error.
    EXPECT_FALSE(dados::clienteTemNomeBooking(db(), QStringLiteral("NINGUEM")));
}

// The reservation print's figures: whether the booking has a reservation, and the units ordered over all
// its lines (a line without a count adds nothing; no line gives 0).
TEST_P(Reservas, TheReservationPrintCountsTheUnitsOrderedOverEveryLine)
{
    const qint64 b = booking(QStringLiteral("BKS"));
    linha(b, seco, 10, 4);
    linha(b, reefer, 5, 0);
    linha(b, tanque, 10, 10);
    executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID) VALUES (?, ?)"), {b, tipoCntr(QStringLiteral("42P1"), QStringLiteral("FLAT 40"))});
    const qint64 vazio = booking(QStringLiteral("BKV"));
    // 10 + 5 + 10 = 25. The 4 and the 10 units gone out are not taken off, and the flat line,
    // stored without a count, leaves the sum as it is.
    EXPECT_EQ(dados::quantidadeDoBooking(db(), b), 25);
    EXPECT_EQ(dados::quantidadeDoBooking(db(), vazio), 0);
    EXPECT_FALSE(dados::temReservas(db(), b));
    // A reservation counts whether its unit is still here or has left.
    qint64 v = 0;
    unidade(1, seco, msc, QStringLiteral("T"), &v);
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"), {v, b});
    EXPECT_TRUE(dados::temReservas(db(), b));
    EXPECT_FALSE(dados::temReservas(db(), vazio));
}

// Supplies the engine that GetParam() returns, so the tests above run once on SQLite and once on
// PostgreSQL. SQL written in them has to be valid on both or branch on the engine, as the trigger
// test does.
QV_NOS_DOIS_BANCOS(Reservas);

}  // namespace
