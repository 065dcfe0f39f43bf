/*
 * Builds the filter form of the pre-registration report, which covers either exits for export or
 * entries for import of several lines at one depot. The direction chosen decides the report file,
 * the database view, the date column, the line column and the activity number, so these must
 * change together. visualizar checks depot, direction and lines, takes the ids of the selected
 * lines and composes the selection inside roda. Unlike the period of whole days in the other
 * forms, this one is given with date and time.
 */
#include "reports/release/frmRelLibExpPrecad.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/release/frmRelTraLibExport.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

frmRelLibExpPrecad::frmRelLibExpPrecad(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelLibExpPrecad"),
                           QStringLiteral("Relatório de Liberação/Recebimento (Exportação/Importação) Pré-Cadastro"), QStringLiteral("Relatório"),
                           pai)
{
    lstProcessos = armadores(QStringLiteral("Armador"));
    dtpEnt01 = dataHora("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = dataHora("dtpEnt02", QStringLiteral("Data Final"));
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    deposito_ = parDeposito();
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    auto* direcao = new QWidget(this);
    auto* ld = new QHBoxLayout(direcao);
    ld->setContentsMargins(0, 0, 0, 0);
    // Neither button is marked on opening, so the user has to state a direction and visualizar has
    // to check for it.
    optImport = new QRadioButton(QStringLiteral("Importação"), direcao);
    optImport->setObjectName(QStringLiteral("optImport"));
    optExport = new QRadioButton(QStringLiteral("Exportação"), direcao);
    optExport->setObjectName(QStringLiteral("optExport"));
    ld->addWidget(optImport);
    ld->addWidget(optExport);
    linhaInteira(direcao);
    excel(true);
    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelLibExpPrecad::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelLibExpPrecad::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // Keys reach the controls as typed: Enter stays, Esc does not close, letters keep their case.
    enterFica(this);
    semEscFecha(this);
    // findChildren sees just the controls that exist at this moment, including those nested inside
    // others, so this must stay after the last control is created.
    for (QWidget* w : findChildren<QWidget*>())
        semMaiusculas(w);

    posiciona(Posicao::Centro);
    // Opened at 10:15:30, both fields show the same minute, and the starting period is that one
    // minute until the user widens it.
    dtpEnt01->setDateTime(QDateTime::currentDateTime());
    dtpEnt02->setDateTime(QDateTime::currentDateTime());
    selecionaDepositoDoUsuario(deposito_);
    // The failure is shown and swallowed here; if it left the constructor, the form would not be
    // created at all.
    try {
        lstProcessos->carrega(dados::FiltroLinhas::Internet);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelLibExpPrecad::limpa()
{
    cboTamanho->setCurrentIndex(-1);
    dtpEnt01->setDateTime(QDateTime::currentDateTime());
    dtpEnt02->setDateTime(QDateTime::currentDateTime());
    tipo_.limpa();
    deposito_.limpa();
    cboTipoCont->setCurrentIndex(-1);
    // Qt does not let the marked button of an exclusive group be unmarked, so exclusivity is
    // switched off for the change and back on afterwards. Without this the old direction would
    // stay marked.
    for (QRadioButton* o : {optExport, optImport}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    chkExcel->setChecked(false);
    lstProcessos->desmarca();
}

void frmRelLibExpPrecad::visualizar()
{
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    // Both can be unmarked, on opening and after limpa; without this check the run would fall to
    // the import side.
    if (!optExport->isChecked() && !optImport->isChecked()) {
        aviso(QStringLiteral("Por favor informe Exortação ou Importação !"));
        return;
    }
    // The ids are taken once, before the run. The function given to roda holds this local list by
    // reference, so it must run before visualizar returns.
    const QVariantList linhas = lstProcessos->ids();
    if (linhas.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const bool exporta = optExport->isChecked();
        // File and view go in pairs: RelOutExpPreCadastro with V_GateOut_Tempo,
        // RelInImpPreCadastro with V_GateIn_Tempo. The field names in the selection carry the
        // view's name and would not fit the other file.
        r.defineArquivo(report::caminhoRelatorio(exporta ? QStringLiteral("RelOutExpPreCadastro") : QStringLiteral("RelInImpPreCadastro")));
        const QString v = exporta ? QStringLiteral("V_GateOut_Tempo") : QStringLiteral("V_GateIn_Tempo");
        const QString data = exporta ? QStringLiteral("DATA_OUT") : QStringLiteral("DATA_In");
        // The period covers the whole minutes the pickers show.
        QString s = periodoDoMinuto(r, v + QLatin1Char('.') + data, dtpEnt01, dtpEnt02);
        if (tipo_.escolhido()) {
            // For import this gives " and {V_GateIn_Tempo.TYPE_ID}={?IdTipo}"; %1 is replaced, the
            // {?IdTipo} placeholder is left for the parameter.
            s += QStringLiteral(" and {%1.TYPE_ID}={?IdTipo}").arg(v);
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        s += QStringLiteral(" and {%1.DEPOT_ID}={?IdDeposito}").arg(v);
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Both views carry the type's code, so gensets filter the same way in both directions.
        s += clausulaTipoCont(cboTipoCont->currentIndex(), v);
        // The size is read from the view's own CNTR_TAM; an empty choice leaves all sizes in.
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral("  and {%1.CNTR_TAM}={?Tamanho}").arg(v);
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        // The line is matched on the side of the movement, Arm_Id_Out for exits and Arm_Id for
        // entries, each with its own activity number. Linhas is a list parameter, so a unit passes
        // when its line is any of those selected.
        s += exporta ? QStringLiteral("  and {V_GateOut_Tempo.Arm_Id_Out} in {?Linhas}   and {V_GateOut_Tempo.ACTVY_ID_OUT}=11 ")
                     : QStringLiteral("  and {V_GateIn_Tempo.Arm_Id} in {?Linhas}   and {V_GateIn_Tempo.ACTVY_ID_In}=3 ");
        r.defineParametro(QStringLiteral("Linhas"), linhas);
        r.defineSelecao(s);
        // The day alone is printed, although the selection works with the time as well.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineTituloJanela(QStringLiteral("Relatório de Liberação/Recebimento (Exportação/Importação) Pré-Cadastro"));
        // The item text is split at '|' and its third part taken, so "7|ABC|Linha Sul" gives
        // "Linha Sul"; a text with fewer parts gives an empty name. The names follow the order of
        // the list and are joined by commas for exportacao.
        QStringList nomes;
        for (int i = 0; i < lstProcessos->count(); ++i)
            if (lstProcessos->item(i)->isSelected())
                nomes.append(lstProcessos->item(i)->text().section(QLatin1Char('|'), 2, 2).trimmed());
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()},
            {QStringLiteral("Armador"), nomes.join(QStringLiteral(", "))},
        };
    });
}

}  // namespace qv
