/*
 * Authorises repairs for a pasted list of container numbers belonging to one chosen ARMADOR entry.
 * processa checks the choice and the list, splits the text into lines and sends each 11-character
 * number to the database in turn. Whatever text comes back for a number is gathered on the second
 * tab, which is refreshed while the run goes on. Limpar returns the screen to its starting state.
 */
#include "repair/frmRelAutorLote.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/EntradaDoUsuario.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/dados/AdministracaoEstimativa.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

frmRelAutorLote::frmRelAutorLote(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelAutorLote"));
    setWindowTitle(QStringLiteral("Autorização de Reparo em Lote"));
    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    txtCodArm = novaCaixa(fra, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, 0, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = new ComboNome(fra);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    g->addWidget(cboArm, 0, 2);
    // Ties the code box and the name box to one ARMADOR record; the last text limits the choice to
    // active entries of type A whose ARM_COMPLETED is null. processa takes the id from this pair,
    // not from the typed text.
    parArm_ = new ParCodigoNome(txtCodArm, cboArm,
                                {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                 QStringLiteral("ARM_TYPE = 'A' and ARM_ATIVO = 'T' and ARM_COMPLETED is null")});
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    rtbRelacaoAutor = new QPlainTextEdit(SSTab1);
    rtbRelacaoAutor->setObjectName(QStringLiteral("rtbRelacaoAutor"));
    rtbRelacaoAutorDivergente = new QPlainTextEdit(SSTab1);
    rtbRelacaoAutorDivergente->setObjectName(QStringLiteral("rtbRelacaoAutorDivergente"));
    // The result tab is written only by the run; the user can select and copy from it but not edit
    // it.
    rtbRelacaoAutorDivergente->setReadOnly(true);
    SSTab1->addTab(rtbRelacaoAutor, QStringLiteral("Relação Autorizados"));
    SSTab1->addTab(rtbRelacaoAutorDivergente, QStringLiteral("Resultado da Relação de Autorizados"));
    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdProcessar = novoBotao(fraBotoes, QStringLiteral("cmdProcessar"), QStringLiteral("&Processar"));
    cmdLimpar = novoBotao(fraBotoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFechar = novoBotao(fraBotoes, QStringLiteral("cmdFechar"), QStringLiteral("&Sair"));
    for (QPushButton* b : {cmdProcessar, cmdLimpar, cmdFechar})
        hb->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addWidget(SSTab1);
    v->addWidget(fraBotoes);
    // This screen keeps the keys to its controls: Enter breaks a line of the list, Esc does nothing and
    // letters keep their case.
    semEscFecha(this);
    enterFica(this);
    for (QWidget* w : {static_cast<QWidget*>(txtCodArm), static_cast<QWidget*>(cboArm), static_cast<QWidget*>(rtbRelacaoAutor)})
        semMaiusculas(w);
    connect(cmdProcessar, &QPushButton::clicked, this, [this] { processa(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
}

// Also goes back to the first tab, so the user lands on the list to be filled in.
void frmRelAutorLote::Limpar()
{
    parArm_->limpa();
    cboArm->clear();
    rtbRelacaoAutor->clear();
    rtbRelacaoAutorDivergente->clear();
    SSTab1->setCurrentIndex(0);
}

// Both checks come before anything is cleared, so a refused run leaves the results of the previous
// one on the screen.
void frmRelAutorLote::processa()
{
    if (!parArm_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Armador do Container !"));
        txtCodArm->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (rtbRelacaoAutor->toPlainText().trimmed().isEmpty()) {
        aviso(QStringLiteral("Por favor Informa a Relação de Container !"));
        return;
    }
    dados::AutorizacaoLote a;
    // These fields are the same for the whole run; only a.numero changes inside the loop.
    a.armId = parArm_->id().toLongLong();
    a.armNome = cboArm->currentText();
    // Apostrophes are dropped from the code: A'B is passed on as AB.
    a.armCode = txtCodArm->text().remove(QLatin1Char('\''));
    a.usuario = sessao().UsuarioLogin;
    const QStringList linhas = dados::linhasDaRelacao(rtbRelacaoAutor->toPlainText());
    // Emptied before the first number, so even a run that stops halfway shows only its own
    // results.
    rtbRelacaoAutorDivergente->clear();
    QString resultado;
    // The run goes under the hourglass and lets the window events run after each line; what the user
    // types or clicks meanwhile is dropped, so no other screen (nor a second run of this one) reaches
    // the connection, and no window closes, until the list is done. Each number is its own transaction.
    Ampulheta ampulheta;
    // A named object, because the blocking lasts as long as it lives: it has to cover each
    // processEvents call in the loop. Being declared after the hourglass, it is released before
    // it.
    DescartaEntradaDoUsuario semEntrada({.poupaJanelaNovaQueEspera = true, .impedeFechar = true});
    try {
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // Spaces around a pasted number are removed before its length is measured, so an
            // 11-character number with a trailing blank still counts as 11.
            const QString linha = linhas.at(i).trimmed();
            if (linha.isEmpty()) {
                aviso(QStringLiteral("Processo Finalizado !"));
            } else if (linha.size() == 11) {
                a.numero = linha;
                const QString texto = dados::autorizaReparoDoNumero(banco(), a);
                // An empty answer adds nothing to the results. Otherwise the answer follows the
                // number directly, with no separator added here.
                if (!texto.isEmpty()) {
                    resultado += linha + texto + QStringLiteral("\n");
                    // The whole text is set again after each answer, and the processEvents call
                    // below lets the window paint it before the next number.
                    rtbRelacaoAutorDivergente->setPlainText(resultado);
                }
            }
            QCoreApplication::processEvents();
        }
    } catch (const std::exception& e) {
        // Numbers handled before the failure keep their result, since each has its own
        // transaction; the lines after it are not tried.
        ampulheta.restaura();
        mostraFalha(e);
    }
}

}  // namespace qv
