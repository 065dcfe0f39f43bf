/*
 * Creates the shared set of values on the first call and returns that same object afterwards.
 */
#include "shell/Repasse.h"

namespace qv {

Repasse& repasse()
{
    static Repasse r;
    return r;
}

}  // namespace qv
