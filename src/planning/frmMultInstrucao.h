#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace qv {
class ComboNome;
class Preenchimento;
}

namespace qv::plan {

class ParTipo;

// One instruction on a list of containers ("Instrução Múltipla"): the line, instruction type, date,
// active flag and text, and the units typed in one by one (F4 pastes the last number) or read from a
// workbook (.xlsx, .ods, legacy .xls). "&Processar" writes the whole list in one transaction: a unit
// not in the register is registered, each unit's open instruction is written or added to, and linked
// to its open visit. While a read or a save runs, the program waits under a progress window with
// "Cancelar"; a cancelled save writes nothing.
class frmMultInstrucao : public QWidget {
    Q_OBJECT
public:
    explicit frmMultInstrucao(QWidget* pai = nullptr);

    // The numbers listed, in list order.
    QStringList numerosListados() const;

private:
    void verificaNumero();
    // The typed number's refusal ("Número errado !", "Numero errado !", "Digito errado !"), or empty.
    static QString falhaDoNumero(const QString& numero);
    void relacionar();
    void excluirItem();
    void localizarArquivo();
    void processarArquivo();
    void gravar();
    // The header checks shared by the read and the save; false stops with the message shown.
    bool confereCabecalho(bool comCaminho);
    void adicionaLinha(const QString& numero, const QString& codigo, const QString& tipo, const QString& tara);
    void reiniciaLista();
    void reiniciaAtiva();
    void reinicia();

    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QRadioButton* optativSim = nullptr;
    QRadioButton* optativNao = nullptr;
    QLineEdit* txtTpInst = nullptr;
    ComboNome* cboTpInst = nullptr;
    QDateEdit* DTPEntrada = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPlainTextEdit* rtbTexto = nullptr;
    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtTpCntr = nullptr;
    ComboNome* cboTpCntr = nullptr;
    QLineEdit* txtTara = nullptr;
    QPushButton* cmdRelacionar = nullptr;
    QPushButton* cmdExcluirItem = nullptr;
    QTableWidget* grdContainer = nullptr;
    QLineEdit* txtCaminho = nullptr;
    QPushButton* cmdCaminho = nullptr;
    QPushButton* cmdProcessar = nullptr;
    QPlainTextEdit* RTBText = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;
    ParTipo* tipoInst_ = nullptr;
    ParTipo* tipoCntr_ = nullptr;
    Preenchimento* preenchimento_ = nullptr;   // the type a unit's register row put in the pair

    // How many rows of the list hold each number (a workbook may list one twice): a typed number is
    // refused while any row holds it.
    QHash<QString, int> listados_;
    // A read or a save is running: the focus-loss checks stand aside.
    bool ocupado_ = false;
};

}  // namespace qv::plan
