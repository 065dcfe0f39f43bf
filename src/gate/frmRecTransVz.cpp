#include "gate/frmRecTransVz.h"

#include "common/Prompt.h"
#include "common/Teclado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

using portaria::BlocoContainer;
using portaria::BlocoDataHora;
using portaria::BlocoMotorista;

frmRecTransVz::frmRecTransVz(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmRecTransVz"), QStringLiteral("Recebimento de Vazios Transferencia entre Terminais"))
{
    cntr = new BlocoContainer(fraRecebimento,
                              {.tiposDeNumeroCurto = {QStringLiteral("GENS"), QStringLiteral("GEN"), QStringLiteral("20PWPK"),
                                                      QStringLiteral("40PWPK")},
                               .nomeDoTipoDigitado = QStringLiteral("TYPE_NOME"),
                               .tituloDaTara = QStringLiteral("Erro")});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::CpfPrimeiro);
    quando = new BlocoDataHora(fraRecebimento, BlocoDataHora::Verificacao::Estrita, cmdLimpar, cmdSair);

    poe(cntr->txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(cntr->txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    poe(cntr->txtTara, 1, 0, QStringLiteral("Tara"));
    poe(quando->rozDTPEntrada, 1, 4, QStringLiteral("Data Entrada"));
    poe(quando->rozHora, 1, 6, QStringLiteral("Hora"));
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 2, 0, 2);
    poe(cntr->rozDTManuf, 2, 4, QStringLiteral("Data Fabric."));
    poe(cntr->txtMGW, 2, 6, QStringLiteral("MGW"));
    poe(mot->txtPlaca, 3, 0, QStringLiteral("Placa Veiculo"));
    poe(mot->txtCodTransp, 3, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 3, 6, 1, 2);
    poe(mot->txtRg, 4, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 4, 4, QStringLiteral("Motorista"), 3);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 5, 0, QStringLiteral("Armador/Leasing"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 5, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
                    .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_COMPLETED is null")},
                   QStringLiteral("Nome do armador"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 5, 4, 2);
    txtDoc = caixa(QStringLiteral("txtDoc"), 15, 6, 0, QStringLiteral("Documento"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 6, 4, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 6, 6,
                    {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                     .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                     .condicao = QStringLiteral("DEPOT_ATIVO='1'")},
                    QStringLiteral("Nome do depósito"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 7, 0, 2);
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 10, 7, 4, QStringLiteral("Solicit.Serviço"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 8, 0, QStringLiteral("Observação"), 7);
    lblInter = new QLabel(fraRecebimento);
    lblInter->setObjectName(QStringLiteral("lblInter"));
    lblInter->setAccessibleName(QStringLiteral("Número do intercâmbio"));
    grade->addWidget(lblInter, 9, 4, 1, 2);
    grade->setColumnStretch(7, 1);

    ordem({cntr->txtCntr, cntr->txtTpCntr, cntr->cboTpCntr, cntr->txtTara, quando->rozDTPEntrada, quando->rozHora, chkImpress,
           cntr->rozDTManuf, cntr->txtMGW, mot->txtPlaca, mot->txtCodTransp, mot->cboTransp, mot->txtRg, mot->txtMotorista, txtCodArm,
           armador_->combo(), chkHandling, txtDoc, txtDepot, deposito_->combo(), chkFixa, txtSolicServ, txtObs, cmdGravar, cmdSair,
           cmdLimpar});

    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { mot->conferePlaca(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        try {
            LimpaTela();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });

    try {
        PreencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecTransVz::PreencheDataHora()
{
    quando->preenche();
}

void frmRecTransVz::LimpaTela()
{
    cntr->txtCntr->clear();
    cntr->txtTara->clear();
    cntr->tipo->limpa();
    cntr->limpaFabricacao();
    PreencheDataHora();
    mot->limpa();
    lblInter->clear();
    chkHandling->setChecked(false);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
    txtDoc->clear();
    armador_->limpa();
    deposito_->limpa();
    mot->transportadora->limpa();
    txtObs->clear();
    txtSolicServ->clear();
    cntr->txtMGW->clear();
    cmdGravar->setEnabled(true);
}

bool frmRecTransVz::confereGravacao()
{
    // The road transfer is saved with its own unit, document and truck checks; until they are on this
    // screen nothing is written.
    return false;
}

void frmRecTransVz::gravaMovimento(db::Connection& c)
{
    Q_UNUSED(c);
}

void frmRecTransVz::aposGravar()
{
    LimpaTela();
}

}  // namespace qv
