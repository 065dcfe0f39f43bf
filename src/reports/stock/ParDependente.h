#pragma once

#include "common/ParCodigoNome.h"

#include <QPointer>

#include <functional>
#include <optional>

class QLineEdit;

namespace qv {

// A name combo whose list may be refused before it opens: `podeAbrir` runs first, and the list opens
// (and is refilled through abrindoLista) only when it answers true.
class ComboComRequisito : public ComboNome {
    Q_OBJECT
public:
    using ComboNome::ComboNome;
    void showPopup() override;

    std::function<bool()> podeAbrir;
};

// A code/name pair whose rows depend on another choice of the form (the cargo types of the chosen
// line or lines). `requisito` gives the condition on the table and its values, or nullopt while the
// choice it depends on is missing; then `falta` runs instead of the list or the lookup (the form's
// message; `daCaixa` tells that the code box lost the focus) and nothing is read.
class ParDependente : public QObject {
    Q_OBJECT
public:
    struct Condicao {
        QString texto;          // program text, values as "?"
        QVariantList valores;
    };

    // def: table, code, name and id fields (its condicao is not used).
    ParDependente(QLineEdit* caixa, ComboComRequisito* combo, DefinicaoPar def, std::function<std::optional<Condicao>()> requisito,
                  std::function<void(bool daCaixa)> falta);

    QVariant id() const;
    bool temEscolha() const;
    void limpa();
    // Leaving the code box while the requirement is missing keeps the typed code (by default the box
    // is emptied before the message).
    void mantemCodigoSemRequisito() { mantemCodigo_ = true; }
    // Dropping the list down while the requirement is missing opens it unchanged after the message (by
    // default it stays shut), so that what it already holds can still be picked.
    void abreSemRequisito() { abreSemRequisito_ = true; }

private:
    QPointer<QLineEdit> caixa_;
    QPointer<ComboComRequisito> combo_;
    DefinicaoPar def_;
    std::function<std::optional<Condicao>()> requisito_;
    std::function<void(bool)> falta_;
    bool mantemCodigo_ = false;
    bool abreSemRequisito_ = false;
};

// The cargo-type pair (V_ARMADOR_CARGA) of the report forms, bound to the lines the form has chosen:
// the lines selected in its line list (`linhas`, ids in list order) or the one line of its line pair
// (`linha`, an invalid QVariant while none is chosen). With no line, the list and the code box answer
// "Por favor informe o Armador !" (the one-line forms give the code box's message without a title) and
// read nothing.
ParDependente* parCargaDasLinhas(QLineEdit* caixa, ComboComRequisito* combo, std::function<QVariantList()> linhas);
ParDependente* parCargaDaLinha(QLineEdit* caixa, ComboComRequisito* combo, std::function<QVariant()> linha);

}  // namespace qv
