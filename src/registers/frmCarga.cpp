#include "registers/frmCarga.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::reg {

namespace {

const QString kAtivo = QStringLiteral("CASE WHEN CARG_ATIVO='T' THEN 'SIM' WHEN CARG_ATIVO IS NULL THEN 'NAO' END");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRCarga");
    d.titulo = QStringLiteral("Cadastro de Cargas");
    d.tabela = QStringLiteral("CARGAS");
    d.campoId = QStringLiteral("CARG_ID");
    d.rotina = QStringLiteral("Cargas - Talvik");
    d.programa = QStringLiteral("Cargas");
    // Apostrophes stay in the box until the save drops them.
    d.codigos = {{.caixa = QStringLiteral("txtCode"), .coluna = QStringLiteral("CARG_CODE"),
                  .mensagem = QStringLiteral("Codigo já Cadastrado !"), .tiraApostrofos = false, .reescreve = true}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoCargas()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("frmCarga");
    d.titulo = QStringLiteral("Cargas - Cadastro");
    d.grade = QStringLiteral("grdCarga");
    d.tabela = QStringLiteral("CARGAS");
    d.campoId = QStringLiteral("CARG_ID");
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
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão da Carga ( ");
    d.sqlExclusao = QStringLiteral("UPDATE CARGAS SET CARG_COMPLETED = 'T', CARG_ATIVO = NULL WHERE CARG_ID = ?");
    d.documentoEhId = true;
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
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void frmZIRCarga::carregaAlteracao()
{
    // Everything comes from the grid.
    txtCode->setText(textoCelula(1).trimmed());
    txtNome->setText(textoCelula(2).trimmed());
    chkDesativar->setChecked(textoCelula(3).trimmed() == QLatin1String("SIM"));
}

bool frmZIRCarga::valida()
{
    const QString titulo = definicao().tituloGravar;
    if (txtCode->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe o Código da Carga !"), titulo);
        txtCode->setFocus();
        return false;
    }
    if (txtNome->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informa à Descrição da Carga !"), titulo);
        txtNome->setFocus();
        return false;
    }
    return true;
}

QList<FrmEdicao::Valor> frmZIRCarga::valores()
{
    return {{QStringLiteral("CARG_NOME"), normaliza(txtNome->text())},
            {QStringLiteral("CARG_CODE"), normaliza(txtCode->text())},
            {QStringLiteral("CARG_ATIVO"), chkDesativar->isChecked() ? QVariant(QStringLiteral("T")) : nulo()}};
}

QString frmZIRCarga::documento() const
{
    return txtCode->text();
}

}  // namespace qv::reg
