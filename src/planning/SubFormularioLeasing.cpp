/*
 * Holds the life cycle of a dialog opened over a screen, plus the type look-up and the widget
 * builders such dialogs share. abre notes the focused control, disables the screen when asked and
 * shows the dialog; closing or destroying the dialog ends in libera, which hands the screen back
 * once. The look-up functions work on the caller's code box and drop-down and show database
 * failures themselves, so their callers see no exception from the query.
 */
#include "planning/SubFormularioLeasing.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/Leasing.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

SubFormulario::SubFormulario(QWidget* abridor, std::function<void(QWidget*)> devolve)
    : QWidget(nullptr), abridor_(abridor), devolve_(std::move(devolve))
{
}

SubFormulario::~SubFormulario()
{
    // Covers a dialog destroyed without being closed. After an accepted close the opener is
    // already cleared, and this second call does nothing.
    libera();
}

void SubFormulario::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A subclass or the base may refuse the close; the dialog then stays open and the screen must
    // stay disabled with it.
    if (e->isAccepted())
        libera();
}

bool SubFormulario::prendeAbridor()
{
    if (!abridor_)
        return false;
    abridor_->setEnabled(false);
    return true;
}

void SubFormulario::libera()
{
    if (!abridor_)
        return;
    // The pointer is cleared before the screen is handed back, so anything that closes or destroys
    // this dialog during the hand-back finds no opener and cannot hand it back twice.
    QWidget* a = abridor_;
    abridor_ = nullptr;
    if (devolve_) {
        devolve_(a);
        return;
    }
    // Enabling comes first: devolveFormulario skips a control that is not enabled, and a control
    // inside a disabled screen counts as disabled. For a screen left usable this call changes
    // nothing.
    a->setEnabled(true);
    devolveFormulario(a, focoAntes_);
}

void devolveFormulario(QWidget* formulario, QWidget* foco)
{
    // A control that was disabled meanwhile, or that belongs to another window, is passed over;
    // the screen is then activated without choosing a focus.
    const bool comFoco = foco && foco->isEnabled() && formulario->isAncestorOf(foco);
    // The control first, then the window: the area activating a child window whose focus was taken
    // away would give the focus to its first box on the way (and run that box's focus-loss check).
    if (comFoco)
        foco->setFocus(Qt::OtherFocusReason);
    // A form inside the MDI area is activated through the area, a free-standing one as a window of
    // its own, and a hidden free-standing one is left alone.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget()); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else if (formulario->isVisible())
        formulario->activateWindow();
    // Activation can still move the focus, so it is set again, but only if it was lost.
    if (comFoco && !foco->hasFocus())
        foco->setFocus(Qt::OtherFocusReason);
}

SubFormularioLeasing::SubFormularioLeasing(QWidget* abridor) : SubFormulario(abridor)
{
    // The dialog deletes itself once closed, so whoever opened it must not keep a plain pointer to
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
}

void SubFormularioLeasing::abre(Tela tela)
{
    if (!abridor_)
        return;
    // Read before the screen is disabled, because disabling a widget takes the focus away from the
    // controls inside it.
    focoAntes_ = QApplication::focusWidget();
    if (tela == Tela::Presa)
        prendeAbridor();
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width
    reg::mostraFormularioFilho(this, abridor_, 200);
}

void SubFormulario::montaJanela(QWidget* quadro, const QString& textoGravar)
{
    // cmdGravar and cmdSair are null until this has run, so a subclass connects them afterwards.
    // It is meant to run once, as a widget holds a single top-level layout.
    auto* botoes = new QWidget(this);
    auto* lb = new QHBoxLayout(botoes);
    lb->setContentsMargins(0, 0, 0, 0);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), textoGravar);
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<qint64> buscaTipoDoEditor(QLineEdit* caixa, ComboNome* combo, const QString& titulo, dados::TiposDoEditor quais)
{
    if (caixa->text().isEmpty())
        return std::nullopt;
    try {
        Ampulheta a;
        const std::optional<dados::TipoDoEditor> t = dados::tipoDoEditor(banco(), caixa->text(), quais);
        // The wait cursor is put back before the warning, which would otherwise wait for the user
        // under an hourglass.
        a.restaura();
        if (!t) {
            aviso(QStringLiteral("Tipo de Conteiner não Cadastrado !"), titulo);
            const QSignalBlocker b(combo);
            combo->clear();
            combo->setEditText(QString());
            caixa->clear();
            caixa->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
        {
            // The drop-down's signals are held while it is refilled, so its handlers do not take
            // the look-up for a choice made by the user. The box is not blocked and still reports
            // its new text.
            const QSignalBlocker b(combo);
            combo->clear();
            combo->addItem(t->descricao.toUpper(), t->id);
            combo->setItemData(0, t->codigo, kPapelCodigo);
            combo->setCurrentIndex(0);
        }
        caixa->setText(t->codigo.toUpper());
        return t->id;
    } catch (const std::exception& e) {
        mostraFalha(e);
        return std::nullopt;
    }
}

void listaTiposDoEditor(ComboNome* combo, dados::TiposDoEditor quais)
{
    // Kept because clear() also wipes the typed text. With nothing typed the list stays as it was.
    const QString digitado = combo->currentText();
    if (digitado.isEmpty())
        return;
    try {
        const Ampulheta a;
        const QList<dados::TipoDoEditor> tipos = dados::tiposDoEditor(banco(), digitado, quais);
        const QSignalBlocker b(combo);
        combo->clear();
        for (const dados::TipoDoEditor& t : tipos) {
            combo->addItem(t.descricao, t.id);
            combo->setItemData(combo->count() - 1, t.codigo, kPapelCodigo);
        }
        // Qt makes the first item added to an empty drop-down the current one; -1 undoes that, and
        // the typed text goes back last because changing the index replaces it.
        combo->setCurrentIndex(-1);
        combo->setEditText(digitado);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

namespace pecas {

QLabel* rotuloValor(QWidget* pai, const QString& nome, int largura)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(largura);
    return l;
}

ComboNome* novoCombo(QWidget* pai, const QString& nome, const QString& nomeAcessivel)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    c->setAccessibleName(nomeAcessivel);
    return c;
}

QDateEdit* novaData(QWidget* pai, const QString& nome)
{
    auto* d = new QDateEdit(QDate::currentDate(), pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QTableWidget* novaTabela(QWidget* pai, const QString& nome)
{
    auto* t = new QTableWidget(pai);
    t->setObjectName(nome);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->setMinimumHeight(180);
    return t;
}

void poeColunaDeBotoes(QHBoxLayout* linha, std::initializer_list<QPushButton*> botoes)
{
    auto* coluna = new QVBoxLayout;
    for (QPushButton* b : botoes)
        coluna->addWidget(b);
    coluna->addStretch();
    linha->addLayout(coluna);
}

DefinicaoPar parArmador(const QString& tipo)
{
    // The question mark in the condition is filled from parametros, so a tipo of "L" limits the
    // pair to rows whose ARM_TYPE is L.
    return {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
            .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_TYPE = ?"), .parametros = {tipo}};
}

QString quantidadeOuZero(const QVariant& v)
{
    // A null gives "0" and a stored 12 gives "12"; a fraction is not shown, as the value passes
    // through a whole number.
    return v.isNull() || !v.isValid() ? QStringLiteral("0") : QString::number(v.toLongLong());
}

void mostraDiasDoLeasing(const QLineEdit* caixa, QLabel* tempo, bool offHire)
{
    if (caixa->text().trimmed().isEmpty())
        return;
    try {
        // Two levels of nothing: no optional leaves the label alone, while an optional holding an
        // invalid value shows "() DIAS". A value of 30 shows "(30) DIAS".
        if (const std::optional<QVariant> d = dados::diasDoLeasing(banco(), caixa->text(), offHire))
            tempo->setText(QStringLiteral("(") + (d->isValid() ? d->toString() : QString()) + QStringLiteral(") DIAS"));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

}  // namespace pecas

}  // namespace qv::plan
