/*
 * Checks the search that makes the first grid row whose field begins with a text the current one,
 * and what becomes of the current row when nothing is found or the text is empty. The fixture
 * loads 600 users in id order into a query model behind a table view; its tests search that view
 * directly or through a sorting proxy. The last test needs no database and finds its columns by
 * field names kept in the headings.
 */
#include "common/ProcuraGrade.h"
#include "support/BancoDeTeste.h"
#include "support/Tela.h"

#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

using namespace qv;
using namespace qv::test;

namespace {

class ProcuraUsuarios : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        db().transaction([&] {
            // Logins rise with the id while names fall: id 1 is U0001 and NOME 999, id 600 is
            // U0600 and NOME 400. Sorting by name therefore reverses the rows.
            for (int i = 1; i <= 600; ++i)
                executa(QStringLiteral("INSERT INTO USUARIOS (USUA_ID, USUA_LOGIN, USUA_NOME) VALUES (?, ?, ?)"),
                        {i, QStringLiteral("U%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("NOME %1").arg(1000 - i)});
        });
        QSqlQuery q(db().database());
        // The order makes the row the id minus one, which the expected rows rely on.
        q.exec(QStringLiteral("SELECT USUA_ID, USUA_LOGIN, USUA_NOME FROM USUARIOS ORDER BY USUA_ID"));
        modelo.setQuery(std::move(q));
        grade.setModel(&modelo);
    }
    int linhaAtual() const { return grade.currentIndex().isValid() ? grade.currentIndex().row() : -1; }

    QSqlQueryModel modelo;
    // Declared after modelo, so the view is destroyed before its model.
    QTableView grade;
};

TEST_P(ProcuraUsuarios, FirstRowWhoseFieldBeginsWithTheText)
{
    const struct {
        const char* campo;
        const char* texto;
        Procura esperado;
        int linha;
    } casos[] = {
        {"USUA_LOGIN", "U0599", Procura::Achou, 598},  // beyond the rows fetched so far
        {"USUA_LOGIN", "u00", Procura::Achou, 0},      // letter case ignored
        {"usua_id", "59", Procura::Achou, 58},         // numbers as their text
        {"USUA_NOME", "NOME 40", Procura::Achou, 590},  // NOME 409 (id 591) comes first
        {"USUA_LOGIN", "ZZ", Procura::NaoAchou, -1},
        {"USUA_LOGIN", "U0%", Procura::NaoAchou, -1},  // no wildcards: the text is taken as typed
        {"USUA_SENHA", "U", Procura::NaoAchou, -1},    // a field the grid does not have
        {"USUA_LOGIN", "", Procura::Vazia, -1},
    };
    for (const auto& c : casos) {
        // Starting from row 3 keeps the outcomes apart: a hit moves the current row, a miss clears
        // it to -1 and an empty text leaves it at 3.
        grade.setCurrentIndex(modelo.index(3, 0));
        const Procura r = localizaNaGrade(&grade, QString::fromLatin1(c.campo), QString::fromLatin1(c.texto));
        EXPECT_EQ(r, c.esperado) << c.campo << ' ' << c.texto;
        if (c.esperado != Procura::Vazia)
            EXPECT_EQ(linhaAtual(), c.linha) << c.campo << ' ' << c.texto;
        else
            EXPECT_EQ(linhaAtual(), 3);
    }
}

TEST_P(ProcuraUsuarios, SearchBoxAndHeadingSort)
{
    QSortFilterProxyModel ordem;
    ordem.setSourceModel(&modelo);
    grade.setModel(&ordem);
    grade.setSortingEnabled(true);
    // The proxy sorts only the rows the query model has loaded, so the order is complete only once
    // id 600 is in.
    grade.sortByColumn(2, Qt::AscendingOrder);  // by name: NOME 400 (id 600) first

    QLineEdit caixa;
    caixa.setText(QStringLiteral("U'05"));
    EXPECT_EQ(LocalizaRegistro(&caixa, QStringLiteral("USUA_LOGIN"), &grade), Procura::Achou);
    // The apostrophe is dropped from the box itself, not just from the text searched for.
    EXPECT_EQ(caixa.text(), QStringLiteral("U05"));
    // In name order the first login beginning with U05 is U0599 (NOME 401).
    EXPECT_EQ(ordem.data(ordem.index(linhaAtual(), 1)).toString(), QStringLiteral("U0599"));
    // A row of the sorted view: U0599 is row 598 in the query model but second by name.
    EXPECT_EQ(linhaAtual(), 1);
}

QV_NOS_DOIS_BANCOS(ProcuraUsuarios);

TEST(ProcuraGrade, ColumnNamedInItsHeading)
{
    // The two columns must exist first; QStandardItemModel refuses heading data for a column it
    // does not have.
    QStandardItemModel m(0, 2);
    m.setHeaderData(0, Qt::Horizontal, QStringLiteral("Código"));
    // The caption is what the user reads; the field name searched by sits beside it under
    // UserRole.
    m.setHeaderData(0, Qt::Horizontal, QStringLiteral("PORT_CODE"), Qt::UserRole);
    m.setHeaderData(1, Qt::Horizontal, QStringLiteral("Porto"));
    m.setHeaderData(1, Qt::Horizontal, QStringLiteral("PORT_NOME"), Qt::UserRole);
    for (const auto& [codigo, nome] : {std::pair{"BRSSZ", "SANTOS"}, {"BRRIG", "RIO GRANDE"}, {"BRRIO", "RIO DE JANEIRO"}})
        m.appendRow({new QStandardItem(QString::fromLatin1(codigo)), new QStandardItem(QString::fromLatin1(nome))});
    QTableView grade;
    grade.setModel(&m);
    EXPECT_EQ(localizaNaGrade(&grade, QStringLiteral("PORT_NOME"), QStringLiteral("rio")), Procura::Achou);
    // Both RIO names match; the first in row order wins, not the first by alphabet.
    EXPECT_EQ(grade.currentIndex().row(), 1);
    EXPECT_EQ(localizaNaGrade(&grade, QStringLiteral("PORT_CODE"), QStringLiteral("BRRIO")), Procura::Achou);
    EXPECT_EQ(grade.currentIndex().row(), 2);
    EXPECT_EQ(localizaNaGrade(&grade, QStringLiteral("PORT_CODE"), QStringLiteral("ARBUE")), Procura::NaoAchou);
    EXPECT_FALSE(grade.currentIndex().isValid());
}

}  // namespace
