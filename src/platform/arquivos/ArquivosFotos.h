#pragma once

// Photo and document files named by the rows of another application. The rows hold Windows paths
// ("F:\Fotos\chk\7\a.jpg", "\\servidor\fotos\x.jpg"); on this workstation a drive or share root is
// reached through a mount point set per workstation (configuration key MAPA PASTAS,
// docs/configuracao.md):
//
//     MAPA PASTAS=F:=/mnt/fotos;\\servidor\fotos=/mnt/servidor-fotos
//
// Every open, copy, attachment and PDF of a stored file goes through caminhoLocal(), so the same row
// works on every workstation. A stored path is only ever read as a file: it is never run.
//
//     const QString local = arquivos::caminhoLocal(row.caminho);   // empty: not reachable here
//     if (!arquivos::existe(row.caminho)) ...                       // tell the user, skip the file

#include <QList>
#include <QString>

namespace qv::arquivos {

// One listed file: the name shown and the path as the row stores it.
struct ArquivoArmazenado {
    QString nome;
    QString caminho;
    bool operator==(const ArquivoArmazenado&) const = default;
};

// A stored root and the local folder it is reached through.
struct MapeamentoPasta {
    QString raiz;    // "F:" or "\\servidor\fotos", as written in the setting (compared without case)
    QString local;   // "/mnt/fotos"
    bool operator==(const MapeamentoPasta&) const = default;
};

// The mappings a configuration value describes: entries separated by ";", each "root=folder"; an entry
// without "=" or with an empty side is skipped. A trailing "\" or "/" of either side is dropped.
QList<MapeamentoPasta> interpretaMapaPastas(const QString& valor);
// The mappings in use from now on (the start-up sets them from the configuration; tests, their own).
void defineMapaPastas(const QList<MapeamentoPasta>& mapa);
const QList<MapeamentoPasta>& mapaPastas();

// Whether a stored path is a Windows one (a drive letter and ":" or a "\\" share).
bool caminhoWindows(const QString& armazenado);
// The local path of a stored one: a Windows path whose drive or share root is mapped becomes the mount
// point followed by the rest ("\" read as "/"); the longest matching root wins. A path that is not a
// Windows one is used as is (trimmed). A Windows path whose root is not mapped gives an empty text: no
// file of this workstation is meant by it.
QString caminhoLocal(const QString& armazenado);
// Whether a regular file exists at the stored path's local place.
bool existe(const QString& armazenado);
// The file name of a stored path: its last part after "\" or "/".
QString nomeDoArquivo(const QString& armazenado);
// A stored Windows path made of a folder, a path below it written with "/" separators and a
// file name: "F:\Fotos" + "/chk/7" + "a.jpg" gives "F:\Fotos\chk\7\a.jpg". The parts are joined
// as they are (no separator doubled or added beyond the one before the file name).
QString caminhoNaPasta(const QString& pasta, const QString& relativo, const QString& arquivo);

}  // namespace qv::arquivos
