/*
 * Defines the container type register: the browse form over CNTR_TYPE and the edit form for one
 * type. Removal is logical, and it works through two settings that depend on each other: the mark
 * written by a deletion and the filter that hides marked rows. In the edit form most fields use
 * ready-made bindings, while the size has its own callbacks to translate between a combo index and
 * a stored number. The combos start without a choice, so that the required checks can tell an
 * untouched one.
 */
#include "registers/FrmTipoCntr.h"

#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRTipoCntr");
    d.titulo = QStringLiteral("Cadastro do Tipo de Container");
    d.tabela = QStringLiteral("CNTR_TYPE");
    d.campoId = QStringLiteral("TYPE_ID");
    d.rotina = QStringLiteral("Tipo Cntr - Agendamento");
    d.programa = QStringLiteral("Agendamento");
    d.tituloGravar = kTituloPadrao;
    // Leaves the browse form enabled while this one is open, so its current row can move in the
    // meantime.
    d.desabilitaNavegacao = false;
    d.topoTwips = 200;
    d.colunaDocumento = QStringLiteral("TYPE_CODE");
    // The code, the description and the model as the list shows them; the rest is read by id.
    d.colunasDaGrade = {{1, QStringLiteral("TYPE_CODE")}, {2, QStringLiteral("TYPE_DESC")}, {3, QStringLiteral("TYPE_TIPO")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoTiposCntr()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    // No busy pointer for the deletion, which here sets a column on one row.
    d.ampulhetaAoExcluir = false;
    d.nome = QStringLiteral("FrmTipoCntr");
    d.titulo = QStringLiteral("Tipos de Containers - Cadastro");
    d.grade = QStringLiteral("grdTipoCntr");
    d.tabela = QStringLiteral("CNTR_TYPE");
    d.campoId = QStringLiteral("TYPE_ID");
    // The other half of marcasExclusao below: a removed type has TYPE_COMPLETED set to T, fails
    // this test and drops out when the list is read again. Changing one without the other would
    // leave removed types on show.
    d.filtro = QStringLiteral("TYPE_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("TYPE_ID"), .campo = QStringLiteral("TYPE_ID"),
         .larguraTwips = 675, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("TYPE_CODE"), .campo = QStringLiteral("TYPE_CODE"),
         .larguraTwips = 1155},
        {.titulo = QStringLiteral("Descrição"), .expressao = QStringLiteral("TYPE_DESC"), .campo = QStringLiteral("TYPE_DESC"),
         .larguraTwips = 4035},
        {.titulo = QStringLiteral("Tipo"), .expressao = QStringLiteral("TYPE_TIPO"), .campo = QStringLiteral("TYPE_TIPO"),
         .larguraTwips = 700},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("TYPE_CODE")},
                  {QStringLiteral("txtNome"), QStringLiteral("TYPE_DESC")}};
    d.naoEncontrado = QStringLiteral("Tipo do Container não encontrado !");
    // Replaces the default button name, cmdExcluir, for this form.
    d.botaoExcluir = QStringLiteral("cmdExc");
    // At 15 twips a pixel this is 13 pixels, as pixels() drops the remainder of 200 / 15.
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    // The question names the code, in column 1; the description is in column 2.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Tipo Cntr ( ");
    d.registro = QStringLiteral("Tipo de Container");
    // With usos left empty, no visit column is tested first. The row itself stays, so visits that
    // refer to the type still find it.
    d.marcasExclusao = {{QStringLiteral("TYPE_COMPLETED"), QStringLiteral("T")}};
    d.rotinaExclusao = QStringLiteral("Tipo Cntr - Talvik");
    d.programaExclusao = QStringLiteral("Tipo Cntr");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRTipoCntr(n); };
    return d;
}

FrmTipoCntr::FrmTipoCntr(QWidget* pai) : FrmNavegacao(definicaoTiposCntr(), pai) {}

frmZIRTipoCntr::frmZIRTipoCntr(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Tipo"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblTpID"));
    poeCampo(g, 0, 0, QStringLiteral("ID Tipo"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCodigo);
    chkInternet = new QCheckBox(QStringLiteral("Ativo para a Internet"), quadro);
    chkInternet->setObjectName(QStringLiteral("chkInternet"));
    g->addWidget(chkInternet, 1, 2, 1, 2);
    cboModelo = new QComboBox(quadro);
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    // The second argument is the item's data, the letter that stands for the model; the first is
    // the text on screen.
    cboModelo->addItem(QStringLiteral("Reefer"), QStringLiteral("R"));
    cboModelo->addItem(QStringLiteral("Standard"), QStringLiteral("S"));
    // Qt selects the first item when a combo that is not editable receives it, so the index is put
    // back to -1. Without this a new type would start as Reefer and the required check would have
    // nothing to refuse.
    cboModelo->setCurrentIndex(-1);
    poeCampo(g, 2, 0, QStringLiteral("Modelo"), cboModelo);
    cboTam = new QComboBox(quadro);
    cboTam->setObjectName(QStringLiteral("cboTam"));
    // The positions matter: the size callbacks below take index 0 as 20 and index 1 as 40, so a
    // third size or another order means changing them too.
    cboTam->addItems({QStringLiteral("20"), QStringLiteral("40")});
    cboTam->setCurrentIndex(-1);
    poeCampo(g, 2, 2, QStringLiteral("Tamanho"), cboTam);
    txtTpArm = novaCaixa(quadro, QStringLiteral("txtTpArm"), 2);
    poeCampo(g, 3, 0, QStringLiteral("Tipo Armador"), txtTpArm);
    chkLacre = new QCheckBox(QStringLiteral("Utiliza Lacre"), quadro);
    chkLacre->setObjectName(QStringLiteral("chkLacre"));
    g->addWidget(chkLacre, 3, 2, 1, 2);
    txtDesc = novaCaixa(quadro, QStringLiteral("txtDesc"), 39);
    txtDesc->setMinimumWidth(260);
    poeCampo(g, 4, 0, QStringLiteral("Descrição "), txtDesc, 3);
    txtTipo = novaCaixa(quadro, QStringLiteral("txtTipo"), 39);
    poeCampo(g, 5, 0, QStringLiteral("Tipo "), txtTipo, 3);
    montaJanela(quadro);
    // The order follows the rows of the grid, left to right, then the two buttons.
    QWidget* ordem[] = {txtCodigo, chkInternet, cboModelo, cboTam, txtTpArm, chkLacre, txtDesc, txtTipo, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Code and name: a box of apostrophes is as empty as a blank one. Once the checks pass, code, name
    // and description show what is stored.
    campos.texto(txtCodigo, QStringLiteral("TYPE_CODE"))
        .obrigatorio(QStringLiteral("Codigo do Contêiner !"))
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    // A size other than 20 shows as 40.
    campos
        .proprio(
            cboTam, QStringLiteral("TYPE_TAM"),
            [this](const QVariant& v) { cboTam->setCurrentIndex(!v.isNull() && v.toInt() == 20 ? 0 : 1); },
            [this]() -> std::optional<QVariant> {
                // No choice gives a null value, which is what obrigatorio() has to catch; index 0
                // gives 20 and index 1 gives 40. Since the loader puts everything but 20 on index
                // 1, a stored 45 or a null is read back as 40.
                return cboTam->currentIndex() < 0 ? QVariant() : QVariant(cboTam->currentIndex() == 0 ? 20 : 40);
            },
            [this] { cboTam->setCurrentIndex(-1); })
        .obrigatorio(QStringLiteral("Por favor Selecione o Tamanho !"));
    // The names cross here: the txtTipo box goes to TYPE_NOME, while TYPE_TIPO, shown in the grid
    // as Tipo, belongs to the cboModelo combo.
    campos.texto(txtTipo, QStringLiteral("TYPE_NOME"))
        .obrigatorio(QStringLiteral("Tipo do Contêiner !"))
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    campos.lista(cboModelo, QStringLiteral("TYPE_TIPO"), false)
        .obrigatorio(QStringLiteral("Por favor Selecione o Modelo (Reefer ou Standard) !"));
    campos.texto(txtDesc, QStringLiteral("TYPE_DESC")).reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    // The lines' own type code is written only when typed: a blank box keeps what is stored.
    campos.texto(txtTpArm, QStringLiteral("TYPE_COD_ARM")).vazioNulo().mantemSeVazio();
    // Unticked writes an explicit F, whereas the seal box below writes null. Queries on the two
    // columns cannot test the unticked state in the same way.
    campos.marca(chkInternet, QStringLiteral("TYPE_ATIVO"), QStringLiteral("T"), QStringLiteral("F"));
    campos.marca(chkLacre, QStringLiteral("TYPE_LACRE"), QStringLiteral("S"), nulo());
}

}  // namespace qv::reg
