// The stock and release report forms (status, storage, daily position and rented units, export
// releases, carriers, gensets, open bookings, segregation, pre-registration times) and the price-table
// and instruction reports, opened from the main window's menu on the seeded depot: their checks, the
// selection each choice makes, and the rows of the preview's PDF and of the exported workbook.

#include "MundoRelatorios.h"

#include "common/ParCodigoNome.h"
#include "reports/release/frmRelTotBooking.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace qv;
using namespace qv::test;

namespace {

class RelatoriosLiberacao : public MundoRelatorios {
protected:
    void SetUp() override
    {
        MundoRelatorios::SetUp();
        if (IsSkipped())
            return;
        // Line 40 is removed from the status report's list; MSC charges from the next day.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_COMPLETED = 'T' WHERE ARM_ID = 40"));
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_COB_ARM = 1 WHERE ARM_ID = 3"));
        // The two rental units still out.
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED_LOCADO = 'F' WHERE CRUN_ID IN (9, 14)"));
        // A genset released for export five seconds past 10:00, with the container that took it.
        grava({15, "MSCU1000015", 3, 1, 503, 0, 1, emD(-2, 8, 0), "OK",
               QVariantMap{{"ACTVY_ID_OUT", 11}, {"DATA_OUT", emD(0, 10, 0, 5)}, {"ARM_ID_OUT", 3}, {"CRUN_OLEO", 100}, {"CRUN_ID_GENSET", 7},
                           {"CARG_ID", 2}, {"TRANSP_ID_OUT", 10}}});
        // Two open units of MSC with short stays: in since yesterday and since two days ago.
        const QDate hoje = QDate::currentDate();
        grava({16, "MSCU1000016", 3, 1, 501, 26000, 1, QDateTime(hoje.addDays(-1), QTime(9, 0)), "OK", {}});
        grava({17, "MSCU1000017", 3, 1, 501, 26000, 1, QDateTime(hoje.addDays(-2), QTime(9, 0)), "OK", {}});
        // Service requests carried by open visits.
        executa(QStringLiteral("INSERT INTO SOLICITACAO (SOLIC_ID, SOLIC_CODE, SOLIC_NOME) VALUES (1, 'LIMP', 'LIMPEZA')"));
        executa(QStringLiteral("INSERT INTO SOLICITACAO (SOLIC_ID, SOLIC_CODE, SOLIC_NOME) VALUES (2, 'REP', 'REPARO')"));
        executa(QStringLiteral("UPDATE CNTR_RUN SET SOLIC_ID = 1 WHERE CRUN_ID = 1"));
        executa(QStringLiteral("UPDATE CNTR_RUN SET SOLIC_ID = 2 WHERE CRUN_ID = 7"));
        // Booking quantities: BKG001 has one open line and one gone out; BKG003 one open and one gone out.
        for (const QVariantList& b : {QVariantList{1, 1, 501, 1, 5, 2, 3}, QVariantList{2, 1, 502, 1, 2, 2, 0}, QVariantList{3, 3, 504, 1, 4, 0, 4},
                                      QVariantList{4, 3, 501, 1, 1, 1, 0}, QVariantList{5, 2, 501, 2, 1, 0, 1}})
            executa(QStringLiteral("INSERT INTO BKGCNTR (BKGCNTR_ID, BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    b);
        // Instruction types (one retired) and instructions on open and closed visits.
        executa(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME) VALUES (901, 'LVX', 'LAVAR')"));
        executa(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME, TYPE_COMPLETED) VALUES (902, 'BQX', 'BLOQUEIO', 'T')"));
        for (const QVariantList& i : {QVariantList{1, 1, 1, 901, QStringLiteral("T")}, QVariantList{2, 12, 12, 901, QStringLiteral("F")},
                                      QVariantList{3, 7, 7, 901, QStringLiteral("T")}})
            executa(QStringLiteral("INSERT INTO INSTRUCAO (INST_ID, CNTR_ID, CRUN_ID, TYPE_INS_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                   "VALUES (?, ?, ?, ?, 'LAVAR ANTES', ?, 'T')"),
                    i);
        // MSC's repair tariff: one item with one price step.
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO) VALUES (1, 3, 1, 'R001', 'SOLDA DE PAINEL')"));
        executa(QStringLiteral("INSERT INTO REPARO_CALC (REPCALC_ID, REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_HOURS, REPCALC_VALOR) "
                               "VALUES (1, 1, 3, 1, 1, 2, 123.45)"));
    }

    QStringList mensagensDe(const std::function<void()>& f)
    {
        prompts.limpa();
        f();
        return prompts.textos();
    }
    report::ControleRelatorio& r() { return report::CSTRELATORIO(); }
    void marcaLinhas(QWidget* f, const QList<int>& ids)
    {
        auto* l = acha<QListWidget>(f, QStringLiteral("lstProcessos"));
        l->clearSelection();
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(ids.contains(l->item(i)->data(Qt::UserRole).toInt()));
    }
    QList<int> linhasDaLista(QWidget* f)
    {
        auto* l = acha<QListWidget>(f, QStringLiteral("lstProcessos"));
        QList<int> r;
        for (int i = 0; i < l->count(); ++i)
            r.append(l->item(i)->data(Qt::UserRole).toInt());
        return r;
    }
    // Runs the report to a workbook and gives every cell of its first sheet.
    QVariantList celulas(QWidget* f, const char* botao)
    {
        auto* excel = acha<QCheckBox>(f, QStringLiteral("chkExcel"));
        excel->setChecked(true);
        const qsizetype antes = abertos.size();
        clica(f, QString::fromLatin1(botao));
        excel->setChecked(false);
        QVariantList r;
        if (abertos.size() != antes + 1) {
            ADD_FAILURE() << "no workbook: " << prompts.textos().join(QLatin1Char('|')).toStdString();
            return r;
        }
        for (const QVariantList& l : planilha::leiaPrimeiraFolha(abertos.last()))
            r.append(l);
        return r;
    }
    QString textoDe(const QVariantList& celulas)
    {
        QStringList t;
        for (const QVariant& v : celulas)
            t.append(v.toString());
        return t.join(QLatin1Char('\n'));
    }
    void escolheTexto(QWidget* f, const char* nome, const QString& texto)
    {
        QComboBox* c = combo(f, nome);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << nome << " " << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_P(RelatoriosLiberacao, StatusReportListsTheUnitsInStockByTheChosenStatusCodes)
{
    QWidget* f = abre("mnuRelStatus", "frmRelStatus");
    ASSERT_NE(f, nullptr);
    // The removed line is left out of this list, not out of the pre-registration report's.
    EXPECT_FALSE(linhasDaLista(f).contains(40));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o cliente !")});
    marcaLinhas(f, {3});

    // Before their first drop-down the status lists hold the form's own twelve names, without codes;
    // one of them picked there filters by the status of that name.
    EXPECT_EQ(combo(f, "cboStatus")->count(), 12);
    EXPECT_EQ(combo(f, "cboStatusMaq")->findText(QStringLiteral("Sem P.T.I")), -1);
    combo(f, "cboStatus")->setCurrentIndex(combo(f, "cboStatus")->findText(QStringLiteral("Disponivel")));
    confere(f, "cmdImprimir", {"MSCU1000001", "MSCU1000003", "MSCU1000016", "MSCU1000017"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("NOME_STATUS")), QVariant(QStringLiteral("DISPONIVEL")));
    // The first drop-down brings the database's statuses with their codes.
    for (const char* nome : {"cboStatus", "cboStatusMaq"}) {
        combo(f, nome)->showPopup();
        combo(f, nome)->hidePopup();
    }

    struct Caso {
        QString estrutura, maquinario;
        int tipoCont;
        QVariant nomes;
        QStringList containers;
    } casos[] = {
        {{}, {}, -1, {}, {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017"}},
        {"Disponivel", {}, -1, QStringLiteral("DISPONIVEL"), {"MSCU1000001", "MSCU1000003", "MSCU1000016", "MSCU1000017"}},
        {{}, "Sem P.T.I", -1, QStringLiteral("SEM P.T.I"), {"MSCU1000002"}},
        {"Disponivel", "P.T.I. OK", 3, QStringLiteral("DISPONIVEL - P.T.I. OK"), {"MSCU1000003"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomes.toString().toStdString());
        combo(f, "cboStatus")->setCurrentIndex(c.estrutura.isEmpty() ? -1 : combo(f, "cboStatus")->findText(c.estrutura));
        combo(f, "cboStatusMaq")->setCurrentIndex(c.maquinario.isEmpty() ? -1 : combo(f, "cboStatusMaq")->findText(c.maquinario));
        combo(f, "cboTipoCont")->setCurrentIndex(c.tipoCont);
        const QString texto = confere(f, "cmdImprimir", c.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/RelInvent_Sigla.rpt")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("NOME_STATUS")), c.nomes);
        EXPECT_EQ(r().parametro(QStringLiteral("Linhas")), QVariant(QVariantList{3}));
        if (c.nomes.isValid())
            EXPECT_TRUE(texto.contains(QStringLiteral("Status: ") + c.nomes.toString()));
    }
    // The workbook names the line and the status.
    EXPECT_TRUE(textoDe(celulas(f, "cmdImprimir")).contains(QStringLiteral("MEDITERRANEAN")));
}

// The status, instruction-type and service-request lists hold the names that begin with the typed text
// whatever its case, and their fill leaves the combo's text empty.
TEST_P(RelatoriosLiberacao, PrefixListsIgnoreCaseAndLeaveTheComboEmpty)
{
    QWidget* status = abre("mnuRelStatus", "frmRelStatus");
    ASSERT_NE(status, nullptr);
    QWidget* instrucao = abre("mnuRelIns", "frmRelInstrucao");
    ASSERT_NE(instrucao, nullptr);
    QWidget* posicao = abre("mnuRelPosicao", "frmRelPosicao");
    ASSERT_NE(posicao, nullptr);
    codigo(posicao, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    struct Caso {
        QWidget* f;
        const char* combo;
        QString digitado;
        QStringList nomes;
    } casos[] = {
        {status, "cboStatus", QStringLiteral("AGU"),
         {QStringLiteral("Aguardando Aut. Rep. Estrutura"), QStringLiteral("Aguardando Estimativa"), QStringLiteral("Aguardando Vistoria")}},
        {instrucao, "cboTpInst", QStringLiteral("lav"), {QStringLiteral("LAVAR")}},
        {posicao, "cboSolic", QStringLiteral("lim"), {QStringLiteral("LIMPEZA")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.combo);
        QComboBox* cb = combo(c.f, c.combo);
        cb->setEditText(c.digitado);
        cb->showPopup();
        cb->hidePopup();
        QStringList nomes;
        for (int i = 0; i < cb->count(); ++i)
            nomes.append(cb->itemText(i));
        for (const QString& n : c.nomes)
            EXPECT_TRUE(nomes.contains(n)) << n.toStdString();
        for (const QString& n : nomes)
            EXPECT_TRUE(n.startsWith(c.digitado, Qt::CaseInsensitive)) << n.toStdString();
        EXPECT_EQ(cb->currentText(), QString());
        EXPECT_EQ(cb->currentIndex(), -1);
    }
}

// Without a configuration row the company name cannot be read: the run stops in the failure box and no
// report is shown.
TEST_P(RelatoriosLiberacao, RunWithoutConfigurationRowStopsInTheFailureBox)
{
    QWidget* f = abre("mnuTransLibExp", "frmRelTraLibExport");
    ASSERT_NE(f, nullptr);
    executa(QStringLiteral("DELETE FROM CONFIGURACAO"));
    const qsizetype antes = janelas.size();
    prompts.limpa();
    clica(f, QStringLiteral("cmdImprimir"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_TRUE(prompts.mensagens().first().texto.contains(QStringLiteral("nome da empresa"))) << prompts.mensagens().first().texto.toStdString();
    EXPECT_EQ(janelas.size(), antes);
}

TEST_P(RelatoriosLiberacao, StorageReportPlainAndClosingModes)
{
    QWidget* f = abre("mnuRelArmazenagem", "frmRelArmazenagem");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor informar o Deposito !")});
    codigo(f, "txtDepot", QStringLiteral("SSZ"), "cboTamanho");
    acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->setDate(kDiaD.addDays(-10));
    acha<QDateEdit>(f, QStringLiteral("dtpDtFinal"))->setDate(kDiaD);
    // The box emptied after the line was picked: its rule cannot be read, the run stops and shows no report.
    acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->clear();
    const qsizetype antes = janelas.size();
    prompts.limpa();
    clica(f, QStringLiteral("cmdVisualizar"));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_TRUE(prompts.mensagens().first().texto.contains(QStringLiteral("cobrança de armazenagem")));
    EXPECT_EQ(janelas.size(), antes);
    acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->setText(QStringLiteral("msc"));
    confere(f, "cmdVisualizar", {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000007", "MSCU1000008", "MSCU1000010", "MSCU1000015"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("TipoCob")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(r().valorFormula(QStringLiteral("TpRelat")), QVariant(QStringLiteral("N")));

    // Closing on D: everything still in (since long before the period too) and what left on D.
    acha<QCheckBox>(f, QStringLiteral("Check1"))->click();
    EXPECT_FALSE(acha<QDateEdit>(f, QStringLiteral("dtpDtInicial"))->isEnabled());
    acha<QDateEdit>(f, QStringLiteral("dtpDtFechamento"))->setDate(kDiaD);
    confere(f, "cmdVisualizar",
            {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017", "MSCU1000007", "MSCU1000008",
             "MSCU1000010", "MSCU1000015"});
    EXPECT_EQ(r().valorFormula(QStringLiteral("DtInicial")), QVariant(kDiaD.addDays(1)));
    EXPECT_EQ(r().valorFormula(QStringLiteral("Complemento")), QVariant(QStringLiteral("(COM FECHAMENTO)")));
    // Reefers only.
    combo(f, "cboTipoCont")->setCurrentIndex(1);
    confere(f, "cmdVisualizar", {"MSCU1000002", "MSCU1000008"});
}

TEST_P(RelatoriosLiberacao, PositionReportRentedAndDailyVariants)
{
    QWidget* f = abre("mnufrmRelPosicao", "frmRelPosicao");
    ASSERT_NE(f, nullptr);
    // Both menu items show the one form.
    principal->escolhe(QStringLiteral("mnuRelPosicao"));
    EXPECT_EQ(principal->formularioAberto(QStringLiteral("frmRelPosicao")), f);
    EXPECT_EQ(combo(f, "cboStatus")->currentText(), QStringLiteral("LOCADO"));
    EXPECT_EQ(combo(f, "cboTpRelatorio")->currentText(), QStringLiteral("SIMPLIFICADO"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtEstadia"))->text(), QStringLiteral("1"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um Armador !")});

    codigo(f, "txtCodCliente", QStringLiteral("TEX"), "cboTamanho");
    const struct {
        int ordem;
        QString campo;
    } ordens[] = {{0, QStringLiteral("+{v_RelPosicaoSimp_Alocados.crun_numero}")}, {6, QStringLiteral("+{v_RelPosicaoSimp_Alocados.CCUSTO}")},
                  {1, QStringLiteral("+{v_RelPosicaoSimp_Alocados.type_code}")}};
    for (const auto& o : ordens) {
        SCOPED_TRACE(o.ordem);
        combo(f, "cboOrderBy")->setCurrentIndex(o.ordem);
        confere(f, "cmdVisualizar", {"TEXU1000009", "TEXU1000014"});
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/RelPosicaoSimp_Alocados.rpt")));
        EXPECT_EQ(r().selecao(), QStringLiteral("1=1  AND {v_RelPosicaoSimp_Alocados.ARM_ID}={?IdArmador}"));
        EXPECT_EQ(r().pedido().ordenacao, QStringList{o.campo});
    }

    // The daily position: the line's open units, the stay counted by the report.
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    combo(f, "cboStatus")->setCurrentIndex(0);
    const struct {
        QString estadia;
        QStringList containers;
    } estadias[] = {
        {QString(), {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017"}},
        {QStringLiteral("1"), {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017"}},
        {QStringLiteral("2"), {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000017"}},
    };
    for (const auto& e : estadias) {
        SCOPED_TRACE(e.estadia.toStdString());
        acha<QLineEdit>(f, QStringLiteral("txtEstadia"))->setText(e.estadia);
        const QString texto = confere(f, "cmdVisualizar", e.containers);
        EXPECT_TRUE(r().arquivo().endsWith(QStringLiteral("Relatorios/RelPosicaoSimp.rpt")));
        EXPECT_EQ(r().selecao().contains(QStringLiteral("{@DIAS} >= {?Estadia}")), e.estadia == QStringLiteral("2"));
        EXPECT_TRUE(r().pedido().ordenacao.isEmpty());
        EXPECT_EQ(r().valorFormula(QStringLiteral("Testado")), QVariant(QStringLiteral(" ")));
    }
    EXPECT_EQ(r().parametro(QStringLiteral("Estadia")), QVariant(2.0));
}

// The line list offers only the active lines marked for the internet; the code box takes any active line.
TEST_P(RelatoriosLiberacao, PositionReportListsInternetLinesAndTakesAnyActiveCode)
{
    QWidget* f = abre("mnuRelPosicao", "frmRelPosicao");
    ASSERT_NE(f, nullptr);
    auto* linhas = qobject_cast<ComboNome*>(combo(f, "cboCliente"));
    ASSERT_NE(linhas, nullptr);
    emit linhas->abrindoLista();
    QStringList nomes;
    for (int i = 0; i < linhas->count(); ++i)
        nomes << linhas->itemText(i);
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("MAERSK"), QStringLiteral("MEDITERRANEAN"), QStringLiteral("TEXTAINER")}));
    // HAPAG is active but not marked for the internet: typed, its code is taken and the report runs on it.
    codigo(f, "txtCodCliente", QStringLiteral("HL"), "cboTamanho");
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(linhas->currentText(), QStringLiteral("HAPAG"));
    combo(f, "cboStatus")->setCurrentIndex(0);
    confere(f, "cmdVisualizar", {"HLCU1000011"});
    EXPECT_EQ(r().parametro(QStringLiteral("IdArmador")), QVariant(qlonglong(25)));
    // The list, opened again, still leaves it out; an inactive line's code is refused.
    linhas->setEditText(QString());
    emit linhas->abrindoLista();
    EXPECT_EQ(linhas->findText(QStringLiteral("HAPAG")), -1);
    prompts.limpa();
    codigo(f, "txtCodCliente", QStringLiteral("OLDL"), "cboTamanho");
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
}

TEST_P(RelatoriosLiberacao, GensetReportTakesThePriceAsANumber)
{
    QWidget* f = abre("mnuRelLibExpGenSet", "frmRelLibExportGenSet");
    ASSERT_NE(f, nullptr);
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "dtpEnt01");
    acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
    acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
    auto* taxa = acha<QLineEdit>(f, QStringLiteral("rozTaxa"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }),
              QStringList{QStringLiteral("Por favor informe o valor do combustivel !")});
    const qsizetype antes = janelas.size();
    taxa->setText(QStringLiteral("2,5X"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }),
              QStringList{QStringLiteral("Por favor informe um número válido em Valor do Combustivel !")});
    EXPECT_EQ(janelas.size(), antes);

    taxa->setText(QStringLiteral("2,50"));
    // The genset and the container that took it.
    const QString texto = confere(f, "cmdImprimir", {"MSCU1000015", "MSCU1000007"});
    EXPECT_EQ(taxa->text(), QStringLiteral("2.50"));
    EXPECT_EQ(r().valorFormula(QStringLiteral("Tx_Diesel")), QVariant(2.5));
    EXPECT_TRUE(texto.contains(QStringLiteral("250,00"))) << texto.toStdString();   // 100 litres at 2.50
    const QVariantList c = celulas(f, "cmdImprimir");
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const QVariant& v) { return v.toDouble() == 250.0; })) << textoDe(c).toStdString();
}

TEST_P(RelatoriosLiberacao, OpenBookingFoundByNumberFillsItsLine)
{
    QWidget* f = abre("mnuRelTotBooking", "frmRelTotBooking");
    ASSERT_NE(f, nullptr);
    auto* form = qobject_cast<frmRelTotBooking*>(f);
    ASSERT_NE(form, nullptr);
    codigo(f, "txtNBooking", QStringLiteral("NAOEXISTE"), "txtViagem");
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_EQ(form->bookingLembrado(), 0);
    codigo(f, "txtNBooking", QStringLiteral("bkg003"), "txtViagem");
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCodCliente"))->text(), QStringLiteral("MAERSKLINE"));
    EXPECT_EQ(combo(f, "cboCliente")->currentText(), QStringLiteral("MAERSK"));
    confere(f, "cmdImprimir", {});
    const QString texto = textoDaUltimaPrevia();
    EXPECT_EQ(r().selecao(), QStringLiteral("{BOOKING.ARM_ID}={?IdArmador} AND {BOOKING.BKG_ID}={?IdBooking} AND {V_Booking_Totais.BKGCNTR_QTDSALDO}>0 "));
    const QString planilha = textoDe(celulas(f, "cmdImprimir"));
    for (const QString& t : {texto, planilha}) {
        EXPECT_TRUE(t.contains(QStringLiteral("BKG003")));
        EXPECT_TRUE(t.contains(QStringLiteral("42G1")));
        EXPECT_FALSE(t.contains(QStringLiteral("22G1")));   // the line gone out
        EXPECT_FALSE(t.contains(QStringLiteral("BKG001")));
    }
    // An emptied box forgets the booking: MSC's open lines in the depot.
    codigo(f, "txtNBooking", QString(), "txtViagem");
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtViagem");
    confere(f, "cmdImprimir", {});
    const QString msc = textoDaUltimaPrevia();
    EXPECT_TRUE(msc.contains(QStringLiteral("BKG001")));
    EXPECT_FALSE(msc.contains(QStringLiteral("BKG002")));   // its only line is at the other depot
}

TEST_P(RelatoriosLiberacao, ReleaseReportsListTheirUnits)
{
    // Export releases by cargo type: only the line's cargo types, activity 11 only.
    {
        QWidget* f = abre("mnuRelLExpTpCg", "frmRelLibExp");
        ASSERT_NE(f, nullptr);
        // Until its first loading the cargo list holds the starting kinds; without a line, dropping it
        // down warns and then opens it unchanged.
        QComboBox* cargas = combo(f, "cboTpCarga");
        QStringList iniciais;
        QVariantList ids;
        for (int i = 0; i < cargas->count(); ++i) {
            iniciais << cargas->itemText(i);
            ids << cargas->itemData(i);
        }
        EXPECT_EQ(iniciais, (QStringList{QStringLiteral("--Tipo de Carga --"), QStringLiteral("Alimentos"), QStringLiteral("Carga Geral"),
                                         QStringLiteral("Refrigerado"), QStringLiteral("Outros")}));
        EXPECT_EQ(ids, (QVariantList{0, 1, 2, 3, 0}));
        EXPECT_EQ(mensagensDe([&] { cargas->showPopup(); processa(); }), QStringList{QStringLiteral("Por favor informe o Armador !")});
        EXPECT_TRUE(cargas->view()->isVisible());
        EXPECT_EQ(cargas->count(), 5);
        cargas->hidePopup();
        EXPECT_EQ(mensagensDe([&] { codigo(f, "txtCodCarga", QString(), "txtExp"); }), QStringList{QStringLiteral("Por favor informe o Armador !")});
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }),
                  QStringList{QStringLiteral("Por favor selecione o Tipo de Carga !")});
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtCodCarga");
        // A starting kind picked is sent by its id like a loaded one.
        cargas->setCurrentIndex(2);
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList());
        EXPECT_EQ(r().parametro(QStringLiteral("IdCarga")), QVariant(qlonglong(2)));
        codigo(f, "txtCodCarga", QStringLiteral("QUI"), "txtExp");
        acha<QDateEdit>(f, QStringLiteral("dtpEnt01"))->setDate(kDiaD);
        acha<QDateEdit>(f, QStringLiteral("dtpEnt02"))->setDate(kDiaD);
        confere(f, "cmdImprimir", {"MSCU1000007", "MSCU1000015"});
        codigo(f, "txtCodTransp", QStringLiteral("TRX"), "txtTpCntr");
        const QString texto = confere(f, "cmdImprimir", {"MSCU1000015"});
        EXPECT_TRUE(texto.contains(QStringLiteral("TRANSX LOGISTICA")));
    }
    // Carriers of export releases: the period covers the whole minutes shown (10:00:05 is in 10:00).
    {
        QWidget* f = abre("mnuTransLibExp", "frmRelTraLibExport");
        ASSERT_NE(f, nullptr);
        acha<QDateTimeEdit>(f, QStringLiteral("dtpIni"))->setDateTime(emD(0, 10, 0, 30));
        acha<QDateTimeEdit>(f, QStringLiteral("dtpFim"))->setDateTime(emD(0, 10, 0, 0));
        confere(f, "cmdImprimir", {"MSCU1000015"});
        acha<QDateTimeEdit>(f, QStringLiteral("dtpFim"))->setDateTime(emD(0, 14, 0, 0));
        combo(f, "cboTestado")->setCurrentIndex(0);   // 24 up to 30 tons
        confere(f, "cmdImprimir", {"MSCU1000007"});
        EXPECT_EQ(r().valorFormula(QStringLiteral("Testado")), QVariant(QStringLiteral("TESTED FOR 24 TONS")));
        // A size typed instead of picked is neither completed nor chosen, and adds no size clause.
        for (const QString& t : {QStringLiteral("2"), QStringLiteral("20")}) {
            digita(f, QStringLiteral("cboTam"), t);
            foca(f, QStringLiteral("cboTestado"));
            processa();
            EXPECT_EQ(combo(f, "cboTam")->currentText(), t);
            EXPECT_EQ(combo(f, "cboTam")->currentIndex(), -1);
            confere(f, "cmdImprimir", {"MSCU1000007"});
            EXPECT_FALSE(r().selecao().contains(QStringLiteral("TYPE_TAM"))) << t.toStdString();
        }
    }
    // Segregation: the line's units in the depot.
    {
        QWidget* f = abre("mnuRelSeg", "frmRelSegre");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
        confere(f, "cmdVisualizar", {"MSCU1000001", "MSCU1000002", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017"});
        combo(f, "cboTipoCont")->setCurrentIndex(3);
        confere(f, "cmdVisualizar", {"MSCU1000003"});
    }
    // Pre-registration to gate: export releases of the chosen lines; gensets by the view's type code.
    {
        QWidget* f = abre("mnuRelLibExpPreC", "frmRelLibExpPrecad");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(linhasDaLista(f).contains(40));
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }),
                  QStringList{QStringLiteral("Por favor informe Exortação ou Importação !")});
        acha<QRadioButton>(f, QStringLiteral("optExport"))->setChecked(true);
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o cliente !")});
        marcaLinhas(f, {3, 17});
        acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt01"))->setDateTime(emD(0, 0, 0));
        acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt02"))->setDateTime(emD(0, 23, 59));
        confere(f, "cmdImprimir", {"MSCU1000007", "MSCU1000015"});
        combo(f, "cboTipoCont")->setCurrentIndex(3);
        confere(f, "cmdImprimir", {"MSCU1000015"});
        EXPECT_TRUE(textoDe(celulas(f, "cmdImprimir")).contains(QStringLiteral("MEDITERRANEAN, MAERSK")));
        acha<QRadioButton>(f, QStringLiteral("optImport"))->setChecked(true);
        combo(f, "cboTipoCont")->setCurrentIndex(0);
        acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt01"))->setDateTime(emD(-40, 0, 0));
        confere(f, "cmdImprimir", {"MSCU1000002", "MSCU1000013"});
    }
}

TEST_P(RelatoriosLiberacao, PriceTableAndInstructionReports)
{
    {
        QWidget* f = abre("mnuCompTabPrec", "frmRelTabela");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "chkValores");
        for (const bool valores : {false, true}) {
            acha<QCheckBox>(f, QStringLiteral("chkValores"))->setChecked(valores);
            confere(f, "cmdVisualizar", {});
            const QString texto = textoDaUltimaPrevia();
            EXPECT_TRUE(texto.contains(QStringLiteral("SOLDA DE PAINEL")));
            EXPECT_EQ(texto.contains(QStringLiteral("123,45")), valores);
            EXPECT_EQ(r().valorFormula(QStringLiteral("MostraValores")), QVariant(valores ? QStringLiteral("S") : QStringLiteral("N")));
        }
    }
    {
        QWidget* f = abre("mnuRelIns", "frmRelInstrucao");
        ASSERT_NE(f, nullptr);
        codigo(f, "txtCodCliente", QStringLiteral("MSC"), "txtTpInst");
        // A retired type is refused like an unknown one, and so is a code typed after a blank.
        for (const QString& recusado : {QStringLiteral("bqx"), QStringLiteral(" lvx")})
            EXPECT_EQ(mensagensDe([&] { codigo(f, "txtTpInst", recusado, "cboTamanho"); }),
                      QStringList{QStringLiteral("Instrução não Cadastrado !")})
                << recusado.toStdString();
        codigo(f, "txtTpInst", QStringLiteral("lvx "), "cboTamanho");
        EXPECT_EQ(combo(f, "cboTpInst")->currentText(), QStringLiteral("LAVAR"));
        confere(f, "cmdVisualizar", {"MSCU1000001"});
        acha<QRadioButton>(f, QStringLiteral("optativNao"))->setChecked(true);
        confere(f, "cmdVisualizar", {"MSCU1000012"});
        EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
    }
}

// Segregation: each kind keeps its own units of the line still in the depot (a genset type of kind 'S'
// is among "OUTROS"); after Limpar the line comes first, then the depot, which is not chosen again.
TEST_P(RelatoriosLiberacao, SegregationKindsAndClearingAsksForTheDepotAgain)
{
    QWidget* f = abre("mnuRelSeg", "frmRelSegre");
    ASSERT_NE(f, nullptr);
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    const struct {
        int tamanho, tipo;
        QStringList containers;
    } casos[] = {
        {0, 1, {"MSCU1000002"}},
        {0, 2, {"MSCU1000001", "MSCU1000003", "MSCU1000012", "MSCU1000016", "MSCU1000017"}},
        {2, 0, {"MSCU1000002"}},
        {1, 3, {"MSCU1000003"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho * 10 + c.tipo);
        escolhe(f, "cboTamanho", c.tamanho);
        escolhe(f, "cboTipoCont", c.tipo);
        confere(f, "cmdVisualizar", c.containers);
        EXPECT_EQ(r().valorFormula(QStringLiteral("Deposito")), QVariant(QStringLiteral("SANTOS")));
        EXPECT_EQ(r().valorFormula(QStringLiteral("Cliente")), QVariant(QStringLiteral("MEDITERRANEAN")));
    }
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(combo(f, "cboTipoCont")->currentText(), QStringLiteral("TODOS"));
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione um cliente !")});
    codigo(f, "txtCodCliente", QStringLiteral("MSC"), "cboTamanho");
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdVisualizar")); }), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
}

// Import returns by kind and size (both returns of the seed are 40-foot reefers); Limpar leaves no depot,
// so the next request stops at the depot before the direction.
TEST_P(RelatoriosLiberacao, PreRegistrationImportByKindAndSizeAndClearingAsksForTheDepot)
{
    QWidget* f = abre("mnuRelLibExpPreC", "frmRelLibExpPrecad");
    ASSERT_NE(f, nullptr);
    acha<QRadioButton>(f, QStringLiteral("optImport"))->setChecked(true);
    marcaLinhas(f, {3});
    acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt01"))->setDateTime(emD(-40, 0, 0));
    acha<QDateTimeEdit>(f, QStringLiteral("dtpEnt02"))->setDateTime(emD(0, 23, 59));
    const struct {
        int tipo, tamanho;
        QStringList containers;
    } casos[] = {
        {1, -1, {"MSCU1000002", "MSCU1000013"}},
        {2, -1, {}},
        {-1, 2, {"MSCU1000002", "MSCU1000013"}},
        {-1, 1, {}},
        {1, 0, {"MSCU1000002", "MSCU1000013"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo * 10 + c.tamanho);
        combo(f, "cboTipoCont")->setCurrentIndex(c.tipo);
        combo(f, "cboTamanho")->setCurrentIndex(c.tamanho);
        confere(f, "cmdImprimir", c.containers);
    }
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optImport"))->isChecked());
    EXPECT_EQ(mensagensDe([&] { clica(f, QStringLiteral("cmdImprimir")); }), QStringList{QStringLiteral("Por favor informe o Deposito !")});
}

}  // namespace

QV_NOS_DOIS_BANCOS(RelatoriosLiberacao);
