/*
 * Builds workbook bytes in memory and touches the disk only in the last step. For .xls the layers
 * nest: registro frames one record, pastaBiff8 strings records into a workbook stream, and
 * arquivoComposto wraps that stream in sectors, whose bytes the caller then saves with
 * gravaArquivo. For .ods and .xlsx, gravaOds and gravaXlsx put the given XML into a package and
 * both end in gravaZip. Nothing is kept between calls, and the functions that write a workbook
 * report failure only through their bool result.
 */
#pragma once

// Small workbook files built byte by byte, for the reader's tests: legacy .xls (a compound file holding
// BIFF8 records) and zip packages (.ods, .xlsx) with parts given as text. What a test needs to say about
// a file it writes here; everything else is the least a reader accepts.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>

namespace qv::teste::planilhas {

// scripts/fuzz-planilhas.sh runs the workbook tests with QUORVEL_SEMENTES_FUZZ set: the valid files they
// build become the fuzzer's first inputs.
inline void semente(const QString& caminho)
{
    const QString pasta = qEnvironmentVariable("QUORVEL_SEMENTES_FUZZ");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    // Outside a running test this is null and the prefix is left empty. Inside one, test Datas
    // with file a.xls gives Datas-a.xls, so tests that use the same file name keep separate
    // copies.
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString destino = pasta + u'/' + QString::fromLatin1(teste ? teste->name() : "") + u'-' + QFileInfo(caminho).fileName();
    // QFile::copy refuses to overwrite, so without this removal the copy from an earlier run would
    // stay.
    QFile::remove(destino);
    QFile::copy(caminho, destino);
}

inline QByteArray le16(quint16 v)
{
    // The low byte comes first whatever the host's byte order: 0x0809 becomes 09 08.
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray leDouble(double x)
{
    quint64 bits;
    std::memcpy(&bits, &x, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// ---------------------------------------------------------------------------------------------------
// BIFF8 records

inline QByteArray registro(quint16 tipo, const QByteArray& dados)
{
    // The size field counts the payload only, not this four-byte header. The caller keeps dados
    // within BIFF8's record limit, as no continuation records are made here.
    return le16(tipo) + le16(quint16(dados.size())) + dados;
}

inline QByteArray bof(quint16 tipo, quint16 versao = 0x0600)
{
    return registro(0x0809, le16(versao) + le16(tipo) + le16(0x0DBB) + le16(0x07CC) + le32(0) + le32(6));
}

inline QByteArray eof()
{
    return registro(0x000A, {});
}

// An XLUnicodeString: 8-bit characters when they all fit, UTF-16 otherwise.
inline QByteArray textoBiff(const QString& t)
{
    // One character above 0xFF switches the whole string to two bytes each. The count is in
    // characters, not bytes: "AB" gives 02 00 00 41 42, and "€" gives 01 00 01 AC 20.
    bool latin = true;
    for (const QChar c : t)
        latin = latin && c.unicode() < 256;
    QByteArray b = le16(quint16(t.size())) + QByteArray(1, latin ? '\0' : '\1');
    for (const QChar c : t)
        b += latin ? QByteArray(1, char(c.unicode())) : le16(c.unicode());
    return b;
}

inline QByteArray celula(quint16 linha, quint16 coluna, quint16 xf = 0)
{
    // The six bytes that open each cell record; row and column count from zero. A nonzero xf
    // refers to a format record the test itself supplies through globais.
    return le16(linha) + le16(coluna) + le16(xf);
}

inline QByteArray numero(quint16 linha, quint16 coluna, double x, quint16 xf = 0)
{
    return registro(0x0203, celula(linha, coluna, xf) + leDouble(x));
}

inline QByteArray rotuloSst(quint16 linha, quint16 coluna, quint32 indice)
{
    // The index counts from zero into the shared string table, which the test puts in globais.
    return registro(0x00FD, celula(linha, coluna) + le32(indice));
}

inline QByteArray dimensao(quint32 linhas, quint16 colunas)
{
    // The upper bounds are one past the last used row and column, so they equal the counts: 3 rows
    // and 2 columns cover rows 0 to 2 and columns 0 to 1.
    return registro(0x0200, le32(0) + le32(linhas) + le16(0) + le16(colunas) + le16(0));
}

// A workbook stream: the globals (with `globais` before the sheet list), then one worksheet per entry
// of `folhas`, each its records between BOF and EOF.
inline QByteArray pastaBiff8(const QByteArray& globais, const QList<QByteArray>& folhas)
{
    // Called twice: first with zero positions, just to measure the globals, then with the real
    // ones. This works because each position takes four bytes whatever its value, so the length is
    // the same both times.
    auto montaGlobais = [&](const QList<quint32>& posicoes) {
        QByteArray g = bof(0x0005) + registro(0x0042, le16(1200)) + globais;
        for (int i = 0; i < folhas.size(); ++i) {
            const QByteArray nome = "F" + QByteArray::number(i + 1);
            g += registro(0x0085, le32(posicoes.value(i)) + QByteArray(2, '\0') + QByteArray(1, char(nome.size()))
                                      + QByteArray(1, '\0') + nome);
        }
        return g + eof();
    };
    QList<quint32> posicoes(folhas.size(), 0);
    quint32 pos = quint32(montaGlobais(posicoes).size());
    QByteArray corpo;
    for (int i = 0; i < folhas.size(); ++i) {
        // Offsets count from the start of the stream. With 100 bytes of globals and a first sheet
        // of 60, the positions are 100 and 160.
        posicoes[i] = pos;
        const QByteArray folha = bof(0x0010) + folhas[i] + eof();
        corpo += folha;
        pos += quint32(folha.size());
    }
    return montaGlobais(posicoes) + corpo;
}

// ---------------------------------------------------------------------------------------------------
// The compound file around a stream (version 3, 512-byte sectors). A stream under 4,096 bytes goes to
// the mini stream, as every writer does, unless `regular` is asked for.

inline QByteArray arquivoComposto(const QByteArray& fluxo, const QString& nome = QStringLiteral("Workbook"),
                                  bool regular = false)
{
    constexpr quint32 kFim = 0xFFFFFFFE, kLivre = 0xFFFFFFFF, kFat = 0xFFFFFFFD;
    // The limit must agree with the 4096 written in the header below, because a reader picks the
    // mini stream or the regular sectors by comparing the stream's size with it.
    const bool mini = !regular && fluxo.size() < 4096;
    QByteArray dados = fluxo;
    // A short stream kept in regular sectors has to grow to the limit, or its recorded size would
    // send the reader to the mini stream. 1,000 bytes become 4,096, that is 8 sectors, and the
    // directory entry records the padded size.
    if (!mini && dados.size() < 4096)
        dados.append(QByteArray(4096 - dados.size(), '\0'));
    // Sectors: FAT, directory, [mini FAT], data (the stream, or the mini stream that holds it).
    QByteArray miniFat;
    QByteArray setoresDados = dados;
    if (mini) {
        // Mini sectors are 64 bytes, rounded up: 1,000 bytes take 16, each entry naming the next
        // and the last one ending the chain.
        const int miniSetores = (int(fluxo.size()) + 63) / 64;
        for (int i = 0; i < miniSetores; ++i)
            miniFat += le32(i + 1 < miniSetores ? quint32(i + 1) : kFim);
        // The 0xFF bytes read as free entries. A mini stream here has at most 64 mini sectors, or
        // 256 bytes of entries, so the table comes out as exactly one sector.
        miniFat.append(QByteArray(512 - miniFat.size() % 512, '\xFF'));
        setoresDados = fluxo + QByteArray(miniSetores * 64 - fluxo.size(), '\0');
    }
    const int nDados = int((setoresDados.size() + 511) / 512);
    const int nMiniFat = mini ? int(miniFat.size() / 512) : 0;
    int nFat = 1;
    // The FAT also has to describe its own sectors, so its size depends on itself. A sector holds
    // 128 entries: with no mini FAT, 126 data sectors still fit in one (1 + 1 + 126), while 127
    // need a second.
    while (nFat + 1 + nMiniFat + nDados > nFat * 128)
        ++nFat;
    QList<quint32> fat;
    for (int i = 0; i < nFat; ++i)
        fat << kFat;
    fat << kFim;  // directory
    const quint32 inicioMiniFat = quint32(fat.size());
    // An entry's index is its sector number. Before the append, fat.size() is the current sector,
    // so adding one names the next.
    for (int i = 0; i < nMiniFat; ++i)
        fat << (i + 1 < nMiniFat ? quint32(fat.size() + 1) : kFim);
    const quint32 inicioDados = quint32(fat.size());
    for (int i = 0; i < nDados; ++i)
        fat << (i + 1 < nDados ? quint32(fat.size() + 1) : kFim);
    while (fat.size() < nFat * 128)
        fat << kLivre;

    QByteArray cabecalho(512, '\0');
    std::memcpy(cabecalho.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    auto poe16 = [&](int pos, quint16 v) { qToLittleEndian(v, cabecalho.data() + pos); };
    auto poe32 = [&](int pos, quint32 v) { qToLittleEndian(v, cabecalho.data() + pos); };
    poe16(24, 0x3E);
    poe16(26, 3);
    poe16(28, 0xFFFE);
    // Sizes are stored as powers of two: 9 gives the 512-byte sectors and 6, below, the 64-byte
    // mini sectors used above.
    poe16(30, 9);
    poe16(32, 6);
    poe32(44, quint32(nFat));
    // FAT sectors are numbered 0 to nFat - 1, so the directory comes right after them.
    poe32(48, quint32(nFat));  // directory sector
    poe32(56, 4096);
    poe32(60, mini ? inicioMiniFat : kFim);
    poe32(64, quint32(nMiniFat));
    poe32(68, kFim);
    // FAT sectors are listed only in the header's 109 slots, which bounds the file at 109 * 128 =
    // 13,952 sectors.
    for (int i = 0; i < 109; ++i)
        poe32(76 + 4 * i, i < nFat ? quint32(i) : kLivre);

    auto entrada = [](const QString& n, quint8 tipo, quint32 filho, quint32 inicio, quint32 tamanho) {
        QByteArray e(128, '\0');
        for (int i = 0; i < n.size(); ++i)
            qToLittleEndian(n[i].unicode(), e.data() + 2 * i);
        // The name length is in bytes and includes the final null: "Workbook" gives 2 * 8 + 2 =
        // 18. The field holds 64 bytes, so a name has at most 31 characters.
        qToLittleEndian(quint16(2 * n.size() + 2), e.data() + 64);
        e[66] = char(tipo);
        e[67] = 1;
        qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 68);
        qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 72);
        qToLittleEndian(filho, e.data() + 76);
        qToLittleEndian(inicio, e.data() + 116);
        qToLittleEndian(tamanho, e.data() + 120);
        return e;
    };
    // The root's child, 1, is the index of the stream's entry. In mini form the root locates the
    // mini stream with its padded size, while the stream's own start, 0, is a mini sector number
    // and its size is the true one. Two blank entries complete the sector.
    QByteArray diretorio = entrada(QStringLiteral("Root Entry"), 5, 1, mini ? inicioDados : kFim,
                                   mini ? quint32(setoresDados.size()) : 0)
                           + entrada(nome, 2, 0xFFFFFFFF, mini ? 0 : inicioDados, quint32(mini ? fluxo.size() : dados.size()))
                           + QByteArray(256, '\0');

    QByteArray arquivo = cabecalho;
    for (const quint32 v : fat)
        arquivo += le32(v);
    // This order must match the order in which the FAT was filled; sector 0 starts right after the
    // header.
    arquivo += diretorio + miniFat + setoresDados;
    // The outer remainder avoids adding a whole sector when the size is already a multiple of 512.
    arquivo.append(QByteArray((512 - arquivo.size() % 512) % 512, '\0'));
    return arquivo;
}

// ---------------------------------------------------------------------------------------------------
// Zip packages

inline bool gravaArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

// A zip of the given parts, in order, deflated.
inline bool gravaZip(const QString& caminho, const QList<QPair<QString, QByteArray>>& partes)
{
    QFile::remove(caminho);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return false;
    for (const auto& [nome, dados] : partes) {
        // libzip does not copy the buffer, and the 0 tells it not to free it. The parts must
        // therefore outlive zip_close, which is when they are read.
        zip_source_t* fonte = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
        if (!fonte || zip_file_add(z, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the source only once zip_file_add succeeds, so after a failure it
            // is released here.
            zip_source_free(fonte);
            zip_discard(z);
            return false;
        }
    }
    // The archive is compressed and written only now, so disk errors show up in this result.
    return zip_close(z) == 0;
}

inline const char* kNamespacesOds =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"";

// An .ods whose first table holds `corpo` (its rows), with automatic styles `estilos`.
inline bool gravaOds(const QString& caminho, const QString& corpo, const QString& estilos = {})
{
    // The three values are substituted in a single pass, so a "%2" inside corpo stays as text.
    // Table B gives a reader that runs past the first table a stray "outra" to pick up.
    const QString conteudo = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content %1 "
                                            "office:version=\"1.3\"><office:automatic-styles>%2</office:automatic-styles>"
                                            "<office:body><office:spreadsheet><table:table table:name=\"A\">%3</table:table>"
                                            "<table:table table:name=\"B\"><table:table-row><table:table-cell "
                                            "office:value-type=\"string\"><text:p>outra</text:p></table:table-cell>"
                                            "</table:table-row></table:table></office:spreadsheet></office:body>"
                                            "</office:document-content>")
                                 .arg(QLatin1String(kNamespacesOds), estilos, corpo);
    return gravaZip(caminho, {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                              {QStringLiteral("content.xml"), conteudo.toUtf8()}});
}

// An .xlsx of one sheet whose XML is `folha`, with shared strings and styles when given (the workbook
// names the shared strings `relacoesCompartilhadas` times).
inline bool gravaXlsx(const QString& caminho, const QByteArray& folha, const QByteArray& compartilhadas = {},
                      const QByteArray& estilos = {}, int relacoesCompartilhadas = 1)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QByteArray relacoes = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                          "relationships\"><Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // Repeated relationships get distinct ids (rIdS0, rIdS1) but share one target, and the part
    // itself is added once. Without shared strings there are none, whatever the count asked for.
    for (int i = 0; i < (compartilhadas.isEmpty() ? 0 : relacoesCompartilhadas); ++i)
        relacoes += "<Relationship Id=\"rIdS" + QByteArray::number(i) + "\" Type=\"" + rel
                    + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    if (!estilos.isEmpty())
        relacoes += "<Relationship Id=\"rId3\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>";
    relacoes += "</Relationships>";
    QList<QPair<QString, QByteArray>> partes{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"A\" "
         "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), relacoes},
        {QStringLiteral("xl/worksheets/sheet1.xml"), folha},
    };
    if (!compartilhadas.isEmpty())
        partes.append({QStringLiteral("xl/sharedStrings.xml"), compartilhadas});
    if (!estilos.isEmpty())
        partes.append({QStringLiteral("xl/styles.xml"), estilos});
    return gravaZip(caminho, partes);
}

// The XML of a sheet whose sheetData holds `linhas`.
inline QByteArray folhaXlsx(const QByteArray& linhas)
{
    // The rows go in unescaped, so linhas must already be well-formed UTF-8 XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
           "spreadsheetml/2006/main\"><sheetData>" + linhas + "</sheetData></worksheet>";
}

}  // namespace qv::teste::planilhas
