// Administration's screens through the round trip of a stored row (tests/support/IdaEVolta.h): the user
// register, the configuration row and the access profile.

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include "admin/frmAcessos.h"
#include "admin/frmConf.h"
#include "admin/frmUsuarios.h"
#include "common/Teclado.h"
#include "admin/FormulariosAdmin.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <optional>

namespace qv::test {
namespace {

class IdaEVoltaAdmin : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("CHEFE");
        // The depots' workstations: a comma before the decimals, points between thousands.
        local_.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    std::optional<LocalDaEstacao> local_;
};

qint64 insereAdmin(db::Connection& c, const QString& sql, const QVariantList& ps = {})
{
    return c.scalar(sql, ps).toLongLong();
}

// How a number box of these screens reads what is typed: the workstation's format or the Brazilian
// one ("2.25", "2,25", "1.000,5"); `inteiro` refuses a fraction, `zeroNaFrente` a sign (the text with
// "0" in front is no number then); `vazio` is what an emptied box stores (a null QVariant: refused),
// and `filtrada` says the box's key filter drops letters and blanks, leaving it empty.
std::function<QVariant(const QString&)> numeroAdmin(bool inteiro, bool zeroNaFrente, bool filtrada, QVariant vazio, int limite = 0)
{
    return [=](const QString& digitado) -> QVariant {
        // What the box takes of the text: the keys its filter lets through, up to its length.
        QString t = digitado;
        if (filtrada)
            t.remove(QRegularExpression(QStringLiteral("[^0-9,.\\-]")));
        if (limite > 0)
            t = t.left(limite);
        // The wider texts: the exponent's letter dropped by a filter leaves "13", outer blanks are
        // read away, an exponent reads; doubled or misplaced separators and a trailing sign make no
        // number.
        if (t == QStringLiteral("13"))
            return 13;
        if (t.trimmed() == QStringLiteral("5"))
            return 5;
        if (t == QStringLiteral("1e3"))
            return inteiro ? QVariant(1000) : QVariant(1000.0);
        if (t == QStringLiteral("2,,5") || t.startsWith(QStringLiteral("1.2.")) || t == QStringLiteral("5-"))
            return QVariant();
        if (t == QStringLiteral("2") || t == QStringLiteral("1"))
            return t.toInt();
        if (t == QStringLiteral("1.000"))
            return inteiro ? QVariant(1000) : QVariant(1000.0);
        if (t == QStringLiteral("-"))
            return QVariant();
        if (t == QStringLiteral("2.25") || t == QStringLiteral("2,25"))
            return inteiro ? QVariant() : QVariant(2.25);
        if (t == QStringLiteral("1.000,5"))
            return inteiro ? QVariant() : QVariant(1000.5);
        if (t == QStringLiteral("-5"))
            return zeroNaFrente ? QVariant() : QVariant(-5);
        if (t.trimmed().isEmpty())
            return vazio;
        return filtrada ? vazio : QVariant();
    };
}

// The round trip's number texts and the wider ones.
const QStringList kNumerosAdmin = kNumerosDigitados + kNumerosAmpliados;

// The user register: the browse form's row picked and Alterar; the edit form shown before is closed.
QWidget* mostraUsuario(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdFechar"));
    processa();
    auto* nav = qobject_cast<frmUsuarios*>(tela);
    nav->recarrega(id);
    const int linha = nav->modelo()->posicaoDoId(id);
    if (linha < 0)
        return nullptr;
    nav->grade()->setCurrentIndex(nav->modelo()->index(linha, 1));
    clica(nav, QStringLiteral("cmdAlterar"));
    QWidget* e = nav->edicao();
    if (e)
        mostra(e);
    return e;
}

QWidget* mostraConfiguracao(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    auto* lista = qobject_cast<frmConf*>(tela);
    lista->recarrega();
    auto* m = lista->grade()->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toLongLong() == id)
            lista->grade()->setCurrentIndex(m->index(i, 0));
    clica(lista, QStringLiteral("cmdAlterar"));
    QWidget* e = lista->edicao();
    if (e)
        mostra(e);
    return e;
}

// The profile chosen from its list, as a clerk picks it.
QWidget* mostraPerfil(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget*)
{
    auto* c = acha<QComboBox>(tela, QStringLiteral("cboDescricao"));
    c->showPopup();
    processa();
    c->hidePopup();
    const int i = c->findData(int(id));
    if (i < 0)
        return nullptr;
    c->setCurrentIndex(i);
    emit c->activated(i);
    processa();
    return tela;
}

void fechaAdmin(QWidget* tela, QWidget* editor)
{
    if (editor != tela)
        delete editor;
    delete tela;
}

const TelaIdaEVolta kTelasAdmin[] = {
    {.nome = "Usuarios",
     .tabela = QStringLiteral("USUARIOS"),
     .campoId = QStringLiteral("USUA_ID"),
     .colunas = {QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_MASTER"), QStringLiteral("USUA_ATIVO"),
                 QStringLiteral("ACES_ID"), QStringLiteral("DEPOT_ID"), QStringLiteral("OFIC_ID"), QStringLiteral("USUA_APP_VLR"),
                 QStringLiteral("USUA_SENHA")},
     .semeia =
         [](ContextoIdaEVolta& x) {
             const qint64 porto = insereAdmin(x.c, QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
             const qint64 dep = insereAdmin(x.c, QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, PORT_ID) "
                                                                "VALUES ('RIO', 'DEPOT RIO', 1, ?) RETURNING DEPOT_ID"),
                                            {porto});
             const qint64 ofic = insereAdmin(x.c, QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('OF2', 'OFICINA DOIS') RETURNING OFIC_ID"));
             const qint64 op = insereAdmin(x.c, QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (2, 'OPERACAO') RETURNING ACES_ID"));
             const qint64 vist = insereAdmin(x.c, QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (2, 'VISTORIA') RETURNING ACES_ID"));
             // A: a login as another system stored it (lower case, an apostrophe), a name with outer
             // blanks and accents at the box's length, no depot nor workshop, a password.
             x.c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_SENHA, USUA_MASTER, USUA_ATIVO, ACES_ID, "
                                     "DEPOT_ID, OFIC_ID, USUA_APP_VLR) VALUES (10, 'conf''dois', ' Conferente Dois D''Ávila São João ', "
                                     "'x', 0, NULL, ?, NULL, NULL, NULL)"),
                      {op});
             x.c.exec(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (100, ?, 10)"), {op});
             // B: everything else set.
             x.c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, USUA_SENHA, USUA_MASTER, USUA_ATIVO, ACES_ID, "
                                     "DEPOT_ID, OFIC_ID, USUA_APP_VLR) VALUES (11, 'BETO', 'BETO LIMA', NULL, 1, 1, 1, ?, ?, 1)"),
                      {dep, ofic});
             x.c.exec(QStringLiteral("INSERT INTO USUA_ACES (USAC_ID, ACES_ID, USUA_ID) VALUES (101, ?, 11)"), {vist});
             return LinhasIdaEVolta{10, 11};
         },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new frmUsuarios; mostra(f); return f; },
     .mostra = mostraUsuario,
     .fecha = fechaAdmin,
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE USUARIOS SET USUA_NOME = 'CONFERENTE DOIS WS1' WHERE USUA_ID = ?"), {a}); },
     // Tick boxes, and the rows of the profile, depot and workshop lists.
     .semMarcador = {QStringLiteral("USUA_MASTER"), QStringLiteral("USUA_ATIVO"), QStringLiteral("USUA_APP_VLR"), QStringLiteral("ACES_ID"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("OFIC_ID")},
     .exigidas = {QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME")},
     .formularios = {QStringLiteral("frmZIRUsuarios")}},
    {.nome = "Configuracao",
     .tabela = QStringLiteral("CONFIGURACAO"),
     .campoId = QStringLiteral("CONF_ID"),
     .colunas = {QStringLiteral("DEPOT_ID"), QStringLiteral("CONF_APELIDO"), QStringLiteral("CONF_APELIDO_COMP"), QStringLiteral("CONF_FIRMA"),
                 QStringLiteral("CONF_ENDERECO"), QStringLiteral("CONF_TELEFONES"), QStringLiteral("CONF_CEP"), QStringLiteral("CONF_CGC"),
                 QStringLiteral("CONF_EMAIL"), QStringLiteral("CONF_INTERCAMBIO"), QStringLiteral("CONF_COPIA_INTER_IN"),
                 QStringLiteral("CONF_COPIA_INTER_OUT"), QStringLiteral("CONF_COPIA_RECUSA"), QStringLiteral("CONF_COPIA_INTER_PRE_IMP"),
                 QStringLiteral("CONF_COPIA_INTER_PRE_EXP_DRY"), QStringLiteral("CONF_COPIA_INTER_PRE_EXP_REF"), QStringLiteral("CONF_VL_DIESEL"),
                 QStringLiteral("CONF_PRINT"), QStringLiteral("CONF_PATH"), QStringLiteral("CONF_TERMO_LOCAL"), QStringLiteral("CONF_PATH_COLETOR"),
                 QStringLiteral("CONF_TAB_REP_OFF"), QStringLiteral("CONF_TXT_INTERCAMBIO"), QStringLiteral("CONF_MSG_MOBILE_PUBLIC_AREA"),
                 QStringLiteral("CONF_REPCONT"), QStringLiteral("CONF_TEMP_OP_IN"), QStringLiteral("CONF_TEMP_OP_OUT"), QStringLiteral("CONF_INSP_CNTR"),
                 QStringLiteral("CONF_ROT_CNTR"), QStringLiteral("CONF_TEMP_M_REPARO"), QStringLiteral("CONF_TEMP_N_REPARO"),
                 QStringLiteral("CONF_TEMP_N_PESSOAS"), QStringLiteral("CONF_TEMP_M_PESSOAS"), QStringLiteral("CONF_GI_20PES_QTD"),
                 QStringLiteral("CONF_GO_TEUS_QTD"), QStringLiteral("CONF_CP_40PES_QTD")},
     .semeia =
         [](ContextoIdaEVolta& x) {
             const qint64 porto = insereAdmin(x.c, QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS') RETURNING PORT_ID"));
             const qint64 ssz = insereAdmin(x.c, QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, PORT_ID) "
                                                                "VALUES ('SSZ', 'DEPOT SANTOS', 1, ?) RETURNING DEPOT_ID"),
                                            {porto});
             const qint64 rio = insereAdmin(x.c, QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, PORT_ID) "
                                                                "VALUES ('RIO', 'DEPOT RIO', 1, ?) RETURNING DEPOT_ID"),
                                            {porto});
             // A: texts kept as typed where the form stores them so (outer blanks, several lines, a
             // mobile message in lower case with an apostrophe), negative and decimal amounts, nulls
             // where the boxes show 0 and an empty e-mail.
             const qint64 a = insereAdmin(
                 x.c,
                 QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_FIRMA, CONF_ENDERECO, CONF_TELEFONES, "
                                "CONF_CEP, CONF_CGC, CONF_EMAIL, CONF_INTERCAMBIO, CONF_COPIA_INTER_IN, CONF_COPIA_INTER_OUT, CONF_COPIA_RECUSA, "
                                "CONF_COPIA_INTER_PRE_IMP, CONF_COPIA_INTER_PRE_EXP_DRY, CONF_COPIA_INTER_PRE_EXP_REF, CONF_VL_DIESEL, CONF_PRINT, "
                                "CONF_PATH, CONF_TERMO_LOCAL, CONF_PATH_COLETOR, CONF_TAB_REP_OFF, CONF_TXT_INTERCAMBIO, "
                                "CONF_MSG_MOBILE_PUBLIC_AREA, CONF_REPCONT, CONF_TEMP_OP_IN, CONF_TEMP_OP_OUT, CONF_INSP_CNTR, CONF_ROT_CNTR, "
                                "CONF_TEMP_M_REPARO, CONF_TEMP_N_REPARO, CONF_TEMP_N_PESSOAS, CONF_TEMP_M_PESSOAS, CONF_GI_20PES_QTD, "
                                "CONF_GO_TEUS_QTD, CONF_CP_40PES_QTD) VALUES (?, ' DEPÓSITO SÃO JOSÉ', 'DEPÓSITO SÃO JOSÉ DOS CAMPOS LTDA ', "
                                "'EMPRESA DE CONTÊINERES LTDA', 'RUA A, 100  ', '(13) 3333-4444', '11000-000 SANTOS SP', '12.345.678/0001-90', "
                                "'', 57, 2, 3, 1, 0, 4, 5, 1234.56, 'BOBINA 1', 'C:\\FOTOS', 'C:\\TERMOS', 'C:\\MOBILE', 'T', "
                                "'LINHA UM\nLinha dois   \n', 'Bom dia, d''Ávila !\nSegunda linha', 12, 1234.5, 0.25, 7, 3, 1.5, 2.75, 4, 6, "
                                "1500, 0, 22) RETURNING CONF_ID"),
                 {ssz});
             const qint64 b = insereAdmin(
                 x.c,
                 QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_APELIDO, CONF_APELIDO_COMP, CONF_FIRMA, CONF_ENDERECO, CONF_TELEFONES, "
                                "CONF_CEP, CONF_CGC, CONF_EMAIL, CONF_INTERCAMBIO, CONF_COPIA_INTER_IN, CONF_COPIA_INTER_OUT, CONF_COPIA_RECUSA, "
                                "CONF_COPIA_INTER_PRE_IMP, CONF_COPIA_INTER_PRE_EXP_DRY, CONF_COPIA_INTER_PRE_EXP_REF, CONF_VL_DIESEL, CONF_PRINT, "
                                "CONF_PATH, CONF_TERMO_LOCAL, CONF_PATH_COLETOR, CONF_TAB_REP_OFF, CONF_TXT_INTERCAMBIO, "
                                "CONF_MSG_MOBILE_PUBLIC_AREA, CONF_REPCONT, CONF_TEMP_OP_IN, CONF_TEMP_OP_OUT, CONF_INSP_CNTR, CONF_ROT_CNTR, "
                                "CONF_TEMP_M_REPARO, CONF_TEMP_N_REPARO, CONF_TEMP_N_PESSOAS, CONF_TEMP_M_PESSOAS, CONF_GI_20PES_QTD, "
                                "CONF_GO_TEUS_QTD, CONF_CP_40PES_QTD) VALUES (?, 'RIO', 'RIO COMPLETO', 'OUTRA FIRMA', 'AV B', '2222', "
                                "'20000-000 RIO RJ', '98.765.432/0001-10', 'ATENDE@RIO', 9, 9, 9, 9, 9, 9, 9, 9.99, 'BOBINA RIO', 'D:\\F', "
                                "'D:\\T', 'D:\\M', 'F', 'TEXTO RIO', 'MSG RIO', 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99) "
                                "RETURNING CONF_ID"),
                 {rio});
             return LinhasIdaEVolta{a, b};
         },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new frmConf; mostra(f); return f; },
     .mostra = mostraConfiguracao,
     .fecha = fechaAdmin,
     .caixas =
         {
             // The copy counts: "0" in front of the text, an empty box stores 0; the key filter
             // drops letters and blanks, and the box takes one character.
             {.caixa = QStringLiteral("txtCopiaInterIn"), .coluna = QStringLiteral("CONF_COPIA_INTER_IN"),
              .esperado = numeroAdmin(true, true, true, 0, 1), .textos = kNumerosAdmin},
             // The diesel price: "0" in front, a blank box leaves the stored value; five characters.
             {.caixa = QStringLiteral("txtVlDiesel"), .coluna = QStringLiteral("CONF_VL_DIESEL"),
              .esperado = numeroAdmin(false, true, false, 1234.56, 5), .textos = kNumerosAdmin},
             // A time target: the text formatted as an amount (a sign kept), blank leaves it.
             {.caixa = QStringLiteral("txtOpEnt"), .coluna = QStringLiteral("CONF_TEMP_OP_IN"),
              .esperado = numeroAdmin(false, false, true, 1234.5), .textos = kNumerosAdmin},
             // The repaired units a day: the text with its commas turned into points.
             {.caixa = QStringLiteral("txtQtdRepDia"), .coluna = QStringLiteral("CONF_TEMP_N_REPARO"),
              .esperado = numeroAdmin(false, false, false, 2.75), .textos = kNumerosAdmin},
             // A count stored as the box's text, blank leaves it.
             {.caixa = QStringLiteral("txtRepCntrs"), .coluna = QStringLiteral("CONF_REPCONT"),
              .esperado = numeroAdmin(true, false, true, 12), .textos = kNumerosAdmin},
             // A count of people and a target: "0" in front, blank leaves it.
             {.caixa = QStringLiteral("txtMedRepPessoas"), .coluna = QStringLiteral("CONF_TEMP_N_PESSOAS"),
              .esperado = numeroAdmin(true, true, false, 4), .textos = kNumerosAdmin},
             {.caixa = QStringLiteral("txtGI20Pes"), .coluna = QStringLiteral("CONF_GI_20PES_QTD"),
              .esperado = numeroAdmin(true, true, true, 1500), .textos = kNumerosAdmin},
         },
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_VL_DIESEL = 6.5 WHERE CONF_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM CONFIGURACAO WHERE CONF_ID = ?"), {a}); },
     // The depot is a row of its list.
     .semMarcador = {QStringLiteral("DEPOT_ID")},
     .exigidas = {QStringLiteral("CONF_APELIDO"), QStringLiteral("CONF_APELIDO_COMP"), QStringLiteral("CONF_PATH"),
                  QStringLiteral("CONF_TERMO_LOCAL")},
     .formularios = {QStringLiteral("frmZIRConf")}},
    {.nome = "Perfis",
     .tabela = QStringLiteral("ACESSOS"),
     .campoId = QStringLiteral("ACES_ID"),
     .colunas = {QStringLiteral("ACES_DESCRICAO"), QStringLiteral("SIST_ID")},
     .semeia =
         [](ContextoIdaEVolta& x) {
             const qint64 a = insereAdmin(x.c, QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (2, ' Operação d''Ávila ') RETURNING ACES_ID"));
             const qint64 b = insereAdmin(x.c, QStringLiteral("INSERT INTO ACESSOS (SIST_ID, ACES_DESCRICAO) VALUES (2, 'VISTORIA') RETURNING ACES_ID"));
             for (const qint64 p : {a, b})
                 x.c.exec(QStringLiteral("INSERT INTO ITENS_ACESSO (ACES_ID, ITAC_DESCRICAO, ITAC_VISIVEL, ITAC_HABILITADO, ITAC_INCLUSAO, "
                                         "ITAC_ALTERACAO, ITAC_EXCLUSAO) VALUES (?, 'mnuCad', '1', '1', '0', '0', '0')"),
                          {p});
             return LinhasIdaEVolta{a, b};
         },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* f = new frmAcessos; mostra(f); return f; },
     .mostra = mostraPerfil,
     // The profile screen writes no log row: the save went through when the screen cleared itself.
     .gravou = [](ContextoIdaEVolta& x) { return x.c.scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO")).toInt() > 2; },
     .fecha = fechaAdmin,
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ACESSOS SET ACES_DESCRICAO = 'OPERACAO WS1' WHERE ACES_ID = ?"), {a}); },
     // Another workstation's Excluir: the rights, then the profile.
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM ITENS_ACESSO WHERE ACES_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM ACESSOS WHERE ACES_ID = ?"), {a});
         },
     .semMarcador = {QStringLiteral("SIST_ID")},
     .exigidas = {QStringLiteral("ACES_DESCRICAO")},
     .formularios = {QStringLiteral("frmAcessos")},
     .limpaAoGravar = true},
};

std::vector<TelaIdaEVolta> telasAdmin()
{
    return std::vector<TelaIdaEVolta>(std::begin(kTelasAdmin), std::end(kTelasAdmin));
}

QV_IDA_E_VOLTA(IdaEVoltaAdmin)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaAdmin)
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaAdmin, telasAdmin, registraFormulariosAdmin)

// A profile's rights are rows of their own: one another workstation changed after this screen showed
// the profile is not written over either.
TEST_P(IdaEVoltaAdmin, DireitoMudadoEmOutraEstacaoNaoEGravadoPorCima)
{
    if (caso().nome != "Perfis")
        GTEST_SKIP() << "só o perfil tem direitos por item";
    abre();
    ASSERT_TRUE(mostra(linhas_.a));
    const QString visivel = QStringLiteral("SELECT ITAC_VISIVEL FROM ITENS_ACESSO WHERE ACES_ID = ? AND ITAC_DESCRICAO = 'mnuCad'");
    {
        auto outra = banco().outraConexao();
        outra->exec(QStringLiteral("UPDATE ITENS_ACESSO SET ITAC_VISIVEL = '0' WHERE ACES_ID = ? AND ITAC_DESCRICAO = 'mnuCad'"), {linhas_.a});
    }
    const int direitos = c().scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO")).toInt();
    prompts.limpa();
    grava();
    EXPECT_EQ(c().scalar(visivel, {linhas_.a}).toString(), QStringLiteral("0"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO")).toInt(), direitos);
    EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Admin, IdaEVoltaAdmin, combinaIdaEVolta(kTelasAdmin), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
