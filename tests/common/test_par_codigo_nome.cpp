/*
 * Drives a code box and a name combo, tied together by ParCodigoNome, through simulated typing,
 * focus changes and clicks, then checks what both show. Leaving the code box looks the code up,
 * while opening the combo's list searches by the name typed in it; a found code or a clicked name
 * becomes the choice that id() and temEscolha() report. The fixture fills DEPOSITOS and builds a
 * new form for each test. One test leaves that form aside and calls the lookup and list functions
 * directly on plain Qt widgets.
 */
#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

// A small form with a depot pair, as the screens wire it: code box, name combo, and a field after them.
class ParDeposito : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip in the base SetUp returns only from that function, so it must be tested here
        // before the database is used. The widget pointers then stay null, which TearDown accepts
        // because deleting a null form does nothing.
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        // Columns are id, code, name, active flag and completed mark. They are kept as C strings
        // so that nullptr can stand for a NULL mark.
        const char* depositos[][5] = {
            {"1", "STS", "Santos Sul", "1", nullptr},
            {"2", "gru", "Guarulhos", "1", nullptr},      // a code stored in lower case
            {"3", "SSZ", "Santos Norte", "0", nullptr},   // inactive
            {"4", "RIO", "Rio de Janeiro", "1", "T"},     // removed
            {"5", "VIX", "Vitória", "1", nullptr},
        };
        // An empty QVariant binds NULL, which the pair's "is null" condition needs; an empty
        // string might not match it. Names go through fromUtf8 because of the accent in Vitória.
        for (const auto& d : depositos)
            executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, DEPOT_COMPLETED) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {QString::fromLatin1(d[0]).toInt(), QString::fromUtf8(d[1]), QString::fromUtf8(d[2]),
                     QString::fromLatin1(d[3]).toInt(), d[4] ? QVariant(QString::fromLatin1(d[4])) : QVariant()});

        form = new QWidget;
        form->setObjectName(QStringLiteral("frmTestePar"));
        auto* l = new QFormLayout(form);
        caixa = new QLineEdit(form);
        // The tests reach the widgets through these object names, so a name changed here must
        // change in the helpers too.
        caixa->setObjectName(QStringLiteral("txtDepot"));
        combo = new ComboNome(form);
        combo->setObjectName(QStringLiteral("cboDepot"));
        // Gives the focus somewhere to go, since the lookup runs when the code box loses it.
        auto* outro = new QLineEdit(form);
        outro->setObjectName(QStringLiteral("txtOutro"));
        auto* rotulo = new QLabel(QStringLiteral("&Deposito"), form);
        rotulo->setBuddy(caixa);
        l->addRow(rotulo, caixa);
        l->addRow(QStringLiteral("Nome"), combo);
        l->addRow(QStringLiteral("&Outro"), outro);
        // The value 1 in the last list fills the question mark of the condition. Of the five rows
        // that leaves STS, gru and VIX: SSZ has flag 0 and RIO has a completed mark.
        par = new ParCodigoNome(caixa, combo,
                                {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                 QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_ATIVO = ? and DEPOT_COMPLETED is null"),
                                 {1}});
        // Connected before the form is shown, so the spy counts every choice signalled from then
        // on.
        escolhas = std::make_unique<QSignalSpy>(par, &ParCodigoNome::escolhido);
        mostra(form);
    }
    void TearDown() override
    {
        // The spy goes while the pair it watches still exists. Deleting the form then takes its
        // child widgets with it, and the base teardown comes last.
        escolhas.reset();
        delete form;
        TesteBanco::TearDown();
    }

    // Types a code and leaves the box for the next field.
    void digitaCodigo(const QString& codigo)
    {
        digita(form, QStringLiteral("txtDepot"), codigo);
        // Typing alone does not finish the entry; this change of focus sets off the lookup.
        foca(form, QStringLiteral("txtOutro"));
    }
    QStringList itens() const
    {
        // Reads the items loaded at this moment and does not open the list, so the result depends
        // on the last lookup or popup.
        QStringList l;
        for (int i = 0; i < combo->count(); ++i)
            l << combo->itemText(i);
        return l;
    }
    // Opens the list and clicks the item with that text.
    void escolheNaLista(const QString& nome)
    {
        // Opening the list reloads it, so the index is sought only afterwards; one taken earlier
        // could point to another row.
        combo->showPopup();
        processa();
        QAbstractItemView* v = combo->view();
        const int i = combo->findText(nome);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_GE(i, 0) << nome.toStdString();
        // visualRect answers in viewport coordinates, which is why the click is sent to the
        // viewport and not to the view.
        const QRect r = v->visualRect(v->model()->index(i, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        processa();
    }

    // The form owns the box and the combo as its children, so these pointers hold only between
    // SetUp and TearDown.
    QWidget* form = nullptr;
    QLineEdit* caixa = nullptr;
    ComboNome* combo = nullptr;
    ParCodigoNome* par = nullptr;
    // Held by pointer because a spy can be built only once the pair exists.
    std::unique_ptr<QSignalSpy> escolhas;
};

TEST_P(ParDeposito, TypedCodeShowsTheNameWhenTheBoxIsLeft)
{
    // Lower case on purpose: the stored code is STS, so the match must ignore case.
    digitaCodigo(QStringLiteral("sts"));
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("SANTOS SUL"));  // found by its code: capitals
    EXPECT_EQ(itens(), QStringList{QStringLiteral("SANTOS SUL")});
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(1));
    EXPECT_EQ(par->codigo(), QStringLiteral("STS"));
    EXPECT_EQ(caixa->text(), QStringLiteral("STS"));
    EXPECT_EQ(focado(), QStringLiteral("txtOutro"));
    // One completed entry gives one signal, whatever number of keys it took.
    EXPECT_EQ(escolhas->count(), 1);

    // The box shows the code as stored, whatever case it was typed in.
    digitaCodigo(QStringLiteral("GRU"));
    EXPECT_EQ(caixa->text(), QStringLiteral("gru"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("GUARULHOS"));
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(2));

    // Apostrophes leave the box and the search.
    digitaCodigo(QStringLiteral("V'IX"));
    EXPECT_EQ(caixa->text(), QStringLiteral("VIX"));
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(5));
    EXPECT_TRUE(prompts.mensagens().isEmpty());
}

TEST_P(ParDeposito, UnknownOrRetiredCodeEmptiesThePair)
{
    // XYZ has no row, SSZ is inactive and RIO is marked completed. Three spaces count as an
    // unknown code, unlike a box left truly empty, which raises no message.
    for (const QString& codigo : {QStringLiteral("XYZ"), QStringLiteral("SSZ"), QStringLiteral("RIO"), QStringLiteral("   ")}) {
        // A valid choice comes first in each round, so the empty pair checked below was really
        // cleared and not merely never filled.
        digitaCodigo(QStringLiteral("STS"));
        ASSERT_TRUE(par->temEscolha());
        // Leaves only the message of the next entry to be counted.
        prompts.limpa();
        digitaCodigo(codigo);
        ASSERT_EQ(prompts.mensagens().size(), 1) << codigo.toStdString();
        EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Código não cadastrado !"));
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Aviso);
        EXPECT_EQ(caixa->text(), QString());
        EXPECT_EQ(combo->currentText(), QString());
        EXPECT_EQ(combo->count(), 0);
        EXPECT_FALSE(par->temEscolha());
        EXPECT_FALSE(par->id().isValid());
    }
}

TEST_P(ParDeposito, OnlySpacesAroundATypedCodeAreIgnored)
{
    const struct { const char* codigo; bool achou; } casos[] = {
        {"  STS  ", true},
        {"STS\t", false},   // a tab pasted with the code is part of it
        {"\tSTS", false},
    };
    for (const auto& c : casos) {
        prompts.limpa();
        // Pressing Tab would move the focus instead of entering a character, so the text is set
        // directly. Entering and leaving the box then runs the lookup.
        caixa->setText(QString::fromLatin1(c.codigo));
        foca(form, QStringLiteral("txtDepot"));
        foca(form, QStringLiteral("txtOutro"));
        EXPECT_EQ(par->temEscolha(), c.achou) << c.codigo;
        EXPECT_EQ(prompts.textos(), c.achou ? QStringList() : QStringList{QStringLiteral("Código não cadastrado !")}) << c.codigo;
    }
}

TEST_P(ParDeposito, EmptiedBoxKeepsThePreviousChoice)
{
    digitaCodigo(QStringLiteral("STS"));
    // An empty text starts no lookup. The name and id of STS stay while the box is blank, so a
    // blank box does not mean that nothing is chosen.
    digitaCodigo(QString());
    EXPECT_TRUE(prompts.mensagens().isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("SANTOS SUL"));
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(1));
    EXPECT_EQ(caixa->text(), QString());
}

TEST_P(ParDeposito, PickedNameWritesItsCode)
{
    // The list is filtered by the combo's text, so it is emptied to get every allowed row.
    digita(form, QStringLiteral("cboDepot"), QString());
    combo->showPopup();
    processa();
    // Every row the condition allows, in name order and stored case; nothing selected yet.
    EXPECT_EQ(itens(), (QStringList{QStringLiteral("Guarulhos"), QStringLiteral("Santos Sul"), QStringLiteral("Vitória")}));
    // A QComboBox makes the first item current when it is filled from empty, so -1 shows that
    // loading does not choose a row by itself.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(caixa->text(), QString());
    combo->hidePopup();
    processa();

    escolheNaLista(QStringLiteral("Vitória"));
    EXPECT_EQ(caixa->text(), QStringLiteral("VIX"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Vitória"));
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(5));
    // Opening and closing the list earlier signalled nothing; only the click did.
    EXPECT_EQ(escolhas->count(), 1);

    escolheNaLista(QStringLiteral("Vitória"));  // the list reopened shows only the chosen name
    EXPECT_EQ(itens(), QStringList{QStringLiteral("Vitória")});
    EXPECT_TRUE(prompts.mensagens().isEmpty());
}

TEST_P(ParDeposito, TypedNameNarrowsTheList)
{
    digitaCodigo(QStringLiteral("STS"));
    combo->showPopup();  // the combo shows "SANTOS SUL": only rows whose name contains it
    processa();
    // The search ignores case. The item keeps its stored case while the edit text stays in
    // capitals.
    EXPECT_EQ(itens(), QStringList{QStringLiteral("Santos Sul")});
    EXPECT_EQ(combo->currentText(), QStringLiteral("SANTOS SUL"));
    combo->hidePopup();

    digita(form, QStringLiteral("cboDepot"), QStringLiteral("n'T"));  // the apostrophe is not sought
    combo->showPopup();
    processa();
    // Without the apostrophe the text sought is NT, found in "Santos" but not in Guarulhos or
    // Vitória.
    EXPECT_EQ(itens(), QStringList{QStringLiteral("Santos Sul")});
    EXPECT_EQ(combo->currentText(), QStringLiteral("NT"));
    // Even a single match is not chosen until it is picked.
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->hidePopup();

    digita(form, QStringLiteral("cboDepot"), QStringLiteral("XX"));
    combo->showPopup();
    processa();
    EXPECT_TRUE(itens().isEmpty());
    combo->hidePopup();
}

TEST_P(ParDeposito, TypingOverTheChosenNameUnchoosesIt)
{
    digitaCodigo(QStringLiteral("STS"));
    ASSERT_EQ(par->id(), QVariant::fromValue<qlonglong>(1));
    foca(form, QStringLiteral("cboDepot"));
    // Moves the cursor to the end with nothing selected, so X is appended; over selected text it
    // would replace the name.
    combo->lineEdit()->end(false);
    QTest::keyClick(combo, Qt::Key_X);
    processa();
    EXPECT_EQ(combo->currentText(), QStringLiteral("SANTOS SULX"));
    EXPECT_FALSE(par->temEscolha());
    EXPECT_FALSE(par->id().isValid());
    EXPECT_EQ(caixa->text(), QStringLiteral("STS"));  // the box keeps what it held
}

TEST_P(ParDeposito, FormLoadShowsTheUsersDepot)
{
    // Called from code, the lookup needs no change of focus, and it reports whether the code was
    // found.
    EXPECT_TRUE(par->mostraCodigo(QStringLiteral("VIX")));
    EXPECT_EQ(combo->currentText(), QStringLiteral("VITÓRIA"));
    EXPECT_EQ(par->id(), QVariant::fromValue<qlonglong>(5));
    par->limpa();
    EXPECT_FALSE(par->temEscolha());
    EXPECT_EQ(caixa->text(), QString());
}

TEST_P(ParDeposito, LookupByIdColumnAndListWithNullNames)
{
    // The other way screens call the lookup: id column first, code column as the code.
    QLineEdit box;
    // The functions take an ordinary combo box. It must be editable for setEditText to have an
    // effect.
    QComboBox cb;
    cb.setEditable(true);
    box.setText(QStringLiteral("gru"));
    // The box is matched against the last column named, DEPOT_CODE, and the first, DEPOT_ID,
    // becomes the item's data: gru gives 2.
    EXPECT_TRUE(BuscaCodigoCombo(db(), &box, &cb, QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_ID"),
                                 QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_CODE")));
    EXPECT_EQ(cb.itemData(0), QVariant::fromValue<qlonglong>(2));
    EXPECT_EQ(cb.currentText(), QStringLiteral("GUARULHOS"));
    EXPECT_EQ(box.text(), QStringLiteral("gru"));

    // A text code column first and no id field: the item carries no id.
    box.setText(QStringLiteral("STS"));
    EXPECT_TRUE(BuscaCodigoCombo(db(), &box, &cb, QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"),
                                 QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_CODE")));
    EXPECT_FALSE(cb.itemData(0).isValid());

    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (1, 'BRSSZ', 'Santos')"));
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (2, 'BRXXX', NULL)"));
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (3, 'BRRIG', 'Rio Grande')"));
    cb.setEditText(QString());
    CarregaCombo(&cb, db(), QStringLiteral("PORTOS"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_NOME"),
                 QStringLiteral("PORT_ID"), QStringLiteral("PORT_CODE"));
    // Three ports were inserted, but the one with a NULL name gets no item. The others come in
    // name order, so Rio Grande, id 3, precedes Santos, id 1.
    ASSERT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.itemText(0), QStringLiteral("Rio Grande"));
    EXPECT_EQ(cb.itemData(0), QVariant::fromValue<qlonglong>(3));
    // Each item carries two values: the id under the default role and the code under kPapelCodigo.
    EXPECT_EQ(cb.itemData(1, kPapelCodigo), QStringLiteral("BRSSZ"));
    cb.setCurrentIndex(1);
    // Copies the current item's code into the box, replacing the STS left from the earlier lookup.
    MostraCodigoCombo(&cb, &box);
    EXPECT_EQ(box.text(), QStringLiteral("BRSSZ"));

    // Table and field names are the program's, and only plain names pass.
    box.setText(QStringLiteral("STS"));
    // SQL parameters can carry values but not table or column names, so these enter the statement
    // as text and must be checked first.
    EXPECT_THROW(BuscaCodigoCombo(db(), &box, &cb, QStringLiteral("DEPOSITOS; DELETE FROM DEPOSITOS"),
                                  QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_CODE")),
                 db::DbError);
    EXPECT_THROW(CarregaCombo(&cb, db(), QStringLiteral("PORTOS"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_NOME"),
                              {}, {}, {}, QStringLiteral("PORT_NOME; DROP TABLE PORTOS")),
                 db::DbError);
    // All five rows, including the inactive and the completed one, show that the DELETE never ran.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), 5);
}

QV_NOS_DOIS_BANCOS(ParDeposito);

}  // namespace
