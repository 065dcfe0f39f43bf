#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {

// "Registro de Diesel GentSet Exportação": the visits of a genset, newest first, with their litres,
// gate-out and coupled container; a double-click opens the fuelling entry of that visit.
class frmRegDieselGenSet : public QWidget {
    Q_OBJECT
public:
    explicit frmRegDieselGenSet(QWidget* parent = nullptr);
    // The grid back to its heading and one empty row.
    void Mostra_Grid();
    // The visits of the number in the search box (the fuelling entry calls both after its save).
    void Lista_Grid();

    QLineEdit* txtDado;
    QPushButton *cmdConsultar, *cmdSair;
    QTableWidget* msfTrack;

private:
    void consulta();
    void marca(int linha);
    void abre(int linha);

    int marcada_ = -1;   // the row whose genset cell is highlighted
};

}  // namespace qv
