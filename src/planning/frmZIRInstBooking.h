#pragma once

#include "common/dados/RetratoLinha.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qv {
class Preenchimento;
}

namespace qv::plan {

class PainelBooking;

// Booking instructions ("Instrução de Booking"): a booking looked up by its number, with its header,
// its quantities per container type and the units gone out and reserved in the user's depot, and its
// instruction written, changed, deleted, or its gone-out list previewed.
class frmZIRInstBooking : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRInstBooking(QWidget* pai = nullptr);

    qint64 bookingId() const { return bookingId_; }
    qint64 instrucaoId() const { return instrucaoId_; }
    PainelBooking* painel() const { return painel_; }

private:
    void procura();
    void gravar();
    void excluir();
    void limpar();
    void visualizar();
    void Limpa();

    PainelBooking* painel_ = nullptr;
    QLineEdit* txtNBooking = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdExc = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;
    qint64 bookingId_ = 0;
    qint64 instrucaoId_ = 0;
    // The booking's stored instruction shown: its save is refused when another workstation changed or
    // removed it since.
    dados::RetratoLinha retrato_;
    Preenchimento* preenchimento_ = nullptr;   // what the booking's instruction put in its box
};

}  // namespace qv::plan
