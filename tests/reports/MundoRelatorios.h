/*
 * Runs a report form the way a user would and compares the units in its PDF and in its workbook
 * with an expected list. SetUp seeds a fixed world around one day, fills the session, installs the
 * report hooks and shows the main window. A test opens a form from the menu, fills in its filters
 * and calls the comparison helper. That helper presses the run button, takes the new preview from
 * the list the hooks fill, then obtains the workbook by one of two routes. Both outputs are
 * reduced to sorted container numbers, so layout and row order do not matter.
 */
#pragma once

// The seeded depot every movement and stock report test runs on, the main window that opens the report
// forms from their menu items, and the reading of what a run produced: the container numbers of the
// preview's PDF and of the exported workbook.
//
// The world, around the day D = 5 March 2024 (a Tuesday):
//   depots 1 SSZ SANTOS, 2 RIO RIO DE JANEIRO (active), 3 OLD ANTIGO (inactive);
//   lines 3 MSC (5 free days), 17 MAERSKLINE (10), 25 HL (not released for the lists), 40 TEX (lessor),
//   50 OLDL (inactive); types 501 22G1 (20, dry), 502 45R1 (40, reefer), 503 GEN (genset), 504 42G1;
//   ship 1 ANNA "MSC ANNA"; terminals 7 TECON, 8 LIBRA; carriers 9 TRMAR, 10 TRX; clients 11 ALFA,
//   12 BETA (13 GAMA inactive); bookings BKG001 (BETA, CAFE, own), BKG002 (ALFA, SOJA, own), BKG003;
//   contracts 1 CTT-001, 2 CTT-002; workshop 1 OFICINA CENTRAL; and the visits of visitas() below.

#include "platform/report/JanelaRelatorio.h"
#include "platform/workbook/LeituraPlanilha.h"
#include "reports/FormulariosRelatorios.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/BancoDeTeste.h"
#include "support/ProgramaDeRelatorios.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace qv::test {

// A fixed day keeps results the same whenever the tests run. Being inline, it is one object shared
// by every source file that includes this header.
inline const QDate kDiaD(2024, 3, 5);

// Gives a moment counted from the day D: emD(-1, 15, 0) is 4 March 2024 at 15:00, and emD(-10, 8,
// 0) is 24 February, as that year's February has 29 days.
inline QDateTime emD(int dias, int h, int m, int s = 0)
{
    return QDateTime(kDiaD.addDays(dias), QTime(h, m, s));
}

// The seed, the hooks and the window are made anew for each test, so a test may change rows or run
// several reports without disturbing the next one.
class MundoRelatorios : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The base may have skipped the test. The seed and the window are then left out, and
        // TearDown checks the same condition.
        if (IsSkipped())
            return;
        semeia();
        Sessao& s = sessao();
        s.DepotId = 1;
        s.UsuarioId = 1;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        s.UsuarioBD = QStringLiteral("quorvel");
        s.SenhaBD = QStringLiteral("s3nh@Secreta");
        s.NomeBanco = QStringLiteral("ZORIDAVIZ");

        pasta = pastaDeRelatorios();

        // Comes before any report can run, so no preview or workbook gets past the two lists.
        antes = ganchosDeTeste(janelas, abertos);

        registraFormulariosRelatorios();
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1200, 900);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            // The previews go first, while the main window and the hooks are still there.
            qDeleteAll(janelas);
            janelas.clear();
            // The window is destroyed here and not with the members, so that it is gone before the
            // base takes its own part down.
            principal.reset();
            report::ganchos() = antes;
            report::definePastaPrograma({});
        }
        TesteBanco::TearDown();
    }

    // Types a code into a pair's box and leaves it for the next control, as the user does.
    void codigo(QWidget* f, const char* caixa, const QString& texto, const char* proximo)
    {
        digita(f, QString::fromLatin1(caixa), texto);
        // Leaving the box is what makes the form look the code up, so a test names the control
        // that takes the focus next.
        foca(f, QString::fromLatin1(proximo));
        processa();
    }
    QComboBox* combo(QWidget* f, const char* nome) { return acha<QComboBox>(f, QString::fromLatin1(nome)); }
    // Chooses an item of a list as a click does (the choice's signal included).
    void escolhe(QWidget* f, const char* nome, int i)
    {
        QComboBox* c = combo(f, nome);
        c->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user. Without this line, a form that reacts to that signal would not notice the new
        // item.
        emit c->activated(i);
    }

    // Opens a form from its menu item, as the user does.
    QWidget* abre(const char* menu, const char* formulario)
    {
        principal->escolhe(QString::fromLatin1(menu));
        QWidget* f = principal->formularioAberto(QString::fromLatin1(formulario));
        // The failure is recorded but the test goes on, so a caller may be handed a null pointer.
        EXPECT_NE(f, nullptr) << formulario;
        return f;
    }

    // Picks out every container number, sorted. Repeats are kept on purpose of the comparison: a
    // unit printed twice gives a longer list than expected and fails.
    static QStringList containersDoTexto(const QString& texto)
    {
        // Four capitals and seven digits standing alone, such as MSCU1000001. The word boundaries
        // reject a longer run, for example one with an eighth digit.
        static const QRegularExpression re(QStringLiteral("\\b[A-Z]{4}\\d{7}\\b"));
        QStringList r;
        for (auto it = re.globalMatch(texto); it.hasNext();)
            r.append(it.next().captured());
        r.sort();
        return r;
    }

    // The text of the last preview's PDF; the preview is closed.
    QString textoDaUltimaPrevia()
    {
        if (janelas.isEmpty())
            return {};
        auto* j = qobject_cast<report::JanelaRelatorio*>(janelas.last());
        return j ? textoDaPrevia(*j) : QString();
    }

    // The container numbers of a workbook, every cell of every row.
    static QStringList containersDaPlanilha(const QString& arquivo)
    {
        QString texto;
        // Only the first sheet is read; units on another one would be missing from the result.
        for (const QVariantList& l : planilha::leiaPrimeiraFolha(arquivo))
            for (const QVariant& v : l)
                texto += v.toString() + QLatin1Char('\n');
        return containersDoTexto(texto);
    }

    // Runs the form's report (the run button) to the preview and to the workbook, and checks that both
    // hold exactly the expected units. With an Excel check box the workbook is the form's export;
    // without one, the preview window's own export. Returns the PDF text.
    QString confere(QWidget* f, const char* botao, QStringList esperados)
    {
        // The list is taken by value and sorted here, so tests may give the units in any order.
        esperados.sort();
        // Null for a form without that check box, which later decides the route to the workbook.
        auto* excel = f->findChild<QCheckBox*>(QStringLiteral("chkExcel"));
        // The first run must lead to the preview, whatever state the box was left in.
        if (excel)
            excel->setChecked(false);
        // A local count that hides the member of the same name, so the saved hooks cannot be
        // reached by that name within this method.
        const qsizetype antes = janelas.size();
        clica(f, QString::fromLatin1(botao));
        // Exactly one new window is expected. When none came, the form has usually shown a
        // message, so the messages are added to the failure text.
        if (janelas.size() != antes + 1) {
            ADD_FAILURE() << "no preview; messages: " << prompts.textos().join(QLatin1Char('|')).toStdString();
            return {};
        }
        auto* janela = qobject_cast<report::JanelaRelatorio*>(janelas.last());
        if (!janela) {
            ADD_FAILURE() << "not a report window";
            return {};
        }
        // The list grows with each preview, so its size gives every run in a test its own file
        // name.
        const QString pdf = pasta->filePath(QStringLiteral("previa%1.pdf").arg(janelas.size()));
        janela->gravaPdf(pdf);
        const QString texto = textoDoPdf(pdf);
        EXPECT_EQ(containersDoTexto(texto), esperados) << "PDF";

        QString planilha;
        if (excel) {
            // Second run of the same form with the same filters, now sent to the workbook.
            excel->setChecked(true);
            const qsizetype abertosAntes = abertos.size();
            clica(f, QString::fromLatin1(botao));
            // Cleared again so that the form is left as it was for the next run.
            excel->setChecked(false);
            EXPECT_EQ(janelas.size(), antes + 1) << "the export shows no preview";
            // Without a newly opened workbook there is no file to compare, so the method stops
            // here and still returns the PDF text already read.
            if (abertos.size() != abertosAntes + 1) {
                ADD_FAILURE() << "no workbook; messages: " << prompts.textos().join(QLatin1Char('|')).toStdString();
                return texto;
            }
            planilha = abertos.last();
        } else {
            planilha = pasta->filePath(QStringLiteral("previa%1.xlsx").arg(janelas.size()));
            // The file dialog hook is kept aside, because the replacement is meant for this one
            // export.
            auto escolhe = report::ganchos().escolheArquivo;
            // Answers the save dialog with the planned path. The function holds a reference to a
            // local variable, so it must not stay installed after this method returns.
            report::ganchos().escolheArquivo = [&](QWidget*, const QString&, const QString&, const QString&) { return planilha; };
            // The hooks kept the preview without showing it; it is shown now so that its export
            // button can be clicked like any other.
            mostra(janela);
            clica(janela, QStringLiteral("cmdExportar"));
            report::ganchos().escolheArquivo = escolhe;
            // The preview is hidden and the main window and the form brought forward, so that
            // further typing and focus changes reach the form.
            janela->hide();
            mostra(principal.get());
            f->activateWindow();
        }
        EXPECT_EQ(containersDaPlanilha(planilha), esperados) << "workbook";
        return texto;
    }

    // Master rows come first, then the visits that use their ids, then the estimate of visit 2.
    // Report tests compare exact lists of units, so a row added here can change what they expect.
    void semeia()
    {
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_APELIDO = 'Depot', CONF_APELIDO_COMP = 'D''Avila Santos', "
                               "CONF_FIRMA = 'Depot Firma Ltda'"));
        for (const QVariantList& d : {QVariantList{1, QStringLiteral("SSZ"), QStringLiteral("SANTOS"), 1},
                                      QVariantList{2, QStringLiteral("RIO"), QStringLiteral("RIO DE JANEIRO"), 1},
                                      QVariantList{3, QStringLiteral("OLD"), QStringLiteral("ANTIGO"), 0}})
            executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_ID, DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES (?, ?, ?, ?)"), d);
        // livre goes to ARM_ARM_LIVRE, the free days. ativo is F only for OLDL, internet only for
        // HL, and tipo is L only for TEX.
        const struct {
            int id;
            const char *codigo, *nome, *ativo, *internet, *tipo;
            int livre;
        } linhas[] = {
            {3, "MSC", "MEDITERRANEAN", "T", "T", "A", 5},   {17, "MAERSKLINE", "MAERSK", "T", "T", "A", 10},
            {25, "HL", "HAPAG", "T", "F", "A", 0},           {40, "TEX", "TEXTAINER", "T", "T", "L", 0},
            {50, "OLDL", "LINHA ANTIGA", "F", "T", "A", 0},
        };
        for (const auto& l : linhas)
            executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_ATIVO, ARM_INTERNET, ARM_TYPE, ARM_ARM_LIVRE) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {l.id, QString::fromLatin1(l.codigo), QString::fromLatin1(l.nome), QString::fromLatin1(l.ativo),
                     QString::fromLatin1(l.internet), QString::fromLatin1(l.tipo), l.livre});
        for (const QVariantList& t : {QVariantList{501, QStringLiteral("22G1"), QStringLiteral("DRY 20"), 20, QStringLiteral("S")},
                                      QVariantList{502, QStringLiteral("45R1"), QStringLiteral("REEFER 40"), 40, QStringLiteral("R")},
                                      QVariantList{503, QStringLiteral("GEN"), QStringLiteral("GENSET"), 20, QStringLiteral("S")},
                                      QVariantList{504, QStringLiteral("42G1"), QStringLiteral("DRY 40"), 40, QStringLiteral("S")}})
            executa(QStringLiteral("INSERT INTO CNTR_TYPE (TYPE_ID, TYPE_CODE, TYPE_NOME, TYPE_TAM, TYPE_TIPO) VALUES (?, ?, ?, ?, ?)"), t);
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (1, 'ANNA', 'MSC ANNA')"));
        // An inactive row spells out its F; the active ones beside it leave the column out and
        // take its default. Carriers and clients below follow the same pattern.
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME, NAV_ATIVO) VALUES (2, 'OLDS', 'NAVIO ANTIGO', 'F')"));
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (7, 'TECON', 'TECON SANTOS')"));
        executa(QStringLiteral("INSERT INTO TERMINAIS (TERM_ID, TERM_CODE, TERM_NOME) VALUES (8, 'LIBRA', 'LIBRA TERMINAIS')"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (9, 'TRMAR', 'TRANSPORTES MARIMBONDO')"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME) VALUES (10, 'TRX', 'TRANSX LOGISTICA')"));
        executa(QStringLiteral("INSERT INTO TRANSPORT (TRANSP_ID, TRANSP_CODE, TRANSP_NOME, TRANSP_ATIVO) VALUES (11, 'TROLD', 'TRANSP ANTIGA', 'F')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ) VALUES (11, 'ALFA', 'IMPORTADORA ALFA', '12345678000195')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ) VALUES (12, 'BETA', 'EXPORTADORA BETA', '98765432000110')"));
        executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_ID, CLIENTE_CODE, CLIENTE_NOME, CLIENTE_CNPJ, CLIENTE_ATIVO) "
                               "VALUES (13, 'GAMA', 'GAMA INATIVA', '11222333000144', 'F')"));
        executa(QStringLiteral("INSERT INTO OFICINAS (OFIC_ID, OFIC_CODE, OFIC_NOME) VALUES (1, 'OF1', 'OFICINA CENTRAL')"));
        // Only cargo 2 is added. Cargo 1, used by the links below and by visit 8, is not inserted
        // here and must already be in the test database.
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (2, 'QUI', 'QUIMICOS', 'T')"));
        for (const QVariantList& ac : {QVariantList{3, 1}, QVariantList{3, 2}, QVariantList{17, 1}})
            executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (?, ?)"), ac);
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, BKG_CARGA, BKG_LOCAL) VALUES (1, 'BKG001', 3, 12, 'CAFE', 'T')"));
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, BKG_CARGA, BKG_LOCAL) VALUES (2, 'BKG002', 3, 11, 'SOJA', 'T')"));
        // Unlike the two bookings above, this one leaves BKG_LOCAL out.
        executa(QStringLiteral("INSERT INTO BOOKING (BKG_ID, BKG_NUMERO, ARM_ID, CLIENTE_ID, BKG_CARGA) VALUES (3, 'BKG003', 17, 12, 'ACUCAR')"));
        executa(QStringLiteral("INSERT INTO CONTRATO (CTT_ID, CTT_CONTRATO, CLIENTE_ID, ARM_ID) VALUES (1, 'CTT-001', 11, 40)"));
        executa(QStringLiteral("INSERT INTO CONTRATO (CTT_ID, CTT_CONTRATO, CLIENTE_ID, ARM_ID) VALUES (2, 'CTT-002', 12, 40)"));

        for (const Visita& v : visitas())
            grava(v);
        // Visit 2 has a third-party estimate line.
        executa(QStringLiteral("INSERT INTO ESTIMATIVAS (ESMT_ID, CRUN_ID, ESMT_REVISAO) VALUES (1, 2, 0)"));
        executa(QStringLiteral("INSERT INTO ITENS_ESTIMATIVA (ESMT_ID, CRUN_ID, ITES_ITEM, ITES_RESPONSAVEL) VALUES (1, 2, 1, 'T')"));
    }

    // Holds the columns every visit has; whatever only some of them need goes into the map at the
    // end.
    struct Visita {
        int id;
        const char* numero;
        int linha, deposito, tipo;
        double payload;
        // The activity of the gate-in, written to ACTVY_ID_IN. The one of the gate-out, where
        // there is one, stands in mais.
        int atividade;
        QDateTime entrada;
        const char* status;
        // Keys are real column names, used as they are in the SQL text, so a misspelt one makes
        // the seed fail.
        QVariantMap mais;   // further columns of CNTR_RUN (a DATA_OUT closes the visit)
    };

    static QList<Visita> visitas()
    {
        using M = QVariantMap;
        // On the day D, visits 1, 2, 3, 6 and 11 enter depot 1 and 5 enters depot 2, while 4, 7,
        // 8, 9, 10 and 14 leave. The entry of 3 and the exit of 14 are at 23:59:30, so a period
        // that stopped at 23:59:00 would lose them. Visit 13 left two days earlier, and 12 is
        // still in, with its workshop exit on D. Visit 10 names BKG002 only as a document and has
        // no BKG_ID.
        return {
            {1, "MSCU1000001", 3, 1, 501, 28000, 1, emD(0, 8, 0), "OK",
             M{{"NAV_ID_IN", 1}, {"VIAGEM_IN", "001A"}, {"TERM_ID_IN", 7}, {"TRANSP_ID_IN", 9}, {"SOLIC_SERV_IN", "OS-1"},
               {"CRUN_MARGEM", "D"}, {"CRUN_DOC_IN", "DOC1"}, {"CRUN_STATUS_MAQ", "PO"}}},
            {2, "MSCU1000002", 3, 1, 502, 31000, 3, emD(0, 10, 0), "WS",
             M{{"NAV_ID_IN", 1}, {"VIAGEM_IN", "001A"}, {"CLIENTE_ID_IN", 11}, {"TRANSP_ID_IN", 9}, {"CRUN_DT_VISTORIA", emD(0, 11, 0)},
               {"CRUN_STATUS_MAQ", "SP"}, {"CRUN_MARGEM", "E"}}},
            {3, "MSCU1000003", 3, 1, 503, 24500, 4, emD(0, 23, 59, 30), "OK",
             M{{"TERM_ID_IN", 7}, {"CRUN_DOC_IN", "LEN123"}, {"TRANSP_ID_IN", 10}, {"CRUN_STATUS_MAQ", "PO"}}},
            {4, "MAEU1000004", 17, 1, 504, 30500, 1, emD(-1, 15, 0), "OK",
             M{{"NAV_ID_IN", 1}, {"VIAGEM_IN", "002B"}, {"TERM_ID_IN", 7}, {"TRANSP_ID_IN", 10}, {"ACTVY_ID_OUT", 12},
               {"DATA_OUT", emD(0, 9, 0)}, {"ARM_ID_OUT", 17}, {"NAV_ID_OUT", 1}, {"VIAGEM_OUT", "001A"}, {"TERM_ID_OUT", 8},
               {"TRANSP_ID_OUT", 9}, {"SOLIC_SERV_OUT", "OS-4"}, {"CRUN_STATUS_MAQ", "PO"}}},
            {5, "MAEU1000005", 17, 2, 501, 26000, 1, emD(0, 11, 0), "OK",
             M{{"NAV_ID_IN", 1}, {"VIAGEM_IN", "001A"}, {"TERM_ID_IN", 7}}},
            {6, "TEXU1000006", 40, 1, 501, 26000, 7, emD(0, 12, 0), "OK", M{{"CLIENTE_ID_IN", 11}, {"CTT_ID_IN", 1}, {"CRUN_VL_IN", 150}}},
            {7, "MSCU1000007", 3, 1, 501, 27000, 2, emD(-10, 8, 0), "OK",
             M{{"ACTVY_ID_OUT", 11}, {"DATA_OUT", emD(0, 14, 0)}, {"ARM_ID_OUT", 3}, {"NAV_ID_OUT", 1}, {"VIAGEM_OUT", "003C"},
               {"CARG_ID", 2}, {"BKG_ID", 1}, {"CLIENTE_ID_OUT", 12}, {"TRANSP_ID_OUT", 9}, {"TERM_ID_OUT", 7},
               {"CRUN_STATUS_MAQ", "PO"}}},
            {8, "MSCU1000008", 3, 1, 502, 33000, 1, emD(-10, 9, 0), "AR",
             M{{"ACTVY_ID_OUT", 17}, {"DATA_OUT", emD(0, 16, 0)}, {"ARM_ID_OUT", 3}, {"NAV_ID_OUT", 1}, {"VIAGEM_OUT", "003C"},
               {"CARG_ID", 1}, {"BKG_ID", 2}, {"CLIENTE_ID_OUT", 11}, {"TRANSP_ID_OUT", 10}}},
            {9, "TEXU1000009", 40, 1, 504, 30000, 5, emD(-20, 8, 0), "OK",
             M{{"ACTVY_ID_OUT", 19}, {"DATA_OUT", emD(0, 10, 0)}, {"ARM_ID_OUT", 40}, {"CLIENTE_ID_OUT", 12}, {"CTT_ID_OUT", 2},
               {"CRUN_VL_OUT", 300}}},
            {10, "MSCU1000010", 3, 1, 501, 26000, 1, emD(-1, 7, 0), "OK",
             M{{"ACTVY_ID_OUT", 14}, {"DATA_OUT", emD(0, 13, 0)}, {"ARM_ID_OUT", 3}, {"TERM_ID_OUT", 8}, {"CRUN_DOC_OUT", "BKG002"},
               {"TRANSP_ID_OUT", 10}}},
            {11, "HLCU1000011", 25, 1, 501, 26000, 1, emD(0, 9, 0), "OK", M{}},
            {12, "MSCU1000012", 3, 1, 501, 26000, 1, emD(-30, 8, 0), "RE",
             M{{"CRUN_DT_VISTORIA", emD(-29, 10, 0)}, {"CRUN_OFIC_EST_OUT", emD(0, 15, 0)}, {"OFIC_ID", 1}}},
            {13, "MSCU1000013", 3, 1, 502, 32500, 3, emD(-40, 8, 0), "OK",
             M{{"ACTVY_ID_OUT", 12}, {"DATA_OUT", emD(-2, 10, 0)}, {"ARM_ID_OUT", 3}, {"CRUN_OFIC_EST_OUT", emD(-5, 10, 0)},
               {"NAV_ID_OUT", 1}, {"VIAGEM_OUT", "002B"}}},
            {14, "TEXU1000014", 40, 1, 501, 26000, 7, emD(-3, 9, 0), "OK",
             M{{"ACTVY_ID_OUT", 19}, {"DATA_OUT", emD(0, 23, 59, 30)}, {"ARM_ID_OUT", 40}, {"CLIENTE_ID_OUT", 11}, {"CTT_ID_OUT", 1},
               {"CLIENTE_ID_IN", 12}}},
        };
    }

    // Writes the container, then the visit with its common columns, and last the further columns,
    // since the updates need the visit row to exist.
    void grava(const Visita& v)
    {
        const QString numero = QString::fromLatin1(v.numero);
        // The size is worked out from the type: 40 for 502 and 504, otherwise 20. It has to agree
        // with TYPE_TAM in the seed, so a new 40-foot type must be added to this condition too.
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_PAYLOAD, CNTR_TAM) VALUES (?, ?, ?, ?, ?)"),
                {v.id, numero, v.tipo, v.payload, (v.tipo == 502 || v.tipo == 504) ? QStringLiteral("40") : QStringLiteral("20")});
        // Whether a visit is closed is not stored in the table of visits but derived: visit 4 has
        // a DATA_OUT and gets T, visit 1 has none and gets F.
        executa(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_ID, CRUN_NUMERO, CNTR_ID, DEPOT_ID, ARM_ID, CRUN_COMPLETED, CRUN_STATUS, "
                               "ACTVY_ID_IN, DATA_IN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.id, numero, v.id, v.deposito, v.linha, v.mais.contains(QStringLiteral("DATA_OUT")) ? QStringLiteral("T") : QStringLiteral("F"),
                 QString::fromLatin1(v.status), v.atividade, v.entrada});
        // A column name cannot be a bound value, so it is placed in the statement text and only
        // the value is bound. Each column takes an update of its own.
        for (auto it = v.mais.begin(); it != v.mais.end(); ++it)
            executa(QStringLiteral("UPDATE CNTR_RUN SET %1 = ? WHERE CRUN_ID = ?").arg(it.key()), {it.value(), v.id});
    }

    // Owned here, unlike the raw pointers in janelas, and released by TearDown before the former
    // hooks return.
    std::unique_ptr<frmPrincipal> principal;
    std::unique_ptr<QTemporaryDir> pasta;
    report::GanchosRelatorio antes;
    // Filled by the hooks with each preview. The fixture has to delete these windows, and the last
    // entry is always the newest.
    QList<QWidget*> janelas;
    // One path for each workbook the hooks were asked to open. The comparison helper looks at how
    // much this list has grown.
    QStringList abertos;
};

}  // namespace qv::test
