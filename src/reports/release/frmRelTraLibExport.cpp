/*
 * Previews the carriers of export releases that left one depot in a period. The constructor and
 * limpa() set both pickers to the present moment; visualizar() insists only on the depot and then
 * builds the selection text clause by clause inside roda(). The depot is handed to
 * selecionaDepositoDoUsuario() only when the form opens, so after limpa() the user has to pick one
 * again.
 */
#include "reports/release/frmRelTraLibExport.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>

namespace qv {

frmRelTraLibExport::frmRelTraLibExport(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTraLibExport"), QStringLiteral("Relatório Transportadoras / Liberação Exportação"),
                           QStringLiteral("Relatório"), pai)
{
    deposito_ = parDeposito();
    // The size box also accepts typed text, which is why limpa() empties its text as well as its
    // index and visualizar() compares the text with the chosen entry.
    cboTam = lista("cboTam", QStringLiteral("Tamanho"), {QStringLiteral("20"), QStringLiteral("40")}, true);
    cboTestado = lista("cboTestado", QStringLiteral("Testado para"), itensTestado());
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    dtpIni = dataHora("dtpIni", QStringLiteral("Data Inicial"));
    dtpFim = dataHora("dtpFim", QStringLiteral("Data Final"));
    excel(true);
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Fechar"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTraLibExport::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTraLibExport::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::AcimaDoCentro);
    // Left untouched, the period runs from now to now, which the whole-minute rule in visualizar()
    // widens to a minute: 14:05 to 14:05 still covers what left during 14:05.
    dtpIni->setDateTime(QDateTime::currentDateTime());
    dtpFim->setDateTime(QDateTime::currentDateTime());
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelTraLibExport::limpa()
{
    dtpIni->setDateTime(QDateTime::currentDateTime());
    dtpFim->setDateTime(QDateTime::currentDateTime());
    for (QComboBox* c : {cboTam, cboTestado, cboTipoCont})
        c->setCurrentIndex(-1);
    cboTam->setEditText(QString());
    deposito_.limpa();
    chkExcel->setChecked(false);
}

void frmRelTraLibExport::visualizar()
{
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor Selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelTranspLiberacao")));
        // The period covers the whole minutes the pickers show.
        QString s = periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_OUT"), dtpIni, dtpFim) +
                    QStringLiteral(" AND {CNTR_RUN.CRUN_COMPLETED}='T'  AND {CNTR_RUN.ACTVY_ID_OUT}=11  AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        // The clause that reads IdDeposito is part of the fixed text above, so this parameter is
        // needed on every run, unlike Tamanho below.
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        s += clausulaTestado(cboTestado->currentIndex(), QStringLiteral("{CONTAINER.CNTR_PAYLOAD}"));
        // An index of -1 means no class was chosen; the heading formula is then left unset.
        if (cboTestado->currentIndex() >= 0)
            r.defineValorFormula(QStringLiteral("Testado"), textoTestado(cboTestado->currentIndex()));
        // A size counts only when picked from the list: a typed one leaves every size in.
        if (cboTam->currentIndex() >= 0 && cboTam->currentText() == cboTam->itemText(cboTam->currentIndex())) {
            // Picking "40" adds the clause with the number 40. Typing "45" over a picked "20"
            // leaves the index at 0 while the text differs, so no clause is added.
            s += QStringLiteral(" AND {CNTR_TYPE.TYPE_TAM}={?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTam->currentText().trimmed().toInt()));
        }
        r.defineSelecao(s);
        // The headings carry the time as well, since the period is bounded by the minute; the
        // export values below keep only the day.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpIni->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpFim->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineTituloJanela(QStringLiteral("Relatório Transportadoras / Liberação Exportação"));
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpIni->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpFim->date().toString(QStringLiteral("dd/MM/yyyy"))},
        };
    });
}

}  // namespace qv
