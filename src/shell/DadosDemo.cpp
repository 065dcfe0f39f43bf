/*
 * Returns a fixed status text and leaves the database connection untouched.
 */
#include "shell/DadosDemo.h"

namespace qv {

QString carregaDadosDemo(db::Connection& c)
{
    (void)c;
    return QStringLiteral("Dados de demonstração carregados.");
}

}  // namespace qv
