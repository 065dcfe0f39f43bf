// The term pieces of the import-return authorisation: the mail "Email / Termo" (the line's standard
// term documents, the ticked photos, subject and body) and the tab "Termo / PDF" (documents copied into
// the dated term folder and recorded in PDF, preview, deletion), each driven on its own.

#include "common/PainelArquivos.h"
#include "common/VistaDocumento.h"
#include "common/frmImagenAmpliadaPDF.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/mail/Email.h"
#include "pregate/autorizacao/TermosAutorizacao.h"
#include "shell/Sessao.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"
#include "support/LocalDaEstacao.h"

#include "EdicaoPreCadRecebDeTeste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace qv;
using namespace qv::test;
using namespace qv::test::edicao;

namespace {

class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        return {};
    }
    QList<mail::Rascunho> rascunhos;
};

bool escreve(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escrevePdf(const QString& caminho)
{
    QPdfWriter w(caminho);
    QPainter p(&w);
    p.drawText(100, 100, QStringLiteral("TERMO ASSINADO"));
}

class TermosAutorizacao : public MundoPreCadReceb {
protected:
    void SetUp() override
    {
        MundoPreCadReceb::SetUp();
        if (IsSkipped())
            return;
        sessao().DepotId = kRecSantos;
        pastaFotos = raiz.filePath(QStringLiteral("DEPOT_FOTOS"));
        pastaTermos = raiz.filePath(QStringLiteral("DEPOT_TERMOS"));
        pastaDocs = raiz.filePath(QStringLiteral("Termos"));
        QDir().mkpath(pastaFotos);
        QDir().mkpath(pastaDocs);
        executa(QStringLiteral("UPDATE CONFIGURACAO SET DEPOT_ID = ?, CONF_PATH = ?, CONF_TERMO_LOCAL = ?"), {kRecSantos, pastaFotos, pastaDocs});
        anteriorEntrega = mail::defineEntregaEmail(&entrega);
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            mail::defineEntregaEmail(anteriorEntrega);
            sessao() = Sessao{};
        }
        MundoPreCadReceb::TearDown();
    }

    QTemporaryDir raiz;
    QString pastaFotos, pastaTermos, pastaDocs;
    EntregaFalsa entrega;
    mail::EntregaRascunho* anteriorEntrega = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// "Email / Termo"
// ---------------------------------------------------------------------------------------------------

const QString kOne = QStringLiteral("ONE/Termo de Responsabilidade por Avarias_TRA.docx");
const QStringList kRoz{
    QStringLiteral("ROZ/Termo de Responsabilidade - Avarias - HAMBURG SUD.DOC"),
    QStringLiteral("ROZ/Termo de Responsabilidade - Avarias - MAERSK.DOC"),
    QStringLiteral("ROZ/Termo de Responsabilidade - Lavagem Química.DOCX"),
    QStringLiteral("ROZ/Termo de Responsabilidade - Lavagem Simples.DOCX"),
    QStringLiteral("ROZ/Termo de Responsabilidade - Remocao de carga, Adesivos.DOCX"),
};

// Each line code's attachments and subject from the two boxes; a missing term document stops the
// mail with its message; the body lists the pre-estimate lines in Brazilian figures.
TEST_P(TermosAutorizacao, EmailDoTermoAnexaTermosDaLinhaEFotosMarcadas)
{
    const qint64 id = preCadastro();
    preEstimativa(id);
    const QStringList termos = kRoz + QStringList{kOne};
    for (const QString& t : termos)
        ASSERT_TRUE(escreve(pastaTermos + QLatin1Char('/') + t, "termo"));
    const QStringList fotos{pastaFotos + QStringLiteral("/a.jpg"), pastaFotos + QStringLiteral("/b.jpg")};
    for (const QString& f : fotos)
        ASSERT_TRUE(escreve(f, "foto"));

    struct Caso {
        QString linha;
        bool doc, fotos;
        QString falta;           // term document removed for the case
        QString assunto;         // empty: no mail
        QStringList anexos;      // below the terms folder ("ONE/..."), or "foto:N"
        QString mensagem;
    };
    const QStringList ambasFotos{QStringLiteral("foto:0"), QStringLiteral("foto:1")};
    const QList<Caso> casos{
        {"ONE", true, true, {}, "Termos e Fotos - OCEAN NETWORK", QStringList{kOne} + ambasFotos, {}},
        {"ONE", false, true, {}, "Fotos - OCEAN NETWORK", ambasFotos, {}},
        {"ONE", true, false, kOne, {}, {}, "Arquivo do Termo de Responsabilidade por Avarias TRA não Localizado !"},
        {"ROZ", false, true, {}, "Fotos - OCEAN NETWORK", kRoz + ambasFotos, {}},
        {"ROZ", true, true, kRoz[2], {}, {}, "Arquivo do Termo de Responsabilidade - Lavagem Química !"},
        {"ROZ", false, false, kRoz[4], {}, {}, "Arquivo do Termo de Responsabilidade - Remocao de carga, Adesivos !"},
        {"ROZ", false, false, {}, {}, {}, {}},
        {"LOG", true, false, {}, "Termos - OCEAN NETWORK", {}, {}},
        {"MSC", true, true, {}, "Termos e Fotos - OCEAN NETWORK", {}, {}},
    };
    // The body's numbers in the workstation's separators.
    const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.linha + QLatin1Char(' ') + c.falta).toStdString());
        entrega.rascunhos.clear();
        prompts.limpa();
        const QString faltando = pastaTermos + QLatin1Char('/') + c.falta;
        if (!c.falta.isEmpty())
            ASSERT_TRUE(QFile::rename(faltando, faltando + QStringLiteral(".fora")));
        const bool enviado = pregate::enviaEmailTermo(nullptr, {id, c.linha, QStringLiteral("OCEAN NETWORK"), c.doc, c.fotos, fotos});
        if (!c.falta.isEmpty())
            ASSERT_TRUE(QFile::rename(faltando + QStringLiteral(".fora"), faltando));

        EXPECT_EQ(enviado, !c.assunto.isEmpty());
        EXPECT_EQ(prompts.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (c.assunto.isEmpty()) {
            EXPECT_TRUE(entrega.rascunhos.isEmpty());
            continue;
        }
        ASSERT_EQ(entrega.rascunhos.size(), 1);
        const mail::Rascunho& r = entrega.rascunhos[0];
        EXPECT_EQ(r.assunto, c.assunto);
        EXPECT_TRUE(r.para.isEmpty() && r.copia.isEmpty() && r.copiaOculta.isEmpty());
        QStringList esperados;
        for (const QString& a : c.anexos)
            esperados << QFileInfo(a.startsWith(QLatin1String("foto:")) ? fotos[a.mid(5).toInt()] : pastaTermos + QLatin1Char('/') + a)
                             .absoluteFilePath();
        EXPECT_EQ(r.anexos, esperados);
        EXPECT_TRUE(r.corpo.startsWith(QStringLiteral("LX1N - SOLDA DE PAINEL - 2x - 150.50\r\nLX1N - SOLDA DE PAINEL - 1x - 2,000.00\r\n")))
            << r.corpo.toStdString();
    }
}

TEST_P(TermosAutorizacao, PastaDosTermosTrocaFotosPorTermos)
{
    EXPECT_EQ(pregate::pastaTermosEmail(QStringLiteral("F:\\SSZ_FOTOS\\X_FOTOS")), QStringLiteral("F:\\SSZ_TERMOS\\X_TERMOS"));
    EXPECT_EQ(pregate::pastaTermosEmail(QStringLiteral("/srv/fotos_fotos")), QStringLiteral("/srv/fotos_fotos"));
}

// ---------------------------------------------------------------------------------------------------
// "Termo / PDF"
// ---------------------------------------------------------------------------------------------------

class PainelTermos : public TermosAutorizacao {
protected:
    void SetUp() override
    {
        TermosAutorizacao::SetUp();
        if (IsSkipped())
            return;
        id = preCadastro();   // kCntrA, dated 09/03/2026
        janela = std::make_unique<QWidget>();
        painel = new pregate::PainelTermoPdf(janela.get());
        janela->resize(900, 500);
        mostra(janela.get());
        painel->escolheArquivos = [this](QWidget*) {
            ++dialogos;
            return escolhidos;
        };
        painel->carrega(id, QStringLiteral(" ") + kCntrA + QStringLiteral(" "));
    }
    void TearDown() override
    {
        janela.reset();
        TermosAutorizacao::TearDown();
    }

    QString origem(const QString& nome, const QByteArray& conteudo)
    {
        const QString c = raiz.filePath(QStringLiteral("origem/") + nome);
        EXPECT_TRUE(escreve(c, conteudo));
        return c;
    }
    QStringList rows() const
    {
        QStringList out;
        auto q = db().exec(QStringLiteral("SELECT PDF_NOME_ARQUIVO, PDF_CAMINHO, CRUN_ID FROM PDF WHERE PRECAD_ID = ? ORDER BY PDF_ID"), {id});
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
        return out;
    }
    QTreeWidget* lista() const { return painel->painel()->lista(); }
    QString pastaDoDia() const { return pastaDocs + QStringLiteral("/2026/03/09/") + kCntrA; }

    qint64 id = 0;
    std::unique_ptr<QWidget> janela;
    pregate::PainelTermoPdf* painel = nullptr;
    QStringList escolhidos;
    int dialogos = 0;
};

// Three files chosen at once: three copies under the pre-registration's dated folder, each named by
// the unit, the id and the server's time (one second's names kept apart), each with its own content
// and its row; the extension keeps its case; a file that cannot be copied is told and gets no row.
TEST_P(PainelTermos, IncluirCopiaParaPastaDoDiaEGravaUmaLinhaPorArquivo)
{
    escolhidos = {origem(QStringLiteral("termo.pdf"), "um"), origem(QStringLiteral("carta.PDF"), "dois"),
                  raiz.filePath(QStringLiteral("origem/sumiu.pdf")), origem(QStringLiteral("foto.png"), "tres")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    processa();

    ASSERT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(prompts.textos()[0].contains(QStringLiteral("sumiu.pdf"))) << prompts.textos()[0].toStdString();
    const QStringList r = rows();
    ASSERT_EQ(r.size(), 3);
    const QRegularExpression nome(QStringLiteral("^%1_%2_\\d{14}(_\\d+)?\\.(pdf|PDF|png)$").arg(kCntrA).arg(id));
    QSet<QString> nomes;
    const QList<QByteArray> conteudos{"um", "dois", "tres"};
    const QStringList extensoes{QStringLiteral("pdf"), QStringLiteral("PDF"), QStringLiteral("png")};
    for (int i = 0; i < 3; ++i) {
        const QStringList c = r[i].split(QLatin1Char('|'));
        EXPECT_TRUE(nome.match(c[0]).hasMatch()) << c[0].toStdString();
        EXPECT_EQ(QFileInfo(c[0]).suffix(), extensoes[i]);
        EXPECT_EQ(c[1], pastaDoDia() + QLatin1Char('/') + c[0]);
        EXPECT_EQ(c[2], QStringLiteral("0"));
        EXPECT_EQ(le(c[1]), conteudos[i]);
        nomes.insert(c[0]);
        EXPECT_EQ(lista()->topLevelItem(i)->text(0), c[0]);
    }
    EXPECT_EQ(nomes.size(), 3);
    EXPECT_EQ(QDir(pastaDoDia()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(acha<QLabel>(janela.get(), QStringLiteral("LblPDF"))->text(), QStringLiteral("3 Documento(s)"));
    EXPECT_TRUE(acha<QPushButton>(janela.get(), QStringLiteral("CmdExcPDF"))->isEnabled());

    // Opened again, the tab lists what was recorded.
    painel->carrega(id, kCntrA);
    EXPECT_EQ(lista()->topLevelItemCount(), 3);
}

// Without a term folder nothing is asked or written; a cancelled choice creates no folder.
TEST_P(PainelTermos, IncluirSemPastaOuCanceladoNadaFaz)
{
    for (const QString& pasta : {QString(), QStringLiteral("/"), QStringLiteral("   ")}) {
        prompts.limpa();
        executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_TERMO_LOCAL = ?"), {pasta});
        clica(janela.get(), QStringLiteral("CmdIncPDF"));
        EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por Favor, Informe o Local para Armazenar as Fotos !")});
    }
    EXPECT_EQ(dialogos, 0);
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_TERMO_LOCAL = ?"), {pastaDocs + QLatin1Char('/')});
    prompts.limpa();
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(prompts.textos().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pastaDocs + QStringLiteral("/2026")));
    EXPECT_TRUE(rows().isEmpty());
}

// A term folder written as the other program stores it (a mapped drive, with a trailing "\") keeps
// that form in the row, with the dated folder in between, and the copy lands in the mapped folder.
TEST_P(PainelTermos, PastaDeTermosWindowsGuardaCaminhoWindows)
{
    const auto anterior = arquivos::mapaPastas();
    arquivos::defineMapaPastas({{QStringLiteral("T:"), raiz.path()}});
    QDir().mkpath(raiz.filePath(QStringLiteral("TERMOS")));
    executa(QStringLiteral("UPDATE CONFIGURACAO SET CONF_TERMO_LOCAL = ?"), {QStringLiteral("T:\\TERMOS\\")});
    escolhidos = {origem(QStringLiteral("termo.pdf"), "um")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    arquivos::defineMapaPastas(anterior);
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join('\n').toStdString();
    ASSERT_EQ(rows().size(), 1);
    const QStringList c = rows()[0].split(QLatin1Char('|'));
    EXPECT_EQ(c[1], QStringLiteral("T:\\TERMOS\\2026\\03\\09\\") + kCntrA + QStringLiteral("\\") + c[0]);
    EXPECT_EQ(le(raiz.filePath(QStringLiteral("TERMOS/2026/03/09/")) + kCntrA + QLatin1Char('/') + c[0]), QByteArray("um"));
}

// A row that cannot be recorded takes its copies away: nothing is left in the folder or the table.
TEST_P(PainelTermos, FalhaAoGravarNaoDeixaCopias)
{
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_PDF BEFORE INSERT ON PDF WHEN NEW.PDF_NOME_ARQUIVO LIKE '%.png' "
                                    "BEGIN SELECT RAISE(ABORT, 'falha forcada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION QV_FALHA_PDF() RETURNS TRIGGER AS $$ BEGIN IF NEW.PDF_NOME_ARQUIVO LIKE '%.png' THEN "
                                    "RAISE EXCEPTION 'falha forcada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_PDF BEFORE INSERT ON PDF FOR EACH ROW EXECUTE FUNCTION QV_FALHA_PDF()"));
    }
    escolhidos = {origem(QStringLiteral("termo.pdf"), "um"), origem(QStringLiteral("foto.png"), "dois")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(QDir(pastaDoDia()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
}

// A PDF previews in the tab; "Excluir" asks per ticked document from the last up, removes file, item and
// row; a read-only file stays in the folder while its row and item go; "No" stops the round.
TEST_P(PainelTermos, PreviaEExclusao)
{
    const QString pdf = raiz.filePath(QStringLiteral("origem/assinado.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    escrevePdf(pdf);
    escolhidos = {pdf, origem(QStringLiteral("b.pdf"), "b"), origem(QStringLiteral("c.pdf"), "c"), origem(QStringLiteral("d.pdf"), "d")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    processa();
    ASSERT_EQ(rows().size(), 4);

    lista()->setCurrentItem(lista()->topLevelItem(0));
    painel->painel()->previa();
    EXPECT_EQ(acha<VistaDocumento>(janela.get(), QStringLiteral("WebBrowser"))->conteudo(), VistaDocumento::Conteudo::Pdf);
    EXPECT_TRUE(acha<QPushButton>(janela.get(), QStringLiteral("CmdZoomPDF"))->isEnabled());
    clica(janela.get(), QStringLiteral("CmdZoomPDF"));
    ASSERT_TRUE(frmImagenAmpliadaPDF::aberto());
    EXPECT_EQ(frmImagenAmpliadaPDF::aberto()->vista()->conteudo(), VistaDocumento::Conteudo::Pdf);
    frmImagenAmpliadaPDF::aberto()->close();

    // Items 1 (made read-only), 2 and 3 ticked and every question answered Yes: the three rows and items
    // go, the read-only file stays in the folder.
    const QString caminho1 = lista()->topLevelItem(1)->text(2);
    QFile::setPermissions(caminho1, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const QString caminho2 = lista()->topLevelItem(2)->text(2);
    const QString caminho3 = lista()->topLevelItem(3)->text(2);
    for (int i : {1, 2, 3})
        lista()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    prompts.responde({true, true, true});
    clica(janela.get(), QStringLiteral("CmdExcPDF"));
    processa();
    const QStringList t = prompts.textos();
    ASSERT_EQ(t.size(), 3) << t.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t[0], QStringLiteral("Excluir o Arquivo ( ") + QFileInfo(caminho3).fileName() + QStringLiteral(" ) ? "));
    EXPECT_FALSE(QFileInfo::exists(caminho2) || QFileInfo::exists(caminho3));
    EXPECT_TRUE(QFileInfo::exists(caminho1));
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(lista()->topLevelItemCount(), 1);
    EXPECT_EQ(acha<QLabel>(janela.get(), QStringLiteral("LblPDF"))->text(), QStringLiteral("1 Documento(s)"));
    QFile::setPermissions(caminho1, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The one left ticked; "No" at the question deletes nothing.
    lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    prompts.limpa();
    prompts.responde({false});
    clica(janela.get(), QStringLiteral("CmdExcPDF"));
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(rows().size(), 1);
}

// Incluir adds its rows at the end and leaves the selection and the ticks; Excluir empties the preview
// before the file goes, so a later preview of a gone file shows no deleted document.
TEST_P(PainelTermos, IncluirAcrescentaEExclusaoEsvaziaAPrevia)
{
    const QString pdf = raiz.filePath(QStringLiteral("origem/assinado.pdf"));
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    escrevePdf(pdf);
    escolhidos = {pdf, origem(QStringLiteral("b.pdf"), "b")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    processa();
    ASSERT_EQ(lista()->topLevelItemCount(), 2);
    lista()->setCurrentItem(lista()->topLevelItem(0));
    lista()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    lista()->setCurrentItem(lista()->topLevelItem(0));
    escolhidos = {origem(QStringLiteral("c.pdf"), "c")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    processa();
    ASSERT_EQ(lista()->topLevelItemCount(), 3);
    EXPECT_EQ(lista()->currentItem(), lista()->topLevelItem(0));
    EXPECT_EQ(lista()->topLevelItem(1)->checkState(0), Qt::Checked);

    // The signed PDF previewed, then deleted; the row whose file is gone previewed next.
    auto* vista = acha<VistaDocumento>(janela.get(), QStringLiteral("WebBrowser"));
    painel->painel()->previa();
    ASSERT_EQ(vista->conteudo(), VistaDocumento::Conteudo::Pdf);
    lista()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QFile::remove(lista()->topLevelItem(2)->text(2));
    prompts.limpa();
    prompts.responde({true});
    clica(janela.get(), QStringLiteral("CmdExcPDF"));
    processa();
    EXPECT_EQ(vista->conteudo(), VistaDocumento::Conteudo::Nada);
    EXPECT_TRUE(vista->arquivo().isEmpty());
    EXPECT_FALSE(acha<QLabel>(janela.get(), QStringLiteral("PicBox"))->isHidden());
    lista()->setCurrentItem(lista()->topLevelItem(1));
    prompts.limpa();
    painel->painel()->previa();
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_NE(vista->conteudo(), VistaDocumento::Conteudo::Pdf);
}

// A failure other than a file that cannot be removed shows its description alone and ends the
// deletion: the next ticked document is not asked for, and every row stays.
TEST_P(PainelTermos, FalhaNaExclusaoEncerraAExclusao)
{
    escolhidos = {origem(QStringLiteral("a.pdf"), "a"), origem(QStringLiteral("b.pdf"), "b")};
    clica(janela.get(), QStringLiteral("CmdIncPDF"));
    processa();
    ASSERT_EQ(rows().size(), 2);
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_PDF BEFORE DELETE ON PDF BEGIN SELECT RAISE(ABORT, 'falha forcada'); END"));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION QV_FALHA_PDF() RETURNS TRIGGER AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; END $$ "
                                    "LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER QV_FALHA_PDF BEFORE DELETE ON PDF FOR EACH ROW EXECUTE FUNCTION QV_FALHA_PDF()"));
    }
    for (int i : {0, 1})
        lista()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    prompts.limpa();
    prompts.responde({true, true});
    clica(janela.get(), QStringLiteral("CmdExcPDF"));
    processa();
    const QStringList t = prompts.textos();
    ASSERT_EQ(t.size(), 2) << t.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("falha forcada")));
    EXPECT_FALSE(t[1].front().isDigit()) << t[1].toStdString();
    EXPECT_EQ(prompts.mensagens().last().titulo, QStringLiteral("Atenção !"));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(lista()->topLevelItemCount(), 2);
}

QV_NOS_DOIS_BANCOS(TermosAutorizacao);
QV_NOS_DOIS_BANCOS(PainelTermos);

}  // namespace
