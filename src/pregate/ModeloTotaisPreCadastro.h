#pragma once

#include "gate/dados/PreCadastros.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace qv {

// A totals grid of the open release pre-registrations: a fixed set of columns, each bound to a field of
// the groups by name (TotalPreCadastros::campo), rows kept until the next refresh. A heading click may
// order the rows by a column, ascending (empty values first, equal values keep their order). Grids that
// leave the cargo out may still be grouped by it: their rows then carry the cargo as a tip, so two rows
// that look alike say what tells them apart.
class ModeloTotaisPreCadastro : public QAbstractTableModel {
public:
    struct Coluna {
        QString titulo;
        QString campo;
        Qt::Alignment alinhamento = Qt::AlignLeft;
        int largura = 80;   // pixels
    };

    ModeloTotaisPreCadastro(QList<Coluna> colunas, bool cargaNaDica, QObject* pai = nullptr);

    void defineLinhas(QList<dados::TotalPreCadastros> linhas);
    void limpa() { defineLinhas({}); }
    void ordenaPor(int coluna);
    const QList<Coluna>& colunas() const { return colunas_; }
    const QList<dados::TotalPreCadastros>& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    QList<Coluna> colunas_;
    bool cargaNaDica_ = false;
    QList<dados::TotalPreCadastros> linhas_;
};

}  // namespace qv
