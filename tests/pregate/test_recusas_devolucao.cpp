// "Consultar Recusas de Devoluções" (frmConsRecusas) opened from the main menu by a master user: the
// filter's checks, the refused returns found by date range and by number (and only those), a chosen
// return's data, reason, lines with the third party's total and photos, "Limpar", and the estimate
// printed with only the lines charged 'T' and 'L'.

#include "common/PainelArquivos.h"
#include "common/Teclado.h"
#include "platform/report/ControleRelatorio.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/autorizacao/frmConsRecusas.h"
#include "pregate/estimativa/ImpressaoPreEstimativa.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include "EdicaoPreCadRecebDeTeste.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace qv;
using namespace qv::test;
using namespace qv::test::edicao;

namespace {

// Each test starts with a master session, two units, one cargo and the main window on screen. The
// tests add returns through recusa(), open the form through abre(), and drive it by its public
// widgets.
class ConsultaRecusas : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to
        // check and leave by itself.
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = kRecSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        // Unit 2 has a null CNTR_PAYLOAD on purpose: the return made on it must later show an
        // empty lblMgw where the first one showed 28280.
        executa(QStringLiteral("INSERT INTO CONTAINER (CNTR_ID, CNTR_NUMERO, TYPE_ID, CNTR_TARA, CNTR_PAYLOAD) VALUES "
                               "(1, ?, 501, 2200, 28280), (2, ?, 501, 2100, NULL)"),
                {kCntrA, kCntrB});
        executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME) VALUES (61, 'CAF', 'CAFE')"));
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1400, 1000);
        mostra(principal.get());
    }
    void TearDown() override
    {
        // The window goes first and its pending events are run while the session is still filled.
        // The session is global, so it is put back to its defaults for the next test. After a skip
        // there is no window to take down.
        if (!IsSkipped()) {
            principal.reset();
            processa();
            sessao() = Sessao{};
        }
        MundoPreCadReceb::TearDown();
    }

    // A refused import return of a unit, pre-registered at `data`; columns given override.
    qint64 recusa(const QString& numero, const QDateTime& data, QVariantMap extra = {})
    {
        // The defaults make a return that the filter lists: import, closed, refused, with a reason
        // and a refusal date one hour after `data` (08:30 gives 09:30). A number other than kCntrA
        // is tied to unit 2.
        QVariantMap v{{"PRECAD_CONTAINER", numero}, {"CNTR_ID", numero == kCntrA ? 1 : 2}, {"PRECAD_DATA", data},
                      {"PRECAD_COMPLETED", "T"}, {"PRECAD_RECUSA", "T"}, {"PRECAD_RECUSA_DATA", data.addSecs(3600)},
                      {"PRECAD_RECUSA_MOTIVO", "AVARIA NAO AUTORIZADA"}};
        // QVariantMap::insert replaces the value of a key already there, so an extra wins over its
        // default. An empty QVariant() stores a null in that column.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            v.insert(it.key(), it.value());
        return preCadastro(v);
    }

    // Opens the form the way a user does, by its menu entry. The result is null when the form did
    // not open, so callers assert it before use; the pointer is borrowed.
    frmConsRecusas* abre()
    {
        // Forms waiting on deleteLater are destroyed here, so that the lookup by name below cannot
        // meet one closed earlier.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principal->escolhe(QStringLiteral("mnuConsRecuDev"));
        processa();
        return qobject_cast<frmConsRecusas*>(principal->formularioAberto(QStringLiteral("frmConsRecusas")));
    }

    // Column 0 holds the return's id. The rows are read from top to bottom, so comparing with an
    // expected list checks the order as well as the content.
    static QStringList ids(frmConsRecusas* f)
    {
        QStringList out;
        for (int r = 0; r < f->grdRecusa->rowCount(); ++r)
            out << f->grdRecusa->item(r, 0)->text();
        return out;
    }

    std::unique_ptr<frmPrincipal> principal;
};

// The filter refuses what it cannot run, with nothing listed.
TEST_P(ConsultaRecusas, FiltroRecusaSemTipoFaixaVaziaENumeroErrado)
{
    frmConsRecusas* f = abre();
    ASSERT_TRUE(f);
    // Both inputs start disabled; it is the tick of their own box that opens them.
    EXPECT_FALSE(f->dtpDtInicial->isEnabled() || f->txtCntr->isEnabled());
    // `numero` is what is typed and `caixa` what the box holds after the click, since the filter
    // rewrites the number even when it refuses it.
    struct Caso {
        bool data, cntr;
        QString numero, mensagem, caixa;
    };
    // The date case leaves both pickers as the form opened them, which is no valid range. Then
    // come ten characters, a digit among the letters, and a letter among the digits. In the last
    // one the apostrophe is dropped, leaving eleven well-formed characters whose last digit is
    // wrong: under ISO 6346 CSQU305438 sums to 6185, and 6185 mod 11 is 3, not 4.
    const QList<Caso> casos{
        {false, false, {}, "Por favor pelo menos um tipo de Filtro !", {}},
        {true, false, {}, "Filtro por faixa de Data Invalido !", {}},
        {false, true, "csqu305438", "Numero Invalido !", "CSQU305438"},
        {false, true, "cs1u3054383", "Número errado !", "CS1U3054383"},
        {false, true, "CSQU30A4383", "Número errado !", "CSQU30A4383"},
        {false, true, "csq'u3054384", "Digito errado !", "CSQU3054384"},
    };
    // The same form serves all the cases, so each one sets both ticks and the number again and
    // clears the recorded messages first.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString() + " " + c.numero.toStdString());
        prompts.limpa();
        f->chkData->setChecked(c.data);
        f->chkContainer->setChecked(c.cntr);
        f->txtCntr->setText(c.numero);
        clica(f, QStringLiteral("cmdFiltro"));
        // Comparing the whole list also proves that the filter stops at the first failed check,
        // with a single message.
        EXPECT_EQ(prompts.textos(), QStringList{c.mensagem});
        EXPECT_EQ(prompts.mensagens()[0].titulo, QStringLiteral("Importante !"));
        EXPECT_EQ(f->txtCntr->text(), c.caixa);
        EXPECT_EQ(f->grdRecusa->rowCount(), 0);
    }
}

// Only closed, refused import returns with a refusal date are listed, by range, by number or both;
// a double-click shows the chosen one; "Limpar" empties the screen; the print with "só 3Rd" leaves
// out the owner's line.
TEST_P(ConsultaRecusas, ListaRecusadasEMostraAEscolhida)
{
    // The other times are offsets from this one: `a` at 08:30, `b` at 10:30 and `outroDia` on 12
    // March at 08:30.
    const QDateTime dia(QDate(2026, 3, 9), QTime(8, 30));
    const qint64 a = recusa(kCntrA, dia, {{"PRECAD_MARCA", "PA"}, {"CARG_ID", 61}});
    // `b` has no reason and no depot. It must still be listed although the session is in
    // kRecSantos, so a null DEPOT_ID does not hide a return.
    const qint64 b = recusa(kCntrB, dia.addSecs(2 * 3600), {{"PRECAD_RECUSA_MOTIVO", QVariant()}, {"DEPOT_ID", QVariant()}});
    const qint64 outroDia = recusa(kCntrA, dia.addDays(3));
    // Never listed: not refused, refused but open, no refusal date, another kind.
    recusa(kCntrA, dia, {{"PRECAD_RECUSA", "F"}});
    // These share the unit and the time of `a`, so both the range and the number would match them;
    // the one column changed in each is all that keeps it out.
    recusa(kCntrA, dia, {{"PRECAD_COMPLETED", "F"}});
    recusa(kCntrA, dia, {{"PRECAD_RECUSA_DATA", QVariant()}});
    recusa(kCntrA, dia, {{"PRECAD_TIPO", 1}});
    preEstimativa(a);
    // Adds a third line to the two of preEstimativa(a), which has to run first: the SELECT takes
    // ESMT_ID from its header and would insert nothing without it. The line is charged 'L' with
    // 333 and a null second amount, and it gives no length, width or hours.
    executa(QStringLiteral("INSERT INTO PRE_ITENS_ESTIMATIVA (ESMT_ID, PRECAD_ID, ITES_ITEM, SERV_ID, REPARM_ID, DAMAG_ID, LOCAL_ID, RESPO_ID, "
                           "ITES_RESPONSAVEL, ITES_QUANT, ITES_VLR_TOT_MAT_CB, ITES_VLR_TOT_HH_CB) "
                           "SELECT ESMT_ID, PRECAD_ID, 3, 300, 310, 330, 320, 4, 'L', 1, 333, NULL FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
            {a});
    // The folder exists but the photo is never written, so its row points to a file that is gone.
    // The name is stored with a trailing space and must be shown without it.
    QTemporaryDir pastaFotos;
    executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_CAMINHO, FOTO_NOME_ARQUIVO) VALUES (?, ?, 'avaria1.jpg ')"),
            {a, pastaFotos.filePath(QStringLiteral("avaria1.jpg"))});

    frmConsRecusas* f = abre();
    ASSERT_TRUE(f);
    struct Caso {
        bool data;
        QDateTime de, ate;
        QString numero;
        QStringList achados;
    };
    // The range 08:29 to 11:30 holds `a` and `b` but not `outroDia`. A start after the end gives
    // an empty list and no message. The number typed in lower case finds both dates of the unit,
    // and number and range together leave `a` alone.
    const QList<Caso> casos{
        {true, dia.addSecs(-60), dia.addSecs(3 * 3600), {}, {QString::number(a), QString::number(b)}},
        {true, dia.addSecs(3 * 3600), dia, {}, {}},
        {false, {}, {}, kCntrA.toLower(), {QString::number(a), QString::number(outroDia)}},
        {true, dia.addSecs(-60), dia.addSecs(3 * 3600), kCntrA, {QString::number(a)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.achados.join(',').toStdString());
        f->chkData->setChecked(c.data);
        f->chkContainer->setChecked(!c.numero.isEmpty());
        if (c.data) {
            f->dtpDtInicial->setDateTime(c.de);
            f->dtpDtFinal->setDateTime(c.ate);
        }
        f->txtCntr->setText(c.numero);
        clica(f, QStringLiteral("cmdFiltro"));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
        EXPECT_EQ(ids(f), c.achados);
    }
    // The steps below act on row 0, so they depend on the last case having left only `a` in the
    // grid.
    ASSERT_EQ(f->grdRecusa->rowCount(), 1);
    // The grid shows date and time together with the year first; the form's labels further down
    // split the same value into 09/03/2026 and 08:30.
    EXPECT_EQ(f->grdRecusa->item(0, 1)->text(), QStringLiteral("2026-03-09 08:30:00"));
    EXPECT_EQ(f->grdRecusa->item(0, 3)->text() + QLatin1Char('|') + f->grdRecusa->item(0, 4)->text() + QLatin1Char('|') +
                  f->grdRecusa->item(0, 6)->text() + QLatin1Char('|') + f->grdRecusa->item(0, 7)->text(),
              QStringLiteral("22G1|MSC|TRANSPORTES MAR|ALFA IMPORTADORA"));

    duploClique(f->grdRecusa, 0, 2);
    processa();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_EQ(f->lblID->text(), QString::number(a));
    QStringList mostrado;
    // Joining the labels shows every wrong one in a single failure, and an empty one as a gap
    // between bars. lblMgw is the stored 28280, not 2200 added to it, and lbltotal stays at 150.50
    // because the 333 of the 'L' line is not counted.
    for (QLabel* l : {f->lblDataEntrada, f->lblHora, f->lblNumero, f->lblTipoCntr, f->lblArmador, f->lblTara, f->lblMgw, f->lblTransport,
                      f->lblMotorista, f->lblPlaca, f->lblNavio, f->lblViagem, f->lblPorto, f->lblImportador, f->lblModalidade,
                      f->lblTipoCarga, f->lbltotal})
        mostrado << l->text();
    EXPECT_EQ(mostrado.join(QLatin1Char('|')),
              QStringLiteral("09/03/2026|08:30|%1|DRY 20|MEDITERRANEAN SHIPPING|2200|28280|TRANSPORTES MAR|JOSE DA SILVA|ABC1D23|"
                             "MSC AURORA|012E|MANAUS|ALFA IMPORTADORA|P O R T A|CAF - CAFE|USD - %2")
                  .arg(kCntrA, QLocale().toString(150.5, 'f', 2)));
    // isHidden() reads the label's own flag, whatever tab is in front; isVisible() would depend on
    // its parents too.
    EXPECT_FALSE(f->lblModalidade->isHidden());
    EXPECT_EQ(f->txtRecusa->toPlainText(), QStringLiteral("AVARIA NAO AUTORIZADA"));
    ASSERT_EQ(f->grdAvarias->rowCount(), 3);
    // The damage lines in the authorisation form's ten columns, the line's id first.
    QStringList cabecalhos, primeira;
    for (int k = 0; k < f->grdAvarias->columnCount(); ++k) {
        cabecalhos << f->grdAvarias->horizontalHeaderItem(k)->text();
        primeira << f->grdAvarias->item(0, k)->text();
    }
    EXPECT_EQ(cabecalhos, (QStringList{"ID", "Item", "Servico", "Local", "Avarias", "Response.", "Qtys", "Hrs.", "Comp. ", "Larg."}));
    // The code and the line's id are read back from the database, so the test does not depend on
    // the values the setup gave them.
    const QString respo = db().scalar(QStringLiteral("SELECT RESPO_CODE FROM REPARO_RESPONSE WHERE RESPO_ID = 4")).toString().trimmed();
    const QString itesId = db().scalar(QStringLiteral("SELECT ITES_ID FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ? AND ITES_ITEM = 1"), {a}).toString();
    // The measures as "##,##0.00" in the workstation's separators.
    const QLocale estacao;
    // The item number is padded to five digits, so 1 becomes 00001.
    EXPECT_EQ(primeira, (QStringList{itesId, "00001", "SOLD", "LX1N", "DT", respo, estacao.toString(2.0, 'f', 2),
                                     estacao.toString(1.5, 'f', 2), estacao.toString(30.0, 'f', 2), estacao.toString(20.0, 'f', 2)}));
    // The line's detail on a Brazilian workstation: the quantity unformatted in its separators, a null
    // length, width or hours as an empty label.
    {
        // The default locale belongs to the whole process, so the old one is kept and put back
        // once the click has been handled.
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The quantity changes from 1 to 2.5 after the grid was filled. The label must show 2,5,
        // so the detail is read from the database at the click and not from the grid.
        executa(QStringLiteral("UPDATE PRE_ITENS_ESTIMATIVA SET ITES_QUANT = 2.5 WHERE PRECAD_ID = ? AND ITES_ITEM = 3"), {a});
        const int linha = f->grdAvarias->rowCount() - 1;
        ASSERT_EQ(f->grdAvarias->item(linha, 1)->text(), QStringLiteral("00003"));
        f->grdAvarias->setCurrentCell(linha, 2);
        // setCurrentCell moves the current cell but does not emit clicked, so the signal is sent
        // by hand.
        emit f->grdAvarias->clicked(f->grdAvarias->model()->index(linha, 2));
        processa();
        QLocale::setDefault(antes);
        EXPECT_EQ(f->linhaPre->lblQtd->text(), QStringLiteral("2,5"));
        for (QLabel* l : {f->linhaPre->lblComprimento, f->linhaPre->lblLargura, f->linhaPre->lblQtdHrs})
            EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    EXPECT_EQ(f->fotos->lista()->topLevelItemCount(), 1);
    EXPECT_EQ(f->fotos->lista()->topLevelItem(0)->text(0), QStringLiteral("avaria1.jpg"));
    EXPECT_TRUE(acha<QLineEdit>(f, QStringLiteral("txtPath"))->isEnabled());
    // The gone photo's preview leaves the mail on; a tick does not select its row.
    f->fotos->lista()->setCurrentItem(f->fotos->lista()->topLevelItem(0));
    // As with the grid, selecting the item sends no click, so the signal that starts the preview
    // is emitted here.
    emit f->fotos->lista()->itemClicked(f->fotos->lista()->topLevelItem(0), 0);
    processa();
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("CmdZoomFoto"))->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(f, QStringLiteral("CmdEmail"))->isEnabled());
    prompts.limpa();

    // "Imprimir Estimativa" with "só 3Rd": the 'T' and 'L' lines, not the owner's.
    QStringList pdfs;
    {
        CapturaRelatorios capturaRelatorios(pdfs);
        f->SSTab1->setCurrentIndex(2);
        f->chk3Rd->setChecked(true);
        clica(f, QStringLiteral("cmdPrint"));
        processa();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
        // The print leaves its parameters in the shared report control. The test points that
        // control at a file and runs it again to read the text of the same report.
        report::ControleRelatorio& r = report::CSTRELATORIO();
        EXPECT_EQ(r.parametro(QStringLiteral("PreCadastro")).toLongLong(), a);
        r.defineDestino(report::ControleRelatorio::Destino::Arquivo);
        QTemporaryDir pasta;
        r.defineArquivoSaida(pasta.filePath(QStringLiteral("estimativa.pdf")));
        r.executa();
        const QString pdf = textoDoPdf(pasta.filePath(QStringLiteral("estimativa.pdf")));
        // The figures are printed with Brazilian separators; either amount shows that the 'T' line
        // is there.
        EXPECT_TRUE(pdf.contains(QStringLiteral("150,50")) || pdf.contains(QStringLiteral("100,50"))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(QStringLiteral("333,00"))) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains(QStringLiteral("1.000,00"))) << pdf.toStdString();
        // The preview is closed so that the check for a visible window after "Limpar" can only be
        // answered by a new print.
        if (QWidget* previa = r.ultimaJanela())
            previa->close();
    }

    // A return without reason, mark, cargo or lines empties what the previous one showed.
    f->chkContainer->setChecked(false);
    f->chkData->setChecked(true);
    f->dtpDtInicial->setDateTime(dia.addSecs(-60));
    f->dtpDtFinal->setDateTime(dia.addSecs(3 * 3600));
    clica(f, QStringLiteral("cmdFiltro"));
    // Row 1 is `b`, as the same range listed `a` and `b` in that order in the first case.
    duploClique(f->grdRecusa, 1, 2);
    processa();
    EXPECT_EQ(f->lblID->text(), QString::number(b));
    EXPECT_TRUE(f->lblModalidade->isHidden());
    // The joined text is empty only when each of the four is.
    EXPECT_EQ(f->lblTipoCarga->text() + f->lbltotal->text() + f->txtRecusa->toPlainText() + f->lblMgw->text(), QString());
    EXPECT_EQ(f->grdAvarias->rowCount(), 0);
    EXPECT_EQ(f->fotos->lista()->topLevelItemCount(), 0);
    // Choosing a return empties the photo list; the buttons stay as the gone photo's preview left them.
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("CmdZoomFoto"))->isEnabled());

    // Limpar empties the photo list and the picture only: the typed destination and name, "Todos" and
    // the actions stay as they are.
    acha<QLineEdit>(f, QStringLiteral("txtPath"))->setText(QStringLiteral("/tmp/destino"));
    acha<QLineEdit>(f, QStringLiteral("txtNome_Arquivo"))->setText(QStringLiteral("copia.jpg"));
    acha<QCheckBox>(f, QStringLiteral("ChkAll"))->setChecked(true);
    f->SSTab1->setCurrentIndex(0);
    clica(f, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(f->grdRecusa->rowCount(), 0);
    EXPECT_EQ(f->fotos->lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(f->fotos->foto().isNull());
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtPath"))->text(), QStringLiteral("/tmp/destino"));
    EXPECT_EQ(acha<QLineEdit>(f, QStringLiteral("txtNome_Arquivo"))->text(), QStringLiteral("copia.jpg"));
    EXPECT_TRUE(acha<QCheckBox>(f, QStringLiteral("ChkAll"))->isChecked());
    EXPECT_FALSE(acha<QPushButton>(f, QStringLiteral("CmdZoomFoto"))->isEnabled());
    EXPECT_EQ(f->lblID->text() + f->lblNumero->text(), QString());
    // The screen is back as it opened: the date box unticked and its pickers disabled.
    EXPECT_FALSE(f->chkData->isChecked() || f->dtpDtInicial->isEnabled());
    prompts.limpa();
    f->SSTab1->setCurrentIndex(2);
    // With no return chosen the print does nothing: it gives no message and opens no preview.
    clica(f, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(prompts.textos().isEmpty());
    // The control may still hold the window closed earlier, so having one is not enough; it must
    // also be visible to count.
    EXPECT_FALSE(report::CSTRELATORIO().ultimaJanela() && report::CSTRELATORIO().ultimaJanela()->isVisible());

    // Esc closes the screen.
    QPointer<QWidget> janela(f);
    // The number box takes keys only while its tick is on, and "Limpar" has just reset the filter.
    f->chkContainer->setChecked(true);
    tecla(f, QStringLiteral("txtCntr"), Qt::Key_Escape);
    processa();
    // The form may be hidden or destroyed by the close; the QPointer turns null in the second
    // case, and both pass.
    EXPECT_FALSE(janela && janela->isVisible());
}

// The TEST_P bodies run only once their suite is instantiated, here with the database engine as
// the parameter.
QV_NOS_DOIS_BANCOS(ConsultaRecusas);

}  // namespace
