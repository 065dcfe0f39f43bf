// Gate-in/out handling bands of a shipping line: the band editor on the line's edit form, and the
// database procedure the gate saves price a movement with, on both engines.
#include "TelaArmador.h"

#include "registers/dados/Handling.h"
#include "registers/frmZIRArmadorInOut.h"
#include "common/Gravacao.h"
#include "support/OutraEstacao.h"

#include <QComboBox>
#include <QRadioButton>

#include <chrono>
#include <future>
#include <thread>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Fixture with two ways to make a band: faixa writes the row straight into the table, while
// preenche types it into the open editor. Tests use the first for the starting data and the second
// for what the form itself has to check and save.
class Faixas : public TesteArmador {
protected:
    // Skips the editor, so neither its field checks nor its log row take part. Weekdays run from 1
    // for Sunday to 7 for Saturday, times are text as HH:MM:SS, and the result is the HAND_ID of
    // the new row, read back by RETURNING.
    qint64 faixa(qint64 arm, int dia, int tam, const char* inicio, const char* fim, double valor)
    {
        return insere(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                     "HAND_VALOR) VALUES (?, ?, ?, ?, ?, ?) RETURNING HAND_ID"),
                      {arm, dia, tam, QString::fromLatin1(inicio), QString::fromLatin1(fim), valor});
    }

    // Fills the fields without saving; the caller clicks cmdGravar. Times are typed as bare
    // digits, "130000" for 13:00:00, and the value with a decimal comma. A false vinte picks the
    // 40 size.
    void preenche(QWidget* f, const QString& dia, bool vinte, const QString& inicio, const QString& fim, const QString& valor)
    {
        escolhe(f, QStringLiteral("cboDiaSemana"), dia);
        acha<QRadioButton>(f, vinte ? QStringLiteral("opt20") : QStringLiteral("opt40"))->setChecked(true);
        digita(f, QStringLiteral("rozHoraInicial"), inicio);
        digita(f, QStringLiteral("rozHoraFinal"), fim);
        digita(f, QStringLiteral("txtVlrHandling"), valor);
    }
};

// The procedure reads the band that covers the movement, ends included, inside the caller's
// transaction; a movement no band covers has none.
TEST_P(Faixas, TheHandlingProcedurePricesAMovementByWeekdaySizeAndTime)
{
    const qint64 a = armador(QStringLiteral("AAA"), QStringLiteral("LINHA A"));
    const qint64 b = armador(QStringLiteral("BBB"), QStringLiteral("LINHA B"));
    // These three bands cover the whole Sunday for size 20 without a gap at one-second resolution:
    // 07:59:59 still costs 10 and 08:00:00 already costs 20.5. The rows after them differ in size,
    // weekday or line, so that a lookup ignoring one of those keys would give a wrong price.
    faixa(a, 1, 20, "00:00:00", "07:59:59", 10);
    faixa(a, 1, 20, "08:00:00", "17:59:59", 20.5);
    faixa(a, 1, 20, "18:00:00", "23:59:59", 30);
    faixa(a, 1, 40, "08:00:00", "17:59:59", 40);
    faixa(a, 7, 20, "00:00:00", "23:59:59", 70);
    faixa(b, 1, 20, "00:00:00", "23:59:59", 99);
    struct Caso {
        qint64 arm;
        int dia, tamanho;
        QTime hora;
        // Empty means that no band covers the movement, which is kept apart from a band priced at
        // zero.
        std::optional<double> valor;
    } casos[] = {
        {a, 1, 20, QTime(0, 0), 10},        {a, 1, 20, QTime(7, 59), 10},     {a, 1, 20, QTime(7, 59, 59), 10},
        {a, 1, 20, QTime(8, 0), 20.5},      {a, 1, 20, QTime(17, 59), 20.5}, {a, 1, 20, QTime(18, 0), 30},
        {a, 1, 20, QTime(23, 59), 30},      {a, 1, 40, QTime(7, 59), {}},     {a, 1, 40, QTime(8, 0), 40},
        {a, 1, 40, QTime(18, 0), {}},       {a, 2, 20, QTime(10, 0), {}},     {a, 7, 20, QTime(23, 59), 70},
        {a, 1, 45, QTime(10, 0), {}},       {b, 1, 20, QTime(12, 0), 99},     {b, 7, 20, QTime(12, 0), {}},
        {a + b + 100, 1, 20, QTime(9, 0), {}}, {a, 1, 20, QTime(), {}},
    };
    // The misses each leave out one condition: size 40 at 07:59 falls before its band although
    // size 20 has one then, size 45 has no bands, and a + b + 100 is the id of neither line. A
    // null QTime also finds nothing, even on a day covered from end to end.
    for (const Caso& c : casos)
        EXPECT_EQ(dados::SP_CalculaValorHandlingInOut(db(), c.arm, c.dia, c.tamanho, c.hora), c.valor)
            << c.arm << " " << c.dia << " " << c.tamanho << " " << c.hora.toString().toStdString();

    // The gate's movement date gives the weekday: 2024-06-01 was a Saturday, 2024-06-02 a Sunday.
    EXPECT_EQ(dados::diaSemanaHandling(QDate(2024, 6, 1)), 7);
    // Qt's QDate::dayOfWeek counts Monday as 1 and Sunday as 7, so its number cannot be used as
    // the stored weekday: Sunday goes from 7 to 1, Monday from 1 to 2 and Saturday from 6 to 7.
    EXPECT_EQ(dados::diaSemanaHandling(QDate(2024, 6, 2)), 1);
    EXPECT_EQ(dados::diaSemanaHandling(QDate(2024, 6, 3)), 2);
    EXPECT_DOUBLE_EQ(dados::valorHandlingDoMovimento(db(), a, QDateTime(QDate(2024, 6, 1), QTime(23, 59)), 20), 70);
    EXPECT_DOUBLE_EQ(dados::valorHandlingDoMovimento(db(), a, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), 20), 20.5);
    // Line a has no Monday band. The procedure reports that as an empty optional, but this
    // function returns a plain double and gives 0.
    EXPECT_DOUBLE_EQ(dados::valorHandlingDoMovimento(db(), a, QDateTime(QDate(2024, 6, 3), QTime(8, 0)), 20), 0);

    // In the caller's transaction it sees the caller's own writes, and nothing stays of them after a
    // rollback.
    try {
        db().transaction([&] {
            faixa(a, 2, 20, "00:00:00", "23:59:59", 5);
            EXPECT_EQ(dados::SP_CalculaValorHandlingInOut(db(), a, 2, 20, QTime(10, 0)), 5.0);
            // The exception is what makes the transaction undo the inserted band; it is caught
            // outside so that the test can go on and look for the row.
            throw std::runtime_error("desfaz");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(dados::SP_CalculaValorHandlingInOut(db(), a, 2, 20, QTime(10, 0)), std::nullopt);
}

// The steps build on each other: refused saves in one open editor, two bands added, one changed,
// one deleted. The line's band count goes 1, 2, 3, 3, 2, so a step moved or removed shifts the
// counts after it.
TEST_P(Faixas, TheBandEditorChecksItsFieldsAndKeepsTheList)
{
    const qint64 a = armador(QStringLiteral("AAA"), QStringLiteral("LINHA A"));
    const qint64 outra = armador(QStringLiteral("BBB"), QStringLiteral("LINHA B"));
    faixa(outra, 1, 20, "08:00:00", "12:00:00", 1);
    faixa(a, 2, 20, "08:00:00", "12:00:00", 15);
    frmZIRArmador* e = alteraArmador(QStringLiteral("AAA"));
    ASSERT_TRUE(e);
    // Two bands are stored, but the list shows the one that belongs to the line being edited.
    EXPECT_EQ(e->gradeFaixas()->quantidade(), 1);

    aba(e, 3, 0);
    clica(e, QStringLiteral("cmdIncInOUt"));
    auto* f = editor<frmZIRArmadorInOut>();
    ASSERT_TRUE(f);
    // The line's form is disabled while the band editor is open and comes back once a save closes
    // it.
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cadastro do Valor de Gate In e Out"));
    // The rows fix the order of the checks: weekday, start, end, value. An empty dia means that
    // the form is left as it opened, and the last of mensagens is the one compared.
    struct Passo {
        QString dia;
        bool vinte;
        QString inicio, fim, valor;
        QStringList mensagens;
    } passos[] = {
        {QString(), true, QString(), QString(), QString(), {QStringLiteral("Por favor, informe o dia da Semana !")}},
        {QStringLiteral("Segunda-Feira"), true, QString(), QString(), QString(), {QStringLiteral("Por favor a hora inicial !")}},
        {QStringLiteral("Segunda-Feira"), true, QStringLiteral("130000"), QString(), QString(), {QStringLiteral("Por favor a hora final !")}},
        {QStringLiteral("Segunda-Feira"), true, QStringLiteral("250000"), QStringLiteral("180000"), QStringLiteral("10"),
         {QStringLiteral("Hora Inicial Invalida !")}},
        {QStringLiteral("Segunda-Feira"), true, QStringLiteral("130000"), QStringLiteral("180000"), QStringLiteral("0,00"),
         {QStringLiteral("Por favor informe o valor !")}},
        {QStringLiteral("Segunda-Feira"), true, QStringLiteral("130000"), QStringLiteral("180000"), QStringLiteral("1x"),
         {QStringLiteral("Por favor informe um número válido em Valor !")}},
    };
    int n = 0;
    // A refused save leaves the editor open, so the same f serves all the steps. Clearing the
    // prompts first keeps an earlier step's message from passing for this one's.
    for (const Passo& p : passos) {
        SCOPED_TRACE(n++);
        prompts.limpa();
        if (!p.dia.isEmpty())
            preenche(f, p.dia, p.vinte, p.inicio, p.fim, p.valor);
        clica(f, QStringLiteral("cmdGravar"));
        // Leaving a time box that is not a time is told first ("Hora ... Invalida !"); the save's own
        // message comes last.
        ASSERT_FALSE(prompts.textos().isEmpty());
        EXPECT_EQ(prompts.textos().last(), p.mensagens.last());
        // Still the one band inserted at the start: a refused save writes nothing.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HANDLING_IN_OUT WHERE ARM_ID = ?"), {a}), 1);
    }
    // An emptied time box is told when it is left, towards Sair too.
    prompts.limpa();
    // The box needs the focus first, because the check runs on leaving it. Sair is given the focus
    // but not clicked, so the editor stays open for the next save.
    foca(f, QStringLiteral("rozHoraFinal"));
    acha<QLineEdit>(f, QStringLiteral("rozHoraFinal"))->clear();
    foca(f, QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Hora Final Invalida !")});
    prompts.limpa();
    // Right after the stored band, and on Sunday (the other line's band is not this line's), both saved.
    preenche(f, QStringLiteral("Segunda-Feira"), true, QStringLiteral("120001"), QStringLiteral("180000"), QStringLiteral("1.234,5"));
    // The band starts at 12:00:01, one second after the stored one ends. In "1.234,5" the dot
    // groups thousands and the comma marks decimals, giving 1234.5.
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(editor<frmZIRArmadorInOut>(), nullptr);
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("20"), QStringLiteral("Faixa(GI/GO) - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Faixas")}));
    // The start time is enough to find the new row, since the line's other band starts at
    // 08:00:00. The id is used for the change and the deletion below.
    const qint64 nova = valor(QStringLiteral("SELECT HAND_ID FROM HANDLING_IN_OUT WHERE ARM_ID = ? AND HAND_HR_INICIAL = '12:00:01'"), {a}).toLongLong();
    // The 08:00:00 band sorts ahead of this one, so finding the new id here shows that the list
    // stands on the band just saved.
    EXPECT_EQ(e->gradeFaixas()->valor(0).toLongLong(), nova);
    // Ties the weekday text to its number: Segunda-Feira was stored as 2. With value_or(-1) a
    // missing band fails the comparison instead of throwing.
    EXPECT_DOUBLE_EQ(dados::SP_CalculaValorHandlingInOut(db(), a, 2, 20, QTime(15, 0)).value_or(-1), 1234.5);
    clica(e, QStringLiteral("cmdIncInOUt"));
    f = editor<frmZIRArmadorInOut>();
    ASSERT_TRUE(f);
    preenche(f, QStringLiteral("Domingo"), true, QStringLiteral("080000"), QStringLiteral("120000"), QStringLiteral("7,5"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // Sunday first, then by start.
    ASSERT_EQ(e->gradeFaixas()->quantidade(), 3);
    EXPECT_EQ(e->gradeFaixas()->linhas().at(0).value(QStringLiteral("DIA_SEMANA")).toString(), QStringLiteral("Domingo"));
    EXPECT_EQ(e->gradeFaixas()->texto(1), QStringLiteral("Domingo"));

    // Changing a band: its own range does not count against it; it keeps its row and its line.
    e->gradeFaixas()->vaiParaValor(QStringLiteral("HAND_ID"), nova);
    // The change opens the band the list stands on, hence the move to nova just before.
    clica(e, QStringLiteral("cmdAltInOUt"));
    f = editor<frmZIRArmadorInOut>();
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDiaSemana"))->currentText(), QStringLiteral("Segunda-Feira"));
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("opt20"))->isChecked());
    EXPECT_EQ(textoMascarado(acha<QLineEdit>(f, QStringLiteral("rozHoraInicial"))), QStringLiteral("12:00:01"));
    EXPECT_EQ(texto(f, QStringLiteral("txtVlrHandling")), QStringLiteral("1.234,50"));
    // The end alone is retyped; the other fields are saved as the editor loaded them.
    digita(f, QStringLiteral("rozHoraFinal"), QStringLiteral("190000"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT HAND_HR_FINAL FROM HANDLING_IN_OUT WHERE HAND_ID = ?"), {nova}).toString().trimmed(),
              QStringLiteral("19:00:00"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HANDLING_IN_OUT WHERE ARM_ID = ?"), {a}), 3);

    // Deleting: asked with weekday, start and end; no log row.
    const int logs = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    e->gradeFaixas()->vaiParaValor(QStringLiteral("HAND_ID"), nova);
    // The answers are used in order: the first click is refused and keeps the band, the second is
    // confirmed and deletes it. That is why the same question appears twice.
    prompts.responde({false, true});
    clica(e, QStringLiteral("cmdExcInOUt"));
    clica(e, QStringLiteral("cmdExcInOUt"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão( Segunda-Feira - 12:00:01 - 19:00:00 ) ? "),
                                             QStringLiteral(" Confirma exclusão( Segunda-Feira - 12:00:01 - 19:00:00 ) ? ")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HANDLING_IN_OUT WHERE HAND_ID = ?"), {nova}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), logs);
    EXPECT_EQ(e->gradeFaixas()->quantidade(), 2);
}

// No rule ties bands together: a band that meets, covers or repeats another, and one that ends before
// it starts (a night band), are saved as typed.
TEST_P(Faixas, OverlappingAndBackwardBandsAreSavedWithoutAWarning)
{
    const qint64 a = armador(QStringLiteral("AAA"), QStringLiteral("LINHA A"));
    faixa(a, 2, 20, "08:00:00", "12:00:00", 15);
    frmZIRArmador* e = alteraArmador(QStringLiteral("AAA"));
    ASSERT_TRUE(e);
    aba(e, 3, 0);
    struct Caso {
        QString inicio, fim;
    };
    // Against the stored 08:00:00 to 12:00:00, these in turn share its end second, contain it,
    // repeat it exactly, and run from 22:00 to 06:00.
    const Caso casos[] = {
        {QStringLiteral("120000"), QStringLiteral("180000")},
        {QStringLiteral("060000"), QStringLiteral("230000")},
        {QStringLiteral("080000"), QStringLiteral("120000")},
        {QStringLiteral("220000"), QStringLiteral("060000")},
    };
    // Starts at 1 for the band already stored; each save adds one row, ending at 5.
    int n = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.inicio + QLatin1Char('-') + c.fim).toStdString());
        clica(e, QStringLiteral("cmdIncInOUt"));
        auto* f = editor<frmZIRArmadorInOut>();
        ASSERT_TRUE(f);
        prompts.limpa();
        preenche(f, QStringLiteral("Segunda-Feira"), true, c.inicio, c.fim, QStringLiteral("10"));
        clica(f, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(editor<frmZIRArmadorInOut>(), nullptr);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HANDLING_IN_OUT WHERE ARM_ID = ?"), {a}), ++n);
    }
    // The night band is kept as a single row with its ends as typed, neither split at midnight nor
    // swapped.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HANDLING_IN_OUT WHERE ARM_ID = ? AND HAND_HR_INICIAL = '22:00:00' "
                                   "AND HAND_HR_FINAL = '06:00:00'"),
                    {a}),
              1);
    // Saved straight through the save too.
    dados::FaixaHandling g{.armId = a, .diaSemana = 3, .tamanho = 40, .inicio = QTime(23, 0), .fim = QTime(1, 0), .valor = 10};
    EXPECT_NO_THROW(db().transaction([&] { dados::gravaFaixa(db(), g); }));
}

// A band row carries the ARM_ID of its line, and a line still being included has no stored bands.
// The three buttons then do nothing: no editor opens and no message is shown.
TEST_P(Faixas, ANewLineHasNoBandsToAddTo)
{
    abre<frmArmador>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    aba(e, 3, 0);
    clica(e, QStringLiteral("cmdIncInOUt"));
    clica(e, QStringLiteral("cmdAltInOUt"));
    clica(e, QStringLiteral("cmdExcInOUt"));
    EXPECT_EQ(editor<frmZIRArmadorInOut>(), nullptr);
    EXPECT_TRUE(prompts.textos().isEmpty());
}

}  // namespace

// TEST_P bodies run once their suite is instantiated; this does it for both databases, so every
// test above has to hold on each engine.
QV_NOS_DOIS_BANCOS(Faixas);
