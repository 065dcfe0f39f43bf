#include "gate/dados/Entradas.h"

#include "common/Texto.h"
#include "containers/dados/Containers.h"

namespace qv::dados {

UnidadeDaEntradaGravada gravaUnidadeDaEntrada(db::Connection& c, const UnidadeDaEntrada& u)
{
    UnidadeDaEntradaGravada g;
    const std::optional<TipoDeContainer> tipo = leTipoDeContainer(c, u.typeId);
    if (tipo) {
        g.typeTipo = tipo->tipo;
        g.typeTam = tipo->tamanho;
    }
    const QVariant tamanho = tipo && !tipo->tamanho.isNull() ? QVariant(aparaEspacos(tipo->tamanho.toString()))
                                                              : QVariant(QMetaType::fromType<QString>());
    const auto numeroOuZero = [](const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(0); };
    QVariantList valores{u.numero, numeroOuZero(u.tara), tamanho, u.typeId, numeroOuZero(u.payload)};
    const QString fabricacao = u.fabricacao.isValid() ? QStringLiteral(", CNTR_MFR_DATE = ?") : QString();
    if (u.fabricacao.isValid())
        valores << QDate(u.fabricacao.year(), u.fabricacao.month(), 1);

    if (const std::optional<qint64> id = idDaUnidade(c, u.numero)) {
        g.cntrId = *id;
        c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ?, CNTR_TARA = ?, CNTR_TAM = ?, TYPE_ID = ?, CNTR_PAYLOAD = ?") +
                   fabricacao + QStringLiteral(" WHERE CNTR_ID = ?"),
               valores + QVariantList{g.cntrId});
    } else {
        g.cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, CNTR_TAM, TYPE_ID, CNTR_PAYLOAD%1) "
                                           "VALUES (?, ?, ?, ?, ?%2) RETURNING CNTR_ID")
                                .arg(u.fabricacao.isValid() ? QStringLiteral(", CNTR_MFR_DATE") : QString(),
                                     u.fabricacao.isValid() ? QStringLiteral(", ?") : QString()),
                            valores)
                       .toLongLong();
        g.incluida = true;
    }
    aplicaRegraDoTipo(c, g.cntrId, g.typeTipo);
    return g;
}

std::optional<MotoristaAtivo> motoristaAtivo(db::Connection& c, const QString& cpf)
{
    db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? AND MOTO_ATIVO IS NULL "
                                       "AND MOTO_COMPLETED IS NULL ORDER BY MOTO_ID LIMIT 1"),
                        {cpf});
    if (!l.proxima())
        return std::nullopt;
    QString nome = l.texto(QStringLiteral("MOTO_NOME"));
    while (nome.endsWith(QLatin1Char(' ')))
        nome.chop(1);
    return MotoristaAtivo{l.inteiro(QStringLiteral("MOTO_ID")), nome};
}

bool vinculaInstrucaoAVisita(db::Connection& c, const QString& numero, qint64 crunId)
{
    const QVariant inst = c.scalar(QStringLiteral("SELECT I.INST_ID FROM INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                                  "WHERE C.CNTR_NUMERO = ? AND (I.INST_COMPLETED = 'F' OR I.INST_COMPLETED IS NULL) "
                                                  "ORDER BY I.INST_ID LIMIT 1"),
                                   {numero});
    if (!inst.isValid() || inst.isNull())
        return false;
    // Still open when it is written: an instruction another workstation completed meanwhile stays so.
    const QVariant feito = c.scalar(QStringLiteral("UPDATE INSTRUCAO SET CRUN_ID = ?, INST_COMPLETED = 'F' WHERE INST_ID = ? "
                                                   "AND (INST_COMPLETED = 'F' OR INST_COMPLETED IS NULL) RETURNING INST_ID"),
                                    {crunId, inst});
    return feito.isValid();
}

bool fechaPreCadastroReceb(db::Connection& c, qint64 precadId, const QString& numero)
{
    if (precadId <= 0)
        return false;
    const QVariant feito = c.scalar(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? "
                                                   "AND PRECAD_COMPLETED = 'F' AND PRECAD_CONTAINER = ? RETURNING PRECAD_ID"),
                                    {precadId, numero});
    return feito.isValid();
}

}  // namespace qv::dados
