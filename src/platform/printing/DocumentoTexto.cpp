/*
 * Collects lines and QR codes in one list in call order, which is what ties a code to its place
 * among the lines. Each line carries a copy of the font, so later font changes leave it alone.
 */
#include "platform/printing/DocumentoTexto.h"

#include <QRegularExpression>

namespace qv::impressao {

void DocumentoTexto::imprime(const QString& texto)
{
    // CR LF is tried first, or it would count as two breaks. Empty text still gives one blank
    // line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    for (const QString& linha : texto.split(quebra)) {
        Item i;
        i.texto = linha;
        i.fonte = fonte_;
        itens_.append(std::move(i));
    }
}

void DocumentoTexto::qr(const qr::CodigoQr& codigo, int esquerdaTwips, int ladoTwips)
{
    Item i;
    i.tipo = Item::Tipo::Qr;
    i.codigo = codigo;
    i.esquerdaTwips = esquerdaTwips;
    i.ladoTwips = ladoTwips;
    itens_.append(std::move(i));
}

QStringList DocumentoTexto::linhas() const
{
    QStringList l;
    for (const Item& i : itens_)
        if (i.tipo == Item::Tipo::Linha)
            l.append(i.texto);
    return l;
}

QList<qr::CodigoQr> DocumentoTexto::codigosQr() const
{
    QList<qr::CodigoQr> l;
    for (const Item& i : itens_)
        if (i.tipo == Item::Tipo::Qr)
            l.append(i.codigo);
    return l;
}

}  // namespace qv::impressao
