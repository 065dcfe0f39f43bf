/*
 * Sets up the driver register: a definition of the list, its searches and its removal rules, and
 * an edit form that also keeps the driver's occurrences. The list form adds nothing to its base
 * beyond the definition, whose criaEdicao builds the edit form. That form binds its boxes to table
 * columns through campos, then extends the base's load, check and value steps to handle the CPF
 * and the occurrence list. The occurrence grid and lista_ hold the same rows in the same order, so
 * a row number in one is an index into the other. The occurrence buttons stay inert until a stored
 * driver has been loaded.
 */
#include "registers/frmMotoristas.h"

#include "registers/frmZIROcorrencias.h"
#include "registers/dados/Motoristas.h"
#include "common/Janela.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

// Null means active here and 'F' means deactivated. A value other than these two matches no
// branch, so the CASE yields null and the column has nothing to show.
const QString kAtivo = QStringLiteral("CASE WHEN MOTO_ATIVO IS NULL THEN 'SIM' WHEN MOTO_ATIVO='F' THEN 'NAO' END");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRMotoristas");
    d.titulo = QStringLiteral("Cadastro de Motorista");
    d.tabela = QStringLiteral("MOTORISTAS");
    d.campoId = QStringLiteral("MOTO_ID");
    d.rotina = QStringLiteral("Motoristas - Talvik");
    d.programa = QStringLiteral("Motoristas");
    d.colunaDocumento = QStringLiteral("MOTO_CPF");
    // The log names the CPF as the box shows it once its punctuation is dropped.
    d.documentoComoDigitado = true;
    // The CPF (the grid's "CPF", MOTO_RG), the name and the carrier's code come from the grid; only
    // the deactivation flag is read by id.
    d.colunasDaGrade = {{1, QStringLiteral("MOTO_CPF")}, {2, QStringLiteral("MOTO_NOME")}, {4, QStringLiteral("TRANSP_ID")}};
    return d;
}

// The button belongs to pai through Qt's parent ownership, so callers keep the pointer only to
// place it and connect it.
QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // Push buttons inside a QDialog are auto-default unless told otherwise. Turning that off keeps
    // these from becoming the button that Enter presses while the user is filling in boxes.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Capitals, trimming and apostrophes are dealt with first, then the four punctuation marks are
// removed one at a time. For example " 123.456.789-09 " becomes "12345678909", and a box holding
// just "-" becomes an empty string. Blanks between digits are not touched, and neither length nor
// check digits are tested.
QString cpfLimpo(const QString& texto)
{
    QString t = semApostrofos(aparaEspacos(texto.toUpper()));
    for (const QChar c : {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char('\\')})
        t.remove(c);
    return t;
}

// Besides the list's layout, this fixes how a driver is removed: the uses in d.usos name the
// refusals, and d.exclui carries out the deletion.
DefinicaoNavegacao definicaoMotoristas()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("frmMotoristas");
    d.titulo = QStringLiteral("Motoristas - Cadastro");
    d.grade = QStringLiteral("grdMotor");
    d.tabela = QStringLiteral("MOTORISTAS");
    d.campoId = QStringLiteral("MOTO_ID");
    // The order of these entries is relied on elsewhere by number, counting from 0: colunaPergunta
    // is 2, the name, and colunasDaGrade in definicaoEdicao() uses 1 for the CPF, 2 for the name
    // and 4 for the carrier. Inserting or moving a column means changing those numbers too.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("MOTO_ID"), .campo = QStringLiteral("MOTO_ID"),
         .larguraTwips = 800, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("CPF"), .expressao = QStringLiteral("MOTO_RG"), .campo = QStringLiteral("MOTO_RG"),
         .larguraTwips = 1600},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("MOTO_NOME"), .campo = QStringLiteral("MOTO_NOME"),
         .larguraTwips = 4200},
        {.titulo = QStringLiteral("Ativo"), .expressao = kAtivo, .campo = QStringLiteral("Ativo"), .larguraTwips = 700,
         .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Transp"), .expressao = dados::codigoDaTransportadoraDoMotorista(),
         .campo = QStringLiteral("TRANSP_CODE"), .larguraTwips = 1500},
    };
    // Searching by code looks at MOTO_RG, not MOTO_CPF. It finds a driver by CPF because
    // frmZIRMotoristas::valores() writes the cleaned CPF to both columns.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("MOTO_RG"), QStringLiteral("R.G. não Encontrado !")},
                  {QStringLiteral("txtNome"), QStringLiteral("MOTO_NOME"), QStringLiteral("Motorista não Encontrado !")}};
    d.naoEncontrado = QStringLiteral("Motorista não Encontrado !");
    // The list is what was read when the form opened (or re-read after a save or removal made here),
    // as on every register, however many rows it holds.
    d.retrato = true;
    d.teclasDoFormulario = false;
    d.procuraComApostrofos = true;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão do Motorista ( ");
    // A driver named by a visit stays; so does one named by a pre-registration, which the database
    // refuses and the shape tells. His occurrences go with him.
    d.usos = {
        {QStringLiteral("MOTO_ID_IN"), QStringLiteral("Exclusão cancelada, motorista em uso na entrada dos containers !")},
        {QStringLiteral("MOTO_ID_OUT"), QStringLiteral("Exclusão cancelada, motorista em uso na saida dos containers !")},
    };
    d.registro = QStringLiteral("Motorista");
    d.naoLocalizado = QStringLiteral("Motorista não Localizado !");
    // A false result from excluiMotorista is turned into a Recusa carrying the not-found text. The
    // lambda therefore returns true just when the deletion was reported as done, and otherwise
    // leaves by exception.
    d.exclui = [](db::Connection& c, qint64 id) {
        if (!dados::excluiMotorista(c, id))
            throw Recusa(QStringLiteral("Motorista não Localizado !"));
        return true;
    };
    d.rotinaExclusao = QStringLiteral("Motorista - Talvik");
    d.programaExclusao = QStringLiteral("Motorista");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRMotoristas(n); };
    return d;
}

frmMotoristas::frmMotoristas(QWidget* pai) : FrmNavegacao(definicaoMotoristas(), pai) {}

// The boxes are built first, then placed by montaJanela, then chained for the Tab key, and last
// bound to their columns. The bindings hold the widget pointers, so the widgets must exist before
// the campos calls.
frmZIRMotoristas::frmZIRMotoristas(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* conteudo = new QWidget(this);
    auto* lc = new QVBoxLayout(conteudo);
    lc->setContentsMargins(0, 0, 0, 0);

    auto* quadro = new QGroupBox(QStringLiteral("Motorista"), conteudo);
    quadro->setObjectName(QStringLiteral("fraMotorista"));
    auto* g = new QGridLayout(quadro);
    // rotuloId is not a member of this class but an inherited one; this form just creates the
    // label and places it.
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 15);
    poeCampo(g, 1, 0, QStringLiteral("CPF"), txtCode);
    // The sense is inverted: ticking the box deactivates the driver, although the member's name
    // suggests the opposite.
    chkAtivo = new QCheckBox(QStringLiteral("Desativar"), quadro);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    g->addWidget(chkAtivo, 1, 3);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 60);
    txtNome->setMinimumWidth(360);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 3);
    txtCodTransp = novaCaixa(quadro, QStringLiteral("txtCodTransp"), 11);
    poeCampo(g, 3, 0, QStringLiteral("Transportadora"), txtCodTransp);
    cboTransp = new ComboNome(quadro);
    cboTransp->setObjectName(QStringLiteral("cboTransp"));
    cboTransp->setAccessibleName(QStringLiteral("Nome da Transportadora"));
    cboTransp->setMinimumWidth(240);
    g->addWidget(cboTransp, 3, 2);
    cmdLimpar = botao(quadro, QStringLiteral("cmdLimpar"), QStringLiteral("Limpar"));
    g->addWidget(cmdLimpar, 3, 3);
    lc->addWidget(quadro);

    auto* lista = new QGroupBox(QStringLiteral("Lista Negra ( Ocorrências )"), conteudo);
    lista->setObjectName(QStringLiteral("fraOcorrencias"));
    auto* ll = new QVBoxLayout(lista);
    grdOcoMot = new QTableView(lista);
    grdOcoMot->setObjectName(QStringLiteral("grdOcoMot"));
    grdOcoMot->setAccessibleName(QStringLiteral("Lista Negra ( Ocorrências )"));
    // A view does not take ownership of its model, so the model is given this form as its parent.
    // It starts with no rows and the three columns that recarregaOcorrencias() fills.
    ocorrencias_ = new QStandardItemModel(0, 3, this);
    ocorrencias_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Status")});
    grdOcoMot->setModel(ocorrencias_);
    // Selecting whole rows, one at a time, makes the current row stand for a single occurrence,
    // which is what the change and delete buttons act on. Cells cannot be edited in place, so the
    // texts cannot drift from lista_.
    grdOcoMot->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOcoMot->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOcoMot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOcoMot->verticalHeader()->hide();
    grdOcoMot->setColumnWidth(0, 60);
    grdOcoMot->setColumnWidth(1, 130);
    grdOcoMot->setColumnWidth(2, 110);
    grdOcoMot->setMinimumHeight(150);
    ll->addWidget(grdOcoMot);
    auto* lb = new QHBoxLayout;
    auto* incluir = botao(lista, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    auto* alterar = botao(lista, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    auto* excluir = botao(lista, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    lb->addWidget(incluir);
    lb->addWidget(alterar);
    lb->addWidget(excluir);
    lb->addStretch();
    ll->addLayout(lb);
    lc->addWidget(lista);

    montaJanela(conteudo);
    QWidget* ordem[] = {txtCode, chkAtivo, txtNome, txtCodTransp, cboTransp, cmdLimpar, grdOcoMot,
                        incluir, alterar, excluir, cmdGravar, cmdSair};
    // Each call puts the second widget right after the first, so the pairs have to be chained in
    // sequence: the twelve widgets take eleven calls, from txtCode to chkAtivo up to cmdGravar to
    // cmdSair. A new widget has to be added to the array at its place.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Active carriers only, in the lookup and in the list.
    transportadora = new ParCodigoNome(txtCodTransp, cboTransp,
                                       {QStringLiteral("TRANSPORT"), QStringLiteral("TRANSP_CODE"), QStringLiteral("TRANSP_NOME"),
                                        QStringLiteral("TRANSP_ID"), QStringLiteral("TRANSP_ATIVO IS NULL")});
    // Emptying the pair does not detach the driver from his carrier on saving: TRANSP_ID is bound
    // with mantemSeVazio further down.
    connect(cmdLimpar, &QPushButton::clicked, this, [this] { transportadora->limpa(); });
    connect(incluir, &QPushButton::clicked, this, &frmZIRMotoristas::incluiOcorrencia);
    connect(alterar, &QPushButton::clicked, this, &frmZIRMotoristas::alteraOcorrencia);
    connect(excluir, &QPushButton::clicked, this, &frmZIRMotoristas::excluiOcorrencia);

    // The CPF is stored cleaned of its punctuation. The required test takes the box trimmed (a box of
    // punctuation passes); leaving the box compares its text trimmed and in capitals, and the save
    // compares the cleaned value (the database keeps it unique as well).
    campos
        .proprio(
            txtCode, QStringLiteral("MOTO_CPF"),
            [this](const QVariant& v) { txtCode->setText(aparaEspacos(v.toString())); },
            [this]() -> std::optional<QVariant> { return QVariant(cpfLimpo(txtCode->text())); }, [this] { txtCode->clear(); })
        .confere([this](const QVariant&) { return aparaEspacos(txtCode->text()).isEmpty() ? QStringLiteral("Numero do R.G. !") : QString(); })
        .unico(QStringLiteral("R.G. já Cadastrado !"))
        .unicoComo(Maiusculas | AparaEspacos);
    campos.texto(txtNome, QStringLiteral("MOTO_NOME"))
        .normaliza(NormalizacaoPadrao | SemAcentos)
        .obrigatorio(QStringLiteral("Nome do Motorista !"))
        .vazioSoAparado();
    // A ticked box stands for 'F' and an unticked one for null. These are the two values that
    // kAtivo translates for the grid, so both places have to change together.
    campos.marca(chkAtivo, QStringLiteral("MOTO_ATIVO"), QStringLiteral("F"), nulo());
    // With no carrier chosen the stored one stays.
    campos.par(transportadora, QStringLiteral("TRANSP_ID")).mantemSeVazio();
}

frmZIRMotoristas::~frmZIRMotoristas()
{
    // An occurrence form still open goes with its driver, child window frame included.
    destroiFormulario(ocorrencia_);
}

// Taken straight from the box, so a name edited but not yet saved is what the caller gets.
QString frmZIRMotoristas::nomeMotorista() const
{
    return txtNome->text();
}

// Returned as the box stands. It may still carry punctuation until valida() or valores() rewrites
// the text.
QString frmZIRMotoristas::cpfMotorista() const
{
    return txtCode->text();
}

// The grid's row number is used directly as an index into lista_, so row 2 is lista_.at(2);
// sorting the view by itself would break that. The pointer aims inside lista_ and must not be kept
// past recarregaOcorrencias(), which replaces the list.
const dados::OcorrenciaMotorista* frmZIRMotoristas::ocorrenciaAtual() const
{
    const QModelIndex i = grdOcoMot->currentIndex();
    // With no current row the index is invalid. The upper bound covers a moment when the grid
    // still shows more rows than the newly read list holds.
    if (!i.isValid() || i.row() >= lista_.size())
        return nullptr;
    return &lista_.at(i.row());
}

// The base's checks run on the text as typed, and the box is rewritten only once they pass, so a
// refused save leaves the user's text alone. This step drops just the four marks: " 12.3-a"
// becomes " 123a" here, and cpfLimpo() in valores() later makes it "123A".
bool frmZIRMotoristas::valida()
{
    if (!FrmEdicao::valida())
        return false;
    // Once the checks pass, the CPF box shows its text without the punctuation the save drops.
    QString t = txtCode->text();
    for (const QChar c : {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/'), QLatin1Char('\\')})
        t.remove(c);
    // QLineEdit::setText moves the cursor and clears the undo history, so it is skipped when
    // nothing was removed.
    if (t != txtCode->text())
        txtCode->setText(t);
    return true;
}

// The occurrences are read after the base has loaded the driver, since the query goes by id().
// This is also what first sets listaCarregada_, which the three occurrence buttons test before
// acting.
void frmZIRMotoristas::carregaAlteracao()
{
    FrmEdicao::carregaAlteracao();
    recarregaOcorrencias();
}

// Rebuilds the grid from a fresh read and picks the row to stand on. With ids 7, 9 and 12, an emId
// of 9 selects row 1; an id not found, such as the default 0, leaves atual at 0 and selects the
// first row.
void frmZIRMotoristas::recarregaOcorrencias(qint64 emId)
{
    // The read comes before the old rows are removed. If it throws, lista_ and the grid both keep
    // their previous contents and still match.
    lista_ = dados::ocorrenciasDoMotorista(banco(), id());
    listaCarregada_ = true;
    // Removing the rows keeps the header labels, which QStandardItemModel::clear() would drop as
    // well.
    ocorrencias_->removeRows(0, ocorrencias_->rowCount());
    int atual = 0;
    for (int i = 0; i < lista_.size(); ++i) {
        const dados::OcorrenciaMotorista& o = lista_.at(i);
        auto* id = new QStandardItem(QString::number(o.id));
        auto* data = new QStandardItem(o.data.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        auto* status = new QStandardItem(dados::textoStatusOcorrencia(o.status));
        // appendRow hands the three items over to the model, which deletes them when their row is
        // removed.
        ocorrencias_->appendRow({id, data, status});
        if (o.id == emId)
            atual = i;
    }
    // An empty list gets no current row, so ocorrenciaAtual() answers nullptr and the change and
    // delete buttons do nothing.
    if (!lista_.isEmpty())
        grdOcoMot->setCurrentIndex(ocorrencias_->index(atual, 0));
}

// Adds MOTO_RG to the values gathered by the base, since no box is bound to that column. Without
// it a changed CPF would be stored in MOTO_CPF while the grid and the code search went on reading
// the old MOTO_RG.
QList<FrmEdicao::Valor> frmZIRMotoristas::valores()
{
    // The box shows the CPF as it is stored; MOTO_RG always holds the same value.
    const QString cpf = cpfLimpo(txtCode->text());
    txtCode->setText(cpf);
    QList<Valor> vs = FrmEdicao::valores();
    vs.append({QStringLiteral("MOTO_RG"), cpf});
    return vs;
}

void frmZIRMotoristas::incluiOcorrencia()
{
    // A driver being included gets occurrences once he is saved and opened again.
    if (!listaCarregada_ || id() <= 0)
        return;
    abreOcorrencia(false);
}

// Without a current row there is nothing to change, so the click is ignored without a message.
void frmZIRMotoristas::alteraOcorrencia()
{
    if (!listaCarregada_ || !ocorrenciaAtual())
        return;
    abreOcorrencia(true);
}

// At most one occurrence form is open per driver form; a further request while it exists is
// ignored. ocorrencia_ is a QPointer, which turns null by itself when the child is destroyed, so
// nothing has to reset it.
void frmZIRMotoristas::abreOcorrencia(bool alteracao)
{
    if (ocorrencia_)
        return;
    auto* f = new frmZIROcorrencias(this, alteracao);
    ocorrencia_ = f;
    mostraFormularioFilho(f, this, 300, true);
}

// Asks, deletes and then reads the list again, through the steps handed to Gravacao. The lambdas
// capture this method's locals by reference, so the chain has to finish before the method returns.
void frmZIRMotoristas::excluiOcorrencia()
{
    const dados::OcorrenciaMotorista* o = listaCarregada_ ? ocorrenciaAtual() : nullptr;
    if (!o)
        return;
    // The id and the date are copied out because o points into lista_, which
    // recarregaOcorrencias() replaces in the last step.
    const qint64 ocorrencia = o->id;
    const QString data = o->data.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The deletion writes nothing to the system log.
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral("Confirma exclusão da Ocorrência na Data ( ") + data + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiOcorrencia(c, ocorrencia); })
        .depois([&] { recarregaOcorrencias(); })
        .executa();
}

}  // namespace qv::reg
