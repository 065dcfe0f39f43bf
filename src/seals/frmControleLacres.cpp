/*
 * Runs the seal control of one shipping line at the session's depot, in four tabs: the boxes, the
 * number ranges of a box, the search and unlinking by container, and the loose withdrawal with its
 * receipt. Each write checks the typed fields first and then goes through a Gravacao, whose grava
 * step calls one dados function on the connection it is handed and whose depois step refreshes the
 * screen; all but the box change also have a verifica step that reads the stock or asks the user.
 * CaixaSelecionadaId is the box the change and the delete act on, and CaixaLacreId the box listed
 * after a range or withdrawal write.
 */
#include "seals/frmControleLacres.h"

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
#include "containers/regras/Lacres.h"
#include "gate/recibos/Recibos.h"
#include "platform/printing/Impressao.h"
#include "registers/GradeLista.h"
#include "seals/Lacres.h"
#include "seals/dados/Lacres.h"
#include "shell/Repasse.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {

namespace {

const QString kImportante = QStringLiteral("Importante");
const QString kSemTitulo;

// A text that is no real day, such as day 31 of month 02, gives an invalid QDate rather than an
// error, so callers test isValid() before they use the result.
QDate dataDe(const QLineEdit* c) { return QDate::fromString(textoMascarado(c), QStringLiteral("dd/MM/yyyy")); }
// Takes 00:00 to 23:59; "24:00" or a half-typed time gives an invalid QTime, which callers test
// with isValid().
QTime horaDe(const QLineEdit* c) { return QTime::fromString(textoMascarado(c), QStringLiteral("HH:mm")); }
QString hoje() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The value of a number box as the range check on focus loss reads it: its leading digits, 0 for none.
qint64 digitosIniciais(const QString& t)
{
    const QString s = t.trimmed();
    int n = 0;
    // The stop at 18 digits keeps toLongLong within a qint64, whose largest value has 19. "12A7"
    // gives 12, and "A12" gives 0 because its first character is no digit.
    while (n < s.size() && s[n].isDigit() && n < 18)
        ++n;
    return n == 0 ? 0 : s.left(n).toLongLong();
}

QTableWidget* novaLista(QWidget* pai, const QString& nome, const QStringList& titulos, const QList<int>& larguras)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    // The widths are divided by 15 to get the pixels setColumnWidth takes: 1500 gives 100 and 4500
    // gives 300. Columns beyond the end of larguras would keep their default width.
    for (int i = 0; i < larguras.size(); ++i)
        g->setColumnWidth(i, larguras[i] / 15);
    return g;
}

// The letters the withdrawal's look-up matches: those of the one letter field that holds text.
QString letrasDaBusca(const QString& iniciais, const QString& finais)
{
    const QString i = iniciais.trimmed();
    const QString f = finais.trimmed();
    if (!i.isEmpty() && f.isEmpty())
        return i;
    if (!f.isEmpty() && i.isEmpty())
        return f;
    // Both fields filled, or both blank, give an empty text, which the look-ups take as no
    // condition on the letters. "AB" with a blank second field gives "AB".
    return {};
}

}  // namespace

frmControleLacres::frmControleLacres(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmControleLacres"));
    setWindowTitle(QStringLiteral("Lacres - Controle"));
    auto* raiz = new QVBoxLayout(this);
    tabLacres = new QTabWidget(this);
    tabLacres->setObjectName(QStringLiteral("tabLacres"));
    tabLacres->addTab(montaCaixas(), QStringLiteral("Dados do Lacre"));
    tabLacres->addTab(montaNumeracao(), QStringLiteral("Lacres"));
    tabLacres->addTab(montaManutencao(), QStringLiteral("Manutenção"));
    tabLacres->addTab(montaRetirada(), QStringLiteral("Retirada Avulsa"));
    raiz->addWidget(tabLacres);
    resize(760, 520);

    fill_ = new Preenchimento(this);
    tabLacres->setCurrentIndex(0);
    // Copied before exibe_caixas, which reads ArmadorSelecionadoId for its query. The code and the
    // name are kept for the receipt.
    ArmadorSelecionadoId = repasse().ArmadorLacresId;
    ArmadorSelecionadoCodigo = repasse().ArmadorLacresCodigo;
    ArmadorSelecionadoNome = repasse().ArmadorLacresNome;
    try {
        exibe_caixas();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // Set outside the try block, so the inclusion date starts at today even when the box list
    // could not be read.
    rozDtCriacao->setText(hoje());
    // There is no withdrawal to print yet: retira enables the button once one is recorded, and
    // imprimeComprovante disables it again after printing.
    cmdImprimeRetiradaAvulsa->setEnabled(false);
}

QWidget* frmControleLacres::montaCaixas()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* quadro = new QGroupBox(aba);
    auto* g = new QGridLayout(quadro);
    txtRef = novaCaixa(quadro, QStringLiteral("txtRef"), 50);
    txtContato = novaCaixa(quadro, QStringLiteral("txtContato"), 100);
    rozDtCriacao = novaCaixa(quadro, QStringLiteral("rozDtCriacao"));
    defineMascara(rozDtCriacao, QStringLiteral("##/##/####"));
    chkMostraCx = new QCheckBox(QStringLiteral("Mostrar Caixas Vazias"), quadro);
    chkMostraCx->setObjectName(QStringLiteral("chkMostraCx"));
    poeCampo(g, 0, 0, QStringLiteral("Ref.Caixa"), txtRef);
    poeCampo(g, 0, 2, QStringLiteral("Usuário"), txtContato);
    poeCampo(g, 1, 0, QStringLiteral("Dt.Inclusão"), rozDtCriacao);
    g->addWidget(chkMostraCx, 1, 2, 1, 2);
    v->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    cmdIncluirLacre = novoBotao(aba, QStringLiteral("cmdIncluirLacre"), QStringLiteral("&Incluir"));
    cmdAlterarLacre = novoBotao(aba, QStringLiteral("cmdAlterarLacre"), QStringLiteral("&Alterar"));
    cmdExcluirLacre = novoBotao(aba, QStringLiteral("cmdExcluirLacre"), QStringLiteral("&Excluir"));
    botoes->addStretch();
    botoes->addWidget(cmdIncluirLacre);
    botoes->addWidget(cmdAlterarLacre);
    botoes->addWidget(cmdExcluirLacre);
    v->addLayout(botoes);
    // abreCaixa reads the first three columns by position, with texto(0) to texto(2), so they must
    // stay in this order. The hidden ALC_ID and ALC_LACRE_LETRA are read by field name and have to
    // remain in the list although the user does not see them.
    grdLacresDados = new reg::GradeLista(
        aba, QStringLiteral("grdLacresDados"),
        {{QStringLiteral("Dt.Inclusão"), QStringLiteral("ALC_DT_CRIACAO"), false, 1200, Qt::AlignLeft | Qt::AlignVCenter,
          [](const QVariant& d) { return d.toDate().toString(QStringLiteral("dd/MM/yyyy")); }},
         {QStringLiteral("Referência / Caixa"), QStringLiteral("ALC_REF"), false, 4305},
         {QStringLiteral("Usuário"), QStringLiteral("ALC_CONTATO"), false, 3105},
         {QStringLiteral("ALC_ID"), QStringLiteral("ALC_ID"), true},
         {QStringLiteral("ALC_LACRE_LETRA"), QStringLiteral("ALC_LACRE_LETRA"), true},
         {QStringLiteral("ALC_LACRE_INI"), QStringLiteral("ALC_LACRE_INI"), true},
         {QStringLiteral("ALC_LACRE_FIN"), QStringLiteral("ALC_LACRE_FIN"), true},
         {QStringLiteral("Saldo"), QStringLiteral("SALDO"), false, 1005, Qt::AlignRight | Qt::AlignVCenter}});
    v->addWidget(grdLacresDados, 1);
    v->addWidget(new QLabel(QStringLiteral("Duplo-clique na linha exibe os Lacres"), aba));

    connect(grdLacresDados, &QAbstractItemView::doubleClicked, this, [this] { abreCaixa(); });
    connect(chkMostraCx, &QCheckBox::clicked, this, [this] {
        // exibe_caixas lets database errors through, and an exception must not leave a slot for
        // Qt's event loop, so it is caught here and shown.
        try {
            exibe_caixas();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cmdIncluirLacre, &QPushButton::clicked, this, &frmControleLacres::incluiCaixa);
    connect(cmdAlterarLacre, &QPushButton::clicked, this, &frmControleLacres::alteraCaixa);
    connect(cmdExcluirLacre, &QPushButton::clicked, this, &frmControleLacres::excluiCaixa);
    // An invalid date is replaced with today's as the field is left. incluiCaixa and alteraCaixa
    // test the date again before they write.
    aoPerderFoco(rozDtCriacao, [this](QWidget*) {
        if (!dataDe(rozDtCriacao).isValid()) {
            aviso(QStringLiteral("Data da Inclusão inválida !"));
            rozDtCriacao->setText(hoje());
        }
    });
    // Lets eventFilter see a double-click on the reference, which empties the box fields for a new
    // box.
    txtRef->installEventFilter(this);
    return aba;
}

QWidget* frmControleLacres::montaNumeracao()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* g = new QGridLayout;
    txtRefLacres = novaCaixa(aba, QStringLiteral("txtRefLacres"), 50);
    txtLetraLacre = novaCaixa(aba, QStringLiteral("txtLetraLacre"), 10);
    txtLetraLacreFinal = novaCaixa(aba, QStringLiteral("txtLetraLacreFinal"), 10);
    txtLacreNumInicial = novaCaixa(aba, QStringLiteral("txtLacreNumInicial"), 20);
    txtLacreNumFinal = novaCaixa(aba, QStringLiteral("txtLacreNumFinal"), 20);
    txtIncremento = novaCaixa(aba, QStringLiteral("txtIncremento"), 10);
    poeCampo(g, 0, 0, QStringLiteral("Ref.Caixa"), txtRefLacres);
    poeCampo(g, 1, 0, QStringLiteral("Letras Iniciais"), txtLetraLacre);
    poeCampo(g, 1, 2, QStringLiteral("Letras Finais"), txtLetraLacreFinal);
    poeCampo(g, 2, 0, QStringLiteral("Numeração Inicial"), txtLacreNumInicial);
    poeCampo(g, 2, 2, QStringLiteral("Numeração Final"), txtLacreNumFinal);
    poeCampo(g, 3, 0, QStringLiteral("Base"), txtIncremento);
    v->addLayout(g);
    auto* botoes = new QHBoxLayout;
    cmdGravarLacreNumeracao = novoBotao(aba, QStringLiteral("cmdGravarLacreNumeracao"), QStringLiteral("&Incluir Numeração"));
    cmdApagarLacreNumeracao = novoBotao(aba, QStringLiteral("cmdApagarLacreNumeracao"), QStringLiteral("&Apagar Numeração"));
    botoes->addStretch();
    botoes->addWidget(cmdGravarLacreNumeracao);
    botoes->addWidget(cmdApagarLacreNumeracao);
    v->addLayout(botoes);
    // "Lacre" must stay at index 2: abreCaixa reads the last seal from that column and
    // digitaNaListaDeLacres edits it. The order is also the one mostraLista writes when it is
    // called without the box column.
    grdLacres = novaLista(aba, QStringLiteral("grdLacres"),
                          {QStringLiteral("Armador"), QStringLiteral("Data"), QStringLiteral("Lacre"), QStringLiteral("Container"),
                           QStringLiteral("Atividade")},
                          {800, 1500, 1500, 1500, 4500});
    v->addWidget(grdLacres, 1);
    // The keys must pass through eventFilter before the table gets them, or typing would start the
    // table's own search.
    grdLacres->installEventFilter(this);

    connect(cmdGravarLacreNumeracao, &QPushButton::clicked, this, &frmControleLacres::incluiNumeracao);
    connect(cmdApagarLacreNumeracao, &QPushButton::clicked, this, &frmControleLacres::apagaNumeracao);
    aoPerderFoco(txtLetraLacre, [this](QWidget*) { confereLetras(txtLetraLacre); });
    aoPerderFoco(txtLetraLacreFinal, [this](QWidget*) { confereLetras(txtLetraLacreFinal); });
    // Compares the limits as numbers, not as text, so 99 to 100 is accepted although "99" sorts
    // after "100". A blank final box counts as 0, which is below an initial number such as 100, so
    // both boxes are then emptied.
    aoPerderFoco(txtLacreNumFinal, [this](QWidget*) {
        if (digitosIniciais(txtLacreNumFinal->text()) < digitosIniciais(txtLacreNumInicial->text())) {
            aviso(QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !"), kSemTitulo);
            txtLacreNumInicial->clear();
            txtLacreNumFinal->clear();
        }
    });
    return aba;
}

QWidget* frmControleLacres::montaManutencao()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* quadro = new QGroupBox(QStringLiteral("Pesquisa"), aba);
    quadro->setObjectName(QStringLiteral("frmPesquisaContainer"));
    auto* g = new QGridLayout(quadro);
    txtCntr = novaCaixa(quadro, QStringLiteral("txtCntr"), 11);
    txtLacrePesq = novaCaixa(quadro, QStringLiteral("txtLacrePesq"), 30);
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    poeCampo(g, 0, 2, QStringLiteral("Lacre Nº"), txtLacrePesq);
    cmdPesquisaContainer = novoBotao(quadro, QStringLiteral("cmdPesquisaContainer"), QStringLiteral("&Consultar"));
    cmdDesvincula = novoBotao(quadro, QStringLiteral("cmdDesvincula"), QStringLiteral("&Desvincular"));
    g->addWidget(cmdPesquisaContainer, 0, 4);
    g->addWidget(cmdDesvincula, 0, 5);
    v->addWidget(quadro);
    // Six columns here against five in grdLacres: the result can mix boxes, so each row names its
    // own, and exibe_consulta passes comCaixa as true to match.
    grdLacresConsulta = novaLista(aba, QStringLiteral("grdLacresConsulta"),
                                  {QStringLiteral("Armador"), QStringLiteral("Data"), QStringLiteral("Caixa"), QStringLiteral("Lacre"),
                                   QStringLiteral("Container"), QStringLiteral("Atividade")},
                                  {800, 1500, 1500, 1500, 1500, 3200});
    v->addWidget(grdLacresConsulta, 1);
    // The result of pesquisa is not needed here, since it shows its own messages. desvincula is
    // the caller that uses it, to decide whether to go on.
    connect(cmdPesquisaContainer, &QPushButton::clicked, this, [this] {
        try {
            pesquisa();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    });
    connect(cmdDesvincula, &QPushButton::clicked, this, &frmControleLacres::desvincula);
    return aba;
}

QWidget* frmControleLacres::montaRetirada()
{
    auto* aba = new QWidget(this);
    auto* v = new QVBoxLayout(aba);
    auto* g = new QGridLayout;
    txtDepot = novaCaixa(aba, QStringLiteral("txtDepot"), 10);
    cboDepot = new ComboNome(aba);
    cboDepot->setObjectName(QStringLiteral("cboDepot"));
    // Pairs the code box with the name list over the DEPOSITOS table. retira and cancelaRetirada
    // require the code to be filled, and the receipt prints both the code and the name shown.
    deposito_ = new ParCodigoNome(txtDepot, cboDepot,
                                  {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID"), {}});
    txtRefCaixa = novaCaixa(aba, QStringLiteral("txtRefCaixa"), 50);
    txtLetraLacreRetirada = novaCaixa(aba, QStringLiteral("txtLetraLacreRetirada"), 10);
    txtLetraLacreRetiradaFinal = novaCaixa(aba, QStringLiteral("txtLetraLacreRetiradaFinal"), 10);
    txtLacreAvulsoInicial = novaCaixa(aba, QStringLiteral("txtLacreAvulsoInicial"), 20);
    txtLacreAvulsoFinal = novaCaixa(aba, QStringLiteral("txtLacreAvulsoFinal"), 20);
    rozDtRetAvulsa = novaCaixa(aba, QStringLiteral("rozDtRetAvulsa"));
    defineMascara(rozDtRetAvulsa, QStringLiteral("##/##/####"));
    rozHoraRetAvulsa = novaCaixa(aba, QStringLiteral("rozHoraRetAvulsa"));
    defineMascara(rozHoraRetAvulsa, QStringLiteral("##:##"));
    txtNomeRetirador = novaCaixa(aba, QStringLiteral("txtNomeRetirador"), 100);
    txtEmpresaRetirador = novaCaixa(aba, QStringLiteral("txtEmpresaRetirador"), 100);
    txtObsRetirador = novaCaixa(aba, QStringLiteral("txtObsRetirador"), 150);
    poeCampo(g, 0, 0, QStringLiteral("Depósito"), txtDepot);
    g->addWidget(cboDepot, 0, 2, 1, 2);
    poeCampo(g, 1, 0, QStringLiteral("Ref.Caixa"), txtRefCaixa);
    poeCampo(g, 2, 0, QStringLiteral("Letras Iniciais"), txtLetraLacreRetirada);
    poeCampo(g, 2, 2, QStringLiteral("Letras Finais"), txtLetraLacreRetiradaFinal);
    poeCampo(g, 3, 0, QStringLiteral("Numeração Inicial"), txtLacreAvulsoInicial);
    poeCampo(g, 3, 2, QStringLiteral("Numeração Final"), txtLacreAvulsoFinal);
    poeCampo(g, 4, 0, QStringLiteral("Dt.Retirada"), rozDtRetAvulsa);
    poeCampo(g, 4, 2, QStringLiteral("Hora"), rozHoraRetAvulsa);
    poeCampo(g, 5, 0, QStringLiteral("Nome"), txtNomeRetirador);
    poeCampo(g, 6, 0, QStringLiteral("Empresa"), txtEmpresaRetirador);
    poeCampo(g, 7, 0, QStringLiteral("Observação"), txtObsRetirador, 3);
    v->addLayout(g);
    auto* botoes = new QHBoxLayout;
    cmdGravarRetiradaAvulsa = novoBotao(aba, QStringLiteral("cmdGravarRetiradaAvulsa"), QStringLiteral("&Confirmar"));
    cmdApagarRetiradaAvulsa = novoBotao(aba, QStringLiteral("cmdApagarRetiradaAvulsa"), QStringLiteral("&Excluir"));
    cmdImprimeRetiradaAvulsa = novoBotao(aba, QStringLiteral("cmdImprimeRetiradaAvulsa"), QStringLiteral("&Imprimir"));
    botoes->addStretch();
    botoes->addWidget(cmdGravarRetiradaAvulsa);
    botoes->addWidget(cmdApagarRetiradaAvulsa);
    botoes->addWidget(cmdImprimeRetiradaAvulsa);
    v->addLayout(botoes);
    v->addStretch();
    connect(cmdGravarRetiradaAvulsa, &QPushButton::clicked, this, &frmControleLacres::retira);
    connect(cmdApagarRetiradaAvulsa, &QPushButton::clicked, this, &frmControleLacres::cancelaRetirada);
    connect(cmdImprimeRetiradaAvulsa, &QPushButton::clicked, this, &frmControleLacres::imprimeComprovante);
    aoPerderFoco(txtLetraLacreRetirada, [this](QWidget*) { confereLetras(txtLetraLacreRetirada); });
    return aba;
}

bool frmControleLacres::eventFilter(QObject* o, QEvent* e)
{
    // Clears the fields but does not consume the event, so the text box still handles its own
    // double-click.
    if (o == txtRef && e->type() == QEvent::MouseButtonDblClick)
        limpa_caixa();
    // The event type is tested before the cast, because only a key event may be read as a
    // QKeyEvent. Returning true keeps the key from the table.
    if (o == grdLacres && e->type() == QEvent::KeyPress && digitaNaListaDeLacres(*static_cast<QKeyEvent*>(e)))
        return true;
    return QWidget::eventFilter(o, e);
}

// Typing on the seal list changes only what its "Lacre" cell shows (Backspace takes the last character
// away, any other character is added at the end, in upper case); nothing of it is stored. Typed
// characters never search the list either.
bool frmControleLacres::digitaNaListaDeLacres(const QKeyEvent& k)
{
    const bool apaga = k.key() == Qt::Key_Backspace;
    const QString texto = k.text();
    // Arrow keys and Enter carry no printable text, and Ctrl or Alt combinations are left out on
    // purpose, so they all return false and reach the table as usual.
    const bool caractere = !texto.isEmpty() && texto.at(0).isPrint() && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!apaga && !caractere)
        return false;
    constexpr int kColunaLacre = 2;
    // In any other column the key changes nothing but is still consumed by the return below. With
    // no current cell the column is -1 and nothing is touched either.
    if (grdLacres->currentColumn() == kColunaLacre) {
        if (QTableWidgetItem* i = grdLacres->item(grdLacres->currentRow(), kColunaLacre)) {
            QString mostrado = i->text();
            // Backspace turns "AB12" into "AB1", and typing c after it gives "AB1C". On an empty
            // text chop does nothing.
            if (apaga)
                mostrado.chop(1);
            else
                mostrado += texto.toUpper();
            i->setText(mostrado);
        }
    }
    return true;
}

// ---- Display ------------------------------------------------------------------------------------------

void frmControleLacres::exibe_caixas()
{
    // Reads the check box each time, so every reload after a write keeps the user's choice of
    // seeing the empty boxes or not.
    grdLacresDados->preenche(dados::caixasDoArmador(banco(), ArmadorSelecionadoId, sessao().DepotId, chkMostraCx->isChecked()));
}

void frmControleLacres::mostraLista(QTableWidget* grade, const QList<dados::LinhaLacre>& linhas, bool comCaixa)
{
    // Dropping all rows first deletes the old cells, and with them whatever was typed over a seal
    // in the list. The new cells belong to the table once setItem takes them.
    grade->setRowCount(0);
    grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const dados::LinhaLacre& l = linhas[i];
        QStringList celulas{l.armador, l.data};
        // comCaixa must agree with the titles of the grid: with it the row has six cells, without
        // it five. A wrong value would shift the seal, container and activity under the wrong
        // titles.
        if (comCaixa)
            celulas << l.caixa;
        celulas << l.lacre << l.container << l.atividade;
        for (int c = 0; c < celulas.size(); ++c)
            grade->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
}

void frmControleLacres::exibe_lacres(qint64 alcId)
{
    mostraLista(grdLacres, dados::lacresDaCaixa(banco(), alcId, sessao().DepotId), false);
}

void frmControleLacres::exibe_consulta(const QString& cntr, const QString& lacre)
{
    mostraLista(grdLacresConsulta, dados::consultaLacres(banco(), sessao().DepotId, cntr, lacre), true);
}

// Runs on a double-click in the reference box, after a deletion, and when an inclusion or a change
// is refused over its reference. It leaves the seal list as it is, so excluiCaixa empties that
// list itself.
void frmControleLacres::limpa_caixa()
{
    fill_->novaConsulta();
    txtContato->clear();
    txtRef->clear();
    txtLetraLacre->clear();
    txtLacreNumInicial->clear();
    txtLacreNumFinal->clear();
    txtRefLacres->clear();
    rozDtCriacao->setText(hoje());
    // The box fields are empty: the change and the delete have no box to act on until one is opened.
    CaixaSelecionadaId = 0;
    retratoCaixa_.esquece();
}

void frmControleLacres::tiraRetratoCaixa(qint64 alcId)
{
    // Covers the three columns the box fields edit: date, contact and reference. It must be taken
    // anew whenever another box becomes the selected one, because alteraCaixa hands it to
    // confereLinha along with a write to CaixaSelecionadaId.
    retratoCaixa_ = dados::RetratoLinha(QStringLiteral("ARMADOR_LACRE"), QStringLiteral("ALC_ID"),
                                        {QStringLiteral("ALC_DT_CRIACAO"), QStringLiteral("ALC_CONTATO"), QStringLiteral("ALC_REF")});
    retratoCaixa_.tira(banco(), alcId);
}

// Empties the numbers and the person's details but keeps depot, letters, date and time. abreCaixa
// calls it so a newly opened box does not start with another withdrawal's numbers, and
// cancelaRetirada when it ends or finds nothing withdrawn.
void frmControleLacres::limpa_retirada()
{
    txtLacreAvulsoInicial->clear();
    txtLacreAvulsoFinal->clear();
    txtNomeRetirador->clear();
    txtEmpresaRetirador->clear();
    txtObsRetirador->clear();
}

void frmControleLacres::confereLetras(QLineEdit* caixa)
{
    // The text passes when NumeroLacre gets no number out of it. After a refusal the box is empty,
    // so leaving it again passes the first test and the message is not repeated.
    if (!caixa->text().isEmpty() && !NumeroLacre(caixa->text()).isEmpty()) {
        aviso(QStringLiteral("Somente letras !"), kSemTitulo);
        caixa->clear();
        caixa->setFocus();
    }
}

void frmControleLacres::abreCaixa()
{
    try {
        // A grid without a current row, or a row whose date column shows nothing, opens no box,
        // and the fields stay as they were.
        if (grdLacresDados->linhaAtual() < 0 || grdLacresDados->texto(0).isEmpty())
            return;
        using Modo = Preenchimento::Modo;
        fill_->novaConsulta();
        // fill_ is given the field value together with the text the grid shows for it, which is
        // how alteraCaixa can later get the stored value back for a text nobody edited.
        fill_->preenche(rozDtCriacao, grdLacresDados->campo(QStringLiteral("ALC_DT_CRIACAO")), Modo::Correcao, grdLacresDados->texto(0));
        fill_->preenche(txtRef, grdLacresDados->campo(QStringLiteral("ALC_REF")), Modo::Correcao, grdLacresDados->texto(1));
        // The same reference also goes to the range tab, where incluiNumeracao and apagaNumeracao
        // look the box up by this text and not by CaixaSelecionadaId.
        fill_->preenche(txtRefLacres, grdLacresDados->campo(QStringLiteral("ALC_REF")), Modo::Correcao, grdLacresDados->texto(1));
        fill_->preenche(txtContato, grdLacresDados->campo(QStringLiteral("ALC_CONTATO")), Modo::Correcao, grdLacresDados->texto(2));
        const qint64 alcId = grdLacresDados->campo(QStringLiteral("ALC_ID")).toLongLong();
        tiraRetratoCaixa(alcId);
        // Must come before the letters are placed below, since their side is read from the list
        // this call fills.
        exibe_lacres(alcId);
        CaixaSelecionadaId = alcId;
        txtLetraLacre->clear();
        txtLetraLacreFinal->clear();
        txtLetraLacre->setEnabled(true);
        txtLetraLacreFinal->setEnabled(true);
        // The box keeps its letters but not their side: the last listed seal tells it.
        const QString ultimo = grdLacres->rowCount() > 0 && grdLacres->item(grdLacres->rowCount() - 1, 2)
                                   ? grdLacres->item(grdLacres->rowCount() - 1, 2)->text()
                                   : QStringLiteral("Lacre");
        QLineEdit* destino = !ultimo.isEmpty() && ultimo.back().isDigit() ? txtLetraLacre : txtLetraLacreFinal;
        fill_->preenche(destino, aparaEspacos(grdLacresDados->campo(QStringLiteral("ALC_LACRE_LETRA")).toString()), Modo::Correcao);
        // Once the box has letters both letter fields are locked, so a further range typed for it
        // carries the same letters on the same side. A box without letters leaves both open for
        // its first range.
        if (!destino->text().isEmpty()) {
            txtLetraLacre->setEnabled(false);
            txtLetraLacreFinal->setEnabled(false);
        }
        txtLacreNumInicial->clear();
        txtLacreNumFinal->clear();
        txtIncremento->clear();
        limpa_retirada();
        tabLacres->setCurrentIndex(1);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---- Boxes --------------------------------------------------------------------------------------------

void frmControleLacres::incluiCaixa()
{
    // The fields are checked in screen order and the first failure ends the method, so one message
    // is shown at a time.
    if (txtRef->text().isEmpty()) {
        aviso(QStringLiteral("Por favor informar a Referência !"), kImportante);
        txtRef->setFocus();
        return;
    }
    if (txtContato->text().isEmpty()) {
        aviso(QStringLiteral("Por favor informar o Usuário !"), kImportante);
        txtContato->setFocus();
        return;
    }
    if (!dataDe(rozDtCriacao).isValid()) {
        aviso(QStringLiteral("Data da Inclusão inválida !"), kImportante);
        return;
    }
    // A copy of the fields, so the write does not depend on them any more: verifica may call
    // limpa_caixa. cx and nova are locals that the steps below hold by reference, so executa has
    // to finish before this method returns.
    const dados::Caixa cx{txtRef->text(), txtContato->text(), dataDe(rozDtCriacao)};
    qint64 nova = 0;
    Gravacao(this, kImportante)
        .verifica([&] {
            // Tells of a duplicate before anything is written. Another workstation can still
            // include the same reference after this look; the unique index then refuses the
            // insert, and traduz gives that error the same wording.
            if (dados::caixaPorReferencia(banco(), ArmadorSelecionadoId, sessao().DepotId, cx.referencia)) {
                aviso(QStringLiteral("Referência já cadastrada !"), kImportante);
                limpa_caixa();
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) { nova = dados::incluiCaixa(c, ArmadorSelecionadoId, sessao().DepotId, cx, sessao().UsuarioLogin); })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Referência já cadastrada !"))
        .depois([&] {
            // The new box is the one the box fields show now.
            CaixaSelecionadaId = nova;
            // Without a snapshot of the new row, a change made right after the inclusion would be
            // checked against the box opened before it.
            tiraRetratoCaixa(nova);
            // The box is stored in upper case, so the range tab shows "cx 1" as "CX 1", the way
            // the box list does.
            txtRefLacres->setText(txtRef->text().toUpper());
            exibe_caixas();
            tabLacres->setCurrentIndex(1);
            // A new box has no seals yet, and the rows of the box opened before must not appear to
            // be its own.
            grdLacres->setRowCount(0);
            txtLetraLacre->clear();
            txtLetraLacreFinal->clear();
            // abreCaixa may have locked the letter fields for a box with letters; the new box has
            // none, so its first range may choose them.
            txtLetraLacre->setEnabled(true);
            txtLetraLacreFinal->setEnabled(true);
        })
        .executa();
}

void frmControleLacres::alteraCaixa()
{
    if (txtRef->text().isEmpty()) {
        aviso(QStringLiteral("Por favor informar a Referência !"), kImportante);
        return;
    }
    if (txtContato->text().isEmpty()) {
        aviso(QStringLiteral("Por favor informar o Usuário !"), kImportante);
        return;
    }
    if (!dataDe(rozDtCriacao).isValid()) {
        aviso(QStringLiteral("Data da Inclusão inválida !"), kImportante);
        return;
    }
    // The id is 0 until a box is opened or included, and again after limpa_caixa. The reference
    // alone is not enough, since the write finds the box by id and the typed reference may be its
    // new name.
    if (CaixaSelecionadaId == 0) {
        aviso(QStringLiteral("Referência não cadastrada !"), kImportante);
        limpa_caixa();
        return;
    }
    // A reference or user name the boxes still show as opened goes back as stored.
    const dados::Caixa cx{fill_->texto(txtRef, txtRef->text()).toString(), fill_->texto(txtContato, txtContato->text()).toString(),
                          dataDe(rozDtCriacao)};
    // The box is addressed by this id, so changing the reference from "A1" to "A2" renames the
    // same box. If another box of the line already has "A2", the change is refused and nothing is
    // stored.
    const qint64 caixa = CaixaSelecionadaId;
    Gravacao(this, kImportante)
        .confereLinha(retratoCaixa_)
        .grava([&](db::Connection& c) { dados::alteraCaixa(c, caixa, sessao().DepotId, cx, sessao().UsuarioLogin); })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Referência já cadastrada !"))
        .depois([&] { exibe_caixas(); })
        .executa();
}

void frmControleLacres::excluiCaixa()
{
    if (txtRef->text().isEmpty()) {
        aviso(QStringLiteral("Por favor informar a Referência !"));
        return;
    }
    if (CaixaSelecionadaId == 0) {
        aviso(QStringLiteral("Referência não cadastrada !"));
        return;
    }
    // Copied before the steps run, because limpa_caixa later sets the member to 0 and empties the
    // reference. The reference is passed along for the log row.
    const qint64 caixa = CaixaSelecionadaId;
    const QString referencia = txtRef->text();
    Gravacao(this)
        .verifica([&] {
            if (!pergunta(QStringLiteral("Confirma a exclusão da Referência/Caixa dos lacres ? ")))
                return false;
            // Comes after the question and before the transaction, to refuse with a clear message.
            // A seal may still be used between this look and the delete, which is why
            // dados::excluiCaixa tests it once more.
            if (dados::caixaTemLacresUsados(banco(), caixa, sessao().DepotId)) {
                aviso(QStringLiteral("Exclusão da Referência não permitida ! Lacres já utilizados."));
                return false;
            }
            return true;
        })
        .grava([&](db::Connection& c) { dados::excluiCaixa(c, caixa, sessao().DepotId, referencia, sessao().UsuarioLogin); })
        .depois([&] {
            // Also sets CaixaSelecionadaId back to 0, so a second click on change or delete does
            // not aim at the deleted box.
            limpa_caixa();
            exibe_caixas();
            grdLacres->setRowCount(0);
        })
        .executa();
}

// ---- Ranges -------------------------------------------------------------------------------------------

void frmControleLacres::incluiNumeracao()
{
    const dados::FaixaLacres f{txtLacreNumInicial->text(), txtLacreNumFinal->text(), txtIncremento->text(), txtLetraLacre->text(),
                               txtLetraLacreFinal->text()};
    // Looks only at the typed texts, so a malformed range costs no query. The result is either the
    // valid range or the first failure.
    const auto conferida = dados::confereFaixa(f, txtRefLacres->text());
    if (const auto* falha = std::get_if<dados::FalhaFaixa>(&conferida)) {
        aviso(falha->mensagem);
        using C = dados::FalhaFaixa::Campo;
        // Campo decides which fields are emptied. A wrong order empties both limits, since either
        // may be the mistyped one, while a failed reference leaves everything as typed.
        switch (falha->campo) {
        case C::Letras:
            txtLetraLacre->clear();
            txtLetraLacreFinal->clear();
            break;
        case C::Base:
            txtIncremento->clear();
            break;
        case C::Referencia:
            break;
        case C::Inicial:
            txtLacreNumInicial->clear();
            break;
        case C::Final:
            txtLacreNumFinal->clear();
            break;
        case C::Ordem:
            txtLacreNumInicial->clear();
            txtLacreNumFinal->clear();
            break;
        }
        return;
    }
    // Limits "0098" and "0102" with base 2 are held as 98, 102, step 2 and width 4, the longer
    // typed limit. The seals that follow are 0098, 0100 and 0102, with the zeros restored from the
    // width.
    const dados::FaixaValida faixa = std::get<dados::FaixaValida>(conferida);
    const QString referencia = txtRefLacres->text();
    // Built from the texts as typed, not from faixa, so leading zeros stay. Letters "AB" with 1
    // and 10 give "Numeracao: AB1-AB10" for the log.
    const QString rotina = QStringLiteral("Numeracao: ") + dados::textoDaFaixa(f.inicial, f.final_, f.letrasIniciais, f.letrasFinais);
    qint64 caixa = 0;
    Gravacao(this)
        .verifica([&] {
            db::Connection& c = banco();
            // Both look-ups come before the question, so the user confirms only a range whose box
            // exists and whose seals were free a moment ago.
            if (!dados::caixaPorReferencia(c, ArmadorSelecionadoId, sessao().DepotId, referencia)) {
                aviso(QStringLiteral("Referência não cadastrada !"));
                return false;
            }
            // The conflict may lie in another line's box, because the search covers the whole
            // depot. outroArmador picks the message that says so.
            if (const auto rep = dados::lacreJaCadastrado(c, ArmadorSelecionadoId, sessao().DepotId, faixa)) {
                aviso(rep->outroArmador ? QStringLiteral("Numeração de Lacres já cadastrada para outro Armador !")
                                        : QStringLiteral("Numeração de Lacres já cadastrada !"));
                return false;
            }
            return pergunta(QStringLiteral("Confirma a numeração dos Lacres ? "));
        })
        .grava([&](db::Connection& c) {
            caixa = dados::incluiFaixa(c, ArmadorSelecionadoId, sessao().DepotId, referencia, faixa, rotina, sessao().UsuarioLogin);
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Numeração de Lacres já cadastrada !"))
        .depois([&] {
            // CaixaLacreId is the box the range went to, found by its reference, which need not be
            // the one opened in the first tab. The box list is read again because the new seals
            // raise its balance.
            CaixaLacreId = caixa;
            exibe_lacres(CaixaLacreId);
            exibe_caixas();
            txtLacreNumInicial->clear();
            txtLacreNumFinal->clear();
            txtIncremento->clear();
        })
        .executa();
}

void frmControleLacres::apagaNumeracao()
{
    if (txtRefLacres->text().isEmpty()) {
        aviso(QStringLiteral("Referência não informada !"));
        return;
    }
    // Accepts digits only, with leading zeros, so "007" reads as 7. A sign or a letter gives
    // nullopt and empties the box.
    const auto a = dados::numeroDigitado(txtLacreNumInicial->text());
    if (!a) {
        aviso(QStringLiteral("Numeração Inicial dos Lacres inválida !"));
        txtLacreNumInicial->clear();
        return;
    }
    const auto b = dados::numeroDigitado(txtLacreNumFinal->text());
    if (!b) {
        aviso(QStringLiteral("Numeração Final dos Lacres inválida !"));
        txtLacreNumFinal->clear();
        return;
    }
    // Equal limits pass, so 50 to 50 deletes a single seal.
    if (*b < *a) {
        aviso(QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !"));
        txtLacreNumInicial->clear();
        txtLacreNumFinal->clear();
        return;
    }
    const QString referencia = txtRefLacres->text();
    // The base is not read for a deletion. A range 100 to 110 takes every available seal of the
    // box numbered between them, whatever step they were included with.
    const QString letras = letrasDaBusca(txtLetraLacre->text(), txtLetraLacreFinal->text());
    const QString rotina = QStringLiteral("Numeracao: ") +
                           dados::textoDaFaixa(txtLacreNumInicial->text(), txtLacreNumFinal->text(), txtLetraLacre->text(),
                                               txtLetraLacreFinal->text());
    std::optional<qint64> caixa;
    Gravacao(this)
        .verifica([&] {
            // Settles the box before the question, and grava may dereference caixa only because
            // verifica stops when it is empty. Used or withdrawn seals do not count, so a range
            // made up of them alone ends in the message below.
            caixa = dados::caixaDaFaixa(banco(), ArmadorSelecionadoId, sessao().DepotId, referencia, letras, *a, *b);
            if (!caixa) {
                aviso(QStringLiteral("Numeração de Lacres não cadastrada ou já utilizada !"));
                return false;
            }
            return pergunta(QStringLiteral("Deseja apagar a numeração dos Lacres ? "));
        })
        .grava([&](db::Connection& c) { dados::apagaFaixa(c, *caixa, sessao().DepotId, *a, *b, referencia, rotina, sessao().UsuarioLogin); })
        .depois([&] {
            CaixaLacreId = *caixa;
            exibe_lacres(CaixaLacreId);
            txtLacreNumInicial->clear();
            txtLacreNumFinal->clear();
        })
        .executa();
}

// ---- Search and unlinking ------------------------------------------------------------------------------

bool frmControleLacres::pesquisa()
{
    // Returns whether the search went through, not whether rows were found: with no container the
    // list is filled by the seal alone and the result is true even when it is empty.
    if (txtCntr->text().isEmpty()) {
        exibe_consulta(QString(), txtLacrePesq->text());
        return true;
    }
    const QString numero = semApostrofos(txtCntr->text()).trimmed().toUpper();
    // Written back so the field shows the form that was searched. desvincula reads the container
    // from the field after this call and so gets the same text.
    txtCntr->setText(numero);
    // Gives false back so a failed check can tell the user, empty the field and end the search in
    // one return.
    auto recusa = [this](const QString& m) {
        aviso(m, kSemTitulo);
        txtCntr->clear();
        txtCntr->setFocus();
        return false;
    };
    // The length is tested before FalhaNumeroCntr is called, so the full check gets a text of 11
    // characters. An empty answer from it means the number passed.
    if (numero.size() != 11)
        return recusa(QStringLiteral("Container inválido !"));
    const QString falha = FalhaNumeroCntr(numero, TesteCntr::Completo);
    if (!falha.isEmpty())
        return recusa(falha);
    const QString lacre = txtLacrePesq->text().trimmed();
    // Asked before listing, so a miss can be explained: without a typed seal the container has
    // none, with one it is that seal that was not found. The old result is removed in both cases.
    if (dados::containerTemLacre(banco(), sessao().DepotId, numero, lacre)) {
        exibe_consulta(numero, txtLacrePesq->text());
        return true;
    }
    grdLacresConsulta->setRowCount(0);
    aviso(lacre.isEmpty() ? QStringLiteral("Container não possui lacre !") : QStringLiteral("Lacre não cadastrado !"), kSemTitulo);
    txtCntr->clear();
    txtLacrePesq->clear();
    txtCntr->setFocus();
    return false;
}

void frmControleLacres::desvincula()
{
    // The search works with either field blank, but unlinking needs both, since together they name
    // the items to free.
    if (txtCntr->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Favor, informar container a ser desvinculado "), kSemTitulo);
        txtCntr->setFocus();
        return;
    }
    if (txtLacrePesq->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Favor, informar lacre a ser desvinculado "), kSemTitulo);
        txtLacrePesq->setFocus();
        return;
    }
    // Declared outside the steps because verifica fills these three and the later steps read them.
    // The write then acts on the pair shown in the question, even if a field changes meanwhile.
    std::optional<dados::LacreVinculado> vinculo;
    QString cntr, lacre;
    // The search's and the unlinking's failures are told under the program's failure title; the checks
    // keep their own.
    Gravacao(this)
        .verifica([&] {
            // The search runs again first, so the list shows the seals about to be unlinked and a
            // bad container number stops here with its own message. The texts are read after it
            // because it normalizes the container field.
            if (!pesquisa())
                return false;
            cntr = txtCntr->text().trimmed();
            lacre = txtLacrePesq->text().trimmed();
            // Finds the box and, when there is one, the visit whose export seal is emptied too.
            // Without a match there is nothing for grava to dereference, so the operation ends
            // here.
            vinculo = dados::lacreDoContainer(banco(), sessao().DepotId, cntr, lacre);
            if (!vinculo)
                return false;
            return pergunta(QStringLiteral("Deseja desvincular o lacre ") + lacre + QStringLiteral(" do container ") + cntr +
                                QStringLiteral("? "),
                            kSemTitulo);
        })
        .grava([&](db::Connection& c) { dados::desvinculaLacre(c, *vinculo, sessao().DepotId, cntr, lacre, sessao().UsuarioLogin); })
        .depois([&] {
            aviso(QStringLiteral("Lacre ") + lacre + QStringLiteral(" desvinculado com sucesso !"), kSemTitulo);
            txtCntr->clear();
            txtLacrePesq->clear();
            txtCntr->setFocus();
            grdLacresConsulta->setRowCount(0);
        })
        .executa();
}

// ---- Loose withdrawal ------------------------------------------------------------------------------------

void frmControleLacres::retira()
{
    // The box to empty and the box to focus are passed apart, since a wrong order of limits
    // empties the final one but sends the user to the initial one.
    auto recusa = [](const QString& m, QLineEdit* limpa = nullptr, QLineEdit* foco = nullptr) {
        aviso(m, kImportante);
        if (limpa)
            limpa->clear();
        if (foco)
            foco->setFocus();
    };
    if (txtDepot->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar o Depósito !"), txtDepot, txtDepot);
    const QDate data = dataDe(rozDtRetAvulsa);
    if (!data.isValid())
        return recusa(QStringLiteral("Data da Retirada inválida !"), rozDtRetAvulsa, rozDtRetAvulsa);
    // Today is accepted; only a later day is refused.
    if (data > QDate::currentDate())
        return recusa(QStringLiteral("Data da Retirada não pode ser maior que data atual !"), rozDtRetAvulsa, rozDtRetAvulsa);
    if (!horaDe(rozHoraRetAvulsa).isValid())
        return recusa(QStringLiteral("Hora da Retirada inválida !"), rozHoraRetAvulsa, rozHoraRetAvulsa);
    // The letters may stand on one side only. Both boxes are emptied, as the code cannot tell
    // which of them was meant.
    if (!txtLetraLacreRetirada->text().isEmpty() && !txtLetraLacreRetiradaFinal->text().isEmpty()) {
        recusa(QStringLiteral("Favor, informar Letras Inicias ou Finais !"), txtLetraLacreRetirada);
        txtLetraLacreRetiradaFinal->clear();
        return;
    }
    // Reads whole numbers in the workstation's format, unlike apagaNumeracao, which takes digits
    // alone. A number no seal carries gets through here and is refused later, when confereRetirada
    // finds no item for it.
    const auto a = dados::numeroDaRetirada(txtLacreAvulsoInicial->text());
    if (!a)
        return recusa(QStringLiteral("Numeração Inicial dos Lacres inválida !"), txtLacreAvulsoInicial, txtLacreAvulsoInicial);
    const auto b = dados::numeroDaRetirada(txtLacreAvulsoFinal->text());
    if (!b)
        return recusa(QStringLiteral("Numeração Final dos Lacres inválida !"), txtLacreAvulsoFinal, txtLacreAvulsoFinal);
    // Equal limits are a withdrawal of one seal.
    if (*b < *a) {
        recusa(QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !"), txtLacreAvulsoFinal, txtLacreAvulsoInicial);
        txtLacreAvulsoInicial->clear();
        return;
    }
    if (txtNomeRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar o Nome de quem está retirando os lacres !"), txtNomeRetirador, txtNomeRetirador);
    if (txtEmpresaRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar a Empresa que está retirando os lacres !"), txtEmpresaRetirador,
                      txtEmpresaRetirador);

    dados::Retirada r;
    r.armId = ArmadorSelecionadoId;
    r.depotId = sessao().DepotId;
    // letras says which letters to match but not on which side they stand. That is why
    // confereRetirada gets both letter fields as well.
    r.letras = letrasDaBusca(txtLetraLacreRetirada->text(), txtLetraLacreRetiradaFinal->text());
    r.inicial = *a;
    r.final_ = *b;
    r.nome = txtNomeRetirador->text();
    r.empresa = txtEmpresaRetirador->text();
    r.obs = txtObsRetirador->text();
    r.faixa = dados::textoDaFaixa(txtLacreAvulsoInicial->text(), txtLacreAvulsoFinal->text(), txtLetraLacreRetirada->text(),
                                  txtLetraLacreRetiradaFinal->text());
    r.usuario = sessao().UsuarioLogin;
    std::optional<qint64> caixa;
    Gravacao(this)
        .verifica([&] {
            // Every number must have its own item: for 10 to 12 with no seal 11, the message is
            // about 11 and nothing is withdrawn. Numbers missing between the steps of a range
            // count as missing too.
            const auto itens = dados::itensDaRetirada(banco(), r.armId, r.depotId, r.letras, r.inicial, r.final_);
            if (const auto m = dados::confereRetirada(itens, r.inicial, r.final_, txtLetraLacreRetirada->text(),
                                                      txtLetraLacreRetiradaFinal->text())) {
                aviso(*m, kImportante);
                return false;
            }
            if (!pergunta(QStringLiteral("Confirma a Retirada ? "), kImportante))
                return false;
            // Taken after the confirmation, so the time spent on the question is not lost. The
            // typed date and time are for the checks above and for the receipt.
            r.quando = QDateTime::currentDateTime();
            // This look can be out of date by the time of the write, so gravaRetirada marks each
            // item only while it is still available and otherwise undoes the whole withdrawal.
            return true;
        })
        .grava([&](db::Connection& c) { caixa = dados::gravaRetirada(c, r); })
        .depois([&] {
            // With no box returned, the one listed before is kept and read again.
            if (caixa)
                CaixaLacreId = *caixa;
            exibe_lacres(CaixaLacreId);
            aviso(QStringLiteral("Retirada feita com sucesso !"));
            // The withdrawal fields are left filled on purpose of the receipt, which is built from
            // them and not from the stored row.
            cmdImprimeRetiradaAvulsa->setEnabled(true);
        })
        .executa();
}

void frmControleLacres::cancelaRetirada()
{
    // Empties the field at fault without moving the focus; only the depot check sets it, right
    // after the call.
    auto recusa = [](const QString& m, QLineEdit* limpa) {
        aviso(m, kImportante);
        limpa->clear();
    };
    if (txtDepot->text().isEmpty()) {
        recusa(QStringLiteral("Por favor informar o Depósito !"), txtDepot);
        txtDepot->setFocus();
        return;
    }
    const auto a = dados::numeroDaRetirada(txtLacreAvulsoInicial->text());
    if (!a)
        return recusa(QStringLiteral("Numeração Inicial dos Lacres inválida !"), txtLacreAvulsoInicial);
    const auto b = dados::numeroDaRetirada(txtLacreAvulsoFinal->text());
    if (!b)
        return recusa(QStringLiteral("Numeração Final dos Lacres inválida !"), txtLacreAvulsoFinal);
    if (*b < *a) {
        recusa(QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !"), txtLacreAvulsoInicial);
        txtLacreAvulsoFinal->clear();
        return;
    }
    if (txtNomeRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar o Nome de quem está cancelando a retirada dos lacres !"), txtNomeRetirador);
    if (txtEmpresaRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar a Empresa que está cancelando a retirada dos lacres !"), txtEmpresaRetirador);

    // obs is left empty, as the observation field is not read for a cancellation. The name and
    // company here are those of the person cancelling.
    dados::Retirada r;
    r.armId = ArmadorSelecionadoId;
    r.depotId = sessao().DepotId;
    r.letras = letrasDaBusca(txtLetraLacreRetirada->text(), txtLetraLacreRetiradaFinal->text());
    r.inicial = *a;
    r.final_ = *b;
    r.nome = txtNomeRetirador->text();
    r.empresa = txtEmpresaRetirador->text();
    r.faixa = dados::textoDaFaixa(txtLacreAvulsoInicial->text(), txtLacreAvulsoFinal->text(), txtLetraLacreRetirada->text(),
                                  txtLetraLacreRetiradaFinal->text());
    r.usuario = sessao().UsuarioLogin;
    std::optional<qint64> caixa;
    Gravacao(this)
        .verifica([&] {
            bool retirado = false;
            // An activity of -1 marks a seal as withdrawn loose; one without an activity compares
            // unequal and does not count. A single match is enough: if only 11 of 10 to 12 is
            // withdrawn, the cancellation goes ahead, and it frees just the items still withdrawn.
            for (const dados::ItemLacre& i : dados::itensDaRetirada(banco(), r.armId, r.depotId, r.letras, r.inicial, r.final_))
                retirado = retirado || i.atividade == -1;
            if (!retirado) {
                aviso(QStringLiteral("Numeração de Lacres não retiradas !"), kImportante);
                limpa_retirada();
                return false;
            }
            // Asked only when there is something to cancel. Another workstation may cancel first,
            // in which case cancelaRetirada finds none left and refuses.
            if (!pergunta(QStringLiteral("Deseja cancelar a retirada dos Lacres ? "), kImportante))
                return false;
            r.quando = QDateTime::currentDateTime();
            return true;
        })
        .grava([&](db::Connection& c) { caixa = dados::cancelaRetirada(c, r); })
        .depois([&] {
            if (caixa)
                CaixaLacreId = *caixa;
            exibe_lacres(CaixaLacreId);
            aviso(QStringLiteral("Retirada cancelada com sucesso !"));
            // Cleared last, after the write and the refresh, so a failed cancellation leaves the
            // typed range in place for another try.
            limpa_retirada();
        })
        .executa();
}

void frmControleLacres::imprimeComprovante()
{
    auto recusa = [](const QString& m, QLineEdit* c) {
        aviso(m, kImportante);
        c->clear();
        c->setFocus();
    };
    if (!dataDe(rozDtRetAvulsa).isValid())
        return recusa(QStringLiteral("Data da Retirada inválida !"), rozDtRetAvulsa);
    if (!horaDe(rozHoraRetAvulsa).isValid())
        return recusa(QStringLiteral("Hora da Retirada inválida !"), rozHoraRetAvulsa);
    // The limits are read as doubles here, since they are only compared and printed. No look-up in
    // the stock is made: the receipt says what the fields say at this moment.
    const auto a = dados::valorNumerico(txtLacreAvulsoInicial->text());
    if (!a)
        return recusa(QStringLiteral("Numeração Inicial dos Lacres inválida !"), txtLacreAvulsoInicial);
    const auto b = dados::valorNumerico(txtLacreAvulsoFinal->text());
    if (!b)
        return recusa(QStringLiteral("Numeração Final dos Lacres inválida !"), txtLacreAvulsoFinal);
    if (*b < *a) {
        recusa(QStringLiteral("Numeração Inicial maior que Numeração Final dos Lacres !"), txtLacreAvulsoFinal);
        txtLacreAvulsoInicial->clear();
        txtLacreAvulsoInicial->setFocus();
        return;
    }
    if (txtNomeRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar o Nome de quem está retirando os lacres !"), txtNomeRetirador);
    if (txtEmpresaRetirador->text().isEmpty())
        return recusa(QStringLiteral("Por favor informar a Empresa que está retirando os lacres !"), txtEmpresaRetirador);
    // Declining keeps the button enabled, so the receipt can still be printed later.
    if (!pergunta(QStringLiteral("Confirma a emissão do Comprovante de Retirada de Lacres ? "), kImportante))
        return;
    try {
        Ampulheta ampulheta;
        DadosComprovanteLacres d;
        d.empresa = dados::firmaDoComprovanteLacres(banco());
        d.depositoCodigo = txtDepot->text();
        d.depositoNome = cboDepot->currentText();
        d.data = textoMascarado(rozDtRetAvulsa);
        d.hora = textoMascarado(rozHoraRetAvulsa);
        d.armadorCodigo = ArmadorSelecionadoCodigo;
        d.armadorNome = ArmadorSelecionadoNome;
        d.referencia = txtRefCaixa->text();
        // The initial letters win when both boxes hold text; otherwise whichever is filled is
        // printed.
        d.letras = txtLetraLacreRetirada->text().isEmpty() ? txtLetraLacreRetiradaFinal->text() : txtLetraLacreRetirada->text();
        d.inicial = *a;
        d.final_ = *b;
        d.nome = txtNomeRetirador->text();
        d.empresaRetirador = txtEmpresaRetirador->text();
        d.observacao = txtObsRetirador->text();
        d.usuario = sessao().UsuarioNome;
        // Composed once, before the loop, so each further copy has the same content even if the
        // printer changes between them.
        const impressao::DocumentoTexto doc = comprovanteRetiradaLacres(d);
        // One job per copy, each on the printer the configuration names at that moment.
        do {
            SelecionaImpressora();
            impressao::imprime(doc, impressao::Destino{impressao::impressoraAtual(), {}});
            // Ends the wait cursor before the loop condition puts its question to the user.
            ampulheta.restaura();
        } while (pergunta(QStringLiteral("Deseja imprimir novamente o Comprovante de Retirada de Lacres ? "), kImportante));
        // Reached when the user wants no further copy. A printing failure jumps past it, so the
        // button stays enabled and the receipt can be tried again.
        cmdImprimeRetiradaAvulsa->setEnabled(false);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

}  // namespace qv
