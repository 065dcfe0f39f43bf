// The import-return authorisation: the queue frmAutPrecadRec opened from the main window's menu by a
// master user, the authorisation form it opens, the payer choice and the save, and the gate-in that
// accepts the unit once the save has given the authorisation.

#include "common/dados/RetratoLinha.h"
#include "containers/regras/AutorizacaoPreCad.h"
#include "gate/dados/DevolucaoImportacao.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/PreCadRecebDeTeste.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"
#include "pregate/dados/AutorizacaoRecebimento.h"
#include "common/Teclado.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/OutraEstacao.h"
#include "support/Tela.h"
#include "support/LocalDaEstacao.h"

#include <QLocale>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

inline constexpr qint64 kNavio = 40, kPorto = 50;
const QString kCnpjAlfa = QStringLiteral("11222333000181");
const QString kCnpjGama = QStringLiteral("44555666000181");

class TelaAutorizacao : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (40, 'MSCA', 'MSC ANNA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (50, 'BRSSZ', 'SANTOS')"));
        executa(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = ?, CLIENTE_ENDE = 'rua a, 1', CLIENTE_CIDADE = 'santos', "
                               "CLIENTE_ESTADO = 'SP' WHERE CLIENTE_ID = 11"),
                {kCnpjAlfa});
        executa(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = ?, CLIENTE_EMAIL = 'compras@gama.com.br' WHERE CLIENTE_ID = 13"),
                {kCnpjGama});
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_MOEDA_ARM = 'BRL', ARM_TERMO_DOC = 'T' WHERE ARM_ID = 3"));
        executa(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE, DAMAG_NOME) VALUES (71, 'DT', 'DENTED')"));
        executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE, LOCAL_NOME) VALUES (72, 'DX1N', 'DOOR LEFT')"));
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV) VALUES (81, 'REP', 'REPARO', 'E')"));

        Sessao& s = sessao();
        s.DepotId = kRecSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1500, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            principal.reset();
            processa();
            sessao() = Sessao{};
        }
        MundoPreCadReceb::TearDown();
    }

    // An open import return of a surveyed unit waiting for its authorisation ('F').
    qint64 aguardando(const QDateTime& data, const QString& container = QStringLiteral("MSCU1234565"))
    {
        NovoPreCadReceb p;
        p.data = data;
        p.container = container;
        p.autor = QStringLiteral("F");
        p.status = QStringLiteral("AR");
        const qint64 id = preCadastro(p);
        executa(QStringLiteral("UPDATE PRECADRECEB SET NAV_ID = ?, PORT_ID = ?, PRECAD_MOTOR = 'JOSE' WHERE PRECAD_ID = ?"),
                {kNavio, kPorto, id});
        return id;
    }

    // A damage line charged to `responsavel` ('T' the third party, 'O' the owner; seeded paying parties 4 and 1).
    void linha(qint64 precadId, int item, qint64 respoId, const QString& responsavel, const QVariant& material, const QVariant& horas)
    {
        QVariant esmt = db().scalar(QStringLiteral("SELECT ESMT_ID FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precadId});
        if (!esmt.isValid())
            esmt = db().scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {precadId});
        executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, RESPO_ID, LOCAL_ID, DAMAG_ID, "
                               "ITES_RESPONSAVEL, ITES_QUANT, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB) VALUES (?, ?, ?, 81, ?, 72, 71, ?, 1, ?, ?)"),
                {esmt, precadId, item, respoId, responsavel, material, horas});
    }

    frmAutPrecadRec* abreFila()
    {
        principal->escolhe(QStringLiteral("mnuAutDevImp"));
        auto* f = qobject_cast<frmAutPrecadRec*>(principal->formularioAberto(QStringLiteral("frmAutPrecadRec")));
        EXPECT_TRUE(f);
        if (!f)
            return nullptr;
        processa();
        f->defineAgora(kRecAgora);
        clica(f, QStringLiteral("cmdAtualiza"));
        return f;
    }

    static QList<qint64> listados(frmAutPrecadRec* f)
    {
        QList<qint64> r;
        for (int i = 0; i < f->grade()->rowCount(); ++i)
            if (QTableWidgetItem* it = f->grade()->item(i, 0); it && !it->text().isEmpty())
                r << it->text().toLongLong();
        return r;
    }

    // "Autorizar" on the row of that pre-registration; the form it opened.
    QPointer<frmZIRPreCadRecebAut> autoriza(frmAutPrecadRec* fila, qint64 id)
    {
        const int linha = int(listados(fila).indexOf(id));
        EXPECT_GE(linha, 0);
        fila->grade()->setCurrentCell(linha, 0);
        clica(fila, QStringLiteral("cmdAlterar"));
        processa();
        QPointer<frmZIRPreCadRecebAut> f = principal->findChild<frmZIRPreCadRecebAut*>();
        EXPECT_TRUE(f);
        if (f)
            acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
        return f;
    }

    QVariant coluna(qint64 id, const QString& nome) const
    {
        return db().scalar(QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id});
    }

    static QString texto(QWidget* f, const QString& nome)
    {
        if (auto* e = qobject_cast<QLineEdit*>(achaControle(f, nome)))
            return e->text();
        if (auto* l = qobject_cast<QLabel*>(achaControle(f, nome)))
            return l->text();
        return {};
    }

    std::unique_ptr<frmPrincipal> principal;
};

// The queue: the waiting import returns of every depot, oldest first, with the elapsed time by the
// server's clock; the rest is left out. "Autorizar" after a refill opens the newest; the queue waits
// disabled, Esc gives it back as it was, Sair refills it.
TEST_P(TelaAutorizacao, TheQueueListsWaitingReturnsOldestFirstAndHandsOneToTheForm)
{
    const qint64 dezDias = aguardando(QDateTime(QDate(2026, 2, 28), QTime(8, 0)), QStringLiteral("MSCU0000011"));
    const qint64 ontem = aguardando(QDateTime(QDate(2026, 3, 9), QTime(23, 0)), QStringLiteral("MSCU0000022"));
    const qint64 agora = aguardando(QDateTime(QDate(2026, 3, 10), QTime(0, 30)), QStringLiteral("MSCU0000033"));
    executa(QStringLiteral("UPDATE PRECADRECEB SET DEPOT_ID = 2 WHERE PRECAD_ID = ?"), {ontem});
    const qint64 autorizado = aguardando(kRecAgora.addSecs(-600), QStringLiteral("MSCU0000044"));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'L' WHERE PRECAD_ID = ?"), {autorizado});
    const qint64 exportacao = aguardando(kRecAgora.addSecs(-600), QStringLiteral("MSCU0000055"));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_TIPO = 1 WHERE PRECAD_ID = ?"), {exportacao});
    const qint64 fechado = aguardando(kRecAgora.addSecs(-600), QStringLiteral("MSCU0000066"));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {fechado});
    const qint64 semNavio = aguardando(kRecAgora.addSecs(-600), QStringLiteral("MSCU0000077"));
    executa(QStringLiteral("UPDATE PRECADRECEB SET NAV_ID = NULL WHERE PRECAD_ID = ?"), {semNavio});

    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    EXPECT_EQ(listados(fila), (QList<qint64>{dezDias, ontem, agora}));
    QStringList tempos, placas;
    for (int i = 0; i < 3; ++i) {
        tempos << fila->grade()->item(i, 3)->text();
        EXPECT_EQ(fila->grade()->item(i, 2)->background().color(), frmAutPrecadRec::kCorLinha);
    }
    EXPECT_EQ(tempos, (QStringList{QStringLiteral("10D 17:00"), QStringLiteral("1D 02:00"), QStringLiteral("00:30")}));
    EXPECT_EQ(fila->grade()->item(1, 2)->text(), QStringLiteral("09/03/2026 23:00"));
    EXPECT_EQ(fila->grade()->rowCount(), 4);

    // A click marks the row's plate cell and gives the mark before back its white.
    emit fila->grade()->cellClicked(0, 6);
    emit fila->grade()->cellClicked(1, 6);
    EXPECT_EQ(fila->grade()->item(0, 4)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(fila->grade()->item(1, 4)->background().color(), frmAutPrecadRec::kCorMarca);

    // The trailing empty row opens nothing.
    fila->grade()->setCurrentCell(3, 0);
    clica(fila, QStringLiteral("cmdAlterar"));
    EXPECT_FALSE(principal->findChild<frmZIRPreCadRecebAut*>());

    // After a refill the current row is the newest.
    clica(fila, QStringLiteral("cmdAtualiza"));
    clica(fila, QStringLiteral("cmdAlterar"));
    QPointer<frmZIRPreCadRecebAut> f = principal->findChild<frmZIRPreCadRecebAut*>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->PreCadId(), agora);
    EXPECT_FALSE(fila->isEnabled());

    // Esc: back without a refill.
    const qint64 maisUm = aguardando(kRecAgora.addSecs(-60), QStringLiteral("MSCU0000088"));
    tecla(f, QStringLiteral("txtVlr"), Qt::Key_Escape);
    processa();
    EXPECT_FALSE(f);
    EXPECT_TRUE(fila->isEnabled());
    EXPECT_EQ(listados(fila).size(), 3);

    // Sair: back with a refill.
    f = autoriza(fila, dezDias);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->PreCadId(), dezDias);
    clica(f, QStringLiteral("cmdSair"));
    processa();
    EXPECT_FALSE(f);
    EXPECT_TRUE(fila->isEnabled());
    EXPECT_TRUE(listados(fila).contains(maisUm));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

// The form opens on the stored payer with the stored authorisation over what the option filled, the
// damage lines and the total charged to the third party.
TEST_P(TelaAutorizacao, TheFormOpensWithTheStoredPayerValuesLinesAndThirdPartyTotal)
{
    const qint64 id = aguardando(kRecAgora.addSecs(-3600));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_TP_PAGADOR = '1', PRECAD_PAGADOR_ID = 11, PRECAD_DT_AUTORIZACAO = ?, "
                           "PRECAD_AUT_CONTATO = 'JOAO', PRECAD_VL_AVARIA = 1234.5, PRECAD_DT_CONFIG_PAG = ?, PRECAD_MARCA = 'PA' "
                           "WHERE PRECAD_ID = ?"),
            {QDateTime(QDate(2026, 3, 10), QTime(0, 40)), QDate(2026, 3, 15), id});
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2200, CNTR_PAYLOAD = 30480.5 WHERE CNTR_NUMERO = 'MSCU1234565'"));
    // The total follows the workstation's separators, whatever the depot's.
    const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);
    linha(id, 2, 4, QStringLiteral("T"), 200.0, QVariant());
    linha(id, 3, 1, QStringLiteral("O"), 999.0, 1.0);

    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("optImp"))->isChecked());
    const struct {
        const char* controle;
        QString esperado;
    } casos[] = {
        {"lblID", QString::number(id)},
        {"lblNumero", QStringLiteral("MSCU1234565")},
        {"lblPlaca", QStringLiteral("ABC1234")},
        {"lblDataEntrada", QStringLiteral("10/03/2026")},
        {"lblHora", QStringLiteral("00:00")},
        {"lblArmador", QStringLiteral("MEDITERRANEAN SHIPPING")},
        {"lblNavio", QStringLiteral("MSC ANNA")},
        {"lblPorto", QStringLiteral("SANTOS")},
        {"lblModalidade", QStringLiteral("P O R T A")},
        {"txtNome", QStringLiteral("ALFA IMPORTADORA")},
        {"rozCNPJ", kCnpjAlfa},
        {"txtEnd", QStringLiteral("RUA A, 1")},
        {"rozAuto", QStringLiteral("10/03/2026")},
        {"rozHora", QStringLiteral("00:40")},
        {"rozDtPgto", QStringLiteral("15/03/2026")},
        {"txtContato", QStringLiteral("JOAO")},
        {"txtVlr", QStringLiteral("1.234,50")},
        {"lblTipoCarga", QStringLiteral("CAF - CAFE")},
        {"lbltotal", QStringLiteral("BRL - 350.00")},
        // Tare and payload as stored: no grouping, no fixed decimals.
        {"lblTara", QStringLiteral("2200")},
        {"lblMgw", QStringLiteral("30480.5")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(texto(f, QString::fromLatin1(c.controle)), c.esperado) << c.controle;
    auto* grade = acha<QTableWidget>(f, QStringLiteral("grdAvarias"));
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("00001"));
    EXPECT_EQ(grade->item(2, 5)->text(), QStringLiteral("O"));
    EXPECT_TRUE(acha<QWidget>(f, QStringLiteral("cmdEmailAutorizacao"))->isEnabled());
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkTermoDoc"))->isChecked());
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

// The clerk names the importer: one transaction writes the decision, the term address and both log
// rows; the queue drops the unit and the import-return gate-in now accepts it.
TEST_P(TelaAutorizacao, TheImporterSaveAuthorisesTheReturnForTheGateIn)
{
    const qint64 id = aguardando(kRecAgora.addSecs(-3600));
    linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);
    const auto naEntrada = [&] {
        const auto p = dados::preCadastroImportacao(db(), QStringLiteral("ABC1234"), QStringLiteral("MSCU1234565"));
        return p ? dados::falhaDoPreCadastro(p->situacao) : QStringLiteral("(sem pré-cadastro)");
    };
    EXPECT_EQ(naEntrada(), dados::kSemAutorizacaoRecebimento);

    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("optImp"));
    EXPECT_FALSE(acha<QWidget>(f, QStringLiteral("txtEnd"))->isEnabled());
    digita(f, QStringLiteral("txteMailTermo"), QStringLiteral("termo@alfa.com.br"));
    digita(f, QStringLiteral("rozAuto"), QStringLiteral("10032026"));
    digita(f, QStringLiteral("rozHora"), QStringLiteral("0130"));
    digita(f, QStringLiteral("rozDtPgto"), QStringLiteral("20032026"));
    digita(f, QStringLiteral("txtVlr"), QStringLiteral("1.500,75"));
    clica(f, QStringLiteral("chkAutor"));
    prompts.responde({true});
    const QDateTime antes = db().agoraServidor();
    clica(f, QStringLiteral("cmdGravar"));
    processa();

    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Confirma a Autorização do Container Nº MSCU1234565 ? ")});
    EXPECT_FALSE(f);
    EXPECT_TRUE(fila->isEnabled());
    EXPECT_FALSE(listados(fila).contains(id));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUTOR")).toString(), QStringLiteral("L"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), QStringLiteral("I"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), QStringLiteral("1"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), kRecAlfa);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRECAD_DT_AUTORIZACAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}).toDateTime(),
              QDateTime(QDate(2026, 3, 10), QTime(1, 30)));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRECAD_DT_CONFIG_PAG FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}).toDate(),
              QDate(2026, 3, 20));
    const QDateTime inclusao = db().scalar(QStringLiteral("SELECT PRECAD_DT_INCLUSAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}).toDateTime();
    EXPECT_LE(qAbs(antes.secsTo(inclusao)), 60);
    EXPECT_DOUBLE_EQ(coluna(id, QStringLiteral("PRECAD_VL_AVARIA")).toDouble(), 1500.75);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CLIENTE_EMAIL_TERMO FROM CLIENTES WHERE CLIENTE_ID = 11")).toString(),
              QStringLiteral("TERMO@ALFA.COM.BR"));
    EXPECT_EQ(linhasDoLog(), (QStringList{QStringLiteral("ABC1234|Aut.Receb - Talvik|Autorizacao|EVA|Aut.Receb"),
                                          QStringLiteral("MSCU1234565|Aut.Receb - Talvik|Autorizacao|EVA|Aut.Receb")}));
    EXPECT_EQ(naEntrada(), QString());
}

// The carrier and the line as payers: each kind's codes, its register's id and, for the carrier, the
// term address on its register row; the line's choice is 'E' and fills the contact itself.
TEST_P(TelaAutorizacao, EachPayerKindIsRecordedWithItsCodesAndId)
{
    executa(QStringLiteral("UPDATE TRANSPORT SET TRANSP_CNPJ = '77888999000181', TRANSP_TEL = '13 3333-4444' WHERE TRANSP_ID = 9"));
    const struct {
        const char* opcao;
        QString autor, clienteTipo, tpPagador;
        qint64 pagador;
        QString contato;
    } casos[] = {
        {"optTransp", QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("2"), kRecTransp, QString()},
        {"optDivEsp", QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("3"), kRecMsc, QStringLiteral("MSC")},
    };
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        const qint64 id = aguardando(kRecAgora.addSecs(-3600), QStringLiteral("MSCU000010%1").arg(++i));
        // Damage charged to the user that the line's rules leave to the clerk (no franchise, no hour).
        linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);
        clica(fila, QStringLiteral("cmdAtualiza"));
        QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
        ASSERT_TRUE(f);
        clica(f, QString::fromLatin1(c.opcao));
        if (QString::fromLatin1(c.opcao) == QLatin1String("optTransp")) {
            EXPECT_EQ(texto(f, QStringLiteral("txtTel")), QStringLiteral("1333334444"));
            digita(f, QStringLiteral("txteMailTermo"), QStringLiteral("termo@trm.com"));
            clica(f, QStringLiteral("chkAutor"));
        }
        prompts.limpa();
        prompts.responde({true});
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_FALSE(f);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUTOR")).toString(), c.autor);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), c.clienteTipo);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), c.tpPagador);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), c.pagador);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUT_CONTATO")).toString(), c.contato);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TRANSP_EMAIL_TERMO FROM TRANSPORT WHERE TRANSP_ID = 9")).toString(),
              QStringLiteral("TERMO@TRM.COM"));
}

// "Outros" is a customs broker the client register shows by its CNPJ: the save stores the broker's id
// (the one every screen reads a payer '4' by), the term address goes to the first client of that CNPJ
// only, and the form opens on the party again.
TEST_P(TelaAutorizacao, AnotherPartyFoundByCnpjIsStoredAndShownAgain)
{
    const qint64 id = aguardando(kRecAgora.addSecs(-3600));
    // A removed broker of the same CNPJ is not the party; another client of it keeps its address.
    executa(QStringLiteral("INSERT INTO DESPACH (DESP_ID, DESP_CODE, DESP_NOME, DESP_CNPJ, DESP_COMPLETED) VALUES "
                           "(901, 'VELHO', 'DESPACHANTE VELHO', ?, 'T'), (902, 'GAMA', 'GAMA DESPACHOS', ?, NULL), "
                           "(903, 'OUTRO', 'OUTRO DESPACHANTE', '99888777000100', NULL)"),
            {kCnpjGama, kCnpjGama});
    executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ) VALUES (14, 'GM2', 'GAMA FILIAL', ?)"),
            {kCnpjGama});
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("optTransp"));   // a carrier first: its id must not become the other party's
    clica(f, QStringLiteral("optDesp"));
    digita(f, QStringLiteral("rozCNPJ"), kCnpjGama);
    foca(f, QStringLiteral("txtVlr"));
    processa();
    EXPECT_EQ(texto(f, QStringLiteral("txtNome")), QStringLiteral("GAMA COMUM"));
    clica(f, QStringLiteral("chkAutor"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_FALSE(f);
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), QStringLiteral("O"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), QStringLiteral("4"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), 902);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CLIENTE_EMAIL_TERMO FROM CLIENTES WHERE CLIENTE_ID = 13")).toString(),
              QStringLiteral("COMPRAS@GAMA.COM.BR"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT CLIENTE_EMAIL_TERMO FROM CLIENTES WHERE CLIENTE_ID = 14")).isNull());
    EXPECT_EQ(prompts.textos().size(), 1);   // the question only: no term address warning for "Outros"

    // The broker's CNPJ stored with blanks: the party shown again, and saved again as that broker.
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F' WHERE PRECAD_ID = ?"), {id});
    executa(QStringLiteral("UPDATE DESPACH SET DESP_CNPJ = ? WHERE DESP_ID = 902"), {QStringLiteral(" ") + kCnpjGama + QStringLiteral(" ")});
    clica(fila, QStringLiteral("cmdAtualiza"));
    f = autoriza(fila, id);
    ASSERT_TRUE(f);
    EXPECT_TRUE(acha<QRadioButton>(f, QStringLiteral("optDesp"))->isChecked());
    EXPECT_EQ(texto(f, QStringLiteral("rozCNPJ")), kCnpjGama);
    EXPECT_EQ(texto(f, QStringLiteral("txtNome")), QStringLiteral("GAMA COMUM"));
    clica(f, QStringLiteral("chkAutor"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_FALSE(f);
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), 902);
}

// "À Definir" authorises without a payer and keeps what was stored of the authorisation.
TEST_P(TelaAutorizacao, APayerToBeDecidedKeepsTheStoredAuthorisation)
{
    const qint64 id = aguardando(kRecAgora.addSecs(-3600));
    linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);   // left to the clerk by the line's rules
    const QDateTime autorizacao(QDate(2026, 3, 10), QTime(0, 45));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_PAGADOR_ID = 11, PRECAD_DT_AUTORIZACAO = ?, PRECAD_AUT_CONTATO = 'JOAO', "
                           "PRECAD_VL_AVARIA = 80, PRECAD_DT_CONFIG_PAG = ? WHERE PRECAD_ID = ?"),
            {autorizacao, QDate(2026, 3, 15), id});
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("optDefiner"));
    clica(f, QStringLiteral("chkAutor"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_FALSE(f);
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUTOR")).toString(), QStringLiteral("L"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), QStringLiteral("D"));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), QStringLiteral("5"));
    EXPECT_TRUE(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).isNull());
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_DT_AUTORIZACAO")).toDateTime(), autorizacao);
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_DT_CONFIG_PAG")).toDate(), QDate(2026, 3, 15));
    EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUT_CONTATO")).toString(), QStringLiteral("JOAO"));
    EXPECT_DOUBLE_EQ(coluna(id, QStringLiteral("PRECAD_VL_AVARIA")).toDouble(), 80.0);
    EXPECT_TRUE(coluna(id, QStringLiteral("PRECAD_DT_INCLUSAO")).isNull());
}

// A stored authorisation saved with its boxes untouched keeps its seconds; one another workstation
// gave after the form showed the row is not written over.
TEST_P(TelaAutorizacao, AStoredAuthorisationComesBackWholeAndAnotherWorkstationsIsNotWrittenOver)
{
    const qint64 id = aguardando(kRecAgora.addSecs(-3600));
    linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);
    const QDateTime autorizacao(QDate(2026, 3, 10), QTime(0, 45, 27));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_TP_PAGADOR = '1', PRECAD_CLIENTE_TIPO = 'I', PRECAD_PAGADOR_ID = 11, "
                           "PRECAD_DT_AUTORIZACAO = ?, PRECAD_AUT_CONTATO = 'JOAO', PRECAD_VL_AVARIA = 80 WHERE PRECAD_ID = ?"),
            {autorizacao, id});
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("chkAutor"));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_FALSE(f) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(db::Connection::dataHora(coluna(id, QStringLiteral("PRECAD_DT_AUTORIZACAO"))), autorizacao);

    const qint64 outro = aguardando(kRecAgora.addSecs(-1800), QStringLiteral("MSCU3000000"));
    linha(outro, 1, 4, QStringLiteral("T"), 100.0, 50.0);
    clica(fila, QStringLiteral("cmdAtualiza"));
    f = autoriza(fila, outro);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("optDivEsp"));
    acha<QCheckBox>(f, QStringLiteral("chkAutor"))->setChecked(true);
    {
        auto estacao = banco().outraConexao();
        estacao->exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'L', PRECAD_CLIENTE_TIPO = 'I', PRECAD_TP_PAGADOR = '1', "
                                     "PRECAD_PAGADOR_ID = 11 WHERE PRECAD_ID = ?"),
                      {outro});
    }
    const QStringList log = linhasDoLog();
    prompts.limpa();
    prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(f);
    EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(outro, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), QStringLiteral("1"));
    EXPECT_EQ(coluna(outro, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), 11);
    EXPECT_EQ(linhasDoLog(), log);
}

// Saves that end before the commit write nothing at all and leave the form open: a check, the
// pre-registration deleted meanwhile, a failure inside the transaction.
TEST_P(TelaAutorizacao, AStoppedSaveWritesNothingAndKeepsTheFormOpen)
{
    const struct {
        const char* caso;
        std::function<void(QWidget*, qint64)> prepara;
        QStringList mensagens;   // empty: only the last must not be the question
    } casos[] = {
        {"sem pagador", [](QWidget*, qint64) {}, {QStringLiteral("Por favor selecione o Responsalve pelo Autoriazação !")}},
        // The importer without a term address is warned; "Confirma Autorização" unticked then ends the save.
        {"sem confirmar", [](QWidget* f, qint64) { clica(f, QStringLiteral("optImp")); },
         {QStringLiteral("Por favor email para o Termo !")}},
        {"data sem hora",
         [](QWidget* f, qint64) {
             clica(f, QStringLiteral("optDesp"));
             digita(f, QStringLiteral("rozAuto"), QStringLiteral("10032026"));
             clica(f, QStringLiteral("chkAutor"));
         },
         {QStringLiteral("Hora Invalida !")}},
        {"excluido por outra estacao",
         [this](QWidget* f, qint64 id) {
             clica(f, QStringLiteral("optImp"));
             digita(f, QStringLiteral("txteMailTermo"), QStringLiteral("a@b.c"));
             clica(f, QStringLiteral("chkAutor"));
             executa(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id});
             prompts.responde({true});
         },
         {QStringLiteral("Confirma a Autorização do Container Nº MSCU1234565 ? "), dados::kPreCadastroSemRegistro}},
        {"falha antes do commit",
         [this](QWidget* f, qint64) {
             clica(f, QStringLiteral("optImp"));
             digita(f, QStringLiteral("txteMailTermo"), QStringLiteral("a@b.c"));
             clica(f, QStringLiteral("chkAutor"));
             logRecusa(dados::kTelaAutorizacao);
             prompts.responde({true});
         },
         {}},
    };
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM PRECADRECEB"));
        const qint64 id = aguardando(kRecAgora.addSecs(-3600));
        clica(fila, QStringLiteral("cmdAtualiza"));
        QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
        ASSERT_TRUE(f);
        prompts.limpa();
        c.prepara(f, id);
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        if (c.mensagens.isEmpty()) {
            ASSERT_GE(prompts.textos().size(), 2);
            EXPECT_NE(prompts.textos().last(), prompts.textos().first());
        } else {
            EXPECT_EQ(prompts.textos(), c.mensagens);
        }
        EXPECT_TRUE(f);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_AUTOR <> 'F'")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CLIENTE_EMAIL_TERMO IS NOT NULL")), 0);
        if (f) {
            tecla(f, QStringLiteral("txtVlr"), Qt::Key_Escape);
            processa();
        }
    }
}

// The checks of the authorisation and payment dates and of the hour against the pre-registration's
// date and time, as the focus leaves each box.
TEST_P(TelaAutorizacao, TheDateAndHourBoxesAreCheckedAgainstThePreRegistration)
{
    const qint64 id = aguardando(QDateTime(QDate(2026, 3, 10), QTime(0, 30)));
    frmAutPrecadRec* fila = abreFila();
    ASSERT_TRUE(fila);
    QPointer<frmZIRPreCadRecebAut> f = autoriza(fila, id);
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("optDefiner"));   // the masks
    const struct {
        const char* caixa;
        const char* data;   // typed into rozAuto first, when not null
        const char* texto;
        QString mensagem;
        const char* foco;
    } casos[] = {
        {"rozAuto", nullptr, "09032026", QStringLiteral("Data Autorização e Menor que a Data da Entrada (09/03/2026) !"), "rozAuto"},
        {"rozAuto", nullptr, "31022026", QStringLiteral("Data Invalida !"), "rozAuto"},
        {"rozAuto", nullptr, "10032026", QString(), nullptr},
        {"rozDtPgto", nullptr, "01032026", QStringLiteral("Data Autorização e Menor que a Data da Entrada (01/03/2026) !"), "rozDtPgto"},
        {"rozDtPgto", nullptr, "10032026", QString(), nullptr},   // a refused box keeps the focus until it is mended
        {"rozHora", "10032026", "0029",
         QStringLiteral("Data e Hora Autorização e Menor que a Data e Hora da Entrada (10/03/2026 00:30) !"), "rozAuto"},
        {"rozHora", "10032026", "0030", QString(), nullptr},
        {"rozHora", "10032026", "2599", QStringLiteral("Hora Invalida !"), "rozHora"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + c.texto);
        if (c.data)
            digita(f, QStringLiteral("rozAuto"), QString::fromLatin1(c.data));
        prompts.limpa();
        digita(f, QString::fromLatin1(c.caixa), QString::fromLatin1(c.texto));
        foca(f, QStringLiteral("txtVlr"));
        processa();
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        if (c.foco)
            EXPECT_EQ(focado(), QString::fromLatin1(c.foco));
    }
}

// After the clerk's save the line's rules have the last word, in the save's transaction: nothing
// charged 'T' or 'L' makes the receipt free with the payer as saved; the rules that make the line pay
// (past its hour limit, its Saturday rule on a Saturday) hand it the payment whatever the clerk chose;
// a refusal leaves the clerk's decision.
TEST_P(TelaAutorizacao, TheLinesRulesHaveTheLastWordOnTheSavedAuthorisation)
{
    const QDateTime terca1700(QDate(2026, 3, 10), QTime(17, 0)), sabado(QDate(2026, 3, 14), QTime(10, 0));
    struct Caso {
        const char* nome;
        QString cobrado;            // the party of the one damage line
        QString hora, sabado;       // ARM_TP_HR_PRE, ARM_TP_SABADO (empty: null)
        QDateTime agora;
        bool armador = false;       // the clerk chose the line ('E') instead of the importer
        QString autor, tipo, pagador;
        qint64 pagadorId;
        bool dataDaRegra;           // the rule's moment in the two date columns
    };
    const Caso casos[] = {
        {"livre", QStringLiteral("O"), {}, {}, terca1700, false, QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("1"), kRecAlfa, false},
        {"livre sobre o armador", QStringLiteral("O"), {}, {}, terca1700, true, QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("3"), kRecMsc,
         false},
        {"depois da hora limite", QStringLiteral("T"), QStringLiteral("17:00"), {}, terca1700.addSecs(1), false, QStringLiteral("L"),
         QStringLiteral("E"), QStringLiteral("3"), kRecMsc, true},
        {"regra do sabado", QStringLiteral("L"), {}, QStringLiteral("T"), sabado, false, QStringLiteral("L"), QStringLiteral("E"),
         QStringLiteral("3"), kRecMsc, true},
        {"recusa na hora limite", QStringLiteral("T"), QStringLiteral("17:00"), {}, terca1700, false, QStringLiteral("L"), QStringLiteral("I"),
         QStringLiteral("1"), kRecAlfa, false},
        {"recusa do sabado fora do sabado", QStringLiteral("T"), {}, QStringLiteral("T"), terca1700, true, QStringLiteral("E"),
         QStringLiteral("E"), QStringLiteral("3"), kRecMsc, false},
    };
    const QDateTime digitada(QDate(2026, 3, 10), QTime(1, 30));
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 id = aguardando(kRecAgora.addSecs(-3600), QStringLiteral("MSCU%1").arg(100000 + n++) + QStringLiteral("0"));
        linha(id, 1, k.cobrado == QLatin1String("O") ? 1 : 4, k.cobrado, 100.0, 50.0);
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = ?, ARM_TP_SABADO = ? WHERE ARM_ID = 3"),
                {k.hora.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(k.hora),
                 k.sabado.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(k.sabado)});
        dados::AutorizacaoDaTela a;
        a.precadId = id;
        a.autor = k.armador ? QStringLiteral("E") : QStringLiteral("L");
        a.clienteTipo = k.armador ? QStringLiteral("E") : QStringLiteral("I");
        a.tpPagador = k.armador ? QStringLiteral("3") : QStringLiteral("1");
        a.pagadorId = k.armador ? kRecMsc : kRecAlfa;
        a.contato = QStringLiteral("ANA");
        a.autorizacao = digitada;
        a.placa = QStringLiteral("ABC1234");
        a.numero = QStringLiteral("MSCU1234565");
        a.usuario = QStringLiteral("EVA");
        db().transaction([&] { dados::gravaAutorizacaoRecebimento(db(), a, k.agora); });
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUTOR")).toString(), k.autor);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), k.tipo);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), k.pagador);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), k.pagadorId);
        const QDateTime autorizacao =
            db::Connection::dataHora(db().scalar(QStringLiteral("SELECT PRECAD_DT_AUTORIZACAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}));
        if (k.dataDaRegra) {
            EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUT_CONTATO")).toString(), QStringLiteral("MSC"));
            EXPECT_EQ(autorizacao, k.agora);
            EXPECT_EQ(db::Connection::dataHora(
                          db().scalar(QStringLiteral("SELECT PRECAD_DT_INCLUSAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id})),
                      k.agora);
        } else {
            EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUT_CONTATO")).toString(), QStringLiteral("ANA"));
            EXPECT_EQ(autorizacao, digitada);
        }
    }
    // The list's periodic run decides as the save's own run: where the line pays, a payer chosen by
    // hand gives way to the line.
    const qint64 dada = aguardando(kRecAgora.addSecs(-3600), QStringLiteral("MSCU2000000"));
    linha(dada, 1, 4, QStringLiteral("T"), 100.0, 50.0);
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'L', PRECAD_CLIENTE_TIPO = 'I', PRECAD_PAGADOR_ID = ? WHERE PRECAD_ID = ?"),
            {kRecAlfa, dada});
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = '17:00', ARM_TP_SABADO = NULL WHERE ARM_ID = 3"));
    EXPECT_TRUE(AutorizacaoAutomaticaPreCad(db(), dada, terca1700.addSecs(1)));
    EXPECT_EQ(coluna(dada, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), QStringLiteral("E"));
    EXPECT_EQ(coluna(dada, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), kRecMsc);
}

// On a shared server the list's periodic rule may run on another workstation while the clerk saves,
// before or after the save takes the row: either way the row ends as one outcome of the save (here the
// line pays, past its hour limit), never the clerk's payer with the rule's half written over it.
TEST_P(TelaAutorizacao, ASaveRacingTheListsRuleEndsInOneOfItsOutcomes)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations need the shared server";
    // The line pays once past midnight.
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_HR_PRE = '00:00' WHERE ARM_ID = 3"));
    for (const bool escrivaoPrimeiro : {true, false}) {
        SCOPED_TRACE(escrivaoPrimeiro ? "o escrivao segura a linha" : "a lista segura a linha");
        const qint64 id = aguardando(kRecAgora.addSecs(-3600), escrivaoPrimeiro ? QStringLiteral("MSCU3000000") : QStringLiteral("MSCU3000010"));
        linha(id, 1, 4, QStringLiteral("T"), 100.0, 50.0);
        dados::AutorizacaoDaTela a;
        a.precadId = id;
        a.autor = QStringLiteral("L");
        a.clienteTipo = QStringLiteral("I");
        a.tpPagador = QStringLiteral("1");
        a.pagadorId = kRecAlfa;
        a.contato = QStringLiteral("ANA");
        a.placa = QStringLiteral("ABC1234");
        a.numero = QStringLiteral("MSCU1234565");
        a.usuario = QStringLiteral("EVA");
        if (escrivaoPrimeiro) {
            OutraEstacao escrivao(banco(), [&](db::Connection& c) { dados::gravaAutorizacaoRecebimento(c, a, kRecAgora); });
            AutorizacaoAutomaticaPreCad(db(), id, kRecAgora.addSecs(30));
            EXPECT_EQ(escrivao.termina(), "");
        } else {
            OutraEstacao lista(banco(), [&](db::Connection& c) { AutorizacaoAutomaticaPreCad(c, id, kRecAgora.addSecs(30)); });
            db().transaction([&] { dados::gravaAutorizacaoRecebimento(db(), a, kRecAgora); });
            EXPECT_EQ(lista.termina(), "");
        }
        // The save's own outcome: the line as payer at the save's moment.
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUTOR")).toString(), QStringLiteral("L"));
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_CLIENTE_TIPO")).toString(), QStringLiteral("E"));
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_TP_PAGADOR")).toString(), QStringLiteral("3"));
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_PAGADOR_ID")).toLongLong(), kRecMsc);
        EXPECT_EQ(coluna(id, QStringLiteral("PRECAD_AUT_CONTATO")).toString(), QStringLiteral("MSC"));
        EXPECT_EQ(db::Connection::dataHora(
                      db().scalar(QStringLiteral("SELECT PRECAD_DT_AUTORIZACAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id})),
                  kRecAgora);
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(TelaAutorizacao);
