/*
 * Turns database rows into mostly display-ready text for the list, the detail and the damage lines
 * of refused returns. recusasDevolucao finds the rows, and the PRECAD_ID of a listed one is the
 * key for recusaDevolucao and linhasDaRecusa. Only the list query applies the refusal condition;
 * the other two go by the id alone. Texts, plain numbers and measures pass through small helpers
 * that make a null column an empty string. Nothing is written, and no state is kept between calls.
 */
#include "pregate/dados/RecusasDevolucao.h"

#include <QLocale>

namespace qv::dados {

namespace {

// Must stay directly after a WHERE in a query that aliases PRECADRECEB as P; further conditions
// are appended with a leading " AND".
const QString kRecusada = QStringLiteral(
    "P.PRECAD_RECUSA = 'T' AND P.PRECAD_RECUSA_DATA IS NOT NULL AND P.PRECAD_COMPLETED = 'T' AND P.PRECAD_TIPO = 0");

QString textoDe(const db::Leitor& l, const QString& coluna)
{
    return l.nulo(coluna) ? QString() : l.texto(coluna).trimmed();
}

// A number as it is stored, in the workstation's decimal separator without grouping; empty for null.
QString numeroDe(const db::Leitor& l, const QString& coluna)
{
    // Tested before reading, so a null shows as blank and stays distinct from a stored zero, which
    // shows as "0".
    if (l.nulo(coluna))
        return QString();
    // The option is set on a local copy, so grouping stays on for other users of the default
    // locale. With a decimal comma, 2250.5 gives "2250,5" and 2250 gives "2250": the shortest form
    // adds no padding zeros.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(l.numero(coluna), 'f', QLocale::FloatingPointShortest);
}

// A measure of a damage line as the grid shows it ("##,##0.00" in the workstation's separators),
// empty for null.
QString medidaDe(const db::Leitor& l, const QString& coluna)
{
    // Grouping stays on here, unlike in numeroDe, and there are always two decimals: 1234.5 gives
    // "1.234,50" under Brazilian settings.
    return l.nulo(coluna) ? QString() : QLocale().toString(l.numero(coluna), 'f', 2);
}

}  // namespace

QList<RecusaListada> recusasDevolucao(db::Connection& c, const FiltroRecusas& f)
{
    // All joins are inner, so a return lacking one of these rows is not listed. The unit is joined
    // by CNTR_ID and the type shown is the unit's own, whereas recusaDevolucao joins the unit by
    // number and takes the type from the pre-registration.
    QString sql = QStringLiteral(
        "SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_CONTAINER, T.TYPE_CODE, A.ARM_CODE, P.PRECAD_PLACA, R.TRANSP_NOME, L.CLIENTE_NOME "
        "FROM PRECADRECEB P "
        "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
        "INNER JOIN CONTAINER C ON C.CNTR_ID = P.CNTR_ID "
        "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
        "INNER JOIN TRANSPORT R ON R.TRANSP_ID = P.TRANSP_ID "
        "INNER JOIN CLIENTES L ON L.CLIENTE_ID = P.CLIENTE_ID "
        "WHERE ") + kRecusada;
    QVariantList params;
    // The period counts only when both ends are given; a single end is ignored. Both ends are
    // inclusive to the instant, so an upper end at midnight leaves out the later hours of that
    // day. Rows without PRECAD_DATA drop out once the period applies.
    if (f.de && f.ate) {
        sql += QStringLiteral(" AND P.PRECAD_DATA >= ? AND P.PRECAD_DATA <= ?");
        params << *f.de << *f.ate;
    }
    // An exact match rather than a prefix search. Its value is appended after the dates because
    // the placeholders are filled by position.
    if (!f.container.isEmpty()) {
        sql += QStringLiteral(" AND P.PRECAD_CONTAINER = ?");
        params << f.container;
    }
    // No ordering: the rows come as the database returns them.
    QList<RecusaListada> out;
    db::Leitor l = c.le(sql, params);
    while (l.proxima()) {
        RecusaListada r;
        r.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        r.data = l.dataHora(QStringLiteral("PRECAD_DATA")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        r.container = textoDe(l, QStringLiteral("PRECAD_CONTAINER"));
        r.tipo = textoDe(l, QStringLiteral("TYPE_CODE"));
        r.armador = textoDe(l, QStringLiteral("ARM_CODE"));
        r.placa = textoDe(l, QStringLiteral("PRECAD_PLACA"));
        r.transportadora = textoDe(l, QStringLiteral("TRANSP_NOME"));
        r.cliente = textoDe(l, QStringLiteral("CLIENTE_NOME"));
        out << r;
    }
    return out;
}

std::optional<RecusaDetalhe> recusaDevolucao(db::Connection& c, qint64 precadId)
{
    // Ship, carrier, type, importer, line and unit are required, while port and cargo are left
    // joins that may come back null. The ship is not required by the list query, so a listed
    // return can still give nullopt here.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_CONTAINER, P.PRECAD_MOTOR, P.PRECAD_PLACA, P.VIAGEM, P.PRECAD_MARCA, "
                            "P.PRECAD_RECUSA_MOTIVO, T.TYPE_NOME, A.ARM_ID, A.ARM_NOME, A.ARM_MOEDA_ARM, R.TRANSP_NOME, N.NAV_NOME, "
                            "L.CLIENTE_NOME, C.CNTR_TARA, C.CNTR_PAYLOAD, O.PORT_NOME, G.CARG_CODE, G.CARG_NOME "
                            "FROM PRECADRECEB P "
                            "INNER JOIN TRANSPORT R ON R.TRANSP_ID = P.TRANSP_ID "
                            "INNER JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                            "INNER JOIN NAVIOS N ON N.NAV_ID = P.NAV_ID "
                            "INNER JOIN CLIENTES L ON L.CLIENTE_ID = P.CLIENTE_ID "
                            "INNER JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                            "INNER JOIN CONTAINER C ON C.CNTR_NUMERO = P.PRECAD_CONTAINER "
                            "LEFT JOIN PORTOS O ON O.PORT_ID = P.PORT_ID "
                            "LEFT JOIN CARGAS G ON G.CARG_ID = P.CARG_ID "
                            "WHERE P.PRECAD_ID = ?"),
                        {precadId});
    // Only the first row is read, which matters if the join by unit number matches more than one
    // register row.
    if (!l.proxima())
        return std::nullopt;
    RecusaDetalhe d;
    d.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    d.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    d.container = textoDe(l, QStringLiteral("PRECAD_CONTAINER"));
    d.motorista = textoDe(l, QStringLiteral("PRECAD_MOTOR"));
    d.placa = textoDe(l, QStringLiteral("PRECAD_PLACA"));
    d.viagem = textoDe(l, QStringLiteral("VIAGEM"));
    d.marca = textoDe(l, QStringLiteral("PRECAD_MARCA"));
    d.motivo = textoDe(l, QStringLiteral("PRECAD_RECUSA_MOTIVO"));
    d.tipoNome = textoDe(l, QStringLiteral("TYPE_NOME"));
    d.armId = l.inteiro(QStringLiteral("ARM_ID"));
    d.armNome = textoDe(l, QStringLiteral("ARM_NOME"));
    d.moeda = textoDe(l, QStringLiteral("ARM_MOEDA_ARM"));
    d.transportadora = textoDe(l, QStringLiteral("TRANSP_NOME"));
    d.navio = textoDe(l, QStringLiteral("NAV_NOME"));
    d.importador = textoDe(l, QStringLiteral("CLIENTE_NOME"));
    // Tare and payload come from the unit's register row, not from the pre-registration, and keep
    // their stored decimals instead of being rounded to two.
    d.tara = numeroDe(l, QStringLiteral("CNTR_TARA"));
    d.mgw = numeroDe(l, QStringLiteral("CNTR_PAYLOAD"));
    d.porto = textoDe(l, QStringLiteral("PORT_NOME"));
    d.cargaCodigo = textoDe(l, QStringLiteral("CARG_CODE"));
    d.cargaNome = textoDe(l, QStringLiteral("CARG_NOME"));
    return d;
}

QList<LinhaRecusa> linhasDaRecusa(db::Connection& c, qint64 precadId)
{
    QList<LinhaRecusa> out;
    // Selected by pre-registration and not by estimate revision, so lines of every revision stored
    // under this PRECAD_ID come back together. A line without its service, paying party, location
    // or damage row is left out, and no order is requested.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT I.ITES_ID, I.ITES_ITEM, I.ITES_QUANT, I.ITES_COMPRIMENTO, I.ITES_LARGURA, I.ITES_QTD_HORAS, L.LOCAL_CODE, "
                            "I.ITES_VLR_TOT_MAT_CB, I.ITES_VLR_TOT_HH_CB, D.DAMAG_CODE, S.SERV_CODE, R.RESPO_CODE, I.ITES_RESPONSAVEL "
                            "FROM PRE_ITENS_ESTIMATIVA I "
                            "INNER JOIN SERVICOS S ON S.SERV_ID = I.SERV_ID "
                            "INNER JOIN REPARO_RESPONSE R ON R.RESPO_ID = I.RESPO_ID "
                            "INNER JOIN REPARO_LOCAL L ON L.LOCAL_ID = I.LOCAL_ID "
                            "INNER JOIN REPARO_DAMAGE D ON D.DAMAG_ID = I.DAMAG_ID "
                            "WHERE I.PRECAD_ID = ?"),
                        {precadId});
    while (l.proxima()) {
        LinhaRecusa x;
        x.itesId = l.inteiro(QStringLiteral("ITES_ID"));
        // Padded with zeros to five digits: 7 becomes "00007". The width is a minimum, so 123456
        // stays whole.
        x.item = l.nulo(QStringLiteral("ITES_ITEM")) ? QString()
                                                     : QStringLiteral("%1").arg(l.inteiro(QStringLiteral("ITES_ITEM")), 5, 10, QLatin1Char('0'));
        x.quantidade = medidaDe(l, QStringLiteral("ITES_QUANT"));
        x.comprimento = medidaDe(l, QStringLiteral("ITES_COMPRIMENTO"));
        x.largura = medidaDe(l, QStringLiteral("ITES_LARGURA"));
        x.horas = medidaDe(l, QStringLiteral("ITES_QTD_HORAS"));
        x.local = textoDe(l, QStringLiteral("LOCAL_CODE"));
        // The two amounts are read twice: here as text, where null stays blank, and below as
        // numbers for arithmetic, where null counts as 0. Change the column in both places or the
        // shown and the computed values will differ.
        x.material = numeroDe(l, QStringLiteral("ITES_VLR_TOT_MAT_CB"));
        x.maoDeObra = numeroDe(l, QStringLiteral("ITES_VLR_TOT_HH_CB"));
        x.valorMaterial = l.numero(QStringLiteral("ITES_VLR_TOT_MAT_CB"));
        x.valorMaoDeObra = l.numero(QStringLiteral("ITES_VLR_TOT_HH_CB"));
        x.avaria = textoDe(l, QStringLiteral("DAMAG_CODE"));
        x.servico = textoDe(l, QStringLiteral("SERV_CODE"));
        x.responsavelCodigo = textoDe(l, QStringLiteral("RESPO_CODE"));
        x.responsavel = textoDe(l, QStringLiteral("ITES_RESPONSAVEL"));
        out << x;
    }
    return out;
}

}  // namespace qv::dados
