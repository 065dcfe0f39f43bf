/*
 * Changes by hand the structure status and the cargo type of a unit's newest visit, whether the
 * unit is still in the depot or has left. The look-up stores the visit in visita_, its row in
 * retrato_ and its line in armId_, and the cargo code and list are then searched within that line.
 * The save checks the input, reads the current status again from the database to see if the change
 * is allowed, and writes one TrocaStatusEstrutura record. Cargo searches need a line, so they give
 * nothing until a first look-up has succeeded.
 */
#include "repair/frmTrocaStatus.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "repair/TelaOficina.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/StatusEstrutura.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

namespace {
// Shared by the cargo code and the cargo list, which both need a unit to know the line to search
// in.
const QString kInformeContainer = QStringLiteral("Por favor informe o numero do Container !");
}

frmTrocaStatus::frmTrocaStatus(QWidget* parent)
    : FormTrocaVisita(parent, QStringLiteral("frmTrocaStatus"), QStringLiteral("Troca de Status do Container (Estrutura)"),
                      {.linhaStatusMaq = 6, .codigoDoTipo = false})
{
    // Status and cargo are the columns of the visit's row compared before the save.
    retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), {QStringLiteral("CRUN_STATUS"), QStringLiteral("CARG_ID")});
    monta();
    fill_ = new Preenchimento(this);
    // The status date starts from the server's day. If the database cannot answer, the
    // workstation's day is used, so the screen still opens.
    try {
        dtpStatus->setDate(banco().hojeServidor());
    } catch (const std::exception&) {
        dtpStatus->setDate(QDate::currentDate());
    }
}

// The cargo pair's line: the one of the last successful look-up, kept through Limpar, a save and a
// failed look-up (the save itself acts only on the visit of the number shown).
qint64 frmTrocaStatus::linha() const { return armId_; }

void frmTrocaStatus::monta()
{
    lblData = rotulo(fra, QStringLiteral("lblData"));
    poeCampo(grade, 4, 0, QStringLiteral("Data Saida"), lblData);
    Label14 = rotulo(fra, QStringLiteral("Label14"));
    poeCampo(grade, 4, 2, QStringLiteral("Hora"), Label14);
    lblStatusAtu = rotulo(fra, QStringLiteral("lblStatusAtu"));
    poeCampo(grade, 5, 0, QStringLiteral("Status Est.Atual"), lblStatusAtu);
    lblDtAtual = rotulo(fra, QStringLiteral("lblDtAtual"));
    poeCampo(grade, 5, 2, QStringLiteral("Data"), lblDtAtual);
    txtCarga = novaCaixa(fra, QStringLiteral("txtCarga"), 10);
    poeCampo(grade, 7, 0, QStringLiteral("Tipo da Carga"), txtCarga);
    // The list is not loaded here: abrindoLista calls listaCargas as it opens, because the cargoes
    // depend on the line of the unit shown.
    cboCarga = new ComboNome(fra);
    cboCarga->setObjectName(QStringLiteral("cboCarga"));
    grade->addWidget(cboCarga, 7, 2, 1, 2);
    cboStatus = new QComboBox(fra);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // The order of these items matters: grava passes the selected index, not the text, to the
    // refusal test and to the write.
    cboStatus->addItems(dados::itensStatusEstrutura());
    // Nothing is preselected, so grava can tell that no status was chosen (index -1) and ask for
    // one.
    cboStatus->setCurrentIndex(-1);
    poeCampo(grade, 8, 0, QStringLiteral("Status Estrutura"), cboStatus);
    dtpStatus = caixaDataStatus(fra);
    poeCampo(grade, 8, 2, QStringLiteral("Data"), dtpStatus);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), fra);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    // Hidden until a look-up finds a unit of type "R"; procura sets its visibility for each visit
    // it shows.
    chkCA->hide();
    grade->addWidget(chkCA, 9, 0, 1, 2);

    completa();
    setTabOrder(txtCntr, txtCarga);
    setTabOrder(txtCarga, cboCarga);
    setTabOrder(cboCarga, cboStatus);
    setTabOrder(cboStatus, dtpStatus);
    setTabOrder(dtpStatus, chkCA);
    setTabOrder(chkCA, cmdLimpar);

    // Code and name follow each other: leaving the code box selects the cargo in the combo, and
    // picking a cargo writes its code in the box. QComboBox emits activated only for a choice by
    // the user, so selections made by the code do not set off the second path.
    aoPerderFoco(txtCarga, [this](QWidget*) { procuraCarga(); });
    connect(cboCarga, &ComboNome::abrindoLista, this, [this] { listaCargas(); });
    connect(cboCarga, qOverload<int>(&QComboBox::activated), this, [this](int) { MostraCodigoCombo(cboCarga, txtCarga); });
}

// Leaves armId_ and the date box as they are, and does not move the focus; grava does that itself
// after a save.
void frmTrocaStatus::LimpaTela()
{
    limpaUnidade();
    fill_->novaConsulta();
    txtCarga->clear();
    for (QLabel* l : {lblData, Label14, lblStatusAtu, lblDtAtual})
        l->clear();
    cboCarga->clear();
    chkCA->setChecked(false);
    cboStatus->setCurrentIndex(-1);
    retrato_.esquece();
}

void frmTrocaStatus::procura()
{
    // No value means that there is nothing to search with, and the look-up ends. An empty number
    // is a different case: it goes on to the search and only skips the clipboard copy.
    const std::optional<QString> numero = numeroDigitado();
    if (!numero)
        return;
    consulta([&](Ampulheta& ampulheta) {
        if (!numero->isEmpty())
            CopiaClipboard(txtCntr);
        db::Connection& c = banco();
        const std::optional<dados::VisitaComNomes> v =
            dados::visitaMaisNova(c, *numero, dados::SituacaoVisita::Qualquer, {.carga = true, .atividade = true});
        // Nothing the unit shown before filled is left to be saved on another one (a cargo whose code
        // is blank selects nothing of its own).
        fill_->novaConsulta();
        if (!v) {
            ampulheta.restaura();
            aviso(dados::kContainerNaoEstaNoTerminal);
            txtCntr->clear();
            txtCntr->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Has to be set before procuraCarga runs below, which reads it through linha() to filter
        // the cargoes.
        armId_ = v->armId;
        // A visit that has ended is announced but still loaded. Its exit date and hour fill the
        // two labels, which stay empty for a unit still in the depot.
        if (v->encerrada) {
            ampulheta.restaura();
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            lblData->setText(v->dataOut.toString(QStringLiteral("dd/MM/yyyy")));
            Label14->setText(v->dataOut.toString(QStringLiteral("HH:mm")));
        } else {
            lblData->clear();
            Label14->clear();
        }
        mostraUnidade(*v);
        // A default that stands only when the visit's status has no recorded date; otherwise the
        // recorded date replaces it below.
        dtpStatus->setDate(QDate::currentDate());
        visita_->guarda(v->crunId);
        retrato_.tira(c, v->crunId);
        const bool reefer = v->typeTipo == QLatin1String("R");
        chkCA->setVisible(reefer);
        using Modo = Preenchimento::Modo;
        // For a unit that is no reefer the box is filled as unticked as well as hidden, so a tick
        // left by the unit before does not reach the save.
        fill_->preenche(chkCA, reefer && v->cntrCa == QLatin1String("T"), Modo::Correcao);
        fill_->preenche(txtCarga, v->cargCode.trimmed(), Modo::Correcao);
        // Turns the code just filled into a selected cargo, as if the user had left the box; a
        // blank code returns early and selects nothing.
        procuraCarga();
        // The cargo the code found is this look-up's fill too.
        if (cboCarga->currentIndex() >= 0)
            fill_->preenche(cboCarga, cboCarga->currentData(), Modo::Correcao);
        lblStatusAtu->setText(v->status + QLatin1Char(' ') + v->statusNome);
        if (const std::optional<QDate> d = dados::dataDoStatus(c, v->crunId, v->status)) {
            lblDtAtual->setText(d->toString(QStringLiteral("dd/MM/yyyy")));
            fill_->preenche(dtpStatus, *d, Modo::NovaLinha);
        } else {
            lblDtAtual->setText(QStringLiteral("Sem Data"));
        }
    });
}

// Runs when the code box loses focus and from procura. Without a line the typed code is erased,
// and the user is asked for the unit only if the number box is empty too. A blank code leaves the
// combo as it is.
void frmTrocaStatus::procuraCarga()
{
    if (linha() <= 0) {
        txtCarga->clear();
        if (txtCntr->text().trimmed().isEmpty())
            informacao(kInformeContainer);
        return;
    }
    if (txtCarga->text().trimmed().isEmpty())
        return;
    try {
        // Matches the code among the cargoes of the current line only. The combo carries CARG_ID
        // as its data, which grava later stores as cargId.
        BuscaCodigoCombo(banco(), txtCarga, cboCarga, QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_CODE"), QStringLiteral("CARG_NOME"),
                         QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_ID"), {linha()});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Fills the list with the cargoes of the current line, sorted by name. Without a line the list is
// emptied, so that no cargo can be picked.
void frmTrocaStatus::listaCargas()
{
    if (linha() <= 0) {
        cboCarga->clear();
        if (txtCntr->text().trimmed().isEmpty())
            informacao(kInformeContainer);
        return;
    }
    try {
        CarregaCombo(cboCarga, banco(), QStringLiteral("V_ARMADOR_CARGA"), QStringLiteral("CARG_NOME"), QStringLiteral("CARG_NOME"),
                     QStringLiteral("CARG_ID"), QStringLiteral("CARG_CODE"), QStringLiteral("ARM_ID = ?"), QStringLiteral("CARG_NOME"), {linha()});
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// The checks run from the cheapest to those that ask the database, and the first failure ends the
// save. The record t is filled only after the last one passes.
void frmTrocaStatus::grava()
{
    dados::TrocaStatusEstrutura t;
    Gravacao(this)
        .verifica([&] {
            if (!confereNumeroInformado())
                return false;
            if (cboStatus->currentIndex() < 0) {
                aviso(QStringLiteral("Por favor selecione o Status de Estrutura !"));
                cboStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // A selected row is not enough: it has to carry a cargo id, since that id is what gets
            // written.
            if (cboCarga->currentIndex() < 0 || !cboCarga->currentData().isValid()) {
                aviso(QStringLiteral("Por favor selecione o Tipo da Carga !"));
                cboCarga->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!confereVisita(dados::kContainerNaoEstaNoTerminal))
                return false;
            // The road test on the status as it stands now (repeated inside the save's transaction).
            if (dataDigitadaInvalida(dtpStatus)) {
                aviso(QStringLiteral("Data Invalida !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // Read afresh rather than taken from the label, which shows the status as it was at
            // the look-up. With no current status found there is nothing to refuse.
            const std::optional<QString> atual = dados::statusEstruturaAtual(banco(), visita_->crunId());
            const QString recusa = atual ? dados::recusaStatusEstrutura(cboStatus->currentIndex(), *atual) : QString();
            if (!recusa.isEmpty()) {
                aviso(recusa);
                // A refused change clears the whole screen, so the unit has to be looked up again
                // before another try.
                LimpaTela();
                return false;
            }
            // The user picks only the day; the hour and minute come from the server. With 05/03
            // chosen and the server at 14:37:52, the moment stored is 05/03 14:37:00.
            const QDateTime agora = banco().agoraServidor();
            t.crunId = visita_->crunId();
            t.posicao = cboStatus->currentIndex();
            t.cargId = cboCarga->currentData().toLongLong();
            t.momento = QDateTime(dtpStatus->date(), QTime(agora.time().hour(), agora.time().minute()));
            t.comCA = chkCA->isChecked();
            t.documento = txtCntr->text();
            t.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaTrocaStatusEstrutura(c, t); })
        .depois([&] {
            // LimpaTela unticks the box, so its state is read first and put back afterwards: the
            // tick carries over to the next unit until a look-up sets it.
            const bool ca = chkCA->isChecked();
            LimpaTela();
            chkCA->setChecked(ca);
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
