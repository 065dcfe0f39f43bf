/*
 * Works out the price of a pre-estimate line from plain values, keeping nothing between calls.
 * medidaItemPre turns the typed dimensions into a measure. precificaItemPre turns hours and
 * material into calculated and charged figures, whose labour rates follow separate rules.
 * maoDeObraDasHoras gives the labour alone for a given number of hours.
 */
#include "pregate/estimativa/PrecoItemPre.h"

#include <cmath>

namespace qv::pre {

namespace {

// Halves round away from zero: 38.125 becomes 38.13.
double dois(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

std::optional<double> medidaItemPre(const QString& unidade, const QString& tipoCalculo, double comprimento, double largura,
                                    bool* unidadeConhecida)
{
    const QString u = unidade.trimmed();
    double fator = 0;
    bool conhecida = true;
    if (u == QLatin1String("MT"))
        fator = 0.01;
    else if (u == QLatin1String("CM"))
        fator = 1;
    else if (u == QLatin1String("MM"))
        fator = 10;
    else
        conhecida = false;
    if (unidadeConhecida)
        *unidadeConhecida = conhecida;
    // The 1 replaces an empty dimension after the unit conversion, so it is one tariff unit, not
    // one centimetre. In "MT", length 250 and width 0 give l = 2.5 and w = 1: "Q" yields 2.5 and
    // "P" yields 7.
    const double l = comprimento == 0 ? 1 : comprimento * fator;
    const double w = largura == 0 ? 1 : largura * fator;
    const QString k = tipoCalculo.trimmed().toUpper();
    if (k == QLatin1String("U"))
        return 1.0;
    if (k == QLatin1String("C"))
        return 0.0;
    if (k == QLatin1String("L")) {
        // Only one dimension typed: that one is the line; both typed (or neither) leaves no line.
        double m = 0;
        if (comprimento == 0)
            m = w;
        if (largura == 0)
            m = l;
        return m;
    }
    if (k == QLatin1String("Q"))
        return l * w;
    if (k == QLatin1String("P"))
        return (l + w) * 2;
    return std::nullopt;
}

PrecoItemPre precificaItemPre(const EntradaPrecoPre& e)
{
    const double h = e.nenhum ? 0 : e.horas;
    const double m = e.nenhum ? 0 : e.material;
    const bool maquina = e.tpEquip == QLatin1String("MAQ") || e.tpEquip == QLatin1String("REF");
    const double proprio = maquina ? e.taxaMaquina : e.taxaSeca;

    double taxaCalculada = proprio;
    // The first match decides: an "HMM" line never takes the machinery rate, and a found
    // third-party line goes before the client line's own option.
    if (e.hmm)
        taxaCalculada = e.terceiro ? e.valorHoraTp : e.taxaSeca;
    else if (e.terceiro && e.linhaTpAchada)
        taxaCalculada = e.valorHoraTp;
    else if (e.terceiro && e.armTp)
        taxaCalculada = e.hhTp;

    PrecoItemPre p;
    p.horasCalculadas = dois(h);
    p.totalHH = dois(taxaCalculada * h);
    p.totalMaterial = dois(m);

    // The client line's own third-party option marks up hours and material whether or not a line for
    // third parties prices the labour.
    const bool marcaTp = e.terceiro && e.armTp;
    // A percenTp of 10 gives 1.1, so 2 hours are charged as 2.2; at an hhTp of 50 the labour is
    // 110.
    const double fator = 1 + e.percenTp / 100;
    p.horasCobradas = dois(marcaTp ? h * fator : h);
    if (e.lavagem) {
        p.hhCobrado = 0;
    } else {
        // The charged labour takes the machinery rate for a reefer item only.
        const double r = e.tpEquip == QLatin1String("REF") ? e.taxaMaquina : e.taxaSeca;
        if (!e.terceiro)
            p.hhCobrado = dois(r * h);
        else if (e.linhaTpAchada)
            p.hhCobrado = dois(e.valorHoraTp * h);
        else if (e.armTp)
            p.hhCobrado = dois(e.hhTp * h * fator);
        else
            p.hhCobrado = dois(r * h);
    }
    p.materialCobrado = dois(marcaTp ? m * fator : m);
    // Adds the rounded parts, so the total agrees with the two amounts shown.
    p.total = dois(p.hhCobrado + p.materialCobrado);
    return p;
}

double maoDeObraDasHoras(double horas, const EntradaPrecoPre& e)
{
    double r = e.taxaSeca;
    if (e.tpEquip == QLatin1String("REF"))
        r = e.taxaMaquina;
    else if (e.terceiro && e.valorHoraTp > 0)
        r = e.valorHoraTp;
    // Uses the horas argument, not e.horas: 2.5 hours at a rate of 40 give 100.
    return dois(horas * r);
}

}  // namespace qv::pre
