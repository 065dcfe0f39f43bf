/*
 * Shows one off-hire authorisation with the units expected back on it, and stores, changes or
 * deletes it. Given a number, carrega takes a snapshot of the stored row, fills the header and
 * lists the units; gravar checks that snapshot before it writes. A unit accepted by the dialog is
 * just a grid row until gravar reads the rows back, so the zero-width columns are working data.
 * dblOffHireId, 0 while no stored authorisation is identified, gates altering and deleting. An
 * entry date in a row bars changing or removing that unit, and deleting the authorisation.
 */
#include "planning/frmZIROffHire.h"

#include "common/Preenchimento.h"
#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Gravacao.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "planning/GradesBooking.h"
#include "planning/SubFormularioLeasing.h"
#include "planning/dados/Leasing.h"
#include "planning/frmTpCntrOffHire.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace qv::plan {

namespace {

// Stands in the on-hire column for a unit without that date. Lista_Cntr writes it and gravar
// compares against it to get back to a null date, so both must use this same text.
const QString kDataVazia = QStringLiteral("__/__/____");
const QColor kEntrou(128, 255, 128);

}  // namespace

frmZIROffHire::frmZIROffHire(QWidget* pai)
    : FormDocumentoLeasing(pai, {.nome = QStringLiteral("frmZIROffHire"),
                                 .titulo = QStringLiteral("Cadastro de Atutorização de Off-Hire"),
                                 .quadro = QStringLiteral("Off-Hire"),
                                 .rotuloNumero = QStringLiteral("Nº da Autorização"),
                                 .nomeId = QStringLiteral("lblId"),
                                 .rotuloId = QStringLiteral("ID "),
                                 .nomeApagar = QStringLiteral("cmdApagar"),
                                 .limiteObs = 2000,
                                 .larguraSituacao = 240,
                                 .offHire = true,
                                 .situacao = &frmZIROffHire::situacaoDaValidade})
{
    poeContrato(2);
    poeArmador(3);
    poeCampo(grade_, 4, 0, QStringLiteral("Data DOC."), dtpDoc);
    chkApelido = new QCheckBox(QStringLiteral(" ?"), quadro_);
    chkApelido->setObjectName(QStringLiteral("chkApelido"));
    poeCampo(grade_, 4, 2, QStringLiteral("Autorização com Apelido "), chkApelido);
    txtApeReserva = novaCaixa(quadro_, QStringLiteral("txtApeReserva"), 30);
    txtApeReserva->setEnabled(false);
    poeCampo(grade_, 4, 4, QStringLiteral("Nº da Autorização Real"), txtApeReserva);
    chkDpp = new QCheckBox(QStringLiteral("DPP"), quadro_);
    chkDpp->setObjectName(QStringLiteral("chkDpp"));
    grade_->addWidget(chkDpp, 5, 1);
    poeCampo(grade_, 5, 2, QStringLiteral("Data Expira"), dtpExp);
    poeObservacao(6);
    poeCampo(grade_, 7, 0, QStringLiteral("Nº dia Autorização"), lblTempo);
    poeCampo(grade_, 7, 2, QStringLiteral("Situação"), lblSitDatExp, 3);

    auto* botoes = new QGroupBox(this);
    auto* lbt = new QHBoxLayout(botoes);
    lbt->addWidget(cmdApagar);
    lbt->addStretch();
    for (QPushButton* b : {cmdGravar, cmdLimpar, cmdSair})
        lbt->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addWidget(quadro_);
    l->addWidget(montaLista(this, true));
    l->addWidget(botoes);

    ordem({txtNContrato, txtLeasing, cboLeasing, txtContrato, txtCodArm, cboArm, dtpDoc, chkApelido, txtApeReserva, chkDpp, dtpExp, txtObs,
           cmdIncluir, cmdAlterar, cmdExcluir, cmdGravar, cmdLimpar, cmdSair, cmdApagar});

    // The clerk entering the number box starts another authorisation: the list is reset. The focus a
    // message, the unit dialog or another window gives back when it closes is no such entry, and keeps
    // the units related and not yet stored.
    aoEntrarPeloFormulario(txtNContrato, [this] { Mostra_Tipos(); });
    // Unticking empties the box before disabling it, so a real number can't linger unseen and be
    // read by gravar. carrega and limpaDocumento rely on this handler too, as toggled also fires
    // when code changes the tick.
    connect(chkApelido, &QCheckBox::toggled, this, [this](bool sim) {
        if (!sim)
            txtApeReserva->clear();
        txtApeReserva->setEnabled(sim);
    });

    // The grid needs its columns before a row can be listed. Called from the constructor, the
    // virtual call resolves to this class's own version.
    Mostra_Tipos();
}

// ---------------------------------------------------------------------------------------------------
// The unit list

void frmZIROffHire::Mostra_Tipos()
{
    // The ten headings and widths follow the order of the Coluna enum and must change together
    // with it. The columns with no heading and width 0 carry the authorisation id, unit id, line
    // id and criterion, which gravar and the unit methods read back.
    preparaGradeDeTipos(msfStatus, {QString(), QString(), QStringLiteral("Data Entrada"), QStringLiteral("Numero"), QStringLiteral("Tipo"),
                                    QStringLiteral("Descrição"), QStringLiteral("Tara"), QStringLiteral("Data On-Hire"), QString(), QString()},
                        {0, 0, 1300, 1500, 800, 2100, 900, 1300, 0, 0});
    // With no current row, abreUnidade and excluirUnidade ask for a selection instead of acting on
    // a leftover one.
    msfStatus->setCurrentCell(-1, -1);
    esqueceMarca();
}

// Fits the row to the enum's column count whatever the caller passes: a list of eight gets two
// empty cells, and one of twelve loses its last two. A row that ends up with an empty ColLinhaId
// counts as not stored, and abreUnidade refuses to alter it.
void frmZIROffHire::adicionaLinha(const QStringList& colunas)
{
    QStringList c = colunas;
    while (c.size() < Colunas)
        c << QString();
    poeLinha(msfStatus, c.mid(0, Colunas), ColDescricao);
}

// Lists the stored units of the current authorisation. Nothing here empties the grid first;
// resetting it is the work of Mostra_Tipos. A failure is shown to the user and goes no further, so
// callers can't tell from this call that the list is incomplete.
void frmZIROffHire::Lista_Cntr()
{
    try {
        const Ampulheta a;
        for (const dados::LinhaOffHire& x : dados::linhasOffHire(banco(), dblOffHireId)) {
            const int l = poeLinha(msfStatus,
                                   {QString::number(x.offhireId), QString::number(x.cntrId),
                                    x.entrada.isValid() ? x.entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString(), x.numero, x.tipoCodigo,
                                    x.tipoDescricao, x.tara, x.onHire.isValid() ? x.onHire.toString(QStringLiteral("dd/MM/yyyy")) : kDataVazia,
                                    QString::number(x.linhaId), x.criterio},
                                   ColDescricao);
            // The entry date's cell stays empty for a unit still awaited, and apagar, abreUnidade
            // and excluirUnidade test that cell, not the colour.
            if (x.entrada.isValid())
                pinta(msfStatus, l, {ColOffHireId, ColCntrId, ColEntrada, ColNumero, ColTipo, ColDescricao, ColTara, ColOnHire}, kEntrou);
            // Each row becomes the current one in turn, which leaves the last unit selected after
            // the loop.
            msfStatus->setCurrentCell(l, ColNumero);
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// ---------------------------------------------------------------------------------------------------
// Header

QPair<QString, QString> frmZIROffHire::situacaoDaValidade(const QVariant& dias, const QDate& expira, const QDate& hoje)
{
    // No number of days known for the lessor: the day count stays blank and a fixed text is shown,
    // whatever the expiry date.
    if (!dias.isValid() || dias.isNull())
        return {QString(), QStringLiteral("SEM / TEMPO DA RESERVA")};
    // The distance loses its sign here: expiry ten days ahead and ten days ago both give 10. The
    // comparison of expira with hoje below tells the two apart.
    const qint64 d = std::abs(hoje.daysTo(expira));
    const QString tempo = QStringLiteral("(%1) DIAS").arg(d);
    // With 30 days for the lessor and expiry 10 days ahead, d is 10, neither test below holds and
    // the result is "RESERVA NORMAL (10) DIAS VALIDOS". Expiry yesterday gives "ESGOTADO" whatever
    // the lessor's days.
    const int validade = dias.toInt();
    // An authorisation whose expiry has passed is never shown as valid.
    if (expira < hoje || (validade > 0 && d > validade))
        return {tempo, QStringLiteral("TEMPO DA RESERVA ESGOTADO !")};
    // Zero or negative days set no limit to compare with, so the remaining time is just stated: 0
    // and expiry 10 days ahead give "TEMPO DA RESERVA = (10) DIAS". Expiring today, d is 0 and the
    // normal text below applies.
    if (validade <= 0 && d > 0)
        return {tempo, QStringLiteral("TEMPO DA RESERVA = (%1) DIAS").arg(d)};
    return {tempo, QStringLiteral("RESERVA NORMAL (%1) DIAS VALIDOS").arg(d)};
}

void frmZIROffHire::carrega(const QString& numero)
{
    // The snapshot comes before the read. A change by another workstation between the two then
    // makes the snapshot older than the screen, and the save is refused; in the reverse order it
    // would be overwritten unnoticed. The columns named are those being compared.
    tiraRetrato(QStringLiteral("OFFHIRE"), QStringLiteral("OFFHIRE_ID"), QStringLiteral("OFFHIRE_DOC"), numero,
                {QStringLiteral("ARM_ID"), QStringLiteral("LEAS_ID"), QStringLiteral("OFFHIRE_DATA"), QStringLiteral("OFFHIRE_EXPIRE"),
                 QStringLiteral("OFFHIRE_OBS"), QStringLiteral("OFFHIRE_CONTRATO"), QStringLiteral("OFFHIRE_DPP"), QStringLiteral("OFFHIRE_REAL"),
                 QStringLiteral("OFFHIRE_DOC_REAL")});
    const std::optional<dados::AutorizacaoOffHire> r = dados::autorizacaoOffHire(banco(), numero);
    // Enabled for an unknown number too, because units may be listed on an authorisation that has
    // yet to be stored.
    for (QPushButton* b : {cmdIncluir, cmdAlterar, cmdExcluir})
        b->setEnabled(true);
    if (!r) {
        naoEncontrado();
        // With 0, apagar, excluirUnidade and the altering branch of abreUnidade return at once.
        dblOffHireId = 0;
        cmdApagar->setEnabled(false);
    } else {
        using M = Preenchimento::Modo;
        Preenchimento& p = *preenchimento_;
        // The real number only under the nickname; the tick's toggle empties it otherwise.
        if (r->apelido) {
            p.preenche(chkApelido, true, M::Correcao);
            p.preenche(txtApeReserva, r->numeroReal, M::Correcao);
        }
        p.preenche(chkDpp, r->dpp, M::Correcao);
        mostraCabecalho(*r);
        cmdApagar->setEnabled(true);
        // Locked while a stored authorisation is shown, so the number on screen keeps matching
        // dblOffHireId.
        txtNContrato->setEnabled(false);
    }
    Lista_Cntr();
}

// ---------------------------------------------------------------------------------------------------
// Gravar, Excluir, Limpar

void frmZIROffHire::gravar()
{
    // Filled by the check, then read by the write and by the error translation. The lambdas hold
    // it by reference, so they have to run before this method returns.
    dados::AutorizacaoAGravar a;
    Gravacao(this)
        .confereLinha(retrato_)
        .verifica([&] {
            if (chkApelido->isChecked() && txtApeReserva->text().isEmpty())
                return recusa(QStringLiteral("Por favor Digite o Numero da Autorização Real !"), txtApeReserva);
            if (!confereCabecalho())
                return false;
            preencheCabecalho(a);
            a.dpp = chkDpp->isChecked();
            a.apelido = chkApelido->isChecked();
            a.numeroReal = txtApeReserva->text();
            // Rows without a unit id, such as the blank one, are skipped. Stored and newly added
            // units are passed on alike.
            for (int l = 0; l < linhas(msfStatus); ++l) {
                if (celula(l, ColCntrId).isEmpty())
                    continue;
                const QString onHire = celula(l, ColOnHire);
                // Parsing uses the same day/month/year layout that Lista_Cntr writes: "05/03/2020"
                // becomes 5 March 2020, and the empty mask a null date. Changing one layout
                // without the other would lose dates.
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
            // The database error doesn't say whose authorisation holds the unit, so each unit is
            // looked up again and the first one open under a different number is named in the
            // refusal.
            for (const dados::LinhaOffHireAGravar& l : std::as_const(a.linhas))
                if (const auto outra = dados::linhaAbertaDaUnidade(banco(), l.cntrId); outra && outra->numero != normaliza(a.numero))
                    return dados::recusaUnidadeEsperada(outra->numero);
            // No other holder was found, so the error gets no wording of its own here.
            return std::nullopt;
        })
        .depois([&] { limpar(); })
        .executa();
}

void frmZIROffHire::apagar()
{
    if (dblOffHireId == 0)
        return;
    if (!pergunta(QStringLiteral(" Confirma exclusão, da Autorização Nº( ") + normaliza(txtNContrato->text()) + QStringLiteral(" ) ? "),
                  QApplication::applicationName()))
        return;
    // A single unit with an entry date is enough to stop the deletion. The check reads the rows as
    // listed on screen.
    for (int l = 0; l < linhas(msfStatus); ++l)
        if (!celula(l, ColEntrada).isEmpty()) {
            aviso(QStringLiteral("Autorização com Containers dentro do Terminal \nExclusão não Executada !"));
            return;
        }
    // Copied so that the deletion works on this id even if the member changes meanwhile.
    const qint64 id = dblOffHireId;
    excluiDocumento([id](db::Connection& c) { dados::excluiAutorizacaoOffHire(c, id); });
}

void frmZIROffHire::limpaDocumento()
{
    // If it was ticked, its toggle also empties and disables the real number's box, which is why
    // that box isn't handled here.
    chkApelido->setChecked(false);
    chkDpp->setChecked(false);
}

// Adding needs just a typed number, since the unit waits in the grid for gravar. Altering works on
// a stored line and therefore needs an identified authorisation and a row with its line id.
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
    // Collected from the whole grid, units not yet stored included. When altering, the line's own
    // number is in the list as well.
    for (int l = 0; l < linhas(msfStatus); ++l)
        a.numerosListados << celula(l, ColNumero);
    auto* f = new frmTpCntrOffHire(this, a);
    f->abre();
}

void frmZIROffHire::excluirUnidade()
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
    // Both ids are taken from the row now, so the deletion no longer depends on the grid or its
    // selection.
    const qint64 offhire = celula(l, ColOffHireId).toLongLong();
    const qint64 cntr = celula(l, ColCntrId).toLongLong();
    excluiUnidadeDaLista(celula(l, ColNumero), [offhire, cntr](db::Connection& c) { dados::excluiLinhaOffHire(c, offhire, cntr); });
}

}  // namespace qv::plan
