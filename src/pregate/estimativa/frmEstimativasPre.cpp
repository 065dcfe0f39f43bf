/*
 * Builds and runs the screen where a repair estimate is entered for a pre-registered container,
 * with its header, repair lines, totals and photos. Choosing a unit runs carregaUnidade(), which
 * goes through listaRevisoes() and escolheRevisao() to RefreshGridPre(), so that unit, revision,
 * lines and totals come in that order. gravar() checks and stores the header, and only a stored
 * revision has its lines opened for editing. The current ids live in the controls: the data of the
 * unit list and the "tag" properties of cboRevisao and lblClientePrinc, with 0 for none.
 * booGravar, raised around a line's save, makes novo() refuse until gravar() lowers it.
 */
#include "pregate/estimativa/frmEstimativasPre.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Preenchimento.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/PainelArquivos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "pregate/dados/PreEstimativas.h"
#include "pregate/estimativa/ImpressaoPreEstimativa.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/FormatosEstimativa.h"
#include "repair/VistoriaOkComum.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPointer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

// The position is the column number: data() and the width table in monta() follow the same order,
// so a new column has to be added in all three. The last heading is blank because column 13 only
// carries the line's id and is hidden.
const char* const kCabecalhos[14] = {"Item", "Status", "Cod. Serv.", "Adic.", "Respons.", "Qtde", "Qtde Hrs", "Avr",
                                     "Local", "Comprim.", "Largura", "Valor", "Adicional", ""};

// Used by the grid and by the deletion question, so both show the same number: item 7 reads
// "00007" and item 123456 reads "123456".
QString numeroDoItem(int item)
{
    // Five digits, or the whole number past 99999: never cut.
    return QStringLiteral("%1").arg(item, 5, 10, QLatin1Char('0'));
}

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = {})
{
    QPushButton* b = novoBotao(pai, nome, texto);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

// The object name is more than a handle: novo() empties the labels whose name begins with "lbl",
// so a label that shows loaded data needs that prefix to be emptied with the unit.
QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

ComboNome* comboNome(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

// The buddy label a field was placed with.
QLabel* legendaDe(QWidget* campo)
{
    // The search goes through the parent's labels at any depth, so the field must already have a
    // parent. The result is null when no label has the field as its buddy, and the caller has to
    // test for it.
    for (QLabel* l : campo->parentWidget()->findChildren<QLabel*>())
        if (l->buddy() == campo)
            return l;
    return nullptr;
}

// Text that cannot be read as a number counts as 0. A caller that must tell a typed 0 from
// unreadable text has to use est::numero() or numeroComZeroNaFrente() instead.
double numeroDe(const QString& texto) { return est::numero(texto).value_or(0); }

// A number box read with "0" put in front of its text: a sign before the digits is no number there.
std::optional<double> numeroComZeroNaFrente(const QString& texto)
{
    const QString t = texto.trimmed();
    // With the zero in front, "-5" would read "0-5", which is no number, so signed text is turned
    // down before the parse. Blanks around the text are trimmed first, so " -5" is turned down as
    // well.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return est::numero(t);
}

}  // namespace

// ---- the lines' model ------------------------------------------------------------------------

void ModeloItensPre::define(QList<dados::LinhaDaGrade> linhas)
{
    // The reset makes attached views drop their current row and selection. That is why
    // RefreshGridPre() sets the current row again after calling this.
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

QVariant ModeloItensPre::data(const QModelIndex& i, int papel) const
{
    // The row is checked against the list as it is now, since an index kept from before a define()
    // may lie past the end of a shorter list.
    if (!i.isValid() || i.row() >= linhas_.size())
        return {};
    const dados::LinhaDaGrade& l = linhas_[i.row()];
    // Alignment is answered before the test for the display role below, which sends the remaining
    // roles away empty. Amounts and the item number go to the right, codes to the centre.
    if (papel == Qt::TextAlignmentRole) {
        switch (i.column()) {
        case 0: case 5: case 6: case 9: case 10: case 11: return int(Qt::AlignRight | Qt::AlignVCenter);
        case 1: case 2: case 3: case 4: return int(Qt::AlignCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (papel != Qt::DisplayRole)
        return {};
    // The order matches kCabecalhos. Each amount is handed to the formatter together with its null
    // flag, so that a null in the database can be told from a stored zero.
    switch (i.column()) {
    case 0: return numeroDoItem(l.item);
    case 1: return l.status;
    case 2: return l.servCode;
    case 3: return l.adicional;
    case 4: return l.responsavel;
    case 5: return est::valor(l.quant, l.nulo.quant);
    case 6: return est::valor(l.horas, l.nulo.horas);
    case 7: return l.damagCode;
    case 8: return l.localCode;
    case 9: return est::valor(l.comprimento, l.nulo.comprimento);
    case 10: return est::valor(l.largura, l.nulo.largura);
    case 11: return est::valor(l.vlrGeral, l.nulo.geral);
    case 12: return l.adicional;
    case 13: return l.itesId;
    default: return {};
    }
}

QVariant ModeloItensPre::headerData(int secao, Qt::Orientation o, int papel) const
{
    // The range test guards the read of kCabecalhos, which has 14 entries. Row headings and other
    // roles fall through to Qt's own answer.
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < 14)
        return QString::fromUtf8(kCabecalhos[secao]);
    return QAbstractTableModel::headerData(secao, o, papel);
}

// ---- the screen ----------------------------------------------------------------------------------

frmEstimativasPre::frmEstimativasPre(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstimativasPre"));
    // Two registers of loaded values, with different lifetimes. preenchimento_ is restarted when a
    // unit is loaded or dropped, revisao_ also on each choice of a revision. The save asks them
    // for the stored value of a field the user left alone.
    preenchimento_ = new Preenchimento(this);
    revisao_ = new Preenchimento(this);
    setWindowTitle(QStringLiteral("Pre-Cadastro Estimativa da Unidade Avariada"));
    // Enter is passed on to the control untouched: it does not move to the next field here.
    enterFica(this);
    // Esc is only a typed character here: it does not close the screen.
    semEscFecha(this);
    // Comes before the calls below because it creates the controls they touch; until it has run,
    // the member pointers lead nowhere.
    monta();
    dtpDtEstimat->setDateTime(vistoriaok::aoMinuto(QDateTime::currentDateTime()));
    // The lines stay shut until there is a stored revision to hang them on: escolheRevisao() opens
    // them for one that was read, gravar() for one just written.
    habilitaItens(false);
    cmdeEIR->hide();
    cmdExcluir->setEnabled(false);
    cboContainer->setFocus(Qt::OtherFocusReason);
}

void frmEstimativasPre::monta()
{
    auto* raiz = new QVBoxLayout(this);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    raiz->addWidget(SSTab2);
    auto* abaEst = new QWidget(SSTab2);
    auto* abaFotos = new QWidget(SSTab2);
    SSTab2->addTab(abaEst, QStringLiteral("Estimativa"));
    SSTab2->addTab(abaFotos, QStringLiteral("Fotos"));
    auto* le = new QVBoxLayout(abaEst);

    // Unit: the finder lists the open receipt pre-registrations whose number begins with the text.
    auto* bloco = new BlocoUnidadeEstimativa(abaEst, [](db::Connection& c, const QString& prefixo) {
        // The shared block works with visits, so each pre-registration is passed to it in that
        // shape, with its own id in the place of the visit's. precadId() later takes the data of
        // the chosen entry as this id.
        QList<dados::VisitaDaEstimativa> r;
        for (const dados::PreCadastroDaPreEstimativa& p : dados::preCadastrosParaPreEstimativa(c, prefixo))
            r.append({p.precadId, p.numero});
        return r;
    });
    // With none or several found, the focus stays in the box, where the user drops the list.
    bloco->procura->defineOpcoes({.abre = OpcoesProcuraVisita::Lista::Nunca, .copiaTexto = true, .copiaSoComTexto = true});
    // These controls belong to the block, which creates them. The form only keeps pointers, so
    // that loading, saving and clearing can reach them like its own fields.
    Frame1 = bloco;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cboContainer = bloco->cboContainer;
    lblISO = bloco->lblISO;
    lblDtEntrada = bloco->lblDtEntrada;
    rozDTManuf = bloco->rozDTManuf;
    txtMGW = bloco->txtMGW;
    txtCSC = bloco->txtCSC;
    txtCodCarga = bloco->txtCodCarga;
    cboMaterial = bloco->cboMaterial;
    cboCarga = bloco->cboCarga;
    procura = bloco->procura;
    // The shared block also has these two fields, which this screen does not use. The caption has
    // to be hidden with its field, or it would stand alone in the grid.
    for (QLabel* l : {bloco->lblPatio, bloco->lblAtividade}) {
        if (QLabel* leg = legendaDe(l))
            leg->hide();
        l->hide();
    }
    // The tare is this screen's addition to the shared block, so it goes into the block's own
    // grid, on the next free row.
    txtTara = novaCaixa(bloco, QStringLiteral("txtTara"), 12);
    poeCampo(bloco->grade, bloco->proximaLinha(), 0, QStringLiteral("Tara"), txtTara);
    // These two hidden labels serve as storage: carregaUnidade() writes the unit and size of the
    // container in them, and valoresParaItem() reads them back for the item editor.
    lblUnid = rotulo(bloco, QStringLiteral("lblUnid"));
    lblTam = rotulo(bloco, QStringLiteral("lblTam"));
    lblUnid->hide();
    lblTam->hide();
    alvoF4(cboContainer);
    le->addWidget(Frame1);

    // Header.
    Frame3 = new QGroupBox(abaEst);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(Frame3);
    txtVistoriado = novaCaixa(Frame3, QStringLiteral("txtVistoriado"), 20);
    cboVistoriado = comboNome(Frame3, QStringLiteral("cboVistoriado"));
    poeCampo(g3, 0, 0, QStringLiteral("Vistoriado por"), txtVistoriado);
    g3->addWidget(cboVistoriado, 0, 2, 1, 2);
    txtCodStatus = novaCaixa(Frame3, QStringLiteral("txtCodStatus"), 1);
    cboStatus = comboNome(Frame3, QStringLiteral("cboStatus"));
    poeCampo(g3, 1, 0, QStringLiteral("Status"), txtCodStatus);
    g3->addWidget(cboStatus, 1, 2, 1, 2);
    cboRevisao = new QComboBox(Frame3);
    cboRevisao->setObjectName(QStringLiteral("cboRevisao"));
    poeCampo(g3, 2, 0, QStringLiteral("Revisão"), cboRevisao);
    txtReferencia = novaCaixa(Frame3, QStringLiteral("txtReferencia"), 60);
    poeCampo(g3, 2, 2, QStringLiteral("Referência"), txtReferencia);
    dtpDtEstimat = new QDateTimeEdit(Frame3);
    dtpDtEstimat->setObjectName(QStringLiteral("dtpDtEstimat"));
    dtpDtEstimat->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    poeCampo(g3, 3, 0, QStringLiteral("Dt. Estimat."), dtpDtEstimat);
    lblCodEstimativa = rotulo(Frame3, QStringLiteral("lblCodEstimativa"));
    poeCampo(g3, 3, 2, QStringLiteral("Cod. Estimat."), lblCodEstimativa);
    lblDtOriginal = rotulo(Frame3, QStringLiteral("lblDtOriginal"));
    poeCampo(g3, 4, 0, QStringLiteral("Dt. Original"), lblDtOriginal);
    lblPreparado = rotulo(Frame3, QStringLiteral("lblPreparado"));
    poeCampo(g3, 4, 2, QStringLiteral("Preparada por"), lblPreparado);
    lblStatusReefer = rotulo(Frame3, QStringLiteral("lblStatusReefer"));
    rotStatusReefer = poeCampo(g3, 5, 0, QStringLiteral("Status Reefer"), lblStatusReefer);
    lblStatusReefer->hide();
    rotStatusReefer->hide();
    lblStatusNome = rotulo(Frame3, QStringLiteral("lblStatusNome"));
    poeCampo(g3, 5, 2, QStringLiteral("Status Cntr"), lblStatusNome);
    lblStatusCntr = rotulo(Frame3, QStringLiteral("lblStatusCntr"));
    lblStatusCntr->hide();
    le->addWidget(Frame3);

    // The line and its rates.
    Frame6 = new QGroupBox(QStringLiteral("Estimativas - Controle"), abaEst);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* g6 = new QGridLayout(Frame6);
    // The caption is kept as a member because its text depends on the unit: carregaUnidade()
    // writes "Leasing" for a client of type "L" and "Armador" for the rest.
    lblCliente1 = new QLabel(QStringLiteral("Cliente Princ."), Frame6);
    lblCliente1->setObjectName(QStringLiteral("lblCliente1"));
    lblClientePrinc = rotulo(Frame6, QStringLiteral("lblClientePrinc"));
    lblCliente1->setBuddy(lblClientePrinc);
    g6->addWidget(lblCliente1, 0, 0);
    g6->addWidget(lblClientePrinc, 0, 1, 1, 3);
    txtHH = novaCaixa(Frame6, QStringLiteral("txtHH"), 14);
    poeCampo(g6, 1, 0, QStringLiteral("Valor HH"), txtHH);
    txtHHMaq = novaCaixa(Frame6, QStringLiteral("txtHHMaq"), 14);
    rotHHMaq = poeCampo(g6, 1, 2, QStringLiteral("Vl. HH Maq"), txtHHMaq);
    // The machinery rate shows only once a reefer is loaded.
    txtHHMaq->hide();
    rotHHMaq->hide();
    txtFranquia = novaCaixa(Frame6, QStringLiteral("txtFranquia"), 14);
    poeCampo(g6, 2, 0, QStringLiteral("Vlr Franquia"), txtFranquia);
    lblModalidade = rotulo(Frame6, QStringLiteral("lblModalidade"));
    lblModalidade->hide();
    g6->addWidget(lblModalidade, 2, 2, 1, 2);
    le->addWidget(Frame6);

    // Lines and totals.
    SSTab1 = new QTabWidget(abaEst);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* abaRep = new QWidget(SSTab1);
    auto* abaTot = new QWidget(SSTab1);
    SSTab1->addTab(abaRep, QStringLiteral("Reparos"));
    SSTab1->addTab(abaTot, QStringLiteral("Totais"));
    auto* lr = new QVBoxLayout(abaRep);
    DataGrid1 = new QTableView(abaRep);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    // The form owns the model: setModel() does not take ownership, so the parent given here is
    // what deletes it.
    rscmdReparos = new ModeloItensPre(this);
    DataGrid1->setModel(rscmdReparos);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setModel(), since a table header only has columns to hide once it has a model.
    // The line's id and the second copy of the additional code stay out of sight.
    DataGrid1->setColumnHidden(12, true);
    DataGrid1->setColumnHidden(13, true);
    // The columns' widths, given in twips (15 to a pixel).
    const int largurasTwips[14] = {675, 675, 975, 525, 900, 600, 885, 450, 690, 855, 795, 1335, 1515, 1515};
    // The division leaves whole pixels for the values in the table: 675 twips give 45 pixels and
    // 1335 give 89. Giving a width to the hidden columns 12 and 13 does not show them.
    for (int c = 0; c < 14; ++c)
        DataGrid1->setColumnWidth(c, largurasTwips[c] / 15);
    lr->addWidget(DataGrid1);
    auto* botoesItens = new QHBoxLayout;
    cmdIncluir = botao(abaRep, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir Item"), QStringLiteral("Inclui um novo reparo na estimativa"));
    cmdAlterarItem = botao(abaRep, QStringLiteral("cmdAlterarItem"), QStringLiteral("&Alterar Item"), QStringLiteral("Alterar um reparo na estimativa"));
    cmdExcluirItem = botao(abaRep, QStringLiteral("cmdExcluirItem"), QStringLiteral("&Excluir Item"), QStringLiteral("Exclui o item da estimativa"));
    for (QPushButton* b : {cmdIncluir, cmdAlterarItem, cmdExcluirItem})
        botoesItens->addWidget(b);
    lr->addLayout(botoesItens);

    auto* lt = new QVBoxLayout(abaTot);
    Frame4 = new QGroupBox(abaTot);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* g4 = new QGridLayout(Frame4);
    const char* const titulos[4] = {"Qtde HH", "Total HH", "Total Material", "Total Geral"};
    // Shifted by one column, because column 0 holds the title of each row of totals.
    for (int c = 0; c < 4; ++c)
        g4->addWidget(new QLabel(QString::fromUtf8(titulos[c]), Frame4), 0, c + 1);
    // The owner's and the importer's rows on grey, the grand total on light yellow.
    auto linhaTotais = [&](int linha, const QString& titulo, QLabel** qtd, QLabel** hh, QLabel** mat, QLabel** geral, const QString& sufixo,
                           const QString& fundo) {
        g4->addWidget(new QLabel(titulo, Frame4), linha, 0);
        // The caller passes the addresses of its member pointers, and the labels created here are
        // stored through them. The object name joins the base name and the suffix, as in
        // "lblQtdHoras_0" or "lblQtdHorasUpg_3".
        QLabel** alvos[4] = {qtd, hh, mat, geral};
        const char* const nomes[4] = {"lblQtdHoras", "lblTotalHH", "lblTotMaterial", "lblTotGeral"};
        for (int c = 0; c < 4; ++c) {
            *alvos[c] = rotulo(Frame4, QString::fromLatin1(nomes[c]) + sufixo);
            (*alvos[c])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*alvos[c])->setAutoFillBackground(true);
            (*alvos[c])->setStyleSheet(QStringLiteral("background-color: %1;").arg(fundo));
            g4->addWidget(*alvos[c], linha, c + 1);
        }
    };
    const QString cinza = QStringLiteral("#c0c0c0"), amareloClaro = QStringLiteral("#ffffc0");
    // In the label arrays index 0 is the owner and index 2 the grand total. The importer's figures
    // have their own members, ending in Upg. RefreshGridPre() fills them by the same scheme.
    linhaTotais(1, QStringLiteral("Valores do Proprietário"), &lblQtdHoras[0], &lblTotalHH[0], &lblTotMaterial[0], &lblTotGeral[0],
                QStringLiteral("_0"), cinza);
    linhaTotais(2, QStringLiteral("Valores do Importador"), &lblQtdHorasUpg, &lblTotalHHUpg, &lblTotMaterialUpg, &lblTotGeralUpg,
                QStringLiteral("Upg_3"), cinza);
    linhaTotais(3, QString(), &lblQtdHoras[2], &lblTotalHH[2], &lblTotMaterial[2], &lblTotGeral[2], QStringLiteral("_2"), amareloClaro);
    lt->addWidget(Frame4);
    le->addWidget(SSTab1);

    // Photos.
    NomesPainelArquivos nomes;
    nomes.lista = QStringLiteral("LvwImg");
    nomes.todos = QStringLiteral("ChkAll");
    nomes.quadroPrevia = QStringLiteral("FrameImage");
    nomes.previa = QStringLiteral("Image1");
    nomes.zoom = QStringLiteral("CmdZoomFoto");
    nomes.salvar = QStringLiteral("cmdSalvar");
    nomes.diretorio = QStringLiteral("CmdDiretorio");
    nomes.email = QStringLiteral("CmdEmail");
    nomes.caminho = QStringLiteral("txtPath");
    nomes.caminhoDigitado = true;
    // A click previews, a tick only switches its box.
    nomes.previaPorTeclas = false;
    nomes.marcaSeleciona = false;
    nomes.nomeArquivo = QStringLiteral("txtNomeArquivo");
    nomes.unidades = QStringLiteral("Drive1");
    nomes.pastas = QStringLiteral("Dir1");
    nomes.modoSalvar = ModoSalvar::SelecionadoComNome;
    fotos = new PainelArquivos(TipoArquivos::Fotos, nomes, abaFotos);
    auto* lf = new QVBoxLayout(abaFotos);
    lf->addWidget(fotos);

    // Button bar.
    auto* barra = new QHBoxLayout;
    cmdeEIR = botao(this, QStringLiteral("cmdeEIR"), QString(), QStringLiteral("Informações do EIR"));
    cmdFechar = botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    cmdNovo = botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"));
    cmdGravar = botao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdExcluir = botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdVisualizar = botao(this, QStringLiteral("cmdVisualizar"), QStringLiteral("&Estimativa"), QStringLiteral("Visualiza a estimativa no monitor"));
    for (QPushButton* b : {cmdeEIR, cmdFechar, cmdNovo, cmdGravar, cmdExcluir, cmdVisualizar})
        barra->addWidget(b);
    raiz->addLayout(barra);

    // Pairs.
    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado,
                                      {QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"),
                                       QStringLiteral("USUA_ID"), QStringLiteral("USUA_ATIVO is null")});
    // The strings are, in order, the table, the code column, the name column, the id column and
    // the condition that limits the list. Here only active conditions are offered.
    parStatus = new ParCodigoNome(txtCodStatus, cboStatus,
                                  {QStringLiteral("REPARO_CONDITION"), QStringLiteral("CONDIT_CODE"), QStringLiteral("CONDIT_NOME"),
                                   QStringLiteral("CONDIT_ID"), QStringLiteral("CONDIT_ATIVO = 1")});
    // The cargo types of the loaded unit's line; none until a unit is loaded.
    parCarga = vistoriaok::parCargaDaUnidade(
        txtCodCarga, cboCarga,
        {QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"),
         QStringLiteral("CARG_ATIVO = 'T' and ARM_ID = ?"), {qint64(0)}},
        [this] { return lblClientePrinc->property("tag").toLongLong() > 0; }, [this] { return cboContainer->currentText(); });
    // The materials whose code contains what is typed in the list.
    connect(cboMaterial, &ComboNome::abrindoLista, this, [this] {
        CarregaCombo(cboMaterial, banco(), QStringLiteral("REPARO_MATERIAL"), QStringLiteral("MATER_CODE"), QStringLiteral("MATER_CODE"),
                     QStringLiteral("MATER_ID"));
    });

    // The load hangs on the finder's choice and not on the text of the box, so typing part of a
    // number loads nothing by itself.
    connect(procura, &ProcuraVisitaEstimativa::escolhida, this, [this] { carregaUnidade(); });
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex().
    // listaRevisoes() therefore calls escolheRevisao() itself after filling the list. carregando_
    // keeps the handler quiet while the list is being rebuilt.
    connect(cboRevisao, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!carregando_)
            escolheRevisao();
    });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdNovo, &QPushButton::clicked, this, [this] { novo(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreEditor(ModoItemPre::Novo); });
    connect(cmdAlterarItem, &QPushButton::clicked, this, [this] { abreEditor(ModoItemPre::Alteracao); });
    connect(cmdExcluirItem, &QPushButton::clicked, this, [this] { excluirItem(); });
    // Printing works from the ids, not from the text on screen, and without a chosen unit the
    // click does nothing.
    connect(cmdVisualizar, &QPushButton::clicked, this, [this] {
        if (precadId() > 0)
            imprimeEstimativaPre(this, precadId(), armId(), false, cboContainer->currentText());
    });
}

// Gives 0 when no entry of the list is current, for instance when a number was typed but not
// found. Callers take 0 as "no unit".
qint64 frmEstimativasPre::precadId() const
{
    return cboContainer->currentIndex() >= 0 ? cboContainer->currentData().toLongLong() : 0;
}

// An unset property converts to 0, which stands for a revision not stored yet. The tag is kept
// apart from the list's item data, so gravar() has to update both.
qint64 frmEstimativasPre::esmtTag() const { return cboRevisao->property("tag").toLongLong(); }

// The id sits on the label that shows the client's name. Clearing the label's text leaves the id
// in place, so it has to be reset separately, as novo() does.
qint64 frmEstimativasPre::armId() const { return lblClientePrinc->property("tag").toLongLong(); }

void frmEstimativasPre::defineEsmtTag(qint64 id) { cboRevisao->setProperty("tag", id); }

// The frame and the buttons lie inside SSTab1, but in Qt a child disabled on its own stays
// disabled when its parent is enabled again. Each one is therefore switched explicitly, both on
// and off.
void frmEstimativasPre::habilitaItens(bool sim)
{
    Frame4->setEnabled(sim);
    SSTab1->setEnabled(sim);
    for (QPushButton* b : {cmdIncluir, cmdAlterarItem, cmdExcluirItem})
        b->setEnabled(sim);
}

// ---- unit load -----------------------------------------------------------------------------------

void frmEstimativasPre::carregaUnidade()
{
    const qint64 id = precadId();
    if (id <= 0)
        return;
    intCodProprio = 0;
    // Both registers restart before the query, so that a value registered for the unit shown
    // before cannot be taken for a stored value of this one.
    preenchimento_->novaConsulta();
    revisao_->novaConsulta();
    Ampulheta ampulheta;
    try {
        const std::optional<dados::UnidadeDaPreEstimativa> u = dados::unidadeDaPreEstimativa(banco(), id);
        if (u) {
            lngCntr_Id = u->cntrId;
            lblDtEntrada->setText(u->data.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
            intCodProprio = u->codProprio;
            lblISO->setText(u->typeCode);
            // The unit's register values the save writes back fill through the place.
            using Modo = Preenchimento::Modo;
            preenchimento_->preenche(txtCSC, u->csc, Modo::Correcao);
            armCode_ = u->armCode;
            armType_ = u->armType;
            // The button belongs to one client code only; for the others it is hidden again, also
            // when an earlier unit had shown it.
            cmdeEIR->setVisible(u->armCode == QLatin1String("ROZ"));
            if (u->temUnd)
                lblUnid->setText(u->armUnd);
            lblTam->setText(u->tam);
            lblCliente1->setProperty("tag", u->armType);
            // The default is written straight into the box and not through preenchimento_, so it
            // is not registered as a value read from the database.
            if (txtCSC->text().isEmpty())
                txtCSC->setText(QStringLiteral("ACEP"));
            // The tag comes before the cargo pair is used, because the pair's own test, set up in
            // monta(), asks whether this id is above 0.
            lblClientePrinc->setProperty("tag", u->armId);
            // The condition is narrowed to this client before the code is shown, so that the code
            // is looked up among this client's cargo types and not under the id 0 set in monta().
            parCarga->defineCondicao(QStringLiteral("CARG_ATIVO = 'T' and ARM_ID = ?"), {u->armId});
            // The code "OU" is left unshown because gravar() refuses it: the user has to choose a
            // definite cargo type before saving.
            if (!u->cargCode.isEmpty() && u->cargCode != QLatin1String("OU"))
                parCarga->mostraCodigo(u->cargCode);
            cboMaterial->clear();
            // The list gets a single entry here and is loaded in full only when it is dropped
            // down. A unit without a material shows "ST" with id 13, so that gravar() finds an id
            // even if the list was never opened.
            cboMaterial->addItem(u->materId > 0 ? u->materCode : QStringLiteral("ST"), u->materId > 0 ? u->materId : 13);
            cboMaterial->setCurrentIndex(0);
            lblCodEstimativa->setText(u->armDepotTerm);
            lblClientePrinc->setText(u->armNome);
            // The box shows month and year, but the full date is registered. A date of 17/03/2015
            // shows as "03/2015", and a save with the box untouched gets the 17th back. An invalid
            // date is registered as an empty value with empty text.
            preenchimento_->preenche(rozDTManuf, u->fabricacao.isValid() ? QVariant(u->fabricacao) : QVariant(), Modo::Correcao,
                                     u->fabricacao.toString(QStringLiteral("MM/yyyy")));
            // A missing value is registered as missing, with an empty box, and not as 0. The tare
            // below is handled in the same way.
            preenchimento_->preenche(txtMGW, u->payload ? QVariant(*u->payload) : QVariant(), Modo::Correcao,
                                     u->payload ? est::numeroDoBanco(*u->payload) : QString());
            preenchimento_->preenche(txtTara, u->tara ? QVariant(*u->tara) : QVariant(), Modo::Correcao,
                                     u->tara ? est::numeroDoBanco(*u->tara) : QString());
            strTipoTipo_ = u->typeTipo;
            if (!ehReefer()) {
                txtHH->setText(est::valor(u->armHh));
                lblStatusReefer->hide();
                rotStatusReefer->hide();
                txtHHMaq->hide();
                rotHHMaq->hide();
            } else {
                // A reefer's structure lines are priced with the line's structure rate too.
                txtHH->setText(est::valor(u->armHh));
                txtHHMaq->show();
                rotHHMaq->show();
                txtHHMaq->setText(est::valor(u->armHhReef));
            }
            txtFranquia->setText(est::valor(u->armFranquia));
            const bool leasing = u->armType == QLatin1String("L");
            lblCliente1->setText(leasing ? QStringLiteral("Leasing") : QStringLiteral("Armador"));
            Frame6->setTitle(leasing ? QStringLiteral("Leasing e Leesse") : QStringLiteral("Armador"));
            // A unit already surveyed as OK gets no estimate. booGravar is lowered first because
            // novo() would otherwise refuse to clear the screen, and the return keeps the rest of
            // the load from locking the finder on an empty form.
            if (u->preStatus == QLatin1String("OK")) {
                ampulheta.restaura();
                aviso(QStringLiteral("Container vistoriado OK !"));
                booGravar = false;
                novo();
                return;
            }
        }
        // From here the unit is fixed: the ids and values on screen belong to it, and only novo()
        // frees the box again.
        procura->ativa(false);
        cboContainer->setEnabled(false);
        // "D" is the default for a unit without a stored revision. It goes in before
        // listaRevisoes(), because a stored revision then puts its own condition over it. The call
        // after the list brings the name into line with the code that ended up in the box.
        txtCodStatus->setText(QStringLiteral("D"));
        listaRevisoes(id);
        parStatus->mostraCodigo(txtCodStatus->text());
        fotos->defineArquivos(dados::fotosDaPreEstimativa(banco(), id));
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasPre::listaRevisoes(qint64 id)
{
    // Read before carregando_ is raised: if the query throws, the flag is still down and the list
    // keeps its entries.
    const QList<dados::ItemRevisao> revisoes = dados::revisoesDaPreEstimativa(banco(), id);
    carregando_ = true;
    cboRevisao->clear();
    if (revisoes.isEmpty()) {
        // The list is not left empty: a unit without revisions gets a "0" with id 0. gravar()
        // reads the revision number from this text and later puts the new id in the entry's data.
        cboRevisao->addItem(QStringLiteral("0"), qint64(0));
        cboRevisao->setEnabled(false);
    } else {
        for (const dados::ItemRevisao& r : revisoes)
            cboRevisao->addItem(QString::number(r.revisao), r.esmtId);
        cboRevisao->setEnabled(true);
    }
    // The first entry is the one opened, so the order in which the query returns the revisions
    // decides which one the user sees.
    cboRevisao->setCurrentIndex(0);
    carregando_ = false;
    escolheRevisao();
}

void frmEstimativasPre::escolheRevisao()
{
    Ampulheta ampulheta;
    // Emptied, the picker shows what a new revision shows: the workstation's moment, to the minute.
    revisao_->defineVazio(dtpDtEstimat, vistoriaok::aoMinuto(QDateTime::currentDateTime()));
    revisao_->novaConsulta();
    try {
        const qint64 esmt = cboRevisao->currentData().toLongLong();
        // The snapshot is taken before the revision is read. A change that another workstation
        // makes between the two then differs from the snapshot and can be caught at the save; the
        // other way round it would pass for known. Id 0 has no row to compare.
        if (esmt > 0)
            retrato_.tira(banco(), esmt);
        else
            retrato_.esquece();
        const std::optional<dados::RevisaoPreEstimativa> r = esmt > 0 ? dados::leRevisaoPreEstimativa(banco(), precadId(), esmt) : std::nullopt;
        if (!r) {
            // There is no stored revision here, so there is nothing to delete. The invalid dates
            // tell gravar() that it has no earlier moment to preserve and must use the picker's.
            cmdExcluir->setEnabled(false);
            dtOriginal_ = QDateTime();
            dtRevisao_ = QDateTime();
        } else {
            habilitaItens(true);
            using Modo = Preenchimento::Modo;
            preenchimento_->preenche(txtReferencia, r->referencia, Modo::Correcao);
            lblDtOriginal->setText(r->dtOriginal.isValid() ? r->dtOriginal.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            dtOriginal_ = r->dtOriginal;
            dtRevisao_ = r->dtRevisao;
            // The picker shows minutes; an untouched save writes the stored moment back, seconds included,
            // and a revision stored without one (the picker showing a new revision's moment) keeps none.
            revisao_->preenche(dtpDtEstimat, r->dtRevisao.isValid() ? QVariant(r->dtRevisao) : QVariant(), Modo::Correcao);
            // A revision without a recorded author shows the logged-in user, in both the name and
            // the tag, so the two do not disagree.
            if (r->usuaId > 0) {
                lblPreparado->setText(r->usuaNome);
                lblPreparado->setProperty("tag", r->usuaId);
            } else {
                lblPreparado->setText(sessao().UsuarioLogin);
                lblPreparado->setProperty("tag", sessao().UsuarioId);
            }
            revisao_->preenche(parVistoriado, r->usuaLogin.isEmpty() ? QVariant() : QVariant(r->usuaLogin),
                               Preenchimento::Modo::NovaLinha);
            lblCodEstimativa->setText(r->codigo);
            cmdExcluir->setEnabled(true);
            // The rate stored with the revision replaces the client's current one that
            // carregaUnidade() put in the box, so an old estimate keeps the prices it was made
            // with. The franchise below follows the same rule.
            preenchimento_->preenche(txtHH, r->vlrHora, Modo::Correcao, est::valor(r->vlrHora));
            preenchimento_->preenche(txtFranquia, r->franquia, Modo::Correcao, est::valor(r->franquia));
            // The unit's own client wins; the one stored with the revision only fills the gap when
            // the unit brought none.
            if (armId() == 0)
                lblClientePrinc->setProperty("tag", r->armId);
            // A revision stored without a condition shows none, not the condition of the one shown before.
            revisao_->preenche(parStatus, r->status, Modo::Correcao);
            Frame4->setEnabled(true);
        }
        // Set before the grid is refreshed, because RefreshGridPre() finds the lines through this
        // tag. With the tag of the revision shown before, it would list that one's lines.
        defineEsmtTag(esmt);
        RefreshGridPre();
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e, QString());
    }
}

// ---- lines and totals ------------------------------------------------------------------------------

void frmEstimativasPre::RefreshGridPre()
{
    // The lines are reread from the database each time and not patched in the model. A failed
    // query leaves this method as an exception; escolheRevisao(), gravar() and excluirItem() catch
    // it and show it.
    const QList<dados::LinhaDaGrade> linhas = dados::linhasDaPreEstimativa(banco(), esmtTag(), precadId());
    rscmdReparos->define(linhas);
    // The reopened lines stand on their first row: the one "Alterar Item" and "Excluir Item" take.
    if (rscmdReparos->rowCount() > 0)
        DataGrid1->setCurrentIndex(rscmdReparos->index(0, 0));
    // Computed from the same list that went into the grid, so lines and totals cannot show
    // different states of the database.
    const dados::TotaisPreEstimativa t = dados::totaisDaPreEstimativa(linhas);
    // The totals in the workstation's own separators.
    auto escreve = [](QLabel* qtd, QLabel* hh, QLabel* mat, QLabel* geral, const dados::TotalGrupo& g) {
        qtd->setText(est::valorLocal(g.horas));
        hh->setText(est::valorLocal(g.maoDeObra));
        mat->setText(est::valorLocal(g.material));
        geral->setText(est::valorLocal(g.geral()));
    };
    escreve(lblQtdHoras[0], lblTotalHH[0], lblTotMaterial[0], lblTotGeral[0], t.dono);
    escreve(lblQtdHorasUpg, lblTotalHHUpg, lblTotMaterialUpg, lblTotGeralUpg, t.importador);
    escreve(lblQtdHoras[2], lblTotalHH[2], lblTotMaterial[2], lblTotGeral[2], t.geral());
}

const dados::LinhaDaGrade* frmEstimativasPre::linhaAtual() const
{
    // The pointer returned leads into the model's own list and holds only until the next define().
    // Callers copy what they need before anything can refresh the grid.
    const QModelIndex i = DataGrid1->currentIndex();
    if (!i.isValid() || i.row() >= rscmdReparos->linhas().size())
        return nullptr;
    return &rscmdReparos->linhas()[i.row()];
}

TelaPreParaItem frmEstimativasPre::valoresParaItem(ModoItemPre modo)
{
    // The editor gets a copy of the screen's values and not the screen itself, so these have to be
    // gathered anew for each opening, after any save or refresh.
    TelaPreParaItem v;
    v.precadId = precadId();
    v.numero = cboContainer->currentText();
    v.esmtId = esmtTag();
    v.revisao = cboRevisao->currentText().toInt();
    v.armId = armId();
    v.armCode = armCode_;
    v.armType = armType_;
    v.cliente = lblCliente1->text();
    v.valorHora = numeroDe(txtHH->text());
    v.valorHoraMaq = numeroDe(txtHHMaq->text());
    v.reefer = ehReefer();
    v.tamanho = lblTam->text().trimmed();
    v.unidade = lblUnid->text();
    v.cntrId = lngCntr_Id;
    v.codProprio = intCodProprio;
    // The next number follows the highest in use, not the number of lines: with items 1, 2 and 4
    // it is 5, where counting would give 4 a second time. An empty grid gives 1.
    int maior = 0;
    for (const dados::LinhaDaGrade& l : rscmdReparos->linhas())
        maior = std::max(maior, l.item);
    v.proximoItem = maior + 1;
    // The line is copied, so a grid refresh while the editor is open does not disturb it. With no
    // current row, v.linha stays as it was built.
    if (modo == ModoItemPre::Alteracao)
        if (const dados::LinhaDaGrade* l = linhaAtual())
            v.linha = *l;
    // The two callbacks may be called after this screen is gone. The guarded pointer turns null
    // when the widget is destroyed, and they then do nothing.
    QPointer<frmEstimativasPre> tela(this);
    // Raised before the line is written. The owner's totals are stored with the header by
    // gravar(), so a changed line leaves them outdated until the next save, and novo() holds the
    // user back until then.
    v.antesDeGravarLinha = [tela] {
        if (tela)
            tela->booGravar = true;
    };
    // After the write the grid is reread, which also renews the totals that the next gravar() will
    // store.
    v.aoGravarLinha = [tela] {
        if (!tela)
            return;
        tela->booGravar = true;
        tela->RefreshGridPre();
    };
    return v;
}

void frmEstimativasPre::abreEditor(ModoItemPre modo)
{
    abreItemPre(this, modo, valoresParaItem(modo));
}

void frmEstimativasPre::excluirItem()
{
    // The row comes from the grid's current index. RefreshGridPre() puts that on the first line
    // after each refresh, so a deletion without a new click is aimed there; the question names the
    // item for that reason.
    const dados::LinhaDaGrade* l = linhaAtual();
    if (!l)
        return;
    // Copied now, because l leads into the model's list and could go stale while the question is
    // open.
    const qint64 itesId = l->itesId;
    if (!pergunta(QStringLiteral("Você tem certeza que deseja excluir este Item: ") + numeroDoItem(l->item) + QStringLiteral(" ?")))
        return;
    dados::ExclusaoLinhaPre r;
    // The result is filled inside the database step and read only after feito has been tested,
    // since a failed step may leave it at its initial values.
    const bool feito = gravaNoBanco([&](db::Connection& c) { r = dados::excluiLinhaPreEstimativa(c, itesId, precadId()); });
    // A failed deletion ends here, the grid as the failure found it.
    if (!feito)
        return;
    if (r.lavagemExcluida)
        informacao(QStringLiteral("Excluida a order de serviço do lavador para este container !"));
    try {
        RefreshGridPre();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---- save and new ----------------------------------------------------------------------------------

void frmEstimativasPre::gravar()
{
    // Both outlive the chain below, whose steps share them by reference: the check fills g, the
    // write reads g and fills r, and the closing step numbers the estimate from the two.
    dados::GravacaoPreEstimativa g;
    dados::ResultadoPreEstimativa r;
    const bool gravou =
        Gravacao(this)
            .falhaSoDescricao(QStringLiteral("Quorvel"))
            .verifica([&] {
                // Shows the message, moves the focus to the field at fault and returns false,
                // which ends the check. The user therefore sees one complaint at a time, in the
                // order of the tests.
                auto recusa = [](const QString& m, QWidget* foco) {
                    informacao(m);
                    if (foco)
                        foco->setFocus(Qt::OtherFocusReason);
                    return false;
                };
                const QString carga = txtCodCarga->text().trimmed();
                // A cargo type of "OU" or "OUT" is refused even when it is a valid entry of the
                // list: the estimate needs a definite type.
                if (carga == QLatin1String("OUT") || carga == QLatin1String("OU") || !parCarga->temEscolha())
                    return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga);
                if (txtCSC->text().isEmpty())
                    return recusa(QStringLiteral("Por favor informe o CSC !"), txtCSC);
                // An empty box, unreadable text and a typed 0 all give 0 here, so one test covers
                // the three.
                if (numeroDe(txtMGW->text()) == 0)
                    return recusa(QStringLiteral("Por favor informe o MGW !"), txtMGW);
                // The month shown: the stored date itself, its day included.
                const QDate fabricacao =
                    preenchimento_->valor(rozDTManuf, QDate::fromString(QStringLiteral("01/") + rozDTManuf->text(), QStringLiteral("dd/MM/yyyy")))
                        .toDate();
                // A month typed by the user gets day 1, so "03/2015" becomes 01/03/2015, while an
                // untouched box gives back the stored date. Text that makes no date, such as month
                // 13, ends here.
                if (!fabricacao.isValid())
                    return recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf);
                if (cboMaterial->currentIndex() < 0 || !cboMaterial->currentData().isValid())
                    return recusa(QStringLiteral("Por favor informe o material do container !"), cboMaterial);
                if (!parStatus->temEscolha())
                    return recusa(QStringLiteral("Por favor informe o status !"), cboStatus);
                if (dataDigitadaInvalida(dtpDtEstimat))
                    return recusa(QStringLiteral("Data Invalida !"), dtpDtEstimat);
                // True only while the picker still holds the stored moment, seconds included. It
                // decides, for the label here and for g.dtOriginal below, whether revision 0 keeps
                // its original date or takes the picker's.
                const bool seletorComoGuardado = dtRevisao_.isValid() && dtpDtEstimat->dateTime() == dtRevisao_;
                if (cboRevisao->currentText() == QLatin1String("0") && !(dtOriginal_.isValid() && seletorComoGuardado))
                    lblDtOriginal->setText(dtpDtEstimat->date().toString(QStringLiteral("dd/MM/yyyy")));
                if (!parVistoriado->temEscolha())
                    return recusa(QStringLiteral("Por favor informe o Vistoriador !"), cboVistoriado);
                // Only boxes the user changed are parsed again; a value still as the load left it
                // passes whatever its format. This is also where a signed number is refused, as in
                // "-5" for the MGW, which the test against 0 above does not stop.
                for (auto [caixa, nome] : {std::pair{txtHH, "Valor HH"}, std::pair{txtFranquia, "Vlr Franquia"}, std::pair{txtTara, "Tara"},
                                           std::pair{txtMGW, "MGW"}})
                    if (!preenchimento_->intocada(caixa) && !numeroComZeroNaFrente(caixa->text()))
                        return recusa(QStringLiteral("Por favor informe um número válido em %1 !").arg(QString::fromUtf8(nome)), caixa);

                // Reached only when the checks above have passed, so a refused save leaves the
                // flag, and with it the bar in novo(), as it was.
                booGravar = false;
                g.precadId = precadId();
                g.cntrId = lngCntr_Id;
                g.esmtId = esmtTag();
                g.revisao = cboRevisao->currentText().toInt();
                g.codigo = lblCodEstimativa->text();
                g.referencia = preenchimento_->texto(txtReferencia, txtReferencia->text()).toString();
                // Revision 0 takes the picker's moment, a later one the moment its label shows; a stored
                // moment comes back whole, seconds included, while the picker (revision 0) or the label
                // still shows what was stored.
                if (cboRevisao->currentText() == QLatin1String("0"))
                    g.dtOriginal = dtOriginal_.isValid() && seletorComoGuardado ? dtOriginal_ : dtpDtEstimat->dateTime();
                else if (dtOriginal_.isValid() && dtOriginal_.date() == est::data(lblDtOriginal->text()))
                    g.dtOriginal = dtOriginal_;
                else
                    g.dtOriginal = QDateTime(est::data(lblDtOriginal->text()), QTime(0, 0));
                g.dtRevisao = revisao_->valor(dtpDtEstimat, dtpDtEstimat->dateTime()).toDateTime();
                g.usuaId = parVistoriado->id().toLongLong();
                g.armId = armId();
                // The registered value is preferred to the text: a rate stored with more decimals
                // than the box shows goes back whole if it was not touched. Only an edited box is
                // read from its text. Franchise, MGW and tare work alike.
                g.vlrHora = preenchimento_->valor(txtHH, numeroDe(txtHH->text())).toDouble();
                g.franquia = preenchimento_->valor(txtFranquia, numeroDe(txtFranquia->text())).toDouble();
                g.status = txtCodStatus->text().trimmed();
                g.conditId = parStatus->id().toLongLong();
                // Added up from the lines in the model and not read back from the labels, whose
                // text is formatted with the workstation's separators. Only the owner's share goes
                // into the header.
                const dados::TotaisPreEstimativa t = dados::totaisDaPreEstimativa(rscmdReparos->linhas());
                g.totalDono = t.dono.geral();
                g.horasDono = t.dono.horas;
                g.reefer = ehReefer();
                g.cargId = parCarga->id().toLongLong();
                g.csc = preenchimento_->texto(txtCSC, txtCSC->text()).toString();
                g.fabricacao = fabricacao;
                g.mgw = preenchimento_->valor(txtMGW, numeroDe(txtMGW->text())).toDouble();
                g.materId = cboMaterial->currentData().toLongLong();
                // An empty box leaves g.tara unset, so that a tare not given stays distinct from a
                // tare of 0.
                if (!txtTara->text().trimmed().isEmpty())
                    g.tara = preenchimento_->valor(txtTara, numeroDe(txtTara->text())).toDouble();
                // Stored without blanks and hyphens: "ABCD 123456-7" becomes "ABCD1234567".
                // currentText() returns a copy, so the box keeps its own format.
                g.documento = cboContainer->currentText().remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                g.usuario = sessao().UsuarioLogin;
                return true;
            })
            .confereLinha(retrato_)
            .grava([&](db::Connection& c) { r = dados::gravaPreEstimativa(c, g); })
            .aoFim([&](db::Connection& c) { dados::numeraPreEstimativa(c, g, r); })
            .executa();
    // After a refusal or a failure nothing below may run: r would hold no stored revision, and its
    // id would overwrite the tag of the one on screen.
    if (!gravou)
        return;
    // A revision this save inserted is compared from now on too: a second Gravar does not write over
    // another workstation's change to it.
    if (!retrato_.tirado() || retrato_.id() != r.esmtId) {
        try {
            retrato_.tira(banco(), r.esmtId);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    }
    // What was just written now counts as stored, so the next save compares the picker with these
    // dates and not with those of the first load.
    dtOriginal_ = g.dtOriginal;
    dtRevisao_ = g.dtRevisao;
    // The new id goes to both places. Without the tag a second save would again send 0 as the id;
    // without the item data, choosing the entry again would look like a revision not yet stored.
    defineEsmtTag(r.esmtId);
    cboRevisao->setItemData(cboRevisao->currentIndex(), r.esmtId);
    lblCodEstimativa->setText(r.codigo);
    habilitaItens(true);
    cmdExcluir->setEnabled(true);
    try {
        RefreshGridPre();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // A new estimate has no lines yet, so the editor opens at once for the first. This comes after
    // the id is set and the grid refreshed, because valoresParaItem() takes the revision and the
    // next item number from them.
    if (r.inclusao)
        abreEditor(ModoItemPre::Novo);
}

void frmEstimativasPre::novo()
{
    // Clearing the screen is refused while a line was changed without a later gravar(). The return
    // comes before anything is emptied, so the estimate stays as it was.
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa !"), QStringLiteral("Imoprtante !"));
        return;
    }
    intCodProprio = 0;
    lngCntr_Id = 0;
    // Nothing the unit shown before filled is read by the next save.
    preenchimento_->novaConsulta();
    strTipoTipo_.clear();
    armCode_.clear();
    armType_.clear();
    // The name prefix picks the labels that show data, including those of the totals; captions
    // without it keep their text. lblCliente1 is emptied too and gets its text back at the next
    // load.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl")))
            l->clear();
    // The inner edit of a combo box has the combo as its parent and is skipped here. The lists
    // that must be emptied are dealt with one by one below.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    // The ids are properties and survive the clearing of the texts above. Left in place, armId()
    // would still name the former client and the cargo list would stay open for it.
    lblCliente1->setProperty("tag", QVariant());
    lblClientePrinc->setProperty("tag", QVariant());
    lblPreparado->setProperty("tag", QVariant());
    parCarga->defineCondicao(QStringLiteral("CARG_ATIVO = 'T' and ARM_ID = ?"), {qint64(0)});
    rscmdReparos->define({});
    // Clearing the lists changes their current entry. The flag keeps a revision from being loaded
    // in the middle of the reset, when unit and revision no longer match.
    carregando_ = true;
    cboContainer->clear();
    cboContainer->setEditText(QString());
    cboContainer->setEnabled(true);
    procura->ativa(true);
    cboRevisao->clear();
    cboRevisao->setEnabled(true);
    // Brings esmtTag() back to 0. Otherwise the next unit's first save could be sent with the id
    // of the revision just left.
    cboRevisao->setProperty("tag", QVariant());
    carregando_ = false;
    dtOriginal_ = QDateTime();
    dtRevisao_ = QDateTime();
    // The snapshot goes with the revision it was taken from, so a save for the next unit is not
    // compared with a row of the last one.
    retrato_.esquece();
    // The surveyor stays chosen for the next unit.
    for (ComboNome* c : {cboMaterial, cboCarga, cboStatus}) {
        c->clear();
        c->setEditText(QString());
    }
    defineMascara(rozDTManuf, QStringLiteral("##/####"));
    rozDTManuf->clear();
    lblModalidade->hide();
    lblStatusReefer->hide();
    rotStatusReefer->hide();
    SSTab1->setCurrentIndex(0);
    habilitaItens(false);
    cmdExcluir->setEnabled(false);
    // Placed after the loop over the line edits, because that loop also empties the inner edit of
    // the date picker.
    dtpDtEstimat->setDateTime(vistoriaok::aoMinuto(QDateTime::currentDateTime()));
    cmdeEIR->hide();
    // The focus stays where it was (on "&Novo" itself after a click).
}

}  // namespace qv
