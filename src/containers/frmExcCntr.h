#pragma once

#include <QDateTime>
#include <QHash>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qv {

// "Excluir o Movimento do Container do Sistema": lists every visit of the containers whose number
// begins with the typed text, and undoes the gate-in or the gate-out a double-click chooses.
class frmExcCntr : public QWidget {
    Q_OBJECT
public:
    explicit frmExcCntr(QWidget* parent = nullptr);

    // Columns of the list: a leading empty one, the seven shown, and two hidden ones with the visit's id
    // and completion flag.
    enum Coluna { ColVazia, ColConteiner, ColTam, ColSituacao, ColEntrada, ColDataEntrada, ColSaida, ColDataSaida, ColCrunId,
                  ColCompleto, NumColunas };

    // Sets the list up empty: headings and one empty row.
    void Mostra_Grid();
    // Fills the list with the visits of the numbers that begin with the search text.
    void Lista_Grid();
    // Undoes a movement of a visit: kind "E" its gate-in (the whole visit), "S" its gate-out, "ES" a
    // gate-in whose gate-out is recorded (refused). Asks first; lists the visits again after it.
    void ExcluiMovimento(qint64 crunId, const QString& tipo, const QString& numero, const QString& movimento);

private:
    void consultar();
    void clique(int linha, int coluna);
    void duploClique(int linha, int coluna);

    QLineEdit* txtDado;
    QPushButton* cmdConsultar;
    QTableWidget* msfTrack;
    QPushButton* cmdSair;
    // The cell a click last highlighted; none at first.
    int linhaMarcada_ = -1;
    int colunaMarcada_ = -1;
    // What the list showed of each visit: completion flag and exit date.
    QHash<qint64, std::pair<QString, QDateTime>> vistas_;
};

}  // namespace qv
