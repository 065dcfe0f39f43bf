#pragma once

#include "gate/FormDevolucao.h"
#include "gate/dados/DevolucaoImportacao.h"
#include "gate/dados/Visitas.h"

#include <QDateTime>

class QCheckBox;
class QLabel;

namespace qv {

// The import-return gate-in ("Recebimento Devolução de Vazios Importação"): an importer's truck brings
// an empty back after unloading it (activity 3), against its receipt pre-registration (kind 0) and the
// receipt authorisation behind it.
//
// The container check either starts a new entry (the unit's register row, then the plate of its
// pre-registration, whose truck check fills the rest) or loads the unit's open import-return visit for
// correction; an open visit of another movement stops the entry. The truck check refuses a
// pre-registration that is not authorised, was refused, is still in survey or is dated after the entry.
// What the checks accepted is kept for the unit (and the plate) they accepted it for and forgotten as
// soon as either changes; the save reads the visit and the pre-registration again inside its one
// transaction, then prints the interchange receipt.
class frmRecDescImpNew : public portaria::FormDevolucao {
    Q_OBJECT
public:
    explicit frmRecDescImpNew(QWidget* pai = nullptr);

    // Clears the entry (the trip's common fields stay while "Fixar os dados" is ticked).
    void Limpa();

    // What the checks accepted for the unit on the screen (0 when none).
    QString modalidadeLembrada() const { return marca_; }
    QDateTime overdueLembrado() const { return overData_; }
    // The visit the last save wrote (zeros before any).
    const dados::DevolucaoImportacaoGravada& ultimaGravacao() const { return gravada_; }

protected:
    void limpaTela() override { Limpa(); }
    void esqueceUnidade() override;
    bool procuraUnidade(const QString& numero, Ampulheta& ampulheta) override;
    void conferePlaca() override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    void numeraMovimento(db::Connection& c) override;
    qint64 visitaGravada() const override { return gravada_.crunId; }

private:
    void preencheDoCadastro(const QString& numero);
    void carregaVisita(const dados::EntradaRegistrada& e);
    void mostraModalidade(const QString& marca);
    void esquecePreCadastro();
    // The open visit the container check loaded, for the number now on the screen; 0 for a new entry.
    qint64 visitaDaTela() const;

    QLineEdit* txtBl;
    QLineEdit* txtPortoOrig;
    QCheckBox* chkFixa;
    QLabel* lblModalidade;

    ParCodigoNome* porto_;

    QString marca_;            // the import modality ("PA", "PO" or empty): the visit's, or the truck's
    // What the truck check accepted, for that plate of that unit.
    QString placaLembrada_;
    QDateTime overData_;       // the pre-registration's overdue date (invalid: none)

    dados::DevolucaoImportacao devolucao_;
    dados::DevolucaoImportacaoGravada gravada_;
};

}  // namespace qv
