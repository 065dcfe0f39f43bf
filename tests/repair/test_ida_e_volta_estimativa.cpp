// The estimate's screens through the round trip of a stored row (tests/support/IdaEVolta.h): the line
// editor frmItemEst on a stored line opened from the estimate screen with "&Alterar Item", the estimate
// screen frmEstimativas on a visit's stored revision, the workshop passage frmEntSaiOfic on a visit
// whose passage is stored, and the unit-status screens that write a visit's own columns (the reefer's
// damage value frmVlrReefer, the location register frmSolicServico, the check list frmRegCheckList),
// the washing register
// frmLavadorUnit on a visit whose washing is recorded, the genset fuelling entry frmZIRRegOleo, and the
// structure and machinery status screens frmTrocaStatus and frmTrocaStatusReefer (Gravar after the clerk
// picks the status the visit stores).

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/Tela.h"

#include "common/Janela.h"
#include "common/Validadores.h"
#include "common/Teclado.h"
#include "repair/Reparo.h"
#include "repair/frmEntSaiOfic.h"
#include "repair/frmEstimativas.h"
#include "repair/frmEstimativasOk.h"
#include "repair/frmLavadorUnit.h"
#include "repair/frmRegCheckList.h"
#include "repair/frmRegDieselGenSet.h"
#include "repair/frmZIRRegOleo.h"
#include "repair/frmSolicServico.h"
#include "repair/frmTrocaStatus.h"
#include "repair/frmTrocaStatusReefer.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/StatusEstrutura.h"
#include "repair/frmVlrReefer.h"
#include "repair/frmItemEst.h"
#include "shell/Formularios.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace qv::test {
namespace {

class IdaEVoltaEstimativa : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        registraFormulariosReparo();
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioLoginBD = QStringLiteral("eva");
        s.UsuarioNome = QStringLiteral("EVA SILVA");
        s.UsuarioId = 50;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
        repasse() = Repasse{};
    }
};

frmEstimativas* telaEstimativa(QWidget* principal)
{
    auto* p = qobject_cast<frmPrincipal*>(principal);
    return p ? qobject_cast<frmEstimativas*>(p->formularioAberto(QStringLiteral("frmEstimativas"))) : nullptr;
}

// A tariff item of the line for the service on "EX" locations of dry units, with one price step.
qint64 itemTarifaEst(db::Connection& c, qint64 arm, qint64 serv, const QString& codigo, double valor, double horas)
{
    const qint64 id = c.scalar(QStringLiteral("INSERT INTO REPARO_ARMADOR (ARM_ID, SERV_ID, REPARM_CODE, REPARM_DESCRICAO, REPARM_TP_CALC, "
                                              "SERV_ATIVO) VALUES (?, ?, ?, ?, 'Q', 'S') RETURNING REPARM_ID"),
                               {arm, serv, codigo, codigo + QStringLiteral(" REPARO")})
                          .toLongLong();
    c.exec(QStringLiteral("INSERT INTO REPARO_TP_EQUIP (REPARM_ID, REPARM_TP_EQUIP) VALUES (?, 'CON')"), {id});
    c.exec(QStringLiteral("INSERT INTO SERVICO_ARM_LOCAL (ARM_ID, SERV_ID, LOCAL_CODE, REPARM_ID) VALUES (?, ?, 'EX', ?)"), {arm, serv, id});
    c.exec(QStringLiteral("INSERT INTO REPARO_CALC (REPARM_ID, ARM_ID, REPCALC_ORDEM, REPCALC_QTD, REPCALC_VALOR, REPCALC_HOURS) "
                          "VALUES (?, ?, 1, 100, ?, ?)"),
           {id, arm, valor, horas});
    return id;
}

// A dry 20' unit's visit of line LIN (unit CM, 20,00 an hour) with its revision 0 and two stored lines:
//   A: SOLD at EXXX/ZZ, paying party "O", 2 x 1.234,5 x 30, hours 1,5 and values set by hand unlike
//      the tariff (charged labour 1.234,56), no remark (null), not an upgrade;
//   B: PNT at EXXX/MS, paying party "U", other measures and values, a remark with blanks, an
//      apostrophe, accents and lower case, an upgrade.
LinhasIdaEVolta semeiaLinhasEstimativa(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const qint64 depot = c.scalar(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME) VALUES ('SSZ', 'SANTOS') RETURNING DEPOT_ID")).toLongLong();
    sessao().DepotId = depot;
    const qint64 tipo = c.scalar(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                                "VALUES ('22G1', '22G1', 'D', 'DC', 'T') RETURNING TYPE_ID"))
                            .toLongLong();
    const qint64 arm = c.scalar(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_TYPE, ARM_DEPOT_TERM, ARM_SEQ_EST, ARM_HH, ARM_HH_REEF, "
                                               "ARM_FRANQUIA, ARM_UND) VALUES ('LIN', 'LINHA LIN', 'A', 'XY1', 10, 20, 30, 100, 'CM') RETURNING ARM_ID"))
                           .toLongLong();
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, ACES_ID) VALUES (50, 'VIST', 'VISTORIADOR', -1)"));
    const qint64 sold = c.scalar(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES ('SOLD', 'SOLD', 'E', 1) "
                                                "RETURNING SERV_ID"))
                            .toLongLong();
    const qint64 pnt = c.scalar(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_TP_SERV, MATER_ID) VALUES ('PNT', 'PNT', 'E', 1) "
                                               "RETURNING SERV_ID"))
                           .toLongLong();
    const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TARA, CNTR_TAM, CNTR_TYPE) "
                                                "VALUES ('ABCU1234567', ?, 30000, 2200, '20', 'CON') RETURNING CNTR_ID"),
                                 {tipo})
                           .toLongLong();
    const QDateTime entrada(QDate::currentDate().addDays(-2), QTime(9, 30));
    const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                                "CRUN_STATUS) VALUES ('ABCU1234567', 'F', ?, ?, ?, 1, ?, 'WE') RETURNING CRUN_ID"),
                                 {cntr, arm, depot, entrada})
                           .toLongLong();
    const qint64 esmt = c.scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, CONDIT_ID, "
                                                "ESMT_OBSERVACAO, ESMT_ULT_REV, ESMT_VLR_HORA, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO) "
                                                "VALUES (?, ?, 0, 'TELA0001', 'D', 5, 'AVARIAS', 0, 20, ?, ?) RETURNING ESMT_ID"),
                                 {crun, arm, entrada, entrada})
                           .toLongLong();
    const qint64 rSold = itemTarifaEst(c, arm, sold, QStringLiteral("SOLD"), 40, 1.5);
    const qint64 rPnt = itemTarifaEst(c, arm, pnt, QStringLiteral("PNT"), 3, 0.25);
    auto linha = [&](int item, qint64 serv, qint64 reparm, qint64 damag, qint64 respo, const QString& resp, const QVariantList& nums,
                     const QVariant& obs, const QVariant& adicional) {
        QVariantList v{esmt, crun, item, serv, reparm, damag, respo, resp};
        v << nums << obs << adicional;
        return c.scalar(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, RESPO_ID, "
                                       "ITES_RESPONSAVEL, ITES_QUANT, ITES_COMPRIMENTO, ITES_LARGURA, ITES_QTD_HORAS, ITES_VLR_TOT_HORAS, "
                                       "ITES_VLR_TOT_MATERIAL, ITES_VLR_TOT_HH_CB, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_GERAL, ITES_OBSERVACAO, "
                                       "ITES_ADICIONAL, ITES_STATUS, ITES_VALIDADO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, 2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C', 'OK') RETURNING ITES_ID"),
                        v)
            .toLongLong();
    };
    LinhasIdaEVolta l;
    l.a = linha(1, sold, rSold, 2, 1, QStringLiteral("O"), {2, 1234.5, 30, 1.5, 30, 12.5, 1234.56, 12.5, 1247.06},
                QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QString>()));
    l.b = linha(2, pnt, rPnt, 1, 2, QStringLiteral("U"), {4, 30, 20, 0.75, 15, 9, 15, 9, 24}, QStringLiteral("  risco d'água na lateral  "),
                QStringLiteral("T"));
    return l;
}

// The estimate screen on the visit, the grid's line `id` and "&Alterar Item" (the editor shown before is
// closed with "&Fechar").
QWidget* alteraLinhaEstimativa(ContextoIdaEVolta&, QWidget* principal, qint64 id, QWidget* anterior)
{
    if (anterior) {
        clica(anterior, QStringLiteral("cmdFechar"));
        processa();
    }
    frmEstimativas* f = telaEstimativa(principal);
    if (!f) {
        static_cast<frmPrincipal*>(principal)->escolhe(QStringLiteral("mnuEstima"));
        processa();
        f = telaEstimativa(principal);
        if (!f)
            return nullptr;
        digita(f, QStringLiteral("cboContainer"), QStringLiteral("ABCU1234567"));
        foca(f, QStringLiteral("txtCSC"));
        processa();
    }
    for (int i = 0; i < f->rscmdReparos->linhas().size(); ++i)
        if (f->rscmdReparos->linhas()[i].itesId == id)
            f->DataGrid1->setCurrentIndex(f->rscmdReparos->index(i, 0));
    clica(f, QStringLiteral("cmdAlterarItem"));
    processa();
    return qobject_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmItemEst"));
}

void fechaEstimativa(QWidget* principal, QWidget*)
{
    if (frmEstimativas* f = telaEstimativa(principal))
        f->booGravar = false;
    delete principal;
}

// The charged boxes drop every key but digits, ",", "-" and "." (with their message): letters and
// blanks leave the box empty, which reads 0; the exponent's letter and outer blanks are dropped.
QVariant lidoNoCobradoEst(const QString& t)
{
    if (t == QLatin1String("abc"))
        return 0.0;
    if (t == QLatin1String("1e3"))
        return 13.0;
    if (t == QLatin1String(" 5 "))
        return 5.0;
    return lidoComZeroNaFrente(t);
}

// The round trip's number texts and the wider ones.
const QStringList kNumerosEst = kNumerosDigitados + kNumerosAmpliados;

// Two visits with their stored revision 0: A's with a reference of outer blanks, an apostrophe and an
// accent, its moments with seconds, a rate with thousands, a decimal franchise, a remark of several
// lines and nothing of the third parties' survey (null); B's with other values in every box, the third
// parties' survey and the owner's survey date filled.
LinhasIdaEVolta semeiaRevisoesEstimativa(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasEstimativa(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    const qint64 depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ'")).toLongLong();
    const qint64 tipo = c.scalar(QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = '22G1'")).toLongLong();
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'BR-123', CNTR_MFR_DATE = ?, MATER_ID = 1 WHERE CNTR_NUMERO = 'ABCU1234567'"),
           {QDate(2020, 5, 1)});
    const qint64 cntrB = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TARA, CNTR_TAM, CNTR_TYPE, CNTR_CSC, "
                                                 "CNTR_MFR_DATE, MATER_ID) VALUES ('ABCU1299990', ?, 28000, 2100, '20', 'CON', 'CSC-B', ?, 1) "
                                                 "RETURNING CNTR_ID"),
                                  {tipo, QDate(2019, 4, 1)})
                             .toLongLong();
    const QDate dia = QDate::currentDate().addDays(-2);
    const qint64 crunB = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                                 "CRUN_STATUS, CARG_ID) VALUES ('ABCU1299990', 'F', ?, ?, ?, 1, ?, 'WE', 1) RETURNING CRUN_ID"),
                                  {cntrB, arm, depot, QDateTime(dia, QTime(8, 0))})
                             .toLongLong();
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 1 WHERE CRUN_NUMERO = 'ABCU1234567'"));
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, ACES_ID) VALUES (51, 'RUI', 'RUI VISTORIADOR', -1)"));
    LinhasIdaEVolta l;
    l.a = c.scalar(QStringLiteral("SELECT ESMT_ID FROM ESTIMATIVAS WHERE ESMT_CODIGO = 'TELA0001'")).toLongLong();
    const QDateTime momentoA(dia, QTime(10, 15, 42));
    c.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_REFERENCIA = ?, ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ?, USUA_ID = 50, ARM_ID_SEC = 0, "
                          "ESMT_VLR_HORA = 1234.5, ESMT_FRANQUIA = 100.25, ESMT_OBSERVACAO = ?, ESMT_ULT_REV = 1 WHERE ESMT_ID = ?"),
           {QStringLiteral("  ref d'água Ç "), momentoA, momentoA, QStringLiteral("AVARIA NA PORTA\nlado 'B' com ferrugem"), l.a});
    const QDateTime momentoB(dia, QTime(0, 0));
    l.b = c.scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ARM_ID_SEC, ESMT_REVISAO, ESMT_CODIGO, ESMT_REFERENCIA, ESMT_STATUS, "
                                  "CONDIT_ID, ESMT_OBSERVACAO, ESMT_ULT_REV, ESMT_VLR_HORA, ESMT_FRANQUIA, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, "
                                  "USUA_ID, ESMT_POSREP, ESMT_VISTORIADOR_PROP, ESMT_DT_VISTERC, ESMT_DOC_VISTERC, ESMT_VL_VISTERC, "
                                  "ESMT_APRV_VISTERC, ESMT_DT_VIST_PROP) VALUES (?, ?, 0, 0, 'TELA0002', 'OUTRA', 'D', 5, 'OUTRA OBS', 1, 35, 250, "
                                  "?, ?, 51, 'T', 'VISTORIADORA B', ?, 'DOC9', 55, 'APR9', ?) RETURNING ESMT_ID"),
                   {crunB, arm, momentoB, momentoB, dia, dia})
              .toLongLong();
    return l;
}

// The visit of revision `id` found by its number ("Novo" first when another visit is shown).
QWidget* mostraRevisaoEstimativa(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget*)
{
    frmEstimativas* f = telaEstimativa(principal);
    if (!f) {
        static_cast<frmPrincipal*>(principal)->escolhe(QStringLiteral("mnuEstima"));
        processa();
        f = telaEstimativa(principal);
        if (!f)
            return nullptr;
    } else {
        f->booGravar = false;
        clica(f, QStringLiteral("cmdNovo"));
    }
    const QString numero =
        x.c.scalar(QStringLiteral("SELECT R.CRUN_NUMERO FROM ESTIMATIVAS E JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID WHERE E.ESMT_ID = ?"), {id})
            .toString();
    digita(f, QStringLiteral("cboContainer"), numero);
    foca(f, QStringLiteral("txtCSC"));
    processa();
    return f;
}

// The unit of the visit whose revision is `esmt`.
qint64 containerDaRevisaoEst(db::Connection& c, qint64 esmt)
{
    return c.scalar(QStringLiteral("SELECT R.CNTR_ID FROM ESTIMATIVAS E JOIN CNTR_RUN R ON R.CRUN_ID = E.CRUN_ID WHERE E.ESMT_ID = ?"), {esmt})
        .toLongLong();
}

// Two visits surveyed and authorised, each with its workshop passage stored: A's entry and exit with
// seconds at workshop OF1 and no work order (null); B's at OF2 with a work order, other moments.
LinhasIdaEVolta semeiaPassagensOficina(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRevisoesEstimativa(x);
    const qint64 of1 = c.scalar(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('OF1', 'OFICINA UM') RETURNING OFIC_ID")).toLongLong();
    const qint64 of2 = c.scalar(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('OF2', 'OFICINA DOIS') RETURNING OFIC_ID")).toLongLong();
    const QDate dia = QDate::currentDate().addDays(-2);
    auto passagem = [&](const QString& numero, const QString& status, const QVariant& ordem, const QDateTime& in, const QDateTime& out, qint64 of) {
        const qint64 crun = c.scalar(QStringLiteral("SELECT CRUN_ID FROM CNTR_RUN WHERE CRUN_NUMERO = ?"), {numero}).toLongLong();
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = ?, CRUN_AUTREP_EST = ?, CRUN_WORKORDER = ?, CRUN_OFIC_EST_IN = ?, "
                              "CRUN_OFIC_EST_OUT = ?, OFIC_ID = ? WHERE CRUN_ID = ?"),
               {status, QDateTime(dia, QTime(10, 30)), ordem, in, out, of, crun});
        return crun;
    };
    // The workshop screen takes only numbers whose check digit is right.
    for (const QString& n : {QStringLiteral("ABCU1234567"), QStringLiteral("ABCU1299990")}) {
        const QString dez = n.left(10).replace(QStringLiteral("ABCU"), QStringLiteral("TPAU"));
        const QString valido = dez + QString::number(DigitoCntr(dez));
        c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_NUMERO = ? WHERE CNTR_NUMERO = ?"), {valido, n});
        c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_NUMERO = ? WHERE CRUN_NUMERO = ?"), {valido, n});
    }
    auto valido = [](const QString& dez) { return dez + QString::number(DigitoCntr(dez)); };
    LinhasIdaEVolta l;
    l.a = passagem(valido(QStringLiteral("TPAU123456")), QStringLiteral("OK"), QVariant(QMetaType::fromType<QString>()),
                   QDateTime(dia.addDays(1), QTime(9, 0, 37)), QDateTime(dia.addDays(1), QTime(11, 45, 12)), of1);
    l.b = passagem(valido(QStringLiteral("TPAU129999")), QStringLiteral("OK"), QStringLiteral("WO/0002"), QDateTime(dia.addDays(1), QTime(8, 0)),
                   QDateTime(dia.addDays(1), QTime(16, 20)), of2);
    return l;
}

QWidget* abrePassagemOficina(ContextoIdaEVolta&)
{
    auto* p = new frmPrincipal;
    p->resize(1600, 1100);
    mostra(p);
    p->escolhe(QStringLiteral("mnuEntOfiEst"));
    processa();
    return p;
}

// The visit found by its number (a message that it was repaired already is answered by OK).
QWidget* mostraPassagemOficina(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget*)
{
    auto* f = qobject_cast<frmEntSaiOfic*>(static_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmEntSaiOfic")));
    if (!f)
        return nullptr;
    const QString numero = x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString();
    digita(f, QStringLiteral("txtCntr"), numero);
    foca(f, QStringLiteral("txtWorder"));
    processa();
    return f;
}

// The entry hour box: a typed hour on the stored entry date.
QVariant horaDaEntrada(const QString& t)
{
    if (t == QLatin1String("08:15"))
        return QDateTime(QDate::currentDate().addDays(-1), QTime(8, 15));
    return {};
}
QVariant dataDaEntrada(const QString& t)
{
    if (t == QLatin1String("15/03/2026"))
        return {};   // later than now or than the exit: refused by the save's checks
    return {};
}

// Two reefer units in the depot: A with no damage value (null), the count of removals at its box's
// length and a location of 15 characters; B with a value with thousands, another count and location.
LinhasIdaEVolta semeiaVisitasReefer(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasEstimativa(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    const qint64 depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ'")).toLongLong();
    const qint64 tipo = c.scalar(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO, TYPE_COD_ARM, TYPE_ATIVO) "
                                                "VALUES ('45R1', '45R1', 'R', 'RE', 'T') RETURNING TYPE_ID"))
                            .toLongLong();
    const QDateTime entrada(QDate::currentDate().addDays(-3), QTime(8, 0));
    auto visita = [&](const QString& dez, const QVariant& valor, const QString& remocao, const QString& posicao) {
        const QString numero = dez + QString::number(DigitoCntr(dez));
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES (?, ?) RETURNING CNTR_ID"), {numero, tipo})
                                .toLongLong();
        return c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                       "CRUN_STATUS, CARG_ID, CRUN_VLR_REEFER, CRUN_REMOCAO, CRUN_POSICAO) "
                                       "VALUES (?, 'F', ?, ?, ?, 1, ?, 'OK', 1, ?, ?, ?) RETURNING CRUN_ID"),
                        {numero, cntr, arm, depot, entrada, valor, remocao, posicao})
            .toLongLong();
    };
    LinhasIdaEVolta l;
    l.a = visita(QStringLiteral("RFRU123456"), QVariant(QMetaType::fromType<double>()), QStringLiteral("12345678901234567890"),
                 QStringLiteral("QUADRA-A/RUA-12"));
    l.b = visita(QStringLiteral("RFRU654321"), 1234.5, QStringLiteral("7"), QStringLiteral("B-2"));
    return l;
}

// A unit-status screen of the main window, through its menu item.
std::function<QWidget*(ContextoIdaEVolta&)> abreTelaStatus(const char* menu)
{
    return [menu](ContextoIdaEVolta&) -> QWidget* {
        auto* p = new frmPrincipal;
        p->resize(1400, 1000);
        mostra(p);
        p->escolhe(QString::fromLatin1(menu));
        processa();
        return p;
    };
}

// The visit found by the number typed in the screen's number box, the focus then on `caixa`.
std::function<QWidget*(ContextoIdaEVolta&, QWidget*, qint64, QWidget*)> mostraVisitaStatus(const char* formulario, const char* caixa)
{
    return [formulario, caixa](ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget*) -> QWidget* {
        QWidget* f = static_cast<frmPrincipal*>(principal)->formularioAberto(QString::fromLatin1(formulario));
        if (!f)
            return nullptr;
        digita(f, QStringLiteral("txtCntr"), x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString());
        foca(f, QString::fromLatin1(caixa));
        processa();
        return f;
    };
}

// The damage value is read in the Brazilian format with "0" in front: "." groups thousands and is
// dropped, "," marks the decimals, a sign or a letter is no number (refused).
QVariant valorDoReefer(const QString& t)
{
    if (t == QLatin1String("2.25"))
        return 225.0;
    if (t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1000.5;
    return {};
}

// Two dry units, each surveyed with one washing line on its latest revision and washed already: A at
// 10:20 the day after its gate-in by washer LV1 (the order's kind and price as the line editor wrote
// them), B by LV2 at another moment.
LinhasIdaEVolta semeiaLavagens(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasEstimativa(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    const qint64 depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ'")).toLongLong();
    const qint64 tipo = c.scalar(QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = '22G1'")).toLongLong();
    const qint64 lav = c.scalar(QStringLiteral("INSERT INTO SERVICOS (SERV_CODE, SERV_NOME, SERV_TP_SERV, SERV_TIPO, MATER_ID) "
                                               "VALUES ('MCOWW', 'WASHING 20 UNIT', 'E', 'L', 1) RETURNING SERV_ID"))
                            .toLongLong();
    const qint64 lv1 = c.scalar(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('LV1', 'LAVADOR UM') RETURNING OFIC_ID")).toLongLong();
    const qint64 lv2 = c.scalar(QStringLiteral("INSERT INTO OFICINAS (OFIC_CODE, OFIC_NOME) VALUES ('LV2', 'LAVADOR DOIS') RETURNING OFIC_ID")).toLongLong();
    const QDate dia = QDate::currentDate().addDays(-3);
    auto lavagem = [&](const QString& dez, qint64 oficina, const QDateTime& quando, int lavId, double valor) {
        const QString numero = dez + QString::number(DigitoCntr(dez));
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_TAM) VALUES (?, ?, '20') RETURNING CNTR_ID"),
                                     {numero, tipo})
                                .toLongLong();
        const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, "
                                                    "DATA_IN, CRUN_STATUS, CARG_ID) VALUES (?, 'F', ?, ?, ?, 1, ?, 'AE', 1) RETURNING CRUN_ID"),
                                     {numero, cntr, arm, depot, QDateTime(dia, QTime(8, 0))})
                                .toLongLong();
        const qint64 esmt = c.scalar(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, CONDIT_ID, "
                                                    "ESMT_ULT_REV, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO) VALUES (?, ?, 0, ?, 'D', 5, 1, ?, ?) "
                                                    "RETURNING ESMT_ID"),
                                     {crun, arm, QStringLiteral("LAV") + dez.right(4), QDateTime(dia, QTime(9, 0)), QDateTime(dia, QTime(9, 0))})
                                .toLongLong();
        c.exec(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, SERV_ID, REPARM_ID, LOCAL_ID, DAMAG_ID, ITES_STATUS, "
                              "ITES_RESPONSAVEL) VALUES (?, ?, 1, ?, 0, 2, 2, 'C', 'O')"),
               {esmt, crun, lav});
        return c.scalar(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, ACTVY_ID_IN, LAV_DATA, LAV_STATUS, OFIC_ID, LAV_ID, LAV_VALOR) "
                                       "VALUES (?, 1, ?, 'S', ?, ?, ?) RETURNING LAVAG_ID"),
                        {crun, quando, oficina, lavId, valor})
            .toLongLong();
    };
    LinhasIdaEVolta l;
    l.a = lavagem(QStringLiteral("LAVU123456"), lv1, QDateTime(dia.addDays(1), QTime(10, 20)), 3, 55.56);
    l.b = lavagem(QStringLiteral("LAVU654321"), lv2, QDateTime(dia.addDays(2), QTime(14, 5)), 1, 80);
    return l;
}

QWidget* mostraLavagem(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget*)
{
    QWidget* f = static_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmLavadorUnit"));
    if (!f)
        return nullptr;
    digita(f, QStringLiteral("txtCntr"),
           x.c.scalar(QStringLiteral("SELECT R.CRUN_NUMERO FROM CNTR_LAVAG L JOIN CNTR_RUN R ON R.CRUN_ID = L.CRUN_ID WHERE L.LAVAG_ID = ?"), {id})
               .toString());
    foca(f, QStringLiteral("txtCodOfic"));
    processa();
    return f;
}

// A typed hour on the stored washing date; a wrong hour or date is refused on leaving its box.
QVariant horaDaLavagem(const QString& t)
{
    if (t == QLatin1String("08:15"))
        return QDateTime(QDate::currentDate().addDays(-2), QTime(8, 15));
    return {};
}

// The two reefer units with their check lists: A's seals in lower case, its temperature an empty text
// and its moment with seconds; B's other seals, temperature and moment. One item ticked on each.
LinhasIdaEVolta semeiaCheckLists(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta l = semeiaVisitasReefer(x);
    const qint64 item = c.scalar(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('TERMOGRAFO', 0) RETURNING ID")).toLongLong();
    c.exec(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('CABO DE FORCA', 0)"));
    const QDate dia = QDate::currentDate().addDays(-2);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'lv-0001', LACRE_MAQUINA = 'lm-7', TEMPERATURA = '', CRUN_DT_CHECK_LIST = ? "
                          "WHERE CRUN_ID = ?"),
           {QDateTime(dia, QTime(10, 20, 33)), l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'V9', LACRE_MAQUINA = 'M9', TEMPERATURA = '-18,5', CRUN_DT_CHECK_LIST = ? "
                          "WHERE CRUN_ID = ?"),
           {QDateTime(dia.addDays(1), QTime(7, 5)), l.b});
    for (qint64 crun : {l.a, l.b})
        c.exec(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK, DATA_CADASTRO) VALUES (?, ?, ?)"),
               {crun, item, QDateTime(dia, QTime(10, 20))});
    return l;
}

// A typed hour on the stored check-list date; a wrong hour is refused by the save.
QVariant horaDoCheckList(const QString& t)
{
    if (t == QLatin1String("08:15"))
        return QDateTime(QDate::currentDate().addDays(-2), QTime(8, 15));
    return {};
}

// Two genset visits with their fuelling: A with a price of three decimals and numbers with thousands
// and decimals; B with other values.
LinhasIdaEVolta semeiaAbastecimentos(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasEstimativa(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    const qint64 depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ'")).toLongLong();
    const qint64 gen = c.scalar(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_CODE, TYPE_NOME, TYPE_TIPO) VALUES ('GENS', 'GENSET', 'G') RETURNING TYPE_ID"))
                           .toLongLong();
    c.exec(QStringLiteral("UPDATE CONFIGURACAO SET CONF_VL_DIESEL = 5.5"));
    const QDate dia = QDate::currentDate().addDays(-2);
    auto genset = [&](const QString& dez, const QVariantList& valores) {
        const QString numero = dez + QString::number(DigitoCntr(dez));
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID) VALUES (?, ?) RETURNING CNTR_ID"), {numero, gen})
                                .toLongLong();
        const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, "
                                                    "DATA_IN, CRUN_STATUS, CRUN_OLEO) VALUES (?, 'F', ?, ?, ?, 1, ?, 'OK', 100) RETURNING CRUN_ID"),
                                     {numero, cntr, arm, depot, QDateTime(dia, QTime(8, 0))})
                                .toLongLong();
        QVariantList v{crun, arm};
        v << valores;
        c.exec(QStringLiteral("INSERT INTO ABASTECIMENTO (CRUN_ID, ARM_ID, ABAST_DATA, ABAST_OS, ABAST_HORIMETRO, ABAST_OLEO, ABAST_OLEO_SOBRA, "
                              "ABAST_OLEO_DIF, ABAST_VL_DIESEL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               v);
        return crun;
    };
    LinhasIdaEVolta l;
    l.a = genset(QStringLiteral("GENU123456"), {dia, 4321, 1234.5, 30.25, 20, 49.75, 5.125});
    l.b = genset(QStringLiteral("GENU654321"), {dia.addDays(1), 77, 10, 12, 3, 85, 6.4});
    return l;
}

// The genset's list, the visit consulted and its line opened with a double click (the entry shown
// before is closed first).
QWidget* mostraAbastecimento(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget* anterior)
{
    auto* p = static_cast<frmPrincipal*>(principal);
    if (anterior) {
        delete anterior;
        processa();
    }
    auto* lista = qobject_cast<frmRegDieselGenSet*>(p->formularioAberto(QStringLiteral("frmRegDieselGenSet")));
    if (!lista)
        return nullptr;
    digita(lista, QStringLiteral("txtDado"), x.c.scalar(QStringLiteral("SELECT CRUN_NUMERO FROM CNTR_RUN WHERE CRUN_ID = ?"), {id}).toString());
    clica(lista, QStringLiteral("cmdConsultar"));
    processa();
    if (lista->msfTrack->rowCount() < 1)
        return nullptr;
    duploClique(lista->msfTrack, 0, 1);
    processa();
    QWidget* e = p->formularioAberto(QStringLiteral("frmZIRRegOleo"));
    if (e)
        foca(e, QStringLiteral("txtOS"));
    return e;
}

// The litres and the leftover: three characters behind the key filter (a letter or a blank is dropped,
// "2.25" keeps "2.2"), read with "0" put in front; `vazio` what a box left empty gives.
std::function<QVariant(const QString&)> litrosDigitados(QVariant vazio)
{
    return [=](const QString& t) -> QVariant {
        QString n;
        for (const QChar ch : t)
            if (ch.isDigit() || ch == QLatin1Char(',') || ch == QLatin1Char('-') || ch == QLatin1Char('.'))
                n += ch;
        n = n.left(3);
        if (n.isEmpty())
            return vazio;
        if (n == QLatin1String("2.2") || n == QLatin1String("2,2"))
            return 2.2;
        if (n == QLatin1String("1.2"))
            return 1.2;
        if (n == QLatin1String("13") || n == QLatin1String("5"))
            return n.toDouble();
        return {};
    };
}
const QStringList kLitrosDigitados =
    QStringList{QStringLiteral("2.25"), QStringLiteral("2,25"), QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral("   ")} + kNumerosAmpliados;

// The boxes read with "0" put in front in the Brazilian format: either separator takes, a sign is no
// number; the hour meter, the litres and the leftover filter keys (a letter or a blank is dropped).
QVariant lidoNoAbastecimento(const QString& t)
{
    if (t == QLatin1String("abc") || t.trimmed().isEmpty())
        return {};
    return lidoComZeroNaFrente(t);
}

// The two reefer units on the structure status screen: A awaiting scrap ("SC") with cargo 1 and the
// unit's CA mark set; B a total loss ("TL") with another cargo and no CA mark.
LinhasIdaEVolta semeiaStatusEstrutura(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta l = semeiaVisitasReefer(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (61, 'CAF', 'CAFE')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, 1), (?, 61)"), {arm, arm});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'SC', CARG_ID = 1 WHERE CRUN_ID = ?"), {l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS = 'TL', CARG_ID = 61 WHERE CRUN_ID = ?"), {l.b});
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = 'T' WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"), {l.a});
    return l;
}

qint64 containerDaVisitaEst(db::Connection& c, qint64 crun)
{
    return c.scalar(QStringLiteral("SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun}).toLongLong();
}

// The clerk picks the status the screen shows as the current one, then Gravar.
template <class Tela>
std::function<void(ContextoIdaEVolta&, QWidget*)> gravaStatusMostrado(QComboBox* Tela::*combo, QLabel* Tela::*atual,
                                                                      QString (*codigo)(int))
{
    return [combo, atual, codigo](ContextoIdaEVolta&, QWidget* tela) {
        auto* f = qobject_cast<Tela*>(tela);
        if (!f)
            return;
        const QString mostrado = (f->*atual)->text().section(QLatin1Char(' '), 0, 0);
        for (int i = 0; i < (f->*combo)->count(); ++i)
            if (codigo(i) == mostrado)
                (f->*combo)->setCurrentIndex(i);
        clica(tela, QStringLiteral("cmdGravar"));
    };
}

// The two reefer units on the machinery status screen: A after an e-PTI ("PE") at a moment with
// seconds, its ventilation seal in lower case with outer blanks and an apostrophe, its machinery seal
// blank but not null, a remark with outer blanks, an apostrophe, accents and lower case, and the CA mark;
// B without PTI ("SP"), other seals and remark, no CA mark.
LinhasIdaEVolta semeiaStatusMaquinario(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta l = semeiaVisitasReefer(x);
    const QDate dia = QDate::currentDate().addDays(-2);
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'PE', CRUN_DATA_PTI = ?, CRUN_VLR_PTI = 1234.5, LACRE_VENT = ' lv-0''01 ', "
                          "LACRE_MAQUINA = '', CRUN_PTI_RMK = '  pti d''água concluído  ' WHERE CRUN_ID = ?"),
           {QDateTime(dia, QTime(10, 20, 33)), l.a});
    c.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_STATUS_MAQ = 'SP', CRUN_DATA_PTI = ?, LACRE_VENT = 'V9', LACRE_MAQUINA = 'M9', "
                          "CRUN_PTI_RMK = 'OUTRA OBS' WHERE CRUN_ID = ?"),
           {QDateTime(dia.addDays(1), QTime(7, 5)), l.b});
    c.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CA = 'T' WHERE CNTR_ID = (SELECT CNTR_ID FROM CNTR_RUN WHERE CRUN_ID = ?)"), {l.a});
    return l;
}

// The machinery save writes the seals upper-cased, trimmed, without apostrophes and null when empty,
// and the remark as the box shows it (trimmed by the load) upper-cased without apostrophes, an empty
// box as an empty text.
QVariant normalizaStatusMaquinario(const QString& coluna, const QVariant& guardado)
{
    if (coluna == QLatin1String("LACRE_VENT") || coluna == QLatin1String("LACRE_MAQUINA")) {
        const QString t = guardado.toString().remove(QLatin1Char('\'')).trimmed().toUpper();
        return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
    }
    if (coluna == QLatin1String("CRUN_PTI_RMK"))
        return guardado.toString().trimmed().remove(QLatin1Char('\'')).toUpper();
    return guardado;
}

// The clerk picks the machinery status the visit stores, then Gravar.
void gravaStatusMaquinarioGuardado(ContextoIdaEVolta& x, QWidget* tela)
{
    auto* f = qobject_cast<frmTrocaStatusReefer*>(tela);
    if (!f)
        return;
    const QString guardado = x.c.scalar(QStringLiteral("SELECT CRUN_STATUS_MAQ FROM CNTR_RUN WHERE CRUN_NUMERO = ? ORDER BY CRUN_ID DESC"),
                                        {f->txtCntr->text()})
                                 .toString()
                                 .trimmed();
    for (int i = 0; i < f->cboStaMaq->count(); ++i)
        if (dados::codigoStatusMaquinario(i) == guardado)
            f->cboStaMaq->setCurrentIndex(i);
    clica(tela, QStringLiteral("cmdGravar"));
}

// A typed hour on the stored PTI date; a wrong hour or an empty mask is refused by the save.
QVariant horaDoPti(const QString& t)
{
    if (t == QLatin1String("08:15"))
        return QDateTime(QDate::currentDate().addDays(-2), QTime(8, 15));
    return {};
}

// Two dry units surveyed sound, each visit with its sound estimate (revision 0, status "N"): A's
// register row with a CSC in lower case, a payload and a tare with decimals, made of
// steel; B's with other values, of aluminium, surveyed by another surveyor.
LinhasIdaEVolta semeiaVistoriasOk(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaLinhasEstimativa(x);
    const qint64 arm = c.scalar(QStringLiteral("SELECT ARM_ID FROM ARMADOR WHERE ARM_CODE = 'LIN'")).toLongLong();
    const qint64 depot = c.scalar(QStringLiteral("SELECT DEPOT_ID FROM DEPOSITOS WHERE DEPOT_CODE = 'SSZ'")).toLongLong();
    const qint64 tipo = c.scalar(QStringLiteral("SELECT TYPE_ID FROM CNTR_TYPE WHERE TYPE_CODE = '22G1'")).toLongLong();
    const qint64 aco =
        c.scalar(QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('ST', 'STEEL') RETURNING MATER_ID")).toLongLong();
    const qint64 alu =
        c.scalar(QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_CODE, MATER_NOME) VALUES ('AL', 'ALUMINIO') RETURNING MATER_ID")).toLongLong();
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, 1)"), {arm});
    c.exec(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME, ACES_ID) VALUES (51, 'RUI', 'RUI VISTORIADOR', -1)"));
    const QDate dia = QDate::currentDate().addDays(-2);
    auto unidade = [&](const QString& numero, const QString& csc, const QDate& fabricacao, double payload, double tara, qint64 material,
                       int usuario, const QTime& hora) {
        const qint64 cntr = c.scalar(QStringLiteral("INSERT INTO CONTAINER (CNTR_NUMERO, TYPE_ID, CNTR_CSC, CNTR_MFR_DATE, CNTR_PAYLOAD, CNTR_TARA, "
                                                    "MATER_ID, CNTR_TAM, CNTR_TYPE) VALUES (?, ?, ?, ?, ?, ?, ?, '20', 'CON') RETURNING CNTR_ID"),
                                     {numero, tipo, csc, fabricacao, payload, tara, material})
                                .toLongLong();
        const qint64 crun = c.scalar(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, "
                                                    "DATA_IN, CRUN_STATUS, CARG_ID) VALUES (?, 'F', ?, ?, ?, 1, ?, 'OK', 1) RETURNING CRUN_ID"),
                                     {numero, cntr, arm, depot, QDateTime(dia, QTime(8, 0))})
                                .toLongLong();
        c.exec(QStringLiteral("INSERT INTO ESTIMATIVAS (CRUN_ID, ARM_ID, ESMT_REVISAO, ESMT_CODIGO, ESMT_STATUS, CONDIT_ID, ESMT_OBSERVACAO, "
                              "ESMT_ULT_REV, ESMT_DT_ORIGINAL, ESMT_DT_REVISAO, USUA_ID) VALUES (?, ?, 0, ?, 'N', 17, ' ', 0, ?, ?, ?)"),
               {crun, arm, QStringLiteral("OK") + numero.right(6), QDateTime(dia, hora), QDateTime(dia, hora), usuario});
        return cntr;
    };
    LinhasIdaEVolta l;
    l.a = unidade(QStringLiteral("OKAU1111111"), QStringLiteral("csc-a 01"), QDate(2020, 5, 1), 30480.55, 2250.5, aco, 50, QTime(10, 15, 42));
    l.b = unidade(QStringLiteral("OKBU2222222"), QStringLiteral("CSC-B"), QDate(2019, 4, 1), 28000, 2100, alu, 51, QTime(9, 5));
    return l;
}

// The unit's visit found by its number typed in the container box ("&Novo" first when a unit was
// shown before).
QWidget* mostraVistoriaOk(ContextoIdaEVolta& x, QWidget* principal, qint64 id, QWidget* anterior)
{
    QWidget* f = static_cast<frmPrincipal*>(principal)->formularioAberto(QStringLiteral("frmEstimativasOk"));
    if (!f)
        return nullptr;
    if (anterior) {
        clica(f, QStringLiteral("cmdNovo"));
        processa();
    }
    digita(f, QStringLiteral("cboContainer"), x.c.scalar(QStringLiteral("SELECT CNTR_NUMERO FROM CONTAINER WHERE CNTR_ID = ?"), {id}).toString());
    foca(f, QStringLiteral("txtCSC"));
    processa();
    return f;
}

// A moment in the kind the engine gives a stored value back (a text on SQLite: a day alone where the
// save writes a day, `soDia`).
QVariant momentoComoGuardado(const QVariant& guardado, const QDateTime& m, bool soDia)
{
    if (guardado.typeId() == QMetaType::QString)
        return soDia ? QVariant(m.date().toString(QStringLiteral("yyyy-MM-dd"))) : QVariant(m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (guardado.typeId() == QMetaType::QDate)
        return m.date();
    return m;
}

const TelaIdaEVolta kTelasEstimativa[] = {
    {.nome = "EstimativasOk",
     .tabela = QStringLiteral("CONTAINER"),
     .campoId = QStringLiteral("CNTR_ID"),
     .colunas = {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("MATER_ID"),
                 QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_CA")},
     // The manufacture date is the first day of the month the box shows; a dry unit has no CA box, so
     // its mark is written null.
     .reescritas = {QStringLiteral("CNTR_MFR_DATE"), QStringLiteral("CNTR_CA")},
     .semeia = semeiaVistoriasOk,
     .abre = abreTelaStatus("mnuEstimaUniOk"),
     .mostra = mostraVistoriaOk,
     .caixas = {{.caixa = QStringLiteral("txtMGW"), .coluna = QStringLiteral("CNTR_PAYLOAD"), .esperado = mgwDaVistoriaDigitado, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = taraDaVistoriaDigitada, .textos = kNumerosEst}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'OUTRO' WHERE CNTR_ID = ?"), {a}); },
     // The material is a row of its list; a tare of 1999 or less is not proposed and the save asks for it.
     .semMarcador = {QStringLiteral("MATER_ID"), QStringLiteral("CNTR_TARA")},
     // Without a tare, an MGW or a manufacture month the save asks for them.
     .exigidas = {QStringLiteral("CNTR_TARA"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_MFR_DATE")},
     .formularios = {QStringLiteral("frmEstimativasOk")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "TrocaStatusReefer",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_STATUS_MAQ"), QStringLiteral("CRUN_DATA_PTI"), QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_MAQUINA"),
                 QStringLiteral("CRUN_PTI_RMK")},
     .normaliza = normalizaStatusMaquinario,
     .semeia = semeiaStatusMaquinario,
     .abre = abreTelaStatus("mnuStMaq"),
     .mostra = mostraVisitaStatus("frmTrocaStatusReefer", "txtLacreMaq"),
     .grava = gravaStatusMaquinarioGuardado,
     .caixas = {{.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("CRUN_DATA_PTI"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = horaDoPti}},
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"), .campoId = QStringLiteral("CNTR_ID"), .colunas = {QStringLiteral("CNTR_CA")},
                       .id = containerDaVisitaEst}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_MAQUINA = 'OUTRO' WHERE CRUN_ID = ?"), {a}); },
     // The machinery status is a code of its list; the PTI moment is held after the visit's entry.
     .semMarcador = {QStringLiteral("CRUN_STATUS_MAQ"), QStringLiteral("CRUN_DATA_PTI")},
     .formularios = {QStringLiteral("frmTrocaStatusReefer")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "TrocaStatus",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_STATUS"), QStringLiteral("CARG_ID"), QStringLiteral("CRUN_ATUALIZA")},
     // The change's moment: the status date picked with the server's hour.
     .reescritas = {QStringLiteral("CRUN_ATUALIZA")},
     .semeia = semeiaStatusEstrutura,
     .abre = abreTelaStatus("mnuStEst"),
     .mostra = mostraVisitaStatus("frmTrocaStatus", "txtCarga"),
     .grava = gravaStatusMostrado(&frmTrocaStatus::cboStatus, &frmTrocaStatus::lblStatusAtu, &dados::codigoStatusEstrutura),
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"), .campoId = QStringLiteral("CNTR_ID"), .colunas = {QStringLiteral("CNTR_CA")},
                       .id = containerDaVisitaEst}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET CARG_ID = 61 WHERE CRUN_ID = ?"), {a}); },
     // The structure status and the cargo are codes of their lists.
     .semMarcador = {QStringLiteral("CRUN_STATUS"), QStringLiteral("CARG_ID")},
     .exigidas = {QStringLiteral("CRUN_STATUS")},
     .formularios = {QStringLiteral("frmTrocaStatus")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "RegOleo",
     .tabela = QStringLiteral("ABASTECIMENTO"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("ARM_ID"), QStringLiteral("ABAST_DATA"), QStringLiteral("ABAST_OS"), QStringLiteral("ABAST_HORIMETRO"),
                 QStringLiteral("ABAST_OLEO"), QStringLiteral("ABAST_OLEO_SOBRA"), QStringLiteral("ABAST_OLEO_DIF"), QStringLiteral("ABAST_VL_DIESEL")},
     // The fuelling date is the day its date box shows.
     .normaliza = [](const QString& coluna, const QVariant& guardado) -> QVariant {
         if (coluna != QLatin1String("ABAST_DATA") || guardado.isNull())
             return guardado;
         return momentoComoGuardado(guardado, QDateTime(db::Connection::dataHora(guardado).date(), QTime(0, 0)), true);
     },
     .semeia = semeiaAbastecimentos,
     .abre = abreTelaStatus("mnuAbastecimento"),
     .mostra = mostraAbastecimento,
     .caixas = {{.caixa = QStringLiteral("txtVlrDiesel"), .coluna = QStringLiteral("ABAST_VL_DIESEL"), .esperado = lidoComZeroNaFrente,
                 .textos = {QStringLiteral("2.25"), QStringLiteral("2,25"), QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral("   ")}},
                {.caixa = QStringLiteral("txtVlrDiesel"), .coluna = QStringLiteral("ABAST_VL_DIESEL"), .esperado = lidoComZeroNaFrenteAmpliado,
                 .textos = kNumerosAmpliados},
                // The hour meter drops letters and blanks at its key filter: an empty box is 0.
                {.caixa = QStringLiteral("txtHorimetro"), .coluna = QStringLiteral("ABAST_HORIMETRO"),
                 .esperado = numeroAmpliado([](const QString& t) { return t == QLatin1String("abc") ? QVariant(0.0) : lidoComZeroNaFrente(t); },
                                            false),
                 .textos = kNumerosDigitados + kNumerosAmpliados},
                // The work order drops letters and blanks at its key filter (an empty box is 0) and is a
                // whole number: a decimal is refused, on both engines alike.
                {.caixa = QStringLiteral("txtOS"), .coluna = QStringLiteral("ABAST_OS"),
                 .esperado = numeroAmpliado(
                     [](const QString& t) -> QVariant {
                         if (t == QLatin1String("abc") || t.trimmed().isEmpty())
                             return 0.0;
                         if (t == QLatin1String("2,0"))
                             return 2.0;
                         if (t == QLatin1String("007"))
                             return 7.0;
                         return {};
                     },
                     false),
                 .textos = kNumerosDigitados + kNumerosAmpliados + QStringList{QStringLiteral("2,0"), QStringLiteral("007")}},
                // Without litres the save asks for them; an empty leftover is 0.
                {.caixa = QStringLiteral("txtNumOleo"), .coluna = QStringLiteral("ABAST_OLEO"), .esperado = litrosDigitados(QVariant()),
                 .textos = kLitrosDigitados},
                {.caixa = QStringLiteral("txtOleoSobra"), .coluna = QStringLiteral("ABAST_OLEO_SOBRA"), .esperado = litrosDigitados(0.0),
                 .textos = kLitrosDigitados}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ABASTECIMENTO SET ABAST_OLEO = 99 WHERE CRUN_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM ABASTECIMENTO WHERE CRUN_ID = ?"), {a}); },
     // The line is the visit's; the work order box takes digits only.
     .semMarcador = {QStringLiteral("ARM_ID"), QStringLiteral("ABAST_OS")},
     // Without a fuelling date or the litres the save asks for them.
     .exigidas = {QStringLiteral("ABAST_DATA"), QStringLiteral("ABAST_OLEO")},
     .formularios = {QStringLiteral("frmZIRRegOleo")}},

    {.nome = "RegCheckList",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("TEMPERATURA"), QStringLiteral("CRUN_DT_CHECK_LIST")},
     .semeia = semeiaCheckLists,
     .abre = abreTelaStatus("mnuRegCheckList"),
     .mostra = mostraVisitaStatus("frmRegCheckList", "txtLacreMaq"),
     .caixas = {{.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("CRUN_DT_CHECK_LIST"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = horaDoCheckList}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET LACRE_VENT = 'OUTRO' WHERE CRUN_ID = ?"), {a}); },
     .formularios = {QStringLiteral("frmRegCheckList")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "LavadorUnit",
     .tabela = QStringLiteral("CNTR_LAVAG"),
     .campoId = QStringLiteral("LAVAG_ID"),
     .colunas = {QStringLiteral("LAV_DATA"), QStringLiteral("OFIC_ID"), QStringLiteral("LAV_STATUS"), QStringLiteral("ACTVY_ID_IN"),
                 QStringLiteral("LAV_ID"), QStringLiteral("LAV_VALOR"), QStringLiteral("CRUN_ID")},
     // The washing moment is written from the date and the hour "HH:NN" the boxes show.
     .normaliza = [](const QString& coluna, const QVariant& guardado) -> QVariant {
         if (coluna != QLatin1String("LAV_DATA") || guardado.isNull())
             return guardado;
         const QDateTime m = db::Connection::dataHora(guardado);
         return momentoComoGuardado(guardado, QDateTime(m.date(), QTime(m.time().hour(), m.time().minute())), false);
     },
     .semeia = semeiaLavagens,
     .abre = abreTelaStatus("mnuLav"),
     .mostra = mostraLavagem,
     // A moment refused on leaving its box disables Gravar: nothing to press.
     .grava =
         [](ContextoIdaEVolta&, QWidget* tela) {
             if (auto* f = qobject_cast<frmLavadorUnit*>(tela); f && f->cmdGravar->isEnabled())
                 clica(tela, QStringLiteral("cmdGravar"));
         },
     // An empty hour box only disables Gravar, as its check says; not typed here.
     .caixas = {{.caixa = QStringLiteral("rozHora"), .coluna = QStringLiteral("LAV_DATA"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = horaDaLavagem, .textos = {QStringLiteral("99:99"), QStringLiteral("08:15")}},
                {.caixa = QStringLiteral("rozDTPLavacao"), .coluna = QStringLiteral("LAV_DATA"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString&) { return QVariant(); }, .textos = {QStringLiteral("31/02/2026"), QStringLiteral("15/03/2026")}}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_LAVAG SET LAV_DATA = NULL, LAV_STATUS = 'N' WHERE LAVAG_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM CNTR_LAVAG WHERE LAVAG_ID = ?"), {a}); },
     // The visit, its gate-in, the washer, the washing kind and its status are the screen's own rows
     // and codes.
     .semMarcador = {QStringLiteral("CRUN_ID"), QStringLiteral("ACTVY_ID_IN"), QStringLiteral("OFIC_ID"), QStringLiteral("LAV_ID"),
                     QStringLiteral("LAV_STATUS")},
     // Without a washing date the save asks for it.
     .exigidas = {QStringLiteral("LAV_DATA")},
     .formularios = {QStringLiteral("frmLavadorUnit")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "VlrReefer",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_VLR_REEFER")},
     .semeia = semeiaVisitasReefer,
     .abre = abreTelaStatus("mnuVlrReefer"),
     .mostra = mostraVisitaStatus("frmVlrReefer", "txtVlrReefer"),
     // A blank box stores null: seen by the untouched save of A, whose value is null.
     .caixas = {{.caixa = QStringLiteral("txtVlrReefer"), .coluna = QStringLiteral("CRUN_VLR_REEFER"), .esperado = valorDoReefer,
                 .textos = {QStringLiteral("2.25"), QStringLiteral("2,25"), QStringLiteral("1.000,5"), QStringLiteral("-5"), QStringLiteral("abc")}}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_VLR_REEFER = 10 WHERE CRUN_ID = ?"), {a}); },
     .formularios = {QStringLiteral("frmVlrReefer")},
     // A save clears the screen.
     .limpaAoGravar = true},
    {.nome = "SolicServico",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_REMOCAO"), QStringLiteral("CRUN_POSICAO")},
     .semeia = semeiaVisitasReefer,
     .abre = abreTelaStatus("mnuSolServ"),
     .mostra = mostraVisitaStatus("frmSolicServico", "txtQtdRemocao"),
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_POSICAO = 'C-3' WHERE CRUN_ID = ?"), {a}); },
     // Without a count of removals the save asks for it.
     .exigidas = {QStringLiteral("CRUN_REMOCAO"), QStringLiteral("CRUN_POSICAO")},
     .formularios = {QStringLiteral("frmSolicServico")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "EntSaiOfic",
     .tabela = QStringLiteral("CNTR_RUN"),
     .campoId = QStringLiteral("CRUN_ID"),
     .colunas = {QStringLiteral("CRUN_WORKORDER"), QStringLiteral("CRUN_OFIC_EST_IN"), QStringLiteral("CRUN_OFIC_EST_OUT"), QStringLiteral("OFIC_ID"),
                 QStringLiteral("CRUN_STATUS"), QStringLiteral("DATA_REP_ATUA")},
     // The stamp of the repair's last change is the server's clock.
     .reescritas = {QStringLiteral("DATA_REP_ATUA")},
     .semeia = semeiaPassagensOficina,
     .abre = abrePassagemOficina,
     .mostra = mostraPassagemOficina,
     // A moment refused on leaving its box disables Gravar until it is typed again: nothing to press.
     .grava =
         [](ContextoIdaEVolta&, QWidget* tela) {
             if (auto* f = qobject_cast<frmEntSaiOfic*>(tela); f && f->cmdGravar->isEnabled())
                 clica(tela, QStringLiteral("cmdGravar"));
         },
     .caixas = {{.caixa = QStringLiteral("rozEntHora"), .coluna = QStringLiteral("CRUN_OFIC_EST_IN"), .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = horaDaEntrada},
                {.caixa = QStringLiteral("rozEntrada"), .coluna = QStringLiteral("CRUN_OFIC_EST_IN"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = dataDaEntrada}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("UPDATE CNTR_RUN SET CRUN_WORKORDER = 'WO/OUTRA' WHERE CRUN_ID = ?"), {a});
         },
     // The workshop and the status are rows and codes of their lists; the entry and exit are held
     // between the visit's survey and now.
     .semMarcador = {QStringLiteral("OFIC_ID"), QStringLiteral("CRUN_STATUS"), QStringLiteral("CRUN_OFIC_EST_IN"), QStringLiteral("CRUN_OFIC_EST_OUT")},
     .exigidas = {QStringLiteral("OFIC_ID"), QStringLiteral("CRUN_STATUS"), QStringLiteral("CRUN_OFIC_EST_IN"), QStringLiteral("CRUN_OFIC_EST_OUT")},
     .formularios = {QStringLiteral("frmEntSaiOfic")},
     // A save clears the screen.
     .limpaAoGravar = true},

    {.nome = "Estimativas",
     .tabela = QStringLiteral("ESTIMATIVAS"),
     .campoId = QStringLiteral("ESMT_ID"),
     .colunas = {QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("ESMT_DT_ORIGINAL"), QStringLiteral("ESMT_DT_REVISAO"), QStringLiteral("ESMT_REVISAO"),
                 QStringLiteral("USUA_ID"), QStringLiteral("ARM_ID"), QStringLiteral("ARM_ID_SEC"), QStringLiteral("ESMT_VLR_HORA"),
                 QStringLiteral("ESMT_FRANQUIA"), QStringLiteral("ESMT_VLR_SEGURO"), QStringLiteral("ESMT_OBSERVACAO"), QStringLiteral("ESMT_STATUS"),
                 QStringLiteral("CONDIT_ID"), QStringLiteral("ESMT_POSREP"), QStringLiteral("ESMT_VISTORIADOR_PROP"), QStringLiteral("ESMT_DT_VISTERC"),
                 QStringLiteral("ESMT_DOC_VISTERC"), QStringLiteral("ESMT_VL_VISTERC"), QStringLiteral("ESMT_APRV_VISTERC"),
                 QStringLiteral("ESMT_DT_ONHIRE"), QStringLiteral("ESMT_DT_VIST_PROP"), QStringLiteral("ESMT_CODIGO"),
                 QStringLiteral("ESMT_VLR_TOT_PROP"), QStringLiteral("ESMT_VLR_TOT_LESSEE"), QStringLiteral("ESMT_QTD_HORAS"),
                 QStringLiteral("ESMT_VLR_TOT_UPG")},
     // The totals are summed from the revision's lines; the insurance value is the one the visit's lines
     // agree, as the visit load shows it.
     .reescritas = {QStringLiteral("ESMT_VLR_TOT_PROP"), QStringLiteral("ESMT_VLR_TOT_LESSEE"), QStringLiteral("ESMT_QTD_HORAS"),
                    QStringLiteral("ESMT_VLR_TOT_UPG"), QStringLiteral("ESMT_VLR_SEGURO")},
     .semeia = semeiaRevisoesEstimativa,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* p = new frmPrincipal;
         p->resize(1600, 1100);
         mostra(p);
         return p;
     },
     .mostra = mostraRevisaoEstimativa,
     // Neither sent nor its EDI.
     .grava =
         [](ContextoIdaEVolta& x, QWidget* tela) {
             x.prompts.responde({false, false, false, false});
             clica(tela, QStringLiteral("cmdGravar"));
         },
     .fecha = fechaEstimativa,
     .caixas = {{.caixa = QStringLiteral("txtHH"), .coluna = QStringLiteral("ESMT_VLR_HORA"), .esperado = lidoComZeroNaFrente},
                {.caixa = QStringLiteral("txtFranquia"), .coluna = QStringLiteral("ESMT_FRANQUIA"), .esperado = lidoComZeroNaFrente},
                {.caixa = QStringLiteral("txtHH"), .coluna = QStringLiteral("ESMT_VLR_HORA"), .esperado = lidoComZeroNaFrenteAmpliado,
                 .textos = kNumerosAmpliados},
                // The third party's value and approval date: an empty box stores null.
                {.caixa = QStringLiteral("txtVlrVistTerc"), .coluna = QStringLiteral("ESMT_VL_VISTERC"),
                 .esperado = [](const QString& t) { return t.trimmed().isEmpty() ? nuloGuardado() : lidoComZeroNaFrenteAmpliado(t); },
                 .textos = kNumerosDigitados + kNumerosAmpliados,
                 .compara = comparaNuloOuNumero},
                {.caixa = QStringLiteral("rozDtVistTerc"), .coluna = QStringLiteral("ESMT_DT_VISTERC"), .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& t) { return t.isEmpty() ? nuloGuardado() : diaDigitado(t); },
                 .textos = kDatasDigitadas + kDatasAmpliadas,
                 .compara = comparaNuloOuDia}},
     // The save writes the unit's CSC, MGW and tare back as the visit's load showed them; its
     // manufacture date is the first day of the month the box shows (read, not compared), and without
     // an MGW or a manufacture month the save asks for them.
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"), .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_CSC"), QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_TARA")},
                       .id = containerDaRevisaoEst,
                       .marcada = true,
                       .lidas = {QStringLiteral("CNTR_MFR_DATE")},
                       .exigidas = {QStringLiteral("CNTR_PAYLOAD"), QStringLiteral("CNTR_MFR_DATE")}}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ESTIMATIVAS SET ESMT_OBSERVACAO = 'MUDOU' WHERE ESMT_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ESMT_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM ESTIMATIVAS WHERE ESMT_ID = ?"), {a});
         },
     // The revision's approvals and its additional number are shown too (the approval writes them, not
     // Gravar); the send and approval dates decide which commands the revision allows, and stay as seeded.
     .lidas = {QStringLiteral("ESMT_APROV_POR"), QStringLiteral("ESMT_DOC_APROV"), QStringLiteral("ESMT_VLR_APROV"),
               QStringLiteral("ESMT_APROV_POR_LESSEE"), QStringLiteral("ESMT_DOC_APROV_LESSEE"), QStringLiteral("ESMT_VLR_APROV_LESSEE"),
               QStringLiteral("ESMT_DT_APROV_LESSEE"), QStringLiteral("ESMT_COD_ADIC")},
     // The surveyor, the lines, the status and the condition are rows and codes of their lists; the
     // revision is the one picked from the visit's list.
     .semMarcador = {QStringLiteral("USUA_ID"), QStringLiteral("ARM_ID"), QStringLiteral("ARM_ID_SEC"), QStringLiteral("ESMT_STATUS"),
                     QStringLiteral("CONDIT_ID"), QStringLiteral("ESMT_REVISAO"), QStringLiteral("ESMT_DT_ORIGINAL"), QStringLiteral("ESMT_DT_REVISAO")},
     .formularios = {QStringLiteral("frmEstimativas")}},

    {.nome = "ItemEst",
     .tabela = QStringLiteral("ITENS_ESTIMATIVA"),
     .campoId = QStringLiteral("ITES_ID"),
     .colunas = {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
                 QStringLiteral("RESPO_ID"), QStringLiteral("ITES_RESPONSAVEL"), QStringLiteral("ITES_QUANT"), QStringLiteral("ITES_COMPRIMENTO"),
                 QStringLiteral("ITES_LARGURA"), QStringLiteral("ITES_QTD_HORAS"), QStringLiteral("ITES_VLR_TOT_HORAS"),
                 QStringLiteral("ITES_VLR_TOT_MATERIAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"), QStringLiteral("ITES_VLR_TOT_MAT_CB"),
                 QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_OBSERVACAO"), QStringLiteral("ITES_ADICIONAL"),
                 QStringLiteral("ITES_VALIDADO"), QStringLiteral("ITES_STATUS"), QStringLiteral("ITES_ITEM")},
     .semeia = semeiaLinhasEstimativa,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* p = new frmPrincipal;
         p->resize(1600, 1100);
         mostra(p);
         return p;
     },
     .mostra = alteraLinhaEstimativa,
     .fecha = fechaEstimativa,
     .caixas = {{.caixa = QStringLiteral("txtQuantidade"), .coluna = QStringLiteral("ITES_QUANT"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtComprimento"), .coluna = QStringLiteral("ITES_COMPRIMENTO"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtLargura"), .coluna = QStringLiteral("ITES_LARGURA"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtQtdHoras"), .coluna = QStringLiteral("ITES_QTD_HORAS"), .esperado = lidoComZeroNaFrenteAmpliado, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtVlrHHCobr"), .coluna = QStringLiteral("ITES_VLR_TOT_HH_CB"), .esperado = lidoNoCobradoEst, .textos = kNumerosEst},
                {.caixa = QStringLiteral("txtVlrMatCobr"), .coluna = QStringLiteral("ITES_VLR_TOT_MAT_CB"), .esperado = lidoNoCobradoEst, .textos = kNumerosEst}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("UPDATE ITENS_ESTIMATIVA SET ITES_VLR_TOT_MAT_CB = 99, ITES_VLR_TOT_GERAL = 1333.56 WHERE ITES_ID = ?"), {a});
         },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM ITENS_ESTIMATIVA WHERE ITES_ID = ?"), {a}); },
     // The service, its price item, the damage, the location and the party are rows of their lists;
     // the line's total is the sum of its charged values, which keep theirs with it.
     .semMarcador = {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_ID"), QStringLiteral("DAMAG_ID"), QStringLiteral("LOCAL_ID"),
                     QStringLiteral("RESPO_ID"), QStringLiteral("ITES_VLR_TOT_GERAL"), QStringLiteral("ITES_VLR_TOT_HH_CB"),
                     QStringLiteral("ITES_VLR_TOT_MAT_CB"), QStringLiteral("ITES_VALIDADO"), QStringLiteral("ITES_STATUS")},
     .formularios = {QStringLiteral("frmItemEst")}},
};

std::vector<TelaIdaEVolta> telasEstimativa() { return std::vector<TelaIdaEVolta>(std::begin(kTelasEstimativa), std::end(kTelasEstimativa)); }

// The reefer status, check-list and location screens again, with row A's seals, reefer settings,
// remark, location and count as wide as their columns; the estimate with its reference and owner's
// surveyor so.
std::vector<TelaIdaEVolta> telasComTextosLargos()
{
    return comTextosLargos(kTelasEstimativa,
                           {{"TrocaStatusReefer", {QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("CRUN_PTI_RMK")}},
                            {"RegCheckList", {QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("TEMPERATURA")}},
                            {"SolicServico", {QStringLiteral("CRUN_REMOCAO"), QStringLiteral("CRUN_POSICAO")}},
                            {"Estimativas", {QStringLiteral("ESMT_REFERENCIA"), QStringLiteral("ESMT_VISTORIADOR_PROP")}}});
}

QV_IDA_E_VOLTA(IdaEVoltaEstimativa)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaEstimativa)
// The fixture registers the area's forms before each test: every form registered is opened and closed
// once here.
void abreFormulariosDoReparo()
{
    for (const QString& nome : formulariosRegistrados()) {
        delete criaFormulario(nome);
        processa();
    }
}
QV_IDA_E_VOLTA_FORMULARIOS(IdaEVoltaEstimativa, telasEstimativa, abreFormulariosDoReparo)
INSTANTIATE_TEST_SUITE_P(Estimativa, IdaEVoltaEstimativa, combinaIdaEVolta(kTelasEstimativa), nomeIdaEVolta);
INSTANTIATE_TEST_SUITE_P(EstimativaTextosLargos, IdaEVoltaEstimativa, combinaIdaEVolta(telasComTextosLargos()), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
