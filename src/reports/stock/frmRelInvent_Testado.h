#pragma once

#include "reports/stock/PainelInventario.h"

namespace qv {

// "Relatório de Inventário do Terminal Testados": the units of the marked lines that entered the
// depot on or before the reference date and are still in it, by status, narrowed by the payload class
// they are tested for; "Order de Tara" orders them by tare.
class frmRelInvent_Testado : public PainelInventario {
    Q_OBJECT
public:
    explicit frmRelInvent_Testado(QWidget* pai = nullptr);

    void limpa() override;

    QCheckBox* chkOrderTara = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override;
    QString selecao(const Escolhas& e, report::ControleRelatorio& r) const override;
    double fatorAltura() const override { return 1.0; }
};

}  // namespace qv
