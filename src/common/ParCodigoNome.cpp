/*
 * Ties a code box and a name combo together over one database table, so that either can be used to
 * find a row. A code typed in the box is looked up and becomes the combo's single, selected entry;
 * opening the combo instead refills it from the table, narrowed by its text, and picking an entry
 * writes that entry's code back into the box. Both paths meet in the combo's index change: a move
 * to a valid index copies the code and emits escolhido, while -1 is ignored. Refills therefore run
 * with the combo's signals blocked and end at -1, and a look-up unblocks them before selecting its
 * row. Entries carry the id in Qt::UserRole and the code in kPapelCodigo, which later reads rely
 * on.
 */
#include "common/ParCodigoNome.h"

#include "common/Ampulheta.h"
#include "common/ComboDigitavel.h"
#include "common/Prompt.h"
#include "common/ProximoCodigo.h"
#include "common/Banco.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/dados/Listas.h"
#include "common/dados/Tabela.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace qv {

namespace {

// An order clause written by the program: field names, each optionally followed by ASC or DESC.
void exigeOrdem(const QString& ordem)
{
    // An order clause cannot be bound as a value, so its shape is checked instead: "DEPOT_NOME
    // desc, DEPOT_ID" passes, while an empty text, "upper(X)" or "2" throws.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\s+(?i:asc|desc))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(?i:asc|desc))?)*$"));
    if (!re.match(ordem.trimmed()).hasMatch())
        throw db::DbError(-1, QStringLiteral("Ordem inválida: %1").arg(ordem));
}

// Ids travel as whole numbers whatever type the engine returned them in.
QVariant comoId(const QVariant& v)
{
    // A null id becomes an invalid QVariant, the same answer ParCodigoNome::id gives when nothing
    // is chosen.
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Only values without a fraction are converted: 12.0 or the text "12" becomes the integer 12,
    // while 12.5 or "AB1" is returned unchanged.
    if (ok && d == double(qint64(d)))
        return QVariant::fromValue<qlonglong>(qint64(d));
    return v;
}

// Text of a code or name as read (CHAR columns come padded).
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}


}  // namespace

ComboNome::ComboNome(QWidget* pai) : QComboBox(pai)
{
    // Typing over a chosen name un-chooses it, so a save never takes the id of a name the user typed
    // away, and a name typed without a pick chooses nothing.
    digitacaoLivre(this);
    setMaxVisibleItems(20);
}

void ComboNome::showPopup()
{
    // Returning before the signal also spares a read-only combo the refill, which would drop its
    // chosen entry.
    if (soLeitura_)
        return;
    // Emitted before the base call so that a directly connected slot has put the rows in place
    // when the list is drawn.
    emit abrindoLista();
    QComboBox::showPopup();
}

bool ComboNome::textoRecusado(const QKeyEvent* e) const
{
    // With no entry chosen the text is only a search text for the list, so anything may be typed.
    if (!recusaSemEntrada_ || currentIndex() < 0 || !lineEdit())
        return false;
    QString inserido;
    if (e->matches(QKeySequence::Paste)) {
        inserido = QGuiApplication::clipboard()->text();
    } else {
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        inserido = e->text();
        // Backspace, Delete and the arrows give no printable text; they are never refused here.
        if (inserido.isEmpty() || !inserido.at(0).isPrint())
            return false;
    }
    const QLineEdit* l = lineEdit();
    QString texto = l->text();
    int onde = l->cursorPosition();
    // The edit is tried on a copy of the text first. With "SANTOS" shown, "TOS" selected and "P"
    // typed, the copy becomes "SANP".
    if (l->hasSelectedText()) {
        onde = l->selectionStart();
        texto.remove(onde, l->selectedText().size());
    }
    texto.insert(onde, inserido);
    const auto chave = [](const QString& t) { return TiraAcentos(t.trimmed()).toUpper(); };
    const QString digitado = chave(texto);
    if (digitado.isEmpty())
        return false;
    // One entry beginning with the result is enough to let the key through: with "SANTOS" listed,
    // "san" passes and "SANP" is refused.
    for (int i = 0; i < count(); ++i)
        if (chave(itemText(i)).startsWith(digitado))
            return false;
    return true;
}

void ComboNome::keyPressEvent(QKeyEvent* e)
{
    if (textoRecusado(e)) {
        // Accepting the event ends it here, so the refused key does not travel on to the parent
        // widget.
        e->accept();
        return;
    }
    if (soLeitura_) {
        // The keys that leave or confirm a field still get the normal handling; the arrows fall
        // under the default, as they would change the entry.
        switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            break;
        default:
            // Handed to the form (its own keys, such as F4), never to the list.
            e->ignore();
            return;
        }
    }
    QComboBox::keyPressEvent(e);
}

void ComboNome::wheelEvent(QWheelEvent* e)
{
    if (soLeitura_) {
        // An ignored wheel event goes on to the parent, so a scrolling form still moves with the
        // pointer over this combo.
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

bool BuscaCodigoCombo(db::Connection& c, QLineEdit* caixa, QComboBox* combo, const QString& tabela,
                      const QString& primeiroCampo, const QString& campoNome, const QString& campoCodigo,
                      const QString& condicao, const QString& campoId, const QVariantList& parametros, bool avisa)
{
    // Only a truly empty box stops here, leaving the combo as it is; a box of blanks goes on and
    // is sought as an empty code.
    if (caixa->text().isEmpty())
        return false;
    for (const QString& n : {tabela, primeiroCampo, campoNome, campoCodigo})
        exigeIdentificador(n);
    if (!campoId.isEmpty())
        exigeIdentificador(campoId);

    caixa->setText(semApostrofos(caixa->text()));
    // Only the spaces at the ends go: a tab or a line break pasted with the code stays part of it.
    const QString valor = aparaEspacos(caixa->text());

    // Two call forms lead to the same search. (DEPOT_CODE, DEPOT_NOME, DEPOT_CODE, id DEPOT_ID)
    // seeks in the first field and reads the id as the third; (DEPOT_ID, DEPOT_NOME, DEPOT_CODE)
    // without an id field seeks in DEPOT_CODE and takes the id from the first.
    const QString terceiro = campoId.isEmpty() ? campoCodigo : campoId;
    const QString busca = campoId.isEmpty() ? campoCodigo : primeiroCampo;
    const QString codigoDaLinha = campoCodigo.isEmpty() ? primeiroCampo : campoCodigo;
    std::optional<dados::LinhaDoCodigo> linha =
        dados::linhaDoCodigo(c, tabela, primeiroCampo, campoNome, terceiro, codigoDaLinha, busca, valor, false, condicao, parametros);
    if (!linha && !valor.isEmpty()) {
        // Codes are typed in capitals; rows written by other programs may hold them in another case,
        // and the shared server compares codes without regard to case. Only a miss pays for this scan.
        linha = dados::linhaDoCodigo(c, tabela, primeiroCampo, campoNome, terceiro, codigoDaLinha, busca, valor, true, condicao,
                                     parametros);
    }
    const bool achou = linha.has_value();
    if (!achou) {
        if (avisa)
            aviso(QStringLiteral("Código não cadastrado !"));
        combo->clear();
        combo->setEditText(QString());
        caixa->clear();
        return false;
    }

    QVariant itemData;
    if (linha->primeiroNumerico)
        itemData = comoId(linha->primeiro);
    // An id field, when given, overrides the first column. With neither an id field nor a numeric
    // first column, the item data stays invalid.
    if (!campoId.isEmpty())
        itemData = comoId(linha->terceiro);

    {
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        combo->addItem(texto(linha->nome).toUpper(), itemData);
        combo->setItemData(0, texto(linha->codigo), kPapelCodigo);
        // Adding to an empty combo can select the new row by itself. Going back to -1 while
        // signals are blocked makes the later move to 0 a real change, which is what notifies the
        // listeners.
        combo->setCurrentIndex(-1);
    }
    // Selecting the item is the combo's click: the box gets the code as stored.
    combo->setCurrentIndex(0);
    // Called directly as well, because the combo passed in may have no ParCodigoNome listening to
    // it.
    MostraCodigoCombo(combo, caixa);
    return true;
}

void CarregaCombo(QComboBox* combo, db::Connection& c, const QString& tabela, const QString& campoExibe,
                  const QString& campoFiltro, const QString& campoItemData, const QString& campoTag,
                  const QString& condicao, const QString& campoOrdem, const QVariantList& parametros)
{
    if (tabela.isEmpty() || campoExibe.isEmpty() || campoFiltro.isEmpty())
        return;
    for (const QString& n : {tabela, campoExibe, campoFiltro})
        exigeIdentificador(n);
    for (const QString& n : {campoItemData, campoTag})
        if (!n.isEmpty())
            exigeIdentificador(n);
    const QString ordem = campoOrdem.isEmpty() ? campoExibe : campoOrdem;
    exigeOrdem(ordem);

    const Ampulheta ampulheta;
    // Read before the combo is cleared, since this text is both the filter and what is put back at
    // the end.
    const QString digitado = semApostrofos(combo->currentText());
    QList<QStandardItem*> itens;
    for (const dados::ItemDaLista& i :
         dados::itensDaLista(c, tabela, campoExibe, campoItemData, campoTag, campoFiltro, digitado, condicao, ordem, parametros)) {
        if (i.exibe.isNull())
            continue;
        auto* item = new QStandardItem(i.exibe.toString().trimmed());
        if (!campoItemData.isEmpty())
            item->setData(comoId(i.dado), Qt::UserRole);
        item->setData(texto(i.codigo), kPapelCodigo);
        itens.append(item);
    }

    // Without the block, a row selected during the refill would reach the index handler and write
    // its code into the box although the user picked nothing.
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    if (auto* modelo = qobject_cast<QStandardItemModel*>(combo->model())) {
        // One insertion for the whole list: a long list fills at once.
        modelo->invisibleRootItem()->appendRows(itens);
    } else {
        // The first branch hands the items over to the model; here they are only copied, so each
        // must be deleted.
        for (QStandardItem* item : std::as_const(itens)) {
            combo->addItem(item->text(), item->data(Qt::UserRole));
            combo->setItemData(combo->count() - 1, item->data(kPapelCodigo), kPapelCodigo);
            delete item;
        }
    }
    combo->setCurrentIndex(-1);
    // Must follow the index reset, which empties the edit text.
    combo->setEditText(digitado.trimmed().isEmpty() ? QString() : digitado);
}

void MostraCodigoCombo(QComboBox* combo, QLineEdit* caixa)
{
    const int i = combo->currentIndex();
    if (i < 0)
        return;
    caixa->setText(combo->itemData(i, kPapelCodigo).toString().trimmed());
}

ParCodigoNome::ParCodigoNome(QLineEdit* caixa, ComboNome* combo, DefinicaoPar definicao)
    : QObject(combo), caixa_(caixa), combo_(combo), def_(std::move(definicao))
{
    // Defaults are filled in before the checks, so the names actually used are the ones tested; a
    // bad one throws out of the constructor.
    if (def_.campoNomeDaBusca.isEmpty())
        def_.campoNomeDaBusca = def_.campoNome;
    for (const QString& n : {def_.tabela, def_.campoCodigo, def_.campoNome, def_.campoId, def_.campoNomeDaBusca})
        exigeIdentificador(n);
    if (def_.campoFiltro.isEmpty())
        def_.campoFiltro = def_.campoNome;
    if (def_.campoOrdem.isEmpty())
        def_.campoOrdem = def_.campoNome;
    exigeIdentificador(def_.campoFiltro);
    exigeOrdem(def_.campoOrdem);

    // The callback is tied to the box, which may outlive the pair because the pair is a child of
    // the combo; hence the guarded pointer.
    aoPerderFoco(caixa, [eu = QPointer<ParCodigoNome>(this)](QWidget*) {
        if (!eu || !eu->def_.buscaAoSair || (eu->def_.podeBuscar && !eu->def_.podeBuscar()))
            return;
        try {
            eu->busca();
        } catch (const std::exception& e) {
            mostraFalha(e);
            return;
        }
        // Tested again because the pair may have gone while the search ran. A search that throws
        // does not reach this signal.
        if (eu)
            emit eu->caixaDeixada();
    });
    connect(combo, &ComboNome::abrindoLista, this, [this] {
        // Returning leaves the present entries in place, and the list still opens with them. A
        // text of two blanks stops here by default but loads when brancosContamComoTexto is set.
        if (def_.soComTexto &&
            (def_.brancosContamComoTexto ? combo_->currentText().isEmpty() : combo_->currentText().trimmed().isEmpty()))
            return;
        if (def_.podeBuscar && !def_.podeBuscar())
            return;
        try {
            CarregaCombo(combo_, banco(), def_.tabela, def_.campoNome, def_.campoFiltro, def_.campoId,
                         def_.campoCodigo, def_.condicao, def_.campoOrdem, def_.parametros);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    // This signal follows index changes from clicks, keys and code look-ups alike; picking the
    // entry that is already current emits nothing.
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || !caixa_)
            return;
        MostraCodigoCombo(combo_, caixa_);
        emit escolhido();
    });
}

bool ParCodigoNome::busca(bool avisa)
{
    if (!caixa_ || !combo_)
        return false;
    // A condition that is set but empty still counts as the box's own: it means no restriction,
    // not a return to condicao. Each condition travels with its own parameters, so the "?" and
    // their values stay matched.
    const bool propria = def_.condicaoDoCodigo.has_value();
    return BuscaCodigoCombo(banco(), caixa_, combo_, def_.tabela, def_.campoCodigo, def_.campoNomeDaBusca, def_.campoCodigo,
                            propria ? *def_.condicaoDoCodigo : def_.condicao, def_.campoId,
                            propria ? def_.parametrosDoCodigo : def_.parametros, avisa);
}

QVariant ParCodigoNome::id() const
{
    if (!combo_ || combo_->currentIndex() < 0)
        return {};
    return combo_->itemData(combo_->currentIndex());
}

bool ParCodigoNome::temEscolha() const
{
    return combo_ && combo_->currentIndex() >= 0;
}

QString ParCodigoNome::codigo() const
{
    if (!temEscolha())
        return {};
    return combo_->itemData(combo_->currentIndex(), kPapelCodigo).toString();
}

bool ParCodigoNome::mostraCodigo(const QString& codigo)
{
    if (!caixa_)
        return false;
    caixa_->setText(codigo);
    return busca();
}

bool ParCodigoNome::mostraId(const QVariant& id)
{
    if (!caixa_)
        return false;
    // The row is read by id alone, without the pair's condition. That applies in the look-up that
    // follows, so an existing row it excludes ends with the "não cadastrado" message.
    const auto linha = dados::Tabela(def_.tabela, def_.campoId).le(banco(), id.toLongLong(), {def_.campoCodigo});
    const QVariant codigo = linha ? linha->value(def_.campoCodigo.toUpper()) : QVariant();
    if (!codigo.isValid() || codigo.isNull()) {
        limpa();
        return false;
    }
    return mostraCodigo(aparaEspacos(codigo.toString()));
}

bool ParCodigoNome::mostraIdSeListado(const QVariant& id)
{
    if (!caixa_)
        return false;
    const auto linha = dados::Tabela(def_.tabela, def_.campoId).le(banco(), id.toLongLong(), {def_.campoCodigo});
    // The row's values are keyed by the field name in capitals, however the definition spells it.
    const QVariant codigo = linha ? linha->value(def_.campoCodigo.toUpper()) : QVariant();
    if (!codigo.isValid() || codigo.isNull()) {
        limpa();
        return false;
    }
    caixa_->setText(aparaEspacos(codigo.toString()));
    // The condition tested is the code box's own where one is set, otherwise the list's.
    if (busca(false))
        return true;
    // Still needed after a failed search: a stored code of blanks leaves the box empty, and the
    // search then returns without touching the combo.
    limpa();
    return false;
}

void ParCodigoNome::limpa()
{
    if (caixa_)
        caixa_->clear();
    if (combo_) {
        // Clearing moves the index to -1, which the handler ignores, so escolhido is not emitted.
        combo_->clear();
        combo_->setEditText(QString());
    }
}

void ParCodigoNome::defineCondicao(const QString& condicao, const QVariantList& parametros)
{
    // Nothing is reloaded: the row shown stays until the next look-up or list opening uses the new
    // condition. Omitting the parameters drops the earlier ones.
    def_.condicao = condicao;
    def_.parametros = parametros;
}

void ParCodigoNome::defineCondicaoDoCodigo(const QString& condicao, const QVariantList& parametros)
{
    def_.condicaoDoCodigo = condicao;
    def_.parametrosDoCodigo = parametros;
}

}  // namespace qv
