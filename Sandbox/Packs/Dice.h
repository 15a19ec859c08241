// Random numbers that depend on nothing but a text, so that every run draws the same picture.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace sandbox::packs {

/// FNV-1a; unlike std::hash it is the same with every library.
constexpr std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

class Dice {
public:
    explicit Dice(std::string_view seed) : state_(hashOf(seed)) {}

    /// Uniform in [low, high), by SplitMix64.
    double between(double low, double high) {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    bool chance(double probability) { return between(0, 1) < probability; }

    template <typename Choices>
    auto pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(between(0, static_cast<double>(std::size(choices))))];
    }

private:
    std::uint64_t state_;
};

}  // namespace sandbox::packs
