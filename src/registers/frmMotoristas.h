#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/dados/Motoristas.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

class frmZIROcorrencias;

// Truck drivers (MOTORISTAS), found everywhere by their CPF. A driver is deleted outright, and only
// while no visit, pre-registration or occurrence names him: his occurrences are his record at the
// gates, so they are deleted one by one first (each with its log row).
class frmMotoristas : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmMotoristas(QWidget* pai = nullptr);
};

// The driver's edit form, with his occurrence list ("Lista Negra ( Ocorrências )"), earliest first.
class frmZIRMotoristas : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRMotoristas(FrmNavegacao* navegacao);
    ~frmZIRMotoristas() override;

    // What the occurrence form reads of the driver: his name and CPF as the boxes show them.
    QString nomeMotorista() const;
    QString cpfMotorista() const;
    // The occurrence of the list's current row; nullptr when the list has none.
    const dados::OcorrenciaMotorista* ocorrenciaAtual() const;
    // Reads the occurrence list again (after an occurrence is saved), standing on that occurrence.
    void recarregaOcorrencias(qint64 emId = 0);
    QTableView* gradeOcorrencias() const { return grdOcoMot; }

protected:
    void carregaAlteracao() override;
    bool valida() override;
    QList<Valor> valores() override;

private:
    void incluiOcorrencia();
    void alteraOcorrencia();
    void excluiOcorrencia();
    void abreOcorrencia(bool alteracao);

    QLineEdit* txtCode;
    QLineEdit* txtNome;
    QCheckBox* chkAtivo;
    QLineEdit* txtCodTransp;
    ComboNome* cboTransp;
    ParCodigoNome* transportadora;
    QPushButton* cmdLimpar;
    QTableView* grdOcoMot;
    QStandardItemModel* ocorrencias_;
    QList<dados::OcorrenciaMotorista> lista_;
    bool listaCarregada_ = false;
    QPointer<frmZIROcorrencias> ocorrencia_;
};

// The CPF as the driver register stores it: trimmed, in capitals, without apostrophes, dots, dashes,
// slashes and backslashes.
QString cpfLimpo(const QString& texto);

DefinicaoNavegacao definicaoMotoristas();

}  // namespace qv::reg
