#include "repair/Reparo.h"

namespace qv {

void registraFormulariosReparo()
{
}

}  // namespace qv
