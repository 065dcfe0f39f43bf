#include "planning/frmMultInstrucao.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "planning/Andamento.h"
#include "planning/ListaDeContainers.h"
#include "planning/ParTipo.h"
#include "planning/dados/Instrucoes.h"
#include "platform/workbook/ErroPlanilha.h"
#include "shell/Sessao.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

constexpr int kTwipsPorPixel = 15;
// The most units one list holds (a grid row each, and one save).
constexpr qsizetype kMaximoDaLista = 100000;

bool recusa(const QString& mensagem, QWidget* foco = nullptr)
{
    aviso(mensagem);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace

frmMultInstrucao::frmMultInstrucao(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmMultInstrucao"));
    setWindowTitle(QStringLiteral("Instrução Múltipla"));
    setProperty("qvTopo", 200 / kTwipsPorPixel);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's
    setProperty("qvSemMaximizar", true);
    // No Enter or capitals of its own (the boxes upper-case their text once left), and a list of
    // thousands of units is not lost to a stray Esc.
    enterFica(this);
    semEscFecha(this);

    // --- the instruction
    auto* fraInstrucao = new QGroupBox(QStringLiteral("Instrução"), this);
    fraInstrucao->setObjectName(QStringLiteral("fraInstrucao"));
    auto* g = new QGridLayout(fraInstrucao);
    txtCodArm = novaCaixa(fraInstrucao, QStringLiteral("txtCodArm"), 10);
    txtCodArm->setMaximumWidth(90);
    poeCampo(g, 0, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = new ComboNome(fraInstrucao);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    cboArm->setAccessibleName(QStringLiteral("Nome do Armador"));
    cboArm->setMinimumWidth(260);
    g->addWidget(cboArm, 0, 2);
    auto* fraAtiva = new QGroupBox(QStringLiteral("Instrução ativa "), fraInstrucao);
    fraAtiva->setObjectName(QStringLiteral("fraAtiva"));
    auto* la = new QHBoxLayout(fraAtiva);
    optativSim = new QRadioButton(QStringLiteral("Sim"), fraAtiva);
    optativSim->setObjectName(QStringLiteral("optativSim"));
    optativNao = new QRadioButton(QStringLiteral("Não"), fraAtiva);
    optativNao->setObjectName(QStringLiteral("optativNao"));
    auto* grupoAtiva = new QButtonGroup(fraAtiva);
    grupoAtiva->addButton(optativSim);
    grupoAtiva->addButton(optativNao);
    la->addWidget(optativSim);
    la->addWidget(optativNao);
    g->addWidget(fraAtiva, 0, 3, 2, 1);
    txtTpInst = novaCaixa(fraInstrucao, QStringLiteral("txtTpInst"), 3);
    txtTpInst->setMaximumWidth(90);
    poeCampo(g, 1, 0, QStringLiteral("Tipo de Instrução"), txtTpInst);
    cboTpInst = new ComboNome(fraInstrucao);
    cboTpInst->setObjectName(QStringLiteral("cboTpInst"));
    cboTpInst->setAccessibleName(QStringLiteral("Nome do Tipo de Instrução"));
    g->addWidget(cboTpInst, 1, 2);
    DTPEntrada = new QDateEdit(fraInstrucao);
    DTPEntrada->setObjectName(QStringLiteral("DTPEntrada"));
    DTPEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPEntrada->setCalendarPopup(true);
    poeCampo(g, 2, 0, QStringLiteral("Data "), DTPEntrada);

    // --- the tabs
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* pagInstrucao = new QWidget(SSTab1);
    auto* li = new QVBoxLayout(pagInstrucao);
    auto* fraTexto = new QGroupBox(QStringLiteral("Instrução (Texto)"), pagInstrucao);
    auto* lt = new QVBoxLayout(fraTexto);
    rtbTexto = new QPlainTextEdit(fraTexto);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setAccessibleName(QStringLiteral("Instrução (Texto)"));
    rtbTexto->setTabChangesFocus(true);
    lt->addWidget(rtbTexto);
    li->addWidget(fraTexto);
    SSTab1->addTab(pagInstrucao, QStringLiteral("Instrução"));

    auto* pagContainers = new QWidget(SSTab1);
    auto* lc = new QVBoxLayout(pagContainers);
    auto* entrada = new QGridLayout;
    txtCntr = novaCaixa(pagContainers, QStringLiteral("txtCntr"), 11);
    txtCntr->setMaximumWidth(130);
    auto* rotuloCntr = new QLabel(QStringLiteral("Container Nº"), pagContainers);
    rotuloCntr->setBuddy(txtCntr);
    entrada->addWidget(rotuloCntr, 0, 0);
    entrada->addWidget(txtCntr, 1, 0);
    txtTpCntr = novaCaixa(pagContainers, QStringLiteral("txtTpCntr"), 10);
    txtTpCntr->setMaximumWidth(80);
    auto* rotuloTipo = new QLabel(QStringLiteral("Tipo "), pagContainers);
    rotuloTipo->setBuddy(txtTpCntr);
    entrada->addWidget(rotuloTipo, 0, 1);
    entrada->addWidget(txtTpCntr, 1, 1);
    cboTpCntr = new ComboNome(pagContainers);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    cboTpCntr->setAccessibleName(QStringLiteral("Nome do Tipo"));
    cboTpCntr->setMinimumWidth(200);
    entrada->addWidget(cboTpCntr, 1, 2);
    txtTara = novaCaixa(pagContainers, QStringLiteral("txtTara"), 6);
    txtTara->setMaximumWidth(70);
    auto* rotuloTara = new QLabel(QStringLiteral("Tara"), pagContainers);
    rotuloTara->setBuddy(txtTara);
    entrada->addWidget(rotuloTara, 0, 3);
    entrada->addWidget(txtTara, 1, 3);
    cmdRelacionar = novoBotao(pagContainers, QStringLiteral("cmdRelacionar"), QStringLiteral("&Relacionar"));
    cmdExcluirItem = novoBotao(pagContainers, QStringLiteral("cmdExcluirItem"), QStringLiteral("&Excluir"));
    entrada->addWidget(cmdRelacionar, 1, 4);
    entrada->addWidget(cmdExcluirItem, 1, 5);
    lc->addLayout(entrada);
    grdContainer = new QTableWidget(pagContainers);
    grdContainer->setObjectName(QStringLiteral("grdContainer"));
    grdContainer->setAccessibleName(QStringLiteral("Containers"));
    grdContainer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContainer->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContainer->setSelectionMode(QAbstractItemView::SingleSelection);
    grdContainer->verticalHeader()->hide();
    grdContainer->setMinimumHeight(220);
    lc->addWidget(grdContainer, 1);
    SSTab1->addTab(pagContainers, QStringLiteral("Containers"));

    auto* pagArquivo = new QWidget(SSTab1);
    auto* lq = new QVBoxLayout(pagArquivo);
    auto* caminho = new QGridLayout;
    txtCaminho = novaCaixa(pagArquivo, QStringLiteral("txtCaminho"));
    poeCampo(caminho, 0, 0, QStringLiteral("Caminho"), txtCaminho);
    cmdCaminho = novoBotao(pagArquivo, QStringLiteral("cmdCaminho"), QStringLiteral("Localizar Arquivo"));
    cmdProcessar = novoBotao(pagArquivo, QStringLiteral("cmdProcessar"), QStringLiteral("Processar Arquivos"));
    caminho->addWidget(cmdCaminho, 0, 2);
    caminho->addWidget(cmdProcessar, 0, 3);
    lq->addLayout(caminho);
    auto* fraDiv = new QGroupBox(QStringLiteral("Divergencias"), pagArquivo);
    fraDiv->setObjectName(QStringLiteral("fraDivergencias"));
    auto* ld = new QVBoxLayout(fraDiv);
    RTBText = new QPlainTextEdit(fraDiv);
    RTBText->setObjectName(QStringLiteral("RTBText"));
    RTBText->setAccessibleName(QStringLiteral("Divergencias"));
    RTBText->setReadOnly(true);
    ld->addWidget(RTBText);
    lq->addWidget(fraDiv, 1);
    SSTab1->addTab(pagArquivo, QStringLiteral("Arquivo"));

    // --- progress and buttons
    auto* fraProcesso = new QGroupBox(QStringLiteral("Processo"), this);
    fraProcesso->setObjectName(QStringLiteral("fraProcesso"));
    auto* lp = new QHBoxLayout(fraProcesso);
    ProgressBar1 = new QProgressBar(fraProcesso);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Processo"));
    lp->addWidget(ProgressBar1);
    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Processar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraInstrucao);
    l->addWidget(SSTab1, 1);
    l->addWidget(fraProcesso);
    l->addWidget(botoes);

    for (QWidget* w : std::initializer_list<QWidget*>{txtCodArm, cboArm, txtTpInst, cboTpInst, rtbTexto, txtCntr, txtTpCntr, cboTpCntr,
                                                      txtTara, txtCaminho})
        semMaiusculas(w);
    alvoF4(txtCntr);
    QWidget* ordem[] = {txtCodArm, cboArm, optativSim, optativNao, txtTpInst, cboTpInst, DTPEntrada, SSTab1, rtbTexto, txtCntr,
                        txtTpCntr, cboTpCntr, txtTara, cmdRelacionar, cmdExcluirItem, grdContainer, txtCaminho, cmdCaminho,
                        cmdProcessar, RTBText, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // --- behaviour
    // The code box takes any registered line; the list offers the active ones.
    aoPerderFoco(txtCodArm, [this](QWidget*) {
        if (!ocupado_)
            BuscaCodigoCombo(banco(), txtCodArm, cboArm, QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"),
                             QStringLiteral("ARM_CODE"), {}, QStringLiteral("ARM_ID"));
    });
    connect(cboArm, &ComboNome::abrindoLista, this, [this] {
        try {
            CarregaCombo(cboArm, banco(), QStringLiteral("ARMADOR"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                         QStringLiteral("ARM_CODE"), QStringLiteral("ARM_ATIVO = 'T'"), QStringLiteral("ARM_NOME"));
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cboArm, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            MostraCodigoCombo(cboArm, txtCodArm);
    });
    tipoInst_ = new ParTipo(txtTpInst, cboTpInst,
                            {.porCodigo = [](db::Connection& c, const QString& cod) { return dados::tipoInstrucaoPorCodigo(c, cod, false); },
                             .porNome = [](db::Connection& c, const QString& p) { return dados::tiposInstrucaoPorNome(c, p, false); },
                             .naoCadastrado = QStringLiteral("Instrução não Cadastrado !")});
    preenchimento_ = new Preenchimento(this);
    tipoCntr_ = new ParTipo(txtTpCntr, cboTpCntr,
                            {.porCodigo = [](db::Connection& c, const QString& cod) { return dados::tipoContainerPorCodigo(c, cod); },
                             .porNome = [](db::Connection& c, const QString& p) { return dados::tiposContainerPorNome(c, p); },
                             .naoCadastrado = QStringLiteral("Tipo de Conteiner não Cadastrado !")});
    aoPerderFoco(txtCntr, [this](QWidget*) {
        if (!ocupado_)
            verificaNumero();
    });
    connect(cmdRelacionar, &QPushButton::clicked, this, &frmMultInstrucao::relacionar);
    connect(cmdExcluirItem, &QPushButton::clicked, this, &frmMultInstrucao::excluirItem);
    connect(cmdCaminho, &QPushButton::clicked, this, &frmMultInstrucao::localizarArquivo);
    connect(cmdProcessar, &QPushButton::clicked, this, &frmMultInstrucao::processarArquivo);
    connect(cmdGravar, &QPushButton::clicked, this, &frmMultInstrucao::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    DTPEntrada->setDate(QDate::currentDate());
    reiniciaLista();
    reiniciaAtiva();
    SSTab1->setCurrentIndex(0);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    txtCodArm->setFocus(Qt::OtherFocusReason);
}

QStringList frmMultInstrucao::numerosListados() const
{
    QStringList r;
    for (int i = 0; i + 1 < grdContainer->rowCount(); ++i)
        if (const QTableWidgetItem* it = grdContainer->item(i, 0))
            r << it->text();
    return r;
}

void frmMultInstrucao::reiniciaLista()
{
    grdContainer->clear();
    grdContainer->setColumnCount(4);
    grdContainer->setRowCount(1);   // the empty row where the next unit goes
    grdContainer->setHorizontalHeaderLabels(
        {QStringLiteral("Container"), QStringLiteral("Code"), QStringLiteral("Tipo Container"), QStringLiteral("Tara")});
    const int larguras[] = {1500, 500, 2000, 600};
    for (int i = 0; i < 4; ++i)
        grdContainer->setColumnWidth(i, larguras[i] / kTwipsPorPixel + 20);
    listados_.clear();
}

void frmMultInstrucao::reiniciaAtiva()
{
    // Neither answer chosen: the user must say whether the instruction is active.
    auto* grupo = optativSim->group();
    if (grupo)
        grupo->setExclusive(false);
    optativSim->setChecked(false);
    optativNao->setChecked(false);
    if (grupo)
        grupo->setExclusive(true);
}

void frmMultInstrucao::adicionaLinha(const QString& numero, const QString& codigo, const QString& tipo, const QString& tara)
{
    const int linha = grdContainer->rowCount() - 1;
    const QString textos[] = {numero, codigo, tipo, tara};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        item->setTextAlignment(c == 3 ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
        grdContainer->setItem(linha, c, item);
    }
    grdContainer->setRowCount(linha + 2);
    ++listados_[numero];
}

QString frmMultInstrucao::falhaDoNumero(const QString& numero)
{
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        return QStringLiteral("Número errado !");
    if (numero.size() != 11)
        return QStringLiteral("Numero errado !");
    // This screen takes the ISO 6346 digit for every owner.
    if (numero.at(10) != QString::number(DigitoCntr(numero)).at(0))
        return QStringLiteral("Digito errado !");
    return {};
}

void frmMultInstrucao::verificaNumero()
{
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    txtCntr->setText(numero);
    const QString falha = falhaDoNumero(numero);
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    CopiaClipboard(txtCntr);
    // Another unit's type: the previous unit's goes first, so a unit without one never takes it.
    tipoCntr_->novaConsulta(*preenchimento_);
    if (const std::optional<dados::UnidadeDaInstrucao> u = dados::unidadeRegistrada(banco(), numero))
        tipoCntr_->preencheNovaLinha(*preenchimento_, u->codigoTipo);
}

void frmMultInstrucao::relacionar()
{
    const QString numero = NormalizaCntr(txtCntr->text());
    if (numero.isEmpty()) {
        recusa(QStringLiteral("Por favor informar o Container !"), txtCntr);
        return;
    }
    // The number is tested here too: a refused number must not reach the list by a click.
    if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
        recusa(falha, txtCntr);
        return;
    }
    if (!tipoCntr_->temEscolha()) {
        recusa(QStringLiteral("Por favor informar o Tipo do Container !"), cboTpCntr);
        return;
    }
    const std::optional<double> tara = leNumero(aparaEspacos(txtTara->text()));
    if (!tara) {
        recusa(QStringLiteral("Tara inválida !"), txtTara);
        return;
    }
    if (listados_.contains(numero)) {
        aviso(QStringLiteral("Container já relacionado !"));
        txtCntr->clear();
        tipoCntr_->limpa();
        txtTara->clear();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    adicionaLinha(numero, txtTpCntr->text().trimmed(), cboTpCntr->currentText().trimmed(), aparaEspacos(txtTara->text()));
    grdContainer->setCurrentCell(grdContainer->rowCount() - 2, 0);
    // The boxes are emptied for the next unit; the focus stays where the user put it.
    txtCntr->clear();
    tipoCntr_->limpa();
    txtTara->clear();
}

void frmMultInstrucao::excluirItem()
{
    if (grdContainer->rowCount() <= 1) {
        aviso(QStringLiteral("Por favor informar os Containers !"));
        return;
    }
    const int linha = grdContainer->currentRow();
    // The empty last row (or no row chosen): nothing to remove.
    if (linha < 0 || linha >= grdContainer->rowCount() - 1)
        return;
    if (const QTableWidgetItem* it = grdContainer->item(linha, 0)) {
        const auto n = listados_.find(it->text());
        if (n != listados_.end() && --*n <= 0)
            listados_.erase(n);
    }
    grdContainer->removeRow(linha);
}

void frmMultInstrucao::localizarArquivo()
{
    // Giving up the choice leaves the path as it was.
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Localizar Arquivo"), QDir::homePath(),
        QStringLiteral("Arquivos Excel (*.XLS);;Arquivos Texto (*.xls);;Todos os Arquivos (*.*)"));
    if (!arquivo.isEmpty())
        txtCaminho->setText(QDir::toNativeSeparators(arquivo));
}

bool frmMultInstrucao::confereCabecalho(bool comCaminho)
{
    if (cboArm->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor informar o Armador !"), txtCodArm);
    if (comCaminho) {
        // Only a box left empty is a missing path; one of blanks is a path of the wrong form.
        if (txtCaminho->text().isEmpty())
            return recusa(QStringLiteral("Você precisa digitar o caminho !"), txtCaminho);
        // A whole path (a drive or the root), not one relative to wherever the program runs.
        const QString caminho = txtCaminho->text().trimmed();
        if (caminho.isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(caminho)))
            return recusa(QStringLiteral("Você precisa digitar o caminho certo !"), txtCaminho);
    }
    if (!optativSim->isChecked() && !optativNao->isChecked())
        return recusa(QStringLiteral("Por favor informar se a Instrução está Ativa ou Não!"));
    if (!tipoInst_->temEscolha())
        return recusa(QStringLiteral("Por favor informar o Tipo de Instrução !"), cboTpInst);
    // A text of blanks or line breaks is a text: only an empty box is refused.
    if (rtbTexto->toPlainText().isEmpty()) {
        SSTab1->setCurrentIndex(0);
        return recusa(QStringLiteral("Por favor informar a Instrução !"), rtbTexto);
    }
    return true;
}

void frmMultInstrucao::processarArquivo()
{
    if (!confereCabecalho(true))
        return;
    const QString caminho = QDir::fromNativeSeparators(txtCaminho->text().trimmed());
    LeituraDaPlanilha lida;
    // The failure's words: the file's own message, or the program's for anything else.
    const auto diz = [](const std::exception& e) {
        if (const auto* p = dynamic_cast<const planilha::ErroPlanilha*>(&e))
            erro(p->mensagem());
        else
            erro(descricaoDaFalha(e));
    };
    ocupado_ = true;
    std::exception_ptr falhou;
    {
        // The failure is told once the run has let the screen go, so that its message takes input.
        // The rows are counted first, so the bar runs from 0 to that count, one step a listed unit.
        try {
            qint64 total = 0;
            {
                Ampulheta a;
                total = contaLinhasDaLista(caminho);
            }
            AndamentoNaBarra andamento(ProgressBar1, total);
            lida = leListaDeContainers(banco(), caminho, kMaximoDaLista - (grdContainer->rowCount() - 1),
                                       [&](qint64 listados) { return andamento.avanca(listados); });
        } catch (const std::exception&) {
            falhou = std::current_exception();
        }
    }
    ocupado_ = false;
    if (falhou) {
        try {
            std::rethrow_exception(falhou);
        } catch (const std::exception& e) {
            diz(e);
        }
        return;
    }
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);

    if (lida.excedeu) {
        aviso(QStringLiteral("A lista aceita no máximo %1 containers: divida a planilha !").arg(kMaximoDaLista));
        return;
    }
    // Every refused row, whole, with its reason, in the divergence box (which keeps the lines of earlier
    // reads); the rows read go after those already listed, repeated numbers included. A read that failed
    // part-way keeps what it read before the failure, and then says why it stopped.
    QStringList linhas;
    for (const LinhaRecusada& r : std::as_const(lida.recusadas))
        linhas << r.texto();
    if (!linhas.isEmpty())
        RTBText->appendPlainText(linhas.join(QLatin1Char('\n')));
    if (!lida.aceitos.isEmpty()) {
        Ampulheta a;
        grdContainer->setUpdatesEnabled(false);
        for (const ContainerDaPlanilha& c : std::as_const(lida.aceitos))
            adicionaLinha(c.numero, c.codigoTipo, c.nomeTipo, QStringLiteral("0"));
        grdContainer->setUpdatesEnabled(true);
        grdContainer->setCurrentCell(grdContainer->rowCount() - 2, 0);
    }
    if (lida.falha) {
        try {
            std::rethrow_exception(lida.falha);
        } catch (const std::exception& e) {
            diz(e);
        } catch (...) {
            erro(QStringLiteral("A leitura da planilha falhou."));
        }
        return;
    }
    informacao(QStringLiteral("Processo Finalizado !"));
}

void frmMultInstrucao::gravar()
{
    dados::InstrucaoMultipla instrucao;
    QList<dados::UnidadeDaLista> unidades;
    dados::ResumoMultipla resumo;
    Gravacao(this)
        .verifica([&] {
            if (!confereCabecalho(false))
                return false;
            if (grdContainer->rowCount() <= 1)
                return recusa(QStringLiteral("Por favor informar os Containers !"));
            if (dataDigitadaInvalida(DTPEntrada))
                return recusa(QStringLiteral("Data Invalida !"), DTPEntrada);
            if (!pergunta(QStringLiteral(" Deseja realmente gerar a Instrução Múltipla ? ")))
                return false;
            instrucao.armadorId = cboArm->itemData(cboArm->currentIndex()).toLongLong();
            instrucao.tipoInstrucaoId = tipoInst_->id();
            instrucao.data = DTPEntrada->date();
            instrucao.ativa = optativSim->isChecked();
            instrucao.texto = rtbTexto->toPlainText();
            instrucao.usuario = sessao().UsuarioLogin;
            const int n = grdContainer->rowCount() - 1;
            unidades.reserve(n);
            for (int i = 0; i < n; ++i) {
                const auto texto = [&](int c) {
                    const QTableWidgetItem* it = grdContainer->item(i, c);
                    return it ? it->text().trimmed() : QString();
                };
                const std::optional<double> tara = leNumero(texto(3));
                unidades.append({texto(0), texto(1), tara ? QVariant(*tara) : QVariant()});
            }
            return true;
        })
        .grava([&](db::Connection& c) {
            ocupado_ = true;
            AndamentoNaBarra andamento(ProgressBar1, unidades.size());
            try {
                resumo = dados::gravaInstrucaoMultipla(c, instrucao, unidades, [&](qint64 feitas, qint64) { andamento.avanca(feitas); });
            } catch (...) {
                ocupado_ = false;
                throw;
            }
            ocupado_ = false;
        })
        .depois([&] {
            aviso(QStringLiteral("Processamento realizado com sucesso !"));
            reinicia();
        })
        .executa();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
}

void frmMultInstrucao::reinicia()
{
    rtbTexto->clear();
    reiniciaLista();
    SSTab1->setCurrentIndex(0);
    txtCaminho->clear();
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    // The line is chosen again for the next list; the instruction type and the date stay.
    txtCodArm->clear();
    {
        const QSignalBlocker b(cboArm);
        cboArm->clear();
        cboArm->setEditText(QString());
    }
    reiniciaAtiva();
}

}  // namespace qv::plan
