// The export releases' one save against a bare insert with commit of one visit row into the same visit
// table (its indexes, foreign keys and triggers), on the same engine in the same run:
//   - the internal export release (activity 17) by requisition: the visit, its seal, the booking line,
//     the appointment's trucks and balance, "SVI"/"AGO"/"TGO", instructions, the booking's exporter,
//     the log row and the interchange number;
//   - the external export release (activity 11) of a reefer with its coupled genset: the driver, both
//     visits with one number, both booking lines, the seal, the truck's pre-registration and its
//     appointment, "SEX"/"SVE"/"TGO" and the genset's "SEX", instructions, the exporter, two log rows.
// No print. Each save should take at most about three times the bare visit row. The run ends with each
// save's time over the bare visit row's (and over a bare single-row insert into a small table).
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form, "host=... port=... dbname=...
// user=... password=..."), in a schema of its own dropped at the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/SaidaExportacao.h"
#include "gate/dados/Visitas.h"

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Cadastros.h"
#include "comum/InsercoesDeBase.h"
#include "comum/Principal.h"

#include <tuple>

namespace {

using namespace qv::bench::cadastros;

qv::bench::BancoDoBench bancoDoBench;

constexpr int kLinha = 7, kPorto = 31, kPortoFinal = 32, kCliente = 40;
constexpr int kTipoDry = 501, kTipoReefer = 502, kTipoGens = 503;
qint64 caixaDeLacres = 0;

// The registers the saves refer to, written before anything is measured.
void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaPortaria(c);
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'ROZ', 'ROZ LINES', 'A', 'T')"),
               {kLinha});
        for (const auto& [id, codigo, tam, tipo] : {std::tuple{kTipoDry, "22G1", 20, "S"}, std::tuple{kTipoReefer, "45R1", 40, "R"},
                                                   std::tuple{kTipoGens, "GENS", 20, "G"}})
            c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO, TYPE_LACRE) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 'S')"),
                   {id, QString::fromLatin1(codigo), QString::fromLatin1(codigo), QString::fromLatin1(codigo), tam, QString::fromLatin1(tipo)});
        c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS'), (?, 'CNSHA', 'SHANGHAI')"),
               {kPorto, kPortoFinal});
        c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'EXP1', 'EXPORTADORA UM')"), {kCliente});
        for (int dia = 1; dia <= 7; ++dia)
            for (int tam : {20, 40})
                c.exec(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                      "HAND_VALOR) VALUES (?, ?, ?, '00:00:00', '23:59:59', 150)"),
                       {kLinha, dia, tam});
        caixaDeLacres = c.scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, ?, 'CX1') RETURNING ALC_ID"),
                                 {kLinha, kDeposito})
                            .toLongLong();
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("exportacao"), semeia); }

// The baselines: a bare single-row insert and a bare visit row, each with its commit.
[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

// What an export release finds when the unit goes out: the unit received (its open visit), an export
// booking of the line with lines of the unit's and the genset's types (balance 3), its requisition
// with a truck pre-registered on it, a free seal of the line, and for a reefer its genset's open visit.
// Written in a transaction of its own, outside the time measured.
struct UnidadeParaExportacao {
    QString numero, numeroGenSet, bkgNumero, lacre;
    qint64 crunId = 0, crunIdGenSet = 0, bkgId = 0, agId = 0, precadId = 0;
};

qint64 visitaAberta(qv::db::Connection& c, const QString& numero, int tipo, const QVariant& maq, int inter)
{
    const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) "
                                                  "VALUES (?, ?, 2200, 30480) RETURNING CNTR_ID"),
                                   {numero, tipo})
                              .toLongLong();
    return c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, DATA_IN, "
                                   "CRUN_STATUS, CRUN_STATUS_MAQ, CARG_ID, CRUN_INTER_IN) VALUES (?, ?, 'F', 1, ?, ?, ?, ?, 'OK', ?, 1, ?) "
                                   "RETURNING CRUN_ID"),
                    {numero, cntrId, kLinha, kLinha, kDeposito, QDateTime(QDate(2025, 3, 10), QTime(8, 30)), maq, inter})
        .toLongLong();
}

UnidadeParaExportacao preparaExportacao(qv::db::Connection& c, int i, bool reefer)
{
    UnidadeParaExportacao u;
    const QString dez = QStringLiteral("%1%2").arg(reefer ? QStringLiteral("REFU") : QStringLiteral("EXPU")).arg(i, 6, 10, QLatin1Char('0'));
    u.numero = dez + QString::number(qv::DigitoCntr(dez));
    u.bkgNumero = QStringLiteral("%1%2").arg(reefer ? QStringLiteral("BR") : QStringLiteral("BK")).arg(i, 8, 10, QLatin1Char('0'));
    u.lacre = QStringLiteral("%1%2").arg(reefer ? QStringLiteral("ROZR") : QStringLiteral("ROZD")).arg(i);
    c.transaction([&] {
        // Gate-in numbers of their own, far above what the counter gives.
        const int base = (reefer ? 7000000 : 6000000) + 2 * i;
        u.crunId = visitaAberta(c, u.numero, reefer ? kTipoReefer : kTipoDry,
                                reefer ? QVariant(QStringLiteral("PO")) : QVariant(QMetaType::fromType<QString>()), base);
        if (reefer) {
            const QString gdez = QStringLiteral("GENU%1").arg(i, 6, 10, QLatin1Char('0'));
            u.numeroGenSet = gdez + QString::number(qv::DigitoCntr(gdez));
            u.crunIdGenSet = visitaAberta(c, u.numeroGenSet, kTipoGens, QVariant(QMetaType::fromType<QString>()), base + 1);
        }
        u.bkgId = c.scalar(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CARG_ID, CLIENTE_ID, NAV_ID, VIAGEM, "
                                          "PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, BKG_TESTADO, BKG_GWT) "
                                          "VALUES (?, 0, ?, 1, ?, ?, '045W', ?, ?, 'F', 28000) RETURNING BKG_ID"),
                           {u.bkgNumero, kLinha, kCliente, kNavio, kPorto, kPortoFinal})
                      .toLongLong();
        for (int tipo : {kTipoDry, kTipoReefer, kTipoGens})
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, ?, 3, 0, 3)"),
                   {u.bkgId, tipo, kDeposito});
        u.agId = c.scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, BKG_ID, AG_STATUS, AG_SALDO) VALUES (?, ?, 'NORMAL', 2) "
                                         "RETURNING AG_ID"),
                          {u.bkgNumero, u.bkgId})
                     .toLongLong();
        u.precadId = c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, AG_ID, TRANSP_ID, "
                                             "PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, DEPOT_ID, PRECAD_PAYLOAD) "
                                             "VALUES ('EXP', 'F', ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?, 28000) RETURNING PRECAD_ID"),
                              {QDateTime(QDate(2025, 3, 11), QTime(7, 0)), u.bkgId, u.agId, kTransp, kPlaca, kCpf, kDeposito})
                         .toLongLong();
        c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, ?, ?)"),
               {caixaDeLacres, u.lacre, i, kDeposito});
    });
    return u;
}

qv::dados::LiberacaoExportacao liberacao(const UnidadeParaExportacao& u, bool externa)
{
    qv::dados::LiberacaoExportacao l;
    l.atividade = externa ? qv::dados::kSaidaExportacao : qv::dados::kSaidaExportacaoInterna;
    l.numero = u.numero;
    l.CrunIdCntr = u.crunId;
    l.saida = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
    l.TipoCntrId = externa ? kTipoReefer : kTipoDry;
    l.TamanhoTipoCntr = externa ? QStringLiteral("40") : QStringLiteral("20");
    l.ArmIdCntr = l.ArmIdSaida = kLinha;
    l.codigoArmador = QStringLiteral("ROZ");
    l.TipoLacre = true;
    l.lacreExportacao = u.lacre;
    l.BkgId = u.bkgId;
    l.bkgNumero = u.bkgNumero;
    l.navId = kNavio;
    l.viagem = QStringLiteral("045W");
    l.portIdDescarga = kPorto;
    l.portIdFinal = kPortoFinal;
    l.cargId = 1;
    l.clienteId = kCliente;
    l.observacao = QStringLiteral("EXPORTACAO");
    l.usuario = QStringLiteral("CLERK");
    if (externa) {
        l.transpId = kTransp;
        l.precadId = u.precadId;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("JOSE DA SILVA");
        l.CrunIdGenSet = u.crunIdGenSet;
        l.TipoGenSetId = kTipoGens;
        l.numeroGenSet = u.numeroGenSet;
        l.oleo = QStringLiteral("75");
        l.horimetro = QStringLiteral("1200");
    } else {
        l.payload = 28000;
        l.AgendamentoId = u.agId;
    }
    return l;
}

// A release as Gravar runs it once the screen has loaded the unit and its booking: the checks that
// read or compute (the server's clock, and the external release's CPF and plate), then the one
// transaction of the save with the interchange number last, through the save pipeline.
void exporta(benchmark::State& st, bool externa)
{
    auto& c = banco();
    static int i = 0;   // a unit of its own for every save, across the runs of the benchmarks
    for (auto _ : st) {
        st.PauseTiming();
        const UnidadeParaExportacao u = preparaExportacao(c, ++i, externa);
        st.ResumeTiming();
        qv::dados::LiberacaoExportacao l;
        qv::dados::LiberacaoExportacaoGravada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (externa && (!qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca)))
                                    return false;
                                l = liberacao(u, externa);
                                return l.saida <= c.agoraServidor();
                            })
                            .grava([&](qv::db::Connection& con) { g = qv::dados::gravaLiberacaoExportacao(con, l); })
                            .aoFim([&](qv::db::Connection& con) { qv::dados::numeraLiberacaoExportacao(con, g); })
                            .executa();
        if (!ok || !g.nova || g.intercambio <= 0) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}

void SaidaExportacaoInterna(benchmark::State& st) { exporta(st, false); }
BENCHMARK(SaidaExportacaoInterna)->Unit(benchmark::kMicrosecond);

void SaidaExportacaoComGerador(benchmark::State& st) { exporta(st, true); }
BENCHMARK(SaidaExportacaoComGerador)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Each save's time over the bare visit row's and over the bare single-row insert's.
    qv::bench::RazoesSobreAsBases relatorio{{"SaidaExportacaoInterna", "liberação para exportação interna"},
                                            {"SaidaExportacaoComGerador", "liberação para exportação com gerador"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
