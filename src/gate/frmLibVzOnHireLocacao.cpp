#include "gate/frmLibVzOnHireLocacao.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/regras/Instrucoes.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/SaidaTransferencia.h"   // instrucaoConcluidaDaVisita
#include "gate/dados/Visitas.h"
#include "planning/frmMostraInstru.h"
#include "shell/Login.h"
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

QString limpo(const QString& t)
{
    return semApostrofos(t).trimmed().toUpper();
}

// A number typed in a box as the database's own comparison reads it: blanks in front count, blanks
// after it do not, and letters match in either case.
QString comoComparado(const QString& t)
{
    QString r = t.toUpper();
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    return r;
}

QString textoDoGenset(double v)
{
    return QString::number(v, 'g', 15);
}

}  // namespace

frmLibVzOnHireLocacao::frmLibVzOnHireLocacao(QWidget* pai)
    : FormPortaria(pai, QStringLiteral("frmLibVzOnHireLocacao"), QStringLiteral("Liberação de Equipamentos - Locação"),
                   QStringLiteral("Liberação"))
{
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's
    setProperty("qvSemMaximizar", true);
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::SoCpf);
    filtroAlfanumerico(mot->txtPlaca);
    mot->avisaCpfNaoCadastrado(false);
    mot->limpaNomeComCpfInvalido(true);
    // Every driver row answers the CPF, a deactivated one too: its name and id are taken, so the save
    // never writes the typed name over that driver's.
    mot->procuraMotoristas(BlocoMotorista::Procura::Todos);
    mot->txtPlaca->setMaxLength(7);
    data = new BlocoDataLiberacao(fraRecebimento, BlocoDataLiberacao::Ordem::Transferencia, cmdGravar, cmdLimpar, cmdSair);

    txtCntr = caixa(QStringLiteral("txtCntr"), 11, 0, 0, QStringLiteral("Equipamento"));
    lblTpCntr = mostrador(QStringLiteral("lblTpCntr"), QStringLiteral("Tipo"));
    poe(lblTpCntr, 0, 2, QStringLiteral("Tipo"), 2);
    lblTara = mostrador(QStringLiteral("lblTara"), QStringLiteral("Tara"), Qt::AlignCenter);
    poe(lblTara, 0, 5, QStringLiteral("Tara"));

    poe(mot->txtPlaca, 1, 0, QStringLiteral("Placa Veiculo"));
    poe(mot->txtCodTransp, 1, 2, QStringLiteral("Transportadora"));
    grade->addWidget(mot->cboTransp, 1, 4, 1, 3);

    poe(mot->txtRg, 2, 0, QStringLiteral("Nº CPF"));
    poe(mot->txtMotorista, 2, 2, QStringLiteral("Motorista"), 4);

    lblArmador = mostrador(QStringLiteral("lblArmador"), QStringLiteral("Armador"));
    poe(lblArmador, 3, 0, QStringLiteral("Armador"), 5);

    txtNContrato = caixa(QStringLiteral("txtNContrato"), 20, 4, 0, QStringLiteral("Contrato"));
    lblCliente = mostrador(QStringLiteral("lblCliente"), QStringLiteral("Cliente"));
    poe(lblCliente, 4, 2, QStringLiteral("Cliente"), 4);

    txtNBooking = caixa(QStringLiteral("txtNBooking"), 20, 5, 0, QStringLiteral("Nº Booking"));
    poe(data->rozDTPSaida, 5, 2, QStringLiteral("Data Saida"));
    poe(data->rozHora, 5, 4, QStringLiteral("Hora"));
    chkFixa = marca(QStringLiteral("chkFixa"), QStringLiteral("Fixar os dados"), 5, 6);

    txtLacreTerm = caixa(QStringLiteral("txtLacreTerm"), 20, 6, 0, QStringLiteral("Lacre Terminal"));
    txtLacreMaqui = caixa(QStringLiteral("txtLacreMaqui"), 20, 6, 2, QStringLiteral("Lacre Maquinário"));
    chkImpress = marca(QStringLiteral("chkImpress"), QStringLiteral("Imprimir Intercambio"), 6, 4, 2);

    txtAbastecimento = caixa(QStringLiteral("txtAbastecimento"), 15, 7, 0, QStringLiteral("Abastecimento"));
    txtHorimetro = caixa(QStringLiteral("txtHorimetro"), 15, 7, 2, QStringLiteral("Horímetro"));
    chkHandling = marca(QStringLiteral("chkHandling"), QStringLiteral("Handling Free"), 7, 4, 2);

    txtCntrAcoplado = caixa(QStringLiteral("txtCntrAcoplado"), 11, 8, 0, QStringLiteral("Cntr Acoplado"));
    txtLacreTanque = caixa(QStringLiteral("txtLacreTanque"), 15, 8, 2, QStringLiteral("Lacre Tanque"));
    txtSolicServ = caixa(QStringLiteral("txtSolicServ"), 15, 8, 4, QStringLiteral("Solicit.Serviço"));

    txtObs = observacao(QStringLiteral("txtObs"), 200, 9, 0, QStringLiteral("Observação:"), 6);

    // The interchange number a correction loads is kept but never shown.
    lblInter = rotuloIntercambio(QStringLiteral("Nº Intercambio"));
    lblInter->hide();
    grade->setColumnStretch(6, 1);

    ordem({txtCntr, mot->txtPlaca, mot->txtCodTransp, mot->cboTransp, mot->txtRg, mot->txtMotorista, txtNContrato, txtNBooking,
           data->rozDTPSaida, data->rozHora, chkFixa, txtLacreTerm, txtLacreMaqui, chkImpress, txtAbastecimento, txtHorimetro, chkHandling,
           txtCntrAcoplado, txtLacreTanque, txtSolicServ, txtObs, cmdGravar, cmdSair, cmdLimpar});
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    mot->transportadora->brancosContamComoTexto();

    // The hidden ids the screen keeps in its controls' tags.
    mot->txtPlaca->setProperty("tag", QStringLiteral("0"));
    lblArmador->setProperty("tag", QString());
    lblCliente->setProperty("tag", QString());

    // What the look-up found belongs to the number it looked up; the pre-registration to the plate it
    // came with; the coupled visit to the number the coupled-unit check accepted.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esqueceUnidade();
    });
    // Entering the plate box forgets the pre-registration found for the plate.
    aoReceberFoco(mot->txtPlaca, [this] {
        placaDoPreCadastro_.clear();
        precadId_ = 0;
        mot->txtPlaca->setProperty("tag", QStringLiteral("0"));
    });
    connect(txtCntrAcoplado, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != acopladoLembrado_) {
            acopladoLembrado_.clear();
            acopladoCrunId_ = 0;
        }
    });
    connect(txtNContrato, &QLineEdit::textChanged, this, [this] { esqueceContrato(); });
    connect(mot->txtRg, &QLineEdit::textChanged, this, [this] { motoIdFixo_ = 0; });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraEquipamento(novoFoco); });
    aoPerderFoco(txtNContrato, [this](QWidget* novoFoco) { confereContrato(novoFoco); });
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtCntrAcoplado, [this](QWidget*) { confereAcoplado(); });
    aoPerderFoco(mot->txtPlaca, [this](QWidget*) { conferePlaca(); });
    aoLimpar([this] { limpaTudo(); });
    // "Fixar os dados": the next unit's look-up keeps what the last one showed of the truck, the driver,
    // the contract and the other common fields, whether typed or filled by a look-up.
    fixaComOsDados(chkFixa, {mot->txtPlaca, mot->txtCodTransp, mot->txtMotorista, mot->txtRg, txtObs, txtLacreTerm, txtLacreMaqui,
                             txtNContrato, txtNBooking, lblCliente, txtSolicServ, chkHandling});

    data->limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// ---------------------------------------------------------------------------------------------------
// Clearing

void frmLibVzOnHireLocacao::esqueceContrato()
{
    cttId_ = filId_ = 0;
}

void frmLibVzOnHireLocacao::esqueceUnidade()
{
    esqueceCorrecao();
    numeroLembrado_.clear();
    modo_ = Modo::Nenhum;
    crunId_ = cntrId_ = armId_ = 0;
    tamanho_.clear();
    genset_ = false;
    acopladoCrunId_ = 0;
    acopladoLembrado_.clear();
    data->defineEntrada({});
}

void frmLibVzOnHireLocacao::Limpa()
{
    cmdGravar->setEnabled(true);
    chkHandling->setChecked(false);
    data->limpa();
    txtNBooking->clear();
    lblInter->clear();
    txtNContrato->clear();
    lblCliente->clear();
    mot->transportadora->limpa();
    mot->limpa();
    mot->txtPlaca->setProperty("tag", QStringLiteral("0"));
    placaDoPreCadastro_.clear();
    precadId_ = 0;
    motoIdFixo_ = 0;
    txtObs->clear();
    txtLacreTerm->clear();
    txtLacreMaqui->clear();
    txtSolicServ->clear();
    txtAbastecimento->clear();
    txtHorimetro->clear();
    txtLacreTanque->clear();
    txtCntrAcoplado->clear();
}

void frmLibVzOnHireLocacao::limpaTudo()
{
    txtCntr->clear();
    lblArmador->clear();
    lblTpCntr->clear();
    lblTara->clear();
    Limpa();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// The unit

void frmLibVzOnHireLocacao::procuraEquipamento(QWidget* novoFoco)
{
    for (QWidget* w : std::initializer_list<QWidget*>{data->rozDTPSaida, data->rozHora, chkFixa, mot->txtCodTransp, mot->cboTransp,
                                                      mot->txtMotorista, mot->txtPlaca, txtLacreTerm, txtLacreMaqui, txtObs, cmdGravar})
        w->setEnabled(true);
    if (txtCntr->text().isEmpty())
        return;
    // Only an empty box ends the check: blanks alone are normalised to nothing and looked up, and so
    // answered "Container não Cadastrado !".
    const QString texto = limpo(txtCntr->text());
    if (texto != txtCntr->text())
        txtCntr->setText(texto);

    Ampulheta ampulheta;
    // A malformed number is only a warning: the unit is looked up all the same.
    for (const QString& a : portaria::avisosDoNumero(texto)) {
        ampulheta.restaura();
        aviso(a);
    }
    if (novoFoco == cmdSair) {
        txtCntr->clear();
        fechaFormulario(this);
        return;
    }
    esqueceUnidade();
    // What the previous unit's look-up filled and the clerk did not type over goes first.
    preenchimento_->novaConsulta();
    data->limpa();

    db::Connection& c = banco();
    std::optional<dados::EquipamentoDaLocacao> e = dados::equipamentoDaLocacao(c, texto);
    if (e && !e->aberta)
        // A correction: the release's columns the save writes, then the visit read again to show it.
        retrataSaidaCorrigida(c, e->crunId,
                              {"OBS_OUT", "PLACA_OUT", "MOTOR_OUT", "MOTO_ID_OUT", "TRANSP_ID_OUT", "SOLIC_SERV_OUT", "CRUN_HANDLING_OUT",
                               "LACRE_PORTA", "LACRE_MAQUINA", "CLIENTE_ID_OUT", "CTT_ID_OUT", "ONHIRE_BOOKING"},
                              [&] {
                                  e = dados::equipamentoDaLocacao(c, texto);
                                  return e && !e->aberta ? e->crunId : 0;
                              });
    if (!e) {
        txtCntr->clear();
        ampulheta.restaura();
        aviso(QStringLiteral("Container não Cadastrado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A closed visit is corrected here whatever gate-out closed it.
    numeroLembrado_ = e->numero;
    txtCntr->setText(e->numero);
    crunId_ = e->crunId;
    cntrId_ = e->cntrId;
    armId_ = e->armId;
    modo_ = e->aberta ? Modo::Nova : Modo::Correcao;

    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (const std::optional<QString> contrato = dados::contratoAbertoDaUnidade(c, e->cntrId)) {
        preenchimento_->preenche(txtNContrato, *contrato, novaLinha);
        ampulheta.restaura();
        confereContrato(nullptr);
    }
    genset_ = e->genset;
    if (genset_) {
        // Each stored value that is not null goes to its box, as stored.
        if (const std::optional<dados::AbastecimentoDaVisita> a = dados::abastecimentoDaVisita(c, crunId_)) {
            if (a->oleo)
                preenchimento_->preenche(txtAbastecimento, *a->oleo, novaLinha, textoDoGenset(*a->oleo));
            if (a->horimetro)
                preenchimento_->preenche(txtHorimetro, *a->horimetro, novaLinha, textoDoGenset(*a->horimetro));
            if (a->lacreTanque)
                preenchimento_->preenche(txtLacreTanque, *a->lacreTanque, novaLinha, *a->lacreTanque);
            if (a->acoplado)
                preenchimento_->preenche(txtCntrAcoplado, *a->acoplado, novaLinha, *a->acoplado);
        }
        if (const std::optional<QString> acoplado = dados::acopladoDaVisita(c, crunId_))
            preenchimento_->preenche(txtCntrAcoplado, *acoplado, novaLinha);
    }
    if (!e->typeTam.isEmpty())
        tamanho_ = e->typeTam;
    ampulheta.restaura();
    if (e->aberta)
        carregaNova(*e);
    else
        carregaCorrecao(*e);
}

void frmLibVzOnHireLocacao::mostraUnidade(const dados::EquipamentoDaLocacao& e)
{
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (!e.tara.isNull())
        preenchimento_->preenche(lblTara, e.tara, novaLinha, textoDoNumero(e.tara));
    if (!e.typeCode.isEmpty())
        preenchimento_->preenche(lblTpCntr, e.typeCode, novaLinha, e.typeCode + QLatin1Char(' ') + e.typeDesc.left(30));
    txtLacreMaqui->setEnabled(e.typeTipo == QLatin1String("R"));
    if (!e.armNome.isEmpty()) {
        preenchimento_->preenche(lblArmador, e.armNome, novaLinha);
        lblArmador->setProperty("tag", QString::number(e.armId));
    }
}

void frmLibVzOnHireLocacao::carregaNova(const dados::EquipamentoDaLocacao& e)
{
    data->limpa();
    if (!chkFixa->isChecked()) {
        mot->transportadora->limpa();
        mot->txtPlaca->clear();
        mot->txtMotorista->clear();
        txtObs->clear();
        txtLacreTerm->clear();
        txtLacreMaqui->clear();
    }
    mostraUnidade(e);
    if (e.dataEntrada.isValid())
        data->defineEntrada(e.dataEntrada.date());
    if (portaria::instrucaoPendenteBloqueia(banco(), e.numero, cmdGravar))
        return;
    // Gravar goes on again, also after the contract check refused the unit's contract.
    cmdGravar->setEnabled(true);
    txtLacreTerm->clear();
    mot->txtPlaca->setFocus(Qt::OtherFocusReason);
}

void frmLibVzOnHireLocacao::carregaCorrecao(const dados::EquipamentoDaLocacao& e)
{
    aviso(QStringLiteral("Container já Saiu do Terminal !"));
    // A correction shows the stored release whole, through the fill place: a value it lacks, null or
    // blank, empties its box; the next unit's look-up empties what the clerk did not type over.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    preenchimento_->preenche(lblInter, e.intercambioSaida ? QVariant(*e.intercambioSaida) : QVariant(), correcao);
    preenchimento_->preenche(mot->txtPlaca, e.placaSaida, correcao);
    preenchimento_->preenche(mot->txtMotorista, e.motoristaSaida, correcao);
    preenchimento_->preenche(mot->txtRg, e.motoRgSaida, correcao);
    if (!e.motoRgSaida.isEmpty())
        mot->confereCpf();
    preenchimento_->preenche(txtObs, e.observacaoSaida, correcao);
    preenchimento_->preenche(txtLacreTerm, e.lacrePorta, correcao);
    preenchimento_->preenche(txtLacreMaqui, e.lacreMaquina, correcao);
    data->mostra(e.dataSaida);
    preenchimento_->preenche(txtNBooking, e.bookingSaida, correcao, e.bookingSaida.toUpper());
    if (e.dataEntrada.isValid())
        data->defineEntrada(e.dataEntrada.date());
    // Released without a contract: the box keeps the unit's open item's contract, if it has one.
    if (!e.contratoSaida.isEmpty()) {
        preenchimento_->preenche(txtNContrato, e.contratoSaida, correcao);
        confereContrato(nullptr);
        txtNContrato->setEnabled(false);
    } else {
        txtNContrato->setEnabled(true);
    }
    preenchimento_->preenche(chkHandling, opcional(e.handlingSaida), correcao);
    preenchimento_->preenche(txtSolicServ, e.solicitacaoSaida, correcao, e.solicitacaoSaida.toUpper());
    // The carrier's code is checked as when it is typed (an unregistered one told and emptied).
    if (!e.transpCodeSaida.isEmpty() && mot->transportadora->mostraCodigo(e.transpCodeSaida))
        preenchimento_->preenche(mot->transportadora, e.transpCodeSaida, correcao);
    else
        mot->transportadora->limpa();
    mostraUnidade(e);
    if (const std::optional<qint64> inst = dados::instrucaoConcluidaDaVisita(banco(), crunId_))
        plan::MostraInstrucao(*inst);
}

// ---------------------------------------------------------------------------------------------------
// Contract, booking and coupled unit

void frmLibVzOnHireLocacao::confereContrato(QWidget* novoFoco)
{
    if (novoFoco && novoFoco == cmdSair)
        return;
    if (txtCntr->text().isEmpty()) {
        txtNContrato->clear();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString contrato = txtNContrato->text().trimmed().toUpper();
    if (contrato.isEmpty())
        return;
    Ampulheta ampulheta;
    cmdGravar->setEnabled(true);
    db::Connection& c = banco();
    if (!dados::contratoCadastrado(c, contrato)) {
        ampulheta.restaura();
        aviso(QStringLiteral("Contrato não Cadastrado !"));
        txtNContrato->clear();
        txtNContrato->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    }
    // The unit's item is looked up by the box's text as it stands, untrimmed.
    const std::optional<dados::ContratoDaUnidade> k =
        cntrId_ > 0 ? dados::contratoDaUnidade(c, comoComparado(txtNContrato->text()), cntrId_) : std::nullopt;
    if (!k) {
        ampulheta.restaura();
        aviso(QStringLiteral("Container não relacionado no Contrato ") + txtNContrato->text().trimmed() + QStringLiteral(" !"));
        if (precadId_ > 0) {
            mot->txtPlaca->setFocus(Qt::OtherFocusReason);
        } else {
            lblArmador->clear();
            lblCliente->clear();
            txtNBooking->clear();
            txtNContrato->clear();
            txtNContrato->setFocus(Qt::OtherFocusReason);
        }
        cmdGravar->setEnabled(false);
        return;
    }
    // The box keeps what was typed: the contract is held by its id.
    cttId_ = k->cttId;
    filId_ = k->filId;
    // The contract's booking is shown (none empties the box) and the visit is linked to it at once, by
    // a write of its own: the link stays whether or not the release is saved.
    preenchimento_->preenche(txtNBooking, k->bkgNumero, Preenchimento::Modo::Correcao);
    if (k->bkgId && crunId_ > 0)
        dados::ligaBookingDaVisita(c, crunId_, *k->bkgId);
    if (k->clienteId) {
        preenchimento_->preenche(lblCliente, k->clienteNome, Preenchimento::Modo::NovaLinha);
        lblCliente->setProperty("tag", QString::number(*k->clienteId));
    }
    const int dias = dados::diasDoContrato(c, *k);
    const QString recusa = dados::recusaDoPrazoDoContrato(dias, UsuarioGrupoLocacao(sessao().UsuarioLogin, kSistema));
    ampulheta.restaura();
    if (!recusa.isEmpty()) {
        aviso(recusa);
        txtNContrato->clear();
        txtNContrato->setFocus(Qt::OtherFocusReason);
        cmdGravar->setEnabled(false);
        return;
    }
    cmdGravar->setEnabled(true);
    data->rozDTPSaida->setFocus(Qt::OtherFocusReason);
}

void frmLibVzOnHireLocacao::confereBooking()
{
    if (txtCntr->text().isEmpty()) {
        txtNBooking->clear();
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (txtNBooking->text().trimmed().isEmpty())
        return;
    // The contract is found by the booking number as the box holds it, untrimmed.
    const std::optional<QString> contrato = dados::contratoDoBooking(banco(), comoComparado(txtNBooking->text()));
    if (!contrato) {
        aviso(QStringLiteral("Booking não Cadastrado !"));
        txtNBooking->clear();
        txtNBooking->setFocus(Qt::OtherFocusReason);
        return;
    }
    preenchimento_->preenche(txtNContrato, *contrato, Preenchimento::Modo::NovaLinha);
    confereContrato(nullptr);
}

void frmLibVzOnHireLocacao::confereAcoplado()
{
    if (txtCntrAcoplado->text().isEmpty())
        return;
    const QString numero = limpo(txtCntrAcoplado->text());
    if (numero != txtCntrAcoplado->text())
        txtCntrAcoplado->setText(numero);
    const auto recusa = [this](const QString& mensagem) {
        aviso(mensagem, QString());
        txtCntrAcoplado->clear();
        txtCntrAcoplado->setFocus(Qt::OtherFocusReason);
    };
    Ampulheta ampulheta;
    if (const QStringList avisos = portaria::avisosDoNumero(numero); !avisos.isEmpty()) {
        ampulheta.restaura();
        return recusa(avisos.first());
    }
    const std::optional<dados::VisitaDoAcoplado> v = dados::visitaDoAcoplado(banco(), numero);
    if (!v)
        return;
    if (const QString r = dados::recusaDoAcoplado(*v, numero, txtCntr->text()); !r.isEmpty()) {
        ampulheta.restaura();
        return recusa(r);
    }
    acopladoLembrado_ = numero;
    acopladoCrunId_ = v->crunId;
}

// ---------------------------------------------------------------------------------------------------
// The truck

void frmLibVzOnHireLocacao::conferePlaca()
{
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return;
    if (!mot->conferePlaca())
        return;
    if (txtCntr->text().isEmpty()) {
        aviso(QStringLiteral("Favor digitar o numero do Container !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        mot->txtPlaca->clear();
        return;
    }
    const QString placa = mot->txtPlaca->text();
    Ampulheta ampulheta;
    const QList<dados::PreCadastroLocacao> linhas = dados::preCadastrosLocacaoDaPlaca(banco(), placa);
    if (linhas.isEmpty())
        return;
    const dados::PreCadastroLocacao& p = linhas.first();
    placaDoPreCadastro_ = placa;
    precadId_ = p.precadId;
    mot->txtPlaca->setProperty("tag", QString::number(p.precadId));
    cmdGravar->setEnabled(true);
    if (linhas.size() > 1)
        return;
    ampulheta.restaura();
    // The pre-registration fills the truck through the fill place: the next unit's look-up empties
    // what it wrote and the clerk did not type over (but for "Fixar os dados").
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    if (!p.transpCode.isEmpty() && mot->transportadora->mostraCodigo(p.transpCode))
        preenchimento_->preenche(mot->transportadora, p.transpCode, novaLinha);
    if (p.placa != placa) {
        placaDoPreCadastro_ = p.placa;
        preenchimento_->preenche(mot->txtPlaca, p.placa, novaLinha);
    }
    preenchimento_->preenche(mot->txtRg, p.motoRg, novaLinha);
    mot->confereCpf();
    preenchimento_->preenche(txtNContrato, p.contrato, novaLinha);
    confereContrato(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The save

bool frmLibVzOnHireLocacao::confereGravacao()
{
    if (txtCntr->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    // The save goes with the visit the look-up loaded for the number on the screen, never another's.
    if (crunId_ <= 0 || modo_ == Modo::Nenhum || txtCntr->text() != numeroLembrado_)
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    if (!ValidaData(textoMascarado(data->rozDTPSaida)))
        return false;
    const QDateTime saida = data->momento();
    if (!saida.isValid()) {
        erro(QStringLiteral("Hora invalida !"));
        return false;
    }
    if (txtNContrato->text().trimmed().isEmpty()) {
        txtNContrato->setEnabled(true);
        return recusa(QStringLiteral("Por favor Digite o Numero do Contrato !"), txtNContrato);
    }
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (mot->txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot->txtMotorista);
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot->txtPlaca);
    if (txtLacreTerm->text().size() < 6)
        return recusa(QStringLiteral("Lacre do Terminal: Tamanho mínimo: 6 letras e/ou números !"), txtLacreTerm);
    db::Connection& c = banco();
    // Both to the minute: a release in the current minute passes, whatever seconds a stored one has.
    if (aoMinuto(saida) > aoMinuto(c.agoraServidor()))
        return recusa(QStringLiteral("Data/Hora da Liberação e maior que a Data/Hora corrente !"), data->rozDTPSaida);

    std::optional<double> oleo, horimetro;
    if (genset_) {
        const auto numero = [](QLineEdit* caixa, std::optional<double>& v, const QString& mensagem) {
            if (caixa->text().trimmed().isEmpty())
                return true;
            v = dados::numeroDoGenset(caixa->text());
            if (v)
                return true;
            caixa->clear();
            return recusa(mensagem, caixa);
        };
        if (!numero(txtAbastecimento, oleo, QStringLiteral("Por favor digite somente números no Abastecimento do Genset !")) ||
            !numero(txtHorimetro, horimetro, QStringLiteral("Por favor digite somente números no Horímetro do Genset !")))
            return false;
    }

    dados::LiberacaoLocacao& l = liberacao_;
    l = dados::LiberacaoLocacao{};
    l.numero = numeroLembrado_;
    l.crunId = crunId_;
    l.correcao = modo_ == Modo::Correcao;
    l.saida = saida;
    l.tamanho = tamanho_;
    l.armId = armId_;
    l.transpId = mot->transportadora->id().toLongLong();
    l.placa = textoGuardado(mot->txtPlaca, mot->txtPlaca->text());
    l.cpf = textoGuardado(mot->txtRg, mot->txtRg->text());
    l.motorista = textoGuardado(mot->txtMotorista, mot->txtMotorista->text());
    l.motoId = mot->motoId() > 0 ? mot->motoId() : (l.cpf.trimmed().isEmpty() ? motoIdFixo_ : 0);
    l.observacao = textoGuardado(txtObs, txtObs->toPlainText());
    l.lacrePorta = textoGuardado(txtLacreTerm, txtLacreTerm->text());
    l.lacreMaquina = textoGuardado(txtLacreMaqui, txtLacreMaqui->text());
    l.handlingLivre = chkHandling->isChecked();
    l.precadId = placaDoPreCadastro_ == mot->txtPlaca->text() ? precadId_ : 0;
    l.bkgNumero = textoGuardado(txtNBooking, txtNBooking->text());
    l.contrato = txtNContrato->text();
    l.grupoLocacao = UsuarioGrupoLocacao(sessao().UsuarioLogin, kSistema);
    l.solicitacao = textoGuardado(txtSolicServ, txtSolicServ->text());
    l.genset = genset_;
    l.oleo = oleo;
    l.horimetro = horimetro;
    l.lacreTanque = textoGuardado(txtLacreTanque, txtLacreTanque->text());
    l.acoplado = textoGuardado(txtCntrAcoplado, txtCntrAcoplado->text());
    l.acopladoCrunId = acopladoLembrado_ == txtCntrAcoplado->text() ? acopladoCrunId_ : 0;
    l.usuario = sessao().UsuarioLogin;
    gravada_ = dados::LocacaoLiberada{};
    return true;
}

void frmLibVzOnHireLocacao::gravaMovimento(db::Connection& c)
{
    gravada_ = dados::gravaLiberacaoLocacao(c, liberacao_);
}

void frmLibVzOnHireLocacao::numeraMovimento(db::Connection& c)
{
    gravada_.intercambio = dados::numeraLiberacaoLocacao(c, gravada_);
}

void frmLibVzOnHireLocacao::aposGravar()
{
    data->limpa();
    mot->txtRg->clear();
    txtCntr->clear();
    // With "Fixar os dados" the next unit goes with the same driver, whose CPF box is now empty.
    motoIdFixo_ = gravada_.motoId;
    if (chkImpress->isChecked())
        imprimeRecibo(gravada_.crunId, Recibo::SaidaLocacao);
    if (!chkFixa->isChecked())
        limpaTudo();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
