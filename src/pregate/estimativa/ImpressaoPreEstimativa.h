#pragma once

// What the pre-gate estimate screen and the two import-return authorisation screens share: the print
// of a pre-registration's estimate through the program's report runner, and the panel beside a damage
// line grid that shows the clicked line's codes, measures and hours.

#include <QGroupBox>
#include <QString>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace qv {

// The estimate of the pre-registration in the report window ("Estimativa-Pre", typed parameters):
// only the lines charged to third parties ('T', 'L') when `so3Rd`, else the lines of the line's
// price table. A failure is told ("Importante !"); the report reads the program's own connection.
void imprimeEstimativaPre(QWidget* janela, qint64 precadId, qint64 armId, bool so3Rd, const QString& numero);

// The line-detail labels (lblItem, lblLocalAvaria, lblAvaria, lblServico, lblResponse, lblQtd,
// lblComprimento, lblLargura, lblQtdHrs, each with its caption). A click on the grid it follows reads
// the line id from column 0 and the line number from column 1 of the current row; a line not found
// leaves the panel as it was. `doItemTarifa`: the service comes from the line's price-table item (the
// authorisation screen), else from the line's own service.
class PainelLinhaPre : public QGroupBox {
public:
    explicit PainelLinhaPre(bool doItemTarifa, QWidget* pai = nullptr);
    void acompanha(QAbstractItemView* grade);
    // The click's work (tests and screens that show a line themselves).
    void mostraLinhaAtual(QAbstractItemView* grade);

    QLabel *lblItem = nullptr, *lblLocalAvaria = nullptr, *lblAvaria = nullptr, *lblServico = nullptr, *lblResponse = nullptr,
           *lblQtd = nullptr, *lblComprimento = nullptr, *lblLargura = nullptr, *lblQtdHrs = nullptr;

private:
    bool doItemTarifa_;
};

}  // namespace qv
