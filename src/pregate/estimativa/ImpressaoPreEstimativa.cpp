/*
 * Prints a pre-registration's estimate and fills a panel of labels with the damage line clicked in
 * a grid. The print works on the one object report::CSTRELATORIO returns: it is reset first, then
 * given its file, formulas, parameters and selection, and run last. The panel is independent of
 * the print: acompanha ties a grid's click to mostraLinhaAtual, which takes the line id from the
 * grid's model and reads the rest from the database. Both paths hand a std::exception to
 * mostraFalha instead of letting it reach the caller.
 */
#include "pregate/estimativa/ImpressaoPreEstimativa.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "pregate/dados/PreCadRecebEdicao.h"
#include "pregate/dados/PreEstimativas.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

namespace qv {

void imprimeEstimativaPre(QWidget* janela, qint64 precadId, qint64 armId, bool so3Rd, const QString& numero)
{
    if (precadId <= 0)
        return;
    Ampulheta ampulheta;
    try {
        const dados::CabecalhoEmpresa e = dados::cabecalhoEmpresa(banco());
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("Estimativa-Pre")));
        r.defineValorFormula(QStringLiteral("TEXTO_ESTIMATIVA"), QStringLiteral("Estimativa Pre-Cadastro"));
        r.defineValorFormula(QStringLiteral("EMPRESA"), e.nome);
        r.defineValorFormula(QStringLiteral("ENDERECO_1"), e.endereco);
        r.defineValorFormula(QStringLiteral("ENDERECO_2"), e.cep);
        r.defineValorFormula(QStringLiteral("TELEFONE"), e.telefones);
        QString selecao = QStringLiteral("{PRECADRECEB.PRECAD_ID} = {?PreCadastro}");
        r.defineParametro(QStringLiteral("PreCadastro"), precadId);
        // Each branch extends the base condition with its own " and ...". The Armador parameter is
        // defined only where the selection names it; with so3Rd, armId is not used.
        if (so3Rd) {
            selecao += QStringLiteral(" and {PRE_ITENS_ESTIMATIVA.ITES_RESPONSAVEL} in ['T','L'] ");
        } else {
            selecao += QStringLiteral(" and {V_REPARO_ARMADOR.ARM_ID} = {?Armador}");
            r.defineParametro(QStringLiteral("Armador"), armId);
        }
        r.defineSelecao(selecao);
        // Works on a copy without blanks and hyphens: "MSCU 123456-5" gives the title "Estimativa
        // - MSCU1234565".
        QString titulo = numero;
        titulo.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        r.defineTituloJanela(QStringLiteral("Estimativa - ") + titulo);
        r.executa(janela ? janela->window() : nullptr);
    } catch (const std::exception& x) {
        // Restored by hand because ampulheta lives until the function ends, which is after the
        // notice has been shown.
        ampulheta.restaura();
        mostraFalha(x);
    }
}

PainelLinhaPre::PainelLinhaPre(bool doItemTarifa, QWidget* pai) : QGroupBox(pai), doItemTarifa_(doItemTarifa)
{
    auto* f = new QFormLayout(this);
    // Builds one caption and value row; the order of the calls below is the order on screen.
    // Captions are read as UTF-8, which "Serviço" needs.
    auto linha = [&](const char* nome, const char* legenda) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        auto* rot = new QLabel(QString::fromUtf8(legenda), this);
        rot->setBuddy(l);
        f->addRow(rot, l);
        return l;
    };
    lblItem = linha("lblItem", "Item");
    lblLocalAvaria = linha("lblLocalAvaria", "Local Avaria");
    lblAvaria = linha("lblAvaria", "Avaria");
    lblServico = linha("lblServico", "Serviço");
    lblResponse = linha("lblResponse", "Responsavel");
    lblQtd = linha("lblQtd", "Qtd");
    lblComprimento = linha("lblComprimento", "Comprimento");
    lblLargura = linha("lblLargura", "Largura");
    lblQtdHrs = linha("lblQtdHrs", "Qtd.Hrs");
}

void PainelLinhaPre::acompanha(QAbstractItemView* grade)
{
    // Only a mouse click refreshes the panel, since moving through the grid with the keys does not
    // emit clicked. With the panel as context, the connection ends when the panel is deleted.
    connect(grade, &QAbstractItemView::clicked, this, [this, grade] { mostraLinhaAtual(grade); });
}

void PainelLinhaPre::mostraLinhaAtual(QAbstractItemView* grade)
{
    const QModelIndex atual = grade ? grade->currentIndex() : QModelIndex();
    if (!atual.isValid())
        return;
    const QAbstractItemModel* m = grade->model();
    bool ok = false;
    // A blank, non-numeric or non-positive id in column 0 ends here, before any database read.
    const qint64 id = m->index(atual.row(), 0).data().toString().trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return;
    try {
        // The labels are written only after this read has succeeded, so a failed read leaves the
        // previous line's values whole.
        const auto d = dados::detalheLinhaPre(banco(), id, doItemTarifa_);
        if (!d)
            return;
        // The workstation's own separators, as the panel of the other screens shows numbers; a null
        // value shows as an empty label, the quantity without a fixed format.
        const QLocale local;
        auto par = [](const QString& codigo, const QString& nome) { return codigo + QStringLiteral(" - ") + nome; };
        // With a decimal comma in the locale, 12.5 shows as "12,50" and a stored 0 as "0,00", so
        // an empty label means null. The quantity 2.5 shows as "2,5".
        auto fixo = [&](const std::optional<double>& v) { return v ? local.toString(*v, 'f', 2) : QString(); };
        lblQtd->setText(d->quant ? local.toString(*d->quant, 'g', 15) : QString());
        lblComprimento->setText(fixo(d->comprimento));
        lblLargura->setText(fixo(d->largura));
        lblLocalAvaria->setText(par(d->localCode, d->localNome));
        lblAvaria->setText(par(d->damagCode, d->damagNome));
        lblServico->setText(par(d->servCode, d->servNome));
        lblResponse->setText(par(d->respoCode, d->respoNome));
        lblQtdHrs->setText(fixo(d->horas));
        lblItem->setText(m->index(atual.row(), 1).data().toString());
    } catch (const std::exception& x) {
        mostraFalha(x);
    }
}

}  // namespace qv
