#pragma once

#include "common/dados/RetratoLinha.h"

#include <QDate>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QColor;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
class Preenchimento;
namespace db {
class Connection;
}
namespace dados {
struct CabecalhoLeasing;
struct CabecalhoLeasingAGravar;
}  // namespace dados
}  // namespace qv

namespace qv::plan {

// What the screens of a lessor's two documents, the on-hire / sale reservation (frmZIROnHire) and the
// off-hire authorisation (frmZIROffHire), build and do alike: the number with its id and status, the
// lessor and line pairs, the contract, the two dates, the remark, the lessor's days and the document's
// expiry state, the units grid with its Incluir / Alterar / Excluir and its marked row, and the buttons
// Gravar, Limpar, Sair and the document's own Excluir. The base builds those controls and wires them;
// each screen places them in its frame in its own order, adds its own fields, and gives its look-up, its
// save, its deletions and its units grid. What differs between the two documents (captions, control
// names, the remark's length, which of the lessor's days, the expiry state's rule) is the Definicao.
class FormDocumentoLeasing : public QWidget {
    Q_OBJECT
public:
    // The units grid: reset to its headings and one blank row; filled from the database (after a reset).
    virtual void Mostra_Tipos() = 0;
    virtual void Lista_Cntr() = 0;

    QTableWidget* unidades() const { return msfStatus; }
    // Data rows of a grid (every row but the blank last one).
    static int linhas(const QTableWidget* grade);

protected:
    // The expiry labels for a lessor's days (invalid: none) on `hoje`: (lblTempo, lblSitDatExp).
    using Situacao = QPair<QString, QString> (*)(const QVariant& dias, const QDate& expira, const QDate& hoje);

    struct Definicao {
        QString nome;             // the form's objectName
        QString titulo;           // its caption
        QString quadro;           // the header frame's title
        QString rotuloNumero;     // the number's label
        QString nomeId;           // the id label's objectName and label
        QString rotuloId;
        QString nomeApagar;       // objectName of the document's Excluir
        int limiteObs = 0;        // the remark's length
        int larguraSituacao = 0;  // width of lblSitDatExp
        bool offHire = false;     // the lessor's off-hire days (else its reservation days)
        Situacao situacao = nullptr;
    };

    FormDocumentoLeasing(QWidget* pai, const Definicao& d);

    // The number look-up, for a number normalised and not empty, under the hourglass; a failure is shown.
    virtual void carrega(const QString& numero) = 0;
    virtual void gravar() = 0;
    virtual void apagar() = 0;
    virtual void abreUnidade(bool alteracao) = 0;
    virtual void excluirUnidade() = 0;
    // What the screen clears of its own fields, before the focus goes back to the number.
    virtual void limpaDocumento() {}

    // Placing the shared fields: the line and the contract on a row of the header frame; the remark; the
    // units grid with its buttons at the right (margins: the layout's own, or none).
    void poeArmador(int linha);
    void poeContrato(int linha);
    void poeObservacao(int linha);
    QWidget* montaLista(QWidget* pai, bool semMargens);
    // The Enter order.
    void ordem(std::initializer_list<QWidget*> campos);

    // The look-up's outcome: a number not stored ("Inclusão", both dates today); a stored document
    // ("Alteração", id, dates, contract, remark, line, lessor with its days, and the expiry state).
    void naoEncontrado();
    void mostraCabecalho(const dados::CabecalhoLeasing& d);
    void mostraDiasDoLeasing();
    void mostraSituacao(const QDate& expira);

    // Gravar's checks of the number, the lessor and the line, each refused with its message and focus;
    // then the header's values for the save.
    bool confereCabecalho();
    void preencheCabecalho(dados::CabecalhoLeasingAGravar& g) const;
    // A save's refusal: the message under "Importante", the focus; always false.
    static bool recusa(const QString& mensagem, QWidget* foco);
    static const QString kTituloGravar;

    // Limpar (the units grid reset, then LimpaTela) and the clearing itself: the shared fields, the id,
    // the number enabled and focused.
    void limpar();
    void LimpaTela();

    // A deletion that went through the connection clears the screen (the document) or reloads the units
    // grid (one unit, after its confirmation " Confirma exclusão, do Container( <n> ) ? ").
    void excluiDocumento(const std::function<void(db::Connection&)>& exclui);
    void excluiUnidadeDaLista(const QString& numero, const std::function<void(db::Connection&)>& exclui);

    // A grid's row written in its blank last row, centred (but for `colunaEsquerda`), a new blank row
    // added; the row written.
    static int poeLinha(QTableWidget* grade, const QStringList& colunas, int colunaEsquerda = -1);
    static void pinta(QTableWidget* grade, int linha, std::initializer_list<int> colunas, const QColor& cor);
    static QString celula(const QTableWidget* grade, int linha, int coluna);
    QString celula(int linha, int coluna) const { return celula(msfStatus, linha, coluna); }
    // The clicked row of the units grid, clicked in columns 2 onwards, has its column 2 marked (the one
    // marked before is white again) and becomes the current one.
    void marcaUnidade(int linha, int coluna);
    void esqueceMarca() { linhaMarcada_ = -1; }

    qint64 id_ = 0;
    // The document's date and expiry as stored (invalid: null) and as the pickers showed them: an
    // untouched picker gives the stored value back, a null included.
    bool cabecalhoMostrado_ = false;
    QDate dataGuardada_, expiraGuardada_, dataMostrada_, expiraMostrada_;
    // The stored document's written columns, taken by the look-up just before it reads the document
    // (`tabela` by its number): the save is refused when another workstation changed or removed it since.
    void tiraRetrato(const QString& tabela, const QString& campoId, const QString& campoNumero, const QString& numero,
                     const QStringList& colunas);
    dados::RetratoLinha retrato_;
    // What the document's look-up put in the boxes (a derived screen fills its own through it too).
    Preenchimento* preenchimento_ = nullptr;

    QGroupBox* quadro_ = nullptr;  // the header frame, its grid
    QGridLayout* grade_ = nullptr;
    QLineEdit* txtNContrato = nullptr;
    QLabel* lblId = nullptr;
    QLabel* lblSituacao = nullptr;
    QLineEdit* txtLeasing = nullptr;
    ComboNome* cboLeasing = nullptr;
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QLineEdit* txtContrato = nullptr;
    QDateEdit* dtpDoc = nullptr;
    QDateEdit* dtpExp = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QLabel* lblTempo = nullptr;
    QLabel* lblSitDatExp = nullptr;
    QTableWidget* msfStatus = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;
    QPushButton* cmdApagar = nullptr;

    ParCodigoNome* leasing_ = nullptr;
    ParCodigoNome* armador_ = nullptr;

private:
    void procura();

    Definicao def_;
    int linhaMarcada_ = -1;
};

}  // namespace qv::plan
