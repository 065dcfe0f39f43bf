#pragma once

#include "admin/dados/ConsultaLog.h"

#include <QAbstractTableModel>
#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qv {

class ComboNome;
class ParCodigoNome;

// The rows of a log search, newest first, read a block at a time as the grid scrolls down.
class ModeloLog : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloLog(QObject* pai = nullptr);

    // Reads the first block of a search (throws DbError); false when nothing matches.
    bool consulta(db::Connection* c, const dados::FiltroLog& filtro);
    // Back to no search at all (the grid shows nothing).
    void limpa();
    const dados::LinhaDoLog& linha(int i) const { return linhas_.at(i); }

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
    db::Connection* c_ = nullptr;
    dados::FiltroLog filtro_;
    QList<dados::LinhaDoLog> linhas_;
    bool fim_ = true;
};

// The system-log query: by document, screen, user and period, newest first.
class frmLogSistema : public QWidget {
    Q_OBJECT
public:
    explicit frmLogSistema(QWidget* parent = nullptr);

    ModeloLog* modelo() const { return modelo_; }

private:
    void filtrar();
    void limpar();
    void listaProgramas();

    QLineEdit* txtDoc;
    ComboNome* cboProg;
    QLineEdit* txtUsuario;
    ComboNome* cboUsuario;
    QCheckBox* chkData;
    QDateTimeEdit* dtpEnt01;
    QDateTimeEdit* dtpEnt02;
    QPushButton* cmdConsulta;
    QPushButton* cmdLimpar;
    QPushButton* cmdSair;
    QTableView* grdLogs;
    ModeloLog* modelo_;
    ParCodigoNome* usuario_ = nullptr;
};

}  // namespace qv
