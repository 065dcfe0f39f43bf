/*
 * A test first opens a browse form with abre, which leaves it in nav; the other form helpers press
 * that form's buttons and hand back its edit form, shown and ready for input. nav is the state
 * they share, and inclui, altera and edicao use it unchecked, so abre has to come first. The SQL
 * helpers seed rows and read back results through db(), beside what the forms do.
 */
#pragma once

// A fixture for the screen tests of one register: a fresh database, the keyboard conventions, a
// logged-in user, and the browse form under test with the helpers that drive it as a user would.

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv::test {

class TesteTela : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before anything else is set up.
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
    }

    void TearDown() override
    {
        if (nav) {
            // The edit form is reached through nav, so it goes first; deleting a null pointer does
            // nothing when none is open.
            delete nav->edicao();
            delete nav;
        }
        TesteBanco::TearDown();
    }

    template <class F>
    F* abre()
    {
        auto* f = new F;
        // The form nav held before is not deleted here: a test that opens several deletes each one
        // first.
        nav = f;
        mostra(f);
        return f;
    }

    reg::FrmEdicao* edicao()
    {
        reg::FrmEdicao* e = nav->edicao();
        if (!e) {
            // ADD_FAILURE records the failure but does not stop the test, so callers assert on the
            // returned pointer.
            ADD_FAILURE() << "o formulário de edição não está aberto";
            return nullptr;
        }
        mostra(e);
        return e;
    }

    reg::FrmEdicao* inclui()
    {
        clica(nav, QStringLiteral("cmdIncluir"));
        return edicao();
    }

    // Puts the grid on the row a search box finds, then opens it with Alterar.
    reg::FrmEdicao* altera(const QString& caixaProcura, const QString& texto)
    {
        digita(nav, caixaProcura, texto);
        // Moving to the grid takes the focus off the search box, which runs the search before
        // Alterar is pressed.
        foca(nav, nav->definicao().grade);
        clica(nav, QStringLiteral("cmdAlterar"));
        return edicao();
    }

    void grava(QWidget* e) { clica(e, QStringLiteral("cmdGravar")); }

    qint64 insere(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    QStringList ultimoLog()
    {
        auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                          "ORDER BY LOGS_ID DESC LIMIT 1"));
        if (!q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
    }

    void visita(const QString& coluna, qint64 id, const QString& completo = QStringLiteral("T"))
    {
        // Static, so numbers do not repeat within a run: MSCU0000001, then MSCU0000002.
        static int n = 0;
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, %1) VALUES (?, ?, ?)").arg(coluna),
                {QStringLiteral("MSCU%1").arg(++n, 7, 10, QLatin1Char('0')), completo, id});
    }

    // Chooses a list entry by its text.
    void escolhe(QWidget* raiz, const QString& combo, const QString& texto)
    {
        auto* c = acha<QComboBox>(raiz, combo);
        if (!c)
            return;
        foca(raiz, combo);
        const int i = c->findText(texto);
        if (i < 0)
            ADD_FAILURE() << "sem o item " << texto.toStdString() << " em " << combo.toStdString();
        c->setCurrentIndex(i);
        processa();
    }

    QString texto(QWidget* raiz, const QString& caixa) { return acha<QLineEdit>(raiz, caixa)->text(); }

    reg::FrmNavegacao* nav = nullptr;
};

}  // namespace qv::test
