/*
 * Builds a card sprite from a face and hangs the badge on it as a child; a hero is first turned
 * into a face.
 */
#include "BadgedCard.h"

#include "GameKit.h"
#include "HeroData.h"

namespace vaskor {

Ref<CardSprite> badgedCard(const CardFace& face) {
    auto card = CardSprite::create(face, Point{});
    card->add(GameKit::getCardLeftDown(face.rarity, face.type, face.breaks), {.z = 10, .anchor = kLowerLeft});
    return card;
}

Ref<CardSprite> badgedCard(const HeroData& hero) {
    return badgedCard(CardFace::of(hero));
}

}  // namespace vaskor
