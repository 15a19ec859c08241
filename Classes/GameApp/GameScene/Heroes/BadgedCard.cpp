#include "BadgedCard.h"

#include "GameKit.h"
#include "HeroData.h"

namespace vaskor {

Ref<CardSprite> badgedCard(const HeroData& hero) {
    auto card = CardSprite::create(hero, {});
    card->add(GameKit::getCardLeftDown(hero.uncommon, hero.type, hero.break_level_times),
              {.z = 10, .anchor = kLowerLeft});
    return card;
}

}  // namespace vaskor
