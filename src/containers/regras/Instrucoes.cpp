/*
 * Finds the instructions and port restrictions that concern a movement, and writes the two changes
 * made to container instructions: completing those of a visit and adding the off-hire text. The
 * lookups only read and return an id or a yes/no. The completing statement is built in one place
 * and used both directly and as part of a batch. The off-hire routine reads the unit's current
 * instruction first and chooses between insert, update and no write from what it finds.
 */
#include "containers/regras/Instrucoes.h"

#include "common/Texto.h"

namespace qv {

std::optional<qint64> InstrucaoPendenteCntr(db::Connection& c, const QString& numero)
{
    // `numero` is compared exactly as given, so the caller must pass it in the stored form, unlike
    // the booking number below, which is normalised here.
    db::Leitor l = c.le(QStringLiteral("SELECT I.INST_ID, I.INST_ATIVO FROM INSTRUCAO I "
                                       "INNER JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                       "WHERE C.CNTR_NUMERO = ? AND (I.INST_COMPLETED = 'F' OR I.INST_COMPLETED IS NULL) "
                                       "ORDER BY I.INST_ID LIMIT 1"),
                        {numero});
    // The active flag is tested after the row is picked, not in the WHERE clause: an inactive open
    // instruction ends the search with nullopt.
    if (!l.proxima() || l.texto(QStringLiteral("INST_ATIVO")) != QLatin1String("T"))
        return std::nullopt;
    return l.inteiro(QStringLiteral("INST_ID"));
}

std::optional<qint64> InstrucaoBooking(db::Connection& c, const QString& numeroBooking)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT I.INST_BKG_ID FROM INSTRUCAO_BOOKING I "
                                               "INNER JOIN BOOKING B ON B.BKG_ID = I.BKG_ID WHERE B.BKG_NUMERO = ? "
                                               "ORDER BY I.INST_BKG_ID LIMIT 1"),
                                {semApostrofos(numeroBooking).trimmed().toUpper()});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

bool RestricaoPortoArmador(db::Connection& c, qint64 armId, qint64 portId)
{
    return c.scalar(QStringLiteral("SELECT RESTRI_ID FROM RESTRICAO_PORTOS WHERE PORT_ID = ? AND ARM_ID = ? LIMIT 1"),
                    {portId, armId})
        .isValid();
}

db::Comando ComandoConcluiInstrucoesCrun(qint64 crunId)
{
    // Matches by visit only, so an instruction not yet linked to one, such as a newly inserted
    // off-hire, is not completed by it.
    return {QStringLiteral("UPDATE INSTRUCAO SET INST_COMPLETED = 'T' WHERE CRUN_ID = ?"), {crunId}};
}

void ConcluiInstrucoesCrun(db::Connection& c, qint64 crunId)
{
    const db::Comando k = ComandoConcluiInstrucoesCrun(crunId);
    c.transaction([&] { c.exec(k.sql, k.params); });
}

void InstrucaoOffHire(db::Connection& c, qint64 cntrId, const QString& usuario)
{
    c.transaction([&] {
        // Open instructions sort as 0 and completed ones as 1, then the newest comes first. With 7
        // open and 9 completed, 7 is chosen; with 8 and 9 both completed, 9 is.
        db::Leitor l = c.le(QStringLiteral("SELECT INST_ID, INST_ATIVO, INST_COMPLETED, INST_TEXTO FROM INSTRUCAO "
                                           "WHERE CNTR_ID = ? "
                                           "ORDER BY CASE WHEN INST_COMPLETED = 'F' OR INST_COMPLETED IS NULL THEN 0 ELSE 1 END, "
                                           "INST_ID DESC LIMIT 1"),
                            {cntrId});
        if (!l.proxima()) {
            // CRUN_ID is left out, so the new row belongs to no visit. The date comes from the
            // database's clock expression, spliced in as SQL. INST_USER is set only here; the
            // updates below keep the user and date already stored.
            c.exec(QStringLiteral("INSERT INTO INSTRUCAO (INST_TEXTO, CNTR_ID, INST_DATA, INST_USER, INST_COMPLETED, INST_ATIVO, "
                                  "TYPE_INS_ID) VALUES (?, ?, %1, ?, 'F', 'T', 3)")
                       .arg(c.dialect().agora()),
                   {kTextoOffHire, cntrId, usuario});
            return;
        }
        const qint64 id = l.inteiro(QStringLiteral("INST_ID"));
        // Null is asked for separately because the text alone need not tell it from an empty
        // string. A flag stored as an empty string is not null and matches neither branch below.
        const bool semAtivo = l.nulo(QStringLiteral("INST_ATIVO"));
        const QString ativo = l.texto(QStringLiteral("INST_ATIVO"));
        const QString completo = l.texto(QStringLiteral("INST_COMPLETED"));
        const bool semTexto = l.nulo(QStringLiteral("INST_TEXTO"));
        const QString texto = l.texto(QStringLiteral("INST_TEXTO"));
        // A stored "LAVAR" becomes "LAVAR", a line break and the off-hire text. It is used only
        // when a text exists, otherwise the result would start with an empty line.
        const QString acrescido = texto + QStringLiteral("\r\n") + kTextoOffHire;
        // Completion is not looked at in this branch: a completed instruction with a null flag
        // also takes the text, and INST_COMPLETED stays as it was.
        if (semAtivo) {
            if (semTexto)
                c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ? WHERE INST_ID = ?"), {kTextoOffHire, id});
            else
                c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ?, INST_ATIVO = 'T' WHERE INST_ID = ?"), {acrescido, id});
        } else if (ativo == QLatin1String("T") && completo == QLatin1String("F")) {
            c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = ? WHERE INST_ID = ?"), {semTexto ? kTextoOffHire : acrescido, id});
        }
    });
}

}  // namespace qv
