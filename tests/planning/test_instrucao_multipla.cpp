// One instruction on a list of containers (frmMultInstrucao): the typed list, the workbook import
// (.xlsx, .ods and .xls files made here, good and bad rows), and the save in one transaction, on the
// real form and both engines.
#include "TelaPlanejamento.h"

#include "planning/Andamento.h"
#include "planning/ListaDeContainers.h"
#include "planning/dados/Instrucoes.h"
#include "planning/frmMultInstrucao.h"
#include "platform/MontaPlanilhas.h"

#include "common/Texto.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QCursor>
#include <QGuiApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;
namespace mp = qv::teste::planilhas;

namespace {

const QString kConfirma = QStringLiteral(" Deseja realmente gerar a Instrução Múltipla ? ");
const QString kSucesso = QStringLiteral("Processamento realizado com sucesso !");

// One row of a workbook: column A and column B ("" for an empty cell).
using Linha = QPair<QString, QString>;

QString comDigitoErrado(QString n)
{
    n[10] = QChar(u'0' + (n.at(10).digitValue() + 1) % 10);
    return n;
}

bool gravaXlsx(const QString& caminho, const QList<Linha>& linhas)
{
    QByteArray xml;
    for (int i = 0; i < linhas.size(); ++i) {
        const int r = i + 1;
        QByteArray celulas;
        const auto celula = [&](const char* coluna, const QString& t) {
            if (!t.isEmpty())
                celulas += "<c r=\"" + QByteArray(coluna) + QByteArray::number(r) + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                           t.toHtmlEscaped().toUtf8() + "</t></is></c>";
        };
        celula("A", linhas[i].first);
        celula("B", linhas[i].second);
        if (!celulas.isEmpty())
            xml += "<row r=\"" + QByteArray::number(r) + "\">" + celulas + "</row>";
    }
    return mp::gravaXlsx(caminho, mp::folhaXlsx(xml));
}

bool gravaOds(const QString& caminho, const QList<Linha>& linhas)
{
    QString corpo;
    for (const Linha& l : linhas) {
        corpo += QStringLiteral("<table:table-row>");
        for (const QString& t : {l.first, l.second})
            corpo += t.isEmpty() ? QStringLiteral("<table:table-cell/>")
                                 : QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
                                       .arg(t.toHtmlEscaped());
        corpo += QStringLiteral("</table:table-row>");
    }
    return mp::gravaOds(caminho, corpo);
}

bool gravaXls(const QString& caminho, const QList<Linha>& linhas)
{
    QByteArray folha;
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].first.isEmpty())
            folha += mp::registro(0x0204, mp::celula(quint16(i), 0) + mp::textoBiff(linhas[i].first));
        if (!linhas[i].second.isEmpty())
            folha += mp::registro(0x0204, mp::celula(quint16(i), 1) + mp::textoBiff(linhas[i].second));
    }
    return mp::gravaArquivo(caminho, mp::arquivoComposto(mp::pastaBiff8({}, {folha, mp::numero(0, 0, 1)})));
}

class InstrucaoMultipla : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        if (IsSkipped())
            return;
        seco = tipoCntr(QStringLiteral("22G1"), QStringLiteral("dry 20"));
        reefer = tipoCntr(QStringLiteral("45R1"), QStringLiteral("reefer 40"), QStringLiteral("R"));
        avaria = tipoInstrucao(QStringLiteral("AVA"), QStringLiteral("AVARIA"));
        msc = armador(QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN"));
        velho = armador(QStringLiteral("OLD"), QStringLiteral("OLD LINE"), QStringLiteral("F"));
    }

    frmMultInstrucao* abre()
    {
        f = guarda(new frmMultInstrucao);
        mostra(f);
        return f;
    }

    // The header of the instruction, as a user fills it.
    void cabecalho(const QString& texto = QStringLiteral("Liberar só após vistoria"))
    {
        digita(f, QStringLiteral("txtCodArm"), QStringLiteral("msc"));
        digita(f, QStringLiteral("txtTpInst"), QStringLiteral("ava"));
        foca(f, QStringLiteral("DTPEntrada"));
        acha<QDateEdit>(f, QStringLiteral("DTPEntrada"))->setDate(QDate(2025, 6, 30));
        acha<QRadioButton>(f, QStringLiteral("optativSim"))->setChecked(true);
        escreve(f, QStringLiteral("rtbTexto"), texto);
    }

    void relaciona(const QString& numero, const QString& tipo, const QString& tara)
    {
        digita(f, QStringLiteral("txtCntr"), numero);
        digita(f, QStringLiteral("txtTpCntr"), tipo);
        digita(f, QStringLiteral("txtTara"), tara);
        clica(f, QStringLiteral("cmdRelacionar"));
    }

    QTableWidget* lista() { return acha<QTableWidget>(f, QStringLiteral("grdContainer")); }

    QStringList linhaDaLista(int l)
    {
        QStringList r;
        for (int c = 0; c < 4; ++c)
            r << (lista()->item(l, c) ? lista()->item(l, c)->text() : QString());
        return r;
    }

    QString caminho(const QString& nome) { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    frmMultInstrucao* f = nullptr;
    qint64 seco = 0, reefer = 0, avaria = 0, msc = 0, velho = 0;
};

TEST_P(InstrucaoMultipla, TypedNumbersAreTestedAndListedOnce)
{
    const QString registrado = numeroCntr(QStringLiteral("MSCU"), 1);
    container(registrado, reefer, 4100);
    const QString novo = numeroCntr(QStringLiteral("ABCU"), 2);
    // This screen takes the ISO digit for every owner: "HLCU" with the table digit is refused.
    const QString hlcu = QStringLiteral("HLCU0000012");
    ASSERT_NE(QString::number(DigitoCntr(hlcu)), QStringLiteral("2"));

    abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Instrução Múltipla"));
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optativSim"))->isChecked());
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optativNao"))->isChecked());
    EXPECT_EQ(lista()->rowCount(), 1);   // only the empty row where the next unit goes
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    clica(f, QStringLiteral("cmdExcluirItem"));
    clica(f, QStringLiteral("cmdRelacionar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Por favor informar os Containers !"), QStringLiteral("Por favor informar o Container !")}));

    struct Caso {
        QString numero;
        QString mensagem;
    };
    const QList<Caso> casos{
        {QStringLiteral("AB1U1234566"), QStringLiteral("Número errado !")},
        {QStringLiteral("ABCU12A4566"), QStringLiteral("Número errado !")},
        {QStringLiteral("ABCU123"), QStringLiteral("Numero errado !")},
        {comDigitoErrado(novo), QStringLiteral("Digito errado !")},
        {hlcu, QStringLiteral("Digito errado !")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        prompts.limpa();
        digita(f, QStringLiteral("txtCntr"), c.numero);
        foca(f, QStringLiteral("txtTara"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(focado(), QStringLiteral("txtCntr"));
        // Relacionar refuses it too, whatever the focus did.
        prompts.limpa();
        clica(f, QStringLiteral("cmdRelacionar"));
        EXPECT_EQ(prompts.textos().last(), c.mensagem);
    }
    EXPECT_EQ(lista()->rowCount(), 1);

    // A registered unit brings its type; the number goes to the clipboard.
    prompts.limpa();
    digita(f, QStringLiteral("txtCntr"), registrado.toLower());
    foca(f, QStringLiteral("txtTara"));
    EXPECT_EQ(texto(f, QStringLiteral("txtCntr")), registrado);
    EXPECT_EQ(texto(f, QStringLiteral("txtTpCntr")), QStringLiteral("45R1"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboTpCntr"))->currentText(), QStringLiteral("REEFER 40"));
    EXPECT_EQ(textoDoClipboard(), registrado);
    digita(f, QStringLiteral("txtTara"), QStringLiteral("4,1x"));
    clica(f, QStringLiteral("cmdRelacionar"));
    digita(f, QStringLiteral("txtTara"), QStringLiteral("4200"));
    clica(f, QStringLiteral("cmdRelacionar"));
    // A new number has no type until one is chosen.
    digita(f, QStringLiteral("txtCntr"), novo);
    clica(f, QStringLiteral("cmdRelacionar"));
    // A negative tare is a number: it is listed as typed.
    relaciona(novo, QStringLiteral("22G1"), QStringLiteral("-50"));
    relaciona(registrado, QStringLiteral("45R1"), QStringLiteral("1"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Tara inválida !"), QStringLiteral("Por favor informar o Tipo do Container !"),
                                             QStringLiteral("Container já relacionado !")}));
    EXPECT_EQ(texto(f, QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(f, QStringLiteral("txtTara")), QString());
    EXPECT_EQ(f->numerosListados(), (QStringList{registrado, novo}));
    EXPECT_EQ(linhaDaLista(0), (QStringList{registrado, QStringLiteral("45R1"), QStringLiteral("REEFER 40"), QStringLiteral("4200")}));
    EXPECT_EQ(linhaDaLista(1).value(3), QStringLiteral("-50"));
    EXPECT_EQ(lista()->rowCount(), 3);

    // Excluir removes the chosen row; the empty last row is never removed.
    lista()->setCurrentCell(2, 0);
    clica(f, QStringLiteral("cmdExcluirItem"));
    EXPECT_EQ(lista()->rowCount(), 3);
    lista()->setCurrentCell(0, 0);
    clica(f, QStringLiteral("cmdExcluirItem"));
    EXPECT_EQ(f->numerosListados(), QStringList{novo});
    // Removed, it can be listed again.
    prompts.limpa();
    relaciona(registrado, QStringLiteral("45R1"), QStringLiteral("4200"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->numerosListados(), (QStringList{novo, registrado}));

    // F4 in the number box brings the last number accepted at another screen, and checks it as the
    // focus moves on.
    QApplication::clipboard()->setText(registrado);
    tecla(f, QStringLiteral("txtCntr"), Qt::Key_F4);
    EXPECT_EQ(texto(f, QStringLiteral("txtCntr")), registrado);
    EXPECT_EQ(texto(f, QStringLiteral("txtTpCntr")), QStringLiteral("45R1"));
}

TEST_P(InstrucaoMultipla, TheSaveChecksTheHeaderAndAsksFirst)
{
    abre();
    clica(f, QStringLiteral("cmdGravar"));
    digita(f, QStringLiteral("txtCodArm"), QStringLiteral("old"));   // a registered line, even inactive
    clica(f, QStringLiteral("cmdGravar"));
    acha<QRadioButton>(f, QStringLiteral("optativNao"))->setChecked(true);
    clica(f, QStringLiteral("cmdGravar"));
    digita(f, QStringLiteral("txtTpInst"), QStringLiteral("ava"));
    clica(f, QStringLiteral("cmdGravar"));
    escreve(f, QStringLiteral("rtbTexto"), QStringLiteral("texto"));
    clica(f, QStringLiteral("cmdGravar"));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    relaciona(numeroCntr(QStringLiteral("ABCU"), 1), QStringLiteral("22G1"), QStringLiteral("0"));
    prompts.responde({false});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Por favor informar o Armador !"),
                                             QStringLiteral("Por favor informar se a Instrução está Ativa ou Não!"),
                                             QStringLiteral("Por favor informar o Tipo de Instrução !"),
                                             QStringLiteral("Por favor informar a Instrução !"),
                                             QStringLiteral("Por favor informar os Containers !"),
                                             kConfirma}));
    EXPECT_EQ(texto(f, QStringLiteral("txtTpInst")), QStringLiteral("AVA"));
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboArm"))->currentText(), QStringLiteral("OLD LINE"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
    // The line's list offers only the active lines.
    EXPECT_EQ(itens(f, QStringLiteral("cboArm")), QStringList{QStringLiteral("MEDITERRANEAN")});
}

// The whole list in one save: units registered or updated as the screen gives them, their open
// instruction written or added to, linked to the open visit, two log rows a unit.
TEST_P(InstrucaoMultipla, TheWholeListIsSavedInOneRun)
{
    const QString novo = numeroCntr(QStringLiteral("ABCU"), 1);
    const QString conhecido = numeroCntr(QStringLiteral("MSCU"), 2);
    const qint64 cConhecido = container(conhecido, seco);
    executa(QStringLiteral("UPDATE CONTAINER SET ARM_ID = ? WHERE CNTR_ID = ?"), {velho, cConhecido});
    const QString comInstrucao = numeroCntr(QStringLiteral("MSCU"), 3);
    const qint64 cComInstrucao = container(comInstrucao, seco, 2000);
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 30000 WHERE CNTR_ID = ?"), {cComInstrucao});
    const qint64 antiga = instrucao(cComInstrucao, avaria, QStringLiteral("TEXTO ANTIGO"));
    const QString semCompleted = numeroCntr(QStringLiteral("MSCU"), 4);
    const qint64 cSemCompleted = container(semCompleted, seco, 2000);
    const qint64 nula = instrucao(cSemCompleted, avaria, QString(), QStringLiteral("F"), QVariant(QMetaType::fromType<QString>()));
    const qint64 crun = visita(comInstrucao, cComInstrucao);

    abre();
    cabecalho(QStringLiteral("  Liberar só após d'vistoria "));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    relaciona(novo, QStringLiteral("22G1"), QStringLiteral("2250"));
    relaciona(conhecido, QStringLiteral("45R1"), QStringLiteral("3000"));
    relaciona(comInstrucao, QStringLiteral("22G1"), QStringLiteral("2100"));
    relaciona(semCompleted, QStringLiteral("22G1"), QStringLiteral("0"));
    ASSERT_EQ(prompts.textos(), QStringList());
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{kConfirma, kSucesso}));
    EXPECT_EQ(prompts.mensagens().last().icone, Icone::Aviso);

    const auto cntr = [&](const QString& numero) {
        auto q = db().exec(QStringLiteral("SELECT ARM_ID, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_TYPE FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero});
        EXPECT_TRUE(q.next());
        return QVariantList{q.value(0).isNull() ? QVariant() : QVariant(q.value(0).toLongLong()), q.value(1).toLongLong(),
                            q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toDouble()), q.value(3).isNull() ? QVariant() : QVariant(q.value(3).toDouble()),
                            q.value(4).isNull() ? QVariant() : q.value(4)};
    };
    // A new unit gets the line, the type, the tare and payload 0; nothing else of its register row.
    EXPECT_EQ(cntr(novo), (QVariantList{msc, seco, 2250.0, 0.0, QVariant()}));
    // A known unit takes the type but keeps its line; tare and payload are set only while empty.
    EXPECT_EQ(cntr(conhecido), (QVariantList{velho, reefer, 3000.0, 0.0, QVariant()}));
    EXPECT_EQ(cntr(comInstrucao), (QVariantList{QVariant(), seco, 2000.0, 30000.0, QVariant()}));

    const auto inst = [&](const QString& numero) {
        auto q = db().exec(QStringLiteral("SELECT I.INST_ID, I.INST_TEXTO, I.TYPE_INS_ID, I.INST_DATA, I.INST_ATIVO, I.INST_COMPLETED, I.CRUN_ID "
                                          "FROM INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID WHERE C.CNTR_NUMERO = ?"),
                           {numero});
        QList<QVariantList> r;
        while (q.next())
            r.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(), db::Connection::data(q.value(3)),
                      q.value(4).toString(), q.value(5).toString(), q.value(6).isNull() ? QVariant() : QVariant(q.value(6).toLongLong())});
        return r;
    };
    const QString semAcentos = QStringLiteral("LIBERAR SO APOS DVISTORIA");
    QList<QVariantList> i = inst(novo);
    ASSERT_EQ(i.size(), 1);
    EXPECT_EQ(i[0].mid(1), (QVariantList{semAcentos, avaria, QDate(2025, 6, 30), QStringLiteral("T"), QStringLiteral("F"), QVariant()}));
    // The open instruction gets the text added on a new line, and the visit.
    i = inst(comInstrucao);
    ASSERT_EQ(i.size(), 1);
    EXPECT_EQ(i[0], (QVariantList{antiga, QStringLiteral("TEXTO ANTIGO\r\nLIBERAR SÓ APÓS DVISTORIA"), avaria, QDate(2025, 6, 30),
                                  QStringLiteral("T"), QStringLiteral("F"), crun}));
    // An open instruction without a completion mark is the unit's open one too: no second instruction.
    i = inst(semCompleted);
    ASSERT_EQ(i.size(), 1);
    EXPECT_EQ(i[0].mid(0, 2), (QVariantList{nula, semAcentos}));

    const QList<QStringList> l = logs();
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.at(0), (QStringList{novo, QStringLiteral("Mult.Instrucao - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"),
                                    QStringLiteral("Container")}));
    EXPECT_EQ(l.at(1), (QStringList{novo, QStringLiteral("Mult.Instrucao - Talvik"), QStringLiteral("Inclusao"), QStringLiteral("TESTE"),
                                    QStringLiteral("Instrucao")}));
    EXPECT_EQ(l.at(4).value(2), QStringLiteral("Alteracao"));
    EXPECT_EQ(l.at(5).value(2), QStringLiteral("Alteracao"));

    // Ready for the next list: the line must be chosen again; the instruction type and date stay.
    EXPECT_EQ(lista()->rowCount(), 1);
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("rtbTexto"))->toPlainText(), QString());
    EXPECT_EQ(texto(f, QStringLiteral("txtCodArm")), QString());
    EXPECT_EQ(acha<QComboBox>(f, QStringLiteral("cboArm"))->currentIndex(), -1);
    EXPECT_FALSE(acha<QRadioButton>(f, QStringLiteral("optativSim"))->isChecked());
    EXPECT_EQ(texto(f, QStringLiteral("txtTpInst")), QStringLiteral("AVA"));
    EXPECT_EQ(acha<QDateEdit>(f, QStringLiteral("DTPEntrada"))->date(), QDate(2025, 6, 30));
    EXPECT_EQ(acha<QTabWidget>(f, QStringLiteral("SSTab1"))->currentIndex(), 0);
}

// While a save runs its progress shows on the screen's own bar, under the hourglass, with no window of
// its own; no window of the program takes input meanwhile (a press of Sair or Esc is dropped), and the
// run goes on to its end.
TEST_P(InstrucaoMultipla, TheSaveShowsItsProgressOnTheBarAndTakesNoInputWhileItRuns)
{
    abre();
    cabecalho();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    for (int i = 1; i <= 3; ++i)
        relaciona(numeroCntr(QStringLiteral("ABCU"), i), QStringLiteral("22G1"), QStringLiteral("0"));
    auto* barra = acha<QProgressBar>(f, QStringLiteral("ProgressBar1"));
    bool viu = false, semJanela = false, ampulheta = false, ficou = false;
    int maximo = 0;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (barra->maximum() <= 1 || prompts.textos().size() != 1)
            return;
        viu = true;
        maximo = barra->maximum();
        semJanela = !QApplication::activeModalWidget();
        ampulheta = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        QTest::mouseClick(acha<QPushButton>(f, QStringLiteral("cmdSair")), Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_Escape);
        ficou = f->isVisible();
        vigia.stop();
    });
    vigia.start();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_TRUE(viu);
    EXPECT_GT(maximo, 0);
    EXPECT_TRUE(semJanela);
    EXPECT_TRUE(ampulheta);
    EXPECT_TRUE(ficou);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(prompts.textos(), (QStringList{kConfirma, QStringLiteral("Processamento realizado com sucesso !")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), 3);
}

// A number listed twice is written once, and a run stopped part-way leaves nothing, so running it again
// adds the text once.
TEST_P(InstrucaoMultipla, RepeatedNumbersAndARunStoppedPartWayWriteTheTextOnce)
{
    const QString n1 = numeroCntr(QStringLiteral("MSCU"), 1);
    const qint64 c1 = container(n1, seco, 2000);
    instrucao(c1, avaria, QStringLiteral("X"));
    const QString n2 = numeroCntr(QStringLiteral("MSCU"), 2);
    const QList<dados::UnidadeDaLista> unidades{{n1, QStringLiteral("22G1"), 0.0}, {n2, QStringLiteral("22G1"), 0.0},
                                                {n1, QStringLiteral("22G1"), 0.0}};
    const dados::InstrucaoMultipla i{msc, avaria, QDate(2025, 1, 2), true, QStringLiteral("nova"), QStringLiteral("TESTE")};

    struct Parada {};
    EXPECT_THROW(db().transaction([&] {
        dados::gravaInstrucaoMultipla(db(), i, unidades, [](qint64 feitas, qint64) {
            if (feitas == 2)
                throw Parada{};
        });
    }),
                 Parada);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO WHERE CNTR_ID = ?"), {c1}).toString(), QStringLiteral("X"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 1);

    qint64 total = 0;
    const dados::ResumoMultipla r = db().transaction([&] {
        return dados::gravaInstrucaoMultipla(db(), i, unidades, [&](qint64, qint64 t) { total = t; });
    });
    EXPECT_EQ(total, 2);
    EXPECT_EQ(r.unidades, 2);
    EXPECT_EQ(r.containersIncluidos, 1);
    EXPECT_EQ(r.instrucoesIncluidas, 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_TEXTO FROM INSTRUCAO WHERE CNTR_ID = ?"), {c1}).toString(), QStringLiteral("X\r\nNOVA"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 4);
}

// The same workbook in each format: read from row 1 down to the first blank column-A cell, a number's
// only test its check digit, each refused row one divergence line, every other row listed as it comes
// (repeated numbers included), and the read ends with "Processo Finalizado !" without a question.
TEST_P(InstrucaoMultipla, AWorkbookIsReadDownToItsFirstBlankNumber)
{
    const QString v1 = numeroCntr(QStringLiteral("ABCU"), 1);
    const QString v2 = numeroCntr(QStringLiteral("ABCU"), 2);
    const QString v3 = numeroCntr(QStringLiteral("ABCU"), 3);
    const QString v4 = numeroCntr(QStringLiteral("ABCU"), 4);
    const QString v5 = numeroCntr(QStringLiteral("ABCU"), 5);
    const QString v6 = numeroCntr(QStringLiteral("ABCU"), 6);
    const QString errado = comDigitoErrado(numeroCntr(QStringLiteral("ABCU"), 7));
    // "abcu 000001-7": letters, a blank and a hyphen the list does not keep.
    const QString v1Escrito = v1.left(4).toLower() + QLatin1Char(' ') + v1.mid(4, 6) + QLatin1Char('-') + v1.right(1);
    const QList<Linha> linhas{
        {v1Escrito, QStringLiteral("22G1")},
        {v2, QStringLiteral("45R1")},
        {errado, QStringLiteral("22G1")},
        {QStringLiteral("---"), QStringLiteral("22G1")},   // nothing left once cleaned
        {v3, QString()},
        {v4, QStringLiteral("99X9")},
        {v1, QStringLiteral("22G1")},                      // repeated in the sheet
        {v5, QStringLiteral("22G1")},                      // already on the list
        {QStringLiteral("   "), QStringLiteral("22G1")},   // blank: the list ends here
        {v6, QStringLiteral("22G1")},
    };
    const QStringList divergencias{
        errado + QStringLiteral(" - Digito Invalido !"),
        QStringLiteral(" - Digito Invalido !"),
        v3 + QStringLiteral(" - Sem Tipo/ISO !"),
        v4 + QStringLiteral(" - 99X9 - Tipo Invalido !"),
    };
    // An empty row ends the list as well.
    const QList<Linha> comLinhaVazia{{v6, QStringLiteral("22G1")}, {QString(), QString()}, {v2, QStringLiteral("22G1")}};
    struct Formato {
        const char* nome;
        std::function<bool(const QString&, const QList<Linha>&)> grava;
    };
    const QList<Formato> formatos{{"xlsx", gravaXlsx}, {"ods", gravaOds}, {"xls", gravaXls}};
    for (const Formato& fmt : formatos) {
        SCOPED_TRACE(fmt.nome);
        const QString arquivo = caminho(QStringLiteral("lista.") + QLatin1String(fmt.nome));
        const QString outro = caminho(QStringLiteral("vazia.") + QLatin1String(fmt.nome));
        ASSERT_TRUE(fmt.grava(arquivo, linhas));
        ASSERT_TRUE(fmt.grava(outro, comLinhaVazia));
        prompts.limpa();
        abre();
        cabecalho();
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        relaciona(v5, QStringLiteral("22G1"), QStringLiteral("1000"));
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        digita(f, QStringLiteral("txtCaminho"), arquivo);
        clica(f, QStringLiteral("cmdProcessar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
        EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Informacao);
        // The rows after those already listed, tare "0".
        EXPECT_EQ(f->numerosListados(), (QStringList{v5, v1, v2, v1, v5}));
        EXPECT_EQ(linhaDaLista(2), (QStringList{v2, QStringLiteral("45R1"), QStringLiteral("reefer 40"), QStringLiteral("0")}));
        EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("RTBText"))->toPlainText(), divergencias.join(QLatin1Char('\n')));

        // A number the list holds twice is still listed after one of its rows is removed.
        prompts.limpa();
        mostra(f);   // active again once the read's progress window is gone
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        lista()->setCurrentCell(3, 0);
        clica(f, QStringLiteral("cmdExcluirItem"));
        relaciona(v1, QStringLiteral("22G1"), QStringLiteral("0"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já relacionado !")});

        prompts.limpa();
        acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        digita(f, QStringLiteral("txtCaminho"), outro);
        clica(f, QStringLiteral("cmdProcessar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
        EXPECT_EQ(f->numerosListados(), (QStringList{v5, v1, v2, v5, v6}));
        EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("RTBText"))->toPlainText(), divergencias.join(QLatin1Char('\n')));
        delete f;
        processa();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), 0);
}

TEST_P(InstrucaoMultipla, AWorkbookThatIsNotAListIsToldClearly)
{
    const QString vazia = caminho(QStringLiteral("vazia.ods"));
    ASSERT_TRUE(mp::gravaOds(vazia, QString()));   // the list on the second sheet: the first is empty
    const QString texto = caminho(QStringLiteral("notas.xlsx"));
    ASSERT_TRUE(mp::gravaArquivo(texto, "Container;Tipo\n"));
    abre();
    cabecalho();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdProcessar"));
    digita(f, QStringLiteral("txtCaminho"), QStringLiteral("relativo/lista.xlsx"));
    clica(f, QStringLiteral("cmdProcessar"));
    digita(f, QStringLiteral("txtCaminho"), vazia);
    clica(f, QStringLiteral("cmdProcessar"));
    digita(f, QStringLiteral("txtCaminho"), texto);
    clica(f, QStringLiteral("cmdProcessar"));
    digita(f, QStringLiteral("txtCaminho"), caminho(QStringLiteral("falta.xls")));
    clica(f, QStringLiteral("cmdProcessar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Você precisa digitar o caminho !"),
                                             QStringLiteral("Você precisa digitar o caminho certo !"),
                                             QStringLiteral("Processo Finalizado !"),   // an empty first sheet lists nothing
                                             QStringLiteral("O arquivo notas.xlsx não é uma planilha que o sistema leia (.xlsx, .ods ou .xls)."),
                                             QStringLiteral("Não foi possível abrir o arquivo falta.xls.")}));
    EXPECT_EQ(prompts.mensagens().value(3).icone, Icone::Erro);
    EXPECT_EQ(f->numerosListados(), QStringList());
}

// The header's boxes are tested as typed: a text of blanks or line breaks is a text and is saved, a
// path of blanks is a path of the wrong form. A unit added leaves the focus where it was; the read's
// bar runs against the rows counted first.
TEST_P(InstrucaoMultipla, BlanksAreTextsAndTheReadCountsItsRowsFirst)
{
    const QString v1 = numeroCntr(QStringLiteral("ABCU"), 1);
    const QString v2 = numeroCntr(QStringLiteral("ABCU"), 2);
    const QString arquivo = caminho(QStringLiteral("lista.xlsx"));
    ASSERT_TRUE(gravaXlsx(arquivo, {{v2, QStringLiteral("22G1")}}));
    abre();
    cabecalho(QStringLiteral("  \n  "));
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    digita(f, QStringLiteral("txtCaminho"), QStringLiteral("   "));
    clica(f, QStringLiteral("cmdProcessar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Você precisa digitar o caminho certo !")});

    auto* barra = acha<QProgressBar>(f, QStringLiteral("ProgressBar1"));
    int maximoNaLeitura = -1;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QGuiApplication::overrideCursor())
            maximoNaLeitura = std::max(maximoNaLeitura, barra->maximum());
    });
    vigia.start();
    prompts.limpa();
    digita(f, QStringLiteral("txtCaminho"), arquivo);
    clica(f, QStringLiteral("cmdProcessar"));
    vigia.stop();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Processo Finalizado !")});
    EXPECT_GT(maximoNaLeitura, 0);   // a measured run, not a busy indicator

    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    digita(f, QStringLiteral("txtCntr"), v1);
    digita(f, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    digita(f, QStringLiteral("txtTara"), QStringLiteral("0"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdRelacionar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->numerosListados(), (QStringList{v2, v1}));
    EXPECT_EQ(texto(f, QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(texto(f, QStringLiteral("txtTara")), QString());
    EXPECT_EQ(focado(), QStringLiteral("cmdRelacionar"));

    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{kConfirma, QStringLiteral("Processamento realizado com sucesso !")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO")), 2);
}

// A long cell gives its whole divergence line, a number longer than the register holds is refused even
// with its check digit right, and a sheet with more units than the list takes stops the reading.
TEST_P(InstrucaoMultipla, ALongCellKeepsItsWholeLineAndAnOversizedSheetStopsTheReading)
{
    const QString arquivo = caminho(QStringLiteral("grande.xlsx"));
    const QString longo = QStringLiteral("ABCU1234567890123");
    const QString longoComDigito = longo + QString::number(DigitoCntr(longo));
    QList<Linha> linhas{{QString(5000, QLatin1Char('A')), QStringLiteral("22G1")}, {longoComDigito, QStringLiteral("22G1")}};
    for (int i = 1; i <= 5; ++i)
        linhas.append({numeroCntr(QStringLiteral("ABCU"), i), QStringLiteral("22G1")});
    ASSERT_TRUE(gravaXlsx(arquivo, linhas));

    LeituraDaPlanilha l = leListaDeContainers(db(), arquivo, 10);
    EXPECT_FALSE(l.excedeu);
    EXPECT_EQ(l.aceitos.size(), 5);
    ASSERT_EQ(l.recusadas.size(), 2);
    EXPECT_EQ(l.recusadas.at(0).texto(), QString(5000, QLatin1Char('A')) + QStringLiteral(" - Digito Invalido !"));
    EXPECT_EQ(l.recusadas.at(1).texto(), longoComDigito + QStringLiteral(" - Numero Invalido !"));

    l = leListaDeContainers(db(), arquivo, 3);
    EXPECT_TRUE(l.excedeu);
    EXPECT_EQ(l.aceitos.size(), 3);
}

// A sheet damaged further down: the rows and divergence lines read before the damage stay on the
// screen, and then the failure is told (no "Processo Finalizado !").
TEST_P(InstrucaoMultipla, AReadThatFailsPartWayKeepsWhatItRead)
{
    const QString v1 = numeroCntr(QStringLiteral("ABCU"), 1);
    const QString errado = comDigitoErrado(numeroCntr(QStringLiteral("ABCU"), 2));
    const QString arquivo = caminho(QStringLiteral("danificada.ods"));
    QString corpo;
    for (const auto& [n, t] : {std::pair{v1, QStringLiteral("22G1")}, std::pair{errado, QStringLiteral("22G1")}})
        corpo += QStringLiteral("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>"
                                "<table:table-cell office:value-type=\"string\"><text:p>%2</text:p></table:table-cell></table:table-row>")
                     .arg(n, t);
    corpo += QStringLiteral("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>X</text:q></table:table-row>");
    ASSERT_TRUE(mp::gravaOds(arquivo, corpo));
    abre();
    cabecalho();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    digita(f, QStringLiteral("txtCaminho"), arquivo);
    clica(f, QStringLiteral("cmdProcessar"));
    ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_EQ(f->numerosListados(), QStringList{v1});
    EXPECT_EQ(acha<QPlainTextEdit>(f, QStringLiteral("RTBText"))->toPlainText(), errado + QStringLiteral(" - Digito Invalido !"));
}

// "Localizar Arquivo" offers the workbooks under their two names and every file.
TEST_P(InstrucaoMultipla, TheFileDialogOffersItsThreeFilters)
{
    abre();
    QStringList filtros;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        filtros = dialogo->nameFilters();
        dialogo->reject();
        vigia.stop();
    });
    vigia.start();
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    clica(f, QStringLiteral("cmdCaminho"));
    EXPECT_EQ(filtros, (QStringList{QStringLiteral("Arquivos Excel (*.XLS)"), QStringLiteral("Arquivos Texto (*.xls)"),
                                    QStringLiteral("Todos os Arquivos (*.*)")}));
}

QV_NOS_DOIS_BANCOS(InstrucaoMultipla);

}  // namespace
