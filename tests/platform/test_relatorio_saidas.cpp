// Outputs of the report engine: the walk with groups and totals, the PDF pages, the preview window, the
// printer, cancellation, the report folder and the runner's settings.

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Desenho.h"
#include "platform/report/JanelaRelatorio.h"
#include "support/BancoDeTeste.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

using namespace qv;
using namespace qv::test;
using report::ControleRelatorio;
using report::Definicao;
using report::ErroRelatorio;
using report::Execucao;
using report::Pedido;

namespace {

// LINHA is the alias of TA, joined on the left so that a TR row without a carrier still gives a
// line. Rows are grouped by ARM_ID and then ordered by CNTR inside each group. Dias counts back
// from the fixed date 1 April 2024, so expected values do not move with the clock. Changing a
// column, total or title here changes the event strings the tests below compare.
const char* kDefinicao = R"j({
  "titulo": "Movimento de Teste",
  "orientacao": "paisagem",
  "fonte": {"tabela": "TR", "juncoes": [{"tabela": "TA", "alias": "LINHA", "tipo": "esquerda", "em": "{LINHA.ARM_ID} = {TR.ARM_ID}"}]},
  "campos": {"TR": "*", "LINHA": {"ARM_ID": "numero", "ARM_NOME": "texto"}},
  "formulas": {"Empresa": "texto", "DtInicial": "texto", "DtFinal": "texto", "Deposito": "texto", "MostraValor": "texto"},
  "calculados": {"Dias": "Date(2024,4,1) - Date({TR.DATA_IN})"},
  "colunas": [
    {"titulo": "Container", "valor": "{TR.CNTR}", "largura": 30},
    {"titulo": "Entrada", "valor": "{TR.DATA_IN}", "largura": 25},
    {"titulo": "Dias", "valor": "{@Dias}", "largura": 10},
    {"titulo": "Valor", "valor": "{TR.VALOR}", "formato": "#,##0.00", "largura": 15, "visivelSe": "{@MostraValor} = 'S'"}
  ],
  "grupos": [{"valor": "{TR.ARM_ID}", "titulo": "'Armador: ' + {LINHA.ARM_NOME}"}],
  "totais": [{"coluna": "Container", "funcao": "contagem"}, {"coluna": "Valor", "funcao": "soma"}, {"coluna": "Dias", "funcao": "maximo"}],
  "ordem": ["{TR.CNTR}"]
})j";

// The small tables are built so that results can be worked out by hand: carrier 1 owns rows 1 to
// 150 and carrier 2 owns rows 151 to 230. Several tests depend on that split and on the total of
// 230.
class SaidasRelatorio : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip raised inside the base SetUp only returns from that function, so this one must
        // check for it and stop before it touches the database.
        if (IsSkipped())
            return;
        db().execRaw(QStringLiteral("CREATE TABLE TA (ARM_ID INTEGER, ARM_NOME VARCHAR(30))"));
        db().execRaw(QStringLiteral("CREATE TABLE TR (ID INTEGER, ARM_ID INTEGER, CNTR VARCHAR(11), VALOR NUMERIC(12,2), DATA_IN TIMESTAMP)"));
        executa(QStringLiteral("INSERT INTO TA VALUES (1, 'LINHA UM')"));
        executa(QStringLiteral("INSERT INTO TA VALUES (2, 'LINHA DOIS')"));
        db().transaction([&] {
            // The day is 1 + i % 28, which stays between 1 and 28 and so is valid in March: row
            // 151 gives 151 % 28 = 11, that is 12 March. The code is TEST plus seven zero-padded
            // digits, exactly the eleven characters CNTR holds, and the padding makes text order
            // equal number order.
            for (int i = 1; i <= 230; ++i)
                executa(QStringLiteral("INSERT INTO TR VALUES (?, ?, ?, ?, ?)"),
                        {i, i <= 150 ? 1 : 2, QStringLiteral("TEST%1").arg(i, 7, 10, QLatin1Char('0')), 10.5,
                         QDateTime(QDate(2024, 3, 1 + i % 28), QTime(10, 0))});
        });
        def = report::leDefinicao(kDefinicao, QStringLiteral("Movimento"));
        pasta = std::make_unique<QTemporaryDir>();
    }

    // Formulas are given by position, each as a "name = 'value'" text, and an empty string leaves
    // its position unused. Without a selection the run covers all rows of the source.
    std::shared_ptr<Execucao> prepara(const QStringList& formulas, const QString& selecao = {})
    {
        Pedido p;
        p.formulas = formulas;
        p.selecao = selecao;
        return Execucao::prepara(def, p, db());
    }

    Definicao def;
    std::unique_ptr<QTemporaryDir> pasta;
};

TEST_P(SaidasRelatorio, GroupsAndTotalsFollowTheRows)
{
    // The two empty strings keep the positions of the date formulas free, so no period line is
    // expected in the header. The selection mixes a list and a comparison and takes two rows from
    // each carrier.
    auto e = prepara({QStringLiteral("Empresa = 'DEPOT TESTE'"), QString(), QString(), QStringLiteral("Deposito='SANTOS'"),
                      QStringLiteral("MostraValor = 'S'")},
                     QStringLiteral("{TR.ID} in [1,2,151] or {TR.ID} = 152"));
    ColetaRelatorio c;
    EXPECT_EQ(report::percorre(*e, c), 4);
    EXPECT_EQ(c.cabecalho, (QStringList{QStringLiteral("DEPOT TESTE"), QStringLiteral("Movimento de Teste"),
                                        QStringLiteral("Depósito: SANTOS")}));
    // G0 opens a group, L is a row, T0 closes the group and TG closes the report. For row 1, 1
    // April minus 2 March is 30 days; for row 151, 1 April minus 12 March is 20. Each group sums 2
    // x 10.5 = 21, and the grand total has 42 with the largest Dias, 30. The blank cell in the
    // totals is Entrada, which has no total.
    EXPECT_EQ(c.eventos, (QStringList{
                             QStringLiteral("G0 Armador: LINHA UM"),
                             QStringLiteral("L TEST0000001 | 02/03/2024 10:00 | 30 | 10,50"),
                             QStringLiteral("L TEST0000002 | 03/03/2024 10:00 | 29 | 10,50"),
                             QStringLiteral("T0 Total Armador: LINHA UM | 2 |  | 30 | 21"),
                             QStringLiteral("G0 Armador: LINHA DOIS"),
                             QStringLiteral("L TEST0000151 | 12/03/2024 10:00 | 20 | 10,50"),
                             QStringLiteral("L TEST0000152 | 13/03/2024 10:00 | 19 | 10,50"),
                             QStringLiteral("T0 Total Armador: LINHA DOIS | 2 |  | 20 | 21"),
                             QStringLiteral("TG Total geral | 4 |  | 30 | 42"),
                         }));
    // The value column is shown only when its formula says so; its total goes with it.
    auto sem = prepara({QStringLiteral("Empresa = 'DEPOT TESTE'")}, QStringLiteral("{TR.ID} = 1"));
    ColetaRelatorio c2;
    report::percorre(*sem, c2);
    // The definition has four columns; with MostraValor not given, the condition on Valor is not
    // met and three are left. The total line therefore ends at Dias instead of keeping an empty
    // last cell.
    EXPECT_EQ(sem->colunas().size(), 3);
    EXPECT_EQ(c2.eventos.last(), QStringLiteral("TG Total geral | 1 |  | 30"));
    // No depot: no depot line in the header.
    EXPECT_FALSE(c2.cabecalho.join(QLatin1Char('\n')).contains(QStringLiteral("Depósito")));
}

TEST_P(SaidasRelatorio, EmptySelectionStillGivesHeaderAndZeroTotal)
{
    auto e = prepara({QStringLiteral("Empresa = 'DEPOT TESTE'")}, QStringLiteral("{TR.ID} = 0"));
    ColetaRelatorio c;
    EXPECT_EQ(report::percorre(*e, c), 0);
    // With no rows there is no group event at all, yet the grand total still comes. The count is
    // 0, while the maximum stays blank because there is no value to take it from.
    EXPECT_EQ(c.eventos, QStringList{QStringLiteral("TG Total geral | 0 |  | ")});
    const QString pdf = pasta->filePath(QStringLiteral("vazio.pdf"));
    // The same prepared run is walked first and then printed, so an Execucao has to allow more
    // than one pass.
    report::geraPdf(*e, pdf);
    const QString texto = textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Movimento de Teste")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total geral")));
}

TEST_P(SaidasRelatorio, PdfCarriesEveryRowHeaderAndTotal)
{
    auto e = prepara({QStringLiteral("Empresa = 'DEPOT TESTE'"), QStringLiteral("DtInicial = '01/03/2024'"),
                      QStringLiteral("DtFinal = '31/03/2024'"), QStringLiteral("Deposito='SANTOS'"), QStringLiteral("MostraValor = 'S'")});
    const QString pdf = pasta->filePath(QStringLiteral("r.pdf"));
    EXPECT_EQ(report::geraPdf(*e, pdf), 230);
    const QString texto = textoDoPdf(pdf);
    ASSERT_FALSE(texto.isEmpty());
    // 2.415,00 is 230 rows x 10,50, written with the separators of the column format in Brazilian
    // style. Finding "Página 3" shows that the rows spread over at least three pages.
    for (const QString& s : {QStringLiteral("DEPOT TESTE"), QStringLiteral("Movimento de Teste"), QStringLiteral("Depósito: SANTOS"),
                             QStringLiteral("Período: 01/03/2024 a 31/03/2024"), QStringLiteral("Armador: LINHA UM"),
                             QStringLiteral("Armador: LINHA DOIS"), QStringLiteral("Total Armador: LINHA UM"), QStringLiteral("Total geral"),
                             QStringLiteral("Container"), QStringLiteral("Página 1"), QStringLiteral("Página 3"), QStringLiteral("2.415,00")})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString();
    // ASSERT stops at the first missing code, so a broken page gives one message with its row
    // number instead of up to 230.
    for (int i = 1; i <= 230; ++i)
        ASSERT_TRUE(texto.contains(QStringLiteral("TEST%1").arg(i, 7, 10, QLatin1Char('0')))) << i;
    // Page headers repeat: the company name once per page.
    EXPECT_EQ(texto.count(QStringLiteral("DEPOT TESTE")), texto.count(QStringLiteral("Emitido em")));
    // The issue line stands once on each page and so serves as a page counter; equality with the
    // company name alone would also hold for a single page.
    EXPECT_GE(texto.count(QStringLiteral("Emitido em")), 3);
}

// The text of a PDF without any blank or line break: what a value wrapped over lines reads as.
QString semBrancos(QString t)
{
    // Both blanks and line breaks go, so this text suits only a search for a value that itself has
    // no blanks.
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

TEST_P(SaidasRelatorio, PrintedValuesAreNeverCut)
{
    // One column holds whatever its rows hold: words that wrap, a word wider than the page, a value
    // taller than a page; another column's codes fit their room.
    db().execRaw(QStringLiteral("CREATE TABLE TL (ID INTEGER, CODIGO VARCHAR(12), TEXTO VARCHAR(30000))"));
    QStringList palavras;
    for (int i = 0; i < 60; ++i)
        palavras.append(QStringLiteral("PALAVRA%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString frase = palavras.join(QLatin1Char(' '));
    // 153 characters without a blank give the layout no place to wrap, so the word has to be
    // broken inside. The ending FIM shows that its tail was printed too.
    const QString palavraLonga = QStringLiteral("X").repeated(150) + QStringLiteral("FIM");
    QStringList muitas;
    // The 2500 marks of five characters with a blank between them make 2500 x 5 + 2499 = 14999
    // characters, within the 30000 of the column. Since each mark is numbered, a lost line shows
    // exactly which part of the value is missing.
    for (int i = 0; i < 2500; ++i)
        muitas.append(QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')));
    const QString enorme = muitas.join(QLatin1Char(' '));
    executa(QStringLiteral("INSERT INTO TL VALUES (1, 'MSCU7654321', ?)"), {frase});
    executa(QStringLiteral("INSERT INTO TL VALUES (2, 'ABCD1234567', ?)"), {palavraLonga});
    executa(QStringLiteral("INSERT INTO TL VALUES (3, 'EFGH7654321', ?)"), {enorme});
    // This definition has no groups, formulas or orientation, so it also relies on those keys
    // being optional. Sorting by ID keeps the three rows in the order they were inserted.
    const Definicao longo = report::leDefinicao(R"j({
      "titulo": "Textos longos",
      "fonte": {"tabela": "TL"}, "campos": {"TL": "*"},
      "colunas": [{"titulo": "Código", "valor": "{TL.CODIGO}", "largura": 1},
                  {"titulo": "Texto", "valor": "{TL.TEXTO}", "largura": 1}],
      "totais": [{"coluna": "Código", "funcao": "contagem"}],
      "ordem": ["{TL.ID}"]
    })j", QStringLiteral("Longo"));
    auto e = Execucao::prepara(longo, Pedido{}, db());
    const QString pdf = pasta->filePath(QStringLiteral("longo.pdf"));
    EXPECT_EQ(report::geraPdf(*e, pdf), 3);
    const QString texto = textoDoPdf(pdf);
    ASSERT_FALSE(texto.isEmpty());
    // U+2026 is the ellipsis character, the usual sign of a text shortened to fit.
    EXPECT_FALSE(texto.contains(QChar(0x2026)));
    // The codes fit their column: each reads whole on its line.
    for (const char* codigo : {"MSCU7654321", "ABCD1234567", "EFGH7654321"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(codigo))) << codigo;
    // Every word of the wrapped values is there, and the long word whole across its lines.
    for (const QString& p : palavras)
        EXPECT_TRUE(texto.contains(p)) << p.toStdString();
    // Only the long word needs the text without blanks, because it is broken across lines; the
    // short words are searched in the plain text and must not be split.
    const QString corrido = semBrancos(texto);
    EXPECT_TRUE(corrido.contains(palavraLonga));
    for (const QString& m : muitas)
        ASSERT_TRUE(texto.contains(m)) << m.toStdString();
    EXPECT_GE(texto.count(QStringLiteral("Emitido em")), 2);   // the tallest value goes on over pages
}

// A progress listener that refuses to go on at the first report it gets. It keeps what it was
// told, so the test can see when the run stopped and whether the closing call was made.
class Cancela : public report::Progresso {
public:
    void inicia(qint64 t) override { total = t; }
    bool avanca(qint64 feitas) override
    {
        vistas = feitas;
        // Returning false is the request to stop; the run answers it by throwing
        // report::Cancelado.
        return false;
    }
    void termina() override { terminou = true; }
    qint64 total = 0, vistas = 0;
    bool terminou = false;
};

// Runs one after another (the connection of a run is kept for the next one): each reads the latest
// committed rows of its own database, also after the server ended the session in between, and a run
// started while another one streams its rows gets them too.
TEST_P(SaidasRelatorio, EachRunReadsTheLatestRowsOfItsOwnDatabase)
{
    // The container is the first visible column, so position 0 of each collected row is enough to
    // tell the rows apart.
    const auto conteineres = [](const ColetaRelatorio& c) {
        QStringList r;
        for (const QVariantList& l : c.linhas)
            r.append(l.value(0).toString());
        return r;
    };
    const auto roda = [&](const Execucao& e) {
        ColetaRelatorio c;
        report::percorre(e, c);
        return conteineres(c);
    };
    // The upper half of the selection matches nothing yet. It lets the row with ID 1000 inserted
    // below enter the same prepared run without preparing it again.
    auto e = prepara({}, QStringLiteral("{TR.ID} <= 2 or {TR.ID} >= 1000"));
    EXPECT_EQ(roda(*e), (QStringList{QStringLiteral("TEST0000001"), QStringLiteral("TEST0000002")}));
    executa(QStringLiteral("INSERT INTO TR VALUES (1000, 2, 'NOVO0001000', 1, ?)"), {QDateTime(QDate(2024, 3, 5), QTime(9, 0))});
    // NOVO sorts before TEST as text, but its row belongs to carrier 2, and the group order comes
    // before the container order. It is therefore expected last.
    const QStringList tres = {QStringLiteral("TEST0000001"), QStringLiteral("TEST0000002"), QStringLiteral("NOVO0001000")};
    EXPECT_EQ(roda(*e), tres);

    // Another database with tables of the same names.
    auto outro = BancoDeTeste::cria(GetParam(), false);
    // The second database uses the same engine and the same table names, so a run sent to the
    // wrong connection would still work and be noticed only by its rows.
    ASSERT_NE(outro, nullptr);
    outro->conexao().execRaw(QStringLiteral("CREATE TABLE TA (ARM_ID INTEGER, ARM_NOME VARCHAR(30))"));
    outro->conexao().execRaw(QStringLiteral("CREATE TABLE TR (ID INTEGER, ARM_ID INTEGER, CNTR VARCHAR(11), VALOR NUMERIC(12,2), DATA_IN TIMESTAMP)"));
    // TA stays empty in this database. The row for carrier 1 is still reported because the join is
    // a left one.
    outro->conexao().exec(QStringLiteral("INSERT INTO TR VALUES (1, 1, 'OUTR0000001', 2, ?)"), {QDateTime(QDate(2024, 3, 1), QTime(8, 0))});
    Pedido p;
    const auto doOutro = Execucao::prepara(def, p, outro->conexao());
    EXPECT_EQ(roda(*doOutro), QStringList{QStringLiteral("OUTR0000001")});
    // Going back to the first database after the second shows that the kept connection is matched
    // to the database of the run, not simply reused.
    EXPECT_EQ(roda(*e), tres);

    // Ending sessions uses PostgreSQL's own catalog view and functions, so this part is left out
    // for the other engine.
    if (GetParam() == db::Engine::PostgreSQL) {
        // The server ends every other session of this test's database, the kept one among them.
        QList<qint64> sessoes;
        // The filter leaves out the session that asks, which must survive to end the others, and
        // the other databases of the server.
        auto q = db().exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        while (q.next())
            sessoes.append(q.value(0).toLongLong());
        // An empty list would mean that no connection was kept, and the step below would then
        // prove nothing.
        ASSERT_FALSE(sessoes.isEmpty());
        for (qint64 pid : sessoes)
            db().scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        // pg_terminate_backend only signals the session, which may take a moment to go. The loop
        // waits up to 500 x 10 ms, about five seconds, so that the next run really meets a closed
        // connection.
        for (int i = 0; i < 500 && conta(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                                         "AND pid <> pg_backend_pid()")) > 0;
             ++i)
            QThread::msleep(10);
        EXPECT_EQ(roda(*e), tres);
    }

    // A run started from inside another run's rows.
    class Aninhada : public ColetaRelatorio {
    public:
        explicit Aninhada(const Execucao& outra) : outra_(outra) {}
        void linha(const QVariantList& v) override
        {
            ColetaRelatorio::linha(v);
            // The rows already collected serve as the flag that the inner run was done. The inner
            // run must give at least one row, or it would be repeated for each outer row.
            if (dentro.linhas.isEmpty())
                report::percorre(outra_, dentro);
        }
        ColetaRelatorio dentro;

    private:
        // Held by reference, so the inner run has to outlive this object; both runs used here are
        // locals declared before it.
        const Execucao& outra_;
    } fora(*doOutro);
    report::percorre(*e, fora);
    EXPECT_EQ(conteineres(fora), tres);
    EXPECT_EQ(conteineres(fora.dentro), QStringList{QStringLiteral("OUTR0000001")});
    // This time both runs read the same database, so the inner one cannot take over the connection
    // whose rows are still being streamed.
    auto mesma = prepara({}, QStringLiteral("{TR.ID} = 1000"));
    Aninhada naMesma(*mesma);
    report::percorre(*e, naMesma);
    EXPECT_EQ(conteineres(naMesma), tres);
    EXPECT_EQ(conteineres(naMesma.dentro), QStringList{QStringLiteral("NOVO0001000")});
}

TEST_P(SaidasRelatorio, CancelledRunLeavesNoFile)
{
    db().transaction([&] {
        // Rows 231 to 2500 join the 230 of the fixture, giving 2500, enough to pass the first
        // progress report. They share one container code, which does not matter because only the
        // counts are checked.
        for (int i = 231; i <= 2500; ++i)
            executa(QStringLiteral("INSERT INTO TR VALUES (?, 1, 'X', 1, ?)"), {i, QDateTime(QDate(2024, 3, 2), QTime(8, 0))});
    });
    auto e = prepara({});
    Cancela c;
    const QString pdf = pasta->filePath(QStringLiteral("cancelado.pdf"));
    EXPECT_THROW(report::geraPdf(*e, pdf, &c), report::Cancelado);
    EXPECT_EQ(c.total, 2500);
    // The total is known before the rows are read, and the first report comes after 1024 rows.
    // Since vistas keeps the latest value, 1024 also shows that no further report followed the
    // refusal.
    EXPECT_EQ(c.vistas, 1024);
    // termina belongs to a completed run only; a cancelled one ends by its exception.
    EXPECT_FALSE(c.terminou);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_P(SaidasRelatorio, RunnerPreviewsPrintsAndForgetsOnReset)
{
    // The definition is stored as Movimento.json under Relatorios in the program folder, while the
    // path set further down says MOVIMENTO.rpt. The lookup must therefore ignore letter case and
    // swap the extension.
    const QString relatorios = pasta->filePath(QStringLiteral("Relatorios"));
    QDir().mkpath(relatorios);
    QFile f(relatorios + QStringLiteral("/Movimento.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDefinicao);
    f.close();
    report::definePastaPrograma(pasta->path());

    auto& g = report::ganchos();
    // The hooks are shared by reference, so a copy is taken to put back at the end. The lambdas
    // below capture locals of this test and must not be called after it.
    const report::GanchosRelatorio antes = g;
    QList<QWidget*> apresentadas;
    g.apresenta = [&](QWidget* w) { apresentadas.append(w); };
    // An empty pointer means that no progress is shown, so the runs of this test open no progress
    // window.
    g.progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    QString impressoPara = pasta->filePath(QStringLiteral("impresso.pdf"));
    g.configuraImpressora = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impressoPara);
    };
    QStringList falhas;
    g.mostraFalha = [&](const std::exception& e) { falhas.append(QString::fromUtf8(e.what())); };

    // The controller receives a function that gives the connection, not the connection itself.
    ControleRelatorio r([this]() -> db::Connection& { return db(); });
    r.reinicia();
    // As the forms give it: the program folder, "\Relatorios\", the name, ".rpt", in another letter case.
    r.defineArquivo(QStringLiteral("C:\\Quorvel\\Relatorios\\MOVIMENTO.rpt"));
    // Formulas can be set in two ways: by position with the whole "name = 'value'" text, or by
    // name with the bare value, which goes into valores of the request.
    r.defineFormula(0, QStringLiteral("Empresa = 'DEPOT TESTE'"));
    r.defineValorFormula(QStringLiteral("MostraValor"), QStringLiteral("S"));
    // {?Linha} is filled from the parameter of that name, here 2, so only rows 151 to 230 are
    // selected. The checks on the preview and the printed file build on this.
    r.defineSelecao(QStringLiteral("{TR.ARM_ID} = {?Linha}"));
    r.defineParametro(QStringLiteral("Linha"), 2);
    r.defineConexao(QStringLiteral("DSN=ZORIDAVIZ;uid=u;pwd=p4ss;dsq=ZORIDAVIZ"));
    // The password entry disappears from the text that is kept, while the other entries stay in
    // their order and letter case.
    EXPECT_EQ(r.conexaoTexto(), QStringLiteral("DSN=ZORIDAVIZ;uid=u;dsq=ZORIDAVIZ"));
    EXPECT_EQ(r.pedido().parametrosFormula.value(QStringLiteral("Linha")), QVariant(2));
    EXPECT_EQ(r.pedido().valores.value(QStringLiteral("MostraValor")), QVariant(QStringLiteral("S")));
    r.defineTituloJanela(QStringLiteral("Relatorio de Entrada"));
    EXPECT_EQ(r.arquivo(), QStringLiteral("C:\\Quorvel\\Relatorios\\MOVIMENTO.rpt"));

    // The preview leaves no temporary file behind, even while it is open: a client ended by a signal
    // leaves nothing in the temporary folder.
    QTemporaryDir temporaria;
    // The variable is changed only around executa, and after the watched folder was created
    // elsewhere, so any file found there comes from the preview. The Hidden and System filters
    // make dot files and special files count too.
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    QWidget* w = r.executa();
    qputenv("TMPDIR", tmpAntes);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QDir(temporaria.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    ASSERT_EQ(apresentadas.size(), 1);
    auto* janela = qobject_cast<report::JanelaRelatorio*>(w);
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Relatorio de Entrada"));
    EXPECT_GE(janela->paginas(), 1);
    const QString previa = textoDaPrevia(*janela);
    EXPECT_TRUE(previa.contains(QStringLiteral("TEST0000151")));
    // Row 1 belongs to carrier 1; finding it would mean that the parameter had not reached the
    // selection.
    EXPECT_FALSE(previa.contains(QStringLiteral("TEST0000001")));

    // Save as PDF through the window's button.
    const QString salvo = pasta->filePath(QStringLiteral("salvo"));
    // The chosen name has no extension on purpose: the window has to add .pdf itself, as the check
    // after the click expects.
    g.escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return salvo; };
    mostra(janela);
    clica(janela, QStringLiteral("cmdSalvarPdf"));
    EXPECT_TRUE(QFile::exists(salvo + QStringLiteral(".pdf")));
    // Failures behind the window's buttons go to the hook instead of being thrown to the test, so
    // the collected list has to be looked at.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();

    // Zoom and page buttons.
    clica(janela, QStringLiteral("cmdMaisZoom"));
    clica(janela, QStringLiteral("cmdMaisZoom"));
    // Each click multiplies the zoom by 1.25, so two clicks from 1 give 1.25 x 1.25 = 1.5625.
    EXPECT_NEAR(janela->zoom(), 1.5625, 0.001);
    clica(janela, QStringLiteral("cmdUltima"));
    // Pages are counted from zero, which makes the last one paginas() - 1.
    EXPECT_EQ(janela->paginaAtual(), janela->paginas() - 1);
    clica(janela, QStringLiteral("cmdPrimeira"));
    EXPECT_EQ(janela->paginaAtual(), 0);
    janela->close();
    processa();

    // Straight to the printer: the printer hook sends it to a file here.
    r.defineDestino(ControleRelatorio::Destino::Impressora);
    // No window exists for a printed report, so a null pointer here means success and not failure.
    EXPECT_EQ(r.executa(), nullptr);
    EXPECT_TRUE(textoDoPdf(impressoPara).contains(QStringLiteral("TEST0000230")));

    // Reset forgets everything: the next run without a file fails clearly.
    r.reinicia();
    EXPECT_TRUE(r.arquivo().isEmpty());
    EXPECT_TRUE(r.selecao().isEmpty());
    EXPECT_TRUE(r.formula(0).isEmpty());
    EXPECT_FALSE(r.parametro(QStringLiteral("Linha")).isValid());
    EXPECT_TRUE(r.pedido().valores.isEmpty());
    EXPECT_TRUE(r.conexaoTexto().isEmpty());
    EXPECT_EQ(r.destino(), ControleRelatorio::Destino::Janela);
    EXPECT_THROW(r.executa(), ErroRelatorio);
    // A report name that no definition has.
    r.defineArquivo(QStringLiteral("C:\\Quorvel\\Relatorios\\NaoExiste.rpt"));
    // The exception is caught by hand because its number and text are checked. ADD_FAILURE is
    // reached only when nothing was thrown.
    try {
        r.executa();
        ADD_FAILURE();
    } catch (const ErroRelatorio& e) {
        EXPECT_EQ(e.numero(), report::kErroDefinicao);
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("NaoExiste")));
    }
    // The program folder and the hooks outlive this test, while the temporary folder and the
    // captured locals do not, so both are put back.
    report::definePastaPrograma({});
    g = antes;
}

// Bodies written with TEST_P run only for an instantiated suite. The parameter is the engine that
// GetParam() returns in the tests above.
QV_NOS_DOIS_BANCOS(SaidasRelatorio);

TEST(ConexaoSemSenha, TheConnectionTextKeepsNoPassword)
{
    // The key is found in any letter case and with blanks around it. A value in braces may hold a
    // semicolon, and }} inside it is an escaped brace, so the entry ends only at the single
    // closing brace. A removed entry takes its separator along: nothing is left over at the end,
    // and a text with only a password becomes empty.
    const std::pair<const char*, const char*> casos[] = {
        {"DSN=ZORIDAVIZ;uid=quorvel;pwd=segredo;dsq=ZORIDAVIZ", "DSN=ZORIDAVIZ;uid=quorvel;dsq=ZORIDAVIZ"},
        {"DSN=X; PWD = segredo ;UID=u", "DSN=X;UID=u"},
        {"Password=segredo", ""},
        {"DSN=X;pwd={se;gre}}do};uid=u", "DSN=X;uid=u"},
        {"DSN=X;pwd=", "DSN=X"},
        {"", ""},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(report::conexaoSemSenha(QString::fromUtf8(texto)), QString::fromUtf8(esperado)) << texto;
}

TEST(NomeDoRelatorio, FromThePathTheFormsGive)
{
    const std::pair<const char*, const char*> casos[] = {
        {"C:\\Quorvel\\Relatorios\\RelHandlingIN.rpt", "RelHandlingIN"},
        {"/opt/quorvel/relatorios/RelHandlingOut.rpt", "RelHandlingOut"},
        {"C:\\Quorvel\\Relatorios\\Portugues\\ESTIMATIVA.rpt", "Portugues/ESTIMATIVA"},
        {"C:\\Quorvel\\Relatorios" "\\Rel-RelacDesc.rpt", "Rel-RelacDesc"},
        {"RelGateIn.rpt", "RelGateIn"},
        {"RelGateIn", "RelGateIn"},
        {"D:\\Outro\\RelGateIn.rpt", "RelGateIn"},
    };
    for (const auto& [caminho, nome] : casos)
        EXPECT_EQ(report::nomeDoRelatorio(QString::fromUtf8(caminho)), QString::fromUtf8(nome)) << caminho;
    EXPECT_THROW(report::carregaDefinicao(QStringLiteral("..\\..\\x.rpt")), ErroRelatorio);
}

TEST(DefinicaoRelatorio, BrokenDefinitionsFailWithTheirCause)
{
    // Each text breaks one rule and is paired with a fragment of the message it must cause. Some
    // faults are of form, such as bad JSON or an unclosed field brace; others are names that point
    // to nothing, such as a total on column B when only A exists. An unknown key is refused too,
    // so a misspelt one cannot pass unnoticed.
    const std::pair<const char*, const char*> casos[] = {
        {"{", "JSON inválido"},
        {R"({"fonte": {"tabela": "T"}, "colunas": [{"valor": "1"}]})", "falta \"campos\""},
        {R"({"fonte": {}, "campos": {}, "colunas": [{"valor": "1"}]})", "\"tabela\" ou \"procedimento\""},
        {R"({"fonte": {"tabela": "T; DROP"}, "campos": {}, "colunas": [{"valor": "1"}]})", "não é um nome válido"},
        {R"({"fonte": {"tabela": "T"}, "campos": {"X": "*"}, "colunas": [{"valor": "1"}]})", "X, que não está na fonte"},
        {R"({"fonte": {"tabela": "T"}, "campos": {"T": {"A": "inteiro"}}, "colunas": [{"valor": "1"}]})", "tipo \"inteiro\""},
        {R"({"fonte": {"tabela": "T"}, "campos": {"T": "*"}, "colunas": []})", "não tem \"colunas\""},
        {R"({"fonte": {"tabela": "T"}, "campos": {"T": "*"}, "colunas": [{"valor": "{T.A"}]})", "coluna"},
        {R"({"fonte": {"tabela": "T"}, "campos": {"T": "*"}, "colunas": [{"titulo": "A", "valor": "1"}], "totais": [{"coluna": "B", "funcao": "soma"}]})", "coluna B"},
        {R"({"fonte": {"tabela": "T"}, "campos": {"T": "*"}, "colunas": [{"titulo": "A", "valor": "1"}], "extra": 1})", "chave desconhecida"},
    };
    for (const auto& [json, trecho] : casos) {
        // Adds the JSON text to any failure inside the loop, which otherwise would not say which
        // case it belongs to.
        SCOPED_TRACE(json);
        try {
            report::leDefinicao(QByteArray(json), QStringLiteral("X"));
            ADD_FAILURE();
        } catch (const ErroRelatorio& e) {
            EXPECT_EQ(e.numero(), report::kErroDefinicao);
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(trecho))) << e.descricao().toStdString();
        }
    }
}

}  // namespace

namespace {

TEST(ProgressoJanela, TheCancelButtonStopsTheRun)
{
    // Without a parent the progress dialog is a top-level window, which is how the loop below can
    // find it.
    report::ProgressoJanela p(nullptr, QStringLiteral("Gerando"));
    p.inicia(5000);
    EXPECT_TRUE(p.avanca(1024));
    QProgressDialog* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w))
            janela = d;
    ASSERT_NE(janela, nullptr);
    // The bar counts in thousandths of the total: 1024 x 1000 / 5000 = 204.8, cut to 204.
    EXPECT_EQ(janela->value(), 204);
    EXPECT_TRUE(janela->labelText().contains(QStringLiteral("1024 de 5000 linhas")));
    // Cancelling does not interrupt anything by itself; the request is seen at the next avanca,
    // which then returns false.
    janela->cancel();
    EXPECT_FALSE(p.avanca(2048));
    p.termina();
}

}  // namespace
