#pragma once

#include "repair/TelaOficina.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class VisitaGuardada;

// "Cancelamento da passagem pela Oficina": takes a complete workshop passage back, so the unit can go
// through the workshop again.
class frmCancelOficina : public QWidget {
    Q_OBJECT
public:
    explicit frmCancelOficina(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit* txtCntr;
    QLabel *lblTpCntr, *lblTara, *lblCliente, *lblStatus, *lblTipoCarga;
    QLabel *lblNumero, *lblRevisao, *lblDtOriginal, *lblVistoria, *lblEntOfiEst, *lbSaiOfiEst;
    oficina::LinhaTotais totDono, totLessor, totGeral;
    QTableView* grdAvarias;
    QPushButton *cmdExcluir, *cmdSair;

private:
    void monta();
    void procura();
    void limpa();
    void exclui();

    VisitaGuardada* visita_ = nullptr;
    QDateTime entrada_, saida_;   // the passage the look-up showed
    oficina::ModeloLinhasReparo* linhas_ = nullptr;
};

}  // namespace qv
