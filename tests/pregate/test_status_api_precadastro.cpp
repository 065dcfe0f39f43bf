// The integration status lookup and its notice (frmZIRPreCadastroStatusApi): with no service the lookup
// answers nothing; an OK reply fills the notice and the pre-registration's boxes, an error reply shows
// its message, and a reply short of a position the notice reads fails as the load's failure.

#include "platform/webservice/ConsultaIntegracao.h"
#include "pregate/frmZIRPreCadastroStatusApi.h"
#include "support/BancoDeTeste.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// A bare widget with five named line edits takes the place of the pre-registration form. The
// notice is given only a QWidget, so the object names are what ties it to the boxes.
class NotificacaoIntegracao : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        if (IsSkipped())
            return;
        // This ARM_CNPJ is the one in the OK reply's ARMADOR, which is how the notice arrives at
        // "ROZ - ROZ LINES".
        executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_CNPJ) VALUES "
                               "(50, 'ROZ', 'ROZ LINES', 'A', '12345678000199')"));
        // The OK reply leaves MOTORISTA empty, so the driver's name shown there can only come from
        // this row.
        executa(QStringLiteral("INSERT INTO MOTORISTAS (MOTO_CPF, MOTO_RG, MOTO_NOME) VALUES ('52998224725', '52998224725', 'JOSE DA SILVA')"));
        // The pre-registration's boxes the notice writes into.
        edicao = std::make_unique<QWidget>();
        // Starting from ANTES tells a box left alone from one that was emptied.
        for (const char* nome : {"txtNumBkg", "txtRg", "txtMotorista", "txtPlaca", "txtCodTransp"}) {
            auto* caixa = new QLineEdit(edicao.get());
            caixa->setObjectName(QString::fromLatin1(nome));
            caixa->setText(QStringLiteral("ANTES"));
        }
    }

    // The name must be one of the five made in SetUp, since the result of findChild is used
    // unchecked.
    QString caixa(const char* nome) const { return edicao->findChild<QLineEdit*>(QString::fromLatin1(nome))->text(); }
    static QString rotulo(QWidget* f, const char* nome) { return acha<QLabel>(f, QString::fromLatin1(nome))->text(); }
    static QString veredito(QWidget* f) { return acha<QTextEdit>(f, QStringLiteral("txtTexto"))->toPlainText().trimmed(); }

    // The notice works on this widget and enables it again when destroyed, so the widget has to
    // outlive every notice.
    std::unique_ptr<QWidget> edicao;
    PromptRecorder prompts;
};

TEST_P(NotificacaoIntegracao, SemServicoAConsultaNaoRespondeNada)
{
    EXPECT_EQ(webservice::Consulta_Integracao(QStringLiteral("1234567890123456789012"), QStringLiteral("ROZ")), QString());
    // The fake service puts its second argument first, so ROZ:123 proves that the two were not
    // swapped on the way.
    webservice::defineConsultaIntegracao([](const QString& r, const QString& a) { return a + QLatin1Char(':') + r; });
    EXPECT_EQ(webservice::Consulta_Integracao(QStringLiteral("123"), QStringLiteral("ROZ")), QStringLiteral("ROZ:123"));
    // The service stays set between calls, so an empty function takes it out again; the lookup
    // must then go back to an empty answer.
    webservice::defineConsultaIntegracao({});
    EXPECT_EQ(webservice::Consulta_Integracao(QStringLiteral("123"), QStringLiteral("ROZ")), QString());
}

TEST_P(NotificacaoIntegracao, RespostaOkPreencheETicketOk)
{
    // The reply has spaces around BKG001 and an X after the time band. Both must be gone from what
    // is shown, while the colons inside 08:00 - 09:00 must survive the split into tag and value.
    auto f = std::make_unique<frmZIRPreCadastroStatusApi>(
        QStringLiteral("STATUS:OK,TICKET:987,BOOKING: BKG001 ,ARMADOR:12345678000199,DATA:10/03/2026,HORARIO:08:00 - 09:00X,"
                       "CPF:52998224725,MOTORISTA:,PLACA:ABC1234,CLIENTE:99888777000166}"),
        edicao.get());
    // The form behind is disabled for as long as the notice lives; destroying the notice enables
    // it again.
    EXPECT_FALSE(edicao->isEnabled());
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(rotulo(f.get(), "lblTicket"), QStringLiteral("987"));
    EXPECT_EQ(rotulo(f.get(), "lblArmador"), QStringLiteral("ROZ - ROZ LINES"));
    EXPECT_EQ(rotulo(f.get(), "lblFaixa"), QStringLiteral("08:00 - 09:00"));
    EXPECT_EQ(rotulo(f.get(), "lblMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(rotulo(f.get(), "lblTransportadora"), QString());   // a carrier without web registration
    EXPECT_EQ(caixa("txtNumBkg"), QStringLiteral("BKG001"));
    EXPECT_EQ(caixa("txtRg"), QStringLiteral("52998224725"));
    EXPECT_EQ(caixa("txtMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(caixa("txtPlaca"), QStringLiteral("ABC1234"));
    // No carrier was found for the CLIENTE value, so the code box keeps its old text instead of
    // being emptied.
    EXPECT_EQ(caixa("txtCodTransp"), QStringLiteral("ANTES"));
    EXPECT_EQ(veredito(f.get()), QStringLiteral("TICKET OK !"));
    f.reset();
    EXPECT_TRUE(edicao->isEnabled());
}

// Replies read by position: a "NULL" in any case leaves the box as it was, a band without its tag gives
// the error verdict, an error reply shows its message, and a short reply fails.
TEST_P(NotificacaoIntegracao, RespostasPorPosicao)
{
    struct Caso {
        const char* nome;
        QString resposta;
        QString veredito;
        QString cpf;          // the CPF box afterwards
        QString ticket;       // lblTicket afterwards
        bool falha;
    };
    // The short OK reply ends at CPF. Its ticket and CPF are already in place when the missing
    // position is reached, and the failure does not undo them. The short error reply has nothing
    // after STATUS:ERRO to use as its message.
    const Caso casos[] = {
        {"nulos e sem faixa", QStringLiteral("STATUS:OK,TICKET:X,BOOKING:,ARMADOR:ABC,DATA:,HORARIO:,CPF:null,MOTORISTA:NULL,PLACA:NULL,CLIENTE:NULL"),
         QStringLiteral("ERRO VERIFICAR !"), QStringLiteral("ANTES"), QString(), false},
        {"erro", QStringLiteral("STATUS:ERRO,ticket vencido"), QStringLiteral("Erro - TICKET VENCIDO !"), QStringLiteral("ANTES"), QStringLiteral("ANTES"), false},
        {"ok curta", QStringLiteral("STATUS:OK,TICKET:1,BOOKING:B,ARMADOR:,DATA:,HORARIO:08:00 - 09:00,CPF:52998224725"), QString(),
         QStringLiteral("52998224725"), QStringLiteral("1"), true},
        {"erro curta", QStringLiteral("STATUS:ERRO"), QString(), QStringLiteral("ANTES"), QStringLiteral("ANTES"), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The widget is shared by the cases, and the short OK reply fills this box, so it is reset
        // each time.
        edicao->findChild<QLineEdit*>(QStringLiteral("txtRg"))->setText(QStringLiteral("ANTES"));
        prompts.limpa();
        auto f = std::make_unique<frmZIRPreCadastroStatusApi>(caso.resposta, edicao.get());
        // A short reply ends in one error message and not in an exception out of the constructor,
        // so the labels can still be read.
        EXPECT_EQ(prompts.mensagens().size(), caso.falha ? 1 : 0);
        if (caso.falha)
            EXPECT_EQ(prompts.mensagens().at(0).icone, Icone::Erro);
        else
            EXPECT_EQ(veredito(f.get()), caso.veredito);
        EXPECT_EQ(caixa("txtRg"), caso.cpf);
        EXPECT_EQ(rotulo(f.get(), "lblTicket"), caso.ticket);
        // None of the replies carries a registered ARMADOR: it is ABC, empty or absent.
        EXPECT_EQ(rotulo(f.get(), "lblArmador"), QString());
    }
}

QV_NOS_DOIS_BANCOS(NotificacaoIntegracao);

}  // namespace
