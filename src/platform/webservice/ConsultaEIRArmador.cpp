/*
 * Asks a line's service about one container and turns the outcome, failure included, into a
 * ResultadoEIR. A query goes to the function set by defineServicoEIR if there is one, otherwise to
 * the network, where a local event loop makes the asynchronous POST look like a plain call. The
 * body then passes through leRespostaEIR, which can also be called on its own.
 */
#include "platform/webservice/ConsultaEIRArmador.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace qv::webservice {

namespace {

// An answer is a small JSON object; more than this is not an answer of the service.
constexpr qint64 kRespostaMaxima = 1 << 20;

ServicoEIR& servico()
{
    static ServicoEIR s;
    return s;
}

ResultadoEIR falha(const QString& texto)
{
    ResultadoEIR r;
    r.erro = texto;
    return r;
}

ResultadoEIR consultaRede(const ConfiguracaoEIR& cfg, const QString& referencia, const QString& container)
{
    const QUrl url(cfg.endereco.trimmed());
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return falha(QStringLiteral("Endereço do serviço EIR inválido."));
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    pedido.setRawHeader("Accept", "application/json");
    if (!cfg.token.isEmpty())
        pedido.setRawHeader("Authorization", "Bearer " + cfg.token.toUtf8());
    pedido.setTransferTimeout(ConsultaEIRArmador::kEsperaMs);
    // Follows a redirect from https to https but refuses one down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const QJsonObject corpo{{QStringLiteral("usuario"), cfg.usuario},
                            {QStringLiteral("senha"), cfg.senha},
                            {QStringLiteral("referencia"), referencia},
                            {QStringLiteral("container"), container}};
    QNetworkAccessManager rede;
    QNetworkReply* resposta = rede.post(pedido, QJsonDocument(corpo).toJson(QJsonDocument::Compact));
    QEventLoop espera;
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QObject::connect(resposta, &QNetworkReply::downloadProgress, resposta, [resposta](qint64 recebido, qint64) {
        if (recebido > kRespostaMaxima)
            resposta->abort();
    });
    // A reply that has already finished will not emit the signal again, and the loop would then
    // wait forever. User input is held back meanwhile, but timers and other events still run, so
    // other code can be entered during the wait.
    if (!resposta->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    // Only schedules the deletion; the reply stays valid for the reads below.
    resposta->deleteLater();
    // An abort, by the transfer timeout or by the size limit above, arrives as
    // OperationCanceledError. An HTTP error status also counts as an error here, so its body is
    // not read.
    if (resposta->error() != QNetworkReply::NoError)
        return falha(resposta->error() == QNetworkReply::OperationCanceledError || resposta->error() == QNetworkReply::TimeoutError
                         ? QStringLiteral("O serviço EIR não respondeu.")
                         : QStringLiteral("Falha na consulta ao serviço EIR (%1).").arg(int(resposta->error())));
    return leRespostaEIR(resposta->read(kRespostaMaxima));
}

}  // namespace

ResultadoEIR leRespostaEIR(const QByteArray& resposta)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(resposta, &e);
    if (e.error != QJsonParseError::NoError || !doc.isObject())
        return falha(QStringLiteral("Resposta do serviço EIR ilegível."));
    const QJsonObject o = doc.object();
    // Takes a string as it is and writes a number as text; a missing key, null, boolean, array or
    // object becomes an empty string.
    auto t = [&](const char* chave) {
        const QJsonValue v = o.value(QLatin1String(chave));
        return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble()) : QString();
    };
    ResultadoEIR r;
    r.erro = t("erro");
    r.tipo1 = t("tipo1");
    r.tipo2 = t("tipo2");
    r.tipo3 = t("tipo3");
    r.fabricacao1 = t("fabricacao1");
    r.fabricacao2 = t("fabricacao2");
    r.propriedade = t("propriedade");
    r.lessor = t("lessor");
    r.contrato = t("contrato");
    r.grade = t("grade");
    r.fabricante = t("fabricante");
    r.modelo = t("modelo");
    r.versaoSoftware = t("versaoSoftware");
    r.idControlador = t("idControlador");
    r.tipoPti = t("tipoPti");
    r.statusPti = t("statusPti");
    return r;
}

ResultadoEIR ConsultaEIRArmador::consulta(const QString& referencia, const QString& container) const
{
    // The replacement function does not receive referencia; only the network query sends it.
    if (servico())
        return servico()(cfg_, container);
    return consultaRede(cfg_, referencia, container);
}

// Applies to every ConsultaEIRArmador from its next query, as the function is shared by the
// process.
void defineServicoEIR(ServicoEIR f) { servico() = std::move(f); }

}  // namespace qv::webservice
