/*
 * Builds the shared state on first call; callers may change it.
 */
#include "shell/Sessao.h"

namespace qv {

Sessao& sessao()
{
    static Sessao s;
    return s;
}

}  // namespace qv
