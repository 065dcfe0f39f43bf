// Alter mode takes from the browse grid's current row the fields each register's list shows and reads
// only the rest by id (nothing at all where the list shows every field), so a row another workstation
// changed or deleted after the list was read opens with the list's values.
#include "TelaRegistro.h"

#include "registers/FrmCliente.h"
#include "registers/FrmTipoCntr.h"
#include "registers/frmCarga.h"
#include "registers/frmCheckList.h"
#include "registers/frmDepot.h"
#include "registers/frmDespach.h"
#include "registers/frmMotoristas.h"
#include "registers/frmOficina.h"
#include "registers/frmReeferService.h"
#include "registers/frmTerminal.h"
#include "registers/frmTipoInstrucao.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

// Both tests walk the one table in casos(), so a register added there is covered for a changed row
// and for a deleted row at once.
class AlteracaoPelaGrade : public TesteTela {
protected:
    void SetUp() override
    {
        TesteTela::SetUp();
        if (IsSkipped())
            return;
        // The deposit case needs this port: its INSERT looks up PORT_ID by the code BRQQ1, and its
        // editor is expected to show that code. Without the row the lookup would give NULL.
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('BRQQ1', 'PORTO QQ')"));
    }

    // Ends one case so that the next can open its own list. The edit form is deleted while nav can
    // still lead to it, and nav is set to null so that TearDown does not delete the same form a
    // second time.
    void fecha()
    {
        delete nav->edicao();
        delete nav;
        nav = nullptr;
    }

    // The tick is turned into text so that a check box fits in the same (control, value) list as
    // the text boxes and is compared along with them.
    QString marcado(QWidget* e, const QString& nome) { return acha<QCheckBox>(e, nome)->isChecked() ? QStringLiteral("sim") : QStringLiteral("não"); }
    QString escolhido(QWidget* e, const QString& nome) { return acha<QComboBox>(e, nome)->currentText(); }
    // The search runs on leaving its box, or by its button where the list has one.
    void procura()
    {
        // The form itself is asked whether it has the button, so a case in the table does not have
        // to say which way its list searches.
        if (nav->findChild<QPushButton*>(QStringLiteral("cmdConsulta")))
            clica(nav, QStringLiteral("cmdConsulta"));
        else
            foca(nav, nav->definicao().grade);
    }
    // Reads several line edits into pairs, in the order the names are given. That order matters:
    // the result is compared with esperado position by position. Only QLineEdit controls can be
    // named here; check boxes, combos and the free text are appended by the caller.
    QList<std::pair<QString, QString>> caixas(QWidget* e, std::initializer_list<const char*> nomes)
    {
        QList<std::pair<QString, QString>> r;
        for (const char* n : nomes)
            r.append({QString::fromLatin1(n), texto(e, QString::fromLatin1(n))});
        return r;
    }

    // One register's data and steps. The form classes and control names differ from one register
    // to the next, so what cannot be written as text is kept as a function, and the two tests stay
    // free of any register's details.
    struct Caso {
        // Shown in the trace of a failure, to tell which case of the loop it came from.
        const char* registro;
        // Hides the form's type behind a plain call, so that different form classes can share one
        // table. It runs after the INSERT, because the list holds only what it read on opening.
        std::function<void()> abreLista;
        // The name varies: terminais has txtCodig, and checklist is searched by its title in
        // txtNome.
        const char* procura;           // the browse form's code search box
        // The first quoted literal has to be the text the search box looks for, since both tests
        // cut it out of this statement. A new case that puts another quoted value first would
        // search for the wrong text.
        const char* insere;            // the row, RETURNING its id
        // Takes exactly one parameter, the id. It changes listed and unlisted columns alike, so a
        // value taken from the wrong side shows up in the comparison.
        const char* mudaOutraEstacao;  // another workstation's change after the list was read (? = id)
        // What the edit form shows: (control, expected), the list's values for the grid's fields and the
        // changed row's for the rest.
        std::function<QList<std::pair<QString, QString>>(QWidget*)> mostrado;
        // Has to name the same controls in the same order as mostrado returns them.
        QList<std::pair<QString, QString>> esperado;
        // Runs between opening the editor and saving. It fills in what the list could not supply
        // and the save asks for; it is empty where the list's values are enough.
        std::function<void(QWidget*)> completa;  // what a row deleted meanwhile needs before its save
        // Compared with exactly 1. The seeded row is deleted by then, so the one counted is the
        // row the save added.
        const char* conferencia;                 // counts the row its save adds again
    };

    // Built afresh for each test. The functions capture this fixture, so the table must not
    // outlive the test that asked for it.
    QList<Caso> casos()
    {
        return {
            {"tipos de container", [this] { abre<FrmTipoCntr>(); }, "txtCodigo",
             "INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TIPO, TYPE_TAM, TYPE_ATIVO) "
             "VALUES ('22Q9', 'DRY', 'DRY VINTE', 'S', 20, 'T') RETURNING TYPE_ID",
             "UPDATE CNTR_TYPE SET TYPE_CODE = '45Q9', TYPE_DESC = 'REEFER', TYPE_TIPO = 'R', TYPE_NOME = 'REEFER QUARENTA', "
             "TYPE_TAM = 40, TYPE_ATIVO = 'F' WHERE TYPE_ID = ?",
             [this](QWidget* e) {
                 // The first three values stay as the list read them: TYPE_TIPO 'S' still selects
                 // Standard although the row now holds 'R'. The last three follow the changed row:
                 // txtTipo shows TYPE_NOME, now REEFER QUARENTA, the size is 40 instead of 20, and
                 // TYPE_ATIVO 'F' leaves the box unticked.
                 return QList<std::pair<QString, QString>>{{QStringLiteral("txtCodigo"), texto(e, QStringLiteral("txtCodigo"))},
                                                           {QStringLiteral("txtDesc"), texto(e, QStringLiteral("txtDesc"))},
                                                           {QStringLiteral("cboModelo"), escolhido(e, QStringLiteral("cboModelo"))},
                                                           {QStringLiteral("txtTipo"), texto(e, QStringLiteral("txtTipo"))},
                                                           {QStringLiteral("cboTam"), escolhido(e, QStringLiteral("cboTam"))},
                                                           {QStringLiteral("chkInternet"), marcado(e, QStringLiteral("chkInternet"))}};
             },
             {{QStringLiteral("txtCodigo"), QStringLiteral("22Q9")},
              {QStringLiteral("txtDesc"), QStringLiteral("DRY VINTE")},
              {QStringLiteral("cboModelo"), QStringLiteral("Standard")},
              {QStringLiteral("txtTipo"), QStringLiteral("REEFER QUARENTA")},
              {QStringLiteral("cboTam"), QStringLiteral("40")},
              {QStringLiteral("chkInternet"), QStringLiteral("não")}},
             [this](QWidget* e) {
                 // Size and type name are not among the list's values, so with the row gone they
                 // have to be entered again. The final count leaves them out and checks the code,
                 // the description and 'S', which did come from the list.
                 escolhe(e, QStringLiteral("cboTam"), QStringLiteral("20"));
                 digita(e, QStringLiteral("txtTipo"), QStringLiteral("dry"));
             },
             "SELECT COUNT(*) FROM CNTR_TYPE WHERE TYPE_CODE = '22Q9' AND TYPE_DESC = 'DRY VINTE' AND TYPE_TIPO = 'S'"},
            {"terminais", [this] { abre<frmTerminal>(); }, "txtCodig",
             "INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('TQ1', 'TERMINAL UM') RETURNING TERM_ID",
             "UPDATE TERMINAIS SET TERM_CODE = 'TQ2', TERM_NOME = 'OUTRO' WHERE TERM_ID = ?",
             [this](QWidget* e) {
                 // Both fields are listed, so neither TQ2 nor OUTRO may appear even though the row
                 // already holds them.
                 return QList<std::pair<QString, QString>>{{QStringLiteral("txtCodigo"), texto(e, QStringLiteral("txtCodigo"))},
                                                           {QStringLiteral("txtNome"), texto(e, QStringLiteral("txtNome"))}};
             },
             {{QStringLiteral("txtCodigo"), QStringLiteral("TQ1")}, {QStringLiteral("txtNome"), QStringLiteral("TERMINAL UM")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM TERMINAIS WHERE TERM_CODE = 'TQ1' AND TERM_NOME = 'TERMINAL UM'"},
            {"cargas", [this] { abre<frmCarga>(); }, "txtCodigo",
             "INSERT INTO CARGAS (CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES ('CQ1', 'CARGA UM', 'T') RETURNING CARG_ID",
             "UPDATE CARGAS SET CARG_CODE = 'CQ2', CARG_NOME = 'OUTRA', CARG_ATIVO = NULL WHERE CARG_ID = ?",
             [this](QWidget* e) {
                 // All three values come from the list, the tick included: CARG_ATIVO was 'T' when
                 // the list was read, so the box stays ticked although the row now holds NULL.
                 return QList<std::pair<QString, QString>>{{QStringLiteral("txtCode"), texto(e, QStringLiteral("txtCode"))},
                                                           {QStringLiteral("txtNome"), texto(e, QStringLiteral("txtNome"))},
                                                           {QStringLiteral("chkDesativar"), marcado(e, QStringLiteral("chkDesativar"))}};
             },
             {{QStringLiteral("txtCode"), QStringLiteral("CQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("CARGA UM")},
              {QStringLiteral("chkDesativar"), QStringLiteral("sim")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM CARGAS WHERE CARG_CODE = 'CQ1' AND CARG_NOME = 'CARGA UM' AND CARG_ATIVO = 'T'"},
            {"despachantes", [this] { abre<frmDespach>(); }, "txtCodigo",
             "INSERT INTO DESPACH (DESP_CODE, DESP_NOME, DESP_CIDADE, DESP_ESTADO) VALUES ('DQ1', 'DESPACHANTE UM', 'SANTOS', 'SP') "
             "RETURNING DESP_ID",
             "UPDATE DESPACH SET DESP_CODE = 'DQ2', DESP_NOME = 'OUTRO', DESP_CIDADE = 'RIO', DESP_ESTADO = 'RJ' WHERE DESP_ID = ?",
             [this](QWidget* e) {
                 // Code and name keep DQ1 and DESPACHANTE UM from the list, while city and state
                 // move from SANTOS, SP to RIO, RJ with the row.
                 return QList<std::pair<QString, QString>>{{QStringLiteral("txtCodigo"), texto(e, QStringLiteral("txtCodigo"))},
                                                           {QStringLiteral("txtNome"), texto(e, QStringLiteral("txtNome"))},
                                                           {QStringLiteral("txtCidade"), texto(e, QStringLiteral("txtCidade"))},
                                                           {QStringLiteral("cboEstado"), escolhido(e, QStringLiteral("cboEstado"))}};
             },
             {{QStringLiteral("txtCodigo"), QStringLiteral("DQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("DESPACHANTE UM")},
              {QStringLiteral("txtCidade"), QStringLiteral("RIO")},
              {QStringLiteral("cboEstado"), QStringLiteral("RJ")}},
             [this](QWidget* e) { escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP")); },
             "SELECT COUNT(*) FROM DESPACH WHERE DESP_CODE = 'DQ1' AND DESP_NOME = 'DESPACHANTE UM' AND DESP_COMPLETED IS NULL"},
            {"depositos", [this] { abre<frmDepot>(); }, "txtCodigo",
             "INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ESTADO, DEPOT_CID, PORT_ID) "
             "VALUES ('DQ1', 'DEPOT UM', 'SP', 'SANTOS', (SELECT PORT_ID FROM PORTOS WHERE PORT_CODE = 'BRQQ1')) RETURNING DEPOT_ID",
             "UPDATE DEPOSITOS SET DEPOT_CODE = 'DQ2', DEPOT_NOME = 'OUTRO', DEPOT_CID = 'RIO', DEPOT_ESTADO = 'RJ' WHERE DEPOT_ID = ?",
             [this](QWidget* e) {
                 // City and state follow the row. The port is not touched by the other
                 // workstation's UPDATE, so BRQQ1 is expected from either source; it checks that
                 // the stored PORT_ID is shown as its code.
                 return QList<std::pair<QString, QString>>{{QStringLiteral("txtCode"), texto(e, QStringLiteral("txtCode"))},
                                                           {QStringLiteral("txtNome"), texto(e, QStringLiteral("txtNome"))},
                                                           {QStringLiteral("txtCidade"), texto(e, QStringLiteral("txtCidade"))},
                                                           {QStringLiteral("cboEstado"), escolhido(e, QStringLiteral("cboEstado"))},
                                                           {QStringLiteral("txtPortoOrig"), texto(e, QStringLiteral("txtPortoOrig"))}};
             },
             {{QStringLiteral("txtCode"), QStringLiteral("DQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("DEPOT UM")},
              {QStringLiteral("txtCidade"), QStringLiteral("RIO")},
              {QStringLiteral("cboEstado"), QStringLiteral("RJ")},
              {QStringLiteral("txtPortoOrig"), QStringLiteral("BRQQ1")}},
             [this](QWidget* e) {
                 // State and port are not carried by the list, so a deleted row leaves them to be
                 // entered by hand.
                 escolhe(e, QStringLiteral("cboEstado"), QStringLiteral("SP"));
                 // Typed in small letters on purpose, though the port is stored as BRQQ1.
                 digita(e, QStringLiteral("txtPortoOrig"), QStringLiteral("brqq1"));
                 // Takes the focus off the port box, so the typed code is left as a user would
                 // leave it before pressing save.
                 foca(e, QStringLiteral("txtEmail"));
             },
             "SELECT COUNT(*) FROM DEPOSITOS WHERE DEPOT_CODE = 'DQ1' AND DEPOT_NOME = 'DEPOT UM'"},
            // The client's CNPJ comes from the list and is replaced by the row's while it is stored.
            {"clientes", [this] { abre<FrmCliente>(); }, "txtCodigo",
             "INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_ENDE) "
             "VALUES ('KQ1', 'CLIENTE UM', '11222333000181', 'RUA UM') RETURNING CLIENTE_ID",
             "UPDATE CLIENTES SET CLIENTE_CODE = 'KQ2', CLIENTE_NOME = 'OUTRO', CLIENTE_CNPJ = '99888777000166', CLIENTE_ENDE = 'RUA DOIS' "
             "WHERE CLIENTE_ID = ?",
             [this](QWidget* e) { return caixas(e, {"txtCodigo", "txtNome", "rozCnpj", "txtEnd"}); },
             {{QStringLiteral("txtCodigo"), QStringLiteral("KQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("CLIENTE UM")},
              {QStringLiteral("rozCnpj"), QStringLiteral("99888777000166")},
              {QStringLiteral("txtEnd"), QStringLiteral("RUA DOIS")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM CLIENTES WHERE CLIENTE_CODE = 'KQ1' AND CLIENTE_CNPJ = '11222333000181'"},
            {"motoristas", [this] { abre<frmMotoristas>(); }, "txtCodigo",
             "INSERT INTO MOTORISTAS (MOTO_RG, MOTO_CPF, MOTO_NOME, MOTO_ATIVO) VALUES ('12345678901', '12345678901', 'JOAO', 'F') "
             "RETURNING MOTO_ID",
             "UPDATE MOTORISTAS SET MOTO_RG = '999', MOTO_CPF = '999', MOTO_NOME = 'OUTRO', MOTO_ATIVO = NULL WHERE MOTO_ID = ?",
             [this](QWidget* e) {
                 // MOTO_RG and MOTO_CPF are seeded with the same number, so the search text taken
                 // from the first literal, the code box and the final count on MOTO_CPF all agree.
                 // A value of 999 would mean that the changed row was used.
                 QList<std::pair<QString, QString>> r = caixas(e, {"txtCode", "txtNome"});
                 r.append({QStringLiteral("chkAtivo"), marcado(e, QStringLiteral("chkAtivo"))});
                 return r;
             },
             {{QStringLiteral("txtCode"), QStringLiteral("12345678901")},
              {QStringLiteral("txtNome"), QStringLiteral("JOAO")},
              {QStringLiteral("chkAtivo"), QStringLiteral("não")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = '12345678901' AND MOTO_NOME = 'JOAO'"},
            {"tipos de instrução", [this] { abre<frmTipoInstrucao>(); }, "txtCodigo",
             "INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME, TYPE_INS_ATIVO) VALUES ('IQ1', 'TIPO UM', 'T') RETURNING TYPE_INS_ID",
             "UPDATE TYPE_INSTRUCAO SET TYPE_INS_CODE = 'IQ2', TYPE_INS_NOME = 'OUTRO', TYPE_INS_ATIVO = NULL WHERE TYPE_INS_ID = ?",
             [this](QWidget* e) {
                 // Here the flag is read from the row: TYPE_INS_ATIVO goes from 'T' to NULL and
                 // the box is expected unticked. In cargas the same change leaves the tick on,
                 // because there the list supplies it.
                 QList<std::pair<QString, QString>> r = caixas(e, {"txtCodigo", "txtNome"});
                 r.append({QStringLiteral("chkDesativar"), marcado(e, QStringLiteral("chkDesativar"))});
                 return r;
             },
             {{QStringLiteral("txtCodigo"), QStringLiteral("IQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("TIPO UM")},
              {QStringLiteral("chkDesativar"), QStringLiteral("não")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM TYPE_INSTRUCAO WHERE TYPE_INS_CODE = 'IQ1' AND TYPE_INS_NOME = 'TIPO UM'"},
            {"oficinas", [this] { abre<frmOficina>(); }, "txtCodigo",
             "INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME, OFIC_CNPJ) VALUES ('OQ1', 'OFICINA UM', '11222333000181') RETURNING OFIC_ID",
             "UPDATE OFICINAS SET OFIC_CODE = 'OQ2', OFIC_NOME = 'OUTRA', OFIC_CNPJ = '99888777000166' WHERE OFIC_ID = ?",
             [this](QWidget* e) { return caixas(e, {"txtCode", "txtNome", "rozCnpj"}); },
             {{QStringLiteral("txtCode"), QStringLiteral("OQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("OFICINA UM")},
              {QStringLiteral("rozCnpj"), QStringLiteral("99888777000166")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM OFICINAS WHERE OFIC_CODE = 'OQ1' AND OFIC_NOME = 'OFICINA UM'"},
            {"reefer service", [this] { abre<frmReeferService>(); }, "txtCodigo",
             "INSERT INTO REEFER_SERVICE (REF_CODE, REF_NOME, REF_CNPJ) VALUES ('RQ1', 'FRIO UM', '11222333000181') RETURNING REF_ID",
             "UPDATE REEFER_SERVICE SET REF_CODE = 'RQ2', REF_NOME = 'OUTRO', REF_CNPJ = '99888777000166' WHERE REF_ID = ?",
             [this](QWidget* e) { return caixas(e, {"txtCode", "txtNome", "rozCnpj"}); },
             {{QStringLiteral("txtCode"), QStringLiteral("RQ1")},
              {QStringLiteral("txtNome"), QStringLiteral("FRIO UM")},
              {QStringLiteral("rozCnpj"), QStringLiteral("99888777000166")}},
             [this](QWidget* e) { digita(e, QStringLiteral("rozCnpj"), QStringLiteral("11222333000181")); },
             "SELECT COUNT(*) FROM REEFER_SERVICE WHERE REF_CODE = 'RQ1' AND REF_NOME = 'FRIO UM'"},
            {"checklist", [this] { abre<frmCheckList>(); }, "txtNome",
             "INSERT INTO VISUAL_CHECK (TITULO, DESCRICAO, STATUS) VALUES ('ITEM UM', 'DESC UM', 1) RETURNING ID",
             "UPDATE VISUAL_CHECK SET TITULO = 'OUTRO', DESCRICAO = 'DESC DOIS', STATUS = 0 WHERE ID = ?",
             [this](QWidget* e) {
                 // Only the title comes from the list. The description and STATUS, changed from 1
                 // to 0, come from the row.
                 QList<std::pair<QString, QString>> r = caixas(e, {"txtNome"});
                 // The description is a QPlainTextEdit, which caixas cannot read because it looks
                 // for line edits.
                 r.append({QStringLiteral("rtbDescricao"), acha<QPlainTextEdit>(e, QStringLiteral("rtbDescricao"))->toPlainText()});
                 r.append({QStringLiteral("chkDesativar"), marcado(e, QStringLiteral("chkDesativar"))});
                 return r;
             },
             {{QStringLiteral("txtNome"), QStringLiteral("ITEM UM")},
              {QStringLiteral("rtbDescricao"), QStringLiteral("DESC DOIS")},
              {QStringLiteral("chkDesativar"), QStringLiteral("não")}},
             [](QWidget*) {}, "SELECT COUNT(*) FROM VISUAL_CHECK WHERE TITULO = 'ITEM UM'"},
        };
    }
};

// The order of steps is the point of the test: the row is seeded, the list reads it, the row
// changes, and only then is Alterar pressed. Changing the row before the list opened would give
// both sources the same values and prove nothing.
TEST_P(AlteracaoPelaGrade, ARowChangedMeanwhileShowsTheListsValuesForTheListedFieldsAndTheRowsForTheRest)
{
    for (const Caso& c : casos()) {
        // One test covers all the registers, so the name is attached to any failure inside this
        // pass of the loop.
        SCOPED_TRACE(c.registro);
        const qint64 id = insere(QString::fromLatin1(c.insere));
        c.abreLista();
        // Splitting at apostrophes puts the text before the first one at index 0 and the first
        // literal at index 1: from VALUES ('22Q9', 'DRY', ...) the search text is 22Q9.
        digita(nav, QString::fromLatin1(c.procura), QString::fromLatin1(c.insere).section(QLatin1Char('\''), 1, 1));
        procura();
        // Column 0 of the grid holds the id. If the search stopped on another row, the remaining
        // checks would concern the wrong record, so the test ends here.
        ASSERT_EQ(nav->celula(0).toLongLong(), id);
        executa(QString::fromLatin1(c.mudaOutraEstacao), {id});
        clica(nav, QStringLiteral("cmdAlterar"));
        FrmEdicao* e = edicao();
        ASSERT_TRUE(e);
        // The editor has to keep the id of the grid's row even where the code has since changed in
        // the database.
        EXPECT_EQ(e->id(), id);
        EXPECT_EQ(c.mostrado(e), c.esperado);
        // Opening a row that has changed meanwhile is silent: no message tells the user about it.
        EXPECT_EQ(prompts.textos(), QStringList());
        // Needed in each pass, since abre overwrites nav and would lose the previous form.
        fecha();
    }
}

// Deleted meanwhile: the list's values open the form and its save adds the row again.
TEST_P(AlteracaoPelaGrade, ARowDeletedMeanwhileOpensWithTheListsValuesAndItsSaveAddsItAgain)
{
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.registro);
        const qint64 id = insere(QString::fromLatin1(c.insere));
        c.abreLista();
        digita(nav, QString::fromLatin1(c.procura), QString::fromLatin1(c.insere).section(QLatin1Char('\''), 1, 1));
        procura();
        ASSERT_EQ(nav->celula(0).toLongLong(), id);
        // Table and id column come from the open form's own definition, so one statement serves
        // all the cases; names cannot be bound as parameters, only the id can. As above, it runs
        // after the list was read and before Alterar.
        executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(nav->definicao().tabela, nav->definicao().campoId), {id});
        clica(nav, QStringLiteral("cmdAlterar"));
        FrmEdicao* e = edicao();
        ASSERT_TRUE(e);
        // Has to come before the save: a required field left empty would raise a message and
        // nothing would be added.
        c.completa(e);
        grava(e);
        // An empty list means that no check of the save objected and that the missing row was not
        // reported either.
        EXPECT_EQ(prompts.textos(), QStringList());
        // The count also matches values the list supplied, so it fails if the row came back
        // without them.
        EXPECT_EQ(conta(QString::fromLatin1(c.conferencia)), 1);
        // Entry 2 of the log row is LOGS_ATIVIDADE. Inclusao shows that the save was logged as an
        // addition, although the editor was opened through Alterar. value() gives an empty text if
        // no log row exists, so that case fails the comparison without reading out of range.
        EXPECT_EQ(ultimoLog().value(2), QStringLiteral("Inclusao"));
        // If the save has already closed the editor, edicao() is null and only the list is left to
        // delete.
        fecha();
    }
}

// TEST_P only defines the tests; they run once the fixture is instantiated with its parameters,
// which is done here for both of them.
QV_NOS_DOIS_BANCOS(AlteracaoPelaGrade);

}  // namespace
