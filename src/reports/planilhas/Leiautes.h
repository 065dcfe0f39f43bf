#pragma once

// The four line layouts of the daily workbook (MovimentoDiario.h builds them by line code).

#include "reports/planilhas/MovimentoDiario.h"

namespace qv::leiautes {

std::unique_ptr<LeiauteMovimento> inventarioZim();    // "ZIM"
std::unique_ptr<LeiauteMovimento> resumoCma();        // "CMA"
std::unique_ptr<LeiauteMovimento> diarioHpl();        // "HPL"
std::unique_ptr<LeiauteMovimento> estoqueNds();       // "NDS"

}  // namespace qv::leiautes
