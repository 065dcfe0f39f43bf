// The code box of the registers: its required test, what a code of blanks stores, the duplicate test on
// leaving the box and which checks move the focus, on the real forms and both engines.
#include "TelaRegistro.h"

#include "registers/FrmCliente.h"
#include "registers/FrmTransp.h"
#include "registers/frmCarga.h"
#include "registers/frmDepot.h"
#include "registers/frmReeferService.h"
#include "registers/frmTipoInstrucao.h"

#include <functional>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

class CodigosDosCadastros : public TesteTela {
protected:
    // Closes the open register (and its edit form) before the next case opens another.
    void fecha()
    {
        delete nav->edicao();
        delete nav;
        nav = nullptr;
    }
};

// A code box holding only blanks passes the save's required test (it is tested as typed); each register
// then stores what its rule leaves of it. (A client's code typed on a new row is trimmed on leaving the
// box, so the client's case is a changed row.)
TEST_P(CodigosDosCadastros, ACodeOfBlanksPassesTheSaveAndIsStoredAsEachRegisterKeepsIt)
{
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C9', 'CLIENTE')"));
    const struct {
        const char* registro;
        std::function<FrmEdicao*()> abreEdicao;
        std::function<void(FrmEdicao*)> preenche;
        const char* codigo;  // the stored code
        const char* consulta;
    } casos[] = {
        {"clientes",
         [&] {
             abre<FrmCliente>();
             return altera(QStringLiteral("txtCodigo"), QStringLiteral("C9"));
         },
         [&](FrmEdicao* e) { digita(e, QStringLiteral("txtCodigo"), QStringLiteral("   ")); }, "   ", "SELECT CLIENTE_CODE FROM CLIENTES"},
        {"reefer",
         [&] {
             abre<frmReeferService>();
             return inclui();
         },
         [&](FrmEdicao* e) {
             digita(e, QStringLiteral("txtCode"), QStringLiteral("   "));
             digita(e, QStringLiteral("txtNome"), QStringLiteral("reefer"));
             digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11222333000181"));
         },
         "   ", "SELECT REF_CODE FROM REEFER_SERVICE"},
        {"transportadoras",
         [&] {
             abre<FrmTransp>();
             return inclui();
         },
         [&](FrmEdicao* e) {
             digita(e, QStringLiteral("txtCode"), QStringLiteral("   "));
             digita(e, QStringLiteral("txtNome"), QStringLiteral("transp"));
             escolhe(e, QStringLiteral("cboPar"), QStringLiteral("SIM"));
         },
         "", "SELECT TRANSP_CODE FROM TRANSPORT"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.registro);
        prompts.limpa();
        FrmEdicao* e = k.abreEdicao();
        ASSERT_TRUE(e);
        k.preenche(e);
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QString::fromLatin1(k.consulta)).toString(), QString::fromLatin1(k.codigo));
        fecha();
    }
}

// On leaving the code box of a new row the box is rewritten and looked up; a changed row's box is left
// as typed and not looked up.
TEST_P(CodigosDosCadastros, TheCodeIsRewrittenAndLookedUpOnLeavingOnlyOnANewRow)
{
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C1', 'UM')"));
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES ('C2', 'DOIS')"));
    abre<FrmCliente>();
    FrmEdicao* e = altera(QStringLiteral("txtCodigo"), QStringLiteral("C2"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral(" c1 "));
    foca(e, QStringLiteral("chkAtivo"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodigo")), QStringLiteral(" C1 "));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(e, QStringLiteral("cmdSair"));
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral(" c1 "));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCodigo")), QStringLiteral("C1"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo já Cadastrado !")});
}

// The duplicate test on leaving the code box compares the text its register names: the carriers' in
// capitals and trimmed (accents kept), the cargo types' without taking its apostrophes out; leaving the
// instruction type's box for Sair does nothing at all.
TEST_P(CodigosDosCadastros, TheDuplicateTestComparesTheTextEachRegisterNames)
{
    executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TRA', 'T')"));
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_CODE, CARG_NOME) VALUES ('AB', 'CARGA')"));
    executa(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME) VALUES ('DMG', 'DANO')"));
    const struct {
        const char* registro;
        std::function<void()> abre;
        const char* caixa;
        const char* digitado;
        const char* destino;
        QStringList mensagens;
    } casos[] = {
        {"transportadora acentuada", [&] { abre<FrmTransp>(); }, "txtCode", "trã", "txtNome", {}},
        {"transportadora", [&] { abre<FrmTransp>(); }, "txtCode", " tra ", "txtNome", {QStringLiteral("Codigo já Cadastrado !")}},
        {"carga com apostrofo", [&] { abre<frmCarga>(); }, "txtCode", "a'b", "txtNome", {}},
        {"carga", [&] { abre<frmCarga>(); }, "txtCode", "ab", "txtNome", {QStringLiteral("Codigo já Cadastrado !")}},
        {"instrucao para Sair", [&] { abre<frmTipoInstrucao>(); }, "txtCodigo", "dmg", "cmdSair", {}},
        {"instrucao", [&] { abre<frmTipoInstrucao>(); }, "txtCodigo", "dmg", "txtNome", {QStringLiteral("Codigo já Cadastrado !")}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.registro);
        prompts.limpa();
        k.abre();
        FrmEdicao* e = inclui();
        ASSERT_TRUE(e);
        digita(e, QString::fromLatin1(k.caixa), QString::fromUtf8(k.digitado));
        foca(e, QString::fromLatin1(k.destino));
        EXPECT_EQ(prompts.textos(), k.mensagens);
        fecha();
    }
}

// The carriers' log row names the code box's text as typed.
TEST_P(CodigosDosCadastros, TheCarriersLogRowNamesTheCodeAsTyped)
{
    abre<FrmTransp>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" trã "));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("transp"));
    escolhe(e, QStringLiteral("cboPar"), QStringLiteral("SIM"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT TRANSP_CODE FROM TRANSPORT")).toString(), QStringLiteral("TRA"));
    EXPECT_EQ(ultimoLog().value(0), QStringLiteral("TRÃ"));  // the typed text (the log trims it), not the stored code
}

// These checks leave the focus where it is: the depot's place and CNPJ, the reefer provider's CNPJ.
TEST_P(CodigosDosCadastros, SomeFailingChecksLeaveTheFocusWhereItIs)
{
    abre<frmDepot>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("d1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("depot"));
    escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
    foca(e, QStringLiteral("txtNome"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Local !")});
    EXPECT_NE(focado(), QStringLiteral("txtPortoOrig"));
    fecha();

    prompts.limpa();
    abre<frmReeferService>();
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("r1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("reefer"));
    foca(e, QStringLiteral("txtNome"));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    EXPECT_NE(focado(), QStringLiteral("rozCnpj"));
}

QV_NOS_DOIS_BANCOS(CodigosDosCadastros);

}  // namespace
