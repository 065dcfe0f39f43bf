/*
 * Edits one service item of a line's repair price table: its service, measure, calculation, date,
 * unit, equipment types and locations. The constructor builds the controls and then either leaves
 * a new item with its defaults or fills them from the row current in the owner's list and from the
 * database. On saving, the fields are checked into one record, written, and the owner's list is
 * reloaded before the form closes; with the active box off, the item is deactivated instead. Both
 * ways compare the record with the picture taken at loading, and an id above 0 marks an item
 * already written.
 */
#include "registers/frmReparo.h"

#include "registers/dados/TabelaPreco.h"
#include "registers/frmArmador.h"
#include "common/Banco.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Vinculador.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

const QString kTitulo = kTituloPadrao;
// What the masked date box reads when nothing has been typed. It is compared as text when saving,
// so it must keep the shape of the mask below: two, two and four places.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kMascaraData = QStringLiteral("##/##/####");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
// The tick character is itself the stored state of a location: the marks are read back by
// comparing the cell's text with this one, and no separate list of them is kept.
const QString kMarcado = QString(QChar(0x2611));
const QString kDesmarcado = QString(QChar(0x2610));
// The codes stand in the order of the cboTpCalculo entries, and the index is all that ties them:
// entry 3, LINEAR, is stored as L. A change to the order of one list must be made in the other.
const QStringList kTiposMedida = {QStringLiteral("U"), QStringLiteral("Q"), QStringLiteral("C"), QStringLiteral("L"), QStringLiteral("P")};
// Tied by position to the cboTpCalc entries in the same way: index 2, Unitário, is stored as UNT.
const QStringList kParametros = {QStringLiteral("MED"), QStringLiteral("ADD"), QStringLiteral("UNT"), QStringLiteral("FAT")};

// Gives the check box of an equipment type its object name. A type with no entry gets an empty
// name, but loading and saving still work, as they go by the box's caption.
QString nomeDoTipo(const QString& tipo)
{
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("CON"), QStringLiteral("chkCon")}, {QStringLiteral("GEN"), QStringLiteral("chkGen")},
        {QStringLiteral("REF"), QStringLiteral("chkREF")}, {QStringLiteral("TNK"), QStringLiteral("chkTNK")},
        {QStringLiteral("TLR"), QStringLiteral("chkTLR")}, {QStringLiteral("MAQ"), QStringLiteral("chkMaq")},
        {QStringLiteral("COT"), QStringLiteral("chkCot")}};
    return nomes.value(tipo);
}

QTableWidgetItem* celulaMarca(bool marcado)
{
    auto* item = new QTableWidgetItem(marcado ? kMarcado : kDesmarcado);
    item->setTextAlignment(Qt::AlignCenter);
    QFont f = item->font();
    f.setPointSize(14);
    item->setFont(f);
    // Without the editable flag the mark cannot be typed over; it changes through MarcaLocal and
    // marcaTodos.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* celulaTexto(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Builds the controls, the tab order and the handlers first and loads afterwards, since loading
// goes through the code-and-name pairs and the location grid. A failed load is reported and the
// form still opens.
frmReparo::frmReparo(frmZIRArmador* armador, bool alteracao)
    : EditorArmador(armador, QStringLiteral("frmReparo"), QStringLiteral("Cadastro do Serviços")), alteracao_(alteracao)
{
    auto* conteudo = new QWidget(this);
    auto* lc = new QVBoxLayout(conteudo);
    lc->setContentsMargins(0, 0, 0, 0);
    auto* servicos = new QGroupBox(QStringLiteral("Serviços"), conteudo);
    servicos->setObjectName(QStringLiteral("fraServicos"));
    auto* g = new QGridLayout(servicos);
    txtCodServ = novaCaixa(servicos, QStringLiteral("txtCodServ"), 10);
    poeCampo(g, 0, 0, QStringLiteral("Codigo"), txtCodServ);
    cboServ = new ComboNome(servicos);
    cboServ->setObjectName(QStringLiteral("cboServ"));
    cboServ->setAccessibleName(QStringLiteral("Nome do Serviço"));
    cboServ->setMinimumWidth(320);
    g->addWidget(cboServ, 0, 2, 1, 3);
    txtDescricao = novaCaixa(servicos, QStringLiteral("txtDescricao"), 70);
    poeCampo(g, 1, 0, QStringLiteral("Descrição"), txtDescricao, 4);
    txtCode = novaCaixa(servicos, QStringLiteral("txtCode"), 10);
    poeCampo(g, 2, 0, QStringLiteral("Codificação"), txtCode);
    cboTpCalculo = new QComboBox(servicos);
    cboTpCalculo->setObjectName(QStringLiteral("cboTpCalculo"));
    cboTpCalculo->addItems({QStringLiteral("UNITÁRIO (VALOR UNITÁRIO POR REPARO)"), QStringLiteral("QUADRADA  (MEDIDA QUADRADA DA UNIDADE)"),
                            QStringLiteral("CÚBICA (MEDIDA CÚBICA DA UNIDADE) "), QStringLiteral("LINEAR (METRO LINEAR)"),
                            QStringLiteral("PERIMETRO")});
    // Adding entries to an empty combo box makes the first one current. Taking the choice away
    // leaves index -1, by which gravar knows that no measure was chosen.
    cboTpCalculo->setCurrentIndex(-1);
    poeCampo(g, 2, 2, QStringLiteral("Tp. Medida"), cboTpCalculo, 2);
    txtQtd = novaCaixa(servicos, QStringLiteral("txtQtd"));
    txtQtd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poeCampo(g, 3, 0, QStringLiteral("Qtd"), txtQtd);
    chkServ_Ativo = new QCheckBox(QStringLiteral("Ativo"), servicos);
    chkServ_Ativo->setObjectName(QStringLiteral("chkServ_Ativo"));
    g->addWidget(chkServ_Ativo, 3, 2);
    txtIsoCodeArm = novaCaixa(servicos, QStringLiteral("txtIsoCodeArm"), 10);
    poeCampo(g, 3, 3, QStringLiteral("ISO CEDEX Armador"), txtIsoCodeArm);
    txtCodUnidade = novaCaixa(servicos, QStringLiteral("txtCodUnidade"), 3);
    poeCampo(g, 4, 0, QStringLiteral("Unidade"), txtCodUnidade);
    cboUnidade = new ComboNome(servicos);
    cboUnidade->setObjectName(QStringLiteral("cboUnidade"));
    cboUnidade->setAccessibleName(QStringLiteral("Nome da Unidade"));
    g->addWidget(cboUnidade, 4, 2, 1, 3);
    rozDtAtuaTabela = novaCaixa(servicos, QStringLiteral("rozDtAtuaTabela"));
    defineMascara(rozDtAtuaTabela, kMascaraData);
    selecionaAoFocar(rozDtAtuaTabela);
    poeCampo(g, 5, 0, QStringLiteral("DT.Atualização Tabela"), rozDtAtuaTabela);
    lblAtuaTabela = new QLabel(servicos);
    lblAtuaTabela->setObjectName(QStringLiteral("lblAtuaTabela"));
    // A label does not paint its own background unless told to; without this the colour set in
    // mostraDataTabela would not show.
    lblAtuaTabela->setAutoFillBackground(true);
    poeCampo(g, 5, 2, QStringLiteral("DT.Atualização"), lblAtuaTabela);
    cboTpCalc = new QComboBox(servicos);
    cboTpCalc->setObjectName(QStringLiteral("cboTpCalc"));
    cboTpCalc->addItems({QStringLiteral("Medida"), QStringLiteral("Adicional"), QStringLiteral("Unitário"), QStringLiteral("Fator")});
    cboTpCalc->setCurrentIndex(-1);
    poeCampo(g, 6, 0, QStringLiteral("Tp. Cálculo"), cboTpCalc);
    lc->addWidget(servicos);

    auto* edi = new QGroupBox(QStringLiteral("EDI-Merc"), conteudo);
    edi->setObjectName(QStringLiteral("fraEdiMerc"));
    auto* le = new QHBoxLayout(edi);
    chkMultiplicaHH = new QCheckBox(QStringLiteral("Multiplica HH"), edi);
    chkMultiplicaHH->setObjectName(QStringLiteral("chkMultiplicaHH"));
    chkMultiplicaMaterial = new QCheckBox(QStringLiteral("Multiplica Material"), edi);
    chkMultiplicaMaterial->setObjectName(QStringLiteral("chkMultiplicaMaterial"));
    le->addWidget(chkMultiplicaHH);
    le->addWidget(chkMultiplicaMaterial);
    le->addStretch();
    lc->addWidget(edi);

    auto* local = new QGroupBox(QStringLiteral("Serviço/Local"), conteudo);
    local->setObjectName(QStringLiteral("fraServicoLocal"));
    auto* ll = new QVBoxLayout(local);
    auto* lt = new QHBoxLayout;
    // The caption of each box is the type code itself. Loading ticks the boxes whose caption is
    // among the item's types, and saving collects the captions, so the caption must not be
    // replaced by a friendlier text.
    for (const QString& tipo : dados::tiposEquipamento()) {
        auto* c = new QCheckBox(tipo, local);
        c->setObjectName(nomeDoTipo(tipo));
        tipos_.append(c);
        lt->addWidget(c);
    }
    lt->addStretch();
    ll->addLayout(lt);
    msfTrack = new QTableWidget(0, 4, local);
    msfTrack->setObjectName(QStringLiteral("msfTrack"));
    msfTrack->setAccessibleName(QStringLiteral("Serviço/Local"));
    msfTrack->setHorizontalHeaderLabels({QString(), QStringLiteral("Selecionar"), QStringLiteral("Local"), QStringLiteral("Descrição")});
    // The row header is the grid's blank fixed column: dragging its edges resizes the rows, as the
    // column headings' edges resize the columns. Column 0 stays in the grid, empty and out of sight,
    // so the mark, the code and the description keep their column numbers 1 to 3.
    msfTrack->setColumnHidden(0, true);
    msfTrack->setColumnWidth(3, 300);
    msfTrack->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    msfTrack->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    msfTrack->setSelectionBehavior(QAbstractItemView::SelectRows);
    msfTrack->setSelectionMode(QAbstractItemView::SingleSelection);
    msfTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfTrack->setMinimumHeight(170);
    // Keys reach the table and mouse presses reach its viewport, so the filter has to be installed
    // on both.
    msfTrack->installEventFilter(this);
    msfTrack->viewport()->installEventFilter(this);
    ll->addWidget(msfTrack);
    auto* lb = new QHBoxLayout;
    cmdSelecionar = new QPushButton(QStringLiteral("Sel.Todos"), local);
    cmdSelecionar->setObjectName(QStringLiteral("cmdSelecionar"));
    cmdSelecionar->setAutoDefault(false);
    cmdLimpar = new QPushButton(QStringLiteral("Limpar"), local);
    cmdLimpar->setObjectName(QStringLiteral("cmdLimpar"));
    cmdLimpar->setAutoDefault(false);
    lb->addWidget(cmdSelecionar);
    lb->addWidget(cmdLimpar);
    lb->addStretch();
    ll->addLayout(lb);
    lc->addWidget(local);
    montaJanela(conteudo);
    QList<QWidget*> ordem = {cmdGravar, txtCodServ, cboServ, txtDescricao, txtCode, cboTpCalculo, txtQtd, chkServ_Ativo,
                             txtIsoCodeArm, txtCodUnidade, cboUnidade, rozDtAtuaTabela, cboTpCalc, cmdSair, msfTrack,
                             cmdSelecionar, cmdLimpar};
    // The boxes are reached by Tab in this order, not in the order they were created. tipos_ was
    // filled from tiposEquipamento(), so one index serves both; every code named here must exist
    // there, since a missing one gives index -1, which at() does not accept.
    for (const char* t : {"CON", "COT", "MAQ", "TLR", "TNK", "GEN", "REF"})
        ordem.append(tipos_.at(dados::tiposEquipamento().indexOf(QString::fromLatin1(t))));
    ordem << chkMultiplicaHH << chkMultiplicaMaterial;
    // Each call places one control right after the one before it, so the pairs have to be linked
    // from first to last.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    // The service box looks its code up itself, so that the duplicate warning follows the lookup
    // and is given only when the box is left, never on a pick from the list.
    DefinicaoPar defServico{QStringLiteral("V_SERVICOS"), QStringLiteral("SERV_CODE"), QStringLiteral("SERV_NOME"), QStringLiteral("SERV_ID")};
    defServico.buscaAoSair = false;
    servico = new ParCodigoNome(txtCodServ, cboServ, defServico);
    // The condition keeps units with MEASU_COMPLETED filled out of this pair.
    unidade = new ParCodigoNome(txtCodUnidade, cboUnidade,
                                {QStringLiteral("REPARO_MEASUREMENT"), QStringLiteral("MEASU_CODE"), QStringLiteral("MEASU_NOME"),
                                 QStringLiteral("MEASU_ID"), QStringLiteral("MEASU_COMPLETED IS NULL")});
    filtroNumerico(txtQtd, kTitulo);
    // A service the line's table already prices is told when its code is left; it is saved all the
    // same, as a further item of the line. The warning never holds the save back.
    aoPerderFoco(txtCodServ, [this](QWidget*) {
        // The lookup runs first, so that the choice and the id tested next belong to the code just
        // typed. The duplicate question is put only for a new item with an owner, a typed code and
        // a service found.
        try {
            servico->mostraCodigo(txtCodServ->text());
            if (!alteracao_ && this->armador() && !txtCodServ->text().isEmpty() && servico->temEscolha() &&
                dados::servicoNaTabela(banco(), this->armador()->idArmador(), servico->id().toLongLong(), id_))
                aviso(QStringLiteral("Codigo ja Cadastrado !"));
        } catch (const std::exception& e) {
            erro(descricaoDaFalha(e));
            return;
        }
        // Reached after the duplicate warning too. A failed lookup returns before it and leaves
        // the button as it was.
        cmdGravar->setEnabled(true);
    });
    aoPerderFoco(rozDtAtuaTabela, [this](QWidget*) {
        if (dataDigitadaValida(textoMascarado(rozDtAtuaTabela))) {
            cmdGravar->setEnabled(true);
            return;
        }
        // Saving is held back while the date is wrong. The box is emptied and takes the focus
        // again, and leaving it with a valid date gives the button back.
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data Invalida !"));
        rozDtAtuaTabela->setInputMask(QString());
        rozDtAtuaTabela->clear();
        defineMascara(rozDtAtuaTabela, kMascaraData);
        rozDtAtuaTabela->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSelecionar, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { marcaTodos(false); });

    // Load.
    GradeLista* lista = armador ? armador->gradeReparos() : nullptr;
    // A change needs a current row in the owner's list. Without one the editor turns into an
    // inclusion: the flag is reset, so the duplicate warning applies, the item starts active and
    // the locations are still loaded.
    if (!alteracao_ || !lista || lista->linhaAtual() < 0) {
        alteracao_ = false;
        chkServ_Ativo->setChecked(true);
        MostraLocais();
        return;
    }
    Ampulheta a;
    try {
        id_ = lista->valor(0).toLongLong();
        // The picture covers the columns this form edits, plus REPARM_COMPLETED. gravar and
        // desativa both hand it to the save, which compares the record with it, so a column newly
        // edited here should be added to the list.
        retrato_ = dados::RetratoLinha(QStringLiteral("REPARO_ARMADOR"), QStringLiteral("REPARM_ID"),
                                       {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_CODE"), QStringLiteral("REPARM_CODE_ARM"),
                                        QStringLiteral("REPARM_DESCRICAO"), QStringLiteral("REPARM_TP_CALC"), QStringLiteral("REPARM_QTD"),
                                        QStringLiteral("MEASU_ID"), QStringLiteral("REPARM_DT_ATUA_TABELA"), QStringLiteral("REPARM_PAR_CALC"),
                                        QStringLiteral("SERV_ATIVO"), QStringLiteral("REPARM_COMPLETED"),
                                        QStringLiteral("REPARM_MULTIPLICA_HH_SN"), QStringLiteral("REPARM_MULTIPLICA_MAT_SN")});
        retrato_.tira(banco(), id_);
        // The controls below take these six columns from the list row, at positions 4 to 7, 11 and
        // 12, and not from the record just read. The row may be older than the record, hence the
        // comparison. Another control filled from the list needs its column here.
        confrontaComLista(retrato_, lista,
                          {QStringLiteral("SERV_ID"), QStringLiteral("REPARM_TP_CALC"), QStringLiteral("REPARM_QTD"), QStringLiteral("REPARM_CODE"),
                           QStringLiteral("REPARM_MULTIPLICA_HH_SN"), QStringLiteral("REPARM_MULTIPLICA_MAT_SN")});
        setWindowTitle(QStringLiteral("Cadastro do Serviços - ID - ") + QString::number(id_));
        // The code box stays with the item's service: another code typed there is not registered for
        // it (a different service is chosen from the list).
        servico->defineCondicaoDoCodigo(QStringLiteral("SERV_ID = ?"), {lista->valor(4)});
        servico->mostraId(lista->valor(4));
        using Modo = Preenchimento::Modo;
        Preenchimento* fill = preenchimento();
        // The stored kind picks its list entry; one that is not listed leaves none.
        const QString tipoMedida = lista->texto(5).trimmed();
        fill->preencheProprio(cboTpCalculo, lista->valor(5), [this, tipoMedida] { cboTpCalculo->setCurrentIndex(kTiposMedida.indexOf(tipoMedida)); });
        const QVariant qtd = lista->valor(6);
        // Fifteen significant digits in the workstation's format: a stored 0.1 shows as 0,1 where
        // the comma is the decimal sign, without the tail of its binary form. A null quantity
        // leaves the box empty, not 0.
        preencheNumero(txtQtd, qtd, qtd.isNull() ? QString() : QLocale().toString(qtd.toDouble(), 'g', 15));
        fill->preenche(txtCode, lista->texto(7).trimmed(), Modo::Correcao);
        // Only N clears the box. An empty value ticks it, so an item with nothing stored opens as
        // multiplying; the material box follows the same rule.
        fill->preenche(chkMultiplicaHH, lista->texto(11).trimmed() != QLatin1String("N"), Modo::Correcao);
        fill->preenche(chkMultiplicaMaterial, lista->texto(12).trimmed() != QLatin1String("N"), Modo::Correcao);
        // The remaining fields are not taken from the list but from the item itself. If no item
        // comes back, their controls stay as they were built.
        if (const auto item = dados::leItem(banco(), id_)) {
            if (!item->codigoIso.isNull())
                fill->preenche(txtIsoCodeArm, item->codigoIso.toString().trimmed(), Modo::Correcao);
            // A null description falls back to the text in the list's column 3; an empty one that
            // is not null is shown as empty.
            fill->preenche(txtDescricao, item->descricao.isNull() ? lista->texto(3) : item->descricao.toString().trimmed(), Modo::Correcao);
            // The function holds the item by reference, and the item lives only within this block,
            // so it has to run before the block ends. A parameter that is not in kParametros gives
            // -1 and leaves no choice.
            fill->preencheProprio(cboTpCalc, item->parametro, [this, &item] { cboTpCalc->setCurrentIndex(kParametros.indexOf(item->parametro)); });
            // Only S ticks the box. An item with another value opens inactive, and saving it that
            // way leads to the deactivation question and not to the field checks.
            fill->preenche(chkServ_Ativo, item->servAtivo == QLatin1String("S"), Modo::Correcao);
            if (item->dataTabela.isValid()) {
                fill->preencheProprio(rozDtAtuaTabela, item->dataTabela, [this, &item] {
                    // With a mask on, a line edit fits the text into the mask's places. Lifting it
                    // lets the formatted date go in whole, 5 March 2024 as 05/03/2024, and the
                    // mask is put back over it.
                    rozDtAtuaTabela->setInputMask(QString());
                    rozDtAtuaTabela->setText(item->dataTabela.toString(kFormatoData));
                    defineMascara(rozDtAtuaTabela, kMascaraData);
                });
                // Has to follow the filling, because the comparison reads the item's date back
                // from the box.
                mostraDataTabela();
            }
            for (QCheckBox* c : tipos_)
                c->setChecked(item->tipos.contains(c->text()));
            unidade->mostraCodigo(item->codigoUnidade);
        }
    } catch (const std::exception& e) {
        // What was filled before the failure stays in the controls, and the locations are still
        // loaded below.
        a.restaura();
        erro(descricaoDaFalha(e));
    }
    // Comes last because it asks with the service chosen and the id set by the load above.
    MostraLocais();
}

// Compares the two dates as dates, not as text, after reading both in the dd/MM/yyyy format. If
// either is missing or unreadable there is nothing to compare and the label is emptied.
void frmReparo::mostraDataTabela()
{
    // The line's table date beside the item's: orange when the line's is later, white when they are
    // the same, green when the item's is later.
    const QString daLinha = armador() ? armador()->dataTabela() : QString();
    const QDate linha = QDate::fromString(daLinha, kFormatoData);
    const QDate item = QDate::fromString(textoMascarado(rozDtAtuaTabela), kFormatoData);
    if (!linha.isValid() || !item.isValid()) {
        lblAtuaTabela->clear();
        return;
    }
    lblAtuaTabela->setText(daLinha);
    // For example, a line date of 10/05/2024 against an item date of 01/05/2024 gives orange;
    // 01/05/2024 on both sides gives white.
    const QColor cor = linha > item ? QColor(255, 224, 192) : linha == item ? QColor(Qt::white) : QColor(192, 255, 192);
    QPalette p = lblAtuaTabela->palette();
    p.setColor(QPalette::Window, cor);
    lblAtuaTabela->setPalette(p);
}

// Fills the location grid for the chosen service, the owner and the item. A service not chosen, or
// an owner not given, is passed as 0.
void frmReparo::MostraLocais()
{
    QList<dados::LocalServico> locais;
    try {
        const qint64 serv = servico->temEscolha() ? servico->id().toLongLong() : 0;
        locais = dados::spc_Show_Local_Servico(banco(), serv, armador() ? armador()->idArmador() : 0, id_);
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    // An empty answer leaves the rows already in the grid as they are.
    if (locais.isEmpty())
        return;
    // Going through 0 rows discards the old cells together with their marks, so nothing from an
    // earlier filling remains in the new rows.
    msfTrack->setRowCount(0);
    msfTrack->setRowCount(int(locais.size()));
    for (int i = 0; i < locais.size(); ++i) {
        const dados::LocalServico& l = locais.at(i);
        // An empty header item keeps the row header blank; without one the table would show the
        // row number there.
        msfTrack->setVerticalHeaderItem(i, new QTableWidgetItem(QString()));
        msfTrack->setItem(i, 0, celulaTexto(QString()));
        // The table takes ownership of the cells set here, so they are not deleted anywhere in
        // this code.
        msfTrack->setItem(i, 1, celulaMarca(l.selecionado));
        msfTrack->setItem(i, 2, celulaTexto(l.local));
        msfTrack->setItem(i, 3, celulaTexto(l.descricao));
    }
}

// The grid's rows count from 1, as the records number them under their heading row.
bool frmReparo::localMarcado(int linha) const
{
    // Row 1 is the table's row 0. A row outside the grid has no cell and counts as not marked.
    const QTableWidgetItem* i = msfTrack->item(linha - 1, 1);
    return i && i->text() == kMarcado;
}

// Turns the mark of one row over, counting rows from 1. A row with no cell is passed over, so the
// caller need not check the range.
void frmReparo::MarcaLocal(int linha)
{
    if (QTableWidgetItem* i = msfTrack->item(linha - 1, 1))
        i->setText(i->text() == kDesmarcado ? kMarcado : kDesmarcado);
}

// Collects the location codes of column 2 in the order of the rows. The result may be empty:
// gravar asks for at least one equipment type but not for a location.
QStringList frmReparo::locaisMarcados() const
{
    QStringList l;
    for (int i = 1; i <= msfTrack->rowCount(); ++i)
        if (localMarcado(i))
            l.append(msfTrack->item(i - 1, 2)->text());
    return l;
}

// Sets the marks and does not turn them over, so pressing the same button twice changes nothing
// more. Rows count from 0 here, unlike in MarcaLocal.
void frmReparo::marcaTodos(bool marcado)
{
    for (int i = 0; i < msfTrack->rowCount(); ++i)
        if (QTableWidgetItem* c = msfTrack->item(i, 1))
            c->setText(marcado ? kMarcado : kDesmarcado);
}

// Handles marking by mouse and keyboard in the location grid. Mouse presses are passed on after
// marking, so the table still selects the row; the keys handled here stop here, and everything
// else goes to the base class.
bool frmReparo::eventFilter(QObject* o, QEvent* e)
{
    if (o == msfTrack->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // The position is relative to the viewport, which is what indexAt expects. A press below
        // the last row gives an invalid index and marks nothing.
        const QModelIndex i = msfTrack->indexAt(m->position().toPoint());
        if (m->button() == Qt::LeftButton && i.isValid() && i.column() == 1)
            MarcaLocal(i.row() + 1);
        return false;
    }
    if (o == msfTrack && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // With no current row nothing is marked, but Enter still moves on.
            if (msfTrack->currentRow() >= 0)
                MarcaLocal(msfTrack->currentRow() + 1);
            if (k->key() != Qt::Key_Space) {
                // Enter marks the row and then moves on to the next control, as Enter does on the form.
                QWidget* proximo = msfTrack->nextInFocusChain();
                // The focus chain is a ring, so coming back to the table means that no other
                // control can take the focus, and the walk ends there. Controls that are disabled,
                // hidden or not reachable by Tab are skipped.
                while (proximo && proximo != msfTrack &&
                       (!proximo->isEnabled() || !proximo->isVisible() || !(proximo->focusPolicy() & Qt::TabFocus)))
                    proximo = proximo->nextInFocusChain();
                if (proximo && proximo != msfTrack)
                    proximo->setFocus(Qt::TabFocusReason);
            }
            // The key ends here, so neither the table nor the form handles the same Space or Enter
            // again.
            return true;
        }
        // Two letters typed go to the location of that code.
        if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
            // The key codes for letters are those of the capitals, so a typed a and A both add A.
            // The first letter is only kept; the second completes the pair, as B and then R look
            // for BR.
            letras_ += QChar(k->key());
            if (letras_.size() < 2)
                return true;
            const QString procura = letras_;
            // Emptied before the search, so that the next letter starts a new pair whether or not
            // this one is found.
            letras_.clear();
            for (int r = 0; r < msfTrack->rowCount(); ++r) {
                const QTableWidgetItem* c = msfTrack->item(r, 2);
                // The whole code must equal the pair; a longer code that merely begins with it is
                // not a match.
                if (c && c->text() == procura) {
                    msfTrack->setCurrentCell(r, 2);
                    msfTrack->scrollToItem(msfTrack->item(r, 2), QAbstractItemView::PositionAtTop);
                    return true;
                }
            }
            // No match: the search went through every row and stopped on the last one, which stays
            // current; the view keeps its place.
            if (msfTrack->rowCount() > 0) {
                // Changing the current cell would normally scroll it into view. Automatic
                // scrolling is off just for this move and then returns to what it was before.
                const bool rola = msfTrack->hasAutoScroll();
                msfTrack->setAutoScroll(false);
                msfTrack->setCurrentCell(msfTrack->rowCount() - 1, 2);
                msfTrack->setAutoScroll(rola);
            }
            return true;
        }
    }
    return EditorArmador::eventFilter(o, e);
}

void frmReparo::gravar()
{
    // With the active box off, the item is only deactivated: the field checks below do not run and
    // other changes typed in the form are not written.
    if (!chkServ_Ativo->isChecked()) {
        desativa();
        return;
    }
    // These locals carry the values from step to step: the check fills item and documento, the
    // write sets gravado, and the closing step uses it. The steps hold them by reference, so the
    // whole chain must run before this method returns.
    dados::ItemTabela item;
    QString documento;
    qint64 gravado = 0;
    Gravacao(this, kTitulo)
        .falhaSoDescricao(kTitulo)
        .confereLinha(retrato_)
        .verifica([&] {
            // Shows the message, moves the focus if a control is given, and returns false, so that
            // each check below refuses in one statement. The first failing check ends the
            // verification, and one message is given at a time.
            const auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto, kTitulo);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // Only an empty box is refused: a box of blanks stores the empty code.
            if (txtCode->text().isEmpty())
                return recusa(QStringLiteral("Por favor digitar o Codigo !"), txtCode);
            // The choice is tested, not the text: a code typed without a service found for it is
            // refused here.
            if (!servico->temEscolha())
                return recusa(QStringLiteral("Por favor Selecionar o Serviço !"), txtCodServ);
            // This check and the next also protect the at() calls further down, which need an
            // index of 0 or more.
            if (cboTpCalculo->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor informe o tipo de Medida !"), cboTpCalculo);
            if (cboTpCalc->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor informe o tipo de Cálculo !"), cboTpCalc);
            const QString data = textoMascarado(rozDtAtuaTabela);
            // The untouched box is tested first, so that a missing date gets its own message and
            // not the one for a wrong date.
            if (data == kDataVazia)
                return recusa(QStringLiteral("Por favor informe a Data da Atualização !"), rozDtAtuaTabela);
            if (!dataDigitadaValida(data))
                return recusa(QStringLiteral("Data Invalida !"), rozDtAtuaTabela);
            if (!unidade->temEscolha())
                return recusa(QStringLiteral("Informe a unidade !"), cboUnidade);
            QStringList tipos;
            for (QCheckBox* c : tipos_)
                if (c->isChecked())
                    tipos.append(c->text());
            // The types are spread over several boxes, so no single control is given the focus.
            if (tipos.isEmpty())
                return recusa(QStringLiteral("Informe o equipamento !"), nullptr);
            // The leading 0 lets an empty box be read as 0 and ,5 as 0,5, while 12 becomes 012,
            // the same number. Text that still gives no number is refused.
            const auto qtd = numeroLido(txtQtd, [this] { return leNumero(QStringLiteral("0") + aparaEspacos(txtQtd->text())); });
            if (!qtd)
                return recusa(QStringLiteral("Por favor informe um número válido em Qtd !"), txtQtd);
            item.id = id_;
            item.armId = armador() ? armador()->idArmador() : 0;
            item.servId = servico->id().toLongLong();
            // The line's code keeps its apostrophes; the ISO code keeps its blanks (a blank box is null).
            item.codigo = aparaEspacos(txtCode->text().toUpper());
            item.codigoIso = aparaEspacos(txtIsoCodeArm->text()).isEmpty() ? QString() : TiraAcentos(txtIsoCodeArm->text());
            const QString descricao = normaliza(txtDescricao->text());
            // An empty description is replaced by the name of the chosen service, so the item is
            // not left without a text.
            item.descricao = descricao.isEmpty() ? normaliza(cboServ->currentText()) : descricao;
            // The index was checked above: QUADRADA, at index 1, becomes Q.
            item.tipoMedida = kTiposMedida.at(cboTpCalculo->currentIndex());
            item.quantidade = *qtd;
            item.measuId = unidade->id().toLongLong();
            item.dataTabela = QDate::fromString(data, kFormatoData);
            item.parametro = kParametros.at(cboTpCalc->currentIndex());
            item.multiplicaHH = chkMultiplicaHH->isChecked();
            item.multiplicaMaterial = chkMultiplicaMaterial->isChecked();
            item.tipos = tipos;
            item.locais = locaisMarcados();
            documento = txtCodServ->text();
            return true;
        })
        .grava([&](db::Connection& c) {
            bool incluido = false;
            // Returns the id of the item written and reports through incluido whether it was
            // inserted, which decides the wording of the log entry. If the write throws, the log
            // line is not reached.
            gravado = dados::gravaItem(c, item, &incluido);
            GravaLog(documento, QStringLiteral("Ser.Armador- Talvik"), incluido ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Servico"));
        })
        .traduz(db::TipoErro::ChaveEstrangeira, QStringLiteral("Armador não encontrado !"))
        .depois([&] {
            // The owner's list is reloaded with the written id before this form closes, so a new
            // item is passed on by the id it has just received.
            id_ = gravado;
            if (armador())
                armador()->recarregaReparos(gravado);
            fechaFormulario(this);
        })
        .executa();
}

// Switches the item off after a question, using the same comparison with the picture as gravar.
// Answering no makes the check fail. The write receives only the owner's id and the item's id, so
// nothing else in the form is stored.
void frmReparo::desativa()
{
    // Read before the chain starts; both are used by reference in the write step, which runs
    // within this method.
    const qint64 armId = armador() ? armador()->idArmador() : 0;
    const QString documento = txtCodServ->text();
    Gravacao(this, kTitulo)
        .falhaSoDescricao(kTitulo)
        .confereLinha(retrato_)
        .verifica([&] { return perguntaSemIcone(QStringLiteral("Você deseja desativar este serviço?"), QStringLiteral("Desativar Serviço")); })
        .grava([&](db::Connection& c) {
            // An item not yet written has nothing to switch off; the deactivation is logged all the same.
            if (id_ > 0)
                dados::desativaItem(c, armId, id_);
            GravaLog(documento, QStringLiteral("Ser.Armador- Talvik"), QStringLiteral("Desativacao"), sessao().UsuarioLogin,
                     QStringLiteral("Servico"));
        })
        .depois([&] {
            if (armador())
                armador()->recarregaReparos(id_);
            fechaFormulario(this);
        })
        .executa();
}

}  // namespace qv::reg
