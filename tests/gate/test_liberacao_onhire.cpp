// The on-hire release: a lessor's "OK" unit handed to a shipping line against the lessor's reservation
// through the real screen and database; the reservation check (attachment, lessor, days), the status
// refusal, and a reservation never outliving the unit it was tested for.
#include "TelaLiberacaoLeasing.h"

#include "gate/dados/Visitas.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "common/Janela.h"
#include "gate/FormulariosPortaria.h"
#include "gate/frmRelTruckLibTransf.h"
#include "shell/frmPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include "registers/GradeLista.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

using namespace qv;
using namespace qv::test;

namespace {

class LiberacaoOnHire : public TesteLiberacaoLeasing {
protected:
    void SetUp() override
    {
        TesteLiberacaoLeasing::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = 10 WHERE ARM_ID = ?"), {kLeasing});
    }
    QVariant daVisita(const QString& coluna, qint64 crun)
    {
        return valor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun});
    }
    void digitaReserva(const QString& doc) { preenche(QStringLiteral("txtNContrato"), doc, QStringLiteral("txtCodTransp")); }
    // Truck, driver, terminal and seal typed by hand.
    void preencheResto()
    {
        preenche(QStringLiteral("txtPlaca"), kPlaca, QStringLiteral("txtCodTransp"));
        digitaMotorista();
        preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
        acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-123456"));
        acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->setText(QStringLiteral("bk-line 9"));
    }
    // The CPF box given `cpf` while the focus is elsewhere (its own check does not run), then Gravar.
    void gravaComCpf(const QString& cpf)
    {
        acha<QLineEdit>(tela, QStringLiteral("txtSolicServ"))->setFocus(Qt::OtherFocusReason);
        processa();
        acha<QLineEdit>(tela, QStringLiteral("txtRg"))->setText(cpf);
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
    }
};

// A lessor's "OK" unit attached to a valid reservation leaves with activity 15, the reservation, the
// receiving line, its handling value and the "SON" row; the reservation's counts stay as they were.
TEST_P(LiberacaoOnHire, ALessorsUnitAttachedToItsReservationLeavesOnHire)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 reserva = this->reserva(QStringLiteral("R1"), {crun});
    const qint64 precad = preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) "
                           "SELECT CNTR_ID, CRUN_ID, 'F', 'F' FROM CNTR_RUN WHERE CRUN_ID = ?"),
            {crun});
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    EXPECT_EQ(prompts.textos(), QStringList());
    preencheResto();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(rotulo(QStringLiteral("lblContrato")), QStringLiteral("CTR-9"));
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));

    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), crun).toInt(), dados::kSaidaOnHire);
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(QStringLiteral("ONHIRE_ID"), crun).toLongLong(), reserva);
    EXPECT_EQ(daVisita(QStringLiteral("ONHIRE_BOOKING"), crun).toString(), QStringLiteral("BK-LINE 9"));
    EXPECT_EQ(daVisita(QStringLiteral("ARM_ID_OUT"), crun).toInt(), kLinha);
    EXPECT_FALSE(daVisita(QStringLiteral("CRUN_VL_OUT"), crun).isNull());
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_INTER_OUT"), crun).toInt(), 42);
    EXPECT_EQ(rotulo(QStringLiteral("lblInter")), QString());   // the new number is not shown
    EXPECT_EQ(integracoes(QStringLiteral("SON")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("T"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE CRUN_ID = ? AND INST_COMPLETED = 'T'"), {crun}), 1);
    EXPECT_EQ(logs(), QStringList{kNumeroLeasing + QStringLiteral("|Lib.On Hire - Talvik|Liberacao|CLERK|Lib.On Hire")});
    EXPECT_EQ(valor(QStringLiteral("SELECT ONHIRE_CT_QTDSAIDO || '/' || ONHIRE_CT_QTDSALDO FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"),
                    {reserva})
                  .toString(),
              QStringLiteral("0/5"));
}

// The reservation check: a unit not attached, another lessor's reservation, one past the lessor's days,
// a lessor without days, an unknown number; each refusal keeps no reservation for the save.
TEST_P(LiberacaoOnHire, TheReservationCheckRefusesWhatDoesNotTakeTheUnit)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_ONHIRE_DIAS) VALUES "
                           "(41, 'TRI', 'TRITON', 'L', 'T', 10)"));
    reserva(QStringLiteral("SOLTA"));
    reserva(QStringLiteral("OUTRO"), {}, -5, 30, 41);
    reserva(QStringLiteral("VELHA"), {}, -40, -20);
    executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) SELECT ONHIRE_ID, ? FROM ONHIRE WHERE ONHIRE_DOC = 'VELHA'"), {crun});
    const struct {
        const char* doc;
        QString mensagem;
    } casos[] = {
        {"SOLTA", QStringLiteral("Container não Relacionado na Reserva !")},
        {"OUTRO", QStringLiteral("Reserva Pertence a Leasing (TRITON !")},
        {"VELHA", QStringLiteral("Tempo da Reserva Esgotado (20) Dias")},
        {"NADA", QStringLiteral("Reserva não Cadastrada !")},
        // The number is looked up upper-cased and trimmed, as typed otherwise: an apostrophe is kept.
        {" solta ", QStringLiteral("Container não Relacionado na Reserva !")},
        {"SOL'TA", QStringLiteral("Reserva não Cadastrada !")},
    };
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        prompts.limpa();
        digitaReserva(QString::fromLatin1(c.doc));
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_FALSE(gravar()->isEnabled());
        EXPECT_EQ(form()->documentoLembrado(), 0);
        volta();
    }
}

// A reservation accepted for one unit is forgotten when another unit is typed (the box keeps the
// number with "Fixar os dados"); the save checks it again for the new unit: a unit it lists is
// released with it, one it does not list is refused with the check's own message.
TEST_P(LiberacaoOnHire, AReservationKeptForTheNextUnitIsCheckedForItAtTheSave)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    const QString outro = numeroComDigito(QStringLiteral("TGHU765432"));
    const qint64 crun2 = noDeposito(outro, kLeasing);
    const QString terceiro = numeroComDigito(QStringLiteral("TGHU765433"));
    const qint64 crun3 = noDeposito(terceiro, kLeasing);
    const qint64 r1 = reserva(QStringLiteral("R1"), {crun, crun2});
    abre<frmLibVzOnHire>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    digitaNumero(kNumeroLeasing);
    digitaReserva(QStringLiteral("R1"));
    ASSERT_GT(form()->documentoLembrado(), 0);
    digitaNumero(outro);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
    EXPECT_EQ(form()->documentoLembrado(), 0);
    preencheResto();
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun2).toString(), QStringLiteral("T"));
    EXPECT_EQ(daVisita(QStringLiteral("ONHIRE_ID"), crun2).toLongLong(), r1);

    digitaNumero(terceiro);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
    umMinutoAtras();
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container não Relacionado na Reserva !")});
    EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun3).toString(), QStringLiteral("F"));
}

// Only an "OK" unit goes on hire: another status STATUS_TYPE names is refused by its name, while an
// unlisted code and a null status pass; a shipping line's unit is refused.
TEST_P(LiberacaoOnHire, OnlyALessorsUnitInStatusOkIsTaken)
{
    const struct {
        const char* dez;
        const char* status;
        int dono;
        QString mensagem;
    } casos[] = {
        {"TGHU100001", "WS", kLeasing, QStringLiteral("Conteiner no Status (%1)!")},
        {"MSCU100003", "OK", kLinha, QStringLiteral("Conteiner pertence ao Armador (MEDITERRANEAN SHIPPING COMPANY) !")},
    };
    const QString nomeWs = valor(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = 'WS'")).toString().trimmed();
    abre<frmLibVzOnHire>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        const QString numero = numeroComDigito(QString::fromLatin1(c.dez));
        noDeposito(numero, c.dono, QString::fromLatin1(c.status));
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem.contains(QStringLiteral("%1")) ? c.mensagem.arg(nomeWs) : c.mensagem});
        EXPECT_FALSE(gravar()->isEnabled());
        EXPECT_EQ(form()->visitaLembrada(), 0);
    }
    for (const char* status : {"ZZ", ""}) {
        SCOPED_TRACE(status);
        const QString numero = numeroComDigito(QStringLiteral("TGHU20000") + QString::number(std::strlen(status)));
        const qint64 crun = noDeposito(numero, kLeasing, QString::fromLatin1(status));
        if (!*status)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = NULL WHERE CRUN_ID = ?"), {crun});
        prompts.limpa();
        digitaNumero(numero);
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(form()->visitaLembrada(), crun);
    }
}

// A unit the container check refused once it was loaded (an open active instruction, a reservation for
// a booking) stays refused: the reservation and driver checks enable Gravar again, but the save takes
// no unit and writes nothing.
TEST_P(LiberacaoOnHire, AUnitRefusedByTheContainerCheckIsNeverSavedWhenGravarComesBack)
{
    const struct {
        const char* caso;
        const char* dez;
        bool instrucao;
    } casos[] = {
        {"instrução aberta", "TGHU200001", true},
        {"reservado para booking", "TGHU200002", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString numero = numeroComDigito(QString::fromLatin1(c.dez));
        const qint64 crun = noDeposito(numero, kLeasing);
        this->reserva(QStringLiteral("R-") + QString::fromLatin1(c.dez), {crun});
        if (c.instrucao)
            executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                   "SELECT CNTR_ID, 'VER', 'T', 'F' FROM CNTR_RUN WHERE CRUN_ID = ?"),
                    {crun});
        else
            executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?)"),
                    {crun, booking(QStringLiteral("RES-") + QString::fromLatin1(c.dez))});
        abre<frmLibVzOnHire>();
        digitaNumero(numero);
        EXPECT_FALSE(gravar()->isEnabled());
        // The clerk closes the instruction pop-up and goes on filling the screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("qv::plan::frmMostraInstru"))
                delete w;
        ativaFormulario(tela);
        processa();
        preencheResto();
        preenche(QStringLiteral("txtNContrato"), QStringLiteral("R-") + QString::fromLatin1(c.dez), QStringLiteral("txtCodTransp"));
        EXPECT_TRUE(gravar()->isEnabled());
        umMinutoAtras();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor Digite o Numero do Container !")});
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
        delete tela;
        tela = nullptr;
    }
    EXPECT_EQ(integracoes(QStringLiteral("SON")), 0);
    EXPECT_TRUE(logs().isEmpty());
}

// A correction locks the reservation it shows; the next unit taken as a new release, and a cleared
// screen, take a reservation typed again.
TEST_P(LiberacaoOnHire, TheReservationBoxACorrectionLockedOpensForTheNextUnit)
{
    const qint64 liberado = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 reserva = this->reserva(QStringLiteral("R1"), {liberado});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 15, ONHIRE_ID = ?, DATA_OUT = ? WHERE CRUN_ID = ?"),
            {reserva, agoraServidor().addSecs(-600), liberado});
    const QString outro = numeroComDigito(QStringLiteral("TGHU200003"));
    noDeposito(outro, kLeasing);
    abre<frmLibVzOnHire>();
    QLineEdit* contrato = acha<QLineEdit>(tela, QStringLiteral("txtNContrato"));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "nova liberação" : "Limpar");
        digitaNumero(kNumeroLeasing);
        EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
        EXPECT_FALSE(contrato->isEnabled());
        if (vez == 0)
            digitaNumero(outro);
        else
            clica(tela, QStringLiteral("cmdLimpar"));
        EXPECT_TRUE(contrato->isEnabled());
    }
}

// The next unit's look-up, after a new release the truck's pre-registration filled and after a
// correction: the CPF, the reservation and its contract, the line's booking, the receiving line, the
// service request and "Handling Free" stay whether or not "Fixar os dados" is ticked; the truck,
// driver, carrier and terminal only with it. The next unit leaves with what stayed, its reservation
// checked again for it.
TEST_P(LiberacaoOnHire, TheNextUnitKeepsTheReservationLineAndCpfAfterANewReleaseOrACorrection)
{
    const qint64 motoId = valor(QStringLiteral("SELECT MOTO_ID FROM MOTORISTAS WHERE MOTO_CPF = ?"), {kCpf}).toLongLong();
    const struct {
        const char* caso;
        bool correcao;
        bool fixa;
    } casos[] = {
        {"após nova liberação", false, false},
        {"após nova liberação, Fixar", false, true},
        {"após correção", true, false},
        {"após correção, Fixar", true, true},
    };
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ++i;
        const QString numeroA = numeroComDigito(QStringLiteral("TGHU30000") + QString::number(i));
        const QString numeroB = numeroComDigito(QStringLiteral("TGHU40000") + QString::number(i));
        const QString placa = QStringLiteral("ABC1D2") + QString::number(i);
        const QString doc = QStringLiteral("R") + QString::number(i);
        const qint64 crunA = noDeposito(numeroA, kLeasing);
        const qint64 crunB = noDeposito(numeroB, kLeasing);
        const qint64 r = reserva(doc, {crunA, crunB});
        if (c.correcao)
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 15, ONHIRE_ID = ?, DATA_OUT = ?, ARM_ID_OUT = ?, "
                                   "TERM_ID_OUT = ?, TRANSP_ID_OUT = ?, MOTO_ID_OUT = ?, PLACA_OUT = ?, MOTOR_OUT = 'JOSE', "
                                   "LACRE_PORTA = 'LT-111111', ONHIRE_BOOKING = 'BK-A', SOLIC_SERV_OUT = 'SS-7', CRUN_HANDLING_OUT = 'T' "
                                   "WHERE CRUN_ID = ?"),
                    {r, agoraServidor().addSecs(-3600), kLinha, kTerminal, kTransp, motoId, placa, crunA});
        else
            preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = r, .placa = placa});
        delete tela;
        tela = nullptr;
        abre<frmLibVzOnHire>();
        acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(c.fixa);
        digitaNumero(numeroA);
        volta();
        if (!c.correcao) {
            // The truck fills the carrier, driver, CPF, reservation and terminal; the clerk the rest.
            digitaPlaca(placa);
            acha<QLineEdit>(tela, QStringLiteral("txtNBooking"))->setText(QStringLiteral("BK-A"));
            acha<QLineEdit>(tela, QStringLiteral("txtSolicServ"))->setText(QStringLiteral("SS-7"));
            acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->setChecked(true);
        }
        ASSERT_EQ(texto(QStringLiteral("txtNContrato")), doc);
        ASSERT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));

        digitaNumero(numeroB);
        volta();
        ASSERT_EQ(form()->visitaLembrada(), crunB);
        EXPECT_EQ(texto(QStringLiteral("txtRg")), kCpf);
        EXPECT_EQ(texto(QStringLiteral("txtNContrato")), doc);
        EXPECT_EQ(rotulo(QStringLiteral("lblContrato")), QStringLiteral("CTR-9"));
        EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
        EXPECT_EQ(texto(QStringLiteral("txtNBooking")), QStringLiteral("BK-A"));
        EXPECT_EQ(texto(QStringLiteral("txtSolicServ")), QStringLiteral("SS-7"));
        EXPECT_TRUE(acha<QCheckBox>(tela, QStringLiteral("chkHandling"))->isChecked());
        for (const char* caixa : {"txtPlaca", "txtCodTransp", "txtTerminal"})
            EXPECT_EQ(texto(QString::fromLatin1(caixa)).isEmpty(), !c.fixa) << caixa;
        EXPECT_EQ(texto(QStringLiteral("txtMotorista")).isEmpty(), !c.fixa);

        if (!c.fixa) {
            acha<QLineEdit>(tela, QStringLiteral("txtPlaca"))->setText(placa);
            acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->setText(QStringLiteral("JOSE"));
            preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("cboTransp"));
            preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
        }
        acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-222222"));
        umMinutoAtras();
        prompts.limpa();
        clica(tela, QStringLiteral("cmdGravar"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crunB).toString(), QStringLiteral("T"));
        EXPECT_EQ(daVisita(QStringLiteral("ONHIRE_ID"), crunB).toLongLong(), r);
        EXPECT_EQ(daVisita(QStringLiteral("ARM_ID_OUT"), crunB).toInt(), kLinha);
        EXPECT_EQ(daVisita(QStringLiteral("ONHIRE_BOOKING"), crunB).toString(), QStringLiteral("BK-A"));
        EXPECT_EQ(daVisita(QStringLiteral("SOLIC_SERV_OUT"), crunB).toString(), QStringLiteral("SS-7"));
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_HANDLING_OUT"), crunB).toString(), QStringLiteral("T"));
    }
}

// A truck with several open "ONH" pre-registrations: a row picked from the list changes nothing on this
// screen (the plate keeps the first row the check found), and a new release closes the plate's first
// open "ONH" pre-registration, looked up again at the save, also one the check could not see (no
// terminal): it takes the place of the one the plate held, which stays open with the others.
TEST_P(LiberacaoOnHire, TheSaveClosesThePlatesFirstOpenPreRegistrationWhateverWasPicked)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 reserva = this->reserva(QStringLiteral("R1"), {crun});
    const qint64 semTerminal = preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    executa(QStringLiteral("UPDATE PRECADASTRO SET TERM_ID = NULL WHERE PRECAD_ID = ?"), {semTerminal});
    const qint64 primeiro = preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    const qint64 segundo = preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    digitaPlaca();
    EXPECT_EQ(form()->preCadastroLembrado(), primeiro);
    frmRelTruckLibTransf* picker = seletorDeCaminhao();
    ASSERT_TRUE(picker);
    duploClique(picker->grade(), 1);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(form()->preCadastroLembrado(), primeiro);
    for (const char* caixa : {"txtNContrato", "txtMotorista", "txtRg", "txtCodTransp"})
        EXPECT_EQ(texto(QString::fromLatin1(caixa)), QString()) << caixa;
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("R1"), QStringLiteral("txtCodTransp"));
    digitaMotorista();
    preenche(QStringLiteral("txtCodArm"), QStringLiteral("MSC"), QStringLiteral("cboArm"));
    preenche(QStringLiteral("txtTerminal"), QStringLiteral("BTP"), QStringLiteral("cboTerminal"));
    acha<QLineEdit>(tela, QStringLiteral("txtLacreTerm"))->setText(QStringLiteral("LT-123456"));
    umMinutoAtras();
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(daVisita(QStringLiteral("ACTVY_ID_OUT"), crun).toInt(), dados::kSaidaOnHire);
    const auto completo = [&](qint64 id) {
        return valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {id}).toString();
    };
    EXPECT_EQ(completo(semTerminal), QStringLiteral("T"));
    EXPECT_EQ(completo(primeiro), QStringLiteral("F"));
    EXPECT_EQ(completo(segundo), QStringLiteral("F"));
}

// In the main window the truck picker opens over the screen that opened it, and stays over it when the
// screen comes to the front again, so its list and hints are never hidden under the screen.
TEST_P(LiberacaoOnHire, TheTruckPickerOpensOverTheScreenInTheMainWindow)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 reserva = this->reserva(QStringLiteral("R1"), {crun});
    preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva});
    registraFormulariosPortaria();
    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    auto p = std::make_unique<frmPrincipal>();
    p->resize(1400, 1000);
    mostra(p.get());
    p->escolhe(QStringLiteral("mnuLibOnHire"));
    tela = p->formularioAberto(QStringLiteral("frmLibVzOnHire"));
    ASSERT_TRUE(tela);
    digitaNumero(kNumeroLeasing);
    digitaPlaca();
    processa();
    const auto noTopo = [&] {
        const QList<QMdiSubWindow*> pilha = p->areaMdi()->subWindowList(QMdiArea::StackingOrder);
        return !pilha.isEmpty() && qobject_cast<frmRelTruckLibTransf*>(pilha.last()->widget());
    };
    EXPECT_TRUE(noTopo());
    ASSERT_TRUE(p->areaMdi()->activeSubWindow());
    EXPECT_TRUE(qobject_cast<frmRelTruckLibTransf*>(p->areaMdi()->activeSubWindow()->widget()));
    ativaFormulario(tela);
    processa();
    EXPECT_TRUE(noTopo());
    tela = nullptr;
    p.reset();
    processa();
}

}  // namespace

// Leaving the reservation box for Sair checks nothing; a correction shows its reservation's contract.
TEST_P(LiberacaoOnHire, TheReservationIsNotCheckedOnSairAndACorrectionShowsItsContract)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    prompts.limpa();
    preenche(QStringLiteral("txtNContrato"), QStringLiteral("NAO-EXISTE"), QStringLiteral("cmdSair"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    delete tela;
    tela = nullptr;

    const qint64 r = reserva(QStringLiteral("R1"), {crun});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 15, ONHIRE_ID = ?, DATA_OUT = ? WHERE CRUN_ID = ?"),
            {r, agoraServidor().addSecs(-3600), crun});
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblContrato"))->text(), QStringLiteral("CTR-9"));
}

// A release stored without a reservation shown after one stored with one: its reservation box and
// contract are empty, and Gravar gives the visit no reservation.
TEST_P(LiberacaoOnHire, AReleaseWithoutAReservationShownAfterOneWithAReservationGetsNone)
{
    const QString numeroB = numeroComDigito(QStringLiteral("TGHU765432"));
    const qint64 crunA = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 crunB = noDeposito(numeroB, kLeasing);
    const qint64 r = reserva(QStringLiteral("R1"), {crunA, crunB});
    const QString libera = QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 15, ONHIRE_ID = ?, DATA_OUT = ?, "
                                          "ARM_ID_OUT = ?, PLACA_OUT = ? WHERE CRUN_ID = ?");
    executa(libera, {r, agoraServidor().addSecs(-3600), kLinha, kPlaca, crunA});
    executa(libera, {QVariant(QMetaType::fromType<qlonglong>()), agoraServidor().addSecs(-3600), kLinha, kPlaca, crunB});
    abre<frmLibVzOnHire>();
    digitaNumero(kNumeroLeasing);
    volta();
    ASSERT_EQ(texto(QStringLiteral("txtNContrato")), QStringLiteral("R1"));
    digitaNumero(numeroB);
    volta();
    EXPECT_EQ(texto(QStringLiteral("txtNContrato")), QString());
    EXPECT_EQ(rotulo(QStringLiteral("lblContrato")), QString());
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(daVisita(QStringLiteral("ONHIRE_ID"), crunB).isNull());
}

// The container box emptied after a correction was shown looks nothing up: the screen stays as the
// correction filled it, on the on-hire release and the off-hire one; the next unit's look-up empties it.
TEST_P(LiberacaoOnHire, AnEmptiedContainerBoxLeavesTheCorrectionShown)
{
    for (const bool onHire : {true, false}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        const QString numero = onHire ? kNumeroLeasing : kNumero;
        const qint64 crun = onHire ? noDeposito(numero, kLeasing) : noDeposito();
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, TERM_ID_OUT = ?, PLACA_OUT = ?, "
                               "LACRE_PORTA = 'LT-111111' WHERE CRUN_ID = ?"),
                {onHire ? dados::kSaidaOnHire : dados::kSaidaOffHire, agoraServidor().addSecs(-3600), kTerminal, kPlaca, crun});
        const QString outro = numeroComDigito(onHire ? QStringLiteral("TGHU500001") : QStringLiteral("MSCU500001"));
        noDeposito(outro, onHire ? kLeasing : kLinha);
        delete tela;
        tela = nullptr;
        if (onHire)
            abre<frmLibVzOnHire>();
        else
            abre<frmLibVzOffHire>();
        digitaNumero(numero);
        volta();
        ASSERT_TRUE(form()->emCorrecao());
        prompts.limpa();
        preenche(QStringLiteral("txtCntr"), QString(), QStringLiteral("rozDTPSaida"));
        EXPECT_EQ(prompts.textos(), QStringList());
        EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
        EXPECT_EQ(texto(QStringLiteral("txtLacreTerm")), QStringLiteral("LT-111111"));
        digitaNumero(outro);
        volta();
        EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QString());
        EXPECT_EQ(texto(QStringLiteral("txtPlaca")), QString());
    }
}

// The CPF at the save, on the on-hire release and the off-hire one, which share the rule: the box is
// tested as it holds it, so a blank before or after a valid CPF is "Numero do CPF invalido !" with the
// box emptied, and only blanks ask for the CPF; nothing is written, and the same number without blanks
// then releases the unit.
TEST_P(LiberacaoOnHire, GravarTestsTheCpfAsTheBoxHoldsIt)
{
    const QString invalido = QStringLiteral("Numero do CPF invalido !");
    const struct {
        const char* caso;
        QString cpf;
        QString mensagem;
        QString fica;
    } casos[] = {
        {"branco antes", QLatin1Char(' ') + kCpf, invalido, QString()},
        {"branco depois", kCpf + QLatin1Char(' '), invalido, QString()},
        {"so brancos", QStringLiteral("   "), QStringLiteral("Por favor digite o CPF do Motorista !"), QStringLiteral("   ")},
    };
    for (const bool onHire : {true, false}) {
        SCOPED_TRACE(onHire ? "on-hire" : "off-hire");
        delete tela;
        tela = nullptr;
        processa();
        qint64 crun = 0;
        if (onHire) {
            crun = noDeposito(kNumeroLeasing, kLeasing);
            preCadastroLib({.tipo = QStringLiteral("ONH"), .onhireId = reserva(QStringLiteral("R1"), {crun})});
            abre<frmLibVzOnHire>();
            digitaNumero(kNumeroLeasing);
            preencheResto();
        } else {
            crun = noDeposito();
            preCadastroLib({.tipo = QStringLiteral("OFF"), .bkgId = booking(QStringLiteral("BKG-OFF1"))});
            abre<frmLibVzOffHire>();
            digitaNumero();
            digitaPlaca();
            preenche(QStringLiteral("txtLeasing"), QStringLiteral("TEX"), QStringLiteral("txtTerminal"));
        }
        umMinutoAtras();
        ASSERT_EQ(prompts.textos(), QStringList());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            gravaComCpf(c.cpf);
            EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
            EXPECT_EQ(texto(QStringLiteral("txtRg")), c.fica);
            EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("F"));
        }
        gravaComCpf(kCpf);
        EXPECT_FALSE(prompts.textos().contains(invalido));
        EXPECT_EQ(daVisita(QStringLiteral("CRUN_COMPLETED"), crun).toString(), QStringLiteral("T"));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 1);
}

// The on-hire release records no pre-registration on the visit: one the visit already names (the
// truck it was loaded onto) is not taken by the look-up, though the plate box shows that truck.
TEST_P(LiberacaoOnHire, TheVisitsPreRegistrationIsNotTaken)
{
    const qint64 crun = noDeposito(kNumeroLeasing, kLeasing);
    const qint64 carregado = preCadastroLib({.tipo = QStringLiteral("EXP")});
    executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = ?, PLACA_OUT = ? WHERE CRUN_ID = ?"), {carregado, kPlaca, crun});
    abre<frmLibVzOnHire>();
    acha<QCheckBox>(tela, QStringLiteral("chkFixa"))->setChecked(true);
    acha<QLineEdit>(tela, QStringLiteral("txtPlaca"))->setText(kPlaca);
    digitaNumero(kNumeroLeasing);
    ASSERT_EQ(form()->visitaLembrada(), crun);
    EXPECT_EQ(form()->preCadastroLembrado(), 0);
}

QV_NOS_DOIS_BANCOS(LiberacaoOnHire);
