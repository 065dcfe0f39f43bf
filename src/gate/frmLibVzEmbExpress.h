#pragma once

#include "gate/frmLibVzEmb.h"

namespace qv {

// The express shipment release ("Liberação para Embarque Vazios - Express"): the shipment release for
// a truck that came without a release pre-registration. Its save records one for it, completed, and the
// visit names it. It differs from the shipment release only where it overrides: shipping lines only in
// the line pair, a wrong number is told and the look-up goes on, no box is emptied when a unit is taken
// up, a plate without pre-registration passes, no partial clear, every unit needs its terminal seal,
// the depot is not asked for, and its own clearing after the save.
class frmLibVzEmbExpress : public frmLibVzEmb {
    Q_OBJECT
public:
    explicit frmLibVzEmbExpress(QWidget* pai = nullptr);

protected:
    bool express() const override { return true; }
    bool paraNoNumeroErrado() const override { return false; }
    bool tipoAntesDaOutraSaida() const override { return true; }
    void limpaAoTomarUnidade() override {}
    void horaAoTomarUnidade() override;
    void depoisDosPrazos(const dados::VisitaDaLiberacao& v) override { Q_UNUSED(v); }
    void dataDaCorrecao(const dados::VisitaDaLiberacao& v) override;
    void cpfDaCorrecao(const dados::VisitaDaLiberacao& v) override;
    void placaSemPreCadastro(const QString& placa) override;
    void motoristaDaEscala(const QString& placa) override { Q_UNUSED(placa); }
    void limpaPorSegregacao() override { Limpa(); }
    void limpar() override;
    bool exigeDeposito() const override { return false; }
    bool flatRackSemLacre() const override { return false; }
    void limpaAposGravar() override;
};

}  // namespace qv
