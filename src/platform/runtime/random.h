#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace tw {

/// The game's dice (SplitMix64). A seed gives the same draws with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// A real from `low` up to, but never reaching, `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }
    double real(double high) { return real(0, high); }

    /// A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(next() % static_cast<unsigned>(high - low + 1)); }

    bool one_in(int n) { return whole(1, n) == 1; }
    int sign() { return one_in(2) ? -1 : 1; }

    /// One of the choices, each as likely as the others.
    template <class Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), whole(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

private:
    std::uint64_t state_;
};

}  // namespace tw
