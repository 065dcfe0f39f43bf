#include "common/dados/RetratoLinha.h"

#include "common/Gravacao.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identificador.h"
#include "platform/db/Leitor.h"

#include <stdexcept>

namespace qv::dados {

RetratoLinha::RetratoLinha(QString tabela, QString campoId, QStringList colunas)
    : tabela_(std::move(tabela)), campoId_(std::move(campoId))
{
    db::exigeIdentificador(tabela_);
    db::exigeIdentificador(campoId_);
    for (const QString& col : colunas) {
        db::exigeIdentificador(col);
        const QString c = col.toUpper();
        if (!colunas_.contains(c))
            colunas_ << c;
    }
    if (colunas_.isEmpty())
        throw std::invalid_argument("RetratoLinha: nenhuma coluna");
}

std::optional<QVariantMap> RetratoLinha::le(db::Connection& c, bool segura) const
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(colunas_.join(QStringLiteral(", ")), tabela_, campoId_);
    if (segura)
        sql += c.dialect().seguraLinhas();
    db::Leitor l = c.le(sql, {id_});
    if (!l.proxima())
        return std::nullopt;
    QVariantMap m;
    for (const QString& col : colunas_)
        m.insert(col, l.valor(col));
    while (l.proxima()) {
    }
    return m;
}

void RetratoLinha::tira(db::Connection& c, qint64 id)
{
    if (tabela_.isEmpty())
        throw std::logic_error("RetratoLinha: sem tabela");
    id_ = id;
    valores_ = le(c, false);
    tirado_ = true;
}

QVariant RetratoLinha::valor(const QString& coluna) const
{
    return valores_ ? valores_->value(coluna.toUpper()) : QVariant();
}

void RetratoLinha::mostradoComo(const QString& coluna, const QVariant& mostrado)
{
    if (valores_ && valores_->contains(coluna.toUpper()))
        valores_->insert(coluna.toUpper(), mostrado);
}

void RetratoLinha::esquece()
{
    tirado_ = false;
    id_ = 0;
    valores_.reset();
}

void RetratoLinha::confere(db::Connection& c, QWidget* foco) const
{
    if (!tirado_)
        return;
    const std::optional<QVariantMap> agora = le(c, true);
    if (valores_ && !agora)
        throw Recusa(mensagemExcluida_.isEmpty() ? kLinhaExcluidaEmOutraEstacao : mensagemExcluida_, foco);
    if (agora && (!valores_ || *agora != *valores_))
        throw Recusa(mensagemAlterada_.isEmpty() ? kLinhaAlteradaEmOutraEstacao : mensagemAlterada_, foco);
}

RetratoLinha RetratoLinha::releitura(db::Connection& c) const
{
    RetratoLinha r = *this;
    if (tirado_)
        r.valores_ = le(c, false);
    return r;
}

}  // namespace qv::dados
