/*
 * Builds the customs broker register from two descriptions handed to generic base classes: one for
 * the list, one for the edit form. The list's factory creates the form and passes itself along.
 * The form's constructor first lays out the widgets, then ties them to DESPACH columns through
 * campos, with the rules for mandatory, unique and masked values. Little runs here after
 * construction: a focus handler on the CNPJ box switches the save button. Column names appear in
 * both descriptions and in the bindings, so a renamed column must change in all of them.
 */
#include "registers/frmDespach.h"

#include "registers/FrmCliente.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "common/Validadores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::reg {

namespace {

// Goes to the FrmEdicao constructor, before any widget of the form exists, so it can hold plain
// data but no reference to the boxes.
DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRDespach");
    d.titulo = QStringLiteral("Cadastro do Despachante");
    d.tabela = QStringLiteral("DESPACH");
    d.campoId = QStringLiteral("DESP_ID");
    d.rotina = QStringLiteral("Despachante - Talvik");
    d.programa = QStringLiteral("Despachante");
    // After a save the list shows from its first row.
    d.reposiciona = false;
    d.colunaDocumento = QStringLiteral("DESP_CODE");
    d.documentoComoDigitado = true;
    // The code and the name as the list shows them; the rest is read by id.
    d.colunasDaGrade = {{1, QStringLiteral("DESP_CODE")}, {2, QStringLiteral("DESP_NOME")}};
    return d;
}

}  // namespace

// Builds a new definition on every call and needs no window, so code that includes the header can
// read it without opening the list.
DefinicaoNavegacao definicaoDespachantes()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmDespach");
    d.titulo = QStringLiteral("Despachante - Cadastro");
    d.grade = QStringLiteral("grdDespa");
    d.tabela = QStringLiteral("DESPACH");
    d.campoId = QStringLiteral("DESP_ID");
    // Works together with marcasExclusao below: removing a broker writes T to DESP_COMPLETED, the
    // column is then no longer null, and the row drops out of this list while staying in the
    // table.
    d.filtro = QStringLiteral("DESP_COMPLETED IS NULL");
    // The order matters, since other settings point to these columns by position, counted from 0:
    // the hidden id is 0, the code 1 and the name 2. A column inserted before the name would shift
    // colunaPergunta here and colunasDaGrade in the edit definition.
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("DESP_ID"), .campo = QStringLiteral("DESP_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("DESP_CODE"), .campo = QStringLiteral("DESP_CODE"),
         .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("DESP_NOME"), .campo = QStringLiteral("DESP_NOME"),
         .larguraTwips = 4500},
    };
    // Pairs a search box with the column it looks in. These boxes belong to the list; the edit
    // form has its own two with the same object names.
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("DESP_CODE")},
                  {QStringLiteral("txtNome"), QStringLiteral("DESP_NOME")}};
    d.naoEncontrado = QStringLiteral("Despachante não encontrado !");
    d.ordenaPeloCabecalho = false;
    d.botaoExcluir = QStringLiteral("cmdExc");
    // Position 1 is DESP_CODE, the value meant for the question below, whose text stops at the
    // open bracket.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Despchante ( ");
    d.registro = QStringLiteral("Despachante");
    d.marcasExclusao = {{QStringLiteral("DESP_COMPLETED"), QStringLiteral("T")}};
    // Removal identifies the record by its id, whereas the edit definition names DESP_CODE as the
    // document column.
    d.documentoEhId = true;
    // The same two texts as rotina and programa in the edit definition; change both places
    // together to keep removals and saves under one name.
    d.rotinaExclusao = QStringLiteral("Despachante - Talvik");
    d.programaExclusao = QStringLiteral("Despachante");
    // Runs later, when the list wants its form, and hands that list to the form as the navegacao
    // argument.
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRDespach(n); };
    return d;
}

frmDespach::frmDespach(QWidget* pai) : FrmNavegacao(definicaoDespachantes(), pai) {}

// Widgets come first and bindings last, because the campos calls take the pointers assigned above
// them.
frmZIRDespach::frmZIRDespach(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Despachante"), this);
    auto* g = new QGridLayout(quadro);
    // Not declared in this class: the pointer is inherited, and this form only supplies the label
    // for it.
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblIdCliente"));
    poeCampo(g, 0, 0, QStringLiteral("ID Cliente"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 11);
    poeCampo(g, 1, 0, QStringLiteral("Código "), txtCodigo);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 2, 0, QStringLiteral("Cliente "), txtNome, 3);
    // Created without the third argument the plain text boxes get; the phone, fax, CEP and CNPJ
    // boxes receive their masks further down.
    rozTel = novaCaixa(quadro, QStringLiteral("rozTel"));
    poeCampo(g, 3, 0, QStringLiteral("Telefone"), rozTel);
    rozFax = novaCaixa(quadro, QStringLiteral("rozFax"));
    // A label and its box fill two grid columns, so the second field of a row starts at column 2.
    poeCampo(g, 3, 2, QStringLiteral("Fax"), rozFax);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 50);
    poeCampo(g, 4, 0, QStringLiteral("Endereço"), txtEnd, 3);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Cidade"), txtCidade);
    cboEstado = new QComboBox(quadro);
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    cboEstado->addItems(estadosBrasileiros());
    // Qt selects the first item when a list is added to an empty combo box. Without this line a
    // new broker would seem to have a state already chosen.
    cboEstado->setCurrentIndex(-1);
    poeCampo(g, 5, 2, QStringLiteral("Estado"), cboEstado);
    rozCep = novaCaixa(quadro, QStringLiteral("rozCep"));
    poeCampo(g, 6, 0, QStringLiteral("Cep"), rozCep);
    rozCNPJ = novaCaixa(quadro, QStringLiteral("rozCNPJ"));
    poeCampo(g, 7, 0, QStringLiteral("CNPJ"), rozCNPJ);
    txtInsc = novaCaixa(quadro, QStringLiteral("txtInsc"), 15);
    poeCampo(g, 7, 2, QStringLiteral("Insc.Estadual"), txtInsc);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCodigo, txtNome, rozTel, rozFax, txtEnd, txtCidade, cboEstado, rozCep, rozCNPJ, txtInsc, cmdGravar, cmdSair};
    // Links neighbours in pairs, so 12 widgets need 11 calls and the loop starts at 1. A new field
    // must be put in the array at its place on screen.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    for (QLineEdit* c : {rozTel, rozFax, rozCep, rozCNPJ, txtInsc})
        selecionaAoFocar(c);

    // A CNPJ that fails its check digits holds the save back until it is corrected.
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        const bool certo = ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ)));
        // Set in both directions: after a wrong number is corrected, the box has to lose the focus
        // once more before Gravar comes back.
        cmdGravar->setEnabled(certo);
        if (!certo)
            aviso(QStringLiteral("CNPJ Errado !"));
    });

    // One set of flags serves the rewriting on exit, the uniqueness comparison and several loads.
    // The first two must agree, or the code on screen would differ from the one compared: " ab1 "
    // becomes "AB1" for both.
    const unsigned maiusculas = Maiusculas | AparaEspacos;
    // The code is compared as typed, trimmed and in capitals, and shown so; apostrophes stay until the
    // save drops them.
    campos.texto(txtCodigo, QStringLiteral("DESP_CODE"))
        .obrigatorio(QStringLiteral("Codigo do Despachante !"))
        .vazioSoAparado()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .reescreveAoSair(maiusculas)
        .unicoComo(maiusculas);
    campos.texto(txtNome, QStringLiteral("DESP_NOME")).obrigatorio(QStringLiteral("Nome do Despachante !")).vazioSoAparado();
    campos.lista(cboEstado, QStringLiteral("DESP_ESTADO")).obrigatorio(QStringLiteral("Por favor selecione o Estado !"));
    campos.texto(txtEnd, QStringLiteral("DESP_ENDE")).aoCarregar(maiusculas);
    // Masked boxes are stored as they show: literals and "_" in every open position included.
    campos.mascara(rozCep, QStringLiteral("DESP_CEP"), QStringLiteral("#####-###")).normaliza(NormalizacaoPadrao).guardaComoMostra();
    // Twelve open positions, three for the area and nine for the number. With 047 and 33334444
    // typed, eleven are filled and the stored text is "(047)33334444_".
    campos.mascara(rozTel, QStringLiteral("DESP_TEL"), QStringLiteral("(###)#########")).normaliza(SemNormalizar).guardaComoMostra();
    campos.mascara(rozFax, QStringLiteral("DESP_FAX"), QStringLiteral("(###)#########")).normaliza(SemNormalizar).guardaComoMostra();
    campos.mascara(rozCNPJ, QStringLiteral("DESP_CNPJ"), QStringLiteral("##.###.###/####-##")).normaliza(SemNormalizar).guardaComoMostra();
    // Capitals, untrimmed: a box of blanks keeps its blanks.
    campos.texto(txtInsc, QStringLiteral("DESP_INC_EST")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
    // Saving and loading treat blanks differently: "itajai " is stored as "ITAJAI " and shown as
    // "ITAJAI" when the record is opened again.
    campos.texto(txtCidade, QStringLiteral("DESP_CIDADE")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
}

}  // namespace qv::reg
