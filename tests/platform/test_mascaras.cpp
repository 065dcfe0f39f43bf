// Templates of "Mascaras": finding them, free names, and a filled copy that is whole or absent.

#include "platform/workbook/ErroPlanilha.h"
#include "platform/workbook/Mascaras.h"
#include "platform/workbook/NovaPlanilha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv::planilha;

namespace {

QString criaModelo(const QString& caminho)
{
    Pasta pasta(caminho);
    Folha& f = pasta.novaFolha(QStringLiteral("Plan1"));
    f.escreve(1, 1, QStringLiteral("Título"));
    f.escreve(2, 2, QStringLiteral("texto"));
    f.escreveFormula(4, 1, QStringLiteral("=SUM(A2:A3)"));
    pasta.fecha();
    return caminho;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Mascaras, TemplateIsFoundWhateverTheCaseAndNeverOutsideItsFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("MASCARAS"));
    criaModelo(dir.filePath(QStringLiteral("MASCARAS/hpl_day.XLSX")));
    criaModelo(dir.filePath(QStringLiteral("fora.xlsx")));

    EXPECT_EQ(localizaMascara(dir.path(), QStringLiteral("HPL_DAY.xlsx")), dir.filePath(QStringLiteral("MASCARAS/hpl_day.XLSX")));
    for (const QString& nome : {QStringLiteral("NADA.xlsx"), QStringLiteral("../fora.xlsx"), QStringLiteral(".."), QString(),
                                QStringLiteral("..\\fora.xlsx")})
        EXPECT_TRUE(localizaMascara(dir.path(), nome).isEmpty()) << nome.toStdString();
    QTemporaryDir semPasta;
    EXPECT_TRUE(localizaMascara(semPasta.path(), QStringLiteral("HPL_DAY.xlsx")).isEmpty());
}

TEST(Mascaras, StampHasNoPaddingAndNamesNeverRepeat)
{
    EXPECT_EQ(carimboArquivo(QDateTime(QDate(2025, 7, 5), QTime(14, 3, 7))), QStringLiteral("5720251437"));
    EXPECT_EQ(carimboArquivo(QDateTime(QDate(2025, 11, 1), QTime(1, 11, 1))),
              carimboArquivo(QDateTime(QDate(2025, 1, 11), QTime(1, 11, 1))));

    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("MovDia1.xlsx"));
    EXPECT_EQ(nomeLivre(base), base);
    QFile(base).open(QIODevice::WriteOnly);
    EXPECT_EQ(nomeLivre(base), dir.filePath(QStringLiteral("MovDia1_2.xlsx")));
    QFile(dir.filePath(QStringLiteral("MovDia1_2.xlsx"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(nomeLivre(base), dir.filePath(QStringLiteral("MovDia1_3.xlsx")));
}

TEST(Mascaras, FilledCopyIsSavedWholeOrRemoved)
{
    QTemporaryDir dir;
    const QString modelo = criaModelo(dir.filePath(QStringLiteral("modelo.xlsx")));
    const QByteArray original = conteudo(modelo);
    const QString destino = dir.filePath(QStringLiteral("Planilhas/MovDia1.xlsx"));   // the folder does not exist yet

    const QString primeiro = geraDeModelo(modelo, destino, [](Modelo& m) { m.soma(2, 1, 5); });
    EXPECT_EQ(primeiro, destino);
    const QByteArray salvo = conteudo(primeiro);
    EXPECT_EQ(Modelo(primeiro).valor(2, 1).toDouble(), 5.0);

    // A second run under the same name keeps the first workbook as it was.
    const QString segundo = geraDeModelo(modelo, destino, [](Modelo& m) { m.soma(2, 1, 7); });
    EXPECT_EQ(segundo, dir.filePath(QStringLiteral("Planilhas/MovDia1_2.xlsx")));
    EXPECT_EQ(conteudo(primeiro), salvo);
    EXPECT_EQ(Modelo(segundo).valor(2, 1).toDouble(), 7.0);

    // Text in a cell to add to: the failure names the cell and no file is left.
    const int antes = QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size();
    try {
        geraDeModelo(modelo, destino, [](Modelo& m) {
            m.soma(3, 1, 1);
            m.soma(2, 2, 1);
        });
        FAIL() << "a text cell must stop the run";
    } catch (const ErroPlanilha& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("B2"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size(), antes);
    EXPECT_THROW(geraDeModelo(dir.filePath(QStringLiteral("falta.xlsx")), destino, [](Modelo&) {}), ErroPlanilha);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size(), antes);
    EXPECT_EQ(conteudo(modelo), original);
}
