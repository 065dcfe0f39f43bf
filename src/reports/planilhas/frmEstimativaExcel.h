#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Relatorio de Estimativa Excel": the last revisions of one line's estimates, sent and revised in a
// period or of one container's visit, written as a letter-style workbook in "Planilhas" and handed to
// the desktop's spreadsheet program. Reads only.
class frmEstimativaExcel : public QWidget {
    Q_OBJECT
public:
    explicit frmEstimativaExcel(QWidget* pai = nullptr);

    void gera();    // "&Gerar"
    void limpa();   // "&Limpar"

    // The visit the last container look-up found; 0 when none (and after every run).
    qint64 visitaLembrada() const { return visita_; }

private:
    void procuraContainer(QWidget* novoFoco);
    void geraPlanilha();

    QRadioButton* optCntr = nullptr;
    QRadioButton* optPeriodo = nullptr;
    QLineEdit* txtCntr = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QDateEdit* dtpEnt01 = nullptr;
    QDateEdit* dtpEnt02 = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QLineEdit* txtCodResp = nullptr;
    ComboNome* cboResponsavel = nullptr;
    QPushButton* cmdGerar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* tipo_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
    ParCodigoNome* responsavel_ = nullptr;
    qint64 visita_ = 0;
};

}  // namespace qv
