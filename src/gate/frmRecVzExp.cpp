#include "gate/frmRecVzExp.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"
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

frmRecVzExp::frmRecVzExp(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmRecVzExp"), QStringLiteral("Recebimento de Vazio Exportação (Cancelamento de Embarque)"))
{
    // Only a generator set may have a number of 10 characters or fewer.
    cntr = new BlocoContainer(fraRecebimento, {.tiposDeNumeroCurto = {QStringLiteral("GENS")}});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::CpfPrimeiro);
    quando = new BlocoDataHora(fraRecebimento, BlocoDataHora::Verificacao::Estrita, cmdLimpar, cmdSair);

    poe(cntr->txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(cntr->txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 1, 0, QStringLiteral("Armador"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 1, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
                    .campoId = QStringLiteral("ARM_ID"),
                    .condicao = QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")},
                   QStringLiteral("Nome do armador"));
    poe(cntr->txtTara, 1, 4, QStringLiteral("Tara"));
    poe(mot->txtPlaca, 2, 0, QStringLiteral("Placa Veiculo"));
    txtBkg = caixa(QStringLiteral("txtBkg"), 15, 2, 4, QStringLiteral("Nº Booking"));
    poe(cntr->txtMGW, 2, 6, QStringLiteral("MGW"));
    poe(mot->txtCodTransp, 3, 0, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 3, 2, 1, 2);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 3, 4, 2);
    poe(mot->txtRg, 4, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 4, 4, QStringLiteral("Motorista"), 3);
    poe(quando->rozDTPEntrada, 5, 0, QStringLiteral("Data Entrada"));
    poe(quando->rozHora, 5, 4, QStringLiteral("Hora"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 5, 6, 2);
    poe(cntr->rozDTManuf, 6, 0, QStringLiteral("Data Fabric."));
    txtCodNav = caixa(QStringLiteral("txtCodNav"), 10, 7, 0, QStringLiteral("Navio"));
    navio_ = par(txtCodNav, QStringLiteral("cboNavio"), 7, 2,
                 parNavio(), QStringLiteral("Nome do navio"));
    txtViagem = caixa(QStringLiteral("txtViagem"), 4, 7, 4, QStringLiteral("Viagem"));
    filtroAlfanumerico(txtViagem);
    txtCodCliente = caixa(QStringLiteral("txtCodCliente"), 37, 8, 0, QStringLiteral("Exportador"));
    cliente_ = par(txtCodCliente, QStringLiteral("cboCliente"), 8, 2,
                   {.tabela = QStringLiteral("CLIENTES"), .campoCodigo = QStringLiteral("CLIENTE_CODE"),
                    .campoNome = QStringLiteral("CLIENTE_NOME"), .campoId = QStringLiteral("CLIENTE_ID"),
                    .condicao = QStringLiteral("CLIENTE_ATIVO is null"), .soComTexto = true},
                   QStringLiteral("Nome do exportador"));
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 10, 8, 4, QStringLiteral("Solicit.Serviço"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 9, 0, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 9, 2,
                    parDepositoEmUso(), QStringLiteral("Nome do depósito"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 10, 0, QStringLiteral("Observação .:"), 7);
    lblInter = rotuloIntercambio(QStringLiteral("Número do intercâmbio"));
    poe(lblInter, 11, 0, QStringLiteral("Nº Intercambio"), 2);
    grade->setColumnStretch(7, 1);

    ordem({cntr->txtCntr, cntr->txtTpCntr, cntr->cboTpCntr, txtCodArm, armador_->combo(), cntr->txtTara, mot->txtPlaca, txtBkg,
           cntr->txtMGW, mot->txtCodTransp, mot->cboTransp, chkImpress, mot->txtRg, mot->txtMotorista, quando->rozDTPEntrada,
           quando->rozHora, chkHandling, cntr->rozDTManuf, txtCodNav, navio_->combo(), txtViagem, txtCodCliente, cliente_->combo(),
           txtSolicServ, txtDepot, deposito_->combo(), txtObs, cmdGravar, cmdSair, cmdLimpar});

    // Everything a check accepted belongs to the number it accepted it for.
    connect(cntr->txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    aoPerderFoco(cntr->txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoPerderFoco(txtBkg, [this](QWidget*) { confereBooking(); });
    aoLimpar([this] {
        LimpaTelaExp();
        cntr->txtCntr->setFocus(Qt::OtherFocusReason);
        selecionaDepositoDoUsuario(*deposito_);
    });

    txtBkg->setEnabled(false);
    try {
        PreencheDataHora();
        selecionaDepositoDoUsuario(*deposito_);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    chkImpress->setChecked(true);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecVzExp::PreencheDataHora()
{
    quando->preenche();
}

void frmRecVzExp::esqueceUnidade()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = ultimaSaida_ = bkgId_ = precadId_ = 0;
}

void frmRecVzExp::LimpaTelaExp()
{
    chkHandling->setChecked(false);
    PreencheDataHora();
    deposito_->limpa();
    lblInter->clear();
    cntr->txtTara->clear();
    cntr->txtCntr->clear();
    cntr->tipo->limpa();
    txtBkg->clear();
    armador_->limpa();
    navio_->limpa();
    mot->transportadora->limpa();
    cliente_->limpa();
    txtViagem->clear();
    txtObs->clear();
    mot->limpa();
    txtSolicServ->clear();
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmRecVzExp::procuraContainer(QWidget* novoFoco)
{
    QLineEdit* txtCntr = cntr->txtCntr;
    const std::optional<QString> procurado = numeroProcurado(*cntr, novoFoco);
    if (!procurado)
        return;
    const QString& numero = *procurado;
    Ampulheta ampulheta;
    if (!numeroAceito(*cntr, numero, ampulheta))
        return;
    CopiaClipboard(txtCntr);
    db::Connection& c = banco();
    // A unit a ship brings is received by the discharge gate-in.
    if (ExisteScheduleCntr(c, numero)) {
        if (const QString navio = NavioViagemSchedule(c, numero); !navio.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container na Relação de Descarga, Navio/Viagem - ") + navio);
            LimpaTelaExp();
            return;
        }
    }
    PreencheDataHora();
    esqueceUnidade();
    numeroLembrado_ = numero;

    const std::optional<dados::UltimaVisitaExportacao> v = dados::ultimaVisitaExportacao(c, numero);
    if (!v) {
        if (!semVisita(numero))
            return;
    } else {
        cntrId_ = v->cntrId;
        cntr->mostraUnidade(v->tara, v->typeCode, v->payload, v->fabricacao);
        if (!v->armCode.isEmpty())
            armador_->mostraCodigo(v->armCode);
        if (v->completa) {
            if (!saidaCancelada(*v, numero))
                return;
        } else {
            if (v->atividadeEntrada != dados::kEntradaExportacao) {
                ampulheta.restaura();
                aviso(!v->atividadeEntrada
                          ? QStringLiteral("Conteiner não entrou por cancelamento de exportação, ou entrou por outro tipo !!!")
                          : QStringLiteral("Conteiner entrou pôr (") + dados::nomeAtividade(c, *v->atividadeEntrada) + QStringLiteral(")!"));
                LimpaTelaExp();
                cmdGravar->setEnabled(false);
                return;
            }
            ampulheta.restaura();
            aviso(QStringLiteral("Conteiner ja esta no Terminal !"));
            Ampulheta carregando;
            carregaCorrecao(*v);
        }
    }
    ampulheta.restaura();
    if (numeroLembrado_ != numero)
        return;
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero))
        plan::MostraInstrucao(*inst);
}

// Tells why the unit's open receipt pre-registration keeps it out and clears the screen; false then.
bool frmRecVzExp::preCadastroPermite(const QString& numero)
{
    const QString recusa = VerificaPreCadReceb(banco(), numero, dados::kEntradaExportacao);
    if (recusa.isEmpty())
        return true;
    aviso(QStringLiteral("Container na tela do Pré-Cadastro - ") + recusa);
    cntr->txtCntr->clear();
    LimpaTelaExp();
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
    return false;
}

// A unit without any visit here: it left through another terminal, so its booking is typed. False when
// the check ends here (no instruction is shown).
bool frmRecVzExp::semVisita(const QString& numero)
{
    db::Connection& c = banco();
    txtBkg->setEnabled(true);
    if (const std::optional<dados::UnidadeRegistrada> u = dados::leUnidade(c, numero)) {
        cntrId_ = u->cntrId;
        cntr->mostraUnidade(*u);
    }
    if (!preCadastroPermite(numero))
        return false;
    cmdGravar->setEnabled(true);
    const std::optional<dados::PreCadastroDaUnidade> p = dados::preCadastroAbertoDaUnidade(c, numero, std::nullopt);
    if (!p)
        return true;
    if (!p->placaNula) {
        mot->txtPlaca->setText(p->placa);
        conferePlaca();
    }
    if (p->tipo != dados::kPreCadExportacao) {
        if (p->tipo == 0)
            aviso(QStringLiteral("Container no Pre-cadastro Importação  !"));
        return false;
    }
    if (numeroLembrado_ == numero)
        txtDepot->setFocus(Qt::OtherFocusReason);
    return true;
}

// The newest visit is closed: only an export release (11 or 17) can be cancelled here. False when
// the entry stops.
bool frmRecVzExp::saidaCancelada(const dados::UltimaVisitaExportacao& v, const QString& numero)
{
    ultimaSaida_ = v.crunId;
    const bool exportacao =
        v.atividadeSaida && (*v.atividadeSaida == dados::kSaidaExportacao || *v.atividadeSaida == dados::kSaidaExportacaoInterna);
    if (!exportacao) {
        aviso(!v.atividadeSaida ? QStringLiteral("Conteiner não foi liberado para exportação, ou entrou por outro tipo !!!")
                                : QStringLiteral("Conteiner saiu pôr (") + dados::nomeAtividade(banco(), *v.atividadeSaida) +
                                      QStringLiteral(")!"));
        LimpaTelaExp();
        cmdGravar->setEnabled(false);
        return false;
    }
    if (v.bkgId > 0) {
        if (v.bookingExiste) {
            txtBkg->setText(v.bkgNumero);
            txtBkg->setEnabled(false);
            bkgId_ = v.bkgId;
        } else {
            txtBkg->setEnabled(true);
        }
        cmdGravar->setEnabled(true);
    }
    if (bkgId_ > 0)
        txtObs->setPlainText(QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=") + txtBkg->text().trimmed());
    if (!v.viagemOut.isEmpty())
        txtViagem->setText(v.viagemOut.toUpper());
    mostraHandling(*chkHandling, v.handling);
    if (!v.solicitacao.isEmpty())
        txtSolicServ->setText(v.solicitacao.toUpper());
    if (!v.clienteOut.isEmpty())
        cliente_->mostraCodigo(v.clienteOut);
    if (!v.transpOut.isEmpty())
        mot->transportadora->mostraCodigo(v.transpOut);
    if (!v.depotCode.isEmpty())
        deposito_->mostraCodigo(v.depotCode);
    if (!v.navOut.isEmpty())
        navio_->mostraCodigo(v.navOut);
    if (!preCadastroPermite(numero))
        return false;
    cmdGravar->setEnabled(true);
    const std::optional<dados::PreCadastroDaUnidade> p =
        dados::preCadastroAbertoDaUnidade(banco(), numero, dados::kPreCadExportacao);
    if (p && !p->placaNula) {
        mot->txtPlaca->setText(p->placa);
        conferePlaca();
        if (numeroLembrado_ == numero)
            txtDepot->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void frmRecVzExp::carregaCorrecao(const dados::UltimaVisitaExportacao& v)
{
    if (!v.observacao.isEmpty())
        txtObs->setPlainText(v.observacao);
    lblInter->setText(v.intercambio ? QString::number(*v.intercambio) : QString());
    if (!v.motorista.isEmpty())
        mot->txtMotorista->setText(v.motorista.toUpper());
    if (!v.motoCpf.isEmpty())
        mot->mostraMotorista(v.motoCpf, v.motoId.value_or(0), v.motoNome);
    if (!v.viagemIn.isEmpty())
        txtViagem->setText(v.viagemIn.toUpper());
    if (!v.placa.isEmpty())
        mot->txtPlaca->setText(v.placa.toUpper());
    if (v.dataEntrada.isValid())
        quando->mostra(v.dataEntrada);
    crunId_ = v.crunId;
    bkgId_ = 0;
    ultimaSaida_ = 0;
    precadId_ = v.precadIdIn.value_or(0);
    if (!v.solicitacao.isEmpty())
        txtSolicServ->setText(v.solicitacao.toUpper());
    mostraHandling(*chkHandling, v.handling);
    if (!v.clienteIn.isEmpty())
        cliente_->mostraCodigo(v.clienteIn);
    if (!v.transpIn.isEmpty())
        mot->transportadora->mostraCodigo(v.transpIn);
    if (!v.navIn.isEmpty())
        navio_->mostraCodigo(v.navIn);
    if (!v.depotCode.isEmpty())
        deposito_->mostraCodigo(v.depotCode);
    // The booking typed at that gate-in; a correction never gives the unit back to it again.
    if (v.bkgIdCancel > 0) {
        if (v.bookingCancelExiste && !v.bkgNumeroCancel.isEmpty()) {
            txtBkg->setText(v.bkgNumeroCancel);
            txtBkg->setEnabled(false);
        } else {
            txtBkg->setEnabled(true);
        }
        cmdGravar->setEnabled(true);
    } else if (!v.bkgNumCancel.isEmpty()) {
        txtBkg->setText(v.bkgNumCancel);
    }
}

// ---------------------------------------------------------------------------------------------------
// The booking box, the truck and its driver

void frmRecVzExp::confereBooking()
{
    if (!txtBkg->text().isEmpty())
        return;
    aviso(QStringLiteral("Favor Digitar o Numero do Booking !"));
    txtBkg->setFocus(Qt::OtherFocusReason);
}

void frmRecVzExp::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    const QString placa = mot->txtPlaca->text();
    db::Connection& c = banco();
    const std::optional<dados::PreCadastroExportacao> p =
        dados::preCadastroExportacao(c, placa, cntr->txtCntr->text().trimmed().toUpper());
    if (!p) {
        aviso(QStringLiteral("Placa do Caminhão (") + placa + QStringLiteral(") não esta no Pre-Cadastro !"));
        mot->txtMotorista->setFocus(Qt::OtherFocusReason);
        if (crunId_ == 0)
            LimpaTelaExp();
        return;
    }
    if (const QString recusa = dados::recusaDoPreCadastroExportacao(c, *p); !recusa.isEmpty()) {
        aviso(recusa);
        LimpaTelaExp();
        return;
    }
    if (!p->autorizacaoNula)
        cmdGravar->setEnabled(true);
    precadId_ = p->precadId;
    mostraLinhaEMotorista(*armador_, *mot, p->armCode, p->transpCode, p->motorista, p->cpf);
    if (!p->navCode.isEmpty())
        navio_->mostraCodigo(p->navCode);
    if (!p->clienteCode.isEmpty())
        cliente_->mostraCodigo(p->clienteCode);
    if (!p->viagem.isEmpty())
        txtViagem->setText(p->viagem);
    if (!p->depotCode.isEmpty())
        deposito_->mostraCodigo(p->depotCode);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmRecVzExp::confereGravacao()
{
    const auto vazio = [](const QLineEdit* c) { return c->text().trimmed().isEmpty(); };
    if (!confereContainerDataDeposito(*cntr, *quando, *deposito_, txtDepot))
        return false;
    const QString numero = cntr->numero();
    const bool mesmaUnidade = numeroLembrado_ == numero;
    const qint64 cntrId = mesmaUnidade ? cntrId_ : 0;
    const qint64 bkgId = mesmaUnidade ? bkgId_ : 0;
    if (cntrId == 0 && bkgId == 0) {
        if (vazio(txtBkg))
            return recusa(QStringLiteral("Container saiu por outro Terminal / favor Digitar o Nº do Booking !"), txtBkg);
        txtObs->setPlainText(dados::kObsSaidaOutroTerminal);
    }
    if (!cntr->tipo->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), cntr->txtTpCntr);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador do Container !"), txtCodArm);
    if (!navio_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
    if (!cliente_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Importador !"), txtCodCliente);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;
    // The truck's pre-registration as it stands now; the save looks it up again in its transaction.
    const QString placa = semApostrofos(mot->txtPlaca->text()).trimmed().toUpper().remove(QLatin1Char('-'));
    qint64 precadId = mesmaUnidade ? precadId_ : 0;
    if (const std::optional<dados::PreCadastroExportacao> p = dados::preCadastroExportacao(banco(), placa, numero))
        precadId = p->precadId;
    if (!ValidaDataPreCadReceb(banco(), entrada, precadId)) {
        aviso(dados::kEntradaAntesDoPreCadastro);
        LimpaTelaExp();
        return false;
    }
    const auto numeros = confereNumerosDaUnidade(*cntr, numero);
    if (!numeros)
        return false;

    escreveNumeroGravado(*cntr, numero, numeroLembrado_);
    dados::DevolucaoExportacao& d = devolucao_;
    d = dados::DevolucaoExportacao{};
    preencheEntrada(d, numero, mesmaUnidade ? crunId_ : 0, entrada,
                    {*deposito_, *armador_, *cntr, *mot, *numeros, txtSolicServ->text(), *txtObs, *chkHandling});
    d.ultimaSaidaTela = mesmaUnidade ? ultimaSaida_ : 0;
    d.booking = semApostrofos(txtBkg->text()).trimmed();
    d.navId = navio_->id().toLongLong();
    d.clienteId = cliente_->id().toLongLong();
    d.viagem = txtViagem->text();
    gravada_ = dados::DevolucaoExportacaoGravada{};
    return true;
}

void frmRecVzExp::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaDevolucaoExportacao(c, devolucao_);
}

void frmRecVzExp::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraDevolucaoExportacao(c, gravada_);
}

std::optional<QString> frmRecVzExp::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, devolucao_.numero, dados::kEntradaExportacao);
}

void frmRecVzExp::aposGravar()
{
    esqueceUnidade();
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::Entrada);
    LimpaTelaExp();
    mot->txtCodTransp->setEnabled(true);
    mot->cboTransp->setEnabled(true);
    cntr->txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
