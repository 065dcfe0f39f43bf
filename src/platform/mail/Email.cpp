#include "platform/mail/Email.h"

#include <QProcess>
#include <QStandardPaths>

namespace qv::mail {

namespace {

EntregaRascunho* g_entrega = nullptr;

// xdg-email's exit codes.
constexpr int kArquivoFaltando = 2;
constexpr int kSemMeio = 3;          // no method available to open a mailto: no mail client set up
constexpr int kAcaoFalhou = 4;       // the mail client (or the desktop's opener) failed

}  // namespace

EntregaXdgEmail::EntregaXdgEmail(QString programa, int esperaMs) : programa_(std::move(programa)), esperaMs_(esperaMs) {}

QStringList EntregaXdgEmail::argumentos(const Rascunho& r)
{
    QStringList a{QStringLiteral("--utf8")};
    for (const QString& e : r.para)
        a << QStringLiteral("--to") << e;
    for (const QString& e : r.copia)
        a << QStringLiteral("--cc") << e;
    for (const QString& e : r.copiaOculta)
        a << QStringLiteral("--bcc") << e;
    if (!r.assunto.isEmpty())
        a << QStringLiteral("--subject") << r.assunto;
    if (!r.corpo.isEmpty()) {
        QString corpo = r.corpo;
        corpo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        a << QStringLiteral("--body") << corpo;
    }
    for (const QString& f : r.anexos)
        a << QStringLiteral("--attach") << f;
    return a;
}

Entrega EntregaXdgEmail::entrega(const Rascunho& r)
{
    const QString programa = programa_.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email")) : programa_;
    if (programa.isEmpty())
        return {Resultado::SemProgramaDeEmail, -1};

    // Not deleted here when the mail client it starts keeps running in its foreground: deleting a
    // QProcess kills what it runs. It deletes itself once it ends. No pipes either, so that the mail
    // client never writes into a pipe nobody reads.
    auto* p = new QProcess;
    p->setProgram(programa);
    p->setArguments(argumentos(r));
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted(esperaMs_)) {
        delete p;
        return {Resultado::SemProgramaDeEmail, -1};
    }
    if (!p->waitForFinished(esperaMs_)) {
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return {Resultado::Aberto, 0};
    }
    const int codigo = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    delete p;
    switch (codigo) {
    case 0:
        return {Resultado::Aberto, 0};
    case kArquivoFaltando:
        return {Resultado::AnexoNaoEncontrado, codigo};
    case kSemMeio:
    case kAcaoFalhou:
        return {Resultado::SemProgramaDeEmail, codigo};
    default:
        return {Resultado::Falhou, codigo};
    }
}

EntregaRascunho& entregaEmail()
{
    static EntregaXdgEmail padrao;
    return g_entrega ? *g_entrega : padrao;
}

EntregaRascunho* defineEntregaEmail(EntregaRascunho* e)
{
    EntregaRascunho* anterior = g_entrega;
    g_entrega = e;
    return anterior;
}

}  // namespace qv::mail
