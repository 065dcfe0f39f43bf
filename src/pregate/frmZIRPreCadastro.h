#pragma once

#include "common/dados/RetratoLinha.h"
#include "pregate/FormEdicaoPreCadastro.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;
class Preenchimento;
class frmPreCadastro;
namespace dados {
struct AgendamentoDoPreCadastro;
struct BookingDoPreCadastro;
struct LinhaDoPreCadastro;
}  // namespace dados

// "Pré-Cadastro de Liberação": the pre-gate clerk registers a truck that comes to take empties out
// (tractor and trailer plates, driver, carrier, the release kind, the booking or reservation it collects
// against, the export appointment it may hold, the container type), or changes an open one. The open
// list (frmPreCadastro) opens it for Incluir or Alterar through qv::repasse() and stays disabled while it
// is open; the save refreshes the list and its totals and prints the loading-request papers.
//
// Each field is checked when it loses the focus, and an alteration's load runs the same checks on the
// stored values, so a stored row shows exactly what a clerk's entry would. The id each box found (the
// booking or reservation, the line, the type's model, the driver, the loaded visit) is kept as the
// control's "tag" property, as the screen's other rules read it.
class frmZIRPreCadastro : public pregate::FormEdicaoPreCadastro {
    Q_OBJECT
public:
    explicit frmZIRPreCadastro(QWidget* pai = nullptr);
    ~frmZIRPreCadastro() override;

    // Form-level values the rules share (read by tests).
    qint64 preCadastroId() const { return PreCadastroId; }
    qint64 agendamentoId() const { return AgendamentoId; }
    qint64 scheduleExpId() const { return ScheduleExpId; }
    QString retornoApiPreCad() const { return RetornoApiPreCad; }

    // The rules other rules run, public for the notice and the tests.
    void Limpa_Booking();

private:
    void monta();
    void liga();
    void carrega();
    // False when the row's reservation is gone: the load stops there.
    bool carregaAlteracao();
    void selecionaDeposito();
    void mostraCarregado();
    void ordemDeTabulacao();

    // Booking box (txtNumBkg) and its pairs.
    void bookingSaiu();
    void preencheBooking(const dados::BookingDoPreCadastro& b);
    void confereBookingNovo(const dados::BookingDoPreCadastro& b);
    void recusaBooking(const QString& mensagem);
    void caminhoReserva(const QString& numero);

    // Kind, type, probe and genset.
    void selecionaTipo(int indice);
    void tipoMudou();
    void listaTipos();
    void tipoEscolhido();
    bool confereLinhaEscolhida(bool repeticao);
    void tipoSaiu();
    void ajustaModelo(const QString& modelo, bool preSelecao);
    void gensetSim();
    void gensetNao();
    void escolhe(QRadioButton* opcao);
    void buscaCarga();
    void listaCargas();

    // Truck, driver and date.
    void placaSaiu() override;
    void carretaSaiu();
    void cpfSaiu() override;

    // Appointment.
    void requisicaoSaiu(QWidget* novoFoco) override;
    void mostraNotificacaoIntegracao();

    // Save, print, unloading.
    void gravar();
    bool confereGravacao();
    // False when a paper failed (its message shown).
    bool imprime(qint64 id, bool inclusao, const QString& modelo);
    void imprimir();
    void descarregar();

    bool reserva() const { return reserva_; }
    qint64 autoridadeId() const;
    QString modeloTipo() const;
    int indiceTipo() const;
    QString codigoTipo() const;

    // Form-level values.
    qint64 PreCadastroId = 0;
    // The stored row shown (an alteration, or the row a first Gravar added): a save refuses when
    // another workstation changed it since.
    dados::RetratoLinha retrato_;
    qint64 AgendamentoId = 0;
    int QtdAgendamento = 0;
    QString CodigoArmador;
    QString TipoArmadorBooking;
    QString ArmadorAgendamento;
    qint64 ScheduleExpId = 0;
    int TamanhoTipoCntr = 0;
    int CaminhoesEsgotados = 0;
    QStringList CodigosTipoCntr;
    QStringList ModelosTipoCntr;
    QString RetornoApiPreCad;

    bool reserva_ = false;     // the booking box found a reservation (ONHIRE_ID), not a booking (BKG_ID)
    // What a booking look-up filled (exporter, client, terminal), what an appointment look-up filled
    // (remark, MGW, plate, CPF, driver) and what a CPF's look-up filled (the driver's name): the next
    // look-up of the same kind, or Limpa_Booking, empties what the clerk has not typed over, so nothing
    // of one booking, appointment or driver reaches another's save.
    Preenchimento* consultaBooking_ = nullptr;
    Preenchimento* consultaAgendamento_ = nullptr;
    Preenchimento* consultaMotorista_ = nullptr;
    // The stored row shown for Alterar (its texts shown whole): its MGW goes back as stored while the
    // box shows it.
    Preenchimento* linhaGuardada_ = nullptr;
    // A box goes with the look-up that filled it last (the others forget it): a stored row's fill in
    // correction, the look-ups' as a pre-fill.
    void poe(Preenchimento* lugar, QLineEdit* caixa, const QVariant& valor);
    void poe(Preenchimento* lugar, ParCodigoNome* par, const QVariant& codigo);
    QString cpfDoNome_;        // the CPF whose look-up (or stored row) put the driver's name there
    bool leMgw(std::optional<double>& mgw);
    QString coletor_;          // the stored row's loading mark

    // This window's own controls (the records' names; those both windows have are the family form's).
    QLineEdit* txtNumBkg = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblArmador = nullptr;
    QLabel* lblNavio = nullptr;
    QLabel* lblViagem = nullptr;
    QLabel* lblPortoDesc = nullptr;
    QLabel* lblMerc = nullptr;
    QLabel* lblValidade = nullptr;
    QLabel* lblUmidade = nullptr;
    QLabel* lblVent = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* lblDtPickup = nullptr;
    QLineEdit* txtNomeExportador = nullptr;
    QPlainTextEdit* rtbObs = nullptr;
    QLineEdit* txtCarga = nullptr;
    ComboNome* cboCarga = nullptr;
    QLineEdit* txtPortoDesc = nullptr;
    ComboNome* cboPortoDesc = nullptr;
    QComboBox* cboTipo = nullptr;
    QLabel* lblTotalBkg = nullptr;
    QLabel* lblQtdBkg = nullptr;
    QLabel* lblQtd = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* OptSim = nullptr;
    QRadioButton* OptNao = nullptr;
    QGroupBox* frmGen = nullptr;
    QRadioButton* optGemSim = nullptr;
    QRadioButton* optGemNao = nullptr;
    QLineEdit* txtPayLoad = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* lblLitros = nullptr;
    QLabel* lblOperacao = nullptr;
    QRadioButton* optImpre = nullptr;
    QRadioButton* optBobina = nullptr;
    QLineEdit* txtPlacaCarreta = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* txtDoc = nullptr;
    QTableWidget* dtgCntrRes = nullptr;
    QLabel* lblCntr = nullptr;
    QLabel* lblTpCntr = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblMGWN = nullptr;
    QLabel* lblData = nullptr;
    QLabel* lblHora = nullptr;
    QLabel* lblNdias = nullptr;
    QPushButton* cmdDescarregar = nullptr;
    QPlainTextEdit* txtObsAgendamento = nullptr;
    QPushButton* cmdImprimir = nullptr;

};

}  // namespace qv
