/*
 * Writes test rows with plain SQL, without going through the code under test, and returns each new
 * id from its insert's RETURNING clause. The ids chain the rows together: a line's id goes into
 * its visits, price items and estimates, an item's id into its steps, and an estimate's id into
 * its lines, so parents must be inserted first. The fixture holds no state of its own; everything
 * lives in the database behind `db()`. A second group of helpers makes writes to a chosen table
 * fail on purpose and reads rows back, so that a test can compare the data before and after.
 */
#pragma once

// Seeds of the estimate library's tests: a line with its counter, visits, services, price-table items
// and their steps, the line's services by cargo class, estimates and lines.

#include "support/BancoDeTeste.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>
#include <QVariant>

namespace qv::test {

class BaseReparo : public TesteBanco {
protected:
    // These ids and the two below are default arguments further down. The location and the damage
    // are both 2 but belong to different columns, so swapping them would not show in a test.
    static constexpr qint64 kCarga = 1;       // cargo class "AL" of the fixed rows
    static constexpr qint64 kDono = 1;        // paying party "O"
    static constexpr qint64 kLocalExxx = 2;
    static constexpr qint64 kAvariaZz = 2;

    // With a RETURNING clause the scalar is the new row's id. A result that is null or not a
    // number becomes 0.
    qint64 insere(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params).toLongLong(); }
    QVariant valor(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params); }
    // Every row a query returns, whole, in its order: two readings compared show whether anything changed.
    QList<QVariantMap> linhas(const QString& sql, const QVariantList& params = {}) const
    {
        // A query without rows gives an empty list. Lists compare in order, so the SQL needs an
        // ORDER BY for two readings to be comparable, and columns sharing a name collapse into one
        // map entry.
        QList<QVariantMap> r;
        db::Leitor l = db().le(sql, params);
        while (l.proxima())
            r.append(l.linha());
        return r;
    }
    // From now on every insert into (or update of) the table fails on the server, inside whatever
    // transaction is open; `quando` narrows it to the rows that meet a condition on NEW.
    void falhaAoGravar(const QString& tabela, const QString& evento = QStringLiteral("INSERT"), const QString& quando = {}) const
    {
        // The name depends on the table alone: ESTIMATIVAS gives T_FALHA_ESTIMATIVAS whatever the
        // event. A second failure on the same table, even for another event, needs `semFalha`
        // first.
        const QString nome = QStringLiteral("T_FALHA_") + tabela;
        if (GetParam() == db::Engine::SQLite) {
            // ABORT undoes the failing statement but leaves the transaction open, so rolling back
            // is left to the code under test.
            db().execRaw(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'falha forcada'); END")
                             .arg(nome, evento, tabela, quando.isEmpty() ? QString() : QStringLiteral("WHEN ") + quando));
        } else {
            // PostgreSQL triggers call a function, which must exist first. OR REPLACE lets the
            // triggers of several tables share this one.
            db().execRaw(QStringLiteral("CREATE OR REPLACE FUNCTION F_FALHA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; END $$ "
                                        "LANGUAGE plpgsql"));
            // FOR EACH ROW is what makes NEW available to the condition, and PostgreSQL requires
            // the parentheses around WHEN that SQLite does without.
            db().execRaw(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION F_FALHA()")
                             .arg(nome, evento, tabela, quando.isEmpty() ? QString() : QStringLiteral("WHEN (") + quando + QStringLiteral(")")));
        }
    }
    void semFalha(const QString& tabela) const
    {
        const QString nome = QStringLiteral("T_FALHA_") + tabela;
        // A PostgreSQL trigger belongs to its table and must be dropped with ON; SQLite's syntax
        // has no such part. Dropping a trigger that was never created is an error on both.
        db().execRaw(GetParam() == db::Engine::SQLite ? QStringLiteral("DROP TRIGGER %1").arg(nome)
                                                      : QStringLiteral("DROP TRIGGER %1 ON %2").arg(nome, tabela));
    }

    // `codigo` fills both the code and the name. Passing an invalid QVariant as `termo` stores
    // NULL, sent as a typed null string, while leaving it out stores XY1. `seq` is the counter's
    // starting value, which `contador` reads back.
    qint64 linha(const QString& codigo, const QVariant& termo = QStringLiteral("XY1"), int seq = 0) const
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_DEPOT_TERM, ARM_SEQ_EST) VALUES (?, ?, ?, ?) "
                                     "RETURNING ARM_ID"),
                      {codigo, codigo, termo.isValid() ? termo : QVariant(QMetaType::fromType<QString>()), seq});
    }
    // The visit is inserted as not completed and without a unit; an omitted `precadId` becomes a
    // NULL of integer type.
    qint64 visita(const QString& numero, qint64 armId, const QVariant& precadId = {}) const
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, ARM_ID, PRECAD_ID_IN) VALUES (?, 'F', ?, ?) "
                                     "RETURNING CRUN_ID"),
                      {numero, armId, precadId.isValid() ? precadId : QVariant(QMetaType::fromType<qint64>())});
    }
    qint64 servico(const QString& codigo, const QString& tipo = QStringLiteral("E"), qint64 materId = 1) const
    {
        return insere(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES (?, ?, ?, ?) "
                                     "RETURNING SERV_ID"),
                      {codigo, codigo, tipo, materId});
    }
    // The item code is the same for each item made here, so tests must tell items apart by id.
    qint64 item(qint64 armId, qint64 servId, const QString& regra = QStringLiteral("MED"), const QString& ativo = QStringLiteral("S")) const
    {
        return insere(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_PAR_CALC, SERV_ATIVO) "
                                     "VALUES (?, ?, 'IT', ?, ?) RETURNING REPARM_ID"),
                      {armId, servId, regra, ativo});
    }
    // Fields left unset are stored as NULL, which differs from 0: `{2, 5}` writes order 2 and
    // quantity 5 and leaves the other columns NULL.
    struct Passo {
        int ordem = 1;
        QVariant qtd, valor, horas, comprimento, largura, codigo, maxUso, divisor;
    };
    void passo(qint64 armId, qint64 reparmId, const Passo& p) const
    {
        // Turns an unset number into a null double; `codigo` is text and gets its own null string
        // below.
        auto n = [](const QVariant& v) { return v.isValid() ? v : QVariant(QMetaType::fromType<double>()); };
        executa(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, "
                               "REPCALC_COMPRIMENTO, REPCALC_LARGURA, REPARM_CODE, REP_MAXUSO, REPCAL_DIVISOR) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {reparmId, armId, p.ordem, n(p.qtd), n(p.valor), n(p.horas), n(p.comprimento), n(p.largura),
                 p.codigo.isValid() ? p.codigo : QVariant(QMetaType::fromType<QString>()), n(p.maxUso), n(p.divisor)});
    }
    // The parameters are all qint64, so ids passed in the wrong order still compile. Follow the
    // column order of the insert.
    qint64 servicoDaLinha(qint64 armId, qint64 cargId, qint64 servId, qint64 reparmId, qint64 respoId = kDono,
                          qint64 localId = kLocalExxx, qint64 damagId = kAvariaZz) const
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR_SERVICOS (ARM_ID, CARG_ID, SERV_ID, REPARM_ID, RESPO_ID, LOCAL_ID, DAMAG_ID) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING AS_ID"),
                      {armId, cargId, servId, reparmId, respoId, localId, damagId});
    }
    // A revision as the estimate screen writes it.
    qint64 estimativa(qint64 crunId, qint64 armId, int revisao, const QString& status = QStringLiteral("D"), int ultima = 0) const
    {
        // Inserting a revision with `ultima` 1 does not clear the mark on earlier ones; the caller
        // decides which revision carries it.
        return insere(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, CONDIT_ID, "
                                     "ESMT_OBSERVACAO, ESMT_ULT_REV, ESMT_VLR_HORA) VALUES (?, ?, ?, 'TELA0001', ?, 5, 'AVARIAS', ?, 20) "
                                     "RETURNING ESMT_ID"),
                      {crunId, armId, revisao, status, ultima});
    }
    // The total is a fixed 77 with no hours or partial amounts behind it. `reparmId` defaults to
    // 0, not NULL.
    qint64 linhaDaEstimativa(qint64 esmtId, qint64 crunId, int numero, qint64 servId, const QVariant& reparmId = 0,
                             const QString& status = QStringLiteral("C")) const
    {
        return insere(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, ITES_STATUS, "
                                     "ITES_RESPONSAVEL, ITES_VLR_TOT_GERAL) VALUES (?, ?, ?, ?, ?, ?, 'U', 77) RETURNING ITES_ID"),
                      {esmtId, crunId, numero, servId, reparmId, status});
    }
    // Gives 0 for an unknown line or a NULL counter as well as for a real 0.
    int contador(qint64 armId) const { return valor(QStringLiteral("SELECT ARM_SEQ_EST FROM ARMADOR WHERE ARM_ID = ?"), {armId}).toInt(); }
};

}  // namespace qv::test
