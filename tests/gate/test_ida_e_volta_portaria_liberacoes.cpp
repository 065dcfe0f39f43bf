// New releases through the round trip of the rows they are pre-filled from (tests/support/IdaEVolta.h):
// a unit's open visit released after another unit was looked up on the same screen takes nothing of
// the other unit's booking, schedule, truck pre-registration or visit; a pre-filled value saved
// untouched arrives whole where the release copies it; Gravar twice is not refused, and once the
// release is saved another workstation's change to it is not written over.

#include "IdaEVoltaDaPortaria.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "gate/FormulariosPortaria.h"
#include "gate/dados/SaidaTransferencia.h"
#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmLibVzTransf.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>

namespace qv::test {
namespace {

class IdaEVoltaLiberacoesNovas : public IdaEVoltaDaPortaria {};

// Units A and B, each with what its release is pre-filled from: its line, type, ship, voyage, port,
// terminal, carrier and driver, all of them other for B.
struct LadoLnv {
    QString numero, placa, cpf, motorista, viagem, booking, lacre;
    int linha, tipo, navio, porto, terminal, transp, bkgId;
    QDateTime entrada, preCadastro;
};

const LadoLnv& ladoLnv(bool b)
{
    static const LadoLnv a{QStringLiteral("MSCU223344") + QString::number(DigitoCntr(QStringLiteral("MSCU223344"))),
                           QStringLiteral("ABC1D23"), QStringLiteral("12345678909"), QStringLiteral("JOSE DA SILVA"),
                           QStringLiteral("045W"), QStringLiteral("MSCBK001"), QStringLiteral("LT-100"), 3, 501, 30, 31, 33, 10, 81,
                           QDateTime(QDate(2025, 3, 10), QTime(8, 30)), QDateTime(QDate(2025, 3, 11), QTime(7, 0))};
    static const LadoLnv o{QStringLiteral("TCLU765432") + QString::number(DigitoCntr(QStringLiteral("TCLU765432"))),
                           QStringLiteral("XYZ9A88"), QStringLiteral("11144477735"), QStringLiteral("MARIA DAS DORES"),
                           QStringLiteral("77E"), QStringLiteral("HLCBK002"), QStringLiteral("LT-900"), 4, 502, 35, 36, 34, 11, 82,
                           QDateTime(QDate(2025, 4, 1), QTime(9, 0)), QDateTime(QDate(2025, 4, 2), QTime(6, 15))};
    return b ? o : a;
}

void semeiaRegistrosLnv(db::Connection& c)
{
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = 41"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (3, 'MSC', 'MEDITERRANEAN', 'A', 'T')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (4, 'HLC', 'HAPAG', 'A', 'T')"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(501, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(502, '45R1', 'REEFER HIGH CUBE', 'REEFER 40', 40, 'R')"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_CNPJ) VALUES "
                          "(10, 'RAP', 'TRANSPORTES RAPIDO', '98.765.432/0001-10')"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_CNPJ) VALUES "
                          "(11, 'LEN', 'TRANSPORTES LENTO', '11.222.333/0001-81')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (20, '12345678909', '12345678909', "
                          "'JOSE DA SILVA')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, '11144477735', '11144477735', "
                          "'MARIA DAS DORES')"));
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (30, 'MSCA', 'MSC ANNA')"));
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (35, 'HLBE', 'HAPAG BERLIN')"));
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (31, 'BRSSZ', 'SANTOS')"));
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (36, 'BRRIO', 'RIO')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (33, 'BTP', 'BRASIL TERMINAL')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (34, 'DPW', 'DP WORLD')"));
}

// Each unit's open visit (received by the discharge gate-in, available), its shipment booking with a
// balance for its type, the ship's shipment schedule listing it with its booking, port and terminal
// seal and the truck expected, and the truck's open pre-registration of kind `tipoPreCadastro`.
LinhasIdaEVolta semeiaLiberacoesNovas(db::Connection& c, const QString& tipoPreCadastro)
{
    semeiaRegistrosLnv(c);
    LinhasIdaEVolta l;
    for (bool b : {false, true}) {
        const LadoLnv& u = ladoLnv(b);
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE) "
                                                    "VALUES (?, ?, ?, 30480, ?) RETURNING CNTR_ID"),
                                     {u.numero, u.tipo, b ? 3850 : 2200, QDate(2016, 7, 1)})
                                 .toLongLong();
        const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, "
                                                    "DEPOT_ID, DATA_IN, CRUN_STATUS, CARG_ID, CRUN_INTER_IN) "
                                                    "VALUES (?, ?, 'F', 1, ?, ?, 1, ?, 'OK', 1, ?) RETURNING CRUN_ID"),
                                     {u.numero, cntr, u.linha, u.linha, u.entrada, b ? 31 : 30})
                                 .toLongLong();
        (b ? l.b : l.a) = crun;
        c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TIPO, ARM_ID, NAV_ID, VIAGEM, PORT_ID_DESC_OUT) "
                              "VALUES (?, ?, 2, ?, ?, ?, ?)"),
               {u.bkgId, u.booking, u.linha, u.navio, u.viagem, u.porto});
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES (?, ?, 5, 1, 4)"),
               {u.bkgId, u.tipo});
        const qint64 escala = c.scalar(QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, SCHE_SOL_SERV) "
                                                      "VALUES (?, ?, ?, ?, ?, ?) RETURNING SCHE_EXP_ID"),
                                       {u.navio, u.viagem, u.terminal, u.linha, u.porto, b ? QStringLiteral("SS-8") : QStringLiteral("SS-9")})
                                  .toLongLong();
        const qint64 nv = c.scalar(QStringLiteral("INSERT INTO SCHEDULE_NAVIO_VIAGEM (NAV_ID, SCHE_VIAGEM) VALUES (?, ?) RETURNING NAVIO_VIAGEM_ID"),
                                   {u.navio, u.viagem})
                              .toLongLong();
        c.exec(QStringLiteral("INSERT INTO SCHEDULE_EXP_MOTO (NAVIO_VIAGEM_ID, SCHE_EXP_ID, MOTO_CPF, PLACA, TRANSP_CNPJ) "
                              "SELECT ?, ?, ?, ?, TRANSP_CNPJ FROM TRANSPORT WHERE TRANSP_ID = ?"),
               {nv, escala, u.cpf, u.placa, u.transp});
        c.exec(QStringLiteral("INSERT INTO SCHE_CNTR_EXP (SCHE_EXP_ID, CRUN_ID, BKG_ID, PORT_ID, SCHE_EXP_LACRE_PORTA) VALUES (?, ?, ?, ?, ?)"),
               {escala, crun, u.bkgId, u.porto, u.lacre});
        c.exec(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, PRECAD_DATA, BKG_ID, TYPE_ID, TRANSP_ID, PRECAD_PLACA, "
                              "PRECAD_MOTOR, PRECAD_RG, DEPOT_ID, TERM_ID, PORT_ID, PRECAD_RECUSA) "
                              "VALUES (?, 'F', ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 'F')"),
               {tipoPreCadastro, u.preCadastro, u.bkgId, u.tipo, u.transp, u.placa, u.motorista, u.cpf, u.terminal, u.porto});
    }
    return l;
}

QString requisicaoLnv(bool b) { return b ? QStringLiteral("7002") : QStringLiteral("7001"); }
QString lacreExportacaoLnv(bool b) { return b ? QStringLiteral("HLC1001") : QStringLiteral("MSC1001"); }

// The windows a look-up opens beside the screen (an instruction, a plate's block, a port's
// restriction, the truck picker), closed as the clerk closes them.
void fechaAvulsasLnv(QWidget* tela)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != tela && (w->inherits("qv::plan::frmMostraInstru") || w->inherits("qv::reg::frmBloqueioPlaca") ||
                          w->inherits("qv::plan::frmMostraInstruBooking") || w->inherits("qv::reg::frmMostraRestricaoPortos") ||
                          w->inherits("qv::frmRelTruckLibTransf")))
            delete w;
    processa();
}

bool eB(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString() == ladoLnv(true).numero;
}

// The unit's own rows the release is pre-filled from, found from its visit.
qint64 preCadastroDaUnidade(db::Connection& c, qint64 id)
{
    // The seeded one (the express release records another for the plate).
    return c.scalar(QStringLiteral("SELECT MIN(PRECAD_ID) FROM PRECADASTRO WHERE PRECAD_PLACA = ?"), {ladoLnv(eB(c, id)).placa}).toLongLong();
}
qint64 bookingDaUnidade(db::Connection& c, qint64 id) { return ladoLnv(eB(c, id)).bkgId; }
qint64 escalaDaUnidade(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT SCNT_EXP_ID FROM SCHE_CNTR_EXP WHERE CRUN_ID = ?"), {id}).toLongLong();
}
qint64 navioDaEscalaDaUnidade(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT SCHE_EXP_ID FROM SCHE_CNTR_EXP WHERE CRUN_ID = ?"), {id}).toLongLong();
}
qint64 unidadeDaVisita(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toLongLong();
}

// A new release as the clerk makes one: the unit's number typed and the box left, then the truck's
// plate (the unit's own, B's for B) typed and left. Windows the look-up opens beside the screen (an
// instruction, a plate's block) are closed.
QWidget* mostraNovaLiberacao(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const bool b = eB(x.c, id);
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    const bool aberta = x.c.scalar(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString() == QLatin1String("F");
    if (aberta) {
        digita(tela, QStringLiteral("txtPlaca"), ladoLnv(b).placa);
        tecla(tela, QStringLiteral("txtPlaca"), Qt::Key_Tab);
        processa();
    }
    fechaAvulsasLnv(tela);
    return tela;
}

void gravaSemReciboLnv(ContextoIdaEVolta&, QWidget* editor)
{
    acha<QCheckBox>(editor, QStringLiteral("chkImpress"))->setChecked(false);
    clica(editor, QStringLiteral("cmdGravar"));
}

template <class Form>
QWidget* abreLnv(ContextoIdaEVolta&)
{
    auto* f = new Form;
    mostra(f);
    return f;
}

// Another workstation changes or removes the release once saved.
void outraMudaLiberacao(db::Connection& o, qint64 a)
{
    o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a});
}
void outraExcluiLiberacao(db::Connection& o, qint64 a)
{
    for (const char* tabela : {"STATUS", "INSTRUCAO", "EST_EDI", "INTEGRACAO"})
        o.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                   .arg(QString::fromLatin1(tabela), QString::fromLatin1(qstrcmp(tabela, "INTEGRACAO") == 0 ? "CHAVE_ID" : "CRUN_ID")),
               {a});
    o.exec(QStringLiteral("DELETE FROM SCHE_CNTR_EXP WHERE CRUN_ID = ?"), {a});
    o.exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {a});
}

// On every open visit: the number the look-up finds it by and its status; ids of other rows the
// catalogue does not declare as references; the plates, held to a plate's pattern; the driver's name
// and identity, the ones registered for the CPF; the entry the release is checked against (the clerk
// does not type it).
const QStringList kVisitaLnv = nomes({"CRUN_NUMERO", "CRUN_STATUS", "ARM_ID_OUT", "CARG_ID", "TERM_ID_IN", "OFFHIRE_ID", "CTT_ID_IN",
                                         "CTT_ID_OUT", "ONHIRE_ID", "CRUN_ID_GENSET", "MOTOR_IN", "MOTOR_OUT", "CRUN_RG_OUT", "PLACA_IN",
                                         "PLACA_OUT", "DEPOT_ID", "CNTR_ID", "ACTVY_ID_IN", "ACTVY_ID_OUT", "PRECAD_ID_OUT", "BKG_ID"});
// What the release's look-up reads of the open visit: its gate-out boxes, the entry, the survey,
// survey-OK and workshop-exit moments it checks the release against.
const QStringList kLidasLnv = nomes({"CRUN_INTER_OUT", "SOLIC_SERV_OUT", "OBS_OUT", "LACRE_PORTA", "LACRE_MAQUINA", "LACRE_VENT",
                                        "CRUN_DOC_OUT", "VIAGEM_OUT", "CRUN_HANDLING_OUT", "DATA_IN", "DATA_OUT", "CRUN_DT_VISTORIA",
                                        "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"});
// What a gate-in stored that no release writes: kept as stored.
const QStringList kEntradaLnv = nomes({"DATA_IN", "OBS_IN", "VIAGEM_IN", "SOLIC_SERV_IN", "CRUN_DOC_IN", "CRUN_BL", "CRUN_INTER_IN"});
// What a new release writes from its own boxes, the server's clock and the next interchange number.
const QStringList kDaLiberacaoLnv = nomes({"DATA_OUT", "DATA_OUT_ATUA", "OBS_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                                              "LACRE_MAQUINA", "LACRE_VENT", "CRUN_DOC_OUT", "CRUN_INTER_OUT", "CRUN_DT_VISTORIA",
                                              "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"});

// The rows the shipment releases are pre-filled from: the truck's pre-registration (its driver's name
// and CPF, found by the plate), the booking (ship, voyage, port), the schedule's unit row (the
// terminal seal) and its voyage.
QList<OutraLinhaIdaEVolta> fontesDoEmbarque()
{
    return {
        {.tabela = QStringLiteral("PRECADASTRO"),
         .campoId = QStringLiteral("PRECAD_ID"),
         .colunas = nomes({"PRECAD_MOTOR", "PRECAD_RG", "PRECAD_DATA", "PRECAD_PLACA", "PRECAD_TIPO", "PRECAD_RECUSA"}),
         .id = preCadastroDaUnidade,
         .marcada = true,
         // The plate finds it, its kind and refusal are a list's; the CPF is held to a CPF's pattern.
         .semMarcador = nomes({"PRECAD_PLACA", "PRECAD_TIPO", "PRECAD_RECUSA", "PRECAD_RG", "PRECAD_MOTOR"}),
         .exigidas = nomes({"PRECAD_DATA"})},
        {.tabela = QStringLiteral("BOOKING"),
         .campoId = QStringLiteral("BKG_ID"),
         .colunas = nomes({"BKG_NUMERO", "VIAGEM", "BKG_TIPO"}),
         .id = bookingDaUnidade,
         .marcada = true,
         // The number is the booking's key; its kind a list's.
         .semMarcador = nomes({"BKG_NUMERO", "BKG_TIPO"}),
         .exigidas = nomes({"VIAGEM"}),
         .copiadas = {{QStringLiteral("VIAGEM"), QStringLiteral("VIAGEM_OUT")}}},
        {.tabela = QStringLiteral("SCHE_CNTR_EXP"),
         .campoId = QStringLiteral("SCNT_EXP_ID"),
         .colunas = nomes({"SCHE_EXP_LACRE_PORTA"}),
         .id = escalaDaUnidade,
         .marcada = true,
         .exigidas = nomes({"SCHE_EXP_LACRE_PORTA"}),
         // The release takes the unit off the schedule.
         .fonte = true,
         .copiadas = {{QStringLiteral("SCHE_EXP_LACRE_PORTA"), QStringLiteral("LACRE_PORTA")}}},
        {.tabela = QStringLiteral("SCHEDULE_EXP"),
         .campoId = QStringLiteral("SCHE_EXP_ID"),
         .colunas = nomes({"SCHE_EXP_VIAGEM", "SCHE_SOL_SERV"}),
         .id = navioDaEscalaDaUnidade,
         .marcada = true,
         .exigidas = nomes({"SCHE_EXP_VIAGEM"}),
         // The schedule goes with its last unit.
         .fonte = true,
         .copiadas = {{QStringLiteral("SCHE_EXP_VIAGEM"), QStringLiteral("VIAGEM_OUT")}}},
    };
}

TelaIdaEVolta linhaEmbarqueNovo(std::string nome, QWidget* (*abre)(ContextoIdaEVolta&))
{
    // A shipment release writes the voyage and terminal seal it was pre-filled with: K1's markers, put
    // on the booking, schedule and visit alike, come back whole in them.
    QStringList colunas = kEntradaLnv + kDaLiberacaoLnv + nomes({"VIAGEM_OUT", "LACRE_PORTA"});
    colunas.removeDuplicates();
    return {.nome = std::move(nome),
            .tabela = QStringLiteral("CNTR_RUN"),
            .campoId = QStringLiteral("CRUN_ID"),
            .colunas = colunas,
            .reescritas = kDaLiberacaoLnv,
            .semeia = [](ContextoIdaEVolta& x) { return semeiaLiberacoesNovas(x.c, QStringLiteral("EMB")); },
            .abre = abre,
            .mostra = mostraNovaLiberacao,
            .grava = gravaSemReciboLnv,
            .caixas = {},
            .outrasLinhas = fontesDoEmbarque(),
            .outraEstacao = outraMudaLiberacao,
            .outraExclui = outraExcluiLiberacao,
            .lidas = kLidasLnv,
            .semMarcador = kVisitaLnv,
            // The release is refused before the gate-in: the entry stays as seeded.
            .exigidas = nomes({"DATA_IN"}),
            .limpaAoGravar = true};
}

// The road-transfer release is pre-filled from the truck's "TRA" pre-registration only (carrier,
// driver, the transfer document, terminal and port); the document is a booking of the transfer kind.
TelaIdaEVolta linhaTransferenciaNova()
{
    TelaIdaEVolta t = linhaEmbarqueNovo("TransferenciaSaidaNova", abreLnv<frmLibVzTransf>);
    t.colunas = kEntradaLnv + kDaLiberacaoLnv;
    t.colunas.removeDuplicates();
    t.semeia = [](ContextoIdaEVolta& x) {
        const LinhasIdaEVolta l = semeiaLiberacoesNovas(x.c, dados::kPreCadTransferenciaSaida);
        x.c.exec(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 1"));
        x.c.exec(QStringLiteral("DELETE FROM SCHE_CNTR_EXP"));
        return l;
    };
    t.outrasLinhas = {fontesDoEmbarque().at(0), fontesDoEmbarque().at(1)};
    t.outrasLinhas[1].copiadas = {};
    t.outrasLinhas[1].exigidas = {};
    return t;
}

// The export releases' rows: each unit's line with a box of export seals, its export booking (cargo,
// exporter, ship, voyage, ports, gross weight) with a line for its type at the depot, the booking's
// requisition, and (for the external release) the truck's open "EXP" pre-registration on it.
LinhasIdaEVolta semeiaExportacoesNovas(db::Connection& c, bool externa)
{
    const LinhasIdaEVolta l = semeiaLiberacoesNovas(c, QStringLiteral("EXP"));
    c.exec(QStringLiteral("DELETE FROM SCHE_CNTR_EXP"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP1', 'EXPORTADORA UM')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'EXP2', 'EXPORTADORA DOIS')"));
    // B is a reefer: its machinery passed the PTI.
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET TERM_ID_IN = 33, CRUN_STATUS_MAQ = 'PO'"));
    for (bool b : {false, true}) {
        const LadoLnv& u = ladoLnv(b);
        c.exec(QStringLiteral("UPDATE BOOKING SET BKG_TIPO = 0, CARG_ID = 1, CLIENTE_ID = ?, PORT_ID_DEST_OUT = ?, BKG_TESTADO = 'F', "
                              "BKG_GWT = 28000, BKG_EXPORTADOR = ? WHERE BKG_ID = ?"),
               {b ? 41 : 40, b ? 31 : 36, b ? QStringLiteral("EXPORTADORA DOIS SA") : QStringLiteral("EXPORTADORA UM SA"), u.bkgId});
        c.exec(QStringLiteral("UPDATE BKGCNTR SET DEPOT_ID = 1 WHERE BKG_ID = ?"), {u.bkgId});
        const qint64 caixa = c.scalar(QStringLiteral("INSERT INTO ARMADOR_LACRE (ARM_ID, DEPOT_ID, ALC_REF) VALUES (?, 1, ?) RETURNING ALC_ID"),
                                      {u.linha, b ? QStringLiteral("CX2") : QStringLiteral("CX1")})
                                 .toLongLong();
        c.exec(QStringLiteral("INSERT INTO ARMADOR_LACRE_ITEM (ALC_ID, ITE_NUM_LACRE, ITE_NUMERO_LACRE, DEPOT_ID) VALUES (?, ?, 1001, 1)"),
               {caixa, lacreExportacaoLnv(b)});
        const qint64 ag = c.scalar(QStringLiteral("INSERT INTO AGENDAMENTO_EXP (AG_NUMERO, BKG_ID, AG_STATUS, AG_SALDO) VALUES (?, ?, 'NORMAL', 2) "
                                                  "RETURNING AG_ID"),
                                   {requisicaoLnv(b), u.bkgId})
                             .toLongLong();
        c.exec(QStringLiteral("UPDATE PRECADASTRO SET AG_ID = ?, PRECAD_PAYLOAD = 28000 WHERE PRECAD_PLACA = ?"), {ag, u.placa});
    }
    if (!externa)
        c.exec(QStringLiteral("DELETE FROM PRECADASTRO"));
    return l;
}

// An export release as the clerk makes one: the unit's number, then the requisition (internal) or the
// truck's plate (external), then the unit's export seal.
template <bool Externa>
QWidget* mostraNovaExportacao(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const bool b = eB(x.c, id);
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    digita(tela, QStringLiteral("txtCntr"), numero);
    tecla(tela, QStringLiteral("txtCntr"), Qt::Key_Tab);
    processa();
    const bool aberta = x.c.scalar(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString() == QLatin1String("F");
    if (aberta) {
        const QString caixa = Externa ? QStringLiteral("txtPlaca") : QStringLiteral("txtReq");
        digita(tela, caixa, Externa ? ladoLnv(b).placa : requisicaoLnv(b));
        tecla(tela, caixa, Qt::Key_Tab);
        processa();
        digita(tela, QStringLiteral("msktLacreExp"), lacreExportacaoLnv(b));
        tecla(tela, QStringLiteral("msktLacreExp"), Qt::Key_Tab);
        processa();
    }
    fechaAvulsasLnv(tela);
    return tela;
}

// The export releases write the voyage of the booking they were pre-filled from.
TelaIdaEVolta linhaExportacaoNova(std::string nome, bool externa, QWidget* (*abre)(ContextoIdaEVolta&))
{
    TelaIdaEVolta t = linhaEmbarqueNovo(std::move(nome), abre);
    t.colunas = kEntradaLnv + kDaLiberacaoLnv + nomes({"VIAGEM_OUT", "LACRE_EXPORT", "LACRE_PORTA", "TEMPERATURA", "UMIDIDADE",
                                                          "VENTILACAO", "CRUN_PAYLOAD"});
    t.colunas.removeDuplicates();
    // The seal typed, the box's reefer settings and the truck's weight: the release's own.
    t.reescritas = kDaLiberacaoLnv + nomes({"LACRE_EXPORT", "LACRE_PORTA", "TEMPERATURA", "UMIDIDADE", "VENTILACAO", "CRUN_PAYLOAD"});
    t.lidas = kLidasLnv + nomes({"LACRE_EXPORT", "UMIDIDADE", "TEMPERATURA", "VENTILACAO", "CRUN_PROBE", "CRUN_DATA_PTI"});
    t.semMarcador = kVisitaLnv + nomes({"CRUN_PROBE", "LACRE_EXPORT", "CRUN_STATUS_MAQ"});
    t.semeia = [externa](ContextoIdaEVolta& x) { return semeiaExportacoesNovas(x.c, externa); };
    t.mostra = externa ? mostraNovaExportacao<true> : mostraNovaExportacao<false>;
    t.outrasLinhas = {fontesDoEmbarque().at(1)};
    if (externa)
        t.outrasLinhas.prepend(fontesDoEmbarque().at(0));
    return t;
}

QString gensetLnv(bool b) { return b ? QStringLiteral("GENU654321") : QStringLiteral("GENU123456"); }

// The genset standing in the depot for a unit (its open visit), fuelled: its fuelling record gives the
// hour meter and the oil level the release pre-fills.
qint64 gensetDaUnidade(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {gensetLnv(eB(c, id))}).toLongLong();
}

LinhasIdaEVolta semeiaExportacoesComGenSet(db::Connection& c)
{
    const LinhasIdaEVolta l = semeiaExportacoesNovas(c, true);
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(503, 'GENS', 'GERADOR', 'GENSET', 20, 'G')"));
    for (bool b : {false, true}) {
        const LadoLnv& u = ladoLnv(b);
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                              "VALUES (?, 503, 1, 2, 0, 2)"),
               {u.bkgId});
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, 503, 1800) RETURNING CNTR_ID"),
                                     {gensetLnv(b)})
                                .toLongLong();
        const qint64 g = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, DEPOT_ID, DATA_IN, "
                                                 "CRUN_STATUS, CRUN_STATUS_MAQ) VALUES (?, ?, 'F', 1, ?, 1, ?, 'OK', 'PO') RETURNING CRUN_ID"),
                                  {gensetLnv(b), cntr, u.linha, u.entrada})
                             .toLongLong();
        c.exec(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ABAST_HORIMETRO, ABAST_OLEO) VALUES (?, ?, ?)"),
               {g, b ? 987.25 : 812.5, b ? 75.5 : 60});
    }
    return l;
}

// The external release of a unit leaving with a genset: the genset's number typed on its tab.
QWidget* mostraNovaExportacaoComGenSet(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    mostraNovaExportacao<true>(x, tela, id, anterior);
    const bool aberta = x.c.scalar(QStringLiteral("SELECT CRUN_COMPLETED FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString() == QLatin1String("F");
    if (aberta) {
        acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        processa();
        digita(tela, QStringLiteral("txtNumGen"), gensetLnv(eB(x.c, id)));
        tecla(tela, QStringLiteral("txtNumGen"), Qt::Key_Tab);
        processa();
        fechaAvulsasLnv(tela);
    }
    return tela;
}

// The genset's fuelling record pre-fills its readings; the genset's visit leaves with the unit's.
TelaIdaEVolta linhaExportacaoComGenSetNova()
{
    TelaIdaEVolta t = linhaExportacaoNova("ExportacaoComGenSetNova", true, abreLnv<frmLibVzExp>);
    t.semeia = [](ContextoIdaEVolta& x) { return semeiaExportacoesComGenSet(x.c); };
    t.mostra = mostraNovaExportacaoComGenSet;
    t.outrasLinhas << OutraLinhaIdaEVolta{.tabela = QStringLiteral("ABASTECIMENTO"),
                                          .campoId = QStringLiteral("CRUN_ID"),
                                          .colunas = nomes({"ABAST_HORIMETRO", "ABAST_OLEO"}),
                                          .id = gensetDaUnidade,
                                          .marcada = true}
                   << OutraLinhaIdaEVolta{.tabela = QStringLiteral("CNTR_RUN GENSET"),
                                          .campoId = QStringLiteral("CRUN_ID"),
                                          .colunas = nomes({"CRUN_HORIMETRO", "CRUN_OLEO", "OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "VIAGEM_OUT",
                                                               "CRUN_TQ01LAC01", "CRUN_TQ01LAC02", "CRUN_TQ02LAC01", "CRUN_TQ02LAC02"}),
                                          // The genset coupled to the unit's visit: none before the
                                          // release (read under another name, told from the unit's).
                                          .id = [](db::Connection& c, qint64 a) {
                                              return c.scalar(QStringLiteral("SELECT CRUN_ID_GENSET FROM CNTR_RUN WHERE CRUN_ID = ?"), {a})
                                                  .toLongLong();
                                          }};
    return t;
}

std::vector<TelaIdaEVolta> telasLiberacoesNovas()
{
    return {
        linhaEmbarqueNovo("EmbarqueNovo", abreLnv<frmLibVzEmb>),
        [] {
            // The express release records the truck's pre-registration from its boxes: nothing of the
            // unit shown before may reach it. (Read under another name, so that it is told from the
            // seeded one.)
            TelaIdaEVolta t = linhaEmbarqueNovo("EmbarqueExpressNovo", abreLnv<frmLibVzEmbExpress>);
            t.outrasLinhas << OutraLinhaIdaEVolta{
                .tabela = QStringLiteral("PRECADASTRO EXPRESS"),
                .campoId = QStringLiteral("PRECAD_ID"),
                .colunas = nomes({"PRECAD_MOTOR", "PRECAD_RG", "PRECAD_PLACA", "PRECAD_CARRETA", "PRECAD_DATA", "BKG_ID", "TYPE_ID",
                                     "TRANSP_ID", "TERM_ID", "PORT_ID"}),
                .id = [](db::Connection& c, qint64 a) {
                    return c.scalar(QStringLiteral("SELECT PRECAD_ID_OUT FROM CNTR_RUN WHERE CRUN_ID = ?"), {a}).toLongLong();
                }};
            return t;
        }(),
        linhaTransferenciaNova(),
        linhaExportacaoNova("ExportacaoInternaNova", false, abreLnv<frmLibVzExpInt>),
        linhaExportacaoNova("ExportacaoNova", true, abreLnv<frmLibVzExp>),
        linhaExportacaoComGenSetNova(),
    };
}

QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaLiberacoesNovas)

INSTANTIATE_TEST_SUITE_P(PortariaNovas, IdaEVoltaLiberacoesNovas, combinaIdaEVolta(telasLiberacoesNovas()), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
