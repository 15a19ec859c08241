#include "TapButton.h"

#include <cmath>

#include "GameKit.h"
#include "TouchPriorities.h"

namespace vaskor {

void TapButton::setEnable(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    showEnabled(enabled);
}

void TapButton::onEnter() {
    if (touchOn_ || manner_.alwaysListens) listenForTouches(TOUCH_PRIORITY_BUTTON, Swallow::Yes);
    Sprite::onEnter();
}

void TapButton::onExit() {
    stopListeningForTouches();
    // No end comes for a touch that the button no longer hears, so it would come back looking pressed.
    release(false);
    Sprite::onExit();
}

bool TapButton::mayTake(Point onScreen) const {
    if (!touchOn_ || !shown() || clippedAt(onScreen)) return false;
    return listRect_.size.empty() || listRect_.contains(onScreen);
}

bool TapButton::handleTouchBegan(const Touch& touch) {
    if (!mayTake(touch.location)) return false;
    // Even a finger that misses the button moves the point from which the one pressing it is measured.
    touchDown_ = touch.location;
    const Rect area = hitArea();
    if (area.size.empty() || !area.contains(toLocal(touch.location))) return false;
    pressed_ = true;
    dragged_ = false;
    showPressed();
    return true;
}

void TapButton::handleTouchMoved(const Touch& touch) {
    if (manner_.dimsOnMove) showReleased();
    const Point strayed = touch.location - touchDown_;
    if (std::abs(strayed.x) > manner_.dragDistance || std::abs(strayed.y) > manner_.dragDistance)
        dragged_ = true;
}

void TapButton::handleTouchEnded(const Touch&) {
    const bool reacts = pressed_ && touchOn_ && shown();
    // Even when it does not react: a button switched off or hidden while pressed would keep its pressed look.
    release(true);
    if (!reacts) return;
    if (!dragged_ || manner_.clicksAfterDrag) GameKit::playClickSound();
    if (!dragged_) handler_(*this);
}

void TapButton::handleTouchCancelled(const Touch&) {
    release(false);
}

void TapButton::release(bool lifted) {
    if (!pressed_) return;
    pressed_ = false;
    if (lifted) {
        showReleased();
    } else {
        showIdle();
    }
}

}  // namespace vaskor
