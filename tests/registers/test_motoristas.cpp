// Truck drivers, their occurrences and the blocked-driver notice, on the real forms and both engines.
#include "TelaRegistro.h"

#include "registers/dados/Motoristas.h"
#include "registers/frmBloqueioPlaca.h"
#include "registers/frmMotoristas.h"
#include "registers/frmZIROcorrencias.h"
#include "shell/frmPrincipal.h"
#include "support/OutraEstacao.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <future>
#include <thread>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Valid CPFs (check digits right).
const QString kCpfA = QStringLiteral("52998224725");
// Its leading 111 matters: the search test types just those three digits in txtCodigo and expects
// the driver holding this CPF to become the current row.
const QString kCpfB = QStringLiteral("11144477735");
const QString kCpfC = QStringLiteral("12345678909");

// Fixture shared by the three suites, since Ocorrencias and AvisoBloqueio derive from it. Its
// helpers insert rows by plain SQL, passing by the forms, their checks and their logging. That is
// why a test can prepare drivers and occurrences and still expect LOGS_TALVIK to be empty until a
// form writes to it.
class Motoristas : public TesteTela {
protected:
    // Returns the new TRANSP_ID. A carrier inserted with the default flag is offered by the driver
    // form, while one inserted with 'F' is answered there as not registered.
    qint64 transportadora(const QString& codigo, const QString& nome, const QVariant& ativo = nulo())
    {
        return insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME, TRANSP_ATIVO) VALUES (?, ?, ?) RETURNING TRANSP_ID"),
                      {codigo, nome, ativo});
    }

    // Writes the same document to MOTO_CPF and MOTO_RG, as the form's own save is expected to do.
    // The default carrier is a null that still carries the integer type, so a call with two
    // arguments makes a driver without a carrier.
    qint64 motorista(const QString& cpf, const QString& nome, const QVariant& transp = QVariant(QMetaType::fromType<qlonglong>()))
    {
        return insere(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME, TRANSP_ID) VALUES (?, ?, ?, ?) RETURNING MOTO_ID"),
                      {cpf, cpf, nome, transp});
    }

    // Status "B" blocks and "L" releases. An empty date string is bound as a null, not as an empty
    // text, which is how the tests make an occurrence without a date.
    qint64 ocorrencia(qint64 moto, const QString& quando, const QString& status, const QString& texto = QStringLiteral("OCORRENCIA"))
    {
        return insere(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (?, ?, ?, ?) "
                                     "RETURNING OCMOT_ID"),
                      {moto, quando.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(quando), status, texto});
    }

    // Searches the list by document and opens the row found for altering. The beginning of a
    // document is enough, as "RNE" for RNE12345. The cast gives null when the open form is of
    // another type, so callers assert the result before using it.
    frmZIRMotoristas* alteraMotorista(const QString& cpf)
    {
        return qobject_cast<frmZIRMotoristas*>(altera(QStringLiteral("txtCodigo"), cpf));
    }

    // Gives the model behind the driver form's occurrence grid. The tests read column 1 as date
    // and hour and column 2 as the status in words.
    QStandardItemModel* listaOcorrencias(QWidget* e)
    {
        return qobject_cast<QStandardItemModel*>(acha<QTableView>(e, QStringLiteral("grdOcoMot"))->model());
    }

    // The occurrence form on screen, if any.
    frmZIROcorrencias* ocorrenciaAberta(QWidget*)
    {
        // Pending events run first, so that a form just asked to open is already visible and one
        // just closed is already hidden when the search starts.
        processa();
        // The search covers the whole application, wherever the form was parented. Testing
        // isVisible() keeps a closed form whose object still exists from being taken for an open
        // one.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* o = qobject_cast<frmZIROcorrencias*>(w); o && o->isVisible()) {
                mostra(o);
                return o;
            }
        return nullptr;
    }
};

// Follows one driver through inclusion and two alterations, then a second one with a foreign
// document. The steps build on each other: the carrier saved first is the one expected to survive
// both alterations, and the recorded prompts are cleared between stages so that each list compared
// holds just that stage's messages.
TEST_P(Motoristas, SavesTheCleanedCpfTheNameTheCarrierAndTheActiveFlag)
{
    const qint64 tr1 = transportadora(QStringLiteral("TR1"), QStringLiteral("TRANSP UM"));
    transportadora(QStringLiteral("TR2"), QStringLiteral("TRANSP DOIS"), QStringLiteral("F"));
    abre<frmMotoristas>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro de Motorista"));
    grava(e);
    // The document is not tested as a CPF: wrong check digits pass on to the name's test.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("123.456.789-00"));
    // The name is still empty, so this second save gets past the document and stops at the name,
    // giving the second message in the list below.
    grava(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("529.982.247-25"));
    // An inactive carrier is not offered.
    digita(e, QStringLiteral("txtCodTransp"), QStringLiteral("tr2"));
    // Leaving txtCodTransp is what looks the carrier up; the focus change alone brings the third
    // message, with no save involved.
    foca(e, QStringLiteral("txtNome"));
    // One message for each attempt, in order: the save of the empty form stops at the document
    // without also asking for the name, the next stops at the name, and the last comes from the
    // carrier box.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Numero do R.G. !"), QStringLiteral("Nome do Motorista !"),
                                             QStringLiteral("Código não cadastrado !")}));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 0);
    // Empties the recorded prompts, so that the check after the successful save can demand that
    // there be none.
    prompts.limpa();

    // The saved name shows the whole cleaning at once: outer spaces trimmed, accents dropped, the
    // apostrophe removed and letters raised, so " joão d'ávila " is stored as "JOAO DAVILA".
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" joão d'ávila "));
    digita(e, QStringLiteral("txtCodTransp"), QStringLiteral("tr1"));
    // Only the focus moves to the button, which is not clicked. That is enough to leave the
    // carrier box, and the code typed as "tr1" then selects TRANSP UM in the combo.
    foca(e, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboTransp"))->currentText(), QStringLiteral("TRANSP UM"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME, TRANSP_ID, MOTO_ATIVO FROM MOTORISTAS"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), kCpfA);
    // The document typed in txtCode fills both columns, without its punctuation.
    EXPECT_EQ(q.value(2).toString(), kCpfA);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("JOAO DAVILA"));
    EXPECT_EQ(q.value(4).toLongLong(), tr1);
    // A null flag is how an active driver is stored. The list turns it into "SIM" and the value
    // 'F' into "NAO".
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_EQ(ultimoLog(), (QStringList{kCpfA, QStringLiteral("Motoristas - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"),
                                        QStringLiteral("Motoristas")}));
    // After the save the list stands on the new row. The cells read here are 0 for the id, 1 for
    // the document, 3 for the active flag and 4 for the carrier's code.
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    EXPECT_EQ(nav->textoCelula(1), kCpfA);
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("SIM"));
    EXPECT_EQ(nav->textoCelula(4), QStringLiteral("TR1"));

    // Limpar and no carrier chosen keep the stored one; "Desativar" shows "NAO".
    e = alteraMotorista(kCpfA);
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), kCpfA);
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblID"))->text(), QString::number(id));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodTransp")), QStringLiteral("TR1"));
    clica(e, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodTransp")), QString());
    // The box works the opposite way to its object name: checked means deactivated, and the save
    // then writes 'F' to MOTO_ATIVO.
    acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->setChecked(true);
    grava(e);
    // Emptying the carrier box does not write a null: the save leaves TRANSP_ID at tr1 when no
    // carrier is chosen.
    EXPECT_EQ(valor(QStringLiteral("SELECT TRANSP_ID FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).toLongLong(), tr1);
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_ATIVO FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).toString(), QStringLiteral("F"));
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("NAO"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // A carrier deactivated since: told on opening, boxes empty, the stored carrier kept by the save.
    executa(QStringLiteral("UPDATE TRANSPORT SET TRANSP_ATIVO = 'F' WHERE TRANSP_ID = ?"), {tr1});
    e = alteraMotorista(kCpfA);
    ASSERT_TRUE(e);
    // The message comes while the form opens, before anything is typed, because the driver's
    // stored carrier is no longer among those offered.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->isChecked());
    EXPECT_EQ(texto(e, QStringLiteral("txtCodTransp")), QString());
    acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->setChecked(false);
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT TRANSP_ID FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).toLongLong(), tr1);
    // Unchecking the box brings the column back to null, the same value a new driver gets, and not
    // to some third value.
    EXPECT_TRUE(valor(QStringLiteral("SELECT MOTO_ATIVO FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).isNull());
    prompts.limpa();

    // A driver a gate registered with another document keeps it while his other fields change, and
    // takes another document typed here.
    const qint64 estrangeiro = motorista(QStringLiteral("RNE12345"), QStringLiteral("ESTRANGEIRO"));
    // The row was inserted behind the list's back, so the list has to be read again before a
    // search can find it.
    nav->recarrega();
    e = alteraMotorista(QStringLiteral("RNE"));
    ASSERT_TRUE(e);
    acha<QCheckBox>(e, QStringLiteral("chkAtivo"))->setChecked(true);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_ATIVO FROM MOTORISTAS WHERE MOTO_ID = ?"), {estrangeiro}).toString(), QStringLiteral("F"));
    e = alteraMotorista(QStringLiteral("RNE"));
    ASSERT_TRUE(e);
    // Letters are kept by the document's cleaning, so RNE12346 is stored whole. A cleaning that
    // kept digits alone would save 12346 and fail the last check.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("RNE12346"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_CPF FROM MOTORISTAS WHERE MOTO_ID = ?"), {estrangeiro}).toString(), QStringLiteral("RNE12346"));
}

// The three drivers have documents and names in different orders, so a search landing on the wrong
// row shows up in the id of column 0.
TEST_P(Motoristas, SearchesByCpfAndNameWithTheirOwnMessagesAndEveryHeadingSorts)
{
    const qint64 a = motorista(kCpfA, QStringLiteral("ZECA"));
    const qint64 b = motorista(kCpfB, QStringLiteral("ALFREDO"));
    const qint64 c = motorista(QStringLiteral("33333333333"), QStringLiteral("O'BRIEN"));
    abre<frmMotoristas>();
    // The typed text is matched as it is, apostrophes included.
    digita(nav, QStringLiteral("txtNome"), QStringLiteral("o'b"));
    // Moving the focus to the grid leaves the search box, and leaving it is what runs the search.
    foca(nav, QStringLiteral("grdMotor"));
    EXPECT_EQ(nav->celula(0).toLongLong(), c);
    EXPECT_EQ(prompts.textos(), QStringList());
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("111"));
    foca(nav, QStringLiteral("grdMotor"));
    EXPECT_EQ(nav->celula(0).toLongLong(), b);
    // No document begins with 999, so this search brings the document's message. The search for
    // "xis" further on brings the name's, and the comparison after it expects both, in that order.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("999"));
    foca(nav, QStringLiteral("grdMotor"));
    digita(nav, QStringLiteral("txtNome"), QStringLiteral("ze"));
    foca(nav, QStringLiteral("grdMotor"));
    EXPECT_EQ(nav->celula(0).toLongLong(), a);
    digita(nav, QStringLiteral("txtNome"), QStringLiteral("xis"));
    foca(nav, QStringLiteral("grdMotor"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("R.G. não Encontrado !"), QStringLiteral("Motorista não Encontrado !")}));
    // The failed name search leaves the list on its first row.
    EXPECT_EQ(nav->linhaAtual(), 0);

    QHeaderView* h = nav->grade()->horizontalHeader();
    for (int coluna : {4, 2}) {
        // The header takes its mouse events on its viewport, so the click goes there. Five pixels
        // inside the section and half way down keeps it off the section's edge, where a press
        // would start resizing the column.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
        processa();
        EXPECT_EQ(nav->modelo()->colunaOrdem(), coluna);
    }
    EXPECT_EQ(nav->celula(0).toLongLong(), b);
}

// The "Transp" heading orders the list by the carrier's code, ascending, drivers without a carrier
// first; the code the list orders by follows a driver's change of carrier and a carrier's change of
// code, whoever writes them.
TEST_P(Motoristas, TheCarrierHeadingSortsByTheCarriersCodeAsItIsNow)
{
    // Codes and names are set in opposite orders: TR2 has the name beginning with A and TR1 the
    // one beginning with B. A list sorted by the carrier's name would therefore put ZECA before
    // MARIA and fail.
    const qint64 t2 = transportadora(QStringLiteral("TR2"), QStringLiteral("A TRANSP DOIS"));
    const qint64 t1 = transportadora(QStringLiteral("TR1"), QStringLiteral("B TRANSP UM"));
    const qint64 a = motorista(kCpfA, QStringLiteral("ZECA"), t2);
    const qint64 b = motorista(kCpfB, QStringLiteral("ALFREDO"));
    const qint64 c = motorista(kCpfC, QStringLiteral("MARIA"), t1);
    abre<frmMotoristas>();
    // Reads the whole list from top to bottom as pairs of driver id and carrier code, so one
    // comparison checks both the order and the code displayed.
    const auto ordem = [&] {
        QList<std::pair<qint64, QString>> l;
        for (int r = 0; r < nav->modelo()->rowCount(); ++r)
            l.append({nav->modelo()->index(r, 0).data().toLongLong(), nav->modelo()->index(r, 4).data().toString()});
        return l;
    };
    QHeaderView* h = nav->grade()->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(4) + 5, h->height() / 2));
    processa();
    // ALFREDO has no carrier and comes first, then MARIA with TR1, then ZECA with TR2.
    EXPECT_EQ(ordem(), (QList<std::pair<qint64, QString>>{{b, QString()}, {c, QStringLiteral("TR1")}, {a, QStringLiteral("TR2")}}));

    // These writes go straight to the tables, with no form involved, so the new order cannot
    // depend on a form having updated the sort code. They cover a carrier changing its code, a
    // driver gaining a carrier and a driver losing his.
    executa(QStringLiteral("UPDATE TRANSPORT SET TRANSP_CODE = 'TR9' WHERE TRANSP_ID = ?"), {t1});
    executa(QStringLiteral("UPDATE MOTORISTAS SET TRANSP_ID = ? WHERE MOTO_ID = ?"), {t2, b});
    executa(QStringLiteral("UPDATE MOTORISTAS SET TRANSP_ID = NULL WHERE MOTO_ID = ?"), {a});
    // Inserted after TR1 became TR9, so a new driver must pick up the code as it is now.
    const qint64 d = motorista(QStringLiteral("98765432100"), QStringLiteral("JOSE"), t1);
    // The reload keeps the order chosen by the click on the heading, which is not clicked again.
    nav->recarrega();
    // ZECA, now without a carrier, moves to the top and ALFREDO follows with TR2. MARIA and JOSE
    // tie on TR9, and the expected order is that of their insertion, not of their names, which
    // would put JOSE first.
    EXPECT_EQ(ordem(), (QList<std::pair<qint64, QString>>{
                           {a, QString()}, {b, QStringLiteral("TR2")}, {c, QStringLiteral("TR9")}, {d, QStringLiteral("TR9")}}));
}

// Takes a repeated document through three barriers in turn: the test on leaving the box, the one
// made by the save, and the database's own refusal when another connection got there first.
TEST_P(Motoristas, ACpfAlreadyRegisteredIsRefusedOnLeavingTheBoxAtTheSaveAndByTheDatabase)
{
    motorista(kCpfA, QStringLiteral("PRIMEIRO"));
    motorista(kCpfB, QStringLiteral("SEGUNDO"));
    abre<frmMotoristas>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // Leaving the box compares its text trimmed and in capitals, not cleaned: typed with its
    // punctuation it is not found there; the save compares the cleaned CPF and refuses it, the box
    // then showing it without its punctuation.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("529.982.247-25"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("529.982.247-25"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("terceiro"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("R.G. já Cadastrado !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), kCpfA);
    prompts.limpa();
    // As stored, it is told on leaving the box.
    digita(e, QStringLiteral("txtCode"), kCpfA);
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("R.G. já Cadastrado !")});
    // The refusal also sends the focus back to the document box, although the user had moved on to
    // the name.
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    clica(e, QStringLiteral("cmdSair"));
    prompts.limpa();

    // Altering a driver onto another's CPF is refused at the save.
    e = alteraMotorista(kCpfB);
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), kCpfA);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("R.G. já Cadastrado !")});
    // The count stays at one: the altered driver kept his own document and the first one's row was
    // not touched.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfA}), 1);
    clica(e, QStringLiteral("cmdSair"));
    prompts.limpa();

    // Another workstation registers the same CPF while this one saves: the database refuses the
    // second insert and the form says so in its own words.
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), kCpfC);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("terceiro"));
    // Created before the save, so that the other connection's insert of the same document competes
    // with it. termina() is called after the save and before the rows are read.
    OutraEstacao outra(banco(), [&](db::Connection& c) {
        c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, ?, 'OUTRA ESTACAO')"), {kCpfC, kCpfC});
    });
    grava(e);
    EXPECT_EQ(outra.termina(), "");
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("R.G. já Cadastrado !")});
    // One row, carrying the other station's name, shows that the first insert stands and that this
    // form's save neither added to it nor overwrote it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfC}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpfC}).toString(), QStringLiteral("OUTRA ESTACAO"));
    EXPECT_EQ(nav->edicao(), e);  // still open with what was typed
}

TEST_P(Motoristas, DeletionIsRefusedWhileAVisitNamesTheDriverAndTakesHisOccurrencesWithHim)
{
    const qint64 comVisita = motorista(kCpfA, QStringLiteral("AAA VISITA"));
    const qint64 comOcorrencia = motorista(kCpfB, QStringLiteral("BBB OCORRENCIA"));
    const qint64 livre = motorista(kCpfC, QStringLiteral("CCC LIVRE"));
    // The visit refers to the driver through MOTO_ID_OUT, which is why the refusal speaks of the
    // containers' exit.
    visita(QStringLiteral("MOTO_ID_OUT"), comVisita);
    // This row serves twice: it must survive the refused deletion of its own driver, and later the
    // successful deletion of another one.
    const qint64 outra = ocorrencia(comVisita, QStringLiteral("2026-02-01 10:00:00"), QStringLiteral("L"));
    ocorrencia(comOcorrencia, QStringLiteral("2026-03-01 10:00:00"), QStringLiteral("B"));
    ocorrencia(comOcorrencia, QStringLiteral("2026-03-02 10:00:00"), QStringLiteral("L"));
    abre<frmMotoristas>();
    // Counted with all the drivers present, for the comparison at the end: one is deleted by SQL
    // and one by the button, hence linhas - 2.
    const int linhas = nav->modelo()->rowCount();

    digita(nav, QStringLiteral("txtCodigo"), kCpfA);
    foca(nav, QStringLiteral("grdMotor"));
    // The answer has to be set before the click, since the question is asked while the click is
    // being handled.
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // The refusal comes after the confirmation: the user answers yes first and is then told that
    // the driver is in use.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Confirma exclusão do Motorista ( AAA VISITA ) ? "),
                                             QStringLiteral("Exclusão cancelada, motorista em uso na saida dos containers !")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 3);
    // The count is still three, one occurrence of this driver and two of the other, so a refused
    // deletion leaves no occurrence removed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    // A driver another workstation deleted meanwhile: told, nothing logged.
    digita(nav, QStringLiteral("txtCodigo"), kCpfC);
    foca(nav, QStringLiteral("grdMotor"));
    // The row must be the current one before the delete below. The list is not reloaded after it,
    // so it goes on showing a driver the database no longer has.
    ASSERT_EQ(nav->celula(0).toLongLong(), livre);
    executa(QStringLiteral("DELETE FROM MOTORISTAS WHERE MOTO_ID = ?"), {livre});
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    // Position 0 holds the confirmation question, so the answer to the failed deletion is read at
    // position 1.
    EXPECT_EQ(prompts.textos().value(1), QStringLiteral("Motorista não Localizado !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);

    // A driver with occurrences is deleted with all of them and his log row; another's stay.
    nav->recarrega();
    digita(nav, QStringLiteral("txtCodigo"), kCpfB);
    foca(nav, QStringLiteral("grdMotor"));
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Motorista ( BBB OCORRENCIA ) ? ")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_ID = ?"), {comOcorrencia}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR WHERE MOTO_ID = ?"), {comOcorrencia}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR WHERE OCMOT_ID = ?"), {outra}), 1);
    // The deletion logs "Motorista - Talvik" and "Motorista", in the singular, where the save logs
    // the plural forms. Whatever reads the log by these texts has to expect both.
    EXPECT_EQ(ultimoLog(), (QStringList{kCpfB, QStringLiteral("Motorista - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        QStringLiteral("Motorista")}));
    EXPECT_EQ(nav->modelo()->rowCount(), linhas - 2);
}

// Tests written with TEST_P run only once their suite is instantiated. A derived fixture is a
// suite of its own, so Ocorrencias and AvisoBloqueio repeat this line for themselves.
QV_NOS_DOIS_BANCOS(Motoristas);

// ---------------------------------------------------------------------------------------------------
// Occurrences

class Ocorrencias : public Motoristas {};

// Takes one occurrence through its whole life from the driver's form. No prompt is cleared before
// the first comparison of messages, so that list also shows that the buttons clicked with nothing
// to act on stayed silent.
TEST_P(Ocorrencias, IncludedAlteredAndDeletedFromTheDriversList)
{
    const qint64 moto = motorista(kCpfA, QStringLiteral("JOSE"));
    abre<frmMotoristas>();

    // A driver being included has no list yet: its buttons do nothing.
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdIncluir"));
    EXPECT_EQ(ocorrenciaAberta(e), nullptr);
    clica(e, QStringLiteral("cmdSair"));

    e = alteraMotorista(kCpfA);
    ASSERT_TRUE(e);
    EXPECT_EQ(listaOcorrencias(e)->rowCount(), 0);
    // With no row in the list, altering and deleting open no form and ask no question.
    clica(e, QStringLiteral("cmdAlterar"));
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(ocorrenciaAberta(e), nullptr);
    clica(e, QStringLiteral("cmdIncluir"));
    frmZIROcorrencias* o = ocorrenciaAberta(e);
    ASSERT_TRUE(o);
    // The driver's form is disabled while the occurrence is open and must be enabled again once it
    // closes, which is checked after the successful save.
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Cadastro das Ocorrências"));
    EXPECT_EQ(acha<QLabel>(o, QStringLiteral("lblNome"))->text(), QStringLiteral("JOSE"));
    EXPECT_EQ(acha<QLabel>(o, QStringLiteral("lblRg"))->text(), kCpfA);
    // displayText() includes the mask's blanks, so this shows both that the date is empty and that
    // a mask is in force for a new occurrence.
    EXPECT_EQ(acha<QLineEdit>(o, QStringLiteral("rozData"))->displayText(), QStringLiteral("__/__/____"));

    // The checks, in their order; a date or hour left wrong is told as the box is left.
    grava(o);
    // 31/02/2026 fills the mask but is no real date, so it is refused on leaving the box, before
    // any save.
    digita(o, QStringLiteral("rozData"), QStringLiteral("31022026"));
    foca(o, QStringLiteral("rozHora"));
    digita(o, QStringLiteral("rozData"), QStringLiteral("01032026"));
    // Four letters are not enough: the save answers as if no text had been given.
    digita(o, QStringLiteral("rtbTexto"), QStringLiteral("abcd"));
    grava(o);
    // The box is emptied first, so that the sentence typed next does not join the "abcd" already
    // there.
    acha<QPlainTextEdit>(o, QStringLiteral("rtbTexto"))->clear();
    digita(o, QStringLiteral("rtbTexto"), QStringLiteral("bateu o caminhão no portão"));
    grava(o);
    escolhe(o, QStringLiteral("cboOcor"), QStringLiteral("BLOQUEADO"));
    grava(o);
    // The save just before asked for the hour because it was empty. 25:00 is then refused on
    // leaving the box, with a different message.
    digita(o, QStringLiteral("rozHora"), QStringLiteral("2500"));
    foca(o, QStringLiteral("rtbTexto"));
    // The save's tests run in the order date, text, type, hour, stopping at the first that fails.
    // The two "Invalida" messages come in between, from leaving the boxes.
    EXPECT_EQ(prompts.textos(),
              (QStringList{QStringLiteral("Por favor informe a Data !"), QStringLiteral("Data Invalida !"),
                           QStringLiteral("Por favor informe o texto da Ocorrência !"),
                           QStringLiteral("Por favor selecione o tipo de Ocorrência !"), QStringLiteral("Por favor informe a Hora !"),
                           QStringLiteral("Hora Invalida !")}));
    EXPECT_EQ(focado(), QStringLiteral("rozHora"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 0);
    prompts.limpa();

    digita(o, QStringLiteral("rozHora"), QStringLiteral("0830"));
    grava(o);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(ocorrenciaAberta(e), nullptr);
    EXPECT_TRUE(e->isEnabled());
    const auto lidas = dados::ocorrenciasDoMotorista(db(), moto);
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_EQ(lidas[0].data, QDateTime(QDate(2026, 3, 1), QTime(8, 30)));
    EXPECT_EQ(lidas[0].status, QStringLiteral("B"));
    // The text is put in capitals but keeps its accents, unlike a driver's name, which loses them.
    EXPECT_EQ(lidas[0].texto, QStringLiteral("BATEU O CAMINHÃO NO PORTÃO"));
    // The log row of an occurrence is keyed by the driver's document, not by the occurrence's own
    // id.
    EXPECT_EQ(ultimoLog(), (QStringList{kCpfA, QStringLiteral("Ocorrencias - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"),
                                        QStringLiteral("Ocorrencia")}));
    QStandardItemModel* lista = listaOcorrencias(e);
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("01/03/2026 08:30"));
    EXPECT_EQ(lista->item(0, 2)->text(), QStringLiteral("BLOQUEADO"));

    // Altered to a release: the form opens on the row, with its text.
    clica(e, QStringLiteral("cmdAlterar"));
    o = ocorrenciaAberta(e);
    ASSERT_TRUE(o);
    EXPECT_EQ(acha<QLineEdit>(o, QStringLiteral("rozData"))->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(acha<QLineEdit>(o, QStringLiteral("rozData"))->inputMask(), QString());  // no mask in alter mode
    EXPECT_EQ(acha<QLineEdit>(o, QStringLiteral("rozHora"))->text(), QStringLiteral("08:30"));
    EXPECT_EQ(acha<QComboBox>(o, QStringLiteral("cboOcor"))->currentText(), QStringLiteral("BLOQUEADO"));
    EXPECT_EQ(acha<QPlainTextEdit>(o, QStringLiteral("rtbTexto"))->toPlainText(), QStringLiteral("BATEU O CAMINHÃO NO PORTÃO"));
    escolhe(o, QStringLiteral("cboOcor"), QStringLiteral("LIBERADO"));
    grava(o);
    EXPECT_EQ(valor(QStringLiteral("SELECT OCMOT_STATUS FROM MOTOR_OCOR")).toString(), QStringLiteral("L"));
    // Still one row: the alteration updated the occurrence instead of adding a second one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 1);
    EXPECT_EQ(listaOcorrencias(e)->item(0, 2)->text(), QStringLiteral("LIBERADO"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // Deleted after a question naming its date; the system log is not written.
    const QString pergunta = QStringLiteral("Confirma exclusão da Ocorrência na Data ( 01/03/2026 08:30 ) ? ");
    // Refused first, then accepted. The first click must leave the row in place, and the question
    // is expected word for word both times.
    prompts.responde({false});
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 1);
    prompts.responde({true});
    clica(e, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), (QStringList{pergunta, pergunta}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 0);
    EXPECT_EQ(listaOcorrencias(e)->rowCount(), 0);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));
}

// The gates' rule: the earliest occurrence decides (a tie of dates goes to the earlier entry; an
// occurrence without a date is the earliest).
TEST_P(Ocorrencias, TheEarliestOccurrenceDecidesTheBlock)
{
    // One occurrence to insert; an empty quando stands for no date.
    struct Linha {
        const char* quando;
        const char* status;
    };
    // One driver's history. The rows are listed in the order they are entered, which is not
    // necessarily the order of their dates, and decide counts in that entry order.
    struct Caso {
        const char* nome;
        QList<Linha> linhas;
        int decide;  // index of the deciding occurrence, -1 when free
    };
    // In "digitado fora de ordem" the release of 10 March is entered first and the block of 1
    // March second. The block is earlier, so it decides, and its index is 1. In "sem data libera"
    // the undated release counts as earlier than the block of 1 March, so the driver is free and
    // decide is -1.
    const QList<Caso> casos{
        {"nenhuma", {}, -1},
        {"so bloqueio", {{"2026-03-01 10:00:00", "B"}}, 0},
        {"liberado depois", {{"2026-03-01 10:00:00", "B"}, {"2026-03-10 10:00:00", "L"}}, 0},
        {"bloqueado depois", {{"2026-03-01 10:00:00", "L"}, {"2026-03-10 10:00:00", "B"}}, -1},
        {"digitado fora de ordem", {{"2026-03-10 10:00:00", "L"}, {"2026-03-01 10:00:00", "B"}}, 1},
        {"mesmo minuto, bloqueado primeiro", {{"2026-03-01 10:00:00", "B"}, {"2026-03-01 10:00:00", "L"}}, 0},
        {"mesmo minuto, liberado primeiro", {{"2026-03-01 10:00:00", "L"}, {"2026-03-01 10:00:00", "B"}}, -1},
        {"sem data libera", {{"2026-03-01 10:00:00", "B"}, {"", "L"}}, -1},
        {"sem data bloqueia", {{"2026-03-01 10:00:00", "L"}, {"", "B"}}, 1},
    };
    // The trailing spaces are deliberate: the data function returns the name as stored, and
    // trimming is left to the notice.
    const qint64 tr = transportadora(QStringLiteral("TR1"), QStringLiteral("TRANSP UM  "));
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own driver, CPF1, CPF2 and so on, so the histories do not mix though
        // all stay in the same tables. These need not be valid documents, as the lookup does not
        // test them.
        const QString cpf = QStringLiteral("CPF%1").arg(++n);
        const qint64 moto = motorista(cpf, QStringLiteral("MOTORISTA %1").arg(n), tr);
        QList<qint64> ids;
        // The text takes the list's size before the new id is appended, so "TEXTO 0" belongs to
        // ids[0], "TEXTO 1" to ids[1], and the text found identifies the deciding row.
        for (const Linha& l : c.linhas)
            ids << ocorrencia(moto, QString::fromLatin1(l.quando), QString::fromLatin1(l.status),
                              QStringLiteral("TEXTO %1").arg(ids.size()));
        const auto b = dados::bloqueioDoMotorista(db(), cpf);
        ASSERT_EQ(b.has_value(), c.decide >= 0);
        if (b) {
            EXPECT_EQ(b->ocorrencia.id, ids.at(c.decide));
            EXPECT_EQ(b->ocorrencia.texto, QStringLiteral("TEXTO %1").arg(c.decide));
            EXPECT_EQ(b->nome, QStringLiteral("MOTORISTA %1").arg(n));
            EXPECT_EQ(b->transportadora, QStringLiteral("TRANSP UM  "));
        }
        // The list puts the deciding occurrence on top.
        const auto lista = dados::ocorrenciasDoMotorista(db(), moto);
        // Checked for blocked drivers only; for a free one decide is -1 and names no row.
        if (!lista.isEmpty() && c.decide >= 0)
            EXPECT_EQ(lista.first().id, ids.at(c.decide));
    }
    // An unregistered document is not blocked, the same answer as for a driver with no
    // occurrences.
    EXPECT_FALSE(dados::bloqueioDoMotorista(db(), QStringLiteral("00000000000")).has_value());
}

QV_NOS_DOIS_BANCOS(Ocorrencias);

// ---------------------------------------------------------------------------------------------------
// The blocked-driver notice, opened as a gate screen opens it

class AvisoBloqueio : public Motoristas {
protected:
    // Clears what a test leaves on screen and in the session. Windows standing on their own go
    // first, then the main window with whatever lives inside it, then the session is reset, and
    // the base class's cleanup comes last.
    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so deleting a window does not disturb the
        // loop. A notice or gate screen inside the main window is not top level and is left for
        // the next delete.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmBloqueioPlaca*>(w) || w->objectName() == QLatin1String("frmGate"))
                delete w;
        // The test without a main window comes through here too; deleting a null pointer does
        // nothing.
        delete principal();
        processa();
        sessao() = Sessao{};
        Motoristas::TearDown();
    }

    // A stand-in for a gate screen: a CPF box and a Gravar button.
    QWidget* telaDoGate()
    {
        // Created without a parent. Inside the main window the MDI area's subwindow takes
        // ownership; standing alone, it is found by TearDown through its object name, which must
        // therefore stay "frmGate".
        auto* t = new QWidget;
        t->setObjectName(QStringLiteral("frmGate"));
        auto* l = new QVBoxLayout(t);
        l->addWidget(novaCaixa(t, QStringLiteral("txtRg")));
        l->addWidget(novaCaixa(t, QStringLiteral("txtPlaca")));
        return t;
    }

    // Looks through all widgets because the notice may be inside a subwindow or a window of its
    // own. A notice that was closed counts as none, even if its object is still alive.
    frmBloqueioPlaca* aviso()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmBloqueioPlaca*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }

    QString rotulo(QWidget* f, const char* nome) { return acha<QLabel>(f, QString::fromLatin1(nome))->text(); }
};

// Runs the notice inside the main window through four situations in a row: a first block, another
// driver's block, a later release and an earlier release. The occurrences add up along the way, so
// the order of the steps matters.
TEST_P(AvisoBloqueio, BlockedByTheEarliestOccurrenceReleasedByAnEarlierOneAndTheCallerStaysUsable)
{
    // The spaces at the end of the carrier's and the driver's names must be gone from the notice's
    // labels.
    const qint64 tr = transportadora(QStringLiteral("TR1"), QStringLiteral("TRANSP UM   "));
    const qint64 moto = motorista(kCpfA, QStringLiteral("JOSE DA SILVA  "), tr);
    const qint64 outro = motorista(kCpfB, QStringLiteral("SEM TRANSPORTADORA"));
    ocorrencia(moto, QStringLiteral("2026-03-05 08:30:00"), QStringLiteral("B"), QStringLiteral("AVARIOU O PORTAO"));
    ocorrencia(outro, QStringLiteral("2026-03-02 09:00:00"), QStringLiteral("B"), QStringLiteral("SEM CRACHA"));

    // The main window, and the gate screen as its child window.
    sessao().AcessoId = -1;
    // The session is set before the main window is built, and TearDown puts it back to its
    // defaults, so nothing of it passes to the next test.
    sessao().UsuarioMaster = true;
    // Not deleted here: TearDown does it through principal(), even when an assertion ends the test
    // early.
    auto* p = new frmPrincipal;
    p->resize(1000, 700);
    mostra(p);
    QWidget* gate = telaDoGate();
    QMdiSubWindow* sub = p->areaMdi()->addSubWindow(gate);
    sub->show();
    mostra(gate);
    digita(gate, QStringLiteral("txtRg"), kCpfA);

    // The call does two things: it answers whether the driver is blocked and, if so, brings up the
    // notice. It returns while the notice is still open, which lets the test go on using the gate
    // screen.
    ASSERT_TRUE(MotoristaBloqueado(kCpfA));
    processa();
    frmBloqueioPlaca* f = aviso();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Acesso Bloqueado - Ocorrência"));
    // The notice sits in a subwindow of the same MDI area as the gate screen, not in a separate
    // window.
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(f->parentWidget())->mdiArea(), p->areaMdi());
    EXPECT_EQ(rotulo(f, "lblNome"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(rotulo(f, "lblRg"), kCpfA);
    EXPECT_EQ(rotulo(f, "lblTransp"), QStringLiteral("TRANSP UM"));
    EXPECT_EQ(rotulo(f, "lblData"), QStringLiteral("05/03/2026 08:30"));
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("rtbObs"))->toPlainText(), QStringLiteral("AVARIOU O PORTAO"));

    // Modeless: the gate screen still takes the user's input.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(gate->isEnabled());
    mostra(gate);
    digita(gate, QStringLiteral("txtRg"), kCpfB);
    EXPECT_EQ(texto(gate, QStringLiteral("txtRg")), kCpfB);

    // The next blocked driver fills the same notice; a driver without a carrier leaves it empty.
    ASSERT_TRUE(MotoristaBloqueado(kCpfB));
    processa();
    // The same object as before: a second notice is not opened beside the first, its contents are
    // replaced.
    EXPECT_EQ(aviso(), f);
    EXPECT_EQ(rotulo(f, "lblNome"), QStringLiteral("SEM TRANSPORTADORA"));
    // The carrier's label is emptied, so the previous driver's TRANSP UM does not stay on the
    // notice of someone without a carrier.
    EXPECT_EQ(rotulo(f, "lblTransp"), QString());
    EXPECT_EQ(rotulo(f, "lblData"), QStringLiteral("02/03/2026 09:00"));
    clica(f, QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(aviso(), nullptr);

    // A later release does not undo the block: the notice still shows the earliest occurrence.
    ocorrencia(moto, QStringLiteral("2026-03-06 07:00:00"), QStringLiteral("L"), QStringLiteral("LIBERADO PELO CONTROLE"));
    // The release is of 6 March and the block of 5 March, so the block is still the earliest and
    // decides.
    ASSERT_TRUE(MotoristaBloqueado(kCpfA));
    processa();
    // The notice is looked up again because the earlier one was closed; the old pointer may no
    // longer be valid.
    f = aviso();
    ASSERT_TRUE(f);
    EXPECT_EQ(rotulo(f, "lblData"), QStringLiteral("05/03/2026 08:30"));
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("rtbObs"))->toPlainText(), QStringLiteral("AVARIOU O PORTAO"));
    clica(f, QStringLiteral("cmdSair"));
    processa();
    // An earlier release lets him through: no notice.
    ocorrencia(moto, QStringLiteral("2026-03-01 07:00:00"), QStringLiteral("L"), QStringLiteral("LIBERADO PELO CONTROLE"));
    // With a release of 1 March now before the block of 5 March, the release decides. Neither this
    // call nor the one for an unknown document may open a notice.
    EXPECT_FALSE(MotoristaBloqueado(kCpfA));
    EXPECT_FALSE(MotoristaBloqueado(QStringLiteral("39053344705")));  // not registered
    processa();
    EXPECT_EQ(aviso(), nullptr);
    // The notice is the whole answer: no message box was raised by any of the calls above.
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Without a main window the notice is a window of its own, and the caller stays usable.
TEST_P(AvisoBloqueio, WithoutTheMainWindowTheNoticeIsItsOwnWindow)
{
    const qint64 moto = motorista(kCpfA, QStringLiteral("JOSE"));
    ocorrencia(moto, QStringLiteral("2026-03-05 08:30:00"), QStringLiteral("B"));
    QWidget* gate = telaDoGate();
    mostra(gate);
    // No main window was created in this test, so the notice has no MDI area to go into and must
    // show itself.
    ASSERT_TRUE(MotoristaBloqueado(kCpfA));
    processa();
    frmBloqueioPlaca* f = aviso();
    ASSERT_TRUE(f);
    // A window in its own right and not modal; the typing below confirms that the gate screen
    // still receives keys while the notice is up.
    EXPECT_TRUE(f->isWindow());
    EXPECT_FALSE(f->isModal());
    mostra(gate);
    digita(gate, QStringLiteral("txtPlaca"), QStringLiteral("ABC1234"));
    EXPECT_EQ(texto(gate, QStringLiteral("txtPlaca")), QStringLiteral("ABC1234"));
}

QV_NOS_DOIS_BANCOS(AvisoBloqueio);

}  // namespace
