/*
 * Lays out the frame "Troca" and runs the look-up and the save tests that its screens share. The
 * constructor builds the labels; `completa` then adds the buttons and connects the events to the
 * screen's own `procura`, `LimpaTela` and `grava`. A look-up passes from `numeroDigitado` through
 * `consulta` to `mostraUnidade`. The number box and `visita_` are the shared state: the look-up
 * forgets the kept visit before testing a new number, and `confereVisita` lets a save go on only
 * while one is kept.
 */
#include "repair/FormTrocaVisita.h"

#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/ProcuraReefer.h"
#include "repair/TelaOficina.h"
#include "repair/VisitaGuardada.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

FormTrocaVisita::FormTrocaVisita(QWidget* parent, const QString& nome, const QString& titulo, const Unidade& unidade)
    : QWidget(parent), unidade_(unidade)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvTopo", 10);
    fra = new QGroupBox(QStringLiteral("Troca"), this);
    grade = new QGridLayout(fra);
    txtCntr = novaCaixa(fra, QStringLiteral("txtCntr"));
    if (unidade_.f4)
        alvoF4(txtCntr);
    poeCampo(grade, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblTpEntrada = rotulo(fra, QStringLiteral("lblTpEntrada"));
    poeCampo(grade, 1, 0, unidade_.rotuloEntrada, lblTpEntrada);
    lblTpCntr = rotulo(fra, QStringLiteral("lblTpCntr"));
    poeCampo(grade, 1, 2, QStringLiteral("Tipo "), lblTpCntr);
    lblArmador = rotulo(fra, QStringLiteral("lblArmador"));
    poeCampo(grade, 2, 0, QStringLiteral("Armador"), lblArmador);
    lblDtEntrada = rotulo(fra, QStringLiteral("lblDtEntrada"));
    poeCampo(grade, 3, 0, QStringLiteral("Data Entrada"), lblDtEntrada);
    lblHora = rotulo(fra, QStringLiteral("lblHora"));
    poeCampo(grade, 3, 2, QStringLiteral("Hora"), lblHora);
    lblStatMaq = rotulo(fra, QStringLiteral("lblStatMaq"));
    poeCampo(grade, unidade_.linhaStatusMaq, 0, QStringLiteral("Status Maq.Atual"), lblStatMaq);
    visita_ = new VisitaGuardada(txtCntr);
}

qint64 FormTrocaVisita::visitaGuardada() const { return visita_->crunId(); }

void FormTrocaVisita::completa(const QList<QWidget*>& abaixo)
{
    // The bar fills the three button pointers, so it has to come before the connects below.
    auto* fraBotoes = barraLimparGravarSair(this, cmdLimpar, cmdGravar, cmdSair);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    for (QWidget* w : abaixo)
        v->addWidget(w);
    v->addWidget(fraBotoes);

    // The virtual methods are called inside lambdas, when the event happens, so the screen's own
    // versions run even if `completa` is called from its constructor.
    aoPerderFoco(txtCntr, [this](QWidget*) { procura(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] { grava(); });
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        LimpaTela();
        txtCntr->setFocus(Qt::OtherFocusReason);
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// An empty box returns before `visita_` is touched. With `SoCompleto`, a number of 10 characters
// skips the test and goes on to the look-up, while one of 11 is split into 4 characters of prefix
// and 7 of number.
std::optional<QString> FormTrocaVisita::numeroDigitado(TesteNumero teste)
{
    if (txtCntr->text().isEmpty())
        return std::nullopt;
    const QString numero = NormalizaCntr(txtCntr->text());
    // Written back only when it differs, since setText drops the undo history and moves the
    // cursor.
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Forgotten before the test, so a refused number leaves no earlier visit behind for the save.
    visita_->esquece();
    const bool testa = teste == TesteNumero::Sempre || numero.size() == 11;
    if (testa && (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))) {
        aviso(QStringLiteral("Número errado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return numero;
}

void FormTrocaVisita::consulta(const std::function<void(Ampulheta&)>& corpo)
{
    // Declared outside the try so that the handler can still restore it before the failure's
    // message opens.
    Ampulheta ampulheta;
    try {
        corpo(ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void FormTrocaVisita::consultaReefer(TesteNumero teste, dados::SituacaoVisita situacao, const QString& mensagem, const MostraReefer& mostra)
{
    const std::optional<QString> numero = numeroDigitado(teste);
    if (!numero)
        return;
    // Capturing by reference is fine here because `consulta` runs the body before it returns.
    consulta([&](Ampulheta& ampulheta) {
        const std::optional<ReeferAchado> achado = procuraReefer(txtCntr, *numero, situacao, mensagem, ampulheta);
        if (!achado)
            return;
        mostraUnidade(achado->visita);
        mostra(achado->visita, achado->reefer, ampulheta);
    });
}

void FormTrocaVisita::mostraUnidade(const dados::VisitaComNomes& v)
{
    // Capitals apply to the entry, the type and the line; the machinery status is shown as stored.
    auto texto = [this](const QString& s) { return unidade_.maiusculas ? s.toUpper() : s; };
    lblTpEntrada->setText(texto(v.atividadeNome));
    lblTpCntr->setText(texto(unidade_.codigoDoTipo ? v.typeCode + QLatin1Char(' ') + v.typeDesc : v.typeDesc));
    lblArmador->setText(texto(v.armNome));
    lblDtEntrada->setText(v.dataIn.toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(v.dataIn.toString(QStringLiteral("HH:mm")));
    // The empty status code decides "Sem Status", not the name.
    lblStatMaq->setText(v.statusMaq.isEmpty() ? QStringLiteral("Sem Status") : v.statusMaqNome);
}

// Only a notice: the caller is not told and its look-up goes on. A valid `dataOut` is what marks
// the visit as closed.
void FormTrocaVisita::avisaSeSaiu(const dados::VisitaComNomes& v, Ampulheta& ampulheta)
{
    if (!v.dataOut.isValid())
        return;
    ampulheta.restaura();
    aviso(QStringLiteral("Container ja saiu do Terminal !"));
}

void FormTrocaVisita::limpaUnidade()
{
    txtCntr->clear();
    for (QLabel* l : {lblTpEntrada, lblTpCntr, lblArmador, lblDtEntrada, lblHora, lblStatMaq})
        l->clear();
}

bool FormTrocaVisita::confereNumeroInformado()
{
    // Blanks alone count as nothing typed.
    if (!txtCntr->text().trimmed().isEmpty())
        return true;
    aviso(QStringLiteral("Por favor informe o numero do Container !"));
    txtCntr->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FormTrocaVisita::confereVisita(const QString& mensagem)
{
    if (visita_->temVisita())
        return true;
    aviso(mensagem);
    txtCntr->setFocus(Qt::OtherFocusReason);
    return false;
}

QDateEdit* caixaDataStatus(QWidget* pai)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QStringLiteral("dtpStatus"));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Seconds are not shown: 14:35:20 appears as "14:35". An invalid moment empties the hour, while
// QDateEdit ignores an invalid date and keeps the one it had.
void mostraMomento(QDateEdit* data, QLineEdit* hora, const QDateTime& momento)
{
    data->setDate(momento.date());
    hora->setText(momento.toString(QStringLiteral("HH:mm")));
}

// The hour is tested first, then the date as typed; the two are joined as local time.
std::optional<QDateTime> momentoDigitado(const QDateEdit* data, const QLineEdit* hora)
{
    const QTime h = oficina::horaDe(hora);
    if (!h.isValid() || dataDigitadaInvalida(data))
        return std::nullopt;
    return QDateTime(data->date(), h);
}

}  // namespace qv
