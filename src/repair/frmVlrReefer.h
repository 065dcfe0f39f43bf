#pragma once

#include "repair/FormTrocaVisita.h"

class QLineEdit;

namespace qv {

class Preenchimento;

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
    // The visit's stored value goes through it: while the box shows it, the save writes it as stored
    // (a negative value, more decimals than the two shown).
    Preenchimento* fill_ = nullptr;
};

}  // namespace qv
