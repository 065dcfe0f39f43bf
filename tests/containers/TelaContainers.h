/*
 * Builds the state a container test starts from and takes it down again in the reverse order. The
 * insert helpers return the id of the new row, so one call feeds the next: tipo gives the TYPE_ID
 * for unidade, whose CNTR_ID goes into visita. A derived fixture inserts the rows its screen
 * needs, then calls abre, which stores the screen in tela. The helpers texto and preenche work on
 * that pointer and need an open screen.
 */
#pragma once

// A fixture for the container records screens and the gate rules: a fresh database on each engine, the
// keyboard conventions, a logged-in user, and the rows those screens and rules read.

#include "common/Validadores.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QComboBox>
#include <QLineEdit>

namespace qv::test {

// A container number with its ISO 6346 check digit: "MSCU123456" gives "MSCU1234565".
inline QString comDigito(const QString& dez) { return dez + QString::number(DigitoCntr(dez)); }

class TesteContainers : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be tested here
        // before going on.
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        sessao() = Sessao{};
        sessao().UsuarioLogin = QStringLiteral("TESTE");
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when tela is still null and the delete does
        // nothing. The screen goes before the base fixture ends.
        delete tela;
        tela = nullptr;
        processa();
        sessao() = Sessao{};
        TesteBanco::TearDown();
    }

    template <class F>
    F* abre()
    {
        // Open one screen per test: tela holds a single pointer and TearDown deletes only that
        // one. It is set before the screen is shown, so helpers can already use it.
        auto* f = new F;
        tela = f;
        mostra(f);
        return f;
    }

    // The id comes from the statement's RETURNING clause; a null result turns into 0.
    qint64 insere(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    QString texto(const QString& caixa) { return acha<QLineEdit>(tela, caixa)->text(); }

    // A container type: kind "S" dry, "R" reefer, anything else another kind.
    qint64 tipo(const QString& codigo, const QString& tipoTipo, int tamanho = 20)
    {
        // An empty kind is bound as a typed null, not as an empty string.
        return insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) "
                                     "VALUES (?, ?, ?, ?, ?) RETURNING TYPE_ID"),
                      {codigo, QStringLiteral("NOME ") + codigo, QStringLiteral("DESC ") + codigo, tamanho,
                       tipoTipo.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(tipoTipo)});
    }
    qint64 armador(const QString& codigo, const QString& tipo = QStringLiteral("A"))
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, ?, ?, 'T') "
                                     "RETURNING ARM_ID"),
                      {codigo, QStringLiteral("ARMADOR ") + codigo, tipo});
    }
    qint64 deposito(const QString& codigo)
    {
        return insere(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, 1) "
                                     "RETURNING DEPOT_ID"),
                      {codigo, QStringLiteral("DEPOSITO ") + codigo});
    }
    qint64 unidade(const QString& numero, qint64 typeId, const QVariant& materId = QVariant(QMetaType::fromType<int>()))
    {
        // The number is stored unchecked. CSC, manufacture date and kind are not written, so a
        // test that saves this unit from the screen has to supply them.
        return insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, MATER_ID, CNTR_TARA) VALUES (?, ?, ?, 2200) "
                                     "RETURNING CNTR_ID"),
                      {numero, typeId, materId});
    }
    // A visit; open ("F") or closed ("T").
    qint64 visita(const QString& numero, qint64 cntrId, const QString& completo, int atividadeIn,
                  const QVariant& atividadeOut = QVariant(QMetaType::fromType<int>()),
                  const QVariant& armId = QVariant(QMetaType::fromType<int>()),
                  const QVariant& depotId = QVariant(QMetaType::fromType<int>()))
    {
        // Entry is fixed at 10 March 2025, 08:30. Only completo "T" gets an exit, 12 March at
        // 17:05; another value leaves DATA_OUT null.
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, "
                                     "ARM_ID, DEPOT_ID, DATA_IN, DATA_OUT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntrId, completo, atividadeIn, atividadeOut, armId, depotId,
                       QDateTime(QDate(2025, 3, 10), QTime(8, 30)),
                       completo == QLatin1String("T") ? QVariant(QDateTime(QDate(2025, 3, 12), QTime(17, 5)))
                                                      : QVariant(QMetaType::fromType<QDateTime>())});
    }

    QStringList ultimoLog()
    {
        auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK "
                                          "ORDER BY LOGS_ID DESC LIMIT 1"));
        // With no log row the list is empty, and value(2) on it gives an empty string instead of
        // failing.
        if (!q.next())
            return {};
        return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()};
    }

    // Types a value into a box and leaves it (the box's focus-loss check runs).
    void preenche(const QString& caixa, const QString& valor, const QString& proximo = QStringLiteral("cmdLimpar"))
    {
        digita(tela, caixa, valor);
        foca(tela, proximo);
    }

    QWidget* tela = nullptr;
};

}  // namespace qv::test
