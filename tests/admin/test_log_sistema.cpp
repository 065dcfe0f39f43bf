// The system-log query on the real form and its statements' plans, on both engines.
#include "admin/frmLogSistema.h"
#include "support/Acessos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <iostream>

using namespace qv;
using namespace qv::test;

namespace {

// Each test writes rows straight into LOGS_TALVIK, opens the form, presses its buttons and
// compares the ids in the grid's model with the ids the inserts returned. The fixture adds a depot
// and two users on top of the base fixture, and the helpers share one form pointer that abre()
// fills, so abre() comes before filtra() and grade(). The prompts raised meanwhile are collected
// in prompts and are checked beside the grid. The last test opens no form: it asks the engine for
// the plan of the statement that the search builds.
class LogSistema : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it writes to the database.
        if (IsSkipped())
            return;
        const int depot = deposito(QStringLiteral("SSZ"), QStringLiteral("SANTOS"));
        usuario(QStringLiteral("ANA"), QStringLiteral("ANA SOUZA"), QVariant(), 0, QVariant(), 1, depot);
        // The 2 is the active flag that a removal leaves in a user's row, so BETO is a removed
        // user whose log rows must still be found.
        usuario(QStringLiteral("BETO"), QStringLiteral("BETO LIMA"), QVariant(), 0, 2, 1, depot);
    }

    void TearDown() override
    {
        // The QPointer reads null once the form is gone, and deleting null does nothing, so this
        // also holds for a test that never called abre().
        delete form.data();
        TesteAcesso::TearDown();
    }

    // Returns the new row's id, by which the tests name the rows they expect.
    qint64 log(const QString& doc, const QString& prog, const QString& usuario, const QString& quando)
    {
        return db().scalar(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_DATA, LOGS_USER, LOGS_PROG) "
                                          "VALUES (?, ?, 'Alteracao', ?, ?, ?) RETURNING LOGS_ID"),
                           {doc, prog + QStringLiteral(" - Talvik"), quando, usuario, prog})
            .toLongLong();
    }

    void abre()
    {
        form = new frmLogSistema;
        mostra(form);
    }

    // The documents the grid shows, top to bottom, every block read.
    QStringList grade()
    {
        // The model holds only the blocks read so far, and this loop reads the rest. A test about
        // the first block must therefore look at rowCount() before it calls this.
        ModeloLog* m = form->modelo();
        while (m->canFetchMore({}))
            m->fetchMore({});
        QStringList out;
        for (int i = 0; i < m->rowCount(); ++i)
            out << QString::number(m->linha(i).id);
        return out;
    }

    void filtra() { clica(form, QStringLiteral("cmdConsulta")); }

    QPointer<frmLogSistema> form;
};

TEST_P(LogSistema, SearchesByDocumentRoutineUserAndPeriodToTheSecondNewestFirst)
{
    // The stamps sit on the edges of the periods searched below: a exactly on 08:00:00, c a
    // fraction past 17:30:59, and d in the last second of the day before.
    const qint64 a = log(QStringLiteral("MSCU1234565"), QStringLiteral("Porto"), QStringLiteral("ANA"), QStringLiteral("2026-03-02 08:00:00"));
    const qint64 b = log(QStringLiteral("MSCU7654321"), QStringLiteral("Container"), QStringLiteral("BETO"), QStringLiteral("2026-03-02 12:10:30"));
    const qint64 c = log(QStringLiteral("TGHU0000001"), QStringLiteral("Porto"), QStringLiteral("BETO"), QStringLiteral("2026-03-02 17:30:59.600"));
    const qint64 d = log(QStringLiteral("MSCU9999999"), QStringLiteral("Porto"), QStringLiteral("ANA"), QStringLiteral("2026-03-01 23:59:59"));
    // Stamped before an older id: the order is by id, whatever the date.
    const qint64 e = log(QStringLiteral("MSCU5555555"), QStringLiteral("Liberação"), QStringLiteral("ANA"), QStringLiteral("2026-02-01 10:00:00"));
    // Gives ids as text in the order written, the shape grade() returns; an empty list stands for
    // an empty grid.
    const auto ids = [](std::initializer_list<qint64> l) {
        QStringList out;
        for (qint64 i : l)
            out << QString::number(i);
        return out;
    };
    abre();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Log do Sistema"));
    EXPECT_FALSE(acha<QDateTimeEdit>(form, QStringLiteral("dtpEnt01"))->isEnabled());

    // Neither a document nor a routine: no search, whatever else is set.
    digita(form, QStringLiteral("txtUsuario"), QStringLiteral("ana"));
    foca(form, QStringLiteral("chkData"));
    acha<QCheckBox>(form, QStringLiteral("chkData"))->setChecked(true);
    filtra();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe algum parametro para filtrar !")});
    EXPECT_EQ(form->modelo()->rowCount(), 0);
    acha<QCheckBox>(form, QStringLiteral("chkData"))->setChecked(false);
    acha<QLineEdit>(form, QStringLiteral("txtUsuario"))->clear();
    acha<QComboBox>(form, QStringLiteral("cboUsuario"))->clear();
    prompts.limpa();

    // Each case is a set of filters and the rows they must find. For example "ms'cu1" loses its
    // apostrophe and its case, becomes MSCU1 and finds only MSCU1234565, while "mscu" finds all
    // but the TGHU row.
    const struct {
        const char* doc;
        const char* prog;
        const char* usuario;
        const char* de;  // empty: no period
        const char* ate;
        // Newest id first. An empty list also means that the not-found prompt is expected.
        QStringList esperados;
    } casos[] = {
        {"mscu", "", "", "", "", ids({e, d, b, a})},
        {"ms'cu1", "", "", "", "", ids({a})},
        {"", "PORTO", "", "", "", ids({d, c, a})},
        {"", "liberação", "", "", "", ids({e})},
        {"", "porto", "ana", "", "", ids({d, a})},
        // A user chosen and then its login box emptied: the rows of an empty login, none.
        {"", "porto", "ana-", "", "", ids({})},
        // The pickers to the second, both ends included (the end's second up to its last fraction).
        {"", "porto", "", "02/03/2026 08:00:00", "02/03/2026 17:30:00", ids({a})},
        {"", "porto", "", "02/03/2026 08:00:00", "02/03/2026 17:30:59", ids({c, a})},
        {"mscu", "", "", "02/03/2026 08:00:01", "02/03/2026 17:30:59", ids({b})},
        {"mscu", "", "", "02/03/2026 12:10:30", "02/03/2026 12:10:30", ids({b})},
        {"mscu", "", "", "02/03/2026 17:30:00", "02/03/2026 08:00:00", ids({})},
        // A text of apostrophes is not blank: searched without them, it holds no condition.
        {"'''", "", "", "", "", ids({e, d, c, b, a})},
        {"ZZZZ", "", "", "", "", ids({})},
    };
    for (const auto& cs : casos) {
        // The std::string comes first because two const char* cannot be added.
        SCOPED_TRACE(std::string(cs.doc) + "|" + cs.prog + "|" + cs.usuario + "|" + cs.de);
        prompts.limpa();
        // Limpar empties the filters of the case before but keeps the period's tick, so the tick
        // is set again below in each case, to false as well.
        clica(form, QStringLiteral("cmdLimpar"));
        acha<QLineEdit>(form, QStringLiteral("txtDoc"))->setText(QString::fromUtf8(cs.doc));
        acha<QComboBox>(form, QStringLiteral("cboProg"))->setEditText(QString::fromUtf8(cs.prog));
        if (*cs.usuario) {
            const QString login = QString::fromLatin1(cs.usuario);
            // The closing '-' is a mark of this table and no part of the login: "ana-" types
            // "ana", moves on so that the user is chosen, then empties the login box.
            const bool esvazia = login.endsWith(QLatin1Char('-'));
            digita(form, QStringLiteral("txtUsuario"), esvazia ? login.chopped(1) : login);
            foca(form, QStringLiteral("cboUsuario"));
            if (esvazia)
                acha<QLineEdit>(form, QStringLiteral("txtUsuario"))->clear();
        }
        // Tests the first character, so an empty string means no period.
        const bool periodo = *cs.de;
        acha<QCheckBox>(form, QStringLiteral("chkData"))->setChecked(periodo);
        if (periodo) {
            acha<QDateTimeEdit>(form, QStringLiteral("dtpEnt01"))->setDateTime(QDateTime::fromString(QString::fromLatin1(cs.de), QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            acha<QDateTimeEdit>(form, QStringLiteral("dtpEnt02"))->setDateTime(QDateTime::fromString(QString::fromLatin1(cs.ate), QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        }
        filtra();
        EXPECT_EQ(grade(), cs.esperados);
        // A search that finds nothing gives exactly one prompt; one that finds rows gives none.
        EXPECT_EQ(prompts.textos(), cs.esperados.isEmpty() ? QStringList{QStringLiteral("Não Localizado !")} : QStringList());
    }
    // Limpar empties the filters and the grid; the period's tick stays.
    acha<QCheckBox>(form, QStringLiteral("chkData"))->setChecked(true);
    clica(form, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(form->modelo()->rowCount(), 0);
    EXPECT_TRUE(acha<QCheckBox>(form, QStringLiteral("chkData"))->isChecked());
    EXPECT_TRUE(acha<QDateTimeEdit>(form, QStringLiteral("dtpEnt01"))->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(form, QStringLiteral("txtDoc"))->text(), QString());
    EXPECT_EQ(focado(), QStringLiteral("txtDoc"));
}

TEST_P(LogSistema, TheGridReadsOnAsItScrollsAndTheRoutineListHasEachLabelOnce)
{
    // The rows are written oldest first and the grid shows the newest first, so each new id goes
    // to the front.
    QStringList esperados;
    db().transaction([&] {
        // i % 7 gives MSCU0 to MSCU6, all found by "MSCU". i % 3 is zero for 100 of the 300 rows,
        // which become Navio; the other 200 are Porto.
        for (int i = 0; i < 300; ++i)
            esperados.prepend(QString::number(log(QStringLiteral("MSCU%1").arg(i % 7), i % 3 ? QStringLiteral("Porto") : QStringLiteral("Navio"),
                                                  QStringLiteral("ANA"), QStringLiteral("2026-03-02 08:00:00"))));
    });
    log(QStringLiteral("X"), QStringLiteral("Container"), QStringLiteral("ANA"), QStringLiteral("2026-03-02 08:00:00"));
    // This row has no LOGS_PROG and must not add a blank entry to the routine list.
    executa(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC) VALUES ('SEM PROGRAMA')"));
    abre();
    digita(form, QStringLiteral("txtDoc"), QStringLiteral("MSCU"));
    filtra();
    // The first block only, at once; the rest as the grid scrolls.
    EXPECT_EQ(form->modelo()->rowCount(), ModeloLog::kLinhasPorBloco);
    // Holds only while the 300 rows are more than one block.
    EXPECT_TRUE(form->modelo()->canFetchMore({}));
    EXPECT_EQ(grade(), esperados);

    // The brackets around the braced list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(dados::programasDoLog(db()), (QStringList{QStringLiteral("Container"), QStringLiteral("Navio"), QStringLiteral("Porto")}));
    EXPECT_EQ(dados::programasDoLog(db(), QStringLiteral("NA")), QStringList{QStringLiteral("Navio")});
    auto* prog = acha<QComboBox>(form, QStringLiteral("cboProg"));
    prog->setEditText(QStringLiteral("PO"));
    // Opening the list is what loads it, narrowed by the text already in the box: "PO" leaves
    // Porto alone.
    prog->showPopup();
    prog->hidePopup();
    EXPECT_EQ(prog->count(), 1);
    EXPECT_EQ(prog->itemText(0), QStringLiteral("Porto"));
}

// The statements of the search are ranges of the log's indexes, read in id order, on a log large
// enough for the planner to weigh its choices.
TEST_P(LogSistema, TheSearchIsAnsweredByAnIndexOnBothEngines)
{
    // Writes 30000 rows. I % 60 spreads them over P0 to P59, 500 rows each, so "p7" selects 500 of
    // them, and "MSCU1234" starts only 11 documents: MSCU1234 itself and MSCU12340 to MSCU12349.
    executa(QStringLiteral("INSERT INTO LOGS_TALVIK (LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 30000) "
                           "SELECT 'MSCU' || CAST(I AS VARCHAR(10)), 'R', 'Alteracao', 'ANA', 'P' || CAST(I % 60 AS VARCHAR(10)) FROM N"));
    const bool lite = GetParam() == db::Engine::SQLite;
    // Gives the planner statistics of the rows just written.
    db().execRaw(QStringLiteral("ANALYZE LOGS_TALVIK"));
    const auto plano = [&](const dados::FiltroLog& f, bool continua) {
        QVariantList vs;
        QString sql = dados::sqlBlocoDoLog(db().dialect(), f, continua, &vs, qint64(20000), 128);
        // Puts each value in place of the first ? still left, so the plan is made for the real
        // values. The values come in the order of their marks, and none may hold a ? or an
        // apostrophe itself.
        for (const QVariant& v : vs) {
            const int i = sql.indexOf(QLatin1Char('?'));
            const QString literal = v.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(v.toString()) : v.toString();
            sql.replace(i, 1, literal);
        }
        QSqlQuery q(db().database());
        if (!q.exec((lite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql)) {
            // ADD_FAILURE is used because the ASSERT macros return void and cannot stand in a
            // lambda that returns a QString.
            ADD_FAILURE() << q.lastError().text().toStdString() << "\n" << sql.toStdString();
            return QString();
        }
        QString p;
        // SQLite puts the plan's text in the fourth column of each row; PostgreSQL returns one
        // column with a line of the plan per row.
        while (q.next())
            p += q.value(lite ? 3 : 0).toString() + QLatin1Char('\n');
        return p;
    };
    dados::FiltroLog porDocumento;
    porDocumento.documento = QStringLiteral("MSCU1234");
    dados::FiltroLog porPrograma;
    porPrograma.programa = QStringLiteral("p7");
    // The user and the start date are further conditions that must not draw the planner away from
    // the routine's index.
    porPrograma.usuario = QStringLiteral("ANA");
    porPrograma.de = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    // Both the statement of the first block and the one that continues it must use the index.
    for (bool continua : {false, true}) {
        const QString d = plano(porDocumento, continua), p = plano(porPrograma, continua);
        if (qEnvironmentVariableIsSet("QV_MOSTRA_PLANO"))
            std::cerr << d.toStdString() << p.toStdString();
        // The case is ignored because PostgreSQL folds unquoted names to lower case.
        EXPECT_TRUE(d.contains(QLatin1String("IX_LOGS_TALVIK_DOC_ID"), Qt::CaseInsensitive)) << d.toStdString();
        EXPECT_TRUE(p.contains(QLatin1String("IX_LOGS_TALVIK_PROG_ID"), Qt::CaseInsensitive)) << p.toStdString();
        for (const QString& x : {d, p}) {
            // "Seq Scan" is PostgreSQL's wording for reading the whole table and "SCAN
            // LOGS_TALVIK" is SQLite's, where a range of an index reads as SEARCH.
            EXPECT_FALSE(x.contains(QLatin1String("Seq Scan"))) << x.toStdString();
            EXPECT_FALSE(x.contains(QLatin1String("SCAN LOGS_TALVIK"))) << x.toStdString();
        }
    }
}

// TEST_P bodies run only once their fixture is instantiated with its parameters.
QV_NOS_DOIS_BANCOS(LogSistema);

}  // namespace
