#pragma once

// "Consultar Recusas de Devoluções": the import returns that the operational application refused,
// filtered by a range of pre-registration dates and/or a unit number; a double-click shows one with its
// data, the reason of the refusal, its pre-estimate lines with the third party's total, and its photos.
// It reads only. "Imprimir Estimativa" prints the chosen return's pre-estimate ("só 3Rd": the lines
// charged 'T' and 'L').

#include "pregate/dados/RecusasDevolucao.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class PainelArquivos;
class PainelLinhaPre;

class frmConsRecusas : public QWidget {
    Q_OBJECT
public:
    explicit frmConsRecusas(QWidget* pai = nullptr);

    // The handlers.
    void filtrar();
    void escolhe(int linha);   // the double-click on grdRecusa's row
    void limpar();
    void imprimir();

    QCheckBox *chkData = nullptr, *chkContainer = nullptr, *chk3Rd = nullptr;
    QDateTimeEdit *dtpDtInicial = nullptr, *dtpDtFinal = nullptr;
    QLineEdit* txtCntr = nullptr;
    QPushButton *cmdFiltro = nullptr, *cmdLimpar = nullptr, *cmdSair = nullptr, *cmdPrint = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTableWidget *grdRecusa = nullptr, *grdAvarias = nullptr;
    QLabel *lblID = nullptr, *lblDataEntrada = nullptr, *lblHora = nullptr, *lblNumero = nullptr, *lblTipoCntr = nullptr,
           *lblArmador = nullptr, *lblTara = nullptr, *lblMgw = nullptr, *lblTransport = nullptr, *lblMotorista = nullptr,
           *lblPlaca = nullptr, *lblNavio = nullptr, *lblViagem = nullptr, *lblPorto = nullptr, *lblImportador = nullptr,
           *lblModalidade = nullptr;
    QLabel *lblTipoAvaria = nullptr, *lblNumEst = nullptr, *lblDtEst = nullptr, *lblStatusEst = nullptr, *lblTipoCarga = nullptr,
           *lbltotal = nullptr;
    QPlainTextEdit* txtRecusa = nullptr;
    PainelArquivos* fotos = nullptr;
    PainelLinhaPre* linhaPre = nullptr;

private:
    void poeAgora();
    void mostraLinhas(qint64 precadId, const QString& moeda);

    bool listado_ = false;    // a "Filtrar" has run
    qint64 armId_ = 0;        // the line of the return shown ("lblArmador"'s tag)
};

}  // namespace qv
