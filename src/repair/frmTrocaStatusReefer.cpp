/*
 * Changes the machinery status of a unit's visit, with its moment, seals, remarks and CA mark, and
 * can add a power supply charge to it. The look-up fills the boxes and keeps what the save needs
 * later: the type, the entry moment, the stored PTI moment and whether the line is charged for
 * energy. The save checks the moment and the type, asks about the charge before anything is
 * written, and then hands one TrocaStatusMaquinario record to the database layer. What that layer
 * returns decides the notice shown at the end.
 */
#include "repair/frmTrocaStatusReefer.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "containers/regras/Lacres.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Oficina.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmTrocaStatusReefer::frmTrocaStatusReefer(QWidget* parent)
    : FormTrocaVisita(parent, QStringLiteral("frmTrocaStatusReefer"), QStringLiteral("Troca de Status do Container (Maquinario)"))
{
    // The row's columns that this screen edits, compared with the snapshot before the save. The CA
    // mark is not among them.
    retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"),
                                   {QStringLiteral("CRUN_STATUS_MAQ"), QStringLiteral("CRUN_DATA_PTI"), QStringLiteral("LACRE_VENT"),
                                    QStringLiteral("LACRE_MAQUINA"), QStringLiteral("CRUN_PTI_RMK")});
    fill_ = new Preenchimento(this);
    monta();
    Label5->hide();
    lblGrade->hide();
    // Needs the date and hour boxes, so it comes after monta.
    relogio();
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Puts the server's present moment in the date and hour boxes; used at opening, on clearing and
// for a visit without a PTI moment.
void frmTrocaStatusReefer::relogio() { mostraAgoraDoServidor(dtpStatus, rozHora); }

void frmTrocaStatusReefer::monta()
{
    lblGrade = rotulo(fra, QStringLiteral("lblGrade"));
    // poeCampo hands back the caption it creates. It is kept because caption and value are shown
    // and hidden together.
    Label5 = poeCampo(grade, 4, 2, QStringLiteral("ePTI"), lblGrade);
    Label5->setObjectName(QStringLiteral("Label5"));
    cboStaMaq = new QComboBox(fra);
    cboStaMaq->setObjectName(QStringLiteral("cboStaMaq"));
    // The order of these items matters: the selected index is what gets saved, and index 3 is the
    // PTI OK status that escolheStatus and grava test for.
    cboStaMaq->addItems(dados::itensStatusMaquinario());
    cboStaMaq->setCurrentIndex(-1);
    poeCampo(grade, 5, 0, QStringLiteral("Status Maquinario"), cboStaMaq);
    dtpStatus = caixaDataStatus(fra);
    poeCampo(grade, 6, 0, QStringLiteral("Data"), dtpStatus);
    rozHora = oficina::mascarada(fra, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(grade, 6, 2, QStringLiteral("Hora"), rozHora);
    txtLacreMaq = novaCaixa(fra, QStringLiteral("txtLacreMaq"), 20);
    poeCampo(grade, 7, 0, QStringLiteral("Lacre Maquinario"), txtLacreMaq);
    txtLacreVent = novaCaixa(fra, QStringLiteral("txtLacreVent"), 10);
    poeCampo(grade, 7, 2, QStringLiteral("Lacre Ventilação"), txtLacreVent);
    txtRmk = novaCaixa(fra, QStringLiteral("txtRmk"), 50);
    poeCampo(grade, 8, 0, QStringLiteral("Remarks"), txtRmk, 3);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), fra);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    grade->addWidget(chkCA, 9, 0, 1, 2);

    completa();
    setTabOrder(txtCntr, cboStaMaq);
    setTabOrder(cboStaMaq, dtpStatus);
    setTabOrder(dtpStatus, rozHora);
    setTabOrder(rozHora, txtLacreMaq);
    setTabOrder(txtLacreMaq, txtLacreVent);
    setTabOrder(txtLacreVent, txtRmk);
    setTabOrder(txtRmk, chkCA);
    setTabOrder(chkCA, cmdLimpar);

    aoPerderFoco(txtLacreVent, [this](QWidget*) { confereLacre(); });
    // activated comes only from a choice by the user, so resetting the index to -1 on clearing
    // does not run escolheStatus.
    connect(cboStaMaq, qOverload<int>(&QComboBox::activated), this, [this](int p) { escolheStatus(p); });
}

// typeId_ and entrada_ keep their values until the next look-up; grava reads them only after
// confereVisita has accepted the visit.
void frmTrocaStatusReefer::LimpaTela()
{
    limpaUnidade();
    fill_->novaConsulta();
    lblGrade->clear();
    cboStaMaq->setCurrentIndex(-1);
    txtLacreMaq->clear();
    txtLacreVent->clear();
    txtRmk->clear();
    cobraEnergia_ = false;
    chkCA->setChecked(false);
    relogio();
    // With no stored moment, grava takes the date and hour from the boxes.
    momentoGuardado_ = QDateTime();
    retrato_.esquece();
    Label5->hide();
    lblGrade->hide();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmTrocaStatusReefer::procura()
{
    // Reset before the search, so that a look-up that finds nothing does not leave the energy
    // charge of the unit before switched on.
    cobraEnergia_ = false;
    const auto mostra = [&](const dados::VisitaComNomes& v, const dados::ReeferDaVisita& r, Ampulheta& ampulheta) {
        typeId_ = r.typeId;
        // Saving is turned off for units of type "S" and on again for the others, so each look-up
        // settles the button anew.
        cmdGravar->setEnabled(v.typeTipo != QLatin1String("S"));
        fill_->novaConsulta();
        fill_->preenche(txtRmk, r.ptiRmk, Preenchimento::Modo::Correcao);
        fill_->preenche(txtLacreVent, r.lacreVent, Preenchimento::Modo::Correcao);
        fill_->preenche(txtLacreMaq, r.lacreMaquina, Preenchimento::Modo::Correcao);
        fill_->preenche(chkCA, v.cntrCa == QLatin1String("T"), Preenchimento::Modo::Correcao);
        // A visit without a PTI moment shows the clock, date and hour, as a cleared screen does: the hour
        // of the visit shown before is not saved on it.
        momentoGuardado_ = r.dataPti;
        if (r.dataPti.isValid())
            mostraMomento(dtpStatus, rozHora, r.dataPti);
        else
            relogio();
        // These two values are not shown; they wait for grava, which uses them for the charge
        // question and for the lower limit of the moment.
        cobraEnergia_ = r.armEnergia;
        entrada_ = v.dataIn;
        // The grade appears for a single line code, and only when there is one; in the other cases
        // the caption is hidden too, so no empty field is left on the screen.
        const bool comGrade = v.armCode == QLatin1String("MSC") && !r.grade.isEmpty();
        lblGrade->setText(comGrade ? r.grade : QString());
        Label5->setVisible(comGrade);
        lblGrade->setVisible(comGrade);
        visita_->guarda(v.crunId);
        retrato_.tira(banco(), v.crunId);
        // Comes last, when the visit is already on the screen and kept: the exit is a notice and
        // does not stop the loading.
        avisaSeSaiu(v, ampulheta);
    };
    consultaReefer(TesteNumero::SoCompleto, dados::SituacaoVisita::Qualquer, dados::kContainerNaoLocalizado, mostra);
}

// Runs when the ventilation seal box loses focus, and does nothing unless both unit number and
// seal are given.
void frmTrocaStatusReefer::confereLacre()
{
    const QString numero = txtCntr->text().trimmed();
    const QString lacre = txtLacreVent->text().trimmed();
    if (numero.isEmpty() || lacre.isEmpty())
        return;
    try {
        // Here false is the refusal: the seal is erased and the focus goes back to its box, so
        // that another can be typed.
        if (!LacreEmUso(banco(), QStringLiteral("VENTILACAO"), numero, lacre)) {
            txtLacreVent->clear();
            txtLacreVent->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Only index 3, PTI OK, needs anything done; the other statuses return at once.
void frmTrocaStatusReefer::escolheStatus(int posicao)
{
    if (posicao != 3)
        return;
    try {
        // temVisita is tested first, so the visit's id is not asked for when no unit has been
        // looked up.
        if (visita_->temVisita() && dados::visitaTevePtiOk(banco(), visita_->crunId()))
            aviso(QStringLiteral("Container com PTI Ok !"));
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    // Reached with or without the notice, and after a failed query too: an earlier PTI OK is only
    // told, it does not block the change.
    cmdGravar->setEnabled(true);
}

// The screen shows the moment without seconds. A stored 10:15:42 appears as 10:15 and, if left so,
// is written back as 10:15:42; changed to 10:16, it is written as 10:16:00. r is filled by the
// write and read in the step after it, so both records live outside the lambdas.
void frmTrocaStatusReefer::grava()
{
    dados::TrocaStatusMaquinario t;
    dados::ResultadoTrocaMaquinario r;
    Gravacao(this)
        .verifica([&] {
            if (!confereNumeroInformado())
                return false;
            if (cboStaMaq->currentIndex() < 0) {
                aviso(QStringLiteral("Por favor selecione o Status de Maquinario !"));
                cboStaMaq->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!confereVisita(dados::kContainerNaoLocalizado))
                return false;
            // A moment that is no time is told before it is compared with anything.
            const std::optional<QDateTime> momento = momentoDigitado(dtpStatus, rozHora);
            if (!momento) {
                aviso(QStringLiteral("Data/Hora invalida !"));
                return false;
            }
            db::Connection& c = banco();
            // Cut to the minute because the typed hour has no seconds. With the server at 14:37:52
            // the limit is 14:37: a PTI OK at 14:37 passes and one at 14:38 is refused. The other
            // statuses may carry a later moment.
            const QDateTime agora = aoMinuto(c.agoraServidor());
            if (cboStaMaq->currentIndex() == 3 && *momento > agora) {
                aviso(QStringLiteral("Data/Hora do PTI/OK e maior que a Data/Hora corrente !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (entrada_.isValid() && *momento < aoMinuto(entrada_)) {
                aviso(QStringLiteral("Data/Hora e maior que a Data/Hora da entrada do container !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            // The wait cursor starts only here, after the checks that just warn, and is passed on
            // to the type test.
            Ampulheta ampulheta;
            if (!tipoAceitaReefer(c, typeId_, cmdGravar, &ampulheta))
                return false;
            t.crunId = visita_->crunId();
            t.posicao = cboStaMaq->currentIndex();
            // A PTI moment shown and left as it was keeps its stored seconds.
            t.momento = momentoGuardado_.isValid() && aoMinuto(momentoGuardado_) == *momento ? momentoGuardado_ : *momento;
            // The three texts go through fill_, so one that is longer than its box and was not
            // touched is saved whole.
            t.lacreVent = fill_->texto(txtLacreVent, txtLacreVent->text()).toString();
            t.lacreMaquina = fill_->texto(txtLacreMaq, txtLacreMaq->text()).toString();
            t.rmk = fill_->texto(txtRmk, txtRmk->text()).toString();
            t.comCA = chkCA->isChecked();
            t.numero = txtCntr->text();
            t.documento = txtCntr->text();
            t.usuario = sessao().UsuarioLogin;
            t.usuaId = sessao().UsuarioId;
            // The grade is read again from the database, because the label holds it for one line
            // code only.
            const std::optional<dados::ReeferDaVisita> rv = dados::reeferDaVisita(c, t.crunId);
            t.incluiEnergia = false;
            // The question is asked only if the line is charged for energy, the visit is found,
            // its grade is not "VISUAL CHECK" and it has no power supply line yet. The last test
            // is a query and runs only when the others hold.
            if (cobraEnergia_ && rv && rv->grade != QLatin1String("VISUAL CHECK") && !dados::temLinhaPowerSupply(c, t.crunId)) {
                // The normal cursor returns before the question, which waits for the user.
                ampulheta.restaura();
                t.incluiEnergia = pergunta(QStringLiteral("Incluir POWER SUPLY? "));
            }
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { r = dados::gravaTrocaStatusMaquinario(c, t); })
        .depois([&] {
            // Speaks only if the user accepted the charge: either the line has no such service
            // registered, or an estimate was created for it. With the service present and no new
            // estimate, nothing is said.
            if (t.incluiEnergia) {
                if (!r.energia.temServico)
                    aviso(QStringLiteral("Armador sem o cadastro do Serviço  !"));
                else if (r.energia.criada)
                    aviso(QStringLiteral("Estimativa Criada !"));
            }
            LimpaTela();
        })
        .executa();
}

}  // namespace qv
