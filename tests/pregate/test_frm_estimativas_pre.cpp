// The pre-gate estimate screen (frmEstimativasPre) driven offscreen by a master user from the main
// menu: an open import return found by part of its number and saved (revision 0 numbered, survey
// status, unit, log), the editor opened for the first line with the screen's values, the lines and
// totals, a washing line deleted with its order only, a failure before the commit, the photos' mail
// and the estimate printed to PDF.

#include "common/dados/RetratoLinha.h"
#include "common/PainelArquivos.h"
#include "common/ParCodigoNome.h"
#include "common/Teclado.h"
#include "pregate/FormulariosPregate.h"
#include "pregate/estimativa/EditorItemPre.h"
#include "pregate/estimativa/frmEstimativasPre.h"
#include "platform/arquivos/ArquivosFotos.h"
#include "platform/mail/Email.h"
#include "platform/report/ControleRelatorio.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"
#include "shell/frmPrincipal.h"
#include "support/PromptRecorder.h"
#include "support/LocalDaEstacao.h"
#include "support/Relatorios.h"
#include "support/Tela.h"

#include "PreEstimativaDeTeste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <tuple>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

using namespace qv;
using namespace qv::test;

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

class TelaPreEstimativa : public MundoPreEstimativa {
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
        // The editor as the screen opens it: the record it was handed is kept, the window is a stand-in.
        defineAbridorItemPre([this](QWidget*, ModoItemPre modo, const TelaPreParaItem& v) {
            aberturas << std::pair{modo, v};
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            editor = w;
            return w;
        });
        principal = std::make_unique<frmPrincipal>();
        principal->resize(1400, 1000);
        mostra(principal.get());
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            if (editor)
                delete editor.data();
            principal.reset();
            processa();
            defineAbridorItemPre({});
            sessao() = Sessao{};
        }
        MundoPreEstimativa::TearDown();
    }

    frmEstimativasPre* abre()
    {
        principal->escolhe(QStringLiteral("mnuPreRec2"));
        processa();
        return qobject_cast<frmEstimativasPre*>(principal->formularioAberto(QStringLiteral("frmEstimativasPre")));
    }

    // Types part of a number into the unit box and leaves it.
    void procura(frmEstimativasPre* f, const QString& texto)
    {
        digita(f, QStringLiteral("cboContainer"), texto);
        foca(f, QStringLiteral("txtReferencia"));
        processa();
    }

    // The header fields a save needs beyond what the unit load fills.
    void preencheCabecalho(frmEstimativasPre* f)
    {
        digita(f, QStringLiteral("txtVistoriado"), QStringLiteral("EVA"));
        foca(f, QStringLiteral("txtReferencia"));
        processa();
        digita(f, QStringLiteral("rozDTManuf"), QStringLiteral("022020"));
        foca(f, QStringLiteral("txtReferencia"));
        processa();
    }

    QVariant valor(const QString& sql, const QVariantList& p = {}) const { return db().scalar(sql, p); }

    std::unique_ptr<frmPrincipal> principal;
    QList<std::pair<ModoItemPre, TelaPreParaItem>> aberturas;
    QPointer<QWidget> editor;
};

// Found by part of its number (another open return of another number is not listed), saved: revision 0
// numbered from the line's counter, the survey status of condition "D", the unit's data, one log row;
// the editor opens for a new line with the screen's values and the screen waits for it; the lines the
// editor saves show with their totals; deleting the washing line removes it and its order only, the
// visit's order of the same number staying.
TEST_P(TelaPreEstimativa, DevolucaoProcuradaGravadaEItemDeLavagemExcluido)
{
    const LocalDaEstacao brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const qint64 precad = devolucao();
    devolucao(QStringLiteral("TGHU9876543"));
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("mscu 123.4"));
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f->precadId(), precad);
    EXPECT_EQ(f->cboContainer->currentText(), QStringLiteral("MSCU 123456-5"));
    EXPECT_FALSE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->lblCodEstimativa->text(), QStringLiteral("SPA"));
    EXPECT_EQ(f->cboRevisao->currentText(), QStringLiteral("0"));
    EXPECT_EQ(f->txtCodStatus->text(), QStringLiteral("D"));
    EXPECT_EQ(f->txtHH->text(), QStringLiteral("20,00"));
    EXPECT_EQ(f->lblCliente1->text(), QStringLiteral("Armador"));
    EXPECT_EQ(f->txtCSC->text(), QStringLiteral("ACEP"));
    EXPECT_FALSE(f->cmdIncluir->isEnabled());

    preencheCabecalho(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ? AND ESMT_REVISAO = 0 AND ESMT_CODIGO = 'SPA00042'"),
                    {precad}),
              1);
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("AR"));
    EXPECT_EQ(db::Connection::data(valor(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU1234565'"))),
              QDate(2020, 2, 1));
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("MSCU1234565|Est-Av - Talvik|Inclusao|EVA|Estimativa")});
    EXPECT_EQ(f->lblCodEstimativa->text(), QStringLiteral("SPA00042"));

    ASSERT_EQ(aberturas.size(), 1);
    const TelaPreParaItem& v = aberturas[0].second;
    EXPECT_EQ(aberturas[0].first, ModoItemPre::Novo);
    EXPECT_EQ(v.precadId, precad);
    EXPECT_EQ(v.esmtId, f->esmtTag());
    EXPECT_GT(v.esmtId, 0);
    EXPECT_EQ(v.armId, kRecMsc);
    EXPECT_EQ(v.valorHora, 20);
    EXPECT_EQ(v.tamanho, QStringLiteral("20"));
    EXPECT_EQ(v.proximoItem, 1);
    EXPECT_FALSE(f->isEnabled());

    // What the editor saves, then its callback.
    dados::gravaLinhaPreEstimativa(db(), linha(v.esmtId, precad));
    dados::gravaLinhaPreEstimativa(db(), linha(v.esmtId, precad, kPreServLavagem));
    executa(QStringLiteral("INSERT INTO CNTR_LAVAG (CRUN_ID, LAV_ID, LAV_VALOR, LAV_STATUS) VALUES (?, 4, 9, 'N')"), {precad});
    v.aoGravarLinha();
    delete editor.data();
    processa();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->booGravar);
    ASSERT_EQ(f->rscmdReparos->rowCount(), 2);
    EXPECT_EQ(f->rscmdReparos->index(1, 0).data().toString(), QStringLiteral("00002"));
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("85,00"));
    EXPECT_EQ(f->lblQtdHoras[2]->text(), QStringLiteral("3,00"));

    // "Novo" refuses while lines are unsaved.
    clica(f, QStringLiteral("cmdNovo"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa !")});
    EXPECT_FALSE(f->cboContainer->isEnabled());
    prompts.limpa();

    f->DataGrid1->setCurrentIndex(f->rscmdReparos->index(1, 0));
    prompts.responde({true});
    clica(f, QStringLiteral("cmdExcluirItem"));
    processa();
    EXPECT_EQ(prompts.textos(), (QStringList{QStringLiteral("Você tem certeza que deseja excluir este Item: 00002 ?"),
                                             QStringLiteral("Excluida a order de serviço do lavador para este container !")}));
    EXPECT_EQ(f->rscmdReparos->rowCount(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ITENS_ESTIMATIVA WHERE PRECAD_ID = ?"), {precad}), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE PRECAD_ID = ?"), {precad}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNTR_LAVAG WHERE CRUN_ID = ?"), {precad}), 1);

    // A second save edits the revision: no number drawn, no editor.
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(contador(), 42);
    EXPECT_EQ(aberturas.size(), 1);
    EXPECT_FALSE(f->booGravar);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_VLR_TOT_PROP FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad}).toDouble(), 42.5);
}

// After each reload the grid stands on its first line: "&Alterar Item" and "&Excluir Item" take it
// without a click. The totals carry the workstation's own separators.
TEST_P(TelaPreEstimativa, AposRecarregarAGradeFicaNaPrimeiraLinha)
{
    const LocalDaEstacao ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    const qint64 precad = devolucao();
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_EQ(aberturas.size(), 1) << prompts.textos().join(QLatin1Char('|')).toStdString();
    const TelaPreParaItem v = aberturas[0].second;
    dados::gravaLinhaPreEstimativa(db(), linha(v.esmtId, precad));
    dados::gravaLinhaPreEstimativa(db(), linha(v.esmtId, precad, kPreServLavagem));
    v.aoGravarLinha();
    delete editor.data();
    processa();
    ASSERT_EQ(f->rscmdReparos->rowCount(), 2);
    EXPECT_EQ(f->lblTotGeral[0]->text(), QStringLiteral("85.00"));

    clica(f, QStringLiteral("cmdAlterarItem"));
    processa();
    ASSERT_EQ(aberturas.size(), 2);
    EXPECT_EQ(aberturas[1].first, ModoItemPre::Alteracao);
    ASSERT_TRUE(aberturas[1].second.linha.has_value());
    EXPECT_EQ(aberturas[1].second.linha->item, 1);
    delete editor.data();
    processa();

    prompts.limpa();
    prompts.responde({false});
    clica(f, QStringLiteral("cmdExcluirItem"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Você tem certeza que deseja excluir este Item: 00001 ?")});
}

// Revision 0 stores the estimate picker's moment as its original moment, not midnight of its date;
// saved again with the picker untouched, both moments stay as stored, the original one too.
TEST_P(TelaPreEstimativa, RevisaoZeroGuardaOMomentoDoSeletorComoOriginal)
{
    const qint64 precad = devolucao();
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    const QDateTime momento(QDate(2026, 3, 10), QTime(22, 17));
    f->dtpDtEstimat->setDateTime(momento);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    ASSERT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    auto momentos = [&] {
        return QStringList{db::Connection::dataHora(valor(QStringLiteral("SELECT ESMT_DT_ORIGINAL FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
                                                          {precad}))
                               .toString(Qt::ISODate),
                           db::Connection::dataHora(valor(QStringLiteral("SELECT ESMT_DT_REVISAO FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"),
                                                          {precad}))
                               .toString(Qt::ISODate)};
    };
    EXPECT_EQ(momentos(), (QStringList{QStringLiteral("2026-03-10T22:17:00"), QStringLiteral("2026-03-10T22:17:00")}));
    EXPECT_EQ(f->lblDtOriginal->text(), QStringLiteral("10/03/2026"));

    executa(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_DT_ORIGINAL = ?, ESMT_DT_REVISAO = ? WHERE PRECAD_ID = ?"),
            {QDateTime(QDate(2026, 3, 10), QTime(0, 0)), QDateTime(QDate(2026, 3, 11), QTime(8, 5, 33)), precad});
    if (editor)
        delete editor.data();
    processa();
    f->booGravar = false;
    clica(f, QStringLiteral("cmdNovo"));
    procura(f, QStringLiteral("MSCU1234565"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(momentos(), (QStringList{QStringLiteral("2026-03-10T00:00:00"), QStringLiteral("2026-03-11T08:05:33")}));

    // A revision this screen inserted is guarded from then on: another workstation's change after the
    // first save is not written over by a second Gravar.
    executa(QStringLiteral("DELETE FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad});
    f->booGravar = false;
    clica(f, QStringLiteral("cmdNovo"));
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    if (editor)
        delete editor.data();
    processa();
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad}), 1);
    {
        auto outra = banco().outraConexao();
        outra->exec(QStringLiteral("UPDATE PRE_ESTIMATIVAS SET ESMT_REFERENCIA = 'DA OUTRA' WHERE PRECAD_ID = ?"), {precad});
    }
    prompts.limpa();
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_TRUE(prompts.textos().contains(dados::kLinhaAlteradaEmOutraEstacao)) << prompts.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ESMT_REFERENCIA FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ?"), {precad}).toString(),
              QStringLiteral("DA OUTRA"));
}

// The cargo pair needs a loaded unit: with the unit box blank, leaving the code box empties it and asks
// for the number, and so does opening the list (left as it is); with a number typed but nothing
// loaded, neither does anything; a loaded unit's line finds its cargo type and lists it.
TEST_P(TelaPreEstimativa, OTipoDeCargaPedeAUnidadeCarregada)
{
    devolucao();
    struct Caso {
        const char* nome;
        QString container;
        QStringList mensagens;
        QString codigoDepois;
        bool lista;
    };
    const QStringList pedeNumero{QStringLiteral("Por favor informe o numero do Container !")};
    const Caso casos[] = {
        {"caixa vazia", {}, pedeNumero, {}, false},
        {"numero digitado", QStringLiteral("MSCU9"), {}, QStringLiteral("CAF"), false},
        {"unidade carregada", QStringLiteral("MSCU1234565"), {}, QStringLiteral("CAF"), true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        frmEstimativasPre* f = abre();
        ASSERT_TRUE(f);
        clica(f, QStringLiteral("cmdNovo"));
        processa();
        if (k.lista)
            procura(f, k.container);
        else
            f->cboContainer->setEditText(k.container);
        prompts.limpa();
        digita(f, QStringLiteral("txtCodCarga"), QStringLiteral("CAF"));
        foca(f, QStringLiteral("txtCSC"));
        processa();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        EXPECT_EQ(f->txtCodCarga->text(), k.codigoDepois);

        prompts.limpa();
        if (!k.lista)
            f->cboContainer->setEditText(k.container);
        f->cboCarga->setEditText(QString());
        f->cboCarga->showPopup();
        processa();
        f->cboCarga->hidePopup();
        EXPECT_EQ(prompts.textos(), k.mensagens);
        EXPECT_EQ(f->cboCarga->count() > 0, k.lista);
    }
}

// "&Novo" empties every "lbl" label and the boxes but keeps the other captions and the chosen surveyor,
// so the next unit's save does not ask for one again.
TEST_P(TelaPreEstimativa, NovoMantemOVistoriadorEAsLegendas)
{
    const qint64 precad = devolucao(QStringLiteral("MSCU1234565"), true);
    executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_CAMINHO, FOTO_NOME_ARQUIVO) VALUES (?, '/nao/ha/a.jpg', 'a.jpg')"), {precad});
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    ASSERT_TRUE(f->parVistoriado->temEscolha());
    ASSERT_EQ(f->fotos->linhas(), 1);
    ASSERT_FALSE(f->txtHHMaq->isHidden());
    const QString moldura = f->Frame6->title();
    clica(f, QStringLiteral("cmdNovo"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f->parVistoriado->temEscolha());
    EXPECT_EQ(f->parVistoriado->id().toLongLong(), kPreVistoriador);
    EXPECT_TRUE(f->lblCliente1->text().isEmpty());
    EXPECT_EQ(f->Frame6->title(), moldura);
    // The machinery rate and the photo list are left as they are.
    EXPECT_FALSE(f->txtHHMaq->isHidden());
    EXPECT_EQ(f->fotos->linhas(), 1);
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_TRUE(f->cboContainer->currentText().isEmpty());
}

// Enter stays in the control it is pressed in, Esc closes nothing; the material list holds the codes that contain what is
// typed in it; a stored revision's date shows to the minute.
TEST_P(TelaPreEstimativa, EnterMaterialEDataAoMinuto)
{
    const qint64 precad = devolucao();
    executa(QStringLiteral("INSERT INTO REPARO_MATERIAL (MATER_ID, MATER_CODE, MATER_NOME) VALUES (91, 'ZQ1', 'UM'), (92, 'ZQ2', 'DOIS'), "
                           "(93, 'QQZ', 'TRES')"));
    executa(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ARM_ID, ESMT_ULT_REV, ESMT_DT_REVISAO, "
                           "ESMT_DT_ORIGINAL, ESMT_STATUS, CONDIT_ID) VALUES (?, 0, 'SPA00007', 3, 1, ?, ?, 'D', ?)"),
            {precad, QDateTime(QDate(2026, 3, 10), QTime(10, 15, 42)), QDateTime(QDate(2026, 3, 10), QTime(0, 0)), kPreCondicaoAvariado});
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    EXPECT_EQ(f->dtpDtEstimat->text(), QStringLiteral("10/03/2026 10:15"));
    // Shown to the minute, the stored seconds are kept for a save that does not change the picker.
    EXPECT_EQ(f->dtpDtEstimat->dateTime(), QDateTime(QDate(2026, 3, 10), QTime(10, 15, 42)));

    tecla(f, QStringLiteral("txtReferencia"), Qt::Key_Return);
    processa();
    EXPECT_EQ(focado(), QStringLiteral("txtReferencia"));
    // Esc does not close the screen.
    tecla(f, QStringLiteral("txtReferencia"), Qt::Key_Escape);
    processa();
    EXPECT_EQ(principal->formularioAberto(QStringLiteral("frmEstimativasPre")), f);

    f->cboMaterial->setEditText(QStringLiteral("ZQ"));
    f->cboMaterial->showPopup();
    processa();
    f->cboMaterial->hidePopup();
    QStringList codigos;
    for (int i = 0; i < f->cboMaterial->count(); ++i)
        codigos << f->cboMaterial->itemText(i);
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("ZQ1"), QStringLiteral("ZQ2")}));
}

// The surveyor a revision shows goes with it: the revision chosen next, stored without one, shows none, so
// its save never takes the other revision's; one the clerk chose stays.
TEST_P(TelaPreEstimativa, ARevisaoSemVistoriadorNaoFicaComODaAnterior)
{
    const qint64 precad = devolucao();
    const QDateTime momento(QDate(2026, 3, 10), QTime(10, 15));
    for (const auto& [revisao, usuario] : {std::pair{0, QVariant(QMetaType::fromType<qint64>())}, std::pair{1, QVariant(kPreVistoriador)}})
        executa(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ARM_ID, ESMT_ULT_REV, ESMT_DT_REVISAO, "
                               "ESMT_DT_ORIGINAL, ESMT_STATUS, CONDIT_ID, USUA_ID) VALUES (?, ?, 'SPA00007', 3, 1, ?, ?, 'D', ?, ?)"),
                {precad, revisao, momento, momento, kPreCondicaoAvariado, usuario});
    const auto escolheRevisao = [](frmEstimativasPre* f, const QString& revisao) {
        const int i = f->cboRevisao->findText(revisao);
        f->cboRevisao->setCurrentIndex(i);
        emit f->cboRevisao->activated(i);
        processa();
    };
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    ASSERT_EQ(f->cboRevisao->currentText(), QStringLiteral("1"));
    auto* vistoriado = f->findChild<QLineEdit*>(QStringLiteral("txtVistoriado"));
    for (const bool escolhido : {false, true}) {
        SCOPED_TRACE(escolhido ? "escolhido" : "da revisao");
        escolheRevisao(f, QStringLiteral("1"));
        EXPECT_EQ(f->parVistoriado->id().toLongLong(), kPreVistoriador);
        if (escolhido)
            preencheCabecalho(f);
        escolheRevisao(f, QStringLiteral("0"));
        EXPECT_EQ(f->parVistoriado->temEscolha(), escolhido);
        EXPECT_EQ(vistoriado->text().isEmpty(), !escolhido);
    }
    EXPECT_EQ(prompts.textos(), QStringList());
}

// The estimate moment and the condition go with their revision: one stored without them, chosen after one
// with, shows a new revision's moment and no condition (not the other's), and its save keeps the moment
// null; the other, saved untouched, keeps its seconds.
TEST_P(TelaPreEstimativa, ARevisaoSemMomentoNaoFicaComODaAnterior)
{
    const qint64 precad = devolucao();
    const QDateTime momento(QDate(2026, 3, 10), QTime(10, 15, 42));
    const QVariant nulo(QMetaType::fromType<QString>());
    for (const auto& [revisao, dt, status] : {std::tuple{0, QVariant(QMetaType::fromType<QDateTime>()), nulo},
                                              std::tuple{1, QVariant(momento), QVariant(QStringLiteral("D"))}})
        executa(QStringLiteral("INSERT INTO PRE_ESTIMATIVAS (PRECAD_ID, ESMT_REVISAO, ESMT_CODIGO, ARM_ID, ESMT_ULT_REV, ESMT_DT_REVISAO, "
                               "ESMT_DT_ORIGINAL, ESMT_STATUS, CONDIT_ID, USUA_ID) VALUES (?, ?, 'SPA00007', 3, 1, ?, ?, ?, ?, ?)"),
                {precad, revisao, dt, momento, status, kPreCondicaoAvariado, kPreVistoriador});
    const auto escolheRevisao = [](frmEstimativasPre* f, const QString& revisao) {
        const int i = f->cboRevisao->findText(revisao);
        f->cboRevisao->setCurrentIndex(i);
        emit f->cboRevisao->activated(i);
        processa();
    };
    const auto gravado = [&](int revisao) {
        const QVariant v = valor(QStringLiteral("SELECT ESMT_DT_REVISAO FROM PRE_ESTIMATIVAS WHERE PRECAD_ID = ? AND ESMT_REVISAO = ?"),
                                 {precad, revisao});
        return v.isNull() ? QStringLiteral("null") : db::Connection::dataHora(v).toString(Qt::ISODate);
    };
    const auto grava = [&](frmEstimativasPre* f) {
        prompts.limpa();
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        if (editor)
            delete editor.data();
        processa();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    };
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    ASSERT_EQ(f->cboRevisao->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->dtpDtEstimat->dateTime(), momento);
    escolheRevisao(f, QStringLiteral("0"));
    EXPECT_NE(f->dtpDtEstimat->date(), momento.date());
    EXPECT_EQ(f->dtpDtEstimat->time().second(), 0);
    EXPECT_FALSE(f->parStatus->temEscolha());
    digita(f, QStringLiteral("txtCodStatus"), QStringLiteral("D"));
    foca(f, QStringLiteral("txtReferencia"));
    processa();
    ASSERT_TRUE(f->parStatus->temEscolha());
    preencheCabecalho(f);
    grava(f);
    EXPECT_EQ(gravado(0), QStringLiteral("null"));

    escolheRevisao(f, QStringLiteral("1"));
    preencheCabecalho(f);
    grava(f);
    EXPECT_EQ(gravado(1), QStringLiteral("2026-03-10T10:15:42"));
}

// With several returns found the list is filled but not dropped: the focus stays in the box.
TEST_P(TelaPreEstimativa, OLocalizadorNaoAbreALista)
{
    devolucao();
    devolucao(QStringLiteral("MSCU1234570"));
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU12345"));
    EXPECT_EQ(f->cboContainer->count(), 2);
    EXPECT_FALSE(f->cboContainer->view()->isVisible());
    EXPECT_EQ(focado(), QStringLiteral("cboContainer"));
}

// The save's checks begin with the cargo type: with no unit loaded no cargo type can be chosen.
TEST_P(TelaPreEstimativa, GravarComecaPeloTipoDeCarga)
{
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Por favor informe o Tipo de Carga !")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS")), 0);
}

// An empty tare box leaves the unit's registered tare as it is; a typed tare is written.
TEST_P(TelaPreEstimativa, ATaraVaziaNaoApagaATaraCadastrada)
{
    devolucao();
    executa(QStringLiteral("UPDATE CONTAINER SET CNTR_TARA = 2250 WHERE CNTR_NUMERO = 'MSCU1234565'"));
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    for (auto [digitada, esperada] : {std::pair{QString(), 2250.0}, std::pair{QStringLiteral("2300"), 2300.0}}) {
        SCOPED_TRACE(digitada.toStdString());
        f->txtTara->setText(digitada);
        clica(f, QStringLiteral("cmdGravar"));
        processa();
        EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT CNTR_TARA FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU1234565'")).toDouble(), esperada);
        if (editor)
            delete editor.data();
        processa();
    }
}

// A failure forced before the commit (the log refuses its row) writes nothing: no revision, no number,
// the survey status and the unit as they were; the screen keeps its unit.
TEST_P(TelaPreEstimativa, FalhaAntesDoCommitNaoEscreveNada)
{
    const qint64 precad = devolucao();
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    preencheCabecalho(f);
    logRecusa(QStringLiteral("Estimativa"));
    clica(f, QStringLiteral("cmdGravar"));
    processa();
    // The failure's description alone, under the program's title.
    ASSERT_EQ(prompts.mensagens().size(), 1);
    EXPECT_EQ(prompts.mensagens().first().icone, Icone::Erro);
    EXPECT_EQ(prompts.mensagens().first().titulo, QStringLiteral("Quorvel"));
    EXPECT_TRUE(prompts.textos().first().contains(QStringLiteral("falha forcada")));
    EXPECT_FALSE(prompts.textos().first().front().isDigit()) << prompts.textos().first().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PRE_ESTIMATIVAS")), 0);
    EXPECT_EQ(contador(), 41);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRE_STATUS FROM PRECADRECEB WHERE PRECAD_ID = ?"), {precad}).toString(), QStringLiteral("WS"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT CNTR_MFR_DATE FROM CONTAINER WHERE CNTR_NUMERO = 'MSCU1234565'")).isNull());
    EXPECT_TRUE(aberturas.isEmpty());
    EXPECT_EQ(f->precadId(), precad);
}

// A return surveyed sound is refused and the screen cleared.
TEST_P(TelaPreEstimativa, DevolucaoVistoriadaOkRecusada)
{
    const qint64 precad = devolucao();
    executa(QStringLiteral("UPDATE PRECADRECEB SET PRE_STATUS = 'OK' WHERE PRECAD_ID = ?"), {precad});
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU"));
    EXPECT_EQ(prompts.textos(), QStringList{QStringLiteral("Container vistoriado OK !")});
    EXPECT_TRUE(f->cboContainer->isEnabled());
    EXPECT_EQ(f->cboContainer->currentText(), QString());
    EXPECT_EQ(f->precadId(), 0);
}

// The photos: two ticked, one of them gone, give a mail with the other one attached; "&Estimativa"
// prints the pre-registration's lines of the line's price table.
TEST_P(TelaPreEstimativa, FotosPorEmailEEstimativaEmPdf)
{
    QTemporaryDir pasta;
    const QString existe = pasta.filePath(QStringLiteral("a.jpg"));
    QImage(64, 48, QImage::Format_RGB32).save(existe);
    const qint64 precad = devolucao();
    executa(QStringLiteral("INSERT INTO FOTOS (PRECAD_ID, FOTO_CAMINHO, FOTO_NOME_ARQUIVO) VALUES (?, ?, 'a.jpg'), (?, ?, 'b.jpg')"),
            {precad, existe, precad, pasta.filePath(QStringLiteral("b.jpg"))});
    executa(QStringLiteral("INSERT INTO REPARO_ARMADOR (REPARM_ID, ARM_ID, SERV_ID, REPARM_DESCRICAO) VALUES (91, 3, 81, 'PAINEL LATERAL')"));
    const qint64 esmt = dados::salvaPreEstimativa(db(), primeiraGravacao(precad)).esmtId;
    dados::GravacaoLinhaPre l = linha(esmt, precad);
    l.reparmId = 91;
    dados::gravaLinhaPreEstimativa(db(), l);

    EntregaFalsa entrega;
    mail::EntregaRascunho* anterior = mail::defineEntregaEmail(&entrega);
    frmEstimativasPre* f = abre();
    ASSERT_TRUE(f);
    procura(f, QStringLiteral("MSCU1234565"));
    f->SSTab2->setCurrentIndex(1);
    processa();
    auto* lista = acha<QTreeWidget>(f, QStringLiteral("LvwImg"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
    clica(f, QStringLiteral("CmdEmail"));
    processa();
    mail::defineEntregaEmail(anterior);
    ASSERT_EQ(entrega.rascunhos.size(), 1);
    EXPECT_EQ(entrega.rascunhos[0].anexos.size(), 1);
    EXPECT_TRUE(entrega.rascunhos[0].anexos.value(0).endsWith(QStringLiteral("a.jpg")));

    QStringList pdfs;
    CapturaRelatorios captura(pdfs);
    prompts.limpa();
    clica(f, QStringLiteral("cmdVisualizar"));
    processa();
    EXPECT_TRUE(prompts.textos().isEmpty()) << prompts.textos().join(QLatin1Char('\n')).toStdString();
    report::ControleRelatorio& r = report::CSTRELATORIO();
    EXPECT_EQ(r.tituloJanela(), QStringLiteral("Estimativa - MSCU1234565"));
    EXPECT_EQ(r.parametro(QStringLiteral("PreCadastro")).toLongLong(), precad);
    EXPECT_EQ(r.parametro(QStringLiteral("Armador")).toLongLong(), kRecMsc);
    r.defineDestino(report::ControleRelatorio::Destino::Arquivo);
    QTemporaryDir saida;
    r.defineArquivoSaida(saida.filePath(QStringLiteral("estimativa.pdf")));
    r.executa();
    const QString pdf = textoDoPdf(saida.filePath(QStringLiteral("estimativa.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Estimativa Pre-Cadastro")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("PAINEL LATERAL")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("DX1N")));
    if (QWidget* previa = r.ultimaJanela())
        previa->close();
}

QV_NOS_DOIS_BANCOS(TelaPreEstimativa);

}  // namespace
