#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QComboBox;
class QPushButton;

namespace qv {

// The open balances of bookings per container type: one booking found by its number, or a line's
// bookings at a depot narrowed by ship, voyage and kind.
class frmRelTotBooking : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelTotBooking(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QLineEdit* txtNBooking = nullptr;
    QLineEdit* txtViagem = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

    // The booking the last lookup of the number found (0: none).
    qlonglong bookingLembrado() const { return booking_; }

private:
    void buscaBooking();

    ParRelatorio cliente_, navio_, deposito_;
    qlonglong booking_ = 0;
};

}  // namespace qv
