#pragma once

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Planilha - Movimentação Diária / Estoque": a shipping line's daily movement or stock workbook, filled
// from the line's template and saved in "Planilhas", then handed to the desktop's spreadsheet program.
// Only the lines with a template ("CMA", "HPL", "ZIM", "NDS") have one. Reads only.
class frmPlaMovDiaria : public QWidget {
    Q_OBJECT
public:
    explicit frmPlaMovDiaria(QWidget* pai = nullptr);

    void gera();    // "&Gerar"
    void limpa();   // "&Limpar"

private:
    void armadorEscolhido();

    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QLineEdit* txtDepot = nullptr;
    ComboNome* cboDepot = nullptr;
    QDateEdit* dtpDt = nullptr;
    QPushButton* cmdGerar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* deposito_ = nullptr;
};

}  // namespace qv
