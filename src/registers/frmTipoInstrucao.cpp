#include "registers/frmTipoInstrucao.h"

#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace qv::reg {

namespace {

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRTipoInstrucao");
    d.titulo = QStringLiteral("Cadastro - Instruções");
    d.tabela = QStringLiteral("TYPE_INSTRUCAO");
    d.campoId = QStringLiteral("TYPE_INS_ID");
    d.rotina = QStringLiteral("Tipo Instrucao - Talvik");
    d.programa = QStringLiteral("Tipo Instrucao");
    // After a save the list shows from its first row.
    d.reposiciona = false;
    d.colunaDocumento = QStringLiteral("TYPE_INS_CODE");
    d.documentoComoDigitado = true;
    d.colunasDaGrade = {{1, QStringLiteral("TYPE_INS_CODE")}, {2, QStringLiteral("TYPE_INS_NOME")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoTiposInstrucao()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmTipoInstrucao");
    d.titulo = QStringLiteral("Tipos de Instruções");
    d.grade = QStringLiteral("grdInstru");
    d.tabela = QStringLiteral("TYPE_INSTRUCAO");
    d.campoId = QStringLiteral("TYPE_INS_ID");
    d.filtro = QStringLiteral("TYPE_COMPLETED IS NULL");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("TYPE_INS_ID"), .campo = QStringLiteral("TYPE_INS_ID"),
         .oculta = true, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("TYPE_INS_CODE"),
         .campo = QStringLiteral("TYPE_INS_CODE"), .larguraTwips = 1000, .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Descrição"), .expressao = QStringLiteral("TYPE_INS_NOME"),
         .campo = QStringLiteral("TYPE_INS_NOME"), .larguraTwips = 4200},
    };
    // The search box is the form's own: it searches on "&Consultar", not on leaving it.
    d.naoEncontrado = QStringLiteral("Codigo não encontrado !");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão do Tipo da Instrução ( ");
    d.registro = QStringLiteral("Tipo de Instrução");
    d.marcasExclusao = {{QStringLiteral("TYPE_COMPLETED"), QStringLiteral("T")}};
    d.rotinaExclusao = QStringLiteral("Tipo Instrucao - Talvik");
    d.programaExclusao = QStringLiteral("Tipo Instrucao");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRTipoInstrucao(n); };
    return d;
}

frmTipoInstrucao::frmTipoInstrucao(QWidget* pai) : FrmNavegacao(definicaoTiposInstrucao(), pai)
{
    auto* procura = findChild<QGroupBox*>(QStringLiteral("fraProcura"));
    auto* lp = qobject_cast<QHBoxLayout*>(procura->layout());
    txtCodigo = novaCaixa(procura, QStringLiteral("txtCodigo"));
    // No label of its own: the heading of the column it searches names it.
    txtCodigo->setAccessibleName(QStringLiteral("Procura Código"));
    cmdConsulta = new QPushButton(QStringLiteral("&Consultar"), procura);
    cmdConsulta->setObjectName(QStringLiteral("cmdConsulta"));
    cmdConsulta->setAutoDefault(false);
    lp->insertWidget(0, txtCodigo);
    lp->insertWidget(1, cmdConsulta);
    setTabOrder(txtCodigo, cmdConsulta);
    setTabOrder(cmdConsulta, grade());
    connect(cmdConsulta, &QPushButton::clicked, this, &frmTipoInstrucao::consultar);

    // The code searched goes to the clipboard (for the instruction screens); F4 brings the clipboard's
    // text back into the box.
    alvoF4(txtCodigo);
    // F4, with or without Shift, Ctrl or Alt, then stands for an Enter on the focused control: with
    // "&Consultar" focused the search runs.
    f4PressionaBotao(this);
    aoPerderFoco(txtCodigo, [this](QWidget*) {
        if (!txtCodigo->text().trimmed().isEmpty())
            CopiaClipboard(txtCodigo);
    });
    txtCodigo->setFocus(Qt::OtherFocusReason);
}

void frmTipoInstrucao::consultar()
{
    QString texto = semApostrofos(txtCodigo->text());
    txtCodigo->setText(texto);
    if (texto.isEmpty())
        return;
    int linha = -1;
    try {
        linha = modelo()->procura(1, texto.trimmed().toUpper());
    } catch (const std::exception&) {
        linha = -1;  // what a search cannot evaluate is not found
    }
    if (linha < 0) {
        aviso(definicao().naoEncontrado);
        // No row stands selected: Alterar and Excluir then do nothing until one is chosen.
        grade()->setCurrentIndex({});
        grade()->clearSelection();
    } else {
        vaiPara(linha);
    }
    txtCodigo->clear();
    txtCodigo->setFocus(Qt::OtherFocusReason);
}

frmZIRTipoInstrucao::frmZIRTipoInstrucao(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblIns"));
    poeCampo(g, 0, 0, QStringLiteral("ID"), rotuloId);
    txtCodigo = novaCaixa(quadro, QStringLiteral("txtCodigo"), 3);
    poeCampo(g, 1, 0, QStringLiteral("Código"), txtCodigo);
    chkDesativar = new QCheckBox(QStringLiteral("Desativar"), quadro);
    chkDesativar->setObjectName(QStringLiteral("chkDesativar"));
    g->addWidget(chkDesativar, 1, 2);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    txtNome->setMinimumWidth(300);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 2);
    montaJanela(quadro);
    QWidget* ordem[] = {txtCodigo, chkDesativar, txtNome, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // A code already used, by a deleted type too, is refused (the database keeps the codes unique).
    // A code of blanks passes the required test (stored empty); leaving the box for Sair tests nothing.
    campos.texto(txtCodigo, QStringLiteral("TYPE_INS_CODE"))
        .obrigatorio(QStringLiteral("Codigo da Instrução !"))
        .brancosPassam()
        .unico(QStringLiteral("Codigo já Cadastrado !"))
        .reescreveAoSair(Maiusculas | AparaEspacos | SemApostrofos)
        .unicoNaoPara(cmdSair);
    campos.texto(txtNome, QStringLiteral("TYPE_INS_NOME"));
    campos.marca(chkDesativar, QStringLiteral("TYPE_INS_ATIVO"), QStringLiteral("T"), nulo());
}

}  // namespace qv::reg
