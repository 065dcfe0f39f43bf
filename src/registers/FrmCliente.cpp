#include "registers/FrmCliente.h"

#include "shell/Sessao.h"
#include "common/ComboDigitavel.h"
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

const QString kDesativado = QStringLiteral("CASE WHEN CLIENTE_ATIVO='F' THEN 'SIM' END");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRCliente");
    d.titulo = QStringLiteral("Cadastro de Importador / Exportador");
    // The CNPJ comes from the grid and then from the row, when it is still stored.
    d.colunasDaGrade = {{1, QStringLiteral("CLIENTE_CODE")},
                        {2, QStringLiteral("CLIENTE_NOME")},
                        {4, QStringLiteral("CLIENTE_CNPJ"), {}, true}};
    d.tabela = QStringLiteral("CLIENTES");
    d.campoId = QStringLiteral("CLIENTE_ID");
    d.rotina = QStringLiteral("Clientes - Talvik");
    d.programa = QStringLiteral("Clientes");
    d.colunaDocumento = QStringLiteral("CLIENTE_CODE");
    d.documentoComoDigitado = true;
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoClientes()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("FrmCliente");
    d.titulo = QStringLiteral("Importador / Exportador - Tabela");
    d.grade = QStringLiteral("grdCliente");
    d.tabela = QStringLiteral("CLIENTES");
    d.campoId = QStringLiteral("CLIENTE_ID");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("CLIENTE_ID"), .campo = QStringLiteral("CLIENTE_ID"),
         .larguraTwips = 675, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("CLIENTE_CODE"),
         .campo = QStringLiteral("CLIENTE_CODE"), .larguraTwips = 1300},
        {.titulo = QStringLiteral("Cliente"), .expressao = QStringLiteral("CLIENTE_NOME"),
         .campo = QStringLiteral("CLIENTE_NOME"), .larguraTwips = 4035},
        {.titulo = QStringLiteral("Desativado"), .expressao = kDesativado, .campo = QStringLiteral("Ativo"),
         .larguraTwips = 1000, .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Cnpj"), .expressao = QStringLiteral("CLIENTE_CNPJ"), .campo = QStringLiteral("CLIENTE_CNPJ"),
         .larguraTwips = 2100},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("CLIENTE_CODE")},
                  {QStringLiteral("txtCliente"), QStringLiteral("CLIENTE_NOME")}};
    d.naoEncontrado = QStringLiteral("Cliente não encontrado !");
    // The list is what was read when the form opened (or re-read after a save or removal made here),
    // as on every register, however many rows it holds.
    d.retrato = true;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão do Cliente ( ");
    d.usos = {
        {QStringLiteral("CLIENTE_ID_IN"), QStringLiteral("Exclusão cancelada, cliente em uso como Importador !")},
        {QStringLiteral("CLIENTE_ID_OUT"), QStringLiteral("Exclusão cancelada, cliente em uso como Exportador !")},
    };
    d.registro = QStringLiteral("Cliente");
    d.rotinaExclusao = QStringLiteral("Clientes - Talvik");
    d.programaExclusao = QStringLiteral("Clientes");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRCliente(n); };
    return d;
}

FrmCliente::FrmCliente(QWidget* pai) : FrmNavegacao(definicaoClientes(), pai) {}

frmZIRCliente::frmZIRCliente(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Cliente"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblIdCliente"));
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 11);
    poeCampo(g, 1, 0, QStringLiteral("Código "), txtCodigo);
    chkAtivo = new QCheckBox(QStringLiteral("Desativado"), quadro);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    g->addWidget(chkAtivo, 1, 2);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 3);
    rozCnpj = novaCaixa(quadro, QStringLiteral("rozCnpj"));
    poeCampo(g, 3, 0, QStringLiteral("C.N.P.J"), rozCnpj);
    txtInsc = novaCaixa(quadro, QStringLiteral("txtInsc"), 15);
    poeCampo(g, 3, 2, QStringLiteral("Insc.Estadual"), txtInsc);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 50);
    poeCampo(g, 4, 0, QStringLiteral("Endereço"), txtEnd, 3);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Cidade"), txtCidade);
    // Editable, so that a state stored outside the list stays as it is through a save.
    cboEstado = new QComboBox(quadro);
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    cboEstado->setEditable(true);
    cboEstado->setInsertPolicy(QComboBox::NoInsert);
    cboEstado->addItems(estadosBrasileiros());
    cboEstado->setCurrentIndex(-1);
    poeCampo(g, 5, 2, QStringLiteral("Estado"), cboEstado);
    rozCep = novaCaixa(quadro, QStringLiteral("rozCep"));
    poeCampo(g, 6, 0, QStringLiteral("Cep"), rozCep);
    txtTel = novaCaixa(quadro, QStringLiteral("txtTel"));
    poeCampo(g, 7, 0, QStringLiteral("Telefone"), txtTel);
    txtFax = novaCaixa(quadro, QStringLiteral("txtFax"));
    poeCampo(g, 7, 2, QStringLiteral("Fax"), txtFax);
    cboSituacao = new QComboBox(quadro);
    cboSituacao->setObjectName(QStringLiteral("cboSituacao"));
    cboSituacao->setEditable(true);
    cboSituacao->setInsertPolicy(QComboBox::NoInsert);
    cboSituacao->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    cboSituacao->setCurrentIndex(-1);
    poeCampo(g, 8, 0, QStringLiteral("Cliente VIP"), cboSituacao);
    SSTab1 = new QTabWidget(quadro);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    txteMail = new QPlainTextEdit(SSTab1);
    txteMail->setObjectName(QStringLiteral("txteMail"));
    txteMail->setAccessibleName(QStringLiteral("Email"));
    limitaTexto(txteMail, 200);
    txteMailTermo = new QPlainTextEdit(SSTab1);
    txteMailTermo->setObjectName(QStringLiteral("txteMailTermo"));
    txteMailTermo->setAccessibleName(QStringLiteral("Email/Termo"));
    limitaTexto(txteMailTermo, 200);
    SSTab1->addTab(txteMail, QStringLiteral("Email"));
    SSTab1->addTab(txteMailTermo, QStringLiteral("Email/Termo"));
    SSTab1->setMaximumHeight(120);
    g->addWidget(SSTab1, 9, 0, 1, 4);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCodigo, chkAtivo, txtNome, rozCnpj, txtInsc, txtEnd, txtCidade, cboEstado, rozCep, txtTel,
                        txtFax, cboSituacao, txteMail, txteMailTermo, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The CNPJ box takes digits, ",", "-" and "." only; leaving it tests the check digits and only warns.
    filtroNumerico(rozCnpj, kTituloPadrao);
    aoPerderFoco(rozCnpj, [this](QWidget*) {
        if (!ValidaCNPJ(rozCnpj->text()))
            aviso(QStringLiteral("CNPJ Errado !"));
    });

    // Blanks around the name and a code changed in alter mode are kept as typed (the include-mode code
    // test has already trimmed a new code); the apostrophes go with the accents.
    const unsigned semAcentos = Maiusculas | SemAcentos;
    const unsigned maiusculas = Maiusculas | AparaEspacos;
    campos.texto(txtCodigo, QStringLiteral("CLIENTE_CODE"))
        .normaliza(semAcentos)
        .obrigatorio(QStringLiteral("Codigo do Importador / Exportador !"))
        .brancosPassam()
        .guardaBrancos()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .reescreveAoSair(NormalizacaoPadrao)
        .unicoComo(NormalizacaoPadrao);
    campos.texto(txtNome, QStringLiteral("CLIENTE_NOME"))
        .normaliza(semAcentos)
        .obrigatorio(QStringLiteral("Nome do Importador / Exportador !"))
        .vazioSoAparado();
    // Stored untrimmed: a box of blanks keeps its blanks.
    campos.texto(txtEnd, QStringLiteral("CLIENTE_ENDE")).normaliza(semAcentos).aoCarregar(maiusculas).guardaBrancos();
    // The postcode's mask comes with a stored client; a new one's box takes and stores what is typed.
    campos.mascara(rozCep, QStringLiteral("CLIENTE_CEP"), QStringLiteral("#####-###"))
        .normaliza(Maiusculas)
        .guardaComoMostra()
        .mascaraSoAoCarregar();
    campos.texto(txtTel, QStringLiteral("CLIENTE_TEL")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
    campos.texto(txtFax, QStringLiteral("CLIENTE_FAX")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
    campos.texto(rozCnpj, QStringLiteral("CLIENTE_CNPJ")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
    campos.texto(txtInsc, QStringLiteral("CLIENTE_INC_EST")).normaliza(Maiusculas).aoCarregar(maiusculas).guardaBrancos();
    campos.texto(txtCidade, QStringLiteral("CLIENTE_CIDADE")).normaliza(semAcentos).aoCarregar(maiusculas).guardaBrancos();
    campos.lista(cboEstado, QStringLiteral("CLIENTE_ESTADO")).vazioNulo(false);
    // Untouched, the VIP choice is not written.
    campos.proprio(
        cboSituacao, QStringLiteral("CLIENTE_VIP"),
        [this](const QVariant& v) { cboSituacao->setCurrentIndex(v.toString() == QLatin1String("S") ? 0 : 1); },
        [this]() -> std::optional<QVariant> {
            // The choice the box shows ("NAO" typed is "NÃO").
            const int i = entradaMostrada(cboSituacao);
            if (i < 0)
                return std::nullopt;
            return i == 0 ? QStringLiteral("S") : QStringLiteral("N");
        },
        [this] { cboSituacao->setCurrentIndex(-1); });
    campos.marca(chkAtivo, QStringLiteral("CLIENTE_ATIVO"), QStringLiteral("F"), nulo()).marcadoSeHouverValor();
    // E-mail addresses: capitals, trimmed, without apostrophes; an empty box is null.
    campos.texto(txteMail, QStringLiteral("CLIENTE_EMAIL")).normaliza(NormalizacaoPadrao).vazioNulo();
    campos.texto(txteMailTermo, QStringLiteral("CLIENTE_EMAIL_TERMO")).normaliza(NormalizacaoPadrao).vazioNulo();
}

void frmZIRCliente::carregaAlteracao()
{
    FrmEdicao::carregaAlteracao();
    // Only the code, the CNPJ, the VIP choice, the deactivation and the term e-mail change here. A client
    // another workstation deleted meanwhile leaves every box empty and open: the save adds it again.
    if (!linhaLida())
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{txtNome, txtTel, txtFax, txtEnd, txtCidade, cboEstado, rozCep, txtInsc, txteMail})
        w->setEnabled(false);
}

}  // namespace qv::reg
