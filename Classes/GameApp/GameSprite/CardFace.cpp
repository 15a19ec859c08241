/*
 * Flattens three kinds of hero record into the one form that card drawing needs; the overload for
 * an owned hero hands its own break count to the profile overload.
 */
#include "CardFace.h"

#include "GameData.h"

namespace vaskor {

CardFace CardFace::of(const HeroData& hero) {
    return of(hero, hero.break_level_times);
}

CardFace CardFace::of(const HeroProfile& hero, int breaks) {
    return {.picture = GameData::getCardFilename(hero.filesign),
            .name = hero.short_name,
            .rarity = hero.uncommon,
            .type = hero.type,
            .element = hero.five_e,
            .breaks = breaks};
}

// An ally's card leaves `breaks` at its default of 0.
CardFace CardFace::of(const FightingFriend& ally) {
    return {.picture = GameData::getCardFilename(ally.filesign),
            .name = ally.hero_short_name,
            .rarity = ally.hero_uncommon,
            .type = ally.hero_type,
            .element = ally.five_e};
}

}  // namespace vaskor
