/*
 * Funnels every way of making a list row into init, which takes only the frame from the base face
 * and hangs the other two faces on as overlays.
 */
#include "GLListSprite.h"

#include "Routes.h"

namespace vaskor {

Ref<GLListSprite> GLListSprite::create(const ButtonArt& art, Handler handler) {
    return create(art.normal, art.pressed, art.disabled, std::move(handler));
}

Ref<GLListSprite> GLListSprite::create(const Face& base, Handler handler) {
    return create(base, nullptr, nullptr, std::move(handler));
}

Ref<GLListSprite> GLListSprite::create(const Face& base, const Face& highlight, const Face& disabled,
                                       Handler handler) {
    auto row = make<GLListSprite>();
    row->init(base, highlight, disabled, std::move(handler));
    return row;
}

void GLListSprite::init(const Face& base, const Face& highlight, const Face& disabled, Handler handler) {
    // The cast fails for a null base and for a node that is not a Sprite; the row then goes on
    // without a frame, but still gets its overlays and handler.
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(base.node())) setFrame(sprite->frame());
    addOverlays(highlight.node(), disabled.node());
    setHandler(std::move(handler));
}

void GLListSprite::goCardDetailView(Node& callingView, const Ref<HeroData>& hero) {
    Routes::openHeroDetail(callingView, hero);
}

}  // namespace vaskor
