/*
 * Runs the button that switches the battle speed. The choice is an index into `kSpeeds`; it sets
 * the shared time unit and is saved when the player changes it. A touch counts only if it begins,
 * stays and ends on the button.
 */
#include "SpeedControl.h"

#include "GLUserData.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Placement kButtonPlace{.at = Point{560, 890}, .z = 1, .anchor = kLowerLeft, .scale = 0.6f};
constexpr int kHintZ = 10;
constexpr int kLevelForSecondSpeed = 10;

struct Speed {
    float timeUnit;
    const char* picture;
    const char* saved;
};

// From slow to fast. A player's open speeds are the first ones of this list, so the order matters.
constexpr Speed kSpeeds[] = {{0.3f, "加速1.png", "1"}, {0.2f, "加速2.png", "2"}, {0.15f, "加速3.png", "3"}};

/// How many of the speeds the player may use.
std::size_t openSpeeds() {
    // Any `rmb` opens all three at once, whatever the level.
    if (gameData.playerData.rmb > 0) return 3;
    return gameData.playerData.level >= kLevelForSecondSpeed ? 2 : 1;
}

std::size_t rememberedSpeed() {
    const std::string saved = GLUserData::load(SLOT_BATTLE_SPEED);
    log("rmb={},{}", gameData.playerData.rmb, saved);
    // A saved speed that is not open now, or an unknown text, falls back to the first.
    for (std::size_t speed = 0; speed < openSpeeds(); ++speed) {
        if (saved == kSpeeds[speed].saved) return speed;
    }
    return 0;
}

}  // namespace

SpeedControl::SpeedControl(Node& layer) : layer_(layer) {
    use(rememberedSpeed());
}

void SpeedControl::use(std::size_t speed) {
    speed_ = speed;
    gameData.battleTimeUnit = kSpeeds[speed].timeUnit;
    // The constructor's call finds no button to remove yet.
    if (speedSprite) speedSprite->removeFromParent();
    speedSprite = layer_.add(picture(kSpeeds[speed].picture), kButtonPlace);
}

void SpeedControl::setGameSpeed() {
    // Wraps within the open speeds: with two open, 0, 1, then 0 again.
    use((speed_ + 1) % openSpeeds());
    GLUserData::save(SLOT_BATTLE_SPEED, kSpeeds[speed_].saved);
}

bool SpeedControl::covers(Point touch) const {
    return speedSprite->bounds().contains(touch);
}

bool SpeedControl::touchBegan() {
    speedTouched = true;
    if (openSpeeds() > 1 || levelHint) return true;
    levelHint = layer_.add(picture("提示-10级开启.png"), kScreenCentre, kHintZ);
    levelHint->run(act::sequence({act::delay(2), act::fadeOut(0.3f)}));
    return false;
}

void SpeedControl::touchMoved(Point touch) {
    if (!speedTouched || covers(touch)) return;
    speedTouched = false;
    removeLevelHint();
}

bool SpeedControl::touchEnded(Point touch) {
    // The flag is cleared first, so the touch is over even when it ends elsewhere.
    if (!std::exchange(speedTouched, false) || !covers(touch)) return false;
    if (openSpeeds() == 1) {
        removeLevelHint();
        return false;
    }
    setGameSpeed();
    return true;
}

void SpeedControl::touchCancelled() {
    if (std::exchange(speedTouched, false)) removeLevelHint();
}

void SpeedControl::removeLevelHint() {
    // Emptying the member before the removal makes a second call harmless.
    if (const auto hint = std::exchange(levelHint, nullptr)) hint->removeFromParent();
}

}  // namespace vaskor
