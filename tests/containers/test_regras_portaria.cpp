// The gate rules library: each rule on a table of cases against a real database, on both engines.
#include "TelaContainers.h"

#include "containers/regras/Agendamentos.h"
#include "containers/regras/AutorizacaoPreCad.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Conversao.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Integracao.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "containers/regras/Reservas.h"
#include "common/Gravacao.h"

#include <future>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

// A typed null: isValid() is true and isNull() is true, so it binds as SQL NULL while still
// differing from a default QVariant. The off-hire cases below depend on that difference, because
// there an invalid value means that no row is seeded at all.
const QVariant kNuloTexto = QVariant(QMetaType::fromType<QString>());
const QVariant kNuloInt = QVariant(QMetaType::fromType<int>());

// Seeds shared by the gate-rule suites. The helpers insert the bare minimum and return the
// generated id, so a case states only the columns its rule reads. Lacres and Autorizacao derive
// from this class and add their own rows on top.
class RegrasPortaria : public TesteContainers {
protected:
    // Links no CNTR_ID and sets no depot or dates: enough for rules that are handed a visit id or
    // read the number off the visit itself. Cases that need a registered unit use unidade() and
    // visita() instead.
    qint64 visitaSimples(const QString& numero, const QString& completo = QStringLiteral("F"))
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED) VALUES (?, ?) RETURNING CRUN_ID"),
                      {numero, completo});
    }
    qint64 booking(const QString& numero)
    {
        return insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO) VALUES (?) RETURNING BKG_ID"), {numero});
    }
    // Ties a visit to a booking. The returned CRBKG_ID is the reservation's own key, the one
    // MarcaDataReservaAtua expects, not the visit's or the booking's.
    qint64 reserva(qint64 crun, qint64 bkg)
    {
        return insere(QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID) VALUES (?, ?) RETURNING CRBKG_ID"), {crun, bkg});
    }
};

// ---------------------------------------------------------------------------------------------------
// Integration queue, gate stamps and status rows
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, QueueRowsAndStampsAreWrittenWithTheCallersTransaction)
{
    // The same visit and code are queued twice on purpose: the queue keeps one row per call and
    // does not merge repeats, hence the expected count of 2, each row with its inclusion date
    // filled.
    const qint64 v = visitaSimples(QStringLiteral("MSCU1234565"));
    GravaIntegracao(db(), v, QStringLiteral("DES"));
    GravaIntegracao(db(), v, QStringLiteral("DES"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ? AND STATUS = 'DES' "
                                   "AND DATA_INCLUSAO IS NOT NULL"), {v}), 2);
    // Codes are compared with their case. A lower-case code is a programming error reported by an
    // exception, not a row with an unknown status.
    EXPECT_THROW(GravaIntegracao(db(), v, QStringLiteral("des")), std::invalid_argument);

    // The first stamp stays; an id that matches no row is no failure.
    executa(QStringLiteral("UPDATE CNTR_RUN SET DATA_IN_ATUA = ? WHERE CRUN_ID = ?"), {QDateTime(QDate(2020, 1, 1), QTime(8, 0)), v});
    // DATA_IN_ATUA already holds a 2020 date, so the entry call has to leave it alone, while
    // DATA_OUT_ATUA is still null and gets its first stamp. The id v + 1000 matches nothing, as v
    // is the only visit so far, and the call must return without throwing.
    MarcaDataEntradaAtua(db(), v);
    MarcaDataSaidaAtua(db(), v);
    MarcaDataEntradaAtua(db(), v + 1000);
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT DATA_IN_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {v})),
              QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {v}).isNull());

    const qint64 r = reserva(v, booking(QStringLiteral("BK1")));
    // The table name is matched with its case too, but here a mismatch is silent: the lower-case
    // name writes nothing and throws nothing, and the reservation stays unstamped until the
    // upper-case call. A caller gets no sign of a misspelt name.
    MarcaDataReservaAtua(db(), QStringLiteral("booking_cntr_res"), r);
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_ATUA FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {r}).isNull());
    MarcaDataReservaAtua(db(), QStringLiteral("BOOKING_CNTR_RES"), r);
    EXPECT_FALSE(valor(QStringLiteral("SELECT DATA_ATUA FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {r}).isNull());

    // A movement whose save fails after its queue row and stamp leaves neither behind.
    const qint64 w = visitaSimples(QStringLiteral("MSCU7654321"));
    // The exception is thrown after both writes, so they exist when the transaction unwinds. Were
    // either rule to commit on its own, its row or stamp would outlive the rollback and one of the
    // two checks below would fail. The empty catch swallows just the error thrown here on purpose.
    try {
        db().transaction([&] {
            MarcaDataSaidaAtua(db(), w);
            GravaIntegracao(db(), w, QStringLiteral("SEB"));
            throw std::runtime_error("falha depois da fila");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = ?"), {w}), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_OUT_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {w}).isNull());
}

// The key of a status row is the visit together with the code. Two WS calls must leave one row
// carrying the later date, and an SP call on the same visit must add a second row instead of
// replacing the first.
TEST_P(RegrasPortaria, AStatusRowPerVisitAndCodeWhoseDateALaterCallReplaces)
{
    const qint64 v = visitaSimples(QStringLiteral("MSCU1234565"));
    GravaStatusCntr(db(), v, QStringLiteral("WS"), QDate(2025, 5, 1));
    // Marks the row by hand between the two WS calls. If the second call deleted and reinserted
    // the row, the 7 and the 'X' would be lost; finding them below proves that the date alone was
    // updated in place.
    executa(QStringLiteral("UPDATE STATUS SET STAT_TEMPO = 7, STAT_STATUS_TIPO = 'X' WHERE CRUN_ID = ?"), {v});
    GravaStatusCntr(db(), v, QStringLiteral("WS"), QDate(2025, 5, 3));
    GravaStatusCntr(db(), v, QStringLiteral("SP"), QDate(2025, 5, 3));
    auto q = db().exec(QStringLiteral("SELECT STAT_STATUS, STAT_DATA, STAT_TEMPO, STAT_STATUS_TIPO FROM STATUS WHERE CRUN_ID = ? "
                                      "ORDER BY STAT_STATUS"),
                       {v});
    // The order by code puts SP before WS. SP is the freshly inserted row, so its time must read
    // as 0 and its kind as empty; toInt() and toString() would read a NULL the same way, so these
    // checks do not tell NULL from a stored 0 or empty text.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("SP"));
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toString(), QString());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("WS"));
    EXPECT_EQ(db::Connection::data(q.value(1)), QDate(2025, 5, 3));
    EXPECT_EQ(q.value(2).toInt(), 7);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("X"));
    // No third row: the repeated WS call must not have inserted one of its own.
    EXPECT_FALSE(q.next());
}

// ---------------------------------------------------------------------------------------------------
// Code conversion
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, ConversionPairsKeepTheirFirstCodeAndKindsStayApart)
{
    // The apostrophe is dropped before names are compared, so D'ANGELO EXPORT and DANGELO EXPORT
    // are one exporter. The first code stored wins: C99 and N2 are discarded without an error.
    GravaConversao(db(), QStringLiteral("D'ANGELO EXPORT"), QStringLiteral("C01"), QStringLiteral("EXPORTADOR_C"));
    GravaConversao(db(), QStringLiteral("DANGELO EXPORT"), QStringLiteral("C99"), QStringLiteral("EXPORTADOR_C"));
    GravaConversao(db(), QStringLiteral("NAVIO A"), QStringLiteral("N1"), QStringLiteral("NAVIOS_C"));
    GravaConversao(db(), QStringLiteral("NAVIO A"), QStringLiteral("N2"), QStringLiteral("NAVIOS_C"));
    GravaConversao(db(), QStringLiteral("DANGELO EXPORT"), QStringLiteral("I05"), QStringLiteral("IMPORTADOR_C"));
    struct Caso {
        QString valor, tipo, codigo;
    };
    // The importer with the same name has a code of its own, I05, because the kind is part of the
    // key. An empty expected code stands for a pair that does not exist, whether the value is
    // unknown (NAVIO B) or the value is known under another kind (NAVIO A as a port).
    const Caso casos[] = {
        {QStringLiteral("D'ANGELO EXPORT"), QStringLiteral("EXPORTADOR_C"), QStringLiteral("C01")},
        {QStringLiteral("DANGELO EXPORT"), QStringLiteral("IMPORTADOR_C"), QStringLiteral("I05")},
        {QStringLiteral("NAVIO A"), QStringLiteral("NAVIOS_C"), QStringLiteral("N1")},
        {QStringLiteral("NAVIO B"), QStringLiteral("NAVIOS_C"), QString()},
        {QStringLiteral("NAVIO A"), QStringLiteral("PORTOS_C"), QString()},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BuscaConversao(db(), c.valor, c.tipo), c.codigo) << c.valor.toStdString() << " " << c.tipo.toStdString();
        // The two look-ups must agree: a pair exists exactly when its code comes back non-empty.
        EXPECT_EQ(ExisteConversao(db(), c.valor, c.tipo), !c.codigo.isEmpty()) << c.valor.toStdString();
    }
    // Exporters and importers share CLIENTES_C and are told apart by their kind. Three calls wrote
    // to it, and the repeated exporter added nothing, which leaves one exporter row and one
    // importer row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_C")), 2);
    // An unknown kind is refused by an exception. Answering false would make a mistyped kind look
    // like a pair that is merely missing.
    EXPECT_THROW(ExisteConversao(db(), QStringLiteral("X"), QStringLiteral("OUTRO_C")), std::invalid_argument);

    // A code is recognised through its TAB_COD_ARMADOR row, which points to the line. The typed
    // code is trimmed, stripped of the apostrophe and raised to upper case first, so " msc' "
    // finds MSC. An absent code answers false or id 0 instead of throwing.
    const qint64 arm = armador(QStringLiteral("MSC"));
    executa(QStringLiteral("UPDATE ARMADOR SET ARM_COMPLETED = 'T' WHERE ARM_ID = ?"), {arm});
    executa(QStringLiteral("INSERT INTO TAB_COD_ARMADOR (TCA_CODE, ARM_ID) VALUES ('MSC', ?)"), {arm});
    EXPECT_TRUE(CodArmadorTabela(db(), QStringLiteral(" msc' ")));
    EXPECT_EQ(CodArmadorTabela2(db(), QStringLiteral("msc")), QStringLiteral("MSC"));
    EXPECT_EQ(IdArmadorTabela(db(), QStringLiteral("MSC")), arm);
    EXPECT_EQ(NomeArmadorTabela(db(), QStringLiteral("MSC")), QStringLiteral("ARMADOR MSC"));
    EXPECT_FALSE(CodArmadorTabela(db(), QStringLiteral("MAE")));
    EXPECT_EQ(IdArmadorTabela(db(), QStringLiteral("MAE")), 0);
}

// ---------------------------------------------------------------------------------------------------
// Instructions and port restrictions
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, ThePendingInstructionIsTheOpenActiveOne)
{
    const qint64 tp = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
    struct Caso {
        QString numero;
        QVariant ativo, completo;
        bool achada;
    };
    // The two marks treat NULL differently. A NULL INST_COMPLETED still counts as open (second
    // case, found), but a NULL INST_ATIVO does not count as active (last case, not found). A query
    // that compares INST_COMPLETED with 'F' alone would lose the second case.
    const Caso casos[] = {
        {QStringLiteral("AAAU0000001"), QStringLiteral("T"), QStringLiteral("F"), true},
        {QStringLiteral("AAAU0000002"), QStringLiteral("T"), kNuloTexto, true},
        {QStringLiteral("AAAU0000003"), QStringLiteral("F"), QStringLiteral("F"), false},
        {QStringLiteral("AAAU0000004"), QStringLiteral("T"), QStringLiteral("T"), false},
        {QStringLiteral("AAAU0000005"), kNuloTexto, QStringLiteral("F"), false},
    };
    for (const Caso& c : casos) {
        // Each case gets a unit of its own, so the look-up by number can find no instruction but
        // the one seeded for that case.
        const qint64 u = unidade(c.numero, tp);
        const qint64 i = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED) "
                                               "VALUES (?, 'TEXTO', ?, ?) RETURNING INST_ID"),
                                {u, c.ativo, c.completo});
        const auto achada = InstrucaoPendenteCntr(db(), c.numero);
        EXPECT_EQ(achada.has_value(), c.achada) << c.numero.toStdString();
        // EXPECT_EQ does not stop the run, so achada is checked again before it is dereferenced;
        // an unexpected empty answer is then a reported failure and not undefined behaviour.
        if (c.achada && achada)
            EXPECT_EQ(*achada, i);
    }
    EXPECT_FALSE(InstrucaoPendenteCntr(db(), QStringLiteral("ZZZU0000000")));

    const qint64 b = booking(QStringLiteral("BKG123"));
    const qint64 ib = insere(QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, 'X') RETURNING INST_BKG_ID"), {b});
    booking(QStringLiteral("BKG999"));
    // The booking number is normalised like the line code above: trimmed, apostrophe dropped,
    // upper case. value_or(0) turns an empty answer into a plain mismatch instead of dereferencing
    // an empty optional.
    EXPECT_EQ(InstrucaoBooking(db(), QStringLiteral(" bkg'123 ")).value_or(0), ib);
    EXPECT_FALSE(InstrucaoBooking(db(), QStringLiteral("BKG999")));

    const qint64 arm = armador(QStringLiteral("MSC"));
    const qint64 santos = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING PORT_ID"));
    const qint64 rio = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('RIO', 'RIO') RETURNING PORT_ID"));
    // The row itself is the restriction, and it holds for the pair of line and port. The same line
    // stays unrestricted for RIO, which has no row.
    executa(QStringLiteral("INSERT INTO RESTRICAO_PORTOS (ARM_ID, PORT_ID) VALUES (?, ?)"), {arm, santos});
    EXPECT_TRUE(RestricaoPortoArmador(db(), arm, santos));
    EXPECT_FALSE(RestricaoPortoArmador(db(), arm, rio));
}

// Two rules on the same table: closing the instructions of one visit, and leaving an off-hire note
// on a container. The first selects by CRUN_ID, the second by CNTR_ID.
TEST_P(RegrasPortaria, ClosingAVisitsInstructionsAndTheOffHireInstruction)
{
    const qint64 tp = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
    const qint64 u = unidade(QStringLiteral("AAAU0000001"), tp);
    const qint64 v = visita(QStringLiteral("AAAU0000001"), u, QStringLiteral("F"), 1);
    const qint64 daVisita = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) "
                                                  "VALUES (?, ?, 'T', 'F') RETURNING INST_ID"), {u, v});
    const qint64 jaConcluida = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, CRUN_ID, INST_ATIVO, INST_COMPLETED) "
                                                     "VALUES (?, ?, 'T', 'T') RETURNING INST_ID"), {u, v});
    ConcluiInstrucoesCrun(db(), v);
    // Counting both ids checks two things at once: the open instruction was closed, and the one
    // already closed kept its 'T'.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INSTRUCAO WHERE INST_ID IN (?, ?) AND INST_COMPLETED = 'T'"),
                    {daVisita, jaConcluida}), 2);
    // An instruction without a visit is untouched.
    const qint64 u2 = unidade(QStringLiteral("AAAU0000002"), tp);
    const qint64 semVisita = insere(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_ATIVO, INST_COMPLETED) VALUES (?, 'T', 'F') "
                                                   "RETURNING INST_ID"), {u2});
    // The second run on the same visit finds nothing left to close. The instruction of u2 has a
    // NULL CRUN_ID, and must still read 'F' afterwards.
    ConcluiInstrucoesCrun(db(), v);
    EXPECT_EQ(valor(QStringLiteral("SELECT INST_COMPLETED FROM INSTRUCAO WHERE INST_ID = ?"), {semVisita}).toString(), QStringLiteral("F"));

    struct Caso {
        QString nome;
        // An invalid ativo (the {} of the first case) seeds no row, so the rule has to create one.
        // A typed null seeds a row whose INST_ATIVO is NULL. Code that tests isNull() here instead
        // of isValid() would mix up the two.
        QVariant ativo, completo, texto;
        QVariant ativoDepois, textoDepois;   // invalid: a new instruction is expected
    };
    const QString off = kTextoOffHire;
    // An open instruction gets the off-hire text appended after a CRLF, or alone when it had no
    // text, so no stray line break comes first. "A" with a NULL active mark becomes "A", CRLF and
    // the off-hire text, and the mark turns to 'T'; with a NULL text the mark stays NULL. A closed
    // or inactive instruction is left as it was, and no new one is added beside it.
    const Caso casos[] = {
        {QStringLiteral("sem instrucao"), {}, {}, {}, QStringLiteral("T"), off},
        {QStringLiteral("ativa aberta"), QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("O'BRIEN"), QStringLiteral("T"),
         QStringLiteral("O'BRIEN\r\n") + off},
        {QStringLiteral("ativa aberta sem texto"), QStringLiteral("T"), QStringLiteral("F"), kNuloTexto, QStringLiteral("T"), off},
        {QStringLiteral("sem ativo com texto"), kNuloTexto, QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("T"),
         QStringLiteral("A\r\n") + off},
        {QStringLiteral("sem ativo sem texto"), kNuloTexto, QStringLiteral("F"), kNuloTexto, kNuloTexto, off},
        {QStringLiteral("ativa concluida"), QStringLiteral("T"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("T"),
         QStringLiteral("A")},
        {QStringLiteral("inativa"), QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("F"),
         QStringLiteral("A")},
    };
    int n = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        // n is raised before use and padded to seven digits, so the first unit is OFFU0000011. A
        // new number per case keeps the instructions apart, since the rule and the query below
        // both work by container.
        const qint64 cntr = unidade(QStringLiteral("OFFU%1").arg(++n, 7, 10, QLatin1Char('0')), tp);
        if (c.ativo.isValid())
            executa(QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, INST_ATIVO, INST_COMPLETED, INST_TEXTO, TYPE_INS_ID) "
                                   "VALUES (?, ?, ?, ?, 2)"),
                    {cntr, c.ativo, c.completo, c.texto});
        InstrucaoOffHire(db(), cntr, QStringLiteral("TESTE"));
        auto q = db().exec(QStringLiteral("SELECT INST_ATIVO, INST_TEXTO, INST_COMPLETED, TYPE_INS_ID, INST_USER, CRUN_ID FROM INSTRUCAO "
                                          "WHERE CNTR_ID = ?"),
                           {cntr});
        ASSERT_TRUE(q.next());
        // NULL has to stay distinguishable from text here: toString() gives an empty string for
        // NULL, which would hide a mark rewritten as ''. The text is compared only when a mark is
        // expected.
        EXPECT_EQ(q.value(0).isNull(), c.ativoDepois.isNull());
        if (!c.ativoDepois.isNull())
            EXPECT_EQ(q.value(0).toString(), c.ativoDepois.toString());
        EXPECT_EQ(q.value(1).toString(), c.textoDepois.toString());
        // Only the first case reaches this block. The created row is open, carries type 3 and the
        // user passed in, and belongs to no visit. Seeded rows were given type 2, so a type of 3
        // can only come from the rule.
        if (!c.ativo.isValid()) {
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("F"));
            EXPECT_EQ(q.value(3).toInt(), 3);
            EXPECT_EQ(q.value(4).toString(), QStringLiteral("TESTE"));
            EXPECT_TRUE(q.value(5).isNull());
        }
        // One row per container in each case, including the closed and inactive ones, where a rule
        // that looked for an open instruction and found none might insert a second.
        EXPECT_FALSE(q.next());
    }
}

// ---------------------------------------------------------------------------------------------------
// Line, carrier and depot look-ups
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, LineCarrierAndDepotLookUps)
{
    const qint64 a = armador(QStringLiteral("MSC"));
    const qint64 b = armador(QStringLiteral("MAE"));
    const qint64 term = insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('T1', 'T1') RETURNING TERM_ID"));
    executa(QStringLiteral("INSERT INTO ARMADOR_TRANSPORTE (ARM_ID, TERM_ID, ARM_TRANSP_TAM, ARM_TRANSP_VLR) VALUES (?, ?, '40', 150.5)"),
            {a, term});
    // The price is keyed by line, terminal and size. A missing combination reads as 0, so the
    // caller cannot tell "no price" from a price of zero.
    EXPECT_DOUBLE_EQ(ValorTransporteArmador(db(), a, term, QStringLiteral("40")), 150.5);
    EXPECT_DOUBLE_EQ(ValorTransporteArmador(db(), a, term, QStringLiteral("20")), 0);

    // Partnership has a direction: the row makes b a partner of a, and the reverse question is
    // answered false until a row of its own exists.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {a, b});
    EXPECT_TRUE(ArmadorParceiro(db(), a, b));
    EXPECT_FALSE(ArmadorParceiro(db(), b, a));

    executa(QStringLiteral("UPDATE ARMADOR SET ARM_BL = 'T', ARM_CNPJ = '11222333000181' WHERE ARM_ID = ?"), {a});
    EXPECT_TRUE(ArmadorExigeBL(db(), QStringLiteral("MSC")));
    // This look-up takes the code exactly as given: a trailing blank makes it another code and the
    // answer turns to false. CodArmadorTabela, by contrast, trims and normalises what it receives.
    EXPECT_FALSE(ArmadorExigeBL(db(), QStringLiteral("MSC ")));
    EXPECT_FALSE(ArmadorExigeBL(db(), QStringLiteral("MAE")));
    EXPECT_EQ(ArmadorPorCNPJ(db(), QStringLiteral("11222333000181")), QStringLiteral("MSC - ARMADOR MSC"));
    EXPECT_EQ(ArmadorPorCNPJ(db(), QStringLiteral("0")), QString());

    const qint64 t1 = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TR1', ' TRANSP UM ') RETURNING TRANSP_ID"));
    const qint64 t2 = insere(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_CODE, TRANSP_NOME) VALUES ('TR2', 'TRANSP DOIS') RETURNING TRANSP_ID"));
    // The number '99' has an active registration and a later cancelled one, each with its own
    // carrier; '88' has one active registration that shares the first carrier with '99'.
    const qint64 w1 = insere(QStringLiteral("INSERT INTO USUA_WEB (WEB_CNPJ, WEB_SITUACAO) VALUES ('99', 'A') RETURNING WEB_ID"));
    const qint64 w2 = insere(QStringLiteral("INSERT INTO USUA_WEB (WEB_CNPJ, WEB_SITUACAO) VALUES ('99', 'C') RETURNING WEB_ID"));
    const qint64 w3 = insere(QStringLiteral("INSERT INTO USUA_WEB (WEB_CNPJ, WEB_SITUACAO) VALUES ('88', 'A') RETURNING WEB_ID"));
    executa(QStringLiteral("INSERT INTO ITENS_WEB (WEB_ID, TRANSP_ID, ITENS_WEB_TIPO) VALUES (?, ?, 0), (?, ?, 0), (?, ?, 0)"),
            {w1, t1, w2, t2, w3, t1});
    // The answer is one string of two halves joined by a semicolon: code and trimmed name, or
    // "Erro" and the reason. An unknown number yields ";" with both halves empty, so a caller that
    // splits on the semicolon gets two parts in all three cases.
    EXPECT_EQ(TransportadoraWeb(db(), QStringLiteral("99")), QStringLiteral("Erro;Cadastro da Web da Transportadora Cancelado"));
    EXPECT_EQ(TransportadoraWeb(db(), QStringLiteral("88")), QStringLiteral("TR1;TRANSP UM"));
    EXPECT_EQ(TransportadoraWeb(db(), QStringLiteral("77")), QStringLiteral(";"));

    const qint64 d1 = deposito(QStringLiteral("D1"));
    const qint64 d2 = deposito(QStringLiteral("D2"));
    executa(QStringLiteral("INSERT INTO CONFIGURACAO (DEPOT_ID, CONF_PATH, CONF_TERMO_LOCAL) VALUES (?, ' /fotos ', NULL)"), {d1});
    // The stored path is trimmed. A NULL column (the terms folder of D1) and a depot without a
    // configuration row (D2) both give an empty string, so callers have a single "not configured"
    // answer to handle.
    EXPECT_EQ(PastaFotos(db(), d1), QStringLiteral("/fotos"));
    EXPECT_EQ(PastaTermos(db(), d1), QString());
    EXPECT_EQ(PastaFotos(db(), d2), QString());
}

// ---------------------------------------------------------------------------------------------------
// Booking reservation and shipment destination
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, ReservationAndSegregatedBookingChecks)
{
    // The stored number ends in a blank; the messages below must show "( BKA )" followed by no
    // extra space, so the rule trims it for display.
    const qint64 a = booking(QStringLiteral("BKA "));
    const qint64 b = booking(QStringLiteral("BKB"));
    const qint64 livre = booking(QStringLiteral("BKL"));
    const qint64 reservada = visitaSimples(QStringLiteral("AAAU0000001"));
    const qint64 solta = visitaSimples(QStringLiteral("AAAU0000002"));
    reserva(reservada, a);
    // BKB is given to a third unit, which makes it a segregated booking: it has a list, and
    // neither of the two visits in the cases is on it. BKL gets no reservation row and stays open
    // to units without a reservation.
    reserva(visitaSimples(QStringLiteral("AAAU0000003")), b);
    // A booking whose only reserved unit has left keeps its reservation row, and so its list.
    const qint64 saiu = booking(QStringLiteral("BKS"));
    reserva(visitaSimples(QStringLiteral("AAAU0000004"), QStringLiteral("T")), saiu);

    struct Caso {
        qint64 visita, booking;
        bool recusa;
        QString mensagem;
    };
    // A reserved visit may leave for its own booking and no other, and the message names the
    // booking that holds it. A visit without a reservation may take a booking that has no list
    // (BKL), but not one with a list it is missing from (BKB, BKS).
    const Caso casos[] = {
        {reservada, a, false, {}},
        {reservada, b, true, QStringLiteral("Container reservado para o Booking ( BKA )")},
        {solta, livre, false, {}},
        {solta, b, true, QStringLiteral("Container não consta na relação do booking segregado !")},
        {solta, saiu, true, QStringLiteral("Container não consta na relação do booking segregado !")},
    };
    for (const Caso& c : casos) {
        prompts.limpa();
        EXPECT_EQ(VerificaBookingSegregado(db(), c.visita, c.booking), c.recusa);
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(prompts.mensagens().value(0).icone, Icone::Erro);
        // The prompts are emptied between the calls so that each call's messages are counted
        // alone. The second variant has to give the same answer and one message per refusal; its
        // wording is not compared.
        prompts.limpa();
        EXPECT_EQ(VerificaBookingSegregado2(db(), c.visita, c.booking), c.recusa);
        EXPECT_EQ(prompts.textos().size(), c.mensagem.isEmpty() ? 0 : 1);
    }
    prompts.limpa();
    // The two checks answer in opposite senses. VerificaReservaBooking returns false for a
    // reserved visit, VerificaReservaCntr returns true for it, and on the unreserved visit both
    // are reversed. Swapping one for the other in a caller needs the condition negated.
    EXPECT_FALSE(VerificaReservaBooking(db(), reservada));
    EXPECT_TRUE(VerificaReservaCntr(db(), reservada));
    EXPECT_TRUE(VerificaReservaBooking(db(), solta));
    EXPECT_FALSE(VerificaReservaCntr(db(), solta));
    // Only the two calls on the reserved visit speak, in call order. The first is a warning and
    // its text ends in " !"; the second is an error without that ending, so the texts cannot be
    // shared.
    ASSERT_EQ(prompts.mensagens().size(), 2);
    EXPECT_EQ(prompts.mensagens()[0].texto, QStringLiteral("Container reservado para o Booking ( BKA ) !"));
    EXPECT_EQ(prompts.mensagens()[0].icone, Icone::Aviso);
    EXPECT_EQ(prompts.mensagens()[1].texto, QStringLiteral("Container reservado para o Booking ( BKA )"));
    EXPECT_EQ(prompts.mensagens()[1].icone, Icone::Erro);
}

// The destination needs a schedule row with a port. Ship and voyage are stored with stray blanks,
// which must not show in the message.
TEST_P(RegrasPortaria, AVisitOnAShipmentScheduleIsDestinedForItsShip)
{
    const qint64 navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('N1', ' NAVIO A ') RETURNING NAV_ID"));
    const qint64 porto = insere(QStringLiteral("INSERT INTO PORTOS (PORT_CODE, PORT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING PORT_ID"));
    const qint64 sched = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM) VALUES (?, '012N ') RETURNING SCHE_EXP_ID"),
                                {navio});
    const qint64 listada = visitaSimples(QStringLiteral("AAAU0000001"));
    const qint64 semPorto = visitaSimples(QStringLiteral("AAAU0000002"));
    const qint64 fora = visitaSimples(QStringLiteral("AAAU0000003"));
    executa(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, PORT_ID) VALUES (?, ?, ?), (?, ?, NULL)"),
            {sched, listada, porto, sched, semPorto});
    EXPECT_TRUE(VerificaDestinoEmbarque(db(), listada));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container destinado a Embarcar no Navio NAVIO A / 012N\r\npara o Porto SANTOS !")});
    prompts.limpa();
    // Listed on the schedule but with a NULL port, this visit is answered like one that is not
    // listed at all: false and without a message.
    EXPECT_FALSE(VerificaDestinoEmbarque(db(), semPorto));
    EXPECT_FALSE(VerificaDestinoEmbarque(db(), fora));
    EXPECT_EQ(prompts.textos(), QStringList());
}

// ---------------------------------------------------------------------------------------------------
// Export seals
// ---------------------------------------------------------------------------------------------------

TEST(TextoDoLacre, LetterAndNumberPartsOfASeal)
{
    struct Caso {
        const char *lacre, *prefixo, *numero;
    };
    // The prefix runs up to the last letter ("A10B05" gives "A10B"), or is the first digit when
    // there are no letters ("12345" gives "1"). The number collects the digits, except that a zero
    // right after a letter is dropped: "AB007" gives "07" and "A10B05" gives "105", while "007",
    // with no letter before it, stays whole. Blanks around the seal are ignored.
    const Caso casos[] = {
        {"AB123", "AB", "123"}, {"123AB", "123AB", "123"}, {"12345", "1", "12345"}, {"AB007", "AB", "07"},
        {"007", "0", "007"},    {"A10B05", "A10B", "105"},  {"ABC", "ABC", ""},      {"", "", ""},
        {"   ", "", ""},        {" AB1 ", "AB", "1"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PrefixoLacre(QString::fromLatin1(c.lacre)), QString::fromLatin1(c.prefixo)) << c.lacre;
        EXPECT_EQ(NumeroLacre(QString::fromLatin1(c.lacre)), QString::fromLatin1(c.numero)) << c.lacre;
    }
}

// Adds three lines to the shared seeds: two with a box of seals each (letters AB and MK) and one,
// semEstoque, with none. All boxes sit in the same depot, so the outcomes differ by line and seal,
// not by place.
class Lacres : public RegrasPortaria {
protected:
    void SetUp() override
    {
        RegrasPortaria::SetUp();
        // A skip raised in the base SetUp ends just that function. Without this return the inserts
        // below would go on running for a case already marked as skipped.
        if (IsSkipped())
            return;
        msc = armador(QStringLiteral("MSC"));
        mae = armador(QStringLiteral("MAE"));
        semEstoque = armador(QStringLiteral("SEM"));
        depot = deposito(QStringLiteral("D1"));
        // Boxes come last: caixa() reads the depot member and takes a line id, so both must
        // already have been filled in.
        caixaMsc = caixa(msc, QStringLiteral("AB"));
        caixaMae = caixa(mae, QStringLiteral("MK"));
    }
    qint64 caixa(qint64 arm, const QString& letra)
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF, ALC_LACRE_LETRA) VALUES (?, ?, ?, ?) "
                                     "RETURNING ALC_ID"),
                      {arm, depot, QStringLiteral("REF ") + letra, letra});
    }
    // The seal is stored twice, as full text and as a plain number, since the rules search by
    // either one. With the default nulls for visit and container the seal is free; passing them
    // seeds a seal already in use.
    qint64 item(qint64 caixaId, const QString& lacre, int numero, const QVariant& crun = kNuloInt,
                const QVariant& cntr = kNuloTexto)
    {
        return insere(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID, CRUN_ID, CRUN_NUMERO) "
                                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING ITE_ID"),
                      {caixaId, lacre, numero, depot, crun, cntr});
    }
    qint64 msc = 0, mae = 0, semEstoque = 0, depot = 0, caixaMsc = 0, caixaMae = 0;
};

TEST_P(Lacres, WhetherAnExportSealMayBeUsed)
{
    item(caixaMsc, QStringLiteral("AB001"), 1);
    item(caixaMsc, QStringLiteral("AB002"), 2, 50, QStringLiteral("MSCU1111111"));
    item(caixaMae, QStringLiteral("MK005"), 5);
    const QString naoCadastradoMsc = QStringLiteral("Lacre não cadastrado para o armador ARMADOR MSC");
    struct Caso {
        qint64 arm;
        QString lacre, cntr;
        bool aceito;
        QString mensagem;
    };
    // Validation goes by the full text: "AB1" is refused although AB001 is in stock, and MK005 is
    // refused because it lies in the other line's box. "ABC" has no digits and "000" no number
    // above zero, so both are invalid. A used seal still passes for the container that holds it. A
    // line with no seals of its own accepts ZZ9, there being no stock to check against.
    const Caso casos[] = {
        {msc, QStringLiteral("ABC"), QStringLiteral("X"), false, QStringLiteral("Lacre inválido !")},
        {msc, QStringLiteral("000"), QStringLiteral("X"), false, QStringLiteral("Lacre inválido !")},
        {msc, QStringLiteral("AB001"), QStringLiteral("X"), true, {}},
        {msc, QStringLiteral("AB1"), QStringLiteral("X"), false, naoCadastradoMsc},
        {msc, QStringLiteral("MK005"), QStringLiteral("X"), false, naoCadastradoMsc},
        {msc, QStringLiteral("AB002"), QStringLiteral("MSCU1111111"), true, {}},
        {msc, QStringLiteral("AB002"), QStringLiteral("MSCU2222222"), false, QStringLiteral("Lacre já usado pelo container MSCU1111111")},
        {semEstoque, QStringLiteral("ZZ9"), QStringLiteral("X"), true, {}},
    };
    for (const Caso& c : casos) {
        // Declared anew for each case, so an accepted seal must leave the message empty and cannot
        // inherit the text of an earlier refusal.
        QString mensagem;
        EXPECT_EQ(ValidaLacreArmador(db(), c.arm, c.lacre, c.cntr, mensagem), c.aceito) << c.lacre.toStdString();
        EXPECT_EQ(mensagem, c.mensagem) << c.lacre.toStdString();
    }
}

// Follows one seal through its life: reserved, confirmed by the same container, then refused to
// another. Each step relies on the row the previous one left, so their order matters.
TEST_P(Lacres, RecordingASealTakesItOnlyWhileItIsFree)
{
    const qint64 ab1 = item(caixaMsc, QStringLiteral("AB001"), 1);
    const qint64 mk7 = item(caixaMae, QStringLiteral("MK007"), 7);
    // The 50 seconds are deliberate: the stored moment is cut to the minute, 14:35, as the check
    // on ITE_DATA shows.
    const QDateTime quando(QDate(2025, 6, 2), QTime(14, 35, 50));
    // By letters and number; activity 0 (a reservation) stores no activity.
    EXPECT_TRUE(MarcaLacreUsado(db(), msc, QStringLiteral("AB1"), 10, quando, QStringLiteral(" MSCU1111111 "), 0));
    auto q = db().exec(QStringLiteral("SELECT CRUN_ID, ITE_DATA, CRUN_NUMERO, ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {ab1});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 10);
    EXPECT_EQ(db::Connection::dataHora(q.value(1)), QDateTime(QDate(2025, 6, 2), QTime(14, 35)));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("MSCU1111111"));
    EXPECT_TRUE(q.value(3).isNull());
    // The same container's gate-out records it again with its activity.
    EXPECT_TRUE(MarcaLacreUsado(db(), msc, QStringLiteral("AB001"), 11, quando, QStringLiteral("MSCU1111111"), 11));
    // The second recording came from visit 11, not 10, and was accepted because the container
    // number is the same: the number, not the visit, decides who holds the seal. The row now
    // carries visit 11 and its activity.
    EXPECT_EQ(valor(QStringLiteral("SELECT ACTVY_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {ab1}).toInt(), 11);
    // Another container is refused and the item keeps its use.
    try {
        // Being held by another container is reported by a Recusa exception, so that the caller's
        // save is abandoned; a seal that cannot be found just returns false. The line after the
        // call runs only if the refusal did not come.
        MarcaLacreUsado(db(), msc, QStringLiteral("AB001"), 12, quando, QStringLiteral("MSCU2222222"), 11);
        ADD_FAILURE() << "deveria recusar";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.mensagem(), QStringLiteral("Lacre já usado pelo container MSCU1111111"));
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {ab1}).toLongLong(), 11);
    // No number, or no such seal: nothing written.
    EXPECT_FALSE(MarcaLacreUsado(db(), msc, QStringLiteral("ABC"), 13, quando, QStringLiteral("X"), 11));
    // The letters AB belong to a box of this line, but no item has the number 9; matching the box
    // alone is not enough.
    EXPECT_FALSE(MarcaLacreUsado(db(), msc, QStringLiteral("AB9"), 13, quando, QStringLiteral("X"), 11));
    // A line without its own seal takes its first partner's seal with that number.
    executa(QStringLiteral("INSERT INTO ARMADOR_PARCEIRO (ARM_ID, ARM_ID_PARCEIRO) VALUES (?, ?)"), {semEstoque, mae});
    // The letters XX match neither box. What finds MK007 is the number 7 looked up in the
    // partner's stock, and the mark is put on the partner's item.
    EXPECT_TRUE(MarcaLacreUsado(db(), semEstoque, QStringLiteral("XX7"), 14, quando, QStringLiteral("MSCU3333333"), 17));
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {mk7}).toLongLong(), 14);
}

// Two gate-outs on two workstations take one free seal at the same moment: the first records it, the
// second waits for it and is refused, its save rolled back.
TEST_P(Lacres, TwoWorkstationsTakingOneFreeSealAtOnce)
{
    // The scene needs one connection to wait on a row that another has changed but not committed,
    // which PostgreSQL's row locks provide. SQLite admits a single writer to the whole database,
    // so the second station could not get as far as the seal.
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "duas estações ao mesmo tempo: só no PostgreSQL";
    const qint64 ab1 = item(caixaMsc, QStringLiteral("AB001"), 1);
    const QDateTime quando(QDate(2025, 6, 2), QTime(14, 35));
    // Opened by hand, not through transaction(), because it has to stay open while the other
    // thread runs and be committed at a chosen moment.
    db().begin();
    ASSERT_TRUE(MarcaLacreUsado(db(), msc, QStringLiteral("AB001"), 21, quando, QStringLiteral("MSCU1111111"), 11));
    // From the start of the thread until join() there are only EXPECT checks and no ASSERT:
    // returning early would destroy a joinable std::thread, which ends the whole program.
    std::promise<void> comecou;
    // The thread writes these and the main thread reads them after join(), which orders the two
    // accesses, so no lock is needed.
    std::string recusa, falha;
    std::thread outra([&] {
        // An exception that leaves a thread's function terminates the process, so both kinds are
        // caught here and carried out as text. An ordinary error goes into falha, so it cannot
        // pass for the expected refusal.
        try {
            auto c = banco().outraConexao();
            c->transaction([&] {
                // A write made before the seal is asked for. When the refusal unwinds the
                // transaction, this row has to vanish with it, which the final count checks.
                c->exec(QStringLiteral("INSERT INTO INTEGRACAO (CHAVE_ID, STATUS) VALUES (22, 'SEX')"));
                comecou.set_value();
                MarcaLacreUsado(*c, msc, QStringLiteral("AB001"), 22, quando, QStringLiteral("MSCU2222222"), 11);
            });
        } catch (const Recusa& r) {
            recusa = r.mensagem().toStdString();
        } catch (const std::exception& x) {
            falha = x.what();
        }
    });
    comecou.get_future().wait();
    // The promise tells only that the thread is about to ask for the seal; the pause gives it time
    // to reach the locked row. If it were slower than that, it would find the seal already
    // committed and be refused all the same, so the result does not hang on the timing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit releases the row. The waiting call then has to look at the container number as
    // now stored, not at the free seal it may have seen before.
    db().commit();
    outra.join();
    EXPECT_EQ(falha, "");
    EXPECT_EQ(recusa, "Lacre já usado pelo container MSCU1111111");
    EXPECT_EQ(valor(QStringLiteral("SELECT CRUN_ID FROM ARMADOR_LACRE_ITEM WHERE ITE_ID = ?"), {ab1}).toLongLong(), 21);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE CHAVE_ID = 22")), 0);
}

// The returned value is true when the seal is free and false when it is in use, the reverse of
// what the function's name suggests. A message is shown only in the second case.
TEST_P(Lacres, AVentilationOrMachinerySealOfAnotherContainerIsInUse)
{
    // V100 and M200 belong to a completed visit and still block other containers, so a seal is not
    // freed by the unit leaving. V500 is carried by two containers.
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, LACRE_VENT, LACRE_MAQUINA) VALUES "
                           "('MSCU1111111', 'T', 'V100', 'M200'), ('MSCU2222222', 'F', 'V300', NULL), "
                           "('MSCU3333333', 'T', 'V500', NULL), ('MSCU4444444', 'F', 'V500', NULL)"));
    struct Caso {
        QString tipo, cntr, lacre;
        bool livre;
    };
    // Seal and container are compared without regard to case ("v100", "mscu1111111"). The kind
    // picks the column: V300 is free as a machinery seal because it is stored only as a
    // ventilation one. A container's own visit does not block it, but neither does it cancel the
    // other container's use of V500.
    const Caso casos[] = {
        {QStringLiteral("VENTILACAO"), QStringLiteral("MSCU2222222"), QStringLiteral("v100"), false},
        {QStringLiteral("VENTILACAO"), QStringLiteral("mscu1111111"), QStringLiteral("V100"), true},
        {QStringLiteral("MAQUINARIO"), QStringLiteral("MSCU2222222"), QStringLiteral("M200"), false},
        {QStringLiteral("MAQUINARIO"), QStringLiteral("MSCU2222222"), QStringLiteral("V300"), true},
        {QStringLiteral("VENTILACAO"), QStringLiteral("MSCU1111111"), QStringLiteral("V999"), true},
        // The container's own older visit carries the seal, and so does another container's: in use.
        {QStringLiteral("VENTILACAO"), QStringLiteral("MSCU3333333"), QStringLiteral("V500"), false},
    };
    for (const Caso& c : casos) {
        prompts.limpa();
        EXPECT_EQ(LacreEmUso(db(), c.tipo, c.cntr, c.lacre), c.livre) << c.lacre.toStdString();
        EXPECT_EQ(prompts.textos().size(), c.livre ? 0 : 1);
    }
    prompts.limpa();
    LacreEmUso(db(), QStringLiteral("VENTILACAO"), QStringLiteral("MSCU2222222"), QStringLiteral("V100"));
    // The trailing blank after the exclamation mark belongs to the message, so the comparison
    // fails if it is trimmed.
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Lacre em uso no container MSCU1111111 ! ")});
}

// ---------------------------------------------------------------------------------------------------
// Export appointments and release pre-registrations
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, AnAppointmentBalanceNeverGoesBelowZero)
{
    struct Caso {
        QVariant saldo;
        int saldoDepois;
        QString status;
    };
    // One unit is taken off per call: 3 becomes 2 and the status stays; 1 becomes 0 and the
    // appointment is concluded. A balance of 0, below zero or NULL ends at 0 and concluded, so a
    // wrong starting value is brought back to the floor instead of sinking further.
    const Caso casos[] = {
        {3, 2, QStringLiteral("NORMAL")},
        {1, 0, QStringLiteral("CONCLUIDO")},
        {0, 0, QStringLiteral("CONCLUIDO")},
        {-2, 0, QStringLiteral("CONCLUIDO")},
        {kNuloInt, 0, QStringLiteral("CONCLUIDO")},
    };
    for (const Caso& c : casos) {
        const qint64 ag = insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, AG_SALDO, AG_STATUS) VALUES (' AG1 ', ?, 'NORMAL') "
                                                "RETURNING AG_ID"),
                                 {c.saldo});
        AtualizaSaldoAgendamentoExp(db(), ag);
        EXPECT_EQ(valor(QStringLiteral("SELECT AG_SALDO FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {ag}).toInt(), c.saldoDepois);
        EXPECT_EQ(valor(QStringLiteral("SELECT AG_STATUS FROM AGENDAMENTO_EXP WHERE AG_ID = ?"), {ag}).toString(), c.status);
        EXPECT_EQ(NumeroAgendamentoExp(db(), ag), QStringLiteral("AG1"));
    }
    // An id without a row is a no-op for the update and an empty string for the number look-up;
    // neither throws.
    AtualizaSaldoAgendamentoExp(db(), 9999);
    EXPECT_EQ(NumeroAgendamentoExp(db(), 9999), QString());

    const qint64 pre = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_DATA, PRECAD_COMPLETED) VALUES (?, 'F') RETURNING PRECAD_ID"),
                              {QDateTime(QDate(2025, 1, 31), QTime(10, 15, 40))});
    const qint64 semData = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_COMPLETED) VALUES ('F') RETURNING PRECAD_ID"));
    // Stored at 10:15:40, the pre-registration accepts a movement at 10:15, so seconds do not
    // count, and refuses one at 10:14. The 1 February case has a smaller day number and an earlier
    // hour than 31 January 10:15 and must still be accepted, which catches a comparison made on
    // day-first text or on the time alone.
    EXPECT_TRUE(ValidaDataPreCadastro(db(), pre, QDateTime(QDate(2025, 1, 31), QTime(10, 15))));
    EXPECT_FALSE(ValidaDataPreCadastro(db(), pre, QDateTime(QDate(2025, 1, 31), QTime(10, 14))));
    EXPECT_TRUE(ValidaDataPreCadastro(db(), pre, QDateTime(QDate(2025, 2, 1), QTime(0, 1))));
    // Without a date to compare, because it is NULL or the row does not exist, the answer is a
    // refusal.
    EXPECT_FALSE(ValidaDataPreCadastro(db(), semData, QDateTime(QDate(2025, 2, 1), QTime(0, 1))));
    EXPECT_FALSE(ValidaDataPreCadastro(db(), 9999, QDateTime(QDate(2025, 2, 1), QTime(0, 1))));

    const qint64 navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('N1', 'NAVIO A') RETURNING NAV_ID"));
    const qint64 sched = insere(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM) VALUES (?, '012N') RETURNING SCHE_EXP_ID"),
                                {navio});
    executa(QStringLiteral("INSERT INTO SCHEDULE_EXP_MOTO (SCHE_EXP_ID, PLACA, MOTO_CPF) VALUES (?, 'ABC1234', ' 52998224725 '), "
                           "(?, 'XYZ9999', NULL)"),
            {sched, sched});
    // Ship, voyage and plate must all match. The CPF comes back trimmed, and a NULL one reads the
    // same as a truck that is not on the schedule: an empty string.
    EXPECT_EQ(CpfMotoristaScheduleExp(db(), navio, QStringLiteral("012N"), QStringLiteral("ABC1234")), QStringLiteral("52998224725"));
    EXPECT_EQ(CpfMotoristaScheduleExp(db(), navio, QStringLiteral("012N"), QStringLiteral("XYZ9999")), QString());
    EXPECT_EQ(CpfMotoristaScheduleExp(db(), navio, QStringLiteral("013N"), QStringLiteral("ABC1234")), QString());
}

// ---------------------------------------------------------------------------------------------------
// Receipt pre-registrations
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, TheNewestOpenReceiptPreRegistrationDecidesAGateIn)
{
    // Inserts one receipt pre-registration and lets the database number it, so for the same
    // container the row inserted later is the newer one.
    const auto pre = [&](const QString& numero, const QVariant& atividade, const QVariant& recusa, const QString& completo) {
        return insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_CONTAINER, ACTVY_ID, PRECAD_RECUSA, PRECAD_COMPLETED) "
                                     "VALUES (?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {numero, atividade, recusa, completo});
    };
    pre(QStringLiteral("AAAU0000001"), 1, kNuloTexto, QStringLiteral("F"));
    pre(QStringLiteral("AAAU0000002"), 2, QStringLiteral("T"), QStringLiteral("F"));
    pre(QStringLiteral("AAAU0000003"), kNuloInt, QStringLiteral("T"), QStringLiteral("F"));
    pre(QStringLiteral("AAAU0000004"), 2, kNuloTexto, QStringLiteral("T"));
    // An older open one does not count.
    pre(QStringLiteral("AAAU0000005"), 4, kNuloTexto, QStringLiteral("F"));
    pre(QStringLiteral("AAAU0000005"), 1, kNuloTexto, QStringLiteral("F"));
    struct Caso {
        QString numero;
        int atividade;
        QString resposta;
    };
    // An empty answer lets the container in. Without an open row, activities 1, 4 and 7 pass and 2
    // is refused; once a row exists even 4 and 7 must match its activity. For AAAU0000003 the
    // missing activity is reported before the refusal mark. AAAU0000005 is refused for activity 4,
    // although its older row has it, because the newest row says 1.
    const Caso casos[] = {
        {QStringLiteral("SEMU0000000"), 1, {}},
        {QStringLiteral("SEMU0000000"), 4, {}},
        {QStringLiteral("SEMU0000000"), 7, {}},
        {QStringLiteral("SEMU0000000"), 2, QStringLiteral("Container não Cadastrado !")},
        {QStringLiteral("AAAU0000001"), 1, {}},
        {QStringLiteral("AAAU0000001"), 4, QStringLiteral("Container com Atividade Diferente !")},
        {QStringLiteral("AAAU0000001"), 7, QStringLiteral("Container com Atividade Diferente !")},
        {QStringLiteral("AAAU0000002"), 2, QStringLiteral("Container com Recusa !")},
        {QStringLiteral("AAAU0000003"), 2, QStringLiteral("Container sem Atividade Cadastrada !")},
        {QStringLiteral("AAAU0000004"), 2, QStringLiteral("Container não Cadastrado !")},
        {QStringLiteral("AAAU0000005"), 4, QStringLiteral("Container com Atividade Diferente !")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaPreCadReceb(db(), c.numero, c.atividade), c.resposta) << c.numero.toStdString() << " " << c.atividade;

    const qint64 datada = insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_DATA, PRECAD_PLACA, PRECAD_COMPLETED) "
                                                "VALUES (?, 'ABC1234', 'F') RETURNING PRECAD_ID"),
                                 {QDateTime(QDate(2025, 5, 10), QTime(14, 30, 59))});
    const qint64 semData = insere(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_COMPLETED) VALUES ('T') RETURNING PRECAD_ID"));
    const QDateTime as1430(QDate(2025, 5, 10), QTime(14, 30));
    const QDateTime as1429(QDate(2025, 5, 10), QTime(14, 29));
    // The two variants take their arguments in opposite order, the moment first here and the id
    // first in the strict one. Both ignore the seconds of the stored 14:30:59, so 14:30 passes and
    // 14:29 does not.
    EXPECT_TRUE(ValidaDataPreCadReceb(db(), as1430, datada));
    EXPECT_FALSE(ValidaDataPreCadReceb(db(), as1429, datada));
    EXPECT_TRUE(ValidaDataPreCadRecebEstrita(db(), datada, as1430));
    EXPECT_FALSE(ValidaDataPreCadRecebEstrita(db(), datada, as1429));
    // They part where there is nothing to compare. Id 0, an id without a row and a row without a
    // date all pass the lenient check; the strict one refuses the missing row and the missing
    // date.
    EXPECT_TRUE(ValidaDataPreCadReceb(db(), as1429, 0));
    EXPECT_TRUE(ValidaDataPreCadReceb(db(), as1429, 9999));
    EXPECT_TRUE(ValidaDataPreCadReceb(db(), as1429, semData));
    EXPECT_FALSE(ValidaDataPreCadRecebEstrita(db(), 9999, as1430));
    EXPECT_FALSE(ValidaDataPreCadRecebEstrita(db(), semData, as1430));

    executa(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_PLACA, PRECAD_COMPLETED) VALUES ('EXP1234', 'F')"));
    // The letter picks the table: 'I' looks for the plate in PRECADRECEB, 'E' in PRECADASTRO.
    // EXP1234 is open in the second alone, hence false for 'I'. Any other letter throws, as X
    // does, and is not answered with false.
    EXPECT_TRUE(PlacaEmAberto(db(), QStringLiteral("ABC1234"), QStringLiteral("I")));
    EXPECT_FALSE(PlacaEmAberto(db(), QStringLiteral("EXP1234"), QStringLiteral("I")));
    EXPECT_TRUE(PlacaEmAberto(db(), QStringLiteral("EXP1234"), QStringLiteral("E")));
    EXPECT_THROW(PlacaEmAberto(db(), QStringLiteral("EXP1234"), QStringLiteral("X")), std::invalid_argument);

    EXPECT_EQ(QtdItensPreEstimativa(db(), datada), 0);
    const qint64 est = insere(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {datada});
    executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM) VALUES (?, ?, 1), (?, ?, 2)"),
            {est, datada, est, datada});
    // Counts the damage lines, not the estimates: one estimate with two lines gives 2, and a
    // pre-registration without an estimate gave 0 above.
    EXPECT_EQ(QtdItensPreEstimativa(db(), datada), 2);

    const qint64 ag = insere(QStringLiteral("INSERT INTO AGENDAMENTO_IMP (AGIMP_NUMERO) VALUES ('I1') RETURNING AGIMP_ID"));
    ConcluiAgendamentoImp(db(), ag);
    EXPECT_EQ(valor(QStringLiteral("SELECT AGIMP_COMPLETED FROM AGENDAMENTO_IMP WHERE AGIMP_ID = ?"), {ag}).toString(), QStringLiteral("T"));
}

// The newest visit decides, and its exit date is preferred to its entry date. The third unit's
// visit is completed but has neither an exit date nor a depot.
TEST_P(RegrasPortaria, TheLastMovementAndDepotOfAContainer)
{
    const qint64 d1 = deposito(QStringLiteral("D1"));
    const qint64 d2 = deposito(QStringLiteral("D2"));
    executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, DEPOT_ID, DATA_IN, DATA_OUT) VALUES "
                           "('AAAU0000001', 'T', ?, '2025-01-02 10:00:00', '2025-01-05 11:00:00'), "
                           "('AAAU0000001', 'T', ?, '2025-03-01 08:00:00', '2025-03-12 17:30:00'), "
                           "('AAAU0000002', 'F', ?, '2025-04-07 09:00:00', NULL), "
                           "('AAAU0000003', 'T', NULL, '2025-04-07 09:00:00', NULL)"),
            {d1, d2, d1});
    QDate dia;
    EXPECT_TRUE(UltimaMovimentacaoCntr(db(), QStringLiteral("AAAU0000001"), dia));
    EXPECT_EQ(dia, QDate(2025, 3, 12));
    EXPECT_TRUE(UltimaMovimentacaoCntr(db(), QStringLiteral("AAAU0000002"), dia));
    EXPECT_EQ(dia, QDate(2025, 4, 7));
    EXPECT_TRUE(UltimaMovimentacaoCntr(db(), QStringLiteral("AAAU0000003"), dia));
    // True says only that a visit was found, not that it has a date. dia still held 7 April from
    // the previous call, so an invalid date here proves that the rule resets it; callers have to
    // test isValid() before using it.
    EXPECT_FALSE(dia.isValid());
    EXPECT_FALSE(UltimaMovimentacaoCntr(db(), QStringLiteral("ZZZU0000000"), dia));
    // The depot is that of the latest entry, D2 from March and not D1 from January. A NULL depot
    // and an unknown container both give 0.
    EXPECT_EQ(DepotUltimaEntrada(db(), QStringLiteral("AAAU0000001")), d2);
    EXPECT_EQ(DepotUltimaEntrada(db(), QStringLiteral("AAAU0000003")), 0);
    EXPECT_EQ(DepotUltimaEntrada(db(), QStringLiteral("ZZZU0000000")), 0);
}

// ---------------------------------------------------------------------------------------------------
// Automatic authorisation of receipt pre-registrations
// ---------------------------------------------------------------------------------------------------

class Autorizacao : public RegrasPortaria {
protected:
    void SetUp() override
    {
        RegrasPortaria::SetUp();
        // As in Lacres: a skip in the base SetUp does not stop this function, and the seeds below
        // need the database.
        if (IsSkipped())
            return;
        seco = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
        reefer = tipo(QStringLiteral("40RH"), QStringLiteral("R"));
        outro = tipo(QStringLiteral("20TK"), QStringLiteral("T"));
    }
    // A line with its settings, a unit of the type, a pre-registration and its damage lines
    // (paying party, material total).
    qint64 preCadastro(const QVariant& sabado, const QVariant& hora, const QVariant& franquiaSeco, qint64 typeId,
                       const QList<std::pair<QString, double>>& linhas, const QVariant& autor = kNuloTexto)
    {
        // Static, so that codes and numbers keep rising through every call of the run: the first
        // gives line L1 and unit AUTU0000001. Several pre-registrations in one case therefore
        // never share a line or its settings.
        static int n = 0;
        ++n;
        const qint64 arm = armador(QStringLiteral("L%1").arg(n));
        // The same franchise goes into the dry and the reefer column, so the unit's type decides
        // only whether a franchise applies, not which amount. The tank type shows the case where
        // neither column is used.
        executa(QStringLiteral("UPDATE ARMADOR SET ARM_TP_SABADO = ?, ARM_TP_HR_PRE = ?, ARM_FQ_TP_DRY = ?, ARM_FQ_TP_REF = ? WHERE ARM_ID = ?"),
                {sabado, hora, franquiaSeco, franquiaSeco, arm});
        const qint64 u = unidade(QStringLiteral("AUTU%1").arg(n, 7, 10, QLatin1Char('0')), typeId);
        const qint64 p = insere(QStringLiteral("INSERT INTO PRECADRECEB (ARM_ID, CNTR_ID, PRECAD_AUTOR, PRECAD_COMPLETED) "
                                               "VALUES (?, ?, ?, 'F') RETURNING PRECAD_ID"),
                                {arm, u, autor});
        // An empty list creates no estimate either, which makes "no lines" the same as a
        // pre-registration that was never estimated.
        if (!linhas.isEmpty()) {
            const qint64 e = insere(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {p});
            int item = 0;
            for (const auto& [resp, vlr] : linhas)
                executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, ITES_RESPONSAVEL, ITES_VLR_TOT_MATERIAL) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {e, p, ++item, resp, vlr});
        }
        return p;
    }
    // A NULL authorisation reads as an empty string here.
    QString autor(qint64 p) { return valor(QStringLiteral("SELECT PRECAD_AUTOR FROM PRECADRECEB WHERE PRECAD_ID = ?"), {p}).toString(); }
    qint64 seco = 0, reefer = 0, outro = 0;
};

TEST_P(Autorizacao, TheLinesSettingsDecide)
{
    const QDateTime terca(QDate(2025, 6, 3), QTime(10, 0));   // a Tuesday
    const QDateTime sabado(QDate(2025, 6, 7), QTime(10, 0));  // a Saturday
    const QVariant nulo = kNuloTexto;
    const QVariant semFranquia = QVariant(QMetaType::fromType<double>());
    using L = QList<std::pair<QString, double>>;
    // resposta is the rule's return value, and it means "something is charged", not "authorised":
    // it is true for both 'L' and 'F', and false only when the receipt is free ('T').
    struct Caso {
        const char* nome;
        QVariant sab, hora, franquia;
        qint64* tipo;
        L linhas;
        QDateTime agora;
        QString autor;
        bool resposta;
    };
    // Just T and L lines count as charged; O, I, U, S and X leave the receipt free. The T total is
    // held against the franchise: 60 + 40 equals 100 and passes, 100.01 does not. 33.33 + 33.33 +
    // 33.34 must also equal 100, so the sum may not be compared as raw binary doubles. L lines
    // stay out of that total, which is why 500 passes a franchise of 50. A missing or zero
    // franchise, or another type, refuses a charge of 1.
    const Caso casos[] = {
        {"sem linhas", nulo, nulo, 100.0, &seco, {}, terca, QStringLiteral("T"), false},
        {"linhas nao cobradas", nulo, nulo, 100.0, &seco, {{"O", 50}, {"I", 10}, {"U", 1}, {"S", 1}, {"X", 1}}, terca, QStringLiteral("T"), false},
        {"franquia igual", nulo, nulo, 100.0, &seco, {{"T", 60}, {"T", 40}}, terca, QStringLiteral("L"), true},
        {"franquia em centavos", nulo, nulo, 100.0, &seco, {{"T", 33.33}, {"T", 33.33}, {"T", 33.34}}, terca, QStringLiteral("L"), true},
        {"acima da franquia", nulo, nulo, 100.0, &seco, {{"T", 100.01}}, terca, QStringLiteral("F"), true},
        {"sem franquia", nulo, nulo, semFranquia, &seco, {{"T", 1}}, terca, QStringLiteral("F"), true},
        {"franquia zero", nulo, nulo, 0.0, &reefer, {{"T", 1}}, terca, QStringLiteral("F"), true},
        {"outro tipo", nulo, nulo, 100.0, &outro, {{"T", 1}}, terca, QStringLiteral("F"), true},
        {"so linhas L", nulo, nulo, 50.0, &seco, {{"L", 500}}, terca, QStringLiteral("L"), true},
        {"sabado", QStringLiteral("T"), QStringLiteral("17:00"), semFranquia, &seco, {{"T", 900}}, sabado, QStringLiteral("L"), true},
        {"terca sem hora", QStringLiteral("T"), nulo, 100.0, &seco, {{"T", 1}}, terca, QStringLiteral("F"), true},
        {"antes da hora", nulo, QStringLiteral("17:00"), 100.0, &seco, {{"T", 1}}, QDateTime(terca.date(), QTime(16, 59, 59)),
         QStringLiteral("F"), true},
        {"na hora", nulo, QStringLiteral("17:00"), 100.0, &seco, {{"T", 1}}, QDateTime(terca.date(), QTime(17, 0, 0)), QStringLiteral("F"), true},
        {"depois da hora", QStringLiteral("T"), QStringLiteral("17:00"), 100.0, &seco, {{"T", 900}}, QDateTime(terca.date(), QTime(17, 0, 1)),
         QStringLiteral("L"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 p = preCadastro(c.sab, c.hora, c.franquia, *c.tipo, c.linhas);
        // Once a Saturday mark or an hour is set, the franchise no longer helps: on Tuesday a
        // charge of 1 is refused although the franchise is 100. On a marked Saturday at 10:00 even
        // 900 passes, before the 17:00 limit. The hour itself is excluded: 16:59:59 and 17:00:00
        // are refused, 17:00:01 is accepted.
        EXPECT_EQ(AutorizacaoAutomaticaPreCad(db(), p, c.agora), c.resposta);
        EXPECT_EQ(autor(p), c.autor);
    }
}

// A pre-registration without its line or without its unit has no settings (no franchise, hour or
// Saturday rule): free when nothing is charged, refused otherwise, even on a Saturday.
TEST_P(Autorizacao, WithoutItsLineOrUnitOnlyAnUnchargedReceiptIsFree)
{
    // Saturday at 18:00, with the line set for Saturdays and an hour of 08:00: every setting would
    // allow the charge. A refusal can therefore only mean that the settings were not applied.
    const QDateTime sabado(QDate(2025, 6, 7), QTime(18, 0));
    using L = QList<std::pair<QString, double>>;
    struct Caso {
        const char* nome;
        const char* semColuna;   // the column emptied after the seed
        L linhas;
        QString autor;
        bool resposta;
    };
    const Caso casos[] = {
        {"sem armador, nada cobrado", "ARM_ID", {{"O", 10}}, QStringLiteral("T"), false},
        {"sem armador, cobrado", "ARM_ID", {{"T", 1}}, QStringLiteral("F"), true},
        {"sem unidade, cobrado", "CNTR_ID", {{"L", 1}}, QStringLiteral("F"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 p = preCadastro(QStringLiteral("T"), QStringLiteral("08:00"), 100.0, seco, c.linhas);
        // A column name cannot be bound as a parameter, so it is put into the text; it comes from
        // the fixed cases above. The column is emptied after seeding because preCadastro() always
        // links both a line and a unit.
        executa(QStringLiteral("UPDATE PRECADRECEB SET %1 = NULL WHERE PRECAD_ID = ?").arg(QLatin1String(c.semColuna)), {p});
        EXPECT_EQ(AutorizacaoAutomaticaPreCad(db(), p, sabado), c.resposta);
        EXPECT_EQ(autor(p), c.autor);
        // Neither outcome names a payer: the column was never filled and must still be NULL after
        // a free receipt as well as after a refusal.
        EXPECT_TRUE(valor(QStringLiteral("SELECT PRECAD_PAGADOR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {p}).isNull());
    }
}

// A decision to pay is written over an earlier authorisation, while a refusal is written only
// where none was given. The second half checks that repeating a decision does not move its date.
TEST_P(Autorizacao, TheRuleRewritesAHandAuthorisationItDecidesAndARunTwiceChangesNothingMore)
{
    const QDateTime terca(QDate(2025, 6, 3), QTime(10, 0));
    // Given by hand: 'E' with another payer, 'L' with the importer. Without charged lines the receipt
    // becomes free (the payer as it was); a refusal takes neither back; where the line pays, it becomes
    // 'L' with the line as payer.
    for (const QString a : {QStringLiteral("E"), QStringLiteral("L")}) {
        SCOPED_TRACE(a.toStdString());
        // With a franchise of 100, no lines leads to a free receipt, 500 to a refusal and 50 to
        // the line paying.
        const qint64 semLinhas = preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, {}, a);
        const qint64 acima = preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, {{QStringLiteral("T"), 500}}, a);
        const qint64 dentro = preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, {{QStringLiteral("T"), 50}}, a);
        // Payer values the rule would not write itself, so that both a field left alone and a
        // field overwritten can be seen afterwards.
        executa(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_CLIENTE_TIPO = 'I', PRECAD_TP_PAGADOR = '1', PRECAD_PAGADOR_ID = 77 "
                               "WHERE PRECAD_ID IN (?, ?, ?)"),
                {semLinhas, acima, dentro});
        EXPECT_FALSE(AutorizacaoAutomaticaPreCad(db(), semLinhas, terca));
        // True even though the given authorisation stays: the answer reports the charge, and a
        // caller has to read PRECAD_AUTOR to know whether the receipt is authorised.
        EXPECT_TRUE(AutorizacaoAutomaticaPreCad(db(), acima, terca));
        EXPECT_TRUE(AutorizacaoAutomaticaPreCad(db(), dentro, terca));
        struct Esperado {
            qint64 p;
            QString autor, clienteTipo;
            qint64 pagador;
        };
        // Read from the row itself, since preCadastro() made a separate line for each of the
        // three.
        const qint64 linha = valor(QStringLiteral("SELECT ARM_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {dentro}).toLongLong();
        for (const Esperado& e : {Esperado{semLinhas, QStringLiteral("T"), QStringLiteral("I"), 77}, Esperado{acima, a, QStringLiteral("I"), 77},
                                  Esperado{dentro, QStringLiteral("L"), QStringLiteral("E"), linha}}) {
            EXPECT_EQ(autor(e.p), e.autor);
            EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_PAGADOR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {e.p}).toLongLong(), e.pagador);
            EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_CLIENTE_TIPO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {e.p}).toString(), e.clienteTipo);
        }
    }
    // A refusal becomes 'L' once the hour has passed, stamped by the server's clock, and a later run on
    // another workstation stamps nothing again.
    const qint64 p = preCadastro(kNuloTexto, QStringLiteral("17:00"), 100.0, seco, {{QStringLiteral("T"), 1}}, QStringLiteral("F"));
    const QDateTime depois(terca.date(), QTime(17, 30, 15));
    EXPECT_TRUE(AutorizacaoAutomaticaPreCad(db(), p, depois));
    auto q = db().exec(QStringLiteral("SELECT PRECAD_AUTOR, PRECAD_DT_INCLUSAO, PRECAD_DT_AUTORIZACAO, PRECAD_AUT_CONTATO, "
                                      "PRECAD_CLIENTE_TIPO, PRECAD_TP_PAGADOR, PRECAD_PAGADOR_ID, ARM_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"),
                       {p});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("L"));
    // Both dates take the moment passed in, seconds included (17:30:15), unlike the gate
    // comparisons, which work by the minute.
    EXPECT_EQ(db::Connection::dataHora(q.value(1)), depois);
    EXPECT_EQ(db::Connection::dataHora(q.value(2)), depois);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("E"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("3"));
    EXPECT_EQ(q.value(6).toLongLong(), q.value(7).toLongLong());
    q.finish();  // a statement still open would hold SQLite's read lock against the other workstation
    auto outra = banco().outraConexao();
    // Run a minute later from a second connection: the answer is still true, as the lines are
    // still charged, but the authorisation date must remain the first one.
    EXPECT_TRUE(AutorizacaoAutomaticaPreCad(*outra, p, depois.addSecs(60)));
    EXPECT_EQ(db::Connection::dataHora(valor(QStringLiteral("SELECT PRECAD_DT_AUTORIZACAO FROM PRECADRECEB WHERE PRECAD_ID = ?"), {p})),
              depois);
    // Without the moment, the server's clock is read (and an hour limit that is not a time fails).
    const qint64 hora = preCadastro(kNuloTexto, QStringLiteral("xx"), 100.0, seco, {{QStringLiteral("T"), 1}});
    // These calls read the real clock, so they use cases whose outcome is the same at any time: an
    // hour that cannot be parsed throws whenever it runs, and a receipt with nothing charged is
    // free on any day.
    EXPECT_THROW(AutorizacaoAutomaticaPreCad(db(), hora), std::runtime_error);
    const qint64 livre = preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, {});
    EXPECT_FALSE(AutorizacaoAutomaticaPreCad(db(), livre));
    EXPECT_EQ(autor(livre), QStringLiteral("T"));
}

// Rows decided together take each its own damage lines' sums, also across the blocks a long list is read
// in: the answers and authorisations of rows decided together are those of each row decided alone.
TEST_P(Autorizacao, RowsDecidedTogetherTakeEachItsOwnLines)
{
    const QDateTime terca(QDate(2025, 6, 3), QTime(10, 0));
    using L = QList<std::pair<QString, double>>;
    struct Caso {
        L linhas;
        QString autor;
        bool resposta;
    };
    const Caso casos[] = {
        {{{"T", 60}, {"T", 40}}, QStringLiteral("L"), true},   // the franchise reached, not passed
        {{{"T", 100.01}}, QStringLiteral("F"), true},
        {{{"L", 500}, {"O", 900}}, QStringLiteral("L"), true},   // charged to the carrier only: no user total
        {{}, QStringLiteral("T"), false},
        {{{"O", 50}, {"I", 70}}, QStringLiteral("T"), false},
        {{{"T", 30}, {"L", 80}, {"T", 20}}, QStringLiteral("L"), true},
    };
    // Rows without lines first, so that the cases fall in the second block, with one case in the first.
    QList<qint64> ids{preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, {{QStringLiteral("T"), 99}})};
    // This first row carries one charged line of 99, within the franchise of 100, so true and 'L'
    // are expected of it. The rows added next have no lines and must not pick up its sum.
    const qint64 semLinhas = ids.first();
    const qint64 arm = valor(QStringLiteral("SELECT ARM_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {semLinhas}).toLongLong();
    const qint64 cntr = valor(QStringLiteral("SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {semLinhas}).toLongLong();
    // One transaction around the 505 inserts avoids a commit for each. They share the first row's
    // line and unit, because only the damage lines matter here, and bring the list to 506 rows
    // before the cases start.
    db().transaction([&] {
        for (int i = 0; i < 505; ++i)
            ids << insere(QStringLiteral("INSERT INTO PRECADRECEB (ARM_ID, CNTR_ID, PRECAD_COMPLETED) VALUES (?, ?, 'F') RETURNING PRECAD_ID"),
                          {arm, cntr});
    });
    QList<qint64> dosCasos;
    for (const Caso& c : casos) {
        // dosCasos keeps the order of casos, so the same index finds a case and its row in the
        // checks below.
        dosCasos << preCadastro(kNuloTexto, kNuloTexto, 100.0, seco, c.linhas);
        ids << dosCasos.last();
    }
    const AutorizacoesAutomaticas r = AutorizacoesAutomaticasPreCad(db(), ids, terca);
    // 0 stands for no failed row, as generated ids are above it. The size check makes sure that
    // each id was answered, which value() alone would not show: it returns false for a missing
    // key, the same as for a receipt without charges.
    EXPECT_EQ(r.falhaEm, 0);
    EXPECT_EQ(r.cobrado.size(), ids.size());
    EXPECT_TRUE(r.cobrado.value(semLinhas));
    EXPECT_EQ(autor(semLinhas), QStringLiteral("L"));
    EXPECT_FALSE(r.cobrado.value(ids[1]));
    EXPECT_EQ(autor(ids[1]), QStringLiteral("T"));
    for (qsizetype i = 0; i < dosCasos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.cobrado.value(dosCasos[i]), casos[i].resposta);
        EXPECT_EQ(autor(dosCasos[i]), casos[i].autor);
    }
}

// ---------------------------------------------------------------------------------------------------
// Drivers and the discharge schedule
// ---------------------------------------------------------------------------------------------------

TEST_P(RegrasPortaria, TheDriverOfAMovementIsFoundOrCreatedAndRenamedOnlyWhenHisNameDiffers)
{
    // Both arguments are taken by reference and handed back normalised: the CPF reduced to its
    // digits, the name trimmed, in upper case and without the apostrophe. The caller goes on with
    // the values as stored, and literals cannot be passed.
    QString cpf = QStringLiteral(" 529.982.247-25 ");
    QString nome = QStringLiteral("  joão d'ávila ");
    const qint64 id = GravaMotorista(db(), cpf, nome);
    EXPECT_EQ(cpf, QStringLiteral("52998224725"));
    EXPECT_EQ(nome, QStringLiteral("JOÃO DÁVILA"));
    auto q = db().exec(QStringLiteral("SELECT MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME, TRANSP_ID FROM MOTORISTAS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), id);
    // The new driver's MOTO_RG is filled with the CPF digits as well, and no carrier is linked.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("JOÃO DÁVILA"));
    EXPECT_TRUE(q.value(4).isNull());

    QString outroCpf = QStringLiteral("52998224725");
    QString longo = QString(55, QLatin1Char('A'));
    // The CPF finds the existing driver, so the id stays the same and the differing name replaces
    // the stored one, cut to 40 of its 55 characters.
    EXPECT_EQ(GravaMotorista(db(), outroCpf, longo), id);
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).toString(), QString(40, QLatin1Char('A')));
    // An empty name leaves the stored one; an empty CPF writes nothing.
    QString vazio;
    EXPECT_EQ(GravaMotorista(db(), outroCpf, vazio), id);
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTO_NOME FROM MOTORISTAS WHERE MOTO_ID = ?"), {id}).toString(), QString(40, QLatin1Char('A')));
    QString semCpf;
    // The name passed here is a usable one, so the answer 0 is owed to the empty CPF alone. The
    // count after it confirms that no row was added by this or the earlier calls.
    EXPECT_EQ(GravaMotorista(db(), semCpf, nome), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MOTORISTAS")), 1);

    executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_NOME, MOTO_ATIVO) VALUES ('11144477735', 'INATIVO', 'F')"));
    // A driver created by GravaMotorista counts as active without further steps. An inactive one
    // gives an empty name, as an unknown CPF would.
    EXPECT_EQ(NomeMotoristaAtivo(db(), QStringLiteral("52998224725")), QString(40, QLatin1Char('A')));
    EXPECT_EQ(NomeMotoristaAtivo(db(), QStringLiteral("11144477735")), QString());
}

TEST_P(RegrasPortaria, TheDischargeScheduleExpectsUnitsAndTrucks)
{
    const qint64 tp = tipo(QStringLiteral("20DC"), QStringLiteral("S"));
    const qint64 navio = insere(QStringLiteral("INSERT INTO NAVIOS (NAV_CODE, NAV_NOME) VALUES ('N1', ' NAVIO A ') RETURNING NAV_ID"));
    const qint64 term = insere(QStringLiteral("INSERT INTO TERMINAIS (TERM_CODE, TERM_NOME) VALUES ('T1', 'T1') RETURNING TERM_ID"));
    const qint64 s = insere(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, TERM_ID) VALUES (?, ' 012N ', ?) RETURNING SCHE_ID"),
                            {navio, term});
    const qint64 u = unidade(QStringLiteral("AAAU0000001"), tp);
    const qint64 outra = unidade(QStringLiteral("AAAU0000002"), tp);
    // The second entry lists the number AAAU0000003 against the unit whose own number is
    // AAAU0000002, so the list and the register disagree about it.
    executa(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID) VALUES (?, 'AAAU0000001', ?), (?, 'AAAU0000003', ?)"),
            {s, u, s, outra});
    executa(QStringLiteral("INSERT INTO SCHEDULE_MOTO (SCHE_ID, PLACA, MOTO_CPF) VALUES (?, 'ABC1234', '52998224725 ')"), {s});
    EXPECT_TRUE(ExisteScheduleCntr(db(), QStringLiteral("AAAU0000001")));
    EXPECT_EQ(NavioViagemSchedule(db(), QStringLiteral("AAAU0000001")), QStringLiteral("NAVIO A - 012N"));
    // Listed under a number that is not registered, or listed with another unit: not found.
    EXPECT_FALSE(ExisteScheduleCntr(db(), QStringLiteral("AAAU0000003")));
    // The unit is on the list by id, but under another number. Number and unit have to agree, so
    // neither of the two numbers finds this entry, and the ship look-up stays empty too.
    EXPECT_FALSE(ExisteScheduleCntr(db(), QStringLiteral("AAAU0000002")));
    EXPECT_EQ(NavioViagemSchedule(db(), QStringLiteral("AAAU0000002")), QString());
    // The voyage is given with the same blanks it is stored with, so this does not show whether it
    // is trimmed before matching; the CPF that comes back is trimmed.
    EXPECT_EQ(CpfMotoristaScheduleImp(db(), navio, QStringLiteral(" 012N "), QStringLiteral("ABC1234")), QStringLiteral("52998224725"));
    EXPECT_EQ(CpfMotoristaScheduleImp(db(), navio, QStringLiteral(" 012N "), QStringLiteral("ZZZ9999")), QString());
}

// TEST_P cases run only when their suite is instantiated, and a derived fixture does not inherit
// its base's instantiation, so each of the three needs a line here. TextoDoLacre is a plain TEST:
// it uses no database and runs once.
QV_NOS_DOIS_BANCOS(RegrasPortaria);
QV_NOS_DOIS_BANCOS(Lacres);
QV_NOS_DOIS_BANCOS(Autorizacao);

}  // namespace
