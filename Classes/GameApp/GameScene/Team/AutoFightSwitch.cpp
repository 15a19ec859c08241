/*
 * Draws a check box with its tick and turns a tap on the box into a flip of the stored choice. No
 * member holds that choice: set() writes it to SLOT_AUTO_FIGHT as "true" or "false" and shows or
 * hides the tick in the same step, so the two agree. Between the touch calls, autoBoxPressed
 * carries whether the tap still counts.
 */
#include "AutoFightSwitch.h"

#include "GLUserData.h"
#include "GameData.h"
#include "GameKit.h"
#include "Pictures.h"
#include "TouchPriorities.h"

namespace vaskor {
namespace {

constexpr Point kBoxAt{474.5, 690.5};
constexpr Point kTickAt{550.5, 694.5};
constexpr int kTipZ = 10;

// From this level on the switch also works for a player who has never paid.
constexpr int AUTO_FIGHT_FREE_LEVEL = 20;

bool unlocked() {
    // Either condition is enough: level 19 with rmb 1 passes, level 20 with rmb 0 passes, level 19
    // with rmb 0 does not.
    return gameData.playerData.rmb >= 1 || gameData.playerData.level >= AUTO_FIGHT_FREE_LEVEL;
}

bool storedChoice() {
    return GLUserData::load(SLOT_AUTO_FIGHT) == "true";
}

}  // namespace

Ref<AutoFightSwitch> AutoFightSwitch::create() {
    auto control = make<AutoFightSwitch>();
    control->autoBox = control->add(picture("连续战斗选择选择框.png"), kBoxAt);
    control->autoTick = control->add(picture("勾.png"), kTickAt);
    // Since set() also saves, a stored "true" is overwritten with "false" when the control is
    // built for a player who has not unlocked it.
    control->set(unlocked() && storedChoice());
    control->listenForTouches(TOUCH_PRIORITY_MENU, Swallow::Yes);
    return control;
}

bool AutoFightSwitch::handleTouchBegan(const Touch& touch) {
    if (!autoBox->hit(touch.location)) return false;
    autoBoxPressed = unlocked();
    if (!autoBoxPressed) showLevelTip();
    return autoBoxPressed;
}

void AutoFightSwitch::handleTouchMoved(const Touch& touch) {
    // Sliding back into the box does not arm it again; the tap is lost.
    if (!autoBox->hit(touch.location)) autoBoxPressed = false;
}

void AutoFightSwitch::handleTouchEnded(const Touch& touch) {
    if (autoBoxPressed && autoBox->hit(touch.location)) AutoFight();
    autoBoxPressed = false;
}

void AutoFightSwitch::handleTouchCancelled(const Touch&) {
    autoBoxPressed = false;
}

void AutoFightSwitch::AutoFight() {
    GameKit::playClickSound();
    set(!storedChoice());
}

void AutoFightSwitch::set(bool on) {
    autoTick->setVisible(on);
    GLUserData::save(SLOT_AUTO_FIGHT, on ? "true" : "false");
}

void AutoFightSwitch::showLevelTip() {
    // On the board itself, so that it covers the cards.
    const auto tip = parent()->add(picture("提示-20级开启.png"), kScreenCentre, kTipZ);
    tip->run(act::sequence({act::delay(2), act::fadeOut(0.3f), act::remove()}));
}

}  // namespace vaskor
