// A unit the planning clerk put on a discharge schedule (through the schedules' data module, as the
// expected-unit form saves it) is found by the discharge gate-in: the entry is pre-filled from the
// schedule, and the save takes the unit off the list.
#include "TelaPortaria.h"

#include "gate/frmRecDescVazios.h"
#include "planning/dados/Schedules.h"

#include <QPlainTextEdit>

using namespace qv;
using namespace qv::test;

namespace {

class ScheduleNaDescarga : public TestePortaria {};

TEST_P(ScheduleNaDescarga, TheGateInPreFillsFromTheScheduleAndTakesTheUnitOff)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU765432"));
    qint64 scntrId = 0;
    db().transaction([&] {
        dados::ScheduleDescarga s;
        s.navId = kNavio;
        s.viagem = QStringLiteral(" 123n ");   // typed with blanks: stored so, compared trimmed
        s.armId = kLinha;
        s.portId = kPorto;
        s.termId = kTerminal;
        s.operacao = QDateTime(QDate(2025, 3, 10), QTime(14, 30));
        dados::CntrDescarga u;
        u.scheId = dados::gravaScheduleDescarga(db(), s, QStringLiteral("MSCA"), QStringLiteral("PLANEJ")).id;
        u.numero = numero;
        u.tipoId = kTipoDry;
        u.tara = 2200.0;
        u.armId = kLinha;
        u.portId = kPorto;
        u.solicitacao = QStringLiteral("ss-9'1");
        scntrId = dados::gravaCntrDescarga(db(), u, QStringLiteral("PLANEJ")).id;
    });
    ASSERT_EQ(valor(QStringLiteral("SELECT SCHE_VIAGEM FROM SCHEDULE")).toString(), QStringLiteral(" 123N "));

    auto* f = abre<frmRecDescVazios>();
    preenche(QStringLiteral("txtCntr"), numero, QStringLiteral("txtTpCntr"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(texto(QStringLiteral("txtTpCntr")), QStringLiteral("22G1"));
    EXPECT_EQ(texto(QStringLiteral("txtCodArm")), QStringLiteral("MSC"));
    EXPECT_EQ(texto(QStringLiteral("txtCodNav")), QStringLiteral("MSCA"));
    EXPECT_EQ(texto(QStringLiteral("txtViagem")), QStringLiteral("123N"));
    EXPECT_EQ(texto(QStringLiteral("txtPortoOrig")), QStringLiteral("BRSSZ"));
    EXPECT_EQ(texto(QStringLiteral("txtTerminal")), QStringLiteral("BTP"));
    EXPECT_EQ(texto(QStringLiteral("txtDoc")), QStringLiteral("SS-91"));
    EXPECT_EQ(f->linhaDescargaLembrada(), scntrId);

    // The rest of the entry by hand, then the save.
    digita(tela, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    acha<QLineEdit>(tela, QStringLiteral("rozDTManuf"))->setText(QStringLiteral("07/2016"));
    preenche(QStringLiteral("txtDepot"), QStringLiteral("SSZ"), QStringLiteral("chkImpress"));
    preenche(QStringLiteral("txtCodTransp"), QStringLiteral("RAP"), QStringLiteral("txtPlaca"));
    preenche(QStringLiteral("txtPlaca"), QStringLiteral("ABC1D23"), QStringLiteral("txtRg"));
    preenche(QStringLiteral("txtRg"), kCpf, QStringLiteral("txtMotorista"));
    prompts.limpa();
    clica(tela, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND VIAGEM_IN = '123N'"), {numero}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SCHE_CNTR")), 0);
}

QV_NOS_DOIS_BANCOS(ScheduleNaDescarga);

}  // namespace
