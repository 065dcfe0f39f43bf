#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <optional>

namespace qv::dados {

// What a save over a stored row tells when another workstation changed or removed that row after this
// screen showed it: nothing is written, the clerk shows the row again and sees the other change.
inline const QString kLinhaAlteradaEmOutraEstacao =
    QStringLiteral("Este registro foi alterado em outra estação depois que esta tela o mostrou: nada foi gravado ! "
                   "Mostre-o de novo antes de gravar.");
inline const QString kLinhaExcluidaEmOutraEstacao =
    QStringLiteral("Este registro foi excluído em outra estação depois que esta tela o mostrou: nada foi gravado !");

// The columns of one stored row as a screen read them to show it, kept so that its save can tell
// whether another workstation changed them since. A screen takes it (`tira`) just before it reads the
// row to show it (a change that lands between the two reads is then seen as a change, never missed),
// forgets it when it shows a new row or clears, and hands it to its save (`Gravacao::confereLinha`):
// inside the save's transaction the row is read again and held, and a difference in any of these
// columns refuses the save before anything is written. Only the columns the screen shows and writes
// are compared, so a counter another screen moves (a booking's gone-out count) does not refuse it.
class RetratoLinha {
public:
    RetratoLinha() = default;
    RetratoLinha(QString tabela, QString campoId, QStringList colunas);

    // Reads the row with that id now (a row not there is kept as "not there": a save that finds it
    // still missing goes on, as it would have without the snapshot).
    void tira(db::Connection& c, qint64 id);
    // A new row, or a cleared screen: nothing to compare.
    void esquece();
    // A screen whose own older refusal tells the clerk of such a change or removal in its words keeps
    // them (an empty text keeps the shared message).
    void defineMensagens(QString alterada, QString excluida)
    {
        mensagemAlterada_ = std::move(alterada);
        mensagemExcluida_ = std::move(excluida);
    }
    bool tirado() const { return tirado_; }
    qint64 id() const { return id_; }
    // Where the row stood when read (for tests and messages).
    bool existia() const { return valores_.has_value(); }
    // A column's value as read (null when the row was not there or the column is not kept).
    QVariant valor(const QString& coluna) const;
    // The screen shows this column from an older read (a browse list read before the row changed):
    // the snapshot keeps what the screen shows, so the save is refused as a change made elsewhere.
    void mostradoComo(const QString& coluna, const QVariant& mostrado);

    // Inside the save's transaction, before its writes: reads the row again, holding it until the
    // commit, and throws Recusa (with the focus on `foco`) when it was changed or removed since `tira`.
    void confere(db::Connection& c, QWidget* foco = nullptr) const;
    // Inside the same transaction, after the writes: the row as this save leaves it, to become the
    // snapshot once the commit is through (so a second save from the same screen compares with what
    // the first wrote).
    RetratoLinha releitura(db::Connection& c) const;

private:
    std::optional<QVariantMap> le(db::Connection& c, bool segura) const;

    QString tabela_;
    QString campoId_;
    QStringList colunas_;
    qint64 id_ = 0;
    bool tirado_ = false;
    std::optional<QVariantMap> valores_;
    QString mensagemAlterada_;
    QString mensagemExcluida_;
};

}  // namespace qv::dados
