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
#include "containers/regras/MotoristasPortaria.h"
#include "containers/regras/PreCadRecebimento.h"
#include "gate/dados/Visitas.h"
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
    : FormDevolucao(pai, {.nome = QStringLiteral("frmRecVzExp"),
                          .titulo = QStringLiteral("Recebimento de Vazio Exportação (Cancelamento de Embarque)"),
                          .atividade = dados::kEntradaExportacao,
                          // Only a generator set may have a number of 10 characters or fewer.
                          .tiposDeNumeroCurto = {QStringLiteral("GENS")},
                          .ordemMotorista = BlocoMotorista::Ordem::CpfPrimeiro,
                          .verificacaoData = BlocoDataHora::Verificacao::Estrita,
                          .nomeDoArmador = QStringLiteral("ARM_NOME"),
                          // The tare box's warning has no exclamation mark; the MGW box takes any key.
                          .avisoDaTara = QStringLiteral("Somente numero"),
                          .filtraMgw = false})
{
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
    poeNavioEViagem(7, 4);
    poeCliente(8, QStringLiteral("Exportador"), QStringLiteral("Nome do exportador"));
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 10, 8, 4, QStringLiteral("Solicit.Serviço"));
    poeDeposito(9, 0, QStringLiteral("Deposito"));
    poeObservacaoEIntercambio(QStringLiteral("Número do intercâmbio"), 2);

    ordem({cntr->txtCntr, cntr->txtTpCntr, cntr->cboTpCntr, txtCodArm, armador_->combo(), cntr->txtTara, mot->txtPlaca, txtBkg,
           cntr->txtMGW, mot->txtCodTransp, mot->cboTransp, chkImpress, mot->txtRg, mot->txtMotorista, quando->rozDTPEntrada,
           quando->rozHora, chkHandling, cntr->rozDTManuf, txtCodNav, navio_->combo(), txtViagem, txtCodCliente, cliente_->combo(),
           txtSolicServ, txtDepot, deposito_->combo(), txtObs, cmdGravar, cmdSair, cmdLimpar});

    // A list holding only blanks is searched for the blanks.
    for (ParCodigoNome* p : {navio_, mot->transportadora, cliente_})
        p->brancosContamComoTexto();

    // Leaving the booking box for Sair checks nothing.
    aoPerderFoco(txtBkg, [this](QWidget* novoFoco) {
        if (novoFoco != cmdSair)
            confereBooking();
    });
    txtBkg->setEnabled(false);
    abreTela();
}

void frmRecVzExp::esqueceUnidade()
{
    FormDevolucao::esqueceUnidade();
    ultimaSaida_ = bkgId_ = 0;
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

bool frmRecVzExp::procuraUnidade(const QString& numero, Ampulheta& ampulheta)
{
    CopiaClipboard(cntr->txtCntr);
    if (naRelacaoDeDescarga(numero, ampulheta))
        return false;
    PreencheDataHora();
    esqueceUnidade();
    numeroLembrado_ = numero;

    db::Connection& c = banco();
    std::optional<dados::UltimaVisitaExportacao> v = dados::ultimaVisitaExportacao(c, numero);
    if (v && !v->completa && v->atividadeEntrada == dados::kEntradaExportacao) {
        // A correction: the snapshot first, then the read the screen shows (a change that lands
        // between the two is seen by the save as a change).
        static const QStringList colunasCorrigidas =
            colunasDaEntradaCorrigida({"NAV_ID_IN", "VIAGEM_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "CLIENTE_ID_IN",
                                       "CRUN_HANDLING_IN", "MOTO_ID_IN", "SOLIC_SERV_IN", "BKG_ID_CANCEL", "BKG_NUM_CANCEL"});
        retrataCorrecao(c, v->crunId, v->cntrId, colunasCorrigidas);
        v = dados::ultimaVisitaExportacao(c, numero);
        if (!v || v->crunId != retratoVisita_.id())
            esqueceCorrecao();
    }
    if (!v) {
        if (!semVisita(numero))
            return false;
    } else {
        cntrId_ = v->cntrId;
        cntr->mostraUnidade(v->tara, v->typeCode, v->payload, v->fabricacao);
        preenchimento_->preenche(armador_, codigoLido(v->armCode), Preenchimento::Modo::NovaLinha);
        if (v->completa) {
            if (!saidaCancelada(*v, numero))
                return false;
        } else {
            if (v->atividadeEntrada != dados::kEntradaExportacao) {
                ampulheta.restaura();
                aviso(!v->atividadeEntrada
                          ? QStringLiteral("Conteiner não entrou por cancelamento de exportação, ou entrou por outro tipo !!!")
                          : QStringLiteral("Conteiner entrou pôr (") + dados::nomeAtividade(c, *v->atividadeEntrada) + QStringLiteral(")!"));
                LimpaTelaExp();
                cmdGravar->setEnabled(false);
                return false;
            }
            ampulheta.restaura();
            aviso(QStringLiteral("Conteiner ja esta no Terminal !"));
            Ampulheta carregando;
            carregaCorrecao(*v);
        }
    }
    return numeroLembrado_ == numero;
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
        preenchimento_->preenche(mot->txtPlaca, p->placa, Preenchimento::Modo::NovaLinha);
        conferePlaca();
    }
    if (p->tipo != dados::kPreCadExportacao) {
        if (p->tipo == 0)
            aviso(QStringLiteral("Container no Pre-cadastro Importação  !"));
        return false;
    }
    // After the truck check, refused or not, the focus goes to the depot (a refusal has emptied the
    // number, so no instruction follows).
    txtDepot->setFocus(Qt::OtherFocusReason);
    return numeroLembrado_ == numero;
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
            preenchimento_->preenche(txtBkg, v.bkgNumero, Preenchimento::Modo::NovaLinha);
            txtBkg->setEnabled(false);
            bkgId_ = v.bkgId;
        } else {
            txtBkg->setEnabled(true);
        }
        cmdGravar->setEnabled(true);
    }
    if (bkgId_ > 0)
        txtObs->setPlainText(QStringLiteral("CANCELAMENTO DE EXPORTACAO BKG=") + txtBkg->text().trimmed());
    preenchimento_->preenche(txtViagem, codigoLido(v.viagemOut.toUpper()), Preenchimento::Modo::NovaLinha);
    mostraHandling(*chkHandling, v.handling);
    preenchimento_->preenche(txtSolicServ, codigoLido(v.solicitacao.toUpper()), Preenchimento::Modo::NovaLinha);
    mostraCodigos(Preenchimento::Modo::NovaLinha,
                  {{cliente_, v.clienteOut}, {mot->transportadora, v.transpOut}, {deposito_, v.depotCode}, {navio_, v.navOut}});
    if (!preCadastroPermite(numero))
        return false;
    cmdGravar->setEnabled(true);
    const std::optional<dados::PreCadastroDaUnidade> p =
        dados::preCadastroAbertoDaUnidade(banco(), numero, dados::kPreCadExportacao);
    if (p && !p->placaNula) {
        preenchimento_->preenche(mot->txtPlaca, p->placa, Preenchimento::Modo::NovaLinha);
        conferePlaca();
        txtDepot->setFocus(Qt::OtherFocusReason);
    }
    return numeroLembrado_ == numero;
}

void frmRecVzExp::carregaCorrecao(const dados::UltimaVisitaExportacao& v)
{
    // A correction shows the stored visit whole: a value it lacks, null or blank, empties its box; a
    // text wider than its box is shown (and saved back) whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& p = *preenchimento_;
    cntr->mostraUnidadeGravada(v.tara, v.payload, v.fabricacao);
    p.preenche(txtObs, v.observacao, correcao);
    p.preenche(lblInter, v.intercambio ? QVariant(QString::number(*v.intercambio)) : QVariant(), correcao);
    p.preenche(mot->txtMotorista, v.motorista.toUpper(), correcao);
    p.preenche(mot->txtRg, v.motoCpf, correcao);
    if (!v.motoCpf.isEmpty())
        mot->mostraMotorista(v.motoCpf, v.motoId.value_or(0), v.motoNome);
    p.preenche(txtViagem, v.viagemIn.toUpper(), correcao);
    p.preenche(mot->txtPlaca, v.placa.toUpper(), correcao);
    if (v.dataEntrada.isValid())
        quando->mostra(v.dataEntrada);
    crunId_ = v.crunId;
    bkgId_ = 0;
    ultimaSaida_ = 0;
    precadId_ = v.precadIdIn.value_or(0);
    p.preenche(txtSolicServ, v.solicitacao.toUpper(), correcao);
    mostraHandlingGravado(*chkHandling, v.handling);
    mostraCodigos(correcao, {{cliente_, v.clienteIn}, {mot->transportadora, v.transpIn}, {navio_, v.navIn}, {deposito_, v.depotCode}});
    // The booking typed at that gate-in; a correction never gives the unit back to it again.
    if (v.bkgIdCancel > 0) {
        const bool doBooking = v.bookingCancelExiste && !v.bkgNumeroCancel.isEmpty();
        if (doBooking)
            p.preenche(txtBkg, v.bkgNumeroCancel, correcao);
        txtBkg->setEnabled(!doBooking);
        cmdGravar->setEnabled(true);
    } else {
        p.preenche(txtBkg, v.bkgNumCancel, correcao);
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
    if (!p)
        return placaSemPreCadastro(placa, crunId_ == 0);
    if (const QString recusa = dados::recusaDoPreCadastroExportacao(c, *p); !recusa.isEmpty()) {
        aviso(recusa);
        LimpaTelaExp();
        return;
    }
    if (!p->autorizacaoNula)
        cmdGravar->setEnabled(true);
    precadId_ = p->precadId;
    mostraLinhaEMotorista(*armador_, *mot, p->armCode, p->transpCode, p->motorista, p->cpf);
    // The pre-registration pre-fills the new visit: a value stored blank is written (an empty box), a
    // null one leaves the box.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    mostraCodigos(novaLinha, {{navio_, p->navCode}, {cliente_, p->clienteCode}});
    // A pre-registration without a voyage leaves the one the cancelled release showed for this unit.
    if (p->viagem)
        preenchimento_->preenche(txtViagem, *p->viagem, novaLinha);
    preenchimento_->preenche(deposito_, codigoLido(p->depotCode), novaLinha);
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
    if (!confereEscolhas({Escolha::Tipo, Escolha::Armador, Escolha::Navio, Escolha::Cliente, Escolha::Transportadora}) ||
        !confereMotoristaAoGravar(*mot))
        return false;
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;
    // The truck's pre-registration as it stands now; the save looks it up again in its transaction.
    const QString placa = semApostrofos(mot->txtPlaca->text()).trimmed().toUpper().remove(QLatin1Char('-'));
    const qint64 precadTela = mesmaUnidade ? precadId_ : 0;
    qint64 precadId = precadTela;
    if (const std::optional<dados::PreCadastroExportacao> p = dados::preCadastroExportacao(banco(), placa, numero))
        precadId = p->precadId;
    if (!confereDataDoPreCadastro(entrada, precadId))
        return false;
    // An empty tare or MGW box of a unit the register already holds is refused: saved as 0 it would
    // write over the unit's own unseen. A new unit's goes in as 0.
    const bool semTara = cntr->txtTara->text().trimmed().isEmpty();
    if (cntrId != 0 && semTara)
        return recusa(QStringLiteral("Por favor digite a Tara !"), cntr->txtTara);
    if (cntrId != 0 && cntr->txtMGW->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o MGW !"), cntr->txtMGW);
    const auto numeros = confereNumerosDaUnidade(*cntr, numero);
    if (!numeros)
        return false;
    // A month typed that names no month is refused: read as none, it would leave the unit's stored
    // month (or none) in its place unseen.
    if (!cntr->fabricacaoVazia() && !cntr->fabricacao().isValid()) {
        informacao(QStringLiteral("Por favor informe uma data de fabricação válida !"));
        cntr->rozDTManuf->setFocus(Qt::OtherFocusReason);
        return false;
    }

    dados::DevolucaoExportacao& d = devolucao_;
    d = dados::DevolucaoExportacao{};
    preencheDevolucao(d, numero, entrada, *numeros, txtSolicServ->text());
    // An empty tare gives a new row 0 and never writes over a row the register holds by then.
    d.mantemTara = semTara;
    d.ultimaSaidaTela = mesmaUnidade ? ultimaSaida_ : 0;
    d.booking = semApostrofos(txtBkg->text()).trimmed();
    d.navId = navio_->id().toLongLong();
    d.clienteId = cliente_->id().toLongLong();
    d.viagem = txtViagem->text();
    d.precadIdTela = precadTela;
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

void frmRecVzExp::aposGravar()
{
    FormDevolucao::aposGravar();
    mot->txtCodTransp->setEnabled(true);
    mot->cboTransp->setEnabled(true);
}

}  // namespace qv
