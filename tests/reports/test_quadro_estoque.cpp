// The two stock boards, opened from their menu items on a seeded depot: the board by container type
// (counts by line, type and cargo, and the depot's total) and the board with status counts (one line's
// units, their status counters, the type list and the container search).

#include "EstoqueDeTeste.h"

#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/GradeQuadro.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class QuadroEstoque : public TesteEstoque {
protected:
    // The grid's rows as text, one line each, values joined by " | ".
    static QStringList linhas(QWidget* form)
    {
        auto* grade = acha<QTableView>(form, QStringLiteral("grdStatus"));
        QStringList r;
        for (int i = 0; i < grade->model()->rowCount(); ++i) {
            QStringList v;
            for (int c = 0; c < grade->model()->columnCount(); ++c)
                v.append(grade->model()->index(i, c).data().toString());
            r.append(v.join(QStringLiteral(" | ")));
        }
        return r;
    }

    static QString texto(QWidget* form, const char* rotulo) { return acha<QLabel>(form, QLatin1String(rotulo))->text(); }
};

TEST_P(QuadroEstoque, BoardByTypeCountsTheDepotByLineTypeAndCargo)
{
    QWidget* f = peloMenu(QStringLiteral("mnuStatus"), QStringLiteral("frmStatus"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Status do Terminal pôr Tipo de Container"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentText(), QStringLiteral("SANTOS"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    auto* grade = acha<QTableView>(f, QStringLiteral("grdStatus"));
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        titulos.append(grade->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Armador"), QStringLiteral("Tipo"), QStringLiteral("Descrição"), QStringLiteral("QTD(s)"),
                                    QStringLiteral("Tipo de Carga")}));

    // Only the depot: every line and cargo of the depot, by type code. The total counts the open visits
    // themselves, so the unit without a cargo type (104) and the one without a container (111) are in
    // it but in no row: 10 against the rows' 8.
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("HL | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("MSC | 22G1 | 20 PES DRY | 2 | GERAL"),
                                      QStringLiteral("ZIM | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("MAERSKLINE | 42G1 | 40 PES DRY | 1 | GERAL"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | ALIMENTO"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | GERAL"),
                                      QStringLiteral("MAERSKLINE | GEN | GERADOR | 1 | QUIMICO")}));
    EXPECT_EQ(texto(f, "lblTot"), QStringLiteral("10"));

    // A line, then a cargo type of that line.
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtCarga"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboArm"))->currentText(), QStringLiteral("MEDITERRANEAN"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("MSC | 22G1 | 20 PES DRY | 2 | GERAL"), QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | ALIMENTO"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | GERAL")}));
    EXPECT_EQ(texto(f, "lblTot"), QStringLiteral("6"));
    digita(f, QStringLiteral("txtCarga"), QStringLiteral("GER"));
    foca(f, QStringLiteral("txtDepot"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboCarga"))->currentText(), QStringLiteral("GERAL"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("MSC | 22G1 | 20 PES DRY | 2 | GERAL"), QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | GERAL")}));
    EXPECT_EQ(texto(f, "lblTot"), QStringLiteral("4"));

    // A heading click orders the rows shown, ascending, without reading them again.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T'"));
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_TRUE(linhas(f).isEmpty());
    EXPECT_TRUE(texto(f, "lblTot").isEmpty());
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCodArm"))->text().isEmpty());
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->text().isEmpty());
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_TRUE(linhas(f).isEmpty());
    EXPECT_EQ(texto(f, "lblTot"), QStringLiteral("0"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
}

// The board counts by the type the container register holds now: a type corrected in the register,
// a new visit and a visit moved to another unit are counted under their unit's current type.
TEST_P(QuadroEstoque, BoardFollowsTheUnitsTypeInTheRegister)
{
    QWidget* f = peloMenu(QStringLiteral("mnuStatus"), QStringLiteral("frmStatus"));
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtCarga"));
    executa(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = 504 WHERE CNTR_ID = 101"));
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2200 WHERE CNTR_ID = 112"));   // the type untouched
    // 110 came back in.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED, ACTVY_ID_IN) "
                           "VALUES (120, 'MSCU0000110', 110, 1, 3, 11, 'F', 1)"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("MSC | 22G1 | 20 PES DRY | 2 | GERAL"), QStringLiteral("MSC | 42G1 | 40 PES DRY | 1 | GERAL"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | ALIMENTO"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | GERAL")}));

    // The visit of 112 recorded against the reefer 102's register row, and a type given to a visit by
    // hand, are put right by the database.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CNTR_ID = 102 WHERE CRUN_ID = 112"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_TYPE_ID = 503 WHERE CRUN_ID = 120"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("MSC | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("MSC | 42G1 | 40 PES DRY | 1 | GERAL"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | ALIMENTO"),
                                      QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 2 | GERAL")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                   "WHERE R.CRUN_TYPE_ID IS NOT NULL AND R.CRUN_TYPE_ID = C.TYPE_ID")),
              conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CNTR_ID IS NOT NULL")));
}

TEST_P(QuadroEstoque, BoardHeadingOrdersTheRowsShown)
{
    auto* f = peloMenu(QStringLiteral("mnuStatus"), QStringLiteral("frmStatus"));
    ASSERT_NE(f, nullptr);
    clica(f, QStringLiteral("cmdAtualiza"));
    auto* grade = acha<QTableView>(f, QStringLiteral("grdStatus"));
    const QPoint cabecalho(grade->horizontalHeader()->sectionViewportPosition(4) + 5, 5);
    QTest::mouseClick(grade->horizontalHeader()->viewport(), Qt::LeftButton, {}, cabecalho);
    QStringList cargas;
    for (int i = 0; i < grade->model()->rowCount(); ++i)
        cargas.append(grade->model()->index(i, 4).data().toString());
    EXPECT_EQ(cargas, (QStringList{QStringLiteral("ALIMENTO"), QStringLiteral("GERAL"), QStringLiteral("GERAL"), QStringLiteral("GERAL"),
                                   QStringLiteral("GERAL"), QStringLiteral("GERAL"), QStringLiteral("QUIMICO")}));
    // Equal values keep the order they had (by type code).
    EXPECT_EQ(grade->model()->index(1, 1).data().toString(), QStringLiteral("22G1"));
    EXPECT_EQ(grade->model()->index(5, 1).data().toString(), QStringLiteral("45R1"));
}

// Atualizar again over rows of the same shape updates the grid in place: what the window shows of the
// grid afterwards must be what a full repaint of it shows (no cell left with its old value), and a
// selection or current cell is dropped as a reload drops it.
TEST_P(QuadroEstoque, BoardRefreshedAgainShowsWhatAFullRepaintShows)
{
    QWidget* f = peloMenu(QStringLiteral("mnuStatus"), QStringLiteral("frmStatus"));
    ASSERT_NE(f, nullptr);
    auto* grade = acha<QTableView>(f, QStringLiteral("grdStatus"));
    clica(f, QStringLiteral("cmdAtualiza"));
    // The grid's pixels as the window holds them now.
    const auto mostrado = [&] {
        const QRect r(grade->mapTo(grade->window(), QPoint(0, 0)), grade->size());
        return grade->screen()->grabWindow(grade->window()->windowHandle()->winId()).toImage().copy(r);
    };
    const auto clicaCelula = [&](QWidget* vista, QPoint ponto) {
        QTest::mouseClick(vista, Qt::LeftButton, {}, ponto);
        processa();
    };

    struct Passo {
        const char* oQue;
        std::function<void()> antes;
        QStringList linhas;
        QString total;
    };
    const QStringList todas{QStringLiteral("HL | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("MSC | 22G1 | 20 PES DRY | 2 | GERAL"),
                            QStringLiteral("ZIM | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("MAERSKLINE | 42G1 | 40 PES DRY | 1 | GERAL"),
                            QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | ALIMENTO"), QStringLiteral("MSC | 45R1 | 40 PES REEFER HC | 1 | GERAL"),
                            QStringLiteral("MAERSKLINE | GEN | GERADOR | 1 | QUIMICO")};
    QStringList semUma = todas;
    semUma[1] = QStringLiteral("MSC | 22G1 | 20 PES DRY | 1 | GERAL");
    const QStringList renomeada{QStringLiteral("MSC | 22G1 | 20 PES DRY | 1 | GERAL"), QStringLiteral("ZIM | 22G1 | 20 PES DRY | 1 | GERAL"),
                                QStringLiteral("ZZZ | 22G1 | 20 PES DRY | 1 | GERAL"), todas[3], todas[4], todas[5], todas[6]};
    const Passo passos[] = {
        {"nothing changed", [] {}, todas, QStringLiteral("10")},
        {"one count went down",
         [&] { executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T' WHERE CNTR_ID = 101 AND CRUN_COMPLETED = 'F'")); }, semUma,
         QStringLiteral("9")},
        {"a line renamed, its row moved", [&] { executa(QStringLiteral("UPDATE ARMADOR SET ARM_CODE = 'ZZZ' WHERE ARM_CODE = 'HL'")); },
         renomeada, QStringLiteral("9")},
        {"the rows ordered by a heading",
         [&] { clicaCelula(grade->horizontalHeader()->viewport(), QPoint(grade->horizontalHeader()->sectionViewportPosition(4) + 5, 5)); },
         renomeada, QStringLiteral("9")},
        {"a row selected", [&] { clicaCelula(grade->viewport(), grade->visualRect(grade->model()->index(2, 1)).center()); }, renomeada,
         QStringLiteral("9")},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.oQue);
        p.antes();
        clica(f, QStringLiteral("cmdAtualiza"));
        processa();
        EXPECT_EQ(linhas(f), p.linhas);
        EXPECT_EQ(texto(f, "lblTot"), p.total);
        EXPECT_FALSE(grade->selectionModel()->hasSelection());
        EXPECT_FALSE(grade->currentIndex().isValid());
        const QImage depois = mostrado();
        for (QWidget* w : grade->findChildren<QWidget*>())
            w->update();
        grade->update();
        processa();
        EXPECT_TRUE(depois == mostrado());
    }
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QuadroEstoque, BoardByTypeAsksForTheDepotAndForTheLineBeforeTheCargo)
{
    // A user whose depot is not active opens the board with no depot, and Atualizar asks for one.
    sessao().DepotId = 3;
    QWidget* f = peloMenu(QStringLiteral("mnuStatus"), QStringLiteral("frmStatus"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboDepot"))->currentIndex(), -1);
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text().isEmpty());
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Deposito !")});
    EXPECT_EQ(focado(), QStringLiteral("txtDepot"));

    // The cargo pair needs a line: leaving its code box, or opening its list, without one.
    prompts.limpa();
    digita(f, QStringLiteral("txtCarga"), QStringLiteral("GER"));
    foca(f, QStringLiteral("txtDepot"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Armador !")});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->text().isEmpty());
    EXPECT_EQ(focado(), QStringLiteral("txtCodArm"));
    prompts.limpa();
    auto* carga = acha<QComboBox>(f, QStringLiteral("cboCarga"));
    carga->showPopup();
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Armador !")});
    EXPECT_EQ(carga->count(), 0);

    // With a line the list holds that line's cargo types; choosing another line keeps the cargo chosen.
    prompts.limpa();
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MAERSKLINE"));
    foca(f, QStringLiteral("txtDepot"));
    carga->showPopup();
    processa();
    QStringList itens;
    for (int i = 0; i < carga->count(); ++i)
        itens.append(carga->itemText(i));
    carga->hidePopup();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("GERAL"), QStringLiteral("QUIMICO")}));
    EXPECT_TRUE(prompts.textos().isEmpty());
    digita(f, QStringLiteral("txtDepot"), QStringLiteral("SSZ"));
    foca(f, QStringLiteral("txtCarga"));
    digita(f, QStringLiteral("txtCarga"), QStringLiteral("QUI"));
    foca(f, QStringLiteral("txtCodArm"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtCarga"))->text(), QStringLiteral("QUI"));
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_TRUE(linhas(f).isEmpty());   // MSC has no unit of that cargo
    EXPECT_EQ(texto(f, "lblTot"), QStringLiteral("0"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QuadroEstoque, StatusBoardListsOneLineAndCountsEachStatus)
{
    QWidget* f = peloMenu(QStringLiteral("mnuStatusCntr"), QStringLiteral("frmStatusTipo"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quadro de Estoque"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtCntr"))->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("cmdConsulta"))->isEnabled());

    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Cliente !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCodArm"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdFiltrar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor Selecionar o Cliente !")});
    prompts.limpa();

    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdAtualiza"));
    // Units without cargo (104) or container (111) are counted but not listed.
    EXPECT_EQ(linhas(f), (QStringList{QStringLiteral("MSCU0000101 | 22G1 | 20 PES DRY | OK |  | GERAL"),
                                      QStringLiteral("MSCU0000112 | 22G1 | 20 PES DRY | OK |  | GERAL"),
                                      QStringLiteral("MSCU0000102 | 45R1 | 40 PES REEFER HC | AR | AM | GERAL"),
                                      QStringLiteral("MSCU0000103 | 45R1 | 40 PES REEFER HC | OK | PO | ALIMENTO")}));
    struct Contador {
        const char* rotulo;
        const char* valor;
    };
    auto confere = [&](std::initializer_list<Contador> esperados) {
        for (const char* r : {"lblWS", "lblWE", "lblAR", "lblAE", "lblRE", "lblOK", "lblAS", "lblTl", "lblSC", "lblVD", "lblOFF", "lblSP",
                              "lblpo", "lblAM", "lblEM", "lblRM", "lblSZ", "lblTS", "lblVM", "lblTotCntr"}) {
            QString esperado;
            for (const Contador& c : esperados)
                if (qstrcmp(c.rotulo, r) == 0)
                    esperado = QString::fromLatin1(c.valor);
            EXPECT_EQ(texto(f, r), esperado) << r;
        }
    };
    confere({{"lblOK", "3"}, {"lblAR", "1"}, {"lblWS", "1"}, {"lblWE", "1"}, {"lblAM", "1"}, {"lblpo", "1"}, {"lblTotCntr", "6"}});

    // The type list: the line's types in stock in the depot whose name begins with the typed text.
    auto* tipo = acha<QComboBox>(f, QStringLiteral("cboTpCntr"));
    auto itens = [tipo] {
        tipo->showPopup();
        processa();
        QStringList t;
        for (int i = 0; i < tipo->count(); ++i)
            t.append(tipo->itemText(i));
        tipo->hidePopup();
        return t;
    };
    EXPECT_EQ(itens(), (QStringList{QStringLiteral("22G1"), QStringLiteral("45R1")}));
    tipo->setEditText(QStringLiteral("40"));
    EXPECT_EQ(itens(), QStringList{QStringLiteral("45R1")});
    tipo->setCurrentIndex(0);

    // A cargo type chosen: Atualizar leaves it out, Filtrar applies it and opens the container search.
    digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("ALI"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(linhas(f).size(), 2);
    confere({{"lblOK", "1"}, {"lblAR", "1"}, {"lblAM", "1"}, {"lblpo", "1"}, {"lblTotCntr", "2"}});
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtCntr"))->isEnabled());
    clica(f, QStringLiteral("cmdFiltrar"));
    EXPECT_EQ(linhas(f), QStringList{QStringLiteral("MSCU0000103 | 45R1 | 40 PES REEFER HC | OK | PO | ALIMENTO")});
    confere({{"lblOK", "1"}, {"lblpo", "1"}, {"lblTotCntr", "1"}});
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtCntr"))->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("cmdConsulta"))->isEnabled());

    // Another line: a structure "AM" writes the machinery counter when no unit has the machinery "AM";
    // "RP" has no counter, so the counters add up to less than the total.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(acha<QLineEdit>(f, QStringLiteral("txtCntr"))->isEnabled());
    EXPECT_EQ(tipo->count(), 0);
    confere({});
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MAERSKLINE"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdAtualiza"));
    confere({{"lblAM", "1"}, {"lblSP", "1"}, {"lblTotCntr", "2"}});
    // No depot: every depot of the line.
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtDepot"));
    acha<QLineEdit>(f, QStringLiteral("txtDepot"))->clear();
    acha<QComboBox>(f, QStringLiteral("cboDepot"))->setCurrentIndex(-1);
    clica(f, QStringLiteral("cmdAtualiza"));
    EXPECT_EQ(texto(f, "lblTotCntr"), QStringLiteral("7"));
    EXPECT_TRUE(linhas(f).join(QLatin1Char('\n')).contains(QStringLiteral("MSCU0000105")));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
}

TEST_P(QuadroEstoque, StatusBoardFindsAListedContainer)
{
    QWidget* f = peloMenu(QStringLiteral("mnuStatusCntr"), QStringLiteral("frmStatusTipo"));
    ASSERT_NE(f, nullptr);
    auto* cntr = acha<QLineEdit>(f, QStringLiteral("txtCntr"));

    // F4 fills the box even while the search is disabled, with the clipboard's whole text.
    QGuiApplication::clipboard()->setText(QStringLiteral("MSCU0000103-XY"));
    tecla(f, QStringLiteral("txtCodArm"), Qt::Key_F4);
    EXPECT_EQ(cntr->text(), QStringLiteral("MSCU0000103-XY"));

    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("MSC"));
    foca(f, QStringLiteral("txtDepot"));
    clica(f, QStringLiteral("cmdFiltrar"));
    auto* grade = acha<QTableView>(f, QStringLiteral("grdStatus"));

    struct Caso {
        QString digitado;
        int linha;   // -1: not found
    };
    const Caso casos[] = {{QStringLiteral("mscu000011"), 1}, {QStringLiteral("MSCU0000102"), 2}, {QStringLiteral("MSC'U"), 0},
                          {QStringLiteral("MAEU"), -1}, {QStringLiteral("MSCU00001"), 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        prompts.limpa();
        grade->setCurrentIndex({});
        cntr->setText(c.digitado);
        clica(f, QStringLiteral("cmdConsulta"));
        if (c.linha < 0) {
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numero não encontrado !")});
            EXPECT_TRUE(prompts.mensagens().value(0).titulo.isEmpty());
        } else {
            EXPECT_EQ(grade->currentIndex().row(), c.linha);
        }
        EXPECT_TRUE(cntr->text().isEmpty());
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    }

    // Leaving the box: an 11-character number must carry its check digit, and goes to the clipboard.
    const QString base = QStringLiteral("MSCU123456");
    const QString certo = base + QString::number(DigitoCntr(base));
    const QString errado = base + QString::number((DigitoCntr(base) + 1) % 10);
    for (const QString& numero : {errado, base + QLatin1Char('X')}) {
        prompts.limpa();
        digita(f, QStringLiteral("txtCntr"), numero);
        foca(f, QStringLiteral("cmdConsulta"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
        EXPECT_EQ(cntr->text(), numero);
    }
    // A number of another length is not tested, and is kept whole, typed or pasted.
    for (const QString& longo : {errado + QStringLiteral("99"), QStringLiteral("MSCU 0000102 ")}) {
        prompts.limpa();
        digita(f, QStringLiteral("txtCntr"), longo);
        foca(f, QStringLiteral("cmdConsulta"));
        EXPECT_TRUE(prompts.textos().isEmpty());
        EXPECT_EQ(cntr->text(), aparaEspacos(longo));
    }
    prompts.limpa();
    digita(f, QStringLiteral("txtCntr"), certo.toLower());
    foca(f, QStringLiteral("cmdConsulta"));
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_EQ(cntr->text(), certo);
    EXPECT_EQ(textoDoClipboard(), certo);

    // Limpar disables the search and keeps its text and the depot.
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_FALSE(cntr->isEnabled());
    EXPECT_EQ(cntr->text(), certo);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_EQ(grade->model()->rowCount(), 0);
}

QV_NOS_DOIS_BANCOS(QuadroEstoque);

}  // namespace
