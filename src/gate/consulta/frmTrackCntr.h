#pragma once

// "Tracking do Container": every visit of a container, seal, interchange number, booking, leasing
// document, plate or estimate number, with its movements. A double-click on a movement opens its
// read-only detail (frmTrackIN for a gate-in, frmTrackOUT for a gate-out); the search stays disabled
// while the detail is open.

#include "gate/consulta/dados/Tracking.h"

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
    // Fills the list for the kind chosen and the key in txtDado: its first block of visits, the next ones
    // read as the list is scrolled to its end (or while it shows all it holds with room to spare).
    void Lista_Grid();
    // The search (cmdConsultar).
    void consultar();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void clique(int linha, int coluna);
    void duploClique(int linha, int coluna);
    void abreDetalhe(const QString& formulario);
    QString celula(int linha, int coluna) const;
    // The list of a search whose first block was read with its existence check.
    void listaPrimeiroBloco(int tipo, const QString& chave, const QList<dados::VisitaTracking>& visitas);
    // The list's next block after the rows listed; false when nothing more was read.
    bool leProximoBloco();
    // Appends the block's visits to the list; false when it holds none.
    bool poeBloco(const QList<dados::VisitaTracking>& visitas);
    // Reads on while the list has more and its rows leave part of the grid empty.
    void completaVisivel();

    QComboBox* cboProcura = nullptr;
    QLineEdit* txtDado = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QTableWidget* msfTrack = nullptr;
    QPushButton* cmdSair = nullptr;
    int linhaMarcada_ = -1;   // -1: no cell marked
    int colunaMarcada_ = 0;
    // The search whose list is shown (the key box is emptied after a search), the visits listed so far
    // and whether the list may hold more.
    int tipoListado_ = -1;
    QString chaveListada_;
    int listadas_ = 0;
    bool haMais_ = false;
    bool lendo_ = false;   // a block is being read (its failure message may run the event loop)
};

}  // namespace qv
