/*
 * Builds the rows that the leasing screens' tests start from, then drives the two screens and
 * their dialogs through named widgets as a user would. SetUp stores the shared ids that the row
 * helpers fall back on. A test opens a screen first, because the look-up and dialog steps work on
 * the pointer which that opening stores. The dialog helpers fill the boxes and stop short of
 * saving, so the test decides when to press the button. A trigger can also be planted to make a
 * chosen write fail, and TearDown removes it if the test has not.
 */
#pragma once

// The fixture of the leasing documents' tests: a lessor and another one, a shipping line, two container
// types, units in the depot, and the steps a user takes on the reservation and authorisation screens.

#include "TelaPlanejamento.h"

#include "planning/frmBkgTpCntrOnHire.h"
#include "planning/frmOnHireTpCntr.h"
#include "planning/frmTpCntrOffHire.h"
#include "planning/frmZIROffHire.h"
#include "planning/frmZIROnHire.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

namespace qv::test {

using plan::frmBkgTpCntrOnHire;
using plan::frmOnHireTpCntr;
using plan::frmTpCntrOffHire;
using plan::frmZIROffHire;
using plan::frmZIROnHire;

class TesteLeasing : public TestePlanejamento {
protected:
    void SetUp() override
    {
        TestePlanejamento::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // The types come first because unidade() and reserva() fall back on t20.
        t20 = tipo(QStringLiteral("20DC"), QStringLiteral("DRY 20"), 20);
        t40 = tipo(QStringLiteral("40HC"), QStringLiteral("HIGH CUBE 40"), 40);
        leasing = empresa(QStringLiteral("L"), QStringLiteral("LEASING L"), QStringLiteral("L"), 30);
        outroLeasing = empresa(QStringLiteral("M"), QStringLiteral("LEASING M"), QStringLiteral("L"), 30);
        // The line is stored with type 'A' and null day counts, while both lessors have type 'L'
        // and 30 days.
        linha = empresa(QStringLiteral("A"), QStringLiteral("LINHA A"), QStringLiteral("A"), QVariant());
    }

    void TearDown() override
    {
        // A non-empty gatilho_ means a trigger is still planted. It goes before the base teardown,
        // so that it cannot refuse later statements on that table. PostgreSQL needs the table's
        // name to drop a trigger; SQLite takes the trigger's name alone.
        if (!gatilho_.isEmpty())
            db().execRaw(QStringLiteral("DROP TRIGGER T_RECUSA") + (sqlite() ? QString() : QStringLiteral(" ON ") + gatilho_));
        TestePlanejamento::TearDown();
    }

    bool sqlite() const { return GetParam() == db::Engine::SQLite; }

    qint64 tipo(const QString& codigo, const QString& nome, int tamanho)
    {
        return insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TIPO, TYPE_TAM) VALUES (?, ?, ?, 'S', ?) "
                                     "RETURNING TYPE_ID"),
                      {codigo, nome, nome, tamanho});
    }

    qint64 empresa(const QString& codigo, const QString& nome, const QString& tipo, const QVariant& dias)
    {
        // An invalid variant becomes a null that still has the type int, and the same value goes
        // into both day columns.
        const QVariant d = dias.isValid() ? dias : QVariant(QMetaType::fromType<int>());
        return insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE, ARM_ONHIRE_DIAS, ARM_OFFHIRE_DIAS) "
                                     "VALUES (?, ?, 'T', ?, ?, ?) RETURNING ARM_ID"),
                      {codigo, nome, tipo, d, d});
    }

    // A unit in the depot: its register row and its open visit, held for `dono`. Returns the visit.
    qint64 unidade(const QString& numero, qint64 dono, const QString& status = QStringLiteral("OK"), int ano = 2015, qint64 tipoId = 0)
    {
        // A tipoId of 0 means t20, and an ano of 0 stores no manufacture date; 2015 becomes 1 June
        // 2015.
        const qint64 cntr = insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_MFR_DATE) VALUES (?, ?, ?) RETURNING CNTR_ID"),
                                   {numero, tipoId ? tipoId : t20, ano ? QVariant(QDate(ano, 6, 1)) : QVariant(QMetaType::fromType<QDate>())});
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, CRUN_STATUS, DATA_IN) "
                                     "VALUES (?, ?, 'F', ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntr, dono, status, QDateTime(QDate(2025, 3, 1), QTime(9, 0))});
    }

    // A stored reservation of the lessor and the line, with one type line.
    qint64 reserva(const QString& numero)
    {
        // The dates are counted from today, so the reservation has 30 days left whenever the tests
        // run.
        const qint64 id = insere(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ARM_ID, LEAS_ID, ONHIRE_SEG) "
                                                "VALUES (?, ?, ?, ?, ?, 'F') RETURNING ONHIRE_ID"),
                                 {numero, QDate::currentDate(), QDate::currentDate().addDays(30), linha, leasing});
        // The balance must agree with the other two counts: 5 ordered less 0 gone out leaves 5.
        executa(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) "
                               "VALUES (?, ?, 5, 0, 5)"),
                {id, t20});
        return id;
    }

    // A stored authorisation of the lessor and the line.
    qint64 autorizacao(const QString& numero, const QDate& expira = QDate::currentDate().addDays(10))
    {
        // Pass a date before today as `expira` to get an authorisation that has already run out.
        return insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID, ARM_ID, OFFHIRE_DATA, OFFHIRE_EXPIRE) VALUES (?, ?, ?, ?, ?) "
                                     "RETURNING OFFHIRE_ID"),
                      {numero, leasing, linha, QDate::currentDate(), expira});
    }

    // Makes every statement of that kind on the table fail from now on (a failure forced inside a save).
    void recusaEm(const QString& tabela, const QString& operacao)
    {
        // Only one table is remembered, so call semRecusa() before refusing on another one.
        gatilho_ = tabela;
        if (sqlite()) {
            // The trigger fires for each row, so an UPDATE or DELETE that matches no row still
            // passes. With "INSERT" and "ONHIRE" the text reads BEFORE INSERT ON ONHIRE.
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'recusada'); END").arg(operacao, tabela));
        } else {
            // PostgreSQL triggers can only call a function, so it has to exist first. Dropping the
            // trigger leaves the function behind, hence OR REPLACE for the next call.
            db().execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION F_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ "
                                        "LANGUAGE plpgsql"));
            db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION F_RECUSA()").arg(operacao, tabela));
        }
    }
    void semRecusa()
    {
        db().execRaw(QStringLiteral("DROP TRIGGER T_RECUSA") + (sqlite() ? QString() : QStringLiteral(" ON ") + gatilho_));
        // Once cleared, TearDown does not try to drop the trigger a second time.
        gatilho_.clear();
    }

    // ----- the reservation screen

    frmZIROnHire* abreReserva()
    {
        on = guarda(new frmZIROnHire);
        mostra(on);
        return on;
    }
    void procuraReserva(const QString& numero)
    {
        digita(on, QStringLiteral("txtNContrato"), numero);
        foca(on, QStringLiteral("txtContrato"));
    }
    // Types a code into a box and leaves it for the contract box (its look-up runs).
    void preenche(QWidget* f, const QString& caixa, const QString& texto)
    {
        digita(f, caixa, texto);
        // The focus has to leave the box for its look-up to run, so `caixa` cannot be txtContrato
        // itself.
        foca(f, QStringLiteral("txtContrato"));
    }
    // Opens the unit dialog and types a number into it (the number check runs).
    frmBkgTpCntrOnHire* relaciona(const QString& numero, const QString& botao = QStringLiteral("cmdIncluir"))
    {
        // The unit buttons are used from tab 0 and the type buttons from tab 1, so the page is
        // brought forward before the click.
        acha<QTabWidget>(on, QStringLiteral("SSTab1"))->setCurrentIndex(0);
        clica(on, botao);
        auto* d = janelaAberta<frmBkgTpCntrOnHire>();
        if (!d) {
            // ADD_FAILURE records the failure without stopping the test, so the caller must check
            // for nullptr before using the dialog.
            ADD_FAILURE() << "o diálogo da unidade não abriu";
            return nullptr;
        }
        mostra(d);
        // A null string skips the typing, while an empty but non-null one still goes through the
        // box and its check.
        if (!numero.isNull()) {
            digita(d, QStringLiteral("txtCntr"), numero);
            foca(d, QStringLiteral("cmdGravar"));
        }
        return d;
    }
    frmOnHireTpCntr* editaTipo(const QString& botao, const QString& tipo, const QString& qtd, const QString& saidos = {})
    {
        acha<QTabWidget>(on, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        clica(on, botao);
        auto* d = janelaAberta<frmOnHireTpCntr>();
        if (!d) {
            ADD_FAILURE() << "o diálogo do tipo não abriu";
            return nullptr;
        }
        mostra(d);
        digita(d, QStringLiteral("txtTpCntr"), tipo);
        digita(d, QStringLiteral("txtQtdBkg"), qtd);
        // The default `{}` is a null string and leaves the gone-out box as the dialog filled it.
        if (!saidos.isNull())
            digita(d, QStringLiteral("txtQtdBkgSaido"), saidos);
        // Focusing the save button takes the focus out of the last box without pressing the
        // button.
        foca(d, QStringLiteral("cmdGravar"));
        return d;
    }
    QString rotulo(QWidget* f, const QString& nome) { return acha<QLabel>(f, nome)->text(); }
    // Both ends count: `de` 1 and `ate` 3 give three texts. A cell without an item gives an empty
    // string, so positions never shift.
    static QStringList linhaDe(QTableWidget* t, int l, int de, int ate)
    {
        QStringList r;
        for (int c = de; c <= ate; ++c)
            r << (t->item(l, c) ? t->item(l, c)->text() : QString());
        return r;
    }

    // ----- the authorisation screen

    frmZIROffHire* abreAutorizacao()
    {
        off = guarda(new frmZIROffHire);
        mostra(off);
        return off;
    }
    void procuraAutorizacao(const QString& numero)
    {
        digita(off, QStringLiteral("txtNContrato"), numero);
        foca(off, QStringLiteral("txtContrato"));
    }
    // Opens the expected-unit dialog in adding mode and fills it.
    frmTpCntrOffHire* esperaUnidade(const QString& numero, const QString& tara, const QString& tipo, const QString& onHire = {},
                                    const QString& criterio = {})
    {
        clica(off, QStringLiteral("cmdIncluir"));
        auto* d = janelaAberta<frmTpCntrOffHire>();
        if (!d) {
            ADD_FAILURE() << "o diálogo da unidade esperada não abriu";
            return nullptr;
        }
        mostra(d);
        digita(d, QStringLiteral("txtCntr"), numero);
        // Leaves the number box before the others are filled, so whatever its check writes comes
        // before the values typed below.
        foca(d, QStringLiteral("txtTara"));
        if (!tara.isNull())
            digita(d, QStringLiteral("txtTara"), tara);
        // Unlike tara and tipo, an empty onHire is skipped as well as a null one; criterio is
        // typed in every case.
        if (!onHire.isEmpty())
            digita(d, QStringLiteral("rozOnHire"), onHire);
        if (!tipo.isNull())
            digita(d, QStringLiteral("txtTpCntr"), tipo);
        digita(d, QStringLiteral("txtCriterio"), criterio);
        foca(d, QStringLiteral("cmdGravar"));
        return d;
    }

    // Null until abreReserva() runs, as `off` is until abreAutorizacao().
    frmZIROnHire* on = nullptr;
    frmZIROffHire* off = nullptr;
    qint64 t20 = 0, t40 = 0, leasing = 0, outroLeasing = 0, linha = 0;

private:
    // The table that carries T_RECUSA, or empty when no trigger is planted.
    QString gatilho_;
};

}  // namespace qv::test
