/*
 * Builds the part common to the survey screens and carries a unit from the finder to the checked
 * values of a save. The constructor creates the unit block and takes over its controls, the `poe`
 * methods add rows to its grid, and `completa` builds the pairs and the wiring. `completa` uses
 * the survey boxes, so `poeVistoria` must run before it, and the line's label must exist before
 * the cargo pair or the EIR button is used. Choosing a unit calls the screen's `carrega`; its
 * `gravar` can then take the tested values from `conferidos`. `preenchimento_` links the two ends
 * by remembering which boxes still show what was loaded.
 */
#include "repair/FormVistoriaOk.h"

#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Teclado.h"
#include "repair/frmConsERI.h"
#include "shell/Sessao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using namespace vistoriaok;

namespace {

// The box holds only month and year, so the first day is put in front: "03/2015" becomes
// 01/03/2015. "13/2015" or an empty box gives an invalid date, which the callers test.
QDate fabricacaoDe(const QString& mesAno)
{
    return QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

FormVistoriaOk::FormVistoriaOk(QWidget* parent, const QString& nome, const QString& titulo, FinderVistoria busca)
    : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvSemMaximizar", true);
    preenchimento_ = new Preenchimento(this);

    // The variant holds one of two kinds of finder; the visit moves whichever it is into the
    // matching constructor of the block.
    bloco_ = std::visit([this](auto&& f) { return new BlocoUnidadeEstimativa(this, std::move(f)); }, std::move(busca));
    // These are the block's own controls under the screen's names, not copies: a change through
    // either pointer is the same change.
    cboContainer = bloco_->cboContainer;
    lblISO = bloco_->lblISO;
    lblDtEntrada = bloco_->lblDtEntrada;
    rozDTManuf = bloco_->rozDTManuf;
    cboMaterial = bloco_->cboMaterial;
    txtMGW = bloco_->txtMGW;
    txtCSC = bloco_->txtCSC;
    lblPatio = bloco_->lblPatio;
    lblAtividade = bloco_->lblAtividade;
    txtCodCarga = bloco_->txtCodCarga;
    cboCarga = bloco_->cboCarga;
    procura_ = bloco_->procura;
    bloco_->rotuloFabricacao->setText(QStringLiteral("Data Fabric."));
    grade_ = bloco_->grade;
}

void FormVistoriaOk::poeStatus(int linha)
{
    lblStatusCntr = rotulo(bloco_, QStringLiteral("lblStatusCntr"));
    lblStatusNome = rotulo(bloco_, QStringLiteral("lblStatusNome"));
    poeCampo(grade_, linha, 0, QStringLiteral("Status Cntr"), lblStatusCntr);
    grade_->addWidget(lblStatusNome, linha, 2, 1, 2);
}

// Besides the name, this label carries the line's id in its "tag" property, written by
// `mostraUnidade` and read by the cargo pair and the EIR button.
void FormVistoriaOk::poeArmador(int linha)
{
    lblClientePrinc = rotulo(bloco_, QStringLiteral("lblClientePrinc"));
    poeCampo(grade_, linha, 0, QStringLiteral("Armador"), lblClientePrinc, 3);
}

// `linha` comes back as the row that the material and the tare occupy, so a caller adding more
// rows has to move past it.
void FormVistoriaOk::poeVistoria(int& linha)
{
    montaMomentoEVistoriador(bloco_, grade_, linha, rozDtEst, rozHora, txtVistoriado, cboVistoriado);
    txtMater = novaCaixa(bloco_, QStringLiteral("txtMater"), 10);
    poeCampo(grade_, linha, 0, QStringLiteral("Material"), txtMater);
    txtTara = novaCaixa(bloco_, QStringLiteral("txtTara"), 12);
    poeCampo(grade_, linha, 2, QStringLiteral("Tara"), txtTara);
}

void FormVistoriaOk::completa(const DefinicaoPar& vistoriado, const DefinicaoPar& carga)
{
    const Botoes botoes = montaBotoes(this, bloco_);
    cmdGravar = botoes.cmdGravar;
    cmdNovo = botoes.cmdNovo;
    cmdSair = botoes.cmdSair;
    cmdeEIR = botoes.cmdeEIR;

    parVistoriado = new ParCodigoNome(txtVistoriado, cboVistoriado, vistoriado);
    // The cargo types are the loaded unit's line's (its id the line label's tag).
    parCarga = parCargaDaUnidade(
        txtCodCarga, cboCarga, carga, [this] { return lblClientePrinc->property("tag").toLongLong() > 0; },
        [this] { return cboContainer->currentText(); });
    parMaterial = new ParCodigoNome(txtMater, cboMaterial, definicaoMaterial());

    alvoF4(cboContainer);
    filtroSoNumeros(txtTara);
    // Leaving the tare selects the whole text of the control that takes the focus.
    aoPerderFoco(txtTara, [](QWidget* novo) {
        // Both casts give null when no control takes the focus, and a combo that is not editable
        // has no line edit to select.
        if (auto* caixa = qobject_cast<QLineEdit*>(novo))
            caixa->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(novo); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    });
    for (QWidget* w : {static_cast<QWidget*>(txtCodCarga), static_cast<QWidget*>(txtCSC), static_cast<QWidget*>(txtMGW),
                       static_cast<QWidget*>(rozDTManuf)})
        selecionaAoFocar(w);
    connect(procura_, &ProcuraVisitaEstimativa::escolhida, this, [this] { carrega(); });
    aoPerderFoco(rozDtEst, [this](QWidget* novo) { conferirData(novo); });
    aoPerderFoco(rozHora, [this](QWidget* novo) { conferirHora(novo); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(cmdNovo, &QPushButton::clicked, this, [this] { novo(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdeEIR, &QPushButton::clicked, this, &FormVistoriaOk::consultaEIR);
}

void FormVistoriaOk::limpaVistoria()
{
    // A new look-up: nothing the previous unit filled reaches the next save.
    preenchimento_->novaConsulta();
    limpa(this);
    // Line id 0 until `mostraUnidade` puts in the loaded unit's line.
    parCarga->defineCondicao(kCondicaoCarga, {qint64(0)});
    // Comes after the clearing so that the proposed moment stays in the boxes.
    defineDataHoraDoServidor(rozDtEst, rozHora);
    // Reopens what `concluiCarga` closed: the number, and the save button if a damage estimate
    // disabled it. The number must be enabled before it can take the focus below.
    cboContainer->setEnabled(true);
    procura_->ativa(true);
    cmdGravar->setEnabled(true);
    cmdeEIR->hide();
    cboContainer->setFocus(Qt::OtherFocusReason);
}

// The load goes on after this notice; it blocks nothing by itself.
void FormVistoriaOk::avisaSeSaiu(bool completado, Ampulheta& ampulheta)
{
    if (!completado)
        return;
    ampulheta.restaura();
    aviso(QStringLiteral("Container já saiu do Terminal !"));
    rozDTManuf->setFocus(Qt::OtherFocusReason);
}

QDate FormVistoriaOk::dataVistoria() const { return est::data(rozDtEst->text()); }

std::optional<QTime> FormVistoriaOk::horaVistoria() const { return horaDe(rozHora); }

// Nothing is checked on the way to Sair, so a wrong date cannot hold the user in the window, nor
// before a load, when there is no entry to compare with.
void FormVistoriaOk::conferirData(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !carregada())
        return;
    vistoriaok::conferirData(rozDtEst, dataVistoria(), entrada());
}

void FormVistoriaOk::conferirHora(QWidget* novoFoco)
{
    if (novoFoco == cmdSair || !carregada())
        return;
    // With the entry cut to the minute, a unit that entered at 10:15:40 accepts a survey typed as
    // 10:15.
    vistoriaok::conferirHora(rozHora, cmdGravar, dataVistoria(), entrada(), horaComEntradaAoMinuto_);
}

bool FormVistoriaOk::fabricacaoValida() const { return fabricacaoDe(rozDTManuf->text()).isValid(); }

// The tests run in screen order and stop at the first refusal, so one message appears at a time
// and nullopt means the user was already told. `data` is the survey's day, supplied by the caller.
std::optional<FormVistoriaOk::Conferidos> FormVistoriaOk::conferidos(const QDate& data)
{
    auto recusada = [](const QString& texto, QWidget* campo, bool informa) -> std::optional<Conferidos> {
        recusa(texto, campo, informa);
        return std::nullopt;
    };
    const QString kSemTara = QStringLiteral("Por favor informe a Tara !");
    // This must come before the tare is read as a number, because `est::numero` turns an empty
    // text into 0.
    if (txtTara->text().trimmed().isEmpty())
        return recusada(kSemTara, txtTara, true);
    // Only a box without any character is refused; blanks pass and are trimmed away by the save.
    if (txtCSC->text().isEmpty())
        return recusada(QStringLiteral("Por favor informe o CSC !"), txtCSC, true);
    Conferidos v;
    // A typed MGW is refused when "0" put in front of its text reads 0 (a sign, letters, nothing) or
    // when the text is no number; the stored one goes back as stored while the box shows it.
    if (preenchimento_->intocada(txtMGW))
        v.mgw = preenchimento_->valor(txtMGW, {}).toDouble();
    else
        v.mgw = est::numeroComPonto(txtMGW->text()) == 0 ? 0 : est::numero(txtMGW->text()).value_or(0);
    if (v.mgw == 0)
        return recusada(QStringLiteral("Por favor informe o MGW !"), txtMGW, true);
    v.fabricacao = fabricacaoDe(rozDTManuf->text());
    if (!v.fabricacao.isValid())
        return recusada(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf, true);
    if (!parMaterial->temEscolha())
        return recusada(QStringLiteral("Por favor informe o material do container !"), cboMaterial, true);
    const std::optional<QTime> hora = horaVistoria();
    if (!hora)
        return recusada(QStringLiteral("Hora Invalida !"), rozHora, false);
    // The tare goes in as a number: a text that is none ("2,,5", "1.2.3") is asked for again, never 0.
    const std::optional<double> tara = preenchimento_->intocada(txtTara) ? std::optional<double>(preenchimento_->valor(txtTara, {}).toDouble())
                                                                         : est::numero(txtTara->text());
    if (!tara)
        return recusada(kSemTara, txtTara, true);
    v.tara = *tara;
    v.vistoria = QDateTime(data, *hora);
    // Tested last, since it needs the day joined to an hour already known to be valid.
    if (!momentoConferido(v.vistoria, rozDtEst))
        return std::nullopt;
    return v;
}

void FormVistoriaOk::registraGravacao(const QString& referencia, bool inclusao)
{
    GravaLog(referencia, QStringLiteral("Estimativa Ok - Talvik"), inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
             sessao().UsuarioLogin, QStringLiteral("Estimativa"));
}

void FormVistoriaOk::consultaEIR()
{
    ConsultaEIR(this, lblClientePrinc->property("tag").toLongLong(), cboContainer->currentText());
}

}  // namespace qv
