// New leasing releases through the round trip built from the database's catalogue
// (tests/support/IdaEVolta.h): a unit standing in the depot released on its truck's pre-registration,
// typed after another unit and truck whose visit and pre-registration hold a marker in every column the
// look-up reads. Nothing of the truck or unit shown before reaches the save, a pre-filled driver's name
// arrives whole, and Gravar twice is not refused.

#include "support/DigitadosAmpliados.h"
#include "IdaEVoltaDaPortaria.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "gate/FormulariosPortaria.h"
#include "gate/dados/SaidaLocacao.h"
#include "gate/dados/Visitas.h"
#include "gate/frmLibVenda.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmLibVzOnHireLocacao.h"
#include "gate/frmLibVzSubLeasing.h"
#include "gate/frmRecDescVaziosLocacao.h"
#include "gate/frmRecVzOffHire.h"
#include "gate/frmRecVzOnHire.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qv::test {
namespace liberacoes_leasing_novas {

class IdaEVoltaLiberacaoLeasingNova : public IdaEVoltaDaPortaria {
protected:
    // A new row has no stored one to come back as it was: what the save copies from the stored rows it
    // read is checked instead, each arriving whole (the driver's name is the register's, over the
    // pre-registration's).
    void confereMarcadoresVoltam();
};

// Where a new row's save copies a stored value it read, by row: the K1 column (as escreveK names it)
// and the query reading the copy for row A.
struct Copia {
    QString marcador, leitura;
};
const QMap<QString, QList<Copia>>& copiasDasNovas()
{
    static const QMap<QString, QList<Copia>> m{
        {QStringLiteral("Liberacao"),
         {{QStringLiteral("MOTORISTAS.MOTO_NOME"), QStringLiteral("SELECT MOTOR_OUT FROM CNTR_RUN WHERE CRUN_ID = ?")}}},
        {QStringLiteral("Entrada"),
         {{QStringLiteral("MOTORISTAS.MOTO_NOME"),
           QStringLiteral("SELECT MOTOR_IN FROM CNTR_RUN WHERE CRUN_ID = (SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CNTR_ID = ?)")},
          {QStringLiteral("CNTR_TARA"), QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_ID = ?")}}},
    };
    return m;
}

void IdaEVoltaLiberacaoLeasingNova::confereMarcadoresVoltam()
{
    const QVariantMap k1 = escreveK(linhas_.a, LinhaK::K1);
    abre();
    mostra(linhas_.a);
    ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    const QList<Copia> copias = copiasDasNovas().value(caso().tabela == QLatin1String("CONTAINER") ? QStringLiteral("Entrada") : QStringLiteral("Liberacao"));
    ASSERT_FALSE(copias.isEmpty());
    for (const Copia& cp : copias) {
        const QVariant marcador = k1.value(cp.marcador);
        ASSERT_TRUE(marcador.isValid()) << cp.marcador.toStdString() << " sem marcador";
        const QVariant copia = c().scalar(cp.leitura, {linhas_.a});
        if (marcador.metaType().id() == QMetaType::QString)
            EXPECT_EQ(copia.toString(), marcador.toString()) << cp.marcador.toStdString();
        else
            EXPECT_NEAR(copia.toDouble(), marcador.toDouble(), 1e-9) << cp.marcador.toStdString();
    }
}

constexpr int kLinhaA = 3, kLinhaB = 4, kLessorA = 8, kLessorB = 9, kCompradorA = 40, kCompradorB = 41, kTipoDry = 501;
const QString kNumeroA = QStringLiteral("MSCU123456") + QString::number(DigitoCntr(QStringLiteral("MSCU123456")));
const QString kNumeroB = QStringLiteral("TCLU765432") + QString::number(DigitoCntr(QStringLiteral("TCLU765432")));
const QString kPlacaA = QStringLiteral("ABC1D23"), kPlacaB = QStringLiteral("XYZ9A88");

// The truck that comes for a unit: A's plate for A's visit, B's for B's.
QString placaDaVisita(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {crunId}).toString() == kNumeroA ? kPlacaA : kPlacaB;
}

qint64 preCadastroDaVisita(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT MAX(PRECAD_ID) FROM PRECADASTRO WHERE PRECAD_PLACA = ?"), {placaDaVisita(c, crunId)}).toLongLong();
}

// What a leasing release's pre-registration is made of, for its kind.
struct Liberacao {
    QString tipoPreCadastro;   // OFF, ONH, SUL, VEN
    int bkgTipo = 4;           // the booking's kind (none for the on-hire's reservation)
    bool reserva = false;      // the truck comes for an on-hire reservation: the unit is the lessor's
    QString status = QStringLiteral("OK");   // the unit's status the release takes
};

// The registers, two units standing in the depot (A of line MSC, B of line HLC) and, for each, a truck
// pre-registered for the release with its booking (or reservation), carrier, terminal and driver.
// The registers every row names: the depot, lines MSC and HLC, lessors TEX and TRI, a dry type, two
// carriers, drivers and terminals, two buyers.
void semeiaRegistrosNovos(db::Connection& c)
{
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = 41"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    for (auto [id, code, nome, tipo] : {std::tuple{kLinhaA, "MSC", "MEDITERRANEAN", "A"}, std::tuple{kLinhaB, "HLC", "HAPAG", "A"},
                                        std::tuple{kLessorA, "TEX", "TEXTAINER", "L"}, std::tuple{kLessorB, "TRI", "TRITON", "L"}})
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, ?, ?, ?, 'T')"),
               {id, QString::fromLatin1(code), QString::fromLatin1(nome), QString::fromLatin1(tipo)});
    // The lessors give an on-hire reservation its days.
    c.exec(QStringLiteral("UPDATE ARMADOR SET ARM_ONHIRE_DIAS = 10 WHERE ARM_TYPE = 'L'"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
           {kTipoDry});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (10, 'RAP', 'TRANSPORTES RAPIDO')"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (11, 'LEN', 'TRANSPORTES LENTO')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (20, '12345678909', '12345678909', 'JOSE DA SILVA')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, '11144477735', '11144477735', 'MARIA DAS DORES')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (34, 'DPW', 'DP WORLD')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'CMP', 'COMPRADORA')"), {kCompradorA});
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (?, 'OUT', 'OUTRA COMPRADORA')"), {kCompradorB});
}

LinhasIdaEVolta semeiaLiberacoesNovas(db::Connection& c, const Liberacao& lib)
{
    semeiaRegistrosNovos(c);
    const QDateTime agora = c.agoraServidor();
    LinhasIdaEVolta l;
    struct Lado {
        qint64* crun;
        QString numero, placa, cpf, motorista, doc;
        int linha, lessor, cliente, transp, terminal;
    };
    for (const Lado& s : {Lado{&l.a, kNumeroA, kPlacaA, QStringLiteral("12345678909"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("DOC-A1"),
                               kLinhaA, kLessorA, kCompradorA, 10, 33},
                          Lado{&l.b, kNumeroB, kPlacaB, QStringLiteral("11144477735"), QStringLiteral("MARIA DAS DORES"), QStringLiteral("DOC-B2"),
                               kLinhaB, kLessorB, kCompradorB, 11, 34}}) {
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) VALUES (?, ?, 2200, 30480) "
                                                    "RETURNING CNTR_ID"),
                                     {s.numero, kTipoDry})
                                .toLongLong();
        *s.crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, "
                                          "CRUN_STATUS, TERM_ID_IN) VALUES (?, ?, 'F', 1, ?, 1, ?, ?, ?) RETURNING CRUN_ID"),
                           {s.numero, cntr, lib.reserva ? s.lessor : s.linha, agora.addDays(-1), lib.status, s.terminal})
                      .toLongLong();
        QVariant bkgId, onhireId;
        if (lib.reserva) {
            onhireId = c.scalar(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ONHIRE_CONTRATO, ARM_ID, LEAS_ID) "
                                               "VALUES (?, ?, ?, 'CTR-9', ?, ?) RETURNING ONHIRE_ID"),
                                {s.doc, agora.date().addDays(-5), agora.date().addDays(30), s.linha, s.lessor});
            c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) "
                                  "VALUES (?, ?, 5, 0, 5)"),
                   {onhireId, kTipoDry});
            c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {onhireId, *s.crun});
        } else {
            bkgId = c.scalar(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CLIENTE_ID) VALUES (?, ?, ?, ?) RETURNING BKG_ID"),
                             {s.doc, lib.bkgTipo, s.linha, s.cliente});
            c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                  "VALUES (?, ?, 1, 5, 0, 5)"),
                   {bkgId, kTipoDry});
        }
        c.exec(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, ONHIRE_ID, TYPE_ID, TRANSP_ID, "
                              "DEPOT_ID, TERM_ID, PRECAD_PLACA, PRECAD_MOTOR, PRECAD_RG) VALUES (?, 'F', ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
               {lib.tipoPreCadastro, agora.addSecs(-3600), bkgId, onhireId, kTipoDry, s.transp, s.terminal, s.placa, s.motorista, s.cpf});
    }
    return l;
}

// The driver pre-registered for the unit's truck, in the drivers' register.
qint64 motoristaDaVisita(db::Connection& c, qint64 crunId)
{
    return placaDaVisita(c, crunId) == kPlacaA ? 20 : 21;
}

// The rental release's units: as above, each leased under its own open contract of a renter in a
// branch, whose booking the truck's rental pre-registration names, with the driver registered.
LinhasIdaEVolta semeiaLocacoesNovas(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaLiberacoesNovas(c, {.tipoPreCadastro = dados::kPreCadLocacao, .bkgTipo = 1});
    c.exec(QStringLiteral("INSERT INTO FILIAIS (FIL_ID, FIL_FANTASIA) VALUES (7, 'SANTOS')"));
    const QDate hoje = c.agoraServidor().date();
    for (auto [id, numero, cliente, linha, moto] : {std::tuple{l.a, "CTR-A100", kCompradorA, kLinhaA, 20},
                                                    std::tuple{l.b, "CTR-B200", kCompradorB, kLinhaB, 21}}) {
        const QString booking = c.scalar(QStringLiteral("SELECT B.BKG_NUMERO FROM PRECADASTRO P INNER JOIN BOOKING B ON B.BKG_ID = P.BKG_ID "
                                                        "WHERE P.PRECAD_ID = ?"),
                                         {preCadastroDaVisita(c, id)})
                                    .toString();
        const qint64 ctt = c.scalar(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CTT_DT_INICIO, CTT_DT_FIM, CLIENTE_ID, ARM_ID, FIL_ID, "
                                                   "BKG_NUMERO) VALUES (?, ?, ?, ?, ?, 7, ?) RETURNING CTT_ID"),
                                    {QString::fromLatin1(numero), hoje.addMonths(-2), hoje.addMonths(6), cliente, linha, booking})
                               .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) SELECT ?, CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {ctt, id});
        c.exec(QStringLiteral("UPDATE PRECADASTRO SET MOTO_ID = ? WHERE PRECAD_ID = ?"), {moto, preCadastroDaVisita(c, id)});
    }
    return l;
}

template <class Form>
QWidget* abreLiberacao(ContextoIdaEVolta&)
{
    auto* f = new Form;
    mostra(f);
    return f;
}

// The clerk types the unit and its truck's plate, then what the release asks beside the
// pre-registration (`digitaMais`).
QWidget* mostraUnidadeEPlaca(ContextoIdaEVolta& x, QWidget* tela, qint64 id, const std::function<void(QWidget*, qint64)>& digitaMais)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    digita(tela, QStringLiteral("txtPlaca"), placaDaVisita(x.c, id));
    tecla(tela, QStringLiteral("txtPlaca"), Qt::Key_Tab);
    processa();
    // The release asks for the driver's name: the clerk types one where neither row brought it.
    if (acha<QLineEdit>(tela, QStringLiteral("txtMotorista"))->text().trimmed().isEmpty()) {
        digita(tela, QStringLiteral("txtMotorista"), QStringLiteral("MOTORISTA DIGITADO"));
        tecla(tela, QStringLiteral("txtMotorista"), Qt::Key_Tab);
    }
    if (digitaMais)
        digitaMais(tela, id);
    processa();
    return tela;
}

void gravaSemReciboNova(ContextoIdaEVolta&, QWidget* editor)
{
    acha<QCheckBox>(editor, QStringLiteral("chkImpress"))->setChecked(false);
    clica(editor, QStringLiteral("cmdGravar"));
}

// The gate-out columns a leasing release writes on the unit's visit.
QStringList colunasDaLiberacaoNova()
{
    return nomes({"ACTVY_ID_OUT", "DATA_OUT", "OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT",
                  "CRUN_HANDLING_OUT", "LACRE_PORTA", "LACRE_MAQUINA", "TERM_ID_OUT", "ARM_ID_OUT", "BKG_ID", "LEAS_ID_OUT", "CLIENTE_ID_OUT",
                  "CRUN_INTER_OUT", "CRUN_RG_OUT", "PRECAD_ID_OUT", "ONHIRE_ID", "ONHIRE_BOOKING", "CRUN_DOC_OUT", "DATA_OUT_ATUA"});
}

TelaIdaEVolta linhaLiberacaoNova(std::string nome, const Liberacao& lib, QWidget* (*abre)(ContextoIdaEVolta&), QString formulario,
                                 std::function<void(QWidget*, qint64)> digitaMais = {})
{
    return {.nome = std::move(nome),
            .tabela = QStringLiteral("CNTR_RUN"),
            .campoId = QStringLiteral("CRUN_ID"),
            .colunas = colunasDaLiberacaoNova(),
            // The gate-out stamp is the server's clock.
            .reescritas = nomes({"DATA_OUT_ATUA"}),
            .semeia = [lib](ContextoIdaEVolta& x) { return semeiaLiberacoesNovas(x.c, lib); },
            .abre = abre,
            .mostra = [digitaMais](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*) { return mostraUnidadeEPlaca(x, tela, id, digitaMais); },
            .grava = gravaSemReciboNova,
            .outrasLinhas = {{.tabela = QStringLiteral("PRECADASTRO"),
                              .campoId = QStringLiteral("PRECAD_ID"),
                              .colunas = nomes({"PRECAD_COMPLETED"}),
                              .id = preCadastroDaVisita,
                              .marcada = true,
                              // The look-up reads the driver, his CPF and the truck's moment.
                              .lidas = nomes({"PRECAD_MOTOR", "PRECAD_RG", "PRECAD_DATA"}),
                              // The plate is how the truck is found, the kind which release it is for, the CPF one the
                              // driver check accepts; the others are ids of other rows.
                              .semMarcador = nomes({"PRECAD_PLACA", "PRECAD_TIPO", "PRECAD_RG", "BKG_ID", "ONHIRE_ID", "AG_ID",
                                                    "SCHE_EXP_ID"}),
                              // The release refuses a truck pre-registered after it: the moment stays.
                              .exigidas = nomes({"PRECAD_DATA"})},
                             // The driver check names the driver of the CPF from the register.
                             {.tabela = QStringLiteral("MOTORISTAS"),
                              .campoId = QStringLiteral("MOTO_ID"),
                              .colunas = nomes({"MOTO_NOME"}),
                              .id = motoristaDaVisita,
                              .marcada = true}},
            // What the look-up of a unit standing in the depot reads of its visit: the entry, the line,
            // the gate-out boxes an earlier release of another kind would have filled.
            .lidas = nomes({"DATA_IN", "ARM_ID", "CRUN_STATUS", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"}),
            // The number is how the unit is found; the activity and the interchange number are the
            // release's own codes; the visit's status is one of the status list.
            .semMarcador = nomes({"CRUN_NUMERO", "ACTVY_ID_OUT", "CRUN_INTER_OUT", "CRUN_STATUS", "ARM_ID", "ARM_ID_OUT", "BKG_ID",
                                  "ONHIRE_ID", "PRECAD_ID_OUT", "DATA_OUT", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"}),
            // The release is compared with the entry.
            .exigidas = nomes({"DATA_IN"}),
            .formularios = {formulario},
            .limpaAoGravar = true};
}

// The rental release: the unit typed brings its contract, the plate its truck and driver; the clerk
// gives the terminal's seal and the release moment (the look-up empties the moment).
TelaIdaEVolta locacaoNova()
{
    TelaIdaEVolta t = linhaLiberacaoNova("LocacaoNova", {}, abreLiberacao<frmLibVzOnHireLocacao>, QStringLiteral("frmLibVzOnHireLocacao"),
                                         [](QWidget* tela, qint64) {
                                             digita(tela, QStringLiteral("txtLacreTerm"), QStringLiteral("LT-1000"));
                                             tecla(tela, QStringLiteral("txtLacreTerm"), Qt::Key_Tab);
                                             const QDateTime m = banco().agoraServidor().addSecs(-60);
                                             acha<QLineEdit>(tela, QStringLiteral("rozDTPSaida"))->setText(m.toString(QStringLiteral("dd/MM/yyyy")));
                                             acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(m.toString(QStringLiteral("HH:mm")));
                                         });
    t.semeia = [](ContextoIdaEVolta& x) { return semeiaLocacoesNovas(x.c); };
    // The rental writes its contract and the contract's booking on the visit.
    t.colunas << QStringLiteral("CTT_ID_OUT");
    t.semMarcador << QStringLiteral("CTT_ID_OUT");
    return t;
}

// The on-hire gate-in's units: registered (A of type dry with its tare, B likewise), with no visit yet.
LinhasIdaEVolta semeiaEntradasOnHireNovas(db::Connection& c)
{
    semeiaRegistrosNovos(c);
    LinhasIdaEVolta l;
    const QString sql = QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) VALUES (?, ?, ?, 30480) RETURNING CNTR_ID");
    l.a = c.scalar(sql, {kNumeroA, kTipoDry, 2200}).toLongLong();
    l.b = c.scalar(sql, {kNumeroB, kTipoDry, 2350.5}).toLongLong();
    return l;
}

// A box the clerk types when the look-up left it empty, and leaves.
void digitaSeVazia(QWidget* tela, const QString& caixa, const QString& texto)
{
    if (acha<QLineEdit>(tela, caixa)->text().trimmed().isEmpty()) {
        digita(tela, caixa, texto);
        tecla(tela, caixa, Qt::Key_Tab);
        processa();
    }
}

// The clerk receives the unit on hire: its number, then what the register does not bring (type, line,
// tare), the lessor, terminal, depot, carrier, plate and the driver's CPF, the name where the register
// has none.
QWidget* mostraEntradaOnHire(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toString();
    const bool a = numero == kNumeroA;
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    digitaSeVazia(tela, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    digitaSeVazia(tela, QStringLiteral("txtCodArm"), a ? QStringLiteral("MSC") : QStringLiteral("HLC"));
    digitaSeVazia(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
    for (auto [caixa, texto] : {std::pair{"txtLeasing", a ? "TEX" : "TRI"}, std::pair{"txtTerminal", a ? "BTP" : "DPW"},
                                std::pair{"txtDepot", "SSZ"}, std::pair{"txtCodTransp", a ? "RAP" : "LEN"},
                                std::pair{"txtPlaca", a ? "ABC1D23" : "XYZ9A88"}, std::pair{"txtRg", a ? "12345678909" : "11144477735"}}) {
        digita(tela, QString::fromLatin1(caixa), QString::fromLatin1(texto));
        tecla(tela, QString::fromLatin1(caixa), Qt::Key_Tab);
        processa();
    }
    digitaSeVazia(tela, QStringLiteral("txtMotorista"), QStringLiteral("MOTORISTA DIGITADO"));
    return tela;
}

// The latest visit of a registered unit (the one its gate-in writes).
qint64 visitaDaUnidade(db::Connection& c, qint64 cntrId)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(CRUN_ID), 0) FROM CNTR_RUN WHERE CNTR_ID = ?"), {cntrId}).toLongLong();
}

TelaIdaEVolta entradaOnHireNova()
{
    return {.nome = "OnHireEntradaNova",
            .tabela = QStringLiteral("CONTAINER"),
            .campoId = QStringLiteral("CNTR_ID"),
            // The gate-in writes the unit's tare and type on its register row.
            .colunas = nomes({"CNTR_TARA", "TYPE_ID"}),
            .semeia = [](ContextoIdaEVolta& x) { return semeiaEntradasOnHireNovas(x.c); },
            .abre = abreLiberacao<frmRecVzOnHire>,
            .mostra = mostraEntradaOnHire,
            .grava = gravaSemReciboNova,
            .outrasLinhas = {{.tabela = QStringLiteral("CNTR_RUN"),
                              .campoId = QStringLiteral("CRUN_ID"),
                              .colunas = nomes({"ACTVY_ID_IN", "CRUN_NUMERO", "ARM_ID", "DATA_IN", "SOLIC_SERV_IN", "TRANSP_ID_IN", "LEAS_ID_IN",
                                                "PLACA_IN", "MOTOR_IN", "OBS_IN", "CRUN_HANDLING_IN", "MOTO_ID_IN", "CRUN_INTER_IN", "TERM_ID_IN",
                                                "CRUN_MARCA_IN"}),
                              .id = visitaDaUnidade},
                             {.tabela = QStringLiteral("MOTORISTAS"),
                              .campoId = QStringLiteral("MOTO_ID"),
                              .colunas = nomes({"MOTO_NOME"}),
                              .id = [](db::Connection& c, qint64 cntrId) -> qint64 {
                                  return c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {cntrId}).toString() == kNumeroA
                                             ? 20
                                             : 21;
                              },
                              .marcada = true}},
            // What the look-up reads of the register row beside the tare.
            .lidas = nomes({"CNTR_PAYLOAD"}),
            // The number is how the unit is found.
            .semMarcador = nomes({"CNTR_NUMERO"}),
            .formularios = {QStringLiteral("frmRecVzOnHire")},
            .limpaAoGravar = true};
}

// The off-hire gate-in's units: registered as the on-hire's, each listed on an off-hire authorisation
// of its line to its lessor, with its truck pre-registered for the receipt (the driver's CPF, the
// authorisation's number).
LinhasIdaEVolta semeiaEntradasOffHireNovas(db::Connection& c)
{
    const LinhasIdaEVolta l = semeiaEntradasOnHireNovas(c);
    const QDate hoje = c.agoraServidor().date();
    for (auto [cntrId, numero, doc, linha, lessor, transp, placa, cpf] :
         {std::tuple{l.a, kNumeroA, "AUT-A1", kLinhaA, kLessorA, 10, kPlacaA, "12345678909"},
          std::tuple{l.b, kNumeroB, "AUT-B2", kLinhaB, kLessorB, 11, kPlacaB, "11144477735"}}) {
        const qint64 off = c.scalar(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, ARM_ID, LEAS_ID, OFFHIRE_EXPIRE) VALUES (?, ?, ?, ?) "
                                                   "RETURNING OFFHIRE_ID"),
                                    {QString::fromLatin1(doc), linha, lessor, hoje.addDays(3)})
                               .toLongLong();
        c.exec(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, OFFCNTR_CRITERIO) VALUES (?, ?, 'SEGURO A')"), {off, cntrId});
        c.exec(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRECAD_CONTAINER, TRANSP_ID, PRECAD_PLACA, "
                              "PRECAD_RG, DEPOT_ID, PRE_STATUS, PRECAD_RECUSA, DATA_VIST, TYPE_ID, ARM_ID, PRECAD_BL) "
                              "VALUES (2, 6, 'F', ?, ?, ?, ?, 1, 'AR', 'F', ?, ?, ?, ?)"),
               {numero, transp, placa, QString::fromLatin1(cpf), QDateTime(hoje.addDays(-1), QTime(9, 0)), kTipoDry, lessor,
                QString::fromLatin1(doc)});
    }
    return l;
}

// The clerk types the unit's number: its authorisation and its truck's pre-registration bring the rest.
QWidget* mostraEntradaOffHire(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toString();
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    digitaSeVazia(tela, QStringLiteral("txtTpCntr"), QStringLiteral("22G1"));
    digitaSeVazia(tela, QStringLiteral("txtTara"), QStringLiteral("2200"));
    digitaSeVazia(tela, QStringLiteral("txtMotorista"), QStringLiteral("MOTORISTA DIGITADO"));
    return tela;
}

TelaIdaEVolta entradaOffHireNova()
{
    TelaIdaEVolta t = entradaOnHireNova();
    t.nome = "OffHireEntradaNova";
    t.semeia = [](ContextoIdaEVolta& x) { return semeiaEntradasOffHireNovas(x.c); };
    t.abre = abreLiberacao<frmRecVzOffHire>;
    t.mostra = mostraEntradaOffHire;
    t.formularios = {QStringLiteral("frmRecVzOffHire")};
    t.outrasLinhas[0].colunas << QStringLiteral("OFFHIRE_ID") << QStringLiteral("PRECAD_ID_IN");
    t.outrasLinhas.append({.tabela = QStringLiteral("PRECADRECEB"),
                           .campoId = QStringLiteral("PRECAD_ID"),
                           .colunas = nomes({"PRECAD_COMPLETED"}),
                           .id = [](db::Connection& c, qint64 cntrId) -> qint64 {
                               return c.scalar(QStringLiteral("SELECT MAX(P.PRECAD_ID) FROM PRECADRECEB P INNER JOIN CONTAINER K "
                                                              "ON K.CNTR_NUMERO = P.PRECAD_CONTAINER WHERE K.CNTR_ID = ?"),
                                               {cntrId})
                                   .toLongLong();
                           },
                           .marcada = true,
                           // The look-up reads the driver's name (where no CPF names him) and the survey's moment.
                           .lidas = nomes({"PRECAD_MOTOR", "DATA_VIST"}),
                           .semMarcador = nomes({"PRECAD_CONTAINER", "PRECAD_PLACA", "PRECAD_RG", "PRECAD_BL", "PRE_STATUS", "OFFHIRE_ID"})});
    return t;
}

// The rental return's units: registered as the on-hire's, each leased under a contract of its line
// and gone out on rental before (a closed visit).
LinhasIdaEVolta semeiaDevolucoesLocacaoNovas(db::Connection& c)
{
    const LinhasIdaEVolta l = semeiaEntradasOnHireNovas(c);
    for (auto [cntrId, numero, contrato, linha, cliente] : {std::tuple{l.a, kNumeroA, "CTR-A100", kLinhaA, kCompradorA},
                                                            std::tuple{l.b, kNumeroB, "CTR-B200", kLinhaB, kCompradorB}}) {
        const qint64 ctt = c.scalar(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CLIENTE_ID, ARM_ID) VALUES (?, ?, ?) RETURNING CTT_ID"),
                                    {QString::fromLatin1(contrato), cliente, linha})
                               .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) VALUES (?, ?)"), {ctt, cntrId});
        c.exec(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, DEPOT_ID, DATA_IN, "
                              "DATA_OUT, CRUN_COMPLETED_LOCADO) VALUES (?, ?, 'T', 1, 19, ?, 1, ?, ?, 'F')"),
               {numero, cntrId, linha, QDateTime(QDate(2025, 1, 10), QTime(8, 0)), QDateTime(QDate(2025, 2, 1), QTime(9, 0))});
    }
    return l;
}

// The clerk types the unit (its contract comes with it), the truck, carrier, driver's CPF, depot and
// the moment; the name where the register has none.
QWidget* mostraDevolucaoLocacao(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toString();
    const bool a = numero == kNumeroA;
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    for (auto [caixa, texto] : {std::pair{"txtPlaca", a ? "ABC1D23" : "XYZ9A88"}, std::pair{"txtCodTransp", a ? "RAP" : "LEN"},
                                std::pair{"txtRg", a ? "12345678909" : "11144477735"}, std::pair{"txtDepot", "SSZ"}}) {
        digita(tela, QString::fromLatin1(caixa), QString::fromLatin1(texto));
        tecla(tela, QString::fromLatin1(caixa), Qt::Key_Tab);
        processa();
    }
    digitaSeVazia(tela, QStringLiteral("txtMotorista"), QStringLiteral("MOTORISTA DIGITADO"));
    const QDateTime agora = x.c.agoraServidor();
    acha<QLineEdit>(tela, QStringLiteral("rozDTPEntrada"))->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    acha<QLineEdit>(tela, QStringLiteral("rozHora"))->setText(agora.toString(QStringLiteral("HH:mm")));
    return tela;
}

TelaIdaEVolta devolucaoLocacaoNova()
{
    TelaIdaEVolta t = entradaOnHireNova();
    t.nome = "DevolucaoLocacaoNova";
    t.semeia = [](ContextoIdaEVolta& x) { return semeiaDevolucoesLocacaoNovas(x.c); };
    t.abre = abreLiberacao<frmRecDescVaziosLocacao>;
    t.mostra = mostraDevolucaoLocacao;
    t.formularios = {QStringLiteral("frmRecDescVaziosLocacao")};
    // The rental return shows the register's tare and type and writes neither.
    t.colunas = nomes({"CNTR_TARA"});
    t.outrasLinhas[0].colunas = nomes({"ACTVY_ID_IN", "CRUN_NUMERO", "ARM_ID", "DATA_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN",
                                       "MOTO_ID_IN", "CRUN_INTER_IN", "CTT_ID_IN", "SOLIC_SERV_IN", "CRUN_DOC_IN"});
    return t;
}

std::vector<TelaIdaEVolta> liberacoesLeasingNovas()
{
    const auto lessor = [](QWidget* tela, qint64) {
        digita(tela, QStringLiteral("txtLeasing"), QStringLiteral("TEX"));
        tecla(tela, QStringLiteral("txtLeasing"), Qt::Key_Tab);
    };
    const auto locatario = [](QWidget* tela, qint64) {
        digita(tela, QStringLiteral("txtCodArm"), QStringLiteral("TEX"));
        tecla(tela, QStringLiteral("txtCodArm"), Qt::Key_Tab);
    };
    // The on-hire release asks for the terminal's seal, of six characters at least.
    const auto lacre = [](QWidget* tela, qint64) {
        digita(tela, QStringLiteral("txtLacreTerm"), QStringLiteral("LT-100"));
        tecla(tela, QStringLiteral("txtLacreTerm"), Qt::Key_Tab);
    };
    return {entradaOnHireNova(),
            entradaOffHireNova(),
            devolucaoLocacaoNova(),
            linhaLiberacaoNova("OffHireSaidaNova", {.tipoPreCadastro = QStringLiteral("OFF"), .bkgTipo = 4}, abreLiberacao<frmLibVzOffHire>,
                               QStringLiteral("frmLibVzOffHire"), lessor),
            linhaLiberacaoNova("OnHireSaidaNova", {.tipoPreCadastro = QStringLiteral("ONH"), .reserva = true}, abreLiberacao<frmLibVzOnHire>,
                               QStringLiteral("frmLibVzOnHire"), lacre),
            linhaLiberacaoNova("SubLeasingNova", {.tipoPreCadastro = QStringLiteral("SUL"), .bkgTipo = 2}, abreLiberacao<frmLibVzSubLeasing>,
                               QStringLiteral("frmLibVzSubLeasing"), locatario),
            locacaoNova(),
            linhaLiberacaoNova("VendaNova", {.tipoPreCadastro = QStringLiteral("VEN"), .bkgTipo = 3, .status = QStringLiteral("VD")}, abreLiberacao<frmLibVenda>,
                               QStringLiteral("frmLibVenda"))};
}

QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaLiberacaoLeasingNova)

INSTANTIATE_TEST_SUITE_P(PortariaLeasingNovas, IdaEVoltaLiberacaoLeasingNova,
                         ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                                            ::testing::ValuesIn(liberacoesLeasingNovas())),
                         nomeIdaEVolta);

// The tare box of a new leasing gate-in, tried with every number text, each on a database of its own
// (an accepted text makes the visit, and the next text would find it open): the unit block's box holds
// four characters, what it holds is read with either separator, and a text that is no number (blanks
// alone included) is refused with a message. The off-hire box has no key filter: "1e3" reaches it whole.
QVariant taraDaEntradaNova(const QString& digitado)
{
    const QVariant v = numeroDaCaixa(digitado.left(4));
    if (!v.isValid() || v.isNull())
        return {};
    return v;
}

std::vector<TelaIdaEVolta> tarasDigitadasNovas()
{
    std::vector<TelaIdaEVolta> r;
    for (const TelaIdaEVolta& base : {entradaOnHireNova(), entradaOffHireNova()}) {
        const bool comLetras = base.nome == "OffHireEntradaNova";
        int n = 0;
        for (const QString& t : kNumerosDigitados + kNumerosAmpliados) {
            TelaIdaEVolta l = base;
            l.nome += "_Tara" + std::to_string(n++);
            l.caixas = {{.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .tipo = CaixaDigitada::Tipo::Numero,
                         .esperado = numeroAmpliado(taraDaEntradaNova, comLetras), .textos = {t}}};
            r.push_back(std::move(l));
        }
    }
    return r;
}

class IdaEVoltaTaraNova : public IdaEVoltaLiberacaoLeasingNova {};

TEST_P(IdaEVoltaTaraNova, TaraDigitadaNaEntradaNovaEGuardadaComoLidaOuRecusada) { confereDigitados(); }

INSTANTIATE_TEST_SUITE_P(PortariaLeasingNovas, IdaEVoltaTaraNova, combinaIdaEVolta(tarasDigitadasNovas()), nomeIdaEVolta);

}  // namespace liberacoes_leasing_novas
}  // namespace qv::test
