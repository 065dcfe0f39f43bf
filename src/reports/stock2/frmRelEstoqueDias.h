#pragma once

#include "reports/frame/FormRelatorioFiltros.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {

// The twin stock-days reports: one line, one depot, a base date and a number of days, handed to the
// report's procedure.
class FormRelEstoqueDias : public FormRelatorioFiltros {
    Q_OBJECT
public:
    void visualizar() override;
    void limpa() override;

    QDateEdit* dtBase = nullptr;
    QLineEdit* txtDias = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

protected:
    struct Variante {
        QString nome, titulo, arquivo;
        Posicao posicao;
        bool excelComCodigo;   // the workbook's line and depot: "code-name" as the formulas, or the bare names
    };
    FormRelEstoqueDias(const Variante& v, QWidget* pai);

private:
    Variante v_;
    ParRelatorio armador_, deposito_;
};

// Units released from the stock.
class frmRelLibEst : public FormRelEstoqueDias {
    Q_OBJECT
public:
    explicit frmRelLibEst(QWidget* pai = nullptr);
};

// Units in the stock.
class frmRelEst : public FormRelEstoqueDias {
    Q_OBJECT
public:
    explicit frmRelEst(QWidget* pai = nullptr);
};

}  // namespace qv
