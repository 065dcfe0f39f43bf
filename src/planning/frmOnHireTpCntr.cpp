/*
 * Edits one container-type line of a reservation: the count ordered, the count gone out and the
 * balance. The opening data in ab_ decides between adding and altering, and carrega() brings the
 * stored line only for an alteration. Focus loss drives the work on screen: leaving the code box
 * looks the type up, leaving a count refreshes the balance. relacionar() validates the boxes,
 * saves through Gravacao against the snapshot carrega() took, has the reservation screen read its
 * types again and closes the dialog.
 */
#include "planning/frmOnHireTpCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/Leasing.h"
#include "planning/frmZIROnHire.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace qv::plan {

namespace {

const QString kTituloCampo = QStringLiteral("Importante");

// A quantity box: an empty box reads 0; nullopt for a text that is not a whole number.
std::optional<int> quantidade(const QLineEdit* caixa)
{
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return 0;
    const std::optional<double> v = leNumero(t);
    // A fraction is refused, not rounded: "12" gives 12, while "2,5" reads as 2.5, differs from
    // its floor of 2 and gives nullopt.
    if (!v || *v != std::floor(*v))
        return std::nullopt;
    return int(*v);
}

}  // namespace

// The reservation is held in a QPointer, which turns null if that screen is destroyed while the
// dialog is open, so its later uses test it first.
frmOnHireTpCntr::frmOnHireTpCntr(frmZIROnHire* reserva, AberturaTipo abertura)
    : SubFormularioLeasing(reserva), ab_(std::move(abertura)), reserva_(reserva)
{
    setObjectName(QStringLiteral("frmOnHireTpCntr"));
    setWindowTitle(QStringLiteral("Cadastro de Tipo de Container no OnHire"));

    auto* quadro = new QGroupBox(QStringLiteral("Tipo do Container"), this);
    auto* g = new QGridLayout(quadro);
    txtTpCntr = novaCaixa(quadro, QStringLiteral("txtTpCntr"), 10);
    txtTpCntr->setMaximumWidth(80);
    poeCampo(g, 0, 0, QStringLiteral("Tipo "), txtTpCntr);
    cboTpCntr = pecas::novoCombo(quadro, QStringLiteral("cboTpCntr"), QStringLiteral("Descrição do Tipo"));
    cboTpCntr->setMinimumWidth(260);
    g->addWidget(cboTpCntr, 0, 2, 1, 4);
    txtQtdBkg = novaCaixa(quadro, QStringLiteral("txtQtdBkg"), 6);
    poeCampo(g, 1, 0, QStringLiteral("Qtd. Booking"), txtQtdBkg);
    txtQtdBkgSaido = novaCaixa(quadro, QStringLiteral("txtQtdBkgSaido"), 6);
    poeCampo(g, 1, 2, QStringLiteral("Qtd. Saidos"), txtQtdBkgSaido);
    lblSaldo = pecas::rotuloValor(quadro, QStringLiteral("lblSaldo"), 60);
    poeCampo(g, 1, 4, QStringLiteral("Saldo"), lblSaldo);

    montaJanela(quadro);

    QWidget* ordem[] = {txtTpCntr, cboTpCntr, txtQtdBkg, txtQtdBkgSaido, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    filtroNumerico(txtQtdBkg, kTituloCampo);
    filtroNumerico(txtQtdBkgSaido, kTituloCampo);
    aoPerderFoco(txtTpCntr, [this](QWidget*) { buscaTipo(); });
    connect(cboTpCntr, &ComboNome::abrindoLista, this, &frmOnHireTpCntr::listaTipos);
    // The signal also fires when code changes the selection, and with -1 when the selection is
    // cleared.
    connect(cboTpCntr, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        // With the code box still empty, the choice came from the list and is checked here; a
        // typed code gets its warning from buscaTipo(). The test has to come before
        // MostraCodigoCombo(), which puts the chosen code in that box.
        if (txtTpCntr->text().isEmpty() && !ab_.alteracao)
            avisaDuplicado(cboTpCntr->itemData(i).toLongLong(), QStringLiteral("Importante !"));
        MostraCodigoCombo(cboTpCntr, txtTpCntr);
    });
    aoPerderFoco(txtQtdBkg, [this](QWidget*) { saiQuantidade(false); });
    aoPerderFoco(txtQtdBkgSaido, [this](QWidget*) { saiQuantidade(true); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmOnHireTpCntr::relacionar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // Created before carrega(), which dereferences it to fill the boxes.
    preenchimento_ = new Preenchimento(this);
    carrega();
}

void frmOnHireTpCntr::carrega()
{
    txtTpCntr->setFocus(Qt::OtherFocusReason);
    // A new line has nothing to load: the boxes stay empty and retrato_ stays as constructed.
    if (!ab_.alteracao || ab_.linhaId == 0)
        return;
    try {
        Ampulheta a;
        retrato_ = dados::RetratoLinha(QStringLiteral("ONHIRE_CNTR_TYPE"), QStringLiteral("ONHIRE_CT_ID"),
                                       {QStringLiteral("TYPE_ID"), QStringLiteral("ONHIRE_CT_QTD"), QStringLiteral("ONHIRE_CT_QTDSAIDO")});
        // The snapshot comes before the read that fills the boxes. In the opposite order, a change
        // made between the two would be in the snapshot but not on screen, and the save would
        // overwrite it unnoticed.
        retrato_.tira(banco(), ab_.linhaId);
        const std::optional<dados::LinhaTipoOnHire> linha = dados::linhaTipoOnHire(banco(), ab_.onhireId, ab_.linhaId);
        if (!linha)
            return;
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        // A null count shows 0.
        const auto conta = [](const QVariant& v) { return v.isNull() ? QVariant(0) : v; };
        p.preenche(txtQtdBkg, conta(linha->qtd), M::Correcao, pecas::quantidadeOuZero(linha->qtd));
        p.preenche(txtQtdBkgSaido, conta(linha->saidos), M::Correcao, pecas::quantidadeOuZero(linha->saidos));
        p.preenche(lblSaldo, conta(linha->saldo), M::Correcao, pecas::quantidadeOuZero(linha->saldo));
        a.restaura();
        p.preenche(txtTpCntr, linha->codigo, M::Correcao);
        // Filling the box by code causes no focus loss, so the lookup is called directly. It is
        // needed because relacionar() takes the type from the combo, not from the code box.
        buscaTipo();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Asks the grid for its types at each call through a callback that may be unset, in which case no
// warning is given. With types 5 and 8 listed, choosing 8 warns and returns the focus to the code;
// choosing 6 does nothing.
void frmOnHireTpCntr::avisaDuplicado(qint64 tipoId, const QString& titulo)
{
    // A warning only: the same type may be listed twice.
    if (ab_.tiposListados && ab_.tiposListados().contains(tipoId)) {
        aviso(QStringLiteral("Tipo do Container já Relacionado !"), titulo);
        txtTpCntr->setFocus(Qt::OtherFocusReason);
    }
}

bool frmOnHireTpCntr::buscaTipo()
{
    const std::optional<qint64> tipoId = buscaTipoDoEditor(txtTpCntr, cboTpCntr, QStringLiteral("Importante ! "), dados::TiposDoEditor::Todos);
    if (!tipoId)
        return false;
    // An altered line's own type is already in the grid, so checking it would warn about the line
    // itself.
    if (!ab_.alteracao)
        avisaDuplicado(*tipoId, QStringLiteral("Importante ! "));
    return true;
}

void frmOnHireTpCntr::listaTipos()
{
    listaTiposDoEditor(cboTpCntr, dados::TiposDoEditor::Todos);
}

// Shows ordered minus gone out, so 10 and 4 give 6. With sempre false an ordered count of 0 leaves
// the label alone; with sempre true an empty ordered box and 4 gone out show -4. If either text is
// not a whole number, the old balance stays.
void frmOnHireTpCntr::saiQuantidade(bool sempre)
{
    const std::optional<int> qtd = quantidade(txtQtdBkg);
    const std::optional<int> saidos = quantidade(txtQtdBkgSaido);
    if (qtd && saidos && (sempre || *qtd > 0))
        lblSaldo->setText(QString::number(*qtd - *saidos));
}

void frmOnHireTpCntr::relacionar()
{
    const auto recusa = [](const QString& m, QWidget* foco) {
        aviso(m);
        foco->setFocus(Qt::OtherFocusReason);
    };
    if (cboTpCntr->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
    // A count left as the altered line showed it goes back as stored; a typed one is read and checked.
    const auto guardado = [&](QWidget* caixa) -> std::optional<int> {
        // nullopt sends the caller to the text in the box: on a new line, or once the box no
        // longer holds what carrega() put there.
        if (!ab_.alteracao || !preenchimento_->intocada(caixa))
            return std::nullopt;
        return int(std::llround(preenchimento_->valor(caixa, {}).toDouble()));
    };
    const std::optional<int> qtdLida = guardado(txtQtdBkg), saidosLidos = guardado(txtQtdBkgSaido), saldoLido = guardado(lblSaldo);
    const std::optional<int> qtd = qtdLida ? qtdLida : quantidade(txtQtdBkg);
    // Only a count read from the box must be above zero. A line stored with 0 ordered can still
    // have its type altered, while a 0 typed on a new line is refused.
    if (!qtd || (!qtdLida && *qtd <= 0))
        return recusa(QStringLiteral("Por favor informe Valor valido !"), txtQtdBkg);
    const std::optional<int> saidos = saidosLidos ? saidosLidos : quantidade(txtQtdBkgSaido);
    if (!saidos)
        return recusa(QStringLiteral("Por favor informe Valor valido !"), txtQtdBkgSaido);

    dados::LinhaTipoAGravar l;
    // The reservation stays usable while the dialog is open: the line goes to the one it shows now
    // (another reservation brought up meanwhile gets a new line; none shown is refused by the save).
    l.onhireId = reserva_ ? reserva_->reservaId() : 0;
    l.linhaId = ab_.alteracao ? ab_.linhaId : 0;
    l.tipoId = cboTpCntr->itemData(cboTpCntr->currentIndex()).toLongLong();
    l.qtd = *qtd;
    l.saidos = *saidos;
    // The stored balance is kept only while both counts and the balance are untouched. A line
    // stored as 10, 4 and balance 5 keeps 5; once the count gone out becomes 6, the label shows 10
    // - 6 = 4.
    if (qtdLida && saidosLidos && saldoLido)
        l.saldoComoLido = saldoLido;
    l.documento = txtTpCntr->text();
    l.usuario = sessao().UsuarioLogin;
    // A new line has no key of its own (a type may be listed twice): after a commit whose answer was
    // lost, the line it added is looked for by its id.
    auto gravada = std::make_shared<dados::LinhaTipoGravada>();
    Gravacao(this)
        .confereLinha(retrato_, txtQtdBkg)
        .grava([&, gravada](db::Connection& c) { *gravada = dados::gravaLinhaTipoOnHire(c, l); })
        .procuraGravada([gravada, onhireId = l.onhireId](db::Connection& c) -> std::optional<bool> {
            // Only an inserted line has a new id to look for. Otherwise the answer is nullopt,
            // which is distinct from false, an id that is not in the reservation.
            if (!gravada->incluida)
                return std::nullopt;
            return dados::linhaTipoOnHire(c, onhireId, gravada->id).has_value();
        })
        .depois([&] {
            lblSaldo->setText(QString::number(l.saldoComoLido ? *l.saldoComoLido : l.qtd - l.saidos));
            if (reserva_) {
                reserva_->Mostra_Tipos_Qtd();
                reserva_->Lista_Tipos_Qtd();
            }
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::plan
