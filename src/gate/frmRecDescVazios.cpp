#include "gate/frmRecDescVazios.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Preenchimento.h"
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
#include <QScopedValueRollback>

namespace qv {

using portaria::BlocoContainer;
using portaria::BlocoDataHora;
using portaria::BlocoMotorista;

frmRecDescVazios::frmRecDescVazios(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmRecDescVazios"), QStringLiteral("Recebimento de Descarga de Vazios"))
{
    cntr = new BlocoContainer(fraRecebimento, {.tiposDeNumeroCurto = {QStringLiteral("GENS")}});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::TransportadoraPrimeiro);
    filtroAlfanumerico(mot->txtPlaca);
    quando = new BlocoDataHora(fraRecebimento, BlocoDataHora::Verificacao::Tolerante, cmdLimpar, cmdSair);
    txtCntr = cntr->txtCntr;
    txtTpCntr = cntr->txtTpCntr;
    txtTara = cntr->txtTara;
    txtMGW = cntr->txtMGW;

    poe(txtCntr, 0, 0, QStringLiteral("Container Nº"));
    poe(txtTpCntr, 0, 4, QStringLiteral("Tipo "));
    grade->addWidget(cntr->cboTpCntr, 0, 6, 1, 2);
    txtCodArm = caixa(QStringLiteral("txtCodArm"), 0, 1, 0, QStringLiteral("Armador/Leasing"));
    armador_ = par(txtCodArm, QStringLiteral("cboArm"), 1, 2,
                   {.tabela = QStringLiteral("ARMADOR"), .campoCodigo = QStringLiteral("ARM_CODE"), .campoNome = QStringLiteral("ARM_NOME"),
                    .campoId = QStringLiteral("ARM_ID"), .condicao = QStringLiteral("ARM_ATIVO='T' and ARM_COMPLETED is null")},
                   QStringLiteral("Nome do armador"));
    poe(txtTara, 1, 4, QStringLiteral("Tara"));
    poe(quando->rozDTPEntrada, 2, 0, QStringLiteral("Data Entrada"));
    poe(quando->rozHora, 2, 4, QStringLiteral("Hora"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 2, 6, 2);
    poe(txtMGW, 3, 0, QStringLiteral("MGW"));
    txtCodNav = caixa(QStringLiteral("txtCodNav"), 10, 3, 4, QStringLiteral("Navio"));
    navio_ = par(txtCodNav, QStringLiteral("cboNavio"), 3, 6,
                 parNavio(), QStringLiteral("Nome do navio"));
    txtViagem = caixa(QStringLiteral("txtViagem"), 10, 4, 0, QStringLiteral("Viagem"));
    filtroAlfanumerico(txtViagem);
    txtPortoOrig = caixa(QStringLiteral("txtPortoOrig"), 0, 4, 4, QStringLiteral("Porto Origem"));
    porto_ = par(txtPortoOrig, QStringLiteral("cboPortoOrig"), 4, 6,
                 parPorto(), QStringLiteral("Nome do porto de origem"));
    poe(cntr->rozDTManuf, 5, 0, QStringLiteral("Data Fabric."));
    txtTerminal = caixa(QStringLiteral("txtTerminal"), 0, 5, 4, QStringLiteral("Terminal"));
    terminal_ = par(txtTerminal, QStringLiteral("cboTerminal"), 5, 6,
                    {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"),
                     .campoNome = QStringLiteral("TERM_NOME"), .campoId = QStringLiteral("TERM_ID"),
                     .condicao = QStringLiteral("TERM_COMPLETED is null")},
                    QStringLiteral("Nome do terminal"));
    txtDoc = caixa(QStringLiteral("txtDoc"), 20, 6, 0, QStringLiteral("Solicit.Serviço"));
    txtDepot = caixa(QStringLiteral("txtDepot"), 0, 6, 4, QStringLiteral("Deposito"));
    deposito_ = par(txtDepot, QStringLiteral("cboDepot"), 6, 6,
                    parDepositoEmUso(), QStringLiteral("Nome do depósito"));
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 7, 0, 2);
    poe(mot->txtCodTransp, 7, 4, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 7, 6, 1, 2);
    poe(mot->txtPlaca, 8, 0, QStringLiteral("Placa Veiculo"));
    poe(mot->txtRg, 8, 4, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 9, 0, QStringLiteral("Motorista"), 3);
    txtObs = observacao(QStringLiteral("txtObs"), 200, 10, 0, QStringLiteral("Observação .:"), 7);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 11, 0, 2);
    lblInter = rotuloIntercambio(QStringLiteral("Número do intercâmbio"));
    grade->addWidget(lblInter, 11, 4, 1, 2);
    grade->setColumnStretch(7, 1);
    // What Limpa keeps with "Fixar os dados" stays for the next unit of the same discharge also when
    // the discharge list, the pre-registration or a loaded visit filled it (Handling Free included).
    fixaComOsDados(chkFixa, {txtCodArm, txtCodNav, txtViagem, txtPortoOrig, txtTerminal, txtDoc, txtDepot, mot->txtCodTransp, chkHandling});

    ordem({txtCntr, txtTpCntr, cntr->cboTpCntr, txtCodArm, armador_->combo(), txtTara, quando->rozDTPEntrada, quando->rozHora, chkFixa,
           txtMGW, txtCodNav, navio_->combo(), txtViagem, txtPortoOrig, porto_->combo(), cntr->rozDTManuf, txtTerminal,
           terminal_->combo(), txtDoc, txtDepot, deposito_->combo(), chkImpress, mot->txtCodTransp, mot->cboTransp, mot->txtPlaca,
           mot->txtRg, mot->txtMotorista, txtObs, cmdGravar, cmdSair, cmdLimpar, chkHandling});
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    for (ParCodigoNome* p : {navio_, porto_, mot->transportadora})
        p->brancosContamComoTexto();

    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!limpando_ && t != numeroLembrado_)
            esquece();
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        try {
            Limpa();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        txtCntr->setFocus(Qt::OtherFocusReason);
    });

    try {
        PreencheDataHora();
        selecionaDepositoDoUsuario(*deposito_);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmRecDescVazios::PreencheDataHora()
{
    quando->preenche();
}

void frmRecDescVazios::esquece()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = scntrId_ = 0;
    esqueceCorrecao();
}

void frmRecDescVazios::Limpa()
{
    // Clearing the screen keeps the visit, unit and list row the last container check accepted: the
    // next check (or a new number typed) replaces them.
    {
        const QScopedValueRollback<bool> guarda(limpando_, true);
        cntr->limpa();
    }
    mot->limpa();
    lblInter->clear();
    txtObs->clear();
    PreencheDataHora();
    if (!chkFixa->isChecked()) {
        chkHandling->setChecked(false);
        armador_->limpa();
        deposito_->limpa();
        navio_->limpa();
        porto_->limpa();
        mot->transportadora->limpa();
        terminal_->limpa();
        txtViagem->clear();
        txtDoc->clear();
    }
    cmdGravar->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------
// The container check

void frmRecDescVazios::procuraContainer(QWidget* novoFoco)
{
    const std::optional<QString> procurado = numeroProcurado(*cntr, novoFoco);
    if (!procurado)
        return;
    const QString& numero = *procurado;
    Ampulheta ampulheta;
    if (!numeroAceito(*cntr, numero, ampulheta))
        return;
    // A new look-up: nothing the previous unit filled in stays, but for what the clerk typed.
    preenchimento_->novaConsulta();
    PreencheDataHora();
    CopiaClipboard(txtCntr);
    numeroLembrado_ = numero;
    db::Connection& c = banco();

    static const QStringList colunasCorrigidas = colunasDaEntradaCorrigida(
        {"SOLIC_SERV_IN", "NAV_ID_IN", "VIAGEM_IN", "PORT_ID_IN", "TRANSP_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "CRUN_HANDLING_IN",
         "TERM_ID_IN", "MOTO_ID_IN"});
    if (const std::optional<dados::EntradaRegistrada> e = leEntradaParaCorrecao(c, numero, colunasCorrigidas)) {
        cntrId_ = e->cntrId;
        crunId_ = e->crunId;
        scntrId_ = 0;
        // The stored visit's unit: a value it lacks empties the box (nothing of the unit shown before stays).
        cntr->mostraUnidadeGravada(e->tara, e->payload, e->fabricacao);
        cmdGravar->setEnabled(true);
        if (!aceitaVisitaAberta(*cntr, *e, dados::kEntradaDescarga, ampulheta, [this] {
                txtTara->clear();
                txtCntr->clear();
                armador_->limpa();
                cntr->tipo->limpa();
            }))
            return;
        Ampulheta carregando;
        if (!carregaVisita(*e)) {
            carregando.restaura();
            ampulheta.restaura();
            erro(QStringLiteral("A visita carregada não tem %1 selecionado: a lista de descarga não pôde ser lida !")
                     .arg(!armador_->temEscolha() ? QStringLiteral("Armador") : QStringLiteral("Navio")));
            return;
        }
    } else {
        const QString recusa = VerificaPreCadReceb(c, numero, dados::kEntradaDescarga);
        if (!recusa.isEmpty()) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container na tela do Pré-Cadastro - ") + recusa);
            txtCntr->clear();
            Limpa();
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
        cmdGravar->setEnabled(true);
        crunId_ = 0;
        scntrId_ = 0;
        // A check inside the pre-fill may have stopped the entry (the screen is cleared then): no
        // instruction is shown for a unit that does not come in.
        if (!preencheDaDescarga(numero))
            return;
    }
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero))
        plan::MostraInstrucao(*inst);
}

bool frmRecDescVazios::preencheDaDescarga(const QString& numero)
{
    db::Connection& c = banco();
    cntrId_ = 0;
    if (const std::optional<dados::UnidadeRegistrada> u = dados::leUnidade(c, numero)) {
        cntrId_ = u->cntrId;
        cntr->mostraUnidade(*u);
    }
    if (cntrId_ <= 0)
        return true;
    const std::optional<dados::LinhaDescarga> l = dados::linhaDescargaDoContainer(c, cntrId_);
    if (!l)
        return true;
    // Each value the list holds, blank ones too (a blank remark or voyage is written as it is); only a
    // null one leaves its box.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    Preenchimento& f = *preenchimento_;
    f.preenche(armador_, opcional(l->armCode), novaLinha);
    // The list's remark column is wider than the visit's: the box shows what the visit can hold, so the
    // save writes what the clerk sees instead of failing on a longer remark.
    constexpr int kLarguraObsIn = 400;
    f.preenche(txtObs, opcional(l->observacao ? std::optional<QString>(l->observacao->left(kLarguraObsIn)) : std::nullopt), novaLinha);
    f.preenche(txtViagem, opcional(l->viagem), novaLinha);
    f.preenche(porto_, opcional(l->portCode), novaLinha);
    f.preenche(navio_, opcional(l->navCode), novaLinha);
    f.preenche(terminal_, opcional(l->termCode), novaLinha);
    PreencheDataHora();
    f.preenche(txtDoc, codigoLido(l->solicitacao), novaLinha);
    scntrId_ = l->scntrId;

    // The truck that brings it: its discharge pre-registration.
    if (const std::optional<dados::PreCadastroDescarga> p = dados::preCadastroDescarga(c, numero)) {
        f.preenche(mot->transportadora, opcional(p->transpCode), novaLinha);
        if (p->placa) {
            f.preenche(mot->txtPlaca, *p->placa, novaLinha);
            conferePlaca();
        }
        if (mot->txtRg->text().trimmed().isEmpty() && p->cpf) {
            f.preenche(mot->txtRg, *p->cpf, novaLinha);
            mot->confereCpf();
        }
        if (p->status == QLatin1String("WS") || p->status == QLatin1String("WE")) {
            aviso(QtdItensPreEstimativa(c, p->precadId) > 0 ? QStringLiteral("Container sem Estimativa Finalizada !")
                                                             : QStringLiteral("Container Aguardando Vistoria no Pre-Cadastro !"));
            Limpa();
            return false;
        }
        f.preenche(deposito_, opcional(p->depotCode), novaLinha);
        if (p->recusa == QLatin1String("T")) {
            aviso(QStringLiteral("Container com Recusa !"));
            Limpa();
            return false;
        }
    }
    txtTara->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmRecDescVazios::carregaVisita(const dados::EntradaRegistrada& e)
{
    // A correction shows the stored visit whole: a value it lacks, null or blank, empties its box, so
    // that nothing of the unit shown before is saved over it.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& f = *preenchimento_;
    f.preenche(cntr->tipo, e.typeCode, correcao);
    mostraHandlingGravado(*chkHandling, e.handling);
    f.preenche(armador_, e.armCode, correcao);
    // The service request wins over the document when it is there.
    f.preenche(txtDoc, !e.solicitacao.isNull() ? e.solicitacao.trimmed().toUpper() : e.documento, correcao);
    f.preenche(mot->transportadora, e.transpCode, correcao);
    f.preenche(terminal_, e.termId ? e.termCode : QString(), correcao);
    f.preenche(navio_, e.navCode, correcao);
    f.preenche(porto_, e.portCode, correcao);
    f.preenche(lblInter, e.intercambio ? QVariant(QString::number(*e.intercambio)) : QVariant(), correcao);
    f.preenche(mot->txtMotorista, e.motorista.trimmed().toUpper(), correcao);
    f.preenche(mot->txtRg, e.motoCpf, correcao);
    if (!e.motoCpf.isEmpty())
        mot->mostraMotorista(e.motoCpf, e.motoId.value_or(0), e.motoNome);
    f.preenche(txtViagem, e.viagem.trimmed().toUpper(), correcao);
    f.preenche(mot->txtPlaca, e.placa.trimmed().toUpper(), correcao);
    f.preenche(txtObs, e.observacao.trimmed().toUpper(), correcao);
    quando->mostra(e.dataEntrada);
    f.preenche(deposito_, e.depotCode, correcao);
    // The unit's row on the discharge list of the loaded line, ship and voyage. Without a line or a ship
    // chosen that row cannot be read: the caller says so and ends the check, with no instruction pop-up.
    scntrId_ = 0;
    if (!armador_->temEscolha() || !navio_->temEscolha())
        return false;
    scntrId_ = dados::linhaDescargaDaVisita(banco(), cntrId_, armador_->id().toLongLong(), navio_->id().toLongLong(),
                                            txtViagem->text());
    return true;
}

void frmRecDescVazios::conferePlaca()
{
    if (!mot->conferePlaca())
        return;
    if (crunId_ != 0)
        return;
    const QString placa = mot->txtPlaca->text();
    if (!navio_->temEscolha() || placa.trimmed().isEmpty())
        return;
    // The driver the ship's discharge schedule lists for this truck.
    Ampulheta ampulheta;
    // Overwritten, and emptied when the schedule lists no driver for the plate; a look-up's fill, which
    // the next unit's look-up empties.
    preenchimento_->preenche(mot->txtRg, CpfMotoristaScheduleImp(banco(), navio_->id().toLongLong(), txtViagem->text(), placa),
                             Preenchimento::Modo::Correcao);
    ampulheta.restaura();
    if (!mot->txtRg->text().trimmed().isEmpty())
        mot->confereCpf();
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmRecDescVazios::confereGravacao()
{
    if (!confereContainerDataDeposito(*cntr, *quando, *deposito_, txtDepot))
        return false;
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor Digite o Terminal do Container !"), txtTerminal);
    if (!cntr->tipo->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
    if (!navio_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
    if (!confereTaraMgwFabricacao(*cntr))
        return false;
    if (!porto_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Porto de Origem !"), txtPortoOrig);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    QDateTime entrada;
    if (!confereEntradaAoGravar(*quando, entrada))
        return false;
    const QString numero = cntr->numero();
    const auto numeros = confereNumerosDaUnidade(*cntr, numero);
    if (!numeros)
        return false;

    // The number as it is saved, and everything the writes need, taken now.
    escreveNumeroGravado(*cntr, numero, numeroLembrado_);
    dados::Descarga& d = descarga_;
    d = dados::Descarga{};
    preencheEntrada(d, numero, numeroLembrado_ == numero ? crunId_ : 0, entrada,
                    {*deposito_, *armador_, *cntr, *mot, *numeros, txtDoc->text(), *txtObs, *chkHandling});
    d.scntrId = numeroLembrado_ == numero ? scntrId_ : 0;
    d.termId = terminal_->id().toLongLong();
    d.navId = navio_->id().toLongLong();
    d.portId = porto_->id().toLongLong();
    d.viagem = txtViagem->text();
    gravada_ = dados::DescargaGravada{};
    return true;
}

void frmRecDescVazios::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaDescarga(c, descarga_);
}

void frmRecDescVazios::numeraMovimento(db::Connection& c)
{
    dados::numeraDescarga(c, gravada_);
}

std::optional<QString> frmRecDescVazios::traduzRecusa(const db::DbError& e)
{
    return dados::recusaVisitaAberta(banco(), e, descarga_.numero, dados::kEntradaDescarga);
}

void frmRecDescVazios::aposGravar()
{
    esquece();
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::Entrada);
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
