// Instruction types, workshops, reefer-service providers and visual checklist items on their real
// forms, the checklist items the gate screens offer, and the indexes under every grid of these
// registers and of the drivers', on both engines.
#include "TelaRegistro.h"
#include "support/Planos.h"

#include "registers/Cadastros.h"
#include "registers/dados/CheckList.h"
#include "registers/frmCheckList.h"
#include "registers/frmDepot.h"
#include "registers/FrmPorto.h"
#include "registers/FrmTipoCntr.h"
#include "registers/FrmTransp.h"
#include "registers/frmMotoristas.h"
#include "registers/frmOficina.h"
#include "registers/frmReeferService.h"
#include "registers/frmTipoInstrucao.h"
#include "common/Texto.h"
#include "shell/Formularios.h"

#include <QApplication>
#include <functional>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Drives the registers' browse and edit forms by simulated typing, focus moves and clicks, then
// compares what each step leaves: the prompts shown, the table rows, the last log row and the
// grid's position. In the form tests abre puts the browse form in nav, inclui or altera gives the
// edit form, and grava presses its save. The prompts pile up until limpa is called, so each
// expected list covers what was shown since the last limpa, and an answer must be queued with
// responde before the click that asks. Steps within a test build on each other, since later ones
// reuse the row and id of earlier ones. The plan test at the end opens no form: it builds the
// browse model from each register's definition and checks the SQL that model produces.
const QString kCnpj = QStringLiteral("11222333000181");

// Gives the five log columns in the order ultimoLog() returns them, with the fourth fixed to
// TESTE. Routine and program are passed each time because a register may log its deletions under
// other names than its saves, as workshops and reefer services do.
QStringList linhaLog(const QString& doc, const char* rotina, const char* atividade, const char* programa)
{
    return {doc, QString::fromUtf8(rotina), QString::fromUtf8(atividade), QStringLiteral("TESTE"), QString::fromUtf8(programa)};
}

class TiposInstrucao : public TesteTela {};

// Follows one type, DMG, from inclusion to deletion. The codes OFF and EMB are expected in the
// table although the test does not insert them.
TEST_P(TiposInstrucao, IncludeAlterConsultAndDelete)
{
    // A deleted type stays in the table with TYPE_COMPLETED = 'T'. This row lets the loop below
    // show that its code still counts as taken.
    executa(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME, TYPE_COMPLETED) VALUES ('VEL', 'VELHO', 'T')"));
    abre<frmTipoInstrucao>();
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Tipos de Instruções"));
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    EXPECT_FALSE(acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->isChecked());
    // Saving the empty form must stop at the missing code and leave the form open, because the
    // steps below go on typing into the same one.
    grava(e);
    // A code in use, by a deleted type too, is told on leaving the box.
    for (const char* codigo : {"off", "vel"}) {
        digita(e, QStringLiteral("txtCodigo"), QString::fromLatin1(codigo));
        foca(e, QStringLiteral("txtNome"));
    }
    // One message from the empty save and one for each code in the loop. The codes were typed in
    // small letters and still match OFF and VEL.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Codigo da Instrução !"), QStringLiteral("Codigo já Cadastrado !"),
                                             QStringLiteral("Codigo já Cadastrado !")}));
    prompts.limpa();
    digita(e, QStringLiteral("txtCodigo"), QStringLiteral("dmg"));
    // The name is stored trimmed, in capitals and without its apostrophe, so " da'no " is read
    // back below as DANO.
    digita(e, QStringLiteral("txtNome"), QStringLiteral(" da'no "));
    acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->setChecked(true);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT TYPE_INS_ID, TYPE_INS_NOME, TYPE_INS_ATIVO FROM TYPE_INSTRUCAO WHERE TYPE_INS_CODE = 'DMG'"));
    ASSERT_TRUE(q.next());
    // Alteration, deletion and the final checks all refer to the row by this id.
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("DANO"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("T"));
    EXPECT_EQ(ultimoLog(), linhaLog(QStringLiteral("DMG"), "Tipo Instrucao - Talvik", "Inclusao", "Tipo Instrucao"));
    EXPECT_EQ(nav->linhaAtual(), 0);  // the list shows from its first row

    // Consultar finds by the code's beginning; the deactivation comes from the table.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("dm"));
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    // A search that finds its row also empties the box.
    EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QString());
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblIns"))->text(), QString::number(id));
    EXPECT_TRUE(acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->isChecked());
    acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->setChecked(false);
    grava(e);
    // Clearing the tick writes NULL rather than a second letter; 'T' is the value of a deactivated
    // type.
    EXPECT_TRUE(valor(QStringLiteral("SELECT TYPE_INS_ATIVO FROM TYPE_INSTRUCAO WHERE TYPE_INS_ID = ?"), {id}).isNull());
    EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Alteracao"));

    // Not found: the message and no row selected, so Alterar opens nothing.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("zz"));
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Codigo não encontrado !")});
    EXPECT_EQ(nav->linhaAtual(), -1);
    clica(nav, QStringLiteral("cmdAlterar"));
    EXPECT_EQ(nav->edicao(), nullptr);

    // The search box hands its code to the clipboard; F4 brings the clipboard back into it.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("emb"));
    // Moving the focus off the box is what copies its text, and the copy is the capitalised form:
    // "emb" typed gives EMB.
    foca(nav, QStringLiteral("grdInstru"));
    EXPECT_EQ(textoDoClipboard(), QStringLiteral("EMB"));
    // A code other than the one just copied goes into the clipboard, so finding OFF in the box
    // afterwards proves that F4 pasted it.
    QApplication::clipboard()->setText(QStringLiteral("OFF"));
    tecla(nav, QStringLiteral("grdInstru"), Qt::Key_F4);
    EXPECT_EQ(texto(nav, QStringLiteral("txtCodigo")), QStringLiteral("OFF"));
    EXPECT_EQ(focado(), QStringLiteral("grdInstru"));  // in the grid the Enter does nothing
    clica(nav, QStringLiteral("cmdConsulta"));
    EXPECT_EQ(nav->textoCelula(1), QStringLiteral("OFF"));
    // With Shift too; with "&Consultar" focused the search runs on the pasted code.
    QApplication::clipboard()->setText(QStringLiteral("EMB"));
    tecla(nav, QStringLiteral("cmdConsulta"), Qt::Key_F4, Qt::ShiftModifier);
    // No click comes before this check: the key press alone must both paste the code and run the
    // search.
    EXPECT_EQ(nav->textoCelula(1), QStringLiteral("EMB"));

    // Deleted: flagged, its deactivation left as it was, logged by code.
    executa(QStringLiteral("UPDATE TYPE_INSTRUCAO SET TYPE_INS_ATIVO = 'T' WHERE TYPE_INS_ID = ?"), {id});
    nav->recarrega();
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("DMG"));
    clica(nav, QStringLiteral("cmdConsulta"));
    prompts.limpa();
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExcluir"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Confirma exclusão do Tipo da Instrução ( DANO ) ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_COMPLETED FROM TYPE_INSTRUCAO WHERE TYPE_INS_ID = ?"), {id}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TYPE_INS_ATIVO FROM TYPE_INSTRUCAO WHERE TYPE_INS_ID = ?"), {id}).toString(), QStringLiteral("T"));
    EXPECT_EQ(ultimoLog(), linhaLog(QStringLiteral("DMG"), "Tipo Instrucao - Talvik", "Exclusao", "Tipo Instrucao"));
    // The row is still in the table, as the two queries above show, but the model no longer gives
    // it a position.
    EXPECT_EQ(nav->modelo()->posicaoDoId(id), -1);
}

QV_NOS_DOIS_BANCOS(TiposInstrucao);

// The save's log row names the code as its box shows it when Gravar is pressed (the driver's CPF once
// its punctuation is dropped; a type's code as pasted in alter mode; a carrier's code as pasted, which
// the save never writes back), not the value the save stores; where the save first writes the code box
// back normalised (ports, container types, depots) that is the stored code. A deletion names the code
// of the row, or its id where the register says so.
class DocumentoDoLog : public TesteTela {};

// Each case saves one record, compares the stored code with the logged one, then finds that record
// again, deletes it and reads the log once more.
TEST_P(DocumentoDoLog, TheSaveLogsTheCodeBoxAndTheDeletionTheRowsCode)
{
    // The two altered cases need rows that exist beforehand, and their ids come back through
    // RETURNING. The port is the one the depot case enters as its origin.
    const qint64 tipo = insere(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME) VALUES ('XY', 'XIS') "
                                              "RETURNING TYPE_INS_ID"));
    const qint64 tipoCntr = insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_DESC, TYPE_NOME, TYPE_TAM, TYPE_TIPO) "
                                                  "VALUES ('XT', 'XIS', 'DRY', 20, 'S') RETURNING TYPE_ID"));
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRSSZ', 'SANTOS')"));
    // Opens the browse form and the edit form with every field but the code filled.
    using Abre = std::function<FrmEdicao*()>;
    // Selects the row by its position in the model, so no search box is involved. It works on nav,
    // so the browse form must have been opened first.
    const auto alteraPeloId = [this](qint64 id) {
        nav->vaiPara(nav->modelo()->posicaoDoId(id));
        clica(nav, QStringLiteral("cmdAlterar"));
        return edicao();
    };
    // digitado is what goes into the box named by caixa, guardado the code the table must then
    // hold, and documento the code the save must log. tabela is the end of a query, from the table
    // name to a condition with one placeholder, which receives guardado. The two last flags choose
    // how the row is found again and whether its deletion is logged by id.
    const struct {
        const char* caso;
        Abre abre;
        QString caixa;
        bool colado;  // put into the box as pasted (not typed key by key, which capitalises)
        QString digitado, tabela, guardado, documento;
        bool procuraPorConsulta;
        bool exclusaoPeloId;
    } casos[] = {
        {"driver, included",
         [&] {
             // Typing 529.982.247-2'5 leaves 5299822472'5 in the box, without dots and hyphen, and
             // that is logged. The stored CPF loses the apostrophe too and becomes 52998224725.
             abre<frmMotoristas>();
             FrmEdicao* e = inclui();
             if (e)
                 digita(e, QStringLiteral("txtNome"), QStringLiteral("nome"));
             return e;
         },
         QStringLiteral("txtCode"), false, QStringLiteral("529.982.247-2'5"), QStringLiteral("MOTORISTAS WHERE MOTO_CPF = ?"),
         QStringLiteral("52998224725"), QStringLiteral("5299822472'5"), false, false},
        {"instruction type, altered",
         [&] {
             // The pasted "xy" stays in small letters in the box and in the log, while the table
             // holds XY.
             abre<frmTipoInstrucao>();
             return alteraPeloId(tipo);
         },
         QStringLiteral("txtCodigo"), true, QStringLiteral("xy"), QStringLiteral("TYPE_INSTRUCAO WHERE TYPE_INS_CODE = ?"),
         QStringLiteral("XY"), QStringLiteral("xy"), true, false},
        {"carrier, included",
         [&] {
             // The log trims the pasted " aç'ão " but keeps its accents and apostrophe. The table
             // gets ACAO, with both removed and in capitals.
             abre<FrmTransp>();
             FrmEdicao* e = inclui();
             if (e) {
                 escolhe(e, QStringLiteral("cboPar"), QStringLiteral("NAO"));
                 digita(e, QStringLiteral("txtNome"), QStringLiteral("nome"));
             }
             return e;
         },
         QStringLiteral("txtCode"), true, QStringLiteral(" aç'ão "), QStringLiteral("TRANSPORT WHERE TRANSP_CODE = ?"),
         QStringLiteral("ACAO"), QStringLiteral("aç'ão"), false, false},
        {"port, included",
         [&] {
             abre<FrmPorto>();
             FrmEdicao* e = inclui();
             if (e)
                 digita(e, QStringLiteral("txtNome"), QStringLiteral("rio"));
             return e;
         },
         QStringLiteral("txtCode"), true, QStringLiteral("brrio"), QStringLiteral("PORTOS WHERE PORT_CODE = ?"),
         QStringLiteral("BRRIO"), QStringLiteral("BRRIO"), false, false},
        {"container type, altered",
         [&] {
             // Here box and table agree before the log is written: " 45r'1 " becomes 45R1 in both
             // places.
             abre<FrmTipoCntr>();
             return alteraPeloId(tipoCntr);
         },
         QStringLiteral("txtCodigo"), true, QStringLiteral(" 45r'1 "), QStringLiteral("CNTR_TYPE WHERE TYPE_CODE = ?"),
         QStringLiteral("45R1"), QStringLiteral("45R1"), false, false},
        {"depot, included",
         [&] {
             abre<frmDepot>();
             FrmEdicao* e = inclui();
             if (e) {
                 digita(e, QStringLiteral("txtNome"), QStringLiteral("patio"));
                 escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
                 digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("BRSSZ"));
                 // Takes the focus out of the origin port box before the code is filled in, so
                 // whatever runs on leaving that box has run by then.
                 foca(e, QStringLiteral("txtMeta20"));
             }
             return e;
         },
         QStringLiteral("txtCode"), true, QStringLiteral(" d'p1 "), QStringLiteral("DEPOSITOS WHERE DEPOT_CODE = ?"),
         QStringLiteral("DP1"), QStringLiteral("DP1"), false, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // The previous case ended with a deletion prompt, which would otherwise count among the
        // messages of this save.
        prompts.limpa();
        FrmEdicao* e = k.abre();
        ASSERT_TRUE(e);
        if (k.colado)
            acha<QLineEdit>(e, k.caixa)->setText(k.digitado);
        else
            digita(e, k.caixa, k.digitado);
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        // Exactly one row must carry the normalised code, which shows both that the save went
        // through and how it wrote the code.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela, {k.guardado}).toInt(), 1);
        EXPECT_EQ(ultimoLog().value(0), k.documento);

        // The search uses the stored code, because the text first entered may differ from it.
        // Where there is a Consultar button the click runs the search; in the other registers
        // moving the focus to the grid does.
        digita(nav, QStringLiteral("txtCodigo"), k.guardado);
        if (k.procuraPorConsulta)
            clica(nav, QStringLiteral("cmdConsulta"));
        else
            foca(nav, nav->definicao().grade);
        // Stops the test if another row is selected, since the next step deletes the selected one.
        ASSERT_EQ(nav->textoCelula(1), k.guardado);
        // Read before the deletion, because afterwards the row is no longer there to be read.
        const QString id = nav->textoCelula(0).trimmed();
        prompts.limpa();
        prompts.responde({true});
        // The button's name comes from the register's definition, as it is not the same in each:
        // cmdExcluir on one form, cmdExc on another.
        clica(nav, nav->definicao().botaoExcluir);
        EXPECT_EQ(ultimoLog().value(0), k.exclusaoPeloId ? id : k.guardado);
        EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Exclusao"));
        // The next case opens another browse form into the same pointer, so this one is destroyed
        // first and the pointer cleared, leaving nothing that refers to a deleted form.
        delete nav;
        nav = nullptr;
    }
}

QV_NOS_DOIS_BANCOS(DocumentoDoLog);

class Oficinas : public TesteTela {};

TEST_P(Oficinas, CodeRequiredAndUniqueCnpjOptionalAndBareDeletedByFlag)
{
    // A workshop deleted by its flag, whose code must still be refused to a new one.
    executa(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME, OFIC_COMPLETED) VALUES ('VELH', 'VELHA', 'T')"));
    abre<frmOficina>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    grava(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("velh"));
    foca(e, QStringLiteral("txtNome"));
    // The message about a repeated code does not empty the box; the text stays for correction.
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("VELH"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Por favor Codigo do Oficina !"), QStringLiteral("Oficina já Cadastrado !")}));
    prompts.limpa();
    digita(e, QStringLiteral("txtCode"), QStringLiteral("of1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("oficina d'norte"));
    // Letters are refused in the CNPJ box; leaving it blank only warns.
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("1a"));
    EXPECT_EQ(texto(e, QStringLiteral("rozCnpj")), QStringLiteral("1"));
    // A single refused letter brings two messages, in this order, and the digit typed before it
    // stays.
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Campo numérico."), QStringLiteral("Somente numero !")}));
    prompts.limpa();
    // Tested as typed: a valid CNPJ with punctuation is not 14 characters and warns too.
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11.222.333.0001-81"));
    foca(e, QStringLiteral("txtCode"));
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11222333000181"));
    foca(e, QStringLiteral("txtCode"));
    // Two departures from the box but one message: the punctuated text has 18 characters and
    // warns, the 14 bare digits that replace it do not.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    prompts.limpa();
    digita(e, QStringLiteral("rozCnpj"), QString());
    foca(e, QStringLiteral("txtCode"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    prompts.limpa();
    // The focus had already left the CNPJ box, so this save brings no further warning. In the
    // alteration below the box still has the focus when the save is pressed, and the warning
    // appears then.
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT OFIC_ID, OFIC_NOME, OFIC_CNPJ FROM OFICINAS WHERE OFIC_CODE = 'OF1'"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("OFICINA DNORTE"));
    // A CNPJ left blank is stored as NULL, not as an empty text.
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(ultimoLog(), linhaLog(QStringLiteral("OF1"), "Oficinas - Talvik", "Inclusao", "Oficinas"));
    EXPECT_EQ(nav->celula(0).toLongLong(), id);

    // A punctuated CNPJ warns on leaving the box (tested as typed), yet the save takes it, bare.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("OF1"));
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11.222.333.0001-81"));
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CNPJ Errado !")});
    prompts.limpa();
    EXPECT_EQ(valor(QStringLiteral("SELECT OFIC_CNPJ FROM OFICINAS WHERE OFIC_ID = ?"), {id}).toString(), kCnpj);
    // Opened again only to see that the box shows the bare digits, then left through cmdSair
    // without saving.
    e = altera(QStringLiteral("txtCodigo"), QStringLiteral("OF1"));
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("rozCnpj")), kCnpj);
    clica(e, QStringLiteral("cmdSair"));

    digita(nav, QStringLiteral("txtOficina"), QStringLiteral("zz"));
    foca(nav, QStringLiteral("grdOficina"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Oficina não encontrado !")});
    prompts.limpa();

    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("OF1"));
    foca(nav, QStringLiteral("grdOficina"));
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    // The question names the workshop by its code, whereas instruction types and checklist items
    // are named by their name or title.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão da Oficina ( OF1 ) ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT OFIC_COMPLETED FROM OFICINAS WHERE OFIC_ID = ?"), {id}).toString(), QStringLiteral("T"));
    // The deletion logs the id where the save logged the code, and its routine and program read
    // "Oficina" instead of "Oficinas".
    EXPECT_EQ(ultimoLog(), linhaLog(QString::number(id), "Oficina - Talvik", "Exclusao", "Oficina"));
    // The model is empty although two rows remain in the table: VELH and OF1 both carry the
    // deletion flag.
    EXPECT_TRUE(nav->modelo()->vazio());
}

// Only an empty code box is refused: one of blanks or of apostrophes stores the empty code; leaving
// the box compares its text with its apostrophe.
TEST_P(Oficinas, ACodeBoxOfBlanksOrApostrophesPassesAndStoresTheEmptyCode)
{
    // The code that the last step of this test must run into.
    executa(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('AB', 'ALFA')"));
    abre<frmOficina>();
    // Blanks are trimmed away and apostrophes dropped, so both texts end as the same empty code.
    for (const char* codigo : {"   ", "''"}) {
        SCOPED_TRACE(codigo);
        FrmEdicao* e = inclui();
        ASSERT_TRUE(e);
        digita(e, QStringLiteral("txtCode"), QString::fromLatin1(codigo));
        digita(e, QStringLiteral("txtNome"), QStringLiteral("vazia"));
        grava(e);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFICINAS WHERE OFIC_CODE = ''")), 1);
        // The code stays unique: the next empty code needs this one gone.
        executa(QStringLiteral("DELETE FROM OFICINAS WHERE OFIC_CODE = ''"));
        // The row was removed directly in the table, so the model has to read it again.
        nav->recarrega();
    }
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("a'b"));
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("A'B"));
    // A'B is looked up with its apostrophe and so does not match the stored AB, and no message
    // appears.
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList());
    // The leading blank, unlike the apostrophe, does not count in this comparison: " ab" matches
    // AB.
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" ab"));
    foca(e, QStringLiteral("txtNome"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Oficina já Cadastrado !")});
}

QV_NOS_DOIS_BANCOS(Oficinas);

class ReeferService : public TesteTela {};

// Unlike the workshops' form, this one stays silent while the boxes are filled and reports one
// problem at each save.
TEST_P(ReeferService, ChecksAtTheSaveCodesMayRepeatAndTheCnpjIsKeptAsTyped)
{
    abre<frmReeferService>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    grava(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral("rs1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("   "));
    grava(e);
    digita(e, QStringLiteral("txtNome"), QStringLiteral("frio'ex"));
    grava(e);
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11.222.333/0001-81"));
    grava(e);
    digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11222333000182"));
    grava(e);
    // One message for each of the five saves, in order: no code, a name of blanks, an empty CNPJ,
    // a punctuated one, and 14 digits ending in 82 where the valid number ends in 81.
    EXPECT_EQ(prompts.textos(),
              (QStringList{QStringLiteral("Codigo do Reefer Service !"), QStringLiteral("Descrição do Reefer Service !"),
                           QStringLiteral("CNPJ Errado !"), QStringLiteral("CNPJ Errado !"), QStringLiteral("CNPJ Errado !")}));
    EXPECT_EQ(prompts.mensagens().value(0).titulo, QStringLiteral("Importante"));
    // None of the refused saves may have left a row behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REEFER_SERVICE")), 0);
    prompts.limpa();

    digita(e, QStringLiteral("txtCode"), QStringLiteral(" rs1"));
    digita(e, QStringLiteral("rozCnpj"), kCnpj);
    grava(e);
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT REF_ID, REF_CODE, REF_NOME, REF_CNPJ FROM REEFER_SERVICE"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    // The leading blank is kept in the stored code, while the log entry checked below shows the
    // trimmed RS1.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral(" RS1"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("FRIOEX"));
    EXPECT_EQ(q.value(3).toString(), kCnpj);
    EXPECT_EQ(ultimoLog(), linhaLog(QStringLiteral("RS1"), "ReeferService - Talvik", "Inclusao", "RefServ"));
    EXPECT_EQ(nav->celula(0).toLongLong(), id);

    // The same code again is accepted; the edit form shows code and name trimmed.
    e = inclui();
    ASSERT_TRUE(e);
    digita(e, QStringLiteral("txtCode"), QStringLiteral(" rs1"));
    digita(e, QStringLiteral("txtNome"), QStringLiteral("outro"));
    digita(e, QStringLiteral("rozCnpj"), kCnpj);
    grava(e);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REEFER_SERVICE WHERE REF_CODE = ' RS1'")), 2);
    // Both rows now have the code " RS1", so the name is what tells them apart: "frio" is the
    // beginning of FRIOEX and not of OUTRO.
    digita(nav, QStringLiteral("txtReeferService"), QStringLiteral("frio"));
    foca(nav, QStringLiteral("grdReeferServ"));
    ASSERT_EQ(nav->celula(0).toLongLong(), id);
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(texto(e, QStringLiteral("txtCode")), QStringLiteral("RS1"));
    EXPECT_EQ(texto(e, QStringLiteral("rozCnpj")), kCnpj);
    clica(e, QStringLiteral("cmdSair"));

    // Each search box has its own message.
    digita(nav, QStringLiteral("txtCodigo"), QStringLiteral("x"));
    foca(nav, QStringLiteral("grdReeferServ"));
    digita(nav, QStringLiteral("txtReeferService"), QStringLiteral("x"));
    foca(nav, QStringLiteral("grdReeferServ"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Codigo não encontrado !"), QStringLiteral("ReeferService não encontrado !")}));
    prompts.limpa();

    // The row is selected again by name before the deletion, so that the first provider is deleted
    // and not the other one with its code.
    digita(nav, QStringLiteral("txtReeferService"), QStringLiteral("FRIO"));
    foca(nav, QStringLiteral("grdReeferServ"));
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão do ReeferService ( RS1 ) ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT REF_COMPLETED FROM REEFER_SERVICE WHERE REF_ID = ?"), {id}).toString(), QStringLiteral("T"));
    EXPECT_EQ(ultimoLog(), linhaLog(QString::number(id), "ReeferServer - Talvik", "Exclusao", "ReeferServer"));
    // The second provider is still listed, so the check looks for this id instead of expecting an
    // empty grid.
    EXPECT_EQ(nav->modelo()->posicaoDoId(id), -1);
}

QV_NOS_DOIS_BANCOS(ReeferService);

class CheckList : public TesteTela {};

TEST_P(CheckList, TheServersClockStampsANewItemDesativarWritesStatusOneAndTheLogCarriesTheId)
{
    abre<frmCheckList>();
    FrmEdicao* e = inclui();
    ASSERT_TRUE(e);
    grava(e);
    // The title is the required field: with both texts empty, this is the single message.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Informe a Descrição do ChekList !")});
    prompts.limpa();
    digita(e, QStringLiteral("txtNome"), QStringLiteral("porta amassada"));
    digita(e, QStringLiteral("rtbDescricao"), QStringLiteral(" lateral d'água "));
    // Enter moves on from the description, as from any field: no line break goes into it.
    tecla(e, QStringLiteral("rtbDescricao"), Qt::Key_Return);
    EXPECT_NE(focado(), QStringLiteral("rtbDescricao"));
    EXPECT_FALSE(acha<QPlainTextEdit>(e, QStringLiteral("rtbDescricao"))->toPlainText().contains(QLatin1Char('\n')));
    // The server's clock is read on both sides of the save, not this machine's, because the stamp
    // it is compared with comes from the server and the two clocks may differ.
    const QDateTime antes = db().agoraServidor();
    grava(e);
    const QDateTime depois = db().agoraServidor();
    EXPECT_EQ(prompts.textos(), QStringList());
    auto q = db().exec(QStringLiteral("SELECT ID, TITULO, DESCRICAO, STATUS, DATA_CADASTRO, COMPLETED FROM VISUAL_CHECK"));
    ASSERT_TRUE(q.next());
    const qint64 id = q.value(0).toLongLong();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("PORTA AMASSADA"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("LATERAL DAGUA"));
    // STATUS 0 is an active item, which the grid shows as SIM; ticking chkDesativar writes 1,
    // shown as NAO.
    EXPECT_EQ(q.value(3).toInt(), 0);
    const QDateTime cadastro = db::Connection::dataHora(q.value(4));
    // The stamp is kept to the minute. A save at 10:15:40 is held as 10:15:00, which is 40 seconds
    // behind the clock and under the 60 allowed below.
    EXPECT_EQ(cadastro.time().second(), 0);
    EXPECT_GE(cadastro.secsTo(antes), 0);
    EXPECT_LT(cadastro.secsTo(depois), 60);
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_EQ(ultimoLog(), linhaLog(QString::number(id), "CheckList - Talvik", "Inclusao", "CheckList"));
    // The first two columns both carry the id, so the code that the grid shows and txtCodigo
    // searches is the id itself.
    EXPECT_EQ(nav->celula(0).toLongLong(), id);
    EXPECT_EQ(nav->celula(1).toLongLong(), id);
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("SIM"));

    // Deactivated: still listed, "NAO"; the registration date shows and stays.
    digita(nav, QStringLiteral("txtCodigo"), QString::number(id));
    foca(nav, QStringLiteral("grdCheckList"));
    clica(nav, QStringLiteral("cmdAlterar"));
    e = edicao();
    ASSERT_TRUE(e);
    EXPECT_EQ(acha<QLabel>(e, QStringLiteral("lblDtCadasrtro"))->text(), cadastro.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(acha<QPlainTextEdit>(e, QStringLiteral("rtbDescricao"))->toPlainText(), QStringLiteral("LATERAL DAGUA"));
    acha<QCheckBox>(e, QStringLiteral("chkDesativar"))->setChecked(true);
    grava(e);
    EXPECT_EQ(valor(QStringLiteral("SELECT STATUS FROM VISUAL_CHECK WHERE ID = ?"), {id}).toInt(), 1);
    // An alteration must not stamp the item again.
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT DATA_CADASTRO FROM VISUAL_CHECK WHERE ID = ?"), {id})), cadastro);
    EXPECT_EQ(nav->textoCelula(3), QStringLiteral("NAO"));
    EXPECT_EQ(ultimoLog(), linhaLog(QString::number(id), "CheckList - Talvik", "Alteracao", "CheckList"));

    digita(nav, QStringLiteral("txtNome"), QStringLiteral("xyz"));
    foca(nav, QStringLiteral("grdCheckList"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("CheckList não encontrado !")});
    prompts.limpa();

    // The failed search by name kept the item selected, so the deletion acts on it without another
    // search. A failed Consultar on the instruction types clears the selection instead.
    prompts.responde({true});
    clica(nav, QStringLiteral("cmdExc"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma exclusão do CheckList ( PORTA AMASSADA ) ? ")});
    EXPECT_EQ(valor(QStringLiteral("SELECT COMPLETED FROM VISUAL_CHECK WHERE ID = ?"), {id}).toString(), QStringLiteral("T"));
    EXPECT_EQ(ultimoLog(), linhaLog(QString::number(id), "CheckList - Talvik", "Exclusao", "CheckList"));
    EXPECT_TRUE(nav->modelo()->vazio());
}

// The gate screens offer the active items that are not deleted, whatever else the table holds.
TEST_P(CheckList, TheGateScreensGetTheActiveItemsOnly)
{
    // Inserts an item past the form and returns its id. A null completo makes an item that is not
    // deleted.
    const auto item = [&](const char* titulo, int status, const QVariant& completo) {
        return insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS, COMPLETED) VALUES (?, ?, ?) RETURNING ID"),
                      {QString::fromLatin1(titulo), status, completo});
    };
    const qint64 ativo = item("PORTA", 0, nulo());
    item("DESATIVADO", 1, nulo());
    item("EXCLUIDO", 0, QStringLiteral("T"));
    const qint64 outro = item("PISO", 0, nulo());
    const QList<dados::ItemCheckList> itens = dados::itensAtivosDoCheckList(db());
    // The positions read below exist only if the list has both items, so a wrong size ends the
    // test here.
    ASSERT_EQ(itens.size(), 2);
    // PORTA is expected before PISO, so the list is not in the order of the titles.
    EXPECT_EQ(itens[0].id, ativo);
    EXPECT_EQ(itens[0].titulo, QStringLiteral("PORTA"));
    EXPECT_EQ(itens[1].id, outro);
}

QV_NOS_DOIS_BANCOS(CheckList);

// The registers of the main menu open by their form names.
class MenuOperacionais : public TesteBanco {};

TEST_P(MenuOperacionais, EveryOperationalRegisterIsRegisteredUnderItsFormName)
{
    // Registration comes first, because the forms below are created from nothing but their names.
    registraFormulariosCadastros();
    for (const char* nome : {"frmMotoristas", "frmTipoInstrucao", "frmOficina", "frmReeferService", "frmCheckList"}) {
        SCOPED_TRACE(nome);
        // The caller owns the created form; the pointer destroys it at the end of each turn.
        std::unique_ptr<QWidget> f(criaFormulario(QString::fromLatin1(nome)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QString::fromLatin1(nome));
    }
}

QV_NOS_DOIS_BANCOS(MenuOperacionais);

// ---------------------------------------------------------------------------------------------------
// Plans: every order and search of these grids is a range of an index, never a sort or a pass over
// the table.

class IndicesOperacionais : public TesteDePlanos {};

// Walks each register through its possible orders and, under each of them, checks the block reads,
// the lookup of a row's key and the searches.
TEST_P(IndicesOperacionais, EveryOrderAndSearchOfTheseRegisters)
{
    // PostgreSQL chooses a plan from table statistics, and on a nearly empty table it may prefer a
    // full pass even where an index fits. The tables are therefore filled, ANALYZE refreshes the
    // statistics, and enable_seqscan = off makes a sequential scan very costly, so one that still
    // appears points to a missing index. The names are scattered by g * 7919 % 1009, so they do
    // not follow the ids: 1 gives N856 and 2 gives N703.
    if (GetParam() == db::Engine::PostgreSQL) {
        for (const char* sql : {
                 "INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME, MOTO_ATIVO) SELECT lpad(g::text, 11, '0'), "
                 "lpad(g::text, 11, '0'), 'N' || (g * 7919 % 1009), CASE WHEN g % 3 = 0 THEN 'F' END FROM generate_series(1, 2000) g",
                 "INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME) SELECT 'T' || g, 'N' || (g * 7919 % 1009) "
                 "FROM generate_series(10, 99) g",
                 "INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_COMPLETED) SELECT 'X' || g, 'T' FROM generate_series(10, 99) g",
                 "INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME, OFIC_COMPLETED) SELECT 'O' || g, 'N' || (g * 7919 % 1009), "
                 "CASE WHEN g % 2 = 0 THEN 'T' END FROM generate_series(100, 999) g",
                 "INSERT INTO REEFER_SERVICE (REF_CODE, REF_NOME, REF_CNPJ, REF_COMPLETED) SELECT 'R' || g, 'N' || (g * 7919 % 1009), "
                 "'11222333000181', CASE WHEN g % 2 = 0 THEN 'T' END FROM generate_series(1, 2000) g",
                 "INSERT INTO VISUAL_CHECK (TITULO, STATUS, COMPLETED) SELECT 'N' || (g * 7919 % 1009), g % 2, "
                 "CASE WHEN g % 2 = 0 THEN 'T' END FROM generate_series(1, 2000) g",
                 "ANALYZE",
                 "SET enable_seqscan = off",
             })
            db().execRaw(QString::fromLatin1(sql));
    }
    using L = ModeloNavegacao::Leitura;
    // The number of rows in a block, bound as the last value of each block query.
    const QString n = QString::number(ModeloNavegacao::kLinhasPorBloco);
    for (const DefinicaoNavegacao& d : {definicaoMotoristas(), definicaoTiposInstrucao(), definicaoOficinas(), definicaoReeferService(),
                                        definicaoCheckList()}) {
        SCOPED_TRACE(d.nome.toStdString());
        ModeloNavegacao m(&db(), d.tabela, d.campoId, d.filtro, d.colunas, d.colunaOrdem);
        // -1 is turned into column 0 below and is tried for each register. The visible sortable
        // columns are added only where the grid's headings can change the order.
        QList<int> ordens{-1};
        if (d.ordenaPeloCabecalho)
            for (int c = 0; c < d.colunas.size(); ++c)
                if (!d.colunas.at(c).oculta && d.colunas.at(c).ordenavel)
                    ordens.append(c);
        QList<int> procuras;
        for (const CaixaProcura& cp : d.procuras)
            procuras.append(m.coluna(cp.campo));
        if (d.nome == QLatin1String("frmTipoInstrucao"))
            procuras.append(1);  // its own search box, on the code
        for (int ordem : ordens) {
            SCOPED_TRACE(ordem);
            m.ordenaPor(ordem < 0 ? 0 : ordem);
            // Tells the two shapes of query apart by counting placeholders. Ordered by the id, a
            // block takes two values, the id and the row limit; ordered by another column it takes
            // three, the key, the id and the limit.
            const bool porId = m.sqlBloco(L::depois, true).count(QLatin1Char('?')) == 2;
            // The sample key must suit the type of the order column: 7 for a number, 'K' for a
            // text.
            const QString k = m.colunas().at(m.colunaOrdem()).tipo == TipoColuna::numero ? QStringLiteral("7") : QStringLiteral("'K'");
            // The first and last blocks start from no key, so the row limit is their single value.
            confereBloco(m.sqlBloco(L::inicio), {n}, false);
            confereBloco(m.sqlBloco(L::fim), {n}, false);
            for (L l : {L::depois, L::aPartir, L::antes}) {
                if (porId) {
                    confereBloco(m.sqlBloco(l), {QStringLiteral("7"), n}, true);
                } else {
                    // Under any order but the id's, a block is read by two statements and each
                    // needs its own range. The one asked for with true also binds the id, which
                    // separates rows with the same key.
                    confereBloco(m.sqlBloco(l, true), {k, QStringLiteral("7"), n}, true);
                    confereBloco(m.sqlBloco(l, false), {k, n}, true);
                }
            }
            confereFaixa(m.sqlChaveDoId(), {QStringLiteral("7")});
            // A number is searched by its value, a text by its beginning: from 'K' up to 'L'
            // covers the texts that start with K, which an index can serve as one range.
            for (int c : procuras)
                confereFaixa(m.sqlProcura(c), m.colunas().at(c).tipo == TipoColuna::numero
                                                  ? QStringList{QStringLiteral("7")}
                                                  : QStringList{QStringLiteral("'K'"), QStringLiteral("'L'")});
        }
    }
}

QV_NOS_DOIS_BANCOS(IndicesOperacionais);

}  // namespace
