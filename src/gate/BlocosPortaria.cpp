/*
 * Builds the container, driver and date blocks of the gate screens and checks what the clerk
 * enters in them. The constructors create the boxes and connect the checks to focus changes and to
 * the choice of a type. Stored values enter through the form's Preenchimento, in Correcao mode for
 * a recorded visit and NovaLinha for a pre-fill from a register. In the driver block the CPF text
 * and the driver's id must agree: confereCpf and mostraMotorista set the pair, and a different
 * text in the CPF box resets the id to 0.
 */
#include "gate/BlocosPortaria.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Containers.h"
#include "gate/dados/Entradas.h"
#include "registers/frmBloqueioPlaca.h"

#include <QLineEdit>
#include <QPushButton>

namespace qv::portaria {

namespace {

// The texts the empty masks give; the emptiness tests compare with them exactly, so they must
// follow the masks set on the boxes.
const QString kFabricacaoVazia = QStringLiteral("__/____");
const QString kDataVazia = QStringLiteral("__/__/____");

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Container

BlocoContainer::BlocoContainer(QWidget* pai, Opcoes opcoes) : QObject(pai), opcoes_(std::move(opcoes))
{
    txtCntr = novaCaixa(pai, QStringLiteral("txtCntr"), 11);
    if (opcoes_.colaComF4)
        alvoF4(txtCntr);
    txtTpCntr = novaCaixa(pai, QStringLiteral("txtTpCntr"));
    txtTpCntr->setMaximumWidth(90);
    cboTpCntr = new ComboNome(pai);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    cboTpCntr->setAccessibleName(QStringLiteral("Descrição do tipo"));
    cboTpCntr->setMinimumWidth(200);
    tipo = new ParCodigoNome(txtTpCntr, cboTpCntr,
                             {.tabela = QStringLiteral("CNTR_TYPE"), .campoCodigo = QStringLiteral("TYPE_CODE"),
                              .campoNome = opcoes_.nomeDoTipoListado, .campoId = QStringLiteral("TYPE_ID"),
                              .condicao = opcoes_.condicaoDoTipo, .campoFiltro = QStringLiteral("TYPE_DESC"),
                              .campoOrdem = QStringLiteral("TYPE_DESC"), .campoNomeDaBusca = opcoes_.nomeDoTipoDigitado});
    // The number rule depends on the type, so it runs again whenever a type is chosen.
    connect(tipo, &ParCodigoNome::escolhido, this, &BlocoContainer::regraDoTipo);
    if (opcoes_.regraDoTipoAoSair) {
        // A type box left without a row becoming chosen (empty, or a code not found) is tested too.
        connect(tipo, &ParCodigoNome::caixaDeixada, this, [this] {
            // A box left with a valid choice is skipped here, because escolhido covers that case
            // and the warning would otherwise appear twice.
            if (!tipo->temEscolha() || txtTpCntr->text().trimmed().isEmpty())
                regraDoTipo();
        });
    }
    txtTara = novaCaixa(pai, QStringLiteral("txtTara"), 4);
    if (opcoes_.filtraTara)
        filtroNumerico(txtTara, opcoes_.tituloDaTara, opcoes_.avisoDaTara);
    txtMGW = novaCaixa(pai, QStringLiteral("txtMGW"), 5);
    if (opcoes_.filtraMgw)
        filtroNumerico(txtMGW, QStringLiteral("Importante !"));
    rozDTManuf = novaCaixa(pai, QStringLiteral("rozDTManuf"));
    defineMascara(rozDTManuf, QStringLiteral("##/####"));
    // Whether the clerk typed into a unit box since a load last filled it (mostraUnidadeGravada).
    for (QLineEdit* cx : {txtTara, txtMGW, rozDTManuf})
        connect(cx, &QLineEdit::textEdited, cx, [cx] { cx->setProperty("digitadoPeloConferente", true); });
}

QString BlocoContainer::numero() const
{
    return NormalizaCntr(txtCntr->text());
}

// Judges by length first: 9 characters or fewer, the empty text included, fail; exactly 10 pass
// without a further test; 11 or more go through the complete check. The text is measured as given,
// so pass the result of numero() rather than the raw box.
QString BlocoContainer::falhaDoNumero(const QString& numero)
{
    if (numero.size() < 10)
        return QStringLiteral("Numero errado !");
    if (numero.size() == 10)
        return {};
    return FalhaNumeroCntr(numero, TesteCntr::Completo);
}

bool BlocoContainer::tipoDeNumeroCurto(const QString& codigo) const
{
    // The code is trimmed but the option's entries are not, so those must be listed without
    // surrounding spaces.
    return opcoes_.tiposDeNumeroCurto.contains(codigo.trimmed());
}

void BlocoContainer::regraDoTipo()
{
    // The raw text of the box is measured, not numero(). Eleven characters pass whatever the type;
    // ten or fewer, an empty box included, pass just for the types listed as short.
    if (!opcoes_.regraDoTipo || txtCntr->text().size() > 10)
        return;
    if (tipoDeNumeroCurto(txtTpCntr->text()))
        return;
    aviso(QStringLiteral("Numero do Container errado !"), opcoes_.tituloDaRegraDoTipo);
    txtCntr->setFocus(Qt::OtherFocusReason);
}

bool BlocoContainer::fabricacaoVazia() const
{
    return textoMascarado(rozDTManuf) == kFabricacaoVazia;
}

QDate BlocoContainer::fabricacao() const
{
    // The box holds month and year, so the first day is added to make a date: 05/2019 becomes
    // 01/05/2019. An empty mask or a month such as 13 gives an invalid date.
    return QDate::fromString(QStringLiteral("01/") + textoMascarado(rozDTManuf), QStringLiteral("dd/MM/yyyy"));
}

namespace {

// The fill place of the form the block is on (one is made for a block on a form without one).
Preenchimento& lugarDoBloco(QWidget* caixa)
{
    // Returning a reference spares the callers the null test that doFormulario needs.
    if (Preenchimento* p = Preenchimento::doFormulario(caixa))
        return *p;
    return *new Preenchimento(caixa->parentWidget());
}

QVariant mesDeFabricacao(const QDate& mes)
{
    // An invalid month becomes a null variant, so that isNull() and the fill place treat it as a
    // missing value, like an absent tare.
    return mes.isValid() ? QVariant(mes) : QVariant();
}

}  // namespace

// Shows a recorded visit's tare, weight and month of manufacture; the type is left to the caller.
// With a null tare, a 2200 typed by the clerk stays, while a 2200 put there by an earlier fill
// goes through the fill place as missing.
void BlocoContainer::mostraUnidadeGravada(const QVariant& tara, const QVariant& payload, const QDate& fabricacao)
{
    Preenchimento& lugar = lugarDoBloco(txtCntr);
    const auto mostra = [&](QLineEdit* cx, const QVariant& v, const QString& texto) {
        // What the clerk typed himself into a box the stored unit has nothing for stays.
        if (!(v.isNull() && cx->property("digitadoPeloConferente").toBool()))
            lugar.preenche(cx, v, Preenchimento::Modo::Correcao, texto);
        // The mark lasts for one load: whatever the box now shows counts as loaded until the clerk
        // types again. Setting text from code does not raise it, as Qt emits textEdited for user
        // edits alone.
        cx->setProperty("digitadoPeloConferente", false);
    };
    mostra(txtTara, tara, textoDoNumero(tara));
    mostra(txtMGW, payload, textoDoNumero(payload));
    mostra(rozDTManuf, mesDeFabricacao(fabricacao), fabricacao.toString(QStringLiteral("MM/yyyy")));
}

void BlocoContainer::mostraUnidade(const dados::UnidadeRegistrada& u)
{
    mostraUnidade(u.tara, u.typeCode, u.payload, u.fabricacao);
}

// Unlike mostraUnidadeGravada, this also fills the type, and it neither reads nor resets the mark
// of what the clerk typed.
void BlocoContainer::mostraUnidade(const QVariant& tara, const QString& typeCode, const QVariant& payload, const QDate& fabricacao)
{
    // A pre-fill from the register row: what the row lacks leaves the box, which after the new look-up
    // holds only what the clerk typed for this unit.
    Preenchimento& lugar = lugarDoBloco(txtCntr);
    constexpr auto novaLinha = Preenchimento::Modo::NovaLinha;
    lugar.preenche(txtTara, tara, novaLinha, textoDoNumero(tara));
    // An empty code is passed as null so that it counts as missing rather than as a value to show.
    lugar.preenche(tipo, typeCode.isEmpty() ? QVariant() : QVariant(typeCode), novaLinha);
    lugar.preenche(txtMGW, payload, novaLinha, textoDoNumero(payload));
    lugar.preenche(rozDTManuf, mesDeFabricacao(fabricacao), novaLinha, fabricacao.toString(QStringLiteral("MM/yyyy")));
}

void BlocoContainer::limpaFabricacao()
{
    rozDTManuf->clear();
}

void BlocoContainer::limpa()
{
    txtCntr->clear();
    txtTara->clear();
    tipo->limpa();
    txtMGW->clear();
    limpaFabricacao();
}

// ---------------------------------------------------------------------------------------------------
// Truck and driver

BlocoMotorista::BlocoMotorista(QWidget* pai, QPushButton* gravar, Ordem ordem) : QObject(pai), gravar_(gravar), ordem_(ordem)
{
    txtCodTransp = novaCaixa(pai, QStringLiteral("txtCodTransp"), 15);
    txtCodTransp->setMaximumWidth(90);
    cboTransp = new ComboNome(pai);
    cboTransp->setObjectName(QStringLiteral("cboTransp"));
    cboTransp->setAccessibleName(QStringLiteral("Nome da transportadora"));
    cboTransp->setMinimumWidth(200);
    // The condition limits the pair to carriers whose TRANSP_ATIVO is null.
    transportadora = new ParCodigoNome(txtCodTransp, cboTransp,
                                       {.tabela = QStringLiteral("TRANSPORT"), .campoCodigo = QStringLiteral("TRANSP_CODE"),
                                        .campoNome = QStringLiteral("TRANSP_NOME"), .campoId = QStringLiteral("TRANSP_ID"),
                                        .condicao = QStringLiteral("TRANSP_ATIVO is null"), .soComTexto = true});
    // The plate's key filter is the screen's: only some gates refuse a sign typed there.
    txtPlaca = novaCaixa(pai, QStringLiteral("txtPlaca"), 10);
    txtRg = novaCaixa(pai, QStringLiteral("txtRg"), 15);
    txtMotorista = novaCaixa(pai, QStringLiteral("txtMotorista"), 40);

    // textChanged also fires when code sets the text, so the id cannot outlive its CPF: one
    // changed digit sets it to 0. Typing the old CPF back does not restore it; confereCpf has to
    // find the driver again.
    connect(txtRg, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != cpfDoMotorista_)
            motoId_ = 0;
    });
    aoPerderFoco(txtRg, [this](QWidget* novoFoco) {
        // Leaving for the exit button skips the check, so a clerk with a wrong CPF can still close
        // the screen. With no such button set, the check runs whatever takes the focus.
        if (!sair_ || novoFoco != sair_)
            confereCpf();
    });
}

// Cleans the plate, writes it back and then judges it, so " abc1d23 " is tested and kept as
// "ABC1D23". An empty plate passes; a screen that requires one must test for that itself.
bool BlocoMotorista::conferePlaca()
{
    const QString placa = semApostrofos(txtPlaca->text()).trimmed().toUpper();
    if (placa != txtPlaca->text())
        txtPlaca->setText(placa);
    if (placa.isEmpty() || ValidaPlaca(placa))
        return true;
    aviso(QStringLiteral("Placa Invalida !"), tituloPlaca_);
    txtPlaca->clear();
    txtPlaca->setFocus(Qt::OtherFocusReason);
    return false;
}

// Works in a fixed order: clean the text, run the screen's hook, test carrier and CPF, test the
// block list, then look the driver up. Each stage may end the check, and the driver's id is set
// just at the end, once a row has been found.
void BlocoMotorista::confereCpf()
{
    QString cpf = semApostrofos(txtRg->text());
    // With this option 111.222.333-44 becomes 11122233344; without it the signs stay and take part
    // in the checks and the look-up.
    if (tiraPontuacao_)
        cpf.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    cpf = cpf.trimmed().toUpper();
    // Written back before the tests, so the box shows the same text that is later stored as the
    // driver's CPF.
    if (cpf != txtRg->text())
        txtRg->setText(cpf);
    // The hook sees the cleaned text and runs even for an empty box, as the empty test comes after
    // it. A false answer ends the check without a message from here.
    if (antes_ && !antes_())
        return;
    if (cpf.isEmpty())
        return;

    // This and the next lambda answer true when the check must stop, having already told the clerk
    // and moved the focus.
    const auto semTransportadora = [this] {
        if (transportadora->temEscolha())
            return false;
        aviso(QStringLiteral("Por favor selecione a Transportadora !"));
        txtCodTransp->setFocus(Qt::OtherFocusReason);
        return true;
    };
    const auto cpfInvalido = [this, &cpf] {
        if (ValidaCPF(cpf))
            return false;
        aviso(QStringLiteral("Numero do CPF invalido !"));
        // The question is asked just when the option is on; a yes returns false, and the check
        // goes on with the invalid number. Otherwise the box is emptied.
        if (perguntaInvalido_ && pergunta(QStringLiteral("Deseja continuar com o Numero ( ") + cpf + QStringLiteral(" ) ? ")))
            return false;
        txtRg->clear();
        if (limpaNomeInvalido_)
            txtMotorista->clear();
        txtRg->setFocus(Qt::OtherFocusReason);
        return true;
    };
    // The || stops at the first failure, so one leaving of the box gives one of these two
    // warnings, in the order the screen chose. The remaining order tests the CPF alone and lets a
    // missing carrier pass.
    if (ordem_ == Ordem::TransportadoraPrimeiro ? (semTransportadora() || cpfInvalido())
        : ordem_ == Ordem::CpfPrimeiro          ? (cpfInvalido() || semTransportadora())
                                                : cpfInvalido())
        return;

    Ampulheta ampulheta;
    // A blocked driver stops the save. Emptying the box also drops the id, through the textChanged
    // handler.
    if (reg::MotoristaBloqueado(cpf)) {
        if (gravar_)
            gravar_->setEnabled(false);
        txtRg->clear();
        return;
    }
    // Enabled before the look-up, so a CPF that is merely not registered does not keep the save
    // disabled.
    if (gravar_)
        gravar_->setEnabled(true);
    // procura_ selects which query decides that a driver exists, so the same CPF may be found on
    // one screen and not on another.
    const std::optional<dados::MotoristaAtivo> m = procura_ == Procura::Todos    ? dados::motoristaDoCpf(banco(), cpf)
                                                   : procura_ == Procura::Ativos ? dados::motoristaNaoDesativado(banco(), cpf)
                                                                                 : dados::motoristaAtivo(banco(), cpf);
    if (!m) {
        if (!avisaNaoCadastrado_)
            return;
        // The wait cursor is taken back before the message, which waits for the clerk.
        ampulheta.restaura();
        aviso(QStringLiteral("CPF Não Cadastrado !"));
        if (limpaNaoCadastrado_)
            txtRg->clear();
        return;
    }
    // A null name leaves the box as it is; a blank one empties it. The register's row pre-fills the
    // box through the form's fill place, so the next unit's look-up empties it.
    if (m->nome) {
        if (Preenchimento* p = Preenchimento::doFormulario(txtMotorista))
            p->preenche(txtMotorista, m->nome->trimmed(), Preenchimento::Modo::NovaLinha);
        else
            txtMotorista->setText(m->nome->trimmed());
    }
    // The box already holds this text, so recording the pair here does not trigger a reset; later
    // edits are compared with it.
    cpfDoMotorista_ = cpf;
    motoId_ = m->id;
}

void BlocoMotorista::mostraMotorista(const QString& cpf, qint64 motoId, const QString& nome)
{
    // The driver the stored visit names, through the form's fill place: the next look-up empties it,
    // and the name shows whole.
    cpfDoMotorista_ = cpf;
    Preenchimento* p = Preenchimento::doFormulario(txtRg);
    if (p)
        p->preenche(txtRg, cpf, Preenchimento::Modo::Correcao);
    else
        txtRg->setText(cpf);
    // Set after the CPF box is filled, because a change of that text can reset the id to 0; the
    // CPF to compare with is set before the fill for the same reason.
    motoId_ = motoId;
    if (p)
        p->preenche(txtMotorista, nome, Preenchimento::Modo::Correcao);
    else
        txtMotorista->setText(nome);
}

// The carrier is not cleared here; a screen that wants it emptied must do so through
// transportadora.
void BlocoMotorista::limpa()
{
    txtPlaca->clear();
    txtRg->clear();
    txtMotorista->clear();
}

// ---------------------------------------------------------------------------------------------------
// Date and time

BlocoDataHora::BlocoDataHora(QWidget* pai, Verificacao verificacao, QWidget* cmdLimpar, QWidget* cmdSair)
    : QObject(pai), verificacao_(verificacao), cmdLimpar_(cmdLimpar), cmdSair_(cmdSair)
{
    rozDTPEntrada = novaCaixa(pai, QStringLiteral("rozDTPEntrada"));
    defineMascara(rozDTPEntrada, QStringLiteral("##/##/####"));
    rozDTPEntrada->setMaximumWidth(110);
    rozHora = novaCaixa(pai, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    rozHora->setMaximumWidth(70);
    aoPerderFoco(rozDTPEntrada, [this](QWidget* novoFoco) { confereData(novoFoco); });
    aoPerderFoco(rozHora, [this](QWidget*) { confereHora(); });
}

void BlocoDataHora::preenche()
{
    // A single reading of the server's clock feeds both boxes, so the day and the time belong to
    // the same moment.
    const QDateTime agora = banco().agoraServidor();
    rozDTPEntrada->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

QDateTime BlocoDataHora::dataHora() const
{
    // A stored moment shown and left as it is comes back whole (its seconds included).
    if (const Preenchimento* p = Preenchimento::doFormulario(rozDTPEntrada); p && p->intocada(rozDTPEntrada) && p->intocada(rozHora))
        return p->valor(rozHora, {}).toDateTime();
    // Reached once a box was changed or was never filled from a stored moment. An empty or
    // incomplete mask gives an invalid result, which callers must test for.
    return QDateTime::fromString(textoMascarado(rozDTPEntrada) + QLatin1Char(' ') + textoMascarado(rozHora),
                                 QStringLiteral("dd/MM/yyyy HH:mm"));
}

void BlocoDataHora::mostra(const QDateTime& quando)
{
    if (!quando.isValid())
        return;
    // A fill place is made when the form has none, so the stored moment has somewhere to be kept
    // with its seconds.
    Preenchimento& lugar = lugarDoBloco(rozDTPEntrada);
    // The same full moment goes under both boxes, since dataHora() reads it back from rozHora.
    lugar.preenche(rozDTPEntrada, quando, Preenchimento::Modo::Correcao, quando.toString(QStringLiteral("dd/MM/yyyy")));
    lugar.preenche(rozHora, quando, Preenchimento::Modo::Correcao, quando.toString(QStringLiteral("HH:mm")));
}

// Estrita refuses an empty or wrong date whatever takes the focus. The other modes let Limpar and
// Sair through and never hold the clerk on an empty date: Tolerante warns about it, the remaining
// one stays silent. A wrong date brings the focus back in each mode.
void BlocoDataHora::confereData(QWidget* novoFoco)
{
    const QString texto = textoMascarado(rozDTPEntrada);
    const bool vazia = texto == kDataVazia;
    if (verificacao_ != Verificacao::Estrita) {
        // The null test keeps a focus that goes to no widget from matching a button pointer that
        // is itself null.
        if (novoFoco && (novoFoco == cmdLimpar_ || novoFoco == cmdSair_))
            return;
        if (vazia) {
            if (verificacao_ == Verificacao::Tolerante)
                aviso(QStringLiteral("Data Invalida !"));
            return;
        }
    }
    // An empty mask can reach this line in Estrita alone. A day the calendar lacks, such as 31/04,
    // fails the parse and is refused.
    if (!vazia && QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    aviso(QStringLiteral("Data Invalida !"));
    rozDTPEntrada->setFocus(Qt::OtherFocusReason);
}

void BlocoDataHora::confereHora()
{
    // Only the time is judged here: with the workstation's date it must make a moment.
    const QDateTime hora = QDateTime::fromString(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                                                     textoMascarado(rozHora),
                                                 QStringLiteral("dd/MM/yyyy HH:mm"));
    // A time such as 25:00, or an empty box, is told without returning the focus, so whoever saves
    // must still test dataHora().
    if (!hora.isValid())
        aviso(QStringLiteral("Hora invalida !"));
}

}  // namespace qv::portaria
