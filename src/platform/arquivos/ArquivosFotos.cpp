/*
 * Translates stored Windows paths into local ones through one list of root mappings held for the
 * whole process. The configuration text is parsed into such a list, defineMapaPastas() installs
 * it, and each later lookup reads it, so it must be set before paths are resolved. The list has no
 * lock: replacing it while another thread resolves a path is not allowed for.
 */
#include "platform/arquivos/ArquivosFotos.h"

#include <QDir>
#include <QFileInfo>

namespace qv::arquivos {

namespace {

QList<MapeamentoPasta>& mapa()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static QList<MapeamentoPasta> m;
    return m;
}

QString semBarraFinal(QString s)
{
    // A bare drive ("F:\") or the file system's root keeps what makes it a root.
    while (s.size() > 1 && (s.endsWith(QLatin1Char('\\')) || s.endsWith(QLatin1Char('/'))))
        s.chop(1);
    return s;
}

bool separador(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

}  // namespace

QList<MapeamentoPasta> interpretaMapaPastas(const QString& valor)
{
    QList<MapeamentoPasta> out;
    for (const QString& entrada : valor.split(QLatin1Char(';'))) {
        // Only the first "=" divides the entry, so a folder may contain one: "F:=/mnt/a=b" gives
        // "F:" and "/mnt/a=b".
        const int igual = entrada.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;
        const QString raiz = semBarraFinal(entrada.left(igual).trimmed());
        const QString local = semBarraFinal(entrada.mid(igual + 1).trimmed());
        if (raiz.isEmpty() || local.isEmpty())
            continue;
        out << MapeamentoPasta{raiz, local};
    }
    return out;
}

void defineMapaPastas(const QList<MapeamentoPasta>& m)
{
    mapa() = m;
}

// A reference to the live list: a later defineMapaPastas() changes what its holder sees.
const QList<MapeamentoPasta>& mapaPastas()
{
    return mapa();
}

bool caminhoWindows(const QString& armazenado)
{
    const QString s = armazenado.trimmed();
    if (s.startsWith(QLatin1String("\\\\")))
        return true;
    // isLetter() also accepts accented letters, hence the limit to ASCII; "é:" is no drive.
    return s.size() >= 2 && s[0].isLetter() && s[0].unicode() < 128 && s[1] == QLatin1Char(':');
}

QString caminhoLocal(const QString& armazenado)
{
    const QString s = armazenado.trimmed();
    if (s.isEmpty())
        return {};
    if (!caminhoWindows(s))
        return s;
    const MapeamentoPasta* melhor = nullptr;
    for (const MapeamentoPasta& m : mapa()) {
        // The root must match whole: "F:" covers "F:\x" but "\\srv\fotos" does not cover "\\srv\fotos2".
        const QString raiz = QString(m.raiz).replace(QLatin1Char('/'), QLatin1Char('\\'));
        if (!s.startsWith(raiz, Qt::CaseInsensitive))
            continue;
        if (s.size() > raiz.size() && !separador(s[raiz.size()]))
            continue;
        // With "F:" and "F:\Fotos" mapped, "F:\Fotos\a.jpg" takes the second. Between equal
        // lengths the first listed stays.
        if (!melhor || raiz.size() > melhor->raiz.size())
            melhor = &m;
    }
    if (!melhor)
        return {};
    // With "F:" on "/mnt/fotos", "F:\chk\a.jpg" leaves "\chk\a.jpg", then "chk/a.jpg", and gives
    // "/mnt/fotos/chk/a.jpg".
    QString resto = s.mid(melhor->raiz.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (resto.startsWith(QLatin1Char('/')))
        resto.remove(0, 1);
    if (resto.isEmpty())
        return melhor->local;
    // A mapping to "/" keeps its slash; adding another would give "//".
    if (melhor->local.endsWith(QLatin1Char('/')))
        return melhor->local + resto;
    return melhor->local + QLatin1Char('/') + resto;
}

bool existe(const QString& armazenado)
{
    const QString local = caminhoLocal(armazenado);
    return !local.isEmpty() && QFileInfo(local).isFile();
}

QString nomeDoArquivo(const QString& armazenado)
{
    const QString s = armazenado.trimmed();
    int i = s.size() - 1;
    while (i >= 0 && !separador(s[i]))
        --i;
    // Without a separator i ends at -1 and the whole text is returned; a path ending in one gives
    // an empty name.
    return s.mid(i + 1);
}

QString caminhoNaPasta(const QString& pasta, const QString& relativo, const QString& arquivo)
{
    QString meio = relativo;
    meio.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return pasta + meio + QLatin1Char('\\') + arquivo;
}

}  // namespace qv::arquivos
