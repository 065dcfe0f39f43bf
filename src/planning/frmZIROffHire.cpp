#include "planning/frmZIROffHire.h"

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
#include "planning/frmTpCntrOffHire.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace qv::plan {

namespace {

const QString kTituloGravar = QStringLiteral("Importante");
const QString kDataVazia = QStringLiteral("__/__/____");
const QColor kEntrou(128, 255, 128);
const QColor kMarcada(255, 255, 192);

using pecas::novaData;
using pecas::novaTabela;
using pecas::novoCombo;
using pecas::parArmador;
using pecas::poeColunaDeBotoes;
using pecas::rotuloValor;

}  // namespace

frmZIROffHire::frmZIROffHire(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmZIROffHire"));
    setWindowTitle(QStringLiteral("Cadastro de Atutorização de Off-Hire"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* quadro = new QGroupBox(QStringLiteral("Off-Hire"), this);
    auto* g = new QGridLayout(quadro);
    txtNContrato = novaCaixa(quadro, QStringLiteral("txtNContrato"), 15);
    poeCampo(g, 0, 0, QStringLiteral("Nº da Autorização"), txtNContrato);
    lblId = rotuloValor(quadro, QStringLiteral("lblId"));
    poeCampo(g, 0, 2, QStringLiteral("ID "), lblId);
    lblSituacao = rotuloValor(quadro, QStringLiteral("lblSituacao"));
    poeCampo(g, 0, 4, QStringLiteral("Status"), lblSituacao);
    txtLeasing = novaCaixa(quadro, QStringLiteral("txtLeasing"), 10);
    poeCampo(g, 1, 0, QStringLiteral("Leasing"), txtLeasing);
    cboLeasing = novoCombo(quadro, QStringLiteral("cboLeasing"), QStringLiteral("Nome da Leasing"));
    g->addWidget(cboLeasing, 1, 2, 1, 4);
    txtContrato = novaCaixa(quadro, QStringLiteral("txtContrato"), 30);
    poeCampo(g, 2, 0, QStringLiteral("Contrato"), txtContrato);
    txtCodArm = novaCaixa(quadro, QStringLiteral("txtCodArm"), 10);
    poeCampo(g, 3, 0, QStringLiteral("Armador"), txtCodArm);
    cboArm = novoCombo(quadro, QStringLiteral("cboArm"), QStringLiteral("Nome do Armador"));
    g->addWidget(cboArm, 3, 2, 1, 4);
    dtpDoc = novaData(quadro, QStringLiteral("dtpDoc"));
    poeCampo(g, 4, 0, QStringLiteral("Data DOC."), dtpDoc);
    chkApelido = new QCheckBox(QStringLiteral(" ?"), quadro);
    chkApelido->setObjectName(QStringLiteral("chkApelido"));
    poeCampo(g, 4, 2, QStringLiteral("Autorização com Apelido "), chkApelido);
    txtApeReserva = novaCaixa(quadro, QStringLiteral("txtApeReserva"), 30);
    txtApeReserva->setEnabled(false);
    poeCampo(g, 4, 4, QStringLiteral("Nº da Autorização Real"), txtApeReserva);
    chkDpp = new QCheckBox(QStringLiteral("DPP"), quadro);
    chkDpp->setObjectName(QStringLiteral("chkDpp"));
    g->addWidget(chkDpp, 5, 1);
    dtpExp = novaData(quadro, QStringLiteral("dtpExp"));
    poeCampo(g, 5, 2, QStringLiteral("Data Expira"), dtpExp);
    txtObs = new QPlainTextEdit(quadro);
    txtObs->setObjectName(QStringLiteral("txtObs"));
    txtObs->setMaximumHeight(60);
    limitaTexto(txtObs, 2000);
    poeCampo(g, 6, 0, QStringLiteral("Observação"), txtObs, 5);
    lblTempo = rotuloValor(quadro, QStringLiteral("lblTempo"));
    poeCampo(g, 7, 0, QStringLiteral("Nº dia Autorização"), lblTempo);
    lblSitDatExp = rotuloValor(quadro, QStringLiteral("lblSitDatExp"), 240);
    poeCampo(g, 7, 2, QStringLiteral("Situação"), lblSitDatExp, 3);

    auto* lista = new QWidget(this);
    auto* ll = new QHBoxLayout(lista);
    ll->setContentsMargins(0, 0, 0, 0);
    msfStatus = novaTabela(lista, QStringLiteral("msfStatus"));
    ll->addWidget(msfStatus);
    cmdIncluir = novoBotao(lista, QStringLiteral("cmdIncluir"), QStringLiteral("&Incluir"));
    cmdAlterar = novoBotao(lista, QStringLiteral("cmdAlterar"), QStringLiteral("&Alterar"));
    cmdExcluir = novoBotao(lista, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    poeColunaDeBotoes(ll, {cmdIncluir, cmdAlterar, cmdExcluir});

    auto* botoes = new QGroupBox(this);
    auto* lbt = new QHBoxLayout(botoes);
    cmdGravar = novoBotao(botoes, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    cmdLimpar = novoBotao(botoes, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdSair = novoBotao(botoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    cmdApagar = novoBotao(botoes, QStringLiteral("cmdApagar"), QStringLiteral("&Excluir"));
    lbt->addWidget(cmdApagar);
    lbt->addStretch();
    for (QPushButton* b : {cmdGravar, cmdLimpar, cmdSair})
        lbt->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro);
    l->addWidget(lista);
    l->addWidget(botoes);

    QWidget* ordem[] = {txtNContrato, txtLeasing, cboLeasing, txtContrato, txtCodArm, cboArm, dtpDoc, chkApelido, txtApeReserva,
                        chkDpp, dtpExp, txtObs, cmdIncluir, cmdAlterar, cmdExcluir, cmdGravar, cmdLimpar, cmdSair, cmdApagar};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    leasing_ = new ParCodigoNome(txtLeasing, cboLeasing, parArmador(QStringLiteral("L")));
    armador_ = new ParCodigoNome(txtCodArm, cboArm, parArmador(QStringLiteral("A")));
    aoPerderFoco(txtLeasing, [this](QWidget*) { mostraDiasDoLeasing(); });
    aoPerderFoco(txtNContrato, [this](QWidget*) { procura(); });
    txtNContrato->installEventFilter(this);
    connect(chkApelido, &QCheckBox::toggled, this, [this](bool sim) {
        if (!sim)
            txtApeReserva->clear();
        txtApeReserva->setEnabled(sim);
    });
    connect(msfStatus, &QTableWidget::cellClicked, this, &frmZIROffHire::marca);
    connect(cmdGravar, &QPushButton::clicked, this, &frmZIROffHire::gravar);
    connect(cmdApagar, &QPushButton::clicked, this, &frmZIROffHire::apagar);
    connect(cmdLimpar, &QPushButton::clicked, this, [this] {
        Mostra_Tipos();
        LimpaTela();
    });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cmdIncluir, &QPushButton::clicked, this, [this] { abreUnidade(false); });
    connect(cmdAlterar, &QPushButton::clicked, this, [this] { abreUnidade(true); });
    connect(cmdExcluir, &QPushButton::clicked, this, &frmZIROffHire::excluirLinha);

    Mostra_Tipos();
}

bool frmZIROffHire::eventFilter(QObject* o, QEvent* e)
{
    // The clerk entering the number box starts another authorisation: the list is reset. The focus the
    // screen gives itself (after a message, or back from the unit dialog) or gets back with its window
    // is no such entry, and keeps the units related and not yet stored.
    if (o == txtNContrato && e->type() == QEvent::FocusIn) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::MouseFocusReason || motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
            motivo == Qt::ShortcutFocusReason)
            Mostra_Tipos();
    }
    return QWidget::eventFilter(o, e);
}

int frmZIROffHire::linhas(const QTableWidget* grade)
{
    return std::max(0, grade->rowCount() - 1);
}

QString frmZIROffHire::celula(int linha, int coluna) const
{
    const QTableWidgetItem* i = linha >= 0 ? msfStatus->item(linha, coluna) : nullptr;
    return i ? i->text().trimmed() : QString();
}

// ---------------------------------------------------------------------------------------------------
// The unit list

void frmZIROffHire::Mostra_Tipos()
{
    preparaGradeDeTipos(msfStatus, {QString(), QString(), QStringLiteral("Data Entrada"), QStringLiteral("Numero"), QStringLiteral("Tipo"),
                                    QStringLiteral("Descrição"), QStringLiteral("Tara"), QStringLiteral("Data On-Hire"), QString(), QString()},
                        {0, 0, 1300, 1500, 800, 2100, 900, 1300, 0, 0});
    msfStatus->setCurrentCell(-1, -1);
    intLinhaMarcada = -1;
}

void frmZIROffHire::adicionaLinha(const QStringList& colunas)
{
    const int l = msfStatus->rowCount() - 1;
    for (int c = 0; c < Colunas; ++c) {
        auto* i = new QTableWidgetItem(colunas.value(c));
        i->setTextAlignment(c == ColDescricao ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        msfStatus->setItem(l, c, i);
    }
    msfStatus->setRowCount(l + 2);
}

void frmZIROffHire::Lista_Cntr()
{
    try {
        const Ampulheta a;
        for (const dados::LinhaOffHire& x : dados::linhasOffHire(banco(), dblOffHireId)) {
            const int l = msfStatus->rowCount() - 1;
            adicionaLinha({QString::number(x.offhireId), QString::number(x.cntrId),
                           x.entrada.isValid() ? x.entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString(), x.numero, x.tipoCodigo,
                           x.tipoDescricao, x.tara, x.onHire.isValid() ? x.onHire.toString(QStringLiteral("dd/MM/yyyy")) : kDataVazia,
                           QString::number(x.linhaId), x.criterio});
            if (x.entrada.isValid())
                for (int c = 0; c <= ColOnHire; ++c)
                    msfStatus->item(l, c)->setBackground(kEntrou);
            msfStatus->setCurrentCell(l, ColNumero);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmZIROffHire::marca(int linha, int coluna)
{
    if (coluna < ColEntrada || coluna > ColDescricao || linha >= linhas(msfStatus))
        return;
    if (intLinhaMarcada >= 0 && msfStatus->item(intLinhaMarcada, ColEntrada))
        msfStatus->item(intLinhaMarcada, ColEntrada)->setBackground(Qt::white);
    intLinhaMarcada = linha;
    if (msfStatus->item(linha, ColEntrada))
        msfStatus->item(linha, ColEntrada)->setBackground(kMarcada);
}

// ---------------------------------------------------------------------------------------------------
// Header

QPair<QString, QString> frmZIROffHire::situacaoDaValidade(const QVariant& dias, const QDate& expira, const QDate& hoje)
{
    if (!dias.isValid() || dias.isNull())
        return {QString(), QStringLiteral("SEM / TEMPO DA RESERVA")};
    const qint64 d = std::abs(hoje.daysTo(expira));
    const QString tempo = QStringLiteral("(%1) DIAS").arg(d);
    const int validade = dias.toInt();
    // An authorisation whose expiry has passed is never shown as valid.
    if (expira < hoje || (validade > 0 && d > validade))
        return {tempo, QStringLiteral("TEMPO DA RESERVA ESGOTADO !")};
    if (validade <= 0 && d > 0)
        return {tempo, QStringLiteral("TEMPO DA RESERVA = (%1) DIAS").arg(d)};
    return {tempo, QStringLiteral("RESERVA NORMAL (%1) DIAS VALIDOS").arg(d)};
}

void frmZIROffHire::mostraDiasDoLeasing()
{
    pecas::mostraDiasDoLeasing(txtLeasing, lblTempo, true);
}

void frmZIROffHire::mostraValidade(const QDate& expira)
{
    if (!leasing_->temEscolha())
        return;
    const std::optional<QVariant> dias = dados::diasDoLeasing(banco(), leasing_->id().toLongLong(), true);
    if (!dias)
        return;
    const auto [tempo, situacao] = situacaoDaValidade(*dias, expira, QDate::currentDate());
    if (!tempo.isEmpty())
        lblTempo->setText(tempo);
    lblSitDatExp->setText(situacao);
}

void frmZIROffHire::procura()
{
    const QString n = normaliza(txtNContrato->text());
    if (n.isEmpty() || !txtNContrato->isEnabled())
        return;
    try {
        Ampulheta a;
        const std::optional<dados::AutorizacaoOffHire> r = dados::autorizacaoOffHire(banco(), n);
        for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
            b->setEnabled(true);
        if (!r) {
            lblSituacao->setText(QStringLiteral("Inclusão"));
            dtpDoc->setDate(QDate::currentDate());
            dtpExp->setDate(QDate::currentDate());
            dblOffHireId = 0;
            cmdApagar->setEnabled(false);
        } else {
            lblId->setText(QString::number(r->id));
            dblOffHireId = r->id;
            dtpDoc->setDate(r->data);
            txtContrato->setText(r->contrato);
            lblSituacao->setText(QStringLiteral("Alteração"));
            if (r->apelido) {
                chkApelido->setChecked(true);
                txtApeReserva->setText(r->numeroReal);
            }
            chkDpp->setChecked(r->dpp);
            txtObs->setPlainText(r->obs);
            if (r->expira.isValid())
                dtpExp->setDate(r->expira);
            armador_->mostraCodigo(r->armadorCodigo);
            leasing_->mostraCodigo(r->leasingCodigo);
            mostraDiasDoLeasing();
            mostraValidade(dtpExp->date());
            cmdApagar->setEnabled(true);
            txtNContrato->setEnabled(false);
        }
        Lista_Cntr();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Excluir, Limpar

void frmZIROffHire::gravar()
{
    dados::AutorizacaoAGravar a;
    Gravacao(this)
        .verifica([&] {
            const auto recusa = [](const QString& m, QWidget* foco) {
                aviso(m, kTituloGravar);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (chkApelido->isChecked() && txtApeReserva->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero da Autorização Real !"), txtApeReserva);
            if (normaliza(txtNContrato->text()).isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero da Reserva !"), txtNContrato);
            if (!leasing_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione a Leasing !"), txtLeasing);
            if (!armador_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Armador !"), txtCodArm);
            a.id = dblOffHireId;
            a.numero = txtNContrato->text();
            a.leasId = leasing_->id().toLongLong();
            a.armId = armador_->id().toLongLong();
            a.contrato = txtContrato->text();
            a.obs = txtObs->toPlainText();
            a.data = dtpDoc->date();
            a.expira = dtpExp->date();
            a.dpp = chkDpp->isChecked();
            a.apelido = chkApelido->isChecked();
            a.numeroReal = txtApeReserva->text();
            a.alteracao = QDateTime::currentDateTime();
            a.usuario = sessao().UsuarioLogin;
            for (int l = 0; l < linhas(msfStatus); ++l) {
                if (celula(l, ColCntrId).isEmpty())
                    continue;
                const QString onHire = celula(l, ColOnHire);
                a.linhas.append({celula(l, ColCntrId).toLongLong(),
                                 onHire == kDataVazia ? QDate() : QDate::fromString(onHire, QStringLiteral("dd/MM/yyyy")), celula(l, ColCriterio)});
            }
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaAutorizacaoOffHire(c, a); })
        .traduz([&](const db::DbError& e) -> std::optional<QString> {
            // Another workstation listed one of the units on its authorisation at the same moment.
            if (e.tipo() != db::TipoErro::Unicidade)
                return std::nullopt;
            for (const dados::LinhaOffHireAGravar& l : std::as_const(a.linhas))
                if (const auto outra = dados::linhaAbertaDaUnidade(banco(), l.cntrId); outra && outra->numero != normaliza(a.numero))
                    return dados::recusaUnidadeEsperada(outra->numero);
            return std::nullopt;
        })
        .depois([&] {
            Mostra_Tipos();
            LimpaTela();
        })
        .executa();
}

void frmZIROffHire::apagar()
{
    if (dblOffHireId == 0)
        return;
    if (!pergunta(QStringLiteral(" Confirma exclusão, da Autorização Nº( ") + normaliza(txtNContrato->text()) + QStringLiteral(" ) ? "),
                  QApplication::applicationName()))
        return;
    for (int l = 0; l < linhas(msfStatus); ++l)
        if (!celula(l, ColEntrada).isEmpty()) {
            aviso(QStringLiteral("Autorização com Containers dentro do Terminal \nExclusão não Executada !"));
            return;
        }
    const qint64 id = dblOffHireId;
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiAutorizacaoOffHire(c, id); })) {
        Mostra_Tipos();
        LimpaTela();
    }
}

void frmZIROffHire::LimpaTela()
{
    for (QLineEdit* e : {txtNContrato, txtContrato})
        e->clear();
    for (QLabel* l : {lblSitDatExp, lblTempo, lblSituacao, lblId})
        l->clear();
    txtObs->clear();
    leasing_->limpa();
    armador_->limpa();
    dblOffHireId = 0;
    txtNContrato->setEnabled(true);
    chkApelido->setChecked(false);
    chkDpp->setChecked(false);
    txtNContrato->setFocus(Qt::OtherFocusReason);
}

void frmZIROffHire::abreUnidade(bool alteracao)
{
    AberturaOffHire a;
    a.alteracao = alteracao;
    if (!alteracao) {
        if (normaliza(txtNContrato->text()).isEmpty()) {
            aviso(QStringLiteral("Por favor Digite o Numero da Reserva !"));
            txtNContrato->setFocus(Qt::OtherFocusReason);
            return;
        }
    } else {
        if (dblOffHireId == 0)
            return;
        const int l = msfStatus->currentRow();
        // A line not stored yet has no line of its own to alter.
        if (l < 0 || celula(l, ColCntrId).isEmpty() || celula(l, ColLinhaId).isEmpty()) {
            aviso(QStringLiteral("Por favor Selecione o Container !"));
            return;
        }
        if (!celula(l, ColEntrada).isEmpty()) {
            aviso(QStringLiteral("Container já Entrou no Terminal !"));
            return;
        }
        a.offhireId = celula(l, ColOffHireId).toLongLong();
        a.cntrId = celula(l, ColCntrId).toLongLong();
        a.linhaId = celula(l, ColLinhaId).toLongLong();
        a.numero = celula(l, ColNumero);
        a.tara = celula(l, ColTara);
        a.onHire = celula(l, ColOnHire);
        a.criterio = celula(l, ColCriterio);
    }
    for (int l = 0; l < linhas(msfStatus); ++l)
        a.numerosListados << celula(l, ColNumero);
    auto* f = new frmTpCntrOffHire(this, a);
    f->abre();
}

void frmZIROffHire::excluirLinha()
{
    if (dblOffHireId == 0)
        return;
    const int l = msfStatus->currentRow();
    if (l < 0 || celula(l, ColNumero).isEmpty()) {
        aviso(QStringLiteral("Por favor Selecione o Container !"));
        return;
    }
    if (!celula(l, ColEntrada).isEmpty()) {
        aviso(QStringLiteral("Container já Entrou no Terminal !"));
        return;
    }
    if (!pergunta(QStringLiteral(" Confirma exclusão, do Container( ") + celula(l, ColNumero) + QStringLiteral(" ) ? ")))
        return;
    const qint64 offhire = celula(l, ColOffHireId).toLongLong();
    const qint64 cntr = celula(l, ColCntrId).toLongLong();
    if (gravaNoBanco([&](db::Connection& c) { dados::excluiLinhaOffHire(c, offhire, cntr); })) {
        Mostra_Tipos();
        Lista_Cntr();
    }
}

}  // namespace qv::plan
