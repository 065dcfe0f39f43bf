#pragma once

#include "gate/FormLiberacaoLeasing.h"
#include "gate/dados/SaidaOffHire.h"

namespace qv {

// The off-hire release ("Liberação OFF-HIRE"): a unit a shipping line holds on lease leaves the depot
// to be handed back to its leasing company (activity 13), optionally against a booking.
//
// The container check refuses a unit that left by another movement, a lessor's own unit, an open
// instruction and a unit planned for a ship; a unit this screen released is loaded for correction.
// The booking check wants the booking registered, of the unit's line, with a balance above 0 for the
// unit's type (a new release) and not kept apart for other units. Gravar closes the visit with
// everything that hangs on it in one transaction, then warns of a used-up booking, prints the second
// gate-out receipt and clears the screen.
class frmLibVzOffHire : public FormLiberacaoLeasing {
    Q_OBJECT
public:
    explicit frmLibVzOffHire(QWidget* pai = nullptr);

    // The line the unit leaves under (ArmadorId): the visit's at the container check, the booking's of
    // the truck's pre-registration after a plate check that found one (whichever ran last).
    qint64 armadorDaLiberacao() const { return armIdSaida_; }
    const dados::OffHireLiberada& ultimaGravacao() const { return gravada_; }

protected:
    void procuraContainer() override;
    void confereDocumento() override;
    void esqueceDaTela() override;
    void linhaDoPreCadastro(qint64 armId) override { armIdSaida_ = armId; }
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void carregaNova(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);

    qint64 armIdSaida_ = 0;
    dados::LiberacaoOffHire liberacao_;
    dados::OffHireLiberada gravada_;
};

}  // namespace qv
