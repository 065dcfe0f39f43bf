#pragma once

// The printer port ("Lpt1") of the text tickets: plain lines in the Windows-1252 code page, each ended
// by CR LF, optionally after a printer control character (14 double width, 20 normal width, as the
// ESC/P printers read them). A Linux workstation has no such port: where a port name leads is set per
// workstation (configuration key LPT1, docs/configuracao.md):
//
//     LPT1=/dev/usb/lp0           a device file (default /dev/lp0, the first parallel port)
//     LPT1=fila:BALCAO            a raw job to a print queue of the system (lp -d BALCAO -o raw)
//     LPT1=arquivo:lpt1.txt       a file, relative to the program folder or absolute; each text appended
//
// A text is composed whole first and handed over in one step, so a text that fails while it is being
// composed never reaches the port, and the port is never left open:
//
//     impressao::TextoPorta t;
//     t.linha(impressao::Controle::Normal, QString(48, '-'));
//     t.linha(QStringLiteral(" DATA      = 03/02/2026"));
//     impressao::imprimePorta(QStringLiteral("Lpt1"), t);   // throws ErroImpressao

#include "platform/printing/Impressao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

namespace qv::impressao {

// The control character written before a line's text.
enum class Controle : char {
    DuplaLargura = 14,   // SO: the line in double width
    Normal = 20,         // DC4: back to normal width
};

// The text in the Windows-1252 code page, one byte a character; a character the code page lacks
// becomes "?".
QByteArray paraWindows1252(const QString& texto);

// The lines of one text for the port, composed before the port is opened.
class TextoPorta {
public:
    // Writes the text and ends its line with CR LF; each line break inside it (CR LF, LF or CR) ends a
    // line too, so a text that ends with a line break is followed by an empty line.
    void linha(const QString& texto);
    // The same after the control character (written before the first line of the text only).
    void linha(Controle controle, const QString& texto);

    // What goes to the port, byte for byte.
    const QByteArray& bytes() const { return bytes_; }
    // The lines written, without their control characters and line ends.
    const QStringList& linhas() const { return linhas_; }

private:
    QByteArray bytes_;
    QStringList linhas_;
};

// Where a port leads.
struct DestinoPorta {
    enum class Tipo { Dispositivo, Fila, Arquivo };
    Tipo tipo = Tipo::Dispositivo;
    QString alvo;   // the device's or file's path, or the queue's name
    bool operator==(const DestinoPorta&) const = default;
};

// The destination a configuration value names ("fila:NOME", "arquivo:CAMINHO", or a device path); a
// relative file is taken in `pasta`. An empty value gives the default device /dev/lp0.
DestinoPorta interpretaDestinoPorta(const QString& valor, const QString& pasta);
// Where the port leads from now on (the start-up sets "LPT1" from the configuration; tests, a file).
// Port names are compared without regard to letter case.
void definePorta(const QString& nome, const DestinoPorta& destino);
// Where the port leads: what definePorta set, else the device /dev/lp0.
DestinoPorta destinoDaPorta(const QString& nome);

// The port opened for one text: open, write, close. Closing hands the text over (a queue receives it
// as one raw job); a port destroyed without fecha() hands nothing to a queue and closes its file.
class PortaImpressora {
public:
    // Opens the port; throws ErroImpressao when it cannot be opened.
    explicit PortaImpressora(const QString& nome);
    ~PortaImpressora();
    PortaImpressora(const PortaImpressora&) = delete;
    PortaImpressora& operator=(const PortaImpressora&) = delete;

    // Throws ErroImpressao when the port refuses the bytes.
    void escreve(const QByteArray& bytes);
    // Closes the port and hands the text over; throws ErroImpressao when it is refused.
    void fecha();

private:
    QString nome_;
    DestinoPorta destino_;
    std::unique_ptr<QIODevice> dispositivo_;
    QByteArray fila_;   // what a queue receives when the port closes
    bool aberta_ = false;
};

// Opens the port, writes the whole text and closes it. Throws ErroImpressao (the port is closed then).
void imprimePorta(const QString& porta, const TextoPorta& texto);

}  // namespace qv::impressao
