#include "registers/frmRestPortosArmador.h"

#include "registers/dados/VinculosArmador.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv::reg {

namespace {

const QString kTitulo = QStringLiteral("Importante");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.esquerdaPelaTela = true;
    d.nome = QStringLiteral("frmZIRRestPortosArmador");
    d.titulo = QStringLiteral("Restrição para Portos/Armador");
    d.tabela = QStringLiteral("RESTRICAO_PORTOS");
    d.campoId = QStringLiteral("RESTRI_ID");
    d.rotina = QStringLiteral("Restricao Portos");
    d.programa = QStringLiteral("Restricao");
    d.tituloGravar = kTitulo;
    // The port's and the line's codes as the list shows them, each looked up as leaving its box does
    // (a line no longer offered is told and left empty); only the text is read by id.
    d.colunasDaGrade = {{1, QStringLiteral("PORT_ID")}, {3, QStringLiteral("ARM_ID")}};
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoRestricoes()
{
    DefinicaoNavegacao d;
    d.retrato = true;
    d.nome = QStringLiteral("frmRestPortosArmador");
    d.titulo = QStringLiteral("Restrição para Portos/Armador");
    d.grade = QStringLiteral("grdRestricao");
    d.tabela = QStringLiteral("V_RESTRICAO_PORTOS");
    d.campoId = QStringLiteral("RESTRI_ID");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("RESTRI_ID"), .campo = QStringLiteral("RESTRI_ID"), .oculta = true,
         .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("PORT_CODE"), .campo = QStringLiteral("PORT_CODE"), .larguraTwips = 1000},
        {.titulo = QStringLiteral("Porto"), .expressao = QStringLiteral("PORT_NOME"), .campo = QStringLiteral("PORT_NOME"), .larguraTwips = 3000},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("ARM_CODE"), .campo = QStringLiteral("ARM_CODE"), .larguraTwips = 1000},
        {.titulo = QStringLiteral("Armador"), .expressao = QStringLiteral("ARM_NOME"), .campo = QStringLiteral("ARM_NOME"), .larguraTwips = 3000},
    };
    d.colunaOrdem = 1;
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("PORT_CODE")}};
    d.naoEncontrado = QStringLiteral("Porto não encontrado !");
    d.topoTwips = 200;
    d.esquerdaPelaTela = true;
    d.pergunta = QStringLiteral("Confirma exclusão da Restrição ? ");
    d.perguntaSemCelula = true;
    // The list reads the notices with their port and line; the deletion is the notice's own.
    d.exclui = [](db::Connection& c, qint64 id) { return dados::excluiRestricao(c, id); };
    d.registraExclusaoSempre = true;
    d.registro = QStringLiteral("Restrição");
    d.rotinaExclusao = QStringLiteral("Restricao Portos");
    d.programaExclusao = QStringLiteral("Restricao");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRRestPortosArmador(n); };
    return d;
}

frmRestPortosArmador::frmRestPortosArmador(QWidget* pai) : FrmNavegacao(definicaoRestricoes(), pai) {}

frmZIRRestPortosArmador::frmZIRRestPortosArmador(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, 0, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = new ComboNome(quadro);
    cboArm->setObjectName(QStringLiteral("cboArm"));
    cboArm->setAccessibleName(QStringLiteral("Nome do Armador"));
    cboArm->setMinimumWidth(280);
    g->addWidget(cboArm, 0, 2);
    txtPortoOrig = novaCaixa(quadro, QStringLiteral("txtPortoOrig"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Porto"), txtPortoOrig);
    cboPortoOrig = new ComboNome(quadro);
    cboPortoOrig->setObjectName(QStringLiteral("cboPortoOrig"));
    cboPortoOrig->setAccessibleName(QStringLiteral("Nome do Porto"));
    cboPortoOrig->setMinimumWidth(280);
    g->addWidget(cboPortoOrig, 1, 2);
    rctText = new QPlainTextEdit(quadro);
    rctText->setObjectName(QStringLiteral("rctText"));
    rctText->setAccessibleName(QStringLiteral("Restrição"));
    rctText->setMinimumHeight(140);
    g->addWidget(rctText, 2, 0, 1, 3);
    montaJanela(quadro);
    // No keys of its own: Enter breaks a line of the notice, Esc does not close the form.
    semConvencoes(this);
    QWidget* ordem[] = {txtCodArm, cboArm, txtPortoOrig, cboPortoOrig, rctText, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Shipping lines in use and active; every port, listed only once something is typed.
    armador = new ParCodigoNome(txtCodArm, cboArm,
                                {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                 QStringLiteral("ARM_TYPE = 'A' AND ARM_ATIVO = 'T' AND ARM_COMPLETED IS NULL")});
    DefinicaoPar portos{QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID")};
    portos.soComTexto = true;
    portos.brancosContamComoTexto = true;
    porto = new ParCodigoNome(txtPortoOrig, cboPortoOrig, portos);

    campos.par(armador, QStringLiteral("ARM_ID"));
    campos.par(porto, QStringLiteral("PORT_ID"));
    // The notice as typed, capitals without apostrophes: a text of blanks keeps its blanks.
    campos.texto(rctText, QStringLiteral("RESTRI_TEXTO")).normaliza(Maiusculas | SemApostrofos).guardaBrancos();
}

bool frmZIRRestPortosArmador::valida()
{
    if (!armador->temEscolha()) {
        aviso(QStringLiteral("Por favor informa o Armador !"), kTitulo);
        txtCodArm->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!porto->temEscolha()) {
        aviso(QStringLiteral("Por favor informa o Porto !"), kTitulo);
        txtPortoOrig->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // One notice per line and port: a new one, or one changed onto another's line and port, is refused.
    if (dados::RestricaoPortoArmador(banco(), armador->id().toLongLong(), porto->id().toLongLong(), id())) {
        aviso(QStringLiteral("Armador e Porto já Cadastrados !"), kTitulo);
        return false;
    }
    return true;
}

dados::Tabela::Gravado frmZIRRestPortosArmador::gravaLinha(db::Connection& c, const QList<Valor>& valores)
{
    // The opened notice is changed only while it still holds the chosen line and port; otherwise
    // (another line or port, or the notice deleted meanwhile) a new notice is added, dated once by the
    // server's clock to the minute, and the opened one stays as it was.
    if (dados::restricaoComPar(c, id(), armador->id().toLongLong(), porto->id().toLongLong()))
        return tabela().grava(c, id(), valores);
    QList<Valor> vs = valores;
    const QDateTime agora = banco().agoraServidor();
    vs.append({QStringLiteral("RESTRI_DATA"), QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute()))});
    return tabela().grava(c, 0, vs);
}

QString frmZIRRestPortosArmador::documento() const
{
    return txtPortoOrig->text();
}

}  // namespace qv::reg
