#pragma once

#include "repair/FormTrocaVisita.h"

#include <QDateTime>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace qv {

class Preenchimento;

// "Troca de Status do Container (Maquinario)": sets by hand the machinery status of a unit's newest
// visit with its PTI, seals, remark and CA mark, offers the line's power-supply charge and stamps the
// PTI moments the integration process reports.
class frmTrocaStatusReefer : public FormTrocaVisita {
    Q_OBJECT
public:
    explicit frmTrocaStatusReefer(QWidget* parent = nullptr);

    QLineEdit *rozHora, *txtLacreMaq, *txtLacreVent, *txtRmk;
    QComboBox* cboStaMaq;
    QDateEdit* dtpStatus;
    QCheckBox* chkCA;
    QLabel *Label5, *lblGrade;

private:
    void monta();
    void procura() override;
    void confereLacre();
    void escolheStatus(int posicao);
    void LimpaTela() override;
    void relogio();
    void grava() override;

    QDateTime entrada_;
    QDateTime momentoGuardado_;   // the visit's PTI moment as stored (seconds kept)
    bool cobraEnergia_ = false;
    qint64 typeId_ = 0;
    // The boxes the visit's look-up fills, read back whole by the save while untouched.
    Preenchimento* fill_ = nullptr;
};

}  // namespace qv
