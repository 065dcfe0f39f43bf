#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qv {

namespace reg {
class GradeLista;
}

// The line picker of the seal control: every line not removed; "&Alterar" opens the seal control screen
// for the current row.
class frmArmadorLacres : public QWidget {
    Q_OBJECT
public:
    explicit frmArmadorLacres(QWidget* pai = nullptr);

    reg::GradeLista* grdArmador = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QLineEdit* txtArmador = nullptr;
    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void carrega();
    void procura(QLineEdit* caixa, const QString& campo);
    void abreControle();
};

}  // namespace qv
