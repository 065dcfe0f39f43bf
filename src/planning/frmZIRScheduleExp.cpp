/*
 * Edits one embarkation schedule, which depends on a booking. Leaving the booking box looks its
 * number up, fills ship, voyage, port and terminal from it and locks ship and port. bkgId_ carries
 * the booking found, or the one loaded with a stored schedule, to the save, to the test for an
 * existing schedule and to the booking grid; tipoBooking_ decides whether the save demands a
 * service request. Sizes are never typed: listing the units recounts them into two hidden boxes,
 * and the save recounts again before it reads those boxes.
 */
#include "planning/frmZIRScheduleExp.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/GradesBooking.h"
#include "planning/dados/Schedules.h"
#include "planning/frmZIRScheduleExpCntr.h"
#include "registers/FrmNavegacao.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

// Columns of the units grid. The order must match both the headings given in monta and the values
// appended in listaCntrs, since the three are tied by position alone.
enum ColunaCntr { ColId = 0, ColCrun, ColDepot, ColArm, ColCntr, ColTipo, ColNome, ColTara, ColPorto, ColBooking, ColLacre };


}  // namespace

// Two separate fill records are kept: carga_ for what the stored schedule put in the boxes,
// preenchimento_ for what a booking pre-filled. A new booking search therefore starts over on the
// booking's fill without touching the record of the load. Both may be created after monta, which
// only registers confereBooking for a later loss of focus.
frmZIRScheduleExp::frmZIRScheduleExp(reg::FrmNavegacao* navegacao, QWidget* pai)
    : FormEdicaoSchedule(navegacao,
                         definicaoSchedule(QStringLiteral("frmZIRScheduleExp"), QStringLiteral("Schedule de Embarque - Cadastro"),
                                           QStringLiteral("SCHEDULE_EXP"), QStringLiteral("SCHE_EXP_ID"), dados::kRotinaScheduleEmbarque),
                         dados::TipoSchedule::Embarque, pai)
{
    monta();
    preenchimento_ = new Preenchimento(this);
    carga_ = new Preenchimento(this);
}

void frmZIRScheduleExp::monta()
{
    QGridLayout* g = nullptr;
    QGroupBox* quadro = novoQuadro(g);
    poeArmador(g, 0);
    txtNBooking = poeCaixaNaCadeia(g, 0, 4, QStringLiteral("Nº Booking"), QStringLiteral("txtNBooking"), 20);
    poeNavio(g, 1, 40);
    poeViagem(g, 1);
    poeParNaCadeia(g, 2, QStringLiteral("Porto Descarga"), txtPortoDesc, QStringLiteral("txtPortoDesc"), 10, cboPortoDesc, QStringLiteral("cboPortoDesc"),
           QStringLiteral("Nome do Porto"));
    txtSolicServ = poeCaixaNaCadeia(g, 2, 4, QStringLiteral("Solic.Serv"), QStringLiteral("txtSolicServ"), 20);
    poeTerminal(g, 3, QStringLiteral("Terminal Destino"));
    poeId(g, 4, 0);
    lblOrdemEmb = poePainelNaCadeia(g, 4, 2, QStringLiteral("Ordem Embarque"), QStringLiteral("lblOrdemEmb"), 80);
    // The counts are the form's: filled by the recount and stored by the save, never shown or typed.
    txtQtd20 = novaCaixa(quadro, QStringLiteral("txtQtd20"), 5);
    txtQtd40 = novaCaixa(quadro, QStringLiteral("txtQtd40"), 5);
    txtQtd20->hide();
    txtQtd40->hide();
    ligaPares(QStringLiteral("ARM_ATIVO='T'"), true, txtPortoDesc, cboPortoDesc);
    // The lookup hangs on the loss of focus, so setting the box from code, as the load does, does
    // not by itself start a search.
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });

    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    auto* abaCntr = new QWidget(abas);
    auto* lc = new QGridLayout(abaCntr);
    criaGradeCntrs(abaCntr, {QStringLiteral("Id"), QStringLiteral("ID CNTR"), QStringLiteral("Depósito"), QStringLiteral("Arm"),
                             QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Tara"),
                             QStringLiteral("Porto"), QStringLiteral("Booking"), QStringLiteral("Lacre")});
    lc->addWidget(grdSche_Cntr, 0, 0, 1, 4);
    lc->addLayout(botoesCntr(abaCntr), 1, 0, 1, 4);
    auto* abas2 = new QTabWidget(abaCntr);
    abas2->setObjectName(QStringLiteral("SSTab2"));
    auto* abaTipo = new QWidget(abas2);
    auto* lt = new QGridLayout(abaTipo);
    QLabel* total = criaTotais(abaTipo);
    lt->addWidget(grdTipo, 0, 0, 1, 2);
    lt->addWidget(total, 1, 0);
    lt->addWidget(lblCntr, 1, 1);
    abas2->addTab(abaTipo, QStringLiteral("Qtd-Segregado"));
    auto* abaBooking = new QWidget(abas2);
    auto* lbk = new QVBoxLayout(abaBooking);
    msfStatus = new QTableWidget(abaBooking);
    msfStatus->setObjectName(QStringLiteral("msfStatus"));
    msfStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbk->addWidget(msfStatus);
    abas2->addTab(abaBooking, QStringLiteral("Qtd-Booking"));
    lc->addWidget(abas2, 2, 0, 1, 4);
    abas->addTab(abaCntr, QStringLiteral("Containers"));
    poeAbaMotoristas(abas);

    QGroupBox* botoes = rodape(false);
    // The booking comes right after the line because leaving it fills the ship, voyage, port and
    // terminal boxes that follow. The loop links each widget to the one before it, hence the start
    // at 1.
    QWidget* ordem[] = {txtCodArm, cboArm, txtNBooking, txtCodNav, cboNavio, txtViagem, txtPortoDesc, cboPortoDesc,
                        txtSolicServ, txtTerminal, cboTerminal, cmdGravar, cmdImprimir, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    montaSchedule(quadro, abas, botoes);
    // Gives the booking grid its headings at once; Lista_Booking returns early while there is no
    // booking and would leave it bare.
    Mostra_Booking();
}

// Drops the booking of a schedule shown earlier, so that its id is not carried into the new one.
void frmZIRScheduleExp::carregaInclusao()
{
    FormEdicaoSchedule::carregaInclusao();
    bkgId_ = 0;
}

// Ship and port are dictated by the booking, so both the code and the name box of each are closed
// once a booking or a stored schedule has supplied them.
void frmZIRScheduleExp::travaNavioEPorto()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodNav, cboNavio, txtPortoDesc, cboPortoDesc})
        w->setEnabled(false);
}

// Filling comes before everything that depends on it: listaCntrs needs bkgId_ for the booking
// grid, while drivers and embarkation order are searched by the ship and voyage now in the boxes,
// not by the schedule's id. The quantities loaded here are soon replaced by the recount inside
// listaCntrs.
void frmZIRScheduleExp::carregaAlteracao()
{
    Ampulheta a;
    // The counts per size follow the units (their form recounts them), so they are not compared.
    tiraRetrato(QStringLiteral("SCHEDULE_EXP"), QStringLiteral("SCHE_EXP_ID"),
                {QStringLiteral("NAV_ID"), QStringLiteral("SCHE_EXP_VIAGEM"), QStringLiteral("TERM_ID"), QStringLiteral("ARM_ID"),
                 QStringLiteral("PORT_ID"), QStringLiteral("BKG_ID"), QStringLiteral("SCHE_SOL_SERV")});
    const std::optional<dados::ScheduleEmbarqueLido> lido = dados::leScheduleEmbarque(banco(), id());
    if (lido) {
        using M = Preenchimento::Modo;
        Preenchimento& p = *carga_;
        // An empty code is passed as a null value and not as an empty text, so a missing ship,
        // line, port, booking or terminal is handed over as absent.
        const auto codigo = [](const QString& c) { return c.isEmpty() ? QVariant() : QVariant(c); };
        p.preenche(txtQtd20, lido->s.qtd20, M::Correcao);
        p.preenche(txtQtd40, lido->s.qtd40, M::Correcao);
        p.preenche(txtSolicServ, lido->s.solicitacao, M::Correcao);
        // The booking's type decides the service-request rule of every save, not only of a schedule
        // that already has a request.
        tipoBooking_ = lido->bkgTipo == QLatin1String("2") ? lido->bkgTipo : QString();
        p.preenche(parNavio, codigo(lido->navCode), M::Correcao);
        p.preenche(parArm, codigo(lido->armCode), M::Correcao);
        p.preenche(parPorto, codigo(lido->portCode), M::Correcao);
        // The id comes from the stored schedule itself; confereBooking is not needed to find it
        // again.
        bkgId_ = lido->s.bkgId;
        p.preenche(txtNBooking, codigo(lido->bkgNumero), M::Correcao);
        p.preenche(parTerminal, codigo(lido->termCode), M::Correcao);
        p.preenche(txtViagem, lido->s.viagem, M::Correcao);
    }
    travaNavioEPorto();
    listaCntrs();
    cmdIncluir->setEnabled(true);
    cmdExcluir->setEnabled(true);
    const qint64 navId = parNavio->id().toLongLong();
    mostraMotoristas(dados::motoristasDoEmbarque(banco(), navId, txtViagem->text()));
    // The order may be missing, and the panel is then blank; an order of 12 shows as EB12.
    const std::optional<qint64> ordem = dados::ordemDeEmbarque(banco(), navId, txtViagem->text());
    lblOrdemEmb->setText(ordem ? QStringLiteral("EB") + QString::number(*ordem) : QString());
}

// The booking grid is reset before it is listed, so a schedule without a booking ends with
// headings only and not with the lines of the one shown before.
void frmZIRScheduleExp::listaCntrs()
{
    QList<QStringList> linhas;
    for (const dados::CntrDoEmbarque& e : dados::cntrsDoScheduleEmbarque(banco(), id()))
        linhas.append({QString::number(e.scntrId), QString::number(e.crunId), e.depotCode, e.armCode, e.numero, e.tipoCode, e.tipoNome, e.tara,
                       e.portCode, e.bkgNumero, e.lacre});
    // The booking box stays open: another booking saved here is a schedule of its own, beside this one.
    mostraCntrs(linhas, ColCntr);
    CalcularCntrsEmbarque();
    Mostra_Booking();
    Lista_Booking();
}

// Unlike the discharge form, a size without a count is written as 0 and never keeps its earlier
// figure: 4 units of 20 and none of 40 give 4 and 0.
void frmZIRScheduleExp::CalcularCntrsEmbarque()
{
    const dados::ContagemSchedule n = dados::contaCntrs(banco(), dados::TipoSchedule::Embarque, id());
    // The stored counts are those of the units listed now: a size without units counts 0.
    txtQtd20->setText(QString::number(n.qtd20.value_or(0)));
    txtQtd40->setText(QString::number(n.qtd40.value_or(0)));
    lblCntr->setText(QString::number(n.total));
}

void frmZIRScheduleExp::Mostra_Booking()
{
    preparaGradeDeTipos(msfStatus, titulosLinhasDoBooking(), largurasLinhasDoBooking(2900));
}

void frmZIRScheduleExp::Lista_Booking()
{
    if (bkgId_ <= 0)
        return;
    Ampulheta a;
    try {
        // The id is copied to a local so that the lambda carries its own value and does not read
        // the member when it is called for each type.
        const qint64 bkg = bkgId_;
        listaLinhasDoBooking(msfStatus, bkg, [bkg](qint64 tipoId) { return dados::reservadosPorSchedule(banco(), bkg, tipoId); }, 7);
        msfStatus->setCurrentCell(-1, -1);
    } catch (const std::exception& e) {
        // The normal cursor comes back before the message opens, so the user does not answer it
        // under the hourglass.
        a.restaura();
        mostraFalha(e);
    }
}

// A blank box ends the lookup without a message and leaves the current booking as it is. Otherwise
// the number is trimmed, upper-cased and stripped of apostrophes, then written back so that the
// box shows what was searched: " ab'12" becomes AB12.
void frmZIRScheduleExp::confereBooking()
{
    if (aparaEspacos(txtNBooking->text()).isEmpty())
        return;
    Ampulheta a;
    QString numero = aparaEspacos(txtNBooking->text()).toUpper();
    numero.remove(QLatin1Char('\''));
    txtNBooking->setText(numero);
    try {
        const std::optional<dados::BookingDoSchedule> b = dados::bookingDoScheduleEmbarque(banco(), numero);
        if (!b) {
            // Nothing of the booking found before stays in the boxes the clerk did not type.
            preenchimento_->novaConsulta();
            bkgId_ = 0;
            // With "0" the service-request rule in gravar, which looks for "2", does not apply.
            tipoBooking_ = QStringLiteral("0");
            a.restaura();
            aviso(dados::kBookingNaoCadastrado);
            return;
        }
        if (b->tipo != QLatin1String("2") && b->tipo != QLatin1String("1")) {
            a.restaura();
            aviso(QStringLiteral("Tipo do Booking não esta para Embarque de Vazios !"));
            return;
        }
        bkgId_ = b->bkgId;
        // Of the two types accepted, "2" is kept and "1" becomes an empty text, the same form
        // carregaAlteracao uses; gravar tests for "2" alone.
        tipoBooking_ = b->tipo == QLatin1String("2") ? b->tipo : QString();
        // A pre-fill from the booking: a null leaves the box (emptied of the previous booking's fill),
        // a blank empties it.
        preenchimento_->novaConsulta();
        preenchimento_->preenche(parNavio, b->navCode, Preenchimento::Modo::NovaLinha);
        preenchimento_->preenche(txtViagem, b->viagem, Preenchimento::Modo::NovaLinha);
        preenchimento_->preenche(parPorto, b->portCode, Preenchimento::Modo::NovaLinha);
        preenchimento_->preenche(parTerminal, b->termCode, Preenchimento::Modo::NovaLinha);
        travaNavioEPorto();
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

// viagemCadastrada searches by line as well, so the test makes no sense until one is chosen. The
// refusal runs only when the left side is false.
bool frmZIRScheduleExp::podeTestarViagem()
{
    return parArm->temEscolha() || recusa(QStringLiteral("Por favor informe o Armador !"), txtCodArm);
}

// Line and booking are part of the comparison, so the same ship and voyage can hold one schedule
// per booking. The discharge form compares ship and voyage only.
bool frmZIRScheduleExp::viagemCadastrada()
{
    return dados::scheduleEmbarqueCadastrado(banco(), parNavio->id().toLongLong(), txtViagem->text(), parArm->id().toLongLong(), bkgId_);
}

void frmZIRScheduleExp::gravar()
{
    dados::ScheduleEmbarque s;
    QString documento;
    gravaSchedule(
        [&] {
            // The line and the port are asked for without moving the focus.
            if (!confereObrigatorios({{Obrigatorio::Navio, QStringLiteral("Por favor selecione o Navio !")},
                                      {Obrigatorio::Terminal, QStringLiteral("Por favor selecione o Terminal !")},
                                      {Obrigatorio::Viagem, QStringLiteral("Por favor digite a Viagem !")},
                                      {Obrigatorio::Armador, QStringLiteral("Por favor informar o Armador do Navio !"), false},
                                      {Obrigatorio::Porto, QStringLiteral("Por favor informar o Porto Descarga !"), false}}))
                return false;
            if (aparaEspacos(txtNBooking->text()).isEmpty())
                return recusa(QStringLiteral("Por favor informar o Numero do Booking  !"), nullptr);
            // All three conditions must hold: booking type "2", line code exactly ONE once
            // trimmed, and a blank request. The same line with a booking of type "1" is saved
            // without one.
            if (tipoBooking_ == QLatin1String("2") && aparaEspacos(txtCodArm->text()) == QLatin1String("ONE") &&
                aparaEspacos(txtSolicServ->text()).isEmpty())
                return recusa(QStringLiteral("Por favor informar a Solicitação Serviço !"), nullptr);
            // Must precede the reading of the hidden boxes below. It also guarantees that they
            // hold plain digits, so toInt has no text to fail on.
            CalcularCntrsEmbarque();
            s.id = id();
            s.navId = parNavio->id().toLongLong();
            s.viagem = txtViagem->text();
            s.termId = parTerminal->id().toLongLong();
            s.armId = parArm->id().toLongLong();
            s.portId = parPorto->id().toLongLong();
            // The booking is saved by the id found earlier, not by the number in the box.
            s.bkgId = bkgId_;
            s.solicitacao = txtSolicServ->text();
            s.qtd20 = aparaEspacos(txtQtd20->text()).toInt();
            s.qtd40 = aparaEspacos(txtQtd40->text()).toInt();
            s.depotId = sessao().DepotId;
            s.navioNome = cboNavio->currentText();
            documento = txtCodNav->text();
            return true;
        },
        [&](db::Connection& c) { return dados::gravaScheduleEmbarque(c, s, documento, sessao().UsuarioLogin); });
}

// A stored schedule is not enough: the report selects from the units table, so an empty grid would
// print nothing. Ship, voyage and terminal are sent from the boxes as they stand, including
// changes not yet saved.
void frmZIRScheduleExp::imprimir()
{
    if (id() <= 0 || grdSche_Cntr->rowCount() == 0)
        return;
    imprimeSchedule(QStringLiteral("Rel-RelacEmb"), QStringLiteral("{SCHE_CNTR_EXP.SCHE_EXP_ID} = {?Schedule}"), QStringLiteral("Relatório de Embarque"),
                    {{QStringLiteral("NAVIO"), aparaEspacos(cboNavio->currentText())},
                     {QStringLiteral("VIAGEM"), aparaEspacos(txtViagem->text())},
                     {QStringLiteral("TERMINAL"), aparaEspacos(cboTerminal->currentText())}});
}

// Gives 0 when the pair holds no ship, since a null id converts to 0.
qint64 frmZIRScheduleExp::navioId() const
{
    return parNavio->id().toLongLong();
}

// The text as it stands in the box, which may differ from the booking bkgId_ refers to until the
// focus leaves it.
QString frmZIRScheduleExp::numeroBooking() const
{
    return txtNBooking->text();
}

frmZIRScheduleExpCntr* frmZIRScheduleExp::formularioCntr() const
{
    return qobject_cast<frmZIRScheduleExpCntr*>(formularioAberto());
}

FormularioDaCadeia* frmZIRScheduleExp::criaFormularioCntr()
{
    return new frmZIRScheduleExpCntr(this, this);
}

// Passes the container number's column for the question, and the function that deletes an
// embarkation unit.
void frmZIRScheduleExp::excluirCntr()
{
    excluiCntr(ColCntr, QStringLiteral("Confirma exclusão do container( "), dados::excluiCntrEmbarque);
}

}  // namespace qv::plan
