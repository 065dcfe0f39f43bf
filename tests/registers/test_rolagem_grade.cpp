// A grid over a list read by key: reaching the top of what it holds reads the rows before and keeps
// the view still, Up moves onto them, Ctrl+End and Ctrl+Home go to the list's ends; on a plain grid
// wired with ligaRolagem and on a register's browse form.
#include "registers/FrmCliente.h"
#include "registers/ModeloNavegacao.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace qv;
using namespace qv::reg;
using namespace qv::test;

namespace {

constexpr int kBloco = ModeloNavegacao::kLinhasPorBloco;

class RolagemDaGrade : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        // Codes in the reverse of the order rows are added: the code order is not the id order.
        db().transaction([&] {
            for (int i = 0; i < 1000; ++i)
                executa(QStringLiteral("INSERT INTO CLIENTES (CLIENTE_CODE, CLIENTE_NOME) VALUES (?, ?)"),
                        {QStringLiteral("C%1").arg(999 - i, 4, 10, QLatin1Char('0')), QStringLiteral("CLIENTE %1").arg(i)});
        });
    }

    QList<qint64> ids(const QString& ordem)
    {
        QList<qint64> l;
        auto q = db().exec(QStringLiteral("SELECT CLIENTE_ID FROM CLIENTES ORDER BY ") + ordem);
        while (q.next())
            l.append(q.value(0).toLongLong());
        return l;
    }
};

TEST_P(RolagemDaGrade, ReadsBackwardsAtTheTopAndGoesToEitherEnd)
{
    const QList<qint64> lista = ids(QStringLiteral("CLIENTE_CODE"));
    auto def = definicaoClientes();
    ModeloNavegacao m(&db(), def.tabela, def.campoId, def.filtro, def.colunas, 1);
    QStringList falhas;
    QObject::connect(&m, &ModeloNavegacao::falhaLeitura, [&](const QString& t) { falhas << t; });
    QTableView v;
    v.setModel(&m);
    ligaRolagem(&v, &m);
    v.resize(500, 300);
    m.recarrega();
    mostra(&v);
    v.setFocus();
    QScrollBar* barra = v.verticalScrollBar();

    // Ctrl+End: the list's last row, from its last block only.
    QTest::keyClick(&v, Qt::Key_End, Qt::ControlModifier);
    processa();
    EXPECT_EQ(m.id(v.currentIndex().row()), lista.last());
    EXPECT_EQ(m.rowCount(), kBloco);

    // Scrolled to the top of what it holds: the block before comes in above, the rows in view stay.
    barra->setValue(barra->minimum());
    const qint64 emCima = m.id(v.rowAt(0));
    processa();
    EXPECT_EQ(m.rowCount(), 2 * kBloco);
    EXPECT_EQ(m.id(v.rowAt(0)), emCima);
    EXPECT_EQ(m.id(0), lista.at(lista.size() - 2 * kBloco));

    // Up on the first row: the rows before are read and the cursor moves onto the last of them.
    const qint64 primeiro = m.id(0);
    v.setCurrentIndex(m.index(0, 1));
    QTest::keyClick(&v, Qt::Key_Up);
    processa();
    EXPECT_EQ(m.id(v.currentIndex().row()), lista.at(lista.indexOf(primeiro) - 1));
    EXPECT_EQ(m.rowCount(), 3 * kBloco);

    // Ctrl+Home: the list's first row; scrolling down then reads on (the view's fetchMore).
    QTest::keyClick(&v, Qt::Key_Home, Qt::ControlModifier);
    processa();
    EXPECT_EQ(v.currentIndex().row(), 0);
    EXPECT_EQ(m.id(0), lista.first());
    EXPECT_EQ(m.rowCount(), kBloco);
    barra->setValue(barra->maximum());
    processa();
    EXPECT_EQ(m.rowCount(), 2 * kBloco);
    for (int i = 0; i < m.rowCount(); ++i)
        ASSERT_EQ(m.id(i), lista.at(i)) << i;
    EXPECT_EQ(falhas, QStringList());
}

TEST_P(RolagemDaGrade, TheBrowseFormsGridGoesToTheListsEnds)
{
    const QList<qint64> porId = ids(QStringLiteral("CLIENTE_ID"));
    FrmCliente f;
    mostra(&f);
    const QString grade = f.definicao().grade;
    tecla(&f, grade, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.celula(0).toLongLong(), porId.last());
    tecla(&f, grade, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(f.linhaAtual(), 0);
    EXPECT_EQ(f.celula(0).toLongLong(), porId.first());
    EXPECT_EQ(prompts.textos(), QStringList());
}

QV_NOS_DOIS_BANCOS(RolagemDaGrade);

}  // namespace
