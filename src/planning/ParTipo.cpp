/*
 * Keeps a code box and a name combo on the same type. Leaving the box looks its code up and loads
 * the single match into the combo; opening the combo lists the types for the text typed, and a
 * pick there is carried to the box. The combo's current item is the choice that id and codigo
 * report, with the code stored under kPapelCodigo.
 */
#include "planning/ParTipo.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QLineEdit>
#include <QStandardItemModel>

namespace qv::plan {

ParTipo::ParTipo(QLineEdit* caixa, ComboNome* combo, Definicao definicao)
    : QObject(combo), caixa_(caixa), combo_(combo), def_(std::move(definicao))
{
    // The guarded pointer lets the callback do nothing if this object is already gone.
    aoPerderFoco(caixa, [eu = QPointer<ParTipo>(this)](QWidget*) {
        if (eu)
            eu->busca();
    });
    connect(combo, &ComboNome::abrindoLista, this, [this] {
        try {
            const Ampulheta a;
            const QString digitado = combo_->currentText();
            const QList<dados::TipoDaLista> tipos = def_.porNome(banco(), digitado);
            // With signals on, the first item added to the empty combo would become current and
            // overwrite the box.
            const QSignalBlocker b(combo_);
            combo_->clear();
            for (const dados::TipoDaLista& t : tipos) {
                combo_->addItem(t.nome, t.id);
                combo_->setItemData(combo_->count() - 1, t.codigo, kPapelCodigo);
            }
            combo_->setCurrentIndex(-1);
            // Clearing also wiped the typed text, so it is put back, with no item chosen.
            combo_->setEditText(digitado);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && caixa_)
            MostraCodigoCombo(combo_, caixa_);
    });
}

bool ParTipo::busca()
{
    if (!caixa_ || !combo_ || caixa_->text().isEmpty())
        return false;
    std::optional<dados::TipoDaLista> t = def_.porCodigo(banco(), semApostrofos(caixa_->text()));
    if (!t) {
        aviso(def_.naoCadastrado);
        // Emptying the box also means that leaving it again returns early instead of repeating the
        // warning.
        limpa();
        caixa_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    {
        const QSignalBlocker b(combo_);
        combo_->clear();
        combo_->addItem(t->nome.toUpper(), t->id);
        combo_->setItemData(0, t->codigo, kPapelCodigo);
        combo_->setCurrentIndex(0);
    }
    caixa_->setText(t->codigo.toUpper());
    return true;
}

bool ParTipo::mostraCodigo(const QString& codigo)
{
    if (!caixa_)
        return false;
    caixa_->setText(codigo);
    return busca();
}

void ParTipo::novaConsulta(Preenchimento& preenchimento)
{
    // Worked out before the new query starts. The pair is emptied only if preencheNovaLinha filled
    // it and the box does not count as typed.
    const bool daOutra = preenchido_ && caixa_ && !preenchimento.digitada(caixa_);
    preenchimento.novaConsulta();
    if (daOutra)
        limpa();
    preenchido_ = false;
}

void ParTipo::preencheNovaLinha(Preenchimento& preenchimento, const QString& codigo)
{
    if (codigo.isEmpty() || !caixa_)
        return;
    preenchimento.preenche(caixa_.data(), codigo, Preenchimento::Modo::NovaLinha);
    mostraCodigo(codigo);
    preenchido_ = true;
}

void ParTipo::limpa()
{
    if (caixa_)
        caixa_->clear();
    if (combo_) {
        const QSignalBlocker b(combo_);
        combo_->clear();
        combo_->setEditText(QString());
    }
}

bool ParTipo::temEscolha() const
{
    return combo_ && combo_->currentIndex() >= 0;
}

qint64 ParTipo::id() const
{
    // Zero stands for no choice.
    return temEscolha() ? combo_->itemData(combo_->currentIndex()).toLongLong() : 0;
}

QString ParTipo::codigo() const
{
    return temEscolha() ? combo_->itemData(combo_->currentIndex(), kPapelCodigo).toString() : QString();
}

}  // namespace qv::plan
