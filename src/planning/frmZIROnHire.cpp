#include "planning/frmZIROnHire.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/GradesBooking.h"
#include "planning/dados/Leasing.h"
#include "planning/frmBkgTpCntrOnHire.h"
#include "planning/frmOnHireTpCntr.h"
#include "shell/Sessao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv::plan {

namespace {

const QString kTituloGravar = QStringLiteral("Importante");
const QString kAnoVazio = QStringLiteral("____");
const QColor kSaiu(128, 255, 128);
const QColor kMarcada(255, 255, 192);

using pecas::novaData;
using pecas::novaTabela;
using pecas::novoCombo;
using pecas::parArmador;
using pecas::poeColunaDeBotoes;
using pecas::rotuloValor;

void poeCelula(QTableWidget* t, int linha, int coluna, const QString& texto, const QColor& fundo = QColor())
{
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(Qt::AlignCenter);
    if (fundo.isValid())
        i->setBackground(fundo);
    t->setItem(linha, coluna, i);
}

}  // namespace

frmZIROnHire::frmZIROnHire(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmZIROnHire"));
    setWindowTitle(QStringLiteral("Cadastro da Reserva de ON-Hire / Venda"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* quadro = new QGroupBox(QStringLiteral("On-Hire"), this);
    auto* g = new QGridLayout(quadro);
    txtNContrato = novaCaixa(quadro, QStringLiteral("txtNContrato"), 15);
    poeCampo(g, 0, 0, QStringLiteral("Nº Reserva"), txtNContrato);
    lblID = rotuloValor(quadro, QStringLiteral("lblID"));
    poeCampo(g, 0, 2, QStringLiteral("ID Reserva"), lblID);
    lblSituacao = rotuloValor(quadro, QStringLiteral("lblSituacao"));
    poeCampo(g, 0, 4, QStringLiteral("Status"), lblSituacao);
    txtLeasing = novaCaixa(quadro, QStringLiteral("txtLeasing"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Leasing"), txtLeasing);
    cboLeasing = novoCombo(quadro, QStringLiteral("cboLeasing"), QStringLiteral("Nome da Leasing"));
    g->addWidget(cboLeasing, 1, 2, 1, 4);
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, 2, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = novoCombo(quadro, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    g->addWidget(cboArm, 2, 2, 1, 4);
    txtContrato = novaCaixa(quadro, QStringLiteral("txtContrato"), 30);
    poeCampo(g, 3, 0, QStringLiteral("Contrato"), txtContrato);
    dtpDoc = novaData(quadro, QStringLiteral("dtpDoc"));
    poeCampo(g, 4, 0, QStringLiteral("Data DOC."), dtpDoc);
    dtpExp = novaData(quadro, QStringLiteral("dtpExp"));
    poeCampo(g, 4, 2, QStringLiteral("Data Expira"), dtpExp);
    lblSitDatExp = rotuloValor(quadro, QStringLiteral("lblSitDatExp"), 220);
    poeCampo(g, 5, 0, QStringLiteral("Situação"), lblSitDatExp, 3);
    lblTempo = rotuloValor(quadro, QStringLiteral("lblTempo"));
    poeCampo(g, 5, 4, QStringLiteral("Tempo da Reserva"), lblTempo);

    auto* seg = new QGroupBox(QStringLiteral("Segregar as unidades pelo ano de fabricação"), quadro);
    seg->setObjectName(QStringLiteral("fraSegrega"));
    auto* ls = new QGridLayout(seg);
    optSegSim = new QRadioButton(QStringLiteral("Sim"), seg);
    optSegSim->setObjectName(QStringLiteral("optSegSim"));
    optSegNao = new QRadioButton(QStringLiteral("Não"), seg);
    optSegNao->setObjectName(QStringLiteral("optSegNao"));
    segregacao_ = new QButtonGroup(this);
    segregacao_->addButton(optSegSim);
    segregacao_->addButton(optSegNao);
    for (QRadioButton* o : {optSegSim, optSegNao})
        o->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ls->addWidget(optSegSim, 0, 0);
    ls->addWidget(optSegNao, 0, 1);
    rozDtFab = novaCaixa(seg, QStringLiteral("rozDtFab"));
    defineMascara(rozDtFab, QStringLiteral("####"));
    poeCampo(ls, 1, 0, QStringLiteral("Ano de Fabriação"), rozDtFab);
    cboSituacao = new QComboBox(seg);
    cboSituacao->setObjectName(QStringLiteral("cboSituacao"));
    cboSituacao->addItems({QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("=")});
    cboSituacao->setCurrentIndex(-1);
    poeCampo(ls, 1, 2, QStringLiteral("Situação"), cboSituacao);
    g->addWidget(seg, 6, 0, 1, 6);

    txtCodGrade = novaCaixa(quadro, QStringLiteral("txtCodGrade"), 10);
    poeCampo(g, 7, 0, QStringLiteral("Clas.Grade"), txtCodGrade);
    cboGrade = novoCombo(quadro, QStringLiteral("cboGrade"), QStringLiteral("Nome da Grade"));
    g->addWidget(cboGrade, 7, 2, 1, 4);
    txtObs = new QPlainTextEdit(quadro);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setMaximumHeight(60);
    limitaTexto(txtObs, 4000);
    poeCampo(g, 8, 0, QStringLiteral("Observação"), txtObs, 5);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* aba0 = new QWidget(SSTab1);
    auto* l0 = new QHBoxLayout(aba0);
    msfStatus = novaTabela(aba0, QStringLiteral("msfStatus"));
    l0->addWidget(msfStatus);
    cmdIncluir = novoBotao(aba0, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(aba0, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(aba0, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    poeColunaDeBotoes(l0, {cmdIncluir, cmdAlterar, cmdExcluir});
    SSTab1->addTab(aba0, QStringLiteral("Relação dos Containers"));
    auto* aba1 = new QWidget(SSTab1);
    auto* l1 = new QHBoxLayout(aba1);
    msfStatus_Tipo = novaTabela(aba1, QStringLiteral("msfStatus_Tipo"));
    l1->addWidget(msfStatus_Tipo);
    cmdIncTipoCntr = novoBotao(aba1, QStringLiteral("cmdIncTipoCntr"), QStringLiteral("&Incluir"));
    cmdAltTipoCntr = novoBotao(aba1, QStringLiteral("cmdAltTipoCntr"), QStringLiteral("&Alterar"));
    cmdExcTipoCntr = novoBotao(aba1, QStringLiteral("cmdExcTipoCntr"), QStringLiteral("&Excluir"));
    poeColunaDeBotoes(l1, {cmdIncTipoCntr, cmdAltTipoCntr, cmdExcTipoCntr});
    SSTab1->addTab(aba1, QStringLiteral("&Tipo dos Containers"));

    auto* totais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* lt = new QGridLayout(totais);
    lbl20in = rotuloValor(totais, QStringLiteral("lbl20in"), 50);
    poeCampo(lt, 0, 0, QStringLiteral("20 Pes a sair"), lbl20in);
    lbl40in = rotuloValor(totais, QStringLiteral("lbl40in"), 50);
    poeCampo(lt, 0, 2, QStringLiteral("40 Pes a sair"), lbl40in);
    lbl20out = rotuloValor(totais, QStringLiteral("lbl20out"), 50);
    poeCampo(lt, 1, 0, QStringLiteral("20 Pes que sairam"), lbl20out);
    lbl40out = rotuloValor(totais, QStringLiteral("lbl40out"), 50);
    poeCampo(lt, 1, 2, QStringLiteral("40 Pes que sairam"), lbl40out);

    auto* botoes = new QWidget(this);
    auto* lb = new QHBoxLayout(botoes);
    lb->setContentsMargins(0, 0, 0, 0);
    cmdExclu = novoBotao(botoes, QStringLiteral("cmdExclu"), QStringLiteral("&Excluir"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdLimpar = novoBotao(botoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    lb->addStretch();
    for (QPushButton* b : {cmdExclu, cmdSair, cmdGravar, cmdLimpar})
        lb->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(SSTab1);
    l->addWidget(totais);
    l->addWidget(botoes);

    QWidget* ordem[] = {txtNContrato, txtLeasing, cboLeasing, txtCodArm, cboArm, txtContrato, dtpDoc, dtpExp, optSegSim, optSegNao,
                        rozDtFab, cboSituacao, txtCodGrade, cboGrade, txtObs};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    leasing_ = new ParCodigoNome(txtLeasing, cboLeasing, parArmador(QStringLiteral("L")));
    armador_ = new ParCodigoNome(txtCodArm, cboArm, parArmador(QStringLiteral("A")));
    grade_ = new ParCodigoNome(txtCodGrade, cboGrade,
                               {.tabela = QStringLiteral("GRADE"), .campoCodigo = QStringLiteral("GRA_CODE"), .campoNome = QStringLiteral("GRA_NOME"),
                                .campoId = QStringLiteral("GRA_ID")});
    aoPerderFoco(txtLeasing, [this](QWidget*) { mostraDiasDoLeasing(); });
    aoPerderFoco(txtNContrato, [this](QWidget*) { procura(); });
    aoPerderFoco(rozDtFab, [this](QWidget* novo) { verificaAno(novo); });
    txtNContrato->installEventFilter(this);
    connect(optSegSim, &QRadioButton::clicked, this, [this] { segregacao(true); });
    connect(optSegNao, &QRadioButton::clicked, this, [this] { segregacao(false); });
    connect(msfStatus, &QTableWidget::cellClicked, this, &frmZIROnHire::marcaUnidade);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIROnHire::gravar);
    connect(cmdExclu, &QPushButton::clicked, this, &frmZIROnHire::excluirReserva);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmZIROnHire::limpar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdIncTipoCntr, &QPushButton::clicked, this, [this] { incluirTipo(false); });
    connect(cmdAltTipoCntr, &QPushButton::clicked, this, [this] { incluirTipo(true); });
    connect(cmdExcTipoCntr, &QPushButton::clicked, this, &frmZIROnHire::excluirTipo);
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreUnidade(false); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreUnidade(true); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmZIROnHire::excluirUnidade);

    Mostra_Tipos();
    Mostra_Tipos_Qtd();
    SSTab1->setCurrentIndex(0);
}

bool frmZIROnHire::eventFilter(QObject* o, QEvent* e)
{
    // Entering the number box starts over: both grids are emptied.
    if (o == txtNContrato && e->type() == QEvent::FocusIn) {
        Mostra_Tipos();
        Mostra_Tipos_Qtd();
    }
    return QWidget::eventFilter(o, e);
}

int frmZIROnHire::linhas(const QTableWidget* grade)
{
    return std::max(0, grade->rowCount() - 1);
}

QString frmZIROnHire::celula(const QTableWidget* g, int linha, int coluna) const
{
    const QTableWidgetItem* i = linha >= 0 ? g->item(linha, coluna) : nullptr;
    return i ? i->text().trimmed() : QString();
}

// ---------------------------------------------------------------------------------------------------
// Grids

void frmZIROnHire::Mostra_Tipos()
{
    preparaGradeDeTipos(msfStatus, {QString(), QString(), QStringLiteral("Numero"), QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                    QStringLiteral("Data Saida")},
                        {0, 0, 1300, 1200, 3400, 1500});
    msfStatus->setCurrentCell(-1, -1);
    linhaMarcada_ = -1;
}

void frmZIROnHire::Lista_Cntr()
{
    int totais[4] = {0, 0, 0, 0};
    try {
        const Ampulheta a;
        for (const dados::UnidadeOnHire& u : dados::unidadesOnHire(banco(), dblOnHireId)) {
            const int l = msfStatus->rowCount() - 1;
            const bool saiu = u.saida.isValid();
            const QColor cor = saiu ? kSaiu : QColor();
            ++totais[(saiu ? 2 : 0) + (u.tamanho == QLatin1String("20") ? 0 : 1)];
            poeCelula(msfStatus, l, UnCrunId, QString::number(u.crunId), cor);
            poeCelula(msfStatus, l, UnOnHireId, QString::number(u.onhireId), cor);
            poeCelula(msfStatus, l, UnNumero, u.numero);
            poeCelula(msfStatus, l, UnCodigo, u.tipoCodigo, cor);
            poeCelula(msfStatus, l, UnNome, u.tipoDescricao, cor);
            poeCelula(msfStatus, l, UnSaida, saiu ? u.saida.toString(QStringLiteral("dd/MM/yyyy")) : QString(), cor);
            msfStatus->setRowCount(l + 2);
            msfStatus->setCurrentCell(l, UnNumero);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    QLabel* rotulos[4] = {lbl20in, lbl40in, lbl20out, lbl40out};
    for (int i = 0; i < 4; ++i)
        rotulos[i]->setText(totais[i] ? QString::number(totais[i]) : QString());
}

void frmZIROnHire::Mostra_Tipos_Qtd()
{
    preparaGradeDeTipos(msfStatus_Tipo, {QString(), QString(), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Qtd-Booking"),
                                         QStringLiteral("Qtd-Saido"), QStringLiteral("Qtd-Saldo"), QString()},
                        {0, 0, 1000, 3400, 1200, 1200, 1200, 0});
    msfStatus_Tipo->setCurrentCell(-1, -1);
}

void frmZIROnHire::Lista_Tipos_Qtd()
{
    try {
        const Ampulheta a;
        for (const dados::LinhaTipoOnHire& t : dados::linhasTipoOnHire(banco(), dblOnHireId)) {
            const int l = msfStatus_Tipo->rowCount() - 1;
            poeCelula(msfStatus_Tipo, l, TpLinhaId, QString::number(t.id));
            poeCelula(msfStatus_Tipo, l, TpVazia, QString());
            poeCelula(msfStatus_Tipo, l, TpCodigo, t.codigo);
            poeCelula(msfStatus_Tipo, l, TpNome, t.nome);
            poeCelula(msfStatus_Tipo, l, TpQtd, pecas::quantidadeOuZero(t.qtd));
            poeCelula(msfStatus_Tipo, l, TpSaido, pecas::quantidadeOuZero(t.saidos));
            poeCelula(msfStatus_Tipo, l, TpSaldo, pecas::quantidadeOuZero(t.saldo));
            poeCelula(msfStatus_Tipo, l, TpTipoId, QString::number(t.tipoId));
            msfStatus_Tipo->setRowCount(l + 2);
            msfStatus_Tipo->setCurrentCell(l, TpCodigo);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIROnHire::adicionaUnidade(qint64 crunId, const QString& numero, const QString& codigo, const QString& nome)
{
    const int l = msfStatus->rowCount() - 1;
    poeCelula(msfStatus, l, UnCrunId, QString::number(crunId));
    poeCelula(msfStatus, l, UnOnHireId, QString());
    poeCelula(msfStatus, l, UnNumero, numero.trimmed());
    poeCelula(msfStatus, l, UnCodigo, codigo.trimmed());
    poeCelula(msfStatus, l, UnNome, nome.trimmed());
    poeCelula(msfStatus, l, UnSaida, QString());
    msfStatus->setRowCount(l + 2);
}

void frmZIROnHire::marcaUnidade(int linha, int coluna)
{
    if (coluna < UnNumero || linha >= linhas(msfStatus))
        return;
    if (linhaMarcada_ >= 0 && msfStatus->item(linhaMarcada_, UnNumero))
        msfStatus->item(linhaMarcada_, UnNumero)->setBackground(Qt::white);
    linhaMarcada_ = linha;
    if (msfStatus->item(linha, UnNumero))
        msfStatus->item(linha, UnNumero)->setBackground(kMarcada);
    msfStatus->setCurrentCell(linha, UnNumero);
}

// ---------------------------------------------------------------------------------------------------
// Header

QPair<QString, QString> frmZIROnHire::situacaoDaExpiracao(const QVariant& dias, const QDate& expira, const QDate& hoje)
{
    if (!dias.isValid() || dias.isNull())
        return {QString(), QStringLiteral("SEM / TEMPO DA RESERVA")};
    // From the first moment of its expiry day the reservation is used up.
    if (hoje >= expira) {
        const qint64 n = expira.daysTo(hoje);
        return {QStringLiteral("(%1) DIAS").arg(n), QStringLiteral("TEMPO DA RESERVA ESGOTADO ! ")};
    }
    const qint64 n = hoje.daysTo(expira);
    return {QStringLiteral("(%1) DIAS").arg(n), QStringLiteral("TEMPO DA RESERVA (%1) DIAS").arg(n)};
}

void frmZIROnHire::mostraDiasDoLeasing()
{
    pecas::mostraDiasDoLeasing(txtLeasing, lblTempo, false);
}

void frmZIROnHire::mostraExpiracao(const QDate& expira)
{
    if (!leasing_->temEscolha())
        return;
    const std::optional<QVariant> dias = dados::diasDoLeasing(banco(), leasing_->id().toLongLong(), false);
    if (!dias)
        return;
    const auto [tempo, situacao] = situacaoDaExpiracao(*dias, expira, QDate::currentDate());
    if (!tempo.isEmpty())
        lblTempo->setText(tempo);
    lblSitDatExp->setText(situacao);
}

void frmZIROnHire::segregacao(bool sim)
{
    rozDtFab->setEnabled(sim);
    cboSituacao->setEnabled(sim);
}

void frmZIROnHire::verificaAno(QWidget* novo)
{
    if (!rozDtFab->isEnabled() || novo == cmdSair || novo == cmdLimpar)
        return;
    const QString ano = textoMascarado(rozDtFab);
    if (ano == kAnoVazio || !QDate(ano.toInt(), 1, 1).isValid() || ano.contains(QLatin1Char('_'))) {
        aviso(QStringLiteral("Ano Invalido !"));
        rozDtFab->clear();
        rozDtFab->setFocus(Qt::OtherFocusReason);
    }
}

void frmZIROnHire::procura()
{
    const QString n = normaliza(txtNContrato->text());
    if (n.isEmpty() || !txtNContrato->isEnabled())
        return;
    SSTab1->setCurrentIndex(0);
    try {
        Ampulheta a;
        const std::optional<dados::ReservaOnHire> r = dados::reservaOnHire(banco(), n);
        if (!r) {
            lblSituacao->setText(QStringLiteral("Inclusão"));
            dtpExp->setDate(QDate::currentDate());
            dtpDoc->setDate(QDate::currentDate());
            return;
        }
        lblSituacao->setText(QStringLiteral("Alteração"));
        dblOnHireId = r->id;
        lblID->setText(QString::number(r->id));
        dtpExp->setDate(r->expira);
        txtContrato->setText(r->contrato);
        txtObs->setPlainText(r->obs);
        armador_->mostraCodigo(r->armadorCodigo);
        leasing_->mostraCodigo(r->leasingCodigo);
        mostraDiasDoLeasing();
        if (!r->gradeCodigo.isEmpty())
            grade_->mostraCodigo(r->gradeCodigo);
        if (!r->segrega.isEmpty()) {
            const bool sim = r->segrega == QLatin1String("T");
            (sim ? optSegSim : optSegNao)->setChecked(true);
            segregacao(sim);
            if (r->ano)
                rozDtFab->setText(QString::number(*r->ano));
            if (r->situacao)
                cboSituacao->setCurrentIndex(*r->situacao);
        }
        mostraExpiracao(r->expira);
        dtpDoc->setDate(r->data);
        txtNContrato->setEnabled(false);
        Lista_Cntr();
        Lista_Tipos_Qtd();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

std::optional<RegrasDaReserva> frmZIROnHire::regras(bool avisa)
{
    const auto recusa = [&](const QString& m) -> std::optional<RegrasDaReserva> {
        if (avisa)
            aviso(m, kTituloGravar);
        return std::nullopt;
    };
    if (!optSegSim->isChecked() && !optSegNao->isChecked())
        return recusa(QStringLiteral("Por favor informar se existe segregação pelo ano de fabricação do container !"));
    const QString ano = textoMascarado(rozDtFab);
    if (optSegSim->isChecked() && ano == kAnoVazio)
        return recusa(QStringLiteral("Por favor informe o Ano de fabricação !"));
    if (optSegSim->isChecked() && cboSituacao->currentIndex() < 0)
        return recusa(QStringLiteral("Por favor informe a situação !"));
    RegrasDaReserva r;
    r.onhireId = dblOnHireId;
    r.segrega = optSegSim->isChecked();
    r.ano = r.segrega ? ano.toInt() : 0;
    r.situacao = r.segrega ? cboSituacao->currentIndex() : 0;
    r.leasId = leasing_->temEscolha() ? leasing_->id().toLongLong() : 0;
    r.leasNome = cboLeasing->currentText().trimmed();
    r.gradeCodigo = grade_->temEscolha() ? txtCodGrade->text().trimmed() : QString();
    return r;
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Excluir, Limpar

void frmZIROnHire::gravar()
{
    dados::ReservaOnHireAGravar r;
    dados::ReservaOnHireGravada g;
    Gravacao(this)
        .verifica([&] {
            const auto recusa = [](const QString& m, QWidget* foco) {
                aviso(m, kTituloGravar);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (normaliza(txtNContrato->text()).isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero da Reserva !"), txtNContrato);
            if (!leasing_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
            if (!armador_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
            const std::optional<RegrasDaReserva> regra = regras(true);
            if (!regra)
                return false;
            r.id = dblOnHireId;
            r.numero = normaliza(txtNContrato->text());
            r.data = dtpDoc->date();
            r.expira = dtpExp->date();
            r.armId = armador_->id().toLongLong();
            r.leasId = leasing_->id().toLongLong();
            r.contrato = txtContrato->text();
            r.obs = txtObs->toPlainText();
            r.segrega = regra->segrega;
            r.ano = regra->ano;
            r.situacao = regra->situacao;
            r.graId = grade_->temEscolha() ? grade_->id() : QVariant();
            r.alteracao = QDateTime::currentDateTime();
            r.usuario = sessao().UsuarioLogin;
            for (int l = 0; l < linhas(msfStatus); ++l)
                if (const QString crun = celula(msfStatus, l, UnCrunId); !crun.isEmpty())
                    r.visitas << crun.toLongLong();
            return true;
        })
        .grava([&](db::Connection& c) { g = dados::gravaReservaOnHire(c, r); })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation attached one of the units to its reservation at the same moment.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            for (const qint64 crun : std::as_const(r.visitas))
                if (const auto outra = dados::reservaOnHireDaVisita(banco(), crun); outra && outra->numero != r.numero)
                    return dados::recusaVisitaRelacionada(outra->numero);
            return std::nullopt;
        })
        .depois([&] {
            if (g.linhasDeTipo == 0) {
                // The type lines need the stored reservation: it stays on screen, its number fixed.
                dblOnHireId = g.id;
                lblID->setText(QString::number(g.id));
                txtNContrato->setEnabled(false);
                Mostra_Tipos();
                Lista_Cntr();
                SSTab1->setCurrentIndex(1);
                aviso(QStringLiteral("Por favor informe o Tipo de Container !"), kTituloGravar);
                return;
            }
            Mostra_Tipos();
            LimpaTela();
        })
        .executa();
}

void frmZIROnHire::excluirReserva()
{
    if (lblID->text().trimmed().isEmpty())
        return;
    if (linhas(msfStatus) > 0) {
        aviso(QStringLiteral("Operação invalida ! Reserva com containers relacionados !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão da Reserva Nº( ") + normaliza(txtNContrato->text()) + QStringLiteral(" ) ? ")))
        return;
    const qint64 id = dblOnHireId;
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiReservaOnHire(c, id); })) {
        Mostra_Tipos();
        LimpaTela();
    }
}

void frmZIROnHire::limpar()
{
    Mostra_Tipos();
    LimpaTela();
}

void frmZIROnHire::LimpaTela()
{
    txtNContrato->clear();
    txtNContrato->setEnabled(true);
    for (QLabel* l : {lblSituacao, lblID, lblTempo, lblSitDatExp, lbl20in, lbl40in, lbl20out, lbl40out})
        l->clear();
    txtContrato->clear();
    txtObs->clear();
    leasing_->limpa();
    armador_->limpa();
    grade_->limpa();
    dblOnHireId = 0;
    segregacao_->setExclusive(false);
    optSegSim->setChecked(false);
    optSegNao->setChecked(false);
    segregacao_->setExclusive(true);
    rozDtFab->clear();
    cboSituacao->setCurrentIndex(-1);
    SSTab1->setCurrentIndex(0);
    txtNContrato->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// Type lines and units

void frmZIROnHire::incluirTipo(bool alteracao)
{
    if (dblOnHireId == 0)
        return;
    const int l = msfStatus_Tipo->currentRow();
    const bool temLinha = l >= 0 && l < linhas(msfStatus_Tipo);
    AberturaTipo a{.onhireId = dblOnHireId, .linhaId = alteracao && temLinha ? celula(msfStatus_Tipo, l, TpLinhaId).toLongLong() : 0,
                   .alteracao = alteracao};
    for (int i = 0; i < linhas(msfStatus_Tipo); ++i)
        a.tiposListados << celula(msfStatus_Tipo, i, TpTipoId).toLongLong();
    auto* f = new frmOnHireTpCntr(this, a);
    f->abre();
}

void frmZIROnHire::excluirTipo()
{
    if (lblID->text().trimmed().isEmpty())
        return;
    const int l = msfStatus_Tipo->currentRow();
    if (l < 0 || celula(msfStatus_Tipo, l, TpCodigo).isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o tipo do Container !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão, do tipo do container( ") + celula(msfStatus_Tipo, l, TpCodigo) + QStringLiteral(" - ") +
                      celula(msfStatus_Tipo, l, TpNome) + QStringLiteral(" ) ? "),
                  QString()))
        return;
    const qint64 linha = celula(msfStatus_Tipo, l, TpLinhaId).toLongLong();
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiLinhaTipoOnHire(c, linha); })) {
        Mostra_Tipos_Qtd();
        Lista_Tipos_Qtd();
    }
}

void frmZIROnHire::abreUnidade(bool alteracao)
{
    if (dblOnHireId == 0)
        return;
    const std::optional<RegrasDaReserva> regra = regras(true);
    if (!regra)
        return;
    AberturaUnidade a{.regras = *regra, .alteracao = alteracao};
    if (alteracao) {
        const int l = msfStatus->currentRow();
        if (l < 0 || celula(msfStatus, l, UnOnHireId).isEmpty())
            return;
        if (!celula(msfStatus, l, UnSaida).isEmpty()) {
            aviso(QStringLiteral("Container já saiu do Terminal !"));
            return;
        }
        a.crunId = celula(msfStatus, l, UnCrunId).toLongLong();
        a.onhireIdDaLinha = celula(msfStatus, l, UnOnHireId).toLongLong();
    } else {
        for (int l = 0; l < linhas(msfStatus); ++l)
            a.numerosListados << celula(msfStatus, l, UnNumero);
    }
    auto* f = new frmBkgTpCntrOnHire(this, a);
    f->abre();
}

void frmZIROnHire::excluirUnidade()
{
    if (dblOnHireId == 0)
        return;
    const int l = msfStatus->currentRow();
    if (l < 0 || l >= linhas(msfStatus) || celula(msfStatus, l, std::max(msfStatus->currentColumn(), int(UnNumero))).isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o Container !"));
        return;
    }
    const QString numero = celula(msfStatus, l, UnNumero);
    if (!celula(msfStatus, l, UnSaida).isEmpty()) {
        aviso(QStringLiteral("Container já saiu do Terminal !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão, do Container( ") + numero + QStringLiteral(" ) ? ")))
        return;
    const qint64 onhire = lblID->text().trimmed().toLongLong();
    const qint64 crun = celula(msfStatus, l, UnCrunId).toLongLong();
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiUnidadeOnHire(c, onhire, crun); })) {
        Mostra_Tipos();
        Lista_Cntr();
    }
}

}  // namespace qv::plan
