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

void RowButton::showPressed() {
    if (highlight_) highlight_->setVisible(true);
}

void RowButton::showReleased() {
    if (highlight_) highlight_->setVisible(false);
}

void RowButton::showEnabled(bool enabled) {
    if (disabled_) disabled_->setVisible(!enabled);
}

}  // namespace vaskor
