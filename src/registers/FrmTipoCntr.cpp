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
    d.nome = QStringLiteral("frmZIRTipoCntr");
    d.titulo = QStringLiteral("Cadastro do Tipo de Container");
    d.tabela = QStringLiteral("CNTR_TYPE");
    d.campoId = QStringLiteral("TYPE_ID");
    d.rotina = QStringLiteral("Tipo Cntr - Agendamento");
    d.programa = QStringLiteral("Agendamento");
    d.tituloGravar = kTituloPadrao;
    d.desabilitaNavegacao = false;
    d.topoTwips = 200;
    return d;
}

}  // namespace

DefinicaoNavegacao definicaoTiposCntr()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("FrmTipoCntr");
    d.titulo = QStringLiteral("Tipos de Containers - Cadastro");
    d.grade = QStringLiteral("grdTipoCntr");
    d.tabela = QStringLiteral("CNTR_TYPE");
    d.campoId = QStringLiteral("TYPE_ID");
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
    d.botaoExcluir = QStringLiteral("cmdExc");
    d.topoTwips = 200;
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Tipo Cntr ( ");
    d.sqlExclusao = QStringLiteral("UPDATE CNTR_TYPE SET TYPE_COMPLETED = 'T' WHERE TYPE_ID = ?");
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
    cboModelo->addItems({QStringLiteral("Reefer"), QStringLiteral("Standard")});
    cboModelo->setCurrentIndex(-1);
    poeCampo(g, 2, 0, QStringLiteral("Modelo"), cboModelo);
    cboTam = new QComboBox(quadro);
    cboTam->setObjectName(QStringLiteral("cboTam"));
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
    QWidget* ordem[] = {txtCodigo, chkInternet, cboModelo, cboTam, txtTpArm, chkLacre, txtDesc, txtTipo, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void frmZIRTipoCntr::carregaAlteracao()
{
    txtCodigo->setText(textoCelula(1).trimmed());
    const QString modelo = textoCelula(3).trimmed();
    cboModelo->setCurrentIndex(modelo == QLatin1String("R") ? 0 : modelo == QLatin1String("S") ? 1 : -1);
    txtDesc->setText(textoCelula(2).trimmed());
    auto q = banco().exec(QStringLiteral("SELECT TYPE_TAM, TYPE_NOME, TYPE_COD_ARM, TYPE_ATIVO, TYPE_LACRE FROM CNTR_TYPE "
                                         "WHERE TYPE_ID = ?"),
                          {id()});
    if (!q.next())
        return;
    cboTam->setCurrentIndex(!q.value(0).isNull() && q.value(0).toInt() == 20 ? 0 : 1);
    txtTipo->setText(q.value(1).toString().trimmed());
    txtTpArm->setText(q.value(2).toString().trimmed());
    chkInternet->setChecked(q.value(3).toString() == QLatin1String("T"));
    chkLacre->setChecked(q.value(4).toString() == QLatin1String("S"));
}

bool frmZIRTipoCntr::valida()
{
    const QString titulo = definicao().tituloGravar;
    // Apostrophes are dropped before the row is written: a box of apostrophes is an empty box.
    if (normaliza(txtCodigo->text()).isEmpty()) {
        aviso(QStringLiteral("Codigo do Contêiner !"), titulo);
        txtCodigo->setFocus();
        return false;
    }
    if (cboTam->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor Selecione o Tamanho !"), titulo);
        cboTam->setFocus();
        return false;
    }
    if (normaliza(txtTipo->text()).isEmpty()) {
        aviso(QStringLiteral("Tipo do Contêiner !"), titulo);
        txtTipo->setFocus();
        return false;
    }
    if (cboModelo->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor Selecione o Modelo (Reefer ou Standard) !"), titulo);
        cboModelo->setFocus();
        return false;
    }
    return true;
}

QList<FrmEdicao::Valor> frmZIRTipoCntr::valores()
{
    txtTipo->setText(normaliza(txtTipo->text()));
    txtCodigo->setText(normaliza(txtCodigo->text()));
    txtDesc->setText(normaliza(txtDesc->text()));
    QList<Valor> v{
        {QStringLiteral("TYPE_NOME"), txtTipo->text()},
        {QStringLiteral("TYPE_CODE"), txtCodigo->text()},
        {QStringLiteral("TYPE_DESC"), txtDesc->text()},
    };
    // The lines' own type code is written only when typed: a blank box keeps what is stored.
    if (!txtTpArm->text().trimmed().isEmpty())
        v.append({QStringLiteral("TYPE_COD_ARM"), normaliza(txtTpArm->text())});
    v.append({QStringLiteral("TYPE_TIPO"), cboModelo->currentIndex() == 0 ? QStringLiteral("R") : QStringLiteral("S")});
    v.append({QStringLiteral("TYPE_TAM"), cboTam->currentIndex() == 0 ? 20 : 40});
    v.append({QStringLiteral("TYPE_ATIVO"), chkInternet->isChecked() ? QStringLiteral("T") : QStringLiteral("F")});
    v.append({QStringLiteral("TYPE_LACRE"), chkLacre->isChecked() ? QVariant(QStringLiteral("S")) : nulo()});
    return v;
}

QString frmZIRTipoCntr::documento() const
{
    return txtCodigo->text();
}

}  // namespace qv::reg
