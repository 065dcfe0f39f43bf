// The leasing releases' one save against a bare insert with commit of one visit row into the same visit
// table, on the same engine in the same run:
//   - the off-hire release (activity 13): the driver, the visit with the lessor, the booking line, the
//     truck's pre-registration, "SOF", instructions, the log row and the interchange number;
//   - the on-hire release (activity 15): the reservation tested again (lessor, days, attachment), the
//     handling value of the lessor's bands, the visit, the truck's pre-registration, "SON",
//     instructions, the log row and the interchange number.
// Every save adds its unit, booking or reservation and log rows, so the tables grow as a depot's do.
// No print. Each save should take at most about three times the bare visit row. The run ends with each
// save's time over the bare visit row's (and over a bare single-row insert into a small table).
//
// Set QUORVEL_BENCH_PG to measure on a PostgreSQL server (libpq form), in a schema of its own dropped
// at the end; the embedded engine otherwise.

#include "common/Gravacao.h"
#include "common/Validadores.h"
#include "gate/dados/SaidaOffHire.h"
#include "gate/dados/SaidaOnHire.h"
#include "gate/dados/Visitas.h"

#include <benchmark/benchmark.h>

#include "comum/BancoTemporario.h"
#include "comum/Cadastros.h"
#include "comum/InsercoesDeBase.h"
#include "comum/Principal.h"

namespace {

using namespace qv::bench::cadastros;
using namespace qv::bench::cadastros::msc;

qv::bench::BancoDoBench bancoDoBench;

constexpr int kLeasing = 40;

void semeia(qv::db::Connection& c)
{
    c.transaction([&] {
        semeiaPortaria(c);
        semeiaLinha(c);
        semeiaTipoDry20(c);
        semeiaPortoETerminal(c);
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_ONHIRE_DIAS) "
                              "VALUES (?, 'TEX', 'TEXTAINER', 'L', 'T', 30)"),
               {kLeasing});
        for (int dia = 1; dia <= 7; ++dia)
            c.exec(QStringLiteral("INSERT INTO HANDLING_IN_OUT (ARM_ID, HAND_DIA_SEMANA, HAND_TAMANHO, HAND_HR_INICIAL, HAND_HR_FINAL, "
                                  "HAND_VALOR) VALUES (?, ?, 20, '00:00:00', '23:59:59', 150)"),
                   {kLeasing, dia});
    });
}

qv::db::Connection& banco() { return bancoDoBench.abre(QStringLiteral("leasing"), semeia); }

[[maybe_unused]] const bool bases = qv::bench::registraInsercoesDeBase(banco);

// What a leasing release finds: the unit's open visit (a line's for off-hire, the lessor's for
// on-hire), the truck's open pre-registration, and its document (a booking line of balance 3, or a
// reservation with the unit attached). Written outside the time measured.
struct Unidade {
    QString numero, documento;
    qint64 crunId = 0, documentoId = 0;
};

Unidade prepara(qv::db::Connection& c, int i, bool onHire)
{
    Unidade u;
    const QString dez = QStringLiteral("%1%2").arg(onHire ? QStringLiteral("TGHU") : QStringLiteral("MSCU")).arg(i, 6, 10, QLatin1Char('0'));
    u.numero = dez + QString::number(qv::DigitoCntr(dez));
    u.documento = QStringLiteral("%1%2").arg(onHire ? QStringLiteral("R") : QStringLiteral("B")).arg(i, 8, 10, QLatin1Char('0'));
    const QDate hoje = c.agoraServidor().date();
    c.transaction([&] {
        const qint64 cntrId = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 2200) "
                                                      "RETURNING CNTR_ID"),
                                       {u.numero, kTipo})
                                  .toLongLong();
        u.crunId = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, "
                                           "CRUN_STATUS) VALUES (?, ?, 'F', 1, ?, ?, ?, 'OK') RETURNING CRUN_ID"),
                            {u.numero, cntrId, onHire ? kLeasing : kLinha, kDeposito, QDateTime(hoje.addDays(-3), QTime(8, 30))})
                       .toLongLong();
        if (onHire) {
            u.documentoId = c.scalar(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ARM_ID, LEAS_ID) "
                                                    "VALUES (?, ?, ?, ?, ?) RETURNING ONHIRE_ID"),
                                     {u.documento, hoje.addDays(-5), hoje.addDays(20), kLinha, kLeasing})
                                .toLongLong();
            c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {u.documentoId, u.crunId});
        } else {
            u.documentoId = c.scalar(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 4, ?) RETURNING BKG_ID"),
                                     {u.documento, kLinha})
                                .toLongLong();
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, ?, 3, 0, 3)"),
                   {u.documentoId, kTipo, kDeposito});
        }
        c.exec(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, TRANSP_ID, TERM_ID, "
                              "PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, DEPOT_ID) VALUES (?, 'F', ?, ?, ?, ?, ?, ?, 'JOSE DA SILVA', ?, ?)"),
               QVariantList{onHire ? QStringLiteral("ONH") : QStringLiteral("OFF"), QDateTime(hoje.addDays(-1), QTime(7, 0)),
                            onHire ? QVariant() : QVariant(u.documentoId), onHire ? QVariant(u.documentoId) : QVariant(), kTransp, kTerminal,
                            kPlaca, kCpf, kDeposito});
    });
    return u;
}

template <class Liberacao>
void comuns(Liberacao& l, const Unidade& u, qv::db::Connection& c)
{
    l.numero = u.numero;
    l.crunId = u.crunId;
    const QDateTime agora = c.agoraServidor().addSecs(-120);
    l.saida = QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
    l.typeId = kTipo;
    l.tamanho = QStringLiteral("20");
    l.transpId = kTransp;
    l.termId = kTerminal;
    l.placa = kPlaca;
    l.cpf = kCpf;
    l.motorista = QStringLiteral("JOSE DA SILVA");
    l.lacrePorta = QStringLiteral("LT-123456");
    l.usuario = QStringLiteral("CLERK");
}

// A release as Gravar runs it once the screen has loaded the unit and its document: the CPF and plate
// checks, then the one transaction of the save with the interchange number last.
template <class Liberacao, class Liberada>
void libera(benchmark::State& st, bool onHire, Liberada (*grava)(qv::db::Connection&, const Liberacao&),
            int (*numera)(qv::db::Connection&, const Liberada&), void (*completa)(Liberacao&, const Unidade&))
{
    auto& c = banco();
    static int i = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const Unidade u = prepara(c, ++i + (onHire ? 500000 : 0), onHire);
        st.ResumeTiming();
        Liberacao l;
        Liberada g;
        const bool ok = qv::Gravacao(nullptr)
                            .conexao(c)
                            .verifica([&] {
                                if (!qv::ValidaCPF(kCpf) || !qv::ValidaPlaca(kPlaca))
                                    return false;
                                comuns(l, u, c);
                                completa(l, u);
                                return l.saida <= c.agoraServidor();
                            })
                            .grava([&](qv::db::Connection& con) { g = grava(con, l); })
                            .aoFim([&](qv::db::Connection& con) { g.intercambio = numera(con, g); })
                            .executa();
        if (!ok || !g.nova || g.intercambio <= 0) {
            st.SkipWithError("gravação recusada");
            break;
        }
    }
}

void SaidaOffHire(benchmark::State& st)
{
    libera<qv::dados::LiberacaoOffHire, qv::dados::OffHireLiberada>(
        st, false, &qv::dados::gravaLiberacaoOffHire, &qv::dados::numeraLiberacaoOffHire, [](qv::dados::LiberacaoOffHire& l, const Unidade& u) {
            l.armId = kLinha;
            l.leasId = kLeasing;
            l.bkgId = u.documentoId;
            l.bkgNumero = u.documento;
        });
}
BENCHMARK(SaidaOffHire)->Unit(benchmark::kMicrosecond);

void SaidaOnHire(benchmark::State& st)
{
    libera<qv::dados::LiberacaoOnHire, qv::dados::OnHireLiberada>(
        st, true, &qv::dados::gravaLiberacaoOnHire, &qv::dados::numeraLiberacaoOnHire, [](qv::dados::LiberacaoOnHire& l, const Unidade& u) {
            l.armId = kLinha;
            l.armIdDono = kLeasing;
            l.onhireId = u.documentoId;
            l.bookingLinha = QStringLiteral("BK-1");
        });
}
BENCHMARK(SaidaOnHire)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Each save's time over the bare visit row's and over the bare single-row insert's.
    qv::bench::RazoesSobreAsBases relatorio{{"SaidaOffHire", "liberação off-hire"}, {"SaidaOnHire", "liberação on-hire"}};
    return qv::bench::executa(argc, argv, relatorio, bancoDoBench);
}
