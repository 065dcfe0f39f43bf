// The registers' edit forms through the round trip of a stored row (tests/support/IdaEVolta.h).

#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "registers/FrmCliente.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/FrmNavio.h"
#include "registers/FrmPorto.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "registers/ModeloNavegacao.h"
#include "registers/frmCarga.h"
#include "registers/frmCheckList.h"
#include "registers/frmCompo.h"
#include "registers/frmCondi.h"
#include "registers/frmDamage.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/frmLocAvarias.h"
#include "registers/frmMaterial.h"
#include "registers/frmMotoristas.h"
#include "registers/frmOficina.h"
#include "registers/frmReeferService.h"
#include "registers/frmRepair.h"
#include "registers/frmRestPortosArmador.h"
#include "registers/frmServicos.h"
#include "registers/frmTerminal.h"
#include "registers/frmTipoInstrucao.h"
#include "registers/frmUnidades.h"
#include "registers/frmZIROcorrencias.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace qv::test {
namespace {

// Describes each register's edit form as data and feeds the descriptions to the shared round-trip
// tests, crossed with two database engines. A register is a Cadastro record holding two sample
// rows; telaCadastro turns it into a TelaIdaEVolta whose callbacks seed the rows, open the browse
// form, bring up the edit form for a given id and change or delete a row through another
// connection. A driver's occurrence is edited from a list inside the driver's own edit form, so
// telaOcorrencias fills the same structure by hand. telasCadastros puts all of them in one list
// and joins further expectations and form names to them by case name, so a name must be spelt
// alike in every table.
class IdaEVoltaCadastros : public IdaEVolta {
protected:
    // Prepares what the forms use from outside themselves: the application's keyboard conventions
    // and the session's user. Both are set here and not in the cases, so the register table below
    // can stay pure data.
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        // No login form runs in these tests, so the user's name is put into the session by hand.
        sessao().UsuarioLogin = QStringLiteral("TESTE");
    }
};

// The row a clerk alters: the browse grid put on it and Alterar (the edit form shown before is closed
// with Sair first).
QWidget* alteraNaGrade(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior)
{
    // The form shown before is left through its own button and not deleted, so the form's own
    // leaving code runs as it would for a clerk. `anterior` is null when no edit form is up yet.
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    // Each form made by a Cadastro's `cria` has to derive from reg::FrmNavegacao: the grid, its
    // model and the edit form are all reached through that base.
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    // The rows are written by SQL and not through this form, so the model is read again before the
    // id is looked up; otherwise the search could run over rows loaded earlier.
    nav->recarrega();
    // The row is found by id, so the case does not depend on the order in which the grid sorts A
    // and B. A negative position means the id is not in the grid, and the null returned below
    // tells the caller that no edit form was brought up.
    const int linha = nav->modelo()->posicaoDoId(id);
    if (linha < 0)
        return nullptr;
    QTableView* grade = nav->grade();
    // No id is handed to Alterar: the grid's current index is what says which row is meant, so it
    // must be set before the click.
    grade->setCurrentIndex(nav->modelo()->index(linha, 1));
    foca(nav, grade->objectName());
    clica(nav, QStringLiteral("cmdAlterar"));
    // Asked for after the click, because the click is what brings the edit form up. If none came
    // up, the null goes back to the caller unchanged.
    QWidget* e = nav->edicao();
    if (e)
        mostra(e);
    return e;
}

// Frees the forms from the inside out. Should the editor be a child of the browse form, deleting
// the browse form first would free the editor with it and the second delete would hit a dead
// object; in this order Qt takes the child off its parent's list first. A null editor is fine,
// since deleting null does nothing.
void fechaCadastro(QWidget* tela, QWidget* editor)
{
    delete editor;
    delete tela;
}

// Seeds the rows a register's case needs: `preparo` first (what the rows refer to), then A and B,
// whose values may name another row by a query ("=SELECT ...").
qint64 insereLinhaCadastro(db::Connection& c, const QString& tabela, const QString& campoId, const QVariantMap& linha)
{
    // The column names, markers and values grow in step, so the nth marker belongs to the nth name
    // and value. QVariantMap walks its keys in sorted order, hence the columns come out
    // alphabetically and not as written in the case. A port gives "INSERT INTO PORTOS (PORT_CODE,
    // PORT_NOME) VALUES (?, ?) RETURNING PORT_ID".
    QStringList colunas, marcas;
    QVariantList valores;
    for (auto it = linha.constBegin(); it != linha.constEnd(); ++it) {
        colunas << it.key();
        marcas << QStringLiteral("?");
        const QString t = it.value().toString();
        // Only a text that begins with "=" is run as a query: the sign is cut off and the single
        // value found is bound in its place, so "=SELECT PORT_ID ..." stores the port's id.
        // Numbers and nulls go in as they are; a null of text type reads as an empty text here and
        // so fails the test for the sign. A literal text starting with "=" cannot be seeded this
        // way.
        if (it.value().metaType().id() == QMetaType::QString && t.startsWith(QLatin1Char('=')))
            valores << c.scalar(t.mid(1));
        else
            valores << it.value();
    }
    // Table and column names are put into the text because SQL markers can stand for values only;
    // the values themselves are bound, so a quote such as the one in "M'" needs no escaping.
    // RETURNING hands back the new key from the same statement, with no second query to find the
    // row.
    return c.scalar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                        .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), campoId),
                    valores)
        .toLongLong();
}

// One register's case as plain data. The cases use designated initialisers, which must follow the
// order of declaration, so moving a field here means reordering the cases too. Fields with a
// default may be left out of a case.
struct Cadastro {
    // The key by which telasCadastros finds the case's entries in its other two tables.
    std::string nome;
    // Makes a new browse form without a parent. The caller owns it, and fechaCadastro deletes it
    // in the end.
    std::function<QWidget*()> cria;
    // `campoId` is the key column: it is what the seeding INSERT returns and what the other
    // workstation's UPDATE and DELETE select by.
    QString tabela, campoId;
    // The two sample rows. The keys of `a` also become the list of columns of the description, so
    // a column given in `b` alone would be seeded but not listed.
    QVariantMap a, b;
    // SQL run in the order given, before both rows are inserted. It must create whatever the
    // "=SELECT ..." values of `a` and `b` look up.
    QStringList preparo = {};
    // Columns whose stored value may take another shape when the form saves it, such as a null
    // postcode that comes back as the empty mask's text.
    QStringList reescritas = {};
    // Boxes with an expectation of their own about typed text, each giving the box, its column and
    // a function from the typed text to the value that should be stored.
    QList<CaixaDigitada> caixas = {};
    // Another workstation's change: this column takes this value.
    QString mudaColuna = {};
    QVariant mudaValor = {};
    // Flagged removal (a completion column), or none where the row cannot go.
    QString colunaExcluido = {};
};

// Builds the description the shared tests work with. Plain fields are copied over, and the steps
// that need a database or a form become callbacks that run later, once a test has its connection.
TelaIdaEVolta telaCadastro(const Cadastro& k)
{
    TelaIdaEVolta t;
    t.nome = k.nome;
    t.tabela = k.tabela;
    t.campoId = k.campoId;
    t.colunas = k.a.keys();
    t.reescritas = k.reescritas;
    // The callbacks hold their own copy of the case. The vector it comes from is local to
    // telasCadastros and is gone by the time a test calls them, so capturing by reference would
    // leave them dangling.
    t.semeia = [k](ContextoIdaEVolta& x) {
        // Has to come before the inserts: the queries inside the sample rows read what these
        // statements create.
        for (const QString& sql : k.preparo)
            x.c.exec(sql);
        LinhasIdaEVolta l;
        l.a = insereLinhaCadastro(x.c, k.tabela, k.campoId, k.a);
        l.b = insereLinhaCadastro(x.c, k.tabela, k.campoId, k.b);
        return l;
    };
    // Hands over a form that is already shown. It stays alive until `fecha` is called with it.
    t.abre = [k](ContextoIdaEVolta&) -> QWidget* {
        QWidget* f = k.cria();
        mostra(f);
        return f;
    };
    // One pair of functions serves all the registers described by a Cadastro, since each is a
    // browse grid with the same cmdAlterar and cmdSair buttons.
    t.mostra = alteraNaGrade;
    t.fecha = fechaCadastro;
    t.caixas = k.caixas;
    // Defaults for a case that names no column or value to change. firstKey() is the first in
    // sorted order: with TERM_CODE and TERM_NOME it would be TERM_CODE, whichever was written
    // first. The value is tested with isValid() and not isNull(), so a typed null given on purpose
    // is kept and written as NULL instead of being replaced by "WS1".
    const QString coluna = k.mudaColuna.isEmpty() ? k.a.firstKey() : k.mudaColuna;
    const QVariant valor = k.mudaValor.isValid() ? k.mudaValor : QVariant(QStringLiteral("WS1"));
    // Copied to locals so that the two callbacks below capture just these few strings by value and
    // not the whole case.
    const QString tabela = k.tabela, campoId = k.campoId;
    // Writes straight to the table through the other connection, past the form under test. A
    // single column changes and the rest of the row stays as it was seeded, so any other
    // difference seen later comes from the form.
    t.outraEstacao = [=](db::Connection& o, qint64 a) {
        o.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(tabela, coluna, campoId), {valor, a});
    };
    t.outraExclui = [=](db::Connection& o, qint64 a) {
        o.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabela, campoId), {a});
    };
    return t;
}

QVariant nuloCadastro()
{
    // A null that still carries the text type. A default QVariant would be invalid, with no type
    // at all, whereas this one is valid and null, so it can stand in a row's map as a real value
    // for the column.
    return QVariant(QMetaType::fromType<QString>());
}

// A depot's target: "0" in front of the text in the workstation's format, so a sign is no number;
// an empty box stores 0.
QVariant metaDoDeposito(const QString& t)
{
    // The point and the comma are both taken as the decimal mark here, so the two spellings give
    // the same 2.25.
    if (t == QStringLiteral("2.25") || t == QStringLiteral("2,25"))
        return 2.25;
    // With both marks present the point groups the thousands and the comma is the decimal mark:
    // "1.000,5" is 1000.5.
    if (t == QStringLiteral("1.000,5"))
        return 1000.5;
    // Trimmed first, so a box holding nothing but blanks counts as empty and gives 0.
    if (t.trimmed().isEmpty())
        return 0;
    // Any other text gets an invalid variant, which is distinct from the 0 of an empty box: there
    // is no number to expect.
    return {};
}

// Shared by the cases that refer to a port. The codes are repeated in those cases' "=SELECT
// PORT_ID ..." values, so a code changed here has to be changed there as well.
const QString kPortoSantos = QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS')");
const QString kPortoRio = QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRRIO', 'RIO')");

// Declared ahead because telasCadastros calls it, while its body stands further down next to the
// helpers it uses.
TelaIdaEVolta telaOcorrencias();

// Builds the full list in three passes: the register cases, then the extra expectations and the
// form names, both matched by case name. To add a register, give it a Cadastro entry and a line in
// kFormularios; a kDoCatalogo entry is needed only where the defaults do not fit.
std::vector<TelaIdaEVolta> telasCadastros()
{
    // Lets a row be written as name and value pairs with plain literals for the names. Inserting
    // into a map keeps one value per key, so a column written twice in a row would keep the later
    // value.
    const auto m = [](std::initializer_list<std::pair<const char*, QVariant>> l) {
        QVariantMap r;
        for (const auto& [k, v] : l)
            r.insert(QString::fromLatin1(k), v);
        return r;
    };
    const QVariant nulo = nuloCadastro();
    // B carries other values than A, so a box still showing A's data after the switch to B can be
    // told apart. References are resolved when the row is inserted: in Depositos, A's PORT_ID
    // becomes the id that kPortoSantos has just produced. A driver without a carrier uses a null
    // of integer type, as that column holds an id. In Servicos the code is the component's code
    // followed by the repair's: DRX and RX make DRXRX, FLY and RY make FLYRY, so these values
    // should be changed together.
    std::vector<Cadastro> k{
        {.nome = "Portos", .cria = [] { return new reg::FrmPorto; }, .tabela = QStringLiteral("PORTOS"), .campoId = QStringLiteral("PORT_ID"),
         .a = m({{"PORT_CODE", QStringLiteral("BRSSZ")}, {"PORT_NOME", QStringLiteral("SANTOS")}}),
         .b = m({{"PORT_CODE", QStringLiteral("BRRIO")}, {"PORT_NOME", QStringLiteral("RIO DE JANEIRO")}}),
         .mudaColuna = QStringLiteral("PORT_NOME"), .mudaValor = QStringLiteral("SANTOS NOVO")},
        {.nome = "Navios", .cria = [] { return new reg::FrmNavio; }, .tabela = QStringLiteral("NAVIOS"), .campoId = QStringLiteral("NAV_ID"),
         .a = m({{"NAV_CODE", QStringLiteral("MSCANA")}, {"NAV_NOME", QStringLiteral("MSC ANA MARIA")}, {"NAV_NICK", nulo},
                 {"NAV_LLOYD", QStringLiteral("9123456")}, {"NAV_LINHA", QStringLiteral("")}, {"NAV_ATIVO", nulo}}),
         .b = m({{"NAV_CODE", QStringLiteral("MAERSK")}, {"NAV_NOME", QStringLiteral("MAERSK LINE")}, {"NAV_NICK", QStringLiteral("MAE")},
                 {"NAV_LLOYD", QStringLiteral("9000001")}, {"NAV_LINHA", QStringLiteral("L1")}, {"NAV_ATIVO", QStringLiteral("F")}}),
         .mudaColuna = QStringLiteral("NAV_NOME")},
        {.nome = "TiposCntr", .cria = [] { return new reg::FrmTipoCntr; }, .tabela = QStringLiteral("CNTR_TYPE"), .campoId = QStringLiteral("TYPE_ID"),
         .a = m({{"TYPE_CODE", QStringLiteral("22G1")}, {"TYPE_NOME", QStringLiteral("DRY")}, {"TYPE_DESC", QStringLiteral("20 STANDARD")},
                 {"TYPE_TAM", 20}, {"TYPE_TIPO", QStringLiteral("S")}, {"TYPE_COD_ARM", nulo}, {"TYPE_ATIVO", QStringLiteral("F")},
                 {"TYPE_LACRE", nulo}}),
         .b = m({{"TYPE_CODE", QStringLiteral("45R1")}, {"TYPE_NOME", QStringLiteral("REEFER")}, {"TYPE_DESC", QStringLiteral("40 HC REEFER")},
                 {"TYPE_TAM", 40}, {"TYPE_TIPO", QStringLiteral("R")}, {"TYPE_COD_ARM", QStringLiteral("RH")}, {"TYPE_ATIVO", QStringLiteral("T")},
                 {"TYPE_LACRE", QStringLiteral("S")}}),
         .mudaColuna = QStringLiteral("TYPE_DESC")},
        {.nome = "Transportadoras", .cria = [] { return new reg::FrmTransp; }, .tabela = QStringLiteral("TRANSPORT"), .campoId = QStringLiteral("TRANSP_ID"),
         .a = m({{"TRANSP_CODE", QStringLiteral("TRANSA")}, {"TRANSP_NOME", QStringLiteral("TRANSPORTES A")}, {"TRANSP_END", QStringLiteral("")},
                 {"TRANSP_CID", nulo}, {"TRANSP_CEP", QStringLiteral("11000-000")}, {"TRANSP_TEL", QStringLiteral("(13)3333-4444")},
                 {"TRANSP_FAX", nulo}, {"TRANSP_CONTATO", QStringLiteral("JOSE")}, {"TRANSP_EMAIL", nulo},
                 {"TRANSP_AG_CONTATO", nulo}, {"TRANSP_AG_EMAIL", nulo}, {"TRANSP_CNPJ", nulo}, {"TRANSP_INC_EST", QStringLiteral("ISENTO")},
                 {"TRANSP_PARC", QStringLiteral("N")}, {"TRANSP_VIP", nulo}, {"TRANSP_CE_EXP", nulo}, {"TRANSP_ATIVO", nulo}}),
         .b = m({{"TRANSP_CODE", QStringLiteral("TRANSB")}, {"TRANSP_NOME", QStringLiteral("TRANSPORTES B")}, {"TRANSP_END", QStringLiteral("RUA B")},
                 {"TRANSP_CID", QStringLiteral("SANTOS")}, {"TRANSP_CEP", QStringLiteral("22000-000")}, {"TRANSP_TEL", QStringLiteral("1")},
                 {"TRANSP_FAX", QStringLiteral("2")}, {"TRANSP_CONTATO", QStringLiteral("MARIA")}, {"TRANSP_EMAIL", QStringLiteral("B@B")},
                 {"TRANSP_AG_CONTATO", QStringLiteral("PEDRO")}, {"TRANSP_AG_EMAIL", QStringLiteral("AG@B")},
                 {"TRANSP_CNPJ", QStringLiteral("11.222.333/0001-81")}, {"TRANSP_INC_EST", QStringLiteral("123")},
                 {"TRANSP_PARC", QStringLiteral("S")}, {"TRANSP_VIP", QStringLiteral("S")}, {"TRANSP_CE_EXP", QStringLiteral("T")},
                 {"TRANSP_ATIVO", QStringLiteral("F")}}),
         .mudaColuna = QStringLiteral("TRANSP_NOME")},
        {.nome = "Clientes", .cria = [] { return new reg::FrmCliente; }, .tabela = QStringLiteral("CLIENTES"), .campoId = QStringLiteral("CLIENTE_ID"),
         .a = m({{"CLIENTE_CODE", QStringLiteral("IMPA")}, {"CLIENTE_NOME", QStringLiteral("IMPORTADORA A")}, {"CLIENTE_ENDE", QStringLiteral("")},
                 {"CLIENTE_CEP", nulo}, {"CLIENTE_TEL", QStringLiteral("(11) 5555-0000")}, {"CLIENTE_FAX", nulo},
                 {"CLIENTE_CNPJ", QStringLiteral("11.222.333/0001-81")}, {"CLIENTE_INC_EST", nulo}, {"CLIENTE_CIDADE", QStringLiteral("SAO PAULO")},
                 {"CLIENTE_ESTADO", QStringLiteral("SP")}, {"CLIENTE_VIP", QStringLiteral("N")}, {"CLIENTE_ATIVO", nulo},
                 {"CLIENTE_EMAIL", nulo}, {"CLIENTE_EMAIL_TERMO", QStringLiteral("TERMO@A")}}),
         .b = m({{"CLIENTE_CODE", QStringLiteral("EXPB")}, {"CLIENTE_NOME", QStringLiteral("EXPORTADORA B")}, {"CLIENTE_ENDE", QStringLiteral("AV B")},
                 {"CLIENTE_CEP", QStringLiteral("22000-000")}, {"CLIENTE_TEL", QStringLiteral("1")}, {"CLIENTE_FAX", QStringLiteral("2")},
                 {"CLIENTE_CNPJ", QStringLiteral("1")}, {"CLIENTE_INC_EST", QStringLiteral("3")}, {"CLIENTE_CIDADE", QStringLiteral("RIO")},
                 {"CLIENTE_ESTADO", QStringLiteral("RJ")}, {"CLIENTE_VIP", QStringLiteral("S")}, {"CLIENTE_ATIVO", QStringLiteral("F")},
                 {"CLIENTE_EMAIL", QStringLiteral("B@B")}, {"CLIENTE_EMAIL_TERMO", QStringLiteral("T@B")}}),
         // The postcode is stored as its masked box shows it, placeholders included.
         .reescritas = {QStringLiteral("CLIENTE_CEP")},
         .mudaColuna = QStringLiteral("CLIENTE_NOME")},
        {.nome = "Terminais", .cria = [] { return new reg::frmTerminal; }, .tabela = QStringLiteral("TERMINAIS"), .campoId = QStringLiteral("TERM_ID"),
         .a = m({{"TERM_CODE", QStringLiteral("TECON")}, {"TERM_NOME", QStringLiteral("TECON SANTOS")}}),
         .b = m({{"TERM_CODE", QStringLiteral("LIBRA")}, {"TERM_NOME", QStringLiteral("LIBRA RIO")}}),
         .mudaColuna = QStringLiteral("TERM_NOME")},
        {.nome = "Cargas", .cria = [] { return new reg::frmCarga; }, .tabela = QStringLiteral("CARGAS"), .campoId = QStringLiteral("CARG_ID"),
         .a = m({{"CARG_CODE", QStringLiteral("GERAL")}, {"CARG_NOME", QStringLiteral("CARGA GERAL")}, {"CARG_ATIVO", nulo}}),
         .b = m({{"CARG_CODE", QStringLiteral("PERIG")}, {"CARG_NOME", QStringLiteral("PERIGOSA")}, {"CARG_ATIVO", QStringLiteral("T")}}),
         .mudaColuna = QStringLiteral("CARG_NOME")},
        {.nome = "Depositos", .cria = [] { return new reg::frmDepot; }, .tabela = QStringLiteral("DEPOSITOS"), .campoId = QStringLiteral("DEPOT_ID"),
         .a = m({{"DEPOT_CODE", QStringLiteral("SSZ")}, {"DEPOT_NOME", QStringLiteral("DEPOT SANTOS")}, {"DEPOT_ESTADO", QStringLiteral("SP")},
                 {"PORT_ID", QStringLiteral("=SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRSSZ'")},
                 {"DEPOT_CNPJ", QStringLiteral("11.222.333/0001-81")}, {"DEPOT_END", QStringLiteral("")}, {"DEPOT_CID", nulo},
                 {"DEPOT_RAZAO_APELIDO", QStringLiteral(" APELIDO")}, {"DEPOT_CEP", QStringLiteral("11000-000")},
                 {"DEPOT_TEL", QStringLiteral("(013)333344445")}, {"DEPOT_FAX", nulo}, {"DEPOT_ATIVO", 1},
                 {"DEPOT_EMAIL_ATENDIMENTO", nulo}, {"DEPOT_META_OCUP_20", 1234.5}, {"DEPOT_META_OCUP_40", 0.25},
                 {"DEPOT_MSG_MOBILE_RESTRIC_AREA", QStringLiteral("Linha um\nlinha de água")}, {"DEPOT_END_WEB", nulo}}),
         .b = m({{"DEPOT_CODE", QStringLiteral("RIO")}, {"DEPOT_NOME", QStringLiteral("DEPOT RIO")}, {"DEPOT_ESTADO", QStringLiteral("RJ")},
                 {"PORT_ID", QStringLiteral("=SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRRIO'")},
                 {"DEPOT_CNPJ", QStringLiteral("11.444.777/0001-61")}, {"DEPOT_END", QStringLiteral("AV RIO")}, {"DEPOT_CID", QStringLiteral("RIO")},
                 {"DEPOT_RAZAO_APELIDO", QStringLiteral("RIO")}, {"DEPOT_CEP", QStringLiteral("22000-000")},
                 {"DEPOT_TEL", QStringLiteral("(021)2222-3333")}, {"DEPOT_FAX", QStringLiteral("(021)2222-3334")}, {"DEPOT_ATIVO", 0},
                 {"DEPOT_EMAIL_ATENDIMENTO", QStringLiteral("RIO@D")}, {"DEPOT_META_OCUP_20", 99}, {"DEPOT_META_OCUP_40", 98},
                 {"DEPOT_MSG_MOBILE_RESTRIC_AREA", QStringLiteral("MSG RIO")}, {"DEPOT_END_WEB", QStringLiteral("WWW.RIO")}}),
         .preparo = {kPortoSantos, kPortoRio},
         .caixas = {{.caixa = QStringLiteral("txtMeta20"), .coluna = QStringLiteral("DEPOT_META_OCUP_20"), .esperado = metaDoDeposito},
                    {.caixa = QStringLiteral("txtMeta40"), .coluna = QStringLiteral("DEPOT_META_OCUP_40"), .esperado = metaDoDeposito}},
         .mudaColuna = QStringLiteral("DEPOT_NOME")},
        {.nome = "Despachantes", .cria = [] { return new reg::frmDespach; }, .tabela = QStringLiteral("DESPACH"), .campoId = QStringLiteral("DESP_ID"),
         .a = m({{"DESP_CODE", QStringLiteral("DESPA")}, {"DESP_NOME", QStringLiteral("DESPACHANTE A")}, {"DESP_ESTADO", QStringLiteral("SP")},
                 {"DESP_ENDE", QStringLiteral("")}, {"DESP_CEP", QStringLiteral("11000-000")}, {"DESP_TEL", QStringLiteral("(013)333344445")},
                 {"DESP_FAX", nulo}, {"DESP_CNPJ", QStringLiteral("11.222.333/0001-81")}, {"DESP_INC_EST", nulo},
                 {"DESP_CIDADE", QStringLiteral("SANTOS")}}),
         .b = m({{"DESP_CODE", QStringLiteral("DESPB")}, {"DESP_NOME", QStringLiteral("DESPACHANTE B")}, {"DESP_ESTADO", QStringLiteral("RJ")},
                 {"DESP_ENDE", QStringLiteral("RUA B")}, {"DESP_CEP", QStringLiteral("22000-000")}, {"DESP_TEL", QStringLiteral("(021)222233334")},
                 {"DESP_FAX", QStringLiteral("(021)222233335")}, {"DESP_CNPJ", QStringLiteral("11.444.777/0001-61")},
                 {"DESP_INC_EST", QStringLiteral("123")}, {"DESP_CIDADE", QStringLiteral("RIO")}}),
         // The fax is stored as its masked box shows it, placeholders included.
         .reescritas = {QStringLiteral("DESP_FAX")},
         .mudaColuna = QStringLiteral("DESP_NOME")},
        {.nome = "Motoristas", .cria = [] { return new reg::frmMotoristas; }, .tabela = QStringLiteral("MOTORISTAS"), .campoId = QStringLiteral("MOTO_ID"),
         .a = m({{"MOTO_CPF", QStringLiteral("11144477735")}, {"MOTO_RG", QStringLiteral("11144477735")}, {"MOTO_NOME", QStringLiteral("JOAO DA SILVA")},
                 {"MOTO_ATIVO", nulo}, {"TRANSP_ID", QVariant(QMetaType::fromType<int>())}}),
         .b = m({{"MOTO_CPF", QStringLiteral("52998224725")}, {"MOTO_RG", QStringLiteral("52998224725")}, {"MOTO_NOME", QStringLiteral("PEDRO SOUZA")},
                 {"MOTO_ATIVO", QStringLiteral("F")}, {"TRANSP_ID", QStringLiteral("=SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_CODE = 'TRB'")}}),
         .preparo = {QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TRB', 'TRANSP B')")},
         .mudaColuna = QStringLiteral("MOTO_NOME")},
        {.nome = "Oficinas", .cria = [] { return new reg::frmOficina; }, .tabela = QStringLiteral("OFICINAS"), .campoId = QStringLiteral("OFIC_ID"),
         .a = m({{"OFIC_CODE", QStringLiteral("OF1")}, {"OFIC_NOME", QStringLiteral("OFICINA UM")}, {"OFIC_CNPJ", nulo}}),
         .b = m({{"OFIC_CODE", QStringLiteral("OF2")}, {"OFIC_NOME", QStringLiteral("OFICINA DOIS")}, {"OFIC_CNPJ", QStringLiteral("11222333000181")}}),
         .mudaColuna = QStringLiteral("OFIC_NOME")},
        {.nome = "ReeferService", .cria = [] { return new reg::frmReeferService; }, .tabela = QStringLiteral("REEFER_SERVICE"),
         .campoId = QStringLiteral("REF_ID"),
         .a = m({{"REF_CODE", QStringLiteral("RS1")}, {"REF_NOME", QStringLiteral("REEFER UM")}, {"REF_CNPJ", QStringLiteral("11222333000181")}}),
         .b = m({{"REF_CODE", QStringLiteral("RS2")}, {"REF_NOME", QStringLiteral("REEFER DOIS")}, {"REF_CNPJ", QStringLiteral("11444777000161")}}),
         .mudaColuna = QStringLiteral("REF_NOME")},
        {.nome = "CheckList", .cria = [] { return new reg::frmCheckList; }, .tabela = QStringLiteral("VISUAL_CHECK"), .campoId = QStringLiteral("ID"),
         .a = m({{"TITULO", QStringLiteral("PORTAS")}, {"DESCRICAO", QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA")}, {"STATUS", 0},
                 {"DATA_CADASTRO", QStringLiteral("2026-03-09 00:00:00")}}),
         .b = m({{"TITULO", QStringLiteral("PISO")}, {"DESCRICAO", QStringLiteral("OUTRA")}, {"STATUS", 1},
                 {"DATA_CADASTRO", QStringLiteral("2026-03-10 08:30:00")}}),
         .mudaColuna = QStringLiteral("TITULO")},
        {.nome = "TiposInstrucao", .cria = [] { return new reg::frmTipoInstrucao; }, .tabela = QStringLiteral("TYPE_INSTRUCAO"),
         .campoId = QStringLiteral("TYPE_INS_ID"),
         .a = m({{"TYPE_INS_CODE", QStringLiteral("DMG")}, {"TYPE_INS_NOME", QStringLiteral("DANO")}, {"TYPE_INS_ATIVO", nulo}}),
         .b = m({{"TYPE_INS_CODE", QStringLiteral("LAV")}, {"TYPE_INS_NOME", QStringLiteral("LAVAR")}, {"TYPE_INS_ATIVO", QStringLiteral("T")}}),
         .mudaColuna = QStringLiteral("TYPE_INS_NOME")},
        {.nome = "Materiais", .cria = [] { return new reg::frmMaterial; }, .tabela = QStringLiteral("REPARO_MATERIAL"), .campoId = QStringLiteral("MATER_ID"),
         .a = m({{"MATER_CODE", QStringLiteral("STL")}, {"MATER_NOME", QStringLiteral("ACO")}}),
         .b = m({{"MATER_CODE", QStringLiteral("ALU")}, {"MATER_NOME", QStringLiteral("ALUMINIO")}}), .mudaColuna = QStringLiteral("MATER_NOME")},
        {.nome = "Unidades", .cria = [] { return new reg::frmUnidades; }, .tabela = QStringLiteral("REPARO_MEASUREMENT"), .campoId = QStringLiteral("MEASU_ID"),
         .a = m({{"MEASU_CODE", QStringLiteral("M'")}, {"MEASU_NOME", QStringLiteral("METRO D'ÁGUA")}}),
         .b = m({{"MEASU_CODE", QStringLiteral("CM")}, {"MEASU_NOME", QStringLiteral("CENTIMETRO")}}), .mudaColuna = QStringLiteral("MEASU_NOME")},
        {.nome = "Componentes", .cria = [] { return new reg::frmCompo; }, .tabela = QStringLiteral("REPARO_COMPONENT"), .campoId = QStringLiteral("REPCOM_ID"),
         .a = m({{"REPCOM_CODE", QStringLiteral("DOR")}, {"REPCOM_NOME", QStringLiteral("PORTA")}}),
         .b = m({{"REPCOM_CODE", QStringLiteral("FLR")}, {"REPCOM_NOME", QStringLiteral("PISO")}}), .mudaColuna = QStringLiteral("REPCOM_NOME")},
        {.nome = "LocaisAvarias", .cria = [] { return new reg::frmLocAvarias; }, .tabela = QStringLiteral("REPARO_LOCAL"), .campoId = QStringLiteral("LOCAL_ID"),
         .a = m({{"LOCAL_CODE", QStringLiteral("DB1N")}, {"LOCAL_NOME", QStringLiteral("PORTA ESQUERDA")}}),
         .b = m({{"LOCAL_CODE", QStringLiteral("TX2N")}, {"LOCAL_NOME", QStringLiteral("TETO")}}), .mudaColuna = QStringLiteral("LOCAL_NOME")},
        {.nome = "Avarias", .cria = [] { return new reg::frmDamage; }, .tabela = QStringLiteral("REPARO_DAMAGE"), .campoId = QStringLiteral("DAMAG_ID"),
         .a = m({{"DAMAG_CODE", QStringLiteral("DT")}, {"DAMAG_NOME", QStringLiteral("AMASSADO")}}),
         .b = m({{"DAMAG_CODE", QStringLiteral("BR")}, {"DAMAG_NOME", QStringLiteral("QUEBRADO")}}), .mudaColuna = QStringLiteral("DAMAG_NOME")},
        {.nome = "Reparos", .cria = [] { return new reg::frmRepair; }, .tabela = QStringLiteral("REPARO_REPAIR"), .campoId = QStringLiteral("REPAIR_ID"),
         .a = m({{"REPAIR_CODE", QStringLiteral("RP")}, {"REPAIR_NOME", QStringLiteral("REPARAR")}}),
         .b = m({{"REPAIR_CODE", QStringLiteral("RL")}, {"REPAIR_NOME", QStringLiteral("TROCAR")}}), .mudaColuna = QStringLiteral("REPAIR_NOME")},
        {.nome = "Condicoes", .cria = [] { return new reg::frmCondi; }, .tabela = QStringLiteral("REPARO_CONDITION"), .campoId = QStringLiteral("CONDIT_ID"),
         .a = m({{"CONDIT_CODE", QStringLiteral("XA")}, {"CONDIT_NOME", QStringLiteral("AVARIADA ÁGUA")}}),
         .b = m({{"CONDIT_CODE", QStringLiteral("W")}, {"CONDIT_NOME", QStringLiteral("OUTRA CONDICAO")}}), .mudaColuna = QStringLiteral("CONDIT_NOME")},
        {.nome = "Servicos", .cria = [] { return new reg::frmServicos; }, .tabela = QStringLiteral("SERVICOS"), .campoId = QStringLiteral("SERV_ID"),
         .a = m({{"SERV_CODE", QStringLiteral("DRXRX")}, {"SERV_NOME", QStringLiteral("PINTURA DA PORTA")}, {"SERV_NOME_PORT", nulo},
                 {"REPAIR_ID", QStringLiteral("=SELECT REPAIR_ID FROM REPARO_REPAIR WHERE REPAIR_CODE = 'RX'")},
                 {"REPCOM_ID", QStringLiteral("=SELECT REPCOM_ID FROM REPARO_COMPONENT WHERE REPCOM_CODE = 'DRX'")},
                 {"MATER_ID", QStringLiteral("=SELECT MATER_ID FROM REPARO_MATERIAL WHERE MATER_CODE = 'STX'")},
                 {"MEASU_ID", QStringLiteral("=SELECT MEASU_ID FROM REPARO_MEASUREMENT WHERE MEASU_CODE = 'UNX'")},
                 {"SERV_TP_EQUIP", QStringLiteral("REF")}, {"SERV_TP_SERV", QStringLiteral("M")}, {"SERV_TP_CALC", QStringLiteral("Q")},
                 {"SERV_TIPO", QStringLiteral("E")}, {"SERV_ATIVO", QStringLiteral("S")}}),
         .b = m({{"SERV_CODE", QStringLiteral("FLYRY")}, {"SERV_NOME", QStringLiteral("TROCA DO PISO")}, {"SERV_NOME_PORT", QStringLiteral("Troca do piso")},
                 {"REPAIR_ID", QStringLiteral("=SELECT REPAIR_ID FROM REPARO_REPAIR WHERE REPAIR_CODE = 'RY'")},
                 {"REPCOM_ID", QStringLiteral("=SELECT REPCOM_ID FROM REPARO_COMPONENT WHERE REPCOM_CODE = 'FLY'")},
                 {"MATER_ID", QStringLiteral("=SELECT MATER_ID FROM REPARO_MATERIAL WHERE MATER_CODE = 'ALY'")},
                 {"MEASU_ID", QStringLiteral("=SELECT MEASU_ID FROM REPARO_MEASUREMENT WHERE MEASU_CODE = 'UNY'")},
                 {"SERV_TP_EQUIP", QStringLiteral("CON")}, {"SERV_TP_SERV", QStringLiteral("E")}, {"SERV_TP_CALC", QStringLiteral("A")},
                 {"SERV_TIPO", QStringLiteral("L")}, {"SERV_ATIVO", QStringLiteral("N")}}),
         .preparo = {QStringLiteral("INSERT INTO REPARO_REPAIR (REPAIR_CODE, REPAIR_NOME) VALUES ('RX', 'REPARAR')"),
                     QStringLiteral("INSERT INTO REPARO_REPAIR (REPAIR_CODE, REPAIR_NOME) VALUES ('RY', 'TROCAR')"),
                     QStringLiteral("INSERT INTO REPARO_COMPONENT (REPCOM_CODE, REPCOM_NOME) VALUES ('DRX', 'PORTA')"),
                     QStringLiteral("INSERT INTO REPARO_COMPONENT (REPCOM_CODE, REPCOM_NOME) VALUES ('FLY', 'PISO')"),
                     QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('STX', 'ACO')"),
                     QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('ALY', 'ALUMINIO')"),
                     QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('UNX', 'UNIDADE')"),
                     QStringLiteral("INSERT INTO REPARO_MEASUREMENT (MEASU_CODE, MEASU_NOME) VALUES ('UNY', 'METRO')")},
         .mudaColuna = QStringLiteral("SERV_NOME")},
        {.nome = "RestricaoPortos", .cria = [] { return new reg::frmRestPortosArmador; }, .tabela = QStringLiteral("RESTRICAO_PORTOS"),
         .campoId = QStringLiteral("RESTRI_ID"),
         .a = m({{"ARM_ID", QStringLiteral("=SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'MSC'")},
                 {"PORT_ID", QStringLiteral("=SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRSSZ'")},
                 {"RESTRI_TEXTO", QStringLiteral("NAO EMBARCAR\nSEGUNDA LINHA")}, {"RESTRI_DATA", QStringLiteral("2026-03-09 00:00:00")}}),
         .b = m({{"ARM_ID", QStringLiteral("=SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'MAE'")},
                 {"PORT_ID", QStringLiteral("=SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRRIO'")},
                 {"RESTRI_TEXTO", QStringLiteral("OUTRA")}, {"RESTRI_DATA", QStringLiteral("2026-03-10 08:30:00")}}),
         .preparo = {kPortoSantos, kPortoRio,
                     QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES ('MSC', 'MSC', 'A', 'T')"),
                     QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES ('MAE', 'MAERSK', 'A', 'T')")},
         .mudaColuna = QStringLiteral("RESTRI_TEXTO")},
    };
    // For the rows built from the catalogue: the columns a list, a tick box or a checked number holds
    // (kept as seeded), the boxes the save requires, and the faults still open.
    struct DoCatalogo {
        // Must equal the `nome` of a case, as it is compared letter for letter.
        std::string nome;
        QStringList semMarcador, exigidas;
        // `iguais` maps a column to the one that has to hold the same value, as MOTO_CPF to
        // MOTO_RG. No entry below gives `falhas`, so that map stays empty for all of them.
        QMap<QString, QString> iguais = {}, falhas = {};
    };
    // A short name for the shared helper that makes a string list out of literals, to keep the
    // table below readable.
    const auto l = &nomes;
    // Filled by position: name, `semMarcador`, `exigidas`, then the optional maps. An empty pair
    // of braces keeps a place, as in Materiais, which has a required box but no column of the
    // first kind. Registers missing here, such as Portos and Navios, keep the defaults of their
    // description.
    const DoCatalogo kDoCatalogo[] = {
        {"TiposCntr", l({"TYPE_TAM"}), l({"TYPE_TAM", "TYPE_TIPO", "TYPE_NOME"})},
        {"Depositos", l({"DEPOT_ESTADO", "DEPOT_CNPJ", "DEPOT_ATIVO"}), l({"DEPOT_ESTADO"})},
        {"Despachantes", l({"DESP_ESTADO"}), l({"DESP_ESTADO"})},
        // The driver's number is stored as CPF and RG alike.
        {"Motoristas", {}, l({"MOTO_RG", "MOTO_NOME"}), {{QStringLiteral("MOTO_CPF"), QStringLiteral("MOTO_RG")}}},
        {"ReeferService", l({"REF_CNPJ"}), {}},
        {"Oficinas", l({"OFIC_CNPJ"}), {}},
        {"CheckList", l({"STATUS"}), {}},
        {"Materiais", {}, l({"MATER_NOME"})},
        {"Unidades", {}, l({"MEASU_NOME"})},
        {"Componentes", {}, l({"REPCOM_NOME"})},
        {"LocaisAvarias", {}, l({"LOCAL_NOME"})},
        {"Avarias", {}, l({"DAMAG_NOME"})},
        {"Reparos", {}, l({"REPAIR_NOME"})},
        {"Condicoes", {}, l({"CONDIT_NOME"})},
        {"Servicos", l({"SERV_TP_EQUIP"}), l({"SERV_NOME"})},
    };
    // The edit form each row's save goes through.
    const std::pair<std::string, const char*> kFormularios[] = {
        {"Portos", "frmZIRPortos"},           {"Navios", "frmZIRNavios"},
        {"TiposCntr", "frmZIRTipoCntr"},      {"Transportadoras", "frmZIRTransp"},
        {"Clientes", "frmZIRCliente"},        {"Terminais", "frmZIRTerminal"},
        {"Cargas", "frmZIRCarga"},            {"Depositos", "frmZIRDepot"},
        {"Despachantes", "frmZIRDespach"},    {"Motoristas", "frmZIRMotoristas"},
        {"Oficinas", "frmZIROficina"},        {"ReeferService", "frmZIRReeferService"},
        {"CheckList", "frmZIRCheckList"},     {"TiposInstrucao", "frmZIRTipoInstrucao"},
        {"Materiais", "frmZIRMaterial"},      {"Unidades", "frmZIRUnidades"},
        {"Componentes", "frmZIRCompo"},       {"LocaisAvarias", "frmZIRLocal"},
        {"Avarias", "frmZIRDamage"},          {"Reparos", "frmZIRRepair"},
        {"Condicoes", "frmZIRCondi"},         {"Servicos", "frmZIRServicos"},
        {"RestricaoPortos", "frmZIRRestPortosArmador"}, {"OcorrenciaMotorista", "frmZIROcorrencias"},
    };
    // The register cases go in first and the occurrence screen is appended before the joins, so
    // the passes below see it like any other.
    std::vector<TelaIdaEVolta> r;
    for (const Cadastro& c : k)
        r.push_back(telaCadastro(c));
    r.push_back(telaOcorrencias());
    // The fields are assigned and not merged, so an entry in kDoCatalogo replaces whatever the
    // description already held. The occurrence screen has no entry there, which is why the
    // required boxes set in telaOcorrencias survive. A name that matches no screen is passed over
    // without any error.
    for (TelaIdaEVolta& t : r)
        for (const DoCatalogo& d : kDoCatalogo)
            if (t.nome == d.nome) {
                t.semMarcador = d.semMarcador;
                t.exigidas = d.exigidas;
                t.iguais = d.iguais;
                t.falhasConhecidas = d.falhas;
            }
    // The form's name cannot be derived from the case's name (LocaisAvarias goes with
    // frmZIRLocal), hence the separate table. Each match replaces the list, so a screen ends up
    // with one form.
    for (TelaIdaEVolta& t : r)
        for (const auto& [nome, formulario] : kFormularios)
            if (t.nome == nome)
                t.formularios = {QString::fromLatin1(formulario)};
    return r;
}

// A driver's occurrence: the driver altered from the browse form, the occurrence made current in its
// list and Alterar pressed there (the occurrence form shown before is closed with Sair first).
QWidget* alteraOcorrencia(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    // `anterior` is the occurrence form here, not the driver's: the driver's edit form stays open
    // behind it and is used again for the next occurrence.
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    // On the first call no driver is being edited yet and the form has to be opened. On later
    // calls the form found here is reused, which works because both seeded occurrences belong to
    // the same driver.
    QWidget* e = nav->edicao();
    if (!e) {
        // The browse grid lists drivers, so the occurrence's id is first turned into the id of the
        // driver it belongs to.
        const qint64 moto = x.c.scalar(QStringLiteral("SELECT MOTO_ID FROM MOTOR_OCOR WHERE OCMOT_ID = ?"), {id}).toLongLong();
        // Passed a null previous form, as no driver's form is open on this path and so there is
        // none to close.
        e = alteraNaGrade(x, tela, moto, nullptr);
        if (!e)
            return nullptr;
    }
    auto* grade = acha<QTableView>(e, QStringLiteral("grdOcoMot"));
    auto* m = grade->model();
    // The list is reached through Qt's general model interface, which has no search by key like
    // the browse model's posicaoDoId, so the rows are walked and the id in column 0 compared. If
    // the wanted id stands in the second row, index (1, 0) becomes current.
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toLongLong() == id)
            grade->setCurrentIndex(m->index(i, 0));
    foca(e, QStringLiteral("grdOcoMot"));
    // Clicked on the driver's edit form. The browse form has a button with the same name, so the
    // form given here decides whether the driver or the occurrence is altered.
    clica(e, QStringLiteral("cmdAlterar"));
    processa();
    // The browse form's edicao() gives the driver's form, not the occurrence's, so the latter is
    // looked for by class among all the application's widgets. The test for visibility skips an
    // earlier occurrence form that was closed but still exists. With no visible one the answer is
    // null.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* o = qobject_cast<reg::frmZIROcorrencias*>(w); o && o->isVisible()) {
            mostra(o);
            return o;
        }
    return nullptr;
}

// Three forms are stacked here, against two in fechaCadastro, and they go from the innermost
// outwards: the occurrence, the driver's edit form, the browse form. The middle one is not passed
// in, so it is fetched from the browse form while that is still alive. Deleting an outer form
// first could free an inner one twice if it is its child.
void fechaOcorrencia(QWidget* tela, QWidget* editor)
{
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    delete editor;
    if (nav)
        delete nav->edicao();
    delete tela;
}

// Puts the whole text into the box at once instead of key by key, so the typing does not depend on
// where the cursor stands among the mask's fixed characters.
void digitaMascaraOcorrencia(QWidget* o, const QString& caixa, const QString& texto)
{
    auto* c = acha<QLineEdit>(o, caixa);
    foca(o, caixa);
    // The old content is taken out by editing commands before the new text is set. setText() by
    // itself changes the text without the textEdited signal that a user's typing gives.
    c->selectAll();
    c->del();
    c->setText(texto);
    // Leaves the box by keyboard, so whatever the form does when the box loses focus is done
    // before the test goes on.
    tecla(o, caixa, Qt::Key_Tab);
}

// A: blocked at midnight, a text of several lines; B: released, another day and hour. A typed date or
// hour is stored to the minute; untouched boxes give back the stored moment, its seconds included.
TelaIdaEVolta telaOcorrencias()
{
    // Filled by hand because telaCadastro does not fit: both rows share a driver whose id is known
    // only at seeding time, and the editor is reached through a second form.
    TelaIdaEVolta t;
    t.nome = "OcorrenciaMotorista";
    t.tabela = QStringLiteral("MOTOR_OCOR");
    t.campoId = QStringLiteral("OCMOT_ID");
    // MOTO_ID is listed although no typed-box case covers it: saving an occurrence must leave it
    // with the same driver.
    t.colunas = {QStringLiteral("MOTO_ID"), QStringLiteral("OCMOT_DATA"), QStringLiteral("OCMOT_STATUS"), QStringLiteral("OCMOT_TEXTO")};
    t.semeia = [](ContextoIdaEVolta& x) {
        // The driver comes first, as both occurrences need the id returned here. One driver for
        // the two puts them in the same list, which lets alteraOcorrencia go from A to B without
        // leaving the driver's form.
        const qint64 moto = x.c.scalar(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES ('11144477735', "
                                                      "'11144477735', 'JOSE') RETURNING MOTO_ID"))
                                .toLongLong();
        // One statement serves both rows; the values below are bound in the order of the columns
        // named here.
        const QString sql = QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (?, ?, ?, ?) "
                                           "RETURNING OCMOT_ID");
        LinhasIdaEVolta l;
        l.a = x.c.scalar(sql, {moto, QStringLiteral("2026-03-09 00:00:00"), QStringLiteral("B"),
                               QStringLiteral("BATEU NO PORTAO\nSEGUNDA LINHA")})
                  .toLongLong();
        l.b = x.c.scalar(sql, {moto, QStringLiteral("2026-04-10 14:45:00"), QStringLiteral("L"), QStringLiteral("LIBERADO PELO GERENTE")})
                  .toLongLong();
        return l;
    };
    t.abre = [](ContextoIdaEVolta&) -> QWidget* {
        // The screen opened is the drivers' browse form. The occurrence form comes up later,
        // through `mostra`.
        auto* f = new reg::frmMotoristas;
        mostra(f);
        return f;
    };
    t.mostra = alteraOcorrencia;
    t.fecha = fechaOcorrencia;
    // Two boxes feed one column: OCMOT_DATA takes its day from rozData and its time from rozHora.
    // The expected values therefore depend on A's seeded moment as well as on the typed text, and
    // changing that seed means changing them too. Both boxes bring their own `digita`, which fills
    // them through digitaMascaraOcorrencia.
    t.caixas = {{.caixa = QStringLiteral("rozData"), .coluna = QStringLiteral("OCMOT_DATA"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& d) -> QVariant {
                     // Typing 15/03/2026 changes the day and keeps A's midnight, so 2026-03-09
                     // 00:00 becomes 2026-03-15 00:00. Any other text gives an invalid variant,
                     // meaning that no stored value is expected for it.
                     return d == QStringLiteral("15/03/2026") ? QVariant(QDateTime(QDate(2026, 3, 15), QTime(0, 0))) : QVariant();
                 },
                 .digita = [](QWidget* o, const QString& d) { digitaMascaraOcorrencia(o, QStringLiteral("rozData"), d); }},
                {.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("OCMOT_DATA"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& h) -> QVariant {
                     // The reverse of the date box: typing 08:15 keeps A's day, so 2026-03-09
                     // 00:00 becomes 2026-03-09 08:15.
                     return h == QStringLiteral("08:15") ? QVariant(QDateTime(QDate(2026, 3, 9), QTime(8, 15))) : QVariant();
                 },
                 .digita = [](QWidget* o, const QString& h) { digitaMascaraOcorrencia(o, QStringLiteral("rozHora"), h); }}};
    // A is seeded with the status "B", so writing "L" is a real change. The new value must differ
    // from A's seed for the two versions of the row to be told apart.
    t.outraEstacao = [](db::Connection& o, qint64 a) {
        o.exec(QStringLiteral("UPDATE MOTOR_OCOR SET OCMOT_STATUS = 'L' WHERE OCMOT_ID = ?"), {a});
    };
    t.outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM MOTOR_OCOR WHERE OCMOT_ID = ?"), {a}); };
    // Set directly on the description, as this screen has no entry in kDoCatalogo. Both columns
    // are filled in A and in B.
    t.exigidas = {QStringLiteral("OCMOT_DATA"), QStringLiteral("OCMOT_TEXTO")};
    return t;
}

// The test bodies come from the shared macros and the last statement supplies their parameters.
// Combine pairs each engine with each screen, so the 23 register cases and the occurrence screen
// make 24 screens, or 48 pairs over SQLite and PostgreSQL. The SQL written in the cases has to be
// valid on both engines. GoogleTest wants parameter names that are unique and made of letters,
// digits and underscores, so case names are best kept free of spaces and accents.
QV_IDA_E_VOLTA(IdaEVoltaCadastros)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaCadastros)
// The shipping line's forms have a table of their own in this program: only the rows' screens are seen.
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaCadastros, telasCadastros, [] {})
INSTANTIATE_TEST_SUITE_P(Cadastros, IdaEVoltaCadastros,
                         ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), ::testing::ValuesIn(telasCadastros())),
                         nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
