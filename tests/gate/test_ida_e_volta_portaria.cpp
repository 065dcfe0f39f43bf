// The gate-in corrections and the visit maintenance through the round trip of a stored row
// (tests/support/IdaEVolta.h): a visit shown again for correction and saved untouched comes back as it
// was, nothing of the unit shown before stays in it, and another workstation's change is not written over.

#include "support/DigitadosAmpliados.h"
#include "IdaEVoltaDaPortaria.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "gate/dados/Transferencia.h"
#include "gate/frmRecDescVazios.h"
#include "gate/frmRecDescVaziosLocacao.h"
#include "gate/frmLibVzOnHireLocacao.h"
#include "gate/frmLibVzEmb.h"
#include "gate/frmLibVzEmbExpress.h"
#include "gate/frmLibVzExp.h"
#include "gate/frmLibVzExpInt.h"
#include "gate/frmLibVzTransf.h"
#include "gate/frmLibVenda.h"
#include "gate/frmLibVzOffHire.h"
#include "gate/frmLibVzOnHire.h"
#include "gate/frmLibVzSubLeasing.h"
#include "gate/frmRecDescImpNew.h"
#include "gate/frmRecVzExp.h"
#include "gate/frmRecVzOffHire.h"
#include "gate/frmRecVzOnHire.h"
#include "gate/frmRecTransVz.h"
#include "gate/FormulariosPortaria.h"
#include "gate/manutencao/dados/Correcao.h"
#include "gate/manutencao/frmManutEntrada.h"
#include "gate/manutencao/frmManutSaida.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <set>

namespace qv::test {
namespace {

class IdaEVoltaPortaria : public IdaEVoltaDaPortaria {};

constexpr int kIvDeposito = 1, kIvLinha = 3, kIvLinhaB = 4, kIvNavio = 30, kIvNavioB = 35, kIvPorto = 31, kIvPortoB = 36,
              kIvTerminal = 33, kIvTerminalB = 34, kIvTransp = 10, kIvTranspB = 11, kIvMoto = 20, kIvMotoB = 21;
constexpr int kIvTipoDry = 501, kIvTipoReefer = 502;
const QString kIvNumeroA = QStringLiteral("MSCU123456") + QString::number(DigitoCntr(QStringLiteral("MSCU123456")));
const QString kIvNumeroB = QStringLiteral("TCLU765432") + QString::number(DigitoCntr(QStringLiteral("TCLU765432")));

// The registers the gate-ins name, two of each kind a box shows (A's and B's).
void semeiaRegistrosPortaria(db::Connection& c)
{
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_INTERCAMBIO = 41"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'RIO', 'DEPOT RIO', 1)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'MSC', 'MEDITERRANEAN', 'A', 'T')"),
           {kIvLinha});
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (?, 'HLC', 'HAPAG', 'A', 'T')"),
           {kIvLinhaB});
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '22G1', 'DRY VAN 20 PES', 'DRY 20', 20, 'S')"),
           {kIvTipoDry});
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(?, '45R1', 'REEFER HIGH CUBE', 'REEFER 40', 40, 'R')"),
           {kIvTipoReefer});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'RAP', 'TRANSPORTES RAPIDO')"), {kIvTransp});
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (?, 'LEN', 'TRANSPORTES LENTO')"), {kIvTranspB});
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, '12345678909', '12345678909', "
                          "'JOSE DA SILVA')"),
           {kIvMoto});
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES (?, '11144477735', '11144477735', "
                          "'MARIA DAS DORES')"),
           {kIvMotoB});
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'MSCA', 'MSC ANNA')"), {kIvNavio});
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (?, 'HLBE', 'HAPAG BERLIN')"), {kIvNavioB});
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRSSZ', 'SANTOS')"), {kIvPorto});
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (?, 'BRRIO', 'RIO')"), {kIvPortoB});
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'BTP', 'BRASIL TERMINAL')"), {kIvTerminal});
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (?, 'DPW', 'DP WORLD')"), {kIvTerminalB});
}

qint64 unidadeIv(db::Connection& c, const QString& numero, int tipo, const QVariant& tara, const QVariant& payload, const QDate& fabricacao)
{
    return c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE) VALUES (?, ?, ?, ?, ?) "
                                   "RETURNING CNTR_ID"),
                    {numero, tipo, tara, payload, fabricacao})
        .toLongLong();
}

// Row A of a gate-in visit has the edges its boxes show: a blank voyage (not null), a null remark,
// service request and handling, the entry at midnight; row B other values in every box, with a remark
// of several lines.
LinhasIdaEVolta semeiaVisitasDeEntrada(db::Connection& c, int atividade)
{
    semeiaRegistrosPortaria(c);
    const qint64 cntrA = unidadeIv(c, kIvNumeroA, kIvTipoDry, 2200, 30480, QDate(2016, 7, 1));
    const qint64 cntrB = unidadeIv(c, kIvNumeroB, kIvTipoReefer, 3850.5, 32500, QDate(2019, 5, 1));
    const bool transferencia = atividade == dados::kEntradaTransferencia;
    const QString sql = QStringLiteral(
        "INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_IN, ARM_ID, ARM_ID_OUT, DEPOT_ID, DATA_IN, TRANSP_ID_IN, "
        "NAV_ID_IN, PORT_ID_IN, TERM_ID_IN, VIAGEM_IN, PLACA_IN, MOTOR_IN, OBS_IN, SOLIC_SERV_IN, CRUN_DOC_IN, MOTO_ID_IN, "
        "CRUN_HANDLING_IN, CRUN_INTER_IN, CRUN_STATUS) VALUES (?, ?, 'F', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'WS') "
        "RETURNING CRUN_ID");
    const QVariant nulo(QMetaType::fromType<QString>());
    LinhasIdaEVolta l;
    l.a = c.scalar(sql, {kIvNumeroA, cntrA, atividade, kIvLinha, kIvLinha, 1, QDateTime(QDate(2025, 3, 10), QTime(0, 0)), kIvTransp,
                         transferencia ? QVariant() : QVariant(kIvNavio), transferencia ? QVariant() : QVariant(kIvPorto),
                         transferencia ? dados::kTerminalTransferencia : kIvTerminal, QStringLiteral(""), QStringLiteral("ABC1D23"),
                         QStringLiteral("JOSE DA SILVA"), nulo, nulo, nulo, kIvMoto, nulo, 7})
              .toLongLong();
    l.b = c.scalar(sql, {kIvNumeroB, cntrB, atividade, kIvLinhaB, kIvLinhaB, 2, QDateTime(QDate(2025, 4, 2), QTime(17, 45)), kIvTranspB,
                         transferencia ? QVariant() : QVariant(kIvNavioB), transferencia ? QVariant() : QVariant(kIvPortoB),
                         transferencia ? dados::kTerminalTransferencia : kIvTerminalB, QStringLiteral("99S"), QStringLiteral("XYZ9A88"),
                         QStringLiteral("MARIA DAS DORES"), QStringLiteral("AVARIA NA PORTA\nPAINEL AMASSADO"), QStringLiteral("SS-77"),
                         QStringLiteral("DOC-B"), kIvMotoB, QStringLiteral("T"), 8})
              .toLongLong();
    return l;
}

// A gate-in screen shows a stored visit as the clerk reaches it: its number typed and the box left.
QWidget* mostraPeloNumero(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget*)
{
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    return digitaContainer(tela, numero);
}

// The unit's tare as the gate-in stored it on its register row.
QVariant taraDaVisita(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT K.CNTR_TARA FROM CONTAINER K INNER JOIN CNTR_RUN R ON R.CNTR_ID = K.CNTR_ID WHERE R.CRUN_ID = ?"),
                    {crunId});
}

// The tare box holds four characters; what it holds is read with either separator, and a text that is
// no number (or nothing) is refused with a message.
QVariant taraLida(const QString& digitado)
{
    QString t = digitado.left(4);
    const QVariant v = numeroDaCaixa(t);
    if (!v.isValid() || v.isNull())
        return {};
    return v;
}

QVariant mgwDaVisita(db::Connection& c, qint64 crunId)
{
    return c.scalar(QStringLiteral("SELECT K.CNTR_PAYLOAD FROM CONTAINER K INNER JOIN CNTR_RUN R ON R.CNTR_ID = K.CNTR_ID WHERE R.CRUN_ID = ?"),
                    {crunId});
}

// The MGW box holds five characters, read as the tare box is.
QVariant mgwLida(const QString& digitado)
{
    const QVariant v = numeroDaCaixa(digitado.left(5));
    if (!v.isValid() || v.isNull())
        return {};
    return v;
}

CaixaDigitada caixaMgw()
{
    return {.caixa = QStringLiteral("txtMGW"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .tipo = CaixaDigitada::Tipo::Numero,
            .esperado = mgwLida, .leGuardado = mgwDaVisita};
}

CaixaDigitada caixaTara()
{
    return {.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .tipo = CaixaDigitada::Tipo::Numero,
            .esperado = taraLida, .leGuardado = taraDaVisita};
}

CaixaDigitada caixaDataEntrada()
{
    return {.caixa = QStringLiteral("rozDTPEntrada"), .coluna = QStringLiteral("DATA_IN"), .tipo = CaixaDigitada::Tipo::Data,
            .esperado = [](const QString& t) -> QVariant {
                const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
                return d.isValid() ? QVariant(d) : QVariant();
            }};
}

CaixaDigitada caixaHoraEntrada()
{
    return {.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("DATA_IN"), .tipo = CaixaDigitada::Tipo::Hora,
            .esperado = [](const QString& t) -> QVariant {
                const QTime h = QTime::fromString(t, QStringLiteral("HH:mm"));
                return h.isValid() ? QVariant(QDateTime(QDate(2025, 3, 10), h)) : QVariant();
            }};
}

void outraMudaObservacao(db::Connection& o, qint64 a)
{
    o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_IN = 'MUDOU NA OUTRA ESTACAO' WHERE CRUN_ID = ?"), {a});
}

// Another workstation removes the visit, with the rows a gate-in's save hangs on it (its status row).
void outraExcluiVisita(db::Connection& o, qint64 a)
{
    for (const char* tabela : {"STATUS", "INSTRUCAO", "EST_EDI"})
        o.exec(QStringLiteral("DELETE FROM %1 WHERE CRUN_ID = ?").arg(QString::fromLatin1(tabela)), {a});
    o.exec(QStringLiteral("DELETE FROM CNTR_RUN WHERE CRUN_ID = ?"), {a});
}

// Row A of a released visit (a shipment gate-out) has the edges its boxes show: a blank remark and
// voyage, a null service request, handling and handling value, the release at midnight with seconds;
// row B other values in every box.
LinhasIdaEVolta semeiaVisitasDeSaida(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaDescarga);
    const QString sql = QStringLiteral(
        "UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, OBS_OUT = ?, CRUN_VL_OUT = ?, TRANSP_ID_OUT = ?, "
        "PLACA_OUT = ?, MOTOR_OUT = ?, MOTO_ID_OUT = ?, NAV_ID_OUT = ?, VIAGEM_OUT = ?, PORT_ID_DESC_OUT = ?, TERM_ID_OUT = ?, "
        "SOLIC_SERV_OUT = ?, CRUN_HANDLING_OUT = ?, LACRE_MAQUINA = ? WHERE CRUN_ID = ?");
    const QVariant nulo(QMetaType::fromType<QString>());
    c.exec(sql, {dados::kSaidaEmbarqueVazios, QDateTime(QDate(2025, 3, 12), QTime(0, 0, 37)), QStringLiteral(""),
                 QVariant(QMetaType::fromType<double>()), kIvTransp, QStringLiteral("ABC1D23"), QStringLiteral("JOSE DA SILVA"), kIvMoto,
                 kIvNavio, QStringLiteral(""), kIvPorto, kIvTerminal, nulo, nulo, QStringLiteral(""), l.a});
    c.exec(sql, {dados::kSaidaEmbarqueVazios, QDateTime(QDate(2025, 4, 5), QTime(16, 20)), QStringLiteral("SAIU COM AVARIA\nNA PORTA"), 80,
                 kIvTranspB, QStringLiteral("XYZ9A88"), QStringLiteral("MARIA DAS DORES"), kIvMotoB, kIvNavioB, QStringLiteral("77W"), kIvPortoB,
                 kIvTerminalB, QStringLiteral("SS-90"), QStringLiteral("T"), QStringLiteral("LM-1"), l.b});
    c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (71, 'LAZBK0001', 1, ?)"), {kIvLinha});
    return l;
}

// A correction form of visit maintenance opened on a visit as the list's double-click opens it (the
// registry's factory on the visit picked); the form shown before is closed first.
template <class Form>
QWidget* abreCorrecaoDaVisita(ContextoIdaEVolta&, QWidget*, qint64 id, QWidget* anterior)
{
    delete anterior;
    processa();
    repasse().CrunSelecionado = id;
    QWidget* f = Form::cria();
    if (f)
        mostra(f);
    return f;
}

// The hours tried in a corrected moment's hour box: beside the shared list, the hours past the day's
// last minute and past the hour's.
const QStringList kHorasCorrigidas = kHorasDigitadas + QStringList{QStringLiteral("24:00"), QStringLiteral("12:60")};

CaixaDigitada caixaHoraCorrigida(const QString& coluna, const QDate& dia, const QString& caixa = QStringLiteral("rozHora"))
{
    return {.caixa = caixa, .coluna = coluna, .tipo = CaixaDigitada::Tipo::Hora,
            .esperado = [dia](const QString& t) -> QVariant {
                const QTime h = QTime::fromString(t, QStringLiteral("HH:mm"));
                return h.isValid() ? QVariant(QDateTime(dia, h)) : QVariant();
            },
            .textos = kHorasCorrigidas};
}

// A release's date box: a real day is stored with the hour the hour box shows, any other text refused.
CaixaDigitada caixaDataDaLiberacao()
{
    return {.caixa = QStringLiteral("rozDTPSaida"), .coluna = QStringLiteral("DATA_OUT"), .tipo = CaixaDigitada::Tipo::Data,
            .esperado = [](const QString& t) -> QVariant {
                const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
                return d.isValid() ? QVariant(d) : QVariant();
            },
            .textos = kDatasDigitadas + QStringList{QStringLiteral("29/02/2027")}};
}

// Row A of a shipment release has the edges its boxes show: a blank remark and machinery seal, a null
// service request and handling, the release at midnight with seconds; row B other values in every box,
// on another booking, ship, terminal, port, carrier and driver.
LinhasIdaEVolta semeiaEmbarques(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaDescarga);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'OK'"));
    const QString booking = QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TIPO, ARM_ID, NAV_ID, VIAGEM, PORT_ID_DESC_OUT) "
                                           "VALUES (?, ?, 2, ?, ?, ?, ?)");
    c.exec(booking, {81, QStringLiteral("MSCBK001"), kIvLinha, kIvNavio, QStringLiteral("045W"), kIvPorto});
    c.exec(booking, {82, QStringLiteral("HLCBK002"), kIvLinhaB, kIvNavioB, QStringLiteral("77E"), kIvPortoB});
    const QString sql = QStringLiteral(
        "UPDATE CNTR_RUN SET CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, OBS_OUT = ?, TRANSP_ID_OUT = ?, PLACA_OUT = ?, "
        "MOTOR_OUT = ?, MOTO_ID_OUT = ?, NAV_ID_OUT = ?, VIAGEM_OUT = ?, PORT_ID_DESC_OUT = ?, TERM_ID_OUT = ?, SOLIC_SERV_OUT = ?, "
        "CRUN_HANDLING_OUT = ?, LACRE_PORTA = ?, LACRE_MAQUINA = ?, BKG_ID = ?, ARM_ID_OUT = ?, CRUN_INTER_OUT = ? WHERE CRUN_ID = ?");
    const QVariant nulo(QMetaType::fromType<QString>());
    c.exec(sql, {dados::kSaidaEmbarqueVazios, QDateTime(QDate(2025, 3, 12), QTime(0, 0, 37)), QStringLiteral(""), kIvTransp,
                 QStringLiteral("ABC1D23"), QStringLiteral("JOSE DA SILVA"), kIvMoto, kIvNavio, QStringLiteral("045W"), kIvPorto, kIvTerminal,
                 nulo, nulo, QStringLiteral("LT-100"), QStringLiteral(""), 81, kIvLinha, 50, l.a});
    c.exec(sql, {dados::kSaidaEmbarqueVazios, QDateTime(QDate(2025, 4, 5), QTime(16, 20)), QStringLiteral("SAIU COM AVARIA\nNA PORTA"),
                 kIvTranspB, QStringLiteral("XYZ9A88"), QStringLiteral("MARIA DAS DORES"), kIvMotoB, kIvNavioB, QStringLiteral("77E"), kIvPortoB,
                 kIvTerminalB, QStringLiteral("SS-90"), QStringLiteral("T"), QStringLiteral("LT-900"), QStringLiteral("LM-1"), 82, kIvLinhaB, 51,
                 l.b});
    return l;
}

// A release's save with its receipt left out (the print is no part of what is stored).
void gravaSemRecibo(ContextoIdaEVolta&, QWidget* editor)
{
    acha<QCheckBox>(editor, QStringLiteral("chkImpress"))->setChecked(false);
    clica(editor, QStringLiteral("cmdGravar"));
}

// The import return's visits: row A's client, port and bill of lading, with a blank remark; row B others.
LinhasIdaEVolta semeiaDevolucoesImportacao(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaImportacao);
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'IMP', 'IMPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRA IMPORTADORA')"));
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_IN = 40, VIAGEM_IN = '012N', CRUN_BL = 'BL-A01' WHERE CRUN_ID = ?"), {l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_IN = 41, CRUN_BL = 'BL-B77' WHERE CRUN_ID = ?"), {l.b});
    return l;
}

// The leasing gate-ins' visits: row A's lessor and the remark blank, row B others.
LinhasIdaEVolta semeiaEntradasLeasing(db::Connection& c, int atividade)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, atividade);
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (8, 'TEX', 'TEXTAINER', 'L', 'T')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (9, 'TRI', 'TRITON', 'L', 'T')"));
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LEAS_ID_IN = 8 WHERE CRUN_ID = ?"), {l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LEAS_ID_IN = 9 WHERE CRUN_ID = ?"), {l.b});
    return l;
}

// A road-transfer release: as the shipment release's rows, on activity 14 and without ship or voyage.
LinhasIdaEVolta semeiaTransferenciasSaida(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaEmbarques(c);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = 14, NAV_ID_OUT = NULL, VIAGEM_OUT = NULL, CRUN_DOC_OUT = NULL"));
    return l;
}

template <class Form>
QWidget* abreTela(ContextoIdaEVolta&)
{
    auto* f = new Form;
    mostra(f);
    return f;
}

// The export return's visits (activity 2): client and ship, a blank remark on A.
LinhasIdaEVolta semeiaDevolucoesExportacao(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaExportacao);
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP', 'EXPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRA EXPORTADORA')"));
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_IN = 40, VIAGEM_IN = '012N' WHERE CRUN_ID = ?"), {l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_IN = 41 WHERE CRUN_ID = ?"), {l.b});
    return l;
}

// The leasing releases' rows: as the shipment release's, on the activity given, with the lessor,
// client and reservation the activity names.
LinhasIdaEVolta semeiaLiberacoesLeasing(db::Connection& c, int atividade)
{
    LinhasIdaEVolta l = semeiaEmbarques(c);
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (8, 'TEX', 'TEXTAINER', 'L', 'T')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES (9, 'TRI', 'TRITON', 'L', 'T')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'CMP', 'COMPRADORA')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRA COMPRADORA')"));
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, NAV_ID_OUT = NULL, VIAGEM_OUT = NULL, PORT_ID_DESC_OUT = NULL"), {atividade});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LEAS_ID_OUT = 8, CLIENTE_ID_OUT = 40 WHERE CRUN_ID = ?"), {l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LEAS_ID_OUT = 9, CLIENTE_ID_OUT = 41 WHERE CRUN_ID = ?"), {l.b});
    return l;
}

// A release row of the leasing screens: its gate-out columns.
QStringList colunasLiberacaoLeasing()
{
    return {QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("PLACA_OUT"),
            QStringLiteral("MOTOR_OUT"), QStringLiteral("MOTO_ID_OUT"), QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("SOLIC_SERV_OUT"),
            QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("TERM_ID_OUT"),
            QStringLiteral("ARM_ID_OUT"), QStringLiteral("BKG_ID"), QStringLiteral("LEAS_ID_OUT"), QStringLiteral("CLIENTE_ID_OUT"),
            QStringLiteral("CRUN_INTER_OUT")};
}

TelaIdaEVolta linhaLiberacaoLeasing(std::string nome, int atividade, QWidget* (*abre)(ContextoIdaEVolta&))
{
    return {.nome = std::move(nome),
            .tabela = QStringLiteral("CNTR_RUN"),
            .campoId = QStringLiteral("CRUN_ID"),
            .colunas = colunasLiberacaoLeasing(),
            .semeia = [atividade](ContextoIdaEVolta& x) { return semeiaLiberacoesLeasing(x.c, atividade); },
            .abre = abre,
            .mostra = mostraPeloNumero,
            .grava = gravaSemRecibo,
            .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12)), caixaDataDaLiberacao()},
            .outraEstacao = [](db::Connection& o, qint64 a) {
                o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a});
            },
            .outraExclui = outraExcluiVisita};
}

// The export releases' rows (external or internal, by the activity): row A a dry unit of line MSC on
// its booking with a blank remark, machinery seal and reefer settings, a null handling, a service
// request the external release keeps in a box its line leaves hidden, the release at midnight with
// seconds; row B a reefer of line HLC on another booking, cargo, exporter, ship and ports, with a
// remark of several lines and every box filled. A visit's ship, voyage, ports, exporter and cargo are
// its booking's, as the release writes them.
LinhasIdaEVolta semeiaLiberacoesExportacao(db::Connection& c, int atividade)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaDescarga);
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (2, 'GER', 'GERAL')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'EXP1', 'EXPORTADORA UM')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'EXP2', 'EXPORTADORA DOIS')"));
    const QString booking = QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, BKG_TIPO, ARM_ID, CARG_ID, CLIENTE_ID, NAV_ID, VIAGEM, "
                                           "PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, BKG_TESTADO, BKG_GWT, BKG_EXPORTADOR) "
                                           "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 'F', 28000, ?)");
    c.exec(booking, {91, QStringLiteral("MSCEX001"), kIvLinha, 1, 40, kIvNavio, QStringLiteral("045W"), kIvPorto, kIvPortoB,
                     QStringLiteral("EXPORTADORA UM SA")});
    c.exec(booking, {92, QStringLiteral("HLCEX002"), kIvLinhaB, 2, 41, kIvNavioB, QStringLiteral("77E"), kIvPortoB, kIvPorto,
                     QStringLiteral("EXPORTADORA DOIS SA")});
    const QString linha = QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                                         "VALUES (?, ?, 1, 5, 1, 4)");
    c.exec(linha, {91, kIvTipoDry});
    c.exec(linha, {92, kIvTipoReefer});
    const bool externa = atividade == dados::kSaidaExportacao;
    const QString sql = QStringLiteral(
        "UPDATE CNTR_RUN SET CRUN_STATUS = 'OK', CRUN_COMPLETED = 'T', ACTVY_ID_OUT = ?, DATA_OUT = ?, BKG_ID = ?, ARM_ID_OUT = ?, "
        "CARG_ID = ?, CLIENTE_ID_OUT = ?, NAV_ID_OUT = ?, VIAGEM_OUT = ?, PORT_ID_DEST_OUT = ?, PORT_ID_DESC_OUT = ?, OBS_OUT = ?, "
        "LACRE_PORTA = ?, LACRE_EXPORT = ?, LACRE_MAQUINA = ?, TEMPERATURA = ?, UMIDIDADE = ?, VENTILACAO = ?, CRUN_HANDLING_OUT = ?, "
        "CRUN_INTER_OUT = ?, CRUN_PROBE = 'N', TRANSP_ID_OUT = ?, PLACA_OUT = ?, MOTOR_OUT = ?, MOTO_ID_OUT = ?, CRUN_RG_OUT = ?, "
        "SOLIC_SERV_OUT = ?, LACRE_VENT = ? WHERE CRUN_ID = ?");
    const QVariant nulo(QMetaType::fromType<QString>());
    const QVariant nuloId(QMetaType::fromType<qlonglong>());
    c.exec(sql, {atividade, QDateTime(QDate(2025, 3, 12), QTime(0, 0, 37)), 91, kIvLinha, 1, 40, kIvNavio, QStringLiteral("045W"), kIvPorto,
                 kIvPortoB, QStringLiteral(""), QStringLiteral("LT-100"), QStringLiteral("EXP-1"), QStringLiteral(""), QStringLiteral(""),
                 QStringLiteral(""), QStringLiteral(""), nulo, 50, externa ? QVariant(kIvTransp) : nuloId,
                 externa ? QVariant(QStringLiteral("ABC1D23")) : nulo, externa ? QVariant(QStringLiteral("JOSE DA SILVA")) : nulo,
                 externa ? QVariant(kIvMoto) : nuloId, externa ? QVariant(QStringLiteral("12345678909")) : nulo,
                 externa ? QVariant(QStringLiteral("OS-4471")) : nulo, nulo, l.a});
    c.exec(sql, {atividade, QDateTime(QDate(2025, 4, 5), QTime(16, 20)), 92, kIvLinhaB, 2, 41, kIvNavioB, QStringLiteral("77E"), kIvPortoB,
                 kIvPorto, QStringLiteral("SAIU COM AVARIA\nNA PORTA"), QStringLiteral("LT-900"), QStringLiteral("EXP-9"), QStringLiteral("LM-1"),
                 QStringLiteral("-18"), QStringLiteral("60"), QStringLiteral("25"), QStringLiteral("T"), 51,
                 externa ? QVariant(kIvTranspB) : nuloId, externa ? QVariant(QStringLiteral("XYZ9A88")) : nulo,
                 externa ? QVariant(QStringLiteral("MARIA DAS DORES")) : nulo, externa ? QVariant(kIvMotoB) : nuloId,
                 externa ? QVariant(QStringLiteral("11144477735")) : nulo, externa ? QVariant(QStringLiteral("SS-90")) : nulo,
                 externa ? QVariant(QStringLiteral("LV-1")) : nulo, l.b});
    return l;
}

// The columns an export release's correction writes: the release's own, and the truck's and driver's
// for the external one. The gate-out stamp is the server's clock and the gross weight the booking's
// (internal) or the truck pre-registration's (external): those the release itself rewrites.
QStringList colunasLiberacaoExportacao(bool externa)
{
    QStringList r{QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("NAV_ID_OUT"), QStringLiteral("VIAGEM_OUT"),
                  QStringLiteral("PORT_ID_DEST_OUT"), QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("CLIENTE_ID_OUT"), QStringLiteral("OBS_OUT"),
                  QStringLiteral("BKG_ID"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_EXPORT"), QStringLiteral("LACRE_MAQUINA"),
                  QStringLiteral("UMIDIDADE"), QStringLiteral("VENTILACAO"), QStringLiteral("TEMPERATURA"), QStringLiteral("CARG_ID"),
                  QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("ARM_ID_OUT"), QStringLiteral("CRUN_INTER_OUT"), QStringLiteral("CRUN_PROBE"),
                  QStringLiteral("AG_ID_OUT"), QStringLiteral("CRUN_PAYLOAD"), QStringLiteral("DATA_OUT_ATUA")};
    if (externa)
        r << QStringLiteral("TRANSP_ID_OUT") << QStringLiteral("PLACA_OUT") << QStringLiteral("MOTOR_OUT") << QStringLiteral("MOTO_ID_OUT")
          << QStringLiteral("CRUN_RG_OUT") << QStringLiteral("SOLIC_SERV_OUT") << QStringLiteral("LACRE_VENT") << QStringLiteral("LACRE_LONA")
          << QStringLiteral("PRECAD_ID_OUT") << QStringLiteral("CRUN_ID_GENSET");
    return r;
}

// The external release's rows leave with a genset coupled: row A's released visit with oil level, hour
// meter and tank seals (one blank), on A's booking, truck and interchange number; row B's with other
// values in every box, on B's.
LinhasIdaEVolta semeiaLiberacoesExportacaoComGenSet(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaLiberacoesExportacao(c, dados::kSaidaExportacao);
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(503, 'GENS', 'GERADOR', 'GENSET', 20, 'G')"));
    c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                          "VALUES (91, 503, 1, 2, 1, 1)"));
    const QString sql = QStringLiteral(
        "INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ACTVY_ID_OUT, ARM_ID, ARM_ID_OUT, DEPOT_ID, DATA_IN, DATA_OUT, "
        "CRUN_STATUS, CARG_ID, TERM_ID_IN, TERM_ID_OUT, BKG_ID, NAV_ID_OUT, VIAGEM_OUT, PORT_ID_DEST_OUT, PORT_ID_DESC_OUT, "
        "CLIENTE_ID_OUT, OBS_OUT, TRANSP_ID_OUT, PLACA_OUT, MOTOR_OUT, MOTO_ID_OUT, CRUN_OLEO, CRUN_HORIMETRO, CRUN_TQ01LAC01, "
        "CRUN_TQ01LAC02, CRUN_TQ02LAC01, CRUN_TQ02LAC02, CRUN_ID_GENSET, CRUN_INTER_OUT) VALUES (?, ?, 'T', 11, ?, ?, 1, ?, ?, 'OK', 1, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CRUN_ID");
    const auto genset = [&](const QString& numero, qint64 conteiner, int intercambio, const QVariantList& v) {
        const qint64 g = c.scalar(sql, QVariantList{numero, unidadeIv(c, numero, 503, 1800, 0, QDate(2018, 1, 1))} + v +
                                           QVariantList{conteiner, intercambio})
                             .toLongLong();
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_ID_GENSET = ? WHERE CRUN_ID = ?"), {g, conteiner});
    };
    genset(QStringLiteral("GENU123456"), l.a, 50,
           {kIvLinha, kIvLinha, QDateTime(QDate(2025, 3, 1), QTime(8, 0)), QDateTime(QDate(2025, 3, 12), QTime(0, 0, 37)), kIvTerminal,
            kIvTerminal, 91, kIvNavio, QStringLiteral("045W"), kIvPorto, kIvPortoB, 40, QStringLiteral(""), kIvTransp,
            QStringLiteral("ABC1D23"), QStringLiteral("JOSE DA SILVA"), kIvMoto, 40, 1234.5, QStringLiteral("TQ1"), QStringLiteral(""),
            QStringLiteral("TQ3"), QStringLiteral("TQ4")});
    genset(QStringLiteral("GENU654321"), l.b, 51,
           {kIvLinhaB, kIvLinhaB, QDateTime(QDate(2025, 4, 1), QTime(9, 30)), QDateTime(QDate(2025, 4, 5), QTime(16, 20)), kIvTerminalB,
            kIvTerminalB, 92, kIvNavioB, QStringLiteral("77E"), kIvPortoB, kIvPorto, 41, QStringLiteral("SAIU COM AVARIA\nNA PORTA"),
            kIvTranspB, QStringLiteral("XYZ9A88"), QStringLiteral("MARIA DAS DORES"), kIvMotoB, 75.5, 987.25, QStringLiteral("TB1"),
            QStringLiteral("TB2"), QStringLiteral("TB3"), QStringLiteral("TB4")});
    return l;
}

TelaIdaEVolta linhaLiberacaoExportacao(std::string nome, int atividade, QWidget* (*abre)(ContextoIdaEVolta&))
{
    return {.nome = std::move(nome),
            .tabela = QStringLiteral("CNTR_RUN"),
            .campoId = QStringLiteral("CRUN_ID"),
            .colunas = colunasLiberacaoExportacao(atividade == dados::kSaidaExportacao),
            .reescritas = {QStringLiteral("CRUN_PAYLOAD"), QStringLiteral("DATA_OUT_ATUA")},
            .semeia = [atividade](ContextoIdaEVolta& x) { return semeiaLiberacoesExportacao(x.c, atividade); },
            .abre = abre,
            .mostra = mostraPeloNumero,
            .grava = gravaSemRecibo,
            .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12)), caixaDataDaLiberacao()},
            .outraEstacao = [](db::Connection& o, qint64 a) {
                o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a});
            },
            .outraExclui = outraExcluiVisita};
}


// The texts the rental screens write cleaned: trimmed, upper case, without apostrophes.
QVariant textoLimpoDaLocacao(const QString&, const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString ? QVariant(v.toString().trimmed().toUpper().remove(QLatin1Char('\''))) : v;
}

// The rental contracts of rows A and B: each lists its unit, on its line, for the renter of a branch,
// running from two months ago to six months ahead.
void semeiaContratosLocacao(db::Connection& c, qint64 a, qint64 b, QString colunaDaVisita)
{
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (40, 'FRI', 'FRIGORIFICO SUL')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (41, 'OUT', 'OUTRO FRIGORIFICO')"));
    c.exec(QStringLiteral("INSERT INTO FILIAIS (FIL_ID, FIL_FANTASIA) VALUES (7, 'SANTOS')"));
    const QDate hoje = c.agoraServidor().date();
    for (auto [id, numero, cliente, linha, booking] : {std::tuple{a, "CTR-A100", 40, kIvLinha, "BKG-LOCA"},
                                                     std::tuple{b, "CTR-B200", 41, kIvLinhaB, "BKG-LOCB"}}) {
        c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID) VALUES (?, 1, ?)"), {QString::fromLatin1(booking), linha});
        const qint64 ctt = c.scalar(QStringLiteral("INSERT INTO CONTRATO (CTT_CONTRATO, CTT_DT_INICIO, CTT_DT_FIM, CLIENTE_ID, ARM_ID, FIL_ID, "
                                                   "BKG_NUMERO) VALUES (?, ?, ?, ?, ?, 7, ?) RETURNING CTT_ID"),
                                    {QString::fromLatin1(numero), hoje.addMonths(-2), hoje.addMonths(6), cliente, linha, QString::fromLatin1(booking)})
                               .toLongLong();
        c.exec(QStringLiteral("INSERT INTO CONTRATO_ITEM (CTT_ID, CNTR_ID) SELECT ?, CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {ctt, id});
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(colunaDaVisita), {ctt, id});
    }
}

// The rental return's open visits (activity 7), each under its own contract.
LinhasIdaEVolta semeiaDevolucoesLocacao(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaVisitasDeEntrada(c, dados::kEntradaLocacao);
    semeiaContratosLocacao(c, l.a, l.b, QStringLiteral("CTT_ID_IN"));
    // A remark as another screen may have left it: outer blanks, lower case, an apostrophe, accents.
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_IN = ? WHERE CRUN_ID = ?"), {QStringLiteral("  avaria d'água\nna porta  "), l.a});
    return l;
}

// The rental release's released visits (activity 19), each under its own contract, client and booking:
// row A's remark and machinery seal blank, its service request and handling null, out at midnight.
LinhasIdaEVolta semeiaLiberacoesLocacao(db::Connection& c)
{
    LinhasIdaEVolta l = semeiaEmbarques(c);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET ACTVY_ID_OUT = ?, NAV_ID_OUT = NULL, VIAGEM_OUT = NULL, PORT_ID_DESC_OUT = NULL, "
                          "CRUN_COMPLETED_LOCADO = 'F'"),
           {dados::kSaidaLocacao});
    semeiaContratosLocacao(c, l.a, l.b, QStringLiteral("CTT_ID_OUT"));
    for (auto [id, cliente, booking] : {std::tuple{l.a, 40, "BKG-LOCA"}, std::tuple{l.b, 41, "BKG-LOCB"}})
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CLIENTE_ID_OUT = ?, ONHIRE_BOOKING = ?, "
                              "BKG_ID = (SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = ?) WHERE CRUN_ID = ?"),
               {cliente, QString::fromLatin1(booking), QString::fromLatin1(booking), id});
    // A terminal seal as another screen may have left it: outer blanks, lower case, an apostrophe.
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_PORTA = ? WHERE CRUN_ID = ?"), {QStringLiteral(" lt-100'á "), l.a});
    return l;
}

const TelaIdaEVolta kTelasPortaria[] = {
    {.nome = "DescargaCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("NAV_ID_IN"),
                 QStringLiteral("VIAGEM_IN"), QStringLiteral("PORT_ID_IN"), QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"),
                 QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"), QStringLiteral("CRUN_TRANSP_VL_IN"), QStringLiteral("CRUN_HANDLING_IN"),
                 QStringLiteral("TERM_ID_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_INTER_IN"), QStringLiteral("DATA_IN_ATUA")},
     // The transport value is the line's tariff, the stamp the server's clock.
     .reescritas = {QStringLiteral("CRUN_TRANSP_VL_IN"), QStringLiteral("DATA_IN_ATUA")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaVisitasDeEntrada(x.c, dados::kEntradaDescarga); },
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new frmRecDescVazios;
         mostra(f);
         return f;
     },
     .mostra = mostraPeloNumero,
     .caixas = {caixaTara(), caixaMgw(), caixaDataEntrada(), caixaHoraEntrada()},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "TransferenciaCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("CRUN_DOC_IN"),
                 QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("TERM_ID_IN"), QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_INTER_IN"),
                 QStringLiteral("DATA_IN_ATUA")},
     .reescritas = {QStringLiteral("DATA_IN_ATUA")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaVisitasDeEntrada(x.c, dados::kEntradaTransferencia); },
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new frmRecTransVz;
         mostra(f);
         return f;
     },
     .mostra = mostraPeloNumero,
     .caixas = {caixaTara(), caixaMgw(), caixaDataEntrada(), caixaHoraEntrada()},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "ManutencaoSaida",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = manutencao::frmManutSaida::colunasCorrigidas(),
     // The correction of a shipment release writes the export seal and the reefer readings null.
     .reescritas = {QStringLiteral("LACRE_EXPORT"), QStringLiteral("TEMPERATURA"), QStringLiteral("UMIDIDADE"), QStringLiteral("VENTILACAO")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaVisitasDeSaida(x.c); },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { return new QWidget; },
     .mostra = abreCorrecaoDaVisita<manutencao::frmManutSaida>,
     .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12))},
     // Another client changes the booking of the release and saves first.
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET BKG_ID = 71 WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = outraExcluiVisita,
     .mensagemExcluida = dados::kVisitaCorrigidaNaoExiste},
    {.nome = "ManutencaoEntrada",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = manutencao::frmManutEntrada::colunasCorrigidas(),
     // The texts are written cleaned: trimmed, upper case, without apostrophes.
     .normaliza = [](const QString&, const QVariant& v) -> QVariant {
         return v.metaType().id() == QMetaType::QString ? QVariant(v.toString().trimmed().toUpper().remove(QLatin1Char('\''))) : v;
     },
     .semeia =
         [](ContextoIdaEVolta& x) {
             // The correction of a discharge asks for the voyage. Row A is a reefer whose moments carry
             // seconds, its PTI an hour of the day.
             LinhasIdaEVolta l = semeiaVisitasDeEntrada(x.c, dados::kEntradaDescarga);
             x.c.exec(QStringLiteral("UPDATE CNTR_RUN SET VIAGEM_IN = '012n', DATA_IN = ?, CRUN_OFIC_EST_IN = ?, CRUN_OFIC_EST_OUT = ?, "
                                     "CRUN_DT_VISTORIA = ?, CRUN_DATA_PTI = ? WHERE CRUN_ID = ?"),
                      {QDateTime(QDate(2025, 3, 10), QTime(0, 0, 41)), QDateTime(QDate(2025, 3, 11), QTime(9, 5, 12)),
                       QDateTime(QDate(2025, 3, 11), QTime(16, 40, 59)), QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30)),
                       QDateTime(QDate(2025, 3, 11), QTime(14, 30)), l.a});
             x.c.exec(QStringLiteral("UPDATE CONTAINER SET TYPE_ID = ? WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"),
                      {kIvTipoReefer, l.a});
             return l;
         },
     .abre = [](ContextoIdaEVolta&) -> QWidget* { return new QWidget; },
     .mostra = abreCorrecaoDaVisita<manutencao::frmManutEntrada>,
     // A workshop hour refused when its box is left keeps Gravar off: the refusal is already told.
     .grava =
         [](ContextoIdaEVolta&, QWidget* editor) {
             if (acha<QPushButton>(editor, QStringLiteral("cmdGravar"))->isEnabled())
                 clica(editor, QStringLiteral("cmdGravar"));
         },
     .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_IN"), QDate(2025, 3, 10)),
                caixaHoraCorrigida(QStringLiteral("CRUN_OFIC_EST_IN"), QDate(2025, 3, 11), QStringLiteral("rozEntHora")),
                // A real PTI day is stored as that day; a wrong one is refused.
                {.caixa = QStringLiteral("rozDTPTI"), .coluna = QStringLiteral("CRUN_DATA_PTI"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& t) -> QVariant {
                     const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
                     return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
                 },
                 .textos = {QStringLiteral("31/02/2026"), QStringLiteral("29/02/2027"), QStringLiteral("15/03/2026")}}},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita,
     .mensagemExcluida = dados::kVisitaCorrigidaNaoExiste},
    {.nome = "EmbarqueCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("PLACA_OUT"),
                 QStringLiteral("MOTOR_OUT"), QStringLiteral("MOTO_ID_OUT"), QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("SOLIC_SERV_OUT"),
                 QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("NAV_ID_OUT"),
                 QStringLiteral("VIAGEM_OUT"), QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("TERM_ID_OUT"), QStringLiteral("ARM_ID_OUT"),
                 QStringLiteral("BKG_ID"), QStringLiteral("CRUN_INTER_OUT"), QStringLiteral("DATA_OUT_ATUA")},
     .reescritas = {QStringLiteral("DATA_OUT_ATUA")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaEmbarques(x.c); },
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new frmLibVzEmb;
         mostra(f);
         return f;
     },
     .mostra = mostraPeloNumero,
     .grava = gravaSemRecibo,
     .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12)), caixaDataDaLiberacao()},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = outraExcluiVisita},
    {.nome = "EmbarqueExpressCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("PLACA_OUT"),
                 QStringLiteral("MOTOR_OUT"), QStringLiteral("MOTO_ID_OUT"), QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("SOLIC_SERV_OUT"),
                 QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("NAV_ID_OUT"),
                 QStringLiteral("VIAGEM_OUT"), QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("TERM_ID_OUT"), QStringLiteral("ARM_ID_OUT"),
                 QStringLiteral("BKG_ID"), QStringLiteral("CRUN_INTER_OUT")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaEmbarques(x.c); },
     .abre = abreTela<frmLibVzEmbExpress>,
     .mostra = mostraPeloNumero,
     .grava = gravaSemRecibo,
     .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12)), caixaDataDaLiberacao()},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = outraExcluiVisita},
    {.nome = "TransferenciaSaidaCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("PLACA_OUT"),
                 QStringLiteral("MOTOR_OUT"), QStringLiteral("MOTO_ID_OUT"), QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("SOLIC_SERV_OUT"),
                 QStringLiteral("CRUN_HANDLING_OUT"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_MAQUINA"),
                 QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("TERM_ID_OUT"), QStringLiteral("ARM_ID_OUT"), QStringLiteral("BKG_ID"),
                 QStringLiteral("CRUN_INTER_OUT")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaTransferenciasSaida(x.c); },
     .abre = abreTela<frmLibVzTransf>,
     .mostra = mostraPeloNumero,
     .grava = gravaSemRecibo,
     .caixas = {caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12)), caixaDataDaLiberacao()},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = outraExcluiVisita},
    {.nome = "DevolucaoImportacaoCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("NAV_ID_IN"), QStringLiteral("VIAGEM_IN"),
                 QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("CLIENTE_ID_IN"), QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_BL"),
                 QStringLiteral("PORT_ID_IN"), QStringLiteral("CRUN_INTER_IN")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaDevolucoesImportacao(x.c); },
     .abre = abreTela<frmRecDescImpNew>,
     .mostra = mostraPeloNumero,
     .caixas = {caixaTara(), caixaMgw(), caixaDataEntrada(), caixaHoraEntrada()},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "OnHireEntradaCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("TRANSP_ID_IN"),
                 QStringLiteral("LEAS_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_INTER_IN")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaEntradasLeasing(x.c, dados::kEntradaOnHire); },
     .abre = abreTela<frmRecVzOnHire>,
     .mostra = mostraPeloNumero,
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "DevolucaoExportacaoCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("NAV_ID_IN"), QStringLiteral("VIAGEM_IN"),
                 QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("CLIENTE_ID_IN"), QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("SOLIC_SERV_IN"),
                 QStringLiteral("CRUN_INTER_IN")},
     .semeia = [](ContextoIdaEVolta& x) { return semeiaDevolucoesExportacao(x.c); },
     .abre = abreTela<frmRecVzExp>,
     .mostra = mostraPeloNumero,
     .caixas = {caixaTara(), caixaMgw(), caixaDataEntrada(), caixaHoraEntrada()},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "OffHireEntradaCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("DATA_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("TRANSP_ID_IN"),
                 QStringLiteral("LEAS_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_INTER_IN")},
     .semeia =
         [](ContextoIdaEVolta& x) {
             // The off-hire's lessor is the visit's line, and its authorisation is on the visit.
             LinhasIdaEVolta l = semeiaEntradasLeasing(x.c, dados::kEntradaOffHire);
             for (auto [id, lessor, linha, doc] : {std::tuple{l.a, 8, kIvLinha, "OFF-A"}, std::tuple{l.b, 9, kIvLinhaB, "OFF-B"}}) {
                 const qint64 off = x.c.scalar(QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, ARM_ID, LEAS_ID) VALUES (?, ?, ?) RETURNING OFFHIRE_ID"),
                                               {QString::fromLatin1(doc), lessor, linha})
                                        .toLongLong();
                 x.c.exec(QStringLiteral("UPDATE CNTR_RUN SET ARM_ID = ?, ARM_ID_OUT = ?, LEAS_ID_IN = ?, OFFHIRE_ID = ? WHERE CRUN_ID = ?"),
                          {lessor, lessor, linha, off, id});
                 x.c.exec(QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, CRUN_ID, OFFCNTR_CRITERIO) "
                                         "SELECT ?, CNTR_ID, CRUN_ID, 'IICL' FROM CNTR_RUN WHERE CRUN_ID = ?"),
                          {off, id});
             }
             return l;
         },
     .abre = abreTela<frmRecVzOffHire>,
     .mostra = mostraPeloNumero,
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    linhaLiberacaoLeasing("OffHireSaidaCorrecao", dados::kSaidaOffHire, abreTela<frmLibVzOffHire>),
    [] {
        TelaIdaEVolta t = linhaLiberacaoLeasing("OnHireSaidaCorrecao", dados::kSaidaOnHire, abreTela<frmLibVzOnHire>);
        t.colunas << QStringLiteral("ONHIRE_ID") << QStringLiteral("ONHIRE_BOOKING");
        t.semeia = [](ContextoIdaEVolta& x) {
            // The on-hire release names its reservation.
            LinhasIdaEVolta l = semeiaLiberacoesLeasing(x.c, dados::kSaidaOnHire);
            for (auto [id, doc] : {std::pair{l.a, "RES-A"}, std::pair{l.b, "RES-B"}}) {
                const qint64 res = x.c.scalar(QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ARM_ID, LEAS_ID) VALUES (?, ?, ?, 8) "
                                                             "RETURNING ONHIRE_ID"),
                                              {QString::fromLatin1(doc), QDateTime(QDate(2025, 3, 1), QTime(0, 0)), kIvLinha})
                                       .toLongLong();
                x.c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR (ONHIRE_ID, CRUN_ID) VALUES (?, ?)"), {res, id});
                x.c.exec(QStringLiteral("UPDATE CNTR_RUN SET ONHIRE_ID = ?, ONHIRE_BOOKING = ? WHERE CRUN_ID = ?"), {res, QString::fromLatin1(doc), id});
            }
            return l;
        };
        return t;
    }(),
    linhaLiberacaoLeasing("VendaCorrecao", dados::kSaidaVenda, abreTela<frmLibVenda>),
    linhaLiberacaoLeasing("SubLeasingCorrecao", dados::kSaidaSubLeasing, abreTela<frmLibVzSubLeasing>),
    [] {
        TelaIdaEVolta t = linhaLiberacaoExportacao("ExportacaoCorrecao", dados::kSaidaExportacao, abreTela<frmLibVzExp>);
        t.semeia = [](ContextoIdaEVolta& x) { return semeiaLiberacoesExportacaoComGenSet(x.c); };
        // The genset's readings, on its tab, stored on its visit; letters are kept out of the box by its
        // key filter.
        for (auto [caixa, coluna] : {std::pair{"txtNumOleo", "CRUN_OLEO"}, std::pair{"txtHorimetro", "CRUN_HORIMETRO"}})
            t.caixas << CaixaDigitada{.caixa = QString::fromLatin1(caixa),
                                      .coluna = QString::fromLatin1(coluna),
                                      .tipo = CaixaDigitada::Tipo::Numero,
                                      // Its key filter lets no letter in: the box stays empty, 0.
                                      .esperado = [](const QString& t) -> QVariant {
                                          return t == QLatin1String("abc") ? QVariant(0.0) : lidoComZeroNaFrente(t);
                                      },
                                      .digita =
                                          [nome = QString::fromLatin1(caixa)](QWidget* editor, const QString& texto) {
                                              acha<QTabWidget>(editor, QStringLiteral("SSTab1"))->setCurrentIndex(1);
                                              processa();
                                              digita(editor, nome, texto);
                                              tecla(editor, nome, Qt::Key_Tab);
                                          },
                                      .tabela = QStringLiteral("CNTR_RUN"),
                                      .leGuardado = [col = QString::fromLatin1(coluna)](db::Connection& c, qint64 a) {
                                          return c.scalar(QStringLiteral("SELECT G.%1 FROM CNTR_RUN R INNER JOIN CNTR_RUN G ON "
                                                                         "G.CRUN_ID = R.CRUN_ID_GENSET WHERE R.CRUN_ID = ?")
                                                              .arg(col),
                                                          {a});
                                      }};
        // The genset's visit is written with the container's release: its cargo is always 1. The
        // correction's look-up shows it, so the catalogue's rows mark it too: its remark, moment and
        // interchange number are the container's; its voyage the booking's, its plate and driver the
        // truck's (held as on the container's visit), its link the container's visit and its gate-out
        // terminal its own gate-in's.
        t.outrasLinhas = {{.tabela = QStringLiteral("CNTR_RUN"),
                           .campoId = QStringLiteral("CRUN_ID"),
                           .colunas = {QStringLiteral("ACTVY_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("NAV_ID_OUT"),
                                       QStringLiteral("VIAGEM_OUT"), QStringLiteral("PORT_ID_DEST_OUT"), QStringLiteral("PORT_ID_DESC_OUT"),
                                       QStringLiteral("OBS_OUT"), QStringLiteral("TERM_ID_OUT"), QStringLiteral("CLIENTE_ID_OUT"),
                                       QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("PLACA_OUT"), QStringLiteral("MOTOR_OUT"),
                                       QStringLiteral("MOTO_ID_OUT"), QStringLiteral("CRUN_OLEO"), QStringLiteral("CRUN_HORIMETRO"),
                                       QStringLiteral("CRUN_TQ01LAC01"), QStringLiteral("CRUN_TQ01LAC02"), QStringLiteral("CRUN_TQ02LAC01"),
                                       QStringLiteral("CRUN_TQ02LAC02"), QStringLiteral("BKG_ID"), QStringLiteral("CRUN_ID_GENSET"),
                                       QStringLiteral("CRUN_INTER_OUT")},
                           .id = [](db::Connection& c, qint64 a) {
                               return c.scalar(QStringLiteral("SELECT CRUN_ID_GENSET FROM CNTR_RUN WHERE CRUN_ID = ?"), {a}).toLongLong();
                           },
                           .marcada = true,
                           .lidas = {QStringLiteral("CRUN_NUMERO")},
                           .semMarcador = {QStringLiteral("VIAGEM_OUT"), QStringLiteral("PLACA_OUT"), QStringLiteral("MOTOR_OUT"),
                                           QStringLiteral("CRUN_ID_GENSET"), QStringLiteral("TERM_ID_OUT")},
                           .iguais = {{QStringLiteral("OBS_OUT"), QStringLiteral("OBS_OUT")},
                                      {QStringLiteral("DATA_OUT"), QStringLiteral("DATA_OUT")},
                                      {QStringLiteral("CRUN_INTER_OUT"), QStringLiteral("CRUN_INTER_OUT")}}}};
        return t;
    }(),
    linhaLiberacaoExportacao("ExportacaoInternaCorrecao", dados::kSaidaExportacaoInterna, abreTela<frmLibVzExpInt>),
    {.nome = "DevolucaoLocacaoCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("DATA_IN"), QStringLiteral("CTT_ID_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("DEPOT_ID"),
                 QStringLiteral("ACTVY_ID_IN"), QStringLiteral("CRUN_NUMERO"), QStringLiteral("ARM_ID"), QStringLiteral("ARM_ID_OUT"),
                 QStringLiteral("TRANSP_ID_IN"), QStringLiteral("PLACA_IN"), QStringLiteral("MOTOR_IN"), QStringLiteral("OBS_IN"),
                 QStringLiteral("CNTR_ID"), QStringLiteral("MOTO_ID_IN"), QStringLiteral("CRUN_HANDLING_IN"), QStringLiteral("CRUN_INTER_IN")},
     .normaliza = textoLimpoDaLocacao,
     .semeia = [](ContextoIdaEVolta& x) { return semeiaDevolucoesLocacao(x.c); },
     .abre = abreTela<frmRecDescVaziosLocacao>,
     .mostra = mostraPeloNumero,
     .grava = gravaSemRecibo,
     .caixas = {caixaDataEntrada(), caixaHoraEntrada()},
     .outraEstacao = outraMudaObservacao,
     .outraExclui = outraExcluiVisita},
    {.nome = "LiberacaoLocacaoCorrecao",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_COMPLETED"), QStringLiteral("CRUN_COMPLETED_LOCADO"), QStringLiteral("ACTVY_ID_OUT"),
                 QStringLiteral("CLIENTE_ID_OUT"), QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("PLACA_OUT"), QStringLiteral("MOTOR_OUT"),
                 QStringLiteral("MOTO_ID_OUT"), QStringLiteral("DATA_OUT"), QStringLiteral("OBS_OUT"), QStringLiteral("LACRE_PORTA"),
                 QStringLiteral("LACRE_MAQUINA"), QStringLiteral("CTT_ID_OUT"), QStringLiteral("ONHIRE_BOOKING"), QStringLiteral("CRUN_HANDLING_OUT"),
                 QStringLiteral("SOLIC_SERV_OUT"), QStringLiteral("BKG_ID"), QStringLiteral("CRUN_INTER_OUT"), QStringLiteral("DATA_OUT_ATUA")},
     // The gate-out stamp is the server's clock.
     .reescritas = {QStringLiteral("DATA_OUT_ATUA")},
     .normaliza = textoLimpoDaLocacao,
     .semeia = [](ContextoIdaEVolta& x) { return semeiaLiberacoesLocacao(x.c); },
     .abre = abreTela<frmLibVzOnHireLocacao>,
     .mostra = mostraPeloNumero,
     .grava = gravaSemRecibo,
     .caixas = {caixaDataDaLiberacao(), caixaHoraCorrigida(QStringLiteral("DATA_OUT"), QDate(2025, 3, 12))},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET OBS_OUT = 'OUTRA' WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = outraExcluiVisita},
};

// The release and visit-maintenance screens again, with row A's texts as wide as their columns. The
// driver's name is the one registered for the CPF and the rental's booking its contract's: not tried.
std::vector<TelaIdaEVolta> telasComTextosLargos()
{
    const QStringList saida{QStringLiteral("OBS_OUT"), QStringLiteral("SOLIC_SERV_OUT"), QStringLiteral("LACRE_PORTA"),
                            QStringLiteral("LACRE_MAQUINA")};
    const QStringList exportacao{QStringLiteral("OBS_OUT"), QStringLiteral("LACRE_PORTA"), QStringLiteral("LACRE_MAQUINA"),
                                 QStringLiteral("TEMPERATURA"), QStringLiteral("UMIDIDADE"), QStringLiteral("VENTILACAO")};
    return comTextosLargos(kTelasPortaria,
                           {{"ManutencaoSaida", saida},
                            {"ManutencaoEntrada", {QStringLiteral("OBS_IN"), QStringLiteral("SOLIC_SERV_IN"), QStringLiteral("CRUN_POSICAO"),
                                                   QStringLiteral("VIAGEM_IN")}},
                            {"EmbarqueCorrecao", saida},
                            {"EmbarqueExpressCorrecao", saida},
                            {"TransferenciaSaidaCorrecao", saida},
                            {"OffHireSaidaCorrecao", saida},
                            {"OnHireSaidaCorrecao", saida},
                            {"VendaCorrecao", saida},
                            {"SubLeasingCorrecao", saida},
                            {"ExportacaoCorrecao", exportacao + QStringList{QStringLiteral("SOLIC_SERV_OUT"), QStringLiteral("LACRE_VENT")}},
                            {"ExportacaoInternaCorrecao", exportacao},
                            {"LiberacaoLocacaoCorrecao", saida}});
}

// Every typed box also gets the wider texts. The number boxes let no letter in, so "1e3" is typed as
// "13" (a box without a key filter, `comLetras`, reads it as the thousand it writes), and outer blanks
// are read away; a doubled or misplaced separator and a trailing sign make no number and are refused.
// A day that does not exist is refused, and so is 29/02/2028 in an entry's or a release's date, a
// moment later than now; an hour past the day's or the hour's end is refused, 23:59 stored.
void ampliaDigitadosPortaria(CaixaDigitada& cx, bool comLetras)
{
    const std::function<QVariant(const QString&)> base = cx.esperado;
    const auto junta = [&cx](const QStringList& proprios, const QStringList& ampliados) {
        QStringList r = cx.textos.isEmpty() ? proprios : cx.textos;
        for (const QString& t : ampliados)
            if (!r.contains(t))
                r << t;
        cx.textos = r;
    };
    switch (cx.tipo) {
    case CaixaDigitada::Tipo::Numero:
        junta(kNumerosDigitados, kNumerosAmpliados);
        cx.esperado = numeroAmpliado(base, comLetras);
        break;
    case CaixaDigitada::Tipo::Data:
        junta(kDatasDigitadas, kDatasAmpliadas);
        if (cx.caixa == QLatin1String("rozDTPEntrada") || cx.caixa == QLatin1String("rozDTPSaida"))
            cx.esperado = [base](const QString& t) -> QVariant { return kDatasAmpliadas.contains(t) ? QVariant() : base(t); };
        break;
    case CaixaDigitada::Tipo::Hora:
        junta(kHorasDigitadas, kHorasAmpliadas);
        break;
    }
}

// For the rows built from the catalogue: the columns a list, a register or another row holds (kept as
// seeded), the boxes the save requires, the columns the save fills from another, the faults still open
// and the forms each row's screen fills through its place.
std::vector<TelaIdaEVolta> telasPortaria()
{
    struct DoCatalogo {
        std::string nome;
        QStringList lidas, semMarcador, exigidas;
        QStringList formularios;
        QMap<QString, QString> iguais = {}, falhas = {};
    };
    const auto l = &nomes;
    // On every visit: the number the look-up finds it by; ids of other rows the catalogue does not
    // declare as references (the line of the release, the cargo, the gate-in's terminal, the off-hire
    // authorisation, the contracts and the reservation); the driver's name and identity, the ones
    // registered for the CPF; the plates, held to a plate's pattern by the plate check.
    const QStringList visita = l({"CRUN_NUMERO", "ARM_ID_OUT", "CARG_ID", "TERM_ID_IN", "OFFHIRE_ID", "CTT_ID_IN", "CTT_ID_OUT",
                                  "ONHIRE_ID", "CRUN_ID_GENSET", "MOTOR_IN", "MOTOR_OUT", "CRUN_RG_OUT", "PLACA_IN", "PLACA_OUT"});
    // A gate-in requires its moment; a release its own and reads the visit's entry to compare with it.
    const QStringList entrada = l({"DATA_IN"});
    // What a release's look-up of the visit reads of it beside what its save writes: the entry, the
    // gate-out boxes of another kind of release, the survey, survey-OK and workshop-exit moments it
    // checks the release against, the pre-registration used.
    const QStringList liberacao = l({"CRUN_NUMERO", "CNTR_ID", "ACTVY_ID_OUT", "ARM_ID", "ARM_ID_OUT", "DEPOT_ID", "CARG_ID",
                                     "PRECAD_ID_OUT", "CRUN_INTER_OUT", "SOLIC_SERV_OUT", "PLACA_OUT", "MOTOR_OUT", "OBS_OUT",
                                     "LACRE_PORTA", "LACRE_MAQUINA", "LACRE_VENT", "CRUN_DOC_OUT", "VIAGEM_OUT", "CRUN_RG_OUT",
                                     "CRUN_HANDLING_OUT", "DATA_IN", "DATA_OUT", "CRUN_DT_VISTORIA", "CRUN_DATAOK",
                                     "CRUN_OFIC_EST_OUT", "TRANSP_ID_OUT", "TERM_ID_OUT", "NAV_ID_OUT", "PORT_ID_DESC_OUT", "BKG_ID",
                                     "MOTO_ID_OUT"});
    // The leasing releases' look-up reads the lessor, the reservation and its booking, the buyer too.
    const QStringList liberacaoLeasing = liberacao + l({"LEAS_ID_OUT", "ONHIRE_ID", "ONHIRE_BOOKING", "CLIENTE_ID_OUT"});
    // The rental's look-up: the visit's gate-out boxes, the line and the contract.
    const QStringList locacao = l({"CRUN_NUMERO", "CNTR_ID", "ACTVY_ID_OUT", "DATA_IN", "DATA_OUT", "ARM_ID", "CRUN_INTER_OUT",
                                   "PLACA_OUT", "MOTOR_OUT", "OBS_OUT", "LACRE_PORTA", "LACRE_MAQUINA", "CRUN_HANDLING_OUT",
                                   "SOLIC_SERV_OUT", "ONHIRE_BOOKING", "TRANSP_ID_OUT", "MOTO_ID_OUT", "CTT_ID_OUT"});
    // The export releases' look-up: the visit's release boxes, the survey, workshop and PTI moments,
    // the genset and the appointment.
    const QStringList exportacao = l({"CRUN_NUMERO", "CNTR_ID", "ACTVY_ID_OUT", "ARM_ID", "ARM_ID_OUT", "BKG_ID", "DATA_IN",
                                      "DATA_OUT", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_OUT", "CRUN_DATA_PTI",
                                      "CRUN_INTER_OUT", "CRUN_HANDLING_OUT", "OBS_OUT", "LACRE_PORTA", "LACRE_EXPORT",
                                      "LACRE_MAQUINA", "UMIDIDADE", "TEMPERATURA", "VENTILACAO", "CRUN_PROBE", "CRUN_ID_GENSET",
                                      "CARG_ID", "DEPOT_ID", "AG_ID_OUT"});
    // A gate-in correction's look-up of the open visit: its entry boxes, the registers they name, the
    // pre-registration it came by, its document, mark and bill of lading.
    const QStringList entradaCorrigida = l({"CRUN_NUMERO", "CNTR_ID", "ACTVY_ID_IN", "CRUN_INTER_IN", "DATA_IN", "MOTOR_IN", "VIAGEM_IN",
                                            "PLACA_IN", "SOLIC_SERV_IN", "CRUN_DOC_IN", "OBS_IN", "CRUN_MARCA_IN", "CRUN_HANDLING_IN",
                                            "TERM_ID_IN", "PRECAD_ID_IN", "ARM_ID", "NAV_ID_IN", "PORT_ID_IN", "TRANSP_ID_IN",
                                            "MOTO_ID_IN", "DEPOT_ID", "CRUN_BL", "CLIENTE_ID_IN"});
    // The leasing gate-ins read besides the lessor, the off-hire authorisation and the contract.
    const QStringList entradaLeasingCorrigida = entradaCorrigida + l({"LEAS_ID_IN", "OFFHIRE_ID", "CTT_ID_IN"});
    // The export return reads the unit's newest visit: its entry, and the gate-out of a visit that left
    // (the booking, the one cancelled, the voyage, the client, carrier and vessel).
    const QStringList devolucaoExportacao = l({"CRUN_NUMERO", "CNTR_ID", "CRUN_COMPLETED", "ACTVY_ID_IN", "ACTVY_ID_OUT", "BKG_ID",
                                               "BKG_ID_CANCEL", "BKG_NUM_CANCEL", "PRECAD_ID_IN", "SOLIC_SERV_IN", "CRUN_HANDLING_IN",
                                               "VIAGEM_OUT", "VIAGEM_IN", "OBS_IN", "CRUN_INTER_IN", "MOTOR_IN", "PLACA_IN", "DATA_IN",
                                               "ARM_ID", "DEPOT_ID", "CLIENTE_ID_OUT", "TRANSP_ID_OUT", "NAV_ID_OUT", "CLIENTE_ID_IN",
                                               "TRANSP_ID_IN", "NAV_ID_IN", "MOTO_ID_IN"});
    // The external export release reads beside the export release's boxes the truck that takes it
    // out, its service order, vent and tarpaulin seals and the pre-registration used.
    const QStringList exportacaoExterna = exportacao + l({"PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "CRUN_RG_OUT", "TRANSP_ID_OUT",
                                                          "SOLIC_SERV_OUT", "LACRE_VENT", "LACRE_LONA", "PRECAD_ID_OUT"});
    const DoCatalogo kDoCatalogo[] = {
        // A correction opens a released visit only, a shipment's with its voyage, and asks for the
        // voyage of a discharge.
        {"ManutencaoSaida", {}, {}, l({"DATA_IN", "DATA_OUT", "VIAGEM_OUT"}), l({"frmManutSaida"})},
        {"ManutencaoEntrada", {}, {}, l({"DATA_IN", "VIAGEM_IN"}), l({"frmManutEntrada"})},
        // The discharge and the rental return read the visit's truck type too, used no further.
        {"DescargaCorrecao", entradaCorrigida + l({"TY_TRANSP_ID_IN"}), {}, entrada, l({"frmRecDescVazios"})},
        // The transfer's document is one of the registered transfers.
        {"TransferenciaCorrecao", entradaCorrigida, l({"CRUN_DOC_IN"}), entrada, l({"frmRecTransVz"})},
        {"EmbarqueCorrecao", liberacao, {}, l({"DATA_IN", "DATA_OUT", "VIAGEM_OUT", "LACRE_PORTA"}), l({"frmLibVzEmb"})},
        {"EmbarqueExpressCorrecao", liberacao, {}, l({"DATA_IN", "DATA_OUT", "VIAGEM_OUT", "LACRE_PORTA"}), l({"frmLibVzEmbExpress"})},
        {"TransferenciaSaidaCorrecao", liberacao, {}, l({"DATA_IN", "DATA_OUT"}), l({"frmLibVzTransf"})},
        {"DevolucaoImportacaoCorrecao", entradaCorrigida, {}, l({"DATA_IN", "CRUN_BL"}), l({"frmRecDescImpNew"})},
        {"OnHireEntradaCorrecao", entradaLeasingCorrigida, {}, entrada, l({"frmRecVzOnHire"})},
        {"DevolucaoExportacaoCorrecao", devolucaoExportacao, {}, entrada, l({"frmRecVzExp"})},
        {"OffHireEntradaCorrecao", entradaLeasingCorrigida, {}, entrada, l({"frmRecVzOffHire"})},
        {"OffHireSaidaCorrecao", liberacaoLeasing, {}, l({"DATA_IN", "DATA_OUT"}), l({"frmLibVzOffHire"})},
        // The reservation's document is the reservation's own.
        {"OnHireSaidaCorrecao", liberacaoLeasing, l({"ONHIRE_BOOKING"}), l({"DATA_IN", "DATA_OUT", "LACRE_PORTA"}), l({"frmLibVzOnHire"})},
        {"VendaCorrecao", liberacaoLeasing, {}, l({"DATA_IN", "DATA_OUT"}), l({"frmLibVenda"})},
        {"SubLeasingCorrecao", liberacaoLeasing, {}, l({"DATA_IN", "DATA_OUT"}), l({"frmLibVzSubLeasing"})},
        // The voyage is the booking's, as the release writes it; the probe is a list's code; the survey,
        // survey-OK and repair moments keep the seeded, earlier ones (the release is refused at or before them).
        {"ExportacaoCorrecao", exportacaoExterna, l({"VIAGEM_OUT", "CRUN_PROBE", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"}),
         l({"DATA_IN", "DATA_OUT"}), l({"frmLibVzExp"})},
        // The internal release is refused at or before the survey, survey-OK and repair moments: they
        // keep the seeded, earlier ones.
        {"ExportacaoInternaCorrecao", exportacao, l({"VIAGEM_OUT", "CRUN_PROBE", "CRUN_DT_VISTORIA", "CRUN_DATAOK", "CRUN_OFIC_EST_OUT"}), l({"DATA_IN", "DATA_OUT"}), l({"frmLibVzExpInt"})},
        {"DevolucaoLocacaoCorrecao", entradaLeasingCorrigida + l({"TY_TRANSP_ID_IN"}), {}, entrada, l({"frmRecDescVaziosLocacao"})},
        // The rental's booking is its contract's.
        {"LiberacaoLocacaoCorrecao", locacao, l({"ONHIRE_BOOKING"}), l({"DATA_IN", "DATA_OUT", "LACRE_PORTA"}), l({"frmLibVzOnHireLocacao"})},
    };
    std::vector<TelaIdaEVolta> r(std::begin(kTelasPortaria), std::end(kTelasPortaria));
    for (TelaIdaEVolta& t : r) {
        for (CaixaDigitada& cx : t.caixas)
            // The export return's MGW box has no key filter.
            ampliaDigitadosPortaria(cx, t.nome == "DevolucaoExportacaoCorrecao" && cx.caixa == QLatin1String("txtMGW"));
        for (const DoCatalogo& d : kDoCatalogo)
            if (t.nome == d.nome) {
                t.lidas = d.lidas;
                t.semMarcador = visita + d.semMarcador;
                // A gate screen empties itself after a save and stays open for the next unit.
                t.limpaAoGravar = !t.nome.starts_with("Manutencao");
                t.exigidas = d.exigidas;
                t.iguais = d.iguais;
                t.falhasConhecidas = d.falhas;
                t.formularios = d.formularios;
            }
    }
    return r;
}

// The rows the catalogue's checks run on: every row of the table (the export release's genset visit
// marked beside the container's).
std::vector<TelaIdaEVolta> telasDoCatalogo()
{
    return telasPortaria();
}

class IdaEVoltaPortariaCatalogo : public IdaEVoltaPortaria {};

QV_IDA_E_VOLTA(IdaEVoltaPortaria)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaPortariaCatalogo)
// The gate forms are registered as the fixture opens (the screens open one another by name): each is
// opened and closed once here.
void abreFormulariosPortaria()
{
    for (const QString& nome : formulariosRegistrados()) {
        delete criaFormulario(nome);
        processa();
    }
}

QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaPortariaCatalogo, telasPortaria, abreFormulariosPortaria)
// A gate-in visit holding what its boxes cannot show whole, as other screens store it: the entry
// moment with its seconds, texts as wide as their columns. Shown for correction and saved untouched,
// it comes back as stored.
TEST_P(IdaEVoltaPortaria, ValoresMaisLargosQueAsCaixasVoltamInteiros)
{
    static const std::set<std::string> entradas{"DescargaCorrecao",       "TransferenciaCorrecao",      "DevolucaoImportacaoCorrecao",
                                                "OnHireEntradaCorrecao",  "DevolucaoExportacaoCorrecao", "OffHireEntradaCorrecao",
                                                "DevolucaoLocacaoCorrecao"};
    if (!entradas.contains(caso().nome))
        GTEST_SKIP() << "não é uma correção de entrada";
    const auto largo = [](const char* inicio, int largura) { return QString::fromLatin1(inicio).leftJustified(largura, QLatin1Char('W')); };
    const std::pair<QString, QVariant> largos[] = {
        {QStringLiteral("DATA_IN"), QDateTime(QDate(2025, 3, 10), QTime(14, 30, 27))},
        {QStringLiteral("OBS_IN"), largo("OBS", 400)},
        {QStringLiteral("SOLIC_SERV_IN"), largo("OS", 30)},
        {QStringLiteral("VIAGEM_IN"), largo("V", 20)},
        {QStringLiteral("CRUN_BL"), largo("BL", 30)},
        {QStringLiteral("MOTOR_IN"), largo("JOSE", 60)},
    };
    for (const auto& [coluna, valor] : largos)
        if (comparadas().contains(coluna))
            c().exec(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(coluna), {valor, linhas_.a});
    // The register names the visit's driver as wide (the name a correction shows for his CPF).
    c().exec(QStringLiteral("UPDATE MOTORISTAS SET MOTO_NOME = ? WHERE MOTO_ID = ?"), {largo("JOSE", 60), kIvMoto});
    confereSemMudar(false);
}

// The export release after a unit that left with its genset: the unit shown next, without a genset of
// its own or coupled to a visit that is no genset, saved untouched, leaves that genset's visit as it was
// (and the visit it is coupled to), takes no genset and logs none.
class IdaEVoltaPortariaGenSet : public IdaEVoltaPortaria {};

TEST_P(IdaEVoltaPortariaGenSet, OGensetDaUnidadeMostradaAntesNaoEntraNaGravacao)
{
    const qint64 gensetB = c().scalar(QStringLiteral("SELECT CRUN_ID_GENSET FROM CNTR_RUN WHERE CRUN_ID = ?"), {linhas_.b}).toLongLong();
    ASSERT_GT(gensetB, 0);
    QStringList todas;
    for (const ColunaDoCatalogo& k : colunasDoCatalogo(c(), QStringLiteral("CNTR_RUN")))
        if (k.tipo != ColunaDoCatalogo::Tipo::Outro)
            todas << k.nome;
    const auto visita = [&](qint64 id) { return leDe(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), todas, id); };
    const std::pair<const char*, QVariant> acoplados[] = {
        {"sem genset", QVariant(QMetaType::fromType<qlonglong>())},
        {"acoplada a uma visita que não é genset", QVariant(linhas_.b)},
    };
    for (const auto& [quando, acoplado] : acoplados) {
        SCOPED_TRACE(quando);
        c().exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_ID_GENSET = ? WHERE CRUN_ID = ?"), {acoplado, linhas_.a});
        const QVariantMap antesGenset = visita(gensetB), antesB = visita(linhas_.b);
        abre();
        mostra(linhas_.b);
        ASSERT_TRUE(mostra(linhas_.a));
        EXPECT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(visita(gensetB), antesGenset) << "gravou no genset da unidade mostrada antes";
        EXPECT_EQ(visita(linhas_.b), antesB);
        const QVariant depois = c().scalar(QStringLiteral("SELECT CRUN_ID_GENSET FROM CNTR_RUN WHERE CRUN_ID = ?"), {linhas_.a});
        EXPECT_EQ(depois.isNull() ? 0 : depois.toLongLong(), acoplado.isNull() ? 0 : acoplado.toLongLong());
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM LOGS_TALVIK WHERE LOGS_DOC LIKE 'GENU%'")).toInt(), 0);
    }
}

// A visit whose optional texts are null, shown after another and saved untouched: each stays null (an
// empty box the clerk did not type into writes back what was stored, not a blank).
TEST_P(IdaEVoltaPortariaCatalogo, NulosGravadosSemMudarVoltamNulos)
{
    // A released visit without an interchange number gets the next one as it is corrected.
    const QStringList numerados{QStringLiteral("CRUN_INTER_IN"), QStringLiteral("CRUN_INTER_OUT")};
    const QVariantMap nulos = escreveK(linhas_.a, LinhaK::K2);
    abre();
    mostra(linhas_.b);
    mostra(linhas_.a);
    ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
    const QStringList comparar = comparadas();
    // The screen's own row; a marked row of another table comes back as "TABLE.COLUMN".
    QStringList daLinha;
    for (const QString& k : nulos.keys())
        if (!k.contains(QLatin1Char('.')))
            daLinha << k;
    const QVariantMap depois = leDe(caso().tabela, caso().campoId, daLinha, linhas_.a);
    for (auto it = depois.constBegin(); it != depois.constEnd(); ++it)
        if (comparar.contains(it.key(), Qt::CaseInsensitive) && !numerados.contains(it.key(), Qt::CaseInsensitive))
            EXPECT_TRUE(it.value().isNull()) << it.key().toStdString() << " guardou \"" << it.value().toString().toStdString() << "\"";
}

// A box the clerk empties is written as its release's rule says: the remark as a blank, the service
// request as null (a blank service request is none).
TEST_P(IdaEVoltaPortariaCatalogo, CaixaEsvaziadaPeloUsuarioGravaComoSuaRegra)
{
    struct Esvaziada {
        std::string tela;
        QString caixa, coluna;
        bool nula;
    };
    static const Esvaziada kEsvaziadas[] = {
        {"EmbarqueCorrecao", QStringLiteral("txtObs"), QStringLiteral("OBS_OUT"), false},
        {"EmbarqueCorrecao", QStringLiteral("txtDoc"), QStringLiteral("SOLIC_SERV_OUT"), true},
        {"TransferenciaSaidaCorrecao", QStringLiteral("txtObs"), QStringLiteral("OBS_OUT"), false},
        {"TransferenciaSaidaCorrecao", QStringLiteral("txtSolicServ"), QStringLiteral("SOLIC_SERV_OUT"), true},
        {"SubLeasingCorrecao", QStringLiteral("txtObs"), QStringLiteral("OBS_OUT"), false},
        {"LiberacaoLocacaoCorrecao", QStringLiteral("txtObs"), QStringLiteral("OBS_OUT"), false},
        {"LiberacaoLocacaoCorrecao", QStringLiteral("txtSolicServ"), QStringLiteral("SOLIC_SERV_OUT"), true},
    };
    bool algum = false;
    for (const Esvaziada& e : kEsvaziadas) {
        if (e.tela != caso().nome)
            continue;
        algum = true;
        SCOPED_TRACE(e.caixa.toStdString());
        c().exec(QStringLiteral("UPDATE CNTR_RUN SET %1 = 'X1' WHERE CRUN_ID = ?").arg(e.coluna), {linhas_.a});
        prompts.limpa();
        abre();
        QWidget* ed = mostra(linhas_.a);
        ASSERT_TRUE(ed);
        if (qobject_cast<QLineEdit*>(acha<QWidget>(ed, e.caixa))) {
            digita(ed, e.caixa, QStringLiteral("X"));
            tecla(ed, e.caixa, Qt::Key_Backspace);
        } else {
            tecla(ed, e.caixa, Qt::Key_A, Qt::ControlModifier);
            tecla(ed, e.caixa, Qt::Key_Backspace);
        }
        processa();
        ASSERT_TRUE(grava()) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        const QVariant v = c().scalar(QStringLiteral("SELECT %1 FROM CNTR_RUN WHERE CRUN_ID = ?").arg(e.coluna), {linhas_.a});
        if (e.nula)
            EXPECT_TRUE(v.isNull()) << "guardou \"" << v.toString().toStdString() << "\"";
        else
            EXPECT_TRUE(!v.isNull() && v.toString().trimmed().isEmpty()) << (v.isNull() ? "guardou nulo" : v.toString().toStdString());
    }
    if (!algum)
        GTEST_SKIP() << "sem caixa esvaziada nesta tela";
}

INSTANTIATE_TEST_SUITE_P(Portaria, IdaEVoltaPortaria, ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),
                                                                        ::testing::ValuesIn(telasPortaria())),
                         nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(Portaria, IdaEVoltaPortariaCatalogo,
                         ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), ::testing::ValuesIn(telasDoCatalogo())),
                         nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(PortariaTextosLargos, IdaEVoltaPortaria, combinaIdaEVolta(telasComTextosLargos()), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(Portaria, IdaEVoltaPortariaGenSet,
                         ::testing::Combine(::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), ::testing::ValuesIn([] {
                                                std::vector<TelaIdaEVolta> r;
                                                for (const TelaIdaEVolta& t : telasPortaria())
                                                    if (t.nome == "ExportacaoCorrecao")
                                                        r.push_back(t);
                                                return r;
                                            }())),
                         nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
