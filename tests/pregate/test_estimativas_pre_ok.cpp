// The sound-unit survey of a receipt pre-registration (frmEstimativasPreOk) driven offscreen from the
// main menu: a survey saved and saved again (one numbered revision 0, "OK", the unit corrected, a log
// row each), the refusals of a unit with damage, another workstation's change after the load, two
// workstations surveying one pre-registration at once (PostgreSQL), and the EIR pop-up over a stand-in
// service.

#include "pregate/FormulariosPregate.h"
#include "pregate/estimativa/frmEstimativasPreOk.h"

#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "platform/webservice/ConsultaEIRArmador.h"
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/OutraEstacao.h"
#include "support/PromptRecorder.h"
#include "support/Tela.h"

#include "PreEstimativaDeTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

class TelaEstimativasPreOk : public MundoPreEstimativa {
protected:
    void SetUp() override
    {
        MundoPreEstimativa::SetUp();
        if (IsSkipped())
            return;
        Sessao& s = sessao();
        s.UsuarioLogin = QStringLiteral("EVA");
        s.UsuarioId = kPreVistoriador;
        s.AcessoId = -1;
        s.UsuarioMaster = true;
        instalaConvencoesTeclado();
        registraFormulariosPregate();
        // The world links the cargo to line 3 already; line 25 takes it too.
        executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (25, ?)"), {kRecCarga});
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1600, 1100);
        mostra(principal.get());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            webservice::defineServicoEIR({});
            principal.reset();
            processa();
            sessao() = Sessao{};
        }
        MundoPreEstimativa::TearDown();
    }

    // An import return awaiting survey, its unit registered with a tare, a CSC and a manufacture month.
    qint64 aguardando(const QString& numero, qint64 armId = kRecMsc)
    {
        const qint64 id = devolucao(numero);
        executa(QStringLiteral("UPDATE PRECADRECEB SET ACTVY_ID = 3, ARM_ID = ? WHERE PRECAD_ID = ?"), {armId, id});
        executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2250, CNTR_CSC = 'CSC-1', MATER_ID = 13, CNTR_MFR_DATE = ? WHERE CNTR_NUMERO = ?"),
                {QDate(2019, 5, 1), numero});
        return id;
    }
    frmEstimativasPreOk* abre()
    {
        principal->escolhe(QStringLiteral("mnuPreRec3"));
        processa();
        return qobject_cast<frmEstimativasPreOk*>(principal->formularioAberto(QStringLiteral("frmEstimativasPreOk")));
    }
    void procura(frmEstimativasPreOk* f, const QString& texto)
    {
        digita(f, QStringLiteral("cboContainer"), texto);
        foca(f, QStringLiteral("txtCSC"));
        processa();
    }
    void vistoriador(frmEstimativasPreOk* f)
    {
        digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("EVA"));
        foca(f, QStringLiteral("txtMGW"));
        processa();
    }
    QString preEstimativa(qint64 precadId) const
    {
        db::Leitor l = db().le(QStringLiteral("SELECT ESMT_REVISAO, ESMT_STATUS, CONDIT_ID, ESMT_CODIGO, USUA_ID, ESMT_REFERENCIA "
                                              "FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
                               {precadId});
        QStringList r;
        while (l.proxima())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(l.inteiro(QStringLiteral("ESMT_REVISAO")))
                     .arg(l.texto(QStringLiteral("ESMT_STATUS")).trimmed())
                     .arg(l.inteiro(QStringLiteral("CONDIT_ID")))
                     .arg(l.texto(QStringLiteral("ESMT_CODIGO")), QString::number(l.inteiro(QStringLiteral("USUA_ID"))),
                          l.texto(QStringLiteral("ESMT_REFERENCIA")));
        return r.join(QLatin1Char(';'));
    }

    std::unique_ptr<frmPrincipal> principal;
};

// Part of the number finds the one open pre-registration; the save writes revision 0 "N" numbered from
// the line's counter, the survey status "OK" with the cargo, the unit's data and a log row; saving the
// survey again changes the same row and draws no number.
TEST_P(TelaEstimativasPreOk, ParteDoNumeroGravaERegravaSemNovoNumero)
{
    const qint64 a = aguardando(QStringLiteral("MSCU1234565"));
    const int log0 = linhasDoLog().size();
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("mscu12345"));
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(f->cboContainer->currentText(), QStringLiteral("MSCU 123456-5"));
    EXPECT_FALSE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->lblStatusCntr->text(), QStringLiteral("WS"));
    EXPECT_EQ(f->txtCodCarga->text(), QStringLiteral("CAF"));
    EXPECT_EQ(f->txtTara->text(), QStringLiteral("2250"));
    EXPECT_EQ(f->rozDTManuf->text(), QStringLiteral("05/2019"));
    EXPECT_FALSE(f->cmdeEIR->isVisible());
    vistoriador(f);
    digita(f, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    digita(f, QStringLiteral("txtCSC"), QStringLiteral("CSC'2"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(preEstimativa(a), QStringLiteral("0|N|17|SPA00042|7|MSCU 123456-5"));
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toString(), QStringLiteral("OK"));
    db::Leitor u = db().le(QStringLiteral("SELECT CNTR_CSC, CNTR_PAYLOAD, CNTR_TARA, CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU1234565'"));
    ASSERT_TRUE(u.proxima());
    EXPECT_EQ(u.texto(QStringLiteral("CNTR_CSC")), QStringLiteral("CSC2"));
    EXPECT_DOUBLE_EQ(u.numero(QStringLiteral("CNTR_PAYLOAD")), 30480);
    EXPECT_DOUBLE_EQ(u.numero(QStringLiteral("CNTR_TARA")), 2250);
    EXPECT_EQ(u.data(QStringLiteral("CNTR_MFR_DATE")), QDate(2019, 5, 1));
    // The screen is cleared for the next unit.
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->cboContainer->currentText(), QString());

    procura(f, QStringLiteral("MSCU1234565"));
    EXPECT_EQ(f->txtVistoriado->text(), QStringLiteral("EVA"));
    digita(f, QStringLiteral("txtMGW"), QStringLiteral("30000"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(preEstimativa(a), QStringLiteral("0|N|17|SPA00042|7|MSCU 123456-5"));
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(linhasDoLog().mid(log0), (QStringList{QStringLiteral("MSCU 123456-5|Estimativa Ok - Talvik|Inclusao|EVA|Estimativa"),
                                                    QStringLiteral("MSCU 123456-5|Estimativa Ok - Talvik|Alteracao|EVA|Estimativa")}));
}

// A unit with a damage line, or with a damage pre-estimate, is no sound unit: refused at the load, and
// the save refuses it again when the line came meanwhile; nothing is written.
TEST_P(TelaEstimativasPreOk, UnidadeComAvariaERecusada)
{
    const qint64 comLinha = aguardando(QStringLiteral("MSCU1234565"));
    itemCobrado(comLinha, QStringLiteral("T"));
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("MSCU1234565"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kPreNaoAguardaVistoria});
    EXPECT_FALSE(f->cmdGravar->isEnabled());
    EXPECT_TRUE(f->cboContainer->isEnabled());

    clica(f, QStringLiteral("cmdNovo"));
    prompts.limpa();
    const qint64 avariada = aguardando(QStringLiteral("MSCU7654321"));
    dados::salvaPreEstimativa(db(), primeiraGravacao(avariada));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = 'WS' WHERE PRECAD_ID = ?"), {avariada});
    procura(f, QStringLiteral("MSCU7654321"));
    EXPECT_EQ(prompts.textos(), QStringList{dados::kPrePossuiAvarias});
    EXPECT_FALSE(f->cmdGravar->isEnabled());

    // Loaded while sound, a line added by another workstation before the save: refused, nothing written.
    clica(f, QStringLiteral("cmdNovo"));
    prompts.limpa();
    const qint64 depois = aguardando(QStringLiteral("MSCU5555550"));
    procura(f, QStringLiteral("MSCU5555550"));
    vistoriador(f);
    itemCobrado(depois, QStringLiteral("O"));
    const qint64 contadorAntes = contador();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{dados::kPreNaoAguardaVistoria});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {depois}).toString(), QStringLiteral("WS"));
    EXPECT_EQ(contador(), contadorAntes);
}

// A failure inside the save's transaction (the log row refused) leaves nothing: no pre-estimate, no
// number drawn, the status and the unit as they were.
TEST_P(TelaEstimativasPreOk, FalhaAntesDoCommitNaoGravaNada)
{
    const qint64 a = aguardando(QStringLiteral("MSCU1234565"));
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("MSCU1234565"));
    vistoriador(f);
    digita(f, QStringLiteral("txtMGW"), QStringLiteral("30480"));
    logRecusa(QStringLiteral("Estimativa"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {a}), 0);
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toString(), QStringLiteral("WS"));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT CNTR_PAYLOAD FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU1234565'")).toDouble() != 30480);
}

// Another workstation's change, after the load, to the unit's register data or to the
// pre-registration's cargo (both of which the save writes back) refuses the save: nothing written,
// no number drawn, the other change kept.
TEST_P(TelaEstimativasPreOk, MudancaDeOutraEstacaoDepoisDaCargaERecusada)
{
    executa(QStringLiteral("INSERT INTO CARGAS (CARG_ID, CARG_CODE, CARG_NOME, CARG_ATIVO) VALUES (62, 'ACU', 'ACUCAR', 'T')"));
    struct Caso {
        const char* nome;
        QString muda;      // the other workstation's change of row `?` (the pre-registration's id)
        QString confere;   // what it left, which must stay
        QString esperado;
    };
    const Caso casos[] = {
        {"unidade", QStringLiteral("UPDATE CONTAINER SET CNTR_CSC = 'OUTRO' WHERE CNTR_ID = (SELECT CNTR_ID FROM PRECADRECEB WHERE PRECAD_ID = ?)"),
         QStringLiteral("SELECT C.CNTR_CSC FROM CONTAINER C JOIN PRECADRECEB P ON P.CNTR_ID = C.CNTR_ID WHERE P.PRECAD_ID = ?"),
         QStringLiteral("OUTRO")},
        {"carga", QStringLiteral("UPDATE PRECADRECEB SET CARG_ID = 62 WHERE PRECAD_ID = ?"),
         QStringLiteral("SELECT CARG_ID FROM PRECADRECEB WHERE PRECAD_ID = ?"), QStringLiteral("62")},
    };
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const qint64 a = aguardando(QStringLiteral("MSCU123456%1").arg(n++));
        clica(f, QStringLiteral("cmdNovo"));
        procura(f, db().scalar(QStringLiteral("SELECT PRECAD_CONTAINER FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toString());
        ASSERT_TRUE(f->preCadastro().has_value());
        vistoriador(f);
        digita(f, QStringLiteral("txtMGW"), QStringLiteral("30480"));
        {
            auto outra = banco().outraConexao();
            outra->exec(k.muda, {a});
        }
        prompts.limpa();
        const int log0 = linhasDoLog().size();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(db().scalar(k.confere, {a}).toString(), k.esperado);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {a}).toString(), QStringLiteral("WS"));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {a}), 0);
        EXPECT_EQ(contador(), 41);
        EXPECT_EQ(linhasDoLog().size(), log0);
    }
}

QV_NOS_DOIS_BANCOS(TelaEstimativasPreOk);

// Two workstations saving the sound survey of one pre-registration at once (PostgreSQL): one row, one
// number drawn.
// The cargo code is looked up only once a pre-registration is loaded: with the number box empty,
// leaving it empties the code and asks for the number (information); with a number typed but nothing
// loaded, nothing happens; a loaded pre-registration's line finds its cargo types. Opening the list
// does the same: without a loaded pre-registration it lists nothing (and asks for the number while
// the box is empty), with one it lists the line's cargo types.
TEST_P(TelaEstimativasPreOk, OTipoDeCargaSoEBuscadoComOPreCadastroCarregado)
{
    aguardando(QStringLiteral("MSCU1234565"));
    struct Caso {
        const char* nome;
        QString container;
        QString codigo;
        QStringList mensagens;
        QString codigoDepois;
        bool lista = true;   // opening the list lists the line's cargo types
    };
    const Caso casos[] = {
        {"sem pre-cadastro, caixa vazia", {}, QStringLiteral("CAF"), {QStringLiteral("Por favor informe o numero do Container !")}, {}, false},
        {"sem pre-cadastro, numero digitado", QStringLiteral("MSCU"), QStringLiteral("CAF"), {}, QStringLiteral("CAF")},
        {"pre-cadastro carregado", QStringLiteral("mscu12345"), QStringLiteral("CAF"), {}, QStringLiteral("CAF")},
        {"pre-cadastro carregado, codigo desconhecido", QStringLiteral("mscu12345"), QStringLiteral("QQ"),
         {QStringLiteral("Código não cadastrado !")}, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmEstimativasPreOk* f = abre();
        ASSERT_NE(f, nullptr);
        f->cmdNovo->click();
        processa();
        if (k.container == QLatin1String("MSCU")) {
            f->cboContainer->setEditText(k.container);
        } else if (!k.container.isEmpty()) {
            procura(f, k.container);
            ASSERT_FALSE(f->cboContainer->isEnabled());
        }
        prompts.limpa();
        digita(f, QStringLiteral("txtCodCarga"), k.codigo);
        foca(f, QStringLiteral("txtCSC"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        if (!k.mensagens.isEmpty() && k.container.isEmpty()) {
            ASSERT_EQ(prompts.mensagens().size(), 1);
            EXPECT_EQ(prompts.mensagens().first().icone, Icone::Informacao);
        }
        EXPECT_EQ(f->txtCodCarga->text(), k.codigoDepois);

        prompts.limpa();
        f->cboCarga->setEditText(QString());
        f->cboCarga->showPopup();
        processa();
        f->cboCarga->hidePopup();
        EXPECT_EQ(prompts.textos(), k.container.isEmpty() ? QStringList{QStringLiteral("Por favor informe o numero do Container !")} : QStringList{});
        EXPECT_EQ(f->cboCarga->count() > 0, k.lista);
    }
}

// The survey moment is checked against the pre-registration's entry itself, seconds included: the
// entry's own minute is earlier than an entry at 09:30:40.
TEST_P(TelaEstimativasPreOk, AHoraDaVistoriaNaoPodeSerAnteriorAEntrada)
{
    const qint64 id = aguardando(QStringLiteral("MSCU1234565"));
    const QDateTime entrada(QDate::currentDate().addDays(-1), QTime(9, 30, 40));
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRE_DATA_IN = ? WHERE PRECAD_ID = ?"), {entrada, id});
    struct Caso {
        const char* hora;
        QStringList mensagens;
        bool gravar;
    };
    const Caso casos[] = {
        {"0930", {QStringLiteral("Data da Vistoria e menor qua a Data de Entrada !")}, false},
        {"0931", {}, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.hora);
        frmEstimativasPreOk* f = abre();
        ASSERT_NE(f, nullptr);
        f->cmdNovo->click();
        processa();
        procura(f, QStringLiteral("MSCU1234565"));
        ASSERT_FALSE(f->cboContainer->isEnabled());
        digita(f, QStringLiteral("rozDtEst"), entrada.toString(QStringLiteral("ddMMyyyy")));
        foca(f, QStringLiteral("txtTara"));
        processa();
        prompts.limpa();
        digita(f, QStringLiteral("rozHora"), QString::fromLatin1(k.hora));
        foca(f, QStringLiteral("txtTara"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        EXPECT_EQ(f->cmdGravar->isEnabled(), k.gravar);
    }
}

// The material box is captioned "Material"; leaving the tare selects the text of the control that
// takes the focus.
TEST_P(TelaEstimativasPreOk, MaterialELeituraDaTara)
{
    aguardando(QStringLiteral("MSCU1234565"));
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("MSCU1234565"));
    QString legenda;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->buddy() == f->txtMater)
            legenda = l->text();
    EXPECT_EQ(legenda, QStringLiteral("Material"));
    f->txtVistoriado->setText(QStringLiteral("EVA"));
    f->txtVistoriado->deselect();
    foca(f, QStringLiteral("txtTara"));
    foca(f, QStringLiteral("txtVistoriado"));
    processa();
    EXPECT_EQ(f->txtVistoriado->selectedText(), QStringLiteral("EVA"));
}

class ConcorrenciaPreOk : public MundoPreEstimativa {
protected:
    void SetUp() override
    {
        MundoPreEstimativa::SetUp();
        if (!IsSkipped() && GetParam() != db::Engine::PostgreSQL)
            GTEST_SKIP() << "duas estações: PostgreSQL";
    }
    dados::GravacaoPreOk vistoria(qint64 precadId) const
    {
        dados::GravacaoPreOk g;
        g.precadId = precadId;
        g.referencia = QStringLiteral("MSCU 123456-5");
        g.vistoria = QDateTime(QDate(2026, 3, 10), QTime(9, 30));
        g.usuaId = kPreVistoriador;
        g.armId = kRecMsc;
        g.cargId = kRecCarga;
        g.csc = QStringLiteral("CSC");
        g.fabricacao = QDate(2020, 1, 1);
        g.mgw = 30480;
        g.tara = 2200;
        g.materId = 13;
        return g;
    }
};

TEST_P(ConcorrenciaPreOk, DuasVistoriasDoMesmoPreCadastroDeixamUmaLinha)
{
    const qint64 a = devolucao();
    OutraEstacao outra(banco(), [&](db::Connection& c) { dados::gravaPreEstimativaOk(c, vistoria(a)); });
    const dados::ResultadoPreOk r = dados::gravaPreEstimativaOk(db(), vistoria(a));
    EXPECT_EQ(outra.termina(), "");
    EXPECT_FALSE(r.inclusao);
    EXPECT_EQ(r.codigo, QStringLiteral("SPA00042"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {a}), 1);
    EXPECT_EQ(contador(), 42);
}

QV_NOS_DOIS_BANCOS(ConcorrenciaPreOk);

// The EIR button of a "ROZ" unit over a stand-in service: the pop-up filled and the survey held until it
// closes; an error text gives "Erro !" alone.
TEST_P(TelaEstimativasPreOk, EirDaUnidadeRoz)
{
    executa(QStringLiteral("INSERT INTO ARMADOR (ARM_ID, ARM_CODE, ARM_NOME, ARM_TYPE, ARM_ATIVO, ARM_USUA_API_EIR, ARM_END_API_EIR) "
                           "VALUES (40, 'ROZ', 'ROZ LINE', 'A', 'T', 'usuario', 'https://eir.exemplo/api')"));
    executa(QStringLiteral("INSERT INTO ARMADOR_CARGA (ARM_ID, CARG_ID) VALUES (40, ?)"), {kRecCarga});
    webservice::ResultadoEIR resposta;
    resposta.tipo1 = QStringLiteral("22");
    resposta.tipo2 = QStringLiteral("DRY");
    resposta.fabricacao2 = QStringLiteral("2012");
    resposta.grade = QStringLiteral("a ");
    resposta.fabricante = QStringLiteral("CARRIER");
    QString consultado;
    webservice::defineServicoEIR([&](const webservice::ConfiguracaoEIR&, const QString& container) {
        consultado = container;
        return resposta;
    });
    aguardando(QStringLiteral("MSCU1234565"), 40);
    frmEstimativasPreOk* f = abre();
    ASSERT_NE(f, nullptr);
    procura(f, QStringLiteral("MSCU1234565"));
    ASSERT_TRUE(f->cmdeEIR->isVisible());
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList());
    EXPECT_EQ(consultado, QStringLiteral("MSCU1234565"));
    QPointer<frmConsERI> d = principal->findChild<frmConsERI*>(QStringLiteral("frmConsERI"));
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d->lblTpCntr->text(), QStringLiteral("22 - DRY"));
    EXPECT_EQ(d->lblDtManuf->text(), QStringLiteral("2012"));
    EXPECT_EQ(d->lblGrade->text(), QStringLiteral("A"));
    EXPECT_EQ(d->lblFab->text(), QString());
    EXPECT_FALSE(f->isEnabled());
    clica(d, QStringLiteral("cmdSair"));
    processa();
    EXPECT_TRUE(f->isEnabled());

    resposta = {};
    resposta.erro = QStringLiteral("token expirado");
    clica(f, QStringLiteral("cmdeEIR"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Erro !")});
    const frmConsERI* outra = principal->findChild<frmConsERI*>(QStringLiteral("frmConsERI"));
    EXPECT_TRUE(outra == nullptr || !outra->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

}  // namespace
