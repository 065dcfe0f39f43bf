// The stock and movement summary: stock by type, state and cargo group, the day's gate moves and the
// day's open export appointments, each column with its TEU and unit totals. Rows 6 to 18, columns 3 to 7
// and 9 to 15; every figure is added to what the cell holds.

#include "reports/dados/PlanilhasMovimento.h"
#include "reports/planilhas/Leiautes.h"

#include <QHash>
#include <QMap>

namespace qv::leiautes {

namespace {

struct Parcela {
    QString tipo;   // type text, or "TEU DRY", "BOX DRY", "BOX RF"
    int coluna = 0;
    qint64 quantidade = 0;
};

class ResumoCma : public LeiauteMovimento {
public:
    QString mascara() const override { return QStringLiteral("Resumo - Estoque e Movimentacao CMACGM.xlsx"); }

    qsizetype consulta(db::Connection& c, const EntradaMovimento& e) override
    {
        parcelas_.clear();
        const QList<dados::ContagemResumo> contagens = dados::contagensResumo(c, e.armId, e.dia);

        struct Totais {
            bool temTeu = false;
            qint64 teu = 0;
            bool temSeco = false, temReefer = false;
            qint64 seco = 0, reefer = 0;
        };
        QMap<int, Totais> totais;
        for (const dados::ContagemResumo& r : contagens) {
            parcelas_.append({dados::textoTipo(r.tamanho, r.codigoArmador), r.coluna, r.quantidade});
            Totais& t = totais[r.coluna];
            const bool agendamento = r.coluna >= 14;
            // Only sizes 20 and 40 have a TEU weight; a group of another size adds nothing.
            const int tamanho = r.tamanho.isNull() ? 0 : r.tamanho.toInt();
            if ((agendamento || r.especie == QStringLiteral("S")) && (tamanho == 20 || tamanho == 40)) {
                t.temTeu = true;
                t.teu += r.quantidade * (tamanho == 40 ? 2 : 1);
            }
            if (r.especie == QStringLiteral("S")) {
                t.temSeco = true;
                t.seco += r.quantidade;
            } else if (r.especie == QStringLiteral("R")) {
                t.temReefer = true;
                t.reefer += r.quantidade;
            }
        }
        // The visit columns always carry their unit totals (0 when nothing counts); the appointment
        // columns only for what they have.
        for (int coluna : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) {
            const Totais t = totais.value(coluna);
            const bool sempre = coluna < 14;
            if (t.temTeu)
                parcelas_.append({QStringLiteral("TEU DRY"), coluna, t.teu});
            if (sempre || t.temSeco)
                parcelas_.append({QStringLiteral("BOX DRY"), coluna, t.seco});
            if (sempre || t.temReefer)
                parcelas_.append({QStringLiteral("BOX RF"), coluna, t.reefer});
        }
        return parcelas_.size();
    }

    void cabecalho(planilha::Modelo& m, const EntradaMovimento&) override
    {
        const QStringList rotulos = {QStringLiteral("20ST"), QStringLiteral("40ST"), QStringLiteral("40HC"), QStringLiteral("20RF"),
                                     QStringLiteral("40RF"), QStringLiteral("20OT"), QStringLiteral("40OT"), QStringLiteral("20FR"),
                                     QStringLiteral("40FR"), QStringLiteral("45HC")};
        for (int i = 0; i < rotulos.size(); ++i)
            m.escreve(6 + i, 1, rotulos[i]);
    }

    void linha(planilha::Modelo& m, qsizetype i) override
    {
        // Row 10 is labelled "40RF" and takes the line's "40HR"; "40RF" and "45HC" fill no row.
        static const QHash<QString, int> linhas = {
            {QStringLiteral("20DC"), 6},     {QStringLiteral("40DC"), 7},     {QStringLiteral("40HC"), 8},
            {QStringLiteral("20RF"), 9},     {QStringLiteral("40HR"), 10},    {QStringLiteral("20OT"), 11},
            {QStringLiteral("40OT"), 12},    {QStringLiteral("20FR"), 13},    {QStringLiteral("40FR"), 14},
            {QStringLiteral("TEU DRY"), 16}, {QStringLiteral("BOX DRY"), 17}, {QStringLiteral("BOX RF"), 18}};
        const Parcela& p = parcelas_.at(i);
        const int linha = linhas.value(p.tipo, 0);
        if (linha)
            m.soma(linha, p.coluna, double(p.quantidade));
    }

    void fechamento(planilha::Modelo&, const EntradaMovimento&) override {}

private:
    QList<Parcela> parcelas_;
};

}  // namespace

std::unique_ptr<LeiauteMovimento> resumoCma()
{
    return std::make_unique<ResumoCma>();
}

}  // namespace qv::leiautes
