#include "RowButton.h"

namespace vaskor {
namespace {

constexpr float kDragDistance = 10;
const Placement kOverlay{.at = Point{0, 0}, .anchor = kLowerLeft, .visible = false};

}  // namespace

RowButton::RowButton(bool alwaysListens)
    : TapButton({.dragDistance = kDragDistance, .alwaysListens = alwaysListens, .dimsOnMove = true}) {}

void RowButton::addOverlays(Ref<Node> highlight, Ref<Node> disabled) {
    highlight_ = add(std::move(highlight), kOverlay);
    disabled_ = add(std::move(disabled), kOverlay);
}

void RowButton::showLook(bool lit, bool enabled) {
    if (highlight_) highlight_->setVisible(lit);
    if (disabled_) disabled_->setVisible(!enabled);
}

}  // namespace vaskor
