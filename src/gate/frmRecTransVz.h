#pragma once

#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
#include "gate/dados/Transferencia.h"
#include "gate/dados/Visitas.h"

class QCheckBox;
class QLabel;

namespace qv {

// The road-transfer gate-in ("Recebimento de Vazios Transferencia entre Terminais"): an empty unit
// brought by road from another terminal (activity 4), on the gate-in shape: the container, truck and
// driver blocks, the line, document, depot and service-request fields, with their pick-lists and checks.
//
// Three checks decide whether the entry goes on: the container (a unit on a ship's discharge list is
// the discharge gate-in's; an open visit of this movement is loaded for correction), the document (a
// booking, or an off-hire authorisation that lists the unit) and the truck (its road-transfer receipt
// pre-registration). What they accept is kept for the unit and the document they accepted it for, and
// forgotten as soon as either changes; the save resolves the document and the pre-registration again
// inside its transaction. Gravar opens the visit with everything that hangs on it in one transaction,
// then prints the interchange receipt.
class frmRecTransVz : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmRecTransVz(QWidget* pai = nullptr);

    // Clears the whole screen ("Fixar os dados" keeps nothing here; it matters after a save).
    void LimpaTela();
    void PreencheDataHora();

    // What the checks accepted for the unit on the screen (0 when none): the unit, its open visit loaded
    // for correction, the booking or off-hire authorisation of the document, the truck's pre-registration.
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 bookingLembrado() const { return bkgId_; }
    qint64 offHireLembrado() const { return offHireId_; }
    qint64 preCadastroLembrado() const { return precadId_; }
    // The visit the last save wrote, and what it recorded (zeros before any).
    const dados::TransferenciaGravada& ultimaGravacao() const { return gravada_; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    void procuraContainer(QWidget* novoFoco);
    void carregaVisita(const dados::EntradaRegistrada& e);
    void preencheDoCadastro(const QString& numero);
    void confereDocumento();
    void conferePlaca();
    // The clearing after a save: the unit and the truck always; the movement's common fields unless
    // "Fixar os dados" is ticked.
    void limpaAposGravar();
    void esqueceUnidade();
    void esqueceDocumento();

    portaria::BlocoContainer* cntr;
    portaria::BlocoMotorista* mot;
    portaria::BlocoDataHora* quando;

    QLineEdit* txtCodArm;
    QLineEdit* txtDoc;
    QLineEdit* txtDepot;
    QLineEdit* txtSolicServ;
    QCheckBox* chkImpress;
    QCheckBox* chkFixa;
    QCheckBox* chkHandling;
    QPlainTextEdit* txtObs;
    QLabel* lblInter;

    ParCodigoNome* armador_;
    ParCodigoNome* deposito_;

    // What the container check accepted, for the number it accepted.
    QString numeroLembrado_;
    qint64 cntrId_ = 0;
    qint64 crunId_ = 0;
    // What the document check accepted, for that document of that unit.
    QString documentoLembrado_;
    qint64 bkgId_ = 0;
    qint64 offHireId_ = 0;
    // What the truck check accepted, for that plate of that unit.
    QString placaLembrada_;
    qint64 precadId_ = 0;

    dados::Transferencia transferencia_;
    dados::TransferenciaGravada gravada_;
};

}  // namespace qv
