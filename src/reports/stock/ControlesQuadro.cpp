/*
 * Builds the filter pairs that the stock boards share and fills their depot combo. Each pair ties
 * a code box to a name combo over one table or view, and the cargo pair also asks the line pair
 * for its current choice. The combos have to exist before criaPares is called, and they must
 * outlive the pairs.
 */
#include "reports/stock/ControlesQuadro.h"

#include "common/Banco.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "reports/frame/Filtros.h"
#include "reports/stock/ParDependente.h"

namespace qv::quadro {

namespace {

// Used both by the depot pair and by the load of the combo, so that a code typed in the box and
// the names on offer follow the same condition.
const QString kDepositosAtivos = QStringLiteral("DEPOT_ATIVO=1 and DEPOT_COMPLETED is null");

}  // namespace

ParesDoQuadro criaPares(QLineEdit* txtDepot, ComboNome* cboDepot, QLineEdit* txtCodArm, ComboNome* cboArm, QLineEdit* txtCarga,
                        ComboComRequisito* cboCarga)
{
    ParesDoQuadro p;
    p.deposito = new ParCodigoNome(txtDepot, cboDepot,
                                   {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"),
                                    QStringLiteral("DEPOT_ID"), kDepositosAtivos});
    p.armador = new ParCodigoNome(txtCodArm, cboArm,
                                  {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                   QStringLiteral("ARM_ATIVO='T' and ARM_COMPLETED is null")});
    // The cargo types of the chosen line; a cargo chosen before another line is chosen stays chosen.
    ParCodigoNome* armador = p.armador;
    // Both lambdas can run after this function has returned, so they capture the pointers by
    // value; a reference to the local p would dangle.
    p.carga = new ParDependente(
        txtCarga, cboCarga,
        {QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID")},
        [armador]() -> std::optional<ParDependente::Condicao> {
            if (!armador->temEscolha())
                return std::nullopt;
            return ParDependente::Condicao{QStringLiteral("ARM_ID = ?"), {armador->id().toLongLong()}};
        },
        [txtCodArm](bool) {
            aviso(QStringLiteral("Por favor selecione o Armador !"));
            txtCodArm->setFocus();
        });
    return p;
}

void carregaDepositos(ComboNome* cboDepot)
{
    try {
        CarregaCombo(cboDepot, banco(), QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME"),
                     QStringLiteral("DEPOT_ID"), QStringLiteral("DEPOT_CODE"), kDepositosAtivos, QStringLiteral("DEPOT_NOME"));
        // Comes after the load, because the session's depot can only be picked among entries
        // already in the combo.
        escolheDepositoDaSessao(cboDepot);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

}  // namespace qv::quadro
