#pragma once

#include "reports/stock/PainelInventario.h"

namespace qv {

// "Relatório de Inventário do Terminal por Sigla": the units of the marked lines that entered the
// depot on or before the reference date and are still in it, by line code; "Order de Tara" orders them
// by tare.
class frmRelInvent_Sigla : public PainelInventario {
    Q_OBJECT
public:
    explicit frmRelInvent_Sigla(QWidget* pai = nullptr);

    void limpa() override;

    QCheckBox* chkOrderTara = nullptr;

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override;
    QString selecao(const Escolhas& e, report::ControleRelatorio& r) const override;
    bool enviaNomeCliente() const override { return false; }
    QDate dataInicial() const override { return QDate::currentDate(); }
    double fatorAltura() const override { return 1.0; }
};

}  // namespace qv
