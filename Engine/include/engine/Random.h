// Random numbers for play and effects, not for secrets. A seed gives the same numbers on every machine.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Gives 32 random bits.
using RandomSource = std::function<std::uint32_t()>;

/// Restarts the built-in generator, which otherwise starts from a random seed.
void seedRandom(std::uint32_t seed);

/// An empty source means the built-in generator. A source that gives n makes `randomInt(0, m)` give n
/// for any n up to m.
void setRandomSource(RandomSource source);

/// A whole number from `low` to `high`, both included; `low` when the range is empty.
int randomInt(int low, int high);

/// A number between `low` and `high`.
float randomFloat(float low = 0, float high = 1);

}  // namespace engine
