// What only the service catalogue's edit form does: the proposed code, the equipment rule, the checks
// in order with the question on an inactive service, what each control stores, and the load of a
// stored service.
#include "TelaRegistro.h"

#include "common/ParCodigoNome.h"
#include "registers/frmServicos.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

class Servicos : public TesteTela {
protected:
    void SetUp() override
    {
        TesteTela::SetUp();
        if (IsSkipped())
            return;
        // The fixed rows: repair CH, component JOD, material MU, unit ZZZ.
        repair = id(QStringLiteral("SELECT REPAIR_ID FROM REPARO_REPAIR WHERE REPAIR_CODE = 'CH'"));
        comp = id(QStringLiteral("SELECT REPCOM_ID FROM REPARO_COMPONENT WHERE REPCOM_CODE = 'JOD'"));
        mater = id(QStringLiteral("SELECT MATER_ID FROM REPARO_MATERIAL WHERE MATER_CODE = 'MU'"));
        measu = id(QStringLiteral("SELECT MEASU_ID FROM REPARO_MEASUREMENT WHERE MEASU_CODE = 'ZZZ'"));
    }

    qint64 id(const QString& sql) { return valor(sql).toLongLong(); }

    // Types a code into a pair's box and leaves it, as a user does.
    void codigo(QWidget* e, const QString& caixa, const QString& texto, const QString& proximo)
    {
        digita(e, caixa, texto);
        foca(e, proximo);
    }

    // Empties a pair's combo, opens its list (which fills it) and picks the item.
    void escolheNaLista(QWidget* e, const QString& combo, const QString& item)
    {
        digita(e, combo, QString());
        auto* c = acha<QComboBox>(e, combo);
        c->showPopup();
        processa();
        c->hidePopup();
        escolhe(e, combo, item);
    }

    QComboBox* lista(QWidget* e, const char* nome) { return acha<QComboBox>(e, QLatin1String(nome)); }

    qint64 repair = 0, comp = 0, mater = 0, measu = 0;
};

TEST_P(Servicos, ProposesTheCodeFromTheComponentAndTheRepair)
{
    insere(QStringLiteral("INSERT INTO REPARO_COMPONENT (REPCOM_CODE, REPCOM_NOME) VALUES ('ABC', 'ABC COMP') RETURNING REPCOM_ID"));
    insere(QStringLiteral("INSERT INTO REPARO_REPAIR (REPAIR_CODE, REPAIR_NOME) VALUES ('DEF', 'DEF REP') RETURNING REPAIR_ID"));
    abre<frmServicos>();

    // Repair, then component: component code + repair code.
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    codigo(e, QStringLiteral("txtCodReparo"), QStringLiteral("ch"), QStringLiteral("txtCodComp"));
    EXPECT_EQ(lista(e, "cboReparo")->currentText(), QStringLiteral("RECHARGE"));
    codigo(e, QStringLiteral("txtCodComp"), QStringLiteral("jod"), QStringLiteral("txtCodMaterial"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JODCH"));
    // A code box that holds text is never changed by a pick.
    escolheNaLista(e, QStringLiteral("cboComp"), QStringLiteral("ABC COMP"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodComp")), QStringLiteral("ABC"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JODCH"));
    // Esc does not close this form.
    tecla(e, QStringLiteral("txtCode"), Qt::Key_Escape);
    ASSERT_EQ(nav->edicao(), e);
    clica(e, QStringLiteral("cmdSair"));

    // Component first: its code and whatever the repair box holds; a later repair changes nothing.
    e = inclui();
    ASSERT_TRUE(e);
    codigo(e, QStringLiteral("txtCodComp"), QStringLiteral("jod"), QStringLiteral("txtCodMaterial"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JOD"));
    codigo(e, QStringLiteral("txtCodReparo"), QStringLiteral("ch"), QStringLiteral("txtCodComp"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JOD"));
    clica(e, QStringLiteral("cmdSair"));

    // A proposal longer than five characters goes into the box whole, without a word; typing there
    // still stops at five.
    e = inclui();
    ASSERT_TRUE(e);
    codigo(e, QStringLiteral("txtCodReparo"), QStringLiteral("def"), QStringLiteral("txtCodComp"));
    codigo(e, QStringLiteral("txtCodComp"), QStringLiteral("abc"), QStringLiteral("txtCodMaterial"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("ABCDEF"));
    EXPECT_EQ(lista(e, "cboComp")->currentText(), QStringLiteral("ABC COMP"));
    foca(e, QStringLiteral("txtCode"));
    acha<QLineEdit>(e, QStringLiteral("txtCode"))->end(false);
    tecla(e, QStringLiteral("txtCode"), Qt::Key_X);
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("ABCDEF"));
    digita(e, QStringLiteral("txtCode"), QStringLiteral("abcdefg"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("ABCDE"));
}

TEST_P(Servicos, SavesInTheChecksOrderAskingAboutAnInactiveService)
{
    // Another service with the code about to be typed: service codes may repeat.
    executa(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME) VALUES ('MCWW', 'OUTRO')"));
    abre<frmServicos>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_EQ(lista(e, "cboType")->currentText(), QStringLiteral("CON"));
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("ESTRUTURA"));
    EXPECT_FALSE(lista(e, "cboTpServico")->isEnabled());
    EXPECT_EQ(lista(e, "cboTpCalculo")->currentIndex(), -1);
    EXPECT_EQ(lista(e, "cboClassServico")->currentIndex(), -1);
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkServ_Ativo"))->isChecked());

    QStringList esperadas;
    const auto confere = [&](const QString& mensagem) {
        grava(e);
        esperadas << mensagem;
        EXPECT_EQ(prompts.textos(), esperadas);
    };
    const QString desativar = QStringLiteral("Você deseja desativar este serviço?");
    confere(QStringLiteral("Codigo do Servico !"));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante"));
    digita(e, QStringLiteral("txtCode"), QStringLiteral("mc'ww"));
    confere(QStringLiteral("Descrição do Serviço !"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" lavagem d'agua "));
    confere(QStringLiteral("Informe o reparo !"));
    codigo(e, QStringLiteral("txtCodReparo"), QStringLiteral("ch"), QStringLiteral("txtCodComp"));
    confere(QStringLiteral("Informe o componente !"));
    // A name typed into the combo without picking it is nothing chosen.
    digita(e, QStringLiteral("cboComp"), QStringLiteral("DIESEL FUEL"));
    confere(QStringLiteral("Informe o componente !"));
    codigo(e, QStringLiteral("txtCodComp"), QStringLiteral("jod"), QStringLiteral("txtCodMaterial"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("MC'WW"));

    // "Ativo" unticked: No stops the save there, Yes goes on to the next checks.
    prompts.responde({false});
    confere(desativar);
    EXPECT_EQ(prompts.mensagens().last().titulo, QStringLiteral("Desativar Serviço"));
    EXPECT_EQ(prompts.mensagens().last().icone, Icone::Nenhum);
    prompts.responde({true});
    grava(e);
    esperadas << desativar << QStringLiteral("Informe o material !");
    EXPECT_EQ(prompts.textos(), esperadas);
    codigo(e, QStringLiteral("txtCodMaterial"), QStringLiteral("mu"), QStringLiteral("txtCodUnidade"));
    prompts.responde({true});
    grava(e);
    esperadas << desativar << QStringLiteral("Informe a unidade !");
    EXPECT_EQ(prompts.textos(), esperadas);
    codigo(e, QStringLiteral("txtCodUnidade"), QStringLiteral("zzz"), QStringLiteral("cboType"));
    prompts.responde({true});
    grava(e);
    esperadas << desativar << QStringLiteral("Informe o tipo de calculo !");
    EXPECT_EQ(prompts.textos(), esperadas);
    escolhe(e, QStringLiteral("cboTpCalculo"), QStringLiteral("QUADRADA  (MEDIDA QUADRADA DA UNIDADE)"));
    prompts.responde({true});
    grava(e);
    esperadas << desativar << QStringLiteral("Informe a classificação do Serviço !");
    EXPECT_EQ(prompts.textos(), esperadas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICOS")), 1);

    escolhe(e, QStringLiteral("cboClassServico"), QStringLiteral("LAVAÇÂO"));
    // Only a reefer service can be machinery work.
    escolhe(e, QStringLiteral("cboType"), QStringLiteral("REF"));
    EXPECT_TRUE(lista(e, "cboTpServico")->isEnabled());
    escolhe(e, QStringLiteral("cboTpServico"), QStringLiteral("MAQUINARIO"));
    digita(e, QStringLiteral("txtTraducao"), QStringLiteral("  reparo d'água "));
    EXPECT_EQ(texto(e, QStringLiteral("txtTraducao")), QStringLiteral("  REPARO D'ÁGUA "));
    prompts.limpa();
    prompts.responde({true});
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{desativar});

    auto q = db().exec(QStringLiteral("SELECT SERV_ID, SERV_NOME, REPAIR_ID, REPCOM_ID, MATER_ID, MEASU_ID, SERV_TP_EQUIP, SERV_TP_SERV, "
                                      "SERV_TP_CALC, SERV_TIPO, SERV_NOME_PORT, SERV_ATIVO, SERV_COMPLETED FROM SERVICOS "
                                      "WHERE SERV_CODE = 'MCWW' AND SERV_NOME <> 'OUTRO'"));
    ASSERT_TRUE(q.next());
    const qint64 novo = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("LAVAGEM DAGUA"));
    EXPECT_EQ(q.value(2).toLongLong(), repair);
    EXPECT_EQ(q.value(3).toLongLong(), comp);
    EXPECT_EQ(q.value(4).toLongLong(), mater);
    EXPECT_EQ(q.value(5).toLongLong(), measu);
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("REF"));
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("M"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("Q"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("L"));
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("REPARO DAGUA"));
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("N"));
    EXPECT_TRUE(q.value(12).isNull());
    // The log row names the code as the box showed it.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("MC'WW"), QStringLiteral("Servicos - Talvik"), QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Servicos")}));
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_EQ(nav->celula(0).toLongLong(), novo);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICOS WHERE SERV_CODE = 'MCWW'")), 2);
}

// A stored service opens as it was stored, a code removed meanwhile is asked for again, and a
// machinery kind shown in the locked list is kept until the equipment is chosen again.
TEST_P(Servicos, AlterLoadsTheStoredServiceAndKeepsWhatTheLockedListShows)
{
    const qint64 removido =
        insere(QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME, MATER_COMPLETED) VALUES ('XM', 'REMOVIDO', 'T') "
                              "RETURNING MATER_ID"));
    const qint64 s = insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_NOME_PORT, REPAIR_ID, REPCOM_ID, MATER_ID, "
                                           "MEASU_ID, SERV_TP_EQUIP, SERV_TP_SERV, SERV_TP_CALC, SERV_TIPO, SERV_ATIVO) "
                                           "VALUES ('JODCH', 'RECARGA', ' Recarga ', ?, ?, ?, ?, 'CON', 'M', 'X', 'W', 'S') RETURNING SERV_ID"),
                            {repair, comp, removido, measu});
    abre<frmServicos>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("JODCH"));
    ASSERT_TRUE(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
    prompts.limpa();
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblID"))->text(), QString::number(s));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JODCH"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("RECARGA"));
    EXPECT_EQ(texto(e, QStringLiteral("txtTraducao")), QStringLiteral("Recarga"));
    EXPECT_EQ(lista(e, "cboReparo")->currentText(), QStringLiteral("RECHARGE"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodComp")), QStringLiteral("JOD"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodMaterial")), QString());
    EXPECT_EQ(texto(e, QStringLiteral("txtCodUnidade")), QStringLiteral("ZZZ"));
    EXPECT_EQ(lista(e, "cboType")->currentText(), QStringLiteral("CON"));
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("MAQUINARIO"));
    EXPECT_FALSE(lista(e, "cboTpServico")->isEnabled());
    EXPECT_EQ(lista(e, "cboTpCalculo")->currentIndex(), -1);  // a letter the list does not hold
    EXPECT_EQ(lista(e, "cboClassServico")->currentText(), QStringLiteral("LAVAÇÂO"));
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkServ_Ativo"))->isChecked());

    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Informe o material !")});
    // The removed material is not offered again.
    auto* materiais = lista(e, "cboMaterial");
    materiais->showPopup();
    processa();
    materiais->hidePopup();
    EXPECT_EQ(materiais->findText(QStringLiteral("REMOVIDO")), -1);
    codigo(e, QStringLiteral("txtCodMaterial"), QStringLiteral("mu"), QStringLiteral("txtCodUnidade"));
    grava(e);
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Informe o material !"), QStringLiteral("Informe o tipo de calculo !")}));
    escolhe(e, QStringLiteral("cboTpCalculo"), QStringLiteral("UNITÁRIO (VALOR UNITÁRIO POR REPARO)"));
    prompts.limpa();
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());  // "Ativo" ticked: no question
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TP_SERV FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("M"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TP_CALC FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("U"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TIPO FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("L"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_ATIVO FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("S"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MATER_ID FROM SERVICOS WHERE SERV_ID = ?"), {s}).toLongLong(), mater);
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_NOME_PORT FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("Recarga"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("JODCH"), QStringLiteral("Servicos - Talvik"), QStringLiteral("Alteracao"),
                                        QStringLiteral("TESTE"), QStringLiteral("Servicos")}));

    // Equipment chosen again: structure and locked; a blank translation is stored as null.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("JODCH"));
    ASSERT_TRUE(e);
    escolhe(e, QStringLiteral("cboType"), QStringLiteral("GEN"));
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("ESTRUTURA"));
    EXPECT_FALSE(lista(e, "cboTpServico")->isEnabled());
    digita(e, QStringLiteral("txtTraducao"), QStringLiteral("   "));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TP_SERV FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("E"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TP_EQUIP FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("GEN"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT SERV_NOME_PORT FROM SERVICOS WHERE SERV_ID = ?"), {s}).isNull());
}

// Choosing the equipment the list already shows runs the equipment rule too: a machinery kind stored
// for another equipment is then saved as structure.
TEST_P(Servicos, ChoosingTheShownEquipmentAgainRunsTheRule)
{
    const qint64 s = insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, REPAIR_ID, REPCOM_ID, MATER_ID, MEASU_ID, "
                                           "SERV_TP_EQUIP, SERV_TP_SERV, SERV_TP_CALC, SERV_TIPO, SERV_ATIVO) "
                                           "VALUES ('JODCH', 'RECARGA', ?, ?, ?, ?, 'CON', 'M', 'U', 'E', 'S') RETURNING SERV_ID"),
                            {repair, comp, mater, measu});
    abre<frmServicos>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("JODCH"));
    ASSERT_TRUE(e);
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("MAQUINARIO"));
    // The user opens the list and picks "CON" again.
    auto* tipo = lista(e, "cboType");
    foca(e, QStringLiteral("cboType"));
    tipo->showPopup();
    processa();
    tipo->view()->setCurrentIndex(tipo->model()->index(tipo->findText(QStringLiteral("CON")), 0));
    QTest::keyClick(tipo->view(), Qt::Key_Return);
    processa();
    EXPECT_EQ(tipo->currentText(), QStringLiteral("CON"));
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("ESTRUTURA"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT SERV_TP_SERV FROM SERVICOS WHERE SERV_ID = ?"), {s}).toString(), QStringLiteral("E"));
}

// A service one of whose four codes has no row loads as a new service starts, with only the grid's
// code and name.
TEST_P(Servicos, AServiceWithoutOneOfItsCodesLoadsEmpty)
{
    insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_NOME_PORT, REPAIR_ID, REPCOM_ID, MATER_ID, "
                          "MEASU_ID, SERV_TP_EQUIP, SERV_TP_SERV, SERV_TP_CALC, SERV_TIPO, SERV_ATIVO) "
                          "VALUES ('JODCH', 'RECARGA', 'Recarga', ?, ?, NULL, ?, 'REF', 'M', 'U', 'L', 'S') RETURNING SERV_ID"),
           {repair, comp, measu});
    abre<frmServicos>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("JODCH"));
    ASSERT_TRUE(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("JODCH"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("RECARGA"));
    for (const char* caixa : {"txtTraducao", "txtCodReparo", "txtCodComp", "txtCodMaterial", "txtCodUnidade"})
        EXPECT_EQ(texto(e, QLatin1String(caixa)), QString()) << caixa;
    for (const char* combo : {"cboReparo", "cboComp", "cboMaterial", "cboUnidade", "cboTpCalculo", "cboClassServico"})
        EXPECT_EQ(lista(e, combo)->currentIndex(), -1) << combo;
    EXPECT_EQ(lista(e, "cboType")->currentText(), QStringLiteral("CON"));
    EXPECT_EQ(lista(e, "cboTpServico")->currentText(), QStringLiteral("ESTRUTURA"));
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkServ_Ativo"))->isChecked());
}

// Each code removed meanwhile is told as its look-up runs, in the load's order: the component first,
// then the repair, the material and the unit (the save asks for the repair before the component).
TEST_P(Servicos, AlterTellsRemovedCodesComponentFirst)
{
    const auto removido = [this](const char* tabela, const char* prefixo, const char* codigo) {
        return insere(QStringLiteral("INSERT INTO %1 (%2_CODE, %2_NOME, %2_COMPLETED) VALUES ('%3', 'REMOVIDO', 'T') RETURNING %2_ID")
                          .arg(QLatin1String(tabela), QLatin1String(prefixo), QLatin1String(codigo)));
    };
    const qint64 r = removido("REPARO_REPAIR", "REPAIR", "XR"), c = removido("REPARO_COMPONENT", "REPCOM", "XC"),
                 m = removido("REPARO_MATERIAL", "MATER", "XM"), u = removido("REPARO_MEASUREMENT", "MEASU", "XU");
    insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, REPAIR_ID, REPCOM_ID, MATER_ID, MEASU_ID, SERV_TP_EQUIP, "
                          "SERV_TP_SERV, SERV_TP_CALC, SERV_TIPO, SERV_ATIVO) "
                          "VALUES ('XCXR', 'REMOVIDOS', ?, ?, ?, ?, 'CON', 'E', 'U', 'E', 'S') RETURNING SERV_ID"),
           {r, c, m, u});
    abre<frmServicos>();
    // The code box that holds its code while each message is shown.
    class QualCaixa : public PromptRecorder {
    public:
        void mostra(Icone icone, const QString& titulo, const QString& texto) override
        {
            for (QWidget* w : QApplication::topLevelWidgets())
                for (const char* nome : {"txtCodComp", "txtCodReparo", "txtCodMaterial", "txtCodUnidade"})
                    if (auto* caixa = w->findChild<QLineEdit*>(QLatin1String(nome)); caixa && !caixa->text().isEmpty())
                        caixas << caixa->text();
            PromptRecorder::mostra(icone, titulo, texto);
        }
        QStringList caixas;
    } qual;
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("XCXR"));
    ASSERT_TRUE(e);
    EXPECT_EQ(qual.textos(), QStringList(4, QStringLiteral("Código não cadastrado !")));
    EXPECT_EQ(qual.caixas, (QStringList{QStringLiteral("XC"), QStringLiteral("XR"), QStringLiteral("XM"), QStringLiteral("XU")}));
}

QV_NOS_DOIS_BANCOS(Servicos);

}  // namespace
