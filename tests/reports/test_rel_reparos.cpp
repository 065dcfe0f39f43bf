// The repair and survey report forms (damaged, repaired, repaired by workshop and in detail, surveyed,
// ship/voyage with damage, washing, PTI, genset fuelling), opened from the main window's menu on the
// seeded depot extended with estimates, workshop passages, washings, PTIs and fuellings: their checks,
// the selection each choice makes, and the rows of the preview's PDF and of the exported workbook (read
// back by openpyxl as well).

#include "MundoRelatorios.h"

#include "platform/workbook/LeituraPlanilha.h"
#include "reports/frame/Filtros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScreen>
#include <QProcess>
#include <QRadioButton>

using namespace qv;
using namespace qv::test;

namespace {

class RelatoriosReparos : public MundoRelatorios {
protected:
    void SetUp() override
    {
        MundoRelatorios::SetUp();
        if (IsSkipped())
            return;
        semeiaReparos();
    }

    // The repair road of the world, around D:
    //   20 MSC dry, in, surveyed D-19, out of workshop 1 on D, revisions 0 and 1 (1: a welding line the
    //      line pays and a painting line the importer pays), washed on D, ship ANNA voyage 077X;
    //   21 MSC reefer 33 t, heavy damage, import return of ALFA, surveyed D-19, out of workshop 2 on D-10,
    //      gone out on D, washed on D, PTI on D-1, voyage 077X;
    //   22 MAERSK dry 30.5 t, surveyed D-19, out of workshop 1 on D-10, gone out on D, washed on D-15;
    //   23 MSC dry, import return of BETA, surveyed D-19, out of workshop 2 on D-2, gone out on D;
    //   24 MSC reefer, in, surveyed sound on D-2 (an estimate without lines), PTI on D with a remark;
    //   25 MSC voyage 077X without estimate; 26 MSC voyage 077X with only a replaced revision 0;
    //   27 MSC genset gone out on D, fuelled on D-3; 28 MAERSK genset in, fuelled on D;
    //   29 MSC genset gone out on D, fuelled on D for MAERSK; and the MSC genset 3 of the world, fuelled on D.
    void semeiaReparos()
    {
        executa(QStringLiteral("INSERT INTO OFICINAS (OFIC_ID, OFIC_CODE, OFIC_NOME, OFIC_COMPLETED) VALUES (2, 'OF2', 'OFICINA NORTE', 'T')"));
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (77, 'VIST', 'VISTORIADOR X')"));
        executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (78, 'OUTRO', 'VISTORIADOR Y')"));
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME) VALUES (901, 'SOLD', 'SOLDA')"));
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME) VALUES (902, 'PINT', 'PINTURA')"));
        for (const QVariantList& t : {QVariantList{11, 3, 901}, QVariantList{12, 3, 902}, QVariantList{13, 17, 902}})
            executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_CODE) VALUES (?, ?, ?, 'R')"), t);

        using M = QVariantMap;
        const QDateTime vist = emD(-19, 10, 0);
        const QList<Visita> novas = {
            {20, "MSCU1000020", 3, 1, 501, 26000, 1, emD(-20, 8, 0), "OK",
             M{{"CRUN_DT_VISTORIA", vist}, {"CRUN_OFIC_EST_OUT", emD(0, 10, 0)}, {"OFIC_ID", 1}, {"CRUN_HDAMAGE", 0}, {"NAV_ID_IN", 1},
               {"VIAGEM_IN", "077X"}}},
            {21, "MSCU1000021", 3, 1, 502, 33000, 3, emD(-20, 8, 0), "OK",
             M{{"CRUN_DT_VISTORIA", vist}, {"CRUN_OFIC_EST_OUT", emD(-10, 10, 0)}, {"OFIC_ID", 2}, {"CRUN_HDAMAGE", 1}, {"CLIENTE_ID_IN", 11},
               {"DATA_OUT", emD(0, 12, 0)}, {"CRUN_DATA_PTI", emD(-1, 9, 0)}, {"NAV_ID_IN", 1}, {"VIAGEM_IN", "077X"}}},
            {22, "MAEU1000022", 17, 1, 501, 30500, 1, emD(-20, 8, 0), "OK",
             M{{"CRUN_DT_VISTORIA", vist}, {"CRUN_OFIC_EST_OUT", emD(-10, 10, 0)}, {"OFIC_ID", 1}, {"CRUN_HDAMAGE", 0}, {"DATA_OUT", emD(0, 12, 0)}}},
            {23, "MSCU1000023", 3, 1, 504, 26000, 3, emD(-20, 8, 0), "OK",
             M{{"CRUN_DT_VISTORIA", vist}, {"CRUN_OFIC_EST_OUT", emD(-2, 10, 0)}, {"OFIC_ID", 2}, {"CRUN_HDAMAGE", 0}, {"CLIENTE_ID_IN", 12},
               {"DATA_OUT", emD(0, 13, 0)}}},
            {24, "MSCU1000024", 3, 1, 502, 29000, 1, emD(-3, 8, 0), "OK",
             M{{"CRUN_DT_VISTORIA", emD(-2, 9, 0)}, {"CRUN_DATAOK", emD(-2, 9, 30)}, {"CRUN_HDAMAGE", 0}, {"CRUN_DATA_PTI", emD(0, 9, 0)},
               {"CRUN_PTI_RMK", "SETPOINT -18"}}},
            {25, "MSCU1000025", 3, 1, 501, 26000, 1, emD(-20, 9, 0), "WS", M{{"NAV_ID_IN", 1}, {"VIAGEM_IN", "077X"}}},
            {26, "MSCU1000026", 3, 1, 501, 26000, 1, emD(-20, 9, 0), "AR",
             M{{"CRUN_DT_VISTORIA", vist}, {"NAV_ID_IN", 1}, {"VIAGEM_IN", "077X"}}},
            {27, "MSCU1000027", 3, 1, 503, 0, 1, emD(-5, 8, 0), "OK", M{{"DATA_OUT", emD(0, 11, 0)}}},
            {28, "MAEU1000028", 17, 1, 503, 0, 1, emD(-5, 8, 0), "OK", M{}},
            {29, "MSCU1000029", 3, 1, 503, 0, 1, emD(-5, 8, 0), "OK", M{{"DATA_OUT", emD(0, 14, 0)}}},
        };
        for (const Visita& v : novas)
            grava(v);

        // Estimates: (id, visit, revision, latest mark, code, surveyor); unit 21 surveyed by another.
        for (const QVariantList& e : {QVariantList{20, 20, 0, 0, QStringLiteral("MSC00020"), 77}, QVariantList{21, 20, 1, 1, QStringLiteral("MSC00020"), 77},
                                      QVariantList{22, 21, 0, 1, QStringLiteral("MSC00021"), 78}, QVariantList{23, 22, 0, 1, QStringLiteral("MAE00022"), 77},
                                      QVariantList{24, 23, 0, 1, QStringLiteral("MSC00023"), 77}, QVariantList{25, 24, 0, 1, QStringLiteral("MSC00024"), 77},
                                      QVariantList{26, 26, 0, 0, QStringLiteral("MSC00026"), 77}})
            executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV, ESMT_CODIGO, USUA_ID, FUNC_ID) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    e + QVariantList{e.last()});
        // Lines: (estimate, visit, item, service, paying party, labour, material).
        for (const QVariantList& i : {QVariantList{20, 20, 1, 901, QStringLiteral("A"), 10, 0}, QVariantList{21, 20, 1, 901, QStringLiteral("A"), 50, 30},
                                      QVariantList{21, 20, 2, 902, QStringLiteral("T"), 20, 5}, QVariantList{22, 21, 1, 901, QStringLiteral("A"), 40, 0},
                                      QVariantList{23, 22, 1, 902, QStringLiteral("A"), 15, 0}, QVariantList{24, 23, 1, 902, QStringLiteral("T"), 12, 0},
                                      QVariantList{26, 26, 1, 902, QStringLiteral("A"), 9, 0}})
            executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, ITES_RESPONSAVEL, ITES_VLR_TOT_HH_CB, "
                                   "ITES_VLR_TOT_MAT_CB) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    i);
        // Washings: (visit, date, status, washer, value).
        for (const QVariantList& l : {QVariantList{20, emD(0, 9, 0), QStringLiteral("S"), 1, 80}, QVariantList{21, emD(0, 8, 0), QStringLiteral("S"), 1, 90},
                                      QVariantList{22, emD(-15, 8, 0), QStringLiteral("S"), 2, 70}, QVariantList{23, QVariant(QMetaType::fromType<QDateTime>()), QStringLiteral("N"), 1, 0}})
            executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_DATA, LAV_STATUS, OFIC_ID, LAV_VALOR) VALUES (?, ?, ?, ?, ?)"), l);
        // Fuellings: (visit, line, date).
        for (const QVariantList& a : {QVariantList{3, 3, emD(0, 8, 0)}, QVariantList{27, 3, emD(-3, 8, 0)}, QVariantList{28, 17, emD(0, 8, 0)},
                                      QVariantList{29, 17, emD(0, 9, 0)}})
            executa(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ARM_ID, ABAST_DATA, ABAST_OLEO) VALUES (?, ?, ?, 100)"), a);
    }

    QStringList mensagensDe(const std::function<void()>& f)
    {
        prompts.limpa();
        f();
        return prompts.textos();
    }
    report::ControleRelatorio& r() { return report::CSTRELATORIO(); }
    // Every text of the last workbook's first sheet.
    QStringList textosDaPlanilha() const
    {
        QStringList t;
        if (abertos.isEmpty())
            return t;
        for (const QVariantList& l : planilha::leiaPrimeiraFolha(abertos.last()))
            for (const QVariant& v : l)
                t.append(v.toString());
        return t;
    }
    void marcaLinhas(QWidget* f, const QList<int>& ids)
    {
        auto* l = acha<QListWidget>(f, QStringLiteral("lstProcessos"));
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(ids.contains(l->item(i)->data(Qt::UserRole).toInt()));
    }
    void periodo(QWidget* f, const char* ini, const char* fim, int de, int ate)
    {
        acha<QDateEdit>(f, QString::fromLatin1(ini))->setDate(kDiaD.addDays(de));
        acha<QDateEdit>(f, QString::fromLatin1(fim))->setDate(kDiaD.addDays(ate));
    }
    void opcao(QWidget* f, const char* nome) { acha<QRadioButton>(f, QString::fromLatin1(nome))->setChecked(true); }
    void marca(QWidget* f, const char* nome, bool on) { acha<QCheckBox>(f, QString::fromLatin1(nome))->setChecked(on); }

    // The preview and the workbook hold exactly these units; the workbook is read again by openpyxl.
    QString roda(QWidget* f, const char* botao, const QStringList& esperados)
    {
        const QString texto = confere(f, botao, esperados);
        if (!abertos.isEmpty()) {
            QStringList e = esperados;
            e.sort();
            EXPECT_EQ(containersPeloOpenpyxl(abertos.last()), e) << "openpyxl";
        }
        return texto;
    }
    static QStringList containersPeloOpenpyxl(const QString& arquivo)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import sys\nfrom openpyxl import load_workbook\n"
                                                      "for l in load_workbook(sys.argv[1], read_only=True).worksheets[0].iter_rows(values_only=True):\n"
                                                      "    print(' '.join('' if v is None else str(v) for v in l))\n"),
                 arquivo});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            ADD_FAILURE() << p.readAllStandardError().toStdString();
            return {};
        }
        return containersDoTexto(QString::fromUtf8(p.readAllStandardOutput()));
    }
};

// Where each screen draws its Excel box (inside the filter frame, or between it and the buttons) and how
// its line list is captioned.
TEST_P(RelatoriosReparos, ExcelBoxAndLineListCaptionFollowEachScreen)
{
    struct Caso {
        const char* menu;
        const char* formulario;
        bool foraDoQuadro;
        const char* armadores;
    } casos[] = {
        {"mnuRelPTI", "frmRelPTI", true, "Armador"},
        {"mnuRelRepOfic", "frmRelOficinas", true, "Armador"},
        {"mnuRelRep", "frmRelContRep", false, "Armador"},
        {"mnuRelNavVigAva", "frmRelNaioViagemDescRepar", true, nullptr},
        {"mnuRelVist", "frmRelVist", false, "Armador"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        QWidget* f = abre(c.menu, c.formulario);
        ASSERT_NE(f, nullptr);
        auto* excel = acha<QCheckBox>(f, QStringLiteral("chkExcel"));
        EXPECT_EQ(acha<QGroupBox>(f, QStringLiteral("fraDados"))->isAncestorOf(excel), !c.foraDoQuadro);
        EXPECT_FALSE(acha<QGroupBox>(f, QStringLiteral("fraBotoes"))->isAncestorOf(excel));
        if (c.foraDoQuadro)
            EXPECT_EQ(f->layout()->indexOf(excel), 1);
        if (c.armadores)
            EXPECT_EQ(acha<QGroupBox>(f, QStringLiteral("fraArmadores"))->title(), QString::fromLatin1(c.armadores));
    }
}

TEST_P(RelatoriosReparos, DamagedReportByLayoutImportReturnsAndGoneOut)
{
    QWidget* f = abre("mnuRelAvar", "frmRelAvariados");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtCodImport"))->isEnabled());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione o tipo do Container !")});
    periodo(f, "dtpDtInicial", "dtpDtFinal", -19, -19);

    struct Caso {
        const char* nome;
        bool iso, terceiro, saiu, pesada;
        QString importador;
        QString arquivo;
        QStringList containers;
    } casos[] = {
        {"normal", false, false, false, false, {}, "RelAvariados", {"MSCU1000020", "MSCU1000021", "MSCU1000023"}},
        {"iso, gone out", true, false, true, false, {}, "RelAvariados-IsoCode", {"MSCU1000021", "MSCU1000023"}},
        {"import returns", false, true, false, false, {}, "RelAvariados3RD", {"MSCU1000021", "MSCU1000023"}},
        {"of one importer", true, true, false, false, "ALFA", "RelAvariados-IsoCode3Rd", {"MSCU1000021"}},
        {"heavy damage", false, false, false, true, {}, "RelAvariados", {"MSCU1000021"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        opcao(f, c.iso ? "optISO" : "optNormal");
        opcao(f, c.saiu ? "optOutAvar" : "optInAvar");
        marca(f, "chkAvaPesada", c.pesada);
        marca(f, "chk3Rd", c.terceiro);
        EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodImport"))->isEnabled(), c.terceiro);
        if (!c.importador.isEmpty())
            codigo(f, "txtCodImport", c.importador, "cboTamanho");
        roda(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    }
    // Unticked, the importer chosen stays on screen but no longer narrows the report.
    marca(f, "chk3Rd", true);
    marca(f, "chk3Rd", false);
    marca(f, "chkAvaPesada", false);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodImport"))->text(), QStringLiteral("ALFA"));
    roda(f, "cmdVisualizar", {"MSCU1000020", "MSCU1000021", "MSCU1000023"});
    EXPECT_FALSE(r().parametro(QStringLiteral("IdImportador")).isValid());
}

TEST_P(RelatoriosReparos, RepairedReportWithMscBoundsEveryChosenLineByTheBaseDate)
{
    QWidget* f = abre("mnuRelRep", "frmRelContRep");
    ASSERT_NE(f, nullptr);
    auto* base = acha<QLineEdit>(f, QStringLiteral("rozDTPBase"));
    EXPECT_TRUE(base->isEnabled());
    // The checks, in their order.
    const QStringList esperadas = {QStringLiteral("Por favor selecione o tipo de Codigicação !"), QStringLiteral("Por favor selecione tipo do relatório !"),
                                   QStringLiteral("Por favor informe o tipo de Cobrança !"), QStringLiteral("Por favor a data Base !"),
                                   QStringLiteral("Por favor informe o tipo de Reparo !"), QStringLiteral("Por favor informe o cliente !")};
    const std::function<void()> passos[] = {[&] { opcao(f, "optNormal"); }, [&] { opcao(f, "optOutTerm"); },
                                            [&] { clica(f, QStringLiteral("optCobNovo")); }, [&] { digita(f, QStringLiteral("rozDTPBase"), QStringLiteral("01032024")); },
                                            [&] { opcao(f, "optEstrutura"); }, [&] { marcaLinhas(f, {3, 17}); }};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{esperadas[i]});
        passos[i]();
    }
    periodo(f, "dtpDtInicial", "dtpDtFinal", 0, 0);
    // With MSC among the lines the base date binds every chosen line: MSC's and MAERSK's units out of
    // the workshop before 01/03 are both left out.
    roda(f, "cmdVisualizar", {"MSCU1000023"});
    EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("RelReparados-Out.rpt")));
    EXPECT_EQ(r().parametro(QStringLiteral("DataBase")), QVariant(QDate(2024, 3, 1)));
    EXPECT_FALSE(r().valorFormula(QStringLiteral("NOME_CLIENTE")).isValid());

    struct Caso {
        const char* nome;
        const char* tipo;
        const char* cobranca;
        QList<int> linhas;
        bool maquinario;
        int testado;
        QString arquivo;
        QStringList containers;
    } casos[] = {
        {"traditional billing: no base date", "optOutTerm", "optCobNormal", {3, 17}, false, -1, "RelReparados-Out",
         {"MAEU1000022", "MSCU1000021", "MSCU1000023"}},
        {"MSC alone", "optOutTerm", "optCobNovo", {3}, true, -1, "RelReparados-Out-Ger", {"MSCU1000023"}},
        {"new billing without MSC: no base date", "optOutTerm", "optCobNovo", {17}, false, -1, "RelReparados-Out", {"MAEU1000022"}},
        {"still in", "optInTerm", "optCobNovo", {3, 17}, false, -1, "RelReparados-Out", {"MSCU1000020"}},
        {"general, 30 tons", "optGeral", "optCobNovo", {3, 17}, false, 1, "RelReparados-Out", {"MAEU1000022", "MSCU1000021"}},
    };
    periodo(f, "dtpDtInicial", "dtpDtFinal", -10, 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        opcao(f, c.tipo);
        clica(f, QString::fromLatin1(c.cobranca));
        if (base->isEnabled())
            digita(f, QStringLiteral("rozDTPBase"), QStringLiteral("01032024"));
        opcao(f, c.maquinario ? "optEstMaqEnergia" : "optEstrutura");
        marcaLinhas(f, c.linhas);
        combo(f, "cboTestado")->setCurrentIndex(c.testado);
        const QString texto = roda(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
        if (c.testado == 1)
            EXPECT_TRUE(texto.contains(QStringLiteral("TESTED FOR 30 TONS")));
        // One line names it in the preview's heading, never in the workbook's.
        if (c.linhas.size() == 1) {
            const QString armador = QStringLiteral("Armador: ") + r().valorFormula(QStringLiteral("NOME_CLIENTE")).toString();
            EXPECT_TRUE(texto.contains(armador)) << armador.toStdString();
            EXPECT_FALSE(textosDaPlanilha().contains(armador));
        }
    }
    EXPECT_EQ(r().valorFormula(QStringLiteral("Testado")), QVariant(QStringLiteral("TESTED FOR 30 TONS")));
    // One line names it in the heading.
    EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));

    // A base date typed only in part, where it would bound the request: the run stops at the box's
    // message instead of giving an empty report.
    opcao(f, "optOutTerm");
    clica(f, QStringLiteral("optCobNovo"));
    digita(f, QStringLiteral("rozDTPBase"), QStringLiteral("0103"));
    marcaLinhas(f, {3, 17});
    {
        const qsizetype antes = janelas.size();
        const QStringList avisos = mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); });
        EXPECT_EQ(avisos.value(avisos.size() - 1), QStringLiteral("Data Invalida !"));
        EXPECT_EQ(janelas.size(), antes);
    }

    // A base date that is no date.
    clica(f, QStringLiteral("optCobNovo"));
    EXPECT_EQ(mensagensDe([&] {
                  digita(f, QStringLiteral("rozDTPBase"), QStringLiteral("31022024"));
                  foca(f, QStringLiteral("cboTestado"));
                  processa();
              }),
              QStringList{QStringLiteral("Data Invalida !")});
    // Leaving it for "&Sair" warns the same.
    foca(f, QStringLiteral("rozDTPBase"));
    EXPECT_EQ(mensagensDe([&] {
                  foca(f, QStringLiteral("cmdFechar"));
                  processa();
              }),
              QStringList{QStringLiteral("Data Invalida !")});
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(base->isEnabled());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informar o Deposito !")});
}

TEST_P(RelatoriosReparos, WorkshopAndAnalyticReports)
{
    QWidget* f = abre("mnuRelRepOfic", "frmRelOficinas");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informe o cliente !")});
    marcaLinhas(f, {3, 17});
    periodo(f, "dtpDtInicial", "dtpDtFinal", -10, 0);
    roda(f, "cmdVisualizar", {"MAEU1000022", "MSCU1000020", "MSCU1000021", "MSCU1000023"});
    EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("RelReparados-Oficinas.rpt")));
    // A removed workshop is still offered here.
    codigo(f, "txtCodOfic", QStringLiteral("OF2"), "cboTamanho");
    const QString texto = roda(f, "cmdVisualizar", {"MSCU1000021", "MSCU1000023"});
    EXPECT_TRUE(texto.contains(QStringLiteral("OFICINA NORTE")));
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), kDiaD.addDays(-10));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione o Deposito !")});

    QWidget* a = abre("mnuRelRepAna", "frmRelContRepAna");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mensagensDe([&] { clica(a, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione o tipo da Codificação !")});
    // The workshop list leaves removed workshops out.
    EXPECT_EQ(mensagensDe([&] { codigo(a, "txtCodOfic", QStringLiteral("OF2"), "cboTamanho"); }), QStringList{QStringLiteral("Código não cadastrado !")});
    marcaLinhas(a, {3, 17});
    periodo(a, "dtpDtInicial", "dtpDtFinal", -10, 0);
    struct Caso {
        const char* nome;
        bool iso;
        int testado;
        bool pesada;
        QString arquivo;
        QStringList containers;
    } casos[] = {
        {"normal", false, -1, false, "RelReparados-Analitico", {"MAEU1000022", "MSCU1000020", "MSCU1000021", "MSCU1000023"}},
        {"iso, 30 tons and more", true, 1, false, "RelReparados-Analitico-ISO", {"MAEU1000022", "MSCU1000021"}},
        {"24 tons stops below 30", false, 0, false, "RelReparados-Analitico", {"MSCU1000020", "MSCU1000023"}},
        {"heavy damage", false, -1, true, "RelReparados-Analitico", {"MSCU1000021"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        opcao(a, c.iso ? "optISO" : "optNormal");
        combo(a, "cboTestado")->setCurrentIndex(c.testado);
        marca(a, "chkAvaPesada", c.pesada);
        roda(a, "cmdVisualizar", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Testado")),
                  QVariant(c.testado < 0 ? QStringLiteral(" ") : textoTestado(c.testado)));
        // The workbook's class ends with one blank.
        if (c.testado >= 0)
            EXPECT_TRUE(textosDaPlanilha().contains(textoTestado(c.testado) + QLatin1Char(' ')));
    }
    // The labour and material of the latest revision only (50 + 30 for unit 20).
    opcao(a, "optNormal");
    combo(a, "cboTestado")->setCurrentIndex(-1);
    marca(a, "chkAvaPesada", false);
    marcaLinhas(a, {3});
    const QString pdf = roda(a, "cmdVisualizar", {"MSCU1000020", "MSCU1000021", "MSCU1000023"});
    EXPECT_TRUE(pdf.contains(QStringLiteral("80,00")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("10,00")));
}

TEST_P(RelatoriosReparos, SurveyedReportOneLineByVisitOrByService)
{
    QWidget* f = abre("mnuRelVist", "frmRelVist");
    ASSERT_NE(f, nullptr);
    // Centred across the display, near the top.
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->x(), qMax(0, (sub->screen()->geometry().width() - sub->width()) / 2));
    EXPECT_EQ(sub->y(), 13);
    EXPECT_EQ(combo(f, "cboVistoria")->currentIndex(), 0);
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtServ"))->isEnabled());
    opcao(f, "optVistoria");
    periodo(f, "dtpIni", "dtpFim", -19, -19);
    // Two lines: the one-line message, and nothing runs.
    marcaLinhas(f, {3, 17});
    const qsizetype antes = janelas.size();
    prompts.limpa();
    clica(f, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Por favor, selecione apenas um armador para essa vistoria !"));
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(janelas.size(), antes);
    // The service list also waits for one line; the code box keeps what was typed.
    escolhe(f, "cboVistoria", 3);
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtServ"))->isEnabled());
    EXPECT_EQ(mensagensDe([&] { codigo(f, "txtServ", QStringLiteral("SOLD"), "cboTipoCont"); }),
              QStringList{QStringLiteral("Por favor, selecione apenas um armador para essa vistoria !")});
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Atenção !"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtServ"))->text(), QStringLiteral("SOLD"));
    marcaLinhas(f, {17});
    // MAERSK has no welding in its table.
    EXPECT_EQ(mensagensDe([&] { codigo(f, "txtServ", QStringLiteral("SOLD"), "cboTipoCont"); }), QStringList{QStringLiteral("Código não cadastrado !")});
    marcaLinhas(f, {3});

    struct Caso {
        const char* nome;
        int tipo;
        const char* servico;
        bool pesada;
        int de;
        QString arquivo;
        QVariant titulo;
        QStringList containers;
    } casos[] = {
        {"service, heavy damage left out", 3, "SOLD", false, -19, "Rel-Vistoriados-ServReparo",
         QStringLiteral("Relatório dos Containers Vistoriados - Avaria - SOLDA"), {"MSCU1000020"}},
        {"service, heavy damage only", 3, "SOLD", true, -19, "Rel-Vistoriados-ServReparo", {}, {"MSCU1000021"}},
        {"service of the latest revision", 3, "PINT", false, -19, "Rel-Vistoriados-ServReparo", {}, {"MSCU1000020", "MSCU1000023"}},
        {"all", 0, nullptr, false, -19, "Rel-Vistoriados", QStringLiteral("Relatório dos Containers Vistoriados - Geral "),
         {"MSCU1000020", "MSCU1000021", "MSCU1000023"}},
        {"all, heavy damage", 0, nullptr, true, -19, "Rel-Vistoriados", {}, {"MSCU1000021"}},
        {"damaged", 2, nullptr, false, -19, "Rel-Vistoriados", QStringLiteral("Relatório dos Containers Vistoriados - Avariado(s) "),
         {"MSCU1000020", "MSCU1000021", "MSCU1000023"}},
        {"sound", 1, nullptr, false, -2, "Rel-Vistoriados", QStringLiteral("Relatório dos Containers Vistoriados - Ok "), {"MSCU1000024"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escolhe(f, "cboVistoria", c.tipo);
        if (c.servico)
            codigo(f, "txtServ", QString::fromLatin1(c.servico), "cboTipoCont");
        marca(f, "chkAvaPesada", c.pesada);
        periodo(f, "dtpIni", "dtpFim", c.de, c.de);
        const QString texto = roda(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("TIPO_VISTORIA")), QVariant(qlonglong(c.tipo)));
        if (c.titulo.isValid()) {
            EXPECT_EQ(r().valorFormula(QStringLiteral("TEXTO_TITULO")), c.titulo);
            EXPECT_TRUE(texto.contains(c.titulo.toString().trimmed()));
        }
    }
    // A surveyor narrows by the estimate's.
    escolhe(f, "cboVistoria", 0);
    periodo(f, "dtpIni", "dtpFim", -19, -19);
    marca(f, "chkAvaPesada", false);
    codigo(f, "txtVistoriado", QStringLiteral("VIST"), "cboTipoCont");
    roda(f, "cmdImprimir", {"MSCU1000020", "MSCU1000023"});
    codigo(f, "txtVistoriado", QStringLiteral("OUTRO"), "cboTipoCont");
    roda(f, "cmdImprimir", {"MSCU1000021"});

    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtServ"))->isEnabled());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor selecione o Tipo da Data !")});
}

// Typed text in the survey screen's combos is text, not a choice: no completion, typing over a chosen
// entry un-chooses it, and leaving the combo with an entry's exact text chooses nothing.
TEST_P(RelatoriosReparos, TextTypedIntoTheSurveyCombosChoosesNothing)
{
    QWidget* f = abre("mnuRelVist", "frmRelVist");
    ASSERT_NE(f, nullptr);
    QComboBox* tipo = combo(f, "cboVistoria");
    for (const QString& t : {QStringLiteral("XYZ"), QStringLiteral("V"), QStringLiteral("Vistoriados OK")}) {
        SCOPED_TRACE(t.toStdString());
        escolhe(f, "cboVistoria", 2);
        digita(f, QStringLiteral("cboVistoria"), t);
        EXPECT_EQ(tipo->currentText(), t);
        foca(f, QStringLiteral("dtpIni"));
        processa();
        EXPECT_EQ(tipo->currentIndex(), -1);
        EXPECT_EQ(tipo->currentText(), t);
    }
    // Yet the run acts on the entry the box shows: a typed "Vistoriados OK" is the sound units' report,
    // as picked.
    opcao(f, "optVistoria");
    periodo(f, "dtpIni", "dtpFim", -2, -2);
    marcaLinhas(f, {3});
    confere(f, "cmdImprimir", {"MSCU1000024"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("TIPO_VISTORIA")), QVariant(qlonglong(1)));
    EXPECT_TRUE(r().selecao().contains(QStringLiteral("not isnull({CNTR_RUN.CRUN_DATAOK})")));
    EXPECT_EQ(r().valorFormula(QStringLiteral("TEXTO_TITULO")), QVariant(QStringLiteral("Relatório dos Containers Vistoriados - Ok ")));
    // A typed "C/Avaria Especifica" opens the service pair and asks for its service.
    digita(f, QStringLiteral("cboVistoria"), QStringLiteral("vistoriados c/avaria especifica"));
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtServ"))->isEnabled());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o Serviço !")});
    // An empty box, or a text naming no kind, is no kind: the visit road with sound units (not only
    // those marked OK by a survey).
    periodo(f, "dtpIni", "dtpFim", -19, -19);
    for (const QString& t : {QStringLiteral("XYZ"), QString()}) {
        digita(f, QStringLiteral("cboVistoria"), t);
        EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtServ"))->isEnabled());
        confere(f, "cmdImprimir", {"MSCU1000020", "MSCU1000020", "MSCU1000021", "MSCU1000023"});
        EXPECT_EQ(r().valorFormula(QStringLiteral("TIPO_VISTORIA")), QVariant(qlonglong(-1))) << t.toStdString();
        EXPECT_TRUE(r().selecao().contains(QStringLiteral("{CNTR_RUN.CRUN_STATUS} = 'OK'")));
    }

    // The surveyor pair: a name typed after the list was filled, Enter and leaving write no code and choose
    // no one.
    QComboBox* vistoriador = combo(f, "cboVistoriado");
    vistoriador->showPopup();
    vistoriador->hidePopup();
    ASSERT_GT(vistoriador->count(), 0);
    digita(f, QStringLiteral("cboVistoriado"), QStringLiteral("VISTORIADOR X"));
    tecla(f, QStringLiteral("cboVistoriado"), Qt::Key_Return);
    foca(f, QStringLiteral("cboTipoCont"));
    processa();
    EXPECT_EQ(vistoriador->currentIndex(), -1);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtVistoriado"))->text(), QString());
    // A pick still chooses.
    escolhe(f, "cboVistoriado", vistoriador->findText(QStringLiteral("VISTORIADOR X")));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtVistoriado"))->text(), QStringLiteral("VIST"));
}

TEST_P(RelatoriosReparos, ShipVoyageReportLeavesReplacedRevisionsOut)
{
    QWidget* f = abre("mnuRelNavVigAva", "frmRelNaioViagemDescRepar");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate().addDays(-1));
    const QStringList esperadas = {QStringLiteral("Por favor selecione um cliente !"), QStringLiteral("Por favor informe o Navio !"),
                                   QStringLiteral("Por favor informe a Viagem !")};
    const std::function<void()> passos[] = {[&] { codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho"); },
                                            [&] { codigo(f, "txtCodNav", QStringLiteral("ANNA"), "cboTamanho"); },
                                            [&] { digita(f, QStringLiteral("txtViagem"), QStringLiteral(" 077X ")); }};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{esperadas[i]});
        passos[i]();
    }
    // Revision 0 of unit 20 and unit 26 (only a replaced revision) are out; 25 without estimate is in.
    const QString texto = roda(f, "cmdVisualizar", {"MSCU1000020", "MSCU1000021", "MSCU1000025"});
    // Its rows in unit order: the current revision's code and number, and the total of the lines the
    // shipping line pays (the importer's painting line of unit 20 is not in it).
    ColetaRelatorio linhas;
    report::percorre(*report::Execucao::prepara(r().pedido(), db()), linhas);
    EXPECT_EQ(linhas.eventos, (QStringList{QStringLiteral("L MSCU1000020 | 22G1 | 20 | 14/02/2024 08:00 | OK | MSC00020 | 1 | 80"),
                                           QStringLiteral("L MSCU1000021 | 45R1 | 40 | 14/02/2024 08:00 | OK | MSC00021 | 0 | 40"),
                                           QStringLiteral("L MSCU1000025 | 22G1 | 20 | 14/02/2024 09:00 | WS |  |  | "),
                                           QStringLiteral("TG Total de containers | 3 |  |  |  |  |  |  | 120")}));
    EXPECT_EQ(r().parametro(QStringLiteral("Viagem")), QVariant(QStringLiteral("077X")));
    EXPECT_EQ(r().valorFormula(QStringLiteral("Navio_Viagem")), QVariant(QStringLiteral("MSC ANNA - 077X")));
    EXPECT_TRUE(texto.contains(QStringLiteral("MSC ANNA - 077X")));
    // A voyage typed with an apostrophe is read without it; the workbook shows it as typed, without a
    // cargo formula.
    digita(f, QStringLiteral("txtViagem"), QStringLiteral("077'X"));
    roda(f, "cmdVisualizar", {"MSCU1000020", "MSCU1000021", "MSCU1000025"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("Navio_Viagem")), QVariant(QStringLiteral("MSC ANNA - 077X")));
    EXPECT_TRUE(textosDaPlanilha().contains(QStringLiteral("Navio/Viagem: MSC ANNA - 077'X "))) << textosDaPlanilha().join(QLatin1Char('|')).toStdString();
    // A voyage of apostrophes only is a voyage: it runs and finds nothing.
    digita(f, QStringLiteral("txtViagem"), QStringLiteral("''"));
    roda(f, "cmdVisualizar", {});
    // Status and kind narrow it.
    digita(f, QStringLiteral("txtViagem"), QStringLiteral("077X"));
    combo(f, "cboTipoCont")->setCurrentIndex(1);
    roda(f, "cmdVisualizar", {"MSCU1000021"});
    combo(f, "cboTipoCont")->setCurrentIndex(-1);
    codigo(f, "txtCodStatus", QStringLiteral("WS"), "cboTamanho");
    roda(f, "cmdVisualizar", {"MSCU1000025"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("TpCarga")), QVariant(QStringLiteral(" ")));
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate());
}

TEST_P(RelatoriosReparos, WashingReportByWashingDateOrGateOut)
{
    QWidget* f = abre("mnuRelLavador", "frmRelLavador");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o cliente !")});
    marcaLinhas(f, {3, 17});
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o tipo de Relatorio !")});
    periodo(f, "dtpEnt01", "dtpEnt02", 0, 0);
    struct Caso {
        const char* tipo;
        QStringList containers;
    } casos[] = {
        {"optGeral", {"MSCU1000020", "MSCU1000021"}},
        {"optInTerm", {"MSCU1000020"}},
        // Washed before the period and gone out in it.
        {"optOutTerm", {"MAEU1000022", "MSCU1000021"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        opcao(f, c.tipo);
        roda(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("RelLavador.rpt")));
    }
    codigo(f, "txtCodOfic", QStringLiteral("OF1"), "cboTamanho");
    roda(f, "cmdImprimir", {"MSCU1000021"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o Deposito !")});
}

TEST_P(RelatoriosReparos, PtiReportEveryReeferVisitWithoutATypeAndTheRemarksLayout)
{
    QWidget* f = abre("mnuRelPTI", "frmRelPTI");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informe o cliente !")});
    marcaLinhas(f, {3});
    periodo(f, "dtpDtInicial", "dtpDtFinal", -1, 0);
    struct Caso {
        const char* tipo;
        bool rmk;
        QString arquivo;
        QStringList containers;
    } casos[] = {
        {nullptr, false, "RelPTI", {"MSCU1000002", "MSCU1000008", "MSCU1000013", "MSCU1000021", "MSCU1000024"}},
        {nullptr, true, "RelPTIRMK", {"MSCU1000024"}},
        {"optGeral", false, "RelPTI", {"MSCU1000021", "MSCU1000024"}},
        {"optInTerm", false, "RelPTI", {"MSCU1000024"}},
        {"optOutTerm", false, "RelPTI", {"MSCU1000021"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo ? c.tipo : "no type");
        if (c.tipo)
            opcao(f, c.tipo);
        marca(f, "chkRMK", c.rmk);
        const QString texto = roda(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
        EXPECT_EQ(r().parametro(QStringLiteral("DataInicial")).isValid(), c.tipo != nullptr);
        EXPECT_EQ(r().selecao().contains(QStringLiteral("CRUN_PTI_RMK")), c.rmk);
        EXPECT_FALSE(r().valorFormula(QStringLiteral("Deposito")).isValid());
        if (c.rmk)
            EXPECT_TRUE(texto.contains(QStringLiteral("SETPOINT -18")));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->date(), QDate::currentDate());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informe o Deposito !")});
}

TEST_P(RelatoriosReparos, FuellingReportByFuellingOrByGateOut)
{
    QWidget* f = abre("mnuRelAbast", "frmRelAbast");
    ASSERT_NE(f, nullptr);
    // No depot chosen at opening; Esc does not close the form.
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text().isEmpty());
    tecla(f, QStringLiteral("txtCodCliente"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(principal->formularioAberto(QStringLiteral("frmRelAbast")), f);
    const QStringList esperadas = {QStringLiteral("Por favor selecione um cliente !"), QStringLiteral("Por favor selecione o tipo do Relatório !"),
                                   QStringLiteral("Por favor informar o Deposito !")};
    const std::function<void()> passos[] = {[&] { codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpDtInicial"); },
                                            [&] { opcao(f, "optOutTerm"); },
                                            [&] { codigo(f, "txtDepot", QStringLiteral("OLD"), "dtpDtInicial"); }};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{esperadas[i]});
        passos[i]();
    }
    // Every depot is offered, the inactive one too.
    EXPECT_EQ(combo(f, "cboDepot")->currentText(), QStringLiteral("ANTIGO"));
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "dtpDtInicial");
    periodo(f, "dtpDtInicial", "dtpDtFinal", 0, 0);
    struct Caso {
        const char* linha;
        const char* tipo;
        QString arquivo;
        QStringList containers;
    } casos[] = {
        // By the visit's gate-out and line: 27 fuelled before the period, 29 fuelled for another line.
        {"MSC", "optOutTerm", "RelAbastecimentoOut", {"MSCU1000027", "MSCU1000029"}},
        {"MSC", "optNoTerm", "RelAbastecimento", {"MSCU1000003"}},
        {"MSC", "optGeral", "RelAbastecimentoGeral", {"MSCU1000003"}},
        {"MAERSKLINE", "optGeral", "RelAbastecimentoGeral", {"MAEU1000028", "MSCU1000029"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        codigo(f, "txtCodCliente", QString::fromLatin1(c.linha), "dtpDtInicial");
        opcao(f, c.tipo);
        roda(f, "cmdVisualizar", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(c.arquivo + QStringLiteral(".rpt")));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
}

QV_NOS_DOIS_BANCOS(RelatoriosReparos);

}  // namespace
