/*
 * Turns a layer into a particle definition. The layer's style picks a row of the motion table, its
 * options may change the colour, count, scale and texture of that row, and the results are written
 * key by key into a property list.
 */
#include "Particles.h"

#include "Text.h"

namespace sandbox::packs {
namespace {

// The blend factors as particle definitions number them.
constexpr int kSourceAlpha = 770;
constexpr int kOneMinusSourceAlpha = 771;
constexpr int kOne = 1;

struct Motion {
    std::string_view name;
    const char* texture;
    double count, life, size, endSize;
    /// How far from the emitter particles are born.
    Size spread;
    double speed, angle, angleSpread, gravity;
    /// Above 0 the particles circle, from this distance to `endRadius`.
    double radius = 0, endRadius = 0;
};

// The rows fill the fields by position, so a field added or moved in `Motion` must be followed in
// each row. Rows that stop after the gravity leave both radii at 0 and so describe motion that
// does not circle.
constexpr Motion kMotions[] = {
    {"burst", "spark", 40, 0.3, 30, 8, {6, 6}, 170, 90, 180, 0},
    {"blast", "glow", 50, 0.34, 96, 36, {14, 14}, 330, 90, 180, 0},
    {"shatter", "shard", 30, 0.42, 56, 32, {16, 16}, 340, 90, 180, -700},
    {"blaze", "flame", 28, 0.45, 84, 30, {52, 24}, 220, 90, 12, 220},
    {"plunge", "glow", 26, 0.3, 72, 48, {48, 24}, 560, 270, 4, 0},
    {"comet", "glow", 80, 0.25, 84, 14, {10, 22}, 50, 90, 180, 0},
    {"trail", "glow", 60, 0.25, 52, 10, {6, 6}, 30, 90, 180, 0},
    {"rise", "spark", 36, 0.6, 34, 10, {60, 50}, 110, 90, 8, 80},
    {"fountain", "spark", 60, 0.7, 26, 8, {14, 6}, 230, 90, 35, -380},
    {"rain", "glow", 110, 0.5, 44, 16, {280, 140}, 260, 270, 10, -200},
    {"wave", "glow", 130, 0.4, 80, 20, {280, 20}, 60, 90, 30, 0},
    {"storm", "glow", 130, 0.4, 76, 20, {30, 150}, 90, 90, 180, 0},
    {"blessing", "spark", 80, 0.6, 64, 32, {250, 150}, 150, 90, 4, 120},
    {"sparkle", "spark", 50, 1.6, 20, 4, {20, 20}, 90, 90, 180, 0},
    {"gather", "spark", 48, 0.45, 14, 36, {}, 0, 90, 180, 0, 110, 8},
    {"nova", "spark", 56, 0.36, 30, 52, {}, 0, 90, 180, 0, 16, 130},
    {"orbit", "spark", 12, 1.6, 18, 4, {}, 0, 90, 180, 0, 68, 74},
};

// Writes eight keys for a moment: "start" gives startColorRed, startColorVarianceRed and likewise
// for the other channels. The variances are 0, so the colour is stated exactly.
void addColor(PropertyList& list, std::string_view moment, Color color) {
    for (const auto& [channel, value] :
         {std::pair{"Red", color.r}, {"Green", color.g}, {"Blue", color.b}, {"Alpha", color.a}}) {
        list.number(fmt::format("{}Color{}", moment, channel), value);
        list.number(fmt::format("{}ColorVariance{}", moment, channel), 0);
    }
}

}  // namespace

PropertyList describeParticles(const Layer& layer) {
    // This list stands alone: options that pictures share, such as `opacity` or `rotate`, fail
    // here.
    layer.allowOnly("color count scale texture");
    const auto* const motion = std::ranges::find(kMotions, layer.style, &Motion::name);
    if (motion == std::end(kMotions)) fail("unknown particle motion '{}'", layer.style);
    const std::string texture = layer.word("texture", motion->texture);
    // Lights add up, which would wash a flame or a leaf out to plain white.
    const bool isLight = texture == "spark" || texture == "glow";
    const double scale = layer.number("scale", 1);

    // Lengths, speeds and gravity follow the scale, while the count, times and angles do not.
    // `burst` at scale 2 starts with a size of 60 and a variance of 20, and flies at 340, but
    // still lives 0.3 with a variance of 0.075. `maxRadius` takes the starting distance and
    // `minRadius` the final one, whichever is larger: `nova` gives 16 and 130.
    const std::pair<const char*, double> numbers[] = {
        {"maxParticles", layer.number("count", motion->count)},
        {"duration", -1},
        {"particleLifespan", motion->life},
        {"particleLifespanVariance", motion->life / 4},
        {"startParticleSize", motion->size * scale},
        {"startParticleSizeVariance", motion->size * scale / 3},
        {"finishParticleSize", motion->endSize * scale},
        {"sourcePositionVariancex", motion->spread.w * scale},
        {"sourcePositionVariancey", motion->spread.h * scale},
        {"angle", motion->angle},
        {"angleVariance", motion->angleSpread},
        {"rotationEndVariance", 120},
        {"emitterType", motion->radius > 0 ? 1 : 0},
        {"speed", motion->speed * scale},
        {"speedVariance", motion->speed * scale / 3},
        {"gravityy", motion->gravity * scale},
        {"maxRadius", motion->radius * scale},
        {"minRadius", motion->endRadius * scale},
        {"rotatePerSecond", 70},
        {"blendFuncSource", kSourceAlpha},
        {"blendFuncDestination", isLight ? kOne : kOneMinusSourceAlpha},
    };
    PropertyList list;
    for (const auto& [key, value] : numbers) list.number(key, value);
    // Lights start partly transparent because they add up where they overlap. Other textures cover
    // what is behind them, so they start in a lighter tone of the colour instead. Both finish with
    // an alpha of 0 and thus fade out.
    addColor(list, "start", isLight ? layer.color(kGold).alpha(0.75) : layer.color(kGold).lighter(0.3));
    addColor(list, "finish", layer.color(kGold).alpha(0));
    // `text` returns a reference to the local list, and the function returns by value, so the
    // caller gets a list of its own.
    return list.text("textureFileName", fmt::format("particle_{}.png", texture));
}

}  // namespace sandbox::packs
