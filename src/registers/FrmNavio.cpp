/*
 * Configures the ship register: a browse form over NAVIOS and the edit form it opens.
 * definicaoNavios() fills the data that the shared browse form works from, and the edit form's
 * constructor builds the boxes and then binds them to columns through campos. The two forms are
 * joined by the criaEdicao callback, which creates the edit form and hands it the browse form. In
 * the edit constructor the widgets must exist before the tab chain and the bindings, because both
 * use their pointers.
 */
#include "registers/FrmNavio.h"

#include "shell/Sessao.h"
#include "common/Texto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

// 'F' reads NAO and null reads SIM. There is no ELSE, so any other stored value gives a null cell.
const QString kAtivo = QStringLiteral("CASE WHEN NAV_ATIVO='F' THEN 'NAO' WHEN NAV_ATIVO IS NULL THEN 'SIM' END");

// The other registers' sources define a function of this same name; the unnamed namespace keeps
// them from colliding at link time.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRNavios");
    d.titulo = QStringLiteral("Cadastro de Navios");
    d.tabela = QStringLiteral("NAVIOS");
    d.campoId = QStringLiteral("NAV_ID");
    d.rotina = QStringLiteral("Navios - Talvik");
    d.programa = QStringLiteral("Navio");
    d.colunaDocumento = QStringLiteral("NAV_CODE");
    d.documentoComoDigitado = true;
    // The numbers are positions in the colunas list of definicaoNavios(), counted from 0 with the
    // id first. Inserting or moving a grid column there means renumbering here, or the edit form
    // takes its code or name from the wrong cell.
    d.colunasDaGrade = {{1, QStringLiteral("NAV_CODE")}, {2, QStringLiteral("NAV_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoNavios()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("FrmNavio");
    d.titulo = QStringLiteral(" Navios - Cadastro");
    d.grade = QStringLiteral("grdNavio");
    d.tabela = QStringLiteral("NAVIOS");
    d.campoId = QStringLiteral("NAV_ID");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("NAV_ID"), .campo = QStringLiteral("NAV_ID"),
         .larguraTwips = 630, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("NAV_CODE"), .campo = QStringLiteral("NAV_CODE"),
         .larguraTwips = 1215},
        {.titulo = QStringLiteral("Navio"), .expressao = QStringLiteral("NAV_NOME"), .campo = QStringLiteral("NAV_NOME"),
         .larguraTwips = 3285},
        {.titulo = QStringLiteral("IMO"), .expressao = QStringLiteral("NAV_NICK"), .campo = QStringLiteral("NAV_NICK"),
         .larguraTwips = 1350},
        {.titulo = QStringLiteral("Ativo"), .expressao = kAtivo, .campo = QStringLiteral("Ativo"), .larguraTwips = 705},
    };
    // Position 2 is NAV_NOME, so the list opens in order of name instead of id.
    d.colunaOrdem = 2;
    // Each field name must match the campo of a column above, since that is how a box finds the
    // column it searches.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("NAV_CODE")},
                  {QStringLiteral("txtNavio"), QStringLiteral("NAV_NOME")},
                  {QStringLiteral("txtImo"), QStringLiteral("NAV_NICK")}};
    d.naoEncontrado = QStringLiteral("Navio não encontrado !");
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão do Navio ( ");
    // The order decides the message: a ship held by both columns is refused with the text for
    // NAV_ID_IN.
    d.usos = {
        {QStringLiteral("NAV_ID_IN"), QStringLiteral("Exclusão cancelada, Navio em uso como Importador !")},
        {QStringLiteral("NAV_ID_OUT"), QStringLiteral("Exclusão cancelada, Navio em uso como Exportador !")},
    };
    d.registro = QStringLiteral("Navio");
    d.rotinaExclusao = QStringLiteral("Navio - Talvik");
    d.programaExclusao = QStringLiteral("Navio");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRNavios(n); };
    return d;
}

FrmNavio::FrmNavio(QWidget* pai) : FrmNavegacao(definicaoNavios(), pai) {}

frmZIRNavios::frmZIRNavios(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Navio"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID Navio "), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    chkDesativar = new QCheckBox(QStringLiteral("Desativar"), quadro);
    chkDesativar->setObjectName(QStringLiteral("chkDesativar"));
    g->addWidget(chkDesativar, 1, 2);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(260);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 2);
    txtNick = novaCaixa(quadro, QStringLiteral("txtNick"), 9);
    poeCampo(g, 3, 0, QStringLiteral("IMO"), txtNick);
    txtCall = novaCaixa(quadro, QStringLiteral("txtCall"), 9);
    poeCampo(g, 4, 0, QStringLiteral("CallSign"), txtCall);
    txtLinha = novaCaixa(quadro, QStringLiteral("txtLinha"), 4);
    poeCampo(g, 5, 0, QStringLiteral("Linha"), txtLinha);
    montaJanela(quadro);
    // Each pass links one widget to the one before it, so the array order is the focus order:
    // eight widgets give seven links. The loop starts at 1 because it reads i - 1.
    QWidget* ordem[] = {txtCode, chkDesativar, txtNome, txtNick, txtCall, txtLinha, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Code, name, IMO and line: capitals, trimmed, without apostrophes, without accents. Leaving the
    // code or the IMO box compares the text with its accents kept.
    const unsigned semAcentos = NormalizacaoPadrao | SemAcentos;
    campos.texto(txtCode, QStringLiteral("NAV_CODE"))
        .normaliza(semAcentos)
        .obrigatorio(QStringLiteral("Codigo do Navio !"))
        .vazioSoAparado()
        .unico(QStringLiteral("CallSign já Cadastrado !"))
        .reescreveAoSair(SemApostrofos)
        .unicoComo(NormalizacaoPadrao);
    campos.texto(txtNome, QStringLiteral("NAV_NOME")).normaliza(semAcentos).obrigatorio(QStringLiteral("Nome do Navio !")).vazioSoAparado();
    // No obrigatorio() here, unlike the code and the name, so the IMO may be left blank; a
    // duplicate is still refused.
    campos.texto(txtNick, QStringLiteral("NAV_NICK"))
        .normaliza(semAcentos)
        .unico(QStringLiteral("IMO já Cadastrado !"))
        .reescreveAoSair(SemApostrofos)
        .unicoComo(NormalizacaoPadrao);
    campos.texto(txtLinha, QStringLiteral("NAV_LINHA")).normaliza(semAcentos).semAparar();
    // The call sign is written only when typed: a blank box keeps what is stored.
    campos.texto(txtCall, QStringLiteral("NAV_LLOYD")).normaliza(SemApostrofos).vazioNulo().mantemSeVazio();
    // The tick means deactivated: ticked writes F, unticked writes null. These are the two values
    // kAtivo turns into NAO and SIM, so a change to either mark has to be made in both places.
    campos.marca(chkDesativar, QStringLiteral("NAV_ATIVO"), QStringLiteral("F"), nulo());
}

}  // namespace qv::reg
