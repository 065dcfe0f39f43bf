#include "repair/dados/Precificacao.h"

#include <QList>

#include <cmath>

namespace qv::dados {

double arredonda2(double v)
{
    // A value read as 12.345 is stored as 12.3449999...: nudge it before rounding.
    const double nudge = v >= 0 ? 1e-9 : -1e-9;
    return std::round(v * 100.0 + nudge) / 100.0;
}

namespace {

struct Passo {
    double qtd = 0;
    double valor = 0;
    double horas = 0;
    QString codigo;
    double maxUso = 0;
    double divisor = 0;
};

// The step for a selector value: the smallest REPCALC_QTD not below it (the first in order among
// equals); above every step, the largest (the first in order among equals).
const Passo& escolhePasso(const QList<Passo>& passos, double seletor)
{
    const Passo* acima = nullptr;
    const Passo* maior = &passos.first();
    for (const Passo& p : passos) {
        if (p.qtd >= seletor && (!acima || p.qtd < acima->qtd))
            acima = &p;
        if (p.qtd > maior->qtd)
            maior = &p;
    }
    return acima ? *acima : *maior;
}

void recalcula(db::Connection& c, qint64 servId, qint64 armId, double quantidade, double medida, qint64 reparmId,
               qint64 crunId, qint64 esmtId, qint64 itesId)
{
    c.transaction([&] {
        db::Leitor l = c.le(QStringLiteral("SELECT I.REPARM_ID, E.ESMT_VLR_HORA FROM ITENS_ESTIMATIVA I "
                                           "INNER JOIN ESTIMATIVAS E ON E.ESMT_ID = I.ESMT_ID "
                                           "WHERE I.ITES_ID = ? AND I.ESMT_ID = ? AND I.CRUN_ID = ?"),
                            {itesId, esmtId, crunId});
        if (!l.proxima())
            return;
        const qint64 item = reparmId > 0 ? reparmId : l.inteiro(QStringLiteral("REPARM_ID"));
        const double taxa = l.numero(QStringLiteral("ESMT_VLR_HORA"));
        const auto preco = spc_Calculo_Servico_Vistoria_Coletor(c, servId, armId, quantidade, medida, item);
        if (!preco)
            return;
        const double maoDeObra = arredonda2(preco->horas * taxa);
        c.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_QUANT = ?, ITES_QTD_HORAS = ?, ITES_VLR_TOT_HORAS = ?, "
                              "ITES_VLR_TOT_MATERIAL = ?, ITES_VLR_TOT_HH_CB = ?, ITES_VLR_TOT_MAT_CB = ?, ITES_VLR_TOT_GERAL = ? "
                              "WHERE ITES_ID = ?"),
               {quantidade, preco->horas, maoDeObra, preco->valor, maoDeObra, preco->valor,
                arredonda2(maoDeObra + preco->valor), itesId});
    });
}

}  // namespace

std::optional<PrecoCalculado> spc_Calculo_Servico_Vistoria_Coletor(db::Connection& c, qint64 servId, qint64 armId,
                                                                   double quantidade, double medida, qint64 reparmId,
                                                                   double, double)
{
    const QVariant regra = c.scalar(QStringLiteral("SELECT COALESCE(REPARM_PAR_CALC, '') FROM REPARO_ARMADOR "
                                                   "WHERE REPARM_ID = ? AND ARM_ID = ? AND SERV_ID = ?"),
                                    {reparmId, armId, servId});
    if (!regra.isValid())
        return std::nullopt;
    QList<Passo> passos;
    db::Leitor l = c.le(QStringLiteral("SELECT REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR "
                                       "FROM REPARO_CALC WHERE REPARM_ID = ? "
                                       "ORDER BY COALESCE(REPCALC_ORDEM, 0), REPCALC_ID"),
                        {reparmId});
    while (l.proxima())
        passos.append({.qtd = l.numero(QStringLiteral("REPCALC_QTD")),
                       .valor = l.numero(QStringLiteral("REPCALC_VALOR")),
                       .horas = l.numero(QStringLiteral("REPCALC_HOURS")),
                       .codigo = l.texto(QStringLiteral("REPARM_CODE")).trimmed(),
                       .maxUso = l.numero(QStringLiteral("REP_MAXUSO")),
                       .divisor = l.numero(QStringLiteral("REPCAL_DIVISOR"))});
    if (passos.isEmpty())
        return std::nullopt;

    const QString tipo = regra.toString().trimmed().toUpper();
    // Unit-priced items step by the number of units; every other kind by the measure.
    const Passo& p = escolhePasso(passos, tipo == QLatin1String("UNT") ? quantidade : medida);
    // Max. use caps the quantity charged.
    const double q = p.maxUso > 0 && quantidade > p.maxUso ? p.maxUso : quantidade;
    double multiplo = q;
    if (tipo == QLatin1String("ADD"))
        multiplo = 1;   // an additional amount, charged once whatever the quantity
    else if (tipo == QLatin1String("FAT"))
        multiplo = q * (p.divisor > 0 ? medida / p.divisor : medida);
    return PrecoCalculado{.valor = arredonda2(p.valor * multiplo), .horas = arredonda2(p.horas * multiplo), .codigo = p.codigo};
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

}  // namespace qv::dados
