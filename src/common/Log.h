#pragma once

#include <QString>

namespace qv {

// The database server's date as the server writes it: "yyyy-MM-dd" in a 30-character field (trailing
// blanks kept); empty when the server returns nothing.
QString DataServidor();
// The server's date and time, "yyyy-MM-dd HH:mm:ss" (19 characters).
QString DataHoraServidor();
// The company name for report and document headers: nickname and complement of the first configuration
// row, joined by one space, upper case, trimmed. Without a configuration row it throws (Falha), so a
// report or document stops in its failure box instead of going out with a blank company line.
QString NomeEmpresa();
// CONF_TAB_REP_OFF of the first configuration row; "F" when there is none.
QString TabelaReparoOffHire();

// Appends a row to the system log LOGS_TALVIK, stamped with the server's clock by the insert itself.
// Inside a save it joins the save's transaction, so the change and its log row are written together or
// not at all; called alone it is a transaction of its own.
void GravaLog(const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario,
              const QString& tela);

}  // namespace qv
