/*
 * Builds and reads the small widgets of the workshop screens and feeds their grid and totals.
 * Typed text goes from a masked box through the date and hour parsers to one moment, while repair
 * lines go into the table model, which formats them on request. The totals frame creates its
 * labels once and hands their pointers back in row structures, through which later calls fill or
 * clear them.
 */
#include "repair/TelaOficina.h"

#include "common/Campos.h"
#include "repair/FormatosEstimativa.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qv::oficina {

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, mascara);
    return c;
}

bool vazia(const QLineEdit* caixa)
{
    // Any digit counts as typed, so "1_/__/____" is not empty although it does not parse as a date
    // either. Callers can thus tell a blank box from a wrong one.
    for (const QChar ch : textoMascarado(caixa))
        if (ch.isDigit())
            return false;
    return true;
}

void esvazia(QLineEdit* caixa) { caixa->clear(); }

QDate dataDe(const QLineEdit* caixa) { return QDate::fromString(textoMascarado(caixa), QStringLiteral("dd/MM/yyyy")); }

QTime horaDe(const QLineEdit* caixa) { return QTime::fromString(textoMascarado(caixa), QStringLiteral("HH:mm")); }

QDateTime momento(const QLineEdit* data, const QLineEdit* hora)
{
    const QDate d = dataDe(data);
    const QTime h = horaDe(hora);
    // Both parts are tested because Qt turns a valid date with an invalid time into midnight,
    // which would pass for a typed hour.
    return d.isValid() && h.isValid() ? QDateTime(d, h) : QDateTime();
}

void ModeloLinhasReparo::define(QList<dados::LinhaReparo> linhas)
{
    // The reset calls must enclose the swap: views drop their old indexes and read the row count
    // again, so none keeps a row the new list lacks.
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

QVariant ModeloLinhasReparo::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= linhas_.size() || (papel != Qt::DisplayRole && papel != Qt::TextAlignmentRole))
        return {};
    // Columns 5 to 9 hold numbers and line up on the right; the texts before them keep the view's
    // default.
    if (papel == Qt::TextAlignmentRole)
        return i.column() >= 5 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    const dados::LinhaReparo& l = linhas_.at(i.row());
    switch (i.column()) {
    // Pads the item number with zeros to five places: 7 shows as "00007", and a longer number is
    // not cut.
    case 0: return QStringLiteral("%1").arg(l.item, 5, 10, QLatin1Char('0'));
    case 1: return l.status;
    case 2: return l.servCode;
    case 3: return l.localCode;
    case 4: return l.damagCode;
    case 5: return est::valor(l.quant);
    case 6: return est::valor(l.horas);
    case 7: return est::valor(l.comprimento);
    case 8: return est::valor(l.largura);
    case 9: return est::valor(l.vlrGeral);
    default: return {};
    }
}

QVariant ModeloLinhasReparo::headerData(int secao, Qt::Orientation o, int papel) const
{
    // The order must match the cases in data(), and the ten entries the column count.
    static const char* const titulos[10] = {"Item", "Status", "Cod.Serv", "Local Avarias", "Avarias", "Qtys", "Hrs.", "Comp.", "Larg.", "Total$"};
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < 10)
        return QString::fromUtf8(titulos[secao]);
    return QAbstractTableModel::headerData(secao, o, papel);
}

void LinhaTotais::mostra(const dados::TotalGrupo& t) const
{
    horas->setText(est::valor(t.horas));
    hh->setText(est::valor(t.maoDeObra));
    material->setText(est::valor(t.material));
    geral->setText(est::valor(t.geral()));
}

void LinhaTotais::limpa() const
{
    for (QLabel* l : {horas, hh, material, geral})
        l->clear();
}

LinhaTotais linhaTotais(QWidget* pai, QGridLayout* grade, int linha, const QString& titulo, const QStringList& nomes)
{
    grade->addWidget(new QLabel(titulo, pai), linha, 0);
    LinhaTotais t;
    // Pointers to the fields let one loop create all four labels. The order here, in `nomes` and
    // in the column headings of quadroTotais must agree; a list shorter than four leaves the
    // remaining labels unnamed.
    QLabel** alvos[4] = {&t.horas, &t.hh, &t.material, &t.geral};
    for (int i = 0; i < 4; ++i) {
        *alvos[i] = rotulo(pai, nomes.value(i));
        (*alvos[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*alvos[i])->setMinimumWidth(90);
        // Column 0 holds the row's heading, so label 0 goes to column 1 and label 3 to column 4.
        grade->addWidget(*alvos[i], linha, i + 1);
    }
    return t;
}

QWidget* quadroTotais(QWidget* pai, const QList<LinhaDoQuadro>& linhas)
{
    auto* quadro = new QWidget(pai);
    auto* grade = new QGridLayout(quadro);
    const QStringList colunas{QStringLiteral("Qtde HH"), QStringLiteral("Total HH"), QStringLiteral("Total Material"), QStringLiteral("Total Geral")};
    for (int i = 0; i < 4; ++i)
        grade->addWidget(new QLabel(colunas[i], quadro), 0, i + 1);
    // Row 0 is taken by the column headings. Each `destino` must point to a live row structure,
    // and the labels written there belong to the frame and die with it.
    int linha = 1;
    for (const LinhaDoQuadro& l : linhas)
        *l.destino = linhaTotais(quadro, grade, linha++, l.titulo,
                                 {QStringLiteral("lblQtdHoras") + l.sufixo, QStringLiteral("lblTotalHH") + l.sufixo,
                                  QStringLiteral("lblTotMaterial") + l.sufixo, QStringLiteral("lblTotGeral") + l.sufixo});
    return quadro;
}

}  // namespace qv::oficina
