// The workshop-cancel screen (frmCancelOficina) driven offscreen: a complete passage taken back to "AE"
// with its stamps kept, the totals it shows, the look-up's refusals, and a passage changed by another
// workstation after the look-up.

#include "OficinaDeTeste.h"

#include "repair/dados/Oficina.h"
#include "repair/frmCancelOficina.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>

using namespace qv;
using namespace qv::test;

namespace {

class TelaCancelOficina : public MundoOficina {
protected:
    frmCancelOficina* abreTela() { return abre<frmCancelOficina>("mnuCanOfic", "frmCancelOficina"); }
    void procura(frmCancelOficina* f, const QString& num)
    {
        digita(f, QStringLiteral("txtCntr"), num);
        foca(f, QStringLiteral("SSTab1"));
        processa();
    }
    // A repaired visit: entry, exit, work order, workshop and stamps; lines of several parties.
    qint64 passagem(const QString& num)
    {
        const qint64 crun = visitaNoStatus(num, QStringLiteral("OK"));
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ?, CRUN_OFIC_EST_OUT = ?, CRUN_WORKORDER = 'WO1', OFIC_ID = ?, "
                               "DATA_REP_INIC = ?, DATA_REP_FIM = ? WHERE CRUN_ID = ?"),
                {ent, ent.addSecs(3600), oficina, ent, ent.addSecs(3600), crun});
        const qint64 e = revisao(crun, 0, entrada.addSecs(3600));
        item(e, crun, 1, {.responsavel = QStringLiteral("O")});
        item(e, crun, 2, {.responsavel = QStringLiteral("S"), .horas = 2, .hh = 20, .material = 1});
        item(e, crun, 3, {.responsavel = QStringLiteral("U")});
        item(e, crun, 4, {.responsavel = QStringLiteral("T")});
        item(e, crun, 5, {.responsavel = QStringLiteral("O"), .status = QStringLiteral("X")});
        return crun;
    }
    const QDateTime ent = entrada.addDays(1);
};

TEST_P(TelaCancelOficina, ACompletePassageGoesBackToAwaitingEntryWithItsStampsKept)
{
    const QString num = numero(QStringLiteral("CANU123456"));
    const qint64 crun = passagem(num);
    frmCancelOficina* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, num);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->totDono.geral->text(), QStringLiteral("36,00"));    // "O" and "S"; "T" and "X" nowhere
    EXPECT_EQ(f->totLessor.geral->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f->totGeral.horas->text(), QStringLiteral("4,00"));
    EXPECT_EQ(f->lblEntOfiEst->text(), ent.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    EXPECT_TRUE(f->cmdExcluir->isEnabled());
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("AE"));
    for (const char* col : {"CRUN_OFIC_EST_IN", "CRUN_OFIC_EST_OUT", "CRUN_WORKORDER"})
        EXPECT_TRUE(coluna(QString::fromLatin1(col), crun).isNull()) << col;
    EXPECT_EQ(coluna(QStringLiteral("OFIC_ID"), crun).toLongLong(), oficina);
    EXPECT_EQ(dataHora(QStringLiteral("DATA_REP_INIC"), crun), ent);
    EXPECT_EQ(dataHora(QStringLiteral("DATA_REP_FIM"), crun), ent.addSecs(3600));
    EXPECT_EQ(linhasDoLog(), QStringList{num + QStringLiteral("|Est.Oficina - Talvik|Cancel|EVA|Oficina")});
    EXPECT_TRUE(f->txtCntr->text().isEmpty());
}

// The number is tested as the box holds it, upper-cased and not trimmed: an apostrophe or a blank
// inside it is a wrong number, not a character quietly dropped. A null quantity or hours shows an empty cell and counts 0 in the totals.
TEST_P(TelaCancelOficina, AnApostropheIsAWrongNumberAndNullValuesShowEmpty)
{
    const QString num = numero(QStringLiteral("CANU123456"));
    const qint64 crun = passagem(num);
    executa(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = NULL, ITES_QTD_HORAS = NULL, ITES_COMPRIMENTO = NULL "
                           "WHERE CRUN_ID = ? AND ITES_ITEM = 2"),
            {crun});
    frmCancelOficina* f = abreTela();
    ASSERT_NE(f, nullptr);
    const QString comApostrofo = num.left(4).toLower() + QLatin1Char('\'') + num.mid(4, 6);
    procura(f, comApostrofo);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    EXPECT_EQ(f->txtCntr->text(), comApostrofo.toUpper());
    EXPECT_TRUE(f->totGeral.horas->text().isEmpty());
    // The box is not trimmed on this screen: a leading blank is a wrong number, kept as typed.
    prompts.limpa();
    procura(f, QStringLiteral(" ") + num.left(10));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Número errado !")});
    EXPECT_EQ(f->txtCntr->text(), QStringLiteral(" ") + num.left(10));

    prompts.limpa();
    procura(f, num);
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->totGeral.horas->text(), QStringLiteral("2,00"));
    const QAbstractItemModel* m = f->grdAvarias->model();
    int linha = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == QLatin1String("00002"))
            linha = r;
    ASSERT_GE(linha, 0);
    for (int c : {5, 6, 7})
        EXPECT_TRUE(m->index(linha, c).data().toString().isEmpty()) << c;
    // Item 1 keeps its hours.
    EXPECT_EQ(m->index(linha == 0 ? 1 : 0, 6).data().toString().isEmpty(), false);
}

TEST_P(TelaCancelOficina, IncompletePassagesAreRefusedAndAChangedOneIsNotCancelled)
{
    const QString semSaida = numero(QStringLiteral("SSAU123456"));
    const qint64 crunSem = visitaNoStatus(semSaida, QStringLiteral("RE"));
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_IN = ? WHERE CRUN_ID = ?"), {ent, crunSem});
    const QString num = numero(QStringLiteral("CANU123456"));
    const qint64 crun = passagem(num);
    frmCancelOficina* f = abreTela();
    ASSERT_NE(f, nullptr);
    procura(f, semSaida);
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container sem saida da oficina !")});
    EXPECT_FALSE(f->cmdExcluir->isEnabled());

    prompts.limpa();
    procura(f, num);
    // Another workstation records a new exit after the look-up.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_OFIC_EST_OUT = ? WHERE CRUN_ID = ?"), {ent.addSecs(7200), crun});
    clica(f, QStringLiteral("cmdExcluir"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kPassagemMudouEmOutraEstacao});
    EXPECT_EQ(coluna(QStringLiteral("CRUN_STATUS"), crun).toString(), QStringLiteral("OK"));
    EXPECT_EQ(dataHora(QStringLiteral("CRUN_OFIC_EST_IN"), crun), ent);
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

}  // namespace

QV_NOS_DOIS_BANCOS(TelaCancelOficina);
