#pragma once

#include "gate/FormLiberacaoLeasing.h"
#include "gate/dados/SaidaSubLeasing.h"

namespace qv {

// The sub-leasing release ("Liberação Sub-Leasing"): a unit handed to a lessee who takes it on
// sub-lease (activity 18), optionally against a LEN/booking document ("Doc.LEN/BKG") whose balance it
// takes one unit from.
//
// The container check decides between a new release and the correction of this screen's release; the
// document check accepts a booking with room for the unit's type (for a few lines whose booking
// numbers begin with a line code, the code's line prices the release). What they accepted is kept for
// the unit and the document text they accepted it for. Gravar closes the visit with everything that
// hangs on it in one transaction, then prints the gate-out receipt and clears the screen.
class frmLibVzSubLeasing : public FormLiberacaoLeasing {
    Q_OBJECT
public:
    explicit frmLibVzSubLeasing(QWidget* pai = nullptr);

    // The line whose handling bands price the release (the unit's, or its document prefix's).
    qint64 armadorDoHandling() const { return armIdHandling_; }
    const dados::SubLeasingLiberada& ultimaGravacao() const { return gravada_; }

protected:
    void procuraContainer() override;
    void confereDocumento() override;
    void esqueceDaTela() override;

    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void carregaNova(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);

    qint64 armIdHandling_ = 0;
    // ARM_LIB_BOOKING of the unit's line: 1 when the document's prefix names the line.
    bool prefixoEscolheLinha_ = false;

    dados::LiberacaoSubLeasing liberacao_;
    dados::SubLeasingLiberada gravada_;
};

}  // namespace qv
