// The server's dice. A seed gives the same throws everywhere, which the standard distributions do not
// promise.
#pragma once

#include <cstdint>
#include <random>

namespace sandbox {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }

    bool chance(int percent) { return between(0, 99) < percent; }

    /// The choices must not be empty.
    template <typename Choices>
    const auto& pick(const Choices& choices) {
        return choices.at(between(0, static_cast<int>(choices.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace sandbox
