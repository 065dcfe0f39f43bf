/*
 * Prices repair lines from stepped tables: dimensions become a measure, the measure selects a
 * step, and the step's value and hours are multiplied by a quantity and rounded to two decimals.
 * The measure is worked out without the database; one shared look-up finds the step for every
 * pricing path. Recalculation writes the figures to a saved line, and the check compares that
 * line's charged hours and quantity with the step. Recalculation can also fill the charge of an
 * uncharged line, so the check has to read the line after it. A missing line, item or step gives
 * no result rather than an error.
 */
#include "repair/dados/Precificacao.h"

#include <QList>

#include <cmath>

namespace qv::dados {

// The nudge is added after scaling: a product just under 1234.5 passes the half and rounds to
// 1235, giving 12.35. It takes the sign of the value, so -12.345 gives -12.35 in the same way.
double arredonda2(double v)
{
    // A value read as 12.345 is stored as 12.3449999...: nudge it before rounding.
    const double nudge = v >= 0 ? 1e-9 : -1e-9;
    return std::round(v * 100.0 + nudge) / 100.0;
}

// Works in two stages, first converting the dimensions by unit, then combining them by kind. With
// "MT", 250 by 0 becomes 2.5 by 1: kind "Q" gives 2.5, kind "P" gives (2.5 + 1) * 2 = 7. The unit
// is compared in the case given, while the kind is upper-cased first.
std::optional<double> medidaDoReparo(const QString& unidade, const QString& tipoCalculo, double comprimento, double largura,
                                     bool* unidadeConhecida)
{
    double l = 0, w = 0;
    const QString u = unidade.trimmed();
    bool conhecida = true;
    if (u == QLatin1String("MT")) {
        l = comprimento / 100;
        w = largura / 100;
    } else if (u == QLatin1String("CM")) {
        l = comprimento;
        w = largura;
    } else if (u == QLatin1String("MM")) {
        // The tables in millimetres were set up with the same factor as those in metres.
        l = comprimento * 100;
        w = largura * 100;
    } else {
        // Both converted values stay 0 here, so two typed dimensions give 0 for "Q" and "P".
        conhecida = false;
    }
    // Set before the kind is examined, so the caller learns about the unit even when the result is
    // nullopt.
    if (unidadeConhecida)
        *unidadeConhecida = conhecida;
    // A dimension not typed counts as 1, judged on what was typed.
    if (comprimento == 0)
        l = 1;
    // Has to follow the conversion, which would otherwise overwrite the 1 with a converted zero.
    if (largura == 0)
        w = 1;
    // For kind "L", exactly one typed dimension gives that dimension; both typed or none typed
    // gives 1. In "CM", 0 by 80 measures 80, but 50 by 80 measures 1.
    const QString k = tipoCalculo.trimmed().toUpper();
    double m = 1;
    if (k == QLatin1String("U") || k == QLatin1String("C"))
        m = 1;
    else if (k == QLatin1String("L"))
        m = comprimento == 0 && largura != 0 ? w : (largura == 0 && comprimento != 0 ? l : 1);
    else if (k == QLatin1String("Q"))
        m = l * w;
    else if (k == QLatin1String("P"))
        m = (l + w) * 2;
    else
        return std::nullopt;
    return m;
}

namespace {

struct Passo {
    double qtd = 0;
    double valor = 0;
    double horas = 0;
    QString codigo;
    double maxUso = 0;
};

struct ItemPrecificado {
    Passo passo;
    bool horasUmaVez = false;      // "Multiplica HH" N: the step's hours once
    bool materialUmaVez = false;   // "Multiplica Material" N: the step's value once
};

// The price step of the item for a measure: of the item's steps for that line, the one with the
// smallest REPCALC_QTD not below the measure (the lowest REPCALC_ORDEM among equals); above every step,
// the largest (again the lowest order among equals). nullopt without the item or a step.
std::optional<ItemPrecificado> passoDoItem(db::Connection& c, qint64 servId, qint64 armId, double medida, qint64 reparmId)
{
    db::Leitor i = c.le(QStringLiteral("SELECT REPARM_MULTIPLICA_HH_SN, REPARM_MULTIPLICA_MAT_SN FROM REPARO_ARMADOR "
                                       "WHERE REPARM_ID = ? AND ARM_ID = ? AND SERV_ID = ?"),
                        {reparmId, armId, servId});
    // Item, line and service must agree. The step query below does not filter by service, so this
    // look-up is what ties the steps to it.
    if (!i.proxima())
        return std::nullopt;
    ItemPrecificado r;
    // Only "N" means once; any other content of the two flags multiplies by the quantity.
    r.horasUmaVez = i.texto(QStringLiteral("REPARM_MULTIPLICA_HH_SN")).trimmed() == QLatin1String("N");
    r.materialUmaVez = i.texto(QStringLiteral("REPARM_MULTIPLICA_MAT_SN")).trimmed() == QLatin1String("N");
    QList<Passo> passos;
    db::Leitor l = c.le(QStringLiteral("SELECT REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, REPARM_CODE, REP_MAXUSO FROM REPARO_CALC "
                                       "WHERE REPARM_ID = ? AND ARM_ID = ? ORDER BY COALESCE(REPCALC_ORDEM, 0), REPCALC_ID"),
                        {reparmId, armId});
    while (l.proxima())
        passos.append({.qtd = l.numero(QStringLiteral("REPCALC_QTD")),
                       .valor = l.numero(QStringLiteral("REPCALC_VALOR")),
                       .horas = l.numero(QStringLiteral("REPCALC_HOURS")),
                       .codigo = l.texto(QStringLiteral("REPARM_CODE")).trimmed(),
                       .maxUso = l.numero(QStringLiteral("REP_MAXUSO"))});
    if (passos.isEmpty())
        return std::nullopt;
    // Both pointers refer into `passos`, so the list must not change until the chosen step is
    // copied into the result.
    const Passo* acima = nullptr;
    const Passo* maior = &passos.first();
    // With steps 1, 5 and 10, a measure of 3 or 5 takes step 5, and 12 takes step 10. The strict
    // comparisons keep the first of equal steps, which relies on the ORDER BY of the query.
    for (const Passo& p : passos) {
        if (p.qtd >= medida && (!acima || p.qtd < acima->qtd))
            acima = &p;
        if (p.qtd > maior->qtd)
            maior = &p;
    }
    r.passo = acima ? *acima : *maior;
    return r;
}

struct LinhaSalva {
    double quantidade = 0, horasCobradas = 0, taxa = 0;
};

// Finds the line only when all three ids belong together. The hour rate comes from the revision,
// not from the line.
std::optional<LinhaSalva> linhaSalva(db::Connection& c, qint64 itesId, qint64 esmtId, qint64 crunId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITES_QUANT, I.ITES_QTD_HORAS, E.ESMT_VLR_HORA FROM ITENS_ESTIMATIVA I "
                                       "INNER JOIN ESTIMATIVAS E ON E.ESMT_ID = I.ESMT_ID "
                                       "WHERE I.ITES_ID = ? AND I.ESMT_ID = ? AND I.CRUN_ID = ?"),
                        {itesId, esmtId, crunId});
    if (!l.proxima())
        return std::nullopt;
    return LinhaSalva{l.numero(QStringLiteral("ITES_QUANT")), l.numero(QStringLiteral("ITES_QTD_HORAS")),
                      l.numero(QStringLiteral("ESMT_VLR_HORA"))};
}

// Shared by the recalculation and the check, so both apply the "once" flag and the rounding alike.
// Step hours of 0.25 at quantity 3 give 0.75, or 0.25 when counted once.
double horasDoItem(const ItemPrecificado& p, double quantidade)
{
    return arredonda2(p.passo.horas * (p.horasUmaVez ? 1 : quantidade));
}

// Prices with the `quantidade` passed in, not the quantity stored on the line; the stored line
// serves to prove it exists and to supply the rate. An early return leaves the line unwritten.
void recalcula(db::Connection& c, qint64 servId, qint64 armId, double quantidade, double medida, qint64 reparmId,
               qint64 crunId, qint64 esmtId, qint64 itesId)
{
    c.transaction([&] {
        const std::optional<LinhaSalva> linha = linhaSalva(c, itesId, esmtId, crunId);
        if (!linha)
            return;
        // A `reparmId` of 0 or below falls back to the item stored on the line itself.
        const qint64 item = reparmId > 0 ? reparmId
                                         : c.scalar(QStringLiteral("SELECT REPARM_ID FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {itesId})
                                               .toLongLong();
        const std::optional<ItemPrecificado> p = passoDoItem(c, servId, armId, medida, item);
        if (!p)
            return;
        // Labour is computed from hours already rounded: 0.125 hours become 0.13, which at a rate
        // of 40 gives 5.20 and not 5.00. The value thus agrees with the two-decimal hours stored
        // for an uncharged line.
        const double horas = horasDoItem(*p, quantidade);
        const double material = arredonda2(p->passo.valor * (p->materialUmaVez ? 1 : quantidade));
        // Only the calculated values: what was charged is the surveyor's, and the check tells where it differs.
        const double maoDeObra = arredonda2(horas * linha->taxa);
        c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_HORAS = ?, ITES_VLR_TOT_MATERIAL = ? WHERE ITES_ID = ?"),
               {maoDeObra, material, itesId});
        // A line nobody has charged yet (the shipping line's fixed service, added at zero) takes the
        // calculated figures as its charge; otherwise the service would be billed at nothing.
        c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QTD_HORAS = ?, ITES_VLR_TOT_HH_CB = ?, ITES_VLR_TOT_MAT_CB = ?, "
                              "ITES_VLR_TOT_GERAL = ? WHERE ITES_ID = ? AND COALESCE(ITES_VLR_TOT_HH_CB, 0) = 0 "
                              "AND COALESCE(ITES_VLR_TOT_MAT_CB, 0) = 0 AND COALESCE(ITES_VLR_TOT_GERAL, 0) = 0"),
               {horas, maoDeObra, material, arredonda2(maoDeObra + material), itesId});
    });
}

}  // namespace

// Only reads, and needs a real `reparmId`, as there is no saved line to take one from. The "once"
// flags are not applied here: step hours of 0.25 at quantity 3 give 0.75 even for an item flagged
// "N", where the recalculation gives 0.25.
std::optional<PrecoCalculado> spc_Calculo_Servico_Vistoria_Coletor(db::Connection& c, qint64 servId, qint64 armId,
                                                                   double quantidade, double medida, qint64 reparmId,
                                                                   double, double)
{
    const std::optional<ItemPrecificado> p = passoDoItem(c, servId, armId, medida, reparmId);
    if (!p)
        return std::nullopt;
    return PrecoCalculado{.valor = arredonda2(p->passo.valor * quantidade),
                          .horas = arredonda2(p->passo.horas * quantidade),
                          .codigo = p->passo.codigo};
}

void spc_Calculo_Servico_Vistoria_Coletor_log_novo(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                   double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                   const QString&, qint64 itesId)
{
    recalcula(c, servId, armId, quantidade, medida, reparmId, crunId, esmtId, itesId);
}

void Spc_Calculo_Servico_Vistoria_Coletor_Log_MSC(db::Connection& c, qint64 servId, qint64 armId, double quantidade,
                                                  double medida, qint64 reparmId, qint64 crunId, qint64 esmtId,
                                                  const QString&, qint64 itesId)
{
    recalcula(c, servId, armId, quantidade, medida, reparmId, crunId, esmtId, itesId);
}

// Returns one row or none. The quantity parameter is ignored in favour of the stored one, so the
// line must be saved before it is checked.
QList<ValidacaoItem> spsel_valida_item_merc(db::Connection& c, qint64 servId, qint64 armId, double, double medida,
                                            qint64 reparmId, qint64 crunId, qint64 esmtId, const QString&, qint64 itesId)
{
    const std::optional<LinhaSalva> linha = linhaSalva(c, itesId, esmtId, crunId);
    if (!linha)
        return {};
    const qint64 item = reparmId > 0 ? reparmId
                                     : c.scalar(QStringLiteral("SELECT REPARM_ID FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {itesId})
                                           .toLongLong();
    const std::optional<ItemPrecificado> p = passoDoItem(c, servId, armId, medida, item);
    if (!p)
        return {};
    const QString ok = QStringLiteral("OK");
    ValidacaoItem v{ok, ok};
    const double horas = horasDoItem(*p, linha->quantidade);
    // Both sides have two decimals, so a real difference is at least 0.01; the 0.005 limit lets
    // binary noise through. Charged 1.26 against 1.25 is reported.
    if (std::abs(arredonda2(linha->horasCobradas) - horas) >= 0.005)
        v.hh = QStringLiteral("Total de horas diferente da tabela de reparo (%1) !").arg(QString::number(horas, 'f', 2));
    // A maximum of 0 sets no limit, and reaching it is allowed: with 4, quantity 4 is "OK" and 5
    // gives the message.
    if (p->passo.maxUso > 0 && linha->quantidade > p->passo.maxUso)
        v.quantidade = QStringLiteral("Quantidade acima do uso máximo da tabela de reparo (%1) !").arg(QString::number(p->passo.maxUso, 'f', 2));
    return {v};
}

}  // namespace qv::dados
