#pragma once

// A depot world for the receipt pre-registration tests, and a helper that writes a pre-registration
// with only what a case needs:
//
//   depots 1 SSZ "DEPOT SANTOS", 2 RIO "DEPOT RIO"; carrier 9 TRM "TRANSPORTES MAR"; types 501 22G1
//   "DRY 20", 502 45R1 "REEFER 40"; cargo 61 CAF; clients 11 ALF "ALFA IMPORTADORA" (CLIENTE_VIP null),
//   12 BET "BETA VIP" ('S'), 13 GAM "GAMA COMUM" ('N'); lines 3 MSC, 25 HL (active, no authorisation
//   rules: a damage line charged to the user leaves the receipt unauthorised).

#include "support/BancoDeTeste.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qv::test {

inline constexpr qint64 kRecSantos = 1, kRecRio = 2;
inline constexpr qint64 kRecTransp = 9;
inline constexpr qint64 kRecDry = 501, kRecReefer = 502;
inline constexpr qint64 kRecCarga = 61;
inline constexpr qint64 kRecAlfa = 11, kRecVip = 12, kRecNaoVip = 13;
inline constexpr qint64 kRecMsc = 3, kRecHl = 25;

// The moment the lists are read at in these tests: 01:00 of 10 March 2026 (a Tuesday).
inline const QDateTime kRecAgora(QDate(2026, 3, 10), QTime(1, 0));

struct NovoPreCadReceb {
    QVariant tipo = 0;                      // PRECAD_TIPO
    QVariant data = kRecAgora.addSecs(-3600);
    QString container = QStringLiteral("MSCU1234565");
    QVariant typeId = kRecDry;
    QVariant armId = kRecMsc;
    QVariant transpId = kRecTransp;
    QVariant depotId = kRecSantos;
    QVariant clienteId = kRecAlfa;
    QVariant cargId = kRecCarga;
    QString placa = QStringLiteral("ABC1234");
    QVariant status;                        // PRE_STATUS
    QVariant autor;                         // PRECAD_AUTOR
    QVariant coletor, recusa;
    QString situacao = QStringLiteral("F");
    QVariant payload = 28000;               // CNTR_PAYLOAD of the unit's register row; null: no row
};

class MundoPreCadReceb : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES "
                               "(1, 'SSZ', 'DEPOT SANTOS', 1), (2, 'RIO', 'DEPOT RIO', 1)"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRM', 'TRANSPORTES MAR')"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(501, '22G1', 'DRY 20', 20, 'S'), (502, '45R1', 'REEFER 40', 40, 'R')"));
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (61, 'CAF', 'CAFE')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_VIP) VALUES "
                               "(11, 'ALF', 'ALFA IMPORTADORA', NULL), (12, 'BET', 'BETA VIP', 'S'), (13, 'GAM', 'GAMA COMUM', 'N')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                               "(3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A', 'T'), (25, 'HL', 'HAPAG LLOYD', 'A', 'T')"));
    }

    qint64 preCadastro(const NovoPreCadReceb& p)
    {
        // One register row per unit number: a unit pre-registered again keeps its row.
        QVariant cntrId = db().scalar(QStringLiteral("SELECT CNTR_ID FROM CONTAINER WHERE CNTR_NUMERO = ?"), {p.container});
        if (!cntrId.isValid() && !p.payload.isNull())
            cntrId = db().scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD) VALUES (?, ?, ?) RETURNING CNTR_ID"),
                                 {p.container, p.typeId.isNull() ? QVariant(kRecDry) : p.typeId, p.payload});
        return db().scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_DATA, PRE_DATA_IN, PRECAD_COMPLETED, PRECAD_CONTAINER, "
                                          "CNTR_ID, TYPE_ID, ARM_ID, TRANSP_ID, DEPOT_ID, CLIENTE_ID, CARG_ID, PRECAD_PLACA, PRE_STATUS, "
                                          "PRECAD_AUTOR, PRECAD_COLETOR, PRECAD_RECUSA) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                           {p.tipo, p.data, p.data, p.situacao, p.container, cntrId, p.typeId, p.armId, p.transpId, p.depotId,
                            p.clienteId, p.cargId, p.placa, p.status, p.autor, p.coletor, p.recusa})
            .toLongLong();
    }

    // A pre-estimate line of the pre-registration charged to that party ('T' the user, 'L', 'A' ...).
    void itemCobrado(qint64 precadId, const QString& responsavel)
    {
        const qint64 esmt = db().scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {precadId})
                                .toLongLong();
        executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, ITES_RESPONSAVEL) VALUES (?, ?, 1, ?)"),
                {esmt, precadId, responsavel});
    }

    // Damage and washing rows of a pre-registration.
    void avariasELavagens(qint64 precadId)
    {
        executa(QStringLiteral("INSERT INTO PRECAD_AVAIMP (PRECAD_ID) VALUES (?), (?)"), {precadId, precadId});
        executa(QStringLiteral("INSERT INTO PRECAD_LAVAG (PRECAD_ID) VALUES (?)"), {precadId});
    }

    QString autor(qint64 precadId) const
    {
        const QVariant v = db().scalar(QStringLiteral("SELECT PRECAD_AUTOR FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId});
        return v.isNull() ? QStringLiteral("(nulo)") : v.toString();
    }
    QString situacao(qint64 precadId) const
    {
        return db().scalar(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precadId}).toString();
    }
    // "damage rows|washing rows|pre-estimates" of a pre-registration.
    QString pendurados(qint64 precadId) const
    {
        return QStringLiteral("%1|%2|%3")
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM PRECAD_AVAIMP WHERE PRECAD_ID = ?"), {precadId}))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM PRECAD_LAVAG WHERE PRECAD_ID = ?"), {precadId}))
            .arg(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precadId}));
    }

    // Makes the log refuse its next row of that program (a failure late in a save, before its commit).
    void logRecusa(const QString& programa)
    {
        if (GetParam() == db::Engine::SQLite) {
            db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_LOG BEFORE INSERT ON LOGS_TALVIK WHEN NEW.LOGS_PROG = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'falha forcada'); END")
                             .arg(programa));
        } else {
            db().execRaw(QStringLiteral("CREATE FUNCTION QV_FALHA_LOG() RETURNS TRIGGER AS $$ BEGIN "
                                        "IF NEW.LOGS_PROG = '%1' THEN RAISE EXCEPTION 'falha forcada'; END IF; RETURN NEW; END $$ "
                                        "LANGUAGE plpgsql")
                             .arg(programa));
            db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_LOG BEFORE INSERT ON LOGS_TALVIK FOR EACH ROW EXECUTE FUNCTION QV_FALHA_LOG()"));
        }
    }
};

}  // namespace qv::test
