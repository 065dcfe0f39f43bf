#include "planning/frmZIRSchedule.h"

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
#include "planning/dados/Schedules.h"
#include "planning/frmSheCntrDesc.h"
#include "registers/FrmNavegacao.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

const QString kHoraVazia = QStringLiteral("__:__");

reg::DefinicaoEdicao definicaoEdicao()
{
    reg::DefinicaoEdicao d;
    d.nome = QStringLiteral("frmZIRSchedule");
    d.titulo = QStringLiteral("Schedule de Descarga - Cadastro");
    d.tabela = QStringLiteral("SCHEDULE");
    d.campoId = QStringLiteral("SCHE_ID");
    d.rotina = dados::kRotinaScheduleDescarga;
    d.programa = QStringLiteral("Schedule");
    d.reposiciona = false;
    d.topoTwips = 200;
    return d;
}

QDateEdit* dataHoje(QWidget* pai, const QString& nome)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

int numeroDaCaixa(const QLineEdit* c)
{
    return aparaEspacos(c->text()).toInt();
}

}  // namespace

frmZIRSchedule::frmZIRSchedule(reg::FrmNavegacao* navegacao, QWidget* pai) : reg::FrmEdicao(navegacao, definicaoEdicao(), pai)
{
    monta();
}

void frmZIRSchedule::monta()
{
    auto* quadro = new QGroupBox(QStringLiteral("Schedule"), this);
    quadro->setObjectName(QStringLiteral("fraSchedule"));
    auto* g = new QGridLayout(quadro);
    auto par = [&](int linha, const QString& rotulo, QLineEdit* caixa, ComboNome* c) {
        poeCampo(g, linha, 0, rotulo, caixa);
        g->addWidget(c, linha, 2, 1, 2);
    };
    txtCodNav = novaCaixa(quadro, QStringLiteral("txtCodNav"), 10);
    cboNavio = comboDaCadeia(quadro, QStringLiteral("cboNavio"), QStringLiteral("Nome do Navio"));
    par(0, QStringLiteral("Navio"), txtCodNav, cboNavio);
    txtViagem = novaCaixa(quadro, QStringLiteral("txtViagem"), 10);
    poeCampo(g, 0, 4, QStringLiteral("Viagem"), txtViagem);
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    cboArm = comboDaCadeia(quadro, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    par(1, QStringLiteral("Armador"), txtCodArm, cboArm);
    txtTerminal = novaCaixa(quadro, QStringLiteral("txtTerminal"), 10);
    cboTerminal = comboDaCadeia(quadro, QStringLiteral("cboTerminal"), QStringLiteral("Nome do Terminal"));
    par(2, QStringLiteral("Terminal Origem"), txtTerminal, cboTerminal);
    txtPortoOrig = novaCaixa(quadro, QStringLiteral("txtPortoOrig"), 10);
    cboPortoOrig = comboDaCadeia(quadro, QStringLiteral("cboPortoOrig"), QStringLiteral("Nome do Porto"));
    par(3, QStringLiteral("Porto Origem"), txtPortoOrig, cboPortoOrig);
    dtpDeadLine = dataHoje(quadro, QStringLiteral("dtpDeadLine"));
    poeCampo(g, 4, 0, QStringLiteral("Dead Line"), dtpDeadLine);
    dtpAtrac = dataHoje(quadro, QStringLiteral("dtpAtrac"));
    poeCampo(g, 4, 2, QStringLiteral("Dt.Atracação"), dtpAtrac);
    dtpOper = dataHoje(quadro, QStringLiteral("dtpOper"));
    poeCampo(g, 5, 0, QStringLiteral("Dt.Operação"), dtpOper);
    rozHora = novaCaixa(quadro, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 5, 2, QStringLiteral("Hora"), rozHora);
    txtQtd20 = novaCaixa(quadro, QStringLiteral("txtQtd20"), 5);
    txtQtd20->setAlignment(Qt::AlignCenter);
    filtroNumerico(txtQtd20);
    poeCampo(g, 6, 0, QStringLiteral("Qtd. Cntr 20"), txtQtd20);
    txtQtd40 = novaCaixa(quadro, QStringLiteral("txtQtd40"), 5);
    txtQtd40->setAlignment(Qt::AlignCenter);
    filtroNumerico(txtQtd40);
    poeCampo(g, 6, 2, QStringLiteral("Qtd. Cntr 40"), txtQtd40);
    lblID = new QLabel(quadro);
    lblID->setObjectName(QStringLiteral("lblID"));
    lblID->setFrameShape(QFrame::Panel);
    lblID->setFrameShadow(QFrame::Sunken);
    lblID->setMinimumWidth(80);
    poeCampo(g, 6, 4, QStringLiteral("Nº ID"), lblID);
    rotuloId = lblID;

    parNavio = new ParCodigoNome(txtCodNav, cboNavio,
                                 {QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                                  QStringLiteral("NAV_ATIVO IS NULL"), {}, {}, {}, true});
    parArm = new ParCodigoNome(txtCodArm, cboArm,
                               {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")});
    parTerminal = new ParCodigoNome(txtTerminal, cboTerminal,
                                    {QStringLiteral("TERMINAIS"), QStringLiteral("TERM_CODE"), QStringLiteral("TERM_NOME"),
                                     QStringLiteral("TERM_ID"), QStringLiteral("TERM_COMPLETED is null"), {}, {}, {}, true});
    parPorto = new ParCodigoNome(txtPortoOrig, cboPortoOrig,
                                 {QStringLiteral("PORTOS"), QStringLiteral("PORT_CODE"), QStringLiteral("PORT_NOME"), QStringLiteral("PORT_ID"),
                                  {}, {}, {}, {}, true});
    aoPerderFoco(txtViagem, [this](QWidget*) { testaViagem(); });

    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("tabSchedule"));
    auto* abaCntr = new QWidget(abas);
    auto* lc = new QGridLayout(abaCntr);
    grdSche_Cntr = gradeDaCadeia(abaCntr, QStringLiteral("grdSche_Cntr"),
                         {QStringLiteral("Id"), QStringLiteral("Arm"), QStringLiteral("Container"), QStringLiteral("Tipo"), QStringLiteral("Nome"),
                          QStringLiteral("Tara"), QStringLiteral("Porto"), QStringLiteral("S.Serv")});
    grdSche_Cntr->setColumnHidden(0, true);
    grdTipo = gradeDaCadeia(abaCntr, QStringLiteral("grdTipo"), {QStringLiteral("Arm"), QStringLiteral("Tipo"), QStringLiteral("Nome"), QStringLiteral("Qtd")});
    lc->addWidget(grdSche_Cntr, 0, 0, 1, 4);
    lc->addWidget(grdTipo, 1, 0, 1, 2);
    lblCntr = new QLabel(abaCntr);
    lblCntr->setObjectName(QStringLiteral("lblCntr"));
    auto* total = new QLabel(QStringLiteral("Total"), abaCntr);
    total->setBuddy(lblCntr);
    lc->addWidget(total, 1, 2);
    lc->addWidget(lblCntr, 1, 3);
    auto* bc = new QHBoxLayout;
    cmdIncluir = novoBotao(abaCntr, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(abaCntr, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(abaCntr, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    bc->addWidget(cmdIncluir);
    bc->addWidget(cmdAlterar);
    bc->addWidget(cmdExcluir);
    bc->addStretch();
    lc->addLayout(bc, 2, 0, 1, 4);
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
    cmdImprimir = novoBotao(botoes, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    gravar_ = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    sair_ = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdGravar = gravar_;
    cmdSair = sair_;
    lb->addWidget(cmdImprimir);
    lb->addStretch();
    lb->addWidget(gravar_);
    lb->addWidget(sair_);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(abas);
    l->addWidget(botoes);
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(gravar_, &QPushButton::clicked, this, &frmZIRSchedule::gravar);
    connect(sair_, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmZIRSchedule::imprimir);
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdIncluir")); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreCntr(QStringLiteral("cmdAlterar")); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmZIRSchedule::excluirCntr);
}

void frmZIRSchedule::carregaInclusao()
{
    txtCodNav->clear();
    txtViagem->clear();
    for (QDateEdit* d : {dtpDeadLine, dtpAtrac, dtpOper})
        d->setDate(QDate::currentDate());
    rozHora->clear();
    txtQtd20->setText(QStringLiteral("0"));
    txtQtd40->setText(QStringLiteral("0"));
    defineId(0);
    // Units are listed only on a saved schedule.
    cmdIncluir->setEnabled(false);
    cmdAlterar->setEnabled(false);
    cmdExcluir->setEnabled(false);
}

void frmZIRSchedule::carregaAlteracao()
{
    const std::optional<dados::ScheduleLido> lido = dados::leScheduleDescarga(banco(), id());
    if (lido) {
        if (!lido->navCode.isEmpty())
            parNavio->mostraCodigo(lido->navCode);
        if (!lido->termCode.isEmpty())
            parTerminal->mostraCodigo(lido->termCode);
        if (!lido->armCode.isEmpty())
            parArm->mostraCodigo(lido->armCode);
        if (!lido->portCode.isEmpty())
            parPorto->mostraCodigo(lido->portCode);
        txtViagem->setText(lido->s.viagem);
        if (lido->s.deadline.isValid())
            dtpDeadLine->setDate(lido->s.deadline);
        if (lido->s.atracacao.isValid())
            dtpAtrac->setDate(lido->s.atracacao);
        if (lido->s.operacao.isValid()) {
            dtpOper->setDate(lido->s.operacao.date());
            rozHora->setText(lido->s.operacao.time().toString(QStringLiteral("HHmm")));
        }
        txtQtd20->setText(QString::number(lido->s.qtd20));
        txtQtd40->setText(QString::number(lido->s.qtd40));
    }
    const bool master = sessao().AcessoId == -1;
    txtQtd20->setEnabled(master);
    txtQtd40->setEnabled(master);
    cmdExcluir->setEnabled(master);
    listaCntrs();
    grdMotoristas->setRowCount(0);
    for (const dados::Motorista& m : dados::motoristasDoScheduleDescarga(banco(), id()))
        poeLinhaNaGrade(grdMotoristas, {m.cpf, m.nome, m.placa});
}

void frmZIRSchedule::listaCntrs()
{
    grdSche_Cntr->setRowCount(0);
    for (const dados::CntrEsperado& e : dados::cntrsDoScheduleDescarga(banco(), id()))
        poeLinhaNaGrade(grdSche_Cntr, {QString::number(e.scntrId), e.armCode, e.numero, e.tipoCode, e.tipoNome, e.tara, e.portCode, e.solicitacao});
    if (grdSche_Cntr->rowCount() > 0)
        grdSche_Cntr->setCurrentCell(0, 1);
    grdTipo->setRowCount(0);
    for (const dados::TotalPorTipo& t : dados::totaisPorTipoDescarga(banco(), id()))
        poeLinhaNaGrade(grdTipo, {t.armCode, t.tipoCode, t.tipoNome, QString::number(t.qtd)});
    CalcularCntrsDescarga();
}

void frmZIRSchedule::CalcularCntrsDescarga()
{
    const dados::ContagemSchedule n = dados::contaCntrsDescarga(banco(), id());
    if (!n.algum) {
        txtQtd20->setText(QStringLiteral("0"));
        txtQtd40->setText(QStringLiteral("0"));
    } else {
        // A size without units keeps what its box holds (a master user's figure, or the one loaded).
        if (n.qtd20)
            txtQtd20->setText(QString::number(*n.qtd20));
        if (n.qtd40)
            txtQtd40->setText(QString::number(*n.qtd40));
        for (QLineEdit* c : {txtQtd20, txtQtd40})
            if (aparaEspacos(c->text()).isEmpty())
                c->setText(QStringLiteral("0"));
    }
    lblCntr->setText(QString::number(n.total));
}

void frmZIRSchedule::testaViagem()
{
    if (alteracao() || !parNavio->temEscolha())
        return;
    try {
        if (dados::navioViagemCadastrado(banco(), parNavio->id().toLongLong(), txtViagem->text())) {
            aviso(dados::kNavioViagemCadastrado);
            txtViagem->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIRSchedule::gravar()
{
    dados::ScheduleDescarga s;
    QString documento;
    Gravacao(this)
        .verifica([&] {
            auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (!parNavio->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Navio !"), txtCodNav);
            if (aparaEspacos(txtViagem->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Viagem !"), txtViagem);
            if (!parArm->temEscolha())
                return recusa(QStringLiteral("Por favor Informe o Armador !"), txtCodArm);
            if (!parTerminal->temEscolha())
                return recusa(QStringLiteral("Por favor Informe o Terminal !"), txtTerminal);
            if (!parPorto->temEscolha())
                return recusa(QStringLiteral("Por favor Informe o Porto de Origem !"), txtPortoOrig);
            if (aparaEspacos(txtQtd20->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Qtd. Containers de 20!"), txtQtd20);
            if (aparaEspacos(txtQtd40->text()).isEmpty())
                return recusa(QStringLiteral("Por favor digite a Qtd. Containers de 40!"), txtQtd40);
            const QString hora = textoMascarado(rozHora);
            if (hora == kHoraVazia)
                return recusa(QStringLiteral("Por favor digite a hora !"), rozHora);
            // A partly typed or impossible hour is refused, never stored as another time.
            const QTime t = QTime::fromString(hora, QStringLiteral("HH:mm"));
            if (!t.isValid())
                return recusa(QStringLiteral("Hora invalida !"), rozHora);
            CalcularCntrsDescarga();
            s.id = id();
            s.navId = parNavio->id().toLongLong();
            s.viagem = aparaEspacos(txtViagem->text()).toUpper();
            s.armId = parArm->id();
            s.portId = parPorto->id();
            s.termId = parTerminal->id().toLongLong();
            s.deadline = dtpDeadLine->date();
            s.atracacao = dtpAtrac->date();
            s.operacao = QDateTime(dtpOper->date(), t);
            s.qtd20 = numeroDaCaixa(txtQtd20);
            s.qtd40 = numeroDaCaixa(txtQtd40);
            s.depotId = sessao().DepotId;
            documento = txtCodNav->text();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaScheduleDescarga(c, s, documento, sessao().UsuarioLogin); })
        .traduz(db::TipoErro::Unicidade, dados::kNavioViagemCadastrado, txtViagem)
        .depois([&] {
            if (auto* n = navegacao())
                n->recarrega();
            fechaFormulario(this);
        })
        .executa();
}

void frmZIRSchedule::imprimir()
{
    if (id() <= 0)
        return;
    Ampulheta a;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Rel-RelacDesc")));
        r.defineSelecao(QStringLiteral("{SCHEDULE.SCHE_ID} = {?Schedule}"));
        r.defineParametro(QStringLiteral("Schedule"), id());
        r.defineValorFormula(QStringLiteral("Empresa"), NomeEmpresa());
        r.defineTituloJanela(QStringLiteral("Relação de Descarga"));
        r.executa(window());
    } catch (const std::exception& e) {
        a.restaura();
        mostraFalha(e);
    }
}

QVariant frmZIRSchedule::armadorId() const
{
    return parArm->id();
}

QString frmZIRSchedule::armadorNome() const
{
    return cboArm->currentText();
}

QString frmZIRSchedule::navioNome() const
{
    return cboNavio->currentText();
}

QString frmZIRSchedule::viagem() const
{
    return txtViagem->text();
}

QVariant frmZIRSchedule::celulaUnidade(int coluna) const
{
    const int l = grdSche_Cntr->currentRow();
    if (l < 0)
        return {};
    const QTableWidgetItem* i = grdSche_Cntr->item(l, coluna);
    return i ? QVariant(i->text()) : QVariant(QString());
}

frmSheCntrDesc* frmZIRSchedule::formularioCntr() const
{
    return qobject_cast<frmSheCntrDesc*>(cntr_.data());
}

void frmZIRSchedule::abreCntr(const QString& botao)
{
    if (id() <= 0 || cntr_)
        return;
    // Alterar needs a selected unit.
    if (botao == QLatin1String("cmdAlterar") && grdSche_Cntr->currentRow() < 0)
        return;
    botaoCntr_ = botao;
    auto* f = new frmSheCntrDesc(this, this);
    cntr_ = f;
    abreNaCadeia(f, this);
}

void frmZIRSchedule::unidadeGravada()
{
    listaCntrs();
}

void frmZIRSchedule::excluirCntr()
{
    if (id() <= 0 || grdSche_Cntr->rowCount() == 0 || grdSche_Cntr->currentRow() < 0)
        return;
    const qint64 scntrId = celulaUnidade(0).toString().toLongLong();
    if (scntrId == 0)
        return;
    const QString numero = celulaUnidade(2).toString();
    Gravacao(this)
        .verifica([&] { return pergunta(QStringLiteral(" Confirma exclusão, do tipo do container( ") + numero + QStringLiteral(" ) ? ")); })
        .grava([&](db::Connection& c) { dados::excluiCntrDescarga(c, scntrId, numero, sessao().UsuarioLogin); })
        .depois([&] { listaCntrs(); })
        .executa();
}

}  // namespace qv::plan
