// Two workstations on one booking: the header's save on one writes the header and the type lines added
// on its screen, never its copy of the stored lines, so a line changed on the other (quantity, depot,
// gate-outs) keeps what the other wrote; a type the other related meanwhile refuses the save whole.
#include "TelaBooking.h"

#include "planning/dados/Bookings.h"
#include "support/OutraEstacao.h"

#include <QPlainTextEdit>

using namespace qv;
using namespace qv::plan;
using namespace qv::test;

namespace {

class BookingDuasEstacoes : public TesteBooking {
protected:
    // The booking BK300 with a dry line of 5 (none gone out) in the depot RIO, loaded on this screen.
    void carrega()
    {
        bkg = booking(QStringLiteral("BK300"));
        linhaSeca = linha(bkg, seco, 5, 0, 2);
        if (f)
            clica(f, QStringLiteral("cmdLimpar"));
        else
            abre();
        procura(QStringLiteral("BK300"));
        ASSERT_EQ(f->bookingId(), bkg);
        ASSERT_EQ(linhaTipos(0).mid(0, 5), (QStringList{QStringLiteral("22G1"), QStringLiteral("DRY 20"), QStringLiteral("5"),
                                                        QStringLiteral("0"), QStringLiteral("5")}));
        prompts.limpa();
    }

    void observacao(const QString& texto)
    {
        auto* obs = acha<QPlainTextEdit>(f, QStringLiteral("txtObs"));
        obs->setPlainText(texto);
    }

    QString obsGravada() { return valor(QStringLiteral("SELECT BKG_OBS FROM BOOKING WHERE BKG_ID = ?"), {bkg}).toString(); }

    qint64 bkg = 0, linhaSeca = 0;
};

// The other workstation raises the dry line to 8 and sends 6 units out; this one, which loaded 5, saves
// only a remark: the line keeps 8 ordered, 6 gone out, 2 of balance and its depot.
TEST_P(BookingDuasEstacoes, ARemarkSavedOverALineChangedElsewhereKeepsTheLine)
{
    carrega();
    auto outra = banco().outraConexao();
    outra->transaction([&] {
        dados::LinhaAlterada a;
        a.linhaId = linhaSeca;
        a.bkgId = bkg;
        a.tipoId = seco;
        a.depotId = 2;
        a.quantidade = 8;
        dados::alteraLinhaBooking(*outra, a);
        for (int i = 0; i < 6; ++i)
            saidaNaLinha(*outra, bkg, seco);
    });
    observacao(QStringLiteral("so a observacao"));
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(obsGravada(), QStringLiteral("SO A OBSERVACAO"));
    EXPECT_EQ(contagens(bkg, seco), (QList<int>{8, 6, 2}));
    EXPECT_EQ(valor(QStringLiteral("SELECT DEPOT_ID FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaSeca}).toInt(), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKGCNTR_QTDSALDO < 0")), 0);

    // A line deleted elsewhere is not written again by a later header save.
    clica(f, QStringLiteral("cmdLimpar"));
    procura(QStringLiteral("BK300"));
    outra->transaction([&] { outra->exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {linhaSeca}); });
    observacao(QStringLiteral("outra"));
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR WHERE BKG_ID = ?"), {bkg}), 0);
}

// A reefer line added on this screen, while the other workstation relates the reefer type to the same
// booking: committed before the save, or still open when the save comes (the save waits for it). Either
// way the save is refused with nothing written, and the other's line keeps its quantity.
TEST_P(BookingDuasEstacoes, ATypeRelatedElsewhereMeanwhileRefusesTheSaveWhole)
{
    struct Caso {
        const char* nome;
        bool segura;
    } casos[] = {{"committed before", false}, {"committed while the save waits", true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        executa(QStringLiteral("DELETE FROM BKGCNTR"));
        executa(QStringLiteral("DELETE FROM BOOKING"));
        carrega();
        editaTipo(QStringLiteral("cmdIncluir"), QStringLiteral("45R1"), QStringLiteral("3"));
        clica(editor(), QStringLiteral("cmdGravar"));
        ASSERT_EQ(linhasTipos(), 3);
        observacao(QStringLiteral("nao grava"));
        const auto relaciona = [&](db::Connection& c) {
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, 1, 7, 0, 7)"),
                   {bkg, reefer});
        };
        std::unique_ptr<OutraEstacao> outra;
        if (k.segura) {
            outra = std::make_unique<OutraEstacao>(banco(), relaciona);
        } else {
            auto c = banco().outraConexao();
            c->transaction([&] { relaciona(*c); });
        }
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        if (outra)
            EXPECT_EQ(outra->termina(), std::string());
        ASSERT_EQ(prompts.mensagens().size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts.mensagens().at(0).texto,
                  QStringLiteral("O Tipo ( 45R1 ) foi relacionado a este Booking em outra estação, nada foi gravado ! "
                                 "Confira os tipos e grave de novo."));
        EXPECT_EQ(obsGravada(), QString());
        EXPECT_EQ(contagens(bkg, reefer), (QList<int>{7, 0, 7}));
        EXPECT_EQ(contagens(bkg, seco), (QList<int>{5, 0, 5}));
        // The screen keeps what was typed.
        EXPECT_EQ(f->bookingId(), bkg);
        EXPECT_EQ(linhasTipos(), 3);
    }
}

QV_NOS_DOIS_BANCOS(BookingDuasEstacoes);

}  // namespace
