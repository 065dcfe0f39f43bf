#include "support/Acessos.h"

#include "common/Validadores.h"
#include "demo/DadosDemo.h"
#include "planning/dados/Leasing.h"
#include "reports/planilhas/MovimentoDiario.h"
#include "repair/dados/ItensEstimativa.h"
#include "shell/Relatorio.h"
#include "shell/frmLogin.h"
#include "support/ProgramaDeRelatorios.h"

#include <QAction>
#include <QPointer>

using namespace qv;
using namespace qv::test;

namespace {

class DadosDemo : public TesteAcesso {};

TEST_P(DadosDemo, BothDemoUsersLogInAndASecondLoadChangesNothing)
{
    const QString texto = carregaDadosDemo(db());
    const auto contagens = [&] {
        QStringList c;
        for (const char* t : {"PORTOS", "DEPOSITOS", "ACESSOS", "ITENS_ACESSO", "USUARIOS", "USUA_ACES", "ARMADOR", "ARMADOR_CARGA",
                              "CONTAINER", "CNTR_RUN", "MOTORISTAS", "BOOKING", "BKGCNTR", "ARMADOR_LACRE_ITEM", "LOGS_TALVIK",
                              "REPARO_DAMAGE", "REPARO_LOCAL", "LOCAL_DESCRICAO", "SERVICOS", "REPARO_ARMADOR", "REPARO_TP_EQUIP",
                              "SERVICO_ARM_LOCAL", "REPARO_CALC", "ESTIMATIVAS", "ONHIRE", "ONHIRE_CNTR_TYPE", "OFFHIRE",
                              "OFFHIRE_CNTR"})
            c << QString::number(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        return c;
    };
    const QStringList antes = contagens();
    const QString senhaMaster = db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_LOGIN = 'MASTER'")).toString();
    EXPECT_EQ(carregaDadosDemo(db()), texto);
    EXPECT_EQ(contagens(), antes);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT USUA_SENHA FROM USUARIOS WHERE USUA_LOGIN = 'MASTER'")).toString(), senhaMaster);

    // The text names both logins and passwords; each logs in through the real login window.
    for (const auto& [login, senha, master] : {std::tuple{"MASTER", "MASTER123", true}, std::tuple{"OPERADOR", "OPERA123", false}}) {
        EXPECT_TRUE(texto.contains(QString::fromLatin1(login)) && texto.contains(QString::fromLatin1(senha))) << texto.toStdString();
        delete principal();
        sessao() = Sessao{};
        QPointer<frmLogin> form = new frmLogin;
        mostra(form);
        digita(form, QStringLiteral("txtUsuario"), QString::fromLatin1(login).toLower());
        digita(form, QStringLiteral("txtSenha"), QString::fromLatin1(senha).toLower());
        clica(form, QStringLiteral("cmdLogin"));
        EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
        ASSERT_NE(principal(), nullptr) << login;
        EXPECT_EQ(sessao().UsuarioMaster, master);
        EXPECT_EQ(sessao().DepotCode, QStringLiteral("SSZ01"));
        EXPECT_FALSE(sessao().AcessoDescricao.isEmpty());
        // The ordinary profile sees some menus and not others; the depot switch is among them.
        QAction* troca = principal()->acaoMenu(QStringLiteral("mnuTrocaDeposito"));
        EXPECT_TRUE(troca->isVisible() && troca->isEnabled());
        EXPECT_EQ(principal()->acaoMenu(QStringLiteral("mnuUsu"))->isVisible(), master);
        // A clerk's day is open to both: receipts, releases, the survey and the reports.
        for (const char* menu : {"mnuReceb", "mnuLiber", "mnuEst", "mnuRelA"}) {
            QAction* a = principal()->acaoMenu(QString::fromLatin1(menu));
            ASSERT_NE(a, nullptr) << menu;
            EXPECT_TRUE(a->isVisible() && a->isEnabled()) << login << " " << menu;
        }
        delete form.data();
    }
}

// What a day on every road needs is there as the screens would have saved it: both bookings with
// client, terminal and classification; the depot's receipt name and QR address; a workshop; the
// cargo "OUTROS" of the receipt pre-registrations offered by the lines. A second load after a unit
// has left the depot brings no visit back.
TEST_P(DadosDemo, TheDemoIsCompleteForEveryRoadAndALeftUnitStaysGone)
{
    carregaDadosDemo(db());
    for (const QString& bkg : {kBookingDemo, kBookingEmbarqueDemo}) {
        SCOPED_TRACE(bkg.toStdString());
        db::Leitor l = db().le(QStringLiteral("SELECT B.BKG_TESTADO, C.CLIENTE_CODE, T.TERM_CODE FROM BOOKING B "
                                              "JOIN CLIENTES C ON C.CLIENTE_ID = B.CLIENTE_ID JOIN TERMINAIS T ON T.TERM_ID = B.TERM_ID "
                                              "WHERE B.BKG_NUMERO = ?"),
                               {bkg});
        ASSERT_TRUE(l.proxima());
        EXPECT_EQ(l.texto(QStringLiteral("BKG_TESTADO")), QStringLiteral("N"));
    }
    db::Leitor d = db().le(QStringLiteral("SELECT DEPOT_RAZAO_APELIDO, DEPOT_END_API_IN_EIR_QRCODE FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ01'"));
    ASSERT_TRUE(d.proxima());
    EXPECT_FALSE(d.texto(QStringLiteral("DEPOT_RAZAO_APELIDO")).trimmed().isEmpty());
    EXPECT_TRUE(d.texto(QStringLiteral("DEPOT_END_API_IN_EIR_QRCODE")).startsWith(QStringLiteral("https://")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OFICINAS")), 1);
    // The ordinary profile is granted the clerk's screens under those menus.
    for (const char* item : {"mnuEstima", "mnuEstimaUniOk", "mnuPreCad", "mnuEntOfiEst"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ACESSO I JOIN ACESSOS A ON A.ACES_ID = I.ACES_ID "
                                       "WHERE A.ACES_DESCRICAO = 'OPERADOR DEMO' AND I.ITAC_DESCRICAO = ? AND I.ITAC_VISIVEL = '1' "
                                       "AND I.ITAC_HABILITADO = '1'"),
                        {QString::fromLatin1(item)}),
                  1)
            << item;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ARMADOR_CARGA AC JOIN ARMADOR A ON A.ARM_ID = AC.ARM_ID "
                                   "JOIN CARGAS C ON C.CARG_ID = AC.CARG_ID WHERE A.ARM_CODE = 'LAZ' AND C.CARG_NOME = 'OUTROS'")),
              1);

    // The clerk releases a demo unit (its visit closed), and the demo is loaded again.
    const QString saiu = QStringLiteral("LAZU100001") + QString::number(DigitoCntr(QStringLiteral("LAZU100001")));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {saiu}), 1);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 11 WHERE CRUN_NUMERO = ?"), {saiu});
    const int visitas = conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN"));
    carregaDadosDemo(db());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), visitas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F'"), {saiu}), 0);
}

// The look-ups of the roads a new user walks on the demo, as their screens make them: the washing
// service of each line's tariff at the whole unit, for the unit's size and at the depot's price; the
// lessor's cargo, its on-hire reservation with balance and its off-hire authorisation expecting a
// unit; the daily workbook of the line that has one, filled; a truck of its own for each road; a
// receipt name for each depot.
TEST_P(DadosDemo, TheWashingLeasingWorkbookAndTruckRoadsFindWhatTheyNeed)
{
    carregaDadosDemo(db());
    db::Leitor u = db().le(QStringLiteral("SELECT R.CRUN_ID, R.ARM_ID, A.ARM_CODE, C.CNTR_ID, C.CNTR_TAM FROM CNTR_RUN R "
                                          "JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                          "WHERE R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_NUMERO"));
    struct Unidade {
        qint64 armId, cntrId;
        QString arm, tamanho;
    };
    QList<Unidade> unidades;
    while (u.proxima())
        unidades.append({u.inteiro(QStringLiteral("ARM_ID")), u.inteiro(QStringLiteral("CNTR_ID")), u.texto(QStringLiteral("ARM_CODE")).trimmed(),
                         u.texto(QStringLiteral("CNTR_TAM")).trimmed()});
    QStringList linhas;
    for (const Unidade& un : unidades) {
        SCOPED_TRACE(un.arm.toStdString() + " " + un.tamanho.toStdString());
        linhas << un.arm;
        const QList<dados::ServicoDaTarifa> s =
            dados::servicosPorCodigo(db(), un.armId, QStringLiteral("LAV") + un.tamanho, un.cntrId, QStringLiteral("EXXX"), false);
        ASSERT_EQ(s.size(), 1);
        const int lavagem = dados::tipoLavagem(s.first().nome, un.tamanho);
        EXPECT_GT(lavagem, 0) << s.first().nome.toStdString();
        EXPECT_GT(db().scalar(QStringLiteral("SELECT LAV_VALOR FROM LAVAGEM WHERE LAV_ID = ?"), {lavagem}).toDouble(), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SERVICOS WHERE SERV_ID = ? AND SERV_TIPO = 'L'"), {s.first().servId}), 1);
    }
    // A reefer's side-panel line is priced under the reefer kind of the unit, so the pre-gate estimate
    // takes the reefer rate for it.
    for (const Unidade& un : unidades) {
        if (un.arm != QLatin1String("MAR"))
            continue;
        const QList<dados::ServicoDaTarifa> s = dados::servicosPorCodigo(db(), un.armId, QStringLiteral("PAASN"), un.cntrId, QStringLiteral("LB1N"), false);
        ASSERT_EQ(s.size(), 1);
        const std::optional<dados::TipoDoItem> t = dados::tipoDoItem(db(), s.first().servId, un.armId, un.cntrId, s.first().reparmId);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->tpEquip, QStringLiteral("REF"));
    }
    linhas.removeDuplicates();
    EXPECT_EQ(linhas.size(), 4) << linhas.join(QLatin1Char(',')).toStdString();

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM V_ARMADOR_CARGA V JOIN ARMADOR A ON A.ARM_ID = V.ARM_ID WHERE A.ARM_CODE = 'LOC'")), 2);
    const std::optional<dados::ReservaOnHire> reserva = dados::reservaOnHire(db(), kReservaOnHireDemo);
    ASSERT_TRUE(reserva);
    EXPECT_EQ(reserva->leasingCodigo, QStringLiteral("LOC"));
    const QList<dados::LinhaTipoOnHire> tipos = dados::linhasTipoOnHire(db(), reserva->id);
    ASSERT_EQ(tipos.size(), 1);
    EXPECT_EQ(tipos.first().codigo.trimmed(), QStringLiteral("20DC"));
    EXPECT_EQ(tipos.first().saldo.toInt(), 5);
    const qint64 esperada = db().scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {kUnidadeOffHireDemo}).toLongLong();
    const std::optional<dados::LinhaEsperada> linha = dados::linhaAbertaDaUnidade(db(), esperada);
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->numero, kAutorizacaoOffHireDemo);
    ASSERT_TRUE(dados::autorizacaoOffHire(db(), kAutorizacaoOffHireDemo));
    EXPECT_EQ(DigitoCntr(kUnidadeOffHireDemo.left(10)), kUnidadeOffHireDemo.right(1).toInt());

    // The daily workbook of the line that has one, filled from its unit in the depot.
    const std::unique_ptr<QTemporaryDir> pasta = pastaDeRelatorios();
    QDir(pasta->path()).mkpath(QStringLiteral("Mascaras"));
    for (const QFileInfo& f : QDir(QStringLiteral(QUORVEL_SOURCE_DIR "/mascaras")).entryInfoList({QStringLiteral("*.xlsx")}))
        QFile::copy(f.filePath(), pasta->filePath(QStringLiteral("Mascaras/") + f.fileName()));
    const std::unique_ptr<LeiauteMovimento> leiaute = leiauteMovimentoDiario(kLinhaPlanilhaDemo);
    ASSERT_TRUE(leiaute);
    EntradaMovimento e;
    e.armId = db().scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = ?"), {kLinhaPlanilhaDemo}).toLongLong();
    e.depotId = db().scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ01'")).toLongLong();
    e.dia = db().agoraServidor().date();
    const ResultadoMovimento r = geraMovimentoDiario(db(), *leiaute, e, QDateTime::currentDateTime());
    report::definePastaPrograma({});
    EXPECT_TRUE(r.preenchida);
    EXPECT_TRUE(QFile::exists(r.arquivo)) << r.arquivo.toStdString();

    // A truck of its own for each road: plates apart, each driver registered under a valid CPF.
    QStringList placas;
    for (const CaminhaoDemo& t : {kCaminhaoDescarga, kCaminhaoDevolucao, kCaminhaoExportacao, kCaminhaoEmbarque, kCaminhaoLeasing}) {
        SCOPED_TRACE(t.placa.toStdString());
        placas << t.placa;
        EXPECT_TRUE(ValidaCPF(t.cpf));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_CPF = ? AND MOTO_NOME = ?"), {t.cpf, t.motorista}), 1);
    }
    placas.removeDuplicates();
    EXPECT_EQ(placas.size(), 5);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS WHERE DEPOT_RAZAO_APELIDO IS NULL OR TRIM(DEPOT_RAZAO_APELIDO) = ''")), 0);
}

QV_NOS_DOIS_BANCOS(DadosDemo);

}  // namespace
