/*
 * Runs a register's browse window from a definition: it builds the search boxes, grid and buttons
 * from it, loads the list, and opens the edit form or deletes the current row. The grid's current
 * index is the shared state: searches, sorts and reloads end by moving it through vaiPara, and
 * alter, delete and the edit form read their row from it. The button last pressed is kept too,
 * because the edit form asks for it to know whether it adds or changes a row. After a save the
 * edit form calls back here to reload the list.
 */
#include "registers/FrmNavegacao.h"

#include "common/Janela.h"

#include "registers/FrmEdicao.h"
#include "common/Campos.h"
#include "common/Ampulheta.h"
#include "common/Gravacao.h"
#include "shell/Formularios.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace qv::reg {

// Climbs from the opener through its parents to the first MDI subwindow, and opens the form in
// that subwindow's area. An opener outside any MDI area gets an ordinary top-level window instead,
// and topoTwips is then not used.
void mostraFormularioFilho(QWidget* formulario, QWidget* abridor, int topoTwips, bool esquerdaPelaTela)
{
    if (esquerdaPelaTela)
        formulario->setProperty("qvEsquerdaPelaTela", true);
    QMdiArea* area = nullptr;
    for (QWidget* p = abridor; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
            area = sub->mdiArea();
            break;
        }
    // Closing the form destroys it, which is also what runs FrmEdicao's destructor and hands
    // control back to the browse form.
    formulario->setAttribute(Qt::WA_DeleteOnClose);
    if (!area) {
        formulario->show();
        formulario->raise();
        formulario->activateWindow();
        return;
    }
    QMdiSubWindow* sub = area->addSubWindow(formulario, botoesDaJanela(formulario));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    // A negative topoTwips means no fixed top and goes on as plain -1, not converted to pixels.
    // The subwindow was sized just before, so the position is worked out for its adjusted size.
    posicionaFormulario(formulario, topoTwips >= 0 ? pixels(topoTwips) : -1);
    sub->show();
    area->setActiveSubWindow(sub);
    ficaSobreAbridor(sub, abridor);
}

// The definition is moved into def_, so the body must read def_ and not the emptied parameter. The
// model comes before the search boxes, which ask it for their column numbers, and the load comes
// last because it needs both model and grid.
FrmNavegacao::FrmNavegacao(DefinicaoNavegacao definicao, QWidget* pai) : QWidget(pai), def_(std::move(definicao))
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    if (def_.topoTwips >= 0)
        setProperty("qvTopo", pixels(def_.topoTwips));
    if (def_.esquerdaPelaTela)
        setProperty("qvEsquerdaPelaTela", true);
    setProperty("qvSemMaximizar", true);  // fixed border: never maximised
    if (!def_.teclasDoFormulario) {
        semEscFecha(this);
        // Enter stays in the box or list it was typed in; a focused button is still pressed by it.
        enterFica(this);
    }

    modelo_ = new ModeloNavegacao(&banco(), def_.tabela, def_.campoId, def_.filtro, def_.colunas, def_.colunaOrdem, this);
    modelo_->defineRetrato(def_.retrato);
    // The zero timer puts the message off until control is back in the event loop, so it does not
    // open in the middle of the model's read. With this form as the timer's context, the message
    // is dropped if the form is destroyed first.
    connect(modelo_, &ModeloNavegacao::falhaLeitura, this, [this](const QString& texto) {
        QTimer::singleShot(0, this, [texto] { erro(texto); });
    });

    auto* procura = new QGroupBox(QStringLiteral("Procura"), this);
    procura->setObjectName(QStringLiteral("fraProcura"));
    auto* lp = new QHBoxLayout(procura);
    for (const CaixaProcura& cp : def_.procuras) {
        auto* caixa = new QLineEdit(procura);
        caixa->setObjectName(cp.nome);
        const int coluna = modelo_->coluna(cp.campo);
        // The boxes stand above their columns and carry no label of their own: the column's heading
        // names them.
        caixa->setAccessibleName(QStringLiteral("Procura ") + def_.colunas.value(coluna).titulo);
        if (!def_.teclasDoFormulario)
            semMaiusculas(caixa);
        lp->addWidget(caixa);
        caixas_.append(caixa);
        // A box's own "not found" text wins over the form's general one.
        const QString naoEncontrado = cp.naoEncontrado.isEmpty() ? def_.naoEncontrado : cp.naoEncontrado;
        // The search runs when the box loses focus, so typing alone does not start one. The column
        // and text are captured by value because these locals end with each turn of the loop.
        aoPerderFoco(caixa, [this, caixa, coluna, naoEncontrado](QWidget*) { procuraPelaCaixa(caixa, coluna, naoEncontrado); });
    }
    lp->addStretch();

    grade_ = new QTableView(this);
    grade_->setObjectName(def_.grade);
    grade_->setAccessibleName(def_.titulo);
    grade_->setModel(modelo_);
    ligaRolagem(grade_, modelo_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setAlternatingRowColors(true);
    grade_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 6);
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setHighlightSections(false);
    grade_->horizontalHeader()->setSectionsClickable(def_.ordenaPeloCabecalho);
    int largura = 0;
    for (int i = 0; i < def_.colunas.size(); ++i) {
        const ColunaGrade& c = def_.colunas.at(i);
        if (c.larguraTwips > 0)
            grade_->setColumnWidth(i, pixels(c.larguraTwips));
        grade_->setColumnHidden(i, c.oculta);
        if (!c.oculta)
            largura += grade_->columnWidth(i);
    }
    // Visible columns plus 30 pixels, but at least 380: columns of 100 and 200 give 330 and so
    // 380, while a total of 400 gives 430. The layout below fixes the form at its size hint, so
    // this minimum helps decide the width of the whole window.
    grade_->setMinimumSize(std::max(largura + 30, 380), 300);
    if (def_.ordenaPeloCabecalho)
        connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this, &FrmNavegacao::cabecalho);

    auto* botoes = new QGroupBox(this);
    botoes->setObjectName(QStringLiteral("fraBotoes"));
    auto* lb = new QHBoxLayout(botoes);
    auto* incluir = novoBotao(botoes, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    auto* alterar = novoBotao(botoes, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    auto* excluir = novoBotao(botoes, def_.botaoExcluir, QStringLiteral("&Excluir"));
    auto* sair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    lb->addWidget(incluir);
    lb->addWidget(alterar);
    lb->addWidget(excluir);
    lb->addStretch();
    lb->addWidget(sair);
    connect(incluir, &QPushButton::clicked, this, &FrmNavegacao::incluir);
    connect(alterar, &QPushButton::clicked, this, &FrmNavegacao::alterar);
    connect(excluir, &QPushButton::clicked, this, &FrmNavegacao::excluir);
    connect(sair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    auto* l = new QVBoxLayout(this);
    l->addWidget(procura);
    l->addWidget(grade_, 1);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: the search boxes first, then the grid and the buttons.
    QWidget* anterior = nullptr;
    // Each call links one widget to the next, so the chain must be built in visiting order, with
    // anterior carried over from the last box to the grid.
    for (QLineEdit* c : caixas_) {
        if (anterior)
            setTabOrder(anterior, c);
        anterior = c;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{grade_, incluir, alterar, excluir, sair}) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    }

    carrega();
}

// An edit form still open drops its pointer to this form, so closing it later does not try to
// enable or activate a destroyed window.
FrmNavegacao::~FrmNavegacao()
{
    if (edicao_)
        edicao_->esqueceNavegacao();
}

void FrmNavegacao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again, for instance after the window is hidden and shown, so this runs once
    // and later ones leave the focus alone. Waiting for the first show also lets a subclass
    // constructor add its widgets to the search frame before it is tested for being empty.
    if (!mostrado_) {
        mostrado_ = true;
        // A browse form whose "Procura" frame holds nothing (no search box, nothing the form put in it)
        // does not show it empty.
        if (auto* procura = findChild<QWidget*>(QStringLiteral("fraProcura"), Qt::FindDirectChildrenOnly);
            procura && procura->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            procura->hide();
        if (!caixas_.isEmpty())
            caixas_.first()->setFocus(Qt::OtherFocusReason);
    }
}

void FrmNavegacao::carrega()
{
    if (!recarregaOuMostraFalha(*modelo_, def_.ampulhetaAoListar))
        return;
    vaiPara(0);
}

// FrmEdicao::inicia reads this once and keeps the answer, so botao_ must be set before the edit
// form is started.
bool FrmNavegacao::modoAlteracao() const
{
    return botao_ == QLatin1String("cmdAlterar");
}

int FrmNavegacao::linhaAtual() const
{
    const QModelIndex i = grade_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// With no current row the result is a null QVariant, which reads as 0 or as empty text. Column 0
// has to hold the row's id: both excluir and the edit form take it from there.
QVariant FrmNavegacao::celula(int coluna) const
{
    const int l = linhaAtual();
    return l < 0 ? QVariant() : modelo_->valor(l, coluna);
}

QString FrmNavegacao::textoCelula(int coluna) const
{
    return celula(coluna).toString();
}

// A row out of range, such as -1 for an id that was not found, falls back to the first row, and an
// empty list leaves no current row.
void FrmNavegacao::vaiPara(int linha)
{
    if (linha < 0 || linha >= modelo_->rowCount()) {
        if (modelo_->rowCount() == 0) {
            grade_->setCurrentIndex({});
            return;
        }
        linha = 0;
    }
    // The current cell goes in the first visible column, because QTableView does not scroll to a
    // hidden one. With column 0 hidden and column 1 shown, column 1 is used.
    int coluna = 0;
    while (coluna < def_.colunas.size() - 1 && grade_->isColumnHidden(coluna))
        ++coluna;
    const QModelIndex i = modelo_->index(linha, coluna);
    grade_->setCurrentIndex(i);
    grade_->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void FrmNavegacao::recarrega()
{
    modelo_->recarrega();
    vaiPara(0);
}

void FrmNavegacao::reposiciona(qint64 id)
{
    modelo_->recarrega();
    // The position is looked up only after the reload, since a changed code or name may have moved
    // the row.
    vaiPara(modelo_->posicaoDoId(id));
}

void FrmNavegacao::procuraPelaCaixa(QLineEdit* caixa, int coluna, const QString& naoEncontrado)
{
    if (def_.procuraSemListaSoEsvazia && !modelo_->aberta()) {
        caixa->clear();
        return;
    }
    QString texto = caixa->text();
    if (!def_.procuraComApostrofos) {
        texto.remove(QLatin1Char('\''));
        caixa->setText(texto);
    }
    // Tested before trimming: an empty box does nothing, so moving through the boxes with Tab does
    // not search, while a box holding only blanks goes on to the first row.
    if (texto.isEmpty())
        return;
    // With apostrophes removed above, " d'avila " becomes " davila " and is searched as "DAVILA".
    const QString prefixo = texto.trimmed().toUpper();
    int linha = -1;
    try {
        // A box of blanks finds the first row, as "begins with nothing" would.
        if (prefixo.isEmpty()) {
            modelo_->vaiAoInicio();
            linha = modelo_->vazio() ? -1 : 0;
        } else {
            linha = modelo_->procura(coluna, prefixo);
        }
    } catch (const std::exception& e) {
        if (def_.falhaDaProcuraMostrada) {
            // The row is noted before the message and restored only if the list still has that
            // many rows. This path leaves the typed text in the box.
            const int atual = linhaAtual();
            mostraFalha(e);
            if (atual >= 0 && atual < modelo_->rowCount())
                vaiPara(atual);
            return;
        }
        // Otherwise a search never ends in a failure: what it cannot evaluate is not found.
        linha = -1;
    }
    if (linha < 0) {
        aviso(naoEncontrado);
        // Back to the list's first row.
        try {
            modelo_->vaiAoInicio();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        vaiPara(0);
    } else {
        vaiPara(linha);
    }
    // Emptied so that leaving the box again finds no text and does not repeat the search.
    caixa->clear();
    caixa->setFocus(Qt::OtherFocusReason);
}

void FrmNavegacao::cabecalho(int coluna)
{
    // Ascending only: a second click on the same heading changes nothing.
    if (coluna == modelo_->colunaOrdem() || !def_.colunas.value(coluna).ordenavel)
        return;
    try {
        modelo_->ordenaPor(coluna);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    grade_->horizontalHeader()->setSortIndicatorShown(true);
    grade_->horizontalHeader()->setSortIndicator(coluna, Qt::AscendingOrder);
    vaiPara(0);
}

void FrmNavegacao::incluir()
{
    // Set before abreEdicao, which starts the edit form and so has the mode read.
    botao_ = QStringLiteral("cmdIncluir");
    abreEdicao();
}

void FrmNavegacao::alterar()
{
    // With no current row (a search that found nothing may leave none) there is nothing to alter.
    if (modelo_->vazio() || linhaAtual() < 0)
        return;
    botao_ = QStringLiteral("cmdAlterar");
    abreEdicao();
}

void FrmNavegacao::abreEdicao()
{
    // The open form keeps the mode it started with: pressing Alterar while a new row is being
    // typed changes botao_ but not that form.
    if (edicao_) {
        // One edit form per register: pressing again brings it forward as it is.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(edicao_->parentWidget())) {
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        } else {
            edicao_->raise();
            edicao_->activateWindow();
        }
        return;
    }
    if (!def_.criaEdicao)
        return;
    FrmEdicao* e = def_.criaEdicao(this);
    edicao_ = e;
    // Started before it is shown, so the form appears with its fields already filled.
    e->inicia();
    mostraFormularioFilho(e, this, e->definicao().topoTwips, e->definicao().esquerdaPelaTela);
}

// Tests the definition's usages in order against the visits table and returns the message of the
// first that matches, or an empty string when none does. The order of def_.usos therefore decides
// which reason the user reads.
QString FrmNavegacao::usoDoRegistro(qint64 id)
{
    const dados::Tabela visitas(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"));
    for (const UsoRegistro& u : def_.usos) {
        if (visitas.valorEmOutraLinha(banco(), u.coluna, id))
            return u.mensagem;
    }
    return {};
}

void FrmNavegacao::excluir()
{
    if (modelo_->vazio() || linhaAtual() < 0)
        return;
    // Id, name and document are copied before the question is asked, so the question, the deletion
    // and the log row all speak of the same row.
    const qint64 id = celula(0).toLongLong();
    const QString nome = textoCelula(def_.colunaPergunta).trimmed();
    const QString documento = def_.documentoEhId ? textoCelula(0).trimmed() : textoCelula(1);
    const dados::Tabela tabela(def_.tabela, def_.campoId);
    Gravacao gravacao(this);
    if (!def_.ampulhetaAoExcluir)
        gravacao.semAmpulheta();
    // The question's closing parenthesis is added here, so the definition's text must open it:
    // "Excluir ( " and "ABC" give "Excluir ( ABC ) ? ". With perguntaSemCelula the text is used as
    // it stands.
    gravacao
        .verifica([&] { return pergunta(def_.perguntaSemCelula ? def_.pergunta : def_.pergunta + nome + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) {
            // The usage test and the deletion in one transaction: a visit that another workstation
            // writes in between makes the database refuse the deletion, answered below.
            const QString recusa = usoDoRegistro(id);
            if (!recusa.isEmpty())
                throw Recusa(recusa);
            if (def_.exclui) {
                // A removal of the register's own: false when there was nothing to do (no log row).
                if (!def_.exclui(c, id) && !def_.registraExclusaoSempre)
                    return;
            } else {
                // With no marcasExclusao the row is really deleted; otherwise those columns are
                // written and the row stays. When no row was found, an empty naoLocalizado lets
                // the step go on to the log row, and a filled one refuses.
                const bool achou =
                    def_.marcasExclusao.isEmpty() ? tabela.exclui(c, id) : tabela.altera(c, id, def_.marcasExclusao);
                if (!achou && !def_.naoLocalizado.isEmpty())
                    throw Recusa(def_.naoLocalizado);
            }
            // Written last, so a refusal or database error above leaves no log row for a deletion
            // that did not happen.
            GravaLog(documento, def_.rotinaExclusao, QStringLiteral("Exclusao"), sessao().UsuarioLogin, def_.programaExclusao);
        })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            if (e.tipo() != db::TipoErro::ChaveEstrangeira)
                return std::nullopt;
            // A row still in use: told in the register's own words, naming what uses it.
            const QString uso = usoDoRegistro(id);
            // Asked again because a visit may have been written after the first test. Only if no
            // listed usage explains the refusal are the references in other tables searched.
            if (!uso.isEmpty())
                return uso;
            const QList<dados::Referencia> refs = dados::referenciasAoRegistro(banco(), def_.tabela, def_.campoId, id);
            if (refs.isEmpty())
                return std::nullopt;
            QStringList onde;
            // Tables sharing a label are named once: "Visitas", "Visitas" and "Notas" end as
            // "Visitas, Notas".
            for (const dados::Referencia& r : refs) {
                const QString rotulo = dados::rotuloDaTabela(r.tabela);
                if (!onde.contains(rotulo))
                    onde << rotulo;
            }
            return QStringLiteral("Exclusão cancelada, %1 em uso em %2 !")
                .arg(def_.registro.isEmpty() ? QStringLiteral("registro") : def_.registro, onde.join(QStringLiteral(", ")));
        })
        .depois([&] { recarrega(); })
        .executa();
}

}  // namespace qv::reg
