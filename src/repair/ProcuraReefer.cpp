#include "repair/ProcuraReefer.h"

#include "common/Ampulheta.h"
#include "common/Banco.h"
#include "common/Prompt.h"
#include "common/Texto.h"

#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>

namespace qv {

std::optional<ReeferAchado> procuraReefer(QLineEdit* caixa, const QString& numero, dados::SituacaoVisita situacao,
                                          const QString& mensagem, Ampulheta& ampulheta)
{
    if (!numero.isEmpty())
        CopiaClipboard(caixa);
    db::Connection& c = banco();
    const std::optional<dados::VisitaComNomes> v = dados::visitaMaisNova(c, numero, situacao, {.carga = false, .atividade = true});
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
    try {
        const QDateTime agora = banco().agoraServidor();
        data->setDate(agora.date());
        hora->setText(agora.toString(QStringLiteral("HH:mm")));
    } catch (const std::exception&) {
        data->setDate(QDate::currentDate());
    }
}

}  // namespace qv
