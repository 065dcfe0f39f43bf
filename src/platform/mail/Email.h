#pragma once

#include <QString>
#include <QStringList>

namespace qv::mail {

// A mail for the user to review and send from the desktop mail client. The program never sends mail
// itself and keeps no record of it.
struct Rascunho {
    QStringList para;         // one address per entry
    QStringList copia;        // CC
    QStringList copiaOculta;  // BCC
    QString assunto;
    QString corpo;
    QStringList anexos;       // absolute paths, in order

    bool operator==(const Rascunho&) const = default;
};

enum class Resultado {
    Aberto,               // the mail client shows the draft
    SemProgramaDeEmail,   // no mail client is set up on this workstation (or no tool to reach it)
    AnexoNaoEncontrado,   // an attachment could not be read
    Falhou,               // the hand-off tool reported another failure
};

struct Entrega {
    Resultado resultado = Resultado::Aberto;
    int codigo = 0;       // exit code of the hand-off tool, when it ended
};

// Hands a draft to the mail client. Tests install their own.
class EntregaRascunho {
public:
    virtual ~EntregaRascunho() = default;
    virtual Entrega entrega(const Rascunho& r) = 0;
};

// Hand-off through xdg-email (freedesktop): every value goes as an argument of its own, never through a
// shell. The tool is waited for a few seconds: it ends at once when the mail client was already
// running or cannot be found; when it is still running, the mail client it started is up and keeps
// running with the draft, also after this program ends.
class EntregaXdgEmail : public EntregaRascunho {
public:
    // `programa`: the xdg-email to run; empty looks it up in PATH.
    explicit EntregaXdgEmail(QString programa = {}, int esperaMs = 10000);
    Entrega entrega(const Rascunho& r) override;

    // The argument list for a draft: --utf8, then --to/--cc/--bcc per address, --subject and --body when
    // not empty (line breaks as line feeds: the tool writes each as CR LF into the mail), --attach per
    // file.
    static QStringList argumentos(const Rascunho& r);

private:
    QString programa_;
    int esperaMs_;
};

// The hand-off in use (xdg-email unless one was installed).
EntregaRascunho& entregaEmail();
// Installs another hand-off (tests); nullptr goes back to xdg-email. Returns the previous one.
EntregaRascunho* defineEntregaEmail(EntregaRascunho* e);

}  // namespace qv::mail
