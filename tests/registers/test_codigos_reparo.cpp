// The repair code registers through their common shape, on the real forms and both engines: the seven
// code lists' edit forms (include, alter, the code kept unique at every road, one normalisation for
// all) and the eight browse forms (search with each box's message, deactivation once, keys).
#include "TelaRegistro.h"

#include "registers/Cadastros.h"
#include "registers/frmCompo.h"
#include "registers/frmCondi.h"
#include "registers/frmDamage.h"
#include "registers/frmLocAvarias.h"
#include "registers/frmMaterial.h"
#include "registers/frmRepair.h"
#include "registers/frmServicos.h"
#include "registers/frmUnidades.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

#include <future>
#include <thread>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// What each register shows and writes, as its users know it.
struct CasoCodigo {
    // Only the test names use it, through nomeDoCaso, and googletest accepts just ASCII letters,
    // digits and underscores there and wants names that differ. That is why it is written
    // Condicoes, with no accents or spaces.
    const char* nome;
    // Makes a new browse form on each call. The fixture keeps the pointer in nav_ and deletes it
    // in TearDown, so a case must not return a shared form.
    std::function<FrmNavegacao*()> cria;
    // Column names are built from the prefix: MATER gives MATER_ID, MATER_CODE, MATER_NOME and
    // MATER_COMPLETED. A table whose columns break that pattern does not fit this struct.
    QString tabela, prefixo;
    // The grid's name is also the place the tests send the focus to when they want a search box
    // left, since leaving the box is what runs the search.
    QString grade, caixaNome, botaoExcluir;
    // pergunta is only the start of the question. The test adds the code and the closing, so KA on
    // the materials list gives "Confirma exclusão do Material ( KA ) ? ". The last two strings are
    // the routine and program columns of the deletion's log row, which can differ from those of a
    // save.
    QString pergunta, naoEncontradoCodigo, naoEncontradoNome, rotinaExclusao, programaExclusao;
    // Keys of the browse form: typed letters become capitals and Enter moves on; Esc closes it.
    bool teclasNavegacao, escFechaNavegacao;
    // Edit form (the seven code lists)
    int tamanhoCodigo;
    // codigoCadastrado is expected from two places with different titles: "Importante !" when the
    // code box of a new row is left and "Importante" when the save refuses. rotina and programa
    // are the log columns for an inclusion or a change.
    QString codigoVazio, nomeVazio, codigoCadastrado, rotina, programa;
    // teclasEdicao also settles what the boxes hold after typing: with it "ab" shows as AB,
    // without it as ab, and the tests derive the expected box text and log document from that.
    bool teclasEdicao, escFechaEdicao;
    bool apostrofoSaiAoSair;  // the code test shows the code without its apostrophes
    // After an inclusion the browse list stands on the new row when this is true and on its first
    // row when false.
    bool reposiciona;
    // Typed "k'" into the code box and " nome d'ele " into the name box: what the save stores and
    // the code box as the log row names it.
    QString codigoGravado = QStringLiteral("K"), nomeGravado = QStringLiteral("NOME DELE"), documento;
};

// The position in this list is the test parameter, so the order matters: the registers with the
// code-and-name edit form come first and the browse-only one last. The list is built once, on the
// first call, and lives to the end of the program, so caso() can hand out references into it.
// Servicos leaves out the edit fields, which are then zero, false or empty, apart from the two
// stored values that have defaults.
const QList<CasoCodigo>& casos()
{
    static const QList<CasoCodigo> c{
        {.nome = "Materiais", .cria = [] { return new frmMaterial; },
         .tabela = QStringLiteral("REPARO_MATERIAL"), .prefixo = QStringLiteral("MATER"),
         .grade = QStringLiteral("grdMaterial"), .caixaNome = QStringLiteral("txtMaterial"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Material ( "),
         .naoEncontradoCodigo = QStringLiteral("Material não encontrado !"), .naoEncontradoNome = QStringLiteral("Material não encontrado !"),
         .rotinaExclusao = QStringLiteral("Materiais - Talvik"), .programaExclusao = QStringLiteral("Materiais"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 3, .codigoVazio = QStringLiteral("Codigo do Material !"), .nomeVazio = QStringLiteral("Descrição do Material !"),
         .codigoCadastrado = QStringLiteral("Material já Cadastrado !"),
         .rotina = QStringLiteral("Material - Talvik"), .programa = QStringLiteral("Material"),
         .teclasEdicao = true, .escFechaEdicao = true, .apostrofoSaiAoSair = true, .reposiciona = true, .documento = QStringLiteral("K")},
        {.nome = "Unidades", .cria = [] { return new frmUnidades; },
         .tabela = QStringLiteral("REPARO_MEASUREMENT"), .prefixo = QStringLiteral("MEASU"),
         .grade = QStringLiteral("grdUnidades"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão da Unidade ( "),
         .naoEncontradoCodigo = QStringLiteral("Unidade não encontrado !"), .naoEncontradoNome = QStringLiteral("Unidade não encontrado !"),
         .rotinaExclusao = QStringLiteral("Unidade - Talvik"), .programaExclusao = QStringLiteral("Unidade"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 3, .codigoVazio = QStringLiteral("Codigo da Unidade !"), .nomeVazio = QStringLiteral("Nome da Unidade !"),
         .codigoCadastrado = QStringLiteral("Unidade já Cadastrado !"),
         .rotina = QStringLiteral("Unidades - Talvik"), .programa = QStringLiteral("Unidades"),
         .teclasEdicao = false, .escFechaEdicao = false, .apostrofoSaiAoSair = false, .reposiciona = true, .codigoGravado = QStringLiteral("K'"), .nomeGravado = QStringLiteral(" NOME D'ELE "), .documento = QStringLiteral("k'")},
        {.nome = "Componentes", .cria = [] { return new frmCompo; },
         .tabela = QStringLiteral("REPARO_COMPONENT"), .prefixo = QStringLiteral("REPCOM"),
         .grade = QStringLiteral("grdCompo"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Componente ( "),
         .naoEncontradoCodigo = QStringLiteral("Componente não encontrado !"), .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
         .rotinaExclusao = QStringLiteral("Componente - Talvik"), .programaExclusao = QStringLiteral("Componente"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 3, .codigoVazio = QStringLiteral("Codigo do Componente !"), .nomeVazio = QStringLiteral("Nome do Componente !"),
         .codigoCadastrado = QStringLiteral("Componente já Cadastrado !"),
         .rotina = QStringLiteral("Componente - Talvik"), .programa = QStringLiteral("Componente"),
         .teclasEdicao = false, .escFechaEdicao = false, .apostrofoSaiAoSair = true, .reposiciona = true, .documento = QStringLiteral("k")},
        {.nome = "LocaisAvarias", .cria = [] { return new frmLocAvarias; },
         .tabela = QStringLiteral("REPARO_LOCAL"), .prefixo = QStringLiteral("LOCAL"),
         .grade = QStringLiteral("grdLocal"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Despchante ( "),
         .naoEncontradoCodigo = QStringLiteral("LOCALções não encontrado !"), .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
         .rotinaExclusao = QStringLiteral("Local Av. - Talvik"), .programaExclusao = QStringLiteral("Local Av."),
         .teclasNavegacao = true, .escFechaNavegacao = false,
         .tamanhoCodigo = 4, .codigoVazio = QStringLiteral("Codigo da Condição !"), .nomeVazio = QStringLiteral("Nome da Condição !"),
         .codigoCadastrado = QStringLiteral("Condição já Cadastrada !"),
         .rotina = QStringLiteral("Local Av. - Talvik"), .programa = QStringLiteral("Local Av"),
         .teclasEdicao = true, .escFechaEdicao = false, .apostrofoSaiAoSair = true, .reposiciona = false, .documento = QStringLiteral("K")},
        {.nome = "Avarias", .cria = [] { return new frmDamage; },
         .tabela = QStringLiteral("REPARO_DAMAGE"), .prefixo = QStringLiteral("DAMAG"),
         .grade = QStringLiteral("grdDamage"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Avaria ( "),
         .naoEncontradoCodigo = QStringLiteral("Damage não encontrado !"), .naoEncontradoNome = QStringLiteral("Damage não encontrado !"),
         .rotinaExclusao = QStringLiteral("Avaria - Talvik"), .programaExclusao = QStringLiteral("Avaria"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 2, .codigoVazio = QStringLiteral("Codigo do Damage !"), .nomeVazio = QStringLiteral("Descrição do Damage !"),
         .codigoCadastrado = QStringLiteral("Damage já Cadastrado !"),
         .rotina = QStringLiteral("Damage - Talvik"), .programa = QStringLiteral("Damage"),
         .teclasEdicao = true, .escFechaEdicao = true, .apostrofoSaiAoSair = false, .reposiciona = true, .documento = QStringLiteral("K")},
        {.nome = "Reparos", .cria = [] { return new frmRepair; },
         .tabela = QStringLiteral("REPARO_REPAIR"), .prefixo = QStringLiteral("REPAIR"),
         .grade = QStringLiteral("grdRepair"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExcluir"),
         .pergunta = QStringLiteral("Confirma exclusão do Repair ( "),
         .naoEncontradoCodigo = QStringLiteral("Repair não encontrado !"), .naoEncontradoNome = QStringLiteral("Repair não encontrado !"),
         .rotinaExclusao = QStringLiteral("Repair - Talvik"), .programaExclusao = QStringLiteral("Repair"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 3, .codigoVazio = QStringLiteral("Codigo do Repair !"), .nomeVazio = QStringLiteral("Nome do Repair !"),
         .codigoCadastrado = QStringLiteral("Repair já Cadastrado !"),
         .rotina = QStringLiteral("Reparo - Talvik"), .programa = QStringLiteral("Reparo"),
         .teclasEdicao = false, .escFechaEdicao = false, .apostrofoSaiAoSair = true, .reposiciona = true, .documento = QStringLiteral("k")},
        {.nome = "Condicoes", .cria = [] { return new frmCondi; },
         .tabela = QStringLiteral("REPARO_CONDITION"), .prefixo = QStringLiteral("CONDIT"),
         .grade = QStringLiteral("grdCondi"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão da Condição ( "),
         .naoEncontradoCodigo = QStringLiteral("Condições não encontrado !"), .naoEncontradoNome = QStringLiteral("Componente não encontrado !"),
         .rotinaExclusao = QStringLiteral("Condicao - Talvik"), .programaExclusao = QStringLiteral("Condicao"),
         .teclasNavegacao = false, .escFechaNavegacao = false,
         .tamanhoCodigo = 3, .codigoVazio = QStringLiteral("Codigo da Condição !"), .nomeVazio = QStringLiteral("Nome da Condição !"),
         .codigoCadastrado = QStringLiteral("Condição já Cadastrada !"),
         .rotina = QStringLiteral("Condicao - Talvik"), .programa = QStringLiteral("Condicao"),
         .teclasEdicao = false, .escFechaEdicao = false, .apostrofoSaiAoSair = false, .reposiciona = true, .documento = QStringLiteral("k'")},
        // The service catalogue's browse form has the same shape; its edit form is tested on its own.
        {.nome = "Servicos", .cria = [] { return new frmServicos; },
         .tabela = QStringLiteral("SERVICOS"), .prefixo = QStringLiteral("SERV"),
         .grade = QStringLiteral("grdServicos"), .caixaNome = QStringLiteral("txtNome"), .botaoExcluir = QStringLiteral("cmdExc"),
         .pergunta = QStringLiteral("Confirma exclusão do Servicos ( "),
         .naoEncontradoCodigo = QStringLiteral("Material não encontrado !"), .naoEncontradoNome = QStringLiteral("Serviço não encontrado !"),
         .rotinaExclusao = QStringLiteral("Servicos - Talvik"), .programaExclusao = QStringLiteral("Servicos"),
         .teclasNavegacao = true, .escFechaNavegacao = true},
    };
    return c;
}

// Both instantiations at the end of the file count from this number. A new code list goes in
// before Servicos and raises it by one; placed after Servicos, it would get no edit form tests.
constexpr int kListasDeCodigos = 7;  // the first seven cases have the code-and-name edit form

// The fixture of the suite: a fresh database per register and engine, the keyboard conventions and a
// logged-in user.
class Codigos : public ::testing::TestWithParam<std::tuple<int, db::Engine>> {
protected:
    // The database comes first because the forms work through the connection handed to usaBanco,
    // and that has to be in place before a test creates one. The login set last is the user name
    // the log rows are expected to carry.
    void SetUp() override
    {
        banco_ = BancoDeTeste::cria(std::get<1>(GetParam()));
        // With no database the test is skipped, not failed. googletest still calls TearDown after
        // a skip, so both members may be null there.
        if (!banco_)
            GTEST_SKIP() << "sem servidor PostgreSQL de teste (QUORVEL_TEST_PG)";
        usaBanco(&banco_->conexao());
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
    }

    // Takes things down in the reverse order of use: the edit form, then its browse form, then the
    // global connection pointer, then the database that owns the connection. Resetting banco_
    // earlier would leave usaBanco's pointer, and forms still alive, on a connection that is gone.
    void TearDown() override
    {
        if (nav_) {
            delete nav_->edicao();
            delete nav_;
        }
        usaBanco(nullptr);
        banco_.reset();
    }

    const CasoCodigo& caso() const { return casos().at(std::get<0>(GetParam())); }
    db::Connection& db() const { return banco_->conexao(); }
    // Joins the register's prefix to a suffix: on the units list, CODE becomes MEASU_CODE.
    QString col(const char* sufixo) const { return caso().prefixo + QLatin1Char('_') + QLatin1String(sufixo); }

    // Writes a row straight to the table, past the forms, and returns its id. No log row comes of
    // it, which is why tests can expect logs() to be 0 after seeding. Rows the list should show
    // must be seeded before abre(), since the list is read at opening.
    qint64 semeia(const QString& codigo, const QString& nome, bool desativado = false)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the values are bound. The QVariant made from a string type alone is a typed null:
        // COMPLETED is NULL on an active row and T on a deactivated one.
        return db()
            .scalar(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?) RETURNING %5")
                        .arg(caso().tabela, col("CODE"), col("NOME"), col("COMPLETED"), col("ID")),
                    {codigo, nome, desativado ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>())})
            .toLongLong();
    }

    QVariant coluna(const char* sufixo, qint64 id)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col(sufixo), caso().tabela, col("ID")), {id});
    }

    // Counts active and deactivated rows alike, as both hold on to their code. The text is matched
    // exactly as given, so callers pass the stored form, KZ and not kz.
    int comCodigo(const QString& codigo)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(caso().tabela, col("CODE")), {codigo}).toInt();
    }

    // The newest row is the one with the highest LOGS_ID. The five texts come in the order
    // document, routine, activity, user, program, which the expected lists must follow. An empty
    // log gives an empty list, so a comparison fails plainly.
    QStringList ultimoLog()
    {
        auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                          "ORDER BY LOGS_ID DESC LIMIT 1"));
        if (!q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
    }

    int logs() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")).toInt(); }

    // Keeps the form in nav_, which the other helpers work on and TearDown deletes; call it before
    // edicao() or altera(), and once per test.
    FrmNavegacao* abre()
    {
        nav_ = caso().cria();
        mostra(nav_);
        return nav_;
    }

    // Fetches the edit form the browse form has open and shows it. The ASSERT macros cannot be
    // used in a function that returns a value, so a missing form is recorded with ADD_FAILURE and
    // returned as null; callers stop on it with their own ASSERT_TRUE.
    FrmEdicao* edicao()
    {
        FrmEdicao* e = nav_->edicao();
        if (!e) {
            ADD_FAILURE() << "o formulário de edição não está aberto";
            return nullptr;
        }
        mostra(e);
        return e;
    }

    // Goes the way a user does: type the code, leave the box so that the search moves the list to
    // that row, then press Alterar on the current row. The code has to be in the list as read at
    // opening, because a search that finds nothing puts the list on its first row and records a
    // message.
    FrmEdicao* altera(const QString& codigo)
    {
        digita(nav_, QStringLiteral("txtCodigo"), codigo);
        foca(nav_, caso().grade);
        clica(nav_, QStringLiteral("cmdAlterar"));
        return edicao();
    }

    QString texto(QWidget* raiz, const QString& caixa) { return acha<QLineEdit>(raiz, caixa)->text(); }

    // Collects the messages the forms show and answers their questions with what responde() was
    // given. Texts add up until limpa(), so a test clears them between steps to compare only what
    // the last step said.
    PromptRecorder prompts;
    std::unique_ptr<BancoDeTeste> banco_;
    // An owning raw pointer. A test in which the form destroys itself must set it to null, or
    // TearDown deletes it a second time.
    FrmNavegacao* nav_ = nullptr;
};

// A class of its own only so that these tests can be instantiated over the code lists while the
// browse tests also cover Servicos.
class ListasDeCodigos : public Codigos {};

// Takes one edit form through the whole road of an inclusion: no code, a taken code, no name, then
// a save that works. The steps build on each other, as the code typed after the refusals is the
// one stored at the end.
TEST_P(ListasDeCodigos, IncludesWithTheListsWordsAndOneNormalisationForAll)
{
    // The deactivated KD is missing from the list yet still blocks its code, and the loop further
    // down depends on it.
    const qint64 velho = semeia(QStringLiteral("KD"), QStringLiteral("VELHO"), true);
    semeia(QStringLiteral("KA"), QStringLiteral("ZULU"));
    FrmNavegacao* nav = abre();
    EXPECT_EQ(nav->modelo()->posicaoDoId(velho), -1);
    // The count is taken, not assumed, because the table may already hold rows besides the seeded
    // ones. The check after the save is therefore relative, antes + 1.
    const int antes = nav->modelo()->rowCount();

    clica(nav, QStringLiteral("cmdIncluir"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    EXPECT_FALSE(nav->isEnabled());
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtCode"))->maxLength(), caso().tamanhoCodigo);
    EXPECT_EQ(acha<QLineEdit>(e, QStringLiteral("txtNome"))->maxLength(), 60);
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    // Two saves are tried, first with the box empty and then with two blanks, and both must give
    // the empty-code message. Two blanks fit even the shortest box, which takes two characters.
    clica(e, QStringLiteral("cmdGravar"));
    digita(e, QStringLiteral("txtCode"), QStringLiteral("  "));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{caso().codigoVazio, caso().codigoVazio}));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante"));
    prompts.limpa();

    // A code that a deactivated row still holds is taken: told as the code box is left, the box's text
    // compared in capitals and trimmed on every list.
    for (const QString& tomado : {QStringLiteral("kd"), QStringLiteral(" kd")}) {
        // Typed into a box of two characters, " kd" would be cut to " k", which is nobody's code,
        // and the expected message would not come.
        if (tomado.size() > caso().tamanhoCodigo)
            continue;   // the damages' box takes two characters
        // Both spellings reduce to KD. The message sends the focus back to the code box, where the
        // next turn of the loop types again.
        digita(e, QStringLiteral("txtCode"), tomado);
        foca(e, QStringLiteral("txtNome"));
        EXPECT_EQ(prompts.textos(), QStringList{caso().codigoCadastrado}) << tomado.toStdString();
        EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(focado(), QStringLiteral("txtCode"));
        prompts.limpa();
    }

    // Typed with an apostrophe, a blank and lower case: stored trimmed, in capitals, without the
    // apostrophe, except on the units list, which keeps them (in capitals); the log row names the code
    // as the box shows it.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("k'"));
    foca(e, QStringLiteral("txtNome"));
    // The two flags act independently on "k'": capitals while typing, and the apostrophe taken out
    // on leaving. Materials show K, components k, damages K' and conditions k'.
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")),
              QString(caso().teclasEdicao ? QStringLiteral("K") : QStringLiteral("k")) + (caso().apostrofoSaiAoSair ? "" : "'"));
    // The code now passes and the name is still empty, so only the name's message is due.
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{caso().nomeVazio});
    prompts.limpa();
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" nome d'ele "));
    // Typing changes at most the case. Blanks and apostrophe stay in the name box until the save,
    // which stores NOME DELE on the lists that take them out.
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), caso().teclasEdicao ? QStringLiteral(" NOME D'ELE ") : QStringLiteral(" nome d'ele "));
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    // Finds the new row by the code as it should have been stored. No such row gives a null value,
    // which converts to 0, and the assertion then stops the test before the id is used.
    const qint64 novo =
        db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col("ID"), caso().tabela, col("CODE")), {caso().codigoGravado}).toLongLong();
    ASSERT_NE(novo, 0);
    EXPECT_EQ(coluna("NOME", novo).toString(), caso().nomeGravado);
    EXPECT_TRUE(coluna("COMPLETED", novo).isNull());
    // The log's document follows the box and not the stored code: components store K but log k,
    // and conditions store K but log k'.
    EXPECT_EQ(ultimoLog(), (QStringList{caso().documento, caso().rotina, QStringLiteral("Inclusao"), QStringLiteral("TESTE"), caso().programa}));
    EXPECT_EQ(nav->edicao(), nullptr);
    EXPECT_TRUE(nav->isEnabled());
    // The list has been read again with one row more; the deactivated row still does not count.
    EXPECT_EQ(nav->modelo()->rowCount(), antes + 1);
    if (caso().reposiciona)
        EXPECT_EQ(nav->celula(0).toLongLong(), novo);
    else
        EXPECT_EQ(nav->linhaAtual(), 0);
}

// The fault this register had: a changed row could take another row's code, active or not. The save
// tests the code whatever the mode.
TEST_P(ListasDeCodigos, AChangedRowMayNotTakeAnotherRowsCode)
{
    // Three rows cover the cases: KA is the one being changed, KB an active owner of a code and KD
    // a deactivated one. Seeding KA first gives its id for the later checks.
    const qint64 a = semeia(QStringLiteral("KA"), QStringLiteral("ALFA"));
    semeia(QStringLiteral("KB"), QStringLiteral("BETA"));
    semeia(QStringLiteral("KD"), QStringLiteral("VELHO"), true);
    abre();
    FrmEdicao* e = altera(QStringLiteral("KA"));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->alteracao());
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblID"))->text(), QString::number(a));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("KA"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("ALFA"));

    for (const QString& tomado : {QStringLiteral("kb"), QStringLiteral("kd")}) {
        digita(e, QStringLiteral("txtCode"), tomado);
        foca(e, QStringLiteral("txtNome"));
        EXPECT_EQ(prompts.textos(), QStringList());  // not on leaving the box of a changed row
        // The save is the first point at which a changed row is tested, so the refusal has to come
        // from here, with the save's title.
        clica(e, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{caso().codigoCadastrado});
        EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante"));
        EXPECT_EQ(focado(), QStringLiteral("txtCode"));
        // The refused save leaves the box as it was typed.
        EXPECT_EQ(texto(e, QStringLiteral("txtCode")), caso().teclasEdicao ? tomado.toUpper() : tomado);
        EXPECT_EQ(coluna("CODE", a).toString(), QStringLiteral("KA"));
        prompts.limpa();
    }
    // Neither refused save left a log row. Seeding writes none either, so the count must be
    // exactly zero.
    EXPECT_EQ(logs(), 0);

    // Its own code is not another row's: saved unchanged, logged as a change.
    digita(e, QStringLiteral("txtCode"), QStringLiteral("ka"));
    // "ka" becomes KA, which the table already holds, on this very row. The test for a taken code
    // has to leave out the row's own id or no row could be saved with its code kept.
    clica(e, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna("CODE", a).toString(), QStringLiteral("KA"));
    EXPECT_EQ(ultimoLog(), (QStringList{caso().teclasEdicao ? QStringLiteral("KA") : QStringLiteral("ka"), caso().rotina,
                                        QStringLiteral("Alteracao"), QStringLiteral("TESTE"), caso().programa}));
}

// Two workstations adding one code at once: the one that commits second is refused by the database and
// reads the list's own message; one row holds the code.
TEST_P(ListasDeCodigos, ACodeAnotherWorkstationSavesMeanwhileIsRefusedWithTheListsMessage)
{
    // The sequence is what matters: the form is filled in while KZ is still free, the other
    // connection then inserts it without committing, and the save is pressed while that
    // transaction is open. The form's own look-up cannot see an uncommitted row, so the refusal
    // must come from the database and be turned into the list's message.
    abre();
    clica(nav_, QStringLiteral("cmdIncluir"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("kz"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("zeta"));

    std::promise<void> aberta;
    // Carries an error from the other thread to the test. It is read only after join(), which
    // makes the thread's write visible here.
    std::string falha;
    std::thread outra([&] {
        try {
            // The thread opens a connection of its own, both to stand for a second workstation and
            // because the fixture's connection is in use by the form on the main thread.
            auto c = banco_->outraConexao();
            c->begin();
            c->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('KZ', 'OUTRA')").arg(caso().tabela, col("CODE"), col("NOME")));
            aberta.set_value();
            // Holds the transaction open long enough for the main thread to press the save before
            // the commit. With no pause the row could be committed first, and an ordinary look-up
            // would find it.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            c->commit();
        } catch (const std::exception& ex) {
            falha = ex.what();
            aberta.set_value();
        }
    });
    // Waits until the other insert has been made. Pressing the save sooner could let the form win,
    // and the other workstation would be the one refused.
    aberta.get_future().wait();
    clica(e, QStringLiteral("cmdGravar"));
    outra.join();

    EXPECT_EQ(falha, "");
    EXPECT_EQ(prompts.textos(), QStringList{caso().codigoCadastrado});
    EXPECT_EQ(comCodigo(QStringLiteral("KZ")), 1);
    EXPECT_EQ(logs(), 0);
    // The refused form stays open with what was typed, so the user can choose another code.
    EXPECT_NE(nav_->edicao(), nullptr);
}

// Sends Enter and then Esc to one new-row form and checks both against the case's flags, since
// some lists react to the keys and others ignore them.
TEST_P(ListasDeCodigos, KeysOfTheEditForm)
{
    abre();
    clica(nav_, QStringLiteral("cmdIncluir"));
    FrmEdicao* e = edicao();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("ab"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), caso().teclasEdicao ? QStringLiteral("AB") : QStringLiteral("ab"));
    tecla(e, QStringLiteral("txtCode"), Qt::Key_Return);
    EXPECT_EQ(focado(), caso().teclasEdicao ? QStringLiteral("txtNome") : QStringLiteral("txtCode"));
    tecla(e, QStringLiteral("txtCode"), Qt::Key_Escape);
    // Once Esc has closed the form, e must not be used again. The test therefore asks nav_ whether
    // an edit form is still open, and presses Sair only in that case.
    EXPECT_EQ(nav_->edicao() == nullptr, caso().escFechaEdicao);
    if (nav_->edicao())
        clica(e, QStringLiteral("cmdSair"));
    EXPECT_EQ(nav_->edicao(), nullptr);
    EXPECT_TRUE(nav_->isEnabled());
    // Neither way of leaving saved the typed code.
    EXPECT_EQ(comCodigo(QStringLiteral("AB")), 0);
}

class NavegacaoCodigos : public Codigos {};

TEST_P(NavegacaoCodigos, SearchesByCodeAndByNameEachBoxWithItsMessage)
{
    // Only this test's rows in the list: the fixed rows leave it.
    db().exec(QStringLiteral("UPDATE %1 SET %2 = 'T'").arg(caso().tabela, col("COMPLETED")));
    // The order of seeding is part of the test. XA comes first so that the list opens on it, and
    // its name ZETA sorts last, so a sort by name visibly changes the first row.
    const qint64 xa = semeia(QStringLiteral("XA"), QStringLiteral("ZETA"));
    const qint64 ab = semeia(QStringLiteral("AB"), QStringLiteral("BETA"));
    const qint64 ac = semeia(QStringLiteral("AC"), QStringLiteral("ALFA"));
    const qint64 ad = semeia(QStringLiteral("AD"), QStringLiteral("ALFA VELHO"), true);
    FrmNavegacao* nav = abre();
    EXPECT_EQ(nav->modelo()->rowCount(), 3);
    EXPECT_EQ(nav->modelo()->posicaoDoId(ad), -1);
    EXPECT_EQ(nav->celula(0).toLongLong(), xa);  // the order rows came in
    EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));

    // The search matches the start of the code: XA contains an A but is passed over, and AB is the
    // first row that begins with one. The box is then emptied and keeps the focus, ready for the
    // next search.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("A"));
    foca(nav, caso().grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), ab);
    EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QString());
    EXPECT_EQ(focado(), QStringLiteral("txtCodigo"));

    // AD exists but is deactivated, so the list does not have it, and no row is named GAMA. Each
    // box gives its own message, and a few registers word the two differently.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("AD"));
    foca(nav, caso().grade);
    digita(nav, caso().caixaNome, QStringLiteral("GAMA"));
    foca(nav, caso().grade);
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.textos(), (QStringList{caso().naoEncontradoCodigo, caso().naoEncontradoNome}));
    EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
    // The list stood on AB, its second row; a failed search takes it back to the first.
    EXPECT_EQ(nav->linhaAtual(), 0);
    prompts.limpa();

    // A heading click sorts by that column; a search then finds the first match in that order.
    QHeaderView* h = nav->grade()->horizontalHeader();
    // Column 0 is the id, 1 the code and 2 the name. The click lands a little inside the left edge
    // of the name's heading, at half its height, as a real mouse click would.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
    processa();
    // By name the order is ALFA, BETA, ZETA. The current row does not follow XA to its new place;
    // the list stands on the new first row, AC.
    EXPECT_EQ(nav->celula(0).toLongLong(), ac);
    digita(nav, caso().caixaNome, QStringLiteral("ALF"));
    foca(nav, caso().grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), ac);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(nav->textoCelula(1), QStringLiteral("AC"));
}

// Excluir deactivates: the row leaves the list and keeps its code, the log names its id. A row that
// another workstation deactivated after the list was read is set again and logged again.
TEST_P(NavegacaoCodigos, DeactivatesAndLogsTheId)
{
    const qint64 a = semeia(QStringLiteral("KA"), QStringLiteral("ALFA"));
    const qint64 b = semeia(QStringLiteral("KB"), QStringLiteral("BETA"));
    FrmNavegacao* nav = abre();
    const int antes = nav->modelo()->rowCount();
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("KA"));
    foca(nav, caso().grade);
    ASSERT_EQ(nav->celula(0).toLongLong(), a);
    const QString pergunta = caso().pergunta + QStringLiteral("KA ) ? ");

    // The answer is queued before the click because the question is asked while the click is being
    // handled. A refusal must leave both the row and the log untouched.
    prompts.responde({false});
    clica(nav, caso().botaoExcluir);
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    EXPECT_TRUE(coluna("COMPLETED", a).isNull());
    EXPECT_EQ(logs(), 0);
    prompts.limpa();

    prompts.responde({true});
    clica(nav, caso().botaoExcluir);
    EXPECT_EQ(prompts.textos(), QStringList{pergunta});
    // Only the mark changes. The code stays in the table, which is why a deactivated row can still
    // block that code in the edit form.
    EXPECT_EQ(coluna("COMPLETED", a).toString(), QStringLiteral("T"));
    EXPECT_EQ(coluna("CODE", a).toString(), QStringLiteral("KA"));
    EXPECT_EQ(ultimoLog(), (QStringList{QString::number(a), caso().rotinaExclusao, QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        caso().programaExclusao}));
    EXPECT_EQ(nav->modelo()->rowCount(), antes - 1);
    EXPECT_EQ(nav->modelo()->posicaoDoId(a), -1);
    // With KA gone from the list, the current row is the first one again.
    EXPECT_EQ(nav->linhaAtual(), 0);
    prompts.limpa();

    // Another workstation deactivates B while this list still shows it.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("KB"));
    foca(nav, caso().grade);
    ASSERT_EQ(nav->celula(0).toLongLong(), b);
    // Goes through a second connection, so this form's list still shows KB as active when the
    // button is pressed.
    banco_->outraConexao()->exec(QStringLiteral("UPDATE %1 SET %2 = 'T' WHERE %3 = ?").arg(caso().tabela, col("COMPLETED"), col("ID")), {b});
    // Counted just before the click, so that n + 1 shows exactly one log row from this
    // deactivation.
    const int n = logs();
    prompts.responde({true});
    clica(nav, caso().botaoExcluir);
    EXPECT_EQ(prompts.textos(), QStringList{caso().pergunta + QStringLiteral("KB ) ? ")});
    EXPECT_EQ(logs(), n + 1);
    EXPECT_EQ(ultimoLog(), (QStringList{QString::number(b), caso().rotinaExclusao, QStringLiteral("Exclusao"), QStringLiteral("TESTE"),
                                        caso().programaExclusao}));
    EXPECT_EQ(coluna("COMPLETED", b).toString(), QStringLiteral("T"));
    EXPECT_EQ(nav->modelo()->posicaoDoId(b), -1);  // the list is read again
}

// The list is the snapshot read at opening: searches and sorts work on it without the database (a
// table gone meanwhile changes nothing), and a row another workstation adds is not found until the
// list is read again.
TEST_P(NavegacaoCodigos, SearchesAndSortsWorkOnTheSnapshotReadAtOpening)
{
    // Both rows are seeded before the form opens and so belong to the snapshot; KC is inserted
    // afterwards and must stay unknown to it.
    const qint64 a = semeia(QStringLiteral("KA"), QStringLiteral("ALFA"));
    const qint64 b = semeia(QStringLiteral("KB"), QStringLiteral("BETA"));
    FrmNavegacao* nav = abre();
    const int lidas = nav->modelo()->rowCount();
    banco_->outraConexao()->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES ('KC', 'GAMA')").arg(caso().tabela, col("CODE"), col("NOME")));
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("KC"));
    foca(nav, caso().grade);
    EXPECT_EQ(prompts.textos(), QStringList{caso().naoEncontradoCodigo});
    prompts.limpa();
    // With the table renamed, a query on it would fail, so the searches and the sort below can
    // succeed only from the rows in memory.
    db().execRaw(QStringLiteral("ALTER TABLE %1 RENAME TO QV_SEM_LISTA").arg(caso().tabela));
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("KB"));
    foca(nav, caso().grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), b);
    // Lower case finds ALFA here even on the registers that do not turn typing into capitals, so
    // the name search ignores case.
    digita(nav, caso().caixaNome, QStringLiteral("alf"));
    foca(nav, caso().grade);
    EXPECT_EQ(nav->celula(0).toLongLong(), a);
    nav->modelo()->ordenaPor(2);
    // The same count as at opening shows that neither the sort nor the searches read the list
    // again; a fresh read would have brought KC in.
    EXPECT_EQ(nav->modelo()->rowCount(), lidas);
    EXPECT_EQ(prompts.textos(), QStringList());
    db().execRaw(QStringLiteral("ALTER TABLE QV_SEM_LISTA RENAME TO %1").arg(caso().tabela));
}

// Checks typing, Enter and Esc against the case's two browse flags. Most registers ignore these
// keys here, and then the typed text must stay in the box with the focus.
TEST_P(NavegacaoCodigos, KeysOfTheBrowseForm)
{
    semeia(QStringLiteral("KA"), QStringLiteral("ALFA"));
    FrmNavegacao* nav = abre();
    digita(nav, caso().caixaNome, QStringLiteral("alf"));
    EXPECT_EQ(texto(nav, caso().caixaNome), caso().teclasNavegacao ? QStringLiteral("ALF") : QStringLiteral("alf"));
    // Where the keys work, Enter moves the focus on and so leaves the box, which runs the search
    // for ALF and finds KA.
    tecla(nav, caso().caixaNome, Qt::Key_Return);
    if (caso().teclasNavegacao) {
        // Enter moves on, and leaving the box runs the search.
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(nav->textoCelula(1), QStringLiteral("KA"));
    } else {
        EXPECT_EQ(focado(), caso().caixaNome);
        EXPECT_EQ(texto(nav, caso().caixaNome), QStringLiteral("alf"));
    }
    // Esc may destroy the form, and a QPointer turns null when that happens, so it can be asked
    // without touching freed memory. Destroyed or merely hidden both count as closed.
    QPointer<FrmNavegacao> vivo = nav;
    tecla(nav, caso().grade, Qt::Key_Escape);
    processa();
    EXPECT_EQ(!vivo || !vivo->isVisible(), caso().escFechaNavegacao);
    if (!vivo)
        nav_ = nullptr;
}

// What only some code lists do.
class CodigosProprios : public TesteTela {};

// Leaving Sair of a new component for another control asks for the code when none is typed.
TEST_P(CodigosProprios, ComponentsAskForTheCodeWhenSairIsLeft)
{
    // KA is needed only by the second half, which opens it for a change.
    insere(QStringLiteral("INSERT INTO REPARO_COMPONENT (REPCOM_CODE, REPCOM_NOME) VALUES ('KA', 'ALFA') RETURNING REPCOM_ID"));
    abre<frmCompo>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    // The focus has to reach Sair first and then leave it: going from the empty code box to Sair
    // says nothing, and moving from Sair to the name brings the message and sends the focus to the
    // code.
    foca(e, QStringLiteral("cmdSair"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor digite o codigo do Componente !")});
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(focado(), QStringLiteral("txtCode"));
    prompts.limpa();
    digita(e, QStringLiteral("txtCode"), QStringLiteral("kb"));
    foca(e, QStringLiteral("cmdSair"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(e, QStringLiteral("cmdSair"));

    // A changed row is not asked.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("KA"));
    ASSERT_TRUE(e);
    // The code is emptied, as on the new row above, so the mode of the form is the only thing that
    // can account for the silence.
    digita(e, QStringLiteral("txtCode"), QString());
    foca(e, QStringLiteral("cmdSair"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The damage form leaves the apostrophes in the boxes until the save, which takes them out of both once
// they have passed their checks, whether or not the save then goes through.
TEST_P(CodigosProprios, DamagesDropTheApostrophesFromTheBoxesAtTheSave)
{
    abre<frmDamage>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("k'"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("K'"));
    // The name is still empty, so the save stops at its check. K' passed its own check but keeps
    // the apostrophe, as the boxes are cleaned only after both have passed.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Descrição do Damage !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("K'"));
    prompts.limpa();
    // Another workstation takes the code meanwhile: the save refuses it, with the boxes already clean.
    digita(e, QStringLiteral("txtNome"), QStringLiteral("d'x"));
    // The code box was left before this row existed, so only the save can notice it. The typed K'
    // matches the stored K once its apostrophe is out.
    banco().outraConexao()->exec(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_CODE, DAMAG_NOME) VALUES ('K', 'OUTRA')"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Damage já Cadastrado !")});
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("K"));
    EXPECT_EQ(texto(e, QStringLiteral("txtNome")), QStringLiteral("DX"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_DAMAGE WHERE DAMAG_CODE = 'K'")), 1);
}

QV_NOS_DOIS_BANCOS(CodigosProprios);

// Each menu item opens its register as a child window of the main window.
class CodigosNoMenu : public TesteTela {};

TEST_P(CodigosNoMenu, EveryMenuItemOpensItsRegister)
{
    registraFormulariosCadastros();
    Sessao& s = sessao();
    s.UsuarioId = 1;
    s.AcessoId = -1;
    s.UsuarioMaster = true;
    auto* p = new frmPrincipal;
    p->resize(1100, 800);
    mostra(p);
    // One row per menu item: the item's name, the form's class without its namespace and the
    // window title. Titles are read as UTF-8 because one of them has an accented letter; the other
    // two columns are plain ASCII.
    const struct {
        const char* menu;
        const char* formulario;
        const char* titulo;
    } itens[] = {
        {"mnuMat", "frmMaterial", "Materiais - Cadastro"},
        {"mnuUnid", "frmUnidades", "Unidades - Cadastro"},
        {"mnuComp", "frmCompo", "Componentes - Cadastro"},
        {"mnuLocAvaria", "frmLocAvarias", "Cadastro de Locais Avarias"},
        {"mnuDama", "frmDamage", "Avaria - Cadastro"},
        {"mnuRepair", "frmRepair", "Reparos- Cadastro"},
        {"mnuServ", "frmServicos", "Serviços - Cadastro"},
        {"mnuCondi", "frmCondi", "Condicoes - Cadastro"},
    };
    for (const auto& i : itens) {
        SCOPED_TRACE(i.menu);
        p->escolhe(QString::fromLatin1(i.menu));
        QWidget* f = p->formularioAberto(QString::fromLatin1(i.formulario));
        ASSERT_NE(f, nullptr);
        // className() names the nearest class that has Q_OBJECT, so a form declared without it
        // would report its base class and fail here.
        EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()), QStringLiteral("qv::reg::") + QString::fromLatin1(i.formulario));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(i.titulo));
        // An MDI area wraps each child in a QMdiSubWindow, which becomes the form's parent. A form
        // opened as a separate window would have no such parent.
        EXPECT_NE(qobject_cast<QMdiSubWindow*>(f->parentWidget()), nullptr);
    }
    // The edit form: a child window too, holding its browse form until it closes.
    auto* materiais = qobject_cast<FrmNavegacao*>(p->formularioAberto(QStringLiteral("frmMaterial")));
    ASSERT_NE(materiais, nullptr);
    // Other registers were opened after the materials, so the item is chosen again to return to
    // them. The test goes on with the pointer it already has, which relies on the item bringing
    // back the open form and not making a new one.
    p->escolhe(QStringLiteral("mnuMat"));
    clica(materiais, QStringLiteral("cmdIncluir"));
    FrmEdicao* e = materiais->edicao();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Cadastro de Materiais"));
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(e->parentWidget()), nullptr);
    EXPECT_FALSE(materiais->isEnabled());
    clica(e, QStringLiteral("cmdSair"));
    EXPECT_TRUE(materiais->isEnabled());
    // The registers still open are children of the main window and go with it, so they are not
    // deleted one by one.
    delete p;
}

QV_NOS_DOIS_BANCOS(CodigosNoMenu);

// Builds names such as Materiais_SQLite. The register and the engine together make each one
// unique, which googletest requires within an instantiation.
std::string nomeDoCaso(const ::testing::TestParamInfo<std::tuple<int, db::Engine>>& info)
{
    return std::string(casos().at(std::get<0>(info.param)).nome) +
           (std::get<1>(info.param) == db::Engine::SQLite ? "_SQLite" : "_PostgreSQL");
}

// Range leaves out its upper end, so this runs indexes 0 to 6 on both engines, fourteen runs of
// each test.
INSTANTIATE_TEST_SUITE_P(Registros, ListasDeCodigos,
                         ::testing::Combine(::testing::Range(0, kListasDeCodigos),
                                            ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL)),
                         nomeDoCaso);
// One index more than above takes in Servicos, whose browse form shares the shape: sixteen runs of
// each test.
INSTANTIATE_TEST_SUITE_P(Registros, NavegacaoCodigos,
                         ::testing::Combine(::testing::Range(0, kListasDeCodigos + 1),
                                            ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL)),
                         nomeDoCaso);

}  // namespace
