// The planning screens that save over a stored row through its round trip (tests/support/IdaEVolta.h):
// the booking form, both ship schedules, the on-hire reservation and the off-hire authorisation.

#include "support/DigitadosAmpliados.h"
#include "support/IdaEVolta.h"
#include "support/LocalDaEstacao.h"
#include "support/Tela.h"

#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/frmBkgTpCntr.h"
#include "planning/frmZIRBkgResCntr.h"
#include "planning/frmInstrucao.h"
#include "planning/frmOnHireTpCntr.h"
#include "planning/frmSchedule.h"
#include "planning/frmSheCntrDesc.h"
#include "planning/frmTpCntrOffHire.h"
#include "planning/frmScheduleExp.h"
#include "planning/frmZIRBooking.h"
#include "planning/frmZIRInstBooking.h"
#include "planning/frmZIROffHire.h"
#include "planning/frmZIROnHire.h"
#include "planning/frmZIRSchedule.h"
#include "planning/frmZIRScheduleExp.h"
#include "planning/frmZIRScheduleExpCntr.h"
#include "registers/FrmNavegacao.h"
#include "planning/dados/Bookings.h"
#include "planning/dados/Instrucoes.h"
#include "planning/dados/Leasing.h"
#include "planning/dados/Schedules.h"
#include "shell/Sessao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace qv::test {
namespace {

class IdaEVoltaPlanejamento : public IdaEVolta {
protected:
    void preparaTela() override
    {
        instalaConvencoesTeclado();
        Sessao& s = sessao();
        s.DepotId = 1;
        s.UsuarioLogin = QStringLiteral("TESTE");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        plan::frmZIRBooking::defineAvisoRestricao({});
    }
    void TearDown() override
    {
        IdaEVolta::TearDown();
        sessao() = Sessao{};
    }
    // A workstation in Brazil: "1.000,5" is a thousand and a half.
    LocalDaEstacao local_{QLocale(QLocale::Portuguese, QLocale::Brazil)};
};

qint64 idDe(db::Connection& c, const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p).toLongLong(); }

// A masked date or hour box takes the digits alone.
void digitaMascaradoPlan(QWidget* ed, const QString& caixa, const QString& t)
{
    digita(ed, caixa, QString(t).remove(QLatin1Char('/')).remove(QLatin1Char(':')));
    tecla(ed, caixa, Qt::Key_Tab);
}

// Gravar on a screen that clears its row once saved and stays open: the clerk then looks the same row
// up again (its number typed into `caixa`, the focus moved on to `foco`, or Tab), so that a second save, or
// another workstation's change after the first, meets the row on screen. `sim` answers the save's
// question Yes.
std::function<void(ContextoIdaEVolta&, QWidget*)> gravaEProcuraDeNovo(QString caixa, QString foco, bool sim = false)
{
    return [caixa, foco, sim](ContextoIdaEVolta& x, QWidget* ed) {
        auto* numero = ed->findChild<QLineEdit*>(caixa);
        const QString n = numero->text();
        if (sim)
            x.prompts.responde({true});
        clica(ed, QStringLiteral("cmdGravar"));
        processa();
        if (numero->isEnabled() && numero->text().isEmpty() && !n.isEmpty()) {
            digita(ed, caixa, n);
            if (foco.isEmpty())
                tecla(ed, caixa, Qt::Key_Tab);
            else
                foca(ed, foco);
            processa();
        }
    };
}

// The registers every planning screen picks from.
void semeiaRegistrosPlan(db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (1, 'SSZ', 'SANTOS', 1)"));
    c.exec(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TIPO, TYPE_TAM) VALUES "
                          "(501, '22G1', 'DRY 20', 'DRY 20', 'S', 20), (502, '45R1', 'REEFER 40', 'REEFER 40', 'R', 40)"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_TYPE, ARM_ONHIRE_DIAS, ARM_OFFHIRE_DIAS) VALUES "
                          "(3, 'MSC', 'MSC LINE', 'T', 'A', NULL, NULL), (4, 'MAE', 'MAERSK', 'T', 'A', NULL, NULL), "
                          "(40, 'TEX', 'TEXTAINER', 'T', 'L', 30, 30), (41, 'TRI', 'TRITON', 'T', 'L', 60, 60)"));
    c.exec(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME) VALUES (11, 'EXP', 'EXPORTADORA SA'), "
                          "(12, 'BET', 'BETA LTDA')"));
    c.exec(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (80, 'NV1', 'MSC AURORA'), (81, 'NV2', 'MAERSK BAHIA')"));
    c.exec(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (70, 'BRSSZ', 'SANTOS'), (71, 'NLRTM', 'ROTTERDAM')"));
    c.exec(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (90, 'TCP', 'TERMINAL TCP'), (91, 'BTP', 'BTP')"));
    c.exec(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (61, 'CAF', 'CAFE'), (62, 'SOJ', 'SOJA')"));
    c.exec(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (3, 61), (3, 62), (4, 61), (4, 62)"));
}

// ---- Booking ----------------------------------------------------------------------------------------

LinhasIdaEVolta semeiaBooking(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    const auto insere = [&](const QVariantList& v) {
        const qint64 id = idDe(c,
                               QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, ARM_ID, CLIENTE_ID, NAV_ID, VIAGEM, PORT_ID_DEST_OUT, "
                                              "PORT_ID_DESC_OUT, CARG_ID, BKG_VALIDADE, BKG_TEMP, BKG_UMID, BKG_VENT, BKG_OBS, BKG_GWT, "
                                              "BKG_SITUACAO, BKG_TESTADO, BKG_CANCEL, BKG_PRN_PRECAD, BKG_LOCAL, BKG_DT_INSPECAO, BKG_CHECK, "
                                              "BKG_DT_INC) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                              "RETURNING BKG_ID"),
                               v);
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, DEPOT_ID, BKGCNTR_QTD, BKGCNTR_QTDSAIDO, BKGCNTR_QTDSALDO) "
                              "VALUES (?, 501, 1, 5, 0, 5)"),
               {id});
        return id;
    };
    const QVariant nulo = QVariant(QMetaType::fromType<QString>());
    LinhasIdaEVolta l;
    // A: a remark of two lines, a negative temperature, no check, a capacity with decimals, the
    // inspection at midnight, blocked.
    l.a = insere({QStringLiteral("BKA001"), 3, 11, 80, QStringLiteral("024E"), 71, 70, 61, QDate(2026, 3, 31), QStringLiteral("-18,5"),
                  QStringLiteral("90%"), QStringLiteral("25 CBM"), QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"), 30480.25,
                  QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("T"), nulo, nulo, QDateTime(QDate(2026, 3, 10), QTime(0, 0)), nulo,
                  QDate(2024, 3, 1)});
    // B: other values in every box.
    l.b = insere({QStringLiteral("BKB002"), 4, 12, 81, QStringLiteral("777W"), 70, 71, 62, QDate(2026, 5, 1), QStringLiteral("5"),
                  QStringLiteral("70%"), QStringLiteral("ABERTA"), QStringLiteral("OUTRA"), 1200, QStringLiteral("A"), QStringLiteral("T"),
                  nulo, QStringLiteral("T"), QStringLiteral("T"), QDateTime(QDate(2026, 4, 2), QTime(14, 30)), QStringLiteral("CK-B"),
                  QDate(2024, 4, 1)});
    return l;
}

QWidget* mostraBooking(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(tela, QStringLiteral("cmdLimpar"));
    processa();
    digita(tela, QStringLiteral("txtNBooking"), x.c.scalar(QStringLiteral("SELECT BKG_NUMERO FROM BOOKING WHERE BKG_ID = ?"), {id}).toString());
    foca(tela, QStringLiteral("cboStatus"));
    processa();
    return tela;
}

// What the booking stores for a capacity typed (eight characters; its key filter lets only digits, signs
// and separators through, so letters and blanks leave it empty, which stores 0).
QVariant gwtDigitado(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1000.5;
    if (t == QLatin1String("-5"))
        return {};
    return 0.0;
}

// ---- Schedules --------------------------------------------------------------------------------------

// A browse list's row of that id opened with Alterar (the edit form shown before closed with Sair).
QWidget* alteraNaLista(QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    QAbstractItemModel* m = nav->grade()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toLongLong() == id) {
            nav->vaiPara(r);
            break;
        }
    clica(nav, QStringLiteral("cmdAlterar"));
    processa();
    QWidget* e = nav->edicao();
    if (e)
        mostra(e);
    processa();
    return e;
}

void fechaComLista(QWidget* tela, QWidget* editor)
{
    delete editor;
    delete tela;
}

LinhasIdaEVolta semeiaScheduleDescarga(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    const auto insere = [&](const QVariantList& v) {
        return idDe(c,
                    QStringLiteral("INSERT INTO SCHEDULE (NAV_ID, SCHE_VIAGEM, SCHE_DEADLINE, SCHE_ENT_NAVIO, SCHE_OPR_NAVIO, SCHE_20QTD, "
                                   "SCHE_40QTD, TERM_ID, ARM_ID, PORT_ID, DEPOT_ID) VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, ?, 1) RETURNING SCHE_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({80, QStringLiteral("024E"), QDate(2026, 3, 1), QDate(2026, 3, 2), QDateTime(QDate(2026, 3, 3), QTime(0, 0)), 90, 3, 70});
    l.b = insere({81, QStringLiteral("777W"), QDate(2026, 4, 1), QDate(2026, 4, 2), QDateTime(QDate(2026, 4, 3), QTime(17, 45)), 91, 4, 71});
    return l;
}

// Schedule A with one 20-foot unit (its count follows it) and a 40-foot figure typed by a master user.
LinhasIdaEVolta semeiaScheduleDescargaComUnidade(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta l = semeiaScheduleDescarga(x);
    x.c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (600, 'ABCU0000104', 501, 2200)"));
    x.c.exec(QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, SCHE_TIPO, PORT_ID, ARM_ID) VALUES (?, 'ABCU0000104', 600, 'V', 70, 3)"),
             {l.a});
    x.c.exec(QStringLiteral("UPDATE SCHEDULE SET SCHE_20QTD = 1, SCHE_40QTD = 7 WHERE SCHE_ID = ?"), {l.a});
    return l;
}

// The 40-foot figure (any key, read with "0" in front): none of the texts is a whole count of units,
// and an emptied box is asked for ("Por favor digite a Qtd. Containers de 40!").
QVariant qtd40Digitada(const QString&) { return {}; }

LinhasIdaEVolta semeiaScheduleEmbarque(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    const auto booking = [&](const QString& numero, qint64 arm, qint64 nav, const QString& viagem, qint64 term) {
        const qint64 id = idDe(c,
                               QStringLiteral("INSERT INTO BOOKING (BKG_NUMERO, BKG_TIPO, NAV_ID, VIAGEM, ARM_ID, TERM_ID, PORT_ID_DEST_OUT, "
                                              "PORT_ID_DESC_OUT) VALUES (?, 5, ?, ?, ?, ?, 70, 70) RETURNING BKG_ID"),
                               {numero, nav, viagem, arm, term});
        c.exec(QStringLiteral("INSERT INTO BKGCNTR (BKG_ID, TYPE_ID, BKGCNTR_QTD, BKGCNTR_QTDSALDO) VALUES (?, 501, 10, 10)"), {id});
        return id;
    };
    const qint64 bka = booking(QStringLiteral("EMB001"), 3, 80, QStringLiteral("024E"), 90);
    const qint64 bkb = booking(QStringLiteral("EMB002"), 4, 81, QStringLiteral("777W"), 91);
    const auto insere = [&](const QVariantList& v) {
        return idDe(c,
                    QStringLiteral("INSERT INTO SCHEDULE_EXP (NAV_ID, SCHE_EXP_VIAGEM, TERM_ID, ARM_ID, PORT_ID, BKG_ID, SCHE_SOL_SERV, "
                                   "SCHE_EXP20QTD, SCHE_EXP40QTD, DEPOT_ID) VALUES (?, ?, ?, ?, 70, ?, ?, 0, 0, 1) RETURNING SCHE_EXP_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({80, QStringLiteral("024E"), 90, 3, bka, QStringLiteral("SS-01")});
    l.b = insere({81, QStringLiteral("777W"), 91, 4, bkb, QStringLiteral("SS-99")});
    return l;
}

// ---- Leasing documents ------------------------------------------------------------------------------

QWidget* mostraDocumentoLeasing(QWidget* tela, const QString& numero, QWidget* anterior)
{
    if (anterior)
        clica(tela, QStringLiteral("cmdLimpar"));
    processa();
    digita(tela, QStringLiteral("txtNContrato"), numero);
    foca(tela, QStringLiteral("txtContrato"));
    processa();
    return tela;
}

LinhasIdaEVolta semeiaOnHire(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    const auto insere = [&](const QVariantList& v) {
        const qint64 id = idDe(c,
                               QStringLiteral("INSERT INTO ONHIRE (ONHIRE_DOC, ONHIRE_DATA, ONHIRE_EXPIRE, ARM_ID, LEAS_ID, ONHIRE_OBS, "
                                              "ONHIRE_CONTRATO, ONHIRE_SEG) VALUES (?, ?, ?, ?, ?, ?, ?, 'F') RETURNING ONHIRE_ID"),
                               v);
        c.exec(QStringLiteral("INSERT INTO ONHIRE_CNTR_TYPE (ONHIRE_ID, TYPE_ID, ONHIRE_CT_QTD, ONHIRE_CT_QTDSAIDO, ONHIRE_CT_QTDSALDO) "
                              "VALUES (?, 501, 5, 0, 5)"),
               {id});
        return id;
    };
    LinhasIdaEVolta l;
    l.a = insere({QStringLiteral("RES-A"), QDate(2026, 3, 1), QDate(2026, 3, 31), 3, 40, QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"),
                  QStringLiteral("CTT-01")});
    l.b = insere({QStringLiteral("RES-B"), QDate(2026, 4, 1), QDate(2026, 4, 30), 4, 41, QStringLiteral("OUTRA"), QStringLiteral("CTT-99")});
    return l;
}

LinhasIdaEVolta semeiaOffHire(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    const auto insere = [&](const QVariantList& v) {
        return idDe(c,
                    QStringLiteral("INSERT INTO OFFHIRE (OFFHIRE_DOC, LEAS_ID, ARM_ID, OFFHIRE_DATA, OFFHIRE_EXPIRE, OFFHIRE_OBS, "
                                   "OFFHIRE_CONTRATO) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING OFFHIRE_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({QStringLiteral("AUT-A"), 40, 3, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("PRIMEIRA LINHA\nSEGUNDA LINHA"),
                  QStringLiteral("CTT-01")});
    l.b = insere({QStringLiteral("AUT-B"), 41, 4, QDate(2026, 4, 1), QDate(2026, 4, 30), QStringLiteral("OUTRA"), QStringLiteral("CTT-99")});
    return l;
}

// ---- Shipment schedule units ------------------------------------------------------------------------

// Schedule A with two units in stock put on it as the unit form saves them: A reserved for A's booking,
// with a terminal seal of outer blanks, lower case, an accent and an apostrophe (the save stores it
// trimmed, upper case and without apostrophes); B for the other booking, another port and seal.
LinhasIdaEVolta semeiaUnidadesDeEmbarque(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta schedules = semeiaScheduleEmbarque(x);
    const qint64 bka = idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = 'EMB001'"));
    const qint64 bkb = idDe(c, QStringLiteral("SELECT BKG_ID FROM BOOKING WHERE BKG_NUMERO = 'EMB002'"));
    const auto poe = [&](qint64 cntr, const QString& numero, qint64 bkg, qint64 porto, const QString& lacre) {
        c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 501, 2200)"), {cntr, numero});
        const qint64 crun = idDe(c,
                                 QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID) "
                                                "VALUES (?, ?, 'F', 3, 1) RETURNING CRUN_ID"),
                                 {numero, cntr});
        dados::CntrEmbarque u;
        u.scheId = schedules.a;
        u.crunId = crun;
        u.numero = numero;
        u.bkgId = bkg;
        u.armId = 3;
        u.portId = porto;
        u.lacre = lacre;
        u.depotId = 1;
        u.armadorSchedule = QStringLiteral("MSC LINE");
        u.bloqueio = dados::textoBloqueio({QStringLiteral("MSC AURORA"), QStringLiteral("024E"), QStringLiteral("SANTOS"), QStringLiteral("TESTE"),
                                           QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
        qint64 id = 0;
        c.transaction([&] { id = dados::gravaCntrEmbarque(c, u, QStringLiteral("TESTE")).id; });
        return id;
    };
    LinhasIdaEVolta l;
    l.a = poe(600, QStringLiteral("ABCU0000104"), bka, 70, QStringLiteral("X"));
    c.exec(QStringLiteral("UPDATE SCHE_CNTR_EXP SET SCHE_EXP_LACRE_PORTA = ? WHERE SCNT_EXP_ID = ?"), {QStringLiteral("  lacre d'água 7  "), l.a});
    l.b = poe(601, QStringLiteral("ABCU0000207"), bkb, 71, QStringLiteral("LB-999"));
    return l;
}

// The unit row of that id on schedule A's edit form, opened with Alterar (the unit form shown before
// closed with Sair).
QWidget* mostraUnidadeDeEmbarque(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    auto* e = qobject_cast<plan::frmZIRScheduleExp*>(nav->edicao());
    if (!e)
        e = qobject_cast<plan::frmZIRScheduleExp*>(
            alteraNaLista(tela, idDe(x.c, QStringLiteral("SELECT SCHE_EXP_ID FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {id}), nullptr));
    if (!e)
        return nullptr;
    for (int r = 0; r < e->gradeCntrs()->rowCount(); ++r)
        if (e->gradeCntrs()->item(r, 0) && e->gradeCntrs()->item(r, 0)->text().toLongLong() == id)
            e->gradeCntrs()->setCurrentCell(r, 4);
    clica(e, QStringLiteral("cmdAlterar"));
    processa();
    QWidget* u = e->formularioCntr();
    if (u) {
        mostra(u);
        // The row picked is the one asked for, not the grid's current one.
        EXPECT_EQ(u->findChild<QLineEdit*>(QStringLiteral("txtCntr"))->text(),
                  x.c.scalar(QStringLiteral("SELECT SCHE_EXP_NUMERO FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {id}).toString());
    }
    return u;
}

// What the unit form's save makes of a stored seal: trimmed, upper case, without apostrophes, null
// when blank.
QVariant lacreDaUnidade(const QString& coluna, const QVariant& guardado)
{
    if (coluna != QLatin1String("SCHE_EXP_LACRE_PORTA") || guardado.isNull())
        return guardado;
    QString t = guardado.toString().trimmed().toUpper();
    t.remove(QLatin1Char('\''));
    t = t.trimmed();
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// ---- Off-hire unit lines ----------------------------------------------------------------------------

// A line on each authorisation: A's unit with a decimal tare, its on-hire date and a criterion at the
// box's length with outer blanks, lower case, an accent and an apostrophe (the save drops apostrophes);
// B's unit of the other type with another tare, no date and another criterion.
LinhasIdaEVolta semeiaLinhasOffHire(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta autorizacoes = semeiaOffHire(x);
    c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (600, 'ABCU0000104', 501, 22.5), "
                          "(601, 'ABCU0000207', 502, 3900)"));
    const auto insere = [&](const QVariantList& v) {
        return idDe(c,
                    QStringLiteral("INSERT INTO OFFHIRE_CNTR (OFFHIRE_ID, CNTR_ID, OFFCNTR_DTONHIRE, OFFCNTR_CRITERIO) VALUES (?, ?, ?, ?) "
                                   "RETURNING OFFCNTR_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({autorizacoes.a, 600, QDate(2026, 2, 28), QStringLiteral("  seguro d'água XY  ")});
    l.b = insere({autorizacoes.b, 601, QVariant(QMetaType::fromType<QDate>()), QStringLiteral("OUTRO CRITERIO")});
    return l;
}

QWidget* mostraLinhaOffHire(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    const QString numero = x.c.scalar(QStringLiteral("SELECT O.OFFHIRE_DOC FROM OFFHIRE_CNTR L JOIN OFFHIRE O ON O.OFFHIRE_ID = L.OFFHIRE_ID "
                                                     "WHERE L.OFFCNTR_ID = ?"),
                                      {id})
                               .toString();
    mostraDocumentoLeasing(tela, numero, anterior);
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("msfStatus"));
    for (int r = 0; r < grade->rowCount(); ++r)
        if (grade->item(r, 8) && grade->item(r, 8)->text().toLongLong() == id)
            grade->setCurrentCell(r, 3);
    clica(tela, QStringLiteral("cmdAlterar"));
    processa();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<plan::frmTpCntrOffHire*>(w); e && e->isVisible()) {
            mostra(e);
            // The line picked is the one asked for.
            EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("txtCntr"))->text(),
                      x.c.scalar(QStringLiteral("SELECT C.CNTR_NUMERO FROM OFFHIRE_CNTR L JOIN CONTAINER C ON C.CNTR_ID = L.CNTR_ID "
                                                "WHERE L.OFFCNTR_ID = ?"),
                                 {id})
                          .toString());
            return e;
        }
    return nullptr;
}

// A box of the off-hire line whose text the save stores as it reads it, a null included (an emptied
// box): "NULO" stands for that null.
bool comparaLinhaOffHire(const QVariant& guardado, const QVariant& esperado)
{
    if (esperado.toString() == QLatin1String("NULO"))
        return guardado.isNull();
    if (guardado.isNull())
        return false;
    if (esperado.metaType().id() == QMetaType::QDate)
        return db::Connection::dataHora(guardado).date() == esperado.toDate();
    return std::abs(guardado.toDouble() - esperado.toDouble()) < 1e-9;
}

// The tare box (four characters; its keys let digits, signs and separators through and refuse the
// rest, so letters and blanks leave it empty, which stores no tare).
QVariant taraDaLinhaOffHire(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1.0;   // "1.00" is what the box takes
    if (t == QLatin1String("-5"))
        return -5.0;
    return QStringLiteral("NULO");
}

// ---- Booking type lines -----------------------------------------------------------------------------

// The type-line editor a booking form opened (a top-level window of its own).
QWidget* editorDeTipoAberto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<plan::frmBkgTpCntr*>(w); e && e->isVisible())
            return e;
    return nullptr;
}

LinhasIdaEVolta semeiaLinhasDeBooking(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta bookings = semeiaBooking(x);
    // A second depot, so B's line names another one.
    x.c.exec(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (2, 'RIO', 'RIO', 1)"));
    x.c.exec(QStringLiteral("UPDATE BKGCNTR SET TYPE_ID = 502, DEPOT_ID = 2, BKGCNTR_QTD = 9, BKGCNTR_QTDSAIDO = 3, BKGCNTR_QTDSALDO = 6 "
                            "WHERE BKG_ID = ?"),
             {bookings.b});
    LinhasIdaEVolta l;
    l.a = idDe(x.c, QStringLiteral("SELECT BKGCNTR_ID FROM BKGCNTR WHERE BKG_ID = ?"), {bookings.a});
    l.b = idDe(x.c, QStringLiteral("SELECT BKGCNTR_ID FROM BKGCNTR WHERE BKG_ID = ?"), {bookings.b});
    return l;
}

QWidget* mostraLinhaDeBooking(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    const qint64 bkg = idDe(x.c, QStringLiteral("SELECT BKG_ID FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {id});
    mostraBooking(x, tela, bkg, anterior);
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("msfStatus"));
    grade->setCurrentCell(0, plan::frmZIRBooking::ColCodigo);
    clica(tela, QStringLiteral("cmdAlterar"));
    processa();
    QWidget* e = editorDeTipoAberto();
    if (e)
        mostra(e);
    return e;
}

// ---- Reservations of a booking ----------------------------------------------------------------------

// A unit in the depot reserved for each booking: A's with a surveyor and company of lower case, outer
// blanks and an accent, a date and a seal with an accent (the save stores them trimmed, upper case, the
// seal without accents); B's with other values in every box.
LinhasIdaEVolta semeiaReservas(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    const LinhasIdaEVolta bookings = semeiaBooking(x);
    const auto reserva = [&](qint64 cntr, const QString& numero, qint64 bkg, const QVariantList& dados) {
        c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (?, ?, 501, 2200)"), {cntr, numero});
        const qint64 crun = idDe(c,
                                 QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CNTR_ID, CRUN_COMPLETED, ARM_ID, DEPOT_ID, CARG_ID) "
                                                "VALUES (?, ?, 'F', 3, 1, 61) RETURNING CRUN_ID"),
                                 {numero, cntr});
        return idDe(c,
                    QStringLiteral("INSERT INTO CNTR_RESBKG (CRUN_ID, BKG_ID, CRBKG_VISTOR, CRBKG_EMPRESA, CRBKG_DATA, LACRE_EXPORT) "
                                   "VALUES (?, ?, ?, ?, ?, ?) RETURNING CRBKG_ID"),
                    QVariantList{crun, bkg} + dados);
    };
    LinhasIdaEVolta l;
    l.a = reserva(600, QStringLiteral("ABCU0000104"), bookings.a,
                  {QStringLiteral("  josé silva "), QStringLiteral("vistorias ltda "), QDate(2026, 3, 5), QStringLiteral("LÇ-01")});
    l.b = reserva(601, QStringLiteral("ABCU0000207"), bookings.b,
                  {QStringLiteral("OUTRO"), QStringLiteral("OUTRA EMPRESA"), QDate(2026, 4, 6), QStringLiteral("LB-999")});
    return l;
}

// The reservation of that id altered from its booking (the reservation form shown before closed with
// Sair, the booking cleared and the other one looked up).
QWidget* mostraReserva(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    mostraBooking(x, tela, idDe(x.c, QStringLiteral("SELECT BKG_ID FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {id}), anterior);
    tela->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    processa();
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("dtgCntrRes"));
    for (int r = 0; r < grade->model()->rowCount(); ++r)
        if (grade->model()->index(r, 0).data().toLongLong() == id)
            grade->setCurrentIndex(grade->model()->index(r, 1));
    clica(tela, QStringLiteral("cmdResAlt"));
    processa();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<plan::frmZIRBkgResCntr*>(w); e && e->isVisible()) {
            mostra(e);
            return e;
        }
    return nullptr;
}

// What the reservation's save makes of a stored text: surveyor and company trimmed and upper case, the
// seal also without accents (null when blank).
QVariant textoDaReserva(const QString& coluna, const QVariant& guardado)
{
    if (guardado.isNull() || coluna == QLatin1String("CRBKG_DATA"))
        return guardado;
    QString t = guardado.toString().trimmed().toUpper();
    if (coluna == QLatin1String("LACRE_EXPORT")) {
        t = TiraAcentos(t);
        if (t.isEmpty())
            return QVariant(QMetaType::fromType<QString>());
    }
    return t;
}

// ---- Instructions -----------------------------------------------------------------------------------

LinhasIdaEVolta semeiaInstrucoes(ContextoIdaEVolta& x)
{
    db::Connection& c = x.c;
    semeiaRegistrosPlan(c);
    c.exec(QStringLiteral("INSERT INTO TYPE_INSTRUCAO (TYPE_INS_ID, TYPE_INS_CODE, TYPE_INS_NOME) VALUES (30, 'AVA', 'AVARIA'), "
                          "(31, 'BLQ', 'BLOQUEIO')"));
    c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (600, ?, 501, 2200.5), (601, ?, 502, 3900)"),
           {QStringLiteral("ABCU0000104"), QStringLiteral("ABCU0000207")});
    const auto insere = [&](const QVariantList& v) {
        return idDe(c,
                    QStringLiteral("INSERT INTO INSTRUCAO (CNTR_ID, TYPE_INS_ID, INST_TEXTO, INST_ATIVO, INST_COMPLETED, INST_DATA) "
                                   "VALUES (?, ?, ?, ?, 'F', ?) RETURNING INST_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({600, 30, QStringLiteral("NAO LIBERAR SEM O DE ACORDO\nDO ARMADOR"), QStringLiteral("T"), QDate(2026, 3, 5)});
    l.b = insere({601, 31, QStringLiteral("BLOQUEADO PELA RECEITA"), QStringLiteral("F"), QDate(2026, 4, 6)});
    return l;
}

QWidget* mostraInstrucao(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    auto* nav = qobject_cast<plan::frmInstrucao*>(tela);
    digita(nav, QStringLiteral("txtCodigo"),
           x.c.scalar(QStringLiteral("SELECT C.CNTR_NUMERO FROM INSTRUCAO I JOIN CONTAINER C ON C.CNTR_ID = I.CNTR_ID WHERE I.INST_ID = ?"), {id})
               .toString());
    foca(nav, QStringLiteral("grdInstru"));
    clica(nav, QStringLiteral("cmdAlterar"));
    processa();
    QWidget* e = nav->edicao();
    if (e)
        mostra(e);
    return e;
}

// The instruction's tare box (four characters): a number in either format, or refused.
QVariant taraDaInstrucao(const QString& t)
{
    if (t == QLatin1String("2.25") || t == QLatin1String("2,25"))
        return 2.25;
    if (t == QLatin1String("1.000,5"))
        return 1.0;   // "1.00" is what the box takes
    if (t == QLatin1String("-5"))
        return -5.0;
    return {};   // letters: "Tara inválida !"; blanks: the tare is asked for
}

LinhasIdaEVolta semeiaInstrucoesDeBooking(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta bookings = semeiaBooking(x);
    LinhasIdaEVolta l;
    l.a = idDe(x.c, QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, ?) RETURNING INST_BKG_ID"),
               // Stored as the save stores it (upper case, plain letters, no apostrophes), over two lines.
               {bookings.a, QStringLiteral("LIBERAR SO COM O DE ACORDO\nDO ARMADOR")});
    l.b = idDe(x.c, QStringLiteral("INSERT INTO INSTRUCAO_BOOKING (BKG_ID, INST_TEXTO) VALUES (?, ?) RETURNING INST_BKG_ID"),
               {bookings.b, QStringLiteral("OUTRA INSTRUCAO DO BOOKING B")});
    return l;
}

// ---- On-hire type lines ------------------------------------------------------------------------------

LinhasIdaEVolta semeiaLinhasOnHire(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta reservas = semeiaOnHire(x);
    x.c.exec(QStringLiteral("UPDATE ONHIRE_CNTR_TYPE SET TYPE_ID = 502, ONHIRE_CT_QTD = 9, ONHIRE_CT_QTDSAIDO = 2, ONHIRE_CT_QTDSALDO = 7 "
                            "WHERE ONHIRE_ID = ?"),
             {reservas.b});
    LinhasIdaEVolta l;
    l.a = idDe(x.c, QStringLiteral("SELECT ONHIRE_CT_ID FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {reservas.a});
    l.b = idDe(x.c, QStringLiteral("SELECT ONHIRE_CT_ID FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {reservas.b});
    return l;
}

QWidget* mostraLinhaOnHire(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    if (anterior)
        clica(anterior, QStringLiteral("cmdSair"));
    processa();
    const QString numero = x.c.scalar(QStringLiteral("SELECT O.ONHIRE_DOC FROM ONHIRE_CNTR_TYPE T JOIN ONHIRE O ON O.ONHIRE_ID = T.ONHIRE_ID "
                                                     "WHERE T.ONHIRE_CT_ID = ?"),
                                      {id})
                               .toString();
    mostraDocumentoLeasing(tela, numero, anterior);
    tela->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    tela->findChild<QTableWidget*>(QStringLiteral("msfStatus_Tipo"))->setCurrentCell(0, 2);
    clica(tela, QStringLiteral("cmdAltTipoCntr"));
    processa();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<plan::frmOnHireTpCntr*>(w); e && e->isVisible()) {
            mostra(e);
            return e;
        }
    return nullptr;
}

// ---- Units expected from a discharge schedule -------------------------------------------------------

LinhasIdaEVolta semeiaUnidadesDeDescarga(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta schedules = semeiaScheduleDescarga(x);
    x.c.exec(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA) VALUES (600, ?, 501, 2200.5), (601, ?, 502, 3900)"),
             {QStringLiteral("ABCU0000104"), QStringLiteral("ABCU0000207")});
    const auto insere = [&](const QVariantList& v) {
        return idDe(x.c,
                    QStringLiteral("INSERT INTO SCHE_CNTR (SCHE_ID, SCHE_NUMERO, CNTR_ID, SCHE_TIPO, PORT_ID, ARM_ID, SCHE_SOLSERV) "
                                   "VALUES (?, ?, ?, 'V', ?, ?, ?) RETURNING SCNTR_ID"),
                    v);
    };
    LinhasIdaEVolta l;
    l.a = insere({schedules.a, QStringLiteral("ABCU0000104"), 600, 70, 3, QStringLiteral("SS-01")});
    l.b = insere({schedules.b, QStringLiteral("ABCU0000207"), 601, 71, 4, QStringLiteral("SS-99")});
    return l;
}

QWidget* mostraUnidadeDeDescarga(ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior)
{
    auto* nav = qobject_cast<reg::FrmNavegacao*>(tela);
    if (anterior) {
        clica(anterior, QStringLiteral("cmdSair"));
        processa();
    }
    QWidget* agenda = nav->edicao();
    const qint64 sche = idDe(x.c, QStringLiteral("SELECT SCHE_ID FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {id});
    agenda = alteraNaLista(tela, sche, agenda);
    auto* e = qobject_cast<plan::frmZIRSchedule*>(agenda);
    if (!e)
        return nullptr;
    e->gradeCntrs()->setCurrentCell(0, 2);
    clica(e, QStringLiteral("cmdAlterar"));
    processa();
    QWidget* u = e->formularioCntr();
    if (u)
        mostra(u);
    return u;
}

// The expected unit's tare box (four characters, any key): read with "0" in front, a blank one is a
// tare of 0 over the register's, a text that is no number is refused.
QVariant taraDaUnidade(const QString& t)
{
    if (t == QLatin1String("1.000,5"))
        return 1.0;   // "1.00" is what the box takes
    return lidoComZeroNaFrente(t);
}

// The on-hire reservation screen on a stored reservation, its rows seeded by `semeia`.
TelaIdaEVolta telaReservaOnHire(std::string nome, std::function<LinhasIdaEVolta(ContextoIdaEVolta&)> semeia)
{
    return TelaIdaEVolta{.nome = std::move(nome),
     .tabela = QStringLiteral("ONHIRE"),
     .campoId = QStringLiteral("ONHIRE_ID"),
     .colunas = {QStringLiteral("ONHIRE_DATA"), QStringLiteral("ONHIRE_EXPIRE"), QStringLiteral("ARM_ID"), QStringLiteral("LEAS_ID"),
                 QStringLiteral("ONHIRE_DT_ALT"), QStringLiteral("ONHIRE_OBS"), QStringLiteral("ONHIRE_CONTRATO"), QStringLiteral("ONHIRE_SEG"),
                 QStringLiteral("ONHIRE_ANO"), QStringLiteral("ONHIRE_SITUACAO"), QStringLiteral("GRA_ID")},
     // The alteration's stamp; the year of the rule, 1 January of the year shown under "Sim", null
     // under "Não".
     .reescritas = {QStringLiteral("ONHIRE_DT_ALT"), QStringLiteral("ONHIRE_ANO")},
     .semeia = std::move(semeia),
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIROnHire;
         mostra(f);
         return f;
     },
     .mostra =
         [](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior) {
             return mostraDocumentoLeasing(
                 tela, x.c.scalar(QStringLiteral("SELECT ONHIRE_DOC FROM ONHIRE WHERE ONHIRE_ID = ?"), {id}).toString(), anterior);
         },
     .grava = gravaEProcuraDeNovo(QStringLiteral("txtNContrato"), QStringLiteral("txtContrato")),
     .fecha = [](QWidget* tela, QWidget*) { delete tela; },
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ONHIRE SET ONHIRE_CONTRATO = 'OUTRO' WHERE ONHIRE_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM ONHIRE WHERE ONHIRE_ID = ?"), {a});
         }};
}

// Row A without a date or expiry: untouched pickers keep both null.
LinhasIdaEVolta semeiaOnHireSemDatas(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta l = semeiaOnHire(x);
    x.c.exec(QStringLiteral("UPDATE ONHIRE SET ONHIRE_DATA = NULL, ONHIRE_EXPIRE = NULL WHERE ONHIRE_ID = ?"), {l.a});
    return l;
}

// The single instruction screen on a stored instruction, its rows seeded by `semeia`.
TelaIdaEVolta telaInstrucao(std::string nome, std::function<LinhasIdaEVolta(ContextoIdaEVolta&)> semeia)
{
    return TelaIdaEVolta{.nome = std::move(nome),
     .tabela = QStringLiteral("INSTRUCAO"),
     .campoId = QStringLiteral("INST_ID"),
     .colunas = {QStringLiteral("INST_TEXTO"), QStringLiteral("CNTR_ID"), QStringLiteral("INST_DATA"), QStringLiteral("TYPE_INS_ID"),
                 QStringLiteral("INST_ATIVO"), QStringLiteral("INST_COMPLETED")},
     .semeia = std::move(semeia),
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmInstrucao;
         mostra(f);
         return f;
     },
     .mostra = mostraInstrucao,
     .fecha = fechaComLista,
     .caixas = {{.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = taraDaInstrucao,
                 .tabela = QStringLiteral("CONTAINER")}},
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"),
                       .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_NUMERO")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT CNTR_ID FROM INSTRUCAO WHERE INST_ID = ?"), {a}).toLongLong();
                       }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_TEXTO = 'DA OUTRA ESTACAO' WHERE INST_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM INSTRUCAO WHERE INST_ID = ?"), {a}); },
     .mensagemExcluida = dados::kInstrucaoNaoExisteMais};
}

// Row A without a date, row B with a moment that has a time: an untouched picker keeps each as stored.
LinhasIdaEVolta semeiaInstrucoesSemData(ContextoIdaEVolta& x)
{
    const LinhasIdaEVolta l = semeiaInstrucoes(x);
    x.c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_DATA = NULL WHERE INST_ID = ?"), {l.a});
    x.c.exec(QStringLiteral("UPDATE INSTRUCAO SET INST_DATA = ? WHERE INST_ID = ?"), {QDateTime(QDate(2026, 4, 6), QTime(10, 20, 30)), l.b});
    return l;
}

const TelaIdaEVolta kTelasPlanejamento[] = {
    {.nome = "Booking",
     .tabela = QStringLiteral("BOOKING"),
     .campoId = QStringLiteral("BKG_ID"),
     .colunas = dados::colunasGravadasBooking(),
     .semeia = semeiaBooking,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIRBooking;
         mostra(f);
         return f;
     },
     .mostra = mostraBooking,
     // The blocked booking's question is answered Yes.
     .grava = gravaEProcuraDeNovo(QStringLiteral("txtNBooking"), QStringLiteral("cboStatus"), true),
     .fecha = [](QWidget* tela, QWidget*) { delete tela; },
     .caixas = {{.caixa = QStringLiteral("txtGwt"), .coluna = QStringLiteral("BKG_GWT"), .esperado = gwtDigitado},
                // An emptied validity date is a booking without one (the column is optional): only a
                // date that is none is tried besides a good one.
                {.caixa = QStringLiteral("rozDTPValidade"),
                 .coluna = QStringLiteral("BKG_VALIDADE"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& t) -> QVariant { return t == QLatin1String("15/03/2026") ? QVariant(QDate(2026, 3, 15)) : QVariant(); },
                 .digita = [](QWidget* ed, const QString& t) { digitaMascaradoPlan(ed, QStringLiteral("rozDTPValidade"), t); },
                 .textos = {QStringLiteral("31/02/2026"), QStringLiteral("15/03/2026")}},
                {.caixa = QStringLiteral("rozDTPInspecao"),
                 .coluna = QStringLiteral("BKG_DT_INSPECAO"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& t) -> QVariant {
                     return t == QLatin1String("15/03/2026") ? QVariant(QDateTime(QDate(2026, 3, 15), QTime(0, 0))) : QVariant();
                 },
                 .digita = [](QWidget* ed, const QString& t) { digitaMascaradoPlan(ed, QStringLiteral("rozDTPInspecao"), t); },
                 .textos = {QStringLiteral("31/02/2026"), QStringLiteral("15/03/2026")}},
                {.caixa = QStringLiteral("rozHora"),
                 .coluna = QStringLiteral("BKG_DT_INSPECAO"),
                 .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& t) -> QVariant {
                     return t == QLatin1String("08:15") ? QVariant(QDateTime(QDate(2026, 3, 10), QTime(8, 15))) : QVariant();
                 },
                 .digita = [](QWidget* ed, const QString& t) { digitaMascaradoPlan(ed, QStringLiteral("rozHora"), t); }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE BOOKING SET BKG_OBS = 'DA OUTRA' WHERE BKG_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKG_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM BOOKING WHERE BKG_ID = ?"), {a});
         },
     .mensagemExcluida = dados::kBookingExcluido(QStringLiteral("BKA001"))},
    {.nome = "LinhaDeBooking",
     .tabela = QStringLiteral("BKGCNTR"),
     .campoId = QStringLiteral("BKGCNTR_ID"),
     .colunas = {QStringLiteral("TYPE_ID"), QStringLiteral("DEPOT_ID"), QStringLiteral("BKGCNTR_QTD"), QStringLiteral("BKGCNTR_QTDSAIDO"),
                 QStringLiteral("BKGCNTR_QTDSALDO")},
     .semeia = semeiaLinhasDeBooking,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIRBooking;
         mostra(f);
         return f;
     },
     .mostra = mostraLinhaDeBooking,
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         delete tela;
     },
     // A count of units: fractions and signs are refused; the key filter keeps letters and blanks out,
     // and an empty box is 0 (the text read with "0" in front). The box takes six characters: "1.000,"
     // is a thousand.
     .caixas = {{.caixa = QStringLiteral("txtQtdBkg"),
                 .coluna = QStringLiteral("BKGCNTR_QTD"),
                 .esperado = [](const QString& t) -> QVariant {
                     if (t == QLatin1String("1.000,5"))
                         return 1000;
                     return t == QLatin1String("abc") || t.trimmed().isEmpty() ? QVariant(0) : QVariant();
                 }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE BKGCNTR SET BKGCNTR_QTD = 7 WHERE BKGCNTR_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM BKGCNTR WHERE BKGCNTR_ID = ?"), {a}); }},
    {.nome = "ReservaDoBooking",
     .tabela = QStringLiteral("CNTR_RESBKG"),
     .campoId = QStringLiteral("CRBKG_ID"),
     .colunas = {QStringLiteral("CRBKG_VISTOR"), QStringLiteral("CRBKG_EMPRESA"), QStringLiteral("CRBKG_DATA"), QStringLiteral("LACRE_EXPORT")},
     .normaliza = textoDaReserva,
     .semeia = semeiaReservas,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIRBooking;
         mostra(f);
         return f;
     },
     .mostra = mostraReserva,
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         delete tela;
     },
     // The survey date typed digit by digit: a day that is none is refused ("Data Invalida !").
     .caixas = {{.caixa = QStringLiteral("dtpVist"),
                 .coluna = QStringLiteral("CRBKG_DATA"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = diaDigitado,
                 .digita =
                     [](QWidget* ed, const QString& t) {
                         digita(ed, QStringLiteral("dtpVist"), QString(t).remove(QLatin1Char('/')));
                         foca(ed, QStringLiteral("txtVistor"));
                     },
                 .textos = {QStringLiteral("31/02/2026"), QStringLiteral("15/03/2026")}}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE CNTR_RESBKG SET CRBKG_VISTOR = 'DA OUTRA' WHERE CRBKG_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE CRBKG_ID = ?"), {a}); }},
    telaInstrucao("InstrucaoDoContainer", semeiaInstrucoes),
    telaInstrucao("InstrucaoSemData", semeiaInstrucoesSemData),
    {.nome = "InstrucaoDoBooking",
     .tabela = QStringLiteral("INSTRUCAO_BOOKING"),
     .campoId = QStringLiteral("INST_BKG_ID"),
     .colunas = {QStringLiteral("INST_TEXTO"), QStringLiteral("BKG_ID")},
     .semeia = semeiaInstrucoesDeBooking,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIRInstBooking;
         mostra(f);
         return f;
     },
     .mostra =
         [](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior) -> QWidget* {
             if (anterior)
                 clica(tela, QStringLiteral("cmdLimpar"));
             processa();
             digita(tela, QStringLiteral("txtNBooking"),
                    x.c.scalar(QStringLiteral("SELECT B.BKG_NUMERO FROM INSTRUCAO_BOOKING I JOIN BOOKING B ON B.BKG_ID = I.BKG_ID "
                                              "WHERE I.INST_BKG_ID = ?"),
                               {id})
                        .toString());
             tecla(tela, QStringLiteral("txtNBooking"), Qt::Key_Tab);
             processa();
             return tela;
         },
     .grava = gravaEProcuraDeNovo(QStringLiteral("txtNBooking"), QString()),
     .fecha = [](QWidget* tela, QWidget*) { delete tela; },
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE INSTRUCAO_BOOKING SET INST_TEXTO = 'DA OUTRA ESTACAO' WHERE INST_BKG_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM INSTRUCAO_BOOKING WHERE INST_BKG_ID = ?"), {a}); }},
    {.nome = "ScheduleDescarga",
     .tabela = QStringLiteral("SCHEDULE"),
     .campoId = QStringLiteral("SCHE_ID"),
     .colunas = {QStringLiteral("NAV_ID"), QStringLiteral("SCHE_VIAGEM"), QStringLiteral("SCHE_DEADLINE"), QStringLiteral("SCHE_ENT_NAVIO"),
                 QStringLiteral("SCHE_OPR_NAVIO"), QStringLiteral("SCHE_20QTD"), QStringLiteral("SCHE_40QTD"), QStringLiteral("TERM_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("PORT_ID"), QStringLiteral("DEPOT_ID")},
     .semeia = semeiaScheduleDescargaComUnidade,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmSchedule;
         mostra(f);
         return f;
     },
     .mostra = [](ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior) { return alteraNaLista(tela, id, anterior); },
     .fecha = fechaComLista,
     .caixas = {{.caixa = QStringLiteral("txtQtd40"), .coluna = QStringLiteral("SCHE_40QTD"), .esperado = qtd40Digitada},
                {.caixa = QStringLiteral("rozHora"),
                 .coluna = QStringLiteral("SCHE_OPR_NAVIO"),
                 .tipo = CaixaDigitada::Tipo::Hora,
                 .esperado = [](const QString& t) -> QVariant {
                     return t == QLatin1String("08:15") ? QVariant(QDateTime(QDate(2026, 3, 3), QTime(8, 15))) : QVariant();
                 },
                 .digita = [](QWidget* ed, const QString& t) { digitaMascaradoPlan(ed, QStringLiteral("rozHora"), t); }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE SCHEDULE SET SCHE_VIAGEM = '999X' WHERE SCHE_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCHE_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM SCHEDULE WHERE SCHE_ID = ?"), {a});
         }},
    {.nome = "UnidadeDeDescarga",
     .tabela = QStringLiteral("SCHE_CNTR"),
     .campoId = QStringLiteral("SCNTR_ID"),
     .colunas = {QStringLiteral("SCHE_ID"), QStringLiteral("SCHE_NUMERO"), QStringLiteral("CNTR_ID"), QStringLiteral("PORT_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("SCHE_SOLSERV")},
     .semeia = semeiaUnidadesDeDescarga,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmSchedule;
         mostra(f);
         return f;
     },
     .mostra = mostraUnidadeDeDescarga,
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         if (auto* nav = qobject_cast<reg::FrmNavegacao*>(tela))
             delete nav->edicao();
         delete tela;
     },
     .caixas = {{.caixa = QStringLiteral("txtTara"), .coluna = QStringLiteral("CNTR_TARA"), .esperado = taraDaUnidade,
                 .tabela = QStringLiteral("CONTAINER")}},
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"),
                       .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_NUMERO")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT CNTR_ID FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {a}).toLongLong();
                       }}},
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE SCHE_CNTR SET SCHE_SOLSERV = 'OUTRA' WHERE SCNTR_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM SCHE_CNTR WHERE SCNTR_ID = ?"), {a}); }},
    {.nome = "ScheduleEmbarque",
     .tabela = QStringLiteral("SCHEDULE_EXP"),
     .campoId = QStringLiteral("SCHE_EXP_ID"),
     .colunas = {QStringLiteral("NAV_ID"), QStringLiteral("SCHE_EXP_VIAGEM"), QStringLiteral("TERM_ID"), QStringLiteral("ARM_ID"),
                 QStringLiteral("PORT_ID"), QStringLiteral("BKG_ID"), QStringLiteral("SCHE_SOL_SERV"), QStringLiteral("SCHE_EXP20QTD"),
                 QStringLiteral("SCHE_EXP40QTD"), QStringLiteral("DEPOT_ID")},
     .semeia = semeiaScheduleEmbarque,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmScheduleExp;
         mostra(f);
         return f;
     },
     .mostra = [](ContextoIdaEVolta&, QWidget* tela, qint64 id, QWidget* anterior) { return alteraNaLista(tela, id, anterior); },
     .fecha = fechaComLista,
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE SCHEDULE_EXP SET SCHE_SOL_SERV = 'SS-OUTRA' WHERE SCHE_EXP_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM SCHEDULE_EXP WHERE SCHE_EXP_ID = ?"), {a}); }},
    telaReservaOnHire("ReservaOnHire", semeiaOnHire),
    telaReservaOnHire("ReservaOnHireSemDatas", semeiaOnHireSemDatas),
    {.nome = "LinhaDeReservaOnHire",
     .tabela = QStringLiteral("ONHIRE_CNTR_TYPE"),
     .campoId = QStringLiteral("ONHIRE_CT_ID"),
     .colunas = {QStringLiteral("TYPE_ID"), QStringLiteral("ONHIRE_CT_QTD"), QStringLiteral("ONHIRE_CT_QTDSAIDO"), QStringLiteral("ONHIRE_CT_QTDSALDO")},
     .semeia = semeiaLinhasOnHire,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIROnHire;
         mostra(f);
         return f;
     },
     .mostra = mostraLinhaOnHire,
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         delete tela;
     },
     // A count of units above 0: fractions, signs and an empty box (0) are refused; the box takes six
     // characters, and "1.000," is a thousand.
     .caixas = {{.caixa = QStringLiteral("txtQtdBkg"),
                 .coluna = QStringLiteral("ONHIRE_CT_QTD"),
                 .esperado = [](const QString& t) { return t == QLatin1String("1.000,5") ? QVariant(1000) : QVariant(); }}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE ONHIRE_CNTR_TYPE SET ONHIRE_CT_QTD = 8 WHERE ONHIRE_CT_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM ONHIRE_CNTR_TYPE WHERE ONHIRE_CT_ID = ?"), {a}); }},
    {.nome = "AutorizacaoOffHire",
     .tabela = QStringLiteral("OFFHIRE"),
     .campoId = QStringLiteral("OFFHIRE_ID"),
     .colunas = {QStringLiteral("ARM_ID"), QStringLiteral("LEAS_ID"), QStringLiteral("OFFHIRE_DT_ALT"), QStringLiteral("OFFHIRE_DATA"),
                 QStringLiteral("OFFHIRE_EXPIRE"), QStringLiteral("OFFHIRE_OBS"), QStringLiteral("OFFHIRE_CONTRATO"), QStringLiteral("OFFHIRE_DPP"),
                 QStringLiteral("OFFHIRE_REAL"), QStringLiteral("OFFHIRE_DOC_REAL")},
     .reescritas = {QStringLiteral("OFFHIRE_DT_ALT")},
     .semeia = semeiaOffHire,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIROffHire;
         mostra(f);
         return f;
     },
     .mostra =
         [](ContextoIdaEVolta& x, QWidget* tela, qint64 id, QWidget* anterior) {
             return mostraDocumentoLeasing(
                 tela, x.c.scalar(QStringLiteral("SELECT OFFHIRE_DOC FROM OFFHIRE WHERE OFFHIRE_ID = ?"), {id}).toString(), anterior);
         },
     .grava = gravaEProcuraDeNovo(QStringLiteral("txtNContrato"), QStringLiteral("txtContrato")),
     .fecha = [](QWidget* tela, QWidget*) { delete tela; },
     .outraEstacao = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE OFFHIRE SET OFFHIRE_CONTRATO = 'OUTRO' WHERE OFFHIRE_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM OFFHIRE WHERE OFFHIRE_ID = ?"), {a}); }},
    {.nome = "UnidadeDeEmbarque",
     .tabela = QStringLiteral("SCHE_CNTR_EXP"),
     .campoId = QStringLiteral("SCNT_EXP_ID"),
     .colunas = {QStringLiteral("SCHE_EXP_ID"), QStringLiteral("SCHE_EXP_NUMERO"), QStringLiteral("CRUN_ID"), QStringLiteral("BKG_ID"),
                 QStringLiteral("ARM_ID"), QStringLiteral("PORT_ID"), QStringLiteral("SCHE_EXP_LACRE_PORTA"), QStringLiteral("DEPOT_ID")},
     .normaliza = lacreDaUnidade,
     .semeia = semeiaUnidadesDeEmbarque,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmScheduleExp;
         mostra(f);
         return f;
     },
     .mostra = mostraUnidadeDeEmbarque,
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         if (auto* nav = qobject_cast<reg::FrmNavegacao*>(tela))
             delete nav->edicao();
         delete tela;
     },
     // The reservation the save moves with the row (its surveyor, company and date are the save's own).
     .outrasLinhas = {{.tabela = QStringLiteral("CNTR_RESBKG"),
                       .campoId = QStringLiteral("SCNT_EXP_ID"),
                       .colunas = {QStringLiteral("BKG_ID"), QStringLiteral("CRUN_ID")},
                       .id = [](db::Connection&, qint64 a) { return a; }}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE SCHE_CNTR_EXP SET SCHE_EXP_LACRE_PORTA = 'OUTRO' WHERE SCNT_EXP_ID = ?"), {a}); },
     .outraExclui =
         [](db::Connection& o, qint64 a) {
             o.exec(QStringLiteral("DELETE FROM CNTR_RESBKG WHERE SCNT_EXP_ID = ?"), {a});
             o.exec(QStringLiteral("DELETE FROM SCHE_CNTR_EXP WHERE SCNT_EXP_ID = ?"), {a});
         }},
    {.nome = "LinhaDeAutorizacaoOffHire",
     .tabela = QStringLiteral("OFFHIRE_CNTR"),
     .campoId = QStringLiteral("OFFCNTR_ID"),
     .colunas = {QStringLiteral("OFFCNTR_DTONHIRE"), QStringLiteral("OFFCNTR_CRITERIO")},
     // The criterion is stored without apostrophes.
     .normaliza = [](const QString& coluna, const QVariant& v) -> QVariant {
         if (coluna != QLatin1String("OFFCNTR_CRITERIO") || v.isNull())
             return v;
         return v.toString().remove(QLatin1Char('\''));
     },
     .semeia = semeiaLinhasOffHire,
     .abre = [](ContextoIdaEVolta&) -> QWidget* {
         auto* f = new plan::frmZIROffHire;
         mostra(f);
         return f;
     },
     .mostra = mostraLinhaOffHire,
     // An invalid on-hire date disables Relacionar as the box is left ("Data Invalida !"): the clerk
     // cannot press it then.
     .grava = [](ContextoIdaEVolta&, QWidget* ed) {
         if (auto* b = ed->findChild<QPushButton*>(QStringLiteral("cmdGravar")); b && b->isEnabled())
             clica(ed, QStringLiteral("cmdGravar"));
     },
     .fecha = [](QWidget* tela, QWidget* editor) {
         delete editor;
         delete tela;
     },
     .caixas = {{.caixa = QStringLiteral("txtTara"),
                 .coluna = QStringLiteral("CNTR_TARA"),
                 .esperado = taraDaLinhaOffHire,
                 .tabela = QStringLiteral("CONTAINER"),
                 .compara = comparaLinhaOffHire},
                {.caixa = QStringLiteral("rozOnHire"),
                 .coluna = QStringLiteral("OFFCNTR_DTONHIRE"),
                 .tipo = CaixaDigitada::Tipo::Data,
                 .esperado = [](const QString& t) -> QVariant {
                     if (t == QLatin1String("15/03/2026"))
                         return QDate(2026, 3, 15);
                     return t.isEmpty() ? QVariant(QStringLiteral("NULO")) : QVariant();
                 },
                 .digita = [](QWidget* ed, const QString& t) { digitaMascaradoPlan(ed, QStringLiteral("rozOnHire"), t); },
                 .compara = comparaLinhaOffHire}},
     // The unit's register row, whose type and tare the save rewrites.
     .outrasLinhas = {{.tabela = QStringLiteral("CONTAINER"),
                       .campoId = QStringLiteral("CNTR_ID"),
                       .colunas = {QStringLiteral("CNTR_TARA"), QStringLiteral("TYPE_ID"), QStringLiteral("CNTR_NUMERO")},
                       .id = [](db::Connection& c, qint64 a) {
                           return c.scalar(QStringLiteral("SELECT CNTR_ID FROM OFFHIRE_CNTR WHERE OFFCNTR_ID = ?"), {a}).toLongLong();
                       }}},
     .outraEstacao =
         [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("UPDATE OFFHIRE_CNTR SET OFFCNTR_CRITERIO = 'OUTRO' WHERE OFFCNTR_ID = ?"), {a}); },
     .outraExclui = [](db::Connection& o, qint64 a) { o.exec(QStringLiteral("DELETE FROM OFFHIRE_CNTR WHERE OFFCNTR_ID = ?"), {a}); },
     .mensagemExcluida = dados::kLinhaOffHireExcluida},
};

// Every typed box also gets the wider texts. The planning number boxes let only digits, signs and
// separators through their keys, so "1e3" is typed as "13" and " 5 " as "5" (a box that takes letters,
// `comLetras`, reads "1e3" as the thousand it writes); a doubled or misplaced separator and a trailing
// sign make no number and are refused. A day or an hour that does not exist
// is refused; 29/02/2028 and 23:59 are stored as the good day or hour of the box's own list is (the
// same time of day, the same day).
void ampliaDigitados(CaixaDigitada& cx, bool comLetras)
{
    const std::function<QVariant(const QString&)> base = cx.esperado;
    switch (cx.tipo) {
    case CaixaDigitada::Tipo::Numero:
        cx.textos = (cx.textos.isEmpty() ? kNumerosDigitados : cx.textos) + kNumerosAmpliados;
        cx.esperado = numeroAmpliado(base, comLetras);
        break;
    case CaixaDigitada::Tipo::Data:
        cx.textos = (cx.textos.isEmpty() ? kDatasDigitadas : cx.textos) + kDatasAmpliadas;
        cx.esperado = [base](const QString& t) -> QVariant {
            if (!kDatasAmpliadas.contains(t))
                return base(t);
            if (t != QLatin1String("29/02/2028"))
                return {};
            const QVariant bom = base(QStringLiteral("15/03/2026"));
            if (bom.metaType().id() == QMetaType::QDateTime)
                return QDateTime(QDate(2028, 2, 29), bom.toDateTime().time());
            return QDate(2028, 2, 29);
        };
        break;
    case CaixaDigitada::Tipo::Hora:
        cx.textos = (cx.textos.isEmpty() ? kHorasDigitadas : cx.textos) + kHorasAmpliadas;
        cx.esperado = [base](const QString& t) -> QVariant {
            if (!kHorasAmpliadas.contains(t))
                return base(t);
            if (t != QLatin1String("23:59"))
                return {};
            return QDateTime(base(QStringLiteral("08:15")).toDateTime().date(), QTime(23, 59));
        };
        break;
    }
}

// For the rows built from the catalogue: the columns the look-up reads beside those the save writes,
// the columns a list, a tick box or a checked number holds (kept as seeded), the boxes the save
// requires, the columns the save fills from another, and the faults still open.
std::vector<TelaIdaEVolta> telasPlanejamento()
{
    struct DoCatalogo {
        std::string nome;
        QStringList lidas, semMarcador, exigidas;
        QMap<QString, QString> iguais = {}, falhas = {};
    };
    const auto l = &nomes;
    const DoCatalogo kDoCatalogo[] = {
        {"Booking", l({"BKG_NAVIO", "BKG_EXPORTADOR", "BKG_CARGA", "BKG_ARQUIVO", "BKG_DT_PICKUP", "BKG_DT_INC"}), l({"BKG_TIPO"}),
         l({"VIAGEM"})},
        {"LinhaDeBooking", {}, {}, {}},
        {"ReservaDoBooking", {}, {}, l({"CRBKG_VISTOR", "CRBKG_EMPRESA"})},
        {"InstrucaoDoContainer", {}, {}, l({"INST_TEXTO"})},
        {"InstrucaoSemData", {}, {}, l({"INST_TEXTO"})},
        // A booking's, a visit's and a depot's id that the catalogue does not declare as references.
        {"InstrucaoDoBooking", {}, l({"BKG_ID"}), l({"INST_TEXTO"})},
        // The 20-foot figure is the count of the schedule's units, taken again at every save.
        {"ScheduleDescarga", {}, l({"SCHE_20QTD"}), l({"SCHE_VIAGEM", "SCHE_OPR_NAVIO", "SCHE_40QTD"})},
        {"UnidadeDeDescarga", {}, {}, {}},
        // The voyage is the booking's: the booking check holds the schedule to it.
        // The counts per size are those of the units listed, taken again at every save.
        {"ScheduleEmbarque", {}, l({"SCHE_EXP_VIAGEM", "BKG_ID", "SCHE_EXP20QTD", "SCHE_EXP40QTD"}), {}},
        {"ReservaOnHire", {}, l({"ONHIRE_SITUACAO"}), {}},
        {"ReservaOnHireSemDatas", {}, l({"ONHIRE_SITUACAO"}), {}},
        {"LinhaDeReservaOnHire", {}, {}, l({"ONHIRE_CT_QTD"})},
        // The real number is kept only under a ticked nickname (1 or null).
        {"AutorizacaoOffHire", {}, l({"OFFHIRE_REAL", "OFFHIRE_DOC_REAL"}), {}},
        // The unit's number names its visit.
        {"UnidadeDeEmbarque", {}, l({"SCHE_EXP_NUMERO", "BKG_ID", "CRUN_ID", "DEPOT_ID"}), {}},
        {"LinhaDeAutorizacaoOffHire", {}, {}, {}},
    };
    std::vector<TelaIdaEVolta> r(std::begin(kTelasPlanejamento), std::end(kTelasPlanejamento));
    for (TelaIdaEVolta& t : r)
        for (CaixaDigitada& cx : t.caixas)
            // The instruction's tare box takes letters (it refuses them as "Tara inválida !"); so do the
            // discharge schedule's quantity boxes and its unit's tare box.
            ampliaDigitados(cx, t.tabela == QLatin1String("INSTRUCAO") || t.nome == "ScheduleDescarga" || t.nome == "UnidadeDeDescarga");
    for (TelaIdaEVolta& t : r)
        for (const DoCatalogo& d : kDoCatalogo)
            if (t.nome == d.nome) {
                t.lidas = d.lidas;
                t.semMarcador = d.semMarcador;
                t.exigidas = d.exigidas;
                t.iguais = d.iguais;
                t.falhasConhecidas = d.falhas;
            }
    return r;
}

QV_IDA_E_VOLTA(IdaEVoltaPlanejamento)
QV_IDA_E_VOLTA_CATALOGO(IdaEVoltaPlanejamento)
INSTANTIATE_TEST_SUITE_P(Planejamento, IdaEVoltaPlanejamento, combinaIdaEVolta(telasPlanejamento()), nomeIdaEVolta);

}  // namespace
}  // namespace qv::test
