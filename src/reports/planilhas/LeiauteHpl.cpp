// The daily workbook of one depot: heading (C2, I2, G3), the stock grid of the line's free units in the
// depot (rows by condition, columns by size, type code, cargo group and payload) and the line's gate-ins
// and gate-outs of the day in every depot (F32, F33).

#include "reports/dados/PlanilhasMovimento.h"
#include "reports/planilhas/Leiautes.h"

#include <QHash>
#include <QSet>

namespace qv::leiautes {

namespace {

const QSet<QString> kPrimeiroGrupo = {QStringLiteral("E"),  QStringLiteral("AL"), QStringLiteral("CA"), QStringLiteral("CB"),
                                      QStringLiteral("CF"), QStringLiteral("CP"), QStringLiteral("AJ")};
const QSet<QString> kSegundoGrupo = {QStringLiteral("M"), QStringLiteral("CG"), QStringLiteral("CY"), QStringLiteral("OU")};

// The grid column of a group, 0 when it has none. The type code is compared as stored.
int coluna(const dados::GrupoEstoque& g)
{
    const int tamanho = g.tamanho.isNull() ? 0 : g.tamanho.toInt();
    const QString tipo = g.codigoArmador.toString();
    const QString carga = g.carga.trimmed();
    const int grupo = kPrimeiroGrupo.contains(carga) ? 1 : kSegundoGrupo.contains(carga) ? 2 : 0;
    auto porCarga = [grupo](int primeiro, int segundo) { return grupo == 1 ? primeiro : grupo == 2 ? segundo : 0; };
    if (tamanho == 20) {
        if (tipo == QStringLiteral("DC") || tipo == QStringLiteral("SV")) {
            if (g.payload.isNull())
                return 0;
            const bool pesado = g.payload.toDouble() >= 30000;
            return porCarga(pesado ? 6 : 5, pesado ? 9 : 8);
        }
        static const QHash<QString, int> outros = {
            {QStringLiteral("OT"), 12}, {QStringLiteral("PL"), 14}, {QStringLiteral("FR"), 15}, {QStringLiteral("RF"), 18}};
        return outros.value(tipo, 0);
    }
    if (tamanho == 40) {
        if (tipo == QStringLiteral("DC") || tipo == QStringLiteral("DV"))
            return porCarga(21, 22);
        if (tipo == QStringLiteral("HC") || tipo == QStringLiteral("FH"))
            return porCarga(23, 24);
        static const QHash<QString, int> outros = {{QStringLiteral("OT"), 28}, {QStringLiteral("FR"), 33}, {QStringLiteral("RH"), 37},
                                                   {QStringLiteral("HR"), 37}, {QStringLiteral("RF"), 31}};
        return outros.value(tipo, 0);
    }
    return 0;
}

// Rows by structure status; rows 14 and 15 by machinery status, so a unit may count in two rows.
const QHash<QString, int> kLinhaEstrutura = {
    {QStringLiteral("WS"), 9},  {QStringLiteral("WE"), 10}, {QStringLiteral("AR"), 11}, {QStringLiteral("AS"), 11},
    {QStringLiteral("AE"), 17}, {QStringLiteral("OK"), 18}, {QStringLiteral("VD"), 19}, {QStringLiteral("SC"), 19},
    {QStringLiteral("OF"), 20}, {QStringLiteral("EB"), 21}};
const QHash<QString, int> kLinhaMaquinario = {{QStringLiteral("SP"), 14}, {QStringLiteral("EM"), 15}, {QStringLiteral("AM"), 15},
                                              {QStringLiteral("AP"), 15}, {QStringLiteral("RM"), 15}};

class DiarioHpl : public LeiauteMovimento {
public:
    QString mascara() const override { return QStringLiteral("HPL_DAY.xlsx"); }

    qsizetype consulta(db::Connection& c, const EntradaMovimento& e) override
    {
        // Only the visits some grid row counts: a line whose units no row names opens nothing.
        grupos_ = dados::estoqueLivreNoDeposito(c, e.armId, e.depotId, kLinhaEstrutura.keys(), kLinhaMaquinario.keys());
        if (grupos_.isEmpty())
            return 0;
        movimentos_ = dados::movimentosDoDia(c, e.armId, e.dia);
        return grupos_.size();
    }

    void cabecalho(planilha::Modelo& m, const EntradaMovimento& e) override
    {
        m.escreve(2, 3, QStringLiteral("Date:") + e.hoje.toString(QStringLiteral("dd/MM/yyyy")));
        m.escreve(2, 9, QStringLiteral("MARVESSA "));
        m.escreve(3, 7, e.cidDeposito);
    }

    void linha(planilha::Modelo& m, qsizetype i) override
    {
        const dados::GrupoEstoque& g = grupos_.at(i);
        const int col = coluna(g);
        if (!col)
            return;
        if (const int l = kLinhaEstrutura.value(g.status, 0))
            m.soma(l, col, double(g.quantidade));
        if (const int l = kLinhaMaquinario.value(g.statusMaquina.toString(), 0))
            m.soma(l, col, double(g.quantidade));
    }

    void fechamento(planilha::Modelo& m, const EntradaMovimento&) override
    {
        m.escreve(32, 6, movimentos_.entradas);
        m.escreve(33, 6, movimentos_.saidas);
    }

private:
    QList<dados::GrupoEstoque> grupos_;
    dados::MovimentosDoDia movimentos_;
};

}  // namespace

std::unique_ptr<LeiauteMovimento> diarioHpl()
{
    return std::make_unique<DiarioHpl>();
}

}  // namespace qv::leiautes
