#include "GLSprite.h"

namespace vaskor {
namespace {

constexpr float kDragDistance = 30;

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
    button->showLook(false, true);
    button->setHandler(std::move(handler));
    return button;
}

Rect GLSprite::hitArea() const {
    const Size extent = bounds().size;
    return {anchorInPoints() - extent.centre(), extent};
}

void GLSprite::showLook(bool lit, bool enabled) {
    const bool showsSelected = lit && selected_;
    const bool showsDisabled = !enabled && disabled_;
    // One node may serve as several faces, so all are hidden before any is shown.
    for (const auto& face : {normal_, selected_, disabled_}) {
        if (face) face->setVisible(false);
    }
    if (showsSelected) selected_->setVisible(true);
    if (showsDisabled) disabled_->setVisible(true);
    if (normal_ && !showsSelected && !showsDisabled) normal_->setVisible(true);
}

}  // namespace vaskor
