#pragma once

#include "planning/dados/InstrucoesBooking.h"

#include <QList>
#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace qv::plan {

// What the booking-instruction form and its pop-up both show of a booking: the frame "Booking" with the
// header (the booking number's control is the form's own), the frame "Instrução (Texto)" with the
// instruction, and the tabs "Tipo dos Containers" (msfStatus), "Containers Liberados" (dtgBkgCntr) and
// "Containeres Reservados" (dtgCntrRes).
class PainelBooking : public QWidget {
    Q_OBJECT
public:
    // numero: the booking number's control, put beside "Nº Booking". comVisualizar: the tab of the gone-out
    // units carries the button "&Visualizar" (cmdImprimir).
    PainelBooking(QWidget* numero, bool comVisualizar, QWidget* pai = nullptr);

    void mostraCabecalho(const dados::CabecalhoBooking& b);
    // Every header value empty; the captions stay.
    void limpaCabecalho();
    // The type grid set up empty: its seven columns, the heading row and one empty row.
    void Mostra_Booking();
    // Fills the type grid with the booking's quantities per container type.
    void Lista_Booking(const QList<dados::TipoDoBooking>& tipos);
    void mostraLiberados(const QList<dados::ContainerLiberado>& lista);
    // formatoVistoria: how the survey date shows ("dd/MM yyyy" on the form, "d/M/yyyy" on the pop-up).
    void mostraReservados(const QList<dados::ContainerReservado>& lista, const QString& formatoVistoria);
    // Both data grids empty.
    void limpaListas();

    QPlainTextEdit* texto() const { return rtbTexto; }
    QPushButton* visualizar() const { return cmdImprimir; }
    QTableWidget* tipos() const { return msfStatus; }

    // "Situação" of a booking's situation code; "Data Dead Line" of its deadline row; "Testado".
    static QString situacao(const QString& codigo);
    static QString deadline(const QVariant& data, const QVariant& aut);
    static QString testado(const QVariant& valor);

private:
    QLabel* valor(QGridLayout* g, int linha, int coluna, const QString& rotulo, const QString& nome, int vao = 1);

    QLabel* lblSituacao = nullptr;
    QLabel* lblId = nullptr;
    QLabel* lblDtInc = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblExport = nullptr;
    QLabel* lblSit = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblDeadLine = nullptr;
    QLabel* lblNavio = nullptr;
    QLabel* lblViagem = nullptr;
    QLabel* lblPortDesc = nullptr;
    QPlainTextEdit* rtbObs = nullptr;
    QLabel* lblPortFinal = nullptr;
    QLabel* lblCargaTexto = nullptr;
    QLabel* lblCarga = nullptr;
    QLabel* lblTestado = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* lblUmidade = nullptr;
    QLabel* lblVent = nullptr;
    QLabel* lblGwt = nullptr;
    QLabel* lblArquivo = nullptr;
    QPlainTextEdit* rtbTexto = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* msfStatus = nullptr;
    QTableView* dtgBkgCntr = nullptr;
    QTableView* dtgCntrRes = nullptr;
    QStandardItemModel* liberados_ = nullptr;
    QStandardItemModel* reservados_ = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QList<QLabel*> valores_;
};

}  // namespace qv::plan
