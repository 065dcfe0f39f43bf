// The container inquiry: the look-up of an open visit (number normalised, refusals that leave the
// screen as it was, the newest revision with its lines and totals), the photo list's sources, the
// photo actions (PDF, mail, copies) and the estimate print.

#include "TelaPortaria.h"

#include "common/PainelArquivos.h"
#include "common/Validadores.h"
#include "gate/FormulariosPortaria.h"
#include "gate/consulta/frmConsCntr.h"
#include "gate/consulta/frmSolicEnvioFotos.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/mail/Email.h"
#include "platform/pdf/GeradorPdfImagens.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/frmPrincipal.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"
#include "support/LocalDaEstacao.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace qv::test {
namespace {

QString numeroValido(const QString& dez)
{
    return dez + QString::number(DigitoCntr(dez));
}

// Keeps each draft handed to the mail layer instead of delivering it, so a test can read its
// attachments and body afterwards. Nothing here empties the list, but GoogleTest builds a new
// fixture object for each test, so the count starts at zero.
class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        return {};
    }
    QList<mail::Rascunho> rascunhos;
};

// Counts pages with the external pdfinfo program, which must be on the path. Gives -1 when the
// program does not start, runs past 30 seconds, exits with an error or prints no "Pages:" line, so
// a failure cannot be taken for a page count.
int paginasDoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

// The photo drive map, the mail delivery and the PDF folder are settings that live outside the
// fixture. SetUp replaces them and TearDown puts them back, so one test's folders do not reach the
// next.
class ConsultaCntr : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for
        // again here. TearDown asks the same question: after a skip the previous values were never
        // read, and restoring them would install an empty map and a null delivery.
        if (IsSkipped())
            return;
        // The old map has to be read before the next line replaces it. From then on a stored path
        // such as F:\a.jpg leads to a.jpg in the temporary folder.
        anteriorMapa = arquivos::mapaPastas();
        arquivos::defineMapaPastas({{QStringLiteral("F:"), pastaFotos.path()}});
        anteriorEntrega = mail::defineEntregaEmail(&entrega);
        pdf::definePastaPdf(pastaPdf.filePath(QStringLiteral("PDF")));
        // Real images, because the PDF test loads them and counts pages. No test creates
        // sumiu.jpg, which is how a photo row with no file behind it is made.
        for (const char* nome : {"a.jpg", "b.jpg"}) {
            QImage img(QSize(300, 200), QImage::Format_RGB32);
            img.fill(Qt::darkBlue);
            ASSERT_TRUE(img.save(pastaFotos.filePath(QString::fromLatin1(nome))));
        }
        // Service 70 and repair 80 are the ids that linha() writes into every estimate line, so
        // they must exist before any line is inserted.
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES (70, 'SOLD', 'SOLDA', 'E', 1)"));
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_PAR_CALC, SERV_ATIVO) "
                               "VALUES (80, ?, 70, 'IT', 'SOLDA PAINEL', 'MED', 'S')"),
                {kLinha});
        // The check digit worked out for MSCU123456 is 6, which gives MSCU1234566.
        numero = numeroValido(QStringLiteral("MSCU123456"));
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            arquivos::defineMapaPastas(anteriorMapa);
            // The delivery in use points at a member of this fixture, so it must be replaced
            // before the object is destroyed.
            mail::defineEntregaEmail(anteriorEntrega);
            pdf::definePastaPdf(QString());
        }
        TestePortaria::TearDown();
    }

    // An open discharge visit of the number (cargo 1, status "WE"), with its register row.
    qint64 visitaAberta(const QString& n, const QVariant& precad = {}, int atividade = 1)
    {
        const qint64 cntr = unidade(n);
        // Date, time, ship and activity are fixed here and read back by the tests as 10/12/2026,
        // 09:30 and MSC ANNA. Without a pre-registration the last value is a null that still
        // carries an integer type.
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                     "CRUN_STATUS, CARG_ID, NAV_ID_IN, PRECAD_ID_IN) VALUES (?, 'F', ?, ?, ?, ?, ?, 'WE', 1, ?, ?) RETURNING CRUN_ID"),
                      {n, cntr, kLinha, kDeposito, atividade, QDateTime(QDate(2026, 12, 10), QTime(9, 30)), kNavio,
                       precad.isValid() ? precad : QVariant(QMetaType::fromType<qint64>())});
    }
    // Adds one revision to a visit. Every revision gets the same date, so the revision number, not
    // the date, is what marks one as newer.
    qint64 revisao(qint64 crun, int rev, const QString& codigo)
    {
        return insere(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_DT_REVISAO) "
                                     "VALUES (?, ?, ?, ?, 'D', ?) RETURNING ESMT_ID"),
                      {crun, kLinha, rev, codigo, QDateTime(QDate(2026, 12, 11), QTime(8, 0))});
    }
    // One estimate line, filled by position in braces, so the order of the fields matters. In the
    // example visit the "S" line goes to totals column (0), the plain "U" line to column (1), the
    // line with "T" in adicional to the upgrade row, and status "X" marks a cancelled line.
    struct Linha {
        int item;
        QString responsavel;
        QVariant adicional;
        QString status;
        double horas, hh, material;
    };
    // Inserts a line with a fixed quantity of 2 and a grand total of labour plus material, for
    // example 100 + 50.5 = 150.5. The measures and ITES_VLR_TOT_HORAS are left out and stay null,
    // which the empty-cell checks depend on.
    void linha(qint64 esmt, qint64 crun, const Linha& l)
    {
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, LOCAL_ID, DAMAG_ID, ITES_STATUS, "
                               "ITES_RESPONSAVEL, ITES_ADICIONAL, ITES_QUANT, ITES_QTD_HORAS, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, "
                               "ITES_VLR_TOT_GERAL) VALUES (?, ?, ?, 70, 80, 2, 2, ?, ?, ?, 2, ?, ?, ?, ?)"),
                {esmt, crun, l.item, l.status, l.responsavel, l.adicional.isValid() ? l.adicional : QVariant(QMetaType::fromType<QString>()),
                 l.horas, l.hh, l.material, l.hh + l.material});
    }
    // The example revision: an owner line and a lessee line, a cancelled one and an upgrade line.
    qint64 visitaComEstimativa()
    {
        const qint64 crun = visitaAberta(numero);
        const qint64 velha = revisao(crun, 0, QStringLiteral("EST-0"));
        // The 900 amounts occur only in revision 0, so finding one on the screen or in the print
        // means the wrong revision was read.
        linha(velha, crun, {1, QStringLiteral("O"), {}, QStringLiteral("C"), 9, 900, 900});
        const qint64 nova = revisao(crun, 1, QStringLiteral("EST-1"));
        // The items go in as 3, 2, 1, 4, so a grid that lists them as 1 to 4 must have sorted
        // them.
        linha(nova, crun, {3, QStringLiteral("O"), {}, QStringLiteral("X"), 7, 700, 70});
        linha(nova, crun, {2, QStringLiteral("U"), {}, QStringLiteral("C"), 1, 40, 0});
        linha(nova, crun, {1, QStringLiteral("S"), {}, QStringLiteral("C"), 2.5, 100, 50.5});
        linha(nova, crun, {4, QStringLiteral("U"), QStringLiteral("T"), QStringLiteral("C"), 0.5, 10, 5});
        return crun;
    }

    // Opens the form on first use and returns the same one afterwards. The cast holds only while
    // tela is this form, so a test here must not open another screen through tela.
    frmConsCntr* consulta()
    {
        if (!tela)
            abre<frmConsCntr>();
        return static_cast<frmConsCntr*>(tela);
    }
    // The look-up starts when the number box loses the focus. Focusing cmdLimpar only takes the
    // focus away; it does not press the button, so nothing is cleared.
    void procura(const QString& texto)
    {
        digita(consulta(), QStringLiteral("txtCntr"), texto);
        foca(consulta(), QStringLiteral("cmdLimpar"));
        processa();
    }
    QString r(const QString& nome) { return consulta()->rotulo(nome)->text(); }
    // Reads one set of totals in the order hours, labour, material, grand total. The suffix
    // completes the label names: "(2)" reads lblQtdHoras(2) and "Upg(3)" reads lblQtdHorasUpg(3).
    QStringList totais(const QString& sufixo)
    {
        QStringList out;
        for (const char* n : {"lblQtdHoras", "lblTotalHH", "lblTotMaterial", "lblTotGeral"})
            out << r(QString::fromLatin1(n) + sufixo);
        return out;
    }
    QTreeWidget* lista() { return acha<QTreeWidget>(consulta(), QStringLiteral("LvwImg")); }
    // The tests go to index 1 before printing the estimate and to index 3 before working with the
    // photos.
    void aba(int i)
    {
        acha<QTabWidget>(consulta(), QStringLiteral("SSTab1"))->setCurrentIndex(i);
        processa();
    }
    // Ticks the rows themselves and leaves the ChkAll box alone.
    void marcaTodas()
    {
        for (int i = 0; i < lista()->topLevelItemCount(); ++i)
            lista()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    // Inserts only the row, never the file. A crun of 0 or an invalid precad is stored as null, so
    // a photo can belong to the visit, to the pre-registration or to both.
    void foto(qint64 crun, const QVariant& precad, const QString& nome)
    {
        executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, PRECAD_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, ?, ?, ?)"),
                {crun ? QVariant(crun) : QVariant(QMetaType::fromType<qint64>()), precad.isValid() ? precad : QVariant(QMetaType::fromType<qint64>()),
                 nome, QStringLiteral("F:\\") + nome});
    }

    // The example visit with the photos a.jpg, sumiu.jpg (its file gone) and b.jpg, looked up.
    void mostraTresFotos()
    {
        const qint64 crun = visitaComEstimativa();
        for (const char* n : {"a.jpg", "sumiu.jpg", "b.jpg"})
            foto(crun, {}, QString::fromLatin1(n));
        procura(numero);
        // A fatal assertion in a helper ends only the helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too.
        ASSERT_EQ(lista()->topLevelItemCount(), 3);
    }

    QString numero;
    QTemporaryDir pastaFotos, pastaPdf;
    EntregaFalsa entrega;
    // Null until SetUp stores the delivery it replaced, for TearDown to put back.
    mail::EntregaRascunho* anteriorEntrega = nullptr;
    QList<arquivos::MapeamentoPasta> anteriorMapa;
};

TEST_P(ConsultaCntr, ShowsTheNewestRevisionItsLinesInItemOrderAndTheTotals)
{
    // The expected texts below have a decimal comma, so this locale must be in force before the
    // form writes any number.
    const LocalDaEstacao brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    visitaComEstimativa();
    // Only item 2 has a labour cost; the others' is null.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_HORAS = 12.5 WHERE ITES_ITEM = 2"));
    // Types "mscu1234'566 ": lower case, a stray apostrophe and a trailing blank. The box must end
    // up holding MSCU1234566.
    procura(QStringLiteral("mscu1234'") + numero.mid(8) + QStringLiteral(" "));

    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QLineEdit>(consulta(), QStringLiteral("txtCntr"))->text(), numero);
    EXPECT_EQ(consulta()->windowTitle(), QStringLiteral("Consulta de Containers - Descarga de Vazios"));
    EXPECT_EQ(r(QStringLiteral("lblTpCntr")), QStringLiteral("22G1 DRY 20"));
    EXPECT_EQ(r(QStringLiteral("lblNavio")), QStringLiteral("MSC ANNA"));
    EXPECT_EQ(r(QStringLiteral("lblData")), QStringLiteral("10/12/2026"));
    EXPECT_EQ(r(QStringLiteral("lblHora")), QStringLiteral("09:30"));
    EXPECT_EQ(r(QStringLiteral("lblStatMaq")), QStringLiteral("-"));
    EXPECT_EQ(r(QStringLiteral("lblRevisao")), QStringLiteral("EST-1"));

    auto* grade = acha<QTableWidget>(consulta(), QStringLiteral("grdAvarias"));
    ASSERT_EQ(grade->rowCount(), 4);
    QStringList itens;
    for (int i = 0; i < grade->rowCount(); ++i)
        itens << grade->item(i, 0)->text() + QLatin1Char('/') + grade->item(i, 1)->text();
    // The item number is padded to five digits, and the cancelled item 3 is still listed although
    // the totals skip it.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("00001/C"), QStringLiteral("00002/C"), QStringLiteral("00003/X"), QStringLiteral("00004/C")}));
    EXPECT_EQ(grade->item(0, 7)->text(), QStringLiteral("2,50"));
    // The lines have a quantity and no measures: a null measure shows an empty cell.
    EXPECT_EQ(grade->item(0, 6)->text() + QLatin1Char('|') + grade->item(0, 8)->text() + QLatin1Char('|') + grade->item(0, 9)->text(),
              QStringLiteral("2,00||"));
    // "Lab.Cost.$": a null labour cost shows an empty cell too.
    EXPECT_EQ(grade->item(0, 10)->text() + QLatin1Char('|') + grade->item(1, 10)->text(), QStringLiteral("|12,50"));

    // The cancelled line counts nowhere; the upgrade line only in its own row.
    EXPECT_EQ(totais(QStringLiteral("(0)")), (QStringList{QStringLiteral("2,50"), QStringLiteral("100,00"), QStringLiteral("50,50"), QStringLiteral("150,50")}));
    EXPECT_EQ(totais(QStringLiteral("(1)")), (QStringList{QStringLiteral("1,00"), QStringLiteral("40,00"), QStringLiteral("0,00"), QStringLiteral("40,00")}));
    // Column (2) is the sum of the two before it: hours 2.5 + 1 = 3.5, labour 100 + 40 = 140,
    // material 50.5 + 0 = 50.5, in all 190.5. Item 4 is a "U" line too, yet its 15 appears in
    // neither column (1) nor here.
    EXPECT_EQ(totais(QStringLiteral("(2)")), (QStringList{QStringLiteral("3,50"), QStringLiteral("140,00"), QStringLiteral("50,50"), QStringLiteral("190,50")}));
    EXPECT_EQ(totais(QStringLiteral("Upg(3)")), (QStringList{QStringLiteral("0,50"), QStringLiteral("10,00"), QStringLiteral("5,00"), QStringLiteral("15,00")}));
    EXPECT_TRUE(acha<QPushButton>(consulta(), QStringLiteral("cmdPrint"))->isEnabled());
}

// The inquiry's amounts follow the workstation's own separators.
TEST_P(ConsultaCntr, TheTotalsAndLinesUseTheWorkstationsSeparators)
{
    // The rows are the same as in the Brazilian test, so only the separators may differ.
    const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    visitaComEstimativa();
    procura(numero);
    auto* grade = acha<QTableWidget>(consulta(), QStringLiteral("grdAvarias"));
    ASSERT_EQ(grade->rowCount(), 4);
    EXPECT_EQ(grade->item(0, 7)->text(), QStringLiteral("2.50"));
    EXPECT_EQ(totais(QStringLiteral("(2)")), (QStringList{QStringLiteral("3.50"), QStringLiteral("140.00"), QStringLiteral("50.50"), QStringLiteral("190.50")}));
}

// A second look-up shows its own visit alone: an off-hire return's captions and criterion go, and the
// shared gate-in activity follows the visit shown.
TEST_P(ConsultaCntr, ASecondLookUpShowsItsOwnVisitAndActivity)
{
    const LocalDaEstacao brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The selected activity is shared between screens and outlives this form, so it is kept here
    // and put back at the end. The test uses only non-fatal checks, so a failed one does not skip
    // that last line.
    const int antes = repasse().AtividadeSelecionada;
    const QString offhire = numeroValido(QStringLiteral("TGHU765432"));
    const qint64 crun = visitaAberta(offhire, {}, 6);
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2200.5 WHERE CNTR_NUMERO = ?"), {offhire});
    const qint64 off = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, OFFHIRE_DPP) VALUES ('OFF-77', 'F') RETURNING OFFHIRE_ID"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET OFFHIRE_ID = ? WHERE CRUN_ID = ?"), {off, crun});
    // Unit and visit ids are copied from the visit row so that the three tables agree. The blanks
    // around IICL would be lost if the form trimmed the text.
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, CRUN_ID, OFFCNTR_CRITERIO) "
                           "SELECT ?, CNTR_ID, CRUN_ID, ' IICL ' FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {off, crun});
    visitaComEstimativa();

    procura(offhire);
    EXPECT_EQ(repasse().AtividadeSelecionada, 6);
    EXPECT_EQ(consulta()->windowTitle(), QStringLiteral("Consulta de Containers - Recebimento de OFF-HIRE"));
    EXPECT_EQ(acha<QLabel>(consulta(), QStringLiteral("Label10"))->text(), QStringLiteral("Leasing"));
    EXPECT_EQ(r(QStringLiteral("lblContrato")), QStringLiteral("OFF-77"));
    EXPECT_EQ(r(QStringLiteral("lblCriterio")), QStringLiteral(" IICL "));   // the inquiry shows it as stored
    EXPECT_EQ(r(QStringLiteral("lblTara")), QStringLiteral("2200,5"));         // as the workstation writes numbers

    procura(numero);
    EXPECT_EQ(repasse().AtividadeSelecionada, 1);
    EXPECT_EQ(consulta()->windowTitle(), QStringLiteral("Consulta de Containers - Descarga de Vazios"));
    EXPECT_EQ(acha<QLabel>(consulta(), QStringLiteral("Label10"))->text(), QStringLiteral("Cliente"));
    EXPECT_EQ(acha<QLabel>(consulta(), QStringLiteral("Label32"))->text(), QStringLiteral("Leasing"));
    // Joining the two texts checks both at once: a leftover OFF-77 or IICL from the first visit
    // would make the result non-empty.
    EXPECT_EQ(r(QStringLiteral("lblContrato")) + r(QStringLiteral("lblCriterio")), QString());
    repasse().AtividadeSelecionada = antes;
}

TEST_P(ConsultaCntr, RefusedOrMissingNumbersLeaveTheScreenAsItWas)
{
    const qint64 crun = visitaComEstimativa();
    // A visit whose cargo row is gone cannot be shown whole.
    const QString semCarga = numeroValido(QStringLiteral("TGHU765432"));
    const qint64 outra = visitaAberta(semCarga);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 999 WHERE CRUN_ID = ?"), {outra});
    procura(numero);
    // The starting point for the loop below: every refused number must leave this visit, its
    // revision and its four lines on display.
    ASSERT_EQ(consulta()->visitaMostrada(), crun);

    QString digitoErrado = numero;
    // Raises the check digit by one, here 6 to 7; the modulo turns a 9 into 0, so the result stays
    // a single digit and is always wrong.
    digitoErrado[10] = QChar(u'0' + (numero.at(10).digitValue() + 1) % 10);
    const struct {
        QString digitado, mensagem;
    } casos[] = {
        {digitoErrado, QStringLiteral("Digito errado !")},
        {QStringLiteral("MS1U1234567"), QStringLiteral("Número errado !")},
        {numeroValido(QStringLiteral("ABCU999999")), QStringLiteral("Container não Localizado !")},
        {semCarga, QStringLiteral("Container não Localizado !")},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        procura(c.digitado);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem}) << c.digitado.toStdString();
        EXPECT_EQ(consulta()->visitaMostrada(), crun);
        EXPECT_EQ(r(QStringLiteral("lblRevisao")), QStringLiteral("EST-1"));
        EXPECT_EQ(acha<QTableWidget>(consulta(), QStringLiteral("grdAvarias"))->rowCount(), 4);
        // procura had moved the focus to cmdLimpar, so finding it in the number box shows that the
        // form took it back after the message.
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    }
}

TEST_P(ConsultaCntr, PhotoListJoinsPreRegistrationVisitAndChecklistPhotos)
{
    const struct {
        QString pastaDepot;
        QStringList esperado;
    } casos[] = {
        {QString(), {QStringLiteral("a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}},
        {QStringLiteral("F:\\_FOTOS"), {QStringLiteral("a.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}},
    };
    const qint64 precad = preCadastro(numero);
    const qint64 crun = visitaAberta(numero, precad);
    // The same name is stored once for the pre-registration and once for the visit, and both are
    // listed. The two identical b.jpg rows of the visit are listed once.
    foto(0, precad, QStringLiteral("a.jpg"));
    foto(crun, {}, QStringLiteral("a.jpg"));
    foto(crun, {}, QStringLiteral("b.jpg"));
    foto(crun, {}, QStringLiteral("b.jpg"));
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_FOTO (CRUN_ID, ARQUIVO, CAMINHO) VALUES (?, 'c.jpg', '/chk/7')"), {crun});
    for (const auto& c : casos) {
        // The checklist photo c.jpg is listed only when the depot has a photo folder. The number
        // is looked up again in each round because the list is built by the look-up.
        executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_FOTOS_PATH = ? WHERE DEPOT_ID = ?"), {c.pastaDepot, kDeposito});
        procura(numero);
        QStringList nomes;
        for (const auto& a : consulta()->fotos()->arquivos())
            nomes << a.nome;
        // Sorted because the check is about which photos are listed, not their order.
        nomes.sort();
        EXPECT_EQ(nomes, c.esperado) << c.pastaDepot.toStdString();
    }
    // The checklist photo's path is the depot's root without "\_FOTOS" and the row's folder.
    EXPECT_EQ(consulta()->fotos()->arquivos().last().caminho, QStringLiteral("F:\\chk\\7\\c.jpg"));
}

TEST_P(ConsultaCntr, PhotoActionsUseTheVisitOnDisplay)
{
    ASSERT_NO_FATAL_FAILURE(mostraTresFotos());
    // A number not found leaves this visit on display: its photos keep its name.
    procura(numeroValido(QStringLiteral("ABCU999999")));
    aba(3);
    foca(consulta(), QStringLiteral("LvwImg"));
    processa();
    prompts.limpa();
    marcaTodas();

    clica(consulta(), QStringLiteral("cmdCria_Foto_PDF"));
    const QString pasta = QDir::toNativeSeparators(pdf::pastaPdf());
    // The file takes the number of the visit on display, not the ABCU number still typed in the
    // box. Three photos are ticked but sumiu.jpg has no file, which leaves two pages.
    EXPECT_EQ(paginasDoPdf(QDir(pdf::pastaPdf()).filePath(numero + QStringLiteral(".pdf"))), 2);
    // Leaving the number box looks the number up again ("Container não Localizado !"); the PDF's own
    // messages follow.
    QStringList textos = prompts.textos();
    textos.removeAll(QStringLiteral("Container não Localizado !"));
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Foto(s) Gerada(s) em PDF salva em %1 !").arg(pasta),
                                             QStringLiteral("Foto(s) não encontrada(s) ou ilegível(is), fora do PDF:\nsumiu.jpg")}));

    prompts.limpa();
    {
        // The body's numbers in the workstation's separators.
        const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        clica(consulta(), QStringLiteral("CmdEmail"));
    }
    // Fatal, because the checks below index the first draft.
    ASSERT_EQ(entrega.rascunhos.size(), 1);
    EXPECT_EQ(entrega.rascunhos[0].anexos.size(), 2);
    // One body line a line of the newest revision, cancelled ones included.
    EXPECT_EQ(entrega.rascunhos[0].corpo.count(QStringLiteral("\r\n")), 4) << entrega.rascunhos[0].corpo.toStdString();
    // The first body line is item 1: quantity 2 and its grand total, 100 + 50.5.
    EXPECT_TRUE(entrega.rascunhos[0].corpo.startsWith(QStringLiteral("EXXX - SOLDA PAINEL - 2x - 150.50\r\n")));

    // Salvar onto a folder that already has both photos: the first clash asks, and No stops the copies
    // without the closing message.
    QTemporaryDir destino;
    for (const char* n : {"a.jpg", "b.jpg"})
        QFile::copy(pastaFotos.filePath(QString::fromLatin1(n)), destino.filePath(QString::fromLatin1(n)));
    acha<QLineEdit>(consulta(), QStringLiteral("txtPath"))->setText(destino.path());
    prompts.limpa();
    prompts.responde({false});
    clica(consulta(), QStringLiteral("cmdSalvar"));
    const QStringList perguntas = prompts.textos().filter(QStringLiteral(" Arquivo já existente, substituir "));
    // Both files clash, so a second question would mean that the copying went on after the No.
    EXPECT_EQ(perguntas.size(), 1) << prompts.textos().join(u'|').toStdString();
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Arquivo(s) Salvo(s) !")));
}

// Limpar empties the list and the destination but leaves "Todos", the photo buttons and the folder lists
// as they are; the destination is typed by the user.
TEST_P(ConsultaCntr, LimparLeavesTodosTheButtonsAndTheFolderLists)
{
    const qint64 crun = visitaComEstimativa();
    foto(crun, {}, QStringLiteral("sumiu.jpg"));
    procura(numero);
    aba(3);
    ASSERT_EQ(lista()->topLevelItemCount(), 1);
    auto* caminho = acha<QLineEdit>(consulta(), QStringLiteral("txtPath"));
    EXPECT_TRUE(caminho->isEnabled());
    acha<QCheckBox>(consulta(), QStringLiteral("ChkAll"))->click();
    clica(consulta(), QStringLiteral("CmdDiretorio"));
    // Only text for Limpar to erase; nothing is saved there.
    caminho->setText(QStringLiteral("/tmp"));
    clica(consulta(), QStringLiteral("cmdLimpar"));
    processa();
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(caminho->text().isEmpty());
    EXPECT_TRUE(acha<QCheckBox>(consulta(), QStringLiteral("ChkAll"))->isChecked());
    // isHidden tells whether the widget itself was hidden, so the answer does not depend on which
    // tab is in front.
    EXPECT_FALSE(acha<QWidget>(consulta(), QStringLiteral("Dir1"))->isHidden());

    // The gone photo's preview switches its buttons off; Limpar leaves them so.
    procura(numero);
    aba(3);
    ASSERT_EQ(lista()->topLevelItemCount(), 1);
    lista()->setCurrentItem(lista()->topLevelItem(0));
    // Selecting a row from code does not emit itemClicked, so the click is signalled by hand to
    // start the preview.
    emit lista()->itemClicked(lista()->topLevelItem(0), 0);
    processa();
    // Without this the last check would prove nothing, since the button has to be off before
    // Limpar is pressed.
    ASSERT_FALSE(acha<QPushButton>(consulta(), QStringLiteral("cmdSalvar"))->isEnabled());
    clica(consulta(), QStringLiteral("cmdLimpar"));
    processa();
    EXPECT_FALSE(acha<QPushButton>(consulta(), QStringLiteral("cmdSalvar"))->isEnabled());
}

TEST_P(ConsultaCntr, EstimatePrintReadsTheRevisionsLines)
{
    auto pasta = pastaDeRelatorios();
    QList<QWidget*> janelas;
    QStringList abertos;
    // The hooks collect the report windows and the opened files in the two lists, so the test can
    // inspect the preview itself.
    const report::GanchosRelatorio antes = ganchosDeTeste(janelas, abertos);
    visitaComEstimativa();
    procura(numero);
    aba(1);
    clica(consulta(), QStringLiteral("cmdPrint"));
    // Put back before the first fatal check, so a failure below cannot leave the test hooks in
    // place for later tests.
    report::ganchos() = antes;
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    auto* janela = qobject_cast<report::JanelaRelatorio*>(janelas[0]);
    ASSERT_TRUE(janela);
    const QString texto = textoDaPrevia(*janela);
    EXPECT_TRUE(texto.contains(QStringLiteral("SOLDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("700,00"))) << texto.toStdString();    // revision 1's cancelled line
    EXPECT_FALSE(texto.contains(QStringLiteral("900,00"))) << texto.toStdString();   // revision 0's line
    // The collected windows are the test's to delete, after their text has been read.
    qDeleteAll(janelas);
}

TEST_P(ConsultaCntr, BothFormsOpenFromTheMainMenuForAMasterUser)
{
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    // The forms are opened by name, so they must be registered before abreFormulario is called.
    registraFormulariosPortaria();
    auto principal = std::make_unique<frmPrincipal>();
    mostra(principal.get());
    for (const char* nome : {"frmConsCntr", "frmSolicEnvioFotos"}) {
        abreFormulario(QString::fromLatin1(nome));
        processa();
        EXPECT_TRUE(principal->formularioAberto(QString::fromLatin1(nome))) << nome;
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    // Destroys the main window inside the test, then lets the events this leaves behind run.
    principal.reset();
    processa();
}

}  // namespace

// Salvar on a visit without photos: the folder message alone first, then, with a folder, the line one.
TEST_P(ConsultaCntr, SalvarOnAnEmptyPhotoListTellsTheFolderThenTheLine)
{
    visitaAberta(numero);
    procura(numero);
    aba(3);
    // The second message depends on the list being empty, so the test stops here if a photo is
    // listed.
    ASSERT_EQ(lista()->topLevelItemCount(), 0);
    prompts.limpa();
    clica(consulta(), QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o local de destino da gravacao !")});
    QTemporaryDir destino;
    acha<QLineEdit>(consulta(), QStringLiteral("txtPath"))->setText(destino.path());
    prompts.limpa();
    clica(consulta(), QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor, selecione ao menos uma linha !")});
}

// A ticked photo that is gone ends the save: the photos before it stay copied, the later ones are not,
// no closing message. Every key pressed or released in the list previews the selected photo.
TEST_P(ConsultaCntr, SalvarStopsAtAGonePhotoAndEveryKeyPreviews)
{
    ASSERT_NO_FATAL_FAILURE(mostraTresFotos());
    aba(3);
    QTemporaryDir destino;
    acha<QLineEdit>(consulta(), QStringLiteral("txtPath"))->setText(destino.path());
    marcaTodas();
    // The rows come in the order the database gives them: the ones before the gone photo are copied.
    QStringList antes;
    int sumiu = 0;
    // Has no end check because mostraTresFotos put the sumiu.jpg row there. With the order a,
    // sumiu, b it stops at 1 and antes holds only a.jpg.
    for (; lista()->topLevelItem(sumiu)->text(0) != QLatin1String("sumiu.jpg"); ++sumiu)
        antes << lista()->topLevelItem(sumiu)->text(0);
    // The folder is read back in name order, so the expected names must be in that order too.
    antes.sort();
    prompts.limpa();
    clica(consulta(), QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos().size(), 1) << prompts.textos().join(u'|').toStdString();
    EXPECT_FALSE(prompts.textos().contains(QStringLiteral("Arquivo(s) Salvo(s) !")));
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files, QDir::Name), antes);

    lista()->setCurrentItem(lista()->topLevelItem(sumiu));
    lista()->setFocus();
    // Cleared after the selection, so that only messages caused by the key are counted.
    prompts.limpa();
    QTest::keyClick(lista(), Qt::Key_Space);
    // One key click is a press and a release. Each previews the selected photo, and each preview
    // of the gone file gives a message with its name, hence two.
    EXPECT_EQ(prompts.textos().filter(QStringLiteral("sumiu.jpg")).size(), 2) << prompts.textos().join(u'|').toStdString();
}

// TEST_P only defines the cases; this line supplies the engines they run on, so a new TEST_P on
// this fixture needs no further registration.
QV_NOS_DOIS_BANCOS(ConsultaCntr);

}  // namespace qv::test
