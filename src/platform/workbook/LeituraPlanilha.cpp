/*
 * Opens a spreadsheet file, works out its format from its content and streams the first sheet's
 * rows to the caller's function. leiaLinhas checks the file size and passes an Entrega to
 * leConforme, which picks the .xls, .ods or .xlsx reader. That reader pushes its rows through the
 * same Entrega, which enforces order and totals and holds back an exception of the caller's until
 * the reader has returned. leiaPrimeiraFolha is built on leiaLinhas and collects the rows in
 * memory under tighter limits of its own. Failures leave as ErroPlanilha, or as ErroPlanilhaLimite
 * when a limit was passed.
 */
#include "platform/workbook/LeituraPlanilha.h"

#include "platform/workbook/Celulas.h"
#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraInterna.h"
#include "platform/workbook/Pacote.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <new>

namespace qv::planilha {

// The readers check against limite:: while detalhe:: has its own copy of the sheet's size, so
// changing just one of them stops the build here.
static_assert(limite::kLinhas == detalhe::kMaxLinhas && limite::kColunas == detalhe::kMaxColunas);

// Binary search, so celulas must be in ascending column order, which Entrega checks before handing
// a row over. With cells in columns 2 and 5, asking for 3 lands on the cell of column 5, the
// columns differ, and the result is an invalid QVariant.
QVariant LinhaLida::valor(int coluna) const
{
    const auto it = std::lower_bound(celulas.cbegin(), celulas.cend(), coluna,
                                     [](const CelulaLida& c, int col) { return c.coluna < col; });
    return it != celulas.cend() && it->coluna == coluna ? it->valor : QVariant();
}

// Column n ends up at index n - 1, with gaps filled by invalid QVariants. Cells in columns 2 and 4
// give four entries: invalid, value, invalid, value. Nothing is added after the last cell, so rows
// of one sheet may differ in length.
QVariantList LinhaLida::valores() const
{
    QVariantList lista;
    if (celulas.isEmpty())
        return lista;
    lista.reserve(celulas.last().coluna);
    for (const CelulaLida& c : celulas) {
        while (lista.size() < c.coluna - 1)
            lista.append(QVariant());
        lista.append(c.valor);
    }
    return lista;
}

namespace detalhe {

namespace {

// The locale is fixed so that the number matches the Portuguese messages on any machine: 1048576
// becomes "1.048.576".
QString milhares(qint64 n)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
}

// Only text counts towards the character limits. The type is tested first because toString() would
// also turn numbers and dates into text.
qint64 caracteresDe(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? v.toString().size() : 0;
}

}  // namespace

QString nomeArquivo(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

void ilegivel(const QString& caminho, const QString& detalhe)
{
    throw ErroPlanilha(QStringLiteral("O arquivo %1 não pôde ser lido: está danificado ou protegido por senha.")
                           .arg(nomeArquivo(caminho)),
                       detalhe);
}

void foraDaFolha(const QString& caminho, const QString& detalhe)
{
    // The three values go into one arg() call, which replaces them in a single pass; with chained
    // calls, a file name containing "%2" would take the row count into itself.
    throw ErroPlanilhaLimite(QStringLiteral("O arquivo %1 passa dos limites de uma planilha (%2 linhas e %3 colunas).")
                                 .arg(nomeArquivo(caminho), milhares(limite::kLinhas), milhares(limite::kColunas)),
                             detalhe);
}

void grandeDemais(const QString& caminho, const QString& detalhe)
{
    throw ErroPlanilhaLimite(QStringLiteral("O arquivo %1 é grande demais para ser lido.").arg(nomeArquivo(caminho)),
                             detalhe);
}

void falhaXml(const QString& caminho, const QXmlStreamReader& r, const FluxoDeParte& fluxo)
{
    // The limit is tested first because a stream cut short also leaves the XML parser with an
    // error, and the user would be told the file is damaged instead of too big.
    if (fluxo.excedeu())
        grandeDemais(caminho, fluxo.falha());
    ilegivel(caminho, fluxo.falha().isEmpty() ? fluxo.parte() + QStringLiteral(": ") + r.errorString() : fluxo.falha());
}

LimitesDeParte limitesDeParte(bool auxiliar)
{
    // Only the byte limit depends on the kind of part; the other limits are the same for both.
    return {.bytes = auxiliar ? limite::kBytesParteAuxiliar : limite::kBytesParte,
            .bytesSemRazao = limite::kBytesSemRazao,
            .razao = limite::kRazaoCompressao,
            .xml = true,
            .bytesPorTrecho = limite::kBytesTrechoXml,
            .bytesPorMarcacao = limite::kBytesMarcacaoXml,
            .atributos = limite::kAtributosXml,
            .profundidade = limite::kProfundidadeXml};
}

// porLinha is kept by reference, so the function must outlive this object.
Entrega::Entrega(QString caminho, const std::function<bool(const LinhaLida&)>& porLinha)
    : caminho_(std::move(caminho)), porLinha_(porLinha)
{
}

bool Entrega::entrega(const LinhaLida& linha)
{
    // Once the caller's function has thrown it is not called again, even if a reader asks after
    // being told to stop.
    if (doChamador_)
        return false;
    // The readers keep to these already; checked again here because every caller counts on them.
    if (linha.numero < 1 || linha.numero > limite::kLinhas)
        foraDaFolha(caminho_, QStringLiteral("linha %1").arg(linha.numero));
    // Rows must strictly ascend, so a repeated number is refused as well: row 5 after row 5 counts
    // as damage. leiaPrimeiraFolha relies on this when it sizes its list.
    if (linha.numero <= ultimaLinha_)
        ilegivel(caminho_, QStringLiteral("linha %1 depois da linha %2").arg(linha.numero).arg(ultimaLinha_));
    int ultimaColuna = 0;
    for (const CelulaLida& c : linha.celulas) {
        if (c.coluna < 1 || c.coluna > limite::kColunas)
            foraDaFolha(caminho_, QStringLiteral("linha %1, coluna %2").arg(linha.numero).arg(c.coluna));
        if (c.coluna <= ultimaColuna)
            ilegivel(caminho_, QStringLiteral("linha %1: coluna %2 depois da coluna %3")
                                   .arg(linha.numero).arg(c.coluna).arg(ultimaColuna));
        ultimaColuna = c.coluna;
        caracteres_ += caracteresDe(c.valor);
    }
    ultimaLinha_ = linha.numero;
    // The totals run over the whole reading and are tested before the call, so the row that passes
    // a limit is not handed over. A row repeated by the file counts once for each delivery.
    celulas_ += linha.celulas.size();
    if (celulas_ > limite::kCelulasLidas)
        grandeDemais(caminho_, QStringLiteral("mais de %1 células").arg(limite::kCelulasLidas));
    if (caracteres_ > limite::kCaracteresLidos)
        grandeDemais(caminho_, QStringLiteral("mais de %1 caracteres de texto").arg(limite::kCaracteresLidos));
    try {
        return porLinha_(linha);
    } catch (...) {
        doChamador_ = std::current_exception();
        return false;
    }
}

void Entrega::relancaDoChamador()
{
    // The pointer is cleared as it is thrown, so a second call does nothing.
    if (doChamador_)
        std::rethrow_exception(std::exchange(doChamador_, nullptr));
}

}  // namespace detalhe

namespace {

using namespace detalhe;

// The package's kind, from its parts: an OpenDocument spreadsheet names itself in "mimetype"; an Excel
// workbook's main part has one of these content types (.xlsx, .xlsm and their templates).
enum class TipoPacote { Ods, Xlsx, Outro };

TipoPacote tipoDoPacote(const Pacote& pacote)
{
    const QString mimetype = QStringLiteral("mimetype");
    if (pacote.contem(mimetype)) {
        QByteArray tipo;
        try {
            // A short cap is enough, since the part need only hold one media type.
            tipo = pacote.le(mimetype, 256).trimmed();
        } catch (const ErroPlanilhaLimite&) {
            // longer than any media type: not an OpenDocument package
        }
        if (tipo == "application/vnd.oasis.opendocument.spreadsheet"
            || tipo == "application/vnd.oasis.opendocument.spreadsheet-template")
            return TipoPacote::Ods;
    }
    const QString tipos = QStringLiteral("[Content_Types].xml");
    if (!pacote.contem(tipos))
        return TipoPacote::Outro;
    static const QStringList principais{
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml"),
        QStringLiteral("application/vnd.ms-excel.sheet.macroEnabled.main+xml"),
        QStringLiteral("application/vnd.ms-excel.template.macroEnabled.main+xml")};
    const auto fluxo = pacote.abre(tipos, limitesDeParte(true));
    QXmlStreamReader r(fluxo.get());
    // Stops at the first Override with a workbook type, leaving the rest of the part unparsed. A
    // zip of another kind, such as a text document, runs to the end and gives Outro.
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Override")
            && principais.contains(r.attributes().value(QLatin1String("ContentType")).trimmed().toString()))
            return TipoPacote::Xlsx;
    }
    if (r.hasError())
        falhaXml(pacote.caminho(), r, *fluxo);
    return TipoPacote::Outro;
}

[[noreturn]] void naoEhPlanilha(const QString& caminho)
{
    throw ErroPlanilha(QStringLiteral("O arquivo %1 não é uma planilha que o sistema leia (.xlsx, .ods ou .xls).")
                           .arg(nomeArquivo(caminho)));
}

// Runs a reader, giving the package and workbook layers' failures (worded for templates) the reader's
// message. The limits keep their own; so do the caller's exceptions, which Entrega holds apart.
template <typename F>
bool comMensagemDeLeitura(const QString& caminho, F le)
{
    try {
        return le();
    } catch (const ErroPlanilhaLimite&) {
        throw;
    } catch (const ErroPlanilha& e) {
        ilegivel(caminho, e.detalhe().isEmpty() ? e.mensagem() : e.detalhe());
    }
}

bool leConforme(QFile& arquivo, Entrega& entrega)
{
    const QString& caminho = entrega.caminho();
    // The format is decided by the first bytes, not by the file's extension. An empty file matches
    // neither signature and is refused as not being a spreadsheet.
    const QByteArray inicio = arquivo.peek(8);
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (inicio == ole2) {
        const qint64 tamanho = arquivo.size();
        const uchar* dados = arquivo.map(0, tamanho);
        if (!dados)
            throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeArquivo(caminho)),
                               arquivo.errorString());
        // Releases the mapping when leLinhasXls returns and also when it throws; the reader's data
        // pointer is valid only until then.
        struct Desmapeia {
            QFile& arquivo;
            const uchar* dados;
            ~Desmapeia() { arquivo.unmap(const_cast<uchar*>(dados)); }
        } desmapeia{arquivo, dados};
        return leLinhasXls(dados, tamanho, entrega);
    }
    if (!inicio.startsWith("PK\x03\x04"))
        naoEhPlanilha(caminho);
    arquivo.close();

    std::unique_ptr<Pacote> pacote;
    try {
        pacote = std::make_unique<Pacote>(caminho);
    } catch (const ErroPlanilhaLimite&) {
        throw;
    } catch (const ErroPlanilha& e) {
        // The choice rests on the message's opening words: a file that could not be opened keeps
        // its own message, and other failures are reported as damage.
        if (e.mensagem().startsWith(QStringLiteral("Não foi possível abrir")))
            throw;
        ilegivel(caminho, e.detalhe());  // a damaged zip
    }
    TipoPacote tipo = TipoPacote::Outro;
    // The helper returns only a bool, so the kind comes out through the captured variable.
    comMensagemDeLeitura(caminho, [&] {
        tipo = tipoDoPacote(*pacote);
        return true;
    });
    switch (tipo) {
    case TipoPacote::Ods:
        return comMensagemDeLeitura(caminho, [&] { return leLinhasOds(*pacote, entrega); });
    case TipoPacote::Xlsx:
        return comMensagemDeLeitura(caminho, [&] { return leLinhasXlsx(*pacote, entrega); });
    case TipoPacote::Outro:
        break;
    }
    naoEhPlanilha(caminho);
}

}  // namespace

// True when the sheet was read to its end, false when porLinha asked to stop.
bool leiaLinhas(const QString& caminho, const std::function<bool(const LinhaLida&)>& porLinha)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(nomeArquivo(caminho)),
                           arquivo.errorString());
    if (arquivo.size() > limite::kBytesArquivo)
        grandeDemais(caminho, QStringLiteral("%1 bytes, o limite é %2").arg(arquivo.size()).arg(limite::kBytesArquivo));

    Entrega entrega(caminho, porLinha);
    bool fim = false;
    try {
        fim = leConforme(arquivo, entrega);
    } catch (const std::bad_alloc&) {
        // The limits keep a reading far below what a workstation has; this is the last line all the same.
        grandeDemais(caminho, QStringLiteral("memória insuficiente"));
    } catch (const std::length_error& e) {
        grandeDemais(caminho, QString::fromUtf8(e.what()));
    }
    // Stands outside the try, so a bad_alloc or length_error thrown by the caller's own function
    // reaches the caller unchanged instead of becoming a message about the file's size.
    entrega.relancaDoChamador();
    return fim;
}

QList<QVariantList> leiaPrimeiraFolha(const QString& caminho)
{
    QList<QVariantList> linhas;
    qint64 valores = 0, caracteres = 0;
    leiaLinhas(caminho, [&](const LinhaLida& linha) {
        // Charges one for each list entry the row adds, skipped rows included, plus its width.
        // With 2 rows stored, row 5 ending in column 3 costs 5 - 2 + 3 = 6. Testing this before
        // the resize keeps a lone cell far down the sheet from allocating first.
        valores += linha.numero - linhas.size() + linha.celulas.last().coluna;
        for (const CelulaLida& c : linha.celulas)
            caracteres += caracteresDe(c.valor);
        if (valores > limite::kValoresGuardados || caracteres > limite::kCaracteresGuardados)
            throw ErroPlanilhaLimite(
                QStringLiteral("O arquivo %1 tem dados demais para ser lido de uma vez (mais de %2 células).")
                    .arg(nomeArquivo(caminho), milhares(limite::kValoresGuardados)),
                QStringLiteral("linha %1: %2 valores, %3 caracteres").arg(linha.numero).arg(valores).arg(caracteres));
        // Puts row n at index n - 1. Row numbers ascend, so this only grows the list or leaves it
        // as it is.
        linhas.resize(linha.numero - 1);  // the empty rows before it
        linhas.append(linha.valores());
        return true;
    });
    return linhas;
}

}  // namespace qv::planilha
