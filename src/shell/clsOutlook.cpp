/*
 * Turns address lists, text and file paths into one draft and hands it to the mail layer.
 * Attachments are checked before that hand-off, so one bad path ends the call with no draft passed
 * on. Each way of returning false shows its own message first.
 */
#include "shell/clsOutlook.h"

#include "platform/mail/Email.h"
#include "common/Prompt.h"

#include <QFileInfo>

namespace qv {

namespace {

// Changes the caller's string as well as splitting it: "a, b;" becomes "a; b;" and gives "a" and
// "b", the blank last piece being dropped.
QStringList enderecos(QString& lista)
{
    if (lista.isEmpty())
        return {};
    lista.replace(QLatin1Char(','), QLatin1Char(';'));
    QStringList out;
    for (const QString& e : lista.split(QLatin1Char(';'))) {
        const QString t = e.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

}  // namespace

bool clsOutlook::SendMail(QString& para, const QString& assunto, const QString& corpo, QString& cc,
                          const QStringList& anexos, QString& cco)
{
    mail::Rascunho r;
    r.para = enderecos(para);
    r.copia = enderecos(cc);
    r.copiaOculta = enderecos(cco);
    r.assunto = assunto;
    r.corpo = corpo + QStringLiteral("\r\n\r\n");
    for (const QString& a : anexos) {
        if (a.isEmpty())
            continue;
        // A folder or an unreadable file is refused too, with the same message.
        const QFileInfo f(a);
        // A missing document is never dropped from the mail without a word.
        if (!f.isFile() || !f.isReadable()) {
            erro(QStringLiteral("Arquivo anexo não encontrado:\n%1\n\nO e-mail não foi aberto.").arg(a));
            return false;
        }
        // An absolute path still holds in a program with another working directory.
        r.anexos << f.absoluteFilePath();
    }

    const mail::Entrega e = mail::entregaEmail().entrega(r);
    switch (e.resultado) {
    case mail::Resultado::Aberto:
        return true;
    case mail::Resultado::SemProgramaDeEmail:
        erro(QStringLiteral("Não há programa de e-mail configurado neste computador.\n"
                            "Configure um programa de e-mail padrão e tente de novo; o e-mail não foi aberto."));
        return false;
    case mail::Resultado::AnexoNaoEncontrado:
        erro(QStringLiteral("Um arquivo anexo não pôde ser lido; o e-mail não foi aberto."));
        return false;
    case mail::Resultado::Falhou:
        // Goes on to the general message below, which shows the code.
        break;
    }
    erro(QStringLiteral("Não foi possível abrir o e-mail no programa de e-mail (código %1).").arg(e.codigo));
    return false;
}

}  // namespace qv
