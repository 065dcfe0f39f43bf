// The line editor (frmItemEst) driven offscreen from the estimate screen: a line added, priced and saved
// with its log row, saved again, closed with Esc; the save's refusals and a failure inside it write
// nothing; the pricing's cases of paying party, equipment kind and line.
#include "ItemDeTeste.h"

#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "repair/ControlesItemEst.h"
#include "repair/Reparo.h"
#include "repair/frmEstimativas.h"
#include "repair/frmItemEst.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

class TelaItem : public MundoItem {
protected:
    // A Brazilian workstation: the totals show "1.234,50".
    const LocalDaEstacao brasil{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    void SetUp() override
    {
        MundoItem::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = depot;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioLoginBD = QStringLiteral("eva");
        s.UsuarioNome = QStringLiteral("EVA SILVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            if (frmEstimativas* f = tela())
                f->booGravar = false;
            principal.reset();
            processa();
            sessao() = Sessao{};
            repasse() = Repasse{};
        }
        MundoItem::TearDown();
    }

    frmEstimativas* tela() const
    {
        return principal ? qobject_cast<frmEstimativas*>(principal->formularioAberto(QStringLiteral("frmEstimativas"))) : nullptr;
    }
    frmItemEst* editor() const
    {
        return principal ? qobject_cast<frmItemEst*>(principal->formularioAberto(QStringLiteral("frmItemEst"))) : nullptr;
    }

    // A visit of the line with its saved revision 0, a unit of that size and kind, and the line's tariff
    // item for service SOLD (kind "Q", step of 100 at 40,00 and 1,5 h per unit).
    struct Cenario {
        qint64 crun = 0, esmt = 0, reparm = 0;
    };
    Cenario cenario(const QString& numero, qint64 linha, const QString& tamanho = QStringLiteral("20"),
                    const QString& equip = QStringLiteral("CON"), double valorPasso = 40, double horasPasso = 1.5)
    {
        Cenario c;
        c.crun = visitaDe(numero, tipoDry, entrada, linha);
        unidade(c.crun, tamanho, equip);
        c.esmt = estimativa(c.crun, linha, 0);
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"),
                {entrada, entrada, c.esmt});
        c.reparm = itemTarifa(linha, servSold, {.equip = {equip}});
        passo(linha, c.reparm, {.ordem = 1, .qtd = 100, .valor = valorPasso, .horas = horasPasso});
        return c;
    }
    // The estimate screen on the visit, and the editor opened by "&Incluir Item".
    frmItemEst* incluir(const QString& numero)
    {
        if (frmEstimativas* antes = tela()) {
            antes->booGravar = false;
            fechaFormulario(antes);
            processa();
        }
        principal->escolhe(QStringLiteral("mnuEstima"));
        processa();
        frmEstimativas* f = tela();
        if (!f)
            return nullptr;
        digita(f, QStringLiteral("cboContainer"), numero);
        foca(f, QStringLiteral("txtCSC"));
        processa();
        clica(f, QStringLiteral("cmdIncluir"));
        processa();
        return editor();
    }
    // Codes typed as a surveyor types them, leaving each box.
    void codigos(frmItemEst* e, const QString& resp, const QString& servico = QStringLiteral("SOLD"))
    {
        digita(e, QStringLiteral("txtCodResp"), resp);
        foca(e, QStringLiteral("txtCodLocal"));
        digita(e, QStringLiteral("txtCodLocal"), QStringLiteral("EXXX"));
        foca(e, QStringLiteral("txtCodAvaria"));
        digita(e, QStringLiteral("txtCodAvaria"), QStringLiteral("ZZ"));
        foca(e, QStringLiteral("txtCodServico"));
        digita(e, QStringLiteral("txtCodServico"), servico);
        foca(e, QStringLiteral("txtComprimento"));
        processa();
    }
    // Dimensions and quantity typed; leaving the quantity prices the line.
    void mede(frmItemEst* e, const QString& comprimento, const QString& largura, const QString& quantidade)
    {
        digita(e, QStringLiteral("txtComprimento"), comprimento);
        digita(e, QStringLiteral("txtLargura"), largura);
        digita(e, QStringLiteral("txtQuantidade"), quantidade);
        foca(e, QStringLiteral("txtObservacao"));
        processa();
    }
    int linhas() const { return conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA")); }

    std::unique_ptr<frmPrincipal> principal;
    const QDateTime entrada = QDateTime(QDate::currentDate().addDays(-2), QTime(9, 30));
};

TEST_P(TelaItem, SurveyorAddsPricesAndSavesALineThenClosesTheEditor)
{
    const Cenario c = cenario(QStringLiteral("ABCU1234567"), arm);
    frmItemEst* e = incluir(QStringLiteral("ABCU1234567"));
    ASSERT_NE(e, nullptr);
    frmEstimativas* f = tela();
    EXPECT_EQ(f->esmtTag(), c.esmt);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro de Reparos da Estimativa"));
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(e->lblItem->text(), QStringLiteral("0001"));
    EXPECT_EQ(e->txtCodResp->text(), QStringLiteral("O"));
    EXPECT_EQ(e->TipUnidade->text(), QStringLiteral("CM"));
    EXPECT_EQ(e->lblArmador->text(), QStringLiteral("LINHA LIN"));
    EXPECT_FALSE(e->cmdGravar->isEnabled());
    EXPECT_FALSE(e->chkAdicional->isEnabled());
    EXPECT_EQ(e->txtQuantidade->text(), QStringLiteral("1,00"));

    codigos(e, QStringLiteral("O"));
    EXPECT_EQ(e->cboServico->count(), 1);
    EXPECT_EQ(e->cboServico->currentText(), QStringLiteral("SOLDA"));
    EXPECT_EQ(e->lblTpCalc->text(), QStringLiteral("MEDIDA QUADRADA"));
    EXPECT_TRUE(e->cmdGravar->isEnabled());
    // 2 units of 200 x 100 cm: above the one step, 40,00 and 1,5 h each, at the estimate's 20,00 an hour.
    mede(e, QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("2"));
    EXPECT_EQ(e->lblQtdHoras->text(), QStringLiteral("3,00"));
    EXPECT_EQ(e->lblTotalHH->text(), QStringLiteral("60,00"));
    EXPECT_EQ(e->lblTotalMat->text(), QStringLiteral("80,00"));
    EXPECT_EQ(e->txtVlrHHCobr->text(), QStringLiteral("60,00"));
    EXPECT_EQ(e->lblTotal->text(), QStringLiteral("140,00"));
    EXPECT_EQ(e->strSemCalculo, QStringLiteral("F"));
    EXPECT_DOUBLE_EQ(e->dblMedida, 20000);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();

    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    db::Leitor l = db().le(QStringLiteral("SELECT * FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {c.esmt});
    ASSERT_TRUE(l.proxima());
    EXPECT_EQ(l.inteiro(QStringLiteral("ITES_ITEM")), 1);
    EXPECT_EQ(l.texto(QStringLiteral("ITES_STATUS")), QStringLiteral("C"));
    EXPECT_EQ(l.texto(QStringLiteral("ITES_VALIDADO")), QStringLiteral("OK"));
    EXPECT_EQ(l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed(), QStringLiteral("O"));
    EXPECT_EQ(l.inteiro(QStringLiteral("REPARM_ID")), c.reparm);
    EXPECT_EQ(l.inteiro(QStringLiteral("LOCAL_ID")), kLocalExxx);
    EXPECT_EQ(l.inteiro(QStringLiteral("DAMAG_ID")), kAvariaZz);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_QUANT")), 2);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_COMPRIMENTO")), 200);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB")), 60);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")), 80);
    EXPECT_DOUBLE_EQ(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")), 140);
    EXPECT_TRUE(l.nulo(QStringLiteral("ITES_ADICIONAL")));
    EXPECT_FALSE(l.proxima());
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("ABCU1234567|Item SOLD - Talvik|Inclusao|EVA|Item Estimativa")});
    EXPECT_TRUE(f->booGravar);
    EXPECT_EQ(f->rscmdReparos->rowCount(), 1);
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("140,00"));
    EXPECT_EQ(f->txtCodStatus->text(), QStringLiteral("D"));

    // The editor stays open with the saved values and without the new line's id: a line typed over
    // them is added with the revision's next number, and line 1 stays.
    EXPECT_EQ(e->lblItem->text(), QStringLiteral("0001"));
    EXPECT_TRUE(e->lblItem->property("tag").isNull());
    EXPECT_EQ(e->txtCodServico->text(), QStringLiteral("SOLD"));
    EXPECT_EQ(e->txtVlrMatCobr->text(), QStringLiteral("80,00"));
    EXPECT_EQ(e->lblTotal->text(), QStringLiteral("140,00"));
    EXPECT_EQ(e->lblArmador->text(), QStringLiteral("LINHA LIN"));
    EXPECT_TRUE(e->cmdGravar->isEnabled());
    EXPECT_EQ(e->strSemCalculo, QStringLiteral("F"));
    codigos(e, QStringLiteral("O"));
    mede(e, QStringLiteral("300"), QStringLiteral("100"), QStringLiteral("1"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE ITES_ITEM = 1")).toDouble(), 140);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE ITES_ITEM = 2")).toDouble(), 70);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("ABCU1234567|Item SOLD - Talvik|Inclusao|EVA|Item Estimativa"));

    QPointer<frmItemEst> aberto(e);
    tecla(e, QStringLiteral("txtObservacao"), Qt::Key_Escape);
    processa();
    EXPECT_TRUE(aberto.isNull());
    EXPECT_TRUE(f->isEnabled());

    // "&Alterar Item" loads the grid's line: its own measures, priced and savable at once. Saved, that
    // line changes and stays in the editor: saved again, it changes again.
    for (int i = 0; i < f->rscmdReparos->linhas().size(); ++i)
        if (f->rscmdReparos->linhas()[i].item == 1)
            f->DataGrid1->setCurrentIndex(f->rscmdReparos->index(i, 0));
    clica(f, QStringLiteral("cmdAlterarItem"));
    processa();
    e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->lblItem->text(), QStringLiteral("00001"));
    EXPECT_EQ(e->lblStatus->text(), QStringLiteral("CADASTRADO"));
    EXPECT_EQ(e->txtVlrMatCobr->text(), QStringLiteral("80,00"));
    EXPECT_EQ(e->txtCodServico->text(), QStringLiteral("SOLD"));
    EXPECT_DOUBLE_EQ(e->dblQuantidade, 2);
    EXPECT_DOUBLE_EQ(e->dblMedida, 20000);
    EXPECT_TRUE(e->cmdGravar->isEnabled());
    EXPECT_FALSE(f->isEnabled());
    digita(e, QStringLiteral("txtVlrMatCobr"), QStringLiteral("90"));
    foca(e, QStringLiteral("txtObservacao"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE ITES_ITEM = 1")).toDouble(), 150);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("ABCU1234567|Item SOLD - Talvik|Alteracao|EVA|Item Estimativa"));
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("220,00"));
    const qint64 linha1 = valor(QStringLiteral("SELECT ITES_ID FROM ITENS_ESTIMATIVA WHERE ITES_ITEM = 1")).toLongLong();
    EXPECT_EQ(e->lblItem->text(), QStringLiteral("00001"));
    EXPECT_EQ(e->lblItem->property("tag").toLongLong(), linha1);
    EXPECT_EQ(e->txtVlrMatCobr->text(), QStringLiteral("90"));
    ASSERT_NE(f->linhaAtual(), nullptr);
    EXPECT_EQ(f->linhaAtual()->itesId, linha1);
    prompts.limpa();
    digita(e, QStringLiteral("txtVlrMatCobr"), QStringLiteral("95"));
    foca(e, QStringLiteral("txtObservacao"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITES_VLR_TOT_GERAL FROM ITENS_ESTIMATIVA WHERE ITES_ITEM = 1")).toDouble(), 155);
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("ABCU1234567|Item SOLD - Talvik|Alteracao|EVA|Item Estimativa"));
    clica(e, QStringLiteral("cmdFechar"));
    processa();
    EXPECT_TRUE(f->isEnabled());
}

TEST_P(TelaItem, RefusalsOfTheSaveWriteNothing)
{
    executa(QStringLiteral("UPDATE LAVAGEM SET LAV_VALOR = 50"));
    const Cenario c = cenario(QStringLiteral("ABCU1234567"), arm);
    const qint64 itemLav = itemTarifa(arm, servLav, {.descricao = QStringLiteral("WASHING 40 UNIT")});
    passo(arm, itemLav, {.ordem = 1, .qtd = 100, .valor = 40, .horas = 0});
    struct Caso {
        const char* nome;
        QString resp, servico;
        bool precifica;
        std::function<void(frmEstimativas*, frmItemEst*)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem calculo", QStringLiteral("O"), QStringLiteral("SOLD"), false, {}, QStringLiteral("Item sem calculo !")},
        {"sem medidas do calculo", QStringLiteral("O"), QStringLiteral("SOLD"), false,
         [](frmEstimativas*, frmItemEst* e) { e->strSemCalculo = QStringLiteral("F"); },
         QStringLiteral("Para validar o cálculo, utilize a tecla TAB!")},
        {"cancelado", QStringLiteral("X"), QStringLiteral("SOLD"), true, {},
         QStringLiteral("Para cancelar um reparo utilize o botão Cancelar Item da tela de Controle de Estimativas !")},
        {"upgrade sim", QStringLiteral("O"), QStringLiteral("SOLD"), true,
         [](frmEstimativas* f, frmItemEst*) { f->chkAdicional->setChecked(true); },
         QStringLiteral("Este item é Upgrade ? ")},
        {"lavagem de outro tamanho", QStringLiteral("O"), QStringLiteral("MCOWW"), true, {},
         QStringLiteral("Serviço de lavagem não corresponde ao tamanho do container !")},
        // A lessee's line weighs the insurance value: one that is no number is told, never taken as 0.
        {"seguro sem numero", QStringLiteral("U"), QStringLiteral("SOLD"), true,
         [](frmEstimativas* f, frmItemEst*) { f->txtSeguro->setText(QStringLiteral("abc")); },
         QStringLiteral("Por favor informe um número válido em Vlr Seguro !")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmItemEst* e = incluir(QStringLiteral("ABCU1234567"));
        ASSERT_NE(e, nullptr);
        codigos(e, k.resp, k.servico);
        if (k.precifica)
            mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
        if (k.prepara)
            k.prepara(tela(), e);
        prompts.limpa();
        if (k.prepara && QString::fromLatin1(k.nome) == QLatin1String("upgrade sim"))
            prompts.responde({true});
        clica(e, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{k.mensagem});
        EXPECT_EQ(linhas(), 0);
        EXPECT_TRUE(linhasDoLog().isEmpty());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG")), 0);
        tela()->chkAdicional->setChecked(false);
        fechaFormulario(e);
        processa();
    }
    EXPECT_EQ(c.esmt, tela()->esmtTag());
}

TEST_P(TelaItem, AFailureInTheRecalculationLeavesNoLineWashingOrLogRow)
{
    const qint64 roz = armador(QStringLiteral("ROZ"), QStringLiteral("A"));
    cenario(QStringLiteral("ROZU1234567"), roz, QStringLiteral("40"));
    frmItemEst* e = incluir(QStringLiteral("ROZU1234567"));
    ASSERT_NE(e, nullptr);
    codigos(e, QStringLiteral("O"));
    mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_EQ(e->strSemCalculo, QStringLiteral("F"));
    // The recalculation's table is gone by the time of the save.
    db().execRaw(QStringLiteral("DROP TABLE REPARO_CALC"));
    prompts.limpa();
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    // The failure's description alone.
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante !"));
    EXPECT_FALSE(prompts.textos().first().front().isDigit()) << prompts.textos().first().toStdString();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG")), 0);
    EXPECT_TRUE(linhasDoLog().isEmpty());
    EXPECT_TRUE(e->lblItem->property("tag").isNull());
}

TEST_P(TelaItem, PricingByPayingPartyEquipmentKindAndLine)
{
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) VALUES ('99X1', '99X1', 'D', 'XX', 'T')"));
    struct Caso {
        const char* nome;
        QString linha, extras, resp, equip, quantidade;
        QString totalHH, horas, hh, material, total;
        double valor = 40, horasPasso = 1.5;
    };
    // Steps give 40,00 and 1,5 h a unit unless told; the estimate's rate is 20,00.
    const Caso casos[] = {
        {"dono", QStringLiteral("D01"), {}, QStringLiteral("O"), QStringLiteral("CON"), QStringLiteral("2"), QStringLiteral("60,00"),
         QStringLiteral("3,00"), QStringLiteral("60,00"), QStringLiteral("80,00"), QStringLiteral("140,00")},
        {"quantidade zero vale 1", QStringLiteral("D02"), {}, QStringLiteral("O"), QStringLiteral("CON"), QStringLiteral("0"),
         QStringLiteral("30,00"), QStringLiteral("1,50"), QStringLiteral("30,00"), QStringLiteral("40,00"), QStringLiteral("70,00")},
        {"ninguem paga", QStringLiteral("D03"), {}, QStringLiteral("N"), QStringLiteral("CON"), QStringLiteral("2"), QStringLiteral("0,00"),
         QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")},
        {"terceiro pela taxa da propria linha", QStringLiteral("D04"),
         QStringLiteral("ARM_TP = 'T', ARM_PERCEN_TP = 10, ARM_HH_TP = 50"), QStringLiteral("T"), QStringLiteral("CON"),
         QStringLiteral("1"), QStringLiteral("40,00"), QStringLiteral("2,20"), QStringLiteral("110,00"), QStringLiteral("110,00"),
         QStringLiteral("220,00"), 100, 2},
        {"reefer: horas sem taxa", QStringLiteral("D05"), {}, QStringLiteral("O"), QStringLiteral("REF"), QStringLiteral("2"),
         QStringLiteral("3,00"), QStringLiteral("3,00"), QStringLiteral("3,00"), QStringLiteral("80,00"), QStringLiteral("83,00")},
        {"maquinario: so o calculado sem taxa", QStringLiteral("D06"), {}, QStringLiteral("O"), QStringLiteral("MAQ"),
         QStringLiteral("2"), QStringLiteral("3,00"), QStringLiteral("3,00"), QStringLiteral("60,00"), QStringLiteral("80,00"),
         QStringLiteral("140,00")},
        {"HMM: sempre a taxa", QStringLiteral("HMM"), {}, QStringLiteral("O"), QStringLiteral("REF"), QStringLiteral("2"),
         QStringLiteral("60,00"), QStringLiteral("3,00"), QStringLiteral("3,00"), QStringLiteral("80,00"), QStringLiteral("83,00")},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 linha = armador(k.linha, QStringLiteral("A"), k.extras);
        const QString numero = QStringLiteral("TSTU%1").arg(100000 + n++) + QStringLiteral("0");
        cenario(numero, linha, QStringLiteral("20"), k.equip, k.valor, k.horasPasso);
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        prompts.limpa();
        codigos(e, k.resp);
        mede(e, QStringLiteral("10"), QStringLiteral("10"), k.quantidade);
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(e->lblTotalHH->text(), k.totalHH);
        EXPECT_EQ(e->txtQtdHoras->text(), k.horas);
        EXPECT_EQ(e->txtVlrHHCobr->text(), k.hh);
        EXPECT_EQ(e->txtVlrMatCobr->text(), k.material);
        EXPECT_EQ(e->lblTotal->text(), k.total);
        EXPECT_GE(e->dblQuantidade, 1);
        fechaFormulario(e);
        processa();
    }
}

TEST_P(TelaItem, TheProposedStatusWeighsTheLineJustSavedAgainstTheFranchise)
{
    // One unit of 10 x 10 costs 70,00 (40,00 material, 1,5 h at 20,00); each case saves its lines one
    // after the other on a new estimate of a visit awaiting survey, and the proposal after each save
    // counts every line saved so far.
    struct Caso {
        const char* nome;
        double franquia;
        QStringList quantidades;
        QStringList status, condicoes;
    };
    const Caso casos[] = {
        {"primeira linha acima", 100, {QStringLiteral("2")}, {QStringLiteral("AR")}, {QStringLiteral("D")}},
        {"primeira linha abaixo", 100, {QStringLiteral("1")}, {QStringLiteral("AE")}, {QStringLiteral("G")}},
        {"igual a franquia", 140, {QStringLiteral("2")}, {QStringLiteral("AR")}, {QStringLiteral("D")}},
        {"a linha que cruza decide", 100, {QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("AE"), QStringLiteral("AR")},
         {QStringLiteral("G"), QStringLiteral("D")}},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A line of its own per case: its tariff holds the one item the editor prices from.
        const qint64 linha = armador(QStringLiteral("F%1").arg(n), QStringLiteral("A"));
        const QString numero = QStringLiteral("FRQU%1").arg(100000 + n++) + QStringLiteral("0");
        const Cenario c = cenario(numero, linha);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WS' WHERE CRUN_ID = ?"), {c.crun});
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_FRANQUIA = ? WHERE ESMT_ID = ?"), {k.franquia, c.esmt});
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        frmEstimativas* f = tela();
        ASSERT_EQ(f->lblStatusCntr->text().trimmed(), QStringLiteral("WS"));
        for (int i = 0; i < k.quantidades.size(); ++i) {
            SCOPED_TRACE(i);
            if (i > 0) {
                fechaFormulario(e);
                processa();
                clica(f, QStringLiteral("cmdIncluir"));
                processa();
                e = editor();
                ASSERT_NE(e, nullptr);
            }
            codigos(e, QStringLiteral("O"));
            mede(e, QStringLiteral("10"), QStringLiteral("10"), k.quantidades[i]);
            prompts.limpa();
            clica(e, QStringLiteral("cmdGravar"));
            processa();
            EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(f->lblStatusCntr->text(), k.status[i]);
            EXPECT_EQ(f->txtCodStatus->text(), k.condicoes[i]);
        }
        EXPECT_EQ(linhas(), k.quantidades.size());
        executa(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA"));
        fechaFormulario(e);
        processa();
    }
}

// The proposal waits while the owner's approval date box shows any date, a begun one too; a deductible
// that is no number is told and proposes nothing. The line is saved in every case.
TEST_P(TelaItem, TheProposalRunsOnlyWithoutAnApprovalDateAndWithANumberDeductible)
{
    struct Caso {
        const char* nome;
        QString aprovacao, franquia;
        bool propoe;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem data", QString(), QStringLiteral("100,00"), true, QString()},
        {"com data", QStringLiteral("01/02/2026"), QStringLiteral("100,00"), false, QString()},
        {"data comecada", QStringLiteral("01"), QStringLiteral("100,00"), false, QString()},
        {"franquia sem numero", QString(), QStringLiteral("abc"), false, QStringLiteral("Por favor informe um número válido em Vlr Franquia !")},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 linha = armador(QStringLiteral("P%1").arg(n), QStringLiteral("A"));
        const QString numero = QStringLiteral("PRPU%1").arg(400000 + n++) + QStringLiteral("0");
        const Cenario c = cenario(numero, linha);
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WS' WHERE CRUN_ID = ?"), {c.crun});
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        frmEstimativas* f = tela();
        ASSERT_EQ(f->lblStatusCntr->text().trimmed(), QStringLiteral("WS"));
        f->rozDtAprovacao[0]->setText(k.aprovacao);
        f->txtFranquia->setText(k.franquia);
        const QString condicao = f->txtCodStatus->text();
        codigos(e, QStringLiteral("O"));
        // 70,00, below the deductible of 100,00.
        mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
        prompts.limpa();
        clica(e, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagem.isEmpty() ? QStringList{} : QStringList{k.mensagem});
        EXPECT_EQ(linhas(), 1);
        EXPECT_EQ(f->lblStatusCntr->text(), k.propoe ? QStringLiteral("AE") : QStringLiteral("WS"));
        EXPECT_EQ(f->txtCodStatus->text(), k.propoe ? QStringLiteral("G") : condicao);
        executa(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA"));
        fechaFormulario(e);
        processa();
    }
}

TEST_P(TelaItem, AThirdPartyWithItsOwnTariffLineIsPricedFromIt)
{
    const qint64 tp = armador(QStringLiteral("TPL"), QStringLiteral("A"), QStringLiteral("ARM_HH = 15"));
    const qint64 linha = armador(QStringLiteral("DON"), QStringLiteral("A"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ID_TP = ? WHERE ARM_ID = ?"), {tp, linha});
    cenario(QStringLiteral("TPXU1234567"), linha);
    // The third party's own item: 50,00 and 2 h a unit.
    const qint64 itemTp = itemTarifa(tp, servSold, {.descricao = QStringLiteral("SOLDA TP")});
    passo(tp, itemTp, {.ordem = 1, .qtd = 100, .valor = 50, .horas = 2});
    frmItemEst* e = incluir(QStringLiteral("TPXU1234567"));
    ASSERT_NE(e, nullptr);
    codigos(e, QStringLiteral("T"));
    EXPECT_EQ(e->cboServico->currentText(), QStringLiteral("SOLDA TP"));
    mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(e->dblValorHoraArmadorTP, 15);
    EXPECT_EQ(e->lblTotalHH->text(), QStringLiteral("30,00"));
    EXPECT_EQ(e->txtVlrHHCobr->text(), QStringLiteral("30,00"));
    EXPECT_EQ(e->txtVlrMatCobr->text(), QStringLiteral("50,00"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(valor(QStringLiteral("SELECT REPARM_ID FROM ITENS_ESTIMATIVA")).toLongLong(), itemTp);
}

}  // namespace

// A line's table prices one service twice, a dry and a reefer item: each unit's line takes the price
// of the item of its own equipment kind, whichever item was entered first.
TEST_P(TelaItem, AServicePricedForDryAndReeferTakesTheUnitsKindsItem)
{
    const qint64 linha = armador(QStringLiteral("D20"), QStringLiteral("A"), {});
    const qint64 seco = itemTarifa(linha, servSold, {.equip = {QStringLiteral("CON")}, .codigo = QStringLiteral("SLDC")});
    passo(linha, seco, {.ordem = 1, .qtd = 100, .valor = 40, .horas = 1.5});
    const qint64 reefer = itemTarifa(linha, servSold, {.equip = {QStringLiteral("REF")}, .codigo = QStringLiteral("SLDR")});
    passo(linha, reefer, {.ordem = 1, .qtd = 100, .valor = 70, .horas = 1.5});
    struct Caso {
        const char* nome;
        QString equip, material;
    } casos[] = {{"reefer", QStringLiteral("REF"), QStringLiteral("140,00")}, {"dry", QStringLiteral("CON"), QStringLiteral("80,00")}};
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString numero = QStringLiteral("TSTU%1").arg(200000 + n++) + QStringLiteral("0");
        const qint64 crun = visitaDe(numero, tipoDry, entrada, linha);
        unidade(crun, QStringLiteral("20"), k.equip);
        const qint64 esmt = estimativa(crun, linha, 0);
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"), {entrada, entrada, esmt});
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        prompts.limpa();
        codigos(e, QStringLiteral("O"));
        mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("2"));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(e->txtVlrMatCobr->text(), k.material);
        fechaFormulario(e);
        processa();
    }
}

// A code found several times opens its list for the pick; the save is locked meanwhile only when one
// of its items has its kind stored as one blank, not when a kind has no text at all.
TEST_P(TelaItem, ACodeFoundSeveralTimesLocksTheSaveOnlyForAKindWithoutDefinition)
{
    struct Caso {
        const char* nome;
        QString tpCalc;
        bool gravavel;
    } casos[] = {{"em branco", QStringLiteral(" "), false}, {"outra letra", QStringLiteral("Z"), true}};
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 linha = armador(QStringLiteral("K%1").arg(n), QStringLiteral("A"));
        const QString numero = QStringLiteral("KNDU%1").arg(300000 + n++) + QStringLiteral("0");
        const Cenario c = cenario(numero, linha);
        itemTarifa(linha, servSold, {.tpCalc = k.tpCalc, .descricao = QStringLiteral("SOLDA DUPLA")});
        linhaEditor(c.esmt, c.crun, {1, servSold});
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        fechaFormulario(e);
        processa();
        frmEstimativas* f = tela();
        ASSERT_EQ(f->rscmdReparos->rowCount(), 1);
        f->DataGrid1->setCurrentIndex(f->rscmdReparos->index(0, 0));
        clica(f, QStringLiteral("cmdAlterarItem"));
        processa();
        e = editor();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->cmdGravar->isEnabled());
        prompts.limpa();
        digita(e, QStringLiteral("txtCodServico"), QStringLiteral("SOLD"));
        foca(e, QStringLiteral("txtComprimento"));
        processa();
        EXPECT_EQ(e->cboServico->count(), 2);
        EXPECT_EQ(e->cmdGravar->isEnabled(), k.gravavel);
        fechaFormulario(e);
        processa();
    }
}

// With "Validar Itens" ticked, saving a new line goes on to the grid's first line.
TEST_P(TelaItem, ValidatingAfterANewLineLoadsTheFirstLine)
{
    const Cenario c = cenario(QStringLiteral("ABCU1234567"), arm);
    const qint64 primeira = linhaEditor(c.esmt, c.crun, {1, servSold});
    linhaEditor(c.esmt, c.crun, {2, servSold});
    frmItemEst* e = incluir(QStringLiteral("ABCU1234567"));
    ASSERT_NE(e, nullptr);
    e->chkValidar->setChecked(true);
    codigos(e, QStringLiteral("O"));
    mede(e, QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("2"));
    clica(e, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(e->lblItem->property("tag").toLongLong(), primeira);
}

// A service box of blanks is not an empty box: the trimmed code is looked up, found nowhere and told;
// an empty box asks nothing.
TEST_P(TelaItem, AServiceBoxOfBlanksIsLookedUpAndRefused)
{
    cenario(QStringLiteral("ABCU1234567"), arm);
    frmItemEst* e = incluir(QStringLiteral("ABCU1234567"));
    ASSERT_NE(e, nullptr);
    prompts.limpa();
    codigos(e, QStringLiteral("O"), QStringLiteral("  "));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado na tabela do cliente !")});
    EXPECT_TRUE(e->txtCodServico->text().isEmpty());
    EXPECT_EQ(e->cboServico->count(), 0);
    prompts.limpa();
    codigos(e, QStringLiteral("O"), QString());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

// The repair-kind text: trimmed, in capitals and without apostrophes when left; emptied for a new line.
TEST_P(TelaItem, TheRepairKindTextIsNormalisedAndEmptiedForANewLine)
{
    cenario(QStringLiteral("ABCU1234567"), arm);
    frmItemEst* e = incluir(QStringLiteral("ABCU1234567"));
    ASSERT_NE(e, nullptr);
    e->txtTpRep->setText(QStringLiteral("  d'agua  "));
    foca(e, QStringLiteral("txtTpRep"));
    foca(e, QStringLiteral("txtObservacao"));
    processa();
    EXPECT_EQ(e->txtTpRep->text(), QStringLiteral("DAGUA"));
    e->NovoItem();
    EXPECT_TRUE(e->txtTpRep->text().isEmpty());
}

// An entry of the drop-down whose own price item does not apply to the unit's equipment kind prices
// with the service's item that does; a service with no item that applies is refused.
TEST_P(TelaItem, ChoosingAServiceFindsThePriceItemThatAppliesToTheUnit)
{
    const qint64 linha = armador(QStringLiteral("D21"), QStringLiteral("A"), {});
    const qint64 reefer =
        itemTarifa(linha, servSold, {.equip = {QStringLiteral("REF")}, .descricao = QStringLiteral("SOLDA A"), .codigo = QStringLiteral("SLDA")});
    passo(linha, reefer, {.ordem = 1, .qtd = 100, .valor = 70, .horas = 1.5});
    const qint64 seco =
        itemTarifa(linha, servSold, {.equip = {QStringLiteral("CON")}, .descricao = QStringLiteral("SOLDA B"), .codigo = QStringLiteral("SLDB")});
    passo(linha, seco, {.ordem = 1, .qtd = 100, .valor = 40, .horas = 1.5});
    struct Caso {
        const char* nome;
        QString equip;
        QStringList mensagens;
        qint64 item;
        QString material;
    };
    const Caso casos[] = {
        {"o item que vale para o tipo", QStringLiteral("CON"), {}, seco, QStringLiteral("80,00")},
        {"nenhum item vale", QStringLiteral("TNK"), {QStringLiteral("Favor verificar se existem valores cadastrados ou a localidade está correta!")}, reefer,
         {}},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString numero = QStringLiteral("TSTU%1").arg(300000 + n++) + QStringLiteral("0");
        const qint64 crun = visitaDe(numero, tipoDry, entrada, linha);
        unidade(crun, QStringLiteral("20"), k.equip);
        const qint64 esmt = estimativa(crun, linha, 0);
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE ESMT_ID = ?"), {entrada, entrada, esmt});
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        codigos(e, QStringLiteral("O"), QString());
        e->cboServico->setEditText(QStringLiteral("SOLDA A"));
        e->cboServico->showPopup();
        processa();
        e->cboServico->hidePopup();
        ASSERT_EQ(e->cboServico->count(), 1);
        prompts.limpa();
        e->cboServico->setCurrentIndex(0);
        emit e->cboServico->activated(0);
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        EXPECT_EQ(e->txtQuantidade->isEnabled(), k.mensagens.isEmpty());
        EXPECT_EQ(e->cboServico->currentData(itemest::kPapelItem).toLongLong(), k.item);
        if (k.mensagens.isEmpty()) {
            mede(e, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("2"));
            EXPECT_EQ(e->txtVlrMatCobr->text(), k.material);
        }
        fechaFormulario(e);
        processa();
    }
}

QV_NOS_DOIS_BANCOS(TelaItem);

// The lines coded "HSDx" and "HSUDx" find a typed location code only among their own locations; the
// others (ZEV and HSUD among them) find every location.
TEST_P(TelaItem, ATypedLocationCodeOfAnHsdxLineFindsOnlyThatLinesLocations)
{
    const qint64 outra = armador(QStringLiteral("OUT"), QStringLiteral("A"));
    struct Caso {
        const char* linha;
        const char* local;
        bool achado;
    };
    const Caso casos[] = {
        {"HSDx", "HL1", true},  {"HSDx", "HL2", false}, {"HSDx", "HL3", false}, {"HSUDx", "HL1", true},
        {"HSUDx", "HL2", false}, {"HSUD", "HL2", true},  {"ZEV", "HL3", true},   {"HSDX", "HL2", true},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.linha) + " " + k.local);
        const qint64 linha = armador(QString::fromLatin1(k.linha), QStringLiteral("A"));
        executa(QStringLiteral("DELETE FROM REPARO_LOCAL WHERE LOCAL_CODE IN ('HL1', 'HL2', 'HL3')"));
        executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_CODE, LOCAL_NOME, ARM_ID) VALUES ('HL1', 'DA LINHA', ?), "
                               "('HL2', 'DE OUTRA LINHA', ?), ('HL3', 'SEM LINHA', NULL)"),
                {linha, outra});
        const QString numero = QStringLiteral("TSTU%1").arg(200000 + n++) + QStringLiteral("0");
        cenario(numero, linha);
        frmItemEst* e = incluir(numero);
        ASSERT_NE(e, nullptr);
        prompts.limpa();
        digita(e, QStringLiteral("txtCodLocal"), QString::fromLatin1(k.local));
        foca(e, QStringLiteral("txtCodAvaria"));
        processa();
        if (k.achado) {
            EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(e->cboLocal->count(), 1);
            EXPECT_EQ(e->txtCodLocal->text(), QString::fromLatin1(k.local));
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
            EXPECT_TRUE(e->txtCodLocal->text().isEmpty());
        }
        fechaFormulario(e);
        processa();
    }
}
