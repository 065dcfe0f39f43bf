/*
 * Builds the shared rows, buttons and code pairs of the survey screens and holds the checks run on
 * leaving a box and on saving. The checks on leaving a box warn and move the focus, and the one
 * for the hour also switches the save button. On saving, dataConferida judges the date and the
 * surveyor and momentoConferido compares the full moment with the server's clock; both report a
 * refusal through recusa, which shows the message and sets the focus.
 */
#include "repair/VistoriaOkComum.h"

#include "common/Campos.h"
#include "common/Log.h"
#include "common/Teclado.h"
#include "containers/regras/Instrucoes.h"
#include "planning/frmMostraInstru.h"
#include "repair/FormatosEstimativa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qv::vistoriaok {

QLabel* rotulo(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    return l;
}

ComboNome* comboNome(QWidget* pai, const QString& nome)
{
    auto* c = new ComboNome(pai);
    c->setObjectName(nome);
    return c;
}

QLineEdit* mascarada(QWidget* pai, const QString& nome, const QString& mascara)
{
    QLineEdit* c = novaCaixa(pai, nome);
    defineMascara(c, mascara);
    return c;
}

bool vazia(const QLineEdit* c)
{
    QString t = c->text();
    // Takes away the separators and the placeholders of the mask: "__/__/____" leaves nothing,
    // while "1_/__/____" leaves "1" and counts as typed.
    t.remove(QLatin1Char('/')).remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

// Drops seconds and milliseconds, so 10:15:42 becomes 10:15:00 and can be compared with a moment
// typed to the minute. An invalid moment stays invalid.
QDateTime aoMinuto(const QDateTime& d) { return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute())); }

void foco(QWidget* w)
{
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

// The fixed false lets a check end with "return recusa(...)".
bool recusa(const QString& texto, QWidget* campo, bool informa)
{
    informa ? informacao(texto) : aviso(texto);
    foco(campo);
    return false;
}

void montaMomentoEVistoriador(QWidget* bloco, QGridLayout* g, int& linha, QLineEdit*& rozDtEst, QLineEdit*& rozHora,
                              QLineEdit*& txtVistoriado, ComboNome*& cboVistoriado)
{
    // Date and hour share one grid row, so `linha` moves on only after the second of them. Called
    // with 3, the function fills rows 3 and 4 and leaves `linha` at 5.
    rozDtEst = mascarada(bloco, QStringLiteral("rozDtEst"), QStringLiteral("##/##/####"));
    poeCampo(g, linha, 0, QStringLiteral("Dt. Estimat."), rozDtEst);
    rozHora = mascarada(bloco, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(g, linha++, 2, QStringLiteral("Hora"), rozHora);
    txtVistoriado = novaCaixa(bloco, QStringLiteral("txtVistoriado"), 20);
    cboVistoriado = comboNome(bloco, QStringLiteral("cboVistoriado"));
    poeCampo(g, linha, 0, QStringLiteral("Vistoriado por"), txtVistoriado);
    g->addWidget(cboVistoriado, linha++, 2, 1, 2);
}

Botoes montaBotoes(QWidget* tela, QWidget* bloco)
{
    Botoes b;
    b.cmdGravar = novoBotao(tela, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    b.cmdNovo = novoBotao(tela, QStringLiteral("cmdNovo"), QStringLiteral("&Novo"));
    b.cmdSair = novoBotao(tela, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    b.cmdeEIR = novoBotao(tela, QStringLiteral("cmdeEIR"), QStringLiteral("EIR"));
    b.cmdeEIR->setToolTip(QStringLiteral("Informações do EIR"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(b.cmdeEIR);
    barra->addStretch();
    for (QPushButton* p : {b.cmdGravar, b.cmdNovo, b.cmdSair})
        barra->addWidget(p);
    // This layout becomes the screen's own, so the screen must not have one yet when the function
    // is called.
    auto* tudo = new QVBoxLayout(tela);
    tudo->addWidget(bloco);
    tudo->addLayout(barra);
    return b;
}

DefinicaoPar definicaoCarga()
{
    return {QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_ID"), kCondicaoCarga,
            {qint64(0)}};
}

ParCodigoNome* parCargaDaUnidade(QLineEdit* caixa, ComboNome* combo, DefinicaoPar definicao, std::function<bool()> carregada,
                                 std::function<QString()> unidade)
{
    // The condition has to be in the definition before the definition is moved into the pair on
    // the next line.
    definicao.podeBuscar = carregada;
    auto* par = new ParCodigoNome(caixa, combo, std::move(definicao));
    // The message is due only when no unit is loaded and the number box is blank; a number typed
    // but not yet loaded brings none. Both functions are captured by value because the handlers
    // outlive this call.
    auto semNumero = [carregada, unidade] { return !carregada() && unidade().trimmed().isEmpty(); };
    aoPerderFoco(caixa, [caixa, semNumero](QWidget*) {
        if (!semNumero())
            return;
        caixa->clear();
        informacao(QStringLiteral("Por favor informe o numero do Container !"));
    });
    // The pair is the context object, so the connection ends when the pair is destroyed.
    QObject::connect(combo, &ComboNome::abrindoLista, par, [semNumero] {
        if (semNumero())
            informacao(QStringLiteral("Por favor informe o numero do Container !"));
    });
    return par;
}

DefinicaoPar definicaoMaterial()
{
    // The code column stands in the name's place too, so the list shows the code itself.
    return {QStringLiteral("REPARO_MATERIAL"), QStringLiteral("MATER_CODE"), QStringLiteral("MATER_CODE"), QStringLiteral("MATER_ID"), {}, {}, {},
            QStringLiteral("MATER_CODE")};
}

void limpa(QWidget* tela)
{
    // An editable list has a line edit of its own inside; it is skipped here and emptied with its
    // list below.
    for (QLineEdit* c : tela->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(c->parentWidget()))
            c->clear();
    // Only labels named "lbl..." hold values. Captions without that prefix keep their text.
    for (QLabel* l : tela->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lbl"))) {
            l->clear();
            l->setProperty("tag", QVariant());
        }
    // The entries are removed as well as the choice, so a list has to be filled again before it
    // can offer anything.
    for (QComboBox* c : tela->findChildren<QComboBox*>()) {
        c->clear();
        c->setEditText(QString());
    }
}

void defineDataHoraDoServidor(QLineEdit* rozDtEst, QLineEdit* rozHora)
{
    QDateTime agora;
    // A failed query is shown to the user and text that does not parse passes silently; both leave
    // `agora` invalid and lead to the local clock.
    try {
        agora = QDateTime::fromString(DataHoraServidor(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    if (!agora.isValid())
        agora = QDateTime::currentDateTime();
    rozDtEst->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

std::optional<QTime> horaDe(const QLineEdit* rozHora)
{
    const QTime t = QTime::fromString(rozHora->text().trimmed(), QStringLiteral("HH:mm"));
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

void conferirData(QLineEdit* rozDtEst, const QDate& data, const QDateTime& entrada)
{
    // Only the days are compared here. A survey on the day of entry passes, and conferirHora
    // settles whether its hour comes too early.
    if (!data.isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        foco(rozDtEst);
    } else if (data < entrada.date()) {
        aviso(kDataMenor);
        foco(rozDtEst);
    }
}

void conferirHora(QLineEdit* rozHora, QPushButton* cmdGravar, const QDate& data, const QDateTime& entrada, bool entradaAoMinuto)
{
    // A blank hour gets no message, since the user may only be passing through the box; the save
    // just stays disabled.
    if (vazia(rozHora)) {
        cmdGravar->setEnabled(false);
        return;
    }
    const std::optional<QTime> h = horaDe(rozHora);
    if (!h) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Hora Invalida !"));
        foco(rozHora);
        return;
    }
    // With an entry at 10:15:42 and a survey at 10:15, the cut entry is 10:15:00 and the survey
    // passes; against the uncut entry it is refused. An invalid date skips this comparison,
    // because dataConferida refuses it on saving.
    if (data.isValid() && QDateTime(data, *h) < (entradaAoMinuto ? aoMinuto(entrada) : entrada)) {
        cmdGravar->setEnabled(false);
        aviso(QStringLiteral("Data da Vistoria e menor qua a Data de Entrada !"));
        foco(rozHora);
        return;
    }
    cmdGravar->setEnabled(true);
}

std::optional<QDate> dataConferida(QLineEdit* rozDtEst, const QDate& data, ParCodigoNome* parVistoriado, QLineEdit* txtVistoriado,
                                   const QDateTime& entrada)
{
    // Turns a refusal into an empty result, as recusa's own false does not fit the return type.
    auto recusada = [](const QString& texto, QWidget* campo, bool informa) -> std::optional<QDate> {
        recusa(texto, campo, informa);
        return std::nullopt;
    };
    // The order decides which message appears when several things are wrong: a blank date, an
    // impossible date, a missing surveyor, then a date before the entry.
    if (vazia(rozDtEst))
        return recusada(QStringLiteral("Por favor digite a Data !"), rozDtEst, false);
    if (!data.isValid())
        return recusada(QStringLiteral("Data Invalida !"), rozDtEst, false);
    if (!parVistoriado->temEscolha())
        return recusada(QStringLiteral("Por favor informe o Vistoriador !"), txtVistoriado, true);
    if (entrada.date() > data)
        return recusada(kDataMenor, rozDtEst, false);
    return data;
}

bool momentoConferido(const QDateTime& vistoria, QLineEdit* rozDtEst)
{
    // The server's time is cut to the minute, so a survey in the current minute passes and one in
    // the next is refused. If the server's text does not parse, the comparison is skipped.
    const QDateTime agora = aoMinuto(QDateTime::fromString(DataHoraServidor(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (agora.isValid() && vistoria > agora)
        return recusa(QStringLiteral("Data/Hora da Vistoria e maior que a Data/Hora corrente !"), rozDtEst, false);
    return true;
}

void mostraInstrucaoPendente(db::Connection& c, const QString& numero, Ampulheta& ampulheta)
{
    // The number is trimmed and put in upper case for the search, and the hourglass goes before
    // the instruction opens.
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero.trimmed().toUpper())) {
        ampulheta.restaura();
        plan::MostraInstrucao(*inst);
    }
}

}  // namespace qv::vistoriaok
