/*
 * Adds or alters one container expected on a discharge schedule. The schedule's edit screen,
 * reached through schedule(), supplies the shipping line and, for an alteration, the ship, the
 * voyage and the cells of the chosen row, which carrega() copies into the boxes. For a new unit,
 * confereNumero() runs when the number box loses focus: it tests the number, brings type and tare
 * from the register and switches Gravar on or off. gravar() checks the boxes, gathers them in one
 * CntrDescarga and writes it through Gravacao.
 */
#include "planning/frmSheCntrDesc.h"

#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/Vinculador.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "containers/regras/Consultas.h"
#include "planning/dados/Schedules.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::plan {

frmSheCntrDesc::frmSheCntrDesc(QWidget* abridor, EdicaoDeSchedule* schedule)
    : FormUnidadeSchedule(abridor, schedule, QStringLiteral("frmSheCntrDesc"), QStringLiteral("Cadastro de Container a Descarregar"))
{
    // novoQuadro() sets g, so it has to run before any box is placed on the grid.
    QGridLayout* g = nullptr;
    QGroupBox* quadro = novoQuadro(g);
    lblNavio = poePainelNaCadeia(g, 0, 0, QStringLiteral("Navio"), QStringLiteral("lblNavio"), 120);
    lblViagem = poePainelNaCadeia(g, 0, 2, QStringLiteral("Viagem"), QStringLiteral("lblViagem"), 120);
    txtCntr = poeCaixaNaCadeia(g, 1, 0, QStringLiteral("Nº Container"), QStringLiteral("txtCntr"), 11);
    alvoF4(txtCntr);
    poeParNaCadeia(g, 2, QStringLiteral("Tipo "), txtTpCntr, QStringLiteral("txtTpCntr"), 10, cboTpCntr, QStringLiteral("cboTpCntr"),
                   QStringLiteral("Nome do Tipo"));
    poeParNaCadeia(g, 3, QStringLiteral("Armador"), txtCodArm, QStringLiteral("txtCodArm"), 10, cboArm, QStringLiteral("cboArm"),
                   QStringLiteral("Nome do Armador"));
    txtTara = poeCaixaNaCadeia(g, 4, 0, QStringLiteral("Tara"), QStringLiteral("txtTara"), 4);
    // Four characters typed at most, any key; a listed tare with decimals shows whole.
    limiteAoDigitar(txtTara, 4);
    txtSolicServ = poeCaixaNaCadeia(g, 4, 2, QStringLiteral("Solicit.Serviço"), QStringLiteral("txtSolicServ"), 10);
    poeParNaCadeia(g, 5, QStringLiteral("Porto Origem"), txtPortoOrig, QStringLiteral("txtPortoOrig"), 10, cboPortoOrig,
                   QStringLiteral("cboPortoOrig"), QStringLiteral("Nome do Porto"));

    // Types with TYPE_COMPLETED filled in are filtered out of this pair.
    parTipo = new ParCodigoNome(txtTpCntr, cboTpCntr,
                                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID"),
                                 QStringLiteral("TYPE_COMPLETED is null"), {}, {}, {}, true, true});
    parArm = new ParCodigoNome(txtCodArm, cboArm,
                               {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                QStringLiteral("ARM_TYPE='A' and ARM_ATIVO='T' and ARM_COMPLETED is null")});
    // The type and port lists search a text of blanks typed in them; only an empty text loads nothing.
    parPorto = parDoPorto(txtPortoOrig, cboPortoOrig, true);

    montaUnidade(quadro);
    // Has to exist before carrega() and before the number check can run, as both dereference it.
    preenchimento_ = new Preenchimento(this);
    aoPerderFoco(txtCntr, [this](QWidget* novoFoco) { confereNumero(novoFoco); });
    carrega();
}

void frmSheCntrDesc::carrega()
{
    EdicaoDeSchedule* const sc = schedule();
    // Only an alteration has a row to read. For a new unit the boxes stay as the constructor left
    // them and the number stays open to typing.
    if (!sc || !sc->alterandoUnidade())
        return;
    try {
        lblNavio->setText(aparaEspacos(sc->navioNome()));
        lblViagem->setText(aparaEspacos(sc->viagem()));
        // The cells are read by position: 0 row id, 1 shipping line, 2 number, 3 type, 5 tare, 6
        // port, 7 service request. Reordering the schedule's unit grid means changing these
        // numbers as well.
        scntrId_ = sc->celulaUnidade(0).toString().toLongLong();
        retrato_ = dados::RetratoLinha(QStringLiteral("SCHE_CNTR"), QStringLiteral("SCNTR_ID"),
                                       {QStringLiteral("CNTR_ID"), QStringLiteral("PORT_ID"), QStringLiteral("ARM_ID"), QStringLiteral("SCHE_SOLSERV")});
        retrato_.tira(banco(), scntrId_);
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        // An empty cell is passed on as a null value, not as an empty text.
        const auto celula = [&](int coluna) {
            const QString t = sc->celulaUnidade(coluna).toString();
            return t.isEmpty() ? QVariant() : QVariant(t);
        };
        p.preenche(parArm, celula(1), M::Correcao);
        p.preenche(txtCntr, celula(2), M::Correcao);
        // The number names the row's unit: it is not changed here, so the row's number and its
        // register row keep naming the same unit.
        txtCntr->setReadOnly(true);
        p.preenche(parTipo, celula(3), M::Correcao);
        p.preenche(txtTara, celula(5), M::Correcao);
        p.preenche(parPorto, celula(6), M::Correcao);
        // The row's own request, read again, is what the box shows (empty when null).
        if (const std::optional<QString> lida = dados::solicitacaoDoCntrDescarga(banco(), scntrId_))
            p.preenche(txtSolicServ, *lida, M::Correcao);
        else
            p.preenche(txtSolicServ, celula(7), M::Correcao);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmSheCntrDesc::confereNumero(QWidget* novoFoco)
{
    // Leaving through cmdSair is not checked, so a half-typed number does not hold the clerk in
    // the window. An empty number is left for gravar() to refuse, and a read-only one belongs to a
    // stored row.
    if (novoFoco == cmdSair || txtCntr->text().isEmpty() || txtCntr->isReadOnly())
        return;
    const QString numero = aparaEspacos(txtCntr->text()).toUpper();
    // The box itself is rewritten, so "abcu1234567" becomes "ABCU1234567" and the later steps work
    // on the same text the clerk sees.
    txtCntr->setText(numero);
    const QString falha = falhaDoNumero(numero);
    if (!falha.isEmpty()) {
        aviso(falha);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Copied only after the form test, so a refused number does not replace what the clipboard
    // holds.
    CopiaClipboard(txtCntr);
    try {
        // Another number's register row leaves nothing of its own in the boxes the clerk did not type.
        preenchimento_->novaConsulta();
        // A number with no register row is no error here: type and tare are left for the clerk to
        // fill in.
        if (const std::optional<dados::RegistroCntr> r = dados::registroDoCntr(banco(), numero)) {
            using M = Preenchimento::Modo;
            preenchimento_->preenche(txtTara, r->tara, M::NovaLinha, QString::number(r->tara));
            preenchimento_->preenche(parTipo, r->tipoCode, M::NovaLinha);
        }
        const QString recusa = dados::recusaCntrDescarga(banco(), numero);
        if (!recusa.isEmpty()) {
            aviso(recusa);
            // Type and tare are already filled at this point, so the clerk sees the refused unit's
            // data. Gravar stays off until a number passes this check.
            cmdGravar->setEnabled(false);
            return;
        }
        // Undoes an earlier switch-off, whether from a refused number here or from the shipping
        // line test in gravar().
        cmdGravar->setEnabled(true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void frmSheCntrDesc::gravar()
{
    // The verifica step fills u and the grava step writes it. Both hold it by reference, so they
    // must run before this method returns.
    dados::CntrDescarga u;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            // Returns false so that a check can show its message, move the focus and stop the save
            // in one statement.
            auto recusa = [](const QString& texto, QWidget* foco) {
                aviso(texto);
                foco->setFocus(Qt::OtherFocusReason);
                return false;
            };
            if (aparaEspacos(txtCntr->text()).isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero do Container !"), txtCntr);
            // A click on Gravar runs before the number box's own check has taken the focus back: the
            // number's form is tested here too (the locked number of an altered row was tested when
            // it was added).
            if (!txtCntr->isReadOnly()) {
                const QString falha = falhaDoNumero(aparaEspacos(txtCntr->text()).toUpper());
                if (!falha.isEmpty())
                    return recusa(falha, txtCntr);
            }
            // The three pairs are tested for a choice, not for text: a code typed without a
            // matching entry does not count.
            if (!parTipo->temEscolha())
                return recusa(QStringLiteral("Por favor Digite o Tipo do Container !"), txtTpCntr);
            if (!parPorto->temEscolha())
                return recusa(QStringLiteral("Por favor Digite o Porto de Origem !"), txtPortoOrig);
            if (!parArm->temEscolha())
                return recusa(QStringLiteral("Por favor informe o Armador !"), txtCodArm);
            EdicaoDeSchedule* const sc = schedule();
            const QVariant armSchedule = sc ? sc->armadorId() : QVariant();
            if (parArm->id() != armSchedule &&
                !ArmadorParceiro(banco(), parArm->id().toLongLong(), armSchedule.toLongLong())) {
                aviso(QStringLiteral("Container não pertence ao cliente ") + (sc ? sc->armadorNome() : QString()) +
                      QStringLiteral(" !"));
                txtCntr->setFocus(Qt::OtherFocusReason);
                cmdGravar->setEnabled(false);
                return false;
            }
            // Empty, readable and unreadable texts are kept apart. The "0" in front lets a text
            // that starts with the separator be read: ",5" becomes "0,5", or 0.5, and "2250"
            // becomes "02250", still 2250.
            const QString tara = aparaEspacos(txtTara->text());
            // The tare read with "0" in front, in either format ("2,25", "2.25"); text that is no
            // number is refused, never stored as 0.
            const std::optional<double> taraLida = tara.isEmpty() ? std::optional<double>() : leNumero(QStringLiteral("0") + tara);
            if (!tara.isEmpty() && !taraLida)
                return recusa(QStringLiteral("Por favor informe um número válido em Tara !"), txtTara);
            // carrega() sets scntrId_ only when a row is altered, so a new unit goes out with the
            // member's initial value.
            u.scntrId = scntrId_;
            u.scheId = sc ? sc->scheduleId() : 0;
            u.numero = aparaEspacos(txtCntr->text()).toUpper();
            u.tipoId = parTipo->id();
            // An empty box is a tare of 0, also over a known unit's stored one.
            u.tara = taraLida ? *taraLida : 0.0;
            u.armId = parArm->id();
            u.portId = parPorto->id();
            u.solicitacao = preenchimento_->texto(txtSolicServ, txtSolicServ->text()).toString();
            return true;
        })
        .grava([&](db::Connection& c) { dados::gravaCntrDescarga(c, u, sessao().UsuarioLogin); })
        .depois([&] { gravado(); })
        .executa();
}

}  // namespace qv::plan
