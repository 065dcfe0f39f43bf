// The daily movement and stock workbooks of the shipping lines, made through frmPlaMovDiaria on a seeded
// depot: each line's cells checked by a spreadsheet library of its own against the template, the
// template's totals recalculated by a spreadsheet program, and the runs that must leave no workbook.

#include "common/Teclado.h"
#include "platform/MontaPlanilhas.h"
#include "platform/report/Definicao.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/ModeloXlsx.h"
#include "reports/FormulariosRelatorios.h"
#include "reports/dados/PlanilhasMovimento.h"
#include "reports/planilhas/MovimentoDiario.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Tela.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// An absolute path, so neither PATH nor an activated virtual environment decides which interpreter
// runs confere_planilha.py.
const QString kPython = QStringLiteral("/usr/bin/python3");
// The summary and the daily workbook take their day from the screen, so a fixed date lets the
// tests sit exactly on midnight and on 23:59:59. The inventory counts days up to the server's date
// and uses `servidor` instead.
const QDate kDia(2026, 3, 10);

// These values are the primary keys that semeiaCadastros gives the CNTR_TYPE rows; a new one here
// needs its row there before visita() can use it.
enum Tipo { T20DC = 601, T40DC = 602, T40HC = 603, T40HR = 604, T40RF = 605 };
// semeiaCadastros inserts CF, CG and OU but not AL, whose row is already there. In a Visita, 0 is
// kept for "no cargo", so no cargo may take that value.
enum Carga { AL = 1, CF = 22, CG = 23, OU = 24 };   // AL: the cargo every new database has
// Keys of the ARMADOR rows. MSC is seeded like the others but has no workbook, which is what the
// refusal test needs: a line that exists and still cannot be generated.
enum Linha { CMA = 10, HPL = 20, ZIM = 30, NDS = 40, MSC = 50 };

// Fixture of all the tests here. SetUp seeds the register tables, fills the session, copies the
// templates to a temporary folder and shows the main window. A test then adds container visits
// with visita(), drives the screen with gera() and hands the opened workbook to confere().
// `abertos` tells which workbooks a run opened, in run order, and planilhas() which files it left
// on disk.
class PlanilhaMovimento : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // GoogleTest's skip returns only from the function that asked for it, so when the base
        // class skips, this SetUp has to stop by itself; the inserts below need the database.
        if (IsSkipped())
            return;
        // Read once and kept: the inventory visits are dated back from it, so an entry at servidor
        // - 5 is expected to show 5 days on whatever date the suite runs.
        servidor = db().agoraServidor().date();
        semeiaCadastros();
        // The session is global state, so it is replaced whole before the fields are filled;
        // nothing set by an earlier test is left in it.
        sessao() = Sessao{};
        Sessao& S = sessao();
        S.UsuarioId = 7;
        S.UsuarioLogin = S.UsuarioLoginBD = QStringLiteral("ANA");
        S.AcessoId = -1;
        S.UsuarioMaster = true;
        // The depot the screen starts with: txtDepot is expected to show SSZ, the code of depot 1.
        // Visits seeded in depot 2 are therefore outside the user's own depot.
        S.DepotId = 1;
        instalaConvencoesTeclado();
        // The forms are registered before the main window is made and before formulario() asks for
        // one through the menu.
        registraFormulariosShell();
        registraFormulariosRelatorios();
        pasta = pastaDeRelatorios();
        // QFile::copy does not create folders, so "Mascaras" must exist before the loop.
        QDir(pasta->path()).mkpath(QStringLiteral("Mascaras"));
        // The tests work on copies of the templates, so one may rename, overwrite or delete them,
        // as the failed-run test does, and the source tree stays as it was.
        for (const QFileInfo& f : QDir(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras")).entryInfoList({QStringLiteral("*.xlsx")}))
            QFile::copy(f.filePath(), pasta->filePath(QStringLiteral("Mascaras/") + f.fileName()));
        // Created without a parent; TearDown deletes it through principal().
        auto* p = new frmPrincipal;
        p->resize(1280, 900);
        mostra(p);
        // Puts the test hooks in place and keeps the former ones for TearDown. From here on a
        // workbook that would be opened is noted in `abertos`.
        antes = ganchosDeTeste(janelas, abertos);
    }

    void TearDown() override
    {
        // After a skipped SetUp there is nothing to undo, and `antes` was never filled: restoring
        // it would put empty hooks over the real ones.
        if (!IsSkipped()) {
            report::ganchos() = antes;
            report::definePastaPrograma({});
            delete principal();
            processa();
            sessao() = Sessao{};
        }
        // The base class goes last, the reverse of SetUp, so the window is gone before the base
        // fixture is taken down.
        TesteBanco::TearDown();
    }

    void semeiaCadastros()
    {
        // The blanks around BRSSZ01 are deliberate: the daily workbook is expected to show the
        // code in G3 without them.
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, DEPOT_CID) VALUES (1, 'SSZ', 'SANTOS', 1, ' BRSSZ01 ')"));
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'RIO', 'RIO DE JANEIRO', 1)"));
        for (const QVariantList& a : {QVariantList{CMA, QStringLiteral("CMA"), QStringLiteral("CMA LINHA")}, QVariantList{HPL, QStringLiteral("HPL"), QStringLiteral("HPL LINHA")},
                                      QVariantList{ZIM, QStringLiteral("ZIM"), QStringLiteral("ZIM LINHA")}, QVariantList{NDS, QStringLiteral("NDS"), QStringLiteral("NDS LINHA")},
                                      QVariantList{MSC, QStringLiteral("MSC"), QStringLiteral("MSC LINHA")}})
            executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (?, ?, ?, 'T', 'A')"), a);
        // Columns in order: id, code, size, kind and the line's own code. The inventory is
        // expected to join size and last code, so 20 and "DC" show as "20DC".
        for (const QVariantList& t : {QVariantList{T20DC, QStringLiteral("22G1"), 20, QStringLiteral("S"), QStringLiteral("DC")},
                                      QVariantList{T40DC, QStringLiteral("42G1"), 40, QStringLiteral("S"), QStringLiteral("DC")},
                                      QVariantList{T40HC, QStringLiteral("45G1"), 40, QStringLiteral("S"), QStringLiteral("HC")},
                                      QVariantList{T40HR, QStringLiteral("45R1"), 40, QStringLiteral("R"), QStringLiteral("HR")},
                                      QVariantList{T40RF, QStringLiteral("42R1"), 40, QStringLiteral("R"), QStringLiteral("RF")}})
            executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_COD_ARM) "
                                   "VALUES (?, ?, 'T', 'T', ?, ?, ?)"),
                    t);
        // The code is appended a second time to fill the third placeholder, so CARG_NOME equals
        // CARG_CODE: {22, CF} becomes {22, CF, CF}.
        for (const QVariantList& c : {QVariantList{CF, QStringLiteral("CF")}, QVariantList{CG, QStringLiteral("CG")},
                                      QVariantList{OU, QStringLiteral("OU")}})
            executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (?, ?, ?)"), c + QVariantList{c.value(1)});
        // Booking 1 belongs to CMA and carries the appointments of the summary test; booking 2
        // belongs to HPL and is the one unit 204 is reserved for.
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CARG_ID) VALUES (1, 'BKG1', ?, ?)"), {CMA, AL});
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CARG_ID) VALUES (2, 'BKG2', ?, ?)"), {HPL, AL});
    }

    // One stay of one container in a depot. The tests fill it by position, so reordering the
    // fields changes what every visita({...}) call means without always failing to compile. The
    // fields with defaults describe a unit that came in by activity 1 and is still in the depot.
    struct Visita {
        int id;
        // Empty asks visita() for a generated number.
        QString numero;
        int linha, deposito, tipo, carga;   // carga 0: no cargo
        // Empty is stored as NULL, both for the status and for the machinery status.
        QString status, maquinario;
        // A QVariant rather than a number, so that {} stores NULL and stays different from a
        // payload of 0.
        QVariant payload;
        QDateTime entrada;
        int atividadeEntrada = 1;
        // An invalid moment means the unit has not left; visita() derives CRUN_COMPLETED from this
        // field and not from atividadeSaida.
        QDateTime saida = {};
        int atividadeSaida = 0;
    };

    // Inserts a CONTAINER row and its CNTR_RUN row under the same id, so a later UPDATE on CNTR_ID
    // 301 and another on CRUN_ID 301 reach the same unit. An id can serve only once per test
    // unless both rows are deleted first.
    void visita(const Visita& v)
    {
        // Pads the id to seven digits: 201 gives TSTU0000201, eleven characters like the numbers
        // written out in the inventory test.
        const QString numero = v.numero.isEmpty() ? QStringLiteral("TSTU%1").arg(v.id, 7, 10, QLatin1Char('0')) : v.numero;
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD) VALUES (?, ?, ?, ?)"),
                {v.id, numero, v.tipo, v.payload});
        // Turns an empty text into NULL, so the queries meet an absent status and not an empty
        // string.
        auto ou = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED, CRUN_STATUS, "
                               "CRUN_STATUS_MAQ, ACTVY_ID_IN, DATA_IN, ACTVY_ID_OUT, DATA_OUT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.id, numero, v.id, v.deposito, v.linha, v.carga ? QVariant(v.carga) : QVariant(), v.saida.isValid() ? QStringLiteral("T") : QStringLiteral("F"),
                 ou(v.status), ou(v.maquinario), v.atividadeEntrada, v.entrada, v.atividadeSaida ? QVariant(v.atividadeSaida) : QVariant(),
                 v.saida.isValid() ? QVariant(v.saida) : QVariant()});
    }

    // Opens the screen from its menu, chooses the line, the user's depot stays, sets the day and runs.
    QWidget* gera(const QString& codigo, const QDate& dia = kDia)
    {
        QWidget* f = formulario();
        // Typing alone does not settle the line: the focus has to leave the field, which is why
        // the depot is focused next.
        digita(f, QStringLiteral("txtCodCliente"), codigo);
        foca(f, QStringLiteral("txtDepot"));
        // setDate works on a disabled widget too, since disabling only blocks the user's input.
        // The same steps therefore serve the lines whose date field is switched off.
        acha<QDateEdit>(f, QStringLiteral("dtpDt"))->setDate(dia);
        clica(f, QStringLiteral("cmdGerar"));
        processa();
        return f;
    }

    QWidget* formulario()
    {
        // An open form is used again, so several gera() calls in one test share one window and its
        // state.
        if (QWidget* f = principal()->formularioAberto(QStringLiteral("frmPlaMovDiaria")))
            return f;
        principal()->escolhe(QStringLiteral("mnuPlaMov"));
        processa();
        QWidget* f = principal()->formularioAberto(QStringLiteral("frmPlaMovDiaria"));
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value and do not
        // compile in a function that returns one. Callers that use the result must check it
        // themselves.
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Sorted by name. A folder that does not exist gives an empty list as well, so an empty result
    // does not tell whether "Planilhas" was created; a test that cares asks exists().
    QStringList planilhas() const { return QDir(report::pastaPlanilhas()).entryList(QDir::Files, QDir::Name); }

    // The workbook against its template in openpyxl: exactly `esperado` written, every other cell kept.
    void confere(const QString& planilha, const QString& mascara, const QJsonObject& esperado, bool calculado = false)
    {
        // Removed with its JSON file when the function returns, after the script has ended.
        QTemporaryDir tmp;
        const QString json = tmp.filePath(QStringLiteral("esperado.json"));
        QFile f(json);
        // A fatal failure here leaves only confere(), not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(esperado).toJson());
        // Closed before the script starts, so the buffered JSON is on disk when it reads the file.
        f.close();
        QProcess p;
        QStringList argumentos{QStringLiteral(QUORVEL_SOURCE_DIR "/tests/reports/confere_planilha.py"),
                               pasta->filePath(QStringLiteral("Mascaras/") + mascara), planilha, json};
        // Tells the script that the workbook has been through the spreadsheet program, so the
        // expected cells are results of the template's formulas and not values the run wrote.
        if (calculado)
            argumentos << QStringLiteral("calculado");
        p.start(kPython, argumentos);
        // Also false when the interpreter could not be started, so a missing python3 fails here
        // and not at the exit code.
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
    }

    QDate servidor;
    // Holds the copied templates. As a member it is destroyed after TearDown, so the folder
    // outlives the main window.
    std::unique_ptr<QTemporaryDir> pasta;
    // Hooks in force before SetUp. Several tests declare a local QDate also called `antes`, which
    // hides this member inside them.
    report::GanchosRelatorio antes;
    QList<QWidget*> janelas;
    // Paths in the order of the runs: the recalculation test relies on index 0 being the first
    // line generated.
    QStringList abertos;
};

QDateTime em(const QDate& d, int h, int m = 0, int s = 0)
{
    return QDateTime(d, QTime(h, m, s));
}

TEST_P(PlanilhaMovimento, ScreenRefusesWhatHasNoWorkbookAndFollowsTheLineInThePicker)
{
    QWidget* f = formulario();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Planilha - Movimentação Diária / Estoque"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));

    // Nothing is typed yet, so the line is the first thing asked for, and the focus goes to its
    // field.
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o cliente !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCodCliente"));
    // textos() gathers every prompt and the checks compare the whole list, so it is emptied after
    // each step.
    prompts.limpa();

    // A line without a template: refused before any file.
    QDir(report::pastaPlanilhas()).removeRecursively();
    gera(QStringLiteral("MSC"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Armador não possui Planilha !")});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    // The folder was removed just before. A run that gets as far as writing creates it again, so
    // its absence shows that the refusal came earlier.
    EXPECT_FALSE(QDir(report::pastaPlanilhas()).exists());
    EXPECT_TRUE(abertos.isEmpty());
    prompts.limpa();

    // The picker: the summary's day is chosen, the inventories have none; another line keeps the state.
    auto* dt = acha<QDateEdit>(f, QStringLiteral("dtpDt"));
    // The order of the pairs carries the check. ZIM switches the date off and HPL, coming next,
    // still finds it off; CMA switches it on, and NDS switches it off again. Moving HPL after CMA
    // would change what it is expected to show.
    for (const auto& [codigo, habilitado] : {std::pair{QStringLiteral("ZIM"), false}, std::pair{QStringLiteral("HPL"), false},
                                             std::pair{QStringLiteral("CMA"), true}, std::pair{QStringLiteral("NDS"), false}}) {
        digita(f, QStringLiteral("txtCodCliente"), codigo);
        foca(f, QStringLiteral("txtDepot"));
        EXPECT_EQ(dt->isEnabled(), habilitado) << codigo.toStdString();
    }
    // NDS has just left the date disabled, so finding it enabled afterwards is the work of the
    // clear button.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(dt->isEnabled());
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text().isEmpty());
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o cliente !")});
    prompts.limpa();
    // The clear button emptied the depot too. With the line filled in and the depot only focused,
    // the second question is now the one that appears, which shows the line is asked for before
    // the depot.
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("CMA"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Deposito !")});
    EXPECT_EQ(focado(), QStringLiteral("txtDepot"));
}

TEST_P(PlanilhaMovimento, InventoryListsTheOpenUnitsOfEveryDepotWithTheirDays)
{
    const QDate s = servidor;
    // Came in at 23:30 five days back. J3 expects "5", so calendar days are counted; full periods
    // of 24 hours would give 4 for nearly the whole day.
    visita({301, QStringLiteral("ABCU1234560"), ZIM, 1, T20DC, AL, QStringLiteral("OK"), {}, 28000, em(s.addDays(-5), 23, 30)});
    // Tare and manufacturing date go to C3 and E3; the latter shows month and year only,
    // "03/2019".
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2200, CNTR_MFR_DATE = ? WHERE CNTR_ID = 301"), {QDate(2019, 3, 15)});
    // The milestone of this unit: in at day -5, ready at day -2, so K3 expects 3.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATAOK = ? WHERE CRUN_ID = 301"), {em(s.addDays(-2), 8)});
    executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO) VALUES (1, 301, 0)"));
    // L3 expects the two amounts added: 100 + 50.5 = 150.5.
    executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB) VALUES (1, 301, 100, 50.5)"));
    // A status without a milestone, in another depot, with a machinery status.
    visita({302, QStringLiteral("ZIMU2000002"), ZIM, 2, T40HR, CG, QStringLiteral("SC"), QStringLiteral("PO"), {}, em(s.addDays(-3), 9)});
    // "OK" without dates falls back to the server's date; with only the workshop exit, to that.
    visita({303, QStringLiteral("ZIMU3000003"), ZIM, 1, T20DC, AL, QStringLiteral("OK"), {}, {}, em(s.addDays(-4), 9)});
    // In at day -6 and out of the workshop at day -1, so K6 expects 5. The survey date of day -5
    // is there to be passed over for an "OK" unit; taking it would give 1.
    visita({304, QStringLiteral("ZIMU4000004"), ZIM, 1, T20DC, AL, QStringLiteral("OK"), {}, {}, em(s.addDays(-6), 9)});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ?, CRUN_DT_VISTORIA = ? WHERE CRUN_ID = 304"), {em(s.addDays(-1), 7), em(s.addDays(-5), 7)});
    // Without a cargo: left out. Gone: left out. "AR" without a survey date: no milestone days.
    visita({305, QStringLiteral("ZIMU5000005"), ZIM, 1, T20DC, 0, QStringLiteral("OK"), {}, {}, em(s.addDays(-4), 9)});
    visita({306, QStringLiteral("ZIMU6000006"), ZIM, 1, T20DC, CF, QStringLiteral("AR"), {}, {}, em(s.addDays(-1), 9)});
    // Its entry and exit are both past and it has an exit activity, so it must appear neither in
    // the rows nor in the total.
    visita({307, QStringLiteral("ZIMU7000007"), ZIM, 1, T20DC, CF, QStringLiteral("OK"), {}, {}, em(s.addDays(-9), 9), 1, em(s.addDays(-1), 9), 12});

    gera(QStringLiteral("ZIM"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    // The opened path is the file found in the workbook folder, not a copy elsewhere.
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), planilhas().value(0));
    EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith(QStringLiteral("MovDia")));

    // JSON has no date type, so the prefix marks the text as a moment for the script.
    auto data = [](const QDateTime& d) { return QStringLiteral("@data:") + d.toString(Qt::ISODate); };
    // Seven visits were seeded; 305 and 307 drop out, leaving rows 3 to 7 and the total right
    // below them, in row 8. J holds the days since entry as text, K the days from entry to
    // milestone as a number. A JSON null stands for a cell without a value.
    confere(abertos[0], QStringLiteral("INVENTARIO_ZIM.xlsx"),
            {{"A3", "ABCU 123456-0"}, {"B3", "20DC"}, {"C3", 2200}, {"D3", 28000}, {"E3", "03/2019"}, {"F3", "AL"},
             {"G3", data(em(s.addDays(-5), 23, 30))}, {"H3", "Disponivel"}, {"I3", QJsonValue()}, {"J3", "5"}, {"K3", 3}, {"L3", 150.5},
             {"A4", "ZIMU 200000-2"}, {"B4", "40HR"}, {"C4", QJsonValue()}, {"D4", QJsonValue()}, {"E4", QJsonValue()}, {"F4", "CG"},
             {"G4", data(em(s.addDays(-3), 9))}, {"H4", "Sucata"}, {"I4", "P.T.I. OK"}, {"J4", "3"}, {"K4", "XXXXXX"}, {"L4", QJsonValue()},
             {"A5", "ZIMU 300000-3"}, {"B5", "20DC"}, {"C5", QJsonValue()}, {"D5", QJsonValue()}, {"E5", QJsonValue()}, {"F5", "AL"},
             {"G5", data(em(s.addDays(-4), 9))}, {"H5", "Disponivel"}, {"I5", QJsonValue()}, {"J5", "4"}, {"K5", 4}, {"L5", QJsonValue()},
             {"A6", "ZIMU 400000-4"}, {"B6", "20DC"}, {"C6", QJsonValue()}, {"D6", QJsonValue()}, {"E6", QJsonValue()}, {"F6", "AL"},
             {"G6", data(em(s.addDays(-6), 9))}, {"H6", "Disponivel"}, {"I6", QJsonValue()}, {"J6", "6"}, {"K6", 5}, {"L6", QJsonValue()},
             {"A7", "ZIMU 600000-6"}, {"B7", "20DC"}, {"C7", QJsonValue()}, {"D7", QJsonValue()}, {"E7", QJsonValue()}, {"F7", "CF"},
             {"G7", data(em(s.addDays(-1), 9))}, {"H7", "Aguardando Aut. Rep. Estrutura"}, {"I7", QJsonValue()}, {"J7", "1"},
             {"K7", QJsonValue()}, {"L7", QJsonValue()},
             {"A8", "TOTAL DE CONTÊINERES:5"}});
}

// The inventory template kept under its legacy .xls name is the one used, before a converted .xlsx, and
// the workbook is written as .xlsx with the template's values and the units.
TEST_P(PlanilhaMovimento, InventoryTakesTheLegacyTemplateFirst)
{
    namespace mp = qv::teste::planilhas;
    visita({301, QStringLiteral("ABCU1234560"), ZIM, 1, T20DC, AL, QStringLiteral("OK"), {}, 28000, em(servidor.addDays(-5), 9)});
    // This template holds just the number 7 in A1 and lies beside the converted .xlsx, so finding
    // the 7 in the result tells which of the two was used.
    ASSERT_TRUE(mp::gravaArquivo(pasta->filePath(QStringLiteral("Mascaras/INVENTARIO_ZIM.xls")),
                                 mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(0, 0, 7)}))));
    gera(QStringLiteral("ZIM"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral(".xlsx")));
    // The rows count from 0 here: linhas[2] is sheet row 3, where the first unit goes, and
    // linhas[3] the total below it. The ASSERT on the size guards these indexes.
    const QList<QVariantList> linhas = planilha::leiaPrimeiraFolha(abertos[0]);
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[0].value(0).toDouble(), 7);
    EXPECT_EQ(linhas[2].value(0).toString(), QStringLiteral("ABCU 123456-0"));
    EXPECT_EQ(linhas[3].value(0).toString(), QStringLiteral("TOTAL DE CONTÊINERES:1"));
}

TEST_P(PlanilhaMovimento, SummaryCountsStockMovesOfTheWholeDayAndAppointments)
{
    const QDate antes = kDia.addDays(-20);
    int id = 100;
    // Five "OK" 20DC units with cargo AL and CF, one 40DC, a "40RF" and a "40HR".
    for (int c : {AL, AL, CF, CF, CF})
        visita({++id, {}, CMA, 1, T20DC, c, QStringLiteral("OK"), {}, {}, em(antes, 9)});
    visita({++id, {}, CMA, 2, T40DC, AL, QStringLiteral("OK"), {}, {}, em(antes, 9)});
    visita({++id, {}, CMA, 1, T40RF, AL, QStringLiteral("OK"), {}, {}, em(antes, 9)});
    // No label in column A names "40HR", so this unit shows only in the reefer total: C10 expects
    // 1 but C18 expects 2.
    visita({++id, {}, CMA, 1, T40HR, AL, QStringLiteral("OK"), {}, {}, em(antes, 9)});
    // Gate-outs for export: the day's last second counts, the next midnight does not.
    visita({++id, {}, CMA, 1, T20DC, AL, QStringLiteral("OK"), {}, {}, em(antes, 9), 1, em(kDia, 23, 59, 59), 11});
    // Were this midnight counted as part of the day, the 20' gate-out would come to 2 instead of
    // 1.
    visita({++id, {}, CMA, 1, T20DC, AL, QStringLiteral("OK"), {}, {}, em(antes, 9), 1, em(kDia.addDays(1), 0), 11});
    // A sale long gone; a discharge shipped the same day.
    visita({++id, {}, CMA, 1, T20DC, CG, QStringLiteral("VD"), {}, {}, em(antes, 9), 1, em(antes, 12), 12});
    // Enters at 00:00:00 and leaves at 18:00 of the same day, so one unit gives a move in both K7
    // and L7 and, being gone, none in the stock of C7.
    visita({++id, {}, CMA, 1, T40DC, CG, QStringLiteral("OK"), {}, {}, em(kDia, 0), 1, em(kDia, 18), 12});
    // The day's open appointment counts; a cancelled one does not.
    executa(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_ID, BKG_ID, TYPE_ID, AG_DATA, AG_TIPO) VALUES (1, 1, ?, ?, 'S')"), {T20DC, em(kDia, 10)});
    executa(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_ID, BKG_ID, TYPE_ID, AG_DATA, AG_TIPO, AG_COMPLETED) VALUES (2, 1, ?, ?, 'S', 'T')"),
            {T20DC, em(kDia, 11)});

    gera(QStringLiteral("CMA"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    // Row 16 weighs by length, rows 17 and 18 count units. In C, five 20' and one 40' dry units
    // give 5 + 2 = 7 in row 16 and 6 in row 17, with the two reefers in row 18. In K, the single
    // 40' gives 2 in row 16 and 1 in row 17.
    QJsonObject esperado{{"A6", "20ST"}, {"A7", "40ST"}, {"A8", "40HC"}, {"A9", "20RF"}, {"A10", "40RF"},
                         {"A11", "20OT"}, {"A12", "40OT"}, {"A13", "20FR"}, {"A14", "40FR"}, {"A15", "45HC"},
                         {"C6", 5}, {"C7", 1}, {"C10", 1}, {"C16", 7}, {"C17", 6}, {"C18", 2},
                         {"G6", 1}, {"G16", 1}, {"G17", 1}, {"G18", 0},
                         {"I6", 1}, {"I16", 1}, {"I17", 1}, {"I18", 0},
                         {"K7", 1}, {"K16", 2}, {"K17", 1}, {"K18", 0},
                         {"L7", 1}, {"L16", 2}, {"L17", 1}, {"L18", 0},
                         {"N6", 1}, {"N16", 1}, {"N17", 1}};
    // The other visit columns carry their unit totals of 0.
    for (const char* c : {"D", "E", "F", "J", "M"})
        for (int l : {17, 18})
            esperado.insert(QStringLiteral("%1%2").arg(QLatin1String(c)).arg(l), 0);
    confere(abertos[0], QStringLiteral("Resumo - Estoque e Movimentacao CMACGM.xlsx"), esperado);
}

TEST_P(PlanilhaMovimento, DailyWorkbookPlacesFreeUnitsAndCountsTheDayInEveryDepot)
{
    const QDate antes = kDia.addDays(-10);
    // The pair 29999 and 30000 sits on the payload limit between two columns of row 18: the first
    // unit belongs in E18, the second in F18.
    visita({201, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 29999, em(antes, 9)});
    visita({202, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 30000, em(antes, 9)});
    // Carries a status and a machinery status, and column AK expects a count in two rows, 14 and
    // 18.
    visita({203, {}, HPL, 1, T40HR, CG, QStringLiteral("OK"), QStringLiteral("SP"), 29000, em(antes, 9)});
    // Reserved for a booking: in no grid cell, but its gate-in of the day counts; so does another depot's.
    visita({204, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(kDia, 0)});
    executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRBKG_ID, CRUN_ID, BKG_ID) VALUES (1, 204, 2)"));
    // In another depot, at the day's last second. With unit 204, in at the first one, it makes the
    // 2 gate-ins of F32.
    visita({205, {}, HPL, 2, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(kDia, 23, 59, 59)});
    // The one gate-out expected in F33; the next unit leaves one second later, at midnight, and
    // falls outside the day.
    visita({206, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(antes, 9), 1, em(kDia, 23, 59, 59), 12});
    visita({207, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(antes, 9), 1, em(kDia.addDays(1), 0), 12});
    // In at the next midnight, so F32 stays at 2.
    visita({208, {}, HPL, 2, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(kDia.addDays(1), 0)});

    gera(QStringLiteral("HPL"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    // C2 carries the date the workbook is made, not the day chosen on the screen, hence
    // currentDate() and not kDia.
    confere(abertos[0], QStringLiteral("HPL_DAY.xlsx"),
            {{"C2", QStringLiteral("Date:") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))}, {"I2", "MARVESSA "}, {"G3", "BRSSZ01"},
             {"E18", 1}, {"F18", 1}, {"AK18", 1}, {"AK14", 1}, {"F32", 2}, {"F33", 1}});
}

// The day runs from 00:00:00 to 23:59:59, both included: a moment stored with a fraction of a second
// after the last second belongs to no day. Each moment is a discharge shipped at once (gate-in by activity
// 1, gate-out by activity 12), read by the summary's columns 11 and 12 and by the day counts.
TEST_P(PlanilhaMovimento, DayOfTheMovesEndsAtItsLastWholeSecond)
{
    // The half seconds try both ends. The one after 23:59:59 of the 10th would slip in under a
    // plain "before the next midnight" test; the one of the 9th would slip in if the moment were
    // rounded up to 00:00:00.
    const struct {
        const char* momento;
        bool doDia;
    } casos[] = {
        {"2026-03-10 00:00:00", true},
        {"2026-03-10 23:59:59", true},
        {"2026-03-10 23:59:59.500", false},
        {"2026-03-11 00:00:00", false},
        {"2026-03-09 23:59:59.500", false},
    };
    for (const auto& caso : casos) {
        // Every case seeds unit 301 again, so the former rows go first, the visit before the
        // container it points to.
        executa(QStringLiteral("DELETE FROM CNTR_RUN"));
        executa(QStringLiteral("DELETE FROM CONTAINER"));
        visita({301, {}, CMA, 1, T20DC, AL, QStringLiteral("OK"), {}, {}, em(kDia, 12), 1, em(kDia, 12), 12});
        // The moment is written as text in the statement because em() stops at whole seconds and
        // could not carry the .500.
        executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = '%1', DATA_OUT = '%1' WHERE CRUN_ID = 301").arg(QLatin1String(caso.momento)));
        const qint64 esperado = caso.doDia ? 1 : 0;

        qint64 entradas = 0, saidas = 0;
        // A column may come in several rows of counts, so they are added up instead of taking the
        // first.
        for (const dados::ContagemResumo& r : dados::contagensResumo(db(), CMA, kDia)) {
            if (r.coluna == 11)
                entradas += r.quantidade;
            if (r.coluna == 12)
                saidas += r.quantidade;
        }
        EXPECT_EQ(entradas, esperado) << caso.momento;
        EXPECT_EQ(saidas, esperado) << caso.momento;

        // The second reader of the same moves; both must draw the day's limits alike, or the
        // summary and the daily workbook would disagree.
        const dados::MovimentosDoDia m = dados::movimentosDoDia(db(), CMA, kDia);
        EXPECT_EQ(m.entradas, esperado) << caso.momento;
        EXPECT_EQ(m.saidas, esperado) << caso.momento;
    }
}

// Units whose statuses no grid row names are no row of the stock: nothing opens, the day's gate-in
// (which the counts would take) included.
TEST_P(PlanilhaMovimento, DailyWorkbookOfUnitsNoRowNamesOpensNothing)
{
    // Entered on kDia itself, so the day counts alone would have something to show; the stock
    // without rows must still decide.
    visita({201, {}, HPL, 1, T20DC, AL, QStringLiteral("RE"), {}, 25000, em(kDia, 9)});
    visita({202, {}, HPL, 1, T40HR, CG, QStringLiteral("TL"), QStringLiteral("OK"), 29000, em(kDia, 10)});
    gera(QStringLiteral("HPL"));
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_P(PlanilhaMovimento, StockOfNdsSplitsReefersByMachineryStatus)
{
    const QDate antes = kDia.addDays(-10);
    // One unit fills two cells, Q9 and R9; the recalculation test confirms it with a total of 2 in
    // S9 for a single such unit.
    visita({401, {}, NDS, 1, T40HR, CG, QStringLiteral("OK"), QStringLiteral("PO"), {}, em(antes, 9)});
    // Same machinery status but "TL": its cells are Q11 and R10. It also stands in depot 2, so the
    // stock is not limited to the user's depot.
    visita({402, {}, NDS, 2, T40HR, CG, QStringLiteral("TL"), QStringLiteral("PO"), {}, em(antes, 9)});
    // The payloads 30480 and 32000 fall in neighbouring columns of row 9, one unit in D and one in
    // E.
    visita({403, {}, NDS, 1, T20DC, CG, QStringLiteral("OK"), {}, 30480, em(antes, 9)});
    visita({404, {}, NDS, 1, T20DC, AL, QStringLiteral("OK"), {}, 32000, em(antes, 9)});
    visita({405, {}, NDS, 1, T20DC, CG, QStringLiteral("AS"), {}, 1000, em(antes, 9)});   // no group

    gera(QStringLiteral("NDS"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(abertos.size(), 1);
    confere(abertos[0], QStringLiteral("ESTOQUE_DIARIO_NILEDUTCH.xlsx"),
            {{"B5", "TAVRIS"}, {"Q9", 1}, {"R9", 1}, {"Q11", 1}, {"R10", 1}, {"D9", 1}, {"E9", 1}});
}

TEST_P(PlanilhaMovimento, TotalsOfTheTemplatesRecalculateOverTheFilledCells)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Only this test needs the spreadsheet program, so a machine without it skips the test instead
    // of failing.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui) não instalado";
    int id = 700;
    for (int c : {AL, CF, CF})
        visita({++id, {}, CMA, 1, T20DC, c, QStringLiteral("OK"), {}, {}, em(kDia.addDays(-3), 9)});
    visita({500, {}, NDS, 1, T40HR, CG, QStringLiteral("OK"), QStringLiteral("PO"), {}, em(kDia, 9)});
    visita({501, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(kDia, 9)});
    visita({502, {}, ZIM, 1, T20DC, AL, QStringLiteral("OK"), {}, 25000, em(kDia, 9)});
    // The order of these four runs fixes the indexes of `abertos` used below.
    gera(QStringLiteral("CMA"));
    gera(QStringLiteral("NDS"));
    gera(QStringLiteral("HPL"));
    gera(QStringLiteral("ZIM"));
    ASSERT_EQ(abertos.size(), 4);

    QTemporaryDir saida;
    QProcess p;
    // One call converts all four files; loading and saving them is what works out the formulas.
    // The profile of its own, inside the temporary folder, keeps the run apart from the user's
    // settings and from a LibreOffice already open.
    p.start(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                 QStringLiteral("-env:UserInstallation=file://") + saida.filePath(QStringLiteral("perfil")),
                                 QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"), saida.path()}
                         + abertos);
    ASSERT_TRUE(p.waitForFinished(240000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Stock total of the 20' line (C..G) and unit totals (BOX DRY + BOX RF); the NDS line and column totals.
    confere(saida.filePath(QFileInfo(abertos[0]).fileName()), QStringLiteral("Resumo - Estoque e Movimentacao CMACGM.xlsx"),
            {{"H6", 3}, {"H17", 3}, {"C19", 3}, {"D19", 0}}, true);
    // S9 adds Q9 and R9, both filled by the one reefer, hence 2 for a single unit; row 16 adds up
    // the columns.
    confere(saida.filePath(QFileInfo(abertos[1]).fileName()), QStringLiteral("ESTOQUE_DIARIO_NILEDUTCH.xlsx"),
            {{"S9", 2}, {"Q16", 1}, {"R16", 1}, {"S16", 2}}, true);
    confere(saida.filePath(QFileInfo(abertos[2]).fileName()), QStringLiteral("HPL_DAY.xlsx"), {{"E23", 1}, {"F34", 1}}, true);
    confere(saida.filePath(QFileInfo(abertos[3]).fileName()), QStringLiteral("INVENTARIO_ZIM.xlsx"), {{"N2", 1}, {"O2", 0}}, true);
}

TEST_P(PlanilhaMovimento, FailedRunLeavesNoWorkbookAndNamesNeverRepeat)
{
    // With a payload of 29999 this unit must be written to E18, the cell the test is about to
    // spoil.
    visita({201, {}, HPL, 1, T20DC, AL, QStringLiteral("OK"), {}, 29999, em(kDia.addDays(-2), 9)});

    // The depot's own template wins, whatever the case of its name; text in its grid stops the run.
    const QString mascara = pasta->filePath(QStringLiteral("Mascaras/HPL_DAY.xlsx"));
    const QString daDeposito = pasta->filePath(QStringLiteral("Mascaras/hpl_day.XLSX"));
    ASSERT_TRUE(QFile::rename(mascara, daDeposito));
    {
        // The block ends the life of the model before the screen opens the same file.
        planilha::Modelo m(daDeposito);
        // Row 18, column 5, that is E18.
        m.escreve(18, 5, QStringLiteral("ver"));
        m.salva();
    }
    gera(QStringLiteral("HPL"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_TRUE(prompts.mensagens()[0].texto.contains(QStringLiteral("E18"))) << prompts.mensagens()[0].texto.toStdString();
    // The run fails while filling the grid, and no half-written workbook may stay in the folder.
    EXPECT_TRUE(planilhas().isEmpty()) << planilhas().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(abertos.isEmpty());
    prompts.limpa();

    // A missing template: the error box, no file.
    QFile::remove(daDeposito);
    gera(QStringLiteral("HPL"));
    EXPECT_EQ(prompts.mensagens().size(), 1);
    EXPECT_TRUE(planilhas().isEmpty());
    prompts.limpa();

    // Two runs in one second, without a "Planilhas" folder: created, two files, the first untouched.
    QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras/HPL_DAY.xlsx"), mascara);
    QDir(report::pastaPlanilhas()).removeRecursively();
    // The name joins day, month, year, hour, minute and second without padding: 1, 11, 2025, 1,
    // 11, 1 give 11120251111. The 11th of January 2025 at 11:01:01 would read 11 1 2025 11 1 1,
    // the same digits, so the suffix matters beyond two runs in one second.
    const QDateTime momento(QDate(2025, 11, 1), QTime(1, 11, 1));
    // Calls the generator directly, since the screen offers no way to fix the moment used in the
    // name.
    auto roda = [&] {
        auto leiaute = leiauteMovimentoDiario(QStringLiteral("HPL"));
        EntradaMovimento e;
        e.armId = HPL;
        e.depotId = 1;
        e.dia = kDia;
        return geraMovimentoDiario(db(), *leiaute, e, momento);
    };
    const ResultadoMovimento primeiro = roda();
    QFile f(primeiro.arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    // Closed so that the same QFile can open the path again after the second run and compare the
    // bytes.
    f.close();
    const ResultadoMovimento segundo = roda();
    EXPECT_EQ(planilhas(), (QStringList{QStringLiteral("MovDia11120251111.xlsx"), QStringLiteral("MovDia11120251111_2.xlsx")}));
    EXPECT_EQ(QFileInfo(segundo.arquivo).fileName(), QStringLiteral("MovDia11120251111_2.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
    EXPECT_TRUE(primeiro.preenchida);
    // The second workbook is complete as well: E18 holds the 1 of unit 201.
    EXPECT_EQ(planilha::Modelo(segundo.arquivo).valor(18, 5).toDouble(), 1.0);
}

}  // namespace

// TEST_P only defines the tests; without an instantiation such as this one none of them would run.
QV_NOS_DOIS_BANCOS(PlanilhaMovimento);
