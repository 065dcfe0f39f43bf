#pragma once

#include "reports/frame/FormRelatorio.h"

class QComboBox;

namespace qv {

// The gate-ins, the gate-outs or both of a period, for one depot and the chosen lines.
class frmRelEntradaSaidaGeral : public FormRelatorio {
    Q_OBJECT
public:
    explicit frmRelEntradaSaidaGeral(QWidget* pai = nullptr);

    void limpa() override;

    QComboBox* cboTipo = nullptr;

protected:
    QString nomeRelatorio() const override { return QStringLiteral("RelMovEntradaSaida"); }
    QString tituloJanela() const override { return QStringLiteral("Relatorio de Entrada/Saida - Geral"); }
    bool confere() override;
    QString clausulaLinhas() const override;
    QString campoPeriodo() const override { return QStringLiteral("{V_Movimentacao_Entrada_Saida.Dt_Movimentacao}"); }
    QString campoDeposito() const override { return QStringLiteral("{V_Movimentacao_Entrada_Saida.DEPOT_ID}"); }
    QString clausulasDepoisDoDeposito(report::ControleRelatorio& r) const override;
};

}  // namespace qv
