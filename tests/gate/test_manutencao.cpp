// Visit maintenance on its real screens and both engines: the visit search, the gate-in correction
// from the list to the rows written (one transaction, or nothing), the activity change, the EDI
// buttons, the unlinking and removals, and a visit changed or deleted by another workstation.
#include "TelaPortaria.h"

#include "common/Campos.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "gate/FormulariosPortaria.h"
#include "gate/manutencao/dados/Manutencao.h"
#include "gate/manutencao/frmManut.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "gate/manutencao/frmManutSaida.h"
#include "registers/ModeloNavegacao.h"
#include "shell/Repasse.h"
#include "shell/frmPrincipal.h"
#include "support/OutraEstacao.h"

#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QClipboard>
#include <QTableView>

using namespace qv;
using namespace qv::test;
using manutencao::frmManut;
using manutencao::frmManutEntrada;

namespace {

const QString kNumero = numeroComDigito(QStringLiteral("MSCU123456"));

class Manutencao : public TestePortaria {
protected:
    static constexpr int kTranspNovo = 11;

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'NOV', 'TRANSPORTES NOVOS')"),
                {kTranspNovo});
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

    // A closed discharge visit, the unit's older one, in depot 2.
    qint64 visitaAntiga(qint64 cntrId)
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, DATA_OUT, TRANSP_ID_IN, NAV_ID_IN, VIAGEM_IN, PLACA_IN) "
                                     "VALUES (?, ?, 'T', 1, 12, ?, 2, ?, ?, ?, ?, '001A', 'ABC1D23') RETURNING CRUN_ID"),
                      {kNumero, cntrId, kLinha, QDateTime(QDate(2024, 5, 2), QTime(10, 0)), QDateTime(QDate(2024, 6, 1), QTime(9, 0)),
                       kTransp, kNavio});
    }
    // The open discharge visit with its pre-registration (dated 08:00 on the gate-in day, with a
    // pre-estimate) and two estimate revisions (1 current), as a discharge leaves it.
    struct Cenario {
        qint64 cntrId = 0, crunId = 0, antiga = 0, precadId = 0;
    };
    Cenario cenario()
    {
        Cenario s;
        s.cntrId = unidade(kNumero);
        s.antiga = visitaAntiga(s.cntrId);
        s.precadId = preCadastro(kNumero);
        executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {QDateTime(QDate(2025, 3, 10), QTime(8, 0)), s.precadId});
        preEstimativa(s.precadId, 1);
        s.crunId = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, "
                                         "DATA_IN, TRANSP_ID_IN, NAV_ID_IN, VIAGEM_IN, PORT_ID_IN, TERM_ID_IN, PLACA_IN, MOTOR_IN, "
                                         "MOTO_ID_IN, PRECAD_ID_IN, CRUN_STATUS, CRUN_OFIC_EST_IN, CRUN_WORKORDER) "
                                         "VALUES (?, ?, 'F', 1, ?, ?, ?, ?, ?, ?, '123N', ?, ?, 'ABC1D23', 'JOSE', 20, ?, 'OF', ?, 'OS-1') "
                                         "RETURNING CRUN_ID"),
                          {kNumero, s.cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), kTransp, kNavio,
                           kPorto, kTerminal, s.precadId, QDateTime(QDate(2025, 3, 11), QTime(9, 0))});
        for (int rev : {0, 1})
            executa(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV, ESMT_VLR_HORA) VALUES (?, ?, ?, 20)"),
                    {s.crunId, rev, rev});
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
    frmManutEntrada* correcao() { return qobject_cast<frmManutEntrada*>(principal()->formularioAberto(QStringLiteral("frmManutEntrada"))); }
    // Searches the number and double-clicks a row's cell.
    void procura(frmManut* f, const QString& texto)
    {
        digita(f, QStringLiteral("txtDado"), texto);
        clica(f, QStringLiteral("cmdConsultar"));
    }
    void abreLinha(frmManut* f, int linha, int coluna = 5) { duploClique(acha<QTableView>(f, QStringLiteral("msfTrack")), linha, coluna); }
    frmManutEntrada* abreCorrecao(qint64 crunId)
    {
        frmManut* f = lista();
        procura(f, kNumero);
        const auto& linhas = f->modelo()->linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].crunId == crunId)
                abreLinha(f, i);
        return correcao();
    }
    // Shows a page of the correction's tabs (its buttons are clicked only where they are seen).
    void pagina(QWidget* t, int n)
    {
        acha<QTabWidget>(t, QStringLiteral("tabManut"))->setCurrentIndex(n);
        processa();
    }
    QLineEdit* caixa(QWidget* w, const char* nome) { return acha<QLineEdit>(w, QString::fromLatin1(nome)); }
    int integracoes() { return conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO")); }
    int linhasLog() { return conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")); }
    std::unique_ptr<frmPrincipal> principal_;
};

// The list: every visit of the unit in both depots, newest gate-in first, and the search's refusals.
TEST_P(Manutencao, ListsTheVisitsOfBothDepotsNewestFirstAndRefusesAWrongDigit)
{
    const Cenario s = cenario();
    frmManut* f = lista();
    ASSERT_NE(f, nullptr);
    procura(f, kNumero.left(10) + QString::number((DigitoCntr(kNumero.left(10)) + 1) % 10));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Digito errado !")});
    // No visit listed: the heading and one empty row, on which a double-click opens nothing.
    EXPECT_EQ(f->modelo()->rowCount(), 1);
    abreLinha(f, 0);
    abreLinha(f, 0, 7);
    EXPECT_EQ(correcao(), nullptr);

    prompts.limpa();
    procura(f, QStringLiteral(" mscu1234'"));   // a beginning: no digit test, normalised
    EXPECT_EQ(caixa(f, "txtDado")->text(), QStringLiteral("MSCU1234"));
    ASSERT_EQ(prompts.textos(), QStringList());
    auto* m = f->modelo();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->linhas()[0].crunId, s.crunId);
    EXPECT_EQ(m->texto(0, 1), QStringLiteral("SSZ"));
    EXPECT_EQ(m->texto(0, 4), QStringLiteral("NO TERMINAL"));
    EXPECT_EQ(m->texto(0, 5), QStringLiteral("DESCARGA DE VAZIOS"));
    EXPECT_EQ(m->texto(0, 6), QStringLiteral("10/03/2025 08:30"));
    EXPECT_EQ(m->texto(0, 7), QString());
    EXPECT_EQ(m->texto(1, 1), QStringLiteral("RIO"));
    EXPECT_EQ(m->texto(1, 4), QStringLiteral("SAIU TERMINAL"));
    EXPECT_EQ(m->texto(1, 8), QStringLiteral("01/06/2024 09:00"));
    EXPECT_EQ(m->texto(1, 9), QString::number(s.antiga));

    for (const auto& [texto, mensagem] : {std::pair{"", "Digite o numero do Container !"}, std::pair{"ZZZU", "Numero do Container não Encontrado !"}}) {
        prompts.limpa();
        procura(f, QString::fromLatin1(texto));
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(mensagem)});
    }

    // F4 pastes the last number and sends its Enter to the focused control: a focused Consultar is
    // pressed. The depot's code is shown as stored.
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_CODE = 'SSZ  ' WHERE DEPOT_CODE = 'SSZ'"));
    foca(f, QStringLiteral("cmdConsultar"));   // leaving the box puts its text on the clipboard
    prompts.limpa();
    QApplication::clipboard()->setText(kNumero);
    tecla(f, QStringLiteral("cmdConsultar"), Qt::Key_F4);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(caixa(f, "txtDado")->text(), kNumero);
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->texto(0, 1), QStringLiteral("SSZ  "));
}

// The search has no key handling of its own: Enter in the box neither searches nor moves on, and Esc
// leaves the form open.
TEST_P(Manutencao, EnterAndEscDoNothingOnTheSearch)
{
    cenario();
    frmManut* f = lista();
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtDado"), kNumero);
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
        tecla(f, QStringLiteral("txtDado"), k);
        processa();
        ASSERT_EQ(principal()->formularioAberto(QStringLiteral("frmManut")), f);
        EXPECT_EQ(focado(), QStringLiteral("txtDado"));
        EXPECT_EQ(f->modelo()->rowCount(), 1);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// A line's prefix with more visits than the search reads from the number's range walks the visits
// newest first instead: the blocks are the same rows in the same order as the range's, the newest
// gate-in first, then the newest visit of a moment, each block going on from the last.
TEST_P(Manutencao, ALineWithManyVisitsListsTheSameBlocksNewestFirst)
{
    const Cenario s = cenario();
    const QDateTime tarde(QDate(2025, 4, 1), QTime(7, 0)), cedo(QDate(2023, 1, 5), QTime(7, 0));
    // 4,200 closed visits of the unit's line prefix: a third of them late, the rest early (ties on the moment).
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) "
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 4200) "
                           "SELECT 'MSCU9' || CAST(100000 + I AS VARCHAR(10)), ?, 'T', 1, ?, ?, ? FROM N"),
            {s.cntrId, kLinha, kDeposito, cedo});
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ? WHERE CRUN_NUMERO >= 'MSCU9' AND CRUN_NUMERO < 'MSCV' AND CRUN_ID % 3 = 0"), {tarde});
    QList<qint64> esperadas;
    db::Leitor l = db().le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO >= 'MSCU' AND CRUN_NUMERO < 'MSCV' "
                                          "ORDER BY DATA_IN DESC, CRUN_ID DESC"));
    while (l.proxima())
        esperadas << l.inteiro(QStringLiteral("CRUN_ID"));
    ASSERT_EQ(esperadas.size(), 4202);
    // The whole line and large parts of it find their blocks among the newest visits, the last block
    // walking every visit; a part whose late visits are older than a thousand others of the same
    // moment, and one whose newest visits are fewer than a block, read the range; the whole number
    // (fewer visits than a block) reads it at once.
    for (const QString& prefixo : {QStringLiteral("MSCU"), QStringLiteral("MSCU91"), QStringLiteral("MSCU910"), QStringLiteral("MSCU9104"),
                                   QStringLiteral("MSCU9103")}) {
        SCOPED_TRACE(prefixo.toStdString());
        QList<qint64> lidas;
        QList<dados::VisitaManutencao> bloco = dados::visitasManutencao(db(), prefixo, nullptr, 128);
        EXPECT_EQ(bloco.size(), 128);
        while (!bloco.isEmpty() && lidas.size() < 5000) {
            for (const dados::VisitaManutencao& v : bloco)
                lidas << v.crunId;
            const dados::VisitaManutencao ultima = bloco.last();
            bloco = dados::visitasManutencao(db(), prefixo, &ultima, 128);
        }
        QList<qint64> daFaixa;
        db::Leitor k = db().le(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO >= ? AND CRUN_NUMERO < ? "
                                              "ORDER BY DATA_IN DESC, CRUN_ID DESC"),
                               {prefixo, reg::limiteDoPrefixo(prefixo)});
        while (k.proxima())
            daFaixa << k.inteiro(QStringLiteral("CRUN_ID"));
        EXPECT_EQ(lidas, daFaixa);
    }
    EXPECT_EQ(dados::visitasManutencao(db(), kNumero, nullptr, 128).first().crunId, s.crunId);

    // The newest visits of all, one without its unit and one whose unit has no type, are not listed:
    // the blocks of the walk and of the range are still whole and the same.
    const auto primeiroBloco = [&](const QString& prefixo) {
        QList<qint64> r;
        for (const dados::VisitaManutencao& v : dados::visitasManutencao(db(), prefixo, nullptr, 128))
            r << v.crunId;
        return r;
    };
    const QList<qint64> antes[] = {primeiroBloco(QStringLiteral("MSCU")), primeiroBloco(QStringLiteral("MSCU9103"))};
    executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO) VALUES ('MSCU9103999')"));
    const QVariant semTipo = db().scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU9103999'"));
    const QDateTime agora(QDate(2025, 5, 1), QTime(7, 0));
    for (const QVariantList& v : {QVariantList{QStringLiteral("MSCU9103998"), QVariant(QMetaType::fromType<qlonglong>())},
                                  QVariantList{QStringLiteral("MSCU9103999"), semTipo}})
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN) "
                               "VALUES (?, ?, 'T', 1, ?, ?, ?)"),
                v + QVariantList{kLinha, kDeposito, agora});
    EXPECT_EQ(primeiroBloco(QStringLiteral("MSCU")), antes[0]);
    EXPECT_EQ(primeiroBloco(QStringLiteral("MSCU9103")), antes[1]);
    EXPECT_EQ(antes[0].size(), 128);
}

// The main road: the list opens from the main menu, a double-click on "Mov.Entrada" opens the
// correction, and Gravar writes the visit, the estimate, the pre-registration, the copy of its
// estimate (once), one log row and one "DES" row together, and rebuilds the list.
TEST_P(Manutencao, CorrectsAGateInWholeFromTheList)
{
    const Cenario s = cenario();
    ASSERT_TRUE(principal()->acaoMenu(QStringLiteral("mnuManut"))->isEnabled());
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(caixa(t, "txtCntr")->text(), kNumero);
    EXPECT_EQ(caixa(t, "txtCodTransp")->text(), QStringLiteral("RAP"));
    EXPECT_EQ(caixa(t, "rozDTPEntrada")->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(t->PreCadastroId(), s.precadId);
    EXPECT_EQ(t->UltimaRevisao(), 1);

    digita(t, QStringLiteral("txtCodTransp"), QStringLiteral("NOV"));
    foca(t, QStringLiteral("txtPlaca"));
    caixa(t, "rozHora")->setText(QStringLiteral("09:15"));
    caixa(t, "txtHH")->setText(QStringLiteral("35,50"));
    caixa(t, "rozHoraPre")->setText(QStringLiteral("08:05"));
    QPointer<frmManutEntrada> janela = t;
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());

    db::Leitor v = db().le(QStringLiteral("SELECT TRANSP_ID_IN, DATA_IN, ACTVY_ID_IN, CRUN_COMPLETED, CRUN_OFIC_EST_IN, CRUN_INTER_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.inteiro(QStringLiteral("TRANSP_ID_IN")), kTranspNovo);
    EXPECT_EQ(v.dataHora(QStringLiteral("DATA_IN")), QDateTime(QDate(2025, 3, 10), QTime(9, 15)));
    EXPECT_EQ(v.texto(QStringLiteral("CRUN_COMPLETED")), QStringLiteral("F"));
    EXPECT_TRUE(v.nulo(QStringLiteral("CRUN_INTER_IN")));   // never drawn by a correction
    EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_OFIC_EST_IN")), QDateTime(QDate(2025, 3, 11), QTime(9, 0)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 1 AND ESMT_VLR_HORA = 35.5"), {s.crunId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_REVISAO = 0 AND ESMT_ULT_REV = 0"), {s.crunId}), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {s.precadId}).toString(), QStringLiteral("T"));
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB WHERE PRECAD_ID = ?"), {s.precadId})),
              QDateTime(QDate(2025, 3, 10), QTime(8, 5)));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID IS NOT NULL"), {s.crunId}), 1);
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Manut.Entrada - Talvik|Alteracao|CLERK|Manut.Entrada")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'DES'"), {s.crunId}), 1);
    EXPECT_EQ(integracoes(), 1);
    // The list was rebuilt from its box.
    frmManut* f = qobject_cast<frmManut*>(principal()->formularioAberto(QStringLiteral("frmManut")));
    ASSERT_EQ(f->modelo()->rowCount(), 2);
    EXPECT_EQ(f->modelo()->texto(0, 6), QStringLiteral("10/03/2025 09:15"));

    // A second save copies the pre-gate estimate no second time.
    t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID IS NOT NULL"), {s.crunId}), 1);
    EXPECT_EQ(integracoes(), 2);
}

// Saved untouched, the gate-in's moment, its pre-registration's and the workshop entry come back with
// their seconds.
TEST_P(Manutencao, AnUntouchedSaveKeepsTheStoredMomentsWhole)
{
    const Cenario s = cenario();
    const QDateTime entrada(QDate(2025, 3, 10), QTime(8, 30, 12)), pre(QDate(2025, 3, 10), QTime(8, 0, 17)),
        oficina(QDate(2025, 3, 11), QTime(9, 0, 33));
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN = ?, CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"), {entrada, oficina, s.crunId});
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {pre, s.precadId});
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    clica(t, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(prompts.textos(), QStringList());
    db::Leitor v = db().le(QStringLiteral("SELECT DATA_IN, CRUN_OFIC_EST_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
    ASSERT_TRUE(v.proxima());
    EXPECT_EQ(v.dataHora(QStringLiteral("DATA_IN")), entrada);
    EXPECT_EQ(v.dataHora(QStringLiteral("CRUN_OFIC_EST_IN")), oficina);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DATA FROM PRECADRECEB WHERE PRECAD_ID = ?"), {s.precadId})), pre);
}

// Saved untouched, the labour rate goes back as the box was filled from it (the estimate's, or the
// line's when the estimate has none), decimals it does not show included; a null line rate as 0.
TEST_P(Manutencao, AnUntouchedSaveWritesTheRateTheBoxWasFilledFrom)
{
    const QString estimativa = QStringLiteral("SELECT ESMT_VLR_HORA FROM ESTIMATIVAS WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1");
    const QString linha = QStringLiteral("SELECT ARM_HH FROM ARMADOR WHERE ARM_ID = ?");
    const struct {
        const char* quando;
        QVariant taxaEstimativa, taxaLinha;
        bool daEstimativa;
    } casos[] = {
        {"taxa da estimativa", 12.345, 7.5, true},
        {"estimativa sem taxa: a da linha", 0, 7.125, false},
        {"nenhuma taxa", 0, QVariant(QMetaType::fromType<double>()), false},
    };
    const Cenario s = cenario();
    // Without a pre-gate estimate to copy, the save keeps the visit's current revision current.
    executa(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {s.precadId});
    executa(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {s.precadId});
    for (const auto& k : casos) {
        SCOPED_TRACE(k.quando);
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_VLR_HORA = ? WHERE CRUN_ID = ? AND ESMT_ULT_REV = 1"), {k.taxaEstimativa, s.crunId});
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_HH = ? WHERE ARM_ID = ?"), {k.taxaLinha, kLinha});
        // As the column keeps it (some engines keep two decimals); a null rate is 0.
        const double esperada = (k.daEstimativa ? valor(estimativa, {s.crunId}) : valor(linha, {kLinha})).toDouble();
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_DOUBLE_EQ(valor(estimativa, {s.crunId}).toDouble(), esperada);
    }
}

// A failure on the save's last row (the integration queue) leaves nothing of the correction.
TEST_P(Manutencao, AFailureOnTheLastRowLeavesNothing)
{
    const Cenario s = cenario();
    const bool sqlite = GetParam() == db::Engine::SQLite;
    if (sqlite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_FILA BEFORE INSERT ON INTEGRACAO BEGIN SELECT RAISE(ABORT, 'fila recusada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA_FILA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'fila recusada'; END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_FILA BEFORE INSERT ON INTEGRACAO FOR EACH ROW EXECUTE FUNCTION FN_FALHA_FILA()"));
    }
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    digita(t, QStringLiteral("txtCodTransp"), QStringLiteral("NOV"));
    foca(t, QStringLiteral("txtPlaca"));
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TRANSP_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), kTransp);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {s.precadId}).toString(), QStringLiteral("F"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE PRE_ESMT_ID IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE ESMT_ULT_REV = 1 AND ESMT_VLR_HORA = 20")), 1);
    EXPECT_EQ(linhasLog(), 0);
    EXPECT_NE(correcao(), nullptr);   // the form stays open with what was typed
}

// An hour box holding something that is no time, or left blank beside its date, refuses the save with
// one message and nothing written (it never stands for midnight), as do an approval date without its
// value, a labour rate that is no number and pre-registration boxes that form no moment; the form
// stays open.
TEST_P(Manutencao, AMomentThatIsNotWholeIsRefusedWithNothingWritten)
{
    const Cenario s = cenario();
    auto retrato = [&] {
        QList<QList<QVariantMap>> r;
        for (const char* sql : {"SELECT * FROM CNTR_RUN ORDER BY CRUN_ID", "SELECT * FROM PRECADRECEB ORDER BY PRECAD_ID",
                                "SELECT * FROM ESTIMATIVAS ORDER BY ESMT_ID", "SELECT * FROM LOGS_TALVIK ORDER BY LOGS_ID",
                                "SELECT * FROM INTEGRACAO ORDER BY ID"}) {
            QList<QVariantMap> linhas;
            db::Leitor l = db().le(QString::fromLatin1(sql), {});
            while (l.proxima())
                linhas.append(l.linha());
            r.append(linhas);
        }
        return r;
    };
    struct Caso {
        const char* caixa;
        const char* hora;
        QString mensagem;
    };
    const Caso casos[] = {
        {"rozHora", "25:10", QStringLiteral("Horário Invalido !")},
        {"rozHora", "09:75", QStringLiteral("Horário Invalido !")},
        {"rozEntHora", "29:00", QStringLiteral("Data Invalida !")},
        {"rozEntHora", "", QStringLiteral("Data Invalida !")},
        {"mksDtVistoria", "11/03/2025", QStringLiteral("Data Invalida !")},
        {"rozDtAprovacao", "12/03/2025", QStringLiteral("Por favor informe um número válido em Vlr. Aprov. !")},
        // A labour rate that is no number is refused (an empty one is 0).
        {"txtHH", "45,OO", QStringLiteral("Por favor informe um número válido em Vl. HH Est !")},
        {"txtHHMaq", "X", QStringLiteral("Por favor informe um número válido em Vl. HH Maq !")},
        // The pre-registration's boxes must form a moment.
        {"rozHoraPre", "25:00", QStringLiteral("Data Invalida !")},
        {"rozDTPEntrada", "31/02/2025", QStringLiteral("Data Invalida !")},
    };
    const auto antes = retrato();
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.caixa) + " " + k.hora);
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        caixa(t, k.caixa)->setText(QString::fromLatin1(k.hora));
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{k.mensagem});
        EXPECT_EQ(retrato(), antes);
        EXPECT_EQ(correcao(), t);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// The activity change, one case a row: what each kind clears, enables and disables, and the required
// field the save then asks for first (nothing written).
TEST_P(Manutencao, TheActivityChangeSetsItsFieldsAndItsRequiredFieldsRefuseTheSave)
{
    const Cenario s = cenario();
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP', 'EXPORTADORA')"));
    struct Caso {
        int atividade;
        bool navio, porto, cliente, terminal, leasing;   // enabled afterwards
        const char* recusa;
    };
    const Caso casos[] = {
        {2, true, true, true, false, false, "Fvr digitar o Navio !"},
        {3, true, true, true, false, false, "Fvr digitar o Navio !"},
        {4, false, false, false, true, false, "Fvr digitar o Terminal !"},
        {5, false, false, false, true, true, "Fvr digitar a Leasing !"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.atividade);
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        prompts.limpa();
        auto* combo = acha<QComboBox>(t, QStringLiteral("cboAtividade"));
        combo->setEditText(QString());
        combo->showPopup();
        combo->hidePopup();
        ASSERT_EQ(combo->count(), 5);
        combo->setCurrentIndex(k.atividade - 1);
        emit combo->activated(k.atividade - 1);
        EXPECT_EQ(caixa(t, "txtAtiv")->text(), QString::number(k.atividade));
        EXPECT_EQ(caixa(t, "txtCodNav")->text(), QString());
        EXPECT_EQ(caixa(t, "txtTerminal")->text(), QString());
        EXPECT_EQ(caixa(t, "txtPortoOrig")->text(), k.atividade == 3 ? QStringLiteral("BRSSZ") : QString());
        EXPECT_EQ(caixa(t, "txtCodNav")->isEnabled(), k.navio);
        EXPECT_EQ(caixa(t, "txtPortoOrig")->isEnabled(), k.porto);
        EXPECT_EQ(caixa(t, "txtCodCliente")->isEnabled(), k.cliente);
        EXPECT_EQ(caixa(t, "txtTerminal")->isEnabled(), k.terminal);
        EXPECT_EQ(caixa(t, "txtLeasing")->isEnabled(), k.leasing);
        clica(t, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(k.recusa)});
        EXPECT_EQ(linhasLog(), 0);
        EXPECT_EQ(integracoes(), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), 1);
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

// Visits the form cannot show whole are refused with one message and no form.
TEST_P(Manutencao, AVisitTheLoadCannotCompleteIsRefusedWithOneMessageAndNoForm)
{
    const Cenario s = cenario();
    const qint64 renumeracao = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, TRANSP_ID_IN) "
                                                     "VALUES (?, ?, 'T', 8, ?, ?, ?, ?) RETURNING CRUN_ID"),
                                      {kNumero, s.cntrId, kLinha, kDeposito, QDateTime(QDate(2023, 1, 1), QTime(8, 0)), kTransp});
    executa(QStringLiteral("UPDATE CNTR_RUN SET TRANSP_ID_IN = NULL WHERE CRUN_ID = ?"), {s.antiga});
    for (const auto& [crunId, mensagem] : {std::pair{renumeracao, "Atividade não Relacionado para Entrada !"},
                                           std::pair{s.antiga, "Esta visita não pode ser corrigida: falta a transportadora da entrada !"}}) {
        prompts.limpa();
        repasse().CrunSelecionado = crunId;
        EXPECT_EQ(frmManutEntrada::cria(), nullptr);
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(mensagem)});
    }
}

// A database failure while the gate-in correction fills its boxes (the carrier's check) is told as a
// failure from the list's double-click, and no form opens.
TEST_P(Manutencao, AFailureWhileFillingIsToldAndNoFormOpens)
{
    const Cenario s = cenario();
    db().execRaw(QStringLiteral("ALTER TABLE TRANSPORT RENAME COLUMN TRANSP_ATIVO TO TRANSP_ATIVO_X"));
    prompts.limpa();
    EXPECT_EQ(abreCorrecao(s.crunId), nullptr);
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_NE(lista(), nullptr);
}

// The workshop removal empties only the workshop's boxes, so a later Gravar keeps its dates null; a
// correction typed before it stays in its box. A second double-click on another visit brings the open
// form forward: Gravar still writes its own.
TEST_P(Manutencao, AfterTheWorkshopRemovalOnlyItsBoxesAreEmptied)
{
    const Cenario s = cenario();
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(caixa(t, "rozEntrada")->text(), QStringLiteral("11/03/2025"));
    caixa(t, "txtLocal")->setText(QStringLiteral("QUADRA 7"));
    pagina(t, 2);
    prompts.responde({true});
    clica(t, QStringLiteral("cmdExOfic"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Deseja excluir a Passagem na Oficina ? ")});
    EXPECT_EQ(textoMascarado(caixa(t, "rozEntrada")), QStringLiteral("__/__/____"));
    EXPECT_TRUE(textoMascarado(caixa(t, "rozEntHora")).isEmpty() || textoMascarado(caixa(t, "rozEntHora")) == QStringLiteral("__:__"));
    EXPECT_EQ(caixa(t, "txtLocal")->text(), QStringLiteral("QUADRA 7"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toString(), QStringLiteral("AR"));
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Manut.Entrada - Talvik|Exclusao|CLERK|Pass.Oficina")});

    // Another visit picked while the form is open: the form stays bound to its own.
    frmManut* f = qobject_cast<frmManut*>(principal()->formularioAberto(QStringLiteral("frmManut")));
    abreLinha(f, 1);
    EXPECT_EQ(correcao(), t);
    EXPECT_EQ(t->crunId(), s.crunId);
    prompts.limpa();
    clica(t, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_OFIC_EST_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).isNull());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ?"), {s.crunId}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ?"), {s.antiga}), 0);
}

// "Exclusão (Autorização)" and "Desvincular" refresh nothing: a correction typed before stays in its
// box, the loaded plate on its label and "Desvincular" enabled.
TEST_P(Manutencao, TheAuthorisationRemovalAndTheUnlinkingLeaveTheBoxesAsTheyWere)
{
    const Cenario s = cenario();
    executa(QStringLiteral("UPDATE CNTR_RUN SET PLACA_OUT = 'XYZ9Z99', CRUN_OFIC_EST_IN = NULL WHERE CRUN_ID = ?"), {s.crunId});
    struct Caso {
        const char* botao;
        int pagina;
        QString pergunta;
    };
    const Caso casos[] = {
        {"cmdExcAut", 1, QStringLiteral(" Deseja excluir a Autorização de Reparo ? ")},
        {"cmdDesvincular", 2, QStringLiteral("Deseja disvincular a Placa do Carregamento ? ")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.botao);
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        caixa(t, "txtLocal")->setText(QStringLiteral("QUADRA 7"));
        pagina(t, k.pagina);
        prompts.limpa();
        prompts.responde({true});
        clica(t, QString::fromLatin1(k.botao));
        EXPECT_EQ(prompts.textos(), QStringList{k.pergunta});
        EXPECT_EQ(caixa(t, "txtLocal")->text(), QStringLiteral("QUADRA 7"));
        EXPECT_EQ(acha<QLabel>(t, QStringLiteral("lblPlacaCarregada"))->text(), QStringLiteral("XYZ9Z99"));
        EXPECT_TRUE(acha<QPushButton>(t, QStringLiteral("cmdDesvincular"))->isEnabled());
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
    EXPECT_TRUE(valor(QStringLiteral("SELECT PLACA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toString(), QStringLiteral("AR"));
}

// The EDI buttons set their stamps from the server's clock; the repair's end comes two minutes after
// its start; a PTI button with an empty box does nothing; No changes nothing.
TEST_P(Manutencao, TheEdiButtonsStampTheVisitWithTheServerClock)
{
    const Cenario s = cenario();
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = ?"), {QDateTime(QDate(2025, 3, 12), QTime(9, 0)), s.crunId});
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    pagina(t, 2);
    prompts.responde({false});
    clica(t, QStringLiteral("cmdReprocEDIOficina"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_REP_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).isNull());
    caixa(t, "txtInicRep")->setText(QStringLiteral("X"));
    prompts.responde({true});
    clica(t, QStringLiteral("cmdReprocEDIOficina"));
    EXPECT_EQ(caixa(t, "txtInicRep")->text(), QString());
    db::Leitor v = db().le(QStringLiteral("SELECT DATA_REP_ATUA, DATA_REP_INIC, DATA_REP_FIM FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
    ASSERT_TRUE(v.proxima());
    EXPECT_FALSE(v.nulo(QStringLiteral("DATA_REP_ATUA")));
    EXPECT_EQ(v.dataHora(QStringLiteral("DATA_REP_INIC")).secsTo(v.dataHora(QStringLiteral("DATA_REP_FIM"))), 120);
    EXPECT_LE(qAbs(v.dataHora(QStringLiteral("DATA_REP_ATUA")).secsTo(db().agoraServidor())), 120);

    prompts.limpa();
    clica(t, QStringLiteral("cmdPTIOK"));
    EXPECT_EQ(prompts.textos(), QStringList());
    caixa(t, "txtEDIPTI")->setText(QStringLiteral("ENVIADO"));
    prompts.responde({true});
    clica(t, QStringLiteral("cmdPTIOK"));
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_PTI_OK_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).isNull());
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|EDI(Estimativa PTI-OK) - Talvik|Alteracao|CLERK|Manut.Entrada")});
}

// On PostgreSQL: the gate-in deleted by another workstation while the form is open is refused clearly,
// with no log or integration row, and an EDI button tells it too; a correction another workstation
// commits while this form is open is not written over: this save waits for it, then is refused.
TEST_P(Manutencao, AVisitDeletedOrCorrectedByAnotherWorkstationMeanwhile)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations: PostgreSQL";
    const Cenario s = cenario();
    frmManutEntrada* t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);

    // Another workstation corrects the same visit and holds its transaction a while: this save waits
    // for it, then finds the visit changed since the form showed it and writes nothing.
    dados::CorrecaoEntrada outra;
    outra.crunId = s.crunId;
    outra.numero = kNumero;
    outra.atividade = 4;
    outra.dataEntrada = QDateTime(QDate(2025, 3, 10), QTime(8, 30));
    outra.placa = QStringLiteral("XYZ9A88");
    outra.transpId = kTranspNovo;
    outra.depotId = kDeposito;
    outra.armId = kLinha;
    outra.termId = kTerminal;
    outra.usuario = QStringLiteral("OUTRO");
    {
        OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::gravaCorrecaoEntrada(c, outra); });
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        EXPECT_EQ(estacao.termina(), std::string());
    }
    ASSERT_EQ(prompts.textos(), QStringList{dados::kLinhaAlteradaEmOutraEstacao});
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId}).toInt(), 4);   // the other's
    EXPECT_EQ(linhasLog(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS IN ('ETR', 'DES')")), 1);

    // The gate-in deleted meanwhile.
    t = abreCorrecao(s.crunId);
    ASSERT_NE(t, nullptr);
    {
        OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::excluiEntrada(c, s.crunId); }, std::chrono::milliseconds(0));
        EXPECT_EQ(estacao.termina(), std::string());
    }
    const int logsAntes = linhasLog(), filaAntes = integracoes();
    prompts.limpa();
    clica(t, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kVisitaCorrigidaNaoExiste});
    EXPECT_EQ(linhasLog(), logsAntes);
    EXPECT_EQ(integracoes(), filaAntes);
    caixa(t, "txtEdiProcessado")->setText(QStringLiteral("OK"));
    prompts.limpa();
    prompts.responde({true});
    clica(t, QStringLiteral("cmdReprocEDI"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Deseja reprocessar o EDI de Gate In ? "), dados::kVisitaCorrigidaNaoExiste}));
    EXPECT_EQ(caixa(t, "txtEdiProcessado")->text(), QStringLiteral("OK"));
}

// The handling value box refuses a letter: the key filter's message, then the form's under "Importante !".
TEST_P(Manutencao, TheHandlingValueBoxRefusesALetterUnderTheFormsTitle)
{
    const Cenario s = cenario();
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

QV_NOS_DOIS_BANCOS(Manutencao);

// The CPF check is a look-up of its own on both correction forms: a second CPF that names no driver
// takes away the driver the first one found (name and id), so the save never writes him.
TEST_P(Manutencao, ACpfThatFindsNoDriverLeavesNothingOfTheDriverAnEarlierCpfFound)
{
    const Cenario s = cenario();
    executa(QStringLiteral("UPDATE CNTR_RUN SET MOTO_ID_IN = NULL, MOTOR_IN = 'PEDRO', CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, "
                           "DATA_OUT = ?, TRANSP_ID_OUT = ?, PLACA_OUT = 'ABC1D23', MOTOR_OUT = 'PEDRO', TERM_ID_OUT = ?, PORT_ID_DESC_OUT = ? WHERE CRUN_ID = ?"),
            {dados::kSaidaTransferencia, QDateTime(QDate(2025, 3, 12), QTime(10, 0)), kTransp, kTerminal, kPorto, s.crunId});
    const struct {
        const char* formulario;
        int coluna;  // the list's cell that opens it
        const char* motoId;
        const char* motorista;
    } casos[] = {
        {"frmManutEntrada", 5, "MOTO_ID_IN", "MOTOR_IN"},
        {"frmManutSaida", 7, "MOTO_ID_OUT", "MOTOR_OUT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formulario);
        frmManut* f = lista();
        procura(f, kNumero);
        const auto& linhas = f->modelo()->linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].crunId == s.crunId)
                abreLinha(f, i, c.coluna);
        QWidget* t = principal()->formularioAberto(QString::fromLatin1(c.formulario));
        ASSERT_NE(t, nullptr);
        digita(t, QStringLiteral("txtRg"), kCpf);
        foca(t, QStringLiteral("txtPlaca"));
        processa();
        ASSERT_EQ(caixa(t, "txtMotorista")->text(), QStringLiteral("JOSE DA SILVA"));
        digita(t, QStringLiteral("txtRg"), kCpfNovo);
        foca(t, QStringLiteral("txtPlaca"));
        processa();
        EXPECT_NE(caixa(t, "txtMotorista")->text(), QStringLiteral("JOSE DA SILVA"));
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList());
        const QString sql = QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?");
        EXPECT_NE(valor(sql.arg(QString::fromLatin1(c.motoId)), {s.crunId}).toLongLong(), 20);
        EXPECT_NE(valor(sql.arg(QString::fromLatin1(c.motorista)), {s.crunId}).toString(), QStringLiteral("JOSE DA SILVA"));
    }
}

// An off-hire return's BL box names its authorisation by document: a document no authorisation has
// keeps the one the visit was loaded with, also after an earlier look-up found another's, so the save
// never writes the id of a document the box no longer shows.
TEST_P(Manutencao, AnUnknownOffHireDocumentKeepsTheLoadedAuthorisation)
{
    const qint64 cntr = unidade(kNumero);
    const qint64 d5 = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID) VALUES ('D5', ?) RETURNING OFFHIRE_ID"), {kLinha});
    const qint64 d7 = insere(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID) VALUES ('D7', ?) RETURNING OFFHIRE_ID"), {kLinha});
    const qint64 crun = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, "
                                              "DATA_IN, TRANSP_ID_IN, LEAS_ID_IN, OFFHIRE_ID, PLACA_IN, CRUN_STATUS) "
                                              "VALUES (?, ?, 'F', 6, ?, ?, ?, ?, ?, ?, ?, 'ABC1D23', 'WS') RETURNING CRUN_ID"),
                               {kNumero, cntr, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), kTransp, kLinha, d5});
    const struct {
        QStringList documentos;   // typed into the BL box one after the other
        qint64 gravado;
    } casos[] = {
        {{QStringLiteral("D9")}, d5},
        {{QStringLiteral("D7"), QStringLiteral("D9")}, d5},
        {{QStringLiteral("D7")}, d7},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.documentos.join(QLatin1Char(' ')).toStdString());
        executa(QStringLiteral("UPDATE CNTR_RUN SET OFFHIRE_ID = ? WHERE CRUN_ID = ?"), {d5, crun});
        frmManutEntrada* t = abreCorrecao(crun);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(caixa(t, "txtBl")->text(), QStringLiteral("D5"));
        for (const QString& d : k.documentos) {
            digita(t, QStringLiteral("txtBl"), d);
            foca(t, QStringLiteral("txtPlaca"));
        }
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(valor(QStringLiteral("SELECT OFFHIRE_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), k.gravado);
    }
}

// The service request box: only an empty one stores null; one of blanks stores the empty text, a
// text is stored cleaned. And a carrier emptied by an unknown code is asked for only after the
// gate-in moment passed its checks.
TEST_P(Manutencao, TheServiceRequestIsNullOnlyWhenEmptyAndTheCarrierIsAskedAfterTheMoment)
{
    const Cenario s = cenario();
    const struct {
        const char* texto;
        QVariant gravado;
    } casos[] = {
        {"", QVariant()},
        {"   ", QStringLiteral("")},
        {" ss'1 ", QStringLiteral("SS1")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        caixa(t, "txtDoc")->setText(QString::fromLatin1(k.texto));
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        ASSERT_EQ(prompts.textos(), QStringList());
        const QVariant v = valor(QStringLiteral("SELECT SOLIC_SERV_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {s.crunId});
        EXPECT_EQ(v.isNull(), k.gravado.isNull());
        if (!k.gravado.isNull())
            EXPECT_EQ(v.toString(), k.gravado.toString());
    }
    const struct {
        QDate dia;
        const char* mensagem;
    } ordem[] = {
        {QDate::currentDate().addDays(1), "Data/Hora da Entrada e maior que a Data/Hora corrente !"},
        {QDate(2025, 3, 10), "Fvr digitar a Transportadora !"},
    };
    for (const auto& k : ordem) {
        SCOPED_TRACE(k.mensagem);
        frmManutEntrada* t = abreCorrecao(s.crunId);
        ASSERT_NE(t, nullptr);
        digita(t, QStringLiteral("txtCodTransp"), QStringLiteral("XXX"));
        foca(t, QStringLiteral("txtPlaca"));
        acha<QDateEdit>(t, QStringLiteral("DTPEntrada"))->setDate(k.dia);
        prompts.limpa();
        clica(t, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_EQ(prompts.textos(), QStringList{QString::fromUtf8(k.mensagem)});
        clica(t, QStringLiteral("cmdSair"));
        processa();
    }
}

}  // namespace
