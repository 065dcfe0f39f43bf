// The workshop passage screen (frmEntSaiOfic) driven offscreen: entry and exit of an authorised unit,
// the exit status rule and the stamps by the line's options, the moments the save compares, a failure
// inside the save, the look-up's refusals and the kept visit, and the estimate print.

#include "OficinaDeTeste.h"

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "repair/frmCancelOficina.h"
#include "repair/frmEntSaiOfic.h"
#include "repair/frmLavadorUnit.h"
#include "support/LocalDaEstacao.h"
#include "support/Relatorios.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <tuple>

using namespace qv;
using namespace qv::test;

namespace {

class TelaOficina : public MundoOficina {
protected:
    void TearDown() override
    {
        if (!gatilho_.isEmpty())
            db().execRaw(QStringLiteral("DROP TRIGGER T_RECUSA") + (sqlite() ? QString() : QStringLiteral(" ON LOGS_TALVIK")));
        MundoOficina::TearDown();
    }
    bool sqlite() const { return GetParam() == db::Engine::SQLite; }
    // Every insert into the log fails: the last write of the save.
    void recusaLog()
    {
        gatilho_ = QStringLiteral("LOGS_TALVIK");
        if (sqlite()) {
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE INSERT ON LOGS_TALVIK BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        } else {
            db().execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION F_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ "
                                        "LANGUAGE plpgsql"));
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE INSERT ON LOGS_TALVIK FOR EACH ROW EXECUTE FUNCTION F_RECUSA()"));
        }
    }

    frmEntSaiOfic* abreTela() { return abre<frmEntSaiOfic>("mnuEntOfiEst", "frmEntSaiOfic"); }
    void procura(frmEntSaiOfic* f, const QString& num)
    {
        digita(f, QStringLiteral("txtCntr"), num);
        foca(f, QStringLiteral("txtWorder"));
        processa();
    }
    // Types the passage (an empty exit leaves the exit boxes alone) and the workshop, then Gravar.
    void grava(frmEntSaiOfic* f, const QDateTime& ent, const QDateTime& sai = {})
    {
        digita(f, QStringLiteral("rozEntrada"), ent.toString(QStringLiteral("ddMMyyyy")));
        digita(f, QStringLiteral("rozEntHora"), ent.toString(QStringLiteral("HHmm")));
        if (sai.isValid()) {
            digita(f, QStringLiteral("rozSaida"), sai.toString(QStringLiteral("ddMMyyyy")));
            digita(f, QStringLiteral("rozSaiHora"), sai.toString(QStringLiteral("HHmm")));
        }
        digita(f, QStringLiteral("txtCodOfic"), QStringLiteral("OF1"));
        foca(f, QStringLiteral("cboOfic"));
        processa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
    }
    int logs() const { return conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Est.Oficina - Talvik'")); }

    // An "AE" visit of a line with partial repair, surveyed two hours after the gate-in, lines of the
    // third party and of the owner.
    qint64 visitaComLinhas(const QString& num, const QString& extrasLinha, const QList<qint64>& responsaveis, qint64 tipo = 0)
    {
        const qint64 armId = armador(num.left(3), QStringLiteral("A"), extrasLinha);
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"), tipo, armId);
        const qint64 e = revisao(crun, 0, entrada.addSecs(2 * 3600));
        int n = 0;
        for (qint64 r : responsaveis)
            item(e, crun, ++n, {.respoId = r, .responsavel = r == kRespT ? QStringLiteral("T") : QStringLiteral("O")});
        return crun;
    }

    const QDateTime ent = entrada.addDays(1).addSecs(3600);   // 09:00 the day after the gate-in
    QString gatilho_;
};

TEST_P(TelaOficina, EntryThenExitOfAPartialRepairLineWithThirdPartyAndOwnerLines)
{
    const QString num = numero(QStringLiteral("TPAU123456"));
    const qint64 crun = visitaComLinhas(num, QStringLiteral("ARM_TP = 'T'"), {kRespT, kRespO});
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, num.toLower());
    EXPECT_EQ(f->txtCntr->text(), num);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("Aguardando Ent. Rep. Estrutura"));
    EXPECT_EQ(f->totDono.geral->text(), QStringLiteral("30,00"));   // "T" counts with the owner on an open visit
    EXPECT_TRUE(f->cmdPrint->isEnabled());
    EXPECT_EQ(f->estado().temItemRespTerceiro, QStringLiteral("T"));
    EXPECT_EQ(f->estado().qtdItensRespOutros, 1);

    grava(f, ent);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("RE"));
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_IN"), crun), ent);
    EXPECT_FALSE(coluna(QStringLiteral("DATA_REP_INIC"), crun).isNull());
    EXPECT_TRUE(coluna(QStringLiteral("OFIC_ID"), crun).isNull());   // the workshop goes with the exit
    EXPECT_TRUE(coluna(QStringLiteral("DATA_REP_ATUA"), crun).isNull());
    EXPECT_TRUE(f->txtCntr->text().isEmpty());
    EXPECT_EQ(logs(), 1);

    // The entry stored no workshop, so the exit's look-up shows none and the save asks for it again.
    procura(f, num);
    EXPECT_TRUE(f->txtCodOfic->text().isEmpty());
    digita(f, QStringLiteral("rozSaida"), ent.addSecs(3600).toString(QStringLiteral("ddMMyyyy")));
    digita(f, QStringLiteral("rozSaiHora"), ent.addSecs(3600).toString(QStringLiteral("HHmm")));
    foca(f, QStringLiteral("txtCodOfic"));
    processa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe a oficina reparadora !")});
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_OFIC_EST_OUT"), crun).isNull());
    prompts.limpa();
    grava(f, ent, ent.addSecs(3600));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("RP"));
    EXPECT_EQ(coluna(QStringLiteral("OFIC_ID"), crun).toLongLong(), oficina);
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"), crun), ent.addSecs(3600));
    EXPECT_FALSE(coluna(QStringLiteral("DATA_REP_ATUA"), crun).isNull());
    EXPECT_FALSE(coluna(QStringLiteral("DATA_REP_FIM"), crun).isNull());
    EXPECT_EQ(logs(), 2);
}

// The exit status by the line's partial repair and the lines' parties, and the stamps by the line's
// options, the unit's kind and its PTI date; entry and exit saved at once.
TEST_P(TelaOficina, ExitStatusAndStampsFollowTheLineOptions)
{
    struct Caso {
        const char* nome;
        QString extras;
        QList<qint64> responsaveis;
        bool reefer = false, pti = false;
        QString status;
        bool inicio = true, fim = true;
    };
    const QList<Caso> casos{
        {"sem reparo parcial", QStringLiteral("ARM_TP = 'F'"), {kRespT, kRespO}, false, false, QStringLiteral("OK")},
        {"só terceiro", QStringLiteral("ARM_TP = 'T'"), {kRespT}, false, false, QStringLiteral("OK")},
        {"terceiro e outros", QStringLiteral("ARM_TP = 'T'"), {kRespT, kRespU}, false, false, QStringLiteral("RP")},
        {"só outros", QStringLiteral("ARM_TP = 'T'"), {kRespS}, false, false, QStringLiteral("OK")},
        {"sem linhas", QStringLiteral("ARM_TP = 'T'"), {}, false, false, QStringLiteral("RE")},
        {"lavação só terceiro", QStringLiteral("ARM_LAVIMP_REPARO = 'T'"), {kRespT}, false, false, QStringLiteral("OK"), false, false},
        {"lavação com outros", QStringLiteral("ARM_LAVIMP_REPARO = 'T'"), {kRespT, kRespO}, false, false, QStringLiteral("OK"), true, true},
        {"box PTI sem PTI", QStringLiteral("ARM_BOX_PTI_OK = 'T'"), {kRespO}, true, false, QStringLiteral("OK"), true, false},
        {"box PTI com PTI", QStringLiteral("ARM_BOX_PTI_OK = 'T'"), {kRespO}, true, true, QStringLiteral("OK"), true, true},
    };
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString num = numero(QStringLiteral("C%1AU00000%2").arg(QChar(u'A' + i)).arg(i));
        ++i;
        const qint64 crun = visitaComLinhas(num, c.extras, c.responsaveis, c.reefer ? tipoReefer : tipoStd);
        if (c.pti)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATA_PTI = ? WHERE CRUN_ID = ?"), {entrada, crun});
        prompts.limpa();
        procura(f, num);
        grava(f, ent, ent.addSecs(1800));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), c.status);
        EXPECT_EQ(!coluna(QStringLiteral("DATA_REP_INIC"), crun).isNull(), c.inicio);
        EXPECT_EQ(!coluna(QStringLiteral("DATA_REP_FIM"), crun).isNull(), c.fim);
        EXPECT_FALSE(coluna(QStringLiteral("DATA_REP_ATUA"), crun).isNull());
        if (c.pti)   // the PTI end is the server's time itself, not two minutes ahead
            EXPECT_LE(dataHora(QStringLiteral("DATA_REP_FIM"), crun), db().agoraServidor().addSecs(5));
    }
}

TEST_P(TelaOficina, ExitComparedWithTheEntryAsMoments)
{
    const QString num = numero(QStringLiteral("MOMU123456"));
    const qint64 crun = visitaComLinhas(num, {}, {kRespO});
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, num);
    f->rozEntrada->setText(ent.toString(QStringLiteral("dd/MM/yyyy")));
    f->rozEntHora->setText(ent.toString(QStringLiteral("HH:mm")));
    f->rozSaida->setText(ent.toString(QStringLiteral("dd/MM/yyyy")));
    f->rozSaiHora->setText(ent.toString(QStringLiteral("HH:mm")));
    digita(f, QStringLiteral("txtCodOfic"), QStringLiteral("OF1"));
    foca(f, QStringLiteral("cboOfic"));
    processa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Data/Hora da Entrada e menor que a Data da Saida !")});
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crun).isNull());
    EXPECT_EQ(logs(), 0);

    // The same hour on the next day is a later moment: the exit hour check and the save take it.
    prompts.limpa();
    digita(f, QStringLiteral("rozSaida"), ent.addDays(1).toString(QStringLiteral("ddMMyyyy")));
    digita(f, QStringLiteral("rozSaiHora"), ent.toString(QStringLiteral("HHmm")));
    foca(f, QStringLiteral("txtCodOfic"));
    processa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_OUT"), crun), ent.addDays(1));
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("OK"));
}

TEST_P(TelaOficina, AFailureAfterTheExitWritesNothing)
{
    const QString num = numero(QStringLiteral("FALU123456"));
    const qint64 crun = visitaComLinhas(num, {}, {kRespO});
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, num);
    recusaLog();
    grava(f, ent, ent.addSecs(600));
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    for (const char* col : {"CRUN_OFIC_EST_IN", "CRUN_OFIC_EST_OUT", "OFIC_ID", "DATA_REP_INIC", "DATA_REP_ATUA", "DATA_REP_FIM"})
        EXPECT_TRUE(coluna(QString::fromLatin1(col), crun).isNull()) << col;
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AE"));
    EXPECT_EQ(f->txtCntr->text(), num);   // the screen keeps what was typed
}

// The tare shows as the stored number in the workstation's own format, as many decimals as it has,
// on both screens of a workshop passage (entry and exit, and its cancelling).
TEST_P(TelaOficina, TheTareShowsAsStoredInTheWorkstationsFormat)
{
    const QString num = numero(QStringLiteral("TARU123456"));
    const qint64 crun = visitaComLinhas(num, {}, {kRespO});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ?, CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = ?"),
            {entrada.addDays(1), entrada.addDays(1).addSecs(3600), crun});
    const struct {
        const char* tela;
        const char* menu;
        const char* saida;   // where the focus goes to leave the number box
    } telas[] = {{"frmEntSaiOfic", "mnuEntOfiEst", "txtWorder"}, {"frmCancelOficina", "mnuCanOfic", "SSTab1"}};
    const struct {
        QLocale local;
        double tara;
        const char* mostrada;
    } casos[] = {{QLocale(QLocale::Portuguese, QLocale::Brazil), 2250.5, "2250,5"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), 2250.5, "2250.5"},
                 {QLocale(QLocale::Portuguese, QLocale::Brazil), 2200, "2200"}};
    for (const auto& tela : telas)
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(tela.tela) + " " + caso.mostrada);
            const LocalDaEstacao estacao(caso.local);
            executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = ? WHERE CNTR_NUMERO = ?"), {caso.tara, num});
            QWidget* f = tela.tela == std::string("frmCancelOficina") ? static_cast<QWidget*>(abre<frmCancelOficina>(tela.menu, tela.tela))
                                                                      : abre<frmEntSaiOfic>(tela.menu, tela.tela);
            ASSERT_NE(f, nullptr);
            digita(f, QStringLiteral("txtCntr"), num);
            foca(f, QString::fromLatin1(tela.saida));
            processa();
            EXPECT_EQ(acha<QLabel>(f, QStringLiteral("lblTara"))->text(), QString::fromLatin1(caso.mostrada));
            f->close();
            processa();
            prompts.limpa();
        }
}

TEST_P(TelaOficina, LookUpRefusalsAndTheKeptVisit)
{
    const QString ws = numero(QStringLiteral("WSSU123456"));
    visitaNoStatus(ws, QStringLiteral("WS"));
    const QString ae = numero(QStringLiteral("AEEU123456"));
    const qint64 crun = visitaComLinhas(ae, {}, {kRespO});
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, ws);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container no Status (Aguardando Vistoria) !")});
    EXPECT_FALSE(f->cmdGravar->isEnabled());
    EXPECT_EQ(f->lblTpCntr->text(), QStringLiteral("22G0 - DRY 20"));

    prompts.limpa();
    procura(f, numero(QStringLiteral("NUNU123456")));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Container já Saiu do Terminal !"), QStringLiteral("Container não Localizado !")}));
    EXPECT_TRUE(f->lblTpCntr->text().isEmpty());
    // A box of blanks is emptied and looked up like any number that has no visit.
    prompts.limpa();
    procura(f, QStringLiteral("   "));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Container já Saiu do Terminal !"), QStringLiteral("Container não Localizado !")}));
    EXPECT_TRUE(f->txtCntr->text().isEmpty());

    // A visit looked up, then another number typed over it without a look-up: the save writes nothing.
    prompts.limpa();
    procura(f, ae);
    EXPECT_EQ(f->visitaGuardada(), crun);
    f->txtCntr->setText(ws);
    EXPECT_EQ(f->visitaGuardada(), 0);
    f->rozEntrada->setText(ent.toString(QStringLiteral("dd/MM/yyyy")));
    f->rozEntHora->setText(ent.toString(QStringLiteral("HH:mm")));
    digita(f, QStringLiteral("txtCodOfic"), QStringLiteral("OF1"));
    foca(f, QStringLiteral("cboOfic"));
    processa();
    f->cmdGravar->setEnabled(true);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Localizado !")});
    EXPECT_EQ(logs(), 0);
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crun).isNull());
}

// A work order wider than its box, shown and saved untouched, is stored whole (upper case, trimmed);
// the next unit's look-up does not carry it into that unit's save.
TEST_P(TelaOficina, AStoredWorkOrderComesBackWholeAndStaysWithItsVisit)
{
    const QString comOrdem = numero(QStringLiteral("WORU123456"));
    const qint64 crunOrdem = visitaComLinhas(comOrdem, {}, {kRespO});
    const QString longa = QStringLiteral("os-2026/0001234567-b");   // 20 characters, the box takes 14
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_WORKORDER = ? WHERE CRUN_ID = ?"), {QStringLiteral("  ") + longa, crunOrdem});
    const QString semOrdem = numero(QStringLiteral("WOSU123456"));
    const qint64 crunSem = visitaComLinhas(semOrdem, {}, {kRespO});
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    for (const auto& [num, crun, esperada] : {std::tuple{comOrdem, crunOrdem, longa.toUpper()}, std::tuple{semOrdem, crunSem, QString()}}) {
        SCOPED_TRACE(num.toStdString());
        procura(f, num);
        grava(f, ent);
        EXPECT_EQ(prompts.textos(), QStringList());
        const QVariant gravada = coluna(QStringLiteral("CRUN_WORKORDER"), crun);
        EXPECT_EQ(gravada.isNull(), esperada.isEmpty());
        EXPECT_EQ(gravada.toString(), esperada);
        // Looked up again, the stored order shows as the save left it; the other unit's box stays empty.
        procura(f, num);
        EXPECT_EQ(f->txtWorder->text(), esperada);
        prompts.limpa();
    }

    // A closed visit of a shipping line shows its gate-out time in place of the work order: a
    // correction of the times leaves the stored order alone.
    const QString saiu = numero(QStringLiteral("WOCU123456"));
    const qint64 crunSaiu = visitaNoStatus(saiu, QStringLiteral("AE"), 0, armador(QStringLiteral("WOC"), QStringLiteral("A")), QStringLiteral("T"));
    item(revisao(crunSaiu, 0, entrada.addSecs(2 * 3600)), crunSaiu, 1, {});
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ?, CRUN_WORKORDER = 'OS-77' WHERE CRUN_ID = ?"), {ent.addDays(1), crunSaiu});
    procura(f, saiu);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_TRUE(f->txtWorder->text().isEmpty());
    prompts.limpa();
    grava(f, ent);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_IN"), crunSaiu), ent);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_WORKORDER"), crunSaiu).toString(), QStringLiteral("OS-77"));
}

// The survey moment of the revision shows to the minute on the workshop and the washing screens, as
// stored: a revision the estimate screen saved carries its day alone, and shows midnight.
TEST_P(TelaOficina, TheSurveyMomentShowsToTheMinuteAsStored)
{
    const QDate dia = entrada.date().addDays(1);
    const struct {
        QTime guardada;
        const char* mostrada;
    } casos[] = {{QTime(10, 37, 45), "10:37"}, {QTime(0, 0), "00:00"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostrada);
        const QString num = numero(QStringLiteral("MOMU12345") + QString::number(n++));
        const qint64 crun = visitaNoStatus(num, QStringLiteral("AE"));
        item(revisao(crun, 0, QDateTime(dia, c.guardada)), crun, 1, {.servId = servLav});
        const QString esperada = dia.toString(QStringLiteral("dd/MM/yyyy ")) + QString::fromLatin1(c.mostrada);

        frmEntSaiOfic* f = abreTela();
        ASSERT_NE(f, nullptr);
        procura(f, num);
        EXPECT_EQ(f->lblVistoria->text(), esperada);
        auto* l = abre<frmLavadorUnit>("mnuLav", "frmLavadorUnit");
        ASSERT_NE(l, nullptr);
        digita(l, QStringLiteral("txtCntr"), num);
        foca(l, QStringLiteral("txtCodOfic"));
        processa();
        EXPECT_EQ(l->lblDtOriginal->text(), esperada);
        EXPECT_EQ(prompts.textos(), QStringList());
        prompts.limpa();
    }
}

TEST_P(TelaOficina, PrintsTheRevisionShownWithTheCompany)
{
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'Santos'"));
    const QString num = numero(QStringLiteral("PRTU123456"));
    const qint64 crun = visitaComLinhas(num, {}, {kRespO});
    executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_ULT_REV = 0 WHERE CRUN_ID = ?"), {crun});
    const qint64 nova = revisao(crun, 1, entrada.addSecs(3 * 3600));
    item(nova, crun, 7, {.servId = servLav});
    QTemporaryDir pasta;
    report::definePastaPrograma(pasta.path());
    report::CSTRELATORIO();
    const report::GanchosRelatorio antes = report::ganchos();
    QList<QWidget*> janelas;
    report::ganchos().apresenta = [&](QWidget* w) { janelas.append(w); };
    report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    frmEntSaiOfic* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, num);
    clica(f, QStringLiteral("cmdPrint"));
    processa();
    report::ganchos() = antes;
    report::definePastaPrograma({});
    EXPECT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(janelas.size(), 1);
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.first());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Unidade - ") + num);
    const QString pdf = textoDaPrevia(*j);
    EXPECT_TRUE(pdf.contains(QStringLiteral("DEPOT SANTOS"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("MCOWW"))) << pdf.toStdString();    // the newest revision's line
    EXPECT_FALSE(pdf.contains(QStringLiteral("SOLD"))) << pdf.toStdString();    // not the older revision's
    qDeleteAll(janelas);
}

}  // namespace

QV_NOS_DOIS_BANCOS(TelaOficina);
