#pragma once

#include "gate/FormLiberacaoLeasing.h"
#include "gate/dados/SaidaOnHire.h"

namespace qv {

// The on-hire release ("Liberação ON-HIRE"): a lessor's unit in status "OK" leaves the depot on hire
// to a shipping line against the lessor's on-hire reservation (activity 15).
//
// The container check refuses a unit that left by another movement, a shipping line's unit, any status
// but "OK", an open instruction, a unit reserved for a booking and one planned for a ship; a unit this
// screen released is loaded for correction. The reservation check wants the reservation of the unit's
// lessor, within the lessor's days, with the unit attached; the reservation it accepted is kept for the
// unit and the number it was accepted for. Gravar closes the visit in one transaction (the reservation
// tested again there), prints the gate-out receipt by the print mode and clears the screen.
class frmLibVzOnHire : public FormLiberacaoLeasing {
    Q_OBJECT
public:
    explicit frmLibVzOnHire(QWidget* pai = nullptr);

    const dados::OnHireLiberada& ultimaGravacao() const { return gravada_; }

protected:
    void procuraContainer() override;
    void confereDocumento() override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void carregaNova(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);

    dados::LiberacaoOnHire liberacao_;
    dados::OnHireLiberada gravada_;
};

}  // namespace qv
