/*
 * Builds the filter form for units that left a depot in a period for one line and one cargo type,
 * and describes the report from it. The cargo type depends on the line: carga_ receives a function
 * that tells it the line chosen at the moment. visualizar asks for cargo type, line and depot, in
 * that order, before it calls roda. Exporter, carrier and container type are optional and add a
 * clause only when chosen.
 */
#include "reports/release/frmRelLibExp.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "reports/stock/ParDependente.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qv {

frmRelLibExp::frmRelLibExp(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelLibExp"), QStringLiteral("Relatório de Lib.Exportação por Tipo de Carga"),
                           QStringLiteral("Relatório"), pai)
{
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    txtCodCarga = new QLineEdit(this);
    txtCodCarga->setObjectName(QStringLiteral("txtCodCarga"));
    txtCodCarga->setMaximumWidth(110);
    cboTpCarga = new ComboComRequisito(this);
    cboTpCarga->setObjectName(QStringLiteral("cboTpCarga"));
    linha(QStringLiteral("Tipo da Carga"), txtCodCarga, cboTpCarga);
    // The function reads cliente_ each time it is called, so it follows later changes of the line;
    // an invalid QVariant stands for no line. It captures the form itself and must not be called
    // after the form is gone.
    carga_ = parCargaDaLinha(txtCodCarga, cboTpCarga, [this] { return cliente_.escolhido() ? QVariant(cliente_.id()) : QVariant(); });
    // Until its first loading the list holds the starting cargo kinds, which can be picked (after the
    // warning when no line is chosen) and are sent by their ids like any loaded item.
    carga_->abreSemRequisito();
    // The number is the id sent to the report, so picking Refrigerado before any loading sends
    // IdCarga 3.
    const std::pair<const char*, int> iniciais[] = {
        {"--Tipo de Carga --", 0}, {"Alimentos", 1}, {"Carga Geral", 2}, {"Refrigerado", 3}, {"Outros", 0},
    };
    {
        // Adding the first item to an empty QComboBox makes it current. The signals stay blocked
        // until the index is back at -1, so that this is not taken for a choice by the user.
        const QSignalBlocker b(cboTpCarga);
        for (const auto& [nome, id] : iniciais)
            cboTpCarga->addItem(QString::fromLatin1(nome), id);
        cboTpCarga->setCurrentIndex(-1);
    }
    // Here the rows listed are those whose CLIENTE_ATIVO is null, unlike the lines above, which
    // need the value 'T'. The carriers below follow the null rule too.
    DefinicaoPar exp{QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                     QStringLiteral("CLIENTE_ATIVO is null")};
    exp.soComTexto = true;
    exp.brancosContamComoTexto = true;
    exportador_ = par("txtExp", "cboExp", QStringLiteral("Exportador"), exp);
    DefinicaoPar transp{QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                        QStringLiteral("TRANSP_ATIVO is null")};
    transp.soComTexto = true;
    transp.brancosContamComoTexto = true;
    transportadora_ = par("txtCodTransp", "cboTransp", QStringLiteral("Transportadora"), transp);
    // No row condition is given, so the definition itself leaves out no container type.
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    deposito_ = parDeposito();
    dtpEnt01 = data("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = data("dtpEnt02", QStringLiteral("Data Final"));
    excel(true);
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelLibExp::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelLibExp::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::Centro);
    // The period starts as today alone, since both ends are included in the selection.
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelLibExp::limpa()
{
    // The loop goes over addresses, so the member pairs themselves are cleared and not copies.
    // carga_ is of another type and has its own call.
    for (const ParRelatorio* p : {&cliente_, &exportador_, &transportadora_, &tipo_, &deposito_})
        p->limpa();
    carga_->limpa();
    dtpEnt01->setDate(QDate::currentDate());
    dtpEnt02->setDate(QDate::currentDate());
    cboTipoCont->setCurrentIndex(-1);
    chkExcel->setChecked(false);
}

// The three checks run before roda, each ending with a message, so an incomplete form starts no
// report.
void frmRelLibExp::visualizar()
{
    if (!carga_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Tipo de Carga !"));
        cboTpCarga->setFocus();
        return;
    }
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        cliente_.combo->setFocus();
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("REL-LIBEXP")));
        // The exit date decides, not the entry date. The activity number is fixed in the text,
        // while dates and cargo type come in as parameters.
        QString s = QStringLiteral("{CNTR_RUN.DATA_OUT}>= {?DataInicial} and {CNTR_RUN.DATA_OUT}<= {?DataFinal} and {CNTR_RUN.ACTVY_ID_OUT}=11 "
                                   " and {CNTR_RUN.CARG_ID}={?IdCarga}");
        r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->date());
        r.defineParametro(QStringLiteral("DataFinal"), dtpEnt02->date());
        // The pair returns its id as a QVariant; the conversion gives the parameter a 64-bit
        // integer, whether the item was a starting one or a loaded one.
        r.defineParametro(QStringLiteral("IdCarga"), carga_->id().toLongLong());
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        // The exporter's clause, its parameter and its printed name are set together, so without a
        // choice none of them is defined. The carrier below works the same way.
        if (exportador_.escolhido()) {
            s += QStringLiteral(" and {CNTR_RUN.CLIENTE_ID_OUT}={?IdExportador}");
            r.defineParametro(QStringLiteral("IdExportador"), exportador_.id());
            r.defineValorFormula(QStringLiteral("EXPORT_NOME"), exportador_.texto().trimmed().toUpper());
        }
        if (transportadora_.escolhido()) {
            s += QStringLiteral(" and {CNTR_RUN.TRANSP_ID_OUT}={?IdTransportadora}");
            r.defineParametro(QStringLiteral("IdTransportadora"), transportadora_.id());
            r.defineValorFormula(QStringLiteral("TRANSP_NOME"), transportadora_.texto().trimmed().toUpper());
        }
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        // Called without a view name, unlike in the pre-registration form, which passes the view
        // it selects from.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        // The line is compared with the one recorded at the exit, ARM_ID_OUT, in keeping with the
        // exit date and exit activity used above.
        s += QStringLiteral(" AND {CNTR_RUN.ARM_ID_OUT}={?IdArmador}");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        r.defineSelecao(s);
        // The printed dates are texts, such as "05/03/2024" for 5 March 2024, while the parameters
        // of the selection stay dates. In the pattern MM is the month; mm would be minutes.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("CARGA"), cboTpCarga->currentText().trimmed().toUpper());
        r.defineValorFormula(QStringLiteral("CLIENTE"), cliente_.texto().trimmed().toUpper());
        r.defineTituloJanela(QStringLiteral("Relatório de Lib.Exportação por Tipo de Carga"));
        // Exporter and carrier are listed here even when none is chosen, with the text their
        // fields hold. Names go in as shown, without the trimming and capitals applied for the
        // report.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Cliente"), cliente_.texto()},
            {QStringLiteral("Carga"), cboTpCarga->currentText()},
            {QStringLiteral("EXPORT_NOME"), exportador_.texto()},
            {QStringLiteral("TRANSP_NOME"), transportadora_.texto()},
            {QStringLiteral("Deposito"), deposito_.texto()},
        };
    });
}

}  // namespace qv
