#include "common/dados/Containers.h"

#include "common/Texto.h"

namespace qv::dados {

std::optional<QString> codigoTipoDoContainer(db::Connection& c, const QString& numero)
{
    db::Leitor l = c.le(QStringLiteral("SELECT T.TYPE_CODE FROM CONTAINER C JOIN CNTR_TYPE T ON T.TYPE_ID = C.TYPE_ID "
                                       "WHERE C.CNTR_NUMERO = ?"),
                        {numero});
    if (!l.proxima() || l.nulo(QStringLiteral("TYPE_CODE")))
        return std::nullopt;
    return aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
}

}  // namespace qv::dados

namespace qv::dados {

namespace {

// CNTR_TYPE and MATER_ID of a unit of that type: TYPE_TIPO "S" dry, "R" reefer, anything else none.
struct Especie {
    QString tipo;
    int material = 0;
};

std::optional<Especie> especieDoTipo(db::Connection& c, const QVariant& tipoId)
{
    if (!tipoId.isValid() || tipoId.isNull())
        return std::nullopt;
    const QString t = aparaEspacos(c.scalar(QStringLiteral("SELECT TYPE_TIPO FROM CNTR_TYPE WHERE TYPE_ID = ?"), {tipoId}).toString());
    if (t == QLatin1String("S"))
        return Especie{QStringLiteral("CON"), 13};
    if (t == QLatin1String("R"))
        return Especie{QStringLiteral("REF"), 2};
    return std::nullopt;
}

bool informado(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

}  // namespace

UnidadeGravada registraContainerDesconhecido(db::Connection& c, const UnidadeInformada& u)
{
    const std::optional<Especie> especie = u.especiePeloTipo ? especieDoTipo(c, u.tipoId) : std::nullopt;
    const QVariant id = u.id ? (*u.id != 0 ? QVariant(*u.id) : QVariant())
                             : c.scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {u.numero});
    const QVariant nulo(QMetaType::fromType<QString>());
    if (!id.isValid()) {
        const qint64 novo =
            c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, ARM_ID, CNTR_TYPE, MATER_ID) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING CNTR_ID"),
                     {u.numero, informado(u.tipoId) ? u.tipoId : QVariant(QMetaType::fromType<qlonglong>()),
                      informado(u.tara) ? u.tara : QVariant(QMetaType::fromType<double>()),
                      u.cargaZeroSeVazia ? QVariant(0) : QVariant(QMetaType::fromType<double>()),
                      informado(u.armadorId) ? u.armadorId : QVariant(QMetaType::fromType<qlonglong>()),
                      especie ? QVariant(especie->tipo) : nulo,
                      especie ? QVariant(especie->material) : QVariant(QMetaType::fromType<int>())})
                .toLongLong();
        return {novo, true};
    }
    QStringList sets;
    QVariantList params;
    if (informado(u.tipoId)) {
        sets << QStringLiteral("TYPE_ID = ?");
        params << u.tipoId;
    }
    if (informado(u.tara)) {
        sets << (u.taraSoSeVazia ? QStringLiteral("CNTR_TARA = COALESCE(CNTR_TARA, ?)") : QStringLiteral("CNTR_TARA = ?"));
        params << u.tara;
    }
    if (u.cargaZeroSeVazia)
        sets << QStringLiteral("CNTR_PAYLOAD = COALESCE(CNTR_PAYLOAD, 0)");
    if (especie) {
        sets << QStringLiteral("CNTR_TYPE = ?") << QStringLiteral("MATER_ID = COALESCE(MATER_ID, ?)");
        params << especie->tipo << especie->material;
    }
    if (!sets.isEmpty()) {
        params << id;
        c.exec(QStringLiteral("UPDATE CONTAINER SET %1 WHERE CNTR_ID = ?").arg(sets.join(QStringLiteral(", "))), params);
    }
    return {id.toLongLong(), false};
}

}  // namespace qv::dados
