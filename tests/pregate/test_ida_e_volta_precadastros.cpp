// Both pre-registrations' edit windows through the round trip of a stored row (tests/support/IdaEVolta.h):
// the receipt pre-registration (frmZIRPreCadReceb, with the unit's register row it writes back) and the
// release pre-registration (frmZIRPreCadastro), each opened for Alterar as the open list does; and the
// import-return authorisation (frmZIRPreCadRecebAut) opened from its queue on a stored authorisation.

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Texto.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"
#include "pregate/dados/AutorizacaoRecebimento.h"
#include "pregate/frmZIRPreCadReceb.h"
#include "pregate/frmZIRPreCadastro.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QLocale>
#include <QTabWidget>

#include <memory>

namespace qv::test {
namespace {

class IdaEVoltaPreCadastros : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        Sessao& s = sessao();
        s.DepotId = 1;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
        repasse() = Repasse{};
    }
    // A workstation in Brazil: "1.000" is a thousand.
    LocalDaEstacao local_{QLocale(QLocale::Portuguese, QLocale::Brazil)};
};

// The registers both windows pick from.
void semeiaRegistrosPreCad(db::Connection& c)
{
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'QUORVEL'"));
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1), "
                          "(2, 'RIO', 'DEPOT RIO', 1)"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRM', 'TRANSPORTES MAR'), "
                          "(10, 'TRX', 'TRX LOGISTICA')"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES "
                          "(501, '22G1', 'DRY 20', 20, 'S'), (502, '45R1', 'REEFER 40', 40, 'R')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO) VALUES "
                          "(3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A', 'T'), (25, 'HL', 'HAPAG LLOYD', 'A', 'T')"));
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (80, 'MSCA', 'MSC AURORA'), (81, 'HLB', 'HL BRASIL')"));
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (70, 'BRMAO', 'MANAUS'), (71, 'BRSSZ', 'SANTOS')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (90, 'TECON', 'TECON SANTOS'), (91, 'BTP', 'BTP')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (11, 'ALF', 'ALFA COMERCIO'), "
                          "(12, 'BET', 'BETA LTDA')"));
    c.exec(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_ID, MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES "
                          "(700, '52998224725', '52998224725', 'JOSÉ DA CONCEIÇÃO'), (702, '39053344705', '39053344705', 'ANA BETA')"));
}

// ---- Receipt pre-registration ----------------------------------------------------------------------

// Valid unit numbers (ISO 6346 check digit).
const QString kCntrReceb = QStringLiteral("CSQU3054383");
const QString kCntrRecebB = QStringLiteral("MSCU1234565");

LinhasIdaEVolta semeiaPreCadReceb(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPreCad(c);
    // The units' register rows: A's tare and MGW with decimals, a manufacture month.
    c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD, CNTR_MFR_DATE) VALUES "
                          "(600, ?, 501, 2200.5, 30480.25, '2015-06-01'), (601, ?, 502, 3900, 29000, NULL)"),
           {kCntrReceb, kCntrRecebB});
    const auto insere = [&](const QVariantList& v) {
        return c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, ACTVY_ID, PRECAD_COMPLETED, PRE_STATUS, PRECAD_CONTAINER, "
                                       "CNTR_ID, PRECAD_DATA, TYPE_ID, ARM_ID, TRANSP_ID, DEPOT_ID, PRECAD_PLACA, PRECAD_MOTOR, "
                                       "PRECAD_RG, MOTO_ID, NAV_ID, VIAGEM, CLIENTE_ID, PORT_ID, TERM_ID, PRECAD_BL, PRECAD_MARCA, "
                                       "OVER_DATA, PRECAD_OFF_HIRE) "
                                       "VALUES (0, 3, 'F', 'WS', ?, ?, ?, 501, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                        v)
            .toLongLong();
    };
    LinhasIdaEVolta l;
    // A: entry at midnight, a discharge-list date with seconds, an accented driver, no terminal, voyage
    // at its box's length, modality "PO", off-hire ticked.
    l.a = insere({kCntrReceb, 600, QDateTime(QDate(2026, 3, 9), QTime(0, 0, 27)), 3, 9, QStringLiteral("ABC1D23"),
                  QStringLiteral("JOSÉ DA CONCEIÇÃO"), QStringLiteral("52998224725"), 700, 80, QStringLiteral("012E"), 11, 70,
                  QVariant(QMetaType::fromType<qint64>()), QStringLiteral("BL-0001/A"), QStringLiteral("PO"),
                  QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12)), QStringLiteral("T")});
    // B: other values in every box A's load fills.
    l.b = insere({kCntrRecebB, 601, QDateTime(QDate(2026, 4, 20), QTime(17, 45)), 25, 10, QStringLiteral("XYZ9K88"),
                  QStringLiteral("ANA BETA"), QStringLiteral("39053344705"), 702, 81, QStringLiteral("777W"), 12, 71, 91,
                  QStringLiteral("HLBL99"), QStringLiteral("PA"), QDateTime(QDate(2026, 4, 1), QTime(9, 0)), QVariant(QMetaType::fromType<QString>())});
    return l;
}

QWidget* mostraPreCadReceb(ContextoIdaEVolta&, QWidget*, qint64 id, QWidget* anterior)
{
    // The list opens a new window for every Alterar.
    delete anterior;
    processa();
    repasse().PreCadRecebAlteracao = true;
    repasse().PreCadRecebId = id;
    auto* f = new frmZIRPreCadReceb(nullptr);
    mostra(f);
    f->resize(1300, 900);
    processa();
    return f;
}

// The round trip's number texts and the wider ones.
const QStringList kNumerosPreCad = kNumerosDigitados + kNumerosAmpliados;

// What the receipt window stores for a tare typed (four characters at most, only digits, signs and
// separators pass its key filter: letters and blanks leave it empty, which stores 0).
QVariant taraDigitada(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1.0;   // "1.00" is what the box takes
    if (t == QLatin1String("-5"))
        return {};
    // The filter drops the exponent's letter and the blanks; doubled or misplaced separators and a
    // trailing sign make no number.
    if (t == QLatin1String("1e3"))
        return 13.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    if (t == QLatin1String("2,,5") || t == QLatin1String("1.2.3") || t == QLatin1String("5-"))
        return {};
    return 0.0;
}

// The MGW box (five characters): a blank one leaves the register's value.
QVariant mgwDigitado(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1000.0;   // "1.000", a thousand in the workstation's format
    // An exponent reads, outer blanks are read away.
    if (t == QLatin1String("1e3"))
        return 1000.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    if (t.trimmed().isEmpty())
        return 30480.25;
    return {};
}

// A masked date or hour box takes the digits alone.
void digitaMascarado(QWidget* ed, const QString& caixa, const QString& t)
{
    digita(ed, caixa, QString(t).remove(QLatin1Char('/')).remove(QLatin1Char(':')));
    tecla(ed, caixa, Qt::Key_Tab);
}

// The entry date and hour boxes on the wider typed texts: days and hours that do not exist are refused;
// a typed day or hour takes the minute the boxes show.
const CaixaDigitada kDataAmpliadaPreCad{
    .caixa = QStringLiteral("rozDTPEntrada"),
    .coluna = QStringLiteral("PRECAD_DATA"),
    .tipo = CaixaDigitada::Tipo::Data,
    .esperado = [](const QString& t) -> QVariant {
        const QVariant d = diaDigitado(t);
        return d.isNull() ? QVariant() : QVariant(QDateTime(d.toDate(), QTime(0, 0)));
    },
    .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDTPEntrada"), t); },
    .textos = kDatasAmpliadas};
const CaixaDigitada kHoraAmpliadaPreCad{
    .caixa = QStringLiteral("rozHora"),
    .coluna = QStringLiteral("PRECAD_DATA"),
    .tipo = CaixaDigitada::Tipo::Hora,
    .esperado = [](const QString& t) -> QVariant {
        return t == QLatin1String("23:59") ? QVariant(QDateTime(QDate(2026, 3, 9), QTime(23, 59))) : QVariant();
    },
    .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozHora"), t); },
    .textos = kHorasAmpliadas};

const QList<CaixaDigitada> kCaixasPreCadReceb{
    {.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = taraDigitada, .textos = kNumerosPreCad,
     .tabela = QStringLiteral("CONTAINER")},
    {.caixa = QStringLiteral("txtMGW"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .esperado = mgwDigitado, .textos = kNumerosPreCad,
     .tabela = QStringLiteral("CONTAINER")},
    {.caixa = QStringLiteral("rozDTPEntrada"),
     .coluna = QStringLiteral("PRECAD_DATA"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("15/03/2026") ? QVariant(QDateTime(QDate(2026, 3, 15), QTime(0, 0))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDTPEntrada"), t); }},
    {.caixa = QStringLiteral("rozHora"),
     .coluna = QStringLiteral("PRECAD_DATA"),
     .tipo = CaixaDigitada::Tipo::Hora,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("08:15") ? QVariant(QDateTime(QDate(2026, 3, 9), QTime(8, 15))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozHora"), t); }},
    kDataAmpliadaPreCad,
    kHoraAmpliadaPreCad,
    // The manufacture month: one that does not exist is refused, never stored as empty.
    {.caixa = QStringLiteral("rozDTManuf"),
     .coluna = QStringLiteral("CNTR_MFR_DATE"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant { return diaDigitado(QStringLiteral("01/") + t); },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDTManuf"), t); },
     .textos = kMesesAmpliados,
     .tabela = QStringLiteral("CONTAINER")},
};

// ---- Release pre-registration ----------------------------------------------------------------------

LinhasIdaEVolta semeiaPreCadastro(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPreCad(c);
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (61, 'CAF', 'CAFE', 'T'), "
                          "(62, 'SOJ', 'SOJA', 'T')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61), (3, 62), (25, 62)"));
    c.exec(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, CARG_ID, BKG_TIPO, NAV_ID, VIAGEM, "
                          "PORT_ID_DESC_OUT) VALUES (101, 'BKG001', 3, 11, 61, 0, 80, '012E', 70), "
                          "(102, 'BKG002', 25, 12, 62, 0, 81, '777W', 71)"));
    c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) VALUES "
                          "(101, 501, 5, 0, 3), (102, 502, 4, 0, 4)"));
    const auto insere = [&](const QVariantList& v) {
        return c.scalar(QStringLiteral("INSERT INTO PRECADASTRO (PRECAD_TIPO, PRECAD_COMPLETED, BKG_ID, TYPE_ID, CARG_ID, TRANSP_ID, "
                                       "DEPOT_ID, PRECAD_PLACA, PRECAD_CARRETA, PRECAD_MOTOR, PRECAD_RG, MOTO_ID, PRECAD_DATA, "
                                       "PRECAD_PAYLOAD, PRECAD_OBS, PRECAD_PROBE, PRECAD_SOLIC) "
                                       "VALUES ('EXP', 'F', ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING PRECAD_ID"),
                        v)
            .toLongLong();
    };
    LinhasIdaEVolta l;
    // A: entry in the minute of midnight with seconds, a trailer plate, an MGW with decimals, a remark of
    // two lines, no request.
    l.a = insere({101, 501, 61, 9, QStringLiteral("ABC1234"), QStringLiteral("XYZ9876"), QStringLiteral("JOSÉ DA CONCEIÇÃO"),
                  QStringLiteral("52998224725"), 700, QDateTime(QDate(2026, 3, 9), QTime(0, 0, 27)), 30480.25,
                  QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"), QStringLiteral("N"), QVariant(QMetaType::fromType<QString>())});
    // B: other values in every box.
    l.b = insere({102, 502, 62, 10, QStringLiteral("DEF5678"), QStringLiteral("GHI4321"), QStringLiteral("ANA BETA"),
                  QStringLiteral("39053344705"), 702, QDateTime(QDate(2026, 4, 20), QTime(17, 45)), 12000,
                  QStringLiteral("OUTRA OBS"), QStringLiteral("S"), QStringLiteral("SOL-77")});
    return l;
}

QWidget* mostraPreCadastro(ContextoIdaEVolta&, QWidget*, qint64 id, QWidget* anterior)
{
    delete anterior;
    processa();
    repasse().PreCadastroAlteracao = true;
    repasse().PreCadastroId = id;
    auto* f = new frmZIRPreCadastro(nullptr);
    mostra(f);
    f->resize(1300, 900);
    processa();
    // No loading-request paper on these saves.
    if (auto* imprime = f->findChild<QCheckBox*>(QStringLiteral("chkImpress")))
        imprime->setChecked(false);
    return f;
}

// The release MGW box takes digits, signs and separators (twelve characters).
QVariant mgwLiberacaoDigitado(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1000.5;
    // The filter drops the exponent's letter and the blanks.
    if (t == QLatin1String("1e3"))
        return 13.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    return {};   // "-5" is no number with "0" in front; letters and blanks leave the box empty: MGW asked for
}

const QList<CaixaDigitada> kCaixasPreCadastro{
    {.caixa = QStringLiteral("txtPayLoad"), .coluna = QStringLiteral("PRECAD_PAYLOAD"), .esperado = mgwLiberacaoDigitado, .textos = kNumerosPreCad},
    {.caixa = QStringLiteral("rozDTPEntrada"),
     .coluna = QStringLiteral("PRECAD_DATA"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("15/03/2026") ? QVariant(QDateTime(QDate(2026, 3, 15), QTime(0, 0))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDTPEntrada"), t); }},
    {.caixa = QStringLiteral("rozHora"),
     .coluna = QStringLiteral("PRECAD_DATA"),
     .tipo = CaixaDigitada::Tipo::Hora,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("08:15") ? QVariant(QDateTime(QDate(2026, 3, 9), QTime(8, 15))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozHora"), t); }},
    kDataAmpliadaPreCad,
    kHoraAmpliadaPreCad,
};

void fechaPreCad(QWidget* tela, QWidget* editor)
{
    delete editor;
    if (tela != editor)
        delete tela;
}

const TelaIdaEVolta kTelasPreCadastros[] = {
    {.nome = "PreCadastroRecebimento",
     .tabela = QStringLiteral("PRECADRECEB"),
     .campoId = QStringLiteral("PRECAD_ID"),
     .colunas = {QStringLiteral("PRECAD_OFF_HIRE"), QStringLiteral("CNTR_ID"), QStringLiteral("TRANSP_ID"), QStringLiteral("PRECAD_PLACA"),
                 QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRECAD_DATA"), QStringLiteral("PRECAD_CONTAINER"),
                 QStringLiteral("TYPE_ID"), QStringLiteral("MOTO_ID"), QStringLiteral("NAV_ID"), QStringLiteral("VIAGEM"),
                 QStringLiteral("TERM_ID"), QStringLiteral("PRECAD_MARCA"), QStringLiteral("CLIENTE_ID"), QStringLiteral("PORT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("PRECAD_BL"), QStringLiteral("OFFHIRE_ID"), QStringLiteral("OVER_DATA"),
                 QStringLiteral("DEPOT_ID"), QStringLiteral("AGIMP_ID"), QStringLiteral("PRECAD_TIPO"), QStringLiteral("ACTVY_ID"),
                 QStringLiteral("PRE_STATUS"), QStringLiteral("PRECAD_COMPLETED")},
     .semeia = semeiaPreCadReceb,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { return nullptr; },
     .mostra = mostraPreCadReceb,
     .fecha = fechaPreCad,
     .caixas = kCaixasPreCadReceb,
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"),
                       .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("TYPE_ID"),
                                   QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_NUMERO")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toLongLong();
                       }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_PLACA = 'OUT1A11' WHERE PRECAD_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}); },
     .formularios = {QStringLiteral("frmZIRPreCadReceb")}},
    {.nome = "PreCadastroLiberacao",
     .tabela = QStringLiteral("PRECADASTRO"),
     .campoId = QStringLiteral("PRECAD_ID"),
     .colunas = {QStringLiteral("TRANSP_ID"), QStringLiteral("PRECAD_PLACA"), QStringLiteral("PRECAD_CARRETA"), QStringLiteral("PRECAD_MOTOR"),
                 QStringLiteral("PRECAD_DATA"), QStringLiteral("TYPE_ID"), QStringLiteral("PRECAD_RG"), QStringLiteral("CARG_ID"),
                 QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_SOLIC"), QStringLiteral("PRECAD_PROBE"), QStringLiteral("PRECAD_PAYLOAD"),
                 QStringLiteral("DEPOT_ID"), QStringLiteral("BKG_ID"), QStringLiteral("ONHIRE_ID"), QStringLiteral("MOTO_ID"),
                 QStringLiteral("AG_ID"), QStringLiteral("PRECAD_OBS"), QStringLiteral("SCHE_EXP_ID"), QStringLiteral("PRECAD_GENSET"),
                 QStringLiteral("TERM_ID"), QStringLiteral("PORT_ID"), QStringLiteral("PRECAD_COMPLETED")},
     // A dry type's check selects genset "Não", which the save writes over a null.
     .reescritas = {QStringLiteral("PRECAD_GENSET")},
     .semeia = semeiaPreCadastro,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { return nullptr; },
     .mostra = mostraPreCadastro,
     .fecha = fechaPreCad,
     .caixas = kCaixasPreCadastro,
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_CARRETA = 'OUT1A11' WHERE PRECAD_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM PRECADASTRO WHERE PRECAD_ID = ?"), {a}); },
     .formularios = {QStringLiteral("frmZIRPreCadastro")}},
};

// ---- Import-return authorisation --------------------------------------------------------------------

// Both receipt rows waiting for their authorisation ('F'), each with a stored one of its importer as
// payer: A with a moment with seconds, a value with decimals, a contact in lower case with an apostrophe;
// B with other values in every box. One damage line charged to the third party (the seeded paying
// party 4), which the lines' rules
// (no franchise, no hour, no Saturday rule) leave to the clerk.
LinhasIdaEVolta semeiaAutorizacao(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta l = semeiaPreCadReceb(x);
    db::Connection& c = x.c;
    c.exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = '11222333000181', CLIENTE_EMAIL_TERMO = 'TERMO@ALFA.COM.BR' WHERE CLIENTE_ID = 11"));
    c.exec(QStringLiteral("UPDATE CLIENTES SET CLIENTE_CNPJ = '44555666000181', CLIENTE_EMAIL_TERMO = 'TERMO@BETA.COM.BR' WHERE CLIENTE_ID = 12"));
    c.exec(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE, DAMAG_NOME) VALUES (71, 'DT', 'DENTED')"));
    c.exec(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE, LOCAL_NOME) VALUES (72, 'DX1N', 'DOOR LEFT')"));
    c.exec(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV) VALUES (81, 'REP', 'REPARO', 'E')"));
    const auto guarda = [&](qint64 id, const QVariantList& v) {
        QVariantList p = v;
        p << id;
        c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUTOR = 'F', PRE_STATUS = 'AR', PRECAD_CLIENTE_TIPO = 'I', "
                              "PRECAD_TP_PAGADOR = '1', PRECAD_PAGADOR_ID = CLIENTE_ID, PRECAD_DT_INCLUSAO = ?, "
                              "PRECAD_DT_AUTORIZACAO = ?, PRECAD_AUT_CONTATO = ?, PRECAD_DT_CONFIG_PAG = ?, PRECAD_VL_AVARIA = ? "
                              "WHERE PRECAD_ID = ?"),
               p);
        const QVariant esmt = c.scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID) VALUES (?) RETURNING ESMT_ID"), {id});
        c.exec(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, RESPO_ID, LOCAL_ID, DAMAG_ID, "
                              "ITES_RESPONSAVEL, ITES_QUANT, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB) VALUES (?, ?, 1, 81, 4, 72, 71, 'T', 1, 100, 50)"),
               {esmt, id});
    };
    guarda(l.a, {QDateTime(QDate(2026, 3, 10), QTime(9, 0, 1)), QDateTime(QDate(2026, 3, 10), QTime(0, 45, 27)),
                 QStringLiteral(" jo'ão da silva "), QDate(2026, 3, 12), 1234567.89});
    guarda(l.b, {QDateTime(QDate(2026, 4, 21), QTime(8, 0)), QDateTime(QDate(2026, 4, 21), QTime(7, 30)), QStringLiteral("MARIA"),
                 QDate(2026, 4, 30), 80});
    return l;
}

// "Autorizar" on the queue: a new form for each pre-registration, on the tab of the authorisation.
QWidget* mostraAutorizacao(ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior)
{
    delete anterior;
    processa();
    auto* f = new frmZIRPreCadRecebAut(id, qobject_cast<frmAutPrecadRec*>(tela));
    mostra(f);
    f->resize(1200, 900);
    acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    processa();
    return f;
}

// The clerk confirms the authorisation: "Confirma Autorização" ticked, Gravar, Yes.
void gravaAutorizacao(ContextoIdaEVolta& x, QWidget* f)
{
    if (auto* confirma = f->findChild<QCheckBox*>(QStringLiteral("chkAutor")))
        confirma->setChecked(true);
    x.prompts.responde({true});
    clica(f, QStringLiteral("cmdGravar"));
}

const QDateTime kAutorizacaoA(QDate(2026, 3, 10), QTime(0, 45, 27));

const QList<CaixaDigitada> kCaixasAutorizacao{
    // The value reads with "0" in front: a sign makes no number; empty is 0.
    {.caixa = QStringLiteral("txtVlr"), .coluna = QStringLiteral("PRECAD_VL_AVARIA"), .esperado = lidoComZeroNaFrenteAmpliado,
     .textos = kNumerosPreCad},
    // A typed day takes the hour the box shows; an emptied date keeps the stored moment.
    {.caixa = QStringLiteral("rozAuto"),
     .coluna = QStringLiteral("PRECAD_DT_AUTORIZACAO"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant {
         if (t.isEmpty())
             return kAutorizacaoA;
         return t == QLatin1String("15/03/2026") ? QVariant(QDateTime(QDate(2026, 3, 15), QTime(0, 45))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozAuto"), t); }},
    // A typed hour on the date shown; an emptied hour with a date is no moment: refused.
    {.caixa = QStringLiteral("rozHora"),
     .coluna = QStringLiteral("PRECAD_DT_AUTORIZACAO"),
     .tipo = CaixaDigitada::Tipo::Hora,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("08:15") ? QVariant(QDateTime(QDate(2026, 3, 10), QTime(8, 15))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozHora"), t); }},
    {.caixa = QStringLiteral("rozDtPgto"),
     .coluna = QStringLiteral("PRECAD_DT_CONFIG_PAG"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant {
         if (t.isEmpty())
             return QDate(2026, 3, 12);
         return t == QLatin1String("15/03/2026") ? QVariant(QDate(2026, 3, 15)) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDtPgto"), t); }},
    // The wider texts: days and hours that do not exist are refused.
    {.caixa = QStringLiteral("rozAuto"),
     .coluna = QStringLiteral("PRECAD_DT_AUTORIZACAO"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = [](const QString& t) -> QVariant {
         const QVariant d = diaDigitado(t);
         return d.isNull() ? QVariant() : QVariant(QDateTime(d.toDate(), QTime(0, 45)));
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozAuto"), t); },
     .textos = kDatasAmpliadas},
    {.caixa = QStringLiteral("rozHora"),
     .coluna = QStringLiteral("PRECAD_DT_AUTORIZACAO"),
     .tipo = CaixaDigitada::Tipo::Hora,
     .esperado = [](const QString& t) -> QVariant {
         return t == QLatin1String("23:59") ? QVariant(QDateTime(QDate(2026, 3, 10), QTime(23, 59))) : QVariant();
     },
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozHora"), t); },
     .textos = kHorasAmpliadas},
    {.caixa = QStringLiteral("rozDtPgto"),
     .coluna = QStringLiteral("PRECAD_DT_CONFIG_PAG"),
     .tipo = CaixaDigitada::Tipo::Data,
     .esperado = diaDigitado,
     .digita = [](QWidget* ed, const QString& t) { digitaMascarado(ed, QStringLiteral("rozDtPgto"), t); },
     .textos = kDatasAmpliadas},
};

const TelaIdaEVolta kTelasAutorizacao[] = {
    {.nome = "AutorizacaoRecebimento",
     .tabela = QStringLiteral("PRECADRECEB"),
     .campoId = QStringLiteral("PRECAD_ID"),
     .colunas = {QStringLiteral("PRECAD_AUTOR"), QStringLiteral("PRECAD_CLIENTE_TIPO"), QStringLiteral("PRECAD_TP_PAGADOR"),
                 QStringLiteral("PRECAD_PAGADOR_ID"), QStringLiteral("PRECAD_DT_INCLUSAO"), QStringLiteral("PRECAD_DT_AUTORIZACAO"),
                 QStringLiteral("PRECAD_AUT_CONTATO"), QStringLiteral("PRECAD_DT_CONFIG_PAG"), QStringLiteral("PRECAD_VL_AVARIA")},
     // The decision the save gives ('F' becomes 'L') and the moment it records it, by the server's clock.
     .reescritas = {QStringLiteral("PRECAD_AUTOR"), QStringLiteral("PRECAD_DT_INCLUSAO")},
     // The contact is stored without apostrophes, upper case and trimmed.
     .normaliza = [](const QString& coluna, const QVariant& v) -> QVariant {
         if (coluna == QLatin1String("PRECAD_AUT_CONTATO") && !v.isNull())
             return aparaEspacos(semApostrofos(v.toString())).toUpper();
         return v;
     },
     .semeia = semeiaAutorizacao,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { return new frmAutPrecadRec(nullptr); },
     .mostra = mostraAutorizacao,
     .grava = gravaAutorizacao,
     .fecha = fechaPreCad,
     .caixas = kCaixasAutorizacao,
     // The term address the save writes back on the payer's register row.
     .outrasLinhas = {{.tabela = QStringLiteral("CLIENTES"),
                       .campoId = QStringLiteral("CLIENTE_ID"),
                       .colunas = {QStringLiteral("CLIENTE_EMAIL_TERMO")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT CLIENTE_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toLongLong();
                       }}},
     .outraEstacao = [](db::Connection& o, qint64 a) {
         o.exec(QStringLiteral("UPDATE PRECADRECEB SET PRECAD_AUT_CONTATO = 'OUTRA ESTACAO' WHERE PRECAD_ID = ?"), {a});
     },
     .outraExclui = [](db::Connection& o, qint64 a) {
         o.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {a});
         o.exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {a});
         o.exec(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a});
     },
     .mensagemExcluida = dados::kPreCadastroSemRegistro,
     .formularios = {QStringLiteral("frmZIRPreCadRecebAut")}},
};

std::vector<TelaIdaEVolta> telasPreCadastros()
{
    std::vector<TelaIdaEVolta> r(std::begin(kTelasPreCadastros), std::end(kTelasPreCadastros));
    r.insert(r.end(), std::begin(kTelasAutorizacao), std::end(kTelasAutorizacao));
    return r;
}

// The stored contact as wide as its column (wider than the box): shown and saved whole.
std::vector<TelaIdaEVolta> autorizacaoComTextosLargos()
{
    return comTextosLargos(kTelasAutorizacao, {{"AutorizacaoRecebimento", {QStringLiteral("PRECAD_AUT_CONTATO")}}});
}

// The receipt and release rows' texts as wide as their columns (a driver's name, a plate, a voyage, a
// B/L, a request and a remark written by the outside application): shown and saved whole, and none of them left in another row's save.
std::vector<TelaIdaEVolta> telasComTextosLargos()
{
    return comTextosLargos(kTelasPreCadastros, {{"PreCadastroRecebimento", {QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_PLACA"),
                                                                           QStringLiteral("VIAGEM"), QStringLiteral("PRECAD_BL")}},
                                                {"PreCadastroLiberacao", {QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_PLACA"),
                                                                          QStringLiteral("PRECAD_CARRETA"), QStringLiteral("PRECAD_SOLIC"),
                                                                          QStringLiteral("PRECAD_OBS")}}});
}

// The receipt row through the rows built from the database's catalogue (markers, nulls, blanks). The
// unit's number, the CPF and the modality hold what their checks allow, and the kind, the off-hire
// document and the appointment are references by themselves; the boxes the save requires (and the B/L
// of an MSC import return) keep their seed in the null and blank rows.
std::vector<TelaIdaEVolta> telasDoCatalogo()
{
    TelaIdaEVolta t = kTelasPreCadastros[0];
    t.nome = "PreCadastroRecebimento_Catalogo";
    t.lidas = {QStringLiteral("TIPO_AVAR"), QStringLiteral("PRECAD_AUT_CONTATO"), QStringLiteral("PRECAD_DT_AUTORIZACAO"),
               QStringLiteral("PRECAD_RECUSA_DATA"), QStringLiteral("PRE_DATA_IN"), QStringLiteral("PRECAD_PAGADOR_ID")};
    t.semMarcador = {QStringLiteral("PRECAD_CONTAINER"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRECAD_MARCA"),
                     QStringLiteral("PRECAD_TIPO"), QStringLiteral("OFFHIRE_ID"), QStringLiteral("AGIMP_ID")};
    t.exigidas = {QStringLiteral("PRECAD_CONTAINER"), QStringLiteral("TYPE_ID"), QStringLiteral("ARM_ID"), QStringLiteral("TRANSP_ID"),
                  QStringLiteral("DEPOT_ID"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_PLACA"),
                  QStringLiteral("NAV_ID"), QStringLiteral("CLIENTE_ID"), QStringLiteral("PORT_ID"), QStringLiteral("PRECAD_DATA"),
                  QStringLiteral("PRECAD_COMPLETED"), QStringLiteral("PRECAD_BL")};
    return {t};
}

// The release row through the rows built from the catalogue. The booking, reservation, appointment
// and schedule are the rows the booking box finds, the kind an item of its list, the CPF what its check
// allows; the boxes the save requires keep their seed in the null and blank rows.
std::vector<TelaIdaEVolta> liberacaoDoCatalogo()
{
    TelaIdaEVolta t = kTelasPreCadastros[1];
    t.nome = "PreCadastroLiberacao_Catalogo";
    t.semMarcador = {QStringLiteral("BKG_ID"), QStringLiteral("ONHIRE_ID"), QStringLiteral("AG_ID"), QStringLiteral("SCHE_EXP_ID"),
                     QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_RG")};
    t.exigidas = {QStringLiteral("PRECAD_PLACA"), QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_RG"), QStringLiteral("PRECAD_DATA"),
                  QStringLiteral("PRECAD_PAYLOAD"), QStringLiteral("PRECAD_TIPO"), QStringLiteral("PRECAD_COMPLETED")};
    return {t};
}

class IdaEVoltaPreCadRecebCatalogo : public IdaEVoltaPreCadastros {};

// The authorisation through the rows built from the catalogue: markers, nulls and blanks in the stored
// contact, value and dates. The payer's id is the one the option shows (the importer's), which the save
// writes whatever was stored.
std::vector<TelaIdaEVolta> autorizacaoDoCatalogo()
{
    TelaIdaEVolta t = kTelasAutorizacao[0];
    t.nome = "AutorizacaoRecebimento_Catalogo";
    // What the other tabs show of the receipt row.
    t.lidas = {QStringLiteral("PRECAD_PLACA"), QStringLiteral("PRECAD_MOTOR"), QStringLiteral("PRECAD_DATA"), QStringLiteral("VIAGEM")};
    t.semMarcador = {QStringLiteral("PRECAD_PAGADOR_ID")};
    return {t};
}

class IdaEVoltaAutorizacaoCatalogo : public IdaEVoltaPreCadastros {};

QV_IDA_E_VOLTA(IdaEVoltaPreCadastros)
// The area's other forms have tables of their own in this program: only the rows' screens are seen.
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaPreCadastros, telasPreCadastros, [] {})
INSTANTIATE_TEST_SUITE_P(PreCadastros, IdaEVoltaPreCadastros, combinaIdaEVolta(kTelasPreCadastros), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(PreCadastrosTextosLargos, IdaEVoltaPreCadastros, combinaIdaEVolta(telasComTextosLargos()), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(Autorizacao, IdaEVoltaPreCadastros, combinaIdaEVolta(kTelasAutorizacao), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(AutorizacaoTextosLargos, IdaEVoltaPreCadastros, combinaIdaEVolta(autorizacaoComTextosLargos()), nomeIdaEVolta);
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaPreCadRecebCatalogo)
INSTANTIATE_TEST_SUITE_P(PreCadastros, IdaEVoltaPreCadRecebCatalogo, combinaIdaEVolta(telasDoCatalogo()), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(Liberacao, IdaEVoltaPreCadRecebCatalogo, combinaIdaEVolta(liberacaoDoCatalogo()), nomeIdaEVolta);
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaAutorizacaoCatalogo)
INSTANTIATE_TEST_SUITE_P(Autorizacao, IdaEVoltaAutorizacaoCatalogo, combinaIdaEVolta(autorizacaoDoCatalogo()), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
