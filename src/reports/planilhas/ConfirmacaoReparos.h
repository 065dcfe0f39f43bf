#pragma once

// The repair-confirmation sheet of a shipping line (frmPlanContReparos), filled into a copy of the template
// "Confirmacao_de_Reparos.xlsx" in "Planilhas" as "P-" + line code + "-" + stamp + ".xlsx".
//
//     const auto r = qv::PlanilhaConfirmacaoReparos(banco(), selecao, opcoes, QDateTime::currentDateTime());
//     if (!r.arquivo.isEmpty()) report::ganchos().abreArquivo(r.arquivo);
//
// Sheet mode: one row per selected visit below the units the template lists (from row 10). Repair-date
// mode: the template's units get the workshop exit time of their newest visit in AC where AC is blank.
// The copy is saved only when complete; on a failure it is removed.

#include "platform/db/Connection.h"
#include "reports/dados/PlanilhasEstimativa.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qv {

struct OpcoesConfirmacaoReparos {
    QString codigoArmador;        // names the copy (blanks at both ends removed)
    bool tipoIso = false;         // column C: the ISO code, otherwise the line's own type text
    QChar tipoReparo = QLatin1Char('A');   // 'E' structure, 'L' washing, 'A' both
    bool soDataReparo = false;    // repair-date mode
    QString codigoDeposito;       // the heading D3
    QDate dataServidor;           // column V; the server's date when not given
};

struct ResultadoConfirmacaoReparos {
    QString arquivo;   // empty: sheet mode with no selected visit, no copy made
};

// The template of "Planilhas" (any letter case): "Confirmacao_de_Reparos.xls", else its converted
// "Confirmacao_de_Reparos.xlsx"; with neither, the .xls path, which the run then reports as missing.
QString modeloConfirmacaoReparos();

ResultadoConfirmacaoReparos PlanilhaConfirmacaoReparos(db::Connection& c, const QList<dados::VisitaConfirmacaoReparos>& selecao,
                                                       const OpcoesConfirmacaoReparos& opcoes, const QDateTime& momento);

}  // namespace qv
