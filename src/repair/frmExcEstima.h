#pragma once

#include "repair/TelaOficina.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class VisitaGuardada;

// "Exclusão da Estimativa": removes a visit's estimate and sends the unit back to awaiting survey.
class frmExcEstima : public QWidget {
    Q_OBJECT
public:
    explicit frmExcEstima(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit* txtCntr;
    QLabel *lblTpCntr, *lblTara, *lblCliente, *lblStatus, *lblTipoCarga;
    QLabel *lblVistoria, *lblNumero, *lblRevisao, *lblDtOriginal;
    oficina::LinhaTotais totDono, totLessor, totGeral;
    QTableView* grdAvarias;
    QPushButton *cmdExcluir, *cmdSair;

private:
    void monta();
    void procura();
    void limpa();
    void exclui();

    VisitaGuardada* visita_ = nullptr;
    oficina::ModeloLinhasReparo* linhas_ = nullptr;
};

}  // namespace qv
