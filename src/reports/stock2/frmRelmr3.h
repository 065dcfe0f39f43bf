#pragma once

#include "reports/frame/FormRelatorio.h"

class QRadioButton;

namespace qv {

// The overdue (MR3) report of one depot over a period for the chosen lines, summary or detailed. The
// chosen lines reach the report's procedure as the run's own filter rows.
class frmRelmr3 : public FormRelatorio {
    Q_OBJECT
public:
    explicit frmRelmr3(QWidget* pai = nullptr);

    void visualizar() override;

    QRadioButton* optSintetico0 = nullptr;   // "Sintético"
    QRadioButton* optSintetico1 = nullptr;   // "Analítico"

protected:
    QString nomeRelatorio() const override;
    QString tituloJanela() const override { return windowTitle(); }
    void padroes() override;
};

}  // namespace qv
