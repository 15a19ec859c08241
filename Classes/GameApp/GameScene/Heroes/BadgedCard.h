// The large hero card as the hero screens show it, with the type badge in its lower left corner.
#pragma once

#include "CardSprite.h"

namespace vaskor {

Ref<CardSprite> badgedCard(const CardFace& face);
Ref<CardSprite> badgedCard(const HeroData& hero);

}  // namespace vaskor
