#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Impressão de Etimativa Individual - Lote": prints the estimates of a list of containers, one report
// each, straight to the printer.
class frmImpEstimaLote : public QWidget {
    Q_OBJECT
public:
    explicit frmImpEstimaLote(QWidget* parent = nullptr);

    QLineEdit* txtCntr;
    QLabel *lblTpCntr, *lblArmador, *lblTpEntrada;
    QLineEdit* txtCodResp;
    ComboNome* cboResponsavel;
    QTreeWidget* LvwImg;
    QPushButton *cmdRelacionar, *cmdVisualizar, *cmdLimpar, *cmdFechar;

private:
    void procura();
    void relaciona();
    void imprime();
    void limpaUnidade();

    ParCodigoNome* parResp_ = nullptr;
    qint64 crunId_ = 0, esmtId_ = 0, depotId_ = 0;
    QString tipo_, codigoEstimativa_;   // the tags of the type and line labels
};

}  // namespace qv
