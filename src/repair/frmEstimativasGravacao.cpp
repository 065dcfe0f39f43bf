// The estimate screen's writes: Gravar and its follow-up steps, Validar, Aprovação and the print.

#include "repair/frmEstimativas.h"

#include "common/Ampulheta.h"
#include "common/Teclado.h"
#include "common/Banco.h"
#include "common/Gravacao.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "repair/FormatosEstimativa.h"
#include "repair/dados/Estimativas.h"
#include "repair/dados/EstimativasAutomaticas.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"
#include "shell/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace qv {

namespace {

// A date box without any digit typed.
bool vazia(const QLineEdit* caixa)
{
    // Looks for digits instead of an empty text, so a box that holds only separators such as "/
    // /" still counts as empty, while "1 /  /" counts as filled in and has to pass the date
    // checks.
    for (const QChar ch : caixa->text())
        if (ch.isDigit())
            return false;
    return true;
}

// The trim comes after semApostrofos, so blanks left at either end by that step are cut too.
QString textoLimpo(const QString& t) { return semApostrofos(t).trimmed().toUpper(); }

// Shared by the failure exits of validar, which show this sentence in place of the exception's own
// text.
const QString kEstimativaNaoVerificada = QStringLiteral("Ocorreu um erro ! Estimativa não foi verificada !!");

}  // namespace

// ---- Gravar ----------------------------------------------------------------------------------

void frmEstimativas::gravar()
{
    // The checks fill g, the write reads it, and posGravacao runs only after the whole chain has
    // succeeded. With no visit on screen there is nothing to save, and the method ends without a
    // message.
    const qint64 crun = crunId();
    if (crun == 0)
        return;
    // These three locals are captured by reference in the steps below: verifica fills g, grava
    // fills resultado, and depois sets gravou. They have to outlive executa().
    dados::GravacaoEstimativa g;
    dados::ResultadoGravacao resultado;
    bool gravou = false;
    Gravacao(this)
        .verifica([&] {
            // A text that does not match the format gives an invalid date, and the comparison with
            // the survey date is then skipped. Only the day counts: an entry on 10/05 at 18:00
            // accepts a survey dated 10/05.
            const QDate entrada = QDateTime::fromString(dtEntrada_, QStringLiteral("dd/MM/yyyy HH:mm")).date();
            // Returns false in every case, so each check below can tell the user, move the focus
            // and stop the save in one return statement.
            auto recusa = [](const QString& m, QWidget* foco) {
                informacao(m);
                if (foco)
                    foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            // Comes before the comparison below, which reads date() and so does not see the text
            // as it was typed.
            if (dataDigitadaInvalida(dtpDtEstimat))
                return recusa(QStringLiteral("Data Invalida !"), dtpDtEstimat);
            if (entrada.isValid() && entrada > dtpDtEstimat->date())
                return recusa(QStringLiteral("Data invalida da Vistoria !"), dtpDtEstimat);
            if (txtCodCarga->text().trimmed() == QLatin1String("OUT"))
                return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga);
            if (txtCSC->text().isEmpty())
                return recusa(QStringLiteral("Por favor informe o CSC !"), txtCSC);
            // Read up to the first character that cannot continue the number, the point its decimal
            // separator: "30.480" is 30.48. While the box shows the unit's stored value, that value.
            const double mgw = preenchimento_->valor(txtMGW, est::numeroComPonto(txtMGW->text())).toDouble();
            if (mgw == 0)
                return recusa(QStringLiteral("Por favor informe o MGW !"), txtMGW);
            // The box holds month and year only, so the first day is put in front: "07/2015"
            // becomes 01/07/2015, while "13/2015" or a blank box gives an invalid date and is
            // refused.
            const QDate fabricacao = QDate::fromString(QStringLiteral("01/") + rozDTManuf->text(), QStringLiteral("dd/MM/yyyy"));
            if (!fabricacao.isValid())
                return recusa(QStringLiteral("Por favor informe uma data de fabricação válida !"), rozDTManuf);
            if (!parVistoriado->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Vistoriador !"), txtVistoriado);
            // The item's data is tested as well as the index, because it is saved further down as
            // materId and an entry without data would turn into 0.
            if (cboMaterial->currentIndex() < 0 || !cboMaterial->currentData().isValid())
                return recusa(QStringLiteral("Por favor informe o material do container !"), cboMaterial);
            // The condition is the one its code names: the line editor may change the code alone.
            const std::optional<dados::CondicaoDaEstimativa> condicao =
                txtCodStatus->text().trimmed().isEmpty() ? std::nullopt : dados::condicaoPorCodigo(banco(), txtCodStatus->text().trimmed());
            // A blank code is refused here without a query. Past this point condicao holds a
            // value, which the assignments to g rely on.
            if (!condicao)
                return recusa(QStringLiteral("Por favor informe o status !"), cboStatus);
            // Read with "0" put in front of the text: a sign before the digits is no number there.
            // The workstation's format first; a value the load showed in the depots' reads back so.
            auto comZeroNaFrente = [](const QString& texto) -> std::optional<double> {
                const QString t = texto.trimmed();
                if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
                    return std::nullopt;
                return est::numeroLocal(t);
            };
            // A box that still shows what the visit or the revision filled gives the stored value itself.
            auto numeroDaCaixa = [&](const QLineEdit* caixa) -> std::optional<double> {
                // An untouched box yields the stored number, so decimals that the display cut off
                // are not lost by saving again. A stored null counts as 0 and is not refused as a
                // bad number.
                if (preenchimento_->intocada(caixa)) {
                    const QVariant v = preenchimento_->valor(caixa, {});
                    return v.isNull() ? std::optional<double>(0) : std::optional<double>(v.toDouble());
                }
                return comZeroNaFrente(caixa->text());
            };
            // All five are read before any is refused. Seguro is read from its text alone; the
            // other four first ask whether the box still shows its filled value.
            const std::optional<double> hh = numeroDaCaixa(txtHH), franquia = numeroDaCaixa(txtFranquia),
                                        seguro = comZeroNaFrente(txtSeguro->text()), tara = numeroDaCaixa(txtTara),
                                        vistTerc = numeroDaCaixa(txtVlrVistTerc);
            // The first box in this order without a readable number gets the message and the
            // focus. After the loop all five optionals hold a value, so they can be dereferenced
            // below.
            for (auto [v, caixa, nome] : {std::tuple{hh, txtHH, "Valor HH"}, std::tuple{franquia, txtFranquia, "Vlr Franquia"},
                                          std::tuple{seguro, txtSeguro, "Vlr Seguro"}, std::tuple{tara, txtTara, "Tara"},
                                          std::tuple{vistTerc, txtVlrVistTerc, "Vlr. Aprov."}})
                if (!v)
                    return recusa(QStringLiteral("Por favor informe um número válido em %1 !").arg(QString::fromUtf8(nome)), caixa);

            // A third-party approval date that names no day is refused, never stored as null.
            if (!vazia(rozDtVistTerc) && !est::data(rozDtVistTerc->text()).isValid())
                return recusa(QStringLiteral("Por favor informe uma data de aprovação válida (DD/MM/AAAA) !!!"), rozDtVistTerc);

            // In revision 0 the survey date is also the original date. The label is set before
            // dataOriginal() is asked for g.dtOriginal below.
            if (cboRevisao->currentText() == QLatin1String("0"))
                lblDtOriginal->setText(dtpDtEstimat->date().toString(QStringLiteral("dd/MM/yyyy")));
            const int i = cboRevisao->currentIndex();
            // Starts from a blank record because several fields below are assigned only under a
            // condition; those left out keep the record's defaults.
            g = {};
            g.crunId = crun;
            g.cntrId = lngCntr_Id;
            g.esmtId = esmtTag();
            g.revisao = cboRevisao->currentText().toInt();
            // An entry with id 0 has not been saved yet. With "0" (id 51) and "1" (id 0) in the
            // list, choosing "1" is a new revision; a lone "0" with id 0 is the first estimate and
            // gives false.
            g.novaRevisao = i >= 0 && cboRevisao->itemData(i).toLongLong() == 0 && cboRevisao->count() > 1;
            g.codigo = lblCodEstimativa->text().trimmed();
            g.referencia = preenchimento_->texto(txtReferencia, txtReferencia->text()).toString();
            g.dtOriginal = dataOriginal().isValid() ? dataOriginal() : dtpDtEstimat->date();
            g.dtRevisao = dtpDtEstimat->date();
            // Keeps the stored time of day while the day is unchanged: with 10/05 14:32 stored and
            // 10/05 on screen, the 14:32 goes along. A different day leaves momentoOriginal unset.
            // The revision date below follows the same rule.
            if (dtOriginalGuardado_.isValid() && dtOriginalGuardado_.date() == g.dtOriginal)
                g.momentoOriginal = dtOriginalGuardado_;
            if (dtRevisaoGuardado_.isValid() && dtRevisaoGuardado_.date() == g.dtRevisao)
                g.momentoRevisao = dtRevisaoGuardado_;
            g.usuaId = parVistoriado->id().toLongLong();
            g.armId = tagDe(lblClientePrinc).toLongLong();
            g.armIdSec = tagDe(lblClienteSecund).toLongLong();
            g.vlrHora = *hh;
            g.franquia = *franquia;
            g.seguro = *seguro;
            g.observacao = preenchimento_->texto(txtObs, txtObs->toPlainText()).toString();
            // Code and id both come from the condition just looked up, so the two agree even if
            // the combo box shows another entry.
            g.status = condicao->codigo;
            g.conditId = condicao->conditId;
            g.posReparo = chkPosReparo->isChecked();
            // A date here that cannot be read is left unset without a message, and so is
            // dtVistProp. The third-party date further down needs no such test, since an
            // unreadable one was already refused above.
            if (est::data(rozDtOnHire->text()).isValid())
                g.dtOnHire = est::data(rozDtOnHire->text());
            if (est::data(rozDtVistProp->text()).isValid())
                g.dtVistProp = est::data(rozDtVistProp->text());
            if (!vazia(rozDtVistTerc))
                g.dtVisTerc = est::data(rozDtVistTerc->text());
            g.vistoriadorProp = preenchimento_->texto(txtVistoriadora, txtVistoriadora->text()).toString();
            g.docVisTerc = textoLimpo(txtDocVistTerc->text());
            g.aprvVisTerc = textoLimpo(txtAprovVistTerc->text());
            // Leaves the value unset for a blank box, which keeps "nothing informed" apart from a
            // typed 0. Tara is treated the same way below.
            if (!txtVlrVistTerc->text().trimmed().isEmpty())
                g.vlVisTerc = *vistTerc;
            g.adicional = chkAdicional->isChecked();
            g.reefer = ehReefer();
            // The label's text serves as the flag: validar writes the date there, and an empty
            // label means the estimate has not been validated.
            g.validada = !lblDtEnviado->text().isEmpty();
            g.dataSaida = booDataSaida;
            g.locadora = tagDe(lblCliente1).toString() == QLatin1String("L");
            // True as soon as a digit is typed, whether or not the text forms a valid date; the
            // lessee's flag works alike.
            g.aprovDono = !vazia(rozDtAprovacao[0]);
            g.aprovLessee = !vazia(rozDtAprovacao[1]);
            g.grade = textoLimpo(txtGrade->text());
            // The text is kept in g.grade in any case; the id goes along only when the pair has a
            // choice. The same holds for the cargo id below.
            if (parGrade->temEscolha())
                g.graId = parGrade->id().toLongLong();
            if (parCarga->temEscolha())
                g.cargId = parCarga->id().toLongLong();
            g.ppo = chkPPO->isChecked();
            g.csc = txtCSC->text().trimmed();
            g.fabricacao = fabricacao;
            g.mgw = mgw;
            g.materId = cboMaterial->currentData().toLongLong();
            if (!txtTara->text().trimmed().isEmpty())
                g.tara = *tara;
            // All three must hold: the service setting is "T", the code is HC or DC, and the tag
            // on the CSC box is "ROZ".
            g.aplicaServicos = strCargasServicos == QLatin1String("T") &&
                               (strTipoCodArm == QLatin1String("HC") || strTipoCodArm == QLatin1String("DC")) &&
                               tagDe(txtCSC).toString() == QLatin1String("ROZ");
            g.reenviaFotos = strFotos == QLatin1String("T");
            g.documento = cboContainer->currentText();
            g.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { resultado = dados::gravaEstimativa(c, g); })
        .aoFim([&](db::Connection& c) { dados::numeraEstimativa(c, g, resultado); })
        .traduz(db::TipoErro::Unicidade,
                QStringLiteral("Esta revisão da estimativa já foi gravada em outra estação ! Limpe a tela e carregue o container novamente."),
                cboRevisao)
        .depois([&] { gravou = true; })
        .executa();
    // The follow-up runs outside the save chain, so a failure in it does not undo the estimate.
    // When a check, the row comparison or the write stops the chain, gravou is still false and
    // nothing follows.
    if (gravou)
        posGravacao(resultado);
}

void frmEstimativas::posGravacao(const dados::ResultadoGravacao& r)
{
    // Cleared first because validar, called further down, refuses to work while this flag is set.
    booGravar = false;
    // A failure with the services is only reported; the estimate is already saved and the steps
    // below go on.
    if (!r.falhaServicos.isEmpty())
        erro(r.falhaServicos, QStringLiteral("Quorvel"));
    const qint64 crun = crunId();
    lblDtOriginal->setText(r.dtOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    lblCodEstimativa->setText(r.codigo);
    lblNumAdicional->setText(r.codAdic);
    // The new id goes both to the form and to the combo entry. With a nonzero id there, the next
    // save of this revision is no longer taken for a new one.
    defineEsmtTag(r.esmtId);
    cboRevisao->setItemData(cboRevisao->currentIndex(), r.esmtId);
    // The line tabs, the four line buttons and Validar; the revision list, Nova Revisão and Excluir
    // stay as they were.
    habilitaItens(true);
    cmdEnviado->setEnabled(true);

    // A failure of a step is told and ends the chain; the estimate and the steps done stay.
    try {
        // The power-supply line of a reefer whose line charges it.
        db::Connection& c = banco();
        // The tests run from cheap to costly, so the query is made only for a reefer with energy
        // set to "T". A line already present ends the matter, which keeps a second save from
        // offering it again.
        if (ehReefer() && strEnergia == QLatin1String("T") && !dados::temLinhaEnergia(c, crun, r.esmtId)) {
            const QString grade = dados::gradeDaVisita(c, crun);
            if (grade != QLatin1String("VISUAL CHECK") && pergunta(QStringLiteral("Incluir POWER SUPPLY? "))) {
                const qint64 arm = tagDe(lblClientePrinc).toLongLong();
                // The line is dated at midnight of the survey date, not at the moment of saving.
                const QDateTime quando(dtpDtEstimat->date(), QTime(0, 0));
                const int usuario = sessao().UsuarioId;
                bool temServico = true;
                // A failed write returns and so skips the validation and the EDI stamps. A
                // customer without the service is no failure: temServico comes back false, a
                // warning appears and the chain continues.
                if (!gravaNoBanco([&](db::Connection& cc) { temServico = dados::gravaLinhaEnergia(cc, arm, crun, quando, usuario).temServico; }))
                    return;
                if (!temServico)
                    aviso(QStringLiteral("Armador sem o cadastro do Serviço  !"));
            }
        }
    } catch (const std::exception& e) {
        // Reached when one of the energy look-ups throws. Validation and stamps are skipped, but
        // the saved estimate and its id on the form remain.
        mostraFalha(e);
        return;
    }
    RefreshGrid();
    // Set again after the refresh, so that the line editor and validar work on the estimate just
    // saved, whatever the refresh left selected.
    defineEsmtTag(r.esmtId);
    // The editor opens by itself only after an insertion, so saving an existing estimate again
    // does not bring it up.
    if (r.inclusao && formularioRegistrado(QStringLiteral("frmItemEst")))
        abreEditor(ModoItem::Novo);
    // Its outcome is not tested: a declined question or an error inside it does not stop the
    // stamps below.
    validar();

    // The survey's EDI stamps.
    const bool temLinhas = rscmdReparos->rowCount() > 0;
    // Without lines the mode stays SoAvaria and no question is asked. With lines, real time "T"
    // wins, also without a question; otherwise the user is asked only while strEdiEnviado is "F",
    // and a no keeps SoAvaria.
    dados::CarimboVistoria modo = dados::CarimboVistoria::SoAvaria;
    if (temLinhas && strVistTempoReal == QLatin1String("T"))
        modo = dados::CarimboVistoria::TempoRealEAvaria;
    else if (temLinhas && strEdiEnviado == QLatin1String("F") && pergunta(QStringLiteral("Enviar o EDI da estimativa ? ")))
        modo = dados::CarimboVistoria::EstimativaEAvaria;
    const int revisao = cboRevisao->currentText().toInt();
    QDateTime stamp;
    // carimbaVistoria returns the moment it stamped, and the label below shows that value instead
    // of taking the clock again.
    if (!gravaNoBanco([&](db::Connection& c) { stamp = dados::carimbaVistoria(c, crun, revisao, r.esmtId, modo); }))
        return;
    if (modo == dados::CarimboVistoria::EstimativaEAvaria)
        mostraEdiEnviado(stamp);
    RefreshGrid();
}

void frmEstimativas::mostraEdiEnviado(const QDateTime& quando)
{
    // Borrows the secondary client's two labels for the notice. Only text and style change; the
    // tag of lblClienteSecund stays, and gravar still reads the secondary client's id from it.
    lblCliente2->setText(QStringLiteral("Status - "));
    lblCliente2->show();
    lblClienteSecund->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
    lblClienteSecund->setAlignment(Qt::AlignCenter);
    // An invalid moment leaves just the words, without a date after them.
    lblClienteSecund->setText(QStringLiteral("EDI enviado - ") + (quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString()));
    lblClienteSecund->show();
}

// ---- Validar ---------------------------------------------------------------------------------

void frmEstimativas::validar()
{
    // The data sent comes partly from the database and partly from the screen, so unsaved changes
    // would let the two disagree.
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!"));
        return;
    }
    if (cboRevisao->currentText() == QLatin1String("0"))
        lblDtOriginal->setText(dtpDtEstimat->date().toString(QStringLiteral("dd/MM/yyyy")));
    const qint64 esmt = esmtTag();
    if (esmt == 0)
        return;
    dados::EnvioEstimativa e;
    e.esmtId = esmt;
    e.crunId = crunId();
    // Has three outcomes: no value when the read throws or finds nothing, an invalid moment when
    // the estimate has not been sent, and a valid one when it has.
    std::optional<QDateTime> envio;
    try {
        envio = dados::dataEnvio(banco(), esmt);
    } catch (const std::exception&) {
    }
    if (!envio) {
        erro(kEstimativaNaoVerificada);
        return;
    }
    // The questions, before anything is written; the condition is read after them.
    if (!envio->isValid()) {
        // A no does not leave the method: the status update below still runs, without the send
        // flag being set. Only for a customer tagged "L" does the no lead to the audit question,
        // and a box already ticked counts as a yes.
        if (pergunta(QStringLiteral("Confirma envio da estimativa ? "))) {
            e.enviar = true;
        } else if (tagDe(lblCliente1).toString() == QLatin1String("L")) {
            if (!chkAuditor->isChecked())
                chkAuditor->setChecked(pergunta(QStringLiteral("O container esta aguardando auditoria para a vistoria ? ")));
            e.agAuditor = chkAuditor->isChecked() ? 1 : 0;
        }
    } else {
        // An estimate already sent no longer waits for an audit, so the box is cleared and the 0
        // is passed on explicitly.
        chkAuditor->setChecked(false);
        e.agAuditor = 0;
    }
    std::optional<dados::CondicaoDaEstimativa> condicao;
    try {
        condicao = dados::condicaoPorCodigo(banco(), txtCodStatus->text().trimmed());
    } catch (const std::exception&) {
    }
    if (!condicao) {
        erro(kEstimativaNaoVerificada);
        return;
    }
    e.statusEst = condicao->statusEst;
    e.estNulo = condicao->estNulo;
    e.statusMaq = condicao->statusMaq;
    e.reefer = ehReefer();
    e.maquinario = booMaquinario;
    e.dataSaida = booDataSaida;
    e.principalArmador = tagDe(lblCliente1).toString() == QLatin1String("A");
    e.dataDono = !vazia(rozDtAprovacao[0]);
    // Falls back to the survey date when no original date is known; the label then receives the
    // same date, so screen and record agree.
    e.dtOriginal = dataOriginal().isValid() ? dataOriginal() : dtpDtEstimat->date();
    if (!dataOriginal().isValid())
        lblDtOriginal->setText(e.dtOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    e.grade = textoLimpo(txtGrade->text());
    dados::ResultadoStatus r;
    try {
        // The wait cursor lives inside the try block, so it is gone before the handler shows its
        // message.
        Ampulheta a;
        r = dados::enviaEstimativa(banco(), e);
    } catch (const std::exception&) {
        erro(kEstimativaNaoVerificada);
        return;
    }
    // A structure status without its name: the validation is committed, yet it is reported as failed
    // and the buttons and the validation date stay as they were.
    if (r.moveu && !r.nomeAchado) {
        erro(kEstimativaNaoVerificada);
        return;
    }
    // The condition's status stays in lblStatusCntr: the line editor proposes from it.
    if (r.moveu) {
        // Names are replaced only if the status moved; otherwise the labels go on showing the
        // current one. The machinery name applies to reefers alone.
        lblStatusNome->setText(r.statusNome);
        if (ehReefer())
            lblStatusReefer->setText(r.statusMaqNome);
    }
    // Hands over from Validar to Aprovação. The date written to the label is what aprovar requires
    // before it goes on.
    cmdEnviado->setEnabled(false);
    cmdAprovado->setEnabled(true);
    lblDtEnviado->setText(r.hoje.toString(QStringLiteral("dd/MM/yyyy")));
}

// ---- Aprovação -------------------------------------------------------------------------------

void frmEstimativas::aprovar()
{
    // Everything that can refuse comes before the single write at the end: screen checks first,
    // then the confirmation, then the condition look-ups.
    if (booGravar) {
        aviso(QStringLiteral("Você precisa gravar os dados antes de fechar a estimativa!!"));
        return;
    }
    const qint64 esmt = esmtTag();
    if (esmt == 0)
        return;
    if (lblDtEnviado->text().isEmpty()) {
        erro(QStringLiteral("Esta estimativa não foi enviada. Verifique!!!"));
        return;
    }
    const QString kDataInvalida = QStringLiteral("Por favor informe uma data de aprovação válida (DD/MM/AAAA) !!!");
    // A total that cannot be read counts as 0, so it does not trigger the comparisons with the
    // approved values.
    const auto totalDe = [](QLabel* l) { return est::numeroLocal(l->text()).value_or(0); };
    // One of the two dates is enough. The tab is switched before the focus is set, since the date
    // box sits on a page that may be hidden.
    if (vazia(rozDtAprovacao[0]) && vazia(rozDtAprovacao[1])) {
        SSTab2->setCurrentIndex(2);
        informacao(kDataInvalida);
        rozDtAprovacao[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An unreadable lessee date is refused only if the lessee's frame is enabled and its total is
    // above zero. In other cases it passes, and dtLessee is simply left unset further down.
    if (!vazia(rozDtAprovacao[1]) && !est::data(rozDtAprovacao[1]->text()).isValid() && Frame8->isEnabled() && totalDe(lblTotGeral[1]) > 0) {
        SSTab2->setCurrentIndex(2);
        informacao(kDataInvalida);
        rozDtAprovacao[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A value box that still shows the revision's stored value gives that value, decimals and all.
    auto aprovado = [this](QLineEdit* caixa) -> std::optional<double> {
        // Unreadable text gives an empty lido, a null v, and so no value, which is refused below.
        // If 120.456 is stored and shown as 120.46, an untouched box still yields 120.456.
        const std::optional<double> lido = est::numero(caixa->text());
        const QVariant v = preenchimento_->valor(caixa, lido ? QVariant(*lido) : QVariant());
        return v.isNull() ? lido : std::optional<double>(v.toDouble());
    };
    const std::optional<double> vlr0 = aprovado(txtVlrAprov[0]), vlr1 = aprovado(txtVlrAprov[1]);
    if (!vlr0 || !vlr1) {
        erro(QStringLiteral("Por favor informe um número válido em Vlr. Aprov. !"), QStringLiteral("Quorvel"));
        return;
    }
    // An approved value of 0 skips the comparison. With repairs of 500, an approval of 450 is
    // refused, while 500 or 0 passes.
    if (!vazia(rozDtAprovacao[0]) && *vlr0 != 0 && totalDe(lblTotGeral[0]) > *vlr0) {
        aviso(QStringLiteral("Valor aprovado pelo Propríetario não pode ser menor que o valor dos reparos dele  !!"));
        txtAprovPor[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!vazia(rozDtAprovacao[1]) && *vlr1 != 0 && totalDe(lblTotGeral[1]) > *vlr1) {
        aviso(QStringLiteral("Valor aprovado pelo Lessee não pode ser menor que o valor dos reparos dele  !!"));
        txtAprovPor[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!pergunta(QStringLiteral("Confirma aprovação da estimativa ? ")))
        return;

    // Look-ups before the writes: the condition chosen, and "G" for an owner's approval.
    std::optional<dados::CondicaoDaEstimativa> atual, final;
    const QDate dtDono = est::data(rozDtAprovacao[0]->text());
    try {
        atual = dados::condicaoPorCodigo(banco(), txtCodStatus->text().trimmed());
        if (atual)
            lblStatusCntr->setText(atual->statusEst);
        // The condition on screen must lead to AE or AR. The test is made on atual, before an
        // owner's date swaps the condition for "G", so that swap cannot get round it.
        if (!atual || (atual->statusEst != QLatin1String("AE") && atual->statusEst != QLatin1String("AR"))) {
            informacao(QStringLiteral("Este status (") + txtCodStatus->text() +
                       QStringLiteral(") da estimativa não autoriza o reparo do container! Container sem aprovação"));
            return;
        }
        // With only the lessee's date the chosen condition is kept; a valid owner's date replaces
        // it below.
        final = atual;
        if (dtDono.isValid()) {
            // The condition box takes "G" and its look-up selects it; without an active "G" the look-up
            // says "Código não cadastrado !", empties the box and its list, and nothing is written.
            if (!parStatus->mostraCodigo(dados::CondicaoEstimativa::Autorizado))
                return;
            final = dados::condicaoPorCodigo(banco(), dados::CondicaoEstimativa::Autorizado);
            if (!final)
                return;
        }
    } catch (const std::exception& e) {
        erro(QString::fromUtf8(e.what()), QStringLiteral("Quorvel"));
        return;
    }
    dados::AprovacaoEstimativa a;
    a.esmtId = esmt;
    a.crunId = crunId();
    if (dtDono.isValid())
        a.dtDono = dtDono;
    // Travels apart from dtDono: it tells that digits were typed, while dtDono is set only when
    // they form a date.
    a.donoPreenchido = !vazia(rozDtAprovacao[0]);
    a.aprovPor = preenchimento_->texto(txtAprovPor[0], txtAprovPor[0]->text()).toString();
    a.docAprov = preenchimento_->texto(txtDocAprov[0], txtDocAprov[0]->text()).toString();
    a.vlrAprov = *vlr0;
    const QDate dtLessee = est::data(rozDtAprovacao[1]->text());
    if (dtLessee.isValid())
        a.dtLessee = dtLessee;
    a.aprovPorLessee = preenchimento_->texto(txtAprovPor[1], txtAprovPor[1]->text()).toString();
    a.docAprovLessee = preenchimento_->texto(txtDocAprov[1], txtDocAprov[1]->text()).toString();
    a.vlrAprovLessee = *vlr1;
    // Code, id and structure status all come from final, so after an owner's approval they
    // describe "G" and not the condition first chosen.
    a.status = final->codigo;
    a.conditId = final->conditId;
    a.statusEst = final->statusEst;
    a.reefer = ehReefer();
    a.maquinario = booMaquinario;
    a.dataSaida = booDataSaida;
    a.principalArmador = tagDe(lblCliente1).toString() == QLatin1String("A");
    a.dtOriginal = dataOriginal().isValid() ? dataOriginal() : dtpDtEstimat->date();
    a.documento = cboContainer->currentText();
    a.usuario = sessao().UsuarioLogin;
    dados::ResultadoStatus r;
    bool gravou = false;
    gravou = gravaNoBancoSoDescricao([&](db::Connection& c) { r = dados::aprovaEstimativa(c, a); }, QStringLiteral("Quorvel"));
    if (!gravou)
        return;
    if (r.semEstimativa) {
        // The revision is gone (another workstation deleted it): nothing was written.
        cmdAprovado->setEnabled(false);
        return;
    }
    lblStatusNome->setText(r.statusNome);
    cmdAprovado->setEnabled(false);
}

void frmEstimativas::conferirDataAprovacao()
{
    // Without an original date there is nothing to compare with, so nothing is checked.
    const QDate original = dataOriginal();
    if (!original.isValid())
        return;
    for (int i = 0; i < 2; ++i) {
        if (vazia(rozDtAprovacao[i]))
            continue;
        const QDate d = est::data(rozDtAprovacao[i]->text());
        // The same day is accepted: with an original date of 10/05, 09/05 warns and 10/05 passes.
        // The first bad box ends the loop, so one call gives at most one warning.
        if (!d.isValid() || d < original) {
            aviso(QStringLiteral("Data da aprovação invalida !"));
            rozDtAprovacao[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- print -----------------------------------------------------------------------------------

void frmEstimativas::imprime(bool adicional)
{
    // Declared outside the try block so that the handler can restore the cursor before the error
    // message appears.
    Ampulheta ampulheta;
    try {
        report::ControleRelatorio& r = report::CSTRELATORIO();
        // The control is obtained by reference, so it is reset before the settings below, lest a
        // previous print's selection or formulas carry over.
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa")));
        r.defineParametro(QStringLiteral("Estimativa"), esmtTag());
        // {?Estimativa} is the parameter set just above. Additional items carry 'T' and normal
        // ones hold null, so the two prints split the lines without overlap.
        r.defineSelecao(QStringLiteral("{ESTIMATIVAS.ESMT_ID} = {?Estimativa}") +
                        (adicional ? QStringLiteral(" and {ITENS_ESTIMATIVA.ITES_ADICIONAL} = 'T'")
                                   : QStringLiteral(" and IsNull({ITENS_ESTIMATIVA.ITES_ADICIONAL})")));
        r.defineValorFormula(QStringLiteral("TEXTO_ESTIMATIVA"), adicional ? QStringLiteral("Estimativa Adicional") : QStringLiteral("Estimativa Normal"));
        r.defineValorFormula(QStringLiteral("EMPRESA"), NomeEmpresa());
        r.defineTituloJanela(QString());
        r.executa(window());
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

}  // namespace qv
