// The sale release's reads and save without the screen, on both engines: the document a unit is sold
// against (a leasing company's reservation, a shipping line's sale booking), the one-transaction save
// that checks that document again, moves a line's booking only, and keeps a correction's number.
#include "TelaPortaria.h"

#include "common/Gravacao.h"
#include "gate/dados/SaidaVenda.h"
#include "gate/dados/Visitas.h"
#include "planning/dados/Bookings.h"

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class GravacaoLiberacaoVenda : public TestePortaria {
protected:
    static constexpr int kLessor = 7, kOutroLessor = 8, kComprador = 60, kLinhaB = 9;
    inline static const QString kNumero = QStringLiteral("MSCU1234566");
    inline static const QString kPlaca = QStringLiteral("ABC1D23");

    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_ONHIRE_DIAS) VALUES "
                               "(?, 'TEX', 'TEXTAINER', 'L', 'T', 10), (?, 'TRI', 'TRITON', 'L', 'T', NULL), (?, 'HL', 'HAPAG LLOYD', 'A', 'T', NULL)"),
                {kLessor, kOutroLessor, kLinhaB});
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'CMP', 'COMPRADOR LTDA')"), {kComprador});
    }

    qint64 noDeposito(const QString& numero = kNumero, qint64 armId = kLinha)
    {
        const qint64 cntr = unidade(numero, kTipoDry);
        return insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, "
                                     "DATA_IN, CRUN_STATUS) VALUES (?, ?, 'F', 1, ?, ?, ?, 'VD') RETURNING CRUN_ID"),
                      {numero, cntr, armId, kDeposito, agoraServidor().addDays(-1)});
    }
    qint64 booking(const QString& numero, const QVariant& tipo = 3, qint64 armId = kLinha, int saldo = 2)
    {
        const qint64 bkg = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, ?, ?) RETURNING BKG_ID"),
                                  {numero, tipo, armId});
        executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 5, ?, ?)"),
                {bkg, kTipoDry, 5 - saldo, saldo});
        return bkg;
    }
    // A reservation of the leasing company made `idade` days ago, with the visit attached when given.
    qint64 reserva(const QString& doc, qint64 leasId, int idade, qint64 crunId = 0)
    {
        const qint64 id = insere(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ARM_ID, LEAS_ID) VALUES (?, ?, ?, ?) RETURNING ONHIRE_ID"),
                                 {doc, db().hojeServidor().addDays(-idade), kLinha, leasId});
        if (crunId > 0)
            executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {id, crunId});
        return id;
    }
    dados::LiberacaoVenda liberacao(qint64 crunId, const QString& tipoProprietario, qint64 armId)
    {
        dados::LiberacaoVenda l;
        l.numero = kNumero;
        l.crunId = crunId;
        l.saida = agoraServidor().addSecs(-60);
        l.typeId = kTipoDry;
        l.tamanho = QStringLiteral("20");
        l.armId = armId;
        l.tipoProprietario = tipoProprietario;
        l.transpId = kTransp;
        l.clienteId = kComprador;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("jose da silva");
        l.usuario = QStringLiteral("CLERK");
        return l;
    }
    QString linha(qint64 bkg)
    {
        auto q = db().exec(QStringLiteral("SELECT BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR WHERE BKG_ID = ?"), {bkg});
        return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
    }
    QString recusaDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return QString();
    }
    int integracoes() { return conta(QStringLiteral("SELECT COUNT(*) FROM INTEGRACAO WHERE STATUS = 'SVD'")); }
};

// The document a unit may be sold against, as the check and the save decide it: the reservation of the
// unit's own leasing company, still within its days (the last day included) and with the unit attached;
// a sale booking (kind 3, or none) of the unit's own line. A refused booking clears the screen.
TEST_P(GravacaoLiberacaoVenda, TheDocumentAUnitIsSoldAgainst)
{
    // A visit is attached to one reservation at most: each reservation that must hold the unit gets
    // its own unit.
    const qint64 crun = noDeposito(kNumero, kLessor);
    const qint64 vencida = noDeposito(QStringLiteral("MSCU1234571"), kLessor);
    const qint64 deOutro = noDeposito(QStringLiteral("MSCU1234587"), kLessor);
    const qint64 noPrazo = reserva(QStringLiteral("R1"), kLessor, 10, crun);
    reserva(QStringLiteral("R2"), kLessor, 11, vencida);
    reserva(QStringLiteral("R3"), kLessor, 0);
    reserva(QStringLiteral("R4"), kOutroLessor, 0, deOutro);
    const QDate hoje = db().hojeServidor();
    const struct {
        const char* doc;
        qint64 leasId;
        qint64 crunId;
        QString recusa;
    } reservas[] = {
        {"R1", kLessor, crun, QString()},
        {"R2", kLessor, vencida, QStringLiteral("Tempo da Reserva Esgotado (11) Dias")},
        {"R3", kLessor, crun, QStringLiteral("Container não Relacionado na Reserva !")},
        {"R4", kLessor, deOutro, QStringLiteral("Reserva Pertence a Leasing (TRITON !")},
        {"R4", kOutroLessor, deOutro, QStringLiteral("Reserva sem numero de Dias !")},
        {"R9", kLessor, crun, QStringLiteral("Reserva não Cadastrada !")},
    };
    for (const auto& r : reservas) {
        SCOPED_TRACE(r.doc);
        const dados::DocumentoDeVenda d = dados::reservaDeVenda(db(), QString::fromLatin1(r.doc), r.leasId, r.crunId, hoje);
        EXPECT_EQ(d.recusa, r.recusa);
        EXPECT_EQ(d.aceito(), r.recusa.isEmpty());
        if (d.aceito())
            EXPECT_EQ(d.id, noPrazo);
        EXPECT_FALSE(d.limpaTela);
    }

    const qint64 venda = booking(QStringLiteral("B3"));
    const qint64 semTipo = booking(QStringLiteral("BN"), QVariant());
    booking(QStringLiteral("B0"), 0);
    booking(QStringLiteral("B5"), 5);
    booking(QStringLiteral("BH"), 3, kLinhaB);
    const struct {
        const char* doc;
        qint64 id;
        QString recusa;
        bool limpa;
    } bookings[] = {
        {"B3", venda, QString(), false},
        {"BN", semTipo, QString(), false},
        {"B0", 0, QStringLiteral("Reserva Cadastrada para Exportação"), true},
        {"B5", 0, QStringLiteral("Reserva Cadastrada para "), true},
        {"BH", 0, QStringLiteral("Reserva Pertence a HAPAG LLOYD !"), true},
        {"B9", 0, QStringLiteral("Reserva não Cadastrada !"), false},
    };
    for (const auto& b : bookings) {
        SCOPED_TRACE(b.doc);
        const dados::DocumentoDeVenda d = dados::bookingDeVenda(db(), QString::fromLatin1(b.doc), kLinha);
        EXPECT_EQ(d.recusa, b.recusa);
        EXPECT_EQ(d.aceito() ? d.id : 0, b.id);
        EXPECT_EQ(d.limpaTela, b.limpa);
    }

    // A status STATUS_TYPE names is refused by its name; an unlisted code and no status pass.
    EXPECT_EQ(dados::recusaDoStatus(db(), QStringLiteral("OK")),
              QStringLiteral("Conteiner no Status (") + valor(QStringLiteral("SELECT STAT_NOME FROM STATUS_TYPE WHERE STAT_CODE = 'OK'")).toString().trimmed() +
                  QStringLiteral(")!"));
    EXPECT_EQ(dados::recusaDoStatus(db(), QStringLiteral("ZZ ")), QString());
    EXPECT_EQ(dados::recusaDoStatus(db(), QString()), QString());
}

// A line's unit on a sale booking: BKG_ID, the line moved (to 0 here, for the warning after the
// commit), the buyer, the plate's "VEN" pre-registration closed; a leasing company's unit on its
// A truck taken without its pre-registration: the save closes the plate's first open "VEN" row, a
// refused truck's too.
TEST_P(GravacaoLiberacaoVenda, TheSaveTakesThePlatesFirstOpenRowEvenARefusedOne)
{
    const qint64 daLinha = noDeposito();
    const qint64 bkg = booking(QStringLiteral("B3"), 3, kLinha, 1);
    const auto preCadastro = [&](const QVariant& recusa) {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, TRANSP_ID, DEPOT_ID, "
                                     "PRECAD_PLACA, PRECAD_RECUSA) VALUES ('VEN', 'F', ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                      {agoraServidor().addSecs(-3600), kTransp, kDeposito, kPlaca, recusa});
    };
    const qint64 recusado = preCadastro(QStringLiteral("T"));
    const qint64 outro = preCadastro(QVariant(QMetaType::fromType<QString>()));
    dados::LiberacaoVenda l = liberacao(daLinha, QStringLiteral("A"), kLinha);
    l.bkgId = bkg;
    l.documento = QStringLiteral("B3");
    EXPECT_EQ(dados::salvaLiberacaoVenda(db(), l).precadId, recusado);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {recusado}).toString(), QStringLiteral("T"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO WHERE PRECAD_ID = ?"), {outro}).toString(), QStringLiteral("F"));
}

// reservation: ONHIRE_ID and no count moved anywhere. A correction keeps the number and moves nothing.
TEST_P(GravacaoLiberacaoVenda, ALinesUnitMovesItsBookingALessorsMovesNoCount)
{
    const qint64 daLinha = noDeposito();
    const qint64 bkg = booking(QStringLiteral("B3"), 3, kLinha, 1);
    const qint64 precad = insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, TRANSP_ID, DEPOT_ID, "
                                                "PRECAD_PLACA) VALUES ('VEN', 'F', ?, ?, ?, ?) RETURNING PRECAD_ID"),
                                 {agoraServidor().addSecs(-3600), kTransp, kDeposito, kPlaca});
    dados::LiberacaoVenda l = liberacao(daLinha, QStringLiteral("A"), kLinha);
    l.bkgId = bkg;
    l.documento = QStringLiteral("B3");
    const dados::VendaLiberada g = dados::salvaLiberacaoVenda(db(), l);
    EXPECT_TRUE(g.nova);
    EXPECT_EQ(g.saldo, 0);
    EXPECT_EQ(g.intercambio, 42);
    EXPECT_EQ(g.precadId, precad);
    auto v = db().exec(QStringLiteral("SELECT ACTVY_ID_OUT, BKG_ID, ONHIRE_ID, CLIENTE_ID_OUT, PRECAD_ID_OUT, ARM_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"),
                       {daLinha});
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.value(0).toInt(), 16);
    EXPECT_EQ(v.value(1).toLongLong(), bkg);
    EXPECT_TRUE(v.value(2).isNull());
    EXPECT_EQ(v.value(3).toLongLong(), kComprador);
    EXPECT_EQ(v.value(4).toLongLong(), precad);
    EXPECT_EQ(v.value(5).toLongLong(), kLinha);
    EXPECT_EQ(linha(bkg), QStringLiteral("5/0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECAD_COMPLETED FROM PRECADASTRO")).toString(), QStringLiteral("T"));

    EXPECT_TRUE(valor(QStringLiteral("SELECT SOLIC_SERV_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {daLinha}).isNull());

    // The correction: plate and driver trimmed and in capitals with their apostrophes; a service
    // request of blanks stores an empty text.
    l.correcao = true;
    l.placa = QStringLiteral(" xyz9876 ");
    l.motorista = QStringLiteral(" jean d'arc ");
    l.solicitacao = QStringLiteral("   ");
    const dados::VendaLiberada c = dados::salvaLiberacaoVenda(db(), l);
    EXPECT_FALSE(c.nova);
    EXPECT_EQ(c.intercambio, 42);
    EXPECT_EQ(linha(bkg), QStringLiteral("5/0"));
    auto corrigida = db().exec(QStringLiteral("SELECT PLACA_OUT, MOTOR_OUT, SOLIC_SERV_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {daLinha});
    ASSERT_TRUE(corrigida.next());
    EXPECT_EQ(corrigida.value(0).toString(), QStringLiteral("XYZ9876"));
    EXPECT_EQ(corrigida.value(1).toString(), QStringLiteral("JEAN D'ARC"));
    EXPECT_FALSE(corrigida.value(2).isNull());
    EXPECT_EQ(corrigida.value(2).toString(), QString());

    const QString outro = numeroComDigito(QStringLiteral("TEXU100001"));
    const qint64 doLessor = noDeposito(outro, kLessor);
    const qint64 r1 = reserva(QStringLiteral("R1"), kLessor, 1, doLessor);
    executa(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) VALUES (?, ?, 3, 0, 3)"),
            {r1, kTipoDry});
    dados::LiberacaoVenda lr = liberacao(doLessor, QStringLiteral("L"), kLessor);
    lr.numero = outro;
    lr.onhireId = r1;
    lr.documento = QStringLiteral("R1");
    const dados::VendaLiberada gr = dados::salvaLiberacaoVenda(db(), lr);
    EXPECT_FALSE(gr.saldo.has_value());
    EXPECT_EQ(gr.intercambio, 43);
    EXPECT_EQ(valor(QStringLiteral("SELECT ONHIRE_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {doLessor}).toLongLong(), r1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {doLessor}).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT ONHIRE_CT_QTDSALDO FROM ONHIRE_CNTR_TYPE")).toInt(), 3);
    EXPECT_EQ(integracoes(), 3);
    EXPECT_EQ(logs(), (QStringList{kNumero + QStringLiteral("|Lib.Venda - Talvik|Liberacao|CLERK|Lib.Venda"),
                                   kNumero + QStringLiteral("|Lib.Venda - Talvik|Alteracao|CLERK|Lib.Venda"),
                                   outro + QStringLiteral("|Lib.Venda - Talvik|Liberacao|CLERK|Lib.Venda")}));
}

// What changed between the check and the save refuses the whole save, with nothing written: the unit
// detached from its reservation, a booking line used up, a booking made another kind.
TEST_P(GravacaoLiberacaoVenda, ADocumentThatNoLongerHoldsWritesNothing)
{
    const qint64 doLessor = noDeposito(kNumero, kLessor);
    const qint64 r1 = reserva(QStringLiteral("R1"), kLessor, 1, doLessor);
    const QString outro = numeroComDigito(QStringLiteral("MSCU100002"));
    const qint64 daLinha = noDeposito(outro);
    const qint64 bkg = booking(QStringLiteral("B3"), 3, kLinha, 1);

    executa(QStringLiteral("DELETE FROM ONHIRE_CNTR"));
    dados::LiberacaoVenda lr = liberacao(doLessor, QStringLiteral("L"), kLessor);
    lr.onhireId = r1;
    lr.documento = QStringLiteral("R1");
    EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoVenda(db(), lr); }), QStringLiteral("Container não Relacionado na Reserva !"));

    dados::LiberacaoVenda lb = liberacao(daLinha, QStringLiteral("A"), kLinha);
    lb.numero = outro;
    lb.bkgId = bkg;
    lb.documento = QStringLiteral("B3");
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 5, BKGCNTR_QTDSALDO = 0"));
    EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoVenda(db(), lb); }), dados::kSaldoBooking(QStringLiteral("B3")));
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 4, BKGCNTR_QTDSALDO = 1"));
    executa(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 0"));
    EXPECT_EQ(recusaDe([&] { dados::salvaLiberacaoVenda(db(), lb); }), QStringLiteral("Reserva Cadastrada para Exportação"));

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_RUN WHERE CRUN_COMPLETED = 'F'")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT CONF_INTERCAMBIO FROM CONFIGURACAO")).toInt(), 41);
    EXPECT_EQ(integracoes(), 0);
    EXPECT_TRUE(logs().isEmpty());
}

QV_NOS_DOIS_BANCOS(GravacaoLiberacaoVenda);

}  // namespace
