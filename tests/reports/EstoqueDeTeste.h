/*
 * Gives each test a seeded stock database, a filled session and an open main window, and takes
 * them down afterwards. SetUp fixes today's date first, because the seed counts the gate-in of
 * every visit back from it; the session, the forms, the window and the report hooks follow. The
 * seed walks one table of visits and writes related rows that share the visit's id. A test opens a
 * form through the menu helper, runs a report and reads what the hooks gathered in the lists of
 * windows and files.
 */
#pragma once

// A depot's stock for the tests of the stock boards and the inventory reports: depots, lines, types,
// cargo types, units in stock and gone, their estimates, damage classes and reservations, and the main
// window of a master user through whose menu the forms open. The report runner's hooks keep previews
// and opened workbooks instead of showing them.

#include "common/Teclado.h"
#include "platform/report/Definicao.h"
#include "platform/report/JanelaRelatorio.h"
#include "reports/FormulariosRelatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace qv::test {

// Every case gets its own instance, so dates, windows and opened files are not carried from one
// test to the next. The session and the report hooks are global, which is why they are set and
// restored explicitly.
class TesteEstoque : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Returning from SetUp is not enough to undo anything, so TearDown repeats this test and
        // leaves alone what was never set up.
        if (IsSkipped())
            return;
        // Read once and kept, so that all seeded dates count from the same day even if a test runs
        // past midnight.
        hoje = QDate::currentDate();
        semeia();
        // Starts from a blank session so that nothing set by an earlier test is still in it.
        sessao() = Sessao{};
        Sessao& S = sessao();
        S.UsuarioId = 7;
        S.UsuarioLogin = S.UsuarioLoginBD = QStringLiteral("ANA");
        S.AcessoId = -1;
        S.UsuarioMaster = true;
        // Matches the SANTOS depot of the seed, where all visits but 105 stand.
        S.DepotId = 1;
        S.DepotCode = QStringLiteral("SSZ");
        S.DepotNome = QStringLiteral("SANTOS");
        S.UsuarioBD = QStringLiteral("quorvel");
        S.SenhaBD = QStringLiteral("s3nh@Secreta");
        S.NomeBanco = QStringLiteral("ZORIDAVIZ");
        instalaConvencoesTeclado();
        // The forms are registered before the menu is used, since a menu item can open only a form
        // that is known by then.
        registraFormulariosShell();
        registraFormulariosRelatorios();

        pasta = pastaDeRelatorios();

        auto* p = new frmPrincipal;
        p->resize(1280, 900);
        mostra(p);
        // The call puts the test hooks in place and hands back the former ones, which TearDown
        // needs. The two lists are filled from now on.
        antes = ganchosDeTeste(janelas, abertos);
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            // The test hooks work on lists owned by this object, so they must be gone before it is
            // destroyed.
            report::ganchos() = antes;
            report::definePastaPrograma({});
            // The windows in the list belong to the fixture; nothing else here deletes them.
            qDeleteAll(janelas);
            delete principal();
            // Lets events still pending from the closed windows run before the session is blanked.
            processa();
            sessao() = Sessao{};
        }
        TesteBanco::TearDown();
    }

    // The form a menu item opens.
    QWidget* peloMenu(const QString& item, const QString& formulario)
    {
        principal()->escolhe(item);
        processa();
        QWidget* f = principal()->formularioAberto(formulario);
        if (!f)
            ADD_FAILURE() << item.toStdString() << " não abriu " << formulario.toStdString();
        // A form that did not open is recorded as a failure but does not stop the test: the result
        // is then null, and the caller must check it before use.
        return f;
    }

    // One row of the seed. A null text becomes NULL in its column, and a 0 in tipo or carga stands
    // for no row or no reference, as noted beside them.
    struct Visita {
        // Also serves as the key of the container row and of the receipt pre-registration, which
        // makes the rows of one visit easy to match.
        int id;
        const char* numero;
        int linha, deposito;
        int tipo;            // CNTR_TYPE id; 0: the visit has no container row
        int carga;           // CARGAS id; 0: no cargo type
        const char* status;
        const char* maquinario;
        // Stored on the container, so it is lost for a visit without one.
        double payload;
        const char* ca;
        int diasAtras;       // gate-in this many days before today, at 10:00
        const char* avaria;  // damage class of the receipt pre-registration
        const char* remark;  // PTI remark
        // Written the other way round: true becomes F in CRUN_COMPLETED.
        bool aberta;
        const char* posicao;
    };

    // Open visits of depot 1 (SANTOS): 101, 102, 103, 104 (no cargo), 106, 107, 108 (a line not on the
    // reports' list), 109, 111 (no container), 112; 105 is in depot 2, 110 has left.
    static const std::vector<Visita>& visitas()
    {
        // Built on the first call and shared by reference afterwards, which works because the rows
        // hold only numbers and string literals.
        static const std::vector<Visita> v = {
            {101, "MSCU0000101", 3, 1, 501, 11, "OK", nullptr, 24000, nullptr, 10, "DM1", nullptr, true, "A-01"},
            {102, "MSCU0000102", 3, 1, 502, 11, "AR", "AM", 30000, "T", 5, nullptr, "PTI PENDENTE", true, "B-02"},
            {103, "MSCU0000103", 3, 1, 502, 12, "OK", "PO", 32000, "T", 1, "DM2", nullptr, true, "B-03"},
            {104, "MSCU0000104", 3, 1, 501, 0, "WS", nullptr, 34000, nullptr, 0, nullptr, nullptr, true, nullptr},
            {105, "MSCU0000105", 3, 2, 501, 11, "OK", nullptr, 33000, nullptr, 3, nullptr, nullptr, true, nullptr},
            {106, "MAEU0000106", 17, 1, 503, 13, "RP", "SP", 23000, nullptr, 40, "DM5", "SEM ENERGIA", true, "C-06"},
            {107, "MAEU0000107", 17, 1, 504, 11, "AM", nullptr, 30500, nullptr, 2, nullptr, nullptr, true, nullptr},
            {108, "HLCU0000108", 25, 1, 501, 11, "OK", nullptr, 24000, nullptr, 4, nullptr, nullptr, true, nullptr},
            {109, "ZIMU0000109", 40, 1, 501, 11, "OK", nullptr, 24000, nullptr, 4, nullptr, nullptr, true, nullptr},
            {110, "MSCU0000110", 3, 1, 501, 11, "OK", nullptr, 24000, nullptr, 20, nullptr, nullptr, false, nullptr},
            {111, "MSCU0000111", 3, 1, 0, 11, "WE", nullptr, 0, nullptr, 6, nullptr, nullptr, true, nullptr},
            {112, "MSCU0000112", 3, 1, 501, 11, "OK", nullptr, 29999, nullptr, 7, nullptr, nullptr, true, nullptr},
        };
        return v;
    }

    // Lines, types and cargos go in before the visits that refer to them, and estimates and
    // reservations after. A new row must keep that order.
    void semeia()
    {
        // The doubled quote is SQL escaping for a name with an apostrophe. ZIM D'ORO below needs
        // none, because it is passed as a bound value.
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'D''Avila Santos'"));
        for (const QVariantList& d : {QVariantList{1, QStringLiteral("SSZ"), QStringLiteral("SANTOS"), 1},
                                      QVariantList{2, QStringLiteral("RIO"), QStringLiteral("RIO DE JANEIRO"), 1},
                                      QVariantList{3, QStringLiteral("OLD"), QStringLiteral("ANTIGO"), 0}})
            executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, ?, ?)"), d);
        // The last value of each row is ARM_INTERNET. HL is the only line with F there, and visit
        // 108 is its only visit.
        for (const QVariantList& a : {QVariantList{3, QStringLiteral("MSC"), QStringLiteral("MEDITERRANEAN"), QStringLiteral("T")},
                                      QVariantList{17, QStringLiteral("MAERSKLINE"), QStringLiteral("MAERSK"), QStringLiteral("T")},
                                      QVariantList{25, QStringLiteral("HL"), QStringLiteral("HAPAG"), QStringLiteral("F")},
                                      QVariantList{40, QStringLiteral("ZIM"), QStringLiteral("ZIM D'ORO"), QStringLiteral("T")}})
            executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_INTERNET, ARM_TYPE) VALUES (?, ?, ?, 'T', ?, 'A')"), a);
        for (const QVariantList& t : {QVariantList{501, QStringLiteral("22G1"), QStringLiteral("20 DRY"), QStringLiteral("20 PES DRY"), 20, QStringLiteral("S")},
                                      QVariantList{502, QStringLiteral("45R1"), QStringLiteral("40 REEFER"), QStringLiteral("40 PES REEFER HC"), 40, QStringLiteral("R")},
                                      QVariantList{503, QStringLiteral("GEN"), QStringLiteral("GENSET"), QStringLiteral("GERADOR"), 20, QStringLiteral("S")},
                                      QVariantList{504, QStringLiteral("42G1"), QStringLiteral("40 DRY"), QStringLiteral("40 PES DRY"), 40, QStringLiteral("S")}})
            executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_DESC, TYPE_TAM, TYPE_TIPO) VALUES (?, ?, ?, ?, ?, ?)"), t);
        for (const QVariantList& c : {QVariantList{11, QStringLiteral("GER"), QStringLiteral("GERAL")},
                                      QVariantList{12, QStringLiteral("ALI"), QStringLiteral("ALIMENTO")},
                                      QVariantList{13, QStringLiteral("QUI"), QStringLiteral("QUIMICO")}})
            executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (?, ?, ?)"), c);
        for (const QVariantList& ac : {QVariantList{1, 3, 11}, QVariantList{2, 3, 12}, QVariantList{3, 17, 11}, QVariantList{4, 17, 13},
                                       QVariantList{5, 40, 11}})
            executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (AC_ID, ARM_ID, CARG_ID) VALUES (?, ?, ?)"), ac);

        for (const Visita& v : visitas()) {
            // Visit 111 has type 0: it gets no container row, and its CNTR_ID below is NULL.
            if (v.tipo)
                executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_CA) VALUES (?, ?, ?, ?, ?)"),
                        {v.id, QString::fromLatin1(v.numero), v.tipo, v.payload, v.ca ? QVariant(QString::fromLatin1(v.ca)) : QVariant()});
            QVariant precad;
            // Damage classes are kept in the pre-registration and not in the visit. Only 101, 103
            // and 106 get one; for the others precad stays null and is bound as NULL.
            if (v.avaria) {
                executa(QStringLiteral("INSERT INTO PRECADRECEB (PRECAD_ID, PRECAD_CONTAINER, TIPO_AVAR, PRECAD_COMPLETED) VALUES (?, ?, ?, 'T')"),
                        {v.id, QString::fromLatin1(v.numero), QString::fromLatin1(v.avaria)});
                precad = v.id;
            }
            // Keeps a null pointer from reaching fromLatin1(), which would give a string and not
            // the NULL wanted in the column.
            auto texto = [](const char* t) { return t ? QVariant(QString::fromLatin1(t)) : QVariant(); };
            // DATA_IN is worked out from diasAtras: visit 106, with 40, entered forty days before
            // today at 10:00, and 104, with 0, entered today.
            executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CARG_ID, CRUN_COMPLETED, CRUN_STATUS, "
                                   "CRUN_STATUS_MAQ, ACTVY_ID_IN, DATA_IN, PRECAD_ID_IN, CRUN_PTI_RMK, CRUN_POSICAO) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
                    {v.id, QString::fromLatin1(v.numero), v.tipo ? QVariant(v.id) : QVariant(), v.deposito, v.linha,
                     v.carga ? QVariant(v.carga) : QVariant(), v.aberta ? QStringLiteral("F") : QStringLiteral("T"), texto(v.status),
                     texto(v.maquinario), QDateTime(hoje.addDays(-v.diasAtras), QTime(10, 0)), precad, texto(v.remark), texto(v.posicao)});
        }
        // 102: two revisions, the latest validated; 112: its latest revision not validated (left out of
        // the inventories, which list visits without an estimate or on a validated latest revision).
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV) VALUES (1, 102, 0, 0)"));
        // Only this row has ESMT_ULT_REV at 1. The first revision of 102 and the single one of 112
        // carry 0.
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV) VALUES (2, 102, 1, 1)"));
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO, ESMT_ULT_REV) VALUES (3, 112, 0, 0)"));
        // 101 and 106 are reserved for a booking (segregated).
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID) VALUES (1, 'BKG001', 3)"));
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRBKG_ID, CRUN_ID, BKG_ID) VALUES (1, 101, 1)"));
        executa(QStringLiteral("INSERT INTO CNTR_RESBKG (CRBKG_ID, CRUN_ID, BKG_ID) VALUES (2, 106, 1)"));
    }

    // The PDF text of the last preview.
    QString ultimaPrevia()
    {
        if (janelas.isEmpty())
            return {};
        auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.last());
        // The text is empty both when no window was kept and when the last one is not a report
        // window, so a test should compare it with text it expects.
        return j ? textoDaPrevia(*j) : QString();
    }

    QDate hoje;
    // Removes the report folder from disk when the fixture is destroyed.
    std::unique_ptr<QTemporaryDir> pasta;
    // The hooks in force before SetUp, held only to be put back.
    report::GanchosRelatorio antes;
    QList<QWidget*> janelas;
    // Paths of the workbooks a report would have opened, in the order they came.
    QStringList abertos;
};

}  // namespace qv::test
