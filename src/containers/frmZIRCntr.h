#pragma once

#include "common/dados/RetratoLinha.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;

// The container register ("Cadastro do Container"): the register row of one unit. A registered number
// is loaded for alteration; a number not yet registered starts a new unit with what the form shows.
class frmZIRCntr : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRCntr(QWidget* parent = nullptr);

    // The unit the last look-up found (0 when none): the row a save changes. It belongs to the number
    // the look-up accepted and is forgotten as soon as the number box changes.
    qint64 idLembrado() const { return cntrId_; }

private:
    void procuraNumero(QWidget* novoFoco);
    void gravar();
    void limpar();

    QGroupBox* fraContainer;
    QLineEdit* txtCntr;
    QLineEdit* txtTpCntr;
    ComboNome* cboTpCntr;
    QComboBox* cboType;
    QLineEdit* txtTara;
    QLineEdit* txtMfrMes;
    QLineEdit* txtMfrAno;
    QLineEdit* txtMater;
    ComboNome* cboMaterial;
    QLineEdit* txtCSC;
    QLineEdit* txtPayLoad;
    QCheckBox* chkCA;
    QPushButton* cmdLimpar;
    QPushButton* cmdGravar;
    QPushButton* cmdSair;
    ParCodigoNome* tipo_;
    ParCodigoNome* material_;
    // Every box the found unit fills goes through it: while a box shows the stored value, the save
    // writes that value (a CSC wider than the box, a manufacture date on another day than the first).
    Preenchimento* preenchimento_;

    qint64 cntrId_ = 0;
    QString numeroLembrado_;
    // The found unit's register row as the form showed it.
    dados::RetratoLinha retrato_;
};

}  // namespace qv
