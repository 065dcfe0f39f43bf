#pragma once

namespace qv {

// Registers the database procedures behind the reports of this area (the overdue report, the stock
// days reports and the rental movement reports) with the report engine.
void registraProcedimentosRelatorios();

}  // namespace qv
