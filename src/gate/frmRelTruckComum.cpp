/*
 * Holds what the truck pickers have in common: blocking the opener, listing one plate's trucks,
 * handing the chosen one back and writing it into the opener's boxes. SeletorCaminhao disables the
 * opener and remembers that it did so in bloqueou_, which lets a choice, a close and the
 * destructor all release it without doing so twice. CaminhoesDaPlaca loads its list at
 * construction and reads the chosen row again before passing it to the callback.
 * preencheCaixasDoCaminhao is the separate step a screen can use to show that row, and escreve
 * decides how each box is written.
 */
#include "gate/frmRelTruckComum.h"

#include "common/Banco.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "registers/FrmEdicao.h"
#include "registers/FrmNavegacao.h"
#include "registers/GradeLista.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

// Returns a reference to one string shared by the whole process: assigning to the call's result,
// as frmRelTruckLib does, changes what later callers read.
QString& ModoRelTruck()
{
    static QString modo;
    return modo;
}

namespace portaria {

namespace {

QString textoDataHora(const QVariant& v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

// A box written from the picked truck goes through the screen's fill place when it has one, as a
// pre-fill: the next look-up empties it unless the clerk typed into it since. A pair's code box takes
// the code as text alone, its look-up left to the box's own check.
void escreve(QWidget* tela, const QString& nome, const QString& texto)
{
    // The box is looked up by object name, so renaming a box on a screen makes this skip it
    // silently.
    auto* caixa = tela->findChild<QLineEdit*>(nome);
    if (!caixa)
        return;
    Preenchimento* lugar = Preenchimento::doFormulario(caixa);
    if (!lugar) {
        caixa->setText(texto);
        return;
    }
    // A null column writes an empty text: the box is emptied.
    const QVariant valor(texto.isNull() ? QStringLiteral("") : texto);
    constexpr auto modo = Preenchimento::Modo::NovaLinha;
    // A code box that belongs to a pair has to be written through the pair, so the screen's pairs
    // are searched for the one that owns this box; a box found in none is filled as a plain one.
    for (ParCodigoNome* par : tela->findChildren<ParCodigoNome*>()) {
        if (par->caixa() == caixa) {
            lugar->preencheCodigo(par, valor, modo);
            return;
        }
    }
    lugar->preenche(caixa, valor, modo);
}

}  // namespace

SeletorCaminhao::SeletorCaminhao(QWidget* abridor, bool serveAbridor, const QString& nome, const QString& titulo)
    : abridor_(abridor)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setProperty("qvSemMaximizar", true);
    setProperty("qvSemMinimizar", true);
    // An opener that is already disabled is left alone and bloqueou_ stays false, so this picker
    // will not enable a window that something else disabled.
    if (serveAbridor && abridor_ && abridor_->isEnabled()) {
        abridor_->setEnabled(false);
        bloqueou_ = true;
    }
}

// Covers a picker destroyed without a close event, which would otherwise leave the opener
// disabled.
SeletorCaminhao::~SeletorCaminhao()
{
    liberaAbridor();
}

void SeletorCaminhao::liberaAbridor()
{
    if (!bloqueou_)
        return;
    // Cleared before the opener is touched, so later calls return at once. A choice calls this
    // directly, and the close that follows and the destructor call it again.
    bloqueou_ = false;
    // The QPointer turns null when the opener is destroyed, leaving nothing to enable.
    if (!abridor_)
        return;
    abridor_->setEnabled(true);
    ativaFormulario(abridor_);
}

void SeletorCaminhao::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A refused close keeps the picker on screen, so the opener has to stay disabled.
    if (e->isAccepted())
        liberaAbridor();
}

// Always blocks the opener, unlike frmRelTruck. The plate is cleaned once, " AB'C1234 " becoming
// "ABC1234", and that same value serves both the list and the second read at the choice; its
// letter case is kept.
CaminhoesDaPlaca::CaminhoesDaPlaca(QWidget* abridor, const QString& placa, const QString& tipo, RecebeCaminhao aoEscolher,
                                   const QString& nome, const QString& titulo)
    : SeletorCaminhao(abridor, true, nome, titulo),
      placa_(semApostrofos(aparaEspacos(placa))),
      tipo_(tipo),
      aoEscolher_(std::move(aoEscolher))
{
    const auto data = [](const QVariant& v) { return textoDataHora(v); };
    grdPreCad = new reg::GradeLista(this, QStringLiteral("grdPreCad"),
                                    {{QStringLiteral("ID"), QStringLiteral("PRECAD_ID"), false, 540},
                                     {QStringLiteral("Data / Hora"), QStringLiteral("PRECAD_DATA"), false, 1725, Qt::AlignLeft | Qt::AlignVCenter, data},
                                     {QStringLiteral("Placa"), QStringLiteral("PRECAD_PLACA"), false, 1095},
                                     {QStringLiteral("Transportadoras"), QStringLiteral("TRANSP_NOME"), false, 2670},
                                     {QStringLiteral("Armador"), QStringLiteral("ARM_CODE"), false, 855},
                                     {QStringLiteral("Booking"), QStringLiteral("BKG_NUMERO"), false, 1515},
                                     {QStringLiteral("Motorista"), QStringLiteral("PRECAD_MOTOR"), false, 3525}});
    // The sum repeats the column widths above, 11925 units before conversion, and must change with
    // them.
    grdPreCad->setMinimumWidth(reg::pixels(540 + 1725 + 1095 + 2670 + 855 + 1515 + 3525) + 24);
    auto* lbl1 = new QLabel(QStringLiteral("Para Selecionar a Placa do Caminhão, dê Duplo Click do Mouse"), this);
    lbl1->setObjectName(QStringLiteral("lblDuploClique"));
    auto* lbl2 = new QLabel(QStringLiteral("Sobre a Placa Desejada !"), this);
    lbl2->setObjectName(QStringLiteral("lblPlacaDesejada"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(grdPreCad);
    l->addWidget(lbl1, 0, Qt::AlignHCenter);
    l->addWidget(lbl2, 0, Qt::AlignHCenter);
    connect(grdPreCad, &QAbstractItemView::doubleClicked, this, [this] { escolhe(); });
    carrega();
}

void CaminhoesDaPlaca::carrega()
{
    QList<QVariantMap> linhas;
    try {
        for (const dados::CaminhaoDaLista& k : dados::caminhoesDaPlaca(banco(), placa_, tipo_))
            linhas << QVariantMap{{QStringLiteral("PRECAD_ID"), k.precadId},
                                  {QStringLiteral("PRECAD_DATA"), k.data},
                                  {QStringLiteral("PRECAD_PLACA"), k.placa},
                                  {QStringLiteral("TRANSP_NOME"), k.transportadora},
                                  {QStringLiteral("ARM_CODE"), k.armador},
                                  {QStringLiteral("BKG_NUMERO"), k.documento},
                                  {QStringLiteral("PRECAD_MOTOR"), k.motorista}};
    } catch (const std::exception& e) {
        // The list stays empty; the opener stays disabled until the picker is closed.
        mostraFalha(e);
        linhas.clear();
    }
    grdPreCad->preenche(linhas);
}

// Uses only the id from the grid; everything else about the truck comes from a fresh read, since
// the list may be out of date by the time of the double-click.
void CaminhoesDaPlaca::escolhe()
{
    if (grdPreCad->linhaAtual() < 0)
        return;
    const qint64 id = grdPreCad->campo(QStringLiteral("PRECAD_ID")).toLongLong();
    std::optional<dados::CaminhaoPreCadastrado> k;
    try {
        // The kind and plate are passed along with the id, so a row that no longer matches them is
        // not returned.
        k = dados::caminhaoPreCadastrado(banco(), id, tipo_, placa_);
    } catch (const std::exception& e) {
        mostraFalha(e);
        // A failed read leaves the picker open and the opener blocked, so the clerk can
        // double-click again or close the window.
        return;
    }
    if (!k) {
        // Closed or changed by another workstation since the list was read: the chosen id alone is
        // handed over (the screen takes it as its pre-registration, and writes no box), and the
        // picker closes.
        k.emplace();
        k->precadId = id;
        k->tipo = tipo_;
        // This flag is what makes preencheCaixasDoCaminhao return without writing.
        k->completo = false;
    } else if (k->completo) {
        // Runs only for a complete row, so frmRelTruckLib does not switch ModoRelTruck on for a
        // row that was gone or lacks a reference.
        antesDeEntregar();
    }
    // The opener is enabled first, so that it can move its focus as it fills its boxes.
    liberaAbridor();
    // Tested after the release, which brings the opener forward; an opener that no longer exists
    // gets no callback.
    if (aoEscolher_ && abridor()) {
        try {
            aoEscolher_(*k);
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
    }
    fechaFormulario(this);
}

void mostraSeletor(SeletorCaminhao* seletor)
{
    seletor->setProperty("qvEsquerdaPelaTela", true);   // centred on the screen's width
    reg::mostraFormularioFilho(seletor, seletor->abridor(), 200);
}

// The driver and carrier are written for every kind, the rest by kind. A kind matching no branch
// gets just those two.
void preencheCaixasDoCaminhao(QWidget* tela, const dados::CaminhaoPreCadastrado& k)
{
    if (!tela || !k.completo)
        return;
    escreve(tela, QStringLiteral("txtMotorista"), k.motorista.toUpper());
    escreve(tela, QStringLiteral("txtCodTransp"), k.transpCode);
    if (k.tipo == QLatin1String("TRA")) {
        escreve(tela, QStringLiteral("txtDoc"), k.documento);
    } else if (k.tipo == QLatin1String("VEN")) {
        escreve(tela, QStringLiteral("txtNContrato"), k.documento);
        escreve(tela, QStringLiteral("txtCodCliente"), k.clienteCode);
    } else if (k.tipo == QLatin1String("OFF")) {
        escreve(tela, QStringLiteral("txtNBooking"), k.documento);
        escreve(tela, QStringLiteral("txtTerminal"), k.termCode);
    } else if (k.tipo == QLatin1String("EMB")) {
        escreve(tela, QStringLiteral("txtNBooking"), k.documento);
        escreve(tela, QStringLiteral("txtPortoDesc"), k.portCode);
        escreve(tela, QStringLiteral("txtTerminal"), k.termCode);
        escreve(tela, QStringLiteral("txtCodNav"), k.navCode);
        // A booking without a voyage leaves txtViagem as it was, whereas the other texts empty
        // their box when the row has none.
        if (k.viagem)
            escreve(tela, QStringLiteral("txtViagem"), *k.viagem);
    } else if (k.tipo == QLatin1String("EXP")) {
        if (auto* probe = tela->findChild<QLabel*>(QStringLiteral("lblProbe"))) {
            // No probe asked: the caption is emptied and the tag kept.
            probe->setText(!k.probe ? QString() : *k.probe == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NAO"));
            if (k.probe)
                probe->setProperty("tag", *k.probe == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
        }
        if (auto* payload = tela->findChild<QLabel*>(QStringLiteral("lblPayLoad")))
            payload->setProperty("tag", k.payload ? QString::number(*k.payload, 'g', 15) : QStringLiteral("0"));
        escreve(tela, QStringLiteral("txtPlaca"), k.placa);
        escreve(tela, QStringLiteral("txtNBooking"), k.documento);
        // Without a CPF the box keeps what it already holds.
        if (k.cpf)
            escreve(tela, QStringLiteral("txtRg"), *k.cpf);
    }
}

}  // namespace portaria
}  // namespace qv
