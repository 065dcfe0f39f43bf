// The photo block of the import-return screens, the authorisation form (frmZIRPreCadRecebAut) and the
// pre-gate estimate screen (frmEstimativasPre): "&Salvar" copies the selected photo under the name the
// clerk types, whatever is ticked, refusing a missing folder or name, a name without exactly one "."
// and another extension than the photo's; the mail leaves a photo that is gone out without a word. The
// pre-gate estimate screen's EIR button asks the line's service through a stand-in.

#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/Teclado.h"
#include "platform/mail/Email.h"
#include "platform/webservice/ConsultaEIRArmador.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/autorizacao/frmAutPrecadRec.h"
#include "pregate/autorizacao/frmZIRPreCadRecebAut.h"
#include "pregate/dados/ArquivosPreCadastro.h"
#include "pregate/estimativa/frmEstimativasPre.h"
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include "PreEstimativaDeTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

const QString kAtencao = QStringLiteral("Atenção !");
const QString kSemPasta = QStringLiteral("Por favor informe o local de destino da gravacao !");
const QString kCntrAutorizacao = QStringLiteral("CSQU3054383");

class EntregaFalsa : public mail::EntregaRascunho {
public:
    mail::Entrega entrega(const mail::Rascunho& r) override
    {
        rascunhos << r;
        return {};
    }
    QList<mail::Rascunho> rascunhos;
};

class FotosComNome : public MundoPreEstimativa {
protected:
    void SetUp() override
    {
        MundoPreEstimativa::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.DepotId = kRecSantos;
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = int(kPreVistoriador);
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        anterior = mail::defineEntregaEmail(&entrega);
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::darkRed);
        ASSERT_TRUE(img.save(fotos.filePath(QStringLiteral("avaria.jpg"))));
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1500, 1000);
        mostra(principal.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            webservice::defineServicoEIR({});
            principal.reset();
            processa();
            mail::defineEntregaEmail(anterior);
            sessao() = Sessao{};
        }
        MundoPreEstimativa::TearDown();
    }

    // The pre-registration's photos: one on disk, one whose file is gone (listed first).
    void fotosDe(qint64 precadId)
    {
        executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_CAMINHO, FOTO_NOME_ARQUIVO) VALUES (?, ?, 'sumiu.jpg'), (?, ?, 'avaria.jpg')"),
                {precadId, fotos.filePath(QStringLiteral("sumiu.jpg")), precadId, fotos.filePath(QStringLiteral("avaria.jpg"))});
    }

    // The authorisation form of an import return waiting for its authorisation, from the queue.
    QPointer<frmZIRPreCadRecebAut> abreAutorizacao()
    {
        executa(QStringLiteral("INSERT INTO NAVIOS (NAV_ID, NAV_CODE, NAV_NOME) VALUES (40, 'MSCA', 'MSC ANNA')"));
        executa(QStringLiteral("INSERT INTO PORTOS (PORT_ID, PORT_CODE, PORT_NOME) VALUES (50, 'BRSSZ', 'SANTOS')"));
        NovoPreCadReceb p;
        p.container = kCntrAutorizacao;
        p.autor = QStringLiteral("F");
        p.status = QStringLiteral("AR");
        const qint64 id = preCadastro(p);
        executa(QStringLiteral("UPDATE PRECADRECEB SET NAV_ID = 40, PORT_ID = 50, PRECAD_MOTOR = 'JOSE' WHERE PRECAD_ID = ?"), {id});
        fotosDe(id);
        principal->escolhe(QStringLiteral("mnuAutDevImp"));
        auto* fila = qobject_cast<frmAutPrecadRec*>(principal->formularioAberto(QStringLiteral("frmAutPrecadRec")));
        EXPECT_TRUE(fila);
        if (!fila)
            return nullptr;
        processa();
        fila->defineAgora(kRecAgora);
        clica(fila, QStringLiteral("cmdAtualiza"));
        fila->grade()->setCurrentCell(0, 0);
        clica(fila, QStringLiteral("cmdAlterar"));
        processa();
        QPointer<frmZIRPreCadRecebAut> f = principal->findChild<frmZIRPreCadRecebAut*>();
        if (f)
            acha<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(3);   // "Fotos"
        return f;
    }

    frmEstimativasPre* abreEstimativa(const QString& numero = QStringLiteral("MSCU1234565"))
    {
        principal->escolhe(QStringLiteral("mnuPreRec2"));
        processa();
        auto* f = qobject_cast<frmEstimativasPre*>(principal->formularioAberto(QStringLiteral("frmEstimativasPre")));
        if (!f)
            return nullptr;
        digita(f, QStringLiteral("cboContainer"), numero);
        foca(f, QStringLiteral("txtReferencia"));
        processa();
        return f;
    }

    QStringList titulosETextos() const
    {
        QStringList out;
        for (const Mensagem& m : prompts.mensagens())
            out << m.titulo + QLatin1Char('|') + m.texto;
        return out;
    }

    // Salvar of the block of one screen, its name box `caixaNome`, driven from the folder to the copy.
    void salvaComNome(QWidget* tela, const QString& caixaNome)
    {
        auto* lista = acha<QTreeWidget>(tela, QStringLiteral("LvwImg"));
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        auto* caminho = acha<QLineEdit>(tela, QStringLiteral("txtPath"));
        auto* nome = acha<QLineEdit>(tela, caixaNome);
        ASSERT_TRUE(caminho && nome);
        EXPECT_FALSE(nome->isReadOnly());
        QTemporaryDir destino;
        const QString copia = destino.filePath(QStringLiteral("Copia.JPG"));

        // The photo in hand is the selected one: the gone one is ticked and plays no part.
        lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        lista->setCurrentItem(lista->topLevelItem(1));
        clica(tela, QStringLiteral("cmdSalvar"));   // no folder yet
        EXPECT_EQ(titulosETextos(), QStringList{kAtencao + QLatin1Char('|') + kSemPasta});
        caminho->setText(destino.path());

        struct Caso {
            QString digitado, mensagem;
        };
        const QList<Caso> recusados{
            {QStringLiteral("   "), QStringLiteral("Por favor informa o nome do Arquivo !")},
            {QStringLiteral("copia"), QStringLiteral("Nome do Arquivo Invalido !")},
            {QStringLiteral("co.pia.jpg"), QStringLiteral("Nome do Arquivo Invalido !")},
            {QStringLiteral("sub/copia.jpg"), QStringLiteral("Nome do Arquivo Invalido !")},
            {QStringLiteral("copia.png"), QStringLiteral("Extensão do Arquivo Invalida !")},
            {QStringLiteral("copia."), QStringLiteral("Extensão do Arquivo Invalida !")},
        };
        for (const Caso& c : recusados) {
            SCOPED_TRACE(c.digitado.toStdString());
            prompts.limpa();
            nome->setText(c.digitado);
            clica(tela, QStringLiteral("cmdSalvar"));
            EXPECT_EQ(titulosETextos(), QStringList{kAtencao + QLatin1Char('|') + c.mensagem});
            EXPECT_TRUE(QDir(destino.path()).isEmpty());
            if (c.digitado.trimmed().isEmpty())
                EXPECT_EQ(focado(), caixaNome);   // back to the box for the name
        }

        // The photo's extension in another letter case is its own; the copy is the selected photo.
        prompts.limpa();
        nome->setText(QStringLiteral("Copia.JPG "));
        clica(tela, QStringLiteral("cmdSalvar"));
        EXPECT_EQ(titulosETextos(), QStringList{kAtencao + QStringLiteral("|Arquivo Salvo !")});
        QFile a(fotos.filePath(QStringLiteral("avaria.jpg"))), b(copia);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
        b.close();

        // Onto that file again: No keeps it and says nothing more.
        QFile::remove(copia);
        QFile(copia).open(QIODevice::WriteOnly);
        prompts.limpa();
        prompts.responde({false});
        clica(tela, QStringLiteral("cmdSalvar"));
        EXPECT_EQ(prompts.textos(),
                  QStringList{QStringLiteral(" Arquivo já existente, substituir %1 ? ").arg(QDir::toNativeSeparators(copia))});
        EXPECT_EQ(QFileInfo(copia).size(), 0);

        // A selected photo whose file is gone saves nothing, silently.
        PainelArquivos* painel = nullptr;
        for (QWidget* w = lista; w && !painel; w = w->parentWidget())
            painel = qobject_cast<PainelArquivos*>(w);
        ASSERT_TRUE(painel);
        lista->setCurrentItem(lista->topLevelItem(0));
        prompts.limpa();
        nome->setText(QStringLiteral("outra.jpg"));
        painel->salva();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(destino.filePath(QStringLiteral("outra.jpg"))));

        // The mail takes the ticked photos that are there; the gone one is left out without a word.
        lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        prompts.limpa();
        clica(tela, QStringLiteral("CmdEmail"));
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
        ASSERT_EQ(entrega.rascunhos.size(), 1);
        EXPECT_EQ(entrega.rascunhos[0].anexos, QStringList{fotos.filePath(QStringLiteral("avaria.jpg"))});
    }

    std::unique_ptr<frmPrincipal> principal;
    EntregaFalsa entrega;
    mail::EntregaRascunho* anterior = nullptr;
    QTemporaryDir fotos;
};

TEST_P(FotosComNome, AutorizacaoSalvaAFotoSelecionadaComONomeDigitado)
{
    QPointer<frmZIRPreCadRecebAut> f = abreAutorizacao();
    ASSERT_TRUE(f);
    prompts.limpa();
    salvaComNome(f, QStringLiteral("txtNome_Arquivo"));
}

TEST_P(FotosComNome, EstimativaPreSalvaAFotoSelecionadaComONomeDigitado)
{
    fotosDe(devolucao());
    frmEstimativasPre* f = abreEstimativa();
    ASSERT_TRUE(f);
    f->SSTab2->setCurrentIndex(1);
    processa();
    prompts.limpa();
    salvaComNome(f, QStringLiteral("txtNomeArquivo"));
}

// What each screen makes of the photo list: the destination typed or only chosen, whether a gone
// photo's preview disables the mail too, whether the arrow keys preview and a tick selects its row.
TEST_P(FotosComNome, CadaTelaComoALista)
{
    struct Caso {
        const char* tela;
        bool caminhoDigitado, emailAposFaltante, previaPorTeclas, marcaSeleciona;
    };
    for (const Caso& k : {Caso{"autorizacao", false, true, true, true}, Caso{"estimativa", true, false, false, false}}) {
        SCOPED_TRACE(k.tela);
        QPointer<QWidget> tela;
        if (k.caminhoDigitado) {
            fotosDe(devolucao());
            frmEstimativasPre* f = abreEstimativa();
            ASSERT_TRUE(f);
            f->SSTab2->setCurrentIndex(1);
            tela = f;
        } else {
            tela = abreAutorizacao();
        }
        ASSERT_TRUE(tela);
        processa();
        auto* lista = acha<QTreeWidget>(tela, QStringLiteral("LvwImg"));
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        EXPECT_EQ(acha<QLineEdit>(tela, QStringLiteral("txtPath"))->isEnabled(), k.caminhoDigitado);

        // The gone photo (row 0) previewed by a click.
        prompts.limpa();
        lista->setCurrentItem(lista->topLevelItem(0));
        emit lista->itemClicked(lista->topLevelItem(0), 0);
        processa();
        EXPECT_EQ(prompts.textos().size(), 1);
        EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("CmdZoomFoto"))->isEnabled());
        EXPECT_EQ(acha<QPushButton>(tela, QStringLiteral("CmdEmail"))->isEnabled(), k.emailAposFaltante);

        // Up from row 1 reaches the gone photo again.
        lista->setCurrentItem(lista->topLevelItem(1));
        lista->setFocus();
        prompts.limpa();
        QTest::keyClick(lista, Qt::Key_Up);
        processa();
        EXPECT_EQ(prompts.textos().size(), k.previaPorTeclas ? 1 : 0);

        // A tick on row 1 while row 0 is current.
        lista->setCurrentItem(lista->topLevelItem(0));
        lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
        processa();
        EXPECT_EQ(lista->currentItem() == lista->topLevelItem(1), k.marcaSeleciona);
        fechaFormulario(tela);
        processa();
    }
}

// The authorisation lists every photo row of the pre-registration with its id, a file recorded twice
// twice; the pre-registration's other lists keep one row per file.
TEST_P(FotosComNome, AutorizacaoListaCadaLinhaDeFotoComSeuId)
{
    QPointer<frmZIRPreCadRecebAut> f = abreAutorizacao();
    ASSERT_TRUE(f);
    processa();
    const qint64 id = f->PreCadId();
    auto* lista = acha<QTreeWidget>(f, QStringLiteral("LvwImg"));
    QStringList ids;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        ids << lista->topLevelItem(i)->text(1);
    db::Leitor l = db().le(QStringLiteral("SELECT FOTO_ID FROM FOTOS WHERE PRECAD_ID = ? ORDER BY FOTO_ID"), {id});
    QStringList gravados;
    while (l.proxima())
        gravados << QString::number(l.inteiro(QStringLiteral("FOTO_ID")));
    EXPECT_EQ(ids, gravados);

    executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_CAMINHO, FOTO_NOME_ARQUIVO) VALUES (?, ?, 'avaria.jpg')"),
            {id, fotos.filePath(QStringLiteral("avaria.jpg"))});
    EXPECT_EQ(dados::fotosComIdDoPreCadastro(db(), id).size(), 3);
    EXPECT_EQ(dados::fotosDoPreCadastro(db(), id).size(), 2);
}

// An empty list: Salvar tells only a missing folder and otherwise does nothing.
TEST_P(FotosComNome, ListaVaziaSoPedeAPasta)
{
    devolucao();
    frmEstimativasPre* f = abreEstimativa();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->fotos->linhas(), 0);
    prompts.limpa();
    f->fotos->salva();
    EXPECT_EQ(prompts.textos(), QStringList{kSemPasta});
    QTemporaryDir destino;
    acha<QLineEdit>(f, QStringLiteral("txtPath"))->setText(destino.path());
    prompts.limpa();
    f->fotos->salva();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
}

// The EIR button of a "ROZ" unit: the number without its dashes goes to the service, the pop-up shows
// the answer and holds the screen until it closes; an error gives "Erro !" alone.
TEST_P(FotosComNome, BotaoEirDaEstimativaPre)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_USUA_API_EIR, ARM_END_API_EIR) "
                           "VALUES (40, 'ROZ', 'ROZ LINE', 'A', 'T', 'usuario', 'https://eir.exemplo/api')"));
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (40, ?)"), {kRecCarga});
    const qint64 precad = devolucao();
    executa(QStringLiteral("UPDATE PRECADRECEB SET ARM_ID = 40 WHERE PRECAD_ID = ?"), {precad});
    webservice::ResultadoEIR resposta;
    resposta.tipo1 = QStringLiteral("45");
    resposta.tipo2 = QStringLiteral("REEF");
    resposta.fabricacao1 = QStringLiteral("07");
    resposta.fabricacao2 = QStringLiteral("2019");
    resposta.fabricante = QStringLiteral(" carrier");
    resposta.statusPti = QStringLiteral("ok");
    QStringList consultados;
    webservice::defineServicoEIR([&](const webservice::ConfiguracaoEIR& cfg, const QString& container) {
        consultados << cfg.usuario + QLatin1Char('|') + container;
        return resposta;
    });
    frmEstimativasPre* f = abreEstimativa();
    ASSERT_TRUE(f);
    ASSERT_FALSE(f->cmdeEIR->isHidden());
    prompts.limpa();
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(consultados, QStringList{QStringLiteral("usuario|MSCU1234565")});
    QPointer<frmConsERI> d = principal->findChild<frmConsERI*>(QStringLiteral("frmConsERI"));
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d->lblCntr->text(), QStringLiteral("MSCU1234565"));
    EXPECT_EQ(d->lblTpCntr->text(), QStringLiteral("45 - REEF"));
    EXPECT_EQ(d->lblFab->text(), QStringLiteral("CARRIER"));
    EXPECT_EQ(d->lblStatus->text(), QStringLiteral("OK"));
    EXPECT_FALSE(f->isEnabled());
    clica(d, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(f->isEnabled());

    resposta = {};
    resposta.erro = QStringLiteral("token expirado");
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Erro !")});
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Nenhum);
    const frmConsERI* outra = principal->findChild<frmConsERI*>(QStringLiteral("frmConsERI"));
    EXPECT_TRUE(outra == nullptr || !outra->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

QV_NOS_DOIS_BANCOS(FotosComNome);

}  // namespace
