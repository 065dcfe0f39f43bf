#pragma once

#include "repair/FormTrocaVisita.h"

class QLineEdit;

namespace qv {

// "Valor total da Avaria do Reefer": the total value of the damage found on a reefer, on its newest visit.
class frmVlrReefer : public FormTrocaVisita {
    Q_OBJECT
public:
    explicit frmVlrReefer(QWidget* parent = nullptr);

    QLineEdit* txtVlrReefer;

private:
    void monta();
    void procura() override;
    void LimpaTela() override;
    void grava() override;

    qint64 typeId_ = 0;
};

}  // namespace qv
