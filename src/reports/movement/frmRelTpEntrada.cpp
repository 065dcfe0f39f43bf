/*
 * Offers the filters for the movements of one activity in one depot and prepares their report. The
 * activity box is filled by carregaAtividades() each time its list is about to open, narrowed by
 * what was typed, so an activity exists only once an entry is selected. In visualizar() its number
 * decides between gate-in and gate-out, and with that the file, the date, activity and carrier
 * columns and the titles. Activity and depot are required; the other filters add a condition only
 * when set.
 */
#include "reports/movement/frmRelTpEntrada.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelTpEntrada::frmRelTpEntrada(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTpEntrada"), QStringLiteral("Relatório por Tipos de Movimentações"),
                           QStringLiteral("Relatório"), pai)
{
    cboAtividade = new ComboNome(this);
    cboAtividade->setObjectName(QStringLiteral("cboAtividade"));
    linha(QStringLiteral("Tp (Entrada/Saida)"), cboAtividade);
    // The constructor loads no activities; the first query runs when the user opens the list.
    connect(cboAtividade, &ComboNome::abrindoLista, this, &frmRelTpEntrada::carregaAtividades);
    dtpEnt01 = dataHora("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = dataHora("dtpEnt02", QStringLiteral("Data Final"));
    DefinicaoPar transp{QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"), QStringLiteral("TRANSP_ID"),
                        QStringLiteral("TRANSP_ATIVO is null")};
    transp.soComTexto = true;
    transp.brancosContamComoTexto = true;
    transportadora_ = par("txtCodTransp", "cboTransp", QStringLiteral("Transportadora"), transp);
    armador_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"),
                   {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                    QStringLiteral("ARM_ATIVO='T'")});
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    deposito_ = parDeposito();
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    chkIncod = marca("chkIncod", QStringLiteral("Incondicional"));
    excel();
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTpEntrada::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTpEntrada::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    posiciona(Posicao::TopoNaTela);
    // One reading serves both boxes, so the period starts and ends at the same moment.
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    selecionaDepositoDoUsuario(deposito_);
}

void frmRelTpEntrada::carregaAtividades()
{
    try {
        const Ampulheta ampulheta;
        // Apostrophes are taken out before the text goes to the query, and the cleaned text is
        // what the box shows afterwards.
        const QString digitado = semApostrofos(cboAtividade->currentText());
        // The query runs before the box is cleared, so if it throws, the old entries and the typed
        // text are still there.
        const auto linhas = dados::atividades(banco(), digitado);
        // Emptying and refilling change the index several times; with the signals blocked no
        // listener reacts to these steps. The block ends by itself when the try is left, also by
        // an exception.
        const QSignalBlocker bloqueio(cboAtividade);
        cboAtividade->clear();
        for (const auto& [nome, id] : linhas)
            cboAtividade->addItem(nome, id);
        // Adding to an empty box selects the first entry, which would pass for a choice in
        // visualizar(). The text has to be put back after this call, because setting -1 empties
        // it.
        cboAtividade->setCurrentIndex(-1);
        cboAtividade->setEditText(digitado);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelTpEntrada::limpa()
{
    // The entries go as well, not just the selection; the next opening of the list loads them
    // again with no typed text to narrow them.
    cboAtividade->clear();
    cboAtividade->setEditText(QString());
    const QDateTime agora = QDateTime::currentDateTime();
    dtpEnt01->setDateTime(agora);
    dtpEnt02->setDateTime(agora);
    armador_.limpa();
    tipo_.limpa();
    deposito_.limpa();
    transportadora_.limpa();
    cboTipoCont->setCurrentIndex(-1);
    chkIncod->setChecked(false);
    chkExcel->setChecked(false);
}

void frmRelTpEntrada::visualizar()
{
    // The index is tested and not the text: the activity number sits in the item data, so a typed
    // text alone gives nothing to filter by.
    if (cboAtividade->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o tipo de entrada/saida !"));
        cboAtividade->setFocus();
        return;
    }
    // The depot's condition, heading and id are used further down without another test, so a run
    // cannot go on without one.
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const qlonglong atividade = cboAtividade->currentData().toLongLong();
        // Activities 1 to 5 are gate-ins and any other number is a gate-out. Activity 3 has a file
        // of its own: 3 reads GERALTIPOIN-IMP, 2 reads GERALTIPOIN and 12 reads GERALTIPOOUT.
        const bool entrada = atividade >= 1 && atividade <= 5;
        r.defineArquivo(report::caminhoRelatorio(!entrada        ? QStringLiteral("GERALTIPOOUT")
                                                 : atividade == 3 ? QStringLiteral("GERALTIPOIN-IMP")
                                                                  : QStringLiteral("GERALTIPOIN")));
        // The period opens the selection, so every condition after it starts with "and". The date
        // column and the activity column have to be of the same direction, both IN or both OUT.
        QString s = periodoDoMinuto(r, entrada ? QStringLiteral("CNTR_RUN.DATA_IN") : QStringLiteral("CNTR_RUN.DATA_OUT"), dtpEnt01, dtpEnt02) +
                    (entrada ? QStringLiteral(" and {CNTR_RUN.ACTVY_ID_IN}={?Atividade}") : QStringLiteral(" and  {CNTR_RUN.ACTVY_ID_OUT}={?Atividade}"));
        r.defineParametro(QStringLiteral("Atividade"), atividade);
        // The carrier is kept apart for each direction too, so the column follows the activity
        // while the parameter name stays the same.
        if (transportadora_.escolhido()) {
            s += entrada ? QStringLiteral(" AND {CNTR_RUN.TRANSP_ID_IN}={?Transportadora}")
                         : QStringLiteral(" AND {CNTR_RUN.TRANSP_ID_OUT}={?Transportadora}");
            r.defineParametro(QStringLiteral("Transportadora"), transportadora_.id());
        }
        // Built once, because the same title goes to the report's formula and to the export list.
        const QString titulo = (entrada ? QStringLiteral("RELATÓRIO GERAL DE ENTRADA DE CONTAINERS - ")
                                        : QStringLiteral("RELATÓRIO GERAL DE SAIDA DE CONTAINERS - ")) +
                               cboAtividade->currentText().toUpper().trimmed();
        r.defineValorFormula(QStringLiteral("TITULO"), titulo);
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {CNTR_TYPE.TYPE_ID}={?Tipo}");
            r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
        }
        r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());
        s += QStringLiteral(" AND {CNTR_RUN.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        // Index -1, for no choice, is passed on as well; what comes back is appended as it is.
        s += clausulaTipoCont(cboTipoCont->currentIndex());
        if (armador_.escolhido()) {
            s += QStringLiteral(" AND {ARMADOR.ARM_ID}={?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armador_.id());
        }
        // Keeps only the runs whose CRUN_STATUS differs from 'OK'; no second status is looked at
        // here.
        if (chkIncod->isChecked())
            s += QStringLiteral(" AND {CNTR_RUN.CRUN_STATUS}<>'OK' ");
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        // Defined on every run, with an empty text when no line is chosen, so the report does not
        // depend on what the formula held before.
        r.defineValorFormula(QStringLiteral("CLIENTE"), armador_.escolhido() ? armador_.texto().toUpper().trimmed() : QString());
        r.defineTituloJanela(entrada ? QStringLiteral("Relatorio de Entrada") : QStringLiteral("Relatorio de Saida"));
        // The dates and the depot match the heading, but the client's name goes out as its box
        // shows it, without the capitals and trimming of the CLIENTE formula.
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("DtInicial"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("DtFinal"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed()},
            {QStringLiteral("Titulo"), titulo},
            {QStringLiteral("Cliente"), armador_.escolhido() ? armador_.texto() : QString()},
        };
    });
}

}  // namespace qv
