/*
 * Keeps the register of shipping lines: a browse list of the lines not marked as removed, and a
 * tabbed form that edits one of them with its price table, transport values, partners and cargo
 * lists. The form's constructor builds the pages, binds the boxes to columns of ARMADOR, then
 * wires the buttons by object name. A stored line is opened by carregaAlteracao, which takes code
 * and name from the browse list, the other columns from the table, and then fills the lists.
 * valida turns what the bindings refuse into messages on the right tab. The lists depend on id()
 * and are read apart from the row.
 */
#include "registers/frmArmador.h"

#include "registers/dados/Armadores.h"
#include "registers/dados/Handling.h"
#include "registers/dados/TabelaPreco.h"
#include "registers/dados/VinculosArmador.h"
#include "registers/EditorVinculo.h"
#include "registers/frmCopiaTab.h"
#include "registers/frmLavagArmador.h"
#include "registers/frmTranspArm.h"
#include "registers/frmZIRArmadorCargasServ.h"
#include "registers/frmRepCalc.h"
#include "registers/frmReparo.h"
#include "registers/frmZIRArmadorInOut.h"
#include "common/Janela.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "platform/seguranca/Credenciais.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

const QString kTituloGravar = QStringLiteral("Importante");
// Boxes are tested for blank by comparing textoMascarado with these two texts, so each must match
// its mask below position by position. Changing a mask alone would make an untouched box look like
// a half-typed date or hour, and it would be refused instead of taken as empty.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kHoraVazia = QStringLiteral("__:__");
const QString kMascaraData = QStringLiteral("##/##/####");
const QString kMascaraHora = QStringLiteral("##:##");
// Used both to show a stored date and to read a typed one, so what the load shows the save can
// read back: 5 March 2024 is shown as 05/03/2024 and parses to the same day.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Handed to the FrmEdicao constructor, which runs before this form has created a widget, so it can
// hold only constant data: names, table, id column and texts.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRArmador");
    d.titulo = QStringLiteral("Cadastro de Armador");
    d.tabela = QStringLiteral("ARMADOR");
    d.campoId = QStringLiteral("ARM_ID");
    d.rotina = QStringLiteral("Armador - Talvik");
    d.programa = QStringLiteral("Armador");
    d.tituloGravar = kTituloGravar;
    d.colunaDocumento = QStringLiteral("ARM_CODE");
    // The log names the line by the code box as typed (the save upper-cases what it stores).
    d.documentoComoDigitado = true;
    // Code and name come from the browse list (the form's own load writes them): what the snapshot of
    // the row keeps of them, should the row have changed since the list was read.
    d.colunasDaGrade = {{1, QStringLiteral("ARM_CODE")}, {2, QStringLiteral("ARM_NOME")}};
    // Centred in the main window's client area, both ways.
    d.topoTwips = -1;
    d.esquerdaPelaTela = false;
    return d;
}

// The object name is more than a label: ligaListas finds the list buttons by it, so a name changed
// here must be changed there too.
QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // In a dialog, Qt lets an auto-default button answer the Enter key. With it off, Enter stays
    // free to move from field to field.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* marca(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

// A combo box that receives its first items makes the first one current by itself, so the index is
// set back to -1 after addItems, not before. That "nothing chosen" state is what valida tests for
// the client type, the unit and the currency; without it a new line would silently start with the
// first item.
QComboBox* lista(QWidget* pai, const QString& nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(-1);
    return c;
}

// No maximum length is given as for the plain boxes: the mask itself fixes how many characters
// fit.
QLineEdit* caixaMascara(QWidget* pai, const QString& nome, const QString& mascara)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, mascara);
    selecionaAoFocar(c);
    return c;
}

// Shows a text in a masked box as it was typed: the mask then places it.
void mostraNaMascara(QLineEdit* caixa, const QString& mascara, const QString& texto)
{
    // The mask in force is lifted first, because QLineEdit filters setText through it and could
    // drop or shift characters of the new text. An empty text leaves the blank mask, which is how
    // the clear functions of the dates and the hour use this.
    caixa->setInputMask(QString());
    caixa->setText(texto);
    defineMascara(caixa, mascara);
}

// With moeda the number gets exactly two decimals, otherwise up to 15 significant digits and no
// padding. Under a locale with a decimal comma 12.5 gives 12,50 in the first case and 12,5 in the
// second, and 12.346 gives 12,35 against 12,346. The two-decimal form can therefore lose digits,
// which is why numero() keeps the stored value beside the text.
QString numeroComoTexto(const QVariant& v, bool moeda)
{
    if (moeda)
        return QLocale().toString(v.toDouble(), 'f', 2);
    return QLocale().toString(v.toDouble(), 'g', 15);
}

// A row of buttons under a list.
QHBoxLayout* botoesDaLista(QWidget* pai, std::initializer_list<QPushButton*> botoes)
{
    // The callers create the buttons without a parent; setParent gives them their owner and puts
    // them in the form's widget tree, where findChild can reach them. The layout itself is
    // returned without an owner, so the caller must add it to one of its own layouts.
    auto* l = new QHBoxLayout;
    for (QPushButton* b : botoes) {
        b->setParent(pai);
        l->addWidget(b);
    }
    l->addStretch();
    return l;
}

}  // namespace

// True only for a complete date that exists: 29/02/2024 passes, 30/02/2024 and a partly filled
// 05/__/2024 do not. The blank mask is not a date either, so a caller that accepts an empty box
// must test kDataVazia before calling this.
bool dataDigitadaValida(const QString& texto)
{
    return QDate::fromString(texto, kFormatoData).isValid();
}

DefinicaoNavegacao definicaoArmadores()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmArmador");
    d.titulo = QStringLiteral("Armador - Cadastro");
    d.grade = QStringLiteral("grdArmador");
    d.tabela = QStringLiteral("ARMADOR");
    d.campoId = QStringLiteral("ARM_ID");
    // Works together with marcasExclusao below: a removal writes T into ARM_COMPLETED instead of
    // deleting the row, and this filter then keeps the row out of the list. Changing one without
    // the other would bring removed lines back or hide current ones.
    d.filtro = QStringLiteral("ARM_COMPLETED IS NULL");
    // The order of the columns counts: 0 is the hidden id, 1 the code, 2 the name.
    // carregaAlteracao reads cells 1 and 2, colunasDaGrade in definicaoEdicao names the same two
    // numbers, and colunaPergunta takes the code from 1. A new column belongs at the end, or these
    // places must change with it.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("ARM_ID"), .campo = QStringLiteral("ARM_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("ARM_CODE"), .campo = QStringLiteral("ARM_CODE"),
         .larguraTwips = 1300},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("ARM_NOME"), .campo = QStringLiteral("ARM_NOME"),
         .larguraTwips = 4500},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("ARM_CODE")},
                  {QStringLiteral("txtArmador"), QStringLiteral("ARM_NOME")}};
    d.naoEncontrado = QStringLiteral("Armador não encontrado !");
    d.botaoExcluir = QStringLiteral("cmdExc");
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Armador ( ");
    // Visits, bookings and estimates keep naming a removed line: its row stays, marked.
    d.marcasExclusao = {{QStringLiteral("ARM_COMPLETED"), QStringLiteral("T")}};
    d.registro = QStringLiteral("Armador");
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("Armador - Talvik");
    d.programaExclusao = QStringLiteral("Armador");
    // The new editor gets the browse window as its navegacao; that is how it can later read the
    // code and name of the row it was opened from.
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRArmador(n); };
    return d;
}

// The list has no behaviour of its own here: what sets it apart from other FrmNavegacao lists is
// the definition passed in.
frmArmador::frmArmador(QWidget* pai) : FrmNavegacao(definicaoArmadores(), pai) {}

// ---------------------------------------------------------------------------------------------------
// The edit form

frmZIRArmador::frmZIRArmador(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    // The pages are built before anything else in this constructor because the focus events,
    // number filters and column bindings below use the widget pointers that the monta methods fill
    // in.
    auto* cliente = new QGroupBox(QStringLiteral("Cliente"), this);
    cliente->setObjectName(QStringLiteral("fraCliente"));
    auto* lc = new QVBoxLayout(cliente);
    SSTab1 = new QTabWidget(cliente);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order of these calls fixes the tab numbers, and valida uses two of them directly: 0 for
    // Cadastro when the hour is wrong and 3 for Faturamento when the currency is missing.
    // Inserting or moving a tab means adjusting those numbers.
    SSTab1->addTab(montaCadastro(), QStringLiteral("Cadastro"));
    SSTab1->addTab(montaReparo(), QStringLiteral("Tabela de Reparo"));
    SSTab1->addTab(montaParceiros(), QStringLiteral("Armadores Parceiros"));
    SSTab1->addTab(montaFaturamento(), QStringLiteral("Faturamento"));
    SSTab1->addTab(montaLavacao(), QStringLiteral("Lav.Vist.OK"));
    SSTab1->addTab(montaReefer(), QStringLiteral("Reefer Service"));
    SSTab1->addTab(montaTermo(), QStringLiteral("Termo/Import"));
    SSTab1->addTab(montaCargas(), QStringLiteral("Cargas"));
    SSTab1->addTab(montaCargasServicos(), QStringLiteral("Cargas Serviços"));
    lc->addWidget(SSTab1);
    montaJanela(cliente);
    // Placed in the row of buttons that holds cmdGravar, by asking for that button's parent and
    // layout. Should that layout stop being a QHBoxLayout, the button would still exist and be
    // connected but would no longer be laid out.
    cmdCopiarTab = botao(cmdGravar->parentWidget(), QStringLiteral("cmdCopiarTab"), QStringLiteral("&Copiar Tab."));
    if (auto* lb = qobject_cast<QHBoxLayout*>(cmdGravar->parentWidget()->layout()))
        lb->addWidget(cmdCopiarTab);
    rotuloId = lblArm_ID;

    // --- field events
    // A new line whose code another row already carries (removed lines included) is told, and the
    // focus comes back; the save still takes it: other systems may key on a code shared this way.
    aoPerderFoco(txtCodigo, [this](QWidget*) {
        // A stored line is not tested: codigoArmadorExiste receives only the code and no id, so
        // the line's own row would count as a duplicate.
        if (alteracao())
            return;
        // The code as typed, in the form ARM_CODE stores it (capitals, blanks and apostrophes kept).
        const QString codigo = txtCodigo->text().toUpper();
        // A database failure is told here and goes no further. The handler runs from Qt's event
        // processing, and Qt does not support exceptions that leave an event handler.
        try {
            if (dados::codigoArmadorExiste(banco(), codigo)) {
                aviso(QStringLiteral("Codigo ja Cadastrado !"));
                txtCodigo->setFocus(Qt::OtherFocusReason);
            }
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        // Punctuation is taken out for this test only; the box keeps what was typed and the focus
        // moves on. This is a warning while typing, whereas the test that can stop the save is in
        // valida and looks at the text with its punctuation.
        const QString cnpj = semPontuacao(aparaEspacos(rozCNPJ->text()));
        if (!ValidaCNPJ(cnpj))
            aviso(QStringLiteral("CNPJ Errado !"));
    });
    // This box and rozDTAtual make no exception for the blank mask, so leaving either empty also
    // brings the message and the focus back. rozDTFat, between them, tests kDataVazia first and
    // may be left blank.
    aoPerderFoco(rozDtAtuaTabela, [this](QWidget*) {
        if (dataDigitadaValida(textoMascarado(rozDtAtuaTabela)))
            return;
        aviso(QStringLiteral("Data Invalida !"));
        rozDtAtuaTabela->setFocus(Qt::OtherFocusReason);
    });
    aoPerderFoco(rozDTFat, [this](QWidget*) {
        const QString t = textoMascarado(rozDTFat);
        if (t == kDataVazia || dataDigitadaValida(t))
            return;
        aviso(QStringLiteral("Data Invalida !"));
        rozDTFat->setFocus(Qt::OtherFocusReason);
    });
    aoPerderFoco(rozDTAtual, [this](QWidget*) {
        if (dataDigitadaValida(textoMascarado(rozDTAtual)))
            return;
        aviso(QStringLiteral("Data Invalida !"));
        rozDTAtual->setFocus(Qt::OtherFocusReason);
    });
    // Only warns: the focus is not brought back, unlike the dates above. An hour still wrong at
    // the save is caught by valida with the same horaValida test.
    aoPerderFoco(rozHora, [this](QWidget*) {
        const QString t = textoMascarado(rozHora);
        if (t == kHoraVazia || horaValida(t))
            return;
        aviso(QStringLiteral("Hora invalida !"));
    });
    // The seal size limits what is typed into the mask from then on; a mask already there stays whole.
    aoPerderFoco(txtTamLacre, [this](QWidget*) {
        // The leading zero lets an empty box read as 0 rather than as no number, and leaves others
        // unchanged: 12 becomes 012, still twelve. Zero is then skipped, so an empty size sets no
        // limit, and the upper bound keeps the value well inside the range of the int it is
        // converted to.
        const auto n = leNumero(QStringLiteral("0") + aparaEspacos(txtTamLacre->text()));
        if (n && *n > 0 && *n < 1e6)
            limiteAoDigitar(txtMascLacre, int(std::nearbyint(*n)));
    });
    // toggled also fires when the load ticks or unticks the box, not just on a click. tpMudou can
    // therefore run in the middle of campos.carrega, and for that reason the two TP values are
    // written only after the load of the fields is over.
    connect(chkRepTp, &QCheckBox::toggled, this, &frmZIRArmador::tpMudou);
    for (QLineEdit* c : {txtArmLivre, txtNDiasOffHire, txtNDiasOnHire, txtPeriodos})
        filtroNumerico(c, QStringLiteral("Erro"));
    for (QLineEdit* c : {txtNdiasPTI, txtTamLacre, txtVlrHHImp, txtVlrPercTp})
        filtroNumerico(c, kTituloPadrao);

    // The shipping line of the TP process: another line of type 'A', any state; its list and code
    // work once the line is stored and opened again (its own id is left out): a new line finds none.
    armadorTp = new ParCodigoNome(txtCodArm, cboArm,
                                  {.tabela = QStringLiteral("ARMADOR"),
                                   .campoCodigo = QStringLiteral("ARM_CODE"),
                                   .campoNome = QStringLiteral("ARM_NOME"),
                                   .campoId = QStringLiteral("ARM_ID"),
                                   .condicao = QStringLiteral("ARM_TYPE='A' AND ARM_ID <> ?"),
                                   .parametros = {qint64(0)},
                                   .podeBuscar = [this] { return alteracao() && id() > 0; }});

    // --- fields, in the order of the record
    const unsigned maiusculas = Maiusculas | AparaEspacos;
    // Trims and also drops apostrophes. It serves the user names and addresses of the two API
    // groups; the estimate address is trimmed only, so an apostrophe in it is kept.
    const unsigned limpo = AparaEspacos | SemApostrofos;
    // The name and the code are stored in capitals as typed: not trimmed, the code with its
    // apostrophes, a code of blanks as its blanks.
    campos.texto(txtNome, QStringLiteral("ARM_NOME")).normaliza(Maiusculas).guardaBrancos();
    campos.texto(txtCodigo, QStringLiteral("ARM_CODE")).normaliza(Maiusculas).guardaBrancos();
    campos.texto(txtEmail, QStringLiteral("ARM_EMAIL")).normaliza(maiusculas);
    // In the calls of numero() the fourth argument is what a stored null shows, and the last one
    // says whether an emptied box saves null (true) or zero (false). Here a null appears as zero
    // with two decimals, and an emptied box is stored as 0.
    numero(txtFranq, QStringLiteral("ARM_FRANQUIA"), Numero::valor, 0.0, false);
    numero(txtFranquiaRef, QStringLiteral("ARM_FRANQUIA_REF"), Numero::valor, 0.0, false);
    numero(txtFranquiaTP, QStringLiteral("ARM_FRANQUIA_TP"), Numero::valor, 0.0, false);
    campos.texto(txtEstimate, QStringLiteral("ARM_DEPOT_TERM")).normaliza(AparaEspacos);
    // An empty IAS code takes the estimate code; a box of blanks is not empty and stores an empty text.
    campos.proprio(
        txtCodIAS, QStringLiteral("ARM_COD_IAS"), [this](const QVariant& v) { txtCodIAS->setText(aparaEspacos(v.toString())); },
        [this]() -> std::optional<QVariant> {
            // The estimate code is copied only at the moment of the save. The next load shows the
            // copy in this box, so from then on the two codes are independent: changing the
            // estimate code later does not change the IAS code unless this box is emptied again.
            return QVariant(txtCodIAS->text().isEmpty() ? aparaEspacos(txtEstimate->text()) : aparaEspacos(txtCodIAS->text()));
        },
        [this] { txtCodIAS->clear(); });
    numero(txtVlrArm20, QStringLiteral("ARM_VLR_ARM_20"), Numero::valor, 0.0, false);
    numero(txtVlrArm40, QStringLiteral("ARM_VLR_ARM_40"), Numero::valor, 0.0, false);
    // The last two arguments are the marks written for ticked and unticked. They differ from
    // column to column (T and F, T and null, S and N), so copying a line for a new check box
    // requires looking at what that column holds.
    campos.marca(chkFotos, QStringLiteral("ARM_FOTOS"), QStringLiteral("T"), QStringLiteral("F"));
    // The TP process: its two values only while it is ticked (shown by the load itself).
    campos.marca(chkRepTp, QStringLiteral("ARM_TP"), QStringLiteral("T"), nulo());
    // The load function is empty on purpose of order: loading chkRepTp may run tpMudou, which
    // clears this box when the mark is off. carregaAlteracao writes this value and the next one
    // once the fields are loaded.
    campos.proprio(
        txtVlrPercTp, QStringLiteral("ARM_PERCEN_TP"), [](const QVariant&) {},
        [this]() -> std::optional<QVariant> {
            // The read functions of the bindings can answer in three ways. A null variant stores
            // null, a value stores that value, and std::nullopt leaves the column as it is in the
            // table; a text that cannot be stored throws Recusa with the message and the box to
            // focus. The null is built with the column's type so that it stays a number's null and
            // not an untyped one.
            if (!chkRepTp->isChecked() || aparaEspacos(txtVlrPercTp->text()).isEmpty())
                return QVariant(QMetaType::fromType<double>());
            const auto n = leNumeroSemSinal(txtVlrPercTp->text());
            if (!n)
                throw Recusa(QStringLiteral("Por favor informe um número válido em Percentual de Cobrança de TP !"), txtVlrPercTp);
            return *n;
        });
    campos.proprio(
        txtVlrHHImp, QStringLiteral("ARM_HH_TP"), [](const QVariant&) {},
        [this]() -> std::optional<QVariant> {
            if (!chkRepTp->isChecked())
                return QVariant(QMetaType::fromType<double>());
            // Because of the leading zero, an empty box with the TP process ticked is stored as 0,
            // while the percentage above is stored as null in the same case.
            const auto n = leNumero(QStringLiteral("0") + aparaEspacos(txtVlrHHImp->text()));
            if (!n)
                throw Recusa(QStringLiteral("Por favor informe um número válido em Valor do H/H Cobrado ao Importador !"),
                             txtVlrHHImp);
            return *n;
        });
    campos.marca(chkPreSabado, QStringLiteral("ARM_TP_SABADO"), QStringLiteral("T"), nulo());
    campos.proprio(
        rozHora, QStringLiteral("ARM_TP_HR_PRE"),
        [this](const QVariant& v) {
            mostraNaMascara(rozHora, kMascaraHora, v.isNull() ? QString() : aparaEspacos(v.toString()));
            // While the box shows the stored hour the save writes it back as stored (a text the mask
            // cannot hold whole included).
            if (v.isNull())
                preenchimento()->esquece(rozHora);
            else
                preenchimento()->preenche(rozHora, v, Preenchimento::Modo::Correcao, rozHora->text());
        },
        [this]() -> std::optional<QVariant> {
            if (preenchimento()->intocada(rozHora))
                return preenchimento()->texto(rozHora, QString());
            // A partly typed hour would be returned here as it shows, underscores included. It is
            // valida that refuses it, so the test there must stay in step with this function.
            const QString t = textoMascarado(rozHora);
            return t == kHoraVazia ? nulo() : QVariant(t);
        },
        [this] { mostraNaMascara(rozHora, kMascaraHora, {}); });
    // Upgrade items: allowed unless the line says 'N'.
    campos.proprio(
        chkArmUpg, QStringLiteral("ARM_UPG_ITEM"),
        [this](const QVariant& v) {
            // A null counts as allowed and ticks the box; S ticks it too, and other marks leave it
            // unticked. As the save writes only S or N, a null becomes S the first time the line
            // is saved with the box unchanged.
            const QString t = v.toString().trimmed();
            chkArmUpg->setChecked(v.isNull() || t == QLatin1String("S"));
        },
        [this]() -> std::optional<QVariant> { return QVariant(chkArmUpg->isChecked() ? QStringLiteral("S") : QStringLiteral("N")); },
        [this] { chkArmUpg->setChecked(false); });
    campos.texto(txtUsuarioEIR, QStringLiteral("ARM_USUA_API_EIR")).normaliza(limpo).vazioNulo();
    credencial(txtSenhaEIR, QStringLiteral("ARM_SENHA_API_EIR"));
    campos.texto(txtAPIEIR, QStringLiteral("ARM_END_API_EIR")).normaliza(limpo).vazioNulo();
    credencial(txtTokenEIR, QStringLiteral("ARM_TOKEN_API_EIR"));
    campos.texto(txtAPIEstimativa, QStringLiteral("ARM_URL_API_EIR")).normaliza(AparaEspacos).vazioNulo();
    campos.marca(chkTermoDoc, QStringLiteral("ARM_TERMO_DOC"), QStringLiteral("T"), nulo());
    campos.marca(chkTermoFotos, QStringLiteral("ARM_TERMO_FOTO"), QStringLiteral("T"), nulo());
    campos.proprio(
        txtCodArm, QStringLiteral("ARM_ID_TP"),
        [this](const QVariant& v) {
            // Showing an id relies on the pair's search condition, so carregaAlteracao sets that
            // condition for the current line before the fields are loaded.
            if (v.isNull() || !v.isValid())
                armadorTp->limpa();
            else
                armadorTp->mostraId(v);
        },
        [this]() -> std::optional<QVariant> {
            // A new line is always saved without one.
            if (!alteracao() || !armadorTp->temEscolha())
                return QVariant(QMetaType::fromType<qlonglong>());
            return armadorTp->id();
        },
        [this] { armadorTp->limpa(); });
    campos.texto(txtWebAPI, QStringLiteral("ARM_END_API")).normaliza(limpo).vazioNulo();
    campos.texto(txtUsuarioAPI, QStringLiteral("ARM_USUA_API")).normaliza(limpo).vazioNulo();
    credencial(txtSenhaAPI, QStringLiteral("ARM_SENHA_API"));
    numero(txtArmLivre, QStringLiteral("ARM_ARM_LIVRE"), Numero::inteiro, 0, false);
    campos.marca(chkBl, QStringLiteral("ARM_BL"), QStringLiteral("T"), nulo());
    campos.marca(chkCargasServicos, QStringLiteral("ARM_CARGAS_SERVICOS"), QStringLiteral("T"), nulo());
    // The CNPJs are stored trimmed; an empty box is null (a box of blanks an empty text). The save
    // accepts a CNPJ only as its 14 digits, so a stored one is found by its digits.
    for (auto [caixa, coluna] : {std::pair{rozCNPJ, QStringLiteral("ARM_CNPJ")}, std::pair{rozCNPJMtz, QStringLiteral("ARM_CNPJ_MATRIZ")}}) {
        // The lambdas are kept by the binding and run long after this loop has ended, so each
        // captures its own copy of the pointer and not the loop variable.
        QLineEdit* c = caixa;
        campos.proprio(
            c, coluna, [c](const QVariant& v) { c->setText(aparaEspacos(v.toString())); },
            [c]() -> std::optional<QVariant> { return c->text().isEmpty() ? nulo() : QVariant(aparaEspacos(c->text())); },
            [c] { c->clear(); });
    }
    campos.marca(chkTradeLens, QStringLiteral("ARM_TRADELENS"), QStringLiteral("T"), nulo());
    campos.marca(chkCCustoVlReparo, QStringLiteral("ARM_CCUSTO_VL_REPARO"), QStringLiteral("S"), QStringLiteral("N"));
    campos.texto(rtbTextoEmailTP, QStringLiteral("ARM_EMAIL_TP")).vazioNulo();
    campos.texto(rtbTextoEmail, QStringLiteral("ARM_EMAIL_FOTOS")).vazioNulo();
    // For the three lump-sum columns a stored null shows as an empty box, which tells it apart
    // from a stored zero on the screen. An empty box is nevertheless saved as 0, so the difference
    // lasts only until the next save.
    numero(txtVlrLumpSum, QStringLiteral("ARM_LUMPSUM_LIMITE"), Numero::valor, QVariant(), false);
    numero(txtVlrLumpSum20, QStringLiteral("ARM_LUMPSUM_20"), Numero::valor, QVariant(), false);
    numero(txtVlrLumpSum40, QStringLiteral("ARM_LUMPSUM_40"), Numero::valor, QVariant(), false);
    campos.texto(txtTelefone, QStringLiteral("ARM_TEL"));
    // The reverse of the lump sums: a stored null shows as zero, and since that zero is read back
    // as typed text the save stores 0. Only a box that is really emptied stores null.
    numero(txtFqDry, QStringLiteral("ARM_FQ_TP_DRY"), Numero::valor, 0.0, true);
    numero(txtFqRef, QStringLiteral("ARM_FQ_TP_REF"), Numero::valor, 0.0, true);
    campos.marca(chkVistOkPtiOK, QStringLiteral("ARM_BOX_PTI_OK"), QStringLiteral("T"), nulo());
    campos.marca(chkValidaEst, QStringLiteral("ARM_VALIDA_ITENS"), QStringLiteral("T"), QStringLiteral("F"));
    campos.texto(rtbTermo, QStringLiteral("ARM_TERMO")).vazioNulo().semAparar();
    numero(txtVlrHandling, QStringLiteral("ARM_HANDLING"), Numero::valor, 0.0, false);
    numero(txtPeriodos, QStringLiteral("ARM_DIAS_PERIODO"), Numero::inteiro, 0, false);
    numero(txtHH, QStringLiteral("ARM_HH"), Numero::valor, 0.0, false);
    numero(txtHHReef, QStringLiteral("ARM_HH_REEF"), Numero::valor, 0.0, false);
    campos.lista(cboMoeda, QStringLiteral("ARM_MOEDA_ARM"));
    numero(txtNDiasOnHire, QStringLiteral("ARM_ONHIRE_DIAS"), Numero::inteiro, 0, false);
    numero(txtNDiasOffHire, QStringLiteral("ARM_OFFHIRE_DIAS"), Numero::inteiro, 0, false);
    campos.proprio(
        rozDtAtuaTabela, QStringLiteral("ARM_DT_ATUA_TABELA"),
        [this](const QVariant& v) {
            const QDate d = db::Connection::data(v);
            mostraNaMascara(rozDtAtuaTabela, kMascaraData, d.isValid() ? d.toString(kFormatoData) : QString());
        },
        [this]() -> std::optional<QVariant> {
            const QString t = textoMascarado(rozDtAtuaTabela);
            // An emptied box clears the stored date. The two update dates further down answer
            // std::nullopt in the same case and so leave the stored date alone; keep the two
            // behaviours apart when changing one of them.
            if (t == kDataVazia)
                return QVariant(QMetaType::fromType<QDate>());
            const QDate d = QDate::fromString(t, kFormatoData);
            if (!d.isValid())
                throw Recusa(QStringLiteral("Data Invalida !"), rozDtAtuaTabela);
            return d;
        },
        [this] { mostraNaMascara(rozDtAtuaTabela, kMascaraData, {}); });
    campos.texto(txtWebServiceReeferService, QStringLiteral("ARM_LINK_REEFER_SERVICE"));
    campos.lista(cboUndMedida, QStringLiteral("ARM_UND"));
    // A line without a stored seal size shows 20, and the save then stores that 20, because a
    // value shown in place of a null is read back like typed text. An emptied box would give 0,
    // but valida refuses an empty seal size first.
    numero(txtTamLacre, QStringLiteral("ARM_LACRE_QTD"), Numero::inteiro, 20, false);
    numero(txtNdiasPTI, QStringLiteral("ARM_TEMPO_PTI"), Numero::inteiro, 0, false);
    campos.texto(txtMascLacre, QStringLiteral("ARM_LACRE_MASC"));
    campos.marca(chkVistTempReal, QStringLiteral("ARM_VIST_TEMPOREAL"), QStringLiteral("T"), nulo());
    campos.marca(chkEnergia, QStringLiteral("ARM_ENERGIA"), QStringLiteral("T"), nulo());
    numero(txtTransp20, QStringLiteral("ARM_TRASP_20"), Numero::valor, 0.0, false);
    numero(txtTransp40, QStringLiteral("ARM_TRASP_40"), Numero::valor, 0.0, false);
    // A null reads as 0 through toInt and so leaves the box unticked; the save then stores a plain
    // 0 or 1.
    campos.proprio(
        chkCodProprio, QStringLiteral("ARM_COD_PROPRIO"), [this](const QVariant& v) { chkCodProprio->setChecked(v.toInt() == 1); },
        [this]() -> std::optional<QVariant> { return QVariant(chkCodProprio->isChecked() ? 1 : 0); },
        [this] { chkCodProprio->setChecked(false); });
    numero(txtVlPti, QStringLiteral("ARM_PTI"), Numero::valor, 0.0, false);
    numero(txtVlShortPti, QStringLiteral("ARM_PTI_SHORT"), Numero::valor, 0.0, false);
    numero(txtVlCancelExp, QStringLiteral("ARM_CANCEL_EXP"), Numero::valor, 0.0, false);
    campos.marca(chkAtivado, QStringLiteral("ARM_ATIVO"), QStringLiteral("T"), nulo());
    campos.marca(chkInternet, QStringLiteral("ARM_INTERNET"), QStringLiteral("T"), nulo());
    numero(txtPercHH, QStringLiteral("ARM_PER_HH"), Numero::decimal, QVariant(), true);
    campos.marca(chkFracionar, QStringLiteral("ARM_FRACIONA_CALC"), QStringLiteral("S"), QStringLiteral("N"));
    campos.marca(chkPrep_Time, QStringLiteral("ARM_PAY_PREP_TIME"), QStringLiteral("S"), QStringLiteral("N"));
    campos.marca(chkPreparTime, QStringLiteral("ARM_TIME"), QStringLiteral("S"), QStringLiteral("N"));
    numero(txtPerRep, QStringLiteral("ARM_PER_REP"), Numero::decimal, QVariant(), true);
    // The codes the line knows the depot by: a blank box keeps the stored code.
    campos.texto(txtDepotCode, QStringLiteral("ARM_DEPOTCODE")).vazioNulo().mantemSeVazio();
    campos.texto(txtCoder, QStringLiteral("ARM_CODER")).vazioNulo().mantemSeVazio();
    campos.texto(txtRepCode, QStringLiteral("ARM_REPCODE")).vazioNulo().mantemSeVazio();
    campos.marca(chkLavOficina, QStringLiteral("ARM_LAVIMP_REPARO"), QStringLiteral("T"), nulo());
    // The two update dates: a blank box keeps the stored date.
    for (QLineEdit* caixa : {rozDTAtual, rozDTFat}) {
        QLineEdit* c = caixa;
        campos.proprio(
            c, c == rozDTAtual ? QStringLiteral("ARM_DT_ATUALREP") : QStringLiteral("ARM_DT_ATUALFAT"),
            [c](const QVariant& v) {
                const QDate d = db::Connection::data(v);
                mostraNaMascara(c, kMascaraData, d.isValid() ? d.toString(kFormatoData) : QString());
            },
            [c]() -> std::optional<QVariant> {
                const QString t = textoMascarado(c);
                // std::nullopt takes the column out of what is written, while a null date would
                // erase it. This is the whole mechanism behind keeping the stored date.
                if (t == kDataVazia)
                    return std::nullopt;
                const QDate d = QDate::fromString(t, kFormatoData);
                if (!d.isValid())
                    throw Recusa(QStringLiteral("Data Invalida !"), c);
                return d;
            },
            [c] { mostraNaMascara(c, kMascaraData, {}); });
    }
    campos.proprio(
        cboTipo, QStringLiteral("ARM_TYPE"),
        [this](const QVariant& v) {
            const QString t = v.toString().trimmed();
            // The positions follow the order of the items given to cboTipo in montaCadastro: 0 is
            // A and 1 is L. Another mark, or none, leaves the list without a choice, and valida
            // then asks for one before the line can be saved.
            cboTipo->setCurrentIndex(t == QLatin1String("A") ? 0 : t == QLatin1String("L") ? 1 : -1);
        },
        [this]() -> std::optional<QVariant> {
            if (cboTipo->currentIndex() < 0)
                return nulo();
            return QVariant(cboTipo->currentIndex() == 0 ? QStringLiteral("A") : QStringLiteral("L"));
        },
        [this] { cboTipo->setCurrentIndex(-1); });
    campos.proprio(
        cboCobArm, QStringLiteral("ARM_COB_ARM"),
        [this](const QVariant& v) { cboCobArm->setCurrentIndex(v.isNull() || v.toInt() == 0 ? 0 : 1); },
        [this]() -> std::optional<QVariant> {
            if (cboCobArm->currentIndex() < 0)
                return QVariant(QMetaType::fromType<int>());
            return QVariant(cboCobArm->currentIndex());
        },
        [this] { cboCobArm->setCurrentIndex(-1); });
    campos.proprio(
        cboContCarga, QStringLiteral("ARM_CON_CARGA"),
        [this](const QVariant& v) {
            const QString t = v.toString().trimmed();
            // S shows the first item, N or null the second, and an unknown mark shows nothing. The
            // save looks only for the first item, so a list left without a choice is stored as N,
            // and a null becomes N at the next save.
            cboContCarga->setCurrentIndex(t == QLatin1String("S") ? 0 : (v.isNull() || t == QLatin1String("N")) ? 1 : -1);
        },
        [this]() -> std::optional<QVariant> {
            return QVariant(cboContCarga->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        },
        [this] { cboContCarga->setCurrentIndex(-1); });
    campos.marca(chkEdiLavacao, QStringLiteral("ARM_ENVIA_EDI_LAVACAO"), QStringLiteral("S"), QStringLiteral("N"));

    // Comes after the pages and cmdCopiarTab exist: ligaListas looks the buttons up by name and
    // connects to grid and button pointers filled in above.
    ligaListas();
    // The boxes' lengths hold for typing: a stored text wider than its box (a seal mask longer than
    // the design's five characters, a CNPJ of thirty) is shown whole and saved back whole.
    limitesAoDigitar(this);

    // A new line: the repair tab's frames wait until the line is stored.
    fraRepair->setEnabled(false);
    fraValores->setEnabled(false);
    // toggled fires only on a change of state, and chkRepTp starts unticked, so without this call
    // the two TP boxes of a new line would stay enabled until the box was first ticked and
    // unticked.
    tpMudou();
}

// The editors are created with a pointer to this form and call back into it, so none may outlive
// it. Entries are not taken off editores_ when an editor closes; QPointer turns those of destroyed
// widgets into null by itself.
frmZIRArmador::~frmZIRArmador()
{
    // An editor still open goes with the line it edits, child window frame included.
    for (const QPointer<QWidget>& e : std::as_const(editores_))
        destroiFormulario(e);
}

// This getter and the two below read the boxes, not the table. Their callers get what is on the
// screen, changes not yet saved included.
QString frmZIRArmador::nomeArmador() const
{
    return txtNome->text();
}

QString frmZIRArmador::codigoArmador() const
{
    return txtCodigo->text();
}

// The text comes with its mask: a box without a date gives __/__/____ and not an empty text, so a
// caller must test for that before parsing.
QString frmZIRArmador::dataTabela() const
{
    return textoMascarado(rozDtAtuaTabela);
}

// Stores a guarded pointer only, so that the destructor can close what is still open; the list
// does not keep an editor alive.
void frmZIRArmador::registraEditor(QWidget* editor)
{
    editores_.append(editor);
}

// Binds a box to a numeric column with the three functions that campos.proprio takes: show, read
// and clear. The stored value travels beside the text, so rounding for display does not reach the
// table. nuloMostra is what a null shows and vazioNulo decides between null and zero for an
// emptied box; the returned Campo lets the caller add further settings.
Campo& frmZIRArmador::numero(QLineEdit* caixa, const QString& coluna, Numero tipo, const QVariant& nuloMostra, bool vazioNulo)
{
    // Numbers stand on the right, except in the boxes built centred.
    if (!(caixa->alignment() & Qt::AlignHCenter))
        caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return campos.proprio(
        caixa, coluna,
        [this, caixa, tipo, nuloMostra](const QVariant& v) {
            const bool nulo = v.isNull() || !v.isValid();
            // Three outcomes follow from here. An invalid nuloMostra gives an empty text; an
            // integer column gives plain digits, so a null seal size with nuloMostra 20 shows 20;
            // the remaining types go through numeroComoTexto, with two fixed decimals only for
            // Numero::valor.
            const QVariant mostrado = nulo ? nuloMostra : v;
            const QString texto = !mostrado.isValid()          ? QString()
                                  : tipo == Numero::inteiro ? QString::number(mostrado.toLongLong())
                                                            : numeroComoTexto(mostrado, tipo == Numero::valor);
            // A stored number goes back as stored while the box shows it (a sign, decimals the box
            // does not show); a stored null shows the box's empty value and saves as an empty box.
            if (nulo) {
                preenchimento()->esquece(caixa);
                caixa->setText(texto);
            } else {
                preenchimento()->preenche(caixa, v, Preenchimento::Modo::Correcao, texto);
            }
        },
        [this, caixa, coluna, tipo, vazioNulo]() -> std::optional<QVariant> {
            // A stored 12.346 shows as 12,35 yet goes back as 12.346 as long as the box is not
            // changed. The same path lets a stored negative number survive, though a typed one
            // goes through leNumeroSemSinal. If no stored value is remembered, the text of the box
            // is read instead.
            if (preenchimento()->intocada(caixa)) {
                const QVariant guardado = preenchimento()->valor(caixa, QVariant());
                if (!guardado.isNull())
                    return tipo == Numero::inteiro ? QVariant(guardado.toLongLong()) : QVariant(guardado.toDouble());
            }
            const QString t = aparaEspacos(caixa->text());
            if (t.isEmpty()) {
                if (vazioNulo)
                    return tipo == Numero::inteiro ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(QMetaType::fromType<double>());
                return tipo == Numero::inteiro ? QVariant(qint64(0)) : QVariant(0.0);
            }
            // Read in the workstation's number format: 12,5 is twelve and a half; what is not a number
            // is refused, never guessed at.
            const auto n = leNumeroSemSinal(t);
            // An integer column refuses a fraction instead of rounding it: 12,5 differs from its
            // floor 12 and throws. The limit of 2e9 keeps accepted numbers under 2,147,483,647,
            // the largest 32-bit integer, and columns with decimals have no such limit here.
            if (!n || (tipo == Numero::inteiro && (*n != std::floor(*n) || std::abs(*n) > 2e9))) {
                QString rotulo;
                // The refusal names the box as the user sees it: the label whose buddy is this box
                // gives its text without the shortcut mark. A box without such a label falls back
                // to the column name, so a new numeric box should get a label with its buddy set.
                // findChildren also returns hidden labels.
                for (QLabel* l : findChildren<QLabel*>())
                    if (l->buddy() == caixa)
                        rotulo = l->text().remove(QLatin1Char('&')).trimmed();
                throw Recusa(QStringLiteral("Por favor informe um número válido em %1 !").arg(rotulo.isEmpty() ? coluna : rotulo), caixa);
            }
            // The test above has already established a whole number within range, so this cast
            // drops nothing.
            if (tipo == Numero::inteiro)
                return QVariant(qint64(*n));
            return QVariant(*n);
        },
        [caixa] { caixa->clear(); });
}

Campo& frmZIRArmador::credencial(QLineEdit* caixa, const QString& coluna)
{
    // A stored secret is never loaded back: the box shows a marker behind the mask instead. Left as it
    // is, the marker keeps the stored secret; an emptied box clears it (null); anything typed replaces
    // it. Letters go as typed (a password or a token is case-sensitive).
    static const QString kMarcador(8, QChar(0x2022));
    // Tells whether the box still stands for a stored secret. It is kept as a dynamic property on
    // the box itself because the edit handler, the load, the read and the clear functions are
    // separate lambdas that must see the same state, and each credential box needs its own.
    static const char* const kGuardada = "qvCredencialGravada";
    caixa->setEchoMode(QLineEdit::Password);
    semMaiusculas(caixa);
    // textEdited is emitted for the user's edits and not for setText or clear. That matters twice:
    // the load can put the marker in the box without ending the stored state, and the corrections
    // made inside this handler do not call it again.
    connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString& t) {
        if (!caixa->property(kGuardada).toBool())
            return;
        // The first edit leaves only what was typed: a key after the marker starts a new secret, a
        // key that deletes part of it empties the box.
        caixa->setProperty(kGuardada, false);
        // With the marker of eight bullets, typing x at its end gives nine characters and mid(8)
        // leaves x. Backspace leaves seven bullets, which are a beginning of the marker, so the
        // box is emptied. Selecting all and typing x matches neither case and the text stays as
        // typed.
        if (t.startsWith(kMarcador))
            caixa->setText(t.mid(kMarcador.size()));
        else if (kMarcador.startsWith(t))
            caixa->clear();
    });
    return campos.proprio(
        caixa, coluna,
        [caixa](const QVariant& v) {
            // A stored text made only of blanks counts as no secret: the box then shows empty and
            // without the mark, so saving it stores null.
            const bool guardada = !v.isNull() && !aparaEspacos(v.toString()).isEmpty();
            caixa->setText(guardada ? kMarcador : QString());
            caixa->setProperty(kGuardada, guardada);
        },
        [caixa]() -> std::optional<QVariant> {
            // Both conditions are needed: the property says that a secret was loaded, and the text
            // shows that the marker is still whole. std::nullopt then leaves the column unwritten,
            // so the secret is neither read nor ciphered again.
            if (caixa->property(kGuardada).toBool() && caixa->text() == kMarcador)
                return std::nullopt;
            if (aparaEspacos(caixa->text()).isEmpty())
                return nulo();
            // The key is asked for only when there is something new to cipher. A workstation
            // without one can thus still save a line whose secrets are left untouched or emptied,
            // and refuses just a newly typed secret. The text is ciphered as typed, blanks at its
            // ends included.
            const QByteArray& chave = seguranca::chaveCredenciais();
            if (chave.isEmpty())
                throw Recusa(QStringLiteral("A chave das credenciais não está configurada nesta estação (CHAVE CREDENCIAIS em "
                                            "Quorvel.ini): a senha não pode ser gravada !"),
                             caixa);
            return QVariant(seguranca::cifraCredencial(caixa->text(), chave));
        },
        [caixa] {
            caixa->clear();
            caixa->setProperty(kGuardada, false);
        });
}

// ---------------------------------------------------------------------------------------------------
// Layout

QWidget* frmZIRArmador::montaCadastro()
{
    // The page is created without a parent; addTab in the constructor takes it over. In the grid,
    // l is the current row, the label and box pairs start at columns 0, 2 and 4, and the l++ in
    // the last field of a row moves to the next one. A field added at the end of a row must take
    // over that increment.
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* quadro = new QGroupBox(QStringLiteral("Armador"), pagina);
    quadro->setObjectName(QStringLiteral("fraArmador"));
    auto* g = new QGridLayout(quadro);
    lp->addWidget(quadro);
    int l = 0;
    lblArm_ID = new QLabel(quadro);
    lblArm_ID->setObjectName(QStringLiteral("lblArm_ID"));
    poeCampo(g, l, 0, QStringLiteral("ID "), lblArm_ID);
    // cboTipo, cboContCarga and cboCobArm are loaded and saved by position in the bindings. Their
    // texts can be reworded, but reordering the items or inserting one before the end would change
    // the meaning of what is stored.
    cboTipo = lista(quadro, QStringLiteral("cboTipo"), {QStringLiteral("ARMADOR"), QStringLiteral("LEASING")});
    poeCampo(g, l++, 2, QStringLiteral("Tipo do Cliente"), cboTipo);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 10);
    poeCampo(g, l, 0, QStringLiteral("Código"), txtCodigo);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(260);
    poeCampo(g, l++, 2, QStringLiteral("Nome"), txtNome, 3);
    txtEstimate = novaCaixa(quadro, QStringLiteral("txtEstimate"), 15);
    poeCampo(g, l, 0, QStringLiteral("Cod. Estimate"), txtEstimate);
    txtCodIAS = novaCaixa(quadro, QStringLiteral("txtCodIAS"), 30);
    poeCampo(g, l, 2, QStringLiteral("Cod. IAS"), txtCodIAS);
    chkCodProprio = marca(quadro, QStringLiteral("chkCodProprio"), QStringLiteral("Utilizar Codigo Próprio na Estimativa ?"));
    g->addWidget(chkCodProprio, l++, 4, 1, 2);
    txtNDiasOnHire = novaCaixa(quadro, QStringLiteral("txtNDiasOnHire"), 3);
    // The alignment must be set while the page is built: numero(), called later from the
    // constructor, moves the boxes it binds to the right unless it finds them centred already.
    txtNDiasOnHire->setAlignment(Qt::AlignCenter);
    poeCampo(g, l, 0, QStringLiteral("Nº dia Reserva On-Hire (Dias)"), txtNDiasOnHire);
    txtNDiasOffHire = novaCaixa(quadro, QStringLiteral("txtNDiasOffHire"), 3);
    txtNDiasOffHire->setAlignment(Qt::AlignCenter);
    poeCampo(g, l, 2, QStringLiteral("Nº dia Reserva Off-Hire (Dias)"), txtNDiasOffHire);
    chkCargasServicos = marca(quadro, QStringLiteral("chkCargasServicos"), QStringLiteral("Cargas/Serviços"));
    g->addWidget(chkCargasServicos, l++, 4, 1, 2);
    txtEmail = novaCaixa(quadro, QStringLiteral("txtEmail"), 60);
    poeCampo(g, l, 0, QStringLiteral("Email"), txtEmail, 3);
    txtTelefone = novaCaixa(quadro, QStringLiteral("txtTelefone"), 13);
    poeCampo(g, l++, 4, QStringLiteral("Telefone"), txtTelefone);
    chkArmUpg = marca(quadro, QStringLiteral("chkArmUpg"), QStringLiteral("Permite UPG 1o. Est."));
    g->addWidget(chkArmUpg, l, 0, 1, 2);
    chkFotos = marca(quadro, QStringLiteral("chkFotos"), QStringLiteral("Enviar Fotos"));
    g->addWidget(chkFotos, l, 2, 1, 2);
    cboContCarga = lista(quadro, QStringLiteral("cboContCarga"), {QStringLiteral("SIM"), QStringLiteral("NÃO")});
    poeCampo(g, l++, 4, QStringLiteral("Controle do Tipo de Carga"), cboContCarga);
    chkLavOficina = marca(quadro, QStringLiteral("chkLavOficina"),
                          QStringLiteral("Não enviar EDI de reparado com apenas o item de lavação/importador"));
    g->addWidget(chkLavOficina, l, 0, 1, 4);
    chkTradeLens = marca(quadro, QStringLiteral("chkTradeLens"), QStringLiteral("Enviar TradeLens"));
    g->addWidget(chkTradeLens, l++, 4, 1, 2);
    txtDepotCode = novaCaixa(quadro, QStringLiteral("txtDepotCode"), 5);
    poeCampo(g, l, 0, QStringLiteral("Depot Code"), txtDepotCode);
    txtCoder = novaCaixa(quadro, QStringLiteral("txtCoder"), 3);
    poeCampo(g, l, 2, QStringLiteral("Coder"), txtCoder);
    txtRepCode = novaCaixa(quadro, QStringLiteral("txtRepCode"), 6);
    poeCampo(g, l++, 4, QStringLiteral("Repairshop Code"), txtRepCode);
    chkAtivado = marca(quadro, QStringLiteral("chkAtivado"), QStringLiteral("Ativo"));
    g->addWidget(chkAtivado, l, 0, 1, 2);
    chkEnergia = marca(quadro, QStringLiteral("chkEnergia"), QStringLiteral("Cobrar energia/estimativa de estrutura"));
    g->addWidget(chkEnergia, l, 2, 1, 2);
    cboUndMedida = lista(quadro, QStringLiteral("cboUndMedida"), {QStringLiteral("CM"), QStringLiteral("MT")});
    poeCampo(g, l++, 4, QStringLiteral("Unid.Medida Tabela/Reparo"), cboUndMedida);
    rozDtAtuaTabela = caixaMascara(quadro, QStringLiteral("rozDtAtuaTabela"), kMascaraData);
    poeCampo(g, l, 0, QStringLiteral("DT.Atualização Tabela"), rozDtAtuaTabela);
    chkFracionar = marca(quadro, QStringLiteral("chkFracionar"), QStringLiteral("Fracionar Cálculos"));
    g->addWidget(chkFracionar, l, 2, 1, 2);
    chkPrep_Time = marca(quadro, QStringLiteral("chkPrep_Time"), QStringLiteral("Preparation Time"));
    g->addWidget(chkPrep_Time, l, 4);
    chkPreparTime = marca(quadro, QStringLiteral("chkPreparTime"), QStringLiteral("Preparation Time / Tempo minimo"));
    g->addWidget(chkPreparTime, l++, 5);
    txtTamLacre = novaCaixa(quadro, QStringLiteral("txtTamLacre"), 5);
    poeCampo(g, l, 0, QStringLiteral("Tamanho do Lacre"), txtTamLacre);
    txtMascLacre = novaCaixa(quadro, QStringLiteral("txtMascLacre"), 5);
    poeCampo(g, l, 2, QStringLiteral("Formato/Mascara do Lacre"), txtMascLacre);
    txtNdiasPTI = novaCaixa(quadro, QStringLiteral("txtNdiasPTI"), 5);
    poeCampo(g, l++, 4, QStringLiteral("No.Dias de PTI á vencer"), txtNdiasPTI);
    chkVistTempReal = marca(quadro, QStringLiteral("chkVistTempReal"),
                            QStringLiteral("Vistoriar a unidade e baixar do Tempo Real sem enviar o EDI"));
    g->addWidget(chkVistTempReal, l, 0, 1, 4);
    chkInternet = marca(quadro, QStringLiteral("chkInternet"), QStringLiteral("Ativo p/ Internet"));
    g->addWidget(chkInternet, l++, 4, 1, 2);
    chkRepTp = marca(quadro, QStringLiteral("chkRepTp"), QStringLiteral("Reparo Parcial / TP"));
    g->addWidget(chkRepTp, l, 0, 1, 2);
    txtVlrHHImp = novaCaixa(quadro, QStringLiteral("txtVlrHHImp"));
    // Aligned by hand, as is txtVlrPercTp below, because these two boxes have bindings of their
    // own and do not pass through numero().
    txtVlrHHImp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poeCampo(g, l, 2, QStringLiteral("Valor do H/H Cobrado ao Importador"), txtVlrHHImp);
    txtVlrPercTp = novaCaixa(quadro, QStringLiteral("txtVlrPercTp"), 5);
    txtVlrPercTp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    poeCampo(g, l++, 4, QStringLiteral("Percentual de Cobrança de TP (Importador) %"), txtVlrPercTp);
    chkVistOkPtiOK = marca(quadro, QStringLiteral("chkVistOkPtiOK"), QStringLiteral("Reefer Vistoriado BOX OK somente com PTI OK (EDI)"));
    g->addWidget(chkVistOkPtiOK, l, 0, 1, 4);
    chkValidaEst = marca(quadro, QStringLiteral("chkValidaEst"), QStringLiteral("Validar os itens da Estimativa BOX"));
    g->addWidget(chkValidaEst, l++, 4, 1, 2);
    chkEdiLavacao = marca(quadro, QStringLiteral("chkEdiLavacao"), QStringLiteral("Enviar EDI Lavacao Separado"));
    g->addWidget(chkEdiLavacao, l, 0, 1, 2);
    chkBl = marca(quadro, QStringLiteral("chkBl"), QStringLiteral("Numero do B/L obrigatório"));
    g->addWidget(chkBl, l, 2, 1, 2);
    chkCCustoVlReparo = marca(quadro, QStringLiteral("chkCCustoVlReparo"), QStringLiteral("Validar C.Custo do Valor do Reparo"));
    g->addWidget(chkCCustoVlReparo, l++, 4, 1, 2);
    txtVlrLumpSum = novaCaixa(quadro, QStringLiteral("txtVlrLumpSum"));
    poeCampo(g, l, 0, QStringLiteral("Franquia Lumpsum"), txtVlrLumpSum);
    txtVlrLumpSum20 = novaCaixa(quadro, QStringLiteral("txtVlrLumpSum20"));
    poeCampo(g, l, 2, QStringLiteral("Vlr Lumpsum 20'"), txtVlrLumpSum20);
    txtVlrLumpSum40 = novaCaixa(quadro, QStringLiteral("txtVlrLumpSum40"));
    poeCampo(g, l++, 4, QStringLiteral("Vlr Lumpsum 40'"), txtVlrLumpSum40);
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, l, 0, QStringLiteral("Armador/Processo TP"), txtCodArm);
    cboArm = new ComboNome(quadro);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    // The list is put straight into the grid, without a label of its own, so screen readers get
    // its name from here.
    cboArm->setAccessibleName(QStringLiteral("Nome do Armador/Processo TP"));
    cboArm->setMinimumWidth(220);
    g->addWidget(cboArm, l++, 2, 1, 2);
    txtFqDry = novaCaixa(quadro, QStringLiteral("txtFqDry"), 15);
    txtFqDry->setAlignment(Qt::AlignCenter);
    poeCampo(g, l, 0, QStringLiteral("Franquia TP (Box)-DRY PRE"), txtFqDry);
    txtFqRef = novaCaixa(quadro, QStringLiteral("txtFqRef"), 15);
    txtFqRef->setAlignment(Qt::AlignCenter);
    poeCampo(g, l, 2, QStringLiteral("Franquia TP (Box)-REF PRE"), txtFqRef);
    rozHora = caixaMascara(quadro, QStringLiteral("rozHora"), kMascaraHora);
    poeCampo(g, l++, 4, QStringLiteral("Horario Inicial TP Livre PRE"), rozHora);
    chkPreSabado = marca(quadro, QStringLiteral("chkPreSabado"), QStringLiteral("TP Sábado PRE"));
    g->addWidget(chkPreSabado, l++, 0, 1, 2);
    return pagina;
}

QWidget* frmZIRArmador::montaReparo()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    fraRepair = new QGroupBox(QStringLiteral("Repair"), pagina);
    fraRepair->setObjectName(QStringLiteral("fraRepair"));
    auto* lr = new QVBoxLayout(fraRepair);
    auto* procura = new QHBoxLayout;
    txtCodeRep = novaCaixa(fraRepair, QStringLiteral("txtCodeRep"));
    txtCodeRep->setAccessibleName(QStringLiteral("Procura Codigo"));
    txtNomeRep = novaCaixa(fraRepair, QStringLiteral("txtNomeRep"));
    txtNomeRep->setAccessibleName(QStringLiteral("Procura Descrição"));
    rozDTAtual = caixaMascara(fraRepair, QStringLiteral("rozDTAtual"), kMascaraData);
    procura->addWidget(txtCodeRep);
    procura->addWidget(txtNomeRep, 1);
    auto* rotulo = new QLabel(QStringLiteral("Data Ult.Atualização"), fraRepair);
    rotulo->setBuddy(rozDTAtual);
    procura->addWidget(rotulo);
    procura->addWidget(rozDTAtual);
    lr->addLayout(procura);
    const Qt::Alignment centro = Qt::AlignCenter;
    // Part of the form reads this grid by position: column 0 is the item's id for MostraValores
    // and the removal, and column 2 the code shown in the removal's question. The search boxes and
    // the return to a row go by field name instead. Adding a column before position 2 would shift
    // those reads.
    grdReparos = new GradeLista(fraRepair, QStringLiteral("grdReparos"),
                                {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("REPARM_ID"), .oculta = true},
                                 {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("SERV_CODE"), .oculta = true},
                                 {.titulo = QStringLiteral("Codigo"), .campo = QStringLiteral("SERV_CODE"), .larguraTwips = 900},
                                 {.titulo = QStringLiteral("Descrição"), .campo = QStringLiteral("SERV_NOME"), .larguraTwips = 4200},
                                 {.titulo = QString(), .campo = QStringLiteral("SERV_ID"), .oculta = true},
                                 {.titulo = QString(), .campo = QStringLiteral("REPARM_TP_CALC"), .oculta = true},
                                 {.titulo = QString(), .campo = QStringLiteral("REPARM_QTD"), .oculta = true},
                                 {.titulo = QStringLiteral("Codigo do Cliente"), .campo = QStringLiteral("REPARM_CODE"), .larguraTwips = 1400},
                                 {.titulo = QStringLiteral("Tp.Calc"), .campo = QStringLiteral("REPARM_TP_CALC"), .larguraTwips = 700,
                                  .alinhamento = centro},
                                 {.titulo = QStringLiteral("Tipo"), .campo = QStringLiteral("REPARM_TP_EQUIP"), .larguraTwips = 1400},
                                 {.titulo = QStringLiteral("St."), .campo = QStringLiteral("STATUS"), .larguraTwips = 500, .alinhamento = centro},
                                 {.titulo = QStringLiteral("Mult.HH"), .campo = QStringLiteral("REPARM_MULTIPLICA_HH"), .larguraTwips = 800},
                                 {.titulo = QStringLiteral("Mult.Material"), .campo = QStringLiteral("REPARM_MULTIPLICA_MAT"),
                                  .larguraTwips = 1100}});
    grdReparos->setMinimumHeight(200);
    lr->addWidget(grdReparos);
    lr->addLayout(botoesDaLista(fraRepair, {botao(nullptr, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir")),
                                            botao(nullptr, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar")),
                                            botao(nullptr, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"))}));
    lp->addWidget(fraRepair, 2);

    fraValores = new QGroupBox(QStringLiteral("Valores"), pagina);
    fraValores->setObjectName(QStringLiteral("fraValores"));
    auto* lv = new QVBoxLayout(fraValores);
    // Column 0 holds the step's id and column 3 its order, and the removal of a step reads both by
    // position. The rows come from recarregaPassos, either for one item or for the whole line, and
    // the REPARM_ID column carries the item.
    grdRepValor = new GradeLista(fraValores, QStringLiteral("grdRepValor"),
                                 {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("REPCALC_ID"), .oculta = true},
                                  {.titulo = QStringLiteral("REPARM_ID"), .campo = QStringLiteral("REPARM_ID"), .oculta = true},
                                  {.titulo = QStringLiteral("Arm_id"), .campo = QStringLiteral("ARM_ID"), .oculta = true},
                                  {.titulo = QStringLiteral("Ordem"), .campo = QStringLiteral("REPCALC_ORDEM"), .larguraTwips = 700,
                                   .alinhamento = centro, .formato = formatoOrdem},
                                  {.titulo = QStringLiteral("Qtd"), .campo = QStringLiteral("REPCALC_QTD"), .larguraTwips = 800,
                                   .alinhamento = centro, .formato = formatoDecimal},
                                  {.titulo = QStringLiteral("Hours"), .campo = QStringLiteral("REPCALC_HOURS"), .larguraTwips = 800,
                                   .alinhamento = centro, .formato = formatoDecimal},
                                  {.titulo = QStringLiteral("Valor"), .campo = QStringLiteral("REPCALC_VALOR"), .larguraTwips = 1100,
                                   .alinhamento = centro, .formato = formatoValor},
                                  {.titulo = QStringLiteral("Comprim."), .campo = QStringLiteral("REPCALC_COMPRIMENTO"), .larguraTwips = 900,
                                   .alinhamento = centro, .formato = formatoNumero},
                                  {.titulo = QStringLiteral("Largura"), .campo = QStringLiteral("REPCALC_LARGURA"), .larguraTwips = 900,
                                   .alinhamento = centro, .formato = formatoNumero},
                                  {.titulo = QStringLiteral("Cd.Armador"), .campo = QStringLiteral("REPARM_CODE"), .larguraTwips = 1100},
                                  {.titulo = QStringLiteral("Max.Uso"), .campo = QStringLiteral("REP_MAXUSO"), .larguraTwips = 800,
                                   .formato = formatoNumero},
                                  {.titulo = QStringLiteral("Divisor"), .campo = QStringLiteral("REPCAL_DIVISOR"), .larguraTwips = 800,
                                   .formato = formatoNumero}});
    lv->addWidget(grdRepValor);
    lv->addLayout(botoesDaLista(fraValores, {botao(nullptr, QStringLiteral("cmdIncCod"), QStringLiteral("&Incluir")),
                                             botao(nullptr, QStringLiteral("cmdAltCod"), QStringLiteral("&Alterar")),
                                             botao(nullptr, QStringLiteral("cmdExcCod"), QStringLiteral("&Excluir"))}));
    lp->addWidget(fraValores, 1);
    return pagina;
}

QWidget* frmZIRArmador::montaParceiros()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* parceiro = new QGroupBox(QStringLiteral("Armador Parceiro"), pagina);
    parceiro->setObjectName(QStringLiteral("fraParceiro"));
    auto* la = new QVBoxLayout(parceiro);
    // Two kinds of data share this page. The rows of this grid are read by recarregaParceiros,
    // while the access boxes below it are columns of ARMADOR bound in the constructor and travel
    // with the form's own save.
    grdARAS = new GradeLista(parceiro, QStringLiteral("grdARAS"),
                             {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("ARM_PARC_ID"), .oculta = true},
                              {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("ARM_CODE"), .larguraTwips = 1200},
                              {.titulo = QStringLiteral("Armador"), .campo = QStringLiteral("ARM_NOME"), .larguraTwips = 4000}});
    la->addWidget(grdARAS);
    la->addLayout(botoesDaLista(parceiro, {botao(nullptr, QStringLiteral("cmdIncluirAssoc"), QStringLiteral("&Incluir")),
                                           botao(nullptr, QStringLiteral("cmdExcluirAssoc"), QStringLiteral("&Excluir"))}));
    lp->addWidget(parceiro);

    auto* web = new QGroupBox(QStringLiteral("Dados de Acesso a API(WebService)"), pagina);
    web->setObjectName(QStringLiteral("fraWebService"));
    auto* gw = new QGridLayout(web);
    txtWebAPI = novaCaixa(web, QStringLiteral("txtWebAPI"), 250);
    poeCampo(gw, 0, 0, QStringLiteral("Endeço API/Webservice"), txtWebAPI, 3);
    txtUsuarioAPI = novaCaixa(web, QStringLiteral("txtUsuarioAPI"), 40);
    poeCampo(gw, 1, 0, QStringLiteral("Usuário"), txtUsuarioAPI);
    txtSenhaAPI = novaCaixa(web, QStringLiteral("txtSenhaAPI"), 40);
    poeCampo(gw, 1, 2, QStringLiteral("Senha"), txtSenhaAPI);
    lp->addWidget(web);

    auto* eir = new QGroupBox(QStringLiteral("Dados Acesso a API(EIR)"), pagina);
    eir->setObjectName(QStringLiteral("fraEIR"));
    auto* ge = new QGridLayout(eir);
    txtAPIEIR = novaCaixa(eir, QStringLiteral("txtAPIEIR"), 100);
    poeCampo(ge, 0, 0, QStringLiteral("Endereço API/Consulta"), txtAPIEIR, 3);
    txtAPIEstimativa = novaCaixa(eir, QStringLiteral("txtAPIEstimativa"), 100);
    poeCampo(ge, 1, 0, QStringLiteral("Endereço API/Estimativa"), txtAPIEstimativa, 3);
    txtUsuarioEIR = novaCaixa(eir, QStringLiteral("txtUsuarioEIR"), 40);
    poeCampo(ge, 2, 0, QStringLiteral("Usuário"), txtUsuarioEIR);
    txtSenhaEIR = novaCaixa(eir, QStringLiteral("txtSenhaEIR"), 40);
    poeCampo(ge, 2, 2, QStringLiteral("Senha"), txtSenhaEIR);
    txtTokenEIR = novaCaixa(eir, QStringLiteral("txtTokenEIR"), 100);
    poeCampo(ge, 3, 0, QStringLiteral("Token/Acesso"), txtTokenEIR, 3);
    lp->addWidget(eir);
    return pagina;
}

QWidget* frmZIRArmador::montaFaturamento()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* quadro = new QGroupBox(pagina);
    quadro->setObjectName(QStringLiteral("fraFaturamento"));
    auto* g = new QGridLayout(quadro);
    int l = 0;
    cboMoeda = lista(quadro, QStringLiteral("cboMoeda"), {QStringLiteral("USD"), QStringLiteral("BRL"), QStringLiteral("EUR")});
    poeCampo(g, l, 0, QStringLiteral("Base Curr"), cboMoeda);
    txtHH = novaCaixa(quadro, QStringLiteral("txtHH"));
    poeCampo(g, l, 2, QStringLiteral("HH Dry"), txtHH);
    txtHHReef = novaCaixa(quadro, QStringLiteral("txtHHReef"));
    poeCampo(g, l++, 4, QStringLiteral("HH Reef."), txtHHReef);
    txtVlPti = novaCaixa(quadro, QStringLiteral("txtVlPti"));
    poeCampo(g, l, 0, QStringLiteral("P.T.I"), txtVlPti);
    txtVlShortPti = novaCaixa(quadro, QStringLiteral("txtVlShortPti"));
    poeCampo(g, l, 2, QStringLiteral("Short PTI"), txtVlShortPti);
    txtVlCancelExp = novaCaixa(quadro, QStringLiteral("txtVlCancelExp"));
    poeCampo(g, l++, 4, QStringLiteral("Vl.Cancel.Exportação"), txtVlCancelExp);
    txtFranq = novaCaixa(quadro, QStringLiteral("txtFranq"));
    poeCampo(g, l, 0, QStringLiteral("Franquia Dry."), txtFranq);
    txtFranquiaRef = novaCaixa(quadro, QStringLiteral("txtFranquiaRef"));
    poeCampo(g, l, 2, QStringLiteral("Franquia Ref."), txtFranquiaRef);
    txtFranquiaTP = novaCaixa(quadro, QStringLiteral("txtFranquiaTP"));
    // Hidden, but still bound to ARM_FRANQUIA_TP. A stored value goes through the form unseen and
    // is written back as it was, and a null or a new line stores 0. Deleting the box would also
    // mean removing its binding, which uses this pointer.
    auto* rFranquiaTP = poeCampo(g, l, 4, QStringLiteral("Franquia TP"), txtFranquiaTP);
    rFranquiaTP->hide();
    txtFranquiaTP->hide();
    ++l;
    rozCNPJ = novaCaixa(quadro, QStringLiteral("rozCNPJ"), 20);
    poeCampo(g, l, 0, QStringLiteral("CNPJ"), rozCNPJ);
    rozCNPJMtz = novaCaixa(quadro, QStringLiteral("rozCNPJMtz"), 20);
    poeCampo(g, l++, 2, QStringLiteral("CNPJ Matriz"), rozCNPJMtz);
    txtVlrArm20 = novaCaixa(quadro, QStringLiteral("txtVlrArm20"));
    poeCampo(g, l, 0, QStringLiteral("Arm. Cntr. 20'"), txtVlrArm20);
    txtVlrArm40 = novaCaixa(quadro, QStringLiteral("txtVlrArm40"));
    poeCampo(g, l, 2, QStringLiteral("Arm. Cntr. 40'"), txtVlrArm40);
    txtVlrHandling = novaCaixa(quadro, QStringLiteral("txtVlrHandling"));
    // Hidden on the same terms as the TP franchise above: ARM_HANDLING is still loaded into the
    // box and saved from it.
    auto* rHandling = poeCampo(g, l++, 4, QStringLiteral("Vlr Handling"), txtVlrHandling);
    rHandling->hide();
    txtVlrHandling->hide();
    txtArmLivre = novaCaixa(quadro, QStringLiteral("txtArmLivre"));
    poeCampo(g, l, 0, QStringLiteral("Armaz. Livre (Dias)"), txtArmLivre);
    txtPeriodos = novaCaixa(quadro, QStringLiteral("txtPeriodos"));
    poeCampo(g, l, 2, QStringLiteral("Períodos"), txtPeriodos);
    cboCobArm = lista(quadro, QStringLiteral("cboCobArm"), {QStringLiteral("Mesmo Dia"), QStringLiteral("Prox. Dia")});
    poeCampo(g, l++, 4, QStringLiteral("Cob.Armaz. "), cboCobArm);
    rozDTFat = caixaMascara(quadro, QStringLiteral("rozDTFat"), kMascaraData);
    poeCampo(g, l, 0, QStringLiteral("Data Ult.Atualização"), rozDTFat);
    txtPercHH = novaCaixa(quadro, QStringLiteral("txtPercHH"));
    poeCampo(g, l, 2, QStringLiteral("% Homem Hora (TP)"), txtPercHH);
    txtPerRep = novaCaixa(quadro, QStringLiteral("txtPerRep"));
    poeCampo(g, l++, 4, QStringLiteral("% Reparo (TP)"), txtPerRep);
    lp->addWidget(quadro);

    SSTab2 = new QTabWidget(pagina);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* horarios = new QWidget;
    auto* lh = new QVBoxLayout(horarios);
    auto* faixas = new QGroupBox(QStringLiteral("Tabela de Gate In e Out"), horarios);
    faixas->setObjectName(QStringLiteral("fraInOut"));
    auto* lf = new QVBoxLayout(faixas);
    grdInOut = new GradeLista(faixas, QStringLiteral("grdInOut"),
                              {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("HAND_ID"), .oculta = true},
                               {.titulo = QStringLiteral("Dia/Semana"), .campo = QStringLiteral("DIA_SEMANA"), .larguraTwips = 1600},
                               {.titulo = QStringLiteral("Tamanho"), .campo = QStringLiteral("HAND_TAMANHO"), .larguraTwips = 900},
                               {.titulo = QStringLiteral("Hr.Inicial"), .campo = QStringLiteral("HAND_HR_INICIAL"), .larguraTwips = 1000},
                               {.titulo = QStringLiteral("Hr.Final"), .campo = QStringLiteral("HAND_HR_FINAL"), .larguraTwips = 1000},
                               {.titulo = QStringLiteral("Valor"), .campo = QStringLiteral("HAND_VALOR"), .larguraTwips = 1200,
                                .alinhamento = Qt::AlignRight | Qt::AlignVCenter, .formato = formatoValor}});
    lf->addWidget(grdInOut);
    // The unusual capitals in these three names are repeated letter for letter in ligaListas.
    // findChild compares names exactly, so correcting the spelling in one place only would leave
    // the button without an action.
    lf->addLayout(botoesDaLista(faixas, {botao(nullptr, QStringLiteral("cmdIncInOUt"), QStringLiteral("&Incluir")),
                                         botao(nullptr, QStringLiteral("cmdAltInOUt"), QStringLiteral("&Alterar")),
                                         botao(nullptr, QStringLiteral("cmdExcInOUt"), QStringLiteral("&Excluir"))}));
    lh->addWidget(faixas);
    SSTab2->addTab(horarios, QStringLiteral("Horários das Movimentações(Entrada/Saida)"));

    auto* transporte = new QWidget;
    auto* lt = new QVBoxLayout(transporte);
    auto* tabela = new QGroupBox(QStringLiteral("Tabela de Transportes"), transporte);
    tabela->setObjectName(QStringLiteral("fraTransporte"));
    auto* ltt = new QVBoxLayout(tabela);
    // The hidden id column serves recarregaTransportes, which goes back to a row by the value of
    // ARM_TRANSP_ID after reading the list again; the Gate In and Out grid does the same with
    // HAND_ID.
    grdTransp = new GradeLista(tabela, QStringLiteral("grdTransp"),
                               {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("ARM_TRANSP_ID"), .oculta = true},
                                {.titulo = QStringLiteral("Terminal"), .campo = QStringLiteral("TERM_CODE"), .larguraTwips = 1100},
                                {.titulo = QStringLiteral("Descrição"), .campo = QStringLiteral("TERM_NOME"), .larguraTwips = 3000},
                                {.titulo = QStringLiteral("Tamanho"), .campo = QStringLiteral("ARM_TRANSP_TAM"), .larguraTwips = 900},
                                {.titulo = QStringLiteral("Valor"), .campo = QStringLiteral("ARM_TRANSP_VLR"), .larguraTwips = 1200,
                                 .alinhamento = Qt::AlignRight | Qt::AlignVCenter, .formato = formatoValor}});
    ltt->addWidget(grdTransp);
    ltt->addLayout(botoesDaLista(tabela, {botao(nullptr, QStringLiteral("cmdIncTransp"), QStringLiteral("&Incluir")),
                                          botao(nullptr, QStringLiteral("cmdAltTransp"), QStringLiteral("&Alterar")),
                                          botao(nullptr, QStringLiteral("cmdExcTransp"), QStringLiteral("&Excluir"))}));
    auto* valores = new QHBoxLayout;
    txtTransp20 = novaCaixa(tabela, QStringLiteral("txtTransp20"));
    txtTransp40 = novaCaixa(tabela, QStringLiteral("txtTransp40"));
    for (auto [caixa, texto] : {std::pair{txtTransp20, QStringLiteral("Transporte 20")}, std::pair{txtTransp40, QStringLiteral("Transporte 40")}}) {
        auto* r = new QLabel(texto, tabela);
        r->setBuddy(caixa);
        valores->addWidget(r);
        valores->addWidget(caixa);
        // Neither the label nor the box is shown, yet ARM_TRASP_20 and ARM_TRASP_40 remain bound
        // to these boxes, so the save still writes both columns. The values the user works with
        // are the rows of the grid above.
        r->hide();
        caixa->hide();
    }
    ltt->addLayout(valores);
    lt->addWidget(tabela);
    SSTab2->addTab(transporte, QStringLiteral("Transporte"));
    lp->addWidget(SSTab2, 1);
    return pagina;
}

QWidget* frmZIRArmador::montaLavacao()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    grdLavArmador = new GradeLista(pagina, QStringLiteral("grdLavArmador"),
                                   {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("LAVAC_ID"), .oculta = true},
                                    {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("SERV_CODE"), .larguraTwips = 900},
                                    {.titulo = QStringLiteral("Descrição"), .campo = QStringLiteral("SERV_NOME"), .larguraTwips = 3000},
                                    {.titulo = QStringLiteral("Tam"), .campo = QStringLiteral("LAVAC_TAM"), .larguraTwips = 500},
                                    {.titulo = QStringLiteral("Avaria"), .campo = QStringLiteral("DAMAG_CODE"), .larguraTwips = 700},
                                    {.titulo = QStringLiteral("Local"), .campo = QStringLiteral("LOCAL_CODE"), .larguraTwips = 700},
                                    {.titulo = QStringLiteral("Classificação"), .campo = QStringLiteral("TIPO_LAVAGEM"), .larguraTwips = 1200}});
    lp->addWidget(grdLavArmador, 1);
    lp->addLayout(botoesDaLista(pagina, {botao(nullptr, QStringLiteral("cmdIncLav"), QStringLiteral("&Incluir")),
                                         botao(nullptr, QStringLiteral("cmdExtLav"), QStringLiteral("&Excluir"))}));
    auto* textos = new QGridLayout;
    // The two mail texts stand under the washing rules but do not belong to them: they are the
    // columns ARM_EMAIL_FOTOS and ARM_EMAIL_TP of the line itself and are stored as null when left
    // empty.
    rtbTextoEmail = new QPlainTextEdit(pagina);
    rtbTextoEmail->setObjectName(QStringLiteral("rtbTextoEmail"));
    rtbTextoEmailTP = new QPlainTextEdit(pagina);
    rtbTextoEmailTP->setObjectName(QStringLiteral("rtbTextoEmailTP"));
    for (QPlainTextEdit* t : {rtbTextoEmail, rtbTextoEmailTP}) {
        t->setMaximumHeight(110);
        // Enter moves on and Esc closes the form here too, as in every field of the form.
        enterAvanca(t);
    }
    poeCampo(textos, 0, 0, QStringLiteral("Email p/ Fotos"), rtbTextoEmail);
    poeCampo(textos, 1, 0, QStringLiteral("Texto do Email Processo TP"), rtbTextoEmailTP);
    lp->addLayout(textos);
    return pagina;
}

QWidget* frmZIRArmador::montaReefer()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* g = new QGridLayout;
    // Saved with the line, in ARM_LINK_REEFER_SERVICE. The provider list below has its own editor
    // and its own read in recarregaReefer.
    txtWebServiceReeferService = novaCaixa(pagina, QStringLiteral("txtWebServiceReeferService"), 255);
    poeCampo(g, 0, 0, QStringLiteral("Comunicação/WebService/ReeferService"), txtWebServiceReeferService);
    lp->addLayout(g);
    auto* quadro = new QGroupBox(QStringLiteral("Prestador de Serviço de Reefer Service"), pagina);
    quadro->setObjectName(QStringLiteral("fraReeferService"));
    auto* lq = new QVBoxLayout(quadro);
    grdArmReeferServ = new GradeLista(quadro, QStringLiteral("grdArmReeferServ"),
                                      {{.titulo = QStringLiteral("ID"), .campo = QStringLiteral("ARM_REF_ID"), .oculta = true},
                                       {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("REF_CODE"), .larguraTwips = 1100},
                                       {.titulo = QStringLiteral("Nome"), .campo = QStringLiteral("REF_NOME"), .larguraTwips = 3500},
                                       {.titulo = QStringLiteral("Cnpj"), .campo = QStringLiteral("REF_CNPJ"), .larguraTwips = 1800}});
    lq->addWidget(grdArmReeferServ);
    lq->addLayout(botoesDaLista(quadro, {botao(nullptr, QStringLiteral("cmdIncRfSv"), QStringLiteral("&Incluir")),
                                         botao(nullptr, QStringLiteral("cmdExcRfSv"), QStringLiteral("&Excluir"))}));
    lp->addWidget(quadro, 1);
    return pagina;
}

QWidget* frmZIRArmador::montaTermo()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* texto = new QGroupBox(QStringLiteral("Texto"), pagina);
    texto->setObjectName(QStringLiteral("fraTexto"));
    auto* lt = new QVBoxLayout(texto);
    // Bound with semAparar, so the blanks and line breaks at the ends of the text are kept at the
    // save; only an empty text becomes null.
    rtbTermo = new QPlainTextEdit(texto);
    rtbTermo->setObjectName(QStringLiteral("rtbTermo"));
    rtbTermo->setAccessibleName(QStringLiteral("Texto"));
    enterAvanca(rtbTermo);
    lt->addWidget(rtbTermo);
    lp->addWidget(texto, 1);
    auto* param = new QGroupBox(QStringLiteral("Parametrização autorização do Termo"), pagina);
    param->setObjectName(QStringLiteral("fraParamTermo"));
    auto* lpa = new QHBoxLayout(param);
    chkTermoDoc = marca(param, QStringLiteral("chkTermoDoc"), QStringLiteral("Termo Documentos"));
    chkTermoFotos = marca(param, QStringLiteral("chkTermoFotos"), QStringLiteral("Termo Fotos"));
    lpa->addWidget(chkTermoDoc);
    lpa->addWidget(chkTermoFotos);
    lpa->addStretch();
    lp->addWidget(param);
    return pagina;
}

QWidget* frmZIRArmador::montaCargas()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* quadro = new QGroupBox(QStringLiteral("Cargas"), pagina);
    quadro->setObjectName(QStringLiteral("fraCargas"));
    auto* lq = new QVBoxLayout(quadro);
    // ARM_CODE and ARM_NOME are the same for the whole list, since it is read for a single line,
    // and so stay hidden. Only the cargo's code and name are shown.
    grdArmCargas = new GradeLista(quadro, QStringLiteral("grdArmCargas"),
                                  {{.titulo = QStringLiteral("AC_ID"), .campo = QStringLiteral("AC_ID"), .oculta = true},
                                   {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("ARM_CODE"), .oculta = true},
                                   {.titulo = QStringLiteral("Armador"), .campo = QStringLiteral("ARM_NOME"), .oculta = true},
                                   {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("CARG_CODE"), .larguraTwips = 1100},
                                   {.titulo = QStringLiteral("Carga"), .campo = QStringLiteral("CARG_NOME"), .larguraTwips = 3500},
                                   {.titulo = QStringLiteral("CARG_ID"), .campo = QStringLiteral("CARG_ID"), .oculta = true}});
    lq->addWidget(grdArmCargas);
    lq->addLayout(botoesDaLista(quadro, {botao(nullptr, QStringLiteral("cmdIncluirArmCargas"), QStringLiteral("&Incluir")),
                                         botao(nullptr, QStringLiteral("cmdExcluirArmCargas"), QStringLiteral("&Excluir"))}));
    lp->addWidget(quadro, 1);
    return pagina;
}

QWidget* frmZIRArmador::montaCargasServicos()
{
    auto* pagina = new QWidget;
    auto* lp = new QVBoxLayout(pagina);
    auto* quadro = new QGroupBox(QStringLiteral("Cargas/Serviços"), pagina);
    quadro->setObjectName(QStringLiteral("fraCargasServicos"));
    auto* lq = new QVBoxLayout(quadro);
    // Two visible columns carry the title Código, one for the cargo and one for the service. They
    // differ only in position and field, CARG_CODE and SERV_CODE, so code that needs one of them
    // must not look for it by title.
    grdArmCargasServicos = new GradeLista(quadro, QStringLiteral("grdArmCargasServicos"),
                                          {{.titulo = QStringLiteral("AS_ID"), .campo = QStringLiteral("AS_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("CARG_ID"), .campo = QStringLiteral("CARG_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("CARG_CODE"), .larguraTwips = 1000},
                                           {.titulo = QStringLiteral("Carga"), .campo = QStringLiteral("CARG_NOME"), .larguraTwips = 2200},
                                           {.titulo = QStringLiteral("SERV_ID"), .campo = QStringLiteral("SERV_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("Código"), .campo = QStringLiteral("SERV_CODE"), .larguraTwips = 900},
                                           {.titulo = QStringLiteral("Serviço"), .campo = QStringLiteral("SERV_NOME"), .larguraTwips = 2800},
                                           {.titulo = QStringLiteral("REPARM_ID"), .campo = QStringLiteral("REPARM_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("RESPO_ID"), .campo = QStringLiteral("RESPO_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("LOCAL_ID"), .campo = QStringLiteral("LOCAL_ID"), .oculta = true},
                                           {.titulo = QStringLiteral("DAMAG_ID"), .campo = QStringLiteral("DAMAG_ID"), .oculta = true}});
    lq->addWidget(grdArmCargasServicos);
    lq->addLayout(botoesDaLista(quadro, {botao(nullptr, QStringLiteral("cmdIncluirArmCargasServ"), QStringLiteral("&Incluir")),
                                         botao(nullptr, QStringLiteral("cmdExcluirArmCargasServ"), QStringLiteral("&Excluir"))}));
    lp->addWidget(quadro, 1);
    return pagina;
}

// ---------------------------------------------------------------------------------------------------
// Load, checks, save

void frmZIRArmador::tpMudou()
{
    // Unticking throws the two typed values away at once, and ticking again brings back empty
    // boxes. This agrees with the bindings, which store null in both columns while the box is
    // unticked. The load can still put zeros into the disabled boxes afterwards, for display.
    const bool tp = chkRepTp->isChecked();
    if (!tp) {
        txtVlrHHImp->clear();
        txtVlrPercTp->clear();
    }
    txtVlrHHImp->setEnabled(tp);
    txtVlrPercTp->setEnabled(tp);
}

bool frmZIRArmador::horaValida(const QString& texto) const
{
    // Needs two digits on each side and a time that exists on a 24-hour clock: 09:30 and 23:59
    // pass, 24:00 and a partly filled _9:30 do not. A blank mask fails too, so the callers let
    // kHoraVazia through first.
    return QTime::fromString(texto, QStringLiteral("HH:mm")).isValid();
}

void frmZIRArmador::carregaAlteracao()
{
    // Opening a stored line gives access to what a new line cannot use yet: the choice of the TP
    // line, which has to leave out the line's own id, and the repair tab, whose rows need that id.
    // The steps run in order: search condition, code and name, the row, the states that depend on
    // it, and the lists.
    txtCodArm->setEnabled(true);
    cboArm->setEnabled(true);
    fraRepair->setEnabled(true);
    fraValores->setEnabled(true);
    // The TP line's lists leave this line out.
    armadorTp->defineCondicao(QStringLiteral("ARM_TYPE='A' AND ARM_ID <> ?"), {id()});
    // Code and name come from the browse list's row, so a row deleted meanwhile still shows them (and
    // its save adds it again); the rest from the table.
    txtCodigo->setText(textoCelula(1).trimmed());
    txtNome->setText(textoCelula(2).trimmed());
    // The two columns already shown from the browse list are taken out of the read, so the fields
    // loaded below do not replace them. Names are compared without regard to case. colunasDaGrade
    // in definicaoEdicao names the same pair and must change together with this filter.
    QStringList colunas = campos.colunas();
    colunas.removeIf([](const QString& c) {
        return c.compare(QLatin1String("ARM_CODE"), Qt::CaseInsensitive) == 0 || c.compare(QLatin1String("ARM_NOME"), Qt::CaseInsensitive) == 0;
    });
    // Without a row, the boxes other than code and name are not filled and the states below are
    // left as they are; the lists are read in both cases.
    const auto linha = tabela().le(banco(), id(), colunas);
    if (linha) {
        campos.carrega(*linha);
        // The reservation days belong to lessors; only the load sets them (choosing another type
        // later leaves them as they are).
        const QString tipo = linha->value(QStringLiteral("ARM_TYPE")).toString().trimmed();
        if (tipo == QLatin1String("L")) {
            txtNDiasOnHire->setText(QString::number(linha->value(QStringLiteral("ARM_ONHIRE_DIAS")).toLongLong()));
            txtNDiasOffHire->setText(QString::number(linha->value(QStringLiteral("ARM_OFFHIRE_DIAS")).toLongLong()));
        } else if (tipo == QLatin1String("A")) {
            txtNDiasOnHire->clear();
            txtNDiasOffHire->clear();
        }
        // The boxes are closed only for type A. A line whose type is neither A nor L keeps the
        // days that the field load has shown and may edit them.
        txtNDiasOnHire->setEnabled(tipo != QLatin1String("A"));
        txtNDiasOffHire->setEnabled(tipo != QLatin1String("A"));
        // The TP process's two values show only for a line that runs it; a line without it shows
        // zeros; any other stored mark leaves them as they are.
        const QString tp = linha->value(QStringLiteral("ARM_TP")).toString().trimmed();
        // Written after campos.carrega, when chkRepTp has its final state and tpMudou will not
        // clear the boxes any more. A null value leaves its box empty, so it is not mistaken for a
        // stored zero.
        if (tp == QLatin1String("T")) {
            const QVariant perc = linha->value(QStringLiteral("ARM_PERCEN_TP"));
            const QVariant hh = linha->value(QStringLiteral("ARM_HH_TP"));
            if (!perc.isNull())
                txtVlrPercTp->setText(numeroComoTexto(perc, false));
            if (!hh.isNull())
                txtVlrHHImp->setText(numeroComoTexto(hh, true));
        } else if (linha->value(QStringLiteral("ARM_TP")).isNull()) {
            // These zeros are for display only: with chkRepTp unticked, the bindings of both
            // columns store null whatever the boxes show.
            txtVlrPercTp->setText(QStringLiteral("0"));
            txtVlrHHImp->setText(numeroComoTexto(0.0, true));
        }
        const QVariant lacre = linha->value(QStringLiteral("ARM_LACRE_QTD"));
        // The same limits as in the focus event of txtTamLacre, so that a stored size counts from
        // the moment the line opens: a size of 7 lets seven characters be typed into the mask.
        // Null, zero, negative numbers and sizes from 1000000 up set no limit here.
        if (!lacre.isNull() && lacre.toLongLong() > 0 && lacre.toLongLong() < 1000000)
            limiteAoDigitar(txtMascLacre, int(lacre.toLongLong()));
    }
    carregaListas();
}

// Stops at the first refusal, so the order of the tests is the order in which the user is led
// through the form. The helper shows the message, moves the focus when it is given a box, and
// returns false so that a test can end in a single return. The fields that check themselves
// through their bindings come last.
bool frmZIRArmador::valida()
{
    const auto recusa = [](const QString& texto, QWidget* foco) {
        aviso(texto, kTituloGravar);
        if (foco)
            foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // Tested as typed: a code of blanks passes.
    if (txtCodigo->text().isEmpty())
        return recusa(QStringLiteral("Codigo do Armador !"), txtCodigo);
    if (cboTipo->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor selecionar o Tipo do Cliente !"), cboTipo);
    if (cboUndMedida->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor informe a unidade de medida !"), cboUndMedida);
    // Looks only for an empty box. Whether the text is a whole number within range is left to the
    // binding of ARM_LACRE_QTD, which the loop at the end asks.
    if (aparaEspacos(txtTamLacre->text()).isEmpty())
        return recusa(QStringLiteral("Por favor informe o tamanho do Lacre !"), txtTamLacre);
    // The CNPJ is tested as typed, punctuation included: only its 14 digits pass.
    if (!aparaEspacos(rozCNPJ->text()).isEmpty()) {
        // Reached only when something other than blanks was typed: an empty CNPJ is accepted and
        // stored.
        bool digitos = true;
        for (const QChar ch : aparaEspacos(rozCNPJ->text()))
            digitos = digitos && ch.isDigit();
        if (!digitos || !ValidaCNPJ(rozCNPJ->text()))
            return recusa(QStringLiteral("CNPJ Errado !"), nullptr);
    }
    if (cboMoeda->currentIndex() < 0) {
        // The currency is on the fourth tab, counted from 0. The tab is brought forward because
        // the message alone would point to a list the user may not be seeing.
        SSTab1->setCurrentIndex(3);
        return recusa(QStringLiteral("Por favor informe o Base Curr !"), nullptr);
    }
    // An hour typed in part is not stored as it shows.
    const QString hora = textoMascarado(rozHora);
    // An hour that was loaded and not touched is left out of the test. A stored text that does not
    // fit the mask would otherwise block every save of that line, even one that changes something
    // else.
    if (!preenchimento()->intocada(rozHora) && hora != kHoraVazia && !horaValida(hora)) {
        SSTab1->setCurrentIndex(0);
        return recusa(QStringLiteral("Hora invalida !"), rozHora);
    }
    // Numbers that are not numbers, dates that are not dates, a secret that cannot be stored: told
    // with the field, on its tab.
    for (Campo* c : campos.campos()) {
        // An empty text means that the field has nothing against being saved. This is where a
        // Recusa thrown by a binding, such as a number that cannot be read or a missing credential
        // key, reaches the user before anything is written.
        const QString m = c->falha();
        if (m.isEmpty())
            continue;
        if (QWidget* w = c->widget()) {
            // The page is found by ancestry, so a field may be moved to another tab without a
            // change here. A box on the Transporte page is inside both tab sets: the first loop
            // brings up Faturamento and the second the inner page. For a field outside SSTab2 the
            // second loop finds nothing and leaves it as it stands.
            for (int i = 0; i < SSTab1->count(); ++i)
                if (SSTab1->widget(i)->isAncestorOf(w))
                    SSTab1->setCurrentIndex(i);
            for (int i = 0; i < SSTab2->count(); ++i)
                if (SSTab2->widget(i)->isAncestorOf(w))
                    SSTab2->setCurrentIndex(i);
        }
        return recusa(m, c->widget());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// The line's lists

void frmZIRArmador::carregaListas()
{
    // Items switched off stay out of the price-table list when the configuration says so.
    tabelaSoAtivos_ = TabelaReparoOffHire() == QLatin1String("T");
    // Set only around the read of the items. That read calls MostraValores, which copies the flag
    // into passosComoGravados_, so the steps shown on opening are read with false as the last
    // argument of passosDoItem and those of an item chosen later with true. tabelaSoAtivos_ has to
    // be set before this, as the same read uses it.
    carregandoListas_ = true;
    recarregaReparos();
    carregandoListas_ = false;
    recarregaFaixas();
    recarregaTransportes();
    recarregaLavacoes();
    recarregaParceiros();
    recarregaReefer();
    recarregaCargas();
    recarregaCargasServicos();
}

void frmZIRArmador::ligaListas()
{
    // Finds the button by object name and connects it with this form as context, so the connection
    // ends with the form. A name that matches nothing is skipped without a message, and of two
    // buttons with one name only one would be found; names must therefore be unique within the
    // form and equal to those in the monta methods.
    const auto liga = [this](const char* nome, auto f) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(nome)))
            connect(b, &QPushButton::clicked, this, f);
    };
    // Handling bands: a line not yet stored has none to add to.
    liga("cmdIncInOUt", [this] {
        if (id() > 0)
            abreEditor(new frmZIRArmadorInOut(this, false));
    });
    liga("cmdAltInOUt", [this] {
        // Asks for a list that was read and for a current row, because the editor opened for a
        // change works on that row.
        if (grdInOut->carregada() && grdInOut->linhaAtual() >= 0)
            abreEditor(new frmZIRArmadorInOut(this, true));
    });
    liga("cmdExcInOUt", [this] { excluiFaixaDaLista(this); });

    // The repair price table: items and the steps of the current item.
    connect(grdReparos, &GradeLista::linhaMudou, this, [this] { MostraValores(); });
    // Brings back the steps of the row that is already current. After an item is removed the step
    // list shows the whole line, and clicking the same row is not a change of row.
    connect(grdReparos, &QAbstractItemView::doubleClicked, this, [this] { MostraValores(); });
    grdReparos->horizontalHeader()->setSectionsClickable(true);
    connect(grdReparos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        Ampulheta a;
        grdReparos->ordenaPor(coluna);
    });
    for (auto [caixa, campo, naoAchou] : {std::tuple{txtCodeRep, QStringLiteral("SERV_CODE"), QStringLiteral("Codigo não Encontrado !")},
                                         std::tuple{txtNomeRep, QStringLiteral("SERV_NOME"), QStringLiteral("Nome não Encontrado !")}}) {
        QLineEdit* c = caixa;
        aoPerderFoco(c, [this, c, campo, naoAchou](QWidget*) {
            // Only an empty box does nothing: one of blanks searches for "" and finds the first item.
            if (c->text().isEmpty())
                return;
            // The text is cleaned of apostrophes and outer blanks before the search. The result is
            // a row number, and a negative one means that nothing matched.
            const int linha = grdReparos->procura(campo, semApostrofos(c->text()).trimmed());
            if (linha < 0) {
                aviso(naoAchou);
                // No item stays current; the step list keeps what it showed.
                grdReparos->vaiPara(-1);
            } else {
                // A found item always brings its steps back, also when it was already the current row.
                {
                    // With the grid's signals blocked, moving to the row does not run
                    // MostraValores through linhaMudou. The call after the block then reads the
                    // steps exactly once, whether or not the row changed. The inner braces end the
                    // blocking before that call.
                    const QSignalBlocker calada(grdReparos);
                    grdReparos->vaiPara(linha);
                }
                MostraValores();
            }
            // The box is ready for the next search, and being empty it also lets the user out: the
            // next loss of focus returns at the top of this handler instead of searching and
            // taking the focus again.
            c->clear();
            c->setFocus(Qt::OtherFocusReason);
        });
    }
    liga("cmdIncluir", [this] {
        if (id() > 0)
            abreEditor(new frmReparo(this, false));
    });
    liga("cmdAlterar", [this] {
        if (grdReparos->linhaAtual() >= 0)
            abreEditor(new frmReparo(this, true));
    });
    liga("cmdExcluir", [this] {
        if (grdReparos->linhaAtual() < 0)
            return;
        // Id, code and line are copied before the question is asked, because the grid is filled
        // again after the removal. The lambdas below hold these locals by reference, which works
        // since executa() is called before this handler returns. An id of 0 or less ends the check
        // without showing the question.
        const qint64 item = grdReparos->valor(0).toLongLong();
        const QString codigo = grdReparos->texto(2).trimmed();
        const qint64 linha = id();
        Gravacao(this)
            .verifica([&] { return item > 0 && pergunta(QStringLiteral(" Confirma a exclusão do Codigo ( ") + codigo + QStringLiteral(" ) ? ")); })
            .grava([&](db::Connection& c) { dados::removeItemDaTabela(c, linha, item); })
            // The step list then shows every step of the line, until an item is chosen again.
            .depois([&] {
                // The order matters: recarregaReparos ends in MostraValores, which points
                // passosDe_ at the new current item. Only after that can it be set to 0, the value
                // that makes recarregaPassos read the steps of the whole line.
                recarregaReparos();
                passosDe_ = 0;
                recarregaPassos();
            })
            .executa();
    });
    // A step belongs to the current item: with none there is nothing to add it to.
    liga("cmdIncCod", [this] {
        if (grdReparos->linhaAtual() >= 0)
            abreEditor(new frmRepCalc(this, false));
    });
    liga("cmdAltCod", [this] {
        if (grdReparos->linhaAtual() >= 0 && grdRepValor->linhaAtual() >= 0)
            abreEditor(new frmRepCalc(this, true));
    });
    liga("cmdExcCod", [this] {
        if (grdRepValor->linhaAtual() < 0)
            return;
        // The id comes from the hidden first column and the order from the fourth, as texto gives
        // it, so the question names the step by its order and the removal goes by id. Afterwards
        // only the step list is read again, with passosDe_ unchanged: the same item, or the whole
        // line, stays on show.
        const qint64 passo = grdRepValor->valor(0).toLongLong();
        const QString ordem = grdRepValor->texto(3).trimmed();
        Gravacao(this)
            .verifica([&] {
                return passo > 0 && pergunta(QStringLiteral(" Confirma a exclusão da Descrição ( ") + ordem + QStringLiteral(" ) ? "));
            })
            .grava([&](db::Connection& c) { dados::excluiPasso(c, passo); })
            .depois([&] { recarregaPassos(); })
            .executa();
    });
    connect(cmdCopiarTab, &QPushButton::clicked, this, [this] { abreEditor(new frmCopiaTab(this)); });

    // Transport values.
    // Opened on a line not saved yet too; its save then refuses, writing nothing.
    liga("cmdIncTransp", [this] { abreEditor(new frmTranspArm(this, false), 200); });
    // Unlike the other change buttons, which do nothing without a current row, this one tells the
    // user that there are no values to change.
    liga("cmdAltTransp", [this] {
        if (!grdTransp->carregada() || grdTransp->linhaAtual() < 0) {
            aviso(QStringLiteral("Valores não cadastrados !"), QString());
            return;
        }
        abreEditor(new frmTranspArm(this, true), 200);
    });
    liga("cmdExcTransp", [this] { excluiTransporteDaLista(this); });
    // Washing rules.
    liga("cmdIncLav", [this] {
        if (id() > 0)
            abreEditor(new frmLavagArmador(this));
    });
    liga("cmdExtLav", [this] { excluiLavacaoDaLista(this); });
    // Partner lines, reefer-service providers, cargo types and cargo service defaults.
    liga("cmdIncluirAssoc", [this] {
        if (id() > 0)
            abreEditor(new frmZIRAssocArmador(this));
    });
    liga("cmdExcluirAssoc", [this] { excluiParceiroDaLista(this); });
    // Opened on a line not saved yet too; its save then refuses, writing nothing.
    liga("cmdIncRfSv", [this] { abreEditor(new frmArmRelRefServ(this)); });
    liga("cmdExcRfSv", [this] { excluiReeferDaLista(this); });
    liga("cmdIncluirArmCargas", [this] {
        if (id() > 0)
            abreEditor(new frmZIRArmadorCargas(this));
    });
    liga("cmdExcluirArmCargas", [this] { excluiCargaDaLista(this); });
    liga("cmdIncluirArmCargasServ", [this] {
        if (id() > 0)
            abreEditor(new frmZIRArmadorCargasServ(this));
    });
}

// The editor is registered before it is shown, so the destructor can close it even if the form
// goes away while it is open. The callers pass a newly created window and keep no pointer to it.
// New kinds of editor should be opened through here for the same reason.
void frmZIRArmador::abreEditor(QWidget* editor, int topoTwips)
{
    registraEditor(editor);
    // The line's editors sit near the top of the screen, centred across its width.
    mostraFormularioFilho(editor, this, topoTwips, true);
}

namespace {

// Reads a list again through its data module; a failure is told and leaves the list as it was.
template <class F>
void recarregaLista(GradeLista* lista, qint64 emId, const QString& campoId, F le)
{
    // The read is finished before preenche is called, so an exception thrown by it finds the grid
    // untouched. The return in the handler also skips the move to emId, which may not be among the
    // old rows.
    try {
        lista->preenche(le(banco()));
    } catch (const std::exception& e) {
        mostraFalha(e);
        return;
    }
    // 0 stands for "no particular row", which is what the lists without a row to return to pass.
    if (emId > 0)
        lista->vaiParaValor(campoId, emId);
}

}  // namespace

// A line not yet stored has no id and no bands, so nothing is read. When emId is above 0 the row
// with that HAND_ID becomes current after the read.
void frmZIRArmador::recarregaFaixas(qint64 emId)
{
    if (id() <= 0)
        return;
    recarregaLista(grdInOut, emId, QStringLiteral("HAND_ID"), [this](db::Connection& c) { return dados::faixasDoArmador(c, id()); });
}
void frmZIRArmador::recarregaReparos(qint64 emId)
{
    if (id() <= 0)
        return;
    recarregaLista(grdReparos, emId, QStringLiteral("REPARM_ID"),
                   [this](db::Connection& c) { return dados::itensDaTabela(c, id(), tabelaSoAtivos_); });
    // Needed because MostraValores returns early when there is no current item: without this the
    // steps of an item that is no longer listed would stay on the screen.
    if (grdReparos->vazia())
        grdRepValor->limpa();
    // Called even if the current row seems the same: the item behind it, or its steps, may have
    // changed since the last read.
    MostraValores();
}
void frmZIRArmador::recarregaTransportes(qint64 emId)
{
    if (id() > 0)
        recarregaLista(grdTransp, emId, QStringLiteral("ARM_TRANSP_ID"), [this](db::Connection& c) { return dados::transportesDoArmador(c, id()); });
}

// This list and the four after it are read again without going back to a row, hence the 0 and the
// empty field name. They too do nothing while the line has no id.
void frmZIRArmador::recarregaLavacoes()
{
    if (id() > 0)
        recarregaLista(grdLavArmador, 0, {}, [this](db::Connection& c) { return dados::lavacoesDoArmador(c, id()); });
}

void frmZIRArmador::recarregaParceiros()
{
    if (id() > 0)
        recarregaLista(grdARAS, 0, {}, [this](db::Connection& c) { return dados::parceirosDoArmador(c, id()); });
}

void frmZIRArmador::recarregaReefer()
{
    if (id() > 0)
        recarregaLista(grdArmReeferServ, 0, {}, [this](db::Connection& c) { return dados::reeferDoArmador(c, id()); });
}

void frmZIRArmador::recarregaCargas()
{
    if (id() > 0)
        recarregaLista(grdArmCargas, 0, {}, [this](db::Connection& c) { return dados::cargasDoArmador(c, id()); });
}

void frmZIRArmador::recarregaCargasServicos()
{
    if (id() > 0)
        recarregaLista(grdArmCargasServicos, 0, {},
                       [this](db::Connection& c) { return dados::cargasServicosDoArmador(c, id()); });
}
// Points the step list at the current item. With no current item, or on a line not stored, it
// returns before touching passosDe_, so the steps on show and the item they belong to stay as they
// were.
void frmZIRArmador::MostraValores(qint64 emPasso)
{
    const qint64 item = grdReparos->linhaAtual() < 0 ? 0 : grdReparos->valor(0).toLongLong();
    if (id() <= 0 || item <= 0)
        return;
    passosDe_ = item;
    // Remembered in a member because recarregaPassos is also called on its own, after a step is
    // removed for example, and must then read the steps the same way as the last time an item was
    // shown.
    passosComoGravados_ = carregandoListas_;
    recarregaPassos(emPasso);
}

void frmZIRArmador::recarregaPassos(qint64 emPasso)
{
    // passosDe_ has three meanings: below 0 nothing is read, 0 stands for the steps of the whole
    // line, and a number above 0 is the id of the item whose steps are shown. emPasso, when above
    // 0, is the step that becomes current after the read.
    if (id() <= 0 || passosDe_ < 0)
        return;
    const qint64 item = passosDe_;
    recarregaLista(grdRepValor, emPasso, QStringLiteral("REPCALC_ID"), [this, item](db::Connection& c) {
        return item > 0 ? dados::passosDoItem(c, id(), item, !passosComoGravados_) : dados::passosDoArmador(c, id());
    });
}

}  // namespace qv::reg
