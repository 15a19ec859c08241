// The row under `HeroListItemCreateor::getTopSprite` in a list that only shows heroes.
#pragma once

#include "DecoratedRow.h"

namespace vaskor {

struct HeroData;
struct HeroProfile;

class GCHeroListItem : public DecoratedRow {
public:
    static Ref<GCHeroListItem> create(const HeroProfile& hero, Handler handler = {});
    static Ref<GCHeroListItem> create(const std::string& type, const std::string& rarity,
                                      const std::string& element, Handler handler = {});

    /// Opens the hero's read-only detail over the hub; its back button returns to `callingView`.
    static void goCardDetailView(Node& callingView, const Ref<HeroData>& hero);
};

}  // namespace vaskor
