/*
 * Encodes a text with libqrencode and copies the symbol into a CodigoQr that owns its modules.
 */
#include "platform/qr/CodigoQr.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace qv::qr {

CodigoQr gera(const QString& texto)
{
    if (texto.isEmpty())
        throw ErroQr(QStringLiteral("Não há texto para o QR Code."));
    const QByteArray bytes = texto.toUtf8();
    // Cleared so that an ERANGE left by an earlier call is not taken for a text that is too long.
    errno = 0;
    // Version 0 lets the library choose the size; the deleter releases its symbol on the error
    // path too.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!codigo) {
        if (errno == ERANGE)
            throw ErroQr(QStringLiteral("O texto do QR Code é longo demais (%1 bytes).").arg(bytes.size()));
        throw ErroQr(QStringLiteral("Não foi possível gerar o QR Code."));
    }
    const int lado = codigo->width;
    QVector<bool> modulos(qsizetype(lado) * lado);
    for (qsizetype i = 0; i < modulos.size(); ++i)
        modulos[i] = (codigo->data[i] & 1) != 0;   // bit 0 of each byte: dark module
    return CodigoQr(lado, std::move(modulos));
}

}  // namespace qv::qr
