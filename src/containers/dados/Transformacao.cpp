/*
 * Renumbers a unit that is in the depot by closing its open visit and opening one for the new
 * number at the same moment. The three small look-ups serve the screen before the user confirms,
 * and the write repeats the checks it depends on because the data may have changed since. The
 * write goes in a fixed order: read the old visit, save the new number's register row, close the
 * old visit, insert the new one, then stamp it. Each step needs a result of an earlier one, such
 * as the register row's id, so the steps can't be swapped freely.
 */
#include "containers/dados/Transformacao.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Integracao.h"

namespace qv::dados {

namespace {

// Gives a null that still carries its column type, so that it can be bound as NULL. A key that is
// absent from the row map comes back as an invalid QVariant and ends here as a null too, so a
// misspelt column name would pass without any error.
QVariant ouNulo(const QVariant& v, QMetaType tipo)
{
    return v.isNull() || !v.isValid() ? QVariant(tipo) : v;
}

// The counterpart of ouNulo for columns that get a fixed value in place of a missing one: a null
// CRUN_VL_IN becomes 0, while a stored 150 stays 150.
QVariant ouValor(const QVariant& v, const QVariant& vazio)
{
    return v.isNull() || !v.isValid() ? vazio : v;
}

}  // namespace

// The number is matched exactly as given, without trimming. The inner joins mean that an open
// visit whose line, depot, unit or type row is absent is not found at all. If several visits of
// the number are open, the highest CRUN_ID wins.
std::optional<VisitaParaTransformar> visitaAbertaParaTransformar(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_ID, A.ARM_CODE, A.ARM_NOME, D.DEPOT_CODE, D.DEPOT_NOME, T.TYPE_CODE, T.TYPE_NOME "
                                       "FROM CNTR_RUN R "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                       "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "INNER JOIN ARMADOR A ON A.ARM_ID = R.ARM_ID "
                                       "INNER JOIN DEPOSITOS D ON D.DEPOT_ID = R.DEPOT_ID "
                                       "WHERE R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F' ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero});
    // No row means there is nothing to renumber, which the caller sees as nullopt and not as a
    // structure with crunId 0.
    if (!l.proxima())
        return std::nullopt;
    VisitaParaTransformar v;
    v.crunId = l.inteiro(QStringLiteral("CRUN_ID"));
    v.armCode = aparaEspacos(l.texto(QStringLiteral("ARM_CODE")));
    v.armNome = aparaEspacos(l.texto(QStringLiteral("ARM_NOME")));
    v.depotCode = aparaEspacos(l.texto(QStringLiteral("DEPOT_CODE")));
    v.depotNome = aparaEspacos(l.texto(QStringLiteral("DEPOT_NOME")));
    v.typeCode = aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
    v.typeNome = aparaEspacos(l.texto(QStringLiteral("TYPE_NOME")));
    return v;
}

// Looks at CNTR_RUN alone, so it also sees open visits that the joins of
// visitaAbertaParaTransformar would drop. An invalid scalar stands for no row. gravaTransformacao
// calls it again for the new number.
bool temVisitaAberta(db::Connection& c, const QString& numero)
{
    return c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ? AND CRUN_COMPLETED = 'F' LIMIT 1"), {numero}).isValid();
}

// The newest visit is chosen by CRUN_ID before its flag is looked at: if that one is open, the
// answer is nullopt even when older visits are closed. The left join keeps a closed visit whose
// exit activity has no matching row.
std::optional<QString> saidaDaUltimaVisita(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT R.CRUN_COMPLETED, A.ACTVY_NOME FROM CNTR_RUN R "
                                       "LEFT JOIN ATIVIDADES A ON A.ACTVY_ID = R.ACTVY_ID_OUT "
                                       "WHERE R.CRUN_NUMERO = ? ORDER BY R.CRUN_ID DESC LIMIT 1"),
                        {numero});
    if (!l.proxima() || l.texto(QStringLiteral("CRUN_COMPLETED")) != QLatin1String("T"))
        return std::nullopt;
    return l.texto(QStringLiteral("ACTVY_NOME"));
}

// Refusals are thrown as Recusa. Those raised before the register row is saved leave nothing
// written; the one after the closing UPDATE comes when CONTAINER has already changed and relies on
// the transaction to take that back.
TransformacaoGravada gravaTransformacao(db::Connection& c, const Transformacao& t)
{
    return c.transaction([&] {
        const QString naoEncontrado = QStringLiteral("ERRO na Transformação: Container a ser Transformado não encontrado !");
        const QString noTerminal = QStringLiteral("Transformação interrompida: esse Conteiner ja esta no Terminal !");
        // Compared without surrounding blanks, so "X1 " and "X1" count as the same number. Without
        // this test, the same register row would serve both visits.
        if (t.numeroNovo.trimmed() == t.numeroVelho.trimmed())
            throw Recusa(QStringLiteral("Conteiner não pode ser alterado pra ele mesmo !"));
        // Id, number and open flag must all match, so a visit closed or renumbered since the
        // screen read it is not found.
        db::Leitor l = c.le(QStringLiteral("SELECT R.ARM_ID, R.DEPOT_ID, R.TERM_ID_IN, R.PLACA_IN, R.MOTOR_IN, R.MOTO_ID_IN, R.CRUN_INTER_IN, "
                                           "R.SOLIC_SERV_IN, R.CRUN_DOC_IN, R.CRUN_VL_IN, R.CRUN_VL_TRANSPORTE, R.TRANSP_ID_IN, "
                                           "R.PLACA_OUT, R.TRANSP_ID_OUT, C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, C.CNTR_REF, "
                                           "C.CNTR_NACIONALIZADO, C.CNTR_NF_DTEMISSAO, C.CNTR_FORNECEDOR, C.CNTR_NF_COMPRA, C.CNTR_CSC "
                                           "FROM CNTR_RUN R INNER JOIN CONTAINER C ON C.CNTR_ID = R.CNTR_ID "
                                           "WHERE R.CRUN_ID = ? AND R.CRUN_NUMERO = ? AND R.CRUN_COMPLETED = 'F'"),
                            {t.crunIdVelha, t.numeroVelho});
        if (!l.proxima())
            throw Recusa(naoEncontrado);
        // The row is copied out because its values are still needed after other statements have
        // run, among them the UPDATE that blanks some of the same columns.
        const QVariantMap v = l.linha();
        if (temVisitaAberta(c, t.numeroNovo))
            throw Recusa(noTerminal);

        // An unknown type leaves typeTipo empty, so none of the "R" branches below applies and the
        // size is written as null.
        const auto tipo = leTipoDeContainer(c, t.typeId);
        const QString typeTipo = tipo ? tipo->tipo : QString();
        const QVariant texto = QVariant(QMetaType::fromType<QString>());
        const QVariant data = QVariant(QMetaType::fromType<QDate>());
        const QVariant inteiro = QVariant(QMetaType::fromType<int>());

        TransformacaoGravada g;
        // The order here is the order of the placeholders in both the UPDATE and the INSERT below:
        // a new column has to be added in all three places. The line comes from the old visit, and
        // the type and size come from the chosen typeId, not from the old unit.
        const QVariantList unidade = {
            t.numeroNovo,
            ouNulo(v.value(QStringLiteral("ARM_ID")), QMetaType::fromType<int>()),
            ouNulo(v.value(QStringLiteral("CNTR_TARA")), QMetaType::fromType<double>()),
            ouValor(v.value(QStringLiteral("CNTR_PAYLOAD")), 0),
            v.value(QStringLiteral("CNTR_MFR_DATE")).isNull() ? data
                                                              : QVariant(db::Connection::data(v.value(QStringLiteral("CNTR_MFR_DATE")))),
            ouValor(v.value(QStringLiteral("CNTR_REF")), QString()),
            ouValor(v.value(QStringLiteral("CNTR_NACIONALIZADO")), QString()),
            v.value(QStringLiteral("CNTR_NF_DTEMISSAO")).isNull() ? data
                                                                  : QVariant(db::Connection::data(v.value(QStringLiteral("CNTR_NF_DTEMISSAO")))),
            ouValor(v.value(QStringLiteral("CNTR_FORNECEDOR")), QString()),
            ouValor(v.value(QStringLiteral("CNTR_NF_COMPRA")), QString()),
            ouValor(v.value(QStringLiteral("CNTR_CSC")), QString()),
            t.typeId,
            tipo && !tipo->tamanho.isNull() ? QVariant(tipo->tamanho.toString()) : texto,
        };
        // A number already registered keeps its row and id, and its data is overwritten with the
        // old unit's. The id goes last because it fills the WHERE placeholder.
        if (const auto id = idDaUnidade(c, t.numeroNovo)) {
            g.cntrId = *id;
            QVariantList p = unidade;
            p << g.cntrId;
            c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ?, ARM_ID = ?, CNTR_TARA = ?, CNTR_PAYLOAD = ?, CNTR_MFR_DATE = ?, "
                                  "CNTR_REF = ?, CNTR_NACIONALIZADO = ?, CNTR_NF_DTEMISSAO = ?, CNTR_FORNECEDOR = ?, CNTR_NF_COMPRA = ?, "
                                  "CNTR_CSC = ?, TYPE_ID = ?, CNTR_TAM = ? WHERE CNTR_ID = ?"),
                   p);
        } else {
            g.cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, ARM_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE, CNTR_REF, "
                                               "CNTR_NACIONALIZADO, CNTR_NF_DTEMISSAO, CNTR_FORNECEDOR, CNTR_NF_COMPRA, CNTR_CSC, TYPE_ID, "
                                               "CNTR_TAM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CNTR_ID"),
                                unidade)
                           .toLongLong();
            g.unidadeIncluida = true;
        }
        // Needs the register row's id, so it runs after either branch has set it.
        aplicaRegraDoTipo(c, g.cntrId, typeTipo);

        // The old visit is closed only while it is still open: the check and the write are one statement.
        QSqlQuery fecha = c.exec(QStringLiteral("UPDATE CNTR_RUN SET DATA_OUT = ?, CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 20, OBS_OUT = ?, "
                                                "PLACA_OUT = '', MOTOR_OUT = '', TRANSP_ID_OUT = TRANSP_ID_IN, CRUN_NUMERO_TRANSF = ? "
                                                "WHERE CRUN_ID = ? AND CRUN_COMPLETED = 'F'"),
                                 {t.quando, t.obs, t.numeroNovo, t.crunIdVelha});
        // No row changed means that the visit was closed between the read above and this
        // statement.
        if (fecha.numRowsAffected() == 0)
            throw Recusa(naoEncontrado);

        // An old visit without a carrier gives the new one carrier 1, where that carrier exists.
        QVariant transpIn = v.value(QStringLiteral("TRANSP_ID_IN"));
        if (transpIn.isNull() || !transpIn.isValid())
            transpIn = c.scalar(QStringLiteral("SELECT TRANSP_ID FROM TRANSPORT WHERE TRANSP_ID = 1")).isValid()
                           ? QVariant(1)
                           : QVariant(QMetaType::fromType<int>());
        // A driver id of 0 counts as none, like a null: 0 is written as NULL and 37 as 37.
        const QVariant motorista = v.value(QStringLiteral("MOTO_ID_IN")).isNull() || v.value(QStringLiteral("MOTO_ID_IN")).toLongLong() == 0
                                       ? inteiro : v.value(QStringLiteral("MOTO_ID_IN"));
        // One value per placeholder of the INSERT below, in its order. ARM_ID appears twice
        // because it fills both ARM_ID and ARM_ID_OUT. PLACA_OUT still has the value from before
        // the old visit was closed, since v was read earlier, and a missing exit carrier falls
        // back to transpIn.
        const QVariantList visita = {
            typeTipo == QLatin1String("R") ? QVariant(QStringLiteral("SP")) : texto,
            t.quando,
            t.numeroNovo,
            g.cntrId,
            t.obs,
            t.numeroVelho,
            ouNulo(v.value(QStringLiteral("ARM_ID")), QMetaType::fromType<int>()),
            ouNulo(v.value(QStringLiteral("ARM_ID")), QMetaType::fromType<int>()),
            ouNulo(v.value(QStringLiteral("DEPOT_ID")), QMetaType::fromType<int>()),
            ouNulo(v.value(QStringLiteral("TERM_ID_IN")), QMetaType::fromType<int>()),
            ouValor(v.value(QStringLiteral("PLACA_IN")), QString()),
            ouValor(v.value(QStringLiteral("MOTOR_IN")), QString()),
            motorista,
            ouValor(v.value(QStringLiteral("CRUN_INTER_IN")), 0),
            ouValor(v.value(QStringLiteral("SOLIC_SERV_IN")), QString()),
            ouValor(v.value(QStringLiteral("CRUN_DOC_IN")), QString()),
            ouValor(v.value(QStringLiteral("CRUN_VL_IN")), 0),
            ouValor(v.value(QStringLiteral("CRUN_VL_TRANSPORTE")), 0),
            transpIn,
            ouValor(v.value(QStringLiteral("PLACA_OUT")), QString()),
            ouValor(v.value(QStringLiteral("TRANSP_ID_OUT")), transpIn),
        };
        // DATA_IN is the same t.quando that went into the old visit's DATA_OUT, so the two stays
        // meet without a gap or an overlap.
        g.crunIdNova = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_STATUS, CARG_ID, CRUN_HDAMAGE, CRUN_STATUS_MAQ, DATA_IN, "
                                               "CRUN_COMPLETED, ACTVY_ID_IN, CRUN_NUMERO, CNTR_ID, OBS_IN, CRUN_NUMERO_TRANSF, ARM_ID, "
                                               "ARM_ID_OUT, DEPOT_ID, TERM_ID_IN, PLACA_IN, MOTOR_IN, MOTO_ID_IN, CRUN_INTER_IN, "
                                               "SOLIC_SERV_IN, CRUN_DOC_IN, CRUN_VL_IN, CRUN_VL_TRANSPORTE, TRANSP_ID_IN, PLACA_OUT, "
                                               "TRANSP_ID_OUT) VALUES ('WS', 1, 0, ?, ?, 'F', 8, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                               "?, ?, ?, ?) RETURNING CRUN_ID"),
                                visita)
                           .toLongLong();
        // The stamp and the status rows need the id just returned. A type of kind "R" gets a
        // second row, "SP", which matches the CRUN_STATUS_MAQ given in the insert.
        MarcaDataEntradaAtua(c, g.crunIdNova);
        GravaStatusCntr(c, g.crunIdNova, QStringLiteral("WS"), t.quando.date());
        if (typeTipo == QLatin1String("R"))
            GravaStatusCntr(c, g.crunIdNova, QStringLiteral("SP"), t.quando.date());
        return g;
    });
}

}  // namespace qv::dados
