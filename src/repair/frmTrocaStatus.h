#pragma once

#include "repair/FormTrocaVisita.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace qv {

class ComboNome;
class Preenchimento;

// "Troca de Status do Container (Estrutura)": sets by hand the structure status of a unit's newest
// visit, with its cargo type and, for a reefer, the unit's CA mark.
class frmTrocaStatus : public FormTrocaVisita {
    Q_OBJECT
public:
    explicit frmTrocaStatus(QWidget* parent = nullptr);

    QLineEdit* txtCarga;
    ComboNome* cboCarga;
    QComboBox* cboStatus;
    QDateEdit* dtpStatus;
    QCheckBox* chkCA;
    QLabel *lblData, *Label14, *lblStatusAtu, *lblDtAtual;

private:
    void monta();
    void procura() override;
    void procuraCarga();
    void listaCargas();
    void LimpaTela() override;
    void grava() override;
    // The line of the kept visit; 0 without one.
    qint64 linha() const;

    qint64 armId_ = 0;
    // The boxes the look-up fills from the visit: a new look-up or Limpar empties them first.
    Preenchimento* fill_ = nullptr;
};

}  // namespace qv
