#include "planning/frmZIRScheduleExp.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/GradesBooking.h"
#include "planning/dados/Schedules.h"
#include "planning/frmZIRScheduleExpCntr.h"
#include "registers/FrmNavegacao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

enum ColunaCntr { ColId = 0, ColCrun, ColDepot, ColArm, ColCntr, ColTipo, ColNome, ColTara, ColPorto, ColBooking, ColLacre };

reg::DefinicaoEdicao definicaoEdicao()
{
    reg::DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRScheduleExp");
    d.titulo = QStringLiteral("Schedule de Embarque - Cadastro");
    d.tabela = QStringLiteral("SCHEDULE_EXP");
    d.campoId = QStringLiteral("SCHE_EXP_ID");
    d.rotina = dados::kRotinaScheduleEmbarque;
    d.programa = QStringLiteral("Schedule");
    d.reposiciona = false;
    d.topoTwips = 200;
    return d;
}

QLabel* painel(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
}

}  // namespace

frmZIRScheduleExp::frmZIRScheduleExp(reg::FrmNavegacao* navegacao, QWidget* pai) : reg::FrmEdicao(navegacao, definicaoEdicao(), pai)
{
    monta();
}

void frmZIRScheduleExp::monta()
{
    auto* quadro = new QGroupBox(QStringLiteral("Schedule"), this);
    quadro->setObjectName(QStringLiteral("fraSchedule"));
    auto* g = new QGridLayout(quadro);
    auto par = [&](int linha, const QString& rotulo, QLineEdit* caixa, ComboNome* c) {
        poeCampo(g, linha, 0, rotulo, caixa);
        g->addWidget(c, linha, 2, 1, 2);
    };
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    cboArm = comboDaCadeia(quadro, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    par(0, QStringLiteral("Armador"), txtCodArm, cboArm);
    txtNBooking = novaCaixa(quadro, QStringLiteral("txtNBooking"), 20);
    poeCampo(g, 0, 4, QStringLiteral("Nº Booking"), txtNBooking);
    txtCodNav = novaCaixa(quadro, QStringLiteral("txtCodNav"), 40);
    cboNavio = comboDaCadeia(quadro, QStringLiteral("cboNavio"), QStringLiteral("Nome do Navio"));
    par(1, QStringLiteral("Navio"), txtCodNav, cboNavio);
    txtViagem = novaCaixa(quadro, QStringLiteral("txtViagem"), 10);
    poeCampo(g, 1, 4, QStringLiteral("Viagem"), txtViagem);
    txtPortoDesc = novaCaixa(quadro, QStringLiteral("txtPortoDesc"), 10);
    cboPortoDesc = comboDaCadeia(quadro, QStringLiteral("cboPortoDesc"), QStringLiteral("Nome do Porto"));
    par(2, QStringLiteral("Porto Descarga"), txtPortoDesc, cboPortoDesc);
    txtSolicServ = novaCaixa(quadro, QStringLiteral("txtSolicServ"), 20);
    poeCampo(g, 2, 4, QStringLiteral("Solic.Serv"), txtSolicServ);
    txtTerminal = novaCaixa(quadro, QStringLiteral("txtTerminal"), 10);
    cboTerminal = comboDaCadeia(quadro, QStringLiteral("cboTerminal"), QStringLiteral("Nome do Terminal"));
    par(3, QStringLiteral("Terminal Destino"), txtTerminal, cboTerminal);
    lblID = painel(quadro, QStringLiteral("lblID"));
    poeCampo(g, 4, 0, QStringLiteral("Nº ID"), lblID);
    rotuloId = lblID;
    lblOrdemEmb = painel(quadro, QStringLiteral("lblOrdemEmb"));
    poeCampo(g, 4, 2, QStringLiteral("Ordem Embarque"), lblOrdemEmb);
    // The counts are the form's: filled by the recount and stored by the save, never shown or typed.
    txtQtd20 = novaCaixa(quadro, QStringLiteral("txtQtd20"), 5);
    txtQtd40 = novaCaixa(quadro, QStringLiteral("txtQtd40"), 5);
    txtQtd20->hide();
    txtQtd40->hide();

    parNavio = new ParCodigoNome(txtCodNav, cboNavio,
                                 {QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                                  QStringLiteral("NAV_ATIVO IS NULL")});
    parArm = new ParCodigoNome(txtCodArm, cboArm,
                               {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                QStringLiteral("ARM_ATIVO='T'")});
    parTerminal = new ParCodigoNome(txtTerminal, cboTerminal,
                                    {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"),
                                     QStringLiteral("TERM_ID"), QStringLiteral("TERM_COMPLETED is null")});
    parPorto = new ParCodigoNome(txtPortoDesc, cboPortoDesc,
                                 {QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID"),
                                  {}, {}, {}, {}, true});
    aoPerderFoco(txtNBooking, [this](QWidget*) { confereBooking(); });
    aoPerderFoco(txtViagem, [this](QWidget*) { testaViagem(); });

    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    auto* abaCntr = new QWidget(abas);
    auto* lc = new QGridLayout(abaCntr);
    grdSche_Cntr = gradeDaCadeia(abaCntr, QStringLiteral("grdSche_Cntr"),
                                 {QStringLiteral("Id"), QStringLiteral("ID CNTR"), QStringLiteral("Depósito"), QStringLiteral("Arm"),
                                  QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Tara"),
                                  QStringLiteral("Porto"), QStringLiteral("Booking"), QStringLiteral("Lacre")});
    lc->addWidget(grdSche_Cntr, 0, 0, 1, 4);
    auto* bc = new QHBoxLayout;
    cmdIncluir = novoBotao(abaCntr, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(abaCntr, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(abaCntr, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    bc->addWidget(cmdIncluir);
    bc->addWidget(cmdAlterar);
    bc->addWidget(cmdExcluir);
    bc->addStretch();
    lc->addLayout(bc, 1, 0, 1, 4);
    auto* abas2 = new QTabWidget(abaCntr);
    abas2->setObjectName(QStringLiteral("SSTab2"));
    auto* abaTipo = new QWidget(abas2);
    auto* lt = new QGridLayout(abaTipo);
    grdTipo = gradeDaCadeia(abaTipo, QStringLiteral("grdTipo"), {QStringLiteral("Arm"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Qtd")});
    lt->addWidget(grdTipo, 0, 0, 1, 2);
    lblCntr = new QLabel(abaTipo);
    lblCntr->setObjectName(QStringLiteral("lblCntr"));
    auto* total = new QLabel(QStringLiteral("Total"), abaTipo);
    total->setBuddy(lblCntr);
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
    auto* abaMoto = new QWidget(abas);
    auto* lm = new QVBoxLayout(abaMoto);
    auto* relacao = new QGroupBox(QStringLiteral("Relação"), abaMoto);
    auto* lr = new QVBoxLayout(relacao);
    grdMotoristas = gradeDaCadeia(relacao, QStringLiteral("grdMotoristas"), {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("Placa")});
    lr->addWidget(grdMotoristas);
    lm->addWidget(relacao);
    abas->addTab(abaMoto, QStringLiteral("Motoristas"));

    auto* botoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(botoes);
    gravar_ = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    sair_ = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdGravar = gravar_;
    cmdSair = sair_;
    lb->addWidget(cmdImprimir);
    lb->addStretch();
    lb->addWidget(gravar_);
    lb->addWidget(sair_);

    QWidget* ordem[] = {txtCodArm, cboArm, txtNBooking, txtCodNav, cboNavio, txtViagem, txtPortoDesc, cboPortoDesc,
                        txtSolicServ, txtTerminal, cboTerminal, gravar_, cmdImprimir, sair_};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(abas);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(gravar_, &QPushButton::clicked, this, &frmZIRScheduleExp::gravar);
    connect(sair_, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmZIRScheduleExp::imprimir);
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdIncluir")); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdAlterar")); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmZIRScheduleExp::excluirCntr);
    Mostra_Booking();
}

void frmZIRScheduleExp::carregaInclusao()
{
    txtCodNav->clear();
    txtViagem->clear();
    defineId(0);
    bkgId_ = 0;
    txtQtd20->setText(QStringLiteral("0"));
    txtQtd40->setText(QStringLiteral("0"));
    // Units are put only on a saved schedule.
    cmdIncluir->setEnabled(false);
    cmdExcluir->setEnabled(false);
}

void frmZIRScheduleExp::travaNavioEPorto()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtCodNav, cboNavio, txtPortoDesc, cboPortoDesc})
        w->setEnabled(false);
}

void frmZIRScheduleExp::carregaAlteracao()
{
    Ampulheta a;
    const std::optional<dados::ScheduleEmbarqueLido> lido = dados::leScheduleEmbarque(banco(), id());
    if (lido) {
        txtQtd20->setText(QString::number(lido->s.qtd20));
        txtQtd40->setText(QString::number(lido->s.qtd40));
        txtSolicServ->setText(lido->s.solicitacao);
        // The booking's type decides the service-request rule of every save, not only of a schedule
        // that already has a request.
        tipoBooking_ = lido->bkgTipo == QLatin1String("2") ? lido->bkgTipo : QString();
        parNavio->mostraCodigo(lido->navCode);
        if (!lido->armCode.isEmpty())
            parArm->mostraCodigo(lido->armCode);
        if (!lido->portCode.isEmpty())
            parPorto->mostraCodigo(lido->portCode);
        bkgId_ = lido->s.bkgId;
        if (!lido->bkgNumero.isEmpty())
            txtNBooking->setText(lido->bkgNumero);
        parTerminal->mostraCodigo(lido->termCode);
        txtViagem->setText(lido->s.viagem);
    }
    travaNavioEPorto();
    listaCntrs();
    cmdIncluir->setEnabled(true);
    cmdExcluir->setEnabled(true);
    grdMotoristas->setRowCount(0);
    const qint64 navId = parNavio->id().toLongLong();
    for (const dados::Motorista& m : dados::motoristasDoEmbarque(banco(), navId, txtViagem->text()))
        poeLinhaNaGrade(grdMotoristas, {m.cpf, m.nome, m.placa});
    const std::optional<qint64> ordem = dados::ordemDeEmbarque(banco(), navId, txtViagem->text());
    lblOrdemEmb->setText(ordem ? QStringLiteral("EB") + QString::number(*ordem) : QString());
}

void frmZIRScheduleExp::listaCntrs()
{
    grdSche_Cntr->setRowCount(0);
    for (const dados::CntrDoEmbarque& e : dados::cntrsDoScheduleEmbarque(banco(), id()))
        poeLinhaNaGrade(grdSche_Cntr, {QString::number(e.scntrId), QString::number(e.crunId), e.depotCode, e.armCode, e.numero, e.tipoCode,
                                       e.tipoNome, e.tara, e.portCode, e.bkgNumero, e.lacre});
    if (grdSche_Cntr->rowCount() > 0)
        grdSche_Cntr->setCurrentCell(0, ColCntr);
    grdTipo->setRowCount(0);
    for (const dados::TotalPorTipo& t : dados::totaisPorTipoEmbarque(banco(), id()))
        poeLinhaNaGrade(grdTipo, {t.armCode, t.tipoCode, t.tipoNome, QString::number(t.qtd)});
    // A schedule with units keeps its booking: they are reserved for it.
    txtNBooking->setEnabled(grdSche_Cntr->rowCount() == 0);
    CalcularCntrsEmbarque();
    Mostra_Booking();
    Lista_Booking();
}

void frmZIRScheduleExp::CalcularCntrsEmbarque()
{
    const dados::ContagemSchedule n = dados::contaCntrsEmbarque(banco(), id());
    // The stored counts are those of the units listed now: a size without units counts 0.
    txtQtd20->setText(QString::number(n.qtd20.value_or(0)));
    txtQtd40->setText(QString::number(n.qtd40.value_or(0)));
    lblCntr->setText(QString::number(n.total));
}

void frmZIRScheduleExp::Mostra_Booking()
{
    preparaGradeDeTipos(msfStatus, titulosLinhasDoBooking(), largurasLinhasDoBooking());
}

void frmZIRScheduleExp::Lista_Booking()
{
    if (bkgId_ <= 0)
        return;
    Ampulheta a;
    try {
        const qint64 bkg = bkgId_;
        listaLinhasDoBooking(msfStatus, bkg, [bkg](qint64 tipoId) { return dados::reservadosPorSchedule(banco(), bkg, tipoId); }, 7);
        msfStatus->setCurrentCell(-1, -1);
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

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
            bkgId_ = 0;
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
        tipoBooking_ = b->tipo == QLatin1String("2") ? b->tipo : QString();
        if (!b->navCode.isEmpty())
            parNavio->mostraCodigo(b->navCode);
        if (!b->viagem.isEmpty())
            txtViagem->setText(b->viagem);
        if (!b->portCode.isEmpty())
            parPorto->mostraCodigo(b->portCode);
        if (!b->termCode.isEmpty())
            parTerminal->mostraCodigo(b->termCode);
        travaNavioEPorto();
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

void frmZIRScheduleExp::testaViagem()
{
    if (alteracao() || !parNavio->temEscolha())
        return;
    if (!parArm->temEscolha()) {
        aviso(QStringLiteral("Por favor informe o Armador !"));
        txtCodArm->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        if (dados::scheduleEmbarqueCadastrado(banco(), parNavio->id().toLongLong(), txtViagem->text(), parArm->id().toLongLong(), bkgId_)) {
            aviso(dados::kNavioViagemCadastrado);
            txtViagem->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRScheduleExp::gravar()
{
    dados::ScheduleEmbarque s;
    QString documento;
    Gravacao(this)
        .verifica([&] {
            auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (!parNavio->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
            if (!parTerminal->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Terminal !"), txtTerminal);
            if (aparaEspacos(txtViagem->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Viagem !"), txtViagem);
            if (!parArm->temEscolha())
                return recusa(QStringLiteral("Por favor informar o Armador do Navio !"), nullptr);
            if (!parPorto->temEscolha())
                return recusa(QStringLiteral("Por favor informar o Porto Descarga !"), nullptr);
            if (aparaEspacos(txtNBooking->text()).isEmpty())
                return recusa(QStringLiteral("Por favor informar o Numero do Booking  !"), nullptr);
            if (tipoBooking_ == QLatin1String("2") && aparaEspacos(txtCodArm->text()) == QLatin1String("ONE") &&
                aparaEspacos(txtSolicServ->text()).isEmpty())
                return recusa(QStringLiteral("Por favor informar a Solicitação Serviço !"), nullptr);
            CalcularCntrsEmbarque();
            s.id = id();
            s.navId = parNavio->id().toLongLong();
            s.viagem = txtViagem->text();
            s.termId = parTerminal->id().toLongLong();
            s.armId = parArm->id().toLongLong();
            s.portId = parPorto->id().toLongLong();
            s.bkgId = bkgId_;
            s.solicitacao = txtSolicServ->text();
            s.qtd20 = aparaEspacos(txtQtd20->text()).toInt();
            s.qtd40 = aparaEspacos(txtQtd40->text()).toInt();
            s.depotId = sessao().DepotId;
            s.navioNome = cboNavio->currentText();
            documento = txtCodNav->text();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaScheduleEmbarque(c, s, documento, sessao().UsuarioLogin); })
        .traduz(db::TipoErro::Unicidade, dados::kNavioViagemCadastrado, txtViagem)
        .depois([&] {
            if (auto* n = navegacao())
                n->recarrega();
            fechaFormulario(this);
        })
        .executa();
}

void frmZIRScheduleExp::imprimir()
{
    if (id() <= 0 || grdSche_Cntr->rowCount() == 0)
        return;
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Rel-RelacEmb")));
        r.defineSelecao(QStringLiteral("{SCHE_CNTR_EXP.SCHE_EXP_ID} = {?Schedule}"));
        r.defineParametro(QStringLiteral("Schedule"), id());
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineValorFormula(QStringLiteral("NAVIO"), aparaEspacos(cboNavio->currentText()));
        r.defineValorFormula(QStringLiteral("VIAGEM"), aparaEspacos(txtViagem->text()));
        r.defineValorFormula(QStringLiteral("TERMINAL"), aparaEspacos(cboTerminal->currentText()));
        r.defineTituloJanela(QStringLiteral("Relatório de Embarque"));
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

QVariant frmZIRScheduleExp::armadorId() const
{
    return parArm->id();
}

QString frmZIRScheduleExp::armadorNome() const
{
    return cboArm->currentText();
}

QString frmZIRScheduleExp::navioNome() const
{
    return cboNavio->currentText();
}

QString frmZIRScheduleExp::viagem() const
{
    return txtViagem->text();
}

qint64 frmZIRScheduleExp::navioId() const
{
    return parNavio->id().toLongLong();
}

QString frmZIRScheduleExp::numeroBooking() const
{
    return txtNBooking->text();
}

QVariant frmZIRScheduleExp::celulaUnidade(int coluna) const
{
    const int l = grdSche_Cntr->currentRow();
    if (l < 0)
        return {};
    const QTableWidgetItem* i = grdSche_Cntr->item(l, coluna);
    return i ? QVariant(i->text()) : QVariant(QString());
}

frmZIRScheduleExpCntr* frmZIRScheduleExp::formularioCntr() const
{
    return qobject_cast<frmZIRScheduleExpCntr*>(cntr_.data());
}

void frmZIRScheduleExp::abreCntr(const QString& botao)
{
    if (id() <= 0 || cntr_)
        return;
    if (botao == QLatin1String("cmdAlterar") &&
        (grdSche_Cntr->currentRow() < 0 || celulaUnidade(ColId).toString().toLongLong() == 0))
        return;
    botaoCntr_ = botao;
    auto* f = new frmZIRScheduleExpCntr(this, this);
    cntr_ = f;
    abreNaCadeia(f, this);
}

void frmZIRScheduleExp::unidadeGravada()
{
    listaCntrs();
}

void frmZIRScheduleExp::excluirCntr()
{
    if (id() <= 0 || grdSche_Cntr->rowCount() == 0 || grdSche_Cntr->currentRow() < 0)
        return;
    const qint64 scntrId = celulaUnidade(ColId).toString().toLongLong();
    if (scntrId == 0)
        return;
    const QString numero = aparaEspacos(celulaUnidade(ColCntr).toString());
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral("Confirma exclusão do container( ") + numero + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiCntrEmbarque(c, scntrId, numero, sessao().UsuarioLogin); })
        .depois([&] { listaCntrs(); })
        .executa();
}

}  // namespace qv::plan
