/*
 * Sets up the port register: the browse form's definition over PORTOS, and an edit form with two
 * boxes, code and name. Listing, searching, deleting and saving are left to the base classes,
 * which act on the definitions and on the rules attached to campos. The browse definition's
 * criaEdicao callback creates the edit form, so both definitions must keep naming the same table
 * and id column.
 */
#include "registers/FrmPorto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

DefinicaoNavegacao definicaoPortos()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("FrmPorto");
    d.titulo = QStringLiteral("Portos - Cadastro");
    d.grade = QStringLiteral("grdPorto");
    d.tabela = QStringLiteral("PORTOS");
    d.campoId = QStringLiteral("PORT_ID");
    // colunaOrdem is not set for this list, so it keeps the default of -1 and opens in id order.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("PORT_ID"), .campo = QStringLiteral("PORT_ID"),
         .larguraTwips = 675, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("PORT_CODE"), .campo = QStringLiteral("PORT_CODE"),
         .larguraTwips = 1155},
        {.titulo = QStringLiteral("Porto"), .expressao = QStringLiteral("PORT_NOME"), .campo = QStringLiteral("PORT_NOME"),
         .larguraTwips = 4035},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("PORT_CODE")},
                  {QStringLiteral("txtPorto"), QStringLiteral("PORT_NOME")}};
    d.naoEncontrado = QStringLiteral("Porto não encontrado !");
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão do Porto ( ");
    // Three visit columns can hold a port, and the first one found in use supplies the message. A
    // new port column in the visit table needs its own entry here, otherwise a port used only
    // there could be deleted.
    d.usos = {
        {QStringLiteral("PORT_ID_IN"), QStringLiteral("Exclusão cancelada, Porto em uso como Porto de Origem !")},
        {QStringLiteral("PORT_ID_DEST_OUT"), QStringLiteral("Exclusão cancelada, Porto em uso como Porto de Destino Final !")},
        {QStringLiteral("PORT_ID_DESC_OUT"), QStringLiteral("Exclusão cancelada, Porto em uso como Porto de Descarga !")},
    };
    d.registro = QStringLiteral("Porto");
    d.rotinaExclusao = QStringLiteral("Porto - Talvik");
    d.programaExclusao = QStringLiteral("Porto");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRPortos(n); };
    return d;
}

FrmPorto::FrmPorto(QWidget* pai) : FrmNavegacao(definicaoPortos(), pai) {}

namespace {

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRPortos");
    d.titulo = QStringLiteral("Cadastro de Portos");
    d.tabela = QStringLiteral("PORTOS");
    d.campoId = QStringLiteral("PORT_ID");
    d.rotina = QStringLiteral("Porto - Talvik");
    d.programa = QStringLiteral("Porto");
    d.colunaDocumento = QStringLiteral("PORT_CODE");
    // Positions 1 and 2 are the code and name columns of definicaoPortos(); keep both lists in
    // step.
    d.colunasDaGrade = {{1, QStringLiteral("PORT_CODE")}, {2, QStringLiteral("PORT_NOME")}};
    return d;
}

}  // namespace

frmZIRPortos::frmZIRPortos(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Porto"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    rotuloId->setMinimumWidth(80);
    poeCampo(g, 0, 0, QStringLiteral("ID Porto"), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 5);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(260);
    poeCampo(g, 2, 0, QStringLiteral("Porto"), txtNome);
    montaJanela(quadro);
    // The three calls form one chain, code to name to cmdGravar to cmdSair. A new box has to be
    // spliced into it by changing the pair it falls between.
    setTabOrder(txtCode, txtNome);
    setTabOrder(txtNome, cmdGravar);
    setTabOrder(cmdGravar, cmdSair);

    // The code must be exactly five characters: confere() returns a message to refuse and an empty
    // string to accept, so BRSSZ passes and BRSS is refused as invalid. The number matches the 5
    // given to novaCaixa for this box, and the two should change together.
    campos.texto(txtCode, QStringLiteral("PORT_CODE"))
        .obrigatorio(QStringLiteral("Codigo do Porto !"))
        .confere([](const QVariant& v) { return v.toString().size() != 5 ? QStringLiteral("Codigo do Porto Invalido !") : QString(); })
        .unico(QStringLiteral("Porto já Cadastrado !"))
        .reescreveAoSair(SemApostrofos)
        .reescreveAoGravar();
    // Neither required nor unique is asked of the name, so two ports may share one.
    campos.texto(txtNome, QStringLiteral("PORT_NOME"));
}

}  // namespace qv::reg
