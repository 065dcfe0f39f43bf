// The release pre-registration data: the open list (joins, filters, order, the waiting time the server
// computes), its totals per depot, line, type and cargo, and the cancel of a pre-registration with its
// export appointment, in one transaction that leaves alone a row no longer open.

#include "gate/dados/PreCadastros.h"
#include "support/OutraEstacao.h"
#include "support/PreCadastrosDeTeste.h"

#include <QThread>

using namespace qv;
using namespace qv::test;

namespace {

QList<qint64> ids(const QList<dados::PreCadastroAberto>& l)
{
    QList<qint64> r;
    for (const auto& p : l)
        r << p.id;
    return r;
}

QStringList textos(const QList<dados::TotalPreCadastros>& l)
{
    QStringList r;
    for (const auto& t : l)
        r << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(t.depotCode, t.armCode, t.typeCode, t.typeNome, t.cargNome).arg(t.qtd);
    return r;
}

// Every value a row of the open list shows, one text a row.
QStringList textos(const QList<dados::PreCadastroAberto>& l)
{
    QStringList r;
    for (const auto& p : l)
        r << QStringList{QString::number(p.id), p.tipo, p.data.toString(Qt::ISODate), p.tempo, p.placa, p.transportadora, p.armador,
                         p.documento, p.tipoCntr, p.cliente, p.carga, p.agendamento, p.reserva ? "R" : "-", p.recusado ? "X" : "-",
                         p.coletor, p.condicao ? QStringLiteral("C:") + *p.condicao : QStringLiteral("-")}
                 .join(QLatin1Char('|'));
    return r;
}

class PreCadastros : public MundoPreCadastros {};

// Every open row whose carrier, type and depot exist, oldest first, with the booking's or the
// reservation's columns; each filter narrows it; the waiting times count midnights and then the rest.
TEST_P(PreCadastros, OpenListJoinsFiltersAndWaitingTimes)
{
    const qint64 ag = agendamento(QStringLiteral("AG0001234"), 1);
    const qint64 exp = preCadastro({.data = antes(2, 21, 45), .agId = ag, .placa = QStringLiteral("AAA1111")});
    const qint64 tra = preCadastro({.tipo = QStringLiteral("TRA"), .data = antes(1, 23, 0), .bkgId = kBkg2, .typeId = kReefer,
                                    .transpId = kTrx, .depotId = kRio, .placa = QStringLiteral("BBB2222")});
    const qint64 onh = preCadastro({.tipo = QStringLiteral("ONH"), .data = antes(0, 0, 20), .bkgId = QVariant(), .onhireId = kReserva,
                                    .cargId = kSoja, .placa = QStringLiteral("AAA1111")});
    const qint64 velho = preCadastro({.data = antes(10, 1, 0), .transpId = kTrx, .placa = QStringLiteral("CCC3333")});
    // Left out: closed, without type, without carrier, without depot.
    preCadastro({.data = antes(3, 8, 0), .situacao = QStringLiteral("T")});
    preCadastro({.data = antes(3, 8, 0), .typeId = QVariant()});
    preCadastro({.data = antes(3, 8, 0), .transpId = QVariant()});
    preCadastro({.data = antes(3, 8, 0), .depotId = QVariant()});

    const auto todos = dados::preCadastrosAbertos(db(), {}, kAgora);
    ASSERT_EQ(ids(todos), (QList<qint64>{velho, exp, tra, onh}));
    QStringList tempos;
    for (const auto& p : todos)
        tempos << p.tempo;
    EXPECT_EQ(tempos, (QStringList{"10D 00:00", "2D 03:15", "1D 02:00", "00:40"}));

    const auto& b = todos.at(1);
    EXPECT_EQ(b.tipo, QStringLiteral("EXP"));
    EXPECT_EQ(b.data, antes(2, 21, 45));
    EXPECT_EQ(b.placa, QStringLiteral("AAA1111"));
    EXPECT_EQ(b.transportadora, QStringLiteral("TRANSPORTES MAR"));
    EXPECT_EQ(b.armador, QStringLiteral("MSC"));
    EXPECT_EQ(b.documento, QStringLiteral("BKG001"));
    EXPECT_EQ(b.tipoCntr, QStringLiteral("22G1"));
    EXPECT_EQ(b.cliente, QStringLiteral("ALFA EXPORTADORA"));
    EXPECT_EQ(b.carga, QStringLiteral("CAFE"));
    EXPECT_EQ(b.agendamento, QStringLiteral("AG0001234"));
    EXPECT_FALSE(b.reserva);
    // A reservation row shows the lessor, the reservation, its client line and the row's own cargo.
    const auto& r = todos.at(3);
    EXPECT_TRUE(r.reserva);
    EXPECT_EQ(r.armador, QStringLiteral("TEX"));
    EXPECT_EQ(r.documento, QStringLiteral("CTT-001"));
    EXPECT_EQ(r.cliente, QStringLiteral("MEDITERRANEAN SHIPPING"));
    EXPECT_EQ(r.carga, QStringLiteral("SOJA"));
    EXPECT_EQ(r.agendamento, QString());

    struct Caso {
        const char* nome;
        dados::FiltroPreCadastros filtro;
        QList<qint64> esperados;
    };
    const Caso casos[] = {
        {"deposito", {.depotId = kSantos}, {velho, exp, onh}},
        {"placa", {.placa = QStringLiteral("AAA1111")}, {exp, onh}},
        {"booking: reservas saem", {.booking = QStringLiteral("BKG001")}, {velho, exp}},
        {"booking desconhecido", {.booking = QStringLiteral("NADA")}, {}},
        {"transportadora", {.transpId = kTrx}, {velho, tra}},
        {"todos juntos", {.depotId = kSantos, .placa = QStringLiteral("CCC3333"), .booking = QStringLiteral("BKG001"), .transpId = kTrx},
         {velho}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ids(dados::preCadastrosAbertos(db(), c.filtro, kAgora)), c.esperados) << c.nome;
}

// Without a given moment the waiting time runs to the server's own clock.
TEST_P(PreCadastros, WaitingTimeRunsToTheServersClock)
{
    const QDateTime agora = db().agoraServidor();
    preCadastro({.data = agora.addDays(-2)});
    const auto l = dados::preCadastrosAbertos(db(), {});
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.at(0).tempo, QStringLiteral("2D 00:00"));
}

// Export rows per depot, line, type and cargo and per line and cargo; the other kinds in two blocks
// (reservations, then the rest) never merged; a group without cargo counts 0 in the cargo totals.
TEST_P(PreCadastros, TotalsOfTheOpenRows)
{
    preCadastro({.placa = QStringLiteral("AAA1111")});
    preCadastro({.placa = QStringLiteral("BBB2222")});
    preCadastro({.typeId = kReefer, .placa = QStringLiteral("CCC3333")});
    preCadastro({.situacao = QStringLiteral("T")});                                    // closed
    preCadastro({.bkgId = kBkgSemCarga});                                               // export without booking cargo
    preCadastro({.tipo = QStringLiteral("ONH"), .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja,
                 .placa = QStringLiteral("AAA1111")});
    preCadastro({.tipo = QStringLiteral("TRA"), .bkgId = kBkgTex, .placa = QStringLiteral("DDD4444")});
    preCadastro({.tipo = QStringLiteral("OFF"), .bkgId = kBkgSemCarga, .depotId = kRio, .placa = QStringLiteral("EEE5555")});
    preCadastro({.tipo = QStringLiteral("ONH"), .bkgId = QVariant(), .onhireId = kReserva, .placa = QStringLiteral("FFF6666")});

    const auto t = dados::totaisPreCadastros(db(), {});
    EXPECT_EQ(textos(t.exportacaoPorTipo), (QStringList{"SSZ|MSC|22G1|DRY 20|CAFE|2", "SSZ|MSC|45R1|REEFER 40|CAFE|1"}));
    EXPECT_EQ(textos(t.exportacaoPorCarga), (QStringList{"|MSC|||CAFE|3"}));
    EXPECT_EQ(t.totalExportacao(), 3);
    EXPECT_EQ(textos(t.outrosPorTipo), (QStringList{"SSZ|TEX|22G1|DRY 20|SOJA|1",     // the reservation
                                                    "RIO|MSC|22G1|DRY 20||1",          // off-hire, booking without cargo
                                                    "SSZ|TEX|22G1|DRY 20|SOJA|1"}));   // the transfer, same values
    EXPECT_EQ(textos(t.outrosPorCarga), (QStringList{"|TEX||||0",         // the reservation without cargo of its own
                                                     "|TEX|||SOJA|1",
                                                     "|MSC||||0",         // the booking without cargo
                                                     "|TEX|||SOJA|1"}));
    EXPECT_EQ(t.totalOutros(), 2);

    // Depot and plate narrow every total.
    const auto rio = dados::totaisPreCadastros(db(), {.depotId = kRio});
    EXPECT_EQ(textos(rio.exportacaoPorTipo), QStringList());
    EXPECT_EQ(textos(rio.outrosPorTipo), (QStringList{"RIO|MSC|22G1|DRY 20||1"}));
    EXPECT_EQ(rio.totalOutros(), 0);
    const auto placa = dados::totaisPreCadastros(db(), {.placa = QStringLiteral("AAA1111")});
    EXPECT_EQ(textos(placa.exportacaoPorTipo), (QStringList{"SSZ|MSC|22G1|DRY 20|CAFE|1"}));
    EXPECT_EQ(textos(placa.outrosPorTipo), (QStringList{"SSZ|TEX|22G1|DRY 20|SOJA|1"}));
    EXPECT_EQ(placa.totalExportacao() + placa.totalOutros(), 2);
}

// Each total requires its own registers: a row that lacks one drops out of the totals that require it
// and still counts in the others. One open row a case.
TEST_P(PreCadastros, EachTotalRequiresItsOwnRegisters)
{
    struct Caso {
        const char* nome;
        NovoPreCadastro linha;
        QStringList exportacaoPorTipo, exportacaoPorCarga, outrosPorTipo, outrosPorCarga;
    };
    const QString tra = QStringLiteral("TRA"), onh = QStringLiteral("ONH");
    const Caso casos[] = {
        {"exportação completa", {}, {"SSZ|MSC|22G1|DRY 20|CAFE|1"}, {"|MSC|||CAFE|1"}, {}, {}},
        {"exportação sem tipo", {.typeId = QVariant()}, {}, {"|MSC|||CAFE|1"}, {}, {}},
        {"exportação sem depósito", {.depotId = QVariant()}, {"|MSC|22G1|DRY 20|CAFE|1"}, {"|MSC|||CAFE|1"}, {}, {}},
        {"exportação de booking inexistente", {.bkgId = 999}, {}, {}, {}, {}},
        {"exportação sem transportadora", {.transpId = QVariant()}, {"SSZ|MSC|22G1|DRY 20|CAFE|1"}, {"|MSC|||CAFE|1"}, {}, {}},
        {"transferência sem depósito", {.tipo = tra, .depotId = QVariant()}, {}, {}, {}, {"|MSC|||CAFE|1"}},
        {"transferência sem tipo", {.tipo = tra, .typeId = QVariant()}, {}, {}, {}, {"|MSC|||CAFE|1"}},
        {"transferência sem booking", {.tipo = tra, .bkgId = QVariant()}, {}, {}, {"SSZ||22G1|DRY 20||1"}, {"|||||0"}},
        {"transferência com reserva 0", {.tipo = tra, .onhireId = 0}, {}, {}, {"SSZ|MSC|22G1|DRY 20|CAFE|1"}, {"|MSC|||CAFE|1"}},
        {"reserva inexistente", {.tipo = onh, .bkgId = QVariant(), .onhireId = 999, .cargId = kSoja}, {}, {}, {}, {}},
        {"reserva sem depósito", {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja, .depotId = QVariant()},
         {}, {}, {}, {"|TEX|||SOJA|1"}},
        {"reserva sem tipo", {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva, .typeId = QVariant(), .cargId = kSoja},
         {}, {}, {}, {"|TEX|||SOJA|1"}},
        {"reserva com booking", {.tipo = onh, .onhireId = kReserva, .cargId = kSoja}, {}, {}, {"SSZ|TEX|22G1|DRY 20|SOJA|1"},
         {"|TEX|||SOJA|1"}},
    };
    for (const Caso& c : casos) {
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        preCadastro(c.linha);
        const auto t = dados::totaisPreCadastros(db(), {});
        EXPECT_EQ(textos(t.exportacaoPorTipo), c.exportacaoPorTipo) << c.nome;
        EXPECT_EQ(textos(t.exportacaoPorCarga), c.exportacaoPorCarga) << c.nome;
        EXPECT_EQ(textos(t.outrosPorTipo), c.outrosPorTipo) << c.nome;
        EXPECT_EQ(textos(t.outrosPorCarga), c.outrosPorCarga) << c.nome;
    }
}

// Each total keeps its own order: the export groups by depot (none first), line, type and cargo, and
// by line and cargo; the other kinds' reservation block before the rest, whatever their values.
TEST_P(PreCadastros, EachTotalKeepsItsOwnOrder)
{
    const QString tra = QStringLiteral("TRA");
    preCadastro({.depotId = kSantos});
    preCadastro({.bkgId = kBkg2, .depotId = kSantos});
    preCadastro({.bkgId = kBkg2, .typeId = kReefer, .depotId = kRio});
    preCadastro({.depotId = QVariant()});
    preCadastro({.tipo = tra, .bkgId = kBkg2, .depotId = kRio});
    preCadastro({.tipo = tra, .bkgId = QVariant(), .depotId = kRio});
    preCadastro({.tipo = QStringLiteral("ONH"), .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja, .depotId = kSantos});

    const auto t = dados::totaisPreCadastros(db(), {});
    EXPECT_EQ(textos(t.exportacaoPorTipo), (QStringList{"|MSC|22G1|DRY 20|CAFE|1", "RIO|HL|45R1|REEFER 40|SOJA|1",
                                                        "SSZ|HL|22G1|DRY 20|SOJA|1", "SSZ|MSC|22G1|DRY 20|CAFE|1"}));
    EXPECT_EQ(textos(t.exportacaoPorCarga), (QStringList{"|HL|||SOJA|2", "|MSC|||CAFE|2"}));
    EXPECT_EQ(textos(t.outrosPorTipo), (QStringList{"SSZ|TEX|22G1|DRY 20|SOJA|1",   // the reservation block first
                                                    "RIO||22G1|DRY 20||1",          // no line before a line
                                                    "RIO|HL|22G1|DRY 20|SOJA|1"}));
    EXPECT_EQ(textos(t.outrosPorCarga), (QStringList{"|TEX|||SOJA|1", "|||||0", "|HL|||SOJA|1"}));
    EXPECT_EQ(t.totalExportacao(), 4);
    EXPECT_EQ(t.totalOutros(), 2);
}

// The list's refresh reads the open rows once and makes the totals itself: they are what
// totaisPreCadastros gives for the same depot and plate, group by group and row by row, and the list what
// preCadastrosAbertos gives. The world has what the groups part on: the same line code and the same
// cargo name under two ids, a code with a blank after it, an empty cargo name beside a missing cargo, a
// type name null and empty, texts whose code point order is not a dictionary's, rows that lack each
// register, kinds null, in lower case or with a blank, reservations with and without lessor and cargo.
TEST_P(PreCadastros, TheRefreshsOneReadGivesTheListAndTheTotalsOfTheTwoReads)
{
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (3, 'ÁRV', 'DEPOT ARVORE', 1)"));
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE) VALUES (4, 'MSC', 'MSC OUTRA', 'A'), "
                           "(5, 'MSC ', 'MSC BRANCO', 'A'), (6, 'Éli', 'ELI', 'A'), (7, 'ZIM', 'ZIM', 'A'), (8, 'zim', 'ZIM MINUSC', 'A')"));
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (63, 'C1', 'CAFE'), (64, 'C2', ''), "
                           "(65, 'C3', 'Águas'), (66, 'C4', 'CAFE '), (67, 'C5', '𝄞'), (68, 'C6', 'Ａ')"));
    executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                           "(503, '22G1', NULL, 20, 'S'), (504, '22G1', '', 20, 'S'), (505, '22G1 ', 'DRY 20', 20, 'S')"));
    executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID) VALUES "
                           "(105, 'BKG005', 4, 11, 63), (106, 'BKG006', 5, NULL, 64), (107, 'BKG007', 6, 11, 65), "
                           "(108, 'BKG008', 7, 11, 66), (109, 'BKG009', 8, 11, 61), (110, 'BKG010', NULL, 11, 61), "
                           "(111, 'BKG011', 7, 11, 67), (112, 'BKG012', 7, 11, 68)"));
    executa(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_ID, ONHIRE_DOC, LEAS_ID, ARM_ID) VALUES (202, 'CTT-002', NULL, 3), (203, 'CTT-003', 6, NULL)"));

    const QString aaa = QStringLiteral("AAA1111");
    const QString tra = QStringLiteral("TRA"), onh = QStringLiteral("ONH");
    int minuto = 0;
    const auto linha = [&](NovoPreCadastro p) {
        if (!p.data.isValid() && minuto > 0)
            p.data = antes(1, 0, minuto);
        ++minuto;
        return preCadastro(p);
    };
    const NovoPreCadastro linhas[] = {
        // Export.
        {.data = QVariant()},
        {.bkgId = 105, .placa = aaa},
        {.bkgId = 106, .recusa = QStringLiteral("T")},
        {.bkgId = 107, .typeId = 503, .coletor = QStringLiteral("T")},
        {.bkgId = 108, .typeId = 504, .condicao = QStringLiteral("G")},
        {.bkgId = 109, .typeId = 505, .depotId = 3},
        {.bkgId = 111},
        {.bkgId = 112},
        {.typeId = 503},
        {.typeId = 504},
        {.bkgId = 110},
        {.bkgId = kBkgSemCarga, .placa = aaa},
        {.bkgId = QVariant()},
        {.typeId = QVariant()},
        {.depotId = QVariant(), .placa = aaa},
        {.transpId = QVariant()},
        {.onhireId = kReserva, .cargId = kSoja},
        {.bkgId = 999},
        {.situacao = QStringLiteral("T")},
        // The other kinds without a reservation.
        {.tipo = tra, .bkgId = kBkg2, .placa = aaa},
        {.tipo = tra, .bkgId = kBkg2, .typeId = 503},
        {.tipo = QStringLiteral("OFF"), .bkgId = kBkgSemCarga, .depotId = kRio},
        {.tipo = QStringLiteral("EMB"), .bkgId = QVariant()},
        {.tipo = QStringLiteral("VEN"), .bkgId = 106, .depotId = 3},
        {.tipo = tra, .bkgId = 107, .typeId = QVariant()},
        {.tipo = tra, .depotId = QVariant()},
        {.tipo = QStringLiteral("EX "), .depotId = kRio},
        {.tipo = QStringLiteral("exp"), .bkgId = 109},
        {.tipo = tra, .onhireId = 0, .placa = aaa},
        {.tipo = tra, .transpId = QVariant()},
        {.tipo = tra, .bkgId = 108, .situacao = QStringLiteral("T")},
        // Reservations.
        {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = 202, .cargId = kSoja, .placa = aaa},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = 203, .cargId = 64},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva},
        {.tipo = QStringLiteral("VEN"), .onhireId = 203, .cargId = 65, .depotId = kRio},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = 999, .cargId = kSoja},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja, .depotId = QVariant()},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = 202, .typeId = QVariant(), .cargId = 65},
        {.tipo = onh, .bkgId = QVariant(), .onhireId = kReserva, .cargId = kSoja, .depotId = 3},
    };
    for (const NovoPreCadastro& p : linhas)
        linha(p);
    // A kind left null counts in no total and is still listed.
    const qint64 semTipo = linha({.tipo = tra, .placa = aaa});
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_TIPO = NULL WHERE PRECAD_ID = ?"), {semTipo});

    const dados::FiltroPreCadastros filtros[] = {
        {}, {.depotId = kSantos}, {.depotId = 3}, {.depotId = kRio}, {.placa = aaa}, {.depotId = kSantos, .placa = aaa}, {.placa = QStringLiteral("NADA")},
    };
    for (const dados::FiltroPreCadastros& f : filtros) {
        const QString caso = QStringLiteral("depósito %1, placa %2").arg(f.depotId.value_or(0)).arg(f.placa);
        const auto lidos = dados::preCadastrosAbertosComTotais(db(), f, kAgora);
        EXPECT_EQ(textos(lidos.lista), textos(dados::preCadastrosAbertos(db(), f, kAgora))) << caso.toStdString();
        ASSERT_TRUE(lidos.totais) << caso.toStdString();
        const auto esperados = dados::totaisPreCadastros(db(), {.depotId = f.depotId, .placa = f.placa});
        EXPECT_EQ(textos(lidos.totais->exportacaoPorTipo), textos(esperados.exportacaoPorTipo)) << caso.toStdString();
        EXPECT_EQ(textos(lidos.totais->exportacaoPorCarga), textos(esperados.exportacaoPorCarga)) << caso.toStdString();
        EXPECT_EQ(textos(lidos.totais->outrosPorTipo), textos(esperados.outrosPorTipo)) << caso.toStdString();
        EXPECT_EQ(textos(lidos.totais->outrosPorCarga), textos(esperados.outrosPorCarga)) << caso.toStdString();
    }
    // The world's parts show in the groups: the line with a blank is a group apart from the other, the
    // two ids of one code are one group, and the order is by code point: "zim" after "ZIM" and both
    // before "Éli", U+FF21 before U+1D11E (which UTF-16 puts the other way round).
    const auto todos = dados::preCadastrosAbertosComTotais(db(), {}, kAgora);
    ASSERT_TRUE(todos.totais);
    EXPECT_EQ(textos(todos.totais->exportacaoPorCarga),
              (QStringList{"|MSC|||CAFE|8", "|MSC||||1", "|ZIM|||CAFE|1", "|ZIM|||Ａ|1", "|ZIM|||𝄞|1", "|zim|||CAFE|1",
                           "|Éli|||Águas|1"}));

    // A booking or a carrier narrows the list alone: the totals are not read with it.
    for (const dados::FiltroPreCadastros& f : {dados::FiltroPreCadastros{.booking = QStringLiteral("BKG001")},
                                               dados::FiltroPreCadastros{.transpId = kTrMar}}) {
        const auto lidos = dados::preCadastrosAbertosComTotais(db(), f, kAgora);
        EXPECT_FALSE(lidos.totais);
        EXPECT_EQ(textos(lidos.lista), textos(dados::preCadastrosAbertos(db(), f, kAgora)));
    }
}

// The cancel closes the row and, through its appointment, cancels the appointment and takes one from
// its count (never below 0), with its log rows, all in one transaction.
TEST_P(PreCadastros, CancelClosesTheRowAndItsAppointment)
{
    struct Caso {
        const char* nome;
        QVariant qtdEnt;
        QString depois;
    };
    const Caso casos[] = {
        {"3 fica 2", 3, QStringLiteral("T|2")},
        {"0 fica 0", 0, QStringLiteral("T|0")},
        {"nulo fica 0", QVariant(), QStringLiteral("T|0")},
        {"negativo fica 0", -2, QStringLiteral("T|0")},
    };
    for (const Caso& c : casos) {
        executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
        const qint64 ag = agendamento(QStringLiteral("0001234"), c.qtdEnt);
        const qint64 id = preCadastro({.agId = ag, .placa = QStringLiteral("KLM9876")});
        const auto r = dados::cancelaPreCadastroLiberacao(db(), id, QStringLiteral(" KLM9876 "), QStringLiteral("EVA"));
        EXPECT_EQ(r.resultado, dados::CancelamentoPreCadastro::Resultado::Cancelado) << c.nome;
        EXPECT_EQ(situacao(id), QStringLiteral("T")) << c.nome;
        EXPECT_EQ(estadoAgendamento(ag), c.depois) << c.nome;
        EXPECT_EQ(logs(), (QStringList{"0001234|Pre/Agendamento|Exclusao|EVA|Pre/Agendamento",
                                       "1234|Pre-Cadastro Exportacao - Talvik|Ajuste Saldo|EVA|Justifica-Exportacao",
                                       "KLM9876|Pre-Export - Talvik|Exclusao|EVA|Pre-Export"}))
            << c.nome;
    }

    // Without an appointment only the row changes and only its own log row is written.
    for (const QVariant& semAgendamento : {QVariant(), QVariant(0)}) {
        executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
        const qint64 id = preCadastro({.agId = semAgendamento});
        dados::cancelaPreCadastroLiberacao(db(), id, QStringLiteral("ABC1234"), QStringLiteral("EVA"));
        EXPECT_EQ(situacao(id), QStringLiteral("T"));
        EXPECT_EQ(logs(), (QStringList{"ABC1234|Pre-Export - Talvik|Exclusao|EVA|Pre-Export"}));
    }

    // An appointment whose row is gone: logged with an empty number, and no count adjusted.
    executa(QStringLiteral("DELETE FROM LOGS_TALVIK"));
    const qint64 id = preCadastro({.agId = 999});
    const auto r = dados::cancelaPreCadastroLiberacao(db(), id, QStringLiteral("ABC1234"), QStringLiteral("EVA"));
    EXPECT_FALSE(r.agendamentoEncontrado);
    EXPECT_EQ(situacao(id), QStringLiteral("T"));
    EXPECT_EQ(logs(), (QStringList{"|Pre/Agendamento|Exclusao|EVA|Pre/Agendamento", "ABC1234|Pre-Export - Talvik|Exclusao|EVA|Pre-Export"}));
}

// A row no longer open (a gate-out used it, another workstation cancelled it) or gone is left as it
// is: its appointment is not touched and nothing is logged.
TEST_P(PreCadastros, CancelLeavesARowNoLongerOpen)
{
    const qint64 ag = agendamento(QStringLiteral("AG77"), 3);
    const qint64 fechado = preCadastro({.agId = ag, .situacao = QStringLiteral("T")});
    EXPECT_EQ(dados::cancelaPreCadastroLiberacao(db(), fechado, QStringLiteral("ABC1234"), QStringLiteral("EVA")).resultado,
              dados::CancelamentoPreCadastro::Resultado::JaFechado);
    EXPECT_EQ(dados::cancelaPreCadastroLiberacao(db(), 123456, QStringLiteral("ABC1234"), QStringLiteral("EVA")).resultado,
              dados::CancelamentoPreCadastro::Resultado::NaoEncontrado);
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|3"));
    EXPECT_EQ(logs(), QStringList());
}

// A failure at the last log row undoes the row, the appointment and the other log rows.
TEST_P(PreCadastros, CancelIsOneTransaction)
{
    const qint64 ag = agendamento(QStringLiteral("AG77"), 3);
    const qint64 id = preCadastro({.agId = ag});
    logRecusa(QStringLiteral("Pre-Export"));
    EXPECT_THROW(dados::cancelaPreCadastroLiberacao(db(), id, QStringLiteral("ABC1234"), QStringLiteral("EVA")), db::DbError);
    EXPECT_EQ(situacao(id), QStringLiteral("F"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|3"));
    EXPECT_EQ(logs(), QStringList());
}

// Two workstations: a gate-out closes the row while the clerk cancels it. The cancel waits for the
// other commit and then finds the row closed: the appointment keeps its count.
TEST_P(PreCadastros, CancelMeetsARowClosedByAnotherWorkstation)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two connections writing at once: PostgreSQL";
    const qint64 ag = agendamento(QStringLiteral("AG77"), 3);
    const qint64 id = preCadastro({.agId = ag});
    OutraEstacao saida(banco(), [id](db::Connection& c) {
        c.exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?"), {id});
    });
    const auto r = dados::cancelaPreCadastroLiberacao(db(), id, QStringLiteral("ABC1234"), QStringLiteral("EVA"));
    EXPECT_EQ(saida.termina(), std::string());
    EXPECT_EQ(r.resultado, dados::CancelamentoPreCadastro::Resultado::JaFechado);
    EXPECT_EQ(situacao(id), QStringLiteral("T"));
    EXPECT_EQ(estadoAgendamento(ag), QStringLiteral("|3"));
    EXPECT_EQ(logs(), QStringList());
}

// The whole record reads back by name; the appointment box's 25 characters fit the appointment's number.
TEST_P(PreCadastros, RecordReadsBackAndAppointmentNumbersTake25Characters)
{
    const QString numero = QStringLiteral("1234567890123456789012345");
    const qint64 ag = agendamento(numero, 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AG_NUMERO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {ag}).toString(), numero);

    const qint64 id = preCadastro({.tipo = QStringLiteral("VEN"), .data = antes(1, 9, 30), .bkgId = QVariant(), .onhireId = kReserva,
                                   .agId = ag, .cargId = kSoja, .recusa = QStringLiteral("T"), .condicao = QStringLiteral("G")});
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PAYLOAD = 30480, PRECAD_CNTR = 'MSCU1234565', PRECAD_SOLIC = 'OS-9' "
                           "WHERE PRECAD_ID = ?"),
            {id});
    const auto p = dados::lePreCadastroLiberacao(db(), id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tipo, QStringLiteral("VEN"));
    EXPECT_TRUE(p->aberto());
    EXPECT_EQ(p->data, antes(1, 9, 30));
    EXPECT_TRUE(p->temReserva());
    EXPECT_FALSE(p->temBooking());
    EXPECT_EQ(p->agendamento(), ag);
    EXPECT_EQ(p->cargId, std::optional<qint64>(kSoja));
    EXPECT_EQ(p->cpf, QStringLiteral("52998224725"));
    EXPECT_EQ(p->payload, std::optional<double>(30480));
    EXPECT_EQ(p->cntr, QStringLiteral("MSCU1234565"));
    EXPECT_EQ(p->solicitacao, QStringLiteral("OS-9"));
    EXPECT_EQ(p->recusa, std::optional<QString>(QStringLiteral("T")));
    EXPECT_EQ(p->condicao, std::optional<QString>(QStringLiteral("G")));
    EXPECT_FALSE(dados::lePreCadastroLiberacao(db(), id + 1000));
}

QV_NOS_DOIS_BANCOS(PreCadastros);

TEST(PreCadastrosTexto, AppointmentNumberLosesItsLeadingZeros)
{
    const std::pair<const char*, const char*> casos[] = {
        {"0001234", "1234"}, {" 12AB", "12"}, {"ABC", "0"}, {"", "0"}, {"000", "0"}, {"1234567890123456789012345", "1234567890123456789012345"},
    };
    for (const auto& [numero, esperado] : casos)
        EXPECT_EQ(dados::numeroAgendamentoSemZeros(QString::fromLatin1(numero)), QString::fromLatin1(esperado)) << numero;
}

}  // namespace
