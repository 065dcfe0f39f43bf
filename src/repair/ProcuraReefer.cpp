/*
 * Finds a unit's newest visit together with its reefer data, fills a date and an hour box from the
 * server's clock, and tests whether a unit's type may take a reefer change. The three functions do
 * not call each other and keep no state; each works on the widgets it is handed. The look-up and
 * the type test restore the hourglass before showing a message, so the user does not answer it
 * under a busy cursor.
 */
#include "repair/ProcuraReefer.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Texto.h"

#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

std::optional<ReeferAchado> procuraReefer(QLineEdit* caixa, const QString& numero, dados::SituacaoVisita situacao,
                                          const QString& mensagem, Ampulheta& ampulheta)
{
    if (!numero.isEmpty())
        CopiaClipboard(caixa);
    db::Connection& c = banco();
    const std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, numero, situacao, {.carga = false, .atividade = true});
    // The second read needs the visit's id, so it runs only after a visit was found. A visit
    // without reefer data is then refused exactly like a missing visit.
    const std::optional<dados::ReeferDaVisita> r = v ? dados::reeferDaVisita(c, v->crunId) : std::nullopt;
    if (!v || !r) {
        ampulheta.restaura();
        aviso(mensagem);
        caixa->clear();
        caixa->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return ReeferAchado{*v, *r};
}

void mostraAgoraDoServidor(QDateEdit* data, QLineEdit* hora)
{
    // When the query fails, the hour box keeps what it held; only the date has a local fallback.
    try {
        const QDateTime agora = banco().agoraServidor();
        data->setDate(agora.date());
        hora->setText(agora.toString(QStringLiteral("HH:mm")));
    } catch (const std::exception&) {
        data->setDate(QDate::currentDate());
    }
}

bool tipoAceitaReefer(db::Connection& c, qint64 typeId, QPushButton* gravar, Ampulheta* ampulheta)
{
    const std::optional<QString> tipo = dados::tipoDoTipoCntr(c, typeId);
    if (!tipo)
        return true;
    if (*tipo == QLatin1String("S")) {
        if (ampulheta)
            ampulheta->restaura();
        aviso(dados::kTipoNaoConfereReefer);
        gravar->setEnabled(false);
        return false;
    }
    gravar->setEnabled(true);
    return true;
}

}  // namespace qv
