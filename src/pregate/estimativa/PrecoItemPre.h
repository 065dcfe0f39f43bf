#pragma once

// The arithmetic of a pre-estimate line's price: the measure its tariff item is priced at, and the
// calculated and charged values from the hours and material the pricing procedure gave. No database and
// no screen here, so that every rule can be checked on its own; the editor does the reads.

#include <QString>

#include <optional>

namespace qv::pre {

// The measure of a tariff item of calculation kind `tipoCalculo` ("U", "C", "L", "Q", "P") for the length
// and width typed in centimetres, in the line's tariff unit ("MT" divides by 100, "CM" keeps, "MM"
// multiplies by 10; any other unit: `unidadeConhecida` false and both count as 0). A dimension typed as
// 0 counts as 1. nullopt for any other kind. A result not above 0 is the caller's to make 1.
std::optional<double> medidaItemPre(const QString& unidade, const QString& tipoCalculo, double comprimento, double largura,
                                    bool* unidadeConhecida = nullptr);

// What decides the rates of one pricing.
struct EntradaPrecoPre {
    double horas = 0;            // REPCALC_HOURS (0 when the procedure gave no row)
    double material = 0;         // REPCALC_VALOR
    bool terceiro = false;       // paying party "T"
    bool nenhum = false;         // paying party "N": nothing is charged nor calculated
    bool linhaTpAchada = false;  // the client line names a line for third parties (ARM_ID_TP > 0)
    bool hmm = false;            // the client line is "HMM"
    bool armTp = false;          // the client line's own third-party option (ARM_TP 'T')
    bool lavagem = false;        // a washing service: its labour is not charged
    QString tpEquip;             // the tariff item's equipment kind ("CON", "REF", "MAQ" ...)
    double taxaSeca = 0;         // the pre-estimate's dry rate
    double taxaMaquina = 0;      // the pre-estimate's machinery rate
    double valorHoraTp = 0;      // ARM_HH of the line for third parties
    double hhTp = 0;             // ARM_HH_TP of the client line
    double percenTp = 0;         // ARM_PERCEN_TP of the client line
};

// The values the editor shows, each to two decimals as its box holds them.
struct PrecoItemPre {
    double horasCalculadas = 0, totalHH = 0, totalMaterial = 0;
    double horasCobradas = 0, hhCobrado = 0, materialCobrado = 0, total = 0;
};
PrecoItemPre precificaItemPre(const EntradaPrecoPre& e);

// The charged labour when the surveyor types the charged hours: the machinery rate for a reefer item,
// else the third party's rate when the party is "T" and that rate is set, else the dry rate.
double maoDeObraDasHoras(double horas, const EntradaPrecoPre& e);

}  // namespace qv::pre
