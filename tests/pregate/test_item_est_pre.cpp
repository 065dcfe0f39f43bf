// The pre-estimate line editor (frmItemEstPre): the pricing's arithmetic as one table of cases, and the
// editor driven offscreen over a seeded tariff: a square line in metres, a third-party line priced from
// the client's line for third parties, a washing line with the pre-registration's washing order, the
// save's refusals and a failure inside it that writes nothing.

#include "pregate/dados/LinhaPreEstimativa.h"
#include "pregate/estimativa/PrecoItemPre.h"
#include "pregate/estimativa/frmItemEstPre.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "pregate/FormulariosPregate.h"

#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "shell/Sessao.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include "PreEstimativaDeTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

using namespace qv;
using namespace qv::test;

namespace {

// ---- the arithmetic ---------------------------------------------------------------------------

TEST(PrecoItemPre, MedidaPorUnidadeETipoDeCalculo)
{
    const struct {
        const char* unidade;
        const char* tipo;
        double comprimento, largura;
        std::optional<double> medida;
        bool conhecida;
    } casos[] = {
        {"MT", "Q", 250, 120, 3.0, true},    {"MM", "L", 5, 0, 50.0, true},     {"CM", "L", 0, 30, 30.0, true},
        {"CM", "L", 200, 30, 0.0, true},     {"CM", "P", 2, 1, 6.0, true},      {"CM", "U", 7, 9, 1.0, true},
        {"CM", "C", 7, 9, 0.0, true},        {"KM", "Q", 250, 120, 0.0, false}, {"KM", "P", 250, 120, 0.0, false},
        {"CM", " ", 2, 1, std::nullopt, true}, {"MT", "Q", 0, 0, 1.0, true},
    };
    for (const auto& c : casos) {
        bool conhecida = true;
        const std::optional<double> m =
            pre::medidaItemPre(QString::fromLatin1(c.unidade), QString::fromLatin1(c.tipo), c.comprimento, c.largura, &conhecida);
        const std::string caso = std::string(c.unidade) + "/" + c.tipo + " " + std::to_string(c.comprimento) + "x" + std::to_string(c.largura);
        ASSERT_EQ(m.has_value(), c.medida.has_value()) << caso;
        if (m)
            EXPECT_NEAR(*m, *c.medida, 1e-9) << caso;
        EXPECT_EQ(conhecida, c.conhecida) << caso;
    }
}

TEST(PrecoItemPre, TaxasDoResponsavelDaLinhaEDoEquipamento)
{
    // Dry rate 20, machinery rate 30, line for third parties at 25, own third-party rate 15 with 10 %.
    auto base = [](const char* equip) {
        pre::EntradaPrecoPre e;
        e.horas = 10;
        e.material = 100;
        e.tpEquip = QString::fromLatin1(equip);
        e.taxaSeca = 20;
        e.taxaMaquina = 30;
        e.valorHoraTp = 25;
        e.hhTp = 15;
        e.percenTp = 10;
        return e;
    };
    struct Caso {
        const char* nome;
        pre::EntradaPrecoPre e;
        double totalHH, horasCobradas, hhCobrado, materialCobrado;
    };
    std::vector<Caso> casos;
    casos.push_back({"seco, dono", base("CON"), 200, 10, 200, 100});
    {
        Caso c{"maquinario calcula na taxa de maquina e cobra na seca", base("MAQ"), 300, 10, 200, 100};
        casos.push_back(c);
    }
    {
        Caso c{"HMM reefer calcula na seca e cobra na de maquina", base("REF"), 200, 10, 300, 100};
        c.e.hmm = true;
        casos.push_back(c);
    }
    {
        Caso c{"terceiro com linha para terceiros", base("CON"), 250, 10, 250, 100};
        c.e.terceiro = c.e.linhaTpAchada = true;
        casos.push_back(c);
    }
    {
        Caso c{"terceiro sem linha, opcao TP da linha", base("CON"), 150, 11, 165, 110};
        c.e.terceiro = c.e.armTp = true;
        casos.push_back(c);
    }
    {
        Caso c{"terceiro com linha e opcao TP: acrescimo nas horas e no material", base("CON"), 250, 11, 250, 110};
        c.e.terceiro = c.e.armTp = c.e.linhaTpAchada = true;
        casos.push_back(c);
    }
    {
        Caso c{"terceiro sem linha nem opcao: taxa propria", base("REF"), 300, 10, 300, 100};
        c.e.terceiro = true;
        casos.push_back(c);
    }
    {
        Caso c{"HMM terceiro: taxa da linha para terceiros mesmo sem linha", base("CON"), 250, 10, 200, 100};
        c.e.hmm = c.e.terceiro = true;
        casos.push_back(c);
    }
    {
        Caso c{"responsavel N zera tudo", base("CON"), 0, 0, 0, 0};
        c.e.nenhum = true;
        casos.push_back(c);
    }
    {
        Caso c{"lavagem nao cobra mao de obra", base("CON"), 200, 10, 0, 100};
        c.e.lavagem = true;
        casos.push_back(c);
    }
    for (const Caso& c : casos) {
        const pre::PrecoItemPre p = pre::precificaItemPre(c.e);
        EXPECT_DOUBLE_EQ(p.horasCalculadas, c.e.nenhum ? 0 : 10) << c.nome;
        EXPECT_DOUBLE_EQ(p.totalHH, c.totalHH) << c.nome;
        EXPECT_DOUBLE_EQ(p.totalMaterial, c.e.nenhum ? 0 : 100) << c.nome;
        EXPECT_DOUBLE_EQ(p.horasCobradas, c.horasCobradas) << c.nome;
        EXPECT_DOUBLE_EQ(p.hhCobrado, c.hhCobrado) << c.nome;
        EXPECT_DOUBLE_EQ(p.materialCobrado, c.materialCobrado) << c.nome;
        EXPECT_DOUBLE_EQ(p.total, c.hhCobrado + c.materialCobrado) << c.nome;
    }

    // Typed charged hours: machinery rate for a reefer item, the third party's rate when set, else dry.
    pre::EntradaPrecoPre ref = base("REF");
    EXPECT_DOUBLE_EQ(pre::maoDeObraDasHoras(3, ref), 90);
    pre::EntradaPrecoPre tp = base("MAQ");
    tp.terceiro = true;
    EXPECT_DOUBLE_EQ(pre::maoDeObraDasHoras(3, tp), 75);
    tp.valorHoraTp = 0;
    EXPECT_DOUBLE_EQ(pre::maoDeObraDasHoras(3, tp), 60);
}

// ---- the editor -------------------------------------------------------------------------------

class TelaItemPre : public MundoPreEstimativa {
protected:
    void SetUp() override
    {
        MundoPreEstimativa::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = kPreVistoriador;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        executa(QStringLiteral("INSERT INTO REPARO_RESPONSE (RESPO_ID, RESPO_CODE, RESPO_NOME) VALUES (7, 'X', 'CANCELADO')"));
        executa(QStringLiteral("UPDATE SERVICOS SET MATER_ID = 13 WHERE SERV_ID IN (81, 82)"));
        // The client MSC prices third-party damage from HL's tariff at HL's rate (40).
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_ID_TP = 25, ARM_UND = 'MT' WHERE ARM_ID = 3"));
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_HH = 40 WHERE ARM_ID = 25"));
        precad = devolucao();
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TYPE = 'CON' WHERE CNTR_NUMERO = 'MSCU1234565'"));
        cntr = db().scalar(QStringLiteral("SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toLongLong();
        esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
        // RP1 on MSC: square measure, 8,00 and 0,5 h per m² step; on HL: 12,00 and 1 h. WSH on MSC: unit 30,00.
        reparoMsc = item(3, kPreServReparo, QStringLiteral("RP1"), QStringLiteral("REPAIR PANEL"), QStringLiteral("Q"), 8, 0.5);
        item(25, kPreServReparo, QStringLiteral("RP1"), QStringLiteral("REPAIR PANEL"), QStringLiteral("Q"), 12, 1);
        item(3, kPreServLavagem, QStringLiteral("WSH"), QStringLiteral("WASHING 20 UNIT"), QStringLiteral("U"), 30, 0);
        linhasAntes = conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK"));
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            if (editor)
                editor->close();
            processa();
            sessao() = Sessao{};
        }
        MundoPreEstimativa::TearDown();
    }

    // A tariff item of the line usable on "DX" locations of dry units, with one price step of 1000 units.
    qint64 item(qint64 armId, qint64 servId, const QString& codigo, const QString& descricao, const QString& tpCalc, double valor, double horas)
    {
        const qint64 id = db().scalar(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_TP_CALC, "
                                                     "SERV_ATIVO) VALUES (?, ?, ?, ?, ?, 'S') RETURNING REPARM_ID"),
                                      {armId, servId, codigo, descricao, tpCalc})
                              .toLongLong();
        executa(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'CON')"), {id});
        executa(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, 'DX', ?)"),
                {armId, servId, id});
        executa(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, "
                               "REPARM_CODE) VALUES (?, ?, 1, 1000, ?, ?, ?)"),
                {id, armId, valor, horas, codigo});
        return id;
    }

    AberturaItemPre abertura(bool novo = true, qint64 itesId = 0) const
    {
        AberturaItemPre a;
        a.novo = novo;
        a.itesId = itesId;
        a.precadId = precad;
        a.esmtId = esmt;
        a.armId = kRecMsc;
        a.armCode = QStringLiteral("MSC");
        a.armador = true;
        a.unidade = QStringLiteral("MT");
        a.tamanho = QStringLiteral("20");
        a.cntrId = cntr;
        a.taxaSeca = 20;
        a.taxaMaquina = 30;
        a.referencia = QStringLiteral("MSCU 123456-5");
        return a;
    }
    void abre(const AberturaItemPre& a)
    {
        mostra(&tela);
        editor = abreItemEstPre(&tela, a, [this] { ++recargas; });
        mostra(editor);
        processa();
    }
    // Types a line as a surveyor would: location, damage, party, service code, measures, then leaves the
    // quantity (the pricing).
    void digitaLinha(const QString& resp, const QString& servico, const QString& comprimento, const QString& largura, const QString& quantidade)
    {
        digita(editor, QStringLiteral("txtCodLocal"), QStringLiteral("DX1N"));
        digita(editor, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"));
        digita(editor, QStringLiteral("txtCodResp"), resp);
        digita(editor, QStringLiteral("txtCodServico"), servico);
        digita(editor, QStringLiteral("txtComprimento"), comprimento);
        digita(editor, QStringLiteral("txtLargura"), largura);
        digita(editor, QStringLiteral("txtQuantidade"), quantidade);
        foca(editor, QStringLiteral("txtObservacao"));
        processa();
    }
    QString valores() const
    {
        return QStringList{editor->lblQtdHoras->text(), editor->lblTotalHH->text(), editor->lblTotalMat->text(), editor->txtQtdHoras->text(),
                           editor->txtVlrHHCobr->text(), editor->txtVlrMatCobr->text(), editor->lblTotal->text()}
            .join(QLatin1Char('|'));
    }
    QString linhaGravada(int item) const
    {
        db::Leitor l = db().le(QStringLiteral("SELECT ITES_RESPONSAVEL, ITES_STATUS, SERV_ID, REPARM_ID, ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, "
                                              "ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL FROM PRE_ITENS_ESTIMATIVA "
                                              "WHERE ESMT_ID = ? AND ITES_ITEM = ?"),
                               {esmt, item});
        if (!l.proxima())
            return QStringLiteral("(nenhuma)");
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
            .arg(l.texto(QStringLiteral("ITES_RESPONSAVEL")).trimmed(), l.texto(QStringLiteral("ITES_STATUS")).trimmed())
            .arg(l.inteiro(QStringLiteral("SERV_ID")))
            .arg(l.inteiro(QStringLiteral("REPARM_ID")) == reparoMsc ? QStringLiteral("MSC") : QStringLiteral("outro"))
            .arg(l.numero(QStringLiteral("ITES_QTD_HORAS")))
            .arg(l.numero(QStringLiteral("ITES_VLR_TOT_HORAS")))
            .arg(l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB")))
            .arg(l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB")))
            .arg(l.numero(QStringLiteral("ITES_VLR_TOT_GERAL")));
    }

    qint64 precad = 0, cntr = 0, esmt = 0, reparoMsc = 0;
    int linhasAntes = 0, recargas = 0;
    QWidget tela;
    QPointer<frmItemEstPre> editor;
};

// Three lines one after the other: each priced on leaving the quantity, saved with its log row, the
// screen's grid reloaded and the editor cleared for the next number; the washing line also leaves the
// pre-registration's washing order, and deleting it removes that order only.
TEST_P(TelaItemPre, TresLinhasPrecificadasEGravadas)
{
    // A visit's order under the same id as the pre-registration: never touched.
    executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (?, 4, 10, 'N')"), {precad});
    abre(abertura());
    ASSERT_FALSE(editor.isNull());
    EXPECT_FALSE(tela.isEnabled());
    EXPECT_EQ(editor->lblItem->text(), QStringLiteral("0001"));
    EXPECT_EQ(editor->txtCodResp->text(), QStringLiteral("O"));
    EXPECT_EQ(editor->lblArmador->text(), QStringLiteral("MEDITERRANEAN SHIPPING"));
    // A service without a tariff row here disables the quantity; clearing for a new line leaves it so.
    executa(QStringLiteral("UPDATE SERVICOS SET MATER_ID = NULL WHERE SERV_ID = ?"), {kPreServReparo});
    digita(editor, QStringLiteral("txtCodLocal"), QStringLiteral("DX1N"));
    foca(editor, QStringLiteral("txtCodServico"));
    digita(editor, QStringLiteral("txtCodServico"), QStringLiteral("RP1"));
    foca(editor, QStringLiteral("txtComprimento"));
    processa();
    ASSERT_FALSE(editor->txtQuantidade->isEnabled()) << prompts.textos().join(QLatin1Char('|')).toStdString();
    clica(editor, QStringLiteral("cmdNovo"));
    processa();
    EXPECT_FALSE(editor->txtQuantidade->isEnabled());
    executa(QStringLiteral("UPDATE SERVICOS SET MATER_ID = 13 WHERE SERV_ID = ?"), {kPreServReparo});
    prompts.limpa();

    // 250 x 120 cm in metres is 3 m², within the step; twice its 8,00 and 0,5 h (dry rate 20).
    digitaLinha(QStringLiteral("O"), QStringLiteral("RP1"), QStringLiteral("250"), QStringLiteral("120"), QStringLiteral("2"));
    EXPECT_EQ(valores(), QStringLiteral("1,00|20,00|16,00|1,00|20,00|16,00|36,00"));
    ASSERT_TRUE(editor->cmdGravar->isEnabled());
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(linhaGravada(1), QStringLiteral("O|C|81|MSC|1|20|20|16|36"));
    EXPECT_EQ(recargas, 1);
    EXPECT_EQ(editor->lblItem->text(), QStringLiteral("0002"));
    EXPECT_EQ(editor->txtQuantidade->text(), QStringLiteral("1,00"));
    EXPECT_FALSE(editor->cmdGravar->isEnabled());

    // "T": HL's tariff (12,00 and 1 h) at HL's rate 40.
    digitaLinha(QStringLiteral("T"), QStringLiteral("RP1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(valores(), QStringLiteral("1,00|40,00|12,00|1,00|40,00|12,00|52,00"));
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(linhaGravada(2), QStringLiteral("T|C|81|outro|1|40|40|12|52"));

    // The washing of a 20' unit: no labour charged, the order kept under the pre-registration.
    digitaLinha(QStringLiteral("O"), QStringLiteral("WSH"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(editor->txtVlrHHCobr->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->lblTotal->text(), QStringLiteral("30,00"));
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(recargas, 3);
    const std::optional<dados::LavagemPreCadastro> lav = dados::lavagemDoPreCadastro(db(), precad);
    ASSERT_TRUE(lav.has_value());
    EXPECT_EQ(lav->lavId, 3);
    EXPECT_DOUBLE_EQ(lav->valor, 55.56);
    EXPECT_EQ(lav->status, QStringLiteral("N"));

    const QStringList log = linhasDoLog().mid(linhasAntes);
    EXPECT_EQ(log, (QStringList{QStringLiteral("MSCU1234565|Item RP1 - Talvik|Inclusao|EVA|Item Estimativa_Pre"),
                                QStringLiteral("MSCU1234565|Item RP1 - Talvik|Inclusao|EVA|Item Estimativa_Pre"),
                                QStringLiteral("MSCU1234565|Item WSH - Talvik|Inclusao|EVA|Item Estimativa_Pre")}));

    const qint64 lavagem =
        db().scalar(QStringLiteral("SELECT ITES_ID FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND ITES_ITEM = 3"), {esmt}).toLongLong();
    EXPECT_TRUE(dados::excluiLinhaPreEstimativa(db(), lavagem, precad).lavagemExcluida);
    EXPECT_FALSE(dados::lavagemDoPreCadastro(db(), precad).has_value());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {precad}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 2);

    editor->close();
    processa();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(tela.isEnabled());
}

// Relacionar straight after the service, the quantity box never left: the line is priced from the boxes
// as they stand before it is stored, exactly as leaving the quantity would have priced it.
TEST_P(TelaItemPre, RelacionarSemSairDaQuantidadeGravaALinhaPrecificada)
{
    abre(abertura());
    ASSERT_FALSE(editor.isNull());
    digita(editor, QStringLiteral("txtCodLocal"), QStringLiteral("DX1N"));
    digita(editor, QStringLiteral("txtCodAvaria"), QStringLiteral("DT"));
    digita(editor, QStringLiteral("txtCodResp"), QStringLiteral("O"));
    digita(editor, QStringLiteral("txtCodServico"), QStringLiteral("RP1"));
    foca(editor, QStringLiteral("txtComprimento"));
    ASSERT_TRUE(editor->cmdGravar->isEnabled());
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    const QString direto = linhaGravada(1);

    // The same line typed again and priced by leaving the quantity.
    digitaLinha(QStringLiteral("O"), QStringLiteral("RP1"), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("1,00"));
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(direto, QStringLiteral("O|C|81|MSC|0.5|10|10|8|18"));
    EXPECT_EQ(linhaGravada(2), direto);
}

// A stored line opens with its whole number and values; saving it changes it in place.
TEST_P(TelaItemPre, LinhaGravadaAbreEAlteraNoLugar)
{
    dados::GravacaoLinhaPre l = linha(esmt, precad);
    l.reparmId = reparoMsc;
    const qint64 ites = dados::gravaLinhaPreEstimativa(db(), l).itesId;
    executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_ITEM = 10000 WHERE ITES_ID = ?"), {ites});
    abre(abertura(false, ites));
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->lblItem->text(), QStringLiteral("10000"));
    EXPECT_EQ(editor->lblStatus->text(), QStringLiteral("CADASTRADO"));
    EXPECT_EQ(editor->txtCodServico->text(), QStringLiteral("RP1"));
    // The stored total as a plain number on this editor.
    EXPECT_EQ(editor->lblTotal->text(), QStringLiteral("42,5"));
    digita(editor, QStringLiteral("txtObservacao"), QStringLiteral("AMASSADO"));
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ITES_OBSERVACAO FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {ites}).toString(),
              QStringLiteral("AMASSADO"));
    EXPECT_EQ(linhasDoLog().last(), QStringLiteral("MSCU1234565|Item RP1 - Talvik|Alteracao|EVA|Item Estimativa_Pre"));
    // After the save the editor stands on a new line: its number keeps the last four digits.
    EXPECT_EQ(editor->lblItem->text(), QStringLiteral("0001"));
}

// A stored line's save button: a sent line may be saved again unless its service's kind is "SEM
// DEFINIÇÃO"; a cancelled line never.
TEST_P(TelaItemPre, LinhaEnviadaSemDefinicaoAbreSemRelacionar)
{
    struct Caso {
        const char* tpCalc;
        const char* status;
        bool habilitado;
    };
    const Caso casos[] = {{"Q", "E", true}, {" ", "E", false}, {"Q", "X", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tpCalc) + k.status);
        executa(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA"));
        dados::GravacaoLinhaPre l = linha(esmt, precad);
        l.reparmId = reparoMsc;
        const qint64 ites = dados::gravaLinhaPreEstimativa(db(), l).itesId;
        executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_STATUS = ? WHERE ITES_ID = ?"), {QString::fromLatin1(k.status), ites});
        executa(QStringLiteral("UPDATE REPARO_ARMADOR SET REPARM_TP_CALC = ? WHERE REPARM_ID = ?"), {QString::fromLatin1(k.tpCalc), reparoMsc});
        abre(abertura(false, ites));
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(editor->cmdGravar->isEnabled(), k.habilitado);
        editor->close();
        processa();
    }
}

// A service box of blanks is not empty: its trimmed code is looked up, found nowhere and told.
TEST_P(TelaItemPre, CodigoDeServicoEmBrancoEProcurado)
{
    abre(abertura());
    ASSERT_FALSE(editor.isNull());
    digita(editor, QStringLiteral("txtCodLocal"), QStringLiteral("DX1N"));
    foca(editor, QStringLiteral("txtCodServico"));
    prompts.limpa();
    digita(editor, QStringLiteral("txtCodServico"), QStringLiteral("   "));
    foca(editor, QStringLiteral("txtComprimento"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado na tabela do cliente !")});
    EXPECT_TRUE(editor->txtCodServico->text().isEmpty());
    EXPECT_EQ(editor->cboServico->count(), 0);
    // An empty box asks nothing.
    prompts.limpa();
    foca(editor, QStringLiteral("txtCodServico"));
    foca(editor, QStringLiteral("txtComprimento"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty());
}

// A stored line whose price item has no kind of calculation stops the opening at the notice (OK only,
// no icon), and the pre-estimate screen stays enabled.
TEST_P(TelaItemPre, LinhaSemTipoDeCalculoDeixaATelaHabilitada)
{
    dados::GravacaoLinhaPre l = linha(esmt, precad);
    l.reparmId = reparoMsc;
    const qint64 ites = dados::gravaLinhaPreEstimativa(db(), l).itesId;
    executa(QStringLiteral("UPDATE REPARO_ARMADOR SET REPARM_TP_CALC = NULL WHERE REPARM_ID = ?"), {reparoMsc});
    registraFormulariosPregate();
    TelaPreParaItem v;
    v.precadId = precad;
    v.esmtId = esmt;
    v.armId = kRecMsc;
    v.armCode = QStringLiteral("MSC");
    v.cliente = QStringLiteral("Armador");
    v.unidade = QStringLiteral("MT");
    v.tamanho = QStringLiteral("20");
    v.cntrId = cntr;
    v.numero = QStringLiteral("MSCU 123456-5");
    dados::LinhaDaGrade g;
    g.itesId = ites;
    v.linha = g;
    mostra(&tela);
    editor = qobject_cast<frmItemEstPre*>(abreItemPre(&tela, ModoItemPre::Alteracao, v));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor informar o tipo de cálculo,no cadastro do Serviço/Armador")});
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Nenhum);
    EXPECT_TRUE(tela.isEnabled());
    if (editor)
        delete editor.data();
}

// The save's refusals write nothing; a failure inside its transaction (the log row refused) writes
// neither the line nor the washing order.
TEST_P(TelaItemPre, RecusasEFalhaNaoGravamNada)
{
    // The screen learns of unsaved lines once the checks pass, before the write, failed or not.
    int marcas = 0;
    AberturaItemPre a = abertura();
    a.antesDeGravar = [&marcas] { ++marcas; };
    abre(a);
    ASSERT_FALSE(editor.isNull());
    digitaLinha(QStringLiteral("X"), QStringLiteral("RP1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    prompts.limpa();
    editor->cmdGravar->setEnabled(true);
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(),
              QStringList{QStringLiteral("Para cancelar um reparo utilize o botão Cancelar Item da tela de Controle de Estimativas !")});

    prompts.limpa();
    editor->parAvaria->limpa();
    digita(editor, QStringLiteral("txtCodResp"), QStringLiteral("O"));
    foca(editor, QStringLiteral("txtObservacao"));
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Infome a avaria detectada !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA")), 0);
    EXPECT_EQ(marcas, 0);

    logRecusa(QStringLiteral("Item Estimativa_Pre"));
    digitaLinha(QStringLiteral("O"), QStringLiteral("WSH"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    prompts.limpa();
    clica(editor, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA")), 0);
    EXPECT_FALSE(dados::lavagemDoPreCadastro(db(), precad).has_value());
    EXPECT_EQ(recargas, 0);
    EXPECT_EQ(marcas, 1);
    // What was typed stays for another try.
    EXPECT_EQ(editor->txtCodServico->text(), QStringLiteral("WSH"));
}

QV_NOS_DOIS_BANCOS(TelaItemPre);

}  // namespace
