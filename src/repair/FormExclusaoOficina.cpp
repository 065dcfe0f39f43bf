/*
 * Gives exclusion screens their common parts: the look-up of a container's newest visit, the
 * revision fields with totals and lines, and the delete and exit buttons. A typed number goes
 * through procura, which checks it, reads the visit and passes it to mostraUnidade and
 * mostraVisita; mostraRevisao then serves to fill the revision widgets. The widgets are built by
 * separate methods, so poeRevisao and quadroTotais have to run before anything is shown or
 * cleared, and barraExcluirSair before the held visit is used.
 */
#include "repair/FormExclusaoOficina.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Janela.h"
#include "common/Prompt.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "repair/VisitaGuardada.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

using oficina::rotulo;

FormExclusaoOficina::FormExclusaoOficina(QWidget* parent, const QString& nome, const QString& titulo) : FormOficina(parent, nome, titulo)
{
    // Created with the form, which owns it, so mostraRevisao can fill it whatever widgets were
    // built first.
    linhas_ = new oficina::ModeloLinhasReparo(this);
}

// Requires barraExcluirSair to have run, since that is where `visita_` is created.
qint64 FormExclusaoOficina::visitaGuardada() const { return visita_->crunId(); }

// Builds just the labels listed in `ordem`, yet mostraRevisao and limpaRevisao use all four
// without a test, so a screen calling those must list all four here.
void FormExclusaoOficina::poeRevisao(QWidget* aba, QGridLayout* grade, const QList<CampoRevisao>& ordem)
{
    int i = 0;
    for (const CampoRevisao campo : ordem) {
        // Two fields per row, each taking a caption and a value column: the fourth field (i = 3)
        // lands on row 1, column 2.
        const int linha = i / 2, coluna = (i % 2) * 2;
        ++i;
        switch (campo) {
        case CampoRevisao::Vistoria:
            lblVistoria = rotulo(aba, QStringLiteral("lblVistoria"));
            poeCampo(grade, linha, coluna, QStringLiteral("Vistoria"), lblVistoria);
            break;
        case CampoRevisao::Numero:
            lblNumero = rotulo(aba, QStringLiteral("lblNumero"));
            poeCampo(grade, linha, coluna, QStringLiteral("Nº"), lblNumero);
            break;
        case CampoRevisao::Revisao:
            lblRevisao = rotulo(aba, QStringLiteral("lblRevisao"));
            poeCampo(grade, linha, coluna, QStringLiteral("Revisão"), lblRevisao);
            break;
        case CampoRevisao::DtOriginal:
            lblDtOriginal = rotulo(aba, QStringLiteral("lblDtOriginal"));
            poeCampo(grade, linha, coluna, QStringLiteral("Dt. Original"), lblDtOriginal);
            break;
        }
    }
}

// Hands over the addresses of the form's own total rows, the same ones mostraRevisao fills and
// limpaRevisao empties. The third row, for the overall total, has no caption.
QWidget* FormExclusaoOficina::quadroTotais(QWidget* aba)
{
    return oficina::quadroTotais(aba, {{QStringLiteral("Valores do Proprietário"), QStringLiteral("(0)"), &totDono},
                                       {QStringLiteral("Valores do Lessor"), QStringLiteral("(1)"), &totLessor},
                                       {QString(), QStringLiteral("(2)"), &totGeral}});
}

QGroupBox* FormExclusaoOficina::barraExcluirSair()
{
    auto* fraBotoes = new QGroupBox(this);
    auto* hb = new QHBoxLayout(fraBotoes);
    hb->addStretch();
    cmdExcluir = novoBotao(fraBotoes, QStringLiteral("cmdExcluir"), QStringLiteral("&Excluir"));
    cmdSair = novoBotao(fraBotoes, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    hb->addWidget(cmdExcluir);
    hb->addWidget(cmdSair);
    // Takes `txtCntr`, so the number box must have been built before this bar.
    visita_ = new VisitaGuardada(txtCntr);
    aoSairDoNumero(cmdSair, [this] { procura(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { exclui(); });
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    return fraBotoes;
}

// An entirely empty box returns at once and leaves the held visit as it was.
void FormExclusaoOficina::procura()
{
    if (txtCntr->text().isEmpty())
        return;
    // The box keeps the number upper-cased (and trimmed, where the screen says so), and the tests run on
    // that text; blanks and apostrophes come out only of the number looked up.
    const QString caixa = aparaCaixa_ ? txtCntr->text().toUpper().trimmed() : txtCntr->text().toUpper();
    // Written back only if different, because setText moves the cursor and discards the undo
    // history even for equal text.
    if (txtCntr->text() != caixa)
        txtCntr->setText(caixa);
    const QString numero = caixa;
    // Runs before the checks, so that a number refused below does not leave the previous
    // container's visit up for deletion.
    visita_->esquece();
    esquece();
    QString recusa;
    // "ABCU1234567" is split into the prefix "ABCU" and the number "1234567". The check digit is
    // tested only at exactly 11 characters, so a shorter number that passes the first test goes on
    // without it.
    if (!ValidaPrefixoCntr(numero.left(4)) || !ValidaNumeroCntr(numero.mid(4, 7)))
        recusa = QStringLiteral("Número errado !");
    else if (numero.size() == 11 && !FalhaNumeroCntr(numero, TesteCntr::SoDigito).isEmpty())
        recusa = QStringLiteral("Digito errado !");
    if (!recusa.isEmpty()) {
        aviso(recusa);
        txtCntr->setFocus(Qt::OtherFocusReason);
        return;
    }
    Ampulheta ampulheta;
    try {
        if (!numero.trimmed().isEmpty())
            CopiaClipboard(txtCntr);
        db::Connection& c = banco();
        const std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, NormalizaCntr(numero), dados::SituacaoVisita::Qualquer);
        if (!v) {
            // The normal cursor comes back before the message, which waits for the user.
            ampulheta.restaura();
            aviso(QStringLiteral("Container já Saiu do Terminal !"));
            return;
        }
        mostraUnidade(*v);
        mostraVisita(c, *v, ampulheta);
    } catch (const std::exception& e) {
        ampulheta.restaura();
        mostraFalha(e);
    }
}

// Returns false without touching any widget when the visit has no revision; values from an earlier
// visit then stay until limpaRevisao is called.
bool FormExclusaoOficina::mostraRevisao(db::Connection& c, qint64 crunId, const dados::RegraPagador& regra)
{
    const std::optional<dados::RevisaoMostrada> r = dados::revisaoMostrada(c, crunId);
    if (!r)
        return false;
    lblVistoria->setText(r->dtRevisao.toString(QStringLiteral("dd/MM/yyyy")));
    lblRevisao->setText(QString::number(r->revisao));
    lblDtOriginal->setText(r->dtOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    lblNumero->setText(r->codigo);
    QList<dados::LinhaReparo> ls = dados::linhasDaRevisaoReparo(c, r->esmtId, {.soContainer = true, .exigeResponsavel = false});
    // Computed before the lines are moved into the model below, after which `ls` must not be read.
    const dados::TotaisPorPagador t = dados::totaisPorPagador(ls, regra);
    totDono.mostra(t.dono);
    totLessor.mostra(t.lessor);
    totGeral.mostra(t.geral());
    linhas_->define(std::move(ls));
    return true;
}

// Empties the labels and the totals; the lines in `linhas_` are not changed here.
void FormExclusaoOficina::limpaRevisao()
{
    for (QLabel* l : {lblNumero, lblRevisao, lblDtOriginal, lblVistoria})
        l->clear();
    for (const oficina::LinhaTotais* t : {&totDono, &totLessor, &totGeral})
        t->limpa();
}

// Blanks count as no number here, whereas procura stops early only for a box without any
// character. The focus is not moved.
bool FormExclusaoOficina::confereNumeroInformado()
{
    if (!txtCntr->text().trimmed().isEmpty())
        return true;
    aviso(QStringLiteral("Por favor informe o numero do Container !"));
    return false;
}

}  // namespace qv
