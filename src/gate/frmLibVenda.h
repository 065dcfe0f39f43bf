#pragma once

#include "gate/FormLiberacaoLeasing.h"
#include "gate/dados/SaidaVenda.h"

namespace qv {

// The sale release ("Liberação para Venda"): a sold unit (structure status "VD") handed to its buyer
// (activity 16). A leasing company's unit is sold against an on-hire/sale reservation of that company
// with the unit attached; a shipping line's unit against a sale booking of its line, whose balance it
// takes one unit from.
//
// The container check decides between a new release and the correction of this screen's release; the
// reservation check ("Nº Reserva") accepts the document for the unit loaded, and what it accepted is
// kept for that unit and that text only. Gravar closes the visit with everything that hangs on it in
// one transaction; after the commit it warns of a booking line used up, prints the receipt and clears.
class frmLibVenda : public FormLiberacaoLeasing {
    Q_OBJECT
public:
    explicit frmLibVenda(QWidget* pai = nullptr);

    // The owner kind of the unit's line the container check found ("L" a leasing company).
    const QString& tipoProprietario() const { return tipoProprietario_; }
    const dados::VendaLiberada& ultimaGravacao() const { return gravada_; }

protected:
    void procuraContainer() override;
    void confereDocumento() override;
    void esqueceDaTela() override;
    bool aceitaCaminhao(const dados::PreCadastroLeasing& p, qint64 crunId) override;

    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void carregaNova(const dados::VisitaDaLiberacao& v);
    void carregaCorrecao(const dados::VisitaDaLiberacao& v);

    QString tipoProprietario_;

    dados::LiberacaoVenda liberacao_;
    dados::VendaLiberada gravada_;
};

}  // namespace qv
