/*
 * Assembles a row from a base picture and two optional state overlays, and adjusts how the row
 * looks when it is enabled or disabled.
 */
#include "GLItem.h"

namespace vaskor {

Ref<GLItem> GLItem::create(const Ref<Sprite>& base, Ref<Node> highlight, Ref<Node> disabled,
                           Handler handler) {
    auto row = make<GLItem>();
    return row->init(base, std::move(highlight), std::move(disabled), std::move(handler)) ? row : nullptr;
}

bool GLItem::init(const Ref<Sprite>& base, Ref<Node> highlight, Ref<Node> disabled, Handler handler) {
    if (!base) return false;
    setFrame(base->frame());
    add(base, {.at = Point{0, 0}, .anchor = kLowerLeft});
    addOverlays(std::move(highlight), std::move(disabled));
    setHandler(std::move(handler));
    return true;
}

void GLItem::showEnabled(bool enabled) {
    if (!enabled && !disabledLook()) return;
    // Runs on enabling too, so the row comes back without an old highlight. Without a disabled
    // picture, disabling has already returned above and leaves the highlight alone.
    if (highlight()) highlight()->setVisible(false);
    RowButton::showEnabled(enabled);
}

}  // namespace vaskor
