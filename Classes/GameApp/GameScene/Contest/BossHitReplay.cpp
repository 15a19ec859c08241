/*
 * Replays a list of hits in volleys of up to seven pop-ups under a red flash. The places in the
 * list and in the spot pattern both carry over from one volley to the next, while the pattern
 * itself is drawn anew for each.
 */
#include "BossHitReplay.h"

#include <fmt/core.h>

#include "GLPngFont.h"
#include "Widgets.h"
#include "engine/Random.h"

namespace vaskor {
namespace {

constexpr Point kHitSpots[] = {{119, 468}, {86, 361},  {119, 243}, {269, 406}, {326, 300},
                               {295, 198}, {445, 491}, {528, 406}, {566, 311}, {528, 220}};

// The orders in which the spots are taken.
constexpr int kPatternCount = 3;
constexpr int kPatternLength = 8;
// Each entry is an index into kHitSpots, so it must stay within 0 to 9.
constexpr int kHitPatterns[kPatternCount][kPatternLength] = {
    {1, 4, 3, 2, 8, 9, 7, 0},
    {7, 4, 8, 1, 0, 3, 5, 0},
    {2, 7, 5, 8, 6, 1, 4, 0},
};

constexpr int kHitsPerVolley = 7;
constexpr float kSecondsBetweenHits = 0.05f;
constexpr Point kDamageAt{-100, 20};
constexpr Point kHop{0, 30};

}  // namespace

void BossHitReplay::playVolley() {
    hitPattern = randomInt(0, kPatternCount - 1);
    flash();
    for (int turn = 0; turn < kHitsPerVolley; ++turn) {
        const JsonView hit = JsonView(hitList)[hitReplayIndex];
        // Past the end of the list the replay starts over, and this turn shows nothing. With ten
        // hits, the second volley shows the last three, skips a turn and shows the first three. An
        // empty list leaves just the flash, and a shorter new list restarts here too.
        if (hit.isNull()) {
            hitReplayIndex = 0;
            continue;
        }
        ShowPlayerFightBlood(kSecondsBetweenHits * turn, hit["hp"].integer(), hit["player_name"].text());
        ++hitReplayIndex;
    }
}

void BossHitReplay::flash() {
    add(make<ColorLayer>(Color{255, 0, 0, 60}, flashSize_))
        ->run(act::sequence({act::fadeTo(0.1f, 120), act::fadeTo(0.2f, 40), act::fadeTo(0.1f, 120),
                             act::fadeTo(0.1f, 0), act::remove()}));
}

void BossHitReplay::ShowPlayerFightBlood(float delay, int damage, const std::string& name) {
    const Point spot = kHitSpots[kHitPatterns[hitPattern][hitSpotIndex]];
    // A volley uses seven of the eight entries, so the second one begins with the last entry of
    // its pattern.
    hitSpotIndex = (hitSpotIndex + 1) % kPatternLength;

    const auto popUp = add(make<Node>(), {.at = spot, .scale = 0.001f, .visible = false});
    popUp->add(picture("打大佬玩家名底框.png"));
    popUp->add(GLPngFont::createSprite(fmt::format("-{}", damage), "大佬"), kDamageAt);
    popUp->add(label(name, 22));
    // Hidden until its turn; it then lives for 0.2 + 0.1 + 1 = 1.3 seconds and removes itself.
    popUp->run(act::sequence({
        act::delay(delay),
        act::show(),
        act::spawn({act::moveTo(0.2f, spot + kHop), act::scaleTo(0.2f, 1.2f)}),
        act::spawn({act::moveTo(0.1f, spot), act::scaleTo(0.1f, 1)}),
        act::delay(1),
        act::remove(),
    }));
}

}  // namespace vaskor
