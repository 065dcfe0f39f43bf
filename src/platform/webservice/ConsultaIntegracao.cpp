/*
 * Keeps one process-wide function, empty at first; the lookup tests it before the call because
 * calling an empty std::function throws.
 */
#include "platform/webservice/ConsultaIntegracao.h"

namespace qv::webservice {

namespace {
RespondeConsultaIntegracao& servico()
{
    static RespondeConsultaIntegracao f;
    return f;
}
}  // namespace

QString Consulta_Integracao(const QString& requisicao, const QString& armador)
{
    if (!servico())
        return {};
    return servico()(requisicao, armador);
}

void defineConsultaIntegracao(RespondeConsultaIntegracao f)
{
    servico() = std::move(f);
}

}  // namespace qv::webservice
