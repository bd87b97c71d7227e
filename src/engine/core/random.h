#pragma once
// The one random source of a runtime; seeded, so that a seed and a list of touches replay exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    /// A whole number in [lo, hi) (hi exclusive, as game code expects of index ranges); lo when hi <= lo.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
    }
    /// A number in [lo, hi].
    float Range(float lo, float hi) {
        if (hi <= lo) return lo;
        return std::uniform_real_distribution<float>(lo, hi)(engine_);
    }
    /// A number in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
