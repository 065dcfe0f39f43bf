// The EIR query layer: reading the service's answer, and the failures that must come back as an error
// text (an address that is not https, a service that does not answer) instead of ending the caller.

#include "platform/webservice/ConsultaEIRArmador.h"

#include <gtest/gtest.h>

using namespace qv::webservice;

namespace {

TEST(ConsultaEIR, AnswerFieldsAreReadByNameAndUnreadableAnswersAreErrors)
{
    const ResultadoEIR r = leRespostaEIR(R"({"erro": "", "tipo1": "45", "tipo2": "REEF", "tipo3": "R1", "fabricacao1": "05",
        "fabricacao2": 2020, "propriedade": "LT", "lessor": "TEX", "contrato": "C1", "grade": "A", "fabricante": "CARRIER",
        "modelo": "M", "versaoSoftware": "5.1", "idControlador": "77", "tipoPti": "FULL", "statusPti": "PASS", "outro": 1})");
    EXPECT_EQ(r.erro, QString());
    EXPECT_EQ(r.tipo2, QStringLiteral("REEF"));
    EXPECT_EQ(r.fabricacao2, QStringLiteral("2020"));
    EXPECT_EQ(r.statusPti, QStringLiteral("PASS"));
    EXPECT_EQ(leRespostaEIR(R"({"erro": "sem dados"})").erro, QStringLiteral("sem dados"));
    EXPECT_EQ(leRespostaEIR(R"({"tipo1": null})").tipo1, QString());
    for (const QByteArray& ruim : {QByteArray(), QByteArray("<html>"), QByteArray("[1, 2]"), QByteArray("{\"erro\": ")})
        EXPECT_FALSE(leRespostaEIR(ruim).erro.isEmpty()) << ruim.constData();
}

TEST(ConsultaEIR, AddressesThatAreNotHttpsAndSilentServicesComeBackAsErrors)
{
    for (const char* endereco : {"", "http://eir.exemplo/api", "ftp://eir.exemplo", "https://"}) {
        ConsultaEIRArmador q;
        q.defineUsuario(QStringLiteral("u"));
        q.defineEndereco(QString::fromLatin1(endereco));
        EXPECT_EQ(q.consulta(QString(), QStringLiteral("ABCU1234567")).erro, QStringLiteral("Endereço do serviço EIR inválido.")) << endereco;
    }
    // A port where nothing listens: refused at once, told as an error.
    ConsultaEIRArmador q;
    q.defineEndereco(QStringLiteral("https://127.0.0.1:1/eir"));
    EXPECT_FALSE(q.consulta(QString(), QStringLiteral("ABCU1234567")).erro.isEmpty());
}

TEST(ConsultaEIR, AServicePutInPlaceAnswersUntilRemoved)
{
    defineServicoEIR([](const ConfiguracaoEIR& cfg, const QString& container) {
        ResultadoEIR r;
        r.tipo1 = cfg.usuario + container;
        return r;
    });
    ConsultaEIRArmador q;
    q.defineUsuario(QStringLiteral("u-"));
    EXPECT_EQ(q.consulta(QString(), QStringLiteral("X")).tipo1, QStringLiteral("u-X"));
    defineServicoEIR({});
    EXPECT_FALSE(q.consulta(QString(), QStringLiteral("X")).erro.isEmpty());
}

}  // namespace
