#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Mail through the desktop mail client: builds a draft with recipients, subject, text and attached
// files and opens it in the mail client, where the user reviews and sends it. Nothing is sent by the
// program.
class clsOutlook {
public:
    // Addresses in para, cc and cco are separated by ";" or ","; every "," becomes ";" in the caller's
    // text. Empty cc or cco leave the copies empty; empty attachment entries are skipped, the others are
    // attached in order. The text gets two line breaks at its end.
    // Returns true when the mail client shows the draft. Otherwise nothing is opened and the user has
    // been told why (error icon, "Importante !"): an attachment that does not exist ("Arquivo anexo não
    // encontrado:" and its path), no mail client set up on this workstation, or a failed hand-off.
    bool SendMail(QString& para, const QString& assunto, const QString& corpo, QString& cc,
                  const QStringList& anexos, QString& cco);
};

}  // namespace qv
