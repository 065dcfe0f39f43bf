#include "gate/frmRecDescImpNew.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "containers/regras/MotoristasPortaria.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

using portaria::BlocoContainer;
using portaria::BlocoDataHora;
using portaria::BlocoMotorista;

namespace {

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

frmRecDescImpNew::frmRecDescImpNew(QWidget* pai)
    : FormDevolucao(pai, {.nome = QStringLiteral("frmRecDescImpNew"),
                          .titulo = QStringLiteral("Recebimento Devolução de Vazios Importação"),
                          .atividade = dados::kEntradaImportacao,
                          .regraDoTipo = false,
                          .ordemMotorista = BlocoMotorista::Ordem::SoCpf,
                          .verificacaoData = BlocoDataHora::Verificacao::Tolerante,
                          .nomeDoArmador = QStringLiteral("Arm_Nome")})
{
    mot->perguntaCpfInvalido(true);
    mot->avisaCpfNaoCadastrado(false);

    poe(quando->rozDTPEntrada, 2, 0, QStringLiteral("Data Entrada"));
    poe(quando->rozHora, 2, 4, QStringLiteral("Hora"));
    poe(cntr->rozDTManuf, 3, 0, QStringLiteral("Data Fabric."));
    poe(cntr->txtMGW, 3, 4, QStringLiteral("MGW"));
    poe(mot->txtPlaca, 4, 0, QStringLiteral("Placa Veiculo"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 4, 4, 2);
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 4, 6, 2);
    txtBl = caixa(QStringLiteral("txtBl"), 15, 5, 0, QStringLiteral("Nº BL"));
    poe(mot->txtCodTransp, 5, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 5, 6, 1, 2);
    poe(mot->txtRg, 6, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 6, 4, QStringLiteral("Motorista"), 3);
    poeNavioEViagem(7, 10);
    txtPortoOrig = caixa(QStringLiteral("txtPortoOrig"), 0, 8, 0, QStringLiteral("Porto Origem"));
    porto_ = par(txtPortoOrig, QStringLiteral("cboPortoOrig"), 8, 2,
                 parPorto(), QStringLiteral("Nome do porto de origem"));
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 8, 4, 2);
    poeCliente(9, QStringLiteral("Importador"), QStringLiteral("Nome do importador"));
    poeDeposito(9, 4, QStringLiteral("Depósito"));
    poeObservacaoEIntercambio(QStringLiteral("Nº Intercambio"), 1);
    // These lists search a text of blanks; the ship list does nothing with one.
    for (ParCodigoNome* p : {mot->transportadora, porto_, cliente_})
        p->brancosContamComoTexto();
    lblModalidade = new QLabel(QStringLiteral("P O R T O"), fraRecebimento);
    lblModalidade->setObjectName(QStringLiteral("lblModalidade"));
    descreveMostrador(lblModalidade, QStringLiteral("Modalidade"));
    lblModalidade->setVisible(false);
    grade->addWidget(lblModalidade, 11, 4, 1, 2);

    ordem({cntr->txtCntr, cntr->txtTpCntr, cntr->cboTpCntr, txtCodArm, armador_->combo(), cntr->txtTara, quando->rozDTPEntrada,
           quando->rozHora, cntr->rozDTManuf, cntr->txtMGW, mot->txtPlaca, chkHandling, chkFixa, txtBl, mot->txtCodTransp, mot->cboTransp,
           mot->txtRg, mot->txtMotorista, txtCodNav, navio_->combo(), txtViagem, txtPortoOrig, porto_->combo(), chkImpress, txtCodCliente,
           cliente_->combo(), txtDepot, deposito_->combo(), txtObs, cmdGravar, cmdSair, cmdLimpar});

    // What Limpa keeps with "Fixar os dados" stays for the next unit also when a look-up filled it.
    fixaComOsDados(chkFixa, {mot->txtCodTransp, txtCodNav, txtViagem, txtPortoOrig, txtCodCliente, txtDepot});

    // The truck check's pre-registration belongs to the plate it accepted it for.
    connect(mot->txtPlaca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != placaLembrada_)
            esquecePreCadastro();
    });
    abreTela();
}

void frmRecDescImpNew::esqueceUnidade()
{
    FormDevolucao::esqueceUnidade();
    mostraModalidade({});
    esquecePreCadastro();
}

void frmRecDescImpNew::esquecePreCadastro()
{
    placaLembrada_.clear();
    precadId_ = 0;
    overData_ = QDateTime();
}

qint64 frmRecDescImpNew::visitaDaTela() const
{
    return numeroLembrado_ == cntr->txtCntr->text() ? crunId_ : 0;
}

void frmRecDescImpNew::mostraModalidade(const QString& marca)
{
    const QString m = marca.trimmed();
    if (m == QLatin1String("PA") || m == QLatin1String("PO")) {
        marca_ = m;
        lblModalidade->setText(m == QLatin1String("PA") ? QStringLiteral("P O R T A") : QStringLiteral("P O R T O"));
        lblModalidade->setVisible(true);
    } else {
        marca_.clear();
        lblModalidade->setVisible(false);
    }
}

void frmRecDescImpNew::Limpa()
{
    cntr->txtCntr->clear();
    cntr->txtTara->clear();
    cntr->tipo->limpa();
    armador_->limpa();
    PreencheDataHora();
    lblInter->clear();
    if (!chkFixa->isChecked()) {
        mot->transportadora->limpa();
        navio_->limpa();
        txtViagem->clear();
        porto_->limpa();
        cliente_->limpa();
        deposito_->limpa();
    }
    mot->limpa();
    cntr->txtMGW->clear();
    txtBl->clear();
    txtObs->clear();
    chkHandling->setChecked(false);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The container check

bool frmRecDescImpNew::procuraUnidade(const QString& numero, Ampulheta& ampulheta)
{
    QLineEdit* txtCntr = cntr->txtCntr;
    esqueceUnidade();
    if (naRelacaoDeDescarga(numero, ampulheta))
        return false;
    CopiaClipboard(txtCntr);
    PreencheDataHora();
    numeroLembrado_ = numero;

    db::Connection& c = banco();
    static const QStringList colunasCorrigidas =
        colunasDaEntradaCorrigida({"NAV_ID_IN", "VIAGEM_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "CLIENTE_ID_IN", "CRUN_HANDLING_IN",
                                   "MOTO_ID_IN", "CRUN_BL", "PORT_ID_IN", "CRUN_MARCA_IN"});
    if (std::optional<dados::EntradaRegistrada> e = leEntradaParaCorrecao(c, numero, colunasCorrigidas)) {
        // A visit that records no gate-in activity (read as 0) is loaded for correction as an import
        // return.
        if (e->atividade == 0)
            e->atividade = dados::kEntradaImportacao;
        cntrId_ = e->cntrId;
        crunId_ = e->crunId;
        // The stored visit's unit: a value it lacks empties the box (nothing of the unit shown before stays).
        cntr->mostraUnidadeGravada(e->tara, e->payload, e->fabricacao);
        precadId_ = e->precadId.value_or(0);
        mostraModalidade(e->marca);
        cmdGravar->setEnabled(true);
        if (!aceitaVisitaAberta(*cntr, *e, dados::kEntradaImportacao, ampulheta, [&] {
                cntr->txtTara->clear();
                txtCntr->clear();
                armador_->limpa();
            }))
            return false;
        Ampulheta carregando;
        carregaVisita(*e);
        return true;
    }
    // A new entry leaves Gravar as it was (off after a refused visit of another activity, until the
    // truck check or a correction turns it on).
    // The truck check inside the pre-fill may refuse the pre-registration and clear the screen; the
    // check of the number still goes on to the instruction.
    preencheDoCadastro(numero);
    return true;
}

void frmRecDescImpNew::preencheDoCadastro(const QString& numero)
{
    db::Connection& c = banco();
    if (const std::optional<dados::UnidadeRegistrada> u = dados::leUnidade(c, numero)) {
        cntrId_ = u->cntrId;
        cntr->mostraUnidade(*u);
    }
    // The truck that brings it back: its import-return pre-registration.
    if (const QString placa = dados::placaPreCadastroImportacao(c, numero); !placa.isEmpty()) {
        preenchimento_->preenche(mot->txtPlaca, placa, Preenchimento::Modo::NovaLinha);
        conferePlaca();
        cntr->txtTara->setFocus(Qt::OtherFocusReason);
    }
    quando->rozDTPEntrada->setText(c.agoraServidor().toString(QStringLiteral("dd/MM/yyyy")));
}

void frmRecDescImpNew::carregaVisita(const dados::EntradaRegistrada& e)
{
    // A correction shows the stored visit whole: a value it lacks, null or blank, empties its box; a
    // text wider than its box is shown (and saved back) whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& p = *preenchimento_;
    p.preenche(txtBl, limpo(e.bl), correcao);
    mostraHandlingGravado(*chkHandling, e.handling);
    mostraCodigos(correcao, {{cntr->tipo, e.typeCode}, {armador_, e.armCode}, {cliente_, e.clienteCode}, {mot->transportadora, e.transpCode},
                             {navio_, e.navCode}, {porto_, e.portCode}, {deposito_, e.depotCode}});
    p.preenche(lblInter, e.intercambio ? QVariant(QString::number(*e.intercambio)) : QVariant(), correcao);
    p.preenche(mot->txtMotorista, e.motorista.trimmed().toUpper(), correcao);
    p.preenche(mot->txtRg, e.motoCpf, correcao);
    if (!e.motoCpf.isEmpty())
        mot->mostraMotorista(e.motoCpf, e.motoId.value_or(0), e.motoNome);
    p.preenche(txtViagem, e.viagem.trimmed().toUpper(), correcao);
    // The visit's plate: the truck check has nothing to say about it until the clerk changes it.
    placaLembrada_ = e.placa.trimmed().toUpper();
    p.preenche(mot->txtPlaca, placaLembrada_, correcao);
    p.preenche(txtObs, e.observacao.trimmed().toUpper(), correcao);
    quando->mostra(e.dataEntrada);
}

// ---------------------------------------------------------------------------------------------------
// The truck check

void frmRecDescImpNew::conferePlaca()
{
    if (mot->txtPlaca->text().isEmpty())
        return;
    const QString placa = mot->txtPlaca->text();
    esquecePreCadastro();
    db::Connection& c = banco();
    Ampulheta ampulheta;
    const std::optional<dados::PreCadastroImportacao> p = dados::preCadastroImportacao(c, limpo(placa), limpo(cntr->txtCntr->text()));
    const auto refusa = [&](const QString& mensagem) {
        ampulheta.restaura();
        aviso(mensagem);
        esquecePreCadastro();
        Limpa();
    };
    if (!p) {
        ampulheta.restaura();
        return placaSemPreCadastro(placa, visitaDaTela() == 0);
    }
    if (p->situacao.autorizacao == QLatin1String("F"))
        return refusa(dados::kSemAutorizacaoRecebimento);
    if (!p->autorizacaoNula)
        cmdGravar->setEnabled(true);
    mostraModalidade(p->marca);
    if (const QString falha = dados::falhaDoPreCadastro(p->situacao); !falha.isEmpty())
        return refusa(falha);

    // The pre-registration pre-fills the new visit: a value stored blank is written (an empty box), a
    // null one leaves the box.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    mostraLinhaEMotorista(*armador_, *mot, p->armCode, p->transpCode, p->motorista, p->cpf);
    preenchimento_->preenche(txtBl, opcional(p->bl), novaLinha);
    mostraCodigos(novaLinha, {{navio_, p->navCode}, {porto_, p->portCode}, {cliente_, p->clienteCode}});
    preenchimento_->preenche(txtViagem, opcional(p->viagem), novaLinha);
    if (dados::entradaAntesDoPreCadastro(quando->dataHora(), p->data))
        return refusa(dados::kEntradaAntesDoPreCadastro);
    preenchimento_->preenche(deposito_, codigoLido(p->depotCode), novaLinha);
    placaLembrada_ = placa;
    precadId_ = p->precadId;
    overData_ = p->overData;
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmRecDescImpNew::confereGravacao()
{
    const auto vazio = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    if (!confereContainerDataDeposito(*cntr, *quando, *deposito_, txtDepot))
        return false;
    if (!confereEscolhas({Escolha::Navio, Escolha::Cliente}))
        return false;
    if (!porto_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Porto de Origem !"), txtPortoOrig);
    if (!confereEscolhas({Escolha::Transportadora, Escolha::Tipo}))
        return false;
    if (!confereCpfAoGravar(*mot))
        return false;
    if (vazio(mot->txtMotorista))
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot->txtMotorista);
    if (vazio(mot->txtPlaca))
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot->txtPlaca);
    if (!ValidaPlaca(mot->txtPlaca->text().trimmed().toUpper()))
        return recusa(QStringLiteral("Placa Invalida !"), mot->txtPlaca);
    if (!confereEscolhas({Escolha::Armador}))
        return false;
    if (txtCodArm->text().trimmed() == QLatin1String("MSC") && vazio(txtBl))
        return recusa(QStringLiteral("Por favor informe o Numero do B/L !"));
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;
    const QString numero = cntr->numero();
    const bool mesmaUnidade = numeroLembrado_ == numero;
    const qint64 precadTela = mesmaUnidade ? precadId_ : 0;
    if (precadTela > 0 && !confereDataDoPreCadastro(entrada, precadTela))
        return false;
    // An empty tare or MGW box of a unit the register already holds is refused: saved as 0 it would
    // write over the unit's own unseen. A new unit's goes in as 0.
    const bool semTara = cntr->txtTara->text().trimmed().isEmpty();
    if (mesmaUnidade && cntrId_ != 0 && semTara)
        return recusa(QStringLiteral("Por favor digite a Tara !"), cntr->txtTara);
    if (mesmaUnidade && cntrId_ != 0 && cntr->txtMGW->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o MGW !"), cntr->txtMGW);
    const auto numeros = confereNumerosDaUnidade(*cntr, numero);
    if (!numeros)
        return false;
    if (!cntr->fabricacaoVazia() && !cntr->fabricacao().isValid()) {
        informacao(QStringLiteral("Por favor informe uma data de fabricação válida !"));
        cntr->rozDTManuf->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // The number as it is saved, and everything the writes need, taken now. What the checks accepted
    // goes only with the unit (and plate) they accepted it for.
    dados::DevolucaoImportacao& d = devolucao_;
    d = dados::DevolucaoImportacao{};
    preencheDevolucao(d, numero, entrada, *numeros, QString());
    // An empty tare gives a new row 0 and never writes over a row the register holds by then.
    d.mantemTara = semTara;
    d.navId = navio_->id().toLongLong();
    d.portId = porto_->id().toLongLong();
    d.clienteId = cliente_->id().toLongLong();
    d.viagem = txtViagem->text();
    d.bl = txtBl->text();
    d.precadIdTela = precadTela;
    d.marca = mesmaUnidade ? marca_ : QString();
    d.overData = mesmaUnidade && placaLembrada_ == mot->txtPlaca->text() ? overData_ : QDateTime();
    gravada_ = dados::DevolucaoImportacaoGravada{};
    return true;
}

void frmRecDescImpNew::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaDevolucaoImportacao(c, devolucao_);
}

void frmRecDescImpNew::numeraMovimento(db::Connection& c)
{
    dados::numeraDevolucaoImportacao(c, gravada_);
}

}  // namespace qv
