#pragma once

#include <QPointer>
#include <QString>
#include "common/dados/RetratoLinha.h"

#include <QWidget>

#include <optional>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qv {
class Preenchimento;
class ComboNome;
}
namespace qv::reg {
class ModeloNavegacao;
}

namespace qv::plan {

class LimiteDoTexto;
class ParTipo;
class frmZIRInstrucao;

// The open container instructions ("Instrução do Container"): every instruction not completed, active
// or not, of any depot, with its unit and the unit's type; searched by container number, and the way
// into the edit form (Incluir, Alterar) and to deleting an instruction (Excluir).
class frmInstrucao : public QWidget {
    Q_OBJECT
public:
    explicit frmInstrucao(QWidget* pai = nullptr);
    ~frmInstrucao() override;

    reg::ModeloNavegacao* modelo() const { return modelo_; }
    QTableView* grade() const { return grdInstru; }
    frmZIRInstrucao* edicao() const { return edicao_; }

    // What the edit form reads: the mode (Alterar was the last button pressed) and the current row's
    // instruction id and container number.
    bool modoAlteracao() const { return botao_ == QLatin1String("cmdAlterar"); }
    qint64 idAtual() const;
    QString numeroAtual() const;

    // Reads the list again and stands on that instruction (its first row when it is not listed).
    void reposiciona(qint64 id);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carrega();
    void vaiPara(int linha);
    int linhaAtual() const;
    void procuraAoSair();
    void consultar();
    int primeiraQueComeca(const QString& texto);
    void cabecalho(int coluna);
    void abreEdicao(const QString& botao);
    void excluir();

    reg::ModeloNavegacao* modelo_ = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QPushButton* cmdConsulta = nullptr;
    QTableView* grdInstru = nullptr;
    QString botao_;
    QPointer<frmZIRInstrucao> edicao_;
    bool mostrado_ = false;
};

// The container instruction edit ("Cadastro da Instrução do Container"): one instruction on one unit,
// included or altered; a unit not in the register is registered by the save. Opened by frmInstrucao,
// which it keeps disabled while it is open.
class frmZIRInstrucao : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRInstrucao(frmInstrucao* navegacao);
    ~frmZIRInstrucao() override;

    bool alteracao() const { return alteracao_; }
    qint64 id() const { return id_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void inicia();
    // The container number's focus-loss: tests, look-up, the one-open-instruction rule. False when the
    // number was refused.
    bool verificaNumero();
    // The number's form: "Número errado !" / "Digito errado !", or empty when it passes. Only a number
    // of 11 characters is tested; any other (a genset's) passes, and an unknown one is registered so.
    static QString falhaDoNumero(const QString& numero);
    void gravar();
    void liberaNavegacao();

    QPointer<frmInstrucao> navegacao_;
    bool alteracao_ = false;
    qint64 id_ = 0;
    qint64 cntrId_ = 0;   // the unit found for the number in txtCntr; 0 when it is not registered
    // The altered instruction as the form read it: its save is refused when another workstation
    // changed or removed it since.
    dados::RetratoLinha retrato_;
    // The altered instruction's text as stored, and as the text box showed it once loaded: a text left
    // as it was is kept as stored (it may be longer than the box takes, added to by the multiple
    // instruction, with its own line breaks and accents). nullopt in include mode.
    std::optional<QString> textoGravado_;
    QString textoCarregado_;
    // INST_DATA as stored and the date the picker showed it as: an untouched picker saves the stored value.
    QVariant dataGuardada_;
    QDate dataMostrada_;

    // What the unit's register row put in the tare and type boxes of a new instruction: the next unit
    // typed finds them empty unless the clerk typed into them.
    Preenchimento* preenchimento_ = nullptr;

    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtTara = nullptr;
    QDateEdit* DTPEntrada = nullptr;
    QRadioButton* optativSim = nullptr;
    QRadioButton* optativNao = nullptr;
    ComboNome* cboTpInst = nullptr;
    QPlainTextEdit* txtTexto = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;
    QLineEdit* txtTpInst = nullptr;
    ParTipo* tipoCntr_ = nullptr;
    ParTipo* tipoInst_ = nullptr;
    LimiteDoTexto* limiteTexto_ = nullptr;
};

}  // namespace qv::plan
