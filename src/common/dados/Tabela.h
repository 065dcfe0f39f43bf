#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace qv::dados {

// One column's value for a write.
struct Valor {
    QString coluna;
    QVariant valor;   // a null QVariant writes null
};

// The statements every one-table register needs, by id, with every value bound. Table and column names
// come from the program and are checked as plain identifiers; values never become SQL text. The
// register shape and the field binder use it; a table family with rules of its own gets a data module
// that may call it.
class Tabela {
public:
    Tabela(QString tabela, QString campoId);

    const QString& nome() const { return tabela_; }
    const QString& campoId() const { return campoId_; }

    // The row with that id: the given columns (and the id), keyed by upper-case column name; nullopt
    // when no row has it.
    std::optional<QVariantMap> le(db::Connection& c, qint64 id, const QStringList& colunas) const;
    bool existe(db::Connection& c, qint64 id) const;
    // Adds a row and returns its id (the database's identity, or the id given among the values).
    qint64 insere(db::Connection& c, const QList<Valor>& valores) const;
    // Changes the columns of the row with that id; false when no row has it.
    bool altera(db::Connection& c, qint64 id, const QList<Valor>& valores) const;
    // Writes the row: changes it when it exists, adds it otherwise (a row another workstation deleted
    // meanwhile is added again). Returns the row's id and whether it was added.
    struct Gravado {
        qint64 id = 0;
        bool incluido = false;
    };
    Gravado grava(db::Connection& c, qint64 id, const QList<Valor>& valores) const;
    // Deletes the row; false when no row had it.
    bool exclui(db::Connection& c, qint64 id) const;
    // True when a row other than `id` (0: any row) holds `valor` in `coluna`.
    bool valorEmOutraLinha(db::Connection& c, const QString& coluna, const QVariant& valor, qint64 id = 0) const;

private:
    QString tabela_;
    QString campoId_;
};

// A table that holds a foreign key to `tabela` and a row of it that names `id` there: what keeps a row
// from being deleted. Read from the database's own catalogue, so it covers every reference the schema
// declares, on both engines.
struct Referencia {
    QString tabela;   // upper case, as the schema names it
    QString coluna;
};
// Every table whose rows still name that row of `tabela` (by its primary key `campoId`), in the
// catalogue's order; empty when nothing refers to it.
QList<Referencia> referenciasAoRegistro(db::Connection& c, const QString& tabela, const QString& campoId, qint64 id);

// What a table is called in the messages ("DEPOSITOS" -> "Depósitos"); the table's name, in words,
// for a table without a name of its own.
QString rotuloDaTabela(const QString& tabela);

}  // namespace qv::dados
