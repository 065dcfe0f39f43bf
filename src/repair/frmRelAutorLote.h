#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;

// "Autorização de Reparo em Lote": authorises the structure repair of a list of one line's units.
class frmRelAutorLote : public QWidget {
    Q_OBJECT
public:
    explicit frmRelAutorLote(QWidget* parent = nullptr);
    void Limpar();

    QLineEdit* txtCodArm;
    ComboNome* cboArm;
    QTabWidget* SSTab1;
    QPlainTextEdit *rtbRelacaoAutor, *rtbRelacaoAutorDivergente;
    QPushButton *cmdProcessar, *cmdLimpar, *cmdFechar;

private:
    void processa();

    ParCodigoNome* parArm_ = nullptr;
};

}  // namespace qv
