/*
 * Lays out the lines and blocks the gate receipts have in common and turns their numbers, moments
 * and QR keys into text. A composer creates one sheet, calls these functions in the order the
 * paper reads, and takes the document out at the end. Each call appends to that one document, and
 * a font size holds until the next one is set, so the order of calls is the layout. The block
 * functions build on the sheet's line methods and on the plain formatting functions, which keep no
 * state.
 */
#include "gate/recibos/FolhaRecibo.h"

#include "common/Texto.h"
#include "platform/qr/CodigoQr.h"

namespace qv::recibos {

void FolhaRecibo::fonte(double pontos)
{
    impressao::Fonte f;
    f.pontos = pontos;
    doc_.defineFonte(f);
}

void FolhaRecibo::branco(int linhas)
{
    for (int i = 0; i < linhas; ++i)
        doc_.imprime(QString());
}

// The width must be positive, since the split advances by it. A text of 50 characters in 44
// columns becomes a line of 44 and a line of 6, neither of them centred.
void FolhaRecibo::centro(const QString& t, int largura)
{
    if (t.size() <= largura) {
        texto(CentralizaTexto(t, largura));
        return;
    }
    for (qsizetype i = 0; i < t.size(); i += largura)
        texto(t.mid(i, largura));
}

void FolhaRecibo::longo(const QString& rotulo, const QString& valor, int resto, const QString& prefixo)
{
    const QString v = valor.trimmed();
    // Lengths are counted after trimming. With the default of 9 more characters, a name of 45
    // prints 30, then 9, and loses its last 6.
    texto(rotulo + v.left(30));
    if (v.size() > 30)
        texto(prefixo + v.mid(30, resto));
}

void FolhaRecibo::qr(const QString& t, int esquerdaTwips, int ladoTwips)
{
    doc_.qr(qr::gera(t), esquerdaTwips, ladoTwips);
}

QString formataContainer(const QString& numero)
{
    // Length is the only test and nothing is trimmed, so eleven characters followed by a space
    // come back unchanged.
    if (numero.size() != 11)
        return numero;
    return numero.left(4) + QLatin1Char(' ') + numero.mid(4, 6) + QLatin1Char('-') + numero.mid(10, 1);
}

QString numeroEir(std::optional<qint64> numero)
{
    // Seven zeros in front guarantee enough characters for the cut: 42 gives 0000042 and 12345678
    // gives 2345678.
    return (QStringLiteral("0000000") + (numero ? QString::number(*numero) : QString())).right(7);
}

QString dataRecibo(const QDateTime& momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString horaRecibo(const QDateTime& momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("HH:mm")) : QString();
}

QString codificaChaveQr(const QString& chave)
{
    constexpr int kDeslocamento = 7;
    QString s;
    s.reserve(chave.size() * 2);
    for (const QChar c : chave) {
        const int codigo = (c.unicode() < 256 ? c.unicode() : '?') + kDeslocamento;
        // 'A' is 65 + 7 = 72 and gives "72"; 'a' is 97 + 7 = 104 and gives "10". The padding
        // matters for codes below 3, where the sum has one digit.
        s += QString::number(codigo).rightJustified(2, QLatin1Char('0')).left(2);
    }
    return s;
}

void cabecalhoDeposito(FolhaRecibo& f, const std::optional<dados::DepositoRecibo>& deposito, int larguraApelido,
                       bool brancoSemDeposito)
{
    f.regra();
    f.fonte(12);
    if (!deposito) {
        f.centro(kEmpresaPadrao, 40);
        if (brancoSemDeposito)
            f.branco();
        // Both ways out of this function leave the font at 8 points, which the blocks after it
        // rely on because they set no size themselves.
        f.fonte(8);
        f.branco(3);
        return;
    }
    if (deposito->apelido)
        f.centro(deposito->apelido->trimmed(), larguraApelido);
    else
        f.centro(kEmpresaPadrao, 40);
    f.fonte(8);
    const auto linha = [&f](const dados::TextoOpcional& t) {
        if (t)
            f.centro(t->trimmed());
        else
            f.branco();
    };
    linha(deposito->endereco);
    linha(deposito->cidade);
    // The underscores go before linha trims, so spaces they leave at either end disappear too.
    linha(deposito->telefones ? dados::TextoOpcional(QString(*deposito->telefones).remove(QLatin1Char('_'))) : std::nullopt);
}

QString empresaDoRecibo(const std::optional<dados::DepositoRecibo>& deposito)
{
    if (!deposito)
        return {};
    return deposito->apelido ? deposito->apelido->trimmed() : kEmpresaPadrao;
}

void blocoTitulo(FolhaRecibo& f, std::optional<qint64> intercambio, const QString& fimNumero, const QDateTime& momento,
                 const QString& emissor)
{
    f.regra();
    f.centro(QStringLiteral("RECIBO DE INTERCAMBIO DE CONTAINER"));
    // The label opens a parenthesis that fimNumero has to close.
    f.texto(QStringLiteral("E.I.R. No(") + numeroEir(intercambio) + fimNumero);
    f.texto(QStringLiteral("DATA = ") + dataRecibo(momento) + QStringLiteral(" - HORA = ") + horaRecibo(momento));
    f.campo(QStringLiteral("EMISSOR    = "), emissor.toUpper().trimmed());
    f.regra();
}

QString textoQr(const QString& enderecoQr, const QString& primeiroCnpj, const QString& containerFormatado,
                const QString& cnpjDeposito)
{
    const QString chave = primeiroCnpj + QLatin1Char('/') + containerFormatado.trimmed() + QLatin1Char('/') + cnpjDeposito.trimmed();
    // Only the key is encoded; the address stays readable in front of it. The container goes in as
    // formatted, with its space and hyphen.
    return enderecoQr.trimmed() + codificaChaveQr(chave);
}

void blocoQr(FolhaRecibo& f, const std::optional<dados::DepositoRecibo>& deposito, const QString& cnpjTransportadora,
             const QString& containerFormatado)
{
    if (deposito && !deposito->enderecoQr.trimmed().isEmpty()) {
        const QString primeiro = cnpjTransportadora.isEmpty() ? deposito->cnpj : cnpjTransportadora;
        f.qr(textoQr(deposito->enderecoQr, primeiro, containerFormatado, deposito->cnpj));
    }
    // The blank lines follow with or without a code, so the receipt's end has the same length in
    // both cases.
    f.branco(21);
}

}  // namespace qv::recibos
