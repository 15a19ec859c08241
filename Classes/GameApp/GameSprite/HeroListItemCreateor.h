// The content of a hero row: name, figures, level and an icon that is tagged with the hero's id.
#pragma once

#include "Common.h"

namespace vaskor {

struct HeroData;

class HeroListItemCreateor {
public:
    HeroListItemCreateor() = delete;

    /// With the leadership cost, and a hidden warning tagged TAG_ROW_LEADERSHIP_WARNING. A row in a list
    /// needs no `iconRect` unless it differs from the list's window.
    static Ref<Sprite> getTopSprite(const HeroData& hero, Handler onIcon = {}, const Rect& iconRect = {});
    /// With the sale price.
    static Ref<Sprite> getTopSpriteForSell(const HeroData& hero, Handler onIcon, const Rect& iconRect = {});
};

}  // namespace vaskor
