/*
 * Previews the open balance of bookings in one of two ways, switched by booking_. Leaving
 * txtNBooking runs buscaBooking(), which stores the id it found, or 0 for none; visualizar() then
 * bounds the report by that booking or, with 0, by ship, voyage, container type and depot. A line
 * and a depot are demanded in both cases. limpa() has to reset booking_ together with the box,
 * since a kept id would go on narrowing the next report.
 */
#include "reports/release/frmRelTotBooking.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/dados/Relatorios.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

frmRelTotBooking::frmRelTotBooking(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelTotBooking"), QStringLiteral("Relatório Totais do Booking em Aberto"),
                           QStringLiteral("Relatório"), pai)
{
    txtNBooking = caixaTexto("txtNBooking", QStringLiteral("Nº Booking"));
    DefinicaoPar linhas{QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                        QStringLiteral("ARM_ATIVO='T'")};
    linhas.soComTexto = true;
    linhas.brancosContamComoTexto = true;
    cliente_ = par("txtCodCliente", "cboCliente", QStringLiteral("Armador"), linhas);
    DefinicaoPar navios{QStringLiteral("NAVIOS"), QStringLiteral("NAV_CODE"), QStringLiteral("NAV_NOME"), QStringLiteral("NAV_ID"),
                        QStringLiteral("NAV_ATIVO IS NULL")};
    navios.soComTexto = true;
    navios.brancosContamComoTexto = true;
    navio_ = par("txtCodNav", "cboNavio", QStringLiteral("Navio"), navios);
    txtViagem = caixaTexto("txtViagem", QStringLiteral("Viagem"));
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    deposito_ = parDeposito();
    excel(true);
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Fechar"));
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelTotBooking::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelTotBooking::limpa);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // The lookup hangs on the loss of focus, not on each keystroke, so booking_ describes the
    // number as it stood when the box was last left.
    aoPerderFoco(txtNBooking, [this](QWidget*) { buscaBooking(); });

    posiciona(Posicao::Centro);
    selecionaDepositoDoUsuario(deposito_);
}

// Tidies the text in the box before using it: " ab'12 " becomes "AB12". An empty box, an unknown
// number and a failed query all end with booking_ at 0, so the id of an earlier number is not
// kept.
void frmRelTotBooking::buscaBooking()
{
    txtNBooking->setText(txtNBooking->text().toUpper().trimmed().remove(QLatin1Char('\'')));
    if (txtNBooking->text().isEmpty()) {
        booking_ = 0;
        return;
    }
    Ampulheta ampulheta;
    try {
        // The number alone finds the booking; an unknown number is simply not used.
        const auto b = dados::bookingDoRelatorio(banco(), txtNBooking->text());
        booking_ = b ? b->id : 0;
        // The booking's line is filled in only while the code box is blank. A code already there
        // stays, and the report then asks for that line and the booking together.
        if (b && cliente_.caixa->text().trimmed().isEmpty()) {
            cliente_.par->mostraCodigo(b->codigoArmador);
        }
    } catch (const std::exception& e) {
        // Restored before the message, which would otherwise appear while the wait cursor is still
        // in effect.
        ampulheta.restaura();
        booking_ = 0;
        mostraFalha(e);
    }
}

void frmRelTotBooking::limpa()
{
    cliente_.limpa();
    navio_.limpa();
    txtViagem->clear();
    cboTipoCont->setCurrentIndex(-1);
    deposito_.limpa();
    txtNBooking->clear();
    // Clearing the box from code is not a loss of focus, so buscaBooking() does not run here and
    // the id needs its own reset.
    booking_ = 0;
    chkExcel->setChecked(false);
}

void frmRelTotBooking::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor Selecione o Cliente !"));
        return;
    }
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelTotaisBooking")));
        QString s = QStringLiteral("{BOOKING.ARM_ID}={?IdArmador}");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        // A found booking takes the place of the ship, voyage, container type and depot filters;
        // only the line and the balance condition are kept beside it.
        if (booking_ != 0) {
            s += QStringLiteral(" AND {BOOKING.BKG_ID}={?IdBooking}");
            r.defineParametro(QStringLiteral("IdBooking"), booking_);
        } else {
            // The voyage counts only together with a ship: typed alone, it adds no condition and
            // sets no heading.
            if (navio_.escolhido()) {
                const QString viagem = txtViagem->text().toUpper().trimmed().remove(QLatin1Char('\''));
                s += QStringLiteral(" and {V_Booking_Totais.NAV_ID}={?IdNavio} and {V_Booking_Totais.VIAGEM}={?Viagem}");
                r.defineParametro(QStringLiteral("IdNavio"), navio_.id());
                r.defineParametro(QStringLiteral("Viagem"), viagem);
                r.defineValorFormula(QStringLiteral("NAVIO"), navio_.texto().trimmed().remove(QLatin1Char('\'')));
                r.defineValorFormula(QStringLiteral("VIAGEM"), viagem);
            }
            s += clausulaTipoCont(cboTipoCont->currentIndex(), QStringLiteral("V_Booking_Totais"));
            s += QStringLiteral(" AND {V_Booking_Totais.DEPOT_ID}={?IdDeposito}");
            r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        }
        // Added after both branches, so a booking found by number also shows only the rows that
        // still have a balance.
        s += QStringLiteral(" AND {V_Booking_Totais.BKGCNTR_QTDSALDO}>0 ");
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        r.defineValorFormula(QStringLiteral("CLIENTE"), cliente_.texto().trimmed());
        r.defineTituloJanela(QStringLiteral("Relatório Totais do Booking em Aberto"));
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},
            {QStringLiteral("Cliente"), cliente_.texto()},
            {QStringLiteral("Navio"), navio_.texto()},
            {QStringLiteral("Viagem"), txtViagem->text()},
        };
    });
}

}  // namespace qv
