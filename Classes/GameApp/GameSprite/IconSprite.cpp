/*
 * Makes portrait icons in the frame of an element. The factories all pass through `framed`, which
 * sets up the base and notes the element; the fragment form then adds a mask, and the form for an
 * owned hero fills in id and face.
 */
#include "IconSprite.h"

#include "GLRes.h"
#include "GameData.h"

namespace vaskor {
namespace {

constexpr float kDragDistance = 30;

}  // namespace

IconSprite::IconSprite() : TapIcon(kDragDistance) {}

Ref<IconSprite> IconSprite::framed(const std::string& portrait, const std::string& element, Handler handler) {
    auto icon = make<IconSprite>();
    icon->init(fmt::format("列表_{}.png", element), "res.icon.rzp", portrait, 1, std::move(handler));
    // Without a `HeroData` the element is all that is known: `heroId_` stays 0.
    icon->face_.element = element;
    return icon;
}

Ref<IconSprite> IconSprite::create(const std::string& filesign, const std::string& element, Handler handler) {
    return framed(GameData::getCardIconFilename(filesign), element, std::move(handler));
}

Ref<IconSprite> IconSprite::createChip(const std::string& filesign, const std::string& element,
                                       Handler handler) {
    auto icon = create(filesign, element, std::move(handler));
    // With no frame there is nothing to lay the mask over.
    if (!icon->frame()) return icon;
    if (const auto mask = GLRes::getSprite("碎片遮罩.png")) {
        icon->add(mask, mask->centre());
    } else {
        log("读取　碎片遮罩.png　失败");
    }
    return icon;
}

Ref<IconSprite> IconSprite::create(const HeroData& hero, Handler handler) {
    auto icon = framed(gameData.getCardIconFilename(hero.id), hero.five_e, std::move(handler));
    icon->heroId_ = hero.id;
    // Replaces the whole face, including the element that `framed` has just set.
    icon->face_ = CardFace::of(hero);
    return icon;
}

}  // namespace vaskor
