#include "registers/FrmTransp.h"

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

namespace qv::reg {

namespace {

const QString kParceiro = QStringLiteral(
    "CASE WHEN TRANSP_PARC='S' THEN 'SIM' WHEN TRANSP_PARC='N' THEN '' WHEN TRANSP_PARC IS NULL THEN '' END");
const QString kDesativado = QStringLiteral("CASE WHEN TRANSP_ATIVO='F' THEN 'SIM' END");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRTransp");
    d.titulo = QStringLiteral("Cadastro de Transportadora");
    d.tabela = QStringLiteral("TRANSPORT");
    d.campoId = QStringLiteral("TRANSP_ID");
    d.rotina = QStringLiteral("Transportadora - Talvik");
    d.programa = QStringLiteral("Transportadora");
    // The box is compared as typed (capitals, trimmed) and left as it is.
    d.codigos = {{.caixa = QStringLiteral("txtCode"), .coluna = QStringLiteral("TRANSP_CODE"),
                  .mensagem = QStringLiteral("Codigo já Cadastrado !"), .tiraApostrofos = false, .reescreve = false}};
    return d;
}

// Code, name, address, town and import contact: capitals, trimmed, no apostrophes, no accents.
QString semAcentos(const QString& texto)
{
    return TiraAcentos(normaliza(texto));
}

}  // namespace

DefinicaoNavegacao definicaoTransportadoras()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("FrmTransp");
    d.titulo = QStringLiteral("Transportadoras - Cadastro");
    d.grade = QStringLiteral("grdTransp");
    d.tabela = QStringLiteral("TRANSPORT");
    d.campoId = QStringLiteral("TRANSP_ID");
    d.colunas = {
        {.titulo = QStringLiteral("ID"), .expressao = QStringLiteral("TRANSP_ID"), .campo = QStringLiteral("TRANSP_ID"),
         .larguraTwips = 675, .tipo = TipoColuna::numero},
        {.titulo = QStringLiteral("Código"), .expressao = QStringLiteral("TRANSP_CODE"),
         .campo = QStringLiteral("TRANSP_CODE"), .larguraTwips = 1500},
        {.titulo = QStringLiteral("Nome"), .expressao = QStringLiteral("TRANSP_NOME"), .campo = QStringLiteral("TRANSP_NOME"),
         .larguraTwips = 4035},
        {.titulo = QStringLiteral("Parceiro"), .expressao = kParceiro, .campo = QStringLiteral("TRANSP_PARC"),
         .larguraTwips = 900, .alinhamento = Qt::AlignCenter},
        {.titulo = QStringLiteral("Desativado"), .expressao = kDesativado, .campo = QStringLiteral("Ativo"),
         .larguraTwips = 1000, .alinhamento = Qt::AlignCenter},
    };
    d.procuras = {{QStringLiteral("txtCodigo"), QStringLiteral("TRANSP_CODE")},
                  {QStringLiteral("txtNome"), QStringLiteral("TRANSP_NOME")}};
    d.naoEncontrado = QStringLiteral("Transportadora não encontrado !");
    d.topoTwips = 200;
    d.colunaPergunta = 2;
    d.pergunta = QStringLiteral(" Confirma exclusão da Transportadora ( ");
    d.usos = {
        {QStringLiteral("TRANSP_ID_IN"), QStringLiteral("Exclusão cancelada, transportadora em uso na entrada dos containers !")},
        {QStringLiteral("TRANSP_ID_OUT"), QStringLiteral("Exclusão cancelada, transportadora em uso na saida dos containers !")},
    };
    d.sqlExclusao = QStringLiteral("DELETE FROM TRANSPORT WHERE TRANSP_ID = ?");
    d.rotinaExclusao = QStringLiteral("Transportadora - Talvik");
    d.programaExclusao = QStringLiteral("Transportadora");
    d.criaEdicao = [](FrmNavegacao* n) { return new frmZIRTransp(n); };
    return d;
}

FrmTransp::FrmTransp(QWidget* pai) : FrmNavegacao(definicaoTransportadoras(), pai) {}

frmZIRTransp::frmZIRTransp(FrmNavegacao* navegacao) : FrmEdicao(navegacao, definicaoEdicao())
{
    auto* quadro = new QGroupBox(QStringLiteral("Transportadora"), this);
    auto* g = new QGridLayout(quadro);
    rotuloId = new QLabel(quadro);
    rotuloId->setObjectName(QStringLiteral("lblID"));
    poeCampo(g, 0, 0, QStringLiteral("Nº ID"), rotuloId);
    chkVip = new QCheckBox(QStringLiteral("Faixa/Vip"), quadro);
    chkVip->setObjectName(QStringLiteral("chkVip"));
    g->addWidget(chkVip, 0, 2);
    txtCode = novaCaixa(quadro, QStringLiteral("txtCode"), 15);
    poeCampo(g, 1, 0, QStringLiteral("Código "), txtCode);
    cboPar = new QComboBox(quadro);
    cboPar->setObjectName(QStringLiteral("cboPar"));
    cboPar->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    cboPar->setCurrentIndex(-1);
    poeCampo(g, 1, 2, QStringLiteral("Parceiro"), cboPar);
    chkAtivo = new QCheckBox(QStringLiteral("Desativado"), quadro);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    g->addWidget(chkAtivo, 1, 4);
    txtNome = novaCaixa(quadro, QStringLiteral("txtNome"), 39);
    poeCampo(g, 2, 0, QStringLiteral("Nome"), txtNome, 4);
    txtEnd = novaCaixa(quadro, QStringLiteral("txtEnd"), 39);
    poeCampo(g, 3, 0, QStringLiteral("Endereço"), txtEnd, 4);
    txtCidade = novaCaixa(quadro, QStringLiteral("txtCidade"), 20);
    poeCampo(g, 4, 0, QStringLiteral("Cidade"), txtCidade);
    txtCep = novaCaixa(quadro, QStringLiteral("txtCep"), 9);
    poeCampo(g, 4, 2, QStringLiteral("Cep"), txtCep);
    txtTelefone = novaCaixa(quadro, QStringLiteral("txtTelefone"), 13);
    poeCampo(g, 5, 0, QStringLiteral("Telefone"), txtTelefone);
    txtFax = novaCaixa(quadro, QStringLiteral("txtFax"), 13);
    poeCampo(g, 5, 2, QStringLiteral("Fax"), txtFax);
    txtcontato = novaCaixa(quadro, QStringLiteral("txtcontato"), 39);
    poeCampo(g, 6, 0, QStringLiteral("Contato/Importação"), txtcontato, 4);
    txteMail = novaCaixa(quadro, QStringLiteral("txteMail"), 50);
    poeCampo(g, 7, 0, QStringLiteral("Email/Importação"), txteMail, 4);
    rozCNPJ = novaCaixa(quadro, QStringLiteral("rozCNPJ"), 64);
    poeCampo(g, 8, 0, QStringLiteral("CNPJ"), rozCNPJ);
    txtInsc = novaCaixa(quadro, QStringLiteral("txtInsc"), 15);
    poeCampo(g, 8, 2, QStringLiteral("Insc.Estadual"), txtInsc);
    chkCarEleExp = new QCheckBox(quadro);
    chkCarEleExp->setObjectName(QStringLiteral("chkCarEleExp"));
    poeCampo(g, 9, 0, QStringLiteral("Carregamento Eletrônico / Exportação"), chkCarEleExp);
    txtcontatoExp = novaCaixa(quadro, QStringLiteral("txtcontatoExp"), 39);
    poeCampo(g, 10, 0, QStringLiteral("Contato/Exportação"), txtcontatoExp, 4);
    txteMailExp = novaCaixa(quadro, QStringLiteral("txteMailExp"), 200);
    poeCampo(g, 11, 0, QStringLiteral("Email/Exportação"), txteMailExp, 4);
    txtNome->setMinimumWidth(320);
    montaJanela(quadro);
    QWidget* ordem[] = {chkVip,   txtCode,    cboPar,  chkAtivo, txtNome, txtEnd,       txtCidade,     txtCep,      txtTelefone, txtFax,
                        txtcontato, txteMail, rozCNPJ, txtInsc,  chkCarEleExp, txtcontatoExp, txteMailExp, cmdGravar,   cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Leaving the CNPJ box only warns: the text stays and the focus goes on.
    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        if (!ValidaCNPJ(semPontuacao(rozCNPJ->text())))
            aviso(QStringLiteral("CNPJ Errado !"));
    });
}

void frmZIRTransp::carregaAlteracao()
{
    auto q = banco().exec(QStringLiteral("SELECT TRANSP_CODE, TRANSP_NOME, TRANSP_END, TRANSP_CID, TRANSP_CEP, TRANSP_TEL, "
                                         "TRANSP_FAX, TRANSP_CONTATO, TRANSP_AG_CONTATO, TRANSP_EMAIL, TRANSP_AG_EMAIL, "
                                         "TRANSP_INC_EST, TRANSP_CNPJ, TRANSP_PARC, TRANSP_VIP, TRANSP_CE_EXP, TRANSP_ATIVO "
                                         "FROM TRANSPORT WHERE TRANSP_ID = ?"),
                          {id()});
    // A carrier deleted meanwhile opens empty; saving it adds it again.
    if (!q.next())
        return;
    txtCode->setText(q.value(0).toString().trimmed());
    txtNome->setText(q.value(1).toString().trimmed());
    QLineEdit* aparados[] = {txtEnd, txtCidade, txtCep, txtTelefone, txtFax, txtcontato, txtcontatoExp};
    for (int i = 0; i < 7; ++i)
        if (!q.value(2 + i).isNull())
            aparados[i]->setText(q.value(2 + i).toString().trimmed());
    if (!q.value(9).isNull())
        txteMail->setText(q.value(9).toString());
    if (!q.value(10).isNull())
        txteMailExp->setText(q.value(10).toString());
    txtInsc->setText(q.value(11).toString().trimmed().toUpper());
    if (!q.value(12).isNull()) {
        QString cnpj = semPontuacao(q.value(12).toString()).trimmed();
        rozCNPJ->setText(FormataCNPJ(cnpj));
    }
    cboPar->setCurrentIndex(q.value(13).toString().trimmed() == QLatin1String("N") ? 1 : 0);
    chkVip->setChecked(q.value(14).toString() == QLatin1String("S"));
    chkCarEleExp->setChecked(q.value(15).toString() == QLatin1String("T"));
    chkAtivo->setChecked(!q.value(16).isNull());
}

bool frmZIRTransp::valida()
{
    const QString titulo = definicao().tituloGravar;
    if (txtCode->text().isEmpty()) {
        aviso(QStringLiteral("Codigo da Transportadora !"), titulo);
        txtCode->setFocus();
        return false;
    }
    if (cboPar->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecionar Parceiro (Sim/Não) !"), titulo);
        cboPar->setFocus();
        return false;
    }
    if (txtNome->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Nome da Transportadora !"), titulo);
        txtNome->setFocus();
        return false;
    }
    // A wrong CNPJ is only told: it never stops the save.
    if (!rozCNPJ->text().trimmed().isEmpty() && !ValidaCNPJ(semPontuacao(rozCNPJ->text().trimmed())))
        aviso(QStringLiteral("CNPJ Errado !"), titulo);
    return true;
}

QList<FrmEdicao::Valor> frmZIRTransp::valores()
{
    const QString cnpj = rozCNPJ->text().trimmed();
    QList<Valor> v{
        {QStringLiteral("TRANSP_NOME"), semAcentos(txtNome->text())},
        {QStringLiteral("TRANSP_CODE"), semAcentos(txtCode->text())},
        {QStringLiteral("TRANSP_END"), semAcentos(txtEnd->text())},
        {QStringLiteral("TRANSP_CID"), semAcentos(txtCidade->text())},
        {QStringLiteral("TRANSP_CEP"), normaliza(txtCep->text())},
        {QStringLiteral("TRANSP_TEL"), normaliza(txtTelefone->text())},
        {QStringLiteral("TRANSP_FAX"), normaliza(txtFax->text())},
        {QStringLiteral("TRANSP_CONTATO"), semAcentos(txtcontato->text())},
        {QStringLiteral("TRANSP_CNPJ"), cnpj.isEmpty() || cnpj == kCnpjVazio ? nulo() : QVariant(cnpj)},
        {QStringLiteral("TRANSP_INC_EST"), txtInsc->text().trimmed()},
        {QStringLiteral("TRANSP_ATIVO"), chkAtivo->isChecked() ? QVariant(QStringLiteral("F")) : nulo()},
        {QStringLiteral("TRANSP_PARC"), cboPar->currentIndex() == 0 ? QStringLiteral("S") : QStringLiteral("N")},
    };
    // The import e-mail, export contact and export e-mail are written only when filled: emptying one
    // keeps what is stored.
    if (!txteMail->text().trimmed().isEmpty())
        v.append({QStringLiteral("TRANSP_EMAIL"), semApostrofos(txteMail->text().trimmed())});
    if (!txtcontatoExp->text().trimmed().isEmpty())
        v.append({QStringLiteral("TRANSP_AG_CONTATO"), normaliza(txtcontatoExp->text())});
    if (!txteMailExp->text().trimmed().isEmpty())
        v.append({QStringLiteral("TRANSP_AG_EMAIL"), semApostrofos(txteMailExp->text().trimmed())});
    v.append({QStringLiteral("TRANSP_CE_EXP"), chkCarEleExp->isChecked() ? QVariant(QStringLiteral("T")) : nulo()});
    v.append({QStringLiteral("TRANSP_VIP"), chkVip->isChecked() ? QVariant(QStringLiteral("S")) : nulo()});
    return v;
}

QString frmZIRTransp::documento() const
{
    return txtCode->text();
}

}  // namespace qv::reg
