// The log of errors returned by the shipping lines' systems, on the real form and both engines.
#include "admin/frmLogErros.h"
#include "shell/Repasse.h"
#include "support/Acessos.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>

using namespace qv;
using namespace qv::test;

namespace {

class LogErros : public TesteAcesso {
protected:
    void SetUp() override
    {
        TesteAcesso::SetUp();
        if (IsSkipped())
            return;
        santos = deposito(QStringLiteral("SSZ"), QStringLiteral("SANTOS"));
        rio = deposito(QStringLiteral("RIO"), QStringLiteral("RIO"));
        msc = db().scalar(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO) VALUES ('MSC', 'MSC LINE', 'T') RETURNING ARM_ID")).toInt();
        hlc = db().scalar(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO) VALUES ('HLC', 'HAPAG', 'T') RETURNING ARM_ID")).toInt();
    }

    void TearDown() override
    {
        delete form.data();
        repasse() = Repasse{};
        TesteAcesso::TearDown();
    }

    void erro(const QString& cntr, const QString& gravado, const QString& retorno, int armador, int depot)
    {
        executa(QStringLiteral("INSERT INTO LOG_ERRO_ESTIMATIVAS (CRUN_ID, ESMT_ID, CONTAINER, DATA_GRAVACAO, DATA_RETORNO, MENSAGEM_RETORNO, "
                               "ARM_ID, DEPOT_ID) VALUES (7, 8, ?, ?, ?, ?, ?, ?)"),
                {cntr, gravado, retorno, QStringLiteral("Erro de ") + cntr, armador, depot});
    }

    void abre()
    {
        form = new frmLogErros;
        mostra(form);
    }

    void periodo(const QString& de, const QString& ate)
    {
        acha<QDateTimeEdit>(form, QStringLiteral("dtpDtInicial"))->setDateTime(QDateTime::fromString(de, QStringLiteral("dd/MM/yyyy HH:mm")));
        acha<QDateTimeEdit>(form, QStringLiteral("dtpDtFinal"))->setDateTime(QDateTime::fromString(ate, QStringLiteral("dd/MM/yyyy HH:mm")));
    }

    QStringList containers()
    {
        QStringList out;
        auto* m = form->grade()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, 2).data().toString();
        return out;
    }

    int santos = 0, rio = 0, msc = 0, hlc = 0;
    QPointer<frmLogErros> form;
};

TEST_P(LogErros, ThePeriodFromSecond01ToSecond59LineAndDepotNewestReturnFirst)
{
    erro(QStringLiteral("A0000000000"), QStringLiteral("2026-03-02 10:14:59"), QStringLiteral("2026-03-02 11:00:00"), msc, santos);
    erro(QStringLiteral("B0000000000"), QStringLiteral("2026-03-02 10:15:00"), QStringLiteral("2026-03-02 11:00:03"), msc, santos);
    erro(QStringLiteral("C0000000000"), QStringLiteral("2026-03-02 10:15:30"), QStringLiteral("2026-03-02 11:00:01"), hlc, santos);
    erro(QStringLiteral("D0000000000"), QStringLiteral("2026-03-02 10:15:59"), QStringLiteral("2026-03-02 11:00:02"), msc, rio);
    erro(QStringLiteral("E0000000000"), QStringLiteral("2026-03-02 10:16:00"), QStringLiteral("2026-03-02 11:00:04"), msc, santos);
    abre();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Log de Erros retornados pelo sistema do armador"));
    EXPECT_EQ(form->grade()->model()->columnCount(), 8);
    EXPECT_EQ(form->grade()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Mensagem "));

    // One minute: its seconds 01 to 59; a return recorded at second 00 of the start minute is not listed.
    periodo(QStringLiteral("02/03/2026 10:15"), QStringLiteral("02/03/2026 10:15"));
    clica(form, QStringLiteral("cmdFiltro"));
    EXPECT_EQ(containers(), (QStringList{QStringLiteral("D0000000000"), QStringLiteral("C0000000000")}));
    // The first row fills the details.
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblContainer"))->text(), QStringLiteral("D0000000000"));
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblDtRegistro"))->text(), QStringLiteral("02/03/2026 10:15:59"));
    EXPECT_EQ(acha<QPlainTextEdit>(form, QStringLiteral("txtLog"))->toPlainText(), QStringLiteral("Erro de D0000000000"));
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblDeposito"))->text(), QStringLiteral("RIO"));

    // A line and a depot, resolved from their codes.
    periodo(QStringLiteral("02/03/2026 10:00"), QStringLiteral("02/03/2026 10:59"));
    digita(form, QStringLiteral("txtCodArm"), QStringLiteral("msc"));
    digita(form, QStringLiteral("txtDepot"), QStringLiteral("ssz"));
    clica(form, QStringLiteral("cmdFiltro"));
    EXPECT_EQ(containers(), (QStringList{QStringLiteral("E0000000000"), QStringLiteral("B0000000000"), QStringLiteral("A0000000000")}));
    // A start after the end: nothing, and no message.
    periodo(QStringLiteral("02/03/2026 11:00"), QStringLiteral("02/03/2026 10:00"));
    clica(form, QStringLiteral("cmdFiltro"));
    EXPECT_EQ(containers(), QStringList());
    EXPECT_TRUE(prompts.mensagens().isEmpty()) << prompts.textos().join(QLatin1Char('|')).toStdString();

    // Limpar: the whole current day, no line or depot, nothing shown.
    clica(form, QStringLiteral("cmdLimpar"));
    EXPECT_EQ(acha<QDateTimeEdit>(form, QStringLiteral("dtpDtInicial"))->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(acha<QDateTimeEdit>(form, QStringLiteral("dtpDtFinal"))->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59)));
    EXPECT_EQ(acha<QLineEdit>(form, QStringLiteral("txtCodArm"))->text(), QString());
    EXPECT_EQ(acha<QLabel>(form, QStringLiteral("lblContainer"))->text(), QString());
    EXPECT_EQ(form->grade()->model()->rowCount(), 0);
}

// Both lists are filled at load, the depots by their active mark alone; the line list drops down
// again only for a typed text, so after Limpar it stays empty until something is typed.
TEST_P(LogErros, BothListsAreFilledAtLoadAndTheLineListDropsDownOnlyForATypedText)
{
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO, DEPOT_COMPLETED) VALUES ('VEL', 'VELHO', 1, 'T')"));
    executa(QStringLiteral("INSERT INTO DEPOSITOS (DEPOT_CODE, DEPOT_NOME, DEPOT_ATIVO) VALUES ('INA', 'INATIVO', 0)"));
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_CODE, ARM_NOME, ARM_ATIVO) VALUES ('OFF', 'DESATIVADA', 'F')"));
    abre();
    const auto itens = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    auto* arm = acha<QComboBox>(form, QStringLiteral("cboArm"));
    auto* dep = acha<QComboBox>(form, QStringLiteral("cboDepot"));
    EXPECT_EQ(itens(arm), (QStringList{QStringLiteral("HAPAG"), QStringLiteral("MSC LINE")}));
    EXPECT_EQ(itens(dep), (QStringList{QStringLiteral("RIO"), QStringLiteral("SANTOS"), QStringLiteral("VELHO")}));
    // Dropped down with nothing typed, the line list keeps what it holds.
    arm->showPopup();
    arm->hidePopup();
    EXPECT_EQ(arm->count(), 2);
    clica(form, QStringLiteral("cmdLimpar"));
    arm->showPopup();
    arm->hidePopup();
    EXPECT_EQ(arm->count(), 0);
    arm->setEditText(QStringLiteral("hap"));
    arm->showPopup();
    arm->hidePopup();
    EXPECT_EQ(itens(arm), QStringList{QStringLiteral("HAPAG")});
}

// A double-click on an entry hands its container over and opens the estimate screen through the form
// registry; while the program has no estimate screen, or before any row filled the detail, it does nothing.
TEST_P(LogErros, ADoubleClickHandsTheContainerToTheEstimateScreen)
{
    erro(QStringLiteral("MSCU1234565"), QStringLiteral("2026-03-02 10:15:10"), QStringLiteral("2026-03-02 11:00:00"), msc, santos);
    registraFormulario(QStringLiteral("frmEstimativas"), {});
    abre();
    periodo(QStringLiteral("02/03/2026 10:15"), QStringLiteral("02/03/2026 10:15"));
    clica(form, QStringLiteral("cmdFiltro"));
    emit form->grade()->doubleClicked(form->grade()->currentIndex());
    EXPECT_EQ(repasse().ContainerEstimativa, QString());
    delete form.data();

    sessao().AcessoId = -1;
    sessao().UsuarioMaster = true;
    registraFormulario(QStringLiteral("frmEstimativas"), [] { return new QWidget; });
    auto* p = new frmPrincipal;
    p->show();
    abre();
    // Nothing listed yet: the detail is blank and the double-click does nothing.
    emit form->grade()->doubleClicked(QModelIndex());
    EXPECT_EQ(p->formularioAberto(QStringLiteral("frmEstimativas")), nullptr);
    periodo(QStringLiteral("02/03/2026 10:15"), QStringLiteral("02/03/2026 10:15"));
    clica(form, QStringLiteral("cmdFiltro"));
    emit form->grade()->doubleClicked(form->grade()->currentIndex());
    EXPECT_EQ(repasse().ContainerEstimativa, QStringLiteral("MSCU1234565"));
    EXPECT_NE(p->formularioAberto(QStringLiteral("frmEstimativas")), nullptr);
    registraFormulario(QStringLiteral("frmEstimativas"), {});
}

QV_NOS_DOIS_BANCOS(LogErros);

}  // namespace
