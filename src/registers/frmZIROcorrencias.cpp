/*
 * Lets the user include or alter one occurrence of a driver, with its date, hour, type and text.
 * The constructor builds the form and ends in carrega, which disables the driver's form, copies
 * the driver's data and, for a change, fills the boxes from the list's current row and the stored
 * text. gravar checks the boxes and passes the write to a Gravacao chain, then has the driver's
 * list read again and closes. liberaMotorista gives the driver's form back, whether this form is
 * closed or destroyed.
 */
#include "registers/frmZIROcorrencias.h"

#include "registers/frmMotoristas.h"
#include "registers/dados/Motoristas.h"
#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "shell/Sessao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qv::reg {

namespace {

const QString kTitulo = QStringLiteral("Importante");
// Serves both as the first entry of the type list and as the text a stored status is compared with
// in carrega, so it must equal what textoStatusOcorrencia gives for a blocking status.
const QString kBloqueado = QStringLiteral("BLOQUEADO");
const QString kLiberado = QStringLiteral("LIBERADO");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
// Used both to show and to read the hour. It has no seconds: a stored 14:35:20 shows as 14:35,
// which is why gravar does not rely on the shown text alone.
const QString kFormatoHora = QStringLiteral("HH:mm");

}  // namespace

// alteracao is only a request: carrega turns it off when the driver's list has no current
// occurrence.
frmZIROcorrencias::frmZIROcorrencias(frmZIRMotoristas* motorista, bool alteracao)
    : motorista_(motorista), alteracao_(alteracao)
{
    setObjectName(QStringLiteral("frmZIROcorrencias"));
    setWindowTitle(QStringLiteral("Cadastro das Ocorrências"));
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    // Must exist before carrega, which fills the boxes through it.
    preenchimento_ = new Preenchimento(this);

    auto* quadro = new QGroupBox(this);
    auto* g = new QGridLayout(quadro);
    lblNome = new QLabel(quadro);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(300);
    poeCampo(g, 0, 0, QStringLiteral("Nome"), lblNome, 3);
    lblRg = new QLabel(quadro);
    lblRg->setObjectName(QStringLiteral("lblRg"));
    poeCampo(g, 1, 0, QStringLiteral("Nº CPF"), lblRg);
    cboOcor = new QComboBox(quadro);
    cboOcor->setObjectName(QStringLiteral("cboOcor"));
    // The position carries the meaning: gravar saves index 0 as B and index 1 as L, and carrega
    // selects by the same positions. Swapping the entries would swap the statuses.
    cboOcor->addItems({kBloqueado, kLiberado});
    // Adding items selects the first one. Without this a new occurrence would start as a blocking
    // one, and the check for a missing type would never apply.
    cboOcor->setCurrentIndex(-1);
    poeCampo(g, 2, 0, QStringLiteral("Tipo de Ocorrência"), cboOcor);
    rozData = novaCaixa(quadro, QStringLiteral("rozData"));
    defineMascara(rozData, QStringLiteral("##/##/####"));
    poeCampo(g, 3, 0, QStringLiteral("Data"), rozData);
    rozHora = novaCaixa(quadro, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 3, 2, QStringLiteral("Hora"), rozHora);
    rtbTexto = new QPlainTextEdit(quadro);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setMinimumHeight(90);
    // Enter moves to the next field from the text too.
    enterAvanca(rtbTexto);
    poeCampo(g, 4, 0, QStringLiteral("Ocorrência"), rtbTexto, 3);
    for (QLineEdit* c : {rozData, rozHora})
        selecionaAoFocar(c);

    auto* botoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(botoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), botoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdGravar->setAutoDefault(false);
    cmdSair = new QPushButton(QStringLiteral("&Sair"), botoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    cmdSair->setAutoDefault(false);
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdSair);
    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(botoes);
    // The window keeps the size its layout asks for and cannot be resized by the user.
    l->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* ordem[] = {cboOcor, rozData, rozHora, rtbTexto, cmdGravar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(cmdGravar, &QPushButton::clicked, this, &frmZIROcorrencias::gravar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });

    // Leaving for Sair checks nothing: the form is closing.
    aoPerderFoco(rozData, [this](QWidget* novo) {
        // A blank date may be left behind for now, as gravar asks for it. A date typed wrongly
        // brings the focus back.
        if (novo == cmdSair || dataVazia() || dataValida())
            return;
        aviso(QStringLiteral("Data Invalida !"));
        rozData->setFocus(Qt::OtherFocusReason);
    });
    aoPerderFoco(rozHora, [this](QWidget* novo) {
        // Unlike the date, a blank hour is stopped here too, because it does not parse as a time.
        if (novo == cmdSair || horaValida())
            return;
        aviso(QStringLiteral("Hora Invalida !"));
        rozHora->setFocus(Qt::OtherFocusReason);
    });

    // Comes last because it writes into the boxes created above.
    carrega();
}

// Covers a form destroyed without an accepted close. After a normal close the driver has already
// been released and this call does nothing.
frmZIROcorrencias::~frmZIROcorrencias()
{
    liberaMotorista();
}

// Takes over the driver's form and, for a change, loads the occurrence. A failed read is told and
// the form stays open with what could be filled.
void frmZIROcorrencias::carrega()
{
    // Without a driver there is nothing to disable or copy: the labels stay blank and motoId_
    // stays 0.
    if (!motorista_)
        return;
    motorista_->setEnabled(false);
    motoId_ = motorista_->id();
    lblNome->setText(motorista_->nomeMotorista());
    lblRg->setText(motorista_->cpfMotorista());
    // The pointer belongs to the driver's form, so it is used only within this method; what the
    // save needs later is copied into members and boxes.
    const dados::OcorrenciaMotorista* o = alteracao_ ? motorista_->ocorrenciaAtual() : nullptr;
    if (!o) {
        // With no current row the form becomes an inclusion, so alteracao() and id() agree: false
        // and 0.
        alteracao_ = false;
        return;
    }
    Ampulheta a;
    id_ = o->id;
    try {
        retrato_ = dados::RetratoLinha(QStringLiteral("MOTOR_OCOR"), QStringLiteral("OCMOT_ID"),
                                       {QStringLiteral("OCMOT_DATA"), QStringLiteral("OCMOT_STATUS"), QStringLiteral("OCMOT_TEXTO"),
                                        QStringLiteral("MOTO_ID")});
        // Taken before the boxes are filled, so that a change made by someone else after this
        // point differs from the snapshot.
        retrato_.tira(banco(), id_);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
    // In alter mode the date box carries no input mask.
    rozData->setInputMask(QString());
    using Modo = Preenchimento::Modo;
    // The stored moment is split over two boxes. An invalid one gives empty values and empty texts
    // rather than some default date.
    const QVariant dia = o->data.isValid() ? QVariant(o->data.date()) : QVariant();
    const QVariant hora = o->data.isValid() ? QVariant(o->data.time()) : QVariant();
    preenchimento_->preenche(rozData, dia, Modo::Correcao, o->data.toString(kFormatoData));
    preenchimento_->preenche(rozHora, hora, Modo::Correcao, o->data.toString(kFormatoHora));
    // A blocking status picks the first entry, any other the second.
    const bool bloqueado = dados::textoStatusOcorrencia(o->status) == kBloqueado;
    preenchimento_->preencheProprio(cboOcor, o->status, [this, bloqueado] { cboOcor->setCurrentIndex(bloqueado ? 0 : 1); });
    try {
        // The text comes from the table, not from the list's row. If the occurrence is gone or the
        // read fails the box stays empty, and gravar refuses a text that short.
        if (const auto lida = dados::leOcorrencia(banco(), id_))
            preenchimento_->preenche(rtbTexto, lida->texto, Modo::Correcao);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// Empty has two forms: the bare mask of a new occurrence, or no text at all once carrega has taken
// the mask off.
bool frmZIROcorrencias::dataVazia() const
{
    const QString t = textoMascarado(rozData);
    return t.trimmed().isEmpty() || t == QLatin1String("__/__/____");
}

bool frmZIROcorrencias::horaVazia() const
{
    const QString t = textoMascarado(rozHora);
    return t.trimmed().isEmpty() || t == QLatin1String("__:__");
}

// Tests the calendar as well as the shape: 31/02/2024 is refused. A blank date is invalid too, so
// callers that tell the two apart ask dataVazia first.
bool frmZIROcorrencias::dataValida() const
{
    return QDate::fromString(textoMascarado(rozData), kFormatoData).isValid();
}

// Accepts 00:00 to 23:59. 24:00 or a part typed hour such as 14:__ is not valid.
bool frmZIROcorrencias::horaValida() const
{
    return QTime::fromString(textoMascarado(rozHora), kFormatoHora).isValid();
}

// The steps share this method's locals by reference, so they may run only while it does. Only the
// look-up after a lost answer keeps its own hold on nova.
void frmZIROcorrencias::gravar()
{
    dados::OcorrenciaMotorista o;
    QString documento;
    qint64 gravada = 0;
    auto nova = std::make_shared<qint64>(0);   // the occurrence the writes added, if they added one
    Gravacao(this, kTitulo)
        .confereLinha(retrato_)
        .verifica([&] {
            const auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto, kTitulo);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // The empty test goes before the validity test, or a blank date would be told as an
            // invalid one. The hour follows the same order below.
            if (dataVazia())
                return recusa(QStringLiteral("Por favor informe a Data !"), rozData);
            if (!dataValida())
                return recusa(QStringLiteral("Data Invalida !"), rozData);
            // Spaces around the text do not count towards the five characters.
            if (aparaEspacos(rtbTexto->toPlainText()).size() < 5)
                return recusa(QStringLiteral("Por favor informe o texto da Ocorrência !"), rtbTexto);
            // The one refusal that leaves the focus where it is.
            if (cboOcor->currentIndex() < 0)
                return recusa(QStringLiteral("Por favor selecione o tipo de Ocorrência !"), nullptr);
            if (horaVazia())
                return recusa(QStringLiteral("Por favor informe a Hora !"), rozHora);
            if (!horaValida())
                return recusa(QStringLiteral("Hora Invalida !"), rozHora);
            o.id = id_;
            o.motoId = motoId_;
            // The parsed text is only the fallback. With 14:35:20 stored, an hour box left alone
            // saves 14:35:20, while typing 14:40 saves 14:40:00.
            o.data = QDateTime(preenchimento_->valor(rozData, QDate::fromString(textoMascarado(rozData), kFormatoData)).toDate(),
                               preenchimento_->valor(rozHora, QTime::fromString(textoMascarado(rozHora), kFormatoHora)).toTime());
            // Index 1 is the only other choice left, as a missing one was refused above.
            o.status = cboOcor->currentIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L");
            // The text is stored in capitals and without apostrophes, so it can differ from what
            // was typed.
            o.texto = semApostrofos(rtbTexto->toPlainText().toUpper());
            // Read from the label here because the log row is filed under the driver's CPF, not
            // under the occurrence's id.
            documento = aparaEspacos(lblRg->text());
            return true;
        })
        .grava([&](db::Connection& c) {
            bool incluida = false;
            gravada = dados::gravaOcorrencia(c, o, &incluida);
            *nova = incluida ? gravada : 0;
            GravaLog(documento, QStringLiteral("Ocorrencias - Talvik"),
                     incluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                     QStringLiteral("Ocorrencia"));
        })
        // The driver was deleted by another workstation meanwhile.
        .traduz(db::TipoErro::ChaveEstrangeira, QStringLiteral("Motorista não Localizado !"))
        // A new occurrence has no key of its own: after a commit whose answer was lost it is looked for
        // by its id; a change of a stored one cannot be told so.
        .procuraGravada([nova](db::Connection& c) -> std::optional<bool> {
            // A change of a stored occurrence leaves nova at 0. Finding its row would prove
            // nothing, since the row was there before, so the answer is "unknown".
            if (*nova <= 0)
                return std::nullopt;
            return dados::leOcorrencia(c, *nova).has_value();
        })
        .depois([&] {
            id_ = gravada;
            // The pointer turns null by itself if the driver's form is destroyed while this one is
            // open; the occurrence is saved all the same and only the list reading is skipped.
            if (motorista_)
                motorista_->recarregaOcorrencias(gravada);
            fechaFormulario(this);
        })
        .executa();
}

// May be called more than once: the first call clears motorista_ and later ones return at once.
void frmZIROcorrencias::liberaMotorista()
{
    if (!motorista_)
        return;
    frmZIRMotoristas* m = motorista_;
    // Cleared before the driver's form is activated, so a call arriving during the activation
    // finds nothing left to release.
    motorista_ = nullptr;
    // Enabled first, because a disabled window cannot take the focus.
    m->setEnabled(true);
    ativaFormulario(m);
}

void frmZIROcorrencias::closeEvent(QCloseEvent* e)
{
    // The base class goes first because it settles whether the event is accepted.
    QWidget::closeEvent(e);
    // If the close is refused this form stays open, and the driver's form must then stay disabled.
    if (e->isAccepted())
        liberaMotorista();
}

}  // namespace qv::reg
