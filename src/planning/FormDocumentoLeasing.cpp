/*
 * Holds the common working of the leasing document screens: the controls, the look-up by number,
 * the header's values for a save, the deletions and the units grid. Leaving the number box runs
 * procura, which hands the number to the derived screen's carrega; naoEncontrado and
 * mostraCabecalho show the outcome and set the state that preencheCabecalho later reads. LimpaTela
 * takes that state back to its start. The grid helpers share one convention: the last row of a
 * grid is blank and is where the next row gets written.
 */
#include "planning/FormDocumentoLeasing.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/SubFormularioLeasing.h"
#include "planning/dados/Leasing.h"
#include "platform/db/Identificador.h"
#include "shell/Sessao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qv::plan {

namespace {

const QColor kMarcada(255, 255, 192);

}  // namespace

const QString FormDocumentoLeasing::kTituloGravar = QStringLiteral("Importante");

FormDocumentoLeasing::FormDocumentoLeasing(QWidget* pai, const Definicao& d) : QWidget(pai), def_(d)
{
    setObjectName(d.nome);
    setWindowTitle(d.titulo);
    // Closing the form destroys it, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    preenchimento_ = new Preenchimento(this);
    // Both leasing documents open 200 twips from the top of the client area.
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's

    using pecas::novaData;
    using pecas::novoCombo;
    using pecas::rotuloValor;
    quadro_ = new QGroupBox(d.quadro, this);
    grade_ = new QGridLayout(quadro_);
    txtNContrato = novaCaixa(quadro_, QStringLiteral("txtNContrato"), 15);
    poeCampo(grade_, 0, 0, d.rotuloNumero, txtNContrato);
    lblId = rotuloValor(quadro_, d.nomeId);
    poeCampo(grade_, 0, 2, d.rotuloId, lblId);
    lblSituacao = rotuloValor(quadro_, QStringLiteral("lblSituacao"));
    poeCampo(grade_, 0, 4, QStringLiteral("Status"), lblSituacao);
    txtLeasing = novaCaixa(quadro_, QStringLiteral("txtLeasing"), 10);
    poeCampo(grade_, 1, 0, QStringLiteral("Leasing"), txtLeasing);
    cboLeasing = novoCombo(quadro_, QStringLiteral("cboLeasing"), QStringLiteral("Nome da Leasing"));
    grade_->addWidget(cboLeasing, 1, 2, 1, 4);
    // From here to lblSitDatExp the controls are created without a cell in the grid. poeArmador,
    // poeContrato and poeObservacao place some of them; the dates and the two state labels are
    // left for the derived screen to add.
    txtCodArm = novaCaixa(quadro_, QStringLiteral("txtCodArm"), 10);
    cboArm = novoCombo(quadro_, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    txtContrato = novaCaixa(quadro_, QStringLiteral("txtContrato"), 30);
    dtpDoc = novaData(quadro_, QStringLiteral("dtpDoc"));
    dtpExp = novaData(quadro_, QStringLiteral("dtpExp"));
    txtObs = new QPlainTextEdit(quadro_);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setMaximumHeight(60);
    limitaTexto(txtObs, d.limiteObs);
    lblTempo = rotuloValor(quadro_, QStringLiteral("lblTempo"));
    lblSitDatExp = rotuloValor(quadro_, QStringLiteral("lblSitDatExp"), d.larguraSituacao);

    msfStatus = pecas::novaTabela(this, QStringLiteral("msfStatus"));
    cmdIncluir = novoBotao(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdLimpar = novoBotao(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    // Same caption as cmdExcluir but another task: this one deletes the whole document, cmdExcluir
    // one unit of the list.
    cmdApagar = novoBotao(this, d.nomeApagar, QStringLiteral("&Excluir"));

    leasing_ = new ParCodigoNome(txtLeasing, cboLeasing, pecas::parArmador(QStringLiteral("L")));
    armador_ = new ParCodigoNome(txtCodArm, cboArm, pecas::parArmador(QStringLiteral("A")));
    // Refreshes only the lessor's days; the expiry state stays as the look-up left it.
    aoPerderFoco(txtLeasing, [this](QWidget*) { mostraDiasDoLeasing(); });
    aoPerderFoco(txtNContrato, [this](QWidget*) { procura(); });
    connect(msfStatus, &QTableWidget::cellClicked, this, &FormDocumentoLeasing::marcaUnidade);
    // The lambdas call virtual methods, which reach the derived screen because clicks arrive after
    // construction has ended.
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdApagar, &QPushButton::clicked, this, [this] { apagar(); });
    connect(cmdLimpar, &QPushButton::clicked, this, &FormDocumentoLeasing::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreUnidade(false); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreUnidade(true); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { excluirUnidade(); });
}

int FormDocumentoLeasing::linhas(const QTableWidget* grade)
{
    // The blank last row is not counted: 4 rows give 3, and a grid with no rows gives 0 rather
    // than -1.
    return std::max(0, grade->rowCount() - 1);
}

// ---------------------------------------------------------------------------------------------------
// Placing the fields

void FormDocumentoLeasing::poeArmador(int linha)
{
    poeCampo(grade_, linha, 0, QStringLiteral("Armador"), txtCodArm);
    grade_->addWidget(cboArm, linha, 2, 1, 4);
}

void FormDocumentoLeasing::poeContrato(int linha)
{
    poeCampo(grade_, linha, 0, QStringLiteral("Contrato"), txtContrato);
}

void FormDocumentoLeasing::poeObservacao(int linha)
{
    poeCampo(grade_, linha, 0, QStringLiteral("Observação"), txtObs, 5);
}

QWidget* FormDocumentoLeasing::montaLista(QWidget* pai, bool semMargens)
{
    // Adding the table to this layout makes the new widget its parent instead of the form. The
    // caller still has to place the returned widget.
    auto* lista = new QWidget(pai);
    auto* l = new QHBoxLayout(lista);
    if (semMargens)
        l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(msfStatus);
    pecas::poeColunaDeBotoes(l, {cmdIncluir, cmdAlterar, cmdExcluir});
    return lista;
}

void FormDocumentoLeasing::ordem(std::initializer_list<QWidget*> campos)
{
    QWidget* antes = nullptr;
    // Links neighbours front to back: a, b, c gives a to b, then b to c. The order of the calls
    // matters, since each one moves the second widget to just after the first.
    for (QWidget* w : campos) {
        if (antes)
            setTabOrder(antes, w);
        antes = w;
    }
}

// ---------------------------------------------------------------------------------------------------
// The look-up

void FormDocumentoLeasing::procura()
{
    const QString n = normaliza(txtNContrato->text());
    // A disabled number box is not looked up again until LimpaTela enables it.
    if (n.isEmpty() || !txtNContrato->isEnabled())
        return;
    try {
        // Lives inside the try block, so it is destroyed before the handler shows the failure.
        Ampulheta a;
        preenchimento_->novaConsulta();
        carrega(n);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Has to run before the document is read: a change made between the two is then caught at the
// save, whereas in the other order it would pass as already seen.
void FormDocumentoLeasing::tiraRetrato(const QString& tabela, const QString& campoId, const QString& campoNumero, const QString& numero,
                                       const QStringList& colunas)
{
    // Forgotten first, so a number not found, or a query that throws, does not leave the previous
    // document's snapshot in place.
    retrato_.esquece();
    // Table and column names cannot be bound as parameters and are joined into the SQL text, so
    // each goes through this check first; the number itself is bound.
    db::exigeIdentificador(tabela);
    db::exigeIdentificador(campoId);
    db::exigeIdentificador(campoNumero);
    const QVariant id = banco().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(campoId, tabela, campoNumero), {numero});
    if (!id.isValid() || id.isNull())
        return;
    retrato_ = dados::RetratoLinha(tabela, campoId, colunas);
    retrato_.tira(banco(), id.toLongLong());
}

void FormDocumentoLeasing::naoEncontrado()
{
    lblSituacao->setText(QStringLiteral("Inclusão"));
    dtpDoc->setDate(QDate::currentDate());
    dtpExp->setDate(QDate::currentDate());
    // No stored dates stand behind the pickers now, so a save takes the dates they show.
    cabecalhoMostrado_ = false;
}

void FormDocumentoLeasing::mostraCabecalho(const dados::CabecalhoLeasing& d)
{
    lblSituacao->setText(QStringLiteral("Alteração"));
    id_ = d.id;
    lblId->setText(QString::number(d.id));
    // A null date shows today's, never the document shown before; it is saved null while untouched.
    dtpDoc->setDate(d.data.isValid() ? d.data : QDate::currentDate());
    dtpExp->setDate(d.expira.isValid() ? d.expira : QDate::currentDate());
    cabecalhoMostrado_ = true;
    dataGuardada_ = d.data;
    expiraGuardada_ = d.expira;
    // Read back from the picker rather than copied from the document, so the comparison at the
    // save uses what the picker really held.
    dataMostrada_ = dtpDoc->date();
    expiraMostrada_ = dtpExp->date();
    using M = Preenchimento::Modo;
    Preenchimento& p = *preenchimento_;
    p.preenche(txtContrato, d.contrato, M::Correcao);
    p.preenche(txtObs, d.obs, M::Correcao);
    p.preenche(armador_, d.armadorCodigo, M::Correcao);
    // The lessor has to be filled before the next two calls, which read its box and its id.
    p.preenche(leasing_, d.leasingCodigo, M::Correcao);
    mostraDiasDoLeasing();
    // Takes the picker's date, so a null expiry is judged as today's.
    mostraSituacao(dtpExp->date());
}

void FormDocumentoLeasing::mostraDiasDoLeasing()
{
    pecas::mostraDiasDoLeasing(txtLeasing, lblTempo, def_.offHire);
}

void FormDocumentoLeasing::mostraSituacao(const QDate& expira)
{
    if (!leasing_->temEscolha())
        return;
    // Two kinds of absence: an empty optional ends here with the labels untouched, while an
    // invalid value inside it goes on to the document's rule.
    const std::optional<QVariant> dias = dados::diasDoLeasing(banco(), leasing_->id().toLongLong(), def_.offHire);
    if (!dias)
        return;
    const auto [tempo, situacao] = def_.situacao(*dias, expira, QDate::currentDate());
    // An empty text keeps the days already shown by mostraDiasDoLeasing, while the expiry state is
    // written even when empty.
    if (!tempo.isEmpty())
        lblTempo->setText(tempo);
    lblSitDatExp->setText(situacao);
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Limpar, Excluir

bool FormDocumentoLeasing::recusa(const QString& mensagem, QWidget* foco)
{
    aviso(mensagem, kTituloGravar);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

// Stops at the first refusal, so one message shows at a time. It has to pass before
// preencheCabecalho, which reads the ids of both pairs without asking whether anything was chosen.
bool FormDocumentoLeasing::confereCabecalho()
{
    if (normaliza(txtNContrato->text()).isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero da Reserva !"), txtNContrato);
    if (!leasing_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
    for (QDateEdit* d : {dtpDoc, dtpExp})
        if (dataDigitadaInvalida(d))
            return recusa(QStringLiteral("Data Invalida !"), d);
    return true;
}

void FormDocumentoLeasing::preencheCabecalho(dados::CabecalhoLeasingAGravar& c) const
{
    c.id = id_;
    c.numero = txtNContrato->text();
    // If the stored date is null and the picker showed 10 May, a picker still on 10 May saves null
    // and one moved to 12 May saves 12 May. Moving away and back to 10 May counts as untouched.
    c.data = cabecalhoMostrado_ && dtpDoc->date() == dataMostrada_ ? dataGuardada_ : dtpDoc->date();
    c.expira = cabecalhoMostrado_ && dtpExp->date() == expiraMostrada_ ? expiraGuardada_ : dtpExp->date();
    c.armId = armador_->id().toLongLong();
    c.leasId = leasing_->id().toLongLong();
    c.contrato = preenchimento_->texto(txtContrato, txtContrato->text()).toString();
    c.obs = preenchimento_->texto(txtObs, txtObs->toPlainText()).toString();
    // Local time of this workstation, not the database server's.
    c.alteracao = QDateTime::currentDateTime();
    c.usuario = sessao().UsuarioLogin;
}

void FormDocumentoLeasing::limpar()
{
    Mostra_Tipos();
    LimpaTela();
}

// Does not reset the units grid, so both callers here run Mostra_Tipos first. The two pickers keep
// their dates until a look-up sets them again.
void FormDocumentoLeasing::LimpaTela()
{
    txtNContrato->clear();
    // Must come before the setFocus at the end, as a disabled box cannot take the focus.
    txtNContrato->setEnabled(true);
    for (QLabel* l : {lblSituacao, lblId, lblTempo, lblSitDatExp})
        l->clear();
    txtContrato->clear();
    txtObs->clear();
    leasing_->limpa();
    armador_->limpa();
    id_ = 0;
    retrato_.esquece();
    preenchimento_->novaConsulta();
    cabecalhoMostrado_ = false;
    limpaDocumento();
    txtNContrato->setFocus(Qt::OtherFocusReason);
}

// Asks for no confirmation, unlike excluiUnidadeDaLista, so the caller has to. When the deletion
// does not go through, the screen stays as it was.
void FormDocumentoLeasing::excluiDocumento(const std::function<void(db::Connection&)>& exclui)
{
    if (gravaNoBanco(exclui)) {
        Mostra_Tipos();
        LimpaTela();
    }
}

void FormDocumentoLeasing::excluiUnidadeDaLista(const QString& numero, const std::function<void(db::Connection&)>& exclui)
{
    if (!pergunta(QStringLiteral(" Confirma exclusão, do Container( ") + numero + QStringLiteral(" ) ? ")))
        return;
    if (gravaNoBanco(exclui)) {
        // The reset has to come first: Lista_Cntr fills from the blank last row, and without it
        // the units would be added below the old ones.
        Mostra_Tipos();
        Lista_Cntr();
    }
}

// ---------------------------------------------------------------------------------------------------
// Grids

int FormDocumentoLeasing::poeLinha(QTableWidget* grade, const QStringList& colunas, int colunaEsquerda)
{
    // Relies on the blank last row being there: with 4 rows, row 3 is written and the count
    // becomes 5, leaving row 4 blank for the next call.
    const int l = grade->rowCount() - 1;
    for (int c = 0; c < colunas.size(); ++c) {
        auto* i = new QTableWidgetItem(colunas.at(c));
        // The default of -1 matches no column, so every cell is centred.
        i->setTextAlignment(c == colunaEsquerda ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        grade->setItem(l, c, i);
    }
    grade->setRowCount(l + 2);
    return l;
}

// Only cells that already have an item can be coloured, so the row must be written first; others
// are skipped.
void FormDocumentoLeasing::pinta(QTableWidget* grade, int linha, std::initializer_list<int> colunas, const QColor& cor)
{
    for (const int c : colunas)
        if (QTableWidgetItem* i = grade->item(linha, c))
            i->setBackground(cor);
}

QString FormDocumentoLeasing::celula(const QTableWidget* grade, int linha, int coluna)
{
    // A negative row, such as the current row when there is none, gives an empty text. So does a
    // cell without an item, and the caller cannot tell these from a blank cell.
    const QTableWidgetItem* i = linha >= 0 ? grade->item(linha, coluna) : nullptr;
    return i ? i->text().trimmed() : QString();
}

void FormDocumentoLeasing::marcaUnidade(int linha, int coluna)
{
    constexpr int kMarca = 2;
    // Clicks count in columns 2 to 5 and not on the blank last row: with 4 rows, linhas is 3 and a
    // click on row 3 is ignored.
    if (coluna < kMarca || coluna > 5 || linha >= linhas(msfStatus))
        return;
    // The remembered row may no longer exist in a shorter grid, hence the item check. After a
    // refill the old index would point at another unit's row, which is why esqueceMarca exists to
    // drop it.
    if (linhaMarcada_ >= 0 && msfStatus->item(linhaMarcada_, kMarca))
        msfStatus->item(linhaMarcada_, kMarca)->setBackground(Qt::white);
    linhaMarcada_ = linha;
    if (msfStatus->item(linha, kMarca))
        msfStatus->item(linha, kMarca)->setBackground(kMarcada);
    // Whichever column was clicked, the current cell ends in the marked column of that row.
    msfStatus->setCurrentCell(linha, kMarca);
}

}  // namespace qv::plan
