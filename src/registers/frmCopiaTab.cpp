/*
 * Copies one lessor's repair price table to another from a small dialog opened over the edit form.
 * The constructor notes the origin from that form and pairs a code box with a name list to choose
 * the destination. gravar() then passes its steps to Gravacao: the checks, the copy with its log
 * entry, and the closing message. The checks also settle the destination id that the copy uses.
 */
#include "registers/frmCopiaTab.h"

#include "registers/dados/TabelaPreco.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::reg {

// Without an edit form the origin label stays empty and origem_ keeps its 0, which the checks in
// gravar() turn away before anything is copied.
frmCopiaTab::frmCopiaTab(frmZIRArmador* armador)
    : EditorArmador(armador, QStringLiteral("frmCopiaTab"), QStringLiteral("Copia de Tabela de Preços"))
{
    // The form handles no keys of its own.
    semConvencoes(this);
    auto* quadro = new QGroupBox(QStringLiteral("Dados da Copia"), this);
    quadro->setObjectName(QStringLiteral("fraDadosCopia"));
    auto* g = new QGridLayout(quadro);
    lblClienteOrigem = new QLabel(quadro);
    lblClienteOrigem->setObjectName(QStringLiteral("lblClienteOrigem"));
    lblClienteOrigem->setMinimumWidth(280);
    poeCampo(g, 0, 0, QStringLiteral("Cliente Origem"), lblClienteOrigem, 2);
    txtCodArmador = novaCaixa(quadro, QStringLiteral("txtCodArmador"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Cliente Destino"), txtCodArmador);
    cboArmador = new ComboNome(quadro);
    cboArmador->setObjectName(QStringLiteral("cboArmador"));
    cboArmador->setAccessibleName(QStringLiteral("Nome do Cliente Destino"));
    cboArmador->setMinimumWidth(240);
    g->addWidget(cboArmador, 1, 2);
    chkCopiaValores = new QCheckBox(QStringLiteral("Copiar Valores"), quadro);
    chkCopiaValores->setObjectName(QStringLiteral("chkCopiaValores"));
    g->addWidget(chkCopiaValores, 2, 1, 1, 2);
    montaJanela(quadro);
    // The inherited save button serves as the copy button: only its caption and object name change
    // here.
    cmdGravar->setText(QStringLiteral("&Copiar"));
    cmdGravar->setObjectName(QStringLiteral("cmdCopiar"));
    QWidget* ordem[] = {cmdGravar, cmdSair, cboArmador, txtCodArmador, chkCopiaValores};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // Any line or lessor may receive a table, whatever its state.
    destino = new ParCodigoNome(txtCodArmador, cboArmador,
                                {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID")});
    if (armador) {
        lblClienteOrigem->setText(armador->nomeArmador());
        origem_ = armador->idArmador();
    }
    // The form opens on Copiar, the first of its tab order.
    cmdGravar->setFocus(Qt::OtherFocusReason);
}

void frmCopiaTab::gravar()
{
    // Filled in by the checks and read by the copy. The steps capture these locals by reference,
    // so they must run before gravar() returns.
    qint64 armDestino = 0;
    // The tick and the code are read before the first question is shown, and the later steps use
    // these readings rather than the controls.
    const bool valores = chkCopiaValores->isChecked();
    const QString documento = txtCodArmador->text();
    Gravacao(this)
        .verifica([&] {
            // Asked before anything is validated, so a user who declines sees no further message.
            if (!perguntaSemIcone(QStringLiteral("A tabela de destino será desativada. Deseja continuar?"), QStringLiteral("Atencao")))
                return false;
            if (!destino->temEscolha()) {
                aviso(QStringLiteral("Selecione o Armador de Destino !"));
                cboArmador->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // Read only once a choice is known to exist; the comparison with the origin and the
            // copy both depend on it.
            armDestino = destino->id().toLongLong();
            // A table copied onto itself would only lose its own items.
            if (armDestino == origem_) {
                aviso(QStringLiteral("O Armador de Destino é o próprio Armador de Origem !"));
                txtCodArmador->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // The origin must have items, in whatever state: otherwise nothing is called.
            Ampulheta a;
            // An origin of 0 or less ends the test at once, without counting items in the
            // database.
            if (origem_ <= 0 || dados::itensCopiaveis(banco(), origem_) == 0) {
                // The normal pointer comes back before the message opens, so the user does not
                // face it under an hourglass.
                a.restaura();
                erro(QStringLiteral("Não exitem itens na tabela origem para serem copiados !!!"), QString());
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) {
            // Runs on the connection given to this step, not on the banco() used by the checks.
            dados::prCopiaTabelaPreco(c, origem_, armDestino, valores);
            // The entry is logged under the destination's code as it stood in the box, not under
            // the origin's.
            GravaLog(documento, QStringLiteral("Armador - Talvik"), QStringLiteral("Copia"), sessao().UsuarioLogin, QStringLiteral("T.Reparo"));
        })
        .depois([] { informacao(QStringLiteral("Registros copiados com sucesso!")); })
        .executa();
}

}  // namespace qv::reg
