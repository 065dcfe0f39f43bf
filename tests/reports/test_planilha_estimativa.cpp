// The estimate workbook (frmEstimativaExcel) and the repair-confirmation sheet (frmPlanContReparos) on a
// seeded depot: the made workbooks read back by a spreadsheet library of their own, the subtotals
// recalculated by a spreadsheet program, the selections and the container look-up as tables of cases.

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "platform/MontaPlanilhas.h"
#include "platform/report/Definicao.h"
#include "platform/workbook/ModeloXlsx.h"
#include "reports/FormulariosRelatorios.h"
#include "reports/dados/PlanilhasEstimativa.h"
#include "reports/planilhas/frmEstimativaExcel.h"
#include "shell/Formularios.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

// An absolute path, so the reader script runs under the system interpreter whatever PATH holds;
// the library the script imports has to be installed for that interpreter.
const QString kPython = QStringLiteral("/usr/bin/python3");
// The values are database keys: semeia() binds them as TYPE_ID in the type rows and visita() binds
// them in the containers, so a case and its seed row stay in step through the enumerator.
enum Tipo { T20DC = 601, T40RF = 605 };
enum Carga { AL = 1, CF = 22, CG = 23, OU = 24 };
enum Linha { ABC = 10, XYZ = 20 };
// Each value serves as both SERV_ID and REPARM_ID: semeia() inserts the REPARO_ARMADOR rows under
// the same numbers, which lets item() bind one argument to both columns. Giving the two different
// keys would break that.
enum Servico { MEC = 1, EST = 2 };

// A container number with its check digit.
QString numero(const QString& prefixo, int serie)
{
    // Four letters and a series padded to six digits make ten characters: AAAU and 1 give
    // AAAU000001. A series above 999999 would not be cut and would make the number too long.
    const QString base = prefixo + QStringLiteral("%1").arg(serie, 6, 10, QLatin1Char('0'));
    // Both digit functions are given eleven characters, with a 0 holding the place of the check
    // digit. HLCU numbers take theirs from DigitoCntrTabela, which returns text; other prefixes
    // take the number from DigitoCntr, turned into text here.
    return base + (prefixo == QStringLiteral("HLCU") ? DigitoCntrTabela(base + QLatin1Char('0')) : QString::number(DigitoCntr(base + QLatin1Char('0'))));
}

QDateTime em(const QDate& d, int h, int m = 0, int s = 0)
{
    return QDateTime(d, QTime(h, m, s));
}

// Common ground of both groups of tests. SetUp() fills the database, opens the main window and
// puts test hooks on the reports; a test then adds rows with visita(), estimativa() and item(), in
// that order because each refers to the one before, drives a form, and reads the workbook named in
// `abertos` through le().
class PlanilhasEstimativa : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip raised in the base SetUp() returns only from that function, so it has to be
        // looked for here, before this one uses the database or builds the window.
        if (IsSkipped())
            return;
        semeia();
        // The session is one object shared by the whole process, so it starts from default values
        // and not from what another test left in it.
        sessao() = Sessao{};
        Sessao& S = sessao();
        S.UsuarioId = 7;
        S.UsuarioLogin = S.UsuarioLoginBD = QStringLiteral("ANA");
        S.AcessoId = -1;
        S.UsuarioMaster = true;
        // Must match a seeded DEPOSITOS row: depot 1 is SSZ, the code the tests expect in txtDepot
        // and in the heading of the confirmation sheet.
        S.DepotId = 1;
        instalaConvencoesTeclado();
        registraFormulariosShell();
        registraFormulariosRelatorios();
        pasta = pastaDeRelatorios();
        QDir(pasta->path()).mkpath(QStringLiteral("Mascaras"));
        // The program's own template goes into Mascaras of the temporary folder. The confirmation
        // tests put theirs into the Planilhas folder separately, and one test relies on this copy
        // not being taken in its place.
        QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras/Confirmacao_de_Reparos.xlsx"),
                    pasta->filePath(QStringLiteral("Mascaras/Confirmacao_de_Reparos.xlsx")));
        // No smart pointer holds the window: it is reached through principal() from here on, and
        // TearDown() deletes it by the same way.
        auto* p = new frmPrincipal;
        p->resize(1280, 900);
        mostra(p);
        // From here reports work through hooks tied to `janelas` and `abertos`. The hooks that
        // were in place come back as the result and are kept, so that TearDown() can restore them.
        antes = ganchosDeTeste(janelas, abertos);
    }

    void TearDown() override
    {
        // TearDown() runs after a skipped SetUp() too. In that case no hooks were saved and no
        // window was made, so there is nothing here to undo.
        if (!IsSkipped()) {
            // The test hooks work on members of this fixture, which is about to be destroyed, so
            // the former ones have to be back before that.
            report::ganchos() = antes;
            report::definePastaPrograma({});
            // The window goes while the session still holds its values, and the events its removal
            // leaves behind are handled before the session is emptied.
            delete principal();
            processa();
            sessao() = Sessao{};
        }
        TesteBanco::TearDown();
    }

    // The rows the tests share: depots, lines, types, cargoes, ship, damage, location, services,
    // repairs and workshop. Containers, visits and estimates are left to each test. Several
    // literals are read back from the workbooks, so a changed name here changes expected cells
    // there.
    void semeia()
    {
        // The blanks around the city are deliberate: the first cell of the estimate workbook must
        // read "SANTOS, ..." without them.
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, DEPOT_CID) VALUES (1, 'SSZ', 'SANTOS', 1, ' SANTOS ')"));
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, DEPOT_CID) VALUES (2, 'RIO', 'RIO', 1, 'RIO')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (?, 'ABC', 'ABC LINHA', 'T', 'A')"), {ABC});
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (?, 'XYZ', 'XYZ LINHA', 'T', 'A')"), {XYZ});
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_COD_ARM) VALUES (?, '22G1', 'DRY 20', 'T', 20, 'S', 'DC')"), {T20DC});
        // Size and line code together make the type text of the confirmation sheet, so 20 and DC
        // are read back as 20DC; TYPE_CODE and TYPE_NOME make the "22G1 - DRY 20" label of the
        // estimate screen. Size and TYPE_TIPO also separate the two types in the selection cases.
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_COD_ARM) VALUES (?, '42R1', 'REEFER 40', 'T', 40, 'R', 'RF')"), {T40RF});
        // The code is appended once more to serve as the name. OU is given the code XX, which the
        // confirmation sheet must show as OUTROS, while CG must come out as CARGA GERAL.
        for (const QVariantList& c : {QVariantList{CF, QStringLiteral("CF")}, QVariantList{CG, QStringLiteral("CG")}, QVariantList{OU, QStringLiteral("XX")}})
            executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (?, ?, ?, 'T')"), c + QVariantList{c.value(1)});
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (1, 'NV', 'NAVIO UM')"));
        executa(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE) VALUES (901, 'QD')"));
        executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE) VALUES (901, 'QX1N')"));
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV) VALUES (?, 'M', 'MEC', 'M')"), {MEC});
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV) VALUES (?, 'E', 'EST', 'E')"), {EST});
        // The description starts with REPARO in both rows, which is what the block check looks for
        // in column A of the first line row.
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (?, ?, ?, 'REPARO MECANICO')"), {MEC, ABC, MEC});
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (?, ?, ?, 'REPARO ESTRUTURA')"), {EST, ABC, EST});
        executa(QStringLiteral("INSERT INTO OFICINAS (OFIC_ID, OFIC_CODE, OFIC_NOME) VALUES (1, 'OF1', 'OFICINA UM')"));
    }

    // An aggregate with defaults, so a case names the leading fields and stops where the rest is
    // ordinary. `linhaSaida` left out binds a null, which makes a visit without a gate-out line.
    struct Visita {
        int id;
        QString numero;
        int linha = ABC;
        int tipo = T20DC;
        int carga = CF;
        QVariant linhaSaida = {};
        int deposito = 1;
    };
    // Makes a container and its visit under the same id, so it can be called once for a container.
    // Tests that need more visits of one unit insert the further CNTR_RUN rows by hand.
    void visita(const Visita& v)
    {
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_MFR_DATE) VALUES (?, ?, ?, ?)"),
                {v.id, v.numero, v.tipo, QDate(2019, 3, 15)});
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, ARM_ID_OUT, CARG_ID, CRUN_COMPLETED, ACTVY_ID_IN, NAV_ID_IN) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 'F', 1, 1)"),
                {v.id, v.numero, v.id, v.deposito, v.linha, v.linhaSaida, v.carga});
    }
    // An estimate of the visit: its next revision number (0 for the first), one revision of each number.
    void estimativa(int id, int crun, const QDateTime& revisao, bool enviada = true, int ultima = 1, int linha = ABC)
    {
        // The count of the visit's estimates is also the next number: with none there it gives 0,
        // with revision 0 there it gives 1. The number does not decide which one is the last; the
        // `ultima` flag is stored apart and may contradict it on purpose.
        const int proxima = conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun});
        // An unsent estimate has a null ESMT_DT_ENVIADO but keeps its revision date, so a case can
        // leave one out for not being sent while its date lies inside the period.
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ARM_ID, ESMT_DT_REVISAO, ESMT_DT_ENVIADO, ESMT_ULT_REV) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {id, crun, proxima, linha, revisao, enviada ? QVariant(revisao) : QVariant(), ultima});
    }
    // Labour and material are given and the total is their sum, so `hh` 40 and `mat` 2 store 42.
    // Hours are fixed at 1.5 and the sizes at 2.5 and 0.3; what varies between cases is the
    // service, the amounts, the party and the ITES_ADICIONAL mark, null when left empty.
    void item(int esmt, int crun, int n, int servico, double hh, double mat, int respo = 1, const QString& responsavel = QStringLiteral("O"),
              const QString& adicional = {})
    {
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, RESPO_ID, ITES_RESPONSAVEL, "
                               "ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, ITES_ADICIONAL) "
                               "VALUES (?, ?, ?, ?, ?, 901, 901, ?, ?, 1, 2.5, 0.3, 1.5, ?, ?, ?, ?)"),
                {esmt, crun, n, servico, servico, respo, responsavel, hh, mat, hh + mat, adicional.isEmpty() ? QVariant() : QVariant(adicional)});
    }

    // Returns the form if it is already open and goes through the menu only when it is not, so
    // repeated calls in a test work on the same form with the choices it already holds.
    QWidget* formulario(const QString& nome, const char* menu)
    {
        if (QWidget* f = principal()->formularioAberto(nome))
            return f;
        principal()->escolhe(QString::fromLatin1(menu));
        processa();
        QWidget* f = principal()->formularioAberto(nome);
        // An EXPECT and not an ASSERT, because the fatal form needs a function that returns void.
        // Callers get the null back and may check it themselves.
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Has the Python script turn a workbook into JSON: cell values under "valores", beside
    // formats, borders, merges and the like. A script that fails or prints something else is
    // reported by the checks and gives an empty object, so later look-ups find missing keys and do
    // not crash.
    QJsonObject le(const QString& arquivo, bool calculado = false)
    {
        QProcess p;
        QStringList a{QStringLiteral(QUORVEL_SOURCE_DIR "/tests/reports/le_planilha.py"), arquivo};
        // The extra argument is used for the file that the spreadsheet program has recalculated;
        // without it the workbook is read as the program wrote it.
        if (calculado)
            a << QStringLiteral("calculado");
        p.start(kPython, a);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    // Owns the temporary folder, which is removed with the fixture. Paths in `abertos` are
    // therefore good only during the test.
    std::unique_ptr<QTemporaryDir> pasta;
    report::GanchosRelatorio antes;
    QList<QWidget*> janelas;
    // Files handed over for opening, in order. Tests take its size as the number of workbooks made
    // since the last clear and read the first entry.
    QStringList abertos;
};

// Rows from `s` down whose column A carries a border: the gridded line rows of a block.
int linhasComGrade(const QJsonObject& w, int s)
{
    const QJsonObject b = w[QStringLiteral("bordas")].toObject();
    int n = 0;
    // Stops at the first row whose A cell is not listed. In the first block A8 to A23 are listed
    // and A24, a total row, is not, which gives 16.
    while (b.contains(QStringLiteral("A%1").arg(s + n)))
        ++n;
    return n;
}

// Covers the whole path of the estimate workbook: the checks before the run, the choice of
// estimates by period, the layout of three blocks, and the subtotals worked out by another
// program.
TEST_P(PlanilhasEstimativa, PeriodWorkbookListsEachSentLastRevisionInItsBlockWithComputedSubtotals)
{
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    const QString a = numero(QStringLiteral("AAAU"), 1), b = numero(QStringLiteral("BBBU"), 2), c = numero(QStringLiteral("CCCU"), 3);
    visita({101, a});
    visita({102, b});
    visita({103, c});
    visita({104, numero(QStringLiteral("DDDU"), 4)});
    visita({105, numero(QStringLiteral("EEEU"), 5)});
    // Midnight at the start of the first day belongs to the period here, unlike in the
    // confirmation sheet, whose selection starts a second later.
    estimativa(1, 101, em(ini, 0));
    double somaMec = 0, somaEst = 0;
    for (int i = 1; i <= 15; ++i) {
        // Every third line is structural. Labour is 10i and material i, so each line is worth 11i:
        // the ten mechanical ones add up to 11 x 75 = 825 and the five structural ones to 11 x 45
        // = 495.
        const int s = i % 3 ? MEC : EST;
        item(1, 101, i, s, 10 * i, i);
        (s == MEC ? somaMec : somaEst) += 11 * i;
    }
    // No lines are added to this estimate, yet it must still get a block, with empty gridded rows
    // and totals of zero.
    estimativa(2, 102, em(fim, 9));
    // Revised in the afternoon of the last day: a whole day counts.
    estimativa(3, 103, em(fim, 16));
    item(3, 103, 1, MEC, 40, 2, 4, QStringLiteral("T"));
    item(3, 103, 2, EST, 30, 1);
    // Left out: not sent, an older revision, another month.
    estimativa(4, 104, em(fim, 10), false);
    // Gets revision number 1, above the 0 of estimate 1 on the same visit, but is not flagged as
    // last. The workbook must follow the flag and show the earlier one.
    estimativa(5, 101, em(fim, 10), true, 0);
    // Midnight after the last day is the first moment outside the period, so it marks the upper
    // limit.
    estimativa(6, 105, em(fim.addDays(1), 0));

    QWidget* f = formulario(QStringLiteral("frmEstimativaExcel"), "mnuEstExcel");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatorio de Estimativa Excel"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    // The checks come one at a time: with nothing chosen only the filter is asked for, and once it
    // is chosen only the client. The messages are cleared in between so that each comparison sees
    // the answer to one click.
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecionar o Tipo de Filtro !")});
    prompts.limpa();
    clica(f, QStringLiteral("optPeriodo"));
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecionar o Cliente !")});
    prompts.limpa();
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("ABC"));
    // Moves the focus off the client box, so that whatever the form does on leaving it has
    // happened before the run.
    foca(f, QStringLiteral("txtTpCntr"));
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(ini);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(fim);
    const QDate hoje = QDate::currentDate();
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith(QStringLiteral("Estimativa")));
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdGerar"))->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdSair"))->isEnabled());

    const QJsonObject w = le(abertos[0]);
    const QJsonObject v = w[QStringLiteral("valores")].toObject();
    const QJsonObject fmt = w[QStringLiteral("formatos")].toObject();
    // The month names contain a letter outside ASCII, so they are read as UTF-8. Months count from
    // 1 and the table from 0: March is entry 2.
    static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    EXPECT_EQ(v["A1"].toString(), QStringLiteral("SANTOS, %1 de %2 de %3").arg(hoje.day()).arg(QString::fromUtf8(meses[hoje.month() - 1])).arg(hoje.year()));
    EXPECT_EQ(v["A2"].toString(), QStringLiteral("DE: MARVESSA"));
    EXPECT_EQ(v["A3"].toString(), QStringLiteral("PARA: ABC LINHA"));
    EXPECT_EQ(v["A4"].toString(), QStringLiteral("PLAN: MARVESSA"));
    EXPECT_FALSE(w["grade"].toBool());
    EXPECT_EQ(w["zoom"].toInt(), 75);
    // The file keeps the width with the cell padding the spreadsheet program adds to what it shows.
    EXPECT_NEAR(w["larguras"].toObject()["A"].toDouble(), 13.16 + 0.71, 0.05);

    // Blocks: (first row, container, lines, gridded rows). The next block starts at T + 5.
    struct Bloco { int r; QString numero; int linhas; int grade; QString revisao; };
    // Three heading rows, the gridded rows, then the totals at T. Block one: 5 + 3 + 16 puts T at
    // 24, so the next starts at 29; there 29 + 3 + 12 = 44 leads to 49. Fifteen lines take 16
    // gridded rows, while none and two both take 12.
    const Bloco blocos[] = {{5, a, 15, 16, QStringLiteral("2025-03-01")}, {29, b, 0, 12, QStringLiteral("2025-03-31")},
                            {49, c, 2, 12, QStringLiteral("2025-03-31")}};
    const QJsonArray mescladas = w["mescladas"].toArray();
    for (const Bloco& k : blocos) {
        SCOPED_TRACE(k.r);
        const auto at = [&](const char* col, int l) { return v[QStringLiteral("%1%2").arg(QLatin1String(col)).arg(l)]; };
        EXPECT_EQ(at("A", k.r).toString(), QStringLiteral("TERMINAL"));
        EXPECT_EQ(at("L", k.r).toString(), QStringLiteral("CONSIGNEE"));
        // The sheet shows the number split as four letters, a blank, six digits, a hyphen and the
        // check digit, so AAAU000001 and its digit appear as AAAU 000001-digit.
        EXPECT_EQ(at("B", k.r + 1).toString(), k.numero.left(4) + QLatin1Char(' ') + k.numero.mid(4, 6) + QLatin1Char('-') + k.numero.right(1));
        EXPECT_EQ(at("C", k.r + 1).toString(), QStringLiteral("CF"));
        // The reader returns dates as text with an "@data:" mark before them, and only the day is
        // compared, so the time of the revision does not matter here.
        EXPECT_TRUE(at("E", k.r + 1).toString().startsWith(QStringLiteral("@data:") + k.revisao));
        EXPECT_TRUE(at("G", k.r + 1).toString().startsWith(QStringLiteral("@data:2019-03-15")));
        EXPECT_EQ(fmt[QStringLiteral("E%1").arg(k.r + 1)].toString(), QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(fmt[QStringLiteral("G%1").arg(k.r + 1)].toString(), QStringLiteral("mmm-yyyy"));
        EXPECT_EQ(at("I", k.r + 1).toString(), QStringLiteral("NAVIO UM"));
        // One row number fills both places of the pattern: for row 5, E%1:F%1 becomes E5:F5. The
        // headings and the values under them are merged alike.
        for (const QString& m : {QStringLiteral("E%1:F%1"), QStringLiteral("G%1:H%1"), QStringLiteral("I%1:K%1"), QStringLiteral("L%1:N%1")})
            for (int l : {k.r, k.r + 1})
                EXPECT_TRUE(mescladas.contains(m.arg(l))) << m.arg(l).toStdString();
        EXPECT_EQ(at("A", k.r + 2).toString(), QStringLiteral("WORK DISCRIPTION"));
        EXPECT_TRUE(w["negrito"].toArray().contains(QStringLiteral("P%1").arg(k.r + 2)));
        // The heading row, the value row and the column titles come before the lines, so the first
        // block has its lines from row 8.
        const int s = k.r + 3;
        EXPECT_EQ(linhasComGrade(w, s), k.grade);
        const int t = s + k.grade;
        EXPECT_EQ(at("G", t).toString(), QStringLiteral("TOTAL MECHANIC"));
        EXPECT_EQ(at("G", t + 1).toString(), QStringLiteral("TOTAL ESTRUCTUR"));
        EXPECT_EQ(at("G", t + 2).toString(), QStringLiteral("TOTAL"));
        EXPECT_EQ(fmt[QStringLiteral("N%1").arg(t + 2)].toString(), QStringLiteral("0.00"));
        // Inner verticals gone from A..E of a line row; a full grid from F on; an outline around G..I.
        const QJsonObject bd = w["bordas"].toObject();
        // A border is written as the letters of the sides it has. A has no right side and C has
        // neither left nor right, which is how the missing inner verticals show.
        EXPECT_EQ(bd[QStringLiteral("A%1").arg(s)].toString(), QStringLiteral("LTB"));
        EXPECT_EQ(bd[QStringLiteral("C%1").arg(s)].toString(), QStringLiteral("TB"));
        EXPECT_EQ(bd[QStringLiteral("F%1").arg(s)].toString(), QStringLiteral("LRTB"));
        // A cell without a border has no key, and a missing key reads as an empty string. H in the
        // middle total row lies inside the outline and touches none of its sides.
        EXPECT_EQ(bd[QStringLiteral("H%1").arg(t + 1)].toString(), QString());
        EXPECT_EQ(bd[QStringLiteral("G%1").arg(t)].toString(), QStringLiteral("LT"));
        // The second block has no line to look at, so the checks on the first line row are left
        // out for it.
        if (k.linhas) {
            EXPECT_EQ(fmt[QStringLiteral("L%1").arg(s)].toString(), QStringLiteral("0.00"));
            EXPECT_EQ(at("A", s).toString().startsWith(QStringLiteral("REPARO")), true);
            EXPECT_EQ(at("I", s).toString(), QStringLiteral("QD"));
        }
        // The row after the last line is gridded but empty: A23 in the first block, A32 in the
        // second, A54 in the third.
        EXPECT_FALSE(v.contains(QStringLiteral("A%1").arg(s + k.linhas)));
    }
    // The third block has T at 64, so a fourth would start at row 69. This shows that the unsent,
    // older and later estimates made no block.
    EXPECT_FALSE(v.contains(QStringLiteral("A69")));

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The layout checks above have already run by now; without the spreadsheet program only the
    // recalculation is given up, and the test is reported as skipped.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui) não instalado";
    // Holds both the profile and the converted file. The result keeps the name of its source, so a
    // folder of its own keeps it from overwriting the workbook under test.
    QTemporaryDir saida;
    // A profile that recalculates every formula on loading, so that the results come from the formulas
    // and not from the results the file stores.
    QDir().mkpath(saida.filePath(QStringLiteral("perfil/user")));
    QFile xcu(saida.filePath(QStringLiteral("perfil/user/registrymodifications.xcu")));
    ASSERT_TRUE(xcu.open(QIODevice::WriteOnly));
    xcu.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
              "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
              "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\">"
              "<value>0</value></prop></item>\n</oor:items>\n");
    // Closed before the program starts, so that the text is on disk and not still in the buffer
    // when the profile is read.
    xcu.close();
    QProcess p;
    // The private profile makes the recalculation setting take effect and keeps the run apart from
    // the user's own settings.
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                      QStringLiteral("-env:UserInstallation=file://") + saida.filePath(QStringLiteral("perfil")), QStringLiteral("--convert-to"),
                      QStringLiteral("xlsx"), QStringLiteral("--outdir"), saida.path(), abertos[0]});
    ASSERT_TRUE(p.waitForFinished(240000));
    const QJsonObject r = le(saida.filePath(QFileInfo(abertos[0]).fileName()), true)["valores"].toObject();
    // (total row, column, expected): the first block's labour+material by type and the third's.
    const struct { const char* celula; double valor; } totais[] = {
        {"N24", somaMec}, {"N25", somaEst}, {"N26", somaMec + somaEst}, {"L24", somaMec * 10 / 11}, {"M25", somaEst / 11},
        {"N44", 0}, {"N46", 0}, {"N64", 42}, {"N65", 31}, {"N66", 73}, {"N52", 42}};
    // With 825 and 495 the first block must give 1320 in N26, labour 825 x 10 / 11 = 750 in L24
    // and material 495 / 11 = 45 in M25. The empty block gives zeros; the third gives 42 + 31 =
    // 73, and N52 is its first line alone.
    for (const auto& x : totais)
        EXPECT_NEAR(r[QLatin1String(x.celula)].toDouble(), x.valor, 1e-6) << x.celula;
}

// Runs the same form three times: for a party that matches nothing, for one that matches a single
// estimate, and for days without estimates. The runs share the form, so what one leaves in the
// boxes is the starting point of the next.
TEST_P(PlanilhasEstimativa, PayingPartyNarrowsToItsEstimatesAndAnEmptyRunWritesNothing)
{
    const QDate dia(2025, 3, 5);
    const QString a = numero(QStringLiteral("AAAU"), 1), c = numero(QStringLiteral("CCCU"), 3);
    visita({101, a});
    visita({103, c});
    estimativa(1, 101, em(dia, 9));
    item(1, 101, 1, MEC, 10, 1);
    estimativa(3, 103, em(dia, 9));
    // The one line of party T. It is enough to select this estimate, whose other lines then come
    // along, while estimate 1 has no such line and drops out.
    item(3, 103, 1, MEC, 40, 2, 4, QStringLiteral("T"));
    item(3, 103, 2, EST, 30, 1);
    item(3, 103, 3, EST, 30, 1, 1, QStringLiteral("X"));

    QWidget* f = formulario(QStringLiteral("frmEstimativaExcel"), "mnuEstExcel");
    clica(f, QStringLiteral("optPeriodo"));
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("ABC"));
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(dia);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(dia);
    // The fixed "PROPRIETARIO" entry of a fresh screen writes no code and asks for lines of party 0:
    // none here.
    auto* partes = acha<QComboBox>(f, QStringLiteral("cboResponsavel"));
    EXPECT_EQ(partes->currentIndex(), -1);
    // Fatal, since the next steps pick an entry by its text out of this short list.
    ASSERT_EQ(partes->count(), 2);
    partes->setCurrentIndex(partes->findText(QStringLiteral("PROPRIETARIO")));
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCodResp"))->text().isEmpty());
    foca(f, QStringLiteral("cmdGerar"));
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não existem estimativas cadastradas para este Cliente neste período !!")});
    EXPECT_TRUE(abertos.isEmpty());
    prompts.limpa();

    foca(f, QStringLiteral("txtCodResp"));
    digita(f, QStringLiteral("txtCodResp"), QStringLiteral("T"));
    foca(f, QStringLiteral("cmdGerar"));
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(dia);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(dia);
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    ASSERT_EQ(abertos.size(), 1) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    const QJsonObject v = le(abertos[0])["valores"].toObject();
    // The first block starts at row 5, so B6 holds its container. It is the second visit's number
    // there, which shows that the first visit's estimate was passed over.
    EXPECT_EQ(v["B6"].toString(), c.left(4) + QLatin1Char(' ') + c.mid(4, 6) + QLatin1Char('-') + c.right(1));
    // Every line of the estimate, the cancelled one too; no second block.
    for (const char* ref : {"A8", "A9", "A10"})
        EXPECT_TRUE(v.contains(QLatin1String(ref))) << ref;
    EXPECT_FALSE(v.contains(QStringLiteral("A29")));

    // A period without estimates: the message, no file.
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(dia.addDays(1));
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(dia.addDays(2));
    // Counted before the run, because the folder already holds the workbook made above; an
    // unchanged count shows that nothing was written and left behind.
    const int antesArquivos = QDir(report::pastaPlanilhas()).entryList(QDir::Files).size();
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Não existem estimativas cadastradas para este Cliente neste período !!")});
    EXPECT_EQ(QDir(report::pastaPlanilhas()).entryList(QDir::Files).size(), antesArquivos);
    EXPECT_EQ(abertos.size(), 1);

}

// One form goes through all the numbers in turn. The failing ones come first and the unit that is
// found comes last, because the checks after the loop read the state that the last look-up left.
TEST_P(PlanilhasEstimativa, ContainerLookupChecksInOrderAndTakesTheOldestVisitWithAGateOutLine)
{
    const QString achado = numero(QStringLiteral("EEEU"), 5);
    // Three visits: the oldest has no gate-out line; of the two with one, the older is used.
    visita({201, achado, ABC, T20DC, CF, XYZ});
    // The visit is closed, and it still has to be the one found: being completed does not take it
    // out of the look-up.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = 201"));
    // Written by hand because visita() would add the container a second time. It has a gate-out
    // line and is open, but its id is higher than 201, so it must not be chosen.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, ARM_ID_OUT, CARG_ID, CRUN_COMPLETED) VALUES (202, ?, 201, 1, ?, ?, ?, 'F')"),
            {achado, ABC, ABC, CF});
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED) VALUES (200, ?, 201, 1, ?, ?, 'T')"),
            {achado, ABC, CF});
    // Unsent, years old and under line XYZ: the container filter must take it all the same, where
    // the period filter asks for a sent estimate within the dates.
    estimativa(1, 201, em(QDate(2020, 1, 1), 9), false, 1, XYZ);
    item(1, 201, 1, MEC, 10, 1);

    // An HLCU number whose ISO digit differs from the table's.
    QString hlcuIso;
    // Tries series numbers until the two ways of working out the digit disagree. The number it
    // keeps carries the ISO digit, which has to be refused for this prefix.
    for (int s = 1; hlcuIso.isEmpty(); ++s) {
        const QString base = QStringLiteral("HLCU%1").arg(s, 6, 10, QLatin1Char('0'));
        const QString iso = QString::number(DigitoCntr(base + QLatin1Char('0')));
        if (iso != DigitoCntrTabela(base + QLatin1Char('0')))
            hlcuIso = base + iso;
    }
    const QString semVisita = numero(QStringLiteral("FFFU"), 6);
    // Takes the right digit one further and wraps 9 to 0, so the number keeps its form and fails
    // on the digit alone.
    const QString errado = semVisita.left(10) + QString::number((semVisita.right(1).toInt() + 1) % 10);
    // The cases follow the checks: a digit among the letters, a letter among the digits, ten
    // characters where eleven are needed, a wrong digit, and last a well-formed number without a
    // visit. The third message lacks the accent of the first two, so the texts tell the checks
    // apart.
    const struct { QString numero; QString mensagem; } casos[] = {
        {QStringLiteral("AB1U1234567"), QStringLiteral("Número errado !")},
        {QStringLiteral("ABCU12A4567"), QStringLiteral("Número errado !")},
        {QStringLiteral("ABCU123456"), QStringLiteral("Numero errado !")},
        {errado, QStringLiteral("Digito errado !")},
        {hlcuIso, QStringLiteral("Digito errado !")},
        {numero(QStringLiteral("HLCU"), 7), QStringLiteral("Container não Localizado !")},
        {semVisita, QStringLiteral("Container não Localizado !")},
        {achado.toLower(), QString()},
    };
    QWidget* f = formulario(QStringLiteral("frmEstimativaExcel"), "mnuEstExcel");
    clica(f, QStringLiteral("optCntr"));
    auto* frm = qobject_cast<frmEstimativaExcel*>(f);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero.toStdString());
        prompts.limpa();
        digita(f, QStringLiteral("txtCntr"), k.numero);
        // The look-up runs when the box loses the focus, so the number takes effect only with this
        // step.
        foca(f, QStringLiteral("txtCodCliente"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagem.isEmpty() ? QStringList{} : QStringList{k.mensagem});
    }
    // Typed in lower case, the number must stand in the box in capitals. The client comes from the
    // gate-out line of the visit, XYZ, and not from ABC, the line it came in with.
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCntr"))->text(), achado);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblTpCntr"))->text(), QStringLiteral("22G1 - DRY 20"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text(), QStringLiteral("XYZ"));
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->visitaLembrada(), 201);

    // The visit's last revision, unsent, of any date; the visit is forgotten after the run.
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    ASSERT_EQ(abertos.size(), 1) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    // Because the visit is forgotten, the second click below has nothing to run on: it must
    // neither show a message nor make another workbook.
    EXPECT_EQ(frm->visitaLembrada(), 0);
    prompts.limpa();
    clica(f, QStringLiteral("cmdGerar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_EQ(abertos.size(), 1);
}

// After a unit was found, a second number that fails a check leaves the remembered visit and the type
// shown (the run is the first unit's); one that is not found forgets the visit but leaves the type, so
// Gerar then does nothing and says nothing.
TEST_P(PlanilhasEstimativa, AFailedSecondLookupKeepsOrForgetsTheVisitAsItFailed)
{
    const QString achado = numero(QStringLiteral("EEEU"), 5);
    visita({201, achado, ABC, T20DC, CF, XYZ});
    // Not sent and from 2020, which does not matter to a run by container; it makes sure that a
    // silent Gerar at the end is due to the forgotten visit and not to a lack of estimates.
    estimativa(1, 201, em(QDate(2020, 1, 1), 9), false, 1, XYZ);
    item(1, 201, 1, MEC, 10, 1);
    const QString semVisita = numero(QStringLiteral("FFFU"), 6);
    const QString errado = semVisita.left(10) + QString::number((semVisita.right(1).toInt() + 1) % 10);
    QWidget* f = formulario(QStringLiteral("frmEstimativaExcel"), "mnuEstExcel");
    auto* frm = qobject_cast<frmEstimativaExcel*>(f);
    ASSERT_NE(frm, nullptr);
    clica(f, QStringLiteral("optCntr"));
    const struct {
        QString numero;
        QString mensagem;
        qint64 visita;
    } casos[] = {
        {achado, QString(), 201},
        {errado, QStringLiteral("Digito errado !"), 201},
        {semVisita, QStringLiteral("Container não Localizado !"), 0},
    };
    // The order matters, since each look-up starts from what the one before left: 201 is found,
    // the bad digit leaves it at 201, and the number without a visit sets it to 0. The type label
    // stays the same all through.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero.toStdString());
        prompts.limpa();
        digita(f, QStringLiteral("txtCntr"), k.numero);
        foca(f, QStringLiteral("txtCodCliente"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagem.isEmpty() ? QStringList{} : QStringList{k.mensagem});
        EXPECT_EQ(frm->visitaLembrada(), k.visita);
        EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblTpCntr"))->text(), QStringLiteral("22G1 - DRY 20"));
    }
    // Gerar pressed without leaving the box (whose leaving would look the number up again).
    prompts.limpa();
    acha<QPushButton>(f, QStringLiteral("cmdGerar"))->click();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(abertos.isEmpty());
}

// --- Repair-confirmation sheet ---

TEST_P(PlanilhasEstimativa, ConfirmationSelectionRunsFromSecond01OfTheFirstDayByKindAndDate)
{
    using P = dados::FiltroConfirmacaoReparos::Periodo;
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    // (visit, type, exit of the workshop, survey date, sound-unit date)
    const struct { int id; int tipo; QDateTime saida, vistoria, ok; } visitas[] = {
        {301, T20DC, em(ini, 0), em(ini.addDays(-5), 9), {}},
        {302, T20DC, em(fim, 23, 59, 59), em(ini, 0), {}},
        {303, T40RF, em(fim.addDays(1), 0), em(fim, 12), {}},
        {304, T20DC, em(ini, 10), em(ini, 10), em(ini, 11)},
        {305, T40RF, em(ini, 10), em(ini.addDays(-1), 23, 59, 59), {}},
    };
    // Calls the query directly, without the form, so each date can sit right on a limit. Every
    // visit gets an estimate, because one without is not selected at all, as 306 shows.
    for (const auto& x : visitas) {
        visita({x.id, numero(QStringLiteral("SELU"), x.id), ABC, x.tipo});
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ?, CRUN_DT_VISTORIA = ?, CRUN_DATAOK = ? WHERE CRUN_ID = ?"),
                {x.saida, x.vistoria, x.ok.isValid() ? QVariant(x.ok) : QVariant(), x.id});
        estimativa(x.id, x.id, em(ini, 9));
    }
    visita({306, numero(QStringLiteral("SELU"), 306)});   // no estimate: never selected

    // By exit, 301 is at the excluded midnight and 303 is past the end, leaving 302 and 305. By
    // survey, 302 is at midnight and 305 a second before it, leaving 303. Visit 304 lies inside
    // both ranges, but its sound-unit date keeps it out of them; without a period it is listed
    // again.
    const struct { const char* nome; QChar kind; P periodo; QString tipoCont; std::optional<int> tam; QList<qint64> esperado; } casos[] = {
        {"repaired, midnight of the first day out, the last second in", QLatin1Char('E'), P::Reparados, {}, {}, {302, 305}},
        {"surveyed, midnight of the first day out", QLatin1Char('A'), P::Vistoriados, {}, {}, {303}},
        {"washing by survey date whatever the choice", QLatin1Char('L'), P::Reparados, {}, {}, {303}},
        {"no period: every visit with an estimate", QLatin1Char('E'), P::Nenhum, {}, {}, {301, 302, 303, 304, 305}},
        {"reefer", QLatin1Char('E'), P::Nenhum, QStringLiteral("REEFER"), {}, {303, 305}},
        {"dry, size 20", QLatin1Char('E'), P::Nenhum, QStringLiteral("DRY"), 20, {301, 302, 304}},
        {"size 40", QLatin1Char('A'), P::Reparados, QStringLiteral("TODOS"), 40, {305}},
    };
    for (const auto& k : casos) {
        // A new filter for each case, so no choice carries over from the case before.
        dados::FiltroConfirmacaoReparos f;
        f.armId = ABC;
        f.tipoReparo = k.kind;
        f.periodo = k.periodo;
        f.inicio = ini;
        f.fim = fim;
        f.tipoCont = k.tipoCont;
        f.tamanho = k.tam;
        QList<qint64> ids;
        for (const auto& v : dados::visitasConfirmacaoReparos(db(), f))
            ids << v.crunId;
        // Compared as lists, so the order counts too: the visits have to come in ascending id.
        EXPECT_EQ(ids, k.esperado) << k.nome;
    }
}

// Adds the template and the steps of the confirmation screen to the fixture above, whose database,
// window and hooks it uses unchanged.
class ConfirmacaoReparosTela : public PlanilhasEstimativa {
protected:
    // The depot's template in "Planilhas", listing two units from row 10.
    void modeloComDuasUnidades(const QString& ac10 = {})
    {
        const QString modelo = QDir(report::pastaPlanilhas()).filePath(QStringLiteral("Confirmacao_de_Reparos.xlsx"));
        planilha::Modelo m = planilha::Modelo::copia(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras/Confirmacao_de_Reparos.xlsx"), modelo);
        // Row and column count from 1: (10, 2) is B10, (10, 29) is AC10 and (12, 9) is I12. Two
        // listed units in rows 10 and 11 make row 12 the first free one.
        m.escreve(10, 2, numero(QStringLiteral("LSTU"), 1));
        m.escreve(11, 2, QStringLiteral(" ") + numero(QStringLiteral("LSTU"), 2) + QStringLiteral(" "));
        if (!ac10.isEmpty())
            m.escreve(10, 29, ac10);
        m.escreve(12, 9, 77.0);   // a cell of the first new row the template already holds
        // The sheet has to be on disk before Gerar is pressed, because the run reads the file and
        // not this object.
        m.salva();
    }

    // Sets up the screen and runs it, leaving messages and files for the caller to check. The form
    // may still be open from an earlier call, so each choice is set again here; the choice between
    // repaired and surveyed is not, and a caller who needs it sets it first.
    QWidget* tela(const QString& kind, bool iso, bool soData = false)
    {
        QWidget* f = formulario(QStringLiteral("frmPlanContReparos"), "mnuPlaContRepar");
        digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("ABC"));
        foca(f, QStringLiteral("txtCodOfic"));
        clica(f, kind);
        clica(f, iso ? QStringLiteral("optISO") : QStringLiteral("optNormal"));
        auto* chk = acha<QCheckBox>(f, QStringLiteral("chkSoOficina"));
        // A click turns the box over, so it is pressed only when its state differs from the one
        // asked for.
        if (chk->isChecked() != soData)
            chk->click();
        acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(QDate(2025, 3, 1));
        acha<QDateEdit>(f, QStringLiteral("dtpDtFinal"))->setDate(QDate(2025, 3, 31));
        // Cleared just before the run, so the messages left afterwards are those of Gerar and not
        // of the steps that filled the screen.
        prompts.limpa();
        clica(f, QStringLiteral("cmdGerar"));
        processa();
        return f;
    }
};

// Runs one pair of visits through structure, washing and both, and then through a broken total and
// an empty selection. Visit 401 has one line for each group of columns, so the cells that are
// filled show which groups the chosen kind writes.
TEST_P(ConfirmacaoReparosTela, SheetModeAppendsRowsWithTheAmountsOfItsKind)
{
    modeloComDuasUnidades();
    const QDate dia(2025, 3, 10);
    executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (3, ?, ?, 'LAVAGEM')"), {ABC, MEC});
    // This row marks repair 3 as washing for the line. Without it the two lines that use the
    // repair would not be told from ordinary ones, and J and Q could not be checked.
    executa(QStringLiteral("INSERT INTO LAVACAO_ARMADOR (ARM_ID, REPARM_ID, LAVAC_TIPO) VALUES (?, 3, 'S')"), {ABC});
    visita({401, numero(QStringLiteral("NEWU"), 1), ABC, T20DC, CG});
    visita({402, numero(QStringLiteral("NEWU"), 2), ABC, T40RF, OU});
    // Entry activity 3 gives SIM in column D, while visit 402 keeps the 1 set by visita() and
    // gives NAO.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ?, ACTVY_ID_IN = 3 WHERE CRUN_ID = 401"), {em(dia, 14, 30)});
    // Leaves the workshop earlier than 401 on the same day but is still expected in row 13, after
    // it: the rows do not follow the hour of exit.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = 402"), {em(dia, 8)});
    // Surveyed in the period too: washing selects by the survey date.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DT_VISTORIA = ? WHERE CRUN_ID IN (401, 402)"), {em(dia.addDays(-2), 9)});
    estimativa(1, 401, em(dia, 9));
    item(1, 401, 1, MEC, 100, 20);                                          // normal: F 1.5, G 20
    item(1, 401, 2, EST, 50, 5, 1, QStringLiteral("O"), QStringLiteral("T"));   // upgrade with hours: H 1.5, I 5
    item(1, 401, 3, MEC, 30, 4, 4, QStringLiteral("T"));                     // third party: O 1.5, P 4
    executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, REPARM_ID, ITES_VLR_TOT_GERAL) VALUES (1, 401, 4, 3, 60)"));   // J 60
    executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, REPARM_ID, ITES_VLR_TOT_GERAL, ITES_RESPONSAVEL) VALUES (1, 401, 5, 3, 25, 'T')"));   // Q 25
    estimativa(2, 402, em(dia, 9));

    // I12 is in neither list for washing, because the template already holds 77 there and that
    // kind leaves the cell alone; its value is checked separately below.
    const struct { const char* kind; QChar letra; QStringList cheias, vazias; } casos[] = {
        {"optEstrutura", QLatin1Char('E'), {"F12", "G12", "H12", "I12", "O12", "P12"}, {"J12", "Q12"}},
        {"optLavacao", QLatin1Char('L'), {"J12", "Q12"}, {"F12", "G12", "H12", "O12", "P12"}},
        {"optAmbos", QLatin1Char('A'), {"F12", "G12", "H12", "I12", "J12", "O12", "P12", "Q12"}, {}},
    };
    // Each run starts again from the template, which is not changed itself. That is why the new
    // units stand in rows 12 and 13 every time and B14 stays empty even in the third run.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.kind);
        abertos.clear();
        tela(QString::fromLatin1(k.kind), false);
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith(QStringLiteral("P-ABC-")));
        const QJsonObject v = le(abertos[0])["valores"].toObject();
        EXPECT_EQ(v["D3"].toString(), QStringLiteral("MARVESSA - SSZ"));
        EXPECT_EQ(v["B11"].toString().trimmed(), numero(QStringLiteral("LSTU"), 2));
        EXPECT_EQ(v["B12"].toString(), numero(QStringLiteral("NEWU"), 1));
        EXPECT_EQ(v["C12"].toString(), QStringLiteral("20DC"));
        EXPECT_EQ(v["D12"].toString(), QStringLiteral("SIM"));
        EXPECT_EQ(v["E12"].toString(), QStringLiteral("CARGA GERAL"));
        EXPECT_EQ(v["D13"].toString(), QStringLiteral("NAO"));
        EXPECT_EQ(v["E13"].toString(), QStringLiteral("OUTROS"));
        // AC carries the exit from the workshop with its time, the 14:30 given to visit 401.
        EXPECT_TRUE(v["AC12"].toString().startsWith(QStringLiteral("@data:2025-03-10T14:30")));
        EXPECT_TRUE(v["V12"].toString().startsWith(QStringLiteral("@data:")));
        for (const QString& c : k.cheias)
            EXPECT_TRUE(v.contains(c)) << c.toStdString();
        for (const QString& c : k.vazias)
            EXPECT_FALSE(v.contains(c)) << c.toStdString();
        if (k.letra != QLatin1Char('L')) {
            EXPECT_DOUBLE_EQ(v["G12"].toDouble(), 20);
            EXPECT_DOUBLE_EQ(v["I12"].toDouble(), 5);
        } else {
            EXPECT_DOUBLE_EQ(v["I12"].toDouble(), 77);   // the template's value stays
        }
        // The second unit has an estimate without lines: no amount at all.
        EXPECT_FALSE(v.contains(QStringLiteral("F13")));
        EXPECT_FALSE(v.contains(QStringLiteral("B14")));
    }

    // An upgrade total that comes back null (I is written whenever the view has a row) stops the run with
    // a message naming the unit and the column; no copy is left.
    db().execRaw(QStringLiteral("DROP VIEW V_Total_Itens_Estimativa_Upg"));
    // Gives one row for each estimate, with hours but no amounts, so the total is found and is
    // null, which differs from having no row. The casts give the null columns a numeric type.
    db().execRaw(QStringLiteral("CREATE VIEW V_Total_Itens_Estimativa_Upg AS SELECT E.ESMT_ID, E.CRUN_ID, CAST(1 AS NUMERIC) AS QTD_HORAS, "
                           "CAST(NULL AS NUMERIC) AS TOT_HORAS, CAST(NULL AS NUMERIC) AS TOT_MATERIAL, CAST(NULL AS NUMERIC) AS DAMAGE FROM ESTIMATIVAS E"));
    abertos.clear();
    const int copias = QDir(report::pastaPlanilhas()).entryList(QDir::Files).size();
    tela(QStringLiteral("optEstrutura"), true);
    EXPECT_TRUE(abertos.isEmpty());
    // The unit named is the first one handled, 401. The run stops there, though the view would
    // give the same nulls for the second.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("A estimativa do container %1 não tem valor para a coluna I da planilha.")
                                                .arg(numero(QStringLiteral("NEWU"), 1))});
    EXPECT_EQ(QDir(report::pastaPlanilhas()).entryList(QDir::Files).size(), copias);

    // An empty selection: no copy, and still the closing message.
    abertos.clear();
    // With no exit dates left, a selection by repair date finds no visit, and so the altered view
    // is not reached either.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = NULL"));
    QWidget* f = formulario(QStringLiteral("frmPlanContReparos"), "mnuPlaContRepar");
    // Chosen before tela(), which leaves this choice as it is: the surveys are still in the
    // period, so the other choice would find both visits.
    clica(f, QStringLiteral("optRep"));
    tela(QStringLiteral("optAmbos"), false);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
    EXPECT_TRUE(abertos.isEmpty());
}

// In this mode the run adds no units: it goes through those the template lists and fills the blank
// dates in AC. The first unit has two visits with different exits, the second has one visit
// without any.
TEST_P(ConfirmacaoReparosTela, RepairDateModeFillsBlankDatesFromTheNewestVisit)
{
    modeloComDuasUnidades();
    const QString u1 = numero(QStringLiteral("LSTU"), 1), u2 = numero(QStringLiteral("LSTU"), 2);
    visita({501, u1});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CRUN_ID = 501"));
    // The newer visit left on 2 April, after the end of the period that tela() sets. Its date must
    // be used all the same, since this mode does not select by period.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED, CRUN_OFIC_EST_OUT) "
                           "VALUES (502, ?, 501, 1, ?, ?, 'F', ?)"),
            {u1, ABC, CF, em(QDate(2025, 4, 2), 10)});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = 501"), {em(QDate(2024, 1, 1), 10)});
    visita({503, u2});   // no workshop exit: passed over

    QWidget* f = tela(QStringLiteral("optLavacao"), false, true);
    EXPECT_FALSE(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
    ASSERT_EQ(abertos.size(), 1);
    QJsonObject v = le(abertos[0])["valores"].toObject();
    EXPECT_TRUE(v["AC10"].toString().startsWith(QStringLiteral("@data:2025-04-02T10:00"))) << v["AC10"].toString().toStdString();
    EXPECT_FALSE(v.contains(QStringLiteral("AC11")));
    // The heading that the other mode writes into D3 is left out when only the dates are filled.
    EXPECT_FALSE(v.contains(QStringLiteral("D3")));

    // A date already on the sheet is never overwritten.
    modeloComDuasUnidades(QStringLiteral("JA TEM"));
    abertos.clear();
    tela(QStringLiteral("optLavacao"), false, true);
    ASSERT_EQ(abertos.size(), 1);
    v = le(abertos[0])["valores"].toObject();
    EXPECT_EQ(v["AC10"].toString(), QStringLiteral("JA TEM"));

    // Limpar keeps the washing choice and clears structure and both.
    clica(f, QStringLiteral("cmdLimpar"));
    // The button is pressed with washing chosen and must leave that choice, while the normal
    // choice and the client are cleared. This is why the next Gerar stops at the missing client.
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("optLavacao"))->isChecked());
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optNormal"))->isChecked());
    prompts.limpa();
    clica(f, QStringLiteral("cmdGerar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o cliente !")});
}

// The three workbook screens open a little above the middle of the main window; the estimate screen
// keeps Esc from closing it and captions the type it shows.
TEST_P(PlanilhasEstimativa, WorkbookScreensOpenAboveTheMiddleAndTheEstimateOneIgnoresEsc)
{
    // Each form with the menu entry that opens it. They stay open, so the estimate screen fetched
    // after the loop is the one opened in it.
    const std::pair<const char*, const char*> telas[] = {
        {"frmEstimativaExcel", "mnuEstExcel"}, {"frmPlaMovDiaria", "mnuPlaMov"}, {"frmPlanContReparos", "mnuPlaContRepar"}};
    for (const auto& [nome, menu] : telas) {
        SCOPED_TRACE(nome);
        QWidget* f = formulario(QString::fromLatin1(nome), menu);
        ASSERT_NE(f, nullptr);
        // The form sits in a subwindow, and that is what the main window places. The height is
        // taken at 85 percent of its half: in an area 800 high a form of 300 starts at 340 - 150 =
        // 190, where the exact middle would be 250. A form too tall for that starts at 0.
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_NE(sub, nullptr);
        // The form's height as it was laid out when it opened may differ from its hint now by a few pixels.
        EXPECT_NEAR(sub->y(), qMax(0, int(areaCliente().height() / 2.0 * 0.85 - f->sizeHint().height() / 2.0)), 3);
    }
    QWidget* f = formulario(QStringLiteral("frmEstimativaExcel"), "mnuEstExcel");
    auto* legenda = acha<QLabel>(f, QStringLiteral("lblTipo"));
    ASSERT_NE(legenda, nullptr);
    EXPECT_EQ(legenda->text(), QStringLiteral("Tipo"));
    EXPECT_EQ(legenda->buddy(), acha<QLabel>(f, QStringLiteral("lblTpCntr")));
    tecla(f, QStringLiteral("txtTpCntr"), Qt::Key_Escape);
    processa();
    // Compared with the same pointer, so a form that closed and was opened anew would not pass.
    EXPECT_EQ(principal()->formularioAberto(QStringLiteral("frmEstimativaExcel")), f);
}

// The depot's template may be the legacy .xls, filled into an .xlsx copy; with no template in Planilhas
// (the program's own copy in Mascaras does not stand in) the run ends in the error box and opens nothing.
TEST_P(ConfirmacaoReparosTela, LegacyTemplateIsFilledAndAMissingOneEndsInTheErrorBox)
{
    namespace mp = qv::teste::planilhas;
    // One unit with one ordinary line is enough here, since what is tested is which template the
    // run takes.
    visita({401, numero(QStringLiteral("NEWU"), 1), ABC, T20DC, CG});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = 401"), {em(QDate(2025, 3, 10), 14, 30)});
    estimativa(1, 401, em(QDate(2025, 3, 10), 9));
    item(1, 401, 1, MEC, 100, 20);

    abertos.clear();
    tela(QStringLiteral("optEstrutura"), false);
    EXPECT_TRUE(abertos.isEmpty());
    ASSERT_EQ(prompts.mensagens().size(), 1);
    // The missing template is reported in the error box and not with the closing message, and the
    // text names the file that was looked for.
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_TRUE(prompts.mensagens().first().texto.contains(QStringLiteral("Confirmacao_de_Reparos.xls")))
        << prompts.mensagens().first().texto.toStdString();

    // The legacy template beside a converted one: the legacy one is used.
    modeloComDuasUnidades();
    QDir().mkpath(report::pastaPlanilhas());
    // A small legacy workbook with a single number. Row and column count from 0 here, unlike in
    // the .xlsx template, so (4, 3) is D5, where 123 is looked for afterwards.
    ASSERT_TRUE(mp::gravaArquivo(QDir(report::pastaPlanilhas()).filePath(QStringLiteral("Confirmacao_de_Reparos.xls")),
                                 mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(4, 3, 123)}))));
    tela(QStringLiteral("optEstrutura"), false);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral(".xlsx")));
    const QJsonObject v = le(abertos[0])["valores"].toObject();
    EXPECT_DOUBLE_EQ(v["D5"].toDouble(), 123);
    // The legacy template lists no units, so the new one goes into row 10. Had the .xlsx been
    // used, B10 would hold its first listed unit and the new one would stand in row 12.
    EXPECT_EQ(v["B10"].toString(), numero(QStringLiteral("NEWU"), 1));
    EXPECT_DOUBLE_EQ(v["G10"].toDouble(), 20);
}

}  // namespace

// A TEST_P body runs only when its fixture is instantiated with parameters; this does it for the
// tests declared on the base fixture.
QV_NOS_DOIS_BANCOS(PlanilhasEstimativa);
// An instantiation does not pass to a derived fixture, so this class needs its own, or its tests
// would not run. The tests of the base class are not repeated by it.
QV_NOS_DOIS_BANCOS(ConfirmacaoReparosTela);
