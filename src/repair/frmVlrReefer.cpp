/*
 * Shows and saves the damage value of a reefer's newest visit. procura hands consultaReefer a
 * callback that puts the found visit's value in the box and keeps three things for the save: the
 * visit id, the unit's type and a snapshot of the stored row. grava checks the input against them,
 * writes the value and clears the screen for the next unit. A look-up has to come first, since the
 * save takes the visit from visita_ and not from the typed number.
 */
#include "repair/frmVlrReefer.h"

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
#include "repair/dados/Oficina.h"
#include "repair/dados/Reefer.h"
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

frmVlrReefer::frmVlrReefer(QWidget* parent)
    : FormTrocaVisita(parent, QStringLiteral("frmVlrReefer"), QStringLiteral("Valor total da Avaria do Reefer"))
{
    // The snapshot is keyed by the visit and covers the one column this screen edits, so
    // confereLinha compares that value alone.
    retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"), {QStringLiteral("CRUN_VLR_REEFER")});
    fill_ = new Preenchimento(this);
    monta();
}

void frmVlrReefer::monta()
{
    txtVlrReefer = novaCaixa(fra, QStringLiteral("txtVlrReefer"));
    txtVlrReefer->setAlignment(Qt::AlignRight);
    txtVlrReefer->setToolTip(QStringLiteral("Exemplo : 1.000,00"));
    poeCampo(grade, 0, 2, QStringLiteral("Valor"), txtVlrReefer);
    completa();
    setTabOrder(txtCntr, txtVlrReefer);
}

void frmVlrReefer::LimpaTela()
{
    if (fill_)
        fill_->novaConsulta();
    limpaUnidade();
    retrato_.esquece();
    // The cleared screen shows 0, while a visit found without a value shows an empty box, which
    // saves as no value.
    txtVlrReefer->setText(QStringLiteral("0"));
    cmdGravar->setEnabled(true);
}

void frmVlrReefer::procura()
{
    const auto mostra = [&](const dados::VisitaComNomes& v, const dados::ReeferDaVisita& r, Ampulheta& ampulheta) {
        typeId_ = r.typeId;
        cmdGravar->setEnabled(v.typeTipo != QLatin1String("S"));
        // A visit without a value shows the box empty: nothing of the visit shown before is saved on it.
        fill_->novaConsulta();
        fill_->preenche(txtVlrReefer, r.vlrReefer ? QVariant(*r.vlrReefer) : QVariant(), Preenchimento::Modo::Correcao,
                        r.vlrReefer ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*r.vlrReefer, 'f', 2) : QString());
        visita_->guarda(v.crunId);
        retrato_.tira(banco(), v.crunId);
        avisaSeSaiu(v, ampulheta);
    };
    consultaReefer(TesteNumero::Sempre, dados::SituacaoVisita::Qualquer, dados::kContainerNaoLocalizado, mostra);
}

void frmVlrReefer::grava()
{
    qint64 crunId = 0;
    std::optional<double> valor;
    QString documento;
    Gravacao(this)
        .verifica([&] {
            if (!confereNumeroInformado())
                return false;
            const QString texto = txtVlrReefer->text().trimmed();
            valor = std::nullopt;
            // An untouched box saves the stored number and not its text: 1234.567 is shown as
            // 1.234,57 but goes back as 1234.567. Only an edited box is parsed, and one edited to
            // empty leaves valor unset.
            if (fill_->intocada(txtVlrReefer)) {
                const QVariant guardado = fill_->valor(txtVlrReefer, {});
                if (!guardado.isNull())
                    valor = guardado.toDouble();
            } else if (!texto.isEmpty()) {
                valor = dados::valorBrasileiro(texto);
                if (!valor) {
                    aviso(QStringLiteral("Por favor o valor do reefer com numeros !"));
                    return false;
                }
            }
            // The visit and its type are checked after the text, so crunId is read only once the
            // visit is confirmed.
            if (!confereVisita(dados::kContainerNaoLocalizado) || !tipoAceitaReefer(banco(), typeId_, cmdGravar))
                return false;
            crunId = visita_->crunId();
            documento = txtCntr->text();
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaValorReefer(c, crunId, valor, documento, sessao().UsuarioLogin); })
        .depois([&] {
            LimpaTela();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
