// The depot-operator generator of the benchmarks (bench/escala): a small operator on each engine must
// be whole (every index and key back, every foreign key holding), consistent the way the screens
// expect (valid numbers, one open visit per unit and visits that never overlap, receipts numbered in
// time order from the one counter, booking lines that match the gate-outs, handling values from the
// line's bands, release pre-registrations that match the gate-outs they served, users who can log in)
// and the same for the same seed.
#include "escala/Gerador.h"

#include "common/Validadores.h"
#include "common/dados/Usuarios.h"
#include "platform/db/Migrations.h"
#include "shell/Senha.h"
#include "support/BancoDeTeste.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

escala::Opcoes opcoesPequenas(std::uint64_t semente = 7)
{
    escala::Opcoes o;
    o.semente = semente;
    o.tamanho = escala::Tamanho::escalado(0.0005);
    o.senha = QStringLiteral("SENHA1");
    return o;
}

// What a generation wrote, independent of the engine: visits, units, bookings and the log, in key order.
QByteArray impressao(db::Connection& c)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const auto soma = [&](const QString& sql) {
        db::Leitor l = c.le(sql);
        while (l.proxima())
            for (const QString& campo : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
                const QVariant v = l.valor(campo);
                h.addData((v.isNull() ? QStringLiteral("-") : v.toString().trimmed()).toUtf8() + '|');
            }
    };
    soma(QStringLiteral("SELECT CRUN_ID AS A, CRUN_NUMERO AS B, CAST(CRUN_INTER_IN AS INTEGER) AS C, CAST(CRUN_INTER_OUT AS INTEGER) AS D "
                        "FROM CNTR_RUN ORDER BY CRUN_ID"));
    soma(QStringLiteral("SELECT CNTR_ID AS A, CNTR_NUMERO AS B, TYPE_ID AS C, ARM_ID AS D FROM CONTAINER ORDER BY CNTR_ID"));
    soma(QStringLiteral("SELECT BKG_ID AS A, BKG_NUMERO AS B, ARM_ID AS C, CLIENTE_ID AS D FROM BOOKING ORDER BY BKG_ID"));
    soma(QStringLiteral("SELECT LOGS_ID AS A, LOGS_DOC AS B, LOGS_USER AS C, LOGS_PROG AS D FROM LOGS_TALVIK ORDER BY LOGS_ID"));
    soma(QStringLiteral("SELECT PRECAD_ID AS A, PRECAD_TIPO AS B, PRECAD_PLACA AS C, AG_ID AS D FROM PRECADASTRO ORDER BY PRECAD_ID"));
    soma(QStringLiteral("SELECT PRECAD_ID AS A, PRECAD_CONTAINER AS B, PRE_STATUS AS C, PRECAD_PLACA AS D FROM PRECADRECEB ORDER BY PRECAD_ID"));
    return h.result().toHex();
}

int indices(db::Connection& c)
{
    return c.engine() == db::Engine::SQLite
               ? c.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'")).toInt()
               : c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema()")).toInt();
}

int chavesEstrangeiras(db::Connection& c)
{
    if (c.engine() == db::Engine::SQLite)
        return 0;
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_constraint WHERE contype = 'f' AND connamespace = current_schema()::regnamespace"))
        .toInt();
}

class Gerador : public TesteBanco {};

TEST_P(Gerador, AWholeConsistentOperator)
{
    db::Connection& c = db();
    const int indicesAntes = indices(c), chavesAntes = chavesEstrangeiras(c);
    const escala::Opcoes o = opcoesPequenas();
    const escala::Resumo r = escala::geraOperador(c, o);

    // Everything back: indexes, foreign keys, and every key holds.
    EXPECT_EQ(indices(c), indicesAntes);
    EXPECT_EQ(chavesEstrangeiras(c), chavesAntes);
    EXPECT_TRUE(escala::chavesQuebradas(c, 5).isEmpty()) << escala::chavesQuebradas(c, 5).join(QLatin1Char('\n')).toStdString();
    if (c.engine() == db::Engine::SQLite) {
        EXPECT_EQ(c.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        // The name lists' trigram tables hold the loaded names, the visits' one in gate-in order the
        // loaded visits (their triggers were off for the load).
        for (const char* t : {"CLIENTES_CLIENTE_NOME_TRGM", "TRANSPORT_TRANSP_NOME_TRGM", "NAVIOS_NAV_NOME_TRGM", "PORTOS_PORT_NOME_TRGM",
                              "CNTR_RUN_ENTRADA_TRGM"})
            if (c.temTabela(QString::fromLatin1(t)))
                EXPECT_NO_THROW(c.execRaw(QStringLiteral("INSERT INTO %1 (%1, rank) VALUES ('integrity-check', 1)").arg(QString::fromLatin1(t))))
                    << t;
    } else {
        // The gate-in plates' trigrams hold every loaded visit's, and nothing else (the visits'
        // triggers were off for the load).
        EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN_PLACA_IN_TRIGRAMAS")), 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS "
                                       "EXCEPT ALL SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO) D")),
                  0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS_CONTEUDO "
                                       "EXCEPT ALL SELECT TRIGRAMA, DATA_IN, CRUN_ID, PLACA FROM CNTR_RUN_PLACA_IN_TRIGRAMAS) D")),
                  0);
    }

    // The sizes asked for.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONTAINER")), o.tamanho.containers);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), o.tamanho.visitas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")), o.tamanho.abertas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK")), o.tamanho.logs);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), o.tamanho.motoristas);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DEPOSITOS")), o.tamanho.depositos);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM MOTOR_OCOR")), 0);
    // Each driver carries his carrier's code, as the database keeps it.
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS WHERE MOTO_TRANSP_CODE IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS M LEFT JOIN TRANSPORT T ON T.TRANSP_ID = M.TRANSP_ID "
                                   "WHERE COALESCE(M.MOTO_TRANSP_CODE, '') <> COALESCE(T.TRANSP_CODE, '')")),
              0);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG")), 0);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM REPARO_CALC")), 0);

    // Valid numbers: container check digits, CPFs, CNPJs, plates.
    {
        db::Leitor l = c.le(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER"));
        while (l.proxima())
            EXPECT_EQ(FalhaNumeroCntr(l.texto(QStringLiteral("CNTR_NUMERO")), TesteCntr::CompletoIso), QString())
                << l.texto(QStringLiteral("CNTR_NUMERO")).toStdString();
        db::Leitor m = c.le(QStringLiteral("SELECT MOTO_CPF FROM MOTORISTAS"));
        while (m.proxima())
            EXPECT_TRUE(ValidaCPF(m.texto(QStringLiteral("MOTO_CPF")))) << m.texto(QStringLiteral("MOTO_CPF")).toStdString();
        db::Leitor k = c.le(QStringLiteral("SELECT CLIENTE_CNPJ FROM CLIENTES"));
        while (k.proxima())
            EXPECT_TRUE(ValidaCNPJ(k.texto(QStringLiteral("CLIENTE_CNPJ")))) << k.texto(QStringLiteral("CLIENTE_CNPJ")).toStdString();
        db::Leitor p = c.le(QStringLiteral("SELECT PLACA_IN FROM CNTR_RUN"));
        while (p.proxima())
            EXPECT_TRUE(ValidaPlaca(p.texto(QStringLiteral("PLACA_IN")))) << p.texto(QStringLiteral("PLACA_IN")).toStdString();
    }

    // A unit's visits follow one another: each gate-in after the previous gate-out, only the last open.
    {
        db::Leitor l = c.le(QStringLiteral("SELECT CRUN_NUMERO, CRUN_COMPLETED, DATA_IN, DATA_OUT FROM CNTR_RUN ORDER BY CRUN_NUMERO, DATA_IN"));
        QString anterior;
        QDateTime saidaAnterior;
        bool abertaAnterior = false;
        while (l.proxima()) {
            const QString numero = l.texto(QStringLiteral("CRUN_NUMERO"));
            const QDateTime entrada = l.dataHora(QStringLiteral("DATA_IN")), saida = l.dataHora(QStringLiteral("DATA_OUT"));
            const bool aberta = l.texto(QStringLiteral("CRUN_COMPLETED")) == QLatin1String("F");
            EXPECT_EQ(aberta, saida.isNull()) << numero.toStdString();
            if (!aberta)
                EXPECT_LT(entrada, saida) << numero.toStdString();
            if (numero == anterior) {
                EXPECT_FALSE(abertaAnterior) << numero.toStdString();
                EXPECT_LT(saidaAnterior, entrada) << numero.toStdString();
            }
            anterior = numero;
            saidaAnterior = saida;
            abertaAnterior = aberta;
        }
    }

    // Receipts: every gate-in and gate-out numbered once, 1..N in time order, the counter at N.
    {
        db::Leitor l = c.le(QStringLiteral("SELECT N, D FROM (SELECT CRUN_INTER_IN AS N, DATA_IN AS D FROM CNTR_RUN "
                                           "UNION ALL SELECT CRUN_INTER_OUT, DATA_OUT FROM CNTR_RUN WHERE DATA_OUT IS NOT NULL) X ORDER BY N"));
        qint64 esperado = 0;
        QDateTime antes;
        while (l.proxima()) {
            ASSERT_EQ(l.inteiro(QStringLiteral("N")), ++esperado);
            const QDateTime d = l.dataHora(QStringLiteral("D"));
            EXPECT_LE(antes, d) << esperado;
            antes = d;
        }
        EXPECT_EQ(esperado, r.ultimoIntercambio);
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO ORDER BY CONF_ID LIMIT 1")).toLongLong(), esperado);
    }

    // Booking lines count what went out on them; a balance only where units are still to go.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BKGCNTR L WHERE L.BKGCNTR_QTDSAIDO <> (SELECT COUNT(*) FROM CNTR_RUN R "
                                   "JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID WHERE R.BKG_ID = L.BKG_ID AND U.TYPE_ID = L.TYPE_ID) "
                                   "OR L.BKGCNTR_QTDSALDO <> L.BKGCNTR_QTD - L.BKGCNTR_QTDSAIDO OR L.BKGCNTR_QTDSALDO < 0")),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN BOOKING B ON B.BKG_ID = R.BKG_ID WHERE B.ARM_ID <> R.ARM_ID")), 0);
    // Open reservations only within the booking's balance.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM BOOKING B WHERE (SELECT COUNT(*) FROM CNTR_RESBKG X JOIN CNTR_RUN R ON R.CRUN_ID = X.CRUN_ID "
                                   "WHERE X.BKG_ID = B.BKG_ID AND R.CRUN_COMPLETED = 'F') > "
                                   "(SELECT COALESCE(SUM(BKGCNTR_QTDSALDO), 0) FROM BKGCNTR L WHERE L.BKG_ID = B.BKG_ID)")),
              0);

    // Release pre-registrations: the open ones asked for, of every kind, each with what the open list and
    // the pickers require (carrier, type, depot); a closed one for most gate-outs, linked from the visit
    // (the same truck, booking, depot and appointment, registered before it left); every row's authority
    // in the column of its kind (a reservation for on-hire, either for a sale, a booking otherwise); an
    // appointment of the row's booking, type, depot and truck, alive while its row is open.
    const qint64 abertos = o.tamanho.preCadastrosAbertos;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                   "JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID JOIN DEPOSITOS D ON D.DEPOT_ID = P.DEPOT_ID "
                                   "WHERE P.PRECAD_COMPLETED = 'F'")),
              abertos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F'")), abertos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT PRECAD_TIPO) FROM PRECADASTRO WHERE PRECAD_COMPLETED = 'F'")), 7);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE PRECAD_ID_OUT IS NOT NULL")) * 10,
              conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE DATA_OUT IS NOT NULL")) * 8);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN PRECADASTRO P ON P.PRECAD_ID = R.PRECAD_ID_OUT "
                                   "WHERE R.CRUN_COMPLETED = 'T' AND (P.PRECAD_COMPLETED <> 'T' OR P.PRECAD_PLACA <> R.PLACA_OUT "
                                   "OR P.BKG_ID <> R.BKG_ID OR P.DEPOT_ID <> R.DEPOT_ID OR P.PRECAD_DATA > R.DATA_OUT "
                                   "OR COALESCE(P.AG_ID, 0) <> COALESCE(R.AG_ID_OUT, 0))")),
              0);
    // The trucks in the yard: units still in the depot loaded on an open export truck the collector
    // took in hand, of their own depot.
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F' AND PRECAD_ID_OUT IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN PRECADASTRO P ON P.PRECAD_ID = R.PRECAD_ID_OUT "
                                   "WHERE R.CRUN_COMPLETED = 'F' AND (P.PRECAD_COMPLETED <> 'F' OR P.PRECAD_TIPO <> 'EXP' "
                                   "OR P.PRECAD_COLETOR <> 'T' OR P.DEPOT_ID <> R.DEPOT_ID OR R.AG_ID_OUT IS NOT NULL)")),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P LEFT JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                   "LEFT JOIN ONHIRE O ON O.ONHIRE_ID = P.ONHIRE_ID "
                                   "WHERE (CASE WHEN B.BKG_ID IS NULL THEN 0 ELSE 1 END) + (CASE WHEN O.ONHIRE_ID IS NULL THEN 0 ELSE 1 END) <> 1 "
                                   "OR (P.PRECAD_TIPO = 'ONH' AND O.ONHIRE_ID IS NULL) OR (P.PRECAD_TIPO NOT IN ('ONH', 'VEN') AND B.BKG_ID IS NULL)")),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADASTRO P LEFT JOIN AGENDAMENTO_EXP A ON A.AG_ID = P.AG_ID "
                                   "WHERE P.AG_ID IS NOT NULL AND (A.AG_ID IS NULL OR A.BKG_ID <> P.BKG_ID OR A.TYPE_ID <> P.TYPE_ID "
                                   "OR A.DEPOT_ID <> P.DEPOT_ID OR A.AG_PLACA <> P.PRECAD_PLACA "
                                   "OR (P.PRECAD_COMPLETED = 'F' AND (A.AG_SALDO <> 1 OR A.AG_COMPLETED IS NOT NULL)))")),
              0);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM AGENDAMENTO_EXP A WHERE A.AG_COMPLETED IS NULL "
                                   "AND NOT EXISTS (SELECT 1 FROM PRECADASTRO P WHERE P.AG_ID = A.AG_ID)")),
              0);

    // Receipt pre-registrations: a closed one behind every import-return, export-return and discharge
    // gate-in (the same unit, register row, depot and activity, registered before it came in) and behind
    // no other; the open ones asked for, of every kind, each with what the open list requires (carrier,
    // type, line), those under survey with pre-estimate lines.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE (ACTVY_ID_IN IN (1, 2, 3)) <> (PRECAD_ID_IN IS NOT NULL)")), 0);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE PRECAD_ID_IN IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R JOIN PRECADRECEB P ON P.PRECAD_ID = R.PRECAD_ID_IN "
                                   "WHERE P.PRECAD_COMPLETED <> 'T' OR P.PRECAD_CONTAINER <> R.CRUN_NUMERO OR P.CNTR_ID <> R.CNTR_ID "
                                   "OR P.DEPOT_ID <> R.DEPOT_ID OR P.ACTVY_ID <> R.ACTVY_ID_IN OR P.PRECAD_DATA > R.DATA_IN")),
              0);
    // A closed one without its visit is an import return refused at the gate, with its date and reason.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB P WHERE P.PRECAD_COMPLETED = 'T' "
                                   "AND NOT EXISTS (SELECT 1 FROM CNTR_RUN R WHERE R.PRECAD_ID_IN = P.PRECAD_ID) "
                                   "AND NOT (P.PRECAD_RECUSA = 'T' AND P.PRECAD_TIPO = 0 AND P.PRECAD_RECUSA_DATA > P.PRECAD_DATA "
                                   "AND P.PRECAD_RECUSA_MOTIVO IS NOT NULL)")),
              0);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'T' AND PRECAD_RECUSA = 'T'")), 0);
    const qint64 recebAbertos = o.tamanho.preCadRecebAbertos;
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F'")), recebAbertos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRECADRECEB P JOIN TRANSPORT T ON T.TRANSP_ID = P.TRANSP_ID "
                                   "JOIN CNTR_TYPE Y ON Y.TYPE_ID = P.TYPE_ID JOIN ARMADOR A ON A.ARM_ID = P.ARM_ID "
                                   "WHERE P.PRECAD_COMPLETED = 'F'")),
              recebAbertos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT PRECAD_TIPO) FROM PRECADRECEB WHERE PRECAD_COMPLETED = 'F'")), 5);
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA I JOIN PRECADRECEB P ON P.PRECAD_ID = I.PRECAD_ID "
                                   "WHERE P.PRECAD_COMPLETED = 'F'")),
              0);

    // Each handling value is the line's band for the movement's weekday, size and time.
    {
        db::Leitor l = c.le(QStringLiteral("SELECT R.ARM_ID, R.DATA_IN, R.CRUN_VL_IN, T.TYPE_TAM FROM CNTR_RUN R "
                                           "JOIN CONTAINER U ON U.CNTR_ID = R.CNTR_ID JOIN CNTR_TYPE T ON T.TYPE_ID = U.TYPE_ID "
                                           "WHERE R.CRUN_ID % 7 = 0 ORDER BY R.CRUN_ID LIMIT 100"));
        QList<QVariantMap> visitas;
        while (l.proxima())
            visitas.append({{QStringLiteral("ARM_ID"), l.valor(QStringLiteral("ARM_ID"))}, {QStringLiteral("DATA_IN"), l.valor(QStringLiteral("DATA_IN"))},
                            {QStringLiteral("CRUN_VL_IN"), l.valor(QStringLiteral("CRUN_VL_IN"))}, {QStringLiteral("TYPE_TAM"), l.valor(QStringLiteral("TYPE_TAM"))}});
        for (const QVariantMap& v : visitas) {
            const QDateTime quando = db::Connection::dataHora(v.value(QStringLiteral("DATA_IN")));
            const QVariant faixa = c.scalar(QStringLiteral("SELECT HAND_VALOR FROM HANDLING_IN_OUT WHERE ARM_ID = ? AND HAND_DIA_SEMANA = ? "
                                                           "AND HAND_TAMANHO = ? AND HAND_HR_INICIAL <= ? AND HAND_HR_FINAL >= ?"),
                                            {v.value(QStringLiteral("ARM_ID")), quando.date().dayOfWeek() % 7 + 1,
                                             v.value(QStringLiteral("TYPE_TAM")), quando.time().toString(QStringLiteral("HH:mm:ss")),
                                             quando.time().toString(QStringLiteral("HH:mm:ss"))});
            ASSERT_TRUE(faixa.isValid());
            EXPECT_DOUBLE_EQ(faixa.toDouble(), v.value(QStringLiteral("CRUN_VL_IN")).toDouble());
        }
        EXPECT_FALSE(visitas.isEmpty());
    }

    // The users the benchmarks log in with get in with the password given.
    for (const QString& login : {r.loginMaster, r.loginComum}) {
        const auto u = dados::usuarioAtivoPorLogin(c, login);
        ASSERT_TRUE(u.has_value()) << login.toStdString();
        EXPECT_TRUE(ConfereSenha(QStringLiteral("SENHA1"), u->senha.toString()));
        if (!u->master)
            EXPECT_TRUE(dados::usuarioPeloPerfil(c, u->id, u->login).has_value());
    }

    // A database with operation is refused, untouched.
    EXPECT_THROW(escala::geraOperador(c, o), std::runtime_error);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN")), o.tamanho.visitas);
}

// The operator is as uneven as a real one where the figures grow with one line's, one truck's or one
// unit's history: a big line owns units under several prefixes (each prefix one line's), trucks carry
// old plates beside Mercosul ones (each plate one driver's), stays have a tail of months, and every
// line's seals carry its own letters and width.
TEST_P(Gerador, AsUnevenAsARealOperator)
{
    db::Connection& c = db();
    escala::geraOperador(c, opcoesPequenas());

    // Owner prefixes.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT SUBSTR(CNTR_NUMERO, 1, 3) AS P FROM CONTAINER "
                                   "GROUP BY SUBSTR(CNTR_NUMERO, 1, 3) HAVING COUNT(DISTINCT ARM_ID) > 1) X")),
              0);
    {
        db::Leitor l = c.le(QStringLiteral("SELECT A.ARM_CODE, SUBSTR(U.CNTR_NUMERO, 1, 3) AS P, COUNT(*) AS N FROM CONTAINER U "
                                           "JOIN ARMADOR A ON A.ARM_ID = U.ARM_ID WHERE U.ARM_ID = (SELECT ARM_ID FROM CONTAINER "
                                           "GROUP BY ARM_ID ORDER BY COUNT(*) DESC, ARM_ID LIMIT 1) "
                                           "GROUP BY A.ARM_CODE, SUBSTR(U.CNTR_NUMERO, 1, 3) ORDER BY N DESC, P"));
        QStringList prefixos;
        QString codigo;
        while (l.proxima()) {
            prefixos << l.texto(QStringLiteral("P"));
            codigo = l.texto(QStringLiteral("ARM_CODE")).trimmed();
        }
        EXPECT_GE(prefixos.size(), 3) << prefixos.join(QLatin1Char(' ')).toStdString();
        ASSERT_FALSE(prefixos.isEmpty());
        EXPECT_EQ(prefixos.first(), codigo);   // most of its units carry its code
    }

    // Plates: both formats, one driver each.
    {
        int antigas = 0, mercosul = 0;
        db::Leitor l = c.le(QStringLiteral("SELECT DISTINCT PLACA_IN FROM CNTR_RUN"));
        while (l.proxima()) {
            const QString placa = l.texto(QStringLiteral("PLACA_IN"));
            ASSERT_EQ(placa.size(), 7) << placa.toStdString();
            (placa[4].isDigit() ? antigas : mercosul)++;
        }
        EXPECT_GT(antigas, 0);
        EXPECT_GT(mercosul, antigas);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT PLACA_IN FROM CNTR_RUN GROUP BY PLACA_IN HAVING COUNT(DISTINCT MOTO_ID_IN) > 1) X")),
              0);

    // Stays: most short, a tail of months, some units in the depot for months.
    {
        QList<double> dias;
        db::Leitor l = c.le(QStringLiteral("SELECT DATA_IN, DATA_OUT FROM CNTR_RUN WHERE DATA_OUT IS NOT NULL"));
        while (l.proxima())
            dias << double(l.dataHora(QStringLiteral("DATA_IN")).secsTo(l.dataHora(QStringLiteral("DATA_OUT")))) / 86400.0;
        std::sort(dias.begin(), dias.end());
        ASSERT_FALSE(dias.isEmpty());
        EXPECT_LT(dias.at(dias.size() / 2), 30.0);
        EXPECT_GT(std::count_if(dias.begin(), dias.end(), [](double d) { return d > 120; }), dias.size() / 100);
        EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE DATA_OUT IS NULL AND DATA_IN < ?"),
                        {QDateTime(QDate(2026, 12, 1).addDays(-90), QTime(0, 0))}),
                  0);
    }

    // Seals: a line's letters and its own width; the visit and its reservation carry its seal.
    {
        std::map<qint64, QString> letras;
        std::map<qint64, std::set<qsizetype>> larguras;
        db::Leitor l = c.le(QStringLiteral("SELECT B.ARM_ID, B.ALC_LACRE_LETRA, I.ITE_NUM_LACRE, I.ITE_NUMERO_LACRE FROM ARMADOR_LACRE_ITEM I "
                                           "JOIN ARMADOR_LACRE B ON B.ALC_ID = I.ALC_ID"));
        while (l.proxima()) {
            const qint64 linha = l.inteiro(QStringLiteral("ARM_ID"));
            const QString letra = l.texto(QStringLiteral("ALC_LACRE_LETRA")).trimmed(), texto = l.texto(QStringLiteral("ITE_NUM_LACRE")).trimmed();
            ASSERT_TRUE(texto.startsWith(letra)) << texto.toStdString();
            EXPECT_EQ(texto.mid(letra.size()).toLongLong(), l.inteiro(QStringLiteral("ITE_NUMERO_LACRE"))) << texto.toStdString();
            EXPECT_EQ(letras.emplace(linha, letra).first->second, letra) << texto.toStdString();
            larguras[linha].insert(texto.size() - letra.size());
        }
        ASSERT_GE(letras.size(), 2u);
        std::set<QString> distintas;
        std::set<qsizetype> todas;
        for (const auto& [linha, letra] : letras) {
            distintas.insert(letra);
            EXPECT_EQ(larguras[linha].size(), 1u) << letra.toStdString();
            todas.insert(*larguras[linha].begin());
        }
        EXPECT_EQ(distintas.size(), letras.size());
        EXPECT_GE(todas.size(), 2u);
    }
    EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE LACRE_EXPORT IS NOT NULL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN R WHERE R.LACRE_EXPORT IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ARMADOR_LACRE_ITEM I "
                                   "WHERE I.CRUN_ID = R.CRUN_ID AND I.ITE_NUM_LACRE = R.LACRE_EXPORT AND I.DEPOT_ID = R.DEPOT_ID)")),
              0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RESBKG X JOIN CNTR_RUN R ON R.CRUN_ID = X.CRUN_ID "
                                   "WHERE X.LACRE_EXPORT IS NOT NULL AND X.LACRE_EXPORT <> R.LACRE_EXPORT")),
              0);
}

// The same seed gives the same operator, on either engine; another seed another one.
TEST_P(Gerador, TheSameSeedGivesTheSameOperator)
{
    escala::geraOperador(db(), opcoesPequenas(7));
    const QByteArray aqui = impressao(db());

    QTemporaryDir pasta;
    const auto outro = [&](std::uint64_t semente) {
        db::ConnectionSettings s;
        s.arquivo = pasta.filePath(QStringLiteral("s%1.db").arg(semente));
        auto c = db::Connection::open(s);
        db::aplicaMigracoes(*c, db::migracoesEmbutidas());
        escala::geraOperador(*c, opcoesPequenas(semente));
        return impressao(*c);
    };
    EXPECT_EQ(outro(7), aqui);
    EXPECT_NE(outro(8), aqui);
}

TEST(GeradorNumeros, CheckDigitsAndDocuments)
{
    for (const char* dez : {"MSCU123456", "ABCU000001", "ZZZU999999", "CSQU305438"}) {
        const QString numero = QString::fromLatin1(dez);
        EXPECT_EQ(escala::digitoIso(dez), DigitoCntr(numero)) << dez;
    }
    std::set<std::string> cpfs;
    for (std::uint64_t n = 0; n < 20000; ++n) {
        const std::string cpf = escala::cpfDoNumero(n);
        EXPECT_TRUE(ValidaCPF(QString::fromStdString(cpf))) << cpf;
        EXPECT_TRUE(cpfs.insert(cpf).second) << cpf;
        if (n % 10 == 0)
            EXPECT_TRUE(ValidaCNPJ(QString::fromStdString(escala::cnpjDoNumero(n))));
    }
    EXPECT_EQ(escala::textoInstante(escala::instanteDe(2024, 2, 29, 23, 59, 58)), "2024-02-29 23:59:58");
    EXPECT_EQ(escala::diaDaSemana(escala::instanteDe(2026, 12, 6, 10)), 1);   // a Sunday
    EXPECT_EQ(escala::diaDaSemana(escala::instanteDe(2026, 12, 12, 10)), 7);  // a Saturday
}

QV_NOS_DOIS_BANCOS(Gerador);

}  // namespace
