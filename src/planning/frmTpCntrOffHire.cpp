/*
 * Runs the dialog that adds one unit to an off-hire authorisation or alters one already on it. The
 * constructor builds the boxes, wires the checks and ends with carrega, which fills them only when
 * altering. When adding, leaving the number box runs verificaNumero, which refuses bad, listed or
 * present units and takes tare and type from the register. relacionar tests the boxes again, saves
 * through Gravacao, then appends a row to the authorisation screen or has it refresh its lists.
 * ab_.alteracao separates the two modes, and retrato_ carries the stored line from load to save.
 */
#include "planning/frmTpCntrOffHire.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "planning/dados/Leasing.h"
#include "planning/frmZIROffHire.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv::plan {

namespace {

// What the masked date box reads with nothing typed. Both date checks compare with it character
// for character to tell no date from a wrong one, so it must keep the shape of the mask
// ##/##/####.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kJaRelacionado = QStringLiteral("Container já Relacionado !");

}  // namespace

// abertura is moved into ab_, so the rest of the form reads ab_ and not the parameter.
frmTpCntrOffHire::frmTpCntrOffHire(frmZIROffHire* autorizacao, AberturaOffHire abertura)
    : SubFormularioLeasing(autorizacao), ab_(std::move(abertura)), autorizacao_(autorizacao)
{
    setObjectName(QStringLiteral("frmTpCntrOffHire"));
    setWindowTitle(QStringLiteral("Cadastro dos Container de Off-Hire"));

    auto* quadro = new QGroupBox(QStringLiteral("Container"), this);
    auto* g = new QGridLayout(quadro);
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"), 13);
    poeCampo(g, 0, 0, QStringLiteral("Nº Container"), txtCntr);
    txtTara = novaCaixa(quadro, QStringLiteral("txtTara"), 4);
    poeCampo(g, 1, 0, QStringLiteral("Tara"), txtTara);
    rozOnHire = novaCaixa(quadro, QStringLiteral("rozOnHire"));
    defineMascara(rozOnHire, QStringLiteral("##/##/####"));
    poeCampo(g, 2, 0, QStringLiteral("Data do OnHire"), rozOnHire);
    txtTpCntr = novaCaixa(quadro, QStringLiteral("txtTpCntr"), 10);
    poeCampo(g, 3, 0, QStringLiteral("Code"), txtTpCntr);
    cboTpCntr = pecas::novoCombo(quadro, QStringLiteral("cboTpCntr"), QStringLiteral("Descrição do Tipo"));
    cboTpCntr->setMinimumWidth(240);
    g->addWidget(cboTpCntr, 3, 2);
    txtCriterio = novaCaixa(quadro, QStringLiteral("txtCriterio"), 20);
    poeCampo(g, 4, 0, QStringLiteral("Critério/Seguro"), txtCriterio);

    montaJanela(quadro);

    // Neighbours in the array are linked pair by pair, so its order is the tab order. The
    // criterion box comes last, after the two buttons.
    QWidget* ordem[] = {txtCntr, txtTara, rozOnHire, txtTpCntr, cboTpCntr, cmdGravar, cmdSair, txtCriterio};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    filtroNumerico(txtTara, QStringLiteral("Importante !"));
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {.tabela = QStringLiteral("CNTR_TYPE"), .campoCodigo = QStringLiteral("TYPE_CODE"),
                               .campoNome = QStringLiteral("TYPE_DESC"), .campoId = QStringLiteral("TYPE_ID")});
    preenchimento_ = new Preenchimento(this);
    aoPerderFoco(txtCntr, [this](QWidget* novo) { verificaNumero(novo); });
    aoPerderFoco(rozOnHire, [this](QWidget* novo) { verificaData(novo); });
    // Qt emits textEdited for typing and not for setText, so the normalising done in
    // verificaNumero keeps the id while a keystroke drops it.
    connect(txtCntr, &QLineEdit::textEdited, this, [this] { dblCntrId = 0; });
    connect(cmdGravar, &QPushButton::clicked, this, &frmTpCntrOffHire::relacionar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    carrega();
}

// Adding leaves the boxes empty. Altering first shows what the opener passed and then what the
// database holds, so a failing read still leaves number, tare and date on the screen.
void frmTpCntrOffHire::carrega()
{
    txtCntr->setFocus(Qt::OtherFocusReason);
    if (!ab_.alteracao)
        return;
    using M = Preenchimento::Modo;
    Preenchimento& p = *preenchimento_;
    dblCntrId = ab_.cntrId;
    p.preenche(txtCntr, ab_.numero, M::Correcao);
    p.preenche(txtTara, ab_.tara.isEmpty() ? QStringLiteral("0") : ab_.tara, M::Correcao);
    // A blank mask does not parse, so the box is filled with a null value. A valid day goes in as
    // a date together with its bare digits, 05/03/2020 as 05032020, since the mask holds the
    // slashes.
    const QDate onHire = QDate::fromString(ab_.onHire, QStringLiteral("dd/MM/yyyy"));
    p.preenche(rozOnHire, onHire.isValid() ? QVariant(onHire) : QVariant(), M::Correcao,
               onHire.isValid() ? std::optional<QString>(onHire.toString(QStringLiteral("ddMMyyyy"))) : std::nullopt);
    // An alteration keeps its unit, and verificaNumero returns at once in this mode.
    txtCntr->setEnabled(false);
    try {
        const Ampulheta a;
        if (ab_.offhireId > 0) {
            if (ab_.alteracao && ab_.linhaId > 0) {
                // The snapshot is taken before the line is read for display. A change made by
                // another workstation between the two reads then shows up as a difference at the
                // save.
                retrato_ = dados::RetratoLinha(QStringLiteral("OFFHIRE_CNTR"), QStringLiteral("OFFCNTR_ID"),
                                               {QStringLiteral("OFFCNTR_DTONHIRE"), QStringLiteral("OFFCNTR_CRITERIO")});
                retrato_.defineMensagens(QString(), dados::kLinhaOffHireExcluida);
                retrato_.tira(banco(), ab_.linhaId);
            }
            // A stored line: its type and criterion as they stand now, not as the list read them.
            if (const auto linha = dados::linhaOffHireParaAlterar(banco(), ab_.offhireId, ab_.cntrId)) {
                p.preenche(tipo_, linha->tipoCodigo, M::Correcao);
                p.preenche(txtCriterio, linha->criterio, M::Correcao);
            }
        } else {
            // A line listed but not yet stored: what the list holds of it.
            p.preenche(txtCriterio, ab_.criterio, M::Correcao);
            if (const auto u = dados::containerParaOffHire(banco(), ab_.numero))
                p.preenche(tipo_, u->tipoCodigo, M::Correcao);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Tests run from the cheapest to the ones that need the database, and the first refusal ends the
// method. The register is read only for a number that has passed them.
void frmTpCntrOffHire::verificaNumero(QWidget* novo)
{
    // Going to Sair skips the check, so a half-typed number does not hold the clerk in the form.
    if (ab_.alteracao || novo == cmdSair)
        return;
    const QString n = NormalizaCntr(txtCntr->text());
    txtCntr->setText(n);
    // Shows the message and puts the focus back in the number box. It returns nothing, which lets
    // each refusal be written as a single return.
    const auto volta = [this](const QString& m) {
        aviso(m);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    // An empty box names the list's blank last row: a unit already there.
    if (n.isEmpty())
        return volta(kJaRelacionado);
    if (!ValidaPrefixoCntr(n.left(4)))
        return volta(QStringLiteral("Número errado !"));
    // The complete test applies to a number of 11 characters, four of prefix and seven digits. Any
    // other length goes on with the prefix test alone.
    if (n.size() == 11)
        if (const QString falha = FalhaNumeroCntr(n, TesteCntr::Completo); !falha.isEmpty())
            return volta(falha);
    if (ab_.numerosListados.contains(n))
        return volta(kJaRelacionado);
    try {
        db::Connection& c = banco();
        Ampulheta a;
        if (dados::unidadeNoDeposito(c, n)) {
            // The wait cursor is put back before the message opens, because a is still in scope
            // while the box is up.
            a.restaura();
            return volta(QStringLiteral("Container já esta no Terminal !"));
        }
        dblCntrId = 0;
        // Another unit: the tare and type the previous one's register row filled are emptied first (what
        // the clerk typed stays), so that an unregistered unit never takes them.
        preenchimento_->novaConsulta();
        // A number missing from the register is not refused: dblCntrId stays 0 and the clerk fills
        // in tare and type.
        if (const auto u = dados::containerParaOffHire(c, n)) {
            using M = Preenchimento::Modo;
            preenchimento_->preenche(txtTara, u->tara.isEmpty() ? QVariant() : QVariant(u->tara), M::NovaLinha);
            preenchimento_->preenche(tipo_, u->tipoCodigo, M::NovaLinha);
            dblCntrId = u->cntrId;
            // This test comes last because it needs the register id that the look-up above has
            // just returned.
            if (const auto linha = dados::linhaAbertaDaUnidade(c, u->cntrId)) {
                a.restaura();
                cmdGravar->setEnabled(false);
                return volta(dados::recusaUnidadeEsperada(linha->numero));
            }
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// A blank mask counts as no date and passes. A half-typed 12/0_/____ or an impossible 31/02/2020
// is neither blank nor a date, so it turns Gravar off and takes the focus back.
void frmTpCntrOffHire::verificaData(QWidget* novo)
{
    if (novo == cmdSair)
        return;
    const QString d = textoMascarado(rozOnHire);
    if (d != kDataVazia && !QDate::fromString(d, QStringLiteral("dd/MM/yyyy")).isValid()) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data Invalida !"));
        rozOnHire->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdGravar->setEnabled(true);
}

void frmTpCntrOffHire::relacionar()
{
    // No number, no unit: the number check, which runs as the box is left, says why.
    if (NormalizaCntr(txtCntr->text()).isEmpty()) {
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!tipo_->temEscolha()) {
        aviso(QStringLiteral("Por favor selecione o Tipo do Container !"));
        txtTpCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString taraTexto = txtTara->text().trimmed();
    // Empty text gives no value and is saved as null. Text that leNumero cannot read gives no
    // value either, so the test below looks at taraTexto to tell the two apart.
    const std::optional<double> tara = taraTexto.isEmpty() ? std::optional<double>() : leNumero(taraTexto);
    if (!taraTexto.isEmpty() && !tara) {
        aviso(QStringLiteral("Somente numero !"));
        txtTara->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString onHire = textoMascarado(rozOnHire);
    // A click on Gravar comes before the date box's own check: a date that is none is refused here
    // too, never stored as no date.
    if (onHire != kDataVazia && !QDate::fromString(onHire, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        rozOnHire->setFocus(Qt::OtherFocusReason);
        return;
    }
    // u is filled before the save starts and g during it. The lambdas below hold references to
    // both, so they are valid only while this method runs.
    dados::UnidadeOffHireAGravar u;
    u.numero = NormalizaCntr(txtCntr->text());
    u.tipoId = tipo_->id().toLongLong();
    u.tara = tara ? QVariant(*tara) : QVariant();
    u.alteracao = ab_.alteracao;
    u.linhaId = ab_.linhaId;
    u.onHire = onHire == kDataVazia ? QDate() : QDate::fromString(onHire, QStringLiteral("dd/MM/yyyy"));
    // The apostrophes go first, so the limit of 20 counts the characters that are left.
    u.criterio = semApostrofos(txtCriterio->text()).left(20);
    u.usuario = sessao().UsuarioLogin;
    dados::UnidadeOffHireGravada g;
    Gravacao(this)
        .confereLinha(retrato_, txtCriterio)
        .grava([&](db::Connection& c) { g = dados::gravaUnidadeOffHire(c, u); })
        .depois([&] {
            // autorizacao_ is a QPointer and reads null once the screen is destroyed, so the lists
            // are touched only while it exists.
            if (autorizacao_) {
                if (ab_.alteracao) {
                    autorizacao_->Mostra_Tipos();
                    autorizacao_->Lista_Cntr();
                } else {
                    // The texts go by position and must follow the columns of the unit list. Tare
                    // and date go as shown, so a missing date travels as the blank mask, which
                    // carrega reads back as no date.
                    autorizacao_->adicionaLinha({QStringLiteral("0"), QString::number(g.cntrId), QString(), u.numero, txtTpCntr->text().trimmed(),
                                                 cboTpCntr->currentText().trimmed(), taraTexto, onHire, QString(), u.criterio});
                }
            }
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::plan
