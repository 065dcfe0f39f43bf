// The truck pickers of the gate-outs (frmRelTruckLibTransf, frmRelTruckLib, frmRelTruck) on the real
// forms and both engines, each opened by a stand-in gate-out screen that fills its boxes from the truck
// handed back: what each lists, the hand-back of a double-click (appointment included), the opener
// disabled while a picker is open, closing without a choice, a row closed meanwhile, the export
// markers, the export list's search and ordering, and the plans of the lists.
#include "TelaPortaria.h"

#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "gate/dados/PreCadastros.h"
#include "gate/frmRelTruck.h"
#include "gate/frmRelTruckComum.h"
#include "gate/frmRelTruckLib.h"
#include "gate/frmRelTruckLibTransf.h"
#include "registers/GradeLista.h"
#include "support/Planos.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <functional>
#include <map>

using namespace qv;
using namespace qv::test;

namespace {

const QVariant kNulo = QVariant(QMetaType::fromType<int>());
const QVariant kTextoNulo = QVariant(QMetaType::fromType<QString>());

// A gate-out screen as the pickers see it: its boxes, and what it received. It fills its boxes from
// the truck handed back with the helper the gate-outs use, and writes its plate from a row of the
// export list.
class TelaDeSaida : public QWidget {
public:
    TelaDeSaida()
    {
        setObjectName(QStringLiteral("frmSaidaDeTeste"));
        auto* l = new QVBoxLayout(this);
        for (const char* nome : {"txtPlaca", "txtMotorista", "txtCodTransp", "txtDoc", "txtNContrato", "txtCodCliente", "txtNBooking",
                                 "txtTerminal", "txtPortoDesc", "txtCodNav", "txtViagem", "txtRg"}) {
            auto* caixa = new QLineEdit(QStringLiteral("ANTES"), this);
            caixa->setObjectName(QLatin1String(nome));
            l->addWidget(caixa);
        }
        auto* probe = new QLabel(QStringLiteral("ANTES"), this);
        probe->setObjectName(QStringLiteral("lblProbe"));
        l->addWidget(probe);
    }
    RecebeCaminhao receptor()
    {
        return [this](const dados::CaminhaoPreCadastrado& k) {
            recebidos << k;
            portaria::preencheCaixasDoCaminhao(this, k);
        };
    }
    frmRelTruck::RecebeLinha receptorDaLista()
    {
        return [this](const dados::CaminhaoDaLista& k) {
            linhasRecebidas << k;
            findChild<QLineEdit*>(QStringLiteral("txtPlaca"))->setText(k.placa);
        };
    }
    QString caixa(const QString& nome) const { return findChild<QLineEdit*>(nome)->text(); }
    QString probe() const { return findChild<QLabel*>(QStringLiteral("lblProbe"))->text(); }
    // Every box and the probe label back to "ANTES".
    void reinicia()
    {
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->setText(QStringLiteral("ANTES"));
        findChild<QLabel*>(QStringLiteral("lblProbe"))->setText(QStringLiteral("ANTES"));
        recebidos.clear();
        linhasRecebidas.clear();
    }

    QList<dados::CaminhaoPreCadastrado> recebidos;
    QList<dados::CaminhaoDaLista> linhasRecebidas;
};

// One open (or closed) release pre-registration to seed.
struct PreCad {
    QString tipo = QStringLiteral("TRA");
    QString placa = QStringLiteral("ABC1D23");
    QVariant bkgId = kNulo;
    QVariant onHireId = kNulo;
    QString completed = QStringLiteral("F");
    int depot = 1;
    QString motorista = QStringLiteral(" jose da silva ");
    QVariant rg = QStringLiteral("12345678909");
    QVariant portId = 31, termId = 33;   // the scene's port and terminal (kPorto, kTerminal)
    QVariant probe = kTextoNulo;
    QVariant payload = kNulo;
    QVariant agId = kNulo;
    int minutos = 0;   // minutes after 08:00 of 2025-03-10
};

class Pickers : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        modoAntes = ModoRelTruck();
        ModoRelTruck().clear();
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (4, 'TEX', 'TEXTAINER', 'L', 'T')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'CLI01 ', 'COMPRADORA LTDA')"));
        abridor = new TelaDeSaida;
        tela = abridor;
        mostra(abridor);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            for (const QPointer<QWidget>& s : std::as_const(seletores))
                delete s.data();
            ModoRelTruck() = modoAntes;
        }
        TestePortaria::TearDown();
    }

    qint64 booking(const QString& numero, const QVariant& clienteId = kNulo, const QVariant& navId = kNulo,
                   const QVariant& viagem = kTextoNulo)
    {
        return insere(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM) VALUES (?, ?, ?, ?, ?) "
                                     "RETURNING BKG_ID"),
                      {numero, kLinha, clienteId, navId, viagem});
    }
    qint64 reserva(const QString& doc)
    {
        return insere(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, LEAS_ID, ARM_ID) VALUES (?, 4, ?) RETURNING ONHIRE_ID"), {doc, kLinha});
    }
    qint64 agendamento(const QString& numero, qint64 bkgId)
    {
        return insere(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, BKG_ID, AG_COMPLETED, AG_QTD, AG_QTD_ENT) "
                                     "VALUES (?, ?, 'F', 1, 1) RETURNING AG_ID"),
                      {numero, bkgId});
    }
    qint64 preCad(const PreCad& p)
    {
        return insere(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, AG_ID, "
                                     "TYPE_ID, TRANSP_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG, PRECAD_PROBE, PRECAD_PAYLOAD, "
                                     "DEPOT_ID, TERM_ID, PORT_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                     "RETURNING PRECAD_ID"),
                      {p.tipo, p.completed, QDateTime(QDate(2025, 3, 10), QTime(8, 0)).addSecs(60 * p.minutos), p.bkgId,
                       p.onHireId, p.agId, kTipoDry, kTransp, p.placa, p.motorista, p.rg, p.probe, p.payload, p.depot,
                       p.termId, p.portId});
    }

    template <class F>
    F* guarda(F* seletor)
    {
        seletores << seletor;
        processa();
        return seletor;
    }
    static QList<qint64> ids(reg::GradeLista* g)
    {
        QList<qint64> r;
        for (const QVariantMap& l : g->linhas())
            r << l.value(QStringLiteral("PRECAD_ID")).toLongLong();
        return r;
    }
    static QStringList coluna(reg::GradeLista* g, int c)
    {
        QStringList r;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, c).data().toString();
        return r;
    }
    // Closes a picker as the user closes its window.
    static void fechaJanela(QWidget* seletor)
    {
        seletor->close();
        processa();
    }

    TelaDeSaida* abridor = nullptr;
    QList<QPointer<QWidget>> seletores;
    QString modoAntes;
};

// A plate with three open road-transfer pre-registrations (one in another depot), beside a closed one,
// one without a booking, one whose booking has no shipping line, one of another kind and one of another
// plate: the list shows the three; a
// double-click on the second hands that row, appointment included, to the screen that opened the
// picker, which fills its own boxes, and the picker closes and enables the screen again.
TEST_P(Pickers, TheTransferPickerListsThePlateOpenRowsOfItsKindAndHandsTheChosenOneBack)
{
    const qint64 b1 = booking(QStringLiteral("BKG-TRA-1")), b2 = booking(QStringLiteral("BKG-TRA-2 ")), b3 = booking(QStringLiteral("BKG-TRA-3"));
    const qint64 ag = agendamento(QStringLiteral("AG-2025-0001"), b2);
    const qint64 r1 = preCad({.bkgId = b1, .minutos = 10});
    const qint64 r2 = preCad({.bkgId = b2, .motorista = QStringLiteral("  maria souza "), .rg = QStringLiteral("52998224725"),
                              .agId = ag, .minutos = 20});
    const qint64 r3 = preCad({.bkgId = b3, .depot = 2, .minutos = 5});
    preCad({.bkgId = b1, .completed = QStringLiteral("T")});
    preCad({});   // no booking
    preCad({.tipo = QStringLiteral("EMB"), .bkgId = b1});
    preCad({.placa = QStringLiteral("XYZ9K88"), .bkgId = b1});
    // A booking whose shipping line is missing.
    const qint64 semLinha = booking(QStringLiteral("BKG-TRA-4"));
    executa(QStringLiteral("UPDATE BOOKING SET ARM_ID = NULL WHERE BKG_ID = ?"), {semLinha});
    preCad({.bkgId = semLinha});

    auto* picker = guarda(frmRelTruckLibTransf::abre(abridor, QStringLiteral(" ABC1D23 "), QStringLiteral("TRA"), abridor->receptor()));
    EXPECT_FALSE(abridor->isEnabled());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Relação de Caminhões - Liberação Transferencia Rodoviaria "));
    reg::GradeLista* g = picker->grade();
    ASSERT_EQ(ids(g), (QList<qint64>{r1, r2, r3}));
    EXPECT_EQ(coluna(g, 1).value(1), QStringLiteral("10/03/2025 08:20"));
    EXPECT_EQ(coluna(g, 2), QStringList(3, QStringLiteral("ABC1D23")));
    EXPECT_EQ(coluna(g, 3).value(0), QStringLiteral("TRANSPORTES RAPIDO LTDA"));
    EXPECT_EQ(coluna(g, 4), QStringList(3, QStringLiteral("MSC")));
    EXPECT_EQ(coluna(g, 5), (QStringList{QStringLiteral("BKG-TRA-1"), QStringLiteral("BKG-TRA-2"), QStringLiteral("BKG-TRA-3")}));
    EXPECT_EQ(coluna(g, 6).value(1), QStringLiteral("maria souza"));
    EXPECT_TRUE(abridor->recebidos.isEmpty());

    QPointer<QWidget> vivo = picker;
    duploClique(g, 1);
    ASSERT_EQ(abridor->recebidos.size(), 1);
    const dados::CaminhaoPreCadastrado& k = abridor->recebidos.first();
    EXPECT_EQ(k.precadId, r2);
    EXPECT_EQ(k.agId, ag);
    EXPECT_EQ(k.bkgId, b2);
    EXPECT_EQ(k.onHireId, 0);
    EXPECT_EQ(k.documento, QStringLiteral("BKG-TRA-2"));
    EXPECT_EQ(k.motorista, QStringLiteral("maria souza"));
    EXPECT_EQ(k.cpf, std::optional<QString>(QStringLiteral("52998224725")));
    EXPECT_EQ(k.transpCode, QStringLiteral("RAP"));
    EXPECT_EQ(k.tipo, QStringLiteral("TRA"));
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtMotorista")), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtDoc")), QStringLiteral("BKG-TRA-2"));
    // Boxes of the other kinds' tables are left alone.
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtNBooking")), QStringLiteral("ANTES"));
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtPlaca")), QStringLiteral("ANTES"));
    EXPECT_TRUE(abridor->isEnabled());
    EXPECT_TRUE(!vivo || !vivo->isVisible());
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Each kind lists the plate's open rows of that kind only (a sale by its booking or by its reservation,
// an on-hire by its reservation, a sub-leasing by its booking) and the screen fills the boxes of its
// kind. The kind names the caption; whatever the kind, the picker serves the screen that opened it.
TEST_P(Pickers, EachKindListsItsOwnRowsOfThePlateAndFillsTheBoxesOfItsKind)
{
    const qint64 bVen = booking(QStringLiteral("BKG-VEN"), 40);
    const qint64 bOff = booking(QStringLiteral("BKG-OFF"));
    const qint64 bEmb = booking(QStringLiteral("BKG-EMB"), kNulo, kNavio, QStringLiteral("123N "));
    const qint64 bEmbSem = booking(QStringLiteral("BKG-EMB-SV"), kNulo, kNavio);
    const qint64 bSul = booking(QStringLiteral("BKG-SUL"));
    const qint64 oVen = reserva(QStringLiteral("VND-55"));
    const qint64 oOnh = reserva(QStringLiteral("ONH-77"));
    const QString placa = QStringLiteral("KND0A11");
    const qint64 venB = preCad({.tipo = QStringLiteral("VEN"), .placa = placa, .bkgId = bVen, .minutos = 1});
    const qint64 venO = preCad({.tipo = QStringLiteral("VEN"), .placa = placa, .onHireId = oVen, .minutos = 2});
    const qint64 off = preCad({.tipo = QStringLiteral("OFF"), .placa = placa, .bkgId = bOff, .termId = kTerminal});
    const qint64 emb = preCad({.tipo = QStringLiteral("EMB"), .placa = placa, .bkgId = bEmb, .portId = kPorto, .termId = kTerminal, .minutos = 3});
    const qint64 embSem = preCad({.tipo = QStringLiteral("EMB"), .placa = placa, .bkgId = bEmbSem, .portId = kPorto, .termId = kTerminal, .minutos = 4});
    const qint64 onh = preCad({.tipo = QStringLiteral("ONH"), .placa = placa, .onHireId = oOnh, .termId = kTerminal});
    preCad({.tipo = QStringLiteral("ONH"), .placa = placa, .bkgId = bSul});   // an on-hire row without its reservation
    const qint64 sul = preCad({.tipo = QStringLiteral("SUL"), .placa = placa, .bkgId = bSul});
    // Every kind also has an open row of another plate.
    for (const char* t : {"VEN", "OFF", "EMB", "ONH", "SUL"})
        preCad({.tipo = QLatin1String(t), .placa = QStringLiteral("OUT9R00"), .bkgId = bOff, .onHireId = oOnh});

    struct Caso {
        QString tipo;
        QList<qint64> lista;
        int escolhida;
        QString titulo;
        QString documento;     // the list's "Booking" cell and the row's documento
        QString armador;       // the list's "Armador" cell
        std::map<QString, QString> caixas;   // every box the kind writes, with its text; the rest stay "ANTES"
        qint64 bkgId, onHireId;
    };
    const QString depois = QStringLiteral("JOSE DA SILVA");
    const Caso casos[] = {
        {QStringLiteral("VEN"), {venB, venO}, 0, QStringLiteral("Relação de Caminhões - Liberação Venda "), QStringLiteral("BKG-VEN"),
         QStringLiteral("MSC"),
         {{QStringLiteral("txtNContrato"), QStringLiteral("BKG-VEN")}, {QStringLiteral("txtCodCliente"), QStringLiteral("CLI01")}}, bVen, 0},
        {QStringLiteral("VEN"), {venB, venO}, 1, QStringLiteral("Relação de Caminhões - Liberação Venda "), QStringLiteral("VND-55"),
         QStringLiteral("TEX"),
         {{QStringLiteral("txtNContrato"), QStringLiteral("VND-55")}, {QStringLiteral("txtCodCliente"), QString()}}, 0, oVen},
        {QStringLiteral("OFF"), {off}, 0, QStringLiteral("Relação de Caminhões - Liberação OffHire "), QStringLiteral("BKG-OFF"),
         QStringLiteral("MSC"),
         {{QStringLiteral("txtNBooking"), QStringLiteral("BKG-OFF")}, {QStringLiteral("txtTerminal"), QStringLiteral("BTP")}}, bOff, 0},
        {QStringLiteral("EMB"), {emb, embSem}, 0, QStringLiteral("Relação de Caminhões - Liberação Embarque de Vazios "),
         QStringLiteral("BKG-EMB"), QStringLiteral("MSC"),
         {{QStringLiteral("txtNBooking"), QStringLiteral("BKG-EMB")}, {QStringLiteral("txtPortoDesc"), QStringLiteral("BRSSZ")},
          {QStringLiteral("txtTerminal"), QStringLiteral("BTP")}, {QStringLiteral("txtCodNav"), QStringLiteral("MSCA")},
          {QStringLiteral("txtViagem"), QStringLiteral("123N")}},
         bEmb, 0},
        // A booking without a voyage leaves the voyage box as it was.
        {QStringLiteral("EMB"), {emb, embSem}, 1, QStringLiteral("Relação de Caminhões - Liberação Embarque de Vazios "),
         QStringLiteral("BKG-EMB-SV"), QStringLiteral("MSC"),
         {{QStringLiteral("txtNBooking"), QStringLiteral("BKG-EMB-SV")}, {QStringLiteral("txtPortoDesc"), QStringLiteral("BRSSZ")},
          {QStringLiteral("txtTerminal"), QStringLiteral("BTP")}, {QStringLiteral("txtCodNav"), QStringLiteral("MSCA")}},
         bEmbSem, 0},
        {QStringLiteral("ONH"), {onh}, 0, QStringLiteral("Relação de Caminhões - Liberaração Transferencia Rodoviaria"),
         QStringLiteral("ONH-77"), QStringLiteral("TEX"), {}, 0, oOnh},
        {QStringLiteral("SUL"), {sul}, 0, QStringLiteral("Relação de Caminhões - Liberaração Transferencia Rodoviaria"),
         QStringLiteral("BKG-SUL"), QStringLiteral("MSC"), {}, bSul, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tipo + QLatin1Char(' ') + QString::number(c.escolhida)).toStdString());
        abridor->reinicia();
        auto* picker = guarda(frmRelTruckLibTransf::abre(abridor, placa, c.tipo, abridor->receptor()));
        EXPECT_FALSE(abridor->isEnabled());
        EXPECT_EQ(picker->windowTitle(), c.titulo);
        reg::GradeLista* g = picker->grade();
        ASSERT_EQ(ids(g), c.lista);
        EXPECT_EQ(coluna(g, 5).value(c.escolhida), c.documento);
        EXPECT_EQ(coluna(g, 4).value(c.escolhida), c.armador);
        duploClique(g, c.escolhida);
        ASSERT_EQ(abridor->recebidos.size(), 1);
        const dados::CaminhaoPreCadastrado& k = abridor->recebidos.first();
        EXPECT_EQ(k.precadId, c.lista.at(c.escolhida));
        EXPECT_EQ(k.tipo, c.tipo);
        EXPECT_EQ(k.documento, c.documento);
        EXPECT_EQ(k.bkgId, c.bkgId);
        EXPECT_EQ(k.onHireId, c.onHireId);
        EXPECT_TRUE(abridor->isEnabled());
        std::map<QString, QString> esperadas = c.caixas;
        esperadas[QStringLiteral("txtMotorista")] = depois;
        esperadas[QStringLiteral("txtCodTransp")] = QStringLiteral("RAP");
        for (const char* nome : {"txtPlaca", "txtMotorista", "txtCodTransp", "txtDoc", "txtNContrato", "txtCodCliente", "txtNBooking",
                                 "txtTerminal", "txtPortoDesc", "txtCodNav", "txtViagem", "txtRg"}) {
            const QString n = QLatin1String(nome);
            const auto e = esperadas.find(n);
            EXPECT_EQ(abridor->caixa(n), e == esperadas.end() ? QStringLiteral("ANTES") : e->second) << nome;
        }
        EXPECT_EQ(abridor->probe(), QStringLiteral("ANTES"));
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// Closing a picker's window, or the export list by Sair, hands nothing over: the screen keeps its
// boxes and is enabled again, and the export marker is not set.
TEST_P(Pickers, ClosingWithoutAChoiceHandsNothing)
{
    const qint64 b = booking(QStringLiteral("BKG-1"));
    preCad({.bkgId = b});
    preCad({.bkgId = b});
    preCad({.tipo = QStringLiteral("EXP"), .bkgId = b});
    preCad({.tipo = QStringLiteral("EXP"), .bkgId = b});

    struct Caso {
        const char* nome;
        std::function<QWidget*()> abre;
        bool porSair;
    };
    const Caso casos[] = {
        {"frmRelTruckLibTransf", [&] { return frmRelTruckLibTransf::abre(abridor, QStringLiteral("ABC1D23"), QStringLiteral("TRA"), abridor->receptor()); }, false},
        {"frmRelTruckLib", [&] { return frmRelTruckLib::abre(abridor, QStringLiteral("ABC1D23"), abridor->receptor()); }, false},
        {"frmRelTruck", [&] {
             ModoRelTruck() = QStringLiteral("S");
             return frmRelTruck::abre(abridor, abridor->receptorDaLista());
         }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abridor->reinicia();
        QWidget* picker = guarda(c.abre());
        const QPointer<QWidget> vivo(picker);  // a closed picker deletes itself
        EXPECT_EQ(picker->objectName(), QLatin1String(c.nome));
        EXPECT_FALSE(abridor->isEnabled());
        EXPECT_EQ(picker->findChild<reg::GradeLista*>(QStringLiteral("grdPreCad"))->quantidade(), 2);
        const QString modo = ModoRelTruck();
        if (c.porSair)
            clica(picker, QStringLiteral("cmdSair"));
        else
            fechaJanela(picker);
        EXPECT_TRUE(!vivo || !vivo->isVisible());
        EXPECT_TRUE(abridor->isEnabled());
        EXPECT_TRUE(abridor->recebidos.isEmpty());
        EXPECT_TRUE(abridor->linhasRecebidas.isEmpty());
        EXPECT_EQ(ModoRelTruck(), modo);
        for (QLineEdit* e : abridor->findChildren<QLineEdit*>())
            EXPECT_EQ(e->text(), QStringLiteral("ANTES")) << e->objectName().toStdString();
    }
}

// A row another workstation closed (or moved to another plate) after the list was read, and a row
// still open that lacks a reference of its kind (a road transfer without its port or its terminal),
// are handed over as their id alone: the screen takes the id, no box is written, and the picker
// closes and enables the screen again.
TEST_P(Pickers, ARowClosedMeanwhileOrLackingAReferenceHandsOnlyItsId)
{
    const qint64 b = booking(QStringLiteral("BKG-1"));
    auto outra = banco().outraConexao();
    const struct {
        const char* caso;
        PreCad linha;
        QString mudanca;   // run on another connection after the list was read
    } casos[] = {
        {"fechada", {.bkgId = b}, QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COMPLETED = 'T' WHERE PRECAD_ID = ?")},
        {"outra placa", {.bkgId = b}, QStringLiteral("UPDATE PRECADASTRO SET PRECAD_PLACA = 'OUT9R00' WHERE PRECAD_ID = ?")},
        {"sem porto", {.bkgId = b, .portId = kNulo}, {}},
        {"sem terminal", {.bkgId = b, .termId = kNulo}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM PRECADASTRO"));
        abridor->reinicia();
        const qint64 id = preCad(c.linha);
        preCad({.bkgId = b, .minutos = 5});
        auto* picker = guarda(frmRelTruckLibTransf::abre(abridor, QStringLiteral("ABC1D23"), QStringLiteral("TRA"), abridor->receptor()));
        ASSERT_EQ(ids(picker->grade()).value(0), id);
        if (!c.mudanca.isEmpty())
            outra->exec(c.mudanca, {id});
        QPointer<QWidget> vivo = picker;
        duploClique(picker->grade(), 0);
        EXPECT_TRUE(!vivo || !vivo->isVisible());
        EXPECT_TRUE(abridor->isEnabled());
        ASSERT_EQ(abridor->recebidos.size(), 1);
        EXPECT_EQ(abridor->recebidos.first().precadId, id);
        EXPECT_FALSE(abridor->recebidos.first().completo);
        for (QLineEdit* e : abridor->findChildren<QLineEdit*>())
            EXPECT_EQ(e->text(), QStringLiteral("ANTES")) << e->objectName().toStdString();
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// A gate-out screen that keeps its look-ups in a fill place: the boxes a picked truck wrote (the
// driver, the booking, the carrier's code, whose name waits for the box's own check) go with the
// screen's next look-up, but for what the clerk typed over.
TEST_P(Pickers, APickedTrucksBoxesGoWithTheScreensNextLookUp)
{
    const qint64 b = booking(QStringLiteral("BKG-TRA-1"));
    preCad({.bkgId = b, .minutos = 10});
    preCad({.bkgId = b, .motorista = QStringLiteral("maria souza"), .minutos = 20});

    QWidget tela;
    tela.setObjectName(QStringLiteral("frmSaidaComLugar"));
    auto* lugar = new Preenchimento(&tela);
    auto* l = new QVBoxLayout(&tela);
    QMap<QString, QLineEdit*> caixas;
    for (const char* nome : {"txtPlaca", "txtMotorista", "txtCodTransp", "txtDoc"}) {
        auto* caixa = new QLineEdit(&tela);
        caixa->setObjectName(QLatin1String(nome));
        l->addWidget(caixa);
        caixas.insert(QLatin1String(nome), caixa);
    }
    auto* cboTransp = new ComboNome(&tela);
    l->addWidget(cboTransp);
    auto* transportadora = new ParCodigoNome(caixas.value(QStringLiteral("txtCodTransp")), cboTransp,
                                             {.tabela = QStringLiteral("TRANSPORT"), .campoCodigo = QStringLiteral("TRANSP_CODE"),
                                              .campoNome = QStringLiteral("TRANSP_NOME"), .campoId = QStringLiteral("TRANSP_ID")});
    mostra(&tela);
    QList<dados::CaminhaoPreCadastrado> recebidos;
    auto* picker = guarda(frmRelTruckLibTransf::abre(&tela, QStringLiteral("ABC1D23"), QStringLiteral("TRA"),
                                                     [&](const dados::CaminhaoPreCadastrado& k) {
                                                         recebidos << k;
                                                         portaria::preencheCaixasDoCaminhao(&tela, k);
                                                     }));
    duploClique(picker->grade(), 1);
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(caixas.value(QStringLiteral("txtMotorista"))->text(), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(caixas.value(QStringLiteral("txtCodTransp"))->text(), QStringLiteral("RAP"));
    EXPECT_FALSE(transportadora->temEscolha());   // the code's check has not run
    EXPECT_EQ(caixas.value(QStringLiteral("txtDoc"))->text(), QStringLiteral("BKG-TRA-1"));
    digita(&tela, QStringLiteral("txtDoc"), QStringLiteral("X"));
    const QString digitado = caixas.value(QStringLiteral("txtDoc"))->text();

    lugar->novaConsulta();
    EXPECT_EQ(caixas.value(QStringLiteral("txtMotorista"))->text(), QString());
    EXPECT_EQ(caixas.value(QStringLiteral("txtCodTransp"))->text(), QString());
    EXPECT_EQ(caixas.value(QStringLiteral("txtDoc"))->text(), digitado);
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The export picker lists the plate's open export rows; a pick hands the row back with its probe,
// payload, CPF and appointment, sets ModoRelTruck, and the screen writes the driver, carrier, probe
// caption, plate, booking and (when there is one) CPF.
TEST_P(Pickers, TheExportPickerHandsBackTheProbePayloadAndCpfAndMarksTheRun)
{
    const qint64 b = booking(QStringLiteral("BKG-EXP"));
    const qint64 ag = agendamento(QStringLiteral("AG-EXP-1"), b);
    const QString placa = QStringLiteral("EXP1A23");
    const qint64 e1 = preCad({.tipo = QStringLiteral("EXP"), .placa = placa, .bkgId = b, .rg = QStringLiteral("98765432100"),
                              .probe = QStringLiteral("S"), .payload = 28000.5, .agId = ag, .minutos = 1});
    const qint64 e2 = preCad({.tipo = QStringLiteral("EXP"), .placa = placa, .bkgId = b, .depot = 2, .rg = kTextoNulo, .minutos = 2});
    const qint64 e3 = preCad({.tipo = QStringLiteral("EXP"), .placa = placa, .bkgId = b, .probe = QStringLiteral("N"), .minutos = 3});
    preCad({.tipo = QStringLiteral("EXP"), .placa = QStringLiteral("OUT9R00"), .bkgId = b});
    preCad({.tipo = QStringLiteral("TRA"), .placa = placa, .bkgId = b});

    struct Caso {
        int linha;
        qint64 id;
        QString probe;                   // the label's caption after the pick
        std::optional<QString> probeLido;
        std::optional<double> payload;
        QString rg;                      // txtRg after the pick
        qint64 agId;
    };
    const Caso casos[] = {
        {0, e1, QStringLiteral("SIM"), QStringLiteral("S"), 28000.5, QStringLiteral("98765432100"), ag},
        {1, e2, QString(), std::nullopt, std::nullopt, QStringLiteral("ANTES"), 0},
        {2, e3, QStringLiteral("NAO"), QStringLiteral("N"), std::nullopt, QStringLiteral("12345678909"), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        abridor->reinicia();
        ModoRelTruck().clear();
        auto* picker = guarda(frmRelTruckLib::abre(abridor, QStringLiteral(" EXP1A23"), abridor->receptor()));
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("Relação de Caminhões - Liberaração Exportação "));
        EXPECT_FALSE(abridor->isEnabled());
        ASSERT_EQ(ids(picker->grade()), (QList<qint64>{e1, e2, e3}));
        duploClique(picker->grade(), c.linha);
        ASSERT_EQ(abridor->recebidos.size(), 1);
        const dados::CaminhaoPreCadastrado& k = abridor->recebidos.first();
        EXPECT_EQ(k.precadId, c.id);
        EXPECT_EQ(k.probe, c.probeLido);
        EXPECT_EQ(k.payload, c.payload);
        EXPECT_EQ(k.agId, c.agId);
        EXPECT_EQ(ModoRelTruck(), QStringLiteral("S"));
        EXPECT_TRUE(abridor->isEnabled());
        EXPECT_EQ(abridor->probe(), c.probe);
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtMotorista")), QStringLiteral("JOSE DA SILVA"));
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtCodTransp")), QStringLiteral("RAP"));
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtPlaca")), placa);
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtNBooking")), QStringLiteral("BKG-EXP"));
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtRg")), c.rg);
        EXPECT_EQ(abridor->caixa(QStringLiteral("txtDoc")), QStringLiteral("ANTES"));
    }
}

// The list of every export truck serves the export screen only once a truck was picked in the export
// picker: before that it lists nothing and leaves the screen alone. Then it lists every open export
// row of every plate by plate, finds a plate by its beginning (the box emptied every time), orders by
// a heading, and a double-click hands the row back, from which the screen takes the plate.
TEST_P(Pickers, TheExportListSearchesOrdersAndHandsThePlateBack)
{
    const qint64 b = booking(QStringLiteral("BKG-EXP"));
    const qint64 a = preCad({.tipo = QStringLiteral("EXP"), .placa = QStringLiteral("DEF2B34"), .bkgId = b, .motorista = QStringLiteral("ANA")});
    const qint64 c = preCad({.tipo = QStringLiteral("EXP"), .placa = QStringLiteral("ABC1D23"), .bkgId = b, .depot = 2,
                             .motorista = QStringLiteral("CARLOS")});
    const qint64 d = preCad({.tipo = QStringLiteral("EXP"), .placa = QStringLiteral("ABD5E67"), .bkgId = b, .motorista = QStringLiteral("BRUNO")});
    preCad({.tipo = QStringLiteral("EXP"), .placa = QStringLiteral("AAA0A00"), .bkgId = b, .completed = QStringLiteral("T")});
    preCad({.tipo = QStringLiteral("TRA"), .placa = QStringLiteral("AAA0A01"), .bkgId = b});

    {
        SCOPED_TRACE("sem escolha no picker de exportacao");
        auto* lista = guarda(frmRelTruck::abre(abridor, abridor->receptorDaLista()));
        EXPECT_EQ(lista->windowTitle(), QStringLiteral("Relação de Caminhões"));
        EXPECT_TRUE(abridor->isEnabled());
        EXPECT_TRUE(lista->grade()->vazia());
        clica(lista, QStringLiteral("cmdSair"));
        EXPECT_TRUE(abridor->linhasRecebidas.isEmpty());
        EXPECT_TRUE(abridor->isEnabled());
    }

    ModoRelTruck() = QStringLiteral("S");
    auto* lista = guarda(frmRelTruck::abre(abridor, abridor->receptorDaLista()));
    const QPointer<QWidget> vivo(lista);  // the list deletes itself once it closes
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Relação de Caminhões - Liberaração Exportação "));
    EXPECT_FALSE(abridor->isEnabled());
    reg::GradeLista* g = lista->grade();
    ASSERT_EQ(ids(g), (QList<qint64>{c, d, a}));
    EXPECT_EQ(coluna(g, 2), QStringList(3, QStringLiteral("MSC")));
    EXPECT_EQ(coluna(g, 3), (QStringList{QStringLiteral("ABC1D23"), QStringLiteral("ABD5E67"), QStringLiteral("DEF2B34")}));

    struct Busca {
        QString texto;
        int linha;       // -1: not found
    };
    const Busca buscas[] = {
        {QStringLiteral("abd"), 1},
        {QStringLiteral("DE'F"), 2},
        {QStringLiteral(" AB"), 0},
        {QStringLiteral("ZZZ"), -1},
    };
    for (const Busca& bu : buscas) {
        SCOPED_TRACE(bu.texto.toStdString());
        prompts.limpa();
        digita(lista, QStringLiteral("txtPlaca"), bu.texto);
        clica(lista, QStringLiteral("cmdConsultar"));
        EXPECT_EQ(g->linhaAtual(), bu.linha);
        EXPECT_EQ(prompts.textos(), bu.linha < 0 ? QStringList{QStringLiteral("Placa não encontrada !")} : QStringList());
        if (bu.linha < 0)
            EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(acha<QLineEdit>(lista, QStringLiteral("txtPlaca"))->text(), QString());
        EXPECT_EQ(focado(), QStringLiteral("txtPlaca"));
    }
    // An empty box searches nothing.
    g->vaiPara(2);
    clica(lista, QStringLiteral("cmdConsultar"));
    EXPECT_EQ(g->linhaAtual(), 2);

    // The heading "Motorista" orders the rows by the driver.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(g->horizontalHeader()->sectionViewportPosition(5) + 5, g->horizontalHeader()->height() / 2));
    processa();
    EXPECT_EQ(ids(g), (QList<qint64>{a, d, c}));

    duploClique(g, 1);
    ASSERT_EQ(abridor->linhasRecebidas.size(), 1);
    EXPECT_EQ(abridor->linhasRecebidas.first().precadId, d);
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtPlaca")), QStringLiteral("ABD5E67"));
    EXPECT_EQ(abridor->caixa(QStringLiteral("txtMotorista")), QStringLiteral("ANTES"));
    EXPECT_TRUE(abridor->recebidos.isEmpty());
    EXPECT_TRUE(abridor->isEnabled());
    EXPECT_TRUE(!vivo || !vivo->isVisible());
}

QV_NOS_DOIS_BANCOS(Pickers);

// A truck's closed pre-registrations pile up with every visit; the pickers' lists read the open rows'
// index by kind and plate, so they cost the open rows, not the closed ones.
class PlanosPickers : public TesteDePlanos {};

TEST_P(PlanosPickers, TheListsReadTheOpenRowsIndex)
{
    executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (10, 'RAP', 'RAPIDO')"));
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE) VALUES (3, 'MSC', 'MSC', 'A')"));
    executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID) VALUES (7, 'BKG-7', 3)"));
    // 6,000 closed rows over 60 plates and every kind, and one open row in fifty.
    executa(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_PLACA, BKG_ID, TRANSP_ID) "
                           "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 6000) "
                           "SELECT CASE I % 4 WHEN 0 THEN 'EXP' WHEN 1 THEN 'TRA' WHEN 2 THEN 'EMB' ELSE 'OFF' END, "
                           "CASE WHEN I % 50 = 0 THEN 'F' ELSE 'T' END, 'PLC' || CAST(1000 + I % 60 AS VARCHAR(10)), 7, 10 FROM N"));
    if (GetParam() == db::Engine::PostgreSQL) {
        for (int i = 0; i < 20; ++i) {
            db().execRaw(QStringLiteral("VACUUM ANALYZE PRECADASTRO"));
            if (conta(QStringLiteral("SELECT CASE WHEN relallvisible >= relpages THEN 1 ELSE 0 END FROM pg_class WHERE oid = 'precadastro'::regclass")))
                break;
            QThread::msleep(250);
        }
    } else {
        db().execRaw(QStringLiteral("ANALYZE"));
    }
    // Open export rows: every hundredth; of the plate PLC1000, every three-hundredth.
    EXPECT_EQ(dados::caminhoesDaPlaca(db(), QStringLiteral("PLC1000"), QStringLiteral("EXP")).size(), 20);
    EXPECT_EQ(dados::caminhoesDoTipo(db(), QStringLiteral("EXP")).size(), 60);

    const bool pg = GetParam() == db::Engine::PostgreSQL;
    const std::pair<QString, QStringList> consultas[] = {
        {dados::sqlCaminhoesDaPlaca(), {QStringLiteral("'EXP'"), QStringLiteral("'PLC1000'")}},
        {dados::sqlCaminhoesDoTipo(), {QStringLiteral("'EXP'")}},
    };
    for (const auto& [sql, valores] : consultas) {
        const QString p = plano(comLiterais(sql, valores));
        const std::string texto = sql.toStdString() + "\n" + p.toStdString();
        EXPECT_TRUE(p.contains(QLatin1String("IX_PRECADASTRO_ABERTO_TIPO_PLACA"), Qt::CaseInsensitive)) << texto;
        if (pg)
            EXPECT_FALSE(p.contains(QLatin1String("Seq Scan on precadastro"))) << texto;
        else
            EXPECT_FALSE(p.contains(QLatin1String("TEMP B-TREE"))) << texto;
    }
}

QV_NOS_DOIS_BANCOS(PlanosPickers);

}  // namespace
