/*
 * Ties a code box and a name combo to a condition supplied by another choice on the form, and
 * reads the table while that condition exists. Opening the combo asks for the condition in
 * podeAbrir and again in the abrindoLista handler, which refills the list; leaving the code box
 * asks once more and looks the typed code up under it. The condition is not cached, so a changed
 * line counts from the next opening or lookup, and rows already listed stay until then or until
 * limpa. The two functions at the end build this pair for cargo types.
 */
#include "reports/stock/ParDependente.h"

#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Teclado.h"

#include <QLineEdit>

namespace qv {

void ComboComRequisito::showPopup()
{
    // An unset podeAbrir lets the list open unconditionally.
    if (podeAbrir && !podeAbrir())
        return;
    ComboNome::showPopup();
}

// The combo becomes the QObject parent, so the pair is deleted along with it and the caller need
// not delete it.
ParDependente::ParDependente(QLineEdit* caixa, ComboComRequisito* combo, DefinicaoPar def,
                             std::function<std::optional<Condicao>()> requisito, std::function<void(bool)> falta)
    : QObject(combo), caixa_(caixa), combo_(combo), def_(std::move(def)), requisito_(std::move(requisito)), falta_(std::move(falta))
{
    combo->podeAbrir = [this] {
        if (requisito_())
            return true;
        falta_(false);
        return abreSemRequisito_;
    };
    connect(combo, &ComboNome::abrindoLista, this, [this] {
        const auto cond = requisito_();
        // Still without a condition when abreSemRequisito_ let the list open; returning here keeps
        // the rows it already holds.
        if (!cond)
            return;
        try {
            CarregaCombo(combo_, banco(), def_.tabela, def_.campoNome, def_.campoNome, def_.campoId, def_.campoCodigo, cond->texto,
                         def_.campoOrdem.isEmpty() ? def_.campoNome : def_.campoOrdem, cond->valores);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An emptied combo reports index -1, which must not touch the code in the box.
        if (i >= 0 && caixa_)
            MostraCodigoCombo(combo_, caixa_);
    });
    aoPerderFoco(caixa, [eu = QPointer<ParDependente>(this)](QWidget*) {
        if (!eu || !eu->caixa_ || !eu->combo_)
            return;
        const auto cond = eu->requisito_();
        if (!cond) {
            if (!eu->mantemCodigo_)
                eu->caixa_->clear();
            eu->falta_(true);
            return;
        }
        try {
            BuscaCodigoCombo(banco(), eu->caixa_, eu->combo_, eu->def_.tabela, eu->def_.campoCodigo, eu->def_.campoNome,
                             eu->def_.campoCodigo, cond->texto, eu->def_.campoId, cond->valores);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
}

QVariant ParDependente::id() const
{
    if (!combo_ || combo_->currentIndex() < 0)
        return {};
    return combo_->itemData(combo_->currentIndex());
}

bool ParDependente::temEscolha() const
{
    return combo_ && combo_->currentIndex() >= 0;
}

void ParDependente::limpa()
{
    if (caixa_)
        caixa_->clear();
    if (combo_) {
        combo_->clear();
        combo_->setEditText(QString());
    }
}

namespace {

DefinicaoPar definicaoCarga()
{
    return {QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID")};
}

}  // namespace

ParDependente* parCargaDasLinhas(QLineEdit* caixa, ComboComRequisito* combo, std::function<QVariantList()> linhas)
{
    return new ParDependente(
        caixa, combo, definicaoCarga(),
        [linhas = std::move(linhas)]() -> std::optional<ParDependente::Condicao> {
            const QVariantList ids = linhas();
            if (ids.isEmpty())
                return std::nullopt;
            // One placeholder for each id keeps text and values in step: ids 3 and 7 give "ARM_ID
            // IN (?,?)" with 3 and 7 as its values.
            QStringList marcas;
            for (int i = 0; i < ids.size(); ++i)
                marcas.append(QStringLiteral("?"));
            return ParDependente::Condicao{QStringLiteral("ARM_ID IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'), ids};
        },
        [](bool) { aviso(QStringLiteral("Por favor informe o Armador !")); });
}

ParDependente* parCargaDaLinha(QLineEdit* caixa, ComboComRequisito* combo, std::function<QVariant()> linha)
{
    return new ParDependente(
        caixa, combo, definicaoCarga(),
        [linha = std::move(linha)]() -> std::optional<ParDependente::Condicao> {
            const QVariant id = linha();
            // The test is for validity, not value, so a valid id of 0 still counts as a chosen
            // line.
            if (!id.isValid())
                return std::nullopt;
            return ParDependente::Condicao{QStringLiteral("ARM_ID = ?"), {id.toLongLong()}};
        },
        [](bool daCaixa) { aviso(QStringLiteral("Por favor informe o Armador !"), daCaixa ? QString() : QString(kTituloPadrao)); });
}

}  // namespace qv
