/*
 * Shows the check-list data of a container's visit and saves the corrected version. The base form
 * runs the look-up and hands the visit to the lambda in procura, which fills the boxes, takes a
 * snapshot of the stored row and has CheckList build the tick list. grava collects the boxes and
 * ticks into one record and writes it only if that row still matches the snapshot. LimpaTela then
 * empties the screen for the next unit. The snapshot, the stored moment and the visit id must all
 * come from the same look-up, because grava combines them.
 */
#include "repair/frmRegCheckList.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Gravacao.h"
#include "common/Preenchimento.h"
#include "common/Prompt.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "registers/dados/CheckList.h"
#include "repair/TelaOficina.h"
#include "repair/ProcuraReefer.h"
#include "repair/VisitaGuardada.h"
#include "repair/dados/Oficina.h"
#include "repair/dados/Reefer.h"
#include "repair/dados/VisitaReparo.h"
#include "shell/Sessao.h"

#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

frmRegCheckList::frmRegCheckList(QWidget* parent)
    : FormTrocaVisita(parent, QStringLiteral("frmRegCheckList"), QStringLiteral("Registrar CheckList"), {.f4 = false})
{
    // The snapshot covers the columns this screen edits. procura takes it and grava compares it,
    // so a change to one of them made elsewhere in between is noticed before the write.
    retrato_ = dados::RetratoLinha(QStringLiteral("CNTR_RUN"), QStringLiteral("CRUN_ID"),
                                   {QStringLiteral("LACRE_VENT"), QStringLiteral("LACRE_MAQUINA"), QStringLiteral("TEMPERATURA"),
                                    QStringLiteral("CRUN_DT_CHECK_LIST")});
    fill_ = new Preenchimento(this);
    monta();
    relogio();
    // Stored texts wider than a box are shown and saved back whole; the limits hold for typing.
    limitesAoDigitar(this);
}

// Puts the server's clock in the date and hour boxes, so a wrong workstation clock does not decide
// the proposed moment.
void frmRegCheckList::relogio() { mostraAgoraDoServidor(dtpStatus, rozHora); }

// fra and grade belong to the base form; this adds the check-list rows to them, then gives
// completa the list group to place.
void frmRegCheckList::monta()
{
    txtLacreMaq = novaCaixa(fra, QStringLiteral("txtLacreMaq"), 20);
    poeCampo(grade, 5, 0, QStringLiteral("Lacre Maquinario"), txtLacreMaq);
    txtLacreVent = novaCaixa(fra, QStringLiteral("txtLacreVent"), 10);
    poeCampo(grade, 5, 2, QStringLiteral("Lacre Ventilação"), txtLacreVent);
    dtpStatus = caixaDataStatus(fra);
    poeCampo(grade, 6, 0, QStringLiteral("Data"), dtpStatus);
    rozHora = oficina::mascarada(fra, QStringLiteral("rozHora"), QStringLiteral("##:##"));
    poeCampo(grade, 6, 2, QStringLiteral("Hora"), rozHora);
    txtTemp = novaCaixa(fra, QStringLiteral("txtTemp"), 10);
    filtroNumerico(txtTemp, kTituloPadrao);
    poeCampo(grade, 7, 0, QStringLiteral("Temperatura"), txtTemp);
    auto* fraLista = new QGroupBox(QStringLiteral("Relacação CheckList"), this);
    auto* vl = new QVBoxLayout(fraLista);
    lstProcessos = new QListWidget(fraLista);
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    lstProcessos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vl->addWidget(lstProcessos);

    completa({fraLista});
    // Each call puts its second widget right after its first, so the pairs must stay chained in
    // this order.
    setTabOrder(txtCntr, txtLacreMaq);
    setTabOrder(txtLacreMaq, txtLacreVent);
    setTabOrder(txtLacreVent, dtpStatus);
    setTabOrder(dtpStatus, rozHora);
    setTabOrder(rozHora, txtTemp);
    setTabOrder(txtTemp, lstProcessos);
}

// Forgetting the stored moment and the snapshot matters as much as emptying the boxes: both belong
// to the visit that was shown.
void frmRegCheckList::LimpaTela()
{
    limpaUnidade();
    fill_->novaConsulta();
    txtLacreMaq->clear();
    txtLacreVent->clear();
    txtTemp->clear();
    lstProcessos->clear();
    relogio();
    momentoGuardado_ = QDateTime();
    retrato_.esquece();
}

void frmRegCheckList::procura()
{
    const auto mostra = [&](const dados::VisitaComNomes& v, const dados::ReeferDaVisita& r, Ampulheta& ampulheta) {
        // Set on each look-up in both directions, so a unit of type S blocks the save and the next
        // unit of another type frees it again.
        cmdGravar->setEnabled(v.typeTipo != QLatin1String("S"));
        fill_->novaConsulta();
        fill_->preenche(txtLacreVent, r.lacreVent, Preenchimento::Modo::Correcao);
        fill_->preenche(txtLacreMaq, r.lacreMaquina, Preenchimento::Modo::Correcao);
        fill_->preenche(txtTemp, r.temperatura, Preenchimento::Modo::Correcao);
        // A visit without a check-list moment shows the clock, as a new check list does: nothing of the
        // visit shown before is saved on it.
        momentoGuardado_ = r.dtCheckList;
        if (r.dtCheckList.isValid())
            mostraMomento(dtpStatus, rozHora, r.dtCheckList);
        else
            relogio();
        visita_->guarda(v.crunId);
        retrato_.tira(banco(), v.crunId);
        avisaSeSaiu(v, ampulheta);
        CheckList(v.crunId);
    };
    consultaReefer(TesteNumero::SoCompleto, dados::SituacaoVisita::Qualquer, dados::kContainerNaoLocalizado, mostra);
}

// Builds one row per item returned as active and ticks those marked on the visit. A marked item
// that is not in the active list gets no row, so grava does not pass it on.
void frmRegCheckList::CheckList(qint64 crunId)
{
    lstProcessos->clear();
    db::Connection& c = banco();
    const QList<qint64> marcados = dados::itensMarcadosDaVisita(c, crunId);
    int n = 0;
    for (const dados::ItemCheckList& i : dados::itensAtivosDoCheckList(c)) {
        // The number is the position in the list, not the item's id: the third item reads " 003 |"
        // followed by its title. The id travels in UserRole, where grava reads it.
        auto* item = new QListWidgetItem(QStringLiteral(" %1 |%2").arg(++n, 3, 10, QLatin1Char('0')).arg(aparaEspacos(i.titulo)), lstProcessos);
        item->setData(Qt::UserRole, i.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(marcados.contains(i.id) ? Qt::Checked : Qt::Unchecked);
    }
}

// The checks run from the unit to the list, the visit, the date and the hour, and the first
// failure stops the save with its own message. v is filled by the checks and used by the write, so
// it is declared outside both lambdas.
void frmRegCheckList::grava()
{
    dados::CheckListVisita v;
    Gravacao(this)
        .verifica([&] {
            if (!confereNumeroInformado())
                return false;
            v.itens.clear();
            bool algum = false;
            // Rows without a tick are collected too, with false, so the write receives the state
            // of each listed item and can take a mark away.
            for (int i = 0; i < lstProcessos->count(); ++i) {
                const QListWidgetItem* it = lstProcessos->item(i);
                const bool marcado = it->checkState() == Qt::Checked;
                algum = algum || marcado;
                v.itens.append({it->data(Qt::UserRole).toLongLong(), marcado});
            }
            if (!algum) {
                aviso(QStringLiteral("Por favor Selecione algum item do CheckList !"));
                return false;
            }
            if (!confereVisita(dados::kContainerNaoLocalizado))
                return false;
            if (dataDigitadaInvalida(dtpStatus)) {
                aviso(QStringLiteral("Data Invalida !"));
                dtpStatus->setFocus(Qt::OtherFocusReason);
                return false;
            }
            const std::optional<QDateTime> momento = momentoDigitado(dtpStatus, rozHora);
            if (!momento) {
                aviso(QStringLiteral("Hora Invalida !"));
                rozHora->setFocus(Qt::OtherFocusReason);
                return false;
            }
            v.crunId = visita_->crunId();
            // A box holding only spaces is saved as a null text; any other text keeps its outer
            // spaces.
            const auto lido = [this](const QLineEdit* caixa) {
                const QString t = fill_->texto(caixa, caixa->text()).toString();
                return t.trimmed().isEmpty() ? QString() : t;
            };
            v.lacreVent = lido(txtLacreVent);
            v.lacreMaquina = lido(txtLacreMaq);
            v.temperatura = lido(txtTemp);
            // A stored 14:35:42 shows as 14:35. If the boxes still say 14:35 the value with its 42
            // seconds is written back; if they say 14:36, the typed moment is used.
            v.momento = momentoGuardado_.isValid() && aoMinuto(momentoGuardado_) == *momento ? momentoGuardado_ : *momento;
            v.documento = txtCntr->text();
            v.usuario = sessao().UsuarioLogin;
            return true;
        })
        .confereLinha(retrato_)
        .grava([&](db::Connection& c) { dados::gravaCheckList(c, v); })
        .depois([&] {
            LimpaTela();
            txtCntr->setFocus(Qt::OtherFocusReason);
        })
        .executa();
}

}  // namespace qv
