#pragma once

// A text document of the gate printers: lines of fixed-pitch text printed one under the other, each in
// the font current when it was printed, with QR codes drawn at the print position. It is composed
// whole first and printed afterwards (Impressao.h), so a failure while composing prints nothing.
//
//     impressao::DocumentoTexto d(QStringLiteral("Intercâmbio 0000042"));
//     d.tamanho(12);
//     d.imprime(QStringLiteral("     DEPOT"));      // one line, in Courier New 12 pt bold
//     d.tamanho(8);
//     d.imprime(QStringLiteral("A\r\nB"));           // two lines, "A" and "B"
//     d.qr(qr::gera(texto), 1500, 1500);             // 1500 twips from the left, at the current line
//     d.imprime({});                                 // the position moves on by blank lines

#include "platform/qr/CodigoQr.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qv::impressao {

inline const QString kFonteTexto = QStringLiteral("Courier New");

struct Fonte {
    QString familia = kFonteTexto;
    double pontos = 8;
    bool negrito = true;
    bool operator==(const Fonte&) const = default;
};

class DocumentoTexto {
public:
    struct Item {
        enum class Tipo { Linha, Qr };
        Tipo tipo = Tipo::Linha;
        QString texto;              // Linha: the line's text, without line breaks
        Fonte fonte;                // Linha: its font
        qr::CodigoQr codigo;        // Qr: the symbol
        int esquerdaTwips = 0;      // Qr: from the left edge of the printable area (1440 twips an inch)
        int ladoTwips = 0;          // Qr: width and height
    };

    // titulo: the job's name in the print queue.
    explicit DocumentoTexto(QString titulo = {}) : titulo_(std::move(titulo)) {}

    const QString& titulo() const { return titulo_; }

    // The font of the lines printed from now on (the document starts in Courier New 8 pt bold).
    void defineFonte(const Fonte& f) { fonte_ = f; }
    void tamanho(double pontos) { fonte_.pontos = pontos; }
    void negrito(bool sim) { fonte_.negrito = sim; }
    const Fonte& fonte() const { return fonte_; }

    // Prints the text and ends its line; each line break inside it (CR LF, LF or CR) ends a line too, so
    // a text that ends with a line break is followed by an empty line.
    void imprime(const QString& texto);
    // Draws the QR code with its top at the current print position; the position does not move.
    void qr(const qr::CodigoQr& codigo, int esquerdaTwips, int ladoTwips);

    const QList<Item>& itens() const { return itens_; }
    // The text of every printed line, in order.
    QStringList linhas() const;
    // The QR codes drawn.
    QList<qr::CodigoQr> codigosQr() const;

private:
    QString titulo_;
    Fonte fonte_;
    QList<Item> itens_;
};

}  // namespace qv::impressao
