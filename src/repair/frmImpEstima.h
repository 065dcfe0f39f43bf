#pragma once

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

namespace report {
class ControleRelatorio;
}

// What both estimate prints give the estimate report: the revision, the third party's lines only
// (import returns), one paying party's lines, the depot header and, for the third party in estimate
// mode "N", the "TP" heading and the depot's bank details. All values go typed, never as formula text.
struct PedidoImpressaoEstimativa {
    qint64 esmtId = 0;
    qint64 depotId = 0;
    bool soTerceiro = false;
    std::optional<qint64> pagador;   // RESPO_ID
    bool blocoTerceiro = false;      // heading and bank block (the single print only)
    QString tituloJanela;            // given only with the depot
};
void preparaRelatorioEstimativa(report::ControleRelatorio& r, const PedidoImpressaoEstimativa& p);

// "Impressão de Etimativa - Individual": previews one container's estimate.
class frmImpEstima : public QWidget {
    Q_OBJECT
public:
    explicit frmImpEstima(QWidget* parent = nullptr);
    qint64 estimativaGuardada() const { return esmtId_; }

    QLineEdit* txtCntr;
    QLabel *lblTpEntrada, *lblTpCntr, *lblArmador, *lblDtEntrada, *lblHora;
    QComboBox* cboRevisao;
    QLineEdit* txtCodResp;
    ComboNome* cboResponsavel;
    QCheckBox* chk3Rd;
    QPushButton *cmdVisualizar, *cmdLimpar, *cmdFechar;

private:
    void procura();
    void gera();
    void limpa();

    ParCodigoNome* parResp_ = nullptr;
    qint64 esmtId_ = 0;
    qint64 depotId_ = 0;
};

}  // namespace qv
