#include "gate/dados/PreCadastros.h"

#include "common/Texto.h"
#include "common/dados/Logs.h"
#include "common/dados/Termos.h"
#include "common/dados/Valores.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace qv::dados {

namespace {

// Text of a column trimmed on the right only (codes and kinds as the list shows them).
QString semBrancosAoFim(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
        --n;
    return t.left(n);
}


// A listed row as the list's statements read it (both select the same columns under the same names).
PreCadastroAberto linhaAberta(const db::Leitor& l)
{
    PreCadastroAberto p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.tipo = semBrancosAoFim(l.texto(QStringLiteral("PRECAD_TIPO")));
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.tempo = l.texto(QStringLiteral("QV_TEMPO"));
    p.placa = semBrancosAoFim(l.texto(QStringLiteral("PRECAD_PLACA")));
    p.transportadora = semBrancosAoFim(l.texto(QStringLiteral("TRANSP_NOME")));
    p.reserva = l.inteiro(QStringLiteral("ONHIRE_ID")) > 0;
    if (p.reserva) {
        p.armador = aparaEspacos(l.texto(QStringLiteral("QV_ARM_LOCADOR")));
        p.documento = aparaEspacos(l.texto(QStringLiteral("ONHIRE_DOC")));
        p.cliente = aparaEspacos(l.texto(QStringLiteral("QV_NOME_CLIENTE")));
        p.carga = semBrancosAoFim(l.texto(QStringLiteral("QV_CARGA_PROPRIA")));
    } else {
        p.armador = aparaEspacos(l.texto(QStringLiteral("QV_ARM_BOOKING")));
        p.documento = aparaEspacos(l.texto(QStringLiteral("BKG_NUMERO")));
        p.cliente = aparaEspacos(l.texto(QStringLiteral("CLIENTE_NOME")));
        p.carga = semBrancosAoFim(l.texto(QStringLiteral("QV_CARGA_BOOKING")));
    }
    p.tipoCntr = semBrancosAoFim(l.texto(QStringLiteral("TYPE_CODE")));
    p.agendamento = semBrancosAoFim(l.texto(QStringLiteral("AG_NUMERO")));
    p.recusado = !l.nulo(QStringLiteral("PRECAD_RECUSA"));
    p.coletor = aparaEspacos(l.texto(QStringLiteral("PRECAD_COLETOR")));
    p.coletorNulo = l.nulo(QStringLiteral("PRECAD_COLETOR"));
    p.condicao = textoOpcional(l, QStringLiteral("PRECAD_CONDICAO"));
    return p;
}

// The depot stays out of the engine's choice of index (here and in the list): its index holds the
// depot's whole history of closed rows, while the open rows' index holds only what is open.
Termos termosDosTotais(const db::Dialect& d, const FiltroTotaisPreCadastros& f)
{
    Termos t;
    if (f.depotId)
        t.poe(d.semIndiceInteiro(QStringLiteral("P.DEPOT_ID")) + QStringLiteral(" = ?"), *f.depotId);
    if (!f.placa.isEmpty())
        t.poe(QStringLiteral("P.PRECAD_PLACA = ?"), f.placa);
    return t;
}

// The totals of the rows that name a booking, by type and by cargo: the booking's cargo and line, over
// the rows `onde` picks; `bkg` is how the row's booking key is written (so that its index does not drive).
QString totaisDoBookingPorTipo(const QString& bkg, const QString& onde)
{
    return QStringLiteral("SELECT D.DEPOT_CODE, A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME, C.CARG_NOME, COUNT(*) AS QTD "
                          "FROM PRECADASTRO P "
                          "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                          "JOIN BOOKING B ON B.BKG_ID = ") +
           bkg +
           QStringLiteral(" JOIN CARGAS C ON C.CARG_ID = B.CARG_ID "
                          "JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID "
                          "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID") +
           onde +
           QStringLiteral(" GROUP BY D.DEPOT_CODE, T.TYPE_CODE, T.TYPE_NOME, C.CARG_NOME, A.ARM_CODE "
                          "ORDER BY COALESCE(D.DEPOT_CODE, ''), A.ARM_CODE, T.TYPE_CODE, T.TYPE_NOME, C.CARG_NOME");
}

QString totaisDoBookingPorCarga(const QString& bkg, const QString& onde)
{
    return QStringLiteral("SELECT NULL AS DEPOT_CODE, A.ARM_CODE, NULL AS TYPE_CODE, NULL AS TYPE_NOME, C.CARG_NOME, COUNT(*) AS QTD "
                          "FROM PRECADASTRO P "
                          "JOIN BOOKING B ON B.BKG_ID = ") +
           bkg +
           QStringLiteral(" JOIN CARGAS C ON C.CARG_ID = B.CARG_ID "
                          "JOIN ARMADOR A ON A.ARM_ID = B.ARM_ID") +
           onde + QStringLiteral(" GROUP BY C.CARG_NOME, A.ARM_CODE ORDER BY A.ARM_CODE, C.CARG_NOME");
}

TotalPreCadastros leTotal(const db::Leitor& l)
{
    TotalPreCadastros t;
    t.depotCode = aparaEspacos(l.texto(QStringLiteral("DEPOT_CODE")));
    t.armCode = aparaEspacos(l.texto(QStringLiteral("ARM_CODE")));
    t.typeCode = aparaEspacos(l.texto(QStringLiteral("TYPE_CODE")));
    t.typeNome = aparaEspacos(l.texto(QStringLiteral("TYPE_NOME")));
    t.cargNome = aparaEspacos(l.texto(QStringLiteral("CARG_NOME")));
    t.qtd = l.inteiro(QStringLiteral("QTD"));
    return t;
}

QList<TotalPreCadastros> leTotais(db::Connection& c, const QString& sql, const QVariantList& valores)
{
    QList<TotalPreCadastros> out;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima())
        out.append(leTotal(l));
    return out;
}

}  // namespace

// What the open list looks up from each row besides its carrier, type and depot: the booking with its
// line, client and cargo, the appointment, the reservation with its lessor and client, the row's own cargo.
QString juncoesDaListaDePreCadastros()
{
    return QStringLiteral(" LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                          "LEFT JOIN ARMADOR AB ON AB.ARM_ID = B.ARM_ID "
                          "LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                          "LEFT JOIN CARGAS CB ON CB.CARG_ID = B.CARG_ID "
                          "LEFT JOIN AGENDAMENTO_EXP AG ON AG.AG_ID = P.AG_ID "
                          "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID "
                          "LEFT JOIN ARMADOR AL ON AL.ARM_ID = O.LEAS_ID "
                          "LEFT JOIN ARMADOR AC ON AC.ARM_ID = O.ARM_ID "
                          "LEFT JOIN CARGAS CP ON CP.CARG_ID = P.CARG_ID ");
}

// ---------------------------------------------------------------------------------------------------
// Kinds

const QList<TipoLiberacao>& TipoPreCadastroLiberacao()
{
    static const QList<TipoLiberacao> tipos{
        {kLiberacaoExportacao, QStringLiteral("Exportação"), AutoridadeLiberacao::Booking, true},
        {kLiberacaoTransferencia, QStringLiteral("Transferência"), AutoridadeLiberacao::Booking, true},
        {kLiberacaoEmbarqueVazio, QStringLiteral("Embarque Vazio"), AutoridadeLiberacao::Booking, true},
        {kLiberacaoVenda, QStringLiteral("Vendas"), AutoridadeLiberacao::BookingOuReserva, true},
        {kLiberacaoOffHire, QStringLiteral("OffHire"), AutoridadeLiberacao::Booking, true},
        {kLiberacaoOnHire, QStringLiteral("OhHire"), AutoridadeLiberacao::Reserva, true},
        {kLiberacaoSubLeasing, QStringLiteral("Sub-Leasing"), AutoridadeLiberacao::Booking, false},
        {kLiberacaoLocacao, QStringLiteral("Locação"), AutoridadeLiberacao::Booking, false},
    };
    return tipos;
}

std::optional<TipoLiberacao> tipoLiberacao(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    for (const TipoLiberacao& t : TipoPreCadastroLiberacao())
        if (t.codigo == c)
            return t;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// The record

std::optional<PreCadastroLiberacao> lePreCadastroLiberacao(db::Connection& c, qint64 precadId)
{
    db::Leitor l = c.le(QStringLiteral("SELECT PRECAD_ID, PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, AG_ID, SCHE_EXP_ID, "
                                       "TYPE_ID, CARG_ID, TRANSP_ID, MOTO_ID, DEPOT_ID, TERM_ID, PORT_ID, PRECAD_PLACA, PRECAD_CARRETA, "
                                       "PRECAD_MOTOR, PRECAD_RG, PRECAD_SOLIC, PRECAD_PROBE, PRECAD_GENSET, PRECAD_PAYLOAD, PRECAD_OBS, "
                                       "PRECAD_RECUSA, PRECAD_RECUSA_MOTIVO, PRECAD_COLETOR, PRECAD_CNTR, PRECAD_CONDICAO "
                                       "FROM PRECADASTRO WHERE PRECAD_ID = ?"),
                        {precadId});
    if (!l.proxima())
        return std::nullopt;
    const auto texto = [&](const char* coluna) { return aparaEspacos(l.texto(QString::fromLatin1(coluna))); };
    const auto id = [&](const char* coluna) { return l.id(QString::fromLatin1(coluna)); };
    PreCadastroLiberacao p;
    p.id = l.inteiro(QStringLiteral("PRECAD_ID"));
    p.tipo = texto("PRECAD_TIPO");
    p.situacao = texto("PRECAD_COMPLETED");
    p.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
    p.bkgId = id("BKG_ID");
    p.onhireId = id("ONHIRE_ID");
    p.agId = id("AG_ID");
    p.scheExpId = id("SCHE_EXP_ID");
    p.typeId = id("TYPE_ID");
    p.cargId = id("CARG_ID");
    p.transpId = id("TRANSP_ID");
    p.motoId = id("MOTO_ID");
    p.depotId = id("DEPOT_ID");
    p.termId = id("TERM_ID");
    p.portId = id("PORT_ID");
    p.placa = texto("PRECAD_PLACA");
    p.carreta = texto("PRECAD_CARRETA");
    p.motorista = texto("PRECAD_MOTOR");
    p.cpf = texto("PRECAD_RG");
    p.solicitacao = texto("PRECAD_SOLIC");
    p.probe = texto("PRECAD_PROBE");
    p.genset = texto("PRECAD_GENSET");
    if (!l.nulo(QStringLiteral("PRECAD_PAYLOAD")))
        p.payload = l.numero(QStringLiteral("PRECAD_PAYLOAD"));
    p.obs = texto("PRECAD_OBS");
    p.recusa = textoOpcional(l, QStringLiteral("PRECAD_RECUSA"));
    p.recusaMotivo = texto("PRECAD_RECUSA_MOTIVO");
    p.coletor = texto("PRECAD_COLETOR");
    p.cntr = texto("PRECAD_CNTR");
    p.condicao = textoOpcional(l, QStringLiteral("PRECAD_CONDICAO"));
    return p;
}

// ---------------------------------------------------------------------------------------------------
// The open list

QList<PreCadastroAberto> preCadastrosAbertos(db::Connection& c, const FiltroPreCadastros& filtro,
                                             const std::optional<QDateTime>& agora)
{
    const db::Dialect& d = c.dialect();
    // The moment the waiting times run to, read once for the whole list.
    QVariantList valores;
    const QString momento = momentoDaLista(c, agora, valores);
    Termos t;
    if (filtro.depotId)
        t.poe(d.semIndiceInteiro(QStringLiteral("P.DEPOT_ID")) + QStringLiteral(" = ?"), *filtro.depotId);
    if (!filtro.placa.isEmpty())
        t.poe(QStringLiteral("P.PRECAD_PLACA = ?"), filtro.placa);
    if (!filtro.booking.isEmpty())
        t.poe(QStringLiteral("B.BKG_NUMERO = ?"), filtro.booking);
    if (filtro.transpId)
        t.poe(QStringLiteral("P.TRANSP_ID = ?"), *filtro.transpId);
    valores.append(t.valores);

    const QString sql =
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_DATA, ") + d.tempoDecorridoAte(QStringLiteral("P.PRECAD_DATA"), QStringLiteral("R")) +
        QStringLiteral(" AS QV_TEMPO, P.PRECAD_PLACA, TR.TRANSP_NOME, P.ONHIRE_ID, B.BKG_NUMERO, AB.ARM_CODE AS QV_ARM_BOOKING, "
                       "CL.CLIENTE_NOME, CB.CARG_NOME AS QV_CARGA_BOOKING, O.ONHIRE_DOC, AL.ARM_CODE AS QV_ARM_LOCADOR, "
                       "AC.ARM_NOME AS QV_NOME_CLIENTE, CP.CARG_NOME AS QV_CARGA_PROPRIA, T.TYPE_CODE, AG.AG_NUMERO, "
                       "P.PRECAD_RECUSA, P.PRECAD_COLETOR, P.PRECAD_CONDICAO "
                       "FROM PRECADASTRO P "
                       "JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "JOIN DEPOSITOS D ON D.DEPOT_ID = ") + d.semIndice(QStringLiteral("P.DEPOT_ID")) + juncoesDaListaDePreCadastros() +
        QStringLiteral("CROSS JOIN ") + d.tabelaDoMomento(momento) + QStringLiteral(" R "
                       "WHERE P.PRECAD_COMPLETED = 'F'") + t.sql +
        QStringLiteral(" ORDER BY CASE WHEN P.PRECAD_DATA IS NULL THEN 0 ELSE 1 END, P.PRECAD_DATA, P.PRECAD_ID");

    QList<PreCadastroAberto> out;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima())
        out.append(linhaAberta(l));
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Totals

QVariant TotalPreCadastros::campo(const QString& nome) const
{
    const QString n = nome.toUpper();
    if (n == QLatin1String("DEPOT_CODE"))
        return depotCode;
    if (n == QLatin1String("ARM_CODE"))
        return armCode;
    if (n == QLatin1String("TYPE_CODE"))
        return typeCode;
    if (n == QLatin1String("TYPE_NOME"))
        return typeNome;
    if (n == QLatin1String("CARG_NOME"))
        return cargNome;
    if (n == QLatin1String("QTD"))
        return qtd;
    return {};
}

qint64 TotaisPreCadastros::totalExportacao() const
{
    qint64 n = 0;
    for (const TotalPreCadastros& t : exportacaoPorCarga)
        n += t.qtd;
    return n;
}

qint64 TotaisPreCadastros::totalOutros() const
{
    qint64 n = 0;
    for (const TotalPreCadastros& t : outrosPorCarga)
        n += t.qtd;
    return n;
}

TotaisPreCadastros totaisPreCadastros(db::Connection& c, const FiltroTotaisPreCadastros& filtro)
{
    const Termos t = termosDosTotais(c.dialect(), filtro);
    // SQLite would read the rows depot by depot through the pre-registrations' depot index, every
    // closed row included, or walk every booking of the history (by cargo) into the open rows' booking
    // index: neither join may drive, so each open row looks its depot and its booking up by key.
    const QString semDeposito = c.dialect().semIndice(QStringLiteral("P.DEPOT_ID"));
    const QString semBooking = c.dialect().semIndice(QStringLiteral("P.BKG_ID"));

    // The four totals count the same open rows, each through the registers it requires: the open rows
    // are read once with every register each of them may look at (a missing register leaves its key
    // null), and each group below keeps the rows whose registers it requires. The groups come in one
    // result, one after the other (QV_GRUPO), each in its own order (QV_O1 to QV_O5).
    //   1 export by depot (may be missing), type, cargo and line: type, booking, booking cargo and line
    //     required;
    //   2 export by cargo and line: booking, booking cargo and line required;
    //   3, 4 every other kind by depot, type, cargo and line, the reservation rows (type, reservation,
    //     own cargo and depot required; line = the reservation's lessor) and then the rest (type and
    //     depot required; the booking's cargo and line when there are): two blocks never merged;
    //   5, 6 the same two blocks by cargo and line, the reservation required in the first; a group
    //     counts only its rows that have a cargo name.
    const QString exportacao = QStringLiteral("QV_TIPO = 'EXP'");
    // "Any kind but export" as two ranges, as the open rows' (completed, kind) index reads them.
    const QString outros = QStringLiteral("(QV_TIPO < 'EXP' OR QV_TIPO > 'EXP')");
    const QString reserva = QStringLiteral(" AND QV_RESERVA > 0");
    const QString semReserva = QStringLiteral(" AND QV_RESERVA <= 0");
    const QString sql =
        QStringLiteral("WITH QV_ABERTOS AS MATERIALIZED ("
                       "SELECT P.PRECAD_TIPO AS QV_TIPO, COALESCE(P.ONHIRE_ID, 0) AS QV_RESERVA, "
                       "T.TYPE_ID AS QV_TYPE, T.TYPE_CODE, T.TYPE_NOME, D.DEPOT_ID AS QV_DEPOT, D.DEPOT_CODE, "
                       "B.BKG_ID AS QV_BOOKING, CB.CARG_ID AS QV_CARGA_BOOKING, CB.CARG_NOME AS QV_NOME_CARGA_BOOKING, "
                       "AB.ARM_ID AS QV_LINHA_BOOKING, AB.ARM_CODE AS QV_CODE_LINHA_BOOKING, O.ONHIRE_ID AS QV_ONHIRE, "
                       "AL.ARM_CODE AS QV_CODE_LOCADOR, CP.CARG_ID AS QV_CARGA_PROPRIA, CP.CARG_NOME AS QV_NOME_CARGA_PROPRIA "
                       "FROM PRECADASTRO P "
                       "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = ") + semDeposito + QStringLiteral(" "
                       "LEFT JOIN BOOKING B ON B.BKG_ID = ") + semBooking + QStringLiteral(" "
                       "LEFT JOIN CARGAS CB ON CB.CARG_ID = B.CARG_ID "
                       "LEFT JOIN ARMADOR AB ON AB.ARM_ID = B.ARM_ID "
                       "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID "
                       "LEFT JOIN ARMADOR AL ON AL.ARM_ID = O.LEAS_ID "
                       "LEFT JOIN CARGAS CP ON CP.CARG_ID = P.CARG_ID "
                       "WHERE P.PRECAD_COMPLETED = 'F'") + t.sql + QStringLiteral(") "
                       // The order keys stay inside: only the groups' values come back to the program.
                       "SELECT QV_GRUPO, DEPOT_CODE, ARM_CODE, TYPE_CODE, TYPE_NOME, CARG_NOME, QTD FROM ("
                       // 1: export by type
                       "SELECT 1 AS QV_GRUPO, DEPOT_CODE, QV_CODE_LINHA_BOOKING AS ARM_CODE, TYPE_CODE, TYPE_NOME, "
                       "QV_NOME_CARGA_BOOKING AS CARG_NOME, COUNT(*) AS QTD, COALESCE(DEPOT_CODE, '') AS QV_O1, "
                       "QV_CODE_LINHA_BOOKING AS QV_O2, TYPE_CODE AS QV_O3, TYPE_NOME AS QV_O4, QV_NOME_CARGA_BOOKING AS QV_O5 "
                       "FROM QV_ABERTOS WHERE ") + exportacao + QStringLiteral(" AND QV_TYPE IS NOT NULL AND QV_BOOKING IS NOT NULL "
                       "AND QV_CARGA_BOOKING IS NOT NULL AND QV_LINHA_BOOKING IS NOT NULL "
                       "GROUP BY DEPOT_CODE, TYPE_CODE, TYPE_NOME, QV_NOME_CARGA_BOOKING, QV_CODE_LINHA_BOOKING "
                       // 2: export by cargo
                       "UNION ALL "
                       "SELECT 2, NULL, QV_CODE_LINHA_BOOKING, NULL, NULL, QV_NOME_CARGA_BOOKING, COUNT(*), "
                       "QV_CODE_LINHA_BOOKING, QV_NOME_CARGA_BOOKING, NULL, NULL, NULL "
                       "FROM QV_ABERTOS WHERE ") + exportacao + QStringLiteral(" AND QV_BOOKING IS NOT NULL "
                       "AND QV_CARGA_BOOKING IS NOT NULL AND QV_LINHA_BOOKING IS NOT NULL "
                       "GROUP BY QV_NOME_CARGA_BOOKING, QV_CODE_LINHA_BOOKING "
                       // 3: the other kinds by type, reservations
                       "UNION ALL "
                       "SELECT 3, DEPOT_CODE, QV_CODE_LOCADOR, TYPE_CODE, TYPE_NOME, QV_NOME_CARGA_PROPRIA, COUNT(*), "
                       "DEPOT_CODE, COALESCE(QV_CODE_LOCADOR, ''), TYPE_CODE, TYPE_NOME, COALESCE(QV_NOME_CARGA_PROPRIA, '') "
                       "FROM QV_ABERTOS WHERE ") + outros + reserva + QStringLiteral(" AND QV_TYPE IS NOT NULL AND QV_ONHIRE IS NOT NULL "
                       "AND QV_CARGA_PROPRIA IS NOT NULL AND QV_DEPOT IS NOT NULL "
                       "GROUP BY DEPOT_CODE, TYPE_CODE, TYPE_NOME, QV_NOME_CARGA_PROPRIA, QV_CODE_LOCADOR "
                       // 4: the other kinds by type, the rest
                       "UNION ALL "
                       "SELECT 4, DEPOT_CODE, QV_CODE_LINHA_BOOKING, TYPE_CODE, TYPE_NOME, QV_NOME_CARGA_BOOKING, COUNT(*), "
                       "DEPOT_CODE, COALESCE(QV_CODE_LINHA_BOOKING, ''), TYPE_CODE, TYPE_NOME, COALESCE(QV_NOME_CARGA_BOOKING, '') "
                       "FROM QV_ABERTOS WHERE ") + outros + semReserva + QStringLiteral(" AND QV_TYPE IS NOT NULL AND QV_DEPOT IS NOT NULL "
                       "GROUP BY DEPOT_CODE, TYPE_CODE, TYPE_NOME, QV_NOME_CARGA_BOOKING, QV_CODE_LINHA_BOOKING "
                       // 5: the other kinds by cargo, reservations
                       "UNION ALL "
                       "SELECT 5, NULL, QV_CODE_LOCADOR, NULL, NULL, QV_NOME_CARGA_PROPRIA, COUNT(QV_NOME_CARGA_PROPRIA), "
                       "COALESCE(QV_CODE_LOCADOR, ''), COALESCE(QV_NOME_CARGA_PROPRIA, ''), NULL, NULL, NULL "
                       "FROM QV_ABERTOS WHERE ") + outros + reserva + QStringLiteral(" AND QV_ONHIRE IS NOT NULL "
                       "GROUP BY QV_NOME_CARGA_PROPRIA, QV_CODE_LOCADOR "
                       // 6: the other kinds by cargo, the rest
                       "UNION ALL "
                       "SELECT 6, NULL, QV_CODE_LINHA_BOOKING, NULL, NULL, QV_NOME_CARGA_BOOKING, COUNT(QV_NOME_CARGA_BOOKING), "
                       "COALESCE(QV_CODE_LINHA_BOOKING, ''), COALESCE(QV_NOME_CARGA_BOOKING, ''), NULL, NULL, NULL "
                       "FROM QV_ABERTOS WHERE ") + outros + semReserva + QStringLiteral(" "
                       "GROUP BY QV_NOME_CARGA_BOOKING, QV_CODE_LINHA_BOOKING"
                       ") QV_GRUPOS ORDER BY QV_GRUPO, QV_O1, QV_O2, QV_O3, QV_O4, QV_O5");

    TotaisPreCadastros r;
    QList<TotalPreCadastros>* const grupos[] = {&r.exportacaoPorTipo, &r.exportacaoPorCarga, &r.outrosPorTipo,
                                                &r.outrosPorTipo,     &r.outrosPorCarga,     &r.outrosPorCarga};
    db::Leitor l = c.le(sql, t.valores);
    while (l.proxima()) {
        const qint64 grupo = l.inteiro(QStringLiteral("QV_GRUPO"));
        if (grupo >= 1 && grupo <= 6)
            grupos[grupo - 1]->append(leTotal(l));
    }
    return r;
}

// ---------------------------------------------------------------------------------------------------
// The list with its totals

namespace {

// A group's value as the engine groups it: null apart from an empty text, blanks as stored.
struct ValorDoGrupo {
    bool nulo = true;
    QString texto;
};

ValorDoGrupo valorDoGrupo(const db::Leitor& l, const QString& coluna)
{
    const QVariant v = l.valor(coluna);
    if (v.isNull())
        return {};
    return {false, v.toString()};
}

// A total's five values, in the order of TotalPreCadastros.
enum CampoDoTotal { kDepot, kArm, kTypeCode, kTypeNome, kCarga, kCamposDoTotal };
using ChaveDoTotal = std::array<ValorDoGrupo, kCamposDoTotal>;

// One term of a group's ORDER BY: the value, or COALESCE(value, '').
struct TermoDeOrdem {
    CampoDoTotal campo;
    bool vazioSeNulo;
};

// A group's ORDER BY as the engine sorts it: texts by code point, nulls first on SQLite and last on
// PostgreSQL (ascending). Groups that only differ where the order reads a null as empty text have no
// order of the engine's; here they keep the order their GROUP BY reads them in on SQLite (depot, type
// code, type name, cargo, line, a null first), so that every group has its place.
struct OrdemDoGrupo {
    std::vector<TermoDeOrdem> termos;
    bool nulosPrimeiro = true;

    bool operator()(const ChaveDoTotal& a, const ChaveDoTotal& b) const
    {
        for (const TermoDeOrdem& k : termos) {
            const ValorDoGrupo& x = a[k.campo];
            const ValorDoGrupo& y = b[k.campo];
            const bool xn = x.nulo && !k.vazioSeNulo;
            const bool yn = y.nulo && !k.vazioSeNulo;
            if (xn || yn) {
                if (xn != yn)
                    return xn == nulosPrimeiro;
                continue;
            }
            const int r = comparaPorCodigo(x.texto, y.texto);
            if (r != 0)
                return r < 0;
        }
        for (const CampoDoTotal k : {kDepot, kTypeCode, kTypeNome, kCarga, kArm})
            if (a[k].nulo != b[k].nulo)
                return a[k].nulo;
        return false;
    }
};

// One group of totals as its statement groups, counts and orders it.
class GrupoDeTotais {
public:
    GrupoDeTotais(std::initializer_list<TermoDeOrdem> ordem, bool nulosPrimeiro)
        : grupos_(OrdemDoGrupo{std::vector<TermoDeOrdem>(ordem), nulosPrimeiro})
    {
    }
    // A row of the group; `conta`: whether it counts (COUNT(*), or the counted column not null).
    void soma(const ChaveDoTotal& chave, bool conta) { grupos_[chave] += conta ? 1 : 0; }
    void poeEm(QList<TotalPreCadastros>& out) const
    {
        out.reserve(out.size() + qsizetype(grupos_.size()));
        for (const auto& [chave, qtd] : grupos_) {
            TotalPreCadastros t;
            t.depotCode = aparaEspacos(chave[kDepot].texto);
            t.armCode = aparaEspacos(chave[kArm].texto);
            t.typeCode = aparaEspacos(chave[kTypeCode].texto);
            t.typeNome = aparaEspacos(chave[kTypeNome].texto);
            t.cargNome = aparaEspacos(chave[kCarga].texto);
            t.qtd = qtd;
            out.append(t);
        }
    }

private:
    std::map<ChaveDoTotal, qint64, OrdemDoGrupo> grupos_;
};

// The registers an open row found, one bit each (QV_REGISTROS).
enum RegistroDaLinha {
    kTemTransportadora = 1,
    kTemTipo = 2,
    kTemDeposito = 4,
    kTemBooking = 8,
    kTemCargaDoBooking = 16,
    kTemLinhaDoBooking = 32,
    kTemReserva = 64,
    kTemCargaPropria = 128,
};
// What the list requires (its inner joins).
constexpr qint64 kDaLista = kTemTransportadora | kTemTipo | kTemDeposito;
constexpr qint64 kBookingCompleto = kTemBooking | kTemCargaDoBooking | kTemLinhaDoBooking;

// SQL for the bits of the registers a row found.
QString registrosDaLinha()
{
    const std::pair<const char*, int> bits[] = {
        {"TR.TRANSP_ID", kTemTransportadora}, {"T.TYPE_ID", kTemTipo},          {"D.DEPOT_ID", kTemDeposito},
        {"B.BKG_ID", kTemBooking},            {"CB.CARG_ID", kTemCargaDoBooking}, {"AB.ARM_ID", kTemLinhaDoBooking},
        {"O.ONHIRE_ID", kTemReserva},         {"CP.CARG_ID", kTemCargaPropria},
    };
    QStringList partes;
    for (const auto& [id, bit] : bits)
        partes << QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE %2 END").arg(QLatin1String(id)).arg(bit);
    return partes.join(QStringLiteral(" + "));
}

}  // namespace

ListaComTotaisPreCadastros preCadastrosAbertosComTotais(db::Connection& c, const FiltroPreCadastros& filtro,
                                                        const std::optional<QDateTime>& agora)
{
    ListaComTotaisPreCadastros r;
    // A booking or a carrier narrows the list only: the totals count other rows.
    if (!filtro.booking.isEmpty() || filtro.transpId) {
        r.lista = preCadastrosAbertos(c, filtro, agora);
        return r;
    }
    const db::Dialect& d = c.dialect();
    QVariantList valores;
    const QString momento = momentoDaLista(c, agora, valores);
    FiltroTotaisPreCadastros filtroTotais;
    filtroTotais.depotId = filtro.depotId;
    filtroTotais.placa = filtro.placa;
    const Termos t = termosDosTotais(d, filtroTotais);
    valores.append(t.valores);

    // The list's statement with its carrier, type and depot left joined, as the totals join them, the
    // totals' columns besides, and the registers each row found as one number.
    static const QString registros = registrosDaLinha();
    const QString sql =
        QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_DATA, ") + d.tempoDecorridoAte(QStringLiteral("P.PRECAD_DATA"), QStringLiteral("R")) +
        QStringLiteral(" AS QV_TEMPO, P.PRECAD_PLACA, TR.TRANSP_NOME, P.ONHIRE_ID, B.BKG_NUMERO, AB.ARM_CODE AS QV_ARM_BOOKING, "
                       "CL.CLIENTE_NOME, CB.CARG_NOME AS QV_CARGA_BOOKING, O.ONHIRE_DOC, AL.ARM_CODE AS QV_ARM_LOCADOR, "
                       "AC.ARM_NOME AS QV_NOME_CLIENTE, CP.CARG_NOME AS QV_CARGA_PROPRIA, T.TYPE_CODE, T.TYPE_NOME, D.DEPOT_CODE, "
                       "AG.AG_NUMERO, P.PRECAD_RECUSA, P.PRECAD_COLETOR, P.PRECAD_CONDICAO, ") + registros +
        QStringLiteral(" AS QV_REGISTROS, ") + d.textosPorCodigo() + QStringLiteral(" AS QV_ORDEM_POR_CODIGO "
                       "FROM PRECADASTRO P "
                       "LEFT JOIN TRANSPORT TR ON TR.TRANSP_ID = P.TRANSP_ID "
                       "LEFT JOIN CNTR_TYPE T ON T.TYPE_ID = P.TYPE_ID "
                       "LEFT JOIN DEPOSITOS D ON D.DEPOT_ID = ") + d.semIndice(QStringLiteral("P.DEPOT_ID")) + juncoesDaListaDePreCadastros() +
        QStringLiteral("CROSS JOIN ") + d.tabelaDoMomento(momento) + QStringLiteral(" R "
                       "WHERE P.PRECAD_COMPLETED = 'F'") + t.sql +
        QStringLiteral(" ORDER BY CASE WHEN P.PRECAD_DATA IS NULL THEN 0 ELSE 1 END, P.PRECAD_DATA, P.PRECAD_ID");

    // The six groups of totaisPreCadastros, each with its own ORDER BY.
    const bool nulosPrimeiro = c.engine() != db::Engine::PostgreSQL;
    GrupoDeTotais exportacaoPorTipo({{kDepot, true}, {kArm, false}, {kTypeCode, false}, {kTypeNome, false}, {kCarga, false}}, nulosPrimeiro);
    GrupoDeTotais exportacaoPorCarga({{kArm, false}, {kCarga, false}}, nulosPrimeiro);
    const std::initializer_list<TermoDeOrdem> outrosPorTipo{{kDepot, false}, {kArm, true}, {kTypeCode, false}, {kTypeNome, false}, {kCarga, true}};
    GrupoDeTotais reservasPorTipo(outrosPorTipo, nulosPrimeiro);
    GrupoDeTotais restoPorTipo(outrosPorTipo, nulosPrimeiro);
    const std::initializer_list<TermoDeOrdem> outrosPorCarga{{kArm, true}, {kCarga, true}};
    GrupoDeTotais reservasPorCarga(outrosPorCarga, nulosPrimeiro);
    GrupoDeTotais restoPorCarga(outrosPorCarga, nulosPrimeiro);

    std::optional<bool> porCodigo;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        if (!porCodigo)
            porCodigo = l.inteiro(QStringLiteral("QV_ORDEM_POR_CODIGO")) == 1;
        const qint64 registro = l.inteiro(QStringLiteral("QV_REGISTROS"));
        const bool daLista = (registro & kDaLista) == kDaLista;
        const ValorDoGrupo tipo = valorDoGrupo(l, QStringLiteral("PRECAD_TIPO"));
        const bool reserva = l.inteiro(QStringLiteral("ONHIRE_ID")) > 0;
        // The totals' kinds as their statement compares them: the kind as stored, a null one in neither.
        const bool exportacao = !tipo.nulo && tipo.texto == kLiberacaoExportacao;
        const bool outros = !tipo.nulo && !exportacao;
        if (daLista)
            r.lista.append(linhaAberta(l));
        if (!*porCodigo || !(exportacao || outros))
            continue;

        ValorDoGrupo cargaBooking, linhaBooking, locador, cargaPropria;
        if (exportacao || !reserva) {
            cargaBooking = valorDoGrupo(l, QStringLiteral("QV_CARGA_BOOKING"));
            linhaBooking = valorDoGrupo(l, QStringLiteral("QV_ARM_BOOKING"));
        } else {
            cargaPropria = valorDoGrupo(l, QStringLiteral("QV_CARGA_PROPRIA"));
            locador = valorDoGrupo(l, QStringLiteral("QV_ARM_LOCADOR"));
        }
        const bool comTipo = registro & kTemTipo;
        const bool comDeposito = registro & kTemDeposito;
        ValorDoGrupo depot, typeCode, typeNome;
        if (comTipo) {
            typeCode = valorDoGrupo(l, QStringLiteral("TYPE_CODE"));
            typeNome = valorDoGrupo(l, QStringLiteral("TYPE_NOME"));
            depot = valorDoGrupo(l, QStringLiteral("DEPOT_CODE"));
        }
        if (exportacao) {
            if ((registro & kBookingCompleto) == kBookingCompleto) {
                exportacaoPorCarga.soma({ValorDoGrupo(), linhaBooking, ValorDoGrupo(), ValorDoGrupo(), cargaBooking}, true);
                if (comTipo)
                    exportacaoPorTipo.soma({depot, linhaBooking, typeCode, typeNome, cargaBooking}, true);
            }
        } else if (reserva) {
            if (registro & kTemReserva) {
                reservasPorCarga.soma({ValorDoGrupo(), locador, ValorDoGrupo(), ValorDoGrupo(), cargaPropria}, !cargaPropria.nulo);
                if (comTipo && comDeposito && (registro & kTemCargaPropria))
                    reservasPorTipo.soma({depot, locador, typeCode, typeNome, cargaPropria}, true);
            }
        } else {
            restoPorCarga.soma({ValorDoGrupo(), linhaBooking, ValorDoGrupo(), ValorDoGrupo(), cargaBooking}, !cargaBooking.nulo);
            if (comTipo && comDeposito)
                restoPorTipo.soma({depot, linhaBooking, typeCode, typeNome, cargaBooking}, true);
        }
    }
    if (porCodigo.value_or(true)) {
        TotaisPreCadastros& totais = r.totais.emplace();
        exportacaoPorTipo.poeEm(totais.exportacaoPorTipo);
        exportacaoPorCarga.poeEm(totais.exportacaoPorCarga);
        reservasPorTipo.poeEm(totais.outrosPorTipo);
        restoPorTipo.poeEm(totais.outrosPorTipo);
        reservasPorCarga.poeEm(totais.outrosPorCarga);
        restoPorCarga.poeEm(totais.outrosPorCarga);
    }
    return r;
}

TotaisPreCadastros totaisDaGravacaoPreCadastro(db::Connection& c, std::optional<qint64> depotId)
{
    FiltroTotaisPreCadastros f;
    f.depotId = depotId;
    const Termos t = termosDosTotais(c.dialect(), f);
    const QString abertos = QStringLiteral(" WHERE P.PRECAD_COMPLETED = 'F'");
    const QString exportacao = abertos + QStringLiteral(" AND P.PRECAD_TIPO = 'EXP'");
    const QString outros = abertos + QStringLiteral(" AND (P.PRECAD_TIPO < 'EXP' OR P.PRECAD_TIPO > 'EXP')");
    // The booking looked up by each row's key, as the list does.
    const QString semBooking = c.dialect().semIndice(QStringLiteral("P.BKG_ID"));
    const auto porTipo = [&](const QString& onde) { return leTotais(c, totaisDoBookingPorTipo(semBooking, onde + t.sql), t.valores); };
    const auto porCarga = [&](const QString& onde) { return leTotais(c, totaisDoBookingPorCarga(semBooking, onde + t.sql), t.valores); };
    TotaisPreCadastros r;
    r.exportacaoPorTipo = porTipo(exportacao);
    r.exportacaoPorCarga = porCarga(exportacao);
    r.outrosPorTipo = porTipo(outros);
    r.outrosPorCarga = porCarga(outros);
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Cancelling

QString numeroAgendamentoSemZeros(const QString& numero)
{
    const QString t = numero.trimmed();
    qsizetype fim = 0;
    while (fim < t.size() && t.at(fim).isDigit() && t.at(fim).unicode() < 128)
        ++fim;
    qsizetype inicio = 0;
    while (inicio < fim && t.at(inicio) == QLatin1Char('0'))
        ++inicio;
    return inicio < fim ? t.mid(inicio, fim - inicio) : QStringLiteral("0");
}

CancelamentoPreCadastro cancelaPreCadastroLiberacao(db::Connection& c, qint64 precadId, const QString& placa,
                                                    const QString& usuario)
{
    CancelamentoPreCadastro r;
    c.transaction([&] {
        // Closed only while still open: a row that a gate-out or another workstation closed since the
        // list was read keeps its appointment untouched.
        bool aberto = false;
        {
            db::Leitor fechado = c.le(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' "
                                                     "WHERE PRECAD_ID = ? AND PRECAD_COMPLETED = 'F' RETURNING AG_ID"),
                                      {precadId});
            if (fechado.proxima()) {
                aberto = true;
                r.agId = std::max<qint64>(fechado.inteiro(QStringLiteral("AG_ID")), 0);
            }
        }
        if (!aberto) {
            const bool existe = c.scalar(QStringLiteral("SELECT 1 FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precadId}).isValid();
            r.resultado = existe ? CancelamentoPreCadastro::Resultado::JaFechado : CancelamentoPreCadastro::Resultado::NaoEncontrado;
            return;
        }
        r.resultado = CancelamentoPreCadastro::Resultado::Cancelado;
        if (r.agId > 0) {
            {
                db::Leitor ag = c.le(QStringLiteral("UPDATE AGENDAMENTO_EXP SET AG_COMPLETED = 'T', "
                                                    "AG_QTD_ENT = CASE WHEN AG_QTD_ENT > 0 THEN AG_QTD_ENT - 1 ELSE 0 END "
                                                    "WHERE AG_ID = ? RETURNING AG_NUMERO"),
                                     {r.agId});
                r.agendamentoEncontrado = ag.proxima();
                if (r.agendamentoEncontrado)
                    r.agNumero = aparaEspacos(ag.texto(QStringLiteral("AG_NUMERO")));
            }
            insereLog(c, {r.agNumero, QStringLiteral("Pre/Agendamento"), QStringLiteral("Exclusao"), usuario,
                          QStringLiteral("Pre/Agendamento")});
            if (r.agendamentoEncontrado)
                insereLog(c, {numeroAgendamentoSemZeros(r.agNumero), QStringLiteral("Pre-Cadastro Exportacao - Talvik"),
                              QStringLiteral("Ajuste Saldo"), usuario, QStringLiteral("Justifica-Exportacao")});
        }
        insereLog(c, {aparaEspacos(placa), QStringLiteral("Pre-Export - Talvik"), QStringLiteral("Exclusao"), usuario,
                      QStringLiteral("Pre-Export")});
    });
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Truck pickers
// ---------------------------------------------------------------------------------------------------

namespace {

// The row's authority by the column of its kind: the booking for every kind but on-hire, the
// reservation for on-hire and sale. The carrier is required too.
const QString kJuncoesCaminhao = QStringLiteral(
    "FROM PRECADASTRO P "
    "INNER JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
    "LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
    "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID ");
const QString kComAutoridade = QStringLiteral(
    "AND ((P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL) "
    "OR (P.PRECAD_TIPO IN ('ONH', 'VEN') AND O.ONHIRE_ID IS NOT NULL)) ");

const QString kListaCaminhoes = QStringLiteral(
    "SELECT P.PRECAD_ID, P.PRECAD_DATA, P.PRECAD_PLACA, P.PRECAD_MOTOR, T.TRANSP_NOME, "
    "CASE WHEN P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL THEN B.BKG_NUMERO ELSE O.ONHIRE_DOC END AS DOCUMENTO, "
    "CASE WHEN P.PRECAD_TIPO <> 'ONH' AND B.BKG_ID IS NOT NULL THEN AB.ARM_CODE ELSE AO.ARM_CODE END AS ARM_CODE ")
    + kJuncoesCaminhao
    + QStringLiteral("LEFT JOIN ARMADOR AB ON AB.ARM_ID = B.ARM_ID "
                     "LEFT JOIN ARMADOR AO ON AO.ARM_ID = O.LEAS_ID ");
// A row listed through its booking needs the booking's shipping line too (an inner join for the booking
// kinds; the reservation rows keep their lessor's code where there is one).
const QString kComLinhaDoBooking = QStringLiteral("AND (P.PRECAD_TIPO = 'ONH' OR B.BKG_ID IS NULL OR AB.ARM_ID IS NOT NULL) ");

QList<CaminhaoDaLista> leLista(db::Connection& c, const QString& sql, const QVariantList& valores)
{
    QList<CaminhaoDaLista> r;
    db::Leitor l = c.le(sql, valores);
    while (l.proxima()) {
        CaminhaoDaLista k;
        k.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
        if (!l.nulo(QStringLiteral("PRECAD_DATA")))
            k.data = l.dataHora(QStringLiteral("PRECAD_DATA"));
        k.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
        k.transportadora = apara(l, QStringLiteral("TRANSP_NOME"));
        k.armador = apara(l, QStringLiteral("ARM_CODE"));
        k.documento = apara(l, QStringLiteral("DOCUMENTO"));
        k.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
        r << k;
    }
    return r;
}

}  // namespace

QString sqlCaminhoesDaPlaca()
{
    // The open rows' index gives the kind's rows of the plate in this order.
    return kListaCaminhoes
        + QStringLiteral("WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? AND P.PRECAD_PLACA = ? ")
        + kComAutoridade + kComLinhaDoBooking + QStringLiteral("ORDER BY P.PRECAD_PLACA, P.PRECAD_ID");
}

QString sqlCaminhoesDoTipo()
{
    return kListaCaminhoes + QStringLiteral("WHERE P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? ") + kComAutoridade
        + kComLinhaDoBooking + QStringLiteral("ORDER BY P.PRECAD_PLACA, P.PRECAD_ID");
}

QList<CaminhaoDaLista> caminhoesDaPlaca(db::Connection& c, const QString& placa, const QString& tipo)
{
    return leLista(c, sqlCaminhoesDaPlaca(), {tipo, placa});
}

QList<CaminhaoDaLista> caminhoesDoTipo(db::Connection& c, const QString& tipo)
{
    return leLista(c, sqlCaminhoesDoTipo(), {tipo});
}

std::optional<CaminhaoPreCadastrado> caminhaoPreCadastrado(db::Connection& c, qint64 precadId, const QString& tipo,
                                                           const QString& placa)
{
    db::Leitor l = c.le(QStringLiteral("SELECT P.PRECAD_ID, P.PRECAD_TIPO, P.PRECAD_PLACA, P.PRECAD_MOTOR, P.PRECAD_RG, "
                                       "P.PRECAD_PROBE, P.PRECAD_PAYLOAD, P.AG_ID, T.TRANSP_CODE, T.TRANSP_NOME, "
                                       "B.BKG_ID, B.BKG_NUMERO, B.VIAGEM, O.ONHIRE_ID, O.ONHIRE_DOC, "
                                       "B.ARM_ID, CL.CLIENTE_ID AS CL_ID, CL.CLIENTE_CODE, PO.PORT_ID AS PO_ID, PO.PORT_CODE, "
                                       "TE.TERM_ID AS TE_ID, TE.TERM_CODE, N.NAV_ID AS N_ID, N.NAV_CODE ")
                            + kJuncoesCaminhao
                            + QStringLiteral("LEFT JOIN CLIENTES CL ON CL.CLIENTE_ID = B.CLIENTE_ID "
                                             "LEFT JOIN NAVIOS N ON N.NAV_ID = B.NAV_ID "
                                             "LEFT JOIN PORTOS PO ON PO.PORT_ID = P.PORT_ID "
                                             "LEFT JOIN TERMINAIS TE ON TE.TERM_ID = P.TERM_ID "
                                             "WHERE P.PRECAD_ID = ? AND P.PRECAD_COMPLETED = 'F' AND P.PRECAD_TIPO = ? "
                                             "AND P.PRECAD_PLACA = ? ")
                            + kComAutoridade,
                        {precadId, tipo, placa});
    if (!l.proxima())
        return std::nullopt;
    CaminhaoPreCadastrado k;
    k.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    k.tipo = apara(l, QStringLiteral("PRECAD_TIPO"));
    k.placa = apara(l, QStringLiteral("PRECAD_PLACA"));
    k.motorista = apara(l, QStringLiteral("PRECAD_MOTOR"));
    k.cpf = textoOpcional(l, QStringLiteral("PRECAD_RG"));
    k.transpCode = apara(l, QStringLiteral("TRANSP_CODE"));
    k.transpNome = apara(l, QStringLiteral("TRANSP_NOME"));
    // A row that names both keeps to the column of its kind, as the list does.
    const bool porBooking = k.tipo != QLatin1String("ONH") && !l.nulo(QStringLiteral("BKG_ID"));
    if (porBooking) {
        k.bkgId = l.inteiro(QStringLiteral("BKG_ID"));
        k.documento = apara(l, QStringLiteral("BKG_NUMERO"));
        k.navCode = apara(l, QStringLiteral("NAV_CODE"));
        k.viagem = textoOpcional(l, QStringLiteral("VIAGEM"));
        k.clienteCode = apara(l, QStringLiteral("CLIENTE_CODE"));
        if (!l.nulo(QStringLiteral("ARM_ID")))
            k.armId = l.inteiro(QStringLiteral("ARM_ID"));
    } else {
        k.onHireId = l.inteiro(QStringLiteral("ONHIRE_ID"));
        k.documento = apara(l, QStringLiteral("ONHIRE_DOC"));
    }
    k.portCode = apara(l, QStringLiteral("PORT_CODE"));
    k.termCode = apara(l, QStringLiteral("TERM_CODE"));
    k.probe = textoOpcional(l, QStringLiteral("PRECAD_PROBE"));
    if (!l.nulo(QStringLiteral("PRECAD_PAYLOAD")))
        k.payload = l.numero(QStringLiteral("PRECAD_PAYLOAD"));
    k.agId = l.inteiro(QStringLiteral("AG_ID"));
    // The references its kind hands over: a row without one of them hands over its id alone.
    const auto tem = [&](const char* coluna) { return !l.nulo(QLatin1String(coluna)); };
    if (k.tipo == QLatin1String("VEN"))
        k.completo = !porBooking || tem("CL_ID");
    else if (k.tipo == QLatin1String("OFF"))
        k.completo = tem("TE_ID");
    else if (k.tipo == QLatin1String("TRA"))
        k.completo = tem("PO_ID") && tem("TE_ID");
    else if (k.tipo == QLatin1String("EMB"))
        k.completo = tem("PO_ID") && tem("TE_ID") && tem("N_ID");
    return k;
}

// --------------------------------------------------------------------------------- end of truck pickers

}  // namespace qv::dados
