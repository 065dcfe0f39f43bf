#include "gate/dados/PreCadastros.h"

#include "common/Texto.h"

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// Truck pickers
// ---------------------------------------------------------------------------------------------------

namespace {

QString apara(const db::Leitor& l, const QString& coluna)
{
    return aparaEspacos(l.texto(coluna));
}

std::optional<QString> aparaOuNulo(const db::Leitor& l, const QString& coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    return apara(l, coluna);
}

// The row's authority by the column of its kind: the booking for every kind but on-hire, the
// reservation for on-hire and sale. The carrier is required too.
const QString kJuncoesCaminhao = QStringLiteral(
    "FROM PRECADASTRO P "
    "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
    "LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
    "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID ");
const QString kComAutoridade = QStringLiteral(
    "AND ((P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL) "
    "OR (P.PRECAD_TIPO IN ('ONH', 'VEN') AND O.ONHIRE_ID IS NOT NULL)) ");

const QString kListaCaminhoes = QStringLiteral(
    "SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_PLACA, P.PRECAD_MOTOR, T.TRANSP_NOME, "
    "CASE WHEN P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL THEN B.BKG_NUMERO ELSE O.ONHIRE_DOC END AS DOCUMENTO, "
    "CASE WHEN P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL THEN AB.ARM_CODE ELSE AO.ARM_CODE END AS ARM_CODE ")
    + kJuncoesCaminhao
    + QStringLiteral("LEFT JOIN ARMADOR AB ON AB.ARM_ID = B.ARM_ID "
                     "LEFT JOIN ARMADOR AO ON AO.ARM_ID = O.LEAS_ID ");

QList<CaminhaoDaLista> leLista(db::Connection& c, const QString& sql, const QVariantList& valores)
{
    QList<CaminhaoDaLista> r;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        CaminhaoDaLista k;
        k.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        if (!l.nulo(QStringLiteral("PRECAD_DATA")))
            k.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        k.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
        k.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
        k.armador = apara(l, QStringLiteral("ARM_CODE"));
        k.documento = apara(l, QStringLiteral("DOCUMENTO"));
        k.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
        r << k;
    }
    return r;
}

}  // namespace

QString sqlCaminhoesDaPlaca()
{
    // The open rows' index gives the kind's rows of the plate in this order.
    return kListaCaminhoes
        + QStringLiteral("WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? AND P.PRECAD_PLACA = ? ")
        + kComAutoridade + QStringLiteral("ORDER BY P.PRECAD_PLACA, P.PRECAD_ID");
}

QString sqlCaminhoesDoTipo()
{
    return kListaCaminhoes + QStringLiteral("WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? ") + kComAutoridade
        + QStringLiteral("ORDER BY P.PRECAD_PLACA, P.PRECAD_ID");
}

QList<CaminhaoDaLista> caminhoesDaPlaca(db::Connection& c, const QString& placa, const QString& tipo)
{
    return leLista(c, sqlCaminhoesDaPlaca(), {tipo, placa});
}

QList<CaminhaoDaLista> caminhoesDoTipo(db::Connection& c, const QString& tipo)
{
    return leLista(c, sqlCaminhoesDoTipo(), {tipo});
}

std::optional<CaminhaoPreCadastrado> caminhaoPreCadastrado(db::Connection& c, qint64 precadId, const QString& tipo,
                                                           const QString& placa)
{
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_PLACA, P.PRECAD_MOTOR, P.PRECAD_RG, "
                                       "P.PRECAD_PROBE, P.PRECAD_PAYLOAD, P.AG_ID, T.TRANSP_CODE, T.TRANSP_NOME, "
                                       "B.BKG_ID, B.BKG_NUMERO, B.VIAGEM, O.ONHIRE_ID, O.ONHIRE_DOC, "
                                       "CL.CLIENTE_CODE, PO.PORT_CODE, TE.TERM_CODE, N.NAV_CODE ")
                            + kJuncoesCaminhao
                            + QStringLiteral("LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                             "LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                                             "LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                                             "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID "
                                             "WHERE P.PRECAD_ID = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? "
                                             "AND P.PRECAD_PLACA = ? ")
                            + kComAutoridade,
                        {precadId, tipo, placa});
    if (!l.proxima())
        return std::nullopt;
    CaminhaoPreCadastrado k;
    k.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    k.tipo = apara(l, QStringLiteral("PRECAD_TIPO"));
    k.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    k.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    k.cpf = aparaOuNulo(l, QStringLiteral("PRECAD_RG"));
    k.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    k.transpNome = apara(l, QStringLiteral("TRANSP_NOME"));
    // A row that names both keeps to the column of its kind, as the list does.
    const bool porBooking = k.tipo != QLatin1String("ONH") && !l.nulo(QStringLiteral("BKG_ID"));
    if (porBooking) {
        k.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
        k.documento = apara(l, QStringLiteral("BKG_NUMERO"));
        k.navCode = apara(l, QStringLiteral("NAV_CODE"));
        k.viagem = aparaOuNulo(l, QStringLiteral("VIAGEM"));
        k.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
    } else {
        k.onHireId = l.inteiro(QStringLiteral("ONHIRE_ID"));
        k.documento = apara(l, QStringLiteral("ONHIRE_DOC"));
    }
    k.portCode = apara(l, QStringLiteral("PORT_CODE"));
    k.termCode = apara(l, QStringLiteral("TERM_CODE"));
    k.probe = aparaOuNulo(l, QStringLiteral("PRECAD_PROBE"));
    if (!l.nulo(QStringLiteral("PRECAD_PAYLOAD")))
        k.payload = l.numero(QStringLiteral("PRECAD_PAYLOAD"));
    k.agId = l.inteiro(QStringLiteral("AG_ID"));
    return k;
}

// --------------------------------------------------------------------------------- end of truck pickers

}  // namespace qv::dados
