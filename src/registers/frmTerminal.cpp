/*
 * Supplies the list of terminals and the form that adds or changes one, mostly as data handed to
 * the base classes FrmNavegacao and FrmEdicao. The list definition carries a factory that opens
 * the edit form with the list as its parent argument. The edit definition in turn refers back to
 * the list's columns by position, so the two definitions must change together.
 */
#include "registers/frmTerminal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// Lives in the unnamed namespace because other forms in qv::reg define a function with this same
// name and signature; with external linkage they would clash at link time.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRTerminal");
    d.titulo = QStringLiteral("Cadastro de Terminais");
    d.tabela = QStringLiteral("TERMINAIS");
    d.campoId = QStringLiteral("TERM_ID");
    // These two texts equal rotinaExclusao and programaExclusao in definicaoTerminais; changing
    // one pair alone would leave saving and deleting under different names.
    d.rotina = QStringLiteral("Terminal - Talvik");
    d.programa = QStringLiteral("Terminal");
    d.colunaDocumento = QStringLiteral("TERM_CODE");
    d.documentoComoDigitado = true;
    // The whole row as the list shows it: the table is not read.
    d.colunasDaGrade = {{1, QStringLiteral("TERM_CODE")}, {2, QStringLiteral("TERM_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoTerminais()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmTerminal");
    d.titulo = QStringLiteral("Terminais - Cadastro");
    d.grade = QStringLiteral("grdTerminal");
    d.tabela = QStringLiteral("TERMINAIS");
    d.campoId = QStringLiteral("TERM_ID");
    // Pairs with marcasExclusao below: a deletion sets TERM_COMPLETED to 'T', and the row then
    // fails this filter and leaves the list.
    d.filtro = QStringLiteral("TERM_COMPLETED IS NULL");
    // Positions count from 0 and include the hidden ID, so 1 is the code and 2 the name. Inserting
    // or reordering a column means adjusting colunaPergunta here and colunasDaGrade in
    // definicaoEdicao.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("TERM_ID"), .campo = QStringLiteral("TERM_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("TERM_CODE"), .campo = QStringLiteral("TERM_CODE"),
         .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("TERM_NOME"), .campo = QStringLiteral("TERM_NOME"),
         .larguraTwips = 4500},
    };
    d.procuras = {{QStringLiteral("txtCodig"), QStringLiteral("TERM_CODE")},
                  {QStringLiteral("txtTerminal"), QStringLiteral("TERM_NOME")}};
    d.naoEncontrado = QStringLiteral("Terminal não encontrado !");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral("Confirma exclusão do Terminal ( ");
    d.registro = QStringLiteral("Terminal");
    d.marcasExclusao = {{QStringLiteral("TERM_COMPLETED"), QStringLiteral("T")}};
    d.rotinaExclusao = QStringLiteral("Terminal - Talvik");
    d.programaExclusao = QStringLiteral("Terminal");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRTerminal(n); };
    return d;
}

frmTerminal::frmTerminal(QWidget* pai) : FrmNavegacao(definicaoTerminais(), pai) {}

frmZIRTerminal::frmZIRTerminal(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Terminal"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblTerm_ID"));
    poeCampo(g, 0, 0, QStringLiteral("ID Terminal"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 8);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCodigo);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(260);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome);
    montaJanela(quadro);
    // Each call puts its second widget right after its first, so the calls must follow the chain:
    // code, name, save, exit.
    setTabOrder(txtCodigo, txtNome);
    setTabOrder(txtNome, cmdGravar);
    setTabOrder(cmdGravar, cmdSair);

    // Blank only when empty after trimming: a box of apostrophes passes and stores an empty text.
    campos.texto(txtCodigo, QStringLiteral("TERM_CODE")).obrigatorio(QStringLiteral("Codigo do Terminal !")).vazioSoAparado();
    campos.texto(txtNome, QStringLiteral("TERM_NOME")).obrigatorio(QStringLiteral("Nome do Terminal !")).vazioSoAparado();
}

}  // namespace qv::reg
