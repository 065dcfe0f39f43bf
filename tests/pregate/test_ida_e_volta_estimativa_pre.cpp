// The pre-gate estimate's screens through the round trip of a stored row (tests/support/IdaEVolta.h):
// the line editor frmItemEstPre on a stored line opened with "&Alterar Item", the pre-estimate
// screen frmEstimativasPre on a unit's stored revision, and the sound-unit survey frmEstimativasPreOk
// on the register row of a unit surveyed sound before.

#include "pregate/FormulariosPregate.h"
#include "pregate/dados/PreEstimativas.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "pregate/estimativa/frmEstimativasPre.h"
#include "pregate/estimativa/frmEstimativasPreOk.h"
#include "pregate/estimativa/frmItemEstPre.h"
#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QPushButton>

namespace qv::test {
namespace {

class IdaEVoltaEstimativaPre : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = 7;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        s.DepotId = 1;
        registraFormulariosPregate();
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
    }
};

// A tariff item of line `arm` for the service, usable on "DX" locations of dry units, one price step.
qint64 itemTarifaPre(db::Connection& c, qint64 arm, qint64 serv, const QString& codigo, const QString& descricao, double valor, double horas)
{
    const qint64 id = c.scalar(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_TP_CALC, "
                                              "SERV_ATIVO) VALUES (?, ?, ?, ?, 'Q', 'S') RETURNING REPARM_ID"),
                               {arm, serv, codigo, descricao})
                          .toLongLong();
    c.exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'CON')"), {id});
    c.exec(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, 'DX', ?)"), {arm, serv, id});
    c.exec(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS, REPARM_CODE) "
                          "VALUES (?, ?, 1, 1000, ?, ?, ?)"),
           {id, arm, valor, horas, codigo});
    return id;
}

// A receipt pre-registration of a dry 20' MSC unit with its revision 0, two services priced on MSC's
// tariff (RP1 square at 8,00 and 0,5 h a step, PNT at 3,00 and 0,25 h), and two stored lines:
//   A: RP1 at DX1N/DT, paying party "O", 2,5 x 1.234,5 x 0, hours 1,5 and values set by hand unlike the
//      tariff (charged labour 1.234,56, material 12,5), upgrade, no remark (null);
//   B: PNT at DX2N/CR, paying party "U", other measures and values, a remark with blanks, an apostrophe,
//      accents and lower case, not an upgrade.
LinhasIdaEVolta semeiaLinhasPre(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRM', 'TRANSPORTES MAR')"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES (501, '22G1', 'DRY 20', 20, 'S')"));
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (61, 'CAF', 'CAFE', 'T')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (11, 'ALF', 'ALFA IMPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_DEPOT_TERM, ARM_SEQ_EST, ARM_HH, "
                          "ARM_HH_REEF, ARM_FRANQUIA, ARM_UND, ARM_COD_PROPRIO) "
                          "VALUES (3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A', 'T', 'SPA', 41, 20, 30, 100, 'MT', 0)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61)"));
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (7, 'EVA', 'EVA VISTORIADORA')"));
    c.exec(QStringLiteral("INSERT INTO REPARO_DAMAGE (DAMAG_ID, DAMAG_CODE, DAMAG_NOME) VALUES (71, 'DT', 'DENTED'), (73, 'CR', 'CRACKED')"));
    c.exec(QStringLiteral("INSERT INTO REPARO_LOCAL (LOCAL_ID, LOCAL_CODE, LOCAL_NOME) VALUES (72, 'DX1N', 'DOOR LEFT'), (74, 'DX2N', 'DOOR RIGHT')"));
    c.exec(QStringLiteral("INSERT INTO SERVICOS (SERV_ID, SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES "
                          "(81, 'RP1', 'REPAIR PANEL', 'E', 13), (83, 'PNT', 'PAINT', 'E', 13)"));
    const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TAM, CNTR_TYPE) "
                                                "VALUES ('MSCU1234565', 501, 28000, '20', 'CON') RETURNING CNTR_ID"))
                             .toLongLong();
    const QDateTime entrada(QDate(2026, 3, 10), QTime(0, 0));
    const qint64 precad =
        c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_DATA, PRE_DATA_IN, PRECAD_COMPLETED, PRECAD_CONTAINER, CNTR_ID, "
                                "TYPE_ID, ARM_ID, TRANSP_ID, DEPOT_ID, CLIENTE_ID, CARG_ID, PRECAD_PLACA, PRE_STATUS) "
                                "VALUES (0, ?, ?, 'F', 'MSCU1234565', ?, 501, 3, 9, 1, 11, 61, 'ABC1234', 'WS') RETURNING PRECAD_ID"),
                 {entrada, entrada, cntr})
            .toLongLong();
    dados::GravacaoPreEstimativa g;
    g.precadId = precad;
    g.cntrId = cntr;
    g.codigo = QStringLiteral("SPA");
    g.referencia = QStringLiteral("REF 1");
    g.dtOriginal = g.dtRevisao = QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15));
    g.usuaId = 7;
    g.armId = 3;
    g.vlrHora = 20;
    g.franquia = 100;
    g.status = QStringLiteral("D");
    g.conditId = 5;
    g.cargId = 61;
    g.csc = QStringLiteral("CSC-9");
    g.fabricacao = QDate(2020, 2, 1);
    g.mgw = 30480;
    g.materId = 13;
    g.tara = 2250;
    const qint64 esmt = dados::salvaPreEstimativa(c, g).esmtId;
    const qint64 rp1 = itemTarifaPre(c, 3, 81, QStringLiteral("RP1"), QStringLiteral("REPAIR PANEL"), 8, 0.5);
    const qint64 pnt = itemTarifaPre(c, 3, 83, QStringLiteral("PNT"), QStringLiteral("PAINT"), 3, 0.25);

    auto linha = [&](int item, qint64 serv, qint64 reparm, qint64 damag, qint64 local, qint64 respo, const QString& resp, const QVariantList& nums,
                     const QVariant& obs, const QVariant& adicional) {
        QVariantList v{esmt, precad, item, serv, reparm, damag, local, respo, resp};
        v << nums << obs << adicional;
        return c.scalar(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, "
                                       "RESPO_ID, ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, "
                                       "ITES_VLR_TOT_HORAS, ITES_VLR_TOT_MATERIAL, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, "
                                       "ITES_OBSERVACAO, ITES_ADICIONAL, ITES_STATUS) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C') RETURNING ITES_ID"),
                        v)
            .toLongLong();
    };
    LinhasIdaEVolta l;
    l.a = linha(1, 81, rp1, 71, 72, 1, QStringLiteral("O"), {2.5, 1234.5, 0, 1.5, 30, 12.5, 1234.56, 12.5, 1247.06},
                QVariant(QMetaType::fromType<QString>()), QStringLiteral("T"));
    l.b = linha(2, 83, pnt, 73, 74, 2, QStringLiteral("U"), {4, 30, 20, 0.75, 15, 9, 15, 9, 24},
                QStringLiteral("  risco d'água na lateral  "), QVariant(QMetaType::fromType<QString>()));
    return l;
}

// The stored line opened on the editor as "&Alterar Item" opens it (the editor shown before is closed).
QWidget* alteraLinhaPre(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior) {
        delete anterior;
        processa();
    }
    db::Leitor l = x.c.le(QStringLiteral("SELECT I.PRECAD_ID, I.ESMT_ID, P.CNTR_ID FROM PRE_ITENS_ESTIMATIVA I "
                                         "JOIN PRECADRECEB P ON P.PRECAD_ID = I.PRECAD_ID WHERE I.ITES_ID = ?"),
                          {id});
    if (!l.proxima())
        return nullptr;
    AberturaItemPre a;
    a.novo = false;
    a.itesId = id;
    a.precadId = l.inteiro(QStringLiteral("PRECAD_ID"));
    a.esmtId = l.inteiro(QStringLiteral("ESMT_ID"));
    a.cntrId = l.inteiro(QStringLiteral("CNTR_ID"));
    while (l.proxima()) {
    }
    a.armId = 3;
    a.armCode = QStringLiteral("MSC");
    a.unidade = QStringLiteral("MT");
    a.tamanho = QStringLiteral("20");
    a.taxaSeca = 20;
    a.taxaMaquina = 30;
    a.referencia = QStringLiteral("MSCU 123456-5");
    frmItemEstPre* e = abreItemEstPre(tela, a, {});
    mostra(e);
    return e;
}

// The charged boxes drop every key but digits, ",", "-" and "." (with their message): letters and
// blanks leave the box empty, which reads 0.
QVariant lidoNoCobrado(const QString& t)
{
    if (t == QLatin1String("abc"))
        return 0.0;
    // The filter drops the exponent's letter and the blanks.
    if (t == QLatin1String("1e3"))
        return 13.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    return lidoComZeroNaFrente(t);
}

// The round trip's number texts and the wider ones.
const QStringList kNumerosPre = kNumerosDigitados + kNumerosAmpliados;

// Two returns of MSC units, each with its stored revision 0: A's with blanks, an apostrophe and an
// accent in its reference, a moment with seconds, a rate with thousands and a decimal franchise; B's
// with other values in every box.
LinhasIdaEVolta semeiaRevisoesPre(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasPre(x);
    // A's unit: a manufacture date on another day than the first, a weight of decimals, a tare.
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'ACEP', CNTR_MFR_DATE = ?, MATER_ID = 13, CNTR_PAYLOAD = 30480.5, "
                          "CNTR_TARA = 2250.75 WHERE CNTR_NUMERO = 'MSCU1234565'"),
           {QDate(2020, 2, 17)});
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (8, 'RUI', 'RUI VISTORIADOR')"));
    const qint64 cntrB = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TAM, CNTR_TYPE, CNTR_CSC, "
                                                 "CNTR_MFR_DATE, MATER_ID) VALUES ('TGHU9876543', 501, 30480, '20', 'CON', 'CSC-2', ?, 13) "
                                                 "RETURNING CNTR_ID"),
                                  {QDate(2019, 5, 1)})
                             .toLongLong();
    const QDateTime entrada(QDate(2026, 3, 10), QTime(0, 0));
    const qint64 precadB =
        c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_DATA, PRE_DATA_IN, PRECAD_COMPLETED, PRECAD_CONTAINER, CNTR_ID, "
                                "TYPE_ID, ARM_ID, TRANSP_ID, DEPOT_ID, CLIENTE_ID, CARG_ID, PRECAD_PLACA, PRE_STATUS) "
                                "VALUES (0, ?, ?, 'F', 'TGHU9876543', ?, 501, 3, 9, 1, 11, 61, 'XYZ9876', 'WS') RETURNING PRECAD_ID"),
                 {entrada, entrada, cntrB})
            .toLongLong();
    const qint64 precadA = c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE PRECAD_CONTAINER = 'MSCU1234565'")).toLongLong();
    // Still awaiting survey, as the finder lists them.
    c.exec(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = 'WS'"));
    const QDateTime momentoA(QDate(2026, 3, 10), QTime(10, 15, 42));
    LinhasIdaEVolta l;
    l.a = c.scalar(QStringLiteral("SELECT ESMT_ID FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precadA}).toLongLong();
    c.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_CODIGO = 'SPA00007', ESMT_REFERENCIA = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ?, "
                          "ESMT_VLR_HORA = 1234.5, ESMT_FRANQUIA = 100.25 WHERE ESMT_ID = ?"),
           {QStringLiteral("  ref d'água Ç "), momentoA, momentoA, l.a});
    const QDateTime momentoB(QDate(2026, 3, 11), QTime(0, 0));
    l.b = c.scalar(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_DT_ORIGINAL, "
                                  "ESMT_DT_REVISAO, USUA_ID, FUNC_ID, ARM_ID, ESMT_VLR_HORA, ESMT_FRANQUIA, ESMT_STATUS, CONDIT_ID, ESMT_ULT_REV) "
                                  "VALUES (?, 0, 'SPA00008', 'OUTRA REF', ?, ?, 8, 8, 3, 35, 250, 'D', 5, 1) RETURNING ESMT_ID"),
                   {precadB, momentoB, momentoB})
              .toLongLong();
    return l;
}

QWidget* abrePrincipalPre(ContextoIdaEVolta&)
{
    // The line editor is not what this row drives: a stand-in window.
    defineAbridorItemPre([](QWidget*, ModoItemPre, const TelaPreParaItem&) {
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    auto* p = new frmPrincipal;
    p->resize(1400, 1000);
    mostra(p);
    p->escolhe(QStringLiteral("mnuPreRec2"));
    processa();
    return p;
}

// The unit of revision `id` found by its number ("Novo" first when another unit is shown).
QWidget* mostraRevisaoPre(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget*)
{
    auto* f = qobject_cast<frmEstimativasPre*>(static_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmEstimativasPre")));
    if (!f)
        return nullptr;
    f->booGravar = false;
    clica(f, QStringLiteral("cmdNovo"));
    const QString numero = x.c.scalar(QStringLiteral("SELECT P.PRECAD_CONTAINER FROM PRE_ESTIMATIVAS E JOIN PRECADRECEB P ON P.PRECAD_ID = E.PRECAD_ID "
                                                     "WHERE E.ESMT_ID = ?"),
                                      {id})
                               .toString();
    digita(f, QStringLiteral("cboContainer"), numero);
    foca(f, QStringLiteral("txtReferencia"));
    processa();
    return f;
}

void fechaPrincipalPre(QWidget* principal, QWidget* tela)
{
    if (auto* f = qobject_cast<frmEstimativasPre*>(tela))
        f->booGravar = false;
    delete principal;
    defineAbridorItemPre({});
}

// Two return pre-registrations of MSC units awaiting survey, each already surveyed sound once (its
// pre-estimate of revision 0, "N", numbered): A's unit with a CSC in lower case, a payload and a tare
// with decimals, a manufacture date on another day than the first; B's with other values, another
// material, surveyed by another surveyor. Rows A and B are the units' register rows.
LinhasIdaEVolta semeiaVistoriasPreOk(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'DEPOT SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRM', 'TRANSPORTES MAR')"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES (501, '22G1', 'DRY 20', 20, 'S')"));
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (61, 'CAF', 'CAFE', 'T'), "
                          "(62, 'ACU', 'ACUCAR', 'T')"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (11, 'ALF', 'ALFA IMPORTADORA')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_DEPOT_TERM, ARM_SEQ_EST) "
                          "VALUES (3, 'MSC', 'MEDITERRANEAN SHIPPING', 'A', 'T', 'SPA', 41)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61), (3, 62)"));
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (7, 'EVA', 'EVA VISTORIADORA'), "
                          "(8, 'RUI', 'RUI VISTORIADOR')"));
    const QDate dia = QDate::currentDate().addDays(-2);
    auto unidade = [&](const QString& numero, const QString& csc, const QDate& fabricacao, double payload, double tara, qint64 material,
                       qint64 carga, qint64 usuario, const QString& codigo, const QTime& hora) {
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_CSC, CNTR_MFR_DATE, CNTR_PAYLOAD, CNTR_TARA, "
                                                    "MATER_ID, CNTR_TAM, CNTR_TYPE) VALUES (?, 501, ?, ?, ?, ?, ?, '20', 'CON') RETURNING CNTR_ID"),
                                     {numero, csc, fabricacao, payload, tara, material})
                                .toLongLong();
        const qint64 precad =
            c.scalar(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_TIPO, PRECAD_DATA, PRE_DATA_IN, PRECAD_COMPLETED, PRECAD_CONTAINER, CNTR_ID, "
                                    "TYPE_ID, ARM_ID, TRANSP_ID, DEPOT_ID, CLIENTE_ID, CARG_ID, ACTVY_ID, PRECAD_PLACA, PRE_STATUS) "
                                    "VALUES (0, ?, ?, 'F', ?, ?, 501, 3, 9, 1, 11, ?, 3, 'ABC1234', 'WS') RETURNING PRECAD_ID"),
                     {QDateTime(dia, QTime(8, 0)), QDateTime(dia, QTime(8, 0)), numero, cntr, carga})
                .toLongLong();
        c.exec(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_DT_ORIGINAL, "
                              "ESMT_DT_REVISAO, USUA_ID, FUNC_ID, ARM_ID, ESMT_VLR_HORA, ESMT_FRANQUIA, ESMT_VLR_SEGURO, ESMT_VLR_TOT_PROP, "
                              "ESMT_VLR_TOT_LESSEE, ESMT_OBSERVACAO, ESMT_STATUS, CONDIT_ID) "
                              "VALUES (?, 0, ?, ?, ?, ?, ?, ?, 3, 0, 0, 0, 0, 0, ' ', 'N', 17)"),
               {precad, codigo, numero.left(4) + QLatin1Char(' ') + numero.mid(4, 6) + QLatin1Char('-') + numero.right(1),
                QDateTime(dia, hora), QDateTime(dia, hora), usuario, usuario});
        return cntr;
    };
    LinhasIdaEVolta l;
    l.a = unidade(QStringLiteral("MSCU1234565"), QStringLiteral("csc-a 01"), QDate(2020, 5, 17), 30480.55, 2250.5, 13, 61, 7,
                  QStringLiteral("SPA00007"), QTime(10, 15, 42));
    l.b = unidade(QStringLiteral("TGHU9876543"), QStringLiteral("CSC-B"), QDate(2019, 4, 1), 28000, 2100, 1, 62, 8, QStringLiteral("SPA00008"),
                  QTime(9, 5));
    return l;
}

QWidget* abreVistoriaPreOk(ContextoIdaEVolta&)
{
    auto* p = new frmPrincipal;
    p->resize(1400, 1000);
    mostra(p);
    p->escolhe(QStringLiteral("mnuPreRec3"));
    processa();
    return p;
}

// The unit's pre-registration found by its number typed in the container box ("&Novo" first when a
// unit was shown before).
QWidget* mostraVistoriaPreOk(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget* anterior)
{
    QWidget* f = static_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmEstimativasPreOk"));
    if (!f)
        return nullptr;
    if (anterior) {
        clica(f, QStringLiteral("cmdNovo"));
        processa();
    }
    digita(f, QStringLiteral("cboContainer"),
           x.c.scalar(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE CNTR_ID = ?"), {id}).toString());
    foca(f, QStringLiteral("txtCSC"));
    processa();
    return f;
}

QVariant mesDeFabricacao(const QString& t)
{
    const QDate d = QDate::fromString(QStringLiteral("01/") + t, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
}

// The day of the seeded pre-registrations' entry (at 08:00) and their stored surveys (A's at 10:15:42).
QDate diaDaVistoriaPreOk() { return QDate::currentDate().addDays(-2); }
// A survey moment the save takes: not before the entry, not after now.
QVariant momentoDaVistoriaPreOk(const QDate& dia, const QTime& hora)
{
    const QDateTime m(dia, hora);
    if (!dia.isValid() || !hora.isValid() || m < QDateTime(diaDaVistoriaPreOk(), QTime(8, 0)) || m > QDateTime::currentDateTime())
        return {};
    return m;
}
// A typed survey date, at the hour the box shows (A's stored 10:15, to the minute).
QVariant diaDaVistoriaDigitado(const QString& t)
{
    return momentoDaVistoriaPreOk(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(10, 15));
}
// A typed survey hour, on the date the box shows (A's stored day).
QVariant horaDaVistoriaDigitada(const QString& t)
{
    return momentoDaVistoriaPreOk(diaDaVistoriaPreOk(), QTime::fromString(t, QStringLiteral("HH:mm")));
}
QVariant vistoriaGuardadaPreOk(db::Connection& c, qint64 cntr);
// Types a masked box's text without its literals, then Tab on.
std::function<void(QWidget*, const QString&)> digitaSemLiterais(const QString& caixa, QChar literal)
{
    return [caixa, literal](QWidget* ed, const QString& t) {
        digita(ed, caixa, QString(t).remove(literal));
        tecla(ed, caixa, Qt::Key_Tab);
    };
}

// The register row's unit through its pre-registration (the save writes its cargo) and its
// pre-estimate (changed in place, keeping its number).
qint64 preCadastroDaUnidade(db::Connection& c, qint64 cntr)
{
    return c.scalar(QStringLiteral("SELECT PRECAD_ID FROM PRECADRECEB WHERE CNTR_ID = ?"), {cntr}).toLongLong();
}
qint64 preEstimativaDaUnidade(db::Connection& c, qint64 cntr)
{
    return c.scalar(QStringLiteral("SELECT E.ESMT_ID FROM PRE_ESTIMATIVAS E JOIN PRECADRECEB P ON P.PRECAD_ID = E.PRECAD_ID WHERE P.CNTR_ID = ?"),
                    {cntr})
        .toLongLong();
}
QVariant vistoriaGuardadaPreOk(db::Connection& c, qint64 cntr)
{
    return c.scalar(QStringLiteral("SELECT ESMT_DT_REVISAO FROM PRE_ESTIMATIVAS WHERE ESMT_ID = ?"), {preEstimativaDaUnidade(c, cntr)});
}

const TelaIdaEVolta kTelasEstimativaPre[] = {
    {.nome = "EstimativasPre",
     .tabela = QStringLiteral("PRE_ESTIMATIVAS"),
     .campoId = QStringLiteral("ESMT_ID"),
     .colunas = {QStringLiteral("ESMT_CODIGO"), QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("ESMT_DT_ORIGINAL"),
                 QStringLiteral("ESMT_DT_REVISAO"), QStringLiteral("USUA_ID"), QStringLiteral("FUNC_ID"), QStringLiteral("ARM_ID"),
                 QStringLiteral("ESMT_VLR_HORA"), QStringLiteral("ESMT_FRANQUIA"), QStringLiteral("ESMT_STATUS"), QStringLiteral("CONDIT_ID"),
                 QStringLiteral("ESMT_VLR_TOT_PROP"), QStringLiteral("ESMT_QTD_HORAS"), QStringLiteral("ESMT_DT_ENVIADO"),
                 QStringLiteral("ESMT_ULT_REV"), QStringLiteral("ESMT_REVISAO"), QStringLiteral("PRECAD_ID")},
     // The owner's totals are summed from the lines, the sending stamp is the server's clock and the
     // revision saved becomes the last one.
     .reescritas = {QStringLiteral("ESMT_VLR_TOT_PROP"), QStringLiteral("ESMT_QTD_HORAS"), QStringLiteral("ESMT_DT_ENVIADO"),
                    QStringLiteral("ESMT_ULT_REV")},
     .semeia = semeiaRevisoesPre,
     .abre = abrePrincipalPre,
     .mostra = mostraRevisaoPre,
     .fecha = fechaPrincipalPre,
     .caixas = {{.caixa = QStringLiteral("txtHH"), .coluna = QStringLiteral("ESMT_VLR_HORA"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtFranquia"), .coluna = QStringLiteral("ESMT_FRANQUIA"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre}},
     // The save writes the unit's register row back too.
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"), .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"),
                                   QStringLiteral("CNTR_TARA")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT P.CNTR_ID FROM PRE_ESTIMATIVAS E JOIN PRECADRECEB P ON "
                                                          "P.PRECAD_ID = E.PRECAD_ID WHERE E.ESMT_ID = ?"),
                                           {a})
                               .toLongLong();
                       }}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_REFERENCIA = 'MUDOU' WHERE ESMT_ID = ?"), {a});
         },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE ESMT_ID = ?"), {a});
         },
     // The inspector, the line, the status and the unit's pre-registration are rows of their lists;
     // the revision is the one picked from the unit's list.
     .semMarcador = {QStringLiteral("USUA_ID"), QStringLiteral("FUNC_ID"), QStringLiteral("ARM_ID"), QStringLiteral("CONDIT_ID"),
                     QStringLiteral("PRECAD_ID"), QStringLiteral("ESMT_REVISAO")},
     .formularios = {QStringLiteral("frmEstimativasPre")}},

    {.nome = "ItemEstPre",
     .tabela = QStringLiteral("PRE_ITENS_ESTIMATIVA"),
     .campoId = QStringLiteral("ITES_ID"),
     .colunas = {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
                 QStringLiteral("RESPO_ID"), QStringLiteral("ITES_RESPONSAVEL"), QStringLiteral("ITES_QUANT"), QStringLiteral("ITES_COMPRIMENTO"),
                 QStringLiteral("ITES_LARGURA"), QStringLiteral("ITES_QTD_HORAS"), QStringLiteral("ITES_VLR_TOT_HORAS"),
                 QStringLiteral("ITES_VLR_TOT_MATERIAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"), QStringLiteral("ITES_VLR_TOT_MAT_CB"),
                 QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_OBSERVACAO"), QStringLiteral("ITES_ADICIONAL"),
                 QStringLiteral("ITES_STATUS"), QStringLiteral("ITES_ITEM")},
     .semeia = semeiaLinhasPre,
     .abre = [](ContextoIdaEVolta&) -> QWidget* { auto* t = new QWidget; mostra(t); return t; },
     .mostra = alteraLinhaPre,
     .caixas = {{.caixa = QStringLiteral("txtQuantidade"), .coluna = QStringLiteral("ITES_QUANT"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtComprimento"), .coluna = QStringLiteral("ITES_COMPRIMENTO"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtLargura"), .coluna = QStringLiteral("ITES_LARGURA"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtQtdHoras"), .coluna = QStringLiteral("ITES_QTD_HORAS"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtVlrHHCobr"), .coluna = QStringLiteral("ITES_VLR_TOT_HH_CB"), .esperado = lidoNoCobrado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtVlrMatCobr"), .coluna = QStringLiteral("ITES_VLR_TOT_MAT_CB"), .esperado = lidoNoCobrado, .textos = kNumerosPre}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_VLR_TOT_HH_CB = 99, ITES_VLR_TOT_GERAL = 111.5 WHERE ITES_ID = ?"), {a});
         },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM PRE_ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {a}); },
     // The service, its price item, the damage, the location and the party are rows of their lists;
     // the line's total is the sum of its charged values, which keep theirs with it.
     .semMarcador = {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
                     QStringLiteral("RESPO_ID"), QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"),
                     QStringLiteral("ITES_VLR_TOT_MAT_CB")},
     .formularios = {QStringLiteral("frmItemEstPre")},
     // A save opens a new line on the editor.
     .limpaAoGravar = true},
    {.nome = "EstimativasPreOk",
     .tabela = QStringLiteral("CONTAINER"),
     .campoId = QStringLiteral("CNTR_ID"),
     .colunas = {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("MATER_ID"),
                 QStringLiteral("CNTR_TARA")},
     // The manufacture date is the first day of the month the box shows.
     .reescritas = {QStringLiteral("CNTR_MFR_DATE")},
     .semeia = semeiaVistoriasPreOk,
     .abre = abreVistoriaPreOk,
     .mostra = mostraVistoriaPreOk,
     // An hour refused on leaving its box disables Gravar, which the clerk then cannot press: nothing
     // written (every other check still asks for the save to go through).
     .grava =
         [](ContextoIdaEVolta&, QWidget* ed) {
             if (acha<QPushButton>(ed, QStringLiteral("cmdGravar"))->isEnabled())
                 clica(ed, QStringLiteral("cmdGravar"));
         },
     .caixas = {{.caixa = QStringLiteral("txtMGW"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .esperado = mgwDaVistoriaDigitado, .textos = kNumerosPre},
                {.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = taraDaVistoriaDigitada, .textos = kNumerosPre},
                {.caixa = QStringLiteral("rozDTManuf"),
                 .coluna = QStringLiteral("CNTR_MFR_DATE"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = mesDeFabricacao,
                 .digita =
                     [](QWidget* ed, const QString& t) {
                         digita(ed, QStringLiteral("rozDTManuf"), QString(t).remove(QLatin1Char('/')));
                         tecla(ed, QStringLiteral("rozDTManuf"), Qt::Key_Tab);
                     },
                 .textos = kMesesAmpliados + QStringList{QString()},
                 // Not among the compared columns (the save writes the month's first day).
                 .leGuardado = [](db::Connection& c, qint64 a) {
                     return c.scalar(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_ID = ?"), {a});
                 }},
                // The survey moment goes to the pre-estimate, date and hour as the boxes show them.
                {.caixa = QStringLiteral("rozDtEst"),
                 .coluna = QStringLiteral("ESMT_DT_REVISAO"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = diaDaVistoriaDigitado,
                 .digita = digitaSemLiterais(QStringLiteral("rozDtEst"), QLatin1Char('/')),
                 .textos = kDatasDigitadas + kDatasAmpliadas + QStringList{diaDaVistoriaPreOk().toString(QStringLiteral("dd/MM/yyyy"))},
                 .leGuardado = vistoriaGuardadaPreOk},
                // The empty mask only disables Gravar, without a message: not among the texts.
                {.caixa = QStringLiteral("rozHora"),
                 .coluna = QStringLiteral("ESMT_DT_REVISAO"),
                 .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = horaDaVistoriaDigitada,
                 .digita = digitaSemLiterais(QStringLiteral("rozHora"), QLatin1Char(':')),
                 .textos = QStringList{QStringLiteral("99:99"), QStringLiteral("08:15"), QStringLiteral("07:59")} + kHorasAmpliadas,
                 .leGuardado = vistoriaGuardadaPreOk}},
     // The same save writes the cargo of the pre-registration and changes its pre-estimate in place.
     .outrasLinhas = {{.tabela = QStringLiteral("PRECADRECEB"), .campoId = QStringLiteral("PRECAD_ID"), .colunas = {QStringLiteral("CARG_ID")},
                       .id = preCadastroDaUnidade},
                      {.tabela = QStringLiteral("PRE_ESTIMATIVAS"),
                       .campoId = QStringLiteral("ESMT_ID"),
                       .colunas = {QStringLiteral("ESMT_CODIGO"), QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("USUA_ID"),
                                   QStringLiteral("FUNC_ID"), QStringLiteral("ARM_ID"), QStringLiteral("ESMT_REVISAO"),
                                   QStringLiteral("ESMT_STATUS"), QStringLiteral("CONDIT_ID"), QStringLiteral("ESMT_OBSERVACAO")},
                       .id = preEstimativaDaUnidade}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'OUTRO' WHERE CNTR_ID = ?"), {a}); },
     // The unit's register row goes with its pre-registration and pre-estimate.
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             const qint64 precad = preCadastroDaUnidade(o, a);
             o.exec(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad});
             o.exec(QStringLiteral("DELETE FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad});
             o.exec(QStringLiteral("DELETE FROM CONTAINER WHERE CNTR_ID = ?"), {a});
         },
     // The material is a row of its list; a tare of 1999 or less is not proposed and the save asks for it.
     .semMarcador = {QStringLiteral("MATER_ID"), QStringLiteral("CNTR_TARA")},
     // Without a tare, an MGW or a manufacture month the save asks for them.
     .exigidas = {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_MFR_DATE")},
     .formularios = {QStringLiteral("frmEstimativasPreOk")},
     // A save clears the screen.
     .limpaAoGravar = true},
};

std::vector<TelaIdaEVolta> telasEstimativaPre()
{
    return std::vector<TelaIdaEVolta>(std::begin(kTelasEstimativaPre), std::end(kTelasEstimativaPre));
}

QV_IDA_E_VOLTA(IdaEVoltaEstimativaPre)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaEstimativaPre)
// The area's other forms have tables of their own in this program: only the rows' screens are seen.
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaEstimativaPre, telasEstimativaPre, [] {})
INSTANTIATE_TEST_SUITE_P(EstimativaPre, IdaEVoltaEstimativaPre, combinaIdaEVolta(kTelasEstimativaPre), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
