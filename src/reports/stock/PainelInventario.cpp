/*
 * Gathers the choices for a stock inventory at one reference date and runs them as a report or an
 * Excel export. The constructor reworks the frame it inherits, and padroes fills the date and the
 * two status lists. On visualizar the controls are read into an Escolhas, which selecao turns into
 * the selection text. The clause methods return pieces of such text and, where a piece refers to a
 * parameter, set it in the controller handed to them. That controller must therefore be reset
 * before the selection is built.
 */
#include "reports/stock/PainelInventario.h"

#include "common/Ampulheta.h"
#include "common/Gravacao.h"
#include "common/Banco.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "reports/frame/Filtros.h"
#include "reports/stock/ParDependente.h"
#include "reports/stock/dados/Estoque.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

// Starts with no entry picked: index -1 is a state of its own, apart from index 0, and the code
// that reads these combos has to cope with both.
QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->setCurrentIndex(-1);
    return c;
}

QListWidget* listaMarcavel(QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setAccessibleName(rotulo);
    // The entries are padded into columns by entrada, and the columns line up only in a
    // fixed-pitch font; the style hint asks for a monospaced substitute where Courier is absent.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::Monospace);
    courier.setFixedPitch(true);
    l->setFont(courier);
    l->setMinimumHeight(160);
    return l;
}

// An entry of the three lists: the id in three digits, the code in five, the name.
QString entrada(qint64 id, const QString& codigo, const QString& nome)
{
    // Id 7, code ABC and name Norte give " 007 |ABC   |Norte". An id above 999 shows just its last
    // three digits and a code longer than five characters is cut, so the id has to be read from
    // the item's UserRole data, not from this text. The two bars matter too: visualizar splits a
    // line's entry on them.
    return QLatin1Char(' ') + (QStringLiteral("000") + QString::number(id)).right(3) + QStringLiteral(" |") +
           codigo.trimmed().leftJustified(5, QLatin1Char(' '), true) + QStringLiteral(" |") + nome.trimmed();
}

// With the view V and the column ARM_ID this gives {V.ARM_ID}, the form for a field of the report;
// a parameter is written {?Name} instead.
QString campo(const QString& visao, const char* coluna)
{
    return QLatin1Char('{') + visao + QLatin1Char('.') + QLatin1String(coluna) + QLatin1Char('}');
}

}  // namespace

PainelInventario::PainelInventario(QWidget* pai) : FormRelatorio(pai)
{
    // One reference date instead of the frame's period.
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbldtpDtInicial")))
        l->setText(QStringLiteral("Data Ref"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbldtpDtFinal")))
        l->hide();
    dtpDtFinal->hide();

    // The line list moves into the first of three tabs; the other two hold the statuses in stock.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    if (auto* fra = findChild<QGroupBox*>(QStringLiteral("fraArmadores")))
        fra->hide();
    // addTab gives the list a new parent, so it shows in its tab although the group box is hidden.
    // It stays the same widget, and lstProcessos goes on serving as the source of the chosen
    // lines.
    SSTab1->addTab(lstProcessos, QStringLiteral("Armador"));
    lstProcessos->setAccessibleName(QStringLiteral("Armador"));
    lstStatusEstrutura = listaMarcavel(this, "lstStatusEstrutura", QStringLiteral("Status Estrutura"));
    lstStatusMaquinario = listaMarcavel(this, "lstStatusMaquinario", QStringLiteral("Status Maquinário"));
    SSTab1->addTab(lstStatusEstrutura, QStringLiteral("Status Estrutura"));
    SSTab1->addTab(lstStatusMaquinario, QStringLiteral("Status Maquinário"));

    txtCodTipoCntr = new QLineEdit(this);
    txtCodTipoCntr->setObjectName(QStringLiteral("txtCodTipoCntr"));
    txtCodTipoCntr->setMaximumWidth(90);
    cboTipoCntr = new ComboNome(this);
    cboTipoCntr->setObjectName(QStringLiteral("cboTipoCntr"));
    cboTipoCntr->setAccessibleName(QStringLiteral("Tipo Cont."));
    txtCodCarga = new QLineEdit(this);
    txtCodCarga->setObjectName(QStringLiteral("txtCodCarga"));
    txtCodCarga->setMaximumWidth(90);
    cboTipoCarga = new ComboComRequisito(this);
    cboTipoCarga->setObjectName(QStringLiteral("cboTipoCarga"));
    cboTipoCarga->setAccessibleName(QStringLiteral("Tipo Carga"));
    // The order is a contract: visualizar stores the bare index, and clausulaTipoUnidade maps 1, 2
    // and 3 to its conditions. A new entry in the middle would shift the meaning of those after
    // it.
    cboTipoCont = lista(this, "cboTipoCont", {QStringLiteral("TODOS"), QStringLiteral("REEFER"), QStringLiteral("DRY"), QStringLiteral("GENSET")});
    // The blank first entry lets the user take a size back; its empty text leads to no size
    // clause, just as an unpicked combo does.
    cboTamanho = lista(this, "cboTamanho", {QString(), QStringLiteral("20"), QStringLiteral("40")});
    cboTestado = lista(this, "cboTestado", itensTestado(true));
    cboClass = new ComboNome(this);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    cboClass->setAccessibleName(QStringLiteral("Classificação da Avaria"));
    cboClass->addItems({QStringLiteral("DM1"), QStringLiteral("DM2"), QStringLiteral("DM3"), QStringLiteral("DM4"), QStringLiteral("DM5")});
    cboClass->setCurrentIndex(-1);
    chkCA = new QCheckBox(QStringLiteral("Unidade com CA"), this);
    chkCA->setObjectName(QStringLiteral("chkCA"));

    QGridLayout* g = areaFiltros();
    g->addWidget(rotulo(QStringLiteral("Tipo Cont."), txtCodTipoCntr), 0, 0);
    g->addWidget(txtCodTipoCntr, 0, 1);
    g->addWidget(cboTipoCntr, 0, 2, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Tipo Carga"), txtCodCarga), 1, 0);
    g->addWidget(txtCodCarga, 1, 1);
    g->addWidget(cboTipoCarga, 1, 2, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Tamanho"), cboTamanho), 2, 0);
    g->addWidget(cboTamanho, 2, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo Cont."), cboTipoCont), 2, 2);
    g->addWidget(cboTipoCont, 2, 3);
    g->addWidget(rotulo(QStringLiteral("Testado para"), cboTestado), 3, 0);
    g->addWidget(cboTestado, 3, 1);
    g->addWidget(rotulo(QStringLiteral("Classificação da Avaria"), cboClass), 3, 2);
    g->addWidget(cboClass, 3, 3);
    g->addWidget(chkCA, 4, 0, 1, 2);
    g->addWidget(SSTab1, 6, 0, 1, 4);

    // No condition is given here, unlike for the cargo types below, which depend on the marked
    // lines.
    tipoCntr_ = new ParCodigoNome(txtCodTipoCntr, cboTipoCntr,
                                  {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    // The cargo types of the marked lines (a type linked to several of them is listed once for each).
    carga_ = parCargaDasLinhas(txtCodCarga, cboTipoCarga, [this] { return idsLinhasSelecionadas(); });

    // Each call places its second widget right after its first, so the calls run in the order of
    // the chain; a new control needs both of its neighbours' calls changed.
    setTabOrder(txtDepot, cboDepot);
    setTabOrder(cboDepot, txtCodTipoCntr);
    setTabOrder(txtCodTipoCntr, cboTipoCntr);
    setTabOrder(cboTipoCntr, txtCodCarga);
    setTabOrder(txtCodCarga, cboTipoCarga);
    setTabOrder(cboTipoCarga, cboTamanho);
    setTabOrder(cboTamanho, cboTipoCont);
    setTabOrder(cboTipoCont, cboTestado);
    setTabOrder(cboTestado, cboClass);
    setTabOrder(cboClass, chkCA);
}

void PainelInventario::padroes()
{
    dtpDtInicial->setDate(dataInicial());
    // One try covers both loads: if the first throws, the second is not attempted and the failure
    // is shown once. The form itself stays open with the date already set.
    try {
        CarregaStatusEstrutura();
        CarregaStatusMaquinario();
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void PainelInventario::CarregaStatusEstrutura()
{
    // Cleared before the query runs, so a reload does not double the entries and a failing query
    // leaves the list empty rather than stale.
    lstStatusEstrutura->clear();
    // An item built with the list as its parent adds itself to it and belongs to it, so nothing
    // has to delete it here. The full id travels in UserRole, from where visualizar takes it to
    // look up the status code.
    for (const dados::StatusEmEstoque& s : dados::statusEmEstoque(banco(), QLatin1Char('E')))
        (new QListWidgetItem(entrada(s.id, s.codigo, s.nome), lstStatusEstrutura))->setData(Qt::UserRole, s.id);
}

void PainelInventario::CarregaStatusMaquinario()
{
    lstStatusMaquinario->clear();
    for (const dados::StatusEmEstoque& s : dados::statusEmEstoque(banco(), QLatin1Char('M')))
        (new QListWidgetItem(entrada(s.id, s.codigo, s.nome), lstStatusMaquinario))->setData(Qt::UserRole, s.id);
}

void PainelInventario::DesmarcaListas()
{
    for (QListWidget* l : {lstProcessos, lstStatusEstrutura, lstStatusMaquinario})
        l->clearSelection();
}

void PainelInventario::limpa()
{
    FormRelatorio::limpa();
    parDeposito()->limpa();
    tipoCntr_->limpa();
    carga_->limpa();
    // The cast gives the braced list a single element type. An editable combo can hold typed text
    // with no entry picked, so its text is emptied as well as its index.
    for (QComboBox* c : {cboTamanho, cboTipoCont, cboTestado, static_cast<QComboBox*>(cboClass)}) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    chkCA->setChecked(false);
    DesmarcaListas();
    SSTab1->setCurrentIndex(0);
}

void PainelInventario::visualizar()
{
    // The checks stand before anything is read or reset, and each one ends the run by itself. The
    // depot and at least one line are required, which lets clausulaDeposito and clausulaLinhas do
    // without a test for a missing choice.
    if (!verificaProprias())
        return;
    if (!parDeposito()->temEscolha()) {
        aviso(QStringLiteral("Por favor informar o Deposito !"));
        return;
    }
    Escolhas e;
    e.linhas = idsLinhasSelecionadas();
    if (e.linhas.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    // Declared outside the try so that the handler can reach it, and left empty until the choices
    // have been read; a failure before that point has nothing to restore.
    std::optional<Ampulheta> ampulheta;
    // The run's progress window lets the program work meanwhile: the form stays until the run ends.
    FormularioOcupado ocupado(this);
    try {
        // The name is taken only when a single line is marked; with several it stays empty. For "
        // 007 |ABC   |Norte" the section from piece 2 onward is "Norte", and a bar inside the name
        // would be kept, since the section runs to the end of the text.
        if (e.linhas.size() == 1) {
            // The name is the third piece of the marked entry.
            for (QListWidgetItem* item : lstProcessos->selectedItems())
                e.nomeLinha = item->text().section(QLatin1Char('|'), 2).trimmed();
        }
        for (int i = 0; i < lstStatusEstrutura->count(); ++i) {
            if (!lstStatusEstrutura->item(i)->isSelected())
                continue;
            // Set before the lookup, so a marked status counts even when its code is not found.
            // With two marked and one code gone, the report is limited to the other; with both
            // gone the list is empty but the flag still tells clausulasStatus to restrict.
            e.estruturaMarcada = true;
            if (const auto codigo = dados::codigoDoStatus(banco(), lstStatusEstrutura->item(i)->data(Qt::UserRole).toLongLong()))
                e.estrutura.append(*codigo);
        }
        for (int i = 0; i < lstStatusMaquinario->count(); ++i) {
            if (!lstStatusMaquinario->item(i)->isSelected())
                continue;
            e.maquinarioMarcado = true;
            if (const auto codigo = dados::codigoDoStatus(banco(), lstStatusMaquinario->item(i)->data(Qt::UserRole).toLongLong()))
                e.maquinario.append(codigo->trimmed());
        }
        e.deposito = parDeposito()->id().toLongLong();
        e.nomeDeposito = cboDepot->currentText().toUpper().trimmed();
        e.referencia = dtpDtInicial->date();
        e.tamanho = cboTamanho->currentText().trimmed();
        // Without a pick the id stays an invalid QVariant, which is what clausulaTipo tests. The
        // cargo below works the same way, with its name read only alongside a real pick.
        if (tipoCntr_->temEscolha())
            e.tipo = tipoCntr_->id().toLongLong();
        if (carga_->temEscolha()) {
            e.carga = carga_->id().toLongLong();
            e.nomeCarga = cboTipoCarga->currentText().trimmed();
        }
        e.tipoUnidade = cboTipoCont->currentIndex();
        e.testado = cboTestado->currentIndex();
        e.comCA = chkCA->isChecked();
        // Text typed into the class combo without picking an entry counts as no class, and
        // clausulaClasse then adds nothing.
        if (cboClass->currentIndex() >= 0)
            e.classe = cboClass->currentText().trimmed();

        const QString empresa = NomeEmpresa();
        ampulheta.emplace();
        report::ControleRelatorio& r = report::CSTRELATORIO();
        r.reinicia();
        r.defineArquivo(report::caminhoRelatorio(nomeRelatorio()));
        // Building the text also sets the parameters it names in r, so the reset has to come
        // before this call and not between it and the run.
        r.defineSelecao(selecao(e, r));
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("DtInicial"), e.referencia.toString(QStringLiteral("dd/MM/yyyy")));
        // The heading reads "- <cargo>" and the class, or one blank for either when none is chosen.
        if (enviaCarga())
            r.defineValorFormula(QStringLiteral("TpCarga"), e.carga.isValid() ? QStringLiteral("- ") + e.nomeCarga : QStringLiteral(" "));
        r.defineValorFormula(QStringLiteral("Deposito"), e.nomeDeposito);
        const QString testado = textoTestado(e.testado);
        // The report is sent a single blank in place of an empty text; the Excel branch puts the
        // bare text back.
        r.defineValorFormula(QStringLiteral("Testado"), testado.isEmpty() ? QStringLiteral(" ") : testado);
        if (enviaNomeCliente())
            r.defineValorFormula(QStringLiteral("NOME_CLIENTE"), e.nomeLinha);
        formulasProprias(e, r);
        r.defineTituloJanela(tituloJanela());

        if (chkExcel->isChecked()) {
            // The workbook takes the cargo box's text bare (also a text typed without a pick) and the
            // class as it is (nothing without one).
            report::Pedido p = r.pedido();
            // Removed first so that a report which takes no cargo heading has no such value in the
            // workbook either; it is inserted again only under the same enviaCarga test as above.
            p.valores.remove(QStringLiteral("TpCarga"));
            if (enviaCarga())
                p.valores.insert(QStringLiteral("TpCarga"), cboTipoCarga->currentText().trimmed());
            p.valores.insert(QStringLiteral("Testado"), testado);
            ExportaRelatorioExcel(p);
        } else {
            r.executa(window());
        }
    } catch (const std::exception& ex) {
        // Restored before the message, which would otherwise be shown while the run's wait state
        // is still on.
        if (ampulheta)
            ampulheta->restaura();
        mostraFalha(ex);
    }
}

// ---------------------------------------------------------------------------------------------------
// Clauses

QString PainelInventario::clausulaLinhas(const QString& visao, const Escolhas& e, report::ControleRelatorio& r, const QString& inicio)
{
    r.defineParametro(QStringLiteral("Linhas"), e.linhas);
    // The caller supplies what goes in front through inicio, as this piece adds no AND of its own.
    // With an empty inicio and the view V it reads "{V.ARM_ID} in {?Linhas} ", and the whole list
    // of ids goes in as one parameter.
    return inicio + campo(visao, "ARM_ID") + QStringLiteral(" in {?Linhas} ");
}

QString PainelInventario::clausulaTamanho(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    if (e.tamanho.isEmpty())
        return {};
    // The parameter is sent as a number, so "40" becomes 40. It is set only when the clause is
    // written, which keeps the text and the parameters in step; the type, cargo and class clauses
    // follow the same rule.
    r.defineParametro(QStringLiteral("Tamanho"), qlonglong(e.tamanho.toInt()));
    return QStringLiteral(" AND ") + campo(visao, "TYPE_TAM") + QStringLiteral(" = {?Tamanho}");
}

QString PainelInventario::clausulaTipo(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    if (!e.tipo.isValid())
        return {};
    r.defineParametro(QStringLiteral("IdTipo"), e.tipo);
    return QStringLiteral(" AND ") + campo(visao, "TYPE_ID") + QStringLiteral(" = {?IdTipo}");
}

QString PainelInventario::clausulaCarga(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    if (!e.carga.isValid())
        return {};
    r.defineParametro(QStringLiteral("IdCarga"), e.carga);
    return QStringLiteral(" AND ") + campo(visao, "CARG_ID") + QStringLiteral(" = {?IdCarga}");
}

QString PainelInventario::clausulaDeposito(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    r.defineParametro(QStringLiteral("IdDeposito"), e.deposito);
    return QStringLiteral(" AND ") + campo(visao, "DEPOT_ID") + QStringLiteral(" = {?IdDeposito}");
}

QString PainelInventario::clausulasStatus(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    // Marked statuses whose codes are all gone still restrict the report: to no status (a code no
    // unit carries).
    const auto codigos = [](const QStringList& l) { return QVariant(l.isEmpty() ? QStringList{QString()} : l).toList(); };
    QString s;
    // The two lists restrict separately: marks within one list are alternatives, while marks in
    // both ask a unit to match on CRUN_STATUS and on CRUN_STATUS_MAQ.
    if (e.estruturaMarcada || !e.estrutura.isEmpty()) {
        r.defineParametro(QStringLiteral("StatusEstrutura"), codigos(e.estrutura));
        s += QStringLiteral(" and ") + campo(visao, "CRUN_STATUS") + QStringLiteral(" in {?StatusEstrutura} ");
    }
    if (e.maquinarioMarcado || !e.maquinario.isEmpty()) {
        r.defineParametro(QStringLiteral("StatusMaquinario"), codigos(e.maquinario));
        s += QStringLiteral(" and ") + campo(visao, "CRUN_STATUS_MAQ") + QStringLiteral(" in {?StatusMaquinario} ");
    }
    return s;
}

QString PainelInventario::clausulaTipoUnidade(const QString& visao, const Escolhas& e)
{
    switch (e.tipoUnidade) {
    case 1:
        return QStringLiteral(" AND ") + campo(visao, "TYPE_TIPO") + QStringLiteral(" ='R' ");
    case 2:
        return QStringLiteral(" AND ") + campo(visao, "TYPE_TIPO") + QStringLiteral(" ='S' ");
    case 3:
        // The parentheses keep the OR inside this clause; without them it would split the chain of
        // ANDs around it, and units with the second code would escape the other filters.
        return QStringLiteral(" AND ( ") + campo(visao, "TYPE_CODE") + QStringLiteral(" ='GENS' OR ") + campo(visao, "TYPE_CODE") +
               QStringLiteral(" ='GEN') ");
    default:
        return {};
    }
}

QString PainelInventario::clausulaCA(const QString& visao, const Escolhas& e)
{
    // Compares with a fixed value and so needs no parameter; an unticked box means no restriction,
    // not only units without the mark.
    return e.comCA ? QStringLiteral(" AND ") + campo(visao, "CNTR_CA") + QStringLiteral("='T' ") : QString();
}

QString PainelInventario::clausulaClasse(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    if (e.classe.isEmpty())
        return {};
    r.defineParametro(QStringLiteral("Classe"), e.classe);
    return QStringLiteral(" and ") + campo(visao, "TIPO_AVAR") + QStringLiteral("={?Classe} ");
}

QString PainelInventario::clausulaData(const QString& visao, const Escolhas& e, report::ControleRelatorio& r)
{
    r.defineParametro(QStringLiteral("DataRef"), e.referencia);
    // Has no leading AND, so it has to open the selection or be joined by the caller. The
    // comparison includes the reference date itself.
    return campo(visao, "DATA_IN") + QStringLiteral("<= {?DataRef}");
}

QString PainelInventario::clausulaTestado(const QString& visao, const Escolhas& e, bool trintaAte32)
{
    // The qv:: is needed: inside the class the bare name finds this member first and hides the
    // namespace function of the same name. textoTestado below needs it for the same reason, where
    // the bare call would recurse without end.
    return qv::clausulaTestado(e.testado, campo(visao, "CNTR_PAYLOAD"), trintaAte32);
}

QString PainelInventario::textoTestado(int indice)
{
    return qv::textoTestado(indice);
}

}  // namespace qv
