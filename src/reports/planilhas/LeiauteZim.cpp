// The inventory of a line's units in stock, every depot: one sheet row per open visit from row 3, columns
// A to L, and a total line below the last unit.

#include "reports/dados/PlanilhasMovimento.h"
#include "reports/planilhas/Leiautes.h"

namespace qv::leiautes {

namespace {

class InventarioZim : public LeiauteMovimento {
public:
    QString mascara() const override { return QStringLiteral("INVENTARIO_ZIM.xls"); }

    qsizetype consulta(db::Connection& c, const EntradaMovimento& e) override
    {
        unidades_ = dados::inventarioDoArmador(c, e.armId);
        return unidades_.size();
    }

    void cabecalho(planilha::Modelo&, const EntradaMovimento& e) override
    {
        linha_ = 3;
        servidor_ = e.dataServidor;
    }

    void linha(planilha::Modelo& m, qsizetype i) override
    {
        const dados::UnidadeInventario& u = unidades_.at(i);
        const int l = linha_++;
        m.escreve(l, 1, u.numero.mid(0, 4) + QLatin1Char(' ') + u.numero.mid(4, 6) + QLatin1Char('-') + u.numero.mid(10, 1));
        m.escreve(l, 2, u.tipo);
        m.escreve(l, 3, u.tara);
        m.escreve(l, 4, u.payload);
        // Text, so that the spreadsheet keeps the month as written.
        m.escreve(l, 5, u.fabricacao.isValid() ? u.fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        m.escreve(l, 6, u.carga);
        m.escreve(l, 7, u.entrada.isValid() ? QVariant(u.entrada) : QVariant());
        m.escreve(l, 8, u.nomeStatus);
        m.escreve(l, 9, u.nomeStatusMaquina);
        const QVariant noDeposito = dias(u, QDateTime(servidor_, QTime(0, 0)));
        m.escreve(l, 10, noDeposito.isNull() ? QString() : noDeposito.toString());
        m.escreve(l, 11, marco(u));
        m.escreve(l, 12, u.avaria);
    }

    void fechamento(planilha::Modelo& m, const EntradaMovimento&) override
    {
        m.escreve(linha_, 1, QStringLiteral("TOTAL DE CONTÊINERES:") + QString::number(unidades_.size()));
    }

private:
    // Calendar days from the gate-in's date to D's; null when either is missing.
    static QVariant dias(const dados::UnidadeInventario& u, const QDateTime& d)
    {
        if (!u.entrada.isValid() || !d.isValid())
            return {};
        return qlonglong(u.entrada.date().daysTo(d.date()));
    }

    static QDateTime primeiro(std::initializer_list<QDateTime> datas)
    {
        for (const QDateTime& d : datas)
            if (d.isValid())
                return d;
        return {};
    }

    // Days until the milestone of the structure status, or "XXXXXX" for a status without one.
    QVariant marco(const dados::UnidadeInventario& u) const
    {
        const QDateTime servidor(servidor_, QTime(0, 0));
        QDateTime d;
        if (u.status == QStringLiteral("OK"))
            d = primeiro({u.disponivel, u.oficinaSaida, u.vistoria, servidor});
        else if (u.status == QStringLiteral("WS"))
            d = servidor;
        else if (u.status == QStringLiteral("AR"))
            d = u.vistoria;
        else if (u.status == QStringLiteral("AE"))
            d = primeiro({u.autorizacaoReparo, u.vistoria});
        else if (u.status == QStringLiteral("RE"))
            d = primeiro({u.oficinaEntrada, u.vistoria});
        else
            return QStringLiteral("XXXXXX");
        return dias(u, d);
    }

    QList<dados::UnidadeInventario> unidades_;
    QDate servidor_;
    int linha_ = 3;
};

}  // namespace

std::unique_ptr<LeiauteMovimento> inventarioZim()
{
    return std::make_unique<InventarioZim>();
}

}  // namespace qv::leiautes
