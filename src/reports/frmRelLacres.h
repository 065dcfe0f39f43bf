#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace qv {

// Registers the four seal report forms (frmRelLacres, frmRelLacresSaida, frmRelLacresRetirados,
// frmRelLacresEstoque).
void registraRelatoriosLacres();

// The gate-outs of one line in a period with the export seals the units left with.
class frmRelLacres : public FormRelatorioFiltros {
    Q_OBJECT
public:
    explicit frmRelLacres(QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QComboBox* cboAtividade = nullptr;
    QComboBox* cboTipoCont = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    ParRelatorio armador_, deposito_;
};

// The seal reports chosen by line and box reference (both optional), fed by procedures that take their
// values by position: issued seals and loose withdrawals in a period, and the stock.
class FormRelLacresReferencia : public FormRelatorioFiltros {
    Q_OBJECT
public:
    FormRelLacresReferencia(const QString& nome, const QString& titulo, const QString& arquivo, bool comPeriodo, QWidget* pai = nullptr);

    void visualizar() override;
    void limpa() override;

    QComboBox* cboRef = nullptr;
    QDateEdit* dtpDtInicial = nullptr;
    QDateEdit* dtpDtFinal = nullptr;
    QPushButton* cmdVisualizar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    void CarregaReferencias();

    QString arquivo_;
    bool comPeriodo_;
    ParRelatorio armador_;
};

class frmRelLacresSaida : public FormRelLacresReferencia {
    Q_OBJECT
public:
    explicit frmRelLacresSaida(QWidget* pai = nullptr);
};

class frmRelLacresRetirados : public FormRelLacresReferencia {
    Q_OBJECT
public:
    explicit frmRelLacresRetirados(QWidget* pai = nullptr);
};

class frmRelLacresEstoque : public FormRelLacresReferencia {
    Q_OBJECT
public:
    explicit frmRelLacresEstoque(QWidget* pai = nullptr);
};

}  // namespace qv
