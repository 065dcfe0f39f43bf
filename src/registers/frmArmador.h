#pragma once

#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/GradeLista.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qv {
class ComboNome;
class ParCodigoNome;
}  // namespace qv

namespace qv::reg {

// Shipping lines and lessors (ARMADOR). The browse form lists the lines in use and removes one by
// marking it (ARM_COMPLETED 'T'): lines are named by visits, bookings and estimates for ever.
class frmArmador : public FrmNavegacao {
    Q_OBJECT
public:
    explicit frmArmador(QWidget* pai = nullptr);
};

// The edit form of one line: its record on nine tabs, and the lists of the line's own tables (repair
// price table and its steps, partner lines, gate-in/out handling bands, transport values, washing
// rules, reefer-service providers, cargo types, cargo service defaults), each kept by its own small
// editor, which disables this form while it is open. The lists exist only for a stored line: a new
// line gets them once it is saved and opened again with Alterar.
//
// The line's web-service password and token are never shown: a stored one leaves its box empty (the
// box says one is stored); typing replaces it, an empty box keeps it. They are stored encrypted with
// the installation's credentials key.
class frmZIRArmador : public FrmEdicao {
    Q_OBJECT
public:
    explicit frmZIRArmador(FrmNavegacao* navegacao);
    ~frmZIRArmador() override;

    // What the list editors read of the line.
    qint64 idArmador() const { return id(); }
    QString nomeArmador() const;
    QString codigoArmador() const;
    // The line's table date as its box shows it ("__/__/____" when empty).
    QString dataTabela() const;

    // The lists.
    GradeLista* gradeReparos() const { return grdReparos; }
    GradeLista* gradeValores() const { return grdRepValor; }
    GradeLista* gradeParceiros() const { return grdARAS; }
    GradeLista* gradeTransportes() const { return grdTransp; }
    GradeLista* gradeFaixas() const { return grdInOut; }
    GradeLista* gradeLavacoes() const { return grdLavArmador; }
    GradeLista* gradeReefer() const { return grdArmReeferServ; }
    GradeLista* gradeCargas() const { return grdArmCargas; }
    GradeLista* gradeCargasServicos() const { return grdArmCargasServicos; }

    // Each list read again, standing on the row with that id (the first row when 0 or not there).
    void recarregaFaixas(qint64 emId = 0);
    void recarregaReparos(qint64 emId = 0);
    void recarregaTransportes(qint64 emId = 0);
    void recarregaLavacoes();
    void recarregaParceiros();
    void recarregaReefer();
    void recarregaCargas();
    void recarregaCargasServicos();
    // The step list of the item list's current row (nothing when the item list has none), standing on
    // the step with that id.
    void MostraValores(qint64 emPasso = 0);
    // The step list read again as it was last read (an item's steps, or every step of the line after
    // an item was removed), standing on the step with that id.
    void recarregaPassos(qint64 emPasso = 0);

    // An editor opened from this form: it is closed with the form.
    void registraEditor(QWidget* editor);

protected:
    void carregaAlteracao() override;
    bool valida() override;

private:
    enum class Numero { valor, decimal, inteiro };
    // A number box: shown in the workstation's number format (amounts with two decimals), a null shown
    // as `nuloMostra` (invalid: empty); an empty box stores null or 0.
    Campo& numero(QLineEdit* caixa, const QString& coluna, Numero tipo, const QVariant& nuloMostra, bool vazioNulo);
    Campo& credencial(QLineEdit* caixa, const QString& coluna);
    QWidget* montaCadastro();
    QWidget* montaReparo();
    QWidget* montaParceiros();
    QWidget* montaFaturamento();
    QWidget* montaLavacao();
    QWidget* montaReefer();
    QWidget* montaTermo();
    QWidget* montaCargas();
    QWidget* montaCargasServicos();
    void carregaListas();
    void ligaListas();
    void abreEditor(QWidget* editor, int topoTwips = 300);
    bool horaValida(const QString& texto) const;
    void tpMudou();

    // Cadastro
    QLabel* lblArm_ID;
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtEstimate;
    QLineEdit* txtCodIAS;
    QCheckBox* chkCodProprio;
    QCheckBox* chkCargasServicos;
    QComboBox* cboTipo;
    QLineEdit* txtNDiasOnHire;
    QLineEdit* txtNDiasOffHire;
    QCheckBox* chkArmUpg;
    QLineEdit* txtEmail;
    QLineEdit* txtTelefone;
    QCheckBox* chkFotos;
    QComboBox* cboContCarga;
    QCheckBox* chkLavOficina;
    QCheckBox* chkTradeLens;
    QLineEdit* txtDepotCode;
    QLineEdit* txtCoder;
    QLineEdit* txtRepCode;
    QCheckBox* chkAtivado;
    QCheckBox* chkEnergia;
    QComboBox* cboUndMedida;
    QLineEdit* rozDtAtuaTabela;
    QCheckBox* chkFracionar;
    QCheckBox* chkPrep_Time;
    QCheckBox* chkPreparTime;
    QLineEdit* txtTamLacre;
    QLineEdit* txtMascLacre;
    QCheckBox* chkVistTempReal;
    QCheckBox* chkInternet;
    QLineEdit* txtNdiasPTI;
    QCheckBox* chkRepTp;
    QLineEdit* txtVlrHHImp;
    QLineEdit* txtVlrPercTp;
    QCheckBox* chkVistOkPtiOK;
    QCheckBox* chkValidaEst;
    QCheckBox* chkEdiLavacao;
    QCheckBox* chkBl;
    QLineEdit* txtVlrLumpSum;
    QLineEdit* txtVlrLumpSum20;
    QLineEdit* txtVlrLumpSum40;
    QLineEdit* txtCodArm;
    ComboNome* cboArm;
    ParCodigoNome* armadorTp = nullptr;
    QCheckBox* chkCCustoVlReparo;
    QLineEdit* txtFqDry;
    QLineEdit* txtFqRef;
    QLineEdit* rozHora;
    QCheckBox* chkPreSabado;

    // Tabela de Reparo
    QGroupBox* fraRepair;
    QGroupBox* fraValores;
    QLineEdit* txtCodeRep;
    QLineEdit* txtNomeRep;
    QLineEdit* rozDTAtual;
    GradeLista* grdReparos;
    GradeLista* grdRepValor;

    // Armadores Parceiros
    GradeLista* grdARAS;
    QLineEdit* txtWebAPI;
    QLineEdit* txtUsuarioAPI;
    QLineEdit* txtSenhaAPI;
    QLineEdit* txtTokenEIR;
    QLineEdit* txtAPIEIR;
    QLineEdit* txtUsuarioEIR;
    QLineEdit* txtSenhaEIR;
    QLineEdit* txtAPIEstimativa;

    // Faturamento
    QComboBox* cboMoeda;
    QLineEdit* txtHH;
    QLineEdit* txtHHReef;
    QLineEdit* txtVlPti;
    QLineEdit* txtVlShortPti;
    QLineEdit* txtFranq;
    QLineEdit* txtFranquiaRef;
    QLineEdit* rozCNPJ;
    QLineEdit* rozCNPJMtz;
    QLineEdit* txtVlrArm20;
    QLineEdit* txtVlrArm40;
    QLineEdit* txtArmLivre;
    QLineEdit* txtPeriodos;
    QLineEdit* rozDTFat;
    QComboBox* cboCobArm;
    QLineEdit* txtVlCancelExp;
    QLineEdit* txtPercHH;
    QLineEdit* txtPerRep;
    QLineEdit* txtFranquiaTP;
    QLineEdit* txtVlrHandling;
    QLineEdit* txtTransp20;
    QLineEdit* txtTransp40;
    QTabWidget* SSTab2;
    GradeLista* grdInOut;
    GradeLista* grdTransp;

    // Lav.Vist.OK, Reefer Service, Termo/Import, Cargas, Cargas Serviços
    GradeLista* grdLavArmador;
    QPlainTextEdit* rtbTextoEmail;
    QPlainTextEdit* rtbTextoEmailTP;
    QLineEdit* txtWebServiceReeferService;
    GradeLista* grdArmReeferServ;
    QPlainTextEdit* rtbTermo;
    QCheckBox* chkTermoDoc;
    QCheckBox* chkTermoFotos;
    GradeLista* grdArmCargas;
    GradeLista* grdArmCargasServicos;

    QTabWidget* SSTab1;
    QPushButton* cmdCopiarTab;
    QList<QPointer<QWidget>> editores_;
    bool tabelaSoAtivos_ = false;   // the price-table list leaves out the items switched off
    qint64 passosDe_ = -1;          // what the step list shows: an item's steps, 0 every step of the line, -1 none read
    // The first item's steps, read by the form's load, come in the order they were stored; every later
    // read of an item's steps (a row change, a search, an editor's save) is by order number.
    bool passosComoGravados_ = false;
    bool carregandoListas_ = false;
};

DefinicaoNavegacao definicaoArmadores();

// A text that reads as a date in the form's boxes (dd/mm/yyyy, a real day).
bool dataDigitadaValida(const QString& texto);

}  // namespace qv::reg
