/*
 * Builds the date, time and export seal boxes of the release screens and judges a release against
 * the visit's earlier moments. The constructors tie the checks to the loss of focus, so control
 * mostly arrives from the clerk moving between boxes. A screen hands over the gate-in day with
 * defineEntrada after its look-up; until then confereData has nothing to compare with. The form's
 * Preenchimento keeps the full stored moment behind texts that show minutes. Several checks switch
 * the same Gravar button, and the last one to run decides its state.
 */
#include "gate/BlocosLiberacao.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "containers/regras/Instrucoes.h"
#include "containers/regras/Lacres.h"
#include "gate/BlocosPortaria.h"
#include "gate/dados/Liberacoes.h"
#include "planning/frmMostraInstru.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv::portaria {

namespace {

// The text a date box gives while nothing is typed. Emptiness is tested by exact comparison, so
// this must match the "##/##/####" mask.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kFormato = QStringLiteral("dd/MM/yyyy HH:mm");

}  // namespace

// Both sides of a comparison pass through this cut, so seconds the boxes cannot show do not decide
// a refusal.
QDateTime aoMinutoDaLiberacao(const QDateTime& d)
{
    return aoMinuto(d);
}


BlocoDataLiberacao::BlocoDataLiberacao(QWidget* pai, Ordem ordem, QPushButton* gravar, QWidget* cmdLimpar, QWidget* cmdSair)
    : QObject(pai), ordem_(ordem), gravar_(gravar), cmdLimpar_(cmdLimpar), cmdSair_(cmdSair)
{
    rozDTPSaida = novaCaixa(pai, QStringLiteral("rozDTPSaida"));
    defineMascara(rozDTPSaida, QStringLiteral("##/##/####"));
    rozDTPSaida->setMaximumWidth(110);
    rozHora = novaCaixa(pai, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    rozHora->setMaximumWidth(70);
    // The date check needs to know which widget takes the focus, as some orders let Limpar and
    // Sair through; the time check treats them alike.
    aoPerderFoco(rozDTPSaida, [this](QWidget* novoFoco) { confereData(novoFoco); });
    aoPerderFoco(rozHora, [this](QWidget*) { confereHora(); });
}

// momento() prefers the stored moment while both boxes count as untouched, so the fill is dropped
// on both before the screen writes its own text. A form without a fill place has nothing to drop.
void BlocoDataLiberacao::esqueceGuardado()
{
    if (Preenchimento* p = Preenchimento::doFormulario(rozDTPSaida)) {
        p->esquece(rozDTPSaida);
        p->esquece(rozHora);
    }
}

void BlocoDataLiberacao::atualiza()
{
    esqueceGuardado();
    // One reading serves both boxes. Two readings around midnight could join the old day to the
    // new day's 00:00.
    const QDateTime agora = banco().agoraServidor();
    rozDTPSaida->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

void BlocoDataLiberacao::atualizaHora()
{
    // The fill is dropped for the date box too: its text stays, but the stored moment no longer
    // belongs to the new time.
    esqueceGuardado();
    rozHora->setText(banco().agoraServidor().toString(QStringLiteral("HH:mm")));
}

void BlocoDataLiberacao::preencheDaEstacao()
{
    esqueceGuardado();
    const QDateTime agora = QDateTime::currentDateTime();
    rozDTPSaida->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

QDateTime BlocoDataLiberacao::momento() const
{
    // The format has no seconds: a stored 10:15:42 shows as 10:15 and returns as 10:15:42 while
    // untouched, but as 10:15:00 once it is read from the text. A half-filled mask does not parse
    // and gives an invalid moment.
    const QDateTime lido = QDateTime::fromString(textoMascarado(rozDTPSaida) + QLatin1Char(' ') + textoMascarado(rozHora), kFormato);
    if (const Preenchimento* p = Preenchimento::doFormulario(rozDTPSaida); p && p->intocada(rozDTPSaida) && p->intocada(rozHora))
        return p->valor(rozHora, lido).toDateTime();
    return lido;
}

void BlocoDataLiberacao::mostra(const QDateTime& quando)
{
    // A release stored without a moment leaves the boxes as the look-up set them (the clock).
    if (!quando.isValid())
        return;
    Preenchimento* p = Preenchimento::doFormulario(rozDTPSaida);
    // Without a fill place just the text is set, so the seconds of the stored moment are lost to
    // momento().
    if (!p) {
        rozDTPSaida->setText(quando.toString(QStringLiteral("dd/MM/yyyy")));
        rozHora->setText(quando.toString(QStringLiteral("HH:mm")));
        return;
    }
    // Both boxes receive the full moment, not their own half, because momento() takes the value
    // from rozHora alone.
    p->preenche(rozDTPSaida, quando, Preenchimento::Modo::Correcao, quando.toString(QStringLiteral("dd/MM/yyyy")));
    p->preenche(rozHora, quando, Preenchimento::Modo::Correcao, quando.toString(QStringLiteral("HH:mm")));
}

void BlocoDataLiberacao::limpa()
{
    esqueceGuardado();
    rozDTPSaida->clear();
    rozHora->clear();
}

bool BlocoDataLiberacao::dataVazia() const
{
    return textoMascarado(rozDTPSaida) == kDataVazia;
}

// Runs in three stages: the exits of each order, the test that the text is a real date, then the
// comparison with the gate-in day. An early return leaves Gravar as it was.
void BlocoDataLiberacao::confereData(QWidget* novoFoco)
{
    const QString texto = textoMascarado(rozDTPSaida);
    const bool vazia = texto == kDataVazia;
    const QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (ordem_ == Ordem::Embarque) {
        // novoFoco is tested first because it may be null, and so may the button pointers; two
        // nulls would otherwise compare equal and skip the check.
        if (novoFoco && (novoFoco == cmdLimpar_ || novoFoco == cmdSair_))
            return;
        if (!entrada_.isValid() || vazia)
            return;
    } else if (ordem_ == Ordem::Exportacao) {
        if ((novoFoco && (novoFoco == cmdLimpar_ || novoFoco == cmdSair_)) || vazia)
            return;
    } else if (vazia) {
        if (ordem_ == Ordem::Venda)
            aviso(QStringLiteral("Data Invalida !"));
        return;
    }
    // A date such as 31/02/2024 fits the mask but does not parse, and ends here.
    if (!dia.isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        rozDTPSaida->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Embarque never gets this far without a gate-in day, since it has already returned above.
    if (!entrada_.isValid()) {
        if ((ordem_ == Ordem::Exportacao || ordem_ == Ordem::SubLeasing) && gravar_)
            gravar_->setEnabled(true);
        return;
    }
    // Whole days are compared: with a gate-in on 10/05, a release on 10/05 passes at whatever hour
    // and one on 09/05 is refused.
    if (entrada_ > dia) {
        if (gravar_)
            gravar_->setEnabled(false);
        aviso(antesDaEntrada_);
        rozDTPSaida->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (gravar_)
        gravar_->setEnabled(true);
}

void BlocoDataLiberacao::confereHora()
{
    // Only the time is judged here: with the workstation's date it must make a moment.
    const QDateTime hora =
        QDateTime::fromString(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + textoMascarado(rozHora), kFormato);
    // A time such as 25:10 is told, but the focus moves on and Gravar is not touched.
    if (!hora.isValid())
        aviso(QStringLiteral("Hora invalida !"));
}

BlocoLacreExportacao::BlocoLacreExportacao(QWidget* pai, QLineEdit* txtCntr, std::function<std::optional<qint64>()> linha,
                                           QWidget* semLinha, bool voltaAoRecusar)
    : QObject(pai), txtCntr_(txtCntr), linhaEscolhida_(std::move(linha)), semLinha_(semLinha), volta_(voltaAoRecusar)
{
    msktLacreExp = novaCaixa(pai, QStringLiteral("msktLacreExp"));
    aoPerderFoco(msktLacreExp, [this](QWidget*) { confere(); });
}

void BlocoLacreExportacao::limitaPelaLinha(const std::optional<int>& quantidade)
{
    // Just the presence of a length matters here; its value is not applied to the box.
    if (!quantidade)
        msktLacreExp->setMaxLength(20);
}

void BlocoLacreExportacao::confere()
{
    const QString lacre = msktLacreExp->text().trimmed();
    if (lacre.isEmpty())
        return;
    // The line is asked for at each check, so a change of choice on the screen counts. This comes
    // before the type test, so a missing line is told even for a type that takes no export seal.
    const std::optional<qint64> linha = linhaEscolhida_();
    if (!linha) {
        aviso(QStringLiteral("Por favor informar o Armador !"));
        if (semLinha_)
            semLinha_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Recorded before the seal is judged, so linhaDoLacre() names this line even when the seal is
    // then refused.
    linha_ = *linha;
    if (!tipoLacre_)
        return;
    QString mensagem;
    if (ValidaLacreArmador(banco(), linha_, lacre, txtCntr_ ? txtCntr_->text().trimmed() : QString(), mensagem))
        return;
    aviso(mensagem);
    msktLacreExp->clear();
    if (volta_)
        msktLacreExp->setFocus(Qt::OtherFocusReason);
}

// The refused truck is tested before the type, so a truck failing both gets the first message. A
// true answer leaves Gravar as it was. The boxes and the button are used without a null test and
// must exist.
bool caminhaoServe(const dados::PreCadastroDaPlaca& p, qint64 typeId, QLineEdit* txtPlaca, QLineEdit* txtCntr, QPushButton* gravar)
{
    if (p.recusa == QLatin1String("T")) {
        aviso(QStringLiteral("Veículo com Recusa !"));
        txtPlaca->clear();
        return false;
    }
    if (p.typeId && *p.typeId != typeId) {
        aviso(QStringLiteral("Tipo do Container não Bate com o Tipo que o Caminhão veio Retirar !"));
        gravar->setEnabled(false);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

namespace {

// One row per moment. The member pointer picks the field of PrazosDaVisita, so both checks walk
// the same rows and differ in comparison and wording alone.
struct Prazo {
    QDateTime PrazosDaVisita::*momento;
    const char* naConsulta;
    const char* aoGravar;
};

// The order of the rows decides which refusal is told when several moments fail: survey, then
// survey OK, then repair.
const Prazo kPrazos[] = {
    {&PrazosDaVisita::vistoria, "Data/Hora da Liberação e menor que a Data/Hora Vistoria !",
     "Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria !"},
    {&PrazosDaVisita::vistoriaOk, "Data/Hora da Liberação e menor que a Data/Hora Vistoria OK !",
     "Data/Hora da Liberação e menor ou igual que a Data/Hora da Vistoria OK !"},
    {&PrazosDaVisita::reparado, "Data/Hora da Liberação e menor que a Data/Hora Reparado !",
     "Data/Hora da Liberação e menor ou igual que a Data/Hora do Reparado !"},
};

}  // namespace

bool instrucaoPendenteBloqueia(db::Connection& c, const QString& numero, QPushButton* gravar)
{
    if (const std::optional<qint64> inst = InstrucaoPendenteCntr(c, numero)) {
        plan::MostraInstrucao(*inst);
        gravar->setEnabled(false);
        return true;
    }
    // Undoes the block that a unit looked up earlier may have left on the button.
    gravar->setEnabled(true);
    return false;
}

// The form holding obs must already have a fill place, as it is dereferenced without a test.
void mostraMotoristaDaSaida(const dados::VisitaDaLiberacao& v, BlocoMotorista& mot, QPlainTextEdit* obs, QLineEdit* lacrePorta,
                            QLineEdit* lacreMaquina)
{
    // The stored release whole, through the form's fill place: a value it lacks, null or blank, empties
    // its box (nothing of the unit shown before stays), a text wider than its box shows whole.
    Preenchimento& p = *Preenchimento::doFormulario(obs);
    constexpr auto correcao = Preenchimento::Modo::Correcao;
    p.preenche(mot.transportadora, v.transpCodeSaida, correcao);
    p.preenche(mot.txtMotorista, v.motoristaSaida, correcao);
    p.preenche(mot.txtRg, v.motoCpfSaida, correcao);
    // The check runs after the carrier is filled because it may demand one. A blank CPF skips it
    // entirely, including the hook the screen may have set in the block.
    if (!v.motoCpfSaida.trimmed().isEmpty())
        mot.confereCpf();
    p.preenche(obs, v.observacaoSaida, correcao);
    p.preenche(lacrePorta, v.lacrePorta, correcao);
    p.preenche(lacreMaquina, v.lacreMaquina, correcao);
}

QString recusaDoPrazoNaConsulta(const QDateTime& saida, const PrazosDaVisita& p)
{
    const QDateTime s = aoMinutoDaLiberacao(saida);
    for (const Prazo& prazo : kPrazos) {
        const QDateTime m = aoMinutoDaLiberacao(p.*prazo.momento);
        // A survey at 10:15:50 and a release at 10:15:20 both become 10:15 and pass. An invalid
        // release is refused as soon as one moment is recorded, and passes when none is.
        if (m.isValid() && (!s.isValid() || m > s))
            return QString::fromUtf8(prazo.naConsulta);
    }
    return {};
}

QString recusaDoPrazoAoGravar(const QDateTime& saida, const PrazosDaVisita& p)
{
    const QDateTime s = aoMinutoDaLiberacao(saida);
    for (const Prazo& prazo : kPrazos) {
        const QDateTime m = aoMinutoDaLiberacao(p.*prazo.momento);
        // Equality refuses here: with a survey at 10:15:50, a release at 10:15 fails and one at
        // 10:16 passes.
        if (m.isValid() && (!s.isValid() || s <= m))
            return QString::fromUtf8(prazo.aoGravar);
    }
    return {};
}

}  // namespace qv::portaria
