// The photo selection for sending: the look-up ticks the photos already marked, and Enviar writes
// every mark, the visit's stamp and the removal of its sent rows in one transaction.

#include "TelaPortaria.h"

#include "common/PainelArquivos.h"
#include "common/Validadores.h"
#include "gate/consulta/frmSolicEnvioFotos.h"

#include "platform/arquivos/ArquivosFotos.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qv::test {
namespace {

class EnvioFotos : public TestePortaria {
protected:
    void SetUp() override
    {
        TestePortaria::SetUp();
        if (IsSkipped())
            return;
        numero = QStringLiteral("MSCU123456") + QString::number(DigitoCntr(QStringLiteral("MSCU123456")));
        const qint64 cntr = unidade(numero);
        crun = insere(QStringLiteral("INSERT INTO CNTR_RUN (CRUN_NUMERO, CRUN_COMPLETED, CNTR_ID, ARM_ID, DEPOT_ID, ACTVY_ID_IN, DATA_IN, "
                                     "DATA_FOTO_ATUA) VALUES (?, 'T', ?, ?, ?, 1, ?, ?) RETURNING CRUN_ID"),
                      {numero, cntr, kLinha, kDeposito, QDateTime(QDate(2026, 12, 10), QTime(9, 30)), QDateTime(QDate(2020, 1, 1), QTime(0, 0))});
        for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
            fotos << insere(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO, FOTO_FLAG) VALUES (?, ?, ?, ?) RETURNING FOTO_ID"),
                            {crun, QString::fromLatin1(n), QStringLiteral("F:\\") + QString::fromLatin1(n),
                             QString::fromLatin1(n) == QLatin1String("b.jpg") ? QVariant(QStringLiteral("F")) : QVariant(QMetaType::fromType<QString>())});
        executa(QStringLiteral("INSERT INTO FOTOS_ENVIOS (CRUN_ID) VALUES (?), (?), (999)"), {crun, crun});
        abre<frmSolicEnvioFotos>();
        digita(tela, QStringLiteral("txtCntr"), numero.toLower());
        foca(tela, QStringLiteral("cmdLimpar"));
        processa();
    }
    QTreeWidget* lista() { return acha<QTreeWidget>(tela, QStringLiteral("LvwImg")); }
    QStringList marcas()
    {
        QStringList r;
        for (qint64 id : fotos)
            r << valor(QStringLiteral("SELECT FOTO_FLAG FROM FOTOS WHERE FOTO_ID = ?"), {id}).toString().trimmed();
        return r;
    }

    QString numero;
    qint64 crun = 0;
    QList<qint64> fotos;
};

TEST_P(EnvioFotos, SendingOneOfThreeMarksItStampsTheVisitAndClearsItsSentRows)
{
    ASSERT_EQ(prompts.textos(), QStringList());
    ASSERT_EQ(lista()->topLevelItemCount(), 3);
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblTipoEntrada"))->text(), QStringLiteral("DESCARGA DE VAZIOS"));
    // The look-up shows the stored marks; the user moves the one mark to the first photo.
    EXPECT_EQ(lista()->topLevelItem(1)->checkState(0), Qt::Checked);
    lista()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);

    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral(" Deseja Enviar as Fotos ? ")});
    EXPECT_EQ(marcas(), (QStringList{QStringLiteral("F"), QString(), QString()}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS WHERE FOTO_FLAG IS NULL")), 2);
    EXPECT_GT(db().dataHora(valor(QStringLiteral("SELECT DATA_FOTO_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun})).date().year(), 2020);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crun}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS")), 1);
}

// The visit's activity name decides the entry kind again at every look-up: a blank name empties it.
TEST_P(EnvioFotos, ABlankActivityNameEmptiesTheEntryKind)
{
    ASSERT_EQ(acha<QLabel>(tela, QStringLiteral("lblTipoEntrada"))->text(), QStringLiteral("DESCARGA DE VAZIOS"));
    executa(QStringLiteral("UPDATE ATIVIDADES SET ACTVY_NOME = '  ' WHERE ACTVY_ID = 1"));
    digita(tela, QStringLiteral("txtCntr"), numero);
    foca(tela, QStringLiteral("cmdLimpar"));
    processa();
    EXPECT_EQ(acha<QLabel>(tela, QStringLiteral("lblTipoEntrada"))->text(), QString());
    EXPECT_EQ(lista()->topLevelItemCount(), 3);
}

TEST_P(EnvioFotos, AFailureAtTheSecondPhotoWritesNothing)
{
    if (GetParam() == db::Engine::SQLite) {
        db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE UPDATE ON FOTOS WHEN NEW.FOTO_ID = %1 BEGIN SELECT RAISE(ABORT, 'recusada'); END")
                         .arg(fotos[1]));
    } else {
        db().execRaw(QStringLiteral("CREATE FUNCTION F_RECUSA() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusada'; END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER T_RECUSA BEFORE UPDATE ON FOTOS FOR EACH ROW WHEN (NEW.FOTO_ID = %1) EXECUTE FUNCTION F_RECUSA()")
                         .arg(fotos[1]));
    }
    lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    ASSERT_EQ(prompts.textos().size(), 2);
    EXPECT_EQ(marcas(), (QStringList{QString(), QStringLiteral("F"), QString()}));
    EXPECT_EQ(db().dataHora(valor(QStringLiteral("SELECT DATA_FOTO_ATUA FROM CNTR_RUN WHERE CRUN_ID = ?"), {crun})).date().year(), 2020);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crun}), 2);
}

TEST_P(EnvioFotos, NothingTickedAsksThenRefusesWithoutWriting)
{
    lista()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    prompts.responde({true});
    clica(tela, QStringLiteral("cmdGravar"));
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral(" Deseja Enviar as Fotos ? "), QStringLiteral("Por favor, selecione ao menos uma linha !")}));
    EXPECT_EQ(marcas(), (QStringList{QString(), QStringLiteral("F"), QString()}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FOTOS_ENVIOS WHERE CRUN_ID = ?"), {crun}), 2);
}

// The number is upper-cased and its apostrophes removed before it is trimmed, so the blanks an
// apostrophe kept at an end go too; a new look-up clears the preview before it fills the list; Limpar
// empties the list without switching "&Ampliar" back on.
TEST_P(EnvioFotos, TheNumberLosesItsApostrophesBeforeItsBlanksAndALookUpClearsThePreview)
{
    QTemporaryDir pasta;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(pasta.filePath(QStringLiteral("a.jpg"))));
    const auto anteriorMapa = arquivos::mapaPastas();
    arquivos::defineMapaPastas({{QStringLiteral("F:"), pasta.path()}});
    lista()->setCurrentItem(lista()->topLevelItem(0));
    emit lista()->itemClicked(lista()->topLevelItem(0), 0);
    ASSERT_FALSE(tela->findChild<PainelArquivos*>()->foto().isNull());

    // Eleven characters typed: the blank before the apostrophe goes with it, and only the length fails.
    prompts.limpa();
    digita(tela, QStringLiteral("txtCntr"), numero.left(9).toLower() + QStringLiteral(" '"));
    foca(tela, QStringLiteral("cmdLimpar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Numero errado !")});
    EXPECT_EQ(acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->text(), numero.left(9));
    EXPECT_FALSE(tela->findChild<PainelArquivos*>()->foto().isNull());

    prompts.limpa();
    digita(tela, QStringLiteral("txtCntr"), numero);
    foca(tela, QStringLiteral("cmdLimpar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(u'|').toStdString();
    EXPECT_EQ(lista()->topLevelItemCount(), 3);
    EXPECT_TRUE(tela->findChild<PainelArquivos*>()->foto().isNull());

    // A gone photo previewed switches "&Ampliar" off; Limpar empties the list and leaves it so.
    const int gone = lista()->topLevelItem(1)->text(0) == QLatin1String("a.jpg") ? 0 : 1;
    lista()->setCurrentItem(lista()->topLevelItem(gone));
    emit lista()->itemClicked(lista()->topLevelItem(gone), 0);
    ASSERT_FALSE(acha<QPushButton>(tela, QStringLiteral("CmdZoomFoto"))->isEnabled());
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    EXPECT_FALSE(acha<QPushButton>(tela, QStringLiteral("CmdZoomFoto"))->isEnabled());
    arquivos::defineMapaPastas(anteriorMapa);
}

}  // namespace

QV_NOS_DOIS_BANCOS(EnvioFotos);

}  // namespace qv::test
