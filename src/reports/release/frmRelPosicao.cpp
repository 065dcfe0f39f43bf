/*
 * Builds the daily position report from one of two sources, chosen by the status list: the rented
 * units' view when it reads LOCADO, the CNTR_RUN, CNTR_TYPE and CONTAINER tables otherwise. The
 * constructor lays out the filters, two of which query on demand: the line's list and the service
 * request's code and list. A request search needs a line chosen first, since it looks only among
 * that line's requests. In visualizar each filter adds a clause to one selection string and
 * defines the parameter that clause names, so the two must be kept together.
 */
#include "reports/release/frmRelPosicao.h"

#include "common/Banco.h"
#include "common/Log.h"
#include "common/ParCodigoNome.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "reports/release/ListaComCodigo.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace qv {

namespace {

// The same text fills the status list, picks the opening status and is compared in visualizar, so
// the three cannot drift apart.
const QString kLocado = QStringLiteral("LOCADO");
const QString kLinhasAtivas = QStringLiteral("ARM_ATIVO='T'");
const QString kLinhasDaLista = QStringLiteral("ARM_ATIVO='T' AND ARM_INTERNET='T'");

// The minimum stay as the box reads: its leading number ("2,5X" reads 2.5, nothing reads 0).
double estadia(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d*(?:[.,]\\d*)?)"));
    // The leading "0" lets every input match a digit: "2,5X" becomes "02,5X", of which "02,5" is
    // captured and read as 2.5; ",5" reads 0.5; an empty box reads 0.
    QString n = re.match(QStringLiteral("0") + texto.trimmed()).captured(1);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble();
}

}  // namespace

frmRelPosicao::frmRelPosicao(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelPosicao"), QStringLiteral("Relatório de Posição Diaria"), QStringLiteral("Dados do Relatório"),
                           pai)
{
    dtpDtInicial = data("dtpDtInicial", QStringLiteral("Data Ref"));
    cboTpRelatorio = lista("cboTpRelatorio", QStringLiteral("Tp Relatório"), {QStringLiteral("SIMPLIFICADO"), QStringLiteral("COMPLETO")});
    // The line's code box takes every active line; its list offers only the lines marked for the
    // internet: the pair's condition is the list's while the list fills, the code box's otherwise.
    cliente_.caixa = new QLineEdit(this);
    cliente_.caixa->setObjectName(QStringLiteral("txtCodCliente"));
    cliente_.caixa->setMaximumWidth(110);
    cliente_.combo = new ComboNome(this);
    cliente_.combo->setObjectName(QStringLiteral("cboCliente"));
    cliente_.combo->setAccessibleName(QStringLiteral("Armador"));
    cliente_.combo->setMinimumWidth(240);
    // Qt runs slots in the order they were connected. This connection comes before the pair is
    // built and its counterpart after, so any handler the pair connects in its constructor runs
    // between the two and sees the list's condition. The lambda reads cliente_.par only when it
    // runs, so the pair need not exist yet.
    connect(cliente_.combo, &ComboNome::abrindoLista, this, [this] { cliente_.par->defineCondicao(kLinhasDaLista); });
    cliente_.par = new ParCodigoNome(cliente_.caixa, cliente_.combo,
                                     {QStringLiteral("ARMADOR"), QStringLiteral("ARM_CODE"), QStringLiteral("ARM_NOME"), QStringLiteral("ARM_ID"),
                                      kLinhasAtivas});
    // Puts the code box's condition back once the earlier handlers have run. Connected any sooner,
    // it would restore the wider condition before the list was filled.
    connect(cliente_.combo, &ComboNome::abrindoLista, this, [this] { cliente_.par->defineCondicao(kLinhasAtivas); });
    linha(QStringLiteral("Armador"), cliente_.caixa, cliente_.combo);
    tipo_ = par("txtCodTipoCntr", "cboTipoCntr", QStringLiteral("Tipo Cont."),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    cli_ = par("txtCliente", "cboCli", QStringLiteral("Cliente"),
               {QStringLiteral("CLIENTES"), QStringLiteral("CLIENTE_CODE"), QStringLiteral("CLIENTE_NOME"), QStringLiteral("CLIENTE_ID"),
                QStringLiteral("CLIENTE_ATIVO is null")});
    deposito_ = parDeposito(QString());
    filial_ = par("txtFilial", "cboFilial", QStringLiteral("Filial"),
                  {QStringLiteral("FILIAIS"), QStringLiteral("FIL_ID"), QStringLiteral("FIL_FANTASIA"), QStringLiteral("FIL_ID")});
    txtSolic = new QLineEdit(this);
    txtSolic->setObjectName(QStringLiteral("txtSolic"));
    txtSolic->setMaximumWidth(110);
    cboSolic = new ComboNome(this);
    cboSolic->setObjectName(QStringLiteral("cboSolic"));
    linha(QStringLiteral("Solic. de Serviço"), txtSolic, cboSolic);
    chkServ = marca("chkServ", QStringLiteral("Somente Serviços"));
    // The order of these entries matters: visualizar turns positions 1 to 4 into status codes, and
    // the blank at 0 means no status filter. A new entry has to be matched there.
    cboStatus = lista("cboStatus", QStringLiteral("Status"),
                      {QString(), QStringLiteral("OK"), QStringLiteral("AG.REPARO"), QStringLiteral("AVARIADOS SEM AUTORIZACAO"),
                       QStringLiteral("AG.VISTORIA"), kLocado});
    txtEstadia = caixaTexto("txtEstadia", QStringLiteral("Estadia Min."));
    filtroNumerico(txtEstadia, kTituloPadrao);
    chkAvaPesada = marca("chkAvaPesada", QStringLiteral("Heavy Damage"));
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    cboTestado = lista("cboTestado", QStringLiteral("Testado para"), itensTestado());
    // The texts are the keys of the ordering table in visualizar, so a renamed entry must be
    // renamed there too.
    cboOrderBy = lista("cboOrderBy", QStringLiteral("Ordenado por"),
                       {QStringLiteral("Container"), QStringLiteral("Tipo "), QStringLiteral("DataSaida"), QStringLiteral("Contrato"),
                        QStringLiteral("Cliente"), QStringLiteral("ValorTotal"), QStringLiteral("C.Custo")});
    excel();
    cmdVisualizar = botao("cmdVisualizar", QStringLiteral("&Visualizar"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdFechar = botao("cmdFechar", QStringLiteral("&Sair"));
    connect(cmdVisualizar, &QPushButton::clicked, this, &frmRelPosicao::visualizar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelPosicao::limpa);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    connect(cboSolic, &ComboNome::abrindoLista, this, &frmRelPosicao::carregaSolicitacoes);
    // Picking a request copies its code to the text box. An index of -1, meaning nothing is
    // chosen, leaves the typed code as it is.
    connect(cboSolic, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            txtSolic->setText(codigoEscolhido(cboSolic));
    });
    aoPerderFoco(txtSolic, [this](QWidget*) { buscaSolicitacao(); });

    posiciona(Posicao::AcimaDoCentro);
    // The form opens on yesterday, for rented units in the simplified layout. limpa sets different
    // values: today, with no status and no layout.
    dtpDtInicial->setDate(QDate::currentDate().addDays(-1));
    cboTpRelatorio->setCurrentIndex(0);
    cboStatus->setCurrentIndex(cboStatus->findText(kLocado));
    txtEstadia->setText(QStringLiteral("1"));
    cboOrderBy->setCurrentIndex(0);
}

// Runs when the code box loses focus and turns the typed code into a chosen request. With no line
// chosen or an empty box it returns without a message.
void frmRelPosicao::buscaSolicitacao()
{
    if (!cliente_.escolhido() || txtSolic->text().isEmpty())
        return;
    // The cleaned code is written back to the box before the search: " ab'12 " becomes "AB12".
    const QString codigo = txtSolic->text().toUpper().trimmed().remove(QLatin1Char('\''));
    txtSolic->setText(codigo);
    try {
        const auto s = dados::solicitacaoAbertaPorCodigo(banco(), cliente_.id(), codigo);
        // An unknown code empties both boxes before the focus returns. Leaving the box again then
        // meets the empty test at the top, so the warning does not repeat.
        if (!s) {
            aviso(QStringLiteral("Código não Cadastrado !"));
            cboSolic->setEditText(QString());
            cboSolic->setCurrentIndex(-1);
            txtSolic->clear();
            txtSolic->setFocus();
            return;
        }
        // The list is filled with just the request found and its entry is made current. That step
        // is what makes the filter work, because visualizar looks at the list's index and data,
        // not at the code box.
        preencheComCodigo(cboSolic, {*s}, true);
        cboSolic->setCurrentIndex(0);
        txtSolic->setText(s->codigo.toUpper());
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Whatever is typed in the list, less any single quotes, is passed to the query. Without a line
// the list keeps its present content.
void frmRelPosicao::carregaSolicitacoes()
{
    if (!cliente_.escolhido())
        return;
    try {
        // The list is cleared, typed text with it, before the kinds found are added.
        preencheComCodigo(cboSolic, dados::solicitacoesAbertas(banco(), cliente_.id(), cboSolic->currentText().remove(QLatin1Char('\''))),
                          false, true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// The ordering choice is left alone. With layout and status both at -1, the next visualizar takes
// the non-rented branch and the complete layout, since neither text matches the ones it compares.
void frmRelPosicao::limpa()
{
    cli_.limpa();
    dtpDtInicial->setDate(QDate::currentDate());
    cboTpRelatorio->setCurrentIndex(-1);
    cliente_.limpa();
    tipo_.limpa();
    cboTamanho->setCurrentIndex(-1);
    deposito_.limpa();
    cboStatus->setCurrentIndex(-1);
    txtEstadia->setText(QStringLiteral("1"));
    cboTipoCont->setCurrentIndex(-1);
    cboTestado->setCurrentIndex(-1);
    chkAvaPesada->setChecked(false);
    txtSolic->clear();
    chkServ->setChecked(false);
    cboSolic->clear();
    cboSolic->setEditText(QString());
    filial_.limpa();
    chkExcel->setChecked(false);
}

// Only the line is compulsory. Each other filter stays out of the selection until it is chosen.
void frmRelPosicao::visualizar()
{
    if (!cliente_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione um Armador !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        // These two flags pick one of four report files: LOCADO with COMPLETO gives
        // RelPosicao_Alocados, for example, and a blank status with SIMPLIFICADO gives
        // RelPosicaoSimp.
        const bool locado = cboStatus->currentText() == kLocado;
        const bool simplificado = cboTpRelatorio->currentText() == QStringLiteral("SIMPLIFICADO");
        r.defineArquivo(report::caminhoRelatorio(locado ? (simplificado ? QStringLiteral("RelPosicaoSimp_Alocados") : QStringLiteral("RelPosicao_Alocados"))
                                                        : (simplificado ? QStringLiteral("RelPosicaoSimp") : QStringLiteral("RelPosicao"))));
        const QString v = QStringLiteral("v_RelPosicaoSimp_Alocados");
        // Names one field for either source. The first argument is a bare column of the view, the
        // second already carries its table: campo("TYPE_TAM", "CNTR_TYPE.TYPE_TAM") gives
        // {v_RelPosicaoSimp_Alocados.TYPE_TAM} for rented units and {CNTR_TYPE.TYPE_TAM}
        // otherwise.
        auto campo = [&](const char* alocado, const char* diario) {
            return QLatin1Char('{') + (locado ? v + QLatin1Char('.') + QLatin1String(alocado) : QLatin1String(diario)) + QLatin1Char('}');
        };
        // The selection must begin with a condition, because every later clause starts with AND.
        // Rented units have none of their own, hence the always true 1=1; the other source takes
        // only runs not completed.
        QString s = locado ? QStringLiteral("1=1 ") : QStringLiteral("{CNTR_RUN.CRUN_COMPLETED}='F' ");
        s += QStringLiteral(" AND ") + campo("ARM_ID", "CNTR_RUN.ARM_ID") + QStringLiteral("={?IdArmador}");
        r.defineParametro(QStringLiteral("IdArmador"), cliente_.id());
        if (cli_.escolhido()) {
            s += QStringLiteral(" AND {v_RelPosicaoSimp_Alocados.CLIENTE_ID} ={?IdCliente}");
            r.defineParametro(QStringLiteral("IdCliente"), cli_.id());
        }
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND ") + campo("TYPE_TAM", "CNTR_TYPE.TYPE_TAM") + QStringLiteral(" = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        // The branch filter applies to rented units only; in the other reports a chosen branch has
        // no effect.
        if (locado && filial_.escolhido()) {
            s += QStringLiteral(" AND {v_RelPosicaoSimp_Alocados.FIL_ID} = {?IdFilial}");
            r.defineParametro(QStringLiteral("IdFilial"), filial_.id());
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" AND ") + campo("TYPE_ID", "CONTAINER.TYPE_ID") + QStringLiteral(" = {?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        const double dias = estadia(txtEstadia->text());
        // A minimum of 1 or less, which includes the opening "1", adds no clause. "2,5" sends 2.5
        // and keeps units whose DIAS formula is at least that. Rented units skip this filter.
        if (!locado && dias > 1) {
            s += QStringLiteral(" AND {@DIAS} >= {?Estadia}");
            r.defineParametro(QStringLiteral("Estadia"), dias);
        }
        if (deposito_.escolhido()) {
            s += QStringLiteral(" AND ") + campo("DEPOT_ID", "CNTR_RUN.DEPOT_ID") + QStringLiteral(" = {?IdDeposito}");
            r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
            r.defineValorFormula(QStringLiteral("Deposito"), deposito_.texto().trimmed());
        }
        if (!locado) {
            static const char* const codigos[] = {"OK", "AE", "AR", "WS"};
            // Subtracting 1 skips the list's blank entry: AG.VISTORIA at index 4 gives i = 3 and
            // the code WS. Blank gives -1 and no choice gives -2, and both leave the status out.
            const int i = cboStatus->currentIndex() - 1;
            if (i >= 0 && i < 4)
                s += QStringLiteral(" AND {CNTR_RUN.CRUN_STATUS} = '%1'").arg(QLatin1String(codigos[i]));
        }
        // The clause is chosen by position in the list that itensTipoCont supplied, so the two
        // functions have to agree on the order.
        s += clausulaTipoCont(cboTipoCont->currentIndex(), locado ? v : QStringLiteral("CNTR_TYPE"));
        if (!locado) {
            s += clausulaTestado(cboTestado->currentIndex(), QStringLiteral("{CONTAINER.CNTR_PAYLOAD}"));
            // With nothing chosen the formula receives a single blank rather than empty text.
            const QString testado = textoTestado(cboTestado->currentIndex());
            r.defineValorFormula(QStringLiteral("Testado"), testado.isEmpty() ? QStringLiteral(" ") : testado);
        }
        // Left unticked, the box adds no clause, so units with and without heavy damage both
        // appear.
        if (chkAvaPesada->isChecked())
            s += QStringLiteral(" AND ") + campo("CRUN_HDAMAGE", "CNTR_RUN.CRUN_HDAMAGE") + QStringLiteral(" = 1 ");
        // Text typed in the list without a pick leaves the index at -1 and does not filter. The id
        // comes from the entry's data.
        if (cboSolic->currentIndex() >= 0) {
            s += QStringLiteral(" AND ") + campo("SOLIC_ID", "CNTR_RUN.SOLIC_ID") + QStringLiteral("={?IdSolicitacao}");
            r.defineParametro(QStringLiteral("IdSolicitacao"), cboSolic->currentData().toLongLong());
        }
        // Keeps the rows that have some service request, whichever it is.
        if (chkServ->isChecked())
            s += QStringLiteral(" AND not Isnull(") + campo("SOLIC_ID", "CNTR_RUN.SOLIC_ID") + QStringLiteral(") ");
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("DTINICIAL"), dtpDtInicial->date());
        r.defineValorFormula(QStringLiteral("EMPRESA"), empresa);
        if (locado && filial_.escolhido())
            r.defineValorFormula(QStringLiteral("FILIAL"), QStringLiteral("Filial: ") + filial_.texto().trimmed());
        // The ordering list is used only for rented units in the simplified layout; the other
        // three reports ignore it.
        if (locado && simplificado) {
            static const QList<std::pair<QString, QString>> ordens{
                {QStringLiteral("Container"), QStringLiteral("crun_numero")}, {QStringLiteral("Tipo "), QStringLiteral("type_code")},
                {QStringLiteral("DataSaida"), QStringLiteral("data_out")},    {QStringLiteral("Contrato"), QStringLiteral("CTT_CONTRATO")},
                {QStringLiteral("Cliente"), QStringLiteral("CLIENTE_NOME")},  {QStringLiteral("ValorTotal"), QStringLiteral("ValorTotal")},
                {QStringLiteral("C.Custo"), QStringLiteral("CCUSTO")},
            };
            // The list's own text, trailing blank included ("Tipo ").
            const QString escolha = cboOrderBy->currentText();
            // The choice is compared as it stands and also trimmed, so "Tipo " matches with its
            // trailing blank. "C.Custo" yields +{v_RelPosicaoSimp_Alocados.CCUSTO}; a text
            // matching no entry sets no sort field.
            for (const auto& [texto, coluna] : ordens)
                if (escolha == texto || escolha.trimmed() == texto)
                    r.defineCampoOrdenacao(0, QStringLiteral("+{v_RelPosicaoSimp_Alocados.") + coluna + QLatin1Char('}'));
        }
        r.defineTituloJanela(QStringLiteral("Relatório de Posição Diaria - ") + cboTpRelatorio->currentText());
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("DtInicial"), dtpDtInicial->date()},
            {QStringLiteral("Empresa"), empresa},
        };
    });
}

}  // namespace qv
