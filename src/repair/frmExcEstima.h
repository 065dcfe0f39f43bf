#pragma once

#include "repair/FormExclusaoOficina.h"

namespace qv {

// "Exclusão da Estimativa": removes a visit's estimate and sends the unit back to awaiting survey.
class frmExcEstima : public FormExclusaoOficina {
    Q_OBJECT
public:
    explicit frmExcEstima(QWidget* parent = nullptr);

private:
    void monta();
    void esquece() override;
    void mostraVisita(db::Connection& c, const dados::VisitaComNomes& v, Ampulheta& ampulheta) override;
    void limpa();
    void exclui() override;
};

}  // namespace qv
