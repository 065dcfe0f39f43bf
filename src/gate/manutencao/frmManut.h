#pragma once

// The visit search of visit maintenance ("Manutenção (Entrada / Saida)"): every visit of the containers
// whose number begins with the typed text, in every depot, newest gate-in first, read a block at a time
// as the grid scrolls. A double-click hands the visit (repasse().CrunSelecionado) to the gate-in
// correction (the "Mov.Entrada" column) or the gate-out correction (any other column).

#include "gate/manutencao/dados/Manutencao.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;

namespace qv::manutencao {

// The rows of msfTrack: 11 columns (0, 9 and 10 hidden), read by blocks.
class ModeloVisitasManut : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloVisitasManut(QObject* pai = nullptr);
    void limpa();
    // The first block of the visits whose number begins with `prefixo`. Throws DbError.
    void carrega(const QString& prefixo);
    const QList<dados::VisitaManutencao>& linhas() const { return linhas_; }
    QString texto(int linha, int coluna) const;
    void pinta(int linha, int coluna, const QColor& cor);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

    static constexpr int kLinhasPorBloco = 128;

signals:
    void falhaLeitura(const QString& texto);

private:
    QString prefixo_;
    QList<dados::VisitaManutencao> linhas_;
    bool fim_ = true;
    QHash<quint64, QColor> cores_;
};

class frmManut : public QWidget {
    Q_OBJECT
public:
    explicit frmManut(QWidget* pai = nullptr);

    // Empties the list (called right before Lista_Grid).
    void Mostra_Grid();
    // Lists the visits of the search box's current text (normalised) into the emptied list.
    void Lista_Grid();

    ModeloVisitasManut* modelo() const { return modelo_; }

private:
    void consultar();
    void clique(const QModelIndex& i);
    void duploClique(const QModelIndex& i);

    QLineEdit* txtDado;
    QPushButton* cmdConsultar;
    QTableView* msfTrack;
    QPushButton* cmdSair;
    ModeloVisitasManut* modelo_;
    int LinhaMarcada = -1;
    int ColunaMarcada = 0;
};

}  // namespace qv::manutencao
