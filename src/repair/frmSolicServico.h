#pragma once

#include "repair/FormTrocaVisita.h"

class QLabel;
class QLineEdit;

namespace qv {

class Preenchimento;

// "Registro da Localização": the yard location and the count of removals of a unit in the depot.
class frmSolicServico : public FormTrocaVisita {
    Q_OBJECT
public:
    explicit frmSolicServico(QWidget* parent = nullptr);

    QLineEdit *txtQtdRemocao, *txtPosicao;
    QLabel *lblStatusAtu, *lblDtAtual;

private:
    void monta();
    void procura() override;
    void LimpaTela() override;
    void grava() override;
    // The boxes the visit's look-up fills, read back whole by the save while untouched.
    Preenchimento* fill_ = nullptr;
};

}  // namespace qv
