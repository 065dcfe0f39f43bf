#pragma once

// The page conventions the text gate documents share: Courier New bold, 48 columns at 8 points, labels of
// 13 characters, long names cut after 30 characters with a continuation line, centred lines, rules, and
// the blocks of the interchange receipts (depot header, title with the EIR number, QR code).

#include "gate/dados/Recibos.h"
#include "platform/printing/DocumentoTexto.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv::recibos {

inline constexpr int kColunas = 48;
inline const QString kRegra = QString(kColunas, QLatin1Char('_'));
inline const QString kPrefixoContinuacao = QString(13, QLatin1Char(' '));
// The company that runs the depot when the records name none.
inline const QString kEmpresaPadrao = QStringLiteral("MARVESSA");

class FolhaRecibo {
public:
    explicit FolhaRecibo(const QString& tituloDoTrabalho) : doc_(tituloDoTrabalho) {}

    // Courier New bold at this size for the lines that follow.
    void fonte(double pontos);
    void regra(int largura = kColunas) { texto(QString(largura, QLatin1Char('_'))); }
    // Printed unchanged (line breaks inside start new lines).
    void texto(const QString& t) { doc_.imprime(t); }
    void branco(int linhas = 1);
    // Centred in `largura` columns. A text too long to be centred is printed whole over lines of
    // `largura` characters instead of failing the document.
    void centro(const QString& t, int largura = kColunas);
    // A label and its value.
    void campo(const QString& rotulo, const QString& valor) { texto(rotulo + valor); }
    // A long value: the first 30 characters of the trimmed value after the label; when it is longer, a
    // continuation line of `prefixo` and the next `resto` characters (the rest is not printed).
    void longo(const QString& rotulo, const QString& valor, int resto = 9, const QString& prefixo = kPrefixoContinuacao);
    // The QR code of the text, with its top at the current line: 1500 twips from the left edge, 1500
    // twips a side. Throws qr::ErroQr when the text cannot be encoded.
    void qr(const QString& texto, int esquerdaTwips = 1500, int ladoTwips = 1500);

    impressao::DocumentoTexto& documento() { return doc_; }

private:
    impressao::DocumentoTexto doc_;
};

// Not null and not empty after trimming.
inline bool dado(const dados::TextoOpcional& t) { return t && !t->trimmed().isEmpty(); }

// A container number as the documents show it: 11 characters as "ABCU 123456-0", any other as stored.
QString formataContainer(const QString& numero);
// The interchange number in seven digits (its last seven; null gives "0000000").
QString numeroEir(std::optional<qint64> numero);
// "DD/MM/YYYY" and "HH:NN" of a moment; empty for none.
QString dataRecibo(const QDateTime& momento);
QString horaRecibo(const QDateTime& momento);

// The key of the QR code as the EIR web service reads it: each character becomes two decimal digits, its
// code (Latin-1; '?' for any other) plus 7, the first two digits when that makes three.
QString codificaChaveQr(const QString& chave);

// The depot block of the interchange receipts: a rule, the company heading at 12 points (the nickname
// centred in `larguraApelido` columns, or "MARVESSA" in 40), then at 8 points the address, town line and
// telephones centred (a blank line for each one missing). Without the depot's row: the heading
// "MARVESSA", a blank line in the heading's font when `brancoSemDeposito`, three blank lines.
void cabecalhoDeposito(FolhaRecibo& f, const std::optional<dados::DepositoRecibo>& deposito, int larguraApelido,
                       bool brancoSemDeposito);
// The company named in the signature block: the depot's nickname, "MARVESSA" when it has none, empty when
// the depot's row is missing.
QString empresaDoRecibo(const std::optional<dados::DepositoRecibo>& deposito);
// The title block: a rule, the receipt's title, the EIR number line (ended by `fimNumero`), date and
// time, the issuer, a rule.
void blocoTitulo(FolhaRecibo& f, std::optional<qint64> intercambio, const QString& fimNumero, const QDateTime& momento,
                 const QString& emissor);
// The QR code of the receipt when the depot has an EIR address (else nothing), then twenty-one blank
// lines. The key begins with the carrier's company number, or the depot's when that one is empty.
void blocoQr(FolhaRecibo& f, const std::optional<dados::DepositoRecibo>& deposito, const QString& cnpjTransportadora,
             const QString& containerFormatado);
// The text the QR code of an interchange receipt holds: the address followed by the encoded key
// "first number/container/depot number".
QString textoQr(const QString& enderecoQr, const QString& primeiroCnpj, const QString& containerFormatado,
                const QString& cnpjDeposito);

}  // namespace qv::recibos
