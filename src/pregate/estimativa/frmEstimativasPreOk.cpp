#include "pregate/estimativa/frmEstimativasPreOk.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "containers/regras/Instrucoes.h"
#include "planning/frmMostraInstru.h"
#include "repair/BlocoUnidadeEstimativa.h"
#include "repair/FormatosEstimativa.h"
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

const QString kDataMenor = QStringLiteral("Data da Vistoria é menor que a Data da Entrada !");
const QString kCondicaoCarga = QStringLiteral("CARG_ATIVO='T' and ARM_ID=?");

QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

ComboNome* comboNome(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, mascara);
    return c;
}

// A masked box with none of its open positions typed.
bool vazia(const QLineEdit* c)
{
    QString t = c->text();
    t.remove(QLatin1Char('/')).remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

QDateTime aoMinuto(const QDateTime& d) { return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute())); }

QDate fabricacaoDe(const QString& mesAno)
{
    return QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void foco(QWidget* w)
{
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

frmEstimativasPreOk::frmEstimativasPreOk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEstimativasPreOk"));
    setWindowTitle(QStringLiteral("Pre-Cadastro Estimativa da Unidade Ok"));
    setProperty("qvSemMaximizar", true);

    auto* bloco = new BlocoUnidadeEstimativa(this, dados::preCadastrosDaVistoriaOk);
    cboContainer = bloco->cboContainer;
    lblISO = bloco->lblISO;
    lblDtEntrada = bloco->lblDtEntrada;
    rozDTManuf = bloco->rozDTManuf;
    cboMaterial = bloco->cboMaterial;
    txtMGW = bloco->txtMGW;
    txtCSC = bloco->txtCSC;
    lblPatio = bloco->lblPatio;
    lblAtividade = bloco->lblAtividade;
    txtCodCarga = bloco->txtCodCarga;
    cboCarga = bloco->cboCarga;
    procura = bloco->procura;
    bloco->rotuloFabricacao->setText(QStringLiteral("Data Fabric."));
    QGridLayout* g = bloco->grade;
    int linha = bloco->proximaLinha();
    lblStatusCntr = rotulo(bloco, QStringLiteral("lblStatusCntr"));
    lblStatusNome = rotulo(bloco, QStringLiteral("lblStatusNome"));
    poeCampo(g, linha, 0, QStringLiteral("Status Cntr"), lblStatusCntr);
    g->addWidget(lblStatusNome, linha++, 2, 1, 2);
    lblClientePrinc = rotulo(bloco, QStringLiteral("lblClientePrinc"));
    poeCampo(g, linha++, 0, QStringLiteral("Armador"), lblClientePrinc, 3);
    rozDtEst = mascarada(bloco, QStringLiteral("rozDtEst"), QStringLiteral("##/##/####"));
    poeCampo(g, linha, 0, QStringLiteral("Dt. Estimat."), rozDtEst);
    rozHora = mascarada(bloco, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(g, linha++, 2, QStringLiteral("Hora"), rozHora);
    txtVistoriado = novaCaixa(bloco, QStringLiteral("txtVistoriado"), 20);
    cboVistoriado = comboNome(bloco, QStringLiteral("cboVistoriado"));
    poeCampo(g, linha, 0, QStringLiteral("Vistoriado por"), txtVistoriado);
    g->addWidget(cboVistoriado, linha++, 2, 1, 2);
    txtMater = novaCaixa(bloco, QStringLiteral("txtMater"), 10);
    poeCampo(g, linha, 0, QStringLiteral("Cód. Material"), txtMater);
    txtTara = novaCaixa(bloco, QStringLiteral("txtTara"), 12);
    poeCampo(g, linha++, 2, QStringLiteral("Tara"), txtTara);

    cmdGravar = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdNovo = novoBotao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"));
    cmdSair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdeEIR = novoBotao(this, QStringLiteral("cmdeEIR"), QStringLiteral("EIR"));
    cmdeEIR->setToolTip(QStringLiteral("Informações do EIR"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(cmdeEIR);
    barra->addStretch();
    for (QPushButton* b : {cmdGravar, cmdNovo, cmdSair})
        barra->addWidget(b);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(bloco);
    tudo->addLayout(barra);

    // Every user may be the surveyor, whatever the profile.
    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado,
                                      {QStringLiteral("USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID")});
    parCarga = new ParCodigoNome(txtCodCarga, cboCarga, {QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                                                         QStringLiteral("CARG_ID"), kCondicaoCarga, {qint64(0)}});
    parMaterial = new ParCodigoNome(txtMater, cboMaterial, {QStringLiteral("REPARO_MATERIAL"), QStringLiteral("MATER_CODE"),
                                                            QStringLiteral("MATER_CODE"), QStringLiteral("MATER_ID"), {}, {}, {},
                                                            QStringLiteral("MATER_CODE")});

    alvoF4(cboContainer);
    filtroNumerico(txtTara);
    for (QWidget* w : {static_cast<QWidget*>(txtCodCarga), static_cast<QWidget*>(txtCSC), static_cast<QWidget*>(txtMGW),
                       static_cast<QWidget*>(rozDTManuf)})
        selecionaAoFocar(w);
    connect(procura, &ProcuraVisitaEstimativa::escolhida, this, &frmEstimativasPreOk::carrega);
    aoPerderFoco(rozDtEst, [this](QWidget* novo) { conferirData(novo); });
    aoPerderFoco(rozHora, [this](QWidget* novo) { conferirHora(novo); });
    aoPerderFoco(rozDTManuf, [this](QWidget*) { conferirFabricacao(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmEstimativasPreOk::gravar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmEstimativasPreOk::novo);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdeEIR, &QPushButton::clicked, this, &frmEstimativasPreOk::consultaEIR);

    novo();
}

QDate frmEstimativasPreOk::dataVistoria() const { return est::data(rozDtEst->text()); }

std::optional<QTime> frmEstimativasPreOk::horaVistoria() const
{
    const QTime t = QTime::fromString(rozHora->text().trimmed(), QStringLiteral("HH:mm"));
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

void frmEstimativasPreOk::novo()
{
    pre_.reset();
    for (QLineEdit* c : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(c->parentWidget()))
            c->clear();
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl"))) {
            l->clear();
            l->setProperty("tag", QVariant());
        }
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->clear();
        c->setEditText(QString());
    }
    parCarga->defineCondicao(kCondicaoCarga, {qint64(0)});
    QDateTime agora;
    try {
        agora = QDateTime::fromString(DataHoraServidor(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    if (!agora.isValid())
        agora = QDateTime::currentDateTime();
    rozDtEst->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
    cboContainer->setEnabled(true);
    procura->ativa(true);
    cmdGravar->setEnabled(true);
    cmdeEIR->hide();
    cboContainer->setFocus(Qt::OtherFocusReason);
}

void frmEstimativasPreOk::carrega()
{
    pre_.reset();
    const qint64 precad = procura->crunId();
    if (precad == 0)
        return;
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        const std::optional<dados::PreCadastroVistoriaOk> p = dados::preCadastroVistoriaOk(c, precad);
        if (!p) {
            ampulheta.restaura();
            cboContainer->setEnabled(false);
            cmdGravar->setEnabled(false);
            aviso(dados::kPreNaoConsta);
            return;
        }
        lblDtEntrada->setText(p->dataIn.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        lblISO->setText(p->typeCode);
        txtCSC->setText(p->csc.isEmpty() ? QStringLiteral("ACEP") : p->csc);
        if (p->tara && *p->tara > 1999)
            txtTara->setText(est::numeroDoBanco(*p->tara));
        lblStatusCntr->setText(p->status);
        lblStatusNome->setText(p->statusNome);
        lblClientePrinc->setText(p->armNome);
        lblClientePrinc->setProperty("tag", p->armId);
        txtMGW->setText(p->payload ? est::numeroDoBanco(*p->payload) : QString());
        lblPatio->setText(p->depotCode);
        lblAtividade->setText(p->atividadeNome);
        rozDTManuf->setText(p->fabricacao.isValid() ? p->fabricacao.toString(QStringLiteral("MM/yyyy")) : QString());
        parCarga->defineCondicao(kCondicaoCarga, {p->armId});
        if (!p->cargCode.isEmpty() && p->cargCode != QLatin1String("OU"))
            parCarga->mostraCodigo(p->cargCode);
        parMaterial->mostraCodigo(p->materCode.isEmpty() ? QStringLiteral("ST") : p->materCode);
        cmdeEIR->setVisible(p->armCode == QLatin1String("ROZ"));

        if (p->status != QLatin1String("WS") && p->status != QLatin1String("OK")) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        cmdGravar->setEnabled(true);
        if (dados::qtdItensPreCadastro(c, precad) > 0) {
            ampulheta.restaura();
            aviso(dados::kPreNaoAguardaVistoria);
            cmdGravar->setEnabled(false);
            return;
        }
        if (p->completado) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            rozDTManuf->setFocus(Qt::OtherFocusReason);
        }
        cboContainer->setEnabled(false);
        procura->ativa(false);
        pre_ = p;

        if (const std::optional<dados::PreEstimativaMaisNova> e = dados::preEstimativaMaisNova(c, precad)) {
            if (e->dtRevisao.isValid()) {
                rozDtEst->setText(e->dtRevisao.toString(QStringLiteral("dd/MM/yyyy")));
                rozHora->setText(e->dtRevisao.toString(QStringLiteral("HH:mm")));
            }
            if (!e->login.isEmpty())
                parVistoriado->mostraCodigo(e->login);
            if (e->deAvarias()) {
                ampulheta.restaura();
                aviso(dados::kPrePossuiAvarias);
                cmdGravar->setEnabled(false);
                return;
            }
        }
        if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, p->numero.trimmed().toUpper())) {
            ampulheta.restaura();
            plan::MostraInstrucao(*inst);
        }
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasPreOk::conferirData(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !pre_)
        return;
    const QDate d = dataVistoria();
    if (!d.isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        foco(rozDtEst);
    } else if (d < pre_->dataIn.date()) {
        aviso(kDataMenor);
        foco(rozDtEst);
    }
}

void frmEstimativasPreOk::conferirHora(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !pre_)
        return;
    if (vazia(rozHora)) {
        cmdGravar->setEnabled(false);
        return;
    }
    const std::optional<QTime> h = horaVistoria();
    if (!h) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Hora Invalida !"));
        foco(rozHora);
        return;
    }
    const QDate d = dataVistoria();
    if (d.isValid() && QDateTime(d, *h) < aoMinuto(pre_->dataIn)) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data da Vistoria e menor qua a Data de Entrada !"));
        foco(rozHora);
        return;
    }
    cmdGravar->setEnabled(true);
}

void frmEstimativasPreOk::conferirFabricacao()
{
    if (!fabricacaoDe(rozDTManuf->text()).isValid())
        aviso(QStringLiteral("Data fabricação Invalida !"));
}

void frmEstimativasPreOk::gravar()
{
    dados::GravacaoPreOk g;
    Gravacao(this)
        .verifica([&] {
            auto recusa = [](const QString& texto, QWidget* campo, bool informa) {
                informa ? informacao(texto) : aviso(texto);
                foco(campo);
                return false;
            };
            // A number typed but no pre-registration picked from the list is no unit to survey.
            if (cboContainer->currentText().trimmed().isEmpty() || !pre_ || procura->crunId() != pre_->precadId)
                return recusa(QStringLiteral("Por favor informe o numero do Container !"), nullptr, false);
            if (vazia(rozDtEst))
                return recusa(QStringLiteral("Por favor digite a Data !"), rozDtEst, false);
            const QDate data = dataVistoria();
            if (!data.isValid())
                return recusa(QStringLiteral("Data Invalida !"), rozDtEst, false);
            if (!parVistoriado->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Vistoriador !"), txtVistoriado, true);
            if (pre_->dataIn.date() > data)
                return recusa(kDataMenor, rozDtEst, false);
            if (!parCarga->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga, true);
            if (txtTara->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara, true);
            if (txtCSC->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor informe o CSC !"), txtCSC, true);
            const std::optional<double> mgw = est::numero(txtMGW->text());
            if (!mgw || *mgw == 0)
                return recusa(QStringLiteral("Por favor informe o MGW !"), txtMGW, true);
            const QDate fabricacao = fabricacaoDe(rozDTManuf->text());
            if (!fabricacao.isValid())
                return recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf, true);
            if (!parMaterial->temEscolha())
                return recusa(QStringLiteral("Por favor informe o material do container !"), cboMaterial, true);
            const std::optional<QTime> hora = horaVistoria();
            if (!hora)
                return recusa(QStringLiteral("Hora Invalida !"), rozHora, false);
            const std::optional<double> tara = est::numero(txtTara->text());
            if (!tara)
                return recusa(QStringLiteral("Por favor informe a Tara !"), txtTara, true);
            const QDateTime vistoria(data, *hora);
            const QDateTime agora = aoMinuto(QDateTime::fromString(DataHoraServidor(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            if (agora.isValid() && vistoria > agora)
                return recusa(QStringLiteral("Data/Hora da Vistoria e maior que a Data/Hora corrente !"), rozDtEst, false);

            g.precadId = pre_->precadId;
            g.referencia = cboContainer->currentText();
            g.vistoria = vistoria;
            g.usuaId = parVistoriado->id().toLongLong();
            g.armId = pre_->armId;
            g.cargId = parCarga->id().toLongLong();
            g.csc = txtCSC->text().trimmed();
            g.fabricacao = fabricacao;
            g.mgw = *mgw;
            g.tara = *tara;
            g.materId = parMaterial->id().toLongLong();
            return true;
        })
        .grava([&](db::Connection& c) {
            const dados::ResultadoPreOk r = dados::gravaPreEstimativaOk(c, g);
            GravaLog(g.referencia, QStringLiteral("Estimativa Ok - Talvik"), r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Estimativa"));
        })
        .depois([this] { novo(); })
        .executa();
}

void frmEstimativasPreOk::consultaEIR()
{
    ConsultaEIR(this, lblClientePrinc->property("tag").toLongLong(), cboContainer->currentText());
}

}  // namespace qv
