#include "TapButton.h"

#include <cmath>

#include "GameKit.h"
#include "TouchPriorities.h"

namespace vaskor {

void TapButton::setEnable(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    setLit(false);
}

void TapButton::onEnter() {
    if (touchOn_ || manner_.alwaysListens) listenForTouches(TOUCH_PRIORITY_BUTTON, Swallow::Yes);
    Sprite::onEnter();
}

void TapButton::onExit() {
    stopListeningForTouches();
    release();
    Sprite::onExit();
}

bool TapButton::accepts(Point onScreen) const {
    if (!touchOn_ || !shown() || clippedAt(onScreen)) return false;
    if (!listRect_.size.empty() && !listRect_.contains(onScreen)) return false;
    const Rect area = hitArea();
    return !area.size.empty() && area.contains(toLocal(onScreen));
}

bool TapButton::handleTouchBegan(const Touch& touch) {
    if (!accepts(touch.location)) return false;
    pressed_ = true;
    dragged_ = false;
    setLit(true);
    return true;
}

void TapButton::handleTouchMoved(const Touch& touch) {
    if (manner_.dimsOnMove) setLit(false);
    const Point strayed = touch.location - touch.start;
    if (std::abs(strayed.x) > manner_.dragDistance || std::abs(strayed.y) > manner_.dragDistance)
        dragged_ = true;
}

void TapButton::handleTouchEnded(const Touch&) {
    const bool reacts = pressed_ && touchOn_ && shown();
    release();
    if (!reacts) return;
    if (!dragged_ || manner_.clicksAfterDrag) GameKit::playClickSound();
    if (!dragged_) handler_(*this);
}

void TapButton::handleTouchCancelled(const Touch&) {
    release();
}

void TapButton::setLit(bool lit) {
    showLook(lit, enabled_);
}

void TapButton::release() {
    if (!pressed_) return;
    pressed_ = false;
    setLit(false);
}

}  // namespace vaskor
