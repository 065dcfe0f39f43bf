/*
 * Gives report forms a set of builders that add labelled filters row by row, plus one routine that
 * runs or exports the report. A derived form calls the builders in the order the rows should
 * appear, since they share a row counter, then loads its lists and connects its buttons. When it
 * runs, roda() resets the shared runner, lets the form's callback describe the report on it, and
 * sends the result to the preview or to the workbook.
 */
#include "reports/frame/FormRelatorioFiltros.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/ComboDigitavel.h"
#include "common/Gravacao.h"
#include "common/Prompt.h"
#include "reports/frame/Filtros.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

// Only the two empty frames are made here, filters above and buttons below. Their order matters to
// excel(), which inserts the box at index 1, between them.
FormRelatorioFiltros::FormRelatorioFiltros(const QString& nome, const QString& titulo, const QString& quadro, QWidget* pai)
    : QWidget(pai), tituloFalha(kTituloPadrao)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    principal_ = new QVBoxLayout(this);
    auto* filtros = new QGroupBox(quadro, this);
    filtros->setObjectName(QStringLiteral("fraDados"));
    grade_ = new QGridLayout(filtros);
    principal_->addWidget(filtros);
    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    botoes_ = new QHBoxLayout(fraBotoes);
    principal_->addWidget(fraBotoes);
}

QLabel* FormRelatorioFiltros::rotulo(const QString& texto, QWidget* controle)
{
    auto* l = new QLabel(texto, this);
    l->setBuddy(controle);
    if (controle) {
        l->setObjectName(QStringLiteral("lbl") + controle->objectName());
        // A name given earlier is kept, so a control can have an accessible name that differs from
        // its visible label.
        if (controle->accessibleName().isEmpty())
            controle->setAccessibleName(texto.trimmed());
    }
    return l;
}

// The grid has four columns: the label takes the first, and a control on its own spans the other
// three. With a second control, the first takes one column and the second takes two. The counter
// then moves on, so the next builder starts a new row.
void FormRelatorioFiltros::linha(const QString& texto, QWidget* a, QWidget* b)
{
    grade_->addWidget(rotulo(texto, a), linha_, 0);
    if (b) {
        grade_->addWidget(a, linha_, 1);
        grade_->addWidget(b, linha_, 2, 1, 2);
    } else {
        grade_->addWidget(a, linha_, 1, 1, 3);
    }
    ++linha_;
}

void FormRelatorioFiltros::linhaInteira(QWidget* w)
{
    grade_->addWidget(w, linha_++, 0, 1, 4);
}

// Both controls are named before linha() is called, because the label takes its name from the box.
// The combo gets its accessible name here, as the label is the buddy of the box alone. The combo
// is not filled at this point.
ParRelatorio FormRelatorioFiltros::par(const char* caixa, const char* combo, const QString& texto, DefinicaoPar definicao)
{
    ParRelatorio p;
    p.caixa = new QLineEdit(this);
    p.caixa->setObjectName(QLatin1String(caixa));
    p.caixa->setMaximumWidth(110);
    p.combo = new ComboNome(this);
    p.combo->setObjectName(QLatin1String(combo));
    p.combo->setAccessibleName(texto.trimmed());
    p.combo->setMinimumWidth(240);
    p.par = new ParCodigoNome(p.caixa, p.combo, std::move(definicao));
    linha(texto, p.caixa, p.combo);
    return p;
}

// The condition is left to the form and travels in the pair's definition, where
// selecionaDepositoDoUsuario() reads it back to load the list.
ParRelatorio FormRelatorioFiltros::parDeposito(const QString& condicao)
{
    return par("txtDepot", "cboDepot", QStringLiteral("Deposito"),
               {QStringLiteral("DEPOSITOS"), QStringLiteral("DEPOT_CODE"), QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_ID"),
                condicao, {}, QStringLiteral("DEPOT_NOME"), QStringLiteral("DEPOT_NOME")});
}

QComboBox* FormRelatorioFiltros::lista(const char* nome, const QString& texto, const QStringList& itens, bool editavel)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QLatin1String(nome));
    if (editavel)
        digitacaoLivre(c);
    c->addItems(itens);
    // Adding items to an empty combo box selects the first of them; -1 takes that back, so the
    // list starts with no choice, which clausulaTestado() and clausulaTipoCont() answer with no
    // filter.
    c->setCurrentIndex(-1);
    linha(texto, c);
    return c;
}

QDateEdit* FormRelatorioFiltros::data(const char* nome, const QString& texto)
{
    QDateEdit* d = campoData(this, nome);
    linha(texto, d);
    return d;
}

QDateTimeEdit* FormRelatorioFiltros::dataHora(const char* nome, const QString& texto)
{
    QDateTimeEdit* d = campoDataHora(this, nome);
    linha(texto, d);
    return d;
}

QLineEdit* FormRelatorioFiltros::caixaTexto(const char* nome, const QString& texto)
{
    auto* c = new QLineEdit(this);
    c->setObjectName(QLatin1String(nome));
    linha(texto, c);
    return c;
}

// The check box carries its own text, so it takes a whole row and needs no label.
QCheckBox* FormRelatorioFiltros::marca(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, this);
    c->setObjectName(QLatin1String(nome));
    linhaInteira(c);
    return c;
}

// The list is returned empty: the form has to call one of its carrega() overloads to fill it.
ListaArmadores* FormRelatorioFiltros::armadores(const QString& quadro)
{
    auto* fra = new QGroupBox(quadro, this);
    fra->setObjectName(QStringLiteral("fraArmadores"));
    auto* l = new QVBoxLayout(fra);
    auto* lista = new ListaArmadores(fra);
    lista->setAccessibleName(quadro);
    l->addWidget(lista);
    linhaInteira(fra);
    return lista;
}

// The pointer is kept in chkExcel because roda() reads it to choose between preview and export;
// roda() accepts a null there and previews.
QCheckBox* FormRelatorioFiltros::excel(bool foraDoQuadro)
{
    if (!foraDoQuadro) {
        chkExcel = marca("chkExcel", QStringLiteral("Gerar relatório para Excel"));
        return chkExcel;
    }
    chkExcel = new QCheckBox(QStringLiteral("Gerar relatório para Excel"), this);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    principal_->insertWidget(1, chkExcel);
    return chkExcel;
}

// Buttons appear from left to right in the order of the calls, and the caller connects each one.
QPushButton* FormRelatorioFiltros::botao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    botoes_->addWidget(b);
    return b;
}

// Call this once the filters exist, since the height comes from sizeHint(): an area 800 high and a
// form 300 high give 340 - 150 = 190. Centro sets no property at all, and an empty area skips
// every case, the fixed ones included.
void FormRelatorioFiltros::posiciona(Posicao p)
{
    const QSize area = areaCliente();
    if (area.isEmpty())
        return;
    switch (p) {
    case Posicao::Centro:
        break;
    case Posicao::AcimaDoCentro:
        setProperty("qvTopo", qMax(0, int(area.height() / 2.0 * 0.85 - sizeHint().height() / 2.0)));
        break;
    case Posicao::Topo:
        // At 96 dots per inch a pixel is 15 twips, and 200 / 15 is 13.3, cut to 13.
        setProperty("qvTopo", 13);   // 200 twips
        break;
    case Posicao::TopoNaTela:
        // Centred on the display rather than on the main window: its left comes from the screen's width.
        setProperty("qvTopo", 13);
        setProperty("qvEsquerdaPelaTela", true);
        break;
    }
}

void FormRelatorioFiltros::selecionaDepositoDoUsuario(const ParRelatorio& deposito)
{
    try {
        // The list is loaded from the pair's own definition, so the code box and the combo work on
        // the same table and condition. The user's depot can be chosen only after the load; if the
        // load fails, the message is shown and the form goes on.
        const DefinicaoPar& d = deposito.par->definicao();
        CarregaCombo(deposito.combo, banco(), d.tabela, d.campoNome, d.campoFiltro, d.campoId, d.campoCodigo, d.condicao,
                     d.campoOrdem, d.parametros);
        escolheDepositoDaSessao(deposito.combo);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void FormRelatorioFiltros::roda(const std::function<void(report::ControleRelatorio&)>& monta)
{
    // The callback may set both of these for its run. Clearing them first keeps the title or
    // workbook values of one run from passing to the next.
    tituloFalha = kTituloPadrao;
    exportacao.reset();
    std::optional<Ampulheta> ampulheta;
    // The run's progress window lets the program work meanwhile: the form stays until the run ends.
    FormularioOcupado ocupado(this);
    try {
        ampulheta.emplace();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        // The callback only describes the report: file, parameters, selection and headings. It
        // comes after the reset, which would otherwise wipe what it sets, and inside the try, so
        // an exception from it is shown like a failure of the run.
        monta(r);
        if (chkExcel && chkExcel->isChecked()) {
            // The test is whether the callback stored a list, not whether the list has entries: an
            // empty one still replaces the preview's values.
            if (exportacao)
                exportaComValores(r, *exportacao);
            else
                ExportaRelatorioExcel(r.pedido());
        } else {
            r.executa(window());
        }
    } catch (const std::exception& e) {
        if (ampulheta)
            ampulheta->restaura();
        // The title is read at this point, so a callback that sets tituloFalha before throwing has
        // its own title on the message.
        mostraFalha(e, tituloFalha);
    }
}

}  // namespace qv
