#pragma once

// QR codes of the gate documents, encoded by libqrencode.
//
//     qr::CodigoQr c = qr::gera(QStringLiteral("https://eir.exemplo.com.br/in/5501"));
//     for (int y = 0; y < c.lado(); ++y)
//         for (int x = 0; x < c.lado(); ++x)
//             if (c.escuro(x, y)) ...;   // one module; the quiet zone is the caller's white space

#include <QString>
#include <QVector>

#include <stdexcept>

namespace qv::qr {

// A text that cannot become a QR code (empty, or too long for the largest symbol).
class ErroQr : public std::runtime_error {
public:
    explicit ErroQr(const QString& descricao) : std::runtime_error(descricao.toStdString()), descricao(descricao) {}
    QString descricao;
};

// The square of modules of one QR symbol, without its quiet zone.
class CodigoQr {
public:
    CodigoQr() = default;
    CodigoQr(int lado, QVector<bool> modulos) : lado_(lado), modulos_(std::move(modulos)) {}

    // Modules per side (21 for version 1, 4 more per version); 0 for an empty code.
    int lado() const { return lado_; }
    bool vazio() const { return lado_ == 0; }
    // Whether module (x, y) is dark; x to the right and y downwards from the top-left corner.
    bool escuro(int x, int y) const { return modulos_.at(y * lado_ + x); }

private:
    int lado_ = 0;
    QVector<bool> modulos_;
};

// Encodes the text as its UTF-8 bytes in byte mode, error correction level M, in the smallest symbol that
// holds it. Throws ErroQr for an empty text or one too long for a QR code.
CodigoQr gera(const QString& texto);

}  // namespace qv::qr
