#pragma once

#include "gate/FormDevolucao.h"
#include "gate/dados/DevolucaoExportacao.h"

class QCheckBox;
class QLabel;

namespace qv {

// The export-return gate-in ("Recebimento de Vazio Exportação (Cancelamento de Embarque)"): the empty of
// an export shipment cancelled after the unit had gone out comes back (activity 2). On the gate-in
// shape: the container, truck and driver blocks, the booking of the cancelled shipment, line, ship,
// exporter, depot and service request.
//
// The container check reads the unit's newest visit in any depot: none (a unit that left through
// another terminal: the booking is typed), a closed export release (11 or 17: its booking is shown and
// the release will be cancelled) or the open export return (loaded for correction); anything else
// stops the entry. The truck check ties the entry to the truck's export-return pre-registration. What
// the checks accepted belongs to the number they accepted it for and is forgotten when it changes; the
// save reads the release, its booking and the pre-registration again inside its one transaction.
class frmRecVzExp : public portaria::FormDevolucao {
    Q_OBJECT
public:
    explicit frmRecVzExp(QWidget* pai = nullptr);

    // Clears the screen; keeps the MGW, the month of manufacture and "Imprimir Intercambio".
    void LimpaTelaExp();

    // What the checks accepted for the unit on the screen (0 when none).
    qint64 saidaLembrada() const { return ultimaSaida_; }
    qint64 bookingLembrado() const { return bkgId_; }
    // What the last save recorded (zeros before any).
    const dados::DevolucaoExportacaoGravada& ultimaGravacao() const { return gravada_; }

protected:
    void limpaTela() override { LimpaTelaExp(); }
    void esqueceUnidade() override;
    bool procuraUnidade(const QString& numero, Ampulheta& ampulheta) override;
    void conferePlaca() override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    void aposGravar() override;
    qint64 visitaGravada() const override { return gravada_.crunId; }

private:
    bool semVisita(const QString& numero);
    bool saidaCancelada(const dados::UltimaVisitaExportacao& v, const QString& numero);
    void carregaCorrecao(const dados::UltimaVisitaExportacao& v);
    bool preCadastroPermite(const QString& numero);
    void confereBooking();

    QLineEdit* txtBkg;
    QLineEdit* txtSolicServ;

    // What the checks accepted besides the family's, for the number they accepted it for.
    qint64 ultimaSaida_ = 0;   // the closed export release being cancelled
    qint64 bkgId_ = 0;         // that release's booking

    dados::DevolucaoExportacao devolucao_;
    dados::DevolucaoExportacaoGravada gravada_;
};

}  // namespace qv
