#pragma once

#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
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
class frmRecVzExp : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmRecVzExp(QWidget* pai = nullptr);

    // Clears the screen; keeps the MGW, the month of manufacture and "Imprimir Intercambio".
    void LimpaTelaExp();

    // What the checks accepted for the unit on the screen (0 when none).
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 saidaLembrada() const { return ultimaSaida_; }
    qint64 bookingLembrado() const { return bkgId_; }
    qint64 preCadastroLembrado() const { return precadId_; }
    // What the last save recorded (zeros before any).
    const dados::DevolucaoExportacaoGravada& ultimaGravacao() const { return gravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    void PreencheDataHora();
    void procuraContainer(QWidget* novoFoco);
    bool semVisita(const QString& numero);
    bool saidaCancelada(const dados::UltimaVisitaExportacao& v, const QString& numero);
    void carregaCorrecao(const dados::UltimaVisitaExportacao& v);
    bool preCadastroPermite(const QString& numero);
    void conferePlaca();
    void confereBooking();
    void esqueceUnidade();

    portaria::BlocoContainer* cntr;
    portaria::BlocoMotorista* mot;
    portaria::BlocoDataHora* quando;

    QLineEdit* txtCodArm;
    QLineEdit* txtBkg;
    QLineEdit* txtCodNav;
    QLineEdit* txtViagem;
    QLineEdit* txtCodCliente;
    QLineEdit* txtSolicServ;
    QLineEdit* txtDepot;
    QCheckBox* chkImpress;
    QCheckBox* chkHandling;
    QPlainTextEdit* txtObs;
    QLabel* lblInter;

    ParCodigoNome* armador_;
    ParCodigoNome* navio_;
    ParCodigoNome* cliente_;
    ParCodigoNome* deposito_;

    // What the checks accepted, for the number they accepted it for.
    QString numeroLembrado_;
    qint64 cntrId_ = 0;        // the unit's register row
    qint64 crunId_ = 0;        // the open export return loaded for correction
    qint64 ultimaSaida_ = 0;   // the closed export release being cancelled
    qint64 bkgId_ = 0;         // that release's booking
    qint64 precadId_ = 0;      // the truck's export-return pre-registration

    dados::DevolucaoExportacao devolucao_;
    dados::DevolucaoExportacaoGravada gravada_;
};

}  // namespace qv
