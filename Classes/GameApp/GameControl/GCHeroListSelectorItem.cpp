/*
 * Makes hero rows with a check box, where the style picks the coin or the magic icon for the third
 * stat.
 */
#include "GCHeroListSelectorItem.h"

#include "HeroProfile.h"
#include "Tags.h"

namespace vaskor {

Ref<GCHeroListSelectorItem> GCHeroListSelectorItem::create(const HeroProfile& hero, HeroListStyle style,
                                                           Handler handler) {
    // The next overload takes three strings in a row, so the compiler would not notice a swap:
    // uncommon must come second as the rarity and five_e third as the element.
    return create(hero.type, hero.uncommon, hero.five_e, style, std::move(handler));
}

Ref<GCHeroListSelectorItem> GCHeroListSelectorItem::create(const std::string& type, const std::string& rarity,
                                                           const std::string& element, HeroListStyle style,
                                                           Handler handler) {
    engine::log("{}, {}", __FILE_NAME__, __LINE__);
    auto row = make<GCHeroListSelectorItem>();
    row->buildSelector(heroDecoration(type, rarity, element, style), std::move(handler), kBoxAt,
                       TAG_ROW_CHECK_BOX);
    return row;
}

}  // namespace vaskor
