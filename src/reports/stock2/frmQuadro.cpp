/*
 * Turns the choices on a filter form into one of two stock board reports. The constructor builds
 * the controls, visualizar() checks them, and the function it hands to roda() fills the report
 * controller. Each optional filter adds a clause to the selection text and defines the parameter
 * which that clause names, so the two have to change together. limpa() also drops the depot that
 * the constructor had selected for the user.
 */
#include "reports/stock2/frmQuadro.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

frmQuadro::frmQuadro(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmQuadro"), QStringLiteral("Relatório Quadro de Estoque Geral/Status"),
                           QStringLiteral("Dados do Relatório"), pai)
{
    auto* fraTipo = new QGroupBox(QStringLiteral("Tipo"), this);
    fraTipo->setObjectName(QStringLiteral("fraTipo"));
    auto* lt = new QHBoxLayout(fraTipo);
    optGeral = new QRadioButton(QStringLiteral("Geral"), fraTipo);
    optGeral->setObjectName(QStringLiteral("optGeral"));
    optStatus = new QRadioButton(QStringLiteral("Status"), fraTipo);
    optStatus->setObjectName(QStringLiteral("optStatus"));
    lt->addWidget(optGeral);
    lt->addWidget(optStatus);
    linhaInteira(fraTipo);
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    tipo_ = par("txtCodTipoCntr", "cboTipoCntr", QStringLiteral("Tipo Cont."),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    // The empty first item lets the user go back from a size to no size filter.
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    deposito_ = parDeposito();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmQuadro::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmQuadro::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // This form keeps the controls' own keys: Enter does not move on, Esc does not close it, letters
    // stay as typed.
    enterFica(this);
    semEscFecha(this);
    // Comes after the controls are built, because findChildren() returns just the widgets that
    // exist at that moment, nested ones included.
    for (QWidget* w : findChildren<QWidget*>())
        semMaiusculas(w);

    posiciona(Posicao::AcimaDoCentro);
    selecionaDepositoDoUsuario(deposito_);
}

void frmQuadro::limpa()
{
    // An auto-exclusive radio button that is checked ignores setChecked(false), so exclusivity is
    // off while the mark is removed and on again afterwards.
    for (QRadioButton* o : {optGeral, optStatus}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    armador_.limpa();
    tipo_.limpa();
    deposito_.limpa();
    cboTamanho->setCurrentIndex(-1);
}

void frmQuadro::visualizar()
{
    // Neither type is marked when the form opens or after limpa(), so this case is common.
    if (!optGeral->isChecked() && !optStatus->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o Tipo !"));
        return;
    }
    // The line is required for the status board; the general one runs without it and then covers
    // the lines together.
    if (optStatus->isChecked() && !armador_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um cliente !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // One of the two types is marked by now, so "not Geral" means Status.
        r.defineArquivo(report::caminhoRelatorio(optGeral->isChecked() ? QStringLiteral("RelQuadroEstoqueEsp")
                                                                       : QStringLiteral("RelQuadroEstoqueEspEstatus")));
        // This clause is unconditional, which lets the optional ones below start with AND. Geral
        // with size 20 alone gives " {CNTR_RUN.CRUN_COMPLETED}='F'  AND {CNTR_TYPE.TYPE_TAM} =
        // {?Tamanho}", with Tamanho = 20.
        QString s = QStringLiteral(" {CNTR_RUN.CRUN_COMPLETED}='F' ");
        if (armador_.escolhido()) {
            s += QStringLiteral(" AND {CNTR_RUN.ARM_ID}={?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armador_.id());
            r.defineValorFormula(QStringLiteral("Cliente"), armador_.texto().trimmed());
        }
        // Covers both the empty item and index -1 left by limpa(), whose text is empty too.
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND {CONTAINER.TYPE_ID} = {?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        if (deposito_.escolhido()) {
            // The name is for the heading; the rows are filtered by the id below.
            r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
            s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID} = {?IdDeposito}");
            r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        }
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineSelecao(s);
        r.defineTituloJanela(windowTitle());
    });
}

}  // namespace qv
