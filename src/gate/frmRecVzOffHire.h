#pragma once

#include "gate/FormEntradaLeasing.h"
#include "gate/dados/EntradaLeasing.h"

namespace qv {

// The off-hire gate-in ("Recebimento de Vazios Off-Hire"): a shipping line hands a leased unit back to
// its lessor under an off-hire authorisation that lists it. The unit check fills the authorisation from
// the unit's open expected line and the truck from its off-hire receipt pre-registration; Gravar opens
// the visit (activity 6), marks the authorisation's line, hands the pre-registration over and queues
// "EOF" in one transaction, then prints one text receipt when asked.
class frmRecVzOffHire : public portaria::FormEntradaLeasing {
    Q_OBJECT
public:
    explicit frmRecVzOffHire(QWidget* pai = nullptr);
    void LimpaTela();

    // The authorisation the check accepted for the unit on screen, and the truck's pre-registration
    // found for its plate and unit (0 when none).
    qint64 autorizacaoLembrada() const { return offhireId_; }
    qint64 preCadastroLembrado() const { return precadId_; }

protected:
    void carregaVisita(const dados::EntradaRegistrada& e) override;
    void novaEntrada(const QString& numero) override;
    void esquece() override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    void confereAutorizacao(QWidget* novoFoco);
    void recusaAutorizacao(const QString& mensagem);
    void conferePlaca();

    QLineEdit* txtNContrato = nullptr;
    QLabel* lblCriterio = nullptr;
    QCheckBox* chkFixa;
    qint64 offhireId_ = 0;
    qint64 precadId_ = 0;
    dados::OffHire offHire_;
};

}  // namespace qv
