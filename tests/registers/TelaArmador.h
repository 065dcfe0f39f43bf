#pragma once

// A fixture for the screen tests of the shipping-line register and its editors: a Brazilian
// workstation's number format, the installation's credentials key, and helpers that seed lines and
// open them as a user would.

#include "TelaRegistro.h"

#include "registers/frmArmador.h"
#include "platform/seguranca/Credenciais.h"

#include <QApplication>
#include <QLocale>
#include <QTabWidget>

namespace qv::test {

class TesteArmador : public TesteTela {
protected:
    void SetUp() override
    {
        TesteTela::SetUp();
        if (IsSkipped())
            return;
        localeAnterior_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        chave_ = *seguranca::chaveDoTexto(seguranca::novaChave());
        seguranca::defineChaveCredenciais(chave_);
    }
    void TearDown() override
    {
        seguranca::defineChaveCredenciais({});
        QLocale::setDefault(localeAnterior_);
        TesteTela::TearDown();
    }

    qint64 armador(const QString& codigo, const QString& nome, const QString& tipo = QStringLiteral("A"),
                   const QVariant& completo = nulo())
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_COMPLETED, ARM_ATIVO, ARM_UND, "
                                     "ARM_MOEDA_ARM, ARM_LACRE_QTD) VALUES (?, ?, ?, ?, 'T', 'CM', 'USD', 10) RETURNING ARM_ID"),
                      {codigo, nome, tipo, completo});
    }

    reg::frmZIRArmador* alteraArmador(const QString& codigo)
    {
        // The list is what it read when it opened: a line added since needs the list opened again.
        if (nav && !nav->edicao()) {
            delete nav;
            nav = nullptr;
        }
        if (!nav)
            abre<reg::frmArmador>();
        return qobject_cast<reg::frmZIRArmador*>(altera(QStringLiteral("txtCodigo"), codigo));
    }

    // The editor of that kind on screen, shown and active; nullptr when none is open.
    template <class T>
    T* editor()
    {
        processa();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) {
                mostra(f);
                return f;
            }
        return nullptr;
    }

    // Brings a tab of the edit form forward (and an inner tab of "Faturamento"), as a user clicks it.
    void aba(QWidget* e, int indice, int interna = -1)
    {
        acha<QTabWidget>(e, QStringLiteral("SSTab1"))->setCurrentIndex(indice);
        if (interna >= 0)
            acha<QTabWidget>(e, QStringLiteral("SSTab2"))->setCurrentIndex(interna);
        processa();
    }

    QVariant coluna(qint64 id, const QString& col)
    {
        return valor(QStringLiteral("SELECT %1 FROM ARMADOR WHERE ARM_ID = ?").arg(col), {id});
    }

    QByteArray chave_;
    QLocale localeAnterior_;
};

}  // namespace qv::test
