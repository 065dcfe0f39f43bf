#pragma once

#include "gate/BlocosLiberacao.h"
#include "gate/FormPortaria.h"
#include "gate/dados/SaidaExportacao.h"

#include <QDateTime>

class QCheckBox;
class QLabel;

namespace qv {

// The internal export release ("Liberação para Exportação - Interno"): an empty is handed to an
// exporter against an export booking and the exporter's requisition, without a truck or a driver
// (activity 17). The container check takes up the unit's open visit (or loads one this release closed,
// for correction), the requisition check finds the appointment and its booking, the booking check ties
// the booking to the unit; Gravar writes the release in one transaction (dados::gravaLiberacaoExportacao),
// then prints the receipt and clears the screen.
class frmLibVzExpInt : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmLibVzExpInt(QWidget* pai = nullptr);

    // The clear: every box but the depot and the two tick boxes.
    void Limpa();
    // Release date and time from the server clock.
    void AtualizaDataHora();

    // What the checks accepted for the texts on the screen (0 / false when none).
    qint64 visitaLembrada() const { return unidade_.crunId; }
    bool emCorrecao() const { return unidade_.correcao; }
    qint64 bookingLembrado() const { return booking_.bkgId; }
    qint64 agendamentoLembrado() const { return agId_; }
    const dados::LiberacaoExportacaoGravada& ultimaGravacao() const { return gravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;

private:
    void procuraContainer(QWidget* novoFoco);
    void tomaUnidade(const dados::VisitaDaExportacao& v);
    void carregaCorrecao(const dados::VisitaDaExportacao& v);
    void confereBooking(QWidget* novoFoco);
    void confereRequisicao();
    void esqueceUnidade();
    void esqueceBooking();
    void mostraBooking(const dados::BookingDaExportacao& b);

    portaria::BlocoDataLiberacao* data;
    portaria::BlocoLacreExportacao* lacre;

    QLineEdit* txtCntr;
    QLineEdit* txtReq;
    QLineEdit* txtNBooking;
    QCheckBox* chkFixa;
    QCheckBox* chkImpress;
    QLineEdit* txtCodArm;
    QLineEdit* txtDepot;
    QLineEdit* txtCodCliente;
    QCheckBox* chkHandling;
    QLineEdit* txtLacreTerm;
    QLineEdit* msktLacreExp;
    QLineEdit* txtLacreMaq;
    QLineEdit* txtTemp;
    QLineEdit* txtUmidade;
    QLineEdit* txtVentilacao;
    QPlainTextEdit* txtObs;
    QLabel* lblTpCntr;
    QLabel* lblTara;
    QLabel* lblInter;
    QLabel* lblNavio;
    QLabel* lblViagem;
    QLabel* lblPortoDesc;
    QLabel* lblPortoFinal;
    QLabel* lblProbe;
    QLabel* lblPayLoad;
    QLabel* lblExp;
    QLabel* lblCarga;
    QLabel* lblArmador;

    ParCodigoNome* armador_;
    ParCodigoNome* deposito_;
    ParCodigoNome* cliente_;

    // What the container check found, for the number it found it for; every check starts it afresh
    // and a change of the number forgets it (and the booking and requisition taken for it).
    struct Unidade {
        QString numero;
        qint64 crunId = 0;
        bool correcao = false;          // loaded as released by this screen
        qint64 typeId = 0;
        QString tamanho, typeCode;
        bool tipoLacre = false;
        qint64 armId = 0;               // the unit's own line (the handling price's)
        qint64 armIdSaida = 0;          // the line of the release (the booking's, once accepted)
        qint64 cargId = 0;
        QString cargNome;
        QString payload;                // the unit's payload as shown
        portaria::PrazosDaVisita prazos;
    } unidade_;
    // The booking accepted for the number shown (and what the save writes from it).
    struct Booking {
        QString numero;
        qint64 bkgId = 0;
        qint64 navId = 0, portIdDescarga = 0, portIdFinal = 0;
        QVariant gwt;
    } booking_;
    // The requisition's appointment, for the requisition number it was found for.
    qint64 agId_ = 0;
    QString requisicao_;

    dados::LiberacaoExportacao liberacao_;
    dados::LiberacaoExportacaoGravada gravada_;
};

}  // namespace qv
