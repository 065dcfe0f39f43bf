// prepara_sementes <pasta de saída> <arquivos ou pastas...>
// Makes the first inputs of each fuzzing mode (see fuzz_planilha.cpp) from valid workbooks: each file
// goes whole to bruto/, an .xls to xls/, the content.xml of an .ods to ods/, and the parts of an .xlsx,
// joined as the xlsx mode takes them, to xlsx/.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Pacote.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using qv::planilha::detalhe::Pacote;

namespace {

void grava(const QString& pasta, const QByteArray& dados)
{
    QDir().mkpath(pasta);
    const QString nome = QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex());
    QFile f(pasta + u'/' + nome);
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
}

void prepara(const QString& saida, const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray dados = f.readAll();
    grava(saida + QStringLiteral("/bruto"), dados);
    if (dados.startsWith("\xD0\xCF\x11\xE0")) {
        grava(saida + QStringLiteral("/xls"), dados);
        return;
    }
    try {
        const Pacote pacote(caminho);
        if (pacote.contem(QStringLiteral("content.xml"))) {
            grava(saida + QStringLiteral("/ods"), pacote.le(QStringLiteral("content.xml")));
            return;
        }
        QByteArray folha;
        for (const QString& p : pacote.partes()) {
            if (p.startsWith(QLatin1String("xl/worksheets/sheet")) && p.endsWith(QLatin1String(".xml"))) {
                folha = pacote.le(p);
                break;
            }
        }
        if (folha.isEmpty())
            return;
        auto parte = [&](const char* nome) {
            return pacote.contem(QLatin1String(nome)) ? pacote.le(QLatin1String(nome)) : QByteArray();
        };
        const QByteArray sep("\n--parte--\n");
        grava(saida + QStringLiteral("/xlsx"), folha + sep + parte("xl/sharedStrings.xml") + sep + parte("xl/styles.xml"));
    } catch (const qv::planilha::ErroPlanilha& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caminho), qPrintable(e.mensagem()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: prepara_sementes <saída> <arquivos ou pastas...>\n");
        return 2;
    }
    const QString saida = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(caminho).isDir()) {
            QDirIterator it(caminho, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                prepara(saida, it.next());
        } else {
            prepara(saida, caminho);
        }
    }
    return 0;
}
