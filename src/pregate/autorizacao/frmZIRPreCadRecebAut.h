#pragma once

#include "common/dados/RetratoLinha.h"
#include "pregate/dados/AutorizacaoRecebimento.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class PainelArquivos;
class Preenchimento;
class frmAutPrecadRec;
namespace pregate {
class PainelTermoPdf;
}

// "Autorização de Recebimento": one import return the clerk picked in the queue, with everything needed
// to decide who pays for its damage: the pre-registration, its damage lines with the third party's
// total and their print, the payer and the authorisation, the photos and the term documents. Gravar
// records the decision in one transaction, refills the queue and closes the form.
//
// The form is built on the pre-registration the queue hands it and keeps the queue disabled while it is
// open; whatever closes it gives the queue back. "&Sair" refills the queue first; Esc does not.
class frmZIRPreCadRecebAut : public QWidget {
    Q_OBJECT
public:
    frmZIRPreCadRecebAut(qint64 precadId, frmAutPrecadRec* fila, QWidget* pai = nullptr);
    ~frmZIRPreCadRecebAut() override;

    qint64 PreCadId() const { return precadId_; }

private:
    void monta();
    void carrega();
    void mostraLinhas();

    // The payer area.
    void limpaPagador();
    void optImpClick();
    void optTranspClick();
    void optDivEspClick();
    void optDespClick();
    void optDefinerClick();
    void procuraCnpj();
    void desabilitaRegistro();
    void mostraCliente(const dados::RegistroPagador& r, bool daOpcao);
    void mostraTransportadora(const dados::RegistroPagador& r);
    void selecionaEstado(const std::optional<QString>& codigo);

    // The authorisation boxes.
    void confereDataAutorizacao();
    void confereDataPagamento();
    void confereHora();
    void gravar();
    void sair();
    void enviaEmail();
    void imprime();

    qint64 precadId_ = 0;
    QPointer<frmAutPrecadRec> fila_;

    // What the load found; the payer ids each option or look-up replaced.
    QString ArmCode;
    qint64 armIdPreCad_ = 0;
    QDateTime dataEntrada_;            // the pre-registration's date and time, to the minute
    dados::RetratoLinha retrato_;      // the row as shown: another workstation's decision is not written over
    // The fill places: the authorisation stored on the pre-registration (contact, value, dates), which
    // only a payer option's reset empties, and the payer's register row that an option or a CNPJ
    // look-up shows, which every new look-up empties first (but the CNPJ it looks up by).
    Preenchimento* guardado_ = nullptr;
    Preenchimento* registro_ = nullptr;
    qint64 importadorId_ = 0;          // CLIENTE_ID of the importer, or of the client a look-up found
    qint64 transportadoraId_ = 0;      // TRANSP_ID
    qint64 armadorId_ = 0;             // ARM_ID
    std::optional<qint64> outroId_;    // DESP_ID of the broker holding the CNPJ looked up under "Outros"
    std::optional<qint64> outroGuardado_;   // the stored "Outros" broker, while its CNPJ is the one shown

    QTabWidget* SSTab1 = nullptr;
    // "Recebimento"
    QLabel *lblID = nullptr, *lblNumero = nullptr, *lblTipoCntr = nullptr, *lblDataEntrada = nullptr, *lblHora = nullptr,
           *lblArmador = nullptr, *lblTara = nullptr, *lblMgw = nullptr, *lblTransport = nullptr, *lblMotorista = nullptr,
           *lblPlaca = nullptr, *lblNavio = nullptr, *lblViagem = nullptr, *lblPorto = nullptr, *lblImportador = nullptr,
           *lblModalidade = nullptr;
    QLineEdit* txtNomeArquivo = nullptr;
    QString caminhoTermo_;
    // "Estimativa"
    QTableWidget* grdAvarias = nullptr;
    QLabel *lblTipoCarga = nullptr, *lbltotal = nullptr, *lblNumEst = nullptr, *lblDtEst = nullptr, *lblStatusEst = nullptr;
    QCheckBox* chk3Rd = nullptr;
    QPushButton* cmdPrint = nullptr;
    // "Dados da Autorização"
    QRadioButton *optDesp = nullptr, *optImp = nullptr, *optTransp = nullptr, *optDivEsp = nullptr, *optDefiner = nullptr;
    QLabel* lblCnpj = nullptr;
    QLineEdit *rozCNPJ = nullptr, *txtNome = nullptr, *txtEnd = nullptr, *txtCidade = nullptr, *rozCep = nullptr, *txtInsc = nullptr,
              *txtTel = nullptr, *txtFax = nullptr, *txteMailTermo = nullptr, *txtContato = nullptr, *txtVlr = nullptr,
              *rozAuto = nullptr, *rozHora = nullptr, *rozDtPgto = nullptr;
    QComboBox* cboEstado = nullptr;
    QCheckBox *chkAutor = nullptr, *chkTermoDoc = nullptr, *chkTermoFotos = nullptr;
    QPushButton* cmdEmailAutorizacao = nullptr;
    QLabel* lblModal = nullptr;
    // "Fotos", "Termo / PDF"
    PainelArquivos* fotos_ = nullptr;
    pregate::PainelTermoPdf* termos_ = nullptr;

    QPushButton *cmdGravar = nullptr, *cmdSair = nullptr;
};

}  // namespace qv
