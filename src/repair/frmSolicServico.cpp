/*
 * Records how many times a unit in the depot was removed and where it stands. The look-up finds
 * the unit's open visit, keeps its id in visita_, takes a snapshot of its CNTR_RUN row in retrato_
 * and fills the two boxes through fill_. The save depends on all three, so a look-up has to come
 * first. Clearing the screen drops the snapshot and the remembered fills together with the boxes,
 * so that the next unit starts with nothing of the last one.
 */
#include "repair/frmSolicServico.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/StatusEstrutura.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

using oficina::rotulo;

frmSolicServico::frmSolicServico(QWidget* parent)
    : FormTrocaVisita(parent, QStringLiteral("frmSolicServico"), QStringLiteral("Registro da Localização"),
                      {.rotuloEntrada = QStringLiteral("Entrada"), .codigoDoTipo = false, .maiusculas = true})
{
    // The snapshot covers the two columns edited here. procura takes it when the visit is shown
    // and grava hands it to confereLinha ahead of the write.
    retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"),
                                   {QStringLiteral("CRUN_REMOCAO"), QStringLiteral("CRUN_POSICAO")});
    fill_ = new Preenchimento(this);
    monta();
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

void frmSolicServico::monta()
{
    txtQtdRemocao = novaCaixa(fra, QStringLiteral("txtQtdRemocao"), 20);
    filtroNumerico(txtQtdRemocao, kTituloPadrao);
    poeCampo(grade, 0, 2, QStringLiteral("Qtd/Remoções"), txtQtdRemocao);
    txtPosicao = novaCaixa(fra, QStringLiteral("txtPosicao"), 15);
    poeCampo(grade, 0, 4, QStringLiteral("Localização"), txtPosicao);
    lblStatusAtu = rotulo(fra, QStringLiteral("lblStatusAtu"));
    poeCampo(grade, 5, 0, QStringLiteral("Status Est.Atual"), lblStatusAtu);
    lblDtAtual = rotulo(fra, QStringLiteral("lblDtAtual"));
    poeCampo(grade, 5, 2, QStringLiteral("Data"), lblDtAtual);
    completa();
    // Qt's default tab order is that of creation; these calls lead from the unit number to the
    // count and then to the location.
    setTabOrder(txtCntr, txtQtdRemocao);
    setTabOrder(txtQtdRemocao, txtPosicao);
}

void frmSolicServico::LimpaTela()
{
    limpaUnidade();
    retrato_.esquece();
    fill_->novaConsulta();
    txtQtdRemocao->clear();
    txtPosicao->clear();
    lblStatusAtu->clear();
    lblDtAtual->clear();
    txtCntr->setFocus(Qt::OtherFocusReason);
}

// The database work is left to consultaReefer; mostra only puts the visit it is handed on the
// screen. Only open visits are asked for, unlike the two status screens, which take a visit in any
// situation.
void frmSolicServico::procura()
{
    const auto mostra = [&](const dados::VisitaComNomes& v, const dados::ReeferDaVisita& r, Ampulheta&) {
        visita_->guarda(v.crunId);
        retrato_.tira(banco(), v.crunId);
        // A visit without a count or a location shows that box empty: nothing of the visit shown before
        // is saved on it.
        fill_->novaConsulta();
        fill_->preenche(txtQtdRemocao, r.remocao ? QVariant(*r.remocao) : QVariant(), Preenchimento::Modo::Correcao);
        fill_->preenche(txtPosicao, r.posicao ? QVariant(*r.posicao) : QVariant(), Preenchimento::Modo::Correcao);
        lblStatusAtu->setText(v.status + QLatin1Char(' ') + v.statusNome);
        // The date belongs to the status the visit has now; a status with no date recorded reads
        // "Sem Data".
        const std::optional<QDate> d = dados::dataDoStatus(banco(), v.crunId, v.status);
        lblDtAtual->setText(d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("Sem Data"));
    };
    consultaReefer(TesteNumero::SoCompleto, dados::SituacaoVisita::Aberta, dados::kContainerNaoEstaNoTerminal, mostra);
}

// verifica copies the input into the locals, and the write reads those copies, not the boxes. The
// lambdas capture the locals by reference, so executa has to run before this method returns.
void frmSolicServico::grava()
{
    qint64 crunId = 0;
    QString remocao, posicao, documento;
    Gravacao(this)
        .verifica([&] {
            if (!confereNumeroInformado())
                return false;
            // A visit without a count or a location is shown with that box empty, and cannot be
            // saved until both are typed.
            if (txtQtdRemocao->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Quantidade de Remoção não Informada !"));
                txtQtdRemocao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (txtPosicao->text().trimmed().isEmpty()) {
                aviso(QStringLiteral("Localização não Informada !"));
                txtPosicao->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (!confereVisita(dados::kContainerNaoEstaNoTerminal))
                return false;
            crunId = visita_->crunId();
            // fill_ gives back the stored text while the box is untouched. A stored location of 18
            // characters in the box limited to 15 is written with all 18; once edited, the typed
            // text counts.
            remocao = fill_->texto(txtQtdRemocao, txtQtdRemocao->text()).toString();
            posicao = fill_->texto(txtPosicao, txtPosicao->text()).toString();
            documento = txtCntr->text();
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaLocalizacao(c, crunId, remocao, posicao, documento, sessao().UsuarioLogin); })
        .depois([&] { LimpaTela(); })
        .executa();
}

}  // namespace qv
