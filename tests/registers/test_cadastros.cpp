// Every general register through the common shape, on the real forms: include, alter, search, heading
// sort, a deletion refused while a visit names the row, and the deletion itself.
#include "CasosCadastro.h"

#include "common/dados/RetratoLinha.h"

#include "registers/frmCarga.h"
#include "registers/FrmCliente.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/ModeloNavegacao.h"
#include "registers/FrmNavio.h"
#include "registers/FrmPorto.h"
#include "registers/frmTerminal.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QUuid>

#include <chrono>
#include <future>
#include <thread>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace qv::test {

// Builds the table of register forms once, on the first call, and hands out the same list
// afterwards. The position of an entry is its identity: the suites at the end pick entries by
// number, so inserting or reordering one changes which form those numbers test. An entry has
// either usoColuna and usoMensagem, for rows that are really deleted unless a visit names them, or
// colunaExcluido, for rows that are only marked 'T'. The tests branch on which of the two is
// empty.
const QList<CasoCadastro>& casosCadastro()
{
    // Makes the filling function for forms whose edit needs just a code and a name. The box names
    // are captured by value because the returned lambda is stored in the static list and outlives
    // the arguments it was made from.
    const auto codigoENome = [](const QString& caixaCodigo, const QString& caixaNome) {
        return [caixaCodigo, caixaNome](QWidget* e, const QString& codigo, const QString& nome) {
            digita(e, caixaCodigo, codigo);
            digita(e, caixaNome, nome);
        };
    };
    // Entries use designated initialisers, so the fields must follow the declaration order of
    // CasoCadastro, and a field left out takes its default. colunaPergunta is the grid column
    // quoted in the deletion question: 1 is the code, anything else is treated as the name.
    static const QList<CasoCadastro> casos{
        {.nome = "Portos",
         .cria = [] { return new FrmPorto; },
         .tabela = QStringLiteral("PORTOS"), .campoId = QStringLiteral("PORT_ID"),
         .colunaCodigo = QStringLiteral("PORT_CODE"), .colunaNome = QStringLiteral("PORT_NOME"),
         .preenche = codigoENome(QStringLiteral("txtCode"), QStringLiteral("txtNome")),
         .caixaCodigo = QStringLiteral("txtCode"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtPorto"),
         .naoEncontrado = QStringLiteral("Porto não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral(" Confirma exclusão do Porto ( "), .colunaPergunta = 2,
         .usoColuna = QStringLiteral("PORT_ID_IN"), .usoMensagem = QStringLiteral("Exclusão cancelada, Porto em uso como Porto de Origem !"),
         .rotinaGravar = QStringLiteral("Porto - Talvik"), .programaGravar = QStringLiteral("Porto"),
         .rotinaExcluir = QStringLiteral("Porto - Talvik"), .programaExcluir = QStringLiteral("Porto"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Navios",
         .cria = [] { return new FrmNavio; },
         .tabela = QStringLiteral("NAVIOS"), .campoId = QStringLiteral("NAV_ID"),
         .colunaCodigo = QStringLiteral("NAV_CODE"), .colunaNome = QStringLiteral("NAV_NOME"),
         .preenche = codigoENome(QStringLiteral("txtCode"), QStringLiteral("txtNome")),
         .caixaCodigo = QStringLiteral("txtCode"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtNavio"),
         .naoEncontrado = QStringLiteral("Navio não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral(" Confirma exclusão do Navio ( "), .colunaPergunta = 2,
         .usoColuna = QStringLiteral("NAV_ID_IN"), .usoMensagem = QStringLiteral("Exclusão cancelada, Navio em uso como Importador !"),
         .rotinaGravar = QStringLiteral("Navios - Talvik"), .programaGravar = QStringLiteral("Navio"),
         .rotinaExcluir = QStringLiteral("Navio - Talvik"), .programaExcluir = QStringLiteral("Navio"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "TiposCntr",
         .cria = [] { return new FrmTipoCntr; },
         .tabela = QStringLiteral("CNTR_TYPE"), .campoId = QStringLiteral("TYPE_ID"),
         .colunaCodigo = QStringLiteral("TYPE_CODE"), .colunaNome = QStringLiteral("TYPE_DESC"),
         .extraColunas = QStringLiteral(", TYPE_NOME, TYPE_TAM, TYPE_TIPO"), .extraValores = QStringLiteral(", 'DRY', 20, 'S'"),
         .preenche =
             [](QWidget* e, const QString& codigo, const QString& nome) {
                 // This form asks for more than code and name. The name goes into txtDesc, since
                 // colunaNome here is TYPE_DESC, and that is the column the tests read back after
                 // saving.
                 digita(e, QStringLiteral("txtCodigo"), codigo);
                 escolhe(e, QStringLiteral("cboModelo"), QStringLiteral("Standard"));
                 escolhe(e, QStringLiteral("cboTam"), QStringLiteral("40"));
                 digita(e, QStringLiteral("txtDesc"), nome);
                 digita(e, QStringLiteral("txtTipo"), QStringLiteral("dry"));
             },
         .caixaCodigo = QStringLiteral("txtCodigo"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtNome"),
         .naoEncontrado = QStringLiteral("Tipo do Container não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Tipo Cntr ( "), .colunaPergunta = 1,
         .colunaExcluido = QStringLiteral("TYPE_COMPLETED"),
         .rotinaGravar = QStringLiteral("Tipo Cntr - Agendamento"), .programaGravar = QStringLiteral("Agendamento"),
         .rotinaExcluir = QStringLiteral("Tipo Cntr - Talvik"), .programaExcluir = QStringLiteral("Tipo Cntr"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Transportadoras",
         .cria = [] { return new FrmTransp; },
         .tabela = QStringLiteral("TRANSPORT"), .campoId = QStringLiteral("TRANSP_ID"),
         .colunaCodigo = QStringLiteral("TRANSP_CODE"), .colunaNome = QStringLiteral("TRANSP_NOME"),
         .preenche =
             [](QWidget* e, const QString& codigo, const QString& nome) {
                 // The choice in cboPar is made between code and name; the tests themselves check
                 // just the two typed texts afterwards.
                 digita(e, QStringLiteral("txtCode"), codigo);
                 escolhe(e, QStringLiteral("cboPar"), QStringLiteral("NAO"));
                 digita(e, QStringLiteral("txtNome"), nome);
             },
         .caixaCodigo = QStringLiteral("txtCode"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtNome"),
         .naoEncontrado = QStringLiteral("Transportadora não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral(" Confirma exclusão da Transportadora ( "), .colunaPergunta = 2,
         .usoColuna = QStringLiteral("TRANSP_ID_IN"),
         .usoMensagem = QStringLiteral("Exclusão cancelada, transportadora em uso na entrada dos containers !"),
         .rotinaGravar = QStringLiteral("Transportadora - Talvik"), .programaGravar = QStringLiteral("Transportadora"),
         .rotinaExcluir = QStringLiteral("Transportadora - Talvik"), .programaExcluir = QStringLiteral("Transportadora"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Clientes",
         .cria = [] { return new FrmCliente; },
         .tabela = QStringLiteral("CLIENTES"), .campoId = QStringLiteral("CLIENTE_ID"),
         .colunaCodigo = QStringLiteral("CLIENTE_CODE"), .colunaNome = QStringLiteral("CLIENTE_NOME"),
         .preenche = codigoENome(QStringLiteral("txtCodigo"), QStringLiteral("txtNome")),
         .caixaCodigo = QStringLiteral("txtCodigo"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtCliente"),
         .naoEncontrado = QStringLiteral("Cliente não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral(" Confirma exclusão do Cliente ( "), .colunaPergunta = 2,
         .usoColuna = QStringLiteral("CLIENTE_ID_IN"), .usoMensagem = QStringLiteral("Exclusão cancelada, cliente em uso como Importador !"),
         .rotinaGravar = QStringLiteral("Clientes - Talvik"), .programaGravar = QStringLiteral("Clientes"),
         .rotinaExcluir = QStringLiteral("Clientes - Talvik"), .programaExcluir = QStringLiteral("Clientes"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Terminais",
         .cria = [] { return new frmTerminal; },
         .tabela = QStringLiteral("TERMINAIS"), .campoId = QStringLiteral("TERM_ID"),
         .colunaCodigo = QStringLiteral("TERM_CODE"), .colunaNome = QStringLiteral("TERM_NOME"),
         .preenche = codigoENome(QStringLiteral("txtCodigo"), QStringLiteral("txtNome")),
         .caixaCodigo = QStringLiteral("txtCodigo"),
         .procuraCodigo = QStringLiteral("txtCodig"), .procuraNome = QStringLiteral("txtTerminal"),
         .naoEncontrado = QStringLiteral("Terminal não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral("Confirma exclusão do Terminal ( "), .colunaPergunta = 2,
         .colunaExcluido = QStringLiteral("TERM_COMPLETED"),
         .rotinaGravar = QStringLiteral("Terminal - Talvik"), .programaGravar = QStringLiteral("Terminal"),
         .rotinaExcluir = QStringLiteral("Terminal - Talvik"), .programaExcluir = QStringLiteral("Terminal"),
         .documentoExclusaoId = false, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Cargas",
         .cria = [] { return new frmCarga; },
         .tabela = QStringLiteral("CARGAS"), .campoId = QStringLiteral("CARG_ID"),
         .colunaCodigo = QStringLiteral("CARG_CODE"), .colunaNome = QStringLiteral("CARG_NOME"),
         .preenche = codigoENome(QStringLiteral("txtCode"), QStringLiteral("txtNome")),
         .caixaCodigo = QStringLiteral("txtCode"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtCarga"),
         .naoEncontrado = QStringLiteral("Carga não encontrada !"),
         .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão da Carga ( "), .colunaPergunta = 1,
         .colunaExcluido = QStringLiteral("CARG_COMPLETED"),
         .rotinaGravar = QStringLiteral("Cargas - Talvik"), .programaGravar = QStringLiteral("Cargas"),
         .rotinaExcluir = QStringLiteral("Carga - Talvik"), .programaExcluir = QStringLiteral("Carga"),
         .documentoExclusaoId = true, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Depositos",
         .cria = [] { return new frmDepot; },
         .tabela = QStringLiteral("DEPOSITOS"), .campoId = QStringLiteral("DEPOT_ID"),
         .colunaCodigo = QStringLiteral("DEPOT_CODE"), .colunaNome = QStringLiteral("DEPOT_NOME"),
         .extraColunas = QStringLiteral(", DEPOT_ESTADO, PORT_ID"),
         .extraValores = QStringLiteral(", 'SP', (SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRSSZ')"),
         .preenche =
             [](QWidget* e, const QString& codigo, const QString& nome) {
                 // The port typed here, BRSSZ, is the row that SetUp inserts, and the one
                 // extraValores looks up for seeded depots. Without it neither path would have a
                 // port to name.
                 digita(e, QStringLiteral("txtCode"), codigo);
                 digita(e, QStringLiteral("txtNome"), nome);
                 escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
                 digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
                 // Moves the focus on to another box, so that the port box has already been left
                 // by the time the test clicks cmdGravar.
                 foca(e, QStringLiteral("txtMeta20"));
             },
         .caixaCodigo = QStringLiteral("txtCode"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtDeposito"),
         .naoEncontrado = QStringLiteral("Deposito não encontrada !"),
         .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Deposito ( "), .colunaPergunta = 1,
         .colunaExcluido = QStringLiteral("DEPOT_COMPLETED"),
         .rotinaGravar = QStringLiteral("Depot - Agendamento"), .programaGravar = QStringLiteral("Agendamento"),
         .rotinaExcluir = QStringLiteral("Deposito - Talvik"), .programaExcluir = QStringLiteral("Deposito"),
         .documentoExclusaoId = true, .reposiciona = true, .ordenaPeloCabecalho = true},
        {.nome = "Despachantes",
         .cria = [] { return new frmDespach; },
         .tabela = QStringLiteral("DESPACH"), .campoId = QStringLiteral("DESP_ID"),
         .colunaCodigo = QStringLiteral("DESP_CODE"), .colunaNome = QStringLiteral("DESP_NOME"),
         .extraColunas = QStringLiteral(", DESP_ESTADO"), .extraValores = QStringLiteral(", 'RJ'"),
         .preenche =
             [](QWidget* e, const QString& codigo, const QString& nome) {
                 // The state chosen below is the same 'RJ' that extraValores gives to seeded rows,
                 // so typed and seeded brokers are alike in that column.
                 digita(e, QStringLiteral("txtCodigo"), codigo);
                 digita(e, QStringLiteral("txtNome"), nome);
                 escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("RJ"));
             },
         .caixaCodigo = QStringLiteral("txtCodigo"),
         .procuraCodigo = QStringLiteral("txtCodigo"), .procuraNome = QStringLiteral("txtNome"),
         .naoEncontrado = QStringLiteral("Despachante não encontrado !"),
         .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Despchante ( "), .colunaPergunta = 1,
         .colunaExcluido = QStringLiteral("DESP_COMPLETED"),
         .rotinaGravar = QStringLiteral("Despachante - Talvik"), .programaGravar = QStringLiteral("Despachante"),
         .rotinaExcluir = QStringLiteral("Despachante - Talvik"), .programaExcluir = QStringLiteral("Despachante"),
         .documentoExclusaoId = true, .reposiciona = false, .ordenaPeloCabecalho = false},
    };
    // The reference stays valid for the whole run because the list is static; caso() relies on
    // this when it passes an element on by reference.
    return casos;
}

}  // namespace qv::test

namespace {

// Runs a test body against one register on one database engine. The parameter holds the position
// in casosCadastro() and the engine. The usual course of a test is semeia() for the rows, abre()
// for the browse form, clicks and typing, then checks on the grid, the table, the log and the
// recorded prompts. Googletest makes a new fixture object for every test, so no form, database
// handle or prompt passes from one to the next.
class Cadastros : public ::testing::TestWithParam<std::tuple<int, db::Engine>> {
protected:
    // Prepares the database, the global connection, the keyboard conventions and the user before
    // any form exists, because the forms are created later by abre() and take no connection as an
    // argument.
    void SetUp() override
    {
        // A null result means the engine cannot be had here, and the test is skipped rather than
        // failed. The skip leaves SetUp at once and the body does not run, but TearDown still
        // does, with nav_ and banco_ both null.
        banco_ = BancoDeTeste::cria(std::get<1>(GetParam()));
        if (!banco_)
            GTEST_SKIP() << "sem servidor PostgreSQL de teste (QUORVEL_TEST_PG)";
        usaBanco(&banco_->conexao());
        instalaConvencoesTeclado();
        // This login is what the tests expect in the user column of the log rows.
        sessao().UsuarioLogin = QStringLiteral("TESTE");
        // The depot's port.
        db().exec(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS')"));
    }

    // Undoes SetUp in reverse: forms first, then the global connection pointer, then the database,
    // so that a form is never destroyed after the database it was working on.
    void TearDown() override
    {
        if (nav_) {
            // The edit form is reached through the browse form, so it has to go first. When none
            // is open the pointer is null and delete does nothing.
            delete nav_->edicao();
            delete nav_;
        }
        // The global pointer is cleared before the object that owns the connection is destroyed;
        // the other way round it would dangle for a moment.
        usaBanco(nullptr);
        banco_.reset();
    }

    // The register under test, by its position in the list. at() requires an index inside the
    // list, which ties the numbers in the suites to its length.
    const CasoCadastro& caso() const { return casosCadastro().at(std::get<0>(GetParam())); }
    // The fixture's own connection, the same one given to usaBanco(). It dereferences banco_, so
    // it may be called only after SetUp has got a database.
    db::Connection& db() const { return banco_->conexao(); }

    // Inserts a row directly, past the forms, and returns its new id. The extra texts carry their
    // own leading comma, so they can be empty: for Despachantes the statement becomes INSERT INTO
    // DESPACH (DESP_CODE, DESP_NOME, DESP_ESTADO) VALUES (?, ?, 'RJ') RETURNING DESP_ID. Nothing
    // here changes case, so pass codes and names in capitals. Call it before abre() if the grid is
    // to show the row.
    qint64 semeia(const QString& codigo, const QString& nome)
    {
        return db()
            .scalar(QStringLiteral("INSERT INTO %1 (%2, %3%5) VALUES (?, ?%6) RETURNING %4")
                        .arg(caso().tabela, caso().colunaCodigo, caso().colunaNome, caso().campoId, caso().extraColunas,
                             caso().extraValores),
                    {codigo, nome})
            .toLongLong();
    }

    // Reads one column of one row straight from the table, not from the grid. Asked for the id
    // column it serves as an existence test: a row that matched has a non-null id, so an invalid
    // value means that there is no such row.
    QVariant coluna(const QString& col, qint64 id)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col, caso().tabela, caso().campoId), {id});
    }

    // The newest log row, by highest LOGS_ID, as document, routine, activity, user and program.
    // The expected lists in the tests must keep this order. An empty log gives an empty list,
    // which then fails the comparison instead of stopping the test.
    QStringList ultimoLog()
    {
        auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                          "ORDER BY LOGS_ID DESC LIMIT 1"));
        if (!q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
    }

    // Counts the whole log, so a comparison before and after an action tells whether it wrote
    // anything. semeia() writes no log row, which is why some tests can compare with 0.
    int logs() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toInt(); }

    // Creates and shows the browse form and keeps it in nav_, which TearDown deletes. Call it once
    // per test: a second call would overwrite the pointer to the first form.
    FrmNavegacao* abre()
    {
        nav_ = caso().cria();
        mostra(nav_);
        return nav_;
    }

    // Fetches the edit form that the last click should have opened and shows it. The function
    // returns a value, so ASSERT macros cannot be used in it; it records a failure and returns
    // null, and callers follow with ASSERT_TRUE to stop before using the pointer.
    FrmEdicao* edicaoAberta()
    {
        FrmEdicao* e = nav_->edicao();
        if (!e) {
            ADD_FAILURE() << "o formulário de edição não abriu";
            return nullptr;
        }
        mostra(e);
        return e;
    }

    // Puts the grid on the row whose code begins with the text, as a user would: the code search box.
    void poeNaLinha(const QString& codigo)
    {
        // Moving the focus to the grid makes the user leave the search box, after which the found
        // row is expected to be current. An unsuccessful search goes to row 0 with a message, so
        // callers confirm the id in column 0 before they alter or delete.
        digita(nav_, caso().procuraCodigo, codigo);
        foca(nav_, nav_->definicao().grade);
    }

    // Clicks a grid heading with the real mouse path. The event goes to the viewport, which is
    // where a QHeaderView receives its mouse input, five pixels in from the left edge of the
    // section and halfway down. sectionViewportPosition already allows for horizontal scrolling.
    void clicaCabecalho(int coluna)
    {
        QHeaderView* h = nav_->grade()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
        processa();
    }

    // Stands in for the user at message boxes: responde() sets the answers to come, textos() and
    // mensagens() give what was shown, and limpa() forgets it. Tests clear it between steps so
    // that each check sees just the prompts of its own step.
    PromptRecorder prompts;
    // Null before SetUp and in a skipped test. It also supplies the settings and the second
    // connection with which tests play another workstation.
    std::unique_ptr<BancoDeTeste> banco_;
    // Null until abre() is called. The fixture owns the form through this plain pointer.
    FrmNavegacao* nav_ = nullptr;
};

TEST_P(Cadastros, IncludesAndAltersThroughTheEditForm)
{
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    FrmNavegacao* nav = abre();
    // Counted from the grid after seeding, so the later checks hold whatever else the table
    // contains, such as the port that SetUp adds when the register is Portos.
    const int antes = nav->modelo()->rowCount();

    clica(nav, QStringLiteral("cmdIncluir"));
    FrmEdicao* ed = edicaoAberta();
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->alteracao());
    // Whether the browse form is blocked while the edit form is open is a setting of the edit
    // form's definition, so the expectation is taken from there and not fixed for all registers.
    EXPECT_EQ(nav->isEnabled(), !ed->definicao().desabilitaNavegacao);
    // Typed in small letters on purpose: the checks below look for KC003 and KAPPA TRES, so the
    // form has to store capitals.
    caso().preenche(ed, QStringLiteral("kc003"), QStringLiteral("kappa tres"));
    clica(ed, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    // The new id is not known to the test and is looked up by the code. If the save wrote nothing,
    // the missing value converts to 0 and the assertion stops the test before that id is used.
    const qint64 novo = db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 'KC003'")
                                        .arg(caso().campoId, caso().tabela, caso().colunaCodigo))
                            .toLongLong();
    ASSERT_NE(novo, 0);
    EXPECT_EQ(coluna(caso().colunaNome, novo).toString(), QStringLiteral("KAPPA TRES"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("KC003"), caso().rotinaGravar, QStringLiteral("Inclusao"),
                                        QStringLiteral("TESTE"), caso().programaGravar}));
    // A successful save closes the edit form, enables the browse form again and refreshes its
    // list, all within the click.
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_TRUE(nav->isEnabled());
    EXPECT_EQ(nav->modelo()->rowCount(), antes + 1);
    // Column 0 of the grid holds the id. Registers that reposition end on the row just saved;
    // Despachantes, with reposiciona false, goes back to the first row.
    if (caso().reposiciona)
        EXPECT_EQ(nav->celula(0).toLongLong(), novo);
    else
        EXPECT_EQ(nav->linhaAtual(), 0);

    // Alter the other row: the form opens on the grid's row and the save changes that row.
    poeNaLinha(QStringLiteral("KA0"));
    // Makes sure that the seeded row, and not the one just included, is the one about to be
    // altered.
    ASSERT_EQ(nav->celula(0).toLongLong(), a);
    clica(nav, QStringLiteral("cmdAlterar"));
    ed = edicaoAberta();
    ASSERT_TRUE(ed);
    EXPECT_TRUE(ed->alteracao());
    EXPECT_EQ(ed->id(), a);
    EXPECT_EQ(acha<QLineEdit>(ed, caso().caixaCodigo)->text(), QStringLiteral("KA001"));
    // Only the code is retyped. The name must come through the save unchanged, which the check for
    // ZULU confirms.
    digita(ed, caso().caixaCodigo, QStringLiteral("KD004"));
    clica(ed, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(caso().colunaCodigo, a).toString(), QStringLiteral("KD004"));
    EXPECT_EQ(coluna(caso().colunaNome, a).toString(), QStringLiteral("ZULU"));
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("KD004"), caso().rotinaGravar, QStringLiteral("Alteracao"),
                                        QStringLiteral("TESTE"), caso().programaGravar}));
    // Still one more than at the start, from the inclusion: an alteration must not add a row.
    EXPECT_EQ(nav->modelo()->rowCount(), antes + 1);
    if (caso().reposiciona)
        EXPECT_EQ(nav->celula(0).toLongLong(), a);

    // Sair and Esc close the edit form without saving and give the browse form back.
    const int n = logs();
    clica(nav, QStringLiteral("cmdIncluir"));
    ed = edicaoAberta();
    ASSERT_TRUE(ed);
    digita(ed, caso().caixaCodigo, QStringLiteral("KE005"));
    // Esc is pressed after a code has been typed, so the test covers abandoning an entry already
    // begun; the second round, with cmdSair, leaves the form untouched.
    tecla(ed, caso().caixaCodigo, Qt::Key_Escape);
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_TRUE(nav->isEnabled());
    clica(nav, QStringLiteral("cmdIncluir"));
    ed = edicaoAberta();
    ASSERT_TRUE(ed);
    clica(ed, QStringLiteral("cmdSair"));
    EXPECT_EQ(nav->edicao(), nullptr);
    // Neither the log nor the list may have grown through the two abandoned inclusions.
    EXPECT_EQ(logs(), n);
    EXPECT_EQ(nav->modelo()->rowCount(), antes + 1);
}

// The list is read once: a row another workstation changed after it was read opens, in the forms that
// take code and name from the list, with the list's old texts, and saving them untouched would put
// them back over that change. Such a save is refused and writes nothing; a form that reads the row
// itself shows the change and saves it as it is.
TEST_P(Cadastros, ARowChangedAfterTheListWasReadIsNotSavedBackWithTheListsOldTexts)
{
    // Seeded before the form opens, so that the list takes in ZULU as the name that will soon be
    // out of date.
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    FrmNavegacao* nav = abre();
    {
        // The update comes after abre(), over a separate connection: the table now says YANKEE
        // while the grid still holds ZULU. The code is left alone so that the search below still
        // finds the row.
        auto outra = banco_->outraConexao();
        outra->exec(QStringLiteral("UPDATE %1 SET %2 = 'YANKEE' WHERE %3 = ?").arg(caso().tabela, caso().colunaNome, caso().campoId), {a});
    }
    poeNaLinha(QStringLiteral("KA0"));
    ASSERT_EQ(nav->celula(0).toLongLong(), a);
    clica(nav, QStringLiteral("cmdAlterar"));
    FrmEdicao* ed = edicaoAberta();
    ASSERT_TRUE(ed);
    // The log count decides further down which kind of form this is, so it is taken right before
    // the save, and earlier prompts are cleared for the same reason.
    const int antes = logs();
    prompts.limpa();
    clica(ed, QStringLiteral("cmdGravar"));
    // Required in both outcomes: whether the save is refused or goes through, the other
    // workstation's name must survive.
    EXPECT_EQ(coluna(caso().colunaNome, a).toString(), QStringLiteral("YANKEE"));
    // An unchanged log count means that the save was refused, and then the message must have been
    // shown. A new log row means that the form had read the row itself, and then the save must
    // have been silent.
    if (logs() == antes)
        EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    else
        EXPECT_EQ(prompts.textos(), QStringList());
}

TEST_P(Cadastros, SearchesAndSortsTheGrid)
{
    // Codes and names run in opposite orders, KA001 with ZULU and KB002 with ALFA. That lets the
    // sort check below tell order by name from order by code or by entry.
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    const qint64 b = semeia(QStringLiteral("KB002"), QStringLiteral("ALFA"));
    FrmNavegacao* nav = abre();
    const QString grade = nav->definicao().grade;

    // Found: the row becomes current, the box is emptied and keeps the focus.
    digita(nav, caso().procuraCodigo, QStringLiteral("kb"));
    // Leaving the box sets off the search. The typed kb has to match KB002, so case must not
    // matter.
    foca(nav, grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), b);
    EXPECT_EQ(acha<QLineEdit>(nav, caso().procuraCodigo)->text(), QString());
    // The test asked for the grid, yet the search box is expected to have the focus again, ready
    // for another search.
    EXPECT_EQ(focado(), caso().procuraCodigo);
    // Leaving the empty box lets the focus go.
    foca(nav, grade);
    EXPECT_EQ(focado(), grade);

    // Not found: the message, the first row, the box emptied and focused again.
    digita(nav, caso().procuraCodigo, QStringLiteral("ZZ9"));
    foca(nav, grade);
    // An assertion, not an expectation, because the lines below index the first message and would
    // read past an empty list.
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens()[0].texto, caso().naoEncontrado);
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Aviso);
    // Before the failed search the current row was the one of KB002, found above, so the return to
    // the first row is a result of the search itself.
    EXPECT_EQ(nav->linhaAtual(), 0);
    EXPECT_EQ(focado(), caso().procuraCodigo);
    prompts.limpa();

    // The name box: a leading blank, lower case and an apostrophe do not stop the match.
    digita(nav, caso().procuraNome, QStringLiteral(" z'ul"));
    // For the match to work the typed text has to come down to ZUL, the beginning of ZULU.
    foca(nav, grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), a);
    EXPECT_EQ(prompts.textos(), QStringList());

    // Heading sort: ascending by the clicked column; a search then finds the first match in that order.
    clicaCabecalho(1);
    // Clicking column 2 after column 1 shows that the last heading clicked decides the order, even
    // when another sort is already in force.
    clicaCabecalho(2);
    ModeloNavegacao* m = nav->modelo();
    QStringList nomes;
    // Collects the names in the order of the model's rows, which is compared with a sorted copy.
    // The comparison uses QString's own ordering, by character code and not by locale.
    for (int i = 0; i < m->rowCount(); ++i)
        nomes << m->valor(i, 2).toString();
    const int atual = nav->linhaAtual();
    // posicaoDoId() gives the row at which an id now stands, or -1 when the list does not hold it.
    const int pa = m->posicaoDoId(a), pb = m->posicaoDoId(b);
    if (caso().ordenaPeloCabecalho) {
        QStringList ordenados = nomes;
        std::sort(ordenados.begin(), ordenados.end());
        EXPECT_EQ(nomes, ordenados);
        // ALFA (b) must now stand above ZULU (a), the reverse of the order in which they were
        // inserted.
        EXPECT_LT(pb, pa);
        // After sorting, the grid is expected on the first row, not on the row that was current
        // before.
        EXPECT_EQ(atual, 0);
    } else {
        EXPECT_LT(pa, pb);  // still in the order rows came in
    }
    // K begins both seeded codes, so the result shows which comes first in the current order:
    // KB002 when sorted by name, KA001 when the heading click changes nothing.
    digita(nav, caso().procuraCodigo, QStringLiteral("K"));
    foca(nav, grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), caso().ordenaPeloCabecalho ? b : a);
}

TEST_P(Cadastros, RefusesToDeleteWhatAVisitNamesAndDeletesOnYes)
{
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    semeia(QStringLiteral("KB002"), QStringLiteral("ALFA"));
    FrmNavegacao* nav = abre();
    const int antes = nav->modelo()->rowCount();
    poeNaLinha(QStringLiteral("KA"));
    ASSERT_EQ(nav->celula(0).toLongLong(), a);
    // Rebuilds the exact question, spaces included. For Portos, with column 2, it is " Confirma
    // exclusão do Porto ( ZULU ) ? "; for Cargas, with column 1, "Confirma exclusão da Carga (
    // KA001 ) ? ".
    const QString pergunta =
        caso().pergunta + (caso().colunaPergunta == 1 ? QStringLiteral("KA001") : QStringLiteral("ZULU")) + QStringLiteral(" ) ? ");

    // Applies just to registers that a visit can name; the others go straight to the plain
    // deletion below.
    if (!caso().usoColuna.isEmpty()) {
        db().exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, %1) VALUES ('MSCU1234566', 'T', ?)")
                      .arg(caso().usoColuna),
                  {a});
        // The answer must be set before the click, because the question is asked during it. The
        // user confirms first and only then reads the refusal, so two texts are expected in that
        // order.
        prompts.responde({true});
        clica(nav, caso().botaoExcluir);
        EXPECT_EQ(prompts.textos(), (QStringList{pergunta, caso().usoMensagem}));
        // value(1) gives a default message when there is no second one, so a missing refusal shows
        // up as a failed check and not as an index out of range.
        EXPECT_EQ(prompts.mensagens().value(1).icone, Icone::Aviso);
        EXPECT_EQ(prompts.mensagens().value(1).titulo, QStringLiteral("Importante !"));
        EXPECT_TRUE(coluna(caso().campoId, a).isValid());
        EXPECT_EQ(logs(), 0);
        // Removes the visit again, since it would make the confirmed deletion at the end of this
        // test fail too.
        db().exec(QStringLiteral("DELETE FROM CNTR_RUN"));
        prompts.limpa();
    }

    // Answering no must leave everything as it was: the question alone, no log row and the same
    // number of rows.
    prompts.responde({false});
    clica(nav, caso().botaoExcluir);
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(logs(), 0);
    EXPECT_EQ(nav->modelo()->rowCount(), antes);
    prompts.limpa();

    prompts.responde({true});
    clica(nav, caso().botaoExcluir);
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    // Registers without a mark column lose the row itself. In the others the row stays in the
    // table with 'T' in that column and only leaves the list.
    if (caso().colunaExcluido.isEmpty())
        EXPECT_FALSE(coluna(caso().campoId, a).isValid());
    else
        EXPECT_EQ(coluna(caso().colunaExcluido, a).toString(), QStringLiteral("T"));
    // The document column of the log depends on the register: the row id for Cargas, Depositos and
    // Despachantes, the code KA001 for the rest.
    EXPECT_EQ(ultimoLog(), (QStringList{caso().documentoExclusaoId ? QString::number(a) : QStringLiteral("KA001"),
                                        caso().rotinaExcluir, QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        caso().programaExcluir}));
    EXPECT_EQ(nav->modelo()->rowCount(), antes - 1);
    // The position check goes with the count: it shows that the row which left the list is the
    // right one.
    EXPECT_EQ(nav->modelo()->posicaoDoId(a), -1);
    EXPECT_EQ(nav->linhaAtual(), 0);
}

// The registers that delete outright after testing the visits.
class CadastrosComUso : public Cadastros {};

// A visit that another workstation writes between the usage test and the deletion: the database
// refuses the deletion and the user reads the same refusal as the test's.
TEST_P(CadastrosComUso, AVisitWrittenMeanwhileRefusesTheDeletionWithTheSameMessage)
{
    // Guards the hand-written numbers of the suite below: an entry without a visit column would
    // build an INSERT with an empty column name.
    ASSERT_FALSE(caso().usoColuna.isEmpty());
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    FrmNavegacao* nav = abre();
    poeNaLinha(QStringLiteral("KA"));
    ASSERT_EQ(nav->celula(0).toLongLong(), a);

    // The other workstation: a plain connection of its own, holding its transaction open for a moment.
    const db::ConnectionSettings p = banco_->parametros();
    // Tells the main thread that the other transaction has its visit inserted and still
    // uncommitted. Without this signal the click might come before the visit was written.
    std::promise<void> aberta;
    // The thread uses p, aberta and a by reference, so it must be joined before they go out of
    // scope. Nothing that can return early, such as an ASSERT, may stand between here and the
    // join, since destroying a joinable thread ends the program.
    std::thread outra([&] {
        // Qt keeps connections in a process-wide registry by name and lets one be used only in the
        // thread that created it. Hence a connection made here, under a name that cannot clash
        // with the fixture's.
        const QString nome = QUuid::createUuid().toString();
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(p.engine == db::Engine::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), nome);
            if (p.engine == db::Engine::SQLite) {
                d.setDatabaseName(p.arquivo);
            } else {
                d.setHostName(p.servidor);
                d.setPort(p.porta);
                d.setDatabaseName(p.banco);
                d.setUserName(p.usuario);
                d.setPassword(p.senha);
            }
            bool ok = d.open();
            QSqlQuery q(d);
            // Points the new connection at the test's own schema, as CNTR_RUN is named without one
            // in the statement below.
            if (ok && !p.esquema.isEmpty())
                ok = q.exec(QStringLiteral("SET search_path TO %1").arg(p.esquema));
            // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so
            // the form's deletion cannot get in before this transaction ends. On PostgreSQL the
            // insert takes the locks it needs by itself.
            ok = ok && q.exec(p.engine == db::Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
            ok = ok && q.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, %1) VALUES ('MSCU1234566', 'F', %2)")
                                  .arg(caso().usoColuna)
                                  .arg(a));
            // Signalled even when a step above failed, otherwise the main thread would wait for
            // ever. In that case ok is false, nothing is committed, and the missing refusal makes
            // the checks fail.
            aberta.set_value();
            // Holds the transaction open while the main thread clicks. The usage test cannot see
            // the uncommitted visit and lets the deletion go on, which then runs into this
            // transaction.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            if (ok)
                q.exec(QStringLiteral("COMMIT"));
            q.finish();
            d.close();
        }
        // Has to come after the inner block, where the query and the connection object are
        // destroyed; Qt warns when a connection is removed while still in use.
        QSqlDatabase::removeDatabase(nome);
    });
    aberta.get_future().wait();
    prompts.responde({true});
    clica(nav, caso().botaoExcluir);
    // From here the visit is committed and the second connection closed, so the checks read a
    // settled database.
    outra.join();

    // The question and then one refusal. The count is asserted because the next lines index the
    // second message.
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[1].texto, caso().usoMensagem);
    EXPECT_EQ(prompts.mensagens()[1].icone, Icone::Aviso);
    EXPECT_TRUE(coluna(caso().campoId, a).isValid());
    EXPECT_EQ(logs(), 0);
}

// A row another workstation deleted after the list was read: the confirmed deletion finds nothing to
// delete, says nothing of it, still writes its log row and reads the list again.
TEST_P(CadastrosComUso, ARowDeletedMeanwhileIsLoggedAsDeletedAndLeavesTheList)
{
    const qint64 a = semeia(QStringLiteral("KA001"), QStringLiteral("ZULU"));
    const qint64 b = semeia(QStringLiteral("KB002"), QStringLiteral("ALFA"));
    FrmNavegacao* nav = abre();
    poeNaLinha(QStringLiteral("KA"));
    ASSERT_EQ(nav->celula(0).toLongLong(), a);
    // Deletes behind the form's back: the grid still shows the row as current, so the click below
    // works on an id that is no longer in the table.
    db().exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(caso().tabela, caso().campoId), {a});

    prompts.responde({true});
    clica(nav, caso().botaoExcluir);
    // The question can still name the row because its texts remain in the list.
    EXPECT_EQ(prompts.textos(), QStringList{caso().pergunta +
                                            (caso().colunaPergunta == 1 ? QStringLiteral("KA001") : QStringLiteral("ZULU")) +
                                            QStringLiteral(" ) ? ")});
    // KA001 can be written out here because the registers of this suite all log the code and not
    // the id.
    EXPECT_EQ(ultimoLog(), (QStringList{QStringLiteral("KA001"), caso().rotinaExcluir, QStringLiteral("Exclusao"),
                                        QStringLiteral("TESTE"), caso().programaExcluir}));
    EXPECT_EQ(nav->modelo()->posicaoDoId(a), -1);
    // The other row must still be listed and stored, so that an emptied list or too wide a
    // deletion does not pass for success.
    EXPECT_NE(nav->modelo()->posicaoDoId(b), -1);
    EXPECT_TRUE(coluna(caso().campoId, b).isValid());
}

// Gives the readable end of a test's name, for example Portos_SQLite. Googletest accepts only
// letters, digits and underscores there and requires the names to be unique, so the nome of an
// entry must have no accents or spaces and must not repeat.
std::string nomeDoCaso(const ::testing::TestParamInfo<std::tuple<int, db::Engine>>& info)
{
    return std::string(casosCadastro().at(std::get<0>(info.param)).nome) +
           (std::get<1>(info.param) == db::Engine::SQLite ? "_SQLite" : "_PostgreSQL");
}

// Range leaves out its end, so 0 to 9 covers positions 0 to 8, the nine entries of the list. A
// register added to the list is not tested until this bound is raised. Combined with two engines,
// every test runs 18 times.
INSTANTIATE_TEST_SUITE_P(Registros, Cadastros,
                         ::testing::Combine(::testing::Range(0, 9),
                                            ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL)),
                         nomeDoCaso);
// Positions of Portos, Navios, Transportadoras and Clientes, the entries that have a usoColuna.
// They must be adjusted if the list is reordered. Only the tests written for CadastrosComUso run
// here; those of the base fixture are not repeated.
INSTANTIATE_TEST_SUITE_P(Registros, CadastrosComUso,
                         ::testing::Combine(::testing::Values(0, 1, 3, 4),
                                            ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL)),
                         nomeDoCaso);

}  // namespace
