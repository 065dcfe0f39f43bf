/*
 * Adds or alters one container type line of a booking, and the two modes share the window but not
 * the way of saving. The constructor builds the boxes and connects their handlers, then carrega
 * fills them: a new line gets the session's depot, an altered one is read from the database. While
 * the user types, saiQuantidade and saiSaidos keep the balance at ordered minus gone out, and
 * saiSaidos also opens or closes the save button. relacionar checks everything again, then either
 * hands the line to the booking form's grid or writes it through Gravacao. The altered path
 * depends on what carrega left in retrato_, preenchimento_ and saidosLidos_.
 */
#include "planning/frmBkgTpCntr.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "planning/dados/Bookings.h"
#include "planning/frmZIRBooking.h"
#include "shell/Sessao.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qv::plan {

namespace {

const QString kTituloCampo = QStringLiteral("Importante");

// A quantity box read as the records read it ("0" followed by the text): an empty box reads 0;
// nullopt for a text that is not a number.
std::optional<int> quantidade(const QLineEdit* caixa)
{
    // A count of units: a fraction is refused ("Valor Invalido !"), never rounded to one nobody typed.
    const std::optional<double> v = leNumero(QStringLiteral("0") + caixa->text().trimmed());
    // The bound keeps the conversion below inside the range of int, which ends a little above
    // 2.1e9. An infinity equals its own floor and is stopped here by the bound, a NaN by the
    // comparison with its floor.
    if (!v || *v != std::floor(*v) || std::abs(*v) > 1e9)
        return std::nullopt;
    return int(*v);
}

// Text of a stored count for its box: a null shows as "0" and a fraction is rounded half away from
// zero, so 2.5 shows as "3".
QString texto(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? QStringLiteral("0") : QString::number(std::llround(v.toDouble()));
}

}  // namespace

// The order matters: the boxes first, then depot_ and preenchimento_, then the connections, and
// carrega last, because it uses both helpers and its changes to the combos already reach the
// handlers.
frmBkgTpCntr::frmBkgTpCntr(frmZIRBooking* booking, bool alteracao) : SubFormularioBooking(booking), modoAlteracao_(alteracao)
{
    setObjectName(QStringLiteral("frmBkgTpCntr"));
    setWindowTitle(QStringLiteral("Cadastro de Tipo de Container no Booking"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);

    auto* quadro = new QGroupBox(QStringLiteral("Tipo do Container"), this);
    quadro->setObjectName(QStringLiteral("fraTipo"));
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
    txtDepot = novaCaixa(quadro, QStringLiteral("txtDepot"), 10);
    txtDepot->setMaximumWidth(80);
    poeCampo(g, 2, 0, QStringLiteral("Deposito"), txtDepot);
    cboDepot = pecas::novoCombo(quadro, QStringLiteral("cboDepot"), QStringLiteral("Nome do Deposito"));
    cboDepot->setMinimumWidth(260);
    g->addWidget(cboDepot, 2, 2, 1, 4);

    // Must come before the tab order and the connections, which use cmdGravar and cmdSair; this
    // constructor does not create those two itself.
    montaJanela(quadro);

    QWidget* ordem[] = {txtTpCntr, cboTpCntr, txtQtdBkg, txtQtdBkgSaido, txtDepot, cboDepot, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    filtroNumerico(txtQtdBkg, kTituloCampo);
    filtroNumerico(txtQtdBkgSaido, kTituloCampo);
    // The condition limits the choice to active depots that are not completed. carrega takes the
    // same text from definicao() for a new line, so both modes list depots by one rule.
    depot_ = new ParCodigoNome(txtDepot, cboDepot,
                               {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                                .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID"),
                                .condicao = QStringLiteral("DEPOT_ATIVO = 1 AND DEPOT_COMPLETED IS NULL")});

    preenchimento_ = new Preenchimento(this);
    aoPerderFoco(txtTpCntr, [this](QWidget*) { buscaTipo(); });
    connect(cboTpCntr, &ComboNome::abrindoLista, this, &frmBkgTpCntr::listaTipos);
    // Clearing the selection emits index -1; the test leaves the typed code alone then, as there
    // is no selected row to take a code from.
    connect(cboTpCntr, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            MostraCodigoCombo(cboTpCntr, txtTpCntr);
    });
    aoPerderFoco(txtQtdBkg, [this](QWidget*) { saiQuantidade(); });
    aoPerderFoco(txtQtdBkgSaido, [this](QWidget* novo) { saiSaidos(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmBkgTpCntr::relacionar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    carrega();
}

// Fills the window for its mode. Any exception is shown and the window stays open with whatever
// was filled up to then.
void frmBkgTpCntr::carrega()
{
    if (!prendeBooking())
        return;
    bkgId_ = booking()->bookingId();
    txtTpCntr->setFocus(Qt::OtherFocusReason);
    try {
        if (!modoAlteracao_) {
            // A new line is the user's depot's: the depot is shown and cannot be changed.
            dblBkgCntr_Id = 0;
            CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                         QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), depot_->definicao().condicao, QStringLiteral("DEPOT_NOME"));
            // findData gives -1 when the session's depot is not in the filtered list. The combo
            // then has no selection and relacionar refuses the line until there is one.
            const int i = cboDepot->findData(QVariant::fromValue<qlonglong>(sessao().DepotId));
            cboDepot->setCurrentIndex(i);
            // Locked, not disabled: both stay in the tab order, and leaving the code box looks it up.
            txtDepot->setReadOnly(true);
            cboDepot->defineSoLeitura();
            if (cboDepot->lineEdit())
                cboDepot->lineEdit()->setReadOnly(true);
            return;
        }
        Ampulheta a;
        dblBkgCntr_Id = booking()->linhaIdAtual().toLongLong();
        // The snapshot is taken before the line is read for display. A change made between the two
        // reads then differs from the snapshot and is noticed on saving; in the opposite order it
        // would be taken as already seen. The gone-out count is not among its columns.
        retrato_ = dados::RetratoLinha(QStringLiteral("BKGCNTR"), QStringLiteral("BKGCNTR_ID"),
                                       {QStringLiteral("TYPE_ID"), QStringLiteral("DEPOT_ID"), QStringLiteral("BKGCNTR_QTD")});
        retrato_.tira(banco(), dblBkgCntr_Id);
        const std::optional<dados::LinhaParaEdicao> linha = dados::linhaParaEdicao(banco(), dblBkgCntr_Id);
        if (!linha)
            return;   // deleted meanwhile: Relacionar writes it again
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        p.preenche(txtQtdBkg, linha->quantidade, M::Correcao);
        // The units gone out and the balance show 0 when null.
        p.preenche(txtQtdBkgSaido, linha->saidos.isNull() ? QVariant(0) : linha->saidos, M::Correcao, texto(linha->saidos));
        // Kept apart from the box, which the user may overwrite: relacionar sends both the count
        // read and the count typed. A null reads as 0.
        saidosLidos_ = int(std::llround(linha->saidos.toDouble()));
        p.preenche(lblSaldo, linha->saldo.isNull() ? QVariant(0) : linha->saldo, M::Correcao, texto(linha->saldo));
        a.restaura();
        p.preenche(txtTpCntr, linha->tipoCodigo, M::Correcao);
        // Filling the box by code moves no focus, so the lookup that normally runs on leaving it
        // is called here. relacionar needs a type selected in the combo, not just a code in the
        // box.
        buscaTipo();
        p.preenche(depot_, linha->depotCodigo.isEmpty() ? QVariant() : QVariant(linha->depotCodigo), M::Correcao);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

bool frmBkgTpCntr::buscaTipo()
{
    return buscaTipoDoEditor(txtTpCntr, cboTpCntr).has_value();
}

void frmBkgTpCntr::listaTipos()
{
    listaTiposDoEditor(cboTpCntr);
}

// Refreshes the balance without any message: 10 ordered and 4 gone out show 6. An unreadable count
// or an order of 0 leaves the balance as it was, and the save button is left to saiSaidos.
void frmBkgTpCntr::saiQuantidade()
{
    const std::optional<int> qtd = quantidade(txtQtdBkg);
    const std::optional<int> saidos = quantidade(txtQtdBkgSaido);
    if (qtd && saidos && *qtd > 0)
        lblSaldo->setText(QString::number(*qtd - *saidos));
}

void frmBkgTpCntr::saiSaidos(QWidget*)
{
    const std::optional<int> qtd = quantidade(txtQtdBkg);
    const std::optional<int> saidos = quantidade(txtQtdBkgSaido);
    // Equal counts pass: 4 ordered and 4 gone out give a balance of 0. An empty box counts as 0,
    // so an empty gone-out box passes with any readable order.
    if (qtd && saidos && *qtd >= *saidos) {
        lblSaldo->setText(QString::number(*qtd - *saidos));
        cmdGravar->setEnabled(true);
        return;
    }
    // Told on the way to Sair too; Relacionar stays closed to the wrong count.
    aviso(QStringLiteral("Valor Invalido !"), kTituloCampo);
    cmdGravar->setEnabled(false);
}

// Validates and saves the line. Each refusal returns before anything is written and puts the focus
// on the box to correct.
void frmBkgTpCntr::relacionar()
{
    if (!booking())
        return;
    const auto recusa = [](const QString& m, QWidget* foco) {
        aviso(m);
        if (foco)
            foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (cboTpCntr->currentIndex() < 0) {
        recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
        return;
    }
    if (cboDepot->currentIndex() < 0) {
        recusa(QStringLiteral("Por favor selecione o Deposito !"), txtDepot);
        return;
    }
    const qint64 tipoId = cboTpCntr->itemData(cboTpCntr->currentIndex()).toLongLong();
    QTableWidget* grade = booking()->tipos();
    // A new line is compared with the grid because lines added there may not be stored yet. For an
    // altered line a repeated type surfaces as the database's uniqueness error, translated below
    // into the same words.
    if (!modoAlteracao_) {
        for (int l = 0; l < booking()->linhasDeTipo(); ++l) {
            const QTableWidgetItem* i = grade->item(l, frmZIRBooking::ColTipoId);
            if (i && i->text().toLongLong() == tipoId) {
                recusa(QStringLiteral("Tipo do Container já Relacionado !"), txtTpCntr);
                return;
            }
        }
    }
    // A line altered with none of its counts changed goes back as stored; a count the user typed is
    // read from its box. The balance is then never negative: the units gone out are at most the units
    // ordered.
    const auto guardado = [&](QWidget* caixa) -> std::optional<int> {
        // In the new mode nothing was filled from a stored line, so the boxes are read instead.
        // For an untouched box the value comes from what was loaded, not from its text.
        if (!modoAlteracao_ || !preenchimento_->intocada(caixa))
            return std::nullopt;
        return int(std::llround(preenchimento_->valor(caixa, {}).toDouble()));
    };
    const std::optional<int> qtdLida = guardado(txtQtdBkg), saidosLidos = guardado(txtQtdBkgSaido), saldoLido = guardado(lblSaldo);
    // All three must be untouched. A line stored with 5 ordered and 8 gone out can then still have
    // its depot changed, while a count typed by the user brings back the test below, which refuses
    // 5 against 8.
    const bool comoLida = qtdLida && saidosLidos && saldoLido;
    const std::optional<int> qtd = qtdLida ? qtdLida : quantidade(txtQtdBkg);
    const std::optional<int> saidos = saidosLidos ? saidosLidos : quantidade(txtQtdBkgSaido);
    // Past this test qtd and saidos both hold a value, either as loaded or just checked, so the
    // dereferences below are valid. The empty cases are tested first for the same reason.
    if (!comoLida && (!qtd || !saidos || *qtd < *saidos || *saidos < 0)) {
        recusa(QStringLiteral("Valor Invalido !"), txtQtdBkg);
        return;
    }
    const QString documento = txtTpCntr->text();
    const QString usuario = sessao().UsuarioLogin;

    if (!modoAlteracao_) {
        // Only the grid receives the line here, while the log row is written at once. If the log
        // fails, the failure is shown, the line stays in the grid and the window still closes.
        booking()->adicionaLinha(tipoId, aparaEspacos(txtTpCntr->text()), aparaEspacos(cboTpCntr->currentText()), *qtd, *saidos, *qtd - *saidos);
        try {
            GravaLog(documento, QStringLiteral("Tp.Cntr - Talvik"), QStringLiteral("Inclusao"), usuario, QStringLiteral("Booking"));
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        fechaFormulario(this);
        return;
    }

    dados::LinhaAlterada a;
    a.linhaId = dblBkgCntr_Id;
    a.bkgId = bkgId_;
    a.tipoId = tipoId;
    a.depotId = depot_->id();
    a.quantidade = *qtd;
    a.saidosLidos = saidosLidos_;
    a.saidosDigitados = *saidos;
    // The stored balance is passed on only when no count changed, since it may differ from the
    // difference: with 10 ordered, 4 gone out and 5 stored, 5 is sent, not 6.
    if (comoLida)
        a.saldoComoLido = saldoLido;
    // The lambdas hold a, documento and usuario by reference, so the whole chain has to finish
    // before relacionar returns.
    Gravacao(this)
        .confereLinha(retrato_, txtQtdBkg)
        .grava([&](db::Connection& c) {
            const dados::LinhaGravada g = dados::alteraLinhaBooking(c, a);
            // The log follows what the write really did: a line that had to be inserted again is
            // logged as an inclusion, although the window was opened to alter it.
            GravaLog(documento, QStringLiteral("Tp.Cntr - Talvik"), g.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), usuario,
                     QStringLiteral("Booking"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Tipo do Container já Relacionado !"), txtTpCntr)
        .depois([&] {
            // The booking form may be closed while its grid is filled (a failure shown): each step asks.
            if (booking())
                booking()->Mostra_Booking();
            if (booking())
                booking()->Lista_Booking();
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::plan
