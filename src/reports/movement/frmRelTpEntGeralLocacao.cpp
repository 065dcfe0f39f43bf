/*
 * Offers the filters for rental movements and fills one of four report layouts. A client can be
 * reached by Enter on part of its name, by leaving the code box or by picking from the list; a
 * client found in any of these ways ends in procuraPorCodigo(), which selects its entry in the
 * combo. visualizar() reads that entry and passes the filters along one of two paths: a selection
 * text with named parameters for operational gate-outs, seven numbered procedure parameters for
 * the rest. The report type has to be chosen before the movement, because choosing it fills and
 * enables cbomov.
 */
#include "reports/movement/frmRelTpEntGeralLocacao.h"

#include "common/Banco.h"
#include "common/ComboDigitavel.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

// The form in which the period travels to the procedure parameters, as text on a 24-hour clock.
// Seconds are cut, so 14:07:59 is passed as 14:07.
const QString kFormatoMomento = QStringLiteral("yyyyMMdd HH:mm");

}  // namespace

frmRelTpEntGeralLocacao::frmRelTpEntGeralLocacao(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTpEntGeralLocacao"), QStringLiteral("Relatório de Movimentação de Containeres"),
                           QStringLiteral("Relatório"), pai)
{
    cboTipoRel = lista("cboTipoRel", QStringLiteral("Tipo Relatório"), {QStringLiteral("Financeiro"), QStringLiteral("Operacional")}, true);
    cbomov = lista("cbomov", QStringLiteral("Tipo Mov."), {}, true);
    txtCodCliente = new QLineEdit(this);
    txtCodCliente->setObjectName(QStringLiteral("txtCodCliente"));
    txtCodCliente->setMaximumWidth(110);
    cboCliente = new QComboBox(this);
    cboCliente->setObjectName(QStringLiteral("cboCliente"));
    digitacaoLivre(cboCliente);
    cboCliente->setAccessibleName(QStringLiteral("Cliente"));
    cboCliente->setMinimumWidth(320);
    linha(QStringLiteral("Cliente"), txtCodCliente, cboCliente);
    deposito_ = parDeposito(QString());
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("V_CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"), {}});
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    dtpEnt01 = dataHora("dtpEnt01", QStringLiteral("Data Inicial"));
    dtpEnt02 = dataHora("dtpEnt02", QStringLiteral("Data Final"));
    lstProcessos = armadores(QStringLiteral("Armadores"));
    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTpEntGeralLocacao::limpa);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTpEntGeralLocacao::visualizar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The report type decides the two movements offered.
    connect(cboTipoRel, &QComboBox::activated, this, [this](int i) {
        cbomov->setEnabled(true);
        cbomov->clear();
        // Both lists put the gate-in first ("Devolvidos" or "Entrada") and the gate-out second.
        // visualizar() relies on this order when it takes entry 0 for a gate-in, whatever the
        // report type.
        cbomov->addItems(i == 0 ? QStringList{QStringLiteral("Devolvidos"), QStringLiteral("Locados")}
                                : QStringList{QStringLiteral("Entrada"), QStringLiteral("Saída")});
        // Filling an empty box selects its first item. Taking that back makes the user choose a
        // movement anew after each change of report type.
        cbomov->setCurrentIndex(-1);
        cbomov->setEditText(QString());
    });
    // The client: found by part of its name (Enter in the combo), by its code, or picked from the list.
    enterFica(cboCliente);
    // As event filter the form sees the keys of the box before the box does, which lets
    // eventFilter() take Enter for the search by name.
    cboCliente->installEventFilter(this);
    // The lookup goes to the database and may throw. It is caught here because Qt does not support
    // exceptions that leave a handler and pass through its event loop.
    aoPerderFoco(txtCodCliente, [this](QWidget*) {
        try {
            procuraPorCodigo();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cboCliente, &QComboBox::activated, this, &frmRelTpEntGeralLocacao::escolheCliente);

    posiciona(Posicao::TopoNaTela);
    // The period starts as the whole of today, from 00:00 to 23:59.
    dtpEnt01->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    dtpEnt02->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59)));
    // The movement list is still empty; it is filled and enabled once a report type is chosen.
    cbomov->setEnabled(false);
    try {
        lstProcessos->carrega(false);
        CarregaClientes();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelTpEntGeralLocacao::CarregaClientes()
{
    cboCliente->clear();
    // The description is the text and the id the item data. procuraPorCodigo() finds the entry
    // again by this text, so both queries have to give a client the same description.
    for (const dados::ClienteDescrito& c : dados::clientesAtivosDescritos(banco()))
        cboCliente->addItem(c.descricao, c.id);
    cboCliente->setCurrentIndex(-1);
    cboCliente->setEditText(QString());
}

bool frmRelTpEntGeralLocacao::eventFilter(QObject* o, QEvent* e)
{
    if (o == cboCliente && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the keypad carries KeypadModifier, which is masked out so that both Enter keys
        // count. With Shift, Ctrl or Alt the key goes on to the box.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            try {
                procuraPorNome();
            } catch (const std::exception& x) {
                mostraFalha(x);
            }
            // The key counts as handled even when the search failed, so the box does not act on it
            // a second time.
            return true;
        }
    }
    return FormRelatorioFiltros::eventFilter(o, e);
}

// Takes the first client that fits the typed text, writes its code and lets procuraPorCodigo()
// select the entry.
void frmRelTpEntGeralLocacao::procuraPorNome()
{
    const std::optional<dados::ClienteDescrito> c = dados::primeiroClientePorNome(banco(), cboCliente->currentText().trimmed());
    if (!c) {
        // Nothing found: Enter moves on, as everywhere.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent() delivers at once, so an event on the stack is enough. The Tab also passes
        // through eventFilter(), which lets it by because it is not Enter.
        QApplication::sendEvent(cboCliente, &tab);
        return;
    }
    // The code has to be in its box before procuraPorCodigo() is called, since that method takes
    // it from there.
    txtCodCliente->setText(c->codigo);
    cboCliente->setEditText(c->descricao);
    procuraPorCodigo();
    cboCliente->setFocus();
    // The open list lets the user pick another client, and that choice goes through
    // escolheCliente().
    cboCliente->showPopup();
}

// Brings the combo in line with the code box. An empty code changes nothing, so merely passing
// through the empty box keeps the client; an unknown code empties both boxes.
void frmRelTpEntGeralLocacao::procuraPorCodigo()
{
    const QString codigo = txtCodCliente->text().trimmed();
    if (codigo.isEmpty())
        return;
    const std::optional<dados::ClienteDescrito> c = dados::clientePorCodigo(banco(), codigo);
    if (!c) {
        txtCodCliente->clear();
        cboCliente->setCurrentIndex(-1);
        cboCliente->setEditText(QString());
        return;
    }
    // setCurrentIndex() does not emit activated, so selecting the entry here does not call
    // escolheCliente() again.
    const int i = cboCliente->findText(c->descricao, Qt::MatchExactly);
    if (i >= 0)
        cboCliente->setCurrentIndex(i);
}

void frmRelTpEntGeralLocacao::escolheCliente(int indice)
{
    // An index of -1 has no item data and would convert to client id 0.
    if (indice < 0)
        return;
    try {
        // The list holds ids, not codes, so the code is looked up first and then takes the same
        // way as a typed one.
        txtCodCliente->setText(dados::codigoDoCliente(banco(), cboCliente->itemData(indice).toLongLong()));
        procuraPorCodigo();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmRelTpEntGeralLocacao::limpa()
{
    cbomov->setCurrentIndex(-1);
    cbomov->setEditText(QString());
    cboTamanho->setCurrentIndex(-1);
    // The day is read again, so a form left open past midnight goes to the new day.
    dtpEnt01->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    dtpEnt02->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59)));
    cboCliente->setCurrentIndex(-1);
    cboCliente->setEditText(QString());
    // The code goes together with the combo; if it stayed, leaving its box would select the client
    // again.
    txtCodCliente->clear();
    tipo_.limpa();
    deposito_.limpa();
    lstProcessos->desmarca();
    cboTipoRel->setCurrentIndex(-1);
    cboTipoRel->setEditText(QString());
}

void frmRelTpEntGeralLocacao::visualizar()
{
    if (cbomov->currentText().isEmpty()) {
        aviso(QStringLiteral("Por favor selecione o Tipo de Movimentação !"));
        // A disabled box cannot take the focus, and this one is disabled until a report type has
        // been chosen.
        if (cbomov->isEnabled())
            cbomov->setFocus();
        return;
    }
    const QVariantList ids = lstProcessos->ids();
    if (ids.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o Armador !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // The movement and the report type are the entries their boxes show (the keyboard upper-cases
        // what is typed); a text naming no entry is a gate-out and the financial report.
        const bool entrada = entradaMostrada(cbomov) == 0;
        const bool operacional = entradaMostrada(cboTipoRel) == 1;
        // Movement and report type together name the file: "Devolvidos" with "Financeiro" gives
        // RelEntrada_Financeiro.
        const QString arquivo = entrada ? (operacional ? QStringLiteral("RelEntrada_Operacional") : QStringLiteral("RelEntrada_Financeiro"))
                                        : (operacional ? QStringLiteral("RelSaidaSemStatus_Operacional")
                                                       : QStringLiteral("RelSaidaSemStatus_Financeiro"));
        r.defineArquivo(report::caminhoRelatorio(arquivo));
        tituloFalha = entrada ? QStringLiteral("Relatorio por Tipo de Entrada (GERAL)") : QStringLiteral("Relatorio por Tipo de Saida (GERAL)");
        // The index decides, not the text: without a selected entry the report is not restricted
        // to a client.
        const bool cliente = cboCliente->currentIndex() >= 0;
        const QString tamanho = cboTamanho->currentText().trimmed();
        // With one line the heading names the line instead of the depot.
        if (deposito_.escolhido() && ids.size() != 1)
            r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().toUpper().trimmed());

        // Only this layout filters by a selection on a view, and a filter left empty adds no
        // condition. The other three always receive all seven values.
        if (!entrada && operacional) {
            // The operational gate-out report reads its view; the period's last minute is in whole.
            QString s = QStringLiteral(" {v_RelSaidaSemStatus.ARM_ID} in {?Linhas} ");
            r.defineParametro(QStringLiteral("Linhas"), ids);
            if (!tamanho.isEmpty()) {
                s += QStringLiteral(" AND {v_RelSaidaSemStatus.TYPE_TAM} = {?Tamanho}");
                r.defineParametro(QStringLiteral("Tamanho"), qlonglong(tamanho.toInt()));
            }
            if (tipo_.escolhido()) {
                s += QStringLiteral(" AND {v_RelSaidaSemStatus.TYPE_ID} = {?Tipo}");
                r.defineParametro(QStringLiteral("Tipo"), tipo_.id());
            }
            if (deposito_.escolhido()) {
                s += QStringLiteral(" AND {v_RelSaidaSemStatus.DEPOT_ID} = {?IdDeposito}");
                r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
            }
            if (cliente) {
                s += QStringLiteral(" AND {v_RelSaidaSemStatus.CLIENTE_ID} = {?Cliente}");
                r.defineParametro(QStringLiteral("Cliente"), cboCliente->currentData().toLongLong());
            }
            // The upper end is exclusive and lies past the chosen minute: with 23:59 as the end, a
            // gate-out at 23:59:30 is still listed.
            s += QStringLiteral(" and {v_RelSaidaSemStatus.DATA_OUT} >= {?DataInicial} and {v_RelSaidaSemStatus.DATA_OUT} < {?DataFinal} ");
            r.defineParametro(QStringLiteral("DataInicial"), dtpEnt01->dateTime());
            r.defineParametro(QStringLiteral("DataFinal"), fimDoMinuto(dtpEnt02->dateTime()));
            r.defineSelecao(s);
        } else {
            // The number is the only link between a value and its parameter, so the order must not
            // change. "0" stands for a filter left empty: client 57 and size 40 alone give "0",
            // "57", "0", "40" for numbers 3 to 6.
            r.defineParametroProcedimento(0, lstProcessos->idsTexto());
            r.defineParametroProcedimento(1, dtpEnt01->dateTime().toString(kFormatoMomento));
            r.defineParametroProcedimento(2, dtpEnt02->dateTime().toString(kFormatoMomento));
            r.defineParametroProcedimento(3, deposito_.escolhido() ? QString::number(deposito_.id()) : QStringLiteral("0"));
            r.defineParametroProcedimento(4, cliente ? QString::number(cboCliente->currentData().toLongLong()) : QStringLiteral("0"));
            r.defineParametroProcedimento(5, tipo_.escolhido() ? QString::number(tipo_.id()) : QStringLiteral("0"));
            r.defineParametroProcedimento(6, tamanho.isEmpty() ? QStringLiteral("0") : tamanho);
            // The parameters already carry the filters, so the gate-in selection is a condition
            // that is true for every row.
            r.defineSelecao(entrada ? QStringLiteral("1=1 ") : QString());
        }
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpEnt01->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("DTFINAL"), dtpEnt02->date().toString(QStringLiteral("dd/MM/yyyy")));
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        if (ids.size() == 1)
            r.defineValorFormula(QStringLiteral("NOME_CLIENTE"), lstProcessos->nomeSelecionado());
        r.defineTituloJanela(QStringLiteral("Relatório de Movimentações (Geral)"));
    });
}

}  // namespace qv
