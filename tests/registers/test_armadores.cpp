// The shipping-line register: the browse form, the edit form's load and save with its checks, and
// the line's web-service secrets, on the real forms and both engines.
#include "TelaArmador.h"

#include "registers/dados/Armadores.h"
#include "registers/FrmPorto.h"
#include "registers/frmArmador.h"
#include "platform/seguranca/Credenciais.h"

#include <QHeaderView>
#include <functional>
#include <QLabel>
#include <QTableView>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

const QString kCnpj = QStringLiteral("11222333000181");

class Armadores : public TesteArmador {};

TEST_P(Armadores, TheBrowseListsLinesInUseSearchesAndRemovesByMarking)
{
    const qint64 a = armador(QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN"));
    const qint64 b = armador(QStringLiteral("CMA"), QStringLiteral("CMA CGM"), QStringLiteral("L"));
    armador(QStringLiteral("OLD"), QStringLiteral("REMOVIDO"), QStringLiteral("A"), QStringLiteral("T"));
    armador(QStringLiteral("ODD"), QStringLiteral("MARCA F"), QStringLiteral("A"), QStringLiteral("F"));
    abre<frmArmador>();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Armador - Cadastro"));
    EXPECT_EQ(nav->modelo()->rowCount(), 2);

    // By the beginning of the code or the name; an apostrophe is dropped from the search.
    digita(nav, QStringLiteral("txtArmador"), QStringLiteral("cma'"));
    foca(nav, QStringLiteral("grdArmador"));
    EXPECT_EQ(nav->celula(0).toLongLong(), b);
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("SC"));
    foca(nav, QStringLiteral("grdArmador"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Armador não encontrado !")});
    EXPECT_EQ(nav->linhaAtual(), 0);
    prompts.limpa();

    // Removal: asked with the code, the row marked, the log row carrying the id.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("MSC"));
    foca(nav, QStringLiteral("grdArmador"));
    prompts.responde({false});
    clica(nav, QStringLiteral("cmdExc"));
    EXPECT_TRUE(coluna(a, QStringLiteral("ARM_COMPLETED")).isNull());
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Confirma exclusão do Armador ( MSC ) ? "),
                                             QStringLiteral("Confirma exclusão do Armador ( MSC ) ? ")}));
    EXPECT_EQ(coluna(a, QStringLiteral("ARM_COMPLETED")).toString(), QStringLiteral("T"));
    EXPECT_EQ(ultimoLog(), (QStringList{QString::number(a), QStringLiteral("Armador - Talvik"), QStringLiteral("Exclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Armador")}));
    EXPECT_EQ(nav->modelo()->rowCount(), 1);
}

// The list is what it read at load: a search and a header click neither find a row added elsewhere
// since nor lose one removed elsewhere; a removal here reads the list again.
TEST_P(Armadores, TheBrowseSearchesAndSortsTheRowsItReadAtLoad)
{
    armador(QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN"));
    armador(QStringLiteral("CMA"), QStringLiteral("CMA CGM"));
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS'), ('BRRIO', 'RIO')"));
    const struct {
        const char* nome;
        std::function<void()> abreLista;
        std::function<void()> incluiOutraEstacao;
        const char* removeOutraEstacao;
        const char* codigo;
        const char* naoEncontrado;
    } casos[] = {
        {"armadores", [this] { abre<frmArmador>(); }, [this] { armador(QStringLiteral("ZZZ"), QStringLiteral("NOVA")); },
         "DELETE FROM ARMADOR WHERE ARM_CODE = 'MSC'", "ZZZ", "Armador não encontrado !"},
        {"portos", [this] { abre<FrmPorto>(); },
         [this] { executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRZZZ', 'NOVO')")); },
         "DELETE FROM PORTOS WHERE PORT_CODE = 'BRSSZ'", "BRZZZ", "Porto não encontrado !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.abreLista();
        const int linhas = nav->modelo()->rowCount();
        ASSERT_GE(linhas, 2);
        c.incluiOutraEstacao();
        executa(QString::fromLatin1(c.removeOutraEstacao));
        prompts.limpa();
        digita(nav, QStringLiteral("txtCodigo"), QString::fromLatin1(c.codigo));
        foca(nav, nav->definicao().grade);
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(c.naoEncontrado)});
        emit nav->grade()->horizontalHeader()->sectionClicked(2);
        EXPECT_EQ(nav->modelo()->rowCount(), linhas);
        prompts.limpa();
        prompts.responde({true});
        clica(nav, nav->definicao().botaoExcluir);
        EXPECT_EQ(nav->modelo()->rowCount(), linhas - 1);   // read again: the new row in, two gone
        delete nav;
        nav = nullptr;
    }
}

TEST_P(Armadores, TheSaveChecksItsFieldsInOrderAndStoresOneFormOfEachValue)
{
    armador(QStringLiteral("HLC"), QStringLiteral("HAPAG"), QStringLiteral("A"), QStringLiteral("T"));
    abre<frmArmador>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro de Armador"));
    EXPECT_EQ(acha<QTabWidget>(e, QStringLiteral("SSTab1"))->count(), 9);
    EXPECT_FALSE(acha<QWidget>(e, QStringLiteral("fraRepair"))->isEnabled());
    // Only the repair frames wait for the stored line; the TP line pair stays enabled. The day and TP
    // franchise boxes are centred.
    EXPECT_TRUE(acha<QWidget>(e, QStringLiteral("txtCodArm"))->isEnabled());
    EXPECT_TRUE(acha<QWidget>(e, QStringLiteral("cboArm"))->isEnabled());
    for (const char* caixa : {"txtNDiasOnHire", "txtNDiasOffHire", "txtFqDry", "txtFqRef"})
        EXPECT_TRUE(acha<QLineEdit>(e, QString::fromLatin1(caixa))->alignment() & Qt::AlignHCenter) << caixa;

    // Leaving the code box of a new line that repeats a stored code (a removed line's too) warns each
    // time, towards Sair too, and brings the focus back; the save still takes it.
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("hlc"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo ja Cadastrado !")});
    EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos().size(), 2);
    foca(e, QStringLiteral("cmdSair"));
    EXPECT_EQ(prompts.textos().size(), 3);
    EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));
    prompts.limpa();

    struct Passo {
        std::function<void()> faz;
        QStringList mensagens;
    } passos[] = {
        {[&] { digita(e, QStringLiteral("txtCodigo"), QString()); }, {QStringLiteral("Codigo do Armador !")}},
        // Tested as typed: a code of blanks passes.
        {[&] { digita(e, QStringLiteral("txtCodigo"), QStringLiteral("   ")); }, {QStringLiteral("Por favor selecionar o Tipo do Cliente !")}},
        {[&] { digita(e, QStringLiteral("txtCodigo"), QStringLiteral("nov")); }, {QStringLiteral("Por favor selecionar o Tipo do Cliente !")}},
        {[&] { escolhe(e, QStringLiteral("cboTipo"), QStringLiteral("LEASING")); }, {QStringLiteral("Por favor informe a unidade de medida !")}},
        {[&] { escolhe(e, QStringLiteral("cboUndMedida"), QStringLiteral("MT")); }, {QStringLiteral("Por favor informe o tamanho do Lacre !")}},
        // The box's own test on leaving it, then the save's.
        {[&] {
             digita(e, QStringLiteral("txtTamLacre"), QStringLiteral("8"));
             digita(e, QStringLiteral("rozCNPJ"), QStringLiteral("11.222.333/0001-82"));
         },
         {QStringLiteral("CNPJ Errado !"), QStringLiteral("CNPJ Errado !")}},
        // Typed with its punctuation, a valid CNPJ passes the box's test but not the save's, which
        // takes it as typed; its 14 digits pass both.
        {[&] { digita(e, QStringLiteral("rozCNPJ"), QStringLiteral("11.222.333/0001-81")); }, {QStringLiteral("CNPJ Errado !")}},
        {[&] { digita(e, QStringLiteral("rozCNPJ"), kCnpj); }, {QStringLiteral("Por favor informe o Base Curr !")}},
        {[&] {
             escolhe(e, QStringLiteral("cboMoeda"), QStringLiteral("BRL"));
             digita(e, QStringLiteral("txtHH"), QStringLiteral("12x"));
         },
         {QStringLiteral("Por favor informe um número válido em HH Dry !")}},
        // A sign makes a number box unreadable: no negative amount is stored.
        {[&] { digita(e, QStringLiteral("txtHH"), QStringLiteral("-12,5")); }, {QStringLiteral("Por favor informe um número válido em HH Dry !")}},
        {[&] {
             digita(e, QStringLiteral("txtHH"), QStringLiteral("12,5"));
             digita(e, QStringLiteral("txtNDiasOnHire"), QStringLiteral("2,5"));
         },
         {QStringLiteral("Por favor informe um número válido em Nº dia Reserva On-Hire (Dias) !")}},
    };
    int n = 0;
    for (Passo& p : passos) {
        SCOPED_TRACE(n++);
        prompts.limpa();
        p.faz();
        grava(e);
        EXPECT_EQ(prompts.textos(), p.mensagens);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR WHERE ARM_COMPLETED IS NULL")), 0);
        if (n == 8)
            EXPECT_EQ(acha<QTabWidget>(e, QStringLiteral("SSTab1"))->currentIndex(), 3);
    }
    EXPECT_EQ(acha<QTabWidget>(e, QStringLiteral("SSTab1"))->currentIndex(), 0);
    EXPECT_EQ(focado(), QStringLiteral("txtNDiasOnHire"));
    prompts.limpa();

    digita(e, QStringLiteral("txtNDiasOnHire"), QStringLiteral("3"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" hapag lloyd "));
    digita(e, QStringLiteral("txtEstimate"), QStringLiteral("hl"));
    digita(e, QStringLiteral("txtVlPti"), QStringLiteral("1.234,56"));
    digita(e, QStringLiteral("txtVlShortPti"), QStringLiteral("12.5"));
    digita(e, QStringLiteral("rozCNPJMtz"), QStringLiteral("11.222.333/0001-81"));
    // A new line's TP pair finds nothing: no code is looked up and its list stays empty.
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("hlc"));
    foca(e, QStringLiteral("txtNome"));
    acha<QComboBox>(e, QStringLiteral("cboArm"))->showPopup();
    processa();
    acha<QComboBox>(e, QStringLiteral("cboArm"))->hidePopup();
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboArm"))->count(), 0);
    EXPECT_EQ(prompts.textos(), QStringList());
    // A secret of blanks is no secret: null.
    acha<QLineEdit>(e, QStringLiteral("txtSenhaAPI"))->setText(QStringLiteral("   "));
    // The repeated code, put in without leaving its box: the save takes it.
    acha<QLineEdit>(e, QStringLiteral("txtCodigo"))->setText(QStringLiteral("hlc"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_UND, ARM_LACRE_QTD, ARM_CNPJ, ARM_CNPJ_MATRIZ, "
                                      "ARM_MOEDA_ARM, ARM_HH, ARM_PTI, ARM_PTI_SHORT, ARM_ONHIRE_DIAS, ARM_OFFHIRE_DIAS, ARM_COD_IAS, "
                                      "ARM_COMPLETED, ARM_FQ_TP_DRY, ARM_PER_HH, ARM_FRANQUIA, ARM_ID_TP, ARM_TP, ARM_HH_TP, ARM_PERCEN_TP, "
                                      "ARM_UPG_ITEM, ARM_CON_CARGA, ARM_COB_ARM, ARM_DEPOTCODE, ARM_DT_ATUA_TABELA, ARM_TP_HR_PRE "
                                      "FROM ARMADOR WHERE ARM_COMPLETED IS NULL"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    // The name in capitals as typed, not trimmed.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("HLC"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral(" HAPAG LLOYD "));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("L"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("MT"));
    EXPECT_EQ(q.value(5).toInt(), 8);
    EXPECT_EQ(q.value(6).toString(), kCnpj);
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("11.222.333/0001-81"));  // never tested: stored as typed, trimmed
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("BRL"));
    EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 12.5);
    EXPECT_EQ(q.value(12).toInt(), 3);
    EXPECT_EQ(q.value(13).toInt(), 0);
    EXPECT_EQ(q.value(14).toString(), QStringLiteral("HL"));  // an empty IAS code takes the estimate code
    EXPECT_TRUE(q.value(15).isNull());
    EXPECT_TRUE(q.value(16).isNull());   // empty TP franchise: null
    EXPECT_TRUE(q.value(17).isNull());
    EXPECT_DOUBLE_EQ(q.value(18).toDouble(), 0.0);  // empty amount: 0
    EXPECT_TRUE(q.value(19).isNull());   // a new line has no TP line
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_SENHA_API")).isNull());
    EXPECT_TRUE(q.value(20).isNull());
    EXPECT_TRUE(q.value(21).isNull());
    EXPECT_TRUE(q.value(22).isNull());
    EXPECT_EQ(q.value(23).toString(), QStringLiteral("N"));
    EXPECT_EQ(q.value(24).toString(), QStringLiteral("N"));
    EXPECT_TRUE(q.value(25).isNull());
    EXPECT_TRUE(q.value(26).isNull());
    EXPECT_TRUE(q.value(27).isNull());
    EXPECT_TRUE(q.value(28).isNull());
    // The log names the code as the box holds it.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("hlc"), QStringLiteral("Armador - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Armador")}));
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR WHERE ARM_CODE = 'HLC'")), 2);
}

TEST_P(Armadores, FieldChecksRunAlsoWhenTheFocusGoesToSair)
{
    abre<frmArmador>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    struct Caso {
        QString caixa, texto, mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral("rozCNPJ"), QStringLiteral("11.111.111/1111-11"), QStringLiteral("CNPJ Errado !")},
        {QStringLiteral("rozDtAtuaTabela"), QStringLiteral("32132024"), QStringLiteral("Data Invalida !")},
        {QStringLiteral("rozDTFat"), QStringLiteral("32132024"), QStringLiteral("Data Invalida !")},
        {QStringLiteral("rozHora"), QStringLiteral("1"), QStringLiteral("Hora invalida !")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa.toStdString());
        foca(e, c.caixa);
        digita(e, c.caixa, c.texto);
        prompts.limpa();
        foca(e, QStringLiteral("cmdSair"));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        acha<QLineEdit>(e, c.caixa)->clear();
        if (c.caixa == QStringLiteral("rozDtAtuaTabela"))
            digita(e, c.caixa, QStringLiteral("15032024"));
    }
}

TEST_P(Armadores, AStoredLineLoadsAsItsRecordSaysAndKeepsWhatBlankBoxesLeave)
{
    const qint64 tp = armador(QStringLiteral("TPL"), QStringLiteral("LINHA TP"));
    const qint64 id = insere(
        QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_UND, ARM_MOEDA_ARM, ARM_LACRE_QTD, ARM_UPG_ITEM, "
                       "ARM_COB_ARM, ARM_CON_CARGA, ARM_TP, ARM_ID_TP, ARM_DEPOTCODE, ARM_DT_ATUALREP, ARM_PTI, ARM_HH, "
                       "ARM_VLR_ARM_20, ARM_LUMPSUM_LIMITE, ARM_TP_HR_PRE, ARM_DT_ATUA_TABELA) "
                       "VALUES ('ZIM', 'ZIM LINE', 'A', 'CM', 'EUR', NULL, NULL, NULL, NULL, NULL, ?, 'DPT', '2024-02-29', NULL, "
                       "1234.5, NULL, 7, '08:30', '2024-01-31') RETURNING ARM_ID"),
        {tp});
    abre<frmArmador>();
    frmZIRArmador* e = alteraArmador(QStringLiteral("ZIM"));
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblArm_ID"))->text(), QString::number(id));
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkArmUpg"))->isChecked());
    EXPECT_EQ(texto(e, QStringLiteral("txtTamLacre")), QStringLiteral("20"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboCobArm"))->currentText(), QStringLiteral("Mesmo Dia"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboContCarga"))->currentText(), QStringLiteral("NÃO"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboMoeda"))->currentText(), QStringLiteral("EUR"));
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtNDiasOnHire"))->isEnabled());
    EXPECT_EQ(texto(e, QStringLiteral("txtNDiasOnHire")), QString());
    // Only the load sets the reservation days: choosing another type leaves the boxes as they are.
    escolhe(e, QStringLiteral("cboTipo"), QStringLiteral("LEASING"));
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtNDiasOnHire"))->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(e, QStringLiteral("txtNDiasOffHire"))->isEnabled());
    escolhe(e, QStringLiteral("cboTipo"), QStringLiteral("ARMADOR"));
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkRepTp"))->isChecked());
    EXPECT_EQ(texto(e, QStringLiteral("txtVlrPercTp")), QStringLiteral("0"));
    EXPECT_EQ(texto(e, QStringLiteral("txtVlrHHImp")), QStringLiteral("0,00"));
    EXPECT_EQ(texto(e, QStringLiteral("txtVlPti")), QStringLiteral("0,00"));
    EXPECT_EQ(texto(e, QStringLiteral("txtHH")), QStringLiteral("1.234,50"));
    EXPECT_EQ(texto(e, QStringLiteral("txtVlrLumpSum")), QStringLiteral("7,00"));
    EXPECT_EQ(texto(e, QStringLiteral("txtVlrLumpSum20")), QString());
    EXPECT_EQ(texto(e, QStringLiteral("txtCodArm")), QStringLiteral("TPL"));
    EXPECT_EQ(acha<QComboBox>(e, QStringLiteral("cboArm"))->currentText(), QStringLiteral("LINHA TP"));
    EXPECT_EQ(textoMascarado(acha<QLineEdit>(e, QStringLiteral("rozHora"))), QStringLiteral("08:30"));
    EXPECT_EQ(textoMascarado(acha<QLineEdit>(e, QStringLiteral("rozDtAtuaTabela"))), QStringLiteral("31/01/2024"));
    EXPECT_EQ(textoMascarado(acha<QLineEdit>(e, QStringLiteral("rozDTAtual"))), QStringLiteral("29/02/2024"));
    EXPECT_EQ(prompts.textos(), QStringList());

    // The TP line pick-list leaves the line itself out.
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("ZIM"));
    foca(e, QStringLiteral("txtFqDry"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    prompts.limpa();
    digita(e, QStringLiteral("txtCodArm"), QStringLiteral("TPL"));
    foca(e, QStringLiteral("txtFqDry"));

    // Blank codes and update dates keep what is stored; the TP process stores its values only while
    // ticked; a part-typed hour is refused.
    digita(e, QStringLiteral("txtDepotCode"), QString());
    acha<QLineEdit>(e, QStringLiteral("rozDTAtual"))->clear();
    acha<QCheckBox>(e, QStringLiteral("chkRepTp"))->setChecked(true);
    digita(e, QStringLiteral("txtVlrPercTp"), QStringLiteral("7,5"));
    digita(e, QStringLiteral("txtVlrHHImp"), QStringLiteral("30"));
    digita(e, QStringLiteral("rozHora"), QStringLiteral("1"));
    prompts.limpa();
    grava(e);
    // Told on leaving the box, and again by the save.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Hora invalida !"), QStringLiteral("Hora invalida !")}));
    prompts.limpa();
    digita(e, QStringLiteral("rozHora"), QStringLiteral("0915"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_DEPOTCODE")).toString(), QStringLiteral("DPT"));
    EXPECT_EQ(db::Connection::data(coluna(id, QStringLiteral("ARM_DT_ATUALREP"))), QDate(2024, 2, 29));
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_UPG_ITEM")).toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_TP")).toString(), QStringLiteral("T"));
    EXPECT_DOUBLE_EQ(coluna(id, QStringLiteral("ARM_PERCEN_TP")).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(coluna(id, QStringLiteral("ARM_HH_TP")).toDouble(), 30.0);
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_ID_TP")).toLongLong(), tp);
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_TP_HR_PRE")).toString(), QStringLiteral("09:15"));
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // Unticked, the TP process keeps none of its values.
    e = alteraArmador(QStringLiteral("ZIM"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtVlrPercTp")), QStringLiteral("7,5"));
    acha<QCheckBox>(e, QStringLiteral("chkRepTp"))->setChecked(false);
    // An IAS box of blanks is not empty: it stores an empty text, not the estimate code.
    digita(e, QStringLiteral("txtEstimate"), QStringLiteral("EST"));
    digita(e, QStringLiteral("txtCodIAS"), QStringLiteral("   "));
    grava(e);
    EXPECT_FALSE(coluna(id, QStringLiteral("ARM_COD_IAS")).isNull());
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_COD_IAS")).toString(), QString());
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_TP")).isNull());
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_PERCEN_TP")).isNull());
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_HH_TP")).isNull());
}

// A box's length holds for typing only: a stored text wider than the box (a seal mask longer than the
// design's five characters or than the seal size, a CNPJ of its column's width) comes back whole from
// an untouched save; a seal size typed later limits what is typed into the mask, cutting nothing.
TEST_P(Armadores, AStoredTextWiderThanItsBoxIsSavedBackWholeAndTheSealSizeLimitsOnlyTyping)
{
    const QString cnpj = QStringLiteral("11.222.333/0001-81 MATRIZ SP");   // 28 characters in a box of 20
    struct Caso {
        const char* nome;
        int tamanho;          // ARM_LACRE_QTD
        QString mascara;      // ARM_LACRE_MASC
    } casos[] = {
        {"a mask as long as its seal, wider than the design's box", 8, QStringLiteral("AAA99999")},
        {"a mask longer than its seal", 3, QStringLiteral("9999999")},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString codigo = QStringLiteral("LC%1").arg(++n);
        const qint64 id = insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_UND, ARM_MOEDA_ARM, ARM_LACRE_QTD, "
                                                "ARM_LACRE_MASC, ARM_CNPJ_MATRIZ) VALUES (?, 'LINHA', 'A', 'CM', 'USD', ?, ?, ?) RETURNING ARM_ID"),
                                 {codigo, c.tamanho, c.mascara, cnpj});
        frmZIRArmador* e = alteraArmador(codigo);
        ASSERT_TRUE(e);
        EXPECT_EQ(texto(e, QStringLiteral("txtMascLacre")), c.mascara);
        prompts.limpa();
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(coluna(id, QStringLiteral("ARM_LACRE_MASC")).toString(), c.mascara);
        EXPECT_EQ(coluna(id, QStringLiteral("ARM_CNPJ_MATRIZ")).toString(), cnpj);
    }

    // The seal size left: the mask shown stays as it is, and typing stops at the new size.
    frmZIRArmador* e = alteraArmador(QStringLiteral("LC1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtTamLacre"), QStringLiteral("4"));
    foca(e, QStringLiteral("txtMascLacre"));
    EXPECT_EQ(texto(e, QStringLiteral("txtMascLacre")), QStringLiteral("AAA99999"));
    digita(e, QStringLiteral("txtMascLacre"), QStringLiteral("bbbbbb"));
    EXPECT_EQ(texto(e, QStringLiteral("txtMascLacre")), QStringLiteral("BBBB"));
    digita(e, QStringLiteral("txtTamLacre"), QStringLiteral("6"));
    foca(e, QStringLiteral("txtMascLacre"));
    digita(e, QStringLiteral("txtMascLacre"), QStringLiteral("cccccccc"));
    EXPECT_EQ(texto(e, QStringLiteral("txtMascLacre")), QStringLiteral("CCCCCC"));
}

TEST_P(Armadores, ALineDeletedAfterTheListWasReadOpensWithTheListsCodeAndNameAndIsAddedAgain)
{
    const qint64 id = armador(QStringLiteral("ZIM"), QStringLiteral("ZIM LINE"));
    abre<frmArmador>();
    executa(QStringLiteral("DELETE FROM ARMADOR WHERE ARM_ID = ?"), {id});
    auto* e = qobject_cast<frmZIRArmador*>(altera(QStringLiteral("txtCodigo"), QStringLiteral("ZIM")));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCodigo")), QStringLiteral("ZIM"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("ZIM LINE"));
    escolhe(e, QStringLiteral("cboTipo"), QStringLiteral("ARMADOR"));
    escolhe(e, QStringLiteral("cboUndMedida"), QStringLiteral("CM"));
    escolhe(e, QStringLiteral("cboMoeda"), QStringLiteral("USD"));
    digita(e, QStringLiteral("txtTamLacre"), QStringLiteral("10"));
    prompts.limpa();
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR WHERE ARM_CODE = 'ZIM' AND ARM_NOME = 'ZIM LINE' AND ARM_ID <> ?"), {id}), 1);
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
}

TEST_P(Armadores, WebServiceSecretsAreStoredEncryptedNeverShownAndKeptByAnEmptyBox)
{
    const qint64 id = armador(QStringLiteral("ONE"), QStringLiteral("OCEAN NETWORK"));
    const QString senha = QStringLiteral("s3nh'A Forte");
    const QString token = QStringLiteral("eyJhbGciOi.Jx-yz");
    abre<frmArmador>();
    frmZIRArmador* e = alteraArmador(QStringLiteral("ONE"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtSenhaEIR"), senha);
    digita(e, QStringLiteral("txtTokenEIR"), token);
    digita(e, QStringLiteral("txtSenhaAPI"), senha);
    digita(e, QStringLiteral("txtUsuarioEIR"), QStringLiteral("usuario"));
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtSenhaEIR"))->echoMode(), QLineEdit::Password);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());

    // Read straight from the database: no secret in the clear anywhere in the row or the log.
    auto linha = db().le(QStringLiteral("SELECT * FROM ARMADOR WHERE ARM_ID = ?"), {id});
    ASSERT_TRUE(linha.proxima());
    const QVariantMap tudo = linha.linha();
    for (auto it = tudo.cbegin(); it != tudo.cend(); ++it) {
        const QString v = it.value().toString();
        EXPECT_FALSE(v.contains(QStringLiteral("s3nh"), Qt::CaseInsensitive)) << it.key().toStdString();
        EXPECT_FALSE(v.contains(QStringLiteral("eyJhbG"), Qt::CaseInsensitive)) << it.key().toStdString();
    }
    for (const char* col : {"ARM_SENHA_API", "ARM_SENHA_API_EIR", "ARM_TOKEN_API_EIR"})
        EXPECT_TRUE(seguranca::cifrada(tudo.value(QString::fromLatin1(col)).toString())) << col;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC LIKE '%s3nh%' OR LOGS_DOC LIKE '%eyJ%'")), 0);

    // The program opens them with the installation's key, exactly as typed; another key cannot.
    auto cred = dados::credenciaisApiEIR(db(), id, chave_);
    ASSERT_TRUE(cred);
    EXPECT_EQ(cred->senha, senha);
    EXPECT_EQ(cred->token, token);
    EXPECT_EQ(cred->usuario, QStringLiteral("USUARIO"));
    EXPECT_FALSE(cred->ilegivel);
    EXPECT_EQ(dados::credenciaisApi(db(), id, chave_)->senha, senha);
    auto outra = dados::credenciaisApiEIR(db(), id, *seguranca::chaveDoTexto(seguranca::novaChave()));
    EXPECT_TRUE(outra->ilegivel);
    EXPECT_EQ(outra->senha, QString());

    // Opened again: each box shows a marker behind the mask, never the secret; the marker left as it
    // is keeps it, a typed secret replaces it, an emptied box clears it.
    const QString guardadaApi = tudo.value(QStringLiteral("ARM_SENHA_API")).toString();
    e = alteraArmador(QStringLiteral("ONE"));
    ASSERT_TRUE(e);
    for (const char* caixa : {"txtSenhaEIR", "txtTokenEIR", "txtSenhaAPI"}) {
        EXPECT_FALSE(texto(e, QString::fromLatin1(caixa)).isEmpty()) << caixa;
        EXPECT_NE(texto(e, QString::fromLatin1(caixa)), senha) << caixa;
        EXPECT_NE(texto(e, QString::fromLatin1(caixa)), token) << caixa;
    }
    digita(e, QStringLiteral("txtSenhaEIR"), QStringLiteral("nova"));
    grava(e);
    EXPECT_EQ(coluna(id, QStringLiteral("ARM_SENHA_API")).toString(), guardadaApi);
    cred = dados::credenciaisApiEIR(db(), id, chave_);
    EXPECT_EQ(cred->senha, QStringLiteral("nova"));
    EXPECT_EQ(cred->token, token);

    // A key typed after the marker starts a new secret; a key deleting part of it empties the box.
    e = alteraArmador(QStringLiteral("ONE"));
    ASSERT_TRUE(e);
    foca(e, QStringLiteral("txtSenhaAPI"));
    acha<QLineEdit>(e, QStringLiteral("txtSenhaAPI"))->end(false);
    QTest::keyClicks(acha<QLineEdit>(e, QStringLiteral("txtSenhaAPI")), QStringLiteral("x9"));
    EXPECT_EQ(texto(e, QStringLiteral("txtSenhaAPI")), QStringLiteral("x9"));
    foca(e, QStringLiteral("txtTokenEIR"));
    acha<QLineEdit>(e, QStringLiteral("txtTokenEIR"))->end(false);
    QTest::keyClick(acha<QLineEdit>(e, QStringLiteral("txtTokenEIR")), Qt::Key_Backspace);
    EXPECT_EQ(texto(e, QStringLiteral("txtTokenEIR")), QString());
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(dados::credenciaisApi(db(), id, chave_)->senha, QStringLiteral("x9"));
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_TOKEN_API_EIR")).isNull());
    EXPECT_EQ(dados::credenciaisApiEIR(db(), id, chave_)->senha, QStringLiteral("nova"));
    e = alteraArmador(QStringLiteral("ONE"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtTokenEIR")), QString());
    EXPECT_FALSE(texto(e, QStringLiteral("txtSenhaEIR")).isEmpty());
    clica(e, QStringLiteral("cmdSair"));

    // Without the installation's key a typed secret is refused, and nothing is written.
    seguranca::defineChaveCredenciais({});
    e = alteraArmador(QStringLiteral("ONE"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtTokenEIR"), QStringLiteral("outro"));
    prompts.limpa();
    grava(e);
    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos().first().startsWith(QStringLiteral("A chave das credenciais não está configurada")));
    EXPECT_TRUE(coluna(id, QStringLiteral("ARM_TOKEN_API_EIR")).isNull());
}

// Enter moves on and Esc closes the form from the free texts as from every other field.
TEST_P(Armadores, EnterMovesOnAndEscClosesFromTheFreeTextsToo)
{
    armador(QStringLiteral("ZIM"), QStringLiteral("ZIM LINE"));
    abre<frmArmador>();
    frmZIRArmador* e = alteraArmador(QStringLiteral("ZIM"));
    ASSERT_TRUE(e);
    auto* abas = acha<QTabWidget>(e, QStringLiteral("SSTab1"));
    const auto mostraAba = [&](QWidget* w) {
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(w))
                abas->setCurrentIndex(i);
        processa();
    };
    for (const char* nome : {"rtbTextoEmail", "rtbTextoEmailTP", "rtbTermo"}) {
        SCOPED_TRACE(nome);
        auto* caixa = acha<QPlainTextEdit>(e, QString::fromLatin1(nome));
        mostraAba(caixa);
        foca(e, QString::fromLatin1(nome));
        tecla(e, QString::fromLatin1(nome), Qt::Key_Return);
        EXPECT_NE(focado(), QString::fromLatin1(nome));
        EXPECT_EQ(caixa->toPlainText(), QString());
    }
    foca(e, QStringLiteral("rtbTermo"));
    tecla(e, QStringLiteral("rtbTermo"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(nav->edicao(), nullptr);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Armadores);
