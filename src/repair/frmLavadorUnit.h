#pragma once

#include "common/dados/RetratoLinha.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;
class VisitaGuardada;

// "Lavador Unitário": when and by which washer a unit was washed; with one washing line on the latest
// estimate revision the washing also ends the unit's repair and makes it available.
class frmLavadorUnit : public QWidget {
    Q_OBJECT
public:
    explicit frmLavadorUnit(QWidget* parent = nullptr);
    qint64 visitaGuardada() const;

    QLineEdit* txtCntr;
    QLabel *lblDtEntrada, *lblHora, *lblTpEntrada, *lblTpCntr, *lblStatusAtu, *lblStatMaq, *lblArmador;
    QLabel *lblRevisao, *lblDtOriginal, *lblDescricaoItem;
    QLineEdit* txtCodOfic;
    ComboNome* cboOfic;
    QLineEdit *rozDTPLavacao, *rozHora;
    QPushButton *cmdGravar, *cmdExc, *cmdLimpar, *cmdSair;

private:
    void monta();
    void procura();
    void LimpaTela();
    void verificaData(QWidget* novo);
    void verificaHora(QWidget* novo);
    void grava();
    void exclui();

    VisitaGuardada* visita_ = nullptr;
    ParCodigoNome* parOfic_ = nullptr;
    // The boxes the look-up fills from the recorded washing: a new look-up empties them first.
    Preenchimento* fill_ = nullptr;
    int atividadeIn_ = 0;
    qint64 lavagId_ = 0;
    // The washing recorded on the visit shown, as read to show it: its save is refused when another
    // workstation changed or removed it since.
    dados::RetratoLinha retrato_{QStringLiteral("CNTR_LAVAG"), QStringLiteral("LAVAG_ID"),
                                 {QStringLiteral("LAV_DATA"), QStringLiteral("OFIC_ID"), QStringLiteral("LAV_STATUS"),
                                  QStringLiteral("ACTVY_ID_IN")}};
    bool umaLinha_ = false;
    QDateTime entrada_;     // the visit's gate-in
    QDateTime revisao_;     // the latest revision's date and time (invalid: none shown)
};

}  // namespace qv
