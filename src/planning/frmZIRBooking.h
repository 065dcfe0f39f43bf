#pragma once

#include "common/dados/RetratoLinha.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace qv {
class Preenchimento;
class ComboNome;
class ParCodigoNome;
}  // namespace qv
namespace qv::dados {
struct BookingDoCadastro;
}  // namespace qv::dados

namespace qv::plan {

class frmBkgTpCntr;
class frmZIRBkgResCntr;

// The booking record ("Booking Cadastro"): a booking looked up by its number (or prepared as a new one
// under it), its header with the code/name pairs of line, client, ship, ports, terminal and cargo, its
// lines per container type (kept through the type-line editor and written by Gravar), the units gone
// out against it and the units reserved for it.
class frmZIRBooking : public QWidget {
    Q_OBJECT
public:
    explicit frmZIRBooking(QWidget* pai = nullptr);
    ~frmZIRBooking() override;

    // The type grid: reset to its headings and one blank row; filled with the booking's stored lines
    // (each listed once, whatever the grid held).
    void Mostra_Booking();
    void Lista_Booking();

    // Columns of the type grid.
    enum ColunaTipo { ColTipoId = 0, ColLinhaId, ColCodigo, ColNome, ColQtd, ColSaido, ColSaldo, ColReservados, ColunasTipo };

    // What the type-line editor and the reservation form read and change.
    qint64 bookingId() const { return dblBkg_Id; }
    QString numero() const;
    QTableWidget* tipos() const { return msfStatus; }
    // The type lines of the grid (every row but the blank last one).
    int linhasDeTipo() const;
    // The BKGCNTR_ID of the current line ("" on the blank row or with no current row).
    QString linhaIdAtual() const;
    // A line the booking does not have yet, added before the blank row (BKGCNTR_ID "0").
    void adicionaLinha(qint64 tipoId, const QString& codigo, const QString& nome, int qtd, int saidos, int saldo);
    QVariant armadorId() const;
    QString armadorNome() const;
    // The reservation of the reservation grid's current row (0 when none) and its container number.
    qint64 reservaAtual() const;
    QString containerDaReservaAtual() const;
    int reservas() const;
    // The reservation list read again, then the type grid rebuilt (its reserved counts follow).
    void atualizaReservas();
    // The sub-forms give the form back when they close.
    void liberaSubFormulario();

    // What shows the port-restriction notice of a line and a port when the line has one (tests replace
    // it; an empty function puts the register's notice back).
    static void defineAvisoRestricao(std::function<void(qint64 armId, qint64 portId)> f);
    static void avisaRestricao(qint64 armId, qint64 portId);

private:
    void montaCabecalho(QGroupBox* quadro);
    void procura();
    void preenche(const dados::BookingDoCadastro& b);
    void aplicaModo();
    void verificaData(QLineEdit* caixa);
    void verificaHora();
    void buscaCarga();
    void listaCargas();
    void marcaLinha(int linha, int coluna);
    void incluirTipo();
    void alterarTipo();
    void incluirReserva();
    void alterarReserva();
    void excluirBooking();
    void excluirTipo();
    void excluirReserva();
    void visualizar();
    void imprimir();
    void gravar();
    void limpar();
    void Limpa();
    void mostraLiberados();
    void mostraReservados();
    // Opens the sub-form `cria` makes `topoTwips` down the client area, the booking form disabled until
    // it closes.
    void abreSubFormulario(const std::function<QWidget*()>& cria, int topoTwips);
    bool dataVazia(const QLineEdit* caixa) const;

    qint64 dblBkg_Id = 0;
    // The booking shown, as the look-up read it: its save is refused when another workstation changed
    // or removed it since.
    dados::RetratoLinha retrato_;
    Preenchimento* preenchimento_ = nullptr;   // what the booking's look-up put in the boxes
    int intLinhaSel = 0;
    // The new number the last look-up prepared (empty when none): leaving the box again without
    // changing it looks nothing up.
    QString numeroProcurado_;
    QPointer<QWidget> sub_;
    QPointer<QWidget> focoAntes_;

    QLineEdit* txtNBooking = nullptr;
    QComboBox* cboStatus = nullptr;
    QComboBox* cboTipo = nullptr;
    QCheckBox* chkBloqueio = nullptr;
    QDateEdit* dtpInc = nullptr;
    QLineEdit* txtCodArm = nullptr;
    ComboNome* cboArm = nullptr;
    QLineEdit* txtNomeExportador = nullptr;
    QLabel* lblDeadLine = nullptr;
    QLineEdit* txtCodCliente = nullptr;
    ComboNome* cboCliente = nullptr;
    QLineEdit* txtNomeNavio = nullptr;
    QLabel* lblDtPickup = nullptr;
    QLineEdit* txtCodNav = nullptr;
    ComboNome* cboNavio = nullptr;
    QLineEdit* txtViagem = nullptr;
    QLineEdit* txtPortoDesc = nullptr;
    ComboNome* cboPortoDesc = nullptr;
    QPlainTextEdit* txtObs = nullptr;
    QCheckBox* chkProprio = nullptr;
    QLineEdit* txtPortoFinal = nullptr;
    ComboNome* cboPortoFinal = nullptr;
    QLineEdit* txtTerminal = nullptr;
    ComboNome* cboTerminal = nullptr;
    QLineEdit* txtTipoCarga = nullptr;
    QLineEdit* txtCarga = nullptr;
    ComboNome* cboCarga = nullptr;
    QLineEdit* txtGwt = nullptr;
    QLineEdit* txtTemp = nullptr;
    QLineEdit* txtUmid = nullptr;
    QLineEdit* txtVent = nullptr;
    QComboBox* cboTestado = nullptr;
    QCheckBox* chkPrnPrecadastro = nullptr;
    QLineEdit* txtArqEdi = nullptr;
    QLineEdit* rozDTPValidade = nullptr;
    QLineEdit* rozDTPInspecao = nullptr;
    QLineEdit* rozHora = nullptr;
    QLineEdit* txtCheck = nullptr;
    QLabel* lblId = nullptr;

    QTabWidget* SSTab1 = nullptr;
    QTableWidget* msfStatus = nullptr;
    QGroupBox* fraTipos = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QTableView* dtgBkgCntr = nullptr;
    QTableView* dtgCntrRes = nullptr;
    QStandardItemModel* liberados_ = nullptr;
    QStandardItemModel* reservados_ = nullptr;
    QPushButton* cmdResInc = nullptr;
    QPushButton* cmdResAlt = nullptr;
    QPushButton* cmdResExc = nullptr;
    QPushButton* cmdPrint = nullptr;

    QPushButton* cmdExc = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;

    ParCodigoNome* armador_ = nullptr;
    ParCodigoNome* cliente_ = nullptr;
    ParCodigoNome* navio_ = nullptr;
    ParCodigoNome* portoDesc_ = nullptr;
    ParCodigoNome* portoFinal_ = nullptr;
    ParCodigoNome* terminal_ = nullptr;
};

}  // namespace qv::plan
