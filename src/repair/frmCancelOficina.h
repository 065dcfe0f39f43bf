#pragma once

#include "repair/FormExclusaoOficina.h"

#include <QDateTime>

class QLabel;

namespace qv {

// "Cancelamento da passagem pela Oficina": takes a complete workshop passage back, so the unit can go
// through the workshop again.
class frmCancelOficina : public FormExclusaoOficina {
    Q_OBJECT
public:
    explicit frmCancelOficina(QWidget* parent = nullptr);

    QLabel *lblEntOfiEst, *lbSaiOfiEst;

private:
    void monta();
    void esquece() override;
    void mostraVisita(db::Connection& c, const dados::VisitaComNomes& v, Ampulheta& ampulheta) override;
    void limpa();
    void exclui() override;

    QDateTime entrada_, saida_;   // the passage the look-up showed
};

}  // namespace qv
