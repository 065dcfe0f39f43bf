/*
 * Keeps the depot's container seals in the database: boxes per line, numbered items in each box,
 * loose withdrawals and the statements behind the seal reports. A typed range goes through
 * confereFaixa, and the FaixaValida it yields feeds lacreJaCadastrado and incluiFaixa, which build
 * the seal texts with the same helpers and so agree on them. An item's ACTVY_ID carries its state:
 * null is available, -1 is loosely withdrawn, a positive value is the activity of the visit that
 * took it. Withdrawals read their items through itensDaRetirada, confereRetirada judges such a
 * map, and gravaRetirada repeats the availability test row by row as it writes. The writing
 * functions run the change and its log entry in one transaction, and a refusal inside it is thrown
 * as Recusa.
 */
#include "seals/dados/Lacres.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "platform/report/Execucao.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace qv::dados {

namespace {

const QString kPrograma = QStringLiteral("Armador-Lacres");

// Trims the document and routine texts, leaves activity and user as given, and stamps kPrograma on
// the entry. The callers run it inside their own transaction, so a refused or failed change leaves
// no log entry behind.
void loga(db::Connection& c, const QString& documento, const QString& rotina, const QString& atividade, const QString& usuario)
{
    insereLog(c, {aparaEspacos(documento), aparaEspacos(rotina), atividade, usuario, kPrograma});
}

// A typed container or seal text as it enters a search: without apostrophes, trimmed.
QString textoDaPesquisaLacre(const QString& t) { return semApostrofos(t).trimmed(); }

// Typed nulls for binding: the QVariant is null but still carries a kind of value, integer here
// and text in nuloTexto, where a bare QVariant() would carry no type at all.
QVariant nuloInteiro() { return QVariant(QMetaType::fromType<qint64>()); }
QVariant nuloTexto() { return QVariant(QMetaType::fromType<QString>()); }

// The columns and joins of the seal lists.
const QString kColunasLista = QStringLiteral(
    "SELECT A.ARM_CODE, B.ALC_REF, B.ALC_LACRE_LETRA, I.ITE_ID, I.ITE_NUM_LACRE, I.ITE_NUMERO_LACRE, I.ITE_DATA, I.CRUN_NUMERO, "
    "I.ACTVY_ID, T.ACTVY_NOME FROM ARMADOR_LACRE_ITEM I "
    "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
    "INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
    "LEFT JOIN ATIVIDADES T ON T.ACTVY_ID = I.ACTVY_ID ");

// Turns rows of kColunasLista into display lines; the reader must come from a query with those
// columns, since they are read by name.
QList<LinhaLacre> leLista(db::Leitor l)
{
    QList<LinhaLacre> linhas;
    while (l.proxima()) {
        LinhaLacre r;
        r.armador = aparaEspacos(l.texto(QStringLiteral("ARM_CODE")));
        r.caixa = aparaEspacos(l.texto(QStringLiteral("ALC_REF")));
        const bool datado = !l.nulo(QStringLiteral("ITE_DATA"));
        if (datado)
            r.data = l.dataHora(QStringLiteral("ITE_DATA")).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        // The container shows only together with a date, so an item with a container number but no
        // ITE_DATA lists with an empty container.
        if (datado && !l.nulo(QStringLiteral("CRUN_NUMERO")))
            r.container = aparaEspacos(l.texto(QStringLiteral("CRUN_NUMERO")));
        // An item without a number shows its box's letters in place of a seal text.
        r.lacre = l.nulo(QStringLiteral("ITE_NUMERO_LACRE")) ? aparaEspacos(l.texto(QStringLiteral("ALC_LACRE_LETRA")))
                                                               : aparaEspacos(l.texto(QStringLiteral("ITE_NUM_LACRE")));
        // -1 is the code gravaRetirada writes for a loose withdrawal, so its name is given here
        // rather than taken from ATIVIDADES.
        if (!l.nulo(QStringLiteral("ACTVY_ID")) && l.inteiro(QStringLiteral("ACTVY_ID")) == -1)
            r.atividade = QStringLiteral("Retirada Avulsa");
        else
            r.atividade = aparaEspacos(l.texto(QStringLiteral("ACTVY_NOME")));
        linhas << r;
    }
    return linhas;
}

// Accepts ASCII 0 to 9 and nothing else: a sign, a separator, a blank or a digit of another script
// fails, and so does an empty text. QChar::isDigit would let the digits of other scripts through.
bool soDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

// ---- Seal numbers ---------------------------------------------------------------------------------

int larguraFaixa(const QString& inicial, const QString& final_)
{
    // The longer typed text sets the width, so leading zeros count: "0001" to "120" gives 4, and
    // the seals come out as 0001 up to 0120.
    return int(std::max(inicial.trimmed().size(), final_.trimmed().size()));
}

// Pads with zeros on the left up to largura and puts the trimmed letters around the digits: 42 at
// width 6 with the initial letters "AB" gives "AB000042". A number with more digits than the width
// is written in full, not cut.
QString textoLacre(qint64 n, int largura, const QString& letrasIniciais, const QString& letrasFinais)
{
    const QString digitos = QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0'));
    return letrasIniciais.trimmed() + digitos + letrasFinais.trimmed();
}

// Lists the numbers from inicial upwards at the given step; final_ itself is in only when the step
// lands on it, so 100 to 125 by 10 gives 100, 110 and 120. A step of zero or less gives an empty
// list, because the loop could not reach its end with it.
QList<qint64> numerosDaFaixa(qint64 inicial, qint64 final_, int passo)
{
    QList<qint64> numeros;
    if (passo <= 0)
        return numeros;
    // Counted in 64 bits, so a step past the 32-bit limit ends the run instead of wrapping.
    for (qint64 n = inicial; n <= final_; n += passo)
        numeros << n;
    return numeros;
}

// Letters are repeated on both ends of the text, but only if just one of the two sides is filled:
// "AB" in front of 001 and 010 gives "AB001-AB010", "X" behind them gives "001X-010X". With both
// sides filled neither is shown. The numbers keep their typed zeros.
QString textoDaFaixa(const QString& inicial, const QString& final_, const QString& letrasIniciais, const QString& letrasFinais)
{
    const QString ini = letrasIniciais.trimmed();
    const QString fin = letrasFinais.trimmed();
    const QString l = (!ini.isEmpty() && fin.isEmpty()) ? ini : QString();
    const QString f = (!fin.isEmpty() && ini.isEmpty()) ? fin : QString();
    return l + inicial.trimmed() + f + QLatin1Char('-') + l + final_.trimmed() + f;
}

std::optional<double> valorNumerico(const QString& texto)
{
    // The workstation's number format, digit grouping included ("1.000" is a thousand, "1.000,5"
    // a thousand and a half); a text it does not read is tried with a decimal point, as before.
    const QString t = texto.trimmed();
    bool ok = false;
    double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Qt's conversions read words such as "inf" and "nan" as numbers, hence the test for a finite
    // value. An empty text fails both conversions and gives no value.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. The value must fit an int for the cast to be defined;
// confereFaixa tests its upper limit before calling this.
int arredondaPar(double v)
{
    return int(std::nearbyint(v));   // the default rounding mode: halves to the even neighbour
}

std::optional<qint64> numeroDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (!soDigitos(t))
        return std::nullopt;
    // The look-ahead needs one character after the zeros, so at least one digit stays: "0042"
    // becomes "42" and "000" becomes "0".
    const QString semZeros = QString(t).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    // Leading zeros are gone by now, so the length measures the number itself. Ten digits fit in
    // 64 bits, which lets toLongLong run without a failure check before the real limit is tested.
    if (semZeros.size() > 10)
        return std::nullopt;
    const qint64 v = semZeros.toLongLong();
    if (v > kMaiorNumeroLacre)
        return std::nullopt;
    return v;
}

std::optional<qint64> numeroDaRetirada(const QString& texto)
{
    // The row keeps the range's numbers as whole numbers: a text that is none (a fraction, a number
    // beyond what a double holds exactly) is refused rather than cut to one that was not typed.
    const auto v = valorNumerico(texto);
    // 9007199254740992 is 2^53, up to which a double holds each whole number exactly. "1.000"
    // passes as 1000, "10,5" is refused. A negative whole number passes too: itensDaRetirada finds
    // no item for it, and confereRetirada then reports the range as not registered.
    if (!v || *v != std::floor(*v) || std::abs(*v) > 9007199254740992.0)
        return std::nullopt;
    return qint64(*v);
}

// Checks one field after the other and returns the first failure with the field it concerns, so
// the order of the tests decides which message appears when several entries are wrong.
std::variant<FaixaValida, FalhaFaixa> confereFaixa(const FaixaLacres& f, const QString& referencia)
{
    using C = FalhaFaixa::Campo;
    const QString ini = f.letrasIniciais.trimmed();
    const QString fin = f.letrasFinais.trimmed();
    // A range carries letters on one side at most, which is why FaixaValida can do with a single
    // text and a flag for its side.
    if (!ini.isEmpty() && !fin.isEmpty())
        return FalhaFaixa{C::Letras, QStringLiteral("Favor, informar Letras Inicias ou Finais !")};
    const auto base = valorNumerico(f.base);
    if (!base)
        return FalhaFaixa{C::Base, QStringLiteral("Base não numérica !")};
    // The tests run left to right: the bounds come first, so a value above kMaiorPasso never
    // reaches the conversion to int. The rounded step is tested as well, since a base of 0.5 is
    // above zero yet rounds to 0 and would give a range with no numbers.
    if (*base <= 0 || *base > kMaiorPasso || arredondaPar(*base) <= 0)
        return FalhaFaixa{C::Base, QStringLiteral("Base inválida !")};
    if (referencia.isEmpty())
        return FalhaFaixa{C::Referencia, QStringLiteral("Referência não informada !")};
    const auto a = numeroDigitado(f.inicial);
    if (!a)
        return FalhaFaixa{C::Inicial, QStringLiteral("Numeração Inicial dos Lacres inválida !")};
    const auto b = numeroDigitado(f.final_);
    if (!b)
        return FalhaFaixa{C::Final, QStringLiteral("Numeração Final dos Lacres inválida !")};
    // Equal ends are allowed and make a range of one seal.
    if (*b < *a)
        return FalhaFaixa{C::Ordem, QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !")};
    FaixaValida v;
    v.inicial = *a;
    v.final_ = *b;
    v.passo = arredondaPar(*base);
    // The width comes from the typed texts, not from the parsed numbers, which have lost their
    // leading zeros.
    v.largura = larguraFaixa(f.inicial, f.final_);
    v.letras = ini.isEmpty() ? fin : ini;
    v.letrasNoInicio = !ini.isEmpty();
    // The letters go to the box trimmed: every look-up by box letters compares the trimmed text, so
    // letters stored with a blank would put the box out of their reach.
    return v;
}

// ---- Lines and boxes --------------------------------------------------------------------------------

QList<LinhaArmador> armadoresDosLacres(db::Connection& c)
{
    QList<LinhaArmador> linhas;
    // A line with ARM_COMPLETED filled is left out of the list.
    db::Leitor l = c.le(QStringLiteral("SELECT ARM_ID, ARM_CODE, ARM_NOME FROM ARMADOR WHERE ARM_COMPLETED IS NULL ORDER BY ARM_ID"));
    while (l.proxima())
        linhas << LinhaArmador{l.inteiro(QStringLiteral("ARM_ID")), aparaEspacos(l.texto(QStringLiteral("ARM_CODE"))),
                               aparaEspacos(l.texto(QStringLiteral("ARM_NOME")))};
    return linhas;
}

// Each row carries SALDO, the count of the box's items in the depot that have no activity yet.
// Unless todas is set, a box with none left is skipped, after the read rather than in the SQL.
QList<QVariantMap> caixasDoArmador(db::Connection& c, qint64 armId, int depotId, bool todas)
{
    QList<QVariantMap> linhas;
    // The values are bound in the order the markers stand in the text, so the depot of the SALDO
    // subquery comes first, ahead of the line and the depot of the box.
    db::Leitor l = c.le(QStringLiteral("SELECT B.ALC_ID, B.ALC_DT_CRIACAO, B.ALC_REF, B.ALC_CONTATO, B.ALC_LACRE_LETRA, B.ALC_LACRE_INI, "
                                       "B.ALC_LACRE_FIN, (SELECT COUNT(*) FROM ARMADOR_LACRE_ITEM I WHERE I.ALC_ID = B.ALC_ID "
                                       "AND I.DEPOT_ID = ? AND I.ACTVY_ID IS NULL) AS SALDO "
                                       "FROM ARMADOR_LACRE B WHERE B.ARM_ID = ? AND B.DEPOT_ID = ? ORDER BY B.ALC_REF"),
                        {depotId, armId, depotId});
    while (l.proxima()) {
        QVariantMap m = l.linha();
        m[QStringLiteral("ALC_DT_CRIACAO")] = l.data(QStringLiteral("ALC_DT_CRIACAO"));
        if (!todas && l.inteiro(QStringLiteral("SALDO")) <= 0)
            continue;
        linhas << m;
    }
    return linhas;
}

QList<LinhaLacre> lacresDaCaixa(db::Connection& c, qint64 alcId, int depotId)
{
    return leLista(c.le(kColunasLista + QStringLiteral("WHERE I.ALC_ID = ? AND I.DEPOT_ID = ? ORDER BY I.ITE_ID"), {alcId, depotId}));
}

// Container and seal narrow the search independently: a condition and its value are added in the
// same step, which keeps markers and values in line. With both blank the list is the whole
// depot's. The match is on the exact text, not on a part of it.
QList<LinhaLacre> consultaLacres(db::Connection& c, int depotId, const QString& cntr, const QString& lacre)
{
    QString sql = kColunasLista + QStringLiteral("WHERE I.DEPOT_ID = ?");
    QVariantList p{depotId};
    // The test is on the cleaned text, so an entry of just apostrophes or blanks counts as no
    // filter.
    if (!textoDaPesquisaLacre(cntr).isEmpty()) {
        sql += QStringLiteral(" AND I.CRUN_NUMERO = ?");
        p << textoDaPesquisaLacre(cntr);
    }
    if (!textoDaPesquisaLacre(lacre).isEmpty()) {
        sql += QStringLiteral(" AND I.ITE_NUM_LACRE = ?");
        p << textoDaPesquisaLacre(lacre);
    }
    return leLista(c.le(sql + QStringLiteral(" ORDER BY I.ITE_ID"), p));
}

// Answers by existence: LIMIT 1 stops at the first matching item, and a valid scalar means there
// was one. With a blank seal the question becomes whether the container holds any seal in the
// depot.
bool containerTemLacre(db::Connection& c, int depotId, const QString& cntr, const QString& lacre)
{
    QString sql = QStringLiteral("SELECT ITE_ID FROM ARMADOR_LACRE_ITEM WHERE CRUN_NUMERO = ? AND DEPOT_ID = ?");
    QVariantList p{textoDaPesquisaLacre(cntr), depotId};
    if (!textoDaPesquisaLacre(lacre).isEmpty()) {
        sql += QStringLiteral(" AND ITE_NUM_LACRE = ?");
        p << textoDaPesquisaLacre(lacre);
    }
    return c.scalar(sql + QStringLiteral(" LIMIT 1"), p).isValid();
}

// Trims and upper-cases the reference the way incluiCaixa and alteraCaixa store it. Should a
// reference occur twice, the lowest id wins, the same box incluiFaixa picks with MIN(ALC_ID).
std::optional<qint64> caixaPorReferencia(db::Connection& c, qint64 armId, int depotId, const QString& referencia)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT ALC_ID FROM ARMADOR_LACRE WHERE ARM_ID = ? AND DEPOT_ID = ? AND ALC_REF = ? "
                                               "ORDER BY ALC_ID LIMIT 1"),
                                {armId, depotId, referencia.trimmed().toUpper()});
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

qint64 incluiCaixa(db::Connection& c, qint64 armId, int depotId, const Caixa& cx, const QString& usuario)
{
    // The new id comes straight from RETURNING, so no second query has to find the row. Contact
    // and reference are stored in upper case, while the log entry keeps the letter case as typed.
    return c.transaction([&] {
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, ALC_DT_CRIACAO, ALC_CONTATO, ALC_REF, DEPOT_ID) "
                                                  "VALUES (?, ?, ?, ?, ?) RETURNING ALC_ID"),
                                   {armId, cx.criacao, cx.contato.toUpper(), cx.referencia.trimmed().toUpper(), depotId})
                               .toLongLong();
        loga(c, QStringLiteral("Ref: ") + cx.referencia.trimmed(), QStringLiteral("Cx Lacre"), QStringLiteral("Inclusao"), usuario);
        return id;
    });
}

void alteraCaixa(db::Connection& c, qint64 alcId, int depotId, const Caixa& cx, const QString& usuario)
{
    c.transaction([&] {
        // The box's own line is read first because a reference is compared only within one line
        // and depot; the same query settles whether the box exists in this depot.
        const QVariant arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR_LACRE WHERE ALC_ID = ? AND DEPOT_ID = ?"), {alcId, depotId});
        if (!arm.isValid())
            throw Recusa(QStringLiteral("Referência não cadastrada !"));
        const auto outra = caixaPorReferencia(c, arm.toLongLong(), depotId, cx.referencia);
        // Finding the box itself is no conflict, so a save with the reference unchanged goes
        // through.
        if (outra && *outra != alcId)
            throw Recusa(QStringLiteral("Referência já cadastrada !"));
        c.exec(QStringLiteral("UPDATE ARMADOR_LACRE SET ALC_DT_CRIACAO = ?, ALC_CONTATO = ?, ALC_REF = ? WHERE ALC_ID = ?"),
               {cx.criacao, cx.contato.toUpper(), cx.referencia.trimmed().toUpper(), alcId});
        loga(c, QStringLiteral("Ref: ") + cx.referencia.trimmed(), QStringLiteral("Cx Lacre"), QStringLiteral("Alteracao"), usuario);
    });
}

// Used means a non-null ACTVY_ID, which covers gate-outs and loose withdrawals alike.
bool caixaTemLacresUsados(db::Connection& c, qint64 alcId, int depotId)
{
    return c.scalar(QStringLiteral("SELECT ITE_ID FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ? AND DEPOT_ID = ? AND ACTVY_ID IS NOT NULL LIMIT 1"),
                    {alcId, depotId})
        .isValid();
}

void excluiCaixa(db::Connection& c, qint64 alcId, int depotId, const QString& referencia, const QString& usuario)
{
    c.transaction([&] {
        // Held first, so a gate-out or withdrawal of another workstation waits for the delete or is seen.
        if (!c.scalar(QStringLiteral("UPDATE ARMADOR_LACRE SET ALC_CONTATO = ALC_CONTATO WHERE ALC_ID = ? AND DEPOT_ID = ? RETURNING ALC_ID"),
                      {alcId, depotId})
                 .isValid())
            throw Recusa(QStringLiteral("Referência não cadastrada !"));
        // Asked only once the box row is held; asked earlier, a seal could be taken between the
        // answer and the delete.
        if (caixaTemLacresUsados(c, alcId, depotId))
            throw Recusa(QStringLiteral("Exclusão da Referência não permitida ! Lacres já utilizados."));
        // The items go before the box, as they refer to it by ALC_ID.
        c.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ?"), {alcId});
        c.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE WHERE ALC_ID = ?"), {alcId});
        loga(c, QStringLiteral("Ref: ") + referencia.trimmed(), QStringLiteral("Cx Lacre"), QStringLiteral("Exclusao"), usuario);
    });
}

// ---- Ranges -------------------------------------------------------------------------------------------

std::optional<LacreRepetido> lacreJaCadastrado(db::Connection& c, qint64 armId, int depotId, const FaixaValida& f)
{
    // Splits the single letter text back into the two sides textoLacre expects; the side without
    // letters is empty.
    const QString ini = f.letrasNoInicio ? f.letras : QString();
    const QString fin = f.letrasNoInicio ? QString() : f.letras;
    const QList<qint64> numeros = numerosDaFaixa(f.inicial, f.final_, f.passo);
    if (numeros.isEmpty())
        return std::nullopt;
    // Every text of the range has the same letters and width, so they all lie between the first and the
    // last: one walk of the depot's seal-text index instead of a look-up per number.
    QString sql = QStringLiteral("SELECT I.ITE_NUM_LACRE, B.ARM_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                 "WHERE I.DEPOT_ID = ? AND I.ITE_NUM_LACRE >= ? AND I.ITE_NUM_LACRE <= ?");
    // At equal width, text order is number order. The last listed number is the upper bound rather
    // than f.final_, which the step may not land on.
    QVariantList p{depotId, textoLacre(numeros.first(), f.largura, ini, fin), textoLacre(numeros.last(), f.largura, ini, fin)};
    if (!f.letras.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND B.ALC_LACRE_LETRA = ?");
        p << f.letras.toUpper();
    }
    // The walk also meets texts the step jumps over, so the hits are kept by text and looked up
    // exactly below. For a range of 100, 110 and 120, a stored 105 lies between the bounds but is
    // no repetition.
    QHash<QString, qint64> achados;
    db::Leitor l = c.le(sql, p);
    while (l.proxima())
        achados.insert(l.texto(QStringLiteral("ITE_NUM_LACRE")), l.inteiro(QStringLiteral("ARM_ID")));
    if (achados.isEmpty())
        return std::nullopt;
    // Goes through the numbers in ascending order, so the seal returned is the lowest repeated
    // one. The flag beside it tells whether that seal belongs to a line other than armId.
    for (qint64 n : numeros) {
        const QString t = textoLacre(n, f.largura, ini, fin);
        const auto it = achados.constFind(t);
        if (it != achados.constEnd())
            return LacreRepetido{t, it.value() != armId};
    }
    return std::nullopt;
}

qint64 incluiFaixa(db::Connection& c, qint64 armId, int depotId, const QString& referencia, const FaixaValida& f,
                   const QString& rotina, const QString& usuario)
{
    const QString ini = f.letrasNoInicio ? f.letras : QString();
    const QString fin = f.letrasNoInicio ? QString() : f.letras;
    return c.transaction([&] {
        // Both forms of the UPDATE write to the box row and return its id before the items go in.
        // Only a range with letters changes ALC_LACRE_LETRA; one without keeps the letters already
        // there. An invalid result means no box has the reference, and nothing is inserted.
        QVariant caixa;
        if (f.letras.trimmed().isEmpty())
            caixa = c.scalar(QStringLiteral("UPDATE ARMADOR_LACRE SET ALC_CONTATO = ALC_CONTATO WHERE ALC_ID = "
                                            "(SELECT MIN(ALC_ID) FROM ARMADOR_LACRE WHERE ARM_ID = ? AND ALC_REF = ? AND DEPOT_ID = ?) RETURNING ALC_ID"),
                             {armId, referencia.trimmed().toUpper(), depotId});
        else
            caixa = c.scalar(QStringLiteral("UPDATE ARMADOR_LACRE SET ALC_LACRE_LETRA = ? WHERE ALC_ID = "
                                            "(SELECT MIN(ALC_ID) FROM ARMADOR_LACRE WHERE ARM_ID = ? AND ALC_REF = ? AND DEPOT_ID = ?) RETURNING ALC_ID"),
                             {f.letras.toUpper(), armId, referencia.trimmed().toUpper(), depotId});
        if (!caixa.isValid())
            throw Recusa(QStringLiteral("Referência não cadastrada !"));
        const qint64 alcId = caixa.toLongLong();
        // A range may hold tens of thousands of seals: they go in blocks of rows per statement, so the
        // save costs the rows' writes rather than a round of binding and running per seal. The blocks
        // stay small: SQLite finds each value's place among the statement's markers one by one, so a
        // statement's binding grows with the square of its values.
        const QString cabeca = QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, CRUN_ID, CRUN_NUMERO, ITE_DATA, USUA_LOGIN, "
                                              "ITE_NUMERO_LACRE, DEPOT_ID) VALUES ");
        // Five markers per row: container, visit and date are literal nulls, since a new seal is
        // on no container. The column list gives no ACTVY_ID; null there is what the stock queries
        // take as available.
        const QString linha = QStringLiteral("(?, ?, NULL, NULL, NULL, ?, ?, ?)");
        constexpr qsizetype kBloco = 25;
        QHash<qsizetype, QString> sentencas;   // by the number of rows, so each text is prepared once
        const QList<qint64> numeros = numerosDaFaixa(f.inicial, f.final_, f.passo);
        // Sixty numbers go as blocks of 25, 25 and 10, so two statement texts are built. Only the
        // last block can be shorter than kBloco.
        for (qsizetype i = 0; i < numeros.size(); i += kBloco) {
            const qsizetype n = std::min(kBloco, numeros.size() - i);
            // This refers to the hash's own entry: operator[] creates it empty for a new block
            // size, and filling it keeps the text for later blocks of that size.
            QString& sql = sentencas[n];
            if (sql.isEmpty()) {
                QStringList linhas;
                linhas.reserve(n);
                for (qsizetype k = 0; k < n; ++k)
                    linhas << linha;
                sql = cabeca + linhas.join(QStringLiteral(", "));
            }
            QVariantList valores;
            valores.reserve(n * 5);
            // Values are laid out row after row in the order of the markers in linha, so a change
            // to the column list has to be repeated in the same order here.
            for (qsizetype k = i; k < i + n; ++k)
                valores << alcId << textoLacre(numeros.at(k), f.largura, ini, fin) << usuario << numeros.at(k) << depotId;
            c.exec(sql, valores);
        }
        loga(c, QStringLiteral("Ref: ") + referencia.trimmed(), rotina, QStringLiteral("Inclusao"), usuario);
        return alcId;
    });
}

// Looks only at items still available and returns the box of the one with the lowest ITE_ID. One
// such item between a and b is enough: the result says where the range lies, not that it is
// complete.
std::optional<qint64> caixaDaFaixa(db::Connection& c, qint64 armId, int depotId, const QString& referencia, const QString& letras,
                                   qint64 a, qint64 b)
{
    QString sql = QStringLiteral("SELECT I.ALC_ID FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                 "WHERE I.ACTVY_ID IS NULL AND I.DEPOT_ID = ? AND I.ITE_NUMERO_LACRE >= ? AND I.ITE_NUMERO_LACRE <= ? "
                                 "AND B.ARM_ID = ? AND B.ALC_REF = ?");
    QVariantList p{depotId, a, b, armId, referencia.trimmed().toUpper()};
    if (!letras.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND B.ALC_LACRE_LETRA = ?");
        p << letras.trimmed();
    }
    const QVariant v = c.scalar(sql + QStringLiteral(" ORDER BY I.ITE_ID LIMIT 1"), p);
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}

void apagaFaixa(db::Connection& c, qint64 alcId, int depotId, qint64 a, qint64 b, const QString& referencia, const QString& rotina,
                const QString& usuario)
{
    c.transaction([&] {
        // Seals already used stay in place and do not stop the delete: of 1 to 10 with number 4
        // used, nine rows go and 4 remains. The refusal comes only when no row at all was deleted.
        const QSqlQuery q = c.exec(QStringLiteral("DELETE FROM ARMADOR_LACRE_ITEM WHERE ALC_ID = ? AND ACTVY_ID IS NULL "
                                                  "AND ITE_NUMERO_LACRE >= ? AND ITE_NUMERO_LACRE <= ? AND DEPOT_ID = ?"),
                                   {alcId, a, b, depotId});
        if (q.numRowsAffected() <= 0)
            throw Recusa(QStringLiteral("Numeração de Lacres não cadastrada ou já utilizada !"));
        loga(c, QStringLiteral("Ref: ") + referencia.trimmed(), rotina, QStringLiteral("Exclusao"), usuario);
    });
}

// ---- Unlinking -----------------------------------------------------------------------------------------

std::optional<LacreVinculado> lacreDoContainer(db::Connection& c, int depotId, const QString& cntr, const QString& lacre)
{
    // The result names the box and, when the item has one, the visit; desvinculaLacre needs the
    // first to find the item and the second to clear the visit's own seal field.
    db::Leitor l = c.le(QStringLiteral("SELECT ALC_ID, CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE CRUN_NUMERO = ? AND ITE_NUM_LACRE = ? "
                                       "AND DEPOT_ID = ? ORDER BY ITE_ID LIMIT 1"),
                        {textoDaPesquisaLacre(cntr), textoDaPesquisaLacre(lacre), depotId});
    if (!l.proxima())
        return std::nullopt;
    return LacreVinculado{l.inteiro(QStringLiteral("ALC_ID")), l.id(QStringLiteral("CRUN_ID"))};
}

void desvinculaLacre(db::Connection& c, const LacreVinculado& v, int depotId, const QString& cntr, const QString& lacre,
                     const QString& usuario)
{
    Q_UNUSED(depotId);
    c.transaction([&] {
        // Clearing ACTVY_ID together with the container fields makes the seal available again, so
        // it counts in the box's SALDO once more. The row is found by box, container and seal
        // text, which must be the ones lacreDoContainer matched.
        c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, ITE_DATA = NULL, CRUN_NUMERO = NULL, ACTVY_ID = NULL "
                              "WHERE ALC_ID = ? AND CRUN_NUMERO = ? AND ITE_NUM_LACRE = ?"),
               {v.alcId, textoDaPesquisaLacre(cntr), textoDaPesquisaLacre(lacre)});
        // An item without a visit id has no CNTR_RUN row to clear.
        if (v.crunId)
            c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_EXPORT = NULL WHERE CRUN_ID = ?"), {*v.crunId});
        loga(c, cntr.trimmed(), QStringLiteral("Desvincula Lacre"), QStringLiteral("Inclusao"), usuario);
    });
}

// ---- Loose withdrawal ---------------------------------------------------------------------------------

QMap<qint64, ItemLacre> itensDaRetirada(db::Connection& c, qint64 armId, int depotId, const QString& letras, qint64 a, qint64 b)
{
    // Only numbers a seal carries have an item: the look-up asks for those of the range (the column
    // holds no other, and a bound beyond it is no value the column's type takes).
    a = std::max<qint64>(a, 0);
    b = std::min<qint64>(b, kMaiorNumeroLacre);
    // Clamping can turn the range around: -5 to -1 becomes 0 to -1, and then there is nothing to
    // ask for.
    if (a > b)
        return {};
    QString sql = QStringLiteral("SELECT I.ITE_ID, I.ALC_ID, I.ITE_NUMERO_LACRE, I.ITE_NUM_LACRE, I.ACTVY_ID FROM ARMADOR_LACRE_ITEM I "
                                 "INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID "
                                 "WHERE I.ITE_NUMERO_LACRE >= ? AND I.ITE_NUMERO_LACRE <= ? AND I.DEPOT_ID = ? AND B.ARM_ID = ?");
    QVariantList p{a, b, depotId, armId};
    if (!letras.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND B.ALC_LACRE_LETRA = ?");
        p << letras.trimmed();
    }
    // The first item of each number, as a look-up per number would find it.
    QMap<qint64, ItemLacre> primeiro;
    // The order by ITE_ID makes the first row met for a number the one with the lowest id; later
    // rows, such as the same number in a box with other letters, are passed over. The map itself
    // is sorted by number, which confereRetirada relies on.
    db::Leitor l = c.le(sql + QStringLiteral(" ORDER BY I.ITE_ID"), p);
    while (l.proxima()) {
        const qint64 n = l.inteiro(QStringLiteral("ITE_NUMERO_LACRE"));
        if (!primeiro.contains(n))
            primeiro.insert(n, ItemLacre{l.inteiro(QStringLiteral("ITE_ID")), l.inteiro(QStringLiteral("ALC_ID")), n,
                                         aparaEspacos(l.texto(QStringLiteral("ITE_NUM_LACRE"))), l.id(QStringLiteral("ACTVY_ID"))});
    }
    return primeiro;
}

// Returns the message of the refusal, or nothing when the range can be withdrawn. A gap or a
// letter mismatch is reported at once, while a used seal is only remembered, so those messages
// take precedence over the one about use.
std::optional<QString> confereRetirada(const QMap<qint64, ItemLacre>& itens, qint64 a, qint64 b, const QString& letrasIniciais,
                                       const QString& letrasFinais)
{
    auto ehDigito = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    bool usado = false;
    qint64 esperado = a;
    // Because the map is sorted, one counter finds a gap: with 100, 101 and 103 present for the
    // range 100 to 103, the third key is 103 where 102 is expected.
    for (auto it = itens.lowerBound(a); it != itens.constEnd() && it.key() <= b; ++it, ++esperado) {
        if (it.key() != esperado)
            return QStringLiteral("Numeração de Lacres não cadastrada !");
        const ItemLacre& i = it.value();
        if (i.atividade)
            usado = true;
        // When no letters were typed, none may be stored: a seal text that starts, or in the next
        // test ends, with something other than a digit is refused and shown. The empty text is
        // tested first because front() and back() must not be called on it.
        if (letrasIniciais.isEmpty() && (i.lacre.isEmpty() || !ehDigito(i.lacre.front())))
            return QStringLiteral("Numeração de Lacres possui Letras Iniciais: ") + i.lacre;
        if (letrasFinais.isEmpty() && (i.lacre.isEmpty() || !ehDigito(i.lacre.back())))
            return QStringLiteral("Numeração de Lacres possui Letras Finais: ") + i.lacre;
    }
    // Numbers missing at the end never come up in the loop: with only 100 and 101 found for 100 to
    // 103, esperado stops at 102.
    if (esperado <= b)
        return QStringLiteral("Numeração de Lacres não cadastrada !");
    if (usado)
        return QStringLiteral("Numeração de Lacres já retirada ou usada !");
    return std::nullopt;
}

std::optional<qint64> gravaRetirada(db::Connection& c, const Retirada& r)
{
    // Seconds are dropped, so the items and the withdrawal row carry the same time, to the minute.
    const QDateTime minuto = QDateTime(r.quando.date(), QTime(r.quando.time().hour(), r.quando.time().minute()));
    return c.transaction([&] {
        std::optional<qint64> caixa;
        // Iterating a QMap gives its values in ascending key order. A number without an item goes
        // unnoticed here; finding gaps is the work of confereRetirada.
        for (const ItemLacre& i : itensDaRetirada(c, r.armId, r.depotId, r.letras, r.inicial, r.final_)) {
            const ItemLacre* item = &i;
            // Only while still available: a seal another workstation took meanwhile undoes the whole
            // withdrawal. A reserved seal loses its visit with its number, so it is free again after a
            // cancellation.
            const QSqlQuery q = c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, CRUN_NUMERO = NULL, ITE_DATA = ?, "
                                                      "ACTVY_ID = -1, USUA_LOGIN = ? WHERE ITE_ID = ? AND ACTVY_ID IS NULL"),
                                       {minuto, r.usuario, item->iteId});
            if (q.numRowsAffected() <= 0)
                throw Recusa(QStringLiteral("Numeração de Lacres já retirada ou usada !"));
            // Ends up as the box of the highest number; the withdrawal row holds one box even when
            // the range runs over several.
            caixa = item->alcId;
        }
        // With no item found, caixa is still empty and the row goes in with a typed null for its
        // box.
        c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_RETIRADA (ALC_ID, ALR_DT_RETIRADA, ALR_LACRE_INI, ALR_LACRE_FIN, ALR_NOME, "
                              "ALR_EMPRESA, ALR_OBS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {caixa ? QVariant(*caixa) : nuloInteiro(), minuto, r.inicial, r.final_, r.nome.trimmed(), r.empresa.trimmed(),
                r.obs.trimmed()});
        loga(c, r.faixa, QStringLiteral("Retirada Avulsa Lacres"), QStringLiteral("Inclusao"), r.usuario);
        return caixa;
    });
}

std::optional<qint64> cancelaRetirada(db::Connection& c, const Retirada& r)
{
    const QDateTime minuto = QDateTime(r.quando.date(), QTime(r.quando.time().hour(), r.quando.time().minute()));
    return c.transaction([&] {
        std::optional<qint64> caixa;
        for (const ItemLacre& i : itensDaRetirada(c, r.armId, r.depotId, r.letras, r.inicial, r.final_)) {
            const ItemLacre* item = &i;
            // An optional without a value also differs from -1, so available seals are skipped
            // along with those a visit took.
            if (item->atividade != -1)
                continue;
            // The activity is tested again in the statement, and only a row really changed counts
            // as cancelled. Of 100 to 103 with 102 taken by a visit, three seals become available;
            // if none does, the refusal below undoes the call.
            const QSqlQuery q = c.exec(QStringLiteral("UPDATE ARMADOR_LACRE_ITEM SET CRUN_ID = NULL, CRUN_NUMERO = NULL, ITE_DATA = NULL, "
                                                      "ACTVY_ID = NULL WHERE ITE_ID = ? AND ACTVY_ID = -1"),
                                       {item->iteId});
            if (q.numRowsAffected() > 0)
                caixa = item->alcId;
        }
        if (!caixa)
            throw Recusa(QStringLiteral("Numeração de Lacres não retiradas !"));
        // A cancellation is a row of its own, marked 'S' and without an observation. The
        // withdrawal's row is left as it was, so the report can list both.
        c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_RETIRADA (ALC_ID, ALR_DT_RETIRADA, ALR_LACRE_INI, ALR_LACRE_FIN, ALR_NOME, "
                              "ALR_EMPRESA, ALR_OBS, ALR_CANCELADO) VALUES (?, ?, ?, ?, ?, ?, ?, 'S')"),
               {*caixa, minuto, r.inicial, r.final_, r.nome.trimmed(), r.empresa.trimmed(), nuloTexto()});
        loga(c, r.faixa, QStringLiteral("Canc. Ret. Avulsa Lacres"), QStringLiteral("Inclusao"), r.usuario);
        return caixa;
    });
}

QString firmaDoComprovanteLacres(db::Connection& c)
{
    // Takes the configuration row with the lowest id; a missing row and a null name both give an
    // empty text.
    const QVariant v = c.scalar(QStringLiteral("SELECT CONF_FIRMA FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1"));
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

// ---- Reports -------------------------------------------------------------------------------------------

namespace {

// The reports hand their values as the texts the report forms give: "yyyyMMdd HH:mm:ss" for the period,
// the line's id ("0" for every line) and the box reference (blank for every reference).
QDateTime momentoDoParametro(const QVariant& v)
{
    // A text in any other form gives an invalid QDateTime rather than an error.
    return QDateTime::fromString(v.toString().trimmed(), QStringLiteral("yyyyMMdd HH:mm:ss"));
}

// Extends a statement that already has its WHERE and calls the box table B. Values are appended,
// so those for earlier markers, such as the period, must be in the list before the call. A line id
// that does not read as a number becomes 0 and filters nothing.
void filtraLinhaEReferencia(QString& sql, QVariantList& valores, const QVariant& arm, const QVariant& ref)
{
    const qint64 armId = arm.toString().trimmed().toLongLong();
    if (armId != 0) {
        sql += QStringLiteral(" AND B.ARM_ID = ?");
        valores << armId;
    }
    const QString referencia = ref.toString().trimmed();
    if (!referencia.isEmpty()) {
        sql += QStringLiteral(" AND B.ALC_REF = ?");
        valores << referencia;
    }
}

}  // namespace

// Each procedure only builds a statement and its values; the connection handed to it is not used.
void registraProcedimentosLacres()
{
    // Issued: the seals a gate-out took in the period (the activity of the visit that took them).
    report::registraProcedimento(QStringLiteral("spRelLacresSaida"), [](db::Connection&, const QVariantList& p) {
        // ACTVY_ID > 0 leaves out the available seals, whose null fails the comparison, and the
        // loose withdrawals with their -1.
        QString sql = QStringLiteral(
            "SELECT A.ARM_CODE, A.ARM_NOME, B.ALC_REF, I.ITE_ID, I.ITE_NUM_LACRE, I.ITE_DATA, I.CRUN_NUMERO, T.ACTVY_NOME, D.DEPOT_NOME "
            "FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
            "LEFT JOIN ATIVIDADES T ON T.ACTVY_ID = I.ACTVY_ID LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = I.DEPOT_ID "
            "WHERE I.ACTVY_ID > 0 AND I.ITE_DATA >= ? AND I.ITE_DATA <= ?");
        // Parameters arrive by position: start, end, line, reference. value() gives an invalid
        // QVariant for one that is absent, which filtraLinhaEReferencia reads as no filter.
        QVariantList v{momentoDoParametro(p.value(0)), momentoDoParametro(p.value(1))};
        filtraLinhaEReferencia(sql, v, p.value(2), p.value(3));
        return report::ConsultaProcedimento{sql, v};
    });
    // Withdrawn: the withdrawal and cancellation rows of the period, cancellations marked.
    report::registraProcedimento(QStringLiteral("spRelLacresRetirados"), [](db::Connection&, const QVariantList& p) {
        // The left joins keep withdrawals stored without a box. A filter by line or reference
        // drops them, as their B columns are null and fail the comparison.
        QString sql = QStringLiteral(
            "SELECT A.ARM_CODE, A.ARM_NOME, B.ALC_REF, R.ALR_ID, R.ALR_DT_RETIRADA, R.ALR_LACRE_INI, R.ALR_LACRE_FIN, R.ALR_NOME, "
            "R.ALR_EMPRESA, R.ALR_OBS, CASE WHEN R.ALR_CANCELADO = 'S' THEN 'CANCELAMENTO' ELSE 'RETIRADA' END AS SITUACAO "
            "FROM ARMADOR_LACRE_RETIRADA R LEFT JOIN ARMADOR_LACRE B ON B.ALC_ID = R.ALC_ID LEFT JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
            "WHERE R.ALR_DT_RETIRADA >= ? AND R.ALR_DT_RETIRADA <= ?");
        QVariantList v{momentoDoParametro(p.value(0)), momentoDoParametro(p.value(1))};
        filtraLinhaEReferencia(sql, v, p.value(2), p.value(3));
        return report::ConsultaProcedimento{sql, v};
    });
    // Stock: the items still available.
    report::registraProcedimento(QStringLiteral("spRelLacresEstoque"), [](db::Connection&, const QVariantList& p) {
        QString sql = QStringLiteral(
            "SELECT A.ARM_CODE, A.ARM_NOME, B.ALC_REF, I.ITE_ID, I.ITE_NUM_LACRE, D.DEPOT_NOME "
            "FROM ARMADOR_LACRE_ITEM I INNER JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID INNER JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
            "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = I.DEPOT_ID WHERE I.ACTVY_ID IS NULL");
        // There is no period here, so the list starts empty and line and reference are the first
        // two parameters.
        QVariantList v;
        filtraLinhaEReferencia(sql, v, p.value(0), p.value(1));
        return report::ConsultaProcedimento{sql, v};
    });
}

}  // namespace qv::dados
