// The export-return gate-in (frmRecVzExp) on the real form and both engines: units released by the
// internal and the external export releases come back on their export-return pre-registration, the
// cancelled release and its booking line follow in the same transaction, a unit that left through
// another terminal needs its booking typed, the container and truck checks stop what cannot come in,
// and a save that fails after the visit is written leaves nothing behind.
#include "TelaDevolucaoExportacao.h"

#include "gate/FormulariosPortaria.h"
#include "gate/frmRecVzExp.h"
#include "planning/frmMostraInstru.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/frmPrincipal.h"
#include "support/ImpressaoDeTeste.h"

#include <QApplication>

using namespace qv;
using namespace qv::test;

namespace {

class DevolucaoExportacao : public TesteDevolucaoExportacao {
protected:
    void SetUp() override
    {
        TesteDevolucaoExportacao::SetUp();
        if (IsSkipped())
            return;
        sessao().ModoImpressao = QStringLiteral("U");
        captura = std::make_unique<CapturaImpressao>(QStringList{QStringLiteral("Laser")}, QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            fechaAvulsas();
            captura.reset();
        }
        TesteDevolucaoExportacao::TearDown();
    }

    void fechaAvulsas()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca"))
                delete w;
        processa();
    }

    // A fresh screen in place of the one open.
    void abreDevolucao()
    {
        delete tela;
        tela = nullptr;
        processa();
        abre<frmRecVzExp>();
    }
    frmRecVzExp* form() { return static_cast<frmRecVzExp*>(tela); }
    QPushButton* gravar() { return acha<QPushButton>(tela, QStringLiteral("cmdGravar")); }
    void digitaNumero(const QString& numero) { preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr")); }

    std::unique_ptr<CapturaImpressao> captura;
};

// The main road, for a unit released by the internal (17) and by the external (11) export release: the
// screen is filled from the release and the truck's pre-registration; Gravar marks the release
// cancelled with the note added after a line break, opens the visit (activity 2) with the booking,
// gives the unit back to the booking line, links the authorisation and the instruction, queues "EEX",
// closes the pre-registration and prints the receipt after the commit.
TEST_P(DevolucaoExportacao, AReleasedUnitComesBackAndItsBookingLineIsGivenBack)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    int intercambio = 42;
    for (const int atividade : {dados::kSaidaExportacaoInterna, dados::kSaidaExportacao}) {
        SCOPED_TRACE(atividade);
        const QString numero = numeroComDigito(atividade == 17 ? QStringLiteral("MSCU200001") : QStringLiteral("MSCU200002"));
        const Retorno r = retorno(numero, bkg, atividade);
        executa(QStringLiteral("INSERT INTO CNTR_AUTOR_REC (PRECAD_ID) VALUES (?)"), {r.precadId});
        // One pre-registration surveyed with an estimate, the other without.
        const qint64 preEsmt = atividade == 17 ? preEstimativa(r.precadId, 2) : 0;
        insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'LAVAR', 'T', NULL) "
                              "RETURNING INST_ID"),
               {r.cntrId});
        abreDevolucao();
        prompts.limpa();
        digitaNumero(numero.toLower());
        EXPECT_EQ(prompts.textos(), QStringList());
        for (const auto& [caixa, esperado] :
             {std::pair{"txtTpCntr", "22G1"}, {"txtTara", "2200"}, {"txtCodArm", "MSC"},
              {"txtBkg", "BKG-1"}, {"txtPlaca", "ABC1D23"}, {"txtCodTransp", "RAP"}, {"txtRg", "12345678909"},
              {"txtMotorista", "JOSE DA SILVA"}, {"txtCodNav", "MSCA"}, {"txtCodCliente", "EXP01"}, {"txtViagem", "V77"},
              {"txtDepot", "SSZ"}})
            EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString::fromLatin1(esperado)) << caixa;
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), numero);
        EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtBkg"))->isEnabled());
        EXPECT_EQ(acha<QPlainTextEdit>(tela, QStringLiteral("txtObs"))->toPlainText(), QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
        EXPECT_EQ(form()->saidaLembrada(), r.saidaId);
        EXPECT_EQ(form()->bookingLembrado(), bkg);
        EXPECT_EQ(form()->preCadastroLembrado(), r.precadId);
        fechaAvulsas();
        mostra(tela);

        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList());
        const qint64 crun = form()->ultimaGravacao().crunId;
        ASSERT_GT(crun, 0);
        auto v = db().exec(QStringLiteral("SELECT ACTVY_ID_IN, CRUN_COMPLETED, BKG_ID_CANCEL, BKG_NUM_CANCEL, PRECAD_ID_IN, CRUN_INTER_IN, "
                                          "CLIENTE_ID_IN, NAV_ID_IN, VIAGEM_IN, PLACA_IN, MOTO_ID_IN, OBS_IN, DATA_IN_ATUA, BKG_STATUS "
                                          "FROM CNTR_RUN WHERE CRUN_ID = ?"),
                           {crun});
        ASSERT_TRUE(v.next());
        EXPECT_EQ(v.value(0).toInt(), 2);
        EXPECT_EQ(v.value(1).toString(), QStringLiteral("F"));
        EXPECT_EQ(v.value(2).toLongLong(), bkg);
        EXPECT_EQ(v.value(3).toString(), QStringLiteral("BKG-1"));
        EXPECT_EQ(v.value(4).toLongLong(), r.precadId);
        EXPECT_EQ(v.value(5).toInt(), intercambio++);
        EXPECT_EQ(v.value(6).toInt(), kCliente);
        EXPECT_EQ(v.value(7).toInt(), kNavio);
        EXPECT_EQ(v.value(8).toString(), QStringLiteral("V77"));
        EXPECT_EQ(v.value(9).toString(), QStringLiteral("ABC1D23"));
        EXPECT_EQ(v.value(10).toInt(), 20);
        EXPECT_EQ(v.value(11).toString(), QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
        EXPECT_FALSE(v.value(12).isNull());
        EXPECT_TRUE(v.value(13).isNull());
        v.finish();
        EXPECT_EQ(valor(QStringLiteral("SELECT BKG_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(), QStringLiteral("Cancelado"));
        EXPECT_EQ(valor(QStringLiteral("SELECT OBS_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(),
                  QStringLiteral("LIBERADO PARA EXPORTACAO\r\nCANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'EEX'"), {crun}), 1);
        // The pre-gate survey is the visit's: its status, and its estimate when there is one.
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("AR"));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID = ?"), {crun, preEsmt}),
                  preEsmt ? 1 : 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE CRUN_ID = ?"), {crun}), preEsmt ? 2 : 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_AUTOR_REC WHERE PRECAD_ID = ?"), {r.precadId}).toLongLong(), crun);
        EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {r.precadId}).toString(),
                  QStringLiteral("T"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM INSTRUCAO WHERE CNTR_ID = ?"), {r.cntrId}).toLongLong(), crun);
        const QString fim = QStringLiteral("|CLERK|Receb.Vz.Exportacao");
        const QStringList ultimos = logs().mid(logs().size() - 3);
        EXPECT_EQ(ultimos, (QStringList{numero + "|Container - Talvik|Alteracao" + fim, numero + "|Receb.Vz.Exportacao - Talvik|Inclusao" + fim,
                                        numero + "|Instrucao - Talvik|Instrucao" + fim}));
        // Ready for the next truck: empty, Gravar enabled, and nothing kept of this unit.
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtBkg")), QString());
        EXPECT_EQ(form()->saidaLembrada(), 0);
        EXPECT_TRUE(gravar()->isEnabled());
    }
    // Both units given back to the line: two fewer gone out, two more in balance.
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 5);

    ASSERT_EQ(captura->trabalhos.size(), 2);
    const QStringList linhas = captura->linhas(1);
    for (const char* l : {"E.I.R. No(0000043)", "MOVIMENTO = CANCELAMENTO DE EXPORTACAO", "PLACA = ABC1D23"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(l))) << l << "\n" << linhas.join('\n').toStdString();
}

// A unit with no visit here left through another terminal: its booking must be typed; then the visit
// keeps the typed number, the fixed observation, and no visit or booking line is touched.
TEST_P(DevolucaoExportacao, AUnitWithoutVisitNeedsItsBookingTyped)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU300001"));
    const qint64 precad = preCadastroExportacao(numero);
    abreDevolucao();
    digitaNumero(numero);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(acha<QLineEdit>(tela, QStringLiteral("txtBkg"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    preenche(QStringLiteral("txtTpCntr"), QStringLiteral("22G1"), QStringLiteral("txtTara"));
    digita(tela, QStringLiteral("txtTara"), QStringLiteral("2100"));
    digita(tela, QStringLiteral("txtObs"), QStringLiteral("qualquer coisa"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container saiu por outro Terminal / favor Digitar o Nº do Booking !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);

    digita(tela, QStringLiteral("txtBkg"), QStringLiteral("bkg-outro"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    auto v = db().exec(QStringLiteral("SELECT BKG_ID_CANCEL, BKG_NUM_CANCEL, OBS_IN, PRECAD_ID_IN, CNTR_ID FROM CNTR_RUN"));
    ASSERT_TRUE(v.next());
    EXPECT_TRUE(v.value(0).isNull());
    EXPECT_EQ(v.value(1).toString(), QStringLiteral("BKG-OUTRO"));
    EXPECT_EQ(v.value(2).toString(), dados::kObsSaidaOutroTerminal);
    EXPECT_EQ(v.value(3).toLongLong(), precad);
    const qint64 cntrId = v.value(4).toLongLong();
    v.finish();
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {cntrId}).toString(), numero);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 2);
}

// The container check stops what cannot come back here, and loads the open export return for correction;
// a correction keeps its number and never gives the unit back to the booking a second time.
TEST_P(DevolucaoExportacao, TheContainerCheckRefusesOrLoadsACorrection)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    struct Caso {
        const char* dez;
        std::function<void(const QString&)> prepara;
        QString mensagem;
        bool gravarHabilitado;
    };
    const std::vector<Caso> casos = {
        {"MSCU400001", [&](const QString& n) { saida(n, unidade(n), bkg, dados::kSaidaEmbarqueVazios); },
         QStringLiteral("Conteiner saiu pôr (") + dados::nomeAtividade(db(), dados::kSaidaEmbarqueVazios) + QStringLiteral(")!"), false},
        {"MSCU400002", [&](const QString& n) { saida(n, unidade(n), bkg, QVariant(QMetaType::fromType<int>())); },
         QStringLiteral("Conteiner não foi liberado para exportação, ou entrou por outro tipo !!!"), false},
        {"MSCU400003", [&](const QString& n) { visitaAberta(n, unidade(n), dados::kEntradaDescarga); },
         QStringLiteral("Conteiner entrou pôr (") + dados::nomeAtividade(db(), dados::kEntradaDescarga) + QStringLiteral(")!"), false},
        {"MSCU400004", [&](const QString& n) { saida(n, unidade(n), bkg); },
         QStringLiteral("Container na tela do Pré-Cadastro - Container não Cadastrado !"), true},
    };
    for (const Caso& caso : casos) {
        const QString numero = numeroComDigito(QString::fromLatin1(caso.dez));
        SCOPED_TRACE(numero.toStdString());
        caso.prepara(numero);
        abreDevolucao();
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList{caso.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(gravar()->isEnabled(), caso.gravarHabilitado);
    }

    // A unit returned here earlier is corrected: same visit, same number, the line moved once.
    const QString numero = numeroComDigito(QStringLiteral("MSCU400005"));
    const Retorno r = retorno(numero, bkg);
    dados::salvaDevolucaoExportacao(db(), registro(numero, r.saidaId));
    const qint64 crun = valor(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {numero}).toLongLong();
    abreDevolucao();
    prompts.limpa();
    digitaNumero(numero);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Conteiner ja esta no Terminal !")});
    EXPECT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(form()->bookingLembrado(), 0);
    EXPECT_EQ(texto(QStringLiteral("txtBkg")), QStringLiteral("BKG-1"));
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblInter"))->text(), QStringLiteral("42"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toInt(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OBS_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(),
              QStringLiteral("LIBERADO PARA EXPORTACAO\r\nCANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
}

// A newer visit whose line row is missing is passed over: the release before it is the one cancelled,
// on the screen and by Gravar.
TEST_P(DevolucaoExportacao, AVisitWithoutItsLineIsPassedOverForTheReleaseBeforeIt)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU400011"));
    const Retorno r = retorno(numero, bkg);
    insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, DEPOT_ID, DATA_IN, DATA_OUT) "
                          "VALUES (?, ?, 'T', 1, 12, ?, ?, ?) RETURNING CRUN_ID"),
           {numero, r.cntrId, kDeposito, QDateTime(QDate(2025, 2, 21), QTime(8, 0)), QDateTime(QDate(2025, 2, 22), QTime(8, 0))});
    abreDevolucao();
    prompts.limpa();
    digitaNumero(numero);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(form()->saidaLembrada(), r.saidaId);
    EXPECT_EQ(form()->bookingLembrado(), bkg);
    EXPECT_EQ(texto(QStringLiteral("txtBkg")), QStringLiteral("BKG-1"));
    fechaAvulsas();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT BKG_STATUS FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(), QStringLiteral("Cancelado"));
}

// The truck check: a pre-registration that cannot come in clears the screen with its reason; a plate
// without one is named.
TEST_P(DevolucaoExportacao, TheTruckCheckRefusesAPreRegistrationThatCannotComeIn)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    struct Caso {
        QVariant autor;
        QString status, recusa;
        int linhas;
        QString mensagem;
    };
    const QVariant nulo(QMetaType::fromType<QString>());
    const std::vector<Caso> casos = {
        {QStringLiteral("F"), QStringLiteral("AR"), QStringLiteral("F"), 0, QStringLiteral("Container sem Autorização de Recebimento !")},
        // A refused return is already stopped by the container check's test of the pre-registration.
        {nulo, QStringLiteral("AR"), QStringLiteral("T"), 0, QStringLiteral("Container na tela do Pré-Cadastro - Container com Recusa !")},
        {nulo, QStringLiteral("WS"), QStringLiteral("F"), 0, QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !")},
        {nulo, QStringLiteral("WE"), QStringLiteral("F"), 2, QStringLiteral("Container sem Estimativa Finalizada !")},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        const QString numero = numeroComDigito(QStringLiteral("MSCU50000%1").arg(++n));
        SCOPED_TRACE(caso.mensagem.toStdString());
        saida(numero, unidade(numero), bkg);
        // The state test of the container check reads the newest open row: a clean one of activity 2.
        const qint64 precad = preCadastroExportacao(numero, caso.autor, caso.status, caso.recusa);
        if (caso.linhas)
            preEstimativa(precad, caso.linhas);
        abreDevolucao();
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList{caso.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
        // The truck check's refusals are followed by the focus on the depot, as an accepted truck is.
        if (caso.recusa != QLatin1String("T"))
            EXPECT_EQ(tela->focusWidget(), acha(tela, QStringLiteral("txtDepot")));
    }

    const QString numero = numeroComDigito(QStringLiteral("MSCU500009"));
    retorno(numero, bkg);
    abreDevolucao();
    digitaNumero(numero);
    prompts.limpa();
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("xyz9a88"), QStringLiteral("txtMGW"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Placa do Caminhão (XYZ9A88) não esta no Pre-Cadastro !")});
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
}

// A save that fails after the visit is written leaves nothing; Gravar again, once the fault is gone,
// writes the return once: one note line, one "EEX", the booking line moved once. A booking without a
// line for the unit's type is refused before anything is written.
TEST_P(DevolucaoExportacao, AFailedSaveLeavesNothingAndGravarAgainMovesTheLineOnce)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU600001"));
    const Retorno r = retorno(numero, bkg);
    insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) VALUES (?, 'LAVAR', 'T', NULL) "
                          "RETURNING INST_ID"),
           {r.cntrId});
    const bool sqlite = GetParam() == db::Engine::SQLite;
    if (sqlite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_INSTRUCAO BEFORE UPDATE ON INSTRUCAO BEGIN "
                                    "SELECT RAISE(ABORT, 'instrucao recusada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION FN_FALHA_INSTRUCAO() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'instrucao recusada'; "
                                    "END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TG_FALHA_INSTRUCAO BEFORE UPDATE ON INSTRUCAO FOR EACH ROW "
                                    "EXECUTE FUNCTION FN_FALHA_INSTRUCAO()"));
    }
    const QString antes = retrato();
    abreDevolucao();
    digitaNumero(numero);
    fechaAvulsas();
    mostra(tela);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), numero);

    db().execRaw(QStringLiteral("DROP TRIGGER TG_FALHA_INSTRUCAO") + (sqlite ? QString() : QStringLiteral(" ON INSTRUCAO")));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'EEX'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OBS_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {r.saidaId}).toString(),
              QStringLiteral("LIBERADO PARA EXPORTACAO\r\nCANCELAMENTO DE EXPORTACAO BKG=BKG-1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSAIDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}).toInt(), 4);

    // A booking without a line of the unit's type: refused, nothing written.
    const qint64 semLinha = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES ('BKG-2', 0, ?) RETURNING BKG_ID"),
                                   {kLinha});
    const QString outro = numeroComDigito(QStringLiteral("MSCU600002"));
    retorno(outro, semLinha);
    const QString antesDoTipo = retrato();
    abreDevolucao();
    digitaNumero(outro);
    fechaAvulsas();
    mostra(tela);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kTipoForaDoBooking});
    EXPECT_EQ(retrato(), antesDoTipo);
}

// What the checks accepted never outlives the unit: another number forgets the release, its booking and
// the pre-registration, so the save cannot cancel another unit's release.
TEST_P(DevolucaoExportacao, ChangingTheUnitForgetsTheReleaseAndItsBooking)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU700001"));
    retorno(numero, bkg);
    abreDevolucao();
    digitaNumero(numero);
    EXPECT_GT(form()->saidaLembrada(), 0);
    EXPECT_GT(form()->bookingLembrado(), 0);
    digita(tela, QStringLiteral("txtCntr"), numeroComDigito(QStringLiteral("MSCU700002")));
    EXPECT_EQ(form()->saidaLembrada(), 0);
    EXPECT_EQ(form()->bookingLembrado(), 0);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
    EXPECT_EQ(form()->unidadeLembrada(), 0);
}

// "Handling Free" a release ticked belongs to that unit: the next unit's look-up, whose release has
// another mark, unticks it, and its visit is saved without it.
TEST_P(DevolucaoExportacao, TheHandlingTickOfOneReleaseNeverReachesTheNextUnit)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString livre = numeroComDigito(QStringLiteral("MSCU710001"));
    const QString cobrado = numeroComDigito(QStringLiteral("MSCU710002"));
    const Retorno a = retorno(livre, bkg);
    const Retorno b = retorno(cobrado, bkg);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_HANDLING_IN = 'T' WHERE CRUN_ID = ?"), {a.saidaId});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_HANDLING_IN = 'F' WHERE CRUN_ID = ?"), {b.saidaId});
    abreDevolucao();
    QCheckBox* handling = acha<QCheckBox>(tela, QStringLiteral("chkHandling"));
    digitaNumero(livre);
    ASSERT_TRUE(handling->isChecked());
    fechaAvulsas();
    mostra(tela);
    digitaNumero(cobrado);
    EXPECT_FALSE(handling->isChecked());
    fechaAvulsas();
    mostra(tela);
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    const qint64 crun = form()->ultimaGravacao().crunId;
    ASSERT_GT(crun, 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT CRUN_HANDLING_IN FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).isNull());
}

// A month of manufacture that names no month is refused with nothing written (never read as none,
// which would keep the unit's stored month unseen); a real month is saved as its first day.
TEST_P(DevolucaoExportacao, AnImpossibleMonthOfManufactureIsRefused)
{
    const qint64 bkg = booking(QStringLiteral("BKG-1"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU720001"));
    const Retorno r = retorno(numero, bkg);
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_MFR_DATE = ? WHERE CNTR_ID = ?"), {QDate(2016, 7, 1), r.cntrId});
    abreDevolucao();
    digitaNumero(numero);
    fechaAvulsas();
    mostra(tela);
    const QString antes = retrato();
    for (const char* mes : {"13/2020", "00/2019"}) {
        acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QString::fromLatin1(mes));
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        ASSERT_EQ(prompts.mensagens().size(), 1) << mes;
        EXPECT_EQ(prompts.mensagens().first().texto, QStringLiteral("Por favor informe uma data de fabricação válida !")) << mes;
        EXPECT_EQ(prompts.mensagens().first().icone, Icone::Informacao) << mes;
        EXPECT_EQ(focado(), QStringLiteral("rozDTManuf")) << mes;
        EXPECT_EQ(retrato(), antes) << mes;
    }
    acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("05/2019"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_ID = ?"), {r.cntrId}).toDate(), QDate(2019, 5, 1));
}

// Leaving the plate, the CPF or the booking box for Sair checks nothing; leaving it for another field
// does.
TEST_P(DevolucaoExportacao, ThePlateCpfAndBookingChecksDoNothingOnTheWayToSair)
{
    const struct {
        const char* caixa;
        const char* valor;
        const char* destino;
        QStringList mensagens;
    } casos[] = {
        {"txtPlaca", "XYZ9A88", "cmdSair", {}},
        {"txtPlaca", "XYZ9A88", "txtMGW", {QStringLiteral("Placa do Caminhão (XYZ9A88) não esta no Pre-Cadastro !")}},
        {"txtRg", "123", "cmdSair", {}},
        {"txtRg", "123", "txtMotorista", {QStringLiteral("Numero do CPF invalido !")}},
        {"txtBkg", "", "cmdSair", {}},
        {"txtBkg", "", "txtMGW", {QStringLiteral("Favor Digitar o Numero do Booking !")}},
    };
    abreDevolucao();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " -> " + c.destino);
        clica(tela, QStringLiteral("cmdLimpar"));
        // The booking box opens only for a unit whose release the container check found.
        acha<QLineEdit>(tela, QString::fromLatin1(c.caixa))->setEnabled(true);
        prompts.limpa();
        preenche(QString::fromLatin1(c.caixa), QString::fromLatin1(c.valor), QString::fromLatin1(c.destino));
        EXPECT_EQ(prompts.textos(), c.mensagens);
        if (c.mensagens.isEmpty())
            EXPECT_EQ(texto(QString::fromLatin1(c.caixa)), QString::fromLatin1(c.valor));
    }
}

// The type list's rule for short numbers (only a generator set), and the booking box left empty.
TEST_P(DevolucaoExportacao, ShortNumbersAreGeneratorSetsAndTheBookingBoxIsRequired)
{
    abreDevolucao();
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtBkg"))->isEnabled());
    // The number is put in without leaving its box, so that its own check does not run.
    foca(tela, QStringLiteral("txtTara"));
    acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->setText(QStringLiteral("GENS123456"));
    for (const auto& [tipo, mensagens] : {std::pair{"GENS", QStringList()}, {"22G1", QStringList{QStringLiteral("Numero do Container errado !")}}}) {
        prompts.limpa();
        preenche(QStringLiteral("txtTpCntr"), QString::fromLatin1(tipo), QStringLiteral("txtTara"));
        EXPECT_EQ(prompts.textos(), mensagens) << tipo;
    }
    acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->clear();
    acha<QLineEdit>(tela, QStringLiteral("txtBkg"))->setEnabled(true);
    foca(tela, QStringLiteral("txtBkg"));
    prompts.limpa();
    foca(tela, QStringLiteral("txtMGW"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Favor Digitar o Numero do Booking !")});
    EXPECT_EQ(focado(), QStringLiteral("txtBkg"));
}

// The menu item opens the screen for a master user, through the gate area's registry.
TEST_P(DevolucaoExportacao, TheFormOpensFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    ASSERT_TRUE(p->acaoMenu(QStringLiteral("mnuDvVzExp"))->isEnabled());
    p->escolhe(QStringLiteral("mnuDvVzExp"));
    auto* f = qobject_cast<frmRecVzExp*>(p->formularioAberto(QStringLiteral("frmRecVzExp")));
    ASSERT_TRUE(f);
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtDepot"))->text(), QStringLiteral("SSZ"));
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkImpress"))->isChecked());
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

QV_NOS_DOIS_BANCOS(DevolucaoExportacao);

}  // namespace
