/*
 * Keeps a line's edit form disabled while one of its editors is open, and keeps stored numbers
 * apart from the text that shows them. The constructor disables the form; an accepted close or the
 * destructor, whichever comes first, gives it back. A subclass calls montaJanela with its content
 * and supplies gravar(). Boxes filled by preencheNumero are read back by numeroLido, while
 * confrontaComLista marks a row snapshot with the values a list was showing.
 */
#include "registers/EditorArmador.h"

#include "registers/frmArmador.h"
#include "common/Janela.h"
#include "common/Preenchimento.h"
#include "common/dados/RetratoLinha.h"
#include "registers/GradeLista.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace qv::reg {

EditorArmador::EditorArmador(frmZIRArmador* armador, const QString& nome, const QString& titulo) : armador_(armador)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    preenchimento_ = new Preenchimento(this);
    if (armador_)
        armador_->setEnabled(false);
}

// Covers an editor deleted without an accepted close; after one, armador_ is already null and this
// does nothing.
EditorArmador::~EditorArmador()
{
    liberaArmador();
}

void EditorArmador::montaJanela(QWidget* conteudo, const QString& nomeSair, const QString& textoSair)
{
    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), botoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdGravar->setAutoDefault(false);
    cmdSair = new QPushButton(textoSair, botoes);
    cmdSair->setObjectName(nomeSair);
    cmdSair->setAutoDefault(false);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(conteudo);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void EditorArmador::liberaArmador()
{
    if (!armador_)
        return;
    frmZIRArmador* a = armador_;
    // Cleared first, so that a second call returns at the top and the form is handed back once.
    armador_ = nullptr;
    a->setEnabled(true);
    // Inside an MDI area the subwindow is what gets activated; activateWindow serves a visible
    // form outside one.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget())) {
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    } else if (a->isVisible()) {
        a->activateWindow();
    }
}

void EditorArmador::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        liberaArmador();
}

void EditorArmador::preencheNumero(QLineEdit* caixa, const QVariant& guardado, const QString& mostrado)
{
    if (guardado.isNull() || !guardado.isValid()) {
        // Forgetting the box makes numeroLido read its text, even if an earlier fill had left a
        // stored value.
        preenchimento_->esquece(caixa);
        caixa->setText(mostrado);
        return;
    }
    preenchimento_->preenche(caixa, guardado, Preenchimento::Modo::Correcao, mostrado);
}

std::optional<double> EditorArmador::numeroLido(const QLineEdit* caixa, const std::function<std::optional<double>()>& le) const
{
    // A stored -12.5 shown as 12 is returned as -12.5 while the box is untouched; once it is
    // edited to 13, le() supplies the number.
    if (preenchimento_->intocada(caixa)) {
        const QVariant guardado = preenchimento_->valor(caixa, QVariant());
        if (!guardado.isNull())
            return guardado.toDouble();
    }
    return le();
}

void abreEditorArmador(frmZIRArmador* armador, EditorArmador* editor)
{
    armador->registraEditor(editor);
    mostraFormularioFilho(editor, armador, 300, true);
}

namespace {

bool mesmoValorDaLista(const QVariant& guardado, const QVariant& daLista)
{
    const bool nuloG = guardado.isNull() || !guardado.isValid();
    const bool nuloL = daLista.isNull() || !daLista.isValid();
    if (nuloG || nuloL)
        return nuloG == nuloL;
    bool okG = false, okL = false;
    const double g = guardado.toDouble(&okG), l = daLista.toDouble(&okL);
    if (okG && okL)
        return std::abs(g - l) < 1e-9;
    return guardado.toString().trimmed() == daLista.toString().trimmed();
}

}  // namespace

void confrontaComLista(dados::RetratoLinha& retrato, const GradeLista* lista, const QStringList& colunas)
{
    if (!lista || !retrato.existia())
        return;
    const int linha = lista->linhaAtual();
    if (linha < 0 || linha >= lista->linhas().size())
        return;
    const QVariantMap& mostrada = lista->linhas().at(linha);
    for (const QString& coluna : colunas) {
        // Rows are looked up by upper-case column name; a column the list does not carry is
        // skipped.
        const auto it = mostrada.constFind(coluna.toUpper());
        if (it == mostrada.constEnd())
            continue;
        // A stored 12 against a listed 10 puts 10 in the snapshot; equal values leave it alone.
        if (!mesmoValorDaLista(retrato.valor(coluna), it.value()))
            retrato.mostradoComo(coluna, it.value());
    }
}

}  // namespace qv::reg
