#include "reports/dados/Procedimentos.h"

#include "platform/report/Execucao.h"

namespace qv {

void registraProcedimentosRelatorios()
{
}

}  // namespace qv
