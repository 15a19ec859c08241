#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

RandomSource randomSource;

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

// The standard distributions are avoided, since their results differ between libraries.
std::uint32_t randomBits() {
    return randomSource ? randomSource() : static_cast<std::uint32_t>(generator()());
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

void setRandomSource(RandomSource source) {
    randomSource = std::move(source);
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    const std::int64_t count = std::int64_t{high} - low + 1;
    return static_cast<int>(low + randomBits() % count);
}

float randomFloat(float low, float high) {
    // 24 bits are what a float holds exactly.
    const float fraction = static_cast<float>(randomBits() >> 8) / static_cast<float>(1 << 24);
    return low + (high - low) * fraction;
}

}  // namespace engine
