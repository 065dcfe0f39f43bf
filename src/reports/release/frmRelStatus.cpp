/*
 * Lists the units not yet completed of one or more lines at one depot, filtered by structure
 * status, machinery status, type, size, kind and cargo. Both status lists start with fixed names
 * that have no codes and are refilled from the database when dropped down, so a chosen status may
 * or may not carry its code. visualizar leaves that difference to codigoDoStatus, which looks the
 * code up by name when the entry has none. The kind letter, E for structure or M for machinery,
 * must be the same when a list is filled and when its code is looked up.
 */
#include "reports/release/frmRelStatus.h"

#include "common/Banco.h"
#include "common/Log.h"
#include "common/Prompt.h"
#include "reports/release/ListaComCodigo.h"
#include "reports/stock/ParDependente.h"
#include "shell/Formularios.h"
#include "shell/Relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qv {

namespace {

// What both status lists hold before their first drop-down: names without codes.
const QStringList kStatusIniciais = {
    QStringLiteral("Aguardando Vistoria"),
    QStringLiteral("Disponivel"),
    QStringLiteral("Aguardando Lavar"),
    QStringLiteral("Aguardando Aut. Rep. Estrutura"),
    QStringLiteral("Aguardando Ent. Rep. Estrutura"),
    QStringLiteral("Em Reparo de Estrutura"),
    QStringLiteral("Aguardando P.T.I"),
    QStringLiteral("Em P.T.I."),
    QStringLiteral("Aguardando Aut. Rep. Maquinario"),
    QStringLiteral("Aguardando Ent. Rep. Maquinario"),
    QStringLiteral("Em Reparo de Maquinario"),
    QStringLiteral("Off-Hire"),
};

void poeStatusIniciais(ComboNome* c)
{
    // Keeps the combo's signals from reaching any slot while its content is replaced.
    QSignalBlocker b(c);
    c->clear();
    c->addItems(kStatusIniciais);
    // Adding items to an empty combo makes the first one current. Without this reset the form
    // would open with "Aguardando Vistoria" chosen, and visualizar would filter by it.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

}  // namespace

frmRelStatus::frmRelStatus(QWidget* pai)
    : FormRelatorioFiltros(QStringLiteral("frmRelStatus"), QStringLiteral("Relatorio por Status"), QStringLiteral("Relatório"), pai)
{
    lstProcessos = armadores(QStringLiteral("Armador"));
    deposito_ = parDeposito();
    cboStatus = new ComboNome(this);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    linha(QStringLiteral("Status Estrutura"), cboStatus);
    cboStatusMaq = new ComboNome(this);
    cboStatusMaq->setObjectName(QStringLiteral("cboStatusMaq"));
    linha(QStringLiteral("Status Maquinario"), cboStatusMaq);
    tipo_ = par("txtTpCntr", "cboTpCntr", QStringLiteral("Tipo "),
                {QStringLiteral("CNTR_TYPE"), QStringLiteral("TYPE_CODE"), QStringLiteral("TYPE_NOME"), QStringLiteral("TYPE_ID")});
    cboTamanho = lista("cboTamanho", QStringLiteral("Tamanho"), {QString(), QStringLiteral("20"), QStringLiteral("40")});
    cboTipoCont = lista("cboTipoCont", QStringLiteral("Tipo Cont."), itensTipoCont());
    txtCodCarga = new QLineEdit(this);
    txtCodCarga->setObjectName(QStringLiteral("txtCodCarga"));
    txtCodCarga->setMaximumWidth(110);
    cboTipoCarga = new ComboComRequisito(this);
    cboTipoCarga->setObjectName(QStringLiteral("cboTipoCarga"));
    linha(QStringLiteral("Tipo Carga"), txtCodCarga, cboTipoCarga);
    // The cargo pair receives a function instead of a list of ids because the lines are not even
    // loaded at this point; each call returns the lines selected at that moment.
    carga_ = parCargaDasLinhas(txtCodCarga, cboTipoCarga, [this] { return lstProcessos->ids(); });
    chkAvaPesada = marca("chkAvaPesada", QStringLiteral("Heavy Damage"));
    excel();
    cmdSelec = botao("cmdSelec", QStringLiteral("Sel.Todos"));
    cmdLimpar = botao("cmdLimpar", QStringLiteral("&Limpar"));
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Visualizar"));
    cmdSair = botao("cmdSair", QStringLiteral("&Sair"));
    connect(cmdSelec, &QPushButton::clicked, lstProcessos, &ListaArmadores::selecionaTodos);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmRelStatus::limpa);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRelStatus::visualizar);
    connect(cmdSair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    // Each drop-down queries again, so the list follows the text typed at the time.
    connect(cboStatus, &ComboNome::abrindoLista, this, [this] { carregaStatus(cboStatus, QLatin1Char('E')); });
    connect(cboStatusMaq, &ComboNome::abrindoLista, this, [this] { carregaStatus(cboStatusMaq, QLatin1Char('M')); });

    posiciona(Posicao::Centro);
    // The database's statuses, with their codes, replace these at the first drop-down.
    poeStatusIniciais(cboStatus);
    poeStatusIniciais(cboStatusMaq);
    // A failure to load the lines is shown but does not stop the constructor: the depot is still
    // selected and the form opens.
    try {
        lstProcessos->carrega(dados::FiltroLinhas::InternetEmUso);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
    selecionaDepositoDoUsuario(deposito_);
}

// Text already in the combo, without single quotes, goes to the query, and the list is then
// replaced by the statuses found, this time with their codes.
void frmRelStatus::carregaStatus(ComboNome* combo, QChar tipo)
{
    try {
        preencheComCodigo(combo, dados::tiposDeStatus(banco(), tipo, combo->currentText().remove(QLatin1Char('\''))), false, true);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

// Gives the code of the chosen status, from the entry itself or else by a query. Unlike
// carregaStatus it catches nothing, so a database error passes to the caller.
QString frmRelStatus::codigoDoStatus(const ComboNome* combo, QChar tipo)
{
    // An entry from the opening names has no data under this role, so the variant is invalid and
    // the search by name below takes over.
    const QVariant codigo = combo->itemData(combo->currentIndex(), kPapelCodigo);
    if (codigo.isValid())
        return codigo.toString();
    // A name of the list the form opens with, picked before the list was dropped down, carries no
    // code: the status of that name and kind filters then.
    const QString nome = combo->currentText();
    // Only a name equal in full, ignoring case, is accepted: "Disponivel" matches "DISPONIVEL" but
    // not a longer name containing it. The first match wins, and with none the code returned is
    // empty.
    for (const dados::ItemDeLista& i : dados::tiposDeStatus(banco(), tipo, nome))
        if (i.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i.codigo;
    return {};
}

// The status lists are left without items, and the opening names do not come back; the next
// drop-down fills them from the database.
void frmRelStatus::limpa()
{
    for (ComboNome* c : {cboStatus, cboStatusMaq}) {
        c->clear();
        c->setEditText(QString());
    }
    tipo_.limpa();
    deposito_.limpa();
    carga_->limpa();
    cboTamanho->setCurrentIndex(-1);
    cboTipoCont->setCurrentIndex(-1);
    chkAvaPesada->setChecked(false);
    chkExcel->setChecked(false);
    lstProcessos->desmarca();
}

void frmRelStatus::visualizar()
{
    if (!deposito_.escolhido()) {
        aviso(QStringLiteral("Por favor selecione o Deposito !"));
        return;
    }
    // The selected lines are read once, before roda, and the same list goes into the report's
    // parameter.
    const QVariantList linhas = lstProcessos->ids();
    if (linhas.isEmpty()) {
        aviso(QStringLiteral("Por favor informe o cliente !"));
        return;
    }
    roda([&](report::ControleRelatorio& r) {
        const QString empresa = NomeEmpresa();
        const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString deposito = deposito_.texto().toUpper().trimmed();
        // A status counts as chosen by its index alone. Text typed without picking an entry
        // neither filters nor appears in the heading.
        const bool estrutura = cboStatus->currentIndex() >= 0;
        const bool maquinario = cboStatusMaq->currentIndex() >= 0;
        QString nomes;
        if (estrutura)
            nomes = cboStatus->currentText().toUpper().trimmed();
        // Two statuses are joined for the heading: "Disponivel" and "Em P.T.I." give "DISPONIVEL -
        // EM P.T.I.". One alone appears without the dash.
        if (maquinario)
            nomes = estrutura ? nomes + QStringLiteral(" - ") + cboStatusMaq->currentText().toUpper().trimmed()
                              : cboStatusMaq->currentText().toUpper().trimmed();

        r.defineArquivo(report::caminhoRelatorio(QStringLiteral("RelInvent_Sigla")));
        // Linhas holds a list, hence "in" rather than "=". Rows with a null ESMT_ULT_REV are let
        // through explicitly, since comparing with 1 alone would not accept them; the brackets
        // keep that "or" from loosening the other conditions.
        QString s = QStringLiteral(" {V_FIFO_INSTRUCAO.ARM_ID} in {?Linhas}  and {V_FIFO_INSTRUCAO.CRUN_COMPLETED}='F'"
                                   " AND ( isnull({V_FIFO_INSTRUCAO.ESMT_ULT_REV}) or {V_FIFO_INSTRUCAO.ESMT_ULT_REV}=1 ) ");
        r.defineParametro(QStringLiteral("Linhas"), linhas);
        if (estrutura) {
            s += QStringLiteral(" and {V_FIFO_INSTRUCAO.CRUN_STATUS}={?StatusEstrutura}");
            // This call may query the database while the report is being defined, when the chosen
            // name came from the opening list.
            r.defineParametro(QStringLiteral("StatusEstrutura"), codigoDoStatus(cboStatus, QLatin1Char('E')));
        }
        if (maquinario) {
            s += QStringLiteral(" and {V_FIFO_INSTRUCAO.CRUN_STATUS_MAQ}={?StatusMaquinario}");
            r.defineParametro(QStringLiteral("StatusMaquinario"), codigoDoStatus(cboStatusMaq, QLatin1Char('M')));
        }
        if (tipo_.escolhido()) {
            s += QStringLiteral(" and {V_FIFO_INSTRUCAO.TYPE_ID}={?IdTipo}");
            r.defineParametro(QStringLiteral("IdTipo"), tipo_.id());
        }
        if (!cboTamanho->currentText().trimmed().isEmpty()) {
            s += QStringLiteral(" AND {V_FIFO_INSTRUCAO.TYPE_TAM} = {?Tamanho}");
            r.defineParametro(QStringLiteral("Tamanho"), qlonglong(cboTamanho->currentText().trimmed().toInt()));
        }
        if (carga_->temEscolha()) {
            s += QStringLiteral(" AND {V_FIFO_INSTRUCAO.CARG_ID} = {?IdCarga}");
            r.defineParametro(QStringLiteral("IdCarga"), carga_->id().toLongLong());
        }
        // All the fields of this report belong to one view, so its name is passed here for the
        // kind clause as well.
        s += clausulaTipoCont(cboTipoCont->currentIndex(), QStringLiteral("V_FIFO_INSTRUCAO"));
        if (chkAvaPesada->isChecked())
            s += QStringLiteral(" AND {V_FIFO_INSTRUCAO.CRUN_HDAMAGE} = 1 ");
        s += QStringLiteral(" and {V_FIFO_INSTRUCAO.DEPOT_ID}={?IdDeposito}");
        r.defineParametro(QStringLiteral("IdDeposito"), deposito_.id());
        r.defineSelecao(s);
        r.defineValorFormula(QStringLiteral("Deposito"), deposito);
        r.defineValorFormula(QStringLiteral("Empresa"), empresa);
        r.defineValorFormula(QStringLiteral("DtInicial"), hoje);
        // The preview's formula is set only when a status was chosen, whereas the export list
        // below always has the NOME_STATUS entry, empty if there was none.
        if (estrutura || maquinario)
            r.defineValorFormula(QStringLiteral("NOME_STATUS"), nomes);
        r.defineTituloJanela(QStringLiteral("Relatorio de STATUS dos Conteineres "));
        exportacao = QList<std::pair<QString, QVariant>>{
            {QStringLiteral("Empresa"), empresa},   {QStringLiteral("DtInicial"), hoje},
            {QStringLiteral("NOME_STATUS"), nomes}, {QStringLiteral("Deposito"), deposito},
            {QStringLiteral("Cliente"), lstProcessos->nomeSelecionado()},
        };
    });
}

}  // namespace qv
