/*
 * Reads and writes the container register and looks up the types and status names that go with it.
 * The single-row readers return nullopt when no row matches, and type codes and kinds come out
 * trimmed so that they can be compared with plain texts such as "S". The kind that
 * leTipoDeContainer reads is what aplicaRegraDoTipo turns into the unit's CNTR_TYPE and material.
 * gravaCadastro changes the row of a known id or adds a new one, asking idDaUnidade first so that
 * a number already taken is refused before the INSERT.
 */
#include "containers/dados/Containers.h"

#include "common/Gravacao.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "registers/ModeloNavegacao.h"

namespace qv::dados {

namespace {

// A null that still carries a numeric type, so the parameter is bound as a number rather than as
// an untyped value.
QVariant nuloNumero() { return QVariant(QMetaType::fromType<double>()); }
}  // namespace

std::optional<UnidadeRegistrada> leUnidade(db::Connection& c, const QString& numero)
{
    // Type and material come through left joins, so a unit that lacks either is still found; an
    // inner join would make it look unregistered.
    db::Leitor l = c.le(QStringLiteral(
                            "SELECT C.CNTR_ID, C.CNTR_NUMERO, C.CNTR_TARA, C.CNTR_PAYLOAD, C.CNTR_MFR_DATE, C.CNTR_TYPE, "
                            "C.TYPE_ID, T.TYPE_CODE, T.TYPE_TIPO, T.TYPE_TAM, C.MATER_ID, M.MATER_CODE, C.CNTR_CSC, C.CNTR_CA, "
                            "C.CNTR_DT_AQUISICAO, C.CNTR_VALOR_AQUISICAO, C.CNTR_TAXA_AQUISICAO, C.CNTR_OBS_AQUISICAO, "
                            "C.CNTR_REF, C.CNTR_NACIONALIZADO, C.CNTR_NF_COMPRA, C.CNTR_NF_DTEMISSAO, C.CNTR_FORNECEDOR "
                            "FROM CONTAINER C "
                            "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                            "LEFT JOIN REPARO_MATERIAL M ON M.MATER_ID = C.MATER_ID "
                            "WHERE C.CNTR_NUMERO = ?"),
                        {numero});
    if (!l.proxima())
        return std::nullopt;
    UnidadeRegistrada u;
    u.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    u.numero = l.texto(QStringLiteral("CNTR_NUMERO"));
    u.tara = l.valor(QStringLiteral("CNTR_TARA"));
    u.payload = l.valor(QStringLiteral("CNTR_PAYLOAD"));
    u.fabricacao = l.data(QStringLiteral("CNTR_MFR_DATE"));
    u.tipoEquipamento = aparaEspacos(l.texto(QStringLiteral("CNTR_TYPE")));
    u.typeId = l.id(QStringLiteral("TYPE_ID"));
    u.typeCode = aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
    u.typeTipo = aparaEspacos(l.texto(QStringLiteral("TYPE_TIPO")));
    u.typeTam = l.valor(QStringLiteral("TYPE_TAM"));
    u.materId = l.id(QStringLiteral("MATER_ID"));
    u.materCode = aparaEspacos(l.texto(QStringLiteral("MATER_CODE")));
    u.csc = l.texto(QStringLiteral("CNTR_CSC"));
    u.ca = aparaEspacos(l.texto(QStringLiteral("CNTR_CA")));
    u.dtAquisicao = l.dataHora(QStringLiteral("CNTR_DT_AQUISICAO"));
    u.valorAquisicao = l.valor(QStringLiteral("CNTR_VALOR_AQUISICAO"));
    u.taxaAquisicao = l.valor(QStringLiteral("CNTR_TAXA_AQUISICAO"));
    u.obsAquisicao = l.texto(QStringLiteral("CNTR_OBS_AQUISICAO"));
    u.referencia = l.texto(QStringLiteral("CNTR_REF"));
    u.nacionalizado = l.texto(QStringLiteral("CNTR_NACIONALIZADO"));
    u.nfCompra = l.texto(QStringLiteral("CNTR_NF_COMPRA"));
    u.nfEmissao = l.data(QStringLiteral("CNTR_NF_DTEMISSAO"));
    u.fornecedor = l.texto(QStringLiteral("CNTR_FORNECEDOR"));
    return u;
}

std::optional<qint64> idDaUnidade(db::Connection& c, const QString& numero)
{
    const QVariant v = c.scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {numero});
    // Covers both the absence of a row (an invalid value) and a null one, so toLongLong never
    // turns a missing unit into id 0.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

bool existeNumeroComPrefixo(db::Connection& c, const QString& prefixo)
{
    // The prefix test is a range on the text key, from the prefix itself up to but not including
    // limiteDoPrefixo, so characters such as % and _ in the typed text have no special meaning as
    // they would in a LIKE. The single arg call fills both %1 places.
    const QString chave = c.dialect().chaveTexto(QStringLiteral("CNTR_NUMERO"));
    return c.scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE %1 >= ? AND %1 < ? LIMIT 1").arg(chave),
                    {prefixo, reg::limiteDoPrefixo(prefixo)})
        .isValid();
}

// The size stays a QVariant so that a type without one can be told from a type of size 0.
std::optional<TipoDeContainer> leTipoDeContainer(db::Connection& c, qint64 typeId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT TYPE_ID, TYPE_CODE, TYPE_TIPO, TYPE_TAM FROM CNTR_TYPE WHERE TYPE_ID = ?"),
                        {typeId});
    if (!l.proxima())
        return std::nullopt;
    return TipoDeContainer{l.inteiro(QStringLiteral("TYPE_ID")), aparaEspacos(l.texto(QStringLiteral("TYPE_CODE"))),
                           aparaEspacos(l.texto(QStringLiteral("TYPE_TIPO"))), l.valor(QStringLiteral("TYPE_TAM"))};
}

// Works on a row that already exists, so a writer calls it after its INSERT or UPDATE has given
// the CNTR_ID. The kind must arrive trimmed, since it is compared whole.
void aplicaRegraDoTipo(db::Connection& c, qint64 cntrId, const QString& typeTipo)
{
    QString tipo;
    int material = 0;
    if (typeTipo == QLatin1String("S")) {
        tipo = QStringLiteral("CON");
        material = 13;
    } else if (typeTipo == QLatin1String("R")) {
        tipo = QStringLiteral("REF");
        material = 2;
    } else {
        return;
    }
    // CNTR_TYPE is overwritten, but COALESCE fills the material only where it is null: for kind
    // "S", a unit with material 5 ends as "CON" with 5, and one without material ends as "CON"
    // with 13.
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_TYPE = ?, MATER_ID = COALESCE(MATER_ID, ?) WHERE CNTR_ID = ?"),
           {tipo, material, cntrId});
}

CadastroGravado gravaCadastro(db::Connection& c, qint64 cntrId, const CadastroContainer& u)
{
    // The order is that of the placeholders in both statements below. A missing tare is stored as
    // null while a missing payload is stored as 0, and CNTR_CA holds either "T" or null, never
    // "F".
    const QVariantList valores = {
        u.numero,
        u.tara.isValid() ? u.tara : nuloNumero(),
        u.typeId,
        u.fabricacao.isValid() ? QVariant(u.fabricacao) : QVariant(QMetaType::fromType<QDate>()),
        u.tipoEquipamento,
        u.materId,
        aparaEspacos(u.csc),
        u.payload.isValid() && !u.payload.isNull() ? u.payload : QVariant(0),
        u.ca ? QVariant(QStringLiteral("T")) : nuloTexto(),
    };
    return c.transaction([&] {
        if (cntrId > 0) {
            QVariantList p = valores;
            p << cntrId;
            QSqlQuery q = c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ?, CNTR_TARA = ?, TYPE_ID = ?, "
                                                "CNTR_MFR_DATE = ?, CNTR_TYPE = ?, MATER_ID = ?, CNTR_CSC = ?, "
                                                "CNTR_PAYLOAD = ?, CNTR_CA = ? WHERE CNTR_ID = ?"),
                                 p);
            // No affected row means the loaded unit is gone; control then falls through to the
            // INSERT below, and the row comes back under a new id.
            if (q.numRowsAffected() > 0)
                return CadastroGravado{cntrId, false};
        }
        // Also guards the fall-through from the UPDATE: if the loaded row was deleted and its
        // number registered again under another id, the save is refused instead of adding a second
        // row.
        if (idDaUnidade(c, u.numero))
            throw Recusa(QStringLiteral("Container já cadastrado !"));
        const qint64 id = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, TYPE_ID, CNTR_MFR_DATE, "
                                                  "CNTR_TYPE, MATER_ID, CNTR_CSC, CNTR_PAYLOAD, CNTR_CA) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CNTR_ID"),
                                   valores)
                               .toLongLong();
        // The id can differ from the cntrId passed in, so a caller that goes on working with the
        // unit has to take it from the result.
        return CadastroGravado{id, true};
    });
}

// Names the nine columns that both statements of gravaCadastro set; a column added there has to be
// added here too.
QStringList colunasDoCadastroContainer()
{
    return {QStringLiteral("CNTR_NUMERO"), QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_MFR_DATE"),
            QStringLiteral("CNTR_TYPE"), QStringLiteral("MATER_ID"), QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_PAYLOAD"),
            QStringLiteral("CNTR_CA")};
}

// The typed code is trimmed before the comparison. If a code has several rows, the one with the
// lowest STAT_ID gives the name.
std::optional<QString> nomeDoStatus(db::Connection& c, const QString& codigo)
{
    db::Leitor l = c.le(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = ? ORDER BY STAT_ID LIMIT 1"), {aparaEspacos(codigo)});
    if (!l.proxima())
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("STAT_NOME")));
}

}  // namespace qv::dados
