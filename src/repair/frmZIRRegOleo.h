#pragma once

#include "common/dados/RetratoLinha.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class Preenchimento;

// "Registro de Consumo de Óleo": the diesel given to a genset on one visit, with what was recorded at
// its release and the gate-out of the container it left with; each save charges the diesel on the
// visit's estimate. The screen keeps to the visit it was opened on.
class frmZIRRegOleo : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRRegOleo(qint64 crunId, QWidget* parent = nullptr);
    qint64 visita() const { return crunId_; }

    QLabel *lblNumGenset, *lblDtEntrada, *lblCntr, *lblTpCntr, *lblTara, *lblPlaca, *lblMotorista, *lblTransp, *lblBooking, *lblData,
        *lblHora, *lblArmador, *lblNavio, *lblViagem, *lblPortoDesc, *lblPortoFinal, *lblIntercambio, *lblProbe, *lblCliente, *lblPayLoad,
        *lblTipoCarga, *lblOleo, *lblHorimetro, *lbltk01, *lbltk02, *lbltk03, *lbltk04, *lblDifOleo;
    QLineEdit *txtVlrDiesel, *txtOleoSobra, *rozDtAbast, *txtNumOleo, *txtOS, *txtHorimetro;
    QPushButton *cmdGravar, *cmdExc, *cmdSair;

private:
    void monta();
    void carrega();
    void confereData(QWidget* novoFoco);
    void diferenca();
    void grava();
    void exclui();

    // A number the save reads: the stored value while its box still shows the fuelling row's, else the
    // box's text with a "0" in front (empty is 0); nullopt for a text that is no number.
    std::optional<double> numeroLido(const QWidget* caixa, const QString& texto) const;

    qint64 crunId_ = 0;
    qint64 armId_ = 0;
    Preenchimento* preenchimento_ = nullptr;
    // The visit's fuelling as read to show it: its save is refused when another workstation recorded,
    // changed or removed it since.
    dados::RetratoLinha retrato_{QStringLiteral("ABASTECIMENTO"), QStringLiteral("CRUN_ID"),
                                 {QStringLiteral("ARM_ID"), QStringLiteral("ABAST_DATA"), QStringLiteral("ABAST_OS"), QStringLiteral("ABAST_HORIMETRO"),
                                  QStringLiteral("ABAST_OLEO"), QStringLiteral("ABAST_OLEO_SOBRA"), QStringLiteral("ABAST_OLEO_DIF"),
                                  QStringLiteral("ABAST_VL_DIESEL")}};
};

}  // namespace qv
