// Reading a user's workbook that may be hostile: the streaming reader, the limits, and files built to
// break the readers (repeat counts, dimensions, zip bombs, loops in a compound file). Every file here is
// built by the test or kept in tests/platform/dados/hostis.

#include "platform/MontaPlanilhas.h"
#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/workbook/NovaPlanilha.h"
#include "support/ImprimeQt.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

using namespace qv::planilha;
namespace mp = qv::teste::planilhas;
using mp::semente;

namespace {

const QString kDados = QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/dados/");

// What a reading gives, in short: "1:A,C 3:B" (each row with a value and the columns of its cells), or
// "limite" / "ilegível" for the two kinds of refusal.
QString resumo(const QString& caminho)
{
    try {
        QStringList linhas;
        leiaLinhas(caminho, [&](const LinhaLida& l) {
            QStringList colunas;
            for (const CelulaLida& c : l.celulas)
                colunas << nomeColuna(c.coluna);
            linhas << QString::number(l.numero) + u':' + colunas.join(u',');
            return true;
        });
        return linhas.join(u' ');
    } catch (const ErroPlanilhaLimite&) {
        return QStringLiteral("limite");
    } catch (const ErroPlanilha&) {
        return QStringLiteral("ilegível");
    }
}

QString mensagemDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroPlanilha& e) {
        return e.mensagem();
    }
    return QStringLiteral("(leu)");
}

QString celulaOds(const QString& atributos, const QString& texto = {})
{
    return QStringLiteral("<table:table-cell %1>%2</table:table-cell>")
        .arg(atributos, texto.isEmpty() ? QString() : QStringLiteral("<text:p>%1</text:p>").arg(texto));
}

const QString kNumeroOds = celulaOds(QStringLiteral("office:value-type=\"float\" office:value=\"1\""), QStringLiteral("1"));

class PlanilhaHostil : public ::testing::Test {
protected:
    QString arquivo(const QString& nome) const { return dir.filePath(nome); }
    QString ods(const QString& nome, const QString& corpo, const QString& estilos = {}) const
    {
        const QString caminho = arquivo(nome);
        EXPECT_TRUE(mp::gravaOds(caminho, corpo, estilos));
        return caminho;
    }
    QString xlsx(const QString& nome, const QByteArray& linhas, const QByteArray& compartilhadas = {}) const
    {
        const QString caminho = arquivo(nome);
        EXPECT_TRUE(mp::gravaXlsx(caminho, mp::folhaXlsx(linhas), compartilhadas));
        return caminho;
    }
    QString xls(const QString& nome, const QByteArray& conteudo) const
    {
        const QString caminho = arquivo(nome);
        EXPECT_TRUE(mp::gravaArquivo(caminho, conteudo));
        return caminho;
    }
    QTemporaryDir dir;
};

// ---------------------------------------------------------------------------------------------------
// The streaming reader

TEST_F(PlanilhaHostil, RowsComeSparseInOrderAndTheCallerDecidesWhenToStop)
{
    // The same list in the three formats: two rows, an empty one, and a last row.
    const QString novo = arquivo(QStringLiteral("lista.xlsx"));
    {
        Pasta pasta(novo, {.memoriaConstante = true});
        Folha& f = pasta.novaFolha(QStringLiteral("Lista"));
        const QVariantList cabecalho{QStringLiteral("Contêiner"), QStringLiteral("Tipo"), QStringLiteral("Tara"),
                                     QStringLiteral("Entrada"), QStringLiteral("Saída")};
        for (int c = 0; c < cabecalho.size(); ++c)
            f.escreve(1, c + 1, cabecalho[c]);
        f.escreve(2, 1, QStringLiteral("ABCU1234560"));
        f.escreve(2, 2, QStringLiteral("22G1"));
        f.escreve(2, 3, 2200);
        f.escreve(2, 4, QDate(2024, 3, 15));
        f.escreve(2, 5, QDateTime(QDate(2024, 3, 16), QTime(14, 30)));
        f.escreve(3, 1, QStringLiteral("ÇÃO ÁÉÍÓÚ ñ"));
        f.escreve(3, 3, 1234.56);
        f.escreve(5, 1, QStringLiteral("último"));
        f.escreve(5, 2, 42);
        pasta.fecha();
    }
    semente(novo);
    for (const QString& caminho : {novo, kDados + QStringLiteral("lista_conteineres.ods"),
                                   kDados + QStringLiteral("lista_conteineres.xls")}) {
        SCOPED_TRACE(caminho.toStdString());
        EXPECT_EQ(resumo(caminho), QStringLiteral("1:A,B,C,D,E 2:A,B,C,D,E 3:A,C 5:A,B"));

        QList<LinhaLida> lidas;
        EXPECT_TRUE(leiaLinhas(caminho, [&](const LinhaLida& l) {
            lidas << l;
            return true;
        }));
        ASSERT_EQ(lidas.size(), 4);
        EXPECT_EQ(lidas[2].valor(3), QVariant(1234.56));
        EXPECT_FALSE(lidas[2].valor(2).isValid());
        EXPECT_FALSE(lidas[2].valor(99).isValid());
        EXPECT_EQ(lidas[2].valores(), (QVariantList{QStringLiteral("ÇÃO ÁÉÍÓÚ ñ"), QVariant(), 1234.56}));
        EXPECT_EQ(lidas[1].valor(4), QVariant(QDate(2024, 3, 15)));
        // The whole sheet is the rows in their places.
        const QList<QVariantList> inteira = leiaPrimeiraFolha(caminho);
        ASSERT_EQ(inteira.size(), 5);
        EXPECT_EQ(inteira[1], lidas[1].valores());
        EXPECT_TRUE(inteira[3].isEmpty());

        int chamadas = 0;
        EXPECT_FALSE(leiaLinhas(caminho, [&](const LinhaLida&) { return ++chamadas < 2; }));
        EXPECT_EQ(chamadas, 2);

        // What the caller throws comes out as it was thrown, even an ErroPlanilha of its own.
        struct DoChamador {};
        EXPECT_THROW(leiaLinhas(caminho, [](const LinhaLida&) -> bool { throw DoChamador{}; }), DoChamador);
        EXPECT_EQ(mensagemDe([&] {
                      leiaLinhas(caminho, [](const LinhaLida&) -> bool { throw ErroPlanilha(QStringLiteral("minha")); });
                  }),
                  QStringLiteral("minha"));
    }
}

// ---------------------------------------------------------------------------------------------------
// .ods

TEST_F(PlanilhaHostil, OdsRepeatCountsAreCheckedBeforeAnythingIsRepeated)
{
    const QString linha = QStringLiteral("<table:table-row>") + kNumeroOds + QStringLiteral("</table:table-row>");
    auto repetida = [&](const QString& vezes) {
        return QStringLiteral("<table:table-row table:number-rows-repeated=\"%1\">%2</table:table-row>").arg(vezes, kNumeroOds);
    };
    auto celulasRepetidas = [&](const QString& vezes) {
        return QStringLiteral("<table:table-row><table:table-cell table:number-columns-repeated=\"%1\"/>%2</table:table-row>")
            .arg(vezes, kNumeroOds);
    };
    const QString vazias = QStringLiteral("<table:table-row table:number-rows-repeated=\"%1\"/>");
    const struct {
        const char* nome;
        QString corpo;
        QString esperado;
    } casos[] = {
        {"negativa", linha + repetida(QStringLiteral("-5")) + linha, QStringLiteral("ilegível")},
        {"zero", repetida(QStringLiteral("0")), QStringLiteral("ilegível")},
        {"texto", repetida(QStringLiteral("muitas")), QStringLiteral("ilegível")},
        {"bilhoes", repetida(QStringLiteral("2000000000")), QStringLiteral("limite")},
        {"alem_de_64_bits", repetida(QStringLiteral("99999999999999999999999")), QStringLiteral("limite")},
        {"colunas_negativas", celulasRepetidas(QStringLiteral("-5")), QStringLiteral("ilegível")},
        {"colunas_bilhoes", celulasRepetidas(QStringLiteral("2000000000")), QStringLiteral("limite")},
        {"colunas_alem_da_folha", celulasRepetidas(QStringLiteral("16384")), QStringLiteral("limite")},
        {"ultima_coluna", celulasRepetidas(QStringLiteral("16383")), QStringLiteral("1:XFD")},
        {"ultima_linha", vazias.arg(1048575) + linha, QStringLiteral("1048576:A")},
        {"alem_da_ultima_linha", vazias.arg(1048576) + linha, QStringLiteral("limite")},
        // LibreOffice closes a sheet with its empty rows to the end; past it they hold nothing.
        {"vazias_ate_o_fim", linha + vazias.arg(1048575) + vazias.arg(1048576), QStringLiteral("1:A")},
        {"vazias_sem_fim", linha + vazias.arg(1048576).repeated(3000), QStringLiteral("1:A")},
        {"repetidas", repetida(QStringLiteral("3")) + linha, QStringLiteral("1:A 2:A 3:A 4:A")},
        {"em_grupos", QStringLiteral("<table:table-header-rows>%1</table:table-header-rows><table:table-row-group>"
                                     "<table:table-row-group>%1</table:table-row-group></table:table-row-group>").arg(linha),
         QStringLiteral("1:A 2:A")},
        {"celulas_repetidas_e_cobertas",
         QStringLiteral("<table:table-row table:number-rows-repeated=\"2\">%1<table:covered-table-cell "
                        "table:number-columns-repeated=\"2\"><text:p>oculto</text:p></table:covered-table-cell>%2"
                        "</table:table-row>")
             .arg(celulaOds(QStringLiteral("table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"2\"")),
                  kNumeroOds),
         QStringLiteral("1:A,B,E 2:A,B,E")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = ods(QString::fromLatin1(c.nome) + QStringLiteral(".ods"), c.corpo);
        EXPECT_EQ(resumo(caminho), c.esperado);
        semente(caminho);
    }
    EXPECT_EQ(mensagemDe([&] { leiaPrimeiraFolha(arquivo(QStringLiteral("bilhoes.ods"))); }),
              QStringLiteral("O arquivo bilhoes.ods passa dos limites de uma planilha (1.048.576 linhas e 16.384 colunas)."));
    EXPECT_EQ(mensagemDe([&] { leiaPrimeiraFolha(arquivo(QStringLiteral("negativa.ods"))); }),
              QStringLiteral("O arquivo negativa.ods não pôde ser lido: está danificado ou protegido por senha."));
}

TEST_F(PlanilhaHostil, OdsCellsAreReadAsTheCellSaysWhateverItsStyles)
{
    auto valor = [](const char* tipo, const QString& atributos, const QString& texto = QStringLiteral("x")) {
        return celulaOds(QStringLiteral("office:value-type=\"%1\" %2").arg(QLatin1String(tipo), atributos), texto);
    };
    const QString corpo =
        QStringLiteral("<table:table-row>")
        + valor("float", QStringLiteral("office:value=\"-0.125\""))
        + valor("percentage", QStringLiteral("office:value=\"0.5\""))
        + valor("currency", QStringLiteral("office:value=\"1234.56\" office:currency=\"BRL\""))
        + valor("date", QStringLiteral("office:date-value=\"2024-03-15\""))
        + valor("date", QStringLiteral("office:date-value=\"2024-03-16T14:30:00\""))
        + valor("date", QStringLiteral("office:date-value=\"2024-03-17T00:00:00\""))
        + valor("time", QStringLiteral("office:time-value=\"PT14H30M00S\""))
        + valor("time", QStringLiteral("office:time-value=\"PT36H00M00S\""))
        + valor("boolean", QStringLiteral("office:boolean-value=\"true\""))
        + QStringLiteral("</table:table-row><table:table-row>")
        + celulaOds(QStringLiteral("office:value-type=\"string\""),
                    QStringLiteral("a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/><text:span>d<text:a>e</text:a></text:span>"))
        + QStringLiteral("<table:table-cell office:value-type=\"string\"><office:annotation><text:p>nota</text:p>"
                         "</office:annotation><text:p>um</text:p><text:p>dois</text:p></table:table-cell>")
        + celulaOds(QStringLiteral("office:value-type=\"string\" office:string-value=\"atributo\""), QStringLiteral("mostrado"))
        + celulaOds(QString(), QStringLiteral("sem tipo"))
        + celulaOds(QStringLiteral("office:value-type=\"void\""), QStringLiteral("vazio"))
        + valor("float", QStringLiteral("office:value=\"não é número\""), QStringLiteral("1,5 kg"))
        + QStringLiteral("</table:table-row>");
    // Styles that ended the program inside liborcus: no family, an unknown one, properties of another family.
    const QString estilos =
        QStringLiteral("<style:style style:name=\"a\"><style:table-column-properties style:column-width=\"1in\"/></style:style>"
                       "<style:style style:name=\"b\"><style:table-row-properties style:row-height=\"1in\"/></style:style>"
                       "<style:style style:name=\"c\" style:family=\"xyz\"><style:table-cell-properties/></style:style>"
                       "<style:style style:name=\"d\" style:family=\"table-cell\"><style:table-column-properties/></style:style>");
    const QString caminho = ods(QStringLiteral("valores.ods"), corpo, estilos);
    semente(caminho);
    const QList<QVariantList> esperado{
        {-0.125, 0.5, 1234.56, QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 16), QTime(14, 30)), QDate(2024, 3, 17),
         QTime(14, 30), 1.5, true},
        {QStringLiteral("a   b\tc\nde"), QStringLiteral("um\ndois"), QStringLiteral("atributo"), QStringLiteral("sem tipo"),
         QVariant(), QStringLiteral("1,5 kg")},
    };
    EXPECT_EQ(leiaPrimeiraFolha(caminho), esperado);

    // Space counts cannot make a cell's text grow past a cell's limit.
    const QString espacos = ods(QStringLiteral("espacos.ods"),
                                QStringLiteral("<table:table-row>%1</table:table-row>")
                                    .arg(celulaOds(QStringLiteral("office:value-type=\"string\""),
                                                   QStringLiteral("<text:s text:c=\"900000\"/>").repeated(2))));
    EXPECT_EQ(resumo(espacos), QStringLiteral("limite"));
}

// ---------------------------------------------------------------------------------------------------
// .xlsx

TEST_F(PlanilhaHostil, XlsxSheetsBeyondTheLimitsAreRefusedAndSparseRowsStaySmall)
{
    // 2,000 rows of one cell each in column XFD: 2,000 cells, not 33 million values.
    QByteArray extremos;
    for (int l = 1; l <= 2000; ++l)
        extremos += "<row r=\"" + QByteArray::number(l) + "\"><c r=\"XFD" + QByteArray::number(l) + "\"><v>1</v></c></row>";
    const QString caminhoExtremos = xlsx(QStringLiteral("xfd.xlsx"), extremos);
    int linhas = 0, celulas = 0;
    leiaLinhas(caminhoExtremos, [&](const LinhaLida& l) {
        ++linhas;
        celulas += int(l.celulas.size());
        EXPECT_EQ(l.celulas.value(0).coluna, 16384);
        return true;
    });
    EXPECT_EQ(linhas, 2000);
    EXPECT_EQ(celulas, 2000);
    EXPECT_EQ(mensagemDe([&] { leiaPrimeiraFolha(caminhoExtremos); }),
              QStringLiteral("O arquivo xfd.xlsx tem dados demais para ser lido de uma vez (mais de 2.000.000 células)."));

    const QByteArray v = "<v>1</v>";
    const struct {
        const char* nome;
        QByteArray linhas;
        QString esperado;
    } casos[] = {
        {"sem_referencias", "<row><c>" + v + "</c><c/><c t=\"inlineStr\"><is><t>x</t></is></c></row><row/><row><c>" + v + "</c></row>",
         QStringLiteral("1:A,C 3:A")},
        {"linha_alem", "<row r=\"1048577\"><c>" + v + "</c></row>", QStringLiteral("limite")},
        {"coluna_alem", "<row r=\"1\"><c r=\"XFE1\">" + v + "</c></row>", QStringLiteral("limite")},
        {"linhas_sem_fim", QByteArray("<row/>").repeated(1048577), QStringLiteral("limite")},
        {"linhas_fora_de_ordem", "<row r=\"2\"><c>" + v + "</c></row><row r=\"1\"/>", QStringLiteral("ilegível")},
        {"celulas_fora_de_ordem", "<row r=\"1\"><c r=\"B1\">" + v + "</c><c r=\"A1\">" + v + "</c></row>", QStringLiteral("ilegível")},
        {"linha_invalida", "<row r=\"um\"/>", QStringLiteral("ilegível")},
        {"referencia_invalida", "<row r=\"1\"><c r=\"1A\">" + v + "</c></row>", QStringLiteral("ilegível")},
        {"aninhamento", QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300), QStringLiteral("limite")},
        // 900 MB of blanks in a zip of under a megabyte stop at the first 16 MB of them.
        {"bomba", "<row r=\"1\"><c>" + v + "</c></row>" + QByteArray((16 << 20) + 1, ' '), QStringLiteral("limite")},
        // Empty cells within the sheet's limits, 19 MB from 20 KB: refused for growing a thousand times.
        {"bomba_de_vazias", ("<row>" + QByteArray("<c/>").repeated(16000) + "</row>").repeated(300), QStringLiteral("limite")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = xlsx(QString::fromLatin1(c.nome) + QStringLiteral(".xlsx"), c.linhas);
        EXPECT_EQ(resumo(caminho), c.esperado);
        if (c.linhas.size() < 100000)
            semente(caminho);
    }
    EXPECT_EQ(mensagemDe([&] { leiaPrimeiraFolha(arquivo(QStringLiteral("bomba.xlsx"))); }),
              QStringLiteral("O arquivo bomba.xlsx é grande demais para ser lido."));
}

TEST_F(PlanilhaHostil, XlsxPartsThatCouldGrowWithoutEndAreRefused)
{
    const QByteArray linha = "<row r=\"1\"><c t=\"s\"><v>0</v></c></row>";
    auto compartilhadas = [](const QByteArray& itens) {
        return "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + itens + "</sst>";
    };
    const QByteArray corrida = "<r><t>" + QByteArray(600000, 'a') + "</t></r>";
    const struct {
        const char* nome;
        QByteArray folha, compartilhadas;
        QString esperado;
    } casos[] = {
        {"textos", mp::folhaXlsx(linha), compartilhadas("<si><t>um</t></si>"), QStringLiteral("1:A")},
        {"corridas_sem_fim", mp::folhaXlsx(linha), compartilhadas("<si>" + corrida + corrida + "</si>"), QStringLiteral("limite")},
        {"dtd",
         "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row><c t=\"inlineStr\">"
         "<is><t>&b;</t></is></c></row></sheetData></worksheet>",
         {}, QStringLiteral("ilegível")},
        {"utf16", QByteArray("\xFF\xFE<\0w\0", 6), {}, QStringLiteral("ilegível")},
        // The XML parser compares each attribute of a tag with the others: 40,000 of them took 25 s.
        {"atributos", mp::folhaXlsx("<row r=\"1\"" + [] {
             QByteArray a;
             for (int i = 0; i < 1100; ++i)
                 a += " a" + QByteArray::number(i) + "=\"\"";
             return a;
         }() + "/>"), {}, QStringLiteral("limite")},
        // Namespace declarations in scope are searched for every element's name.
        {"declaracoes_em_escopo", "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  + [] {
                                        QByteArray x;
                                        for (int i = 0; i < 200; ++i)
                                            x += "<x xmlns:a=\"1\" xmlns:b=\"2\" xmlns:c=\"3\" xmlns:d=\"4\" xmlns:e=\"5\" xmlns:f=\"6\">";
                                        return x;
                                    }() + "<sheetData/>",
         {}, QStringLiteral("limite")},
        {"marcacao_longa", mp::folhaXlsx("<row r=\"1\" a=\"" + QByteArray(300 << 10, 'a') + "\"/>"), {}, QStringLiteral("limite")},
        // Comments split a text into chunks, each within the XML limits, that would be joined without end.
        {"texto_em_pedacos",
         mp::folhaXlsx("<row r=\"1\"><c t=\"str\"><v>" + (QByteArray(600000, 'a') + "<!---->").repeated(2) + "</v></c></row>"),
         {}, QStringLiteral("limite")},
        {"sem_sheetData", "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>", {},
         QStringLiteral("ilegível")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = arquivo(QString::fromLatin1(c.nome) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(mp::gravaXlsx(caminho, c.folha, c.compartilhadas));
        EXPECT_EQ(resumo(caminho), c.esperado);
    }
    semente(arquivo(QStringLiteral("textos.xlsx")));

    // A workbook that names its 5,000 shared strings 1,000 times has them read once, not 5 million.
    QByteArray muitos;
    for (int i = 0; i < 5000; ++i)
        muitos += "<si><t>" + QByteArray::number(i) + "</t></si>";
    const QString repetidas = arquivo(QStringLiteral("repetidas.xlsx"));
    ASSERT_TRUE(mp::gravaXlsx(repetidas, mp::folhaXlsx(linha), compartilhadas(muitos), {}, 1000));
    EXPECT_EQ(resumo(repetidas), QStringLiteral("1:A"));
}

// ---------------------------------------------------------------------------------------------------
// .xls

// A workbook of BIFF8 records with every kind of cell the reader knows, and a first sheet whose dimension
// record claims 16,777,217 rows by 256 columns (the claim FreeXL sized its cells by).
QByteArray pastaCompleta(bool foraDeOrdem = false)
{
    using namespace mp;
    QByteArray xf;
    for (const quint16 formato : {quint16(0), quint16(14), quint16(164)})
        xf += registro(0x00E0, le16(0) + le16(formato) + QByteArray(16, '\0'));
    // Shared texts; the third starts in 8-bit characters and goes on in UTF-16 in a CONTINUE record.
    const QByteArray sst = registro(0x00FC, le32(3) + le32(3) + textoBiff(QStringLiteral("Contêiner"))
                                                + textoBiff(QStringLiteral("ABCU1234560")) + le16(9) + QByteArray(1, '\0')
                                                + QByteArray("a\xE7", 2))
                           + registro(0x003C, QByteArray(1, '\1') + QByteArray::fromRawData(
                                                  reinterpret_cast<const char*>(u"ão ÁÉ ñ"), 14));
    const QByteArray globais = registro(0x041E, le16(164) + textoBiff(QStringLiteral("dd/mm/yyyy hh:mm"))) + xf + sst;

    auto rk = [](quint16 l, quint16 c, quint32 v) { return registro(0x027E, celula(l, c) + le32(v)); };
    auto formula = [](quint16 l, quint16 c, const QByteArray& resultado) {
        return registro(0x0006, celula(l, c) + resultado + le16(0) + le32(0) + le16(0));
    };
    const QList<QByteArray> celulas{
        rotuloSst(0, 0, 0),
        rotuloSst(0, 1, 2),
        numero(1, 0, 7.5),
        rk(1, 1, (2200u << 2) | 2),   // integer
        rk(1, 2, (1234u << 2) | 3),   // integer / 100
        registro(0x00BD, le16(2) + le16(1) + le16(0) + le32((5u << 2) | 2) + le16(0) + le32((6u << 2) | 2) + le16(2)),
        numero(2, 3, 45366, 1),        // fmt 14: a date
        numero(2, 4, 45367.5, 2),      // dd/mm/yyyy hh:mm
        registro(0x0204, celula(3, 0) + textoBiff(QStringLiteral("ação ÇÃO"))),
        registro(0x0205, celula(3, 1) + QByteArray("\x01\x00", 2)),    // true
        registro(0x0205, celula(3, 2) + QByteArray("\x2A\x01", 2)),    // #N/A
        formula(4, 0, leDouble(5)),
        formula(4, 1, QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8)) + registro(0x0207, textoBiff(QStringLiteral("calculado"))),
        formula(4, 2, QByteArray("\x01\x00\x01\x00\x00\x00\xFF\xFF", 8)),
        registro(0x0201, celula(5, 0)),  // blank
    };
    QByteArray folha = dimensao(0x01000001, 0x100);
    if (foraDeOrdem) {
        for (qsizetype i = celulas.size() - 1; i >= 0; --i)
            folha += celulas[i];
        folha += numero(0, 0, 99);  // a second record for A1: the last one read wins after sorting
    } else {
        for (const QByteArray& c : celulas)
            folha += c;
    }
    return pastaBiff8(globais, {folha, numero(0, 0, 1)});
}

const QList<QVariantList> kPastaCompleta{
    {QStringLiteral("Contêiner"), QStringLiteral("ação ÁÉ ñ")},
    {7.5, 2200.0, 12.34},
    {QVariant(), 5.0, 6.0, QDate(2024, 3, 15), QDateTime(QDate(2024, 3, 16), QTime(12, 0))},
    {QStringLiteral("ação ÇÃO"), true, QStringLiteral("#N/A")},
    {5.0, QStringLiteral("calculado"), true},
};

TEST_F(PlanilhaHostil, XlsRecordsAreReadWithoutTrustingWhatTheyClaim)
{
    const QString regular = xls(QStringLiteral("completa.xls"), mp::arquivoComposto(pastaCompleta(), QStringLiteral("Workbook"), true));
    semente(regular);
    EXPECT_EQ(leiaPrimeiraFolha(regular), kPastaCompleta);
    const QString mini = xls(QStringLiteral("mini.xls"), mp::arquivoComposto(pastaCompleta()));
    semente(mini);
    EXPECT_EQ(leiaPrimeiraFolha(mini), kPastaCompleta);

    // Cells out of order are sorted; of two records for one cell the later one counts.
    QList<QVariantList> ordenada = kPastaCompleta;
    ordenada[0][0] = 99.0;
    EXPECT_EQ(leiaPrimeiraFolha(xls(QStringLiteral("desordem.xls"), mp::arquivoComposto(pastaCompleta(true)))), ordenada);

    // Excel 5/95: a "Book" stream of BIFF5 records, its texts in the workbook's code page.
    const QByteArray folha5 = mp::bof(0x0010, 0x0500)
                              + mp::registro(0x0204, mp::celula(0, 0) + mp::le16(7) + QByteArray("pre\xE7o \x80", 7))
                              + mp::numero(0, 1, 2.5) + mp::eof();
    const QByteArray inicio5 = mp::bof(0x0005, 0x0500) + mp::registro(0x0042, mp::le16(1252));
    auto folhas5 = [](quint32 pos) { return mp::registro(0x0085, mp::le32(pos) + mp::le16(0) + QByteArray("\x02" "F1", 3)); };
    const QByteArray globais5 = inicio5 + folhas5(quint32(inicio5.size() + folhas5(0).size() + mp::eof().size())) + mp::eof();
    const QString biff5 = xls(QStringLiteral("biff5.xls"), mp::arquivoComposto(globais5 + folha5, QStringLiteral("Book")));
    semente(biff5);
    EXPECT_EQ(leiaPrimeiraFolha(biff5), (QList<QVariantList>{{QStringLiteral("preço €"), 2.5}}));

    // Twenty sheets, each claiming 65,536 x 256 cells: nothing is sized from the claims.
    QList<QByteArray> folhas;
    for (int i = 0; i < 20; ++i)
        folhas << mp::dimensao(65536, 256) + mp::numero(0, 0, i);
    EXPECT_EQ(leiaPrimeiraFolha(xls(QStringLiteral("dimensoes.xls"), mp::arquivoComposto(mp::pastaBiff8({}, folhas)))),
              QList<QVariantList>{{0.0}});
}

TEST_F(PlanilhaHostil, DamagedOrProtectedXlsFilesAreRefused)
{
    const QByteArray bom = mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(0, 0, 1)}), QStringLiteral("Workbook"), true);
    auto com = [&](int pos, const QByteArray& bytes) {
        QByteArray a = bom;
        a.replace(pos, bytes.size(), bytes);
        return a;
    };
    // Sector 0 is the allocation table, 1 the directory, 2.. the stream.
    const int fat = 512, diretorio = 1024, fluxo = 1536;
    const struct {
        const char* nome;
        QByteArray conteudo;
        QString esperado;
    } casos[] = {
        {"bom", bom, QStringLiteral("1:A")},
        {"ordem_de_bytes", com(28, mp::le16(0xFEFF)), QStringLiteral("ilegível")},
        {"cadeia_em_laco", com(fat + 4 * 3, mp::le32(2)), QStringLiteral("ilegível")},
        {"setor_fora", com(fat + 4 * 2, mp::le32(0x7FFFFFF0)), QStringLiteral("ilegível")},
        {"fluxo_maior_que_o_arquivo", com(diretorio + 128 + 120, mp::le32(0x7FFFFFFF)), QStringLiteral("ilegível")},
        {"tabelas_demais", com(44, mp::le32(0xFFFFFF)), QStringLiteral("ilegível")},
        {"irmaos_em_laco", com(diretorio + 128 + 68, mp::le32(1)), QStringLiteral("1:A")},
        {"cortado", bom.left(fluxo + 100), QStringLiteral("ilegível")},
        {"versao_biff", com(fluxo + 4, mp::le16(0x0200)), QStringLiteral("ilegível")},
        {"senha", mp::arquivoComposto(mp::pastaBiff8(mp::registro(0x002F, QByteArray(6, '\0')), {mp::numero(0, 0, 1)})),
         QStringLiteral("ilegível")},
        {"pacote_cifrado", mp::arquivoComposto(QByteArray(64, '\0'), QStringLiteral("EncryptedPackage")), QStringLiteral("ilegível")},
        {"coluna_alem", mp::arquivoComposto(mp::pastaBiff8({}, {mp::numero(0, 16384, 1)})), QStringLiteral("limite")},
        {"so_graficos", mp::arquivoComposto(mp::pastaBiff8({}, {}) ), QString()},
        // A shared-text table that claims four billion texts holds what it holds.
        {"textos_demais", mp::arquivoComposto(mp::pastaBiff8(mp::registro(0x00FC, mp::le32(~0u) + mp::le32(~0u) + mp::textoBiff(QStringLiteral("um"))),
                                                             {mp::rotuloSst(0, 0, 0) + mp::rotuloSst(0, 1, 7)})),
         QStringLiteral("1:A")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = xls(QString::fromLatin1(c.nome) + QStringLiteral(".xls"), c.conteudo);
        EXPECT_EQ(resumo(caminho), c.esperado);
        semente(caminho);
    }
}

// A legacy template converted into .xlsx: the layout and format records claim counts, indexes and
// ranges that are checked before use. Each file is converted (the copy's first sheet as resumo() gives
// it) or refused with no copy left.
TEST_F(PlanilhaHostil, XlsTemplateConversionTrustsNoLayoutOrFormatRecord)
{
    using mp::le16, mp::le32, mp::registro;
    const QByteArray a1 = mp::numero(0, 0, 1);
    const QByteArray xfTodoUm = registro(0x00E0, QByteArray(20, '\xFF'));
    const struct {
        const char* nome;
        QByteArray globais;
        QByteArray folha;
        QString esperado;
    } casos[] = {
        {"mesclas_que_prometem_demais", {}, registro(0x00E5, le16(0xFFFF) + le16(0) + le16(1) + le16(0) + le16(1)) + a1, QStringLiteral("1:A")},
        {"mesclas_invertidas_ou_alem", {}, registro(0x00E5, le16(2) + le16(5) + le16(1) + le16(0) + le16(0) + le16(0) + le16(0) + le16(0) + le16(20000)) + a1,
         QStringLiteral("1:A")},
        {"coluna_ate_o_fim", {}, registro(0x007D, le16(0) + le16(0xFFFF) + le16(0xFFFF) + le16(0) + le16(0) + le16(0)) + a1, QStringLiteral("1:A")},
        {"linha_alta_demais", {}, registro(0x0208, le16(0) + le16(0) + le16(1) + le16(0x7FFF) + le32(0) + le16(0x40) + le16(0)) + a1, QStringLiteral("1:A")},
        {"xf_sem_fonte_nem_formato", xfTodoUm, mp::numero(0, 0, 1, 0) + mp::numero(0, 1, 2, 999), QStringLiteral("1:A,B")},
        {"paleta_que_promete_demais", registro(0x0092, le16(0xFFFF) + le32(0x00FF00)) + xfTodoUm, a1, QStringLiteral("1:A")},
        {"fonte_cortada", registro(0x0031, QByteArray(14, '\0') + QByteArray("\xC8\x01", 2)) + xfTodoUm, a1, QStringLiteral("1:A")},
        {"brancos_alem_da_folha", {}, registro(0x00BE, le16(0) + le16(16380) + QByteArray(20, '\0') + le16(16389)), QStringLiteral("limite")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString modelo = xls(QString::fromLatin1(c.nome) + QStringLiteral(".xls"),
                                   mp::arquivoComposto(mp::pastaBiff8(c.globais, {c.folha, a1})));
        semente(modelo);
        const QString destino = arquivo(QString::fromLatin1(c.nome) + QStringLiteral(".xlsx"));
        QString obtido;
        try {
            obtido = resumo(geraDeModelo(modelo, destino, [](Modelo&) {}));
        } catch (const ErroPlanilhaLimite&) {
            obtido = QStringLiteral("limite");
        } catch (const ErroPlanilha&) {
            obtido = QStringLiteral("ilegível");
        }
        EXPECT_EQ(obtido, c.esperado);
        if (c.esperado == QStringLiteral("limite") || c.esperado == QStringLiteral("ilegível"))
            EXPECT_FALSE(QFileInfo::exists(destino));
    }
}

// ---------------------------------------------------------------------------------------------------
// What one reading may cost

TEST_F(PlanilhaHostil, AReadingKeepsWithinItsLimits)
{
    // A file past the size limit is refused before it is read (a sparse file: no disk is used).
    const QString grande = arquivo(QStringLiteral("grande.xlsx"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04");
        ASSERT_TRUE(f.resize(limite::kBytesArquivo + 1));
    }
    EXPECT_EQ(mensagemDe([&] { leiaLinhas(grande, [](const LinhaLida&) { return true; }); }),
              QStringLiteral("O arquivo grande.xlsx é grande demais para ser lido."));

    // 200 rows of 16,384 values from a few hundred bytes: streamed they pass, kept whole they are refused.
    const QString larga = ods(QStringLiteral("larga.ods"),
                              QStringLiteral("<table:table-row table:number-rows-repeated=\"200\">%1</table:table-row>")
                                  .arg(celulaOds(QStringLiteral("table:number-columns-repeated=\"16384\" office:value-type=\"float\" office:value=\"1\""))));
    qint64 celulas = 0;
    EXPECT_TRUE(leiaLinhas(larga, [&](const LinhaLida& l) {
        celulas += l.celulas.size();
        return true;
    }));
    EXPECT_EQ(celulas, 200 * 16384);
    EXPECT_THROW(leiaPrimeiraFolha(larga), ErroPlanilhaLimite);
}

// Inputs the fuzzer (scripts/fuzz-planilhas.sh) found slow, failing or exhausting the program: each is
// refused with a message or read, as its name says.
TEST_F(PlanilhaHostil, FilesFoundByFuzzingAreRefusedOrRead)
{
    const QDir hostis(kDados + QStringLiteral("hostis"));
    const QStringList nomes = hostis.entryList(QDir::Files);
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const QString r = resumo(hostis.filePath(nome));
        // The name says what is expected: "x.limite.ods", "x.ilegivel.xls", "x.lida.xlsx" (read, whatever it holds).
        const QString esperado = nome.section(u'.', -2, -2);
        if (esperado == QLatin1String("lida"))
            EXPECT_TRUE(r != QLatin1String("limite") && r != QStringLiteral("ilegível")) << r.toStdString();
        else
            EXPECT_EQ(r, esperado == QLatin1String("ilegivel") ? QStringLiteral("ilegível") : esperado);
    }
}

}  // namespace
