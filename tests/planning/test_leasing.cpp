// The on-hire / sale reservation screen with its type-line and unit dialogs, on the real database.

#include "TelaLeasing.h"

#include "planning/Planejamento.h"
#include "planning/dados/Leasing.h"
#include "shell/frmPrincipal.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "support/Queda.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>

#include <atomic>
#include <thread>

namespace qv::test {

namespace {

class Leasing : public TesteLeasing {};

TEST_P(Leasing, ANewReservationIsSavedTwiceAroundItsTypeLinesAndItsUnits)
{
    const QString u1 = numeroCntr(QStringLiteral("LEAU"), 1);
    const qint64 v1 = unidade(u1, leasing);
    abreReserva();
    procuraReserva(QStringLiteral("r1"));
    EXPECT_EQ(rotulo(on, QStringLiteral("lblSituacao")), QStringLiteral("Inclusão"));
    preenche(on, QStringLiteral("txtLeasing"), QStringLiteral("L"));
    preenche(on, QStringLiteral("txtCodArm"), QStringLiteral("A"));
    clica(on, QStringLiteral("optSegNao"));

    // The first save stores the header and asks for the types; nothing is logged yet.
    clica(on, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Tipo de Container !")});
    const qint64 id = valor(QStringLiteral("SELECT ONHIRE_ID FROM ONHIRE WHERE ONHIRE_DOC = 'R1'")).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE")), 1);
    EXPECT_EQ(logs(), QList<QStringList>());
    EXPECT_EQ(acha<QTabWidget>(on, QStringLiteral("SSTab1"))->currentIndex(), 1);
    EXPECT_EQ(rotulo(on, QStringLiteral("lblID")), QString::number(id));
    // The screen keeps its contents, the number box included: a second save updates this row.
    EXPECT_TRUE(acha<QLineEdit>(on, QStringLiteral("txtNContrato"))->isEnabled());
    prompts.limpa();

    // A type line of 5 units; a unit of the lessor listed on the screen.
    editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("20DC"), QStringLiteral("5"));
    clica(janelaAberta<frmOnHireTpCntr>(), QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ? AND ONHIRE_CT_QTD = 5 "
                                   "AND ONHIRE_CT_QTDSAIDO = 0 AND ONHIRE_CT_QTDSALDO = 5"),
                    {id, t20}),
              1);
    EXPECT_EQ(linhaDe(on->tipos(), 0, frmZIROnHire::TpCodigo, frmZIROnHire::TpSaldo),
              (QStringList{QStringLiteral("20DC"), QStringLiteral("DRY 20"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("5")}));
    EXPECT_TRUE(on->isEnabled());

    frmBkgTpCntrOnHire* d = relaciona(u1);
    EXPECT_FALSE(on->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(d->visitaAceita(), v1);
    clica(d, QStringLiteral("cmdGravar"));
    EXPECT_TRUE(on->isEnabled());
    EXPECT_EQ(linhaDe(on->unidades(), 0, frmZIROnHire::UnCrunId, frmZIROnHire::UnNumero),
              (QStringList{QString::number(v1), QString(), u1}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR")), 0);

    // The second save attaches the unit and logs the reservation together, then clears the screen.
    const int logsAntes = int(logs().size());
    clica(on, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR WHERE ONHIRE_ID = ? AND CRUN_ID = ?"), {id, v1}), 1);
    ASSERT_EQ(logs().size(), logsAntes + 1);
    EXPECT_EQ(logs().last(), (QStringList{QStringLiteral("R1"), QStringLiteral("OnHire - Talvik"), QStringLiteral("Alteracao"),
                                          QStringLiteral("TESTE"), QStringLiteral("OnHire")}));
    EXPECT_EQ(acha<QLineEdit>(on, QStringLiteral("txtNContrato"))->text(), QString());
    EXPECT_TRUE(acha<QLineEdit>(on, QStringLiteral("txtNContrato"))->isEnabled());

    // Typed again, the reservation comes back with both grids and its totals.
    procuraReserva(QStringLiteral("R1"));
    EXPECT_EQ(rotulo(on, QStringLiteral("lblSituacao")), QStringLiteral("Alteração"));
    EXPECT_EQ(frmZIROnHire::linhas(on->unidades()), 1);
    EXPECT_EQ(frmZIROnHire::linhas(on->tipos()), 1);
    // Both grids show every value whole: no visible column is narrower than the grid's measure of it.
    for (QTableWidget* g : {on->unidades(), on->tipos()})
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                EXPECT_GE(g->columnWidth(c), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(c)) << g->objectName().toStdString() << ' ' << c;
    EXPECT_EQ(rotulo(on, QStringLiteral("lbl20in")), QStringLiteral("1"));
    EXPECT_EQ(rotulo(on, QStringLiteral("lbl40in")), QString());
    EXPECT_TRUE(acha<QRadioButton>(on, QStringLiteral("optSegNao"))->isChecked());

    // Altering the line to another type adds a line of the new type; the altered line keeps its type
    // and quantities.
    on->tipos()->setCurrentCell(0, frmZIROnHire::TpCodigo);
    frmOnHireTpCntr* t = editaTipo(QStringLiteral("cmdAltTipoCntr"), QStringLiteral("40HC"), QStringLiteral("3"), QStringLiteral("4"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {id}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ? AND ONHIRE_CT_QTD = 5 "
                                   "AND ONHIRE_CT_QTDSAIDO = 0 AND ONHIRE_CT_QTDSALDO = 5"),
                    {id, t20}),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ? AND ONHIRE_CT_QTDSALDO = -1"),
                    {id, t40}),
              1);
    EXPECT_EQ(logs().last().mid(1, 2), (QStringList{QStringLiteral("Tipo do Container - Talvik"), QStringLiteral("Inclusao")}));

    // Altering a line and keeping its type rewrites that line.
    QTableWidget* tipos = on->tipos();
    int linha20 = -1;
    for (int r = 0; r < frmZIROnHire::linhas(tipos); ++r)
        if (tipos->item(r, frmZIROnHire::TpCodigo) && tipos->item(r, frmZIROnHire::TpCodigo)->text() == QLatin1String("20DC"))
            linha20 = r;
    ASSERT_GE(linha20, 0);
    tipos->setCurrentCell(linha20, frmZIROnHire::TpCodigo);
    t = editaTipo(QStringLiteral("cmdAltTipoCntr"), QStringLiteral("20DC"), QStringLiteral("6"), QStringLiteral("1"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {id}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ? AND ONHIRE_CT_QTD = 6 "
                                   "AND ONHIRE_CT_QTDSALDO = 5"),
                    {id, t20}),
              1);
    EXPECT_EQ(logs().last().mid(1, 2), (QStringList{QStringLiteral("Tipo do Container - Talvik"), QStringLiteral("Alteracao")}));
}

TEST_P(Leasing, TheUnitDialogRefusesWhatTheReservationCannotTake)
{
    const qint64 r1 = reserva(QStringLiteral("R1"));
    const qint64 r2 = reserva(QStringLiteral("R2"));
    struct Caso {
        const char* nome;
        QString seg;            // ONHIRE_SEG
        int situacao;
        qint64 dono;
        QString status;
        int ano;
        bool naR2;
        QString mensagem;
    };
    const QList<Caso> casos{
        {"outra leasing", QStringLiteral("F"), 0, outroLeasing, QStringLiteral("OK"), 2015, false,
         QStringLiteral("Container não Pertence a Leasing ( LEASING L ) !")},
        {"sem ano", QStringLiteral("T"), 0, leasing, QStringLiteral("OK"), 0, false, QStringLiteral("Container sem ano de fabricação !")},
        {">= menor", QStringLiteral("T"), 0, leasing, QStringLiteral("OK"), 2014, false, QStringLiteral("Ano do container e menor !")},
        {"<= maior", QStringLiteral("T"), 1, leasing, QStringLiteral("OK"), 2016, false, QStringLiteral("Ano do container e maior !")},
        {"= diferente", QStringLiteral("T"), 2, leasing, QStringLiteral("OK"), 2016, false, QStringLiteral("Ano do container e diferente !")},
        {"status AV", QStringLiteral("F"), 0, leasing, QStringLiteral("AV"), 2015, false, QStringLiteral("Container no Status ( - )!")},
        // The status's name as the register holds it.
        {"status WS", QStringLiteral("F"), 0, leasing, QStringLiteral("WS"), 2015, false,
         QStringLiteral("Container no Status ( Aguardando Vistoria )!")},
        {"na R2", QStringLiteral("F"), 0, leasing, QStringLiteral("OK"), 2015, true, QStringLiteral("Container já Relacionado na Reserva ( R2 ) !")},
        {"aceita: >= igual", QStringLiteral("T"), 0, leasing, QStringLiteral("VD"), 2015, false, QString()},
        {"aceita: <= menor", QStringLiteral("T"), 1, leasing, QStringLiteral("OK"), 2010, false, QString()},
    };
    abreReserva();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString numero = numeroCntr(QStringLiteral("REFU"), ++n);
        const qint64 v = unidade(numero, c.dono, c.status, c.ano);
        if (c.naR2)
            executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {r2, v});
        executa(QStringLiteral("UPDATE ONHIRE SET ONHIRE_SEG = ?, ONHIRE_ANO = ?, ONHIRE_SITUACAO = ? WHERE ONHIRE_ID = ?"),
                {c.seg, QDate(2015, 1, 1), c.situacao, r1});
        clica(on, QStringLiteral("cmdLimpar"));
        procuraReserva(QStringLiteral("R1"));
        prompts.limpa();
        frmBkgTpCntrOnHire* d = relaciona(numero);
        ASSERT_TRUE(d);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(d->visitaAceita(), c.mensagem.isEmpty() ? v : 0);
        clica(d, QStringLiteral("cmdSair"));
        EXPECT_TRUE(on->isEnabled());
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR WHERE ONHIRE_ID = ?"), {r1}), 0);
}

// The save repeats the one-reservation-per-visit test inside its transaction: a visit another
// workstation attached after the dialog accepted it refuses the whole save. On PostgreSQL the other
// workstation is still inside its own save, and the index decides.
TEST_P(Leasing, AVisitIsAttachedToOneReservationWhateverTheOrderOfTheSaves)
{
    reserva(QStringLiteral("R1"));
    const qint64 r2 = reserva(QStringLiteral("R2"));
    for (const bool simultaneas : {false, true}) {
        if (simultaneas && sqlite())
            continue;
        SCOPED_TRACE(simultaneas ? "simultâneas" : "em sequência");
        const QString numero = numeroCntr(QStringLiteral("CONU"), simultaneas ? 2 : 1);
        const qint64 v = unidade(numero, leasing);
        abreReserva();
        procuraReserva(QStringLiteral("R2"));
        clica(relaciona(numero), QStringLiteral("cmdGravar"));
        ASSERT_EQ(prompts.textos(), QStringList());
        const db::ConnectionSettings s = banco().parametros();
        const qint64 r1 = valor(QStringLiteral("SELECT ONHIRE_ID FROM ONHIRE WHERE ONHIRE_DOC = 'R1'")).toLongLong();
        dados::ReservaOnHireAGravar outra;
        outra.id = r1;
        outra.numero = QStringLiteral("R1");
        outra.data = outra.expira = QDate::currentDate();
        outra.armId = linha;
        outra.leasId = leasing;
        outra.visitas = {v};
        outra.usuario = QStringLiteral("OUTRA");
        outra.alteracao = QDateTime::currentDateTime();
        std::atomic<int> fase{0};
        std::string falha;
        std::thread estacao([&] {
            try {
                auto c = db::Connection::open(s);
                c->transaction([&] {
                    dados::gravaReservaOnHire(*c, outra);
                    fase = 1;
                    if (simultaneas)
                        QThread::msleep(400);
                });
            } catch (const std::exception& e) {
                falha = e.what();
            }
            fase = 2;
        });
        while (fase < (simultaneas ? 1 : 2))
            QThread::msleep(5);
        clica(on, QStringLiteral("cmdGravar"));
        estacao.join();
        EXPECT_EQ(falha, "");
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Relacionado na Reserva ( R1 ) !")});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR WHERE CRUN_ID = ?"), {v}), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR WHERE ONHIRE_ID = ?"), {r2}), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC = 'R2'")), 0);
        prompts.limpa();
        delete on;
    }
}

// A new type line whose commit loses its answer while the server stays reachable: the screen finds the
// line it added by its id, tells the clerk it is stored and closes as after any save; the line is
// there once.
TEST_P(Leasing, ATypeLineWhoseCommitLosesItsAnswerIsFoundAndNotWrittenTwice)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Intermediario rede(s.servidor, s.porta);
    auto estacao = rede.conecta(s);
    const qint64 r1 = reserva(QStringLiteral("R1"));
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    usaBanco(estacao.get());
    const QPointer<frmOnHireTpCntr> t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("2"));
    ASSERT_TRUE(t);
    rede.perdeRespostaDoCommit(true);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    usaBanco(&db());
    EXPECT_EQ(prompts.textos(), QStringList{kGravadaAposQueda});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ?"), {r1, t40}), 1);
    EXPECT_TRUE(!t || !t->isVisible());
    delete on;
}

// The same line whose commit loses its answer while the server stays away: the screen says it will find
// out first; the next Gravar, the server back, finds the line stored, writes nothing and closes the
// screen as after any save, so no further Gravar on it adds the line a second time.
TEST_P(Leasing, ATypeLineFoundStoredAtTheNextGravarIsNotWrittenTwice)
{
    const db::ConnectionSettings s = banco().parametros();
    if (const QString motivo = semComoDerrubar(GetParam(), s); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    Intermediario rede(s.servidor, s.porta);
    auto estacao = rede.conecta(s);
    const qint64 r1 = reserva(QStringLiteral("R1"));
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    usaBanco(estacao.get());
    const QPointer<frmOnHireTpCntr> t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("2"));
    ASSERT_TRUE(t);
    const auto linhas = [&] { return conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ?"), {r1, t40}); };
    rede.perdeRespostaDoCommit(false);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{kConfereAntesDeGravar});
    EXPECT_EQ(linhas(), 1);
    prompts.limpa();
    rede.fecha();
    rede.abre();
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{kAnteriorJaGravada});
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(!t || !t->isVisible());
    if (t && t->isVisible()) {
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
    }
    usaBanco(&db());
    EXPECT_EQ(linhas(), 1);
    delete on;
}

TEST_P(Leasing, AFailureInsideASaveOrADeletionWritesNothing)
{
    const QString u1 = numeroCntr(QStringLiteral("FALU"), 1);
    const qint64 v1 = unidade(u1, leasing);
    const qint64 r1 = reserva(QStringLiteral("R1"));
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    clica(relaciona(u1), QStringLiteral("cmdGravar"));
    prompts.limpa();
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));

    // The log row fails after the header and the unit were written: neither stays.
    recusaEm(QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"));
    acha<QLineEdit>(on, QStringLiteral("txtContrato"))->setText(QStringLiteral("NOVO"));
    clica(on, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR")), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT ONHIRE_CONTRATO FROM ONHIRE WHERE ONHIRE_ID = ?"), {r1}).isNull());
    EXPECT_EQ(linhaDe(on->unidades(), 0, frmZIROnHire::UnCrunId, frmZIROnHire::UnCrunId), QStringList{QString::number(v1)});
    semRecusa();
    prompts.limpa();

    // A type line whose log row fails is not written either.
    recusaEm(QStringLiteral("LOGS_TALVIK"), QStringLiteral("INSERT"));
    frmOnHireTpCntr* t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("2"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {r1}), 1);
    clica(t, QStringLiteral("cmdSair"));
    semRecusa();
    prompts.limpa();

    // The reservation's deletion is refused while a unit is attached, also when another workstation
    // attached it after the screen was filled.
    clica(on, QStringLiteral("cmdLimpar"));
    procuraReserva(QStringLiteral("R1"));
    executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {r1, v1});
    prompts.responde({true});
    clica(on, QStringLiteral("cmdExclu"));
    EXPECT_EQ(prompts.textos().last(), QStringLiteral("Operação invalida ! Reserva com containers relacionados !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE")), 1);
}

// The menu opens both screens as child windows of the main window, 200 twips from the top; the type
// dialog leaves the reservation usable (the unit dialog holds it disabled, above).
TEST_P(Leasing, TheMenuOpensBothScreensAsChildWindows)
{
    reserva(QStringLiteral("R1"));
    registraFormulariosPlanejamento();
    Sessao& S = sessao();
    S.AcessoId = -1;
    S.UsuarioMaster = true;
    auto* p = guarda(new frmPrincipal);
    p->resize(1200, 800);
    mostra(p);
    for (const char* nome : {"mnuLeasOnHire", "mnuLeasOfHire"})
        EXPECT_TRUE(p->acaoMenu(QString::fromLatin1(nome))->isEnabled()) << nome;
    p->acaoMenu(QStringLiteral("mnuLeasOnHire"))->trigger();
    p->acaoMenu(QStringLiteral("mnuLeasOfHire"))->trigger();
    processa();
    QStringList abertas;
    for (QMdiSubWindow* j : p->areaMdi()->subWindowList())
        abertas << j->widget()->objectName();
    abertas.sort();
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("frmZIROffHire"), QStringLiteral("frmZIROnHire")}));
    on = p->findChild<frmZIROnHire*>();
    ASSERT_TRUE(on);
    procuraReserva(QStringLiteral("R1"));
    acha<QTabWidget>(on, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_EQ(on->property("qvTopo").toInt(), 200 / 15);
    EXPECT_EQ(p->findChild<frmZIROffHire*>()->property("qvTopo").toInt(), 200 / 15);
    clica(on, QStringLiteral("cmdIncTipoCntr"));
    EXPECT_TRUE(on->isEnabled());
    EXPECT_EQ(p->areaMdi()->subWindowList().size(), 3);
    auto* d = on->window()->findChild<frmOnHireTpCntr*>();
    ASSERT_TRUE(d);
    clica(d, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(on->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The reservation's type dialog knows a retired type by its code and lists it; a type already listed
// chosen from the list is told under "Importante !", typed by its code under "Importante ! ".
TEST_P(Leasing, TheTypeDialogKnowsRetiredTypesAndTitlesItsDuplicateWarningByPath)
{
    reserva(QStringLiteral("R1"));
    executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_COMPLETED = 'T' WHERE TYPE_ID = ?"), {t40});
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    prompts.limpa();
    frmOnHireTpCntr* t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("2"));
    ASSERT_TRUE(t);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QComboBox>(t, QStringLiteral("cboTpCntr"))->currentData().toLongLong(), t40);
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE TYPE_ID = ?"), {t40}), 1);

    t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("1"));
    ASSERT_TRUE(t);
    ASSERT_GE(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString() << [&] {
        std::string r;
        auto* g = on->tipos();
        for (int i = 0; i < g->rowCount(); ++i)
            r += "[" + (g->item(i, frmZIROnHire::TpTipoId) ? g->item(i, frmZIROnHire::TpTipoId)->text().toStdString() : std::string("-")) + "]";
        return r + " t40=" + std::to_string(t40) + " focus=" + focado().toStdString() + " tp=" + texto(t, QStringLiteral("txtTpCntr")).toStdString();
    }();
    EXPECT_EQ(prompts.mensagens().value(0).texto, QStringLiteral("Tipo do Container já Relacionado !"));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante ! "));
    prompts.limpa();
    digita(t, QStringLiteral("txtTpCntr"), QString());
    auto* combo = acha<QComboBox>(t, QStringLiteral("cboTpCntr"));
    combo->setCurrentIndex(-1);
    combo->setEditText(QStringLiteral("high"));
    combo->showPopup();
    processa();
    combo->hidePopup();
    const int i = combo->findData(t40);
    ASSERT_GE(i, 0);
    combo->setCurrentIndex(i);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));

    // The check reads the reservation's grid as it stands: a line removed there while the dialog is
    // open is no longer a duplicate.
    clica(t, QStringLiteral("cmdSair"));
    processa();
    acha<QTabWidget>(on, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    clica(on, QStringLiteral("cmdIncTipoCntr"));
    t = janelaAberta<frmOnHireTpCntr>();
    ASSERT_TRUE(t);
    mostra(on);
    auto* tipos = on->tipos();
    for (int i = 0; i < tipos->rowCount(); ++i)
        if (tipos->item(i, frmZIROnHire::TpTipoId) && tipos->item(i, frmZIROnHire::TpTipoId)->text() == QString::number(t40))
            tipos->setCurrentCell(i, frmZIROnHire::TpCodigo);
    prompts.limpa();
    prompts.responde({true});
    clica(on, QStringLiteral("cmdExcTipoCntr"));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE TYPE_ID = ?"), {t40}), 0);
    prompts.limpa();
    mostra(t);
    digita(t, QStringLiteral("txtTpCntr"), QStringLiteral("40HC"));
    foca(t, QStringLiteral("txtQtdBkg"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(t, QStringLiteral("cmdSair"));
    processa();
}

// The reservation screen stays usable while the type dialog is open: Relacionar writes the line onto
// the reservation shown at that moment, and refuses when none is shown.
TEST_P(Leasing, TheTypeDialogWritesItsLineOntoTheReservationShownWhenItSaves)
{
    const qint64 r1 = reserva(QStringLiteral("R1"));
    const qint64 r2 = reserva(QStringLiteral("R2"));
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    QPointer<frmOnHireTpCntr> t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("40HC"), QStringLiteral("2"));
    ASSERT_TRUE(t);
    mostra(on);
    clica(on, QStringLiteral("cmdLimpar"));
    procuraReserva(QStringLiteral("R2"));
    ASSERT_EQ(rotulo(on, QStringLiteral("lblSituacao")), QStringLiteral("Alteração"));
    prompts.limpa();
    mostra(t);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(t.isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ?"), {r1, t40}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ? AND TYPE_ID = ? AND ONHIRE_CT_QTD = 2"),
                    {r2, t40}),
              1);

    // With no reservation on the screen nothing is written.
    t = editaTipo(QStringLiteral("cmdIncTipoCntr"), QStringLiteral("20DC"), QStringLiteral("3"));
    ASSERT_TRUE(t);
    mostra(on);
    clica(on, QStringLiteral("cmdLimpar"));
    prompts.limpa();
    mostra(t);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_CT_QTD = 3")), 0);
    if (t)
        clica(t, QStringLiteral("cmdSair"));
    processa();
}

// Opening the unit dialog tells a missing segregation rule under "Importante !" (Gravar under its own
// title); the dialog's number box takes any length; the year box is checked also when the focus goes to
// Sair.
TEST_P(Leasing, TheUnitDialogsRulesTitleItsNumberLengthAndTheYearOnSair)
{
    const qint64 id = reserva(QStringLiteral("R1"));
    executa(QStringLiteral("UPDATE ONHIRE SET ONHIRE_SEG = NULL WHERE ONHIRE_ID = ?"), {id});
    abreReserva();
    procuraReserva(QStringLiteral("R1"));
    prompts.limpa();
    acha<QTabWidget>(on, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    clica(on, QStringLiteral("cmdIncluir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().value(0).texto, QStringLiteral("Por favor informar se existe segregação pelo ano de fabricação do container !"));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    EXPECT_FALSE(janelaAberta<frmBkgTpCntrOnHire>());

    clica(on, QStringLiteral("optSegNao"));
    frmBkgTpCntrOnHire* d = relaciona(QString());
    ASSERT_TRUE(d);
    EXPECT_GT(acha<QLineEdit>(d, QStringLiteral("txtCntr"))->maxLength(), 11);
    clica(d, QStringLiteral("cmdSair"));
    processa();

    clica(on, QStringLiteral("optSegSim"));
    prompts.limpa();
    digita(on, QStringLiteral("rozDtFab"), QStringLiteral("19"));
    foca(on, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Ano Invalido !")});
}

}  // namespace

QV_NOS_DOIS_BANCOS(Leasing);

}  // namespace qv::test
