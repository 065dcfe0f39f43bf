// Two workstations on the same seals: a withdrawal takes a seal only while it is still available.

#include "common/Gravacao.h"
#include "containers/regras/Lacres.h"
#include "seals/dados/Lacres.h"
#include "support/BancoDeTeste.h"
#include "support/OutraEstacao.h"

namespace qv::test {
namespace {

// Starts each test with one depot, one line and one box of ten free seals, AB0001 to AB0010. The
// fixed ids 1 and 3 are the ones that retirada() and the tests pass on.
class ConcorrenciaLacres : public TesteBanco {
protected:
    void SetUp() override
    {
        // A skip inside the base SetUp only returns from that function, so it has to be checked
        // here before the database is used.
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'SANTOS', 1)"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE) VALUES (3, 'MSC', 'MEDITERRANEAN', 'T', 'A')"));
        caixa = db().scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA) VALUES (3, 1, 'CX1', 'AB') "
                                           "RETURNING ALC_ID"))
                    .toLongLong();
        // Each seal is stored both as padded text and as a number: 7 gives "AB0007" and 7.
        // ACTVY_ID is left out and stays null, which marks the seal as free.
        for (int n = 1; n <= 10; ++n)
            executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, 1)"),
                    {caixa, QStringLiteral("AB%1").arg(n, 4, 10, QLatin1Char('0')), n});
    }

    // Builds a withdrawal of the seals from `de` to `ate`, both included. `faixa` is written
    // without zero padding, so 5 and 7 give "AB5-AB7".
    static dados::Retirada retirada(int de, int ate)
    {
        dados::Retirada r;
        r.armId = 3;
        r.depotId = 1;
        r.letras = QStringLiteral("AB");
        r.inicial = de;
        r.final_ = ate;
        r.nome = QStringLiteral("JOSE");
        r.empresa = QStringLiteral("ACME");
        r.faixa = QStringLiteral("AB%1-AB%2").arg(de).arg(ate);
        r.usuario = QStringLiteral("EVA");
        r.quando = QDateTime::currentDateTime();
        return r;
    }

    // The second workstation's withdrawal through the save pipeline, as Confirmar runs it.
    bool retiraNaSegunda(db::Connection& segunda, int de, int ate)
    {
        // Cleared first, so that the texts a test reads afterwards come from this attempt alone.
        prompts.limpa();
        return Gravacao(nullptr, QStringLiteral("Importante"))
            .conexao(segunda)
            .grava([&](db::Connection& c) { dados::gravaRetirada(c, retirada(de, ate)); })
            .executa();
    }

    // One mark for each seal in the order of insertion, so the nth mark is seal n: "-" for free,
    // otherwise its ACTVY_ID, which is -1 after a withdrawal.
    QString estados()
    {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT ITE_NUMERO_LACRE, ACTVY_ID FROM ARMADOR_LACRE_ITEM ORDER BY ITE_ID"));
        while (l.proxima())
            r << (l.nulo(QStringLiteral("ACTVY_ID")) ? QStringLiteral("-") : QString::number(l.inteiro(QStringLiteral("ACTVY_ID"))));
        return r.join(QLatin1Char(' '));
    }

    qint64 caixa = 0;
};

TEST_P(ConcorrenciaLacres, TwoOverlappingWithdrawalsAtOnceGiveOneWithdrawal)
{
    // The ranges 5 to 7 and 6 to 8 share seals 6 and 7, so only one of the two withdrawals can go
    // through.
    OutraEstacao primeira(banco(), [&](db::Connection& c) { dados::gravaRetirada(c, retirada(5, 7)); });
    auto segunda = banco().outraConexao();
    EXPECT_FALSE(retiraNaSegunda(*segunda, 6, 8));
    EXPECT_EQ(primeira.termina(), "");
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numeração de Lacres já retirada ou usada !")});
    // Seal 8 was free but stays "-", because the second withdrawal is refused as a whole and not
    // cut down to what is left. The counts below show that it leaves no withdrawal row and no log
    // row either.
    EXPECT_EQ(estados(), QStringLiteral("- - - - -1 -1 -1 - - -"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_ROTINA = 'Retirada Avulsa Lacres'")), 1);
}

// Here the rival is a gate-out, which marks the single seal AB0006 with activity 11, in the middle
// of the range 5 to 7 that the withdrawal asks for.
TEST_P(ConcorrenciaLacres, AWithdrawalRacingAGateOutThatTookASealFirstIsRefused)
{
    OutraEstacao saida(banco(), [&](db::Connection& c) {
        ASSERT_TRUE(MarcaLacreUsado(c, 3, QStringLiteral("AB0006"), 100, QDateTime::currentDateTime(), QStringLiteral("MSCU1234565"), 11));
    });
    auto segunda = banco().outraConexao();
    EXPECT_FALSE(retiraNaSegunda(*segunda, 5, 7));
    EXPECT_EQ(saida.termina(), "");
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numeração de Lacres já retirada ou usada !")});
    // Only the sixth seal changed; 5 and 7 remain free although nobody else had taken them.
    EXPECT_EQ(estados(), QStringLiteral("- - - - - 11 - - - -"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_RETIRADA")), 0);
}

TEST_P(ConcorrenciaLacres, ARangeRegisteredMeanwhileElsewhereIsRefusedByTheIndex)
{
    // std::get throws if confereFaixa returns anything but a valid range. The check is done once,
    // before either station writes, so both insert the same accepted range and only the database
    // can stop the second.
    const dados::FaixaValida f = std::get<dados::FaixaValida>(
        dados::confereFaixa({QStringLiteral("0011"), QStringLiteral("0015"), QStringLiteral("1"), QStringLiteral("AB"), {}}, QStringLiteral("CX1")));
    OutraEstacao primeira(banco(), [&](db::Connection& c) {
        dados::incluiFaixa(c, 3, 1, QStringLiteral("CX1"), f, QStringLiteral("Numeracao: AB0011-AB0015"), QStringLiteral("EVA"));
    });
    auto segunda = banco().outraConexao();
    // This test builds its own Gravacao and does not pass through retiraNaSegunda(), so it clears
    // the prompts itself.
    prompts.limpa();
    const bool gravou = Gravacao(nullptr)
                            .conexao(*segunda)
                            .grava([&](db::Connection& c) {
                                dados::incluiFaixa(c, 3, 1, QStringLiteral("CX1"), f, QStringLiteral("Numeracao: AB0011-AB0015"),
                                                   QStringLiteral("EVA"));
                            })
                            .traduz(db::TipoErro::Unicidade, QStringLiteral("Numeração de Lacres já cadastrada !"))
                            .executa();
    EXPECT_EQ(primeira.termina(), "");
    EXPECT_FALSE(gravou);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numeração de Lacres já cadastrada !")});
    // The ten seals from SetUp plus the five from 11 to 15, stored once.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM")), 15);
}

QV_NOS_DOIS_BANCOS(ConcorrenciaLacres);

}  // namespace
}  // namespace qv::test
