// A booking line's counts through a unit's whole exit, for every release kind, on both engines: the
// release, its correction on the release's own save (booking added, changed, emptied), the gate-out
// correction of visit maintenance (booking and activity changed) and the deletion of the gate-out.
// After every step each line has given out exactly the units the visits hold of it, and after the
// deletion every line is back where it started. Visits stored before the record existed, and two
// workstations on one visit.
#include "TelaLiberacaoExportacao.h"

#include "common/Gravacao.h"
#include "containers/dados/ExclusaoMovimento.h"
#include "containers/regras/BaixaDoBooking.h"
#include "gate/dados/SaidaEmbarque.h"
#include "gate/dados/SaidaOffHire.h"
#include "gate/dados/SaidaOnHire.h"
#include "gate/dados/SaidaSubLeasing.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/dados/SaidaVenda.h"
#include "gate/manutencao/dados/ManutencaoSaida.h"
#include "support/OutraEstacao.h"

#include <QMap>

namespace qv::test {
namespace {

enum class Tipo { Embarque, Express, Transferencia, ExportacaoExterna, ExportacaoInterna, OffHire, OnHire, SubLeasing, Venda, Locacao };

class BaixaDoBooking : public TesteLiberacaoExportacao {
protected:
    static constexpr int kLessor = 9;
    inline static const QDateTime kSaida = QDateTime(QDate(2025, 3, 12), QTime(10, 0));

    void SetUp() override
    {
        TesteLiberacaoExportacao::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_ONHIRE_DIAS) VALUES "
                               "(?, 'TEX', 'TEXTAINER', 'L', 'T', 10)"),
                {kLessor});
        // Three sale-or-export bookings of line ROZ; A as the (10 ordered, 9 gone), B (10, 3),
        // C (4, 0); each with lines for the dry, reefer and genset types.
        const struct {
            char letra;
            int saido, qtd;
        } bookings[] = {{'A', 9, 10}, {'B', 3, 10}, {'C', 0, 4}};
        for (const auto& b : bookings) {
            const qint64 id = insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, "
                                                    "PORT_ID_DESC_OUT) VALUES (?, ?, ?, ?, '045W', ?, ?) RETURNING BKG_ID"),
                                     {numeroDe(b.letra), kRoz, kCliente, kNavio, kPorto, kPortoFinal});
            bkg[b.letra] = id;
            for (const qint64 tipo : {qint64(kTipoDry), qint64(kTipoReefer), qint64(kTipoGens)}) {
                const int saido = tipo == kTipoDry ? b.saido : 0, qtd = tipo == kTipoDry ? b.qtd : 5;
                executa(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {id, tipo, qtd, saido, qtd - saido});
            }
        }
        inicio = saidos();
    }

    static QString numeroDe(char letra) { return QStringLiteral("BK") + QLatin1Char(letra); }
    qint64 idDe(char letra) const { return letra >= 'A' && letra <= 'C' ? bkg.value(letra) : 0; }

    // Gone out of every line of the three bookings, and whether each balance is ordered - gone out.
    QMap<QPair<qint64, qint64>, int> saidos()
    {
        QMap<QPair<qint64, qint64>, int> r;
        db::Leitor l = db().le(QStringLiteral("SELECT BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO FROM BKGCNTR"), {});
        while (l.proxima()) {
            const int saido = int(l.inteiro(QStringLiteral("BKGCNTR_QTDSAIDO")));
            EXPECT_EQ(l.inteiro(QStringLiteral("BKGCNTR_QTDSALDO")), l.inteiro(QStringLiteral("BKGCNTR_QTD")) - saido);
            r[{l.inteiro(QStringLiteral("BKG_ID")), l.inteiro(QStringLiteral("TYPE_ID"))}] = saido;
        }
        return r;
    }
    // The counts when the visits hold one unit each of the lines given (booking letter, type).
    QMap<QPair<qint64, qint64>, int> esperado(const QList<QPair<char, qint64>>& seguras)
    {
        QMap<QPair<qint64, qint64>, int> r = inicio;
        for (const auto& [letra, tipo] : seguras)
            if (letra != '-')
                ++r[{idDe(letra), tipo}];
        return r;
    }
    // The line the visit's record names, as its booking letter ('-' none).
    char segura(qint64 crunId)
    {
        const QVariant linha = valor(QStringLiteral("SELECT B.BKG_NUMERO FROM CNTR_RUN R INNER JOIN BKGCNTR L ON L.BKGCNTR_ID = R.CRUN_BAIXA_BKGCNTR "
                                                    "INNER JOIN BOOKING B ON B.BKG_ID = L.BKG_ID WHERE R.CRUN_ID = ?"),
                                     {crunId});
        return linha.isValid() && !linha.isNull() ? linha.toString().trimmed().back().toLatin1() : '-';
    }

    struct Visita {
        QString numero;
        qint64 crunId = 0;
        qint64 tipo = kTipoDry;
        QString gerador;
        qint64 gensetId = 0;
        qint64 onhireId = 0;
    };
    Visita nova(Tipo t, int n)
    {
        Visita v;
        v.numero = numeroComDigito(QStringLiteral("ROZU2%1").arg(n, 5, 10, QLatin1Char('0')));
        if (t == Tipo::ExportacaoExterna) {
            v.tipo = kTipoReefer;
            v.crunId = recebida(v.numero, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PO"));
            v.gerador = numeroComDigito(QStringLiteral("ROZG2%1").arg(n, 5, 10, QLatin1Char('0')));
            v.gensetId = recebida(v.gerador, kTipoGens);
        } else {
            v.crunId = recebida(v.numero);
        }
        if (t == Tipo::OnHire) {
            v.onhireId = insere(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ARM_ID, LEAS_ID) VALUES (?, ?, ?, ?) RETURNING ONHIRE_ID"),
                                {QStringLiteral("ONH-%1").arg(n), db().hojeServidor(), kRoz, kLessor});
            executa(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {v.onhireId, v.crunId});
        }
        return v;
    }

    template <typename L>
    void comum(L& l, const Visita& v, char letra, bool correcao)
    {
        l.numero = v.numero;
        l.crunId = v.crunId;
        l.correcao = correcao;
        l.saida = kSaida;
        l.typeId = v.tipo;
        l.tamanho = QStringLiteral("20");
        l.armId = kRoz;
        l.transpId = kTransp;
        l.termId = kTerminal;
        l.portId = kPorto;
        l.placa = kPlaca;
        l.cpf = kCpf;
        l.motorista = QStringLiteral("JOSE DA SILVA");
        l.bkgId = idDe(letra);
        l.bkgNumero = letra == '0' ? QString() : numeroDe(letra);
        l.usuario = QStringLiteral("CLERK");
    }

    // The release of the kind (or its correction, on the release's own save) naming booking `letra`
    // ('0': none, an emptied box).
    void libera(Tipo t, const Visita& v, char letra, bool correcao)
    {
        const qint64 b = idDe(letra);
        const QString numero = letra == '0' ? QString() : numeroDe(letra);
        switch (t) {
        case Tipo::Embarque:
        case Tipo::Express: {
            dados::LiberacaoEmbarque l;
            comum(l, v, letra, correcao);
            l.express = t == Tipo::Express;
            l.armIdDaUnidade = l.armIdEscolhido = kRoz;
            l.navId = kNavio;
            l.viagem = QStringLiteral("045W");
            l.depotId = kDeposito;
            dados::salvaLiberacaoEmbarque(db(), l);
            break;
        }
        case Tipo::Transferencia: {
            dados::LiberacaoTransferencia l;
            comum(l, v, letra, correcao);
            l.documento = numero;
            dados::salvaLiberacaoTransferencia(db(), l);
            break;
        }
        case Tipo::ExportacaoExterna:
        case Tipo::ExportacaoInterna: {
            dados::LiberacaoExportacao l = t == Tipo::ExportacaoInterna ? interna(v.numero, v.crunId) : externa(v.numero, v.crunId);
            l.correcao = correcao;
            l.TipoLacre = false;
            l.lacreExportacao.clear();
            l.AgendamentoId = 0;
            l.BkgId = b;
            l.bkgNumero = numero;
            l.TipoCntrId = v.tipo;
            if (v.gensetId > 0) {
                l.TamanhoTipoCntr = QStringLiteral("40");
                l.CrunIdGenSet = v.gensetId;
                l.TipoGenSetId = kTipoGens;
                l.numeroGenSet = v.gerador;
            }
            dados::salvaLiberacaoExportacao(db(), l);
            break;
        }
        case Tipo::OffHire: {
            dados::LiberacaoOffHire l;
            comum(l, v, letra, correcao);
            l.leasId = kLessor;
            dados::salvaLiberacaoOffHire(db(), l);
            break;
        }
        case Tipo::OnHire: {
            dados::LiberacaoOnHire l;
            comum(l, v, letra, correcao);
            l.bkgId = 0;
            l.armId = kLessor;
            l.armIdDono = kLessor;
            l.onhireId = v.onhireId;
            dados::salvaLiberacaoOnHire(db(), l);
            break;
        }
        case Tipo::SubLeasing: {
            dados::LiberacaoSubLeasing l;
            comum(l, v, letra, correcao);
            l.leasId = kLessor;
            l.documento = numero;
            dados::salvaLiberacaoSubLeasing(db(), l);
            break;
        }
        case Tipo::Venda: {
            dados::LiberacaoVenda l;
            comum(l, v, letra, correcao);
            l.tipoProprietario = QStringLiteral("A");
            l.clienteId = kCliente;
            l.documento = numero;
            dados::salvaLiberacaoVenda(db(), l);
            break;
        }
        case Tipo::Locacao:
            // What the rental release writes of a booking: the number its contract names, and no count.
            executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 19, DATA_OUT = ?, BKG_ID = ? WHERE CRUN_ID = ?"),
                    {kSaida, b > 0 ? QVariant(b) : QVariant(QMetaType::fromType<qlonglong>()), v.crunId});
            break;
        }
    }

    // The gate-out correction of visit maintenance as its screen hands it over, with the booking box
    // holding booking `letra` ('0': empty).
    dados::CorrecaoSaida registroDeCorrecao(const Visita& v, int atividade, char letra) const
    {
        dados::CorrecaoSaida k;
        k.crunId = v.crunId;
        k.numero = v.numero;
        k.atividade = atividade;
        k.dataSaida = kSaida;
        k.carimboCarregado = kSaida;
        k.depotId = kDeposito;
        k.transpId = kTransp;
        k.placa = kPlaca;
        k.motorista = QStringLiteral("JOSE DA SILVA");
        k.armId = kRoz;
        k.leasId = kLessor;
        k.termId = kTerminal;
        k.cargId = kCarga;
        k.portFinalId = kPortoFinal;
        k.portDescId = kPorto;
        k.navId = kNavio;
        k.clienteId = kCliente;
        k.viagem = QStringLiteral("045W");
        k.bkgId = idDe(letra);
        k.bkgNumero = letra == '0' ? QString() : numeroDe(letra);
        k.armadorId = kRoz;
        k.codigoLinha = QStringLiteral("ROZ");
        k.usuario = QStringLiteral("CLERK");
        return k;
    }
    void corrige(const Visita& v, int atividade, char letra)
    {
        const dados::CorrecaoSaida k = registroDeCorrecao(v, atividade, letra);
        db().transaction([&] { dados::gravaCorrecaoSaida(db(), k); });
    }

    void exclui(const Visita& v)
    {
        db().transaction([&] { dados::desfazSaida(db(), v.crunId); });
        if (v.gensetId > 0)
            db().transaction([&] { dados::desfazSaida(db(), v.gensetId); });
    }

    QMap<char, qint64> bkg;
    QMap<QPair<qint64, qint64>, int> inicio;
};

// Each row: the kind, the booking of its release, the booking its own correction names ('-': no such
// correction), the gate-out correction's activity and booking box, and the line the visit holds after
// the release, the correction and the maintenance (the genset's visit: after the release and the
// correction; maintenance corrects the container's visit only).
TEST_P(BaixaDoBooking, EveryReleaseKindGivesBackExactlyWhatItTookThroughCorrectionsAndDeletion)
{
    const struct {
        const char* caso;
        Tipo tipo;
        char liberacao, correcao;
        int atividade;
        char manutencao;
        const char* segura;         // after release, correction, maintenance
        const char* seguraGerador;  // after release, correction
    } casos[] = {
        {"embarque: trocado na tela e na manutencao", Tipo::Embarque, 'A', 'C', 12, 'B', "ACB", ""},
        {"embarque sem booking: posto na tela, atividade trocada", Tipo::Embarque, '0', 'A', 13, 'B', "-AB", ""},
        {"express: caixa vazia mantem; manutencao para on-hire", Tipo::Express, 'A', '0', 15, '0', "AAA", ""},
        {"transferencia: a tela nao troca; manutencao esvazia", Tipo::Transferencia, 'A', 'B', 14, '0', "AA-", ""},
        {"exportacao externa com gerador", Tipo::ExportacaoExterna, 'A', 'B', 17, 'C', "ABC", "AB"},
        {"exportacao interna: trocado na tela", Tipo::ExportacaoInterna, 'A', 'B', 12, 'C', "ABC", ""},
        {"exportacao interna: esvaziado na tela", Tipo::ExportacaoInterna, 'A', '0', 13, 'B', "A-B", ""},
        {"off-hire sem booking: posto na tela", Tipo::OffHire, '0', 'B', 12, 'C', "-BC", ""},
        {"on-hire: a manutencao poe booking", Tipo::OnHire, '0', '0', 12, 'B', "--B", ""},
        {"sub-leasing: a tela nao troca", Tipo::SubLeasing, 'A', 'B', 14, 'B', "AAB", ""},
        {"venda sem booking: posto na tela; manutencao mantem", Tipo::Venda, '0', 'B', 16, 'C', "-BB", ""},
        {"venda trocada na tela e na manutencao", Tipo::Venda, 'A', 'B', 11, 'C', "ABC", ""},
        {"locacao com booking: nada tirado, atividade trocada", Tipo::Locacao, 'A', 'B', 12, 'B', "---", ""},
        {"locacao: manutencao troca o booking", Tipo::Locacao, 'A', '-', 14, 'C', "--C", ""},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Visita v = nova(c.tipo, ++n);
        const auto confere = [&](int passo) {
            QList<QPair<char, qint64>> seguras = {{c.segura[passo], v.tipo}};
            EXPECT_EQ(segura(v.crunId), c.segura[passo]) << "passo " << passo;
            if (v.gensetId > 0) {
                const char g = c.seguraGerador[std::min(passo, 1)];
                seguras.append({g, qint64(kTipoGens)});
                EXPECT_EQ(segura(v.gensetId), g) << "passo " << passo;
            }
            EXPECT_EQ(saidos(), esperado(seguras)) << "passo " << passo;
        };
        ASSERT_NO_THROW(libera(c.tipo, v, c.liberacao, false));
        confere(0);
        if (c.correcao != '-')
            ASSERT_NO_THROW(libera(c.tipo, v, c.correcao, true));
        confere(1);
        ASSERT_NO_THROW(corrige(v, c.atividade, c.manutencao));
        confere(2);
        exclui(v);
        EXPECT_EQ(segura(v.crunId), '-');
        EXPECT_EQ(saidos(), inicio);
        // A second deletion (another workstation's list) gives nothing back again.
        exclui(v);
        EXPECT_EQ(saidos(), inicio);
    }
}

// Visits released before the visit recorded its line: decided once, from what the release of the kind
// did then, so none is given back twice or never. The cases of the table: a shipment marked as
// taking none that carries a booking only from an old correction; a visit with no mark at all.
TEST_P(BaixaDoBooking, AVisitStoredBeforeTheRecordIsDecidedOnceFromWhatItsReleaseDid)
{
    const struct {
        const char* caso;
        int atividade;
        QVariant marca;
        char carrega;   // the booking the visit carries
        int manutencao;
        char caixa;     // the gate-out correction's booking ('-': no correction)
        char segura;    // what the visit holds, once decided
        char depois;    // after the correction
    } casos[] = {
        {"embarque 'F' sem booking, manutencao poe B", 12, QStringLiteral("F"), '0', 12, 'B', '-', 'B'},
        {"embarque 'F' com booking de correcao antiga, trocado", 12, QStringLiteral("F"), 'A', 12, 'B', '-', 'B'},
        {"embarque 'T' de antes da linha", 12, QStringLiteral("T"), 'A', 12, 'B', 'A', 'B'},
        {"exportacao sem marca: tirou do seu booking", 11, QVariant(QMetaType::fromType<QString>()), 'A', 17, 'A', 'A', 'A'},
        {"off-hire sem marca mudado para on-hire", 13, QVariant(QMetaType::fromType<QString>()), 'A', 15, '0', 'A', 'A'},
        {"locacao sem marca com booking", 19, QVariant(QMetaType::fromType<QString>()), 'A', 12, 'B', '-', 'B'},
        {"exportacao cancelada por retorno", 11, QVariant(QMetaType::fromType<QString>()), 'A', 0, '-', '-', '-'},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Visita v = nova(Tipo::Embarque, 50 + ++n);
        // What the release took then, as it left the line.
        if (c.segura != '-')
            executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = BKGCNTR_QTDSAIDO + 1, BKGCNTR_QTDSALDO = BKGCNTR_QTDSALDO - 1 "
                                   "WHERE BKG_ID = ? AND TYPE_ID = ?"),
                    {idDe(c.segura), kTipoDry});
        executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, BKG_ID = ?, CRUN_BAIXA_BKG = ?, "
                               "BKG_STATUS = ? WHERE CRUN_ID = ?"),
                {c.atividade, kSaida, c.carrega == '0' ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(idDe(c.carrega)), c.marca,
                 c.manutencao == 0 ? QVariant(QStringLiteral("Cancelado")) : QVariant(QMetaType::fromType<QString>()), v.crunId});
        const QMap<QPair<qint64, qint64>, int> antes = saidos();
        EXPECT_EQ(segura(v.crunId), '-');
        if (c.caixa != '-')
            ASSERT_NO_THROW(corrige(v, c.manutencao, c.caixa));
        EXPECT_EQ(segura(v.crunId), c.depois);
        QMap<QPair<qint64, qint64>, int> agora = antes;
        if (c.segura != '-')
            --agora[{idDe(c.segura), kTipoDry}];
        if (c.depois != '-')
            ++agora[{idDe(c.depois), kTipoDry}];
        EXPECT_EQ(saidos(), agora);
        exclui(v);
        exclui(v);
        EXPECT_EQ(saidos(), inicio);
    }
}

// The one module on its own: a take refused on a used-up line writes nothing (the record included), a
// line of old rows without counts has no balance, a booking without a line of the type moves nothing
// (or refuses where the caller asks), and a give-back runs once.
TEST_P(BaixaDoBooking, TakeAndGiveBackMoveALineOnceAndRefuseAUsedUpBalance)
{
    const Visita v = nova(Tipo::Embarque, 90);
    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = 12, DATA_OUT = ? WHERE CRUN_ID = ?"), {kSaida, v.crunId});
    const auto tira = [&](char letra, qint64 tipo, dados::SemLinhaDoTipo sem = dados::SemLinhaDoTipo::Passa) {
        return db().transaction([&] { return dados::tiraDoBooking(db(), v.crunId, idDe(letra), tipo, numeroDe(letra), sem); });
    };
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTDSAIDO = 4, BKGCNTR_QTDSALDO = 0 WHERE BKG_ID = ? AND TYPE_ID = ?"), {idDe('C'), kTipoDry});
    executa(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = NULL, BKGCNTR_QTDSAIDO = NULL, BKGCNTR_QTDSALDO = NULL WHERE BKG_ID = ? AND TYPE_ID = ?"),
            {idDe('B'), kTipoDry});
    executa(QStringLiteral("DELETE FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ?"), {idDe('A'), kTipoReefer});
    const QString antes = valor(QStringLiteral("SELECT COALESCE(CRUN_BAIXA_BKG, '?') FROM CNTR_RUN WHERE CRUN_ID = ?"), {v.crunId}).toString();
    for (const char letra : {'C', 'B'}) {
        SCOPED_TRACE(letra);
        try {
            tira(letra, kTipoDry);
            ADD_FAILURE() << "nao recusada";
        } catch (const Recusa& r) {
            EXPECT_EQ(r.mensagem(), dados::kSaldoBooking(numeroDe(letra)));
        }
        EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CRUN_BAIXA_BKG, '?') FROM CNTR_RUN WHERE CRUN_ID = ?"), {v.crunId}).toString(), antes);
    }
    EXPECT_EQ(dados::kSaldoBooking(QStringLiteral("BK900")), QStringLiteral("Por favor checar Saldo do Booking Nº(BK900)!"));
    EXPECT_THROW(tira('A', kTipoReefer, dados::SemLinhaDoTipo::Recusa), Recusa);
    EXPECT_EQ(tira('A', kTipoReefer), std::nullopt);
    EXPECT_EQ(segura(v.crunId), '-');

    executa(QStringLiteral("UPDATE CNTR_RUN SET CRUN_BAIXA_BKG = NULL WHERE CRUN_ID = ?"), {v.crunId});
    const QMap<QPair<qint64, qint64>, int> base = saidos();
    EXPECT_EQ(tira('A', kTipoDry), 0);
    EXPECT_EQ(segura(v.crunId), 'A');
    EXPECT_EQ(tira('A', kTipoDry), std::nullopt);   // it holds one already
    EXPECT_TRUE(db().transaction([&] { return dados::devolveAoBooking(db(), v.crunId); }));
    EXPECT_FALSE(db().transaction([&] { return dados::devolveAoBooking(db(), v.crunId); }));
    EXPECT_EQ(saidos(), base);
}

// On PostgreSQL two workstations on one visit: two deletions of the gate-out give the unit back once;
// a correction that changes the booking while the other workstation deletes the gate-out (or the
// other way round) leaves the lines as one of them alone would; a correction onto a line another
// workstation deletes meanwhile is refused as before, with nothing of it written.
TEST_P(BaixaDoBooking, TwoWorkstationsOnOneVisitMoveEachLineOnce)
{
    if (GetParam() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "two workstations: PostgreSQL";
    const auto correcao = [&](const Visita& v, char letra) {
        return [k = registroDeCorrecao(v, 12, letra)](db::Connection& c) { dados::gravaCorrecaoSaida(c, k); };
    };
    {
        SCOPED_TRACE("duas exclusoes");
        const Visita v = nova(Tipo::Embarque, 70);
        libera(Tipo::Embarque, v, 'B', false);
        {
            OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::desfazSaida(c, v.crunId); });
            db().transaction([&] { dados::desfazSaida(db(), v.crunId); });
            EXPECT_EQ(estacao.termina(), std::string());
        }
        EXPECT_EQ(saidos(), inicio);
    }
    {
        SCOPED_TRACE("correcao la, exclusao aqui");
        const Visita v = nova(Tipo::Embarque, 71);
        libera(Tipo::Embarque, v, 'B', false);
        {
            OutraEstacao estacao(banco(), correcao(v, 'C'));
            db().transaction([&] { dados::desfazSaida(db(), v.crunId); });
            EXPECT_EQ(estacao.termina(), std::string());
        }
        EXPECT_EQ(saidos(), inicio);
    }
    {
        SCOPED_TRACE("exclusao la, correcao aqui");
        const Visita v = nova(Tipo::Embarque, 72);
        libera(Tipo::Embarque, v, 'B', false);
        std::string falha;
        {
            OutraEstacao estacao(banco(), [&](db::Connection& c) { dados::desfazSaida(c, v.crunId); });
            try {
                db().transaction([&] { correcao(v, 'C')(db()); });
            } catch (const Recusa& r) {
                falha = r.mensagem().toStdString();
            }
            EXPECT_EQ(estacao.termina(), std::string());
        }
        EXPECT_EQ(falha, dados::kSaidaCorrigidaDesfeita.toStdString());
        EXPECT_EQ(saidos(), inicio);
    }
    {
        SCOPED_TRACE("linha nova apagada la, correcao aqui");
        const Visita v = nova(Tipo::Embarque, 73);
        libera(Tipo::Embarque, v, 'B', false);
        const QMap<QPair<qint64, qint64>, int> liberada = saidos();
        std::string falha;
        {
            OutraEstacao estacao(banco(), [&](db::Connection& c) {
                c.exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKG_ID = ? AND TYPE_ID = ?"), {idDe('C'), kTipoDry});
            });
            try {
                db().transaction([&] { correcao(v, 'C')(db()); });
            } catch (const Recusa& r) {
                falha = r.mensagem().toStdString();
            }
            EXPECT_EQ(estacao.termina(), std::string());
        }
        EXPECT_EQ(falha, dados::kSaldoBooking(numeroDe('C')).toStdString());
        QMap<QPair<qint64, qint64>, int> semC = liberada;
        semC.remove({idDe('C'), qint64(kTipoDry)});
        EXPECT_EQ(saidos(), semC);
        EXPECT_EQ(segura(v.crunId), 'B');
        EXPECT_EQ(valor(QStringLiteral("SELECT BKG_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {v.crunId}).toLongLong(), idDe('B'));
    }
}

QV_NOS_DOIS_BANCOS(BaixaDoBooking);

}  // namespace
}  // namespace qv::test
