#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace qv::plan {

// The booking enquiry ("Booking Consulta"): one booking, looked up by its number, read-only, over every
// depot: its header, its quantities per type and depot, the units gone out against it and the units
// reserved for it, with its instruction and port-restriction notices and two reports. Closing it
// teaches the booking's client the name and company number the booking carries, where the client's
// record has none yet.
class frmConBooking : public QWidget {
    Q_OBJECT
public:
    explicit frmConBooking(QWidget* pai = nullptr);
    ~frmConBooking() override;

    void Mostra_Booking();
    void Lista_Booking();

    qint64 bookingId() const { return dblBkg_Id; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* valor(QGridLayout* g, int linha, int coluna, const QString& rotulo, const QString& nome, int vao = 1);
    void procura();
    void Limpa();
    void imprimeDados();
    void imprimeLiberados();
    void gravaNomeDoCliente();

    qint64 dblBkg_Id = 0;
    bool listaAberta_ = false;
    QString strTemNomeBkg;
    QString strCliente_Cnpj;
    QString codigoCliente_;
    QList<QLabel*> valores_;

    QLineEdit* txtNBooking = nullptr;
    QLabel* lblSituacao = nullptr;
    QLabel* lblId = nullptr;
    QLabel* lblSit = nullptr;
    QLabel* lblDtInc = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblExport = nullptr;
    QLabel* lblDeadLine = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblDtPickup = nullptr;
    QLabel* lblNavio = nullptr;
    QLabel* lblViagem = nullptr;
    QLabel* lblPortDesc = nullptr;
    QLabel* lblValidade = nullptr;
    QLabel* lblPortFinal = nullptr;
    QLabel* lblCargaTexto = nullptr;
    QLabel* lblCarga = nullptr;
    QLabel* lblTestado = nullptr;
    QPlainTextEdit* rtbObs = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* lblUmidade = nullptr;
    QLabel* lblVent = nullptr;
    QLabel* lblGwt = nullptr;
    QLabel* lblArquivo = nullptr;
    QLabel* lblDataInspecao = nullptr;
    QLabel* lblHora = nullptr;

    QTabWidget* SSTab1 = nullptr;
    QTableWidget* msfStatus = nullptr;
    QTableView* dtgBkgCntr = nullptr;
    QTableView* dtgCntrRes = nullptr;
    QStandardItemModel* liberados_ = nullptr;
    QStandardItemModel* reservados_ = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdImp = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdSair = nullptr;
};

}  // namespace qv::plan
