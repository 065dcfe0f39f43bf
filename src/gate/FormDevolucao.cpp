/*
 * Builds and runs what the container return screens share, with the differences between them
 * coming in through Familia. Leaving the container box starts procuraContainer, which tests the
 * number, resets the earlier fill and passes control to procuraUnidade. The ids of the unit in
 * hand are valid only for the number in numeroLembrado_, and any other text in the box drops them.
 * A save runs the confere checks, fills the record through preencheDevolucao and ends in
 * aposGravar. The poe functions that create the depot pair and the remarks box must run before the
 * code that dereferences them.
 */
#include "gate/FormDevolucao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv::portaria {

FormDevolucao::FormDevolucao(QWidget* pai, const Familia& familia)
    : FormPortaria(pai, familia.nome, familia.titulo), atividade_(familia.atividade)
{
    // Options not named here keep the defaults of Opcoes, so F4 pasting and the tare filter stay
    // on.
    cntr = new BlocoContainer(fraRecebimento,
                              {.tiposDeNumeroCurto = familia.tiposDeNumeroCurto, .regraDoTipo = familia.regraDoTipo, .avisoDaTara = familia.avisoDaTara, .filtraMgw = familia.filtraMgw});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, familia.ordemMotorista);
    filtroAlfanumerico(mot->txtPlaca);
    // The two buttons are passed so that the date check can tell when the focus is leaving for one
    // of them.
    quando = new BlocoDataHora(fraRecebimento, familia.verificacaoData, cmdLimpar, cmdSair);

    poe(cntr->txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(cntr->txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 1, 0, QStringLiteral("Armador"));
    // The name column varies by family. Lines with ARM_COMPLETED filled are left out too, which
    // parArmadorExportacao does not do.
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 1, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = familia.nomeDoArmador,
                    .campoId = QStringLiteral("ARM_ID"),
                    .condicao = QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")},
                   QStringLiteral("Nome do armador"));
    poe(cntr->txtTara, 1, 4, QStringLiteral("Tara"));
}

// Creates navio_ and txtCodNav, which confereEscolhas dereferences for Escolha::Navio: a screen
// may ask for that choice only after calling this. The same holds for poeCliente and
// Escolha::Cliente.
void FormDevolucao::poeNavioEViagem(int linha, int larguraViagem)
{
    txtCodNav = caixa(QStringLiteral("txtCodNav"), 10, linha, 0, QStringLiteral("Navio"));
    navio_ = par(txtCodNav, QStringLiteral("cboNavio"), linha, 2, parNavio(), QStringLiteral("Nome do navio"));
    txtViagem = caixa(QStringLiteral("txtViagem"), larguraViagem, linha, 4, QStringLiteral("Viagem"));
    filtroAlfanumerico(txtViagem);
}

void FormDevolucao::poeCliente(int linha, const QString& rotulo, const QString& nomeAcessivel)
{
    txtCodCliente = caixa(QStringLiteral("txtCodCliente"), 37, linha, 0, rotulo);
    cliente_ = par(txtCodCliente, QStringLiteral("cboCliente"), linha, 2,
                   {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"),
                    .campoNome = QStringLiteral("CLIENTE_NOME"), .campoId = QStringLiteral("CLIENTE_ID"),
                    .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true},
                   nomeAcessivel);
}

// Must run before abreTela, which dereferences deposito_ to propose the user's depot, and before
// preencheDevolucao, which reads it.
void FormDevolucao::poeDeposito(int linha, int coluna, const QString& rotulo)
{
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, linha, coluna, rotulo);
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), linha, coluna + 2, parDepositoEmUso(), QStringLiteral("Nome do depósito"));
}

void FormDevolucao::poeObservacaoEIntercambio(const QString& descricaoDoIntercambio, int vaoDoIntercambio)
{
    txtObs = observacao(QStringLiteral("txtObs"), 200, 10, 0, QStringLiteral("Observação .:"), 7);
    lblInter = rotuloIntercambio(descricaoDoIntercambio);
    poe(lblInter, 11, 0, QStringLiteral("Nº Intercambio"), vaoDoIntercambio);
    grade->setColumnStretch(7, 1);
}

void FormDevolucao::abreTela()
{
    // Everything a check accepted belongs to the number it accepted it for.
    connect(cntr->txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Writing the remembered number back leaves the ids alone. Deleting its last digit drops
        // them, and typing the digit again does not bring them back, since numeroLembrado_ is
        // empty by then: the check has to run again.
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    aoPerderFoco(cntr->txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    // Leaving the plate or the CPF for Sair checks nothing.
    aoPerderFoco(mot->txtPlaca, [this](QWidget* novoFoco) {
        if (novoFoco != cmdSair)
            conferePlaca();
    });
    mot->naoConfereAoSair(cmdSair);
    // The depot is proposed after limpaTela so that clearing cannot undo it.
    aoLimpar([this] {
        limpaTela();
        cntr->txtCntr->setFocus(Qt::OtherFocusReason);
        selecionaDepositoDoUsuario(*deposito_);
    });
    // A failure is told and the screen still opens, with the print box ticked and the focus set.
    // If the date and time fail, the depot is not proposed either.
    try {
        PreencheDataHora();
        selecionaDepositoDoUsuario(*deposito_);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    chkImpress->setChecked(true);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

void FormDevolucao::PreencheDataHora()
{
    quando->preenche();
}

// An id of 0 means that no unit is in hand; preencheDevolucao passes 0 on in the same sense.
void FormDevolucao::esqueceUnidade()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = precadId_ = 0;
    esqueceCorrecao();
}

// ---------------------------------------------------------------------------------------------------
// The container check

void FormDevolucao::procuraContainer(QWidget* novoFoco)
{
    // No number to look up ends the check here, before the earlier fill is reset.
    const std::optional<QString> procurado = numeroProcurado(*cntr, novoFoco);
    if (!procurado)
        return;
    const QString& numero = *procurado;
    Ampulheta ampulheta;
    // A refused number returns before novaConsulta, so the record of what was filled in is reset
    // only for an accepted one.
    if (!numeroAceito(*cntr, numero, ampulheta))
        return;
    // A new look-up: nothing the previous unit filled in stays, but for what the clerk typed.
    preenchimento_->novaConsulta();
    if (!procuraUnidade(numero, ampulheta))
        return;
    // The wait cursor is put back before the instruction window can open. The instruction is
    // looked up only when procuraUnidade answered true.
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(banco(), numero))
        plan::MostraInstrucao(*inst);
}

// True means that the clerk was warned and the screen cleared, so the caller must stop with this
// number. False covers both a number without a schedule and one whose ship and voyage come back
// empty.
bool FormDevolucao::naRelacaoDeDescarga(const QString& numero, Ampulheta& ampulheta)
{
    db::Connection& c = banco();
    if (!ExisteScheduleCntr(c, numero))
        return false;
    const QString navio = NavioViagemSchedule(c, numero);
    if (navio.isEmpty())
        return false;
    ampulheta.restaura();
    aviso(QStringLiteral("Container na Relação de Descarga, Navio/Viagem - ") + navio);
    limpaTela();
    return true;
}

void FormDevolucao::mostraCodigos(Preenchimento::Modo modo, std::initializer_list<std::pair<ParCodigoNome*, QString>> codigos)
{
    // Only NovaLinha passes the code through codigoLido; in the other modes the text goes on as it
    // is, so an empty code reaches preenche as an empty text.
    for (const auto& [par, codigo] : codigos)
        preenchimento_->preenche(par, modo == Preenchimento::Modo::NovaLinha ? codigoLido(codigo) : QVariant(codigo), modo);
}

// ---------------------------------------------------------------------------------------------------
// The truck check

void FormDevolucao::placaSemPreCadastro(const QString& placa, bool novaEntrada)
{
    aviso(QStringLiteral("Placa do Caminhão (") + placa + QStringLiteral(") não esta no Pre-Cadastro !"));
    mot->txtMotorista->setFocus(Qt::OtherFocusReason);
    // Only a new entry is cleared; otherwise the boxes keep their contents and the clerk goes on
    // from the driver's name.
    if (novaEntrada)
        limpaTela();
}

// ---------------------------------------------------------------------------------------------------
// The save

bool FormDevolucao::confereEscolhas(std::initializer_list<Escolha> escolhas)
{
    // The caller's order decides what is told, and the first missing choice ends the check: with
    // {Tipo, Armador} both missing, only the type is asked for and its code box is passed to
    // recusa.
    for (const Escolha escolha : escolhas) {
        switch (escolha) {
        case Escolha::Tipo:
            if (!cntr->tipo->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cntr->txtTpCntr);
            break;
        case Escolha::Armador:
            if (!armador_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Armador do Container !"), txtCodArm);
            break;
        case Escolha::Navio:
            if (!navio_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
            break;
        case Escolha::Cliente:
            if (!cliente_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Importador !"), txtCodCliente);
            break;
        case Escolha::Transportadora:
            if (!mot->transportadora->temEscolha())
                return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
            break;
        }
    }
    return true;
}

// A false answer leaves the screen already cleared, so the save must stop and not read the boxes
// again.
bool FormDevolucao::confereDataDoPreCadastro(const QDateTime& entrada, qint64 precadId)
{
    if (ValidaDataPreCadReceb(banco(), entrada, precadId))
        return true;
    aviso(dados::kEntradaAntesDoPreCadastro);
    limpaTela();
    return false;
}

// crunId_ counts only for the number the last check accepted. If the box was checked with one
// number and the save comes with another, 0 is passed on, so the entry is not tied to the first
// unit's visit.
void FormDevolucao::preencheDevolucao(dados::EntradaDaTela& d, const QString& numero, const QDateTime& entrada,
                                      const NumerosDaUnidade& numeros, const QString& solicitacao)
{
    // Taken before the number is written back: writing another number forgets the visit in hand.
    const qint64 crunIdTela = numeroLembrado_ == numero ? crunId_ : 0;
    escreveNumeroGravado(*cntr, numero, numeroLembrado_);
    preencheEntrada(d, numero, crunIdTela, entrada, {*deposito_, *armador_, *cntr, *mot, numeros, solicitacao, *txtObs, *chkHandling});
    // Kept apart from numeroLembrado_, which any edit of the box clears, so that traduzRecusa can
    // still refer to the number being saved when the database refuses it.
    numeroGravado_ = numero;
}

std::optional<QString> FormDevolucao::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, numeroGravado_, atividade_);
}

void FormDevolucao::aposGravar()
{
    // Forgotten before printing, so a receipt that fails cannot leave the saved unit in hand. The
    // receipt takes its visit from visitaGravada(), as crunId_ is already 0.
    esqueceUnidade();
    if (chkImpress->isChecked())
        imprimeRecibo(visitaGravada(), Recibo::Entrada);
    limpaTela();
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv::portaria
