// The approval of an estimate revision in the database: what the owner's and the lessee's columns hold
// after an approval with and without the lessee's date.

#include "EstimativaDeTeste.h"

#include "repair/dados/EstimativaTela.h"

using namespace qv;
using namespace qv::test;

namespace {

using AprovacaoDaEstimativa = MundoEstimativa;

// Each case gets its own visit and estimate revision, seeded with an old lessee approval, then
// runs the approval once and reads the row back column by column, so a value left over from the
// seed shows up as a failure.
TEST_P(AprovacaoDaEstimativa, WithoutTheLesseesDateTheLesseesTextsAreClearedToEmptyTextsNotNull)
{
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char* nome;
        std::optional<QDate> dtLessee;
        QString aprovPor, docAprov;   // the owner's boxes as typed (a null text: a box never typed in)
        // What the columns must hold afterwards. An empty text here means present but empty, while
        // the null QVariant in dtLesseeGravada means the date column must be NULL.
        QVariant porLessee, docLessee, dtLesseeGravada;
        double vlrLessee;
    };
    const Caso casos[] = {
        {"só o dono", std::nullopt, QStringLiteral("ANA"), QStringLiteral("DOC1"), QStringLiteral(""), QStringLiteral(""), QVariant(), 0},
        {"dono sem nome nem documento", std::nullopt, QString(), QString(), QStringLiteral(""), QStringLiteral(""), QVariant(), 0},
        {"dono e lessee", hoje, QStringLiteral("ANA"), QStringLiteral("DOC1"), QStringLiteral("RUI"), QStringLiteral("DOC2"), hoje, 80},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The counter gives every case its own container number, ABCU2000001 for the first and
        // ABCU2000003 for the last, so no case touches another's visit.
        const qint64 crun = visitaDe(QStringLiteral("ABCU%1").arg(2000000 + ++n), tipoDry, QDateTime::currentDateTime().addDays(-2));
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'AR' WHERE CRUN_ID = ?"), {crun});
        const qint64 esmt = estimativa(crun, arm, 0);
        // An earlier lessee approval, which an approval without the lessee's date clears.
        executa(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_DT_APROV_LESSEE = ?, ESMT_APROV_POR_LESSEE = 'EVA', "
                               "ESMT_DOC_APROV_LESSEE = 'DOC9', ESMT_VLR_APROV_LESSEE = 50 WHERE ESMT_ID = ?"),
                {QDateTime::currentDateTime().addDays(-1), esmt});

        dados::AprovacaoEstimativa a;
        a.esmtId = esmt;
        a.crunId = crun;
        a.dtDono = hoje;
        a.donoPreenchido = true;
        a.aprovPor = k.aprovPor;
        a.docAprov = k.docAprov;
        a.vlrAprov = 100;
        // Of the lessee's fields only the date varies. Name, document and value are filled in
        // every case, so the first two prove that a missing date discards them even when they were
        // supplied.
        a.dtLessee = k.dtLessee;
        a.aprovPorLessee = QStringLiteral("RUI");
        a.docAprovLessee = QStringLiteral("DOC2");
        a.vlrAprovLessee = 80;
        a.status = QStringLiteral("G");
        a.conditId = 1;
        a.statusEst = QStringLiteral("AE");
        a.dtOriginal = hoje;
        dados::aprovaEstimativa(db(), a);

        // A column name cannot be a bound parameter, so it is spliced into the text; the id is
        // still bound.
        const auto coluna = [&](const char* c) {
            return valor(QStringLiteral("SELECT %1 FROM ESTIMATIVAS WHERE ESMT_ID = ?").arg(QLatin1String(c)), {esmt});
        };
        // An owner's box never typed in arrives as a null text and is expected back as an empty
        // one.
        for (const auto& [c, esperado] : {std::pair{"ESMT_APROV_POR_LESSEE", k.porLessee}, std::pair{"ESMT_DOC_APROV_LESSEE", k.docLessee},
                                          std::pair{"ESMT_APROV_POR", QVariant(k.aprovPor.isNull() ? QStringLiteral("") : k.aprovPor)},
                                          std::pair{"ESMT_DOC_APROV", QVariant(k.docAprov.isNull() ? QStringLiteral("") : k.docAprov)}}) {
            SCOPED_TRACE(c);
            const QVariant v = coluna(c);
            // Checked apart from the text, because a NULL also converts to an empty string and
            // would pass the comparison below.
            EXPECT_FALSE(v.isNull());
            EXPECT_EQ(v.toString().trimmed(), esperado.toString());
        }
        const QVariant dt = coluna("ESMT_DT_APROV_LESSEE");
        EXPECT_EQ(dt.isNull(), k.dtLesseeGravada.isNull());
        if (!dt.isNull())
            EXPECT_EQ(db::Connection::dataHora(dt).date(), k.dtLesseeGravada.toDate());
        // The seeded 50 must become 0 without the lessee's date and 80 with it.
        EXPECT_DOUBLE_EQ(coluna("ESMT_VLR_APROV_LESSEE").toDouble(), k.vlrLessee);
        EXPECT_EQ(db::Connection::dataHora(coluna("ESMT_DT_APROVADO")).date(), hoje);
    }
}

}  // namespace

QV_NOS_DOIS_BANCOS(AprovacaoDaEstimativa);
