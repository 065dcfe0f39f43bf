// The save of a release pre-registration (dados::gravaPreCadastroLiberacao) on its own: the rules it
// checks again inside its transaction refuse with the screen's words and write nothing, and a sale keeps
// the column of its own authority.

#include "common/Gravacao.h"
#include "gate/dados/PreCadastroEdicao.h"
#include "gate/dados/PreCadastros.h"
#include "support/PreCadastrosDeTeste.h"

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoPreCadastro : public MundoPreCadastros {
protected:
    void SetUp() override
    {
        MundoPreCadastros::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES "
                               "(101, 501, 5, 0, 3), (101, 502, 2, 2, 0)"));
        executa(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSALDO) VALUES (201, 501, 4, 0)"));
    }

    static dados::PreCadastroDaTela tela()
    {
        dados::PreCadastroDaTela p;
        p.tipo = QStringLiteral("EXP");
        p.autoridadeId = kBkg1;
        p.typeId = kDry;
        p.transpId = kTrMar;
        p.depotId = kSantos;
        p.cargId = kCafe;
        p.clienteId = kAlfa;
        p.placa = QStringLiteral("ABC1234");
        p.motorista = QStringLiteral("JOSE DA SILVA");
        p.cpf = QStringLiteral("52998224725");
        p.probe = QStringLiteral("N");
        p.usuario = QStringLiteral("EVA");
        return p;
    }

    // The save in a transaction of its own; the refusal's message, or empty when it saved.
    QString grava(const dados::PreCadastroDaTela& p, qint64* id = nullptr)
    {
        try {
            db().transaction([&] {
                const auto g = dados::gravaPreCadastroLiberacao(db(), p);
                if (id)
                    *id = g.id;
            });
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return {};
    }
};

TEST_P(GravacaoPreCadastro, RegrasDeNovoNaTransacaoRecusamSemGravar)
{
    const qint64 ag = agendamento(QStringLiteral("555"), QVariant());
    const qint64 fechado = preCadastro({.placa = QStringLiteral("OLD1234"), .situacao = QStringLiteral("T")});
    preCadastro({.agId = ag, .placa = QStringLiteral("OLD1234"), .situacao = QStringLiteral("T")});
    struct Caso {
        const char* nome;
        dados::PreCadastroDaTela p;
        QString mensagem;
    };
    auto saldoZero = tela();
    saldoZero.typeId = kReefer;
    auto semLinha = tela();
    semLinha.autoridadeId = kBkg2;
    auto contrato = tela();
    contrato.tipo = QStringLiteral("ONH");
    contrato.reserva = true;
    contrato.autoridadeId = kReserva;
    auto agendamentoUsado = tela();
    agendamentoUsado.agId = ag;
    auto alteraFechado = tela();
    alteraFechado.precadId = fechado;
    alteraFechado.data = antes(1, 8, 0);
    const Caso casos[] = {
        {"linha zerada", saldoZero, dados::kBookingZeradoTipo},
        {"sem linha", semLinha, dados::kTipoNaoLocalizadoBooking},
        {"contrato zerado", contrato, dados::kContratoZeradoTipo},
        {"agendamento usado", agendamentoUsado, dados::kAgendamentoJaCadastrado},
        {"fechado no meio tempo", alteraFechado, dados::kPreCadastroEncerrado},
    };
    const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(grava(c.p), c.mensagem);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO")), antes);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
        EXPECT_EQ(situacao(fechado), QStringLiteral("T"));
    }
}

// The log rows: the pre-registration's names the plate as typed; a new row with an appointment logs the
// appointment's adjustment even when the appointment's row is gone (nothing to count).
TEST_P(GravacaoPreCadastro, OsRegistrosDoLogNomeiamAPlacaDigitadaEOAgendamento)
{
    auto p = tela();
    p.placaDigitada = QStringLiteral("abc-1234");
    p.agId = 9999;
    p.agNumero = QStringLiteral("777");
    ASSERT_EQ(grava(p), QString());
    EXPECT_EQ(logs(), (QStringList{QStringLiteral("52998224725|Pre-Export - Talvik|Inclusao|EVA|Motorista"),
                                   QStringLiteral("abc-1234|Pre-Export - Talvik|Inclusao|EVA|Pre-Export"),
                                   QStringLiteral("777|Agendamento Exportacao - Talvik|Ajuste Saldo|EVA|Pre-Exportacao")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRECAD_PLACA FROM PRECADASTRO")).toString(), QStringLiteral("ABC1234"));
}

// A sale from a sale booking keeps the booking's id; a sale from a reservation the reservation's; a
// sale writes nothing into the booking.
TEST_P(GravacaoPreCadastro, VendaGuardaAAutoridadeQueAchou)
{
    auto pelaReserva = tela();
    pelaReserva.tipo = QStringLiteral("VEN");
    pelaReserva.reserva = true;
    pelaReserva.autoridadeId = kReserva;
    auto peloBooking = tela();
    peloBooking.tipo = QStringLiteral("VEN");
    qint64 r = 0, b = 0;
    ASSERT_EQ(grava(pelaReserva, &r), QString());
    ASSERT_EQ(grava(peloBooking, &b), QString());
    const auto reserva = dados::lePreCadastroLiberacao(db(), r);
    const auto booking = dados::lePreCadastroLiberacao(db(), b);
    ASSERT_TRUE(reserva && booking);
    EXPECT_EQ(reserva->onhireId.value_or(0), kReserva);
    EXPECT_FALSE(reserva->bkgId.has_value());
    EXPECT_EQ(booking->bkgId.value_or(0), kBkg1);
    EXPECT_FALSE(booking->onhireId.has_value());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING WHERE BKG_LOCAL IS NOT NULL")), 0);
}

QV_NOS_DOIS_BANCOS(GravacaoPreCadastro);

}  // namespace
