// The database procedures of a gate movement (gate/dados/Procedimentos.h) on both engines: the estimate
// made at the pre-gate copied onto the visit once whatever the number of runs, and the handling value
// of the line's price band, inside the discharge save.
#include "TelaPortaria.h"

#include "gate/dados/Descarga.h"
#include "gate/dados/Procedimentos.h"
#include "registers/dados/Handling.h"

using namespace qv;
using namespace qv::test;

namespace {

class Procedimentos : public TestePortaria {
protected:
    dados::Descarga descarga(const QString& numero, const QDateTime& entrada) const
    {
        dados::Descarga d;
        d.numero = numero;
        d.entrada = entrada;
        d.depotId = kDeposito;
        d.termId = kTerminal;
        d.typeId = kTipoReefer;
        d.navId = kNavio;
        d.portId = kPorto;
        d.transpId = kTransp;
        d.armId = kLinha;
        d.tara = 4800;
        d.mgw = 34000;
        d.cpf = kCpf;
        d.motorista = QStringLiteral("JOSE DA SILVA");
        d.placa = QStringLiteral("ABC1D23");
        d.usuario = QStringLiteral("CLERK");
        return d;
    }
    void faixa(int dia, int tamanho, const char* de, const char* ate, double valor)
    {
        executa(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, HAND_VALOR) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {kLinha, dia, tamanho, QString::fromLatin1(de), QString::fromLatin1(ate), valor});
    }
};

TEST_P(Procedimentos, ThePreGateEstimateIsCopiedOnceHoweverOftenItRuns)
{
    const QString numero = numeroComDigito(QStringLiteral("MSCU800001"));
    const qint64 precad = preCadastro(numero, QStringLiteral("AR"));
    const qint64 rev0 = preEstimativa(precad, 2);
    const qint64 rev1 = preEstimativa(precad, 3);
    const qint64 crun = visitaAberta(numero, unidade(numero), 1);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'WS' WHERE CRUN_ID = ?"), {crun});

    EXPECT_EQ(db().transaction([&] { return dados::prCopiaEstimativa(db(), precad, crun); }), 2);
    // Again, from the visit maintenance or a save run twice: nothing more.
    EXPECT_EQ(db().transaction([&] { return dados::prCopiaEstimativa(db(), precad, crun); }), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS WHERE CRUN_ID = ?"), {crun}), 2);
    for (const auto& [origem, linhas] : {std::pair{rev0, 2}, std::pair{rev1, 3}}) {
        const qint64 esmt = valor(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE CRUN_ID = ? AND PRE_ESMT_ID = ?"), {crun, origem}).toLongLong();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ? AND CRUN_ID = ?"), {esmt, crun}), linhas);
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(ITES_COMPRIMENTO) FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {esmt}).toDouble(),
                  linhas == 2 ? 30.0 : 60.0);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_CODIGO FROM ESTIMATIVAS WHERE PRE_ESMT_ID = ?"), {rev1}).toString(), QStringLiteral("MSC00012"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ESMT_VLR_TOT_PROP FROM ESTIMATIVAS WHERE PRE_ESMT_ID = ?"), {rev1}).toDouble(), 150.5);
    // The visit takes the pre-gate survey.
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN")).toString(), QStringLiteral("AR"));
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT CRUN_DT_VISTORIA FROM CNTR_RUN"))),
              QDateTime(QDate(2025, 3, 1), QTime(9, 0)));

    // A status the visit moved on to is not put back by a later run; a revision added since is copied.
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'OK'"));
    preEstimativa(precad, 1);
    EXPECT_EQ(db().transaction([&] { return dados::prCopiaEstimativa(db(), precad, crun); }), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS FROM CNTR_RUN")).toString(), QStringLiteral("OK"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ITENS_ESTIMATIVA")), 6);

    // A pre-registration without an estimate copies nothing.
    const qint64 vazio = preCadastro(numeroComDigito(QStringLiteral("MSCU800002")));
    EXPECT_EQ(db().transaction([&] { return dados::prCopiaEstimativa(db(), vazio, crun); }), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESTIMATIVAS")), 3);
}

// The handling value of a new discharge comes from the line's band for the entry's weekday, size and
// time; no band gives 0; a correction keeps the value stored at the first save.
TEST_P(Procedimentos, TheHandlingValueIsPricedOnceByTheLinesBand)
{
    faixa(7, 40, "18:00:00", "23:59:00", 310.75);   // Saturday evening
    faixa(1, 40, "00:00:00", "23:59:59", 420);       // Sunday
    const QDateTime sabado(QDate(2025, 3, 8), QTime(23, 59));
    ASSERT_EQ(sabado.date().dayOfWeek(), Qt::Saturday);
    EXPECT_DOUBLE_EQ(db().transaction([&] { return dados::valorHandlingPortaria(db(), kLinha, sabado, 40); }), 310.75);
    EXPECT_DOUBLE_EQ(db().transaction([&] { return dados::valorHandlingPortaria(db(), kLinha, sabado.addDays(1), 40); }), 420);
    EXPECT_DOUBLE_EQ(db().transaction([&] { return dados::valorHandlingPortaria(db(), kLinha, sabado.addSecs(-7 * 3600), 40); }), 0);

    const QString numero = numeroComDigito(QStringLiteral("MSCU800003"));
    const auto g = dados::salvaDescarga(db(), descarga(numero, sabado));
    EXPECT_TRUE(g.incluida);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN")).toDouble(), 310.75);
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_STATUS_MAQ FROM CNTR_RUN")).toString(), QStringLiteral("SP"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CNTR_TYPE FROM CONTAINER")).toString(), QStringLiteral("REF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MATER_ID FROM CONTAINER")).toInt(), 2);
    auto correcao = descarga(numero, sabado.addDays(1));
    correcao.crunIdTela = g.crunId;
    const auto c = dados::salvaDescarga(db(), correcao);
    EXPECT_FALSE(c.incluida);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN")).toDouble(), 310.75);
    EXPECT_EQ(c.intercambio, g.intercambio);

    // No band for the movement: 0.
    const QString outro = numeroComDigito(QStringLiteral("MSCU800004"));
    dados::salvaDescarga(db(), descarga(outro, QDateTime(QDate(2025, 3, 10), QTime(8, 0))));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {outro}).toDouble(), 0);
    EXPECT_FALSE(valor(QStringLiteral("SELECT CRUN_VL_IN FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {outro}).isNull());
}

// A band that covers the movement without a value stops a new visit's save with its message and
// nothing written (never 0 made up for it), whether the save reads the band with its other values
// (the discharge) or on its own (the releases); no band at all still gives 0.
TEST_P(Procedimentos, ABandWithoutValueStopsTheSave)
{
    const QDateTime domingo(QDate(2025, 3, 9), QTime(10, 0));
    faixa(1, 40, "00:00:00", "23:59:59", 420);
    executa(QStringLiteral("UPDATE HANDLING_IN_OUT SET HAND_VALOR = NULL"));
    const QString numero = numeroComDigito(QStringLiteral("MSCU800011"));
    try {
        dados::salvaDescarga(db(), descarga(numero, domingo));
        ADD_FAILURE() << "gravou";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.mensagem(), dados::kFaixaHandlingSemValor);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero}), 0);
    EXPECT_THROW(db().transaction([&] { return dados::valorHandlingPortaria(db(), kLinha, domingo, 40); }), Recusa);
    EXPECT_DOUBLE_EQ(db().transaction([&] { return dados::valorHandlingPortaria(db(), kLinha, domingo.addDays(1), 40); }), 0);
}

}  // namespace

QV_NOS_DOIS_BANCOS(Procedimentos);
