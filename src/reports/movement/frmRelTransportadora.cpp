/*
 * Builds a filter form for one carrier's movements and turns its choices into a report run by
 * roda. The two radio buttons decide the direction, and with it the report file, the columns
 * compared, the headings and the caption of the client field. visualizar first insists on a
 * carrier, a direction and a depot; client and Tipo Cont. only narrow the result. The selection
 * string grows clause by clause and is handed over once complete, with its parameters set along
 * the way.
 */
#include "reports/movement/frmRelTransportadora.h"

#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

frmRelTransportadora::frmRelTransportadora(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTransportadora"), QStringLiteral("Relatório Transportadora"), QStringLiteral("Relatório"),
                           pai)
{
    // Both radio buttons have this box as parent, which makes them exclusive to each other.
    // Neither starts checked, so visualizar has to test for a missing choice.
    auto* fraMov = new QGroupBox(QStringLiteral("Tipo de Movimentação"), this);
    fraMov->setObjectName(QStringLiteral("fraTipoMovimentacao"));
    auto* lm = new QHBoxLayout(fraMov);
    optEnt = new QRadioButton(QStringLiteral("Entrada"), fraMov);
    optEnt->setObjectName(QStringLiteral("optEnt"));
    optSaida = new QRadioButton(QStringLiteral("Saída"), fraMov);
    optSaida->setObjectName(QStringLiteral("optSaida"));
    lm->addWidget(optEnt);
    lm->addWidget(optSaida);
    linhaInteira(fraMov);
    dtpIni = dataHora("dtpIni", QStringLiteral("Data Inicial"));
    dtpFim = dataHora("dtpFim", QStringLiteral("Data Final"));
    DefinicaoPar transp{QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                        QStringLiteral("TRANSP_ATIVO is null")};
    // Both flags are set before the definition goes to par, here and for the clients below.
    transp.soComTexto = true;
    transp.brancosContamComoTexto = true;
    transportadora_ = par("txtCodTransp", "cboTransp", QStringLiteral("Transportadora"), transp);
    DefinicaoPar clientes{QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"),
                          QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE_ATIVO is null")};
    clientes.soComTexto = true;
    clientes.brancosContamComoTexto = true;
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Nome"), clientes);
    // The label is found by object name, so this must follow the par call for txtCodCliente, and
    // renaming that field means changing this string. The radio button handlers below use the
    // pointer without testing it.
    rotuloCliente_ = findChild<QLabel*>(QStringLiteral("lbltxtCodCliente"));
    deposito_ = parDeposito();
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    excel();
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Fechar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTransportadora::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTransportadora::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The clicked signal comes from the user's click and not from setChecked, so clearing the
    // buttons in limpa does not run these handlers.
    connect(optEnt, &QRadioButton::clicked, this, [this] { rotuloCliente_->setText(QStringLiteral("Importador")); });
    connect(optSaida, &QRadioButton::clicked, this, [this] { rotuloCliente_->setText(QStringLiteral("Exportador")); });

    posiciona(Posicao::Centro);
    // The clock is read once so that both fields start at the same moment; two readings could fall
    // on either side of a minute change.
    const QDateTime agora = QDateTime::currentDateTime();
    dtpIni->setDateTime(agora);
    dtpFim->setDateTime(agora);
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelTransportadora::limpa()
{
    // Qt does not let the checked button of an exclusive group be unchecked, so setChecked(false)
    // alone would leave the choice in place. Exclusivity is lifted for the change and put back at
    // once, or the user could later check both.
    for (QRadioButton* o : {optEnt, optSaida}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    const QDateTime agora = QDateTime::currentDateTime();
    dtpIni->setDateTime(agora);
    dtpFim->setDateTime(agora);
    transportadora_.limpa();
    cliente_.limpa();
    deposito_.limpa();
    chkExcel->setChecked(false);
    cboTipoCont->setCurrentIndex(-1);
}

// Carrier, direction and depot are tested in that order, and the first one missing ends the run
// with its message. The function given to roda relies on this and uses their values untested.
void frmRelTransportadora::visualizar()
{
    if (!transportadora_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione a Transportadora !"));
        transportadora_.combo->setFocus();
        return;
    }
    if (!optEnt->isChecked() && !optSaida->isChecked()) {
        aviso(QStringLiteral("Por favor selecione o tipo de Movimentação !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // One of the two buttons is known to be checked here, so a false value means optSaida.
        const bool entrada = optEnt->isChecked();
        r.defineArquivo(report::caminhoRelatorio(entrada ? QStringLiteral("R-TRANSP-IN") : QStringLiteral("R-TRANSP-OUT")));
        QString s;
        if (entrada) {
            // periodoDoMinuto receives the report object along with the column and both fields,
            // and its text opens the selection, so the later clauses can all start with "and".
            // Arrivals use activity 3 and TRANSP_ID_IN, departures activity 11 and TRANSP_ID_OUT.
            s = periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_IN"), dtpIni, dtpFim) +
                QStringLiteral(" and {CNTR_RUN.TRANSP_ID_IN}={?Transportadora} and {CNTR_RUN.ACTVY_ID_IN}=3 ");
            if (cliente_.escolhido())
                s += QStringLiteral(" and {CLIENTE.CLIENTE_ID}={?Cliente}");
        } else {
            s = periodoDoMinuto(r, QStringLiteral("CNTR_RUN.DATA_OUT"), dtpIni, dtpFim) +
                QStringLiteral(" and {CNTR_RUN.TRANSP_ID_OUT}={?Transportadora} and {CNTR_RUN.ACTVY_ID_OUT}=11 ");
            // The client of a departure is looked up through the booking, while an arrival uses
            // the CLIENTE table. Both clauses share the parameter {?Cliente}, so one
            // defineParametro below serves either direction.
            if (cliente_.escolhido())
                s += QStringLiteral(" and {BOOKING.CLIENTE_ID}={?Cliente}");
        }
        r.defineParametro(QStringLiteral("Transportadora"), transportadora_.id());
        // The heading names the client only when the list is narrowed to one.
        const QString cliente = cliente_.escolhido() ? cliente_.texto().trimmed().toUpper() : QString();
        // The parameter is set under the same condition that added its clause; without a client,
        // neither the parameter nor the heading is set.
        if (cliente_.escolhido()) {
            r.defineParametro(QStringLiteral("Cliente"), cliente_.id());
            r.defineValorFormula(QStringLiteral("CLIENTE"), cliente);
        }
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().trimmed().toUpper());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Receives the raw index, which is -1 once limpa has run and nothing has been chosen
        // since.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        // The headings show hours and minutes because the period is given to the minute; the
        // export values below carry the day alone.
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpIni->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpFim->dateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        r.defineValorFormula(QStringLiteral("TEXTO"),
                             (entrada ? QStringLiteral("RELATORIO DE ENTRADA TRANSPORTADORA = ") : QStringLiteral("RELATORIO DE SAIDA TRANSPORTADORA = ")) +
                                 transportadora_.texto().trimmed());
        r.defineTituloJanela(windowTitle());
        // Replaced as a whole on each run. The client entry is always present and is empty when no
        // client was chosen, unlike the report heading, which is then left unset.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpIni->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpFim->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Texto"), (entrada ? QStringLiteral("Relatorio de Transportadora de Entrada - ")
                                               : QStringLiteral("Relatorio de Transportadora de Saida - ")) +
                                          transportadora_.texto()},
            {QStringLiteral("Deposito"), deposito_.texto().trimmed().toUpper()},
            {QStringLiteral("Cliente"), cliente},
        };
    });
}

}  // namespace qv
