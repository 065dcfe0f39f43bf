#pragma once

#include "common/dados/RetratoLinha.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {
class Preenchimento;
}

namespace qv::reg {

class frmZIRMotoristas;

// One occurrence of a driver ("Cadastro das Ocorrências"), opened from the occurrence list of the
// driver's edit form, which stays disabled while it is open: include (id 0) or alter the list's
// current row. The save writes the occurrence and its log row in one transaction and reads the
// driver's list again.
class frmZIROcorrencias : public QWidget {
    Q_OBJECT
public:
    frmZIROcorrencias(frmZIRMotoristas* motorista, bool alteracao);
    ~frmZIROcorrencias() override;

    bool alteracao() const { return alteracao_; }
    qint64 id() const { return id_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void carrega();
    void gravar();
    void liberaMotorista();
    bool dataValida() const;
    bool horaValida() const;
    bool dataVazia() const;
    bool horaVazia() const;

    QPointer<frmZIRMotoristas> motorista_;
    bool alteracao_ = false;
    qint64 id_ = 0;
    // The occurrence as this form showed it: a save over another workstation's change since is refused.
    dados::RetratoLinha retrato_;
    qint64 motoId_ = 0;
    // The boxes the stored occurrence filled: an untouched date or hour box gives the stored moment's
    // own date or time (its seconds) to the save.
    Preenchimento* preenchimento_;

    QLabel* lblNome;
    QLabel* lblRg;
    QComboBox* cboOcor;
    QLineEdit* rozData;
    QLineEdit* rozHora;
    QPlainTextEdit* rtbTexto;
    QPushButton* cmdGravar;
    QPushButton* cmdSair;
};

}  // namespace qv::reg
