/*
 * Keeps the scene tree and takes its nodes through their life in it. A parent owns its children
 * through Refs, kept sorted by z, while a child points back with a plain pointer that is cleared
 * when they part. Being added to a running parent starts a whole subtree and leaving stops it;
 * touch registration follows that state. Actions and timers live in a schedule that is made at
 * first use, and drawing walks the same sorted list from back to front.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Schedule.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child may outlive its parent through another Ref and must not keep a dangling pointer to
    // it.
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

// The tree

void Node::place(const Ref<Node>& child, const Placement& placement) {
    if (!child) return;
    // Everything is set before the child is added, so its onEnter already sees the final values.
    if (placement.anchor) child->setAnchor(*placement.anchor);
    if (placement.at) child->setPosition(*placement.at);
    if (placement.scale) child->setScale(*placement.scale);
    if (placement.tag) child->setTag(*placement.tag);
    if (placement.visible) child->setVisible(*placement.visible);
    addChild(child, placement.z);
}

void Node::addChild(const Ref<Node>& child, int z) {
    // The argument may refer to a slot of the old parent's list.
    const Ref<Node> added = child;  // NOLINT(performance-unnecessary-copy-initialization): keeps it alive
    if (!added) return;
    // This leaves actions and timers alone, so a node can move to another parent without losing
    // them; removeFromParent is what stops them.
    added->detach();
    added->parent_ = this;
    added->z_ = z;
    insertChild(added);
    if (running_ && !added->running_) added->onEnter();
}

void Node::insertChild(Ref<Node> child) {
    // A new child goes behind the others of its z in the list, and so is drawn in front of them: z
    // 0 added to 0, 0, 1 becomes third.
    const auto above = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(above, std::move(child));
}

void Node::detach() {
    if (!parent_) return;
    // The parent's list may hold the last other Ref, so this one keeps the node alive through the
    // erase.
    const Ref<Node> self = shared_from_this();
    director().keepUntilFrameEnds(self);
    // onExit runs while the node still has its parent.
    if (running_) onExit();
    // Leaving may have removed the node already.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeFromParent() {
    // stopSubtree still uses the node after its parent has let go of it, which relies on the Ref
    // that detach hands to the director.
    detach();
    stopSubtree();
}

void Node::removeChildByTag(int tag) {
    if (const auto child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    // Removal changes the list, hence the copy. The parent check passes over children that an
    // earlier onExit has already moved or removed.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::stopSubtree() {
    stopActions();
    unscheduleAll();
    for (const auto& child : children_) child->stopSubtree();
}

Ref<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    Ref<Node> self = shared_from_this();
    // Erasing and inserting again keeps the list sorted. Even with an unchanged z the node ends up
    // in front of its equals.
    std::erase(parent_->children_, self);
    parent_->insertChild(std::move(self));
}

void Node::sendToBack(const Node& child) {
    const auto found = std::ranges::find(children_, &child, &Ref<Node>::get);
    if (found == children_.end()) return;
    // Moves the child to the start of its own z group and shifts the rest up by one: a, b, c with
    // c sent back becomes c, a, b. Lower z values stay behind it.
    std::rotate(std::ranges::lower_bound(children_, child.z_, {}, &Node::z_), found, found + 1);
}

// Place and look

void Node::setPosition(Point position) {
    position_ = position;
}
void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
}
void Node::setSize(Size size) {
    size_ = size;
}
void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}
void Node::setColor(Color color) {
    // The alpha of the argument is ignored, since opacity is set separately.
    color_ = {color.r, color.g, color.b, color_.a};
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

// Coordinates

Transform Node::toParentTransform() const {
    Transform transform{scaleX_, 0, 0, scaleY_};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scaling comes before turning. A positive angle turns clockwise: at 90 degrees the x axis
        // points straight down.
        transform = {cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_};
    }
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The transform has no offset yet, so this finds where the lower left corner must go for the
    // pivot to stay put. A 100 by 50 node, centred, at scale 2 and position (200, 100) has its
    // pivot at (50, 25), scaled (100, 50), and its corner at (100, 50). If the anchor is ignored,
    // the position means the unscaled corner, and the result is (150, 75).
    const Point corner = (ignoresAnchor_ ? position_ + pivot : position_) - transform.apply(pivot);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::toScreenTransform() const {
    return parent_ ? parent_->toScreenTransform() * toParentTransform() : toParentTransform();
}

Rect Node::bounds() const {
    return toParentTransform().apply(Rect({}, size()));
}
Rect Node::screenBounds() const {
    return toScreenTransform().apply(Rect({}, size()));
}
bool Node::hit(Point onScreen) const {
    // A node without a size is never hit.
    return !size().empty() && Rect({}, size()).contains(toLocal(onScreen));
}

bool Node::clippedAt(Point onScreen) const {
    // Starts at the parent, so a node's own clip window does not count against it.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        const std::optional<Rect> window = ancestor->clipRect();
        if (window && !window->contains(ancestor->toLocal(onScreen))) return true;
    }
    return false;
}

// Life in a scene

void Node::onEnter() {
    running_ = true;
    registerForTouches();
    for (const auto& child : std::vector(children_)) {
        // Entering a child may change the list or take this node out of the scene again, so each
        // step checks anew.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // Ends the registration but keeps the wish, so that the next onEnter registers again.
    touchListener_.reset();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Actions and timers

Schedule& Node::activeSchedule() {
    assert(!weak_from_this().expired() && "a node must be held by a Ref before it gets actions or timers");
    if (!schedule_) schedule_ = std::make_unique<Schedule>();
    // The flag keeps a node from being enlisted twice while it is still on the director's list.
    if (!std::exchange(schedule_->enlisted, true)) director().enlist(*this);
    return *schedule_;
}

void Node::run(Action action) {
    activeSchedule().addAction(std::move(action));
}

void Node::after(float seconds, std::function<void()> function) {
    // Built from actions, so stopActions cancels it and unscheduleAll does not.
    run(act::sequence({act::delay(seconds), act::call(std::move(function))}));
}

void Node::stopActions() {
    if (schedule_) schedule_->stopActions();
}

bool Node::hasActions() const {
    return schedule_ && schedule_->hasActions();
}

void Node::schedule(std::string_view key, float interval, std::function<void()> function) {
    activeSchedule().setTimer(key, interval, true, std::move(function));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> function) {
    activeSchedule().setTimer(key, delay, false, std::move(function));
}

void Node::unschedule(std::string_view key) {
    if (schedule_) schedule_->cancelTimer(key);
}

void Node::unscheduleAll() {
    if (schedule_) schedule_->cancelTimers();
}

bool Node::scheduled(std::string_view key) const {
    return schedule_ && schedule_->hasTimer(key);
}

// Touches

void Node::listenForTouches(int priority, Swallow swallow) {
    // The first wish stands until stopListeningForTouches clears it; a later priority is ignored.
    if (touchWish_) return;
    touchWish_ = {priority, swallow};
    if (running_) registerForTouches();
}

void Node::stopListeningForTouches() {
    touchWish_.reset();
    touchListener_.reset();
}

void Node::registerForTouches() {
    // Called on entering and on listening, whichever comes last; the second check prevents a
    // double registration.
    if (!touchWish_ || touchListener_) return;
    touchListener_ = director().touches().add(*this, touchWish_->priority, touchWish_->swallow);
}

bool Node::handleTouchBegan(const Touch&) {
    return false;
}
void Node::handleTouchMoved(const Touch&) {}
void Node::handleTouchEnded(const Touch&) {}
void Node::handleTouchCancelled(const Touch&) {}

// Drawing

void Node::visit(Canvas& canvas, const Transform& parentToScreen) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * toParentTransform();
    const std::optional<Rect> window = clipRect();
    if (window) canvas.pushClip(toScreen.apply(*window));
    auto child = children_.begin();
    // Children with a negative z come before the node's own drawing, the rest after it. The list
    // is walked in place, so nothing drawn here may add, remove or reorder these children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, toScreen);
    draw(canvas, toScreen);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toScreen);
    if (window) canvas.popClip();
}

void Node::draw(Canvas&, const Transform&) {}

}  // namespace engine
