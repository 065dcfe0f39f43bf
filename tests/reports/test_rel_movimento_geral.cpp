// The general, client, carrier, detailed general and rental movement report forms, opened from the main
// window's menu on the seeded depot: their checks, the report file each choice runs and the units it
// lists in the preview's PDF and in the workbook; the headings name only the filters applied; the rental
// reports' procedures on both engines.

#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace qv;
using namespace qv::test;

namespace {

class RelatoriosMovimentoGeral : public MundoRelatorios {
protected:
    // Picks the first name of a pair whose list is read only once a part of the name is typed.
    void escolhePorNome(QWidget* f, const char* combo, const QString& parte)
    {
        auto* c = qobject_cast<ComboNome*>(acha<QComboBox>(f, QString::fromLatin1(combo)));
        ASSERT_NE(c, nullptr);
        c->setEditText(parte);
        emit c->abrindoLista();
        ASSERT_GT(c->count(), 0) << combo;
        c->setCurrentIndex(0);
    }
    void opcao(QWidget* f, const char* nome) { acha<QRadioButton>(f, QString::fromLatin1(nome))->setChecked(true); }
    void periodo(QWidget* f, const char* a, const QDateTime& de, const char* b, const QDateTime& ate)
    {
        acha<QDateTimeEdit>(f, QString::fromLatin1(a))->setDateTime(de);
        acha<QDateTimeEdit>(f, QString::fromLatin1(b))->setDateTime(ate);
    }
    QStringList mensagensDe(QWidget* f, const char* botao)
    {
        prompts.limpa();
        clica(f, QString::fromLatin1(botao));
        return prompts.textos();
    }
    report::ControleRelatorio& r() { return report::CSTRELATORIO(); }
    bool arquivoE(const QString& nome) { return r().arquivo().endsWith(QStringLiteral("Relatorios/") + nome + QStringLiteral(".rpt")); }
};

TEST_P(RelatoriosMovimentoGeral, GeneralMovementReportRunsItsEightLayouts)
{
    QWidget* f = abre("mnuRelTpEntGeral", "frmRelTpEntGeral");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(combo(f, "cboTpSaida")->isEnabled());
    EXPECT_FALSE(combo(f, "cboMargem")->isEnabled());
    EXPECT_EQ(combo(f, "cboTpSaida")->itemText(1), QStringLiteral("Liberacao Embarque de Vazios   "));
    EXPECT_EQ(combo(f, "cboTpSaida")->itemText(6), QStringLiteral("Liberacao Exportacao Interno"));

    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o Tipo de Movimentação !")});
    escolhe(f, "cbomov", 0);
    EXPECT_TRUE(combo(f, "cboMargem")->isEnabled());
    EXPECT_FALSE(combo(f, "cboTpSaida")->isEnabled());
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o tipo do Container !")});
    opcao(f, "optISO");
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor informe o cliente !")});

    struct Caso {
        int movimento;
        const char* layout;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    auto texto = [&](const char* nome, const QString& t) { acha<QLineEdit>(f, QString::fromLatin1(nome))->setText(t); };
    const Caso casos[] = {
        {0, "optISO", [] {}, QStringLiteral("RelEntradaISO"), {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000002"), QStringLiteral("MSCU1000003")}},
        {0, "optNormal",
         [&] {
             escolhe(f, "cboMargem", 1);
             clica(f, QStringLiteral("cmdLimpar"));
             escolhe(f, "cbomov", 0);
             opcao(f, "optNormal");
             marca(f, {3, 17});
             codigo(f, "txtDepot", QStringLiteral("SSZ"), "txtDoc");
             periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59, 59));
             EXPECT_EQ(combo(f, "cboMargem")->currentIndex(), 1);
         },
         QStringLiteral("RelEntrada"), {QStringLiteral("MSCU1000002")}},
        {0, "optNormal", [&] { acha<QCheckBox>(f, QStringLiteral("chk3Rd"))->setChecked(true); }, QStringLiteral("RelEntrada"),
         {QStringLiteral("MSCU1000002")}},
        // A service request takes the place of the period.
        {0, "optISO",
         [&] {
             texto("txtDoc", QStringLiteral("OS-1"));
             periodo(f, "dtpEnt01", emD(-9, 0, 0), "dtpEnt02", emD(-9, 0, 0));
         },
         QStringLiteral("RelEntradaISO"), {QStringLiteral("MSCU1000001")}},
        {0, "optISO", [&] { escolhe(f, "cboTipoCont", 1); }, QStringLiteral("RelEntradaISO"), {QStringLiteral("MSCU1000002")}},
        {0, "optISO", [&] { escolhe(f, "cboTamanho", 1); }, QStringLiteral("RelEntradaISO"), {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000003")}},
        {0, "optISO", [&] { codigo(f, "txtTpCntr", QStringLiteral("45R1"), "txtDepot"); }, QStringLiteral("RelEntradaISO"),
         {QStringLiteral("MSCU1000002")}},
        {1, "optNormal", [&] { acha<QCheckBox>(f, QStringLiteral("chkStatus"))->setChecked(true); }, QStringLiteral("RelSaida"),
         {QStringLiteral("MAEU1000004"), QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008"), QStringLiteral("MSCU1000010")}},
        {1, "optISO",
         [&] {
             acha<QCheckBox>(f, QStringLiteral("chkStatus"))->setChecked(true);
             acha<QCheckBox>(f, QStringLiteral("chkIncod"))->setChecked(true);
         },
         QStringLiteral("RelSaidaISO"), {QStringLiteral("MSCU1000008")}},
        {1, "optISO", [&] { escolhe(f, "cboTpSaida", 6); }, QStringLiteral("RelSaidaSemStatusISO"), {QStringLiteral("MSCU1000008")}},
        {1, "optNormal", [] {}, QStringLiteral("RelSaidaSemStatus"),
         {QStringLiteral("MAEU1000004"), QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008"), QStringLiteral("MSCU1000010")}},
        {1, "optNormal", [&] { texto("txtDoc", QStringLiteral("OS-4")); }, QStringLiteral("RelSaidaSemStatus-OS"), {QStringLiteral("MAEU1000004")}},
        {1, "optISO", [&] { texto("txtDoc", QStringLiteral("OS-4")); }, QStringLiteral("RelSaidaSemStatusISO-OS"), {QStringLiteral("MAEU1000004")}},
        // A kind of gate-out chosen before the movement turned to "Entrada" still limits the gate-ins.
        {1, "optISO",
         [&] {
             escolhe(f, "cboTpSaida", 1);
             escolhe(f, "cbomov", 0);
             periodo(f, "dtpEnt01", emD(-1, 0, 0), "dtpEnt02", emD(0, 23, 59, 59));
         },
         QStringLiteral("RelEntradaISO"), {QStringLiteral("MAEU1000004")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString() + " " + c.containers.join(QLatin1Char(',')).toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        combo(f, "cboMargem")->setCurrentIndex(-1);   // "&Limpar" leaves the margin as it was
        escolhe(f, "cbomov", c.movimento);
        opcao(f, c.layout);
        marca(f, {3, 17});
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "txtDoc");
        periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59, 59));
        c.prepara();
        confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
        EXPECT_EQ(r().tituloJanela(), QStringLiteral("Relatório de Movimentações (Geral)"));
        EXPECT_FALSE(r().valorFormula(QStringLiteral("NOME_CLIENTE")).isValid());
    }
    EXPECT_EQ(r().parametro(QStringLiteral("TipoSaida")), QVariant(qlonglong(12)));

    // One line chosen: the heading names it instead of the depot applied.
    clica(f, QStringLiteral("cmdLimpar"));
    escolhe(f, "cbomov", 0);
    opcao(f, "optNormal");
    marca(f, {3});
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "txtDoc");
    periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59, 59));
    const QString t = confere(f, "cmdImprimir", {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000002"), QStringLiteral("MSCU1000003")});
    EXPECT_EQ(r().valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QStringLiteral("MEDITERRANEAN")));
    EXPECT_FALSE(r().valorFormula(QStringLiteral("Deposito")).isValid());
    EXPECT_TRUE(t.contains(QStringLiteral("Armador: MEDITERRANEAN")));
    EXPECT_FALSE(t.contains(QStringLiteral("Depósito: SANTOS")));

    // The kind of gate-out takes typing, which chooses none.
    EXPECT_TRUE(combo(f, "cboTpSaida")->isEditable());
    // The company is read once the report is chosen: its failure carries the run's title.
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Relatorio por Tipo de Entrada (GERAL)"));
}

TEST_P(RelatoriosMovimentoGeral, ClientReportHeadingNamesOnlyTheClientApplied)
{
    QWidget* f = abre("mnuRelImpExp", "frmRelCliente");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor Selecione o Tipo de Movimentação !")});
    EXPECT_FALSE(acha<QCheckBox>(f, QStringLiteral("chkTotal"))->isEnabled());
    escolhe(f, "cboTpMov", 1);
    EXPECT_EQ(acha<QLabel>(f, QStringLiteral("Label14"))->text(), QStringLiteral("Exportador"));
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkTotal"))->isEnabled());

    // The cargo list: the own bookings' cargo texts, those that begin with what was typed.
    auto* mercadoria = qobject_cast<ComboNome*>(combo(f, "cboMercadoria"));
    ASSERT_NE(mercadoria, nullptr);
    emit mercadoria->abrindoLista();
    EXPECT_EQ(mercadoria->count(), 2);
    mercadoria->setEditText(QStringLiteral("S"));
    emit mercadoria->abrindoLista();
    ASSERT_EQ(mercadoria->count(), 1);
    EXPECT_EQ(mercadoria->itemText(0), QStringLiteral("SOJA"));

    struct Caso {
        int lado;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
        QStringList linhas = {};   // lines the preview must show
    };
    const Caso casos[] = {
        {0, [] {}, QStringLiteral("CLIENTEIN"), {QStringLiteral("MSCU1000002"), QStringLiteral("TEXU1000006")}},
        {0, [&] { codigo(f, "txtCodCliente", QStringLiteral("BETA"), "txtCodArm"); }, QStringLiteral("CLIENTEIN"), {}},
        {0, [&] { codigo(f, "txtCodArm", QStringLiteral("TEX"), "dtpEnt01"); }, QStringLiteral("CLIENTEIN"), {QStringLiteral("TEXU1000006")}},
        {1, [] {}, QStringLiteral("CLIENTEOUT"),
         {QStringLiteral("MSCU1000007"), QStringLiteral("MSCU1000008"), QStringLiteral("TEXU1000009"), QStringLiteral("TEXU1000014")}},
        {1, [&] { codigo(f, "txtCodCliente", QStringLiteral("BETA"), "txtCodArm"); }, QStringLiteral("CLIENTEOUT"),
         {QStringLiteral("MSCU1000007"), QStringLiteral("TEXU1000009")}},
        {1,
         [&] {
             emit mercadoria->abrindoLista();
             mercadoria->setCurrentIndex(mercadoria->findText(QStringLiteral("CAFE")));
         },
         QStringLiteral("CLIENTEOUT"), {QStringLiteral("MSCU1000007")}},
        // The totals alone: the exporters' and types' lines with their counts, no unit.
        {1, [&] { acha<QCheckBox>(f, QStringLiteral("chkTotal"))->setChecked(true); }, QStringLiteral("CLIENTEOUT-TOTAIS"), {},
         {QStringLiteral("Total Exportador: "), QStringLiteral("Total de containers")}},
        {1, [&] { escolhe(f, "cboTipoCont", 1); }, QStringLiteral("CLIENTEOUT"), {QStringLiteral("MSCU1000008")}},
        // The cargo and the totals of the export side change nothing on the import side.
        {1,
         [&] {
             acha<QCheckBox>(f, QStringLiteral("chkTotal"))->setChecked(true);
             emit mercadoria->abrindoLista();
             mercadoria->setCurrentIndex(0);
             escolhe(f, "cboTpMov", 0);
         },
         QStringLiteral("CLIENTEIN"), {QStringLiteral("MSCU1000002"), QStringLiteral("TEXU1000006")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString() + " " + c.containers.join(QLatin1Char(',')).toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        escolhe(f, "cboTpMov", c.lado);
        acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
        acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboMercadoria");
        c.prepara();
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
        for (const QString& l : c.linhas)
            EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("DEPOT FIRMA LTDA")));
        EXPECT_EQ(r().tituloJanela(), QStringLiteral("Relatorio de Importação/Exportação"));
    }
    EXPECT_FALSE(r().selecao().contains(QStringLiteral("BKG_CARGA")));

    // A client name typed but not chosen filters nothing, and the heading does not name it.
    clica(f, QStringLiteral("cmdLimpar"));
    escolhe(f, "cboTpMov", 0);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboMercadoria");
    combo(f, "cboCliente")->setEditText(QStringLiteral("Exportadora Beta"));
    const QString texto = confere(f, "cmdImprimir", {QStringLiteral("MSCU1000002"), QStringLiteral("TEXU1000006")});
    EXPECT_EQ(r().valorFormula(QStringLiteral("CLIENTE")), QVariant(QString()));
    EXPECT_FALSE(texto.contains(QStringLiteral("Beta"), Qt::CaseInsensitive));
    // Letters are kept as typed on this form.
    digita(f, QStringLiteral("txtCodCliente"), QStringLiteral("alfa"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text(), QStringLiteral("alfa"));

    clica(f, QStringLiteral("cmdLimpar"));
    escolhe(f, "cboTpMov", 0);
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor informar o Deposito !")});
}

TEST_P(RelatoriosMovimentoGeral, CarrierReportHeadingNamesOnlyTheClientApplied)
{
    QWidget* f = abre("mnuRelTransport", "frmRelTransportadora");
    ASSERT_NE(f, nullptr);
    opcao(f, "optEnt");
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione a Transportadora !")});
    combo(f, "cboTransp")->setEditText(QStringLiteral("TRANSPORTES MARIMBONDO"));
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione a Transportadora !")});

    struct Caso {
        const char* lado;
        const char* cliente;   // a code, or "" for none
        QStringList containers;
        QString arquivo;
    };
    const Caso casos[] = {
        {"optEnt", "", {QStringLiteral("MSCU1000002")}, QStringLiteral("R-TRANSP-IN")},
        {"optEnt", "ALFA", {QStringLiteral("MSCU1000002")}, QStringLiteral("R-TRANSP-IN")},
        {"optEnt", "BETA", {}, QStringLiteral("R-TRANSP-IN")},
        {"optSaida", "", {QStringLiteral("MSCU1000007")}, QStringLiteral("R-TRANSP-OUT")},
        {"optSaida", "BETA", {QStringLiteral("MSCU1000007")}, QStringLiteral("R-TRANSP-OUT")},
        {"optSaida", "ALFA", {}, QStringLiteral("R-TRANSP-OUT")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lado) + " " + c.cliente);
        clica(f, QStringLiteral("cmdLimpar"));
        prompts.limpa();
        escolhePorNome(f, "cboTransp", QStringLiteral("MARIM"));
        EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o tipo de Movimentação !")});
        opcao(f, c.lado);
        EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
        codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
        if (*c.cliente)
            codigo(f, "txtCodCliente", QString::fromLatin1(c.cliente), "txtDepot");
        periodo(f, "dtpIni", emD(0, 0, 0), "dtpFim", emD(0, 23, 59, 59));
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("MARIMBONDO"))) << texto.toStdString();
        EXPECT_EQ(r().valorFormula(QStringLiteral("TEXTO")),
                  QVariant(QString::fromLatin1(*c.lado == 'o' && c.lado[3] == 'E' ? "RELATORIO DE ENTRADA TRANSPORTADORA = TRANSPORTES MARIMBONDO"
                                                                                  : "RELATORIO DE SAIDA TRANSPORTADORA = TRANSPORTES MARIMBONDO")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("CLIENTE")).isValid(), *c.cliente != 0);
    }

    // A client typed but never chosen: no filter, and neither the preview's nor the workbook's heading
    // names it.
    clica(f, QStringLiteral("cmdLimpar"));
    escolhePorNome(f, "cboTransp", QStringLiteral("MARIM"));
    opcao(f, "optEnt");
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTipoCont");
    periodo(f, "dtpIni", emD(0, 0, 0), "dtpFim", emD(0, 23, 59, 59));
    combo(f, "cboCliente")->setEditText(QStringLiteral("EXPORTADORA BETA"));
    const QString texto = confere(f, "cmdImprimir", {QStringLiteral("MSCU1000002")});
    EXPECT_FALSE(texto.contains(QStringLiteral("BETA")));
    ASSERT_FALSE(abertos.isEmpty());
    for (const QVariantList& l : planilha::leiaPrimeiraFolha(abertos.last()))
        for (const QVariant& v : l)
            EXPECT_FALSE(v.toString().contains(QStringLiteral("BETA"))) << v.toString().toStdString();
}

TEST_P(RelatoriosMovimentoGeral, DetailedGeneralMovementCoversTheReferenceDay)
{
    QWidget* f = abre("mnuRelTelex", "frmRelTelex");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Selecione o Armador/Leasing !")});

    // Every line is offered, an inactive one too.
    codigo(f, "txtCodCliente", QStringLiteral("OLDL"), "txtDepot");
    EXPECT_EQ(combo(f, "cboCliente")->currentText(), QStringLiteral("LINHA ANTIGA"));

    struct Caso {
        const char* linha;
        QDate dia;
        QStringList containers;
    };
    const Caso casos[] = {
        {"MSC", kDiaD,
         {QStringLiteral("MSCU1000001"), QStringLiteral("MSCU1000002"), QStringLiteral("MSCU1000003"), QStringLiteral("MSCU1000007"),
          QStringLiteral("MSCU1000008"), QStringLiteral("MSCU1000010")}},
        {"MAERSKLINE", kDiaD.addDays(-1), {QStringLiteral("MAEU1000004")}},
        {"OLDL", kDiaD, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        codigo(f, "txtCodCliente", QString::fromLatin1(c.linha), "txtDepot");
        acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(c.dia);
        const QString texto = confere(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(arquivoE(QStringLiteral("RelMovGeral")));
        EXPECT_EQ(r().parametro(QStringLiteral("DataInicial")), QVariant(c.dia));
        EXPECT_EQ(r().parametro(QStringLiteral("DataFinal")), QVariant(c.dia.addDays(1)));
        EXPECT_EQ(r().valorFormula(QStringLiteral("DtPosicao")), QVariant(c.dia));
        EXPECT_TRUE(texto.contains(QStringLiteral("Posição de ") + c.dia.toString(QStringLiteral("dd/MM/yyyy")))) << texto.toStdString();
    }
    // The last day of a year ends at the first of the next.
    acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(QDate(2024, 12, 31));
    confere(f, "cmdVisualizar", {});
    EXPECT_EQ(r().parametro(QStringLiteral("DataFinal")), QVariant(QDate(2025, 1, 1)));

    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Selecione o Armador/Leasing !")});
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpDtInicial");
    EXPECT_EQ(mensagensDe(f, "cmdVisualizar"), QStringList{QStringLiteral("Selecione o Deposito !")});
}

TEST_P(RelatoriosMovimentoGeral, RentalMovementReportsRunOnTheirProcedures)
{
    QWidget* f = abre("mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(combo(f, "cboDepot")->currentIndex(), -1);   // no depot at opening
    EXPECT_FALSE(combo(f, "cbomov")->isEnabled());
    EXPECT_EQ(acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt02"))->time(), QTime(23, 59));
    QStringList clientes;
    for (int i = 0; i < combo(f, "cboCliente")->count(); ++i)
        clientes.append(combo(f, "cboCliente")->itemText(i));
    EXPECT_EQ(clientes, (QStringList{QStringLiteral("98.765.432/0001-10 - EXPORTADORA BETA"), QStringLiteral("12.345.678/0001-95 - IMPORTADORA ALFA")}));
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor selecione o Tipo de Movimentação !")});
    escolhe(f, "cboTipoRel", 0);
    EXPECT_EQ(combo(f, "cbomov")->itemText(1), QStringLiteral("Locados"));
    escolhe(f, "cbomov", 1);
    EXPECT_EQ(mensagensDe(f, "cmdImprimir"), QStringList{QStringLiteral("Por favor informe o Armador !")});

    // The client by code: not found empties both boxes without a word.
    prompts.limpa();
    codigo(f, "txtCodCliente", QStringLiteral("XYZ"), "txtTpCntr");
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text().isEmpty());
    EXPECT_TRUE(prompts.textos().isEmpty());

    struct Caso {
        int tipo, movimento;
        std::function<void()> prepara;
        QString arquivo;
        QStringList containers;
    };
    const Caso casos[] = {
        {0, 0, [] {}, QStringLiteral("RelEntrada_Financeiro"), {QStringLiteral("TEXU1000006")}},
        // The whole last minute of the period is in: the rental at 23:59:30 with a period ending 23:59.
        {0, 1, [] {}, QStringLiteral("RelSaidaSemStatus_Financeiro"), {QStringLiteral("TEXU1000009"), QStringLiteral("TEXU1000014")}},
        {1, 0, [] {}, QStringLiteral("RelEntrada_Operacional"), {QStringLiteral("TEXU1000006")}},
        {1, 1, [] {}, QStringLiteral("RelSaidaSemStatus_Operacional"), {QStringLiteral("TEXU1000009"), QStringLiteral("TEXU1000014")}},
        {0, 1,
         [&] {
             codigo(f, "txtCodCliente", QStringLiteral("ALFA"), "txtTpCntr");
             EXPECT_EQ(combo(f, "cboCliente")->currentIndex(), 1);
         },
         QStringLiteral("RelSaidaSemStatus_Financeiro"),
         {QStringLiteral("TEXU1000014")}},
        {1, 1, [&] { codigo(f, "txtCodCliente", QStringLiteral("ALFA"), "txtTpCntr"); }, QStringLiteral("RelSaidaSemStatus_Operacional"),
         {QStringLiteral("TEXU1000014")}},
        {0, 1, [&] { escolhe(f, "cboTamanho", 2); }, QStringLiteral("RelSaidaSemStatus_Financeiro"), {QStringLiteral("TEXU1000009")}},
        {1, 1, [&] { escolhe(f, "cboTamanho", 2); }, QStringLiteral("RelSaidaSemStatus_Operacional"), {QStringLiteral("TEXU1000009")}},
        {0, 1, [&] { codigo(f, "txtTpCntr", QStringLiteral("22G1"), "txtDepot"); }, QStringLiteral("RelSaidaSemStatus_Financeiro"),
         {QStringLiteral("TEXU1000014")}},
        {1, 0, [&] { codigo(f, "txtDepot", QStringLiteral("RIO"), "cboTamanho"); }, QStringLiteral("RelEntrada_Operacional"), {}},
        {0, 0, [&] { codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTamanho"); }, QStringLiteral("RelEntrada_Financeiro"),
         {QStringLiteral("TEXU1000006")}},
        {1, 1, [&] { periodo(f, "dtpEnt01", emD(0, 10, 1), "dtpEnt02", emD(0, 23, 58)); }, QStringLiteral("RelSaidaSemStatus_Operacional"), {}},
        {0, 1, [&] { periodo(f, "dtpEnt01", emD(0, 10, 0), "dtpEnt02", emD(0, 10, 0)); }, QStringLiteral("RelSaidaSemStatus_Financeiro"),
         {QStringLiteral("TEXU1000009")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString() + " " + c.containers.join(QLatin1Char(',')).toStdString());
        clica(f, QStringLiteral("cmdLimpar"));
        escolhe(f, "cboTipoRel", c.tipo);
        escolhe(f, "cbomov", c.movimento);
        marca(f, {40});
        periodo(f, "dtpEnt01", emD(0, 0, 0), "dtpEnt02", emD(0, 23, 59));
        c.prepara();
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
        EXPECT_EQ(r().valorFormula(QStringLiteral("NOME_CLIENTE")), QVariant(QStringLiteral("TEXTAINER")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Armador: TEXTAINER")));
        // One line: the heading names it, never the depot.
        EXPECT_FALSE(r().valorFormula(QStringLiteral("Deposito")).isValid());
        if (!c.arquivo.endsWith(QStringLiteral("Operacional")) || c.movimento == 0) {
            EXPECT_EQ(r().parametroProcedimento(0), QStringLiteral("40"));
            EXPECT_EQ(r().parametroProcedimento(1), acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt01"))->dateTime().toString(QStringLiteral("yyyyMMdd HH:mm")));
            EXPECT_EQ(r().selecao(), c.movimento == 0 ? QStringLiteral("1=1 ") : QString());
        } else {
            EXPECT_TRUE(r().parametroProcedimento(0).isEmpty());
            EXPECT_TRUE(r().selecao().startsWith(QStringLiteral(" {v_RelSaidaSemStatus.ARM_ID} in {?Linhas} ")));
        }
    }
    // Nothing chosen: "0" for the depot, the client, the type and the size.
    EXPECT_EQ(r().parametroProcedimento(3), QStringLiteral("0"));
    EXPECT_EQ(r().parametroProcedimento(6), QStringLiteral("0"));

    // Enter in the client combo finds the first client whose name holds the text.
    clica(f, QStringLiteral("cmdLimpar"));
    auto* cliente = combo(f, "cboCliente");
    cliente->setFocus();
    cliente->setEditText(QStringLiteral("BET"));
    tecla(f, QStringLiteral("cboCliente"), Qt::Key_Return);
    cliente->hidePopup();
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text(), QStringLiteral("BETA"));
    EXPECT_EQ(cliente->currentText(), QStringLiteral("98.765.432/0001-10 - EXPORTADORA BETA"));
    EXPECT_EQ(cliente->currentData().toLongLong(), 12);
}

QV_NOS_DOIS_BANCOS(RelatoriosMovimentoGeral);

}  // namespace

// A choice typed into a box that takes typing is the entry the box shows (the form upper-cases it, accents
// may be left out); a text that names no entry is refused with the screen's message, never run as the
// other report.
TEST_P(RelatoriosMovimentoGeral, TypedChoiceRunsTheReportTheBoxShows)
{
    struct Caso {
        const char* menu;
        const char* form;
        std::function<void(QWidget*)> prepara;
        QString arquivo;   // empty: refused with the message
        QString mensagem;
        QVariant saida = {};   // the kind of gate-out the run filters by
    };
    const auto digitaSai = [](QWidget* f, const char* nome, const QString& t) {
        digita(f, QString::fromLatin1(nome), t);
        foca(f, QStringLiteral("cmdImprimir"));
        processa();
    };
    const auto geral = [&](const QString& mov, const QString& saida = {}) {
        return [=, this](QWidget* f) {
            opcao(f, "optNormal");
            marca(f, {3, 17});
            if (!saida.isEmpty()) {
                escolhe(f, "cbomov", 1);
                digitaSai(f, "cboTpSaida", saida);
            }
            digitaSai(f, "cbomov", mov);
        };
    };
    const auto locacao = [&](const QString& tipo, const QString& mov) {
        return [=, this](QWidget* f) {
            escolhe(f, "cboTipoRel", 0);   // fills the movements
            escolhe(f, "cbomov", 1);
            digitaSai(f, "cboTipoRel", tipo);
            digitaSai(f, "cbomov", mov);
            marca(f, {40});
        };
    };
    const QString semMov = QStringLiteral("Por favor selecione o Tipo de Movimentação !");
    const Caso casos[] = {
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral("entrada")), QStringLiteral("RelEntrada"), {}},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral("saida")), QStringLiteral("RelSaidaSemStatus"), {}},
        // Any text other than "Entrada" runs the gate-outs, a blank one too; a kind naming no entry filters nothing.
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral("ENTRAR")), QStringLiteral("RelSaidaSemStatus"), {}},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral(" ")), QStringLiteral("RelSaidaSemStatus"), {}},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QString()), {}, semMov},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral("saida"), QStringLiteral("liberacao vendas")),
         QStringLiteral("RelSaidaSemStatus"), {}, qlonglong(16)},
        {"mnuRelTpEntGeral", "frmRelTpEntGeral", geral(QStringLiteral("saida"), QStringLiteral("VENDAS")),
         QStringLiteral("RelSaidaSemStatus"), {}},
        {"mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao", locacao(QStringLiteral("financeiro"), QStringLiteral("devolvidos")),
         QStringLiteral("RelEntrada_Financeiro"), {}},
        {"mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao", locacao(QStringLiteral("operacional"), QStringLiteral("devolvidos")),
         QStringLiteral("RelEntrada_Operacional"), {}},
        // A report type naming no entry is the financial report; a movement naming none is a gate-out.
        {"mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao", locacao(QStringLiteral("OPERA"), QStringLiteral("locados")),
         QStringLiteral("RelSaidaSemStatus_Financeiro"), {}},
        {"mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao", locacao(QStringLiteral("financeiro"), QStringLiteral("LOCADO")),
         QStringLiteral("RelSaidaSemStatus_Financeiro"), {}},
        {"mnufrmRelTpEntGeral", "frmRelTpEntGeralLocacao", locacao(QStringLiteral("financeiro"), QString()), {}, semMov},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.form) + " " + c.arquivo.toStdString() + c.mensagem.toStdString());
        QWidget* f = abre(c.menu, c.form);
        ASSERT_NE(f, nullptr);
        clica(f, QStringLiteral("cmdLimpar"));
        c.prepara(f);
        r().reinicia();
        const qsizetype antes = janelas.size();
        const QStringList m = mensagensDe(f, "cmdImprimir");
        if (c.arquivo.isEmpty()) {
            EXPECT_EQ(m, QStringList{c.mensagem});
            EXPECT_EQ(janelas.size(), antes);
        } else {
            EXPECT_TRUE(m.isEmpty()) << m.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(arquivoE(c.arquivo)) << r().arquivo().toStdString();
            if (c.form == std::string("frmRelTpEntGeral"))
                EXPECT_EQ(r().parametro(QStringLiteral("TipoSaida")), c.saida);
        }
    }
}
