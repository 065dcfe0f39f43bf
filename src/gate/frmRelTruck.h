#pragma once

#include "gate/frmRelTruckComum.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace qv {

// The list of every truck waiting to leave for export ("Relação de Caminhões"), with a plate search.
// It serves the export screen that opens it only once a truck has been picked in frmRelTruckLib
// (ModoRelTruck "S"): then it disables that screen while open, lists every open export pre-registration
// of every plate and depot by plate, and a double-click hands the row back, from which the screen takes
// the plate only. Otherwise the list stays empty and the screen is left alone.
class frmRelTruck : public portaria::SeletorCaminhao {
    Q_OBJECT
public:
    using RecebeLinha = std::function<void(const dados::CaminhaoDaLista&)>;

    frmRelTruck(QWidget* abridor, RecebeLinha aoEscolher);

    // Builds the list for the export screen and shows it (see mostraSeletor).
    static frmRelTruck* abre(QWidget* abridor, RecebeLinha aoEscolher);

private:
    void carrega();
    // cmdConsultar: the first plate, in the list's order, that begins with the typed text.
    void consultar();
    void escolhe();

    QLineEdit* txtPlaca = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdSair = nullptr;
    bool serve_ = false;
    QList<dados::CaminhaoDaLista> linhas_;
    RecebeLinha aoEscolher_;
};

}  // namespace qv
