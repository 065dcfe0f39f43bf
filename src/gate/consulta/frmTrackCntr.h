#pragma once

// "Tracking do Container": every visit of a container, seal, interchange number, booking, leasing
// document, plate or estimate number, with its movements. A double-click on a movement opens its
// read-only detail (frmTrackIN for a gate-in, frmTrackOUT for a gate-out); the search stays disabled
// while the detail is open.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {

class frmTrackCntr : public QWidget {
    Q_OBJECT
public:
    explicit frmTrackCntr(QWidget* parent = nullptr);

    // The list to its empty layout: the header row and one empty row.
    void Mostra_Grid();
    // Fills the list for the kind chosen and the key in txtDado.
    void Lista_Grid();
    // The search (cmdConsultar).
    void consultar();

private:
    void clique(int linha, int coluna);
    void duploClique(int linha, int coluna);
    void abreDetalhe(const QString& formulario);
    QString celula(int linha, int coluna) const;

    QComboBox* cboProcura = nullptr;
    QLineEdit* txtDado = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QTableWidget* msfTrack = nullptr;
    QPushButton* cmdSair = nullptr;
    int linhaMarcada_ = -1;   // -1: no cell marked
    int colunaMarcada_ = 0;
};

}  // namespace qv
