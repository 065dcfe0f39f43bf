#pragma once

#include "common/dados/RetratoLinha.h"
#include "pregate/FormEdicaoPreCadastro.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;
namespace pregate {
class ArquivosPreCadastro;
}
namespace dados {
struct AgendamentoImportacao;
struct PreCadRecebParaEdicao;
}  // namespace dados

// "Pré-Cadastro de Recebimento": the pre-gate clerk registers a truck that brings a container back (an
// import, export or off-hire return, an empty discharged from a ship, a road transfer): the unit, the
// truck and driver, the return's documents and the appointment it was booked under; or opens a stored
// one with its situation, payer, pre-estimate, photos and documents. The open list (frmPreCadReceb)
// opens it for Incluir or Alterar through qv::repasse() and stays disabled while it is open.
//
// Each box is checked when it loses the focus, and what the window fills by itself (the opening, the
// container check, the requisition) goes through the same checks. What a check accepted (the unit's
// register id, the appointment, the off-hire document, the driver) is kept in explicit state that the
// save reads; the save checks the boxes by kind and writes everything in one transaction.
class frmZIRPreCadReceb : public pregate::FormEdicaoPreCadastro {
    Q_OBJECT
public:
    explicit frmZIRPreCadReceb(QWidget* pai = nullptr);
    ~frmZIRPreCadReceb() override;

    // The window's values (read by tests).
    qint64 precadId() const { return PrecadId; }
    qint64 agimpId() const { return AgimpId; }
    qint64 cntrId() const { return CntrId; }

    // The name of a status code.
    QString FindStatusNome(const QString& codigo);
    // The unit's open instruction on the tab "Instrução/Recusa".
    // `lugar`: the look-up the instruction belongs to (the unit's check, unless the opening's).
    void Mostra_Instrucao(const QString& numero, Preenchimento* lugar = nullptr);
    // Clears what depends on the unit and resets date and hour (the requisition's refusals).
    void Limpa_Campos();

private:
    void monta();
    void liga();
    void ordemDeTabulacao();
    void carregaNovo();
    void carregaAlteracao();
    void mostraSituacao(const dados::PreCadRecebParaEdicao& p);
    void mostraPagador(const dados::PreCadRecebParaEdicao& p);
    void mostraEstimativa();
    void mostraListaOverdue();

    // Kinds and field checks.
    void selecionaTipo(int indice);
    void tipoMudou();
    int tipo() const;
    void tipoSaiu();
    void blSaiu();
    void placaSaiu() override;
    void cpfSaiu() override;
    void mostraModalidade(const QString& codigo);

    // The container check and the requisition (frmZIRPreCadRecebContainer.cpp).
    void containerSaiu();
    bool confereContainer();
    void buscaPorTipo(const QString& numero);
    void alertaAgendamento(const QString& numero);
    void limpaUnidade(bool tudo);
    void requisicaoSaiu(QWidget* novoFoco) override;
    void recusaRequisicao(const QString& mensagem, bool limpa, bool gravar, bool foco);
    void preencheRequisicao(const dados::AgendamentoImportacao& a, int dia);

    // Save, estimate, survey, leaving.
    void gravar();
    bool confereGravacao();
    void grdAvariasClique();
    void imprimirEstimativa();
    void habilitarVistoria();
    void sair();
    // False when the list's refresh failed (told already).
    bool atualizaLista(bool totais);


    // The window's values.
    qint64 PrecadId = 0;
    qint64 AgimpId = 0;
    qint64 CntrId = 0;
    QString moeda_;
    QString modalidade_;          // "PA", "PO" or empty (kept with lblModalidade)
    QString dataOverdue_;         // "DD/MM/YYYY HH:NN" or empty (kept with lblDtReq)
    qint64 offhireId_ = -1;       // the document's off-hire authorisation (kept with txtBl); -1 not checked
    qint64 motoId_ = 0;           // the driver found for the CPF (kept with txtMotorista)
    bool carregando_ = false;
    // The stored row shown (an alteration) and the unit's register row the container check filled
    // tare, MGW, type and manufacture from: a save refuses when another workstation changed either since.
    dados::RetratoLinha retrato_;
    dados::RetratoLinha retratoCntr_;
    void tiraRetratoDoContainer(db::Connection& c, const QString& numero);

    // The fill places: the stored row an alteration shows, the unit's look-ups of the container check
    // (register, discharge list, last gate-out, off-hire document, schedule) and the appointment of the
    // requisition. A new container check or requisition first empties what the previous one filled and
    // the clerk has not typed over; a stored text wider than its box shows, and is saved, whole.
    Preenchimento* carga_ = nullptr;
    Preenchimento* consultaUnidade_ = nullptr;
    Preenchimento* consultaRequisicao_ = nullptr;
    // The driver's name the CPF's look-up filled, and the CPF it belongs to (the stored row's, or the
    // last one found): another CPF first empties a name the clerk did not type.
    Preenchimento* consultaMotorista_ = nullptr;
    QString cpfDoNome_;
    // The lessor an off-hire document's look-up put in the line pair: the next document looked up
    // empties it first when the clerk did not choose it.
    Preenchimento* consultaDocumento_ = nullptr;
    // Which look-up set the hidden modality and discharge-list date (so that the next one of the same
    // kind takes them back): none, the container check, the requisition.
    enum class Origem { Nenhuma, Unidade, Requisicao };
    Origem origemModalidade_ = Origem::Nenhuma;
    Origem origemOverdue_ = Origem::Nenhuma;
    // Fills through a place (the other places forget the box first, so that their next look-up leaves
    // what this one put there).
    void poe(Preenchimento* lugar, QLineEdit* caixa, const QVariant& valor, const std::optional<QString>& mostrado = {});
    void poe(Preenchimento* lugar, ParCodigoNome* par, const QString& codigo);
    void poe(Preenchimento* lugar, QCheckBox* caixa, const QVariant& valor);
    // A new look-up of that place begins (the container check's, the requisition's).
    void novaConsulta(Preenchimento* lugar, Origem origem);

    // This window's own controls (the records' names; those both windows have are the family form's).
    QComboBox* cboTpCadastro = nullptr;
    QLineEdit* txtCntr = nullptr;
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QCheckBox* chkOfHire = nullptr;
    QLineEdit* txtTara = nullptr;
    QLineEdit* txtMGW = nullptr;
    QLineEdit* rozDTManuf = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* txtBl = nullptr;
    QLineEdit* txtCodNav = nullptr;
    ComboNome* cboNavio = nullptr;
    QLineEdit* txtNomeNavio = nullptr;
    QLineEdit* txtViagem = nullptr;
    QLineEdit* txtPortoOrig = nullptr;
    ComboNome* cboPortoOrig = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* txtNomeImportador = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* lblOverdeu = nullptr;
    QLabel* lblModalidade = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton* cmdCancelVistoria = nullptr;

    QLabel* lblFieldLabel0 = nullptr;
    QLabel* lblClienteAut = nullptr;
    QLabel* lblDataAprov = nullptr;
    QLabel* lblHoraAprov = nullptr;
    QLabel* lblContato = nullptr;
    QLabel* lblNumAutor = nullptr;
    QLabel* lblTel = nullptr;
    QLabel* lblFax = nullptr;
    QLabel* lblEnd = nullptr;
    QLabel* lblCid = nullptr;
    QLabel* lblEst = nullptr;
    QLabel* lblCep = nullptr;
    QLabel* lblCnpj = nullptr;
    QLabel* lblInsc = nullptr;

    QTableWidget* grdAvarias = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblLocalAvaria = nullptr;
    QLabel* lblAvaria = nullptr;
    QLabel* lblServico = nullptr;
    QLabel* lblResponse = nullptr;
    QLabel* lblQtd = nullptr;
    QLabel* lblComprimento = nullptr;
    QLabel* lblLargura = nullptr;
    QLabel* lblQtdHrs = nullptr;
    QLabel* lblTipoAvaria = nullptr;
    QLabel* lblTipoCarga = nullptr;
    QLabel* lblNumEst = nullptr;
    QLabel* lblDtEst = nullptr;
    QLabel* lblStatusEst = nullptr;
    QLabel* lbltotal = nullptr;
    QCheckBox* chk3Rd = nullptr;
    QPushButton* cmdPrint = nullptr;

    QPlainTextEdit* txtInstrucao = nullptr;
    QLabel* lblDtOverdue = nullptr;


    pregate::ArquivosPreCadastro* arquivos_ = nullptr;   // the tabs "Fotos" and "PDF"

    ParCodigoNome* tipoCntr_ = nullptr;
    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* navio_ = nullptr;
};

}  // namespace qv
