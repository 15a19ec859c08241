/*
 * Lets one finger at a time press and trigger the items of a menu. The menu hears the touches,
 * finds the item under the finger and marks it selected; the item answers by switching between its
 * faces, which are its own child nodes. Lifting the finger over an item runs its handler, while
 * leaving the scene or a cancelled touch just releases it.
 */
#include "engine/Menu.h"

namespace engine {

MenuItem::MenuItem() {
    Node::setAnchor(kCentred);
}

Ref<MenuItem> MenuItem::create(Ref<Node> normal, Ref<Node> pressed, Handler handler, Ref<Node> disabled) {
    auto item = make<MenuItem>();
    item->setNormalFace(std::move(normal));
    item->setPressedFace(std::move(pressed));
    item->setDisabledFace(std::move(disabled));
    item->setHandler(std::move(handler));
    return item;
}

void MenuItem::setNormalFace(Ref<Node> face) {
    // The normal face alone decides the item's size. Without one the size is empty, and the item
    // cannot be hit.
    setSize(face ? face->size() : Size{});
    replaceFace(normal_, std::move(face));
}

void MenuItem::setPressedFace(Ref<Node> face) {
    replaceFace(pressed_, std::move(face));
}
void MenuItem::setDisabledFace(Ref<Node> face) {
    replaceFace(disabled_, std::move(face));
}

void MenuItem::replaceFace(Ref<Node>& slot, Ref<Node> face) {
    if (slot == face) return;
    if (slot) slot->removeFromParent();
    slot = add(std::move(face), {.anchor = kLowerLeft});
    // Captions that were put on the item stay in front of a new face.
    if (slot) sendToBack(*slot);
    showCurrentFace();
}

// Disabled goes before pressed, and a state without a face of its own falls back to the normal
// one.
void MenuItem::showCurrentFace() {
    Node* current = normal_.get();
    if (!enabled_ && disabled_) {
        current = disabled_.get();
    } else if (selected_ && pressed_) {
        current = pressed_.get();
    }
    for (Node* face : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (face) face->setVisible(face == current);
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showCurrentFace();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showCurrentFace();
}

void MenuItem::activate() {
    if (enabled_) handler_(*this);
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // Drawing hands down transforms but no colour or opacity, so the faces have to be given theirs
    // here.
    for (Node* face : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (face) face->setOpacity(opacity);
    }
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* face : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (face) face->setColor(color);
    }
}

Menu::Menu() {
    listenForTouches(kTouchPriority, Swallow::Yes);
}

void Menu::onExit() {
    press(nullptr);
    finger_.reset();
    Layer::onExit();
}

bool Menu::handleTouchBegan(const Touch& touch) {
    // While no finger is held, value_or yields the touch's own id and the test passes; a second
    // finger is turned away.
    if (!enabled_ || !shown() || finger_.value_or(touch.id) != touch.id) return false;
    press(itemAt(touch.location));
    // A touch that lands beside the items is not claimed.
    finger_ = pressed_ ? std::optional(touch.id) : std::nullopt;
    return finger_.has_value();
}

void Menu::handleTouchMoved(const Touch& touch) {
    // Sliding off an item releases it and sliding onto another presses that one; the finger stays
    // claimed throughout, so it may also come back.
    if (finger_ == touch.id) press(itemAt(touch.location));
}

void Menu::handleTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Cancelling clears pressed_, so the item is held here. The menu is idle again before the
    // handler runs, which may therefore change or remove it.
    const Ref<MenuItem> item = pressed_;
    handleTouchCancelled(touch);
    // The menu may have been switched off or emptied while the finger was down.
    if (item && item->parent() == this && enabled_) item->activate();
}

void Menu::handleTouchCancelled(const Touch& touch) {
    if (finger_ != touch.id) return;
    press(nullptr);
    finger_.reset();
}

Ref<MenuItem> Menu::itemAt(Point onScreen) const {
    if (clippedAt(onScreen)) return nullptr;
    // Where items overlap, the first in child order wins.
    for (const auto& child : children()) {
        auto item = std::dynamic_pointer_cast<MenuItem>(child);
        if (item && item->visible() && item->enabled() && item->hit(onScreen)) return item;
    }
    return nullptr;
}

void Menu::press(Ref<MenuItem> item) {
    // Deselecting comes first, so that pressing the same item again leaves it selected.
    if (pressed_) pressed_->setSelected(false);
    pressed_ = std::move(item);
    if (pressed_) pressed_->setSelected(true);
}

}  // namespace engine
