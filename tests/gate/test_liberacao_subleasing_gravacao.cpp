// The sub-leasing release's save without the screen, on both engines: one transaction from the driver
// to the log row, the document checked again inside it (a balance of 0 or less, a type it does not
// carry, a booking renumbered meanwhile: nothing written), the visit's state and identity checked
// again, and several workstations releasing at once.
#include "TelaPortaria.h"

#include "common/Gravacao.h"
#include "gate/dados/SaidaSubLeasing.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"
#include "support/OutraEstacao.h"

#include <QSet>

#include <algorithm>
#include <functional>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoLiberacaoSubLeasing : public TestePortaria {
protected:
    static constexpr int kLocatario = 40;
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'SEA', 'SEACO', 'L', 'T')"),
                {kLocatario});
    }

    qint64 noDeposito(const QString& numero = kNumero)
    {
        const qint64 cntr = unidade(numero, kTipoDry);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, CRUN_STATUS) VALUES (?, ?, 'F', 1, ?, ?, ?, 'OK') RETURNING CRUN_ID"),
                      {numero, cntr, kLinha, kDeposito, agoraServidor().addDays(-1)});
    }
    qint64 documento(const QString& numero, const QVariant& qtd = 5, const QVariant& saldo = 5, qint64 typeId = kTipoDry)
    {
        const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 2, ?) RETURNING BKG_ID"),
                                  {numero, kLinha});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, ?, ?, ?)"),
                {bkg, typeId, qtd, qtd.toInt() - saldo.toInt(), saldo});
        return bkg;
    }
    dados::LiberacaoSubLeasing liberacao(qint64 crunId, const QString& numero = kNumero)
    {
        dados::LiberacaoSubLeasing l;
        l.numero = numero;
        l.crunId = crunId;
        l.saida = agoraServidor().addSecs(-60);
        l.typeId = kTipoDry;
        l.tamanho = QStringLiteral("20");
        l.armId = kLinha;
        l.leasId = kLocatario;
        l.transpId = kTransp;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("jose da silva");
        l.observacao = QStringLiteral("saída ok");
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
    dados::LiberacaoSubLeasing comDocumento(qint64 crunId, qint64 bkgId, const QString& doc = QStringLiteral("LEN-1"))
    {
        dados::LiberacaoSubLeasing l = liberacao(crunId);
        l.bkgId = bkgId;
        l.documento = doc.toLower() + QStringLiteral(" ");
        return l;
    }
    QString linha(qint64 bkg)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
    }
    int contador() { return valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(); }
    int integracoes() { return conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'SLE'")); }
    QString recusaDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return QString();
    }
};

// A new release with a LEN/booking document and the truck's "SUL" pre-registration with its export
// appointment: the visit leaves by activity 18 to the lessee with its own line, the booking line and the
// appointment both move, "SLE" is queued, the visit's instructions complete and the log row is the
// A truck taken without its pre-registration: the save closes the plate's first open "SUL" row, a
// refused truck's too.
TEST_P(GravacaoLiberacaoSubLeasing, TheSaveTakesThePlatesFirstOpenRowEvenARefusedOne)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("LEN-1"));
    const auto preCadastro = [&](const QVariant& recusa) {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, TRANSP_ID, DEPOT_ID, "
                                     "PRECAD_PLACA, PRECAD_RECUSA) VALUES ('SUL', 'F', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {agoraServidor().addSecs(-3600), kTransp, kDeposito, kPlaca, recusa});
    };
    const qint64 recusado = preCadastro(QStringLiteral("T"));
    const qint64 outro = preCadastro(QVariant(QMetaType::fromType<QString>()));
    dados::salvaLiberacaoSubLeasing(db(), comDocumento(crun, bkg));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), recusado);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {outro}).toString(), QStringLiteral("F"));
}

// road-transfer release's.
TEST_P(GravacaoLiberacaoSubLeasing, ANewReleaseWritesEverythingInOneGo)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("LEN-1"));
    const qint64 ag = insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_STATUS, AG_QTD, AG_SALDO) VALUES ('AG-1', 'NORMAL', 1, 1) "
                                            "RETURNING AG_ID"));
    const qint64 precad = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, AG_ID, TRANSP_ID, "
                                                "DEPOT_ID, PRECAD_PLACA) VALUES ('SUL', 'F', ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                                 {agoraServidor().addSecs(-3600), bkg, ag, kTransp, kDeposito, kPlaca});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) SELECT CNTR_ID, CRUN_ID, 'T', 'F' FROM CNTR_RUN"));
    dados::LiberacaoSubLeasing l = comDocumento(crun, bkg);
    l.precadId = precad;
    l.agId = ag;

    const dados::SubLeasingLiberada g = dados::salvaLiberacaoSubLeasing(db(), l);
    EXPECT_TRUE(g.nova);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_EQ(g.saldo, 4);
    auto v = db().exec(QStringLiteral("SELECT ACTVY_ID_OUT, CRUN_COMPLETED, ARM_ID_OUT, LEAS_ID_OUT, BKG_ID, CRUN_DOC_OUT, CRUN_INTER_OUT, "
                                      "PRECAD_ID_OUT, AG_ID_OUT, OBS_OUT, CRUN_VL_OUT, CRUN_HANDLING_OUT, DATA_OUT_ATUA FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toInt(), 18);
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("T"));
    EXPECT_EQ(v.value(2).toLongLong(), kLinha);
    EXPECT_EQ(v.value(3).toLongLong(), kLocatario);
    EXPECT_EQ(v.value(4).toLongLong(), bkg);
    EXPECT_EQ(v.value(5).toString(), QStringLiteral("LEN-1"));
    EXPECT_EQ(v.value(6).toInt(), 42);
    EXPECT_EQ(v.value(7).toLongLong(), precad);
    EXPECT_EQ(v.value(8).toLongLong(), ag);
    EXPECT_EQ(v.value(9).toString(), QStringLiteral("SAIDA OK"));
    EXPECT_EQ(v.value(10).toDouble(), 0.0);
    EXPECT_TRUE(v.value(11).isNull());
    EXPECT_FALSE(v.value(12).isNull());
    EXPECT_EQ(linha(bkg), QStringLiteral("1/4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(integracoes(), 1);
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Liberacao|CLERK|Lib.Trans.Rod")});
}

// The document is checked again inside the transaction: a booking renumbered since, or without its line
// for the unit's type now, refuses the save in the check's words; a balance not above 0 (also a negative
// one) refuses it with the booking's balance message. Nothing is written at all: visit, counter, line,
// integration row, log.
TEST_P(GravacaoLiberacaoSubLeasing, ADocumentThatNoLongerHoldsRefusesTheWholeSave)
{
    const struct {
        const char* caso;
        int saldo;
        qint64 tipo;
        bool renumerado;
        QString mensagem;
    } casos[] = {
        {"saldo zero", 0, kTipoDry, false, dados::kSaldoBooking(QStringLiteral("len-1"))},   // as the box shows it
        {"saldo negativo", -1, kTipoDry, false, dados::kSaldoBooking(QStringLiteral("len-2"))},
        {"sem linha do tipo", 5, kTipoReefer, false, dados::kTipoNaoConfereDocumento},
        {"renumerado", 5, kTipoDry, true, dados::kDocLenNaoCadastrado},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU80000%1").arg(n));
        const QString doc = QStringLiteral("LEN-%1").arg(++n);
        const qint64 crun = noDeposito(numero);
        const qint64 bkg = documento(doc, 5, c.saldo, c.tipo);
        if (c.renumerado)
            executa(QStringLiteral("UPDATE BOOKING SET BKG_NUMERO = 'OUTRO' WHERE BKG_ID = ?"), {bkg});
        dados::LiberacaoSubLeasing l = comDocumento(crun, bkg, doc);
        l.numero = numero;
        EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoSubLeasing(db(), l); }), c.mensagem);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("F"));
        EXPECT_EQ(linha(bkg), QStringLiteral("%1/%2").arg(5 - c.saldo).arg(c.saldo));
    }
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(integracoes(), 0);
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 1);
}

// A correction keeps the visit's number and handling value, moves no balance even when the screen still
// holds a booking, and queues "SLE" again under "Alteracao".
TEST_P(GravacaoLiberacaoSubLeasing, ACorrectionKeepsTheNumberAndMovesNoBalance)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("LEN-1"));
    dados::salvaLiberacaoSubLeasing(db(), comDocumento(crun, bkg));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_VL_OUT = 12.5"));

    dados::LiberacaoSubLeasing l = comDocumento(crun, bkg);
    l.correcao = true;
    l.placa = QStringLiteral("XYZ9876");
    const dados::SubLeasingLiberada g = dados::salvaLiberacaoSubLeasing(db(), l);
    EXPECT_FALSE(g.nova);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(linha(bkg), QStringLiteral("1/4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PLACA_OUT FROM CNTR_RUN")).toString(), QStringLiteral("XYZ9876"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_VL_OUT FROM CNTR_RUN")).toDouble(), 12.5);
    EXPECT_EQ(integracoes(), 2);
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Alteracao|CLERK|Lib.Trans.Rod"));
}

// The visit the save acts on must be the one the container box shows, in the state the screen loaded:
// released meanwhile by another workstation, open while the screen loaded a correction, not the number
// shown, or no longer the newest visit of the number: refused, nothing written.
TEST_P(GravacaoLiberacaoSubLeasing, OnlyTheVisitTheScreenShowsInTheStateItLoadedIsSaved)
{
    const qint64 liberada = noDeposito();
    dados::salvaLiberacaoSubLeasing(db(), liberacao(liberada));
    const QString outroNumero = numeroComDigito(QStringLiteral("MSCU700001"));
    const qint64 aberta = noDeposito(outroNumero);
    const QString terceiro = numeroComDigito(QStringLiteral("MSCU700002"));
    const qint64 antiga = noDeposito(terceiro);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 18 WHERE CRUN_ID = ?"), {antiga});
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, CRUN_STATUS) "
                           "SELECT CRUN_NUMERO, CNTR_ID, 'F', 1, ARM_ID, DEPOT_ID, DATA_IN, 'OK' FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {antiga});

    const struct {
        const char* caso;
        qint64 visita;
        QString numero;
        bool correcao;
    } casos[] = {
        {"liberada em outra estacao", liberada, kNumero, false},
        {"ainda aberta numa correcao", aberta, outroNumero, true},
        {"outro numero na tela", aberta, kNumero, false},
        {"visita que nao e a mais nova", antiga, terceiro, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dados::LiberacaoSubLeasing l = liberacao(c.visita, c.numero);
        l.correcao = c.correcao;
        l.placa = QStringLiteral("BBB2B22");
        EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoSubLeasing(db(), l); }), dados::kVisitaNaoEstaMaisAberta);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE PLACA_OUT = 'BBB2B22'")), 0);
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(integracoes(), 1);
}

// Several workstations at once, each on its own connection: two clerks releasing one unit give one
// release and one clear refusal; eight units released against a line of balance 1 let one out and
// refuse seven writing nothing; eight units without a document get eight distinct numbers.
TEST_P(GravacaoLiberacaoSubLeasing, WorkstationsReleasingAtOnce)
{
    {
        const qint64 crun = noDeposito();
        const dados::LiberacaoSubLeasing l = liberacao(crun);
        OutraEstacao primeira(banco(), [&](db::Connection& c) {
            const dados::SubLeasingLiberada g = dados::gravaLiberacaoSubLeasing(c, l);
            dados::numeraLiberacaoSubLeasing(c, g);
        });
        auto segunda = banco().outraConexao();
        EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoSubLeasing(*segunda, l); }), dados::kVisitaNaoEstaMaisAberta);
        EXPECT_EQ(primeira.termina(), "");
        EXPECT_EQ(integracoes(), 1);
        EXPECT_EQ(contador(), 42);
    }

    constexpr int estacoes = 8;
    const qint64 bkg = documento(QStringLiteral("LEN-1"), 1, 1);
    for (const bool comDoc : {true, false}) {
        SCOPED_TRACE(comDoc ? "saldo 1" : "sem documento");
        std::vector<dados::LiberacaoSubLeasing> ls;
        for (int n = 0; n < estacoes; ++n) {
            const QString numero = numeroComDigito(QStringLiteral("MSCU%1%2").arg(comDoc ? 2 : 3).arg(n, 5, 10, QLatin1Char('0')));
            dados::LiberacaoSubLeasing l = comDoc ? comDocumento(noDeposito(numero), bkg) : liberacao(noDeposito(numero), numero);
            l.numero = numero;
            ls.push_back(l);
        }
        std::atomic<int> prontas{0};
        std::optional<int> numeros[estacoes];
        QString recusas[estacoes];
        std::string falhas[estacoes];
        const db::ConnectionSettings s = banco().parametros();
        auto estacao = [&](int n) {
            try {
                auto c = db::Connection::open(s);
                ++prontas;
                while (prontas.load() < estacoes)
                    std::this_thread::yield();
                numeros[n] = dados::salvaLiberacaoSubLeasing(*c, ls[n]).intercambio;
            } catch (const Recusa& r) {
                recusas[n] = r.mensagem();
            } catch (const std::exception& e) {
                falhas[n] = e.what();
            }
        };
        const int antes = contador();
        std::vector<std::thread> threads;
        for (int n = 0; n < estacoes; ++n)
            threads.emplace_back(estacao, n);
        for (auto& t : threads)
            t.join();
        QSet<int> tirados;
        for (int n = 0; n < estacoes; ++n) {
            EXPECT_EQ(falhas[n], "") << "estação " << n;
            if (numeros[n])
                tirados.insert(*numeros[n]);
            else
                EXPECT_TRUE(recusas[n] == dados::kDocumentoZerado || recusas[n] == dados::kSaldoBooking(QStringLiteral("len-1")))
                    << recusas[n].toStdString();
        }
        const int saidas = comDoc ? 1 : estacoes;
        EXPECT_EQ(tirados.size(), saidas);
        EXPECT_EQ(contador(), antes + saidas);
        EXPECT_EQ(tirados.isEmpty() ? 0 : *std::max_element(tirados.begin(), tirados.end()), antes + saidas);
    }
    EXPECT_EQ(linha(bkg), QStringLiteral("1/0"));
    EXPECT_EQ(integracoes(), 1 + 1 + estacoes);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE BKG_ID = ?"), {bkg}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")), estacoes - 1);
}

QV_NOS_DOIS_BANCOS(GravacaoLiberacaoSubLeasing);

}  // namespace
