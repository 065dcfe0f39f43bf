#pragma once

#include "reports/stock/PainelInventario.h"

class QRadioButton;

namespace qv {

// "Relatório Inventário Terminal  (FIFO / TURN TIME / POS.PATIO)": the inventory of the units in one
// depot as a FIFO list, a turn-time list or a yard-position list, with type names or ISO codes, a
// minimum number of days in the depot, the reefers' remarks and the segregated units; nine report
// files over three views.
class frmRelInventario : public PainelInventario {
    Q_OBJECT
public:
    explicit frmRelInventario(QWidget* pai = nullptr);

    void limpa() override;

    ComboNome* cboTipoRel = nullptr;
    QRadioButton* optNormal = nullptr;
    QRadioButton* optISO = nullptr;
    QCheckBox* chkDias = nullptr;
    QLineEdit* txtNDias = nullptr;
    QCheckBox* chkRMK = nullptr;
    QCheckBox* chkSegregado = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override;
    bool verificaProprias() override;
    QString selecao(const Escolhas& e, report::ControleRelatorio& r) const override;
    void formulasProprias(const Escolhas& e, report::ControleRelatorio& r) const override;
    bool enviaCarga() const override { return false; }
    double fatorAltura() const override { return 1.0; }

private:
    bool turnTime() const;
    bool segregado() const;
};

}  // namespace qv
