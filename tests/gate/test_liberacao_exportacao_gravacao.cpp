// The export releases' one save, without the screens: the internal release (activity 17) and the
// external one (activity 11) with its truck and its coupled genset, the correction of a release, the
// refusals that leave nothing written, and several workstations releasing at once.
#include "TelaLiberacaoExportacao.h"

#include "common/Gravacao.h"
#include "planning/dados/Bookings.h"
#include "support/OutraEstacao.h"

#include <QSet>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoExportacao : public TesteLiberacaoExportacao {
protected:
    // A refused save: its message, and nothing written.
    QString recusa(const dados::LiberacaoExportacao& l)
    {
        const QString antes = retrato();
        try {
            dados::salvaLiberacaoExportacao(db(), l);
        } catch (const Recusa& r) {
            EXPECT_EQ(retrato(), antes) << r.mensagem().toStdString();
            return r.mensagem();
        }
        ADD_FAILURE() << "a gravação não foi recusada";
        return {};
    }
};

// An internal release against the requisition: the visit released by activity 17 with the next number
// and a handling value, its seal taken, "SVI", "AGO" and "TGO" queued, the line moved, the instructions
// closed, the booking's client, the log row, the appointment's trucks closed and its balance one less.
TEST_P(GravacaoExportacao, InternalReleaseWritesTheWholeMovementInOneSave)
{
    executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                           "VALUES (?, 4, 20, '00:00:00', '23:59:59', 85.5)"),
            {kRoz});
    const qint64 crunId = recebida();
    instrucao(crunId);
    requisicao();
    const qint64 p1 = preCadastroExp();
    // A truck of the booking on no appointment stays open.
    const qint64 avulso = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, BKG_ID, PRECAD_PLACA) "
                                                "VALUES ('EXP', 'F', ?, 'XYZ9K88') RETURNING PRECAD_ID"),
                                 {bkgId});
    const int antes = contador();

    const dados::LiberacaoExportacaoGravada g = dados::salvaLiberacaoExportacao(db(), interna(kNumero, crunId));

    EXPECT_TRUE(g.nova);
    EXPECT_EQ(g.intercambio, antes + 1);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("ACTVY_ID_OUT")).toInt(), 17);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_INTER_OUT")).toInt(), antes + 1);
    EXPECT_DOUBLE_EQ(daVisita(crunId, QStringLiteral("CRUN_VL_OUT")).toDouble(), 85.5);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("PORT_ID_DEST_OUT")).toInt(), kPorto);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("PORT_ID_DESC_OUT")).toInt(), kPortoFinal);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_PAYLOAD")).toString(), QStringLiteral("28000"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("AG_ID_OUT")).toLongLong(), agId);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_PROBE")).toString(), QStringLiteral("N"));
    EXPECT_TRUE(daVisita(crunId, QStringLiteral("CRUN_HANDLING_OUT")).isNull());
    EXPECT_FALSE(daVisita(crunId, QStringLiteral("DATA_OUT_ATUA")).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM WHERE ITE_NUM_LACRE = ? AND CRUN_ID = ? AND ACTVY_ID = 17"),
                    {kLacre, crunId}),
              1);
    EXPECT_EQ(integracao(crunId), (QStringList{QStringLiteral("SVI"), QStringLiteral("AGO"), QStringLiteral("TGO")}));
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("10/10/0"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T'"), {crunId}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CLIENTE_ID FROM BOOKING WHERE BKG_ID = ?"), {bkgId}).toInt(), kCliente);
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Exportacao - Talvik|Liberacao|CLERK|Lib.Exportacao")});
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {p1}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {avulso}).toString(), QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 1);
}

// A correction of a release keeps its number and handling value, moves no booking count and no
// appointment, and still queues its rows and logs "Alteracao". Line "HSUD" queues no "SVI".
TEST_P(GravacaoExportacao, CorrectionKeepsTheNumberAndMovesNoCount)
{
    const qint64 crunId = recebida();
    dados::salvaLiberacaoExportacao(db(), interna(kNumero, crunId));
    const int numero = daVisita(crunId, QStringLiteral("CRUN_INTER_OUT")).toInt();
    const QString linhaAntes = contagem(linhaDry);
    const int contadorAntes = contador();

    dados::LiberacaoExportacao l = interna(kNumero, crunId);
    l.correcao = true;
    l.codigoArmador = QStringLiteral("HSUD");
    l.handlingLivre = true;
    l.observacao = QStringLiteral("reparo açúcar");
    const dados::LiberacaoExportacaoGravada g = dados::salvaLiberacaoExportacao(db(), l);

    EXPECT_FALSE(g.nova);
    EXPECT_EQ(g.intercambio, numero);
    EXPECT_EQ(contador(), contadorAntes);
    EXPECT_EQ(contagem(linhaDry), linhaAntes);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_HANDLING_OUT")).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("OBS_OUT")).toString(), QStringLiteral("REPARO ACUCAR"));
    EXPECT_EQ(integracao(crunId).mid(3), (QStringList{QStringLiteral("AGO"), QStringLiteral("TGO")}));
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Exportacao - Talvik|Alteracao|CLERK|Lib.Exportacao"));
}

// What the save refuses before it writes, or inside its transaction, leaves nothing written: a used-up
// line (the other workstation took the last unit), a visit another movement released, a screen that
// holds an earlier unit's visit, a visit released meanwhile.
TEST_P(GravacaoExportacao, RefusalsWriteNothing)
{
    const qint64 crunId = recebida();
    requisicao();
    preCadastroExp();

    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 10, BKGCNTR_QTDSALDO = 0 WHERE BKGCNTR_ID = ?"), {linhaDry});
    EXPECT_EQ(recusa(interna(kNumero, crunId)), dados::kSaldoBooking(kBooking));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 9, BKGCNTR_QTDSALDO = 1 WHERE BKGCNTR_ID = ?"), {linhaDry});

    const QString outro = numeroComDigito(QStringLiteral("MSCU765432"));
    const qint64 outraVisita = recebida(outro);
    EXPECT_EQ(recusa(interna(outro, crunId)), dados::kVisitaNaoEstaMaisAberta);

    dados::LiberacaoExportacao correcao = interna(kNumero, crunId);
    correcao.correcao = true;
    EXPECT_EQ(recusa(correcao), dados::kVisitaNaoEstaMaisAberta);

    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 19 WHERE CRUN_ID = ?"), {outraVisita});
    dados::LiberacaoExportacao locada = interna(outro, outraVisita);
    locada.correcao = true;
    EXPECT_EQ(recusa(locada), dados::kVisitaNaoEstaMaisAberta);
    EXPECT_EQ(daVisita(outraVisita, QStringLiteral("ACTVY_ID_OUT")).toInt(), 19);
}

// The external release of a reefer with its coupled genset: both visits released by activity 11 with
// one number, each pointing to the other, both booking lines moved, "SEX", "SVE" and "TGO" for the
// reefer and "SEX" for the genset, the truck's pre-registration closed and its appointment moved.
TEST_P(GravacaoExportacao, ExternalReleaseTakesTheCoupledGensetWithTheSameNumber)
{
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 29000"));
    const QString reefer = numeroComDigito(QStringLiteral("ROZU100001"));
    const QString gerador = numeroComDigito(QStringLiteral("ROZG100002"));
    const qint64 crunId = recebida(reefer, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PO"));
    const qint64 gensetId = recebida(gerador, kTipoGens);
    requisicao();
    const qint64 precadId = preCadastroExp(kPlaca, 28000);
    const int antes = contador();

    dados::LiberacaoExportacao l = externa(reefer, crunId);
    l.TipoCntrId = kTipoReefer;
    l.TamanhoTipoCntr = QStringLiteral("40");
    l.CrunIdGenSet = gensetId;
    l.TipoGenSetId = kTipoGens;
    l.numeroGenSet = gerador;
    l.oleo = QStringLiteral("75");
    l.horimetro = QStringLiteral("1200,5");
    l.tanque1Lacre1 = QStringLiteral(" t1a ");
    const dados::LiberacaoExportacaoGravada g = dados::salvaLiberacaoExportacao(db(), l);

    EXPECT_EQ(g.intercambio, antes + 1);
    EXPECT_EQ(contador(), antes + 1);
    for (const qint64 v : {crunId, gensetId}) {
        EXPECT_EQ(daVisita(v, QStringLiteral("ACTVY_ID_OUT")).toInt(), 11);
        EXPECT_EQ(daVisita(v, QStringLiteral("CRUN_COMPLETED")).toString(), QStringLiteral("T"));
        EXPECT_EQ(daVisita(v, QStringLiteral("CRUN_INTER_OUT")).toInt(), antes + 1);
        EXPECT_EQ(daVisita(v, QStringLiteral("PRECAD_ID_OUT")).toLongLong(), precadId);
        EXPECT_FALSE(daVisita(v, QStringLiteral("DATA_OUT_ATUA")).isNull());
    }
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_ID_GENSET")).toLongLong(), gensetId);
    EXPECT_EQ(daVisita(gensetId, QStringLiteral("CRUN_ID_GENSET")).toLongLong(), crunId);
    EXPECT_EQ(daVisita(gensetId, QStringLiteral("CARG_ID")).toInt(), 1);
    EXPECT_EQ(daVisita(gensetId, QStringLiteral("TERM_ID_OUT")).toInt(), kTerminal);
    EXPECT_DOUBLE_EQ(daVisita(gensetId, QStringLiteral("CRUN_HORIMETRO")).toDouble(), 1200.5);
    EXPECT_EQ(daVisita(gensetId, QStringLiteral("CRUN_TQ01LAC01")).toString(), QStringLiteral("t1a"));
    EXPECT_TRUE(daVisita(gensetId, QStringLiteral("CRUN_VL_OUT")).isNull());
    EXPECT_EQ(daVisita(crunId, QStringLiteral("CRUN_PAYLOAD")).toString(), QStringLiteral("28000"));
    EXPECT_EQ(daVisita(crunId, QStringLiteral("AG_ID_OUT")).toLongLong(), agId);
    EXPECT_EQ(daVisita(crunId, QStringLiteral("MOTO_ID_OUT")).toInt(), 20);
    EXPECT_EQ(contagem(linhaReefer), QStringLiteral("5/1/4"));
    EXPECT_EQ(contagem(linhaGens), QStringLiteral("5/1/4"));
    EXPECT_EQ(integracao(crunId), (QStringList{QStringLiteral("SEX"), QStringLiteral("SVE"), QStringLiteral("TGO")}));
    EXPECT_EQ(integracao(gensetId), QStringList{QStringLiteral("SEX")});
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precadId}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 1);
    EXPECT_EQ(logs(), (QStringList{reefer + QStringLiteral("|Lib.Exportacao - Talvik|Liberacao|CLERK|Lib.Exportacao"),
                                   gerador + QStringLiteral("|Lib.Exportacao - Talvik|Liberacao|CLERK|Lib.Exportacao")}));

    // The pair shares its number and nothing else does: a third visit with it is refused.
    const qint64 terceira = recebida(numeroComDigito(QStringLiteral("MSCU555555")));
    EXPECT_THROW(executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_INTER_OUT = ? WHERE CRUN_ID = ?"), {antes + 1, terceira}), db::DbError);

    // Its correction moves no line and no appointment, and writes both visits again.
    l.correcao = true;
    l.numeroGenSet = gerador;
    const dados::LiberacaoExportacaoGravada c = dados::salvaLiberacaoExportacao(db(), l);
    EXPECT_EQ(c.intercambio, antes + 1);
    EXPECT_EQ(contagem(linhaReefer), QStringLiteral("5/1/4"));
    EXPECT_EQ(contagem(linhaGens), QStringLiteral("5/1/4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId}).toInt(), 1);
    EXPECT_EQ(integracao(gensetId), (QStringList{QStringLiteral("SEX"), QStringLiteral("SEX")}));
    EXPECT_EQ(daVisita(gensetId, QStringLiteral("CRUN_INTER_OUT")).toInt(), antes + 1);
}

// The external release's refusals before any write: the genset's line used up, a truck asking for
// more than the unit's payload, a truck without its MGW, a seal the line may not use.
TEST_P(GravacaoExportacao, ExternalRefusalsWriteNothing)
{
    const QString reefer = numeroComDigito(QStringLiteral("ROZU100001"));
    const QString gerador = numeroComDigito(QStringLiteral("ROZG100002"));
    const qint64 crunId = recebida(reefer, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PO"));
    const qint64 gensetId = recebida(gerador, kTipoGens);
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_PAYLOAD = 29000"));
    const qint64 precadId = preCadastroExp(kPlaca, 28000);
    dados::LiberacaoExportacao l = externa(reefer, crunId);
    l.TipoCntrId = kTipoReefer;
    l.CrunIdGenSet = gensetId;
    l.TipoGenSetId = kTipoGens;
    l.numeroGenSet = gerador;

    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 5, BKGCNTR_QTDSALDO = 0 WHERE BKGCNTR_ID = ?"), {linhaGens});
    EXPECT_EQ(recusa(l), dados::kSaldoBooking(kBooking));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 0, BKGCNTR_QTDSALDO = 5 WHERE BKGCNTR_ID = ?"), {linhaGens});

    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 29001 WHERE PRECAD_ID = ?"), {precadId});
    EXPECT_EQ(recusa(l), dados::kMgwAbaixoDoSolicitado);
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = NULL WHERE PRECAD_ID = ?"), {precadId});
    EXPECT_EQ(recusa(l), dados::kVeiculoSemMgw);
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 29000 WHERE PRECAD_ID = ?"), {precadId});

    l.lacreExportacao = QStringLiteral("XX");
    EXPECT_EQ(recusa(l), QStringLiteral("Lacre inválido !"));
    l.lacreExportacao = kLacre;
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = 1, CRUN_NUMERO = 'OUTR1234567' WHERE ITE_NUM_LACRE = ?"), {kLacre});
    EXPECT_EQ(recusa(l), QStringLiteral("Lacre já usado pelo container OUTR1234567"));
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, CRUN_NUMERO = NULL WHERE ITE_NUM_LACRE = ?"), {kLacre});

    // A payload equal to the unit's passes.
    EXPECT_NO_THROW(dados::salvaLiberacaoExportacao(db(), l));
}

// ---------------------------------------------------------------------------------------------------
// Several workstations at once

class ConcorrenciaExportacao : public TesteLiberacaoExportacao {
protected:
    struct Resultado {
        std::optional<int> numero;
        QString recusa;
        std::string falha;
    };
    // Each release on a connection of its own, all started together.
    std::vector<Resultado> aoMesmoTempo(const std::vector<dados::LiberacaoExportacao>& ls)
    {
        std::vector<Resultado> r(ls.size());
        std::atomic<int> prontas{0};
        const db::ConnectionSettings s = banco().parametros();
        const int n = int(ls.size());
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&, i] {
                try {
                    auto c = db::Connection::open(s);
                    ++prontas;
                    while (prontas.load() < n)
                        std::this_thread::yield();
                    r[i].numero = dados::salvaLiberacaoExportacao(*c, ls[i]).intercambio;
                } catch (const Recusa& x) {
                    r[i].recusa = x.mensagem();
                } catch (const std::exception& x) {
                    r[i].falha = x.what();
                }
            });
        for (auto& t : threads)
            t.join();
        return r;
    }
};

// Two releases against a line with a balance of one: one goes out, the other is told the balance.
// Two releases taking one seal: one is refused with the seal's words.
TEST_P(ConcorrenciaExportacao, TheLastUnitAndOneSealGoToOneReleaseEach)
{
    const QString a = numeroComDigito(QStringLiteral("MSCU300001")), b = numeroComDigito(QStringLiteral("MSCU300002"));
    std::vector<dados::LiberacaoExportacao> ls = {interna(a, recebida(a)), interna(b, recebida(b))};
    ls[1].lacreExportacao = QStringLiteral("ROZ1002");
    std::vector<Resultado> r = aoMesmoTempo(ls);
    EXPECT_EQ(r[0].falha + r[1].falha, "");
    EXPECT_EQ(int(r[0].numero.has_value()) + int(r[1].numero.has_value()), 1);
    EXPECT_EQ(r[0].recusa + r[1].recusa, dados::kSaldoBooking(kBooking));
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("10/10/0"));

    // One free seal typed on two units, with balance for both.
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 20, BKGCNTR_QTDSALDO = 10 WHERE BKGCNTR_ID = ?"), {linhaDry});
    executa(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) "
                           "SELECT ALC_ID, 'ROZ1003', 1003, DEPOT_ID FROM ARMADOR_LACRE"));
    const QString c = numeroComDigito(QStringLiteral("MSCU300003")), d = numeroComDigito(QStringLiteral("MSCU300004"));
    ls = {interna(c, recebida(c)), interna(d, recebida(d))};
    for (auto& l : ls)
        l.lacreExportacao = QStringLiteral("ROZ1003");
    r = aoMesmoTempo(ls);
    EXPECT_EQ(r[0].falha + r[1].falha, "");
    EXPECT_EQ(int(r[0].numero.has_value()) + int(r[1].numero.has_value()), 1);
    EXPECT_TRUE((r[0].recusa + r[1].recusa).startsWith(QStringLiteral("Lacre já usado pelo container ")));
}

// Eight releases at once, with balance and seals for all: no number is given twice.
TEST_P(ConcorrenciaExportacao, EightReleasesNeverShareANumber)
{
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 20, BKGCNTR_QTDSAIDO = 0, BKGCNTR_QTDSALDO = 20 WHERE BKGCNTR_ID = ?"), {linhaDry});
    std::vector<dados::LiberacaoExportacao> ls;
    for (int n = 0; n < 8; ++n) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU4%1").arg(n, 5, 10, QLatin1Char('0')));
        ls.push_back(interna(numero, recebida(numero)));
        ls.back().lacreExportacao.clear();
    }
    const int antes = contador();
    const std::vector<Resultado> r = aoMesmoTempo(ls);
    QSet<int> numeros;
    for (const Resultado& x : r) {
        EXPECT_EQ(x.falha, "");
        EXPECT_EQ(x.recusa, QString());
        if (x.numero)
            numeros.insert(*x.numero);
    }
    EXPECT_EQ(numeros.size(), 8);
    EXPECT_EQ(contador(), antes + 8);
    EXPECT_EQ(contagem(linhaDry), QStringLiteral("20/8/12"));
}

}  // namespace

QV_NOS_DOIS_BANCOS(GravacaoExportacao);
QV_NOS_DOIS_BANCOS(ConcorrenciaExportacao);
