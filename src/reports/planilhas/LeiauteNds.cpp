// The daily stock of a line in every depot: rows 9 to 15 by structure status, columns 3 to 18 by size,
// type, cargo and payload; reefers with a machinery status count once more on their machinery line.

#include "reports/dados/PlanilhasMovimento.h"
#include "reports/planilhas/Leiautes.h"

#include <QHash>

namespace qv::leiautes {

namespace {

// The column of a count; `maquinario` is the machinery status of a machinery count, empty for a
// structure count. 0: the count goes nowhere.
int coluna(const dados::GrupoEstoque& g, const QString& maquinario)
{
    const QString tipo = dados::textoTipo(g.tamanho, g.codigoArmador);
    if (tipo.isEmpty())
        return 0;
    const int tamanho = g.tamanho.toInt();
    const QString carga = g.carga.trimmed();
    if (tamanho == 20) {
        static const QHash<QString, int> especiais = {
            {QStringLiteral("20OT"), 9}, {QStringLiteral("20FR"), 11}, {QStringLiteral("20RF"), 14}};
        if (especiais.contains(tipo))
            return especiais.value(tipo);
        if (carga == QStringLiteral("AL"))
            return 5;
        return !g.payload.isNull() && g.payload.toDouble() >= 30480 ? 4 : 3;
    }
    if (tamanho == 40) {
        if (tipo == QStringLiteral("40HC"))
            return carga == QStringLiteral("AL") ? 7 : 8;
        if (tipo == QStringLiteral("40HR"))
            return maquinario.trimmed().isEmpty() ? 17 : 18;
        static const QHash<QString, int> outros = {{QStringLiteral("40DC"), 6},  {QStringLiteral("40OT"), 10}, {QStringLiteral("40FR"), 12},
                                                   {QStringLiteral("40PL"), 13}, {QStringLiteral("40RF"), 15}};
        return outros.value(tipo, 0);
    }
    return 0;
}

// The line of a structure count, and of a machinery count (the off-hire group has no machinery line).
const QHash<QString, int> kLinhaEstrutura = {
    {QStringLiteral("OK"), 9},  {QStringLiteral("WS"), 10}, {QStringLiteral("WE"), 10}, {QStringLiteral("TL"), 11},
    {QStringLiteral("AR"), 12}, {QStringLiteral("AE"), 13}, {QStringLiteral("RE"), 13}, {QStringLiteral("VD"), 14},
    {QStringLiteral("OF"), 15}};
const QHash<QString, int> kLinhaMaquinario = {
    {QStringLiteral("OK"), 9},  {QStringLiteral("WS"), 10}, {QStringLiteral("WE"), 10}, {QStringLiteral("TL"), 10},
    {QStringLiteral("AR"), 12}, {QStringLiteral("AE"), 13}, {QStringLiteral("RE"), 13}, {QStringLiteral("VD"), 13}};

class EstoqueNds : public LeiauteMovimento {
public:
    QString mascara() const override { return QStringLiteral("ESTOQUE_DIARIO_NILEDUTCH.xlsx"); }

    qsizetype consulta(db::Connection& c, const EntradaMovimento& e) override
    {
        grupos_.clear();
        // Only units in one of the counted statuses make a row, as only they reach the sheet.
        for (const dados::GrupoEstoque& g : dados::estoqueDoArmador(c, e.armId))
            if (kLinhaEstrutura.contains(g.status))
                grupos_.append(g);
        return grupos_.size();
    }

    void cabecalho(planilha::Modelo& m, const EntradaMovimento&) override { m.escreve(5, 2, QStringLiteral("TAVRIS")); }

    void linha(planilha::Modelo& m, qsizetype i) override
    {
        const dados::GrupoEstoque& g = grupos_.at(i);
        if (const int col = coluna(g, QString()))
            m.soma(kLinhaEstrutura.value(g.status), col, double(g.quantidade));
        if (g.statusMaquina.isNull() || !kLinhaMaquinario.contains(g.status))
            return;
        if (const int col = coluna(g, g.statusMaquina.toString()))
            m.soma(kLinhaMaquinario.value(g.status), col, double(g.quantidade));
    }

    void fechamento(planilha::Modelo&, const EntradaMovimento&) override {}

private:
    QList<dados::GrupoEstoque> grupos_;
};

}  // namespace

std::unique_ptr<LeiauteMovimento> estoqueNds()
{
    return std::make_unique<EstoqueNds>();
}

}  // namespace qv::leiautes
