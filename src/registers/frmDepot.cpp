#include "registers/frmDepot.h"

#include "platform/db/DbError.h"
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
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::reg {

namespace {

const QString kMascaraCep = QStringLiteral("#####-###");
const QString kMascaraTel = QStringLiteral("(###)#########");
const QString kMascaraCnpj = QStringLiteral("##.###.###/####-##");
const QString kCepVazio = QStringLiteral("_____-___");
const QString kTelVazio = QStringLiteral("(___)_________");

DefinicaoEdicao definicaoEdicao()
{
    DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRDepot");
    d.titulo = QStringLiteral("Cadastro de Depositos");
    d.tabela = QStringLiteral("DEPOSITOS");
    d.campoId = QStringLiteral("DEPOT_ID");
    d.rotina = QStringLiteral("Depot - Agendamento");
    d.programa = QStringLiteral("Agendamento");
    // Apostrophes stay in the box until the save drops them.
    d.codigos = {{.caixa = QStringLiteral("txtCode"), .coluna = QStringLiteral("DEPOT_CODE"),
                  .mensagem = QStringLiteral("Codigo já Cadastrado !"), .tiraApostrofos = false, .reescreve = true}};
    return d;
}

// A masked box's value: its text, trimmed, in capitals; null while it shows only its placeholders.
QVariant mascarado(const QLineEdit* caixa, const QString& vazio)
{
    const QString t = textoMascarado(caixa).trimmed().toUpper();
    return t.isEmpty() || t == vazio ? nulo() : QVariant(t);
}

// An occupancy target: the box's text with a "0" before it, as a number of the workstation's locale,
// so that an empty box is 0.
double meta(const QLineEdit* caixa)
{
    const QString t = QStringLiteral("0") + caixa->text().trimmed();
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        throw db::DbError(13, QStringLiteral("Tipo incompatível: ") + caixa->text());
    return v;
}

QString textoMeta(const QVariant& v)
{
    return v.isNull() ? QString() : QLocale().toString(v.toDouble(), 'g', 15);
}

}  // namespace

DefinicaoNavegacao definicaoDepositos()
{
    DefinicaoNavegacao d;
    d.nome = QStringLiteral("frmDepot");
    d.titulo = QStringLiteral("Cadastro - Depositos");
    d.grade = QStringLiteral("grdDepot");
    d.tabela = QStringLiteral("DEPOSITOS");
    d.campoId = QStringLiteral("DEPOT_ID");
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
    d.colunaPergunta = 1;
    d.pergunta = QStringLiteral("Confirma exclusão do Deposito ( ");
    d.sqlExclusao = QStringLiteral("UPDATE DEPOSITOS SET DEPOT_COMPLETED = 'T' WHERE DEPOT_ID = ?");
    d.documentoEhId = true;
    d.rotinaExclusao = QStringLiteral("Deposito - Talvik");
    d.programaExclusao = QStringLiteral("Deposito");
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
    cboEstado->setCurrentIndex(-1);
    poeCampo(g, 5, 2, QStringLiteral("Estado"), cboEstado);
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
    porto = new ParCodigoNome(txtPortoOrig, cboPortoOrig,
                              {.tabela = QStringLiteral("PORTOS"), .campoCodigo = QStringLiteral("PORT_CODE"),
                               .campoNome = QStringLiteral("PORT_NOME"), .campoId = QStringLiteral("PORT_ID"),
                               .soComTexto = true});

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
    montaJanela(SSTab1);
    QWidget* ordem[] = {txtCode, ChkStatus, txtNome, txtNomeFantasia, txtEnd, txtCidade, cboEstado, rozCep, rozTel, rozFax,
                        rozCNPJ, txtEmail, txtWebSite, txtPortoOrig, cboPortoOrig, txtMeta20, txtMeta40, RtxtInst, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    aoPerderFoco(rozCNPJ, [this](QWidget*) {
        if (!ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ))))
            aviso(QStringLiteral("CNPJ Errado !"));
    });
}

void frmZIRDepot::poeMascaras()
{
    defineMascara(rozCep, kMascaraCep);
    defineMascara(rozTel, kMascaraTel);
    defineMascara(rozFax, kMascaraTel);
    defineMascara(rozCNPJ, kMascaraCnpj);
}

void frmZIRDepot::carregaInclusao()
{
    poeMascaras();
}

void frmZIRDepot::carregaAlteracao()
{
    txtCode->setText(textoCelula(1).trimmed());
    txtNome->setText(textoCelula(2).trimmed());
    // The depot is read together with its port: one without a port opens with id, code and name only.
    auto q = banco().exec(QStringLiteral("SELECT d.DEPOT_CEP, d.DEPOT_FAX, d.DEPOT_TEL, d.DEPOT_CNPJ, d.DEPOT_CID, d.DEPOT_END, "
                                         "d.DEPOT_RAZAO_APELIDO, d.DEPOT_EMAIL_ATENDIMENTO, d.DEPOT_ESTADO, d.DEPOT_ATIVO, "
                                         "p.PORT_CODE, d.DEPOT_META_OCUP_20, d.DEPOT_META_OCUP_40, "
                                         "d.DEPOT_MSG_MOBILE_RESTRIC_AREA, d.DEPOT_END_WEB "
                                         "FROM DEPOSITOS d, PORTOS p WHERE d.DEPOT_ID = ? AND d.PORT_ID = p.PORT_ID"),
                          {id()});
    if (!q.next()) {
        poeMascaras();
        return;
    }
    const auto texto = [&](int i) { return q.value(i).toString().trimmed().toUpper(); };
    rozCep->setText(texto(0));
    rozFax->setText(texto(1));
    rozTel->setText(texto(2));
    if (!q.value(3).isNull())
        rozCNPJ->setText(q.value(3).toString());
    poeMascaras();
    txtCidade->setText(texto(4));
    txtEnd->setText(texto(5));
    txtNomeFantasia->setText(q.value(6).toString());
    txtEmail->setText(q.value(7).toString().trimmed());
    cboEstado->setCurrentIndex(estadosBrasileiros().indexOf(q.value(8).toString()));
    ChkStatus->setChecked(!q.value(9).isNull() && q.value(9).toInt() == 1);
    porto->mostraCodigo(q.value(10).toString().trimmed());
    txtMeta20->setText(textoMeta(q.value(11)));
    txtMeta40->setText(textoMeta(q.value(12)));
    RtxtInst->setPlainText(q.value(13).toString().trimmed());
    txtWebSite->setText(q.value(14).toString().trimmed());
}

bool frmZIRDepot::valida()
{
    const QString titulo = definicao().tituloGravar;
    if (txtCode->text().isEmpty()) {
        aviso(QStringLiteral("Codigo do Deposito !"), titulo);
        txtCode->setFocus();
        return false;
    }
    if (txtNome->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Descrição do Deposito !"), titulo);
        txtNome->setFocus();
        return false;
    }
    if (cboEstado->currentIndex() < 0) {
        aviso(QStringLiteral("Por favor selecione o Estado !"), titulo);
        cboEstado->setFocus();
        return false;
    }
    if (!porto->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Local !"), titulo);
        return false;
    }
    if (!ValidaCNPJ(semPontuacao(textoMascarado(rozCNPJ)))) {
        aviso(QStringLiteral("CNPJ Invalido !"), titulo);
        return false;
    }
    return true;
}

QList<FrmEdicao::Valor> frmZIRDepot::valores()
{
    for (QLineEdit* c : {txtCode, txtNome, txtEnd, txtCidade})
        c->setText(normaliza(c->text()));
    txtNomeFantasia->setText(semApostrofos(txtNomeFantasia->text().toUpper()));
    txtWebSite->setText(semApostrofos(txtWebSite->text().toUpper()));

    const QString cnpj = textoMascarado(rozCNPJ);
    QList<Valor> v{
        {QStringLiteral("DEPOT_NOME"), txtNome->text()},
        {QStringLiteral("DEPOT_CODE"), txtCode->text()},
        {QStringLiteral("DEPOT_END"), txtEnd->text()},
        {QStringLiteral("DEPOT_CID"), txtCidade->text()},
        {QStringLiteral("DEPOT_RAZAO_APELIDO"), txtNomeFantasia->text()},
        {QStringLiteral("DEPOT_CEP"), mascarado(rozCep, kCepVazio)},
        {QStringLiteral("DEPOT_TEL"), mascarado(rozTel, kTelVazio)},
        {QStringLiteral("DEPOT_FAX"), mascarado(rozFax, kTelVazio)},
        {QStringLiteral("DEPOT_ESTADO"), cboEstado->currentText()},
        {QStringLiteral("DEPOT_ATIVO"), ChkStatus->isChecked() ? 1 : 0},
        {QStringLiteral("DEPOT_EMAIL_ATENDIMENTO"),
         txtEmail->text().trimmed().isEmpty() ? nulo() : QVariant(normaliza(txtEmail->text()))},
        {QStringLiteral("DEPOT_CNPJ"), cnpj.isEmpty() || cnpj == kCnpjVazio ? nulo() : QVariant(cnpj)},
        {QStringLiteral("PORT_ID"), porto->id()},
        {QStringLiteral("DEPOT_META_OCUP_20"), meta(txtMeta20)},
        {QStringLiteral("DEPOT_META_OCUP_40"), meta(txtMeta40)},
    };
    // A blank message keeps the one stored.
    if (!RtxtInst->toPlainText().trimmed().isEmpty())
        v.append({QStringLiteral("DEPOT_MSG_MOBILE_RESTRIC_AREA"), semApostrofos(RtxtInst->toPlainText())});
    const QString web = alteracao() ? txtWebSite->text().trimmed() : txtWebSite->text();
    v.append({QStringLiteral("DEPOT_END_WEB"), txtWebSite->text().trimmed().isEmpty() ? nulo() : QVariant(web)});
    return v;
}

QString frmZIRDepot::documento() const
{
    return txtCode->text();
}

}  // namespace qv::reg
