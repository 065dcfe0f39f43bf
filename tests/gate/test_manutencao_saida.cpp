// The gate-out correction on its real screen and both engines: from the visit list to the rows written
// in one transaction (visit, seal item, pre-registration, log, hand-off), the activity change, the
// columns each activity writes, the booking counts, the seal re-stamp, and a gate-out undone or a
// booking line used up by another workstation meanwhile.
#include "TelaPortaria.h"

#include "common/Campos.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "containers/regras/Lacres.h"
#include "gate/FormulariosPortaria.h"
#include "gate/manutencao/dados/Correcao.h"
#include "gate/manutencao/dados/ManutencaoSaida.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutSaida.h"
#include "planning/dados/Bookings.h"
#include "shell/Repasse.h"
#include "shell/frmPrincipal.h"
#include "support/OutraEstacao.h"

#include <QDateEdit>
#include <QPointer>
#include <QTableView>

using namespace qv;
using namespace qv::test;
using manutencao::frmManut;
using manutencao::frmManutSaida;

namespace {

const QString kNumero = numeroComDigito(QStringLiteral("MSCU765432"));
const QString kOutro = numeroComDigito(QStringLiteral("MSCU765431"));

class ManutencaoSaida : public TestePortaria {
protected:
    static constexpr int kRoz = 7, kLeasing = 8, kCliente = 40, kCarga = 50, kPorto2 = 32, kB1 = 61, kB2 = 62;
    inline static const QDateTime kSaida = QDateTime(QDate(2025, 3, 12), QTime(10, 15));

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'ROZ', 'ROZ LINES', 'A', 'T')"), {kRoz});
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'TEX', 'TEXTAINER', 'L', 'T')"), {kLeasing});
        executa(QStringLiteral("UPDATE CNTR_TYPE SET TYPE_LACRE = 'S' WHERE TYPE_ID = ?"), {kTipoDry});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP', 'EXPORTADORA')"), {kCliente});
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (?, 'GER', 'GERAL')"), {kCarga});
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'NLRTM', 'ROTTERDAM')"), {kPorto2});
        for (auto [id, numero] : {std::pair{kB1, "B1"}, std::pair{kB2, "B2"}}) {
            executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT) "
                                   "VALUES (?, ?, ?, ?, ?, '123N', ?, ?)"),
                    {id, QString::fromLatin1(numero), kRoz, kCliente, kNavio, kPorto2, kPorto});
        }
        // B1: five ordered, one gone; B2: two ordered, one gone (one left).
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 5, 1, 4)"), {kB1, kTipoDry});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 2, 1, 1)"), {kB2, kTipoDry});
        registraFormulariosPortaria();
        sessao().AcessoId = -1;
        sessao().UsuarioMaster = true;
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            principal_.reset();
            processa();
        }
        TestePortaria::TearDown();
    }

    struct Cenario {
        qint64 cntrId = 0, crunId = 0, precadId = 0, itemId = 0;
    };
    // An export gate-out (11) of line ROZ on booking B1, released against its pre-registration (dated
    // 08:00), that took seal AB0003 of the line's box.
    Cenario exportacao(const QString& numero = kNumero, const QString& lacre = QStringLiteral("AB0003"), int numeroLacre = 3)
    {
        Cenario s;
        s.cntrId = unidade(numero);
        s.precadId = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, PRECAD_PLACA, DEPOT_ID) "
                                           "VALUES ('EXP', 'T', ?, ?, 'ABC1D23', ?) RETURNING PRECAD_ID"),
                            {QDateTime(QDate(2025, 3, 12), QTime(8, 0)), kB1, kDeposito});
        s.crunId = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, ARM_ID_OUT, "
                                         "DEPOT_ID, DATA_IN, DATA_OUT, TRANSP_ID_IN, TRANSP_ID_OUT, PLACA_OUT, MOTOR_OUT, NAV_ID_OUT, VIAGEM_OUT, "
                                         "PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, CLIENTE_ID_OUT, CARG_ID, BKG_ID, PRECAD_ID_OUT, LACRE_EXPORT, "
                                         "LACRE_PORTA, TEMPERATURA, CRUN_INTER_OUT) "
                                         "VALUES (?, ?, 'T', 1, 11, ?, ?, ?, ?, ?, ?, ?, 'ABC1D23', 'JOSE', ?, '123N', ?, ?, ?, ?, ?, ?, ?, 'T1', '5', ?) "
                                         "RETURNING CRUN_ID"),
                          {numero, s.cntrId, kRoz, kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(9, 0)), kSaida, kTransp, kTransp,
                           kNavio, kPorto2, kPorto, kCliente, kCarga, kB1, s.precadId, lacre, 900 + s.cntrId});
        const QVariant caixa = valor(QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ARM_ID = ?"), {kRoz});
        const qint64 alc = caixa.isValid() ? caixa.toLongLong()
                                           : insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA) "
                                                                   "VALUES (?, ?, 'CX1', 'AB') RETURNING ALC_ID"),
                                                    {kRoz, kDeposito});
        s.itemId = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID, CRUN_ID, ITE_DATA, "
                                         "CRUN_NUMERO, ACTVY_ID) VALUES (?, ?, ?, ?, ?, ?, ?, 11) RETURNING ITE_ID"),
                          {alc, lacre, numeroLacre, kDeposito, s.crunId, kSaida, numero});
        return s;
    }

    frmPrincipal* principal()
    {
        if (!principal_) {
            principal_ = std::make_unique<frmPrincipal>();
            principal_->resize(1600, 1200);
            mostra(principal_.get());
        }
        return principal_.get();
    }
    frmManut* lista()
    {
        auto* p = principal();
        p->escolhe(QStringLiteral("mnuManut"));
        return qobject_cast<frmManut*>(p->formularioAberto(QStringLiteral("frmManut")));
    }
    frmManutSaida* correcao() { return qobject_cast<frmManutSaida*>(principal()->formularioAberto(QStringLiteral("frmManutSaida"))); }
    // Searches the number and double-clicks the visit's gate-out column.
    frmManutSaida* abreCorrecao(qint64 crunId, const QString& numero = kNumero)
    {
        frmManut* f = lista();
        digita(f, QStringLiteral("txtDado"), numero.left(4));
        clica(f, QStringLiteral("cmdConsultar"));
        const auto& linhas = f->modelo()->linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].crunId == crunId)
                duploClique(acha<QTableView>(f, QStringLiteral("msfTrack")), i, 7);
        return correcao();
    }
    void escolheAtividade(QWidget* t, int atividade)
    {
        auto* combo = acha<QComboBox>(t, QStringLiteral("cboAtividade"));
        combo->setEditText(QString());
        combo->showPopup();
        combo->hidePopup();
        const int i = combo->findData(atividade);
        ASSERT_GE(i, 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    QLineEdit* caixa(QWidget* w, const char* nome) { return acha<QLineEdit>(w, QString::fromLatin1(nome)); }
    // The queue as "STATUS:key", in the order the rows went in.
    QStringList fila()
    {
        QStringList r;
        db::Leitor l = db().le(QStringLiteral("SELECT STATUS, CHAVE_ID FROM INTEGRACAO ORDER BY ID"), {});
        while (l.proxima())
            r << l.texto(QStringLiteral("STATUS")).trimmed() + QLatin1Char(':') + QString::number(l.inteiro(QStringLiteral("CHAVE_ID")));
        return r;
    }
    static QString fila(const char* status, qint64 chave) { return QString::fromLatin1(status) + QLatin1Char(':') + QString::number(chave); }
    void limpaFila() { executa(QStringLiteral("DELETE FROM INTEGRACAO")); }
    int linhasLog() { return conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")); }
    std::pair<int, int> saldo(int bkg)
    {
        db::Leitor l = db().le(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        l.proxima();
        return {int(l.inteiro(QStringLiteral("BKGCNTR_QTDSAIDO"))), int(l.inteiro(QStringLiteral("BKGCNTR_QTDSALDO")))};
    }
    // The record a save of the loaded screen would write, for the data-level cases.
    dados::CorrecaoSaida registro(const Cenario& s, int atividade)
    {
        dados::CorrecaoSaida k;
        k.crunId = s.crunId;
        k.numero = kNumero;
        k.atividade = atividade;
        k.dataSaida = kSaida;
        k.carimboCarregado = kSaida;
        k.depotId = kDeposito;
        k.precadId = s.precadId;
        k.transpId = kTransp;
        k.placa = QStringLiteral("ABC1D23");
        k.armId = kRoz;
        k.leasId = kLeasing;
        k.termId = kTerminal;
        k.cargId = kCarga;
        k.portFinalId = kPorto;
        k.portDescId = kPorto2;
        k.navId = kNavio;
        k.clienteId = kCliente;
        k.viagem = QStringLiteral("123N");
        k.bkgId = kB1;
        k.bkgNumero = QStringLiteral("B1");
        k.armadorId = kRoz;
        k.tipoLacre = QStringLiteral("S");
        k.codigoLinha = QStringLiteral("ROZ");
        k.usuario = QStringLiteral("CLERK");
        return k;
    }
    std::unique_ptr<frmPrincipal> principal_;
};

// The main road: an export gate-out opens from the list's gate-out column; saved as it is (11 with its
// pre-registration) it queues "CVE", "SVE", "SEX" in that order; corrected to 17 with a new exit time,
// one transaction writes the visit, the seal item (17, the new stamp), the pre-registration's date, one
// log row and "SVI" only, keeps the interchange number, and rebuilds the list.
TEST_P(ManutencaoSaida, CorrectsAnExportGateOutWholeFromTheList)
{
    const Cenario s = exportacao();
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(t->CrunId(), s.crunId);
    EXPECT_EQ(t->PreCadastroId(), s.precadId);
    EXPECT_EQ(t->TipoLacre(), QStringLiteral("S"));
    EXPECT_EQ(t->ArmadorId(), kRoz);
    EXPECT_EQ(caixa(t, "txtLacreExp")->text(), QStringLiteral("AB0003"));
    EXPECT_FALSE(caixa(t, "txtLacreExp")->isEnabled());
    EXPECT_EQ(caixa(t, "txtNBooking")->text(), QStringLiteral("B1"));
    EXPECT_EQ(caixa(t, "txtPortoDesc")->text(), QStringLiteral("NLRTM"));
    EXPECT_EQ(caixa(t, "txtPortoFinal")->text(), QStringLiteral("BRSSZ"));
    EXPECT_EQ(caixa(t, "rozHora")->text(), QStringLiteral("10:15"));
    EXPECT_EQ(textoMascarado(caixa(t, "rozDTPEntrada")), QStringLiteral("12/03/2025"));
    EXPECT_FALSE(caixa(t, "txtAtiv")->isEnabled());

    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(fila(), (QStringList{fila("CVE", s.precadId), fila("SVE", s.crunId), fila("SEX", s.crunId)}));
    limpaFila();

    t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    escolheAtividade(t, 17);
    caixa(t, "rozHora")->setText(QStringLiteral("10:45"));
    caixa(t, "rozHoraPre")->setText(QStringLiteral("07:30"));
    QPointer<frmManutSaida> janela = t;
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());

    const QDateTime nova(QDate(2025, 3, 12), QTime(10, 45));
    db::Leitor v = db().le(QStringLiteral("SELECT ACTVY_ID_OUT, DATA_OUT, CRUN_COMPLETED, CRUN_INTER_OUT, LACRE_EXPORT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                           {s.crunId});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_OUT")), 17);
    EXPECT_EQ(v.dataHora(QStringLiteral("DATA_OUT")), nova);
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_COMPLETED")), QStringLiteral("T"));
    EXPECT_EQ(v.inteiro(QStringLiteral("CRUN_INTER_OUT")), 900 + s.cntrId);
    EXPECT_EQ(v.texto(QStringLiteral("LACRE_EXPORT")).trimmed(), QStringLiteral("AB0003"));
    db::Leitor i = db().le(QStringLiteral("SELECT ACTVY_ID, ITE_DATA, CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId});
    ASSERT_TRUE(i.proxima());
    EXPECT_EQ(i.inteiro(QStringLiteral("ACTVY_ID")), 17);
    EXPECT_EQ(i.dataHora(QStringLiteral("ITE_DATA")), nova);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {s.precadId})),
              QDateTime(QDate(2025, 3, 12), QTime(7, 30)));
    EXPECT_EQ(logs().size(), 2);
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Manut.Saida - Talvik|Alteracao|CLERK|Manut.Saida"));
    EXPECT_EQ(fila(), QStringList{fila("SVI", s.crunId)});
    EXPECT_EQ(saldo(kB1), std::make_pair(1, 4));   // an unchanged booking moves nothing
    frmManut* f = qobject_cast<frmManut*>(principal()->formularioAberto(QStringLiteral("frmManut")));
    ASSERT_GE(f->modelo()->rowCount(), 1);
    EXPECT_EQ(f->modelo()->texto(0, 8), QStringLiteral("12/03/2025 10:45"));
}

// Saved untouched, the gate-out's moment and its pre-registration's come back with their seconds, and
// the export seal's use stamp moves with the gate-out's moment as stored.
TEST_P(ManutencaoSaida, AnUntouchedSaveKeepsTheStoredMomentsWhole)
{
    const Cenario s = exportacao();
    const QDateTime saida(QDate(2025, 3, 12), QTime(10, 15, 45)), pre(QDate(2025, 3, 12), QTime(8, 0, 17));
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ? WHERE CRUN_ID = ?"), {saida, s.crunId});
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ITE_DATA = ? WHERE ITE_ID = ?"), {saida, s.itemId});
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {pre, s.precadId});
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId})), saida);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {s.precadId})), pre);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT ITE_DATA FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId})), saida);
    EXPECT_EQ(linhasLog(), 1);
}

// A failure on the save's last row (the hand-off queue) leaves nothing of the correction.
TEST_P(ManutencaoSaida, AFailureOnTheLastRowLeavesNothing)
{
    const Cenario s = exportacao();
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_FILA BEFORE INSERT ON INTEGRACAO WHEN NEW.STATUS = 'SVI' BEGIN SELECT RAISE(ABORT, 'fila recusada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA_FILA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'fila recusada'; END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_FILA BEFORE INSERT ON INTEGRACAO FOR EACH ROW WHEN (NEW.STATUS = 'SVI') EXECUTE FUNCTION FN_FALHA_FILA()"));
    }
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    escolheAtividade(t, 17);
    caixa(t, "rozHora")->setText(QStringLiteral("10:45"));
    caixa(t, "rozHoraPre")->setText(QStringLiteral("07:30"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), 11);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId})), kSaida);
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId}).toInt(), 11);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADASTRO WHERE PRECAD_ID = ?"), {s.precadId})),
              QDateTime(QDate(2025, 3, 12), QTime(8, 0)));
    EXPECT_EQ(linhasLog(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")), 0);
    EXPECT_NE(correcao(), nullptr);
}

// The activity change from an export, one case a row: what each movement enables and empties.
TEST_P(ManutencaoSaida, TheActivityChangeSetsItsFields)
{
    const Cenario s = exportacao();
    struct Caso {
        int atividade;
        bool navio, booking, cliente, terminal, leasing;   // enabled afterwards
        const char* bookingTexto;                          // what the booking box holds
        const char* lacreExp;                              // what the export seal box holds
    };
    const Caso casos[] = {
        {12, true, false, false, true, false, "", ""},
        {13, false, false, false, true, true, "", ""},
        {14, false, true, false, true, false, "B1", "AB0003"},
        {15, true, true, true, false, false, "B1", "AB0003"},
        {16, true, true, true, false, false, "B1", "AB0003"},
        {17, true, true, true, false, false, "B1", "AB0003"},
        {18, true, true, true, false, false, "B1", "AB0003"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.atividade);
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        escolheAtividade(t, k.atividade);
        EXPECT_EQ(caixa(t, "txtAtiv")->text(), QString::number(k.atividade));
        EXPECT_EQ(caixa(t, "txtCodNav")->isEnabled(), k.navio);
        EXPECT_EQ(caixa(t, "txtNBooking")->isEnabled(), k.booking);
        EXPECT_EQ(caixa(t, "txtCodCliente")->isEnabled(), k.cliente);
        EXPECT_EQ(caixa(t, "txtTerminal")->isEnabled(), k.terminal);
        EXPECT_EQ(caixa(t, "txtLeasing")->isEnabled(), k.leasing);
        EXPECT_EQ(caixa(t, "txtNBooking")->text(), QString::fromLatin1(k.bookingTexto));
        EXPECT_EQ(caixa(t, "txtLacreExp")->text(), QString::fromLatin1(k.lacreExp));
        // Only the four movements 11 to 14 change the fields; the others leave them as loaded.
        EXPECT_EQ(caixa(t, "txtCodNav")->text().isEmpty(), k.atividade <= 14);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// The columns each activity writes over an export's visit: written, emptied or kept.
TEST_P(ManutencaoSaida, EachActivityWritesItsOwnColumns)
{
    struct Caso {
        int atividade;
        bool navio, destino, cliente, carga, lacre, leasing;   // not null afterwards
    };
    const Caso casos[] = {
        {11, true, true, true, true, true, false},
        {12, true, false, false, true, false, false},
        {13, false, false, false, true, false, true},
        {14, false, false, false, true, false, false},
        {15, true, true, true, true, true, false},
        {16, true, true, true, true, false, false},
        {18, true, true, true, true, true, false},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.atividade);
        const QString numero = numeroComDigito(QStringLiteral("MSCU70%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero);
        dados::CorrecaoSaida r = registro(s, k.atividade);
        r.numero = numero;
        r.lacreExport = k.atividade == 11 ? QStringLiteral("AB0003") : QString();
        ASSERT_NO_THROW(db().transaction([&] { dados::gravaCorrecaoSaida(db(), r); }));
        db::Leitor v = db().le(QStringLiteral("SELECT ACTVY_ID_OUT, NAV_ID_OUT, PORT_ID_DEST_OUT, CLIENTE_ID_OUT, CARG_ID, LACRE_EXPORT, "
                                              "LEAS_ID_OUT, ARM_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                               {s.crunId});
        ASSERT_TRUE(v.proxima());
        EXPECT_EQ(v.inteiro(QStringLiteral("ACTVY_ID_OUT")), k.atividade);
        EXPECT_EQ(!v.nulo(QStringLiteral("NAV_ID_OUT")), k.navio);
        EXPECT_EQ(!v.nulo(QStringLiteral("PORT_ID_DEST_OUT")), k.destino);
        EXPECT_EQ(!v.nulo(QStringLiteral("CLIENTE_ID_OUT")), k.cliente);
        EXPECT_EQ(!v.nulo(QStringLiteral("CARG_ID")), k.carga);
        EXPECT_EQ(!v.nulo(QStringLiteral("LACRE_EXPORT")), k.lacre);
        EXPECT_EQ(!v.nulo(QStringLiteral("LEAS_ID_OUT")), k.leasing);
        EXPECT_EQ(v.inteiro(QStringLiteral("ARM_ID_OUT")), k.atividade == 15 || k.atividade == 18 ? kLeasing : kRoz);
        executa(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM"));
    }
}

// The hand-off rows of each activity and line, in the order they are queued.
TEST(CodigosIntegracaoSaida, FollowTheActivityAndTheLine)
{
    struct Caso {
        int atividade;
        const char* linha;
        bool preCadastro;
        QStringList codigos;
    };
    const Caso casos[] = {
        {11, "ROZ", true, {QStringLiteral("CVE"), QStringLiteral("SVE"), QStringLiteral("SEX")}},
        {11, "ZEV", false, {QStringLiteral("SVE"), QStringLiteral("SEX")}},
        {11, "MSC", true, {QStringLiteral("SEX")}},
        {17, "ZIV", true, {QStringLiteral("SVI")}},
        {17, "MSC", true, {}},
        {12, "ROZ", false, {QStringLiteral("SEB")}},
        {15, "ROZ", false, {QStringLiteral("SON")}},
        {18, "ROZ", false, {}},
        {20, "ROZ", false, {}},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(dados::codigosIntegracaoSaida(k.atividade, QString::fromLatin1(k.linha), k.preCadastro), k.codigos) << k.atividade << k.linha;
}

// A booking changed on the screen: the old line gets the unit back and the new one takes it; a new
// line without balance refuses the save with nothing written.
TEST_P(ManutencaoSaida, AChangedBookingMovesBothLinesOrNothing)
{
    const Cenario s = exportacao();
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B2"));
    foca(t, QStringLiteral("txtViagem"));
    ASSERT_EQ(prompts.textos(), QStringList());
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), kB2);
    EXPECT_EQ(saldo(kB1), std::make_pair(0, 5));
    EXPECT_EQ(saldo(kB2), std::make_pair(2, 0));

    // Back to B1, then onto B2 again with no balance left there.
    const Cenario outro = exportacao(kOutro, QStringLiteral("AB0004"), 4);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 1, BKGCNTR_QTDSALDO = 4 WHERE BKG_ID = ?"), {kB1});
    const int logsAntes = linhasLog();
    t = abreCorrecao(outro.crunId, kOutro);
    ASSERT_NE(t, nullptr);
    prompts.limpa();
    digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B2"));
    foca(t, QStringLiteral("txtViagem"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(QStringLiteral("B2"))});
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {outro.crunId}).toInt(), kB1);
    EXPECT_EQ(saldo(kB1), std::make_pair(1, 4));
    EXPECT_EQ(saldo(kB2), std::make_pair(2, 0));
    EXPECT_EQ(linhasLog(), logsAntes);
}

// A booking that does not list the unit's type is refused, Gravar disabled, and then forgotten: a
// later valid booking enables Gravar again and the refused one is never written.
TEST_P(ManutencaoSaida, ARefusedBookingIsForgotten)
{
    const Cenario s = exportacao();
    executa(QStringLiteral("UPDATE BKGCNTR SET TYPE_ID = ? WHERE BKG_ID = ?"), {kTipoReefer, kB2});
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B2"));
    foca(t, QStringLiteral("txtViagem"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Tipo do container não cadastrado no booking !")});
    EXPECT_FALSE(acha<QPushButton>(t, QStringLiteral("cmdGravar"))->isEnabled());
    EXPECT_EQ(caixa(t, "txtNBooking")->property("tag").toString(), QStringLiteral("0"));
    // The check run last decides Gravar: a free ventilation seal enables it again, and leaving the
    // emptied booking box leaves it as it is.
    struct Passo {
        const char* caixa;
        const char* texto;
        bool gravar;
    };
    for (const Passo& k : {Passo{"txtLacreVent", "V9", true}, Passo{"txtNBooking", "B2", false}, Passo{"txtNBooking", "", false}}) {
        SCOPED_TRACE(std::string(k.caixa) + " " + k.texto);
        digita(t, QString::fromLatin1(k.caixa), QString::fromLatin1(k.texto));
        foca(t, QStringLiteral("txtViagem"));
        EXPECT_EQ(acha<QPushButton>(t, QStringLiteral("cmdGravar"))->isEnabled(), k.gravar);
    }
    prompts.limpa();
    digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B1"));
    foca(t, QStringLiteral("txtViagem"));
    EXPECT_TRUE(acha<QPushButton>(t, QStringLiteral("cmdGravar"))->isEnabled());
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), kB1);
}

// Each booking look-up first empties what the one before filled (ship, both ports, client, voyage) and
// the clerk did not type over: a booking not found, refused for the unit's type or emptied leaves none
// of an earlier booking's values for the save, which then asks for them; the visit keeps its own.
TEST_P(ManutencaoSaida, ABookingLookUpLeavesNothingOfTheBookingBefore)
{
    const Cenario s = exportacao();
    // No export seal recorded: only the flag of a booking's client would waive it.
    executa(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = NULL WHERE CRUN_ID = ?"), {s.crunId});
    constexpr int kB3 = 63, kB4 = 64, kNavio3 = 34, kPorto3 = 35, kCliente3 = 41;
    executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'EVRA', 'EVER ALOT')"), {kNavio3});
    executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'DEHAM', 'HAMBURG')"), {kPorto3});
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_LACRE) VALUES (?, 'SEM', 'SEM LACRE', 'F')"),
            {kCliente3});
    for (auto [id, numero, tipo] : {std::tuple{kB3, "B3", kTipoDry}, std::tuple{kB4, "B4", kTipoReefer}}) {
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT) "
                               "VALUES (?, ?, ?, ?, ?, '9S', ?, ?)"),
                {id, QString::fromLatin1(numero), kRoz, kCliente3, kNavio3, kPorto3, kPorto3});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 5, 0, 5)"),
                {id, tipo});
    }
    struct Caso {
        const char* segundo;    // the look-up after B3's
        const char* mensagem;   // what it says
        bool gravar;            // Gravar still enabled
    };
    const Caso casos[] = {
        {"B9", "Booking não Localizado !", true},
        {"B4", "Tipo do container não cadastrado no booking !", false},
        {"", nullptr, true},
    };
    const auto codigos = [&](frmManutSaida* t) {
        QStringList r;
        for (const char* nome : {"txtCodNav", "txtPortoDesc", "txtPortoFinal", "txtCodCliente", "txtViagem"})
            r << caixa(t, nome)->text();
        return r;
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.segundo);
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        prompts.limpa();
        digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B3"));
        foca(t, QStringLiteral("txtLacreTerm"));
        ASSERT_EQ(codigos(t), (QStringList{QStringLiteral("EVRA"), QStringLiteral("DEHAM"), QStringLiteral("DEHAM"), QStringLiteral("SEM"),
                                           QStringLiteral("9S")}));
        // The clerk's own voyage stays.
        digita(t, QStringLiteral("txtViagem"), QStringLiteral("77X"));
        digita(t, QStringLiteral("txtNBooking"), QString::fromLatin1(k.segundo));
        foca(t, QStringLiteral("txtLacreTerm"));
        EXPECT_EQ(prompts.textos(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList());
        EXPECT_EQ(codigos(t), (QStringList{QString(), QString(), QString(), QString(), QStringLiteral("77X")}));
        EXPECT_EQ(caixa(t, "txtNBooking")->property("tag").toString(), QStringLiteral("0"));
        prompts.limpa();
        ASSERT_EQ(acha<QPushButton>(t, QStringLiteral("cmdGravar"))->isEnabled(), k.gravar);
        if (k.gravar) {
            // (A booking not found keeps the focus: leaving it for Gravar tells it again.)
            clica(t, QStringLiteral("cmdGravar"));
            EXPECT_TRUE(prompts.textos().contains(QStringLiteral("Por favor digite o Lacre de Exportação !"))) << prompts.textos().join('|').toStdString();
        }
        db::Leitor v = db().le(QStringLiteral("SELECT NAV_ID_OUT, CLIENTE_ID_OUT, BKG_ID, VIAGEM_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
        ASSERT_TRUE(v.proxima());
        EXPECT_EQ(v.inteiro(QStringLiteral("NAV_ID_OUT")), kNavio);
        EXPECT_EQ(v.inteiro(QStringLiteral("CLIENTE_ID_OUT")), kCliente);
        EXPECT_EQ(v.inteiro(QStringLiteral("BKG_ID")), kB1);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// A visit gone, or one without a gate-out activity, opens the screen empty, with no message; a
// gate-out without its moment, or one whose required reference is missing, is refused with one
// message and no form.
TEST_P(ManutencaoSaida, AVisitWithoutAGateOutOpensEmptyAndOneTheLoadCannotShowIsRefused)
{
    const Cenario s = exportacao();
    const qint64 outro = unidade(kOutro);
    const qint64 aberta = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) "
                                                "VALUES (?, ?, 'F', 1, ?, ?, ?) RETURNING CRUN_ID"),
                                 {kOutro, outro, kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(9, 0))});
    const qint64 semData = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, "
                                                 "DEPOT_ID, DATA_IN) VALUES (?, ?, 'T', 1, 12, ?, ?, ?) RETURNING CRUN_ID"),
                                  {kOutro, outro, kRoz, kDeposito, QDateTime(QDate(2025, 3, 1), QTime(9, 0))});
    for (const qint64 crunId : {qint64(999999), aberta}) {
        SCOPED_TRACE(crunId);
        prompts.limpa();
        repasse().CrunSelecionado = crunId;
        QWidget* w = frmManutSaida::cria();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(prompts.textos(), QStringList());
        for (const char* nome : {"txtAtiv", "txtCodArm", "txtPlaca", "txtNBooking"}) {
            EXPECT_EQ(caixa(w, nome)->text(), QString()) << nome;
            EXPECT_TRUE(caixa(w, nome)->isEnabled()) << nome;
        }
        delete w;
    }
    executa(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_OUT = NULL WHERE CRUN_ID = ?"), {s.crunId});
    for (const auto& [crunId, mensagem] : {std::pair{semData, dados::kVisitaSemSaida},
                                           std::pair{s.crunId, QStringLiteral("Esta visita não pode ser corrigida: falta o cliente da saída !")}}) {
        prompts.limpa();
        repasse().CrunSelecionado = crunId;
        EXPECT_EQ(frmManutSaida::cria(), nullptr);
        EXPECT_EQ(prompts.textos(), QStringList{mensagem});
    }
}

// A database failure while the form fills its boxes (the carrier's check) ends the filling there with
// the failure message: the form opened from the list's double-click stays open with the boxes filled
// before it (line, plate) and those after it (depot, ports) empty.
TEST_P(ManutencaoSaida, AFailureWhileFillingLeavesTheFormOpenWithWhatItFilled)
{
    const Cenario s = exportacao();
    db().execRaw(QStringLiteral("ALTER TABLE TRANSPORT RENAME COLUMN TRANSP_ATIVO TO TRANSP_ATIVO_X"));
    prompts.limpa();
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens().first().titulo, kTituloPadrao);
    EXPECT_EQ(t->CrunId(), s.crunId);
    EXPECT_EQ(caixa(t, "txtCodArm")->text(), QStringLiteral("ROZ"));
    EXPECT_EQ(caixa(t, "txtPlaca")->text(), QStringLiteral("ABC1D23"));
    for (const char* nome : {"txtDepot", "txtPortoDesc", "txtCodCliente"})
        EXPECT_EQ(caixa(t, nome)->text(), QString()) << nome;
}

// The CPF check writes the register's name when the row has one, a blank one too; a null name leaves
// the name box as the load filled it.
TEST_P(ManutencaoSaida, OnlyANullDriverNameLeavesTheNameBoxAsItWas)
{
    const Cenario s = exportacao();
    const struct {
        QVariant nome;
        QString fica;
    } casos[] = {{QVariant(QMetaType::fromType<QString>()), QStringLiteral("JOSE")}, {QStringLiteral("   "), QString()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome.toString().toStdString());
        executa(QStringLiteral("UPDATE MOTORISTAS SET MOTO_NOME = ? WHERE MOTO_CPF = ?"), {c.nome, kCpf});
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(caixa(t, "txtMotorista")->text(), QStringLiteral("JOSE"));
        digita(t, QStringLiteral("txtRg"), kCpf);
        foca(t, QStringLiteral("txtPlaca"));
        processa();
        EXPECT_EQ(caixa(t, "txtMotorista")->text(), c.fica);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// An off-hire saves its leasing company (type 'L') back unchanged.
TEST_P(ManutencaoSaida, AnOffHireSavesItsLeasingCompanyBackUnchanged)
{
    // The off-hire's leasing company and the sub-leasing's lessee as their releases store them: both
    // a leasing company (type 'L').
    const struct {
        int atividade;
        const char* coluna;
        QStringList fila;
    } casos[] = {
        {13, "LEAS_ID_OUT", {QStringLiteral("SOF")}},
        {18, "ARM_ID_OUT", {}},
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.atividade);
        const QString numero = numeroComDigito(QStringLiteral("MSCU72%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB001%1").arg(n), 10 + n);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, %1 = ?, TERM_ID_OUT = ? WHERE CRUN_ID = ?").arg(QLatin1String(k.coluna)),
                {k.atividade, kLeasing, kTerminal, s.crunId});
        limpaFila();
        prompts.limpa();
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(caixa(t, "txtLeasing")->text(), QStringLiteral("TEX"));
        clica(t, QStringLiteral("cmdGravar"));
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(QLatin1String(k.coluna)), {s.crunId}).toInt(), kLeasing);
        QStringList esperada;
        for (const QString& c : k.fila)
            esperada << fila(c.toLatin1().constData(), s.crunId);
        EXPECT_EQ(fila(), esperada);
    }
}

// A second double-click on another visit brings the open form forward: Gravar and the EDI button act
// on the visit it loaded.
TEST_P(ManutencaoSaida, TheFormStaysOnItsOwnVisit)
{
    const Cenario s = exportacao();
    const Cenario outro = exportacao(kOutro, QStringLiteral("AB0004"), 4);
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(abreCorrecao(outro.crunId, kOutro), t);
    EXPECT_EQ(t->CrunId(), s.crunId);
    caixa(t, "txtEdiProcessado")->setText(QStringLiteral("OK"));
    prompts.responde({true});
    clica(t, QStringLiteral("cmdReprocEDI"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Deseja reprocessar o EDI de Gate Out ? ")});
    EXPECT_EQ(caixa(t, "txtEdiProcessado")->text(), QString());
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).isNull());
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {outro.crunId}).isNull());
    prompts.limpa();
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(fila(), (QStringList{fila("CVE", s.precadId), fila("SVE", s.crunId), fila("SEX", s.crunId)}));
}

// The export seal re-stamp: only items carrying the gate-out's stamp, in the line's box or, by number,
// its partner's; a free item or one of another moment is never taken.
TEST_P(ManutencaoSaida, TheSealReStampTakesOnlyTheItemsOfTheGateOutStamp)
{
    const Cenario s = exportacao();
    const qint64 alc = valor(QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId}).toLongLong();
    const qint64 livre = insere(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) "
                                               "VALUES (?, 'AB00003', 3, ?) RETURNING ITE_ID"),
                                {alc, kDeposito});
    const QDateTime nova(QDate(2025, 3, 12), QTime(11, 0));
    struct Caso {
        const char* lacre;
        QDateTime anterior;
        bool achou;
    };
    const Caso casos[] = {
        {"AB3", kSaida, true},                                   // letters and number
        {"AB0003", QDateTime(QDate(2025, 3, 12), QTime(9, 0)), false},   // another moment
        {"XY", kSaida, false},                                   // no number
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.lacre);
        executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ITE_DATA = ?, ACTVY_ID = 11 WHERE ITE_ID = ?"), {kSaida, s.itemId});
        bool r = false;
        db().transaction([&] { r = RemarcaLacreExportacao(db(), kRoz, QString::fromLatin1(k.lacre), s.crunId, k.anterior, nova, kNumero, 17); });
        EXPECT_EQ(r, k.achou);
        EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId}).toInt(), k.achou ? 17 : 11);
        EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {livre}).isNull());
    }
    // The partner's box, by number alone, when the line's own boxes hold no match.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {kLinha, kRoz});
    executa(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET ITE_DATA = ?, ACTVY_ID = 11 WHERE ITE_ID = ?"), {kSaida, s.itemId});
    bool r = false;
    db().transaction([&] { r = RemarcaLacreExportacao(db(), kLinha, QStringLiteral("ZZ3"), s.crunId, kSaida, nova, kNumero, 0); });
    EXPECT_TRUE(r);
    EXPECT_TRUE(valor(QStringLiteral("SELECT ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId}).isNull());
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT ITE_DATA FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {s.itemId})), nova);
}

// On another workstation the gate-out is undone while the form is open: Gravar is refused and the
// visit stays the unit's one open visit.
TEST_P(ManutencaoSaida, AGateOutUndoneElsewhereIsNotClosedAgain)
{
    const Cenario s = exportacao();
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    {
        OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::desfazSaida(c, s.crunId); }, std::chrono::milliseconds(0));
        ASSERT_EQ(estacao.termina(), std::string());
    }
    prompts.limpa();
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaidaCorrigidaDesfeita});
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toString(), QStringLiteral("F"));
    EXPECT_EQ(linhasLog(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'SEX'")), 0);
}

// Every row a correction may write, whole: two readings compared show whether anything changed.
QList<QVariantMap> linhasDe(db::Connection& c, const QString& sql)
{
    QList<QVariantMap> r;
    db::Leitor l = c.le(sql, {});
    while (l.proxima())
        r.append(l.linha());
    return r;
}
QList<QList<QVariantMap>> retrato(db::Connection& c)
{
    QList<QList<QVariantMap>> r;
    for (const char* sql : {"SELECT * FROM CNTR_RUN ORDER BY CRUN_ID", "SELECT * FROM PRECADASTRO ORDER BY PRECAD_ID",
                            "SELECT * FROM ARMADOR_LACRE_ITEM ORDER BY ITE_ID", "SELECT * FROM BKGCNTR ORDER BY BKG_ID, TYPE_ID",
                            "SELECT * FROM LOGS_TALVIK ORDER BY LOGS_ID", "SELECT * FROM INTEGRACAO ORDER BY ID"})
        r.append(linhasDe(c, QString::fromLatin1(sql)));
    return r;
}

// An exit or pre-registration moment that is no moment, or out of order, is refused before anything is
// written, with one message, and the form stays open.
TEST_P(ManutencaoSaida, AnInvalidOrMisplacedMomentIsRefusedWithNothingWritten)
{
    const Cenario s = exportacao();
    struct Caso {
        const char* nome;
        QString data, hora, dataPre, horaPre;   // what the boxes hold at Gravar (data empty: the loaded exit day)
        QString mensagem;
    };
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const Caso casos[] = {
        {"exit hour out of range", {}, QStringLiteral("25:10"), QStringLiteral("12/03/2025"), QStringLiteral("07:30"), QStringLiteral("Hora invalida !")},
        {"exit minute out of range", {}, QStringLiteral("10:75"), QStringLiteral("12/03/2025"), QStringLiteral("07:30"), QStringLiteral("Hora invalida !")},
        {"exit after the server's clock", amanha, QStringLiteral("10:15"), QStringLiteral("12/03/2025"), QStringLiteral("07:30"),
         QStringLiteral("Data/Hora da Saida e maior que a Data/Hora corrente !")},
        {"exit before the pre-registration", {}, QStringLiteral("07:59"), QStringLiteral("12/03/2025"), QStringLiteral("07:30"),
         QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !")},
        {"pre-registration day that does not exist", {}, QStringLiteral("10:15"), QStringLiteral("31/02/2025"), QStringLiteral("07:30"),
         QStringLiteral("Data Invalida !")},
        {"pre-registration hour out of range", {}, QStringLiteral("10:15"), QStringLiteral("12/03/2025"), QStringLiteral("24:30"),
         QStringLiteral("Data Invalida !")},
    };
    const auto antes = retrato(db());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        escolheAtividade(t, 17);
        if (!k.data.isEmpty())
            acha<QDateEdit>(t, QStringLiteral("DTPSaida"))->setDate(QDate::fromString(k.data, QStringLiteral("dd/MM/yyyy")));
        caixa(t, "rozHora")->setText(k.hora);
        caixa(t, "rozDTPEntrada")->setText(k.dataPre);
        caixa(t, "rozHoraPre")->setText(k.horaPre);
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{k.mensagem});
        EXPECT_EQ(retrato(db()), antes);
        EXPECT_EQ(correcao(), t);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// The visit deleted or given another number on another workstation while the form is open: Gravar is
// refused with one message and nothing written; the EDI button on a deleted visit says so too.
TEST_P(ManutencaoSaida, AVisitGoneOrRenumberedBeforeGravarIsRefused)
{
    const Cenario s = exportacao();
    struct Caso {
        const char* nome;
        QString sql;
    };
    const Caso casos[] = {
        {"renumbered", QStringLiteral("UPDATE CNTR_RUN SET CRUN_NUMERO = ? WHERE CRUN_ID = ?")},
        {"deleted", QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        escolheAtividade(t, 17);
        caixa(t, "rozHora")->setText(QStringLiteral("10:45"));
        {
            OutraEstacao estacao(banco(), [&](db::Connection& c) {
                c.transaction([&] {
                    c.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID = ?"), {s.crunId});
                    c.exec(k.sql, k.sql.startsWith(QLatin1String("UPDATE")) ? QVariantList{kOutro, s.crunId} : QVariantList{s.crunId});
                });
            }, std::chrono::milliseconds(0));
            ASSERT_EQ(estacao.termina(), std::string());
        }
        const auto antes = retrato(db());
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaCorrigidaNaoExiste});
        EXPECT_EQ(retrato(db()), antes);
        EXPECT_EQ(correcao(), t);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
    // The EDI button on the deleted visit: asked, then told the visit is gone; nothing stamped.
    frmManutSaida* t = nullptr;
    {
        const Cenario outro = exportacao(kOutro, QStringLiteral("AB0004"), 4);
        t = abreCorrecao(outro.crunId, kOutro);
        ASSERT_NE(t, nullptr);
        executa(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM WHERE CRUN_ID = ?"), {outro.crunId});
        executa(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {outro.crunId});
    }
    caixa(t, "txtEdiProcessado")->setText(QStringLiteral("OK"));
    const auto antes = retrato(db());
    prompts.limpa();
    prompts.responde({true});
    clica(t, QStringLiteral("cmdReprocEDI"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Deseja reprocessar o EDI de Gate Out ? "), dados::kVisitaCorrigidaNaoExiste}));
    EXPECT_EQ(caixa(t, "txtEdiProcessado")->text(), QStringLiteral("OK"));
    EXPECT_EQ(retrato(db()), antes);
}

// A gate-out saved without a pre-registration of its own links the oldest open one of its plate and
// booking that no other visit names, and completes it; the form's own one only on the same terms.
TEST_P(ManutencaoSaida, TheSaveLinksTheOldestOpenPreRegistrationOfPlateAndBooking)
{
    const Cenario s = exportacao();
    executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = NULL WHERE CRUN_ID = ?"), {s.crunId});
    auto precad = [&](const QString& placa, int bkg, const QString& completa) {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, PRECAD_PLACA, DEPOT_ID) "
                                     "VALUES ('EXP', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {completa, QDateTime(QDate(2025, 3, 12), QTime(7, 0)), bkg, placa, kDeposito});
    };
    const qint64 deOutraVisita = precad(QStringLiteral("ABC1D23"), kB1, QStringLiteral("F"));
    insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, DEPOT_ID, PRECAD_ID_OUT) VALUES (?, 'T', ?, ?) RETURNING CRUN_ID"),
           {kOutro, kDeposito, deOutraVisita});
    const qint64 outraPlaca = precad(QStringLiteral("XYZ9Z99"), kB1, QStringLiteral("F"));
    const qint64 outroBooking = precad(QStringLiteral("ABC1D23"), kB2, QStringLiteral("F"));
    const qint64 maisVelha = precad(QStringLiteral("ABC1D23"), kB1, QStringLiteral("F"));
    const qint64 maisNova = precad(QStringLiteral("ABC1D23"), kB1, QStringLiteral("F"));
    auto completa = [&](qint64 id) { return valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {id}).toString(); };
    auto ligada = [&] { return valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}); };

    // The form's own one, named by another visit: not linked, nothing completed.
    dados::CorrecaoSaida r = registro(s, 11);
    r.precadId = deOutraVisita;
    ASSERT_NO_THROW(db().transaction([&] { dados::gravaCorrecaoSaida(db(), r); }));
    EXPECT_TRUE(ligada().isNull());
    EXPECT_EQ(completa(deOutraVisita), QStringLiteral("F"));

    // None held by the form: the truck's oldest open one of plate and booking.
    r.precadId = 0;
    ASSERT_NO_THROW(db().transaction([&] { dados::gravaCorrecaoSaida(db(), r); }));
    EXPECT_EQ(ligada().toLongLong(), maisVelha);
    for (const auto& [id, esperado] : {std::pair{deOutraVisita, "F"}, std::pair{outraPlaca, "F"}, std::pair{outroBooking, "F"},
                                       std::pair{maisVelha, "T"}, std::pair{maisNova, "F"}})
        EXPECT_EQ(completa(id), QString::fromLatin1(esperado)) << id;

    // Saved again, the stored link stays and no other one is completed.
    ASSERT_NO_THROW(db().transaction([&] { dados::gravaCorrecaoSaida(db(), r); }));
    EXPECT_EQ(ligada().toLongLong(), maisVelha);
    EXPECT_EQ(completa(maisNova), QStringLiteral("F"));
}

// On PostgreSQL two corrections move two units onto B2's last one at once: one wins, one is refused,
// and the counts add up.
TEST_P(ManutencaoSaida, TwoCorrectionsOntoTheLastUnitOfABooking)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations: PostgreSQL";
    const Cenario a = exportacao();
    const Cenario b = exportacao(kOutro, QStringLiteral("AB0004"), 4);
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 2, BKGCNTR_QTDSALDO = 3 WHERE BKG_ID = ?"), {kB1});
    dados::CorrecaoSaida ra = registro(a, 11), rb = registro(b, 11);
    rb.numero = kOutro;
    ra.bkgId = rb.bkgId = kB2;
    ra.bkgNumero = rb.bkgNumero = QStringLiteral("B2");
    std::string falha;
    {
        OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::gravaCorrecaoSaida(c, rb); });
        try {
            db().transaction([&] { dados::gravaCorrecaoSaida(db(), ra); });
        } catch (const Recusa& r) {
            falha = r.mensagem().toStdString();
        }
        EXPECT_EQ(estacao.termina(), std::string());
    }
    EXPECT_EQ(falha, dados::kSaldoBooking(QStringLiteral("B2")).toStdString());
    EXPECT_EQ(saldo(kB2), std::make_pair(2, 0));
    EXPECT_EQ(saldo(kB1), std::make_pair(1, 4));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE BKG_ID = ?"), {kB2}), 1);
}

// The handling value box refuses a letter: the key filter's message, then the form's under "Importante !".
TEST_P(ManutencaoSaida, TheHandlingValueBoxRefusesALetterUnderTheFormsTitle)
{
    const Cenario s = exportacao();
    auto* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    caixa(t, "txtVlrHandling")->clear();
    prompts.limpa();
    tecla(t, QStringLiteral("txtVlrHandling"), Qt::Key_A);
    ASSERT_FALSE(prompts.mensagens().isEmpty());
    EXPECT_EQ(prompts.mensagens().last().texto, QStringLiteral("Somente numero !"));
    EXPECT_EQ(prompts.mensagens().last().titulo, QStringLiteral("Importante !"));
    EXPECT_EQ(caixa(t, "txtVlrHandling")->text(), QString());
}

QV_NOS_DOIS_BANCOS(ManutencaoSaida);

}  // namespace

// A gate-out saved without a booking takes the one typed, also where the booking box has no check of
// its own (14, 16): the road transfer writes it and moves its line, the sale keeps its BKG_ID; both
// complete and link the truck's open pre-registration of that plate and booking.
TEST_P(ManutencaoSaida, ATypedBookingIsTakenWhereTheBoxHasNoCheck)
{
    struct Caso {
        int atividade;
        bool gravaBooking;
    };
    const Caso casos[] = {{14, true}, {16, false}};
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.atividade);
        const QString numero = numeroComDigito(QStringLiteral("MSCU71%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB000%1").arg(n + 4), n + 4);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, BKG_ID = NULL, PRECAD_ID_OUT = NULL, LACRE_EXPORT = NULL, TERM_ID_OUT = ? "
                               "WHERE CRUN_ID = ?"),
                {k.atividade, kTerminal, s.crunId});
        const qint64 aberto = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, PRECAD_PLACA, DEPOT_ID) "
                                                    "VALUES ('EXP', 'F', ?, ?, 'ABC1D23', ?) RETURNING PRECAD_ID"),
                                     {QDateTime(QDate(2025, 3, 12), QTime(7, 0)), kB1, kDeposito});
        const auto antes = saldo(kB1);
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(prompts.textos(), QStringList());
        digita(t, QStringLiteral("txtNBooking"), QStringLiteral("B1"));
        foca(t, QStringLiteral("txtLacreTerm"));
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        db::Leitor v = db().le(QStringLiteral("SELECT BKG_ID, PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
        ASSERT_TRUE(v.proxima());
        if (k.gravaBooking)
            EXPECT_EQ(v.inteiro(QStringLiteral("BKG_ID")), kB1);
        else
            EXPECT_TRUE(v.nulo(QStringLiteral("BKG_ID")));
        EXPECT_EQ(v.valor(QStringLiteral("PRECAD_ID_OUT")).toLongLong(), aberto);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {aberto}).toString(), QStringLiteral("T"));
        EXPECT_EQ(saldo(kB1).first, antes.first + (k.gravaBooking ? 1 : 0));
    }
}

// An export's oil level or hour meter that is no number refuses the save with its message, the focus in
// its box and nothing written.
TEST_P(ManutencaoSaida, AReadingThatIsNoNumberIsRefusedWithNothingWritten)
{
    const Cenario s = exportacao();
    const auto antes = retrato(db());
    for (const auto& [nome, mensagem] : {std::pair{"txtNumOleo", "Por favor informe um número válido em Nivel do Oleo !"},
                                         std::pair{"txtHorimetro", "Por favor informe um número válido em Horimetro !"}}) {
        SCOPED_TRACE(nome);
        frmManutSaida* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        caixa(t, nome)->setText(QStringLiteral("12X"));
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(mensagem)});
        EXPECT_EQ(focado(), QString::fromLatin1(nome));
        EXPECT_EQ(retrato(db()), antes);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// An on-hire saved without a reservation writes ONHIRE_ID 0, the number of an empty text.
TEST_P(ManutencaoSaida, AnOnHireWithoutReservationWritesZero)
{
    const Cenario s = exportacao();
    dados::CorrecaoSaida r = registro(s, 15);
    r.onhireId = 0;
    ASSERT_NO_THROW(db().transaction([&] { dados::gravaCorrecaoSaida(db(), r); }));
    const QVariant v = valor(QStringLiteral("SELECT ONHIRE_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
    EXPECT_FALSE(v.isNull());
    EXPECT_EQ(v.toLongLong(), 0);
}

// The load's search for the truck's pre-registration: by plate and booking, with an empty plate for the
// internal export (whose plate box is empty), also for a stored booking 0, never without a booking;
// a stored booking, 0 included, disables the terminal and leasing pairs.
TEST_P(ManutencaoSaida, TheLoadFindsThePreRegistrationByWhatTheScreenShows)
{
    executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID) VALUES (0, 'B0', ?)"), {kRoz});
    auto precad = [&](const QString& placa, int bkg) {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, PRECAD_PLACA, DEPOT_ID) "
                                     "VALUES ('EXP', 'F', ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {QDateTime(QDate(2025, 3, 12), QTime(7, 0)), bkg, placa, kDeposito});
    };
    const qint64 daPlaca = precad(QStringLiteral("ABC1D23"), kB1);
    const qint64 semPlaca = precad(QString(QLatin1String("")), kB1);
    const qint64 doZero = precad(QStringLiteral("ABC1D23"), 0);
    struct Caso {
        const char* nome;
        int atividade;
        QVariant bkg;
        qint64 precad;
        bool pairsEnabled;
        const char* booking;
    };
    const Caso casos[] = {
        {"export by plate and booking", 11, kB1, daPlaca, false, "B1"},
        {"internal export: no plate", 17, kB1, semPlaca, false, "B1"},
        {"stored booking 0", 11, 0, doZero, false, ""},
        {"no booking", 11, QVariant(QMetaType::fromType<int>()), 0, true, ""},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString numero = numeroComDigito(QStringLiteral("MSCU72%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB001%1").arg(n), 10 + n);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, BKG_ID = ?, PRECAD_ID_OUT = NULL WHERE CRUN_ID = ?"),
                {k.atividade, k.bkg, s.crunId});
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(t->PreCadastroId(), k.precad);
        EXPECT_EQ(caixa(t, "txtNBooking")->text(), QString::fromLatin1(k.booking));
        EXPECT_EQ(caixa(t, "txtTerminal")->isEnabled(), k.pairsEnabled);
        EXPECT_EQ(caixa(t, "txtLeasing")->isEnabled(), k.pairsEnabled);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// An id whose register row is gone (a column without a foreign key) opens the form with that pair
// empty and no message; the other pairs load as stored.
TEST_P(ManutencaoSaida, AnIdWithoutItsRegisterRowOpensTheFormWithThatPairEmptyAndTheSaveAsksForIt)
{
    struct Caso {
        int atividade;
        const char* coluna;
        const char* vazia;
        const char* carregada;
        const char* codigo;
        const char* recusa;   // Gravar then asks for the pair: nothing is written
    };
    const Caso casos[] = {
        {11, "CARG_ID", "txtCarga", "txtCodArm", "ROZ", "Fvr digitar o Classificação da Carga !"},
        {17, "CARG_ID", "txtCarga", "txtCodArm", "ROZ", "Fvr digitar o Classificação da Carga !"},
        {18, "ARM_ID_OUT", "txtLeasing", "txtCodArm", "ROZ", "Fvr digitar o Leasing !"},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.atividade);
        const QString numero = numeroComDigito(QStringLiteral("MSCU73%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB002%1").arg(n), 20 + n);
        executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, ") + QString::fromLatin1(k.coluna) + QStringLiteral(" = 99999 WHERE CRUN_ID = ?"),
                {k.atividade, s.crunId});
        prompts.limpa();
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(caixa(t, k.vazia)->text(), QString());
        EXPECT_EQ(caixa(t, k.carregada)->text(), QString::fromLatin1(k.codigo));
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(k.recusa)});
        EXPECT_EQ(valor(QStringLiteral("SELECT ") + QString::fromLatin1(k.coluna) + QStringLiteral(" FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId})
                      .toLongLong(),
                  99999);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// A deactivated line is still accepted by its code, at the load and when typed, and the save writes it.
TEST_P(ManutencaoSaida, ADeactivatedLineIsAcceptedByItsCode)
{
    const Cenario s = exportacao();
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ATIVO = 'F' WHERE ARM_ID = ?"), {kRoz});
    frmManutSaida* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(acha<QComboBox>(t, QStringLiteral("cboArm"))->currentText(), QStringLiteral("ROZ LINES"));
    digita(t, QStringLiteral("txtCodArm"), QStringLiteral("ROZ"));
    foca(t, QStringLiteral("txtHorimetro"));
    EXPECT_EQ(prompts.textos(), QStringList());
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT ARM_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), kRoz);
}

// An export with a booking and no pre-registration of its own finds the truck's one by plate and
// booking, also the one its release completed; the save links it as it stands (completed or not) and
// queues "CVE" for it first.
TEST_P(ManutencaoSaida, AnExportLinksThePreRegistrationItsLoadFoundAsItStands)
{
    int n = 0;
    for (const char* completa : {"T", "F"}) {
        SCOPED_TRACE(completa);
        const QString numero = numeroComDigito(QStringLiteral("MSCU74%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB003%1").arg(n), 30 + n);
        executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = NULL WHERE CRUN_ID = ?"), {s.crunId});
        executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = ? WHERE PRECAD_ID = ?"), {QString::fromLatin1(completa), s.precadId});
        limpaFila();
        prompts.limpa();
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(t->PreCadastroId(), s.precadId);
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toLongLong(), s.precadId);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {s.precadId}).toString(),
                  QString::fromLatin1(completa));
        EXPECT_EQ(fila(), (QStringList{fila("CVE", s.precadId), fila("SVE", s.crunId), fila("SEX", s.crunId)}));
    }
}

// The line pair is asked for only where the save writes it (11 to 17): a sub-leasing, which writes its
// lessee, and a rental release save with the line pair empty and keep the visit's line.
TEST_P(ManutencaoSaida, TheLinePairIsAskedForOnlyWhereTheSaveWritesIt)
{
    const struct {
        int atividade;
        QStringList recusa;
    } casos[] = {
        {12, {QStringLiteral("Fvr digitar o Armador !")}},
        {18, {}},
        {19, {}},
    };
    int n = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.atividade);
        const QString numero = numeroComDigito(QStringLiteral("MSCU75%1").arg(++n, 4, 10, QLatin1Char('0')));
        const Cenario s = exportacao(numero, QStringLiteral("AB004%1").arg(n), 40 + n);
        // The visit's line is a leasing company, which the line box of these activities refuses.
        executa(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, ARM_ID = ?, ARM_ID_OUT = ?, TERM_ID_OUT = ? WHERE CRUN_ID = ?"),
                {k.atividade, kLeasing, kRoz, kTerminal, s.crunId});
        prompts.limpa();
        frmManutSaida* t = abreCorrecao(s.crunId, numero);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(prompts.textos(), QStringList{QStringLiteral("Código não cadastrado !")});
        EXPECT_EQ(caixa(t, "txtCodArm")->text(), QString());
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), k.recusa);
        EXPECT_EQ(valor(QStringLiteral("SELECT ARM_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toLongLong(), kLeasing);
        EXPECT_EQ(valor(QStringLiteral("SELECT ARM_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toLongLong(), kRoz);
        if (!k.recusa.isEmpty()) {
            clica(t, QStringLiteral("cmdSair"));
            processa();
        }
    }
}
