#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace nelka {

/// A source of chance. The same seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : engine(seed) {}

    /// The game's own source, which the loop's seed starts.
    static Random& Shared();

    void Seed(uint64_t seed) { engine.seed(seed); }
    uint64_t Next() { return engine(); }

    /// From `low` up to but not including `high`; `low` when that span is empty.
    int Range(int low, int high) {
        return high <= low ? low : int(low + int64_t(Next() % uint64_t(int64_t(high) - low)));
    }
    double Range(double low, double high) { return low + (high - low) * Value(); }
    /// From 0 up to but not including 1.
    double Value() { return double(Next() >> 11) * 0x1p-53; }
    bool Chance(double probability) { return Value() < probability; }

    /// The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, int(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::mt19937_64 engine;
};

}  // namespace nelka
