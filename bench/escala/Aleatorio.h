#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::escala {

// The generator's random numbers: the same seed gives the same database on every machine and engine.
// Each entity draws from a stream of its own, keyed by the seed, the kind of entity and its number, so
// what one table holds never depends on how many numbers another table drew before it. Only integer
// arithmetic (splitmix64), never the standard library's distributions, whose results differ between
// implementations.
class Aleatorio {
public:
    Aleatorio(std::uint64_t semente, std::uint64_t fluxo, std::uint64_t indice = 0)
        : estado_(mistura(mistura(semente ^ 0x51ed270b7c3a9f15ULL) ^ fluxo * 0x9e3779b97f4a7c15ULL) ^ indice)
    {
    }

    std::uint64_t proximo()
    {
        return mistura(estado_ += 0x9e3779b97f4a7c15ULL);
    }

    // A whole number in [0, n) (n > 0).
    std::int64_t ate(std::int64_t n)
    {
        return n <= 1 ? 0 : std::int64_t((unsigned __int128)proximo() * std::uint64_t(n) >> 64);
    }
    // A whole number in [a, b].
    std::int64_t entre(std::int64_t a, std::int64_t b) { return a + ate(b - a + 1); }
    // True with probability `porMil` / 1000.
    bool chance(int porMil) { return ate(1000) < porMil; }
    // A fraction in [0, 1).
    double fracao() { return double(proximo() >> 11) * (1.0 / 9007199254740992.0); }
    // A whole number of mean about `media`, most values small and a tail up to 4 means (the
    // minimum of three uniform draws, scaled): dwell times, gaps between visits.
    std::int64_t cauda(std::int64_t media)
    {
        const std::int64_t n = 4 * media + 1;
        std::int64_t m = ate(n);
        for (int i = 0; i < 2; ++i)
            m = std::min(m, ate(n));
        return m + ate(media / 4 + 1);
    }

    template <class T, std::size_t N>
    const T& um(const T (&lista)[N])
    {
        return lista[ate(std::int64_t(N))];
    }

    static std::uint64_t mistura(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t estado_;
};

// The streams, one per kind of entity.
enum Fluxo : std::uint64_t {
    fDeposito = 1, fArmador, fTipo, fPorto, fNavio, fCliente, fTransportadora, fMotorista, fOcorrencia, fContainer,
    fVisita, fBooking, fReserva, fUsuario, fLog, fFaixa, fTarifa, fTerminal, fDespachante, fOficina, fInstrucao,
    fPreCadastro, fAgendamento, fReservaOnHire, fLacre, fPrefixo, fFrota, fPermanencia, fLacreDaLinha,
};

}  // namespace qv::escala
