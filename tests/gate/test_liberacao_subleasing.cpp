// The sub-leasing release (frmLibVzSubLeasing) on the real form and both engines: the unit with its
// "SUL" pre-registration and LEN/booking document saved in one go and its receipt read back, the
// document checks (a balance of exactly 0 refused, a refused document never saved, the document check
// deciding Gravar after an open instruction here and on the off-hire release), the correction of
// a released unit, and both leasing forms opened from the main menu.
#include "TelaLiberacaoLeasing.h"

#include "containers/regras/BaixaDoBooking.h"

#include "gate/FormulariosPortaria.h"
#include "common/Validadores.h"
#include "gate/frmLibVenda.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmLibVzSubLeasing.h"
#include "shell/Formularios.h"
#include "shell/frmPrincipal.h"

#include <QCheckBox>
#include <QPointer>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoSubLeasing : public TesteLiberacaoLeasing {
protected:
    frmLibVzSubLeasing* sub() { return static_cast<frmLibVzSubLeasing*>(tela); }
    QString statusOk() const { return QStringLiteral("Container no Status ( Disponivel ) !"); }
    void digitaDocumento(const QString& doc) { preenche(QStringLiteral("txtDoc"), doc, QStringLiteral("txtLacreTerm")); }
    void digitaLocatario() { preenche(QStringLiteral("txtCodArm"), QStringLiteral("TEX"), QStringLiteral("txtDoc")); }
    QString linha(qint64 bkg)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
    }
};

// The main road: the truck's "SUL" pre-registration brings carrier, driver and the LEN/booking
// document; the lessee is chosen; Gravar closes the visit with activity 18, moves the booking's line
// and the appointment, closes the pre-registration, queues "SLE", logs, and prints the receipt after
// the commit.
TEST_P(LiberacaoSubLeasing, AReleaseWithItsPreRegistrationAndDocumentMovesBothBalances)
{
    sessao().ModoImpressao = QStringLiteral("U");
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_COPIA_INTER_OUT = 1"));
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("LEN-7"), kLinha, 2);
    const qint64 ag = insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_STATUS, AG_QTD, AG_SALDO) VALUES ('AG-1', 'NORMAL', 3, 2) "
                                            "RETURNING AG_ID"));
    const qint64 precad = preCadastroLib({.tipo = QStringLiteral("SUL"), .bkgId = bkg, .agId = ag});
    abre<frmLibVzSubLeasing>();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liberação Sub-Leasing"));
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{statusOk()});
    prompts.limpa();
    digitaPlaca();
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("LEN-7"));
    EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(form()->documentoLembrado(), bkg);
    EXPECT_EQ(form()->preCadastroLembrado(), precad);
    digitaLocatario();
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());

    auto v = db().exec(QStringLiteral("SELECT ACTVY_ID_OUT, LEAS_ID_OUT, ARM_ID_OUT, BKG_ID, CRUN_DOC_OUT, CRUN_INTER_OUT, PRECAD_ID_OUT, "
                                      "AG_ID_OUT, MOTO_ID_OUT, TRANSP_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {crun});
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toInt(), 18);
    EXPECT_EQ(v.value(1).toLongLong(), kLeasing);
    EXPECT_EQ(v.value(2).toLongLong(), kLinha);
    EXPECT_EQ(v.value(3).toLongLong(), bkg);
    EXPECT_EQ(v.value(4).toString(), QStringLiteral("LEN-7"));
    EXPECT_EQ(v.value(5).toInt(), 42);
    EXPECT_EQ(v.value(6).toLongLong(), precad);
    EXPECT_EQ(v.value(7).toLongLong(), ag);
    EXPECT_EQ(v.value(8).toInt(), 20);
    EXPECT_EQ(v.value(9).toInt(), kTransp);
    EXPECT_EQ(linha(bkg), QStringLiteral("1/4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));
    EXPECT_EQ(integracoes(QStringLiteral("SLE")), 1);
    EXPECT_EQ(logs(), QStringList{kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Liberacao|CLERK|Lib.Trans.Rod")});
    ASSERT_EQ(captura->trabalhos.size(), 1);
    EXPECT_TRUE(captura->linhas(0).join('\n').contains(QStringLiteral("LIBERACAO SUB-LEASING")));
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), QString());
    EXPECT_EQ(form()->visitaLembrada(), 0);
}

// The document check: unknown, a type the booking does not carry and a balance of 0 are refused (Gravar
// disabled); a document refused for one unit is not taken by the next unit's save, which checks it
// again while the box still shows it and writes nothing. A negative balance passes the check and the
// save refuses it with the booking's balance message.
// On the off-hire and sub-leasing releases an open active instruction only switches Gravar off: the
// document check that runs after it decides, and a document accepted then lets the unit go (unlike the
// on-hire release, which never saves a unit its container check refused).
TEST_P(LiberacaoSubLeasing, AfterAnOpenInstructionTheDocumentCheckDecidesGravar)
{
    const struct {
        const char* caso;
        const char* dez;
        const char* placa;
        bool offHire;
    } casos[] = {
        {"off-hire", "MSCU300001", "QWE1A23", true},
        {"sub-leasing", "MSCU300002", "QWE1A24", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QString::fromLatin1(c.dez));
        const qint64 crun = noDeposito(numero);
        executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                               "SELECT CNTR_ID, 'VER', 'T', 'F' FROM CNTR_RUN WHERE CRUN_ID = ?"),
                {crun});
        const qint64 bkg = booking(QStringLiteral("DOC-") + QString::fromLatin1(c.dez), kLinha, c.offHire ? 4 : 2);
        preCadastroLib({.tipo = c.offHire ? QStringLiteral("OFF") : QStringLiteral("SUL"), .bkgId = bkg, .placa = QString::fromLatin1(c.placa)});
        if (c.offHire)
            abre<frmLibVzOffHire>();
        else
            abre<frmLibVzSubLeasing>();
        digitaNumero(numero);
        EXPECT_FALSE(gravar()->isEnabled());
        volta();
        digitaPlaca(QString::fromLatin1(c.placa));
        EXPECT_EQ(form()->documentoLembrado(), bkg);
        EXPECT_TRUE(gravar()->isEnabled());
        if (c.offHire)
            preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
        else
            digitaLocatario();
        umMinutoAtras();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("T"));
        EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong(), bkg);
        fechaAvulsas();
        delete tela;
        tela = nullptr;
    }
}

TEST_P(LiberacaoSubLeasing, ARefusedDocumentNeverReachesASave)
{
    noDeposito();
    const qint64 outra = noDeposito(numeroComDigito(QStringLiteral("MSCU765432")));
    booking(QStringLiteral("LEN-0"), kLinha, 2, kTipoDry, 5, 0);
    booking(QStringLiteral("LEN-N"), kLinha, 2, kTipoDry, 5, -1);
    booking(QStringLiteral("LEN-R"), kLinha, 2, kTipoReefer);
    abre<frmLibVzSubLeasing>();
    digitaNumero();
    const struct {
        const char* doc;
        QString mensagem;
        QString fica;
    } casos[] = {
        {"XX-1", dados::kDocLenNaoCadastrado, QString()},
        {"len-r", dados::kTipoNaoConfereDocumento, QStringLiteral("LEN-R")},
        {"LEN-0", dados::kDocumentoZerado, QStringLiteral("LEN-0")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        prompts.limpa();
        digitaDocumento(QString::fromLatin1(c.doc));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(texto(QStringLiteral("txtDoc")), c.fica);
        EXPECT_FALSE(gravar()->isEnabled());
        EXPECT_EQ(form()->documentoLembrado(), 0);
    }

    // The next unit: a document accepted for no unit of its own is still shown in the box.
    acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->clear();
    digitaNumero(numeroComDigito(QStringLiteral("MSCU765432")));
    EXPECT_EQ(form()->visitaLembrada(), outra);
    digitaPlaca();
    digitaMotorista();
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("TEX"), QStringLiteral("txtLacreTerm"));
    acha<QLineEdit>(tela, QStringLiteral("txtDoc"))->setText(QStringLiteral("LEN-0"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    // The save checks it again for this unit and refuses it in the check's own words: it is registered.
    EXPECT_EQ(prompts.textos(), QStringList{dados::kDocumentoZerado});
    EXPECT_FALSE(gravar()->isEnabled());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'T' OR BKG_ID IS NOT NULL")), 0);
    EXPECT_EQ(integracoes(QStringLiteral("SLE")), 0);

    prompts.limpa();
    digitaDocumento(QStringLiteral("LEN-N"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(gravar()->isEnabled());
    EXPECT_GT(form()->documentoLembrado(), 0);
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kSaldoBooking(QStringLiteral("LEN-N"))});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'T' OR BKG_ID IS NOT NULL")), 0);
    EXPECT_EQ(integracoes(QStringLiteral("SLE")), 0);
}

// A released unit typed again loads as a correction after "Container já Saiu do Terminal !", with its
// lessee and document shown; its save keeps the number, moves no balance and logs "Alteracao".
TEST_P(LiberacaoSubLeasing, ARetypedReleasedUnitIsCorrected)
{
    const qint64 crun = noDeposito();
    const qint64 bkg = booking(QStringLiteral("LEN-7"), kLinha, 2);
    abre<frmLibVzSubLeasing>();
    digitaNumero();
    digitaPlaca();
    digitaMotorista();
    digitaLocatario();
    digitaDocumento(QStringLiteral("LEN-7"));
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(linha(bkg), QStringLiteral("1/4"));
    prompts.limpa();

    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container já Saiu do Terminal !")});
    EXPECT_TRUE(form()->emCorrecao());
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("TEX"));
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("LEN-7"));
    EXPECT_EQ(rotulo(QStringLiteral("lblInter")), QStringLiteral("42"));
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-9"));
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_INTER_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toInt(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT LACRE_PORTA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("LT-9"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 42);
    EXPECT_EQ(linha(bkg), QStringLiteral("1/4"));
    EXPECT_EQ(integracoes(QStringLiteral("SLE")), 2);
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Alteracao|CLERK|Lib.Trans.Rod"));
}

// A correction of a release stored in the current minute, its seconds ahead of the clock's: the release
// moment is compared with the server's now to the minute, so the untouched correction is saved, with
// the stored moment whole.
TEST_P(LiberacaoSubLeasing, ACorrectionStoredInTheCurrentMinuteIsSavedUntouched)
{
    const qint64 crun = noDeposito();
    abre<frmLibVzSubLeasing>();
    digitaNumero();
    digitaPlaca();
    digitaMotorista();
    digitaLocatario();
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(valor(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toString(), QStringLiteral("T"));
    const QDateTime guardado = agoraServidor().addSecs(59);
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ? WHERE CRUN_ID = ?"), {guardado, crun});
    digitaNumero();
    ASSERT_TRUE(form()->emCorrecao());
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toDateTime(), guardado);
    EXPECT_EQ(logs().last(), kNumero + QStringLiteral("|Lib.Trans.Rod - Talvik|Alteracao|CLERK|Lib.Trans.Rod"));
}

// The menu items open both screens for a master user, through the gate area's registry.
TEST_P(LiberacaoSubLeasing, TheFormsOpenFromTheMainMenu)
{
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    for (const auto& [menu, nome] : {std::pair{"mnuLibSubLea", "frmLibVzSubLeasing"}, {"mnuVenda", "frmLibVenda"}}) {
        SCOPED_TRACE(menu);
        ASSERT_TRUE(p->acaoMenu(QString::fromLatin1(menu))->isEnabled());
        p->escolhe(QString::fromLatin1(menu));
        QWidget* f = p->formularioAberto(QString::fromLatin1(nome));
        ASSERT_TRUE(f);
        EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("chkImpress"))->isChecked());
    }
    EXPECT_EQ(prompts.textos(), QStringList());
    p.reset();
    processa();
}

// The number check of the leasing and sale releases: each failed test of an 11-character number is
// told before the look-up goes on; leaving the box for Sair closes the off-hire and on-hire screens and
// The truck's pre-registration pre-fills the driver's CPF (and the document): the next unit's look-up
// empties them unless "Fixar os dados" is ticked, so one truck's driver never goes out with another
// unit the clerk did not give him; the on-hire screen keeps its CPF and reservation at every look-up.
TEST_P(LiberacaoSubLeasing, ThePreRegistrationsDriverStaysWithItsUnitUnlessFixed)
{
    const QString outroLinha = numeroComDigito(QStringLiteral("MSCU765432"));
    const QString outroLeasing = numeroComDigito(QStringLiteral("TGHU200003"));
    const qint64 bkg = booking(QStringLiteral("LEN-7"), kLinha, 2);
    const struct {
        const char* tela;
        std::function<void()> abre;
        QString tipo, primeiro, segundo, documento, noDocumento;
        bool semprePermanecem;
    } casos[] = {
        {"off-hire", [this] { abre<frmLibVzOffHire>(); }, QStringLiteral("OFF"), kNumero, outroLinha, QStringLiteral("txtNBooking"),
         QStringLiteral("LEN-7"), false},
        {"on-hire", [this] { abre<frmLibVzOnHire>(); }, QStringLiteral("ONH"), kNumeroLeasing, outroLeasing, QStringLiteral("txtNContrato"),
         QStringLiteral("R1"), true},
        {"sub-leasing", [this] { abre<frmLibVzSubLeasing>(); }, QStringLiteral("SUL"), kNumero, outroLinha, QStringLiteral("txtDoc"),
         QStringLiteral("LEN-7"), false},
    };
    const qint64 a = noDeposito(), b = noDeposito(outroLinha);
    const qint64 la = noDeposito(kNumeroLeasing, kLeasing), lb = noDeposito(outroLeasing, kLeasing);
    Q_UNUSED(a);
    Q_UNUSED(b);
    const qint64 reserva = this->reserva(QStringLiteral("R1"), {la, lb});
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = 10 WHERE ARM_ID = ?"), {kLeasing});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        if (c.tipo == QLatin1String("ONH"))
            preCadastroLib({.tipo = c.tipo, .onhireId = reserva});
        else
            preCadastroLib({.tipo = c.tipo, .bkgId = bkg});
        c.abre();
        for (const bool fixa : {false, true}) {
            SCOPED_TRACE(fixa ? "fixa" : "sem fixar");
            acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(fixa);
            digitaNumero(c.primeiro);
            digitaPlaca();
            ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
            ASSERT_EQ(texto(c.documento), c.noDocumento);
            digitaNumero(c.segundo);
            const bool ficam = fixa || c.semprePermanecem;
            EXPECT_EQ(texto(QStringLiteral("txtRg")), ficam ? kCpf : QString());
            EXPECT_EQ(texto(c.documento), ficam ? c.noDocumento : QString());
            clica(tela, QStringLiteral("cmdLimpar"));
        }
        delete tela;
        tela = nullptr;
    }
}

// Another plate looked up for the same unit: what the first truck's pre-registration wrote (carrier,
// driver, CPF, document) is emptied before, so a plate without a pre-registration keeps none of it; a
// box the clerk typed over stays.
TEST_P(LiberacaoSubLeasing, AnotherPlateKeepsNothingTheFirstTrucksPreRegistrationWrote)
{
    const qint64 bkg = booking(QStringLiteral("LEN-7"), kLinha, 2);
    noDeposito();
    const struct {
        const char* tela;
        std::function<void()> abre;
        QString tipo, documento;
    } casos[] = {
        {"off-hire", [this] { abre<frmLibVzOffHire>(); }, QStringLiteral("OFF"), QStringLiteral("txtNBooking")},
        {"sub-leasing", [this] { abre<frmLibVzSubLeasing>(); }, QStringLiteral("SUL"), QStringLiteral("txtDoc")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        preCadastroLib({.tipo = c.tipo, .bkgId = bkg});
        c.abre();
        digitaNumero();
        digitaPlaca();
        ASSERT_EQ(texto(QStringLiteral("txtRg")), kCpf);
        ASSERT_EQ(texto(c.documento), QStringLiteral("LEN-7"));
        ASSERT_FALSE(texto(QStringLiteral("txtCodTransp")).isEmpty());
        digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("MARIA"));
        digitaPlaca(QStringLiteral("XYZ9A87"));
        for (const QString& caixa : {QStringLiteral("txtRg"), QStringLiteral("txtCodTransp"), c.documento})
            EXPECT_EQ(texto(caixa), QString()) << caixa.toStdString();
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")), QStringLiteral("MARIA"));
        EXPECT_EQ(form()->documentoLembrado(), 0);
        delete tela;
        tela = nullptr;
    }
}

// runs the check on the sub-leasing and sale screens.
TEST_P(LiberacaoSubLeasing, EachLeasingReleaseTellsEveryFailedNumberTest)
{
    // A digit in the owner prefix and a wrong check digit.
    QString errado;
    for (int d = 0; d <= 9 && errado.isEmpty(); ++d)
        if (const QString n = QStringLiteral("MS1U123456") + QString::number(d); FalhasNumeroCntr(n).size() == 2)
            errado = n;
    ASSERT_EQ(FalhasNumeroCntr(errado), (QStringList{QStringLiteral("Número errado !"), QStringLiteral("Digito errado !")}));
    const QString naoCadastrado = numeroComDigito(QStringLiteral("ZZZU999999"));
    const struct {
        const char* nome;
        std::function<void()> abreTela;
        bool fechaNoSair;
    } telas[] = {
        {"off-hire", [this] { abre<frmLibVzOffHire>(); }, true},
        {"on-hire", [this] { abre<frmLibVzOnHire>(); }, true},
        {"sub-leasing", [this] { abre<frmLibVzSubLeasing>(); }, false},
        {"venda", [this] { abre<frmLibVenda>(); }, false},
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.nome);
        t.abreTela();
        QPointer<QWidget> janela = tela;
        prompts.limpa();
        digitaNumero(errado);
        EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Número errado !"), QStringLiteral("Digito errado !"),
                                                 QStringLiteral("Container não Cadastrado !")}));
        prompts.limpa();
        preenche(QStringLiteral("txtCntr"), naoCadastrado, QStringLiteral("cmdSair"));
        processa();
        if (t.fechaNoSair) {
            EXPECT_EQ(prompts.textos(), QStringList());
            EXPECT_TRUE(janela.isNull() || !janela->isVisible());
        } else {
            EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
            EXPECT_TRUE(janela && janela->isVisible());
        }
        delete janela.data();
        tela = nullptr;
    }
}

// The sub-leasing release finds no visit whose status STATUS_TYPE does not list.
TEST_P(LiberacaoSubLeasing, AVisitWithAnUnlistedStatusIsNotFound)
{
    noDeposito(kNumero, kLeasing, QStringLiteral("ZZ"));
    abre<frmLibVzSubLeasing>();
    digitaNumero();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Cadastrado !")});
    EXPECT_EQ(sub()->visitaLembrada(), 0);
}

// The pre-registration an open visit already names (the truck it was loaded onto) is the release's while
// the plate box shows the plate the visit recorded ("Fixar os dados" kept it), and none for another plate.
TEST_P(LiberacaoSubLeasing, TheVisitsPreRegistrationGoesWithItsPlate)
{
    const qint64 crun = noDeposito();
    const qint64 carregado = preCadastroLib({.tipo = QStringLiteral("EXP")});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = ?, PLACA_OUT = ? WHERE CRUN_ID = ?"), {carregado, kPlaca, crun});
    abre<frmLibVzSubLeasing>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    auto* placa = acha<QLineEdit>(tela, QStringLiteral("txtPlaca"));
    for (const auto& [mostrada, esperado] : {std::pair{QStringLiteral("XYZ9A88"), qint64(0)}, {kPlaca, carregado}}) {
        SCOPED_TRACE(mostrada.toStdString());
        placa->setText(mostrada);
        digitaNumero();
        ASSERT_EQ(form()->visitaLembrada(), crun);
        EXPECT_EQ(form()->preCadastroLembrado(), esperado);
        fechaAvulsas();
    }
}

QV_NOS_DOIS_BANCOS(LiberacaoSubLeasing);

}  // namespace
