// The road-transfer release's save without the screen, on both engines: the visit's state read inside
// the transaction (a release another workstation made meanwhile is never saved over), and the truck's
// pre-registration with its export appointment counted once.
#include "TelaLiberacaoTransferencia.h"

#include "common/Gravacao.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/Visitas.h"

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoLiberacaoTransferencia : public TesteLiberacaoTransferencia {
protected:
    dados::LiberacaoTransferencia liberacao(qint64 crunId, const QString& placa = kPlaca)
    {
        dados::LiberacaoTransferencia l;
        l.numero = kNumero;
        l.crunId = crunId;
        l.saida = agoraServidor().addSecs(-60);
        l.typeId = kTipoDry;
        l.armId = kLinha;
        l.transpId = kTransp;
        l.termId = kTerminal;
        l.portId = kPorto;
        l.placa = placa;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("jose da silva");
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
    QString agendamentoEm(qint64 agId)
    {
        auto q = db().exec(QStringLiteral("SELECT AG_SALDO, AG_STATUS FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId});
        return q.next() ? q.value(0).toString() + QLatin1Char('|') + q.value(1).toString().trimmed() : QString();
    }
};

// The screen loaded the visit open, or as released; the visit is found in the other state when the save
// runs (another workstation released it, or it is open again): refused, and nothing is written.
TEST_P(GravacaoLiberacaoTransferencia, AVisitInAnotherStateThanTheScreenLoadedIsRefused)
{
    const qint64 crun = noDeposito();
    const qint64 outra = noDeposito(numeroComDigito(QStringLiteral("MSCU700001")));
    const dados::TransferenciaLiberada primeira = dados::salvaLiberacaoTransferencia(db(), liberacao(crun, QStringLiteral("AAA1A11")));
    EXPECT_TRUE(primeira.nova);
    EXPECT_EQ(primeira.intercambio, 42);

    const struct {
        const char* caso;
        qint64 visita;
        bool correcao;
    } casos[] = {{"liberada em outra estacao", crun, false}, {"ainda aberta", outra, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dados::LiberacaoTransferencia l = liberacao(c.visita, QStringLiteral("BBB2B22"));
        l.correcao = c.correcao;
        try {
            dados::salvaLiberacaoTransferencia(db(), l);
            ADD_FAILURE() << "gravou";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), dados::kVisitaNaoEstaMaisAberta);
        }
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE PLACA_OUT = 'BBB2B22'")), 0);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT PLACA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("AAA1A11"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {outra}).toString(), QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(integracoes(), 1);
    EXPECT_EQ(logs().size(), 1);
}

// A truck the screen took without a pre-registration still closes the plate's open one, which brings
// its own appointment; a correction closes nothing again and counts the truck off no appointment twice.
TEST_P(GravacaoLiberacaoTransferencia, ThePlatesPreRegistrationBringsItsAppointmentCountedOnce)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = documento(QStringLiteral("BKG-T1"));
    const qint64 ag = agendamento(3);
    const qint64 precad = preCadastroTra({.bkgId = bkg, .agId = ag});
    const dados::TransferenciaLiberada g = dados::salvaLiberacaoTransferencia(db(), liberacao(crun));
    EXPECT_EQ(g.precadId, precad);
    EXPECT_EQ(g.agId, ag);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN")).toLongLong(), precad);
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_ID_OUT FROM CNTR_RUN")).toLongLong(), ag);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(agendamentoEm(ag), QStringLiteral("2|NORMAL"));

    dados::LiberacaoTransferencia l = liberacao(crun);
    l.correcao = true;
    l.precadId = precad;
    l.agId = ag;
    const dados::TransferenciaLiberada c = dados::salvaLiberacaoTransferencia(db(), l);
    EXPECT_FALSE(c.nova);
    EXPECT_EQ(c.intercambio, 42);
    EXPECT_EQ(agendamentoEm(ag), QStringLiteral("2|NORMAL"));
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Alteracao|CLERK|Lib.Trans.Rod"));
}

// The plate's open "TRA" row is the truck's whether or not the truck was refused: recorded on the visit,
// closed, and its appointment counted off.
TEST_P(GravacaoLiberacaoTransferencia, ARefusedTrucksOpenRowIsRecordedAndClosed)
{
    const qint64 crun = noDeposito();
    const qint64 ag = agendamento(3);
    const qint64 precad = preCadastroTra({.bkgId = documento(QStringLiteral("BKG-T1")), .agId = ag, .recusa = QStringLiteral("T")});
    const dados::TransferenciaLiberada g = dados::salvaLiberacaoTransferencia(db(), liberacao(crun));
    EXPECT_EQ(g.precadId, precad);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN")).toLongLong(), precad);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(agendamentoEm(ag), QStringLiteral("2|NORMAL"));
}

// A document whose booking had no line for the unit's type moved nothing at the release; undoing the
// release gives nothing back to a line of that type added since. One that moved gets its unit back.
TEST_P(GravacaoLiberacaoTransferencia, UndoingTheReleaseGivesTheLineBackOnlyWhatTheReleaseTook)
{
    const qint64 semLinha = documento(QStringLiteral("BKG-R1"), kLinha, kTipoReefer);
    const qint64 comLinha = documento(QStringLiteral("BKG-D1"));
    const struct {
        const char* caso;
        qint64 bkg;
        int saidosAposLiberar, saidosAposExcluir;
    } casos[] = {{"sem linha do tipo", semLinha, 2, 2}, {"com linha", comLinha, 1, 0}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QStringLiteral("MSCU80000%1").arg(n++));
        const qint64 crun = noDeposito(numero);
        dados::LiberacaoTransferencia l = liberacao(crun);
        l.numero = numero;
        l.bkgId = c.bkg;
        l.documento = QStringLiteral("DOC");
        dados::salvaLiberacaoTransferencia(db(), l);
        if (c.bkg == semLinha)
            executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                   "VALUES (?, ?, 5, 2, 3)"),
                    {semLinha, kTipoDry});
        EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ?"), {c.bkg, kTipoDry}).toInt(),
                  c.saidosAposLiberar);
        dados::desfazSaida(db(), crun);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ? AND BKGCNTR_QTDSAIDO = ? "
                                       "AND BKGCNTR_QTDSALDO = ?"),
                        {c.bkg, kTipoDry, c.saidosAposExcluir, 5 - c.saidosAposExcluir}),
                  1);
    }
}

QV_NOS_DOIS_BANCOS(GravacaoLiberacaoTransferencia);

}  // namespace
