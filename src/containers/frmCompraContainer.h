#pragma once

#include "common/dados/RetratoLinha.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;

// The purchase of a unit by the depot ("Compra do Container"): the unit's register row with the
// purchase's date, value, rate and remarks, and the visit that counts as its gate-in (activity 9) at
// the depot and for the line chosen. A purchase already recorded is loaded by its number and corrected.
class frmCompraContainer : public QWidget {
    Q_OBJECT
public:
    explicit frmCompraContainer(QWidget* parent = nullptr);

    // The unit and the purchase visit the last look-up found (0 when none), for the number it accepted.
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }

private:
    void procuraNumero(QWidget* novoFoco);
    void preencheDataHora();
    void gravar();
    void limpar();

    QGroupBox* fraRecebimento;
    QLineEdit* txtCntr;
    QLineEdit* txtTpCntr;
    ComboNome* cboTpCntr;
    QLineEdit* txtCodArm;
    ComboNome* cboArm;
    QLineEdit* txtTara;
    QLineEdit* txtDepot;
    ComboNome* cboDepot;
    QLineEdit* txtPayLoad;
    QLineEdit* rozDTPaquisicao;
    QLineEdit* rozHora;
    QLineEdit* txtMfrMes;
    QLineEdit* txtMfrAno;
    QLineEdit* txtValorAquisicao;
    QLineEdit* txtTaxaAquisicao;
    QPlainTextEdit* txtObs;
    QPushButton* cmdLimpar;
    QPushButton* cmdGravar;
    QPushButton* cmdSair;
    ParCodigoNome* tipo_;
    ParCodigoNome* armador_;
    ParCodigoNome* deposito_;
    // Every box the found purchase fills goes through it: while a box shows the stored value, the save
    // writes that value (a moment's seconds, a manufacture date on another day than the first).
    Preenchimento* preenchimento_;

    qint64 cntrId_ = 0;
    qint64 crunId_ = 0;
    QString numeroLembrado_;
    // The recorded purchase's unit row and visit as the form showed them.
    dados::RetratoLinha retratoUnidade_;
    dados::RetratoLinha retratoVisita_;
};

}  // namespace qv
