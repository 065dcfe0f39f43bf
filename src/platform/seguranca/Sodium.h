#pragma once

#include <sodium.h>

#include <stdexcept>

namespace qv::seguranca {

// libsodium must be initialised before its first call; a second call is harmless.
inline void iniciaSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium não pôde ser iniciada");
}

}  // namespace qv::seguranca
