// The manual structure status change: the nine statuses over the current ones (refusals write
// nothing), the availability date rules, and the screen (frmTrocaStatus) with a reefer's CA mark.

#include "OficinaDeTeste.h"

#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "repair/dados/StatusEstrutura.h"
#include "repair/frmTrocaStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using namespace qv;
using namespace qv::test;

namespace {

// Drives the change in two ways: the first two tests call the save directly through troca(), the
// others go through the screen. Visits, log lines and column reads come from the base fixture.
class TrocaStatus : public MundoOficina {
protected:
    // posicao is the zero-based place in the list of nine statuses, the same order as cboStatus: 0
    // is VD and 8 is OK. The 1 after it is the cargo id the save writes to CARG_ID, and the two
    // texts come back in the log line.
    dados::TrocaStatusEstrutura troca(qint64 crun, int posicao) const
    {
        return {crun, posicao, 1, QDateTime(QDate(2025, 2, 3), QTime(14, 37)), false, QStringLiteral("DOC"), QStringLiteral("EVA")};
    }
    QString tenta(const dados::TrocaStatusEstrutura& t)
    {
        // Only a Recusa is turned into text, so an empty result means the save went through. A
        // database error is not caught and fails the test.
        try {
            dados::gravaTrocaStatusEstrutura(db(), t);
            return {};
        } catch (const Recusa& r) {
            return r.mensagem();
        }
    }
};

TEST_P(TrocaStatus, NineStatusesOverTheCurrentOnes)
{
    // Five current statuses times nine new ones give 45 cases, of which 25 are written and 20
    // refused.
    const QStringList atuais{QStringLiteral("AR"), QStringLiteral("AE"), QStringLiteral("WS"), QStringLiteral("WE"), QStringLiteral("OK")};
    // Runs parallel to atuais, so the refusal depends on the current status and not on the one
    // asked for. The empty last entry belongs to OK, from which all nine changes are accepted.
    const QStringList recusas{QStringLiteral("Container sem Autorizacao de Reparo de Estrutura !"),
                              QStringLiteral("Container Aguardando Entrada para Reparo de Estrutura !"),
                              QStringLiteral("Container Aguardando Vistoria de Estrutura !"),
                              QStringLiteral("Container Aguardando Finalizar a Vistoria de Estrutura !"), QString()};
    const QStringList codigos{QStringLiteral("VD"), QStringLiteral("OF"), QStringLiteral("AS"), QStringLiteral("SC"), QStringLiteral("AR"),
                              QStringLiteral("TL"), QStringLiteral("WE"), QStringLiteral("AE"), QStringLiteral("OK")};
    // Indexed like codigos: VD, OF, SC and TL are accepted from any of the five statuses, the
    // other five only from OK.
    const QList<bool> semprePode{true, true, false, true, false, true, false, false, false};
    // Also indexed like codigos: VD, OF, SC and AR stamp CRUN_ATUALIZA, while the rest leave it
    // empty.
    const QList<bool> atualiza{true, true, false, true, true, false, false, false, false};
    int n = 0;
    for (qsizetype a = 0; a < atuais.size(); ++a) {
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(atuais[a], codigos[p]).toStdString());
            // Builds a different ten-character text for each case; n = 27 gives STBU000027.
            const qint64 crun = visitaNoStatus(numero(QStringLiteral("ST%1U%2").arg(QChar(u'A' + n % 26)).arg(n, 6, 10, QLatin1Char('0'))), atuais[a]);
            ++n;
            // Both workshop dates are filled and the cargo emptied beforehand, so that a cleared
            // date or a written cargo shows up in the checks below.
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ?, CRUN_OFIC_EST_OUT = ?, CARG_ID = NULL WHERE CRUN_ID = ?"),
                    {entrada, entrada.addSecs(600), crun});
            const int logsAntes = int(linhasDoLog().size());
            // From AR to VD the expected text is empty, since VD is open to all; from AR to OK it
            // is the first refusal.
            const QString esperado = semprePode[p] ? QString() : recusas[a];
            EXPECT_EQ(tenta(troca(crun, p)), esperado);
            if (!esperado.isEmpty()) {
                // A refusal must come before any write: status, cargo and the number of log lines
                // all stay as they were.
                EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), atuais[a]);
                EXPECT_TRUE(coluna(QStringLiteral("CARG_ID"), crun).isNull());
                EXPECT_EQ(linhasDoLog().size(), logsAntes);
                continue;
            }
            EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), codigos[p]);
            EXPECT_EQ(coluna(QStringLiteral("CARG_ID"), crun).toLongLong(), 1);
            EXPECT_EQ(coluna(QStringLiteral("CRUN_ATUALIZA"), crun).toString(), atualiza[p] ? QStringLiteral("03/02/2025 14:37") : QString());
            // Only the change to AR, position 4, empties the workshop entry date.
            EXPECT_EQ(coluna(QStringLiteral("CRUN_OFIC_EST_IN"), crun).isNull(), p == 4);
            // Only the change to OK, position 8, fills the survey date.
            EXPECT_EQ(!coluna(QStringLiteral("CRUN_DT_VISTORIA"), crun).isNull(), p == 8);
            EXPECT_EQ(linhasDoLog().last(), QStringLiteral("DOC|Crun - Talvik|Alteracao|EVA|Status Estrutura - ") + codigos[p]);
        }
    }
}

TEST_P(TrocaStatus, AvailabilityDateOnlyWhenSetAndNoWorkshopExit)
{
    const QDateTime antigo(QDate(2024, 1, 1), QTime(10, 0));
    struct Caso {
        const char* nome;
        bool dataOk, saida;
        bool muda;
    };
    int n = 0;
    // Of the three cases only the middle one moves the availability date, since it is already
    // filled and the visit has no workshop exit.
    for (const Caso& c : {Caso{"sem data", false, false, false}, Caso{"com data sem saida", true, false, true}, Caso{"com data e saida", true, true, false}}) {
        SCOPED_TRACE(c.nome);
        const qint64 crun = visitaNoStatus(numero(QStringLiteral("OKKU00000%1").arg(n++)), QStringLiteral("VD"));
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_DATAOK = ?, CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = ?"),
                {c.dataOk ? QVariant(antigo) : QVariant(QMetaType::fromType<QDateTime>()),
                 c.saida ? QVariant(antigo) : QVariant(QMetaType::fromType<QDateTime>()), crun});
        dados::gravaTrocaStatusEstrutura(db(), troca(crun, 8));
        const QDateTime novo(QDate(2025, 2, 3), QTime(14, 37));
        // The survey date is written in all three cases, whatever happens to the availability
        // date.
        EXPECT_EQ(dataHora(QStringLiteral("CRUN_DT_VISTORIA"), crun), novo);
        // The first case stays empty, the second moves to 3 February 2025 14:37 and the third
        // keeps 1 January 2024 10:00.
        EXPECT_EQ(dataHora(QStringLiteral("CRUN_DATAOK"), crun), c.muda ? novo : (c.dataOk ? antigo : QDateTime()));
    }
}

TEST_P(TrocaStatus, ScreenSavesAReefersCaMarkAndForgetsTheVisitWhenTheNumberChanges)
{
    const QString num = numero(QStringLiteral("REFU123456"));
    const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    // The mark belongs to the container and not to the visit, so it is reached through the visit's
    // CNTR_ID.
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = 'T' WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"), {crun});
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, 1)"), {arm});
    executa(QStringLiteral("INSERT INTO STATUS (CRUN_ID, STAT_STATUS, STAT_DATA) VALUES (?, 'OK', ?)"), {crun, QDate(2025, 1, 20)});
    auto* f = abre<frmTrocaStatus>("mnuStEst", "frmTrocaStatus");
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCntr"), num);
    // Moving the focus out of the number box is what sets off the look-up; typing alone fills
    // nothing in.
    foca(f, QStringLiteral("txtCarga"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(f->chkCA->isVisibleTo(f));
    EXPECT_TRUE(f->chkCA->isChecked());
    // The label and the date box both take the date of the STATUS row inserted above.
    EXPECT_EQ(f->lblDtAtual->text(), QStringLiteral("20/01/2025"));
    EXPECT_EQ(f->dtpStatus->date(), QDate(2025, 1, 20));
    EXPECT_EQ(f->cboCarga->currentData().toLongLong(), 1);
    EXPECT_EQ(f->lblStatMaq->text(), QStringLiteral("Sem Status"));
    f->chkCA->setChecked(false);
    f->cboStatus->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("VD"));
    // Clearing the check box leaves NULL in the column, not an F.
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_CA FROM CONTAINER C INNER JOIN CNTR_RUN R ON R.CNTR_ID = C.CNTR_ID WHERE R.CRUN_ID = ?"), {crun}).isNull());
    // Only the day from the date box is compared; what follows the space is left open.
    EXPECT_TRUE(coluna(QStringLiteral("CRUN_ATUALIZA"), crun).toString().startsWith(QStringLiteral("20/01/2025 ")));

    // Looked up again, then another number typed: the save writes nothing.
    digita(f, QStringLiteral("txtCntr"), num);
    foca(f, QStringLiteral("txtCarga"));
    processa();
    // The text is replaced after the look-up has filled the form, so the visit found before no
    // longer matches the number shown.
    f->txtCntr->setText(numero(QStringLiteral("OUTU123456")));
    f->cboStatus->setCurrentIndex(1);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kContainerNaoEstaNoTerminal});
    // VD comes from the first save. Had the second one gone through with index 1, this would be
    // OF.
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("VD"));
    EXPECT_EQ(linhasDoLog().size(), 1);
}

// The cargo pair keeps the line of the last successful look-up: after Limpar a typed cargo code is
// still found, with the number box blank no number is asked for.
TEST_P(TrocaStatus, TheCargoPairKeepsTheLineOfTheLastLookUp)
{
    const QString num = numero(QStringLiteral("REFU123456"));
    visitaNoStatus(num, QStringLiteral("OK"), tipoReefer);
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, 1)"), {arm});
    // The code is trimmed because a fixed-width column returns it padded with blanks, and the text
    // box is compared with it exactly.
    const QString codigo = valor(QStringLiteral("SELECT CARG_CODE FROM CARGAS WHERE CARG_ID = 1")).toString().trimmed();
    auto* f = abre<frmTrocaStatus>("mnuStEst", "frmTrocaStatus");
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCntr"), num);
    foca(f, QStringLiteral("txtCarga"));
    processa();
    clica(f, QStringLiteral("cmdLimpar"));
    processa();
    ASSERT_TRUE(f->txtCntr->text().isEmpty());
    // Earlier messages are dropped so that the check below sees only what the typed cargo code
    // brings up.
    prompts.limpa();
    digita(f, QStringLiteral("txtCarga"), codigo);
    foca(f, QStringLiteral("cboStatus"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->txtCarga->text(), codigo);
    EXPECT_EQ(f->cboCarga->currentData().toLongLong(), 1);
}

// A second look-up leaves nothing of the first in the save: a unit whose cargo code is blank selects no
// cargo of its own, so the save asks for one instead of writing the cargo of the unit shown before.
TEST_P(TrocaStatus, ASecondLookUpLeavesNoCargoOfTheFirst)
{
    const QString numA = numero(QStringLiteral("CRGU100001"));
    const QString numB = numero(QStringLiteral("CRGU100002"));
    visitaNoStatus(numA, QStringLiteral("OK"));
    const qint64 crunB = visitaNoStatus(numB, QStringLiteral("OK"));
    // Cargo 77 has a code of blanks only. The visit does have a cargo, yet the screen has no code
    // to look it up by.
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (77, '  ', 'SEM CODIGO')"));
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, 1), (?, 77)"), {arm, arm});
    executa(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 77 WHERE CRUN_ID = ?"), {crunB});
    auto* f = abre<frmTrocaStatus>("mnuStEst", "frmTrocaStatus");
    ASSERT_NE(f, nullptr);
    digita(f, QStringLiteral("txtCntr"), numA);
    foca(f, QStringLiteral("txtCarga"));
    processa();
    // Without cargo 1 selected by the first unit there would be nothing to carry over, and the
    // rest of the test would prove nothing.
    ASSERT_EQ(f->cboCarga->currentData().toLongLong(), 1);
    digita(f, QStringLiteral("txtCntr"), numB);
    foca(f, QStringLiteral("txtCarga"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_TRUE(f->txtCarga->text().isEmpty());
    // A negative index means that the combo box has no item selected.
    EXPECT_LT(f->cboCarga->currentIndex(), 0);
    f->cboStatus->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor selecione o Tipo da Carga !")});
    // The refused save leaves the second unit with its own cargo and status.
    EXPECT_EQ(coluna(QStringLiteral("CARG_ID"), crunB).toLongLong(), 77);
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crunB).toString(), QStringLiteral("OK"));
}

}  // namespace

QV_NOS_DOIS_BANCOS(TrocaStatus);
