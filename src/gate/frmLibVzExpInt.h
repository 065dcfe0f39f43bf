#pragma once

#include "gate/FormLiberacaoExportacao.h"

namespace qv {

// The internal export release ("Liberação para Exportação - Interno"): an empty is handed to an
// exporter against an export booking and the exporter's requisition, without a truck or a driver
// (activity 17). The container check takes up the unit's open visit (or loads one this release closed,
// for correction), the requisition check finds the appointment and its booking, the booking check ties
// the booking to the unit; Gravar writes the release in one transaction (dados::gravaLiberacaoExportacao),
// then prints the receipt and clears the screen.
class frmLibVzExpInt : public FormLiberacaoExportacao {
    Q_OBJECT
public:
    explicit frmLibVzExpInt(QWidget* pai = nullptr);

    // The clear: every box but the depot and the two tick boxes.
    void Limpa() override;

    // What the checks accepted for the texts on the screen (0 / false when none).
    qint64 visitaLembrada() const { return unidade_.CrunIdCntr; }
    bool emCorrecao() const { return unidade_.correcao; }
    qint64 bookingLembrado() const { return unidade_.BkgId; }
    qint64 agendamentoLembrado() const { return agId_; }

protected:
    portaria::UnidadeExportacao& unidade() override { return unidade_; }
    // A new look-up: what the checks accepted and what the look-up filled go.
    void esquece() override;
    bool confereGravacao() override;
    void aposGravar() override;

private:
    void procuraContainer(QWidget* novoFoco);
    void tomaUnidade(const dados::VisitaDaExportacao& v);
    void carregaCorrecao(const dados::VisitaDaExportacao& v);
    void confereBooking(QWidget* novoFoco);
    void confereRequisicao(QWidget* novoFoco);
    void esqueceUnidade();
    void esqueceBooking();

    QLineEdit* txtReq;

    // What the container check found, for the number it found it for; every check starts it afresh
    // and a change of the number forgets it (and the booking and requisition taken for it). The booking
    // part is forgotten on its own when the booking number changes.
    struct Unidade : portaria::UnidadeExportacao {
        QVariant gwt;                   // the accepted booking's gross weight, the release's MGW
    } unidade_;
    // The requisition's appointment, for the requisition number it was found for.
    qint64 agId_ = 0;
    QString requisicao_;
};

}  // namespace qv
