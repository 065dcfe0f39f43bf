// The preview's save dialogs are Qt's own (the non-native dialog, as offscreen): they speak Portuguese,
// and the program's keyboard conventions stay out of them, so a file name is kept as typed and Enter
// saves.

#include "common/Teclado.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/JanelaRelatorio.h"
#include "shell/Relatorio.h"
#include "shell/TraducaoQt.h"
#include "support/BancoDeTeste.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

const char* kDefinicao = R"j({
  "titulo": "Linhas de navegação",
  "fonte": {"tabela": "ARMADOR"},
  "campos": {"ARMADOR": "*"},
  "colunas": [{"titulo": "Código", "valor": "{ARMADOR.ARM_CODE}"}, {"titulo": "Nome", "valor": "{ARMADOR.ARM_NOME}"}],
  "ordem": ["{ARMADOR.ARM_CODE}"]
})j";

class DialogosRelatorio : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME) VALUES (1, 'MSC', 'MEDITERRANEAN')"));
        pasta = std::make_unique<QTemporaryDir>();
        QDir(pasta->path()).mkpath(QStringLiteral("Relatorios"));
        QFile f(pasta->filePath(QStringLiteral("Relatorios/TesteDialogo.json")));
        f.open(QIODevice::WriteOnly);
        f.write(kDefinicao);
        f.close();
        report::definePastaPrograma(pasta->path());
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        instalaConvencoesTeclado();
        ASSERT_TRUE(instalaTraducaoQt()) << "qtbase_pt_BR.qm não foi encontrado (pacote qt6-translations-l10n)";
        report::CSTRELATORIO();
        antes = report::ganchos();   // the file dialogs stay the program's own
        report::ganchos().apresenta = [this](QWidget* w) { janelas.append(w); };
        report::ganchos().progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
        report::ganchos().mostraFalha = [this](const std::exception& e) { falhas.append(QString::fromUtf8(e.what())); };
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            report::ganchos() = antes;
            report::definePastaPrograma({});
            qDeleteAll(janelas);
        }
        TesteBanco::TearDown();
    }

    std::unique_ptr<QTemporaryDir> pasta;
    report::GanchosRelatorio antes;
    QList<QWidget*> janelas;
    QStringList falhas;
};

// What the test saw of the file dialog and did in it.
struct Dialogo {
    QString titulo;
    QStringList legendas;   // labels and buttons
    bool focoNoNome = false;
};

// Waits for the modal file dialog, types `nome` in its file name box and presses Enter there.
void responde(Dialogo& visto, const QString& nome)
{
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) {
        QTimer::singleShot(20, [&visto, nome] { responde(visto, nome); });
        return;
    }
    visto.titulo = d->windowTitle();
    for (const QLabel* l : d->findChildren<QLabel*>())
        visto.legendas.append(l->text());
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
        visto.legendas.append(b->text());
    mostra(d);
    digita(d, QStringLiteral("fileNameEdit"), nome);
    visto.focoNoNome = QApplication::focusWidget() == d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    tecla(d, QStringLiteral("fileNameEdit"), Qt::Key_Return);
    // A dialog that did not take the Enter is closed here, so the test goes on and fails below. Only this
    // dialog: on a loaded machine the next case's dialog may already be open when the timer fires.
    QPointer<QFileDialog> este(d);
    QTimer::singleShot(500, [este] {
        if (este && este->isVisible())
            este->reject();
    });
}

TEST_P(DialogosRelatorio, SaveDialogsKeepTheTypedNameAndSaveOnEnter)
{
    report::ControleRelatorio r([this]() -> db::Connection& { return db(); });
    r.defineArquivo(report::caminhoRelatorio(QStringLiteral("TesteDialogo")));
    r.defineTituloJanela(QStringLiteral("Linhas"));
    auto* janela = qobject_cast<report::JanelaRelatorio*>(r.executa());
    ASSERT_NE(janela, nullptr);
    mostra(janela);

    struct Caso {
        const char* botao;
        const char* titulo;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"cmdSalvarPdf", "Salvar como PDF", "minusculas.pdf"},
        {"cmdExportar", "Exportar para o Excel", "planilha em minusculas.xlsx"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        const QString destino = pasta->filePath(QString::fromUtf8(c.arquivo));
        Dialogo visto;
        QTimer::singleShot(0, [&visto, destino] { responde(visto, destino); });
        clica(janela, QString::fromLatin1(c.botao));
        EXPECT_EQ(visto.titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(visto.focoNoNome);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
        // Saved under the name as typed, in lower case, by the Enter in the name box.
        EXPECT_TRUE(QDir(pasta->path()).entryList(QDir::Files).contains(QString::fromUtf8(c.arquivo)))
            << QDir(pasta->path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        // Qt's captions in Portuguese, not English.
        for (const char* legenda : {"Procurar em:", "&Nome do arquivo:", "&Salvar", "Cancelar"})
            EXPECT_TRUE(visto.legendas.contains(QString::fromUtf8(legenda))) << visto.legendas.join(QLatin1Char('|')).toStdString();
        for (const char* ingles : {"Look in:", "File &name:", "&Save", "Cancel"})
            EXPECT_FALSE(visto.legendas.contains(QString::fromUtf8(ingles))) << ingles;
    }
    EXPECT_TRUE(textoDoPdf(pasta->filePath(QStringLiteral("minusculas.pdf"))).contains(QStringLiteral("MEDITERRANEAN")));
}

QV_NOS_DOIS_BANCOS(DialogosRelatorio);

}  // namespace
