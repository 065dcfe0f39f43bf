/*
 * Sets up the list and edit windows for the rows of CARGAS, mostly as data handed to two base
 * classes. One function fills the definition that drives the list, another the definition that
 * drives the edit form, and each constructor passes its own to its base. The list definition also
 * carries the function that creates the edit form, so the list leads to the form and not the
 * reverse. The edit constructor lays out its widgets first and binds them to columns afterwards,
 * since each binding needs a box that already exists.
 */
#include "registers/frmCarga.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// There is no ELSE: 'T' reads SIM and null reads NAO, while any other stored value gives null, so
// the list shows neither word for it.
const QString kAtivo = QStringLiteral("CASE WHEN CARG_ATIVO='T' THEN 'SIM' WHEN CARG_ATIVO IS NULL THEN 'NAO' END");

// The numbers in colunasDaGrade are positions in the colunas of definicaoCargas(), counted from
// the hidden ID at 0: 1 is the code, 2 the name, 3 the Ativo text. Reordering the list's columns
// means renumbering here. Position 3 holds SIM or NAO rather than the stored flag, hence the
// conversion back to 'T' or null.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRCarga");
    d.titulo = QStringLiteral("Cadastro de Cargas");
    d.tabela = QStringLiteral("CARGAS");
    d.campoId = QStringLiteral("CARG_ID");
    d.rotina = QStringLiteral("Cargas - Talvik");
    d.programa = QStringLiteral("Cargas");
    d.colunaDocumento = QStringLiteral("CARG_CODE");
    d.documentoComoDigitado = true;
    // The whole row as the list shows it, the table not read: "Ativado" is ticked exactly when the
    // list says "SIM".
    d.colunasDaGrade = {{1, QStringLiteral("CARG_CODE")},
                        {2, QStringLiteral("CARG_NOME")},
                        {3, QStringLiteral("CARG_ATIVO"),
                         [](const QString& ativo) { return ativo == QLatin1String("SIM") ? QVariant(QStringLiteral("T")) : nulo(); }}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoCargas()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmCarga");
    d.titulo = QStringLiteral("Cargas - Cadastro");
    d.grade = QStringLiteral("grdCarga");
    d.tabela = QStringLiteral("CARGAS");
    d.campoId = QStringLiteral("CARG_ID");
    // Works together with marcasExclusao below: a deletion stamps CARG_COMPLETED, and this
    // condition then leaves the row out of the list.
    d.filtro = QStringLiteral("CARG_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("CARG_ID"), .campo = QStringLiteral("CARG_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("CARG_CODE"), .campo = QStringLiteral("CARG_CODE"),
         .larguraTwips = 1200},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("CARG_NOME"), .campo = QStringLiteral("CARG_NOME"),
         .larguraTwips = 3600},
        {.titulo = QStringLiteral("Ativo"), .expressao = kAtivo, .campo = QStringLiteral("Ativo"), .larguraTwips = 800,
         .alinhamento = Qt::AlignCenter},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("CARG_CODE")},
                  {QStringLiteral("txtCarga"), QStringLiteral("CARG_NOME")}};
    d.naoEncontrado = QStringLiteral("Carga não encontrada !");
    d.botaoExcluir = QStringLiteral("cmdExc");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    // Position 1 is the code, with the hidden ID at 0.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão da Carga ( ");
    d.registro = QStringLiteral("Carga");
    // Two columns change on deletion: 'T' takes the row out of the filter, and the null in
    // CARG_ATIVO is the value kAtivo reads as NAO.
    d.marcasExclusao = {{QStringLiteral("CARG_COMPLETED"), QStringLiteral("T")}, {QStringLiteral("CARG_ATIVO"), nulo()}};
    d.documentoEhId = true;
    // The pointer stays normal while the list is read and while a deletion writes.
    d.ampulhetaAoListar = false;
    d.ampulhetaAoExcluir = false;
    d.rotinaExclusao = QStringLiteral("Carga - Talvik");
    d.programaExclusao = QStringLiteral("Carga");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRCarga(n); };
    return d;
}

frmCarga::frmCarga(QWidget* pai) : FrmNavegacao(definicaoCargas(), pai) {}

frmZIRCarga::frmZIRCarga(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Carga"), this);
    auto* g = new QGridLayout(quadro);
    // This pointer is inherited, not declared in this class; the form supplies the label for it.
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 6);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 25);
    txtNome->setMinimumWidth(220);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), txtNome);
    chkDesativar = new QCheckBox(QStringLiteral("Ativado"), quadro);
    chkDesativar->setObjectName(QStringLiteral("chkDesativar"));
    g->addWidget(chkDesativar, 3, 1);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCode, txtNome, chkDesativar, cmdGravar, cmdSair};
    // Starts at 1 because setTabOrder links a control to the one before it: five controls make
    // four links. The two buttons come from the base class and are used only after montaJanela, an
    // order to keep.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Apostrophes stay in the box until the save drops them.
    campos.texto(txtCode, QStringLiteral("CARG_CODE"))
        .obrigatorio(QStringLiteral("Informe o Código da Carga !"))
        .vazioSoAparado()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .reescreveAoSair(Maiusculas | AparaEspacos)
        .unicoComo(Maiusculas | AparaEspacos);
    campos.texto(txtNome, QStringLiteral("CARG_NOME")).obrigatorio(QStringLiteral("Informa à Descrição da Carga !")).vazioSoAparado();
    // Ticked stores 'T' and unticked stores null, the same two values that kAtivo turns into SIM
    // and NAO.
    campos.marca(chkDesativar, QStringLiteral("CARG_ATIVO"), QStringLiteral("T"), nulo());
}

}  // namespace qv::reg
