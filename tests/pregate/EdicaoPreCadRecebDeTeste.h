#pragma once

// A depot world for the receipt pre-registration edit window and its save: one depot, a carrier, two
// container types, a shipping line and a lessor, a ship, two ports, a terminal, a client, a registered
// driver (and a blocked one), a configured ticket printer; helpers that write discharge-list rows,
// appointments, pre-registrations and pre-estimates with only what a case needs.
//
//   depot 1 SSZ "DEPOT SANTOS"; carrier 9 TRM "TRANSPORTES MAR"; types 501 22G1 "DRY 20" (S),
//   502 45R1 "REEFER 40" (R); lines 3 MSC "MEDITERRANEAN SHIPPING" (A), 25 HL "HAPAG LLOYD" (A),
//   lessor 40 TEX "TEXTAINER" (L); ship 80 MSCA "MSC AURORA"; ports 70 BRMAO "MANAUS", 71 TBN "A DEFINIR";
//   terminal 90 TECON "TECON SANTOS"; client 11 ALF "ALFA IMPORTADORA"; driver 700 CPF 52998224725
//   "JOSE DA SILVA"; blocked driver 701 CPF 11144477735.

#include "support/BancoDeTeste.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace qv::test::edicao {

inline constexpr qint64 kRecSantos = 1, kRecTrm = 9, kRecDry = 501, kRecReefer = 502;
inline constexpr qint64 kRecMsc = 3, kRecHl = 25, kRecTex = 40, kRecNavio = 80, kRecManaus = 70, kRecTbn = 71;
inline constexpr qint64 kRecTerminal = 90, kRecCliente = 11, kRecMotorista = 700;
inline const QString kRecCpf = QStringLiteral("52998224725");
inline const QString kRecCpfBloqueado = QStringLiteral("11144477735");
// Valid unit numbers (ISO 6346 check digit).
inline const QString kCntrA = QStringLiteral("CSQU3054383");
inline const QString kCntrB = QStringLiteral("MSCU1234565");

class MundoPreCadReceb : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'QUORVEL', CONF_PRINT = 'BOBINA'"));
        executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_TEL) VALUES "
                               "(9, 'TRM', 'TRANSPORTES MAR', '1332221111')"));
        executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                               "(501, '22G1', 'DRY 20', 20, 'S'), (502, '45R1', 'REEFER 40', 40, 'R')"));
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_MOEDA_ARM, ARM_CNPJ_MATRIZ) "
                               "VALUES (3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A', 'T', 'USD', '11222333000181'), "
                               "(25, 'HL', 'HAPAG LLOYD', 'A', 'T', 'EUR', NULL), (40, 'TEX', 'TEXTAINER', 'L', 'T', 'USD', NULL)"));
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (80, 'MSCA', 'MSC AURORA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (70, 'BRMAO', 'MANAUS'), (71, 'TBN', 'A DEFINIR')"));
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (90, 'TECON', 'TECON SANTOS')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CIDADE, CLIENTE_CNPJ) VALUES "
                               "(11, 'ALF', 'ALFA IMPORTADORA', 'SANTOS', '11444777000161')"));
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES "
                               "(700, '52998224725', '52998224725', 'JOSE DA SILVA'), (701, '11144477735', '11144477735', 'PEDRO BLOQUEADO')"));
        executa(QStringLiteral("INSERT INTO MOTOR_OCOR (MOTO_ID, OCMOT_DATA, OCMOT_STATUS, OCMOT_TEXTO) VALUES (701, ?, 'B', 'BRIGA')"),
                {QDateTime(QDate(2026, 1, 5), QTime(10, 0))});
    }

    // A discharge-list row of a unit (MSC, ship 80, 22G1, modality 'PA').
    qint64 overdue(const QString& numero, const QDateTime& data, const QVariant& importador = QStringLiteral("ALFA IMPORTADORA"))
    {
        return db().scalar(QStringLiteral("INSERT INTO OVERDUE (OVER_NUMERO, OVER_ARM_ID, OVER_DATA, OVER_BL, OVER_VIAGEM, NAV_ID, TYPE_CODE, "
                                          "OVER_MODALIDADE, OVER_NAVIO, OVER_IMPORTADOR, OVER_ARQUIVO) VALUES "
                                          "(?, 3, ?, 'BL123', '012E', 80, '22G1', 'PA', 'MSC AURORA', ?, 'LISTA.XLS') RETURNING OVER_ID"),
                           {numero, data, importador})
            .toLongLong();
    }

    // An import appointment; columns given override the defaults (unit, the server's date, carrier, depot,
    // line, client, port, ship, voyage, B/L, plate and driver).
    qint64 agendamento(const QString& numero, QVariantMap extra = {})
    {
        QVariantMap v{{"AGIMP_NUMERO", numero},  {"AGIMP_DATA", db().agoraServidor()},
                      {"AGIMP_CONTAINER", kCntrA}, {"AGIMP_TIPO", 3},
                      {"TRANSP_ID", kRecTrm},      {"DEPOT_ID", kRecSantos},
                      {"ARM_ID", kRecMsc},         {"CLIENTE_ID", kRecCliente},
                      {"PORT_ID", kRecManaus},     {"NAV_ID", kRecNavio},
                      {"AGIMP_VIAGEM", "012E"},    {"AGIMP_BL", "BL777"},
                      {"AGIMP_PLACA", "ABC1D23"},  {"AGIMP_RG", "529.982.247-25"}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        return inserir(QStringLiteral("AGENDAMENTO_IMP"), v, QStringLiteral("AGIMP_ID"));
    }

    // A pre-registration row; columns given override the defaults (an open import return of kCntrA).
    qint64 preCadastro(QVariantMap extra = {})
    {
        QVariantMap v{{"PRECAD_TIPO", 0},       {"ACTVY_ID", 3},          {"PRECAD_COMPLETED", "F"},
                      {"PRECAD_CONTAINER", kCntrA}, {"PRECAD_DATA", QDateTime(QDate(2026, 3, 9), QTime(8, 30))},
                      {"TYPE_ID", kRecDry},     {"ARM_ID", kRecMsc},      {"TRANSP_ID", kRecTrm},
                      {"DEPOT_ID", kRecSantos}, {"PRE_STATUS", "WS"},     {"PRECAD_PLACA", "ABC1D23"},
                      {"PRECAD_MOTOR", "JOSE DA SILVA"}, {"PRECAD_RG", kRecCpf}, {"NAV_ID", kRecNavio},
                      {"VIAGEM", "012E"},       {"CLIENTE_ID", kRecCliente}, {"PORT_ID", kRecManaus}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        return inserir(QStringLiteral("PRECADRECEB"), v, QStringLiteral("PRECAD_ID"));
    }

    // A pre-estimate of a pre-registration with two lines: one charged to a third party ('T'), one to
    // the owner ('O'); the paying parties are the fixed rows 4 'T' and 1 'O'.
    void preEstimativa(qint64 precadId)
    {
        executa(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME) VALUES (300, 'SOLD', 'SOLDA') ON CONFLICT DO NOTHING"));
        executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (310, 3, 300, "
                               "'SOLDA DE PAINEL') ON CONFLICT DO NOTHING"));
        executa(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE, LOCAL_NOME) VALUES (320, 'LX1N', 'LATERAL ESQ') ON CONFLICT DO NOTHING"));
        executa(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE, DAMAG_NOME) VALUES (330, 'DT', 'AMASSADO') ON CONFLICT DO NOTHING"));
        const qint64 esmt = db().scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_CODIGO, ESMT_DT_ORIGINAL, ARM_ID) "
                                                       "VALUES (?, 'E-0042', ?, 3) RETURNING ESMT_ID"),
                                        {precadId, QDateTime(QDate(2026, 3, 9), QTime(9, 15, 30))})
                                .toLongLong();
        executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, "
                               "RESPO_ID, ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, "
                               "ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB) VALUES "
                               "(?, ?, 1, 300, 310, 330, 320, 4, 'T', 2, 30, 20, 1.5, 100.5, 50), "
                               "(?, ?, 2, 300, 310, 330, 320, 1, 'O', 1, 10, 10, NULL, 1000, 1000)"),
                {esmt, precadId, esmt, precadId});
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

    int linhas(const QString& tabela) const { return conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela); }

    // Columns of one row as "v1|v2|..." ("" for null).
    QString valores(const QString& sql, const QVariantList& params = {}) const
    {
        auto q = db().exec(sql, params);
        if (!q.next())
            return QStringLiteral("(nenhuma)");
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i)
            v << (q.value(i).isNull() ? QString() : q.value(i).toString().trimmed());
        return v.join(QLatin1Char('|'));
    }

private:
    qint64 inserir(const QString& tabela, const QVariantMap& v, const QString& id)
    {
        QStringList nomes, marcas;
        QVariantList valoresInseridos;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            nomes << it.key();
            marcas << QStringLiteral("?");
            valoresInseridos << it.value();
        }
        return db().scalar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4").arg(tabela, nomes.join(','), marcas.join(','), id),
                           valoresInseridos)
            .toLongLong();
    }
};

}  // namespace qv::test::edicao
