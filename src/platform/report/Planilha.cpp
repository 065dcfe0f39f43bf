#include "platform/report/Planilha.h"

namespace qv::report {

qint64 exportaPlanilha(const Execucao&, const QString&, Progresso*)
{
    throw ErroRelatorio(kErroSaida, QStringLiteral("Exportação para planilha ainda não disponível."));
}

}  // namespace qv::report
