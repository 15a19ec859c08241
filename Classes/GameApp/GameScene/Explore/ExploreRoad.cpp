/*
 * Scrolls the scenery by moving two layers to the left and sending the tile that has gone out of
 * view to the far end. A hop moves the backdrop by 80 and the overlay by 40, so 8 and 16 hops, 640
 * in both cases, take them past one tile.
 */
#include "ExploreRoad.h"

#include <fmt/core.h>

#include "Pictures.h"

namespace vaskor {
namespace {

constexpr Point kStripAt{0, 299};
constexpr float kTileWidth = 639;
constexpr float kTileY = 40;
constexpr int kBackdropZ = 0;
constexpr int kOverlayZ = 3;
constexpr int kBackdropTicksPerTile = 8;
constexpr int kOverlayTicksPerTile = 16;

}  // namespace

ExploreRoad::Strip::Strip(Node& screen, const std::string& pictureName, int z, int ticksPerTile)
    : layer(screen.add(make<Node>(), kStripAt, z)), ticksPerTile(ticksPerTile) {
    float x = 0;
    for (auto& tile : tiles) {
        tile = layer->add(picture(pictureName), {.at = Point{x, kTileY}, .anchor = kLowerLeft});
        x += kTileWidth;
    }
}

// With 8 ticks per tile, tick 8 moves tile 0 and tick 16 moves tile 1, both by two widths, which
// keeps their order along the strip. Tick 16 then becomes 0 and the cycle starts again.
void ExploreRoad::Strip::changebg() {
    if (++ticks % ticksPerTile != 0) return;
    Node& passed = *tiles[ticks / ticksPerTile - 1];
    passed.setPosition(passed.position() + Point{2 * kTileWidth, 0});
    ticks %= 2 * ticksPerTile;
}

ExploreRoad::ExploreRoad(Node& screen, const std::string& sign)
    : backdrop_(screen, fmt::format("tx_{}.jpg", sign), kBackdropZ, kBackdropTicksPerTile),
      overlay_(screen, fmt::format("tx_{}s.png", sign), kOverlayZ, kOverlayTicksPerTile) {}

void ExploreRoad::advance() {
    const auto wrap = [this] {
        backdrop_.changebg();
        overlay_.changebg();
    };
    overlay_.layer->run(act::sequence({act::delay(0.1f), act::moveBy(0.23f, {-40, 0})}));
    // Both moves end after 0.33 seconds, so this one call can count the hop for both strips once
    // they have come to rest. It captures `this`, so the road has to outlive the animation.
    backdrop_.layer->run(act::sequence({act::delay(0.08f), act::moveBy(0.25f, {-80, 0}), act::call(wrap)}));
}

}  // namespace vaskor
