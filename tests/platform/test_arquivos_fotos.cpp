// Stored photo and document paths (Windows paths written by another program) reached on this
// workstation through the configured drive and share mappings.

#include "platform/arquivos/ArquivosFotos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::arquivos;

namespace {

class MapaDeTeste : public ::testing::Test {
protected:
    // The mapping outlives a single test, so each one saves it and puts it back; otherwise its
    // drives would still be mapped in the tests that follow.
    void SetUp() override { anterior = mapaPastas(); }
    void TearDown() override { defineMapaPastas(anterior); }
    QList<MapeamentoPasta> anterior;
};

}  // namespace

TEST_F(MapaDeTeste, StoredPathsBecomeLocalPaths)
{
    // Of the six entries three survive: "semigual" has no equals sign, "G:=" has no local folder
    // and "=/x" has no stored root. The spaces and the closing slashes around the first entry must
    // not reach the resulting paths.
    defineMapaPastas(interpretaMapaPastas(QStringLiteral(
        " F:\\=/mnt/fotos/ ; \\\\servidor\\fotos=/srv/fotos;\\\\SERVIDOR\\fotos\\chk=/srv/chk;semigual;G:=;=/x")));
    ASSERT_EQ(mapaPastas().size(), 3);

    // An empty local path is the expected answer for a stored path that no mapping covers.
    const struct {
        const char* armazenado;
        const char* local;
    } casos[] = {
        {"F:\\Fotos\\chk\\7\\a.jpg", "/mnt/fotos/Fotos/chk/7/a.jpg"},
        {"f:\\Fotos\\b.JPG", "/mnt/fotos/Fotos/b.JPG"},                     // drive letter without case
        {"  F:\\x.jpg  ", "/mnt/fotos/x.jpg"},                              // trimmed
        {"F:/misto\\barras.jpg", "/mnt/fotos/misto/barras.jpg"},
        {"\\\\servidor\\fotos\\x.jpg", "/srv/fotos/x.jpg"},
        {"\\\\Servidor\\Fotos\\chk\\y.jpg", "/srv/chk/y.jpg"},              // the longest root wins
        {"\\\\servidor\\fotos2\\x.jpg", ""},                                // a root matches whole only
        {"\\\\outro\\fotos\\x.jpg", ""},                                    // share not mapped
        {"G:\\x.jpg", ""},                                                  // drive not mapped
        {"/srv/local/a.jpg", "/srv/local/a.jpg"},                           // already local: as is
        {"relativo/a.jpg", "relativo/a.jpg"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(caminhoLocal(QString::fromUtf8(c.armazenado)), QString::fromUtf8(c.local)) << c.armazenado;
}

TEST_F(MapaDeTeste, FileNameAndExistence)
{
    // Either kind of slash ends the folder part, and a path that ends in one has no file name.
    const struct {
        const char* armazenado;
        const char* nome;
    } nomes[] = {
        {"F:\\Fotos\\chk\\7\\a.jpg", "a.jpg"},
        {"\\\\servidor\\fotos\\x y.jpg ", "x y.jpg"},
        {"/srv/fotos/b.png", "b.png"},
        {"sem_pasta.jpg", "sem_pasta.jpg"},
        {"F:\\pasta\\", ""},
    };
    for (const auto& c : nomes)
        EXPECT_EQ(nomeDoArquivo(QString::fromUtf8(c.armazenado)), QString::fromUtf8(c.nome)) << c.armazenado;

    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("a.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // With F: on the temporary folder, F:\a.jpg is the file just written. G:\a.jpg stays
    // unreachable although that file exists, because G: has no mapping.
    defineMapaPastas({{QStringLiteral("F:"), pasta.path()}});
    EXPECT_TRUE(existe(QStringLiteral("F:\\a.jpg")));
    EXPECT_TRUE(existe(pasta.filePath(QStringLiteral("a.jpg"))));
    EXPECT_FALSE(existe(QStringLiteral("F:\\b.jpg")));
    EXPECT_FALSE(existe(QStringLiteral("G:\\a.jpg")));
    EXPECT_FALSE(existe(QStringLiteral("F:\\")));   // a folder is not a file
}

#include "shell/Configuracao.h"

TEST(ConfiguracaoArquivos, KeysOfThePdfFolderAndTheMappings)
{
    // The mapping value contains equals signs of its own, so only the first one on the line may
    // separate key from value. The spaces around the values and the CRLF endings are dropped.
    const ArquivoConfiguracao cfg = interpretaConfiguracao(
        QStringLiteral("PASTA PDF= /srv/pdf \r\nMAPA PASTAS= F:=/mnt/fotos;\\\\srv\\fotos=/mnt/srv \r\n"));
    EXPECT_EQ(cfg.pastaPdf, QStringLiteral("/srv/pdf"));
    // The configuration keeps the mappings as plain text; interpretaMapaPastas turns them into
    // pairs, in the order written.
    EXPECT_EQ(interpretaMapaPastas(cfg.mapaPastas),
              (QList<MapeamentoPasta>{{QStringLiteral("F:"), QStringLiteral("/mnt/fotos")},
                                      {QStringLiteral("\\\\srv\\fotos"), QStringLiteral("/mnt/srv")}}));
}
