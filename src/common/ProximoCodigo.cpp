#include "common/ProximoCodigo.h"

#include <QRegularExpression>

namespace qv {

qint64 ProximoCodigo(db::Connection& c, const QString& tabela, const QString& campo)
{
    exigeIdentificador(tabela);
    exigeIdentificador(campo);
    const QString t = tabela.toUpper();
    const QString f = campo.toUpper();
    return c.transaction([&] {
        // The first call for a table creates its row; a second workstation doing the same at once waits
        // on the key and then finds the row.
        c.exec(QStringLiteral("INSERT INTO CONTADOR_CODIGO (CONT_TABELA, CONT_CAMPO, CONT_ULTIMO) VALUES (?, ?, 0) "
                              "ON CONFLICT (CONT_TABELA, CONT_CAMPO) DO NOTHING"),
               {t, f});
        // The row lock taken here is held until the caller's save commits: the next workstation waits
        // and then reads the counter this one left.
        const QString maior = QStringLiteral("COALESCE((SELECT MAX(%1) FROM %2), 0)").arg(f, t);
        const QVariant v = c.scalar(QStringLiteral("UPDATE CONTADOR_CODIGO SET CONT_ULTIMO = "
                                                   "CASE WHEN CONT_ULTIMO > %1 THEN CONT_ULTIMO ELSE %1 END + 1 "
                                                   "WHERE CONT_TABELA = ? AND CONT_CAMPO = ? RETURNING CONT_ULTIMO")
                                        .arg(maior),
                                    {t, f});
        if (!v.isValid())
            throw db::DbError(-1, QStringLiteral("Contador de %1.%2 não encontrado.").arg(t, f));
        return v.toLongLong();
    });
}

}  // namespace qv
