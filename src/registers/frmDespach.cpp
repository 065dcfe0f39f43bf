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

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRDespach");
    d.titulo = QStringLiteral("Cadastro do Despachante");
    d.tabela = QStringLiteral("DESPACH");
    d.campoId = QStringLiteral("DESP_ID");
    d.rotina = QStringLiteral("Despachante - Talvik");
    d.programa = QStringLiteral("Despachante");
    // After a save the list shows from its first row.
    d.reposiciona = false;
    // The code is compared as typed, trimmed and in capitals, and shown so; apostrophes stay until the
    // save drops them.
    d.codigos = {{.caixa = QStringLiteral("txtCodigo"), .coluna = QStringLiteral("DESP_CODE"),
                  .mensagem = QStringLiteral("Codigo já Cadastrado !"), .tiraApostrofos = false, .reescreve = true}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoDespachantes()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("frmDespach");
    d.titulo = QStringLiteral("Despachante - Cadastro");
    d.grade = QStringLiteral("grdDespa");
    d.tabela = QStringLiteral("DESPACH");
    d.campoId = QStringLiteral("DESP_ID");
    d.filtro = QStringLiteral("DESP_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("DESP_ID"), .campo = QStringLiteral("DESP_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("DESP_CODE"), .campo = QStringLiteral("DESP_CODE"),
         .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("DESP_NOME"), .campo = QStringLiteral("DESP_NOME"),
         .larguraTwips = 4500},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("DESP_CODE")},
                  {QStringLiteral("txtNome"), QStringLiteral("DESP_NOME")}};
    d.naoEncontrado = QStringLiteral("Despachante não encontrado !");
    d.ordenaPeloCabecalho = false;
    d.botaoExcluir = QStringLiteral("cmdExc");
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Despchante ( ");
    d.sqlExclusao = QStringLiteral("UPDATE DESPACH SET DESP_COMPLETED = 'T' WHERE DESP_ID = ?");
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("Despachante - Talvik");
    d.programaExclusao = QStringLiteral("Despachante");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRDespach(n); };
    return d;
}

frmDespach::frmDespach(QWidget* pai) : FrmNavegacao(definicaoDespachantes(), pai) {}

frmZIRDespach::frmZIRDespach(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Despachante"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblIdCliente"));
    poeCampo(g, 0, 0, QStringLiteral("ID Cliente"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 11);
    poeCampo(g, 1, 0, QStringLiteral("Código "), txtCodigo);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 2, 0, QStringLiteral("Cliente "), txtNome, 3);
    rozTel = novaCaixa(quadro, QStringLiteral("rozTel"));
    poeCampo(g, 3, 0, QStringLiteral("Telefone"), rozTel);
    rozFax = novaCaixa(quadro, QStringLiteral("rozFax"));
    poeCampo(g, 3, 2, QStringLiteral("Fax"), rozFax);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 50);
    poeCampo(g, 4, 0, QStringLiteral("Endereço"), txtEnd, 3);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 5, 0, QStringLiteral("Cidade"), txtCidade);
    cboEstado = new QComboBox(quadro);
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    cboEstado->addItems(estadosBrasileiros());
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
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    for (QLineEdit* c : {rozTel, rozFax, rozCep, rozCNPJ, txtInsc})
        selecionaAoFocar(c);

    // A CNPJ that fails its check digits holds the save back until it is corrected.
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        const bool certo = ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ)));
        cmdGravar->setEnabled(certo);
        if (!certo)
            aviso(QStringLiteral("CNPJ Errado !"));
    });
}

void frmZIRDespach::poeMascaras()
{
    defineMascara(rozCep, QStringLiteral("#####-###"));
    defineMascara(rozFax, QStringLiteral("(###)#########"));
    defineMascara(rozTel, QStringLiteral("(###)#########"));
    defineMascara(rozCNPJ, QStringLiteral("##.###.###/####-##"));
}

void frmZIRDespach::carregaInclusao()
{
    poeMascaras();
}

void frmZIRDespach::carregaAlteracao()
{
    txtCodigo->setText(textoCelula(1).trimmed());
    txtNome->setText(textoCelula(2).trimmed());
    auto q = banco().exec(QStringLiteral("SELECT DESP_CEP, DESP_CIDADE, DESP_ENDE, DESP_FAX, DESP_INC_EST, DESP_TEL, DESP_CNPJ, "
                                         "DESP_ESTADO FROM DESPACH WHERE DESP_ID = ?"),
                          {id()});
    if (q.next()) {
        const auto texto = [&](int i) { return q.value(i).toString().trimmed().toUpper(); };
        rozCep->setText(texto(0));
        txtCidade->setText(texto(1));
        txtEnd->setText(texto(2));
        rozFax->setText(texto(3));
        txtInsc->setText(texto(4));
        rozTel->setText(texto(5));
        rozCNPJ->setText(texto(6));
        cboEstado->setCurrentIndex(estadosBrasileiros().indexOf(q.value(7).toString()));
    }
    poeMascaras();
}

bool frmZIRDespach::valida()
{
    const QString titulo = definicao().tituloGravar;
    if (txtCodigo->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Codigo do Despachante !"), titulo);
        txtCodigo->setFocus();
        return false;
    }
    if (txtNome->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Nome do Despachante !"), titulo);
        txtNome->setFocus();
        return false;
    }
    if (cboEstado->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o Estado !"), titulo);
        cboEstado->setFocus();
        return false;
    }
    return true;
}

QList<FrmEdicao::Valor> frmZIRDespach::valores()
{
    // Masked boxes are stored as they show: literals and "_" in every open position included.
    return {
        {QStringLiteral("DESP_NOME"), normaliza(txtNome->text())},
        {QStringLiteral("DESP_CODE"), normaliza(txtCodigo->text())},
        {QStringLiteral("DESP_ENDE"), normaliza(txtEnd->text())},
        {QStringLiteral("DESP_CEP"), normaliza(textoMascarado(rozCep))},
        {QStringLiteral("DESP_TEL"), textoMascarado(rozTel)},
        {QStringLiteral("DESP_FAX"), textoMascarado(rozFax)},
        {QStringLiteral("DESP_CNPJ"), textoMascarado(rozCNPJ)},
        {QStringLiteral("DESP_INC_EST"), txtInsc->text().toUpper()},
        {QStringLiteral("DESP_CIDADE"), txtCidade->text().toUpper()},
        {QStringLiteral("DESP_ESTADO"), cboEstado->currentText().trimmed()},
    };
}

QString frmZIRDespach::documento() const
{
    return txtCodigo->text();
}

}  // namespace qv::reg
