// libFuzzer target for the workbook readers. QUORVEL_FUZZ_MODO picks what an input is:
//   bruto  the whole file, any kind (the .xlsx and .ods zips, the .xls compound file);
//   xls    the whole .xls file (the compound file and its records are not compressed, so mutations reach
//          the records);
//   ods    the content.xml of an .ods package built around it;
//   xlsx   the parts of an .xlsx package built around them, separated by "\n--parte--\n": the sheet, the
//          shared strings, the styles and the workbook part (the missing ones are left out or standard).
// The packages are stored without compression, so that each mutation reaches the XML.
// In xls mode the whole workbook is also read as a legacy template's conversion reads it (every sheet's
// layout, cells and formats). A reading may end in a result or in ErroPlanilha; anything else (a crash, another exception, memory
// beyond libFuzzer's -rss_limit_mb, a timeout) is a finding.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/LeituraInterna.h"
#include "platform/workbook/LeituraPlanilha.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

enum class Modo { Bruto, Xls, Ods, Xlsx };
Modo modo = Modo::Bruto;
QString pasta;

const QByteArray kSeparador("\n--parte--\n");

bool gravaZip(const QString& caminho, const QList<QPair<const char*, QByteArray>>& partes)
{
    QFile::remove(caminho);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        return false;
    for (const auto& [nome, dados] : partes) {
        zip_source_t* fonte = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
        const zip_int64_t i = fonte ? zip_file_add(z, nome, fonte, 0) : -1;
        if (i < 0) {
            zip_source_free(fonte);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    return zip_close(z) == 0;
}

const QByteArray kRel("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

QString prepara(const QByteArray& entrada)
{
    const QString caminho = pasta + QStringLiteral("/entrada");
    switch (modo) {
    case Modo::Bruto:
    case Modo::Xls: {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(entrada) != entrada.size())
            std::abort();
        return caminho;
    }
    case Modo::Ods:
        if (!gravaZip(caminho, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                {"content.xml", entrada}}))
            std::abort();
        return caminho;
    case Modo::Xlsx: {
        QList<QByteArray> partes;
        qsizetype inicio = 0;
        for (qsizetype i; (i = entrada.indexOf(kSeparador, inicio)) >= 0; inicio = i + kSeparador.size())
            partes << entrada.mid(inicio, i - inicio);
        partes << entrada.mid(inicio);
        QByteArray relacoes = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                              "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" + kRel
                              + "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + kRel
                              + "sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" + kRel
                              + "styles\" Target=\"styles.xml\"/></Relationships>";
        QByteArray workbook = partes.value(3);
        if (workbook.isEmpty())
            workbook = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet "
                       "name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        QList<QPair<const char*, QByteArray>> zip{
            {"[Content_Types].xml",
             "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
             "spreadsheetml.sheet.main+xml\"/></Types>"},
            {"_rels/.rels", "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                            "relationships\"><Relationship Id=\"rId1\" Type=\"" + kRel
                            + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
            {"xl/workbook.xml", workbook},
            {"xl/_rels/workbook.xml.rels", relacoes},
            {"xl/worksheets/sheet1.xml", partes.value(0)},
        };
        if (partes.size() > 1)
            zip.append({"xl/sharedStrings.xml", partes.value(1)});
        if (partes.size() > 2)
            zip.append({"xl/styles.xml", partes.value(2)});
        if (!gravaZip(caminho, zip))
            std::abort();
        return caminho;
    }
    }
    return caminho;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray m = qgetenv("QUORVEL_FUZZ_MODO");
    if (m == "xls")
        modo = Modo::Xls;
    else if (m == "ods")
        modo = Modo::Ods;
    else if (m == "xlsx")
        modo = Modo::Xlsx;
    else if (!m.isEmpty() && m != "bruto") {
        std::fprintf(stderr, "QUORVEL_FUZZ_MODO: bruto, xls, ods ou xlsx\n");
        std::exit(2);
    }
    const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    pasta = QStringLiteral("%1/quorvel-fuzz-%2").arg(base).arg(getpid());
    QDir().mkpath(pasta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString caminho = prepara(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)));
    try {
        qsizetype caracteres = 0;
        qv::planilha::leiaLinhas(caminho, [&](const qv::planilha::LinhaLida& linha) {
            for (const auto& c : linha.celulas)
                caracteres += c.valor.toString().size();
            return true;
        });
        const QList<QVariantList> linhas = qv::planilha::leiaPrimeiraFolha(caminho);
        (void)linhas;
        (void)caracteres;
    } catch (const qv::planilha::ErroPlanilha&) {
    }
    if (modo == Modo::Xls) {
        try {
            qsizetype itens = 0;
            qv::planilha::detalhe::leiaPastaXls(
                caminho, {.formatos = [&](const std::vector<qv::planilha::Formato>& f) { itens += qsizetype(f.size()); },
                          .folha = [&](const qv::planilha::detalhe::FolhaXls& f) { itens += qsizetype(f.mesclas.size()); },
                          .celula = [&](int, int, const QVariant& v, int) { itens += v.toString().size(); }});
            (void)itens;
        } catch (const qv::planilha::ErroPlanilha&) {
        }
    }
    return 0;
}
