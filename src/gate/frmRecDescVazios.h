#pragma once

#include "gate/BlocosPortaria.h"
#include "gate/FormPortaria.h"
#include "gate/dados/Descarga.h"
#include "gate/dados/Visitas.h"

class QCheckBox;
class QLabel;

namespace qv {

// The discharge gate-in ("Recebimento de Descarga de Vazios"): an empty unit discharged from a ship comes
// in by truck. The container check fills the screen from the unit's open visit (loaded for correction),
// or from the register, the ship's discharge list and the truck's receipt pre-registration; Gravar opens
// the visit (activity 1) with everything that hangs on it in one transaction, then prints the
// interchange receipt.
class frmRecDescVazios : public portaria::FormPortaria {
    Q_OBJECT
public:
    explicit frmRecDescVazios(QWidget* pai = nullptr);

    // Clears the screen; with "Fixar os dados" ticked the discharge's common fields stay.
    void Limpa();
    void PreencheDataHora();

    // What the last container check accepted (0 when none): the unit, its open visit loaded for
    // correction, and its row on the discharge list.
    qint64 unidadeLembrada() const { return cntrId_; }
    qint64 visitaLembrada() const { return crunId_; }
    qint64 linhaDescargaLembrada() const { return scntrId_; }
    // The visit the last save wrote (0 before any).
    qint64 ultimaVisitaGravada() const { return gravada_.crunId; }

protected:
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    void procuraContainer(QWidget* novoFoco);
    // False when the loaded visit's line or ship is not selected on the screen (its row on the discharge
    // list cannot be read): the failure has been told and the check ends there.
    bool carregaVisita(const dados::EntradaRegistrada& e);
    bool preencheDaDescarga(const QString& numero);  // false: the entry was stopped
    void conferePlaca();
    void esquece();

    portaria::BlocoContainer* cntr;
    portaria::BlocoMotorista* mot;
    portaria::BlocoDataHora* quando;

    QLineEdit* txtCntr;
    QLineEdit* txtTpCntr;
    QLineEdit* txtCodArm;
    QLineEdit* txtTara;
    QCheckBox* chkFixa;
    QLineEdit* txtMGW;
    QLineEdit* txtCodNav;
    QLineEdit* txtViagem;
    QLineEdit* txtPortoOrig;
    QLineEdit* txtTerminal;
    QLineEdit* txtDoc;
    QLineEdit* txtDepot;
    QCheckBox* chkImpress;
    QPlainTextEdit* txtObs;
    QCheckBox* chkHandling;
    QLabel* lblInter;

    ParCodigoNome* armador_;
    ParCodigoNome* navio_;
    ParCodigoNome* porto_;
    ParCodigoNome* terminal_;
    ParCodigoNome* deposito_;

    // What the container check accepted, for the number it accepted; forgotten when the number changes.
    QString numeroLembrado_;
    bool limpando_ = false;   // Limpa empties the number box without forgetting the visit
    qint64 cntrId_ = 0;
    qint64 crunId_ = 0;
    qint64 scntrId_ = 0;

    // One save: the values taken by the checks, and what the transaction wrote.
    dados::Descarga descarga_;
    dados::DescargaGravada gravada_;
};

}  // namespace qv
