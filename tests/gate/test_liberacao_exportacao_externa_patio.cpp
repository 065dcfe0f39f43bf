// The external export release's other tabs: the trucks the collector loaded in the yard, the unit's
// checklist and its photos.

#include "TelaLiberacaoExportacao.h"

#include "gate/frmLibVzExp.h"
#include "platform/arquivos/ArquivosFotos.h"

#include <QListWidget>
#include <QTest>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qv::test {
namespace {

class PatioLiberacaoExportacao : public TesteLiberacaoExportacao {
protected:
    frmLibVzExp* form() { return qobject_cast<frmLibVzExp*>(tela); }
    void aba(int i) { acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->setCurrentIndex(i); }
};

// One truck with two loaded units gives two rows with the server's waiting time; a double-click on a
// row takes its unit and truck into the release and locks the container box.
TEST_P(PatioLiberacaoExportacao, TheTrucksInTheYardAndTheirDoubleClick)
{
    QDateTime desde = agoraServidor().addSecs(-26 * 3600);
    desde.setTime(QTime(desde.time().hour(), desde.time().minute()));
    const qint64 p = preCadastroExp();
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COLETOR = 'T', TYPE_ID = ?, PRECAD_DATA = ? WHERE PRECAD_ID = ?"), {kTipoDry, desde, p});
    const QString outro = numeroComDigito(QStringLiteral("ROZU100001"));
    for (const qint64 crunId : {recebida(), recebida(outro)})
        executa(QStringLiteral("UPDATE CNTR_RUN SET PRECAD_ID_OUT = ? WHERE CRUN_ID = ?"), {p, crunId});
    // Another depot's truck is not listed.
    const qint64 fora = preCadastroExp(QStringLiteral("XYZ9A87"));
    executa(QStringLiteral("UPDATE PRECADASTRO SET PRECAD_COLETOR = 'T', TYPE_ID = ?, DEPOT_ID = 2 WHERE PRECAD_ID = ?"), {kTipoDry, fora});

    abre<frmLibVzExp>();
    aba(3);
    clica(tela, QStringLiteral("cmdAtualizarVeiculos"));
    auto* grade = acha<QTableWidget>(tela, QStringLiteral("msfStatus"));
    ASSERT_EQ(grade->rowCount(), 3);
    const QString tempo = QStringLiteral("%1D 02:00").arg(desde.date().daysTo(agoraServidor().date()));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(grade->item(r, 0)->text(), QString::number(p));
        EXPECT_EQ(grade->item(r, 4)->text(), tempo);
        EXPECT_EQ(grade->item(r, 5)->text(), kPlaca);
        EXPECT_EQ(grade->item(r, 8)->text(), kBooking);
    }
    EXPECT_EQ(grade->item(0, 1)->text(), kNumero);
    EXPECT_EQ(grade->item(1, 1)->text(), outro);
    // The moment with its seconds; a click on the empty last row marks it as any other.
    EXPECT_EQ(grade->item(0, 3)->text(), desde.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    const auto amarelo = [&](int r) { return grade->item(r, 1) && grade->item(r, 1)->background().color() == QColor(0xFF, 0xFF, 0xC0); };
    emit grade->cellClicked(0, 2);
    EXPECT_TRUE(amarelo(0));
    emit grade->cellClicked(2, 2);
    EXPECT_TRUE(amarelo(2));
    EXPECT_FALSE(amarelo(0));

    duploClique(grade, 1, 1);
    processa();
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), outro);
    EXPECT_FALSE(acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("txtPlaca")), kPlaca);
    EXPECT_EQ(form()->preCadastroLembrado(), p);
    EXPECT_EQ(texto(QStringLiteral("txtNBooking")), kBooking);
    EXPECT_EQ(acha<QTabWidget>(tela, QStringLiteral("SSTab1"))->currentIndex(), 0);
    fechaAvulsas();

    // A double-click while the box holds a number only unlocks it.
    aba(3);
    duploClique(grade, 0, 1);
    processa();
    EXPECT_TRUE(acha<QLineEdit>(tela, QStringLiteral("txtCntr"))->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("txtCntr")), outro);
}

// A reefer's checklist lists the items in use, numbered, with the recorded ones selected; its photos
// are the visit's and the checklist's under the depot's photo root; a missing file is told;
// "Atualizar Fotos" lists the visit last read, also after a clear or a refusal.
TEST_P(PatioLiberacaoExportacao, TheChecklistAndThePhotos)
{
    const qint64 portas = insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('PORTAS', 0) RETURNING ID"));
    insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES ('DRENOS', 1) RETURNING ID"));
    const qint64 cabo = insere(QStringLiteral("INSERT INTO VISUAL_CHECK (TITULO, STATUS) VALUES (' CABO ', 0) RETURNING ID"));
    const qint64 crunId = recebida(kNumero, kTipoReefer, QStringLiteral("OK"), QStringLiteral("PB"));
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_CRUN (CRUN_ID, VISUAL_CHECK) VALUES (?, ?)"), {crunId, cabo});
    executa(QStringLiteral("UPDATE DEPOSITOS SET DEPOT_FOTOS_PATH = ? WHERE DEPOT_ID = ?"), {QStringLiteral("F:\\Fotos\\_FOTOS"), kDeposito});
    executa(QStringLiteral("INSERT INTO VISUAL_CHECK_FOTO (CRUN_ID, ARQUIVO, CAMINHO) VALUES (?, 'a.jpg', '/chk/7')"), {crunId});
    arquivos::defineMapaPastas({});

    abre<frmLibVzExp>();
    preenche(QStringLiteral("txtCntr"), kNumero, QStringLiteral("txtPlaca"));
    prompts.limpa();
    auto* lista = acha<QListWidget>(tela, QStringLiteral("lstProcessos"));
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral(" 001 |PORTAS"));
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toLongLong(), portas);
    EXPECT_FALSE(lista->item(0)->isSelected());
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral(" 002 |CABO"));
    EXPECT_TRUE(lista->item(1)->isSelected());
    EXPECT_FALSE(lista->isEnabled());

    aba(2);
    auto* fotos = acha<QTreeWidget>(tela, QStringLiteral("LvwImg"));
    ASSERT_EQ(fotos->topLevelItemCount(), 1);
    EXPECT_EQ(fotos->topLevelItem(0)->text(0), QStringLiteral("a.jpg"));
    EXPECT_EQ(fotos->topLevelItem(0)->text(2), QStringLiteral("F:\\Fotos\\chk\\7\\a.jpg"));
    const QRect celula = fotos->visualItemRect(fotos->topLevelItem(0));
    QTest::mouseClick(fotos->viewport(), Qt::LeftButton, {}, celula.center());
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("A foto a.jpg foi excluida.")});
    // Keys only move in the list: no photo is shown by them, and no message.
    prompts.limpa();
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(fotos, k);
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());

    // The clear empties both lists; "Atualizar Fotos" lists the last unit's photos again.
    clica(tela, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(lista->count(), 0);
    EXPECT_EQ(fotos->topLevelItemCount(), 0);
    aba(2);
    clica(tela, QStringLiteral("cmdAtualizar"));
    EXPECT_EQ(fotos->topLevelItemCount(), 1);

    // A unit read after it and refused by its pending instruction: "Atualizar Fotos" lists that unit's
    // photos, not the last listed unit's under the new unit's folder.
    const QString outro = numeroComDigito(QStringLiteral("ROZU300000"));
    const qint64 outraVisita = recebida(outro);
    executa(QStringLiteral("INSERT INTO FOTOS (CRUN_ID, FOTO_NOME_ARQUIVO, FOTO_CAMINHO) VALUES (?, 'b.jpg', 'F:\\Fotos\\b.jpg')"),
            {outraVisita});
    instrucao(outraVisita);
    preenche(QStringLiteral("txtCntr"), outro, QStringLiteral("txtPlaca"));
    fechaAvulsas();
    mostra(tela);
    aba(2);
    clica(tela, QStringLiteral("cmdAtualizar"));
    ASSERT_EQ(fotos->topLevelItemCount(), 1);
    EXPECT_EQ(fotos->topLevelItem(0)->text(0), QStringLiteral("b.jpg"));
}

TEST(ArquivosFotosPasta, AFolderAndARelativePathMakeOneStoredPath)
{
    EXPECT_EQ(arquivos::caminhoNaPasta(QStringLiteral("F:\\Fotos"), QStringLiteral("/chk/7"), QStringLiteral("a.jpg")),
              QStringLiteral("F:\\Fotos\\chk\\7\\a.jpg"));
    EXPECT_EQ(arquivos::nomeDoArquivo(arquivos::caminhoNaPasta(QStringLiteral("\\\\srv\\f"), QString(), QStringLiteral("b.jpg"))),
              QStringLiteral("b.jpg"));
}

}  // namespace

QV_NOS_DOIS_BANCOS(PatioLiberacaoExportacao);

}  // namespace qv::test
