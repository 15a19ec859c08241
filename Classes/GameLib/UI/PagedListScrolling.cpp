// The scrolling half of the list: dragging, coasting, bouncing back and the swipe that turns the page.
#include <algorithm>
#include <cmath>

#include "PagedListView.h"
#include "TouchPriorities.h"

namespace vaskor {
namespace {

/// How far the content may be pulled beyond its ends, as a share of the window.
constexpr float kBounceShare = 0.2f;
constexpr float kGlideSecondsPerPoint = 0.0025f;
constexpr std::size_t kMaxFingers = 3;

/// The move that starts a swipe counts only once the finger is this far from where it landed.
constexpr float kSwipeStartDistance = 100;
constexpr float kPageTurnOffset = 70;

// Speeds are in points per frame.
constexpr std::string_view kCoastTimer = "coast";
constexpr float kTopSpeed = 35;
constexpr float kBrakingSpeed = 4;
constexpr float kRestingSpeed = 1;
constexpr float kCoastingShare = 0.95f;
constexpr float kBrakingShare = 0.1f;

Point clamped(Point point, const Rect& range) {
    return {std::min(std::max(point.x, range.left()), range.right()),
            std::min(std::max(point.y, range.bottom()), range.top())};
}

bool onEdge(Point point, const Rect& range) {
    return point.x == range.left() || point.x == range.right() || point.y == range.bottom() ||
           point.y == range.top();
}

}  // namespace

void PagedListView::setContainer(Ref<Node> container) {
    removeAllChildren();
    container_ = std::move(container);
    if (container_) Layer::addChild(container_, 0);
}

Size PagedListView::size() const {
    return container_ ? container_->size() : Size{};
}

void PagedListView::setSize(Size size) {
    if (container_) container_->setSize(size);
}

void PagedListView::addChild(const Ref<Node>& child, int z) {
    if (!child || !container_) return;
    child->setIgnoresAnchor(false);
    child->setAnchor(kLowerLeft);
    container_->addChild(child, z);
}

Point PagedListView::contentOffset() const {
    return container_ ? container_->position() : Point{};
}

void PagedListView::setContentOffset(Point offset, bool animated) {
    if (!container_) return;
    container_->stopActions();
    if (!animated) return container_->setPosition(offset);
    container_->run(act::moveTo((offset - contentOffset()).length() * kGlideSecondsPerPoint, offset));
}

Rect PagedListView::offsetRange(float slack) const {
    const Size view = viewSize();
    const Point margin{view.width * slack, view.height * slack};
    const Point lowest = Point{view.width - width(), view.height - height()} - margin;
    return {lowest, Size{margin.x - lowest.x, margin.y - lowest.y}};
}

Point PagedListView::scrollBy(Point distance) {
    const Point wanted = contentOffset() + distance;
    const Point reached = clamped(wanted, offsetRange(kBounceShare));
    setContentOffset(reached, false);
    return distance - (wanted - reached);
}

void PagedListView::relocateContainer() {
    const Point inBounds = clamped(contentOffset(), offsetRange(0));
    if (inBounds != contentOffset()) setContentOffset(inBounds, true);
}

void PagedListView::onEnter() {
    if (touchEnabled_) setTouchEventState(true);
    Layer::onEnter();
}

void PagedListView::onExit() {
    setTouchEventState(false);
    Layer::onExit();
}

void PagedListView::setTouchEventState(bool on) {
    if (on) return listenForTouches(TOUCH_PRIORITY_LIST, Swallow::No);
    stopListeningForTouches();
    // The list will not hear these fingers lift.
    while (!fingers_.empty()) releaseFinger(fingers_.back(), false);
}

void PagedListView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    setTouchEventState(enabled);
}

bool PagedListView::inWindow(Point onScreen) const {
    return Rect({}, viewSize()).contains(toLocal(onScreen));
}

bool PagedListView::handleTouchBegan(const Touch& touch) {
    log("list: touch began at ({}, {})", touch.location.x, touch.location.y);
    if (!touchEnabled_ || !container_ || rowItems.empty() || !shown()) return false;
    if (fingers_.size() >= kMaxFingers || !inWindow(touch.location)) return false;
    fingers_.push_back(touch.id);
    // A second finger ends the drag for the rest of the gesture.
    dragging_ = fingers_.size() == 1;
    if (dragging_) {
        unschedule(kCoastTimer);
        touchMoved_ = false;
        axisLocked_ = false;
        scrollDistance_ = {};
    }
    return true;
}

void PagedListView::handleTouchMoved(const Touch& touch) {
    if (!dragging_ || fingers_.front() != touch.id || !shown()) return;
    touchMoved_ = true;
    Point moved = toLocal(touch.location) - toLocal(touch.previous);
    if (!axisLocked_ && !lockAxis(touch, moved)) return;
    if (!inWindow(touch.location)) return;
    if (direction_ == LIST_DIRECTION_HORIZONTAL) moved.y = 0;
    if (direction_ == LIST_DIRECTION_VERTICAL) moved.x = 0;
    scrollDistance_ = scrollBy(moved);
}

bool PagedListView::lockAxis(const Touch& touch, Point moved) {
    const float across = std::trunc(std::abs(moved.x));
    const float along = std::trunc(std::abs(moved.y));
    if (along > across) {
        axisLocked_ = true;
        direction_ = LIST_DIRECTION_VERTICAL;
    } else if (across > along && canRollPage_) {
        axisLocked_ = true;
        direction_ = LIST_DIRECTION_HORIZONTAL;
        return std::abs(touch.location.x - touch.start.x) >= kSwipeStartDistance;
    }
    return true;
}

void PagedListView::handleTouchEnded(const Touch& touch) {
    if (shown()) {
        log("list: touch ended with the content at ({}, {})", contentOffset().x, contentOffset().y);
        if (turnPage()) return;
    }
    releaseFinger(touch.id, true);
}

void PagedListView::handleTouchCancelled(const Touch& touch) {
    releaseFinger(touch.id, false);
}

bool PagedListView::turnPage() {
    const float pulled = contentOffset().x;
    if (std::abs(pulled) < kPageTurnOffset) return false;
    page_ += pulled > 0 ? -1 : 1;
    ShowList();
    return true;
}

void PagedListView::releaseFinger(int id, bool mayCoast) {
    if (std::erase(fingers_, id) == 0) return;
    setContentOffset({0, contentOffset().y}, false);
    if (!fingers_.empty()) return;
    const bool coasts = mayCoast && touchMoved_;
    dropTouches();
    if (coasts) return schedule(kCoastTimer, 0, &PagedListView::deaccelerateScrolling);
    // The touch may have caught the content beyond one of its ends.
    relocateContainer();
}

void PagedListView::dropTouches() {
    unschedule(kCoastTimer);
    fingers_.clear();
    dragging_ = false;
    touchMoved_ = false;
}

void PagedListView::deaccelerateScrolling() {
    scrollDistance_.y = std::clamp(scrollDistance_.y, -kTopSpeed, kTopSpeed);
    const Point went = scrollBy(scrollDistance_);
    scrollDistance_ = went * (std::abs(went.y) > kBrakingSpeed ? kCoastingShare : kBrakingShare);

    const bool resting =
        std::abs(scrollDistance_.x) <= kRestingSpeed && std::abs(scrollDistance_.y) <= kRestingSpeed;
    if (!resting && !onEdge(contentOffset(), offsetRange(kBounceShare))) return;
    unschedule(kCoastTimer);
    relocateContainer();
}

}  // namespace vaskor
