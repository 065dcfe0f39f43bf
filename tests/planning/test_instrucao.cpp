// The container instruction screens: the browse (frmInstrucao), the edit (frmZIRInstrucao) and the
// read-only pop-up (frmMostraInstru), on the real forms and both engines.
#include "TelaPlanejamento.h"

#include "common/Texto.h"
#include "planning/dados/Instrucoes.h"
#include "planning/frmInstrucao.h"
#include "planning/frmMostraInstru.h"
#include "planning/Planejamento.h"
#include "registers/ModeloNavegacao.h"
#include "shell/frmPrincipal.h"
#include "support/Planos.h"

#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTextCursor>
#include <QThread>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

class Instrucoes : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        if (IsSkipped())
            return;
        seco = tipoCntr(QStringLiteral("22G1"), QStringLiteral("dry 20"));
        reefer = tipoCntr(QStringLiteral("45R1"), QStringLiteral("reefer 40"), QStringLiteral("R"));
        tanque = tipoCntr(QStringLiteral("22T1"), QStringLiteral("tanque 20"), QStringLiteral("T"));
        avaria = tipoInstrucao(QStringLiteral("AVA"), QStringLiteral("AVARIA"));
        bloqueio = tipoInstrucao(QStringLiteral("BLQ"), QStringLiteral("BLOQUEIO"));
    }

    frmInstrucao* abreLista()
    {
        nav = guarda(new frmInstrucao);
        mostra(nav);
        return nav;
    }

    frmZIRInstrucao* edicao()
    {
        frmZIRInstrucao* e = nav->edicao();
        if (!e) {
            ADD_FAILURE() << "o formulário de edição não está aberto";
            return nullptr;
        }
        guarda(e);
        mostra(e);
        return e;
    }

    frmZIRInstrucao* inclui()
    {
        clica(nav, QStringLiteral("cmdIncluir"));
        return edicao();
    }

    frmZIRInstrucao* altera(const QString& numero)
    {
        digita(nav, QStringLiteral("txtCodigo"), numero);
        foca(nav, QStringLiteral("grdInstru"));
        clica(nav, QStringLiteral("cmdAlterar"));
        return edicao();
    }

    // Fills the edit form's fields as a user would.
    void preenche(QWidget* e, const QString& numero, const QString& tipo, const QString& tara, const QString& tipoIns, const QString& texto)
    {
        digita(e, QStringLiteral("txtCntr"), numero);
        digita(e, QStringLiteral("txtTpCntr"), tipo);
        digita(e, QStringLiteral("txtTara"), tara);
        if (!tipoIns.isEmpty())
            escolhe(e, QStringLiteral("cboTpInst"), tipoIns);
        escreve(e, QStringLiteral("txtTexto"), texto);
    }

    QString linhaAtual(int coluna) { return nav->modelo()->valor(nav->grade()->currentIndex().row(), coluna).toString(); }

    frmInstrucao* nav = nullptr;
    qint64 seco = 0, reefer = 0, tanque = 0, avaria = 0, bloqueio = 0;
};

TEST_P(Instrucoes, AnUnknownUnitIsRegisteredWithItsInstructionInOneSave)
{
    const QString numero = numeroCntr(QStringLiteral("ABCU"), 123456);
    abreLista();
    frmZIRInstrucao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_FALSE(nav->isEnabled());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro da Instrução do Container"));
    EXPECT_TRUE(acha<QRadioButton>(e, QStringLiteral("optativSim"))->isChecked());
    acha<QDateEdit>(e, QStringLiteral("DTPEntrada"))->setDate(QDate(2025, 2, 14));
    preenche(e, numero.toLower(), QStringLiteral("22g1"), QStringLiteral("2200"), QStringLiteral("AVARIA"),
             QStringLiteral("  não liberar sem o d'acordo  "));
    EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), numero);
    EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("DRY 20"));
    EXPECT_EQ(texto(e, QStringLiteral("txtTpInst")), QStringLiteral("AVA"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    auto q = db().exec(QStringLiteral("SELECT C.CNTR_ID, C.CNTR_TARA, C.TYPE_ID, C.CNTR_TYPE, C.MATER_ID, I.INST_ID, I.INST_TEXTO, "
                                      "I.INST_DATA, I.INST_ATIVO, I.INST_COMPLETED, I.TYPE_INS_ID, I.CRUN_ID, I.INST_USER "
                                      "FROM CONTAINER C JOIN INSTRUCAO I ON I.CNTR_ID = C.CNTR_ID WHERE C.CNTR_NUMERO = ?"),
                       {numero});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2200);
    EXPECT_EQ(q.value(2).toLongLong(), seco);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("CON"));
    EXPECT_EQ(q.value(4).toInt(), 13);
    const qint64 id = q.value(5).toLongLong();
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("NAO LIBERAR SEM O DACORDO"));
    EXPECT_EQ(db::Connection::data(q.value(7)), QDate(2025, 2, 14));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("T"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("F"));
    EXPECT_EQ(q.value(10).toLongLong(), avaria);
    EXPECT_TRUE(q.value(11).isNull());   // not in the depot: linked by the next gate-in
    EXPECT_TRUE(q.value(12).isNull());
    EXPECT_EQ(logs(), (QList<QStringList>{
                          {numero, QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Instrucao")},
                          {numero, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"), QStringLiteral("Instrucao")},
                      }));
    // The form closed, the browse is usable again and stands on the new instruction.
    processa();
    EXPECT_FALSE(nav->edicao());
    EXPECT_TRUE(nav->isEnabled());
    EXPECT_EQ(nav->idAtual(), id);
    EXPECT_EQ(linhaAtual(1), numero);
    EXPECT_EQ(linhaAtual(2), QStringLiteral("22G1"));
    EXPECT_EQ(nav->modelo()->data(nav->modelo()->index(nav->grade()->currentIndex().row(), 4)).toString(), QStringLiteral("14/2/2025"));
}

// Kind and body material follow the type's kind; a registered unit keeps the material it has, takes
// the typed tare and type, and is logged as altered.
TEST_P(Instrucoes, TheUnitTakesTheKindOfItsTypeAndKeepsItsMaterial)
{
    const QString conhecido = numeroCntr(QStringLiteral("MSCU"), 100);
    const qint64 id = container(conhecido, seco, 2000, 7);
    struct Caso {
        QString numero;
        QString tipo;
        QVariant especie;
        QVariant material;
    };
    const QList<Caso> casos{
        {numeroCntr(QStringLiteral("TRLU"), 1), QStringLiteral("45R1"), QStringLiteral("REF"), 2},
        {numeroCntr(QStringLiteral("TRLU"), 2), QStringLiteral("22T1"), QVariant(), QVariant()},
        {conhecido, QStringLiteral("45R1"), QStringLiteral("REF"), 7},
    };
    abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        frmZIRInstrucao* e = inclui();
        ASSERT_TRUE(e);
        preenche(e, c.numero, c.tipo, QStringLiteral("3100"), QStringLiteral("BLOQUEIO"), QStringLiteral("texto"));
        clica(e, QStringLiteral("cmdGravar"));
        processa();
        auto q = db().exec(QStringLiteral("SELECT CNTR_TYPE, MATER_ID, CNTR_TARA FROM CONTAINER WHERE CNTR_NUMERO = ?"), {c.numero});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).isNull() ? QVariant() : QVariant(q.value(0).toString()), c.especie);
        EXPECT_EQ(q.value(1).isNull() ? QVariant() : QVariant(q.value(1).toInt()), c.material);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 3100);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_ID FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toLongLong(), reefer);
    EXPECT_EQ(logs().at(logs().size() - 2).value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(logs().last().value(2), QStringLiteral("Inclusao"));
}

// A new instruction's tare and type come from the unit's register row: the next unit typed shows its
// own, and where it has none the box is empty, never the previous unit's; what the clerk typed stays.
TEST_P(Instrucoes, TheNextUnitsRegisterRowNeverShowsThePreviousUnitsTareOrType)
{
    const QVariant semTara(QMetaType::fromType<double>()), semTipo(QMetaType::fromType<qint64>());
    const QString a = numeroCntr(QStringLiteral("MSCU"), 200);
    container(a, seco, 2200);
    const struct {
        int serie;
        QVariant tara, tipo;
        QString digitada;   // the tare the clerk types after unit A
        QString taraVista, tipoVisto;
    } casos[] = {
        {201, semTara, semTipo, {}, {}, {}},
        {202, 3000.5, semTipo, {}, QStringLiteral("3000.5"), {}},
        {203, semTara, reefer, {}, {}, QStringLiteral("45R1")},
        {204, semTara, semTipo, QStringLiteral("2500"), QStringLiteral("2500"), {}},
    };
    abreLista();
    frmZIRInstrucao* e = inclui();
    ASSERT_TRUE(e);
    for (const auto& c : casos) {
        const QString b = numeroCntr(QStringLiteral("MSCU"), c.serie);
        SCOPED_TRACE(b.toStdString());
        insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, ?) RETURNING CNTR_ID"), {b, c.tipo, c.tara});
        digita(e, QStringLiteral("txtCntr"), a);
        foca(e, QStringLiteral("txtTara"));
        EXPECT_EQ(texto(e, QStringLiteral("txtTara")), QStringLiteral("2200"));
        EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
        if (!c.digitada.isEmpty())
            digita(e, QStringLiteral("txtTara"), c.digitada);
        digita(e, QStringLiteral("txtCntr"), b);
        foca(e, QStringLiteral("txtTara"));
        EXPECT_EQ(texto(e, QStringLiteral("txtTara")), c.taraVista);
        EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), c.tipoVisto);
        EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboTpCntr"))->currentText().isEmpty(), c.tipoVisto.isEmpty());
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The same for an instruction opened to be altered: another unit typed, one the register does not know,
// keeps nothing of the instruction's unit, but for a tare the clerk typed.
TEST_P(Instrucoes, AnotherUnitTypedOverAStoredInstructionNeverKeepsItsTareOrType)
{
    const QString a = numeroCntr(QStringLiteral("MSCU"), 300);
    instrucao(container(a, seco, 2200), avaria, QStringLiteral("VISTORIAR"));
    const QString b = numeroCntr(QStringLiteral("MSCU"), 301);   // not registered
    const struct {
        QString digitada, taraVista;
    } casos[] = {{{}, {}}, {QStringLiteral("2500"), QStringLiteral("2500")}};
    abreLista();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitada.toStdString());
        frmZIRInstrucao* e = altera(a);
        ASSERT_TRUE(e);
        EXPECT_EQ(texto(e, QStringLiteral("txtTara")), QStringLiteral("2200"));
        EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
        if (!c.digitada.isEmpty())
            digita(e, QStringLiteral("txtTara"), c.digitada);
        digita(e, QStringLiteral("txtCntr"), b);
        foca(e, QStringLiteral("txtTara"));
        EXPECT_EQ(texto(e, QStringLiteral("txtTara")), c.taraVista);
        EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QString());
        EXPECT_TRUE(acha<QComboBox>(e, QStringLiteral("cboTpCntr"))->currentText().isEmpty());
        clica(e, QStringLiteral("cmdSair"));
        processa();
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Only a number of 11 characters is tested; any other length (a genset's) is taken as it is, and an
// unknown one is registered under it by the save.
TEST_P(Instrucoes, OnlyElevenCharacterNumbersAreTested)
{
    const QString gerador = QStringLiteral("GENU123456");
    container(gerador, seco);
    // The owner prefix "HLCU" takes the table digit, which differs from the ISO one here.
    const QString hlcu = QStringLiteral("HLCU0000012");
    ASSERT_NE(QString::number(DigitoCntr(hlcu)), QStringLiteral("2"));
    QString digitoErrado = numeroCntr(QStringLiteral("ABCU"), 5);
    digitoErrado[10] = QChar(u'0' + (digitoErrado.at(10).digitValue() + 1) % 10);
    struct Caso {
        QString numero;
        QString mensagem;
    };
    const QList<Caso> casos{
        {QStringLiteral("AB1U1234566"), QStringLiteral("Número errado !")},
        {QStringLiteral("ABCU12X4566"), QStringLiteral("Número errado !")},
        {digitoErrado, QStringLiteral("Digito errado !")},
        {QStringLiteral("ABCU123"), QString()},       // short and unknown: not tested
        {QStringLiteral("1234"), QString()},
        {hlcu, QString()},
        {gerador, QString()},                          // a registered genset number
    };
    abreLista();
    frmZIRInstrucao* e = inclui();
    ASSERT_TRUE(e);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        prompts.limpa();
        digita(e, QStringLiteral("txtCntr"), c.numero);
        foca(e, QStringLiteral("txtTpCntr"));
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), c.numero);
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    }
    // The save tests an 11-character number again: a refused one registers nothing.
    preenche(e, QStringLiteral("GENSET0001"), QStringLiteral("22G1"), QStringLiteral("2000"), QStringLiteral("AVARIA"), QStringLiteral("x"));
    prompts.limpa();
    acha<QLineEdit>(e, QStringLiteral("txtCntr"))->setText(QStringLiteral("AB1U1234566"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), 0);

    // A genset's 10-character number, not registered: accepted and registered with its instruction.
    prompts.limpa();
    digita(e, QStringLiteral("txtCntr"), QStringLiteral("genset0001"));
    foca(e, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), QStringLiteral("GENSET0001"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT C.CNTR_TARA, C.TYPE_ID, I.INST_TEXTO, I.TYPE_INS_ID FROM CONTAINER C "
                                      "JOIN INSTRUCAO I ON I.CNTR_ID = C.CNTR_ID WHERE C.CNTR_NUMERO = 'GENSET0001'"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 2000);
    EXPECT_EQ(q.value(1).toLongLong(), seco);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("X"));
    EXPECT_EQ(q.value(3).toLongLong(), avaria);
    EXPECT_EQ(logs().value(0).mid(0, 3), (QStringList{QStringLiteral("GENSET0001"), QStringLiteral("Container - Talvik"), QStringLiteral("Inclusao")}));
}

// An instruction the multiple instruction added to holds more than the edit form's 400 characters, with
// its own line break and accents. The form shows it whole, keeps it as stored when it is left as it was,
// and never cuts it by itself: what is typed past the limit is what gets cut.
TEST_P(Instrucoes, AStoredTextLongerThanTheBoxIsNeverCutByTheForm)
{
    const QString numero = numeroCntr(QStringLiteral("MSCU"), 9);
    const qint64 cntr = container(numero, seco, 2200);
    const QString primeira = QStringLiteral("NAO LIBERAR SEM VISTORIA ").repeated(16).left(390).trimmed();
    const qint64 id = instrucao(cntr, avaria, primeira);
    db().transaction([&] {
        dados::gravaInstrucaoMultipla(db(), {armador(QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN")), avaria, QDate(2025, 1, 2), true,
                                             QStringLiteral("Liberação após lavagem"), QStringLiteral("TESTE")},
                                      {{numero, QStringLiteral("22G1"), 0.0}});
    });
    const auto armazenado = [&] { return valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO WHERE INST_ID = ?"), {id}).toString(); };
    const QString antes = armazenado();
    ASSERT_EQ(antes, primeira + QStringLiteral("\r\nLIBERAÇÃO APÓS LAVAGEM"));
    ASSERT_GT(antes.size(), 400);

    abreLista();
    frmZIRInstrucao* e = altera(numero);
    ASSERT_TRUE(e);
    auto* t = acha<QPlainTextEdit>(e, QStringLiteral("txtTexto"));
    const QString mostrado = t->toPlainText();
    EXPECT_TRUE(mostrado.startsWith(primeira)) << mostrado.toStdString();
    EXPECT_TRUE(mostrado.endsWith(QStringLiteral("LIBERAÇÃO APÓS LAVAGEM"))) << mostrado.toStdString();
    // Typing at its beginning, past the text's own length: the keys typed are cut, not its end.
    const auto cursorEm = [&](int posicao, int ate = -1) {
        QTextCursor c = t->textCursor();
        c.setPosition(posicao);
        if (ate >= 0)
            c.setPosition(ate, QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    };
    foca(e, QStringLiteral("txtTexto"));
    cursorEm(0);
    digita(e, QStringLiteral("txtTexto"), QStringLiteral("XYZ"));
    EXPECT_EQ(t->toPlainText(), mostrado);
    // Left as it was, it is stored whole, normalised as every save stores its text.
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const QString inalterado = armazenado();
    EXPECT_TRUE(inalterado.startsWith(primeira)) << inalterado.toStdString();
    EXPECT_TRUE(inalterado.endsWith(QStringLiteral("LIBERACAO APOS LAVAGEM"))) << inalterado.toStdString();
    EXPECT_GT(inalterado.size(), 400);

    // Edited within its length, it is stored edited and whole.
    e = altera(numero);
    ASSERT_TRUE(e);
    t = acha<QPlainTextEdit>(e, QStringLiteral("txtTexto"));
    foca(e, QStringLiteral("txtTexto"));
    cursorEm(0, 4);   // "NAO " replaced by "SIM "
    digita(e, QStringLiteral("txtTexto"), QStringLiteral("SIM "));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const QString editado = armazenado();
    EXPECT_TRUE(editado.startsWith(QStringLiteral("SIM LIBERAR SEM VISTORIA"))) << editado.toStdString();
    EXPECT_TRUE(editado.endsWith(QStringLiteral("LIBERACAO APOS LAVAGEM"))) << editado.toStdString();
    EXPECT_GT(editado.size(), 400);

    // A new instruction's text takes 400 characters, however much is pasted.
    e = inclui();
    ASSERT_TRUE(e);
    escreve(e, QStringLiteral("txtTexto"), QString(450, QLatin1Char('B')));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("txtTexto"))->toPlainText(), QString(400, QLatin1Char('B')));
}

TEST_P(Instrucoes, TheSaveChecksItsFieldsInOrder)
{
    abreLista();
    frmZIRInstrucao* e = inclui();
    ASSERT_TRUE(e);
    clica(e, QStringLiteral("cmdGravar"));
    digita(e, QStringLiteral("txtTara"), QStringLiteral("2000"));
    clica(e, QStringLiteral("cmdGravar"));
    // A type found by its code, then its name typed over: no type chosen.
    digita(e, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    digita(e, QStringLiteral("cboTpCntr"), QStringLiteral("X"));
    clica(e, QStringLiteral("cmdGravar"));
    escolhe(e, QStringLiteral("cboTpInst"), QStringLiteral("AVARIA"));
    clica(e, QStringLiteral("cmdGravar"));
    digita(e, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    clica(e, QStringLiteral("cmdGravar"));
    digita(e, QStringLiteral("txtTara"), QStringLiteral("2,x"));
    digita(e, QStringLiteral("txtCntr"), numeroCntr(QStringLiteral("ABCU"), 1));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{
                                    QStringLiteral("Por favor Digite o Tara do Conteiner !"),
                                    QStringLiteral("Por favor digite o Código do Tipo do Container !"),
                                    QStringLiteral("Por favor selecione o Tipo de Instrução !"),
                                    QStringLiteral("Por favor selecione o Tipo do Container !"),
                                    QStringLiteral("Por favor Digite o Numero do Container !"),
                                    QStringLiteral("Tara inválida !"),
                                }));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);
    // A negative tare is a number: it is stored.
    digita(e, QStringLiteral("txtTara"), QStringLiteral("-50"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 6);
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER")).toDouble(), -50.0);
}

// One open instruction per unit: told when the number is typed in include mode, and again inside the
// save, whose container step then rolls back with it.
TEST_P(Instrucoes, OneOpenInstructionPerUnitIsHeldAtTheSave)
{
    const QString inativa = numeroCntr(QStringLiteral("MSCU"), 1);
    const qint64 c1 = container(inativa, seco, 2000);
    instrucao(c1, avaria, QStringLiteral("INATIVA"), QStringLiteral("F"), QVariant(QMetaType::fromType<QString>()));
    const QString livre = numeroCntr(QStringLiteral("MSCU"), 2);
    const qint64 c2 = container(livre, seco, 2000);

    abreLista();
    frmZIRInstrucao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCntr"), inativa);
    foca(e, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Instrução Já Cadastrada !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QString());
    EXPECT_EQ(texto(e, QStringLiteral("txtTara")), QString());
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    prompts.limpa();

    // Another workstation puts an instruction on the unit after its number was accepted here.
    preenche(e, livre, QStringLiteral("22G1"), QStringLiteral("2500"), QStringLiteral("AVARIA"), QStringLiteral("nova"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto outra = banco().outraConexao();
    outra->exec(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, TYPE_INS_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, ?, 'OUTRA', 'T', 'F')"),
                {c2, bloqueio});
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Instrução Já Cadastrada !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?"), {c2}).toDouble(), 2000);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CNTR_ID = ?"), {c2}), 1);
    EXPECT_EQ(logs(), QList<QStringList>());
    EXPECT_TRUE(nav->edicao());
}

TEST_P(Instrucoes, AlteringKeepsTheRowLinksTheVisitAndAsksForATypeNoLongerInUse)
{
    const QString numero = numeroCntr(QStringLiteral("MSCU"), 7);
    const qint64 cntr = container(numero, seco, 2100);
    const qint64 crun = visita(numero, cntr);
    const qint64 velho = tipoInstrucao(QStringLiteral("VLH"), QStringLiteral("VELHO"));
    const qint64 id = instrucao(cntr, velho, QStringLiteral("texto antigo"), QStringLiteral("F"));
    executa(QStringLiteral("UPDATE TYPE_INSTRUCAO SET TYPE_COMPLETED = 'T' WHERE TYPE_INS_ID = ?"), {velho});

    abreLista();
    frmZIRInstrucao* e = altera(numero.left(6));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->alteracao());
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Instrução não Cadastrado !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), numero);
    EXPECT_EQ(texto(e, QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    EXPECT_EQ(texto(e, QStringLiteral("txtTara")), QStringLiteral("2100"));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("txtTexto"))->toPlainText(), QStringLiteral("TEXTO ANTIGO"));
    EXPECT_EQ(acha<QDateEdit>(e, QStringLiteral("DTPEntrada"))->date(), QDate(2024, 3, 5));
    EXPECT_TRUE(acha<QRadioButton>(e, QStringLiteral("optativNao"))->isChecked());
    EXPECT_EQ(texto(e, QStringLiteral("txtTpInst")), QString());
    prompts.limpa();
    // In alter mode the unit's own open instruction does not count.
    foca(e, QStringLiteral("txtCntr"));
    foca(e, QStringLiteral("txtTara"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Tipo de Instrução !")});
    EXPECT_EQ(focado(), QStringLiteral("cboTpInst"));
    prompts.limpa();

    // Types deactivated or deleted are not offered; the list narrows to the names typed.
    tipoInstrucao(QStringLiteral("DST"), QStringLiteral("AVISO DESATIVADO"), QStringLiteral("T"));
    tipoInstrucao(QStringLiteral("AVX"), QStringLiteral("AVISO"));
    EXPECT_EQ(itens(e, QStringLiteral("cboTpInst")), (QStringList{QStringLiteral("AVARIA"), QStringLiteral("AVISO"), QStringLiteral("BLOQUEIO"),
                                                                  QStringLiteral("EMBARQUE DE VAZIOS"), QStringLiteral("OFF-HIRE")}));
    EXPECT_EQ(itens(e, QStringLiteral("cboTpInst"), QStringLiteral("av")), (QStringList{QStringLiteral("AVARIA"), QStringLiteral("AVISO")}));
    escolhe(e, QStringLiteral("cboTpInst"), QStringLiteral("BLOQUEIO"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT INST_ID, TYPE_INS_ID, CRUN_ID, INST_ATIVO FROM INSTRUCAO"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), id);
    EXPECT_EQ(q.value(1).toLongLong(), bloqueio);
    EXPECT_EQ(q.value(2).toLongLong(), crun);   // the unit is in the depot: linked at once
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("F"));
    EXPECT_FALSE(q.next());
    EXPECT_EQ(logs().value(0).value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(logs().value(1), (QStringList{numero, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Alteracao"), QStringLiteral("TESTE"),
                                            QStringLiteral("Instrucao")}));
}

TEST_P(Instrucoes, TheBrowseListsOpenInstructionsSearchesAndDeletes)
{
    const QString a = numeroCntr(QStringLiteral("ABCU"), 10);
    const QString b = numeroCntr(QStringLiteral("ABCU"), 20);
    const QString c = numeroCntr(QStringLiteral("ZZZU"), 30);
    const qint64 ia = instrucao(container(a, seco), avaria, QStringLiteral("A"), QStringLiteral("F"));
    instrucao(container(b, reefer), avaria, QStringLiteral("B"), QStringLiteral("T"), QVariant(QMetaType::fromType<QString>()));
    instrucao(container(c, seco), avaria, QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("T"));   // completed

    abreLista();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Instrução do Container"));
    ASSERT_EQ(nav->modelo()->rowCount(), 2);
    EXPECT_EQ(nav->modelo()->valor(0, 1).toString(), a);
    EXPECT_EQ(nav->modelo()->valor(1, 1).toString(), b);

    // Leaving the box with the beginning of a number stands on its first instruction; the number goes
    // to the clipboard.
    digita(nav, QStringLiteral("txtCodigo"), b.left(9));
    foca(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(linhaAtual(1), b);
    EXPECT_EQ(textoDoClipboard(), b.left(9));
    struct Caso {
        QString texto;
        QString mensagem;
        QString caixa;   // what the box holds after
    };
    QString digitoErrado = a;
    digitoErrado[10] = QChar(u'0' + (a.at(10).digitValue() + 1) % 10);
    const QList<Caso> casos{
        {QStringLiteral("AB1U"), QStringLiteral("Número errado !"), QStringLiteral("AB1U")},
        {QStringLiteral("ABCU12A"), QStringLiteral("Número errado !"), QStringLiteral("ABCU12A")},
        {digitoErrado, QStringLiteral("Digito errado !"), digitoErrado},
        {numeroCntr(QStringLiteral("MSCU"), 1), QStringLiteral("Container não encontrado !"), QString()},
        // Trimmed and upper-cased only: the apostrophe stays, and the number test sees it.
        {QStringLiteral(" abcu'12 "), QStringLiteral("Número errado !"), QStringLiteral("ABCU'12")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        prompts.limpa();
        digita(nav, QStringLiteral("txtCodigo"), k.texto);
        foca(nav, QStringLiteral("cmdConsulta"));
        EXPECT_EQ(prompts.textos(), QStringList{k.mensagem});
        EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), k.caixa);
        EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));
    }
    EXPECT_EQ(linhaAtual(1), a);   // back to the first row after a miss
    prompts.limpa();
    acha<QLineEdit>(nav, QStringLiteral("txtCodigo"))->setText(b.left(10).toLower());
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(linhaAtual(1), b);
    EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QString());
    // Consultar searches the text with its apostrophe: no number begins so.
    acha<QLineEdit>(nav, QStringLiteral("txtCodigo"))->setText(b.left(3) + QLatin1Char('\''));
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não encontrado !")});
    EXPECT_EQ(linhaAtual(1), a);

    // Excluir: No keeps the row, Yes deletes it with one log row.
    prompts.limpa();
    nav->grade()->setCurrentIndex(nav->modelo()->index(0, 1));
    prompts.responde({false, true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), 3);
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Confirma exclusão, da Instrução do Container ( ") + a + QStringLiteral(" ) ? "),
                                             QStringLiteral("Confirma exclusão, da Instrução do Container ( ") + a + QStringLiteral(" ) ? ")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE INST_ID = ?"), {ia}), 0);
    EXPECT_EQ(logs(), (QList<QStringList>{{a, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                           QStringLiteral("Exclusao")}}));
    ASSERT_EQ(nav->modelo()->rowCount(), 1);
    EXPECT_EQ(linhaAtual(1), b);
}

// A box of blanks is a text like any other: every number begins with it, so leaving the box or
// Consultar stands on the list's first row (Consultar then empties the box and keeps the focus there).
TEST_P(Instrucoes, ABoxOfBlanksStandsOnTheFirstRow)
{
    const QString a = numeroCntr(QStringLiteral("ABCU"), 10);
    const QString b = numeroCntr(QStringLiteral("ABCU"), 20);
    instrucao(container(a, seco), avaria, QStringLiteral("A"));
    instrucao(container(b, seco), avaria, QStringLiteral("B"));
    abreLista();
    for (const bool consulta : {false, true}) {
        SCOPED_TRACE(consulta ? "Consultar" : "leaving the box");
        nav->grade()->setCurrentIndex(nav->modelo()->index(1, 1));
        ASSERT_EQ(linhaAtual(1), b);
        acha<QLineEdit>(nav, QStringLiteral("txtCodigo"))->setText(QStringLiteral("   "));
        if (consulta) {
            clica(nav, QStringLiteral("cmdConsulta"));
            EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));
        } else {
            foca(nav, QStringLiteral("txtCodigo"));
            foca(nav, QStringLiteral("grdInstru"));
        }
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(linhaAtual(1), a);
        EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QString());
    }
}

// Behind the list another workstation removes the instruction: Excluir, confirmed, still writes its log
// row; Alterar tells the clerk the instruction is gone.
TEST_P(Instrucoes, AnInstructionGoneMeanwhileIsLoggedOnDeleteAndToldOnAlter)
{
    const QString a = numeroCntr(QStringLiteral("ABCU"), 10);
    const QString b = numeroCntr(QStringLiteral("ABCU"), 20);
    const qint64 ia = instrucao(container(a, seco), avaria, QStringLiteral("A"));
    const qint64 ib = instrucao(container(b, seco), avaria, QStringLiteral("B"));
    abreLista();
    nav->grade()->setCurrentIndex(nav->modelo()->index(0, 1));
    executa(QStringLiteral("DELETE FROM INSTRUCAO WHERE INST_ID = ?"), {ia});
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(logs(), (QList<QStringList>{{a, QStringLiteral("Instrucao - Talvik"), QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                           QStringLiteral("Exclusao")}}));

    ASSERT_EQ(linhaAtual(1), b);
    executa(QStringLiteral("DELETE FROM INSTRUCAO WHERE INST_ID = ?"), {ib});
    prompts.limpa();
    clica(nav, QStringLiteral("cmdAlterar"));
    frmZIRInstrucao* e = edicao();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(prompts.textos(), QStringList{dados::kInstrucaoNaoExisteMais});
    EXPECT_EQ(texto(e, QStringLiteral("txtCntr")), b);
}

TEST_P(Instrucoes, AnEmptyListLeavesAlterDeleteAndSearchIdle)
{
    abreLista();
    clica(nav, QStringLiteral("cmdAlterar"));
    clica(nav, QStringLiteral("cmdExcluir"));
    acha<QLineEdit>(nav, QStringLiteral("txtCodigo"))->setText(QStringLiteral("ABCU"));
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_FALSE(nav->edicao());
    EXPECT_EQ(prompts.textos(), QStringList());
}

TEST_P(Instrucoes, TheBrowseOpensOnItsFirstBlockAndReadsOnAsItScrolls)
{
    // 200 units with an open instruction each: more than a block.
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, CNTR_TARA, CNTR_PAYLOAD, CNTR_TAM, TYPE_ID, CNTR_MFR_DATE, "
                           "CNTR_TYPE, CNTR_CSC) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200) "
                           "SELECT 1000 + I, 'ABCU' || CAST(100000 + I AS VARCHAR(10)), 2200, 28280, '20', ?, ?, 'S', "
                           "'BR-CSC-' || CAST(I AS VARCHAR(10)) FROM N"),
            {seco, QStringLiteral("2015-06-01")});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_DATA, INST_COMPLETED) SELECT CNTR_ID, ?, 'F' FROM CONTAINER"),
            {QStringLiteral("2026-03-04 09:00:00")});
    abreLista();
    // Opened and shown, it holds its first block alone, standing on the first row's container.
    reg::ModeloNavegacao* m = nav->modelo();
    EXPECT_EQ(m->rowCount(), reg::ModeloNavegacao::kLinhasPorBloco);
    EXPECT_FALSE(m->noFim());
    EXPECT_EQ(nav->grade()->currentIndex(), m->index(0, 1));
    EXPECT_EQ(m->valor(0, 1).toString(), QStringLiteral("ABCU100001"));
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QStringLiteral("4/3/2026"));
    // Scrolled to the end, it reads the rest.
    nav->grade()->scrollToBottom();
    processa();
    EXPECT_EQ(m->rowCount(), 200);
    EXPECT_TRUE(m->noFim());
}

TEST_P(Instrucoes, ThePopUpShowsAnyInstructionItIsGivenAndDoesNotHoldUpItsOpener)
{
    const QString numero = numeroCntr(QStringLiteral("MSCU"), 42);
    const qint64 semTara = instrucao(container(numero, seco), bloqueio, QStringLiteral(" linha um\nlinha dois "), QStringLiteral("F"),
                                     QStringLiteral("T"), QDate(2024, 12, 1));
    const QString outro = numeroCntr(QStringLiteral("MSCU"), 43);
    const qint64 comTara = instrucao(container(outro, reefer, 4500), avaria, QStringLiteral("segunda"));
    const qint64 semTipo = instrucao(container(numeroCntr(QStringLiteral("MSCU"), 44), seco), avaria, QStringLiteral("x"));
    executa(QStringLiteral("UPDATE INSTRUCAO SET TYPE_INS_ID = NULL WHERE INST_ID = ?"), {semTipo});

    auto* abridor = guarda(new QLineEdit);
    abridor->setObjectName(QStringLiteral("txtCntr"));
    mostra(abridor);
    frmMostraInstru* p = guarda(MostraInstrucao(semTara));
    processa();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Instrução"));
    EXPECT_TRUE(abridor->isEnabled());
    const auto rotulo = [&](const char* nome) { return acha<QLabel>(p, QString::fromLatin1(nome))->text(); };
    EXPECT_EQ(rotulo("lblCntr"), numero);
    EXPECT_EQ(rotulo("lblTpCntr"), QStringLiteral("DRY 20"));
    EXPECT_EQ(rotulo("lblTara"), QString());
    EXPECT_EQ(rotulo("lblData"), QStringLiteral("01/12/2024"));
    EXPECT_EQ(rotulo("lblId"), QString::number(semTara));
    EXPECT_EQ(rotulo("lblTipoInstrucao"), QStringLiteral("BLOQUEIO"));
    auto* t = acha<QPlainTextEdit>(p, QStringLiteral("txtTexto"));
    EXPECT_EQ(t->toPlainText(), QStringLiteral("LINHA UM\nLINHA DOIS"));
    EXPECT_TRUE(t->isReadOnly());

    // A second request fills the same window again.
    EXPECT_EQ(MostraInstrucao(comTara), p);
    EXPECT_EQ(rotulo("lblCntr"), outro);
    EXPECT_EQ(rotulo("lblTara"), QStringLiteral("4500"));
    // An instruction without its instruction type, or gone, shows an empty pop-up without a message.
    for (const qint64 id : {semTipo, qint64(999999)}) {
        EXPECT_EQ(MostraInstrucao(id), p);
        EXPECT_EQ(rotulo("lblCntr"), QString());
        EXPECT_EQ(rotulo("lblId"), QString());
        EXPECT_EQ(t->toPlainText(), QString());
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    // Closing the opener leaves the pop-up open.
    abridor->close();
    processa();
    EXPECT_TRUE(p->isVisible());
    // It has no key handling of its own: Esc does not close it.
    t->setFocus();
    tecla(p, QStringLiteral("txtTexto"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(p->isVisible());
}

// On the main window: the menu opens the browse as a child window; the edit form opens beside it and
// holds it disabled; the pop-up is a child window that holds nothing up.
TEST_P(Instrucoes, TheFormsOpenAsChildWindowsOfTheMainWindow)
{
    const qint64 id = instrucao(container(numeroCntr(QStringLiteral("MSCU"), 5), seco), avaria, QStringLiteral("A"));
    registraFormulariosPlanejamento();
    Sessao& S = sessao();
    S.UsuarioLogin = QStringLiteral("TESTE");
    S.AcessoId = -1;
    S.UsuarioMaster = true;
    auto* p = guarda(new frmPrincipal);
    p->resize(1200, 800);
    mostra(p);
    for (const char* nome : {"mnuInstUni", "mnuInstMult", "mnuInstBooking"})
        EXPECT_TRUE(p->acaoMenu(QString::fromLatin1(nome))->isEnabled()) << nome;
    auto* lista = qobject_cast<frmInstrucao*>(p->abreFormulario(QStringLiteral("frmInstrucao")));
    ASSERT_TRUE(lista);
    nav = lista;
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(lista->parentWidget()));
    clica(lista, QStringLiteral("cmdIncluir"));
    frmZIRInstrucao* e = lista->edicao();
    ASSERT_TRUE(e);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(e->parentWidget()));
    EXPECT_FALSE(lista->isEnabled());
    frmMostraInstru* pop = MostraInstrucao(id);
    processa();
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(pop->parentWidget()));
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(p->areaMdi()->subWindowList().size(), 3);
    clica(e, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_EQ(p->areaMdi()->subWindowList().size(), 2);
    EXPECT_EQ(prompts.textos(), QStringList());
}

QV_NOS_DOIS_BANCOS(Instrucoes);

// The browse lists the open instructions in the order of the container's number, a column of the
// register that the database keeps on the instruction: each block is read in order from the open
// instructions' index, so that it costs its own rows whatever the register's size.
class PlanosInstrucao : public TesteDePlanos {};

TEST_P(PlanosInstrucao, TheBrowseStartsFromTheOpenInstructions)
{
    // 4,500 units numbered out of their ids' order, their rows filled as a register's are, one in five
    // with a concluded instruction and one in 45 with an open one (null or 'F'), as in a depot
    // operator's register.
    const qint64 tipo = db().scalar(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME) VALUES ('22G1', 'DRY 20') RETURNING TYPE_ID")).toLongLong();
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, CNTR_TARA, CNTR_PAYLOAD, CNTR_TAM, TYPE_ID, CNTR_MFR_DATE, "
                           "CNTR_TYPE, CNTR_CSC) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 4500) "
                           "SELECT I, 'ABCU' || CAST(100000 + (I * 7919) % 100003 AS VARCHAR(10)), 2200, 28280, '20', ?, ?, 'S', "
                           "'BR-CSC-' || CAST(I AS VARCHAR(10)) FROM N"),
            {tipo, QStringLiteral("2015-06-01")});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_DATA, INST_COMPLETED) "
                           "SELECT CNTR_ID, ?, 'T' FROM CONTAINER WHERE CNTR_ID % 5 = 0"),
            {QStringLiteral("2026-01-02 08:00:00")});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_DATA, INST_COMPLETED) "
                           "SELECT CNTR_ID, ?, CASE WHEN CNTR_ID % 2 = 0 THEN 'F' END FROM CONTAINER WHERE CNTR_ID % 45 = 7"),
            {QStringLiteral("2026-03-04 09:00:00")});
    // PostgreSQL reads an index alone only over pages its visibility map knows: vacuumed until it does.
    for (const QString& tabela : {QStringLiteral("CONTAINER"), QStringLiteral("INSTRUCAO")}) {
        if (GetParam() == db::Engine::PostgreSQL) {
            for (int i = 0; i < 20; ++i) {
                db().execRaw(QStringLiteral("VACUUM ANALYZE ") + tabela);
                if (conta(QStringLiteral("SELECT CASE WHEN relallvisible >= relpages THEN 1 ELSE 0 END FROM pg_class WHERE oid = '%1'::regclass")
                              .arg(tabela.toLower())))
                    break;
                QThread::msleep(250);
            }
        } else {
            db().execRaw(QStringLiteral("ANALYZE ") + tabela);
        }
    }

    plan::frmInstrucao form;
    reg::ModeloNavegacao* m = form.modelo();
    // The list: the open instructions by number.
    QStringList esperados, lidos;
    db::Leitor l = db().le(QStringLiteral("SELECT C.CNTR_NUMERO FROM INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                          "WHERE I.INST_COMPLETED IS NULL OR I.INST_COMPLETED = 'F' ORDER BY C.CNTR_NUMERO"));
    while (l.proxima())
        esperados << l.texto(QStringLiteral("CNTR_NUMERO"));
    ASSERT_EQ(esperados.size(), 100);
    for (int i = 0; i < m->rowCount(); ++i)
        lidos << m->valor(i, 1).toString();
    EXPECT_EQ(lidos, esperados);

    // The plan of a block: the open instructions' index in order, nothing sorted, each unit by its key.
    // (PostgreSQL weighs a sort of a register this small, a few dozen pages, as cheap: kept out.)
    const bool pg = GetParam() == db::Engine::PostgreSQL;
    if (pg)
        db().execRaw(QStringLiteral("SET enable_sort = off; SET enable_hashjoin = off; SET enable_mergejoin = off"));
    for (const auto leitura : {reg::ModeloNavegacao::Leitura::inicio, reg::ModeloNavegacao::Leitura::fim}) {
        const QString sql = m->sqlBloco(leitura);
        const QString p = plano(comLiterais(sql, {QStringLiteral("128")}));
        const std::string texto = sql.toStdString() + "\n" + p.toStdString();
        EXPECT_TRUE(p.contains(QLatin1String("IX_INSTRUCAO_ABERTA_NUMERO"), Qt::CaseInsensitive)) << texto;
        if (pg) {
            EXPECT_FALSE(p.contains(QLatin1String("Sort"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan on container"))) << texto;
        } else {
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << texto;
            EXPECT_FALSE(p.contains(QLatin1String("SCAN C"))) << texto;
        }
    }
    if (pg)
        db().execRaw(QStringLiteral("SET enable_sort = on; SET enable_hashjoin = on; SET enable_mergejoin = on"));

    // A unit renumbered in the register moves in the list: the number on its instructions follows.
    const QString primeiro = esperados.first();
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = 'ZZZU9999999' WHERE CNTR_NUMERO = ?"), {primeiro});
    m->recarrega();
    ASSERT_EQ(m->rowCount(), 100);
    EXPECT_EQ(m->valor(0, 1).toString(), esperados.value(1));
    EXPECT_EQ(m->valor(99, 1).toString(), QStringLiteral("ZZZU9999999"));
}

QV_NOS_DOIS_BANCOS(PlanosInstrucao);

}  // namespace
