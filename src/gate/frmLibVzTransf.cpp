#include "gate/frmLibVzTransf.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Agendamentos.h"
#include "containers/regras/Consultas.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Lacres.h"
#include "containers/regras/Reservas.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/Visitas.h"
#include "gate/frmRelTruckLibTransf.h"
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

using portaria::BlocoDataLiberacao;
using portaria::BlocoMotorista;

namespace {

bool vazia(const QLineEdit* c)
{
    return c->text().trimmed().isEmpty();
}

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

}  // namespace

frmLibVzTransf::frmLibVzTransf(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmLibVzTransf"), QStringLiteral("Liberação para Transferencia entre Terminais"),
                   QStringLiteral("Liberação"))
{
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::SoCpf);
    mot->limpaCpfNaoCadastrado(true);
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Transferencia, cmdGravar, cmdLimpar, cmdSair);

    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Container Nº"));
    alvoF4(txtCntr);
    // F4 pastes whatever shift keys are held.
    f4ComModificadores(this);
    lblTpCntr = exibe(QStringLiteral("lblTpCntr"), 0, 2, QStringLiteral("Tipo"), Qt::AlignLeft | Qt::AlignVCenter, 2);
    lblTara = exibe(QStringLiteral("lblTara"), 0, 5, QStringLiteral("Tara"), Qt::AlignCenter);

    poe(data->rozDTPSaida, 1, 0, QStringLiteral("Data Saida"));
    poe(data->rozHora, 1, 2, QStringLiteral("Hora"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 1, 4, 2);

    lblArmador = exibe(QStringLiteral("lblArmador"), 2, 0, QStringLiteral("Armador"), Qt::AlignLeft | Qt::AlignVCenter, 3);
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 2, 4, 2);

    poe(mot->txtPlaca, 3, 0, QStringLiteral("Placa Veiculo"));
    lblInter = exibe(QStringLiteral("lblInter"), 3, 2, QStringLiteral("Nº Intercambio"), Qt::AlignCenter);
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 3, 4, 2);

    poe(mot->txtCodTransp, 4, 0, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 4, 2, 1, 4);

    poe(mot->txtRg, 5, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 5, 2, QStringLiteral("Motorista"), 4);

    txtPortoDesc = caixa(QStringLiteral("txtPortoDesc"), 0, 6, 0, QStringLiteral("Local"));
    porto_ = par(txtPortoDesc, QStringLiteral("cboPortoDesc"), 6, 2,
                 parPorto(), QStringLiteral("Nome do local"), 1);
    txtDoc = caixa(QStringLiteral("txtDoc"), 20, 6, 4, QStringLiteral("Doc.LEN/BKG"));

    txtTerminal = caixa(QStringLiteral("txtTerminal"), 0, 7, 0, QStringLiteral("Terminal"));
    terminal_ = par(txtTerminal, QStringLiteral("cboTerminal"), 7, 2,
                    {.tabela = QStringLiteral("TERMINAIS"), .campoCodigo = QStringLiteral("TERM_CODE"),
                     .campoNome = QStringLiteral("TERM_NOME"), .campoId = QStringLiteral("TERM_ID"),
                     .condicao = QStringLiteral("TERM_COMPLETED is null"), .soComTexto = true},
                    QStringLiteral("Nome do terminal"), 1);
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 20, 7, 4, QStringLiteral("Solicit.Serviço"));

    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 8, 0, QStringLiteral("Lacre Terminal"));
    txtLacreMaqui = caixa(QStringLiteral("txtLacreMaqui"), 20, 8, 2, QStringLiteral("Lacre Maquinário"));
    txtLacreVent = caixa(QStringLiteral("txtLacreVent"), 20, 8, 4, QStringLiteral("Lacre Ventilação"));
    txtObs = observacao(QStringLiteral("txtObs"), 200, 9, 0, QStringLiteral("Observação .:"), 5);
    grade->setColumnStretch(5, 1);

    ordem({txtCntr, data->rozDTPSaida, data->rozHora, chkFixa, chkImpress, mot->txtPlaca, mot->txtCodTransp, mot->cboTransp, mot->txtRg,
           mot->txtMotorista, txtPortoDesc, porto_->combo(), txtDoc, txtTerminal, terminal_->combo(), txtSolicServ, txtLacreTerm,
           txtLacreMaqui, txtLacreVent, txtObs, cmdGravar, cmdSair, cmdLimpar, chkHandling});
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    for (ParCodigoNome* p : {mot->transportadora, terminal_, porto_})
        p->brancosContamComoTexto();

    // What the look-up found belongs to the number it looked up; a pre-registration and its appointment
    // to the plate they came with.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    connect(mot->txtPlaca, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != placaDoPreCadastro_) {
            placaDoPreCadastro_.clear();
            precadId_ = agId_ = 0;
        }
    });
    aoPerderFoco(txtCntr, [this](QWidget*) { procuraContainer(); });
    aoPerderFoco(txtDoc, [this](QWidget*) { confereDocumento(); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoPerderFoco(txtLacreVent, [this](QWidget*) { confereLacreVentilacao(); });
    aoLimpar([this] { Limpa(); });
    // "Fixar os dados": the next unit's look-up keeps what the previous one filled into these boxes.
    const auto fixa = [this] { return chkFixa->isChecked(); };
    for (QWidget* w : std::initializer_list<QWidget*>{mot->txtPlaca, mot->txtMotorista, mot->txtRg, mot->txtCodTransp, txtTerminal, txtPortoDesc,
                                                      txtDoc, txtSolicServ, txtLacreTerm, txtLacreMaqui, txtLacreVent, txtObs, chkHandling})
        preenchimento_->mantem(w, fixa);

    try {
        data->atualiza();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    chkImpress->setChecked(true);
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

QLabel* frmLibVzTransf::exibe(const QString& nome, int linha, int coluna, const QString& rotulo, Qt::Alignment alinhamento, int vao)
{
    auto* l = new QLabel(fraRecebimento);
    l->setObjectName(nome);
    descreveMostrador(l, rotulo);
    l->setAlignment(alinhamento);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: blue; background-color: #e0e0e0; }"));
    l->setMinimumWidth(80);
    poe(l, linha, coluna, rotulo, vao);
    return l;
}

// ---------------------------------------------------------------------------------------------------
// Clearing

void frmLibVzTransf::esqueceUnidade()
{
    esqueceCorrecao();
    numeroLembrado_.clear();
    modo_ = Modo::Nenhum;
    crunId_ = typeId_ = 0;
    tamanho_.clear();
    armId_ = armIdEntrada_ = 0;
    prazos_ = {};
    data->defineEntrada({});
    bkgId_ = 0;
    placaDoPreCadastro_.clear();
    precadId_ = agId_ = 0;
}

void frmLibVzTransf::Limpa()
{
    txtCntr->clear();
    mot->limpa();
    txtDoc->clear();
    txtSolicServ->clear();
    txtLacreTerm->clear();
    txtLacreMaqui->clear();
    txtLacreVent->clear();
    txtObs->clear();
    porto_->limpa();
    terminal_->limpa();
    mot->transportadora->limpa();
    lblTpCntr->clear();
    lblTara->clear();
    lblArmador->clear();
    lblInter->clear();
    // A cleared screen holds no unit, document or truck.
    esqueceUnidade();
    chkHandling->setChecked(false);
    data->atualiza();
    cmdGravar->setEnabled(true);
}

void frmLibVzTransf::limpaAposGravar()
{
    data->atualiza();
    txtCntr->clear();
    mot->limpa();
    lblTpCntr->clear();
    lblTara->clear();
    lblInter->clear();
    agId_ = 0;
    if (!chkFixa->isChecked())
        Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The container look-up

void frmLibVzTransf::procuraContainer()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtTerminal, terminal_->combo(), chkFixa, chkImpress, data->rozDTPSaida,
                                                      mot->txtCodTransp, mot->cboTransp, mot->txtMotorista, mot->txtPlaca, txtLacreTerm,
                                                      txtLacreMaqui, txtObs, cmdGravar})
        w->setEnabled(true);
    // Each look-up starts from nothing: no visit, document or truck of an earlier unit goes on.
    esqueceUnidade();
    if (txtCntr->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);

    Ampulheta ampulheta;
    // A wrong number is told, each failed test in turn, and looked up all the same.
    if (numero.size() == 11) {
        const QStringList falhas = FalhasNumeroCntr(numero, TesteCntr::Completo);
        if (!falhas.isEmpty())
            ampulheta.restaura();
        for (const QString& falha : falhas)
            aviso(falha);
    }
    // What the previous look-up filled and the clerk did not type over goes with it.
    preenchimento_->novaConsulta();
    data->atualiza();
    if (!numero.isEmpty())
        CopiaClipboard(txtCntr);

    db::Connection& c = banco();
    std::optional<dados::VisitaDaLiberacao> v = dados::visitaDaLiberacao(c, numero, false);
    if (v && !v->aberta)
        // A correction: the release's columns the save writes, then the visit read again to show it.
        retrataSaidaCorrigida(c, v->crunId,
                              {"OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                               "LACRE_PORTA", "LACRE_MAQUINA", "LACRE_VENT", "ARM_ID_OUT", "BKG_ID", "CRUN_DOC_OUT", "PORT_ID_DESC_OUT",
                               "TERM_ID_OUT", "PRECAD_ID_OUT"},
                              [&] {
                                  v = dados::visitaDaLiberacao(c, numero, false);
                                  return v && !v->aberta ? v->crunId : 0;
                              });
    if (!v) {
        txtCntr->clear();
        ampulheta.restaura();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    numeroLembrado_ = numero;
    armId_ = v->armIdSaida.value_or(v->armId);
    crunId_ = v->crunId;
    placaDoPreCadastro_ = v->placaSaida;
    precadId_ = v->precadIdSaida.value_or(0);
    prazos_ = {v->vistoria, v->vistoriaOk, v->reparado};

    if (v->atividadeSaida && *v->atividadeSaida != dados::kSaidaTransferencia) {
        ampulheta.restaura();
        aviso(QStringLiteral("Conteiner saiu pôr (") + v->nomeAtividadeSaida + QStringLiteral(")!"));
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    armIdEntrada_ = v->armId;
    preenchimento_->preenche(lblArmador, codigoLido(v->armNome), Preenchimento::Modo::NovaLinha);
    typeId_ = v->typeId;
    tamanho_ = v->typeTam;
    ampulheta.restaura();
    if (v->aberta)
        carregaNova(*v);
    else
        carregaCorrecao(*v);
}

void frmLibVzTransf::carregaNova(const dados::VisitaDaLiberacao& v)
{
    db::Connection& c = banco();
    modo_ = Modo::Nova;
    const bool fixa = chkFixa->isChecked();
    if (!fixa) {
        data->atualiza();
        terminal_->limpa();
        mot->transportadora->limpa();
        mot->txtPlaca->clear();
        mot->txtMotorista->clear();
        txtObs->clear();
        txtLacreTerm->clear();
        txtLacreMaqui->clear();
    }
    aviso(QStringLiteral("Container no Status ( ") + v.statNome + QStringLiteral(" ) !"));
    // The unit's register rows pre-fill its tare and type, each only when it has one.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(lblTara, v.tara, novaLinha, textoDoNumero(v.tara));
    preenchimento_->preenche(lblTpCntr, codigoLido(v.typeCode), novaLinha, v.typeCode + QLatin1Char(' ') + v.typeDesc.left(30).trimmed());
    if (v.dataEntrada.isValid())
        data->defineEntrada(v.dataEntrada.date());
    const bool reefer = v.typeTipo == QLatin1String("R");
    txtLacreMaqui->setEnabled(reefer);
    txtLacreVent->setEnabled(reefer);
    // The truck's check may refuse the unit and clear the screen (its booking's segregation, the
    // document's line); the look-up still goes on for the visit it found, so its door seal, its
    // instruction, its shipment schedule and its survey moments are told all the same.
    const QString numero = numeroLembrado_;
    const qint64 crunId = crunId_;
    const portaria::PrazosDaVisita prazos = prazos_;
    if (!v.placaSaida.isEmpty()) {
        preenchimento_->preenche(mot->txtPlaca, v.placaSaida, novaLinha);
        conferePlaca();
    }
    if (!v.lacrePorta.isEmpty())
        preenchimento_->preenche(txtLacreTerm, v.lacrePorta, novaLinha);
    if (!fixa)
        data->atualizaHora();

    if (portaria::instrucaoPendenteBloqueia(c, numero, cmdGravar))
        return;
    // A unit planned for a shipment leaves by the shipment release.
    if (VerificaDestinoEmbarque(c, crunId)) {
        Limpa();
        return;
    }
    cmdGravar->setEnabled(true);
    if (const QString recusa = portaria::recusaDoPrazoNaConsulta(data->momento(), prazos); !recusa.isEmpty())
        aviso(recusa);
}

void frmLibVzTransf::carregaCorrecao(const dados::VisitaDaLiberacao& v)
{
    // A correction shows the stored release whole, through the fill place: a value it lacks, null or
    // blank, empties its box, so that nothing of the unit shown before (or kept by "Fixar os dados") is
    // saved over it, and a text wider than its box is shown and saved back whole.
    db::Connection& c = banco();
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    modo_ = Modo::Correcao;
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(lblInter, v.intercambioSaida ? QVariant(*v.intercambioSaida) : QVariant(), correcao);
    preenchimento_->preenche(mot->txtPlaca, v.placaSaida, correcao);
    portaria::mostraMotoristaDaSaida(v, *mot, txtObs, txtLacreTerm, txtLacreMaqui);
    preenchimento_->preenche(txtLacreVent, v.lacreVent, correcao);
    data->mostra(v.dataSaida);
    if (v.dataEntrada.isValid())
        data->defineEntrada(v.dataEntrada.date());
    // The document the release recorded, else its booking's number.
    preenchimento_->preenche(txtDoc, !v.documentoSaida.isEmpty() ? v.documentoSaida : v.bkgNumero, correcao);
    preenchimento_->preenche(txtSolicServ, v.solicitacaoSaida.toUpper(), correcao);
    preenchimento_->preenche(chkHandling, opcional(v.handlingSaida), correcao);
    preenchimento_->preenche(terminal_, v.termCodeSaida, correcao);
    preenchimento_->preenche(porto_, v.portCodeSaida, correcao);
    preenchimento_->preenche(lblTara, v.tara, correcao, textoDoNumero(v.tara));
    preenchimento_->preenche(lblTpCntr, codigoLido(v.typeCode), correcao, v.typeCode + QLatin1Char(' ') + v.typeDesc.left(30).trimmed());
    txtLacreMaqui->setEnabled(v.typeTipo == QLatin1String("R"));
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaDaVisita(c, crunId_))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// The transfer document

frmLibVzTransf::ExameDocumento frmLibVzTransf::examinaDocumento(db::Connection& c, const QString& documento) const
{
    using Falha = ExameDocumento::Falha;
    const std::optional<dados::DocumentoDeTransferencia> d = dados::documentoDeTransferencia(c, documento);
    if (!d)
        return {Falha::NaoCadastrado, 0, QStringLiteral("Nº do Doc.LEN/BKG não Cadastrado !")};
    // A correction keeps the booking the release recorded: nothing more is tested.
    if (modo_ != Modo::Nova)
        return {Falha::Nenhuma, d->bkgId, {}};
    const std::optional<dados::LinhaDoDocumento> linha = dados::linhaDoDocumento(c, d->bkgId, typeId_);
    if (!linha)
        return {Falha::Tipo, d->bkgId, QStringLiteral("Tipo do Container não confere com o Doc.LEN/BKG !")};
    if (linha->saldo && *linha->saldo == 0)
        return {Falha::Saldo, d->bkgId, QStringLiteral("Qtd de Containers do Doc.LEN/BKG ZERADA !")};
    // The document's line must be the unit's, or a partner the unit's line names.
    if (d->armId != armIdEntrada_ && !ArmadorParceiro(c, armIdEntrada_, d->armId))
        return {Falha::Armador, d->bkgId, QStringLiteral("Booking pertence ao Armador ") + d->armNome + QStringLiteral(" !")};
    return {Falha::Nenhuma, d->bkgId, {}};
}

void frmLibVzTransf::confereDocumento()
{
    using Falha = ExameDocumento::Falha;
    if (txtDoc->text().isEmpty()) {
        bkgId_ = 0;
        return;
    }
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString documento = limpo(txtDoc->text());
    if (txtDoc->text() != documento)
        txtDoc->setText(documento);
    Ampulheta ampulheta;
    const ExameDocumento e = examinaDocumento(banco(), documento);
    if (e.falha == Falha::NaoCadastrado) {
        bkgId_ = 0;
        cmdGravar->setEnabled(false);
        txtDoc->clear();
        ampulheta.restaura();
        aviso(e.mensagem);
        txtDoc->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdGravar->setEnabled(true);
    bkgId_ = e.bkgId;
    if (modo_ != Modo::Nova) {
        bkgId_ = 0;
        return;
    }
    switch (e.falha) {
    case Falha::Tipo:
    case Falha::Saldo:
        ampulheta.restaura();
        aviso(e.mensagem);
        txtDoc->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    case Falha::Armador:
        ampulheta.restaura();
        aviso(e.mensagem);
        Limpa();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    default:
        cmdGravar->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------------------
// The truck and its pre-registration

void frmLibVzTransf::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    const QString placa = mot->txtPlaca->text();
    Ampulheta ampulheta;
    if (txtCntr->text().isEmpty()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        mot->txtPlaca->clear();
        return;
    }
    // With a document typed the plate is only validated.
    if (!txtDoc->text().isEmpty())
        return;
    db::Connection& c = banco();
    const QList<dados::PreCadastroDaPlaca> linhas = dados::preCadastrosDaPlaca(c, placa, dados::kPreCadTransferenciaSaida);
    if (linhas.isEmpty()) {
        precadId_ = agId_ = 0;
        return;
    }
    const dados::PreCadastroDaPlaca& primeiro = linhas.first();
    ampulheta.restaura();
    // The booking's line is taken once the refusal test has passed, whatever the type test says.
    if (primeiro.recusa != QLatin1String("T") && primeiro.bkgArmId)
        armId_ = *primeiro.bkgArmId;
    if (!portaria::caminhaoServe(primeiro, typeId_, mot->txtPlaca, txtCntr, cmdGravar)) {
        precadId_ = agId_ = 0;
        return;
    }
    if (linhas.size() == 1) {
        aceitaPreCadastro(primeiro, placa);
        return;
    }
    placaDoPreCadastro_ = placa;
    precadId_ = primeiro.precadId;
    agId_ = primeiro.agId.value_or(0);
    cmdGravar->setEnabled(true);
    frmRelTruckLibTransf::abre(this, placa, dados::kPreCadTransferenciaSaida,
                               [this](const dados::CaminhaoPreCadastrado& k) { recebeCaminhao(k); });
}

bool frmLibVzTransf::aceitaPreCadastro(const dados::PreCadastroDaPlaca& p, const QString& placa)
{
    cmdGravar->setEnabled(true);
    // The pre-registration pre-fills the release, each value only when it holds one.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(mot->transportadora, codigoLido(p.transpCode), novaLinha);
    if (p.motorista)
        preenchimento_->preenche(mot->txtMotorista, p.motorista->toUpper(), novaLinha);
    // A CPF the pre-registration holds blank is a value: it empties the box (the previous driver does
    // not stay).
    if (!p.cpfNulo) {
        preenchimento_->preenche(mot->txtRg, p.cpf, novaLinha);
        mot->confereCpf();
    }
    bkgId_ = p.bkgId;
    // The terminal, the port, the plate's pre-registration and the segregation test follow the
    // document check whatever it did (it may have cleared the screen).
    if (!p.bkgNumero.isEmpty()) {
        preenchimento_->preenche(txtDoc, p.bkgNumero, novaLinha);
        confereDocumento();
    }
    preenchimento_->preenche(terminal_, codigoLido(p.termCode), novaLinha);
    preenchimento_->preenche(porto_, codigoLido(p.portCode), novaLinha);
    placaDoPreCadastro_ = placa;
    precadId_ = p.precadId;
    agId_ = p.agId.value_or(0);
    if (VerificaBookingSegregado2(banco(), crunId_, bkgId_)) {
        Limpa();
        return false;
    }
    return true;
}

void frmLibVzTransf::recebeCaminhao(const dados::CaminhaoPreCadastrado& k)
{
    // The truck picked is handed over as written boxes, without this screen's field checks: those run
    // as the clerk leaves the boxes, or at the save.
    placaDoPreCadastro_ = mot->txtPlaca->text();
    precadId_ = k.precadId;
    if (!k.completo)
        return;
    portaria::preencheCaixasDoCaminhao(this, k);
    bkgId_ = k.bkgId;
    // The chosen row's own line and appointment.
    if (k.armId)
        armId_ = *k.armId;
    agId_ = k.agId;
    // What the pre-registration wrote is a pre-fill: the next unit's look-up empties it unless the clerk
    // typed over it. The carrier pair shows the row the written code names.
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    preenchimento_->preenche(mot->txtMotorista, mot->txtMotorista->text(), novaLinha);
    preenchimento_->preenche(txtDoc, txtDoc->text(), novaLinha);
    preenchimento_->preenche(mot->transportadora, codigoLido(k.transpCode), novaLinha);
}

// ---------------------------------------------------------------------------------------------------
// The ventilation seal

void frmLibVzTransf::confereLacreVentilacao()
{
    if (vazia(txtCntr) || vazia(txtLacreVent))
        return;
    if (!LacreEmUso(banco(), QStringLiteral("VENTILACAO"), NormalizaCntr(txtCntr->text()), limpo(txtLacreVent->text())))
        Limpa();
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzTransf::confereGravacao()
{
    if (vazia(txtCntr))
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // The save goes with the visit the look-up loaded for the number on the screen, never another's.
    const QString numero = NormalizaCntr(txtCntr->text());
    if (crunId_ <= 0 || modo_ == Modo::Nenhum || numero != numeroLembrado_)
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    if (!ValidaData(textoMascarado(data->rozDTPSaida)))
        return false;
    if (!terminal_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!confereMotoristaAoGravar(*mot))
        return false;
    if (!porto_->temEscolha())
        return recusa(QStringLiteral("Por favor digite o Local !"), txtPortoDesc);
    // A document the screen kept from an earlier unit ("Fixar os dados"), or left standing when the
    // number changed, was not judged for this unit: it is judged now, so that the release moves the
    // document's line for this unit or is refused.
    if (modo_ == Modo::Nova && bkgId_ == 0 && !vazia(txtDoc)) {
        const ExameDocumento e = examinaDocumento(banco(), limpo(txtDoc->text()));
        if (e.falha != ExameDocumento::Falha::Nenhuma)
            return recusa(e.mensagem, txtDoc);
        bkgId_ = e.bkgId;
    }
    QDateTime saida;
    if (!confereSaidaAoGravar(*data, prazos_, saida))
        return false;
    db::Connection& c = banco();
    if (precadId_ > 0 && !ValidaDataPreCadastro(c, precadId_, saida))
        return recusa(QStringLiteral("Data/Hora da Liberação e menor que a Data/Hora do Pre-Cadastro !"));

    dados::LiberacaoTransferencia& l = liberacao_;
    l = dados::LiberacaoTransferencia{};
    l.numero = numero;
    l.crunId = crunId_;
    l.correcao = modo_ == Modo::Correcao;
    l.saida = saida;
    l.typeId = typeId_;
    l.tamanho = tamanho_;
    l.armId = armId_;
    l.transpId = mot->transportadora->id().toLongLong();
    l.termId = terminal_->id().toLongLong();
    l.portId = porto_->id().toLongLong();
    l.placa = textoGuardado(mot->txtPlaca, mot->txtPlaca->text());
    l.cpf = textoGuardado(mot->txtRg, mot->txtRg->text());
    l.motorista = textoGuardado(mot->txtMotorista, mot->txtMotorista->text());
    l.observacao = textoGuardado(txtObs, txtObs->toPlainText());
    l.lacrePorta = textoGuardado(txtLacreTerm, txtLacreTerm->text());
    l.lacreMaquina = textoGuardado(txtLacreMaqui, txtLacreMaqui->text());
    l.lacreVent = textoGuardado(txtLacreVent, txtLacreVent->text());
    l.handlingLivre = chkHandling->isChecked();
    l.precadId = placaDoPreCadastro_ == mot->txtPlaca->text() ? precadId_ : 0;
    l.agId = l.precadId > 0 ? agId_ : 0;
    l.bkgId = bkgId_;
    l.documento = textoGuardado(txtDoc, txtDoc->text());
    l.bkgNumero = txtDoc->text().trimmed();
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    l.usuario = sessao().UsuarioLogin;
    gravada_ = dados::TransferenciaLiberada{};
    return true;
}

void frmLibVzTransf::gravaMovimento(db::Connection& c)
{
    try {
        gravada_ = dados::gravaLiberacaoTransferencia(c, liberacao_);
    } catch (const Recusa& r) {
        // The unit's refusals (its booking's balance used up meanwhile): the clerk starts from the unit.
        if (r.foco())
            throw;
        throw Recusa(r.mensagem(), txtCntr, r.icone());
    }
}

void frmLibVzTransf::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraLiberacaoTransferencia(c, gravada_);
}

void frmLibVzTransf::aposGravar()
{
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::SaidaModelo2);
    limpaAposGravar();
}

}  // namespace qv
