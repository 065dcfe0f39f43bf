// The save of the line editor: checks and the upgrade question, one transaction with the line and every
// step that goes with it, then the check's notices, the grid read again and the status proposed from it.
#include "repair/frmItemEst.h"

#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/ItensEstimativa.h"
#include "repair/frmEstimativas.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <cmath>

namespace qv {

using namespace itemest;

void frmItemEst::gravar()
{
    recarregaServicos_ = true;
    if (!est_)
        return;
    dados::GravacaoItem g;
    dados::ResultadoItem r;
    QString documento, rotina;
    Gravacao(this)
        .falhaSoDescricao()
        .verifica([&] {
            if (!optAju->isChecked() && !optSold->isChecked() && !optNulo->isChecked()) {
                aviso(QStringLiteral("Favor informa feito pôr !"));
                return false;
            }
            if (!escolhasConferidas(txtCodResp, cboServico, cboAvarias, cboLocal, cboResponsavel))
                return false;
            if (strSemCalculo == QLatin1String("T")) {
                aviso(QStringLiteral("Item sem calculo !"));
                return false;
            }
            if (est_->chkAdicional->isChecked() && !chkAdicional->isChecked() && pergunta(QStringLiteral("Este item é Upgrade ? ")))
                return false;
            if (dblQuantidade == 0 || dblMedida == 0) {
                aviso(QStringLiteral("Para validar o cálculo, utilize a tecla TAB!"));
                txtQuantidade->setFocus();
                return false;
            }
            // What the boxes hold must be numbers before anything is written.
            if (!camposConferidos(campos_))
                return false;
            g.itesId = lblItem->property("tag").toLongLong();
            g.item = intProximoItem;
            g.esmtId = est_->esmtTag();
            g.crunId = est_->crunId();
            g.armId = armadorEstimativa();
            g.armCode = strArmCode;
            preencheLinha(g);
            g.servico = cboServico->currentText().trimmed();
            g.damagCode = txtCodAvaria->text().trimmed();
            // The insurance value counts only for a line the insurance may cover; read as the estimate
            // screen's own save reads it, and a box that holds no number is told, never taken as 0.
            const QString p = txtCodResp->text();
            if (p == QLatin1String("I") || p == QLatin1String("U") || p == QLatin1String("S")) {
                const std::optional<double> seguro = est::numeroLocal(est_->txtSeguro->text());
                if (!seguro) {
                    aviso(QStringLiteral("Por favor informe um número válido em Vlr Seguro !"));
                    return false;
                }
                g.seguro = *seguro;
            }
            g.quantidadeCalculo = dblQuantidade;
            g.medidaCalculo = dblMedida;
            if (optUpgFull->isChecked())
                g.roz = QStringLiteral("F");
            else if (optUpgSimples->isChecked())
                g.roz = QStringLiteral("S");
            g.rozValor = est::numero(lblVlUpg->text()).value_or(0);
            try {
                g.tamanho = dados::tamanhoDaVisita(banco(), g.crunId);
            } catch (const std::exception& e) {
                mostraFalha(e);
                return false;
            }
            // A washing of the other size would be billed as no washing at all.
            if (dados::tipoLavagem(g.servico, g.tamanho) == 0) {
                aviso(QStringLiteral("Serviço de lavagem não corresponde ao tamanho do container !"));
                return false;
            }
            documento = est_->cboContainer->currentText().remove(QLatin1Char('-')).remove(QLatin1Char(' '));
            rotina = QStringLiteral("Item ") + txtCodServico->text().trimmed() + QStringLiteral(" - Talvik");
            est_->booGravar = true;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) {
            r = dados::gravaItemEstimativa(c, g);
            GravaLog(documento, rotina, r.inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"), sessao().UsuarioLogin,
                     QStringLiteral("Item Estimativa"));
        })
        .depois([&] { posGravacao(r); })
        .executa();
}

void frmItemEst::posGravacao(const dados::ResultadoItem& r)
{
    for (const QString& aviso : r.avisos)
        informacao(aviso, QStringLiteral("Atencao"));
    // The proposal weighs the estimate with the line just saved (and whatever its recalculation
    // charged), so the grid and its totals are read again first.
    est_->RefreshGrid();
    // A deductible that is no number ends the save here, as any failure of its steps does.
    if (!propoeStatus())
        return;

    if (chkValidar->isChecked()) {
        // The walk goes to the line numbered next after the saved one (after a new line, to the first
        // line); after the last line it ends.
        const int depoisDe = r.inclusao ? 0 : r.item;
        int proximo = 0;
        for (const dados::LinhaDaGrade& l : est_->rscmdReparos->linhas())
            if (l.item > depoisDe && (proximo == 0 || l.item < proximo))
                proximo = l.item;
        if (proximo == 0)
            return;
        const QList<dados::LinhaDaGrade>& linhas = est_->rscmdReparos->linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].item == proximo)
                est_->DataGrid1->setCurrentIndex(est_->rscmdReparos->index(i, 0));
        CarregaItem();
        if (lblStatus->text() != QLatin1String("APROVADO") && lblStatus->text() != QLatin1String("CANCELADO"))
            cmdGravar->setEnabled(true);
        txtQuantidade->setFocus();
        return;
    }
    // The editor stays open with the saved values; the grid stands on the line just changed (a new
    // line leaves the grid where its reload puts it). A changed line keeps its id, so saving again
    // changes it again; a new line's id is not kept, so saving again adds another line.
    if (!r.inclusao) {
        const QList<dados::LinhaDaGrade>& linhas = est_->rscmdReparos->linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].itesId == r.itesId)
                est_->DataGrid1->setCurrentIndex(est_->rscmdReparos->index(i, 0));
    }
}

bool frmItemEst::propoeStatus()
{
    // Only while the owner's approval date box shows no date at all (a date begun counts as one); the
    // estimate screen stores what is proposed with its own save.
    for (const QChar ch : est_->rozDtAprovacao[0]->text())
        if (ch.isDigit())
            return true;
    const QString status = est_->lblStatusCntr->text().trimmed();
    if (status != QLatin1String("AE") && status != QLatin1String("AR") && status != QLatin1String("WS")) {
        est_->txtCodStatus->setText(QStringLiteral("D"));
        return true;
    }
    const double n = est::numeroLocal(est_->lblTotGeral[2]->text()).value_or(0) - est_->CalcLavacao();
    const std::optional<double> franquia = est::numeroLocal(est_->txtFranquia->text());
    // A deductible that is no number proposes nothing: status and condition stay as they are.
    if (!franquia) {
        erro(QStringLiteral("Por favor informe um número válido em Vlr Franquia !"));
        return false;
    }
    const double f = *franquia;
    // The estimate without washing below the deductible: no repair authorisation is asked for.
    const bool abaixo = std::llround(f * 100) > std::llround(n * 100);
    est_->lblStatusCntr->setText(abaixo ? QStringLiteral("AE") : QStringLiteral("AR"));
    est_->txtCodStatus->setText(abaixo ? QStringLiteral("G") : QStringLiteral("D"));
    return true;
}

}  // namespace qv
