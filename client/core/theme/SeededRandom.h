#pragma once

#include <cstdint>

namespace lumivra {

// A small deterministic generator (SplitMix64), so a seed yields the same numbers on every
// platform and standard library.
class SeededRandom {
public:
    explicit SeededRandom(std::int64_t seed) : m_state(static_cast<std::uint64_t>(seed)) {}

    std::uint64_t nextBits()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double nextDouble() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

    // Uniform in [0, bound).
    std::int64_t nextInt(std::int64_t bound)
    {
        return static_cast<std::int64_t>(nextBits() % static_cast<std::uint64_t>(bound));
    }

    bool nextBool() { return (nextBits() >> 63) != 0; }

private:
    std::uint64_t m_state;
};

} // namespace lumivra
