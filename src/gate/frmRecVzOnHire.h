#pragma once

#include "gate/FormEntradaLeasing.h"
#include "gate/dados/EntradaLeasing.h"

namespace qv {

// The on-hire gate-in ("Recebimento de Vazios On-Hire"): a unit a lessor delivers on hire comes in by
// truck. Gravar opens the visit (activity 5) with the unit's row, its instruction, the log rows and
// the "EON" row in one transaction, then prints one text receipt when asked.
class frmRecVzOnHire : public portaria::FormEntradaLeasing {
    Q_OBJECT
public:
    explicit frmRecVzOnHire(QWidget* pai = nullptr);
    void LimpaTela();

protected:
    void carregaVisita(const dados::EntradaRegistrada& e) override;
    void novaEntrada(const QString& numero) override;
    bool confereGravacao() override;
    void gravaMovimento(db::Connection& c) override;
    std::optional<QString> traduzRecusa(const db::DbError& e) override;
    void aposGravar() override;

private:
    QLineEdit* txtTerminal;
    ParCodigoNome* terminal_;
    dados::OnHire onHire_;
};

}  // namespace qv
