/*
 * Lists the stored configurations and edits one of them, or a new one, in a second form. frmConf
 * fills its grid from the database and opens frmZIRConf with the chosen row's id, or with 0 for a
 * new row. frmZIRConf builds its boxes first, then binds them to columns through campos, and only
 * then loads the row; loading, checking and saving go through those bindings. While it is open the
 * list is disabled, and after a save it reloads the list before closing.
 */
#include "admin/frmConf.h"

#include "admin/dados/Configuracoes.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFontDatabase>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

namespace {

// Digits fill the marks from left to right: 12345678901234 becomes 12.345.678/9012-34.
const QString kCnpj = QStringLiteral("##.###.###/####-##");

// A target of two decimals as the form shows it ("1.234,50").
QString comDuasCasas(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// List

frmConf::frmConf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConf"));
    setWindowTitle(QStringLiteral("Configuração - Cadastro"));
    setProperty("qvSemMaximizar", true);

    modelo_ = new QStandardItemModel(0, 3, this);
    modelo_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Codigo"), QStringLiteral("Firma")});
    grdConfig = new QTableView(this);
    grdConfig->setObjectName(QStringLiteral("grdConfig"));
    // Reuses the title, so it has to come after setWindowTitle.
    grdConfig->setAccessibleName(windowTitle());
    grdConfig->setModel(modelo_);
    grdConfig->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdConfig->setSelectionMode(QAbstractItemView::SingleSelection);
    grdConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConfig->verticalHeader()->hide();
    grdConfig->setColumnWidth(0, 60);
    grdConfig->setColumnWidth(1, 100);
    grdConfig->setColumnWidth(2, 340);
    grdConfig->setMinimumSize(530, 220);

    cmdIncluir = novoBotao(this, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(this, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdIncluir);
    botoes->addWidget(cmdAlterar);
    botoes->addStretch();
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(grdConfig, 1);
    tudo->addLayout(botoes);
    tudo->setSizeConstraint(QLayout::SetFixedSize);

    // 0 asks for a new row: frmZIRConf loads nothing for an id that is not positive.
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreEdicao(0); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] {
        const QModelIndex i = grdConfig->currentIndex();
        // Without a current row there is nothing to alter, and item() below would be asked for row
        // -1.
        if (modelo_->rowCount() == 0 || !i.isValid())
            return;
        // The id is read back from the text of column 0, so recarrega has to keep putting it in
        // that column.
        abreEdicao(modelo_->item(i.row(), 0)->text().toInt());
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    recarrega();
}

// Replaces the whole grid with what the database holds now. It runs when the list is built and
// again after a save in frmZIRConf; the first row becomes the current one, whichever was current
// before.
void frmConf::recarrega()
{
    Ampulheta a;
    try {
        const QList<dados::LinhaConfiguracao> linhas = dados::listaConfiguracoes(banco());
        // The rows go only once the query has answered, so a read that throws leaves the old ones
        // in place. removeRows also keeps the header labels, which clear() would drop.
        modelo_->removeRows(0, modelo_->rowCount());
        for (const dados::LinhaConfiguracao& l : linhas)
            modelo_->appendRow({new QStandardItem(QString::number(l.id)), new QStandardItem(aparaEspacos(l.depotCode)),
                                new QStandardItem(aparaEspacos(l.firma))});
        if (modelo_->rowCount() > 0)
            grdConfig->setCurrentIndex(modelo_->index(0, 0));
    } catch (const std::exception& e) {
        // The object lasts to the end of the function, past this block, so it is undone by hand
        // before the message is shown.
        a.restaura();
        mostraFalha(e);
    }
}

// Keeps to one edit form at a time: while edicao_ is set, a further call brings that form to the
// front and ignores the id it was given.
void frmConf::abreEdicao(int id)
{
    if (edicao_) {
        edicao_->raise();
        return;
    }
    auto* e = new frmZIRConf(this, id);
    edicao_ = e;
    reg::mostraFormularioFilho(e, this, 100, true);
}

// ---------------------------------------------------------------------------------------------------
// Edit form

QLineEdit* frmZIRConf::caixa(QWidget* pai, const QString& nome, int maximo)
{
    return novaCaixa(pai, nome, maximo);
}

// The order of the steps matters. The boxes of all tabs are created first; the fields are bound
// next, because each binding needs its box; carrega comes last, because it asks campos which
// columns to read. A box added to a tab is neither loaded nor saved until it gets a field further
// down.
frmZIRConf::frmZIRConf(frmConf* lista, int id, QWidget* parent) : QWidget(parent), lista_(lista), id_(id)
{
    setObjectName(QStringLiteral("frmZIRConf"));
    // The stored row's number and masked boxes fill through the form's place (the fields' own and the
    // values of two decimals below).
    new Preenchimento(this);
    setWindowTitle(QStringLiteral("Configuração do Sistema"));
    setProperty("qvSemMaximizar", true);

    // Two tab sets stand one above the other: SSTab2, on top, has the company and operational
    // pages, and SSTab1, below, has the interchange, target and message pages.
    auto* SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // Tab "Dados da Empresa".
    auto* empresa = new QWidget;
    auto* ge = new QGridLayout(empresa);
    auto* txtApelido = caixa(empresa, QStringLiteral("txtApelido"), 24);
    auto* txtApelidoCompleto = caixa(empresa, QStringLiteral("txtApelidoCompleto"), 48);
    auto* txtNome = caixa(empresa, QStringLiteral("txtNome"), 48);
    auto* txtEnd2 = caixa(empresa, QStringLiteral("txtEnd2"), 48);
    auto* txtEnd3 = caixa(empresa, QStringLiteral("txtEnd3"), 48);
    auto* txtCep = caixa(empresa, QStringLiteral("txtCep"), 48);
    auto* rozCNPJ = caixa(empresa, QStringLiteral("rozCNPJ"), 0);
    lbIntercambio = new QLabel(empresa);
    lbIntercambio->setObjectName(QStringLiteral("lbIntercambio"));
    lbIntercambio->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* txtEmail = caixa(empresa, QStringLiteral("txtEmail"), 100);
    txtDepot = caixa(empresa, QStringLiteral("txtDepot"), 0);
    txtDepot->setMaximumWidth(110);
    cboDepot = new ComboNome(empresa);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    cboDepot->setAccessibleName(QStringLiteral("Nome do depósito"));
    cboDepot->setMinimumWidth(260);
    poeCampo(ge, 0, 0, QStringLiteral("Apelido"), txtApelido, 2);
    poeCampo(ge, 1, 0, QStringLiteral("Dados do Apelido"), txtApelidoCompleto, 2);
    poeCampo(ge, 2, 0, QStringLiteral("Razão Social"), txtNome, 2);
    poeCampo(ge, 3, 0, QStringLiteral("Endereço "), txtEnd2, 2);
    poeCampo(ge, 4, 0, QStringLiteral("Telefones"), txtEnd3, 2);
    poeCampo(ge, 5, 0, QStringLiteral("CEP/Cidade/Estado"), txtCep, 2);
    poeCampo(ge, 6, 0, QStringLiteral("CNPJ"), rozCNPJ);
    poeCampo(ge, 7, 0, QStringLiteral("Nº Intercambio"), lbIntercambio);
    poeCampo(ge, 8, 0, QStringLiteral("Email do Atendimento"), txtEmail, 2);
    poeCampo(ge, 9, 0, QStringLiteral("Deposito"), txtDepot);
    // Has no caption of its own: it shares the row of txtDepot, as the two show the name and the
    // code of one depot.
    ge->addWidget(cboDepot, 9, 2);
    ge->setColumnStretch(2, 1);
    // The page was made without a parent. addTab takes it over, so from here on it belongs to the
    // form's widget tree and is deleted with it.
    SSTab2->addTab(empresa, QStringLiteral("Dados da Empresa"));

    // Tab "Operacional".
    auto* operacional = new QWidget;
    auto* go = new QGridLayout(operacional);
    auto* txtCopiaInterIn = caixa(operacional, QStringLiteral("txtCopiaInterIn"), 1);
    auto* txtCopiaInterOut = caixa(operacional, QStringLiteral("txtCopiaInterOut"), 1);
    auto* txtRecusa = caixa(operacional, QStringLiteral("txtRecusa"), 1);
    auto* txtCopiaPreRec = caixa(operacional, QStringLiteral("txtCopiaPreRec"), 1);
    auto* txtCopiaPreLibDry = caixa(operacional, QStringLiteral("txtCopiaPreLibDry"), 1);
    auto* txtCopiaPreLibRef = caixa(operacional, QStringLiteral("txtCopiaPreLibRef"), 1);
    // Five characters bind typing only: the load shows the whole formatted value ("1.234,50").
    auto* txtVlDiesel = caixa(operacional, QStringLiteral("txtVlDiesel"), 0);
    limiteAoDigitar(txtVlDiesel, 5);
    auto* txtNomeImp = caixa(operacional, QStringLiteral("txtNomeImp"), 200);
    auto* txtPath = caixa(operacional, QStringLiteral("txtPath"), 200);
    auto* txtPathTermo = caixa(operacional, QStringLiteral("txtPathTermo"), 200);
    auto* txtPathMobile = caixa(operacional, QStringLiteral("txtPathMobile"), 200);
    auto* chkTabRepOff = new QCheckBox(QStringLiteral("Desativar Status OFF tabela de Reparo"), operacional);
    chkTabRepOff->setObjectName(QStringLiteral("chkTabRepOff"));
    for (QLineEdit* c : {txtCopiaInterIn, txtCopiaInterOut, txtRecusa, txtCopiaPreRec, txtCopiaPreLibDry, txtCopiaPreLibRef, txtVlDiesel})
        c->setMaximumWidth(90);
    poeCampo(go, 0, 0, QStringLiteral("No.Copias Intercambio Entrada"), txtCopiaInterIn);
    poeCampo(go, 1, 0, QStringLiteral("No.Copias Intercambio Saida"), txtCopiaInterOut);
    poeCampo(go, 2, 0, QStringLiteral("No. Copias Recusa"), txtRecusa);
    poeCampo(go, 3, 0, QStringLiteral("No.Copias PreCadastro Recebimento"), txtCopiaPreRec);
    // One caption over the two tickets' boxes, each with its own label.
    go->addWidget(new QLabel(QStringLiteral("No.Copias PreCadastro Liberação"), operacional), 4, 0, 1, 2);
    poeCampo(go, 5, 0, QStringLiteral("Dry"), txtCopiaPreLibDry);
    poeCampo(go, 6, 0, QStringLiteral("Ref"), txtCopiaPreLibRef);
    poeCampo(go, 7, 0, QStringLiteral("Valor Diesel"), txtVlDiesel);
    poeCampo(go, 8, 0, QStringLiteral("Nome Imp.Bobina"), txtNomeImp, 2);
    poeCampo(go, 9, 0, QStringLiteral("Local das Fotos / Desktop"), txtPath, 2);
    poeCampo(go, 10, 0, QStringLiteral("Local do Termo / Desktop"), txtPathTermo, 2);
    poeCampo(go, 11, 0, QStringLiteral("Local das Fotos / Mobile"), txtPathMobile, 2);
    go->addWidget(chkTabRepOff, 12, 0, 1, 3);
    go->setColumnStretch(2, 1);
    SSTab2->addTab(operacional, QStringLiteral("Operacional"));

    // Tab "Intercambio de Exportação": the text under a ruler of the 48 columns of a printed line.
    auto* exportacao = new QWidget;
    auto* gx = new QVBoxLayout(exportacao);
    auto* regua = new QLabel(QStringLiteral("123456789012345678901234567890123456789012345678"), exportacao);
    regua->setObjectName(QStringLiteral("lblRegua"));
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    regua->setFont(fixa);
    auto* rotuloRegua = new QLabel(QStringLiteral("Régua de ajuda"), exportacao);
    auto* RtBMsgOut = new QPlainTextEdit(exportacao);
    RtBMsgOut->setObjectName(QStringLiteral("RtBMsgOut"));
    RtBMsgOut->setFont(fixa);
    // Makes room for the ruler's 48 digits in the same fixed font, plus the frame on both sides
    // and 8 pixels to spare. Ruler and box must keep the same font, or the ruler no longer
    // measures the text.
    RtBMsgOut->setFixedWidth(QFontMetrics(fixa).horizontalAdvance(regua->text()) + 2 * RtBMsgOut->frameWidth() + 8);
    auto* rotuloTexto = new QLabel(QStringLiteral("Texto do Intercambio "), exportacao);
    rotuloTexto->setBuddy(RtBMsgOut);
    // Enter moves on (and Esc closes) from the interchange text as from any field but RtxtInst.
    enterAvanca(RtBMsgOut);
    gx->addWidget(rotuloRegua);
    gx->addWidget(regua);
    gx->addWidget(rotuloTexto);
    gx->addWidget(RtBMsgOut, 1);
    SSTab1->addTab(exportacao, QStringLiteral("Intercambio de Exportação"));

    // Tab "Metas".
    auto* metas = new QWidget;
    auto* gm = new QGridLayout(metas);
    auto* txtRepCntrs = caixa(metas, QStringLiteral("txtRepCntrs"), 9);
    auto* txtOpEnt = caixa(metas, QStringLiteral("txtOpEnt"), 12);
    auto* txtOpSai = caixa(metas, QStringLiteral("txtOpSai"), 12);
    auto* txtInsCntr = caixa(metas, QStringLiteral("txtInsCntr"), 12);
    auto* txtRotCntrs = caixa(metas, QStringLiteral("txtRotCntrs"), 9);
    auto* txtTempMedioRep = caixa(metas, QStringLiteral("txtTempMedioRep"), 12);
    auto* txtQtdRepDia = caixa(metas, QStringLiteral("txtQtdRepDia"), 12);
    auto* txtMedRepPessoas = caixa(metas, QStringLiteral("txtMedRepPessoas"), 9);
    auto* txtMediaPesRep = caixa(metas, QStringLiteral("txtMediaPesRep"), 9);
    poeCampo(gm, 0, 0, QStringLiteral("Reparo de Containers"), txtRepCntrs);
    poeCampo(gm, 1, 0, QStringLiteral("Tempo de Operação de Entrada"), txtOpEnt);
    poeCampo(gm, 2, 0, QStringLiteral("Tempo de Operação de Saída"), txtOpSai);
    poeCampo(gm, 3, 0, QStringLiteral("Inspeção de Containers"), txtInsCntr);
    poeCampo(gm, 4, 0, QStringLiteral("Rotatividade de Containers"), txtRotCntrs);
    poeCampo(gm, 5, 0, QStringLiteral("Tempo Médio de Reparo"), txtTempMedioRep);
    poeCampo(gm, 6, 0, QStringLiteral("Quantidade Reparados / Dia"), txtQtdRepDia);
    poeCampo(gm, 7, 0, QStringLiteral("Numero de Pessoas no Reparo"), txtMedRepPessoas);
    poeCampo(gm, 8, 0, QStringLiteral("Méta de Pessoas para o Reparo"), txtMediaPesRep);
    SSTab1->addTab(metas, QStringLiteral("Metas"));

    // Tab "Metas/Operacional": daily quantities per size.
    auto* metasOp = new QWidget;
    auto* gq = new QGridLayout(metasOp);
    // Each box with its own caption: the row's target and the size.
    struct LinhaMeta {
        // tag goes into the column's name and caixa into the box's object name. They are kept
        // apart because they can differ: the VA row has boxes named with VisAv.
        const char* tag;
        const char* caixa;
        // The captions stand in the order 20, 40, Teus, the same as colunas below, since the loop
        // uses one index for both.
        const char16_t* rotulos[3];
    };
    static constexpr LinhaMeta kMetas[] = {
        {"GI", "GI", {u"Gate In / 20Pés", u"Gate In / 40Pés", u"Gate In / Teus"}},
        {"GO", "GO", {u"Gate Out / 20Pés", u"Gate Out / 40Pés", u"Gate Out / Teus"}},
        {"VI", "Vis", {u"Vistoriados 20Pés", u"Vistoriados 40Pés", u"Vistoriados / Teus"}},
        {"VA", "VisAv", {u"Vistoriados Av.20Pés", u"Vistoriados Av.40Pés", u"Vistoriados Av./ Teus"}},
        {"VO", "VisOK", {u"Vistoriados OK 20Pés", u"Vistoriados OK 40Pés", u"Vistoriados OK / Teus"}},
        {"AR", "AgAut", {u"Ag.Autorização 20Pés", u"Ag.Autorização 40Pés", u"Ag.Autorização / Teus"}},
        {"RP", "Rp", {u"Reparados 20Pés", u"Reparados 40Pés", u"Reparados / Teus"}},
        {"CP", "Cap", {u"Capacidade 20Pés", u"Capacidade 40Pés", u"Capacidade / Teus"}},
    };
    // Keeps each box with its column, because the fields are bound only after all the tabs exist.
    // The key filter goes through the same list.
    QList<std::pair<QLineEdit*, QString>> caixasMetas;
    // The count comes from the table, so a new line in kMetas brings its three boxes, their fields
    // and their key filters with it; the three columns it names must then exist in the database.
    for (int i = 0; i < int(std::size(kMetas)); ++i) {
        const LinhaMeta& m = kMetas[i];
        const QString base = QString::fromLatin1(m.caixa), tag = QString::fromLatin1(m.tag);
        const QList<std::pair<QString, QString>> colunas{{QStringLiteral("20Pes"), QStringLiteral("_20PES_QTD")},
                                                         {QStringLiteral("40Pes"), QStringLiteral("_40PES_QTD")},
                                                         {QStringLiteral("Teus"), QStringLiteral("_TEUS_QTD")}};
        for (int j = 0; j < colunas.size(); ++j) {
            // With i = 2 and j = 1 the box is txtVis40Pes, captioned "Vistoriados 40Pés", placed
            // in grid row 2 from column 2 on, and its column is CONF_VI_40PES_QTD.
            auto* c = caixa(metasOp, QStringLiteral("txt") + base + colunas[j].first, 9);
            c->setMaximumWidth(90);
            poeCampo(gq, i, 2 * j, QString::fromUtf16(m.rotulos[j]), c);
            caixasMetas.append({c, QStringLiteral("CONF_") + tag + colunas[j].second});
        }
    }
    SSTab1->addTab(metasOp, QStringLiteral("Metas/Operacional"));

    // Tab "Msg App/Celular": every key, Enter and Esc included, belongs to the box.
    auto* mensagem = new QWidget;
    auto* gmsg = new QVBoxLayout(mensagem);
    auto* RtxtInst = new QPlainTextEdit(mensagem);
    RtxtInst->setObjectName(QStringLiteral("RtxtInst"));
    RtxtInst->setAccessibleName(QStringLiteral("Mensagem do aplicativo"));
    gmsg->addWidget(RtxtInst);
    SSTab1->addTab(mensagem, QStringLiteral("Msg App/Celular"));
    semEscFecha(RtxtInst);
    // Keys pass as typed in every box of the form: the save upper-cases the columns stored so.
    for (QWidget* w : findChildren<QLineEdit*>())
        semMaiusculas(w);
    // These two are QPlainTextEdit, so the search for QLineEdit passes them by and they are named
    // here. That search finds only what is already in the form's tree: it has to stay after the
    // last addTab, and a box created later would be missed.
    for (QWidget* w : std::initializer_list<QWidget*>{RtBMsgOut, RtxtInst})
        semMaiusculas(w);

    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdGravar);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(SSTab2);
    tudo->addWidget(SSTab1);
    tudo->addLayout(botoes);

    // The fields, in the order the save checks them.
    depot_ = new ParCodigoNome(txtDepot, cboDepot,
                               {.tabela = QStringLiteral("DEPOSITOS"), .campoCodigo = QStringLiteral("DEPOT_CODE"),
                                .campoNome = QStringLiteral("DEPOT_NOME"), .campoId = QStringLiteral("DEPOT_ID")});
    // The code box and the name combo stand for one value, the depot's id. gravar takes it from
    // depot_->id() and passes it to the save as an argument of its own.
    campos.par(depot_, QStringLiteral("DEPOT_ID")).obrigatorio(QStringLiteral("Favor informar o Deposito !"));
    // The company's texts keep their blanks: capitals without apostrophes, shown as stored (the
    // registered name trimmed).
    const unsigned textoEmpresa = Maiusculas | SemApostrofos;
    campos.texto(txtApelido, QStringLiteral("CONF_APELIDO")).normaliza(textoEmpresa).semAparar().obrigatorio(QStringLiteral("Favor informar o Apelido !")).vazioSoAparado();
    campos.texto(txtApelidoCompleto, QStringLiteral("CONF_APELIDO_COMP"))
        .normaliza(textoEmpresa)
        .semAparar()
        .obrigatorio(QStringLiteral("Favor informar o Apelido Completo !"))
        .vazioSoAparado();
    const unsigned caminho = AparaEspacos | SemApostrofos;
    // The two folder checks leave the focus where it is.
    campos.texto(txtPath, QStringLiteral("CONF_PATH")).normaliza(caminho).obrigatorio(QStringLiteral("Favor informar local das fotos !")).vazioSoAparado().focoFica();
    campos.texto(txtPathTermo, QStringLiteral("CONF_TERMO_LOCAL"))
        .normaliza(caminho)
        .obrigatorio(QStringLiteral("Favor informar local do Termo !"))
        .vazioSoAparado()
        .focoFica();
    // Of the three folders, this is the one that may be left out: it has no required message.
    campos.texto(txtPathMobile, QStringLiteral("CONF_PATH_COLETOR")).normaliza(caminho);
    campos.texto(txtNome, QStringLiteral("CONF_FIRMA")).normaliza(textoEmpresa).aoCarregar(Maiusculas | AparaEspacos).guardaBrancos();
    campos.texto(txtEnd2, QStringLiteral("CONF_ENDERECO")).normaliza(textoEmpresa).semAparar().guardaBrancos();
    campos.texto(txtEnd3, QStringLiteral("CONF_TELEFONES")).normaliza(textoEmpresa).semAparar().guardaBrancos();
    campos.texto(txtCep, QStringLiteral("CONF_CEP")).normaliza(textoEmpresa).semAparar().guardaBrancos();
    // The CNPJ's mask comes with a stored row (null included); a new row's box takes what is typed.
    campos.mascara(rozCNPJ, QStringLiteral("CONF_CGC"), kCnpj).guardaComoMostra().mascaraSoAoCarregar();
    campos.rotulo(lbIntercambio, QStringLiteral("CONF_INTERCAMBIO"));
    campos.texto(txtEmail, QStringLiteral("CONF_EMAIL"));
    // Copy counts: "0" put in front of the text, so an empty box stores 0 and a signed text is no
    // number.
    for (auto [c, coluna] : std::initializer_list<std::pair<QLineEdit*, const char*>>{{txtCopiaInterIn, "CONF_COPIA_INTER_IN"},
                                                                                     {txtCopiaInterOut, "CONF_COPIA_INTER_OUT"},
                                                                                     {txtRecusa, "CONF_COPIA_RECUSA"},
                                                                                     {txtCopiaPreRec, "CONF_COPIA_INTER_PRE_IMP"},
                                                                                     {txtCopiaPreLibDry, "CONF_COPIA_INTER_PRE_EXP_DRY"},
                                                                                     {txtCopiaPreLibRef, "CONF_COPIA_INTER_PRE_EXP_REF"}})
        campos.inteiro(c, QString::fromLatin1(coluna)).vazioNulo(false).zeroNaFrente();
    // The filter works on what is typed; the integer field above still decides at the save whether
    // the text is a number.
    for (QLineEdit* c : {txtCopiaInterIn, txtCopiaInterOut, txtRecusa, txtCopiaPreRec, txtCopiaPreLibDry, txtCopiaPreLibRef})
        filtroNumerico(c, kTituloPadrao);
    // carrega goes through this list after filling the form and writes 0 in the boxes that came
    // out empty. The whole targets join it further down.
    zeroSeNulo_ = {txtCopiaInterIn, txtCopiaInterOut, txtCopiaPreRec, txtCopiaPreLibDry, txtCopiaPreLibRef};
    campos.texto(txtNomeImp, QStringLiteral("CONF_PRINT"));
    campos.marca(chkTabRepOff, QStringLiteral("CONF_TAB_REP_OFF"), QStringLiteral("T"), QStringLiteral("F"));
    // Blanks are kept because they place the words under the columns of the ruler; apostrophes are
    // all that is taken out.
    campos.texto(RtBMsgOut, QStringLiteral("CONF_TXT_INTERCAMBIO")).normaliza(SemApostrofos).semAparar().vazioNulo();
    // The app's message goes as it was written, with the apostrophes that the interchange text
    // loses.
    campos.texto(RtxtInst, QStringLiteral("CONF_MSG_MOBILE_PUBLIC_AREA")).normaliza(SemNormalizar).semAparar();

    // Values of two decimals: shown "1.234,50" (0,00 when none), written only when the box is not
    // blank. While the box shows the stored value, that value is written back as stored (more
    // decimals than the box shows, a sign the diesel box would refuse).
    const auto duasCasas = [this](QLineEdit* c, const QString& coluna, bool semSinal = false) {
        // Three functions make up the field: the first shows a stored value, the second gives the
        // value to save, the third empties the box. They are still called after the constructor
        // has returned, so they hold c and semSinal by value; a reference to either would be left
        // dangling.
        campos.proprio(
            c, coluna,
            [c](const QVariant& v) {
                // A null is turned into 0.0 first, so the box reads 0,00. The value is handed over
                // together with its text because the text loses decimals: a stored 3.14159 shows
                // as 3,14.
                const QVariant guardado = v.isNull() ? QVariant(0.0) : v;
                Preenchimento::doFormulario(c)->preenche(c, guardado, Preenchimento::Modo::Correcao, comDuasCasas(guardado.toDouble()));
            },
            [c, semSinal]() -> std::optional<QVariant> {
                // This has to come before the text is read. With 3.14159 stored and 3,14 on the
                // screen, reading the box would change the value to 3.14 whenever some other field
                // was saved.
                if (const Preenchimento* p = Preenchimento::doFormulario(c); p && p->intocada(c))
                    return p->valor(c, {});
                const QString t = c->text().trimmed();
                // No value is not the same as zero: a typed "0" is saved as 0, while a blank box
                // leaves the column out of the save.
                if (t.isEmpty())
                    return std::nullopt;
                // semSinal chooses both the reading and the message. That message names Valor
                // Diesel, so a second box without a sign would need a text of its own. The refusal
                // also carries the box it is about.
                const std::optional<double> n = semSinal ? leNumeroSemSinal(t) : leNumero(t);
                if (!n)
                    throw Recusa(semSinal ? QStringLiteral("Por favor informe um número válido em Valor Diesel !")
                                          : QStringLiteral("Por favor informe um número válido !"),
                                 c);
                return QVariant(*n);
            },
            [c] {
                // The remembered value goes together with the text, so an emptied box is not left
                // tied to the value it used to show.
                if (Preenchimento* p = Preenchimento::doFormulario(c))
                    p->esquece(c);
                c->clear();
            });
    };
    // The diesel value is stored as "0" put in front of its text: a signed text is no number there.
    duasCasas(txtVlDiesel, QStringLiteral("CONF_VL_DIESEL"), true);
    // From here on semSinal keeps its default, false: these boxes are read with leNumero and
    // answer a bad text with the general message.
    duasCasas(txtOpEnt, QStringLiteral("CONF_TEMP_OP_IN"));
    duasCasas(txtOpSai, QStringLiteral("CONF_TEMP_OP_OUT"));
    duasCasas(txtInsCntr, QStringLiteral("CONF_INSP_CNTR"));
    duasCasas(txtTempMedioRep, QStringLiteral("CONF_TEMP_M_REPARO"));
    duasCasas(txtQtdRepDia, QStringLiteral("CONF_TEMP_N_REPARO"));
    // Whole targets: an empty box leaves the stored value as it is. The two counts of containers store
    // the box's text; the counts of people and the targets are "0" put in front of it (a signed text
    // is no number there).
    for (auto [c, coluna] : std::initializer_list<std::pair<QLineEdit*, const char*>>{{txtRepCntrs, "CONF_REPCONT"},
                                                                                     {txtRotCntrs, "CONF_ROT_CNTR"}})
        campos.inteiro(c, QString::fromLatin1(coluna)).mantemSeVazio();
    for (auto [c, coluna] : std::initializer_list<std::pair<QLineEdit*, const char*>>{{txtMedRepPessoas, "CONF_TEMP_N_PESSOAS"},
                                                                                     {txtMediaPesRep, "CONF_TEMP_M_PESSOAS"}})
        campos.inteiro(c, QString::fromLatin1(coluna)).mantemSeVazio().zeroNaFrente();
    // After a load these boxes show 0 for a null column. That is a text like any other, unlike a
    // box the user has emptied, which leaves the stored value alone.
    zeroSeNulo_ << txtRepCntrs << txtRotCntrs << txtMedRepPessoas << txtMediaPesRep;
    // "12" is read as "012" and gives 12, while "-5" becomes "0-5" and is refused. Unlike the copy
    // counts, an empty box does not turn into 0 here.
    for (const auto& [c, coluna] : caixasMetas)
        campos.inteiro(c, coluna).mantemSeVazio().zeroNaFrente();
    // Keys: these boxes refuse anything but a number as it is typed; the diesel value, the repairs a
    // day and the two counts of people take any key (the save checks them).
    for (QLineEdit* c : {txtRepCntrs, txtOpEnt, txtOpSai, txtInsCntr, txtRotCntrs, txtTempMedioRep})
        filtroNumerico(c, kTituloPadrao);
    for (const auto& [c, coluna] : caixasMetas)
        filtroNumerico(c, kTituloPadrao);

    connect(cmdGravar, &QPushButton::clicked, this, &frmZIRConf::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // The list stays disabled as long as this form is open, so no other row can be chosen under
    // it. closeEvent and the destructor both undo this, and a new way of leaving the form must do
    // so too.
    if (lista_)
        lista_->setEnabled(false);
    // Comes after the bindings, as it takes the columns to read from campos and fills the boxes
    // through them.
    carrega();
}

// Covers a form that is destroyed without a close event. After a normal close the list is already
// enabled, and enabling it again changes nothing.
frmZIRConf::~frmZIRConf()
{
    if (lista_)
        lista_->setEnabled(true);
}

// Gives the list back at the moment of closing. Closing a widget does not by itself destroy it, so
// waiting for the destructor could leave the list disabled with no form on the screen.
void frmZIRConf::closeEvent(QCloseEvent* e)
{
    if (lista_)
        lista_->setEnabled(true);
    QWidget::closeEvent(e);
}

// Fills the form from the row id_: it takes the snapshot that gravar checks later, reads the
// columns bound in campos, shows them, and then puts in the zeros. A failure is reported and the
// form stays open.
void frmZIRConf::carrega()
{
    // For a new row there is nothing to read. The boxes stay as they were built, without the zeros
    // below, and retrato_ stays as constructed.
    if (id_ <= 0)
        return;
    Ampulheta a;
    try {
        // The snapshot covers the columns that the save writes. DEPOT_ID is added by hand, since
        // the depot's id goes to the save apart from the values of campos.
        retrato_ = dados::RetratoLinha(QStringLiteral("CONFIGURACAO"), QStringLiteral("CONF_ID"),
                                       campos.colunasEscritas() << QStringLiteral("DEPOT_ID"));
        // Taken before the row is read: a change that lands between the two steps then leaves the
        // snapshot older than what the form shows, not newer.
        retrato_.tira(banco(), id_);
        const std::optional<QVariantMap> linha = dados::leConfiguracao(banco(), id_, campos.colunas());
        if (!linha)
            return;
        campos.carrega(*linha);
        // Has to follow campos.carrega, which sets these texts. as_const keeps the loop from
        // detaching the shared Qt list, which it only reads.
        for (QLineEdit* c : std::as_const(zeroSeNulo_))
            if (c->text().isEmpty())
                c->setText(QStringLiteral("0"));
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Hands the save to Gravacao as separate steps: the row's snapshot, the check of the fields, the
// writing, and what follows it. Nothing happens until executa() is called at the end of the chain.
void frmZIRConf::gravar()
{
    // Set by the writing step and read for the log entry. The steps hold it by reference, so it
    // has to outlive executa().
    dados::ConfiguracaoGravada gravada;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] { return campos.confere(kTituloPadrao); })
        .grava([&](db::Connection& c) {
            // The values are asked for through a callback because gravaConfiguracao is the one to
            // say whether the row is an insertion, and campos.valores needs that answer to build
            // them. The check before this has already required a depot.
            gravada = dados::gravaConfiguracao(c, id_, depot_->id().toInt(), [&](bool inclusao) { return campos.valores(inclusao); });
            // The word in the log follows what the save reports in incluida, not id_, so the entry
            // tells what was done to the row.
            GravaLog(txtDepot->text(), QStringLiteral("Configuracao - Talvik"),
                     gravada.incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                     QStringLiteral("Configuracao"));
        })
        .depois([&] {
            // Reloads before closing, so the list already shows the saved values when it is
            // enabled again. Its current row goes back to the first, not to the one just edited.
            if (lista_)
                lista_->recarrega();
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv
