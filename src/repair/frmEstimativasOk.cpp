/*
 * Records a survey that finds a unit in order, for a visit picked through the container look-up.
 * Loading checks that the unit's status allows the survey, shows it and keeps the visit together
 * with a snapshot of the unit's row. Saving needs that visit, builds the record from it and the
 * checked fields, and compares the snapshot before writing. A successful save empties the screen,
 * so each survey starts from a new load. The common fields and checks come from the base form;
 * this code adds the reefer status, the secondary client and the CA box.
 */
#include "repair/frmEstimativasOk.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "repair/FormatosEstimativa.h"
#include "repair/VistoriaOkComum.h"
#include "repair/dados/Estimativas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using namespace vistoriaok;

namespace {

const QString kSemContainer = QStringLiteral("Por favor informe o numero do Container !");

}  // namespace

// The base form receives the visit query as a function, so the shared look-up lists this screen's
// own selection of visits.
frmEstimativasOk::frmEstimativasOk(QWidget* parent)
    : FormVistoriaOk(parent, QStringLiteral("frmEstimativasOk"), QStringLiteral("Vistoria da Unidade Ok"),
                     LeBlocoVisitasEstimativa([](db::Connection& c, const QString& prefixo, const dados::VisitaDaEstimativa* depois,
                                                 int limite) { return dados::blocoVisitasDaVistoriaOk(c, prefixo, depois, limite); }))
{
    procuraVisita = procura_;
    procura_->defineOpcoes({.abre = OpcoesProcuraVisita::Lista::SoVarias, .copiaTexto = true});
    // One row counter runs through the calls below, so their order is the order of the fields on
    // screen.
    int linha = bloco_->proximaLinha();
    poeStatus(linha);
    lblStatusReefer = rotulo(bloco_, QStringLiteral("lblStatusReefer"));
    rotStatusReefer = poeCampo(grade_, linha++, 4, QStringLiteral("Status Reefer"), lblStatusReefer);
    poeArmador(linha);
    lblClienteSecund = rotulo(bloco_, QStringLiteral("lblClienteSecund"));
    poeCampo(grade_, linha++, 4, QStringLiteral("Cliente Sec."), lblClienteSecund);
    poeVistoria(linha);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), bloco_);
    chkCA->setObjectName(QStringLiteral("chkCA"));
    grade_->addWidget(chkCA, linha++, 4, 1, 2);

    completa({QStringLiteral("V_USUARIOS"), QStringLiteral("USUA_LOGIN"), QStringLiteral("USUA_NOME"), QStringLiteral("USUA_ID"),
              QStringLiteral("(ACES_ID=9 or ACES_ID=2 or ACES_ID=-1)")},
             definicaoCarga());

    // Has to come last: it hides and clears the widgets created above.
    novo();
}

void frmEstimativasOk::novo()
{
    // Also runs after a save and after a refused status. With no visit held, gravar refuses until
    // another load completes.
    visita_.reset();
    retratoUnidade_.esquece();
    limpaVistoria();
    chkCA->setChecked(false);
    chkCA->hide();
    lblStatusReefer->hide();
    rotStatusReefer->hide();
}

void frmEstimativasOk::carrega()
{
    // The tag is set again below only under a condition; left over from the previous unit, it
    // would be saved as this one's secondary client.
    lblClienteSecund->setProperty("tag", QVariant());
    // Visit and snapshot are dropped before any query, so a failed load leaves nothing that could
    // be saved.
    visita_.reset();
    retratoUnidade_.esquece();
    const qint64 crun = procura_->crunId();
    if (crun == 0)
        return;
    Ampulheta ampulheta;
    try {
        db::Connection& c = banco();
        std::optional<dados::VisitaVistoriaOk> v = dados::visitaVistoriaOk(c, crun);
        if (v) {
            // The unit's row is taken before the visit is read again to be shown: a change landing in
            // between is seen as a change, never missed.
            retratoUnidade_.tira(c, v->cntrId);
            v = dados::visitaVistoriaOk(c, crun);
        }
        // Covers both a visit not found at first and one gone by the second read, which is why the
        // snapshot is dropped here as well.
        if (!v) {
            retratoUnidade_.esquece();
            ampulheta.restaura();
            cboContainer->setEnabled(false);
            aviso(QStringLiteral("Container não consta no Terminal !"));
            cmdGravar->setEnabled(false);
            return;
        }
        const bool reefer = v->typeTipo == QLatin1String("R");
        mostraUnidade(*v, v->statusCntr);
        lblISO->setProperty("tag", v->typeTipo);
        // A unit that is not a reefer gets the box hidden and unticked, whatever the visit holds.
        chkCA->setVisible(reefer);
        chkCA->setChecked(reefer && v->ca);
        if (v->atividadeIn == 6 && v->lessId > 0) {
            lblClienteSecund->setProperty("tag", v->lessId);
            lblClienteSecund->setText(v->lessNome);
        }
        if (reefer) {
            lblStatusReefer->setText(v->statusMaqNome);
            lblStatusReefer->show();
            rotStatusReefer->show();
        }

        // Tested after the unit is displayed, so the user sees it behind the warning; novo then
        // clears the screen.
        if (v->statusCntr != dados::StatusEstrutura::AguardandoVistoria && v->statusCntr != dados::StatusEstrutura::Disponivel) {
            ampulheta.restaura();
            aviso(dados::kStatusNaoAguardaVistoria);
            novo();
            return;
        }
        cmdGravar->setEnabled(true);
        // The visit is kept through the callback, not directly here, so gravar goes on refusing
        // until concluiCarga has called it.
        concluiCarga(c, v->completado, [&] { visita_ = v; }, dados::estimativaMaisNova(c, crun), dados::kPossuiEstimativaAvarias, v->numero,
                     ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

void frmEstimativasOk::gravar()
{
    dados::GravacaoEstimativaOk g;
    Gravacao(this)
        .falhaSoDescricao(QStringLiteral("Quorvel"))
        .verifica([&] {
            // A number typed but no visit loaded is no unit to survey.
            if (cboContainer->currentText().trimmed().isEmpty() || !visita_)
                return recusa(kSemContainer, nullptr, false);
            // No value means the check has refused, so the save just stops. The entry date goes
            // along as the visit's own limit for the survey date.
            const std::optional<QDate> data = dataConferida(rozDtEst, dataVistoria(), parVistoriado, txtVistoriado, visita_->dataIn);
            if (!data)
                return false;
            if (txtCodCarga->text().trimmed() == QLatin1String("OU") || !parCarga->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Tipo de Carga !"), txtCodCarga, true);
            const std::optional<Conferidos> v = conferidos(*data);
            if (!v)
                return false;
            // The common fields are filled first and this screen's own after them, so the values
            // below have the last word.
            preenche(g, *v);
            g.crunId = visita_->crunId;
            g.armId = lblClientePrinc->property("tag").toLongLong();
            // An unset tag converts to 0, which stands for no secondary client.
            g.armIdSec = lblClienteSecund->property("tag").toLongLong();
            // A hidden box counts as not ticked.
            g.ca = chkCA->isVisible() && chkCA->isChecked();
            g.reefer = visita_->typeTipo == QLatin1String("R");
            g.boxPtiOk = visita_->boxPtiOk;
            return true;
        })
        .confereLinha(retratoUnidade_)
        .grava([&](db::Connection& c) { registraGravacao(g.referencia, dados::gravaEstimativaOk(c, g).inclusao); })
        .depois([this] { novo(); })
        .executa();
}

}  // namespace qv
