#pragma once

// The fixture of the instruction screens' tests: a fresh database on each engine, the keyboard
// conventions, a logged-in user, and the rows the screens look up (container types, instruction types,
// a line, units and visits).

#include "common/ParCodigoNome.h"
#include "common/Validadores.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace qv::test {

// A container number with its ISO 6346 check digit: prefix (4 letters) + serial (6 digits) + digit.
inline QString numeroCntr(const QString& prefixo, int serie)
{
    const QString dez = prefixo + QStringLiteral("%1").arg(serie, 6, 10, QLatin1Char('0'));
    return dez + QString::number(DigitoCntr(dez));
}

class TestePlanejamento : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        instalaConvencoesTeclado();
        sessao().UsuarioLogin = QStringLiteral("TESTE");
        sessao().DepotId = 0;
    }

    void TearDown() override
    {
        for (QPointer<QWidget>& w : janelas_)
            delete w.data();
        processa();
        sessao() = Sessao{};
        TesteBanco::TearDown();
    }

    // A window the test opened, deleted at the end.
    template <class F>
    F* guarda(F* f)
    {
        janelas_.append(f);
        return f;
    }

    qint64 insere(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    qint64 tipoCntr(const QString& codigo, const QString& nome, const QVariant& tipo = QStringLiteral("S"))
    {
        return insere(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TIPO) VALUES (?, ?, ?, ?) RETURNING TYPE_ID"),
                      {codigo, nome, nome, tipo});
    }

    qint64 tipoInstrucao(const QString& codigo, const QString& nome, const QVariant& ativo = QVariant(QMetaType::fromType<QString>()),
                         const QVariant& completo = QVariant(QMetaType::fromType<QString>()))
    {
        return insere(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_CODE, TYPE_INS_NOME, TYPE_INS_ATIVO, TYPE_COMPLETED) "
                                     "VALUES (?, ?, ?, ?) RETURNING TYPE_INS_ID"),
                      {codigo, nome, ativo, completo});
    }

    qint64 armador(const QString& codigo, const QString& nome, const QVariant& ativo = QStringLiteral("T"))
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO) VALUES (?, ?, ?) RETURNING ARM_ID"),
                      {codigo, nome, ativo});
    }

    qint64 container(const QString& numero, qint64 tipo, const QVariant& tara = QVariant(QMetaType::fromType<double>()),
                     const QVariant& material = QVariant(QMetaType::fromType<int>()))
    {
        return insere(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, MATER_ID) VALUES (?, ?, ?, ?) RETURNING CNTR_ID"),
                      {numero, tipo, tara, material});
    }

    qint64 visita(const QString& numero, qint64 cntr, const QString& completo = QStringLiteral("F"))
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED) VALUES (?, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntr, completo});
    }

    qint64 instrucao(qint64 cntr, qint64 tipoIns, const QString& texto, const QVariant& ativo = QStringLiteral("T"),
                     const QVariant& completo = QStringLiteral("F"), const QVariant& data = QDate(2024, 3, 5))
    {
        return insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, TYPE_INS_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED, INST_DATA) "
                                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING INST_ID"),
                      {cntr, tipoIns, texto, ativo, completo, data});
    }

    // The log rows, oldest first: document, routine, activity, user, program.
    QList<QStringList> logs()
    {
        QList<QStringList> r;
        auto q = db().exec(QStringLiteral("SELECT LOGS_DOC, LOGS_ROTINA, LOGS_ATIVIDADE, LOGS_USER, LOGS_PROG FROM LOGS_TALVIK ORDER BY LOGS_ID"));
        while (q.next())
            r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
        return r;
    }

    // What opening a name list does (fills it), without the popup window.
    static void abreLista(QComboBox* c)
    {
        if (auto* n = qobject_cast<ComboNome*>(c))
            emit n->abrindoLista();
        processa();
    }

    // Chooses a list entry by its text, after opening the list (which fills it).
    void escolhe(QWidget* raiz, const QString& combo, const QString& texto)
    {
        auto* c = acha<QComboBox>(raiz, combo);
        if (!c)
            return;
        foca(raiz, combo);
        c->setEditText(QString());
        abreLista(c);
        const int i = c->findText(texto);
        if (i < 0)
            ADD_FAILURE() << "sem o item " << texto.toStdString() << " em " << combo.toStdString();
        c->setCurrentIndex(i);
        processa();
    }

    // The entries a list offers once opened with `digitado` typed in it.
    QStringList itens(QWidget* raiz, const QString& combo, const QString& digitado = {})
    {
        auto* c = acha<QComboBox>(raiz, combo);
        if (!c)
            return {};
        foca(raiz, combo);
        c->setEditText(digitado);
        abreLista(c);
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    QString texto(QWidget* raiz, const QString& caixa) { return acha<QLineEdit>(raiz, caixa)->text(); }
    void escreve(QWidget* raiz, const QString& caixa, const QString& t) { acha<QPlainTextEdit>(raiz, caixa)->setPlainText(t); }

    // The visible top-level window of a class, if any.
    template <class F>
    F* janelaAberta()
    {
        processa();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }

private:
    QList<QPointer<QWidget>> janelas_;
};

}  // namespace qv::test
