// New gate-ins through the rows built from the database's catalogue (tests/support/IdaEVolta.h): a
// unit typed after another pre-fills its new visit from its own rows only (the pre-registration, the
// discharge list and its schedule, the unit's register row), and what a pre-fill showed and the clerk
// left untouched arrives whole where the save copies it.

#include "IdaEVoltaDaPortaria.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "gate/FormulariosPortaria.h"
#include "gate/dados/Visitas.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecTransVz.h"
#include "gate/frmRecVzExp.h"
#include "shell/Sessao.h"

#include <tuple>

namespace qv::test {
namespace {

class IdaEVoltaEntradasNovas : public IdaEVoltaDaPortaria {};

constexpr int kNvLinha = 3, kNvLinhaB = 4, kNvNavio = 30, kNvNavioB = 35, kNvPorto = 31, kNvPortoB = 36, kNvTerminal = 33,
              kNvTerminalB = 34, kNvTransp = 10, kNvTranspB = 11, kNvTipoDry = 501, kNvTipoReefer = 502;
const QString kNvNumeroA = QStringLiteral("MSCU123456") + QString::number(DigitoCntr(QStringLiteral("MSCU123456")));
const QString kNvNumeroB = QStringLiteral("TCLU765432") + QString::number(DigitoCntr(QStringLiteral("TCLU765432")));

// The registers a new gate-in names, two of each kind (A's and B's).
void semeiaCadastrosDasEntradasNovas(db::Connection& c)
{
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = 41"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'RIO', 'DEPOT RIO', 1)"));
    for (auto [id, code, nome] : {std::tuple{kNvLinha, "MSC", "MEDITERRANEAN"}, std::tuple{kNvLinhaB, "HLC", "HAPAG"}})
        c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, ?, ?, 'A', 'T')"),
               {id, QString::fromLatin1(code), QString::fromLatin1(nome)});
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
           {kNvTipoDry});
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '45R1', 'REEFER HIGH CUBE', 'REEFER 40', 40, 'R')"),
           {kNvTipoReefer});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'RAP', 'TRANSPORTES RAPIDO')"), {kNvTransp});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'LEN', 'TRANSPORTES LENTO')"), {kNvTranspB});
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (20, '12345678909', '12345678909', "
                          "'JOSE DA SILVA')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (21, '11144477735', '11144477735', "
                          "'MARIA DAS DORES')"));
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'MSCA', 'MSC ANNA')"), {kNvNavio});
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'HLBE', 'HAPAG BERLIN')"), {kNvNavioB});
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS')"), {kNvPorto});
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRRIO', 'RIO')"), {kNvPortoB});
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'BTP', 'BRASIL TERMINAL')"), {kNvTerminal});
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'DPW', 'DP WORLD')"), {kNvTerminalB});
}

qint64 unidadeDaEntradaNova(db::Connection& c, const QString& numero, int tipo, double tara, double payload, const QDate& fabricacao)
{
    return c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE) VALUES (?, ?, ?, ?, ?) "
                                   "RETURNING CNTR_ID"),
                    {numero, tipo, tara, payload, fabricacao})
        .toLongLong();
}

// An open receipt pre-registration of the unit, of the kind and activity given, brought by the carrier's
// truck, for the line, type, ship, port, terminal and client given (each may be null).
struct PreCadastroNovo {
    int tipo = 3, atividade = 1, transp = 0;
    QString placa, cpf;
    QVariant linha = {}, tipoCntr = {}, navio = {}, porto = {}, terminal = {}, cliente = {};
    QVariant motorista = {}, bl = {}, viagem = {};
};
qint64 preCadastroDaEntradaNova(db::Connection& c, const QString& numero, qint64 cntrId, const PreCadastroNovo& p)
{
    return c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_DATA, PRECAD_COMPLETED, PRECAD_CONTAINER, "
                                   "CNTR_ID, TRANSP_ID, PRECAD_PLACA, PRECAD_RG, DEPOT_ID, PRE_STATUS, PRECAD_RECUSA, PRECAD_AUTOR, ARM_ID, "
                                   "TYPE_ID, NAV_ID, PORT_ID, TERM_ID, CLIENTE_ID, PRECAD_MOTOR, PRECAD_BL, VIAGEM) "
                                   "VALUES (?, ?, ?, 'F', ?, ?, ?, ?, ?, 1, 'OK', 'F', 'T', ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                    {p.tipo, p.atividade, QDateTime(QDate(2025, 1, 2), QTime(8, 0)), numero, cntrId, p.transp, p.placa, p.cpf, p.linha,
                     p.tipoCntr, p.navio, p.porto, p.terminal, p.cliente, p.motorista, p.bl, p.viagem})
        .toLongLong();
}

// The discharge gate-in's sources for units A and B: each unit on a schedule of its own ship and
// terminal (its row of the discharge list with a remark and a service request), and its discharge
// pre-registration.
LinhasIdaEVolta semeiaDescargasNovas(db::Connection& c)
{
    semeiaCadastrosDasEntradasNovas(c);
    LinhasIdaEVolta l;
    for (auto [numero, tipo, tara, linha, navio, porto, terminal, transp, placa, cpf, a] :
         {std::tuple{kNvNumeroA, kNvTipoDry, 2200.5, kNvLinha, kNvNavio, kNvPorto, kNvTerminal, kNvTransp, "ABC1D23", "12345678909", true},
          std::tuple{kNvNumeroB, kNvTipoReefer, 3850.25, kNvLinhaB, kNvNavioB, kNvPortoB, kNvTerminalB, kNvTranspB, "XYZ9A88", "11144477735",
                     false}}) {
        const qint64 cntr = unidadeDaEntradaNova(c, numero, tipo, tara, 30480, QDate(2016, 7, 1));
        const qint64 sche = c.scalar(QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, ARM_ID, PORT_ID, TERM_ID, DEPOT_ID, SCHE_ATIVO) "
                                                    "VALUES (?, ?, ?, ?, ?, 1, 'T') RETURNING SCHE_ID"),
                                     {navio, a ? QStringLiteral("012N") : QStringLiteral("77S"), linha, porto, terminal})
                                .toLongLong();
        c.exec(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, SCHE_TIPO, PORT_ID, ARM_ID, SCHE_SOLSERV, SCHE_OBS) "
                              "VALUES (?, ?, ?, 'D', ?, ?, ?, ?)"),
               {sche, numero, cntr, porto, linha, a ? QStringLiteral("SS-1") : QStringLiteral("SS-77"),
                a ? QStringLiteral("DESCARGA A") : QStringLiteral("AVARIA NA PORTA")});
        const qint64 pre = preCadastroDaEntradaNova(
            c, numero, cntr, {.tipo = 3, .atividade = dados::kEntradaDescarga, .transp = transp, .placa = QString::fromLatin1(placa), .cpf = QString::fromLatin1(cpf)});
        (a ? l.a : l.b) = pre;
    }
    return l;
}

// The road transfer's and the import return's sources for units A and B: the unit's register row and
// its pre-registration of the kind, naming the truck, the driver and what the kind pre-fills.
LinhasIdaEVolta semeiaPreCadastrosNovos(db::Connection& c, int tipo, int atividade)
{
    semeiaCadastrosDasEntradasNovas(c);
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'IMP', 'IMPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRA IMPORTADORA')"));
    LinhasIdaEVolta l;
    for (auto [numero, tipoCntr, tara, linha, navio, porto, terminal, transp, cliente, placa, cpf, a] :
         {std::tuple{kNvNumeroA, kNvTipoDry, 2200.5, kNvLinha, kNvNavio, kNvPorto, kNvTerminal, kNvTransp, 40, "ABC1D23", "12345678909", true},
          std::tuple{kNvNumeroB, kNvTipoReefer, 3850.25, kNvLinhaB, kNvNavioB, kNvPortoB, kNvTerminalB, kNvTranspB, 41, "XYZ9A88",
                     "11144477735", false}}) {
        const qint64 cntr = unidadeDaEntradaNova(c, numero, tipoCntr, tara, 30480, QDate(2016, 7, 1));
        (a ? l.a : l.b) = preCadastroDaEntradaNova(
            c, numero, cntr,
            {.tipo = tipo, .atividade = atividade, .transp = transp, .placa = QString::fromLatin1(placa), .cpf = QString::fromLatin1(cpf),
             .linha = linha, .tipoCntr = tipoCntr, .navio = navio, .porto = porto, .terminal = terminal, .cliente = cliente,
             .motorista = a ? QStringLiteral("JOSE DA SILVA") : QStringLiteral("MARIA DAS DORES"),
             .bl = a ? QStringLiteral("BL-A01") : QStringLiteral("BL-B77"), .viagem = a ? QStringLiteral("012N") : QStringLiteral("77S")});
    }
    return l;
}
LinhasIdaEVolta semeiaTransferenciasNovas(db::Connection& c) { return semeiaPreCadastrosNovos(c, 4, dados::kEntradaTransferencia); }
LinhasIdaEVolta semeiaDevolucoesImportacaoNovas(db::Connection& c) { return semeiaPreCadastrosNovos(c, 0, dados::kEntradaImportacao); }

// The export return's sources for units A and B: each unit left by an export release on a booking of
// its line (exporter, carrier, ship, voyage and service request its own), and an export-return
// pre-registration brings it back on the carrier's truck.
LinhasIdaEVolta semeiaDevolucoesExportacaoNovas(db::Connection& c)
{
    semeiaCadastrosDasEntradasNovas(c);
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP', 'EXPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRA EXPORTADORA')"));
    LinhasIdaEVolta l;
    for (auto [numero, tipoCntr, tara, linha, navio, transp, cliente, booking, placa, cpf, a] :
         {std::tuple{kNvNumeroA, kNvTipoDry, 2200.5, kNvLinha, kNvNavio, kNvTransp, 40, 91, "ABC1D23", "12345678909", true},
          std::tuple{kNvNumeroB, kNvTipoReefer, 3850.25, kNvLinhaB, kNvNavioB, kNvTranspB, 41, 92, "XYZ9A88", "11144477735", false}}) {
        const qint64 cntr = unidadeDaEntradaNova(c, numero, tipoCntr, tara, 30480, QDate(2016, 7, 1));
        c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TIPO, ARM_ID, NAV_ID, CLIENTE_ID) VALUES (?, ?, 0, ?, ?, ?)"),
               {booking, a ? QStringLiteral("MSCEX001") : QStringLiteral("HLCEX002"), linha, navio, cliente});
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                              "VALUES (?, ?, 1, 5, 1, 4)"),
               {booking, tipoCntr});
        (a ? l.a : l.b) =
            c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ACTVY_ID_OUT, ARM_ID, ARM_ID_OUT, "
                                    "DEPOT_ID, DATA_IN, DATA_OUT, TRANSP_ID_IN, TRANSP_ID_OUT, NAV_ID_OUT, VIAGEM_OUT, CLIENTE_ID_OUT, BKG_ID, "
                                    "SOLIC_SERV_IN, PLACA_IN, MOTOR_IN, CRUN_INTER_IN, CRUN_STATUS) "
                                    "VALUES (?, ?, 'T', 1, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'OK') RETURNING CRUN_ID"),
                     {numero, cntr, dados::kSaidaExportacao, linha, linha, QDateTime(QDate(2025, 1, 5), QTime(9, 0)),
                      QDateTime(QDate(2025, 1, 20), QTime(15, 0)), transp, transp, navio, a ? QStringLiteral("045W") : QStringLiteral("77E"),
                      cliente, booking, a ? QStringLiteral("SS-1") : QStringLiteral("SS-77"), QString::fromLatin1(placa),
                      a ? QStringLiteral("JOSE DA SILVA") : QStringLiteral("MARIA DAS DORES"), a ? 7 : 8})
                .toLongLong();
        preCadastroDaEntradaNova(c, numero, cntr,
                                 {.tipo = 1, .atividade = dados::kEntradaExportacao, .transp = transp, .placa = QString::fromLatin1(placa),
                                  .cpf = QString::fromLatin1(cpf), .linha = linha, .tipoCntr = tipoCntr, .navio = navio, .cliente = cliente});
    }
    return l;
}

// The export return shows the unit of released visit `id`: its number typed and the box left.
QWidget* mostraUnidadeDaVisita(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    return digitaContainer(tela, numero);
}

// A new gate-in shows the unit of pre-registration `id` as the clerk reaches it: its number typed and
// the box left.
QWidget* mostraUnidadeDoPreCadastro(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE PRECAD_ID = ?"), {id}).toString();
    return digitaContainer(tela, numero);
}

// The unit of pre-registration `id`, and the visit the gate-in opened for it (0 before the save).
qint64 unidadeDoPreCadastro(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT K.CNTR_ID FROM CONTAINER K INNER JOIN PRECADRECEB P ON P.PRECAD_CONTAINER = K.CNTR_NUMERO "
                                   "WHERE P.PRECAD_ID = ?"),
                    {id})
        .toLongLong();
}
qint64 visitaDoPreCadastro(db::Connection& c, qint64 id)
{
    return c.scalar(QStringLiteral("SELECT MAX(R.CRUN_ID) FROM CNTR_RUN R INNER JOIN PRECADRECEB P ON P.PRECAD_CONTAINER = R.CRUN_NUMERO "
                                   "WHERE P.PRECAD_ID = ?"),
                    {id})
        .toLongLong();
}

template <class Form>
QWidget* abreEntradaNova(ContextoIdaEVolta&)
{
    auto* f = new Form;
    mostra(f);
    return f;
}

// The unit's register row: the gate-in shows its tare, MGW and manufacture and writes them back; the
// save asks for each.
OutraLinhaIdaEVolta unidadeDaEntrada()
{
    return {.tabela = QStringLiteral("CONTAINER"),
            .campoId = QStringLiteral("CNTR_ID"),
            .colunas = {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD")},
            .id = unidadeDoPreCadastro,
            .marcada = true,
            // The month of manufacture is shown as month and year and written as day 01 of that month.
            .lidas = {QStringLiteral("CNTR_MFR_DATE")},
            .semMarcador = {QStringLiteral("CNTR_NUMERO")},
            .exigidas = {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_MFR_DATE")}};
}

// The new visit: read by check a) for anything of the unit shown before.
OutraLinhaIdaEVolta visitaDaEntrada(QStringList colunas)
{
    return {.tabela = QStringLiteral("CNTR_RUN"), .campoId = QStringLiteral("CRUN_ID"), .colunas = std::move(colunas), .id = visitaDoPreCadastro};
}

// What the discharge list and the schedule pre-fill, as the K rows see them.
OutraLinhaIdaEVolta linhaDaDescarga()
{
    return {.tabela = QStringLiteral("SCHE_CNTR"),
            .campoId = QStringLiteral("SCNTR_ID"),
            .colunas = {QStringLiteral("SCHE_OBS"), QStringLiteral("SCHE_SOLSERV")},
            .id = [](db::Connection& c, qint64 id) {
                return c.scalar(QStringLiteral("SELECT MAX(SCNTR_ID) FROM SCHE_CNTR WHERE CNTR_ID = ?"), {unidadeDoPreCadastro(c, id)}).toLongLong();
            },
            .marcada = true,
            // The number the list is kept by and its kind.
            .semMarcador = {QStringLiteral("SCHE_NUMERO"), QStringLiteral("SCHE_TIPO")},
            .fonte = true};
}
OutraLinhaIdaEVolta scheduleDaDescarga()
{
    return {.tabela = QStringLiteral("SCHEDULE"),
            .campoId = QStringLiteral("SCHE_ID"),
            .colunas = {QStringLiteral("SCHE_VIAGEM")},
            .id = [](db::Connection& c, qint64 id) {
                return c.scalar(QStringLiteral("SELECT MAX(SCHE_ID) FROM SCHE_CNTR WHERE CNTR_ID = ?"), {unidadeDoPreCadastro(c, id)}).toLongLong();
            },
            .marcada = true,
            .fonte = true};
}

// What a new gate-in's visit holds: the columns its save writes.
QStringList colunasDaVisitaNova(std::initializer_list<const char*> proprias)
{
    QStringList r{QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                  QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"),
                  QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"), QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"),
                  QStringLiteral("CRUN_INTER_IN"), QStringLiteral("PRECAD_ID_IN")};
    for (const char* c : proprias)
        r << QString::fromLatin1(c);
    return r;
}

// What the pre-registration's look-up reads: kept by the save but for its closing.
QStringList colunasDoPreCadastro()
{
    return {QStringLiteral("PRECAD_COMPLETED"), QStringLiteral("PRECAD_CONTAINER"), QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_DATA"),
            QStringLiteral("PRECAD_PLACA"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRE_STATUS"), QStringLiteral("PRECAD_RECUSA")};
}

// The pre-registration's number, kind and state select it, its modality is a list's code; its plate and CPF are held to their patterns by
// the plate and CPF checks the fill runs.
const QStringList kSemMarcadorDoPreCadastro{QStringLiteral("PRECAD_CONTAINER"), QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_PLACA"),
                                            QStringLiteral("PRECAD_RG"), QStringLiteral("PRE_STATUS"), QStringLiteral("PRECAD_MARCA")};

// A new gate-in's row: the unit's pre-registration is the row shown (`lidas`: what the kind's look-up
// reads of it beside the shared columns); a save closes it.
TelaIdaEVolta linhaEntradaNova(std::string nome, LinhasIdaEVolta (*semeia)(db::Connection&), QWidget* (*abre)(ContextoIdaEVolta&),
                               QList<OutraLinhaIdaEVolta> outras, QString formulario, const QStringList& lidas = {})
{
    return {.nome = std::move(nome),
            .tabela = QStringLiteral("PRECADRECEB"),
            .campoId = QStringLiteral("PRECAD_ID"),
            .colunas = colunasDoPreCadastro() + lidas,
            // The gate-in closes the pre-registration it used.
            .reescritas = {QStringLiteral("PRECAD_COMPLETED")},
            .semeia = [semeia](ContextoIdaEVolta& x) { return semeia(x.c); },
            .abre = abre,
            .mostra = mostraUnidadeDoPreCadastro,
            .outrasLinhas = std::move(outras),
            .semMarcador = kSemMarcadorDoPreCadastro,
            .formularios = {std::move(formulario)},
            .limpaAoGravar = true};
}

// The export return of a unit that left by an export release: the released visit is the row shown
// (it is read, not written); the new visit comes after it.
TelaIdaEVolta linhaDevolucaoExportacaoNova()
{
    const auto novaVisita = [](db::Connection& c, qint64 saida) {
        return c.scalar(QStringLiteral("SELECT MAX(CRUN_ID) FROM CNTR_RUN WHERE CRUN_ID > ? AND CRUN_NUMERO = "
                                       "(SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?)"),
                        {saida, saida})
            .toLongLong();
    };
    OutraLinhaIdaEVolta visita = visitaDaEntrada(
        colunasDaVisitaNova({"NAV_ID_IN", "VIAGEM_IN", "CLIENTE_ID_IN", "SOLIC_SERV_IN", "BKG_ID_CANCEL", "BKG_NUM_CANCEL"}));
    visita.id = novaVisita;
    OutraLinhaIdaEVolta unidade = unidadeDaEntrada();
    unidade.id = [](db::Connection& c, qint64 saida) {
        return c.scalar(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {saida}).toLongLong();
    };
    return {.nome = "DevolucaoExportacaoNova",
            .tabela = QStringLiteral("CNTR_RUN"),
            .campoId = QStringLiteral("CRUN_ID"),
            .colunas = {QStringLiteral("VIAGEM_OUT"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("BKG_ID"), QStringLiteral("CLIENTE_ID_OUT"),
                        QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("NAV_ID_OUT"), QStringLiteral("CRUN_HANDLING_IN"),
                        QStringLiteral("DATA_OUT"), QStringLiteral("ACTVY_ID_OUT")},
            .semeia = [](ContextoIdaEVolta& x) { return semeiaDevolucoesExportacaoNovas(x.c); },
            .abre = abreEntradaNova<frmRecVzExp>,
            .mostra = mostraUnidadeDaVisita,
            .outrasLinhas = {unidade, visita},
            .lidas = {QStringLiteral("CRUN_NUMERO"), QStringLiteral("CRUN_COMPLETED"), QStringLiteral("ACTVY_ID_IN"), QStringLiteral("BKG_ID_CANCEL"),
                      QStringLiteral("BKG_NUM_CANCEL"), QStringLiteral("PRECAD_ID_IN"), QStringLiteral("VIAGEM_IN"), QStringLiteral("OBS_IN"),
                      QStringLiteral("CRUN_INTER_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("DATA_IN"),
                      QStringLiteral("ARM_ID"), QStringLiteral("DEPOT_ID"), QStringLiteral("CNTR_ID")},
            // The number the look-up finds it by, the activities that decide the kind of entry, the ids of
            // other rows (booking, pre-registration, unit, line) and the truck's plate and driver.
            .semMarcador = {QStringLiteral("CRUN_NUMERO"), QStringLiteral("ACTVY_ID_IN"), QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("BKG_ID"),
                            QStringLiteral("BKG_ID_CANCEL"), QStringLiteral("PRECAD_ID_IN"), QStringLiteral("CNTR_ID"), QStringLiteral("ARM_ID"),
                            QStringLiteral("DEPOT_ID"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN")},
            .formularios = {QStringLiteral("frmRecVzExp")},
            .limpaAoGravar = true};
}

const std::vector<TelaIdaEVolta>& telasEntradasNovas()
{
    static const std::vector<TelaIdaEVolta> r{
        [] {
            TelaIdaEVolta t = linhaEntradaNova("DescargaNova", semeiaDescargasNovas, abreEntradaNova<frmRecDescVazios>,
                                               {unidadeDaEntrada(),
                                                visitaDaEntrada(colunasDaVisitaNova({"SOLIC_SERV_IN", "NAV_ID_IN", "VIAGEM_IN", "PORT_ID_IN",
                                                                                     "TERM_ID_IN"})),
                                                linhaDaDescarga(), scheduleDaDescarga()},
                                               QStringLiteral("frmRecDescVazios"));
            return t;
        }(),
        // The driver's name is the one registered for the CPF.
        linhaEntradaNova("TransferenciaNova", semeiaTransferenciasNovas, abreEntradaNova<frmRecTransVz>,
                         {unidadeDaEntrada(), visitaDaEntrada(colunasDaVisitaNova({"SOLIC_SERV_IN", "CRUN_DOC_IN", "TERM_ID_IN"}))},
                         QStringLiteral("frmRecTransVz"), {QStringLiteral("PRECAD_MOTOR")}),
        [] {
            TelaIdaEVolta t = linhaEntradaNova(
                "DevolucaoImportacaoNova", semeiaDevolucoesImportacaoNovas, abreEntradaNova<frmRecDescImpNew>,
                {unidadeDaEntrada(),
                 visitaDaEntrada(colunasDaVisitaNova({"NAV_ID_IN", "VIAGEM_IN", "CLIENTE_ID_IN", "CRUN_BL", "PORT_ID_IN", "CRUN_MARCA_IN"}))},
                QStringLiteral("frmRecDescImpNew"),
                {QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_BL"), QStringLiteral("VIAGEM"), QStringLiteral("OVER_DATA"),
                 QStringLiteral("PRECAD_MARCA"), QStringLiteral("PRECAD_OFF_HIRE")});
            // Unit A's line asks for the bill of lading.
            t.exigidas = {QStringLiteral("PRECAD_BL")};
            return t;
        }(),
        linhaDevolucaoExportacaoNova(),
    };
    return r;
}

// Where a new gate-in copies what its sources pre-filled: the visit's column, from "TABLE.COLUMN" of
// a source (as row K1 marks it).
struct CopiaDaEntrada {
    std::string tela;
    QString coluna, origem;
    int largura = 0;  // the visit's column is narrower than the source: what it holds of it
};
const CopiaDaEntrada kCopiasDasEntradas[] = {
    {"DescargaNova", QStringLiteral("OBS_IN"), QStringLiteral("SCHE_CNTR.SCHE_OBS"), 400},
    {"DescargaNova", QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("SCHE_CNTR.SCHE_SOLSERV")},
    {"DescargaNova", QStringLiteral("VIAGEM_IN"), QStringLiteral("SCHEDULE.SCHE_VIAGEM")},
    {"DevolucaoImportacaoNova", QStringLiteral("CRUN_BL"), QStringLiteral("PRECAD_BL")},
    {"DevolucaoImportacaoNova", QStringLiteral("VIAGEM_IN"), QStringLiteral("VIAGEM")},
    {"DevolucaoExportacaoNova", QStringLiteral("VIAGEM_IN"), QStringLiteral("VIAGEM_OUT")},
    {"DevolucaoExportacaoNova", QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("SOLIC_SERV_IN")},
};

class IdaEVoltaEntradasNovasCatalogo : public IdaEVoltaEntradasNovas {};

QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaEntradasNovasCatalogo)

// Row K1's sources pre-fill a new gate-in that is saved untouched: each value shown arrives whole in the
// visit's column the save copies it to (a text of its source's full width).
TEST_P(IdaEVoltaEntradasNovasCatalogo, PreenchidoDaOrigemChegaInteiroNaVisita)
{
    const QVariantMap k1 = escreveK(linhas_.a, LinhaK::K1);
    abre();
    ASSERT_TRUE(mostra(linhas_.a));
    ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    const qint64 visita = visitaDoPreCadastro(c(), linhas_.a);
    ASSERT_GT(visita, 0);
    bool alguma = false;
    for (const CopiaDaEntrada& cp : kCopiasDasEntradas) {
        if (cp.tela != caso().nome)
            continue;
        alguma = true;
        SCOPED_TRACE(cp.coluna.toStdString());
        if (caso().falhasConhecidas.contains(cp.origem))
            continue;
        ASSERT_TRUE(k1.contains(cp.origem)) << cp.origem.toStdString() << " não foi marcada";
        const QVariant guardado = c().scalar(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(cp.coluna), {visita});
        const QString origem = k1.value(cp.origem).toString();
        EXPECT_EQ(guardado.toString(), cp.largura > 0 ? origem.left(cp.largura) : origem);
    }
    if (!alguma)
        GTEST_SKIP() << "a tela não copia valor de origem para a visita";
    pulaFalhasConhecidas();
}

INSTANTIATE_TEST_SUITE_P(EntradasNovas, IdaEVoltaEntradasNovasCatalogo,
                         ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), ::testing::ValuesIn(telasEntradasNovas())),
                         nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
