/*
 * Makes hero rows that show the magic figure as their third stat, and leaves opening a hero's
 * detail to Routes.
 */
#include "GCHeroListItem.h"

#include "HeroProfile.h"
#include "Routes.h"

namespace vaskor {

Ref<GCHeroListItem> GCHeroListItem::create(const HeroProfile& hero, Handler handler) {
    // Unpacks the profile for the other overload: uncommon goes in as the rarity and five_e as the
    // element.
    return create(hero.type, hero.uncommon, hero.five_e, std::move(handler));
}

Ref<GCHeroListItem> GCHeroListItem::create(const std::string& type, const std::string& rarity,
                                           const std::string& element, Handler handler) {
    engine::log("{}", type);
    auto row = make<GCHeroListItem>();
    row->build(heroDecoration(type, rarity, element, HERO_LIST_STYLE_MAGIC), std::move(handler));
    return row;
}

void GCHeroListItem::goCardDetailView(Node& callingView, const Ref<HeroData>& hero) {
    Routes::openHeroDetail(callingView, hero);
}

}  // namespace vaskor
