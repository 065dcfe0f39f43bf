/*
 * Gives a container that is in the terminal a new number and type, at a chosen date and time.
 * Leaving the old-number box runs procuraVelho, which finds the open visit and keeps its id in
 * crunId_ next to the number in numeroVelho_; leaving the new-number box runs procuraNovo, which
 * checks that the number is well formed, different and not already in the terminal. Editing the
 * old number drops the visit id, and gravar refuses to save without one. gravar checks the whole
 * form again, since the focus checks only warn, and then writes the change and its log entries.
 */
#include "containers/frmTransformacaoCntr.h"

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
#include "common/Validadores.h"
#include "containers/CamposContainer.h"
#include "containers/dados/Transformacao.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Whole-number division makes this 13.
constexpr int kTopo = 200 / 15;

// The old and the new number's format and check digit (the whole number goes to the form tests, so a
// unit registered with the type "TRAFO" passes them).
QString falhaDoNumero(const QString& numero)
{
    // An empty result means the number passed. The length is tested first, so a partial number,
    // accepted as a search elsewhere, is refused here.
    if (numero.size() != 11)
        return QStringLiteral("Número errado !");
    return FalhaNumeroCntr(numero, TesteCntr::Completo, numero);
}

// A sunken label for data that is shown but not typed; procuraVelho fills it from the visit.
QLabel* rotuloDeDado(QWidget* pai, const QString& nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(260);
    return l;
}

}  // namespace

frmTransformacaoCntr::frmTransformacaoCntr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTransformacaoCntr"));
    setWindowTitle(QStringLiteral("Alteração de Numeração de Container"));
    setProperty("qvTopo", kTopo);
    setProperty("qvEsquerdaPelaTela", true);

    auto* fraDados = new QGroupBox(this);
    auto* g = new QGridLayout(fraDados);
    // The boxes take any length, and F4 pastes nowhere on this screen.
    txtCntr = novaCaixa(fraDados, QStringLiteral("txtCntr"));
    poeCampo(g, 0, 0, QStringLiteral("Container Nº"), txtCntr);
    lblArmador = rotuloDeDado(fraDados, QStringLiteral("lblArmador"));
    poeCampo(g, 1, 0, QStringLiteral("Armador"), lblArmador, 3);
    lblDeposito = rotuloDeDado(fraDados, QStringLiteral("lblDeposito"));
    poeCampo(g, 2, 0, QStringLiteral("Deposito"), lblDeposito, 3);
    lblTipoCntr = rotuloDeDado(fraDados, QStringLiteral("lblTipoCntr"));
    poeCampo(g, 3, 0, QStringLiteral("Tipo "), lblTipoCntr, 3);
    txtCntrTransf = novaCaixa(fraDados, QStringLiteral("txtCntrTransf"));
    poeCampo(g, 4, 0, QStringLiteral("Novo Nº"), txtCntrTransf);
    // No limit: a type code has up to ten characters.
    txtTpCntr = novaCaixa(fraDados, QStringLiteral("txtTpCntr"));
    txtTpCntr->setMaximumWidth(90);
    poeCampo(g, 5, 0, QStringLiteral("Tipo "), txtTpCntr);
    cboTpCntr = new ComboNome(fraDados);
    cboTpCntr->setObjectName(QStringLiteral("cboTpCntr"));
    cboTpCntr->setMinimumWidth(240);
    cboTpCntr->setAccessibleName(QStringLiteral("Descrição do tipo"));
    g->addWidget(cboTpCntr, 5, 2, 1, 2);
    rozDTPTransf = novaCaixa(fraDados, QStringLiteral("rozDTPTransf"));
    defineMascara(rozDTPTransf, QStringLiteral("##/##/####"));
    poeCampo(g, 6, 0, QStringLiteral("Transformação"), rozDTPTransf);
    rozHora = novaCaixa(fraDados, QStringLiteral("rozHora"));
    defineMascara(rozHora, QStringLiteral("##:##"));
    poeCampo(g, 6, 2, QStringLiteral("Hora"), rozHora);
    txtObs = novaCaixa(fraDados, QStringLiteral("txtObs"));
    poeCampo(g, 7, 0, QStringLiteral("Observação .:"), txtObs, 3);
    g->setColumnStretch(3, 1);

    auto* fraBotoes = new QGroupBox(this);
    auto* lb = new QHBoxLayout(fraBotoes);
    cmdGravar = new QPushButton(QStringLiteral("&Gravar"), fraBotoes);
    cmdGravar->setObjectName(QStringLiteral("cmdGravar"));
    cmdLimpar = new QPushButton(QStringLiteral("&Limpar"), fraBotoes);
    cmdLimpar->setObjectName(QStringLiteral("cmdLimpar"));
    cmdSair = new QPushButton(QStringLiteral("&Sair"), fraBotoes);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    lb->addStretch();
    lb->addWidget(cmdGravar);
    lb->addWidget(cmdLimpar);
    lb->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(fraDados);
    tudo->addWidget(fraBotoes);

    // The loop links each widget to the one before it, so the order of this array is the tab
    // order. A new field has to be inserted at its place here.
    QWidget* ordem[] = {txtCntr, txtCntrTransf, txtTpCntr, cboTpCntr, rozDTPTransf, rozHora, txtObs, cmdGravar, cmdLimpar, cmdSair};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // Only the types in use are offered and found.
    tipo_ = new ParCodigoNome(txtTpCntr, cboTpCntr,
                              {.tabela = QStringLiteral("CNTR_TYPE"), .campoCodigo = QStringLiteral("TYPE_CODE"),
                               .campoNome = QStringLiteral("TYPE_DESC"), .campoId = QStringLiteral("TYPE_ID"),
                               .condicao = QStringLiteral("TYPE_COMPLETED IS NULL"), .campoNomeDaBusca = QStringLiteral("TYPE_NOME")});

    // The carried visit belongs to the number in the old-number box.
    connect(txtCntr, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Also runs when the code sets or clears the box. Deleting one character drops the visit,
        // and typing it back does not restore it: the box must lose focus again so that
        // procuraVelho repeats the look-up.
        if (t != numeroVelho_)
            crunId_ = 0;
    });
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { procuraVelho(novoFoco); });
    aoPerderFoco(txtCntrTransf, [this](QWidget*) { procuraNovo(); });
    aoPerderFoco(rozDTPTransf, [this](QWidget*) { confereData(); });
    aoPerderFoco(rozHora, [this](QWidget*) { confereHora(); });
    // activated fires for a choice by the user and not for one made by code, so showing the found
    // type in procuraVelho does not start this check.
    connect(cboTpCntr, &QComboBox::activated, this, [this] { tipoEscolhido(); });
    connect(cmdGravar, &QPushButton::clicked, this, &frmTransformacaoCntr::gravar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmTransformacaoCntr::LimpaTela);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    try {
        // Reads the server's clock, so it can fail; the failure is shown and the form still opens,
        // with both boxes blank.
        PreencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
}

void frmTransformacaoCntr::PreencheDataHora()
{
    // The moment comes from the database server, the same clock gravar compares with, so a wrong
    // clock on the workstation does not matter.
    const QDateTime agora = banco().agoraServidor();
    rozDTPTransf->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    rozHora->setText(agora.toString(QStringLiteral("HH:mm")));
}

void frmTransformacaoCntr::LimpaTela()
{
    // Clearing the box also drops the visit, through the textChanged handler.
    txtCntr->clear();
    txtCntrTransf->clear();
    lblArmador->clear();
    lblDeposito->clear();
    lblTipoCntr->clear();
    txtObs->clear();
    tipo_->limpa();
    try {
        PreencheDataHora();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    txtCntr->setFocus(Qt::OtherFocusReason);
    // Save is enabled again although no visit is held; gravar itself refuses until one has been
    // found.
    cmdGravar->setEnabled(true);
}

void frmTransformacaoCntr::esquece()
{
    // All three change together: no visit, no number it belongs to, and no save. The boxes and
    // labels keep their contents.
    crunId_ = 0;
    numeroVelho_.clear();
    cmdGravar->setEnabled(false);
}

void frmTransformacaoCntr::procuraVelho(QWidget* novoFoco)
{
    // Leaving towards the exit button skips the check, so a wrong number does not hold the user on
    // the form with a message.
    if (txtCntr->text().isEmpty() || novoFoco == cmdSair)
        return;
    const QString numero = NormalizaCntr(txtCntr->text());
    // Written back before crunId_ is set further down, because changing the text sets crunId_ to
    // 0.
    if (txtCntr->text() != numero)
        txtCntr->setText(numero);
    // Forgets the previous visit before the message, so a refused number can never be saved
    // against a visit found earlier.
    const auto recusa = [&](const QString& mensagem) {
        esquece();
        aviso(mensagem);
        txtCntr->setFocus(Qt::OtherFocusReason);
    };
    // restaura is called before each message, so that the wait cursor does not stay on while the
    // user reads it.
    Ampulheta ampulheta;
    if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
        ampulheta.restaura();
        return recusa(falha);
    }
    // Each well-formed old number resets the date and time to the server's present moment,
    // replacing what was typed there.
    PreencheDataHora();
    const auto visita = dados::visitaAbertaParaTransformar(banco(), numero);
    if (!visita) {
        // With no open visit, the last exit tells two cases apart: no value means the number is
        // not registered, and a value names how the container left.
        const auto saida = dados::saidaDaUltimaVisita(banco(), numero);
        ampulheta.restaura();
        if (!saida)
            return recusa(QStringLiteral("Container não cadastrado !"));
        // The box is emptied here alone; the other refusals leave the number in place to be
        // corrected.
        txtCntr->clear();
        return recusa(QStringLiteral("Conteiner saiu por (") + *saida +
                      QStringLiteral(").\r\nPara realizar a alteração do número do Container é necessário fazer devolução ao Estoque"));
    }
    ampulheta.restaura();
    cmdGravar->setEnabled(true);
    aviso(QStringLiteral("Conteiner já esta no Terminal !"));
    // The handler on txtCntr compares the text with this number, so it and crunId_ must be set as
    // a pair.
    numeroVelho_ = numero;
    crunId_ = visita->crunId;
    // A label whose code the row does not hold keeps what it shows.
    const auto rotulo = [](QLabel* l, const QString& codigo, const QString& nome) {
        if (!codigo.isEmpty())
            l->setText(codigo + QStringLiteral(" - ") + nome);
    };
    rotulo(lblTipoCntr, visita->typeCode, visita->typeNome);
    rotulo(lblArmador, visita->armCode, visita->armNome);
    rotulo(lblDeposito, visita->depotCode, visita->depotNome);
    // The new number starts with the old unit's type, which the user may then change.
    tipo_->mostraCodigo(visita->typeCode);
}

void frmTransformacaoCntr::procuraNovo()
{
    if (txtCntrTransf->text().isEmpty())
        return;
    const QString numero = NormalizaCntr(txtCntrTransf->text());
    if (txtCntrTransf->text() != numero)
        txtCntrTransf->setText(numero);
    // Save stays off until the new number has passed the format test and the comparison with the
    // old one.
    cmdGravar->setEnabled(false);
    Ampulheta ampulheta;
    if (const QString falha = falhaDoNumero(numero); !falha.isEmpty()) {
        ampulheta.restaura();
        aviso(falha);
        txtCntrTransf->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Both texts are compared in normalised form, since procuraVelho has already rewritten the old
    // number's box.
    if (numero == txtCntr->text().trimmed()) {
        ampulheta.restaura();
        aviso(QStringLiteral("Conteiner não pode ser alterado pra ele mesmo !"));
        txtCntrTransf->clear();
        txtCntrTransf->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A good new number alone is not enough: without a visit for the old one, save stays off.
    if (crunId_ > 0)
        cmdGravar->setEnabled(true);
    const bool aberta = dados::temVisitaAberta(banco(), numero);
    ampulheta.restaura();
    // Emptying the box is what blocks the save in this case, as gravar refuses an empty new
    // number.
    if (aberta) {
        aviso(QStringLiteral("Transformação interrompida: esse Conteiner ja esta no Terminal !"));
        txtCntrTransf->clear();
        txtCntrTransf->setFocus(Qt::OtherFocusReason);
    }
}

void frmTransformacaoCntr::tipoEscolhido()
{
    const int n = txtCntr->text().size();
    // Warns about a number of 1 to 10 characters unless the type is "GENS". An empty box or a full
    // 11-character number passes silently.
    if (n >= 1 && n <= 10 && txtTpCntr->text().trimmed().toUpper() != QLatin1String("GENS")) {
        aviso(QStringLiteral("Numero do Container errado !"));
        txtCntr->setFocus(Qt::OtherFocusReason);
    }
}

void frmTransformacaoCntr::confereData()
{
    const QString data = textoMascarado(rozDTPTransf);
    // Catches the untouched mask as well as impossible dates such as 31/02/2024.
    if (data == QLatin1String("__/__/____") || !QDate::fromString(data, QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(QStringLiteral("Data Invalida !"));
        rozDTPTransf->setFocus(Qt::OtherFocusReason);
    }
}

void frmTransformacaoCntr::confereHora()
{
    // Only warns and leaves the focus where it went; gravar tests the time again and stops there.
    if (!QTime::fromString(textoMascarado(rozHora), QStringLiteral("HH:mm")).isValid())
        aviso(QStringLiteral("Hora invalida !"));
}

void frmTransformacaoCntr::gravar()
{
    // Filled by the verification step and read by the saving step. Both capture it by reference,
    // so it lives here, outside them.
    dados::Transformacao t;
    QString atividade;
    // A uniqueness error on UX_CNTR_RUN_ABERTA is shown with the same message as in procuraNovo.
    // It covers a number that entered the terminal between that check and the save.
    Gravacao(this)
        .verifica([&] {
            const auto recusa = [](const QString& mensagem, QWidget* foco) {
                aviso(mensagem);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (txtCntr->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
            if (txtCntrTransf->text().trimmed().isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero do Container a ser Transformado !"), txtCntrTransf);
            if (!tipo_->temEscolha())
                return recusa(QStringLiteral("Por favor selecione o Tipo do Container !"), txtTpCntr);
            t.typeId = tipo_->id().toLongLong();
            const QString data = textoMascarado(rozDTPTransf);
            if (!ValidaData(data))
                return false;
            // Date and time are joined and parsed as one moment. The date has already passed, so a
            // failure here is reported as a wrong time.
            t.quando = QDateTime::fromString(data + QLatin1Char(' ') + textoMascarado(rozHora), QStringLiteral("dd/MM/yyyy HH:mm"));
            if (!t.quando.isValid()) {
                aviso(QStringLiteral("Hora invalida !"));
                return false;
            }
            const QDateTime agora = banco().agoraServidor();
            // The server's time is cut to whole minutes, like the typed one. At 14:37:52 the limit
            // is 14:37, so 14:37 passes and 14:38 is refused.
            if (t.quando > QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute())))
                return recusa(QStringLiteral("Data/Hora da Entrada e maior que a Data/Hora corrente !"), rozDTPTransf);
            // A number changed without being checked again carries no visit: the save needs the one found.
            if (crunId_ <= 0)
                return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
            // Asked after every test, so the user never confirms data that would then be refused.
            if (!pergunta(QStringLiteral(" Confirma Transformação ? ")))
                return false;
            txtCntr->setText(NormalizaCntr(txtCntr->text()));
            txtCntrTransf->setText(NormalizaCntr(txtCntrTransf->text()));
            t.crunIdVelha = crunId_;
            t.numeroVelho = txtCntr->text();
            t.numeroNovo = txtCntrTransf->text();
            t.obs = semApostrofos(txtObs->text()).trimmed().toUpper();
            return true;
        })
        .grava([&](db::Connection& c) {
            // unidadeIncluida picks the first log entry's word: "Inclusao" when the save added a
            // unit, "Alteracao" when it did not. If the save throws, neither log entry is written.
            const dados::TransformacaoGravada g = dados::gravaTransformacao(c, t);
            GravaLog(t.numeroVelho, QStringLiteral("Container - Talvik"), g.unidadeIncluida ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                     sessao().UsuarioLogin, QStringLiteral("Transformacao Cntr"));
            // This second entry records the transformation itself, also under the old number, so a
            // search of the log by that number finds both.
            GravaLog(t.numeroVelho, QStringLiteral("Transformacao Cntr-Talvik"), QStringLiteral("Inclusao"), sessao().UsuarioLogin,
                     QStringLiteral("Transformacao Cntr"));
        })
        .traduz(db::TipoErro::Unicidade, QStringLiteral("Transformação interrompida: esse Conteiner ja esta no Terminal !"), txtCntrTransf,
                QStringLiteral("UX_CNTR_RUN_ABERTA"))
        .depois([&] {
            // Unlike LimpaTela, this leaves the chosen type in place until the next look-up shows
            // another. Clearing the old number drops the used visit, so the same one cannot be
            // saved twice.
            txtCntr->clear();
            txtCntrTransf->clear();
            lblArmador->clear();
            lblDeposito->clear();
            lblTipoCntr->clear();
            txtObs->clear();
            PreencheDataHora();
            txtCntr->setFocus(Qt::OtherFocusReason);
            cmdGravar->setEnabled(true);
            // Comes last, so the form is already empty and ready for the next number when the
            // message opens.
            aviso(QStringLiteral("Transformação realizada com sucesso !"));
        })
        .executa();
}

}  // namespace qv
