#include "platform/relogio/FusoHorario.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

#include <ctime>
#include <optional>

namespace qv::relogio {

namespace {

// What the C library itself compares to tell a zone file changed.
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    time_t modificado = 0;
    bool operator==(const Identidade&) const = default;
};

std::optional<Identidade> identidade(const QByteArray& arquivo)
{
    struct stat st {};
    if (::stat(arquivo.constData(), &st) != 0)
        return std::nullopt;
    return Identidade{st.st_dev, st.st_ino, st.st_mtime};
}

struct Estado {
    bool ativo = false;
    QByteArray arquivo;
    QByteArray valor;   // what TZ holds: ":" and the file
    Identidade lida;
};

Estado& estado()
{
    static Estado e;
    return e;
}

}  // namespace

bool acompanhaFuso(const QString& arquivo)
{
    Estado& e = estado();
    if (e.ativo || qEnvironmentVariableIsSet("TZ"))
        return false;
    const QByteArray caminho = QFile::encodeName(arquivo);
    const std::optional<Identidade> id = identidade(caminho);
    if (!id)
        return false;
    e.ativo = true;
    e.arquivo = caminho;
    e.valor = QByteArrayLiteral(":") + caminho;
    e.lida = *id;
    qputenv("TZ", e.valor);
    tzset();
    return true;
}

bool confereFuso()
{
    Estado& e = estado();
    if (!e.ativo || qgetenv("TZ") != e.valor)
        return false;
    const std::optional<Identidade> id = identidade(e.arquivo);
    if (!id || *id == e.lida)
        return false;
    e.lida = *id;
    // The library reads the file again only when TZ's text changes: unset, read, and set again (its
    // text then matches what it just read, so the rules read stay).
    qunsetenv("TZ");
    tzset();
    qputenv("TZ", e.valor);
    tzset();
    return true;
}

void largaFuso()
{
    Estado& e = estado();
    if (!e.ativo)
        return;
    if (qgetenv("TZ") == e.valor)
        qunsetenv("TZ");
    tzset();
    e = Estado{};
}

void acompanhaFusoDoSistema()
{
    if (!acompanhaFuso(QStringLiteral("/etc/localtime")))
        return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        auto* t = new QTimer(app);
        t->setInterval(60 * 1000);
        QObject::connect(t, &QTimer::timeout, t, [] { confereFuso(); });
        t->start();
    }
}

}  // namespace qv::relogio
