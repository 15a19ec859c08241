// The monkey's own random numbers, apart from the game's. A seed gives the same ones on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

namespace monkey {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(generator_() >> 8) / (1 << 24);
    }
    bool chance(float probability) { return between(0, 1) < probability; }
    std::uint32_t number() { return generator_(); }
    const auto& oneOf(const auto& choices) { return choices[generator_() % std::size(choices)]; }

    /// An index, each as likely as its weight. There must be one.
    std::size_t weighted(const std::vector<float>& weights) {
        float left = between(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
        std::size_t index = 0;
        while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
        return index;
    }

private:
    std::mt19937 generator_;
};

}  // namespace monkey
