/*
 * Reads and writes the rows a gate-in save touches besides the visit, leaving the transaction to
 * the caller. A save selects colunasDaEntrada, takes the row with leLidoDaEntrada and hands the
 * type's kind, its size and the registered flag to gravaUnidadeDaEntrada, whose CNTR_ID goes into
 * visitaDaEntrada. Once the visit is written, guardaVisita copies its id and number into
 * EntradaGravada, and numeraEntradaGravada rebuilds a VisitaGravada from that record, so
 * guardaVisita has to come first. Conditions that another workstation may change meanwhile sit
 * inside the UPDATE or INSERT itself, and RETURNING tells whether a row was hit.
 */
#include "gate/dados/Entradas.h"

#include "common/Datas.h"
#include "common/Texto.h"
#include "common/dados/Valores.h"
#include "containers/dados/Containers.h"
#include "gate/dados/Procedimentos.h"

#include <stdexcept>

namespace qv::dados {

// Looks the type up by its id and passes `registrada` as true without having checked it: the
// UPDATE is tried first and an unregistered number falls through to the INSERT. An unknown type
// gives an empty kind and a null size.
UnidadeDaEntradaGravada gravaUnidadeDaEntrada(db::Connection& c, const UnidadeDaEntrada& u)
{
    const std::optional<TipoDeContainer> tipo = leTipoDeContainer(c, u.typeId);
    return gravaUnidadeDaEntrada(c, u, tipo ? tipo->tipo : QString(), tipo ? tipo->tamanho : QVariant(), true);
}

UnidadeDaEntradaGravada gravaUnidadeDaEntrada(db::Connection& c, const UnidadeDaEntrada& u, const QString& typeTipo, const QVariant& typeTam,
                                              bool registrada)
{
    UnidadeDaEntradaGravada g;
    g.typeTipo = typeTipo;
    g.typeTam = typeTam;
    // A null size becomes a null that still has the text type. CNTR_TAM is set without COALESCE,
    // so a type without a size clears the size stored on a registered unit.
    const QVariant tamanho = !typeTam.isNull() ? QVariant(aparaEspacos(typeTam.toString())) : QVariant(QMetaType::fromType<QString>());
    // The kind and material the type gives (aplicaRegraDoTipo), written with the row.
    QVariant especie(QMetaType::fromType<QString>()), material(QMetaType::fromType<int>());
    // Kinds other than "S" and "R" leave both values null, which the UPDATE's COALESCE turns into
    // "keep what is stored" and the INSERT writes as null.
    if (g.typeTipo == QLatin1String("S")) {
        especie = QStringLiteral("CON");
        material = 13;
    } else if (g.typeTipo == QLatin1String("R")) {
        especie = QStringLiteral("REF");
        material = 2;
    }
    // Turns a missing number into 0. In the UPDATE a 0 does overwrite the stored tare or payload;
    // only the mantemTara and mantemPayload flags send a null, which keeps it.
    const auto numeroOuZero = [](const QVariant& v) { return v.isValid() && !v.isNull() ? v : QVariant(0); };
    // Any day of the month is brought to the first: 2019-07-23 is written as 2019-07-01. An
    // invalid date becomes a null.
    const QVariant fabricacao = u.fabricacao.isValid() ? QVariant(QDate(u.fabricacao.year(), u.fabricacao.month(), 1))
                                                       : QVariant(QMetaType::fromType<QDate>());

    // The registered unit changed in place (its month of manufacture kept when none is given).
    const auto altera = [&] {
        // The two COALESCE orders differ on purpose of effect: CNTR_TYPE takes the new value
        // first, MATER_ID the stored one first. A unit with material 5 saved under an "R" type
        // becomes "REF" and keeps 5; with no material it gets 2. The values are positional, so
        // their order must follow the question marks.
        return c.scalar(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = COALESCE(?, CNTR_TARA), CNTR_TAM = ?, TYPE_ID = ?, CNTR_PAYLOAD = COALESCE(?, CNTR_PAYLOAD), "
                                       "CNTR_MFR_DATE = COALESCE(?, CNTR_MFR_DATE), CNTR_TYPE = COALESCE(?, CNTR_TYPE), "
                                       "MATER_ID = COALESCE(MATER_ID, ?) WHERE CNTR_NUMERO = ? RETURNING CNTR_ID"),
                        {u.mantemTara ? QVariant(QMetaType::fromType<double>()) : numeroOuZero(u.tara), tamanho, u.typeId, u.mantemPayload ? QVariant(QMetaType::fromType<int>()) : numeroOuZero(u.payload),
                         fabricacao, especie, material, u.numero});
    };
    // A unit read as registered whose row no longer matches yields no id here and goes on to be
    // inserted.
    if (registrada) {
        if (const QVariant id = altera(); id.isValid()) {
            g.cntrId = id.toLongLong();
            return g;
        }
    }
    // A row added; the number registered by another workstation in the meantime is that row, changed.
    const QVariant novo = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, CNTR_TARA, CNTR_TAM, TYPE_ID, CNTR_PAYLOAD, CNTR_MFR_DATE, "
                                                  "CNTR_TYPE, MATER_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                                  "ON CONFLICT (CNTR_NUMERO) DO NOTHING RETURNING CNTR_ID"),
                                   {u.numero, numeroOuZero(u.tara), tamanho, u.typeId, numeroOuZero(u.payload), fabricacao, especie, material});
    // On a number that already exists DO NOTHING returns no row, so an invalid value means a
    // conflict and not an error. A new row ignores the two keep flags, having nothing to keep, and
    // gets 0 for a missing tare or payload.
    if (novo.isValid()) {
        g.cntrId = novo.toLongLong();
        g.incluida = true;
        return g;
    }
    const QVariant id = altera();
    // Neither the INSERT nor the UPDATE found a row to own the number. Throwing stops the save
    // before a visit is written with a CNTR_ID of 0.
    if (!id.isValid())
        throw std::runtime_error("o registro do container mudou durante a gravação");
    g.cntrId = id.toLongLong();
    return g;
}

qint64 gravaMotoristaDaEntrada(db::Connection& c, const EntradaDaTela& d, const std::optional<MotoristaRegistrado>& lido)
{
    // Working copies, since `d` is const: whatever GravaMotorista does to them does not reach the
    // screen's record.
    QString cpf = d.cpf, nome = d.motorista;
    return GravaMotorista(c, cpf, nome, lido);
}

EntradaVisita visitaDaEntrada(const EntradaDaTela& d, int atividade, qint64 cntrId, const QString& typeTipo)
{
    EntradaVisita e;
    e.atividade = atividade;
    e.numero = d.numero;
    e.cntrId = cntrId;
    e.depotId = d.depotId;
    e.armId = d.armId;
    e.dataEntrada = d.entrada;
    e.reefer = typeTipo == QLatin1String("R");
    return e;
}

VisitaGravada guardaVisita(EntradaGravada& g, const VisitaGravada& v)
{
    // Only the visit's own three values are taken over; `cntrId` and `precadId` of the record stay
    // for the caller to fill.
    g.crunId = v.crunId;
    g.incluida = v.incluida;
    g.intercambioDaVisita = v.intercambio;
    return v;
}

int numeraEntradaGravada(db::Connection& c, EntradaGravada& g)
{
    g.intercambio = numeraEntrada(c, VisitaGravada{g.crunId, g.incluida, g.intercambioDaVisita});
    return g.intercambio;
}

namespace {

// `filtro` is spliced into the SQL as text, so it must be a fixed fragment, either empty or
// starting with AND and ending with a space, because ORDER BY follows directly. With several rows
// for one CPF the lowest MOTO_ID wins.
std::optional<MotoristaAtivo> leMotorista(db::Connection& c, const QString& cpf, const QString& filtro)
{
    db::Leitor l = c.le(QStringLiteral("SELECT MOTO_ID, MOTO_NOME FROM MOTORISTAS WHERE MOTO_CPF = ? ") + filtro +
                            QStringLiteral("ORDER BY MOTO_ID LIMIT 1"),
                        {cpf});
    if (!l.proxima())
        return std::nullopt;
    // Keeps a null name apart from a blank one: null gives nullopt, a name made of spaces gives an
    // empty string. Leading spaces stay.
    std::optional<QString> nome;
    if (!l.nulo(QStringLiteral("MOTO_NOME"))) {
        nome = l.texto(QStringLiteral("MOTO_NOME"));
        while (nome->endsWith(QLatin1Char(' ')))
            nome->chop(1);
    }
    return MotoristaAtivo{l.inteiro(QStringLiteral("MOTO_ID")), nome};
}

}  // namespace

std::optional<MotoristaAtivo> motoristaAtivo(db::Connection& c, const QString& cpf)
{
    return leMotorista(c, cpf, QStringLiteral("AND MOTO_ATIVO IS NULL AND MOTO_COMPLETED IS NULL "));
}

std::optional<MotoristaAtivo> motoristaNaoDesativado(db::Connection& c, const QString& cpf)
{
    return leMotorista(c, cpf, QStringLiteral("AND MOTO_ATIVO IS NULL "));
}

std::optional<MotoristaAtivo> motoristaDoCpf(db::Connection& c, const QString& cpf)
{
    return leMotorista(c, cpf, QString());
}

namespace {

// The unit's instructions still open (or never marked), by its number.
const QString kInstrucoesPendentes = QStringLiteral("FROM INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID "
                                                    "WHERE C.CNTR_NUMERO = ? AND (I.INST_COMPLETED = 'F' OR I.INST_COMPLETED IS NULL)");

}  // namespace

// With no pending instruction MIN gives null, the comparison matches nothing and the result is
// false. With 31 and 40 pending, 31 is linked and 40 waits; as 31 stays 'F', a second call would
// pick 31 again.
bool vinculaInstrucaoAVisita(db::Connection& c, const QString& numero, qint64 crunId)
{
    // The instruction found and written in one statement: one another workstation completed meanwhile stays so.
    const QVariant feito = c.scalar(QStringLiteral("UPDATE INSTRUCAO SET CRUN_ID = ?, INST_COMPLETED = 'F' WHERE INST_ID = "
                                                   "(SELECT MIN(I.INST_ID) ") + kInstrucoesPendentes + QStringLiteral(") RETURNING INST_ID"),
                                    {crunId, numero});
    return feito.isValid();
}

QString condicaoInstrucaoPendente(const QString& numero, QVariantList& params)
{
    // The value is appended as the fragment is built, so the caller must place the fragment in its
    // SQL in the same order in which `params` grows.
    params << numero;
    return QStringLiteral("EXISTS (SELECT 1 ") + kInstrucoesPendentes + QLatin1Char(')');
}

bool fechaPreCadastroReceb(db::Connection& c, qint64 precadId, const QString& numero)
{
    // An id of 0 stands for a gate-in without a pre-registration, which is no failure but closes
    // nothing.
    if (precadId <= 0)
        return false;
    const QVariant feito = c.scalar(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ? "
                                                   "AND PRECAD_COMPLETED = 'F' AND PRECAD_CONTAINER = ? RETURNING PRECAD_ID"),
                                    {precadId, numero});
    return feito.isValid();
}

QString falhaDoPreCadastro(const SituacaoPreCadastro& s)
{
    // Only an explicit "F" refuses; a null authorisation arrives as "" and passes this check. In
    // status WS or WE the damage lines choose the text: 2 lines mean the estimate is unfinished, 0
    // that the inspection is still awaited.
    if (s.autorizacao == QLatin1String("F"))
        return kSemAutorizacaoRecebimento;
    if (s.recusa == QLatin1String("T"))
        return kContainerComRecusa;
    if (s.status == QLatin1String("WS") || s.status == QLatin1String("WE"))
        return s.itensPreEstimativa > 0 ? kSemEstimativaFinalizada : kAguardandoVistoriaPreCadastro;
    return {};
}

bool entradaAntesDoPreCadastro(const QDateTime& entrada, const QDateTime& dataPreCadastro)
{
    // Seconds do not count: an entry at 10:15:10 against a pre-registration at 10:15:20 is not
    // earlier. An invalid entry date also gives false.
    return dataPreCadastro.isValid() && entrada.isValid() && aoMinuto(dataPreCadastro) > aoMinuto(entrada);
}

QString colunasDaEntrada(const EntradaDaTela& d, QVariantList& params)
{
    // The fragment ends in a comma, so the caller must add at least one more column, and must
    // append its own values after these. `params` receives the number, the handling values and the
    // number again, matching the order of the text.
    QString sql = QStringLiteral("SELECT T.TYPE_TIPO, T.TYPE_TAM, (SELECT C.CNTR_ID FROM CONTAINER C WHERE C.CNTR_NUMERO = ?) AS CNTR_ID, ");
    params << d.numero;
    sql += colunasHandlingPortaria(d.armId, d.entrada, QStringLiteral("COALESCE(T.TYPE_TAM, 0)"), params);
    sql += QStringLiteral("CASE WHEN ") + condicaoInstrucaoPendente(d.numero, params) + QStringLiteral(" THEN 1 ELSE 0 END AS INSTRUCAO, ");
    return sql;
}

void leLidoDaEntrada(const db::Leitor& l, LidoDaEntrada& r)
{
    r.aberta = visitaAbertaDaLinha(l);
    // Without a driver row `r.motorista` is not touched, so a reused record would keep the
    // previous driver.
    if (const std::optional<qint64> moto = l.id(QStringLiteral("MOTO_ID")))
        r.motorista = MotoristaRegistrado{*moto, l.texto(QStringLiteral("MOTO_NOME"))};
    r.registrada = !l.nulo(QStringLiteral("CNTR_ID"));
    r.typeTipo = aparaEspacos(l.texto(QStringLiteral("TYPE_TIPO")));
    r.typeTam = l.valor(QStringLiteral("TYPE_TAM"));
    r.valorHandling = l.numero(QStringLiteral("HAND_VALOR"));
    // Only recorded here. The refusal is raised by LidoDaEntrada::handling() when a save asks for
    // the value, so a save that does not need it is not stopped.
    r.faixaSemValor = l.inteiro(QStringLiteral("HAND_SEM_VALOR")) != 0;
    r.instrucao = l.inteiro(QStringLiteral("INSTRUCAO")) != 0;
}

void lePreCadastroDeRecebimento(const db::Leitor& l, PreCadastroDeRecebimento& p)
{
    p.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    // Read apart from the text because a null and a blank PRECAD_AUTOR both end as "" in
    // `autorizacao`.
    p.autorizacaoNula = l.nulo(QStringLiteral("PRECAD_AUTOR"));
    p.autorizacao = apara(l, QStringLiteral("PRECAD_AUTOR"));
    p.recusa = apara(l, QStringLiteral("PRECAD_RECUSA"));
    p.status = apara(l, QStringLiteral("PRE_STATUS"));
    p.motorista = textoOpcional(l, QStringLiteral("PRECAD_MOTOR"));
    p.cpf = textoOpcional(l, QStringLiteral("PRECAD_RG"));
    if (!l.nulo(QStringLiteral("PRECAD_DATA")))
        p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
}

}  // namespace qv::dados
