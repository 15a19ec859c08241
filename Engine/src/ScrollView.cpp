/*
 * Scrolls a content node inside a window along one axis, by finger or by request. A drag shifts
 * the content and remembers the last distance, which coast() then plays out frame by frame until
 * settle() eases the content back within its limits. Offsets are zero or negative for content
 * larger than the window: 800 in a window of 300 ranges from -500 to 0.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kTouchPriority = 0;
constexpr std::string_view kCoastTimer = "coast";
/// A finger that stays this close to where it landed is tapping, not dragging.
constexpr float kDragThreshold = 8;
/// How far past its ends the content can be pulled, as a share of the window.
constexpr float kBounceShare = 0.2f;
constexpr float kBounceSeconds = 0.15f;
constexpr float kSpeedKeptPerFrame = 0.95f;
constexpr float kRestingSpeed = 1;

}  // namespace

Ref<ScrollView> ScrollView::create(Size window, Axis axis, Ref<Node> content) {
    auto view = make<ScrollView>();
    view->axis_ = axis;
    view->setSize(window);
    view->setContent(std::move(content));
    view->listenForTouches(kTouchPriority, Swallow::No);
    return view;
}

void ScrollView::setContent(Ref<Node> content) {
    if (content_) content_->removeFromParent();
    // content_ is never null from here on, which the other methods rely on; no content becomes an
    // empty node.
    content_ = add(content ? std::move(content) : make<Node>(), {.anchor = kLowerLeft});
    setOffset({});
}

void ScrollView::setOffset(Point offset) {
    // A coast or a running move would otherwise overwrite the new position. The offset is not
    // limited here.
    halt();
    content_->setPosition(offset);
}

void ScrollView::scrollTo(Point offset, float seconds) {
    halt();
    content_->run(act::moveTo(seconds, offset));
}

Point ScrollView::farthestOffset() const {
    return {width() - content_->width(), height() - content_->height()};
}

void ScrollView::onExit() {
    // Without this a finger down at exit would block every later touch.
    finger_.reset();
    Layer::onExit();
}

bool ScrollView::handleTouchBegan(const Touch& touch) {
    if (finger_ || !shown() || !hit(touch.location)) return false;
    halt();
    finger_ = touch.id;
    dragged_ = false;
    return true;
}

void ScrollView::handleTouchMoved(const Touch& touch) {
    // The first drag step is measured from the landing point, so the content catches up with the
    // finger; later steps use the last move only.
    const Point from = dragged_ ? touch.previous : touch.start;
    const float distance = along(toLocal(touch.location) - toLocal(from));
    if (!dragged_ && std::abs(distance) < kDragThreshold) return;
    dragged_ = true;
    speed_ = distance;
    shift(distance);
}

void ScrollView::handleTouchEnded(const Touch&) {
    finger_.reset();
    // A tap comes here too, with speed 0, and settles on the first run.
    schedule(kCoastTimer, 0, &ScrollView::coast);
}

void ScrollView::handleTouchCancelled(const Touch&) {
    finger_.reset();
    settle();
}

Point ScrollView::offsetAt(float distance) const {
    return axis_ == Axis::Horizontal ? Point{distance, offset().y} : Point{offset().x, distance};
}

float ScrollView::limited(float distance, float slack) const {
    const float farthest = along(farthestOffset());
    // Content smaller than the window rests at the left or at the top.
    const float lowest = axis_ == Axis::Horizontal ? std::min(farthest, 0.0f) : farthest;
    // Small content has a single resting place: 100 in a window of 300 stays at 0 horizontally and
    // at 200, the top, vertically.
    return std::clamp(distance, lowest - slack, std::max(lowest, 0.0f) + slack);
}

bool ScrollView::shift(float distance) {
    const float wanted = along(offset()) + distance;
    const float reached = limited(wanted, bounces_ ? along({width(), height()}) * kBounceShare : 0);
    content_->setPosition(offsetAt(reached));
    return reached == wanted;
}

void ScrollView::coast() {
    // A shift cut short by the limit ends the coast as well. From a speed of 20, coasting lasts
    // about 59 frames.
    if (std::abs(speed_) <= kRestingSpeed || !shift(speed_)) return settle();
    speed_ *= kSpeedKeptPerFrame;
}

void ScrollView::settle() {
    // Halting inside scrollTo() is what ends the coast timer.
    scrollTo(offsetAt(limited(along(offset()), 0)), kBounceSeconds);
}

void ScrollView::halt() {
    speed_ = 0;
    unschedule(kCoastTimer);
    content_->stopActions();
}

}  // namespace engine
