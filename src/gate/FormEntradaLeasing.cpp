#include "gate/FormEntradaLeasing.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "common/Vinculador.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/PreCadRecebimento.h"
#include "planning/frmMostraInstru.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv::portaria {

FormEntradaLeasing::FormEntradaLeasing(QWidget* pai, const QString& nome, const QString& titulo, int atividade)
    : FormPortaria(pai, nome, titulo), atividade_(atividade)
{
    semEscFecha(this);
    setProperty("qvTopo", 200 / 15);
    setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width, not the client area's
    // The off-hire tare box takes any key: what is no number is refused by the save. Every type of the
    // register is offered and accepted; the off-hire list shows the types' names, a typed code its
    // description.
    const bool offHire = atividade == dados::kEntradaOffHire;
    cntr = new BlocoContainer(fraRecebimento, {.tiposDeNumeroCurto = {QStringLiteral("GENS")},
                                               .nomeDoTipoListado = offHire ? QStringLiteral("TYPE_NOME") : QStringLiteral("TYPE_DESC"),
                                               .condicaoDoTipo = QString(),
                                               .regraDoTipoAoSair = true,
                                               .tituloDaRegraDoTipo = QString(),
                                               .colaComF4 = false,
                                               .filtraTara = !offHire});
    mot = new BlocoMotorista(fraRecebimento, cmdGravar, BlocoMotorista::Ordem::SoCpf);
    // A CPF no active driver has passes in silence: the save registers the driver with the typed name.
    mot->avisaCpfNaoCadastrado(false);
    mot->tituloDaPlaca(QStringLiteral("Titulo !"));
    // Every carrier of the register is offered and accepted, deactivated ones too.
    mot->transportadora->defineCondicao(QString());
    // A list opened on blanks typed in its text searches for them; only an empty text loads nothing.
    mot->transportadora->brancosContamComoTexto();
    mot->txtCodTransp->setMaxLength(11);
    // The CPF loses only its apostrophes: one typed with its punctuation is refused by its length.
    mot->tiraPontuacaoDoCpf(false);
    // Only active drivers answer the CPF; MOTO_COMPLETED is not looked at.
    mot->procuraMotoristas(BlocoMotorista::Procura::Ativos);
    mot->cpfVazioAoGravar(QStringLiteral("Por favor digite o CPF Motorista !"));
    txtCntr = cntr->txtCntr;
    txtTpCntr = cntr->txtTpCntr;
    txtTara = cntr->txtTara;
    cntr->txtMGW->hide();
    cntr->rozDTManuf->hide();
    DTPEntrada = new QDateEdit(fraRecebimento);
    DTPEntrada->setObjectName(QStringLiteral("DTPEntrada"));
    DTPEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPEntrada->setCalendarPopup(true);
    rozHora = novaCaixa(fraRecebimento, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    rozHora->setMaximumWidth(70);
    txtMarca = novaCaixa(fraRecebimento, QStringLiteral("txtMarca"), 6);
    txtSolicServ = novaCaixa(fraRecebimento, QStringLiteral("txtSolicServ"), 20);
    lblInter = rotuloIntercambio(QStringLiteral("Número do intercâmbio"));

    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != numeroLembrado_)
            esquece();
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraContainer(novoFoco); });
    // The CPF is checked as typed: eleven characters, no punctuation; an empty box says nothing.
    mot->exigeAntes([this] {
        if (mot->txtRg->text().isEmpty())
            return false;
        if (mot->txtRg->text().size() == 11)
            return true;
        aviso(QStringLiteral("Numero do CPF invalido !"));
        return false;
    });
}

void FormEntradaLeasing::PreencheDataHora()
{
    const QDateTime agora = banco().agoraServidor();
    DTPEntrada->setDate(agora.date());
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

void FormEntradaLeasing::abreTela()
{
    try {
        PreencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void FormEntradaLeasing::esquece()
{
    numeroLembrado_.clear();
    cntrId_ = crunId_ = 0;
    esqueceCorrecao();
}

void FormEntradaLeasing::procuraContainer(QWidget* novoFoco)
{
    // The on-hire gate-in checks the number whichever control takes the focus, Sair too; the off-hire
    // gate-in not when it is Sair.
    const bool onHire = atividade_ == dados::kEntradaOnHire;
    const std::optional<QString> procurado = numeroProcurado(*cntr, onHire ? nullptr : novoFoco);
    if (!procurado)
        return;
    const QString numero = *procurado;
    Ampulheta ampulheta;
    if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
        ampulheta.restaura();
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    numeroLembrado_ = numero;
    cntrId_ = crunId_ = 0;
    // A new look-up: nothing the previous unit filled in stays, but for what the clerk typed.
    preenchimento_->novaConsulta();
    db::Connection& c = banco();

    static const QStringList colunasCorrigidas = colunasDaEntradaCorrigida(
        {"SOLIC_SERV_IN", "CRUN_MARCA_IN", "TRANSP_ID_IN", "LEAS_ID_IN", "PLACA_IN", "MOTOR_IN", "OBS_IN", "CRUN_HANDLING_IN", "MOTO_ID_IN",
         "TERM_ID_IN", "OFFHIRE_ID", "CTT_ID_IN"});
    if (const std::optional<dados::EntradaRegistrada> e = leEntradaParaCorrecao(c, numero, colunasCorrigidas)) {
        cntrId_ = e->cntrId;
        crunId_ = e->crunId;
        // A unit stored without a tare empties the box (nothing of the unit shown before stays); a box
        // left empty keeps the unit's tare.
        mostraTara(e->tara, Preenchimento::Modo::Correcao);
        preenchimento_->preenche(cntr->tipo, e->typeCode, Preenchimento::Modo::Correcao);
        // The on-hire gate-in shows the visit's "Handling Free" and line (with the line's check) before
        // the activity test.
        if (onHire) {
            mostraHandling(*chkHandling, e->handling);
            preenchimento_->preenche(armador_, e->armCode, Preenchimento::Modo::Correcao);
        }
        cmdGravar->setEnabled(true);
        if (!aceitaVisitaAberta(*cntr, *e, atividade_, ampulheta, [this] {
                rozHora->clear();
                txtTara->clear();
                txtCntr->clear();
                cntr->tipo->limpa();
                armador_->limpa();
            }))
            return;
        Ampulheta carregando;
        carregaVisita(*e);
    } else {
        if (const std::optional<dados::UnidadeRegistrada> u = dados::leUnidade(c, numero)) {
            cntrId_ = u->cntrId;
            mostraTara(u->tara, Preenchimento::Modo::NovaLinha);
            preenchimento_->preenche(cntr->tipo, u->typeCode.isEmpty() ? QVariant() : QVariant(u->typeCode),
                                     Preenchimento::Modo::NovaLinha);
        }
        novaEntrada(numero);
        if (numeroLembrado_ != numero)
            return;
    }
    ampulheta.restaura();
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero))
        plan::MostraInstrucao(*inst);
}

QString FormEntradaLeasing::falhaDoNumero(const QString& numero) const
{
    // The owner prefix first, whatever the length; an 11-character number then its serial part (the
    // on-hire gate-in) and its check digit; a short one last. Ten characters need no check digit.
    if (numero.size() == 11)
        return FalhaNumeroCntr(numero, atividade_ == dados::kEntradaOffHire ? TesteCntr::SemSerie : TesteCntr::Completo);
    if (!ValidaPrefixoCntr(numero.left(4)))
        return QStringLiteral("Número errado !");
    if (numero.size() < 10)
        return QStringLiteral("Numero errado !");
    return {};
}

void FormEntradaLeasing::mostraTara(const QVariant& tara, Preenchimento::Modo modo)
{
    preenchimento_->preenche(txtTara, tara, modo, textoDoNumero(tara).trimmed());
}

bool FormEntradaLeasing::confereTara()
{
    taraDaTela_ = QVariant();
    const QString texto = txtTara->text().trimmed();
    // A box left as the check filled it keeps the tare the unit has. Blanks alone are no tare: they
    // are refused like any other text that is no number (the save's empty-box check has run already).
    if (txtTara->text().isEmpty() || preenchimento_->intocada(txtTara))
        return true;
    const std::optional<double> n = leNumero(texto);
    if (!n)
        return recusa(QStringLiteral("Por favor informe um número válido em Tara !"), txtTara);
    taraDaTela_ = *n;
    return true;
}

void FormEntradaLeasing::mostraVisitaComum(const dados::EntradaRegistrada& e)
{
    // A correction shows the stored visit whole: a value it lacks, null or blank, empties its box; a
    // text wider than its box is shown (and saved back) whole.
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    Preenchimento& p = *preenchimento_;
    p.preenche(txtMarca, e.marca.trimmed(), correcao);
    mostraHandlingGravado(*chkHandling, e.handling);
    p.preenche(txtSolicServ, e.solicitacao.trimmed().toUpper(), correcao);
    p.preenche(mot->transportadora, e.transpCode, correcao);
    p.preenche(deposito_, e.depotCode, correcao);
    p.preenche(lblInter, e.intercambio ? QVariant(QString::number(*e.intercambio)) : QVariant(), correcao);
    p.preenche(mot->txtMotorista, e.motorista.trimmed().toUpper(), correcao);
    p.preenche(mot->txtRg, e.motoCpf, correcao);
    if (!e.motoCpf.isEmpty())
        mot->confereCpf();
    p.preenche(mot->txtPlaca, e.placa.trimmed().toUpper(), correcao);
    p.preenche(txtObs, e.observacao.trimmed().toUpper(), correcao);
    if (e.dataEntrada.isValid()) {
        p.preenche(DTPEntrada, e.dataEntrada, correcao);
        p.preenche(rozHora, e.dataEntrada, correcao, e.dataEntrada.toString(QStringLiteral("HH:mm")));
    }
}

bool FormEntradaLeasing::momentoDaEntrada(QDateTime& entrada)
{
    const QString numero = cntr->numero();
    const bool correcao = numeroLembrado_ == numero && crunId_ != 0;
    if (correcao) {
        const QTime hora = QTime::fromString(textoMascarado(rozHora), QStringLiteral("HH:mm"));
        if (!hora.isValid())
            return recusa(QStringLiteral("Hora invalida !"), rozHora);
        // The stored moment left as shown comes back whole, its seconds included.
        entrada = preenchimento_->intocada(DTPEntrada) && preenchimento_->intocada(rozHora)
                      ? preenchimento_->valor(rozHora, {}).toDateTime()
                      : QDateTime(DTPEntrada->date(), hora);
        return true;
    }
    // The workstations' clocks disagree; the server's time of day dates every new visit alike.
    entrada = QDateTime(DTPEntrada->date(), aoMinuto(banco().agoraServidor()).time());
    return true;
}

bool FormEntradaLeasing::confereDataDaEntrada(const QString& numero)
{
    QDate dia;
    if (UltimaMovimentacaoCntr(banco(), numero, dia) && dia.isValid() && dia > DTPEntrada->date())
        return recusa(QStringLiteral("Data da entrada invalida !"), DTPEntrada);
    return true;
}

bool FormEntradaLeasing::confereNumeroCurto(const QString& numero)
{
    const QString tipo = txtTpCntr->text().trimmed();
    if (numero.size() == 10 && tipo != QLatin1String("GEN") && tipo != QLatin1String("GENS"))
        return recusa(QStringLiteral("Numero do Equipamento Invalido !"));
    return true;
}

bool FormEntradaLeasing::confereMotorista()
{
    if (!confereCpfAoGravar(*mot))
        return false;
    if (mot->txtMotorista->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite o Nome do Motorista !"), mot->txtMotorista);
    if (mot->txtPlaca->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Por favor digite a Placa do Veículo !"), mot->txtPlaca);
    if (!ValidaPlaca(mot->txtPlaca->text()))
        return recusa(QStringLiteral("Placa Invalida !"), mot->txtPlaca);
    return true;
}

bool FormEntradaLeasing::confereNumero(const QString& numero)
{
    if (!numero.isEmpty() && !confereDataDaEntrada(numero))
        return false;
    if (numero.isEmpty())
        return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
    return confereNumeroCurto(numero);
}

bool FormEntradaLeasing::confereTransporteEMomento(const QString& numero, QDateTime& entrada)
{
    if (!mot->transportadora->temEscolha())
        return recusa(QStringLiteral("Por favor selecione a Transportadora !"), mot->txtCodTransp);
    if (!armador_->temEscolha())
        return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
    if (!confereMotorista())
        return false;
    if (!momentoDaEntrada(entrada))
        return false;
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    return true;
}

void FormEntradaLeasing::numeraMovimento(db::Connection& c)
{
    dados::numeraEntradaLeasing(c, gravada_);
}

void FormEntradaLeasing::preencheComuns(dados::EntradaDaTela& e, const QString& numero, const QDateTime& entrada, qint64 armId)
{
    gravada_ = dados::EntradaLeasingGravada{};
    e.numero = numero;
    e.crunIdTela = numeroLembrado_ == numero ? crunId_ : 0;
    e.entrada = entrada;
    e.depotId = deposito_->id().toLongLong();
    e.typeId = cntr->tipo->id().toLongLong();
    e.transpId = mot->transportadora->id().toLongLong();
    e.armId = armId;
    // No tare read from the box (left as the check filled it, or blank): the unit keeps its own.
    e.tara = taraDaTela_.isValid() ? taraDaTela_ : QVariant(QMetaType::fromType<double>());
    e.mantemTara = !taraDaTela_.isValid();
    e.cpf = mot->txtRg->text();
    e.motorista = mot->txtMotorista->text();
    e.placa = mot->txtPlaca->text();
    e.solicitacao = txtSolicServ->text();
    e.observacao = txtObs->toPlainText();
    e.handlingLivre = chkHandling->isChecked();
    e.usuario = sessao().UsuarioLogin;
}

}  // namespace qv::portaria
