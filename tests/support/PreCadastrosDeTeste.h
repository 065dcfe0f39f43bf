#pragma once

// A depot world for the release pre-registration tests: two depots, two carriers, two container types,
// cargo types, a client, shipping lines and a lessor, bookings, an on-hire reservation, and helpers that
// write pre-registrations and export appointments with only what a case needs.
//
//   depots 1 SSZ "DEPOT SANTOS", 2 RIO "DEPOT RIO"; carriers 9 TRM "TRANSPORTES MAR", 10 TRX "TRX LOGISTICA";
//   types 501 22G1 "DRY 20", 502 45R1 "REEFER 40"; cargo 61 CAF "CAFE", 62 SOJ "SOJA"; client 11 ALF
//   "ALFA EXPORTADORA"; lines 3 MSC "MEDITERRANEAN SHIPPING", 25 HL "HAPAG LLOYD", lessor 40 TEX "TEXTAINER";
//   bookings 101 BKG001 (MSC, ALFA, CAFE), 102 BKG002 (HL, ALFA, SOJA), 103 BKG003 (MSC, no cargo),
//   104 BKG004 (TEX, ALFA, SOJA); reservation 201 CTT-001 (lessor TEX, client line MSC).

#include "support/BancoDeTeste.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qv::test {

inline constexpr qint64 kSantos = 1, kRio = 2;
inline constexpr qint64 kTrMar = 9, kTrx = 10;
inline constexpr qint64 kDry = 501, kReefer = 502;
inline constexpr qint64 kCafe = 61, kSoja = 62;
inline constexpr qint64 kAlfa = 11;
inline constexpr qint64 kMsc = 3, kHl = 25, kTex = 40;
inline constexpr qint64 kBkg1 = 101, kBkg2 = 102, kBkgSemCarga = 103, kBkgTex = 104;
inline constexpr qint64 kReserva = 201;

// The moment the lists are read at and the waiting times run to in these tests: 01:00 of 10 March 2026.
inline const QDateTime kAgora(QDate(2026, 3, 10), QTime(1, 0));

// A moment `dias` days before kAgora's day, at h:m.
inline QDateTime antes(int dias, int h, int m)
{
    return QDateTime(kAgora.date().addDays(-dias), QTime(h, m));
}

// What a pre-registration row holds; every value can be left at its default or set to null.
struct NovoPreCadastro {
    QString tipo = QStringLiteral("EXP");
    QVariant data;                                  // PRECAD_DATA
    QVariant bkgId = kBkg1;
    QVariant onhireId;
    QVariant agId;
    QVariant typeId = kDry;
    QVariant cargId;
    QVariant transpId = kTrMar;
    QVariant depotId = kSantos;
    QString placa = QStringLiteral("ABC1234");
    QString situacao = QStringLiteral("F");
    QVariant recusa, coletor, condicao;
};

class MundoPreCadastros : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES "
                               "(1, 'SSZ', 'DEPOT SANTOS', 1), (2, 'RIO', 'DEPOT RIO', 1)"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES "
                               "(9, 'TRM', 'TRANSPORTES MAR'), (10, 'TRX', 'TRX LOGISTICA')"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(501, '22G1', 'DRY 20', 20, 'S'), (502, '45R1', 'REEFER 40', 40, 'R')"));
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (61, 'CAF', 'CAFE'), (62, 'SOJ', 'SOJA')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (11, 'ALF', 'ALFA EXPORTADORA')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE) VALUES "
                               "(3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A'), (25, 'HL', 'HAPAG LLOYD', 'A'), (40, 'TEX', 'TEXTAINER', 'L')"));
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID) VALUES "
                               "(101, 'BKG001', 3, 11, 61), (102, 'BKG002', 25, 11, 62), (103, 'BKG003', 3, NULL, NULL), "
                               "(104, 'BKG004', 40, 11, 62)"));
        executa(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_ID, ONHIRE_DOC, LEAS_ID, ARM_ID) VALUES (201, 'CTT-001', 40, 3)"));
    }

    qint64 preCadastro(const NovoPreCadastro& p)
    {
        return db().scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, AG_ID, "
                                          "TYPE_ID, CARG_ID, TRANSP_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, PRECAD_RECUSA, "
                                          "PRECAD_COLETOR, PRECAD_CONDICAO) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'JOSE DA SILVA', '52998224725', ?, ?, ?) "
                                          "RETURNING PRECAD_ID"),
                           {p.tipo, p.situacao, p.data, p.bkgId, p.onhireId, p.agId, p.typeId, p.cargId, p.transpId, p.depotId,
                            p.placa, p.recusa, p.coletor, p.condicao})
            .toLongLong();
    }

    // An export appointment with its count of pre-registrations made (AG_QTD_ENT; null allowed).
    qint64 agendamento(const QString& numero, const QVariant& qtdEnt)
    {
        return db().scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_STATUS, AG_QTD, AG_QTD_ENT, AG_SALDO) "
                                          "VALUES (?, 'NORMAL', 3, ?, 3) RETURNING AG_ID"),
                           {numero, qtdEnt})
            .toLongLong();
    }

    // The system log, oldest first, one "document|routine|activity|user|program" text a row.
    QStringList logs() const { return linhasDoLog(); }

    QString situacao(qint64 precadId)
    {
        return db().scalar(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {precadId}).toString();
    }

    // AG_COMPLETED and AG_QTD_ENT of an appointment, "completed|count" ("" for null).
    QString estadoAgendamento(qint64 agId)
    {
        auto q = db().exec(QStringLiteral("SELECT AG_COMPLETED, AG_QTD_ENT FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {agId});
        if (!q.next())
            return QStringLiteral("(nenhum)");
        return q.value(0).toString() + QLatin1Char('|') + (q.value(1).isNull() ? QString() : q.value(1).toString());
    }

    // Makes the log refuse its next row of that program (the failure of a write late in a save).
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
