/*
 * Sends text tickets to a named printer port, which may lead to a device file, an ordinary file or
 * a print queue. TextoPorta first gathers the lines as Windows-1252 bytes; imprimePorta then opens
 * a PortaImpressora, writes those bytes and closes it. The constructor looks the port's name up in
 * a table filled by definePorta, so destinations must be defined before a port is opened. Devices
 * and files are written at once through dispositivo_, while a queue has no device and its bytes
 * wait in fila_ until fecha runs lp.
 */
#include "platform/printing/PortaImpressora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

namespace qv::impressao {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

const QString kDispositivoPadrao = QStringLiteral("/dev/lp0");

// Keys are port names in upper case; whatever reads or writes the table has to fold the name the
// same way, or "Lpt1" and "LPT1" would be two ports.
QHash<QString, DestinoPorta>& portas()
{
    static QHash<QString, DestinoPorta> p;
    return p;
}

const char* kFimDeLinha = "\r\n";

}  // namespace

// Works through UTF-16 units, so a character stored as a surrogate pair becomes two question
// marks.
QByteArray paraWindows1252(const QString& texto)
{
    QByteArray b;
    b.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // In these ranges the byte equals the Unicode value: "é" is U+00E9 and becomes 0xE9.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b.append(char(u));
            continue;
        }
        char byte = '?';
        // The position in the table gives the byte: the en dash, U+2013, is at index 22 and
        // becomes 0x80 + 22 = 0x96.
        for (int i = 0; i < 32; ++i) {
            if (kFaixa80[i] != 0 && kFaixa80[i] == u) {
                byte = char(0x80 + i);
                break;
            }
        }
        b.append(byte);
    }
    return b;
}

void TextoPorta::linha(const QString& texto)
{
    // CR LF must be the first alternative; otherwise the pair would count as two breaks and add an
    // empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    for (const QString& l : texto.split(quebra)) {
        bytes_ += paraWindows1252(l);
        bytes_ += kFimDeLinha;
        linhas_.append(l);
    }
}

void TextoPorta::linha(Controle controle, const QString& texto)
{
    // Added to the bytes directly, not to the text, so that it stays out of linhas_.
    bytes_ += char(controle);
    linha(texto);
}

DestinoPorta interpretaDestinoPorta(const QString& valor, const QString& pasta)
{
    // The prefix may be in either letter case, and spaces around the value and after the prefix
    // are dropped: " FILA: BALCAO " gives the queue "BALCAO". A value without a known prefix is
    // taken as a device path.
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return {DestinoPorta::Tipo::Dispositivo, kDispositivoPadrao};
    if (v.startsWith(QLatin1String("fila:"), Qt::CaseInsensitive))
        return {DestinoPorta::Tipo::Fila, v.mid(5).trimmed()};
    if (v.startsWith(QLatin1String("arquivo:"), Qt::CaseInsensitive)) {
        const QString arq = v.mid(8).trimmed();
        return {DestinoPorta::Tipo::Arquivo, QFileInfo(arq).isAbsolute() ? arq : QDir(pasta).filePath(arq)};
    }
    return {DestinoPorta::Tipo::Dispositivo, v};
}

void definePorta(const QString& nome, const DestinoPorta& destino)
{
    portas().insert(nome.toUpper(), destino);
}

DestinoPorta destinoDaPorta(const QString& nome)
{
    return portas().value(nome.toUpper(), DestinoPorta{DestinoPorta::Tipo::Dispositivo, kDispositivoPadrao});
}

PortaImpressora::PortaImpressora(const QString& nome) : nome_(nome), destino_(destinoDaPorta(nome))
{
    // This is the case of "fila:" with no name after it.
    if (destino_.alvo.isEmpty())
        throw ErroImpressao(QStringLiteral("A porta de impressão %1 não está configurada.").arg(nome_));
    if (destino_.tipo != DestinoPorta::Tipo::Fila) {
        // Unbuffered writing lets a device's refusal show in escreve itself; a file is buffered,
        // so its error may appear only at the flush in fecha. The QFile moves into dispositivo_
        // only once it is open.
        auto f = std::make_unique<QFile>(destino_.alvo);
        // A device is written as it is (never created); a file gets each text after the ones before.
        const QIODevice::OpenMode modo = destino_.tipo == DestinoPorta::Tipo::Arquivo
                                             ? QIODevice::WriteOnly | QIODevice::Append
                                             : QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered;
        if (!f->open(modo))
            throw ErroImpressao(QStringLiteral("Não foi possível abrir a porta de impressão %1 (%2): %3")
                                    .arg(nome_, destino_.alvo, f->errorString()));
        dispositivo_ = std::move(f);
    }
    aberta_ = true;
}

PortaImpressora::~PortaImpressora()
{
    if (dispositivo_)
        dispositivo_->close();
}

void PortaImpressora::escreve(const QByteArray& bytes)
{
    if (!aberta_)
        throw ErroImpressao(QStringLiteral("A porta de impressão %1 não está aberta.").arg(nome_));
    // No device means a queue: the bytes are only collected, and a refusal can come only from
    // fecha.
    if (!dispositivo_) {
        fila_ += bytes;
        return;
    }
    // A partial write counts as a refusal too.
    if (dispositivo_->write(bytes) != bytes.size())
        throw ErroImpressao(QStringLiteral("A porta de impressão %1 (%2) recusou o texto: %3")
                                .arg(nome_, destino_.alvo, dispositivo_->errorString()));
}

void PortaImpressora::fecha()
{
    if (!aberta_)
        return;
    // Cleared before the work that can fail, so a failed closing is not repeated and later writes
    // are refused.
    aberta_ = false;
    if (dispositivo_) {
        // The constructor stores nothing but a QFile here, which makes the cast valid; QIODevice
        // has no flush().
        auto* f = static_cast<QFile*>(dispositivo_.get());
        const bool ok = f->flush();
        // Read before close(), which clears the error text.
        const QString motivo = f->errorString();
        f->close();
        dispositivo_.reset();
        if (!ok)
            throw ErroImpressao(QStringLiteral("A porta de impressão %1 (%2) recusou o texto: %3").arg(nome_, destino_.alvo, motivo));
        return;
    }
    // A raw job: the queue passes the bytes to the printer untouched. Every value is an argument of its
    // own; no shell reads them.
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), destino_.alvo, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-")});
    if (!lp.waitForStarted(10000))
        throw ErroImpressao(QStringLiteral("Não foi possível enviar o texto à fila de impressão %1: o comando lp não pôde ser executado.")
                                .arg(destino_.alvo));
    lp.write(fila_);
    // Tells lp that its input has ended; the final "-" makes it read standard input, and it would
    // otherwise wait for more.
    lp.closeWriteChannel();
    fila_.clear();
    // Covers three failures: lp still running after 60 seconds, a crash, and an exit code other
    // than 0. The kill below matters for the first one.
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString detalhe = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        lp.kill();
        throw ErroImpressao(QStringLiteral("A fila de impressão %1 recusou o texto%2").arg(destino_.alvo, detalhe.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detalhe));
    }
}

void imprimePorta(const QString& porta, const TextoPorta& texto)
{
    PortaImpressora p(porta);
    p.escreve(texto.bytes());
    p.fecha();
}

}  // namespace qv::impressao
