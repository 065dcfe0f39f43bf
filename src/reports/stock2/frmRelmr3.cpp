/*
 * Runs an overdue report whose chosen lines travel through the database. visualizar() has
 * gravaFiltroMr3() store the selected ids as filter rows, then hands the login and the returned
 * run key to the report's procedure along with depot and period. The rows must be written before
 * the report starts, since the key comes from that write. One option pair decides between the
 * summary and the detailed file.
 */
#include "reports/stock2/frmRelmr3.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "reports/dados/Relatorios.h"
#include "reports/frame/Filtros.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>

#include <optional>

namespace qv {

frmRelmr3::frmRelmr3(QWidget* pai) : FormRelatorio(pai)
{
    setObjectName(QStringLiteral("frmRelmr3"));
    setWindowTitle(QStringLiteral("Relatório de Overdue (MR3)"));
    // The group box comes from the base form and is looked up by object name; if it is not found,
    // its title simply stays.
    if (auto* quadro = findChild<QGroupBox*>(QStringLiteral("fraArmadores")))
        quadro->setTitle(QStringLiteral("Armador"));
    lstProcessos->setAccessibleName(QStringLiteral("Armador"));
    auto* fraTipo = new QGroupBox(this);
    fraTipo->setObjectName(QStringLiteral("fraSintetico"));
    auto* l = new QHBoxLayout(fraTipo);
    optSintetico0 = new QRadioButton(QStringLiteral("Sintético"), fraTipo);
    optSintetico0->setObjectName(QStringLiteral("optSintetico(0)"));
    optSintetico1 = new QRadioButton(QStringLiteral("Analítico"), fraTipo);
    optSintetico1->setObjectName(QStringLiteral("optSintetico(1)"));
    l->addWidget(optSintetico0);
    l->addWidget(optSintetico1);
    // With one option marked from the start, nomeRelatorio() can treat "not Sintético" as
    // Analítico.
    optSintetico0->setChecked(true);
    areaFiltros()->addWidget(fraTipo, 0, 0, 1, 4);
    // Called last, when this form's own controls exist. A virtual function reached from here, such
    // as padroes(), resolves to this class's override, which would not happen from a base
    // constructor.
    carrega();
}

QString frmRelmr3::nomeRelatorio() const
{
    return optSintetico0->isChecked() ? QStringLiteral("Relmr3") : QStringLiteral("Relmr3det");
}

// Does not call the base version, and touches the start date alone.
void frmRelmr3::padroes()
{
    dtpDtInicial->setDate(QDate::currentDate());
}

void frmRelmr3::visualizar()
{
    // No line chosen: the login's filter rows are removed all the same, then the run stops.
    const QVariantList linhas = idsLinhasSelecionadas();
    if (linhas.isEmpty()) {
        try {
            // The object ends with the try block, so it is already destroyed when mostraFalha() or
            // aviso() is called.
            Ampulheta a;
            dados::apagaFiltroMr3(banco(), sessao().UsuarioLogin);
        } catch (const std::exception& e) {
            mostraFalha(e);
            return;
        }
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    if (!parDeposito()->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Deposito !"));
        return;
    }
    // The name is the third part of an item's text: "7|ABC|Norte" gives "Norte". With several
    // lines selected, the last one in list order supplies it.
    QString armador;
    for (int i = 0; i < lstProcessos->count(); ++i)
        if (lstProcessos->item(i)->isSelected())
            armador = lstProcessos->item(i)->text().section(QLatin1Char('|'), 2, 2).trimmed();

    // Declared outside the try so that the catch can reach it, but filled inside so that a failure
    // in creating it is caught as well.
    std::optional<Ampulheta> ampulheta;
    // The run's progress window lets the program work meanwhile: the form stays until the run ends.
    FormularioOcupado ocupado(this);
    try {
        ampulheta.emplace();
        // The run's rows, in one transaction under a key of their own.
        const QString execucao = dados::gravaFiltroMr3(banco(), sessao().UsuarioLogin, linhas);
        const QString empresa = NomeEmpresa();
        const bool sintetico = optSintetico0->isChecked();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The controller is a reference to an object that outlives this call, so the reset comes
        // before any value is set.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(nomeRelatorio()));
        const QString inicio = dtpDtInicial->date().toString(QStringLiteral("dd/MM/yyyy"));
        const QString fim = dtpDtFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
        const QString deposito = QString::number(parDeposito()->id().toLongLong());
        // Positions matter: depot id, start, end, login, run key. The last two tie the procedure
        // to the filter rows just written.
        r.defineParametroProcedimento(0, deposito);
        r.defineParametroProcedimento(1, inicio);
        r.defineParametroProcedimento(2, fim);
        r.defineParametroProcedimento(3, sessao().UsuarioLogin);
        r.defineParametroProcedimento(4, execucao);
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        // These formulas take QDate values, while the procedure and the workbook get dd/MM/yyyy
        // text.
        r.defineValorFormula(QStringLiteral("DtInicial"), dtpDtInicial->date());
        r.defineValorFormula(QStringLiteral("DtFinal"), dtpDtFinal->date());
        r.defineValorFormula(QStringLiteral("Deposito"), cboDepot->currentText());
        // Only the summary file is given the line's name.
        if (sintetico)
            r.defineValorFormula(QStringLiteral("Armador"), armador);
        if (chkExcel->isChecked())
            exportaComValores(r, {{QStringLiteral("Empresa"), empresa},
                                  {QStringLiteral("DtInicial"), inicio},
                                  {QStringLiteral("DtFinal"), fim},
                                  {QStringLiteral("Deposito"), cboDepot->currentText().toUpper().trimmed()}});
        else
            r.executa(window());
    } catch (const std::exception& e) {
        // Empty if emplace() itself threw; otherwise it is restored before the failure is shown.
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(e);
    }
}

}  // namespace qv
