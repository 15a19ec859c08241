#include "TapIcon.h"

#include <cmath>

#include "GLRes.h"
#include "Pictures.h"
#include "TouchPriorities.h"

namespace vaskor {

bool TapIcon::init(const std::string& frameName, const std::string& pack, const std::string& pictureName,
                   float pictureScale, Handler handler) {
    GLRes::loadRes(pack);
    setPicture(*this, frameName);
    if (!frame()) return false;
    add(picture(pictureName), {.at = centre(), .scale = pictureScale});
    handler_ = std::move(handler);
    return true;
}

void TapIcon::setTouch(bool on) {
    touchOn_ = on;
    if (on) return listenForTouches(TOUCH_PRIORITY_ICON, Swallow::Yes);
    stopListeningForTouches();
}

void TapIcon::onEnter() {
    if (touchOn_) listenForTouches(TOUCH_PRIORITY_ICON, Swallow::No);
    Sprite::onEnter();
}

void TapIcon::onExit() {
    stopListeningForTouches();
    Sprite::onExit();
}

bool TapIcon::handleTouchBegan(const Touch& touch) {
    if (!shown() || clippedAt(touch.location)) return false;
    if (!iconRect_.size.empty() && !iconRect_.contains(touch.location)) return false;
    // Even a finger that misses the icon moves the point from which the one pressing it is measured.
    touchDown_ = touch.location;
    const Size extent = bounds().size;
    const Point anchorInPoints{anchor().x * width(), anchor().y * height()};
    if (size().empty() || !Rect(anchorInPoints - extent.centre(), extent).contains(toLocal(touch.location)))
        return false;
    pressed_ = true;
    return true;
}

void TapIcon::handleTouchMoved(const Touch& touch) {
    const Point strayed = touch.location - touchDown_;
    if (dragDistance_ && std::max(std::abs(strayed.x), std::abs(strayed.y)) > *dragDistance_)
        pressed_ = false;
}

void TapIcon::handleTouchEnded(const Touch&) {
    // A finger lifted over a hidden icon leaves the press to another finger that holds it.
    if (shown() && std::exchange(pressed_, false)) handler_(*this);
}

void TapIcon::handleTouchCancelled(const Touch&) {
    // Only an icon that tells taps from drags counts a cancelled touch as a drag.
    if (dragDistance_) pressed_ = false;
}

}  // namespace vaskor
