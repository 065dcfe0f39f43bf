/*
 * Splits a seal's text into letters and number, and uses both to check, take and re-stamp items of
 * the seal stock. ValidaLacreArmador only reads and explains a refusal; MarcaLacreUsado then does
 * the binding take, since another gate may have taken the seal between the two.
 * RemarcaLacreExportacao later finds that item again by its use stamp, so both cut stamps to the
 * minute in the same way. LacreEmUso is apart from the stock: it looks at the seals recorded on
 * the visits themselves.
 */
#include "containers/regras/Lacres.h"

#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Texto.h"

#include <stdexcept>

namespace qv {

namespace {

// Only the ASCII digits count; QChar::isDigit would also accept digits of other scripts.
bool ehDigito(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// The numeric value of a seal: its numeric part read as a number, 0 when it has none. A part too long
// for a number is no seal number either.
qint64 valorDoLacre(const QString& lacre)
{
    // The conversion fails on an empty text and on overflow, and both become 0. A seal of zeros
    // alone, such as "000", gives 0 too, so callers treat it as a seal without a number.
    bool ok = false;
    const qint64 v = NumeroLacre(lacre).toLongLong(&ok);
    return ok ? v : 0;
}

QString nomeDoArmador(db::Connection& c, qint64 armId)
{
    // A missing line and a line without a name both give an empty text, so the caller's message
    // then just ends after "armador".
    const QVariant v = c.scalar(QStringLiteral("SELECT ARM_NOME FROM ARMADOR WHERE ARM_ID = ?"), {armId});
    return v.isNull() ? QString() : aparaEspacos(v.toString());
}

}  // namespace

QString PrefixoLacre(const QString& lacre)
{
    const QString t = aparaEspacos(lacre);
    int n = t.size();
    // Stopping at n = 1 keeps the first character even when it is a digit: "12345" shrinks to "1",
    // not to an empty prefix. An empty text skips the loop and stays empty.
    while (n > 1 && ehDigito(t[n - 1]))
        --n;
    return t.left(n);
}

QString NumeroLacre(const QString& lacre)
{
    const QString t = aparaEspacos(lacre);
    QString numero;
    for (int i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (!ehDigito(ch))
            continue;
        // The test looks at the character before in the text, not at the last digit kept. In
        // "AB007" the first 0 follows B and is dropped, the second follows a 0 and stays, giving
        // "07" and so the value 7. A 0 at the very start has nothing before it and stays.
        if (ch == QLatin1Char('0') && i > 0 && !ehDigito(t[i - 1]))
            continue;
        numero += ch;
    }
    return numero;
}

// The checks run from the seal itself to its owner and then to its use, and the first that fails
// sets `mensagem`; on success `mensagem` is left as it was, so only the return value tells the
// result. Nothing is locked or reserved here, so a true answer can be outdated by the time of the
// save, and MarcaLacreUsado decides again.
bool ValidaLacreArmador(db::Connection& c, qint64 armId, const QString& lacre, const QString& numeroCntr, QString& mensagem)
{
    const qint64 valor = valorDoLacre(lacre);
    if (valor == 0) {
        mensagem = QStringLiteral("Lacre inválido !");
        return false;
    }
    const QString naoCadastrado = QStringLiteral("Lacre não cadastrado para o armador ") + nomeDoArmador(c, armId);
    // The first seal of any line with this full number must be one of this line's.
    const QVariant dono = c.scalar(QStringLiteral("SELECT B.ARM_ID FROM ARMADOR_LACRE_ITEM I "
                                                  "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                                  "WHERE I.ITE_NUM_LACRE = ? ORDER BY I.ITE_ID LIMIT 1"),
                                   {lacre});
    // An invalid value means that no line has this full number; that case is left to the next
    // query, which also covers a line without stock.
    if (dono.isValid() && dono.toLongLong() != armId) {
        mensagem = naoCadastrado;
        return false;
    }
    db::Leitor l = c.le(QStringLiteral("SELECT I.ITE_NUM_LACRE, I.CRUN_NUMERO, I.CRUN_ID, I.ALC_ID, B.ARM_ID FROM ARMADOR_LACRE_ITEM I "
                                       "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                       "WHERE I.ITE_NUM_LACRE = ? AND I.ITE_NUMERO_LACRE = ? ORDER BY I.ITE_ID LIMIT 1"),
                        {lacre, valor});
    if (!l.proxima()) {
        // The join counts items, so a line that has boxes but no seals in them is treated as
        // having no stock, and its seal is accepted.
        const bool temEstoque = c.scalar(QStringLiteral("SELECT I.ITE_ID FROM ARMADOR_LACRE_ITEM I "
                                                        "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                                        "WHERE B.ARM_ID = ? LIMIT 1"),
                                         {armId})
                                    .isValid();
        if (!temEstoque)
            return true;
        mensagem = naoCadastrado;
        return false;
    }
    const qint64 linhaDoLacre = l.inteiro(QStringLiteral("ARM_ID"));
    if (linhaDoLacre != armId &&
        !c.scalar(QStringLiteral("SELECT ARM_PARC_ID FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? AND ARM_ID_PARCEIRO = ? LIMIT 1"),
                  {linhaDoLacre, armId})
             .isValid()) {
        mensagem = naoCadastrado;
        return false;
    }
    const QString usadoPor = aparaEspacos(l.texto(QStringLiteral("CRUN_NUMERO")));
    // A recorded visit alone does not refuse the seal: the container number must differ too.
    // Saving the same container again with its own seal therefore passes, while a seal without a
    // CRUN_ID counts as free.
    if (!l.nulo(QStringLiteral("CRUN_ID")) && aparaEspacos(l.texto(QStringLiteral("ITE_NUM_LACRE"))) == aparaEspacos(lacre) &&
        usadoPor != aparaEspacos(numeroCntr)) {
        mensagem = QStringLiteral("Lacre já usado pelo container ") + usadoPor;
        return false;
    }
    return true;
}

bool MarcaLacreUsado(db::Connection& c, qint64 armId, const QString& lacre, qint64 crunId, const QDateTime& quando,
                     const QString& numeroCntr, int atividade)
{
    const qint64 valor = valorDoLacre(lacre);
    if (valor == 0)
        return false;
    return c.transaction([&] {
        // The line's own seal, by its full number or by its letters and number.
        QVariant item = c.scalar(QStringLiteral("SELECT I.ITE_ID FROM ARMADOR_LACRE_ITEM I "
                                                "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                                "WHERE B.ARM_ID = ? AND (I.ITE_NUM_LACRE = ? OR "
                                                "(B.ALC_LACRE_LETRA = ? AND I.ITE_NUMERO_LACRE = ?)) ORDER BY I.ITE_ID LIMIT 1"),
                                 {armId, lacre, PrefixoLacre(lacre), valor});
        if (!item.isValid()) {
            // Else the seal with that number of the line's first partner (or of the line itself).
            const QVariant parceiro = c.scalar(
                QStringLiteral("SELECT ARM_ID_PARCEIRO FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? ORDER BY ARM_PARC_ID LIMIT 1"), {armId});
            // Only the partner with the lowest ARM_PARC_ID is tried. Without a partner the line's
            // own boxes are searched again, now by number alone, so a seal typed with other
            // letters can still be found.
            const qint64 linha = parceiro.isValid() && !parceiro.isNull() ? parceiro.toLongLong() : armId;
            item = c.scalar(QStringLiteral("SELECT I.ITE_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                           "WHERE B.ARM_ID = ? AND I.ITE_NUMERO_LACRE = ? ORDER BY I.ITE_ID LIMIT 1"),
                            {linha, valor});
        }
        if (!item.isValid())
            return false;
        const QString numero = aparaEspacos(numeroCntr);
        // Seconds are cut off because RemarcaLacreExportacao looks the item up by equality on
        // ITE_DATA: 14:35:47 is stored as 14:35:00.
        const QDateTime minuto(quando.date(), QTime(quando.time().hour(), quando.time().minute()));
        // The condition on CRUN_ID and CRUN_NUMERO must stay inside the UPDATE; a separate read
        // before it would let two gate-outs both see the seal as free. Activity 0 is bound as a
        // NULL of integer type.
        QSqlQuery q = c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = ?, ITE_DATA = ?, CRUN_NUMERO = ?, ACTVY_ID = ? "
                                            "WHERE ITE_ID = ? AND (CRUN_ID IS NULL OR TRIM(CRUN_NUMERO) = ?)"),
                             {crunId, minuto, numero,
                              atividade == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(atividade), item, numero});
        // No row changed means the item is held by another container. The holder is read only now,
        // for the message, and the exception leaves the transaction block so that the whole save
        // fails instead of going on without its seal.
        if (q.numRowsAffected() == 0) {
            const QVariant outro = c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {item});
            throw Recusa(QStringLiteral("Lacre já usado pelo container ") + (outro.isNull() ? QString() : aparaEspacos(outro.toString())));
        }
        return true;
    });
}

bool RemarcaLacreExportacao(db::Connection& c, qint64 armId, const QString& lacre, qint64 crunId,
                            const QDateTime& carimboAnterior, const QDateTime& carimboNovo, const QString& numeroCntr,
                            int atividade)
{
    const qint64 valor = valorDoLacre(lacre);
    // Without the earlier stamp the item could not be told from a free one, so nothing is
    // searched.
    if (valor == 0 || !carimboAnterior.isValid())
        return false;
    // Must cut exactly as MarcaLacreUsado does; a stamp that kept its seconds would match no
    // stored ITE_DATA.
    auto minuto = [](const QDateTime& d) { return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute())); };
    const QDateTime antes = minuto(carimboAnterior);
    return c.transaction([&] {
        // The search gives the box, not the item; the UPDATE then finds the item in that box by
        // number and old stamp. The stamp is part of both searches, so a seal with the right
        // number but another use time is passed over.
        QVariant caixa = c.scalar(QStringLiteral("SELECT I.ALC_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                                 "WHERE B.ARM_ID = ? AND I.ITE_DATA = ? AND (I.ITE_NUM_LACRE = ? OR "
                                                 "(B.ALC_LACRE_LETRA = ? AND I.ITE_NUMERO_LACRE = ?)) ORDER BY I.ITE_ID LIMIT 1"),
                                  {armId, antes, lacre, PrefixoLacre(lacre), valor});
        if (!caixa.isValid()) {
            const QVariant parceiro = c.scalar(
                QStringLiteral("SELECT ARM_ID_PARCEIRO FROM ARMADOR_PARCEIRO WHERE ARM_ID = ? ORDER BY ARM_PARC_ID LIMIT 1"), {armId});
            const qint64 linha = parceiro.isValid() && !parceiro.isNull() ? parceiro.toLongLong() : armId;
            caixa = c.scalar(QStringLiteral("SELECT I.ALC_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                            "WHERE B.ARM_ID = ? AND I.ITE_NUMERO_LACRE = ? AND I.ITE_DATA = ? ORDER BY I.ITE_ID LIMIT 1"),
                             {linha, valor, antes});
        }
        if (!caixa.isValid())
            return false;
        // The new stamp is cut to the minute as well, so a further correction can find the item
        // again, provided it passes this new moment as `carimboAnterior`.
        c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = ?, ITE_DATA = ?, CRUN_NUMERO = ?, ACTVY_ID = ? "
                              "WHERE ALC_ID = ? AND ITE_NUMERO_LACRE = ? AND ITE_DATA = ?"),
               {crunId, minuto(carimboNovo), aparaEspacos(numeroCntr),
                atividade == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(atividade), caixa, valor, antes});
        return true;
    });
}

// Returns true when the seal is free, the reverse of what the name suggests.
bool LacreEmUso(db::Connection& c, const QString& tipo, const QString& numeroCntr, const QString& lacre)
{
    // A column name cannot be a bound parameter, so it is chosen from two literals; the caller's
    // text never enters the SQL, and an unknown kind throws before any query.
    QString coluna;
    if (tipo == QLatin1String("VENTILACAO"))
        coluna = QStringLiteral("LACRE_VENT");
    else if (tipo == QLatin1String("MAQUINARIO"))
        coluna = QStringLiteral("LACRE_MAQUINA");
    else
        throw std::invalid_argument("tipo de lacre desconhecido: " + tipo.toStdString());
    // Both values are brought to upper case without apostrophes or outer spaces, but the stored
    // seal is compared as it stands, so it matches only if it was saved in that form.
    const QString selo = semApostrofos(lacre).trimmed().toUpper();
    const QString numero = semApostrofos(numeroCntr).trimmed().toUpper();
    // Any visit of another container that carries the seal refuses it, open or closed.
    const QVariant outro = c.scalar(QStringLiteral("SELECT RTRIM(CRUN_NUMERO) FROM CNTR_RUN WHERE %1 = ? AND RTRIM(CRUN_NUMERO) <> ? "
                                                   "ORDER BY CRUN_ID LIMIT 1")
                                        .arg(coluna),
                                    {selo, numero});
    if (!outro.isValid())
        return true;
    // The notice is shown here, unlike in ValidaLacreArmador, so the caller needs no message of
    // its own.
    erro(QStringLiteral("Lacre em uso no container ") + outro.toString() + QStringLiteral(" ! "));
    return false;
}

QStringList ReferenciasLacre(db::Connection& c, qint64 armId)
{
    QStringList refs;
    // Several boxes may share one reference, which DISTINCT folds into one entry; a line without
    // boxes gives an empty list.
    db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT ALC_REF FROM ARMADOR_LACRE WHERE ARM_ID = ? ORDER BY ALC_REF"), {armId});
    while (l.proxima())
        refs << l.texto(QStringLiteral("ALC_REF"));
    return refs;
}

}  // namespace qv
