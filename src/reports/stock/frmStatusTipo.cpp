/*
 * Lists a line's units in stock and counts them by status in two frames of counters. The
 * constructor builds the counters from two tables and files each label in a hash under its status
 * code, which is how a count from the database later finds its place on screen. atualiza() and
 * filtra() both end in lista(), which fills the grid and the counters from one filter; filtra()
 * adds the cargo type and opens the container search. consulta() then searches the rows already
 * loaded in modelo_ without a new query, so its answers depend on the last listing. limpa() closes
 * the search again.
 */
#include "reports/stock/frmStatusTipo.h"

#include "reports/stock/ControlesQuadro.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "reports/frame/Filtros.h"
#include "common/GradeQuadro.h"
#include "reports/stock/ParDependente.h"
#include "reports/stock/dados/Estoque.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

using namespace quadro;

namespace {

// One counter of a legend frame: the status code that keys its label in the hash, the label's
// object name and the text shown beside it. The text is read as UTF-8.
struct Contador {
    const char* codigo;
    const char* nome;
    const char* legenda;
};

// The order here is the order on screen, filled downwards in columns of six. A code needs an entry
// here for its count to appear in this frame.
const Contador kEstrutura[] = {
    {"WS", "lblWS", "WS - Aguardando Vistoria"},
    {"WE", "lblWE", "WE - Aguardando Estimativa"},
    {"AR", "lblAR", "AR - Aguardando Aut.Rep.Estrutura"},
    {"AE", "lblAE", "AE - Aguardando Ent.Rep.Estrutura"},
    {"RE", "lblRE", "RE - Em Reparo de Estrutura"},
    {"OK", "lblOK", "OK - Disponivel"},
    {"AS", "lblAS", "AS - Aguardando Seguro"},
    {"TL", "lblTl", "TL- Total Loss"},
    {"SC", "lblSC", "SC - Sucata"},
    {"VD", "lblVD", "VD - Venda"},
    {"OF", "lblOFF", "OF -OffHire"},
};

// AM, EM and RM must stay in this table: lista() fetches their labels from maquinario_ and uses
// them without a null test. The frame fills in columns of five and the total takes row 4 of the
// second column, which index 9 would also take, so the table has room for nine entries.
const Contador kMaquinario[] = {
    {"SP", "lblSP", "SP -Sem P.T.I"},
    {"PO", "lblpo", "PO - P.T.I. OK"},
    {"AM", "lblAM", "AM - Aguardando Aut.Rep.Maquinario"},
    {"EM", "lblEM", "EM - Aguardando Ent.Rep.Maquinario"},
    {"RM", "lblRM", "RM - Em Reparo de Maquinario"},
    {"SZ", "lblSZ", "SZ - Selo Azul ReeferServoce"},
    {"TS", "lblTS", "TS - Total Loss"},
    {"VM", "lblVM", "VM - Venda"},
};

// A counter beside its legend, in a two-column grid of a legend frame.
QLabel* contador(QWidget* pai, QGridLayout* g, int linha, int coluna, const Contador& c)
{
    auto* valor = new QLabel(pai);
    valor->setObjectName(QLatin1String(c.nome));
    valor->setMinimumWidth(40);
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->setFrameShape(QFrame::Panel);
    valor->setFrameShadow(QFrame::Sunken);
    const QString legenda = QString::fromUtf8(c.legenda);
    valor->setAccessibleName(legenda);
    // Each logical column takes two grid columns, the value and then its legend: column 1 puts the
    // value in grid column 2 and the legend in 3.
    g->addWidget(valor, linha, coluna * 2);
    g->addWidget(new QLabel(legenda, pai), linha, coluna * 2 + 1);
    return valor;
}

}  // namespace

frmStatusTipo::frmStatusTipo(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmStatusTipo"));
    setWindowTitle(QStringLiteral("Quadro de Estoque"));
    setProperty("qvTopo", 13);
    setProperty("qvEsquerdaPelaTela", true);

    auto* principal = new QVBoxLayout(this);

    auto* fraProcurar = new QGroupBox(QStringLiteral("Procurar"), this);
    fraProcurar->setObjectName(QStringLiteral("fraProcurar"));
    auto* g = new QGridLayout(fraProcurar);
    txtCodArm = caixa(this, "txtCodArm");
    cboArm = combo<ComboNome>(this, "cboArm", QStringLiteral("Armador"));
    txtDepot = caixa(this, "txtDepot");
    cboDepot = combo<ComboNome>(this, "cboDepot", QStringLiteral("Depósito"));
    cboTpCntr = combo<ComboComRequisito>(this, "cboTpCntr", QStringLiteral("Tipo"), 100);
    txtCodCarga = caixa(this, "txtCodCarga");
    cboCarga = combo<ComboComRequisito>(this, "cboCarga", QStringLiteral("Tp. Carga"));
    cmdFiltrar = botao(this, "cmdFiltrar", QStringLiteral("Filtrar"));
    txtCntr = caixa(this, "txtCntr", 120);
    cmdConsulta = botao(this, "cmdConsulta", QStringLiteral("&Consultar"));
    g->addWidget(rotulo(this, QStringLiteral("Armador"), txtCodArm), 0, 0);
    g->addWidget(txtCodArm, 0, 1);
    g->addWidget(cboArm, 0, 2);
    g->addWidget(rotulo(this, QStringLiteral("Depósito"), txtDepot), 1, 0);
    g->addWidget(txtDepot, 1, 1);
    g->addWidget(cboDepot, 1, 2);
    g->addWidget(rotulo(this, QStringLiteral("Tipo"), cboTpCntr), 0, 3);
    g->addWidget(cboTpCntr, 0, 4);
    g->addWidget(rotulo(this, QStringLiteral("Tp. Carga"), txtCodCarga), 1, 3);
    g->addWidget(txtCodCarga, 1, 4);
    g->addWidget(cboCarga, 1, 5);
    g->addWidget(cmdFiltrar, 1, 6);
    g->addWidget(rotulo(this, QStringLiteral("Container"), txtCntr), 2, 0);
    g->addWidget(txtCntr, 2, 1);
    g->addWidget(cmdConsulta, 2, 2, Qt::AlignLeft);
    principal->addWidget(fraProcurar);

    // lista() appends the values of each row in this same order, and consulta() finds the
    // container column by its key CRUN_NUMERO, so a change to either must be made in both places.
    modelo_ = new ModeloQuadro({{QStringLiteral("Container"), QStringLiteral("CRUN_NUMERO"), Qt::AlignHCenter, 96},
                                {QStringLiteral("Codigo"), QStringLiteral("TYPE_CODE"), Qt::AlignHCenter, 56},
                                {QStringLiteral("Nome"), QStringLiteral("TYPE_DESC"), Qt::AlignLeft, 145},
                                {QStringLiteral("Estrutura"), QStringLiteral("CRUN_STATUS"), Qt::AlignHCenter, 59},
                                {QStringLiteral("Maquinario"), QStringLiteral("CRUN_STATUS_MAQ"), Qt::AlignHCenter, 70},
                                {QStringLiteral("Tipo de Carga"), QStringLiteral("CARG_NOME"), Qt::AlignLeft, 265}},
                               this);
    grdStatus = criaGradeQuadro(this, QStringLiteral("grdStatus"), modelo_);
    grdStatus->setMinimumSize(720, 260);
    principal->addWidget(grdStatus);

    auto* legendas = new QHBoxLayout;
    auto* fraEstrutura = new QGroupBox(QStringLiteral("Legenda dos Status de Estrutura"), this);
    fraEstrutura->setObjectName(QStringLiteral("fraEstrutura"));
    auto* ge = new QGridLayout(fraEstrutura);
    int i = 0;
    for (const Contador& c : kEstrutura) {
        // Remainder gives the row and quotient the column: AS, at index 6, goes to row 0 of the
        // second column, and OF, at index 10, to row 4.
        estrutura_.insert(QLatin1String(c.codigo), contador(this, ge, i % 6, i / 6, c));
        ++i;
    }
    auto* fraMaquinario = new QGroupBox(QStringLiteral("Legenda dos Status de Maquinario"), this);
    fraMaquinario->setObjectName(QStringLiteral("fraMaquinario"));
    auto* gm = new QGridLayout(fraMaquinario);
    i = 0;
    for (const Contador& c : kMaquinario) {
        maquinario_.insert(QLatin1String(c.codigo), contador(this, gm, i % 5, i / 5, c));
        ++i;
    }
    // The total borrows the look of a counter but is kept out of both hashes, so limpaContadores()
    // does not touch it and limpa() clears it separately.
    lblTotCntr = contador(this, gm, 4, 1, {"", "lblTotCntr", "Containers no Terminal"});
    QFont negrito = lblTotCntr->font();
    negrito.setBold(true);
    lblTotCntr->setFont(negrito);
    legendas->addWidget(fraEstrutura);
    legendas->addWidget(fraMaquinario);
    principal->addLayout(legendas);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdSair = botao(this, "cmdSair", QStringLiteral("&Sair"));
    cmdAtualiza = botao(this, "cmdAtualiza", QStringLiteral("&Atualizar"));
    cmdLimpar = botao(this, "cmdLimpar", QStringLiteral("&Limpar"));
    lb->addWidget(cmdSair);
    lb->addWidget(cmdAtualiza);
    lb->addWidget(cmdLimpar);
    principal->addWidget(fraBotoes);

    // Neighbours in this array are linked pair by pair, so the tab order is changed by moving an
    // entry.
    QWidget* ordem[] = {txtCodArm, cboArm, txtDepot, cboDepot, cboTpCntr, txtCodCarga, cboCarga, cmdFiltrar,
                        txtCntr, cmdConsulta, grdStatus, cmdSair, cmdAtualiza, cmdLimpar};
    for (size_t k = 1; k < std::size(ordem); ++k)
        setTabOrder(ordem[k - 1], ordem[k]);

    const ParesDoQuadro pares = criaPares(txtDepot, cboDepot, txtCodArm, cboArm, txtCodCarga, cboCarga);
    deposito_ = pares.deposito;
    armador_ = pares.armador;
    carga_ = pares.carga;

    // The type list: the types of the line's units in stock whose name begins with what is typed.
    cboTpCntr->podeAbrir = [this] {
        // carregaTipos() converts the line's id to a number without checking that there is one, so
        // a line has to be chosen before the list is loaded.
        if (armador_->temEscolha())
            return true;
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        txtCodArm->setFocus();
        return false;
    };
    connect(cboTpCntr, &ComboNome::abrindoLista, this, &frmStatusTipo::carregaTipos);

    alvoF4(txtCntr);
    // The filter reaches the child widgets that exist at this point, which is why this runs after
    // all the controls are built. A control created later would need its own installEventFilter
    // for F4 to work from it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    aoPerderFoco(txtCntr, [this](QWidget*) { verificaNumero(); });
    // The container search starts disabled because there are no rows to look in yet; filtra()
    // enables it.
    txtCntr->setEnabled(false);
    cmdConsulta->setEnabled(false);

    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdAtualiza, &QPushButton::clicked, this, &frmStatusTipo::atualiza);
    connect(cmdFiltrar, &QPushButton::clicked, this, &frmStatusTipo::filtra);
    connect(cmdConsulta, &QPushButton::clicked, this, &frmStatusTipo::consulta);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmStatusTipo::limpa);

    carregaDepositos(cboDepot);
}

void frmStatusTipo::carregaTipos()
{
    Ampulheta ampulheta;
    try {
        // The typed text is both the search prefix and something the user must not lose, so it is
        // saved before the list is rebuilt.
        const QString digitado = cboTpCntr->currentText();
        const QList<dados::TipoEmEstoque> tipos =
            dados::tiposEmEstoque(banco(), armador_->id().toLongLong(), idDe(deposito_->id()), aparaEspacos(digitado));
        // The old list is cleared after the query has returned, so a failed query leaves it as it
        // was.
        cboTpCntr->clear();
        for (const dados::TipoEmEstoque& t : tipos)
            cboTpCntr->addItem(t.codigo, t.id);
        // Adding the first item to an empty combo makes Qt select it, which would replace the
        // typed text and later count as a chosen type. Index -1 undoes the selection and empties
        // the edit box, so the text has to be put back after it, not before.
        cboTpCntr->setCurrentIndex(-1);
        cboTpCntr->setEditText(digitado);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmStatusTipo::limpaContadores()
{
    for (QLabel* l : std::as_const(estrutura_))
        l->clear();
    for (QLabel* l : std::as_const(maquinario_))
        l->clear();
}

void frmStatusTipo::lista(Modo modo)
{
    Ampulheta ampulheta;
    limpaContadores();
    if (modo == Modo::Filtrar) {
        // This mode checks the line here, while atualiza() checks it before calling. The pointer
        // is restored first so that the message does not appear under an hourglass.
        if (!armador_->temEscolha()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Favor Selecionar o Cliente !"));
            txtCodArm->setFocus();
            return;
        }
        // The search is enabled before the query runs and is left as it is by Modo::Atualizar, so
        // after a filter it stays available over refreshed rows.
        txtCntr->setEnabled(true);
        cmdConsulta->setEnabled(true);
    }
    try {
        dados::FiltroEstoque filtro;
        filtro.armador = idDe(armador_->id());
        filtro.deposito = idDe(deposito_->id());
        // A type counts when it was picked from the list. Text that was merely typed leaves the
        // index at -1, and the units of every type are listed.
        if (cboTpCntr->currentIndex() >= 0)
            filtro.tipo = idDe(cboTpCntr->currentData());
        if (modo == Modo::Filtrar)
            filtro.carga = idDe(carga_->id());
        const QList<dados::UnidadeEmEstoque> unidades = dados::unidadesDoArmador(banco(), filtro);
        QList<QVariantList> linhas;
        linhas.reserve(unidades.size());
        for (const dados::UnidadeEmEstoque& u : unidades)
            linhas.append({u.numero, u.tipo, u.descricao, u.status, u.statusMaq, u.carga});
        modelo_->defineLinhas(std::move(linhas));

        // A second query with the same filter, so the counters and the total describe the same
        // selection as the rows.
        const dados::ContagemStatus contagem = dados::contagemStatus(banco(), filtro);
        lblTotCntr->setText(QString::number(contagem.total));
        // Structure codes first (their table and the three machinery codes AM, EM and RM), then the
        // machinery codes, whose count replaces the structure's for those three. A code without a
        // counter, and a counter without units, stay empty.
        for (auto it = contagem.estrutura.cbegin(); it != contagem.estrutura.cend(); ++it) {
            if (QLabel* l = estrutura_.value(it.key()))
                l->setText(QString::number(it.value()));
            else if (it.key() == QLatin1String("AM") || it.key() == QLatin1String("EM") || it.key() == QLatin1String("RM"))
                maquinario_.value(it.key())->setText(QString::number(it.value()));
        }
        // Runs second on purpose, since its counts overwrite those of the first pass: with AM at 3
        // among the structure counts and 5 among the machinery counts the label ends at 5, and
        // with no machinery entry for AM it keeps 3.
        for (auto it = contagem.maquinario.cbegin(); it != contagem.maquinario.cend(); ++it)
            if (QLabel* l = maquinario_.value(it.key()))
                l->setText(QString::number(it.value()));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmStatusTipo::atualiza()
{
    // The line is required here and the deposit is optional.
    if (!armador_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Cliente !"));
        txtCodArm->setFocus();
        return;
    }
    lista(Modo::Atualizar);
}

void frmStatusTipo::filtra()
{
    lista(Modo::Filtrar);
}

void frmStatusTipo::verificaNumero()
{
    // The normalised text is written back to the box, so what is checked, copied and later
    // searched is what the user sees.
    const QString numero = aparaEspacos(txtCntr->text().toUpper());
    txtCntr->setText(numero);
    // Just the full length of 11 characters has its digit checked; a shorter text passes, which
    // allows a search by the beginning of a number. Numbers starting with HLCU take their digit
    // from a different routine.
    if (numero.size() == 11) {
        const QString digito = numero.startsWith(QLatin1String("HLCU")) ? DigitoCntrTabela(numero) : QString::number(DigitoCntr(numero));
        // The digit is compared as text with the last character: a number ending in 3 whose
        // computed digit is 5 is refused, gets the focus back and is not copied to the clipboard.
        if (numero.right(1) != digito) {
            aviso(QStringLiteral("Digito errado !"), QString());
            txtCntr->setFocus();
            return;
        }
    }
    if (!numero.isEmpty())
        CopiaClipboard(txtCntr);
}

void frmStatusTipo::consulta()
{
    const QString numero = semApostrofos(aparaEspacos(txtCntr->text().toUpper()));
    // Nothing typed or nothing listed ends the search without a message and leaves the box as it
    // is.
    if (numero.isEmpty() || modelo_->rowCount() == 0)
        return;
    // The match is on the beginning of the number, so "ABCU12" can find ABCU1234567. A negative
    // result means that no row matched.
    const int linha = modelo_->procuraInicio(modelo_->coluna(QStringLiteral("CRUN_NUMERO")), numero);
    if (linha >= 0) {
        grdStatus->selectRow(linha);
        grdStatus->scrollTo(modelo_->index(linha, 0));
    } else {
        aviso(QStringLiteral("Numero não encontrado !"), QString());
    }
    // Found or not, the box is emptied and focused, ready for the next number.
    txtCntr->clear();
    txtCntr->setFocus();
}

bool frmStatusTipo::eventFilter(QObject* o, QEvent* e)
{
    // F4 anywhere on the form pastes into the container box also while the search is disabled (the
    // keyboard conventions paste into an enabled box themselves), and moves on as the Enter after the
    // paste would.
    if (e->type() == QEvent::KeyPress && !txtCntr->isEnabled()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Requiring no modifier lets combinations such as Alt+F4 through to their usual handling.
        if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier) {
            // A key held down pastes once: its repeats are swallowed without pasting or moving the
            // focus again.
            if (!k->isAutoRepeat()) {
                txtCntr->setText(textoDoClipboard());
                // The focus moves on when the widget that received the key is the one holding the
                // focus.
                if (auto* w = qobject_cast<QWidget*>(o); w && w->hasFocus())
                    focusNextChild();
            }
            // Consuming the key also keeps a combo box from opening its list, which is what Qt
            // does with F4 there.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmStatusTipo::limpa()
{
    Ampulheta ampulheta;
    limpaContadores();
    lblTotCntr->clear();
    cboTpCntr->clear();
    // Emptied explicitly so that no typed prefix survives to narrow the next type list.
    cboTpCntr->setEditText(QString());
    armador_->limpa();
    carga_->limpa();
    modelo_->limpa();
    // The rows are gone, so the search is closed until the next filtra(). The deposit is left
    // chosen.
    txtCntr->setEnabled(false);
    cmdConsulta->setEnabled(false);
}

}  // namespace qv
