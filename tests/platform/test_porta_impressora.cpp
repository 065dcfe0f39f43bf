// The printer port of the text tickets: Windows-1252 lines ended by CR LF with their control characters,
// where a port name leads (device, print queue, file), and how a port that cannot be used fails.

#include "platform/printing/PortaImpressora.h"

#include "support/ImprimeQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::impressao;

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leads LPT1 somewhere for one test and back to the default device afterwards.
class PortaDeTeste : public ::testing::Test {
protected:
    void TearDown() override { definePorta(QStringLiteral("LPT1"), interpretaDestinoPorta({}, {})); }
    QTemporaryDir pasta;
};

TEST(TextoPorta, Windows1252ComControlesEFimDeLinha)
{
    EXPECT_EQ(paraWindows1252(QStringLiteral("Ação € – “ok” ✓")), QByteArray("A\xe7\xe3o \x80 \x96 \x93ok\x94 ?"));
    TextoPorta t;
    t.linha(Controle::Normal, QString(3, '-'));
    t.linha(Controle::DuplaLargura, QStringLiteral("  DEPÓSITO"));
    t.linha(QStringLiteral("A\r\nB\r\n"));
    t.linha(QString());
    EXPECT_EQ(t.bytes(), QByteArray("\x14---\r\n\x0e  DEP\xd3SITO\r\nA\r\nB\r\n\r\n\r\n"));
    EXPECT_EQ(t.linhas(), (QStringList{"---", "  DEPÓSITO", "A", "B", "", ""}));
}

TEST(DestinoPorta, ValoresDaConfiguracao)
{
    using T = DestinoPorta::Tipo;
    const QString pasta = QStringLiteral("/opt/quorvel");
    const struct {
        const char* valor;
        DestinoPorta destino;
    } casos[] = {
        {"", {T::Dispositivo, "/dev/lp0"}},
        {"  /dev/usb/lp0 ", {T::Dispositivo, "/dev/usb/lp0"}},
        {"fila:BALCAO", {T::Fila, "BALCAO"}},
        {"FILA: Balcao 2 ", {T::Fila, "Balcao 2"}},
        {"arquivo:tickets/lpt1.txt", {T::Arquivo, "/opt/quorvel/tickets/lpt1.txt"}},
        {"arquivo:/var/spool/lpt1.txt", {T::Arquivo, "/var/spool/lpt1.txt"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const DestinoPorta d = interpretaDestinoPorta(QString::fromUtf8(c.valor), pasta);
        EXPECT_EQ(d.tipo, c.destino.tipo);
        EXPECT_EQ(d.alvo, c.destino.alvo);
    }
    EXPECT_EQ(destinoDaPorta(QStringLiteral("LPT9")).alvo, QStringLiteral("/dev/lp0"));
}

// A file gets each text after the ones before; the port name is found in any letter case.
TEST_F(PortaDeTeste, ArquivoRecebeCadaTextoNoFim)
{
    const QString arquivo = pasta.filePath(QStringLiteral("lpt1.txt"));
    definePorta(QStringLiteral("LPT1"), interpretaDestinoPorta(QStringLiteral("arquivo:lpt1.txt"), pasta.path()));
    TextoPorta a, b;
    a.linha(QStringLiteral("PRIMEIRO"));
    b.linha(Controle::Normal, QStringLiteral("SEGUNDO"));
    imprimePorta(QStringLiteral("Lpt1"), a);
    imprimePorta(QStringLiteral("lpt1"), b);
    EXPECT_EQ(le(arquivo), QByteArray("PRIMEIRO\r\n\x14SEGUNDO\r\n"));
}

// A device that is not there is not created: the port fails with its name and path.
TEST_F(PortaDeTeste, DispositivoAusenteFalha)
{
    const QString dispositivo = pasta.filePath(QStringLiteral("lp0"));
    definePorta(QStringLiteral("LPT1"), {DestinoPorta::Tipo::Dispositivo, dispositivo});
    TextoPorta t;
    t.linha(QStringLiteral("X"));
    try {
        imprimePorta(QStringLiteral("Lpt1"), t);
        FAIL() << "sem exceção";
    } catch (const ErroImpressao& e) {
        EXPECT_TRUE(e.descricao.startsWith(QStringLiteral("Não foi possível abrir a porta de impressão Lpt1 (") + dispositivo))
            << e.descricao.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dispositivo));
}

// A queue gets one raw job per text through lp, every value an argument of its own (no shell), the
// bytes on its input; a queue that refuses the job fails with what lp said.
TEST_F(PortaDeTeste, FilaRecebeTrabalhoBrutoPeloLp)
{
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "d=$(dirname \"$0\")\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/argumentos\"\n"
                "cat > \"$d/entrada\"\n"
                "case \"$2\" in RECUSA) echo 'lp: fila parada' >&2; exit 1;; esac\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray caminhoAntes = qgetenv("PATH");
    qputenv("PATH", pasta.path().toLocal8Bit() + ":" + caminhoAntes);
    TextoPorta t;
    t.linha(Controle::DuplaLargura, QStringLiteral("TICKET"));
    definePorta(QStringLiteral("LPT1"), interpretaDestinoPorta(QStringLiteral("fila:BALCAO; rm -rf x"), {}));
    EXPECT_NO_THROW(imprimePorta(QStringLiteral("Lpt1"), t));
    EXPECT_EQ(le(pasta.filePath(QStringLiteral("argumentos"))), QByteArray("-d\nBALCAO; rm -rf x\n-o\nraw\n-\n"));
    EXPECT_EQ(le(pasta.filePath(QStringLiteral("entrada"))), QByteArray("\x0eTICKET\r\n"));

    definePorta(QStringLiteral("LPT1"), interpretaDestinoPorta(QStringLiteral("fila:RECUSA"), {}));
    try {
        imprimePorta(QStringLiteral("Lpt1"), t);
        ADD_FAILURE() << "sem exceção";
    } catch (const ErroImpressao& e) {
        EXPECT_EQ(e.descricao, QStringLiteral("A fila de impressão RECUSA recusou o texto: lp: fila parada"));
    }
    qputenv("PATH", caminhoAntes);
}

}  // namespace
