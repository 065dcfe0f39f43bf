#pragma once

#include "common/Falha.h"
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace qv {

// A failure that ends the start-up: the message shows the number and the description.
class FalhaInicio : public Falha {
public:
    using Falha::Falha;
};

// The settings of the configuration file Quorvel.ini.
struct ArquivoConfiguracao {
    // The five settings every file has always had.
    QString usuario;                            // "USER ROZ"
    QString senha;                              // "PASS ROZ", as written (plain or protected)
    QString servidor;                           // "SERV ROZ"
    QString modoImpressao = QStringLiteral("M");   // "PRN"
    QString modoEstimativa = QStringLiteral("N");  // "ESTIMATIVA"
    // Which database to use; a file without these keys connects to PostgreSQL on "SERV ROZ".
    QString banco;                              // "BANCO": SQLITE or POSTGRESQL
    QString arquivo;                            // "ARQUIVO": SQLite file, relative to the program folder
    QString porta;                              // "PORTA": PostgreSQL port
    QString base;                               // "BASE": PostgreSQL database name
    // The key that encrypts the credentials of outside services kept in the database (a shipping
    // line's web-service password), the same on every workstation; plain or protected.
    QString chaveCredenciais;                   // "CHAVE CREDENCIAIS"
    // Where the printer port of the text tickets leads on this workstation (PortaImpressora.h).
    QString portaLpt1;                          // "LPT1"
    // The folder the PDFs are saved in (GeradorPdfImagens.h); empty: ~/PDF.
    QString pastaPdf;                           // "PASTA PDF"
    // Where the drives and shares of stored photo and document paths are mounted (ArquivosFotos.h).
    QString mapaPastas;                         // "MAPA PASTAS"
    // How many seconds a save waits for rows another workstation holds before it says so (15 when
    // not given).
    QString esperaBloqueio;                     // "ESPERA BLOQUEIO"
};

inline const QString kArquivoConfiguracao = QStringLiteral("Quorvel.ini");

// Parses the text of a configuration file.
ArquivoConfiguracao interpretaConfiguracao(const QString& texto);
// The text of a configuration file's bytes: UTF-8 (with or without its mark), UTF-16 LE or BE with
// its mark, or Latin-1. Throws FalhaInicio, naming the file and what is wrong, for anything else.
QString textoDaConfiguracao(const QByteArray& bytes, const QString& caminho);
// Reads the file; throws FalhaInicio when it cannot be read.
ArquivoConfiguracao leConfiguracao(const QString& caminho);

// The credentials key a file holds (protected for this machine or plain); empty when it holds none.
// Throws FalhaInicio for a value that is not a key, or one protected on another machine.
QByteArray chaveCredenciaisDaConfiguracao(const ArquivoConfiguracao& cfg);

// The connection settings a file describes, with the password already in the clear.
db::ConnectionSettings parametrosConexao(const ArquivoConfiguracao& cfg, const QString& senhaClara,
                                         const QString& pastaPrograma);

// The start-up: reads Quorvel.ini from the program folder, fills the start-up values of the session,
// opens the program's one connection (setting up a new embedded database) and checks that the
// database has this program's schema. Throws FalhaInicio or db::DbError.
void iniciaSistema(const QString& pastaPrograma);

}  // namespace qv
