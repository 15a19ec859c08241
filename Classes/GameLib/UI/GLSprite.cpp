/*
 * Shows one of up to three face nodes, all of them children from the start, by switching their
 * visibility. create adds the faces, takes the button's size from the normal one and lets
 * showEnabled hide the rest; afterwards the show overrides change the look. A missing face is
 * skipped by setShown.
 */
#include "GLSprite.h"

namespace vaskor {
namespace {

constexpr float kDragDistance = 30;

void setShown(const Ref<Node>& face, bool shown) {
    if (face) face->setVisible(shown);
}

}  // namespace

GLSprite::GLSprite() : TapButton({.dragDistance = kDragDistance, .clicksAfterDrag = true}) {
    Sprite::setAnchor(kLowerLeft);
}

Ref<GLSprite> GLSprite::create(const ButtonArt& art, Handler handler) {
    return create(art.normal, art.pressed, art.disabled, std::move(handler));
}

Ref<GLSprite> GLSprite::create(const Face& normal, Handler handler) {
    return create(normal, nullptr, nullptr, std::move(handler));
}

Ref<GLSprite> GLSprite::create(const Face& normal, const Face& selected, Handler handler) {
    return create(normal, selected, nullptr, std::move(handler));
}

Ref<GLSprite> GLSprite::create(const Face& normal, const Face& selected, const Face& disabled,
                               Handler handler) {
    auto button = make<GLSprite>();
    button->normal_ = button->add(normal.node());
    button->selected_ = button->add(selected.node());
    button->disabled_ = button->add(disabled.node());
    if (button->normal_) button->setSize(button->normal_->size());
    button->showEnabled(true);
    button->setHandler(std::move(handler));
    return button;
}

Rect GLSprite::hitArea() const {
    const Size extent = bounds().size;
    // Centres the area on the anchor point, where the faces sit: a 100 by 60 button anchored at
    // its lower left corner is hit from (-50, -30) to (50, 30).
    return {anchorInPoints() - extent.centre(), extent};
}

// One node may serve as several faces, so each step hides before it shows.

void GLSprite::showPressed() {
    // Without a pressed face the normal one must stay, or the button would vanish under the
    // finger.
    if (!selected_) return;
    setShown(normal_, false);
    setShown(selected_, true);
}

void GLSprite::showReleased() {
    if (!selected_) return;
    setShown(selected_, false);
    setShown(normal_, true);
}

void GLSprite::showIdle() {
    setShown(selected_, false);
    setShown(normal_, true);
}

void GLSprite::showEnabled(bool enabled) {
    if (enabled) {
        setShown(selected_, false);
        setShown(disabled_, false);
        return setShown(normal_, true);
    }
    // Without a disabled face the button keeps its current look.
    if (!disabled_) return;
    setShown(normal_, false);
    setShown(selected_, false);
    setShown(disabled_, true);
}

}  // namespace vaskor
