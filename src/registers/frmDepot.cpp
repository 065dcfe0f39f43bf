/*
 * Sets up the list and edit windows for the rows of DEPOSITOS. The list is described wholly by its
 * definition, while the edit form has much more to do: it lays out two tabs, pairs the place's
 * code box with its name list, and binds every input to a column. Those bindings in campos hold
 * the rules for checking, normalising and storing each value. The widgets and the pair have to be
 * built before the bindings that refer to them.
 */
#include "registers/frmDepot.h"

#include "registers/FrmCliente.h"
#include "common/ParCodigoNome.h"
#include "shell/Sessao.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

// In these masks each # is a place to fill and the rest is punctuation: this one has 5 + 3 = 8
// places.
const QString kMascaraCep = QStringLiteral("#####-###");
// Shared by the telephone and the fax, with 3 + 9 = 12 places.
const QString kMascaraTel = QStringLiteral("(###)#########");
// Has 2 + 3 + 3 + 4 + 2 = 14 places; the punctuation is taken out before the number is checked.
const QString kMascaraCnpj = QStringLiteral("##.###.###/####-##");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRDepot");
    d.titulo = QStringLiteral("Cadastro de Depositos");
    d.tabela = QStringLiteral("DEPOSITOS");
    d.campoId = QStringLiteral("DEPOT_ID");
    d.rotina = QStringLiteral("Depot - Agendamento");
    d.programa = QStringLiteral("Agendamento");
    d.colunaDocumento = QStringLiteral("DEPOT_CODE");
    // The code and the name as the list shows them; the rest is read by id.
    d.colunasDaGrade = {{1, QStringLiteral("DEPOT_CODE")}, {2, QStringLiteral("DEPOT_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoDepositos()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmDepot");
    d.titulo = QStringLiteral("Cadastro - Depositos");
    d.grade = QStringLiteral("grdDepot");
    d.tabela = QStringLiteral("DEPOSITOS");
    d.campoId = QStringLiteral("DEPOT_ID");
    // Tests the deletion mark alone, the one marcasExclusao sets below. DEPOT_ATIVO plays no part,
    // so an inactive depot stays in the list.
    d.filtro = QStringLiteral("DEPOT_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("DEPOT_ID"), .campo = QStringLiteral("DEPOT_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("DEPOT_CODE"), .campo = QStringLiteral("DEPOT_CODE"),
         .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("DEPOT_NOME"), .campo = QStringLiteral("DEPOT_NOME"),
         .larguraTwips = 4500},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("DEPOT_CODE")},
                  {QStringLiteral("txtDeposito"), QStringLiteral("DEPOT_NOME")}};
    d.naoEncontrado = QStringLiteral("Deposito não encontrada !");
    d.teclasDoFormulario = false;
    d.botaoExcluir = QStringLiteral("cmdExc");
    // Position 1 is the code, counting the hidden ID as 0.
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Deposito ( ");
    d.registro = QStringLiteral("Depósito");
    d.marcasExclusao = {{QStringLiteral("DEPOT_COMPLETED"), QStringLiteral("T")}};
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("Deposito - Talvik");
    d.programaExclusao = QStringLiteral("Deposito");
    // Creates a new edit form at each call and ties it to the list that asked for it.
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRDepot(n); };
    return d;
}

frmDepot::frmDepot(QWidget* pai) : FrmNavegacao(definicaoDepositos(), pai) {}

frmZIRDepot::frmZIRDepot(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* cadastro = new QWidget(SSTab1);
    auto* lc = new QVBoxLayout(cadastro);
    auto* quadro = new QGroupBox(QStringLiteral("Deposito"), cadastro);
    lc->addWidget(quadro);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("ID "), rotuloId);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCode);
    ChkStatus = new QCheckBox(QStringLiteral("Ativo"), quadro);
    ChkStatus->setObjectName(QStringLiteral("ChkStatus"));
    g->addWidget(ChkStatus, 1, 2);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 30);
    poeCampo(g, 2, 0, QStringLiteral("Descrição"), txtNome, 3);
    txtNomeFantasia = novaCaixa(quadro, QStringLiteral("txtNomeFantasia"), 30);
    poeCampo(g, 3, 0, QStringLiteral("Fantasia"), txtNomeFantasia, 3);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 50);
    poeCampo(g, 4, 0, QStringLiteral("Endereço"), txtEnd, 3);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Cidade"), txtCidade);
    cboEstado = new QComboBox(quadro);
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    cboEstado->addItems(estadosBrasileiros());
    // A combo box selects its first entry when items are added to an empty one. Going back to -1
    // leaves no state chosen, so the required check below can catch a user who never picked one.
    cboEstado->setCurrentIndex(-1);
    poeCampo(g, 5, 2, QStringLiteral("Estado"), cboEstado);
    // The four masked boxes get no length here; their formats are attached by campos.mascara
    // further down.
    rozCep = novaCaixa(quadro, QStringLiteral("rozCep"));
    poeCampo(g, 6, 0, QStringLiteral("Cep"), rozCep);
    rozTel = novaCaixa(quadro, QStringLiteral("rozTel"));
    poeCampo(g, 7, 0, QStringLiteral("Telefone"), rozTel);
    rozFax = novaCaixa(quadro, QStringLiteral("rozFax"));
    poeCampo(g, 7, 2, QStringLiteral("Fax"), rozFax);
    rozCNPJ = novaCaixa(quadro, QStringLiteral("rozCNPJ"));
    poeCampo(g, 8, 0, QStringLiteral("CNPJ"), rozCNPJ);
    txtEmail = novaCaixa(quadro, QStringLiteral("txtEmail"), 100);
    poeCampo(g, 9, 0, QStringLiteral("Email "), txtEmail, 3);
    txtWebSite = novaCaixa(quadro, QStringLiteral("txtWebSite"), 100);
    poeCampo(g, 10, 0, QStringLiteral("WebSite"), txtWebSite, 3);
    txtPortoOrig = novaCaixa(quadro, QStringLiteral("txtPortoOrig"), 5);
    poeCampo(g, 11, 0, QStringLiteral("Local"), txtPortoOrig);
    cboPortoOrig = new ComboNome(quadro);
    cboPortoOrig->setObjectName(QStringLiteral("cboPortoOrig"));
    cboPortoOrig->setAccessibleName(QStringLiteral("Local"));
    g->addWidget(cboPortoOrig, 11, 2, 1, 2);
    txtNome->setMinimumWidth(300);
    // Joins the code box and the name list into one choice of a row in PORTOS. The binding below
    // takes this pair, not the two controls, and stores the row's id in PORT_ID.
    porto = new ParCodigoNome(txtPortoOrig, cboPortoOrig,
                              {.tabela = QStringLiteral("PORTOS"), .campoCodigo = QStringLiteral("PORT_CODE"),
                               .campoNome = QStringLiteral("PORT_NOME"), .campoId = QStringLiteral("PORT_ID"),
                               .soComTexto = true, .brancosContamComoTexto = true});

    auto* operacional = new QWidget(SSTab1);
    auto* go = new QGridLayout(operacional);
    txtMeta20 = novaCaixa(operacional, QStringLiteral("txtMeta20"), 10);
    poeCampo(go, 0, 0, QStringLiteral("Meta Ocupação 20 pés"), txtMeta20);
    txtMeta40 = novaCaixa(operacional, QStringLiteral("txtMeta40"), 10);
    poeCampo(go, 1, 0, QStringLiteral("Meta Ocupação 40 pés"), txtMeta40);
    auto* msg = new QGroupBox(QStringLiteral("Msg texto no App/Celular"), operacional);
    auto* lm = new QVBoxLayout(msg);
    RtxtInst = new QPlainTextEdit(msg);
    RtxtInst->setObjectName(QStringLiteral("RtxtInst"));
    RtxtInst->setAccessibleName(QStringLiteral("Msg texto no App/Celular"));
    // The message is typed as it should read: Enter starts a new line, Esc leaves the form open and
    // letters keep their case.
    semMaiusculas(RtxtInst);
    semEscFecha(RtxtInst);
    lm->addWidget(RtxtInst);
    go->addWidget(msg, 2, 0, 1, 2);

    SSTab1->addTab(cadastro, QStringLiteral("Cadastro"));
    SSTab1->addTab(operacional, QStringLiteral("Dados Operacionais"));
    // The tab widget takes the place that a group box has in the simpler forms.
    montaJanela(SSTab1);
    QWidget* ordem[] = {txtCode, ChkStatus, txtNome, txtNomeFantasia, txtEnd, txtCidade, cboEstado, rozCep, rozTel, rozFax,
                        rozCNPJ, txtEmail, txtWebSite, txtPortoOrig, cboPortoOrig, txtMeta20, txtMeta40, RtxtInst, cmdGravar, cmdSair};
    // The chain crosses from cboPortoOrig on the first tab to txtMeta20 on the second. Qt passes
    // over controls that are not visible, so a single order serves whichever tab is showing.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Only warns: the focus goes where the user sent it. The refusal comes at saving, from the
    // confere rule below, which makes the same test; a change to one needs the same change in the
    // other.
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        if (!ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ))))
            aviso(QStringLiteral("CNPJ Errado !"));
    });

    // Used for the code when its box is left and when duplicates are looked for, and for the
    // address and city as they are loaded. Sharing it keeps the code that is compared in the same
    // form as the code that is shown.
    const unsigned maiusculas = Maiusculas | AparaEspacos;
    // Apostrophes stay in the box until the save drops them.
    campos.texto(txtCode, QStringLiteral("DEPOT_CODE"))
        .obrigatorio(QStringLiteral("Codigo do Deposito !"))
        .brancosPassam()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .reescreveAoSair(maiusculas)
        .unicoComo(maiusculas)
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    campos.texto(txtNome, QStringLiteral("DEPOT_NOME"))
        .obrigatorio(QStringLiteral("Descrição do Deposito !"))
        .vazioSoAparado()
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    // Depends on the list having started with nothing selected.
    campos.lista(cboEstado, QStringLiteral("DEPOT_ESTADO")).obrigatorio(QStringLiteral("Por favor selecione o Estado !"));
    // The column receives the id of the chosen place, not the code typed in the box.
    campos.par(porto, QStringLiteral("PORT_ID")).obrigatorio(QStringLiteral("Por favor informe o Local !")).focoFica();
    // An untouched CNPJ box (only its placeholders) passes; a typed one must have its check digits right.
    campos.mascara(rozCNPJ, QStringLiteral("DEPOT_CNPJ"), kMascaraCnpj)
        .normaliza(SemNormalizar)
        .confere([this](const QVariant&) {
            return ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ))) ? QString() : QStringLiteral("CNPJ Invalido !");
        })
        .focoFica();
    // Once the checks pass, the boxes show what is stored.
    campos.texto(txtEnd, QStringLiteral("DEPOT_END")).aoCarregar(maiusculas).reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    campos.texto(txtCidade, QStringLiteral("DEPOT_CID")).aoCarregar(maiusculas).reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    // The trade name is not trimmed: a box of blanks stores its blanks.
    campos.texto(txtNomeFantasia, QStringLiteral("DEPOT_RAZAO_APELIDO"))
        .normaliza(Maiusculas | SemApostrofos)
        .semAparar()
        .guardaBrancos()
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
    campos.mascara(rozCep, QStringLiteral("DEPOT_CEP"), kMascaraCep);
    // Telephone and fax take the same mask, so a change of format affects both columns.
    campos.mascara(rozTel, QStringLiteral("DEPOT_TEL"), kMascaraTel);
    campos.mascara(rozFax, QStringLiteral("DEPOT_FAX"), kMascaraTel);
    // This flag is a number, 1 when ticked and 0 when not, unlike the deletion mark, which is the
    // text 'T'.
    campos.marca(ChkStatus, QStringLiteral("DEPOT_ATIVO"), 1, 0);
    // An empty address is stored as null, where the occupancy targets below ask for the opposite
    // with vazioNulo(false).
    campos.texto(txtEmail, QStringLiteral("DEPOT_EMAIL_ATENDIMENTO")).vazioNulo();
    // An occupancy target left empty is 0; read with a "0" in front, a signed one is no number.
    campos.decimal(txtMeta20, QStringLiteral("DEPOT_META_OCUP_20")).vazioNulo(false).zeroNaFrente();
    // With the zero in front, 85 is read as 085 and stays 85, an empty box becomes 0, and -5 turns
    // into 0-5, which does not parse.
    campos.decimal(txtMeta40, QStringLiteral("DEPOT_META_OCUP_40")).vazioNulo(false).zeroNaFrente();
    // A blank message keeps the one stored.
    campos.texto(RtxtInst, QStringLiteral("DEPOT_MSG_MOBILE_RESTRIC_AREA")).normaliza(SemApostrofos).vazioNulo().mantemSeVazio();
    // The web site: capitals without apostrophes, trimmed only when a stored depot is changed; blank is
    // null.
    campos.proprio(
        txtWebSite, QStringLiteral("DEPOT_END_WEB"), [this](const QVariant& v) { txtWebSite->setText(aparaEspacos(v.toString())); },
        [this]() -> std::optional<QVariant> {
            // Tests a trimmed copy, so a box of blanks counts as empty. It returns a null to be
            // stored, not nullopt, so an address that has been cleared is erased from the row.
            if (aparaEspacos(txtWebSite->text()).isEmpty())
                return nulo();
            // Works on the untrimmed text, leaving the decision about outer blanks to the next
            // step.
            const QString t = semApostrofos(txtWebSite->text().toUpper());
            // With " abc " in the box, a new depot stores " ABC " and a changed one stores "ABC".
            return QVariant(alteracao() ? aparaEspacos(t) : t);
        },
        [this] { txtWebSite->clear(); })
        .normaliza(Maiusculas | SemApostrofos)
        .reescreveAoGravar(Campo::Reescrita::depoisDeConferir);
}

}  // namespace qv::reg
