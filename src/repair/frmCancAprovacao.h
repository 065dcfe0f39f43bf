#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// "Cancelar Aprovação de Estimativa": takes back the approval of a unit's validated estimate.
class frmCancAprovacao : public QWidget {
    Q_OBJECT
public:
    explicit frmCancAprovacao(QWidget* parent = nullptr);
    qint64 estimativaGuardada() const { return esmtId_; }

    QComboBox* cboContainer;
    QLabel *lblDtEntrada, *lblCodEstimativa, *lblRevisao, *lblDtOriginal, *lblReferencia, *lblPreparado, *lblDtEnviado;
    QGroupBox* fraAprov[2];
    QLineEdit *rozDtAprovacao[2], *txtDocAprov[2], *txtAprovPor[2], *txtVlrAprov[2];
    QPushButton *cmdLimpar, *cmdCancelar, *cmdSair;

private:
    void monta();
    void mostra();
    void limpa();
    void cancela();

    qint64 esmtId_ = 0;   // the estimate shown
};

}  // namespace qv
