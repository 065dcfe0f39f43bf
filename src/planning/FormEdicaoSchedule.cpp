/*
 * Builds and runs what a schedule's edit form does whatever its kind. The building blocks create
 * the boxes, grids and buttons; ligaPares and montaSchedule then bind and wire them, so both must
 * come after the blocks whose widgets they use. Listing, checking and writing go through virtual
 * methods and callbacks from the subclass, and saves and removals run as a Gravacao chain. A
 * unit's form opens over this one and hands the saved number back, which has the list read again.
 * While the id is zero, no unit can be opened or removed.
 */
#include "planning/FormEdicaoSchedule.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "registers/FrmNavegacao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <memory>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

// Of its own it stores only the kind; the widget pointers stay null until the building blocks have
// run.
FormEdicaoSchedule::FormEdicaoSchedule(reg::FrmNavegacao* navegacao, reg::DefinicaoEdicao definicao, dados::TipoSchedule tipo, QWidget* pai)
    : reg::FrmEdicao(navegacao, std::move(definicao), pai), tipo(tipo)
{
}

// Returns the frame and, through grade, its grid. The grid is installed as the frame's layout, so
// the frame owns it and the caller must not delete it.
QGroupBox* FormEdicaoSchedule::novoQuadro(QGridLayout*& grade)
{
    auto* quadro = new QGroupBox(QStringLiteral("Schedule"), this);
    quadro->setObjectName(QStringLiteral("fraSchedule"));
    grade = new QGridLayout(quadro);
    return quadro;
}

void FormEdicaoSchedule::poeNavio(QGridLayout* grade, int linha, int maximo)
{
    poeParNaCadeia(grade, linha, QStringLiteral("Navio"), txtCodNav, QStringLiteral("txtCodNav"), maximo, cboNavio, QStringLiteral("cboNavio"),
           QStringLiteral("Nome do Navio"));
}

void FormEdicaoSchedule::poeArmador(QGridLayout* grade, int linha)
{
    poeParNaCadeia(grade, linha, QStringLiteral("Armador"), txtCodArm, QStringLiteral("txtCodArm"), 10, cboArm, QStringLiteral("cboArm"),
           QStringLiteral("Nome do Armador"));
}

void FormEdicaoSchedule::poeTerminal(QGridLayout* grade, int linha, const QString& rotulo)
{
    poeParNaCadeia(grade, linha, rotulo, txtTerminal, QStringLiteral("txtTerminal"), 10, cboTerminal, QStringLiteral("cboTerminal"),
           QStringLiteral("Nome do Terminal"));
}

void FormEdicaoSchedule::poeViagem(QGridLayout* grade, int linha)
{
    txtViagem = poeCaixaNaCadeia(grade, linha, 4, QStringLiteral("Viagem"), QStringLiteral("txtViagem"), 10);
}

void FormEdicaoSchedule::poeId(QGridLayout* grade, int linha, int coluna)
{
    lblID = poePainelNaCadeia(grade, linha, coluna, QStringLiteral("Nº ID"), QStringLiteral("lblID"), 80);
    // The inherited rotuloId points at this same label, so there is one widget under two names.
    rotuloId = lblID;
}

reg::DefinicaoEdicao FormEdicaoSchedule::definicaoSchedule(const QString& nome, const QString& titulo, const QString& tabela,
                                                           const QString& campoId, const QString& rotina)
{
    reg::DefinicaoEdicao d;
    d.nome = nome;
    d.titulo = titulo;
    d.tabela = tabela;
    d.campoId = campoId;
    d.rotina = rotina;
    d.programa = QStringLiteral("Schedule");
    d.reposiciona = false;
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    return d;
}

// Needs the ship, line, terminal and voyage boxes already placed, since their pointers are handed
// to the pairs here. The port's box and list come as arguments because the subclass creates them.
void FormEdicaoSchedule::ligaPares(const QString& condicaoArmador, bool listaVaziaCarrega, QLineEdit* txtPorto, ComboNome* cboPorto)
{
    DefinicaoPar navio{QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                       QStringLiteral("NAV_ATIVO IS NULL")};
    // The flag is turned round: listaVaziaCarrega false gives soComTexto true, a list that wants
    // something typed first. The terminal follows the same rule, while the line's pair below keeps
    // the default of DefinicaoPar.
    navio.soComTexto = !listaVaziaCarrega;
    DefinicaoPar terminal{QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"), QStringLiteral("TERM_ID"),
                          QStringLiteral("TERM_COMPLETED is null")};
    terminal.soComTexto = !listaVaziaCarrega;
    parNavio = new ParCodigoNome(txtCodNav, cboNavio, navio);
    parArm = new ParCodigoNome(txtCodArm, cboArm,
                               {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                condicaoArmador});
    parTerminal = new ParCodigoNome(txtTerminal, cboTerminal, terminal);
    // Both records' port lists search a text of blanks typed in them.
    parPorto = parDoPorto(txtPorto, cboPorto, true);
    // Kept so that confereObrigatorios can put the focus on the port's box.
    txtPorto_ = txtPorto;
    aoPerderFoco(txtViagem, [this](QWidget*) { testaViagem(); });
}

void FormEdicaoSchedule::criaGradeCntrs(QWidget* aba, const QStringList& titulos)
{
    grdSche_Cntr = gradeDaCadeia(aba, QStringLiteral("grdSche_Cntr"), titulos);
}

// The buttons belong to aba, but the row is returned without a parent: the caller has to add it to
// a layout, or the buttons are never arranged.
QLayout* FormEdicaoSchedule::botoesCntr(QWidget* aba)
{
    auto* bc = new QHBoxLayout;
    cmdIncluir = novoBotao(aba, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(aba, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(aba, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    bc->addWidget(cmdIncluir);
    bc->addWidget(cmdAlterar);
    bc->addWidget(cmdExcluir);
    bc->addStretch();
    return bc;
}

// Creates grdTipo and lblCntr without placing them. Only the label "Total" is returned, so the
// subclass reaches the other two through their members when it lays out the tab.
QLabel* FormEdicaoSchedule::criaTotais(QWidget* aba)
{
    grdTipo = gradeDaCadeia(aba, QStringLiteral("grdTipo"), {QStringLiteral("Arm"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Qtd")});
    lblCntr = new QLabel(aba);
    lblCntr->setObjectName(QStringLiteral("lblCntr"));
    auto* total = new QLabel(QStringLiteral("Total"), aba);
    total->setBuddy(lblCntr);
    return total;
}

void FormEdicaoSchedule::poeAbaMotoristas(QTabWidget* abas)
{
    auto* abaMoto = new QWidget(abas);
    auto* lm = new QVBoxLayout(abaMoto);
    auto* relacao = new QGroupBox(QStringLiteral("Relação"), abaMoto);
    auto* lr = new QVBoxLayout(relacao);
    grdMotoristas = gradeDaCadeia(relacao, QStringLiteral("grdMotoristas"), {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("Placa")});
    lr->addWidget(grdMotoristas);
    lm->addWidget(relacao);
    abas->addTab(abaMoto, QStringLiteral("Motoristas"));
}

QGroupBox* FormEdicaoSchedule::rodape(bool imprimirPrimeiro)
{
    auto* botoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(botoes);
    // Qt's default Tab order follows creation, which is why the same button is created in one of
    // two places. With imprimirPrimeiro the order is Imprimir, Gravar, Sair; without it, Gravar,
    // Imprimir, Sair.
    if (imprimirPrimeiro)
        cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    if (!imprimirPrimeiro)
        cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    // The order of these calls sets the position on screen, so Imprimir stands at the left in both
    // cases.
    lb->addWidget(cmdImprimir);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    return botoes;
}

// Call it last: the buttons of rodape and botoesCntr must exist by now, as connecting a null
// sender fails and leaves the button dead.
void FormEdicaoSchedule::montaSchedule(QWidget* quadro, QWidget* abas, QWidget* botoes)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(abas);
    l->addWidget(botoes);
    // Ties the window to the layout's size hint, so the user cannot resize it and it follows its
    // contents.
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The lambdas call the virtual methods at click time, so the subclass's version runs.
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdIncluir")); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdAlterar")); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { excluirCntr(); });
}

// Expects txtQtd20 and txtQtd40 to have been created by the subclass, as no building block here
// makes them.
void FormEdicaoSchedule::carregaInclusao()
{
    txtCodNav->clear();
    txtViagem->clear();
    // Id 0 is also what makes abreCntr and excluiCntr return at once.
    defineId(0);
    txtQtd20->setText(QStringLiteral("0"));
    txtQtd40->setText(QStringLiteral("0"));
    // Units are listed only on a saved schedule.
    cmdIncluir->setEnabled(false);
    cmdExcluir->setEnabled(false);
}

void FormEdicaoSchedule::mostraCntrs(const QList<QStringList>& linhas, int colunaAtual)
{
    // Dropping the rows also deletes their items and the old selection, so a second call never
    // adds to the first list.
    grdSche_Cntr->setRowCount(0);
    for (const QStringList& l : linhas)
        poeLinhaNaGrade(grdSche_Cntr, l);
    if (grdSche_Cntr->rowCount() > 0)
        grdSche_Cntr->setCurrentCell(0, colunaAtual);
    // Runs only while unidadeGravada is having the list read again; otherwise the text is empty
    // and the first row stays current. The test is on the start of the cell, so a cell with more
    // text after the number still matches, and the first match wins. With the saved unit on the
    // third row, l stops at 2; without a match, row 0 keeps the selection.
    for (int l = 0; !unidadeProcurada_.isEmpty() && l < grdSche_Cntr->rowCount(); ++l) {
        if (const QTableWidgetItem* i = grdSche_Cntr->item(l, colunaAtual); i && i->text().startsWith(unidadeProcurada_)) {
            grdSche_Cntr->setCurrentCell(l, colunaAtual);
            break;
        }
    }
    grdTipo->setRowCount(0);
    // The totals are read from the database by kind and id, not counted from linhas, so they show
    // what is stored.
    for (const dados::TotalPorTipo& t : dados::totaisPorTipo(banco(), tipo, id()))
        poeLinhaNaGrade(grdTipo, {t.armCode, t.tipoCode, t.tipoNome, QString::number(t.qtd)});
}

void FormEdicaoSchedule::mostraMotoristas(const QList<dados::Motorista>& motoristas)
{
    grdMotoristas->setRowCount(0);
    for (const dados::Motorista& m : motoristas)
        poeLinhaNaGrade(grdMotoristas, {m.cpf, m.nome, m.placa});
}

// Warns early, when the voyage box loses the focus, and only on a new schedule with a ship chosen.
// podeTestarViagem stands last in the condition because it may show a message, which must not
// appear when the test would not run anyway.
void FormEdicaoSchedule::testaViagem()
{
    if (alteracao() || !parNavio->temEscolha() || !podeTestarViagem())
        return;
    // This runs from a focus event, and an exception must not escape into Qt's event loop, so a
    // failed query is shown here.
    try {
        if (viagemCadastrada()) {
            aviso(dados::kNavioViagemCadastrado);
            txtViagem->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Returns false in each case, so that a check can refuse and leave in one statement.
bool FormEdicaoSchedule::recusa(const QString& texto, QWidget* foco)
{
    aviso(texto);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

// Stops at the first field missing, so the user gets one message at a time. Given Navio, Viagem,
// Porto with the voyage and port both empty, only the voyage's message is shown.
bool FormEdicaoSchedule::confereObrigatorios(std::initializer_list<Exigencia> exigencias)
{
    for (const Exigencia& e : exigencias) {
        QWidget* caixa = nullptr;
        bool falta = false;
        switch (e.campo) {
        case Obrigatorio::Navio:
            falta = !parNavio->temEscolha();
            caixa = txtCodNav;
            break;
        case Obrigatorio::Viagem:
            // Blanks alone count as missing: a voyage of three spaces is trimmed to nothing.
            falta = aparaEspacos(txtViagem->text()).isEmpty();
            caixa = txtViagem;
            break;
        case Obrigatorio::Armador:
            falta = !parArm->temEscolha();
            caixa = txtCodArm;
            break;
        case Obrigatorio::Terminal:
            falta = !parTerminal->temEscolha();
            caixa = txtTerminal;
            break;
        case Obrigatorio::Porto:
            falta = !parPorto->temEscolha();
            caixa = txtPorto_;
            break;
        }
        // With foca false the message is still shown, but the focus stays where it is.
        if (falta)
            return recusa(e.mensagem, e.foca ? caixa : nullptr);
    }
    return true;
}

void FormEdicaoSchedule::gravaSchedule(std::function<bool()> verifica, std::function<dados::Gravado(db::Connection&)> grava)
{
    // A new schedule has no key of its own (ship and voyage may repeat): after a commit whose answer
    // was lost, the row it added is looked for by its id; a change of a stored one cannot be told so.
    auto gravado = std::make_shared<dados::Gravado>();
    // Both lambdas hold the same shared result: grava fills it and procuraGravada reads it
    // afterwards. If a row was inserted as id 57 and the commit's answer never came, 57 is looked
    // up; for an alteration incluido is false and nullopt says that the outcome is unknown.
    Gravacao(this)
        .confereLinha(retratoSchedule_)
        .verifica(std::move(verifica))
        .grava([grava = std::move(grava), gravado](db::Connection& c) { *gravado = grava(c); })
        .procuraGravada([gravado, tipo = tipo](db::Connection& c) -> std::optional<bool> {
            if (!gravado->incluido)
                return std::nullopt;
            return dados::scheduleGravado(c, tipo, gravado->id);
        })
        .traduz(db::TipoErro::Unicidade, dados::kNavioViagemCadastrado, txtViagem)
        .depois([&] {
            // The form may have been opened without a browse list, so the pointer is tested first.
            if (auto* n = navegacao())
                n->recarrega();
            fechaFormulario(this);
        })
        .executa();
}

void FormEdicaoSchedule::tiraRetrato(const QString& tabela, const QString& campoId, const QStringList& colunas)
{
    retratoSchedule_ = dados::RetratoLinha(tabela, campoId, colunas);
    // The row is picked by the current id, so the id must be set before this call.
    retratoSchedule_.tira(banco(), id());
}

// Column 0 of the grid must hold the unit's id, whatever column shows its number. An empty or
// non-numeric cell converts to 0 and ends the call before the question.
void FormEdicaoSchedule::excluiCntr(int colunaNumero, const QString& pergunta,
                                    std::function<bool(db::Connection&, qint64, const QString&, const QString&)> exclui)
{
    if (id() <= 0 || grdSche_Cntr->rowCount() == 0 || grdSche_Cntr->currentRow() < 0)
        return;
    const qint64 scntrId = celulaUnidade(0).toString().toLongLong();
    if (scntrId == 0)
        return;
    const QString numero = aparaEspacos(celulaUnidade(colunaNumero).toString());
    // With the pergunta "Remove ( " and unit ABCU1234567, the user reads "Remove ( ABCU1234567 ) ?
    // ". The lambdas borrow the locals and parameters by reference, so the chain has to finish
    // before this method returns.
    Gravacao(this)
        .verifica([&] { return qv::pergunta(pergunta + numero + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { exclui(c, scntrId, numero, sessao().UsuarioLogin); })
        .depois([&] { listaCntrs(); })
        .executa();
}

void FormEdicaoSchedule::imprimeSchedule(const QString& arquivo, const QString& selecao, const QString& titulo,
                                         const QList<std::pair<QString, QString>>& formulas)
{
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The report control is reached by reference and outlives this call, so it is reset before
        // the new file, selection and formulas are set.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(arquivo));
        r.defineSelecao(selecao);
        r.defineParametro(QStringLiteral("Schedule"), id());
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        for (const auto& [nome, valor] : formulas)
            r.defineValorFormula(nome, valor);
        r.defineTituloJanela(titulo);
        r.executa(window());
    } catch (const std::exception& e) {
        // The cursor goes back first, so that the failure message does not wait for an answer
        // under the hourglass.
        a.restaura();
        mostraFalha(e);
    }
}

QVariant FormEdicaoSchedule::armadorId() const
{
    return parArm->id();
}

QString FormEdicaoSchedule::armadorNome() const
{
    return cboArm->currentText();
}

QString FormEdicaoSchedule::navioNome() const
{
    return cboNavio->currentText();
}

QString FormEdicaoSchedule::viagem() const
{
    return txtViagem->text();
}

// Without a current row the result is an invalid QVariant; with a row but no item in that column
// it is an empty string. Both become 0 through toString().toLongLong(), which the callers here
// rely on to detect that there is no unit.
QVariant FormEdicaoSchedule::celulaUnidade(int coluna) const
{
    const int l = grdSche_Cntr->currentRow();
    if (l < 0)
        return {};
    const QTableWidgetItem* i = grdSche_Cntr->item(l, coluna);
    return i ? QVariant(i->text()) : QVariant(QString());
}

void FormEdicaoSchedule::abreCntr(const QString& botao)
{
    // cntr_ is a QPointer and turns null when the unit's form is destroyed, so one such form at
    // most is open and nothing has to reset it.
    if (id() <= 0 || cntr_)
        return;
    // Alterar needs a selected unit.
    if (botao == QLatin1String("cmdAlterar") && (grdSche_Cntr->currentRow() < 0 || celulaUnidade(0).toString().toLongLong() == 0))
        return;
    // Set before the form is created, because alterandoUnidade answers from it and the new form
    // may ask while it is being built.
    botaoCntr_ = botao;
    FormularioDaCadeia* f = criaFormularioCntr();
    cntr_ = f;
    abreNaCadeia(f, this);
}

}  // namespace qv::plan
