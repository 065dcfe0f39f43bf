// The tracking search and its two detail screens: each kind's existence check and list (order,
// colours, marked cell), the details opened from the list with the visit handed over, the search given
// back when a detail closes or cannot load, the estimate summary and its print options, the gate-out
// labels, checklist and reprints, and the document save's extension test.

#include "TelaPortaria.h"

#include "common/FrmImagemAmpliadaFoto.h"
#include "common/PainelArquivos.h"
#include "common/VistaDocumento.h"
#include "common/frmImagenAmpliadaPDF.h"
#include "gate/FormulariosPortaria.h"
#include "gate/consulta/frmTrackCntr.h"
#include "gate/consulta/frmTrackIN.h"
#include "gate/consulta/frmTrackOUT.h"
#include "gate/recibos/Recibos.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/frmPrincipal.h"
#include "support/ImpressaoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTreeWidget>

namespace qv::test {
namespace {

QVariant nuloInt() { return QVariant(QMetaType::fromType<qint64>()); }
QVariant nuloTexto() { return QVariant(QMetaType::fromType<QString>()); }
QDateTime em(int mes, int dia, int hora = 8) { return QDateTime(QDate(2026, mes, dia), QTime(hora, 0)); }

class Tracking : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        repasseAntes = repasse();
        numero = numeroComDigito(QStringLiteral("MSCU123456"));
        cntr = unidade(numero);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            principal.reset();
            processa();
            repasse() = repasseAntes;
        }
        TestePortaria::TearDown();
    }

    // A visit of the unit: open when it has no gate-out activity.
    qint64 visita(qint64 unidadeId, const QString& n, int atividadeIn, const QDateTime& entrada, int atividadeOut = 0,
                  const QDateTime& saida = {})
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                     "ACTVY_ID_OUT, DATA_OUT, CRUN_STATUS, CARG_ID, TRANSP_ID_IN, TRANSP_ID_OUT, NAV_ID_IN) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'WE', 1, ?, ?, ?) RETURNING CRUN_ID"),
                      {n, atividadeOut ? QStringLiteral("T") : QStringLiteral("F"), unidadeId, kLinha, kDeposito, atividadeIn, entrada,
                       atividadeOut ? QVariant(atividadeOut) : nuloInt(), saida.isValid() ? QVariant(saida) : QVariant(QMetaType::fromType<QDateTime>()),
                       kTransp, atividadeOut ? QVariant(kTransp) : nuloInt(), kNavio});
    }
    void poe(qint64 crun, const QString& coluna, const QVariant& v)
    {
        // The column is a fixed name of these tests.
        executa(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(coluna), {v, crun});
    }
    qint64 revisao(qint64 crun, int rev, const QVariant& adicional = {})
    {
        return insere(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, ESMT_ULT_REV, "
                                     "ESMT_DT_REVISAO, ESMT_ADICIONAL) VALUES (?, ?, ?, ?, 'D', ?, ?, ?) RETURNING ESMT_ID"),
                      {crun, kLinha, rev, QStringLiteral("MSC0000%1").arg(rev), rev == 1 ? 1 : 0, em(3, 2),
                       adicional.isValid() ? adicional : nuloTexto()});
    }
    void linha(qint64 esmt, qint64 crun, int item, const QString& resp, const QVariant& adicional, const QVariant& status, double hh,
               double material)
    {
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, LOCAL_ID, DAMAG_ID, ITES_STATUS, "
                               "ITES_RESPONSAVEL, ITES_ADICIONAL, ITES_QUANT, ITES_QTD_HORAS, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, "
                               "ITES_VLR_TOT_GERAL) VALUES (?, ?, ?, 70, 80, 2, 2, ?, ?, ?, 1, 1, ?, ?, ?)"),
                {esmt, crun, item, status.isValid() ? status : nuloTexto(), resp, adicional.isValid() ? adicional : nuloTexto(), hh, material,
                 hh + material});
    }
    void servico()
    {
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES (70, 'SOLD', 'SOLDA', 'E', 1)"));
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_PAR_CALC, SERV_ATIVO) "
                               "VALUES (80, ?, 70, 'IT', 'SOLDA PAINEL', 'MED', 'S')"),
                {kLinha});
    }

    // The main window of a master user with the tracking search open.
    frmTrackCntr* busca()
    {
        if (!principal) {
            sessao().AcessoId = -1;
            sessao().UsuarioMaster = true;
            registraFormulariosPortaria();
            principal = std::make_unique<frmPrincipal>();
            mostra(principal.get());
            // Through its main-menu item, as the clerk opens it.
            EXPECT_TRUE(principal->acaoMenu(QStringLiteral("mnuTrackCntr"))->isEnabled());
            principal->escolhe(QStringLiteral("mnuTrackCntr"));
            processa();
        }
        return qobject_cast<frmTrackCntr*>(principal->formularioAberto(QStringLiteral("frmTrackCntr")));
    }
    void procura(int tipo, const QString& chave)
    {
        acha<QComboBox>(busca(), QStringLiteral("cboProcura"))->setCurrentIndex(tipo);
        digita(busca(), QStringLiteral("txtDado"), chave);
        clica(busca(), QStringLiteral("cmdConsultar"));
        processa();
    }
    QTableWidget* grade() { return acha<QTableWidget>(busca(), QStringLiteral("msfTrack")); }
    QString celula(int l, int c)
    {
        const QTableWidgetItem* i = grade()->item(l, c);
        return i ? i->text() : QString();
    }
    // The visits listed (column 9), top to bottom.
    QList<qint64> listadas()
    {
        QList<qint64> r;
        for (int l = 0; l < grade()->rowCount(); ++l)
            if (!celula(l, 9).isEmpty())
                r << celula(l, 9).toLongLong();
        return r;
    }
    QWidget* aberto(const char* nome) { return principal->formularioAberto(QString::fromLatin1(nome)); }
    QString texto(QWidget* tela, const char* nome) { return acha<QLabel>(tela, QString::fromLatin1(nome))->text(); }

    QString numero;
    qint64 cntr = 0;
    std::unique_ptr<frmPrincipal> principal;
    Repasse repasseAntes;
};

TEST_P(Tracking, EachKindFindsItsVisitsAndAMissingKeyKeepsTheList)
{
    const qint64 velha = visita(cntr, numero, 1, em(1, 5), 12, em(2, 1));
    const qint64 nova = visita(cntr, numero, 4, em(3, 1));
    poe(velha, QStringLiteral("LACRE_PORTA"), QStringLiteral("55123"));
    poe(nova, QStringLiteral("LACRE_PORTA"), QStringLiteral(" 12399"));
    poe(velha, QStringLiteral("PLACA_IN"), QStringLiteral("ABC1D23"));
    poe(velha, QStringLiteral("CRUN_INTER_IN"), 501);
    // A unit registered under a number whose check digit is wrong.
    const QString dez = QStringLiteral("TGHU765432");
    const QString errado = dez + QString::number((DigitoCntr(dez) + 1) % 10);
    const qint64 outra = visita(unidade(errado), errado, 1, em(2, 2));

    procura(0, numero);
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(listadas(), (QList<qint64>{nova, velha}));
    EXPECT_EQ(celula(0, 4), QStringLiteral("NO TERMINAL"));
    EXPECT_EQ(grade()->item(0, 4)->background().color(), QColor(128, 255, 128));
    EXPECT_EQ(celula(1, 4), QStringLiteral("SAIU TERMINAL"));
    EXPECT_EQ(grade()->item(1, 4)->background().color(), QColor(255, 224, 192));
    EXPECT_EQ(celula(1, 8), QStringLiteral("01/02/2026 08:00"));
    EXPECT_EQ(celula(0, 12), QString());   // in the depot, no gate-out yet
    EXPECT_EQ(celula(1, 12), QStringLiteral("12"));
    // A visit neither in the depot nor closed shows its gate-out, but opens it only with a gate-out date.
    poe(velha, QStringLiteral("CRUN_COMPLETED"), QStringLiteral("N"));
    poe(velha, QStringLiteral("DATA_OUT"), QVariant(QMetaType::fromType<QDateTime>()));
    procura(0, numero);
    EXPECT_EQ(celula(1, 4), QStringLiteral("SAIU TERMINAL"));
    EXPECT_EQ(celula(1, 12), QString());
    poe(velha, QStringLiteral("CRUN_COMPLETED"), QStringLiteral("T"));
    poe(velha, QStringLiteral("DATA_OUT"), em(2, 1));
    EXPECT_EQ(acha<QLineEdit>(busca(), QStringLiteral("txtDado"))->text(), QString());

    const struct {
        int tipo;
        QString chave;
        QStringList mensagens;
        QList<qint64> lista;   // empty: the container's list stays
    } casos[] = {
        {1, QStringLiteral("123"), {}, {nova, velha}},   // at the start of one seal: every seal containing it
        {1, QStringLiteral("99"), {QStringLiteral("Lacre de Porta do Container não Encontrado !")}, {}},
        {9, QStringLiteral("abc-1d23"), {}, {velha}},
        {4, QStringLiteral("501"), {}, {velha}},
        {4, QStringLiteral("5O1"), {QStringLiteral("Intercambio não Encontrado !")}, {}},
        {0, errado, {QStringLiteral("Digito errado !")}, {outra}},
        {0, QStringLiteral("MS1U1234567"), {QStringLiteral("Número errado !")}, {}},
        {0, numeroComDigito(QStringLiteral("ABCU999999")), {QStringLiteral("Numero do Container não Encontrado !")}, {}},
        {12, QStringLiteral(""), {QStringLiteral("Digite o Número da Estimativa !")}, {}},
    };
    for (const auto& c : casos) {
        procura(0, numero);
        prompts.limpa();
        procura(c.tipo, c.chave);
        EXPECT_EQ(prompts.textos(), c.mensagens) << c.chave.toStdString();
        EXPECT_EQ(listadas(), c.lista.isEmpty() ? (QList<qint64>{nova, velha}) : c.lista) << c.chave.toStdString();
    }

    // One marked movement cell at a time.
    grade()->cellClicked(0, 5);
    grade()->cellClicked(1, 7);
    EXPECT_EQ(grade()->item(0, 5)->background().color(), QColor(Qt::white));
    EXPECT_EQ(grade()->item(1, 7)->background().color(), QColor(255, 255, 192));
}

// The unit's number is found but its list cannot be read: the failure is told, the list is emptied of
// the previous search and the key box is emptied, as after any search that found its key.
TEST_P(Tracking, AListThatCannotBeReadIsToldAndTheSearchEndsAsUsual)
{
    const qint64 crun = visita(cntr, numero, 1, em(3, 1));
    procura(0, numero);
    ASSERT_EQ(listadas(), QList<qint64>{crun});
    db().execRaw(QStringLiteral("ALTER TABLE ATIVIDADES RENAME TO ATIVIDADES_FORA"));
    prompts.limpa();
    procura(0, numero);
    db().execRaw(QStringLiteral("ALTER TABLE ATIVIDADES_FORA RENAME TO ATIVIDADES"));
    EXPECT_EQ(prompts.textos().size(), 1) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(listadas(), QList<qint64>{});
    EXPECT_EQ(grade()->rowCount(), 1);
    EXPECT_EQ(acha<QLineEdit>(busca(), QStringLiteral("txtDado"))->text(), QString());
}

// A key found in many visits lists its first block; scrolling to the end of the list reads the next
// blocks, until every visit is listed once, in the list's order; a new search starts from its first.
TEST_P(Tracking, AListOfManyVisitsIsReadABlockAtATimeAsItIsScrolled)
{
    const int total = 2 * dados::kVisitasTrackingPorBloco + 7;
    QList<std::pair<QDateTime, qint64>> visitas;
    for (int i = 0; i < total; ++i) {
        // Two visits a day: the later-made one of a day first.
        const QDateTime entrada(QDate(2024, 1, 1).addDays(i / 2), QTime(8, 0));
        const qint64 v = visita(cntr, numero, 1, entrada, 12, entrada.addSecs(3600));
        poe(v, QStringLiteral("PLACA_IN"), QStringLiteral("ABC1D23"));
        visitas.append({entrada, v});
    }
    std::sort(visitas.begin(), visitas.end(), [](const auto& a, const auto& b) { return a > b; });
    QList<qint64> esperadas;
    for (const auto& v : visitas)
        esperadas << v.second;

    procura(9, QStringLiteral("C1D"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(listadas(), esperadas.mid(0, dados::kVisitasTrackingPorBloco));
    EXPECT_EQ(grade()->rowCount(), dados::kVisitasTrackingPorBloco);
    QScrollBar* barra = grade()->verticalScrollBar();
    for (int vez = 0; vez < 5 && grade()->rowCount() < total; ++vez) {
        barra->setValue(barra->maximum());
        processa();
    }
    EXPECT_EQ(listadas(), esperadas);
    EXPECT_EQ(grade()->rowCount(), total);   // no empty row left between the blocks or at the bottom
    EXPECT_EQ(celula(total - 1, 4), QStringLiteral("SAIU TERMINAL"));

    procura(9, QStringLiteral("ABC1D23"));
    EXPECT_EQ(listadas(), esperadas.mid(0, dados::kVisitasTrackingPorBloco));
}

TEST_P(Tracking, DetailsOpenOnTheVisitHandedOverAndGiveTheSearchBack)
{
    servico();
    const qint64 velha = visita(cntr, numero, 1, em(1, 5), 20, em(2, 1));
    poe(velha, QStringLiteral("CRUN_NUMERO_TRANSF"), QStringLiteral("NEWU1234560 "));
    poe(velha, QStringLiteral("OBS_OUT"), QStringLiteral("RENUMERADO"));
    const qint64 nova = visita(cntr, numero, 6, em(3, 1));
    const qint64 off = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, OFFHIRE_DPP) VALUES ('OFF-77', 'T') RETURNING OFFHIRE_ID"));
    poe(nova, QStringLiteral("OFFHIRE_ID"), off);
    executa(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, CRUN_ID, OFFCNTR_CRITERIO) VALUES (?, ?, ?, ' IICL ')"), {off, cntr, nova});
    linha(revisao(nova, 0), nova, 1, QStringLiteral("O"), {}, QStringLiteral("C"), 900, 0);
    const qint64 r1 = revisao(nova, 1);
    linha(r1, nova, 1, QStringLiteral("O"), {}, QStringLiteral("C"), 100, 50.5);
    linha(r1, nova, 2, QStringLiteral("U"), {}, QStringLiteral("C"), 40, 0);
    linha(r1, nova, 3, QStringLiteral("O"), {}, {}, 7, 0);   // no status: counts nowhere here
    // Upgrade lines: the lessee's counts in the upgrade row alone; one charged "C" and one without a
    // paying party count nowhere.
    linha(r1, nova, 4, QStringLiteral("U"), QStringLiteral("T"), QStringLiteral("C"), 20, 5);
    linha(r1, nova, 5, QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("C"), 300, 0);
    linha(r1, nova, 6, QString(), QStringLiteral("T"), QStringLiteral("C"), 400, 0);
    // Any other mark makes an upgrade line too, whoever pays it.
    linha(r1, nova, 7, QStringLiteral("O"), QStringLiteral("S"), QStringLiteral("C"), 8, 2);
    // Only the second line has a labour cost; the others' is null.
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_HORAS = 12.5 WHERE ESMT_ID = ? AND ITES_ITEM = 2"), {r1});

    procura(0, numero);
    ASSERT_EQ(listadas(), (QList<qint64>{nova, velha}));
    duploClique(grade(), 0, 5);
    processa();
    QPointer<QWidget> in = aberto("frmTrackIN");
    ASSERT_TRUE(in) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(repasse().AtividadeSelecionada, 6);
    EXPECT_FALSE(busca()->isEnabled());
    EXPECT_EQ(in->windowTitle(), QStringLiteral("Recebimento de OFF-HIRE"));
    EXPECT_EQ(texto(in, "Label10"), QStringLiteral("Leasing"));
    EXPECT_EQ(texto(in, "Label32"), QStringLiteral("Armador"));
    EXPECT_FALSE(acha<QLabel>(in, QStringLiteral("lblDpp"))->isHidden());
    EXPECT_EQ(texto(in, "lblDpp"), QStringLiteral("C/Seguro"));
    EXPECT_EQ(texto(in, "lblContrato"), QStringLiteral("OFF-77"));
    EXPECT_EQ(texto(in, "lblCriterio"), QStringLiteral("IICL"));   // trimmed, as every text here
    EXPECT_EQ(texto(in, "lblRevisao"), QStringLiteral("1"));
    // Both destination boxes are typed by the user.
    EXPECT_TRUE(acha<QLineEdit>(in, QStringLiteral("txtPath"))->isEnabled());
    EXPECT_TRUE(acha<QLineEdit>(in, QStringLiteral("txtPathPDF"))->isEnabled());
    EXPECT_EQ(acha<QTableWidget>(in, QStringLiteral("grdAvarias"))->rowCount(), 7);
    // The lines have a quantity and no length: a null measure shows an empty cell.
    const QTableWidget* linhas = acha<QTableWidget>(in, QStringLiteral("grdAvarias"));
    EXPECT_EQ(linhas->item(0, 5)->text() + QLatin1Char('|') + linhas->item(0, 7)->text(), QStringLiteral("1,00|"));
    // "Total$" shows the stored amount unformatted; a null labour cost shows an empty cell.
    EXPECT_EQ(linhas->item(0, 10)->text(), QStringLiteral("150,5"));
    EXPECT_EQ(linhas->item(0, 9)->text() + QLatin1Char('|') + linhas->item(1, 9)->text(), QStringLiteral("|12,50"));
    EXPECT_EQ(texto(in, "lblTotGeral(0)"), QStringLiteral("150,50"));
    EXPECT_EQ(texto(in, "lblTotGeral(1)"), QStringLiteral("40,00"));
    EXPECT_EQ(texto(in, "lblTotGeral(2)"), QStringLiteral("190,50"));
    EXPECT_EQ(texto(in, "lblTotGeralUpg"), QStringLiteral("35,00"));
    EXPECT_EQ(texto(in, "lblQtdHorasUpg"), QStringLiteral("2,00"));
    EXPECT_EQ(texto(in, "lblStatMaq"), QStringLiteral("-"));
    // Another screen changing the handed-over visit does not move the detail.
    repasse().CrunSelecionado = velha;
    EXPECT_EQ(static_cast<frmTrackIN*>(in.data())->visita(), nova);
    clica(in, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(in.isNull());
    EXPECT_TRUE(busca()->isEnabled());

    // The old visit closed by renumbering opens its gate-out on the remarks.
    duploClique(grade(), 1, 2);
    processa();
    QPointer<QWidget> out = aberto("frmTrackOUT");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->windowTitle(), QStringLiteral("Alteração da Numeração do Container"));
    auto* abas = acha<QTabWidget>(out, QStringLiteral("SSTab1"));
    EXPECT_EQ(abas->tabText(abas->currentIndex()), QStringLiteral("Observação"));
    const QString obs = acha<QTextEdit>(out, QStringLiteral("rtbObs"))->toPlainText();
    EXPECT_TRUE(obs.startsWith(QStringLiteral("Container Alterado: NEWU1234560\n"))) << obs.toStdString();
    EXPECT_TRUE(obs.endsWith(QStringLiteral("RENUMERADO"))) << obs.toStdString();
    clica(out, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(busca()->isEnabled());

    // A visit without a depot opens all the same.
    const QVariant deposito = valor(QStringLiteral("SELECT DEPOT_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {nova});
    poe(nova, QStringLiteral("DEPOT_ID"), QVariant(QMetaType::fromType<qint64>()));
    duploClique(grade(), 0, 5);
    processa();
    in = aberto("frmTrackIN");
    ASSERT_TRUE(in) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(texto(in, "lblContrato"), QStringLiteral("OFF-77"));
    clica(in, QStringLiteral("cmdSair"));
    processa();
    poe(nova, QStringLiteral("DEPOT_ID"), deposito);

    // A visit that cannot be read whole is told, opens nothing and leaves the search usable.
    poe(nova, QStringLiteral("CARG_ID"), 999);
    prompts.limpa();
    duploClique(grade(), 0, 5);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Localizado !")});
    EXPECT_FALSE(aberto("frmTrackIN"));
    EXPECT_TRUE(busca()->isEnabled());
}

TEST_P(Tracking, ReeferChecklistListsTheActiveItemsTickedAsRecorded)
{
    const qint64 reefer = unidade(numeroComDigito(QStringLiteral("TRLU100200")), kTipoReefer);
    const qint64 crun = visita(reefer, numeroComDigito(QStringLiteral("TRLU100200")), 1, em(1, 5), 11, em(2, 1));
    const struct {
        int id;
        const char* titulo;
        int status;
        QVariant completed;
    } itens[] = {{1, "PORTAS", 0, {}}, {2, "CABO", 1, {}}, {3, "DISPLAY", 0, {}}, {4, "PISO", 0, QStringLiteral("T")}};
    for (const auto& i : itens)
        executa(QStringLiteral("INSERT INTO VISUAL_CHECK (ID, TITULO, STATUS, COMPLETED) VALUES (?, ?, ?, ?)"),
                {i.id, QString::fromLatin1(i.titulo), i.status, i.completed.isValid() ? i.completed : nuloTexto()});
    for (int item : {2, 3})
        executa(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK) VALUES (?, ?)"), {crun, item});
    executa(QStringLiteral("INSERT INTO GATE_OUT_EDI (CRUN_ID, ARQUIVO) VALUES (?, ' GO_1.edi '), (?, 'GO_2.edi')"), {crun, crun});

    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 11;
    std::unique_ptr<QWidget> out(frmTrackOUT::cria());
    ASSERT_TRUE(out);
    mostra(out.get());
    auto* lista = acha<QListWidget>(out.get(), QStringLiteral("lstProcessos"));
    QStringList linhas;
    for (int i = 0; i < lista->count(); ++i)
        linhas << lista->item(i)->text() + (lista->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
    EXPECT_EQ(linhas, (QStringList{QStringLiteral(" 001 |PORTAS"), QStringLiteral(" 002 |DISPLAY [x]")}));
    EXPECT_EQ(acha<QLineEdit>(out.get(), QStringLiteral("txtEdiProcessado"))->text(), QStringLiteral("GO_1.edi"));
    EXPECT_EQ(texto(out.get(), "lblGenSet"), QStringLiteral("NAO"));
}

// A reefer gone out coupled: the genset's (or coupled container's) number, oil and hour meter under
// the caption of its kind; a coupled visit that is gone shows dashes.
TEST_P(Tracking, TheGateOutShowsTheCoupledUnitUnderTheCaptionOfItsKind)
{
    const qint64 tipoGen = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GEN', 'GENSET', 'G') RETURNING TYPE_ID"));
    const QString numReefer = numeroComDigito(QStringLiteral("TRLU100200"));
    const qint64 reefer = unidade(numReefer, kTipoReefer);
    const QString numGen = numeroComDigito(QStringLiteral("GENU100300"));
    const qint64 gen = visita(unidade(numGen, tipoGen), numGen, 1, em(1, 5), 11, em(2, 1));
    poe(gen, QStringLiteral("CRUN_OLEO"), 120.5);
    poe(gen, QStringLiteral("CRUN_HORIMETRO"), 3400);
    const QString numCntr = numeroComDigito(QStringLiteral("MSCU100400"));
    const qint64 cntrAcoplado = visita(unidade(numCntr), numCntr, 1, em(1, 5), 11, em(2, 1));
    const struct {
        const char* nome;
        qint64 acoplado;
        QString legenda, numero, oleo, horimetro;
    } casos[] = {
        {"genset", gen, QStringLiteral("GenSet Nº"), numGen, QStringLiteral("120,5"), QStringLiteral("3400")},
        {"container", cntrAcoplado, QStringLiteral("Container"), numCntr, QStringLiteral("0"), QStringLiteral("0")},
        {"gone", 999999, {}, QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 crun = visita(reefer, numReefer, 1, em(1, 5), 11, em(2, 1));
        poe(crun, QStringLiteral("CRUN_ID_GENSET"), k.acoplado);
        repasse().CrunSelecionado = crun;
        repasse().AtividadeSelecionada = 11;
        std::unique_ptr<QWidget> out(frmTrackOUT::cria());
        ASSERT_TRUE(out);
        mostra(out.get());
        EXPECT_EQ(texto(out.get(), "lblGenSet"), QStringLiteral("SIM"));
        if (!k.legenda.isEmpty())
            EXPECT_EQ(texto(out.get(), "Label23"), k.legenda);
        EXPECT_EQ(texto(out.get(), "lblNumGenset"), k.numero);
        EXPECT_EQ(texto(out.get(), "lblOleo"), k.oleo);
        EXPECT_EQ(texto(out.get(), "lblHorimetro"), k.horimetro);
    }
}

TEST_P(Tracking, TheReprintsBoxChoosesThePrinterOfTheReceiptsThatFollowIt)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("BOBINA"), QStringLiteral("Etiquetas")}, QStringLiteral("Laser"));
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_OUT = 1"));
    const qint64 crun = visita(cntr, numero, 1, em(1, 5), 12, em(2, 1));
    poe(crun, QStringLiteral("CRUN_INTER_OUT"), 7001);
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 12;

    const struct {
        QString modo;
        int trabalhos;
    } modos[] = {{QStringLiteral("M"), 0}, {QStringLiteral("U"), 1}};
    for (const auto& m : modos) {
        sessao().ModoImpressao = m.modo;
        captura.trabalhos.clear();
        captura.dialogos.clear();
        std::unique_ptr<QWidget> out(frmTrackOUT::cria());
        ASSERT_TRUE(out);
        mostra(out.get());
        acha<QCheckBox>(out.get(), QStringLiteral("chkPDFImpressao"))->setChecked(true);
        captura.respostaDialogo = QStringLiteral("Etiquetas");
        clica(out.get(), QStringLiteral("cmdImprimir"));
        ASSERT_EQ(captura.trabalhos.size(), m.trabalhos) << m.modo.toStdString() << prompts.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(captura.dialogos.size(), 1);
    EXPECT_EQ(captura.trabalhos[0].impressora, QStringLiteral("Etiquetas"));
    // The receipt shows the unit as "MSCU 123456-6".
    EXPECT_TRUE(QString(captura.texto(0)).remove(QLatin1Char(' ')).remove(QLatin1Char('-')).contains(numero)) << captura.texto(0).toStdString();
    EXPECT_TRUE(captura.texto(0).contains(QStringLiteral("7001"))) << captura.texto(0).toStdString();

    // The receipts the gate screens print next ask for the printer too, until a reprint with the box
    // clear; then they go to the configured printer again.
    captura.respostaDialogo = QStringLiteral("Laser");
    ASSERT_EQ(ImprimeIntercambio(int(crun), Intercambio::Saida), 1);
    EXPECT_EQ(captura.dialogos.size(), 2);
    EXPECT_EQ(captura.trabalhos.last().impressora, QStringLiteral("Laser"));
    std::unique_ptr<QWidget> out(frmTrackOUT::cria());
    ASSERT_TRUE(out);
    mostra(out.get());
    acha<QCheckBox>(out.get(), QStringLiteral("chkPDFImpressao"))->setChecked(false);
    clica(out.get(), QStringLiteral("cmdImprimir"));
    ASSERT_EQ(ImprimeIntercambio(int(crun), Intercambio::Saida), 1);
    EXPECT_EQ(captura.dialogos.size(), 2);
    EXPECT_EQ(captura.trabalhos.last().impressora, QStringLiteral("BOBINA"));
}

// With the printer dialog asked for, each copy is its own call of the receipt printer: the dialog shows
// before every copy, and the printer picked stays the program's current printer for the next dialog
// and print; the system's default printer stays as it is.
TEST_P(Tracking, EachCopyAsksThePrinterAndThePickStaysCurrent)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("BOBINA"), QStringLiteral("Etiquetas")}, QStringLiteral("Laser"));
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_OUT = 2"));
    const qint64 crun = visita(cntr, numero, 1, em(1, 5), 12, em(2, 1));
    sessao().ModoImpressao = QStringLiteral("U");
    sessao().EscolheImpressora = QStringLiteral("T");
    captura.respostaDialogo = QStringLiteral("Etiquetas");
    ASSERT_EQ(ImprimeIntercambio(int(crun), Intercambio::Saida), 2);
    EXPECT_EQ(captura.dialogos, (QStringList{QStringLiteral("Laser"), QStringLiteral("Etiquetas")}));
    ASSERT_EQ(captura.trabalhos.size(), 2);
    EXPECT_EQ(captura.trabalhos[1].impressora, QStringLiteral("Etiquetas"));
    EXPECT_EQ(impressao::impressoraAtual(), QStringLiteral("Etiquetas"));
    EXPECT_EQ(impressao::impressoraPadrao(), QStringLiteral("Laser"));

    // Cancelar on the next run prints on the printer the last dialog made current.
    captura.respostaDialogo.reset();
    captura.trabalhos.clear();
    ASSERT_EQ(ImprimeIntercambio(int(crun), Intercambio::Saida), 2);
    ASSERT_EQ(captura.trabalhos.size(), 2);
    EXPECT_EQ(captura.trabalhos[0].impressora, QStringLiteral("Etiquetas"));
    EXPECT_EQ(captura.dialogos.size(), 4);
    sessao().EscolheImpressora.clear();
}

// The gate-in reprint ("&Intercambio") prints the loaded visit's receipt; with the box ticked the
// printer is chosen in the dialog.
TEST_P(Tracking, TheGateInReprintPrintsTheLoadedVisitOnThePrinterOfTheBox)
{
    CapturaImpressao captura({QStringLiteral("Laser"), QStringLiteral("BOBINA"), QStringLiteral("Etiquetas")}, QStringLiteral("Laser"));
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_PRINT = 'BOBINA', CONF_COPIA_INTER_IN = 1"));
    const QString outroNumero = numeroComDigito(QStringLiteral("MSCU654321"));
    const qint64 crun = visita(cntr, numero, 1, em(1, 5));
    const qint64 outra = visita(unidade(outroNumero), outroNumero, 1, em(1, 6));
    poe(crun, QStringLiteral("CRUN_INTER_IN"), 8001);
    poe(outra, QStringLiteral("CRUN_INTER_IN"), 8002);
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 1;
    sessao().ModoImpressao = QStringLiteral("U");
    std::unique_ptr<QWidget> in(frmTrackIN::cria());
    ASSERT_TRUE(in);
    mostra(in.get());
    // Another visit handed over meanwhile does not move the loaded screen.
    repasse().CrunSelecionado = outra;
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe);
        captura.trabalhos.clear();
        captura.dialogos.clear();
        acha<QCheckBox>(in.get(), QStringLiteral("chkPDFImpressao"))->setChecked(escolhe);
        captura.respostaDialogo = QStringLiteral("Etiquetas");
        clica(in.get(), QStringLiteral("cmdImprimir"));
        processa();
        ASSERT_EQ(captura.trabalhos.size(), 1) << prompts.textos().join(u'|').toStdString();
        EXPECT_EQ(captura.dialogos.size(), escolhe ? 1 : 0);
        EXPECT_EQ(captura.trabalhos[0].impressora, escolhe ? QStringLiteral("Etiquetas") : QStringLiteral("BOBINA"));
        EXPECT_TRUE(captura.texto(0).contains(QStringLiteral("8001"))) << captura.texto(0).toStdString();
        EXPECT_FALSE(captura.texto(0).contains(QStringLiteral("8002"))) << captura.texto(0).toStdString();
    }
}

// Print mode L: the gate-out reprint opens the receipt report in the preview window, with the company
// name as a typed value and the loaded visit only; nothing goes to a printer.
TEST_P(Tracking, ReprintInModeLOpensTheGateOutReportInThePreview)
{
    auto pasta = pastaDeRelatorios();
    CapturaImpressao captura({QStringLiteral("Laser")}, QStringLiteral("Laser"));
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'DEPOT', CONF_APELIDO_COMP = 'ALFA'"));
    const QString outroNumero = numeroComDigito(QStringLiteral("MSCU654321"));
    const qint64 crun = visita(cntr, numero, 1, em(1, 5), 12, em(2, 1));
    visita(unidade(outroNumero), outroNumero, 1, em(1, 6), 12, em(2, 2));
    poe(crun, QStringLiteral("CRUN_INTER_OUT"), 7001);
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 12;
    sessao().ModoImpressao = QStringLiteral("L");
    std::unique_ptr<QWidget> out(frmTrackOUT::cria());
    ASSERT_TRUE(out);
    mostra(out.get());
    QList<QWidget*> janelas;
    QStringList abertos;
    const report::GanchosRelatorio antes = ganchosDeTeste(janelas, abertos);
    clica(out.get(), QStringLiteral("cmdImprimir"));
    processa();
    report::ganchos() = antes;
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(captura.trabalhos.isEmpty());
    ASSERT_EQ(janelas.size(), 1);
    auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.first());
    ASSERT_TRUE(j);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("RECIBO DE INTERCAMBIO DE CONTAINER - SAIDA"));   // no window title of its own
    const QString t = textoDaPrevia(*j);
    EXPECT_TRUE(t.contains(QStringLiteral("RECIBO DE INTERCAMBIO DE CONTAINER - SAIDA"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("DEPOT ALFA"))) << t.toStdString();
    EXPECT_TRUE(QString(t).remove(QLatin1Char(' ')).remove(QLatin1Char('-')).contains(numero)) << t.toStdString();
    EXPECT_FALSE(QString(t).remove(QLatin1Char(' ')).remove(QLatin1Char('-')).contains(outroNumero)) << t.toStdString();
    qDeleteAll(janelas);
}

TEST_P(Tracking, EstimatePrintTakesTheLinesTheOptionChooses)
{
    auto pasta = pastaDeRelatorios();
    servico();
    const qint64 crun = visita(cntr, numero, 1, em(3, 1));
    const qint64 r = revisao(crun, 1, QStringLiteral("T"));
    linha(r, crun, 1, QStringLiteral("O"), {}, QStringLiteral("C"), 700, 0);
    linha(r, crun, 2, QStringLiteral("U"), QStringLiteral("T"), QStringLiteral("C"), 15, 0);
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 1;

    const struct {
        const char* opcao;
        QStringList titulos;   // one preview per print, in order
        bool normal, upgrade;
    } casos[] = {
        {"optImpEstNormal", {QStringLiteral("Estimativa Normal")}, true, false},
        {"optImpEstUpg", {QStringLiteral("Estimativa Adicional")}, false, true},
        {"optImpEstNormalUpg", {QStringLiteral("Estimativa Normal"), QStringLiteral("Estimativa Adicional")}, true, true},
    };
    for (const auto& c : casos) {
        std::unique_ptr<QWidget> in(frmTrackIN::cria());
        ASSERT_TRUE(in);
        mostra(in.get());
        acha<QTabWidget>(in.get(), QStringLiteral("SSTab1"))->setCurrentIndex(1);
        processa();
        EXPECT_FALSE(acha<QLabel>(in.get(), QStringLiteral("lblAdicional"))->isHidden());
        acha<QRadioButton>(in.get(), QString::fromLatin1(c.opcao))->setChecked(true);
        QList<QWidget*> janelas;
        QStringList abertos;
        const report::GanchosRelatorio antes = ganchosDeTeste(janelas, abertos);
        clica(in.get(), QStringLiteral("cmdPrint"));
        report::ganchos() = antes;
        ASSERT_EQ(janelas.size(), c.titulos.size()) << c.opcao << prompts.textos().join(u'|').toStdString();
        QString tudo;
        for (int i = 0; i < janelas.size(); ++i) {
            auto* j = qobject_cast<report::JanelaRelatorio*>(janelas[i]);
            ASSERT_TRUE(j);
            const QString t = textoDaPrevia(*j);
            EXPECT_TRUE(t.contains(c.titulos[i])) << c.opcao;
            tudo += t;
        }
        EXPECT_EQ(tudo.contains(QStringLiteral("700,00")), c.normal) << c.opcao;
        EXPECT_EQ(tudo.contains(QStringLiteral("15,00")), c.upgrade) << c.opcao;
        qDeleteAll(janelas);
    }
}

TEST_P(Tracking, PhotoAndDocumentListsAndAMixedSaveThatCopiesNothing)
{
    QTemporaryDir origem, destino;
    const auto anteriorMapa = arquivos::mapaPastas();
    arquivos::defineMapaPastas({{QStringLiteral("F:"), origem.path()}});
    for (const char* nome : {"a.jpg", "termo.pdf", "laudo.doc"}) {
        QFile f(origem.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const qint64 precad = preCadastro(numero);
    const qint64 crun = visita(cntr, numero, 1, em(3, 1));
    poe(crun, QStringLiteral("PRECAD_ID_IN"), precad);
    for (const QVariantList& f : {QVariantList{crun, nuloInt()}, QVariantList{nuloInt(), precad}})
        executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, PRECAD_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, ?, 'a.jpg', 'F:\\a.jpg')"), f);
    const qint64 termo = insere(QStringLiteral("INSERT INTO PDF (CRUN_ID, PRECAD_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO) "
                                               "VALUES (?, ?, 'termo.pdf', 'F:\\termo.pdf') RETURNING PDF_ID"),
                                {crun, precad});
    executa(QStringLiteral("INSERT INTO PDF (CRUN_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO) VALUES (?, 'laudo.doc', 'F:\\laudo.doc')"), {crun});
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 1;
    std::unique_ptr<frmTrackIN> in(static_cast<frmTrackIN*>(frmTrackIN::cria()));
    ASSERT_TRUE(in);

    // A photo of both the pre-registration and the visit comes twice; a document reached both ways once.
    EXPECT_EQ(in->fotos()->linhas(), 2);
    const auto docs = in->documentos()->linhasDaLista();
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[0].id, QString::number(termo));

    acha<QLineEdit>(in.get(), QStringLiteral("txtPathPDF"))->setText(destino.path());
    auto* lista = acha<QTreeWidget>(in.get(), QStringLiteral("LvwPDF"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    prompts.limpa();
    in->documentos()->salva();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Extensão do Arquivo Invalida !")});
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files).isEmpty());

    // One extension: the ticked documents are copied.
    lista->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    prompts.limpa();
    in->documentos()->salva();
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files), QStringList{QStringLiteral("termo.pdf")});
    arquivos::defineMapaPastas(anteriorMapa);
}

// The detail's two file tabs: a save stops at the first ticked file it cannot copy (a gone file, a blank
// folder), keeping what it copied and the folder lists; the document actions are there from the
// opening, "&Local" hides only the document pane, which only a click brings back; every key pressed
// and released previews; the document zoom opens the PDF viewer.
TEST_P(Tracking, FileTabsStopAtTheFirstFailureAndTheDocumentPaneFollowsTheClicks)
{
    QTemporaryDir origem, destino;
    const auto anteriorMapa = arquivos::mapaPastas();
    arquivos::defineMapaPastas({{QStringLiteral("F:"), origem.path()}});
    for (const char* nome : {"a.jpg", "c.jpg"}) {
        QFile f(origem.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    {
        QPdfWriter pdf(origem.filePath(QStringLiteral("termo.pdf")));
        QPainter p(&pdf);
        p.drawText(100, 100, QStringLiteral("termo"));
    }
    const qint64 crun = visita(cntr, numero, 1, em(3, 1));
    for (const char* nome : {"a.jpg", "b.jpg", "c.jpg"})
        executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, ?, ?)"),
                {crun, QString::fromLatin1(nome), QStringLiteral("F:\\") + QString::fromLatin1(nome)});
    for (const char* nome : {"sumiu.pdf", "termo.pdf"})
        executa(QStringLiteral("INSERT INTO PDF (CRUN_ID, PDF_NOME_ARQUIVO, PDF_CAMINHO) VALUES (?, ?, ?)"),
                {crun, QString::fromLatin1(nome), QStringLiteral("F:\\") + QString::fromLatin1(nome)});
    repasse().CrunSelecionado = crun;
    repasse().AtividadeSelecionada = 1;
    std::unique_ptr<frmTrackIN> in(static_cast<frmTrackIN*>(frmTrackIN::cria()));
    ASSERT_TRUE(in);
    in->show();
    auto* abas = acha<QTabWidget>(in.get(), QStringLiteral("SSTab1"));
    abas->setCurrentWidget(in->fotos());
    processa();

    // Photos: Local, all ticked, one gone: the photos before it are copied, the later ones not, no
    // closing message, the folder lists still shown. The rows come in the order the database gives.
    ASSERT_EQ(in->fotos()->linhas(), 3);
    QStringList antes;
    for (const auto& a : in->fotos()->arquivos()) {
        if (a.nome == QLatin1String("b.jpg"))
            break;
        antes << a.nome;
    }
    antes.sort();
    clica(in.get(), QStringLiteral("CmdDiretorio"));
    acha<QLineEdit>(in.get(), QStringLiteral("txtPath"))->setText(destino.path());
    in->fotos()->marcaTodos(true);
    prompts.limpa();
    clica(in.get(), QStringLiteral("cmdSalvar"));
    EXPECT_EQ(prompts.textos().size(), 1) << prompts.textos().join(u'|').toStdString();
    EXPECT_FALSE(prompts.textos().join(u'|').contains(QStringLiteral("Salvo")));
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files, QDir::Name), antes);
    EXPECT_FALSE(acha<QWidget>(in.get(), QStringLiteral("Dir1"))->isHidden());

    // A folder of blanks passes the empty test and fails at the first copy (the first row's file is
    // there, or gone: either way one message and nothing copied).
    acha<QLineEdit>(in.get(), QStringLiteral("txtPath"))->setText(QStringLiteral("   "));
    prompts.limpa();
    clica(in.get(), QStringLiteral("cmdSalvar"));
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_NE(prompts.textos().first(), QStringLiteral("Por favor informe o local de destino da gravacao !"));

    // Documents: every action there before any preview.
    abas->setCurrentWidget(in->documentos());
    processa();
    for (const char* b : {"CmdZoomPDF", "cmdSalvarPDF", "CmdDiretorioPDF", "CmdEmailPDF"})
        EXPECT_TRUE(acha<QWidget>(in.get(), QString::fromLatin1(b))->isEnabled()) << b;
    auto* quadro = acha<QWidget>(in.get(), QStringLiteral("FramePdf"));
    auto* browser = acha<QWidget>(in.get(), QStringLiteral("WebBrowser"));
    auto* dir2 = acha<QWidget>(in.get(), QStringLiteral("Dir2"));
    clica(in.get(), QStringLiteral("CmdDiretorioPDF"));
    EXPECT_TRUE(quadro->isAncestorOf(dir2));
    EXPECT_FALSE(quadro->isHidden());
    EXPECT_TRUE(browser->isHidden());
    EXPECT_FALSE(dir2->isHidden());

    // Keys: each press and each release previews; the browser stays hidden until a click.
    auto* lista = acha<QTreeWidget>(in.get(), QStringLiteral("LvwPDF"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    const int termo = lista->topLevelItem(0)->text(0) == QLatin1String("termo.pdf") ? 0 : 1;
    lista->setCurrentItem(lista->topLevelItem(termo));
    lista->setFocus();
    prompts.limpa();
    // Down on the present document, up on the gone one.
    QTest::keyClick(lista, termo == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(prompts.textos().size(), 1);
    prompts.limpa();
    QTest::keyClick(lista, Qt::Key_Space);   // both on the gone one
    EXPECT_EQ(prompts.textos().size(), 2);
    EXPECT_TRUE(browser->isHidden());
    EXPECT_TRUE(dir2->isHidden());
    lista->setCurrentItem(lista->topLevelItem(termo));
    emit lista->itemClicked(lista->topLevelItem(termo), 0);
    EXPECT_FALSE(browser->isHidden());

    // The document zoom shows the selected file in the PDF viewer.
    clica(in.get(), QStringLiteral("CmdZoomPDF"));
    processa();
    auto* visor = frmImagenAmpliadaPDF::instancia();
    EXPECT_EQ(visor->vista()->arquivo(), origem.filePath(QStringLiteral("termo.pdf")));
    // Only Sair closes a viewer: Esc leaves both open.
    QPointer<QWidget> pdf(visor);
    tecla(visor, QStringLiteral("cmdSair"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(pdf && pdf->isVisible());
    abas->setCurrentWidget(in->fotos());
    processa();
    clica(in.get(), QStringLiteral("CmdZoomFoto"));
    processa();
    QPointer<QWidget> foto(FrmImagemAmpliadaFoto::aberto());
    ASSERT_TRUE(foto);
    tecla(foto, QStringLiteral("cmdSair"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(foto && foto->isVisible());
    for (QWidget* v : {static_cast<QWidget*>(foto), static_cast<QWidget*>(pdf)})
        if (v)
            v->close();
    processa();
    arquivos::defineMapaPastas(anteriorMapa);
}

QV_NOS_DOIS_BANCOS(Tracking);

}  // namespace
}  // namespace qv::test
