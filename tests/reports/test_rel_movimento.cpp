// The movement report forms (gate-in/out, ship and voyage, movement type, road transfer, discharge and
// shipment of empties) opened from the main window's menu, on the seeded depot: the checks before a
// run, the selection each choice makes, and the units each report file lists in the preview's PDF and
// in the workbook.

#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace qv;
using namespace qv::test;

namespace {

// The fixture adds shorthands to the MundoRelatorios helpers that the tests use to open forms and
// fill them. Each test follows the same path: open a form from its menu entry, provoke the
// refusals one at a time, then go through a table of cases that prepares the form, runs the report
// and reads the result back through r().
class RelatoriosMovimento : public MundoRelatorios {
protected:
    // Sets both ends of a period by widget name, start first and end second. The values carry a
    // time of day, which matters to the forms that use this: the cases below tell 00:00 from 09:01
    // on the same day.
    void periodo(QWidget* f, const char* a, const QDateTime& de, const char* b, const QDateTime& ate)
    {
        acha<QDateTimeEdit>(f, QString::fromLatin1(a))->setDateTime(de);
        acha<QDateTimeEdit>(f, QString::fromLatin1(b))->setDateTime(ate);
    }
    // Returns the texts of the messages raised while f runs. Callers compare the whole list, so
    // one message too many fails a check just as a missing one does.
    QStringList mensagensDe(const std::function<void()>& f)
    {
        // Clearing comes before the action, not after it, so older messages cannot leak into the
        // result and the messages of this action stay readable in prompts once the call returns.
        prompts.limpa();
        f();
        return prompts.textos();
    }
    // The report control is one shared object, not one per form or run. What a run set stays there
    // until something replaces or resets it, which is why some checks after a loop can still read
    // the last case.
    report::ControleRelatorio& r() { return report::CSTRELATORIO(); }
};

TEST_P(RelatoriosMovimento, GateInOutReportChecksAndListsEachDirection)
{
    QWidget* f = abre("mnuRelMovEntradaSaidaGeral", "frmRelEntradaSaidaGeral");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Movimentação (Entrada/Saida)"));
    EXPECT_EQ(combo(f, "cboTipo")->currentIndex(), -1);
    // Start and end are the same day, so every run in this test covers a one-day period.
    acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(kDiaD);
    acha<QDateEdit>(f, QStringLiteral("dtpDtFinal"))->setDate(kDiaD);

    // The depot first, then the kind, then a line.
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informar o Tipo !")});
    // Each refusal is cured by one step before the next click. With the kind chosen, the message
    // moves on from the kind to the missing line.
    combo(f, "cboTipo")->setCurrentIndex(0);
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informe o Armador !")});
    // No line is ticked yet, so the line message is still due. Getting the depot message alone
    // shows that an unknown depot code is caught earlier and that the run stops at its first
    // failed check.
    codigo(f, "txtDepot", QStringLiteral("XYZ"), "cboTipo");
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informar o Deposito !")});
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipo");

    // Lines are ticked by id; 3 is the id that the road transfer test reads back for the code MSC.
    // This was the last missing choice, so the runs below get past the checks.
    marca(f, {3, 17});
    // The combo index decides the extra clause: 0 adds Tipo 'E' and lists three units, 1 adds 'S'
    // and lists four, and 2 adds nothing and lists all seven. The third list must stay the union
    // of the first two.
    struct Caso {
        int tipo;
        QString clausula;
        QStringList containers;
    } casos[] = {
        {0, QStringLiteral(" AND {V_Movimentacao_Entrada_Saida.Tipo}='E' "),
         {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000002"), QStringLiteral("MSCU1000003")}},
        {1, QStringLiteral(" AND {V_Movimentacao_Entrada_Saida.Tipo}='S' "),
         {QStringLiteral("MAEU1000004"), QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008"), QStringLiteral("MSCU1000010")}},
        {2, QString(),
         {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000002"), QStringLiteral("MSCU1000003"), QStringLiteral("MAEU1000004"),
          QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008"), QStringLiteral("MSCU1000010")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        combo(f, "cboTipo")->setCurrentIndex(c.tipo);
        // confere takes the button and the expected units, and hands back the report text that the
        // checks below search. The checks on r() have to follow it, since they read what this run
        // set.
        const QString texto = confere(f, "cmdVisualizar", c.containers);
        // The selection is compared as a whole string, so blanks count too: one before the first
        // brace and two before the first AND. For index 2 the text must end right after
        // {?IdDeposito}.
        EXPECT_EQ(r().selecao(), QStringLiteral(" {V_Movimentacao_Entrada_Saida.ARM_ID} in {?Linhas}  AND "
                                                "{V_Movimentacao_Entrada_Saida.Dt_Movimentacao} >= {?DataInicial} AND "
                                                "{V_Movimentacao_Entrada_Saida.Dt_Movimentacao} <= {?DataFinal} AND "
                                                "{V_Movimentacao_Entrada_Saida.DEPOT_ID} = {?IdDeposito}") +
                                     c.clausula);
        // Just the end of the path is compared, so the folder that holds Relatorios may differ
        // between machines.
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/RelMovEntradaSaida.rpt")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Titulo")), QVariant(QStringLiteral("Relatorio de Entrada/Saida - Geral")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Relatorio de Entrada/Saida - Geral")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Depósito: SANTOS")));
    }

    // "&Limpar" keeps the depot: a run needs a kind and a line again.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    // The start date goes back to today, not to the day the loop had set.
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informar o Tipo !")});
}

// Covers the form in three stages: the refusals in order, a table of runs for the direction and
// kind pairs with their filters, and the state left by "&Limpar".
TEST_P(RelatoriosMovimento, ShipAndVoyageReportRunsItsFourKinds)
{
    QWidget* f = abre("mnuRelNavioVg", "frmRelNavioVg");
    ASSERT_NE(f, nullptr);
    // Nothing has been chosen yet, so the period picker and the cargo box start disabled. The
    // cargo box is checked again below, once kind 2 has opened it.
    EXPECT_FALSE(acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));

    // The checks, in their order; a refused direction and kind comes last.
    const QString run = QStringLiteral("cmdImprimir");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor Selecione o Tipo de Movimentação !")});
    combo(f, "cboTpMov")->setCurrentIndex(1);
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor Selecione o Navio !")});
    // Typing a ship code also selects the ship in the combo beside it, so code and name stay in
    // step. The run then finds a ship and complains about the kind instead.
    codigo(f, "txtCodNav", QStringLiteral("ANNA"), "txtViagem");
    EXPECT_EQ(combo(f, "cboNavio")->currentText(), QStringLiteral("MSC ANNA"));
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor Selecione o Tipo de Entrada/Saida !")});
    // In the table below direction 0 goes with kinds 0 and 1, and direction 1 with kinds 2 and 3.
    // Direction 1 with kind 0 is therefore a pair the form refuses, even though both boxes are
    // filled.
    combo(f, "cboEntSai")->setCurrentIndex(0);
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Desculpe mas essa operação não é permitida !")});

    // The cargo pair needs a line, and then offers that line's cargo classes only.
    combo(f, "cboEntSai")->setCurrentIndex(2);
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->isEnabled());
    // This message comes from entering the code, with no click on the run button. The refused
    // cargo code is also wiped, so it cannot reach a later run.
    EXPECT_EQ(mensagensDe([&] { codigo(f, "txtCarga", QStringLiteral("QUI"), "txtTpCntr"); }),
              QStringList{QStringLiteral("Por favor informe o Armador !")});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->text().isEmpty());
    // The message of the call above is still held, because mensagensDe clears before its action
    // only. A null QString equals an empty one, so this asks for a message without a title.
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QString());

    // The preparation is a function because the cases differ in which boxes they touch and in what
    // order. It runs inside the loop, not when the table is built.
    struct Caso {
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    // Builds the smallest form state that can run: direction d, ship, kind k and depot. It starts
    // with "&Limpar" so that filters of the previous case do not carry over, and it must type the
    // depot again because that button empties it. Extra filters therefore have to be set after
    // this call.
    auto tipoMov = [&](int d, int k) {
        clica(f, QStringLiteral("cmdLimpar"));
        combo(f, "cboTpMov")->setCurrentIndex(d);
        codigo(f, "txtCodNav", QStringLiteral("ANNA"), "txtViagem");
        combo(f, "cboEntSai")->setCurrentIndex(k);
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTestado");
    };
    const Caso casos[] = {
        {[&] { tipoMov(0, 0); }, QStringLiteral("NAVIODESCIN"), {QStringLiteral("MSCU1000001"), QStringLiteral("MAEU1000004")}},
        {[&] {
             tipoMov(0, 0);
             // The voyage carries a trailing blank and a lower case letter and still matches: of
             // the two units in the case above, MSCU1000001 remains.
             acha<QLineEdit>(f, QStringLiteral("txtViagem"))->setText(QStringLiteral("001a "));
         },
         QStringLiteral("NAVIODESCIN"), {QStringLiteral("MSCU1000001")}},
        // A voyage of blanks still filters, on an empty voyage.
        {[&] {
             tipoMov(0, 0);
             acha<QLineEdit>(f, QStringLiteral("txtViagem"))->setText(QStringLiteral("   "));
         },
         QStringLiteral("NAVIODESCIN"), {}},
        {[&] { tipoMov(0, 1); }, QStringLiteral("NAVIOIN"), {QStringLiteral("MSCU1000002")}},
        {[&] { tipoMov(1, 2); }, QStringLiteral("NAVIOOUT"), {QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008")}},
        {[&] {
             tipoMov(1, 2);
             // The line has to be entered before the cargo. In the other order the cargo code
             // would be refused with the message checked above and cleared, and the case would
             // list both units of kind 2.
             codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCarga");
             codigo(f, "txtCarga", QStringLiteral("QUI"), "txtTpCntr");
         },
         QStringLiteral("NAVIOOUT"), {QStringLiteral("MSCU1000007")}},
        {[&] {
             tipoMov(1, 2);
             // The next two cases split the pair that kind 2 lists without a filter: index 1 keeps
             // MSCU1000008 and index 0 keeps MSCU1000007. With nothing picked, as in the plain
             // case, both appear.
             combo(f, "cboTestado")->setCurrentIndex(1);
         },
         QStringLiteral("NAVIOOUT"), {QStringLiteral("MSCU1000008")}},
        {[&] {
             tipoMov(1, 2);
             combo(f, "cboTestado")->setCurrentIndex(0);
         },
         QStringLiteral("NAVIOOUT"), {QStringLiteral("MSCU1000007")}},
        {[&] {
             tipoMov(1, 2);
             codigo(f, "txtTpCntr", QStringLiteral("45R1"), "cboTestado");
         },
         QStringLiteral("NAVIOOUT"), {QStringLiteral("MSCU1000008")}},
        {[&] { tipoMov(1, 3); }, QStringLiteral("NAVIOEMBOUT"), {QStringLiteral("MAEU1000004"), QStringLiteral("MSCU1000013")}},
        {[&] {
             tipoMov(1, 3);
             // For kind 3 this option does narrow the run: the two units of the plain case drop to
             // none. The last test in the file sets the same option under kind 2, where it adds no
             // clause.
             acha<QRadioButton>(f, QStringLiteral("optStatus"))->setChecked(true);
         },
         QStringLiteral("NAVIOEMBOUT"), {}},
        {[&] {
             tipoMov(1, 3);
             // With the period ticked and both pickers on one day, MAEU1000004 stays and
             // MSCU1000013 drops out. Keep this case last: the start date checked after the loop
             // is the one it sets.
             acha<QCheckBox>(f, QStringLiteral("chkPeriodo"))->setChecked(true);
             acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
             acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
         },
         QStringLiteral("NAVIOEMBOUT"), {QStringLiteral("MAEU1000004")}},
    };
    for (const Caso& c : casos) {
        // Several cases share a report file, so the expected units are added to help tell which
        // one failed.
        SCOPED_TRACE(c.arquivo.toStdString() + " " + c.containers.join(QLatin1Char(',')).toStdString());
        c.prepara();
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/") + c.arquivo + QStringLiteral(".rpt"))) << r().arquivo().toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Navio: MSC ANNA"))) << texto.toStdString();
    }
    // An empty voyage box adds no clause; a cargo chosen while the kind was another adds none either.
    EXPECT_FALSE(r().selecao().contains(QStringLiteral("VIAGEM")));
    // Read from the last case of the table, the one with the period ticked. The date reaches the
    // formula as day/month/year text, not as a date value.
    EXPECT_EQ(r().valorFormula(QStringLiteral("DATA_INIC")), QVariant(kDiaD.toString(QStringLiteral("dd/MM/yyyy"))));

    // "&Limpar" empties the depot as well: the next run asks for it after direction, ship and kind.
    clica(f, QStringLiteral("cmdLimpar"));
    combo(f, "cboTpMov")->setCurrentIndex(0);
    codigo(f, "txtCodNav", QStringLiteral("ANNA"), "txtViagem");
    combo(f, "cboEntSai")->setCurrentIndex(1);
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor Selecione o Deposito !")});
}

// The activity picked here decides the report file, the window title and the heading. Its list is
// filled on demand, so the test has to load the list before it can choose from it.
TEST_P(RelatoriosMovimento, MovementTypeReportFollowsTheActivity)
{
    QWidget* f = abre("mnuRelTpEnt", "frmRelTpEntrada");
    ASSERT_NE(f, nullptr);
    // The cast gives access to abrindoLista, the signal that the form answers by filling the list.
    // Emitting it loads the entries without opening a popup.
    auto* atividade = qobject_cast<ComboNome*>(combo(f, "cboAtividade"));
    ASSERT_NE(atividade, nullptr);
    EXPECT_EQ(atividade->count(), 0);
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }),
              QStringList{QStringLiteral("Por favor selecione o tipo de entrada/saida !")});

    // The list: every activity, or those whose name begins with what was typed.
    atividade->setEditText(QStringLiteral("DEV"));
    emit atividade->abrindoLista();
    QStringList nomes;
    for (int i = 0; i < atividade->count(); ++i)
        nomes.append(atividade->itemText(i));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("DEVOLUCAO DE IMPORTACAO"), QStringLiteral("DEVOLUCAO DE OF HIRE")}));
    atividade->setEditText(QString());
    emit atividade->abrindoLista();
    EXPECT_EQ(atividade->count(), 19);

    // Picks an activity by its id, which is stored as item data. The list must have been loaded
    // first: on an empty list findData returns -1 and the assertion fails. A failed ASSERT inside
    // a lambda leaves the lambda only, so the test itself would carry on.
    auto escolhe = [&](int id) {
        atividade->setCurrentIndex(atividade->findData(qlonglong(id)));
        ASSERT_GE(atividade->currentIndex(), 0);
    };
    struct Caso {
        int atividade;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    // Activity 1 lists two units, and a line or a carrier cuts them to one. Ticking chkIncod
    // leaves the result of activity 3 as it was but empties that of activity 1.
    const Caso casos[] = {
        {1, [] {}, QStringLiteral("GERALTIPOIN"), {QStringLiteral("MSCU1000001"), QStringLiteral("HLCU1000011")}},
        {1, [&] { codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtTpCntr"); }, QStringLiteral("GERALTIPOIN"), {QStringLiteral("MSCU1000001")}},
        {1,
         [&] {
             digita(f, QStringLiteral("cboTransp"), QStringLiteral("MARIM"));
             auto* c = qobject_cast<ComboNome*>(combo(f, "cboTransp"));
             // The text must be typed before the signal and the entry picked after it, because
             // index 0 exists only once the list has been filled from that text.
             emit c->abrindoLista();
             c->setCurrentIndex(0);
         },
         QStringLiteral("GERALTIPOIN"), {QStringLiteral("MSCU1000001")}},
        {3, [] {}, QStringLiteral("GERALTIPOIN-IMP"), {QStringLiteral("MSCU1000002")}},
        {3, [&] { acha<QCheckBox>(f, QStringLiteral("chkIncod"))->setChecked(true); }, QStringLiteral("GERALTIPOIN-IMP"), {QStringLiteral("MSCU1000002")}},
        {1, [&] { acha<QCheckBox>(f, QStringLiteral("chkIncod"))->setChecked(true); }, QStringLiteral("GERALTIPOIN"), {}},
        {12, [] {}, QStringLiteral("GERALTIPOOUT"), {QStringLiteral("MAEU1000004")}},
        {17, [&] { combo(f, "cboTipoCont")->setCurrentIndex(1); }, QStringLiteral("GERALTIPOOUT"), {QStringLiteral("MSCU1000008")}},
        // A period ending at 23:59 covers that whole minute: the gate-in at 23:59:30 is in.
        {4, [] {}, QStringLiteral("GERALTIPOIN"), {QStringLiteral("MSCU1000003")}},
        {4, [&] { periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59, 59)); }, QStringLiteral("GERALTIPOIN"),
         {QStringLiteral("MSCU1000003")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString() + " " + std::to_string(c.atividade));
        // "&Limpar" also drops the loaded activities, so the list must be filled again before each
        // choice, and the depot typed again.
        clica(f, QStringLiteral("cmdLimpar"));
        EXPECT_EQ(atividade->count(), 0);
        emit atividade->abrindoLista();
        escolhe(c.atividade);
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
        periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59));
        // The case's own step comes after the common setup so that it can override it. The last
        // case relies on this: it replaces the 23:59 end with 23:59:59.
        c.prepara();
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/") + c.arquivo + QStringLiteral(".rpt")));
        // Ids up to 5 are expected to be entries. Of the cases here, 1, 3 and 4 take the entry
        // title and heading, while 12 and 17 take the exit ones.
        const bool entrada = c.atividade <= 5;
        EXPECT_EQ(r().tituloJanela(), entrada ? QStringLiteral("Relatorio de Entrada") : QStringLiteral("Relatorio de Saida"));
        EXPECT_EQ(r().parametro(QStringLiteral("Atividade")), QVariant(qlonglong(c.atividade)));
        EXPECT_TRUE(texto.contains(entrada ? QStringLiteral("RELATÓRIO GERAL DE ENTRADA DE CONTAINERS")
                                           : QStringLiteral("RELATÓRIO GERAL DE SAIDA DE CONTAINERS")))
            << texto.toStdString();
    }
    // After "&Limpar" the depot is empty: the run asks for it once an activity is chosen.
    clica(f, QStringLiteral("cmdLimpar"));
    emit atividade->abrindoLista();
    escolhe(1);
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
}

// Besides the run checks, this test covers the document box, whose check depends on the movement
// selected at the moment the document is entered.
TEST_P(RelatoriosMovimento, RoadTransferReportChecksTheReleaseDocument)
{
    QWidget* f = abre("mnuRelTraRod", "frmRelTranRod");
    ASSERT_NE(f, nullptr);
    const QString run = QStringLiteral("cmdImprimir");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o tipo de entrada/saida !")});
    // Index 1 is the release and index 0 the receipt, as the file names TRANSFRODOUT and
    // TRANSFRODIN in the table show. The movement must be set before the document is typed, or the
    // wrong rule applies.
    combo(f, "cboAtividade")->setCurrentIndex(1);
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o Cliente !")});

    // A release document must be a booking number; a receipt's is not looked up.
    EXPECT_EQ(mensagensDe([&] { codigo(f, "txtDoc", QStringLiteral("XYZ"), "cboTipoCont"); }),
              QStringList{QStringLiteral("Nº do Doc.LEN/BKG não Cadastrado !")});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtDoc"))->text().isEmpty());
    // Lower case is accepted here: "bkg002" raises no message, and the table below uses the same
    // number in upper case.
    EXPECT_TRUE(mensagensDe([&] { codigo(f, "txtDoc", QStringLiteral("bkg002"), "cboTipoCont"); }).isEmpty());
    combo(f, "cboAtividade")->setCurrentIndex(0);
    EXPECT_TRUE(mensagensDe([&] { codigo(f, "txtDoc", QStringLiteral("LEN123"), "cboTipoCont"); }).isEmpty());

    struct Caso {
        int movimento;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    // For a receipt, terminal TECON finds MSCU1000003 and LIBRA finds nothing; for a release,
    // LIBRA finds MSCU1000010. The checks after the loop depend on the last case being the release
    // with LIBRA.
    const Caso casos[] = {
        {0, [] {}, QStringLiteral("TRANSFRODIN"), {QStringLiteral("MSCU1000003")}},
        {0, [&] { codigo(f, "txtTerminal", QStringLiteral("TECON"), "txtTpCntr"); }, QStringLiteral("TRANSFRODIN"), {QStringLiteral("MSCU1000003")}},
        {0, [&] { codigo(f, "txtTerminal", QStringLiteral("LIBRA"), "txtTpCntr"); }, QStringLiteral("TRANSFRODIN"), {}},
        {0, [&] { acha<QLineEdit>(f, QStringLiteral("txtDoc"))->setText(QStringLiteral("LEN123")); }, QStringLiteral("TRANSFRODIN"),
         {QStringLiteral("MSCU1000003")}},
        {0, [&] { combo(f, "cboTipoCont")->setCurrentIndex(1); }, QStringLiteral("TRANSFRODIN"), {}},
        {1, [] {}, QStringLiteral("TRANSFRODOUT"), {QStringLiteral("MSCU1000010")}},
        {1, [&] { acha<QLineEdit>(f, QStringLiteral("txtDoc"))->setText(QStringLiteral("BKG002")); }, QStringLiteral("TRANSFRODOUT"),
         {QStringLiteral("MSCU1000010")}},
        {1, [&] { codigo(f, "txtTerminal", QStringLiteral("LIBRA"), "txtTpCntr"); }, QStringLiteral("TRANSFRODOUT"), {QStringLiteral("MSCU1000010")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        combo(f, "cboAtividade")->setCurrentIndex(c.movimento);
        acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
        acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
        // The line and the depot are both required for a run and are empty after "&Limpar", so
        // they are entered for every case before its own step.
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtTerminal");
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "txtDoc");
        c.prepara();
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/") + c.arquivo + QStringLiteral(".rpt")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Armador: MEDITERRANEAN"))) << texto.toStdString();
        // The code typed was MSC, but the parameter carries the line's numeric id.
        EXPECT_EQ(r().parametro(QStringLiteral("Armador")), QVariant(qlonglong(3)));
    }
    // Still the last case: a release filters on the outgoing terminal column, and the formula
    // holds the terminal's full name and not the typed code.
    EXPECT_TRUE(r().selecao().contains(QStringLiteral("{CNTR_RUN.TERM_ID_OUT}={?Terminal}")));
    EXPECT_EQ(r().valorFormula(QStringLiteral("TERMINAL")), QVariant(QStringLiteral("LIBRA TERMINAIS")));

    clica(f, QStringLiteral("cmdLimpar"));
    combo(f, "cboAtividade")->setCurrentIndex(0);
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtTerminal");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
}

// The refusals come in the order operation, terminal, line, depot. The first three are provoked on
// the fresh form and the depot one at the end, after "&Limpar" has emptied that box.
TEST_P(RelatoriosMovimento, DischargeAndShipmentReportNeedsTerminalLineAndDepot)
{
    QWidget* f = abre("mnuRelDesEmbVz", "frmRelEmbDesc");
    ASSERT_NE(f, nullptr);
    const QString run = QStringLiteral("cmdImprimir");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o tipo de entrada/saida !")});
    combo(f, "cboAtividade")->setCurrentIndex(0);
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o terminal !")});
    codigo(f, "txtTerminal", QStringLiteral("TECON"), "txtCodCliente");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o Cliente !")});

    struct Caso {
        int operacao;
        const char *terminal, *linha;
        QDateTime de, ate;
        QString arquivo;
        QStringList containers;
    };
    // Time of day counts as well as date. The shipment of MAEU1000004 is listed when the period
    // starts at 00:00 and gone when it starts at 09:01 on the same day. Its discharge is found
    // with a period that starts the day before.
    const Caso casos[] = {
        {0, "TECON", "MSC", emD(0, 0, 0), emD(0, 23, 59, 59), QStringLiteral("RELDESCVZ"), {QStringLiteral("MSCU1000001")}},
        {0, "TECON", "MAERSKLINE", emD(-1, 0, 0), emD(0, 23, 59), QStringLiteral("RELDESCVZ"), {QStringLiteral("MAEU1000004")}},
        {0, "LIBRA", "MSC", emD(0, 0, 0), emD(0, 23, 59), QStringLiteral("RELDESCVZ"), {}},
        {1, "LIBRA", "MAERSKLINE", emD(0, 0, 0), emD(0, 23, 59), QStringLiteral("RELEMBVZ"), {QStringLiteral("MAEU1000004")}},
        {1, "LIBRA", "MAERSKLINE", emD(0, 9, 1), emD(0, 23, 59), QStringLiteral("RELEMBVZ"), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        combo(f, "cboAtividade")->setCurrentIndex(c.operacao);
        codigo(f, "txtTerminal", QString::fromLatin1(c.terminal), "txtCodCliente");
        codigo(f, "txtCodCliente", QString::fromLatin1(c.linha), "txtCodTransp");
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "dtpEnt01");
        periodo(f, "dtpEnt01", c.de, "dtpEnt02", c.ate);
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/") + c.arquivo + QStringLiteral(".rpt")));
        // The formula shows the start down to the minute, so seconds given in a case would not
        // appear in it.
        EXPECT_EQ(r().valorFormula(QStringLiteral("DTINICIAL")), QVariant(c.de.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        // The expected name is read from the combo, which the typed terminal code has set, so the
        // table needs to hold codes only.
        EXPECT_TRUE(texto.contains(QStringLiteral("Terminal: ") + acha<QComboBox>(f, QStringLiteral("cboTerminal"))->currentText()));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    combo(f, "cboAtividade")->setCurrentIndex(1);
    codigo(f, "txtTerminal", QStringLiteral("LIBRA"), "txtCodCliente");
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodTransp");
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor informar o Deposito !")});
}

// The operation is the entry the box shows, picked or typed; a text that names neither is refused. The
// carrier list reloads for any text, a text of blanks included, and not for an empty one.
TEST_P(RelatoriosMovimento, DischargeAndShipmentReportTakesATypedOperationAndBlanksListCarriers)
{
    QWidget* f = abre("mnuRelDesEmbVz", "frmRelEmbDesc");
    ASSERT_NE(f, nullptr);
    const QString run = QStringLiteral("cmdImprimir");
    digita(f, QStringLiteral("cboAtividade"), QStringLiteral("xyz"));
    EXPECT_EQ(mensagensDe([&] { clica(f, run); }), QStringList{QStringLiteral("Por favor selecione o tipo de entrada/saida !")});
    // The typed operation is in lower case and selects no entry, so the index stays at -1. The run
    // still picks the shipment file, which means that the choice must be judged by the text in the
    // box and not by the index.
    digita(f, QStringLiteral("cboAtividade"), QStringLiteral("lib.embarque de vazio"));
    EXPECT_EQ(combo(f, "cboAtividade")->currentIndex(), -1);
    codigo(f, "txtTerminal", QStringLiteral("LIBRA"), "txtCodCliente");
    codigo(f, "txtCodCliente", QStringLiteral("MAERSKLINE"), "txtCodTransp");
    // No depot is typed in this test and "&Limpar" is not pressed, so the run works with the depot
    // the box already holds.
    periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59));
    confere(f, "cmdImprimir", {QStringLiteral("MAEU1000004")});
    EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/RELEMBVZ.rpt")));

    QComboBox* transp = combo(f, "cboTransp");
    // Here the popup is really opened and closed, so the reload is exercised the way a user would
    // trigger it. The empty text goes first, while the list is still unfilled, to show that
    // opening alone loads nothing.
    transp->setEditText(QString());
    transp->showPopup();
    transp->hidePopup();
    EXPECT_EQ(transp->count(), 0);
    transp->setEditText(QStringLiteral(" "));
    transp->showPopup();
    transp->hidePopup();
    QStringList nomes;
    for (int i = 0; i < transp->count(); ++i)
        nomes << transp->itemText(i);
    EXPECT_TRUE(nomes.contains(QStringLiteral("TRANSPORTES MARIMBONDO")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("TRANSX LOGISTICA")));
    // This name contains a blank just like the two above, so the typed text is not what keeps it
    // out of the list.
    EXPECT_FALSE(nomes.contains(QStringLiteral("TRANSP ANTIGA")));
}

// Choices a report does not take: each leaves its clause and formula out, whatever the box still holds.
TEST_P(RelatoriosMovimento, ChoicesAReportDoesNotTakeAddNothing)
{
    // Each case names its form and button, so a single loop can serve several forms. The
    // preparation takes the form as an argument because the table is built before any form is
    // open.
    struct Caso {
        const char *menu, *form, *run;
        std::function<void(QWidget*)> prepara;
        QStringList ausentes;          // texts the selection must not hold
        QStringList formulasAusentes;  // formulas left unset
        QList<std::pair<QString, QVariant>> valores;   // parameters or formulas the run sets
    };
    // Returns a preparation for the ship report, with the caller's extra steps run last. It
    // captures by copy because kind and mais are parameters that no longer exist when the loop
    // calls the result. Kinds 2 and 3 need direction 1, the others direction 0.
    const auto navio = [&](int kind, const std::function<void(QWidget*)>& mais) {
        return [=, this](QWidget* f) {
            clica(f, QStringLiteral("cmdLimpar"));
            combo(f, "cboTpMov")->setCurrentIndex(kind >= 2 ? 1 : 0);
            codigo(f, "txtCodNav", QStringLiteral("ANNA"), "txtViagem");
            combo(f, "cboEntSai")->setCurrentIndex(kind);
            codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTestado");
            mais(f);
        };
    };
    // The order is the point of this preparation: the document is typed under the receipt, then
    // the movement changes to release. Typed under the release, an unknown number would be refused
    // and cleared, as the road transfer test shows for "XYZ". This way "XYZ9" stays in the box and
    // reaches the run.
    const auto transferencia = [&](const QString& doc) {
        return [=, this](QWidget* f) {
            clica(f, QStringLiteral("cmdLimpar"));
            combo(f, "cboAtividade")->setCurrentIndex(0);
            codigo(f, "txtDoc", doc, "cboTipoCont");   // typed while the movement is a receipt: not looked up
            combo(f, "cboAtividade")->setCurrentIndex(1);
            codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtTerminal");
            codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
        };
    };
    const Caso casos[] = {
        // "Status" narrows the empty shipments only; the pickers count only while "Periodo" is ticked.
        {"mnuRelNavioVg", "frmRelNavioVg", "cmdImprimir",
         navio(2, [](QWidget* f) {
             // The option is on and a start date is set, but the kind is 2 and the period is not
             // ticked, so neither may leave a trace. With cboTestado left unpicked, Testado is
             // expected to be a single blank.
             acha<QRadioButton>(f, QStringLiteral("optStatus"))->setChecked(true);
             acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
         }),
         {QStringLiteral("CRUN_STATUS"), QStringLiteral("DATA_OUT")},
         {QStringLiteral("DATA_INIC"), QStringLiteral("DATA_FIM")},
         {{QStringLiteral("Testado"), QStringLiteral(" ")}}},
        // A release document typed before the movement was a release is used as typed; blanks add nothing.
        {"mnuRelTraRod", "frmRelTranRod", "cmdImprimir", transferencia(QStringLiteral("XYZ9")), {}, {QStringLiteral("TERMINAL")},
         {{QStringLiteral("Documento"), QStringLiteral("XYZ9")}}},
        {"mnuRelTraRod", "frmRelTranRod", "cmdImprimir", transferencia(QStringLiteral("   ")), {QStringLiteral("CRUN_DOC")}, {}, {}},
        // No line chosen: no line clause, and the heading's line name is empty.
        {"mnuRelTpEnt", "frmRelTpEntrada", "cmdImprimir",
         [&](QWidget* f) {
             clica(f, QStringLiteral("cmdLimpar"));
             auto* atividade = qobject_cast<ComboNome*>(combo(f, "cboAtividade"));
             // "&Limpar" has just emptied the activity list, so it is loaded again before activity
             // 1 can be found by its id.
             emit atividade->abrindoLista();
             atividade->setCurrentIndex(atividade->findData(qlonglong(1)));
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
         },
         {QStringLiteral("ARMADOR"), QStringLiteral("TRANSP_ID")},
         {},
         {{QStringLiteral("CLIENTE"), QString()}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.form);
        QWidget* f = abre(c.menu, c.form);
        ASSERT_NE(f, nullptr);
        c.prepara(f);
        // The control still holds what earlier runs set. Without this reset, a formula left over
        // from a previous case could make a check for an unset one fail, or a leftover value could
        // satisfy a check this run did not earn.
        r().reinicia();
        // No unit list is expected here, so the button is clicked directly instead of going
        // through confere. An empty message list shows that the form accepted its choices;
        // otherwise the checks below would be looking at a run that did not happen.
        EXPECT_TRUE(mensagensDe([&] { clica(f, QString::fromLatin1(c.run)); }).isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        for (const QString& t : c.ausentes)
            EXPECT_FALSE(r().selecao().contains(t)) << t.toStdString() << " in " << r().selecao().toStdString();
        for (const QString& n : c.formulasAusentes)
            EXPECT_FALSE(r().valorFormula(n).isValid()) << n.toStdString();
        for (const auto& [nome, valor] : c.valores) {
            // A name in the table may be a parameter or a formula. The parameter is tried first,
            // and the formula is read when no valid parameter has that name.
            const QVariant v = r().parametro(nome).isValid() ? r().parametro(nome) : r().valorFormula(nome);
            EXPECT_EQ(v, valor) << nome.toStdString();
        }
    }
}

// The TEST_P bodies above run only when their fixture is instantiated with parameter values, which
// is what this line is there for. A new test on the same fixture needs no line of its own.
QV_NOS_DOIS_BANCOS(RelatoriosMovimento);

}  // namespace
